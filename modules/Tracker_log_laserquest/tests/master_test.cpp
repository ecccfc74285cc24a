// The laser-quest master: its frame, loading, the balls and gauge, the roster and its
// publication, the alerts, the chrono to the end of the game and the score relay.
#include "frame_checks.h"
#include "master_fixture.h"

using namespace master_test;
using qel::lpi::Id;
using qel::test::Like;

namespace {

// The level's own attributes in GetVariable's order and the members that store them; AID_1_623,
// served last, is the room base's seventh value.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_1_507, &C::value1_507},      {2, aid::AID_1_547, &C::slotsOwner},
    {3, aid::AID_1_192, &C::timeStep},        {4, aid::AID_1_185, &C::maxPlayers},
    {5, aid::AID_TRACKER_SIGNAL, &C::relay1}, {6, aid::AID_3_185, &C::relay2},
    {7, aid::AID_3_184, &C::relay3},          {8, aid::AID_3_188, &C::relay4},
    {9, aid::AID_3_189, &C::relay5},          {10, aid::AID_3_190, &C::relay6},
    {11, aid::AID_3_193, &C::relay7},         {12, aid::AID_REPLAY, &C::relay8},
    {13, aid::AID_3_186, &C::relay9},         {14, aid::AID_3_187, &C::relay10},
    {15, aid::AID_OBJECT_PILE, &C::roster},   {16, aid::AID_4_557, &C::resultPile},
    {17, aid::AID_CLICK, &C::clickedObject},  {18, aid::AID_CLICK_2, &C::clickedObject2},
};

// The expected attribute list names AID_1_623 twice: once among the four rows of the base and
// again after the eighteen own rows, because the level serves it a second time. Dropping either
// entry, or moving an own row, shifts the positions GetVariable counts by.
TEST_F(Master, IsTheRuntimesFrameWithItsTablesAndBindsAllOrNothing) {
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    for (int32_t k = 2; k <= 12; ++k) keys.push_back(k);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kOwnAttributes) attributes.push_back(a.aid);
    attributes.push_back(aid::AID_1_623);
    qel::test::ExpectFrame<C>(
        host,
        {.module = kModule,
         .kidIndex = C::kKind,
         .tableSize = C::kTableShare,
         .entryKeys = keys,
         .attributes = attributes,
         .binding = {Id::GETNETINFO,   Id::RPILEENTRY, Id::STARTLOGIC,  Id::GETTRACKER,          Id::GETPARENT,
                     Id::SHOW,         Id::STOPLOGIC,  Id::SETPOSITION, Id::CALLBACKONEVENT,     Id::STARTANIMCOLOR,
                     Id::GETPOSITION,  Id::FLOOR,      Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::CLEANPILE,
                     Id::RGETPILESIZE, Id::ADDPILE,    Id::GETPILESIZE, Id::PILEENTRY,           Id::NETSETVALUE,
                     Id::SETPILEINDEX},
         .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
}

TEST_F(Master, EachAttributeIsStoredInItsOwnMember) {
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    r().notifyEnabled = false;  // a relay slot's change message would forward it and empty it
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

// Flags of 0 keep Make from activating the element, so OnLoad has not run and the last checks see
// the starting values: netInfo at -1, gameTime at 0 and an empty roster.
TEST_F(Master, TheLevelServesAid1623FromTheBasesSeventhValueAndTheRelaySlotsByTheirRows) {
    Make(3, 0);
    C& c = r();
    Write(aid::AID_1_623, QelData(4));
    // The base reads its own member: the level's write and bound went there.
    QelData base, bound;
    ASSERT_TRUE(c.CTracker_log::GetValue(QelData(aid::AID_1_623, IDT_AID), base));
    EXPECT_EQ(Num(base), 4);
    ASSERT_TRUE(c.SetMinValue(QelData(aid::AID_1_623, IDT_AID), -3));
    ASSERT_TRUE(c.CTracker_log::GetMinValue(QelData(aid::AID_1_623, IDT_AID), bound));
    EXPECT_EQ(Num(bound), -3);
    int32_t attribute = 0;
    QelData value;
    // firstVariable is the position just before the first own row, so row n sits at first + n. Row
    // 12 is AID_REPLAY, holding the 100 that Make puts in every relay slot; first + 19 is one past
    // the eighteen own rows and reaches AID_1_623, with the 4 written above.
    const int32_t first = c.qelLevel_.firstVariable;
    ASSERT_TRUE(c.GetVariable(first + 12, attribute, value));
    EXPECT_EQ(attribute, aid::AID_REPLAY);
    EXPECT_EQ(Num(value), 100);
    ASSERT_TRUE(c.GetVariable(first + 19, attribute, value));
    EXPECT_EQ(attribute, aid::AID_1_623);
    EXPECT_EQ(Num(value), 4);
    EXPECT_EQ(Num(c.netInfo), -1);
    EXPECT_EQ(Num(c.gameTime), 0);
    EXPECT_TRUE(c.roster.IsEmpty());
}

TEST_F(Master, TheFirstLoadFindsTheArenaOnceEveryLoadRecolours) {
    // The two results are given different values so that a mix-up shows: OnLoad keeps the first as
    // netInfo, where a 1 would refuse clicks, and the second as netInfo2, where a 1 shows the
    // arena object.
    host.SetAnswer("GETNETINFO", [](qel::engine::LpiCall& call) {
        call[0] = QelData(0);
        call[1] = QelData(1);
    });
    Make();
    EXPECT_EQ(Num(r().loadedOnce), 1);
    EXPECT_TRUE(shown->shown);  // the second value 1 shows the parent of tracker 21
    EXPECT_TRUE(Pending(C::kInitBoules));
    // Six balls with three colour animations each.
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 18u);
    Clear();
    host.Activate(*e, 0);
    Run(C::kOnLoad);
    // A first load asks twice, once for netInfo and once inside the loadedOnce block for netInfo2.
    // A later load skips that block, so one call is left, no tracker is looked up, and only the
    // recolouring is repeated in full.
    EXPECT_EQ(CallsOf("GETNETINFO").size(), 1u);
    EXPECT_THAT(CallsOf("GETTRACKER"), IsEmpty());
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 18u);
}

TEST_F(Master, TheBallsAreFoundColouredAndMadeClickableAndTheMarkerStandsAtItsBase) {
    Make();
    Clear();
    // The set-up is due 203 ms after the load. Stopping at 202 and then stepping 1 ms pins the
    // delay from both sides.
    host.Advance(202);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    host.Advance(1);
    QelData C::*const found[] = {&C::ball1, &C::ball2, &C::ball3, &C::ball4, &C::ball5, &C::ball6};
    for (int32_t n = 1; n <= 6; ++n) EXPECT_TRUE(r().*found[n - 1] == Obj(*balls[n])) << n;
    EXPECT_TRUE(r().levelMarker == Obj(*marker));
    EXPECT_TRUE(r().levelBase == Obj(*base));
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@marker, 5, 0, 0, 0)"));
    const std::vector<std::string> colours = CallsOf("STARTANIMCOLOR");
    ASSERT_EQ(colours.size(), 18u);
    EXPECT_EQ(colours[0],
              "STARTANIMCOLOR(@ball1, 2, 0, 0, 2, empty, empty, empty, empty, empty, 1, 0, 0, 1, 1, 0.5, 1, 1, empty, "
              "empty)");
    EXPECT_EQ(colours[1],
              "STARTANIMCOLOR(@ball1, 0, 0, 0, 1, empty, empty, empty, empty, empty, 0, 0, 0, 1, 1, 0.5, 1, 1, empty, "
              "empty)");
    EXPECT_EQ(colours[2],
              "STARTANIMCOLOR(@ball1, 0, 0, 0, 4, empty, empty, empty, empty, empty, 0, 0, 0, 1, 1, 0.5, 1, 1, empty, "
              "empty)");
    const char* rgb[] = {"1, 0, 0", "1, 1, 0", "0, 1, 0", "0, 1, 1", "0, 0, 1", "1, 0, 1"};
    // Each ball takes three consecutive calls and the first of them carries its colour, so ball n
    // starts at index 3(n - 1): ball 4 at index 9, with 0, 1, 1.
    for (int32_t n = 1; n <= 6; ++n)
        EXPECT_THAT(colours[static_cast<size_t>(3 * (n - 1))],
                    ::testing::HasSubstr("@ball" + std::to_string(n) +
                                         ", 2, 0, 0, 2, empty, empty, empty, empty, empty, " + rgb[n - 1]));
    EXPECT_EQ(Num(r().workZ), 1);
    EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), 6u);
    EXPECT_EQ(CallsOf("CALLBACKONEVENT").back(), "CALLBACKONEVENT(@ball6, 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
}

TEST_F(Master, ABallChoosesTheGameByItsRankAndTheMarkerRisesByItsHeightRoundedDown) {
    Make();
    Loaded();
    for (int32_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // A click is refused while gameRunning is not 0, so it is cleared before each ball is
        // tried.
        r().gameRunning = QelData(0);
        Click(n);
        // The time is the ball's rank times the step of 15 set by Make: ball 4 gives 60 seconds.
        EXPECT_EQ(Num(r().gameTime), 15.0 * n);
        // Ball 3 stands at 30.5 and the base at 3, a difference of 27.5, which becomes 27.
        EXPECT_EQ(Num(r().levelHeight), 10.0 * n - 3);  // 10n + 0.5 above 3, rounded down
        EXPECT_EQ(Num(r().levelBaseX), 1.5);
        EXPECT_EQ(Num(r().levelBaseY), 3);
        EXPECT_EQ(Num(r().levelBaseZ), -2.5);
        // The pending start is cancelled, otherwise DebutPartie would set gameRunning and start
        // the chrono once time advances.
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(C::kDebutPartie)));
    }
    // 2.7 above the base rises 2; 0.5 below it -1, so the marker first goes down.
    for (const auto& [y, rise] : {std::pair{5.7, 2.0}, std::pair{2.5, -1.0}}) {
        host.MoveObject(*balls[2], 0, y, 0);
        // A recognisable handle is planted so that the call can be seen to receive the member's
        // current value. The same argument, the one at index 7, is also a result: the check below
        // expects the member to hold what the call wrote back there.
        r().levelMoveHandle = QelData(7001.0);
        Clear();
        Click(2);
        EXPECT_EQ(Num(r().levelHeight), rise);
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                    ElementsAre("STARTANIMTRANSLATE2(@marker, 0, " + qel::engine::Engine().Describe(QelData(rise)) +
                                ", 0, 0.2, 2, 1, 7001, id#7)"));
        EXPECT_THAT(host.callsOf(*e, "STARTANIMTRANSLATE2").back(),
                    ::testing::EndsWith("[7]=" + qel::engine::Engine().Describe(r().levelMoveHandle)));
    }
    // The end of the rise: the fall by as much over the game's time, given the rise's handle.
    const std::string rising = qel::engine::Engine().Describe(r().levelMoveHandle);
    // The last click was on ball 2 with a rise of -1, so the opposite move is +1, and its duration
    // is 2 x 15 = 30 seconds. The first call must carry the handle saved just above; the last may
    // carry another, so its handle is left open in the pattern.
    Clear();
    host.FinishAll();
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2").front(), Like("STARTANIMTRANSLATE2(@marker, 0, 1, 0, 30, 2, 1, " + rising + ", empty)"));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2").back(), Like("STARTANIMTRANSLATE2(@marker, 0, 1, 0, 30, 2, 1, ?, empty)"));
    EXPECT_THAT(host.callsOf(*e, "STARTANIMTRANSLATE2").back(),
                ::testing::EndsWith("[7]=" + qel::engine::Engine().Describe(r().levelMoveHandle)));
    // The seconds per rank are read at every click.
    Write(aid::AID_1_192, QelData(20));
    r().gameRunning = QelData(0);
    Click(3);
    EXPECT_EQ(Num(r().gameTime), 60);
}

TEST_F(Master, AClickIsRefusedWithItsSoundWhileAGameRunsOrTheNetworkSaysOne) {
    Make();
    Loaded();
    // Either condition is enough to refuse on its own, so each is set while the other is 0.
    for (const auto& [running, net] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
        r().gameRunning = QelData(running);
        r().netInfo = QelData(net);
        r().gameTime = QelData(0);
        Clear();
        Click(3);
        // The sound must be the only engine call. A refused click therefore neither moves the
        // marker nor publishes a roster, and it leaves the chosen time alone.
        EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#14, 50, 50, 90, 0, 0, 0, empty)"));
        EXPECT_EQ(Num(r().gameTime), 0);
        EXPECT_TRUE(r().roster.IsEmpty());
    }
}

TEST_F(Master, TheRosterFollowsTheStartSlotsInTheirOrderAndIsPublishedUpToTheMostPlayers) {
    Make(4);
    Loaded();
    Write(aid::AID_1_185, QelData(3));
    host.SetParent(*host.FindObject("tracker99_2"), nullptr);  // slot 2 leads nowhere
    Click(1);
    // ActuJoueurs skips a slot whose chain ends in no object and leaves no gap: slots 1, 3 and 4
    // fill positions 1, 2 and 3. slotCount still counts all four slots, while rosterCount counts
    // the entries.
    EXPECT_EQ(qel::test::PileNumbers(r().roster).size(), 3u);
    EXPECT_TRUE(*r().roster.PileAt(1) == Obj(*players[1]));
    EXPECT_TRUE(*r().roster.PileAt(3) == Obj(*players[4]));
    EXPECT_EQ(Num(r().slotCount), 4);
    EXPECT_EQ(Num(r().rosterCount), 3);
    // Each player gets the master's identity first, then every roster entry with its position,
    // itself included: 3 x (1 + 3) = 12 writes in this exact order.
    std::vector<std::string> want;
    for (int32_t p : {1, 3, 4}) {
        const std::string to = "@player" + std::to_string(p);
        want.push_back(to + ", aid:0x102D0, @master, empty");
        want.push_back(to + ", aid:0x401FB, @player1, 1");
        want.push_back(to + ", aid:0x401FB, @player3, 2");
        want.push_back(to + ", aid:0x401FB, @player4, 3");
    }
    EXPECT_EQ(NetWrites(), want);
    EXPECT_EQ(qel::test::PileNumbers(players[3]->attributes[aid::AID_OBJECT_PILE]).size(), 3u);
}

// A roster pile that declares room for eight: the count is its entries, the second result.
TEST_F(Master, TheRosterCountIsItsEntriesNotTheRoomItsPileDeclares) {
    Make(4);
    Loaded();
    QelData room;
    room.PileClear();
    // The bound of 8 is what a count taken from the wrong result would return. With four slots
    // listed, the roster rebuilt by the click must count 4.
    room.SetDoubleMaxValue(8);
    Write(aid::AID_OBJECT_PILE, room);
    Click(1);
    EXPECT_EQ(qel::test::PileNumbers(r().roster).size(), 4u);
    EXPECT_EQ(Num(r().rosterCount), 4);
}

TEST_F(Master, ThreeRosterEntriesOfFourAreAlertedAndPublishedTheFourthGetsNothing) {
    Make(4);
    Loaded();
    Write(aid::AID_1_185, QelData(3));
    Click(1);
    EXPECT_EQ(Num(r().rosterCount), 3);
    // The trailing comma matches player 4 both as the target of a write and as a value sent to the
    // others, so it must be absent in both roles. The limit of 3 caps rosterCount, which bounds
    // both publishing loops.
    for (const std::string& w : NetWrites()) EXPECT_EQ(w.find("@player4,"), std::string::npos) << w;
}

TEST_F(Master, TheAlertCarriesTheSecondsLeftAndThePlayersASecondAfterEachPublication) {
    Make();
    Loaded();
    Click(5);  // 75 s
    // Without the start, no chrono runs and gameTime stays at 75, so the alert is 100 x 75 + 3 =
    // 7503.
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(C::kDebutPartie)));
    Clear();
    host.Advance(1002);
    EXPECT_THAT(NetWrites(), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(NetWrites(),
              (std::vector<std::string>{"@player1, aid:0x302D0, 7503, empty", "@player2, aid:0x302D0, 7503, empty",
                                        "@player3, aid:0x302D0, 7503, empty"}));
    Clear();
    // The roster timer was set together with the alert's, so 4997 - 1003 ms remain after the
    // alert; the last one is held back to check the exact moment.
    host.Advance(4997 - 1003 - 1);
    EXPECT_THAT(NetWrites(), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(NetWrites().size(), 3u * 4u);  // the roster again, 4997 ms after the last
    host.Advance(1003);
    EXPECT_EQ(NetWrites().size(), 3u * 4u + 3u);
    // No time left: the chain stops at its next run and publishes nothing.
    r().gameTime = QelData(0);
    // The alert of the latest publication has already run, so only the roster timer is pending.
    // ActuJoueurs stops it, finds no time left and returns before starting either timer again.
    Clear();
    host.Advance(10000);
    EXPECT_THAT(NetWrites(), IsEmpty());
    EXPECT_FALSE(Pending(C::kActuJoueurs));
}

TEST_F(Master, AGameOfGSecondsEndsGPlusOneSecondsAfterItsStartOncePerRosterEntry) {
    Make();
    Loaded();
    Write(aid::AID_1_192, QelData(3));
    Click(1);
    // The start comes 200 ms after the accepted click, and the countdown is measured from there.
    host.Advance(199);
    EXPECT_EQ(Num(r().gameRunning), 0);
    host.Advance(1);
    EXPECT_EQ(Num(r().gameRunning), 1);
    EXPECT_EQ(qel::test::PileNumbers(r().resultPile), (std::vector<double>{-1, -1, -1}));
    EXPECT_EQ(CallsOf("SOUNDSTART2").back(), "SOUNDSTART2(id#15, 50, 50, 100, 0, 0, 0, empty)");
    // With a step of 3, ball 1 gives three seconds. The third tick brings gameTime to 0 but the
    // game still runs; only the next tick finds nothing left and ends it, 4000 ms after the start.
    for (double left : {2.0, 1.0, 0.0}) {
        host.Advance(1000);
        EXPECT_EQ(Num(r().gameTime), left);
        EXPECT_EQ(Num(r().gameRunning), 1);
    }
    Clear();
    Click(4);  // refused while the game runs
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#14, 50, 50, 90, 0, 0, 0, empty)"));
    host.Advance(999);
    EXPECT_EQ(Num(r().gameRunning), 1);
    Clear();
    host.Advance(1);
    EXPECT_EQ(Num(r().gameRunning), 0);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@marker, 5, 0, 0, 0)"));
    EXPECT_EQ(NetWrites(),
              (std::vector<std::string>{"@player1, aid:0x302D1, 1, empty", "@player2, aid:0x302D1, 1, empty",
                                        "@player3, aid:0x302D1, 1, empty"}));
    EXPECT_FALSE(Pending(C::kgestionChrono));
    // The ending tick does not restart the chrono, so ten more seconds add no second end message
    // to the three already sent.
    host.Advance(10000);
    EXPECT_EQ(host.lines("aid:0x302D1").size(), 3u);
}

TEST_F(Master, EveryChangeForwardsEachSlotHoldingAScoreToEveryPlayerAndEmptiesIt) {
    Make();
    Loaded();
    // The click builds the roster; with no entries there would be no player to forward a score to.
    Click(2);
    Clear();
    Write(aid::AID_3_184, QelData(12));
    EXPECT_EQ(NetWrites(),
              (std::vector<std::string>{"@player1, aid:0x300B8, 12, empty", "@player2, aid:0x300B8, 12, empty",
                                        "@player3, aid:0x300B8, 12, empty"}));
    EXPECT_EQ(Num(r().relay3), 100);
    Clear();
    // 100 marks an empty slot, so writing it raises the change message but gives OnValueChanged
    // nothing to send.
    Write(aid::AID_3_185, QelData(100));  // a change with nothing to forward
    EXPECT_THAT(NetWrites(), IsEmpty());
    // Two slots before one change: both, in slot order; a score of 0 is a score.
    r().relay1 = QelData(40);
    r().relay10 = QelData(0);
    Clear();
    Write(aid::AID_3_188, QelData(-5));
    // The write to the fourth slot also flushes the first and tenth, which were filled directly in
    // the members. Three slots for three players make nine writes, grouped by slot, so player 1
    // leads at indexes 0, 3 and 6.
    EXPECT_EQ(NetWrites().size(), 9u);
    EXPECT_THAT(NetWrites()[0], ::testing::StartsWith("@player1, aid:0x300C0, 40"));
    EXPECT_THAT(NetWrites()[3], ::testing::StartsWith("@player1, aid:0x300BC, -5"));
    EXPECT_THAT(NetWrites()[6], ::testing::StartsWith("@player1, aid:0x300BB, 0"));
    // A slot never written holds no 100: it is forwarded.
    r().relay7 = QelData();
    Clear();
    r().OnValueChanged(nullptr);
    EXPECT_THAT(NetWrites()[0], ::testing::StartsWith("@player1, aid:0x300C1, empty"));
}

}  // namespace
