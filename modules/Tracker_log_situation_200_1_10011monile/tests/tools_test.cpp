// The tool buttons, the mode switches, deleting and turning placed objects and the click pulse.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

class Tools : public Editing {
protected:
    // A placed object of item 21 (3 x 3) anchored on square 27, selected.
    void PlaceAndSelect(int32_t item = 21, int32_t square = 27) {
        // Carry and Place put the object down through the ordinary clicks, so the stock and the
        // square codes are already updated when a test starts.
        Carry(item);
        Place(square);
        // Ten items make a category: item 21 gives (21 - 1) / 10 + 1 = 3, item 11 gives 2 and item
        // 41 gives 5.
        Press(*categories[(item - 1) / 10 + 1], C::kClicCategorie);  // close: nothing carried
        // The category press took the pulse lock. Freeing it by hand lets the next tool pulse
        // without advancing the clock.
        r().pulseRunning = QelData(0.0);
        ClickSquare(square);
    }
    // Presses tool n and frees the pulse lock at once, so that repeated calls each pulse. A test
    // of the lock itself must use Press instead.
    void Tool(int32_t n) {
        Press(*tools[n], C::kClicCreer);
        r().pulseRunning = QelData(0.0);
    }
    // The rotation animations of a square object.
    std::vector<int32_t> Turns(const Object& o) const {
        std::vector<int32_t> out;
        // The subject is compared because the view tools start the same kind of animation on the
        // camera pivot. The handles returned can be given to host.Finish.
        for (const auto& [handle, a] : host.activities)
            if (a.kind == "STARTANIMROTATE" && a.subject == Obj(o)) out.push_back(handle);
        return out;
    }
};

struct PanCase {
    int32_t tool;
    double pivotX, pivotZ;
    const char* animation;
};

// The bounds themselves are allowed: 3300 + 700 = 4000 pans, while 3300.5 + 700 = 4000.5 gives the
// short recoil the other way. Both axes are tested whatever the direction, so a step along x is
// refused when z already stands at 5000.
TEST_F(Tools, APanStepIsTestedOneStepAheadAndRecoilsPastFourThousand) {
    const PanCase cases[] = {
        {1, 3300, 0, "STARTANIMTRANSLATE2(@pivot, 700, 0, 0, 0.4, 2, 1, %, empty)"},      // lands on 4000
        {1, 3300.5, 0, "STARTANIMTRANSLATE2(@pivot, -100, 0, 0, 0.1, 10, 1, %, empty)"},  // 4000.5
        {2, -3300, 0, "STARTANIMTRANSLATE2(@pivot, -700, 0, 0, 0.4, 2, 1, %, empty)"},
        {2, -3301, 0, "STARTANIMTRANSLATE2(@pivot, 100, 0, 0, 0.1, 10, 1, %, empty)"},
        {3, 0, -3300, "STARTANIMTRANSLATE2(@pivot, 0, 0, -700, 0.4, 2, 1, %, empty)"},
        {3, 0, -3300.5, "STARTANIMTRANSLATE2(@pivot, 0, 0, 100, 0.1, 10, 1, %, empty)"},
        {4, 0, 3300, "STARTANIMTRANSLATE2(@pivot, 0, 0, 700, 0.4, 2, 1, %, empty)"},
        {4, 4000, 3301, "STARTANIMTRANSLATE2(@pivot, 0, 0, -100, 0.1, 10, 1, %, empty)"},
        {1, 0, 5000, "STARTANIMTRANSLATE2(@pivot, -100, 0, 0, 0.1, 10, 1, %, empty)"},  // z out of bounds already
    };
    for (const PanCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.tool << " " << k.pivotX << " " << k.pivotZ);
        host.MoveObject(*pivot, k.pivotX, 12345, k.pivotZ);  // any height pans
        // Clearing after the pivot is moved leaves only this case's calls, so the exact lists
        // below hold for one press.
        Clear();
        Tool(k.tool);
        EXPECT_THAT(Calls(), ::testing::IsSupersetOf({"SETPARENT(@probe, @pivot)", "SETPOSITION(@probe, 5, 0, 0, 0)"}));
        // A single entry is expected: the step and the recoil exclude each other.
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like(k.animation)));
        EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@marker)"));
        EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(Like("STARTANIMSCALE(@tool" + std::to_string(k.tool) + ", %, %, %, 0.07, 10, 1, empty, empty)")));
    }
    // The handle is written back through the animation call's in-out argument, so a positive
    // number shows that the last pan stored it.
    EXPECT_EQ(r().panHandle.GetType(), QelData::TYPE_NUMBER);
    EXPECT_GT(Num(r().panHandle), 0);
}

TEST_F(Tools, TheViewTurnsByFortyFiveDegreesEachWayWithoutLimit) {
    for (int32_t n : {8, 9, 8}) Tool(n);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                ElementsAre("STARTANIMROTATE(@pivot, 0, 1, 0, 45, 1, 0.5, 2, 1, empty, empty)",
                            "STARTANIMROTATE(@pivot, 0, 1, 0, -45, 1, 0.5, 2, 1, empty, empty)",
                            "STARTANIMROTATE(@pivot, 0, 1, 0, 45, 1, 0.5, 2, 1, empty, empty)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());  // no tool plays the click sound
}

// A type button is not in the pile of tools, so the index found matches no case. The lookup is
// then the only call: no pulse, and no change to the grid.
TEST_F(Tools, AClickOnAnythingButATenthToolDoesNothing) {
    Clear();
    Press(*types[3], C::kClicCreer);
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE([@tool1, ")));
}

TEST_F(Tools, DeletingFreesTheFootprintKillsThePartAndGivesTheStockBack) {
    PlaceAndSelect();
    // Checks the starting point: without one item taken at placing, the full stock expected after
    // the deletion would prove nothing.
    ASSERT_EQ(StockNow(21), kStock - 1);
    // Read before the deletion, while the placed part is still a child of the square.
    const int32_t placed = Square(27).children[1];
    // A part after the placed one: only the first that is not the tile goes.
    Object& later = host.CreateObject("later part");
    host.SetParent(later, &Square(27));
    Clear();
    Tool(6);
    // The 3 x 3 footprint around 27 on rows of 25 squares: 27 - 25 = 2 and 27 + 25 = 52, each with
    // its left and right neighbours.
    for (int32_t p : {1, 2, 3, 26, 27, 28, 51, 52, 53}) EXPECT_EQ(Code(p), 0) << p;
    EXPECT_EQ(StockNow(21), kStock);
    EXPECT_FALSE(host.ObjectAt(placed)->alive);
    EXPECT_TRUE(later.alive);
    EXPECT_TRUE(Tile(27).alive);
    EXPECT_THAT(CallsOf("KILL"), ElementsAre("KILL(@created:id#75)"));
    EXPECT_EQ(Num(r().squareIndex), 27);  // the square stays selected
    EXPECT_EQ(Num(r().layoutChanged), 1);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());  // its category is not open
    EXPECT_EQ(CallsOf("HIDE").back(), "HIDE(@marker)");
}

// Square 1 is a corner, so five of the nine footprint squares fall outside the grid and must not
// be written.
TEST_F(Tools, DeletingAtTheEdgeSkipsTheSquaresOutsideAndWithItsCategoryOpenRedrawsTheNumbers) {
    SendLayout(Layout({{1, 3010}}));  // covers 2, 26, 27 only
    Press(*categories[3], C::kClicCategorie);
    // Square 26 is only covered by the object. Clicking it selects the anchor, square 1, which the
    // deletion needs to find the whole footprint.
    ClickSquare(26);
    ASSERT_EQ(Num(r().squareIndex), 1);
    Clear();
    Tool(6);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(4 + 1));  // four squares and the stock
    EXPECT_EQ(Code(27), 0);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), SizeIs(9));
}

TEST_F(Tools, DeleteTurnAndPickUpWithNoPlacedObjectSelectedChangeNothing) {
    DefaultLayout();
    for (int32_t square : {0, 400, 23, 27 + 400}) {  // never selected, free, reserved, free
        SCOPED_TRACE(square);
        // Set directly, without a square click, so that the tools' own guard is what gets tested.
        r().squareIndex = QelData(static_cast<double>(square));
        const QelData layout = r().squareCodes, stock = r().catalogueStock, turns = r().selectedQuarterTurns;
        for (int32_t tool : {6, 7, 10}) {
            // The button's pulse is deliberately not checked: ClicCreer starts it before the
            // deletion, the turn or the pick-up finds that nothing is selected.
            Clear();
            Tool(tool);
            EXPECT_EQ(r().squareCodes, layout);
            EXPECT_EQ(r().catalogueStock, stock);
            EXPECT_EQ(r().selectedQuarterTurns, turns);
            EXPECT_EQ(Num(r().turning), 0);
            EXPECT_THAT(CallsOf("KILL"), IsEmpty());
            EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
            EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());  // no catalogue click
            EXPECT_THAT(CallsOf("SETPILEINDEX"), IsEmpty());
        }
    }
}

TEST_F(Tools, ATurnStepsTheCountWritesItIntoTheCodeAndTheNextTurnWaitsForItsEnd) {
    PlaceAndSelect(41, 100);  // item 41 (4052 would be type 5): code 5010
    SendLayout(Layout({{144, 4052}}));
    ClickSquare(144);
    // Set apart from the 2 in code 4052, to show which of the two the turn starts from.
    r().selectedQuarterTurns = QelData(0.0);
    Clear();
    Tool(7);
    // The stepped count replaces the last digit of the code: 0 becomes 1, so 4052 becomes 4051 and
    // not 4053.
    EXPECT_EQ(Code(144), 4051);
    EXPECT_EQ(Num(r().selectedQuarterTurns), 1);
    EXPECT_EQ(Num(r().turning), 1);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                ElementsAre("STARTANIMROTATE(" + SquareName(144) + ", 0, 1, 0, 90, 1, 0.1, 1, 1, empty, id#27)"));
    // Within the turn: nothing, not even a step of the count; the mouse is ignored too.
    Clear();
    Tool(7);
    // The mouse callback returns early while turning is not 0, so no tile is lit.
    HoverSquare(200);
    EXPECT_EQ(Code(144), 4051);
    EXPECT_EQ(Num(r().selectedQuarterTurns), 1);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    // Its end puts the square object back under the squares' parent.
    const std::vector<int32_t> turns = Turns(Square(144));
    ASSERT_EQ(turns.size(), 1u);
    Clear();
    // Ending the animation runs the script whose key was its last argument. That script clears
    // turning, without which each later turn would be ignored.
    host.Finish(turns[0]);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(" + SquareName(144) + ", @squares)"));
    EXPECT_EQ(Num(r().turning), 0);
}

// The count wraps after 3: starting from 2 it runs 3, 0, 1, 2, and the last digit of the code
// follows it.
TEST_F(Tools, FourTurnsMakeAWholeTurnAndLeaveTheCountWhereItWas) {
    SendLayout(Layout({{144, 4052}}));
    ClickSquare(144);
    r().selectedQuarterTurns = QelData(2.0);
    int32_t degrees = 0;
    std::vector<double> codes;
    for (int32_t n = 0; n < 4; ++n) {
        Clear();
        Tool(7);
        // Adds 90 only when exactly one rotation started, so a total of 360 also proves that no
        // turn was skipped or doubled.
        degrees += CallsOf("STARTANIMROTATE").size() == 1 ? 90 : 0;
        codes.push_back(Code(144));
        // Each turn must end before the next press, or the turning flag would block it.
        for (int32_t handle : Turns(Square(144))) host.Finish(handle);
    }
    EXPECT_EQ(degrees, 360);
    EXPECT_THAT(codes, ElementsAre(4053, 4050, 4051, 4052));
    EXPECT_EQ(Num(r().selectedQuarterTurns), 2);
}

TEST_F(Tools, PickingUpDeletesTheObjectAndCarriesItsItemOpeningItsCategoryFirst) {
    // The helper leaves category 3 closed, which makes the pick-up open it before deleting.
    PlaceAndSelect(24, 300 + 2);  // category 3, type 4
    r().selectedQuarterTurns = QelData(3.0);
    Clear();
    Tool(10);
    // The category click (its sound 1), the deletion, then the type click (its sound 2).
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::StartsWith("SOUNDSTART2(id#50, "),
                                                    ::testing::StartsWith("SOUNDSTART2(id#51, ")));
    EXPECT_THAT(CallsOf("KILL"), SizeIs(1));
    EXPECT_EQ(Num(r().selectedCategory), 3);
    EXPECT_EQ(Num(r().selectedType), 4);
    EXPECT_EQ(Num(r().selectedQuarterTurns), 0);  // the category click reset it
    EXPECT_EQ(Code(302), 0);
    // Full although the item is now carried: the stock is taken when an object is placed, not when
    // it is picked up.
    EXPECT_EQ(StockNow(24), kStock);
    EXPECT_EQ(r().turningButton, Obj(*types[24]));
    // Only the pick-up button pulses: the catalogue clicks run under its lock.
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(Like("STARTANIMSCALE(@tool10, %, %, %, 0.07, 10, 1, empty, empty)")));
    // Put down elsewhere: moved.
    Place(402);
    // Category 3, type 4 and no quarter turns: 3 x 1000 + 4 x 10 + 0 = 3040.
    EXPECT_EQ(Code(402), 3040);
}

TEST_F(Tools, PickingUpFromTheOpenCategoryKeepsItOpenAndItsQuarterTurns) {
    PlaceAndSelect(11, 300);
    Press(*categories[2], C::kClicCategorie);
    // Set after the category is opened, because that click resets the count.
    r().selectedQuarterTurns = QelData(2.0);
    r().pulseRunning = QelData(0.0);
    Clear();
    Tool(10);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::StartsWith("SOUNDSTART2(id#51, ")));  // no category click
    EXPECT_EQ(Num(r().selectedCategory), 2);
    EXPECT_EQ(Num(r().selectedType), 1);
    Place(301);
    // The 2 quarter turns survive: 2 x 1000 + 1 x 10 + 2 = 2012.
    EXPECT_EQ(Code(301), 2012);
}

// ---------------------------------------------------------------- modes

TEST_F(Tools, TheTwoSwitchesRunTheirStepsInOrder) {
    // A light state above 0 is what makes the switch write a phase: 2 for walking, 1 for editing.
    r().lightState = QelData(3.0);
    Clear();
    Tool(5);
    EXPECT_EQ(Num(r().walkMode), 1);
    EXPECT_EQ(Num(walkTarget->attributes[aid::AID_3_595]), 1);
    EXPECT_EQ(Num(partner->attributes[aid::AID_3_94]), 1);
    EXPECT_EQ(Num(controller->attributes[aid::AID_TRACKER_SIGNAL]), 2);
    EXPECT_EQ(Num(r().lightState), 2);
    const std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 13u);
    // Skips the button lookup at index 0 and compares the next eleven calls. The size check above
    // keeps the iterators in range.
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, calls.begin() + 12),
                ElementsAre("SETPARENT(@user, @controller)", "SETPOSITION(@user, 5, 0, 0, 0)",
                            "HIDE(@editItem1)", "HIDE(@marker)",
                            "SHOW(@walkItem1)", "HIDE(@editItem2)", "SHOW(@walkItem2)",
                            "STARTLOGIC(id#9, 50047, -1, empty)",
                            "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0)",
                            "SETCAMERA(@user, 0, 130, -250, @user, 0, 140, 1000, 0.5, 0, 1, 0.5, 0)",
                            ::testing::StartsWith("GETPILESIZE([@cat1, ")));
    // Two edit items and the marker, then the 9 category buttons and the 90 type buttons.
    EXPECT_THAT(CallsOf("HIDE"), SizeIs(3 + 9 + 90));
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), IsEmpty());  // tool 5 makes no pulse
    EXPECT_TRUE(Pending(C::kGestionLight));
    // And back: the edit camera, the category buttons shown, the type buttons hidden.
    Clear();
    Press(*walkButtons[1], C::kClicDeplacer);
    EXPECT_EQ(Num(r().walkMode), 0);
    EXPECT_EQ(Num(controller->attributes[aid::AID_TRACKER_SIGNAL]), 1);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0)",
                                                  "SETCAMERA(@pivot, 0, 0, 0, @pivot, 0, -1000, 1000, 0.1, 0, 2, 0.5, 0)"));
    // The two edit items and the 9 category buttons. The type buttons stay hidden because no
    // category is selected after a switch.
    EXPECT_THAT(CallsOf("SHOW"), SizeIs(2 + 9));
    const std::vector<std::string> hidden = CallsOf("HIDE");
    ASSERT_GE(hidden.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(hidden.begin(), hidden.begin() + 3),
                ElementsAre("HIDE(@walkItem1)", "HIDE(@marker)", "HIDE(@walkItem2)"));
}

TEST_F(Tools, WithNoPhaseSetASwitchWritesNoPhaseButStillArmsTheLight) {
    r().lightState = QelData(-1.0);
    // Emptied so that the count of 0 below proves that nothing was written, not merely that an old
    // value stayed.
    controller->attributes.clear();
    Tool(5);
    EXPECT_EQ(controller->attributes.count(aid::AID_TRACKER_SIGNAL), 0u);
    EXPECT_EQ(Num(r().lightState), -1);
    EXPECT_TRUE(Pending(C::kGestionLight));
}

// Outside editing, the return to edit mode skips both the reparenting of the user and the loop
// that shows the category buttons.
TEST_F(Tools, OutsideEditingTheAvatarStaysAndTheCategoryButtonsStayHidden) {
    r().sceneMode = QelData(2.0);
    Clear();
    Press(*walkButtons[1], C::kClicDeplacer);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@editItem1)", "SHOW(@editItem2)"));
    Clear();
    Press(*walkButtons[2], C::kClicDeplacer);  // only entry 1 switches
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE([@walk1, @walk2], 1000, @walk2, -1)")));
}

// ---------------------------------------------------------------- pulse

TEST_F(Tools, APulseLocksForItsTimerAndAButtonClickedMeanwhileGetsNone) {
    // Uses Press throughout, since Tool would free the lock under test.
    Clear();
    Press(*tools[1], C::kClicCreer);
    EXPECT_THAT(CallsOf("GETSCALE"), ElementsAre(Like("GETSCALE(@tool1, %, %, %)")));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#29, 140.07, -1, empty)"));
    Advance(100);
    Press(*tools[2], C::kClicCreer);
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), SizeIs(1));  // the second is not pulsed
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(2));  // but it pans
    // 100 + 41 = 141 passes the timer's 140.07, so the lock is released.
    Advance(41);
    EXPECT_EQ(Num(r().pulseRunning), 0);
    Press(*tools[2], C::kClicCreer);
    // The calls have added up since the start: one pulse from the first press, none from the
    // second, one from the third.
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(::testing::StartsWith("STARTANIMSCALE(@tool1, 1.3, 1.3, 1.3, "),
                                                       ::testing::StartsWith("STARTANIMSCALE(@tool2, 1.3, 1.3, 1.3, ")));
}

TEST_F(Tools, NoPulseForAValueThatIsNoObjectOrForTheEmptyObject) {
    for (const QelData& v : {QelData(0.0), qel::NoObject(), QelData()}) {
        r().pulseObject = v;
        Clear();
        Run(C::kScaleObject);
        EXPECT_THAT(Calls(), IsEmpty());
        // The lock must stay free too, or a value that cannot be pulsed would block the next
        // button's pulse.
        EXPECT_EQ(Num(r().pulseRunning), 0);
    }
}

}  // namespace
