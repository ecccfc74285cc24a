// The timed world event's frame, for each build: what every module owes, its 34 attributes, the
// three of kind 3 that post and the initial values.
#include "event_fixture.h"
#include "frame_checks.h"

using namespace event_test;

namespace {

using Frame = Event;

// Checks the parts of the timed event that do not depend on its sequence: the table below, the
// keys and entry points, the starting values and the behaviour without a surface. Each row gives a
// place, an attribute number and the member behind it, and the table feeds both the frame check
// and the member check. The same tests compile for either build, and the class constants decide
// which expectations hold. Row 32 has no member because AID_1_623 is served by the base.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101EE, &C::chronoSource}, {2, 0x2030C, &C::value780}, {3, 0x2030D, &C::showTime},
    {4, 0x2030E, &C::hideTime}, {5, 0x2031C, &C::particleObject}, {6, 0x2031D, &C::particleStartTime},
    {7, 0x2031E, &C::particleStopTime}, {8, 0x2031F, &C::particleRate}, {9, 0x20320, &C::soundNumber},
    {10, 0x20321, &C::soundTime}, {11, 0x20322, &C::soundParam1}, {12, 0x20323, &C::soundParam6},
    {13, 0x20324, &C::motionMode}, {14, 0x20325, &C::motionValue}, {15, 0x20326, &C::value806},
    {16, 0x1030C, &C::objectState}, {17, 0x1030D, &C::particleState}, {18, 0x1030E, &C::soundState},
    {19, 0x102D0, &C::value720}, {20, 0x102D1, &C::value721}, {21, 0x102D2, &C::value722},
    {22, 0x102D3, &C::value723}, {23, 0x102D4, &C::value724}, {24, 0x102D5, &C::value725},
    {25, 0x102D6, &C::value726}, {26, 0x102D7, &C::soundHandle}, {27, 0x102D8, &C::value728},
    {28, 0x302D0, &C::netEvent}, {29, 0x302D1, &C::notifiedValue721}, {30, 0x302D2, &C::notifiedValue722},
    {31, 0x10108, &C::chrono}, {32, 0x1026F, nullptr}, {33, 0x100B5, &C::click},
    {34, 0x100B7, &C::click2},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    // The base's four come first and the 34 rows follow, so AID_1_623 is listed twice, once in
    // each part.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8},
        .attributes = attributes,
        .binding = {Id::STARTLOGIC, Id::SHOW, Id::STARTANIMTRANSLATE2, Id::STARTANIMROTATE, Id::FXSETPARAM,
                    Id::SOUNDSTART2, Id::HIDE, Id::SETPARENT, Id::SETPOSITION, Id::STOPLOGIC, Id::SOUNDSTOP},
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, EachBuildReadsTheSoundsOfItsOwnTable) {
    // Held as a string so that the comparisons below compare text and not pointers.
    const std::string name = kModule;
    if (name == "tracker_log_event1_local2") {
        EXPECT_EQ(C::kLastSoundNumber, 50);
        EXPECT_EQ(C::kTableShare, 32);
        EXPECT_FALSE(C::kHidesStoppedParticles);
    } else {
        EXPECT_EQ(name, "tracker_log_event1_local");
        EXPECT_EQ(C::kLastSoundNumber, 46);
        EXPECT_EQ(C::kTableShare, 28);
        EXPECT_TRUE(C::kHidesStoppedParticles);
    }
    // The table shares differ by four, 32 against 28, and so do the sounds: 22 against 18.
    EXPECT_EQ(C::kSounds, C::kTableShare - 10);
}

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    // Flags of 0 skip the activation, so no script has run before the members are checked.
    Make({}, 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // AID_1_623 is the base's fourth attribute and row 32 of this level, hence place 4 and again 4
    // + 32 = 36.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 32);
    // A chrono written from outside holds until the next run reads the clock again.
    Write(aid::AID_CHRONO, QelData(55.0));
    EXPECT_EQ(Num(host.read(*e, aid::AID_CHRONO)), 55);
    // Names the clock again, so that the run reads it whatever the member check has put in
    // chronoSource.
    Write(aid::AID_1_494, Obj(*clock));
    SetChrono(3);
    Run(C::kGestion);
    EXPECT_EQ(Num(host.read(*e, aid::AID_CHRONO)), 3);
}

TEST_F(Frame, InitZeroesTheScriptVariablesAndLeavesTheAttributesToTheWorld) {
    // Spawned directly because Make writes attributes, which would hide what the initial values
    // leave alone.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "event", 0);
    const C& c = r();
    for (const QelData* m : {&c.spareVariable1, &c.spareVariable5, &c.spareVariable10, &c.spareVariable12,
                             &c.spareVariable14}) {
        // The type is checked as well as the value, to tell a zero that was set from a variable
        // left empty.
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    for (const QelData* m : {&c.detachParent, &c.spareVariable11, &c.objectState, &c.netEvent, &c.chrono, &c.click2})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.chronoSource, *m);
    // Pins the order of the members, counted from chronoSource; a variable added or removed in
    // between shifts these places.
    EXPECT_EQ(qel::test::Place(c.chronoSource, c.detachParent), 41);
    EXPECT_EQ(qel::test::Place(c.chronoSource, c.click2), 47);
}

TEST_F(Frame, ActivationRunsLogicActivateAndOnLoadAndKeysRunTheirMethods) {
    Make({}, 0);
    Clear();
    host.Activate(*e, 4 | 2);
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#6, 3000, -1, empty)"));  // the clock reads -1
    Clear();
    EXPECT_TRUE(Run(C::kOnSave));
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(Run(C::kInitEvent));
    // InitEvent hides both objects although the event has not been started.
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@event)", "HIDE(@fx)"));
    // This index belongs to a sound and not to a script, so there is nothing to run and the answer
    // is false.
    EXPECT_FALSE(Run(C::kFirstSound));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    // The values are picked so that a change would show: the states are not 0, and the chrono is 9
    // while the clock reads -1.
    r().objectState = QelData(1.0);
    r().particleState = QelData(2.0);
    r().soundState = QelData(0.5);
    r().chrono = QelData(9.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // Nor is a strand put back, nor the clock read.
    EXPECT_EQ(Num(r().objectState), 1);
    EXPECT_EQ(Num(r().particleState), 2);
    EXPECT_EQ(Num(r().soundState), 0.5);
    EXPECT_EQ(r().chrono.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(Num(r().chrono), 9);
}

}  // namespace
