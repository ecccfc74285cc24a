// The fish's frame: its twelve attributes (one of the base's among them), no change message ever,
// its keys and kind, copies and the binding of its entry points.
#include "base_checks.h"
#include "fish_fixture.h"
#include "frame_checks.h"

using namespace fish_test;

namespace {

// The base's attributes are the three positions and AID_1_623; the fish's own are numbered after
// them.
constexpr int32_t kBaseAttributes = 4;

// Each row gives the position among the fish's own attributes, the attribute's id and the member
// behind it. An id holds its first number in the upper 16 bits and its second in the lower:
// 0x100C0 is AID_1_192, 0x400B9 is AID_4_185. The twelfth attribute is left out because its value
// belongs to the base.
const qel::test::AttributeRow<C> kOwn[] = {
    {1, 0x401FB, &C::objectPile},      {2, 0x101FB, &C::gridObject},  {3, 0x10074, &C::groupId},
    {4, 0x100C0, &C::minSpeed},        {5, 0x100B9, &C::maxSpeed},    {6, 0x100B8, &C::acceleration},
    {7, 0x100BC, &C::detectRange},     {8, 0x100BD, &C::cellMargin},  {9, 0x100BE, &C::companionRadius},
    {10, 0x400B9, &C::allowedCellTypes}, {11, 0x400C0, &C::candidateCells},
};

class Frame : public Fish {};

TEST_F(Frame, IsTheRuntimesFrameWithTheFishsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The 19 engine functions the module binds. A script that starts to call another one needs its
    // name here as well.
    const std::vector<Id> names = {Id::GETPILESIZE, Id::STARTLOGIC, Id::STOPLOGIC, Id::PILEENTRY, Id::GETPOSITION,
                                   Id::GETTRACKER, Id::GETPARENT, Id::SETPARENT, Id::FLOOR, Id::SETPOSITION,
                                   Id::REQUET2, Id::CLEANPILE, Id::RPILEENTRY, Id::ADDPILE, Id::GETROTATIONANGLE2,
                                   Id::STARTANIMROTATE, Id::HUNT, Id::INFO, Id::KILL};
    // The base's activation key comes first, then the fish's seventeen script keys, 2 to 18.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t j = 0; j < 17; ++j) keys.push_back(2 + j);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kOwn) attributes.push_back(a.aid);
    // Listed a second time on purpose: the base declares this attribute and the fish declares it
    // again, which makes 4 + 11 + 1 = 16 entries.
    attributes.push_back(aid::AID_1_623);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 19,
                                     .tableSize = 21,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"KILL", "ADDPILE"});
}

TEST_F(Frame, TheTwelfthAttributeIsTheBasesSeventhValueAndNoWritePostsEvenWithNotificationOn) {
    // Flags of 0 skip Activate, so the attributes hold what the fixture wrote and no start-up
    // script has changed them.
    Make(313, 0);
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwn);
    Clear();
    // Without this the empty message list below would prove nothing, since silence could come from
    // notification being off.
    ASSERT_TRUE(r().IsNotifyEnabled());
    Write(aid::AID_1_184, QelData(640.0));
    Write(aid::AID_1_623, QelData(9.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    int32_t got = 0;
    QelData value;
    // Positions count from 1 across base and fish: 4 is the base's last, 5 the fish's first, 16
    // the twelfth of its own and 17 is refused. Positions 4 and 16 answer with the same id.
    ASSERT_TRUE(r().GetVariable(kBaseAttributes + 12, got, value));
    EXPECT_EQ(got, aid::AID_1_623);
    EXPECT_EQ(Member(value), 9);
    EXPECT_EQ(Member(host.read(*e, aid::AID_1_623)), 9);
    EXPECT_FALSE(r().GetVariable(kBaseAttributes + 13, got, value));
    ASSERT_TRUE(r().GetVariable(kBaseAttributes, got, value));  // the base's own last one
    EXPECT_EQ(got, aid::AID_1_623);
}

TEST_F(Frame, InitGivesTheGridsNumbersAndNoCompanionAndLeavesTheRestEmpty) {
    // The fish is not activated, so the values below come from Init alone and not from OnLoad or a
    // later script.
    Make(313, 0);
    const C& c = r();
    // These must be numbers before any script runs: RecaleYeux adds 1 to eyeResetCount, Locate
    // divides by cellSize and clamps to the row and column counts, and ChoixCell divides by
    // moveScale.
    qel::test::ExpectStartNumbers(c.rowCount, {
        {c.rowCount, 25}, {c.columnCount, 25}, {c.huntOption, 1}, {c.moveScale, 84}, {c.cellSize, 200},
        {c.minHeight, 25}, {c.maxHeight, 125}, {c.detectPeriod, 10}, {c.loaded, 0}, {c.cellCentreX, 0},
        {c.heightOffset, 0}, {c.cellCentreZ, 0}, {c.candidateCount, 0}, {c.lookAngle, 0}, {c.eyeResetCount, 0},
        {c.targetX, 0}, {c.work, 0}, {c.targetAngle, 0}, {c.gridReference, 0}});
    // Checked apart from the empty members because LocaliseCopain compares the companion with
    // NoObject to decide that there is none.
    EXPECT_EQ(c.companion, qel::NoObject());
    // Empty is not the same as 0 here: these members hold no value until a script first writes
    // them, so a 0 put in by Init would fail.
    for (const QelData* m : {&c.huntSpeed, &c.cellMinX, &c.homeParent, &c.target, &c.currentCell, &c.repositionCount,
                             &c.typeIndex, &c.rotationHandle, &c.allowedTypeCount, &c.roaming})
        EXPECT_TRUE(m->IsEmpty());
}

// Without a surface no script answers, calls the engine or writes a member.
TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(313, 0);
    // The scripts test the surface before their STOPLOGIC, so even the stopping of a timer has to
    // be absent.
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Frame, ScriptsFollowTheBasesSlotInTheirOwnOrderWhileTheEntriesPutOnLoadFirst) {
    using qel::test::SlotOf;
    // Slots are positions in the class's virtual table, so adding or moving a virtual method
    // shifts these numbers even when the keys stay the same.
    EXPECT_EQ(SlotOf(&C::Init), 32);
    EXPECT_EQ(SlotOf(&C::OnLoad), 33);
    EXPECT_EQ(SlotOf(&C::Verifie), 42);
    EXPECT_EQ(SlotOf(&C::RecaleYeux), 48);
    Make(313, 0);
    // Entries are read from firstLogic onwards because the base's own entries come before the
    // fish's.
    EXPECT_EQ(r().GetLogicEntry(r().qelLevel_.firstLogic).key, static_cast<uint32_t>(Host::id(2)));
    EXPECT_EQ(r().GetLogicEntry(r().qelLevel_.firstLogic + 1).key, static_cast<uint32_t>(Host::id(3)));
    Clear();
    EXPECT_TRUE(Run(C::kOnLoad));  // OnLoad by its key
    EXPECT_EQ(Member(r().loaded), 1);
    // kKind is an index in the same table but names the fish's kind, not a script, so running it
    // finds no entry.
    EXPECT_FALSE(Run(C::kKind));
}

TEST_F(Frame, EachElementAndEachCopyKeepTheirOwnTables) {
    Make(313, 0);
    // The lambda picks lookAngle as the member used to tell the copies apart.
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& c) -> QelData& { return c.lookAngle; });
}

}  // namespace
