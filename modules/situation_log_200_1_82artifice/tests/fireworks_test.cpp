// The show of the build these tests are compiled for: sound cues, the seven fireworks through
// flight, burst and reset, the finale surprise, and 401's cascade, fountain and shake end.
#include <algorithm>
#include <cstdio>

#include "course_fixture.h"

using namespace course_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// rfind with position 0 can match at the start of the string and nowhere else, so this is a prefix
// test. A prefix that stops before the closing parenthesis leaves the later arguments open; one
// that includes it, such as "SHOW(@l3)", cannot also count a longer name like @l30.
long CountOf(const std::vector<std::string>& calls, const std::string& prefix) {
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

TEST_F(Course, ACueSoundsOnceIn200Ms) {
    // The prefix stops after 300 because the arguments that follow may differ from one play to the
    // next.
    const std::string cue1 = "SOUNDSTART2(" + Key(K::kCueSound1) + ", 50, 50, 100, 0, 0, 300, ";
    Run(K::kFeu3);
    host.Advance(150);
    Run(K::kFeu4);  // the same cue, still blocked
    EXPECT_EQ(CountOf(Calls(), cue1), 1);
    host.Advance(100);
    // The trace is emptied here so that the count of 1 below belongs to the run at 250 ms alone
    // and not to the first play.
    host.ClearTrace();
    Run(K::kFeu3);  // 250 ms after the first: the block is lifted
    EXPECT_EQ(CountOf(Calls(), cue1), 1);
    EXPECT_TRUE(Pending(K::kSon1Stop));
    // The shared handle keeps the handle of the cue played last.
    const QelData last = k().cueSoundHandle;
    Run(K::kFeu5);
    EXPECT_NE(k().cueSoundHandle, last);
}

// Each cue plays its own sound and arms its own stop.
TEST_F(Course, EachCuePlaysItsOwnSoundAndArmsItsOwnStop) {
    const struct {
        int32_t cue, sound, stop;
    } cues[] = {{K::kSon1, K::kCueSound1, K::kSon1Stop}, {K::kSon2, K::kCueSound2, K::kSon2Stop},
                {K::kSon3, K::kCueSound3, K::kSon3Stop}, {K::kSon4, K::kCueSound4, K::kSon4Stop},
                {K::kSon5, K::kCueSound5, K::kSon5Stop}};
    // No time passes between the passes, so five sounds at the same moment also show that one
    // cue's 200 ms block does not hold back another cue.
    for (const auto& c : cues) {
        host.ClearTrace();
        Run(c.cue);
        // ElementsAre allows no further call and fixes the order: the sound first, then the timer
        // that ends its block.
        EXPECT_THAT(Calls(), ElementsAre(StartsWith("SOUNDSTART2(" + Key(c.sound) + ", 50, 50, 100, 0, 0, 300, "),
                                         StartsWith("STARTLOGIC(" + Key(c.stop) + ", 200, -1, empty)")))
            << c.cue;
    }
}

// Expected values at the two ends of r. They are written out instead of computed, so they check
// the formulas of NextFlights() and Flights() independently: for the reference, -16000 - 90 × 100
// gives the -25000 of dist100.
struct Flight1 {
    int delay0, delay100;    // burst to next flight at r = 0 and r = 100
    int dist0, dist100;      // flight distance at r = 0 and r = 100
    int duration;
};
// The values must agree with the first rows of NextFlights() and Flights(). The default row here
// matches the COURSE_62B row of Flights(), whereas the default there is the reference, so a new
// build needs its own case in both.
Flight1 FirstFirework() {
    switch (kBuild) {
        case COURSE_82ARTIFICE: return {3000, 6000, -16000, -25000, 3};
        case COURSE_X30203FIREWORKS: return {3000, 6000, -23000, -16000, 11};
        case COURSE_401: return {3000, 6000, -10000, -10200, 5};
        case COURSE_62: return {3000, 6000, -13000, -19000, 5};
        case COURSE_102: return {1000, 3000, -7000, -8000, 3};
        case COURSE_62A: return {3000, 6000, -13000, -19000, 4};
        default: return {3000, 6000, -13000, -19000, 3};
    }
}

TEST_F(Course, AFireworkBurstsResetsAfter200MsAndFliesAgainAfterItsDelay) {
    const Flight1 f = FirstFirework();
    // Both passes use the same element, so the second one also shows that a full round of burst,
    // reset and flight leaves the firework ready to burst again.
    for (double r : {0.0, 100.0}) {
        SCOPED_TRACE("r = " + std::to_string(r));
        host.ClearTrace();
        // The burst takes its delay from a draw, so the generator is seeded just before it. It is
        // seeded again before the flight, which makes its own draw for the distance.
        Seed(r);
        Run(K::kFeu1);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@o2, 0, 60000, -9999, -9999, -9999)",
                                                       "FXSETPARAM(@o3, 0, 180000, -9999, -9999, -9999)",
                                                       "FXSETPARAM(@o4, 0, 180000, -9999, -9999, -9999)"));
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    Contains(StartsWith("STARTLOGIC(" + Key(K::kFeu1Start) + ", " +
                                        std::to_string(r == 0 ? f.delay0 : f.delay100) + ", -1, empty)")));
        host.ClearTrace();
        // 199 ms and then 1 ms pin the reset to exactly 200 ms: a shorter timer fails the first
        // check and a longer one fails the second.
        host.Advance(199);
        EXPECT_THAT(Calls(), Not(Contains("STOPLOGIC(" + Key(K::kFeu1Stop) + ")")));
        host.Advance(1);  // the reset
        const std::vector<std::string> reset = Calls();
        EXPECT_THAT(reset, Contains("STOPLOGIC(" + Key(K::kFeu1Stop) + ")"));
        // A count is used because the right answer may be zero: COURSE_102 does not attach the
        // object again on reset, while the other builds do so once.
        EXPECT_EQ(CountOf(reset, "SETPARENT(@o2, @parent)"), kBuild == COURSE_102 ? 0 : 1);
        EXPECT_THAT(reset, Contains("SETPOSITION(@o39, 3, 0, 0, -22000)"));
        EXPECT_THAT(reset, Contains("SETPOSITION(@o2, 5, 0, " + std::string(k401 ? "0" : "-15000") + ", 0)"));
        EXPECT_FALSE(Pending(K::kFeu1Stop));
        host.ClearTrace();
        Seed(r);
        // The flight is run by its key instead of waiting out the delay of up to 6000 ms. The
        // check at the end of the pass shows that a flight run this way also clears the timer
        // armed by the burst.
        Run(K::kFeu1Start);
        // The distance can be compared as a whole number because r is 0 or 100 here; values of r
        // between them give fractions, which the test of all flights prints with %.10g.
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"),
                    ElementsAre(StartsWith("STARTANIMTRANSLATE(@o39, 0, 0, " +
                                           std::to_string(r == 0 ? f.dist0 : f.dist100) + ", " +
                                           std::to_string(f.duration) + ", 10, -1, ")));
        EXPECT_FALSE(Pending(K::kFeu1Start));
    }
}

// Each firework's burst arms its next flight after base + step × r ms, by build.
struct NextFlight {
    // The number is the key the burst must arm, so it has to follow the method order of the build:
    // firework 1's flight is 127 in 401 and 130 in the others.
    int key;  // the flight's method key
    double base, step;
};
// Row k belongs to firework k + 1, and the number of rows sets how many bursts the test runs: six
// for 401, seven for the other builds.
std::vector<NextFlight> NextFlights() {
    switch (kBuild) {
        case COURSE_401:
            return {{127, 3000, 30}, {128, 3000, 30}, {129, 3000, 30}, {130, 3000, 30}, {131, 10000, 50}, {132, 3000, 30}};
        case COURSE_102:
            return {{130, 1000, 20}, {131, 1000, 20}, {132, 1000, 20}, {133, 1000, 20},
                    {134, 9000, 30}, {135, 5000, 50}, {136, 8500, 10}};
        default:
            return {{130, 3000, 30}, {131, 3000, 30}, {132, 3000, 30}, {133, 3000, 30},
                    {134, 4000, 40}, {135, 5000, 50}, {136, 8500, 10}};
    }
}

TEST_F(Course, EachBurstArmsItsNextFlightAfterItsOwnDelay) {
    const std::vector<NextFlight> flights = NextFlights();
    for (size_t k = 0; k < flights.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const int32_t raw = 20000;  // r = 61.04: both the base and the step show
        // Seeding in every pass gives each burst the same first draw, whatever the bursts before
        // it have drawn. With base 3000 and step 30 the delay is then about 3000 + 30 × 61.037 =
        // 4831.11 ms.
        K::QelRandom().Seed(qel::test::SeedForDraws({raw}));
        host.ClearTrace();
        // The bursts are reached by adding to kFeu1, which relies on their keys being consecutive
        // and in the order of the table.
        Run(K::kFeu1 + static_cast<int32_t>(k));
        char delay[32];
        // The delay is compared as text, so this format has to give the same digits as the trace
        // does for a fraction.
        std::snprintf(delay, sizeof delay, "%.10g", flights[k].base + flights[k].step * (raw * 100.0 / 32767.0));
        EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(flights[k].key) + ", " + delay + ", -1, empty)"));
#if !COURSE_IS_401
        // Firework 7 opens a surprise, which this ends. After the other fireworks no surprise is
        // open and the call merely stops its timer.
        Run(K::kFinSurprise);
#endif
    }
}

// Each flight moves its rocket (entries 39 on) by base − spread × r with its duration, by build;
// the translation's handle goes in and comes back into the firework's member.
struct Flight {
    // Since spread × r is subtracted, a positive spread lengthens the negative distance and a
    // negative one shortens it. At r = 61.04, -16000 with 90 gives about -21493, and -23000 with
    // -70 gives about -18727.
    double base, spread, duration;
};
// Rows follow the firework numbers. The default is the reference build here, and the first row of
// every build must agree with FirstFirework().
std::vector<Flight> Flights() {
    switch (kBuild) {
        case COURSE_X30203FIREWORKS:
            return {{-23000, -70, 11}, {-23000, -70, 9}, {-23000, -70, 13}, {-23000, -70, 8},
                    {-23000, -70, 5},  {-23000, -70, 1}, {-23000, -70, 5}};
        case COURSE_401: return {{-10000, 2, 5}, {-10000, 2, 5}, {-10000, 2, 5}, {-10000, 2, 5}, {-10000, 2, 2}, {-10000, 2, 5}};
        case COURSE_62B:
            return {{-13000, 60, 3}, {-15000, 2, 3}, {-15000, 2, 3}, {-15000, 2, 3},
                    {-15000, 2, 2},  {-15000, 2, 1}, {-25000, 2, 5}};
        case COURSE_62:
            return {{-13000, 60, 5}, {-15000, 2, 5}, {-15000, 2, 5}, {-15000, 2, 5},
                    {-15000, 2, 4},  {-15000, 2, 2}, {-25000, 2, 10}};
        case COURSE_62A:
            return {{-13000, 60, 4}, {-15000, 2, 4}, {-15000, 2, 4}, {-15000, 2, 4},
                    {-15000, 2, 3},  {-15000, 2, 2}, {-25000, 2, 7}};
        case COURSE_102:
            return {{-7000, 10, 3}, {-7000, 10, 3}, {-7000, 10, 3}, {-7000, 10, 3},
                    {-7000, 2, 2},  {-15000, 2, 1}, {-7000, 10, 5}};
        default:
            return {{-16000, 90, 3}, {-16000, 90, 3}, {-16000, 90, 3}, {-16000, 90, 3},
                    {-16000, 90, 2}, {-16000, 90, 1}, {-16000, 90, 5}};
    }
}

TEST_F(Course, EachFlightMovesItsRocketByItsOwnDistanceAndDuration) {
    const std::vector<Flight> flights = Flights();
    // Pointers to members let the loop reach the handle of firework n + 1 by index. The list must
    // be as long as Flights(), hence the seventh entry is left out for 401.
    QelData K::*const anims[] = {&K::fireworkAnim1, &K::fireworkAnim2, &K::fireworkAnim3, &K::fireworkAnim4,
                                 &K::fireworkAnim5, &K::fireworkAnim6,
#if !COURSE_IS_401
                                 &K::fireworkAnim7
#endif
    };
    for (size_t n = 0; n < flights.size(); ++n) {
        SCOPED_TRACE(n + 1);
        const int32_t raw = 20000;  // r = 61.04
        K::QelRandom().Seed(qel::test::SeedForDraws({raw}));
        // Each member gets its own number, from 70 on, so a flight that passes another firework's
        // handle shows up in the call text.
        k().*anims[n] = QelData(70.0 + static_cast<double>(n));
        host.ClearTrace();
        Run(K::kFeu1Start + static_cast<int32_t>(n));
        char distance[32];
        std::snprintf(distance, sizeof distance, "%.10g", flights[n].base - flights[n].spread * (raw * 100.0 / 32767.0));
        const std::vector<std::string> moves = CallsOf("STARTANIMTRANSLATE");
        // ASSERT stops the test here, because the next check reads moves[0], which an empty list
        // does not have.
        ASSERT_EQ(moves.size(), 1u);
        // Argument 7, counted from zero, is the handle. The 70 + n in the call is the value that
        // went in; the text after the arrow is the value that came out, compared with what the
        // member holds after the run.
        EXPECT_EQ(moves[0], "STARTANIMTRANSLATE(@o" + std::to_string(39 + n) + ", 0, 0, " + distance + ", " +
                                std::to_string(static_cast<int>(flights[n].duration)) + ", 10, -1, " + std::to_string(70 + n) +
                                ", empty) \u2192 [7]=" + host.Describe(k().*anims[n]));
    }
}

TEST_F(Course, FireworksTwoAndFourShowWhatTheBuildShows) {
    Run(K::kFeu2);
    Run(K::kFeu4);
    const std::vector<std::string> calls = Calls();
    // Two builds light @l3 and @l4 on these bursts, yet just one of them hides the lights on
    // reset, so showing and hiding need separate conditions. 401 shows the objects @o37 and @o38
    // instead.
    const bool lights = kBuild == COURSE_82ARTIFICE || kBuild == COURSE_X30203FIREWORKS;
    EXPECT_EQ(CountOf(calls, "SHOW(@l3)"), lights ? 1 : 0);
    EXPECT_EQ(CountOf(calls, "SHOW(@l4)"), lights ? 1 : 0);
    EXPECT_EQ(CountOf(calls, "SHOW(@o37)"), k401 ? 1 : 0);
    EXPECT_EQ(CountOf(calls, "SHOW(@o38)"), k401 ? 1 : 0);
    host.ClearTrace();
    host.Advance(200);  // both resets: only the reference hides its lights again
    EXPECT_EQ(CountOf(Calls(), "HIDE(@l3)"), kBuild == COURSE_82ARTIFICE ? 1 : 0);
    EXPECT_EQ(CountOf(Calls(), "HIDE(@l4)"), kBuild == COURSE_82ARTIFICE ? 1 : 0);
}

#if !COURSE_IS_401
// ---------------------------------------------------------------- the surprise

constexpr bool kFamily62 = COURSE_IS_62_FAMILY;

// The whole call is given, to be matched exactly. The callers pass 29 + kind, so the four kinds
// use texts 29 to 32.
std::string Caption(int text) {
    return kBuild == COURSE_102
               ? "DISPLAYLABEL(8, no-id, " + std::to_string(text) + ", no-id, -100, 50, 16777215, 0.5, 0.72, 8, 7000)"
               : "DISPLAYLABEL(8, no-id, " + std::to_string(text) + ", no-id, -100, 40, 16777215, 0.1, 0.93, 0, 7000)";
}

TEST_F(Course, TheSurpriseKindFollowsTheDraw) {
    struct Case {
        // A draw is a whole number scaled by 100 / 32767, about 0.003 per step, so a limit such as
        // 35 is not hit exactly. A range finds a draw close to the limit, and must be wide enough
        // to hold at least one step.
        double lo, hi;  // the draw
        int kind;
    };
    // The limits are 35, 69 and 85, and the kinds are out of order: a draw between 69 and 85 gives
    // kind 3, one above 85 gives kind 2.
    const std::vector<Case> reference = {{0, 0, 0},           {34.99, 34.999, 0}, {35, 35.01, 1},
                                         {68.99, 68.999, 1},  {69.001, 69.01, 3}, {69.99, 70.01, 3},
                                         {84.99, 84.999, 3},  {85.001, 85.01, 2}, {100, 100, 2}};
    // The 62 family has its limits at 26, 52 and 78, with the kinds in rising order.
    const std::vector<Case> family = {{0, 0, 0},       {25.99, 25.999, 0}, {26, 26.01, 1}, {51.99, 51.999, 1},
                                      {52, 52.01, 2},  {77.99, 77.999, 2}, {78, 78.01, 3}, {100, 100, 3}};
    const std::vector<Case>& cases = kFamily62 ? family : reference;
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.lo));
        // The surprise of the previous pass has not been ended, so its traces are wiped by hand.
        // Otherwise kind 0 would leave the points per event doubled for the next case.
        k().surpriseKind = QelData(-1.0);
        k().basePointsPerEvent = QelData(1.0);
        host.ClearTrace();
        // 102: kinds 2 and 3 draw again and keep their kind from 50 on.
        K::QelRandom().Seed(SeedForDraws({{c.lo, c.hi}, {50, 100}}));
        Run(K::kSurprise);
        EXPECT_EQ(k().surpriseKind.GetDoubleValue(), c.kind);
        EXPECT_THAT(CallsOf("DISPLAYLABEL"), Contains(Caption(29 + c.kind)));
        EXPECT_TRUE(Pending(K::kFinSurprise));
        // The end is armed once per surprise, even though the timer from the previous pass may
        // still be waiting under the same key.
        EXPECT_EQ(CountOf(Calls(), "STARTLOGIC(" + Key(K::kFinSurprise) + ", 7000, -1, empty)"), 1);
    }
}

#if COURSE_BUILD == COURSE_102
TEST_F(Course, In102HalfTheDrawsOfKindsTwoAndThreeGoToKindOne) {
    // The second draw just below 50 gives kind 1, just above keeps the kind.
    for (const auto& [second, kind] : {std::pair{16383, 1.0}, {16384, 2.0}}) {
        SCOPED_TRACE(second);
        // The raw second draws straddle the limit: 16383 scales to 49.998 and gives kind 1, 16384
        // scales to 50.002 and keeps kind 2.
        K::QelRandom().Seed(qel::test::SeedForDraws({18000, second}));  // 54.93: kind 2
        Run(K::kSurprise);
        EXPECT_EQ(k().surpriseKind.GetDoubleValue(), kind);
        // The 62 family does not end an open surprise when a new one starts, so it is ended here
        // before the next pass.
        Run(K::kFinSurprise);
    }
}
#endif


TEST_F(Course, KindZeroDoublesThePointsAndShowsItsObjectsUntilItEnds) {
    // The count starts at -10; it is brought to 0 first so that the signals below score.
    TickTo(0);
    Seed(0);
    Run(K::kSurprise);
    EXPECT_EQ(k().basePointsPerEvent.GetDoubleValue(), 2);
    for (int n : {23, 24, 25, 26, 27, 35}) EXPECT_THAT(Calls(), Contains("SHOW(@o" + std::to_string(n) + ")"));
    k().coursePoints = QelData(20.0);
    // With the points per event doubled, signal 1 adds 2 (20 to 22), signal 5 adds 10 (to 32) and
    // signal 6 takes 10 away (back to 22).
    Signal(1);
    EXPECT_EQ(Points(), 22);
    Signal(5);
    EXPECT_EQ(Points(), 32);
    Signal(6);
    EXPECT_EQ(Points(), 22);
    host.ClearTrace();
    host.Advance(7000);  // FinSurprise
    EXPECT_EQ(k().basePointsPerEvent.GetDoubleValue(), 1);
    EXPECT_EQ(k().surpriseKind.GetDoubleValue(), -1);
    for (int n : {23, 24, 25, 26, 27, 35}) EXPECT_THAT(Calls(), Contains("HIDE(@o" + std::to_string(n) + ")"));
    // The doubling is over, so the same signal now adds 1: 22 becomes 23.
    Signal(1);
    EXPECT_EQ(Points(), 23);
}

TEST_F(Course, ASecondSurpriseBeforeTheEndOfTheFirst) {
    Seed(0);
    Run(K::kSurprise);
    Seed(0);
    Run(K::kSurprise);
    // The reference ends the first before drawing; the 62 family does not.
    EXPECT_EQ(k().basePointsPerEvent.GetDoubleValue(), kFamily62 ? 4 : 2);
    // Both surprises arm the same key, so a single end runs and halves once. In the 62 family 1
    // has become 4 and drops to 2; in the other builds it goes 2, 1, 2 and ends at 1.
    host.Advance(7000);
    EXPECT_EQ(k().basePointsPerEvent.GetDoubleValue(), kFamily62 ? 2 : 1);
    EXPECT_FALSE(Pending(K::kFinSurprise));
}

TEST_F(Course, KindOneFiresFiveFireworksAndCanEndTheCourse) {
    TickTo(0);
    // Nine points short is exactly what the five fireworks bring, so the last of them reaches the
    // goal and the course is won without any signal.
    k().coursePoints = QelData(k().pointsGoal.GetDoubleValue() - 9);
    // 40 to 45 lies inside both ranges for kind 1: 35 to 69 in the reference and 26 to 52 in the
    // 62 family.
    K::QelRandom().Seed(SeedForDraws({{40, 45}}));  // kind 1 in every build
    Run(K::kSurprise);
    EXPECT_EQ(k().surpriseKind.GetDoubleValue(), 1);
    EXPECT_EQ(Points(), k().pointsGoal.GetDoubleValue());  // 1 + 1 + 1 + 1 + 5
    EXPECT_EQ(Outcome(), 1);
}

TEST_F(Course, KindThreeMovesItsObjectAndOnlyTheReferenceScalesItAtTheEnd) {
    const int move = kBuild == COURSE_X30203FIREWORKS ? 1000 : (kBuild == COURSE_62 || kBuild == COURSE_62A) ? 2000 : -1000;
    // 80 to 84 gives kind 3 under both sets of limits. The second draw, from 50 on, is for
    // COURSE_102, which would otherwise turn to kind 1.
    K::QelRandom().Seed(SeedForDraws({{80, 84}, {50, 100}}));
    Run(K::kSurprise);
    EXPECT_EQ(k().surpriseKind.GetDoubleValue(), 3);
    EXPECT_THAT(Calls(),
                Contains(StartsWith("STARTANIMTRANSLATE(@o36, 0, " + std::to_string(move) + ", 0, 0.7, 10, 5, empty, empty)")));
    host.ClearTrace();
    // The burst changes the working object, so the end passes only if it names @o36 afresh instead
    // of using whatever was read last.
    Run(K::kFeu1);  // another object read into the working object meanwhile
    host.ClearTrace();
    Run(K::kFinSurprise);
    EXPECT_EQ(CountOf(Calls(), "STARTANIMSCALE(@o36, 200, 520, 200, 1, 2, 1, empty, empty)"), kFamily62 ? 0 : 1);
}

TEST_F(Course, KindTwoScalesTheLaunchersAndScalesThemBack) {
    // Kind 2 has no range common to the builds: it lies between 52 and 78 in the 62 family and
    // above 85 in the others.
    K::QelRandom().Seed(SeedForDraws({{kFamily62 ? 60.0 : 90.0, kFamily62 ? 70.0 : 95.0}, {50, 100}}));
    Run(K::kSurprise);
    EXPECT_EQ(k().surpriseKind.GetDoubleValue(), 2);
    for (int n = 30; n <= 34; ++n)
        EXPECT_THAT(Calls(), Contains(StartsWith("STARTANIMSCALE(@o" + std::to_string(n) + ", 200, 520, 200, 1, 2, 1, empty, empty)")));
    host.ClearTrace();
    host.Advance(7000);
    // The count covers all five launchers, while the exact sizes on the way back are checked for
    // @o30 alone.
    EXPECT_EQ(CountOf(Calls(), "STARTANIMSCALE("), 5);
    EXPECT_THAT(Calls(), Contains(StartsWith("STARTANIMSCALE(@o30, 400, 1048, 400, 1, 2, 1, empty, empty)")));
}

TEST_F(Course, EveryBurstOfFireworkSevenOpensASurprise) {
    Run(K::kFeu7);
    EXPECT_TRUE(Pending(K::kFinSurprise));
    EXPECT_TRUE(Pending(K::kFeu7Stop));
    EXPECT_TRUE(Pending(K::kFeu7Start));
    host.ClearTrace();
    // The first surprise is ended so that the timer found pending afterwards can only come from
    // the second burst.
    Run(K::kFinSurprise);
    Run(K::kFeu7);
    EXPECT_TRUE(Pending(K::kFinSurprise));
}

TEST_F(Course, AnEndWithNoSurpriseOnlyStopsItsTimer) {
    Run(K::kFinSurprise);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(K::kFinSurprise) + ")"));
    EXPECT_EQ(k().surpriseKind.GetDoubleValue(), -1);
}
#else
// ---------------------------------------------------------------- 401

TEST_F(Course, TheCascadeBurstsFireworkOneNowAndTheOthersOnceEach) {
    // Firework 1 bursts within the signal itself; the other five are armed as timers, which the
    // rest of the test follows.
    Signal(10);  // during the countdown: no points
    EXPECT_EQ(Points(), 0);
    const std::vector<std::string> now = Calls();
    EXPECT_EQ(CountOf(now, "FXSETPARAM(@o2, 0, 60000"), 1);
    std::vector<std::string> armed, expected;
    for (const std::string& c : host.callArgs(e))
        if (c.rfind("STARTLOGIC(", 0) == 0) armed.push_back(c);
    // Fireworks 2 to 6 have keys 116 to 120 and delays of 100 to 500 ms. The 1 after the delay
    // stands where the fireworks' own timers have -1.
    for (int n = 2; n <= 6; ++n)
        expected.push_back("STARTLOGIC(" + Key(114 + n) + ", " + std::to_string(100 * (n - 1)) + ", 1, empty)");
    // Without five entries, end() - 5 would point before the start of the vector, so the test has
    // to stop here.
    ASSERT_GE(armed.size(), 5u);  // after firework 1's own
    EXPECT_THAT(std::vector<std::string>(armed.end() - 5, armed.end()), ::testing::ElementsAreArray(expected));
    host.ClearTrace();
    host.Advance(500);
    // The first effect object of firework n is 3n - 1: @o5 for firework 2, up to @o17 for firework
    // 6.
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(CountOf(Calls(), "FXSETPARAM(@o" + std::to_string(3 * n - 1) + ", 0, 60000"), 1) << n;
    host.ClearTrace();
    // This ends 2500 ms after the signal, before the earliest next flight at 3000 ms, so a burst
    // found here would be a repeat of the cascade.
    host.Advance(2000);
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(CountOf(Calls(), "FXSETPARAM(@o" + std::to_string(3 * n - 1) + ", 0, 60000"), 0);
    // Go10 waits for a course under way; the signal does not.
    k().courseOutcome = QelData(0.0);
    host.ClearTrace();
    Run(K::kGo10);
    EXPECT_THAT(Calls(), IsEmpty());
    Signal(10);
    EXPECT_EQ(CountOf(Calls(), "FXSETPARAM(@o2, 0, 60000"), 1);
}

TEST_F(Course, TheTimeLimitGradesTheResult) {
    // The two values sit on either side of the limit, and 60 itself counts as good: it shows text
    // 23 and logs 5, where 59 shows text 22 and logs 1.
    for (double points : {59.0, 60.0}) {
        SCOPED_TRACE(points);
        host.ClearTrace();
        // The outcome, the points, the shown flag and the time are set in every pass, so the
        // second grading starts from the same state as the first.
        k().courseOutcome = QelData(0.0);
        k().coursePoints = QelData(points);
        k().resultShown = QelData(0.0);
        k().chronoSeconds = QelData(60.0);
        Run(K::kAffichResult);
        const bool good = points >= 60;
        EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                    ElementsAre("DISPLAYLABEL(9, no-id, " + std::string(good ? "23" : "22") +
                                ", no-id, -100, 40, 255, 0.13, 0.9, 0, 5000)"));
        EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 7, " + std::string(good ? "5" : "1") + ")",
                                                        "QELLOGTOASP(no-id, 53, 40060)"));
        EXPECT_TRUE(Pending(K::kQuestion));
    }
}

TEST_F(Course, TheFountainLastsAndSoundsTwice) {
    Signal(7);
    EXPECT_THAT(Calls(), Contains(StartsWith("SOUNDSTART2(" + Key(141) + ", 50, 50, 100, 0, 0, 300, ")));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@o20, 0, 2000, -9999, -9999, -9999)",
                                                   "FXSETPARAM(@o21, 0, 4000, -9999, -9999, -9999)",
                                                   "FXSETPARAM(@o22, 0, 4000, -9999, -9999, -9999)"));
    host.ClearTrace();
    // 1499 ms and then 1 ms pin the second sound to exactly 1500 ms after the signal.
    host.Advance(1499);
    EXPECT_THAT(Calls(), Not(Contains(StartsWith("SOUNDSTART2(" + Key(146) + ", "))));
    host.Advance(1);
    EXPECT_THAT(Calls(), Contains(StartsWith("SOUNDSTART2(" + Key(146) + ", 50, 50, 100, 0, 0, 300, ")));
    EXPECT_THAT(Calls(), Contains("STOPLOGIC(" + Key(K::kSoundFeu7) + ")"));
    host.ClearTrace();
    // By now 6500 ms have passed, well beyond the 4000 given to the effects, so a reset like that
    // of the fireworks would have shown in the trace.
    host.Advance(5000);  // nothing resets the fountain
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
}

TEST_F(Course, StopCamVibrEndsTheShakeThenStopsItsKey) {
    Run(K::kStopCamVibr);
    // The exact list fixes the order: the vibration is set to zero first, and then the timer stops
    // its own key.
    EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(0, 0, 1)", "STOPLOGIC(" + Key(K::kStopCamVibr) + ")"));
}
#endif

}  // namespace
