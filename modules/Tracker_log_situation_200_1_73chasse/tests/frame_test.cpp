// The hunt's frame: its attributes in order with their members, Init's start values, the
// entries' keys, the save pile and the binding.
#include "frame_checks.h"
#include "hunt_fixture.h"

using namespace hunt73_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// The attributes in their declared order, each with the member that stores it. The list is built
// on the first call and kept, so the spans made from it stay valid.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        const std::vector<std::pair<int32_t, QelData C::*>> list = {
            {0x3001E, &C::pulseSignal},    {0x4001E, &C::attribute4_30},  {0x400C0, &C::huntObjectPile},
            {0x400B9, &C::attribute4_185}, {0x401FB, &C::objectPile},     {0x101EF, &C::controller},
            {0x100B9, &C::attribute1_185}, {0x100B8, &C::huntCount},      {0x402E9, &C::attribute4_745},
            {0x400BF, &C::clickablePile},  {0x400B8, &C::exitPile},       {0x400C1, &C::appearancePile},
            {0x400BA, &C::shadowLights1},  {0x400BB, &C::shadowLights2},  {0x302E7, &C::attribute3_743},
            {0x100B5, &C::click},          {0x100B7, &C::click2},         {0x401EE, &C::attribute4_494},
            {0x101EE, &C::camera},         {0x4020A, &C::savePile}};
        std::vector<Row> r;
        // Rows are numbered from 1: the size is read before the row is added, so the first gets 0
        // + 1.
        for (const auto& [a, m] : list) r.push_back({static_cast<int32_t>(r.size()) + 1, a, m});
        return r;
    }();
    return rows;
}

class Frame : public Hunt {};

// Compares the frame with literal lists, so a change in the order of scripts, attributes or bound
// functions shows up here.
TEST_F(Frame, IsTheRuntimesFrameWithTheHuntsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The base class's LogicActivate comes first, then keys 3 to 29: the 26 scripts at 3 to 28 and
    // this level's LogicActivate at 29.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t j = 0; j < 27; ++j) keys.push_back(3 + j);
    // Four attributes come ahead of the hunt's own 20, so the order of the two groups matters.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const Row& a : Rows()) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = 30,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::STOPLOGIC,   Id::DISPLAYLABEL, Id::STARTLOGIC,   Id::CHECKPILE,     Id::PILEENTRY,
                           Id::SHOW,        Id::HIDE,         Id::FXSETPARAM,   Id::FXSHOWHIDE,    Id::SOUNDSTOP,
                           Id::SOUNDSTART2, Id::FLOOR,        Id::QELLOGTOASP,  Id::ASKQUESTION,
                           Id::CHANGEMOVINGANIMATIONSPEEDS,   Id::SETPARENT,    Id::SETPOSITION,   Id::SETCAMERA,
                           Id::DISPLAYNUMBER, Id::GETUSERSID, Id::ISPLAYER,     Id::SETFRICTION,
                           Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH,
                           Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE},
               .type = qel::LOGICTYPE_DERIVED});
}

TEST_F(Frame, EachAttributeIsStoredInItsMemberAndAOneInThePulseBecomesMinusOne) {
    Make(0);
    // Notification is off while plain storage is checked, so the pulse's rewriting of 1 does not
    // disturb it, and on again for the pulse itself.
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, std::span<const Row>(Rows()));
    r().notifyEnabled = true;
    Clear();
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Member(r().pulseSignal), -1);
    // Another value stays as written: the change to -1 applies to 1.
    Write(aid::AID_3_30, QelData(2.0));
    EXPECT_EQ(Member(r().pulseSignal), 2);
}

TEST_F(Frame, InitGivesThePlace73ValuesAndActivationArmsNoEntry) {
    Make(0);
    C& c = r();
    const std::vector<double> values = {Member(c.readyFlag),  Member(c.timeAllowed), Member(c.huntGoal),
                                        Member(c.scoreReport), Member(c.chronoX),    Member(c.chronoY),
                                        Member(c.chronoSize), Member(c.spare15),     Member(c.spare46),
                                        Member(c.resultKind), Member(c.gameRunning), Member(c.textCycles)};
    // The values follow the order of the list above: armed flag 1, 85 seconds, goal 10, score 100,
    // the countdown's place 3, 97 and size 50, then the spares and three zeros.
    EXPECT_EQ(values, (std::vector<double>{1, 85, 10, 100, 3, 97, 50, -1, 1000, 0, 0, 0}));
    // Init's zeros, each a number rather than left empty (which reads 0 as well).
    for (const QelData* m : {&c.textCycles, &c.clickableIndex, &c.huntObjectIndex, &c.eventLatch, &c.clickedHuntIndex,
                             &c.panoramaDuration, &c.cameraPushCount, &c.messagesMuted, &c.resultKind, &c.noiseIndex,
                             &c.gameRunning, &c.spare43, &c.spare45, &c.spare51, &c.pipIndex, &c.spare53,
                             &c.musicDraw, &c.spare55, &c.pickValue, &c.scratch, &c.labelY, &c.spare59, &c.spare60,
                             &c.spare61, &c.shownNumber, &c.loopIndex, &c.pileSize, &c.pileSize2,
                             &c.timeoutSoundHandle}) {
        // The type check is the one that catches a member dropped from InitialValues, since its
        // value would still read as 0.
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Member(*m), 0);
    }
    // These have no start value and must be empty until a script sets them; a 0 here would be a
    // change in behaviour.
    for (const QelData* m : {&c.player, &c.messageNumber, &c.timeLeft, &c.currentObject, &c.musicHandle})
        EXPECT_TRUE(m->IsEmpty());
    Clear();
    // This activation must start no timer at all.
    host.Activate(*e, 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    Clear();
    host.Activate(*e, 4);
    // The six saved numbers must reach the pile in this order.
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.8, 0.4, 0.4, 0.8, 0}));
}

// Each script has to return false before doing its work when there is no surface, as the gauge's
// first line does; a new script needs the same guard.
TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
