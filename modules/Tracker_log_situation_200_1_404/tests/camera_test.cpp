// The camera routines as the course holds them: the carrier check, a hung preset and the test.
#include "course_fixture.h"
#include "room_camera_presets.h"
#include "script_named_camera.h"

using namespace course_test;

namespace {

class Camera : public LoadedCourse {};

TEST_F(Camera, TheCarrierCheckRunsCameraF2OnlyWhenTheUserMountsOrDismounts) {
    Run(C::kCheckMontureJoueur);
    EXPECT_THAT(Calls(), IsEmpty());  // primed on load: no change
    Mounted(false);
    Run(C::kCheckMontureJoueur);
    EXPECT_TRUE(r().porteurSuivi == Obj(host.User()));
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));  // on foot: CameraF2's 0.8
    Clear();
    Run(C::kCheckMontureJoueur);
    EXPECT_THAT(Calls(), IsEmpty());
    Mounted(true);
    Run(C::kCheckMontureJoueur);
    EXPECT_TRUE(r().porteurSuivi == Obj(*objects[kMount]));
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.4)"));
}

TEST_F(Camera, PresetF3HangsTheCameraObjectOnTheMountAndF2GivesTheDefaultBack) {
    ASSERT_TRUE(host.PressKey(114));
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@o22, @o23)", "SETPOSITION(@o22, 5, 0, 140, 25)",
                                     "SETCAMERA(@o22, 0, 0, 0, @o22, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().cameraAttachee), 1);
    Clear();
    ASSERT_TRUE(host.PressKey(113));
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().cameraAttachee), 0);
}

// The room's views all end their settings in 0: a view whose five settings differ shows each
// SETCAMERA slot [8] to [12] taken from its own place.
TEST_F(Camera, AHungViewHandsItsFiveSettingsToSetCameraInOrder) {
    constexpr qel::shared::HungCamera view{qel::shared::PRESET_F4, 50, 80, -200, 100, {0.1, 0.2, 3, 0.4, 5}, false, 0};
    Clear();
    ASSERT_TRUE(qel::shared::RoomFixedView(r(), qel::shared::ScriptNamedCamera<C>(), view));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o22, 0, 0, 0, @o22, 0, 0, 100, 0.1, 0.2, 3, 0.4, 5)"));
}

#if COURSE_FIRST
TEST_F(Camera, EveryZoneReportOfTheFirstBuildIsMarkedHandled) {
    for (int32_t code : {0, 1}) {
        _UNIPARAM p(3);
        p.values[0] = Obj(host.User());
        p.values[1] = Obj(*objects[kExit2]);
        p.values[2] = QelData(static_cast<double>(code));
        EXPECT_TRUE(r().OnEvent(&p));
        EXPECT_EQ(Num(p.values[1]), -9999) << code;
    }
}
#endif

}  // namespace
