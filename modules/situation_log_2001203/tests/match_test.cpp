// The naval-battle match: its frame over the situation base, the players taken and the sides
// linked, the placement countdown of 61 ticks, the first turn drawn at 50, the outside events
// and the closing, and the place bookkeeping at loading.
#include "base_checks.h"
#include "frame_checks.h"
#include "match_fixture.h"

using namespace match_test;
using ::testing::Contains;
using ::testing::StartsWith;

namespace {

// The counts and keys are taken relative to firstLogic and firstVariable, so rows the base levels
// contribute do not disturb them. A new entry or attribute changes the literals 12 and 46 here as
// well as the static_assert beside the tables.
TEST_F(Match, StandsOverTheSituationBaseWithItsEntriesAndFortySixAttributesNoneOfWhichPosts) {
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(96));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_THROW(host.Spawn(QEL_MODULE_TEXT, Host::GeneratedTable(C::kMatchTable - 1), C::kMatchKind, "short", 0),
                 std::runtime_error);
    // The second build schedules under the steps' own keys, so its last record is kMatchKind at
    // index 96, which makes 97. The first build adds six schedule records, 97 to 102, which makes
    // 103.
    EXPECT_EQ(C::kMatchTable, C::kSecondBuild ? 97 : 103);
    const int32_t firstLogic = c.qelLevel_.firstLogic;
    ASSERT_EQ(c.GetLogicCount(), firstLogic + 12);
    std::vector<int32_t> keys;
    for (int32_t k = firstLogic; k < firstLogic + 12; ++k)
        keys.push_back(static_cast<int32_t>(c.GetLogicEntry(k).key) - Host::kGeneratedBase);
    // Less the generated base, a key is its identifier index. The order is that of kEntries: the
    // base's OnLoad and OnSave come first under the base's indexes 60 and 65, then the match's own
    // 86 to 95.
    EXPECT_THAT(keys, ElementsAre(60, 65, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95));
    const int32_t firstVariable = c.qelLevel_.firstVariable;
    ASSERT_EQ(c.GetVariableCount(), firstVariable + 46);
    const std::pair<int32_t, int32_t> places[] = {{1, aid::AID_4_496},  {5, aid::AID_4_669},  {22, aid::AID_4_686},
                                                  {29, aid::AID_4_565}, {32, aid::AID_2_264}, {35, aid::AID_1_466},
                                                  {40, aid::AID_1_282}, {46, aid::AID_4_401}};
    // Variables are asked for from firstVariable + 1, whereas logic entries start at firstLogic
    // itself.
    for (const auto& [place, expected] : places) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(c.GetVariable(firstVariable + place, a, v)) << place;
        EXPECT_EQ(a, expected) << place;
    }
    for (int32_t i = 1; i <= 46; ++i) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(c.GetVariable(firstVariable + i, a, v));
        Clear();
        ASSERT_TRUE(host.Write(*e, a, QelData(3.0))) << i;
        EXPECT_EQ(Posts(), 0u) << i;
    }
    // A base attribute listed again is the base's member.
    Write(aid::AID_4_496, NumberPile({4, 5}));
    // The base's scripts work on hiddenObjects, so the pile the world writes to this level's row
    // has to land there and not in a second copy.
    EXPECT_THAT(qel::test::PileNumbers(c.hiddenObjects), ElementsAre(4, 5));
    using I = qel::lpi::Id;
    // The order is the argument order of QEL_MODULE, so an engine call added there needs the same
    // place here.
    EXPECT_THAT(
        std::vector<I>(C::QelLpiBinding().names.begin(), C::QelLpiBinding().names.end()),
        ElementsAre(I::TIME, I::SETSHADOWLIGHTS, I::SETSHADOWCASTER, I::SETPILEINDEX, I::UPDATEPARENT, I::STARTLOGIC,
                    I::STOPLOGIC, I::PILEENTRY, I::ADDPILE, I::SETPARENT, I::SETPOSITION, I::HIDE, I::SHOW));
}

// The level's rows in GetVariable's order, the base's members among them.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_4_496, &C::hiddenObjects}, {2, aid::AID_4_494, &C::placeTrackers}, {3, aid::AID_4_577, &C::AID_4_577},
    {4, aid::AID_4_557, &C::AID_4_557}, {5, aid::AID_4_669, &C::morningPreset}, {6, aid::AID_4_670, &C::fineDayPreset},
    {7, aid::AID_4_671, &C::badWeatherDayPreset}, {8, aid::AID_4_672, &C::eveningPreset}, {9, aid::AID_4_673, &C::nightPreset},
    {10, aid::AID_4_674, &C::darkNightPreset}, {11, aid::AID_4_675, &C::anguishDayPreset}, {12, aid::AID_4_676, &C::anguishNightPreset},
    {13, aid::AID_4_677, &C::warmDayPreset}, {14, aid::AID_4_678, &C::coldDayPreset}, {15, aid::AID_4_679, &C::customPreset1},
    {16, aid::AID_4_680, &C::customPreset2}, {17, aid::AID_4_681, &C::customPreset3}, {18, aid::AID_4_682, &C::customPreset4},
    {19, aid::AID_4_683, &C::customPreset5}, {20, aid::AID_4_684, &C::customPreset6}, {21, aid::AID_4_685, &C::customPreset7},
    {22, aid::AID_4_686, &C::customPreset8}, {23, aid::AID_4_559, &C::extraPile1}, {24, aid::AID_4_560, &C::extraPile2},
    {25, aid::AID_4_561, &C::extraPile3}, {26, aid::AID_4_562, &C::extraPile4}, {27, aid::AID_4_563, &C::extraPile5},
    {28, aid::AID_4_564, &C::extraPile6}, {29, aid::AID_4_565, &C::extraPile7}, {30, aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE},
    {31, aid::AID_4_30, &C::AID_4_30}, {32, aid::AID_2_264, &C::clockStart}, {33, aid::AID_1_475, &C::ambienceLight1},
    {34, aid::AID_1_476, &C::ambienceLight2}, {35, aid::AID_1_466, &C::ambienceLight3}, {36, aid::AID_1_478, &C::ambienceLight4},
    {37, aid::AID_1_347, &C::AID_1_347}, {38, aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS}, {39, aid::AID_4_282, &C::AID_4_282},
    {40, aid::AID_1_282, &C::AID_1_282}, {41, aid::AID_4_192, &C::fadeInArg1}, {42, aid::AID_4_185, &C::fadeInArg2},
    {43, aid::AID_1_192, &C::AID_1_192}, {44, aid::AID_1_185, &C::AID_1_185}, {45, aid::AID_4_400, &C::AID_4_400},
    {46, aid::AID_4_401, &C::AID_4_401},
};

// The rows above repeat kAttributes by hand with their positions. A row inserted in the middle
// shifts every number after it.
TEST_F(Match, EachAttributeIsStoredInItsOwnMember) {
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

// Nothing is activated here, so these are the values from InitialValues, before any arrival script
// has changed them.
TEST_F(Match, InitSetsThePlaceTheWeatherAndTheSituationToClose) {
    const C& c = r();
    EXPECT_TRUE(c.closeTarget == qel::test::Kid(84));
    for (const QelData* one : {&c.currentPlace, &c.targetPlace, &c.weather}) EXPECT_EQ(Num(*one), 1);
    for (const QelData* zero : {&c.errorSound, &c.matchTimer, &c.placementCountdown}) EXPECT_EQ(Num(*zero), 0);
    // ChopeJoueur appends the two players and then reads entries 1 and 2, so an entry already in
    // the pile would be taken for a player.
    EXPECT_TRUE(c.AID_4_282.IsEmpty());
}

TEST_F(Match, EveryScriptNeedsASurface) {
    Activate();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

// The lights are written before Activate because OnLoad reads both attributes when it makes the
// SETSHADOWLIGHTS call.
TEST_F(Match, TheLoadShowsPlaceOneWithoutMovingTheUserAndGivesTheShadows) {
    Write(aid::AID_4_400, Obj(*o[1]));
    Write(aid::AID_4_401, Obj(*o[2]));
    Activate();
    EXPECT_THAT(CallsOf("SHOW"),
                ElementsAre("SHOW(@h1)", "SHOW(@h2)", "SHOW(@h3)", "SHOW(@h4)", "SHOW(@h5)", "SHOW(@h6)", "SHOW(@h7)"));
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_THAT(CallsOf("SETSHADOWLIGHTS"), ElementsAre("SETSHADOWLIGHTS(@o1, @o2)"));
    EXPECT_THAT(CallsOf("SETSHADOWCASTER"), ElementsAre("SETSHADOWCASTER(@user, 4)"));
    // Step names the step's own index in both builds: the fixture's table gives each schedule
    // record the id of the step it runs. The text stops before the timer argument, hence
    // StartsWith.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith(Step(C::kChopeJoueur, 100))));
}

TEST_F(Match, ThePlayersAreTakenAfter100MsTheSidesLinkedAndStartedAndThePlacementDue10SLater) {
    Activate();
    Clear();
    // Overwriting the timer does not lose the pending step, since steps are cancelled by key. The
    // 48 must show up as the last STARTLOGIC argument, and the member must then hold the timer
    // handed back.
    r().matchTimer = QelData(48.0);  // the steps' timer reference goes in and comes back
    Advance(100);
    // Both sides get the match and their opponent before either gets start signal 1, so the links
    // are in place when a side reacts. The local user is appended second, which makes it
    // playerTwo.
    EXPECT_THAT(Writes(), ElementsAre(Like("SetValue(@sideA, aid:0x101AA, @match*)"),
                                      Like("SetValue(@user, aid:0x101AA, @match*)"),
                                      "SetValue(@sideA, aid:0x1011A, @user)", "SetValue(@user, aid:0x1011A, @sideA)",
                                      "SetValue(@sideA, aid:0x300C0, 1)", "SetValue(@user, aid:0x300C0, 1)"));
    // The holders are crossed against their numbers: player one goes to entry 8, player two to
    // entry 7.
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@first, @o8)", "SETPARENT(@user, @o7)"));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@first)", "HIDE(@user)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith(Step(C::kDemarreChronoPlace, 10000) + "48)")));
    EXPECT_EQ(r().matchTimer.GetType(), QelData::TYPE_TIMER);
    EXPECT_TRUE(r().playerOne == Obj(*first));
    EXPECT_TRUE(r().playerTwo == Obj(host.User()));
    EXPECT_FALSE(Pending(C::kScheduleChopeJoueur));
}

TEST_F(Match, EventTwoTakesThePlayersAtOnceInPlaceOfTheStepDue) {
    Activate();
    Clear();
    Event(2);
    EXPECT_THAT(Writes(), ElementsAre(Like("SetValue(@sideA, aid:0x101AA, @match*)"),
                                      Like("SetValue(@user, aid:0x101AA, @match*)"),
                                      "SetValue(@sideA, aid:0x1011A, @user)", "SetValue(@user, aid:0x1011A, @sideA)",
                                      "SetValue(@sideA, aid:0x300C0, 1)", "SetValue(@user, aid:0x300C0, 1)"));
    EXPECT_FALSE(Pending(C::kScheduleChopeJoueur));
    Clear();
    // ChopeJoueur first cancels its own schedule. Without that, the step due at 100 ms would
    // append the players and signal the sides a second time.
    Advance(100);
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(Match, ThePlacementTicks61TimesAndTheLastStartsTheShooting) {
    Taken();
    Advance(10000);
    EXPECT_EQ(Num(r().placementCountdown), 60);
    // Tick n leaves 60 - n. After 59,999 ms 59 ticks have run, leaving 1; the 60th leaves 0, which
    // still counts as placement time, and the 61st gives -1 and ends it.
    Advance(60 * 1000 - 1);  // one tick a second
    EXPECT_EQ(Num(r().placementCountdown), 1);
    Advance(1);
    EXPECT_EQ(Num(r().placementCountdown), 0);
    // Side A still holds the start signal 1: reaching zero does not start the shooting.
    EXPECT_EQ(Read(*sideA, aid::AID_TRACKER_SIGNAL), 1);
    Clear();
    Advance(1000);
    EXPECT_THAT(Writes(), ElementsAre("SetValue(@sideA, aid:0x300C0, 2)", "SetValue(@user, aid:0x300C0, 2)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith(Step(C::kOnVaStartTir2, 4000))));
    EXPECT_FALSE(Pending(C::kScheduleLanceChronoPlace));
}

TEST_F(Match, SideAShootsFirstOnlyOnADrawAboveFifty) {
    // Half of 32767 is 16383.5, so Below(50) gives 16383 and Above(50) gives 16384, the nearest
    // draws on either side of the threshold.
    for (const auto& [draw, sideAFirst] : {std::pair{Above(50), true}, std::pair{Below(50), false}}) {
        SetUp();
        Taken();
        Event(3);
        // The draw is made in OnVaStartTir2, 4 s after the event, so the seed has to be set before
        // that time passes.
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Advance(4000);
        if (sideAFirst) {
            // The flag goes only to the side that lost the draw, between the two turn signals.
            // Setting it after the second signal would be too late for the handover.
            EXPECT_THAT(Writes(), ElementsAre("SetValue(@sideA, aid:0x300C0, 6)", "SetValue(@user, aid:0x10048, 1)",
                                              "SetValue(@user, aid:0x300C0, 6)"));
        } else {
            EXPECT_THAT(Writes(), ElementsAre("SetValue(@user, aid:0x300C0, 6)", "SetValue(@sideA, aid:0x10048, 1)",
                                              "SetValue(@sideA, aid:0x300C0, 6)"));
        }
        EXPECT_FALSE(Pending(C::kScheduleOnVaStartTir2));
    }
}

TEST_F(Match, ASideReadyEndsThePlacementAtOnceAndALaterOneDrawsTheFirstTurnAgain) {
    Taken();
    // Five ticks have run by now, so 55 seconds of placement are left for the event to cut short.
    Advance(10000 + 5000);
    Clear();
    Event(3);
    EXPECT_THAT(Writes(), ElementsAre("SetValue(@sideA, aid:0x300C0, 2)", "SetValue(@user, aid:0x300C0, 2)"));
    EXPECT_FALSE(Pending(C::kScheduleLanceChronoPlace));
    Advance(4000);
    Clear();
    Event(3);
    Advance(4000);
    EXPECT_THAT(Writes(), Contains("SetValue(@sideA, aid:0x300C0, 2)"));
    // Event 3 does not look at the phase of the match: it repeats the two shooting signals, and 4
    // s later the two turn signals and the flag.
    EXPECT_EQ(Writes().size(), 2u + 3u);
    // Other events do nothing.
    for (double other : {0.0, 4.0, 7.0}) {
        Clear();
        Event(other);
        EXPECT_THAT(Writes(), IsEmpty()) << other;
    }
}

TEST_F(Match, TheEndOfTheGameTellsTheWinnerStopsEveryStepAndClosesFiveSecondsLater) {
    Taken();
    // Three ticks into the placement, the countdown is still scheduled, so the end of the game has
    // a running step to stop.
    Advance(10000 + 3000);
    // The winner is read from this attribute when event 1 arrives, so it must be written first.
    Write(aid::AID_1_282, Obj(*sideA));
    Clear();
    Event(1);
    EXPECT_THAT(Writes(), ElementsAre("SetValue(@sideA, aid:0x300C0, 5)"));
    EXPECT_FALSE(Pending(C::kScheduleLanceChronoPlace));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith(Step(C::kFinDePartie2, 5000))));
    Clear();
    Advance(4999);
    EXPECT_THAT(CallsOf("CLOSEQEL"), IsEmpty());
    Advance(1);
    // The target is the key of record 84, which InitialValues put in closeTarget.
    EXPECT_THAT(CallsOf("CLOSEQEL"), ElementsAre("CLOSEQEL(id#84)"));
    Clear();
    // With 57 seconds left, an uncancelled countdown would have started the shooting 58 s after
    // the event and drawn the turn 4 s later, well inside this wait.
    Advance(70000);
    EXPECT_THAT(Writes(), IsEmpty());
}

}  // namespace
