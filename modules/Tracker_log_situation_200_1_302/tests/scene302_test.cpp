// The viewing scenes 302 and 301 (this build's): the frame, the start for a player on foot, on
// a mount and a non-player, and scene 302's threshold test on its signal.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture_base.h"

#include "Tracker_log_situation_200_1_302.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = QEL_MODULE_CLASS;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;
constexpr const char* kModule = QEL_MODULE_TEXT;
// Picks the expected lists at run time where both builds compile; the attribute rows need #if
// instead, because each build lacks some of the other's members.
constexpr bool k302 = SCENE_302;

// Each row is the position from 1, the attribute id and the member. The id holds the kind above
// bit 16 and the number below: 0x30253 is kind 3, number 595, that is AID_3_595.
const std::vector<qel::test::AttributeRow<C>> kAttributes = {
#if SCENE_302
    {1, 0x30253, &C::showSignal},    {2, 0x40253, &C::thresholdPile},   {3, 0x20253, &C::threshold},
    {4, 0x10253, &C::shownObject},   {5, 0x3001E, &C::value3_30},       {6, 0x4001E, &C::pile4_30},
    {7, 0x302BD, &C::value3_701},    {8, 0x402BD, &C::pile4_701},       {9, 0x100B9, &C::cameraObject},
    {10, 0x400BA, &C::shadowLights1}, {11, 0x400BB, &C::shadowLights2}, {12, 0x401FB, &C::objectPile},
    {13, 0x302E7, &C::value3_743},   {14, 0x4020A, &C::savePile},
#else
    {1, 0x3001E, &C::value3_30},     {2, 0x4001E, &C::pile4_30},        {3, 0x302BD, &C::value3_701},
    {4, 0x402BD, &C::pile4_701},     {5, 0x101EF, &C::controller},      {6, 0x101EE, &C::value1_494},
    {7, 0x100B9, &C::cameraObject},  {8, 0x400BA, &C::shadowLights1},   {9, 0x400BB, &C::shadowLights2},
    {10, 0x401FB, &C::objectPile},   {11, 0x302E7, &C::value3_743},     {12, 0x4020A, &C::savePile},
#endif
};

class Scene : public qel::test::RoomFixtureBase<C> {
protected:
    // Both objects are created once per test through the host, before an element is spawned, so
    // the cases of one test can share them.
    Object* mount = nullptr;
    Object* statue = nullptr;
    Scene() : RoomFixtureBase(0) {
        mount = &host.CreateObject("mount");
        statue = &host.CreateObject("statue");
    }
    // With flags 0 the element is spawned and given its attributes but not activated, so OnLoad
    // has not run and the initial values can still be seen.
    void Make(int32_t flags = 7) {
        // Each call replaces e with a new element, and r() then reads that one.
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "scene", 0);
        // The camera and the lights are written before activation because OnLoad passes them on
        // during it.
        Write(aid::AID_1_185, Obj(host.CreateObject("camera")));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        if (flags) host.Activate(*e, flags);
    }
};

TEST_F(Scene, IsTheRuntimesFrameWithThisBuildsTablesAndBinding) {
    using Id = qel::lpi::Id;
    // The order is that of the QEL_MODULE list: 302 has 14 names, with PILEENTRY and SHOW at the
    // head and QELLOGTOASP at the tail, around the 11 that 301 has.
    const std::vector<Id> names =
        k302 ? std::vector<Id>{Id::PILEENTRY, Id::SHOW, Id::SETCAMERA, Id::SETPARENT, Id::SETPOSITION,
                               Id::SETCAMERAPOS, Id::GETUSERSID, Id::ISPLAYER, Id::STARTLOGIC, Id::SHOW3DLABELS,
                               Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::QELLOGTOASP}
             : std::vector<Id>{Id::SETCAMERA, Id::SETPARENT, Id::SETPOSITION, Id::SETCAMERAPOS, Id::GETUSERSID,
                               Id::ISPLAYER, Id::STARTLOGIC, Id::SHOW3DLABELS, Id::CHANGEKEYBINDING,
                               Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER};
    // The numbers are kKind 16, kTableShare 17, first script key 2, and 14 entries: the 13 scripts
    // plus LogicActivate. Written as literals, they catch a renumbering in the header.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 16, 17, 2, 14, kAttributes, names));
    // Thirteen scripts in list order fill slots 32 to 44, so checking the first and the last also
    // catches one inserted between them.
    EXPECT_EQ(qel::test::SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(qel::test::SlotOf(&C::OnSave), 44);
}

TEST_F(Scene, AttributesInitialValuesEmptyScriptsAndCopies) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // A second, fresh element, so that the initial values are not read from the one the attribute
    // check has worked on.
    Make(0);
    const C& c = r();
    for (const auto& [m, v] : std::vector<std::pair<const QelData*, double>>{
             {&c.spareAfterPile, -1}, {&c.localUserIsPlayer, 0}, {&c.cameraPreset, 2}, {&c.cameraPos, 0.4},
             {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.4}, {&c.cameraPosMounted, 0.8},
             {&c.presetCameraOn, 0}})
        EXPECT_EQ(Num(*m), v);
    // These must be empty values, which a comparison with 0 would not tell apart from a number.
    EXPECT_TRUE(c.localUser.IsEmpty() && c.cameraAnchor.IsEmpty() && c.savePile.IsEmpty());
    // The save pile is only served; the empty scripts call nothing.
    for (int32_t k : {int32_t{C::kOnEvent}, int32_t{C::kSortir}, int32_t{C::kPasSortir}, int32_t{C::kOnSave},
                      int32_t{C::kLogicActivate}, int32_t{C::kOnValueChanged}})
        EXPECT_TRUE(Run(k)) << k;
    // Nothing is cleared between the six runs, so one check covers them together. OnValueChanged
    // is silent in 302 as well, because showSignal is not 1 yet.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(r().savePile.IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.cameraPos; });
}

TEST_F(Scene, TheStartForAPlayerOnFootOnAMountAndANonPlayer) {
    // The camera list holds only the calls between ISPLAYER and the first key binding, the one
    // stretch that differs by user. Id 12 in it is TestCamera, started after 2100 ms.
    const struct {
        bool player, mounted;
        std::vector<std::string> camera;
    } cases[] = {
        {true, false, {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#12, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                       "SHOW3DLABELS(0, 1)", "SETCAMERAPOS(0.8)"}},
        {true, true, {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#12, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                      "SHOW3DLABELS(0, 1)"}},
        {false, false, {"SETCAMERAPOS(0.8)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + std::to_string(c.mounted));
        // The user must be set up before Make, whose activation runs OnLoad at once. The host
        // outlives each case, so both properties are written every time.
        host.User().player = c.player;
        host.User().attributes[aid::AID_PLAYER_MOUNT] = c.mounted ? Obj(*mount) : qel::NoObject();
        Make();
        std::vector<std::string> expected = {"GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
        expected.insert(expected.end(), c.camera.begin(), c.camera.end());
        // Five bindings: k = 0 gives key 113 with id 6 (CameraF2), k = 4 gives key 117 with id 10
        // (CameraF6).
        for (int32_t k = 0; k < 5; ++k)
            expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(6 + k) + ")");
        expected.push_back("SETSHADOWLIGHTS([@light1], [@light2])");
        expected.push_back("SETSHADOWCASTER(@user, 4)");
        if (k302) expected.push_back("QELLOGTOASP(no-id, 91, 1)");
        // Compares the whole record in order, so an extra, lost or moved call fails too.
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        Clear();
    }
}

#if SCENE_302
TEST_F(Scene, ASignalOfOneShowsTheObjectFromTheThresholdOnAndAlwaysGoesBackToMinusOne) {
    Make();
    Write(aid::AID_1_595, Obj(*statue));
    Write(aid::AID_2_595, QelData(5.0));
    // The threshold is 5: an entry of 5 shows the object and 4.9 does not. The last two rows have
    // an entry of 9, well past it, but signals of 2 and 0, which must be left as they are.
    const struct {
        double entry, signal;
        bool shown;
        double left;
    } cases[] = {{5, 1, true, -1}, {6, 1, true, -1}, {4.9, 1, false, -1}, {9, 2, false, 2}, {9, 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + std::to_string(c.signal));
        // The pile has to be in place before the signal, since writing the signal runs the test
        // immediately.
        Write(aid::AID_4_595, Pile({QelData(c.entry)}));
        // Drops what the pile write recorded, so that the message count below belongs to the
        // signal write alone. A reset of the signal by message would make it two.
        Clear();
        Write(aid::AID_3_595, QelData(c.signal));
        EXPECT_THAT(CallsOf("SHOW"), SizeIs(c.shown ? 1u : 0u));
        EXPECT_EQ(Num(r().showSignal), c.left);
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1));  // the write's own
    }
    // Another kind-3 write while the signal holds 1 runs the test just the same.
    r().showSignal = QelData(1.0);
    Clear();
    // The pile still holds the 9 of the last case and the threshold is still 5, so the object is
    // shown although this attribute plays no part in the test.
    Write(aid::AID_3_743, QelData(3.0));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@statue)"));
}
#endif

}  // namespace
