// The viewing scene 401: its frame, the start for a player on foot, on a mount and a
// non-player, the saved camera state and the empty scripts.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture_base.h"

#include "Tracker_log_situation_200_1_401.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_401;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;
// Checks that the scene has the expected frame, tables and slots, that its members start with the
// right values, and that loading it sets up the camera correctly for each kind of user. The Scene
// fixture spawns the module with a mount and a controller at hand, and the tests compare the
// recorded calls and the numbers OnSave puts in the save pile.
constexpr const char* kModule = "Tracker_log_situation_200_1_401";

// The rows must follow the order of the module's own attribute table, because the first number is
// the position in it.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101EF, &C::controller},    {2, 0x101EE, &C::value1_494}, {3, 0x100B9, &C::cameraObject},
    {4, 0x402E9, &C::pile4_745},     {5, 0x400BB, &C::shadowLights2}, {6, 0x401FB, &C::objectPile},
    {7, 0x302E7, &C::value3_743},    {8, 0x401EE, &C::pile4_494},  {9, 0x4020A, &C::savePile},
};

class Scene : public qel::test::RoomFixtureBase<C> {
protected:
    Object* mount = nullptr;
    Object* controller = nullptr;
    Scene() : RoomFixtureBase(0) {
        mount = &host.CreateObject("mount");
        controller = &host.CreateObject("controller");
    }
    // The camera and controller are written before activation because the load uses them. With
    // flags 0 the scene is spawned but not activated, so its initial values can be read untouched.
    void Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "scene", 0);
        Write(aid::AID_1_185, Obj(host.CreateObject("camera")));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        if (flags) host.Activate(*e, flags);
    }
};

TEST_F(Scene, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {Id::SETCAMERA,    Id::SETPARENT,  Id::SETPOSITION, Id::SETCAMERAPOS,
                                   Id::GETUSERSID,   Id::ISPLAYER,   Id::STARTLOGIC,  Id::SHOW3DLABELS,
                                   Id::SETPILEINDEX, Id::CLEANPILE,  Id::ADDPILE};
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 15, 16, 3, 12, kAttributes, names));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE"});
    EXPECT_EQ(qel::test::SlotOf(&C::OnValueChanged), 32);
    // OnSave is the eleventh script, ten places after OnValueChanged: 32 + 10 = 42.
    EXPECT_EQ(qel::test::SlotOf(&C::OnSave), 42);
}

TEST_F(Scene, AttributesInitialValuesAndCopies) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // A fresh scene, so that the initial values are read from members the attribute check has not
    // touched.
    Make(0);
    const C& c = r();
    for (const auto& [m, v] : std::vector<std::pair<const QelData*, double>>{
             {&c.spare6, -1}, {&c.localUserIsPlayer, 0}, {&c.cameraPreset, 2}, {&c.cameraPos, 0.4},
             {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.4}, {&c.cameraPosMounted, 0.8}, {&c.presetCameraOn, 0}})
        EXPECT_EQ(Num(*m), v);
    EXPECT_TRUE(c.localUser.IsEmpty() && c.cameraAnchor.IsEmpty() && c.spare21.IsEmpty());
    Run(C::kOnSave);
    // The pile holds the preset, the current and applied positions, the on-foot and mounted
    // positions and the camera flag, in that order.
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.4, 0.4, 0.4, 0.8, 0));
    Clear();
    Write(aid::AID_3_743, QelData(1.0));
    EXPECT_TRUE(Run(C::kRejouer));
    EXPECT_THAT(Calls(), IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.cameraPos; });
}

TEST_F(Scene, TheStartForAPlayerOnFootOnAMountAndANonPlayer) {
    // The normal preset stores 0.8 for on foot and 0.4 for mounted, swapping the initial 0.4 and
    // 0.8. On foot the position therefore moves to 0.8, while on a mount it is already 0.4 and no
    // second SETCAMERAPOS is made. A non-player gets the preset but no timer or labels.
    const struct {
        bool player, mounted;
        std::vector<std::string> camera;
        std::vector<double> saved;
    } cases[] = {
        {true, false,
         {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#11, 2100, -1, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
          "SETCAMERAPOS(0.8)"},
         {2, 0.8, 0.8, 0.8, 0.4, 0}},
        {true, true,
         {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#11, 2100, -1, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)"},
         {2, 0.4, 0.4, 0.8, 0.4, 0}},
        {false, false, {"SETCAMERAPOS(0.8)"}, {2, 0.8, 0.8, 0.8, 0.4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + std::to_string(c.mounted));
        host.User().player = c.player;
        // Both the player flag and the mount must be in place before Make, whose activation runs
        // the load.
        host.User().attributes[aid::AID_PLAYER_MOUNT] = c.mounted ? Obj(*mount) : qel::NoObject();
        Make();
        std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
        expected.insert(expected.end(), c.camera.begin(), c.camera.end());
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        // Holds in all three cases, so the controller is handed over to a non-player as well.
        EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
        Run(C::kOnSave);
        EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAreArray(c.saved));
        Clear();
    }
}

}  // namespace
