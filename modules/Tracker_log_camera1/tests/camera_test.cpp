// The camera module: its frame on the base's AID_1_623, the load for a player and a
// non-player, the normal and attached presets and the special view on key 226.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture_base.h"

#include "Tracker_log_camera1.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_camera1;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;
constexpr const char* kModule = "Tracker_log_camera1";

// Each test calls Make itself, because the load reads whether the user is a player and what it is
// mounted on; both must be set on the host before the activation.
class Camera : public qel::test::RoomFixtureBase<C> {
protected:
    qel::engine::Object* mount = nullptr;
    Camera() : RoomFixtureBase(0) { mount = &host.CreateObject("mount"); }
    void Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "camera", 0);
        if (flags) host.Activate(*e, flags);
    }
    // Changes only the user's attribute. The module notices it the next time a script reads the
    // mount, so no call is recorded here.
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    // The call that gives the camera back to its default view at speed 0.1. The special view uses
    // the same call with speed 0 when it replaces a view that is already on.
    static constexpr const char* kDefault = "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)";
};

TEST_F(Camera, IsTheRuntimesFrameOnTheBasesAttributeAndKeepsTheBasesLogicActivate) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    // Keys 2 to 9 are the module's eight scripts in slot order; the base's LogicActivate comes
    // before them.
    for (int32_t j = 2; j <= 9; ++j) keys.push_back(j);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = 10,
               .tableSize = 11,
               .entryKeys = keys,
               .attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_1_623},
               .binding = {Id::GETUSERSID, Id::ISPLAYER, Id::CHANGEKEYBINDING, Id::STOPLOGIC, Id::SETCAMERA,
                           Id::SETPARENT, Id::SETPOSITION, Id::STARTLOGIC, Id::SETCAMERAPOS},
               .posts = false,
               .type = qel::LOGICTYPE_DERIVED});
    // Eight scripts in a row take slots 32 to 39, so checking the first and the last also catches
    // a script added or dropped between them.
    EXPECT_EQ(qel::test::SlotOf(&C::OnLoad), 32);
    EXPECT_EQ(qel::test::SlotOf(&C::TestCamera), 39);
}

TEST_F(Camera, AID_1_623IsTheBasesSeventhMember) {
    // Flags 0 keep OnLoad from running, so the members checked below still hold what InitialValues
    // gave them.
    Make(0);
    Write(aid::AID_1_623, QelData(6.5));
    int32_t got = 0;
    QelData value;
    ASSERT_TRUE(r().CTracker_log::GetValue(qel::Aid(aid::AID_1_623), value));  // the base's own member
    EXPECT_EQ(Num(value), 6.5);
    // The module's own variables start after firstVariable; its single attribute is therefore at +
    // 1 and must give back the 6.5 written through the base.
    ASSERT_TRUE(r().GetVariable(r().qelLevel_.firstVariable + 1, got, value));
    EXPECT_EQ(got, aid::AID_1_623);
    EXPECT_EQ(Num(value), 6.5);
    ASSERT_TRUE(r().SetMaxValue(qel::Aid(aid::AID_1_623), 9));
    ASSERT_TRUE(r().GetMaxValue(qel::Aid(aid::AID_1_623), value));
    EXPECT_EQ(Num(value), 9);
    // Neither the write nor the new maximum may post a message, as the level is declared with
    // ChangeMessage::Never.
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    const C& c = r();
    for (const auto& [m, v] : std::vector<std::pair<const QelData*, double>>{
             {&c.cameraPreset, 2}, {&c.cameraPos, 0.4}, {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.8},
             {&c.cameraPosMounted, 0.4}, {&c.presetCameraOn, 0}})
        EXPECT_EQ(Num(*m), v);
    // InitialValues leaves these three alone; OnLoad and the views fill them, so they are empty
    // rather than 0.
    EXPECT_TRUE(c.localUser.IsEmpty() && c.localUserIsPlayer.IsEmpty() && c.cameraAnchor.IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.cameraPos; });
}

TEST_F(Camera, LoadSetsUpAPlayerOnly) {
    struct Case {
        bool player, mounted;
        std::vector<std::string> calls;
    };
    // A non-player stops after ISPLAYER, with no camera call and no key bound. On foot,
    // RecalCamera applies 0.4 and the preset then moves to the on-foot 0.8. Mounted, the wanted
    // distance is 0.4, already applied, so the second SETCAMERAPOS is missing.
    const Case cases[] = {
        {false, false, {"GETUSERSID(empty)", "ISPLAYER(@user, empty)"}},
        {true, false, {"GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)", "STOPLOGIC(id#3)",
                       "SETCAMERAPOS(0.8)", "CHANGEKEYBINDING(226, id#7)"}},
        {true, true, {"GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)", "STOPLOGIC(id#3)",
                      "CHANGEKEYBINDING(226, id#7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + std::to_string(c.mounted));
        host.User().player = c.player;
        host.User().attributes[aid::AID_PLAYER_MOUNT] = c.mounted ? Obj(*mount) : qel::NoObject();
        Make();
        EXPECT_THAT(Calls(), ::testing::ElementsAreArray(c.calls));
        // A second activation with bit 2 runs nothing more; bit 4 is the base's.
        Clear();
        // 6 is bit 2 plus bit 4. The load belongs to the first activation only, so the key is not
        // bound a second time.
        host.Activate(*e, 6);
        EXPECT_THAT(Calls(), IsEmpty());
        host.Destroy(*e);
        Clear();
    }
}

// Starts from a loaded player on foot: preset 2, applied distance 0.8, key 226 bound. The load's
// calls are cleared, so each test sees only its own.
class Loaded : public Camera {
protected:
    void SetUp() override {
        host.User().player = true;
        Make();
        Clear();
    }
};

TEST_F(Loaded, TheSpecialViewEndsAfter12100MsOrAtTheNextPress) {
    host.PressKey(226);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 20, 100, 150)",
                                     "STARTLOGIC(id#3, 12100, -1, empty)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, -10, -100, 0, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().cameraPreset), 6);
    Clear();
    // One millisecond short of 12100 nothing may happen. The next one runs CameraF2, whose key is
    // 3, which is why the return shows up as id#3.
    Advance(12099);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)", kDefault));
    EXPECT_EQ(Num(r().cameraPreset), 2);
    EXPECT_EQ(Num(r().presetCameraOn), 0);
    // Twice within the time: the second press gives the normal camera back and cancels the return.
    host.PressKey(226);
    Advance(5000);
    Clear();
    host.PressKey(226);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)", kDefault));
    // Without the STOPLOGIC in CameraF2 the return of the first press would still be due 7100 ms
    // later and could cut short a special view opened in the meantime.
    EXPECT_FALSE(Pending(C::kCameraF2));
}

TEST_F(Loaded, AttachedViewsHangTheOwnObjectOnTheMountAndKeepThePreset) {
    Ride();
    host.PressKey(226);
    Clear();
    EXPECT_TRUE(Run(C::kCameraF4));
    // The default view comes before the new one because the special view was still holding the
    // camera when F4 ran.
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 50, 80, -200)", kDefault,
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    // The preset stays 6 since attached views do not write it. A press of key 226 now would
    // therefore take the toggle's way back to normal.
    EXPECT_EQ(Num(r().cameraPreset), 6);
    // The special view's return still ends the attached view, and the next press is the normal one.
    Clear();
    Advance(12100);
    // SETCAMERAPOS(0.4) follows because the user is now mounted, while the distance applied at the
    // load was the on-foot 0.8.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)", kDefault, "SETCAMERAPOS(0.4)"));
    Clear();
    // The preset is 2 again here, so the press after F3 opens the special view instead of leaving
    // it. F3 had set presetCameraOn, hence the reset at speed 0 between SETPOSITION and
    // STARTLOGIC.
    Run(C::kCameraF3);
    host.PressKey(226);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)",
                                     "SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 20, 100, 150)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0)",
                                     "STARTLOGIC(id#3, 12100, -1, empty)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, -10, -100, 0, 0, 2, 0, 0)"));
}

TEST_F(Loaded, F5SetsTheFartherDistancesAndF2KeepsThem) {
    Run(C::kCameraF5);
    // On foot only the distance 2 is applied; the mounted distance becomes 1 and is merely stored.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(2)"));
    Clear();
    Run(C::kCameraF2);
    // No SETCAMERAPOS, as the applied distance already equals the kept on-foot 2, and no
    // SETCAMERA, as no attached view was on.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)"));
    EXPECT_EQ(Num(r().cameraPosOnFoot), 2);
    EXPECT_EQ(Num(r().cameraPosMounted), 1);
}

}  // namespace
