// The initiative manager, the need scorers, the need matrices and the initiative actions.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "decisions.h"
#include "draws.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;
using Rows = animal_test::Decisions::Rows;

namespace {

using qel::test::Obj;
using qel::test::Kid;

// Each test gets one activated creature whose listed timers are stopped, so a test drives it by
// calling RunIndex on one entry point and then reads three things: the creature's members, the
// rows recorded by decisions, and the traced host calls. Tests put odd values such as -1, 9 or 55
// into members beforehand, so that a member left alone can be told from one written with 0.
class animal_log_Mind : public ::testing::Test {
protected:
    // The declaration order matters, because C++ initialises members in this order: Make() uses
    // host, c is taken from e, and decisions is built on host. Moving e or decisions above host
    // would use a host that does not exist yet.
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());
    animal_test::Decisions decisions{host};

    // This runs as the initialiser of e, before c and decisions are constructed, so it must work
    // through host and the local el only. The levels are written ahead of Activate, so activation
    // already finds them.
    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Write(el, aid::AID_1_293, QelData(7.0));
        host.Write(el, aid::AID_1_345, QelData(100.0));  // neither hungry
        host.Write(el, aid::AID_1_383, QelData(100.0));  // nor thirsty
        host.Activate(el, 7);
        // With these timers stopped, host.Advance can move the clock in a test without the
        // dialogue, initiative or activity manager running in between and changing the members
        // under test.
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        // The random start is run here and the trace cleared after it, so Calls() in a test sees
        // nothing of the set-up.
        host.RunIndex(el, C::krandomize);
        host.ClearTrace();
        return el;
    }
    // Returns the creature's traced calls to one entry point, in the order made, each as its full
    // text. The opening parenthesis is part of the prefix, so asking for STARTANIM does not also
    // return the STARTANIMROTATE calls; rfind with position 0 compares at the start of the text
    // only.
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // A plain object the queries of the next matrix find, in order.
    void QueriesFind(std::vector<QelData> found) {
        // The counter i lives inside the mutable lambda, so successive queries receive successive
        // entries of found, and queries past the end get an empty SITID in slot 11. The count runs
        // on across handlers, so a test calls this again before a run that must start from the
        // first entry.
        host.SetAnswer("REQUET2", [found, i = size_t(0)](qel::engine::LpiCall& call) mutable {
            call[11] = i < found.size() ? found[i] : QelData(SITID());
            ++i;
        });
    }
};

// ---- decision matrices

TEST_F(animal_log_Mind, ChangeOfInitiativeTakesARequestOrKeepsTheCurrentOne) {
    // Results count from 1 and rows from 0, so result 1 takes row 0 (the request), 2 takes row 1
    // (the 9999 request) and 3 takes row 2 (keep). Requests of 0 or below offer only the keep row.
    // Results 0 and 4 match no choice and leave both the initiative and the request as they were.
    const struct {
        double request;
        int32_t result;
        Rows rows;
        double current, requestAfter;
        bool cleaned;
    } cases[] = {
        {0, 3, {{2, 5}}, 3, 0, false},
        {-4, 3, {{2, 5}}, 3, -4, false},
        {7, 1, {{0, 50}, {2, 5}}, 7, 0, true},
        {7, 3, {{0, 50}, {2, 5}}, 3, 7, false},
        {9999, 2, {{0, 50}, {1, 9999}, {2, 5}}, 9999, 0, false},
        {7, 0, {{0, 50}, {2, 5}}, 3, 7, false},
        {7, 4, {{0, 50}, {2, 5}}, 3, 7, false},
    };
    for (const auto& k : cases) {
        c.currentInitiative = QelData(3.0);
        c.AID_3_434 = QelData(k.request);
        // The 9 is a marker: it becomes 0 when the change cleans up the old initiative. Taking
        // request 7 does that, while taking 9999 leaves the 9 in place.
        c.iniVerbCount = QelData(9.0);
        decisions.scripted = {k.result};
        host.RunIndex(e, C::kMatChangeInitiative);
        EXPECT_EQ(decisions.Last(), k.rows) << k.request << "/" << k.result;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.current) << k.request << "/" << k.result;
        EXPECT_EQ(c.AID_3_434.GetDoubleValue(), k.requestAfter) << k.request << "/" << k.result;
        EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), k.cleaned ? 0.0 : 9.0) << k.request << "/" << k.result;
        EXPECT_EQ(c.changeInitiativeMatrix.GetType(), QelData::TYPE_EMPTY);
    }
    // The host's own choice: the heaviest row.
    host.ClearAnswer("EVALMATRIX");
    host.ClearAnswer("ADDROW");
    // The current initiative is 3 after the last case, and the rows now weigh 50, 9999 and 5, so
    // the 9999 row wins without a scripted result.
    c.AID_3_434 = QelData(9999.0);
    host.RunIndex(e, C::kMatChangeInitiative);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 9999.0);
}

// ---- the manager

TEST_F(animal_log_Mind, TicksDoNothingWhileTheCreatureIsBusyOrTooSoon) {
    // Pointers to members let one loop set a single busy member at a time, so every one of the six
    // has to stop the manager without help from another.
    const struct {
        QelData C::*member;
        double value;
    } busy[] = {{&C::activityMoveHandle, 1}, {&C::moveHandle, 1}, {&C::initiativeMoveHandle, 1},
                {&C::AID_1_437, 2},          {&C::AID_1_56, 1},   {&C::globalAnimHandle, 1}};
    // Five seconds are well past the half-second gate, so in the loop below it is the busy member,
    // not the clock, that holds the manager back.
    host.Advance(5000);
    for (const auto& k : busy) {
        c.*k.member = QelData(k.value);
        c.AID_3_434 = QelData(7.0);
        c.currentInitiative = QelData(0.0);
        // Described before the run so that the DTEMPS call can be matched against the time the
        // manager started from. The empty TIME list further down shows that a blocked tick reads
        // the gate but does not take a new time.
        const std::string since = host.Describe(c.initiativeTime);
        host.ClearTrace();
        host.RunIndex(e, C::kInitiativeMgr);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
        EXPECT_THAT(Calls("DTEMPS"), ElementsAre(::testing::StartsWith("DTEMPS(1, " + since + ", ")));
        EXPECT_THAT(Calls("TIME"), IsEmpty());
        // Cleared again, or the next case would have two busy members and prove nothing about its
        // own.
        c.*k.member = QelData(0.0);
    }
    c.AID_3_434 = QelData(0.0);
    host.RunIndex(e, C::kInitiativeMgr);  // works: the time is taken
    // The clock is advanced in milliseconds and kept in seconds: 5000 ms gives 5.0.
    const double taken = c.initiativeTime.GetDoubleValue();
    EXPECT_EQ(taken, 5.0);
    host.Advance(400);  // 0.4 is not more than 0.5
    c.AID_3_434 = QelData(7.0);
    host.RunIndex(e, C::kInitiativeMgr);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
    c.AID_1_436 = QelData(15.0);  // activity 15 has no time gate
    host.RunIndex(e, C::kInitiativeMgr);
    // The elapsed time is still 0.4 s here, so the request going from 7 to 0 can only come from
    // activity 15 passing the gate.
    EXPECT_EQ(c.AID_3_434.GetDoubleValue(), 0.0);
    // The gate on either side of half a second after the time taken.
    c.AID_1_436 = QelData(0.0);
    c.currentInitiative = QelData(0.0);
    c.AID_3_434 = QelData(7.0);
    host.Advance(100);  // now 5.5 s
    // Set by hand so that the span is exactly 5.5 - 5.0 = 0.5 s, whatever the previous run left
    // here. The gate is strict: at 0.5 the request stays at 7, and one millisecond later, at
    // 0.501, it is taken.
    c.initiativeTime = QelData(5.0);
    host.RunIndex(e, C::kInitiativeMgr);
    EXPECT_EQ(c.AID_3_434.GetDoubleValue(), 7.0);
    host.Advance(1);
    host.RunIndex(e, C::kInitiativeMgr);
    EXPECT_EQ(c.AID_3_434.GetDoubleValue(), 0.0);
}

// With no current initiative the request is accepted and run within the same tick. Pocketing also
// finishes in that tick, so the current initiative reads 0 afterwards; the zeroed request and
// count are what show that it was taken up.
TEST_F(animal_log_Mind, ARequestWithNoInitiativeStartsAtOnce) {
    // Gets past the half-second gate, which would otherwise stop this first tick.
    host.Advance(1000);
    auto& apple = host.CreateObject("apple", 5);
    c.AID_1_101 = Obj(apple);
    c.AID_3_434 = QelData(7.0);
    c.iniVerbCount = QelData(4.0);
    host.RunIndex(e, C::kInitiativeMgr);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 0.0);  // cleaned before it starts
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);  // pocketing ran and ended
    EXPECT_EQ(c.AID_3_434.GetDoubleValue(), 0.0);
    EXPECT_EQ(decisions.evaluated.size(), 1u);  // the change matrix kept it
}

// Covers the three situations a forced need can meet: another initiative is under way (dropped and
// cleaned), the same one is under way (it carries on), or none is (nothing to clean). The count of
// 9 tells cleaned from kept, and the cursor shows where the examination began and ended.
TEST_F(animal_log_Mind, AForcedNeedDropsAnotherInitiativeAndIsExaminedFirst) {
    host.Advance(1000);
    c.currentInitiative = QelData(3.0);
    c.forcedInitiative = QelData(10.0);
    c.AID_1_362 = QelData(60.0);  // flight is felt
    c.iniVerbCount = QelData(9.0);
    // With no threat found, the flight matrix holds only its fallback row, so no flight starts and
    // the tick goes on to examine the following needs.
    QueriesFind({});
    host.RunIndex(e, C::kInitiativeMgr);
    EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 0.0);  // the dropped initiative was cleaned
    // Flight first, then attack (not felt), then the cursor wraps to hunger (not felt).
    EXPECT_EQ(decisions.evaluated.size(), 1u);
    EXPECT_THAT(decisions.Last(), ElementsAre(Pair(1, 1)));
    // Three needs are examined in one tick: from 10 to 11, from 11 round to 1, and from 1 to 2.
    EXPECT_EQ(c.iniLogicStep.GetDoubleValue(), 2.0);
    // Forced to the need of the current initiative: it stays and goes on.
    host.Advance(1000);
    c.currentInitiative = QelData(10.0);
    c.forcedInitiative = QelData(10.0);
    c.iniTargetObject = C::NoObject();
    c.iniVerbCount = QelData(9.0);
    host.RunIndex(e, C::kInitiativeMgr);
    // The cursor stays on the forced need instead of moving on by three, because a tick that
    // continues an initiative acts and examines no further need.
    EXPECT_EQ(c.iniLogicStep.GetDoubleValue(), 10.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 9.0);  // kept: not cleaned
    EXPECT_EQ(Calls("GETROTATIONANGLE").size(), 1u);  // fleeing ran
    // Forced with no initiative under way: nothing to drop.
    host.Advance(1000);
    // The fleeing of the previous part can leave a movement or animation handle set, and any one
    // of these members would make the manager skip the next tick.
    for (QelData C::*busy : {&C::activityMoveHandle, &C::moveHandle, &C::initiativeMoveHandle, &C::AID_1_437, &C::AID_1_56,
                             &C::globalAnimHandle})
        c.*busy = QelData(0.0);  // the flight is over
    c.currentInitiative = QelData(0.0);
    c.forcedInitiative = QelData(10.0);
    c.iniVerbCount = QelData(9.0);
    QueriesFind({});
    host.RunIndex(e, C::kInitiativeMgr);
    EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 9.0);
    EXPECT_EQ(c.iniLogicStep.GetDoubleValue(), 2.0);
}

// Runs a single examination step from every interesting cursor position. Needs without a matrix
// are passed over to the next one that has one: 3 goes to 4, and 5 and 7 go to 8. The cursor is
// then left one past the need examined, wrapping from 11 to 1.
TEST_F(animal_log_Mind, TheCursorSkipsTheNeedsThatHaveNoMatrix) {
    // Flight and attack are felt, the other needs not: only their own steps decide.
    const struct {
        // The values 12, 0 and -3 are outside the range of needs. They end at 1 and not at 2, so
        // such a step only resets the cursor and does not examine hunger as well.
        double from, after;
        bool decides;
    } cases[] = {{1, 2, false},  {2, 3, false},  {3, 5, false},  {4, 5, false},  {5, 9, false},
                 {7, 9, false},  {8, 9, false},  {9, 10, false}, {10, 11, true}, {11, 1, true},
                 {12, 1, false}, {0, 1, false},  {-3, 1, false}};
    // With initiatives off, hunger is felt only below 10 and the level is 100, while flight (60,
    // over 50) and attack (90, over 80) are felt regardless. That leaves exactly the steps from 10
    // and 11 to evaluate a matrix.
    c.initiativesEnabled = QelData(0.0);
    c.AID_1_362 = QelData(60.0);
    c.AID_1_327 = QelData(90.0);
    QueriesFind({});
    for (const auto& k : cases) {
        c.iniLogicStep = QelData(k.from);
        const size_t before = decisions.evaluated.size();
        host.RunIndex(e, C::kTraiteInilogic);
        EXPECT_EQ(c.iniLogicStep.GetDoubleValue(), k.after) << k.from;
        EXPECT_EQ(decisions.evaluated.size() - before, k.decides ? 1u : 0u) << k.from;
    }
}

// In activity 15 the starting need comes from random draws instead of the cursor. The cursor
// position after the tick reveals the starting need, since three needs are examined from there. No
// clock advance is needed, as this activity has no time gate.
TEST_F(animal_log_Mind, InActivityFifteenTheNeedIsDrawn) {
    c.AID_1_436 = QelData(15.0);
    c.initiativesEnabled = QelData(0.0);
    // SeedFor is given one range per draw. A first draw just under 50 starts the examination at
    // attack, need 11; the later cases draw 50 or more first, which leads to a second draw that
    // picks the need.
    animal_test::SeedFor({{49.99, 50}});
    host.RunIndex(e, C::kInitiativeMgr);
    // Attack, then hunger and thirst after the wrap: the cursor is left at 3.
    EXPECT_EQ(c.iniLogicStep.GetDoubleValue(), 3.0);
    // Otherwise the need is 11.99 x draw / 100 + 1, rounded down; three needs are examined from it.
    const struct {
        double low, high, after;
    } draws[] = {
        {50, 50.05, 11},    // 6.995: need 6 becomes doors (8), then rest, then flight
        {19, 21, 10},       // 3.28 to 3.52: need 3 becomes pocketing (4), then doors, then rest
        {74.4, 74.95, 1},   // 9.92 to 9.99: rest, flight, attack
        {75.2, 75.75, 2},   // 10.02 to 10.08: flight, attack, hunger
    };
    for (const auto& k : draws) {
        // The narrow second range fixes the need at a rounding edge. For example, a draw of 75.2
        // gives 11.99 x 0.752 + 1 = 10.02, so need 10, and the three steps end with the cursor at
        // 2.
        animal_test::SeedFor({{50, 100}, {k.low, k.high}});
        host.RunIndex(e, C::kInitiativeMgr);
        EXPECT_EQ(c.iniLogicStep.GetDoubleValue(), k.after) << k.low;
    }
}

// ---- scorers

TEST_F(animal_log_Mind, NeedsAreFeltByTheirLevelsAndThresholds) {
    // Every row writes two attributes and runs one scorer directly. Where a need depends on one
    // attribute, the same id and value fill both pairs, so the second write changes nothing. The
    // rows sit on either side of each limit: at sensitivity 50, thirst is felt at 19.99 but not at
    // 20, and a sensitivity of 51 already makes 20 enough.
    const struct {
        int32_t scorer;
        int32_t aid1;
        double v1;
        int32_t aid2;
        double v2;
        double enabled;
        bool felt;
    } cases[] = {
        {C::kInitiativeFaim, aid::AID_1_345, 15, aid::AID_2_345, 40, 1, true},
        {C::kInitiativeFaim, aid::AID_1_345, 15, aid::AID_2_345, 40, 0, false},
        {C::kInitiativeFaim, aid::AID_1_345, 9, aid::AID_2_345, 0, 0, true},
        {C::kInitiativeFaim, aid::AID_1_345, 10, aid::AID_2_345, 0, 1, false},
        {C::kInitiativeSoif, aid::AID_1_383, 19, aid::AID_2_383, 50, 1, true},
        {C::kInitiativeSoif, aid::AID_1_383, 20, aid::AID_2_383, 50, 1, false},
        {C::kInitiativeSoif, aid::AID_1_383, 20, aid::AID_2_383, 51, 1, true},
        {C::kInitiativeSoif, aid::AID_1_383, 19.99, aid::AID_2_383, 50, 1, true},
        {C::kInitiativeRepos, aid::AID_1_346, 1, aid::AID_1_346, 1, 1, true},
        {C::kInitiativeRepos, aid::AID_1_346, 1, aid::AID_1_346, 1, 0, false},
        {C::kInitiativeRepos, aid::AID_1_346, 0, aid::AID_1_346, 0, 1, false},
        {C::kInitiativeFuite, aid::AID_1_362, 50, aid::AID_1_436, 0, 1, false},
        {C::kInitiativeFuite, aid::AID_1_362, 51, aid::AID_1_436, 0, 0, true},
        {C::kInitiativeFuite, aid::AID_1_362, 0, aid::AID_1_436, 14, 0, true},
        {C::kInitiativeAttaque, aid::AID_1_327, 81, aid::AID_1_327, 81, 0, true},
        {C::kInitiativeAttaque, aid::AID_1_327, 80, aid::AID_1_327, 80, 1, false},
    };
    QueriesFind({});
    for (const auto& k : cases) {
        host.Write(e, k.aid1, QelData(k.v1));
        host.Write(e, k.aid2, QelData(k.v2));
        c.initiativesEnabled = QelData(k.enabled);
        // A felt need evaluates its matrix once and an unfelt one does not, so the difference in
        // recorded evaluations serves as the scorer's answer.
        const size_t before = decisions.evaluated.size();
        host.RunIndex(e, k.scorer);
        EXPECT_EQ(decisions.evaluated.size() - before, k.felt ? 1u : 0u) << k.scorer << " " << k.v1 << "/" << k.v2;
        host.Write(e, k.aid1, QelData(0.0));
        host.Write(e, k.aid2, QelData(0.0));
    }
}

// The cases fit a wait of 130 seconds less the weight, to be exceeded and not just reached. Weight
// 130 leaves no wait, so 0.001 s is enough; weight 0 refuses 130 and accepts 131; weight 30 needs
// 100, so 101 passes.
TEST_F(animal_log_Mind, DoorNeedWaitsLessForAHigherWeight) {
    QueriesFind({});
    c.initiativesEnabled = QelData(1.0);
    c.AID_1_77 = QelData(1.0);
    const struct {
        double weight, elapsed;
        bool felt;
    } cases[] = {{130, 0.001, true}, {0, 130, false}, {0, 131, true}, {30, 101, true}};
    // The clock starts far enough on that the largest case, 131 s ago, still gives a positive door
    // time of 69 s.
    host.Advance(200000);
    for (const auto& k : cases) {
        c.AID_2_321 = QelData(k.weight);
        c.doorTime = QelData(static_cast<double>(host.Now()) / 1000.0 - k.elapsed);
        // Taken as text before the run, because the door matrix writes doorTime when it chooses a
        // door, and the check below needs the value the scorer started from.
        const std::string since = host.Describe(c.doorTime);
        const size_t before = decisions.evaluated.size();
        host.ClearTrace();
        host.RunIndex(e, C::kInitiativePorte);
        EXPECT_EQ(decisions.evaluated.size() - before, k.felt ? 1u : 0u) << k.weight << "/" << k.elapsed;
        EXPECT_THAT(Calls("DTEMPS"), ElementsAre(::testing::StartsWith("DTEMPS(1, " + since + ", ")));
    }
}

// ---- need matrices

TEST_F(animal_log_Mind, HungerEatsFromThePartnerOrFetchesFoodAround) {
    // Eating from the partner weighs 110 less the level of that kind of food, and fetching weighs
    // 105 less the level: level 20 gives 90, and fetching at level 30 gives 75. With sensitivity 0
    // a kind is considered only below 50, so 49.5 offers a row and 50 does not.
    auto& partner = host.CreateObject("partner", 3);
    c.AID_2_451 = Obj(partner);
    auto& kept = host.CreateObject("kept", 5);
    host.SetParent(kept, &partner);
    kept.attributes[aid::AID_2_418] = QelData(4.0);
    // Naming the partner here marks the food as already theirs, so the matrix offers to eat it but
    // not to fetch it. The object called ours is turned down as a fetch for the same reason.
    kept.attributes[aid::AID_1_358] = Obj(partner);
    auto& around = host.CreateObject("around", 5);
    auto& ours = host.CreateObject("ours", 5);
    ours.attributes[aid::AID_1_358] = Obj(partner);
    // The last case shows sensitivity widening the limit: at 100, even full levels of 100 offer
    // rows, with weights 110 - 100 = 10 for eating and 105 - 100 = 5 for each fetch. The first
    // kind is already with the partner, so the two found objects go to kinds 2 and 3.
    const struct {
        double l1, l2, l3, sensitivity;
        std::vector<QelData> found;  // what the queries for kinds 2 and 3 find
        Rows rows;
        int32_t result;
        double initiative;
    } cases[] = {
        {20, 60, 60, 0, {}, {{6, 1}, {0, 90}}, 1, 1},
        {49.5, 60, 60, 0, {}, {{6, 1}, {0, 60.5}}, 1, 1},
        {50, 60, 60, 0, {}, {{6, 1}}, 7, 0},
        {60, 30, 60, 0, {Obj(around)}, {{6, 1}, {3, 75}}, 4, 3},
        {60, 30, 60, 0, {Obj(ours)}, {{6, 1}}, 7, 0},
        {60, 60, 60, 0, {Obj(around)}, {{6, 1}}, 7, 0},
        {100, 100, 100, 100, {Obj(around), Obj(around)}, {{6, 1}, {0, 10}, {3, 5}, {5, 5}}, 1, 1},
    };
    for (const auto& k : cases) {
        c.AID_1_418 = QelData(k.l1);
        c.AID_1_419 = QelData(k.l2);
        c.AID_1_420 = QelData(k.l3);
        c.AID_2_345 = QelData(k.sensitivity);
        // The -1 separates an initiative set to 0 by the fallback row from one that was not
        // written.
        c.currentInitiative = QelData(-1.0);
        c.claimObject = QelData(0.0);
        QueriesFind(k.found);
        host.RunIndex(e, C::kMatFaim);
        EXPECT_EQ(decisions.Last(), k.rows) << k.l1 << "/" << k.l2;
        EXPECT_EQ(decisions.Last().size(), k.rows.size());
        EXPECT_EQ(static_cast<int32_t>(c.matrixChoice.GetDoubleValue()), k.result) << k.l1 << "/" << k.l2;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.initiative) << k.l1 << "/" << k.l2;
        EXPECT_EQ(c.hungerMatrix.GetType(), QelData::TYPE_EMPTY);
    }
    // The last fetch: one object, within 3000, marked as the creature's.
    c.AID_1_418 = QelData(60.0);
    c.AID_1_419 = QelData(30.0);
    c.AID_2_345 = QelData(0.0);
    QueriesFind({Obj(around)});
    // Leftovers from an earlier initiative. Starting a fetch has to overwrite both, or the new one
    // would begin with the old scratch value and an old result.
    c.iniTempValue3 = QelData(7.0);
    c.iniGoResult = QelData(2.0);
    host.RunIndex(e, C::kMatFaim);
    EXPECT_TRUE(c.iniTargetObject == Obj(around));
    EXPECT_EQ(c.iniSearchRange.GetDoubleValue(), 3000.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniTempValue3.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.claimObject.GetDoubleValue(), 1.0);
}

// Forces all seven results in turn against the same rows. Odd results eat (initiative 1), even
// ones fetch (initiative 3, with a claim), and 7 does nothing.
TEST_F(animal_log_Mind, EachHungerChoiceTakesUpTheFoodOfItsOwnKind) {
    // The partner keeps one food of each kind, none of them yet the creature's: each kind offers
    // both rows, and each result names the food of its own kind.
    auto& partner = host.CreateObject("partner", 3);
    c.AID_2_451 = Obj(partner);
    const int32_t foods[3] = {aid::AID_2_418, aid::AID_2_419, aid::AID_2_420};
    qel::engine::Object* kept[3];
    for (int k = 0; k < 3; ++k) {
        kept[k] = &host.CreateObject("food" + std::to_string(k + 1), 5);
        kept[k]->attributes[foods[k]] = QelData(4.0);
        host.SetParent(*kept[k], &partner);
    }
    QueriesFind({});
    for (int32_t result = 1; result <= 7; ++result) {
        c.AID_1_418 = QelData(20.0);
        c.AID_1_419 = QelData(30.0);
        c.AID_1_420 = QelData(40.0);
        c.AID_2_345 = QelData(0.0);
        c.currentInitiative = QelData(-1.0);
        c.claimObject = QelData(0.0);
        // Cleared for each result, so a target seen afterwards was set by this choice and result 7
        // can be checked to leave none.
        c.iniTargetObject = C::NoObject();
        decisions.scripted = {result};
        host.RunIndex(e, C::kMatFaim);
        // The weights follow from levels 20, 30 and 40: 110 less the level for eating (90, 80, 70)
        // and 105 less the level for fetching (85, 75, 65).
        EXPECT_EQ(decisions.Last(), (Rows{{6, 1}, {0, 90}, {1, 85}, {2, 80}, {3, 75}, {4, 70}, {5, 65}}));
        if (result == 7) {
            EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
            EXPECT_TRUE(C::IsNone(c.iniTargetObject));
            continue;
        }
        const bool fetch = result % 2 == 0;
        // Two results share each kind, and the integer division maps them: 1 and 2 give food 0, 3
        // and 4 give food 1, 5 and 6 give food 2.
        EXPECT_TRUE(c.iniTargetObject == Obj(*kept[(result - 1) / 2])) << result;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), fetch ? 3.0 : 1.0) << result;
        EXPECT_EQ(c.claimObject.GetDoubleValue(), fetch ? 1.0 : 0.0) << result;
    }
}

// Rows 0 to 2 are drink, fetch and fill for the first kind of drink, rows 3 to 5 the same for the
// second kind, and row 6 does nothing. Results are one higher than rows. Drinking becomes
// initiative 2, fetching 3 and filling 4.
TEST_F(animal_log_Mind, ThirstDrinksFillsOrFetches) {
    auto& partner = host.CreateObject("partner", 3);
    c.AID_2_451 = Obj(partner);
    auto& bottle = host.CreateObject("bottle", Host::id(C::kDrinkKind1));
    host.SetParent(bottle, &partner);
    auto& tap = host.CreateObject("tap", 3);
    auto& provider = host.CreateObject("provider", 3);
    // A provider is not itself the place to fill at: this attribute names the object that is, so
    // the initiative targets the tap and not the provider.
    provider.attributes[aid::AID_1_106] = Obj(tap);
    auto& puddle = host.CreateObject("puddle", 3);
    puddle.attributes[aid::AID_1_492] = QelData(0.0);
    // Which queries are made depends on the state, so the same position in found can answer
    // different ones. With content 3 the bottle needs no filling, and the first answer goes to the
    // nearby search. With content 0 the filler is asked for first, and the provider only if no
    // filler turns up, which is why the second case begins with an empty object.
    const struct {
        double level, content;
        std::vector<QelData> found;  // filler, provider, nearby A, nearby B, in the order queried
        Rows rows;
        int32_t result;
        double initiative;
    } cases[] = {
        {20, 3, {Obj(puddle)}, {{0, 80}, {1, 70}, {6, 1}}, 1, 2},
        {20, 0, {C::NoObject(), Obj(provider)}, {{2, 75}, {6, 1}}, 3, 4},
        {20, 0, {Obj(tap), Obj(puddle)}, {{2, 75}, {1, 70}, {6, 1}}, 2, 3},
        {50, 3, {Obj(puddle), Obj(puddle)}, {{6, 1}}, 7, 0},
    };
    for (const auto& k : cases) {
        c.AID_1_383 = QelData(k.level);
        bottle.attributes[aid::AID_1_294] = QelData(k.content);
        c.currentInitiative = QelData(-1.0);
        QueriesFind(k.found);
        decisions.scripted = {k.result};
        host.RunIndex(e, C::kMatSoif);
        EXPECT_EQ(decisions.Last(), k.rows) << k.level << "/" << k.content;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.initiative) << k.level << "/" << k.content;
    }
    // The last case filled from the tap the provider names, holding the empty bottle, by action 3.
    EXPECT_TRUE(c.needObject1 == Obj(bottle));
    c.AID_1_383 = QelData(20.0);
    bottle.attributes[aid::AID_1_294] = QelData(0.0);
    c.needObject2 = C::NoObject();
    QueriesFind({C::NoObject(), Obj(provider)});
    decisions.scripted = {3};
    // Values an earlier act, door passage or walk could have left behind. Filling must set all
    // four anew: a leftover range of 20000 would let it walk much too far, and a leftover step or
    // result would start it in the middle or at its end.
    c.iniActGesture = QelData(1.0);  // left from an earlier act
    c.iniSearchRange = QelData(20000.0);  // and a door's range
    c.iniVerbStep = QelData(4.0);
    c.iniGoResult = QelData(2.0);
    host.RunIndex(e, C::kMatSoif);
    EXPECT_TRUE(c.iniTargetObject == Obj(tap));
    EXPECT_TRUE(c.iniActionArgument == Obj(bottle));
    EXPECT_EQ(c.iniActionNumber.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.iniSearchRange.GetDoubleValue(), 3000.0);
    EXPECT_EQ(c.iniActGesture.GetDoubleValue(), 0.0) << "filling acts without the gesture";
    EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 0.0);
    // A drink of the second kind: its own three choices, from 3.
    host.SetParent(bottle, nullptr);
    // The bottle was taken away from the partner just above, so only the second kind is on hand
    // and the first kind's drink row disappears.
    auto& flask = host.CreateObject("flask", Host::id(C::kDrinkKind4));
    host.SetParent(flask, &partner);
    flask.attributes[aid::AID_1_294] = QelData(3.0);
    QueriesFind({});
    decisions.scripted = {4};
    c.currentInitiative = QelData(-1.0);
    host.RunIndex(e, C::kMatSoif);
    EXPECT_EQ(decisions.Last(), (Rows{{3, 80}, {6, 1}}));
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 2.0);
    EXPECT_TRUE(c.iniTargetObject == Obj(flask));
    // The flask empty: each choice of either kind takes up its own element. The queries find a
    // bottle nearby, a filler for the flask and a flask nearby, in that order.
    flask.attributes[aid::AID_1_294] = QelData(0.0);
    auto& nearBottle = host.CreateObject("nearBottle", 3);
    auto& filler = host.CreateObject("filler", 3);
    auto& nearFlask = host.CreateObject("nearFlask", 3);
    nearBottle.attributes[aid::AID_1_492] = QelData(0.0);  // nobody's: the fetch claims it
    nearFlask.attributes[aid::AID_1_492] = QelData(6.0);   // another creature's
    // Claim 1 goes with the bottle that is nobody's and 0 with the flask belonging to another
    // creature; -1 means the choice did not touch the claim. Result 4 is forced although the empty
    // flask offers no row 3, so handling a result does not depend on its row being present.
    const struct {
        int32_t result;
        const qel::engine::Object* target;
        double initiative, claim;
    } choices[] = {{2, &nearBottle, 3, 1}, {4, &flask, 2, -1}, {5, &nearFlask, 3, 0}, {6, &filler, 4, -1}};
    for (const auto& k : choices) {
        QueriesFind({Obj(nearBottle), Obj(filler), Obj(nearFlask)});
        c.currentInitiative = QelData(-1.0);
        c.claimObject = QelData(-1.0);
        c.iniTargetObject = C::NoObject();
        c.iniActionArgument = C::NoObject();
        decisions.scripted = {k.result};
        host.RunIndex(e, C::kMatSoif);
        EXPECT_EQ(decisions.Last(), (Rows{{1, 70}, {5, 75}, {4, 70}, {6, 1}})) << k.result;
        EXPECT_TRUE(c.iniTargetObject == Obj(*k.target)) << k.result;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.initiative) << k.result;
        // Filling is the one choice here that hands something over: the flask travels as the
        // action's argument, while the other results leave the argument cleared.
        EXPECT_TRUE(c.iniActionArgument == (k.result == 6 ? Obj(flask) : C::NoObject())) << k.result;
        EXPECT_EQ(c.claimObject.GetDoubleValue(), k.claim) << k.result;
    }
    // No answer: nothing is taken up.
    c.currentInitiative = QelData(-1.0);
    c.iniTargetObject = C::NoObject();
    c.iniActionNumber = QelData(-1.0);
    decisions.scripted = {0};
    host.RunIndex(e, C::kMatSoif);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), -1.0);
    EXPECT_TRUE(C::IsNone(c.iniTargetObject));
    EXPECT_EQ(c.iniActionNumber.GetDoubleValue(), -1.0);
}

// Checks the exact arguments of the searches, which the matrix tests cannot see because their
// answers ignore them. The expected texts stop before slot 11, where the answer is written, except
// for the rest search, where the incoming value of that slot matters too.
TEST_F(animal_log_Mind, NeedQueriesPassTheirOwnSlots) {
    // Formats an attribute id the way the trace prints it, so the expected texts do not depend on
    // the numeric ids.
    const auto A = [&](int32_t a) { return host.Describe(QelData(a, IDT_AID)); };
    // Thirst: an empty bottle of the first kind in the partner element, so that the filler and
    // the provider are looked for too; nothing is found anywhere.
    auto& partner = host.CreateObject("partner", 3);
    c.AID_2_451 = Obj(partner);
    auto& bottle = host.CreateObject("bottle", Host::id(C::kDrinkKind1));
    host.SetParent(bottle, &partner);
    bottle.attributes[aid::AID_1_294] = QelData(0.0);
    c.AID_1_383 = QelData(20.0);
    QueriesFind({});
    host.RunIndex(e, C::kMatSoif);
    const std::string owner = A(aid::AID_1_492);
    // The order is part of the check: filler, provider, then the nearby search for each kind.
    // QueriesFind hands out answers by position, so the thirst tests rely on this order.
    EXPECT_THAT(Calls("REQUET2"),
                ElementsAre(::testing::StartsWith("REQUET2(id#412, 3000, " + owner + ", 1, 0, 2, " + owner + ", 1, 7, 1, empty, "),
                            ::testing::StartsWith("REQUET2(id#413, 3000, " + A(aid::AID_1_433) +
                                                  ", 1, 1, 0, empty, 0, empty, 1, empty, "),
                            ::testing::StartsWith("REQUET2(id#411, 3000, " + owner + ", 1, 7, 2, " + owner + ", 1, 0, 1, empty, "),
                            ::testing::StartsWith("REQUET2(id#414, 3000, " + owner + ", 1, 7, 2, " + owner + ", 1, 0, 1, empty, ")));
    // Doors and flight.
    host.ClearTrace();
    QueriesFind({});
    host.RunIndex(e, C::kMatPassDoor);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith("REQUET2(id#410, 1500, " + A(aid::AID_1_433) +
                                                                    ", 1, 1, 2, " + A(aid::AID_1_426) + ", 1, 7, 1, empty, ")));
    host.ClearTrace();
    host.RunIndex(e, C::kMatFuite);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith("REQUET2(-1, 600, " + A(aid::AID_2_306) + ", 2, empty, 2, " +
                                                                    A(aid::AID_1_327) + ", 3, 80, 1, empty, ")));
    // Hunger with no partner: each kind of food is looked for around.
    host.ClearTrace();
    c.AID_2_451 = C::NoObject();
    // All three levels are under 50 and no partner can be holding food, so none of the three
    // searches is skipped.
    c.AID_1_418 = c.AID_1_419 = c.AID_1_420 = QelData(20.0);
    host.RunIndex(e, C::kMatFaim);
    const auto food = [&](int32_t a) {
        return ::testing::StartsWith("REQUET2(-1, 3000, " + A(a) + ", 3, 0, 0, empty, 0, empty, 1, empty, ");
    };
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(food(aid::AID_2_418), food(aid::AID_2_419), food(aid::AID_2_420)));
    // A rival of another side, within the attack's range; a place to rest.
    host.ClearTrace();
    // The creature's own value of 7 has to appear in the attack search as the value compared
    // against.
    c.AID_2_200 = QelData(7.0);
    host.RunIndex(e, C::kMatAttaque);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith("REQUET2(-1, 500, " + A(aid::AID_2_200) +
                                                                    ", 2, 7, 0, empty, 0, empty, 1, empty, ")));
    // The place is looked for afresh, whatever the creature targeted before.
    host.ClearTrace();
    // If the search reused this member as it stands, the partner would show up in the last slot;
    // the expected text ends with an empty object instead.
    c.targetObject = Obj(partner);
    host.RunIndex(e, C::kMatRepos);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith("REQUET2(id#410, 1000, empty, empty, empty, 0, empty, 0, empty, 1, empty, " +
                                                                    host.Describe(C::NoObject()) + ")")));
}

// Three small matrices in turn. In pocketing, result 1 pockets (initiative 7), 2 drops the
// initiative and 3 keeps the object in hand. Doors lead to initiative 4 and flight to 10.
TEST_F(animal_log_Mind, PocketingDoorAndFlightRows) {
    auto& stone = host.CreateObject("stone", 5);
    stone.attributes[aid::AID_1_240] = QelData(0.0);
    c.AID_1_101 = Obj(stone);
    // The scorer asks the hand about what it holds, not about an earlier target.
    auto& earlier = host.CreateObject("earlier", 5);
    host.SetAnswer("COUNT", [](qel::engine::LpiCall& call) { call[2] = QelData(1.0); });
    for (double enabled : {0.0, 1.0}) {
        c.initiativesEnabled = QelData(enabled);
        // Reset on every pass to show when the scorer redirects the target: with initiatives off
        // it returns before touching it or counting anything, and with them on it points the
        // target at the held object first.
        c.targetObject = Obj(earlier);
        host.ClearTrace();
        const size_t before = decisions.evaluated.size();
        host.RunIndex(e, C::kInitiativeEmpoche);
        EXPECT_EQ(decisions.evaluated.size() - before, enabled == 1.0 ? 1u : 0u);
        EXPECT_EQ(Calls("COUNT").size(), enabled == 1.0 ? 1u : 0u);
        EXPECT_TRUE(c.targetObject == Obj(enabled == 1.0 ? stone : earlier)) << enabled;
        EXPECT_TRUE(c.AID_1_101 == Obj(stone)) << enabled;
    }
    EXPECT_THAT(Calls("COUNT"), ElementsAre(HasSubstr("@stone")));
    host.ClearAnswer("COUNT");
    host.RunIndex(e, C::kMatEmpoche);
    EXPECT_EQ(decisions.Last(), (Rows{{0, 50}, {2, 55}, {1, 1}}));
    // The earlier value 0 offered the keep row with weight 55, which beats pocketing at 50. With 5
    // that row is gone, leaving pocketing against the fallback.
    stone.attributes[aid::AID_1_240] = QelData(5.0);
    decisions.scripted = {1};
    host.RunIndex(e, C::kMatEmpoche);
    EXPECT_EQ(decisions.Last(), (Rows{{0, 50}, {1, 1}}));
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 7.0);
    // Nothing to pocket drops the initiative; keeping the object in hand leaves it as it was.
    for (int32_t result : {2, 3}) {
        c.currentInitiative = QelData(-1.0);
        decisions.scripted = {result};
        host.RunIndex(e, C::kMatEmpoche);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), result == 2 ? 0.0 : -1.0) << result;
    }

    auto& door = host.CreateObject("door", 3);
    door.attributes[aid::AID_1_481] = QelData(1.0);
    // A door is offered only below tiredness 70, so 69.5 passes and 70 does not. The last case is
    // rested enough at 69, so it is the lock value of 1000 alone that removes the row.
    const struct {
        double tiredness, locked;
        bool row;
    } doors[] = {{80, 0, false}, {70, 0, false}, {69.5, 0, true}, {69, 1000, false}};
    for (const auto& k : doors) {
        c.AID_1_346 = QelData(k.tiredness);
        door.attributes[aid::AID_1_496] = QelData(k.locked);
        QueriesFind({Obj(door)});
        // Markers for what taking a door writes. When no door is offered the initiative still
        // becomes 0, but the time, target, step and result must keep these values.
        c.doorTime = QelData(-5.0);
        c.currentInitiative = QelData(-1.0);
        c.iniTargetObject = C::NoObject();
        c.iniVerbStep = QelData(3.0);
        c.iniGoResult = QelData(2.0);
        host.RunIndex(e, C::kMatPassDoor);
        EXPECT_EQ(decisions.Last(), k.row ? (Rows{{0, 50}, {1, 1}}) : (Rows{{1, 1}})) << k.tiredness;
        EXPECT_EQ(c.doorTime.GetDoubleValue() == -5.0, !k.row);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.row ? 4.0 : 0.0) << k.tiredness;
        EXPECT_TRUE(c.iniTargetObject == (k.row ? Obj(door) : C::NoObject())) << k.tiredness;
        EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), k.row ? 1.0 : 3.0) << k.tiredness;
        EXPECT_EQ(c.iniGoResult.GetDoubleValue(), k.row ? 0.0 : 2.0) << k.tiredness;
    }
    // Only the 69.5 case takes the door, so this range and the action number come from it, and the
    // locked door after it has not changed them.
    EXPECT_EQ(c.iniSearchRange.GetDoubleValue(), 20000.0);
    EXPECT_EQ(c.iniActionNumber.GetDoubleValue(), 7.0);

    auto& wolf = host.CreateObject("wolf", 3);
    QueriesFind({Obj(wolf)});
    host.RunIndex(e, C::kMatFuite);
    EXPECT_EQ(decisions.Last(), (Rows{{0, 50}, {1, 1}}));
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 10.0);
    EXPECT_TRUE(c.iniTargetObject == Obj(wolf));
    QueriesFind({});
    host.RunIndex(e, C::kMatFuite);
    EXPECT_EQ(decisions.Last(), (Rows{{1, 1}}));
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
}

// The distance decides which row is possible and a draw decides whether it is offered. At 250 it
// is the confrontation, at 300 the challenge, and from 600 up to but not including 1000 the
// approach, which activity 15 rules out.
TEST_F(animal_log_Mind, AttackApproachesOrConfrontsByDistanceAndChance) {
    auto& rival = host.CreateObject("rival", 3);
    // The confrontation cases fit a draw of at most 110 less the attack level: 90 allows draws up
    // to 20, 110 only a draw of 0, and 110.5 none. The challenge works the other way and needs a
    // draw of at least the limit: 50 for a rest level of 50, rising to about 94.44 when the
    // rival's posture is 2.
    const struct {
        double x, activity, attack, restLevel, posture, drawLow, drawHigh;
        Rows rows;
    } cases[] = {
        {250, 0, 90, 0, 0, 19.99, 20, {{2, 100}, {0, 1}}},
        {250, 0, 90, 0, 0, 20, 20.01, {{0, 1}}},
        {250, 0, 110, 0, 0, 0, 0, {{2, 100}, {0, 1}}},
        {250, 0, 110.5, 0, 0, 0, 0, {{0, 1}}},
        {300, 0, 200, 100, 0, 0, 0, {{0, 1}}},
        {300, 0, 200, 50, 0, 50, 50.01, {{3, 100}, {0, 1}}},
        {300, 0, 200, 50, 0, 49.99, 50, {{0, 1}}},
        {300, 0, 200, 50, 2, 94.43, 94.44, {{0, 1}}},
        {300, 0, 200, 50, 2, 94.45, 94.46, {{3, 100}, {0, 1}}},
        {600, 0, 200, 0, 0, 0, 100, {{1, 50}, {0, 1}}},
        {600, 15, 200, 0, 0, 0, 100, {{0, 1}}},
        {999, 0, 200, 0, 0, 0, 100, {{1, 50}, {0, 1}}},
        {1000, 0, 200, 0, 0, 0, 100, {{0, 1}}},
    };
    for (const auto& k : cases) {
        host.MoveObject(rival, k.x, 0, 0);
        rival.attributes[aid::AID_1_56] = QelData(k.posture);
        c.AID_1_436 = QelData(k.activity);
        c.AID_1_327 = QelData(k.attack);
        c.AID_2_327 = QelData(k.restLevel);
        QueriesFind({Obj(rival)});
        // Pins the random draw to a hundredth on one side of a limit. The cases from 600 on use
        // the full 0 to 100, because the approach does not depend on the draw.
        animal_test::SeedFor({{k.drawLow, k.drawHigh}});
        host.ClearTrace();
        host.RunIndex(e, C::kMatAttaque);
        EXPECT_EQ(decisions.Last(), k.rows) << k.x << "/" << k.drawLow;
        EXPECT_THAT(Calls("GETDISTANCE"), ElementsAre(::testing::StartsWith("GETDISTANCE(" + host.Describe(Obj(e.object())) + ", " +
                                                                            host.Describe(Obj(rival)) + ", 100000)")));
    }
    // At 600 in activity 0 the approach row (50) beats the fallback (1) without a script, so this
    // follows the real choice through to its effects.
    host.MoveObject(rival, 600, 0, 0);
    c.AID_1_436 = QelData(0.0);
    QueriesFind({Obj(rival)});
    host.RunIndex(e, C::kMatAttaque);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 8.0);
    EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), 11.0);
    EXPECT_TRUE(c.activityGoAnimation == Kid(C::kGromBlock + 9));
    rival.attributes[aid::AID_1_346] = QelData(100.0);  // not measured at all
    QueriesFind({Obj(rival)});
    host.RunIndex(e, C::kMatAttaque);
    // The same 100000 is the limit passed to GETDISTANCE, so an unmeasured rival counts as farther
    // than any row allows.
    EXPECT_EQ(c.tempValue9.GetDoubleValue(), 100000.0);
    // Undone first, so that the second attribute has to rule out the measurement by itself.
    rival.attributes[aid::AID_1_346] = QelData(0.0);
    rival.attributes[aid::AID_2_200] = QelData(100.0);  // nor this one
    QueriesFind({Obj(rival)});
    host.RunIndex(e, C::kMatAttaque);
    EXPECT_EQ(c.tempValue9.GetDoubleValue(), 100000.0);
    // What each choice leaves: none, the approach that forces the confrontation after it, the
    // confrontation, the challenge.
    const struct {
        // The initiative starts at -1 and the forced need at -2, so a forced value of -2 means the
        // choice left it alone. Only the approach sets it.
        int32_t result;
        double initiative, forced;
        bool targets;
    } choices[] = {{1, 0, -2, false}, {2, 8, 11, true}, {3, 11, -2, true}, {4, 12, -2, true}};
    for (const auto& k : choices) {
        QueriesFind({Obj(rival)});
        c.currentInitiative = QelData(-1.0);
        c.forcedInitiative = QelData(-2.0);
        c.iniTargetObject = C::NoObject();
        // The rival is still unmeasured from the part above, so these results are scripted and
        // each branch is taken whatever rows are offered.
        decisions.scripted = {k.result};
        host.RunIndex(e, C::kMatAttaque);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.initiative) << k.result;
        EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), k.forced) << k.result;
        EXPECT_TRUE(c.iniTargetObject == (k.targets ? Obj(rival) : C::NoObject())) << k.result;
    }
}

// On a comfortable place the cases fit a draw limit of 25 plus the tiredness below 45 and a flat
// 75 from 45 on: 30 gives 55, 44.5 gives 69.5, and 45 accepts 72. On another place the creature
// must be more than 300 away from it, the limit is 65, and tiredness 20 is not enough.
TEST_F(animal_log_Mind, RestIsDrawnByTirednessAndThePlace) {
    auto& bench = host.CreateObject("bench", 3);
    const struct {
        double tiredness, comfy, x, drawLow, drawHigh;
        bool row;
        double length;  // -1: 60 + draw / 2
    } cases[] = {
        {30, 1, 500, 54.99, 55, true, -1},  {30, 1, 500, 55, 55.01, false, -1}, {100, 1, 500, 74.99, 75, true, -1},
        {100, 1, 500, 75, 75.01, false, -1}, {45, 1, 500, 72, 73, true, -1},   {44.5, 1, 500, 69.4, 69.5, true, -1},
        {44.5, 1, 500, 69.5, 69.6, false, -1}, {20, 0, 500, 0, 100, false, 55},   {90, 0, 300, 0, 10, false, 55},
        {90, 0, 301, 0, 10, true, 55},       {90, 0, 301, 64.99, 65, true, 55}, {90, 0, 301, 65, 65.01, false, 55},
    };
    for (const auto& k : cases) {
        bench.attributes[aid::AID_1_481] = QelData(k.comfy);
        host.MoveObject(bench, k.x, 0, 0);
        c.AID_1_346 = QelData(k.tiredness);
        QueriesFind({Obj(bench)});
        c.currentInitiative = QelData(-1.0);
        animal_test::SeedFor({{k.drawLow, k.drawHigh}});
        host.ClearTrace();
        host.RunIndex(e, C::kMatRepos);
        EXPECT_THAT(Calls("GETDISTANCE"), ElementsAre(::testing::StartsWith("GETDISTANCE(" + host.Describe(Obj(e.object())) + ", " +
                                                                            host.Describe(Obj(bench)) + ", ")));
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.row ? 9.0 : 0.0) << k.tiredness << "/" << k.x;
        EXPECT_EQ(decisions.Last(), k.row ? (Rows{{0, 30}, {1, 1}}) : (Rows{{1, 1}}))
            << k.tiredness << "/" << k.x << "/" << k.drawLow;
        // A comfortable place makes the rest longer with the draw: a draw of 50 gives 60 + 25 =
        // 85, against a fixed 55 elsewhere. randomValue still holds the draw after the run. The
        // length is written even when the rest row is not offered, so the check applies to every
        // case.
        const double length = k.length < 0 ? 60 + c.randomValue.GetDoubleValue() / 2 : k.length;
        EXPECT_DOUBLE_EQ(c.iniVerbCount.GetDoubleValue(), length);
        if (k.row) {
            EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 9.0);
            EXPECT_EQ(c.iniTempValue3.GetDoubleValue(), 1.0);
        }
    }
    // No place around: the creature rests where it is, whatever distance was measured before.
    c.AID_1_346 = QelData(90.0);
    // A stale distance of 5 is within 300 and would rule the rest out if the matrix used it
    // without having found a place.
    c.tempValue2 = QelData(5.0);
    QueriesFind({});
    animal_test::SeedFor({{0, 10}});
    host.RunIndex(e, C::kMatRepos);
    EXPECT_EQ(decisions.Last(), (Rows{{0, 30}, {1, 1}}));
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 55.0);
}

// ---- initiative actions

TEST_F(animal_log_Mind, EachInitiativeCodeRunsItsBodyAction) {
    auto& thing = host.CreateObject("thing", 3);
    // The code is rounded down to pick the action but stored unchanged, so 3.7 runs the fetch and
    // remains 3.7. Codes 6 and 13 have no action: they end the initiative and leave nothing
    // pending, whereas 9999 ends it with a pending action.
    const struct {
        double code;
        const char* call;  // an entry point the body action calls; null: none
        double after;
        double pending;
        bool keepsHandle;  // the initiative takes the body action's travel handle
        bool targets;      // the body action is handed the initiative's target
    } cases[] = {
        {1, "UPDATEPARENT", 0, 1, false, true}, {2, nullptr, 0, 1, false, true},  {3.7, "STARTDEX", 3.7, 1, true, true},
        {7, nullptr, 0, 1, false, false},       {8, "STARTDEX", 0, 1, true, false}, {10, "GETROTATIONANGLE", 0, 1, false, true},
        {6, nullptr, 0, 0, false, false},       {13, nullptr, 0, 0, false, false}, {9999, nullptr, 0, 1, false, false},
    };
    for (const auto& k : cases) {
        c.targetObject = C::NoObject();
        c.currentInitiative = QelData(k.code);
        c.iniTargetObject = Obj(thing);
        c.iniVerbStep = QelData(3.0);  // a fetch at its reaching step
        c.iniVerbCount = QelData(1.0);
        c.iniGoResult = QelData(0.0);
        // A marker that every case overwrites, with 1 where an action was run or accepted and 0
        // where the code has none.
        c.actionPending = QelData(5.0);
        c.handMoveHandle = QelData(0.0);
        // The 55 stays unless the initiative takes over the travel handle, which among these codes
        // only the fetch and the walk do.
        c.initiativeMoveHandle = QelData(55.0);
        c.iniSearchRange = QelData(2500.0);
        c.searchRange = QelData(1.0);
        thing.attributes[aid::AID_1_240] = QelData(1.0);
        host.ClearTrace();
        host.RunIndex(e, C::kInitiativeAction);
        if (k.call) {
            EXPECT_FALSE(Calls(k.call).empty()) << k.code;
        }
        EXPECT_TRUE(c.initiativeMoveHandle == (k.keepsHandle ? c.handMoveHandle : QelData(55.0))) << k.code;
        EXPECT_TRUE(c.targetObject == (k.targets ? Obj(thing) : C::NoObject())) << k.code;
        if (k.code == 8) {
            EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 1.0);  // the walk set off
        }
        // A fetch and a walk go as far as the initiative's range.
        EXPECT_EQ(c.searchRange.GetDoubleValue(), k.keepsHandle ? 2500.0 : 1.0) << k.code;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.after) << k.code;
        EXPECT_EQ(c.actionPending.GetDoubleValue(), k.pending) << k.code;
    }
    // The fetch kept its progress in the initiative.
    c.currentInitiative = QelData(3.0);
    // The step goes in as 3 and comes out as 4 in the initiative's own member, so progress made
    // inside the shared body action is copied back. The next run depends on this, since it starts
    // from step 4.
    c.iniVerbStep = QelData(3.0);
    c.iniVerbCount = QelData(1.0);
    c.iniTargetObject = Obj(thing);
    c.AID_1_101 = C::NoObject();
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), 4.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 3.0);
    // Confirmed, not for the pocket: a fetch of two has one left and starts again.
    c.iniVerbCount = QelData(2.0);
    c.iniTempValue3 = QelData(0.0);
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 3.0);
    c.iniVerbStep = QelData(1.0);
    // An occupied hand at the first step ends the fetch with result 3, and any result other than 0
    // here also clears the current initiative.
    c.AID_1_101 = Obj(thing);  // a busy hand: the fetch fails and the initiative ends
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
}

// The initiative keeps its own target, range, argument, action number and step. They are lent to
// the shared body action for the run, and the step and result are taken back afterwards, so the
// next tick resumes in the right place.
TEST_F(animal_log_Mind, ActingOnATargetLendsItsOwnParametersAndKeepsItsStep) {
    auto& tap = host.CreateObject("tap", 3);
    auto& bottle = host.CreateObject("bottle", 3);
    const struct {
        // This value goes into iniActGesture. With 0 the act is over in the same step, giving
        // result 1 and no initiative; with 1 it moves on to step 4 with the result still 0, and
        // initiative 4 continues.
        double endsAfterAct;
        double step, result, initiative;
    } cases[] = {{0, 3, 1, 0}, {1, 4, 0, 4}};
    for (const auto& k : cases) {
        // Emptied so that the action and argument found on the tap were written in this case and
        // not in the one before.
        tap.attributes.clear();
        c.currentInitiative = QelData(4.0);
        c.iniTargetObject = Obj(tap);
        c.iniSearchRange = QelData(3000.0);
        c.iniVerbStep = QelData(3.0);  // at the element: it acts
        c.iniActionArgument = Obj(bottle);
        c.iniActionNumber = QelData(7.0);
        c.iniActGesture = QelData(k.endsAfterAct);
        c.iniGoResult = QelData(0.0);
        c.iniVerbCount = QelData(1.0);
        // Acting does not lend iniVerbCount, so this 77 must survive; a 1 here would mean the
        // initiative's count had been copied over it.
        c.verbCount = QelData(77.0);
        c.handMoveHandle = QelData(0.0);
        c.initiativeMoveHandle = QelData(55.0);
        host.RunIndex(e, C::kInitiativeAction);
        EXPECT_TRUE(c.initiativeMoveHandle == c.handMoveHandle) << k.endsAfterAct;
        EXPECT_EQ(tap.attributes[aid::AID_ACTION].GetDoubleValue(), 7.0) << k.endsAfterAct;
        EXPECT_TRUE(tap.attributes[aid::AID_ACTION_ARG1] == Obj(bottle)) << k.endsAfterAct;
        EXPECT_EQ(c.searchRange.GetDoubleValue(), 3000.0);
        EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), k.step) << k.endsAfterAct;
        EXPECT_EQ(c.iniGoResult.GetDoubleValue(), k.result) << k.endsAfterAct;
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.initiative) << k.endsAfterAct;
        EXPECT_EQ(c.verbCount.GetDoubleValue(), 77.0);  // acting takes no count
    }
}

// Resting shares the body action's members but lends fewer of them than acting does. The count of
// 60 reaches verbCount, while the range of 1234 and the empty target must come through unchanged,
// even though the initiative has its own values for both.
TEST_F(animal_log_Mind, RestLendsOnlyItsStepCountScratchAndResult) {
    auto& thing = host.CreateObject("thing", 3);
    c.currentInitiative = QelData(9.0);
    c.iniTargetObject = Obj(thing);
    c.iniSearchRange = QelData(3000.0);
    c.iniVerbStep = QelData(4.0);  // standing again: the rest ends
    c.iniVerbCount = QelData(60.0);
    c.iniGoResult = QelData(0.0);
    c.AID_1_56 = QelData(0.0);
    c.targetObject = C::NoObject();
    c.searchRange = QelData(1234.0);
    c.handMoveHandle = QelData(0.0);
    // The rest takes over the travel handle as well, so 55 has to become the 0 set just above.
    c.initiativeMoveHandle = QelData(55.0);
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.initiativeMoveHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.verbCount.GetDoubleValue(), 60.0);
    // The rest has no range and no target: those body-action members keep their values.
    EXPECT_EQ(c.searchRange.GetDoubleValue(), 1234.0);
    EXPECT_TRUE(C::IsNone(c.targetObject));
    // A rest that has just begun goes on.
    c.currentInitiative = QelData(9.0);
    // At step 1 the same count of 60 leaves the result at 0, so the initiative survives the tick,
    // in contrast to step 4.
    c.iniVerbStep = QelData(1.0);
    c.iniVerbCount = QelData(60.0);
    c.iniGoResult = QelData(0.0);
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 9.0);
}

// Codes 11 and 12 both turn to the target, play a gesture and end in one tick. They differ in the
// gesture and in what is written on the target: a creature is given action 8 or 9, the user gets
// nothing for 11 and action 10 for 12.
TEST_F(animal_log_Mind, ConfrontingAsksTheTargetForItsAction) {
    auto& rival = host.CreateObject("rival", 3);
    const struct {
        double code;
        bool user;
        double action;  // 0: nothing written
    } cases[] = {{11, false, 8}, {11, true, 0}, {12, false, 9}, {12, true, 10}};
    for (const auto& k : cases) {
        auto& target = k.user ? host.User() : rival;
        // The attributes outlive a case on both the rival and the user, so they are erased to let
        // a missing write show up as missing.
        target.attributes.erase(aid::AID_ACTION);
        target.attributes.erase(aid::AID_ACTION_ARG2);
        c.currentInitiative = QelData(k.code);
        c.iniTargetObject = Obj(target);
        // Left by an earlier head turn: the creature turns its whole body to the target.
        c.targetObject = C::NoObject();
        // With this number left from a head turn, the code has to replace it before turning;
        // otherwise the rotation of the whole body checked below would not happen.
        c.globalAnimNumber = QelData(2.0);
        // An angle of 40 gives the creature something to turn by, so that a rotation animation is
        // started.
        host.SetAnswer("GETROTATIONANGLE", [](qel::engine::LpiCall& call) { call[5] = QelData(40.0); });
        host.ClearTrace();
        host.RunIndex(e, C::kInitiativeAction);
        ASSERT_FALSE(Calls("GETROTATIONANGLE").empty());
        EXPECT_THAT(Calls("GETROTATIONANGLE").front(), ::testing::StartsWith("GETROTATIONANGLE(" + host.Describe(Obj(target)) + ", "));
        EXPECT_EQ(Calls("STARTANIMROTATE").size(), 1u) << k.code << "/" << k.user;
        // Then the gesture itself: the threat or the challenge.
        ASSERT_FALSE(Calls("STARTANIM").empty());
        // The last plain animation is the gesture, entry 17 for code 11 and entry 21 for code 12.
        // The rotation is not in this list, since Calls matches the name up to the parenthesis.
        EXPECT_THAT(Calls("STARTANIM").back(),
                    ::testing::StartsWith("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, k.code == 11 ? 17 : 21), &e) +
                                          ", 1, 0, 1, 1, 0, "))
            << k.code << "/" << k.user;
        // The presence test comes first because indexing a map inserts a missing key, which would
        // make an unwritten action look written.
        EXPECT_EQ(target.attributes.count(aid::AID_ACTION) ? target.attributes[aid::AID_ACTION].GetDoubleValue() : 0.0,
                  k.action)
            << k.code << "/" << k.user;
        // The action names the creature as the one who asks.
        EXPECT_EQ(target.attributes.count(aid::AID_ACTION_ARG2), k.action == 0 ? 0u : 1u) << k.code << "/" << k.user;
        if (k.action != 0) {
            EXPECT_TRUE(target.attributes[aid::AID_ACTION_ARG2] == Obj(e.object())) << k.code << "/" << k.user;
        }
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), k.code == 11 ? 8.0 : 14.0);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
    }
}

// Code 5 is a fetch that supplies its own target from the pile in AID_4_529. It stays current both
// when the pile is empty and after a fetch ends, so the following tick can take an object from the
// pile again.
TEST_F(animal_log_Mind, FetchingFromThePileTakesItsFirstObjectAgainAndAgain) {
    c.currentInitiative = QelData(5.0);
    c.iniTargetObject = C::NoObject();
    c.AID_4_529.PileClear();
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 5.0);
    EXPECT_TRUE(C::IsNone(c.iniTargetObject));
    EXPECT_THAT(host.callNames(&e), ElementsAre("GETPILESIZE"));  // no body action runs
    auto& shell = host.CreateObject("shell", 3);
    auto& stone = host.CreateObject("stone", 3);
    c.AID_4_529.PileAppend(Obj(shell));
    c.AID_4_529.PileAppend(Obj(stone));
    // The pile's size goes into the members at places 140 and 141; 145 and 146 are not touched.
    c.tempValue7 = QelData(-1.0);
    // Both size members start at -1, which is also what the trace shows as arguments 1 and 2
    // before the answer.
    c.medicAmount = QelData(-1.0);
    c.tempValue4 = QelData(44.0);
    c.tempValue5 = QelData(55.0);
    // Two different values are returned, neither equal to a marker, so a swap of the two output
    // slots or a write to the wrong members would be noticed.
    host.SetAnswer("GETPILESIZE", [](qel::engine::LpiCall& call) {
        call[1] = QelData(9.0);
        call[2] = QelData(2.0);
    });
    // Taken from the pile after a request cleared the initiative: a fetch of one object starts.
    c.iniVerbCount = QelData(0.0);
    c.iniVerbStep = QelData(0.0);
    // All of these are wrong for a fetch on purpose: with a count, step and range of 0 and the old
    // result 3 it could not run. Taking an object from the pile must set them to 1, 1, 3000 and 0.
    c.iniSearchRange = QelData(0.0);
    c.iniGoResult = QelData(3.0);  // the end of the last fetch
    host.ClearTrace();
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_THAT(Calls("GETPILESIZE"), ElementsAre("GETPILESIZE([@shell, @stone], -1, -1) \u2192 [1]=9 \u2192 [2]=2"));
    EXPECT_EQ(c.tempValue7.GetDoubleValue(), 9.0);
    EXPECT_EQ(c.medicAmount.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.tempValue4.GetDoubleValue(), 44.0);
    EXPECT_EQ(c.tempValue5.GetDoubleValue(), 55.0);
    host.ClearAnswer("GETPILESIZE");
    EXPECT_TRUE(c.iniTargetObject == Obj(shell));
    // The fetch starts at step 1 and already runs in the tick that took the object, so the step is
    // 2 by the time it is read.
    EXPECT_EQ(c.iniVerbStep.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.iniVerbCount.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.iniGoResult.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.iniSearchRange.GetDoubleValue(), 3000.0);
    EXPECT_EQ(Calls("STARTDEX").size(), 0u);  // the walk is prepared; it sets off at the next step
    // With the target cleared, the run first has to take an object from the pile, and the occupied
    // hand then ends that fetch. Code 3 goes to 0 after such a failure; code 5 only lets go of its
    // target and remains current.
    c.iniTargetObject = C::NoObject();
    c.iniVerbStep = QelData(1.0);
    c.iniVerbCount = QelData(1.0);
    c.AID_1_101 = Obj(shell);  // busy hand: the fetch ends at once, the pile's first object comes back
    host.RunIndex(e, C::kInitiativeAction);
    EXPECT_TRUE(C::IsNone(c.iniTargetObject));
    EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 5.0);
}

}  // namespace
