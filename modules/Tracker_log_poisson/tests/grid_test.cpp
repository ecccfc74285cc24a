// The fish's grid: the companion query and its cell, the candidate cells of allowed types and the
// draw of the next cell.
#include <cmath>
#include <string>
#include <vector>

#include "fish_fixture.h"

using namespace fish_test;

namespace {

class Grid : public StartedFish {
protected:
    Object* mate = nullptr;

    // A companion standing at the centre of a cell, or anywhere.
    void MateAt(double x, double z) {
        if (!mate) mate = &host.CreateObject("mate");
        host.MoveObject(*mate, x, 40, z);
        r().companion = Obj(*mate);
    }
    void MateIn(int32_t cell) { MateAt(CentreX(cell), CentreZ(cell)); }
    // The fish moved to a cell, as its last cycle left it.
    void InCell(int32_t cell) {
        r().currentCell = QelData(static_cast<double>(cell));
        r().repositionCount = QelData(0.0);  // no query this cycle
    }
    std::vector<std::string> MapReads() { return CallsOf("RPILEENTRY"); }
    static std::string MapRead(int32_t cell) { return "RPILEENTRY(@grid, aid:0x4005C, " + std::to_string(cell) + ", %)"; }
};

TEST_F(Grid, OnlyTheCellsSharingASideAreTestedAboveRightBelowLeftInThisOrder) {
    const struct {
        int32_t cell;
        std::vector<int32_t> tested;
    } cases[] = {{1, {2, 26}}, {313, {288, 314, 338, 312}}, {25, {50, 24}}, {625, {600, 624}}, {601, {576, 602}}};
    MateIn(400);  // a companion away from all of them
    for (const auto& k : cases) {
        InCell(k.cell);
        Clear();
        Run(C::kCheckNextCells);
        std::vector<::testing::Matcher<const std::string&>> want;
        for (int32_t t : k.tested) want.push_back(Like(MapRead(t)));
        EXPECT_THAT(MapReads(), ElementsAreArray(want)) << k.cell;
        EXPECT_THAT(CallsOf("CLEANPILE"), SizeIs(1)) << k.cell;
    }
}

TEST_F(Grid, ACellIsACandidateOnceForEveryAllowedEntryItsTypeMatches) {
    // Allowed: 3, 3 and 4. Around cell 313: above 37 (type 3), right 49 (type 4), below 29
    // (type 2), left 50 (type 5).
    MateIn(400);
    SetCell(288, 37);
    SetCell(314, 49);
    SetCell(338, 29);
    SetCell(312, 50);
    InCell(313);
    Run(C::kCheckNextCells);
    // Each new candidate goes behind those found before it.
    EXPECT_THAT(qel::test::PileNumbers(r().candidateCells), ElementsAre(288, 288, 314));
    EXPECT_THAT(qel::test::PileNumbers(host.read(*e, aid::AID_4_192)), ElementsAre(288, 288, 314));
    // The units digit plays no part: 30 and 39 are type 3 as 37 is.
    for (double value : {30.0, 39.0}) {
        SetCell(288, value);
        Run(C::kCheckNextCells);
        EXPECT_THAT(qel::test::PileNumbers(r().candidateCells), ElementsAre(288, 288, 314)) << value;
    }
    // The pile is emptied each cycle: no neighbour allowed, no candidate, and the fish stays.
    for (int32_t cell : {288, 314}) SetCell(cell, 90);
    Run(C::kRepositCible);
    EXPECT_THAT(qel::test::PileNumbers(r().candidateCells), IsEmpty());
    EXPECT_EQ(Member(r().candidateCount), 0);
    EXPECT_EQ(Member(r().currentCell), 313);
}

TEST_F(Grid, TypesAddedAfterTheLoadAreNeverExamined) {
    MateIn(400);
    SetCell(288, 50);
    Write(aid::AID_4_185, Pile({QelData(3.0), QelData(3.0), QelData(4.0), QelData(5.0)}));
    InCell(313);
    Run(C::kCheckNextCells);
    EXPECT_THAT(qel::test::PileNumbers(r().candidateCells), ElementsAre(314, 314, 338, 338, 312, 312));
}

TEST_F(Grid, TheDrawPicksCandidateFloorNTimesRMinusOneOver84PlusOneAndKeepsTheCellFrom85Up) {
    MateIn(400);
    // Candidates 288 (type 4, once), 314, 338 and 312 (type 3, twice each), in the pile's reading
    // order 288, 314, 314, 338, 338, 312, 312: seven.
    SetCell(288, 40);
    const struct {
        int32_t draw;  // of 32767
        double cell;
    } cases[] = {
        {27852, 313},  // 85.0002: kept
        {27851, 312},  // 84.997: floor(7 x 83.997 / 84) = 6, candidate 7
        {328, 288},    // 1.0001: candidate 1
        {0, 313},      // 0: entry 0 names no entry, the cell is kept
        {32767, 313},  // 100
        {13926, 338},  // 42.5003: floor(7 x 41.5 / 84) = 3, candidate 4
    };
    for (const auto& k : cases) {
        InCell(313);
        Run(C::kCheckNextCells);
        ASSERT_THAT(qel::test::PileNumbers(r().candidateCells), SizeIs(7));
        Draws({k.draw});
        Run(C::kChoixCell);
        EXPECT_EQ(Member(r().candidateCount), 7) << k.draw;
        EXPECT_EQ(Member(r().currentCell), k.cell) << k.draw;
        const double row = std::floor((k.cell - 1) / 25) + 1, column = k.cell - 25 * (row - 1);
        EXPECT_EQ(Member(r().cellRow), row) << k.draw;
        EXPECT_EQ(Member(r().cellCentreX), (column - 0.5) * 200) << k.draw;
        EXPECT_EQ(Member(r().cellCentreZ), (row - 0.5) * 200) << k.draw;
    }
}

TEST_F(Grid, FourCandidatesAndADrawJustUnder85PickTheFourth) {
    MateIn(400);
    SetCell(288, 40);
    SetCell(338, 40);
    Write(aid::AID_4_185, Pile({QelData(3.0), QelData(4.0)}));
    r().allowedTypeCount = QelData(2.0);  // as a load with these two would have counted
    InCell(313);
    Run(C::kCheckNextCells);
    ASSERT_THAT(qel::test::PileNumbers(r().candidateCells), ElementsAre(288, 314, 338, 312));
    Draws({27851});
    Run(C::kChoixCell);
    EXPECT_EQ(Member(r().currentCell), 312);
}

TEST_F(Grid, TheQueryRunsEveryTenthCycleForTheGroupWithinRange) {
    companionsOfOwnKind = false;  // the kind sought shows by its own index
    Make();
    Advance(1007);
    Still();
    Object& other = host.CreateObject("other");
    InCell(313);
    r().repositionCount = QelData(9.0);
    Clear();
    Run(C::kDetectPoisson);
    EXPECT_THAT(CallsOf("REQUET2"), IsEmpty());
    EXPECT_EQ(Member(r().repositionCount), 9);
    r().companion = Obj(other);
    r().repositionCount = QelData(10.0);
    Run(C::kDetectPoisson);
    EXPECT_THAT(CallsOf("REQUET2"),
                ElementsAre("REQUET2(id#20, 5000, aid:0x10074, 3, 7, 0, empty, 0, empty, 1, empty, @other)"));
    EXPECT_EQ(Member(r().repositionCount), 0);
    EXPECT_EQ(r().companion, qel::NoObject());  // nothing of the group near: none
}

TEST_F(Grid, AFishOfTheGroupWithinRangeIsFoundAndLocatedOthersAreNot) {
    Element& mateFish = Spawn("mate", 314, 0, false);
    Element& stranger = Spawn("stranger", 338, 0, false);
    ASSERT_TRUE(host.Write(stranger, aid::AID_1_116, QelData(8.0)));
    (void)mateFish;
    InCell(313);
    r().repositionCount = QelData(10.0);
    Run(C::kDetectPoisson);
    EXPECT_EQ(r().companion, QelData(mateFish.object().sit));
    Run(C::kLocaliseCopain);
    EXPECT_EQ(Member(r().companionCell), 314);
    EXPECT_EQ(Member(r().companionRow), 13);
    EXPECT_EQ(Member(r().companionColumn), 14);
}

TEST_F(Grid, TheCompanionsCellIsFoundByTheLocatingRuleOrIsCellOneWhenThereIsNone) {
    const struct {
        double x, z, row, column, cell;
    } cases[] = {{2510, -2520, 13, 13, 313}, {-300, 50, 1, 1, 1}, {9000, -9000, 25, 25, 625}, {4999, -1, 1, 25, 25}};
    for (const auto& k : cases) {
        MateAt(k.x, k.z);
        Run(C::kLocaliseCopain);
        EXPECT_EQ(Member(r().companionRow), k.row) << k.x << ", " << k.z;
        EXPECT_EQ(Member(r().companionColumn), k.column) << k.x << ", " << k.z;
        EXPECT_EQ(Member(r().companionCell), k.cell) << k.x << ", " << k.z;
        EXPECT_EQ(Member(r().companionX), k.x);
        EXPECT_EQ(Member(r().companionY), 40);
    }
    r().companion = qel::NoObject();
    r().companionCell = QelData(99.0);
    Clear();
    Run(C::kLocaliseCopain);
    EXPECT_THAT(CallsOf("GETPOSITION"), IsEmpty());
    EXPECT_EQ(Member(r().companionCell), 1);
    EXPECT_EQ(Member(r().companionRow), 1);
    EXPECT_EQ(Member(r().companionColumn), 1);
}

TEST_F(Grid, ACompanionNextDoorIsJoinedWhateverItsCellsTypeAndOneInTheCellKeepsTheFishThere) {
    // The fish in cell 168 (row 7, column 18); the companion below it (row 8) or to its right
    // (column 19), at the cell's centre. Joining takes the companion's row and its column.
    const struct {
        int32_t mate;
        double row, column;
        std::vector<double> candidates;  // the tests after the join start from the companion's cell
        std::string marker;              // the marker 40 off the companion on each axis, in its cell
    } cases[] = {
        {193, 8, 18, {143, 143, 169, 169, 192, 192}, "SETPOSITION(@fish.marker, 1, 3540, 80, -1460)"},
        {169, 7, 19, {143, 143, 194, 194, 168, 168}, "SETPOSITION(@fish.marker, 1, 3740, 80, -1260)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mate);
        MateIn(k.mate);
        SetCell(k.mate, 90);  // not a type the fish may enter
        InCell(168);
        Clear();
        Draws({32767});
        Run(C::kRepositCible);
        EXPECT_EQ(Member(r().roaming), 0);
        EXPECT_EQ(Member(r().currentCell), k.mate);
        EXPECT_EQ(Member(r().cellRow), k.row);
        EXPECT_EQ(Member(r().cellColumn), k.column);
        EXPECT_EQ(Member(r().cellCentreX), (k.column - 0.5) * 200);
        EXPECT_EQ(Member(r().cellCentreZ), (k.row - 0.5) * 200);
        EXPECT_THAT(qel::test::PileNumbers(r().candidateCells), ElementsAreArray(k.candidates));
        EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre(k.marker));
        // In the same cell: no candidate, no map read, and the marker again by the companion.
        Clear();
        Draws({32767});
        Run(C::kRepositCible);
        EXPECT_THAT(MapReads(), IsEmpty());
        EXPECT_EQ(Member(r().roaming), 0);
        EXPECT_EQ(Member(r().currentCell), k.mate);
        EXPECT_EQ(Member(r().cellRow), k.row);
        EXPECT_EQ(Member(r().cellColumn), k.column);
        EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre(k.marker));
        SetCell(k.mate, 30);
    }
}

TEST_F(Grid, WithNoCompanionCellOneActsAsTheCompanionsCell) {
    r().companion = qel::NoObject();
    const struct {
        int32_t cell;
        double after, roaming;
    } cases[] = {{1, 1, 0}, {2, 1, 0}, {26, 1, 0}};
    for (const auto& k : cases) {
        InCell(k.cell);
        Draws({16384});
        Run(C::kRepositCible);
        EXPECT_EQ(Member(r().roaming), k.roaming) << k.cell;
        EXPECT_EQ(Member(r().currentCell), k.after) << k.cell;
    }
    // Cell 27 has no side on cell 1: it roams.
    InCell(27);
    Draws({27852});
    Run(C::kRepositCible);
    EXPECT_EQ(Member(r().roaming), 1);
    EXPECT_EQ(Member(r().currentCell), 27);
}

}  // namespace
