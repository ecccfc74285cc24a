// The Manimak room's frame: the runtime's frame with the room's tables, which member serves each
// attribute and Init's initial values.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Each row is the attribute's position, its id and the member behind it. The ids are written out
// as numbers, so a changed AID_ constant shows up: AID_4_192 is 0x400C0, with 0xC0 = 192. The
// position is not the member's number: attr3_743 is attribute 14 but member 15.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attr3_30},        {2, 0x401FB, &C::objectPile},     {3, 0x400C0, &C::zonePile},
    {4, 0x400B9, &C::attr4_185},       {5, 0x101FB, &C::attr1_507},      {6, 0x101EF, &C::controller},
    {7, 0x100B9, &C::roomCamera},      {8, 0x402E9, &C::attr4_745},      {9, 0x400BF, &C::exitPile},
    {10, 0x400B8, &C::exitValuePile},  {11, 0x400C1, &C::returnPointPile}, {12, 0x400BA, &C::shadowLights1},
    {13, 0x400BB, &C::shadowLights2},  {14, 0x302E7, &C::attr3_743},     {15, 0x100B5, &C::clickedObject},
    {16, 0x100B7, &C::clickedObject2}, {17, 0x401EE, &C::attr4_494},     {18, 0x4020A, &C::savePile},
};

class Frame : public Room {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The same names in the same order as in QEL_MODULE.
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::SOUNDSTART2, Id::PILEENTRY, Id::STOPLOGIC, Id::STARTANIMTRANSLATE2,
        Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::HIDE, Id::SHOW, Id::SETCAMERA, Id::STARTLOGIC,
        Id::QELLOGTOASP, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SOUNDSTOP, Id::FLOOR, Id::GETUSERSID,
        Id::SETCAMERAPOS, Id::ISPLAYER, Id::SETFRICTION, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::GETPILESIZE,
        Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 29u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Gives keys 3 to 23, the twenty scripts and then LogicActivate; with the base's entry that
    // makes 22.
    for (int32_t k = 1; k <= 21; ++k) keys.push_back(k + 2);
    // The base's four attributes come first, so the room's eighteen follow from position 4.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // The indices 24 and 35 are literals here, so moving kKind or kTableShare fails the test even
    // if the room still agrees with itself.
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 24,
                                     .tableSize = 35,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    // One name from within the binding list and its last one are tried.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheEighteenAttributesFollowTheBasesAndTheChangeMessageDoesNothing) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // Clears the recording first, so the one message counted below comes from this write.
    Clear();
    Write(aid::AID_3_743, QelData(3.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1));
    // OnValueChanged must reach the surface with no call at all.
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Frame, InitSetsItsNumbersEmptiesTheWorkObjectsAndLeavesTheRest) {
    Make(0);
    C& c = r();
    // Filled with an object beforehand; otherwise the emptiness checked below would prove nothing
    // about Init.
    c.workObject = c.cameraTarget = c.storageObject = c.pressedButton = c.scratchObject6 = Obj(*objects[1]);
    // These two are not in InitialValues and must still hold 7 afterwards.
    c.spare39 = c.longSoundHandle = QelData(7.0);
    // Set to 7 so that a 0 afterwards can only have been written by Init.
    c.noiseIndex = c.moveHandle = c.clickedIndex = c.button5Used = QelData(7.0);
    ASSERT_TRUE(host.Init(*e));
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare14, -1},     {&c.questionPending, 0}, {&c.exitIndex, 0},   {&c.spare36, 0},
        {&c.loopIndex, 0},    {&c.doorSteps, 0},       {&c.button6Used, 0}, {&c.pendingFilms, 0},
        {&c.saveValue1, 2},   {&c.cameraPos, 0.8},     {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.4},
        {&c.cameraPosMounted, 0.8}, {&c.presetCameraActive, 0},
        {&c.spare28, 0},      {&c.pickedValue, 0},     {&c.scratchValue, 0}, {&c.spare31, 0},
        {&c.spare32, 0},      {&c.spare33, 0},         {&c.spare34, 0},     {&c.spare35, 0},
        {&c.noiseIndex, 0},   {&c.moveHandle, 0},      {&c.clickedIndex, 0}, {&c.button5Used, 0},
    };
    // The type is checked besides the value, so a member left empty does not pass for a number.
    for (const auto& [member, value] : numbers) {
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    // filmLength is empty for another reason than the rest: Init leaves it alone, and filmePorte,
    // which sets it, has not run.
    for (const QelData* m :
         {&c.workObject, &c.cameraTarget, &c.storageObject, &c.pressedButton, &c.scratchObject6, &c.filmLength})
        EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(Num(c.spare39), 7);  // not set by Init
    EXPECT_EQ(Num(c.longSoundHandle), 7);
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::OnEvent), 32);
    // GestionBruit is place 16 in the script list and OnSave place 19; slots count from 32.
    EXPECT_EQ(SlotOf(&C::GestionBruit), 32 + 16);
    EXPECT_EQ(SlotOf(&C::OnSave), 32 + 19);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // OnLoad, for one, would write 99 into scratchValue if it did not return before its first
    // assignment.
    for (const auto& [member, value] : numbers) EXPECT_EQ(Num(*member), value);  // refused: nothing written
}

}  // namespace
