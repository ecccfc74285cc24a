// The behaviour tick (plays, idle animations, needs, chatter, the walk watch), the mood step and
// the mood report.
#include <algorithm>

#include "companion_fixture.h"

namespace companion_test {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the behaviour tick, the mood step and the mood report by their keys, with the objects at
// chosen distances and the random draws fixed. Plays, idle animations, needs, walk checks and
// chatter each have their own conditions within one tick, so the cases set playState, walking and
// the distances to keep the other parts quiet. Draws are used up in the order the tick asks for
// them, which fixes the order of the spans in a case. Loops call Make again where values left by
// one tick would alter the next.
class Tick : public Companion {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
    // The companion at the origin, the anchor at that distance.
    void AnchorAt(double d) { host.MoveObject(anchor, d, 0, 0); }
    // An animation pile whose entry n holds identifier 5000 + n.
    static QelData Numbered() {
        QelData pile;
        // Entries count from 1, so the loop starts there and entry 45 holds 5045. A distinct value
        // for each entry lets the trace show which number was played.
        for (int32_t n = 1; n <= 52; ++n) pile.PileAppend(QelData(5000 + n, IDT_KID));
        return pile;
    }
};

TEST_F(Tick, APlayStartsOnlyNearerThan350ToTheAnchor) {
    struct {
        double anchorDistance, draw;
        double state;
        const char* spot;
    } cases[] = {  // rand 16383 is 49.998, 16384 is 50.002; 32439 is 98.9996, 32440 is 99.002
        {349, 16383, 2, "spotA"}, {349, 16384, 3, "spotB"}, {349, 32439, 3, "spotB"},
        {350, 0, 0, nullptr},     {349, 32440, 0, nullptr}};
    for (const auto& k : cases) {
        Make();
        AnchorAt(k.anchorDistance);
        // Raw rand values serve here because the limits fall between neighbouring integers: 16383
        // and 16384 around 50, 32439 and 32440 around 99. A draw below 50 gives state 2, one from
        // there to 99 gives state 3, and one above 99 starts no play.
        NextRand(static_cast<int32_t>(k.draw));
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().playState.GetDoubleValue(), k.state) << k.anchorDistance << " " << k.draw;
        if (!k.spot) {
            EXPECT_THAT(Names(), Not(Contains("FXSHOWHIDE")));
            continue;
        }
        EXPECT_THAT(CallsOf("RPILEENTRY"),
                  ElementsAre(std::string("RPILEENTRY(@spots, aid:0x40304, ") + (k.state == 2 ? "13" : "18") + ", 0)"));
        EXPECT_EQ(r().playSpot, Obj(*host.FindObject(k.spot)));
        EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@companion, 0, 100, 50, 100, 1000, empty, empty)"));
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#18, 12080, -1, empty)",
                                                       "STARTLOGIC(id#17, 2080, -1, empty)"));
    }
}

TEST_F(Tick, TheCoolDownPlaysTheIdleTableWithinTwoThousandAndOnlyAnimationTwentyNineBeyond) {
    // In the cool-down: an idle draw below 50, then the far draw or the table's.
    struct {
        double avatar;
        // What the second draw decides depends on the avatar: at 2001 it is the far draw, at 2000
        // it picks one of four rows. The third chooses between two entries in the upper two rows,
        // 41 or 42 and 45 or 46; the other cases pass the full span because it changes nothing
        // there.
        std::pair<double, double> second, third;
        double number, speed, repeat;
    } cases[] = {
        // The row's draw on each side of 25.063, 50.125 and 75.188; the far draw and the
        // alternative's on each side of 15 and 50.
        {2001, {14.95, 14.9999}, {0, 100}, 29, 1, 1},
        {2000, {25.0, 25.06}, {0, 100}, 45, 0.8, 1},
        {2000, {25.07, 25.12}, {0, 100}, 19, 1, 2},
        {2000, {50.07, 50.12}, {0, 100}, 19, 1, 2},
        {2000, {50.13, 50.18}, {49.95, 49.9999}, 41, 0.7, 1},
        {2000, {75.14, 75.18}, {50.0, 50.05}, 42, 0.7, 1},
        {2000, {75.19, 75.24}, {49.95, 49.9999}, 45, 0.7, 1},
        {2000, {75.19, 75.24}, {50.0, 50.05}, 46, 0.7, 1},
    };
    for (const auto& k : cases) {
        Make(0);  // no species: the animation pile is world data, an identifier for every entry
        Write(aid::AID_4_542, Numbered());
        r().playState = N(-1);
        host.MoveObject(host.User(), k.avatar, 0, 0);
        Draws({{0, 49.9}, k.second, k.third});
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().animNumber.GetDoubleValue(), k.number) << k.avatar;
        // Entry 45 occurs in the first row and again in the last, so the speed, 0.8 against 0.7,
        // is what tells the two apart.
        EXPECT_EQ(r().animSpeed.GetDoubleValue(), k.speed);
        EXPECT_EQ(r().animRepeat.GetDoubleValue(), k.repeat);
        ASSERT_EQ(CallsOf("STARTANIM").size(), 1u) << k.avatar;
        EXPECT_THAT(CallsOf("STARTANIM")[0], StartsWith("STARTANIM(" + host.Describe(*Read(aid::AID_4_542).PileAt(
                                                                          static_cast<int32_t>(k.number)), e) +
                                                         ", "));
    }
    // An idle draw just below 50 plays; beyond 2000 a far draw of 15 plays nothing, and an idle
    // draw of 50 plays nothing at any distance.
    struct {
        double avatar;
        std::pair<double, double> first, second;
        bool plays;
    } gates[] = {{2001, {49.95, 49.9999}, {0, 14.9}, true},
                 {2001, {0, 49.9}, {15.0, 15.05}, false},
                 {2000, {50.0, 50.05}, {0, 100}, false}};
    for (const auto& k : gates) {
        Make();
        r().playState = N(-1);
        host.MoveObject(host.User(), k.avatar, 0, 0);
        Draws({k.first, k.second});
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(CallsOf("STARTANIM").size(), k.plays ? 1u : 0u) << k.avatar << " " << k.first.first;
    }
}

TEST_F(Tick, AnEmptyIdleAnimationEndsAtOnceAndFreesTheTick) {
    r().playState = N(-1);
    host.MoveObject(host.User(), 2000, 0, 0);
    // An idle draw below 50, a row draw above 75.188 and an alternative above 50 lead to entry 46.
    // Having no identifier, it ends immediately, and BougeFin puts animNumber back to 0 within the
    // same tick.
    Draws({{0, 49}, {76, 100}, {51, 100}});  // entry 46: no identifier in any species
    Run(C::kGestion);
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 0);
    EXPECT_EQ(host.lines("ExecuteMethode(id#16)  (end of STARTANIM").size(), 1u);  // BougeFin ran
}

TEST_F(Tick, NeedsGrowByThreeTenthsUpToAHundred) {
    Write(aid::AID_1_286, N(99.9));
    Write(aid::AID_1_345, N(-30));
    Run(C::kGestion);
    // 99.9 + 0.3 would be 100.2 and is held at 100. The other need climbs from -30 by the same
    // step without being lifted to 0, and its tolerance absorbs the rounding of the sum.
    EXPECT_EQ(Number(aid::AID_1_286), 100);
    EXPECT_NEAR(Number(aid::AID_1_345), -29.7, 1e-9);
    Run(C::kGestion);
    EXPECT_EQ(Number(aid::AID_1_286), 100);
}

TEST_F(Tick, TheTailQuietsTheEffectsCountsTheTimeAndResetsTheCycleAtTheCap) {
    r().silence = N(99);
    r().speechIndex = N(2);
    Run(C::kGestion);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx1, 0, 0, -1000, -1000, -1000)",
                                                   "FXSETPARAM(@fx2, 0, 0, -1000, -1000, -1000)",
                                                   "FXSETPARAM(@fx3, 0, 0, -1000, -1000, -1000)"));
    // A tick adds 3, so 99 becomes 102 and is cut to 100. Reaching that cap is what sends
    // speechIndex from 2 back to 0, so the next line opens the cycle.
    EXPECT_EQ(r().silence.GetDoubleValue(), 100);
    EXPECT_EQ(r().speechIndex.GetDoubleValue(), 0);
    EXPECT_EQ(r().idleTime.GetDoubleValue(), 3);
}

TEST_F(Tick, TheCompanionChattersWithinAThousandWithAChanceOfAThirdOfItsSilence) {
    for (const auto& k : qel::test::kChatterCases) {
        Make();
        Texts();
        host.MoveObject(host.User(), k.avatar, 0, 0);
        r().playState = N(5);  // no play, no idle animation: the chatter's draw comes first
        r().silence = N(k.silence);
        r().speechMode = N(3);
        NextRand(k.draw);
        Clear();
        Run(C::kGestion);
        // Without chatter the tick's 3 is added and capped. With chatter silence ends at 0, so
        // nothing is added once the line has been said.
        const double after = std::min(k.silence + 3, 100.0);
        if (!k.chatters) {
            EXPECT_THAT(Names(), Not(Contains("GETENCENTRY"))) << k.silence << " " << k.avatar << " " << k.draw;
            EXPECT_EQ(r().silence.GetDoubleValue(), after);
            EXPECT_EQ(r().speechMode.GetDoubleValue(), 3);
            continue;
        }
        // The idle cycle's first line.
        EXPECT_THAT(CallsOf("GETENCENTRY"), ElementsAre("GETENCENTRY(no-id, 10, empty, empty, 0, 0)"))
            << k.silence << " " << k.draw;
        EXPECT_EQ(r().speechMode.GetDoubleValue(), 1);
        EXPECT_EQ(r().silence.GetDoubleValue(), 0);
    }
}

TEST_F(Tick, AWalkThatMovedLessThanTwentyEndsOnAQuarterOfTheTicks) {
    // Movement is the sum over the two axes: 12 + 9 = 21 is enough even with a draw of 0, although
    // the straight distance is 15. 5 + 5 = 10 counts as stuck, and then a draw below 25 ends the
    // walk.
    struct {
        double dx, dz, draw;
        bool ends;
    } cases[] = {{12, 9, 0, false}, {5, 5, 24.9, true}, {5, 5, 25.1, false}};
    for (const auto& k : cases) {
        Make();
        r().walking = N(1);
        r().walkTarget = Obj(fruit);  // the fruit check leaves its own walk alone
        host.MoveObject(e->object(), 100, 0, 100);
        Run(C::kGestion);  // the position values read (100, 100)
        host.MoveObject(e->object(), 100 + k.dx, 0, 100 + k.dz);
        Draws({{k.draw, k.draw + 0.05}});
        Clear();
        Run(C::kGestion);
        // lastPosX ends as the reading of the tick before, so movement is measured from one tick
        // to the next, with the z difference left in scratch2.
        EXPECT_EQ(r().lastPosX.GetDoubleValue(), 100);
        EXPECT_EQ(r().scratch2.GetDoubleValue(), k.dz);
        EXPECT_EQ(r().walking.GetDoubleValue(), k.ends ? 0 : 1) << k.dx << " " << k.draw;
    }
}

TEST_F(Tick, AFruitThatIsNotTheWalksTargetEndsItWithinTenThousandOrOnATenthOfTheTicks) {
    struct {
        double fruitAt, draw;
        bool ends;
    } cases[] = {{9999, 50, true}, {10000, 50, false}, {20000, 9.9, true}};
    for (const auto& k : cases) {
        Make();
        r().walking = N(1);
        r().walkTarget = Obj(wander);
        host.MoveObject(e->object(), 100, 0, 0);  // 100 from where start-up read it: not stuck
        host.MoveObject(fruit, 100 + k.fruitAt, 0, 0);
        // The first draw belongs to the check for a stuck walk, where any value will do because a
        // movement of 100 is not below 20; the second is the fruit's.
        Draws({{0, 100}, {k.draw, k.draw + 0.05}});
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().walking.GetDoubleValue(), k.ends ? 0 : 1) << k.fruitAt;
    }
}

TEST_F(Tick, TheMoodStepEbbsTheExcitementAndLooksForAWalkOnceRestless) {
    r().excitement = N(1);
    r().restlessness = N(4.6);
    r().walking = N(1);
    Run(C::kHumeurReduc);
    // One step takes 1.5 off the excitement, held at 0, and adds 1.5 to the restlessness, held at
    // 100. So 1 ends at 0 and 2 at 0.5, while 4.6 becomes 6.1 and 99.9 becomes 100.
    EXPECT_EQ(r().excitement.GetDoubleValue(), 0);  // not -0.5
    EXPECT_DOUBLE_EQ(r().restlessness.GetDoubleValue(), 6.1);
    EXPECT_THAT(Names(), IsEmpty());  // walking: no Marche
    r().excitement = N(2);
    Run(C::kHumeurReduc);
    EXPECT_EQ(r().excitement.GetDoubleValue(), 0.5);  // what is left above 0 stays
    r().walking = N(0);
    r().restlessness = N(99.9);
    // Marche needs a first draw below 30 or a second below 5 to walk, so spans from 50 up leave
    // its three distance readings as the sign that it ran.
    Draws({{50, 100}, {50, 100}});  // Marche chooses no walk
    Run(C::kHumeurReduc);
    EXPECT_EQ(r().restlessness.GetDoubleValue(), 100);
    ASSERT_EQ(CallsOf("GETDISTANCE2D").size(), 3u);  // Marche ran: the fruit, the anchor, the avatar
    EXPECT_THAT(CallsOf("GETDISTANCE2D")[0], StartsWith("GETDISTANCE2D(@companion, @fruit, "));
}

struct MoodCase {
    double first, second, gate;
    double reported;  // -1: none
};

// GoogleTest finds this function through the argument's namespace and uses it to describe the case
// in a failure, so it has to stay beside MoodCase.
void PrintTo(const MoodCase& k, std::ostream* os) { *os << k.first << " and " << k.second << ", gate " << k.gate; }

// Tick is already a test fixture, so the parameter comes in through the interface class;
// TestWithParam would bring a second Test base.
class Mood : public Tick, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(Mood, TheMoodIsReportedOnlyWhileBothNeedsAreBelowNinety) {
    const MoodCase k = GetParam();
    Write(aid::AID_1_286, N(k.first));
    Write(aid::AID_1_345, N(k.second));
    moodGate.attributes[aid::AID_1_501] = N(k.gate);
    Run(C::kCheckHumeur);
    const auto reports = CallsOf("QELLOGTOASP");
    if (k.reported < 0) {
        EXPECT_THAT(reports, IsEmpty());
        return;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], StartsWith("QELLOGTOASP(no-id, 90, "));
    EXPECT_NEAR(r().scratch1.GetDoubleValue(), k.reported, 0.005);
}

// A need of 90 already blocks the report, while 89.9 passes. The gate must be above 9: 9 gives no
// report and 9.01 gives 10, the same figure as a gate of 10, so the gate permits the report
// without scaling it.
INSTANTIATE_TEST_SUITE_P(Needs, Mood,
                         ::testing::Values(MoodCase{85, 89.9, 10, 8.37}, MoodCase{20, 30, 10, 10},
                                           MoodCase{90, 0, 10, -1}, MoodCase{0, 90, 10, -1},
                                           MoodCase{20, 30, 9, -1}, MoodCase{20, 30, 9.01, 10}));

}  // namespace
}  // namespace companion_test
