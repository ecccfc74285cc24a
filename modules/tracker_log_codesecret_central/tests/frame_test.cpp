// The code centre's frame: what every module owes, its fourteen attributes and its initial values.
#include "centre_fixture.h"
#include "frame_checks.h"

using namespace centre_test;

namespace {

using Frame = Centre;

const std::pair<int32_t, QelData C::*> kAttributes[] = {
    {0x101C6, &C::expectedCode}, {0x10108, &C::eventSeconds},   {0x10028, &C::visibleDuringEvent},
    {0x102D0, &C::eventTarget},  {0x102D1, &C::eventRunning},   {0x102D2, &C::eventParent},
    {0x102D3, &C::restParent},   {0x102D4, &C::spareValue},     {0x302D0, &C::enteredCode},
    {0x302D1, &C::spareNetValue1}, {0x302D2, &C::spareNetValue2}, {0x1026F, nullptr},
    {0x100B5, &C::clickValue},   {0x100B7, &C::clickValue2},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& [a, m] : kAttributes) attributes.push_back(a);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7},
        .attributes = attributes,
        .binding = {Id::NETSETVALUE, Id::HIDE, Id::SHOW, Id::SETPARENT, Id::SETPOSITION, Id::STARTANIMTRANSLATE,
                    Id::STOPLOGIC, Id::STARTLOGIC},
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, GetVariableHandsOutTheAttributesInOrderAndOnlyTheKindThreeOnesPost) {
    Make({}, 0);
    C& c = r();
    ASSERT_EQ(c.qelLevel_.firstVariable, 4);
    Write(aid::AID_1_721, QelData(1.0));  // running: a code written below launches nothing
    int32_t position = 0;
    for (const auto& [a, member] : kAttributes) {
        ++position;
        if (a == aid::AID_1_721) continue;
        Clear();
        ASSERT_TRUE(host.Write(*e, a, QelData(800.0 + position)));
        EXPECT_EQ(Posts(), (a >> 16) == 3 ? 1u : 0u) << a;
        if (member) EXPECT_EQ(Num(c.*member), 800 + position) << a;
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(4 + position, got, value));
        EXPECT_EQ(got, a);
        EXPECT_EQ(Num(value), 800 + position) << a;
    }
    int32_t got = 0;
    QelData value;
    EXPECT_FALSE(c.GetVariable(4 + 15, got, value));
    ASSERT_TRUE(c.GetVariable(4, got, value));
    EXPECT_EQ(Num(value), 812);  // the base's copy of AID_1_623
    r().notifyEnabled = false;
    Clear();
    host.Write(*e, aid::AID_NET_EVENT, QelData(1.0));
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Frame, InitZeroesTheSparesButTwoAndLeavesTheAttributesToTheWorld) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "centre", 0);
    const C& c = r();
    for (const QelData* m : {&c.spare1, &c.spare5, &c.spare10, &c.spare13, &c.spare15}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    for (const QelData* m : {&c.spare11, &c.spare12, &c.expectedCode, &c.eventRunning, &c.enteredCode, &c.clickValue2})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.expectedCode, *m);
    EXPECT_EQ(qel::test::Place(c.expectedCode, c.clickValue2), 27);
}

TEST_F(Frame, LoadSaveAndActivateDoNothingAndAnActivationStartsNoTimer) {
    Make({}, 0);
    Clear();
    host.Activate(*e, 7);
    EXPECT_TRUE(Run(C::kOnLoad));
    EXPECT_TRUE(Run(C::kOnSave));
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(Pending(C::kEndEvent));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
