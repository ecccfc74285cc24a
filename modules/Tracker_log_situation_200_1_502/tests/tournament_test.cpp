// The tournament room: its frame, its load once with its paths and page code, the chronometer and
// the title banners, the show request and the one-lap race, the results with the winner's page
// code, and the end of a heat: the winner's score or the loser's ejection.
#include "base_checks.h"
#include "frame_checks.h"
#include "tournament_fixture.h"

using namespace tournament_test;
using qel::test::SlotOf;

namespace {

// The level's rows in GetVariable's order.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_3_595, &C::AID_3_595}, {2, aid::AID_4_595, &C::AID_4_595}, {3, aid::AID_2_595, &C::AID_2_595},
    {4, aid::AID_1_595, &C::AID_1_595}, {5, aid::AID_3_30, &C::AID_3_30}, {6, aid::AID_4_30, &C::AID_4_30},
    {7, aid::AID_3_283, &C::AID_3_283}, {8, aid::AID_3_264, &C::AID_3_264}, {9, aid::AID_3_184, &C::AID_3_184},
    {10, aid::AID_3_189, &C::AID_3_189}, {11, aid::AID_3_190, &C::AID_3_190}, {12, aid::AID_3_193, &C::AID_3_193},
    {13, aid::AID_TRACKER_SIGNAL, &C::AID_TRACKER_SIGNAL}, {14, aid::AID_3_185, &C::AID_3_185}, {15, aid::AID_3_709, &C::AID_3_709},
    {16, aid::AID_1_523, &C::AID_1_523}, {17, aid::AID_1_654, &C::AID_1_654}, {18, aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {19, aid::AID_RANKING, &C::AID_RANKING}, {20, aid::AID_4_264, &C::AID_4_264}, {21, aid::AID_4_654, &C::AID_4_654},
    {22, aid::AID_1_567, &C::AID_1_567}, {23, aid::AID_CHRONO, &C::AID_CHRONO}, {24, aid::AID_4_494, &C::AID_4_494},
    {25, aid::AID_4_558, &C::AID_4_558}, {26, aid::AID_4_467, &C::AID_4_467}, {27, aid::AID_1_192, &C::AID_1_192},
    {28, aid::AID_1_507, &C::AID_1_507}, {29, aid::AID_CONTROLLER, &C::AID_CONTROLLER}, {30, aid::AID_1_494, &C::AID_1_494},
    {31, aid::AID_SAVE_PILE, &C::AID_SAVE_PILE}, {32, aid::AID_1_449, &C::AID_1_449}, {33, aid::AID_1_450, &C::AID_1_450},
    {34, aid::AID_2_306, &C::AID_2_306}, {35, aid::AID_1_398, &C::AID_1_398}, {36, aid::AID_1_393, &C::AID_1_393},
    {37, aid::AID_1_351, &C::AID_1_351}, {38, aid::AID_1_392, &C::AID_1_392}, {39, aid::AID_1_448, &C::AID_1_448},
    {40, aid::AID_1_52, &C::AID_1_52}, {41, aid::AID_1_731, &C::AID_1_731}, {42, aid::AID_4_720, &C::AID_4_720},
    {43, aid::AID_4_721, &C::AID_4_721}, {44, aid::AID_4_722, &C::AID_4_722}, {45, aid::AID_4_723, &C::AID_4_723},
};

// Written with notification off: the mailboxes would run their requests and empty themselves.
TEST_F(Tournament, EachAttributeIsStoredInItsOwnMember) {
    // The local user is no player here, and the room is still activated with all three flags, so
    // the members are tested after a normal load.
    Make(false);
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

// Pins the numbers that other modules and stored tables depend on: the kind's record, the key of
// each entry, the index of each attribute and the virtual slots. A failure here means that the
// room's outer contract moved, even if its scripts still behave.
TEST_F(Tournament, TheFactoryTheKeysTheAttributesAndTheSlots) {
    host.LoadModule(kModule);
    // Record 32 is the key of OnEvent, one before the kind, so the factory must refuse it. An
    // index that slipped by one would be caught here.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(32)), std::runtime_error);
    Element& e = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(33));
    ASSERT_TRUE(host.Init(e));
    host.EnableNotify(e);
    C& c = *static_cast<C*>(e.logic());
    // The base brings one entry of its own at index 0, so the room's entry i sits at 1 + i.
    ASSERT_EQ(c.GetLogicCount(), 1 + 31);
    for (int32_t i = 0; i < 31; ++i) EXPECT_EQ(c.logicEntries[1 + i].key, static_cast<uint32_t>(Host::id(2 + i))) << i;
    EXPECT_EQ(c.GetVariableCount(), 4 + 45);
    int32_t attribute = 0;
    QelData value;
    // Samples the first and last places and some between them, where a row inserted or lost
    // earlier in the table would shift the answer.
    for (const auto& [place, expected] : {std::pair{1, aid::AID_3_595}, {5, aid::AID_3_30}, {13, aid::AID_TRACKER_SIGNAL},
                                          {27, aid::AID_1_192}, {34, aid::AID_2_306}, {45, aid::AID_4_723}}) {
        ASSERT_TRUE(c.GetVariable(4 + place, attribute, value)) << place;
        EXPECT_EQ(attribute, expected) << place;
    }
    EXPECT_FALSE(c.GetVariable(4 + 46, attribute, value));
    // The first two attributes post a message when they are written, even with the idle value -99,
    // while AID_4_595 is a plain store that the next request reads.
    for (const auto& [a, posts] : {std::pair{aid::AID_3_595, 1u}, {aid::AID_3_30, 1u}, {aid::AID_4_595, 0u}}) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, a, QelData(-99.0)));
        EXPECT_EQ(host.lines("PostLogicMessage").size(), posts) << a;
    }
    // The override keeps the base's slot 31 and the new methods count on from 32.
    // ChronoTitresAffich comes after 19 other new methods, hence 32 + 19 = 51, and OnEvent after
    // 29, hence 61.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ChronoTitresAffich), 51);
    EXPECT_EQ(SlotOf(&C::OnEvent), 61);
    EXPECT_EQ(Num(c.scoreValue), 30);
    EXPECT_EQ(Num(c.exitValue), 5);
    EXPECT_EQ(Num(c.mapOriginZ), -27000);
    EXPECT_EQ(qel::test::Place(c.AID_3_595, c.AID_4_723), 106);  // 100 listed and 7 set but unread
    // One record short of the required 40 makes Init fail instead of reading past the end of the
    // table.
    EXPECT_FALSE(c.Init(C::kTableShare - 1, const_cast<T_IDINFO*>(e.table().data())));
}

TEST_F(Tournament, EveryScriptNeedsASurfaceAndTheBindingIsAllOrNothingInItsOrder) {
    Make();
    // A value that differs from the start value 0, so that a script which resets it without a
    // surface would show.
    r().localWinner = QelData(1.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().localWinner), 1) << "no script writes without a surface";
    using namespace qel::lpi;
    const std::vector<Id> order = {
        SHOWOUTPUTENCENTRY.id, STOPLOGIC.id,   STARTLOGIC.id,  FLOOR.id,        STARTDIRE.id,     SETCAMERA.id,
        SETPARENT.id,          SETPOSITION.id, DISPLAYLABEL.id, SOUNDSTART2.id, LISTINIT.id,      FXSETPARAM.id,
        GETUSERSID.id,         PILEENTRY.id,   ISPLAYER.id,    SHOW3DLABELS.id, SETPILEINDEX.id,  WATCH.id,
        CHANGEKEYBINDING.id,   BLOCKUSER.id,   QELLOGTOASP.id, CLEANPILE.id,    ADDPILE.id,       DISPLAYNUMBER.id,
        SHOW.id,               CHECKPILE.id,   SOUNDSTOP.id,   LISTSETFORMAT.id, LISTADDENTRY.id, LISTSHOW.id,
        SETCAMERAPOS.id,       GETPOSITION.id};
    const qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), testing::ElementsAreArray(order));
    host.Destroy(*e);
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE"});
}

class Room : public Tournament {};

// Activation does the whole load: page code, key binding, silent music, five timers and the first
// save of the camera settings.
TEST_F(Room, TheLoadRunsOnceSendsPageCode91AndLeavesTheRainAlone) {
    Make();
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 91, 1)"));
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(4)"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#35, 50, 50, 0, 1, 0, 1000, 0)"));
    // In order these are CheckEnergie, TestCamera, Conseil, DisplayPlayers and CheckMontureJoueur.
    // Their periods all differ, so they seldom fall due together.
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#15, 15100, -1, empty)", "STARTLOGIC(id#28, 2100, -1, empty)",
                            "STARTLOGIC(id#2, 1085, -1, empty)", "STARTLOGIC(id#30, 2278, -1, empty)",
                            "STARTLOGIC(id#13, 2109, -1, empty)"));
    EXPECT_EQ(Num(r().labelColour), 65535);
    EXPECT_EQ(Num(r().loadDone), 1);
    // The camera settings saved with their start values: the tag, three distances on foot, mounted.
    EXPECT_THAT(qel::test::PileNumbers(r().AID_SAVE_PILE), ElementsAre(2, 0.4, 0.4, 0.4, 0.8, 0));
    Clear();
    // With the mask cleared, flag 2 arrives as if for the first time, and the load must still not
    // run again.
    r().activationMask = 0;
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Room, EachPathHasADotAtItsStartAndOneInTheMiddleOfEveryStep) {
    // No flags yet: the paths are drawn during activation, so the piles have to be filled before
    // it.
    Make(false, 0);
    std::vector<double> xs(18, 200), ys(18, 300);
    xs[0] = 100;  // 0.1 apart: 20 steps of 0.005
    r().AID_4_720 = NumberPile(xs);
    r().AID_4_721 = NumberPile(ys);
    std::vector<double> x2(18, 104), y2(18, 300);
    x2[0] = 100;  // 0.004 apart: one step
    r().AID_4_722 = NumberPile(x2);
    r().AID_4_723 = NumberPile(y2);
    host.Activate(*e, 7);
    std::vector<std::string> first, second;
    // Activation may draw other labels too, so the dots are picked out by their label slots, 66
    // for the first path and 67 for the second.
    for (const std::string& c : CallsOf("DISPLAYLABEL")) {
        if (c.rfind("DISPLAYLABEL(66,", 0) == 0) first.push_back(c);
        if (c.rfind("DISPLAYLABEL(67,", 0) == 0) second.push_back(c);
    }
    // The first point, 20 dots on the first segment, one dot on each of the 16 others.
    ASSERT_THAT(first, SizeIs(1 + 20 + 16));
    // Pile values are thousandths of the screen, so 100 becomes 0.1. The starting point has size
    // 10 and the dots have size 5. The first dot stands half a step in, at 0.1 + 0.0025, and the
    // twentieth at 0.1 + 19.5 x 0.005 = 0.1975.
    EXPECT_EQ(first[0], "DISPLAYLABEL(66, 3216, empty, empty, empty, 10, 65535, 0.1, 0.3, 8, -1)");
    EXPECT_EQ(first[1], "DISPLAYLABEL(66, 3216, empty, empty, empty, 5, 65535, 0.1025, 0.3, 8, -1)");
    EXPECT_EQ(first[20], "DISPLAYLABEL(66, 3216, empty, empty, empty, 5, 65535, 0.1975, 0.3, 8, -1)");
    // A segment shorter than a step still gets one dot, at its middle, 0.102. The 16 segments
    // after it have no length at all and get one dot each, on the point itself, as the next line
    // shows.
    ASSERT_THAT(second, SizeIs(1 + 1 + 16));
    EXPECT_EQ(second[1], "DISPLAYLABEL(67, 3216, empty, empty, empty, 5, 65535, 0.102, 0.3, 8, -1)");
    EXPECT_EQ(second[2], "DISPLAYLABEL(67, 3216, empty, empty, empty, 5, 65535, 0.104, 0.3, 8, -1)");
}

TEST_F(Room, TheChronometerShowsTheLastFourteenSecondsOfTheCountdownTickingAndTheRaceSilently) {
    Make(false);
    QuietChecks();
    Clear();
    // A value in this mailbox sets the clock and arms two timers: ChronoAffich each second and
    // ChronoTitresAffich every five.
    Write(aid::AID_3_264, QelData(-20.0));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#21, 1000, -1, empty)", "STARTLOGIC(id#22, 5000, -1, empty)"));
    // Without the banner's timer the clock is the one thing running, so each second's calls belong
    // to it.
    host.StopTimers(*e, Host::id(C::kChronoTitresAffich));
    std::vector<std::string> shown;
    std::vector<int> ticks;
    for (int second = 1; second <= 22; ++second) {
        Clear();
        host.Advance(1000);
        const auto numbers = CallsOf("DISPLAYNUMBER");
        // The shown number starts at character 17, just after "DISPLAYNUMBER(6, ", and ends at the
        // next comma. A second without a number is noted as a dash.
        shown.push_back(numbers.empty() ? "-" : numbers[0].substr(17, numbers[0].find(',', 17) - 17));
        ticks.push_back(static_cast<int>(CallsOf("SOUNDSTART2").size()));
    }
    // After n seconds the clock stands at -20 + n. At the fifth it is -15 and hidden, at the sixth
    // -14 and shown. The tick stops one second earlier than one might expect: 0 is shown without a
    // sound.
    EXPECT_THAT(shown, ElementsAre("-", "-", "-", "-", "-", "-14", "-13", "-12", "-11", "-10", "-9", "-8", "-7", "-6",
                                   "-5", "-4", "-3", "-2", "-1", "0", "1", "2"));
    EXPECT_THAT(ticks, ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0));
    // A fraction: shown rounded down, ticking on its own value.
    Write(aid::AID_3_264, QelData(-1.5));
    Clear();
    host.Advance(1000);
    EXPECT_THAT(Calls(), ElementsAre(Like("FLOOR(-0.5, %)"), "DISPLAYNUMBER(6, -1, 50, 255, 0.03, 0.8, 0, 4000)",
                                     "SOUNDSTART2(id#36, 25, 50, 100, 0, 0, 0, empty)"));
    Clear();
    // The clock goes from -0.5 to 0.5, which is no longer negative, so the tick stops although no
    // whole 0 was ever reached.
    host.Advance(1000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

TEST_F(Room, TheBannerSaysThePhaseEveryFiveSeconds) {
    Make(false, 0);
    // Before -14 the entry depends on the number of players: 38 for one alone, 39 for two. From
    // -14 up to 0 it is 37, and from 0 on 36, whoever is there. The values -14, -0.5 and 0 test
    // the edges of these ranges.
    const struct {
        double clock, players, entry;
    } cases[] = {{-15, 1, 38}, {-15, 2, 39}, {-14, 1, 37}, {-0.5, 3, 37}, {0, 3, 36}, {40, 1, 36}};
    host.Activate(*e, 7);
    for (const auto& c : cases) {
        r().chronoSeconds = QelData(c.clock);
        r().playerCount = QelData(c.players);
        Clear();
        Run(C::kChronoTitresAffich);
        char line[96];
        // The banner lasts 5000 ms, exactly the period of its timer, so each one gives way to the
        // next without a gap.
        std::snprintf(line, sizeof line, "DISPLAYLABEL(14, no-id, %.15g, empty, empty, 40, 255, 0.03, 0.85, 0, 5000)", c.entry);
        EXPECT_THAT(Calls(), ElementsAre(line)) << c.clock;
    }
}

TEST_F(Room, AShowRequestOfOneShowsItsObjectAtItsThresholdAndIsAnsweredMinusOne) {
    Make(false);
    Object& shown = host.CreateObject("gift");
    r().AID_1_595 = Obj(shown);
    r().AID_2_595 = QelData(3.0);
    // The first entry of the pile must reach the threshold: 3 does, 2.9 does not. A request of 1
    // is answered with -1 either way, so the sender can't tell from it whether the object was
    // shown. A request of 2 stays untouched, even with 9 in the pile.
    const struct {
        double request, first;
        bool shows;
        double after;
    } cases[] = {{1, 3, true, -1}, {1, 2.9, false, -1}, {2, 9, false, 2}};
    for (const auto& c : cases) {
        r().AID_4_595 = NumberPile({c.first});
        Clear();
        Write(aid::AID_3_595, QelData(c.request));
        EXPECT_EQ(CallsOf("SHOW"), c.shows ? std::vector<std::string>{"SHOW(@gift)"} : std::vector<std::string>{})
            << c.request << " " << c.first;
        EXPECT_EQ(Num(r().AID_3_595), c.after);
    }
}

TEST_F(Room, AOneLapRaceShowsNoLapLineButStillStartsTheMusic) {
    Make(false);
    r().AID_PLAYER_SLOTS = Pile({Obj(host.User())});
    r().AID_4_654 = NumberPile({0});
    // The number of laps changes the label count and nothing else: the other calls are expected
    // alike in both turns.
    for (const auto& [laps, lines] : {std::pair{1.0, 0u}, std::pair{2.0, 1u}}) {
        r().AID_1_654 = QelData(laps);
        r().chronoSeconds = QelData(0.0);
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
        EXPECT_EQ(CallsOf("DISPLAYLABEL").size(), lines) << laps;
        EXPECT_THAT(CallsOf("SHOW3DLABELS"), ElementsAre("SHOW3DLABELS(0, 0)"));
        // The race sound was started at load with 0 as its fourth argument and is now started
        // again with 95. The start sound follows it.
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#35, 50, 50, 95, 1, 0, 1000, %)"),
                                                        "SOUNDSTART2(id#37, 50, 50, 100, 0, 0, 0, empty)"));
    }
}

// ---------------------------------------------------------------- the end of a heat

class Heat : public Tournament {
protected:
    Object* playerC = nullptr;
    void SetUp() override {
        Tournament::SetUp();
        playerC = &host.CreateObject("playerC");
        Make(false);
        QuietChecks();
        // Ranks 1 to 3 are slots 3, 1 and 2; the local user stands in slot 3.
        r().AID_PLAYER_SLOTS = Pile({Obj(*playerA), Obj(*playerB), Obj(host.User())});
        // The ranking holds slot numbers, while the finish values below are stored by slot. The
        // winner's value is therefore found in two steps: rank 1 gives slot 3, and slot 3 gives
        // 5000.
        r().AID_RANKING = NumberPile({3, 1, 2});
        r().AID_4_264 = NumberPile({5200, 5400, 5000});
        Clear();
    }
};

TEST_F(Heat, ALocalWinnerIsReportedWithItsFinishValuePlus40000AndScoresWhenTheListCloses) {
    Write(aid::AID_3_184, QelData(3.0));
    // The page gets the finish value and the win in one number: 5000 + 40000 = 45000.
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 50, 45000)"));
    // AffichGain is armed for 16 s and FermeFenetre for 15 s, so the gain appears one second after
    // the list closes.
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#11, 16000, -1, empty)", "STARTLOGIC(id#24, 15000, -1, empty)"));
    EXPECT_EQ(Num(r().localWinner), 1);
    Clear();
    host.Advance(15000);
    // A winner sends scoreValue, 30, with code 7. No ejection timer may start, which the next
    // check covers.
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 7, 30)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    // Closing the list puts each finish value back to -1, the mark for no finish, so that the next
    // heat can't take an old time for a new one.
    EXPECT_THAT(qel::test::PileNumbers(r().AID_4_264), ElementsAre(-1, -1, -1));
    // The gain a second later, without a test of the user's gains.
    Clear();
    host.Advance(1000);
    // AffichGain stops its own timer at the end, so it runs once, and leaves FermeFenetreGain to
    // close the window after 7 s.
    EXPECT_THAT(Calls(), ElementsAre("DISPLAYLABEL(13, no-id, 25, empty, empty, 40, 255, 0.2, 0.5, 0, 5000)",
                                     "SOUNDSTART2(id#34, 40, 50, 100, 0, 0, 0, empty)",
                                     "STARTLOGIC(id#12, 7000, -1, empty)", "STOPLOGIC(id#11)"));
}

// A results message for nobody shows no list, but its hook still reads the first ranker's finish,
// which a show request then compares when the show pile has no first entry.
TEST_F(Heat, AResultForNobodyStillReadsTheFirstRankersFinish) {
    Object& shown = host.CreateObject("gift");
    r().AID_1_595 = Obj(shown);
    // Of the three finish values only 6000, in slot 3, reaches 5800. If the object is shown, the
    // value came through the ranking and not from the first entry of the pile.
    r().AID_2_595 = QelData(5800.0);
    QelData none;
    none.PileClear();
    r().AID_4_595 = none;
    r().AID_4_264 = NumberPile({5200, 5400, 6000});
    Write(aid::AID_3_184, QelData(0.0));
    EXPECT_THAT(CallsOf("LISTINIT"), IsEmpty());
    Clear();
    Write(aid::AID_3_595, QelData(1.0));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@gift)"));
}

// A seed whose first draw of the room's generator is `draw` (0 or 100).
uint32_t SeedDrawingExactly(double draw) {
    // Tries seeds on a separate generator, so the room's own sequence is not moved. The exact
    // comparison is meant: the two ends of the range must be hit, not approached.
    for (uint32_t seed = 0; seed < (1u << 24); ++seed) {
        qel::Random15 preview;
        preview.Seed(seed);
        if (preview.Draw100() == draw) return seed;
    }
    // The failure is recorded but doesn't stop the test, so the caller goes on with seed 0.
    ADD_FAILURE() << "no seed draws " << draw;
    return 0;
}

TEST_F(Heat, ALoserIsEjectedBetweenHalfASecondAndTwentyAndAHalfSecondsAfterTheListCloses) {
    r().AID_RANKING = NumberPile({1, 3, 2});  // the local user second
    // The delay is 500 ms plus 200 ms for each point drawn: 0 gives 500, and 100 gives 500 + 20000
    // = 20500.
    for (const auto& [draw, delay] : {std::pair{0.0, 500.0}, std::pair{100.0, 20500.0}}) {
        host.StopTimers(*e, Host::id(C::kEjectionPerdant));
        Clear();
        Write(aid::AID_3_184, QelData(3.0));
        EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
        EXPECT_EQ(Num(r().localWinner), 0);
        // The delay is drawn when the list closes, so the seed goes in after the results message
        // and just before the 15 s pass. An earlier draw would use up the value that was sought.
        C::QelRandom().Seed(SeedDrawingExactly(draw));
        Clear();
        host.Advance(15000);
        char line[64];
        std::snprintf(line, sizeof line, "STARTLOGIC(id#25, %.15g, -1, empty)", delay);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(line));
        Clear();
        // One millisecond before the delay is up nothing may happen, and the next one brings the
        // ejection. This pins the delay exactly and not just its order of size.
        host.Advance(static_cast<int64_t>(delay) - 1);
        EXPECT_THAT(Calls(), IsEmpty());
        host.Advance(1);
        // The timer is stopped before exitValue, 5, is sent with code 5, so the ejection is
        // reported once.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#25)", "QELLOGTOASP(no-id, 5, 5)"));
        EXPECT_FALSE(Pending(C::kEjectionPerdant));
    }
}

// The local user is first in the ranking, but its slot holds -1. It still gets its row in the
// list, with -1 as its value, while neither the page code nor localWinner follows.
TEST_F(Heat, AFirstRankWithoutAFinishValueIsNoWin) {
    r().AID_4_264 = NumberPile({5200, 5400, -1});
    Write(aid::AID_3_184, QelData(3.0));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    EXPECT_THAT(CallsOf("LISTADDENTRY"), Contains("LISTADDENTRY(7, 50, 3204, @user, -1)"));
    EXPECT_EQ(Num(r().localWinner), 0);
}

TEST_F(Heat, TheRankLineLastsThreeSecondsAndTheMapHasItsOwnReference) {
    r().playerCount = QelData(3.0);
    r().slotIndex = QelData(1.0);
    Run(C::kAffichClassPartiel);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(8, 3214, 2, 3213, 3, 40, 255, 0.03, 0.748, 0, 3000)"));
    // The first case is the map's reference point, 0.9 + 0.03 across and 0.5 down. The others move
    // one full span along one axis: x adds 0.36 downwards, and z takes 0.12 off the horizontal
    // place, 0.93 - 0.12 = 0.81.
    const struct {
        double x, z;
        const char* screen;
    } cases[] = {{72500, -27000, "0.93, 0.5"}, {2500, -27000, "0.93, 0.86"}, {72500, 38000, "0.81, 0.5"}};
    for (const auto& c : cases) {
        host.MoveObject(*playerA, c.x, 0, c.z);
        r().displayPlayer = Obj(*playerA);
        r().displaySlot = QelData(2.0);
        Clear();
        Run(C::kDisplayJoueur);
        EXPECT_EQ(CallsOf("DISPLAYLABEL")[0],
                  std::string("DISPLAYLABEL(10, 3216, empty, empty, empty, 20, 16777215, ") + c.screen + ", 8, 2900)");
    }
}

}  // namespace
