// The fish's start-up and its move cycle's target point.
#include <string>
#include <vector>

#include "fish_fixture.h"

using namespace fish_test;

namespace {

// Takes a fish through its load, its timed start-up and single steps of its move cycle, on a grid
// of 25 by 25 cells, each 200 wide. Loading works out the acceleration, turn time and cell bounds
// and times the next stage; 1007 ms later that stage looks up the scene's objects, finds the
// fish's cell and times the cycle. The cycle tests begin with a fish already started and queue the
// random draws where a target must come out exact. Rows count towards negative z, so a cell centre
// held as 2500 lies at world z -2500.
class Startup : public Fish {};

TEST_F(Startup, OnLoadRaisesTheAccelerationToTheBrakingFloorSetsTheCellsBoundsAndTimesTheStartUp) {
    Make(313, 4);
    Clear();
    host.Activate(*e, 2);
    // The type pile is counted with its duplicate, so [3, 3, 4] gives the allowedTypeCount of 3
    // checked below.
    EXPECT_THAT(Calls(), ElementsAre("GETPILESIZE([3, 3, 4], empty, empty)", "STARTLOGIC(id#3, 1007, -1, empty)",
                                     "STARTLOGIC(id#14, 2000, -1, 0)"));
    const C& c = r();
    // The floor is top speed squared over twice the margin: at 1500, braking from 300 takes 300 x
    // 300 / (2 x 1500) = 30, just the margin.
    EXPECT_EQ(Member(c.acceleration), 300.0 * 300 / 30 / 2);  // 1500: raised from 500
    EXPECT_EQ(Member(host.read(*e, aid::AID_1_184)), 1500);
    // Top speed over the raised acceleration: 300 / 1500. The 500 first written would have given
    // 0.6.
    EXPECT_EQ(Member(c.turnDuration), 0.2);
    // Bounds are offsets from the cell's centre: half a cell, 100, less the margin of 30.
    EXPECT_EQ(Member(c.cellMinX), -70);
    EXPECT_EQ(Member(c.cellMaxX), 70);
    EXPECT_EQ(Member(c.cellMinZ), -70);
    EXPECT_EQ(Member(c.cellMaxZ), 70);
    EXPECT_EQ(Member(c.allowedTypeCount), 3);
    // The count starts at the value that triggers the companion query, so the first cycle searches
    // at once and does not wait ten.
    EXPECT_EQ(Member(c.repositionCount), 10);
    EXPECT_EQ(Member(c.loaded), 1);
    // A second load changes nothing and times nothing.
    Clear();
    // 5 lies far below the floor of 1500, so finding it unchanged shows that the loaded mark stops
    // the whole computation.
    Write(aid::AID_1_184, QelData(5.0));
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Member(c.acceleration), 5);
}

TEST_F(Startup, AnAccelerationAboveTheFloorStaysAndTheDefaultsOfThePartGiveNineHundred) {
    // With margin 50 the floor is 300 x 300 / 50 / 2 = 900, which lifts 500 but leaves 1000. The
    // last row sits exactly on its floor, 100 x 100 / 50 / 2 = 100. The turn is top speed over the
    // resulting acceleration.
    const struct {
        double maxSpeed, margin, acceleration, raised, turn;
    } cases[] = {{300, 50, 500, 900, 1.0 / 3}, {300, 50, 1000, 1000, 0.3}, {100, 50, 100, 100, 1}};
    for (const auto& k : cases) {
        Element& f = Spawn("fish" + std::to_string(static_cast<int>(k.acceleration)), 313, 4, false);
        host.Write(f, aid::AID_1_185, QelData(k.maxSpeed));
        host.Write(f, aid::AID_1_189, QelData(k.margin));
        host.Write(f, aid::AID_1_184, QelData(k.acceleration));
        host.Activate(f, 2);
        const C& c = static_cast<C&>(*f.logic());
        EXPECT_DOUBLE_EQ(Member(c.acceleration), k.raised);
        EXPECT_DOUBLE_EQ(Member(c.turnDuration), k.turn);
    }
}

TEST_F(Startup, InitFindsTheGridsCornerTheMarkerTheParentAndTheEyesThenTheCellAndTimesTheCycle) {
    Make(313);
    Clear();
    Advance(1007);
    // Both FLOOR arguments are 2500 / 200 + 1 = 13.5, giving row 13 and column 13, so cell 25 x 12
    // + 13 = 313.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)", "GETPOSITION(@reference, 1, empty, empty, empty)",
                                     "GETTRACKER(empty, 10, empty)", "GETPARENT(@fish, empty)",
                                     "GETTRACKER(empty, 11, empty)", "GETTRACKER(empty, 12, empty)",
                                     "GETTRACKER(empty, 13, empty)", "GETTRACKER(empty, 14, empty)",
                                     "STOPLOGIC(id#4)", "SETPARENT(@fish.marker, @grid)", "SETPARENT(@fish, @grid)",
                                     "GETPOSITION(@fish, 1, timer#2, 0, 0)", "FLOOR(13.5, empty)", "FLOOR(13.5, empty)",
                                     "STARTLOGIC(id#5, 1003, -1, empty)", "STARTLOGIC(id#12, 3007, -1, empty)"));
    const C& c = r();
    EXPECT_EQ(Member(c.originX), 0);
    EXPECT_EQ(Member(c.originY), 10);
    EXPECT_EQ(Member(c.originZ), 0);
    EXPECT_EQ(c.target, Obj(*parts[0]));
    EXPECT_EQ(c.homeParent, Obj(*home));
    EXPECT_EQ(c.eye1, Obj(*parts[1]));
    EXPECT_EQ(c.eyelid2, Obj(*parts[4]));
    EXPECT_EQ(Member(c.currentCell), 313);
    EXPECT_EQ(Member(c.cellCentreX), 2500);
    EXPECT_EQ(Member(c.cellCentreZ), 2500);
}

TEST_F(Startup, AFishOutsideTheGridStartsInTheNearestBorderCell) {
    const struct {
        double x, z;
        // Row and column are each held to 1 to 25: x 6000 would be column 31 and becomes 25, so
        // the cell is 25 x 12 + 25 = 325. The last two rows test the edge between cells: 199 is
        // still column 1, while 200 opens column 2.
        double row, column, cell;
    } cases[] = {{-500, 300, 1, 1, 1}, {6000, -2500, 13, 25, 325}, {2500, -9000, 25, 13, 613}, {199, -1, 1, 1, 1},
                 {200, -200, 2, 2, 27}};
    for (const auto& k : cases) {
        Make(313, 6);
        host.MoveObject(e->object(), k.x, 10, k.z);
        Run(C::kInit);
        EXPECT_EQ(Member(r().cellRow), k.row) << k.x << ", " << k.z;
        EXPECT_EQ(Member(r().cellColumn), k.column) << k.x << ", " << k.z;
        EXPECT_EQ(Member(r().currentCell), k.cell) << k.x << ", " << k.z;
    }
}

class Cycle : public StartedFish {};

TEST_F(Cycle, ATargetInTheCellKeepsTheMarginFromItsSidesAndIsBetween25And125AboveTheOrigin) {
    // The first draw sets x and the second y; 0 gives the low end of each range and 32767 the high
    // end. No draw is queued for z, so only its range is checked.
    const struct {
        int32_t x, y;
        double targetX, targetY;
    } draws[] = {{0, 32767, 2500 - 70, 10 + 125}, {32767, 0, 2500 + 70, 10 + 25}};
    // These are 313's four neighbours. Were one of them a candidate, the choice of cell would use
    // up the draw meant for x.
    for (int32_t cell : {288, 312, 314, 338}) SetCell(cell, 90);  // no candidate: the cell draws nothing
    for (const auto& d : draws) {
        r().repositionCount = QelData(0.0);  // no query
        Draws({d.x, d.y});
        Clear();
        Run(C::kRepositCible);
        EXPECT_DOUBLE_EQ(Member(r().targetX), d.targetX);
        EXPECT_DOUBLE_EQ(Member(r().targetY), d.targetY);
        const double z = Member(r().targetZ);
        EXPECT_GE(z, -2500 - 70);
        EXPECT_LE(z, -2500 + 70);
        EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre(Like("SETPOSITION(@fish.marker, 1, " + std::to_string(
                                                                 static_cast<int>(d.targetX)) + ", %, %)")));
    }
}

TEST_F(Cycle, RecaleBringsAPointBeyondABoundOntoItAndLeavesAPointInsideAlone) {
    const C& c = r();
    const double cx = 2500, cz = -2500;  // cell 313's centre, the origin at (0, 10, 0)
    const struct {
        // The first six rows each break one bound and expect only that axis to move: x 2750 comes
        // back to 2570, y 15 rises to 35. The last row lies 1 inside the z bound and must stay
        // exactly as it is.
        double x, y, z, wantX, wantY, wantZ;
    } cases[] = {
        {cx + 250, 60, cz, cx + 70, 60, cz},        {cx - 250, 60, cz, cx - 70, 60, cz},
        {cx, 60, cz - 250, cx, 60, cz - 70},        {cx, 60, cz + 250, cx, 60, cz + 70},
        {cx, 10 + 5, cz, cx, 10 + 25, cz},          {cx, 10 + 500, cz, cx, 10 + 125, cz},
        {cx + 30, 80, cz - 69, cx + 30, 80, cz - 69},
    };
    for (const auto& k : cases) {
        r().targetX = QelData(k.x);
        r().targetY = QelData(k.y);
        r().targetZ = QelData(k.z);
        Run(C::kRecale);
        EXPECT_DOUBLE_EQ(Member(c.targetX), k.wantX) << k.x << ", " << k.y << ", " << k.z;
        EXPECT_DOUBLE_EQ(Member(c.targetY), k.wantY) << k.x << ", " << k.y << ", " << k.z;
        EXPECT_DOUBLE_EQ(Member(c.targetZ), k.wantZ) << k.x << ", " << k.y << ", " << k.z;
    }
}

TEST_F(Cycle, KeepingToTheCompanionOneDrawPlacesThePointOnTheDiagonalThroughItThenIntoTheCell) {
    Object& mate = host.CreateObject("mate");
    // Sharing the cell leaves no candidates to draw from, so the single queued draw goes to the
    // offset.
    host.MoveObject(mate, 2500 + 10, 30, -2500 - 20);  // in the fish's own cell
    r().companion = Obj(mate);
    r().repositionCount = QelData(0.0);
    Draws({32767});  // d = 40 x (100 - 50) / 50 = 40
    Run(C::kRepositCible);
    EXPECT_EQ(Member(r().roaming), 0);
    // The same offset of 40 is added on all three axes. The result (2550, 70, -2480) already lies
    // within the cell's bounds, so pulling it into the cell changes nothing.
    EXPECT_DOUBLE_EQ(Member(r().targetX), 2510 + 40);
    EXPECT_DOUBLE_EQ(Member(r().targetY), 30 + 40);
    EXPECT_DOUBLE_EQ(Member(r().targetZ), -2520 + 40);
    // A cycle without a query adds one to the count, here from 0.
    EXPECT_EQ(Member(r().repositionCount), 1);
}

}  // namespace
