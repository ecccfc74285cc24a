// The tile course: the set-up for a player, the lift against the final tile, the click and its
// burst, the noise cycle and the save pile.
#include <string>

#include "course_fixture.h"

using namespace course_test;

namespace {

const std::string kLiftSound = "SOUNDSTART2(id#19, 50, 50, 90, 0, 0, 0, empty)";

class Load : public Course {};

// Make with flags 0 writes the attributes but activates nothing, so after Clear the log holds just
// what activation with flag 2 does. The list is matched in order and in full: an extra or moved
// call fails the test.
TEST_F(Load, APlayersLoadSetsTheSceneUpAndStartsTheNoiseAndTheTileTest) {
    Make(2, 0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({
                             "GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                             "CALLBACKONEVENT(@button, 0, 1, id#4, aid:0x100B5, aid:0x100B7)",
                             "SETSHADOWLIGHTS([@shadow1], [@shadow2])", "SETSHADOWCASTER(@user, 4)",
                             "STOPLOGIC(id#3)", "SOUNDSTART2(id#12, 50, 55, 80, 0, 0, 1000, empty)",
                             "STARTLOGIC(id#3, *, -1, empty)", "GETPARENT(@lift, @home)", "SETGRAVITY(@lift, 0)",
                             "STARTLOGIC(id#7, 2017, -1, empty)"})));
    // The 31 that Make wrote to the element's own controller attribute must turn up on the user
    // object, so this checks a hand-over that leaves no line in the call list.
    EXPECT_EQ(Num(host.User().attributes[aid::AID_CONTROLLER]), 31);
    // Two values meet here. Make wrote "home" into the attribute, which is why GETPARENT is logged
    // with @home going in, while the fixture's constructor put the lift under "stand", which is
    // what comes back in the same member.
    EXPECT_EQ(host.Describe(r().liftHome), "@stand") << "the lift's parent becomes its home";
    EXPECT_GE(Num(r().scratchValue), 4000) << "the work value ends as the noise's delay";
    EXPECT_LE(Num(r().scratchValue), 5000);
}

// The third argument makes ISPLAYER answer 0. That answer ends the set-up, so ISPLAYER is the last
// call and neither timed script is left pending.
TEST_F(Load, ANonPlayerGetsNoClickNoNoiseAndNoTileTest) {
    Make(2, 0, 0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
    EXPECT_FALSE(Pending(C::kGestionBruit));
    EXPECT_FALSE(Pending(C::kTestDalleFinale));
}

class Lift : public LoadedCourse {};

// Each row is one run of the tile test. With flag 1 the lift rises by 2 up to and including 1257,
// and at 1257.5 it stays put. With another flag it sinks by 6 down to and including 1080, and at
// 1079.5 it is set back under its home at a fixed position instead of being moved further.
TEST_F(Lift, FollowsTheAvatarOnTheFinalTileBetweenItsTwoHeights) {
    struct Case {
        double flag;
        double height;
        std::vector<std::string> after;  // the calls after the test and the position
    } cases[] = {
        {1, 1000, {"STARTANIMTRANSLATE2(@lift, 0, 2, 0, 2, 1, 1, *, empty)", kLiftSound}},
        {1, 1257, {"STARTANIMTRANSLATE2(@lift, 0, 2, 0, 2, 1, 1, *, empty)", kLiftSound}},
        {1, 1257.5, {}},
        {0, 1300, {"STARTANIMTRANSLATE2(@lift, 0, -6, 0, 2, 1, 1, *, empty)", kLiftSound}},
        {0, 1080, {"STARTANIMTRANSLATE2(@lift, 0, -6, 0, 2, 1, 1, *, empty)", kLiftSound}},
        {0, 1079.5, {"SETPARENT(@lift, @stand)", "SETPOSITION(@lift, 5, 0, 0, 0)"}},
        {2, 1300, {"STARTANIMTRANSLATE2(@lift, 0, -6, 0, 2, 1, 1, *, empty)", kLiftSound}},  // only 1 touches
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << k.flag << " height " << k.height);
        // Replaces the fixture's own answer, which can give just 0 or 1, because the last row
        // needs a flag of 2. The lambda refers to the row itself, which lives in the array until
        // the test ends.
        host.SetAnswer("TESTCOLLIDE", [&k](qel::engine::LpiCall& c) { c[2] = QelData(k.flag); });
        LiftAt(k.height);
        // The flag and the three coordinates go in as the members hold them.
        r().touching = QelData(26.5);
        // Four different marker values make the logged text show which member was passed in which
        // place; equal values would hide a swap.
        r().scratchValue = QelData(30.5);
        r().liftHeight = QelData(31.5);
        r().liftZ = QelData(32.5);
        Clear();
        Run(C::kTestDalleFinale);
        std::vector<std::string> expected = {
            "TESTCOLLIDE(@user, @tile, 26.5, empty, empty, empty, empty, empty, empty)",
            "GETPOSITION(@lift, 3, 30.5, 31.5, 32.5)"};
        // A row with an empty list still expects the two probes, so 1257.5 proves that the script
        // measured and then chose to do nothing.
        expected.insert(expected.end(), k.after.begin(), k.after.end());
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        // The same members that carried the markers in must now hold the answers: 26.5 has become
        // the flag, and the lift's position, placed by LiftAt at 7, height, 9, has replaced the
        // other three.
        EXPECT_EQ(Num(r().touching), k.flag);
        EXPECT_EQ(Num(r().liftHeight), k.height);
        EXPECT_EQ(Num(r().scratchValue), 7);
        EXPECT_EQ(Num(r().liftZ), 9);
    }
}

TEST_F(Lift, EachTranslationIsGivenThePreviousHandleAndTheTestRunsEvery2017Ms) {
    // A second element is spawned because SetUp stopped the timers of the first, and this test
    // needs the tile test still pending from the load. The noise is stopped, since its 4000 to
    // 5000 ms delay would run out during the three waits of 2017 ms.
    Make();
    StopTimer(C::kGestionBruit);
    touching = true;
    LiftAt(1100);
    Clear();
    Advance(2017);
    ASSERT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(1));
    // Copied before the next run, which overwrites the member; the copy is what the second call's
    // text is searched for.
    const QelData first = r().liftHandle;
    EXPECT_FALSE(first.IsEmpty());
    Advance(2017);
    const auto calls = CallsOf("STARTANIMTRANSLATE2");
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_THAT(calls[1], testing::HasSubstr(host.Describe(first)));
    EXPECT_FALSE(r().liftHandle == first);
    const QelData second = r().liftHandle;
    touching = false;  // the sink takes the rise's handle and keeps its own
    Clear();
    Advance(2017);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@lift, 0, -6, 0, 2, 1, 1, " + host.Describe(second) + ", empty)"));
    EXPECT_FALSE(r().liftHandle == second);
    EXPECT_FALSE(r().liftHandle.IsEmpty());
}

class Click : public LoadedCourse {};

// The count is an upper bound with fractions rounded up: 2 signals two objects and 2.5 signals
// three. Zero and negative counts signal none, and 5 stops at the three objects the pile has. The
// sound, the effect and the timed end happen whatever the count.
TEST_F(Click, AClickOnTheButtonBurstsAndSignalsThePileUpToItsCount) {
    struct Case {
        double count;
        std::vector<std::string> signalled;
    } cases[] = {{0, {}}, {-1, {}}, {1, {"s1"}}, {2, {"s1", "s2"}}, {2.5, {"s1", "s2", "s3"}}, {5, {"s1", "s2", "s3"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "count " << k.count);
        // Signals stay on the objects from one row to the next, so without this the row with count
        // 1 could pass or fail on what an earlier row left behind.
        for (Object* o : signalled) o->attributes.erase(aid::AID_TRACKER_SIGNAL);
        Write(aid::AID_1_99, QelData(k.count));
        Clear();
        host.Click(button);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"SOUNDSTART2(id#18, 50, 50, 90, 0, 0, 100, empty)",
                                                       "FXSETPARAM(@fx, 0, 10000, -9999, -9999, -9999)",
                                                       "STARTLOGIC(id#5, 3100, -1, empty)"})));
        EXPECT_EQ(Signalled(), k.signalled);
        // No time passes between rows, so the end started by this click would still be pending at
        // the next one.
        StopTimer(C::kParticleEnd);
    }
}

TEST_F(Click, AnotherObjectClickedDoesNothing) {
    Object& other = host.CreateObject("other");
    // The clicked object is written by hand and the script run directly, because the load
    // registers the click on the button alone. The script must still return true, although it
    // finds nothing to do.
    Write(aid::AID_CLICK, Obj(other));
    Clear();
    EXPECT_TRUE(Run(C::kClicObjet));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Signalled(), IsEmpty());
}

// The second click's start finds the first one's run pending, which the engine keeps.
TEST_F(Click, TheBurstEndsOnce3100MsAfterTheFirstClickEvenWhenClickedAgain) {
    host.Click(button);
    Advance(1000);
    host.Click(button);
    EXPECT_THAT(CallsOf("FXSETPARAM"), SizeIs(2));
    Clear();
    // The first click was at 0 and the second at 1000, so this stops at 3099, one millisecond
    // before the end is due. Had the second click restarted the wait, the end would come at 4100
    // instead of 3100.
    Advance(2099);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#5)", "SOUNDSTART2(id#12, 25, 50, 90, 0, 0, 1000, empty)",
                                                   "FXSETPARAM(@fx, 0, 0, -9999, -9999, -9999)"})));
    Clear();
    // Long enough to pass 4100, where a second end would show if the later click had queued its
    // own.
    Advance(10000);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
}

class Noise : public LoadedCourse {};

TEST_F(Noise, PlaysTheElevenRowsInTurnAndStartsAgain) {
    const std::string rows[] = {
        "12, 50, 55, 80, 0, 0, 1000", "13, 40, 45, 90, 0, 0, 1000", "14, 8, 50, 100, 0, 0, 0",
        "12, 40, 45, 80, 0, 0, 1000", "15, 50, 50, 80, 0, 0, 1000", "16, 50, 45, 85, 0, 0, 1500",
        "17, 50, 45, 80, 0, 0, 1000", "13, 50, 55, 90, 0, 0, 1000", "16, 40, 55, 85, 0, 0, 1500",
        "15, 40, 50, 80, 0, 0, 1000", "17, 40, 55, 80, 0, 0, 1000",
    };
    // The load has already played the first row and moved the step on, so the count is put back to
    // 0. Twelve runs then cover the eleven rows and the wrap: run 10 leaves step 0, and run 11
    // plays the first row again and leaves 1.
    r().noiseStep = QelData(0.0);
    for (int32_t run = 0; run < 12; ++run) {
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#" + rows[run % 11] + ", empty)")) << run;
        EXPECT_EQ(Num(r().noiseStep), run % 11 == 10 ? 0 : run % 11 + 1) << run;
    }
}

// A step of 2.9 plays row 2, id#14, yet goes on to 3.9, so the fraction is dropped for the choice
// and kept in the member. Steps -2 and 11 match no row and are silent; -2 climbs to -1, while 10
// and 11 both go back to 0. Draws 0 and 32767 give the two ends of the delay.
TEST_F(Noise, TheNextRunWaits4000To5000MsAndOddStepsAreTruncatedOrSilent) {
    struct Case {
        int32_t draw;
        double step;
        const char* sound;  // empty: silent
        double nextStep;
        const char* delay;
    } cases[] = {
        {0, 0, "id#12", 1, "4000"},       {32767, 0, "id#12", 1, "5000"}, {0, 2.9, "id#14", 3.9, "4000"},
        {0, -2, "", -1, "4000"},          {0, 10, "id#17", 0, "4000"},    {0, 11, "", 0, "4000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "step " << k.step << " draw " << k.draw);
        r().noiseStep = QelData(k.step);
        qel::test::SeedNext(C::QelRandom(), k.draw);
        Clear();
        Run(C::kGestionBruit);
        std::vector<std::string> expected = {"STOPLOGIC(id#3)"};
        // A silent step leaves out just the sound. The stop and the new start remain, so the cycle
        // goes on even from a step outside the table.
        if (*k.sound) expected.push_back(std::string("SOUNDSTART2(") + k.sound + ", *)");
        expected.push_back(std::string("STARTLOGIC(id#3, ") + k.delay + ", -1, empty)");
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_EQ(Num(r().noiseStep), k.nextStep);
        EXPECT_TRUE(Pending(C::kGestionBruit));
        // Clears the pending run, so that the Pending check of the next row can't be met by this
        // one.
        StopTimer(C::kGestionBruit);
    }
}

class Save : public LoadedCourse {};

TEST_F(Save, ActivationLaysTheSixValuesInOrderAndTheSaveWritesThemOneByOne) {
    Write(aid::AID_SAVE_PILE, Pile({QelData(99.0)}));
    Clear();
    // The old pile goes to CLEANPILE with its 99 still in it, and the new pile holds six values
    // with no trace of it: activation rebuilds the pile and does not append.
    Run(C::kLogicActivate);
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE([99])"));
    EXPECT_EQ(host.Describe(r().savePile), "[2, 0.4, 0.4, 0.4, 0.8, 0]");
    // Distinct values show each member in its place.
    QelData C::*const saved[] = {&C::savedValue1, &C::savedValue2, &C::savedValue3,
                                 &C::savedValue4, &C::savedValue5, &C::savedValue6};
    for (int32_t k = 0; k < 6; ++k) r().*saved[k] = QelData(45.0 + k);
    Run(C::kLogicActivate);
    EXPECT_EQ(host.Describe(r().savePile), "[45, 46, 47, 48, 49, 50]");
    Clear();
    // The save writes into the pile by position, counting from 1, so savedValue1, now 45, lands at
    // index 1 and savedValue6, now 50, at index 6. This has to match the order in which activation
    // laid them.
    Run(C::kOnSave);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"SETPILEINDEX(*, 1, 45)", "SETPILEINDEX(*, 2, 46)",
                                                   "SETPILEINDEX(*, 3, 47)", "SETPILEINDEX(*, 4, 48)",
                                                   "SETPILEINDEX(*, 5, 49)", "SETPILEINDEX(*, 6, 50)"})));
}

}  // namespace
