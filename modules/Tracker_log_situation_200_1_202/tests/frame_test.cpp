// The kiosk scenes' frame: tables, attributes and their change messages, initial values, keys,
// slots, copies and the all-or-nothing binding.
#include "base_checks.h"
#include "frame_checks.h"
#include "kiosk_fixture.h"

using namespace kiosk_test;

namespace {

// Own positions are counted from 1 on top of these, so the scene's first attribute is variable 5
// and its sixteenth is variable 20.
constexpr int32_t kBaseAttributes = 4;

// Each row gives position, identifier and the member that holds the value. The identifier's
// leading digit is the kind and the rest the number: 0x302E7 is kind 3, number 743.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::value3_30},       {2, 0x4001E, &C::pile4_30},        {3, 0x101EF, &C::controller},
    {4, 0x100B9, &C::cameraObject},    {5, 0x402E9, &C::pile4_745},       {6, 0x400BF, &C::clickablePile},
    {7, 0x400B8, &C::destinationPile}, {8, 0x400C1, &C::arrivalPile},     {9, 0x400BA, &C::shadowLights1},
    {10, 0x400BB, &C::shadowLights2},  {11, 0x401FB, &C::objectPile},     {12, 0x302E7, &C::value3_743},
    {13, 0x100B5, &C::click},          {14, 0x100B7, &C::click2},         {15, 0x401EE, &C::pile4_494},
    {16, 0x4020A, &C::savePile},
};

// Nothing is spawned in a SetUp here, so each test that needs a scene picks its own flags for
// Make.
class Frame : public Kiosk {};

TEST_F(Frame, IsTheRuntimesFrameWithTheKioskTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::CHECKPILE,     Id::ASKQUESTION,  Id::PILEENTRY,       Id::QELLOGTOASP,     Id::STARTLOGIC,
        Id::STOPLOGIC,     Id::HIDE,         Id::CHANGEMOVINGANIMATIONSPEEDS,          Id::SETPARENT,
        Id::SETPOSITION,   Id::FXSHOWHIDE,   Id::SETCAMERA,       Id::SETCAMERAPOS,    Id::SOUNDSTART2,
        Id::GETUSERSID,    Id::ISPLAYER,     Id::SHOW3DLABELS,    Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS,
        Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH,          Id::CALLBACKONEVENT, Id::SETPILEINDEX,
        Id::CLEANPILE,     Id::ADDPILE};
    // Adding or dropping an engine call in the module means changing both the list and this count.
    ASSERT_EQ(names.size(), 26u);
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 19, 21, 3, 16, kAttributes, names));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheSixteenAttributesFollowTheBasesAndOnlyKindThreePosts) {
    // Flags of 0 skip Activate: the attributes are written but OnLoad has not run, so no call it
    // makes can blur the checks.
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    int32_t got = 0;
    QelData value;
    // 4 + 17 is 21, the first position past the last attribute, and must be refused.
    EXPECT_FALSE(r().GetVariable(kBaseAttributes + 17, got, value));
    for (int32_t a : {aid::AID_3_30, aid::AID_3_743, aid::AID_CLICK}) {
        // Cleared before each write, so the message counted below comes from that write alone.
        Clear();
        Write(a, QelData(3.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(qel::AidKind(a) == 3 ? 1u : 0u)) << a;
        EXPECT_THAT(Calls(), IsEmpty()) << "OnValueChanged does nothing";
    }
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    // These hold only before the load: a full start leaves 0.8 on foot and 0.4 mounted, the
    // reverse of the pair here.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {{c.spare11, -1},         {c.foundIndex, 0},       {c.destination, 0},  {c.localUserIsPlayer, 0},
                   {c.loopIndex, 0},        {c.pileCount, 0},        {c.pileCount2, 0},   {c.soundHandle, 0},
                   {c.cameraPreset, 2},     {c.cameraPos, 0.4},      {c.cameraPosApplied, 0.4},
                   {c.cameraPosOnFoot, 0.4}, {c.cameraPosMounted, 0.8}, {c.presetCameraOn, 0}};
    for (const auto& i : initial) {
        // The type is checked apart from the value, so a member left empty cannot pass for a zero.
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(i.member), i.value);
    }
    for (const QelData* m : {&c.localUser, &c.currentObject, &c.spare29, &c.savePile, &c.click})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Frame, LogicActivateAndOnSaveKeepTheCameraStateInTheSavePile) {
    Make(0);
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(CallsOf("CLEANPILE"), SizeIs(1));
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.4, 0.4, 0.4, 0.8, 0));
    // A value unlike the other five shows which entry follows cameraPos: the second one alone
    // turns from 0.4 to 9.
    r().cameraPos = QelData(9.0);
    Clear();
    EXPECT_TRUE(Run(C::kOnSave));
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 9, 0.4, 0.4, 0.8, 0));
}

// A script inserted in the middle shifts every later slot; OnSave, fourteen places after OnEvent,
// sits at 32 + 14 = 46.
TEST_F(Frame, LogicActivateTakesTheBasesSlotAndTheScriptsFollowInEntryOrder) {
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(SlotOf(&C::KIOSK_CLICK), 33);
    EXPECT_EQ(SlotOf(&C::KIOSK_PAGE), 36);
    EXPECT_EQ(SlotOf(&C::OnSave), 46);
}

TEST_F(Frame, CopiesKeepTheirOwnTablesAndBindingUses) {
    Make(0);
    // Taken after Make, so the scene's own use counts on both sides and any use a copy takes must
    // be given back.
    const int32_t uses = BindingUses();
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& c) -> QelData& { return c.foundIndex; });
    EXPECT_EQ(BindingUses(), uses);
}

}  // namespace
