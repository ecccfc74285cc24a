// The club's frame: what every module owes, its seventeen attributes (none of whose writes
// posts) and its initial values.
#include "club_fixture.h"
#include "frame_checks.h"

using namespace club_test;

namespace {

using Frame = Club;

// Each row gives the position, the attribute and the member that serves it. The attribute's type
// stands above its low 16 bits: 0x10260 is type 1 with number 0x260 = 608, so AID_1_608, the
// track. The last row, AID_1_623, has no member of the club's own.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x401FB, &C::particlePile}, {2, 0x400C0, &C::ratePile}, {3, 0x10188, &C::extraValue1},
    {4, 0x10189, &C::extraValue2}, {5, 0x1018E, &C::extraValue3}, {6, 0x101C1, &C::speechArg1},
    {7, 0x101C2, &C::speechArg2}, {8, 0x101C0, &C::extraValue4}, {9, 0x102DB, &C::extraValue5},
    {10, 0x10034, &C::speechShown}, {11, 0x10135, &C::ambientSound}, {12, 0x10260, &C::track},
    {13, 0x10207, &C::nearCount}, {14, 0x300B8, &C::proximityArg}, {15, 0x101B7, &C::speechUser},
    {16, 0x101B5, &C::speechState}, {17, 0x1026F, nullptr},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwesAndNoWritePosts) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    // AID_1_623 already stands among the four ahead of the club's seventeen, so the list holds it
    // twice, at positions 4 and 4 + 17 = 21.
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::ISPLAYER, Id::SOUNDGETATTENUATION, Id::STARTLOGIC, Id::PROXITAKE, Id::PILEENTRY,
                    Id::FXSETPARAM, Id::SOUNDSTART2, Id::STOPLOGIC, Id::FLOOR, Id::SOUNDGETLENGTH, Id::GETENCENTRY,
                    Id::STARTDIRE, Id::SHOWOUTPUTENCENTRY},
        .posts = false,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    Make(10, 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 17);
}

TEST_F(Frame, InitGivesThePeriodAndThePlaysAndZeroesTheScratch) {
    // Flags 0 keep OnLoad from running; it would replace the period of 10 by the length of the
    // first sound.
    Make(10, 0);
    const C& c = r();
    EXPECT_EQ(Num(c.musicPeriod), 10);
    EXPECT_EQ(Num(c.trackPlays), 4);
    EXPECT_EQ(Num(c.playsLeft), 4);
    qel::test::ExpectStartNumbers(c.particlePile, {&c.spare1, &c.lastNearCount, &c.particleCount, &c.speechEntry,
                                  &c.speechText, &c.speechHandle, &c.entryExtra1, &c.trackStep, &c.spare2, &c.spare3,
                                  &c.trackSpan, &c.work, &c.spare4, &c.entryExtra2, &c.entryExtra3, &c.currentParticle,
                                  &c.spare5, &c.particleIndex, &c.spare6, &c.rateFactor, &c.musicStarted}, 0);
    // These start empty, not as the number 0 like the scratch: nearCount is empty while
    // lastNearCount is 0.
    for (const QelData* m : {&c.particlePile, &c.nearCount, &c.speechUser, &c.localUser, &c.speechShown})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.particlePile, *m);
    // Place counts members from particlePile, so 40 for the last one means the 41 variables follow
    // each other without a gap.
    EXPECT_EQ(qel::test::Place(c.particlePile, c.musicStarted), 40);
    EXPECT_EQ(Num(c.track), 10);  // as the engine wrote it
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(10);
    // A marker: 7 survives only if ActuParticle returns before it sets its index.
    r().particleIndex = QelData(7.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().particleIndex), 7);  // nor is the particle walk started
}

}  // namespace
