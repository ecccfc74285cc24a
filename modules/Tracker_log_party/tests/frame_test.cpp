// The party floor's frame: what every module owes, its attributes and which writes post, the
// initial values and the keys of its entries.
#include "frame_checks.h"
#include "party_fixture.h"

using namespace party_test;

namespace {

// These are the three position attributes and the busy marker, and they come first in the variable
// list; row n of the table below therefore stands n places after them.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// Each row gives the position within this level, the attribute id and the member that serves it.
// Row 13 has no member because 0x1026F is the busy marker AID_1_623, which the base holds.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x401FB, &C::floorObjects}, {2, 0x101FB, &C::floorElement}, {3, 0x10074, &C::floorMode},
    {4, 0x100C0, &C::particleRate1}, {5, 0x100B9, &C::particleRate2}, {6, 0x100B8, &C::particleRate3},
    {7, 0x100BC, &C::particleRate4}, {8, 0x100BD, &C::particleRate5}, {9, 0x100BE, &C::particleRate6},
    {10, 0x400B9, &C::chainKinds}, {11, 0x302D0, &C::netEvent}, {12, 0x400C0, &C::nextCells},
    {13, 0x1026F, nullptr}, {14, 0x40285, &C::texturePile},
};

using Frame = Floor;

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry, then the cell's 25
    // Both ends count: keys 10 to 34 make the 25 entries. Sound keys such as 36 lie beyond them
    // and must not appear here.
    for (int32_t index = 10; index <= 34; ++index) keys.push_back(index);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    // The base's four ids must stay in front, followed by this level's in table order.
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // The binding also names PILEENTRY and ADDPILE, although no call list expected in these tests
    // shows them; a missing trace line is no reason to drop an id.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = keys,
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::ISPLAYER, Id::GETPILESIZE, Id::STOPLOGIC, Id::PILEENTRY, Id::GETPOSITION,
                    Id::GETTRACKER, Id::GETPARENT, Id::STARTLOGIC, Id::FLOOR, Id::CHANGETEXTURE, Id::CALLBACKONEVENT,
                    Id::ITER, Id::SOUNDSTART2, Id::FXSETPARAM, Id::CLEANPILE, Id::RPILEENTRY, Id::ADDPILE,
                    Id::NETSETVALUE, Id::STARTANIMCOLOR},
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, GetVariableHandsOutTheFourteenAttributesAfterTheBasesAndTheBusyMarkerIsTheBases) {
    // Flags of 0 skip the activation, so no set-up has touched the members before they are
    // compared.
    Make(1, 0);
    ASSERT_EQ(r().variableCount, kBaseAttributes + 14);
    r().notifyEnabled = false;  // else OnValueChanged marks the written net event -99 at once
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The same marker is handed out twice, once at the base's own position 4 and once at 4 + 13 =
    // 17.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, kBaseAttributes, kBaseAttributes + 13);
}

TEST_F(Frame, OnlyANetEventWritePostsAndItPostsOnceWithNotificationOn) {
    Make(1, 0);
    for (const auto& a : kAttributes) {
        Clear();
        // A negative value is one that the handler leaves alone, yet the net event still posts:
        // posting depends on the attribute written, not on its value.
        ASSERT_TRUE(host.Write(*e, a.aid, QelData(-3.0))) << a.position;
        EXPECT_EQ(Posts(), a.aid == aid::AID_NET_EVENT ? 1u : 0u) << a.position;
    }
    Clear();
    host.Write(*e, aid::AID_NET_EVENT, QelData(1.0));
    // The list has a single line although the handler then marks the event -99, so that mark must
    // not post a second message.
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302D0, 1)"));
    // The base's attributes are the base's: this level posts nothing for them.
    Clear();
    host.Write(*e, aid::AID_POS_X, QelData(3.0));
    EXPECT_EQ(Posts(), 0u);
    // With notification off, the same write that posted above stays silent.
    r().notifyEnabled = false;
    host.Write(*e, aid::AID_NET_EVENT, QelData(1.0));
    EXPECT_EQ(Posts(), 0u);
    // Outside the level and the base: the base's false.
    QelData v;
    EXPECT_FALSE(r().GetValue(qel::Aid(aid::AID_TRACKER_SIGNAL), v));
    EXPECT_FALSE(host.Write(*e, aid::AID_TRACKER_SIGNAL, QelData(1.0)));
}

TEST_F(Frame, InitGivesTheGridAndTheDelaysAndLeavesTheRestAsBuilt) {
    Make(1, 0);
    const C& c = r();
    const struct {
        // References, not copies: each row reads the cell's own member when it is checked.
        const QelData& member;
        double value;
    } initial[] = {
        {c.rowCount, 25},      {c.columnCount, 25},   {c.cellSize, 200},     {c.nextCellCount, 0},
        {c.setUpDone, 0},      {c.localDelayMin, 500}, {c.localDelayMax, 500}, {c.netDelayMin, 500},
        {c.netDelayMax, 500},  {c.occupantCount, 0},  {c.textureChoice, 0},  {c.spare40, 0},
        {c.chainCell, 0},      {c.work1, 0},          {c.work2, 0},          {c.work3, 0},
        {c.work4, 0},          {c.work5, 0},          {c.workObject, 0},
    };
    for (const auto& i : initial) {
        // The type is checked along with the value, because a number 0 and an empty value are
        // different states here; the members listed further down must be empty, not 0.
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER) << i.value;
        EXPECT_EQ(Num(i.member), i.value);
    }
    for (const QelData* m : {&c.cellCount, &c.originX, &c.originY, &c.originZ, &c.ownCell, &c.neighbourCell,
                             &c.cellRow, &c.cellColumn, &c.chainKindCount, &c.particleSet1, &c.particleSet6,
                             &c.ball, &c.ballParticles, &c.loopIndex, &c.spare48, &c.chainTarget, &c.localUser})
        EXPECT_TRUE(m->IsEmpty());
    // Member order matters as well: counted from floorObjects, workObject stands at 49 and
    // localUser at 52, so a member inserted before either shifts its number.
    EXPECT_EQ(qel::test::Place(c.floorObjects, c.localUser), 52);
    EXPECT_EQ(qel::test::Place(c.floorObjects, c.workObject), 49);
}

TEST_F(Frame, EachEntryRunsItsMethodByKeyAndAKeyOfNoEntryGoesToTheBase) {
    Make(1);
    Clear();
    EXPECT_TRUE(Run(C::kPauseColor));
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#33, 1000, -1, empty)"));
    Clear();
    // Set 1 was never lit, and the method still stops its end and sets its rate to 0: putting out
    // does not ask whether the set is on.
    EXPECT_TRUE(Run(C::kEteintPartic1));
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#22)", "FXSETPARAM(@set1, 0, 0, -9999, -9999, -9999)"));
    // The base's LogicActivate is the base's: this level has none.
    Clear();
    EXPECT_TRUE(Run(CTracker_log::kLogicActivate));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(Run(2));
    EXPECT_FALSE(Run(C::kKind));
    // This constant is the key of a sound, 36 in the traces, and so lies past the last entry, 34.
    EXPECT_FALSE(Run(C::kChainSound));
}

TEST_F(Frame, ActivationRunsOnLoadOnlyForItsFirstBitTwo) {
    Make(1, 0);
    Clear();
    host.Activate(*e, 4);  // the base's LogicActivate: nothing of this level
    EXPECT_THAT(Calls(), IsEmpty());
    // Bit two is found among other bits, and the load runs at once instead of being queued.
    host.Activate(*e, 2 | 1);
    EXPECT_THAT(Calls().front(), Like("GETUSERSID(empty)"));
    Clear();
    // A repeated bit two does not even ask for the user, unlike a direct run of kOnLoad, which
    // does so each time.
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(Pending(C::kOnLoad));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(1);
    // The two fives are marks: a method that wrote before testing for the surface would overwrite
    // one of them, as Light and PutOut would by setting the busy marker to 0.
    r().work1 = QelData(5.0);
    Write(aid::AID_1_623, QelData(5.0));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // Nor is anything written: the block's value kept out, the busy flag left.
    EXPECT_EQ(Num(r().work1), 5);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_623)), 5);
}

}  // namespace
