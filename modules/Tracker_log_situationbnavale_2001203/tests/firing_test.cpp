// Two rooms play: the turns and the shot chrono, the shot from click to answer, its results,
// the catapult and its timings, and what each result shows.
#include <algorithm>

#include "room_fixture.h"

using namespace bnavale_test;

namespace {

// The fleet of both rooms (LayFleet): ship 1 on 11 to 15, ship 2 on 9, 18, 27, ship 3 on 38
// to 40, ship 4 on 61, ship 5 on 81. Cells 1 to 8 and 19 to 26 are water.
class Match : public Rooms {
protected:
    Element& a = MakeRoom("a");
    Element& b = MakeRoom("b");

    // Seated, each fleet laid by hand on a clean board, both ready, and the introduction's
    // camera in force; then the firing phase, with the first turn to `a`.
    void SetUp() override {
        Seat(a, b);
        for (Element* e : {&a, &b}) {
            CleanBoard(*e);
            LayFleet(*e);
            host.Click(W(*e).Entry(48));  // ready
            host.RunIndex(*e, C::kPlanIntro);
        }
        StartFiring(a, b);
        Clear();
        host.questions.clear();
    }

    // The room whose turn it is fires at cell n of the other's board.
    void Fire(Element& shooter, int32_t cell) { host.Click(W(shooter).Target(cell)); }
    // A shot and the hand-over after it (at most 11.5 s), then the other side's shot at water.
    void Exchange(int32_t cellOfB, int32_t waterOfA) {
        Fire(a, cellOfB);
        host.Advance(12000);
        Fire(b, waterOfA);
        host.Advance(12000);
    }
    double Shot(Element& e, int32_t cell) { return Num(*R(e).shootCellPile.PileAt(cell)); }
};

// ---------------------------------------------------------------- turns

TEST_F(Match, TheFirstTurnGoesToTheRoomWithoutShooterSide) {
    EXPECT_EQ(Num(R(a).shooterSide), 1);
    EXPECT_EQ(Num(R(b).shooterSide), 0);
    EXPECT_TRUE(Pending(a, C::kLanceChronoTir));
    EXPECT_TRUE(Pending(b, C::kShowaitFire));
    EXPECT_EQ(Registered(a, W(a).Target(5), 0, C::kOnShootMap), 1u);
    EXPECT_EQ(Registered(b, W(b).Target(5), 0, C::kOnShootMap), 0u);
    // The placement clicks are off on both sides; the leave button is on.
    EXPECT_EQ(Registered(a, W(a).Square(5), 0, C::kOnClicMap), 0u);
    EXPECT_EQ(Registered(a, W(a).Ship(2), 0, C::kOnClicBato2), 0u);
    EXPECT_EQ(Registered(a, W(a).Entry(32), 0, C::kAskKoi), 1u);
    EXPECT_EQ(match.attributes[aid::AID_BASIC_SIGNAL], QelData(3.0));  // both were ready
}

// Run in the room that does not shoot, the turn's opening only stops its own timer.
TEST_F(Match, TheTurnsOpeningInTheRoomThatDoesNotShootOnlyStopsItself) {
    R(b).shotChrono = QelData(7.0);
    Clear();
    host.RunIndex(b, C::kPhase2Suite);
    EXPECT_THAT(Calls(b), ElementsAre("STOPLOGIC(id#" + std::to_string(C::kPhase2Suite) + ")"));
    EXPECT_EQ(Num(R(b).shotChrono), 7);
    EXPECT_FALSE(Pending(b, C::kLanceChronoTir));
    EXPECT_EQ(Registered(b, W(b).Target(5), 0, C::kOnShootMap), 0u);
}

TEST_F(Match, TheShotChronoShowsNineteenToZeroAndTheTwentyFirstTickPassesTheTurn) {
    host.Advance(20999);
    std::vector<std::string> shown;
    for (const std::string& c : CallsOf(a, "DISPLAYNUMBER")) shown.push_back(Args(c)[1]);
    std::vector<std::string> expected;
    for (int32_t n = 19; n >= 0; --n) expected.push_back(std::to_string(n));
    EXPECT_EQ(shown, expected);
    EXPECT_THAT(CallsOf(a, "DISPLAYNUMBER").front(), StartsWith("DISPLAYNUMBER(6, 19, 90, 16777215, 0.5, 0.2, 7, 4000)"));
    EXPECT_EQ(Count(a, "SOUNDSTART2(id#102, 60, 50, 90,"), 20u);
    EXPECT_EQ(Times(a, "DISPLAYNUMBER").front(), 1000);
    EXPECT_EQ(Num(R(a).shooterSide), 1);
    EXPECT_THAT(SignalWrites(), IsEmpty());
    host.Advance(1);
    // The opponent first, then the room itself.
    EXPECT_THAT(SignalWrites(), ElementsAre("b=6", "a=6"));
    EXPECT_EQ(Num(R(a).shooterSide), 0);
    EXPECT_EQ(Num(R(b).shooterSide), 1);
    EXPECT_EQ(Registered(a, W(a).Target(5), 0, C::kOnShootMap), 0u);
    EXPECT_EQ(Registered(b, W(b).Target(5), 0, C::kOnShootMap), 1u);
    for (int32_t cell = 1; cell <= C::kCells; ++cell) EXPECT_EQ(Shot(a, cell), 0) << cell;  // no shot was fired
}

TEST_F(Match, ARoomWhoseUserLeftStillTimesOutButOnlyTheOtherFlips) {
    host.RunIndex(a, C::kFinMission, {QelData(1.0)});
    host.Advance(21000);
    EXPECT_THAT(SignalWrites(), ElementsAre("b=6", "a=6"));
    EXPECT_EQ(Num(R(a).shooterSide), 1);
    EXPECT_EQ(Num(R(b).shooterSide), 1);
}

// ---------------------------------------------------------------- the shot

TEST_F(Match, TheShotGoesToTheOtherRoomWhichResolvesItAndAnswers) {
    R(a).soundHandle = QelData(7575.0);
    Fire(a, 9);
    // The target sound goes out with the room's sound handle, which keeps the new one.
    const std::vector<std::string> target = CallsOf(a, "SOUNDSTART2(id#111,");
    ASSERT_THAT(target, ElementsAre(StartsWith("SOUNDSTART2(id#111, 50, 50, 100, 0, 0, 0, 7575) → [7]=")));
    EXPECT_EQ(host.Describe(R(a).soundHandle, &a), target[0].substr(target[0].rfind("]=") + 2));
    EXPECT_EQ(Shot(a, 9), -1);  // fired at, no answer yet
    EXPECT_FALSE(Pending(a, C::kLanceChronoTir));
    EXPECT_EQ(Registered(a, W(a).Target(5), 0, C::kOnShootMap), 0u);
    EXPECT_EQ(Registered(a, W(a).Entry(32), 0, C::kAskKoi), 0u);  // leave button off until the hand-over
    EXPECT_EQ(Num(R(b).shotCell), 9);
    EXPECT_THAT(SignalWrites(), ElementsAre("b=3"));
    EXPECT_EQ(R(b).hitShip, Obj(W(b).Ship(2)));
    EXPECT_EQ(R(b).incomingSquare, Obj(W(b).Square(9)));
    host.Advance(3250);
    EXPECT_EQ(Num(R(b).shotResult), naval::kHit);
    EXPECT_EQ(Num(R(b).hitShipNumber), 2);
    EXPECT_TRUE(R(b).fleetCellPile.PileAt(9)->GetSITID().IsNone());
    EXPECT_EQ(Num(R(a).shotResult), naval::kHit);  // the answer is in
    EXPECT_EQ(Num(R(a).hitShipNumber), 2);
    EXPECT_THAT(SignalWrites(), ElementsAre("b=3", "a=4"));
    host.Advance(3250);
    EXPECT_EQ(Shot(a, 9), 2);  // recorded: ship 2 of the other fleet
    host.Advance(4999);
    EXPECT_THAT(SignalWrites(), ElementsAre("b=3", "a=4"));
    EXPECT_EQ(Registered(a, W(a).Entry(32), 0, C::kAskKoi), 0u);
    host.Advance(1);  // 5000 ms after a hit: the room itself first, then the other
    EXPECT_THAT(SignalWrites(), ElementsAre("b=3", "a=4", "a=6", "b=6"));
    EXPECT_EQ(Registered(a, W(a).Entry(32), 0, C::kAskKoi), 1u);
    EXPECT_EQ(Num(R(a).shooterSide), 0);
    EXPECT_EQ(Num(R(b).shooterSide), 1);
}

TEST_F(Match, AMissHandsTheTurnOverAfterTwoAndAHalfSecondsAndASquareShotAtIsRefused) {
    Fire(a, 1);
    host.Advance(6500);
    EXPECT_EQ(Num(R(a).shotResult), naval::kMiss);
    EXPECT_EQ(Shot(a, 1), -1);
    host.Advance(2499);
    EXPECT_EQ(Num(R(a).shooterSide), 1);
    host.Advance(1);
    EXPECT_EQ(Num(R(a).shooterSide), 0);
    Fire(b, 2);
    host.Advance(12000);
    ASSERT_EQ(Num(R(a).shooterSide), 1);
    // Again at square 1: refused in silence, the chrono and the target board stay on.
    Clear();
    Fire(a, 1);
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), IsEmpty());
    EXPECT_TRUE(Pending(a, C::kLanceChronoTir));
    EXPECT_EQ(Registered(a, W(a).Target(5), 0, C::kOnShootMap), 1u);
    EXPECT_EQ(Num(R(b).shotCell), 2);  // the last answer's
    EXPECT_THAT(SignalWrites(), IsEmpty());
    // The steps before the test have run: question 3100 without a method, the leave button off.
    EXPECT_THAT(Calls(a), Contains("ASKQUESTION(3100, no-id)"));
    EXPECT_EQ(Registered(a, W(a).Entry(32), 0, C::kAskKoi), 0u);
    // Anything that is no square of the target board fires nothing either.
    Clear();
    R(a).clickedSquare = Obj(W(a).Entry(3));
    host.RunIndex(a, C::kOnShootMap);
    EXPECT_THAT(SignalWrites(), IsEmpty());
}

TEST_F(Match, AnAnswerOutsideTheFourResultsOnlyHidesTheProjectile) {
    for (double result : {4.0, -1.0}) {
        R(a).shotResult = QelData(result);
        R(a).shotCell = QelData(5.0);
        Clear();
        host.RunIndex(a, C::kEffetRetour2);
        EXPECT_THAT(Calls(a), ElementsAre("STOPLOGIC(id#" + std::to_string(C::kEffetRetour2) + ")", StartsWith("HIDE(")))
            << result;
        EXPECT_EQ(Shot(a, 5), 0) << result;
        EXPECT_FALSE(Pending(a, C::kAToiDeJouer)) << result;
    }
}

TEST_F(Match, ResultsTellAHitASinkingAndTheLastShipAndTheMatchEnds) {
    struct Expected {
        int32_t cell;
        int32_t result;
        int32_t ship;  // the number recorded
    } shots[] = {
        {1, naval::kMiss, 0},  {61, naval::kSunk, 4}, {9, naval::kHit, 2},   {18, naval::kHit, 2},
        {27, naval::kSunk, 2}, {81, naval::kSunk, 5}, {38, naval::kHit, 3},  {40, naval::kHit, 3},
        {39, naval::kSunk, 3}, {11, naval::kHit, 1},  {12, naval::kHit, 1},  {14, naval::kHit, 1},
        {15, naval::kHit, 1},
    };
    const int32_t water[] = {1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 21, 22, 23};
    int32_t k = 0;
    const std::string sinkingShot = "STOPLOGIC(id#" + std::to_string(C::kCamCoule) + ")";
    for (const Expected& s : shots) {
        Clear();
        Fire(a, s.cell);
        host.Advance(6500);  // resolved by b and recorded by a
        EXPECT_EQ(Num(R(b).shotResult), s.result) << s.cell;
        EXPECT_EQ(Num(R(a).shotResult), s.result) << s.cell;
        EXPECT_EQ(Shot(a, s.cell), s.result == naval::kMiss ? -1 : s.ship) << s.cell;
        EXPECT_EQ(Count(a, sinkingShot), s.result == naval::kSunk ? 1u : 0u) << s.cell;
        host.Advance(5500);
        Fire(b, water[k++]);
        host.Advance(12000);
        EXPECT_EQ(Num(R(a).shooterSide), 1) << s.cell;  // the turn came back
    }
    // The fleet's last cell: result 3, the defeat on the other side, no turn any more; b had
    // won the match before.
    R(b).matchResult = QelData(1.0);
    Clear();
    const int64_t t0 = host.Now();
    Fire(a, 13);
    host.Advance(3250);
    EXPECT_EQ(Num(R(b).shotResult), naval::kLastSunk);
    host.Advance(3250);
    EXPECT_EQ(Shot(a, 13), 1);
    // The last ship sinks on a's target board with no sinking shot: the camera stays put.
    EXPECT_THAT(CallsOf(a, "SETCAMERA"), IsEmpty());
    EXPECT_EQ(Count(a, sinkingShot), 0u);
    EXPECT_FALSE(Pending(a, C::kRetourCam));
    EXPECT_FALSE(Pending(a, C::kRetourCible));
    host.Advance(30000);
    EXPECT_THAT(SignalWrites(), ElementsAre("b=3", "a=4"));
    EXPECT_FALSE(Pending(a, C::kAToiDeJouer));
    EXPECT_THAT(CallsOf(b, "QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 7, 1)"));
    EXPECT_EQ(Times(b, "QELLOGTOASP"), (std::vector<int64_t>{t0 + 3250 + 1200 + 2000}));
    EXPECT_THAT(CallsOf(a, "QELLOGTOASP"), IsEmpty());
    EXPECT_THAT(Questions(), Contains(30095));
    // The match tells the winner.
    Clear();
    naval::SendSignal(&a, Obj(a.object()), naval::kMatchWon);
    EXPECT_THAT(CallsOf(a, "QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 7, 40)"));
}

TEST_F(Match, TheCellsOfAnEarlierFleetBehindTheBoardAreNotRead) {
    // After the cleaning, entry 82 on holds what the board held before: ship 4 on cell 1.
    QelData earlier = Water();
    earlier.PileSet(1, Obj(W(b).Ship(4)));
    QelData cells;
    cells.PileClear();
    for (int32_t i = 1; i <= C::kCells; ++i) cells.PileAppend(*R(b).fleetCellPile.PileAt(i));
    for (int32_t i = 1; i <= C::kCells; ++i) cells.PileAppend(*earlier.PileAt(i));
    R(b).fleetCellPile = cells;
    Fire(a, 61);
    host.Advance(3250);
    EXPECT_EQ(Num(R(b).shotResult), naval::kSunk);
    EXPECT_THAT(CallsOf(b, "CHECKPILE"), ElementsAre(StartsWith("CHECKPILE([@b.ship1, @b.ship2, @b.ship3, @b.ship4, @b.ship5], 5, @b.ship4,"),
                                                     ::testing::HasSubstr("], 81, @b.ship4,")));
}

// ---------------------------------------------------------------- what the shot shows

TEST_F(Match, EachSideSwingsItsOwnCatapultAndTheLandingComesTwoSecondsAfterTheLaunch) {
    Fire(a, 1);
    host.Advance(20000);
    // The target room shows the incoming shot on catapult 1, the shooter its own on catapult 2.
    for (auto [e, catapult, launch, back] :
         {std::tuple{&b, "obj35", "obj5", "obj6"}, std::tuple{&a, "obj34", "obj58", "obj59"}}) {
        const std::string p = "@" + e->label() + ".";
        EXPECT_THAT(Calls(*e), Contains("SETPARENT(" + p + catapult + ", " + p + launch + ")"));
        EXPECT_THAT(Calls(*e), Contains(StartsWith("STARTANIMROTATE(" + p + catapult + ", 0, 1, 0, -70, 1, 0.3, 2, 1, ")));
        EXPECT_THAT(Calls(*e), Contains(StartsWith("STOPANIMPROC(" + p + catapult + ", 1, ")));
        EXPECT_THAT(Calls(*e), Contains("SETPARENT(" + p + catapult + ", " + p + back + ")"));
        EXPECT_THAT(Calls(*e), Contains(StartsWith("STARTANIMROTATE(" + p + catapult + ", 0, 1, 0, 70, 1, 0.5, 2, 1, ")));
        EXPECT_THAT(Calls(*e), Contains("SETPARENT(" + p + "obj26, " + p + "obj24)"));
    }
    EXPECT_EQ(Times(b, "STOPLOGIC(id#61)"), (std::vector<int64_t>{1000}));  // BougeCata1
    EXPECT_EQ(Times(b, "STOPLOGIC(id#62)"), (std::vector<int64_t>{1250}));  // CaVaFaireBoum
    EXPECT_EQ(Times(b, "STOPLOGIC(id#55)"), (std::vector<int64_t>{3250}));  // EffetTir2
    EXPECT_EQ(Times(a, "STOPLOGIC(id#60)"), (std::vector<int64_t>{4250}));  // BougeCata2
    EXPECT_EQ(Times(a, "STOPLOGIC(id#57)"), (std::vector<int64_t>{6500}));  // EffetRetour2
    // The loading sound only for the incoming shot.
    EXPECT_EQ(Count(b, "SOUNDSTART2(id#112"), 1u);
    EXPECT_EQ(Count(a, "SOUNDSTART2(id#112"), 0u);
    // The flight ends on the marker 55 above the target square.
    EXPECT_THAT(Calls(b), Contains("SETPOSITION(@b.obj24, 5, 0, 55, 0)"));
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.obj24, @b.sq1)"));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.obj24, @a.tq1)"));
}

TEST_F(Match, AMissSplashesAndAHitBurstsShakesAndBurnsLater) {
    Fire(a, 1);
    host.Advance(7000);
    for (Element* e : {&a, &b}) {
        const std::string sq = e == &a ? "tq1" : "sq1";
        const std::string p = "@" + e->label() + ".";
        EXPECT_THAT(Colourings(*e), Contains(sq + " 1 (0, 1, 1)"));
        for (const char* emitter : {"obj13", "obj43", "obj42"}) {
            EXPECT_THAT(Calls(*e), Contains("SETPARENT(" + p + emitter + ", " + p + sq + ")"));
            EXPECT_THAT(Calls(*e), Contains("SETPOSITION(" + p + emitter + ", 5, 0, 5000, 0)"));
        }
        EXPECT_THAT(Calls(*e), Contains("FXSETPARAM(" + p + "obj43, 0, 150000, 360, -1, -1)"));
        EXPECT_THAT(Calls(*e), Contains("FXSETPARAM(" + p + "obj13, 0, 1000, 360, -1, -1)"));
        EXPECT_THAT(Calls(*e), Contains("FXSETPARAM(" + p + "obj43, 0, 0, 360, -1, -1)"));  // 100 ms later
        EXPECT_EQ(CallsOf(*e, "DISPLAYLABEL").back(), "DISPLAYLABEL(7, no-id, 11, empty, empty, 50, 16742520, 0.5, 0.9, 6, 2000)");
    }
    EXPECT_EQ(Times(b, "FXSETPARAM(@b.obj43, 0, 0"), (std::vector<int64_t>{3350}));
    host.Advance(5000);
    Fire(b, 1);
    host.Advance(12000);
    Clear();
    const int64_t t0 = host.Now();
    Fire(a, 9);  // ship 2: a plain hit
    host.Advance(4000);
    EXPECT_EQ(Times(b, "SETCAMVIBRPARAMS(300, 300, 0)"), (std::vector<int64_t>{t0 + 3250}));
    EXPECT_EQ(Times(b, "SETCAMVIBRPARAMS(0, 0, 0)"), (std::vector<int64_t>{t0 + 3750}));
    EXPECT_EQ(Times(b, "STOPLOGIC(id#66)"), (std::vector<int64_t>{t0 + 3950}));  // burning
    EXPECT_THAT(CallsOf(b, "DISPLAYLABEL"), Contains("DISPLAYLABEL(7, no-id, 12, empty, empty, 50, 7274350, 0.5, 0.9, 6, 2000)"));
    EXPECT_THAT(Colourings(b), Contains("sq9 1 (1, 0, 0)"));
    for (const char* emitter : {"obj12", "obj46", "obj45", "obj44", "obj57"})
        EXPECT_THAT(Calls(b), Contains(std::string("SETPOSITION(@b.") + emitter + ", 5, 0, 10000, 0)"));
    // The first free fire and smoke group go onto the square, then ride on the ship.
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.fire1, @b.sq9)"));
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.fire1, @b.ship2)"));
    EXPECT_THAT(Calls(b), Contains("FXSETPARAM(@b.fire1, 0, 50000, 360, -1, -1)"));
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.smoke1, @b.ship2)"));
    EXPECT_THAT(Calls(b), Contains("FXSETPARAM(@b.puff1a, 0, 100000, 360, -1, -1)"));
    EXPECT_THAT(Calls(b), Not(Contains(StartsWith("FXSETPARAM(@b.spare1"))));
    EXPECT_EQ(Num(*R(b).firePoolInUse.PileAt(1)), 1);
    EXPECT_EQ(Num(*R(b).smokePoolInUse.PileAt(1)), 1);
    // On the shooter's side the fire stays on the target square.
    host.Advance(4000);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.fire1, @a.tq9)"));
    EXPECT_THAT(Calls(a), Not(Contains(StartsWith("SETPARENT(@a.fire1, @a.ship"))));
}

TEST_F(Match, ASinkingBurnsAtOnceAndAFullPoolGivesNothing) {
    // All fires of b are lent: the hit takes no fire but still a smoke group, the last one free.
    R(b).firePoolInUse = Repeat(QelData(1.0), 20);
    R(b).smokePoolInUse = Repeat(QelData(1.0), 20);
    R(b).smokePoolInUse.PileSet(20, QelData(0.0));
    Fire(a, 61);  // ship 4: sunk at once
    host.Advance(3250);
    std::vector<std::string> order;
    for (const std::string& c : Calls(b))
        if (c.rfind("STOPLOGIC(id#66)", 0) == 0 || c.rfind("SETCAMVIBRPARAMS", 0) == 0) order.push_back(c);
    EXPECT_THAT(order, ElementsAre("STOPLOGIC(id#66)", "SETCAMVIBRPARAMS(300, 300, 0)"));
    EXPECT_THAT(Calls(b), Not(Contains(StartsWith("SETPARENT(@b.fire"))));
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.smoke20, @b.ship4)"));
    EXPECT_EQ(Num(R(b).fireIndex), 21);
    EXPECT_EQ(qel::test::PileNumbers(R(b).firePoolInUse), std::vector<double>(20, 1.0));  // nothing marked past it
    // And with every smoke group lent, a hit still takes a fire.
    host.Advance(8750);
    Fire(b, 1);
    host.Advance(12000);
    R(b).firePoolInUse = Repeat(QelData(1.0), 20);
    R(b).firePoolInUse.PileSet(20, QelData(0.0));  // only the last fire is free
    R(b).smokePoolInUse = Repeat(QelData(1.0), 20);
    Clear();
    Fire(a, 9);
    host.Advance(3250 + 700);  // a plain hit burns later
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.fire20, @b.ship2)"));
    EXPECT_THAT(Calls(b), Not(Contains(StartsWith("SETPARENT(@b.smoke"))));
    EXPECT_EQ(Num(R(b).shipIndex), 21);
    EXPECT_EQ(qel::test::PileNumbers(R(b).smokePoolInUse), std::vector<double>(20, 1.0));
}

TEST_F(Match, AnOwnShipSinksAndItsFireAndSmokeGoHome) {
    Fire(a, 61);
    host.Advance(3250);
    EXPECT_THAT(Calls(b), Contains(StartsWith("STARTANIMROTATE(@b.ship4, 0, 0, 1, 40, 1, 1, 2, 1, empty, empty)")));
    EXPECT_THAT(Calls(b), Contains(StartsWith("STARTANIMTRANSLATE(@b.ship4, 0, -90000, 0, 1, 2, 1, empty, empty)")));
    EXPECT_THAT(Calls(b), Contains("SETPARENT(@b.sink4, @b.sq61)"));
    std::vector<std::string> sinking;
    for (const std::string& c : CallsOf(b, "SOUNDSTART2(id#12")) sinking.push_back(Args(c)[0] + "/" + Args(c)[1]);
    EXPECT_THAT(sinking, ElementsAre("id#120/50", "id#121/70", "id#122/80"));
    Clear();
    host.Advance(1200);
    EXPECT_THAT(CallsOf(b, "DISPLAYLABEL"), Contains("DISPLAYLABEL(8, no-id, 13, empty, empty, 50, 66047, 0.5, 0.85, 6, 2000)"));
    EXPECT_THAT(Calls(b), Contains("SETPOSITION(@b.obj36, 5, 0, 50, 0)"));
    EXPECT_THAT(Calls(b), Contains("FXSETPARAM(@b.obj37, 0, 1000, 360, -1, -1)"));
    EXPECT_THAT(Calls(b), Contains("FXSHOWHIDE(@b.ship4, 2, 0, 0, 0, 1000, [1], [2])"));
    EXPECT_THAT(Calls(b), Contains("FXSETPARAM(@b.sink4, 0, 50000, 360, -1, -1)"));
    // The fire and smoke that rode on the ship are dark and home, their slots free.
    EXPECT_EQ(host.ObjectAt(W(b).fires[0]->parent), &W(b).Entry(14));
    EXPECT_EQ(host.ObjectAt(W(b).smoke[0]->parent), &W(b).Entry(47));
    EXPECT_EQ(Num(*R(b).firePoolInUse.PileAt(1)), 0);
    EXPECT_EQ(Num(*R(b).smokePoolInUse.PileAt(1)), 0);
    EXPECT_THAT(Calls(b), Contains("FXSETPARAM(@b.fire1, 0, 0, 360, -1, -1)"));
    EXPECT_THAT(Calls(b), Contains("SETPOSITION(@b.puff1b, 5, 0, 0, 0)"));
    EXPECT_EQ(host.ObjectAt(host.FindObject("b.puff1b")->parent), W(b).smoke[0]);
    for (const char* puff : {"@b.puff1a", "@b.puff1b"})
        EXPECT_THAT(Calls(b), Contains("FXSETPARAM(" + std::string(puff) + ", 0, 0, 360, -1, -1)"));
    EXPECT_THAT(Calls(b), Not(Contains(StartsWith("FXSETPARAM(@b.spare1"))));
    EXPECT_EQ(CallsOf(b, "SOUNDSTART2").back(), CallsOf(b, "SOUNDSTART2(id#123, 50, 50, 100, 0, 0, 0,").back());
    host.Advance(99);
    EXPECT_THAT(Calls(b), Not(Contains("FXSETPARAM(@b.obj36, 0, 0, 360, -1, -1)")));
    host.Advance(1);  // the big blast lasts 100 ms
    EXPECT_THAT(Calls(b), Contains("FXSETPARAM(@b.obj36, 0, 0, 360, -1, -1)"));
    EXPECT_FALSE(Pending(b, C::kPerdu));  // not the last ship
}

TEST_F(Match, ASinkingOnTheTargetBoardStandsAtTheShipsCentreTurnedAlongAColumn) {
    // Ship 2 lies down column 9 (9, 18, 27): span 18, centre 18, turned.
    Exchange(9, 1);
    Exchange(18, 2);
    Clear();
    Fire(a, 27);
    host.Advance(6500 + 1200);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.mapsink2, @a.tq18)"));
    EXPECT_THAT(Calls(a), Contains(StartsWith("STARTANIMROTATE(@a.mapsink2, 0, 1, 0, 90, 1, 0, 999, 1, ")));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.mapsink2, no-object)"));
    EXPECT_THAT(Calls(a), Contains("FXSETPARAM(@a.mapsink2, 0, 50000, 360, -1, -1)"));
    EXPECT_THAT(qel::test::PileNumbers(R(a).sunkSquares), ElementsAreArray({27., 18., 9., 0., 0., 0., 0., 0.}));
    EXPECT_EQ(Num(R(a).sunkSquareFirst), 9);
    EXPECT_EQ(Num(R(a).sunkSquareLast), 27);
    // The fires of its squares go home.
    for (int32_t fire : {0, 1, 2}) EXPECT_EQ(host.ObjectAt(W(a).fires[fire]->parent), &W(a).Entry(14)) << fire;
    EXPECT_EQ(Num(*R(a).firePoolInUse.PileAt(1)) + Num(*R(a).firePoolInUse.PileAt(2)) +
                  Num(*R(a).firePoolInUse.PileAt(3)),
              0);
    // Ship 4 on its single cell: the square of the shot, never turned.
    host.Advance(5000);
    Fire(b, 3);
    host.Advance(12000);
    Clear();
    Fire(a, 61);
    host.Advance(6500 + 1200);
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.mapsink4, @a.tq61)"));
    EXPECT_THAT(Calls(a), Not(Contains(StartsWith("STARTANIMROTATE(@a.mapsink4"))));
}

// Each long ship sunk on the target board: turned when it lay along its column, not along its row.
TEST_F(Match, EachLongShipIsTurnedAlongItsColumnOnly) {
    const struct {
        int32_t ship;
        std::vector<int32_t> cells;
        bool turned;
    } cases[] = {
        {1, {5, 14, 23, 32, 41}, true}, {1, {11, 12, 13, 14, 15}, false}, {2, {9, 18, 27}, true},
        {2, {38, 39, 40}, false},       {3, {7, 16, 25}, true},           {3, {57, 58, 59}, false},
        {2, {1, 10, 19}, true},         {3, {63, 72, 81}, true},  // the board's first and last cells
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ship);
        QelData marks;
        marks.PileClear();
        for (int32_t cell = 1; cell <= 81; ++cell)
            marks.PileAppend(QelData(std::find(c.cells.begin(), c.cells.end(), cell) != c.cells.end() ? c.ship : 0.0));
        // Behind the board, an earlier one whose cell 1 was a hit on the same ship.
        for (int32_t cell = 1; cell <= 81; ++cell) marks.PileAppend(QelData(cell == 1 ? c.ship : 0.0));
        R(a).shootCellPile = marks;
        R(a).shooterSide = QelData(1.0);
        R(a).shipIndex = R(a).hitShipNumber = QelData(static_cast<double>(c.ship));
        R(a).shootSinkEffect = Obj(*W(a).shootSinks[static_cast<size_t>(c.ship - 1)]);
        const std::string sink = "@a.mapsink" + std::to_string(c.ship);
        Clear();
        host.RunIndex(a, C::kEffetCoule2);
        const std::string centre = std::to_string(c.cells[c.cells.size() / 2]);
        EXPECT_THAT(Calls(a), Contains("SETPARENT(" + sink + ", @a.tq" + centre + ")"));
        EXPECT_EQ(CallsOf(a, "STARTANIMROTATE").size(), c.turned ? 1u : 0u) << c.cells.front();
        // The fire and smoke of each of its squares go home, and of no other.
        std::vector<std::string> walked, expected;
        for (const std::string& call : CallsOf(a, "ITER")) walked.push_back(Args(call)[0]);
        std::vector<int32_t> sorted = c.cells;
        std::sort(sorted.begin(), sorted.end());
        for (int32_t cell : sorted) {
            expected.push_back("@a.tq" + std::to_string(cell));
            expected.push_back("no-object");  // no smoke group hangs on the square
        }
        EXPECT_EQ(walked, expected);
    }
}

TEST_F(Match, ShipsAlongTheirRowsAreNotTurned) {
    int32_t water = 19;  // the other side fires at water: 19 to 24
    for (auto [cells, ship] : {std::pair{std::vector<int32_t>{38, 39, 40}, 3},
                              std::pair{std::vector<int32_t>{11, 12, 13, 14, 15}, 1}}) {
        for (size_t k = 0; k + 1 < cells.size(); ++k) Exchange(cells[k], water++);
        Clear();
        Fire(a, cells.back());
        host.Advance(6500 + 1200);
        const std::string sink = "@a.mapsink" + std::to_string(ship);
        const int32_t centre = cells[cells.size() / 2];
        EXPECT_THAT(Calls(a), Contains("SETPARENT(" + sink + ", @a.tq" + std::to_string(centre) + ")")) << ship;
        EXPECT_THAT(Calls(a), Not(Contains(StartsWith("STARTANIMROTATE(" + sink)))) << ship;
        if (ship == 1) break;  // the last ship: the match ends
        host.Advance(5000);
        Fire(b, 7);
        host.Advance(12000);
    }
}

}  // namespace
