// The fireworks show: its frame over the situation base, its load, the salvos' intensities and
// lights, the toggled salvos, salvo 7, the cascade of event 10, the music and the noise.
#include "base_checks.h"
#include "show_fixture.h"

using namespace show_test;
using ::testing::Contains;
using ::testing::Not;

namespace {

TEST_F(Show, StandsOverTheSituationBaseWithItsEntriesAndThirtySevenAttributesNoneOfWhichPosts) {
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(119));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    // The spawn must throw when the table is generated with 139. The show does use index 139:
    // event 10 plays id#139 as its second bang.
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(139), C::kShowKind, "short", 0), std::runtime_error);
    const int32_t firstLogic = c.qelLevel_.firstLogic;
    // Logic entries count from 0, so the show's own 35 run from firstLogic to firstLogic + 34,
    // right after the base's. The count is asserted first because the loop below reads exactly
    // that range.
    ASSERT_EQ(c.GetLogicCount(), firstLogic + 35);
    std::vector<int32_t> keys;
    // Taking kGeneratedBase off a key gives back its index in the generated table, so the keys
    // compare as small numbers.
    for (int32_t k = firstLogic; k < firstLogic + 35; ++k)
        keys.push_back(static_cast<int32_t>(c.GetLogicEntry(k).key) - Host::kGeneratedBase);
    std::vector<int32_t> expected;
    // The order counts as well as the set: 31 entries with indexes 85 to 115, then 60, 116, 117
    // and 118, which makes the 35 asserted above.
    for (int32_t k = 85; k <= 115; ++k) expected.push_back(k);
    for (int32_t k : {60, 116, 117, 118}) expected.push_back(k);
    EXPECT_EQ(keys, expected);
    const int32_t firstVariable = c.qelLevel_.firstVariable;
    // Attributes count from 1, unlike the logic entries: the first is firstVariable + 1 and the
    // last firstVariable + 37.
    ASSERT_EQ(c.GetVariableCount(), firstVariable + 37);
    // Samples spread over the table pin its order, since an attribute added or dropped in the
    // middle would shift every later place.
    for (const auto& [place, expectedAid] : {std::pair{1, aid::AID_4_496},
                                             {5, aid::AID_1_479},
                                             {20, aid::AID_4_683},
                                             {23, aid::AID_4_686},
                                             {28, aid::AID_1_623},
                                             {32, aid::AID_OBJECT_PILE},
                                             {34, aid::AID_1_507},
                                             {35, aid::AID_1_362},
                                             {36, aid::AID_4_566},
                                             {37, aid::AID_4_567}}) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(c.GetVariable(firstVariable + place, a, v)) << place;
        EXPECT_EQ(a, expectedAid) << place;
    }
    for (int32_t i = 1; i <= 37; ++i) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(c.GetVariable(firstVariable + i, a, v));
        if (a == aid::AID_OBJECT_PILE) continue;
        // Cleared on each turn, so that a post is charged to the one attribute just written.
        Clear();
        ASSERT_TRUE(host.Write(*e, a, QelData(3.0))) << i;
        EXPECT_EQ(Posts(), 0u) << i;
    }
    using I = qel::lpi::Id;
    // The names are compared in order, so a call added to the binding or moved within it fails
    // here.
    EXPECT_THAT(std::vector<I>(C::QelLpiBinding().names.begin(), C::QelLpiBinding().names.end()),
                ElementsAre(I::TIME, I::PILEENTRY, I::SETCAMERA, I::STARTLOGIC, I::SOUNDSTART2, I::STOPLOGIC,
                            I::FXSETPARAM, I::SHOW, I::HIDE, I::SETCAMVIBRPARAMS, I::SETPILEINDEX, I::SETPARENT));
    // None of these four members is served by an attribute, so the writes above leave them at
    // their start values.
    EXPECT_TRUE(c.closeTarget == qel::test::Kid(84));
    EXPECT_EQ(Num(c.salvo6Max), 500);
    EXPECT_EQ(Num(c.salvo7Max), 2);
    EXPECT_TRUE(c.workObject == qel::NoObject());
    // Each attribute in its own member (the object pile aside, as above).
    const std::pair<int32_t, QelData C::*> members[] = {
        {aid::AID_4_496, &C::hiddenObjects}, {aid::AID_4_494, &C::placeTrackers}, {aid::AID_4_577, &C::AID_4_577},
        {aid::AID_4_557, &C::AID_4_557}, {aid::AID_1_479, &C::experienceCatalogue}, {aid::AID_4_669, &C::morningPreset},
        {aid::AID_4_670, &C::fineDayPreset}, {aid::AID_4_671, &C::badWeatherDayPreset}, {aid::AID_4_672, &C::eveningPreset},
        {aid::AID_4_673, &C::nightPreset}, {aid::AID_4_674, &C::darkNightPreset}, {aid::AID_4_675, &C::anguishDayPreset},
        {aid::AID_4_676, &C::anguishNightPreset}, {aid::AID_4_677, &C::warmDayPreset}, {aid::AID_4_678, &C::coldDayPreset},
        {aid::AID_4_679, &C::customPreset1}, {aid::AID_4_680, &C::customPreset2}, {aid::AID_4_681, &C::customPreset3},
        {aid::AID_4_682, &C::customPreset4}, {aid::AID_4_683, &C::customPreset5}, {aid::AID_4_684, &C::customPreset6},
        {aid::AID_4_685, &C::customPreset7}, {aid::AID_4_686, &C::customPreset8}, {aid::AID_1_475, &C::ambienceLight1},
        {aid::AID_1_476, &C::ambienceLight2}, {aid::AID_1_466, &C::ambienceLight3}, {aid::AID_1_478, &C::ambienceLight4},
        {aid::AID_1_623, &C::extraValue2}, {aid::AID_4_559, &C::extraPile1}, {aid::AID_4_560, &C::extraPile2},
        {aid::AID_4_561, &C::extraPile3}, {aid::AID_2_264, &C::clockStart}, {aid::AID_1_507, &C::cinemaCamera},
        {aid::AID_1_362, &C::AID_1_362}, {aid::AID_4_566, &C::extraPile8}, {aid::AID_4_567, &C::extraPile9},
    };
    // Every member gets its own number, 500 to 535 for the 36 pairs, and all writes come before
    // the first read. Two attributes sharing a member would show up, because the later write would
    // have replaced the earlier number.
    for (size_t n = 0; n < std::size(members); ++n) ASSERT_TRUE(host.Write(*e, members[n].first, QelData(500.0 + n))) << n;
    for (size_t n = 0; n < std::size(members); ++n) EXPECT_EQ(Num(c.*members[n].second), 500.0 + n) << n;
}

TEST_F(Show, EveryScriptNeedsASurface) {
    Loaded();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Show, TheLoadFixesTheCameraAndPutsSalvosOneTwoAndFourOut) {
    // The activation is run directly, because the calls made by the load itself are what this test
    // reads.
    host.Activate(*e, 7);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@p1, 0, 0, 0, @p1, 0, 0, 100, 100, 0, 1, 0, 0)"));
    // Salvos 1, 2 and 4 have three emitters each, from entries 2, 5 and 11 on. Entry 8 is the
    // first emitter of salvo 3, which the load leaves alone.
    for (int32_t entry : {2, 3, 4, 5, 6, 7, 11, 12, 13}) EXPECT_THAT(Rates(entry), ElementsAre("0")) << entry;
    EXPECT_THAT(Rates(8), IsEmpty());
    // A superset is enough here: the three salvo lights must be hidden, and the load may hide
    // other objects too.
    EXPECT_THAT(CallsOf("HIDE"), testing::IsSupersetOf({"HIDE(@p36)", "HIDE(@p37)", "HIDE(@p38)"}));
}

TEST_F(Show, AFlashSalvoSquaresItsIntensityUpToItsCapFlashesItsLightAndGoesOutSixSecondsLater) {
    Loaded();
    for (int k = 0; k < 6; ++k) {
        Event(1);
        Advance(100);
    }
    // Each firing turns the intensity n into n * n + 1: 0 gives 1, then 2, 5 and 26. The next
    // would be 677 and is held at 500, where the sixth firing stays. The three emitters get 1000,
    // 500 and 100 times the intensity, so 26 gives 26000, 13000 and 2600.
    EXPECT_THAT(Rates(2), ElementsAre("1000", "2000", "5000", "26000", "500000", "500000"));
    EXPECT_THAT(Rates(3), ElementsAre("500", "1000", "2500", "13000", "250000", "250000"));
    EXPECT_THAT(Rates(4), ElementsAre("100", "200", "500", "2600", "50000", "50000"));
    EXPECT_THAT(CallsOf("SHOW"),
                ElementsAre("SHOW(@p36)", "SHOW(@p36)", "SHOW(@p36)", "SHOW(@p36)", "SHOW(@p36)", "SHOW(@p36)"));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@p36)"));  // the light, 500 ms after the first firing
    Clear();
    // Six firings 100 ms apart leave the clock at 600, so 5399 ms more reach 5999. The salvo ends
    // at 6000, counted from the first firing: the later ones do not push its end back.
    Advance(5399);
    EXPECT_THAT(Rates(2), IsEmpty());
    Advance(1);
    EXPECT_THAT(Rates(2), ElementsAre("0"));
    EXPECT_EQ(Num(r().salvo1Intensity), 0);
    // Out, it starts again from 1.
    Clear();
    Event(1);
    EXPECT_THAT(Rates(2), ElementsAre("1000"));
}

TEST_F(Show, EachFlashSalvosLightGoesOutAfter500MsAndItsEmittersSixSecondsAfterTheFiring) {
    Loaded();
    // Each row holds the event, the first of the salvo's three emitters and its light, the last
    // two as object pile entries.
    for (const auto& [event, emitter, light] : {std::tuple{1, 2, 36}, {2, 5, 37}, {4, 11, 38}}) {
        SCOPED_TRACE(event);
        Event(event);
        // Drops the calls of the firing itself, so that only what the timers do later is read.
        Clear();
        Advance(499);
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
        Advance(1);
        EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@p" + std::to_string(light) + ")"));
        Clear();
        // 500 ms have passed, so this reaches 5999 and the next millisecond completes the six
        // seconds. The salvo is then out before the next row fires.
        Advance(5499);
        EXPECT_THAT(Rates(emitter), IsEmpty());
        Advance(1);
        EXPECT_THAT(Rates(emitter), ElementsAre("0"));
    }
}

TEST_F(Show, AToggledSalvoGoesOutOnlyWhenItsOwnRunFindsItLit) {
    Loaded();
    Event(3);
    // Halfway through the first burn, so that the second firing finds the salvo still lit.
    Advance(3000);
    Event(3);  // lit: fired again, brighter
    EXPECT_THAT(Rates(8), ElementsAre("1000", "1500"));
    EXPECT_EQ(Num(r().salvo3Flag), 1);
    Clear();
    // The clock goes from 3000 to 8999 and passes 6000, where the first firing alone would have
    // ended, without a change. The end comes at 9000, six seconds after the second firing; a flash
    // salvo counts from its first.
    Advance(5999);
    EXPECT_THAT(Rates(8), IsEmpty());
    Advance(1);
    EXPECT_THAT(Rates(8), ElementsAre("0"));
    EXPECT_EQ(Num(r().salvo3Flag), 0);
    EXPECT_EQ(Num(r().salvo3Intensity), 0);
    Clear();
    // Two more burn times without an emitter call show that no run is left over to light the salvo
    // again or put it out twice.
    Advance(12000);
    EXPECT_THAT(Calls(), Not(Contains(Like("FXSETPARAM(*"))));
}

TEST_F(Show, SalvoSevenIsCappedAtTwoLitFor400MsAndBangsAgain1500MsLater) {
    Loaded();
    for (int k = 0; k < 4; ++k) {
        Event(7);
        Advance(100);
    }
    // The intensity grows by a half: 1, 1.5, 2. The fourth firing would make 2.5 and is held at
    // salvo7Max, which is 2; the rate is 1000 times the intensity.
    EXPECT_THAT(Rates(20), ElementsAre("1000", "1500", "2000", "2000"));
    // Son4's bang at most once in 200 ms: at 0 and 200.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#138, 50, 50, 100, 0, 0, 300, %)"),
                                                    Like("SOUNDSTART2(id#138, 50, 50, 100, 0, 0, 300, %)")));
    Clear();
    // The firings came at 0, 100, 200 and 300 and the clock stands at 400, so this reaches 699.
    // The emitter goes out at 700: each new firing prolongs the burn.
    Advance(299);
    EXPECT_THAT(Rates(20), IsEmpty());
    Advance(1);  // 400 ms after the last firing
    EXPECT_THAT(Rates(20), ElementsAre("0"));
    Clear();
    // From 700 this reaches 1499. The second bang is timed from the first firing, and the three
    // later ones neither delay it nor add bangs of their own.
    Advance(799);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);  // 1500 ms after the first firing
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#136, 50, 50, 100, 0, 0, 300, %)")));
}

TEST_F(Show, EventTenFiresSalvosOneToSixHundredMillisecondsApartAndTheLockedBangIsSkipped) {
    Loaded();
    Event(10);
    // Salvo 1 fires at once and salvo 6 at 500, so the whole cascade has run by now. Six salvos
    // give only five bangs, because one falls while its sound is still locked.
    Advance(500);
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre(Like("SOUNDSTART2(id#137, *"), Like("SOUNDSTART2(id#139, *"), Like("SOUNDSTART2(id#135, *"),
                            Like("SOUNDSTART2(id#136, *"), Like("SOUNDSTART2(id#135, *")));
    // The first emitters lie three entries apart, one for each of salvos 1 to 6, all at intensity
    // 1. Entry 20 belongs to salvo 7, which the cascade does not fire.
    for (int32_t first : {2, 5, 8, 11, 14, 17}) EXPECT_THAT(Rates(first), ElementsAre("1000")) << first;
    EXPECT_THAT(Rates(20), IsEmpty());
    // All six burn until 6 s after their firing: the toggled ones too, whose cascade start repeats.
    Clear();
    // The clock goes from 500 to 5999, just before salvo 1 ends. The 501 ms after that reach 6500,
    // the end of salvo 6, so each salvo must have gone out exactly once.
    Advance(5499);
    EXPECT_THAT(Rates(17), IsEmpty());
    Advance(501);
    for (int32_t first : {2, 5, 8, 11, 14, 17}) EXPECT_THAT(Rates(first), ElementsAre("0")) << first;
    // Numbers that stand for no event, among them the gap between 7 and 10 and a negative one,
    // must cause no engine call at all.
    for (double nothing : {0.0, 8.0, 9.0, 11.0, -3.0}) {
        Clear();
        Event(nothing);
        EXPECT_THAT(Calls(), IsEmpty()) << nothing;
    }
    Clear();
    // The fraction is dropped: 2.9 counts as event 2 and fires salvo 2, whose first emitter is
    // entry 5.
    Event(2.9);
    EXPECT_THAT(Rates(5), ElementsAre("1000"));
}

TEST_F(Show, TheMusicLoopsSixPiecesEvery47SecondsAndTheNoiseTenSteps) {
    Loaded();
    std::vector<std::string> music;
    ASSERT_TRUE(Run(C::kGestionMusic));
    // One run by key and six timed ones make seven pieces, so the seventh shows the return from
    // id#125 to id#120.
    for (int k = 1; k < 7; ++k) Advance(47000);
    // Only the text before the first comma is kept, which names the call and the sound.
    for (const std::string& c : CallsOf("SOUNDSTART2")) music.push_back(c.substr(0, c.find(',')));
    EXPECT_THAT(music,
                ElementsAre("SOUNDSTART2(id#120", "SOUNDSTART2(id#121", "SOUNDSTART2(id#122", "SOUNDSTART2(id#123",
                            "SOUNDSTART2(id#124", "SOUNDSTART2(id#125", "SOUNDSTART2(id#120"));
    EXPECT_THAT(CallsOf("SOUNDSTART2")[0], Like("SOUNDSTART2(id#120, 50, 50, 100, 0, 0, 0, %)"));
    // The music's sound handle and its timer go in and come back into their members.
    r().musicHandle = QelData(611.0);
    r().musicTimer = QelData(612.0);
    Clear();
    ASSERT_TRUE(Run(C::kGestionMusic));
    // callsOf also shows what a call hands back, with arguments counted from 0: [7] is the sound
    // handle and [3] the timer. The piece is id#121 because the seven runs before left the step at
    // 1.
    const std::vector<std::string> piece = host.callsOf(*e, "SOUNDSTART2");
    ASSERT_EQ(piece.size(), 1u);
    EXPECT_EQ(piece[0], "SOUNDSTART2(id#121, 50, 50, 100, 0, 0, 0, 611) \u2192 [7]=" + host.Describe(r().musicHandle));
    EXPECT_THAT(host.callsOf(*e, "STARTLOGIC"), ElementsAre("STARTLOGIC(id#89, 47000, -1, 612) \u2192 [3]=" +
                                                   host.Describe(r().musicTimer)));
    EXPECT_EQ(r().musicTimer.GetType(), QelData::TYPE_TIMER);
    // A run by its key while one is pending: one run left, 47 s later.
    Clear();
    // 27 seconds remain on the pending run when the music is run by its key. The silence of 46999
    // ms below covers that moment, so the old run must have been replaced.
    Advance(20000);
    ASSERT_TRUE(Run(C::kGestionMusic));
    Clear();
    Advance(46999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_EQ(CallsOf("SOUNDSTART2").size(), 1u);
    Clear();
    r().soundHandle = QelData(613.0);
    Run(C::kGestionBruit);
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#126, 50, 50, 90, 0, 0, 0, 613) \u2192 [7]=" +
                                                    host.Describe(r().soundHandle)));
    // The run just made moved the step on, so it is set back for the count to start at the first
    // noise.
    r().noiseStep = QelData(0.0);
    Clear();
    for (int k = 0; k < 11; ++k) Run(C::kGestionBruit);
    // Eleven runs: ten sounds, the seventh run silent.
    std::vector<::testing::Matcher<const std::string&>> noises;
    // Steps 0 to 5 play id#126 to 131, step 6 is silent and steps 7 to 9 play id#132 to 134. The
    // eleventh run is step 0 again, which leaves the step at 1.
    for (int id = 126; id <= 131; ++id) noises.push_back(Like("SOUNDSTART2(id#" + std::to_string(id) + ", 50, 50, 90, 0, 0, 0, %)"));
    for (int id = 132; id <= 134; ++id)
        noises.push_back(Like("SOUNDSTART2(id#" + std::to_string(id) + ", 50, 50, 75, 0, 0, 1500, %)"));
    noises.push_back(Like("SOUNDSTART2(id#126, 50, 50, 90, 0, 0, 0, %)"));
    EXPECT_THAT(host.callArgsOf(*e, "SOUNDSTART2"), ElementsAreArray(noises));
    EXPECT_EQ(Num(r().noiseStep), 1);
    // A step outside either table plays nothing and starts it over.
    for (double step : {-1.0, 10.0}) {
        r().noiseStep = r().musicStep = QelData(step);
        Clear();
        Run(C::kGestionBruit);
        Run(C::kGestionMusic);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty()) << step;
        EXPECT_EQ(Num(r().noiseStep), 0) << step;
        EXPECT_EQ(Num(r().musicStep), 0) << step;
        // Even without a piece to play the music asks for its next run, so a bad step costs one
        // turn and does not end the loop.
        EXPECT_THAT(host.callArgsOf(*e, "STARTLOGIC"), ElementsAre(Like("STARTLOGIC(id#89, 47000, -1, %)"))) << step;
    }
}

}  // namespace
