// The code panel's frame: what every module owes, its eighteen attributes and its initial values.
#include "frame_checks.h"
#include "panel_fixture.h"

using namespace panel_test;

namespace {

using Frame = Panel;

// Both the frame test and the member test read these rows, so their order must match the order
// GetVariable serves. Row 16 is the base's AID_1_623 and names no member of the panel. The piles
// have kind 4 in the upper half of the id: AID_4_517 is 0x40205, as 0x205 is 517.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x40205, &C::digitButtons}, {2, 0x1006F, &C::goButton}, {3, 0x101EE, &C::codeTarget},
    {4, 0x10205, &C::digitButtonCount}, {5, 0x401EE, &C::enteredDigits}, {6, 0x102D0, &C::valueSetOnLoad},
    {7, 0x102D1, &C::jingleCount}, {8, 0x102D2, &C::value722}, {9, 0x102D3, &C::value723},
    {10, 0x102D4, &C::value724}, {11, 0x102D5, &C::value725}, {12, 0x102D6, &C::value726},
    {13, 0x302D0, &C::netEvent}, {14, 0x302D1, &C::notifiedValue721}, {15, 0x302D2, &C::notifiedValue722},
    {16, 0x1026F, nullptr}, {17, 0x100B5, &C::clickedObject}, {18, 0x100B7, &C::clickExtra},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    // Four attributes of the base, then the eighteen rows: 22 entries, with AID_1_623 among them
    // twice.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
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

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    Make(10, 0);
    // The net event's write rings the jingle, which counts it.
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes, {7});
    // The base's four stand before the rows, so row 16 is served at 4 + 16 = 20, after its first
    // place at 4.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 16);
}

TEST_F(Frame, InitStartsAtPositionOneAndZeroesTheScriptNumbers) {
    // Spawned directly, because Make writes the buttons, the entered digits and the jingle count,
    // which this test expects to be empty.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "panel", 0);
    const C& c = r();
    // The position is checked apart from the numbers below, as it starts at 1 and they start at 0.
    EXPECT_EQ(Num(c.digitPosition), 1);
    qel::test::ExpectStartNumbers(c.digitButtons, {&c.resetIndex, &c.spareNumber1, &c.spareNumber3, &c.digitValue,
                                  &c.spareNumber4, &c.spareNumber8, &c.buttonIndex, &c.spareNumber9,
                                  &c.spareNumber10}, 0);
    for (const QelData* m : {&c.composedCode, &c.buttonObject, &c.spareObject, &c.localUser, &c.enteredDigits,
                             &c.jingleCount, &c.digitButtons})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.digitButtons, *m);
    // A distance of 34 means 35 members from digitButtons to clickExtra, both included; adding or
    // removing one in between breaks it.
    EXPECT_EQ(qel::test::Place(c.digitButtons, c.clickExtra), 34);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // The panel is filled and activated first, so a false answer comes from the lacking surface
    // and not from missing buttons or digits.
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
