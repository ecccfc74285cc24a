// The battleship side: its frame in both builds, the grid, the random fleet, the signals by turn
// flag, the answers on the target's side and their booking on the shooter's, the followed ship,
// the bounded searches, the delays, the fleet display and the defeat.
#include <algorithm>
#include <map>
#include <set>

#include "base_checks.h"
#include "frame_checks.h"
#include "qel_tested_builds.h"
#include "side_fixture.h"

using namespace side_test;

namespace {

// Each row gives the attribute's place in the list, its id and the member behind it. The low half
// of an id is the number in its AID name: 0x100C0 is AID_1_192, as 0xC0 is 192, and 0x40119 is
// AID_4_281, as 0x119 is 281. Expected call texts below use the hexadecimal form, while the writes
// use the names.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x300C0, &C::signal},     {2, 0x101EF, &C::controller}, {3, 0x40096, &C::fleetList},
    {4, 0x400C9, &C::untried},    {5, 0x4011A, &C::tracking},   {6, 0x40119, &C::ownBoard},
    {7, 0x40153, &C::squares},    {8, 0x1011A, &C::opponent},   {9, 0x101AA, &C::match},
    {10, 0x100C0, &C::shotCell},  {11, 0x100B9, &C::answer},    {12, 0x100B8, &C::hitShip},
    {13, 0x10048, &C::shooter},
};

// The module name is the one fact that varies; the table, keys, attributes and engine calls are
// the same for both builds, so a change to one build alone fails the frame test.
qel::test::FrameFacts Facts(const std::string& module) {
    using Id = qel::lpi::Id;
    // The activation key and keys 2 to 21 make 21 entries.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t k = 2; k <= 21; ++k) keys.push_back(k);
    // Position and AID_1_623 come on top of the 13 rows of kAttributes, 17 attributes in all.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    return {.module = module,
            .kidIndex = 22,
            .tableSize = 23,
            .entryKeys = keys,
            .attributes = attributes,
            .binding = {Id::GETUSERSID, Id::ISPLAYER, Id::ADDPILE, Id::PILEENTRY, Id::STARTLOGIC, Id::FLOOR,
                        Id::SETPILEINDEX, Id::STOPLOGIC, Id::CHECKPILE, Id::STARTANIMCOLOR},
            .type = qel::LOGICTYPE_DERIVED};
}

TEST(Frame, BothBuildsAreTheSameFrameUnderTheirOwnNames) {
    std::vector<std::string> builds;
    for (const char* b : {QEL_TESTED_BUILDS}) builds.push_back(b);
    // Checked first, because the loop at the end passes over whatever list it gets: with a build
    // missing from it, the loop would compare nothing and still succeed.
    EXPECT_THAT(builds, ::testing::UnorderedElementsAre("Tracker_log_situationbnavale2_200_1_203",
                                                        "Tracker_log_situationbnavale2_2001203"));
    Host host;
    qel::test::ExpectFrame<C>(host, Facts(kModule));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
    for (const std::string& b : builds)
        if (b != kModule) qel::test::ExpectBuildFrame(host, Facts(b));
}

class Grid : public Side {};

// Without a surface no script answers true, calls the engine or moves a member: the numbered
// members hold values of their own first, so that a stray store into any of them shows.
TEST_F(Grid, WithoutASurfaceEveryScriptAnswersFalseCallsNothingAndMovesNoMember) {
    Make();
    // Pointers to members let one loop fill, copy and compare them all. The piles are not among
    // them and are compared by their contents further down.
    const std::vector<QelData C::*> numbers = {
        &C::signal, &C::localUser, &C::controller, &C::isPlayer, &C::pilePosition, &C::shotToRemove, &C::spare6,
        &C::spare7, &C::work, &C::floored, &C::ownEntry, &C::cell, &C::ship, &C::ignored, &C::shipLength, &C::alongRow,
        &C::retry, &C::searching, &C::lastHit, &C::targetMarker, &C::lowestHit, &C::highestHit, &C::untriedCount,
        &C::foundShip, &C::opponent, &C::match, &C::shotCell, &C::answer, &C::hitShip, &C::timerSlot, &C::shooter,
        &C::examined, &C::spare37, &C::spare38, &C::draw, &C::spare40, &C::red, &C::green, &C::blue, &C::spare44,
        &C::spare45, &C::spare46, &C::spare47, &C::row, &C::column, &C::rowOffset, &C::columnOffset, &C::firstRow,
        &C::firstColumn, &C::lastRow, &C::lastColumn, &C::startColumn, &C::startRow, &C::baseColumn};
    // A ship beside every cell the neighbour tests could read, and a shooter's turn, so that a
    // script run past the check would find something to do.
    for (size_t i = 0; i < numbers.size(); ++i) r().*numbers[i] = QelData(2.0 + double(i) / 100);
    // These come after the loop, which would overwrite them. Row 5, column 5 has all eight
    // neighbours inside the grid, so a neighbour test that ran would read a full block.
    r().row = r().column = r().cell = QelData(5.0);
    r().shooter = QelData(1.0);
    r().signal = QelData(1.0);
    std::vector<std::pair<int, double>> ships;
    for (int k = 1; k <= 81; ++k) ships.push_back({k, 3});
    r().tracking = r().ownBoard = Board(ships);
    // Taken only once every member has its test value; a copy made earlier would report the setup
    // above as a change.
    const std::vector<QelData> before = [&] {
        std::vector<QelData> v;
        for (QelData C::*m : numbers) v.push_back(r().*m);
        return v;
    }();
    // The tracking and own boards were given the same 81 entries, so the one copy named board
    // serves for both comparisons.
    const std::vector<double> untried = Numbers(r().untried), board = Numbers(r().ownBoard);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_TRUE(r().*numbers[i] == before[i]) << "member #" << i;
    EXPECT_EQ(Numbers(r().untried), untried);
    EXPECT_EQ(Numbers(r().ownBoard), board);
    EXPECT_EQ(Numbers(r().tracking), board);
}

TEST_F(Grid, InitValuesAttributesAndOnlyTheSignalPosts) {
    Make();
    EXPECT_EQ(r().untriedCount.GetDoubleValue(), 81);
    EXPECT_EQ(r().lastHit.GetDoubleValue(), 0);
    // Notification is off while the attribute rows are checked and on again for the two writes
    // that follow. Those show the difference between attributes: a shot cell posts no message,
    // whereas the signal posts one even for a 0.
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    r().notifyEnabled = true;
    Clear();
    Write(aid::AID_1_192, QelData(5.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    Write(aid::AID_TRACKER_SIGNAL, QelData(0.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ::testing::SizeIs(1));
}

// Before any activation: the numbered members Init gives 0, the count 81, the others empty.
TEST_F(Grid, InitGivesItsMembersTheirStartingValuesAndLeavesTheRestEmpty) {
    // Spawned directly and not through Make, which writes attributes and activates the side and
    // would hide what Init alone leaves behind.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "fresh", 0);
    const std::vector<QelData C::*> zeros = {
        &C::isPlayer, &C::pilePosition, &C::shotToRemove, &C::spare6, &C::spare7, &C::work, &C::floored,
        &C::ownEntry, &C::cell, &C::ship, &C::ignored, &C::shipLength, &C::alongRow, &C::retry, &C::searching,
        &C::lastHit, &C::targetMarker, &C::foundShip, &C::timerSlot, &C::examined, &C::spare37, &C::spare38,
        &C::draw, &C::red, &C::green, &C::blue, &C::spare46, &C::spare47, &C::row, &C::column, &C::rowOffset,
        &C::columnOffset, &C::firstRow, &C::firstColumn, &C::lastRow, &C::lastColumn};
    for (size_t i = 0; i < zeros.size(); ++i) {
        // The type is compared as well as the number, so a member that was left empty can't pass
        // for one that was set to 0.
        const QelData& v = r().*zeros[i];
        EXPECT_TRUE(v.GetType() == QelData::TYPE_NUMBER && v.GetDoubleValue() == 0) << "zero #" << i;
    }
    EXPECT_EQ(r().untriedCount.GetDoubleValue(), 81);
    for (QelData C::*m : {&C::signal, &C::localUser, &C::controller, &C::lowestHit, &C::highestHit, &C::fleetList,
                          &C::untried, &C::tracking, &C::ownBoard, &C::squares, &C::opponent, &C::match,
                          &C::shotCell, &C::answer, &C::hitShip, &C::shooter, &C::spare40, &C::spare44, &C::spare45,
                          &C::startColumn, &C::startRow, &C::baseColumn})
        EXPECT_EQ((r().*m).GetType(), QelData::TYPE_EMPTY);
}

TEST_F(Grid, OnLoadTakesTheUserAndTheUntriedCells) {
    Make();
    std::vector<double> all;
    // The pile runs downwards, 81 first and 1 last. This order decides later results: a shot that
    // falls back on the first untried cell of a full pile goes to 81.
    for (int k = 81; k >= 1; --k) all.push_back(k);
    EXPECT_EQ(Numbers(r().untried), all);
    EXPECT_EQ(r().isPlayer.GetDoubleValue(), 1);

    // Run again with both members holding values: the questions still go with empty slots.
    r().localUser = QelData(5.0);
    r().isPlayer = QelData(7.0);
    Clear();
    // The second run starts from a user of 5 and a player flag of 7. The calls must still show
    // empty slots, so the script has to clear both members before it asks, and both must end with
    // the new answers.
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", Like("ISPLAYER(@*, empty)")));
    EXPECT_TRUE(r().localUser == Obj(host.User()));
    EXPECT_EQ(r().isPlayer.GetDoubleValue(), 1);
}

TEST_F(Grid, CellIndexesToRowsAndColumnsAndBack) {
    Make();
    struct Case {
        double cell, row, column;
    };
    // A cell is (row - 1) x 9 + column: 41 is 4 x 9 + 5, so row 5, column 5. The two cells just
    // off the grid follow the same rule: 0 gives row 0, column 9, and 82 gives row 10, column 1.
    // The conversion doesn't clamp, so its callers have to check the range.
    for (const Case& c : {Case{1, 1, 1}, Case{9, 1, 9}, Case{10, 2, 1}, Case{41, 5, 5}, Case{81, 9, 9},
                          Case{0, 0, 9}, Case{82, 10, 1}}) {
        r().cell = QelData(c.cell);
        Run(C::kIndexToLigCol);
        EXPECT_EQ(r().row.GetDoubleValue(), c.row) << c.cell;
        EXPECT_EQ(r().column.GetDoubleValue(), c.column) << c.cell;
        // Spoils the cell before the way back, so that the right answer can only come from the row
        // and column.
        r().cell = QelData(-5.0);
        Run(C::kLigColToIndex);
        EXPECT_EQ(r().cell.GetDoubleValue(), c.cell);
    }
}

TEST_F(Grid, TheNeighbourTestReadsTheBlockInsideTheGridAndSkipsTheIgnoredValue) {
    Make();
    struct Case {
        int row, column, shipCell;
        double value, ignored, found;
    };
    // From row 1, column 1, cell 11 is the diagonal neighbour and cell 3 is two columns away. From
    // row 5, column 5, cell 51 is diagonal and 43 two columns away; its 12 stops counting once 12
    // is the ignored value, and a -1 is a shot, not a ship. From row 9, column 9, cell 71 touches
    // and 63 is two rows up. The last case works out to cell 45, which is row 5, column 9 itself:
    // the block includes its own centre.
    for (const Case& c : {Case{1, 1, 11, 3, -99, 1}, Case{1, 1, 3, 3, -99, 0}, Case{5, 5, 51, 12, -99, 1},
                          Case{5, 5, 51, 12, 12, 0}, Case{5, 5, 51, -1, -99, 0}, Case{5, 5, 43, 2, -99, 0},
                          Case{9, 9, 71, 2, -99, 1}, Case{9, 9, 63, 2, -99, 0}, Case{5, 9, 1 + 9 * 4 + 8, 2, -99, 1}}) {
        // The same cases run against both scripts, one reading the own board and the other the
        // tracking board. The board not under test stays all zeros, so a script that read the
        // wrong one would miss the ships it should find.
        for (bool own : {true, false}) {
            r().ownBoard = Board({});
            r().tracking = Board({});
            (own ? r().ownBoard : r().tracking) = Board({{c.shipCell, c.value}});
            r().row = QelData(double(c.row));
            r().column = QelData(double(c.column));
            r().ignored = QelData(c.ignored);
            Run(own ? C::kYaunBatoContre : C::kYaunBatoContre2);
            EXPECT_EQ(r().foundShip.GetDoubleValue(), c.found) << c.row << "," << c.column << " " << c.shipCell;
            // The script has to hand the row and column back as it got them, since a caller goes
            // on using them after the test.
            EXPECT_EQ(r().row.GetDoubleValue(), c.row);
            EXPECT_EQ(r().column.GetDoubleValue(), c.column);
        }
    }
}

// The fleet laid on many draws: five straight ships of 5, 3, 3, 1 and 1 cells, inside the
// limits, never in cell 81, no two touching, corners included.
TEST_F(Grid, TheFleetIsLaidStraightInsideTheLimitsAndNoTwoShipsTouch) {
    Make();
    // The seeds are fixed, so a failure comes back on each run, and the seed in the message says
    // which layout to look at.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        C::QelRandom().Seed(seed);
        r().ownBoard = Board({});
        r().ignored = QelData(1.0);  // a stale value the placement must not carry: ship 1 counts too
        Run(C::kPlaceAllBato);
        const std::vector<double> b = Numbers(r().ownBoard);
        ASSERT_EQ(b.size(), 81u);
        // Filled in rising cell order, so each list is sorted: its first difference gives the
        // ship's direction, 1 along a row and 9 down a column, and the last entry is its far end.
        std::map<int, std::vector<int>> cells;
        for (int k = 1; k <= 81; ++k)
            if (b[k - 1] != 0) cells[int(b[k - 1])].push_back(k);
        const std::map<int, size_t> lengths = {{1, 5}, {2, 3}, {3, 3}, {4, 1}, {5, 1}};
        ASSERT_EQ(cells.size(), 5u) << seed;
        for (const auto& [ship, list] : cells) {
            ASSERT_EQ(list.size(), lengths.at(ship)) << seed;
            // A single cell has no second one to subtract, so it takes a step of 1 and skips the
            // limit checks below.
            const int step = list.size() > 1 ? list[1] - list[0] : 1;
            EXPECT_TRUE(step == 1 || step == 9) << seed;
            for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i] - list[i - 1], step);
            const int last = list.back();
            if (step == 1 || list.size() == 1) {
                // along a row: never reaches column 9 (a single cell may lie either way)
                if (list.size() > 1) {
                    EXPECT_LT((last - 1) % 9 + 1, 9) << seed;
                }
            } else {
                // Start row plus length is at most 9, so the last row of a ship laid downwards is
                // at most 8: five cells from row 4 end in row 8.
                EXPECT_LT((last - 1) / 9 + 1, 9) << seed;
            }
        }
        // Cell 81 has both row 9 and column 9, so even a one-cell ship comes to 10 in either
        // direction and is refused.
        EXPECT_EQ(b[80], 0) << seed;
        for (int k = 1; k <= 81; ++k)
            for (int j = 1; j <= 81; ++j) {
                if (b[k - 1] == 0 || b[j - 1] == 0 || b[k - 1] == b[j - 1]) continue;
                // Rows and columns apart are measured separately. Two cells touch when neither
                // distance is above 1, which takes in the diagonals: cells 1 and 11 are one row
                // and one column apart.
                const int dr = std::abs((k - 1) / 9 - (j - 1) / 9), dc = std::abs((k - 1) % 9 - (j - 1) % 9);
                EXPECT_FALSE(dr <= 1 && dc <= 1) << seed << ": " << k << " and " << j;
            }
    }
}

// A ship laid along its row needs its start column plus its length at most 9, down its column
// the same of its start row; a refused position leaves the board alone and the retry flag at 1.
TEST_F(Grid, APositionIsTakenUpToTheLimitOfNineAndRefusedPastItOrNextToAShip) {
    Make();
    struct Case {
        double cell, length, alongRow;
        std::vector<int> laid;  // empty: refused
        std::vector<std::pair<int, double>> before = {};
    };
    // Along a row, cell 4 with length 5 makes 9 and is taken, cell 5 makes 10 and is not.
    // Downwards the row counts: cell 28 is in row 4 and fits, cell 37 in row 5 does not. Cell 72
    // is in column 9 but row 8, so a single cell laid downwards is accepted there, while 81 fails
    // both ways.
    const Case cases[] = {
        {4, 5, 1, {4, 5, 6, 7, 8}},
        {5, 5, 1, {}},
        {28, 5, 0, {28, 37, 46, 55, 64}},
        {37, 5, 0, {}},
        {8, 1, 1, {8}},
        {9, 1, 1, {}},
        {72, 1, 0, {72}},
        {81, 1, 0, {}},
        {81, 1, 1, {}},
        {20, 3, 1, {}, {{32, 4}}},  // a corner of 22 touches 32
        {20, 3, 1, {20, 21, 22}, {{33, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " length " << c.length << " along " << c.alongRow);
        // The start cell, length, direction and ship number are inputs the placement script takes
        // from members, so each is set anew. An ignored value of -99 matches no board entry, so no
        // ship is skipped by the neighbour test.
        r().ownBoard = Board(c.before);
        r().cell = QelData(c.cell);
        r().shipLength = QelData(c.length);
        r().alongRow = QelData(c.alongRow);
        r().ship = QelData(3.0);
        r().ignored = QelData(-99.0);
        Run(C::kPlaceBatoOk);
        // Starts from the board as it was, so a refused case expects just the ships that were
        // already there and a half-laid ship would show.
        std::vector<std::pair<int, double>> expected = c.before;
        for (int k : c.laid) expected.push_back({k, 3});
        EXPECT_EQ(Numbers(r().ownBoard), Numbers(Board(expected)));
        EXPECT_EQ(r().retry.GetDoubleValue(), c.laid.empty() ? 1 : 0);
        // the start cell's row and column are given back
        EXPECT_EQ(r().row.GetDoubleValue(), (int(c.cell) - 1) / 9 + 1);
        EXPECT_EQ(r().column.GetDoubleValue(), (int(c.cell) - 1) % 9 + 1);
    }
}

// The first draw turns the ship (below 50 along its row), the second picks the start cell as
// FLOOR(draw x 80.99 / 100) + 1.
TEST_F(Grid, TheDrawsTurnTheShipAtFiftyAndPickItsStartCell) {
    Make();
    struct Case {
        int32_t turn, start;
        std::vector<int> laid;
    };
    // 16383 draws 49.998, 16384 draws 50.0015
    const Case cases[] = {
        {16383, 0, {1, 2, 3, 4, 5}},
        {16384, 0, {1, 10, 19, 28, 37}},
        {16383, 12000, {30, 31, 32, 33, 34}},  // FLOOR(36.62 x 0.8099) + 1 = 30
        {16384, 12000, {30, 39, 48, 57, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << ", " << c.start);
        r().ownBoard = Board({});
        r().shipLength = QelData(5.0);
        r().ship = QelData(1.0);
        r().ignored = QelData(-99.0);
        // The seed is looked up from the two raw numbers wanted, in the order in which they are
        // drawn: direction first, then start cell. A further draw put before them in the script
        // would shift both.
        C::QelRandom().Seed(qel::test::SeedForDraws({c.turn, c.start}));
        Clear();
        Run(C::kPlaceBato);
        std::vector<std::pair<int, double>> expected;
        for (int k : c.laid) expected.push_back({k, 1});
        EXPECT_EQ(Numbers(r().ownBoard), Numbers(Board(expected)));
        EXPECT_THAT(CallsOf("FLOOR"),
                    ElementsAre(Like("FLOOR(" + Fmt(c.start * 100.0 / 32767.0 * 80.99 / 100) + ", *"), Like("FLOOR(*")))
            << "the cell draw, then the start cell's row";
    }
}

// A tracking board written shorter than the grid: in the first row, where the cell's row number
// leaves 0 in the work value, a cell past its end with no neighbour on it counts as not shot.
TEST_F(Grid, ACellPastAShortTrackingBoardIsTakenAsNotShot) {
    Make();
    // Only cells 1 to 4 exist here. For cell 7 neither its own entry nor a neighbour can be read,
    // and that must neither count as a ship nor keep the search going.
    r().tracking = NumberPile({0, 0, 0, 0});
    r().targetMarker = QelData(0.0);
    r().searching = QelData(1.0);
    r().cell = QelData(7.0);
    EXPECT_TRUE(Run(C::kRegarde));
    EXPECT_EQ(r().foundShip.GetDoubleValue(), 0);
    EXPECT_EQ(r().work.GetDoubleValue(), 0);
    EXPECT_EQ(r().searching.GetDoubleValue(), 0);
}

// Off the grid the candidate is refused with -1 and nothing else is touched; on its edge cells
// it is looked at. Inside, a cell shot before (with no ship about) or one next to a known ship
// is refused too: only an unshot cell with no ship about ends the search.
TEST_F(Grid, ACandidateOffTheGridShotOrNextToAShipIsRefusedAndLeavesTheSearchAsItWas) {
    // A searching value of 1 means the search goes on and 0 that this cell was accepted. Cell 50
    // is row 6, column 5, diagonal to cell 40 in row 5, column 4, so 40 is refused because of its
    // neighbour even though its own entry, left in work, is 0.
    struct Case {
        double cell;
        double work;  // -1 refused, else the tracking entry
        double searching;
        std::vector<std::pair<int, double>> tracking = {};
        double found = 0;
    };
    for (const Case& c : {Case{0, -1, 1}, Case{82, -1, 1}, Case{1, 0, 0}, Case{81, 0, 0}, Case{40, -1, 1, {{40, -1}}},
                          Case{40, 0, 1, {{50, 12}}, 1}}) {
        SCOPED_TRACE(c.cell);
        Make();
        r().tracking = Board(c.tracking);
        r().targetMarker = QelData(0.0);
        r().foundShip = QelData(0.0);
        r().searching = QelData(1.0);
        // A 5 is neither the refusal nor a board entry used here, so each expected work value must
        // have been written by the script.
        r().work = QelData(5.0);
        r().cell = QelData(c.cell);
        Clear();
        EXPECT_TRUE(Run(C::kRegarde));
        EXPECT_EQ(r().work.GetDoubleValue(), c.work);
        EXPECT_EQ(r().searching.GetDoubleValue(), c.searching);
        EXPECT_EQ(r().foundShip.GetDoubleValue(), c.found);
        // With no engine call recorded, the range check must come before the conversion to row and
        // column, which calls FLOOR.
        if (c.cell < 1 || c.cell > 81) {
            EXPECT_THAT(Calls(), IsEmpty());
        }
    }
}

TEST_F(Grid, ASinkingMarksOnlyThatShipAndTheCleanUpRefillsEverything) {
    Make();
    // The ship also holds the board's last cell: the walk marks it and stops there.
    r().tracking = Board({{3, 12}, {4, 12}, {5, 11}, {6, 13}, {7, -1}, {81, 12}});
    // A hit on the tracking board is 10 plus the ship's fleet position, so position 2 owns the
    // entries of 12. They become 2, the mark of a sunk ship whatever its position: the booking
    // test below sinks position 3 and its 13 also turns into 2. Entries 11 and 13, other ships
    // still afloat, and the miss at 7 stay.
    r().hitShip = QelData(2.0);
    Clear();
    Run(C::kRemoveBato);
    EXPECT_EQ(Numbers(r().tracking), Numbers(Board({{3, 2}, {4, 2}, {5, 11}, {6, 13}, {7, -1}, {81, 2}})));
    // Just three writes are expected, one for each matching entry: the others are not rewritten
    // with their own value, and nothing is written past cell 81.
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre(Like("SETPILEINDEX(*, 3, 2)*"), Like("SETPILEINDEX(*, 4, 2)*"),
                                                     Like("SETPILEINDEX(*, 81, 2)*")));

    // The piles are made shorter than a board on purpose. The clean-up has to bring them to full
    // length, which resetting the entries already there would not do.
    r().ownBoard = NumberPile({1, 2});
    r().untried = NumberPile({4});
    r().untriedCount = QelData(1.0);
    r().lastHit = QelData(13.0);
    r().targetMarker = QelData(12.0);
    Run(C::kNettoiTou);
    EXPECT_EQ(Numbers(r().ownBoard), std::vector<double>(81, 0.0));
    EXPECT_EQ(Numbers(r().tracking), std::vector<double>(81, 0.0));
    std::vector<double> all;
    for (int k = 81; k >= 1; --k) all.push_back(k);
    EXPECT_EQ(Numbers(r().untried), all);
    EXPECT_EQ(r().untriedCount.GetDoubleValue(), 81);
    // With the last hit and the marker at 0 no ship is being followed, so the first shot of the
    // next match is a random one.
    EXPECT_EQ(r().lastHit.GetDoubleValue() + r().targetMarker.GetDoubleValue(), 0);
    // Logic 19 is the clean-up's own timer, started when the fleet is shown. It is stopped here
    // too, so a clean-up run by another path leaves none waiting.
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#19)"));
}

// ---------------------------------------------------------------- signals

class Signals : public Side {};

// A flag of 0 marks the target and 1 the shooter. Signal 3 is answered by the target, signal 4
// booked by the shooter, signal 1 places the fleet and signal 2 takes the flag down. The fraction
// is dropped, so 3.9 acts as 3. Signals 0, 7 and -1 do nothing, and a side that is no player
// ignores even the valid ones.
TEST_F(Signals, EachSignalActsOnlyWithTheRightTurnFlagAndOnlyForAPlayer) {
    struct Case {
        double isPlayer, signal, flag;
        bool answers, books, places;
        double flagAfter;
    };
    const Case cases[] = {
        {1, 3, 0, true, false, false, 0},    {1, 3.9, 0, true, false, false, 0}, {1, 3, 1, false, false, false, 1},
        {1, 4, 1, false, true, false, 1},    {1, 4, 0, false, false, false, 0},  {1, 1, 0, false, false, true, 0},
        {1, 2, 1, false, false, false, 0},   {1, 0, 1, false, false, false, 1},  {1, 7, 0, false, false, false, 0},
        {1, -1, 0, false, false, false, 0},  {0, 3, 0, false, false, false, 0},  {0, 1, 0, false, false, false, 0},
        {0, 2, 1, false, false, false, 1},   {0, 6, 0, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.isPlayer << " signal " << c.signal << " flag " << c.flag);
        Make(c.isPlayer);
        // Two ship cells stand on the board beforehand, so a count above 2 afterwards means that
        // the fleet was placed. The shot at cell 20 has the answer 0, a miss, so a booking shows
        // as -1 in that cell.
        Write(aid::AID_4_281, Board({{20, 2}, {21, 2}}));
        Write(aid::AID_1_72, QelData(c.flag));
        Write(aid::AID_1_192, QelData(20.0));
        Write(aid::AID_1_185, QelData(0.0));
        Clear();
        Signal(c.signal);
        EXPECT_EQ(!WritesInto("rival").empty(), c.answers);
        EXPECT_EQ(At(r().tracking, 20) == -1, c.books);
        const std::vector<double> board = Numbers(r().ownBoard);
        EXPECT_EQ(std::count_if(board.begin(), board.end(), [](double v) { return v > 0; }) > 2, c.places);
        EXPECT_EQ(Number(aid::AID_1_72), c.flagAfter);
    }
}

TEST_F(Signals, SignalSixGivesTheTurnWithAQuickOrSlowShotAndTwoInARowTakeItBack) {
    struct Case {
        double low, high, delay;
    };
    // The draw is held to a range and decides the wait before the shot: 1000 ms below 50, 2500 ms
    // from 50 up.
    for (const Case& c : {Case{0, 49.9, 1000}, Case{50, 100, 2500}}) {
        Make();
        Seed({{c.low, c.high}});
        Signal(6);
        EXPECT_EQ(Number(aid::AID_1_72), 1);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(Like("STARTLOGIC(id#11, " + Fmt(c.delay) + ", -1, *")));
    }
    // Either side of 50: 16383 draws 49.998, 16384 draws 50.0015.
    for (const auto& [next, delay] : {std::pair{16383, 1000.0}, std::pair{16384, 2500.0}}) {
        Make();
        C::QelRandom().Seed(qel::test::SeedForDraws({next}));
        // Given a known 0 so that the call text can be matched in full and a slot filled by the
        // engine can be told from one left alone.
        r().timerSlot = QelData(0.0);
        Signal(6);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#11, " + Fmt(delay) + ", -1, 0)")) << next;
        EXPECT_FALSE(r().timerSlot == QelData(0.0)) << "the slot comes back from the call";
    }
    Advance(3000);  // the shots of the sides above
    Make();
    Signal(6);
    // Signal 6 turns the flag over: the first takes it from 0 to 1 and the second back to 0. The
    // timer set by the first keeps running, so the shot itself has to look at the flag when it
    // comes due.
    Signal(6);
    EXPECT_EQ(Number(aid::AID_1_72), 0);
    Clear();
    // 2500 ms is the longer of the two delays, so the shot has run by then whichever was drawn,
    // and it must have stopped its own timer.
    Advance(2500);
    EXPECT_THAT(WritesInto("rival"), IsEmpty()) << "the pending shot finds the turn gone";
    EXPECT_FALSE(Pending(C::kTirBato));
}

TEST_F(Signals, OnlyTheSignalsOwnChangeMessageIsHeard) {
    Make();
    // Stored straight into the member and not written as an attribute, so the script runs only
    // through the three calls below: for another attribute, with no arguments, and for the signal.
    r().signal = QelData(1.0);
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_1_72), QelData(1.0)});
    Run(C::kOnValueChanged);
    EXPECT_EQ(Numbers(r().ownBoard), std::vector<double>(81, 0.0)) << "nothing placed";
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_TRACKER_SIGNAL), QelData(9.0)});
    const std::vector<double> board = Numbers(r().ownBoard);
    // The fleet covers 5 + 3 + 3 + 1 + 1 = 13 cells. The message carries 9, which would place
    // nothing; the 1 held by the member does.
    EXPECT_EQ(std::count_if(board.begin(), board.end(), [](double v) { return v > 0; }), 13)
        << "the member's value acts, not the message's";
}

// ---------------------------------------------------------------- answers

class Answers : public Side {};

// Ship 2 on cells 12 and 13, ship 4 on cell 70; shots answered in turn.
TEST_F(Answers, TheTargetAnswersMissHitSunkAndFleetDestroyedWithTheFleetPosition) {
    Make();
    Write(aid::AID_4_281, Board({{12, 2}, {13, 2}, {70, 4}}));
    struct Shot {
        double cell, code;
        const char* position;  // after a miss, whatever the last hit left
    };
    // The second shot at 12 finds the -1 left by the first, so it is a miss, and the position
    // still reads 2 from the hit before. Cell 13 was the last of ship 2, which sinks it; cell 70
    // was the last ship cell on the board, so the code is 3 and not 2. Ship 4 stands at position 5
    // of the list 3, 2, 1, 5, 4, hence the 5.
    for (const Shot& s : {Shot{50, 0, "empty"}, Shot{12, 1, "2"}, Shot{12, 0, "2"}, Shot{13, 2, "2"}, Shot{70, 3, "5"}}) {
        SCOPED_TRACE(s.cell);
        Clear();
        Write(aid::AID_1_192, QelData(s.cell));
        Signal(3);
        // The order matters: the signal goes last, because it is what makes the shooter book, and
        // the booking reads the cell, code and position written before it.
        EXPECT_THAT(WritesInto("rival"),
                    ElementsAre("SetValue(@rival, aid:0x100C0, " + Fmt(s.cell) + ")",
                                "SetValue(@rival, aid:0x100B9, " + Fmt(s.code) + ")",
                                "SetValue(@rival, aid:0x100B8, " + std::string(s.position) + ")",
                                "SetValue(@rival, aid:0x300C0, 4)"));
        EXPECT_EQ(Of(rival, aid::AID_1_185), s.code);
        EXPECT_EQ(At(r().ownBoard, int(s.cell)), s.cell == 50 ? 0 : -1);
        EXPECT_EQ(!CallsOf("STARTLOGIC").empty(), s.code == 3);
        if (s.code != 0) {
            const std::string ship = s.cell == 70 ? "4" : "2";
            // The first search looks the ship up in the fleet list, the second looks for cells of
            // it left on the board. The 6 and 82 are one more than the lengths of those piles, 5
            // and 81.
            EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre(Like("CHECKPILE(*, 6, " + ship + ", *"),
                                                          Like("CHECKPILE(*, 82, " + ship + ", *")));
        }
    }
    // The loop clears the record before each shot, so what is left here comes from the last one,
    // the shot that destroyed the fleet.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(Like("STARTLOGIC(id#17, 7500, -1, *")));
    Clear();
    Advance(7499);
    EXPECT_THAT(WritesInto("match"), IsEmpty());
    // The loser makes the report: it names its opponent as the winner first and signals the match
    // second, so the name is there when the signal arrives. It then has its own timer 17 stopped
    // and its boards cleaned.
    Advance(1);
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#17)", "STOPLOGIC(id#19)"));
    EXPECT_THAT(WritesInto("match"),
                ElementsAre("SetValue(@match, aid:0x1011A, @rival)", "SetValue(@match, aid:0x3024D, 1)"));
    EXPECT_EQ(Numbers(r().ownBoard), std::vector<double>(81, 0.0)) << "the loser's boards are cleaned";
}

TEST_F(Answers, TheShooterBooksEachCodeAndHandsTheTurnOverUnlessTheFleetIsGone) {
    struct Case {
        double code, entryAfter, lastHit, marker;
        bool handsOver;
    };
    // Fleet position 3 is reported, so a hit books 10 + 3 = 13 at cell 30, and that cell and mark
    // become the ship to follow. A miss books -1 and leaves the followed ship at cell 7 with mark
    // 11, so the next turn goes on with it. Once a ship is sunk or the fleet gone, both are 0
    // again. Code 5 books nothing and keeps the turn.
    for (const Case& c : {Case{0, -1, 7, 11, true}, Case{1, 13, 30, 13, true}, Case{2, 0, 0, 0, true},
                          Case{3, 2, 0, 0, false}, Case{5, 0, 7, 11, false}}) {
        SCOPED_TRACE(c.code);
        Make();
        Write(aid::AID_1_72, QelData(1.0));
        Write(aid::AID_4_282, Board({{7, 11}, {40, 13}}));
        r().lastHit = QelData(7.0);
        r().targetMarker = QelData(11.0);
        Write(aid::AID_1_192, QelData(30.0));
        Write(aid::AID_1_185, QelData(c.code));
        Write(aid::AID_1_184, QelData(3.0));
        Clear();
        Signal(4);
        EXPECT_EQ(At(r().tracking, 30), c.entryAfter);
        if (c.code == 2) {
            EXPECT_EQ(At(r().tracking, 40), 2) << "the sunk ship's hits";
        }
        if (c.code != 5) {
            EXPECT_EQ(r().lastHit.GetDoubleValue(), c.lastHit);
            EXPECT_EQ(r().targetMarker.GetDoubleValue(), c.marker);
        }
        // After a code from 0 to 2, timer 16 gives the turn away 2500 ms later. After 3 no timer
        // starts: the match is over and the shooter keeps the flag.
        const std::vector<std::string> started = CallsOf("STARTLOGIC");
        if (c.handsOver) {
            EXPECT_THAT(started, ElementsAre(Like("STARTLOGIC(id#16, 2500, -1, *")));
        } else {
            EXPECT_THAT(started, IsEmpty());
        }
        EXPECT_THAT(WritesInto("rival"), IsEmpty());
    }
}

TEST_F(Answers, TheHandOverWritesSixIntoItselfThenTheOpponent) {
    Make();
    Write(aid::AID_1_72, QelData(1.0));
    Clear();
    // The 6 it writes into itself takes its own flag from 1 to 0 before the opponent gets the same
    // signal. Were the opponent served first, both would hold the turn for a moment.
    Run(C::kAToiDeJouer);
    EXPECT_EQ(Number(aid::AID_1_72), 0);
    EXPECT_THAT(WritesInto("rival"), ElementsAre("SetValue(@rival, aid:0x300C0, 6)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#16)"));
    EXPECT_THAT(host.lines("SetValue("),
                ElementsAre("SetValue(aid:0x300C0, 6)", "SetValue(@rival, aid:0x300C0, 6)"))
        << "itself first";
    EXPECT_EQ(Of(rival, aid::AID_TRACKER_SIGNAL), 6);
}

// ---------------------------------------------------------------- shooting

class Shooting : public Side {
protected:
    // The shooter's next shot, with the tracking board and followed ship given.
    double ShotAfter(const std::vector<std::pair<int, double>>& booked, double lastHit, double marker) {
        Make();
        Write(aid::AID_1_72, QelData(1.0));
        Write(aid::AID_4_282, Board(booked));
        // Set after Make, since these two members decide the kind of shot: both 0 for a random
        // one, otherwise a cell and the mark of the ship to follow.
        r().lastHit = QelData(lastHit);
        r().targetMarker = QelData(marker);
        r().signal = QelData(6.0);  // the turn's signal, as it stands when the shot runs
        Clear();
        Run(C::kTirBato);
        // The shot must leave the shooter's own signal at 6; the 3 is meant for the opponent,
        // which gets the cell first.
        EXPECT_EQ(host.read(*e, aid::AID_TRACKER_SIGNAL).GetDoubleValue(), 6);
        const std::vector<std::string> w = WritesInto("rival");
        EXPECT_THAT(w, ElementsAre(Like("SetValue(@rival, aid:0x100C0, *"), "SetValue(@rival, aid:0x300C0, 3)"));
        EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#11)"));
        EXPECT_EQ(Of(rival, aid::AID_TRACKER_SIGNAL), w.empty() ? 0 : 3);
        return w.empty() ? 0 : Of(rival, aid::AID_1_192);
    }
};

TEST_F(Shooting, AFollowedShipIsShotAlongItsRowOrColumn) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> booked;
        double lastHit, marker, shot;
    };
    // Mark 12 is a hit on fleet position 2, and the untried pile starts with 81, the answer when
    // no direction is left. A ship of at most five cells has hits up to 4 apart along a row and at
    // least 9 apart down a column, so gaps of 6 and 7 don't come from one ship; they pin down
    // where the rule changes over. In the case with mark 11 at 15, cell 14 is unshot but touches
    // the other ship, so the left side is taken.
    const Case cases[] = {
        {"one hit: right", {{13, 12}}, 13, 12, 14},
        {"one hit in column 9: left", {{18, 12}}, 18, 12, 17},
        {"one hit in column 9, left missed: below", {{18, 12}, {17, -1}}, 18, 12, 27},
        {"one hit in column 9, left and below missed: above", {{18, 12}, {17, -1}, {27, -1}}, 18, 12, 9},
        {"one hit in column 1: right", {{10, 12}}, 10, 12, 11},
        {"one hit in column 1, right missed: below", {{10, 12}, {11, -1}}, 10, 12, 19},
        {"row hits 13, 14: the right one booked, so left of the lowest", {{13, 12}, {14, 12}}, 14, 12, 12},
        {"row hits 12, 13 with 11 missed: right of the highest", {{12, 12}, {13, 12}, {11, -1}}, 13, 12, 14},
        {"column hits 13, 22: above the lowest", {{13, 12}, {22, 12}}, 22, 12, 4},
        {"column hits 4, 13: below the highest", {{4, 12}, {13, 12}}, 13, 12, 22},
        {"column hits 5, 14, below missed: none left, the first untried cell", {{5, 12}, {14, 12}, {23, -1}}, 14, 12,
         81},
        {"another ship's mark next to the right: left", {{13, 12}, {15, 11}}, 13, 12, 12},
        {"hits 6 apart count as a row", {{10, 12}, {16, 12}}, 16, 12, 11},
        {"hits 7 apart count as a column", {{10, 12}, {17, 12}}, 17, 12, 19},
        {"the first cell is in the grid", {{2, 12}, {3, -1}}, 2, 12, 1},
        {"the last cell is in the grid", {{80, 12}}, 80, 12, 81},
    };
    for (const Case& c : cases) EXPECT_EQ(ShotAfter(c.booked, c.lastHit, c.marker), c.shot) << c.what;
}

TEST_F(Shooting, ARandomShotAvoidsKnownShipsAndLeavesTheUntriedPile) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        C::QelRandom().Seed(seed);
        const double shot = ShotAfter({{41, 2}, {1, 2}}, 0, 0);
        // Counted from 0 here, so cell 41 is row 4, column 4 and cell 1 is row 0, column 0. The
        // shot must lie outside the block of nine around the first and the corner block of four at
        // the second.
        const int row = (int(shot) - 1) / 9, col = (int(shot) - 1) % 9;
        EXPECT_FALSE(std::abs(row - 4) <= 1 && std::abs(col - 4) <= 1) << shot;
        EXPECT_FALSE(row <= 1 && col <= 1) << shot;
        EXPECT_EQ(r().untriedCount.GetDoubleValue(), 80);
        const std::vector<double> left = Numbers(r().untried);
        // Only the first 80 entries are live once the count has dropped. The shot must be gone
        // from these, and the place freed at the end holds -1.
        EXPECT_EQ(std::find(left.begin(), left.begin() + 80, shot), left.begin() + 80);
        EXPECT_EQ(left[80], -1);
    }
    // The search's last pass counts: of two untried cells, the first drawn lies next to a known
    // ship and the second away from it, so the second is shot.
    Make();
    Write(aid::AID_1_72, QelData(1.0));
    Write(aid::AID_4_282, Board({{1, 2}}));
    // Two live entries with a count to match. Cell 2 touches the sunk ship in cell 1, and 81 is
    // far from it.
    r().untried = NumberPile({2, 81, -1});
    r().untriedCount = QelData(2.0);
    // With two live cells the entry is FLOOR((r + 0.9) / 100) + 1. A first draw of at most 50
    // gives entry 1, cell 2, which is refused; a second of 99.5 or more gives entry 2, cell 81.
    Seed({{0, 50}, {99.5, 100}});
    Clear();
    Run(C::kTirBato);
    EXPECT_THAT(WritesInto("rival"),
                ElementsAre("SetValue(@rival, aid:0x100C0, 81)", "SetValue(@rival, aid:0x300C0, 3)"));
}

// Mended: searches that cannot succeed end after as many passes as untried cells.
TEST_F(Shooting, ABoardWithNoAcceptableCellStillShootsAnUntriedCellAndAnEmptyPileNothing) {
    // Every cell is marked as a sunk ship, so each candidate is refused. The search has to give up
    // and shoot an untried cell, or the match would stand still with the turn never answered.
    std::vector<std::pair<int, double>> all;
    for (int k = 1; k <= 81; ++k) all.push_back({k, 2});
    EXPECT_EQ(ShotAfter(all, 0, 0), 81) << "random: the first untried cell";
    EXPECT_EQ(ShotAfter(all, 13, 12), 81) << "followed: the first untried cell";
    Make();
    Write(aid::AID_1_72, QelData(1.0));
    // The pile still has its 81 entries; the count alone says that none is live, and then neither
    // a cell nor a signal may go out.
    r().untriedCount = QelData(0.0);
    Run(C::kTirBato);
    EXPECT_THAT(WritesInto("rival"), IsEmpty());
    // The last untried cell is still shot.
    Make();
    Write(aid::AID_1_72, QelData(1.0));
    // With one cell left the search gets a single pass, and that pass must be enough.
    r().untried = NumberPile({37, -1});
    r().untriedCount = QelData(1.0);
    Clear();
    Run(C::kTirBato);
    EXPECT_THAT(WritesInto("rival"), ElementsAre("SetValue(@rival, aid:0x100C0, 37)", "SetValue(@rival, aid:0x300C0, 3)"));
}

TEST_F(Shooting, TakingACellOutOfTheUntriedPileKeepsTheOrder) {
    struct Case {
        double value;
        std::vector<double> after;
        double count;
        std::vector<double> before = {1, 2, 3, 4, 5};
    };
    // A -1 the world left inside the live part, after the cell: the search stops at the cell.
    for (const Case& c : {Case{3, {1, 2, 4, 5, -1}, 4}, Case{1, {2, 3, 4, 5, -1}, 4}, Case{5, {1, 2, 3, 4, 5}, 4},
                          Case{9, {1, 2, 3, 4, 5}, 5}, Case{3, {1, 2, -1, -1, 5}, 4, {1, 2, 3, -1, 5}}}) {
        Make();
        r().untried = NumberPile(c.before);
        r().untriedCount = QelData(5.0);
        r().shotToRemove = QelData(c.value);
        Run(C::kTassePileTrouver);
        EXPECT_EQ(Numbers(r().untried), c.after) << c.value;
        EXPECT_EQ(r().untriedCount.GetDoubleValue(), c.count) << c.value;
    }
}

TEST_F(Shooting, TheDrawOfOneLiveCellIsThatCell) {
    Make();
    r().untried = NumberPile({37, 5});
    // The count is 1, so count - 1 is 0 and the formula gives entry 1 for both the lowest and the
    // highest draws. The 5 behind it is outside the live part and must not come up.
    r().untriedCount = QelData(1.0);
    for (auto range : {std::pair{0.0, 1.0}, std::pair{99.5, 100.0}}) {
        Seed({range});
        Run(C::kChoisirCase);
        EXPECT_EQ(r().work.GetDoubleValue(), 37);
    }
}

// FLOOR((r + 0.9) / 100 x (count - 1)) + 1: with 81 live cells the last one needs r of 99.1.
TEST_F(Shooting, TheDrawPicksItsEntryFromTheLiveCount) {
    Make();
    std::vector<double> cells;
    // Entry k holds 100 + k, so a result of 141 says that entry 41 was read; with plain cell
    // numbers a returned index would look the same as a returned cell.
    for (int k = 1; k <= 81; ++k) cells.push_back(100 + k);
    r().untried = NumberPile(cells);
    r().untriedCount = QelData(81.0);
    // 32472 draws 99.0997, 32473 draws 99.1027
    for (const auto& [next, entry] : {std::pair{0, 1.0}, std::pair{16384, 41.0}, std::pair{32472, 80.0},
                                      std::pair{32473, 81.0}, std::pair{32767, 81.0}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({next}));
        Clear();
        Run(C::kChoisirCase);
        EXPECT_EQ(r().work.GetDoubleValue(), 100 + entry) << next;
        const double r100 = next * 100.0 / 32767.0;
        EXPECT_THAT(CallsOf("FLOOR"), ElementsAre("FLOOR(" + Fmt((r100 + 0.9) / 100 * 80) + ", " + Fmt(r100) + ")"));
    }
}

// ---------------------------------------------------------------- display

TEST_F(Answers, TheFleetShownGreysOnlyCellsAfloatThenCleansFiveSecondsLater) {
    Make();
    // One object for each cell in cell order, so entry 5 of the pile is the square shown for cell
    // 5.
    std::vector<QelData> squares;
    for (int k = 1; k <= 81; ++k) squares.push_back(Obj(host.CreateObject("sq" + std::to_string(k))));
    Write(aid::AID_4_339, Pile(squares));
    // One cell afloat, one already hit and the last cell of the board. The hit at 6 must be passed
    // over, and the walk must not stop before 81.
    Write(aid::AID_4_281, Board({{5, 1}, {6, -1}, {81, 2}}));
    Clear();
    Signal(5);
    const std::string tail = ", 21, 0, 0, %, empty, empty, empty, empty, 1, 0.5, 0.5, 0.5, empty, 1, 0.1, 1, 1, *";
    std::vector<std::string> expected;
    for (const char* square : {"@sq5", "@sq81"})
        for (const char* ch : {"1", "2", "4"}) {
            // Each square gets three calls that differ only in the fifth argument, 1, 2 and 4,
            // with the same 0.5 levels; two squares afloat thus make six calls, in cell order.
            std::string t = tail;
            t.replace(t.find('%'), 1, ch);
            expected.push_back(std::string("STARTANIMCOLOR(") + square + t);
        }
    std::vector<std::string> colours = CallsOf("STARTANIMCOLOR");
    ASSERT_EQ(colours.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_THAT(colours[i], Like(expected[i]));
    // Shown again: the walk starts at the first cell, whatever the last one left behind.
    Clear();
    // Showing the fleet again also starts the clean-up timer again. The record was cleared just
    // before, so the single start matched below belongs to this second run.
    Run(C::kOnClicGoe2);
    colours = CallsOf("STARTANIMCOLOR");
    ASSERT_EQ(colours.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_THAT(colours[i], Like(expected[i]));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(Like("STARTLOGIC(id#19, 5000, -1, *")));
    Advance(5000);
    EXPECT_EQ(Numbers(r().ownBoard), std::vector<double>(81, 0.0));
}

// ---------------------------------------------------------------- a whole match

// One side of each build, each the other's opponent, seated and started by scripted match writes:
// they play to the end (at most 162 shots, about 4 s each), the loser reports the winner, and signal 5 cleans both.
QelData Numbers81(const std::vector<double>& v) {
    // The length follows the vector passed in: the match test uses it for the five-entry fleet
    // list as well as for the full boards.
    QelData p;
    p.PileClear();
    for (double x : v) p.PileAppend(QelData(x));
    return p;
}

TEST(Match, OneSideOfEachBuildPlaysAWholeMatchToTheLosersReport) {
    std::vector<std::string> builds;
    for (const char* b : {QEL_TESTED_BUILDS}) builds.push_back(b);
    // The two spawns below index the list by 0 and 1, so the test must stop here if a build is
    // missing.
    ASSERT_EQ(builds.size(), 2u);
    Host host;
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(1.0); });
    Object& matchObject = host.CreateObject("match");
    Element& a = host.Spawn(builds[0], Host::GeneratedTable(C::kTableShare), C::kKind, "a", 0);
    Element& b = host.Spawn(builds[1], Host::GeneratedTable(C::kTableShare), C::kKind, "b", 0);
    for (Element* side : {&a, &b}) {
        // In this list each ship stands at the position of its own number, unlike in the fixture.
        // As there, the piles are written before the side is activated.
        host.Write(*side, aid::AID_4_150, Numbers81({1, 2, 3, 4, 5}));
        std::vector<double> zeros(81, 0.0);
        host.Write(*side, aid::AID_4_281, Numbers81(zeros));
        host.Write(*side, aid::AID_4_282, Numbers81(zeros));
        host.Activate(*side, 7);
    }
    const QelData m = Obj(matchObject), qa = Obj(a.object()), qb = Obj(b.object());
    CSurface* s = &a;  // the match's writes, made through any surface
    // Seating comes first because a side writes its shots and answers into its opponent and its
    // report into the match; a turn given before that would have nowhere to go.
    naval::Seat(s, m, qa, qb);
    naval::SendSignalToBoth(s, qa, qb, naval::kPlacementOver);
    naval::GiveFirstTurn(s, qa, qb);
    // Lets what is already due run without moving the clock, so the flags are read before the
    // first shot.
    host.Advance(0);
    EXPECT_EQ(host.read(a, aid::AID_1_72).GetDoubleValue(), 1);
    EXPECT_EQ(host.read(b, aid::AID_1_72).GetDoubleValue(), 0);
    // One second a step, up to 1000 seconds. 162 shots at about 4 s take around 650 s, so a sound
    // match ends well inside the limit, while one that got stuck makes the next line fail and does
    // not hang the test.
    for (int t = 0; t < 1000 && matchObject.attributes[aid::AID_BASIC_SIGNAL].GetDoubleValue() != 1; ++t) host.Advance(1000);
    ASSERT_EQ(matchObject.attributes[aid::AID_BASIC_SIGNAL].GetDoubleValue(), 1);
    const QelData winner = matchObject.attributes[aid::AID_1_282];
    EXPECT_TRUE(winner == qa || winner == qb);
    // The report names the winner, so the other side is the loser.
    Element& loser = winner == qa ? b : a;
    Element& won = winner == qa ? a : b;
    // A shot that destroys the fleet doesn't hand the turn over, so the winner still has its flag
    // up.
    EXPECT_EQ(host.read(won, aid::AID_1_72).GetDoubleValue(), 1);
    const QelData board = host.read(loser, aid::AID_4_281);
    EXPECT_EQ(board.PileSize(), 81) << "the loser's board refilled";
    naval::SendSignalToBoth(s, qa, qb, naval::kMatchWon);
    // Signal 5 shows the fleets and the clean-up follows 5000 ms later. The loser's board was
    // cleaned with its report; the winner's is only emptied now.
    host.Advance(5000);
    for (Element* side : {&a, &b}) {
        const QelData own = host.read(*side, aid::AID_4_281);
        QelData v;
        for (int k = 1; k <= 81; ++k) ASSERT_TRUE(own.PileEntry(k, v) && v.GetDoubleValue() == 0);
    }
}

}  // namespace
