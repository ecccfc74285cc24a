// A course of the build these tests are compiled for: outside events and their points, the
// chronometer from the countdown to the time limit, the result, its reports and the questions.
#include <algorithm>
#include <cstdio>

#include "course_fixture.h"

using namespace course_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The first effect of firework n got a rate: its burst ran.
bool Burst(const std::vector<std::string>& calls, int n) {
    // The first effect of firework n sits on entry 3n - 1, so o2 for firework 1 and o20 for
    // firework 7. In 401 firework 7 is told by a rate starting with 2000 instead of 60000.
    const std::string first = "FXSETPARAM(@o" + std::to_string(3 * n - 1) + ", 0, " + (k401 && n == 7 ? "2000" : "60000");
    for (const std::string& c : calls)
        if (c.rfind(first, 0) == 0) return true;
    // Matching at position 0 alone makes this a prefix test, so the arguments after the rate don't
    // matter.
    return false;
}

TEST_F(Course, EventsScoreWhileTheCourseRunsAndFireTheirFirework) {
    // Count 0 is the start signal; earlier events score nothing.
    TickTo(0);
    // Event 5 adds five, event 6 takes five away and event 7 leaves the points alone. The 1.7 case
    // expects firework 1, so a fraction is cut off, and numbers without a firework still score
    // one.
    const struct {
        double event;
        double points;  // from 10 (401 differs below)
        int firework;   // 0: none
    } cases[] = {{1, 11, 1}, {2, 11, 2},  {3, 11, 3}, {4, 11, 4}, {20, 11, 0},  {5, 15, 5},
                 {6, 5, 6},  {1.7, 11, 1}, {0, 11, 0}, {8, 11, 0}, {-3, 11, 0}, {7, 10, 7}};  // 7 opens a surprise: last
    for (const auto& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event));
        // Starting again from 10 keeps the cases independent, and the highest result, 15, stays
        // below every build's goal, so no case ends the course.
        k().coursePoints = QelData(10.0);
        host.ClearTrace();
        // Firework 7's surprise draws a move, which scores nothing (its burst draws first).
        K::QelRandom().Seed(SeedForDraws({{0, 100}, {78, 85}, {50, 100}}));
        Signal(c.event);
        double expected = c.points;
        // In 401 event 6 gives 11 instead of 5, and event 7 gives 11 instead of 10.
        if (k401) expected = c.event == 5 ? 15 : 11;  // 401: 1 point a event, 5 for event 5, none taken away
        EXPECT_EQ(Points(), expected);
        // Going through all seven also proves that no other firework burst.
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(Burst(Calls(), n), n == c.firework);
        // The points are shown at once in the display's slots.
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), Contains(::testing::StartsWith("DISPLAYNUMBER(10, " +
                                                                             std::to_string(int(expected)) + ", 50, ")));
    }
}

TEST_F(Course, PointsStayAtZeroOrAboveAndStopAtTheGoal) {
    TickTo(0);
    // Event 6 would take 3 down to -2, so the points must stop at 0; 401 adds one and reaches 4.
    k().coursePoints = QelData(3.0);
    Signal(6);
    EXPECT_EQ(Points(), k401 ? 4 : 0);
    const double goal = Expect().goal;
    // One point short of the goal must leave the outcome undecided, which pins the winning step to
    // the goal itself.
    k().coursePoints = QelData(goal - 2);
    Signal(1);
    EXPECT_EQ(Points(), goal - 1);
    EXPECT_EQ(Outcome(), -1);
    // One event past the goal: 401 keeps every point, the others stop at the goal.
    k().coursePoints = QelData(goal - 1);
    // For a goal of 60 this is 59 + 5 = 64, held at 60. In 401 it is 80 + 5 = 85, which is its
    // goal of 81 plus 4.
    Signal(5);
    EXPECT_EQ(Points(), k401 ? goal + 4 : goal);
    EXPECT_EQ(Outcome(), 1);
    EXPECT_EQ(k().resultShown.GetDoubleValue(), 1);
}

TEST_F(Course, TheCountdownScoresNothing) {
    // One tick before the start signal is the last moment at which an event must not score; the
    // firework still has to burst.
    TickTo(-1);
    host.ClearTrace();
    Signal(5);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Burst(Calls(), 5));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
}

// The rows of the countdown texts of this build.
std::vector<std::string> IntroTexts() {
    // 401 shows a single text, the other builds two. The lists are compared as exact calls, so the
    // order of the rows counts.
    switch (kBuild) {
        case COURSE_401: return {"DISPLAYLABEL(9, no-id, 21, no-id, -100, 40, 255, 0.1, 0.9, 0, 9000)"};
        case COURSE_102:
            return {"DISPLAYLABEL(8, no-id, 20, no-id, -100, 40, 16777215, 0.5, 0.93, 8, 9000)",
                    "DISPLAYLABEL(9, no-id, 21, no-id, -100, 40, 255, 0.5, 0.86, 8, 9000)"};
        case COURSE_82ARTIFICE:
        case COURSE_X30203FIREWORKS:
            return {"DISPLAYLABEL(8, no-id, 20, no-id, -100, 40, 16777215, 0.5, 0.93, 7, 9000)",
                    "DISPLAYLABEL(9, no-id, 21, no-id, -100, 40, 255, 0.2, 0.86, 0, 9000)"};
        default:
            return {"DISPLAYLABEL(8, no-id, 20, no-id, -100, 40, 16777215, 0.4, 0.93, 0, 9000)",
                    "DISPLAYLABEL(9, no-id, 21, no-id, -100, 40, 255, 0.2, 0.86, 0, 9000)"};
    }
}
// The last two differences are the text number and how long it stays: 17 and 18 for 2500, 19 for
// 2000.
std::string CountText(int text, int ms) {
    return kBuild == COURSE_102
               ? "DISPLAYLABEL(7, no-id, " + std::to_string(text) + ", no-id, -100, 60, 255, 0.5, 0.7, 8, " +
                     std::to_string(ms) + ")"
               : "DISPLAYLABEL(7, no-id, " + std::to_string(text) + ", no-id, -100, 40, 255, 0.4, 0.8, 0, " +
                     std::to_string(ms) + ")";
}

// The flights the start signal arms, in order: their start method's key and the delay base + step × r.
struct StartFlight {
    // These keys are written as plain numbers, so a shift in the module's numbering shows up here.
    // They are the start methods of fireworks 2 to 6 in 401 (128 to 132) and 2 to 7 elsewhere (131
    // to 136).
    int key;
    // With r from 0 to 100, a base of 3000 and a step of 30 give a delay between 3000 and 6000.
    double base, step;
};
std::vector<StartFlight> StartFlights() {
    switch (kBuild) {
        case COURSE_401: return {{128, 3000, 30}, {129, 3000, 30}, {130, 3000, 30}, {131, 10000, 50}, {132, 3000, 30}};
        case COURSE_102:
            return {{131, 1000, 20}, {132, 1000, 20}, {133, 1000, 20}, {134, 3000, 30}, {135, 5000, 50}, {136, 5000, 50}};
        default:
            return {{131, 3000, 30}, {132, 3000, 30}, {133, 3000, 30}, {134, 5000, 50}, {135, 5000, 50}, {136, 5000, 50}};
    }
}
constexpr uint32_t kStartSeed = 4242;

TEST_F(Course, TheCountdownShowsItsTextsAndTheStartSignalLaunchesTheFireworks) {
    // Indexes of the start signal's sound and of the course sound; 401's table is three shorter up
    // to this point.
    const int sound = k401 ? 143 : 146, music = k401 ? 144 : 147;
    // Stopping one millisecond short of the first tick makes each later step of 1000 hold exactly
    // one tick.
    host.Advance(999);  // the first tick comes a second after the course is armed
    EXPECT_EQ(Count(), -10);
    for (int count = -9; count <= 0; ++count) {
        SCOPED_TRACE("count " + std::to_string(count));
        host.ClearTrace();
        // Seeding right before the start signal lets the test repeat its draws. The handle 555 is
        // a marker: it has to be passed to the sound call and then be replaced.
        if (count == 0) {
            K::QelRandom().Seed(kStartSeed);
            k().courseMusicHandle = QelData(555.0);
        }
        host.Advance(1000);
        EXPECT_EQ(Count(), count);
        const std::vector<std::string> calls = Calls();
        switch (count) {
            case -8:
                // An exact list: the intro texts must be the tick's only calls.
                EXPECT_THAT(calls, ElementsAreArray(IntroTexts()));
                EXPECT_EQ(Points(), 0);
                break;
            case -6: EXPECT_THAT(calls, ElementsAre(CountText(17, 2500))); break;
            case -3: EXPECT_THAT(calls, ElementsAre(CountText(18, 2500))); break;
            case 0: {
                EXPECT_EQ(k().courseRunning.GetDoubleValue(), 1);
                EXPECT_THAT(calls, Contains(::testing::StartsWith("SOUNDSTART2(" + Key(sound) + ", 50, 50, 100, 0, 0, 0, empty)")));
                // Argument 7 carries the old handle in and the new one out, and the member must
                // hold the number written back.
                EXPECT_THAT(calls, Contains("SOUNDSTART2(" + Key(music) + ", 50, 50, 95, 1, 0, 2000, 555) → [7]=" +
                                            std::to_string(static_cast<int>(k().courseMusicHandle.GetDoubleValue()))));
                EXPECT_THAT(calls, Contains(CountText(19, 2000)));
                EXPECT_THAT(calls, Contains(::testing::StartsWith("STARTANIMTRANSLATE(@o39, 0, 0, ")));  // Feu1Start
                // The other flights are armed, each at its own random moment: base + step × r, the
                // draws taken after the first flight's own.
                qel::Random15 draws;
                draws.Seed(kStartSeed);
                // Skips the draw that the first flight takes, since it runs at once. Without this
                // every expected delay would be one draw off.
                draws.Next();
                std::vector<std::string> armed;
                for (const StartFlight& f : StartFlights()) {
                    char delay[32];
                    std::snprintf(delay, sizeof delay, "%.10g", f.base + f.step * draws.Draw100());
                    armed.push_back("STARTLOGIC(" + Key(f.key) + ", " + delay + ", -1, empty)");
                }
                // Collects all STARTLOGIC calls of the tick, so an extra flight or another order
                // fails as well.
                std::vector<std::string> started;
                for (const std::string& c : host.callArgs(e))
                    if (c.rfind("STARTLOGIC(", 0) == 0) started.push_back(c);
                EXPECT_THAT(started, ElementsAreArray(armed));
                EXPECT_NE(k().courseMusicHandle.GetDoubleValue(), 555);
                break;
            }
            default: EXPECT_THAT(calls, IsEmpty());
        }
    }
}

TEST_F(Course, TheCourseIsLostOnTheTickThatReachesTheTimeLimit) {
    const double limit = Expect().timeLimit;
    // One tick before the limit the course must still be undecided with its next tick armed.
    TickTo(limit - 1);
    EXPECT_EQ(Outcome(), -1);
    EXPECT_TRUE(Pending(K::kChronoAffich));
    host.ClearTrace();
    host.Advance(1000);
    EXPECT_EQ(Outcome(), 0);
    EXPECT_FALSE(Pending(K::kChronoAffich));
    EXPECT_EQ(k().resultTextNumber.GetDoubleValue(), k401 ? 22 : 23);
    // The time shown last is the limit itself.
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), Contains(::testing::StartsWith("DISPLAYNUMBER(6, " + std::to_string(int(limit)))));
}

TEST_F(Course, AResultWithinThreeSecondsOfTheLastDoesNothing) {
    TickTo(5);
    // The outcome is set by hand so that the result can be run directly, without points or time
    // deciding it.
    k().courseOutcome = QelData(1.0);
    Run(K::kAffichResult);
    EXPECT_EQ(k().resultShown.GetDoubleValue(), 1);
    host.ClearTrace();
    Run(K::kAffichResult);
    EXPECT_THAT(Calls(), IsEmpty());
    // resultShown blocks a second result until initResult clears it, 3000 milliseconds after the
    // first.
    host.Advance(2999);
    host.ClearTrace();
    Run(K::kAffichResult);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    host.Advance(1);  // initResult: a result can be shown again
    EXPECT_EQ(k().resultShown.GetDoubleValue(), 0);
    host.ClearTrace();
    Run(K::kAffichResult);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), Contains(::testing::StartsWith("DISPLAYLABEL(9, no-id, 24,")));
}

TEST_F(Course, WhileAResultIsShownTheTimeLimitCallsItOnEveryTick) {
    const double limit = Expect().timeLimit;
    TickTo(limit - 1);
    // With the result blocked, the ticks at the limit and the two after it change nothing. For a
    // limit of 100 the count reaches 102, and the tick at 103 must still find the course lost, so
    // the limit has to hold beyond the exact count.
    k().resultShown = QelData(1.0);
    host.Advance(3000);
    EXPECT_EQ(Count(), limit + 2);  // still ticking past the limit
    EXPECT_TRUE(Pending(K::kChronoAffich));
    k().resultShown = QelData(0.0);
    host.Advance(1000);
    EXPECT_FALSE(Pending(K::kChronoAffich));
    EXPECT_EQ(k().resultTextNumber.GetDoubleValue(), k401 ? 22 : 23);
}

// Text 24 announces a win in every build; place, size, style and duration vary.
std::string WonLabel() {
    switch (kBuild) {
        case COURSE_82ARTIFICE:
        case COURSE_X30203FIREWORKS: return "DISPLAYLABEL(9, no-id, 24, no-id, -100, 40, 255, 0.5, 0.85, 7, 10000)";
        case COURSE_401: return "DISPLAYLABEL(9, no-id, 24, no-id, -100, 40, 255, 0.13, 0.9, 0, 5000)";
        case COURSE_102: return "DISPLAYLABEL(9, no-id, 24, no-id, -100, 50, 255, 0.5, 0.8, 8, 10000)";
        default: return "DISPLAYLABEL(9, no-id, 24, no-id, -100, 40, 255, 0.13, 0.85, 0, 10000)";
    }
}

// Not just the won label with another number: 401 uses text 22, and build 102 changes the style
// from 8 to 0.
std::string LostLabel() {
    switch (kBuild) {
        case COURSE_82ARTIFICE:
        case COURSE_X30203FIREWORKS: return "DISPLAYLABEL(9, no-id, 23, no-id, -100, 40, 255, 0.5, 0.85, 7, 10000)";
        case COURSE_401: return "DISPLAYLABEL(9, no-id, 22, no-id, -100, 40, 255, 0.13, 0.9, 0, 5000)";
        case COURSE_102: return "DISPLAYLABEL(9, no-id, 23, no-id, -100, 50, 255, 0.5, 0.8, 0, 10000)";
        default: return "DISPLAYLABEL(9, no-id, 23, no-id, -100, 40, 255, 0.13, 0.85, 0, 10000)";
    }
}

TEST_F(Course, AWonCourseShowsReportsAndAsksItsQuestion) {
    const Expected x = Expect();
    // The count shows up in the reports: 37 is sent as it is with code 41 and added to the build's
    // base with code 53, as in 30000 + 37 = 30037.
    TickTo(37);
    k().coursePoints = QelData(x.goal - 1);
    // A marker handle, so that the stop below can be tied to the course sound.
    k().courseMusicHandle = QelData(556.0);
    host.ClearTrace();
    Signal(1);
    EXPECT_EQ(Outcome(), 1);
    // Index of the first winning sound; the second follows it in the table and is started with
    // 1000 in its sixth slot.
    const int won = k401 ? 141 : 144;
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                Contains(::testing::StartsWith("SOUNDSTART2(" + Key(won) + ", 50, 50, 100, 0, 0, 0, empty)")));
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                Contains(::testing::StartsWith("SOUNDSTART2(" + Key(won + 1) + ", 50, 50, 100, 0, 0, 1000, empty)")));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), Contains(WonLabel()));
    // The order is checked too. Builds 62 and 62a expect an empty list, so there any report at all
    // fails.
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAreArray(x.wonReports));
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre(::testing::StartsWith("SOUNDSTOP(556)")));
    host.ClearTrace();
    // The question comes exactly 1000 milliseconds after the result.
    host.Advance(999);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    host.Advance(1);
#if COURSE_IS_401
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, " + Key(K::kRejouer) + ")"));
#else
    // The key in the call names the method that receives the answer. The x30203fireworks build
    // asks to replay even after a win.
    EXPECT_THAT(CallsOf("ASKQUESTION"),
                ElementsAre(x.wonAsksNext ? "ASKQUESTION(" + std::to_string(x.nextQuestion) + ", " + Key(K::kNextNiveau) + ")"
                                          : "ASKQUESTION(30095, " + Key(K::kRejouer) + ")"));
#endif
}

TEST_F(Course, ALostCourseAsksToReplayAndOnly401ReportsIt) {
    const double limit = Expect().timeLimit;
    TickTo(limit - 1);
    // 401 reports a lost course as well: 59 points give the value 1 with code 7, and the count of
    // 60 gives 40000 + 60 with code 53.
    k().coursePoints = QelData(k401 ? 59 : 3);
    host.ClearTrace();
    host.Advance(1000);
    // The loss sound and label of the build, with its own place and style.
    EXPECT_THAT(host.callArgsOf(*e, "SOUNDSTART2"),
                ElementsAre("SOUNDSTART2(" + Key(k401 ? 140 : 143) + ", 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), Contains(LostLabel()));
    if (k401)
        EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 7, 1)", "QELLOGTOASP(no-id, 53, 40060)"));
    else
        EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    host.ClearTrace();
    host.Advance(999);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, " + Key(K::kRejouer) + ")"));
#if COURSE_IS_401
    EXPECT_FALSE(Pending(K::kQuestion));  // asked once
#else
    EXPECT_FALSE(Pending(K::kQuestionRejouer));
#endif
}

TEST_F(Course, AnOutcomeOtherThanWonOrLostShowsAndReportsNothing) {
    TickTo(5);
    k().courseOutcome = QelData(-1.0);
    host.ClearTrace();
    Run(K::kAffichResult);
    // 401 has no branch for an undecided outcome: it shows the result text still at 0 and sends
    // both reports.
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), k401 ? Contains(::testing::StartsWith("DISPLAYLABEL(9, no-id, 0,"))
                                              : ::testing::Matcher<std::vector<std::string>>(IsEmpty()));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), k401 ? ::testing::SizeIs(2) : ::testing::SizeIs(0));
    // Whatever the outcome, the chronometer stops and the reset of resultShown is armed.
    EXPECT_FALSE(Pending(K::kChronoAffich));
    EXPECT_TRUE(Pending(K::kinitResult));
}

TEST_F(Course, EachAnswerReportsTheBuildsExitValueOrReplays) {
    const Expected x = Expect();
    Run(K::kRejouer, {QelData(0.0)});
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, " + std::to_string(int(x.exitNo)) + ")"));
    host.ClearTrace();
    // An answer other than 0 or 1 must have no effect.
    Run(K::kRejouer, {QelData(2.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    TickTo(3);
    k().courseOutcome = QelData(1.0);
    // Replaying resets count and points in every build, but three builds keep the old outcome of 1
    // instead of going back to -1.
    Run(K::kRejouer, {QelData(1.0)});  // a new course
    EXPECT_EQ(Count(), -10);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Outcome(), (kBuild == COURSE_X30203FIREWORKS || kBuild == COURSE_62 || kBuild == COURSE_62A) ? 1 : -1);
#if !COURSE_IS_401
    host.ClearTrace();
    Run(K::kNextNiveau, {QelData(0.0)});
    Run(K::kNextNiveau, {QelData(1.0)});
    Run(K::kNextNiveau, {QelData(3.0)});
    // Two reports for three answers: 0 and 1 each send their value with code 5, and 3 sends
    // nothing.
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, " + std::to_string(int(x.exitNo)) + ")",
                                                    "QELLOGTOASP(no-id, 5, " + std::to_string(int(x.nextYes)) + ")"));
#endif
}

TEST_F(Course, LaunchClicksAfterTheCourseFireOnlyWhereTheBuildAllows) {
    // Any outcome other than -1 means the course is over, and the guarded builds then ignore a
    // launch click.
    k().courseOutcome = QelData(0.0);
    host.ClearTrace();
    host.Click(*o[34]);  // Go1
    EXPECT_EQ(Burst(Calls(), 1), !Expect().goGuarded);
    // The count is still at -10 here, so the countdown already counts as a course under way.
    k().courseOutcome = QelData(-1.0);
    host.ClearTrace();
    host.Click(*o[30]);  // Go2
    EXPECT_TRUE(Burst(Calls(), 2));
    host.ClearTrace();
    host.Click(*o[28]);  // Go7, or nothing in 401
    EXPECT_EQ(Burst(Calls(), 7), !k401);
}

TEST_F(Course, EachLauncherFiresItsOwnFireworkAndTheExitEventScoresOne) {
    TickTo(0);
    // The launchers on entries 34, 33, ... 28 and the firework each one fires.
    const int fired[] = {1, 3, 4, 5, 2, 6, 7};
    // The launcher entries run downwards, so k = 1 clicks o33 and expects firework 3. Inside this
    // loop k hides the fixture's k(), and the points are therefore set after it.
    for (int k = 0; k < (k401 ? 6 : 7); ++k) {
        SCOPED_TRACE(34 - k);
        host.ClearTrace();
        K::QelRandom().Seed(SeedForDraws({{0, 100}, {78, 85}, {50, 100}}));  // as for event 7 above
        host.Click(*o[34 - k]);
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(Burst(Calls(), n), n == fired[k]) << n;
    }
    k().coursePoints = QelData(10.0);
    host.ClearTrace();
    // The exit event scores like a plain event but belongs to no firework.
    Run(K::kGoSortie);
    EXPECT_EQ(Points(), 11);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(Burst(Calls(), n)) << n;
}

TEST_F(Course, OnClickRunsTheFirstFireworkOnceOrTwiceForItsObject) {
    auto bursts = [&] {
        const std::vector<std::string> fx = CallsOf("FXSETPARAM");
        // Each burst of firework 1 sets the rate of o2 once, so counting this exact call counts
        // the bursts.
        return std::count(fx.begin(), fx.end(), "FXSETPARAM(@o2, 0, 60000, -9999, -9999, -9999)");
    };
    // Two bursts need both the first argument at 1 and o35 as the object; changing either one
    // leaves a single burst.
    Run(K::kOnClick, {QelData(1.0), QelData(0.0), Obj(*o[35])});
    EXPECT_EQ(bursts(), 2);
    host.ClearTrace();
    Run(K::kOnClick, {QelData(1.0), QelData(0.0), Obj(*o[34])});
    EXPECT_EQ(bursts(), 1);
    host.ClearTrace();
    Run(K::kOnClick, {QelData(2.0), QelData(0.0), Obj(*o[35])});
    EXPECT_EQ(bursts(), 1);
}

}  // namespace
