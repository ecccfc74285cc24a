// The workshop's frame: its attributes in order with their members, Init's
// start values, no change message and the binding of its entry points.
#include "frame_checks.h"
#include "workshop_fixture.h"

using namespace workshop_test;

namespace {

using Frame = Workshop;

// The rows give the order, the attribute id and the member that serves it. Both tests below read
// this table, so a new attribute needs its row here in the right place. The last row has a null
// pointer because no member is compared for it.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101FB, &C::spare1_507},     {2, 0x101EF, &C::controller},    {3, 0x40205, &C::colourButtons},
    {4, 0x40238, &C::typeButtons},    {5, 0x200AE, &C::spare2_174},    {6, 0x400AE, &C::burstSystems},
    {7, 0x402F3, &C::launchObjects},  {8, 0x401FB, &C::launchSystems}, {9, 0x40190, &C::busyFlags},
    {10, 0x40191, &C::burstTypes},    {11, 0x20238, &C::selector},     {12, 0x2022C, &C::launchEffect},
    {13, 0x300C0, &C::trackerSignal}, {14, 0x102D0, &C::spare1_720},   {15, 0x102D1, &C::spare1_721},
    {16, 0x102D2, &C::spare1_722},    {17, 0x102D3, &C::spare1_723},   {18, 0x102D4, &C::spare1_724},
    {19, 0x100B5, &C::clicked},       {20, 0x100B7, &C::click2},       {21, 0x1026F, nullptr},
};

TEST_F(Frame, TheFrameHoldsTheWorkshopsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The position attributes and AID_1_623 come ahead of the class's own, so these four must stay
    // in front of the table's rows.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's, not overridden
    // Keys 2 to 14 are the thirteen entries of FIREWORKS_ENTRIES in order, from OnLoad at 2
    // through ClicGo at 5 to StartParticle4 at 14. That puts kKind at 15; one more entry would
    // move it and the sound records behind it.
    for (int32_t k = 2; k <= 14; ++k) keys.push_back(k);
    EXPECT_EQ(C::kKind, 15);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::GETNETINFO, Id::GETTRACKER, Id::GETPARENT, Id::SETPILEINDEX, Id::CALLBACKONEVENT,
                           Id::STARTANIMCOLOR, Id::GETPILESIZE, Id::GETUSERSID, Id::PILEENTRY, Id::CHECKPILE,
                           Id::GETSCALE, Id::ABS, Id::STARTANIMSCALE, Id::FXSETPARAM, Id::SOUNDSTART2,
                           Id::GETROTATIONANGLE2, Id::GETPOSITION, Id::STARTANIMROTATE, Id::STARTANIMTRANSLATE2,
                           Id::STARTLOGIC, Id::HIDE, Id::STOPLOGIC, Id::SHOW},
               .posts = false,
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
}

TEST_F(Frame, EachAttributeServesItsMemberAndNoWritePostsAMessage) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The range follows from the four leading attributes and the 21 rows of the table, so the
    // second number has to grow with the table.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 21);
    // Notification is switched on first, so that a count of 0 posts comes from the class and not
    // from a disabled switch.
    r().notifyEnabled = true;
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, QelData(3.0));
    EXPECT_EQ(Num(r().trackerSignal), 3);
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Frame, InitGivesTheChoicesAndTheNetworkModeAndActivationArmsNoEntry) {
    // Without activation OnLoad has not run, so these are the values from initialisation, such as
    // a network mode of -1.
    Make(0);
    const C& c = r();
    qel::test::ExpectStartNumbers(c.spare1_507, {
        {c.firstColour, 1}, {c.secondColour, 12}, {c.chosenType, 1}, {c.lastPosition, 1}, {c.lastFirstColour, 1},
        {c.lastSecondColour, 12}, {c.netMode, -1}, {c.setUpDone, 0}, {c.clickedPosition, 1}, {c.entryCount, 0},
        {c.unused46, 0}});
    for (const QelData* m : {&c.foundObject, &c.parentObject, &c.localUser, &c.selector})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.spare1_507, *m);
    // Counted from 0 at spare1_507, netMode is the 48th and last member, so its place is 47.
    // Adding or removing a member before it breaks this check.
    EXPECT_EQ(qel::test::Place(c.spare1_507, c.netMode), 47);
    Clear();
    // Flags 1 and 4 leave out the 2 contained in Make's default of 7. The trace stays empty here,
    // whereas 7 runs the load.
    host.Activate(*e, 1 | 4);  // no timer of its own, no LogicActivate of its own
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
