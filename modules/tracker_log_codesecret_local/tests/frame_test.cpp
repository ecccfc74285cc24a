// The code panel's frame: what every module owes, its eighteen attributes and its initial values.
#include "frame_checks.h"
#include "panel_fixture.h"

using namespace panel_test;

namespace {

using Frame = Panel;

const std::pair<int32_t, QelData C::*> kAttributes[] = {
    {0x40205, &C::digitButtons},     {0x1006F, &C::goButton},         {0x101EE, &C::codeTarget},
    {0x10205, &C::digitButtonCount}, {0x401EE, &C::enteredDigits},    {0x102D0, &C::valueSetOnLoad},
    {0x102D1, &C::jingleCount},      {0x102D2, &C::value722},         {0x102D3, &C::value723},
    {0x102D4, &C::value724},         {0x102D5, &C::value725},         {0x102D6, &C::value726},
    {0x302D0, &C::netEvent},         {0x302D1, &C::notifiedValue721}, {0x302D2, &C::notifiedValue722},
    {0x1026F, nullptr},              {0x100B5, &C::clickedObject},    {0x100B7, &C::clickExtra},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& [a, m] : kAttributes) attributes.push_back(a);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8, 9},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::PILEENTRY, Id::CALLBACKONEVENT, Id::SOUNDSTART2, Id::CHECKPILE,
                    Id::SETPILEINDEX, Id::STOPLOGIC, Id::STARTLOGIC, Id::NETSETVALUE},
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, GetVariableHandsOutTheAttributesInOrderAndTheKindThreeOnesPostOncePerWrite) {
    Make(10, 0);
    C& c = r();
    ASSERT_EQ(c.qelLevel_.firstVariable, 4);
    int32_t position = 0;
    for (const auto& [a, member] : kAttributes) {
        ++position;
        Clear();
        ASSERT_TRUE(host.Write(*e, a, QelData(700.0 + position)));
        EXPECT_EQ(Posts(), (a >> 16) == 3 ? 1u : 0u) << a;
        if (member) EXPECT_EQ(Num(c.*member), 700 + position) << a;
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(4 + position, got, value));
        EXPECT_EQ(got, a);
        EXPECT_EQ(Num(value), 700 + position) << a;
    }
    int32_t got = 0;
    QelData value;
    EXPECT_FALSE(c.GetVariable(4 + 19, got, value));
    EXPECT_FALSE(c.GetVariable(0, got, value));
    ASSERT_TRUE(c.GetVariable(4, got, value));
    EXPECT_EQ(got, aid::AID_1_623);
    EXPECT_EQ(Num(value), 716);
}

TEST_F(Frame, InitStartsAtPositionOneAndZeroesTheScriptNumbers) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "panel", 0);
    const C& c = r();
    EXPECT_EQ(Num(c.digitPosition), 1);
    for (const QelData* m : {&c.resetIndex, &c.spareNumber1, &c.spareNumber3, &c.digitValue, &c.spareNumber4,
                             &c.spareNumber8, &c.buttonIndex, &c.spareNumber9, &c.spareNumber10}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER) << qel::test::Place(c.digitButtons, *m);
        EXPECT_EQ(Num(*m), 0);
    }
    for (const QelData* m : {&c.composedCode, &c.buttonObject, &c.spareObject, &c.localUser, &c.enteredDigits,
                             &c.jingleCount, &c.digitButtons})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.digitButtons, *m);
    EXPECT_EQ(qel::test::Place(c.digitButtons, c.clickExtra), 34);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
