// A laser-quest player: its frame, loading as the local user's element or another player's,
// the alerts, the countdown, the end and hit signals, the relay slots and the roster.
#include "element_test.h"
#include "frame_checks.h"
#include "player_fixture.h"

using namespace player_test;
using qel::lpi::Id;

namespace {

// The level's own attributes in GetVariable's order and the members that store them; AID_1_623,
// served last, is the room base's seventh value.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_1_507, &C::value1_507},       {2, aid::AID_1_547, &C::value1_547},
    {3, aid::AID_1_720, &C::masterObject},     {4, aid::AID_1_721, &C::passive},
    {5, aid::AID_1_192, &C::huntSetting1},     {6, aid::AID_1_185, &C::pointsPerHit},
    {7, aid::AID_1_184, &C::pointsLostPerHit}, {8, aid::AID_1_188, &C::shotSeconds},
    {9, aid::AID_1_189, &C::playerLimit},      {10, aid::AID_1_190, &C::huntSetting2},
    {11, aid::AID_1_193, &C::huntSetting3},    {12, aid::AID_NET_EVENT, &C::netEvent},
    {13, aid::AID_3_721, &C::endSignal},       {14, aid::AID_3_722, &C::hitSignal},
    {15, aid::AID_TRACKER_SIGNAL, &C::slot1},  {16, aid::AID_3_185, &C::slot2},
    {17, aid::AID_3_184, &C::slot3},           {18, aid::AID_3_188, &C::slot4},
    {19, aid::AID_3_189, &C::slot5},           {20, aid::AID_3_190, &C::slot6},
    {21, aid::AID_3_193, &C::slot7},           {22, aid::AID_REPLAY, &C::slot8},
    {23, aid::AID_3_186, &C::slot9},           {24, aid::AID_3_187, &C::slot10},
    {25, aid::AID_OBJECT_PILE, &C::players},   {26, aid::AID_4_557, &C::scores},
    {27, aid::AID_4_185, &C::ranks},           {28, aid::AID_RANKING, &C::order},
    {29, aid::AID_CLICK, &C::lastClicked},     {30, aid::AID_CLICK_2, &C::lastClicked2},
};

TEST_F(Player, IsTheRuntimesFrameWithItsTablesAndBindsAllOrNothing) {
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Keys 2 to 17 are the level's own sixteen entries, continuing after the base's entry, so a
    // new script has to move the upper bound here as well.
    for (int32_t k = 2; k <= 17; ++k) keys.push_back(k);
    // AID_1_623 is expected twice: here among the base's attributes, and once more after the
    // level's own, because the level serves it again from the base.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    // The rows of kOwnAttributes serve this check and the member test below, so an attribute added
    // to the level needs its row at its exact place in the order.
    for (const auto& a : kOwnAttributes) attributes.push_back(a.aid);
    attributes.push_back(aid::AID_1_623);
    qel::test::ExpectFrame<C>(
        host,
        {.module = kModule,
         .kidIndex = C::kKind,
         .tableSize = C::kTableShare,
         .entryKeys = keys,
         .attributes = attributes,
         .binding = {Id::GETUSERSID,   Id::GETTRACKER,      Id::GETPARENT,    Id::FXSETPARAM,    Id::PILEENTRY,
                     Id::SHOW,         Id::SOUNDSTART2,     Id::HUNT,         Id::STARTLOGIC,    Id::STOPLOGIC,
                     Id::NETSETVALUE,  Id::SETPARENT,       Id::SETPOSITION,  Id::DISPLAYNUMBER, Id::FLOOR,
                     Id::SETPILEINDEX, Id::CALLBACKONEVENT, Id::DISPLAYLABEL, Id::LISTINIT,      Id::LISTSETFORMAT,
                     Id::LISTADDENTRY, Id::LISTSHOW},
         .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
}

TEST_F(Player, EachAttributeIsStoredInItsOwnMember) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    r().notifyEnabled = false;  // a relay slot's change message would forward it and empty it
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

TEST_F(Player, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Player, TheLevelServesAid1623FromTheBaseAndItsInitialValues) {
    // Flags of 0 make the fixture skip Activate. Make writes settings such as the points per hit,
    // but none of the members compared below, so they still show their initial values.
    Make(true, 0);
    C& c = r();
    int32_t attribute = 0;
    QelData value;
    // Offsets from firstVariable count from 1, as the rows do: 22 is AID_REPLAY's row, and 31 is
    // the place just after the thirty own rows.
    ASSERT_TRUE(c.GetVariable(c.qelLevel_.firstVariable + 22, attribute, value));
    EXPECT_EQ(attribute, aid::AID_REPLAY);
    ASSERT_TRUE(c.GetVariable(c.qelLevel_.firstVariable + 31, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_623);
    // The bound is set through the level and read back through CTracker_log, which shows that the
    // level passes AID_1_623 on to the base instead of keeping a bound of its own.
    ASSERT_TRUE(c.SetMinValue(QelData(aid::AID_1_623, IDT_AID), -2));
    QelData bound;
    ASSERT_TRUE(c.CTracker_log::GetMinValue(QelData(aid::AID_1_623, IDT_AID), bound));
    EXPECT_EQ(Num(bound), -2);
    for (const auto& [member, v] : std::vector<std::pair<QelData C::*, double>>{{&C::playerCount, 1},
                                                                                {&C::workRank, 1},
                                                                                {&C::workPosition, 1},
                                                                                {&C::chronoSize, 80},
                                                                                {&C::numberSize, -50},
                                                                                {&C::resultsMillis, 15000},
                                                                                {&C::score, 0},
                                                                                {&C::ownIndex, 0}})
        EXPECT_EQ(Num(c.*member), v);
    // Empty, not 0: loading writes the flag only on another player's element. The scripts' test of
    // passive against 0 has to accept an empty value, or the local user's element would never
    // play.
    EXPECT_TRUE(c.passive.IsEmpty());
    EXPECT_TRUE(c.messageNumber.IsEmpty());
    EXPECT_EQ(qel::test::Place(c.value1_507, c.ownIndex), 58);
}

TEST_F(Player, TheLocalUsersOwnElementFindsItsProjectileAndPutsTheBlastsOut) {
    Make();
    EXPECT_TRUE(r().passive.IsEmpty());
    // The fixture hangs each tracker below the effect it marks, so the lookup has to end at the
    // tracker's parent: tracker 12 leads to shot, whose own parent is then taken as the
    // projectile.
    EXPECT_TRUE(r().shotEffect == Obj(*shot));
    EXPECT_TRUE(r().projectile == Obj(*projectile));
    EXPECT_TRUE(r().blastEffect1 == Obj(*blast1));
    EXPECT_TRUE(r().blastEffect2 == Obj(*blast2));
    EXPECT_TRUE(r().projectileHome == Obj(e->object()));
    // Loading puts out the two blasts only, the first before the second; the shot effect gets no
    // call.
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@blast1, 0, -99, 0, -9999, -9999)",
                                                   "FXSETPARAM(@blast2, 0, -99, 0, -9999, -9999)"));
    // The lock is 0 while the effects are changed and has to be back at 1 when loading ends.
    EXPECT_EQ(Num(Lock()), 1);
}

TEST_F(Player, AnotherPlayersElementMarksItselfPassiveAndReactsToNothing) {
    Make(false);
    EXPECT_EQ(Num(r().passive), 1);
    // The user's chain leads elsewhere: it looks for no projectile or effect of its own.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "GETTRACKER(@user, 54, 0)",
                                     "GETTRACKER(@tracker54, 99, @tracker54)", "GETPARENT(@tracker99, 0)"));
    Clear();
    Playing();
    Write(aid::AID_3_721, QelData(1));
    Write(aid::AID_3_722, QelData(1));
    Write(aid::AID_3_185, QelData(7));
    EXPECT_THAT(Calls(), IsEmpty());
    // The passive test returns before the alert is looked at, so 100 x 30 + 3 stays in netEvent;
    // an element that plays would have set it back to 0. Slot 2 keeps its 7 for the same reason.
    EXPECT_EQ(Num(r().netEvent), 3003);
    EXPECT_EQ(Num(r().slot2), 7);
    EXPECT_EQ(Num(r().inGame), 0);
}

TEST_F(Player, WithoutTheUsersTrackersLoadingEndsQuietly) {
    // The answer has to be replaced before Make, since loading runs inside it. With no user object
    // the first tracker lookup finds nothing, and loading returns before it compares owners, which
    // leaves passive unset.
    host.SetAnswer("GETUSERSID", [](qel::engine::LpiCall& c) { c[0] = QelData(SITID()); });
    Make();
    EXPECT_TRUE(r().passive.IsEmpty());
    EXPECT_THAT(CallsOf("GETTRACKER"), ElementsAre("GETTRACKER(no-object, 54, 0)"));
}

// An alert: 100 x seconds + players, the players bounded by AID_1_189.
struct AlertCase {
    double value, limit;
    double seconds, players;
};
// 9003 / 100 is floored to 90 seconds and the remaining 3 are the players. 3005 comes twice, so
// that a limit of 4 cuts its 5 players to 4. 100 is the smallest alert: one second and no players,
// so the roster loop does not run.
const AlertCase kAlerts[] = {
    {9003, 8, 90, 3}, {1501, 8, 15, 1}, {3005, 8, 30, 5}, {3005, 4, 30, 4}, {100, 8, 1, 0},
};

TEST_F(Player, AnAlertGivesTheSecondsLeftAndThePlayersBoundedByTheLimit) {
    Make();
    Roster();
    for (const AlertCase& a : kAlerts) {
        SCOPED_TRACE(a.value);
        Write(aid::AID_1_189, QelData(a.limit));
        Clear();
        Write(aid::AID_NET_EVENT, QelData(a.value));
        EXPECT_EQ(Num(r().playerCount), a.players);
        // The callbacks follow playerCount and not the roster's length: 3005 under a limit of 8
        // gives five calls although the roster holds three objects.
        EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), static_cast<size_t>(a.players));
        EXPECT_EQ(Num(r().netEvent), 0);
        StopTimer(C::kgestionChrono);
        // Only the alert that finds inGame at 0 runs the countdown at once, which takes 90 down to
        // 89. The later ones leave their seconds untouched, so 9003 has to stay the first row.
        EXPECT_EQ(Num(r().secondsLeft), a.seconds - (a.value == 9003 ? 1 : 0));  // the first alert's tick counted one
    }
}

TEST_F(Player, TheFirstAlertStartsTheGameAndTheCountdownLaterOnesOnlyRefreshThem) {
    Make();
    Roster();
    r().score = QelData(17);
    Clear();
    Write(aid::AID_NET_EVENT, QelData(303));
    EXPECT_EQ(Num(r().score), 0);
    EXPECT_EQ(Num(r().inGame), 1);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(7, no-id, 32, no-id, -100, 70, 16777215, 0.5, 0.8, 8, 9000)"));
    EXPECT_EQ(CallsOf("CALLBACKONEVENT")[0], "CALLBACKONEVENT(@other1, 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    // 10000 marks a score still awaited, one for each of the three roster positions.
    EXPECT_EQ(qel::test::PileNumbers(r().scores), (std::vector<double>{10000, 10000, 10000}));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ::testing::Contains("STARTLOGIC(" + Key(C::kgestionChrono) + ", 1000, -1, empty)"));
    // The countdown shows 3, 2, 1 and 0 a second apart and stops.
    for (int32_t k = 0; k < 4; ++k) host.Advance(1000);
    // The alert itself shows the 3, and the first three advances show 2, 1 and 0. Reaching 0
    // starts no new timer, so the fourth advance adds nothing.
    EXPECT_EQ(CallsOf("DISPLAYNUMBER"),
              (std::vector<std::string>{"DISPLAYNUMBER(6, 3, 80, 16777215, 0.97, 0.97, 3, 4000)",
                                        "DISPLAYNUMBER(6, 2, 80, 16777215, 0.97, 0.97, 3, 4000)",
                                        "DISPLAYNUMBER(6, 1, 80, 16777215, 0.97, 0.97, 3, 4000)",
                                        "DISPLAYNUMBER(6, 0, 80, 16777215, 0.97, 0.97, 3, 4000)"}));
    EXPECT_FALSE(Pending(C::kgestionChrono));
    r().score = QelData(9);
    Clear();
    // With inGame already 1 the alert replaces the seconds and the player count but neither resets
    // the score nor restarts the countdown, so 12 stays as written.
    Write(aid::AID_NET_EVENT, QelData(1203));
    EXPECT_EQ(Num(r().score), 9);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
    EXPECT_EQ(Num(r().secondsLeft), 12);
}

TEST_F(Player, BelowOneHundredNoAlertIsTakenAndTheEndAndHitSignalsAreLookedAt) {
    Make();
    Playing();
    StopTimer(C::kgestionChrono);
    r().score = QelData(10);
    Clear();
    // 12 is below the alert unit, so it is neither used nor cleared, and each later change message
    // goes on to the end and hit signals.
    Write(aid::AID_NET_EVENT, QelData(12));
    EXPECT_EQ(Num(r().netEvent), 12);
    EXPECT_THAT(Calls(), IsEmpty());
    Write(aid::AID_3_722, QelData(1));
    EXPECT_EQ(Num(r().score), 5);
    EXPECT_EQ(Num(r().hitSignal), 0);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(8, -5, -50, 255, 0.5, 0.2, 8, 3000)"));
    // -97 - 5 would be -102; the score stops at -99, which keeps every score clear of the 100 that
    // means an empty slot.
    r().score = QelData(-97);
    Write(aid::AID_3_722, QelData(1));
    EXPECT_EQ(Num(r().score), -99);
}

TEST_F(Player, AnAlertAndAnEndBeforeOneChangeMessageHandleTheAlertAndLeaveTheEnd) {
    Make();
    Playing();
    // Set on the member directly, so no change message runs for it and the alert's message is the
    // first to find both.
    r().endSignal = QelData(1);
    Write(aid::AID_NET_EVENT, QelData(2003));
    EXPECT_EQ(Num(r().inGame), 1);
    EXPECT_EQ(Num(r().endSignal), 1);
    // 100 is the empty-slot value, so this write causes a run without counting as a score. The
    // alert has put netEvent back to 0, so this run reaches the end signal.
    Write(aid::AID_3_185, QelData(100));  // the next change message
    EXPECT_EQ(Num(r().inGame), 0);
    EXPECT_EQ(Num(r().endSignal), 0);
}

TEST_F(Player, EveryRunCopiesEachRelaySlotHoldingAScoreIntoTheResultsAndEmptiesIt) {
    Make();
    Playing();
    // A countdown tick with seconds left sets scoresReceived to 0, which would spoil the counts
    // below.
    StopTimer(C::kgestionChrono);
    r().scoresReceived = QelData(0);
    // Slot 1 is filled without a change message, so the single run caused by slot 2 has to collect
    // both. The third entry keeps 10000 because no score came for it.
    r().slot1 = QelData(40);
    Write(aid::AID_3_185, QelData(-5));
    EXPECT_EQ(Num(r().scoresReceived), 2);
    EXPECT_EQ(qel::test::PileNumbers(r().scores), (std::vector<double>{40, -5, 10000}));
    EXPECT_EQ(Num(r().slot1), 100);
    EXPECT_EQ(Num(r().slot2), 100);
    Write(aid::AID_3_184, QelData(100));  // exactly 100: an empty slot
    EXPECT_EQ(Num(r().scoresReceived), 2);
    // 0 is a real score and is counted. The slot's number alone picks the entry, so the pile grows
    // to ten although three players are in the game.
    Write(aid::AID_3_187, QelData(0));  // slot 10 fills entry 10, whatever the roster
    EXPECT_EQ(Num(r().scoresReceived), 3);
    EXPECT_EQ(r().scores.PileSize(), 10);
}

}  // namespace
