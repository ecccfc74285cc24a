// The totem room's frame: the runtime's frame with the room's tables, which member serves each
// attribute and Init's values.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Rows run in declaration order, and two tests read them: one takes the ids alone, the other pairs
// each id with its member. An id holds the kind above the low 16 bits and the number within them:
// AID_3_507 is 0x301FB, kind 3 and 0x1FB = 507.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x301FB, &C::totemRequest},   {2, 0x3001E, &C::attr3_30},       {3, 0x101F5, &C::totemActive},
    {4, 0x401FB, &C::objectPile},     {5, 0x101EF, &C::controller},     {6, 0x100B9, &C::cameraObject},
    {7, 0x402E9, &C::attr4_745},      {8, 0x400BF, &C::clickablePile},  {9, 0x400B8, &C::exitCodePile},
    {10, 0x400C1, &C::attr4_193},     {11, 0x400BA, &C::shadowLights1}, {12, 0x400BB, &C::shadowLights2},
    {13, 0x302E7, &C::attr3_743},     {14, 0x100B5, &C::clickedObject}, {15, 0x100B7, &C::clickSecond},
    {16, 0x401EE, &C::attr4_494},     {17, 0x4020A, &C::savePile},
};

class Frame : public Room {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::QELLOGTOASP, Id::FXSETPARAM, Id::STARTLOGIC,
        Id::SOUNDSTART2, Id::HIDE, Id::SOUNDSTOP, Id::STOPLOGIC, Id::SHOW, Id::SETCAMERA, Id::SETPARENT,
        Id::SETPOSITION, Id::SETCAMERAPOS, Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::CHANGEKEYBINDING,
        Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::CALLBACKONEVENT, Id::SETPILEINDEX,
        Id::CLEANPILE, Id::ADDPILE};
    // Stops the test at a name added to or dropped from the list before the whole frame is
    // compared.
    ASSERT_EQ(names.size(), 26u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The sixteen scripts take 3 to 18 and the room's own LogicActivate takes 19, so LogicActivate
    // is listed twice, once for the base and once for the room.
    for (int32_t k = 0; k < 17; ++k) keys.push_back(3 + k);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // The key index and table size are literals, not kKind and kTableShare, so renumbering the
    // header's enum fails here.
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 20,
                                     .tableSize = 42,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheSeventeenAttributesFollowTheBasesAndInitGivesItsValues) {
    // Flags of 0 skip the activation, so no load script has changed the values before Init is
    // checked.
    Make(0);
    // The base's four attributes take places 0 to 3.
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    ASSERT_TRUE(host.Init(*e));
    const C& c = r();
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare12, -1}, {&c.clickableIndex, 0}, {&c.spare26, 0}, {&c.noiseStep, 0}, {&c.spare28, 1},
        {&c.spare39, 0},  {&c.spare29, 0}, {&c.exitCode, 0}, {&c.pileCount2, 0},     {&c.totemSound, 0}, {&c.savedValue1, 2}, {&c.cameraPosition, 0.8},
        {&c.appliedCameraPosition, 0.4}, {&c.cameraPositionMounted, 0.8}, {&c.presetCameraOn, 0},
    };
    for (const auto& [member, value] : numbers) {
        // Many rows expect 0, and a number 0 is a different state from the empty value expected of
        // the members below.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    for (const QelData* m : {&c.userId, &c.currentObject, &c.spare41}) EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ClicJeu), 32);
    // GestionBruit is script 12 counting from 0, hence 32 + 12 = 44; a script inserted or moved
    // ahead of it shifts this slot.
    EXPECT_EQ(SlotOf(&C::GestionBruit), 44);
    EXPECT_EQ(SlotOf(&C::OnSave), 47);
    // Without a surface a click on an exit is not taken in.
    r().clickedObject = Obj(host.User());
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_TRUE(c.currentObject.IsEmpty());
}

}  // namespace
