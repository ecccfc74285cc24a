// The tile course's frame: the runtime's frame with the course's tables (LogicActivate keyed at
// 10 after the seven scripts keyed from 3), which member serves each attribute and Init's values.
#include "base_checks.h"
#include "course_fixture.h"

using namespace course_test;

namespace {

// Each row gives a running number, the attribute's id and the member that serves it. The id holds
// the kind above its low 16 bits and the number within them: 0x302BD is kind 3, number 0x2BD =
// 701, hence attr3_701. The lift and its home share number 189 (0xBD) and differ in kind alone, 1
// against 2.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x10023, &C::clickable},      {2, 0x3001E, &C::attr3_30},       {3, 0x4001E, &C::attr4_30},
    {4, 0x302BD, &C::attr3_701},      {5, 0x402BD, &C::attr4_701},      {6, 0x101EF, &C::controller},
    {7, 0x101EE, &C::attr1_494},      {8, 0x100B9, &C::attr1_185},      {9, 0x100B8, &C::particles},
    {10, 0x100BC, &C::finalTile},     {11, 0x200BD, &C::liftHome},      {12, 0x100BD, &C::lift},
    {13, 0x402E9, &C::attr4_745},     {14, 0x400BA, &C::shadowLights1}, {15, 0x400BB, &C::shadowLights2},
    {16, 0x40063, &C::signalPile},    {17, 0x10063, &C::signalCount},   {18, 0x302E7, &C::attr3_743},
    {19, 0x401EE, &C::attr4_494},     {20, 0x4020A, &C::savePile},      {21, 0x100B5, &C::clickedObject},
    {22, 0x100B7, &C::clickSecond},
};

// Built on the unloaded course, so that a test can look at the element before a load has changed
// its members.
class Frame : public Course {};

TEST_F(Frame, IsTheRuntimesFrameWithTheCoursesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {Id::STOPLOGIC,      Id::SOUNDSTART2,     Id::STARTLOGIC,      Id::FXSETPARAM,
                                   Id::PILEENTRY,      Id::TESTCOLLIDE,     Id::GETPOSITION,     Id::STARTANIMTRANSLATE2,
                                   Id::SETPARENT,      Id::SETPOSITION,     Id::GETUSERSID,      Id::ISPLAYER,
                                   Id::SHOW3DLABELS,   Id::CALLBACKONEVENT, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER,
                                   Id::GETPARENT,      Id::SETGRAVITY,      Id::SETPILEINDEX,    Id::CLEANPILE,
                                   Id::ADDPILE};
    ASSERT_EQ(names.size(), 21u);
    // The base's LogicActivate key comes first, then the course's own keys: 3 to 9 for the seven
    // scripts and 10 for LogicActivate.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate, 3, 4, 5, 6, 7, 8, 9, 10};
    // The four inherited attributes stand before the twenty-two of the table, the order in which
    // the frame is expected to list them.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 11,
                                     .tableSize = 20,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheTwentyTwoAttributesFollowTheBasesAndOnlyKindThreePosts) {
    Make(2, 0);
    // The course's own variables start at 4, straight after the four inherited attributes.
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    Clear();
    // A kind 1 and a kind 4 attribute are written first and must post nothing. The loop then takes
    // the three kind 3 rows of the table, each of which must post one message.
    Write(aid::AID_1_99, QelData(4.0));
    Write(aid::AID_4_30, Pile({}));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    for (int32_t kind3 : {aid::AID_3_30, aid::AID_3_701, aid::AID_3_743}) {
        Clear();
        Write(kind3, QelData(5.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << kind3;
        EXPECT_THAT(Calls(), IsEmpty()) << "nothing reacts to the change";
    }
}

TEST_F(Frame, InitSetsTheScriptNumbersAndSavedValuesAndLeavesEveryAttributeEmpty) {
    // Flags 0 keep the load from running. It would play the first noise, which moves noiseStep off
    // 0 and leaves a delay in scratchValue.
    Make(2, 0);
    const C& c = r();
    const std::pair<const QelData*, double> numbers[] = {
        {&c.noiseStep, 0},   {&c.spare18, -1},    {&c.spare21, 0},     {&c.spare23, 0},
        {&c.spare24, 0},     {&c.spare25, 0},     {&c.touching, 0},    {&c.spare27, 0},
        {&c.spare28, 0},     {&c.spare29, 0},     {&c.scratchValue, 0}, {&c.liftHeight, 0},
        {&c.liftZ, 0},       {&c.spare33, 0},     {&c.spare34, 0},     {&c.spare35, 0},
        {&c.loopIndex, 0},   {&c.spare39, 0},     {&c.spare40, 0},     {&c.spare42, 0},
        {&c.savedValue1, 2}, {&c.savedValue2, 0.4}, {&c.savedValue3, 0.4}, {&c.savedValue4, 0.4},
        {&c.savedValue5, 0.8}, {&c.savedValue6, 0},
    };
    for (const auto& [member, value] : numbers) {
        // The type is checked as well as the value, so a member that Init left without a number is
        // not taken for a 0.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    // Make writes none of these, so an empty value here shows what Init itself leaves.
    for (const QelData* m : {&c.avatar, &c.signalled, &c.liftHandle, &c.attr3_30, &c.savePile, &c.clickedObject})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // Slots follow the order in which the virtual methods are declared, so a moved declaration
    // shows up here. For the scripts the slot is the key plus 29: GestionBruit is 3 and 32,
    // TestDalleFinale 7 and 36. LogicActivate breaks the pattern, with key 10 in slot 31.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::GestionBruit), 32);
    EXPECT_EQ(SlotOf(&C::TestDalleFinale), 36);
    EXPECT_EQ(SlotOf(&C::OnSave), 38);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
