// The own board: laying a ship on a clicked square, moving the last laid ship, the hand and the
// quarter turns, the laid-ship list, the random fleet and the preview colours.
#include <set>

#include "room_fixture.h"

using namespace bnavale_test;
using ::testing::UnorderedElementsAreArray;

namespace {

class Board : public Rooms {
protected:
    Element& a = MakeRoom("a");

    // The battle starts (its random fleet is laid), then the reset leaves a clean board with
    // the placement clicks still on.
    void SetUp() override {
        Signal(a, 1);
        CleanBoard(a);
        Clear();
    }

    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(a, "SOUNDSTART2")) {
            const std::vector<std::string> args = Args(c);
            out.push_back(args[0] + "/" + args[1]);
        }
        return out;
    }
    // Every ship laid keeps one free cell to every other, diagonals included.
    void ExpectNoShipsTouch() {
        for (int32_t s1 = 1; s1 <= C::kShips; ++s1)
            for (int32_t s2 = s1 + 1; s2 <= C::kShips; ++s2)
                for (int32_t c1 : CellsOf(a, s1))
                    for (int32_t c2 : CellsOf(a, s2)) {
                        const int32_t dr = std::abs((c1 - 1) / 9 - (c2 - 1) / 9);
                        const int32_t dc = std::abs((c1 - 1) % 9 - (c2 - 1) % 9);
                        EXPECT_TRUE(dr > 1 || dc > 1) << "ships " << s1 << " and " << s2 << " at " << c1 << ", " << c2;
                    }
    }
    // A ship's cells form one straight line of its length.
    void ExpectWhole(int32_t ship) {
        const std::vector<int32_t> cells = CellsOf(a, ship);
        const size_t length = ship == 1 ? 5 : ship <= 3 ? 3 : 1;
        ASSERT_EQ(cells.size(), length) << ship;
        if (length == 1) return;
        const int32_t step = cells[1] - cells[0];
        ASSERT_TRUE(step == 1 || step == 9) << ship;
        for (size_t k = 1; k < length; ++k) EXPECT_EQ(cells[k] - cells[k - 1], step) << ship;
        if (step == 1) {
            EXPECT_EQ((cells.front() - 1) / 9, (cells.back() - 1) / 9) << ship;  // one row
        }
        EXPECT_EQ(Num(ShipTurnOf(ship)), step == 1 ? 0 : 1) << ship;
    }
    // The cells of `ship` laid with its centre on (row, column), in the order a lay writes them:
    // the centre, then one cell each way, then two; none when the centre is too near the edge.
    static std::vector<int32_t> CellsFor(int32_t ship, bool alongColumn, int32_t row, int32_t column) {
        const int32_t reach = ship == 1 ? 2 : ship <= 3 ? 1 : 0;
        const int32_t centre = alongColumn ? row : column;
        if (centre - reach < 1 || centre + reach > 9) return {};
        std::vector<int32_t> out = {Cell(row, column)};
        for (int32_t k = 1; k <= reach; ++k)
            for (int32_t side : {-k, k})
                out.push_back(alongColumn ? Cell(row + side, column) : Cell(row, column + side));
        return out;
    }
    // Whether those cells keep one free cell, diagonals included, to a ship on `other`.
    static bool FitsBeside(const std::vector<int32_t>& cells, int32_t other) {
        if (cells.empty()) return false;
        for (int32_t c : cells)
            if (std::abs((c - 1) / 9 - (other - 1) / 9) <= 1 && std::abs((c - 1) % 9 - (other - 1) % 9) <= 1)
                return false;
        return true;
    }
    // An own board with only `ship`, on one cell; behind it, as after a reset, an earlier board
    // whose every cell reads that ship, which no test may see.
    void OnlyShipOn(int32_t ship, int32_t cell) {
        QelData cells = Water();
        cells.PileSet(cell, Obj(W(a).Ship(ship)));
        for (int32_t i = 1; i <= C::kCells; ++i) cells.PileAppend(Obj(W(a).Ship(ship)));
        R(a).fleetCellPile = cells;
    }
    const QelData& ShipTurnOf(int32_t ship) {
        const QelData* turns[] = {&R(a).shipTurn1, &R(a).shipTurn2, &R(a).shipTurn3, &R(a).shipTurn4, &R(a).shipTurn5};
        return *turns[ship - 1];
    }
};

// ---------------------------------------------------------------- laying from the hand

TEST_F(Board, ALayFromTheHandWritesTheShipsCellsInOrderOrIsRefused) {
    struct Case {
        int32_t ship;
        bool alongColumn;
        int32_t row, column;
        std::vector<int32_t> cells;  // written in this order; none: refused
        std::vector<std::string> sound;
    } cases[] = {
        {1, true, 3, 5, {23, 14, 32, 5, 41}, {"id#107/50"}},
        {1, true, 2, 5, {}, {}},
        {1, true, 7, 1, {55, 46, 64, 37, 73}, {"id#107/50"}},
        {1, true, 8, 1, {}, {}},
        {1, false, 4, 3, {30, 29, 31, 28, 32}, {"id#107/50"}},
        {1, false, 4, 2, {}, {}},
        {1, false, 4, 8, {}, {}},
        {2, false, 4, 1, {}, {}},
        {2, true, 4, 1, {28, 19, 37}, {"id#107/50"}},
        {2, false, 9, 8, {80, 79, 81}, {"id#107/50"}},
        {3, true, 1, 4, {}, {"id#107/40"}},
        {3, true, 9, 4, {}, {"id#107/40"}},
        {3, false, 6, 1, {}, {}},
        {3, false, 6, 9, {}, {}},
        {4, false, 1, 1, {1}, {"id#107/50"}},
        {4, false, 9, 1, {73}, {"id#107/50"}},  // the earlier board's cell 1, kept behind the fresh one, stays
        {5, true, 9, 9, {81}, {"id#107/50"}},  // a turned single cell lies the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ship " << c.ship << " at " << c.row << ", " << c.column);
        CleanBoard(a);
        host.Click(W(a).Ship(c.ship));
        if (c.alongColumn) Turn(a, c.ship);
        RecordPileWrites(a);
        pileWrites.clear();
        Clear();
        host.Click(W(a).Square(Cell(c.row, c.column)));
        host.ClearAnswer("SETPILEINDEX");
        EXPECT_THAT(Sounds(), ElementsAreArray(c.sound));
        std::vector<std::string> written;
        for (int32_t cell : c.cells) written.push_back(std::to_string(cell) + "=@a.ship" + std::to_string(c.ship));
        EXPECT_THAT(pileWrites, ElementsAreArray(written));
        EXPECT_THAT(CellsOf(a, c.ship), UnorderedElementsAreArray(c.cells));
        const bool laid = !c.cells.empty();
        EXPECT_EQ(Num(R(a).layRefused), laid ? 0 : 1);
        EXPECT_EQ(Num(R(a).shipInHand), laid ? 0 : 1);
        if (laid) {
            EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.ship" + std::to_string(c.ship) + ", @a.sq" +
                                           std::to_string(Cell(c.row, c.column)) + ")"));
            EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.ship" + std::to_string(c.ship) + ", 3, 0, 10000, 0)"));
            EXPECT_EQ(LaidList(a), (std::vector<int32_t>{c.ship, 0, 0, 0, 0}));
        } else {
            EXPECT_THAT(CallsOf(a, "SETPARENT"), IsEmpty());
            EXPECT_EQ(R(a).heldShip, Obj(W(a).Ship(c.ship)));  // still on the holder
        }
    }
}

TEST_F(Board, NoShipMayTouchAnotherEvenAtACorner) {
    Lay(a, 4, false, Cell(5, 5));
    const std::pair<int32_t, bool> tries[] = {
        {Cell(6, 6), false}, {Cell(4, 4), false}, {Cell(5, 6), false}, {Cell(5, 7), true}};
    for (const auto& [cell, ok] : tries) {
        host.Click(W(a).Ship(5));
        host.Click(W(a).Square(cell));
        EXPECT_EQ(Num(R(a).layRefused), ok ? 0 : 1) << cell;
        if (!ok) {  // ship 5 stays in hand: start again
            CleanBoard(a);
            Lay(a, 4, false, Cell(5, 5));
        }
    }
    EXPECT_THAT(CellsOf(a, 5), ElementsAre(Cell(5, 7)));
    // A longer ship is tested on every cell: its end may not come near either.
    Lay(a, 1, false, Cell(3, 5));  // cells 21 to 25: row 3 is two rows above ship 4
    EXPECT_THAT(CellsOf(a, 1), ElementsAre(21, 22, 23, 24, 25));
    host.Click(W(a).Ship(2));
    Turn(a, 2);
    host.Click(W(a).Square(Cell(5, 3)));  // rows 4 to 6: (4, 3) touches ship 1's (3, 4)
    EXPECT_EQ(Num(R(a).layRefused), 1);
}

// Every ship in each orientation, near each edge and in the middle, beside another ship on any
// cell: laid when no cell of it comes within one cell of that ship, refused otherwise.
TEST_F(Board, AShipInHandIsLaidUnlessACellOfItTouchesAnotherShip) {
    const struct {
        int32_t ship;
        bool alongColumn;
        int32_t row, column;
    } cases[] = {{1, false, 5, 5}, {1, false, 1, 3}, {1, true, 3, 1}, {1, true, 7, 9}, {2, false, 9, 8},
                 {2, true, 2, 2}, {3, false, 5, 2}, {3, true, 8, 8}, {4, false, 1, 1}, {5, false, 1, 9},
                 {5, false, 9, 1}};
    std::vector<std::string> wrong;
    for (const auto& c : cases) {
        CleanBoard(a);
        const std::vector<int32_t> cells = CellsFor(c.ship, c.alongColumn, c.row, c.column);
        bool inHand = false;  // a refused ship stays in hand, a laid one is picked up again
        for (int32_t other = 1; other <= C::kCells; ++other) {
            if (!inHand) {
                host.Click(W(a).Ship(c.ship));
                if (c.alongColumn) Turn(a, c.ship);
            }
            const int32_t blocker = c.ship == 4 ? 5 : 4;
            OnlyShipOn(blocker, other);
            host.Click(W(a).Square(Cell(c.row, c.column)));
            const bool fits = FitsBeside(cells, other);
            inHand = !fits;
            std::vector<int32_t> laid = CellsOf(a, c.ship);
            std::vector<int32_t> expected = fits ? cells : std::vector<int32_t>{};
            std::sort(expected.begin(), expected.end());
            if (Num(R(a).layRefused) != (fits ? 0 : 1) || laid != expected || CellsOf(a, blocker) != std::vector{other})
                wrong.push_back("ship " + std::to_string(c.ship) + (c.alongColumn ? " down" : " across") + " at " +
                                std::to_string(Cell(c.row, c.column)) + " beside " + std::to_string(other));
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
}

TEST_F(Board, WithAnEmptyHandAClickMovesTheLastLaidShip) {
    Lay(a, 3, false, Cell(2, 5));
    Lay(a, 2, true, Cell(6, 2));  // rows 5 to 7 of column 2; the head of the list
    Clear();
    host.Click(W(a).Square(Cell(7, 2)));  // one cell down: over its own place
    EXPECT_THAT(Sounds(), ElementsAre("id#108/50"));
    EXPECT_THAT(CellsOf(a, 2), ElementsAre(Cell(6, 2), Cell(7, 2), Cell(8, 2)));
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{2, 3, 0, 0, 0}));
    EXPECT_EQ(Num(R(a).shipInHand), 0);
    // A move next to another ship is refused and the ship keeps its cells.
    Clear();
    host.Click(W(a).Square(Cell(3, 4)));
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_THAT(CellsOf(a, 2), ElementsAre(Cell(6, 2), Cell(7, 2), Cell(8, 2)));
    // Ship 3 moved while along its row is refused with the low sound.
    host.Click(W(a).Ship(3));
    host.Click(W(a).Square(Cell(2, 5)));  // laid again where it was: it heads the list
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{3, 2, 0, 0, 0}));
    Clear();
    host.Click(W(a).Square(Cell(1, 1)));
    EXPECT_THAT(Sounds(), ElementsAre("id#107/40"));
    EXPECT_EQ(Num(R(a).layRefused), 1);
}

TEST_F(Board, WithAnEmptyHandAndNoShipLaidAClickOnlySounds) {
    host.Click(W(a).Square(Cell(5, 5)));
    // The hand's refresh, then the sound alone: the clicked square is not even looked up.
    EXPECT_THAT(Calls(a), ElementsAre(StartsWith("ITER(@a.obj10, id#43)"),
                                      StartsWith("SOUNDSTART2(id#109, 50, 50, 100, 0, 0, 0, ")));
    EXPECT_EQ(Num(R(a).layRefused), 0);
    // Something on the holder that is no ship: nothing is laid and nothing sounds.
    host.SetParent(W(a).Entry(2), &W(a).Entry(10));
    Clear();
    host.Click(W(a).Square(Cell(5, 5)));
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(CallsOf(a, "SETPARENT"), IsEmpty());
    EXPECT_THAT(CallsOf(a, "SETPILEINDEX"), IsEmpty());
}

// ---------------------------------------------------------------- the hand

TEST_F(Board, AClickPicksAShipUpTheNextTurnsItAndAnotherShipOnlySounds) {
    LayFleet(a);
    const std::vector<int32_t> ship2 = CellsOf(a, 2);
    Clear();
    host.Click(W(a).Ship(2));
    EXPECT_THAT(Calls(a), Contains("SETPARENT(@a.ship2, @a.obj10)"));
    EXPECT_THAT(Calls(a), Contains("SETPOSITION(@a.ship2, 5, 0, 0, 0)"));
    EXPECT_THAT(Sounds(), ElementsAre("id#104/50", "id#106/50"));
    EXPECT_EQ(Num(R(a).shipInHand), 1);
    EXPECT_EQ(Num(R(a).shipTurn2), 0);  // picked up along its row
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{5, 4, 3, 1, 0}));
    EXPECT_EQ(CellsOf(a, 2), ship2);  // its cells stay until it is laid again
    // The ship in hand turns a quarter turn, once at a time.
    Clear();
    host.Click(W(a).Ship(2));
    EXPECT_EQ(Num(R(a).shipTurn2), 1);
    EXPECT_EQ(Num(R(a).rotationLock), 1);
    EXPECT_THAT(CallsOf(a, "STARTANIMROTATE"),
                ElementsAre(StartsWith("STARTANIMROTATE(@a.ship2, 0, 1, 0, 90, 1, 1, 2, 1, empty, id#34)")));
    EXPECT_THAT(Sounds(), ElementsAre("id#105/50"));
    Clear();
    host.Click(W(a).Ship(2));  // while it turns
    EXPECT_THAT(Calls(a), ElementsAre(StartsWith("ITER(@a.obj10, id#43)")));
    EXPECT_EQ(Num(R(a).shipTurn2), 1);
    // The turn called by its key while the lock is on is refused as well.
    Clear();
    host.RunIndex(a, C::kRotBato);
    EXPECT_THAT(Calls(a), IsEmpty());
    EXPECT_EQ(Num(R(a).rotationLock), 1);
    host.FinishAll();
    EXPECT_EQ(Num(R(a).rotationLock), 0);
    host.Click(W(a).Ship(2));
    EXPECT_EQ(Num(R(a).shipTurn2), 0);  // 2 comes back to 0
    host.FinishAll();
    // Another ship while one is held: only the sound.
    Clear();
    host.Click(W(a).Ship(4));
    EXPECT_THAT(Sounds(), ElementsAre("id#106/50"));
    EXPECT_THAT(CallsOf(a, "SETPARENT"), IsEmpty());
    EXPECT_EQ(R(a).heldShip, Obj(W(a).Ship(2)));
    EXPECT_EQ(Num(R(a).shipTurn4), 0);
}

TEST_F(Board, TheOrientationWrapsAtTwo) {
    R(a).shipTurn1 = QelData(2.0);
    R(a).shipTurn2 = QelData(1.0);
    R(a).shipTurn3 = QelData(0.0);
    R(a).shipTurn4 = QelData(2.0);
    R(a).shipTurn5 = QelData(1.0);
    host.RunIndex(a, C::kChekPosRotBato);
    EXPECT_EQ(Num(R(a).shipTurn1), 0);
    EXPECT_EQ(Num(R(a).shipTurn2), 1);
    EXPECT_EQ(Num(R(a).shipTurn3), 0);
    EXPECT_EQ(Num(R(a).shipTurn4), 0);
    EXPECT_EQ(Num(R(a).shipTurn5), 1);
}

TEST_F(Board, TheListPutsANewShipInFrontAndTakesOneOutKeepingTheOrder) {
    LayFleet(a);
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    R(a).listShip = Obj(W(a).Ship(3));
    host.RunIndex(a, C::kAddBato);  // already third: nothing moves
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    R(a).listShip = Obj(W(a).Ship(5));
    host.RunIndex(a, C::kRemoveBato);
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{4, 3, 2, 1, 0}));
    R(a).listShip = Obj(W(a).Ship(2));
    host.RunIndex(a, C::kRemoveBato);
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{4, 3, 1, 0, 0}));
    R(a).listShip = Obj(W(a).Ship(5));
    host.RunIndex(a, C::kAddBato);
    EXPECT_EQ(LaidList(a), (std::vector<int32_t>{5, 4, 3, 1, 0}));
}

TEST_F(Board, TheFirstObjectOnTheHolderIsTheShipInHand) {
    host.SetParent(W(a).Ship(3), &W(a).Entry(10));
    host.SetParent(W(a).Ship(1), &W(a).Entry(10));
    host.RunIndex(a, C::kRefreshQqun);
    EXPECT_EQ(R(a).heldShip, Obj(W(a).Ship(3)));
    EXPECT_EQ(Num(R(a).shipInHand), 1);
    host.SetParent(W(a).Ship(3), nullptr);
    host.SetParent(W(a).Ship(1), nullptr);
    host.RunIndex(a, C::kRefreshQqun);
    EXPECT_TRUE(R(a).heldShip.GetSITID().IsNone());
    EXPECT_EQ(Num(R(a).shipInHand), 0);
}

// ---------------------------------------------------------------- the random fleet

TEST_F(Board, ADrawPicksItsSquare) {
    const std::pair<double, int32_t> draws[] = {{0, 1}, {1.24, 1}, {1.25, 2}, {99.9, 80}, {99.99, 80}, {100, 81}};
    for (const auto& [draw, square] : draws) EXPECT_EQ(C::SquareOfDraw(QelData(draw)), square) << draw;
}

TEST_F(Board, TheRandomFleetLaysEveryShipLegallyAndTurnsEachAtMostOnce) {
    for (int32_t run = 0; run < 30; ++run) {
        SCOPED_TRACE(run);
        Clear();
        host.RunIndex(a, C::kRandomBato);
        for (int32_t ship = 1; ship <= C::kShips; ++ship) ExpectWhole(ship);
        ExpectNoShipsTouch();
        EXPECT_EQ(Num(R(a).shipInHand), 0);
        EXPECT_EQ(LaidList(a), (std::vector<int32_t>{5, 4, 3, 2, 1}));
        // Turns are set at once; ships 4 and 5 never turn.
        std::map<std::string, int> turns;
        for (const std::string& c : CallsOf(a, "STARTANIMROTATE")) {
            const std::vector<std::string> args = Args(c);
            EXPECT_EQ(args[6], "0");
            EXPECT_EQ(args[7], "999");
            ++turns[args[0]];
        }
        for (const auto& [ship, n] : turns) EXPECT_EQ(n, 1) << ship;
        EXPECT_EQ(turns.count("@a.ship4") + turns.count("@a.ship5"), 0u);
        EXPECT_EQ(Num(R(a).shipTurn4) + Num(R(a).shipTurn5), 0);
        // Only the cells of the new fleet hold ships.
        size_t taken = 0;
        for (int32_t cell = 1; cell <= C::kCells; ++cell) taken += !R(a).fleetCellPile.PileAt(cell)->GetSITID().IsNone();
        EXPECT_EQ(taken, 13u);
    }
}

// The second draw of a ship's first attempt turns ships 1 to 3 below 50 (16383 gives 49.998,
// 16384 gives 50.002); the first draw, 16500, puts the centre on cell 41, where any ship fits.
TEST_F(Board, ASecondDrawBelow50TurnsShips1To3BeforeTheirFirstLay) {
    const struct {
        int32_t ship;
        double turnBefore;
        int32_t draw;
        const char* angle;  // of the turn, nullptr: not turned
    } cases[] = {{1, 0, 16383, "90"},    {1, 0, 16384, nullptr}, {2, 0, 16383, "90"}, {2, 0, 16384, nullptr},
                 {3, 0, 16383, "90"},    {3, 0, 16384, nullptr}, {4, 0, 0, nullptr},   {5, 0, 16383, nullptr},
                 {1, 1, 16383, "0"},     {1, 1, 16384, nullptr}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.ship) + " " + std::to_string(k.draw) + " from " + std::to_string(k.turnBefore));
        CleanBoard(a);
        QelData* turns[] = {&R(a).shipTurn1, &R(a).shipTurn2, &R(a).shipTurn3, &R(a).shipTurn4, &R(a).shipTurn5};
        QelData& turn = *turns[k.ship - 1];
        turn = QelData(k.turnBefore);
        Clear();
        C::QelRandom().Seed(qel::test::SeedForDraws({16500, k.draw}));
        R(a).randomFirstShip = QelData(static_cast<double>(k.ship));
        R(a).randomLastShip = QelData(static_cast<double>(k.ship));
        host.RunIndex(a, C::kRandomBato1);
        const std::string ship = "@a.ship" + std::to_string(k.ship);
        if (k.angle) {
            EXPECT_THAT(CallsOf(a, "STARTANIMROTATE"),
                        ElementsAre(StartsWith("STARTANIMROTATE(" + ship + ", 0, 1, 0, " + k.angle +
                                               ", 1, 0, 999, 1, empty, empty)")));
            EXPECT_EQ(Num(turn), 1 - k.turnBefore);
        } else {
            EXPECT_THAT(CallsOf(a, "STARTANIMROTATE"), IsEmpty());
            EXPECT_EQ(Num(turn), k.turnBefore);
        }
        EXPECT_THAT(CellsOf(a, k.ship), Contains(41));
        EXPECT_EQ(Count(a, "FLOOR"), 1u);  // laid at the first attempt
    }
}

TEST_F(Board, OneShipLaidAtRandomLeavesTheOthersWhereTheyAre) {
    LayFleet(a);
    const std::vector<int32_t> before[] = {CellsOf(a, 1), CellsOf(a, 2), CellsOf(a, 3), CellsOf(a, 5)};
    R(a).randomFirstShip = QelData(4.0);
    R(a).randomLastShip = QelData(4.0);
    host.RunIndex(a, C::kRandomBato1);
    EXPECT_EQ(CellsOf(a, 1), before[0]);
    EXPECT_EQ(CellsOf(a, 2), before[1]);
    EXPECT_EQ(CellsOf(a, 3), before[2]);
    EXPECT_EQ(CellsOf(a, 5), before[3]);
    ExpectWhole(4);
    ExpectNoShipsTouch();
    EXPECT_EQ(Num(R(a).loopCounter), 5);
}

TEST_F(Board, AShipThatFitsNowhereAlongItsRowIsTurned) {
    // Ships 2 and 3 down column 5, ship 4 in the middle: no row has room for ship 1.
    Lay(a, 2, true, Cell(2, 5));
    Lay(a, 3, true, Cell(8, 5));
    Lay(a, 4, false, Cell(5, 5));
    const std::vector<int32_t> kept[] = {CellsOf(a, 2), CellsOf(a, 3), CellsOf(a, 4)};
    R(a).randomFirstShip = QelData(1.0);
    R(a).randomLastShip = QelData(1.0);
    host.RunIndex(a, C::kRandomBato1);
    ExpectWhole(1);
    EXPECT_EQ(Num(R(a).shipTurn1), 1);
    EXPECT_EQ(CellsOf(a, 2), kept[0]);
    EXPECT_EQ(CellsOf(a, 3), kept[1]);
    EXPECT_EQ(CellsOf(a, 4), kept[2]);
    ExpectNoShipsTouch();
}

TEST_F(Board, AShipThatFitsNowhereAtAllGetsAFreshFleet) {
    // Column 5 and row 5 are blocked in every window of five: ship 1 fits in no orientation.
    Lay(a, 2, true, Cell(2, 5));
    Lay(a, 3, true, Cell(8, 5));
    Lay(a, 4, false, Cell(5, 2));
    Lay(a, 5, false, Cell(5, 8));
    Clear();
    R(a).randomFirstShip = QelData(0.0);  // ship 0 lays nothing, then ship 1 finds no place
    R(a).randomLastShip = QelData(1.0);
    host.RunIndex(a, C::kRandomBato1);
    for (int32_t ship = 1; ship <= C::kShips; ++ship) {
        ExpectWhole(ship);
        // Every ship was laid again on the cleared board.
        EXPECT_THAT(CallsOf(a, "SETPARENT"), Contains(StartsWith("SETPARENT(@a.ship" + std::to_string(ship) + ", @a.sq")));
    }
    ExpectNoShipsTouch();
    EXPECT_EQ(Num(R(a).shipInHand), 0);
    // A later run by key lays the whole fleet again.
    EXPECT_EQ(Num(R(a).randomFirstShip), 1);
    EXPECT_EQ(Num(R(a).randomLastShip), C::kShips);
}

TEST_F(Board, ABoardWithNoRoomEvenEmptyEndsTheRandomLay) {
    Clear();
    // A square pile that names the corner square 81 times: ship 1 never fits, fresh fleets neither.
    R(a).fleetSquarePile = Repeat(Obj(W(a).Square(1)), 81);
    R(a).randomFirstShip = QelData(1.0);
    R(a).randomLastShip = QelData(1.0);
    host.RunIndex(a, C::kRandomBato1);
    EXPECT_THAT(CellsOf(a, 1), IsEmpty());
    EXPECT_EQ(Num(R(a).layRefused), 1);
    // Each attempt finds its square with one FLOOR: twice the bound, then as often on each fresh board.
    EXPECT_EQ(Count(a, "FLOOR"), static_cast<size_t>(2 * C::kRandomAttempts * (1 + C::kRandomFleetStarts)));
}

TEST_F(Board, TheChronosEndLaysOnlyTheShipInHand) {
    LayFleet(a);
    const std::vector<int32_t> ship1 = CellsOf(a, 1);
    host.Click(W(a).Ship(3));
    R(a).placementChrono = QelData(0.0);
    host.RunIndex(a, C::kLanceChronoPlaceBato);
    ExpectWhole(3);
    EXPECT_EQ(CellsOf(a, 1), ship1);
    EXPECT_EQ(Num(R(a).shipInHand), 0);
    ExpectNoShipsTouch();
    // Something on the holder that is no ship gives number 0: nothing is laid.
    host.SetParent(W(a).Entry(2), &W(a).Entry(10));
    R(a).shipInHand = QelData(1.0);
    R(a).placementChrono = QelData(0.0);
    Clear();
    host.RunIndex(a, C::kLanceChronoPlaceBato);
    EXPECT_THAT(CallsOf(a, "SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(CallsOf(a, "SETPARENT"), IsEmpty());
    EXPECT_FALSE(Pending(a, C::kLanceChronoPlaceBato));
}

// ---------------------------------------------------------------- preview colours

class Preview : public Board {
protected:
    std::vector<std::string> Hover(int32_t cell) {
        Clear();
        host.Click(W(a).Square(cell), 1);
        return Colourings(a);
    }
    static std::vector<std::string> Coloured(int32_t cell, const char* colour) {
        const std::string sq = "sq" + std::to_string(cell);
        return {sq + " 1 " + colour, sq + " 2 " + colour, sq + " 4 (0, 0, 0)"};
    }
};

TEST_F(Preview, TheShipInHandShowsGreenWhereItFitsAndRedWhereNot) {
    R(a).squareBlue = QelData(1.0);  // as a splash of an earlier match left it
    host.Click(W(a).Ship(1));
    for (int32_t column = 1; column <= 9; ++column) {
        const bool fits = column >= 3 && column <= 7;
        EXPECT_EQ(Hover(Cell(5, column)), Coloured(Cell(5, column), fits ? "(0, 1, 0)" : "(1, 0, 0)")) << column;
    }
    Turn(a, 1);
    for (int32_t row : {2, 3, 7, 8})
        EXPECT_EQ(Hover(Cell(row, 4)), Coloured(Cell(row, 4), row == 2 || row == 8 ? "(1, 0, 0)" : "(0, 1, 0)")) << row;
    CleanBoard(a);
    host.Click(W(a).Ship(2));
    for (int32_t column : {1, 2, 8, 9})
        EXPECT_EQ(Hover(Cell(4, column)), Coloured(Cell(4, column), column == 1 || column == 9 ? "(1, 0, 0)" : "(0, 1, 0)"));
}

// The preview follows the lay's rule: red when the ship would come within one cell of another
// or past the edge, green elsewhere.
TEST_F(Preview, EveryShipInHandIsRedBesideAnotherShipAndGreenElsewhere) {
    const struct {
        int32_t ship;
        bool alongColumn;
    } held[] = {{1, false}, {1, true}, {2, false}, {2, true}, {3, false}, {3, true}, {4, false}, {5, false}};
    const std::pair<int32_t, int32_t> centres[] = {{5, 5}, {1, 3}, {9, 7}, {3, 1}, {7, 9}, {2, 2}, {8, 8}};
    std::vector<std::string> wrong;
    for (const auto& h : held) {
        CleanBoard(a);
        host.Click(W(a).Ship(h.ship));
        if (h.alongColumn) Turn(a, h.ship);
        for (const auto& [row, column] : centres) {
            const std::vector<int32_t> cells = CellsFor(h.ship, h.alongColumn, row, column);
            for (int32_t other = 1; other <= C::kCells; ++other) {
                OnlyShipOn(h.ship == 4 ? 5 : 4, other);
                const int32_t cell = Cell(row, column);
                if (Hover(cell) != Coloured(cell, FitsBeside(cells, other) ? "(0, 1, 0)" : "(1, 0, 0)"))
                    wrong.push_back("ship " + std::to_string(h.ship) + (h.alongColumn ? " down" : " across") +
                                    " at " + std::to_string(cell) + " beside " + std::to_string(other));
            }
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
}

TEST_F(Preview, AnotherShipWithinOneCellMakesItRedAndTheShipsOwnCellsDoNot) {
    Lay(a, 4, false, Cell(5, 5));
    host.Click(W(a).Ship(5));
    EXPECT_EQ(Hover(Cell(6, 6)), Coloured(Cell(6, 6), "(1, 0, 0)"));  // diagonal
    EXPECT_EQ(Hover(Cell(5, 7)), Coloured(Cell(5, 7), "(0, 1, 0)"));
    host.Click(W(a).Square(Cell(5, 7)));
    // With an empty hand the last laid ship is previewed; its own cell does not block it.
    EXPECT_EQ(Hover(Cell(5, 8)), Coloured(Cell(5, 8), "(0, 1, 0)"));
    EXPECT_EQ(Hover(Cell(4, 6)), Coloured(Cell(4, 6), "(1, 0, 0)"));  // ship 4 at (5, 5)
}

TEST_F(Preview, NoShipToPreviewColoursNothingAndTheLeavePaintsTheLastCellSea) {
    EXPECT_THAT(Hover(Cell(3, 3)), IsEmpty());
    Clear();
    host.Click(W(a).Square(Cell(3, 3)), 2);
    EXPECT_EQ(Colourings(a), Coloured(Cell(3, 3), "(0, 0, 0.5)"));
    Hover(1);  // the board's first square is left like any other
    Clear();
    host.Click(W(a).Square(1), 2);
    EXPECT_EQ(Colourings(a), Coloured(1, "(0, 0, 0.5)"));
    // Anything that is no square of the board is passed over, and so is its leave.
    host.Click(W(a).Ship(4));
    Clear();
    host.Write(a, aid::AID_1_40, Obj(W(a).Entry(7)));
    host.RunIndex(a, C::kOnPassMap);
    host.RunIndex(a, C::kOnQuitMap);
    EXPECT_THAT(Calls(a), IsEmpty());
}

TEST_F(Preview, TheTargetBoardShowsOnlySquaresNotShotAt) {
    R(a).shootCellPile.PileSet(10, QelData(-1.0));
    R(a).shootCellPile.PileSet(11, QelData(3.0));
    for (int32_t cell : {9, 10, 11}) {
        Clear();
        host.Write(a, aid::AID_1_40, Obj(W(a).Target(cell)));
        host.RunIndex(a, C::kOnPassShootMap);
        host.RunIndex(a, C::kOnQuitShootMap);
        if (cell == 9) {
            const std::string sq = "tq9";
            EXPECT_THAT(Colourings(a), ElementsAre(sq + " 1 (0, 1, 0)", sq + " 2 (0, 1, 0)", sq + " 4 (0, 0, 0)",
                                                   sq + " 1 (0, 0, 0.5)", sq + " 2 (0, 0, 0.5)", sq + " 4 (0, 0, 0)"));
        } else {
            EXPECT_THAT(Calls(a), IsEmpty()) << cell;
        }
    }
}

TEST_F(Preview, OneSquareIsColouredWithThreeCallsTheThirdBlack) {
    R(a).colourSquare = Obj(W(a).Square(17));
    R(a).squareRed = QelData(1.0);
    R(a).squareGreen = QelData(0.0);
    R(a).squareBlue = QelData(0.0);
    host.RunIndex(a, C::kColoreCaseTouche);
    const std::vector<std::string> calls = CallsOf(a, "STARTANIMCOLOR");
    ASSERT_EQ(calls.size(), 3u);
    const char* channels[] = {"1", "2", "4"};
    for (size_t i = 0; i < 3; ++i) {
        const std::vector<std::string> args = Args(calls[i]);
        const std::vector<std::string> expected = {
            "@a.sq17", "21", "0", "0", channels[i], "empty", "empty", "empty", "empty", "1", i < 2 ? "1" : "0", "0", "0",
            "empty", "1", "0.1", "1", "1", args[18], "empty"};
        EXPECT_EQ(args, expected);
    }
}

}  // namespace
