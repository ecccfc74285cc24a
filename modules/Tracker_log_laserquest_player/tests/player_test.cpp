// A laser-quest player: its frame, loading as the local user's element or another player's,
// the alerts, the countdown, the end and hit signals, the relay slots and the roster.
#include "frame_checks.h"
#include "player_fixture.h"

using namespace player_test;
using qel::lpi::Id;

namespace {

TEST(PlayerFrame, MeetsTheFrameChecks) {
    Host host;
    qel::test::FrameFacts f{.module = kModule, .kidIndex = C::kKind, .tableSize = C::kTableShare,
                            .type = qel::LOGICTYPE_DERIVED};
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = 2; k <= 17; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_1_507, aid::AID_1_547,
                    aid::AID_1_720, aid::AID_1_721, aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188,
                    aid::AID_1_189, aid::AID_1_190, aid::AID_1_193, aid::AID_NET_EVENT, aid::AID_3_721, aid::AID_3_722};
    for (int32_t a : kRelay) f.attributes.push_back(a);
    for (int32_t a : {aid::AID_OBJECT_PILE, aid::AID_4_557, aid::AID_4_185, aid::AID_RANKING, aid::AID_CLICK,
                      aid::AID_CLICK_2, aid::AID_1_623})
        f.attributes.push_back(a);
    f.binding = {Id::GETUSERSID, Id::GETTRACKER, Id::GETPARENT,   Id::FXSETPARAM,      Id::PILEENTRY,    Id::SHOW,
                 Id::SOUNDSTART2, Id::HUNT,      Id::STARTLOGIC,  Id::STOPLOGIC,       Id::NETSETVALUE,  Id::SETPARENT,
                 Id::SETPOSITION, Id::DISPLAYNUMBER, Id::FLOOR,   Id::SETPILEINDEX,    Id::CALLBACKONEVENT,
                 Id::DISPLAYLABEL, Id::LISTINIT, Id::LISTSETFORMAT, Id::LISTADDENTRY,  Id::LISTSHOW};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Player, TheLevelServesAid1623FromTheBaseAndItsInitialValues) {
    Make(true, 0);
    C& c = p();
    int32_t attribute = 0;
    QelData value;
    ASSERT_TRUE(c.GetVariable(c.qelLevel_.firstVariable + 22, attribute, value));
    EXPECT_EQ(attribute, aid::AID_REPLAY);
    ASSERT_TRUE(c.GetVariable(c.qelLevel_.firstVariable + 31, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_623);
    ASSERT_TRUE(c.SetMinValue(QelData(aid::AID_1_623, IDT_AID), -2));
    QelData bound;
    ASSERT_TRUE(c.CTracker_log::GetMinValue(QelData(aid::AID_1_623, IDT_AID), bound));
    EXPECT_EQ(N(bound), -2);
    for (const auto& [member, v] : std::vector<std::pair<QelData C::*, double>>{
             {&C::playerCount, 1}, {&C::workRank, 1}, {&C::workPosition, 1}, {&C::chronoSize, 80},
             {&C::numberSize, -50}, {&C::resultsMillis, 15000}, {&C::score, 0}, {&C::ownIndex, 0}})
        EXPECT_EQ(N(c.*member), v);
    EXPECT_TRUE(c.passive.IsEmpty());
    EXPECT_TRUE(c.messageNumber.IsEmpty());
    EXPECT_EQ(qel::test::Place(c.value1_507, c.ownIndex), 58);
}

TEST_F(Player, TheLocalUsersOwnElementFindsItsProjectileAndPutsTheBlastsOut) {
    Make();
    EXPECT_TRUE(p().passive.IsEmpty());
    EXPECT_TRUE(p().shotEffect == Obj(*shot));
    EXPECT_TRUE(p().projectile == Obj(*projectile));
    EXPECT_TRUE(p().blastEffect1 == Obj(*blast1));
    EXPECT_TRUE(p().blastEffect2 == Obj(*blast2));
    EXPECT_TRUE(p().projectileHome == Obj(e->object()));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@blast1, 0, -99, 0, -9999, -9999)",
                                                   "FXSETPARAM(@blast2, 0, -99, 0, -9999, -9999)"));
    EXPECT_EQ(N(Lock()), 1);
}

TEST_F(Player, AnotherPlayersElementMarksItselfPassiveAndReactsToNothing) {
    Make(false);
    EXPECT_EQ(N(p().passive), 1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    Clear();
    Playing();
    Write(aid::AID_3_721, Num(1));
    Write(aid::AID_3_722, Num(1));
    Write(aid::AID_3_185, Num(7));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(N(p().netEvent), 3003);
    EXPECT_EQ(N(p().slot2), 7);
    EXPECT_EQ(N(p().inGame), 0);
}

TEST_F(Player, WithoutTheUsersTrackersLoadingEndsQuietly) {
    host.SetAnswer("GETUSERSID", [](qel::engine::LpiCall& c) { c[0] = QelData(SITID()); });
    Make();
    EXPECT_TRUE(p().passive.IsEmpty());
    EXPECT_THAT(CallsOf("GETTRACKER"), ElementsAre("GETTRACKER(no-object, 54, 0)"));
}

// An alert: 100 x seconds + players, the players bounded by AID_1_189.
struct AlertCase {
    double value, limit;
    double seconds, players;
};
const AlertCase kAlerts[] = {
    {9003, 8, 90, 3}, {1501, 8, 15, 1}, {3005, 8, 30, 5}, {3005, 4, 30, 4}, {100, 8, 1, 0},
};

TEST_F(Player, AnAlertGivesTheSecondsLeftAndThePlayersBoundedByTheLimit) {
    Make();
    Roster();
    for (const AlertCase& a : kAlerts) {
        SCOPED_TRACE(a.value);
        Write(aid::AID_1_189, Num(a.limit));
        Clear();
        Write(aid::AID_NET_EVENT, Num(a.value));
        EXPECT_EQ(N(p().playerCount), a.players);
        EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), static_cast<size_t>(a.players));
        EXPECT_EQ(N(p().netEvent), 0);
        Stop(C::kgestionChrono);
        EXPECT_EQ(N(p().secondsLeft), a.seconds - (a.value == 9003 ? 1 : 0));  // the first alert's tick counted one
    }
}

TEST_F(Player, TheFirstAlertStartsTheGameAndTheCountdownLaterOnesOnlyRefreshThem) {
    Make();
    Roster();
    p().score = Num(17);
    Clear();
    Write(aid::AID_NET_EVENT, Num(303));
    EXPECT_EQ(N(p().score), 0);
    EXPECT_EQ(N(p().inGame), 1);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(7, no-id, 32, no-id, -100, 70, 16777215, 0.5, 0.8, 8, 9000)"));
    EXPECT_EQ(CallsOf("CALLBACKONEVENT")[0], "CALLBACKONEVENT(@other1, 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(qel::test::PileNumbers(p().scores), (std::vector<double>{10000, 10000, 10000}));
    // The countdown shows 3, 2, 1 and 0 a second apart and stops.
    for (int32_t k = 0; k < 4; ++k) host.Advance(1000);
    EXPECT_EQ(CallsOf("DISPLAYNUMBER"), (std::vector<std::string>{"DISPLAYNUMBER(6, 3, 80, 16777215, 0.97, 0.97, 3, 4000)",
                                                                  "DISPLAYNUMBER(6, 2, 80, 16777215, 0.97, 0.97, 3, 4000)",
                                                                  "DISPLAYNUMBER(6, 1, 80, 16777215, 0.97, 0.97, 3, 4000)",
                                                                  "DISPLAYNUMBER(6, 0, 80, 16777215, 0.97, 0.97, 3, 4000)"}));
    EXPECT_FALSE(Pending(C::kgestionChrono));
    p().score = Num(9);
    Clear();
    Write(aid::AID_NET_EVENT, Num(1203));
    EXPECT_EQ(N(p().score), 9);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
    EXPECT_EQ(N(p().secondsLeft), 12);
}

TEST_F(Player, BelowOneHundredNoAlertIsTakenAndTheEndAndHitSignalsAreLookedAt) {
    Make();
    Playing();
    Stop(C::kgestionChrono);
    p().score = Num(10);
    Clear();
    Write(aid::AID_NET_EVENT, Num(12));
    EXPECT_EQ(N(p().netEvent), 12);
    EXPECT_THAT(Calls(), IsEmpty());
    Write(aid::AID_3_722, Num(1));
    EXPECT_EQ(N(p().score), 5);
    EXPECT_EQ(N(p().hitSignal), 0);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(8, -5, -50, 255, 0.5, 0.2, 8, 3000)"));
    p().score = Num(-97);
    Write(aid::AID_3_722, Num(1));
    EXPECT_EQ(N(p().score), -99);
}

TEST_F(Player, AnAlertAndAnEndBeforeOneChangeMessageHandleTheAlertAndLeaveTheEnd) {
    Make();
    Playing();
    p().endSignal = Num(1);
    Write(aid::AID_NET_EVENT, Num(2003));
    EXPECT_EQ(N(p().inGame), 1);
    EXPECT_EQ(N(p().endSignal), 1);
    Write(aid::AID_3_185, Num(100));  // the next change message
    EXPECT_EQ(N(p().inGame), 0);
    EXPECT_EQ(N(p().endSignal), 0);
}

TEST_F(Player, EveryRunCopiesEachRelaySlotHoldingAScoreIntoTheResultsAndEmptiesIt) {
    Make();
    Playing();
    Stop(C::kgestionChrono);
    p().scoresReceived = Num(0);
    p().slot1 = Num(40);
    Write(aid::AID_3_185, Num(-5));
    EXPECT_EQ(N(p().scoresReceived), 2);
    EXPECT_EQ(qel::test::PileNumbers(p().scores), (std::vector<double>{40, -5, 10000}));
    EXPECT_EQ(N(p().slot1), 100);
    EXPECT_EQ(N(p().slot2), 100);
    Write(aid::AID_3_184, Num(100));  // exactly 100: an empty slot
    EXPECT_EQ(N(p().scoresReceived), 2);
    Write(aid::AID_3_187, Num(0));    // slot 10 fills entry 10, whatever the roster
    EXPECT_EQ(N(p().scoresReceived), 3);
    EXPECT_EQ(p().scores.PileSize(), 10);
}

}  // namespace
