// The win, its result and the replay question, and the countdown with its time-out.
#include <string>
#include <vector>

#include "hunt_fixture.h"

using namespace hunt_test;

namespace {

class Win : public LoadedHunt {
protected:
    // With the pollers and hints stopped and the load's calls cleared, a test sees just what its
    // own runs and timers produce.
    void SetUp() override {
        LoadedHunt::SetUp();
        StopPollers();
        StopTimer(C::kMessages);
        Clear();
    }
};

TEST_F(Win, ACountAtTheGoalWithTheWinArmedFilmsCelebratesShowsTheResultAndRearmsItself) {
    // The fraction matters: the reward is 10000 plus the floor of the seconds left, so 37.6 gives
    // the 10037 reported below.
    r().timeLeft = QelData(37.6);
    r().gameRunning = QelData(1.0);
    Count(6);
    Clear();
    Run(C::kGestionEvenementLoFreq);
    // The poll stops its own timer first and re-arms it last. Between them come the fade of the
    // gauge's frame in 5 s, the film, the three effects, the result, the score in 8 s and the next
    // preparation in 25 s.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({
                             "STOPLOGIC(id#7)",
                             "STARTLOGIC(id#8, 5000, -1, empty)",
                             // the film of 20 s
                             "STOPLOGIC(id#18)",
                             "SETPARENT(@o17, @controller)",
                             "STARTLOGIC(id#20, 3000, -1, empty)",
                             "SETCAMERA(@o17, 0, 0, 0, @controller, 0, 0, 0, 1, 0, 1, 3, 0)",
                             "STARTLOGIC(id#19, 20000, -1, empty)",
                             Rate(3, 10000),
                             Rate(4, 10000),
                             Rate(5, 10000),
                             // the result
                             "STOPLOGIC(id#9)",
                             "SOUNDSTOP(0)",
                             "SOUNDSTART2(id#32, 50, 50, 100, 0, 0, 0, empty)",
                             "SOUNDSTART2(id#33, 50, 50, 100, 0, 0, 1000, empty)",
                             Label(7, 22, 60, 0.5, 0.5, 9000),
                             "FLOOR(37.6, empty)",
                             "QELLOGTOASP(no-id, 52, 10037)",
                             "STARTLOGIC(id#10, 8000, -1, empty)",
                             "STARTLOGIC(id#16, 25000, -1, empty)",
                             "STARTLOGIC(id#7, 2997, -1, empty)",
                         })));
    // This is what the countdown looks at on its next tick to find that the game is over.
    EXPECT_EQ(Member(r().gameRunning), 0);
    // The hints stay muted during the film; the film's end clears the flag.
    EXPECT_EQ(Member(r().messagesMuted), 1);
    EXPECT_EQ(Member(r().messageNumber), 22);
    // The count has to be zeroed here, because the poll re-arms itself and would otherwise find
    // the goal reached again.
    EXPECT_EQ(Member(r().huntCount), 0);
    EXPECT_EQ(Member(r().panoramaDuration), 20000);
    EXPECT_EQ(r().panoramaTarget, Obj(*controller));
    // The next poll finds the count at 0: no second win.
    Clear();
    Run(C::kGestionEvenementLoFreq);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)", "STARTLOGIC(id#7, 2997, -1, empty)"));
}

// The goal is a lower bound, so 9 wins as 6 does, and 5.9 is not rounded up. The armed flag must
// equal 1: a 2 does not count as armed.
TEST_F(Win, NoWinBelowTheGoalOrWhileTheWinIsNotArmed) {
    const struct {
        double count, armed;
        bool wins;
    } cases[] = {{5.9, 1, false}, {6, 1, true}, {9, 1, true}, {6, 0, false}, {6, 2, false}};
    for (const auto& c : cases) {
        // Both values are written again for each case, since a win clears the count.
        Count(c.count);
        r().readyFlag = QelData(c.armed);
        Clear();
        Run(C::kGestionEvenementLoFreq);
        // The reward report stands for the win here; the score report would follow only after 8 s,
        // and the clock is not advanced.
        EXPECT_EQ(!CallsOf("QELLOGTOASP").empty(), c.wins) << c.count << " armed " << c.armed;
    }
}

TEST_F(Win, EveryWinReportsTheScoreTenEightSecondsLaterAndAsksWhetherToPlayAgain) {
    // Nearly all the time left and almost none: the score is 10 both times, so it does not depend
    // on the clock as the reward does.
    for (double left : {149.0, 0.5}) {
        r().timeLeft = QelData(left);
        Count(7);
        Run(C::kGestionEvenementLoFreq);
        // Drops the reward report that the win sends at once, leaving the later score report to be
        // checked alone.
        Clear();
        Advance(7999);
        EXPECT_THAT(Reports(), IsEmpty());
        Advance(1);
        EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 7, 10)"));
        EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, id#11)"));
        // The poll has re-armed itself, and the question from this round is still open; both are
        // removed so that the second round starts afresh.
        StopTimer(C::kGestionEvenementLoFreq);
        host.questions.clear();
    }
}

TEST_F(Win, TheReplayAnswerAsksThePageForTheHuntItselfOrForTheFirstDestination) {
    // The value is cut to a whole number: 1.7 reads as 1 and asks for place 72, 0.4 reads as 0 and
    // asks for 7201. Values that give neither 0 nor 1 report nothing.
    const struct {
        std::vector<QelData> block;
        std::vector<std::string> reports;
    } answers[] = {
        {{QelData(1.0)}, {"QELLOGTOASP(no-id, 5, 72)"}},
        {{QelData(1.7)}, {"QELLOGTOASP(no-id, 5, 72)"}},
        {{QelData(0.0)}, {"QELLOGTOASP(no-id, 5, 7201)"}},
        {{QelData(0.4)}, {"QELLOGTOASP(no-id, 5, 7201)"}},
        {{QelData(2.0)}, {}},
        {{QelData(-1.0)}, {}},
        {{}, {}},  // no value: no answer at all (an empty value would read as a no)
    };
    for (const auto& a : answers) {
        Clear();
        Run(C::kRejouer, a.block);
        EXPECT_THAT(Reports(), ElementsAreArray(a.reports));
        EXPECT_THAT(CallsOf("STOPLOGIC"), IsEmpty());
    }
    // The last no left its destination here, and the three cases after it changed nothing.
    EXPECT_EQ(Member(r().pickValue), kDestination1);
    // A null block is accepted and still answers true.
    EXPECT_TRUE(r().Rejouer(nullptr));
}

TEST_F(Win, TheGaugesFrameFadesFiveSecondsAfterTheWin) {
    Count(6);
    Run(C::kGestionEvenementLoFreq);
    Clear();
    Advance(5000);
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@o6, 0, 100, 50, 100, 1000, empty, empty)"));
    // The loaded fixture's clock stands at 501 when the win comes, so the fade runs at 5501.
    EXPECT_EQ(host.runTimes(*e, C::kEffaceCompteur).back(), 501 + 5000);
}

class Countdown : public LoadedHunt {
protected:
    std::vector<double> Shown() const {
        std::vector<double> out;
        // The number starts at character 17, after "DISPLAYNUMBER(6, ", and stod stops at the
        // comma that follows it.
        for (const std::string& c : CallsOf("DISPLAYNUMBER")) out.push_back(std::stod(c.substr(17)));
        return out;
    }
};

TEST_F(Countdown, AGameCounts149DownTo0WithATickAboveZeroAndTimesOutOnce) {
    StopTimer(C::kGestionEvenementLoFreq);
    Count(1);
    // 501 + 496 = 997. The gauge finds a count above 0 with no game running and starts the clock.
    Advance(496);  // the gauge's first run at 997 starts the game
    ASSERT_EQ(Member(r().gameRunning), 1);
    Clear();
    Advance(1000);
    // The first tick comes a second after the start and takes one off the full 150 before showing
    // it.
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 149, 50, 255, 0.03, 0.97, 0, 4000)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#43, 25, 50, 85, 0, 0, 0, empty)"));
    // 149 more ticks follow the first one, which makes 150 numbers, from 149 down to 0.
    Advance(149000);
    const std::vector<double> shown = Shown();
    ASSERT_EQ(shown.size(), 150u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], 149.0 - static_cast<double>(i));
    // The ticking sounds are in the same list, so the time-out sound is looked for among them.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains("SOUNDSTART2(id#44, 50, 50, 90, 0, 0, 0, 0)"));
    // The time-out puts the full time back, clears the count and leaves the clock unarmed, so a
    // new game needs a new catch.
    EXPECT_EQ(Member(r().timeLeft), 150);
    EXPECT_EQ(Member(r().gameRunning), 0);
    EXPECT_EQ(Member(r().huntCount), 0);
    EXPECT_EQ(Member(r().panoramaDuration), 10000);
    EXPECT_FALSE(Pending(C::kgestionChrono));
    // The time-out effect is still lit at this point; its switch-off is armed for 10 s after the
    // time-out.
    EXPECT_TRUE(Pending(C::kEteintParticulesCompteur));
    EXPECT_NE(Member(r().timeoutSoundHandle), 0) << "the time-out sound's handle is kept";
}

TEST_F(Countdown, TheTimeOutClearsTheCountLightsTheEffectFilmsTenSecondsAndShowsItsMessage) {
    StopPollers();
    // One second left, so a single run of the clock reaches 0 and takes the time-out branch.
    r().timeLeft = QelData(1.0);
    r().gameRunning = QelData(1.0);
    Count(3);
    Clear();
    Run(C::kgestionChrono);
    // Effect 21 is lit and the sound started before the film; the message comes after it. The
    // film's end and the effect's switch-off are both armed for 10000 ms.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({
                             "STOPLOGIC(id#24)",
                             "FLOOR(0, empty)",
                             "DISPLAYNUMBER(6, 0, 50, 255, 0.03, 0.97, 0, 4000)",
                             Rate(21, 10000),
                             "SOUNDSTART2(id#44, 50, 50, 90, 0, 0, 0, 0)",
                             "STOPLOGIC(id#18)",
                             "SETPARENT(@o17, @controller)",
                             "STARTLOGIC(id#20, 3000, -1, empty)",
                             "SETCAMERA(@o17, 0, 0, 0, @controller, 0, 0, 0, 1, 0, 1, 3, 0)",
                             "STARTLOGIC(id#19, 10000, -1, empty)",
                             "STOPLOGIC(id#3)",
                             Label(7, 21, 50, 0.5, 0.05, 9000),
                             "STARTLOGIC(id#25, 10000, -1, empty)",
                         })));
    Clear();
    // Both timers fall due in this step, so the effect goes out and the player's camera comes back
    // together.
    Advance(10000);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(21, 0)));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
}

TEST_F(Countdown, AWinStopsTheClockAfterOneMoreTickAndTheNextCatchStartsAFullGame) {
    StopTimer(C::kGestionEvenementLoFreq);
    Count(1);
    // The game starts at 997 and ticks at 1997, 2997 and so on to 10997.
    Advance(496 + 10000);  // ten ticks
    Count(6);
    Run(C::kGestionEvenementLoFreq);
    // Stopped a second time because the run above re-armed it.
    StopTimer(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Member(r().huntCount), 0);
    Clear();
    // The win leaves the clock's timer pending. That tick still shows 139, then finds no game
    // running and does not re-arm, so the other two seconds show nothing.
    Advance(3000);
    EXPECT_THAT(Shown(), ElementsAre(139));  // ten ticks showed 149 to 140
    EXPECT_FALSE(Pending(C::kgestionChrono));
    Count(1);
    // One gauge period, so a poll is sure to see the new count and start the game.
    Advance(997);
    Clear();
    // The game began within the last 997 ms, so exactly one tick falls in this second, and it
    // shows 149 because the time left was reset to 150.
    Advance(1000);
    EXPECT_THAT(Shown(), ElementsAre(149));
}

TEST_F(Countdown, ACountAtTheGoalWhileWaitingStartsTheGameFirstAndWinsAtTheNextWinPoll) {
    Count(6);
    // The gauge starts a game for any count above 0, even one already at the goal; winning is left
    // to the slower poll.
    Advance(496);  // the gauge at 997 starts the game
    EXPECT_EQ(Member(r().gameRunning), 1);
    Advance(4987 - 997);  // the win poll at 4987
    // Only the start of the report is compared, so the seconds left at the win are not pinned.
    EXPECT_THAT(Reports(), Contains(::testing::StartsWith("QELLOGTOASP(no-id, 52, ")));
    EXPECT_EQ(Member(r().gameRunning), 0);
}

}  // namespace
