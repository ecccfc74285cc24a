// The gauge and the start of a game, the reminder, and the messages.
#include <string>
#include <vector>

#include "hunt_fixture.h"

using namespace hunt_test;

namespace {

// The gauge's own timer is stopped, so the count is examined only when a test calls Poll, and idle
// runs can be counted exactly.
class Gauge : public LoadedHunt {
protected:
    void SetUp() override {
        LoadedHunt::SetUp();
        StopPollers();
        StopTimer(C::kMessages);
        Clear();
    }
    // One gauge run after the count was written, its calls.
    std::vector<std::string> Poll(double count) {
        Count(count);
        // Cleared after the write, so that what is returned belongs to the gauge run alone.
        Clear();
        Run(C::kGestionEvenementMidFreq);
        return Calls();
    }
    std::vector<std::string> Pips() const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind("SHOW(", 0) == 0 || c.rfind("HIDE(", 0) == 0) out.push_back(c);
        return out;
    }
    // Object 6 is the gauge's frame and objects 7 to 16 are its ten pips. For a count of 3,
    // objects 7 to 9 are shown and 10 to 16 hidden; each pip gets a call at every run, whether or
    // not it changed.
    static std::vector<std::string> PipsUpTo(int32_t shown) {
        std::vector<std::string> out = {"SHOW(@o6)"};
        for (int32_t i = 1; i <= 10; ++i) out.push_back((i <= shown ? "SHOW(" : "HIDE(") + O(6 + i) + ")");
        return out;
    }
};

TEST_F(Gauge, TheFrameAndAsManyPipsAsTheCountShowAtEveryRunUpToTen) {
    const struct {
        double count;
        int32_t pips;
    } cases[] = {{0, 0}, {-1, 0}, {3, 3}, {3.5, 3}, {10, 10}, {12, 10}};
    for (const auto& c : cases) {
        r().gameRunning = QelData(1.0);  // no start
        // The previous count is set equal to the new one so that no gain or loss message joins the
        // calls.
        r().previousHuntCount = QelData(c.count);
        Poll(c.count);
        EXPECT_THAT(Pips(), ElementsAreArray(PipsUpTo(c.pips))) << c.count;
    }
}

// The gauge switches on count - previous + 1: 0 to 1 gives 2, the gain, and 1 to 0 gives 0, the
// loss. 0 to 2 gives 3, 4 to 2 gives -1 and no change gives 1, none of which has a message.
TEST_F(Gauge, ACountThatChangesByExactlyOneShowsTheGainOrTheLossAndAnyOtherChangeNothing) {
    const struct {
        double before, after;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 1, {Label(9, 25, 70, 0.5, 0.85, 2000), Label(10, 26, 70, 0.5, 0.75, 2000)}},
        {3, 4, {Label(9, 25, 70, 0.5, 0.85, 2000), Label(10, 26, 70, 0.5, 0.75, 2000)}},
        {1, 0, {Label(9, 27, 70, 0.5, 0.85, 2000), Label(10, 28, 70, 0.5, 0.75, 2000)}},
        {0, 2, {}},
        {4, 2, {}},
        {2, 2, {}},
    };
    for (const auto& c : cases) {
        r().gameRunning = QelData(1.0);
        r().previousHuntCount = QelData(c.before);
        Poll(c.after);
        EXPECT_THAT(Labels(), ElementsAreArray(c.labels)) << c.before << " -> " << c.after;
        // The previous count is updated even when no message is shown, so a jump is not reported
        // at the next run.
        EXPECT_EQ(Member(r().previousHuntCount), c.after);
        EXPECT_FALSE(Pending(C::kMessages)) << "gains and losses chain nothing";
    }
}

TEST_F(Gauge, TheFirstCatchStartsTheGameAFullClockAndThePreparationAndAJumpOfTwoShowsNoMessage) {
    Poll(2);
    EXPECT_THAT(Pips(), ElementsAreArray(PipsUpTo(2)));
    EXPECT_THAT(Labels(), IsEmpty());
    const std::vector<std::string> calls = Calls();
    // The first of the last eight calls arms the countdown, the last rearms the gauge, and the six
    // between them are Preparation's.
    const std::vector<std::string> tail(calls.end() - 8, calls.end());
    EXPECT_THAT(tail, ElementsAre("STARTLOGIC(id#24, 1000, -1, empty)", "STOPLOGIC(id#16)", Rate(3, 0), Rate(4, 0),
                                  Rate(5, 0), Rate(21, 0), "STARTLOGIC(id#17, 501, -1, empty)",
                                  "STARTLOGIC(id#6, 997, -1, empty)"));
    EXPECT_EQ(Member(r().gameRunning), 1);
    EXPECT_EQ(Member(r().timeLeft), 150);
    EXPECT_EQ(Member(r().idleTicks), 0);
    // A running game starts nothing more.
    Poll(3);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#6, 997, -1, empty)"));
}

// The count is back at 0, but gameRunning stays 1, so the gauge neither restarts the clock nor
// counts idle runs towards a reminder.
TEST_F(Gauge, ALossDuringAGameShowsTheLossAndTheGameGoesOn) {
    Poll(1);
    Poll(0);
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 27, 70, 0.5, 0.85, 2000), Label(10, 28, 70, 0.5, 0.75, 2000)));
    EXPECT_EQ(Member(r().gameRunning), 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#6, 997, -1, empty)"));
}

// The reminder needs idleTicks above 30, which run 31 reaches. It then restarts from -10, and -10
// + 41 = 31 puts the next one at run 72.
TEST_F(Gauge, TheReminderComesOnThe31stIdleRunAndThen41RunsLater) {
    std::vector<int32_t> reminders;
    for (int32_t run = 1; run <= 31 + 41 + 1; ++run) {
        Poll(0);
        if (!Labels().empty()) {
            EXPECT_THAT(Labels(), ElementsAre(Label(9, 24, 70, 0.5, 0.6, 7000))) << run;
            EXPECT_EQ(Member(r().idleTicks), -10);
            EXPECT_TRUE(Pending(C::kMessages)) << "the instructions restart 10 s later";
            // Stopped so that the Pending check at the second reminder cannot be met by the timer
            // of the first.
            StopTimer(C::kMessages);
            reminders.push_back(run);
        }
    }
    EXPECT_THAT(reminders, ElementsAre(31, 72));
    EXPECT_EQ(Member(r().messageNumber), 18);
}

class Messages : public LoadedHunt {
protected:
    void SetUp() override {
        LoadedHunt::SetUp();
        StopPollers();
        StopTimer(C::kMessages);
        Clear();
    }
    void Show(double number) {
        r().messageNumber = QelData(number);
        Clear();
        Run(C::kMessages);
    }
};

TEST_F(Messages, TheInstructionsLoop18To20EveryTenSecondsEachForNineAnd19Smaller) {
    Show(18);
    Advance(60000);
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 18, 50, 0.5, 0.05, 9000), Label(7, 19, 40, 0.5, 0.05, 9000),
                                      Label(7, 20, 50, 0.5, 0.05, 9000), Label(7, 18, 50, 0.5, 0.05, 9000),
                                      Label(7, 19, 40, 0.5, 0.05, 9000), Label(7, 20, 50, 0.5, 0.05, 9000),
                                      Label(7, 18, 50, 0.5, 0.05, 9000)));
    // The clock stands at 501 when the test starts, and the run due exactly at 60501 is included,
    // which makes seven.
    EXPECT_THAT(host.runTimes(*e, C::kMessages), ElementsAre(501, 10501, 20501, 30501, 40501, 50501, 60501));
}

// Showing 25 first cancels the pending run of the loop, and its table entry names no next message,
// so nothing arms the timer again. The 26 is the second line's number, 25 + 1.
TEST_F(Messages, AGainDuringTheLoopEndsItUntilItIsStartedAgain) {
    Show(18);
    Advance(10000);
    Show(25);
    Advance(60000);
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 25, 70, 0.5, 0.85, 2000), Label(10, 26, 70, 0.5, 0.75, 2000)));
    EXPECT_EQ(Member(r().labelNumber), 26);
}

// The table marks each message as mutable or not. A muted one returns without arming its
// successor, so the loop does not resume by itself when the muting ends; 21 and 22 are marked
// false and ignore it.
TEST_F(Messages, MutedTheLoopAndTheReminderShowNothingAndChainNothingButTimeUpAndWinShowAlways) {
    r().messagesMuted = QelData(1.0);
    for (double n : {18.0, 19.0, 20.0, 24.0, 25.0, 27.0}) {
        Show(n);
        EXPECT_THAT(Labels(), IsEmpty()) << n;
        EXPECT_FALSE(Pending(C::kMessages)) << n;
        EXPECT_EQ(Member(r().messageNumber), n) << "the number stays";
    }
    Show(21);
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 21, 50, 0.5, 0.05, 9000)));
    Show(22);
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 22, 50, 0.5, 0.05, 15000)));
    EXPECT_FALSE(Pending(C::kMessages));
}

// The timer is stopped before the number is looked up, so even an unknown number ends a running
// loop. 26 and 28 exist only as second lines of 25 and 27 and have no entry of their own.
TEST_F(Messages, ANumberOutsideTheTableShowsNothingAndADirectCallCancelsThePendingRun) {
    Show(18);
    ASSERT_TRUE(Pending(C::kMessages));
    for (double n : {17.0, 23.0, 26.0, 28.0}) {
        Show(n);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)")) << n;
        EXPECT_FALSE(Pending(C::kMessages)) << n;
    }
    Show(20.7);  // truncated: 20
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 20, 50, 0.5, 0.05, 9000)));
}

}  // namespace
