// Catapult 1's assembly: pieces between the stock, the wagon and the mount positions, the
// next-piece marker, the completeness test and the dismantling.
#include "room_fixture.h"

using namespace room_test;

namespace {

// Tests drive the room through clicks or direct runs of its routines, then compare its members and
// the traced engine calls. The readers below turn the room's state into plain numbers: a piece's
// state is 1 in the stock, 2 on the wagon and 3 once mounted, while wagon places and mount
// positions hold piece numbers, with 0 for a free one.
class Assembly : public LoadedRoom {
protected:
    // A piece click and the half second after it (the move's second half at 200 ms, the lock).
    void ClickPiece(int32_t k) {
        Click(k);
        Advance(500);
    }
    std::vector<double> States() { return qel::test::PileNumbers(r().pieceStates); }
    std::vector<double> Places() {
        return {Num(r().wagonPlace1), Num(r().wagonPlace2), Num(r().wagonPlace3), Num(r().wagonPlace4)};
    }
    std::vector<double> Mounted() {
        const C& c = r();
        std::vector<double> out;
        for (const QelData* m : {&c.mountPosition1, &c.mountPosition2, &c.mountPosition3, &c.mountPosition4,
                                 &c.mountPosition5, &c.mountPosition6, &c.mountPosition7, &c.mountPosition8,
                                 &c.mountPosition9, &c.mountPosition10})
            out.push_back(Num(*m));
        return out;
    }
    // Object entries run in threes: piece, stock place, mount position. For k = 3 the piece is
    // entry 3 * 3 - 2 = 7, its stock place is 8 and mount position 3 is entry 9.
    static std::string Piece(int32_t k) { return O(3 * k - 2); }
};

class Loaded : public Assembly {
protected:
    void SetUp() override {  // the load's trace is kept
        // Goes straight to Room::SetUp, past LoadedRoom::SetUp, so the two calls below must do the
        // loading themselves.
        Room::SetUp();
        Make();
        // 600 ms outlasts the 501 ms preparation delay.
        Advance(600);
    }
};

TEST_F(Loaded, AfterTheLoadEveryPieceStandsInTheStockAndTheMarkerOnPositionOne) {
    EXPECT_THAT(States(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(Mounted(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(Places(), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(host.lines("SOUNDSTART2"), IsEmpty());
    // A single match also proves that the load places the marker once, not repeatedly.
    EXPECT_THAT(host.lines("SETPARENT(@o41"), ElementsAre("SETPARENT(@o41, @o3)"));
    EXPECT_EQ(host.ObjectAt(objects[1]->parent)->name, "o2");  // piece 1 on its stock place
}

TEST_F(Assembly, FivePiecesAtTheStockFillTheFourWagonPlacesAndTheFifthBounces) {
    // The order differs from the piece numbers, so the next check shows that places fill by
    // arrival: piece 3 comes first and takes place 1.
    for (int32_t k : {3, 1, 4, 2}) ClickPiece(k);
    EXPECT_THAT(Places(), ElementsAre(3, 1, 4, 2));
    EXPECT_THAT(States(), ElementsAre(2, 2, 2, 2, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(host.ObjectAt(objects[7]->parent)->name, "o61");  // piece 3 on wagon place 1
    Clear();
    Click(6);
    // The refused piece still goes through the distance test. It then hops by 10, the refusal
    // sounds, and its state is written back as the 1 it already had. The click lock is taken as
    // for an accepted click.
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("), Like("GETDISTANCE2D(@user, @o17, %)"),
                                     Like("STARTANIMTRANSLATE2(@o16, 0, 10, 0, 0.1, 9, 1, %, empty)"),
                                     Like(RefusalCall()), "SETPILEINDEX([2, 2, 2, 2, 1, 1, 1, 1, 1, 1], 6, 1)",
                                     "STARTLOGIC(id#41, 500, -1, empty)"));
    EXPECT_THAT(States(), ElementsAre(2, 2, 2, 2, 1, 1, 1, 1, 1, 1));
}

TEST_F(Assembly, AMoveFadesOutAndTheSecondHalfScalesAttachesAndFadesIn200msLater) {
    Click(2);
    // The state becomes 2 in the first half, while the piece is still attached to its stock place;
    // the new parent follows with the timer of 200 ms.
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("), "GETDISTANCE2D(@user, @o5, 0)",
                                     "STOPLOGIC(id#27)", Like(ClickCall()),
                                     "FXSHOWHIDE(@o4, 0, 100, 50, 100, 200, empty, empty)",
                                     "STARTLOGIC(id#28, 200, -1, empty)",
                                     "SETPILEINDEX([1, 1, 1, 1, 1, 1, 1, 1, 1, 1], 2, 2)",
                                     "STARTLOGIC(id#41, 500, -1, empty)"));
    // The move keeps the click lock taken: another piece clicked meanwhile does nothing.
    Clear();
    Click(3);
    EXPECT_THAT(Calls(), IsEmpty());
    // A recognisable handle planted between the halves shows that the scale animation is given the
    // stored handle.
    r().animationHandle = QelData(5555.0);
    Clear();
    Advance(200);
    // The parent must be set before the position, because mode 5 places the piece in its parent's
    // frame: 0, 0, 0 then means the wagon place itself.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#28)", "STARTANIMSCALE(@o4, 0.5, 0.5, 0.5, 0, 2, 1, 5555, empty)",
                                     "SETPARENT(@o4, @o61)", "SETPOSITION(@o4, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@o4, 1, 100, 50, 100, 200, empty, empty)"));
    EXPECT_EQ(Num(r().animationHandle), Returned("STARTANIMSCALE"));  // the scale's handle kept
}

TEST_F(Assembly, APlayerNearTheStockPlaceIsTakenToPlatformOneFirst) {
    host.MoveObject(*objects[2], 100, 0, 0);
    // Across the ground the player is 99.9 from the stock place, just under the reach of 100.
    host.MoveObject(host.User(), 100, 900, 99.9);  // the height does not count
    Click(1);
    const auto calls = Calls();
    // The first two calls are the pile lookup and the distance, so the platform routine starts at
    // index 2, before the piece itself moves.
    EXPECT_EQ(calls[2], "STOPLOGIC(id#12)");
    EXPECT_THAT(calls, Contains("SETPARENT(@user, @o38)"));
    Advance(500);
    host.MoveObject(*objects[5], 0, 0, 0);
    host.MoveObject(host.User(), 100, 0, 0);  // exactly 100 away: stays
    Clear();
    Click(2);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
}

TEST_F(Assembly, APieceBackFromTheWagonFreesItsPlaceForTheNextPiece) {
    for (int32_t k : {1, 2, 3}) ClickPiece(k);
    Clear();
    ClickPiece(2);  // the wagon stands at the stock: back to its stock place
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#26)"));
    // The wagon's scale of 0.5 is undone on the way back to the stock.
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(Like("STARTANIMSCALE(@o4, 1, 1, 1, 0, 2, 1, %, empty)")));
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o4, @o5)"));
    // The freed place stays as a gap: pieces 1 and 3 do not move up, and piece 7 then takes place
    // 2, the lowest free one.
    EXPECT_THAT(Places(), ElementsAre(1, 0, 3, 0));
    EXPECT_THAT(States(), ElementsAre(2, 1, 2, 1, 1, 1, 1, 1, 1, 1));
    ClickPiece(7);
    EXPECT_THAT(Places(), ElementsAre(1, 7, 3, 0));
    // RetourPieceStock with the wagon elsewhere refuses and leaves the piece on the wagon.
    r().wagonPosition = QelData(6.0);
    // A direct run skips the click that would set the index, so the test names piece 7 itself.
    r().clickIndex = QelData(7.0);
    Clear();
    Run(C::kRetourPieceStock);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#26)", Like(RefusalCall())));
    EXPECT_THAT(Places(), ElementsAre(1, 7, 3, 0));
}

TEST_F(Assembly, PiecesMountInClickOrderAndOnlyTheirOwnOrderCompletesTheCatapult) {
    r().wagonPosition = QelData(6.0);
    // Writing the states directly avoids carrying ten pieces in loads of four. The wagon places
    // stay 0, and mounting does not depend on them.
    Write(aid::AID_4_185, Pile(std::vector<QelData>(10, QelData(2.0))));  // all ten on the wagon
    std::vector<std::string> markers;
    for (int32_t k = 1; k <= 10; ++k) {
        Clear();
        ClickPiece(k);
        EXPECT_EQ(host.ObjectAt(objects[3 * k - 2]->parent)->name, "o" + std::to_string(3 * k)) << k;
        // Pieces 1 and 5 are mounted at three quarters of their size, the others at full size.
        const std::string scale = k == 1 || k == 5 ? "0.75" : "1";
        EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(Like("STARTANIMSCALE(" + Piece(k) + ", " + scale + ", " +
                                                                scale + ", " + scale + ", 0, 2, 1, %, empty)")))
            << k;
        // Nine moves lead to positions 2 to 10, and position 6 (o18) appears twice, which makes
        // ten entries.
        for (const std::string& c : CallsOf("SETPARENT"))
            if (c.rfind("SETPARENT(@o41", 0) == 0) markers.push_back(c);
        // After the tenth piece there is no next position, so the marker is hidden instead of
        // moved.
        if (k == 10) {
            EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o41)"));
        }
    }
    // At position 5 the marker moves at once and again 491 ms later.
    EXPECT_THAT(markers, ElementsAre("SETPARENT(@o41, @o6)", "SETPARENT(@o41, @o9)", "SETPARENT(@o41, @o12)",
                                     "SETPARENT(@o41, @o15)", "SETPARENT(@o41, @o18)", "SETPARENT(@o41, @o18)",
                                     "SETPARENT(@o41, @o21)", "SETPARENT(@o41, @o24)", "SETPARENT(@o41, @o27)",
                                     "SETPARENT(@o41, @o30)"));
    EXPECT_THAT(Mounted(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(States(), ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3, 3));
    Clear();
    // Mounting the last piece does not set the flag; the periodic handler finds the catapult
    // complete.
    RunHandler(C::kGestionEvenementMidFreq);
    EXPECT_EQ(Num(r().catapult1Complete), 1);
    std::vector<std::string> kills;
    for (int32_t k = 1; k <= 10; ++k) kills.push_back("KILL(@click" + std::to_string(k) + ")");
    EXPECT_THAT(CallsOf("KILL"), ElementsAreArray(kills));
    Clear();
    RunHandler(C::kGestionEvenementMidFreq);  // complete: no test any more
    EXPECT_THAT(CallsOf("STOPLOGIC"), Not(Contains("STOPLOGIC(id#30)")));
    // A mounted piece's click is refused.
    Click(3);
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
}

TEST_F(Assembly, AForeignOrderNeverCompletesAndAllPositionsTakenMakeThePieceBounce) {
    r().wagonPosition = QelData(6.0);
    Write(aid::AID_4_185, Pile(std::vector<QelData>(10, QelData(2.0))));
    // Pieces 1 and 2 swap positions. All ten positions are filled, yet the test fails because
    // position 1 holds 2.
    for (int32_t k : {2, 1, 3, 4, 5, 6, 7, 8, 9, 10}) ClickPiece(k);
    EXPECT_THAT(Mounted(), ElementsAre(2, 1, 3, 4, 5, 6, 7, 8, 9, 10));
    Run(C::kTestCatapulteFinie);
    EXPECT_EQ(Num(r().catapult1Complete), 0);
    // The states go back to 2 while the mount positions stay full, so piece 4 counts as on the
    // wagon but finds no free position.
    Write(aid::AID_4_185, Pile(std::vector<QelData>(10, QelData(2.0))));
    Clear();
    Click(4);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like("STARTANIMTRANSLATE2(@o10, 0, 10, 0, 0.1, 9, 1, %, empty)")));
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
    // The state is written back as 2: the piece stays on the wagon.
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre(::testing::EndsWith(", 4, 2)")));
}

TEST_F(Assembly, DismantlingSendsEveryPieceNotOnTheWagonToTheStockAndKeepsTheirScale) {
    for (int32_t k : {4, 9}) ClickPiece(k);  // on the wagon
    r().wagonPosition = QelData(6.0);
    // Piece 3 is marked as on the wagon but holds no wagon place. It ends in the stock below, so
    // dismantling goes by the wagon places and not by the states.
    Write(aid::AID_4_185, Pile({QelData(2.0), QelData(2.0), QelData(2.0), QelData(2.0), QelData(1.0), QelData(2.0),
                                QelData(1.0), QelData(1.0), QelData(2.0), QelData(1.0)}));
    for (int32_t k : {1, 2, 6}) ClickPiece(k);
    EXPECT_THAT(Places(), ElementsAre(4, 9, 0, 0));  // 1, 2 and 6 were mounted from the wagon
    Clear();
    Click(20);
    EXPECT_THAT(Sounds(), ElementsAre("id#109", "id#109", "id#109", "id#109"));  // the button and three pieces
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@o1, 0, 100, 50, 100, 1000, empty, empty)",
                                                   "FXSHOWHIDE(@o4, 0, 100, 50, 100, 1000, empty, empty)",
                                                   "FXSHOWHIDE(@o16, 0, 100, 50, 100, 1000, empty, empty)"));
    // The mount positions are cleared at once, before the pieces are attached to the stock again.
    EXPECT_THAT(Mounted(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Clear();
    Advance(1);
    EXPECT_THAT(States(), ElementsAre(1, 1, 1, 2, 1, 1, 1, 1, 2, 1));
    // Ten pieces less 4 and 9, which stay on the wagon.
    EXPECT_THAT(CallsOf("SETPARENT"), SizeIs(8));
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), IsEmpty());  // piece 1 keeps its mounted 0.75
    EXPECT_EQ(host.ObjectAt(objects[1]->parent)->name, "o2");
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@o41)"));
    Clear();
    // The marker follows 491 ms after the reattachment, so 490 ms must still show nothing.
    Advance(490);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o41, @o3)"));
}

TEST_F(Assembly, DismantlingWithNothingMountedPlaysNothingAndStillReattaches) {
    Clear();
    // The direct run leaves out the button and its sound, so silence here means that no piece was
    // taken off.
    Run(C::kDemonteCatapultePhase1);
    EXPECT_THAT(Sounds(), IsEmpty());
    Advance(1);
    // No piece is on the wagon, so all ten are attached again, even those already in the stock.
    EXPECT_THAT(CallsOf("SETPARENT"), SizeIs(10));
}

TEST_F(Assembly, AStockPieceIsRefusedWhileTheWagonStandsAtTheCatapult) {
    r().wagonPosition = QelData(6.0);
    Click(5);
    // Unlike the bounce at a full wagon, this refusal comes before the distance test, with no hop
    // and no state written.
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("), Like(RefusalCall()),
                                     "STARTLOGIC(id#41, 500, -1, empty)"));
}

}  // namespace
