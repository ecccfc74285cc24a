// The newcomer help's frame: the shared frame checks with its facts, the initial values and the
// members in their order, a refusing base, and the attributes served from its members.
#include "frame_checks.h"
#include "newcomer_fixture.h"

using namespace newcomer_test;
using qel::lpi::Id;

namespace {

// The level's own attributes in GetVariable's order and the members that store them.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_2_720, &C::panelObject1}, {2, aid::AID_2_721, &C::panelObject2},
    {3, aid::AID_2_722, &C::panelObject3}, {4, aid::AID_2_723, &C::panelObject4},
    {5, aid::AID_4_192, &C::stepTexts},    {6, aid::AID_1_192, &C::ownStep},
    {7, aid::AID_2_185, &C::labelText2},   {8, aid::AID_2_184, &C::labelText3},
    {9, aid::AID_2_188, &C::labelText4},   {10, aid::AID_4_720, &C::panelPile1},
    {11, aid::AID_4_721, &C::panelPile2},  {12, aid::AID_4_722, &C::panelPile3},
    {13, aid::AID_4_723, &C::panelPile4},  {14, aid::AID_1_507, &C::progressObject},
    {15, aid::AID_1_720, &C::panelState1}, {16, aid::AID_1_721, &C::panelState2},
    {17, aid::AID_1_722, &C::panelState3}, {18, aid::AID_1_723, &C::panelState4},
    {19, aid::AID_CLICK, &C::clickValue},  {20, aid::AID_CLICK_2, &C::clickValue2},
    {21, aid::AID_1_725, &C::value1_725},  {22, aid::AID_1_726, &C::value1_726},
    {23, aid::AID_1_727, &C::value1_727},  {24, aid::AID_1_728, &C::value1_728},
};

// Entry keys and attributes are listed in the order the frame must hold them, the base's ahead of
// this level's. The binding list names the engine calls the scripts make, so a script that starts
// using another call needs its id added here.
TEST_F(Newcomer, IsTheRuntimesFrameWithItsTablesAndBindsAllOrNothing) {
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Keys 2 to 17 are the panels' scripts, four to a panel: panel 3 has 10 to 13 for move, end,
    // re-admission and blink. Keys 18 to 22 belong to the scripts the panels share, such as the
    // poll at 19 and the camera recall at 22.
    for (int32_t k = 2; k <= 22; ++k) keys.push_back(k);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kOwnAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::STARTLOGIC, Id::PILEENTRY,
                           Id::SHOW, Id::HIDE, Id::GETUSERSID, Id::ISPLAYER, Id::CALLBACKONEVENT, Id::RPILEENTRY,
                           Id::QELLOGTOASP, Id::CHECKPILE, Id::DISPLAYLABEL, Id::SETCAMERA, Id::GETDISTANCE2D},
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
}

// The element is spawned directly because Make would already fill many of these attributes and
// start the scripts.
TEST_F(Newcomer, EachAttributeIsStoredInItsOwnMember) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

// Flags of 0 make the fixture skip Activate, so the members are seen as Init left them, before
// loading asks for the user and starts the poll.
TEST_F(Newcomer, InitGivesItsValuesInMemberOrderAndLeavesTheOthersEmpty) {
    Make(1, 0);
    const C& c = r();
    const struct {
        const QelData C::*member;
        double value;
    } initial[] = {
        {&C::blinkPeriod, 300}, {&C::moveRequest1, 0},        {&C::moveRequest2, 0},
        {&C::moveRequest3, 0},  {&C::moveRequest4, 0},        {&C::blinkShown1, 0},
        {&C::blinkShown2, 0},   {&C::blinkShown3, 0},         {&C::blinkShown4, 0},
        {&C::blinkCount1, 0},   {&C::blinkCount2, 0},         {&C::blinkCount3, 0},
        {&C::blinkCount4, 0},   {&C::blinkLimit, 40},         {&C::showChance1, 55},
        {&C::showChance4, 55},  {&C::authoriseDelay1, 33333}, {&C::authoriseDelay4, 33333},
        {&C::cameraMoved, 0},   {&C::panelOffered, 0},        {&C::helpStep, 0},
        {&C::stepIsNext, 0},    {&C::loopIndex, 0},           {&C::labelText1, 0},
        {&C::playerFlag, 0},    {&C::drawValue, 0},           {&C::scratchObject, 0},
        {&C::answerIndex, 0},   {&C::pairCount, 0},
    };
    // The type is checked beside the value, so a member left empty cannot pass for one set to the
    // number 0.
    for (const auto& i : initial) {
        EXPECT_EQ((c.*i.member).GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(c.*i.member), i.value);
    }
    for (const QelData C::*m : {&C::userObject, &C::nearestPair, &C::clickValue, &C::value1_725})
        EXPECT_TRUE((c.*m).IsEmpty());
    // The places fit a count from zero at panelObject1: rows 1 to 14 of the attribute table fill 0
    // to 13, blinkPeriod is at 14, the four move requests take 15 to 18 and userObject follows at
    // 19. A member inserted or moved among them shifts these numbers.
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.blinkPeriod), 14);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.userObject), 19);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.nearestPair), 43);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.value1_728), 58);
}

TEST_F(Newcomer, GetVariableHandsOutThePanelStatesAndTheServedOnlyValuesByTheirRows) {
    Make(1, 0);
    C& c = r();
    const int32_t first = c.qelLevel_.firstVariable;
    Write(aid::AID_1_725, QelData(7));
    int32_t attribute = 0;
    QelData value;
    // An index is the level's first variable plus the row number in kOwnAttributes, so 15 is panel
    // 1's state, which Make set to 20. Offset 0 belongs to the base, which is why the table's rows
    // start at 1.
    ASSERT_TRUE(c.GetVariable(first + 15, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_720);
    EXPECT_EQ(Num(value), 20);
    ASSERT_TRUE(c.GetVariable(first + 21, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_725);
    EXPECT_EQ(Num(value), 7);
    // Below the level: the room base's own.
    ASSERT_TRUE(c.GetVariable(first, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_623);
}

// Without a surface every script answers false and changes nothing: the delays, which a script
// would set back to their usual length, are first given lengths of their own.
TEST_F(Newcomer, EveryScriptNeedsASurface) {
    Make(1, 0);
    QelData C::*const delays[] = {&C::authoriseDelay1, &C::authoriseDelay2, &C::authoriseDelay3, &C::authoriseDelay4};
    // The lengths 1000 to 1003 differ from the usual 33333 and from each other. A delay left at
    // 33333 would hide a reset, since it would be set to the value it already had.
    for (size_t k = 0; k < std::size(delays); ++k) r().*delays[k] = QelData(1000.0 + static_cast<double>(k));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Newcomer, ARefusingBaseFailsInitWithTheTableCopiedAndNothingSet) {
    // The table has size 1 instead of kTableShare. Create leaves the Init call to the test, which
    // needs its result.
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "short");
    EXPECT_FALSE(host.Init(*e));
    // These three checks fix the order inside Init: the level's table is copied first, then the
    // base refuses, and neither the initial values nor the level's first script entry is set after
    // that.
    EXPECT_TRUE(r().blinkPeriod.IsEmpty());
    EXPECT_NE(r().qelLevel_.idInfo, nullptr);
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].key, 0u);
}

}  // namespace
