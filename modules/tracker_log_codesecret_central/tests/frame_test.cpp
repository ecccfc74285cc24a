// The code centre's frame: what every module owes, its fourteen attributes and its initial values.
#include "centre_fixture.h"
#include "frame_checks.h"

using namespace centre_test;

namespace {

using Frame = Centre;

// An id holds the kind in its upper half and the number in its lower: AID_1_454 is 0x101C6, as
// 0x1C6 is 454. Row 12 is AID_1_623, whose value belongs to the base, so it names no member here.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101C6, &C::expectedCode}, {2, 0x10108, &C::eventSeconds}, {3, 0x10028, &C::visibleDuringEvent},
    {4, 0x102D0, &C::eventTarget}, {5, 0x102D1, &C::eventRunning}, {6, 0x102D2, &C::eventParent},
    {7, 0x102D3, &C::restParent}, {8, 0x102D4, &C::spareValue}, {9, 0x302D0, &C::enteredCode},
    {10, 0x302D1, &C::spareNetValue1}, {11, 0x302D2, &C::spareNetValue2}, {12, 0x1026F, nullptr},
    {13, 0x100B5, &C::clickValue}, {14, 0x100B7, &C::clickValue2},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    // The base's four attributes come first and the fourteen rows follow, 18 in all. AID_1_623 is
    // in both groups and so appears twice.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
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

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    Make({}, 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // Counted from 1, AID_1_623 is fourth among the base's attributes and again at 4 + 12 = 16,
    // its row behind those four.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 12);
}

TEST_F(Frame, InitZeroesTheSparesButTwoAndLeavesTheAttributesToTheWorld) {
    // Spawned without Make, whose writes would fill attributes that must still be empty here.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "centre", 0);
    const C& c = r();
    for (const QelData* m : {&c.spare1, &c.spare5, &c.spare10, &c.spare13, &c.spare15}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    for (const QelData* m : {&c.spare11, &c.spare12, &c.expectedCode, &c.eventRunning, &c.enteredCode, &c.clickValue2})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.expectedCode, *m);
    // expectedCode is variable 0 and clickValue2 variable 27, so a member added or removed between
    // them changes this distance.
    EXPECT_EQ(qel::test::Place(c.expectedCode, c.clickValue2), 27);
}

TEST_F(Frame, LoadSaveAndActivateDoNothingAndAnActivationStartsNoTimer) {
    Make({}, 0);
    Clear();
    // Activated only after Clear, so that a call made by the activation itself would show up. The
    // end's timer is started by LaunchEvent alone.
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
