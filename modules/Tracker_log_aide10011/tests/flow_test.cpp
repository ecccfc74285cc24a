// The help of place 10011's flow: loading, InitParam, the poll's rules by mode, progress and
// draw (thresholds on both sides), the blinking block, HidePanels and the editor's commands.
#include "help10011_fixture.h"

using namespace help10011_test;

namespace {

TEST_F(Help, LoadingRegistersTheEightAnswersForAnyUserAndStartsNoTimer) {
    host.User().player = false;
    Make();
    std::vector<std::string> want = {"GETUSERSID(empty)"};
    for (const std::string entry : {"no", "yes"})
        for (int32_t n = 1; n <= 4; ++n)
            want.push_back("CALLBACKONEVENT(@" + entry + std::to_string(n) +
                           ", 0, 1, id#20, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(Calls(), want);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Help, WithoutProgressInitParamHidesAndLowersBothRaisedObjectsEveryTime) {
    Make();
    Progress(0, 13);
    Clear();
    Run(C::kInitParam);
    EXPECT_EQ(Num(r().progressEntry2), 0);
    // The sum of 13 leaves raisedObject1 hidden too; its position then fills the three members.
    EXPECT_EQ(CallsOf("SETPOSITION").back(), "SETPOSITION(@raised1, 3, 5, -9900, 7)");
    EXPECT_FALSE(raised1->shown);
    EXPECT_FALSE(raised2->shown);
    EXPECT_EQ(raised1->position[1], 100 - 10000);
    EXPECT_EQ(raised2->position[1], 200 - 10000);
    EXPECT_EQ(Calls().front(), "STOPLOGIC(id#23)");
    EXPECT_EQ(Calls().back(), "STARTLOGIC(id#19, 5000, -1, empty)");
    EXPECT_EQ(CallsOf("RPILEENTRY").size(), 1u + 13u);  // entry 2, then 3 to 15
    EXPECT_EQ(CallsOf("RPILEENTRY").back(), "RPILEENTRY(@editor, aid:0x4001E, 15, 0)");
    Run(C::kInitParam);
    EXPECT_EQ(raised1->position[1], 100 - 20000);
    EXPECT_EQ(Num(State(2)), 20);
}

TEST_F(Help, ProgressShowsTheRaisedObjectsAndGivesPanelTwoUp) {
    Make();
    for (const auto& [entry2, sum15] : {std::pair{1.0, 0.0}, std::pair{0.0, 14.0}}) {
        SCOPED_TRACE(entry2);
        raised1->shown = raised2->shown = false;
        State(2) = QelData(20);
        Progress(entry2, sum15 - 1, 1);  // entry 14 counts in the sum of 3 to 15
        host.StartTimer(*e, static_cast<uint32_t>(Host::id(AuthoriseKey(2))), 60200, -1, true);
        Run(C::kInitParam);
        EXPECT_TRUE(raised1->shown);
        EXPECT_EQ(raised2->shown, entry2 != 0);
        EXPECT_EQ(Num(State(2)), 999);
        EXPECT_FALSE(Pending(AuthoriseKey(2)));
        EXPECT_EQ(raised1->position[1], 100);
    }
}

TEST_F(Help, ThePollWaitsForTheFirstInitParamAndThenComesEveryFiveSeconds) {
    Make();
    Clear();
    host.Advance(20000);
    EXPECT_THAT(Calls(), IsEmpty());
    Progress(0, 0);
    Run(C::kInitParam);
    Clear();
    host.Advance(5000);
    EXPECT_EQ(host.lines("ExecuteMethode(id#19").size(), 1u);
    host.Advance(5000);
    EXPECT_EQ(host.lines("ExecuteMethode(id#19").size(), 2u);
}

// In mode 1, panel 2 on a draw below 60: out when entries 3 to 13 sum to exactly 11, else given up.
struct PanelTwoCase {
    int32_t draw;  // the generator's next number: x 100 / 32767
    double sum;
    double stateAfter;
};
const PanelTwoCase kPanelTwo[] = {
    {19660, 11, 1},   // 59.9994: out
    {19661, 11, 20},  // 60.0024: left for a later poll
    {0, 12, 999},     // another sum: given up
    {0, 10, 999},
};

TEST_F(Help, InModeOnePanelTwoNeedsADrawBelowSixtyAndAProgressSumOfEleven) {
    Make();
    for (const PanelTwoCase& c : kPanelTwo) {
        SCOPED_TRACE(c.draw * 100 + c.sum);
        Editor(1, 0, {});
        Progress(0, c.sum);
        State(2) = QelData(20);
        Request(2) = QelData(0);
        State(3) = State(4) = QelData(99);
        NextDraw(c.draw);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(Num(r().progressMode), 1);
        EXPECT_EQ(Num(State(2)), c.stateAfter);
        EXPECT_EQ(host.lines("STOPLOGIC(id#8)").size(), c.stateAfter == 999 ? 1u : 0u);
    }
}

TEST_F(Help, InModeOnePanelsThreeAndFourComeOutTogetherOnDrawsBelowTwentyOrAreGivenUpByProgress) {
    Make();
    Editor(1, 0, {});
    r().progressEntry2 = QelData(0);
    State(2) = QelData(99);
    NextDraws({6553, 6553});  // 19.9988 twice
    Run(C::kGestion);
    EXPECT_EQ(Num(State(3)), 1);
    EXPECT_EQ(Num(State(4)), 1);
    State(3) = State(4) = QelData(20);
    Request(3) = Request(4) = QelData(0);
    NextDraw(6554);  // 20.0018: stays
    Run(C::kGestion);
    EXPECT_EQ(Num(State(3)), 20);
    r().progressEntry2 = QelData(2);  // as before the first InitParam
    Clear();
    Run(C::kGestion);
    EXPECT_EQ(Num(State(3)), 999);
    EXPECT_EQ(Num(State(4)), 999);
    EXPECT_EQ(CallsOf("STOPLOGIC"), (std::vector<std::string>{"STOPLOGIC(id#12)", "STOPLOGIC(id#16)"}));
    // A panel given up is never offered again.
    r().progressEntry2 = QelData(0);
    NextDraw(0);
    Run(C::kGestion);
    EXPECT_EQ(Num(State(3)), 999);
}

// Otherwise panel 1, while panel 2 stands above 9, on a draw below 40.
TEST_F(Help, OutsideModeOnePanelOneNeedsPanelTwoAboveNineAndADrawBelowForty) {
    Make();
    r().progressEntry2 = QelData(0);
    for (double two : {1.0, 2.0, 9.0, 10.0, 20.0, 99.0, 999.0}) {
        SCOPED_TRACE(two);
        State(1) = QelData(20);
        Request(1) = QelData(0);
        State(2) = QelData(two);
        NextDraw(13106);  // 39.9975
        Run(C::kGestion);
        EXPECT_EQ(Num(State(1)), two > 9 ? 1 : 20);
    }
    State(1) = QelData(20);
    Request(1) = QelData(0);
    NextDraw(13107);  // 40.0006
    Run(C::kGestion);
    EXPECT_EQ(Num(State(1)), 20);
    r().progressEntry2 = QelData(1);
    Run(C::kGestion);
    EXPECT_EQ(Num(State(1)), 999);
}

TEST_F(Help, WhileAMarkerBlinksThePollOnlyReadsTheMode) {
    Make();
    Editor(1, 0, {});
    r().progressEntry2 = QelData(0);
    // Marker 4 three steps in; then each marker at its first step (a count of 1) blocks already.
    const std::pair<int32_t, double> blinks[] = {{4, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
    for (const auto& [n, count] : blinks) {
        SCOPED_TRACE(n);
        Count(n) = QelData(count);
        NextDraw(0);
        Clear();
        Run(C::kGestion);
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Num(r().progressMode), 1);
        EXPECT_EQ(Num(State(3)), 20);
        Count(n) = QelData(0);
    }
}

TEST_F(Help, HidingTakesBackThePanelsOutAndIdle) {
    Make();
    Out(1);
    Out(3);
    Request(3) = QelData(2);
    Run(C::kHidePanels);
    EXPECT_EQ(Num(State(1)), 10);
    EXPECT_EQ(Num(State(3)), 2);
}

// The editor's commands, obeyed while its lock is 0; one per change message, then -1.
struct CommandCase {
    double command;
    double lock;
    double commandAfter;
    const char* moves;  // the panels asked back, as "1" or "234"
    bool initParam;
};
const CommandCase kCommands[] = {
    {10, 0, -1, "", true},  {1, 0, -1, "1", false}, {0, 0, -1, "234", false}, {5, 0, 5, "", false},
    {-1, 0, -1, "", false}, {1, 2, 1, "", false},   {10, 1, 10, "", false},
};

TEST_F(Help, TheEditorsCommandsAreObeyedOnceWhileItsLockIsZero) {
    Make();
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.command * 10 + c.lock);
        Editor(0, c.lock, {0, 0});
        for (int32_t n = 1; n <= 4; ++n) {
            Out(n);
            Count(n) = QelData(n == 3 ? 0 : 5);
        }
        Clear();
        Command(c.command);
        EXPECT_EQ(Num(r().helpCommand), c.commandAfter);
        EXPECT_EQ(!host.lines("STOPLOGIC(id#23)").empty(), c.initParam);
        const std::string moves = c.moves;
        for (int32_t n = 1; n <= 4; ++n) {
            const bool back = moves.find(char('0' + n)) != std::string::npos;
            EXPECT_EQ(Num(State(n)), back ? 10 : 2) << n;
            EXPECT_EQ(Num(Count(n)), back && n != 3 ? 9999 : (n == 3 ? 0 : 5)) << n;
        }
    }
}

TEST_F(Help, ATakeBackOfAPanelThatIsBackIsDroppedAndTheCommandStillObeyed) {
    Make();
    Command(1);
    EXPECT_EQ(Num(State(1)), 20);
    EXPECT_EQ(Num(Request(1)), 0);
    EXPECT_EQ(Num(r().helpCommand), -1);
}

}  // namespace
