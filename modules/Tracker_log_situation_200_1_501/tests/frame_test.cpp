// The points game's frame: the runtime's frame with the game's tables (LogicActivate keyed at 14
// after the eleven scripts keyed from 3), which member serves each attribute and Init's values.
#include "base_checks.h"
#include "game_fixture.h"

using namespace game_test;

namespace {

// The identifiers are spelled out as numbers so that they do not depend on the constants the
// module uses. The upper half is the kind and the lower half the number: 0x302BD is kind 3, number
// 701, hence AID_3_701. Rows follow the order of C::kAttributes, and the frame test reads its
// expected attribute list from them.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attr3_30},       {2, 0x4001E, &C::attr4_30},       {3, 0x302BD, &C::attr3_701},
    {4, 0x402BD, &C::attr4_701},      {5, 0x300C0, &C::scoreSignal},    {6, 0x101EF, &C::controller},
    {7, 0x101EE, &C::attr1_494},      {8, 0x100B9, &C::attr1_185},      {9, 0x402E9, &C::attr4_745},
    {10, 0x400BF, &C::clickablePile}, {11, 0x400B8, &C::exitCodePile},  {12, 0x400C1, &C::arrivalPile},
    {13, 0x400BA, &C::shadowLights1}, {14, 0x400BB, &C::shadowLights2}, {15, 0x401FB, &C::objectPile},
    {16, 0x302E7, &C::attr3_743},     {17, 0x401EE, &C::attr4_494},     {18, 0x4020A, &C::savePile},
};

class Frame : public Game {};

TEST_F(Frame, IsTheRuntimesFrameWithTheGamesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // Same names in the same order as the QEL_MODULE list, so a function added to or moved in one
    // list must be changed in the other.
    const std::vector<Id> names = {
        Id::CHECKPILE,   Id::ASKQUESTION,  Id::PILEENTRY,    Id::QELLOGTOASP,     Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS,   Id::SETPARENT,    Id::SETPOSITION,     Id::FXSHOWHIDE,
        Id::STOPLOGIC,   Id::SOUNDSTART2,  Id::STARTLOGIC,   Id::DISPLAYLABEL,    Id::DISPLAYNUMBER,
        Id::GETUSERSID,  Id::ISPLAYER,     Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER,
        Id::GETPILESIZE, Id::WATCH,        Id::SOUNDSETATTENUATION,               Id::SOUNDSTART,
        Id::SETPILEINDEX, Id::CLEANPILE,   Id::ADDPILE};
    ASSERT_EQ(names.size(), 26u);
    // The base's LogicActivate comes first, then keys 3 to 13 for the eleven scripts and 14 for
    // the game's own LogicActivate.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t k = 3; k <= 14; ++k) keys.push_back(k);
    // The base contributes four attributes ahead of the game's eighteen.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 15,
                                     .tableSize = 24,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    // One name from near the start of the binding list and the very last one are tried.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheEighteenAttributesFollowTheBasesAndOnlyKindThreePosts) {
    Make(0);
    // Variables 0 to 3 belong to the base's four attributes, so the game's first member is
    // variable 4.
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    r().notifyEnabled = false;  // a signal written would be counted and spent
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    r().notifyEnabled = true;
    Clear();
    // A kind 1 and a kind 4 attribute stand for those that change without posting a message.
    Write(aid::AID_CONTROLLER, QelData(4.0));
    Write(aid::AID_OBJECT_PILE, Pile({}));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    for (int32_t kind3 : {aid::AID_3_30, aid::AID_3_701, aid::AID_3_743, aid::AID_TRACKER_SIGNAL}) {
        Clear();
        // -1 is the handled mark, so writing it to the signal makes OnValueChanged return before
        // it touches the points.
        Write(kind3, QelData(-1.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << kind3;
    }
}

TEST_F(Frame, InitSetsTheScriptNumbersAndSavedValuesAndLeavesEveryAttributeEmpty) {
    Make(0);
    const C& c = r();
    // The six saved values come from the scene camera settings that InitialValues passes on;
    // spare17 is the one number that starts at -1.
    const std::pair<const QelData*, double> numbers[] = {
        {&c.noiseStep, 0},      {&c.instructionStep, 0}, {&c.spare17, -1},     {&c.points, 0},
        {&c.clickableIndex, 0}, {&c.spare23, 0},         {&c.spare24, 0},      {&c.spare25, 0},
        {&c.exitCode, 0},       {&c.scratchValue, 0},    {&c.labelY, 0},       {&c.spare29, 0},
        {&c.spare30, 0},        {&c.spare31, 0},         {&c.spare32, 0},      {&c.loopIndex, 0},
        {&c.pileCount, 0},      {&c.pileCount2, 0},      {&c.ambientHandle, 0}, {&c.savedValue1, 2},
        {&c.savedValue2, 0.4},  {&c.savedValue3, 0.4},   {&c.savedValue4, 0.4}, {&c.savedValue5, 0.8},
        {&c.savedValue6, 0},
    };
    for (const auto& [member, value] : numbers) {
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    // Make has already filled the piles, the lights and the controller, so only members it does
    // not write can be checked for emptiness here.
    for (const QelData* m : {&c.scoreSignal, &c.userId, &c.currentObject, &c.spare34, &c.savePile, &c.attr3_743})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // Slots follow the script list: LogicActivate keeps the base's slot 31 and the scripts run on
    // from 32. OnValueChanged is seventh, so 32 + 6 = 38. Reordering the list moves both slots and
    // keys.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(SlotOf(&C::GestionBruit), 35);
    EXPECT_EQ(SlotOf(&C::OnValueChanged), 38);
    EXPECT_EQ(SlotOf(&C::OnSave), 42);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
