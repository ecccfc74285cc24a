// Room 1002's set-up and its ambient noise.
#include <string>

#include "room_fixture.h"
#include "testhost.h"

using namespace room_test;

namespace {

// Runs the room's set-up and its noise timer on the headless host and compares the traced calls.
// Tests that examine the set-up itself build the room with Make(0), clear the trace and then
// activate event 2, so that the trace holds the set-up alone; the others start from a loaded room
// through Make(). Timers are moved by Advance, or a script is run directly.
class Load : public Room {};

TEST_F(Load, OnLoadSetsThePlayerCameraKeysLightGravityFrictionExitsControlsAndController) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    // The order is part of the check: the shared opening, the room's own calls, the exit watches,
    // then the close for five controls.
    std::vector<std::string> expected = Opening();
    for (const char* c : {"LIGHTON(@o18)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])", "SETGRAVITY(@user, empty)",
                          "SETGRAVITY(@user, 5)", "SETFRICTION(@o14, -1, 0, 0, 1)"})
        expected.push_back(c);
    for (const std::string& c : ExitWatches()) expected.push_back(c);
    for (const std::string& c : Closing(5)) expected.push_back(c);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
    EXPECT_EQ(Num(r().gravity), 5);
    EXPECT_EQ(Num(r().lightOn), 1);
    EXPECT_EQ(Num(r().frictionSet), 1);
    EXPECT_EQ(Num(r().pileSize1), 3);
    // The camera step raises this from its initial 0.4 for a player on foot; a mounted player
    // keeps 0.4, as the next test shows.
    EXPECT_EQ(Num(r().cameraPos), 0.8);
    EXPECT_EQ(Num(r().cameraPosApplied), 0.8);
}

TEST_F(Load, ForAMountedPlayerTheCameraStaysAtPointFourAndANonPlayerSkipsOnlyTheCameraStep) {
    Ride();
    Make();
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.4)"));
    EXPECT_EQ(Num(r().cameraPos), 0.4);
    EXPECT_EQ(Num(r().cameraPosApplied), 0.4);
    Make(0);
    NotAPlayer();
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_THAT(CallsOf("CHANGEKEYBINDING"), SizeIs(5));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(8));
    EXPECT_TRUE(Pending(C::kGestionBruit));
    EXPECT_FALSE(Pending(C::kTestCamera));
}

TEST_F(Load, TheNoiseCyclesElevenSoundsAndRearmsSixToSevenSecondsLaterUnrounded) {
    Make();
    Quiet();
    // One sound id for each step, with its matching value: 90 for the first seven steps, 80 for
    // the last four.
    ExpectNoiseCycle({30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, {90, 90, 90, 90, 90, 90, 90, 80, 80, 80, 80});
}

TEST_F(Load, TheNoiseStartsFiveSecondsAfterTheSetUpAndOnlyTheFirstDrawSeedsTheLibrary) {
    // The generator is reached through the class and not through one room, so an earlier test may
    // have seeded it; a fresh one makes Seeded() meaningful below.
    C::QelRandom() = qel::Random15{};
    Make();
    // Otherwise the camera test's timer would also run during the five seconds advanced here.
    StopTimer(C::kTestCamera);
    Advance(4999);
    EXPECT_FALSE(C::QelRandom().Seeded());
    Clear();
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#30, 50, 50, 90, 0, 0, 1000, empty)"));
    EXPECT_TRUE(C::QelRandom().Seeded());
    // A copy of the state after the first draw. It is advanced once by hand and the room once by
    // its script; the numbers that follow agree only if the script drew exactly once and did not
    // seed again.
    qel::Random15 expected = C::QelRandom();
    expected.Next();  // the next run's one draw, from the same state: no new seed
    Run(C::kGestionBruit);
    EXPECT_EQ(C::QelRandom().Next(), expected.Next());
}

// The eleventh step plays the last noise; a step written past the cycle plays nothing. Either
// way the cycle starts over at step 0.
TEST_F(Load, TheLastNoiseStepPlaysItsNoiseAndAStepPastTheCyclePlaysNone) {
    Make();
    const struct {
        double step;
        // Step 10 plays id 40, the eleventh sound counted from 30; step 11 has no sound, yet
        // noiseIndex must still return to 0.
        std::vector<std::string> sounds;
    } cases[] = {{10, {"SOUNDSTART2(id#40, 50, 50, 80, 0, 0, 1000, empty)"}}, {11, {}}};
    for (const auto& k : cases) {
        r().noiseIndex = QelData(k.step);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAreArray(k.sounds)) << k.step;
        EXPECT_EQ(r().noiseIndex.GetDoubleValue(), 0) << k.step;
    }
}

}  // namespace
