// The newcomer help's frame: the shared frame checks with its facts, the initial values and the
// members in their order, a refusing base, and the attributes served from its members.
#include "frame_checks.h"
#include "newcomer_fixture.h"

using namespace newcomer_test;
using qel::lpi::Id;

namespace {

constexpr int32_t kBaseAttributes[] = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};

TEST(NewcomerFrame, MeetsTheFrameChecks) {
    Host host;
    qel::test::FrameFacts f{.module = kModule, .kidIndex = C::kKind, .tableSize = C::kTableShare,
                            .type = qel::LOGICTYPE_DERIVED};
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = 2; k <= 22; ++k) f.entryKeys.push_back(k);
    f.attributes.assign(std::begin(kBaseAttributes), std::end(kBaseAttributes));
    for (int32_t a : {aid::AID_2_720, aid::AID_2_721, aid::AID_2_722, aid::AID_2_723, aid::AID_4_192, aid::AID_1_192,
                      aid::AID_2_185, aid::AID_2_184, aid::AID_2_188, aid::AID_4_720, aid::AID_4_721, aid::AID_4_722,
                      aid::AID_4_723, aid::AID_1_507, aid::AID_1_720, aid::AID_1_721, aid::AID_1_722, aid::AID_1_723,
                      aid::AID_CLICK, aid::AID_CLICK_2, aid::AID_1_725, aid::AID_1_726, aid::AID_1_727, aid::AID_1_728})
        f.attributes.push_back(a);
    f.binding = {Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::STARTLOGIC, Id::PILEENTRY, Id::SHOW,
                 Id::HIDE, Id::GETUSERSID, Id::ISPLAYER, Id::CALLBACKONEVENT, Id::RPILEENTRY, Id::QELLOGTOASP,
                 Id::CHECKPILE, Id::DISPLAYLABEL, Id::SETCAMERA, Id::GETDISTANCE2D};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Newcomer, InitGivesItsValuesInMemberOrderAndLeavesTheOthersEmpty) {
    Make(1, 0);
    const C& c = h();
    const struct {
        const QelData C::*member;
        double value;
    } initial[] = {
        {&C::blinkPeriod, 300},      {&C::moveRequest1, 0},     {&C::moveRequest4, 0},   {&C::blinkShown1, 0},
        {&C::blinkShown4, 0},        {&C::blinkCount1, 0},      {&C::blinkCount4, 0},    {&C::blinkLimit, 40},
        {&C::showChance1, 55},       {&C::showChance4, 55},     {&C::authoriseDelay1, 33333},
        {&C::authoriseDelay4, 33333}, {&C::cameraMoved, 0},     {&C::panelOffered, 0},   {&C::helpStep, 0},
        {&C::stepIsNext, 0},         {&C::loopIndex, 0},        {&C::labelText1, 0},     {&C::playerFlag, 0},
        {&C::drawValue, 0},          {&C::scratchObject, 0},    {&C::answerIndex, 0},    {&C::pairCount, 0},
    };
    for (const auto& i : initial) {
        EXPECT_EQ((c.*i.member).GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(N(c.*i.member), i.value);
    }
    for (const QelData C::*m : {&C::userObject, &C::nearestPair, &C::clickValue, &C::value1_725})
        EXPECT_TRUE((c.*m).IsEmpty());
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.blinkPeriod), 14);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.userObject), 19);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.nearestPair), 43);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.value1_728), 58);
}

TEST_F(Newcomer, GetVariableHandsOutThePanelStatesAndTheServedOnlyValuesByTheirRows) {
    Make(1, 0);
    C& c = h();
    const int32_t first = c.qelLevel_.firstVariable;
    Write(aid::AID_1_725, Num(7));
    int32_t attribute = 0;
    QelData value;
    ASSERT_TRUE(c.GetVariable(first + 15, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_720);
    EXPECT_EQ(N(value), 20);
    ASSERT_TRUE(c.GetVariable(first + 21, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_725);
    EXPECT_EQ(N(value), 7);
    // Below the level: the room base's own.
    ASSERT_TRUE(c.GetVariable(first, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_623);
}

TEST_F(Newcomer, ARefusingBaseFailsInitWithTheTableCopiedAndNothingSet) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "short");
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(h().blinkPeriod.IsEmpty());
    EXPECT_NE(h().qelLevel_.idInfo, nullptr);
    EXPECT_EQ(h().logicEntries[h().qelLevel_.firstLogic].key, 0u);
}

}  // namespace
