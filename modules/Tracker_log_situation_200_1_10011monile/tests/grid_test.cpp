// The placement grid: square clicks that place, refuse or select, and the hover colours.
#include <cstdio>

#include "editor_fixture.h"

using namespace editor_test;

namespace {

class Grid : public Editing {
protected:
    // The colour calls of the last action, as "tile red green blue".
    std::vector<std::string> Tints() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("STARTANIMCOLOR")) {
            const size_t open = c.find('(') + 1;
            std::vector<std::string> slots;
            size_t at = open;
            for (size_t comma; (comma = c.find(", ", at)) != std::string::npos; at = comma + 2) slots.push_back(c.substr(at, comma - at));
            slots.push_back(c.substr(at, c.size() - at - 1));
            out.push_back(slots[0] + " " + slots[10] + " " + slots[11] + " " + slots[12] + (slots[9] == "1" ? " lit" : " rest"));
        }
        return out;
    }
    static std::vector<std::string> Tiles(const std::vector<int32_t>& squares, const std::string& colour) {
        std::vector<std::string> out;
        for (int32_t p : squares) out.push_back(TileName(p) + " " + colour);
        return out;
    }
};

const std::vector<int32_t> kAround27 = {1, 26, 51, 2, 27, 52, 3, 28, 53};  // column by column

TEST_F(Grid, ASquareGivesItsRowAndColumn) {
    for (const auto& [p, row, column] : {std::tuple{1, 1, 1}, std::tuple{25, 1, 25}, std::tuple{26, 2, 1},
                                         std::tuple{625, 25, 25}, std::tuple{27, 2, 2}}) {
        ClickSquare(p);
        EXPECT_EQ(Num(r().squareIndex), p);
        EXPECT_EQ(Num(r().squareRow), row) << p;
        EXPECT_EQ(Num(r().squareColumn), column) << p;
    }
}

TEST_F(Grid, PlacingALargeItemWritesItsCodeCoverEntriesAndTakesOneFromTheStock) {
    Carry(21);
    r().selectedQuarterTurns = QelData(1.0);
    Clear();
    Place(27);
    EXPECT_EQ(Code(27), 3011);
    for (int32_t p : {1, 2, 3, 26, 28, 51, 52, 53}) EXPECT_EQ(Code(p), -27) << p;
    EXPECT_EQ(Code(4), 0);
    EXPECT_EQ(Code(76), 0);
    EXPECT_EQ(StockNow(21), kStock - 1);
    EXPECT_EQ(Num(r().selectedType), 1);  // still carried
    EXPECT_THAT(CallsOf("CREATE2"), ElementsAre(Like("CREATE2(id#75, @root, 1, 1, %)")));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), Contains(Like("STARTANIMROTATE(%, 0, 1, 0, 90, 1, 0, 1, 1, empty, empty)")));
    EXPECT_EQ(Square(27).children.size(), 2u);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), Contains(::testing::HasSubstr("(1, 4, 70, 65450, ")));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@marker)"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@created:id#75)"));  // no selection after a placement
}

struct VerdictCase {
    int32_t square;
    std::vector<int32_t> taken;
    double verdict;
};

TEST_F(Grid, AFootprintOutsideTheGridOrOnATakenSquareIsRefusedInRed) {
    const VerdictCase cases[] = {
        {26, {}, 2},       // column 1: column 0 first
        {50, {}, 2},       // column 25: columns 24 and 25, then 26
        {50, {49, 74}, 2}, // taken squares there: still outside
        {13, {}, 2},       // row 1: row 0 in every column
        {613, {}, 2},      // row 25
        {64, {90}, 1},     // a taken footprint square
        {64, {64}, 1},     // the clicked square itself
    };
    for (const VerdictCase& k : cases) {
        SCOPED_TRACE(k.square);
        std::map<int32_t, double> layout;
        for (int32_t p : k.taken) layout[p] = 1010;
        SendLayout(Layout(layout));
        Carry(21);
        Clear();
        Place(k.square);
        EXPECT_EQ(Num(r().placementVerdict), k.verdict);
        EXPECT_THAT(Tints(), Contains(TileName(k.square) + " 99 0 0 lit"));
        EXPECT_EQ(StockNow(21), kStock);  // nothing placed
        EXPECT_EQ(Num(r().selectedType), 1);
        EXPECT_THAT(CallsOf("CREATE2"), IsEmpty());
        const bool selects = k.verdict == 1;
        EXPECT_EQ(!CallsOf("SHOW").empty(), selects);  // a verdict of 2 selects nothing
    }
}

TEST_F(Grid, ARefusalOnAFreeSquareSelectsThatSquareAndOneOnATakenSquareItsObject) {
    SendLayout(Layout({{90, 1010}}));
    Carry(21);
    host.MoveObject(*pivot, 1000, 1000, 1000);
    Clear();
    Place(64);  // free; 90 is in its footprint
    EXPECT_EQ(Num(r().squareIndex), 64);
    const Object& s = Square(64);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@marker, 1, " + host.Describe(QelData(1000 + 0.05 * (s.position[0] - 1000))) + ", " +
                                                        host.Describe(QelData(1000 + 0.05 * (s.position[1] - 1000))) + ", " +
                                                        host.Describe(QelData(1000 + 0.05 * (s.position[2] - 1000))) + ")"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@marker)"));
}

TEST_F(Grid, WithNothingCarriedAClickOnACoveredSquareSelectsTheObjectOnItsAnchor) {
    SendLayout(Layout({{27, 3010}}));
    Clear();
    ClickSquare(53);
    EXPECT_EQ(Num(r().squareIndex), 27);
    EXPECT_EQ(Num(r().squareRow), 2);
    EXPECT_EQ(Num(r().squareColumn), 2);
    EXPECT_EQ(r().currentObject, Obj(Square(27)));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@marker)"));
    EXPECT_THAT(CallsOf("ITER"), ElementsAre("ITER(" + SquareName(53) + ", id#16)"));  // no marker test off the corner
    // A free square then hides the marker and selects nothing else.
    Clear();
    ClickSquare(200);
    EXPECT_EQ(Num(r().squareIndex), 200);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@marker)"));
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

TEST_F(Grid, AReservedSquareIsNeverSelected) {
    DefaultLayout();
    for (int32_t p : {23, 121}) {
        Clear();
        ClickSquare(p);
        EXPECT_EQ(Num(r().placementVerdict), 1);
        EXPECT_THAT(CallsOf("SHOW"), IsEmpty()) << p;
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty()) << p;  // the marker stays as it was
    }
    Carry(11);
    Clear();
    Place(23);
    EXPECT_THAT(Tints(), ElementsAre(TileName(23) + " 99 0 0 lit"));
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

TEST_F(Grid, InTheCornerZoneAForbiddingPartKeepsTheMarkerAway) {
    SendLayout(Layout({{47, 1010}, {48, 1010}}));
    Object& forbidding = host.CreateObject("forbidding");
    forbidding.kind = Host::id(C::kNoMarkerType);
    host.SetParent(forbidding, &Square(48));
    Clear();
    ClickSquare(47);
    EXPECT_THAT(CallsOf("ITER"), Contains("ITER(" + SquareName(47) + ", id#30)"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@marker)"));
    Clear();
    ClickSquare(48);
    EXPECT_EQ(Num(r().markerAllowed), 0);
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

TEST_F(Grid, PlacingTheLastUnitDropsTheItemStopsItsButtonAndShowsTheNotice) {
    Carry(kLastUnitItem);
    const QelData turning = r().turningHandle;
    Clear();
    Place(302);
    EXPECT_EQ(StockNow(kLastUnitItem), 0);
    EXPECT_EQ(Code(302), 3020);
    EXPECT_EQ(Num(r().selectedType), 0);
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@type22, 1, " + host.Describe(turning) + ")"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(28, no-id, 19, no-id, -100, 40, 16777215, 0.5, 0.25, 8, 6000)"));
}

// A refused placement on a taken square selects its object; a carried item whose last stock
// reading is below 1 is dropped there, its button stopped and the numbers drawn again.
TEST_F(Grid, SelectingAnObjectDropsACarriedItemWhoseStockReadBelowOne) {
    SendLayout(Layout({{90, 1010}}));
    Carry(21);
    const QelData turning = r().turningHandle;
    r().itemStock = QelData(0.0);
    Clear();
    Place(90);
    EXPECT_EQ(Num(r().placementVerdict), 1);
    EXPECT_EQ(Code(90), 1010);
    EXPECT_EQ(Num(r().selectedType), 0);
    EXPECT_EQ(Num(r().objectType), 0);
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@type21, 1, " + host.Describe(turning) + ")"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@marker)"));
    // The first type's number is drawn plain again (the stock is its own, untouched).
    char label[128];
    std::snprintf(label, sizeof label, "DISPLAYNUMBER(1, %.10g, 30, 16777215, %.10g, 0.075, 8, -1)", StockNow(21), LabelX(1));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), Contains(std::string(label)));
    // With a stock of 1 left the item stays carried.
    Carry(21);
    r().itemStock = QelData(1.0);
    Clear();
    Place(90);
    EXPECT_EQ(Num(r().selectedType), 1);
    EXPECT_THAT(CallsOf("STOPANIMPROC"), IsEmpty());
}

TEST_F(Grid, AFootprintSideBelowOneCountsAsOneSoTheObjectIsRecorded) {
    Carry(kSideZeroItem);
    Clear();
    Place(300);
    EXPECT_EQ(Num(r().footprintSize), 1);
    EXPECT_EQ(Code(300), 3090);
    EXPECT_EQ(StockNow(kSideZeroItem), kStock - 1);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(2));  // the code and the stock
}

TEST_F(Grid, AClickOffTheTilesChangesNothing) {
    SendLayout(Layout({{27, 1010}}));
    ClickSquare(27);
    Carry(21);
    const QelData before = r().squareCodes;
    Clear();
    host.Click(*marker);  // no tile among its parts: the square click gets -10
    EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre(::testing::EndsWith(", 6000, -10, -1)")));
    EXPECT_THAT(Calls(), SizeIs(2));  // the tile search and the lookup, no more
    EXPECT_EQ(Num(r().squareIndex), 27);
    EXPECT_EQ(r().squareCodes, before);
    EXPECT_EQ(StockNow(21), kStock);
}

// ---------------------------------------------------------------- hover

TEST_F(Grid, HoveringAFreeSquareWithNothingCarriedLightsItAndLeavingRestsIt) {
    HoverSquare(200);
    EXPECT_THAT(Tints(), ElementsAre(TileName(200) + " 0.35 0.7 0.7 lit"));
    EXPECT_EQ(r().hoveredTile, Obj(Tile(200)));
    Clear();
    HoverSquare(201);
    EXPECT_THAT(Tints(), ElementsAre(TileName(200) + " 0.35 1 0.35 rest", TileName(201) + " 0.35 0.7 0.7 lit"));
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                ElementsAre("STARTANIMCOLOR(" + TileName(200) + ", 48, 0, 0, 1, empty, empty, empty, empty, empty, 0.35, 1, "
                            "0.35, 0, empty, 0, 1, 1, empty, empty)",
                            "STARTANIMCOLOR(" + TileName(201) + ", 48, 0, 0, 1, empty, empty, empty, empty, 1, 0.35, 0.7, "
                            "0.7, 1, 1, 0, 1, 1, empty, empty)"));
    EXPECT_EQ(Num(r().squareRow), 9);  // CarreShow's; CarreHide set them to 0 before
}

TEST_F(Grid, HoveringAPlacedObjectLightsItsWholeFootprintAroundTheAnchor) {
    SendLayout(Layout({{27, 3010}}));
    Clear();
    HoverSquare(53);
    EXPECT_EQ(Tints(), Tiles(kAround27, "0 99 0 lit"));
    Clear();
    HoverSquare(400);
    EXPECT_EQ(Tints()[0], TileName(kAround27[0]) + " 0.35 1 0.35 rest");
    EXPECT_THAT(Tints(), SizeIs(9 + 1));
}

TEST_F(Grid, ACarriedItemLightsItsFootprintGreenWhenItFitsAndRedOtherwise) {
    Carry(21);
    Clear();
    HoverSquare(27);
    EXPECT_EQ(Tints(), Tiles(kAround27, "0 99 0 lit"));
    // At column 1 the footprint reaches column 0: six tiles inside, red.
    Clear();
    HoverSquare(101);
    const std::vector<std::string> tints = Tints();
    ASSERT_EQ(tints.size(), 9u + 6u);
    EXPECT_EQ(std::vector<std::string>(tints.begin(), tints.begin() + 9), Tiles(kAround27, "0.35 1 0.35 rest"));
    EXPECT_EQ(std::vector<std::string>(tints.begin() + 9, tints.end()),
              Tiles({76, 101, 126, 77, 102, 127}, "99 0 0 lit"));
    EXPECT_EQ(Num(r().placementVerdict), 1);
    // One taken square in the footprint turns all nine red.
    SendLayout(Layout({{53, 1010}}));
    Clear();
    HoverSquare(27);
    const std::vector<std::string> blocked = Tints();
    ASSERT_EQ(blocked.size(), 6u + 9u);  // the six of square 101 rested, then the nine
    EXPECT_EQ(std::vector<std::string>(blocked.begin() + 6, blocked.end()), Tiles(kAround27, "99 0 0 lit"));
}

TEST_F(Grid, ACarriedOneSquareItemIsRedOverACoveredSquareAndAReservedSquareHoversAlone) {
    SendLayout(Layout({{27, 3010}, {300, 99999}}));
    Carry(11);
    Clear();
    HoverSquare(53);
    EXPECT_THAT(Tints(), ElementsAre(TileName(53) + " 99 0 0 lit"));
    Press(*categories[2], C::kClicCategorie);  // closing the category drops the item
    Clear();
    HoverSquare(300);
    // Nothing carried now: the covered square rests the whole object it belongs to.
    std::vector<std::string> expected = Tiles(kAround27, "0.35 1 0.35 rest");
    expected.push_back(TileName(300) + " 0 99 0 lit");
    EXPECT_EQ(Tints(), expected);
    Clear();
    HoverSquare(301);
    EXPECT_EQ(Tints()[0], TileName(300) + " 0.35 1 0.35 rest");
}

TEST_F(Grid, PointerEventsInWalkModeOrDuringATurnChangeNothing) {
    r().walkMode = QelData(1.0);
    Clear();
    HoverSquare(200);
    ClickSquare(200);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().hoveredTile), 0);
    r().walkMode = QelData(0.0);
    r().turning = QelData(1.0);
    HoverSquare(200);
    EXPECT_THAT(Calls(), IsEmpty());
    r().turning = QelData(0.0);
    HoverSquare(200);
    EXPECT_THAT(Tints(), SizeIs(1));
}

}  // namespace
