// The local scene 200_1_2: its frame, the start for a player on foot, on a mount and a
// non-player, the presets on their keys, the saved camera state and the replay question.
#include "base_checks.h"
#include "element_test.h"
#include "frame_checks.h"
#include "room_fixture_base.h"

#include "Tracker_log_local_200_1_2.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_local_200_1_2;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;
// The tests spawn the level from this module by name into a simulated host, run its scripts
// through activation, timers, key presses and answers, and compare the recorded engine calls in
// order.
constexpr const char* kModule = "Tracker_log_local_200_1_2";

// The ids are written as plain numbers so that the level's table is checked against something
// other than the aid constants it uses itself. AID_3_743 is 0x302E7: 3 in the upper half and
// 0x2E7, which is 743, in the lower.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x302E7, &C::value3_743}, {2, 0x401FB, &C::objectPile},   {3, 0x402E8, &C::pile4_744},
    {4, 0x400BE, &C::pile4_190},  {5, 0x101EF, &C::controller},   {6, 0x100B9, &C::cameraObject},
    {7, 0x201EF, &C::value2_495}, {8, 0x4020A, &C::savePile},
};

class Local : public qel::test::RoomFixtureBase<C> {
protected:
    Object* mount = nullptr;
    Local() : RoomFixtureBase(0) { mount = &host.CreateObject("mount"); }
    // Flags of 0 leave the element spawned but not activated, so a test can read its initial
    // values before any start script has run.
    void Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "local", 0);
        // The camera object is written before activation, so it is already in place when the first
        // script runs.
        Write(aid::AID_1_185, Obj(host.CreateObject("camera")));
        if (flags) host.Activate(*e, flags);
    }
};

TEST_F(Local, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {Id::SETCAMERA,        Id::SETPARENT,    Id::SETPOSITION, Id::SOUNDSTART2,
                                   Id::GETUSERSID,       Id::ISPLAYER,     Id::STARTLOGIC,  Id::SHOW3DLABELS,
                                   Id::CHANGEKEYBINDING, Id::SETPILEINDEX, Id::CLEANPILE,   Id::ADDPILE,
                                   Id::STOPLOGIC,        Id::ASKQUESTION,  Id::SETCAMERAPOS};
    // The expected frame has kind 16, table share 19 and 13 entries keyed 3 to 15.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 16, 19, 3, 13, kAttributes, names));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE"});
    using qel::test::SlotOf;
    // LogicActivate has slot 31 and the scripts follow from 32 in the order of the header's list:
    // OnLoad is sixth, so 32 + 5 = 37, and RecalCamera twelfth, so 32 + 11 = 43. Moving a name in
    // that list breaks these checks.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::CameraF2), 32);
    EXPECT_EQ(SlotOf(&C::OnLoad), 37);
    EXPECT_EQ(SlotOf(&C::RecalCamera), 43);
}

TEST_F(Local, AttributesInitialValuesAndCopies) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // A fresh element, so that the initial values are not read from the one used for the attribute
    // check.
    Make(0);
    const C& c = r();
    for (const auto& [m, v] : std::vector<std::pair<const QelData*, double>>{
             {&c.localUserIsPlayer, 0}, {&c.soundHandle, 0}, {&c.cameraPreset, 2}, {&c.cameraPos, 0.4},
             {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.4}, {&c.cameraPosMounted, 0.8}, {&c.presetCameraOn, 0}})
        EXPECT_EQ(Num(*m), v);
    EXPECT_TRUE(c.localUser.IsEmpty() && c.cameraAnchor.IsEmpty() && c.value3_743.IsEmpty());
    Clear();
    Write(aid::AID_3_743, QelData(1.0));
    // Writing the attribute posts one message, yet the event script that answers it makes no
    // engine call.
    EXPECT_THAT(host.lines("PostLogicMessage"), ::testing::SizeIs(1));
    EXPECT_TRUE(Run(C::kOnEvent));
    EXPECT_THAT(Calls(), IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.cameraPos; });
}

TEST_F(Local, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // Mounted, so that the camera test would choose another distance than the one in force.
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount);
    Make();
    // Fixes the starting distance, so that the same value after the scripts have run without a
    // surface proves that none of them moved it.
    ASSERT_EQ(Num(r().cameraPos), 0.4);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().cameraPos), 0.4);
    EXPECT_EQ(Num(r().cameraPosApplied), 0.4);
}

TEST_F(Local, TheStartForAPlayerOnFootOnAMountAndANonPlayer) {
    // The camera list holds the calls expected between the player test and the key bindings. On
    // foot the start sets 0.4 and the preset then 0.8; on a mount the preset keeps 0.4, so no
    // second call follows; a non-player goes to 0.8 with no timer and no label calls.
    const struct {
        bool player, mounted;
        std::vector<std::string> camera;
    } cases[] = {
        {true, false, {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#14, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                       "SHOW3DLABELS(0, 1)", "SETCAMERAPOS(0.8)"}},
        {true, true, {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#14, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                      "SHOW3DLABELS(0, 1)"}},
        {false, false, {"SETCAMERAPOS(0.8)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + std::to_string(c.mounted));
        host.User().player = c.player;
        // The host's user is shared by all the cases, so the mount is also taken away explicitly;
        // otherwise the non-player would inherit the one of the case before.
        host.User().attributes[aid::AID_PLAYER_MOUNT] = c.mounted ? Obj(*mount) : qel::NoObject();
        Make();
        std::vector<std::string> expected = {"CLEANPILE(empty)", "SOUNDSTART2(id#17, 50, 50, 100, 0, 0, 1000, 0)",
                                             "GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
        expected.insert(expected.end(), c.camera.begin(), c.camera.end());
        // Keys 113 to 117 are F2 to F6, bound to the script keys 3 to 7.
        for (int32_t k = 0; k < 5; ++k)
            expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(3 + k) + ")");
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        const std::string handle = host.returnedOf(*e, "SOUNDSTART2").at(0);
        Clear();
        // The camera test from the timer, with nothing changed, makes no call.
        if (c.player) {
            // 2100 is the delay with which the start set the timer of TestCamera, so this runs the
            // test once.
            Advance(2100);
            EXPECT_THAT(Calls(), IsEmpty());
        }
        Run(C::kOnSave);
        // Only the second and third numbers differ between the cases: the distance now in force,
        // 0.4 on a mount and 0.8 otherwise.
        EXPECT_THAT(qel::test::PileNumbers(r().savePile),
                    ElementsAreArray(c.mounted ? std::vector<double>{2, 0.4, 0.4, 0.8, 0.4, 0}
                                               : std::vector<double>{2, 0.8, 0.8, 0.8, 0.4, 0}));
        // A start again hands the engine the handle of the sound the first one started.
        Clear();
        Run(C::kOnLoad);
        EXPECT_THAT(CallsOf("SOUNDSTART2"),
                    ElementsAre("SOUNDSTART2(id#17, 50, 50, 100, 0, 0, 1000, " + handle + ")"));
        // The element goes before the next case, so that only one at a time answers the timers and
        // keys.
        host.Destroy(*e);
        Clear();
    }
}

TEST_F(Local, TheReplayQuestionStopsItsOwnRunAndNamesTheWorldsAnswerKey) {
    Make();
    Clear();
    EXPECT_TRUE(Run(C::kQuestion));
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#13)", "ASKQUESTION(30095, id#18)"));
    // The answer key is no entry of this level: the base takes it and nothing runs here.
    Clear();
    // The host must accept the answer, which proves that a question was open; only then does the
    // absence of calls mean anything.
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Local, PresetKeysHangTheCameraObjectAndF5SetsTheFartherDistances) {
    Make();
    Clear();
    host.PressKey(117);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 50, 100, 150)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -100, 0, 0, 2, 0, 0)"));
    Clear();
    // F5 follows F6 on purpose: the camera has just been hung on an object, and F5 must give it
    // back, with empty objects in SETCAMERA and presetCameraOn at 0.
    host.PressKey(116);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)", "SETCAMERAPOS(2)"));
    EXPECT_EQ(Num(r().presetCameraOn), 0);
}

}  // namespace
