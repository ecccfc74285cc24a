// The event's sequence: the three strands against the chrono's moments, one step each per event,
// the motion, the sound table of the build and the timers of every run.
#include "event_fixture.h"

using namespace event_test;

namespace {

using Sequence = Event;

// The particles' end: their rate to 0, then, in the second build only, their object hidden.
std::vector<std::string> ParticlesOff(const std::string& object = "@fx") {
    // The object is a parameter because SHOW can replace the particle object, and the end must
    // then address the replacement.
    std::vector<std::string> out = {"FXSETPARAM(" + object + ", 0, 0, -9999, -9999, -9999)"};
    if (C::kHidesStoppedParticles) out.push_back("HIDE(" + object + ")");
    return out;
}

// One event from start to end with the default moments: object shown at 2 and hidden at 8,
// particles from 3 to 6, sound at 4. A strand's state goes from 0 to 1 when it begins and to 2
// when it ends; the sound stops at 1, having no end step.
TEST_F(Sequence, TheStrandsFollowTheChronoPastTheirMomentsEachOnce) {
    Make();
    SetChrono(0);
    Clear();
    Start();
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#6, 3000, -1, empty)", "STOPLOGIC(id#4)",
                                     "STARTLOGIC(id#4, 1005, -1, empty)"));
    // The 1 that Start wrote does not stay in the attribute; -99 takes its place.
    EXPECT_EQ(Num(r().netEvent), -99);
    // A moment counts as reached when the chrono equals it: 2 shows the object, while 3.99 does
    // not yet start the sound. The 6 in the translation is hide minus show, 8 - 2, and the rate
    // 1.5 goes out as 1500.
    const struct {
        double chrono;
        std::vector<std::string> steps;
        std::vector<double> states;
    } runs[] = {
        {1.9, {}, {0, 0, 0}},
        {2, {"SHOW(@event)", "STARTANIMTRANSLATE2(@event, 0, 0, 250, 6, 1, 1, empty, empty)"}, {1, 0, 0}},
        {3, {"SHOW(@fx)", "FXSETPARAM(@fx, 0, 1500, -9999, -9999, -9999)"}, {1, 1, 0}},
        {3.99, {}, {1, 1, 0}},
        {4, {"SOUNDSTART2(id#14, 60, 50, 90, 0, 0, 70, empty)"}, {1, 1, 1}},
        {5.99, {}, {1, 1, 1}},
        {6, ParticlesOff(), {1, 2, 1}},
        {7, {}, {1, 2, 1}},
        {8, {"HIDE(@event)", "SETPARENT(@event, empty)", "SETPOSITION(@event, 5, 0, 0, 0)"}, {2, 2, 1}},
        {9, {}, {2, 2, 1}},
        {3, {}, {2, 2, 1}},  // the chrono going down undoes nothing
    };
    int64_t at = 0;
    for (const auto& run : runs) {
        NextRun(run.chrono);
        at += 1005;
        // NextRun clears the record first, so the list holds just the latest run, at 1005, 2010
        // and so on.
        EXPECT_THAT(host.runTimes(*e, C::kGestion), ElementsAre(at)) << run.chrono;
        EXPECT_THAT(Steps(), ElementsAreArray(run.steps)) << run.chrono;
        EXPECT_EQ(States(), run.states) << run.chrono;
        // The timer is stopped and started again by each run, also after the three strands are
        // done; Steps() leaves these calls out.
        EXPECT_THAT(Calls(), testing::IsSupersetOf({"STOPLOGIC(id#4)", "STARTLOGIC(id#4, 1005, -1, empty)"}));
    }
}

TEST_F(Sequence, WithTheChronoPastEveryMomentTheStrandsBeginInOneRunAndEndInTheNext) {
    Make();
    SetChrono(100);
    Clear();
    Start();
    // The strands begin in the order object, particles, sound, though their hide and stop moments
    // have passed too.
    EXPECT_THAT(Steps(), ElementsAre("SHOW(@event)", "STARTANIMTRANSLATE2(@event, 0, 0, 250, 6, 1, 1, empty, empty)",
                                     "SHOW(@fx)", "FXSETPARAM(@fx, 0, 1500, -9999, -9999, -9999)",
                                     "SOUNDSTART2(id#14, 60, 50, 90, 0, 0, 70, empty)"));
    EXPECT_EQ(States(), std::vector<double>({1, 1, 1}));
    // The chrono has not moved; the ends come now because the states count as begun from the end
    // of the previous run.
    NextRun(100);
    std::vector<std::string> ends = {"HIDE(@event)", "SETPARENT(@event, empty)", "SETPOSITION(@event, 5, 0, 0, 0)"};
    for (const std::string& p : ParticlesOff()) ends.push_back(p);
    EXPECT_THAT(Steps(), ElementsAreArray(ends));
    EXPECT_EQ(States(), std::vector<double>({2, 2, 1}));
}

// States the world left at the in-run mark begin nothing again and count as begun once the run
// ends, so the next run ends them.
TEST_F(Sequence, StatesWrittenAtTheInRunMarkCountAsBegunAfterTheRun) {
    Make();
    // Replaces the zeros Make wrote. Start does not put them back to 0, otherwise the strands
    // would begin below.
    for (int32_t a : {aid::AID_1_780, aid::AID_1_781, aid::AID_1_782}) Write(a, QelData(0.5));
    SetChrono(100);
    Clear();
    Start();
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(States(), std::vector<double>({1, 1, 1}));
    NextRun(100);
    std::vector<std::string> ends = {"HIDE(@event)", "SETPARENT(@event, empty)", "SETPOSITION(@event, 5, 0, 0, 0)"};
    for (const std::string& p : ParticlesOff()) ends.push_back(p);
    EXPECT_THAT(Steps(), ElementsAreArray(ends));
    EXPECT_EQ(States(), std::vector<double>({2, 2, 1}));
}

// Whole part 1 translates and 2 rotates; other modes, negative ones included, just show and hide.
// Hiding after a translation also removes the parent and sets the position, which the rotation
// does not need.
TEST_F(Sequence, TheMotionIsChosenByTheWholePartOfItsMode) {
    const struct {
        double motion;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {1.9, {"SHOW(@event)", "STARTANIMTRANSLATE2(@event, 0, 0, 250, 6, 1, 1, empty, empty)"},
         {"HIDE(@event)", "SETPARENT(@event, empty)", "SETPOSITION(@event, 5, 0, 0, 0)"}},
        {2, {"SHOW(@event)", "STARTANIMROTATE(@event, 0, 1, 0, 360, 1, 250, 2, 1, empty, empty)"}, {"HIDE(@event)"}},
        {2.5, {"SHOW(@event)", "STARTANIMROTATE(@event, 0, 1, 0, 360, 1, 250, 2, 1, empty, empty)"}, {"HIDE(@event)"}},
        {3, {"SHOW(@event)"}, {"HIDE(@event)"}},
        {-99, {"SHOW(@event)"}, {"HIDE(@event)"}},
        {0.5, {"SHOW(@event)"}, {"HIDE(@event)"}},
    };
    for (const auto& k : cases) {
        Moments m;
        m.motion = k.motion;
        // 50 lies beyond both chronos used here, 2 and 8, so the steps come from the object strand
        // alone.
        m.particleStart = m.particleStop = m.sound = 50;
        Make(m);
        SetChrono(2);
        Clear();
        Start();
        EXPECT_THAT(Steps(), ElementsAreArray(k.shown)) << k.motion;
        NextRun(8);
        EXPECT_THAT(Steps(), ElementsAreArray(k.hidden)) << k.motion;
        // Each case makes a new element under the same name, so the old one goes first.
        host.Destroy(*e);
    }
}

TEST_F(Sequence, AHideMomentAtOrBeforeTheShowGivesTheTranslationNoTimeAndHidesInTheNextRun) {
    Moments m;
    m.hide = 1;
    Make(m);
    // At 2 the chrono is past the hide moment 1 as well, yet the first run still shows the object
    // and the next one hides it.
    SetChrono(2);
    Clear();
    Start();
    EXPECT_THAT(Steps(), Contains("STARTANIMTRANSLATE2(@event, 0, 0, 250, -1, 1, 1, empty, empty)"));
    NextRun(2);
    EXPECT_THAT(Steps(), Contains("HIDE(@event)"));
}

TEST_F(Sequence, EachSoundNumberPlaysTheSoundOfTheBuildsTableOrNothingAndMarksItsStrandAllTheSame) {
    // Pairs of sound number and table index, -1 for silence. The fraction is dropped, then 1 to 9
    // add 9, 20 and 21 subtract 1, and from 40 on 19 is subtracted: 9.5 gives 18, 21 gives 20,
    // 46.7 gives 27. The gaps 10 to 19 and 22 to 39 have no sound.
    std::vector<std::pair<double, int32_t>> cases = {{1, 10},  {5, 14},  {9, 18},  {9.5, 18}, {20, 19}, {21, 20},
                                                     {40, 21}, {46, 27}, {46.7, 27}, {0, -1},  {0.9, -1}, {10, -1},
                                                     {19, -1}, {22, -1}, {39, -1}, {51, -1},  {-3, -1}};
    // 47 to 50: the first build's last four sounds, which the second build does not have.
    for (double n : {47.0, 48.0, 49.0, 50.0}) cases.emplace_back(n, C::kLastSoundNumber == 50 ? int32_t(n) - 19 : -1);
    for (const auto& [number, sound] : cases) {
        Moments m;
        m.soundNumber = number;
        // Keeps the object and particle strands waiting at chrono 4, so a sound is the one step
        // that can appear.
        m.show = m.hide = m.particleStart = m.particleStop = 50;
        Make(m);
        SetChrono(4);
        Clear();
        Start();
        if (sound >= 0)
            EXPECT_THAT(Steps(), ElementsAre("SOUNDSTART2(" + Key(sound) + ", 60, 50, 90, 0, 0, 70, empty)")) << number;
        else
            EXPECT_THAT(Steps(), IsEmpty()) << number;
        // The strand is marked even when the number has no sound, so later runs do not try it
        // again.
        EXPECT_EQ(Num(r().soundState), 1) << number;
        host.Destroy(*e);
    }
}

TEST_F(Sequence, NoParticleObjectMeansNoParticleCallAndNoSoundNumberNoSound) {
    Moments m;
    m.soundNumber = -99;
    // The particle attribute gets the number -99 in place of an object.
    Make(m, 7, -99);
    SetChrono(100);
    Clear();
    Start();
    NextRun(100);
    NextRun(100);
    for (const std::string& c : host.callArgs(e)) {
        EXPECT_EQ(c.find("FXSETPARAM"), std::string::npos) << c;
        EXPECT_EQ(c.find("SOUNDSTART2"), std::string::npos) << c;
    }
    // With -99 the particle and sound strands stay at 0, unlike a sound number merely absent from
    // the table, which still marks its strand 1.
    EXPECT_EQ(States(), std::vector<double>({2, 0, 0}));
}

TEST_F(Sequence, TheParticleObjectAndTheSoundHandleTakeWhatTheEntryPointsGiveBack) {
    Object& shown = host.CreateObject("fx.shown");
    Object& hidden = host.CreateObject("fx.hidden");
    // SHOW hands back another object in its first argument. HIDE below answers just for that one,
    // so its replacement appears only if the event has kept what SHOW gave.
    host.SetAnswer("SHOW", [&](LpiCall& c) {
        if (c[0] == Obj(*fx)) c[0] = Obj(shown);
    });
    host.SetAnswer("HIDE", [&](LpiCall& c) {
        if (c[0] == Obj(shown)) c[0] = Obj(hidden);
    });
    host.SetAnswer("SOUNDSTART2", [](LpiCall& c) { c[7] = QelData(314.0); });
    Make();
    Write(aid::AID_1_727, QelData(77.0));  // an earlier event's handle goes out in slot 7
    SetChrono(100);
    Clear();
    Start();
    // The record shows the argument as it went in, the old handle 77; the 314 given back is found
    // in soundHandle afterwards.
    EXPECT_THAT(Steps(), Contains("SOUNDSTART2(id#14, 60, 50, 90, 0, 0, 70, 77)"));
    EXPECT_TRUE(r().particleObject == Obj(shown));
    EXPECT_EQ(Num(r().soundHandle), 314);
    EXPECT_THAT(Steps(), Contains("FXSETPARAM(@fx.shown, 0, 1500, -9999, -9999, -9999)"));
    NextRun(100);
    EXPECT_THAT(Steps(), testing::IsSupersetOf(ParticlesOff("@fx.shown")));
    // The first build does not hide its particles, so it keeps the object from SHOW, while the
    // second ends with the one from HIDE.
    EXPECT_TRUE(r().particleObject == Obj(C::kHidesStoppedParticles ? hidden : shown));
}

TEST_F(Sequence, ASecondStartWhileTheEventRunsRunsTheSequenceAtOnceAndFiresNothingTwice) {
    Make();
    SetChrono(4);
    Clear();
    Start();
    // At chrono 4 the start makes five steps: two for the object, two for the particles and one
    // for the sound.
    EXPECT_THAT(Steps(), SizeIs(5));
    Advance(300);
    Clear();
    Start();
    // The chrono is still 4, below the particle stop at 6 and the hide at 8, so the repeated run
    // finds nothing due.
    EXPECT_THAT(Steps(), IsEmpty());
    // The stop drops the run pending from the first start, which would have come at 1005 ms.
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#6, 3000, -1, empty)", "STOPLOGIC(id#4)",
                                     "STARTLOGIC(id#4, 1005, -1, empty)"));
    // The next run is 1005 ms after the second start, not after the first.
    Clear();
    Advance(1004);
    EXPECT_THAT(host.runTimes(*e, C::kGestion), IsEmpty());
    Advance(1);
    // 300 + 1005 = 1305, and the run dropped at the second start does not appear.
    EXPECT_THAT(host.runTimes(*e, C::kGestion), ElementsAre(1305));
}

}  // namespace
