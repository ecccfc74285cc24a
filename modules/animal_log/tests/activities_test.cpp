// The activity manager, its phases, its choice matrix and the work matrices of the activities.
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
using ::testing::SizeIs;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;
using Rows = animal_test::Decisions::Rows;

namespace {

using qel::test::Obj;
using qel::test::Kid;

// Builds one creature per test and drives its entry points by table index through host.RunIndex,
// while the engine calls they make are answered by the test and recorded in a trace. The order of
// the members matters: host must exist before Make uses it, c is taken from e, and decisions is
// attached to the host after the creature has been created and activated.
class animal_log_Activity : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());
    animal_test::Decisions decisions{host};

    // The attributes are written before the activation, so the creature already has them when it
    // starts. Three timers are then stopped, the manager's among them, so that moving the clock
    // with host.Advance does not run ticks behind the test's back; the tests of the timer start it
    // again themselves.
    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Write(el, aid::AID_1_293, QelData(7.0));
        host.Activate(el, 7);
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        host.RunIndex(el, C::krandomize);
        // Drops the calls made during creation and by krandomize, so that exact counts in the
        // tests, such as a single TIME or STARTDEX, start from nothing.
        host.ClearTrace();
        return el;
    }
    // The host's clock is divided by 1000 because the manager's time members are compared in that
    // unit: Advance(500) moves this value by 0.5.
    double Now() const { return static_cast<double>(host.Now()) / 1000.0; }
    // A query's slots up to the one that receives the element, as the engine shows them.
    void ExpectSlots(const std::vector<QelData>& query, const std::vector<QelData>& slots) {
        // ASSERT and not EXPECT, since a shorter query would make the loop read past its end. It
        // leaves this helper alone, and the calling test carries on.
        ASSERT_GE(query.size(), slots.size());
        for (size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(host.Describe(query[i]), host.Describe(slots[i])) << "slot " << i;
    }
    // The opening parenthesis is part of the prefix, so asking for STARTANIM does not also return
    // the STARTANIMROTATE calls. The lines keep the order of the trace, which the ElementsAre
    // checks depend on.
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // The queries answer these elements in turn, then none; each query's slots are kept.
    std::vector<std::vector<QelData>> queries;
    // Scripts REQUET2. A call first stores a copy of its twelve slots, then gets the next element
    // of found in slot 11, or a default SITID when the list is used up. Because the copy comes
    // first, slot 11 in queries still shows what the caller passed. Calling this again clears the
    // record and starts with the new list.
    void QueriesFind(std::vector<QelData> found) {
        queries.clear();
        host.SetAnswer("REQUET2", [this, found, i = size_t(0)](qel::engine::LpiCall& call) mutable {
            queries.emplace_back(call.argv, call.argv + 12);
            call[11] = i < found.size() ? found[i] : QelData(SITID());
            ++i;
        });
    }
    // The same answer goes to whichever pair is measured. Tests that need a distance per pair
    // install an answer of their own that looks at slots 0 and 1.
    void Distances(double d) {
        host.SetAnswer("GETDISTANCE", [d](qel::engine::LpiCall& call) { call[2] = QelData(d); });
    }
    void Angle(double a) {
        host.SetAnswer("GETROTATIONANGLE", [a](qel::engine::LpiCall& call) { call[5] = QelData(a); });
    }
    // A manager tick that passes the time gate.
    void Tick() {
        // The gate needs more than 2, so a start time 3 back opens it. A tick that passes is
        // expected to move the start time to now, which is why it has to be set back before each
        // run.
        c.activityStartTime = QelData(Now() - 3);
        host.RunIndex(e, C::kActiviteMngr);
    }
};

// ---- the manager

TEST_F(animal_log_Activity, ATickTooSoonChangesNothingButTheElapsedTime) {
    host.Advance(10000);
    c.AID_1_436 = QelData(13.0);
    c.activityMode = QelData(0.0);
    c.activityStartTime = QelData(Now() - 2);  // 2 is not more than 2
    host.RunIndex(e, C::kActiviteMngr);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.elapsedTime.GetDoubleValue(), 2.0);
    // A closed gate must stop the manager before it asks for the time or evaluates a matrix, so
    // both records stay empty.
    EXPECT_THAT(Calls("TIME"), IsEmpty());
    EXPECT_THAT(decisions.evaluated, IsEmpty());
    // An activity of 15 asked from outside opens every tick.
    c.AID_1_307 = QelData(15.0);
    // The start time is still 2 back, so the gate alone would stay closed; the request in
    // AID_1_307 is what opens it. Phase 0 then goes to 3, as it does for activity 9 in
    // ThePhaseRunsItsScript.
    host.RunIndex(e, C::kActiviteMngr);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.activityStartTime.GetDoubleValue(), Now());
}

// Here 15 is the current activity and not a request. A start time of now would close the gate and
// a move handle of 4 would hold another activity back as busy, yet the phase goes from 0 to 3 and
// the start time is stamped again. The second tick, 0.5 later, finds phase 3 and runs the work.
TEST_F(animal_log_Activity, ActivityFifteenRunsItsPhaseOnEveryTickEvenWhenBusy) {
    host.Advance(10000);
    c.AID_1_436 = QelData(15.0);
    c.activityMode = QelData(0.0);
    c.moveHandle = QelData(4.0);
    c.activityStartTime = QelData(Now());
    host.RunIndex(e, C::kActiviteMngr);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 3.0);
    EXPECT_THAT(Calls("TIME"), SizeIs(1));
    EXPECT_THAT(decisions.evaluated, IsEmpty());  // no choice: the full tick is skipped
    host.Advance(500);
    host.RunIndex(e, C::kActiviteMngr);
    EXPECT_EQ(c.activityStartTime.GetDoubleValue(), Now());
    EXPECT_THAT(decisions.evaluated, SizeIs(1));  // the work phase's interrupted defence
}

// Sets one member at a time, first without and then with a stop request in actionPending. A busy
// creature keeps phase 0, while a free one runs its phase and reaches 3. The stop request makes
// the busy rows run as well.
TEST_F(animal_log_Activity, ABusyCreatureKeepsItsActivityUnlessAStopIsAsked) {
    const struct {
        QelData C::*member;
        double value;
        // The rows fix the limits from both sides: AID_1_346 holds the creature at 70 but not at
        // 69.5, AID_1_56 at 2 but not at 1, and AID_1_437 at 1 but not at 0.
        bool free;
    } cases[] = {
        {&C::currentInitiative, 3, false}, {&C::activityMoveHandle, 2, false}, {&C::moveHandle, 2, false},
        {&C::AID_1_437, 1, false},         {&C::AID_1_56, 2, false},           {&C::globalAnimHandle, 2, false},
        {&C::AID_1_346, 70, false},        {&C::AID_1_346, 69.5, true},        {&C::AID_1_56, 1, true},
        {&C::AID_1_437, 0, true},
    };
    host.Advance(200000);
    for (bool stop : {false, true}) {
        for (const auto& k : cases) {
            c.AID_1_436 = QelData(13.0);
            c.activityMode = QelData(0.0);
            // With a check time of now the regular choice is not due, so an evaluation in this
            // loop can come from the stop request alone.
            c.activityCheckTime = QelData(Now());
            c.actionPending = QelData(stop ? 1.0 : 0.0);
            c.*k.member = QelData(k.value);
            // Result 1 names no next activity, so a choice that does run leaves activity 13 in
            // place and the phase can still go from 0 to 3.
            decisions.scripted = {1};
            const size_t before = decisions.evaluated.size();
            Tick();
            const bool free = k.free || stop;
            EXPECT_EQ(c.activityMode.GetDoubleValue(), free ? 3.0 : 0.0) << k.value << " stop " << stop;
            EXPECT_EQ(decisions.evaluated.size() - before, stop ? 1u : 0u) << k.value << " stop " << stop;
            // The start time is stamped for a busy creature too: passing the gate is enough,
            // whatever the tick then does.
            EXPECT_EQ(c.activityStartTime.GetDoubleValue(), Now());
            // Back to 0, or this member would still block when the next row tests another one.
            c.*k.member = QelData(0.0);
        }
    }
}

// A choice is due when more than 120 have passed since activityCheckTime, when a request is
// waiting in AID_3_435, or when the current activity is 0. Exactly 120 is not enough, and a
// request of 2 counts where -1 does not.
TEST_F(animal_log_Activity, TheChoiceRunsAtMostEvery120UnlessAskedOrIdle) {
    const struct {
        double request, sinceChoice, activity;
        bool runs;
    } cases[] = {
        {0, 100, 13, false}, {0, 120, 13, false}, {0, 121, 13, true},
        {2, 0, 13, true},    {0, 0, 0, true},     {-1, 0, 13, false},
    };
    host.Advance(500000);
    for (const auto& k : cases) {
        c.AID_3_435 = QelData(k.request);
        c.AID_1_436 = QelData(k.activity);
        c.activityMode = QelData(1.0);
        const double before = Now() - k.sinceChoice;
        c.activityCheckTime = QelData(before);
        decisions.scripted = {1};
        const size_t n = decisions.evaluated.size();
        host.ClearTrace();
        Tick();
        EXPECT_EQ(decisions.evaluated.size() - n, k.runs ? 1u : 0u) << k.request << "/" << k.sinceChoice;
        // A tick measures two spans in this order: since the start time for the gate, then since
        // the last choice. The second is expected in each row, so also where the request or the
        // idle activity settles the matter without it.
        EXPECT_THAT(Calls("DTEMPS"), ElementsAre(::testing::StartsWith("DTEMPS(1, " + host.Describe(QelData(Now() - 3)) + ", "),
                                                 ::testing::StartsWith("DTEMPS(1, " + host.Describe(QelData(before)) + ", ")))
            << k.request << "/" << k.sinceChoice;
        // The check time may move only when the choice ran. If a tick without a choice moved it as
        // well, the count would begin again each time and 120 would never be passed.
        EXPECT_EQ(c.activityCheckTime.GetDoubleValue(), k.runs ? Now() : before) << k.request << "/" << k.sinceChoice;
        decisions.scripted.clear();
    }
}

// Result 3 takes the code waiting in AID_1_307, here 13. The same tick then starts it: AID_1_523
// becomes the target in AID_1_442, nextActivity goes back to 0 and the history in AID_4_307 gains
// one entry.
TEST_F(animal_log_Activity, AChosenActivityStartsOnceAndTheSameOneIsNotRestarted) {
    host.Advance(500000);
    c.AID_1_523 = QelData(SITID{1, 2, 3});
    c.AID_1_436 = QelData(0.0);
    decisions.scripted = {3};  // take AID_1_307
    c.AID_1_307 = QelData(13.0);
    Tick();
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 13.0);
    EXPECT_TRUE(c.AID_1_442 == QelData(SITID{1, 2, 3}));
    EXPECT_EQ(c.nextActivity.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_4_307.PileSize(), 1);
    // The same code again: no second start, the work phase goes on.
    c.nextActivity = QelData(13.0);
    // A check time of now keeps the choice from running, so the manager meets the 13 set by hand.
    // It equals the current activity, and so no entry is added to the history and nextActivity
    // keeps its 13 instead of being cleared.
    c.activityCheckTime = QelData(Now());
    // An angle of 0 is within the 5 to either side that tracking accepts, so the creature follows
    // its target rather than turning, which gives the one STARTDEX below.
    Angle(0);
    Distances(100);
    Tick();
    EXPECT_EQ(c.AID_4_307.PileSize(), 1);
    EXPECT_EQ(c.nextActivity.GetDoubleValue(), 13.0);
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);  // tracker walked: the step reset after Aller
    EXPECT_THAT(Calls("STARTDEX"), SizeIs(1));
}

// ---- starting an activity

TEST_F(animal_log_Activity, EachCodeFindsItsTargetOrIsDropped) {
    auto& controller = host.CreateObject("controller");
    // The value only has to be recognisable: an attempt to start an activity is expected to copy
    // it from the controller into AID_4_265, at the same place as the code in AID_4_307.
    controller.attributes[aid::AID_1_265] = QelData(42.0);
    auto& found = host.CreateObject("found");
    const QelData place(SITID{5, 6, 7});
    // Stands for the expected content of slots 2 to 4. Own names AID_1_492 with 1 and 7 after it,
    // Any leaves slot 2 empty and has the number 0 in the other two, AnyNoValue also leaves slot 4
    // empty, and None expects no query to be made.
    enum Query { None, Own, Any, AnyNoValue };
    // A dropped code ends with activity and phase 0 and with initiativesEnabled at 1. Codes 1 to 8
    // begin in phase 1 and switch initiativesEnabled to 0, the accepted ones above 8 begin in
    // phase 3 and keep it at 1. Codes 9, 10 and 18 are dropped without asking, even with an
    // element on offer. Codes 16 and 17 start even when nothing is found, with the number 0 as
    // their target.
    const struct {
        // 8.9 asks the same query as 8 but starts in phase 3 like the codes above it, so the
        // fraction is ignored in picking the query and counts in picking the phase.
        double code;
        Query query;
        int32_t kind;  // identifier-table index of the class asked for
        bool finds;
        // Fills the route AID_4_523, of which code 12 needs at least one entry. Codes 13, 14 and
        // 15 need a place in AID_1_523 instead, which the next field controls.
        double routeSize;
        bool assigned;
        // what follows
        double activity, phase, needs;
        int target;  // 0 none, 1 the found element, 2 the number 1, 3 the assigned place, 4 the number 0
    } cases[] = {
        {1, Own, 422, true, 0, false, 1, 1, 0, 1},     {2, Own, 413, true, 0, false, 2, 1, 0, 1},
        {3, Own, 423, true, 0, false, 3, 1, 0, 1},     {4, Any, 424, true, 0, false, 4, 1, 0, 1},
        {5, Own, 425, true, 0, false, 5, 1, 0, 1},     {6, Own, 424, true, 0, false, 6, 1, 0, 1},
        {7, Own, 426, true, 0, false, 7, 1, 0, 1},     {8, Own, 426, true, 0, false, 8, 1, 0, 1},
        {8.9, Own, 426, false, 0, false, 0, 0, 1, 0},  {9, None, 0, true, 0, false, 0, 0, 1, 0},
        {8.9, Own, 426, true, 0, false, 8.9, 3, 1, 1},
        {10, None, 0, true, 0, false, 0, 0, 1, 0},     {11, AnyNoValue, 424, true, 0, false, 11, 3, 1, 1},
        {11, AnyNoValue, 424, false, 0, false, 0, 0, 1, 0},
        {12, None, 0, false, 2, false, 12, 3, 1, 2},   {12, None, 0, false, 0, false, 0, 0, 1, 0},
        {13, None, 0, false, 0, true, 13, 3, 1, 3},    {13, None, 0, false, 0, false, 0, 0, 1, 0},
        {14, None, 0, false, 0, true, 14, 3, 1, 3},    {15, None, 0, false, 0, true, 15, 3, 1, 3},
        {15, None, 0, false, 0, false, 0, 0, 1, 0},    {16, Own, 426, true, 0, false, 16, 3, 1, 1},
        {16, Own, 426, false, 0, false, 16, 3, 1, 4},  {17, Own, 427, false, 0, false, 17, 3, 1, 4},
        {17, Own, 427, true, 0, false, 17, 3, 1, 1},   {18, None, 0, true, 0, false, 0, 0, 1, 0},
    };
    c.AID_CONTROLLER = Obj(controller);
    for (const auto& k : cases) {
        const std::string what = std::to_string(k.code) + (k.finds ? " found" : "");
        QueriesFind(k.finds ? std::vector<QelData>{Obj(found)} : std::vector<QelData>{});
        c.AID_4_523 = QelData();
        for (int i = 0; i < k.routeSize; ++i) c.AID_4_523.AddPile(place);
        c.AID_1_523 = k.assigned ? place : C::NoObject();
        // The start values differ from what a start writes, so a member that was left alone can be
        // seen: -5 stays in AID_1_442 for a dropped code, and wanderIndex keeps its 4 under code
        // 13 but becomes 1 under 12 and 15.
        c.AID_1_442 = QelData(-5.0);
        c.wanderIndex = QelData(4.0);
        c.trackingFlag = QelData(1.0);
        c.activityStep = QelData(6.0);
        c.activityMode = QelData(2.0);
        // Set to the opposite of the expected value, so the check fails if the start does not
        // write it.
        c.initiativesEnabled = QelData(k.needs ? 0.0 : 1.0);
        // The history is not emptied between rows and keeps growing. Entry counts from 1, so the
        // newest code is found at this size plus one.
        const int32_t history = c.AID_4_307.PileSize();
        c.nextActivity = QelData(k.code);
        host.RunIndex(e, C::kActuActivite);
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), k.activity) << what;
        EXPECT_EQ(c.activityMode.GetDoubleValue(), k.phase) << what;
        EXPECT_EQ(c.initiativesEnabled.GetDoubleValue(), k.needs) << what;
        // The code is cleared for a dropped activity as well, so that a failed attempt is not left
        // standing as the next one.
        EXPECT_EQ(c.nextActivity.GetDoubleValue(), 0.0) << what;
        EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0) << what;
        // Every attempt is recorded with the controller's clock.
        EXPECT_EQ(c.AID_4_307.PileSize(), history + 1) << what;
        EXPECT_EQ(C::Entry(c.AID_4_307, history + 1).GetDoubleValue(), k.code) << what;  // oldest first
        EXPECT_EQ(C::Entry(c.AID_4_265, history + 1).GetDoubleValue(), 42.0) << what;
        switch (k.target) {
            case 0: EXPECT_EQ(c.AID_1_442.GetDoubleValue(), -5.0) << what; break;
            case 1: EXPECT_TRUE(c.AID_1_442 == Obj(found)) << what; break;
            case 2: EXPECT_TRUE(c.AID_1_442 == QelData(1.0)) << what; break;
            case 3: EXPECT_TRUE(c.AID_1_442 == place) << what; break;
            case 4: EXPECT_TRUE(c.AID_1_442 == QelData(0.0)) << what; break;
        }
        if (k.code == 12) {
            EXPECT_EQ(c.wanderIndex.GetDoubleValue(), 1.0) << what;
        }
        if (k.code == 15) {
            EXPECT_EQ(c.wanderIndex.GetDoubleValue(), 1.0) << what;
            EXPECT_EQ(c.trackingFlag.GetDoubleValue(), 0.0) << what;
        }
        if (k.code == 13) {
            EXPECT_EQ(c.wanderIndex.GetDoubleValue(), 4.0) << what;
        }
        if (k.query == None) {
            EXPECT_THAT(queries, IsEmpty()) << what;
            continue;
        }
        // ASSERT, because queries[0] is read next and would be out of range if no query had been
        // made.
        ASSERT_THAT(queries, SizeIs(1)) << what;
        const auto& q = queries[0];
        EXPECT_TRUE(q[0] == Kid(k.kind)) << what;
        EXPECT_EQ(q[1].GetDoubleValue(), 20000.0) << what;
        if (k.query == Own) {
            EXPECT_EQ(q[2].GetAID(), aid::AID_1_492) << what;
        } else {
            EXPECT_TRUE(q[2].IsEmpty()) << what;
        }
        // Equality and IsEmpty are both tested, so that an empty slot cannot pass for the number
        // 0.
        EXPECT_TRUE(q[3] == QelData(k.query == Own ? 1.0 : 0.0) && !q[3].IsEmpty()) << what;
        if (k.query == Own) {
            EXPECT_EQ(q[4].GetDoubleValue(), 7.0) << what;
        }
        if (k.query == Any) {
            EXPECT_TRUE(q[4] == QelData(0.0) && !q[4].IsEmpty()) << what;
        }
        if (k.query == AnyNoValue) {
            EXPECT_TRUE(q[4].IsEmpty()) << what;
        }
        // No second or third criterion.
        EXPECT_TRUE(q[5] == QelData(0.0) && !q[5].IsEmpty()) << what;
        EXPECT_TRUE(q[6].IsEmpty()) << what;
        EXPECT_TRUE(q[7] == QelData(0.0) && !q[7].IsEmpty()) << what;
        EXPECT_TRUE(q[8].IsEmpty()) << what;
        EXPECT_EQ(q[9].GetDoubleValue(), 1.0) << what;
        EXPECT_TRUE(q[10].IsEmpty()) << what;
        // The record was taken before the answer was written, so this is the blank the caller put
        // into the slot and not the element found.
        EXPECT_TRUE(q[11] == C::NoObject()) << what;
    }
}

// Phase 0 moves on at once, to 1 for activity 8 and to 3 for activity 9, and 0.9 behaves like 0.
// Phases 1 to 3 stay where they are, and 4 and -1 match no script. The verb count going from 9 to
// 1 shows that phase 2 or 3 ran its reset, which needs the step to be below 1.
TEST_F(animal_log_Activity, ThePhaseRunsItsScript) {
    const struct {
        double phase, activity;
        double phaseAfter;
        bool searchReset;
    } cases[] = {
        {0, 8, 1, false}, {0, 9, 3, false}, {0.9, 3, 1, false}, {1, 3, 1, false},
        {2, 3, 2, true},  {3, 16, 3, true}, {4, 3, 4, false},   {-1, 3, -1, false},
    };
    for (const auto& k : cases) {
        c.activityMode = QelData(k.phase);
        c.AID_1_436 = QelData(k.activity);
        c.activityStep = QelData(0.0);
        c.activityVerbCount = QelData(9.0);
        host.RunIndex(e, C::kActiviteControlMode);
        EXPECT_EQ(c.activityMode.GetDoubleValue(), k.phaseAfter) << k.phase << "/" << k.activity;
        EXPECT_EQ(c.activityVerbCount.GetDoubleValue(), k.searchReset ? 1.0 : 9.0) << k.phase << "/" << k.activity;
    }
}

// ---- the work block and the search phase

TEST_F(animal_log_Activity, TheSearchPhaseResetsTheWorkBlockOnlyBetweenSteps) {
    // A step of 0.7 is treated like 0: below 1 no step is under way and the block may be reset.
    // Step 6, a go-to, must keep its target and destination, or it would lose them in the middle.
    for (double step : {0.0, 0.7, 6.0}) {
        const QelData thing(SITID{1, 1, 1});
        // All the members get values that the reset does not produce, so that a reset and an
        // untouched member cannot be confused.
        for (QelData C::*m : {&C::activityTarget, &C::activityDestination}) c.*m = thing;
        for (QelData C::*m : {&C::activityTargetKind, &C::activityDestinationKind, &C::activityGoAnimation})
            c.*m = Kid(5);
        for (QelData C::*m : {&C::activityVerbCount, &C::activitySearchRange, &C::activityGoResult,
                              &C::activityVerbStep, &C::activityMoveHandle, &C::activityCallbackKey,
                              &C::activityTempValue, &C::activityActionNumber})
            c.*m = QelData(9.0);
        c.activityMode = QelData(2.0);
        c.AID_1_436 = QelData(12.0);
        c.activityStep = QelData(step);
        host.RunIndex(e, C::kChercheActivite);
        const bool reset = step < 1;
        EXPECT_TRUE(c.activityTarget == (reset ? C::NoObject() : thing)) << step;
        EXPECT_TRUE(c.activityDestination == (reset ? C::NoObject() : thing)) << step;
        for (QelData C::*m : {&C::activityTargetKind, &C::activityDestinationKind, &C::activityGoAnimation})
            EXPECT_TRUE(c.*m == (reset ? C::NoId() : Kid(5))) << step;
        // These are in the order of the loop below, so the two lists must be changed together. The
        // verb count and the verb step restart at 1, the other five at 0.
        const double after[] = {1, 0, 0, 1, 0, 0, 0};
        int i = 0;
        for (QelData C::*m : {&C::activityVerbCount, &C::activitySearchRange, &C::activityGoResult,
                              &C::activityVerbStep, &C::activityMoveHandle, &C::activityCallbackKey,
                              &C::activityTempValue})
            EXPECT_EQ((c.*m).GetDoubleValue(), reset ? after[i++] : 9.0) << step << " member " << i;
        EXPECT_EQ(c.activityActionNumber.GetDoubleValue(), 9.0) << step;  // not part of the reset
        // The reset is limited to the work block: phase, activity and step must come out as they
        // went in, for a reset and for a running step alike.
        EXPECT_EQ(c.activityMode.GetDoubleValue(), 2.0);
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 12.0);
        EXPECT_EQ(c.activityStep.GetDoubleValue(), step);
    }
}

// ---- the work phase

TEST_F(animal_log_Activity, EachActivityRunsItsOwnWorkMatrix) {
    // Activity 15 has two matrices: the full defence while it stands and the interrupted one while
    // moveHandle shows a travel. Activities 16, 11 and 3 have none, so the work phase does its
    // reset and makes no engine call.
    const struct {
        double activity, travel;
        QelData C::*matrix;
        // The first call in the trace shows the new matrix while it is still empty, as matrix2{}
        // or matrix5{}. The number alone does not identify it, since tracking and the interrupted
        // defence both have 3 choices; the first call after the base row tells those apart.
        int32_t choices;
        const char* firstCall;  // the first entry point after the base row
    } cases[] = {
        {12, 0, &C::wanderMatrix, 2, "GETPILESIZE"},
        {13, 0, &C::trackerMatrix, 3, "GETROTATIONANGLE"},
        {14, 0, &C::huntMatrix, 2, "GETDISTANCE"},
        {15, 0, &C::defenceMatrix, 5, "GETDISTANCE"},
        {15, 3, &C::defenceInterruptMatrix, 3, "REQUET2"},
        {17, 0, &C::goSleepMatrix, 4, "REQUET2"},
        {16, 0, nullptr, 0, nullptr},
        {11, 0, nullptr, 0, nullptr},
        {3, 0, nullptr, 0, nullptr},
    };
    QueriesFind({});
    for (const auto& k : cases) {
        host.ClearTrace();
        c.AID_1_436 = QelData(k.activity);
        c.activityMode = QelData(3.0);
        c.moveHandle = QelData(k.travel);
        c.activityStep = QelData(0.0);
        c.activityVerbCount = QelData(9.0);
        decisions.scripted = {0};  // no branch: only which matrix ran is seen
        const size_t n = decisions.evaluated.size();
        host.RunIndex(e, C::kTravailActivite);
        EXPECT_EQ(c.activityVerbCount.GetDoubleValue(), 1.0) << k.activity;  // the start reset
        EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0) << k.activity;
        if (!k.matrix) {
            EXPECT_EQ(decisions.evaluated.size(), n) << k.activity;
            EXPECT_THAT(host.calls(&e), IsEmpty()) << k.activity;
            decisions.scripted.clear();
            continue;
        }
        EXPECT_EQ(decisions.evaluated.size(), n + 1) << k.activity;
        const auto calls = host.calls(&e);
        ASSERT_FALSE(calls.empty());
        EXPECT_THAT(calls[0], HasSubstr("matrix" + std::to_string(k.choices) + "{}")) << k.activity;
        size_t first = 0;
        while (first < calls.size() && calls[first].rfind("ADDROW(", 0) == 0) ++first;
        // The loop above can run to the end of the trace when there is nothing but rows, so this
        // keeps calls[first] within range.
        ASSERT_LT(first, calls.size());
        EXPECT_EQ(calls[first].rfind(std::string(k.firstCall) + "(", 0), 0u) << k.activity << ": " << calls[first];
        const auto evals = Calls("EVALMATRIX");
        ASSERT_THAT(evals, SizeIs(1));
        // The matrix is expected to be emptied once it has been evaluated, so that the next run
        // builds a new one instead of adding its rows to the old.
        EXPECT_EQ((c.*k.matrix).GetType(), QelData::TYPE_EMPTY);
        // The sleep query names the class of resting places; the defence query any class.
        if (k.activity == 17) {
            EXPECT_TRUE(queries.back()[0] == Kid(410));
        }
        if (k.activity == 15 && k.travel) {
            EXPECT_EQ(queries.back()[0].GetDoubleValue(), -1.0);
        }
    }
}

// Runs three go-to steps that end differently. A walk that sets off leaves phase 3 with the step
// back at 0, a second one shows that activityTarget outlives this, and a step without a
// destination drops the phase to 0 and clears the target too.
TEST_F(animal_log_Activity, AGoToStepStartsInTheSameCallAndEndsByItsResult) {
    auto& post = host.CreateObject("post");
    c.AID_4_523 = QelData();
    c.AID_4_523.AddPile(Obj(post));
    c.AID_1_436 = QelData(12.0);
    c.activityMode = QelData(3.0);
    c.activityStep = QelData(0.0);
    c.wanderIndex = QelData(1.0);
    // 500 is below the 20000 at which wandering gives the route up, so the walk is offered with 99
    // against the 1 of the base row.
    Distances(500);
    host.RunIndex(e, C::kTravailActivite);  // the matrix picks the walk, Aller sets off now
    EXPECT_THAT(decisions.Last(), ElementsAre(Pair(0, 1), Pair(1, 99)));
    EXPECT_THAT(Calls("STARTDEX"), SizeIs(1));
    // The matrix set the step to 6 and the walk began within the same call, so the 0 means that
    // the step is over. The route index below has already moved on to the second entry.
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 3.0);
    EXPECT_TRUE(c.activityDestination == C::NoObject());
    EXPECT_TRUE(c.goAnimation == C::NoId());
    EXPECT_EQ(c.wanderIndex.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 12.0);
    // A step of its own to an element: the step reset keeps the element worked on.
    host.Finish(static_cast<int32_t>(c.moveHandle.GetDoubleValue()));
    c.activityStep = QelData(6.0);
    c.activityTarget = Obj(post);
    c.activityDestination = Obj(post);
    host.RunIndex(e, C::kTravailActivite);
    EXPECT_THAT(Calls("STARTDEX"), SizeIs(2));
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 3.0);
    EXPECT_TRUE(c.activityTarget == Obj(post));
    EXPECT_TRUE(c.activityDestination == C::NoObject());
    // A step with nowhere to go: Aller reports 2 and the whole work is reset.
    c.activityStep = QelData(6.0);
    c.activityDestination = C::NoObject();
    c.activityDestinationKind = C::NoId();
    c.activityTarget = Obj(post);
    host.RunIndex(e, C::kTravailActivite);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.activityTarget == C::NoObject());
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
}

TEST_F(animal_log_Activity, AnActStepLendsItsStateUntilTheBodyActionEnds) {
    auto& bed = host.CreateObject("bed");
    c.AID_1_436 = QelData(17.0);
    c.activityMode = QelData(3.0);
    c.activityStep = QelData(0.0);
    // 20 is not above the 50 that lying down on the spot needs, so with a bed found the act on it
    // is the one row beside the base row.
    c.AID_1_346 = QelData(20.0);
    QueriesFind({Obj(bed)});
    host.RunIndex(e, C::kTravailActivite);
    EXPECT_THAT(decisions.Last(), ElementsAre(Pair(0, 1), Pair(3, 97)));
    // ChercheAgir took its first step: it goes on, nothing is reset.
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 4.0);
    // The act goes over several calls: the step stays 4 while activityVerbStep moves from 1 to 2,
    // the point at which the next call goes on.
    EXPECT_EQ(c.activityVerbStep.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.activityGoResult.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.activityTarget == Obj(bed));
    EXPECT_EQ(c.activityActionNumber.GetDoubleValue(), 8.0);
    EXPECT_EQ(c.activitySearchRange.GetDoubleValue(), 20000.0);
    EXPECT_EQ(c.searchRange.GetDoubleValue(), 20000.0);  // lent
    // Holding something else ends it with 3: the full end reset.
    auto& stick = host.CreateObject("stick");
    c.AID_1_101 = Obj(stick);
    c.activityVerbStep = QelData(1.0);
    host.RunIndex(e, C::kTravailActivite);
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.activityTarget == C::NoObject());
    // The end reset takes back step, phase and target but not the activity, so 17 is still current
    // and can begin again from phase 0.
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 17.0);
    // At the element with nothing to do but end: 1, the full end reset too.
    c.AID_1_101 = C::NoObject();
    c.activityMode = QelData(3.0);
    c.activityStep = QelData(4.0);
    c.activityTarget = Obj(bed);
    c.activityVerbStep = QelData(3.0);
    c.activityActionNumber = QelData(0.0);
    c.activityActGesture = QelData(0.0);
    c.activityGoResult = QelData(0.0);
    c.activityGoAnimation = C::Entry(c.AID_4_542, 12);  // lent, and not left for the next walk
    // This and the next three members get values that the end reset has to undo; the checks after
    // the run compare them with none, none, 0 and 1.
    c.activityDestinationKind = Kid(C::kDoorKind);
    c.activityTargetKind = Kid(C::kDoorKind);
    c.activitySearchRange = QelData(20000.0);
    c.activityVerbCount = QelData(3.0);
    host.RunIndex(e, C::kTravailActivite);
    EXPECT_TRUE(c.goAnimation == C::NoId());
    EXPECT_TRUE(c.activityDestinationKind == C::NoId());
    EXPECT_TRUE(c.activityTargetKind == C::NoId());
    EXPECT_EQ(c.activitySearchRange.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.activityVerbCount.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 0.0);
    EXPECT_TRUE(c.activityTarget == C::NoObject());
    EXPECT_EQ(c.activityGoResult.GetDoubleValue(), 0.0);
}

// Step 10 turns the creature to activityTarget, plays the warning and then writes action 8 on the
// target with the creature as its argument. The write needs a distance below 800, so 799 writes
// and 800 does not. For the user nothing is written even at 10, though the turn and the gestures
// are still played.
TEST_F(animal_log_Activity, AWarningIsWrittenOnlyOnANearbyElementThatIsNotTheUser) {
    auto& intruder = host.CreateObject("intruder");
    const struct {
        bool user;
        double distance;
        bool written;
    } cases[] = {{false, 799, true}, {false, 800, false}, {true, 10, false}};
    for (const auto& k : cases) {
        const QelData target = k.user ? Obj(host.User()) : Obj(intruder);
        // The elements live through all rows, so an action written in an earlier row would make
        // the count below wrong.
        intruder.attributes.erase(aid::AID_ACTION);
        host.User().attributes.erase(aid::AID_ACTION);
        Distances(k.distance);
        Angle(40);
        c.AID_1_436 = QelData(15.0);
        c.activityMode = QelData(3.0);
        c.activityStep = QelData(10.0);
        c.activityTarget = target;
        c.globalAnimNumber = QelData(2.0);  // left by a head turn
        host.ClearTrace();
        host.RunIndex(e, C::kTravailActivite);
        EXPECT_THAT(Calls("STARTANIMROTATE"), SizeIs(1)) << k.distance;  // it turns
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 8.0) << k.distance;
        // The turn's steps, then the warning gesture: a face and a body animation.
        const auto anim = [&](int32_t entry, const std::string& rest) {
            // Matches the start of the call: the animation is an entry of AID_4_542, rest gives
            // the arguments after it, and whatever follows those is left open.
            return ::testing::StartsWith("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, entry), &e) + rest);
        };
        EXPECT_THAT(Calls("STARTANIM"), ElementsAre(anim(19, ", 1, 0, 1, 2, 1, "), anim(17, ", 1, 0, 1, 1, 0, "))) << k.distance;
        EXPECT_THAT(Calls("CLEANPILE"), SizeIs(1)) << k.distance;
        EXPECT_THAT(Calls("GETUSERSID"), SizeIs(1));
        EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
        // The distance from the one warned to the creature.
        bool measured = false;
        // More than one distance may be measured in the run, so the loop looks for one with the
        // target first and the creature second; a measure taken the other way round does not
        // count.
        for (const std::string& call : Calls("GETDISTANCE"))
            measured |= call.rfind("GETDISTANCE(" + host.Describe(target) + ", " + host.Describe(Obj(e.object())) + ", ", 0) == 0;
        EXPECT_TRUE(measured) << k.distance;
        const auto& attributes = (k.user ? host.User() : intruder).attributes;
        // ASSERT, because the calls of at() below throw when the attribute is absent.
        ASSERT_EQ(attributes.count(aid::AID_ACTION), k.written ? 1u : 0u) << k.distance;
        if (k.written) {
            EXPECT_EQ(attributes.at(aid::AID_ACTION).GetDoubleValue(), 8.0);
            EXPECT_TRUE(attributes.at(aid::AID_ACTION_ARG2) == Obj(e.object()));
        }
    }
}

// Step 11 is the go-to that the chase of activity 14 uses. With a destination a travel begins and
// kPiloteIntrus is started on a timer; without one no timer may appear and the phase falls to 0.
TEST_F(animal_log_Activity, APilotedStepSchedulesTheIntruderWatchOnlyWhenATravelStarted) {
    auto& prey = host.CreateObject("prey");
    for (bool travels : {true, false}) {
        host.ClearTrace();
        // The first round leaves this timer pending. Unless it is stopped, the second round, which
        // expects none, would find the old one.
        host.StopTimers(e, static_cast<uint32_t>(Host::id(C::kPiloteIntrus)));
        // The first round also leaves the handle of its travel behind; 0 lets the second begin
        // with no travel under way.
        c.moveHandle = QelData(0.0);
        c.AID_1_436 = QelData(14.0);
        c.activityMode = QelData(3.0);
        c.activityStep = QelData(11.0);
        c.activityDestination = travels ? Obj(prey) : C::NoObject();
        c.activityDestinationKind = C::NoId();
        c.activityGoAnimation = C::Entry(c.AID_4_542, 12);
        // 777 and the 5 below are arbitrary values that the reset has to replace with 0 and 1,
        // whether or not a travel started.
        c.activitySearchRange = QelData(777.0);
        c.activityVerbCount = QelData(5.0);
        host.RunIndex(e, C::kTravailActivite);
        EXPECT_EQ(host.TimerPending(e, static_cast<uint32_t>(Host::id(C::kPiloteIntrus))), travels) << travels;
        EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
        // Either end resets the go-to block and the body action's animation.
        EXPECT_TRUE(c.goAnimation == C::NoId()) << travels;
        EXPECT_EQ(c.activitySearchRange.GetDoubleValue(), 0.0) << travels;
        EXPECT_EQ(c.activityVerbCount.GetDoubleValue(), 1.0) << travels;
        EXPECT_EQ(c.activityGoResult.GetDoubleValue(), 0.0) << travels;
        EXPECT_TRUE(c.activityDestination == C::NoObject()) << travels;
        EXPECT_EQ(c.activityMode.GetDoubleValue(), travels ? 3.0 : 0.0) << travels;
        if (travels) {
            EXPECT_TRUE(c.callbackKey == Kid(C::kPiloteIntrus));
            EXPECT_THAT(host.callArgsOf(e, "STARTLOGIC").back(),
                        qel::test::Like("STARTLOGIC(" + host.Describe(Kid(C::kPiloteIntrus), &e) + ", 1000, -1, %)"));
        }
    }
}

// ---- the activity choice matrix

TEST_F(animal_log_Activity, TheChoiceMatrixAddsTheRowsOfTheState) {
    auto& partner = host.CreateObject("partner");
    // The partner's attributes AID_1_467 and AID_2_471 decide on row 4. With a store of 10 and no
    // 11 in the history, a food value of 6 adds the row and 5 does not.
    c.AID_2_451 = Obj(partner);
    const struct {
        // Row 2 needs a code in AID_1_307 and no current activity, so the same code under activity
        // 3 adds nothing. The second case has a request and a stop together and gets both their
        // rows; the one for the stop scores higher, 102 against 100.
        double request, outside, activity, stop, phase, food, store;
        bool elevenTaken;
        // The ranges in which the next two random draws must fall. In phase 1 a first draw from 95
        // up adds row 5 and a second one below 3 adds row 6; phases 2 and 3 add neither for the
        // same draws. The narrow ranges test the edges: 95 to 95.01 adds the row, 94.99 to 95 does
        // not.
        std::pair<double, double> draws[2];
        Rows rows;
    } cases[] = {
        {0, 0, 13, 0, 3, 5, 10, false, {{96, 100}, {0, 2.9}}, {{0, 1}}},
        {13, 0, 13, 1, 3, 0, 10, false, {{0, 90}, {50, 60}}, {{0, 1}, {1, 100}, {3, 102}}},
        {0, 5, 0, 0, 0, 0, 10, false, {{50, 60}, {50, 60}}, {{0, 1}, {2, 99}}},
        {0, 5, 3, 0, 0, 0, 10, false, {{50, 60}, {50, 60}}, {{0, 1}}},
        {0, 0, 3, 0, 1, 0, 10, false, {{95, 95.01}, {50, 60}}, {{0, 1}, {5, 98}}},
        {0, 0, 3, 0, 1, 0, 10, false, {{94.99, 95}, {50, 60}}, {{0, 1}}},
        {0, 0, 3, 0, 1, 0, 10, false, {{50, 60}, {2.99, 3}}, {{0, 1}, {6, 97}}},
        {0, 0, 3, 0, 1, 0, 10, false, {{50, 60}, {3, 3.01}}, {{0, 1}}},
        {0, 0, 3, 0, 1, 0, 10, false, {{96, 100}, {0, 2.9}}, {{0, 1}, {5, 98}, {6, 97}}},
        {0, 0, 3, 0, 2, 0, 10, false, {{96, 100}, {0, 2.9}}, {{0, 1}}},
        {0, 0, 3, 0, 3, 6, 10, false, {{50, 60}, {50, 60}}, {{0, 1}, {4, 0}}},
        {0, 0, 3, 0, 3, 6, 10, true, {{50, 60}, {50, 60}}, {{0, 1}}},
        {0, 0, 3, 0, 3, 9, 10, true, {{50, 60}, {50, 60}}, {{0, 1}, {4, 0}}},
        {0, 0, 3, 0, 3, 8, 10, true, {{50, 60}, {50, 60}}, {{0, 1}}},
        {0, 0, 11, 0, 3, 9, 10, true, {{50, 60}, {50, 60}}, {{0, 1}}},
        {0, 0, 3, 0, 3, 5, 10, false, {{50, 60}, {50, 60}}, {{0, 1}}},
    };
    for (const auto& k : cases) {
        c.AID_3_435 = QelData(k.request);
        c.AID_1_307 = QelData(k.outside);
        c.AID_1_436 = QelData(k.activity);
        c.actionPending = QelData(k.stop);
        c.activityMode = QelData(k.phase);
        partner.attributes[aid::AID_1_467] = QelData(k.food);
        partner.attributes[aid::AID_2_471] = QelData(k.store);
        // Builds a fresh history for the row. An 11 in it raises what row 4 asks for: 9 out of 10
        // is now needed where 6 was enough, and 8 no longer does. While 11 itself is the current
        // activity, even 9 adds nothing.
        c.AID_4_307 = QelData();
        c.AID_4_307.PileAppend(QelData(4.0));
        if (k.elevenTaken) {
            c.AID_4_307.PileAppend(QelData(11.0));
        }
        // The seed is set right before the run, as a draw made in between would use up the first
        // range and shift the second.
        animal_test::SeedFor({k.draws[0], k.draws[1]});
        decisions.scripted = {0};
        host.RunIndex(e, C::kMatChangeActivite);
        EXPECT_EQ(decisions.Last(), k.rows) << k.request << " " << k.outside << " " << k.activity << " " << k.food;
        // The value matches the place of 11 in the history: 4 is entry 1 and 11 is entry 2, and 0
        // means that it is absent.
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), k.elevenTaken ? 2.0 : 0.0);
        EXPECT_EQ(c.changeActivityMatrix.GetType(), QelData::TYPE_EMPTY);
    }
}

TEST_F(animal_log_Activity, TheChoiceBranchesSetTheNextActivity) {
    // Results count from 1 while rows count from 0, so result 2 belongs to row 1 and result 4 to
    // row 3. Result 4 drops the activity and clears the stop, 5, 6 and 7 choose activities 11, 16
    // and 12, and 1, 8 and 0 leave all five members as they were.
    const struct {
        int32_t result;
        double outside;
        // The members start at 0, 7, 3, 13 and 1, so those values mean untouched. Result 3 also
        // sets initiativesEnabled by the code it takes: 0 for 5 and 8, 1 for 9 and 12, the same
        // split as when an activity starts.
        double next, needs, activity, request, stop;
    } cases[] = {
        {1, 5, 0, 7, 3, 13, 1},  {3, 5, 5, 0, 3, 13, 1},   {3, 12, 12, 1, 3, 13, 1},
        {3, 8, 8, 0, 3, 13, 1},  {3, 9, 9, 1, 3, 13, 1},
        {4, 5, 0, 1, 0, 13, 0},  {5, 5, 11, 7, 3, 13, 1},  {6, 5, 16, 7, 3, 13, 1},
        {7, 5, 12, 7, 3, 13, 1}, {8, 5, 0, 7, 3, 13, 1},   {0, 5, 0, 7, 3, 13, 1},
    };
    for (const auto& k : cases) {
        c.nextActivity = QelData(0.0);
        c.initiativesEnabled = QelData(7.0);
        c.AID_1_436 = QelData(3.0);
        c.AID_3_435 = QelData(13.0);
        c.actionPending = QelData(1.0);
        c.AID_1_307 = QelData(k.outside);
        decisions.scripted = {k.result};
        host.RunIndex(e, C::kMatChangeActivite);
        EXPECT_EQ(c.nextActivity.GetDoubleValue(), k.next) << k.result;
        EXPECT_EQ(c.initiativesEnabled.GetDoubleValue(), k.needs) << k.result;
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), k.activity) << k.result;
        EXPECT_EQ(c.AID_3_435.GetDoubleValue(), k.request) << k.result;
        EXPECT_EQ(c.actionPending.GetDoubleValue(), k.stop) << k.result;
    }
    // The request goes through MODIF, whose slot [1] names the activity to take up.
    host.SetAnswer("MODIF", [](qel::engine::LpiCall& call) {
        // Slot 0 has to be copied before it is overwritten. The 0.5 left there must turn up
        // nowhere: the next activity is the 13 from slot 1, and the request is cleared to 0.
        call[1] = call[0];
        call[0] = QelData(0.5);
    });
    c.AID_3_435 = QelData(13.0);
    c.nextActivity = QelData(0.0);
    decisions.scripted = {2};
    host.RunIndex(e, C::kMatChangeActivite);
    EXPECT_EQ(c.nextActivity.GetDoubleValue(), 13.0);
    EXPECT_EQ(c.AID_3_435.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls("MODIF"), ElementsAre(HasSubstr("13, 0, 0, 1")));
}

// ---- the work matrices

TEST_F(animal_log_Activity, WanderingWalksTheRouteAndEndsAfterIt) {
    auto& a = host.CreateObject("a");
    auto& b = host.CreateObject("b");
    c.AID_4_523 = QelData();
    // AddPile puts a new entry in front, so the route has to be filled from its end: b goes in
    // first and finishes as entry 2.
    c.AID_4_523.AddPile(Obj(b));
    c.AID_4_523.AddPile(Obj(a));  // entry 1 is a
    const struct {
        // The fraction of the index is ignored in picking the place but kept in the count: 1.6
        // goes to entry 1 and becomes 2.6. A place 19999 away is walked to, one at 20000 ends the
        // activity although the index still moves on. Index 3 is past the two entries and goes
        // back to 1, while 0.5 stays as it is.
        double index, distance;
        Rows rows;
        double indexAfter, activity;
        bool walks;
    } cases[] = {
        {1, 19999, {{0, 1}, {1, 99}}, 2, 12, true},
        {1.6, 100, {{0, 1}, {1, 99}}, 2.6, 12, true},
        {2, 100, {{0, 1}, {1, 99}}, 3, 12, true},
        {1, 20000, {{0, 1}}, 2, 0, false},
        {3, 100, {{0, 1}}, 1, 0, false},
        {0.5, 100, {{0, 1}}, 0.5, 0, false},
    };
    for (const auto& k : cases) {
        Distances(k.distance);
        c.AID_1_436 = QelData(12.0);
        c.activityMode = QelData(3.0);
        c.activityStep = QelData(0.0);
        c.wanderIndex = QelData(k.index);
        c.activityGoAnimation = C::Entry(c.AID_4_542, 12);  // left by an earlier chase
        host.ClearTrace();
        host.RunIndex(e, C::kMatTravailErrance);
        // Index 3 and index 0.5 select no place, so no particular measure is asked for there.
        if (k.index >= 1 && k.index < 3) {
            EXPECT_THAT(Calls("GETDISTANCE"),
                        ElementsAre(::testing::StartsWith("GETDISTANCE(" + host.Describe(Obj(e.object())) + ", " +
                                                          host.Describe(Obj(k.index < 2 ? a : b)) + ", ")))
                << k.index;
        }
        EXPECT_EQ(decisions.Last(), k.rows) << k.index << "/" << k.distance;
        EXPECT_EQ(c.wanderIndex.GetDoubleValue(), k.indexAfter) << k.index;
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), k.activity) << k.index << "/" << k.distance;
        EXPECT_EQ(c.activityStep.GetDoubleValue(), k.walks ? 6.0 : 0.0);
        if (k.walks) {
            EXPECT_TRUE(c.activityDestination == Obj(k.index < 2 ? a : b)) << k.index;
            EXPECT_EQ(c.activitySearchRange.GetDoubleValue(), 10000.0);
            EXPECT_TRUE(c.activityGoAnimation == C::NoId());
        } else {
            EXPECT_EQ(c.activityMode.GetDoubleValue(), 0.0);
        }
        EXPECT_EQ(c.wanderMatrix.GetType(), QelData::TYPE_EMPTY);
    }
    // Past the route, or at an entry with no place, the activity is cleared before any answer.
    for (double index : {3.0, 0.5}) {
        c.AID_1_436 = QelData(12.0);
        c.activityMode = QelData(3.0);
        c.wanderIndex = QelData(index);
        // Result 0 takes no branch, so an activity of 0 with the phase still at 3 shows that the
        // clearing happens while the rows are being gathered. In the table above the phase is 0
        // too, which is the work of the branch.
        decisions.scripted = {0};
        host.RunIndex(e, C::kMatTravailErrance);
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 0.0) << index;
        EXPECT_EQ(c.activityMode.GetDoubleValue(), 3.0) << index;
    }
}

// An angle of more than 5 to either side gives a turn on the spot and leaves the step at 0. Within
// that the creature follows with step 6, walking at a distance of 1100 and running at 1101.
// Running shows in trackingFlag 1 and in entry 16 of AID_4_542 as the animation; walking clears
// both.
TEST_F(animal_log_Activity, TrackingTurnsToTheTargetOrFollowsItWalkingOrRunning) {
    auto& target = host.CreateObject("target");
    c.AID_1_442 = Obj(target);
    const struct {
        double angle, distance;
        Rows rows;
        double step, far;
        bool runs;
    } cases[] = {
        {30, 500, {{0, 1}, {1, 99}}, 0, 0, false},
        {-5.5, 500, {{0, 1}, {1, 99}}, 0, 0, false},
        {5, 1100, {{0, 1}, {2, 98}}, 6, 0, false},
        {-5, 1101, {{0, 1}, {2, 98}}, 6, 1, true},
    };
    for (const auto& k : cases) {
        Angle(k.angle);
        Distances(k.distance);
        c.activityStep = QelData(0.0);
        // Following writes 0 or 1 here, so a 0.5 that survives proves that a turn leaves the flag
        // alone.
        c.trackingFlag = QelData(0.5);
        c.globalAnimNumber = QelData(7.0);
        c.activityGoAnimation = C::Entry(c.AID_4_542, 12);
        host.ClearTrace();
        host.RunIndex(e, C::kMatTravailTraqueur);
        EXPECT_EQ(decisions.Last(), k.rows) << k.angle;
        // The matrix's own measure comes first; a turn measures again.
        ASSERT_FALSE(Calls("GETROTATIONANGLE").empty());
        EXPECT_THAT(Calls("GETROTATIONANGLE").front(),
                    ::testing::StartsWith("GETROTATIONANGLE(" + host.Describe(Obj(target)) + ", 0, 1, 0, 0, "));
        EXPECT_EQ(c.activityStep.GetDoubleValue(), k.step) << k.angle;
        EXPECT_EQ(c.tempValue.GetDoubleValue() >= 0, true);
        if (k.step == 0) {
            EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 1.0);
            EXPECT_TRUE(c.targetObject == Obj(target));
            EXPECT_THAT(Calls("STARTANIMROTATE"), SizeIs(1)) << k.angle;  // SeTourner turned it
            EXPECT_EQ(c.trackingFlag.GetDoubleValue(), 0.5);
            continue;
        }
        EXPECT_TRUE(c.activityDestination == Obj(target));
        EXPECT_THAT(Calls("GETDISTANCE"), ElementsAre(::testing::StartsWith(
                                              "GETDISTANCE(" + host.Describe(Obj(e.object())) + ", " + host.Describe(Obj(target)) + ", 0)")));
        EXPECT_EQ(c.trackingFlag.GetDoubleValue(), k.far) << k.distance;
        EXPECT_TRUE(c.activityGoAnimation == (k.runs ? C::Entry(c.AID_4_542, 16) : C::NoId())) << k.distance;
    }
    // Result 1 ends the activity.
    c.AID_1_436 = QelData(13.0);
    c.activityMode = QelData(3.0);
    decisions.scripted = {1};
    host.RunIndex(e, C::kMatTravailTraqueur);
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.activityMode.GetDoubleValue(), 0.0);
}

// With AID_1_111 at 250 the limit lies at 350. A target exactly there ends the activity, while one
// at 350.5 is chased with step 11, entry 12 of AID_4_542 as the animation and forcedInitiative at
// 10.
TEST_F(animal_log_Activity, ChasingRunsWhileTheTargetIsBeyondReach) {
    c.AID_1_111 = QelData(250.0);
    c.AID_1_442 = QelData(SITID{3, 3, 3});
    const struct {
        double distance;
        Rows rows;
    } cases[] = {{350, {{0, 1}}}, {350.5, {{0, 1}, {1, 99}}}};
    for (const auto& k : cases) {
        Distances(k.distance);
        c.AID_1_436 = QelData(14.0);
        c.activityMode = QelData(3.0);
        c.activityStep = QelData(0.0);
        c.forcedInitiative = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kMatTravailTraque);
        EXPECT_THAT(Calls("GETDISTANCE"), ElementsAre(::testing::StartsWith("GETDISTANCE(" + host.Describe(c.AID_1_442) + ", " +
                                                                            host.Describe(Obj(e.object())) + ", ")));
        EXPECT_EQ(decisions.Last(), k.rows) << k.distance;
        // Two rows mean that the chase was offered beside the base row; the values checked from
        // here on follow from that alone.
        const bool chases = k.rows.size() == 2;
        EXPECT_EQ(c.activityStep.GetDoubleValue(), chases ? 11.0 : 0.0);
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), chases ? 14.0 : 0.0);
        EXPECT_EQ(c.forcedInitiative.GetDoubleValue(), chases ? 10.0 : 0.0);
        if (chases) {
            EXPECT_TRUE(c.activityDestination == QelData(SITID{3, 3, 3}));
            EXPECT_TRUE(c.activityGoAnimation == C::Entry(c.AID_4_542, 12));
        }
    }
}

// Goes through the facts behind the rows first, then the order of the measures, then the branches.
// An intruder must be less than 1000 from the place, the value of AID_1_499, to be run at or
// attacked. Within that the distance to the creature decides: 350 is beyond attackDistance and
// adds row 3, while 300 is within it and adds row 4.
TEST_F(animal_log_Activity, DefenceGoesBackWarnsOrRunsAtTheIntruder) {
    auto& intruder = host.CreateObject("intruder");
    const QelData place(SITID{9, 9, 9});
    c.AID_1_523 = place;
    c.AID_1_499 = QelData(1000.0);
    c.attackDistance = QelData(300.0);
    c.AID_2_200 = QelData(4.0);  // the creature's side
    const struct {
        // With the flag at 0 the creature measures how far it is from its own place, and 401 adds
        // the way back where 400 does not. With the flag at 1 this is skipped, so even 5000 adds
        // nothing.
        double far, fromPlace;      // trackingFar; the creature's distance to its place
        bool found;
        // At 100 the intruder is left out before its distance is measured, so being 10 away from
        // both the place and the creature adds no row.
        double tired;               // the intruder's tiredness
        double intruderToPlace, intruderToMe;
        // Decides on row 2, the warning, which needs a draw below 20: 19.99 adds it and 20 does
        // not. The warning reaches further than the run, being offered at 1200 from the place but
        // not at 1300, and it is not offered when the intruder is as near as 300 to the creature.
        std::pair<double, double> draw;
        Rows rows;
    } cases[] = {
        {0, 401, false, 0, 0, 0, {50, 60}, {{0, 1}, {1, 50}}},
        {0, 400, false, 0, 0, 0, {50, 60}, {{0, 1}}},
        {1, 5000, false, 0, 0, 0, {50, 60}, {{0, 1}}},
        {1, 0, true, 100, 10, 10, {0, 10}, {{0, 1}}},
        {1, 0, true, 0, 900, 350, {19.99, 20}, {{0, 1}, {3, 101}, {2, 90}}},
        {1, 0, true, 0, 900, 350, {20, 20.01}, {{0, 1}, {3, 101}}},
        {1, 0, true, 0, 900, 300, {50, 60}, {{0, 1}, {4, 100}}},
        {1, 0, true, 0, 900, 300, {0, 19.9}, {{0, 1}, {4, 100}}},
        {1, 0, true, 0, 1000, 350, {50, 60}, {{0, 1}}},
        {1, 0, true, 0, 1000, 300, {50, 60}, {{0, 1}}},
        {1, 0, true, 0, 1200, 350, {0, 19.9}, {{0, 1}, {2, 90}}},
        {1, 0, true, 0, 1300, 350, {0, 19.9}, {{0, 1}}},
    };
    for (const auto& k : cases) {
        intruder.attributes[aid::AID_1_346] = QelData(k.tired);
        QueriesFind(k.found ? std::vector<QelData>{Obj(intruder)} : std::vector<QelData>{});
        // Three different distances go through this one call. Slots 0 and 1 tell them apart:
        // intruder to place, intruder to creature, and otherwise creature to place.
        host.SetAnswer("GETDISTANCE", [&, k](qel::engine::LpiCall& call) {
            if (call[0] == Obj(intruder))
                call[2] = QelData(call[1] == place ? k.intruderToPlace : k.intruderToMe);
            else
                call[2] = QelData(k.fromPlace);
        });
        c.trackingFlag = QelData(k.far);
        c.defenceInterrupted = QelData(1.0);
        // Comes before the seeding, so that the draw set up by SeedFor is the next one the matrix
        // makes.
        host.RunIndex(e, C::krandomize);
        animal_test::SeedFor({k.draw});
        decisions.scripted = {0};
        host.ClearTrace();
        host.RunIndex(e, C::kMatTravailDefense);
        EXPECT_EQ(decisions.Last(), k.rows) << k.fromPlace << " " << k.intruderToPlace << " " << k.intruderToMe;
        // It was 1 before the run. The full defence forgets an earlier chase on entry, and result
        // 0 takes no branch that could mark a new one.
        EXPECT_EQ(c.defenceInterrupted.GetDoubleValue(), 0.0);
        // One measure for the creature's own distance when the flag is 0, and two for an intruder
        // that is not at 100. The fifth row, for example, has the flag at 1 and an intruder at 0,
        // which makes 0 + 2.
        EXPECT_EQ(Calls("GETDISTANCE").size(), (k.far ? 0u : 1u) + (k.found && k.tired != 100 ? 2u : 0u));
        ASSERT_THAT(queries, SizeIs(1));
        ExpectSlots(queries[0], {QelData(-1.0), QelData(2000.0), QelData(aid::AID_2_200, IDT_AID), QelData(2.0), c.AID_2_200,
                                 QelData(0.0), QelData(), QelData(0.0), QelData(), QelData(1.0), QelData()});
    }
    // What is measured, from where.
    {
        const std::string me = host.Describe(Obj(e.object()));
        const std::string home = host.Describe(place);
        const std::string other = host.Describe(Obj(intruder));
        intruder.attributes[aid::AID_1_346] = QelData(0.0);
        QueriesFind({Obj(intruder)});
        Distances(100);
        // Flag 0 adds the creature's own measure, so that all three show up in one trace and their
        // order can be checked.
        c.trackingFlag = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kMatTravailDefense);
        // Each measure starts from its own blank: nothing, then far away.
        EXPECT_THAT(Calls("GETDISTANCE"), ElementsAre(::testing::StartsWith("GETDISTANCE(" + me + ", " + home + ", 0)"),
                                                      ::testing::StartsWith("GETDISTANCE(" + other + ", " + home + ", 100000)"),
                                                      ::testing::StartsWith("GETDISTANCE(" + other + ", " + me + ", 100000)")));
    }
    // The branches.
    c.AID_1_327 = QelData(20.0);
    // One answer for each of the four branch runs below, as a run makes one query and would find
    // nothing once the list is used up.
    QueriesFind({Obj(intruder), Obj(intruder), Obj(intruder), Obj(intruder)});
    Distances(100);
    // AID_1_327 starts at 20 and is not set again between the rows, so its column is a running
    // total: result 4 adds 10 to make 30 and result 5 another 10 to make 40. Changing the order of
    // the rows changes the expected values.
    const struct {
        int32_t result;
        double step, attack, chasing;
        int destination;  // 0 untouched, 1 the place, 2 the intruder
        bool warns;
    } branches[] = {
        {2, 6, 20, 0, 1, false}, {3, 10, 20, 0, 0, true}, {4, 6, 30, 1, 2, false}, {5, 0, 40, 0, 0, false},
    };
    for (const auto& b : branches) {
        c.activityStep = QelData(0.0);
        c.activityDestination = C::NoObject();
        c.activityTarget = C::NoObject();
        c.activityGoAnimation = C::Entry(c.AID_4_542, 12);
        c.AID_1_436 = QelData(15.0);
        decisions.scripted = {b.result};
        host.RunIndex(e, C::kMatTravailDefense);
        EXPECT_EQ(c.activityStep.GetDoubleValue(), b.step) << b.result;
        EXPECT_EQ(c.AID_1_327.GetDoubleValue(), b.attack) << b.result;
        EXPECT_EQ(c.defenceInterrupted.GetDoubleValue(), b.chasing) << b.result;
        EXPECT_TRUE(c.activityDestination == (b.destination == 1   ? place
                                              : b.destination == 2 ? Obj(intruder)
                                                                   : C::NoObject()))
            << b.result;
        EXPECT_TRUE(c.activityTarget == (b.warns ? Obj(intruder) : C::NoObject())) << b.result;
        if (b.destination == 2) {
            EXPECT_TRUE(c.activityGoAnimation == C::Entry(c.AID_4_542, 16));
        }
        if (b.destination == 1) {
            EXPECT_TRUE(c.activityGoAnimation == C::NoId());
        }
    }
    decisions.scripted = {1};
    host.RunIndex(e, C::kMatTravailDefense);
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 0.0);
}

// What is offered depends on whether a chase is already marked in defenceInterrupted. Unmarked, an
// intruder at 999 from the place adds the start of one; marked, no intruder or one at 1000 adds
// giving it up. In the other combinations the base row stands alone and the travel goes on.
TEST_F(animal_log_Activity, DefenceUnderWayStartsOrGivesUpTheChase) {
    auto& intruder = host.CreateObject("intruder");
    c.AID_1_523 = QelData(SITID{9, 9, 9});
    c.AID_1_499 = QelData(1000.0);
    const struct {
        bool found;
        double tired, distance, chasing;
        Rows rows;
    } cases[] = {
        {false, 0, 0, 0, {{0, 1}}},
        {false, 0, 0, 1, {{0, 1}, {2, 50}}},
        {true, 0, 999, 0, {{0, 1}, {1, 50}}},
        {true, 0, 999, 1, {{0, 1}}},
        {true, 0, 1000, 0, {{0, 1}}},
        {true, 0, 1000, 1, {{0, 1}, {2, 50}}},
        {true, 100, 10, 0, {{0, 1}}},
    };
    for (const auto& k : cases) {
        intruder.attributes[aid::AID_1_346] = QelData(k.tired);
        QueriesFind(k.found ? std::vector<QelData>{Obj(intruder)} : std::vector<QelData>{});
        Distances(k.distance);
        c.defenceInterrupted = QelData(k.chasing);
        c.tempValue = QelData(0.0);
        decisions.scripted = {1};
        host.ClearTrace();
        host.RunIndex(e, C::kMatTravailDefenseInterompt);
        EXPECT_EQ(decisions.Last(), k.rows) << k.found << " " << k.distance << " " << k.chasing;
        if (k.found && k.tired != 100) {
            EXPECT_THAT(Calls("GETDISTANCE"), ElementsAre(::testing::StartsWith("GETDISTANCE(" + host.Describe(Obj(intruder)) + ", " +
                                                                                host.Describe(c.AID_1_523) + ", 100000)")));
        } else {
            EXPECT_THAT(Calls("GETDISTANCE"), IsEmpty());
        }
        EXPECT_EQ(c.tempValue.GetDoubleValue(), 1.0);  // result 1 only marks the scratch value
        EXPECT_EQ(c.defenceInterrupted.GetDoubleValue(), k.chasing);
    }
    // Starting the chase stops the piloted travel and runs at the intruder.
    QueriesFind({Obj(intruder), Obj(intruder)});
    Distances(10);
    // Starting the chase adds 10 to make 60. Giving it up further down takes nothing back, so 60
    // is expected there again.
    c.AID_1_327 = QelData(50.0);
    c.pilotMoveHandle = QelData(12.0);
    c.defenceInterrupted = QelData(0.0);
    decisions.scripted = {2};
    host.ClearTrace();
    host.RunIndex(e, C::kMatTravailDefenseInterompt);
    EXPECT_THAT(Calls("STOPDEX"), ElementsAre(HasSubstr("12")));
    EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_327.GetDoubleValue(), 60.0);
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 6.0);
    EXPECT_TRUE(c.activityDestination == Obj(intruder));
    EXPECT_TRUE(c.activityGoAnimation == C::Entry(c.AID_4_542, 16));
    EXPECT_EQ(c.defenceInterrupted.GetDoubleValue(), 1.0);
    // Giving it up.
    c.pilotMoveHandle = QelData(13.0);
    decisions.scripted = {3};
    host.RunIndex(e, C::kMatTravailDefenseInterompt);
    // The trace was not cleared after the chase began, so the stop of handle 12 is still listed
    // before that of 13.
    EXPECT_THAT(Calls("STOPDEX"), ElementsAre(HasSubstr("STOPDEX(12)"), HasSubstr("STOPDEX(13)")));
    EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.defenceInterrupted.GetDoubleValue(), 0.0);
    // The step still held the 6 set by the chase; giving up must take it back, or the run at the
    // intruder would begin all the same.
    EXPECT_EQ(c.activityStep.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_327.GetDoubleValue(), 60.0);
}

// Lying down on the spot needs AID_1_346 above 50, so 50 adds nothing and 50.5 adds row 1. A bed
// that is found adds row 3 whatever that value is, and both rows can stand together.
TEST_F(animal_log_Activity, GoingToSleepLiesDownOrSeeksABed) {
    auto& bed = host.CreateObject("bed");
    const struct {
        double tired;
        bool bedFound;
        Rows rows;
    } cases[] = {
        {50, false, {{0, 1}}},
        {50.5, false, {{0, 1}, {1, 50}}},
        {10, true, {{0, 1}, {3, 97}}},
        {80, true, {{0, 1}, {1, 50}, {3, 97}}},
    };
    for (const auto& k : cases) {
        QueriesFind(k.bedFound ? std::vector<QelData>{Obj(bed)} : std::vector<QelData>{});
        c.AID_1_346 = QelData(k.tired);
        decisions.scripted = {0};
        host.RunIndex(e, C::kMatTravailAllerDormir);
        EXPECT_EQ(decisions.Last(), k.rows) << k.tired;
        ASSERT_THAT(queries, SizeIs(1));
        ExpectSlots(queries[0], {Kid(C::kDoorKind), QelData(5000.0), QelData(aid::AID_1_426, IDT_AID), QelData(1.0),
                                 QelData(0.0), QelData(0.0), QelData(), QelData(0.0), QelData(), QelData(1.0), QelData()});
    }
    const struct {
        int32_t result;
        // The posture is 7 before each run, so 7 means untouched. Result 1 sets it to 0 and ends
        // the activity and result 2 sets it to 1, while 3 and 4 leave it and choose a step
        // instead: 6 to go somewhere and 4 to act on the bed.
        double posture, activity, step;
    } branches[] = {{1, 0, 0, 0}, {2, 1, 17, 0}, {3, 7, 17, 6}, {4, 7, 17, 4}};
    // Each of the four runs below makes its own query, and without a bed of its own result 4 would
    // have nothing to act on.
    QueriesFind({Obj(bed), Obj(bed), Obj(bed), Obj(bed)});
    for (const auto& b : branches) {
        c.AID_1_56 = QelData(7.0);
        c.AID_1_436 = QelData(17.0);
        c.activityStep = QelData(0.0);
        c.activityMode = QelData(3.0);
        c.activityVerbStep = QelData(3.0);  // left by an earlier act
        c.activityGoResult = QelData(2.0);
        c.activityGoAnimation = C::Entry(c.AID_4_542, 12);  // and by a chase
        decisions.scripted = {b.result};
        host.RunIndex(e, C::kMatTravailAllerDormir);
        EXPECT_EQ(c.AID_1_56.GetDoubleValue(), b.posture) << b.result;
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), b.activity) << b.result;
        EXPECT_EQ(c.activityStep.GetDoubleValue(), b.step) << b.result;
        if (b.result == 4) {
            EXPECT_TRUE(c.activityTarget == Obj(bed));
            EXPECT_EQ(c.activityActionNumber.GetDoubleValue(), 8.0);
            EXPECT_EQ(c.activitySearchRange.GetDoubleValue(), 20000.0);
            // The act has to begin at its first step. The 3 left over from before would otherwise
            // take it up in the middle.
            EXPECT_EQ(c.activityVerbStep.GetDoubleValue(), 1.0);
            EXPECT_EQ(c.activityGoResult.GetDoubleValue(), 0.0);
        }
        if (b.result == 3) {
            EXPECT_EQ(c.activitySearchRange.GetDoubleValue(), 2000.0);
            EXPECT_TRUE(c.activityGoAnimation == C::NoId());
        }
    }
}

// ---- through the engine's timer

TEST_F(animal_log_Activity, TheTimerCarriesAnActivityFromItsChoiceToItsWork) {
    auto& a = host.CreateObject("a");
    c.AID_4_523 = QelData();
    c.AID_4_523.AddPile(Obj(a));
    // Well below the 70 at which a creature counts as busy, so this value does not hold the ticks
    // back.
    c.AID_1_346 = QelData(10.0);
    c.AID_1_307 = QelData(12.0);  // wander, asked from outside
    // Without the answers to these two calls, the host's own handling of the matrix decides, so
    // the rows and their scores are put to use and no result is scripted.
    host.ClearAnswer("EVALMATRIX");
    host.ClearAnswer("ADDROW");
    host.Activate(e, 1);
    host.StartTimer(e, static_cast<uint32_t>(Host::id(C::kActiviteMngr)), 1000, -1, false);
    // Leaves room for three ticks 1000 apart. One tick may not be enough, since the gate needs
    // more than 2 to have passed.
    host.Advance(3500);
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 12.0);
    EXPECT_THAT(Calls("STARTDEX"), SizeIs(1));
    // Starting the activity sets the index to 1 and the one walk moves it to 2, so the choice, the
    // start and the work have all taken place.
    EXPECT_EQ(c.wanderIndex.GetDoubleValue(), 2.0);
}


TEST_F(animal_log_Activity, ADefenderAskedFromOutsideRunsAtAnIntruderAndKeepsWatchWhileRunning) {
    auto& place = host.CreateObject("place");
    auto& other = host.create("animal_log", C::kKind, C::kTableSize, 0, "intruder");
    host.Write(other, aid::AID_2_306, QelData(93.0));
    host.Write(other, aid::AID_2_200, QelData(3.0));
    // 500 is inside the 1000 of AID_1_499, so the other creature counts as an intruder to be run
    // at.
    host.MoveObject(other.object(), 500, 0, 0);
    host.Write(e, aid::AID_2_200, QelData(3.0));
    c.AID_1_523 = Obj(place);
    c.AID_1_499 = QelData(1000.0);
    c.AID_1_327 = QelData(20.0);
    c.AID_1_307 = QelData(15.0);
    host.StartTimer(e, static_cast<uint32_t>(Host::id(C::kActiviteMngr)), 1000, -1, false);
    // A single tick is enough here: the request for 15 opens the gate without waiting for more
    // than 2 to pass.
    host.Advance(1500);
    // Taken up, and in the same tick the intruder 500 from the place is run at.
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 15.0);
    EXPECT_TRUE(c.AID_1_442 == Obj(place));
    // One run at the intruder adds 10 to the 20 set above. The same value after the next ticks
    // shows that no second run was started.
    EXPECT_EQ(c.AID_1_327.GetDoubleValue(), 30.0);
    EXPECT_EQ(c.defenceInterrupted.GetDoubleValue(), 1.0);
    ASSERT_THAT(Calls("STARTDEX"), SizeIs(1));
    EXPECT_FALSE(c.moveHandle == QelData(0.0));
    // While the run goes on, each tick watches with the interrupted defence and keeps the chase.
    const size_t before = decisions.evaluated.size();
    host.Advance(2000);
    // Two ticks fall into 2000, with one evaluation for each: activity 15 skips the choice of an
    // activity and evaluates only the interrupted defence while the travel lasts.
    EXPECT_EQ(decisions.evaluated.size(), before + 2);
    // The intruder is still near the place and the chase is already marked, so neither starting
    // one nor giving it up is offered.
    EXPECT_EQ(decisions.Last(), Rows({{0, 1}}));
    EXPECT_THAT(Calls("STARTDEX"), SizeIs(1));
    EXPECT_EQ(c.AID_1_327.GetDoubleValue(), 30.0);
}

}  // namespace
