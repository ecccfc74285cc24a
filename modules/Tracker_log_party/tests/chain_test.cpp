// Arrivals and the network: sets 1 to 3 and a sound on an arrival, the chain to the neighbour
// cells of the chain kinds in chain mode, sets 4 to 6 on a 1 received.
#include "party_fixture.h"

using namespace party_test;

namespace {

using Chain = ChainCell;

// Cell 52 stands at row 3, column 2: its neighbours are 27 (above), 53 (right), 77 (below) and
// 51 (left); their kinds are 2, 3, 2 and 1.
TEST_F(Chain, AnArrivalLightsSetsOneToThreeSoundsAndSendsOneToTheMatchingNeighbours) {
    // The fixture stands the cell 250 right of the corner and 450 below it, which is column 2 and
    // row 3: (3 - 1) × 25 + 2 = 52. The expected neighbours all rest on this number.
    ASSERT_EQ(OwnCell(), 52);
    ASSERT_TRUE(Arrive());
    // The lit times are exactly 500 whatever is drawn, because both local bounds are still 500.
    // Row and column come back from the cell number: (52 - 1) / 25 + 1 = 3.04, floored to 3, then
    // 52 - 2 × 25 = 2. A neighbour's entry is divided by ten and floored, so 37 gives 3.7 and kind
    // 3. The last argument of each kind lookup is what the receiving value still held: 0, then the
    // kinds 2, 3 and 2 just found.
    EXPECT_THAT(Calls(), ElementsAre(
        "FXSETPARAM(@set1, 0, 110, -9999, -9999, -9999)", "STARTLOGIC(id#22, 500, -1, empty)",
        "FXSETPARAM(@set2, 0, 120, -9999, -9999, -9999)", "STARTLOGIC(id#24, 500, -1, empty)",
        "FXSETPARAM(@set3, 0, 130, -9999, -9999, -9999)", "STARTLOGIC(id#26, 500, -1, empty)",
        "SOUNDSTART2(id#36, 50, 50, 80, 0, 0, 100, empty)",
        "STOPLOGIC(id#18)", "CLEANPILE(empty)", "FLOOR(3.04, empty)", "FLOOR(2, empty)",
        "RPILEENTRY(@floor, aid:0x4005C, 27, 0)", "FLOOR(2.7, empty)",
        "RPILEENTRY(@floor, aid:0x4005C, 53, 2)", "FLOOR(3.7, empty)",
        "RPILEENTRY(@floor, aid:0x4005C, 77, 3)", "FLOOR(2.7, empty)",
        "RPILEENTRY(@floor, aid:0x4005C, 51, 2)", "FLOOR(1.7, empty)",
        "STOPLOGIC(id#20)", "GETPILESIZE([53], empty, empty)",
        "RPILEENTRY(@floor, aid:0x402CA, 53, empty)", "GETTRACKER(@cell53, 10, @ball.t30)", "GETPARENT(@cell53.t10, @cell53)",
        "NETSETVALUE(@cell53, aid:0x302D0, 1, empty)"));
    EXPECT_EQ(Num(r().occupantCount), 1);
    EXPECT_TRUE(host.FindObject("cell53")->attributes[aid::AID_NET_EVENT] == QelData(1.0));
    // Only 53 has the chain kind 3. The pile still holds it after the sending, so it is emptied
    // when the next search begins, not when the event goes out.
    EXPECT_THAT(qel::test::PileNumbers(r().nextCells), ElementsAre(53));
    EXPECT_EQ(Busy(), 1);
}

TEST_F(Chain, NeighboursAreExaminedUpRightDownLeftAndOnlyThoseInsideTheGrid) {
    // Every kind is a chain kind: each neighbour receives the event, the last examined first.
    Write(aid::AID_4_185, Pile({QelData(0.0), QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0)}));
    Run(C::kOnLoad);  // the count of chain kinds is taken at set-up
    // The load before this one finds the set-up done and counts nothing. Clearing the flag lets
    // the next load set up again and take the count of five kinds.
    r().setUpDone = QelData(0.0);
    Run(C::kOnLoad);
    // The renewed set-up armed this timer again; a run of it would replace the cell numbers
    // written by hand below.
    StopTimer(C::kLocalise);
    // Each cell's column differs from the one before it, so a column floored before it is
    // computed shows in the second FLOOR.
    const struct {
        // Up is n - 25, right n + 1, down n + 25 and left n - 1, and a side beyond the grid is
        // left out: cell 25 has nothing above or to its right. For cell 13 the row is 12 / 25 + 1
        // = 1.48; used unfloored, it would give column 1 instead of 13.
        double cell;
        std::vector<std::string> examined;
        std::string row, column;  // FLOOR's arguments
    } cases[] = {
        {1, {"2", "26"}, "1", "1"},
        {25, {"50", "24"}, "1.96", "25"},
        {52, {"27", "53", "77", "51"}, "3.04", "2"},
        {601, {"576", "602"}, "25", "1"},
        {625, {"600", "624"}, "25.96", "25"},
        {13, {"14", "38", "12"}, "1.48", "13"},
        {26, {"1", "27", "51"}, "2", "1"},
    };
    for (const auto& k : cases) {
        r().ownCell = QelData(k.cell);
        Clear();
        Run(C::kCheckNextCells);
        const std::vector<std::string> floors = CallsOf("FLOOR");
        ASSERT_GE(floors.size(), 2u) << k.cell;
        EXPECT_EQ(floors[0], "FLOOR(" + k.row + ", empty)") << k.cell;
        EXPECT_EQ(floors[1], "FLOOR(" + k.column + ", empty)") << k.cell;
        std::vector<std::string> examined;
        for (const std::string& c : CallsOf("RPILEENTRY")) {
            // The prefix searched for is 13 characters long, so the text from here to the next
            // comma is the cell number looked up.
            const size_t at = c.find("aid:0x4005C, ") + 13;
            examined.push_back(c.substr(at, c.find(',', at) - at));
        }
        EXPECT_EQ(examined, k.examined) << k.cell;
        Clear();
        // This run sends to the pile that kCheckNextCells has just left, so the two must run in
        // this order.
        Run(C::kTurnOnNextCells);
        std::vector<std::string> sent;
        for (const std::string& c : CallsOf("NETSETVALUE")) sent.push_back(c.substr(17, c.find(',') - 17));
        // The pile is worked from its end: for cell 52 the events go to 51, 77, 53 and 27.
        std::vector<std::string> expected(k.examined.rbegin(), k.examined.rend());
        EXPECT_EQ(sent, expected) << k.cell;
    }
}

TEST_F(Chain, AKindListedTwiceSendsTwiceAndNoMatchingNeighbourSendsNothing) {
    r().chainKinds = Pile({QelData(3.0), QelData(3.0)});
    // The count is kept apart from the pile and taken only at set-up, so a pile replaced by hand
    // needs its count replaced with it.
    r().chainKindCount = QelData(2.0);
    Arrive();
    EXPECT_THAT(CallsOf("NETSETVALUE"), ElementsAre("NETSETVALUE(@cell53, aid:0x302D0, 1, empty)",
                                                    "NETSETVALUE(@cell53, aid:0x302D0, 1, empty)"));
    // The neighbours' kinds are 2, 3, 2 and 1, so kind 4 matches none of them. The two entries of
    // the first arrival must be gone, and the size of the empty pile is still asked once.
    r().chainKinds = Pile({QelData(4.0)});
    r().chainKindCount = QelData(1.0);
    Clear();
    Arrive();
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
    EXPECT_EQ(r().nextCells.PileSize(), 0);
    EXPECT_THAT(CallsOf("GETPILESIZE"), ElementsAre("GETPILESIZE([], empty, empty)"));
}

TEST_F(Chain, ColourModeLightsAndSoundsOnlyAndAnOtherOccupantEventOnlyCounts) {
    // With the mode at 0 the arrival plays sound 37 instead of 36, and the search for neighbours
    // is not even begun.
    Write(aid::AID_1_116, QelData(0.0));
    Arrive();
    EXPECT_THAT(CallsOf("FXSETPARAM"), testing::SizeIs(3));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#37, 50, 50, 80, 0, 0, 100, empty)"));
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
    EXPECT_THAT(CallsOf("RPILEENTRY"), IsEmpty());
    for (double leave : {0.0, 2.0}) {
        Clear();
        Arrive(leave);
        EXPECT_THAT(Calls(), IsEmpty()) << leave;
    }
    // One arrival counted up and two other events counted down: 1 - 2 = -1. The count has no lower
    // bound at 0.
    EXPECT_EQ(Num(r().occupantCount), -1);
    Clear();
    Run(C::kOnChildChanged);  // no values: not an arrival
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().occupantCount), -2);
}

TEST_F(Chain, AOneReceivedLightsSetsFourToSixAndOtherValuesOfZeroOrMorePutThemOut) {
    const struct {
        double value;
        std::vector<std::string> calls;
        double after;
    } cases[] = {
        {1, {"FXSETPARAM(@set4, 0, 140, -9999, -9999, -9999)", "STARTLOGIC(id#28, 500, -1, empty)",
             "FXSETPARAM(@set5, 0, 150, -9999, -9999, -9999)", "STARTLOGIC(id#30, 500, -1, empty)",
             "FXSETPARAM(@set6, 0, 160, -9999, -9999, -9999)", "STARTLOGIC(id#32, 500, -1, empty)"},
         -99},
        {0, {"STOPLOGIC(id#28)", "FXSETPARAM(@set4, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#30)",
             "FXSETPARAM(@set5, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#32)",
             "FXSETPARAM(@set6, 0, 0, -9999, -9999, -9999)"},
         -99},
        {2, {"STOPLOGIC(id#28)", "FXSETPARAM(@set4, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#30)",
             "FXSETPARAM(@set5, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#32)",
             "FXSETPARAM(@set6, 0, 0, -9999, -9999, -9999)"},
         -99},
        {-5, {}, -5},
        {-0.5, {}, -0.5},
    };
    // The cases share one cell, so the order matters: 0 follows a lighting whose ends are still
    // pending, while 2 finds the sets already out and makes the same calls. A handled value is
    // replaced by -99, which as a negative number asks for nothing; -0.5 shows that the limit is
    // zero itself and that no rounding comes first.
    for (const auto& k : cases) {
        Clear();
        Write(aid::AID_NET_EVENT, QelData(k.value));
        EXPECT_THAT(Calls(), ElementsAreArray(k.calls)) << k.value;
        EXPECT_EQ(Num(host.read(*e, aid::AID_NET_EVENT)), k.after) << k.value;
    }
    // Lit through the network, the cell passes nothing on.
    Clear();
    Write(aid::AID_NET_EVENT, QelData(1.0));
    // If a received 1 were sent on, two neighbouring cells could set each other off without end.
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Clear();
    // The three rates set here are the sets' ends, which run on the network bounds of 500 ms.
    Advance(500);
    EXPECT_THAT(CallsOf("FXSETPARAM"), testing::SizeIs(3));
}

}  // namespace
