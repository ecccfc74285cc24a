// The game of place 73: the gauge and the start of a countdown, the win with its reports and
// replay answers, the time-out, the hints and the ambient sound.
#include "hunt_fixture.h"

using namespace hunt73_test;

namespace {

class Game : public LoadedHunt {};

TEST_F(Game, TheGaugeLightsAsManyLampsAsTheCountUpToTenAndKeepsItsBaseShown) {
    StopTimer(C::kGestionEvenementLoFreq);
    // The base first, then lamp i (entry 6 + i) shown when the count is at least i, in turn.
    for (double count : {0.0, 1.0, 4.0, 4.5, 9.99, 10.0, 12.0}) {
        // The trace names the count under test, since all seven counts share the same expectations
        // below.
        SCOPED_TRACE(count);
        Count(count);
        r().gameRunning = QelData(1.0);  // no start here
        Clear();
        Run(C::kGestionEvenementMidFreq);
        // Entry 6 is the base and the loop adds entries 7 to 16. A count of 4.5 shows entries 7 to
        // 10 and hides 11 to 16, because 4.5 reaches lamp 4 but not lamp 5; 12 shows the same ten
        // lamps as 10.
        std::vector<std::string> expected = {"SHOW(@o6)"};
        for (int32_t i = 1; i <= 10; ++i)
            expected.push_back(std::string(count >= i ? "SHOW" : "HIDE") + "(@o" + std::to_string(6 + i) + ")");
        // Only the SHOW and HIDE calls are kept, in the order made, so the poll's other calls
        // cannot disturb the comparison. The bracket in the prefix keeps out longer function names
        // that begin the same way.
        std::vector<std::string> gauge;
        for (const std::string& c : Calls())
            if (c.rfind("SHOW(", 0) == 0 || c.rfind("HIDE(", 0) == 0) gauge.push_back(c);
        EXPECT_EQ(gauge, expected);
        // The gauge poll arms itself again for 997 ms and, as gameRunning is already 1, starts no
        // countdown tick.
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#6, 997, -1, empty)"));
    }
}

TEST_F(Game, AFirstRiseStartsAnEightyFiveSecondCountdownWithinOneGaugePoll) {
    Count(1);
    Advance(997);
    EXPECT_EQ(Member(r().gameRunning), 1);
    // The countdown still holds its full 85 here; the first tick, one second later, is the one
    // that shows 84.
    EXPECT_EQ(Member(r().timeLeft), 85);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#24, 1000, -1, empty)"));
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 84, 50, 255, 0.03, 0.97, 0, 4000)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains("SOUNDSTART2(id#43, 25, 50, 85, 0, 0, 0, empty)"));
}

TEST_F(Game, ACountOfTenWinsReportingTheRewardTheScoreAndTheReplayAnswer) {
    Count(1);
    // The first 997 ms let the gauge poll start the countdown, and the 45 ticks that follow take
    // 85 down to 40.
    Advance(997 + 45000);  // 45 s counted down: 40 left
    Count(10);
    Clear();
    Run(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Member(r().resultKind), 1);
    EXPECT_EQ(Member(r().gameRunning), 0);
    EXPECT_EQ(Member(r().huntCount), 0);
    // The score is 50000 plus the seconds left, so 40 left gives 50040.
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 52, 50040)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#7, 4997, -1, empty)"));
    Clear();
    // This span also covers the win poll due at 4997 ms. The win put the count back to 0, so that
    // poll must not report a second win.
    Advance(7999);
    EXPECT_THAT(Reports(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 7, 100)"));
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, id#11)"));
    struct Case {
        double answer;
        std::string report;
    };
    // Both answers produce a report, told apart by the last value; the calls are cleared for each
    // case so that each report is seen alone.
    for (const Case& c : {Case{1, "QELLOGTOASP(no-id, 5, 73)"}, Case{0, "QELLOGTOASP(no-id, 5, 7301)"}}) {
        Clear();
        Run(C::kRejouer, {QelData(c.answer)});
        EXPECT_THAT(Reports(), ElementsAre(c.report)) << c.answer;
    }
}

TEST_F(Game, BelowTenOrDisarmedNoWinAndThePollRunsAgainAfter4997Ms) {
    // Each case fails just one of the two conditions: 9 is too low with readyFlag at 1, and 10 is
    // enough but with readyFlag at 0.
    for (double count : {9.0, 10.0}) {
        Count(count);
        r().readyFlag = QelData(count == 10 ? 0.0 : 1.0);
        Clear();
        Run(C::kGestionEvenementLoFreq);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)", "STARTLOGIC(id#7, 4997, -1, empty)")) << count;
    }
}

TEST_F(Game, ACountdownRunningOutShowsTimeUpResetsTheCountAndReportsNothing) {
    StopTimer(C::kGestionEvenementLoFreq);
    Count(3);
    Advance(997);
    // The countdown began in the gauge poll's latest run, so its end is measured from that time
    // and not from the start of the test.
    const int64_t started = host.runTimes(*e, C::kGestionEvenementMidFreq).back();
    Clear();
    // One millisecond before the end, 84 of the 85 ticks have run and one second is left.
    Advance(started + 85000 - 1 - host.Now());
    EXPECT_EQ(Member(r().gameRunning), 1);  // the last second still runs
    Advance(1);
    EXPECT_EQ(Member(r().huntCount), 0);
    EXPECT_EQ(Member(r().gameRunning), 0);
    // The time left returns to its full value, ready for the next countdown.
    EXPECT_EQ(Member(r().timeLeft), 85);
    EXPECT_THAT(Labels(), Contains(Label(7, 21, 50, 0.5, 0.05, 9000)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(Like("SOUNDSTART2(id#44, 50, 50, 90, 0, 0, 0, *)")));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Not(Contains(Like("SOUNDSTART2(id#32*"))));
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
}

TEST_F(Game, AWinWithOneSecondLeftLetsTheArmedTickTimeOutAsWell) {
    StopTimer(C::kGestionEvenementLoFreq);
    Count(1);
    Advance(997 + 84000);  // 84 s counted down: 1 left
    Count(10);
    Clear();
    Run(C::kGestionEvenementLoFreq);
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 52, 50001)"));
    Clear();
    // The win does not cancel the tick already armed: it takes the last second from 1 to 0, shows
    // the 0 and goes through the time-out, which puts timeLeft back to 85 and arms no further
    // tick.
    Advance(1000);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 0, 50, 255, 0.03, 0.97, 0, 4000)"));
    EXPECT_THAT(Labels(), Contains(Label(7, 21, 50, 0.5, 0.05, 9000)));
    EXPECT_EQ(Member(r().timeLeft), 85);
    EXPECT_FALSE(Pending(C::kgestionChrono));
}

TEST_F(Game, TheHintsCycleEveryTenSecondsAndStopWhileAWinsFilmRuns) {
    StopPollers();
    r().messageNumber = QelData(18.0);
    Clear();
    Run(C::kMessages);
    // The direct run shows hint 18 and arms the next; the three waits then bring 19, 20 and 18
    // again.
    Advance(10000);
    Advance(10000);
    Advance(10000);
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 18, 50, 0.5, 0.05, 9000), Label(7, 19, 40, 0.5, 0.05, 9000),
                                      Label(7, 20, 50, 0.5, 0.05, 9000), Label(7, 18, 50, 0.5, 0.05, 9000)));
    r().messagesMuted = QelData(1.0);
    Clear();
    Advance(10000);
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_FALSE(Pending(C::kMessages));
    // The number was already 19 after the fourth hint, so the muted run neither showed a hint nor
    // moved the number on.
    EXPECT_EQ(Member(r().messageNumber), 19);
    // Outside the cycle of 18 to 20 nothing is armed again: 23 shows its label once, even with
    // messagesMuted still at 1 from above, and 24 shows none.
    for (double n : {23.0, 24.0}) {
        r().messageNumber = QelData(n);
        Clear();
        Run(C::kMessages);
        if (n == 23)
            EXPECT_THAT(Labels(), ElementsAre(Label(7, 23, 50, 0.5, 0.05, 9000)));
        else
            EXPECT_THAT(Labels(), IsEmpty());
        EXPECT_FALSE(Pending(C::kMessages));
    }
}

class Sound : public Hunt {};

TEST_F(Sound, TheFirstNoiseIsThirtyFourFiveSecondsAfterLoadAndTheMusicStartsAtForty) {
    Make();
    StopTimer(C::kGestionEvenementMidFreq);
    StopTimer(C::kGestionEvenementLoFreq);
    StopTimer(C::kMessages);
    Clear();
    Advance(4999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#34, 50, 50, 70, 0, 0, 1000, empty)"));
    EXPECT_GE(Member(r().scratch), 4000);
    EXPECT_LE(Member(r().scratch), 14000);
    // The noise cycle is stopped so that the next sound started can only be the music. With the
    // 5000 ms already passed, 34999 + 1 more make 40 s after the load.
    StopTimer(C::kGestionBruit);
    Clear();
    Advance(34999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    const std::vector<std::string> music = CallsOf("SOUNDSTART2");
    ASSERT_EQ(music.size(), 1u);
    // The music may be any one of three, so the test accepts each of them but insists on exactly
    // one start.
    EXPECT_THAT(music[0], ::testing::AnyOf(Like("SOUNDSTART2(id#40, 50, 50, 90, 0, 0, 0, *)"),
                                           Like("SOUNDSTART2(id#41, 50, 50, 90, 0, 0, 0, *)"),
                                           Like("SOUNDSTART2(id#42, 50, 50, 90, 0, 0, 0, *)")));
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(empty)"));
}

}  // namespace
