// The ring room's frame: the runtime's frame with the room's tables, which member serves each
// attribute and Init's values.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Each row gives a position, an attribute id and the member serving it. An id is its group times
// 0x10000 plus its number: 0x302D1 is group 3, number 721, so AID_3_721. The rows keep the
// members' declared order, with savePile last.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x302D0, &C::sharedRing2},    {2, 0x302D1, &C::sharedRing3},    {3, 0x302D2, &C::sharedRing4},
    {4, 0x302D3, &C::sharedLasers},   {5, 0x102D0, &C::shownRing2},     {6, 0x102D1, &C::shownRing3},
    {7, 0x102D2, &C::shownRing4},     {8, 0x102D3, &C::lasersActive},   {9, 0x401FB, &C::objectPile},
    {10, 0x101FB, &C::ringParent},    {11, 0x101EF, &C::controller},    {12, 0x100B9, &C::attr1_185},
    {13, 0x402E9, &C::attr4_745},     {14, 0x400BF, &C::clickablePile}, {15, 0x400B8, &C::exitCodePile},
    {16, 0x400C1, &C::attr4_193},     {17, 0x400BA, &C::shadowLights1}, {18, 0x400BB, &C::shadowLights2},
    {19, 0x302E7, &C::attr3_743},     {20, 0x100B5, &C::clickedObject}, {21, 0x100B7, &C::clickSecond},
    {22, 0x401EE, &C::attr4_494},     {23, 0x3001E, &C::attr3_30},      {24, 0x4020A, &C::savePile},
};

class Frame : public Room {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::STARTANIMTRANSLATE2, Id::SOUNDSTART2, Id::DISPLAYLABEL,
        Id::QELLOGTOASP, Id::STOPLOGIC, Id::SETPARENT, Id::SETPOSITION, Id::HIDE, Id::SHOW, Id::STARTLOGIC,
        Id::FXSETPARAM, Id::SOUNDSTOP, Id::GETUSERSID, Id::SETCAMERAPOS, Id::ISPLAYER, Id::SHOW3DLABELS,
        Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::CALLBACKONEVENT, Id::SETPILEINDEX,
        Id::CLEANPILE, Id::ADDPILE};
    // Guards the list itself: the test stops here if a name is dropped or added without the count
    // being changed.
    ASSERT_EQ(names.size(), 26u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Runs from 3 to 23: k = 0 is ClicJeu, k = 19 is OnSave at 22, and k = 20 is the room's own
    // LogicActivate at 23.
    for (int32_t k = 0; k < 21; ++k) keys.push_back(3 + k);
    // The base's four attributes come first, which is why the next test expects the room's own to
    // start at index 4.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // 24 and 35 are the values of kKind and kTableShare, written as plain numbers, so renumbering
    // the header's enum makes this check disagree.
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 24,
                                     .tableSize = 35,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheTwentyFourAttributesFollowTheBasesAndInitGivesItsValues) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // Init must succeed before the values below mean anything. startleBusy has to start at 0,
    // since ClicObjet accepts a target only then.
    ASSERT_TRUE(host.Init(*e));
    const C& c = r();
    for (const auto& [member, value] : std::initializer_list<std::pair<const QelData*, double>>{
             {&c.clickableIndex, 0}, {&c.startleBusy, 0}, {&c.laserSound, 0}, {&c.savedValue1, 2},
             {&c.savedValue2, 0.8}, {&c.savedValue4, 0.4}, {&c.savedValue6, 0}}) {
        // The type is checked too, because a number 0 and an empty value are different starting
        // states; the three members below must be empty.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    for (const QelData* m : {&c.userId, &c.currentObject, &c.spotObject}) EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // Script k of the header's list sits in slot 32 + k: GestionBruit is k = 16, so 48, and OnSave
    // is k = 19, so 51. Moving a name in that list shifts its slot and its key together.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ClicJeu), 32);
    EXPECT_EQ(SlotOf(&C::GestionBruit), 48);
    EXPECT_EQ(SlotOf(&C::OnSave), 51);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
