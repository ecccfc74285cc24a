// Room 1002's frame: the runtime's frame with the room's tables, which member serves each
// attribute, Init's initial values and the script slots.
#include <string>

#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Compares the room's frame with tables written out by hand: entry keys, attribute ids, runtime
// calls, initial values and script slots. kAttributes serves twice, first for the list of ids the
// frame must publish, then for the member behind each id. The tests that need a room build it with
// Make(0), which leaves OnLoad unrun, so what they read is the state Init left.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// Each row holds a position after the base's attributes, the id and the member. The id's upper
// half is its kind and the lower half its number: 0x402E9 is kind 4, number 745 (0x2E9), hence
// attribute4_745. Rows must stay in the order in which the room declares its attributes.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attribute3_30},  {2, 0x4001E, &C::attribute4_30},   {3, 0x401FB, &C::objectPile},
    {4, 0x101EF, &C::controller},     {5, 0x100B9, &C::roomCamera},      {6, 0x402E9, &C::attribute4_745},
    {7, 0x400BF, &C::exitPile},       {8, 0x400B8, &C::exitValuePile},   {9, 0x400C1, &C::returnPointPile},
    {10, 0x400BA, &C::shadowLights1}, {11, 0x400BB, &C::shadowLights2},  {12, 0x302E7, &C::attribute3_743},
    {13, 0x100B5, &C::clickedObject}, {14, 0x100B7, &C::attributeClick2}, {15, 0x401EE, &C::attribute4_494},
    {16, 0x4020A, &C::savePile},
};

class Frame : public Room {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // Must match the calls the room's module binds; adding a runtime call to the room means adding
    // it here and raising the count below.
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::SOUNDSTART2, Id::PILEENTRY, Id::STARTANIMTRANSLATE2, Id::SETCAMERA, Id::STARTANIMROTATE,
        Id::ASKQUESTION, Id::QELLOGTOASP, Id::STOPLOGIC, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT,
        Id::SETPOSITION, Id::FXSHOWHIDE, Id::SETCAMERAPOS, Id::STARTLOGIC, Id::GETUSERSID, Id::ISPLAYER,
        Id::SHOW3DLABELS, Id::CHANGEKEYBINDING, Id::LIGHTON, Id::SETSHADOWLIGHTS, Id::SETGRAVITY, Id::SETFRICTION,
        Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 30u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The 22 scripts take the keys 3 to 24: k = 1 gives 3 and k = 22 gives 24.
    for (int32_t k = 1; k <= 22; ++k) keys.push_back(k + 2);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 25,
                                     .tableSize = 41,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    // The two names tried are the 24th of the binding and the last, so calls that come earlier in
    // the list are already found when one of these is not.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheSixteenAttributesFollowTheBasesAndTheKindThreeChangeRunsOnValueChangedQuietly) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The two attributes of kind 3. Clear runs before each write, so the single message counted
    // belongs to that write alone.
    for (int32_t a : {aid::AID_3_30, aid::AID_3_743}) {
        Clear();
        Write(a, QelData(3.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << a;
        EXPECT_THAT(Calls(), IsEmpty()) << a;  // OnValueChanged does nothing
    }
}

TEST_F(Frame, InitGivesTheInitialValuesAndTheKeysAndSlotsFollowTheEntryTable) {
    Make(0);
    const C& c = r();
    // Mostly zeros; the exceptions are spare12 at -1, saveValue1 at 2 and the camera positions,
    // 0.4 except for the mounted one at 0.8.
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare12, -1},          {&c.exitIndex, 0},         {&c.grille1Open, 0},      {&c.grille2Open, 0},
        {&c.grille1Busy, 0},       {&c.grille2Busy, 0},       {&c.lightOn, 0},          {&c.frictionSet, 0},
        {&c.lever4Turned, 0},      {&c.lever5Turned, 0},      {&c.liftUp, 0},           {&c.liftBusy, 0},
        {&c.plinthUp, 0},          {&c.plinthBusy, 0},        {&c.noiseIndex, 0},       {&c.moveHandle, 0},
        {&c.clickedIndex, 0},      {&c.spare36, 0},           {&c.spare37, 0},          {&c.exitValue, 0},
        {&c.scratchValue, 0},      {&c.spare40, 0},           {&c.spare41, 0},          {&c.spare42, 0},
        {&c.spare43, 0},           {&c.spare44, 0},           {&c.loopIndex, 0},        {&c.pileSize1, 0},
        {&c.pileSize2, 0},         {&c.soundHandle, 0},
        {&c.saveValue1, 2},        {&c.cameraPos, 0.4},       {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.4},
        {&c.cameraPosMounted, 0.8}, {&c.presetCameraActive, 0},
    };
    for (const auto& [member, value] : numbers) {
        // The type is checked beside the value so that a member left empty cannot pass for a
        // numeric 0.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    // These have to stay empty until a script fills them; OnLoad's first SETGRAVITY, for one, is
    // expected to pass an empty gravity.
    for (const QelData* m : {&c.gravity, &c.liftCaller, &c.player, &c.workObject, &c.spare46})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ClicObjet), 32);
    // Script slots start at 32 with ClicObjet, just after LogicActivate, so GestionBruit, 13
    // places further on, is at 45 and OnSave at 52. Inserting a script before them shifts these
    // numbers.
    EXPECT_EQ(SlotOf(&C::GestionBruit), 32 + 13);
    EXPECT_EQ(SlotOf(&C::OnSave), 32 + 20);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
