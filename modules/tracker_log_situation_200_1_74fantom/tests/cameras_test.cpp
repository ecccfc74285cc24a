// The chase's cameras: the presets on the function keys, the reset between them, the F4 notice,
// the hit camera on the mount and the transformation cut-scene's timeline.
#include "chase_fixture.h"

using namespace chase_test;

namespace {

constexpr int32_t kF2 = 113, kF3 = 114, kF4 = 115, kF5 = 116, kF6 = 117;
const std::string kReset = "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)";
const std::string kF5Camera = "SETCAMERA(@camera, 0, 0, 0, @camera, 0, -150, -250, 0.1, 1, 2, 0.2, 0)";
const std::string kF6Camera = "SETCAMERA(@camera, 0, 0, 0, @camera, 0, -300, 600, 1, 1, 1, 0.2, 0)";

class ChaseCamera : public Chase {
protected:
    std::vector<std::string> Press(int32_t key) {
        Clear();
        EXPECT_TRUE(host.PressKey(key)) << key;
        return Calls();
    }
};

TEST_F(ChaseCamera, APresetFromAnotherResetsFirstTheSameOneTwiceAndF2FromTheStandardDoNothing) {
    MakeQuiet();
    EXPECT_THAT(Press(kF2), IsEmpty());
    EXPECT_THAT(Press(kF5),
                ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 0, 600, 600)", kF5Camera));
    EXPECT_THAT(Press(kF5), IsEmpty());
    EXPECT_EQ(Num(r().cameraPreset), 3);
    // F5 to F6: one return to the standard camera (with its camera test) before the F6 camera.
    EXPECT_THAT(Press(kF6), ElementsAre(kReset, "SETCAMERAPOS(0.8)", "SETPARENT(@camera, @user)",
                                        "SETPOSITION(@camera, 5, 0, 600, -600)", kF6Camera));
    EXPECT_EQ(Num(r().cameraPreset), 4);
    EXPECT_EQ(Num(r().cameraState), 2);
    // Back with F2: the position value is already applied, so no second SETCAMERAPOS.
    EXPECT_THAT(Press(kF2), ElementsAre(kReset));
    EXPECT_EQ(Num(r().cameraPreset), 0);
    EXPECT_EQ(Num(r().cameraState), 0);
}

// F2 resets only a preset that holds the camera: a held camera without a preset (a scripted one)
// and a preset whose hold has ended are both left alone.
TEST_F(ChaseCamera, F2NeedsBothTheHoldAndAPreset) {
    MakeQuiet();
    r().cameraState = QelData(2.0);
    EXPECT_THAT(Press(kF2), IsEmpty());
    Press(kF5);
    r().cameraState = QelData(0.0);
    EXPECT_THAT(Press(kF2), IsEmpty());
    EXPECT_EQ(Num(r().cameraPreset), 3);
}

TEST_F(ChaseCamera, TheCloseCameraIsForAPlayerOnFootOnly) {
    MakeQuiet();
    EXPECT_THAT(Press(kF3), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                        "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().cameraPreset), 1);
    EXPECT_THAT(Press(kF2), SizeIs(2));  // the reset and the camera test
    // From another preset: one return to the standard camera first (its position value already
    // applied by the F2 above).
    Press(kF5);
    EXPECT_THAT(Press(kF3), ElementsAre(kReset, "SETPARENT(@camera, @user)",
                                        "SETPOSITION(@camera, 5, 0, 140, 25)",
                                        "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().cameraPreset), 1);
    EXPECT_EQ(Num(r().cameraState), 2);
    Press(kF2);
    Ride();
    EXPECT_THAT(Press(kF3), IsEmpty());
}

TEST_F(ChaseCamera, TheF4NoticeStaysUnderF5AndIsClearedByF2F3AndF6) {
    MakeQuiet();
    EXPECT_THAT(Press(kF4), ElementsAre("SHOWOUTPUTENCENTRY(no-id, 24)", "STARTLOGIC(id#56, 6245, -1, empty)"));
    EXPECT_EQ(Num(r().cameraUnavailable), 1);
    EXPECT_THAT(Press(kF5), testing::Not(Contains("SHOWOUTPUTTEXT(empty)")));
    for (int32_t key : {kF2, kF3, kF6}) {
        Press(kF4);
        EXPECT_THAT(Press(key), Contains("SHOWOUTPUTTEXT(empty)")) << key;
        EXPECT_EQ(Num(r().cameraUnavailable), 0) << key;
    }
    // The notice clears itself 6245 ms after the last F4.
    Press(kF4);
    Clear();
    Advance(6245);
    EXPECT_THAT(Calls(), Contains("SHOWOUTPUTTEXT(empty)"));
}

TEST_F(ChaseCamera, TheHitCameraHoldsTheViewFor2045MsAndEndsOnTheStandardCamera) {
    MakeQuiet();
    Ride();
    Press(kF5);
    Clear();
    ASSERT_TRUE(Run(C::kCameraCoupPibuo));
    EXPECT_THAT(Calls(), ElementsAre(kReset, "SETCAMERAPOS(0.8)",
                                     "SETCAMERA(@pibuo, -75, 150, -100, @pibuo, 0, 150, 0, 0, 0, 1, 0.8, 0)",
                                     "STARTLOGIC(id#32, 2045, -1, empty)"));
    for (int32_t key : {kF2, kF3, kF5, kF6}) EXPECT_THAT(Press(key), IsEmpty()) << key;
    Clear();
    Advance(2045);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#32)", kReset));
    EXPECT_EQ(Num(r().pibuoCameraOn), 0);
    EXPECT_EQ(Num(r().cameraPreset), 0);
    EXPECT_THAT(Press(kF2), IsEmpty());
}

TEST_F(ChaseCamera, TheGameFlowsReturnToTheStandardCameraSkipsTheCameraTest) {
    MakeQuiet();
    Press(kF5);
    Clear();
    Event(16);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 1, 2.2, 0)"));
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), IsEmpty());
    EXPECT_EQ(Num(r().cameraPreset), 0);
    // 17: the Pibuo follow camera; 21: the F6 camera after a reset.
    Clear();
    Event(17);
    EXPECT_THAT(CallsOf("SETCAMERA"),
                ElementsAre("SETCAMERA(@camera, 0, 0, 0, @camera, 0, -200, 450, 1, 1, 1, 0.2, 0)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@camera, 5, 0, 500, -450)"));
    Clear();
    Event(21);
    EXPECT_THAT(CallsOf("SETCAMERA"),
                ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 2.2, 0)", kF6Camera));
}

TEST_F(ChaseCamera, TheTransformationCutSceneHoldsThePlayer3780MsAndLeavesTheF6Camera) {
    MakeQuiet();
    Write(aid::AID_1_735, QelData(30.0));
    Event(23);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_70]), 1);
    EXPECT_THAT(Calls(), ElementsAre(Like("TYPEOBJET(*)"), "BLOCKUSER(1)", "SETPARENT(@pivot, @user)",
                                     "SETPARENT(@cutCamera, @pivot)", "SETPOSITION(@pivot, 5, 0, 85, 0)",
                                     "SETPARENT(@pivot, no-object)", "SETPOSITION(@cutCamera, 5, 0, 50, -400)",
                                     "SETCAMERA(@cutCamera, 0, 0, 0, @pivot, 0, 0, 0, 0, 0, 1, 1, 0)",
                                     "STARTLOGIC(id#34, 1155, -1, empty)", "STARTLOGIC(id#37, 500, -1, empty)"));
    for (int32_t key : {kF2, kF3, kF5, kF6}) EXPECT_THAT(Press(key), IsEmpty()) << key;
    StopTimer(C::kAffichChronoInvisibilite);
    Clear();
    Advance(1155);
    EXPECT_THAT(Calls(),
                ElementsAre("STOPLOGIC(id#34)", "STARTANIMROTATE(@pivot, 0, 1, 0, -360, 1, 2.6, 2, 1, empty, empty)",
                            "STARTLOGIC(id#35, 2625, -1, empty)"));
    Clear();
    Advance(2624);
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_70]), 0);
    EXPECT_THAT(CallsOf("SETCAMERA"),
                ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0.8, 0)", kF6Camera));
    EXPECT_EQ(Num(r().cameraPreset), 4);
    EXPECT_EQ(Num(r().cameraSmoothing), 0);
    EXPECT_EQ(Num(r().pibuoCameraOn), 0);
}

}  // namespace
