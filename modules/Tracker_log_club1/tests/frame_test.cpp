// The club's frame: what every module owes, its seventeen attributes (none of whose writes
// posts) and its initial values.
#include "club_fixture.h"
#include "frame_checks.h"

using namespace club_test;

namespace {

using Frame = Club;

const std::pair<int32_t, QelData C::*> kAttributes[] = {
    {0x401FB, &C::particlePile}, {0x400C0, &C::ratePile},     {0x10188, &C::extraValue1}, {0x10189, &C::extraValue2},
    {0x1018E, &C::extraValue3},  {0x101C1, &C::speechArg1},   {0x101C2, &C::speechArg2},  {0x101C0, &C::extraValue4},
    {0x102DB, &C::extraValue5},  {0x10034, &C::speechShown},  {0x10135, &C::ambientSound}, {0x10260, &C::track},
    {0x10207, &C::nearCount},    {0x300B8, &C::proximityArg}, {0x101B7, &C::speechUser},  {0x101B5, &C::speechState},
    {0x1026F, nullptr},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwesAndNoWritePosts) {
    using Id = qel::lpi::Id;
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& [a, m] : kAttributes) attributes.push_back(a);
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
    C& c = r();
    ASSERT_EQ(c.qelLevel_.firstVariable, 4);
    int32_t position = 0;
    for (const auto& [a, member] : kAttributes) {
        ++position;
        Clear();
        ASSERT_TRUE(host.Write(*e, a, QelData(500.0 + position)));
        EXPECT_EQ(Posts(), 0u) << a;
        if (member) EXPECT_EQ(Num(c.*member), 500 + position) << a;
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(4 + position, got, value));
        EXPECT_EQ(got, a);
        EXPECT_EQ(Num(value), 500 + position);
    }
    int32_t got = 0;
    QelData value;
    EXPECT_FALSE(c.GetVariable(4 + 18, got, value));
    ASSERT_TRUE(c.GetVariable(4, got, value));
    EXPECT_EQ(Num(value), 517);  // the base's copy of the marker
}

TEST_F(Frame, InitGivesThePeriodAndThePlaysAndZeroesTheScratch) {
    Make(10, 0);
    const C& c = r();
    EXPECT_EQ(Num(c.musicPeriod), 10);
    EXPECT_EQ(Num(c.trackPlays), 4);
    EXPECT_EQ(Num(c.playsLeft), 4);
    for (const QelData* m : {&c.spare1, &c.lastNearCount, &c.particleCount, &c.speechEntry, &c.speechText,
                             &c.speechHandle, &c.entryExtra1, &c.trackStep, &c.spare2, &c.spare3, &c.trackSpan,
                             &c.work, &c.spare4, &c.entryExtra2, &c.entryExtra3, &c.currentParticle, &c.spare5,
                             &c.particleIndex, &c.spare6, &c.rateFactor, &c.musicStarted}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER) << qel::test::Place(c.particlePile, *m);
        EXPECT_EQ(Num(*m), 0) << qel::test::Place(c.particlePile, *m);
    }
    for (const QelData* m : {&c.particlePile, &c.nearCount, &c.speechUser, &c.localUser, &c.speechShown})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.particlePile, *m);
    EXPECT_EQ(qel::test::Place(c.particlePile, c.musicStarted), 40);
    EXPECT_EQ(Num(c.track), 10);  // as the engine wrote it
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(10);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
