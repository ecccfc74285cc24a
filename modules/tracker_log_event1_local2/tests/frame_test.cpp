// The timed world event's frame, for each build: what every module owes, its 34 attributes, the
// three of kind 3 that post and the initial values.
#include "event_fixture.h"
#include "frame_checks.h"

using namespace event_test;

namespace {

using Frame = Event;

const std::pair<int32_t, QelData C::*> kAttributes[] = {
    {0x101EE, &C::chronoSource},      {0x2030C, &C::value780},         {0x2030D, &C::showTime},
    {0x2030E, &C::hideTime},          {0x2031C, &C::particleObject},   {0x2031D, &C::particleStartTime},
    {0x2031E, &C::particleStopTime},  {0x2031F, &C::particleRate},     {0x20320, &C::soundNumber},
    {0x20321, &C::soundTime},         {0x20322, &C::soundParam1},      {0x20323, &C::soundParam6},
    {0x20324, &C::motionMode},        {0x20325, &C::motionValue},      {0x20326, &C::value806},
    {0x1030C, &C::objectState},       {0x1030D, &C::particleState},    {0x1030E, &C::soundState},
    {0x102D0, &C::value720},          {0x102D1, &C::value721},         {0x102D2, &C::value722},
    {0x102D3, &C::value723},          {0x102D4, &C::value724},         {0x102D5, &C::value725},
    {0x102D6, &C::value726},          {0x102D7, &C::soundHandle},      {0x102D8, &C::value728},
    {0x302D0, &C::netEvent},          {0x302D1, &C::notifiedValue721}, {0x302D2, &C::notifiedValue722},
    {0x10108, &C::chrono},            {0x1026F, nullptr},              {0x100B5, &C::click},
    {0x100B7, &C::click2},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& [a, m] : kAttributes) attributes.push_back(a);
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
    EXPECT_EQ(C::kSounds, C::kTableShare - 10);
}

TEST_F(Frame, GetVariableHandsOutTheAttributesInOrderAndTheKindThreeOnesPostOncePerWrite) {
    Make({}, 0);
    C& c = r();
    ASSERT_EQ(c.qelLevel_.firstVariable, 4);
    int32_t position = 0;
    for (const auto& [a, member] : kAttributes) {
        ++position;
        Clear();
        ASSERT_TRUE(host.Write(*e, a, QelData(300.0 + position)));
        EXPECT_EQ(Posts(), (a >> 16) == 3 ? 1u : 0u) << a;
        if (member) EXPECT_EQ(Num(c.*member), 300 + position) << a;
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(4 + position, got, value));
        EXPECT_EQ(got, a);
        EXPECT_EQ(Num(value), 300 + position);
    }
    int32_t got = 0;
    QelData value;
    EXPECT_FALSE(c.GetVariable(4 + 35, got, value));
    EXPECT_FALSE(c.GetVariable(-1, got, value));
    ASSERT_TRUE(c.GetVariable(4, got, value));
    EXPECT_EQ(got, aid::AID_1_623);
    EXPECT_EQ(Num(value), 332);
    // A chrono written from outside holds until the next run reads the clock again.
    Write(aid::AID_CHRONO, QelData(55.0));
    EXPECT_EQ(Num(host.read(*e, aid::AID_CHRONO)), 55);
    Write(aid::AID_1_494, Obj(*clock));
    SetChrono(3);
    Run(C::kGestion);
    EXPECT_EQ(Num(host.read(*e, aid::AID_CHRONO)), 3);
}

TEST_F(Frame, InitZeroesTheScriptVariablesAndLeavesTheAttributesToTheWorld) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "event", 0);
    const C& c = r();
    for (const QelData* m : {&c.spareVariable1, &c.spareVariable5, &c.spareVariable10, &c.spareVariable12,
                             &c.spareVariable14}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    for (const QelData* m : {&c.detachParent, &c.spareVariable11, &c.objectState, &c.netEvent, &c.chrono, &c.click2})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.chronoSource, *m);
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
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@event)", "HIDE(@fx)"));
    EXPECT_FALSE(Run(C::kFirstSound));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
