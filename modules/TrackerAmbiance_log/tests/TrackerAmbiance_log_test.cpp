// The ambience trigger driven through the engine: its frame, its actions, the distances at
// which each kind of trigger hands over, fires and releases, and its own wave sound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrackerAmbiance_log.h"
#include "effect_routines.h"
#include "frame_checks.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using namespace qel::aid;

namespace {
using C = CTrackerAmbiance_log;
// With the module's margin of 1000, triggers fire at 4000 or nearer. Visual and sound let go
// beyond 5000, the wave already beyond 4000.
constexpr double kT = 5000;  // trigger distance of the tests

// The cast is unchecked, so this is only for elements made from the TrackerAmbiance_log module.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }

// Holds a fresh host and one controller object for each test. Tests place the user, advance the
// host's clock, and then look at the controller's attributes, the traced calls and the pending
// timers.
class Trigger : public ::testing::Test {
protected:
    Host host;
    Object& controller = host.CreateObject("controller");

    // A trigger at the origin, configured before activation as the world's data would be.
    Element& Make(double kind, double on = 0, std::initializer_list<std::pair<int32_t, QelData>> more = {}) {
        Element& e = host.create("TrackerAmbiance_log", C::kKind, C::kTableSize, 0);
        // Each attribute gets a different number (7, 11, 12, 13, 900, 80), so a value sent to the
        // wrong place shows up in the checks.
        host.Write(e, AID_1_541, QelData(kT));
        host.Write(e, AID_1_431, QelData(kind));
        host.Write(e, AID_1_433, QelData(on));
        host.Write(e, AID_CONTROLLER, QelData(controller.sit));
        host.Write(e, AID_1_507, QelData(7.0));
        host.Write(e, AID_1_514, QelData(11.0));
        host.Write(e, AID_1_468, QelData(12.0));
        host.Write(e, AID_1_480, QelData(13.0));
        host.Write(e, AID_1_41, QelData(900.0));
        host.Write(e, AID_1_398, QelData(80.0));
        host.Write(e, AID_1_581, QelData(1.0));
        // Written after the defaults, so a pair given here replaces them, and before activation,
        // so OnLoad already sees it.
        for (const auto& [aid, v] : more) host.Write(e, aid, v);
        host.Activate(e, 7);
        return e;
    }

    // The trigger sits at the origin and the user is moved along one axis, so d is exactly the
    // measured distance.
    void UserAt(double d) { host.MoveObject(host.User(), d, 0, 0); }
    // The write posts the change message that runs the method, so callers can check the outcome
    // right after this returns.
    void Action(Element& e, double n) { host.Write(e, AID_ACTION, QelData(n)); }
    // Counts calls of this element only, and only those since the trace was last cleared.
    long Count(Element& e, const std::string& name) {
        const auto names = host.callNames(&e);
        return std::count(names.begin(), names.end(), name);
    }
    bool Pending(Element& e, int32_t index) { return host.TimerPending(e, static_cast<uint32_t>(Host::id(index))); }

    // Which of the four watching methods have a run pending.
    std::set<int32_t> Watching(Element& e) {
        std::set<int32_t> out;
        // attente and boucleSon are not among these; the wave tests check them through Pending.
        for (int32_t i : {C::kDetection, C::kDeclenchementVis, C::kDeclenchementSon, C::kDeclenchementWave})
            if (Pending(e, i)) out.insert(i);
        return out;
    }

    // The -999 stands for an attribute that never arrived. It has to differ from -1, which is a
    // real argument: the end of a visual.
    double Sent(int32_t aid) {
        auto it = controller.attributes.find(aid);
        return it == controller.attributes.end() ? -999 : it->second.GetDoubleValue();
    }

    // What reached the controller or the sound service since the last look.
    std::string Happened(Element& e) {
        std::string what = "none";
        auto& a = controller.attributes;
        // An action at the controller takes precedence; the sound calls are looked at only when no
        // action arrived. If both SOUNDSTART and SOUNDSTOP were traced, the later one decides.
        if (a.count(AID_ACTION)) {
            const double n = a[AID_ACTION].GetDoubleValue();
            if (n == 1)
                what = "sound";
            else if (n == 2)
                what = Sent(AID_ACTION_ARG1) == -1 ? "visual end" : "visual start";
            else
                what = "action " + std::to_string(n);
        } else {
            for (const std::string& n : host.callNames(&e)) {
                if (n == "SOUNDSTART") what = "wave start";
                if (n == "SOUNDSTOP") what = "wave stop";
            }
        }
        // Both sources are emptied, so the next look reports only what is new. A test that needs
        // the sent values must read them before calling this.
        a.clear();
        host.ClearTrace();
        return what;
    }
};

// ---------------------------------------------------------------- frame

// The action (place 1) is taken back to 0 by its own change message, so only its place is checked.
const qel::test::AttributeRow<C> kAttributes[] = {
    {2, AID_2_534, &C::served2534},
    {3, AID_PILE_ACTION_KID, &C::actionKeys}, {4, AID_PILE_ACTION_VALUE, &C::actionValues},
    {5, AID_POS_X, &C::posX},              {6, AID_POS_Y, &C::posY},
    {7, AID_POS_Z, &C::posZ},              {8, AID_1_358, &C::parent},
    {9, AID_1_541, &C::triggerDistance},   {10, AID_CONTROLLER, &C::controller},
    {11, AID_1_433, &C::trackerSwitch},    {12, AID_1_431, &C::triggerKind},
    {13, AID_1_41, &C::waveSound},         {14, AID_1_398, &C::waveVolume},
    {15, AID_1_581, &C::waveLoop},         {16, AID_CHRONO, &C::loopPeriod},
    {17, AID_1_623, &C::served623},        {18, AID_1_507, &C::visualValue},
    {19, AID_1_514, &C::soundValue},       {20, AID_1_468, &C::soundValue468},
    {21, AID_1_480, &C::soundValue480},
};

// An identifier that belongs to an entry rather than to the kind must not build an element, and a
// new element must hold empty attributes until something is written.
TEST_F(Trigger, FactoryBuildsOnlyItsKindAndStartsEmpty) {
    auto table = Host::GeneratedTable(C::kTableSize);
    host.LoadModule("TrackerAmbiance_log");
    EXPECT_THROW(host.Create("TrackerAmbiance_log", table, Host::id(C::kLogicQuit)), std::runtime_error);
    Element& e = host.Create("TrackerAmbiance_log", table, Host::id(C::kKind));
    ASSERT_TRUE(host.Init(e));
    EXPECT_EQ(e.logic()->GetKid(), Host::id(C::kKind));
    EXPECT_EQ(e.logic()->GetType(), qel::LOGICTYPE_ROOT);
    // One for each entry from kOnValueChanged to kLogicQuit; kKind is the sixteenth record and no
    // entry.
    EXPECT_EQ(e.logic()->GetLogicCount(), 15);
    EXPECT_EQ(e.logic()->GetVariableCount(), 21);
    EXPECT_TRUE(host.read(e, AID_1_541).IsEmpty());
    EXPECT_TRUE(host.read(e, AID_ACTION).IsEmpty());
    // A table without the kind's record is refused rather than read past.
    EXPECT_FALSE(e.logic()->Init(C::kTableSize - 1, table.data()));
}

// Checks that the attributes keep their places from 1 to 21 and that a write to AID_ACTION alone
// posts a message, since only that one has to run a script.
TEST_F(Trigger, AttributesInOrderAndOnlyTheActionPostsAChange) {
    Element& e = host.create("TrackerAmbiance_log", C::kKind, C::kTableSize, 0);
    const int32_t order[] = {AID_ACTION, AID_2_534, AID_PILE_ACTION_KID, AID_PILE_ACTION_VALUE, AID_POS_X,
                             AID_POS_Y,  AID_POS_Z, AID_1_358,           AID_1_541,             AID_CONTROLLER,
                             AID_1_433,  AID_1_431, AID_1_41,            AID_1_398,             AID_1_581,
                             AID_CHRONO, AID_1_623, AID_1_507,           AID_1_514,             AID_1_468,
                             AID_1_480};
    int32_t aid = 0;
    QelData v;
    for (int32_t i = 1; i <= 21; ++i) {
        ASSERT_TRUE(e.logic()->GetVariable(i, aid, v)) << i;
        EXPECT_EQ(aid, order[i - 1]) << i;
    }
    // Places start at 1, so 0 and 22 are the first ones outside on either side.
    EXPECT_FALSE(e.logic()->GetVariable(0, aid, v));
    EXPECT_FALSE(e.logic()->GetVariable(22, aid, v));
    for (int32_t a : order) {
        host.ClearTrace();
        // 0 runs no action, so only the message itself shows.
        ASSERT_TRUE(host.Write(e, a, QelData(0.0)));
        EXPECT_EQ(host.lines("PostLogicMessage").size(), a == AID_ACTION ? 1u : 0u) << a;
    }
    // AID_3_431 is an attribute the module writes on its controller. The trigger's own is
    // AID_1_431, so the element must refuse the other both for writing and for reading.
    EXPECT_FALSE(host.Write(e, AID_3_431, QelData(1.0)));
    EXPECT_FALSE(host.Read(e, AID_3_431, v));
    qel::test::ExpectAttributeMembers<C>(host, e, kAttributes);
}

TEST_F(Trigger, ValuesReadByValueAndBounds) {
    Element& e = host.create("TrackerAmbiance_log", C::kKind, C::kTableSize, 0);
    host.Write(e, AID_1_541, QelData(5000.0));
    EXPECT_EQ(host.read(e, AID_1_541).GetDoubleValue(), 5000);
    ASSERT_TRUE(e.logic()->SetMinValue(QelData(AID_1_541, IDT_AID), 100));
    ASSERT_TRUE(e.logic()->SetMaxValue(QelData(AID_1_541, IDT_AID), 9000));
    QelData bound;
    ASSERT_TRUE(e.logic()->GetMinValue(QelData(AID_1_541, IDT_AID), bound));
    EXPECT_EQ(bound.GetDoubleValue(), 100);
    ASSERT_TRUE(e.logic()->GetMaxValue(QelData(AID_1_541, IDT_AID), bound));
    EXPECT_EQ(bound.GetDoubleValue(), 9000);
    // The by-value read hands out a plain number: the bounds stay with the member.
    EXPECT_EQ(host.read(e, AID_1_541).GetDoubleMinValue(), 0);
    // Bounds can be asked only of attributes the element has, so the controller's AID_3_431 fails
    // here too.
    EXPECT_FALSE(e.logic()->GetMinValue(QelData(AID_3_431, IDT_AID), bound));
}

// The binding belongs to the module and is shared by its elements: two elements mean one init call
// and a use count of 2.
TEST_F(Trigger, BindsItsEightEntryPointsOncePerLibrary) {
    using Id = qel::lpi::Id;
    Element& a = host.create("TrackerAmbiance_log", C::kKind, C::kTableSize, 0);
    Element& b = host.create("TrackerAmbiance_log", C::kKind, C::kTableSize, 0);
    qel::LpiBinding& binding = As(a).QelLpiBinding();
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()),
                ElementsAre(Id::PILEENTRY, Id::STARTLOGIC, Id::STOPLOGIC, Id::GETDISTANCE, Id::SOUNDSTART,
                            Id::SOUNDSTOP, Id::GETUSERSID, Id::ADDPILE));
    for (Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
    EXPECT_EQ(host.lpiInitCalls, 1);
    EXPECT_EQ(binding.lpiUseCount, 2);
    host.Destroy(a);
    // Destroying the first element must not release the entry points, because the second one still
    // uses them. Only the last one frees them, and Proc then gives null.
    EXPECT_EQ(host.lpiFreeCalls, 0);
    host.Destroy(b);
    EXPECT_EQ(host.lpiFreeCalls, 1);
    EXPECT_EQ(binding.Proc(Id::GETDISTANCE), nullptr);
}

// ---------------------------------------------------------------- activation

TEST_F(Trigger, ActivationFillsTheActionPilesOnce) {
    Element& e = host.create("TrackerAmbiance_log", C::kKind, C::kTableSize, 0);
    host.Activate(e, 7);
    // The second call changes nothing: the piles hold five keys and four values, not ten and
    // eight.
    host.Activate(e, 7);
    auto keys = [&] {
        std::vector<int32_t> out;
        const QelData& pile = As(e).actionKeys;
        for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(pile.PileAt(i)->GetKID());
        return out;
    };
    // The expected order is the reverse of the order in which LogicActivate adds the keys, because
    // each goes to the front. Entry 1 is therefore ADTracker and entry 5 desactiveTracker2.
    const std::vector<int32_t> once = {Host::id(C::kADTracker), Host::id(C::kActiveTracker),
                                       Host::id(C::kDesactiveTracker), Host::id(C::kReActiveTracker),
                                       Host::id(C::kDesactiveTracker2)};
    EXPECT_EQ(keys(), once);
    EXPECT_EQ(As(e).actionValues.PileSize(), 4);
    // Activated again after a reset: the keys go in front a second time, the actions still hold.
    e.logic()->ResetActivation();
    host.Activate(e, 4);
    std::vector<int32_t> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(keys(), twice);
    EXPECT_EQ(As(e).actionValues.PileSize(), 8);
    // Entry 2 of the doubled pile is still activeTracker, so the switch goes to 1.
    Action(e, 2);
    EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 1);
}

TEST_F(Trigger, LoadReadsTheUserAndWatchesOnlyWhenSwitchedOn) {
    Element& off = Make(1, 0);
    EXPECT_EQ(As(off).userObject, QelData(host.User().sit));
    EXPECT_EQ(As(off).triggered, QelData(0.0));
    // With the switch at 0, OnLoad looks up the user and starts no timer.
    EXPECT_THAT(host.callNames(&off), ElementsAre("GETUSERSID"));
    host.ClearTrace();
    Element& on = Make(1, 1);
    // The 7 in id#7 is kDetection's place in the Index enum; 10000 is the watch period and -1 the
    // endless count.
    EXPECT_THAT(host.calls(&on), ElementsAre(HasSubstr("GETUSERSID"), HasSubstr("STARTLOGIC(id#7, 10000, -1, ")));
    EXPECT_EQ(Watching(on), std::set<int32_t>{C::kDetection});
    EXPECT_EQ(As(on).triggerLogicVar.GetType(), QelData::TYPE_TIMER);  // the reference came back
}

TEST_F(Trigger, LoadAsksForTheUserWithAnEmptyValue) {
    Element& e = Make(1, 0);
    // Plants a wrong object as the user, so that a lookup passing on the old value would show in
    // the trace as something other than empty.
    As(e).userObject = QelData(controller.sit);
    host.ClearTrace();
    host.RunIndex(e, C::kOnLoad);
    EXPECT_THAT(host.calls(&e), ElementsAre(::testing::StartsWith("GETUSERSID(empty)")));
    EXPECT_EQ(As(e).userObject, QelData(host.User().sit));
    // An engine that delivers nothing leaves the empty value it was given, not the old user.
    host.SetAnswer("GETUSERSID", [](qel::engine::LpiCall&) {});
    host.RunIndex(e, C::kOnLoad);
    EXPECT_TRUE(As(e).userObject.IsEmpty());
}

// ---------------------------------------------------------------- actions

struct ActionCase {
    // The number written to AID_ACTION. It is a double so that the table can also try fractions
    // and negative numbers.
    double number;
    double switchBefore;
    double switchAfter;
    // What the action itself started; the watch left from the preparation is stopped before the
    // action runs.
    std::set<int32_t> watching;
};

// Runs each action number from each switch state that matters and checks the switch, the timers
// and the return of the action to 0. Numbers without a pile entry must leave everything as it was.
TEST_F(Trigger, ActionNumbersRunTheirMethods) {
    const ActionCase cases[] = {
        {1, 0, 1, {C::kDetection}},         // ADTracker while off: on
        {1, 1, 0, {}},                      // ADTracker while on: off
        {1, 7, 7, {}},                      // any other switch: nothing
        {2, 0, 1, {C::kDetection}},         // activeTracker
        {2, 1, 1, {}},                      // already on: nothing
        {3, 1, 0, {}},                      // desactiveTracker
        {4, 0, 1, {C::kDeclenchementVis}},  // reActiveTracker goes straight to the visual trigger
        {4, 1, 1, {}},                      // already on: nothing
        {5, 1, 0, {}},                      // desactiveTracker2
        {5, 0, 0, {}},
        {6, 0, 0, {}},    // no such action
        {0.5, 0, 0, {}},  // floors to 0: no such action
        {-2, 0, 0, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.number << " with switch " << c.switchBefore);
        // An element that should start with the switch at 1 is made with 0 and switched on by
        // action 2, so it gets there the way it would in use.
        Element& e = Make(2, c.switchBefore == 1 ? 0 : c.switchBefore);
        if (c.switchBefore == 1) Action(e, 2);  // switched on by its own action
        // Removes the watch that the preparation may have started. Without this, a case such as
        // action 2 while already on would show kDetection, though the action did nothing.
        host.StopTimers(e, static_cast<uint32_t>(Host::id(C::kDetection)));
        Action(e, c.number);
        EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), c.switchAfter);
        EXPECT_EQ(Watching(e), c.watching);
        // The action is taken back to 0 even when its number has no method.
        EXPECT_EQ(host.read(e, AID_ACTION).GetDoubleValue(), 0);
        host.Destroy(e);
    }
}

// ADTracker is used because it toggles: running it a second time would put the switch back to 0,
// so a stale key could not go unnoticed.
TEST_F(Trigger, UnknownActionDoesNotRepeatTheLastOne) {
    Element& e = Make(1, 0);
    Action(e, 1);  // on
    ASSERT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 1);
    Action(e, 9);  // would run ADTracker again (off) if the old key were used
    EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 1);
    EXPECT_EQ(host.read(e, AID_ACTION).GetDoubleValue(), 0);
}

TEST_F(Trigger, OtherChangesRunNothing) {
    Element& e = Make(1, 0);
    host.ClearTrace();
    // The message only claims that the switch changed to 2. Nothing is written, so the switch must
    // still read 0 at the end.
    EXPECT_TRUE(host.Run(e, qel::KEY_VALUE_CHANGED, {QelData(AID_1_433, IDT_AID), QelData(2.0)}));
    // This is the message that follows when an action is taken back to 0; it must not start
    // another action.
    EXPECT_TRUE(host.Run(e, qel::KEY_VALUE_CHANGED, {QelData(AID_ACTION, IDT_AID), QelData(0.0)}));
    EXPECT_TRUE(host.RunIndex(e, C::kOnValueChanged));  // no block at all
    EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 0);
    EXPECT_THAT(host.calls(&e), IsEmpty());
}

// ---------------------------------------------------------------- thresholds by kind

struct Step {
    double distance;  // of the user when the time starts to pass
    // In ms. A watch run is due after 10000 and a trigger run after 3000, so most steps cover
    // exactly one run.
    int64_t advance;
    const char* happened;
    int32_t watching;  // the one method left watching
};

// One kind of trigger with its steps. The steps build on each other: each begins with the timers
// and state the previous one left, so inserting or moving one changes what the later ones should
// expect.
struct KindCase {
    const char* name;
    double kind;
    std::vector<Step> steps;
};

TEST_F(Trigger, ThresholdsByKind) {
    const KindCase cases[] = {
        {"visual",
         1,
         {
             {4500, 10000, "none", C::kDeclenchementVis},  // within T: hands over
             {4500, 3000, "none", C::kDeclenchementVis},   // not within T - 1000
             {3900, 3000, "visual start", C::kDeclenchementVis},
             {3900, 3000, "none", C::kDeclenchementVis},  // once only
             {4800, 3000, "none", C::kDeclenchementVis},
             {5000, 3000, "none", C::kDeclenchementVis},  // T itself is still near
             {5001, 3000, "visual end", C::kDetection},  // just beyond T
             {5001, 10000, "none", C::kDetection},
             {5000, 10000, "none", C::kDeclenchementVis},  // T itself hands over
             {4001, 3000, "none", C::kDeclenchementVis},
             {4000, 3000, "visual start", C::kDeclenchementVis},  // T - 1000 itself fires
         }},
        {"sound",
         2,
         {
             {6000, 10000, "none", C::kDetection},  // too far: keeps watching
             {3000, 10000, "none", C::kDeclenchementSon},
             {3000, 3000, "sound", C::kDeclenchementSon},
             {3000, 3000, "sound", C::kDeclenchementSon},  // at every run while near
             {4500, 3000, "none", C::kDeclenchementSon},
             {4001, 3000, "none", C::kDeclenchementSon},
             {4000, 3000, "sound", C::kDeclenchementSon},
             {5000, 3000, "none", C::kDeclenchementSon},  // T itself: still running
             {5001, 3000, "none", C::kDetection},
             {3000, 10000, "none", C::kDeclenchementSon},
         }},
        {"wave",
         3,
         {
             {4500, 10000, "none", C::kDeclenchementWave},
             {4000, 3000, "wave start", C::kDeclenchementWave},
             {4000, 3000, "none", C::kDeclenchementWave},
             {4001, 3000, "none", C::kDeclenchementWave},  // left: the sound plays on
             {4001, 12000, "none", C::kDeclenchementWave},
             {4001, 3000, "wave stop", C::kDetection},  // 15000 ms after leaving
         }},
        {"no such kind",
         4,
         {
             {0, 10000, "none", C::kDetection},
             {0, 30000, "none", C::kDetection},
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made with the switch off. Action 2 then starts the watch, so the first step's time
        // counts from that start.
        Element& e = Make(c.kind);
        Action(e, 2);
        // The result is dropped on purpose; the call only clears what the preparation left in the
        // trace.
        Happened(e);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i << " at " << s.distance);
            // The user is moved before the clock, so every run in this step measures the new
            // distance.
            UserAt(s.distance);
            host.Advance(s.advance);
            EXPECT_EQ(Happened(e), s.happened);
            EXPECT_EQ(Watching(e), std::set<int32_t>{s.watching});
        }
        // The next kind needs a clean start: timers of this element must not run on, nor may its
        // last request remain at the controller.
        host.Destroy(e);
        controller.attributes.clear();
    }
}

TEST_F(Trigger, RequestsCarryTheirValues) {
    Element& vis = Make(1);
    Action(vis, 2);
    UserAt(100);
    // 10000 for the watch to hand over and 3000 for the first run of the trigger, which fires at
    // distance 100.
    host.Advance(13000);
    EXPECT_EQ(Sent(AID_3_431), 1);
    EXPECT_EQ(controller.attributes[AID_3_494], QelData(vis.object().sit));
    EXPECT_EQ(Sent(AID_ACTION_ARG1), 7);
    EXPECT_EQ(Sent(AID_ACTION), 2);
    host.Destroy(vis);
    controller.attributes.clear();

    Element& snd = Make(2);
    Action(snd, 2);
    // The user is still at 100, so the same 13000 brings the second element to its first request.
    host.Advance(13000);
    EXPECT_EQ(Sent(AID_ACTION_ARG1), 11);
    EXPECT_EQ(controller.attributes[AID_ACTION_ARG2], QelData(snd.object().sit));
    // soundValue468 and soundValue480 go to AID_3_468 and AID_3_540, and the kind, here 2, goes
    // along in AID_3_431.
    EXPECT_EQ(Sent(AID_3_468), 12);
    EXPECT_EQ(Sent(AID_3_540), 13);
    EXPECT_EQ(Sent(AID_3_431), 2);
    EXPECT_EQ(Sent(AID_ACTION), 1);
}

TEST_F(Trigger, DistanceFollowsScriptedAnswers) {
    Element& e = Make(1);
    double answer = 4500;
    // Index 2 is the third argument of GETDISTANCE, the one the module receives the distance in.
    // The variable is captured by reference, so assigning answer changes what the next runs
    // measure.
    host.SetAnswer("GETDISTANCE", [&](qel::engine::LpiCall& c) { c[2] = QelData(answer); });
    Action(e, 2);
    host.Advance(10000);
    EXPECT_EQ(Watching(e), std::set<int32_t>{C::kDeclenchementVis});
    // Just inside the firing limit of 4000, so the next trigger run starts the visual.
    answer = 3999;
    host.Advance(3000);
    EXPECT_EQ(Happened(e), "visual start");
    EXPECT_EQ(As(e).distance.GetDoubleValue(), 3999);
}

// ---------------------------------------------------------------- the wave

TEST_F(Trigger, WaveStopsOnceAfterTheUserLeftAndComingBackCancelsTheStop) {
    Element& e = Make(3);
    Action(e, 2);
    UserAt(1000);
    host.Advance(13000);
    // The arguments are the sound, the two fixed values, the volume and the loop flag, followed by
    // a handle that is still empty. The engine fills that last one, at index 5.
    EXPECT_THAT(host.calls(&e), Contains(HasSubstr("SOUNDSTART(900, 50, 50, 80, 1, empty) \u2192 [5]=")));
    const QelData handle = As(e).soundHandle;
    EXPECT_EQ(handle.GetType(), QelData::TYPE_NUMBER);
    UserAt(4500);
    // At 4500 the user is beyond the wave's 4000 though still within 5000, which is enough to arm
    // the stop.
    host.Advance(3000);  // left: the stop is armed
    EXPECT_TRUE(Pending(e, C::kAttente));
    UserAt(1000);
    host.Advance(3000);  // back within the delay: started again, stop cancelled
    EXPECT_FALSE(Pending(e, C::kAttente));
    // One start from the first approach and one from the return. The later stop must use the
    // handle of the second.
    EXPECT_EQ(Count(e, "SOUNDSTART"), 2);
    const QelData again = As(e).soundHandle;
    ASSERT_EQ(again.GetType(), QelData::TYPE_NUMBER);
    EXPECT_THAT(host.callsOf(e, "SOUNDSTART"), ::testing::Contains(::testing::EndsWith("[5]=" + host.Describe(again))));
    host.ClearTrace();
    UserAt(4500);
    host.Advance(3000);
    // The run at the end of the previous 3000 armed the stop, so 14999 is one ms short of its
    // 15000.
    host.Advance(14999);
    EXPECT_THAT(host.callNames(&e), Not(Contains("SOUNDSTOP"))) << "15 s after the user left, not sooner";
    host.Advance(1);
    EXPECT_THAT(host.callArgs(&e), Contains(HasSubstr("SOUNDSTOP(" + host.Describe(again) + ")")));
    EXPECT_EQ(Watching(e), std::set<int32_t>{C::kDetection});
    // The delayed stop runs once.
    EXPECT_FALSE(Pending(e, C::kAttente));
    host.ClearTrace();
    // Long enough for the watch to hand over to the wave trigger again at 4500. Nothing fires at
    // that distance, so no second stop may appear.
    host.Advance(60000);
    EXPECT_THAT(host.callNames(&e), Not(Contains("SOUNDSTOP")));
}

TEST_F(Trigger, WaveOwnLoopPlaysAtItsPeriodUntilTheUserLeaves) {
    Element& e = Make(3, 0, {{AID_1_581, QelData(0.0)}, {AID_CHRONO, QelData(2000.0)}});
    Action(e, 2);
    UserAt(1000);
    // The trigger fires at 13000, but boucleSon has a period of 2000, so its first sound is due at
    // 15000.
    host.Advance(13000);  // hand over, then the wave fires: no sound yet
    EXPECT_THAT(host.callNames(&e), Not(Contains("SOUNDSTART")));
    EXPECT_TRUE(Pending(e, C::kBoucleSon));
    host.ClearTrace();
    // Up to 14999 there is neither a sound nor a measurement, since the wave trigger's next run is
    // at 16000.
    host.Advance(1999);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(host.calls(&e), ElementsAre(HasSubstr("SOUNDSTART(900, 50, 50, 80, 0, empty)")));
    host.Advance(1999);
    // Only the starts are counted from here on, because the run at 16000 adds a distance call to
    // the trace.
    EXPECT_EQ(Count(e, "SOUNDSTART"), 1);
    host.Advance(1);
    EXPECT_EQ(Count(e, "SOUNDSTART"), 2);
    UserAt(4500);
    // The run at 19000 measures 4500 and stops the loop.
    host.Advance(3000);
    EXPECT_FALSE(Pending(e, C::kBoucleSon));
    host.ClearTrace();
    host.Advance(10000);
    EXPECT_THAT(host.callNames(&e), Not(Contains("SOUNDSTART")));
}

TEST_F(Trigger, WaveWithoutLoopPeriodPlaysAtOnce) {
    // Loop flag and period are both 0: without a period there is nothing to repeat at, so the
    // sound starts directly in the trigger run.
    Element& e = Make(3, 0, {{AID_1_581, QelData(0.0)}, {AID_CHRONO, QelData(0.0)}});
    Action(e, 2);
    UserAt(1000);
    host.Advance(13000);
    EXPECT_THAT(host.calls(&e), Contains(HasSubstr("SOUNDSTART(900, 50, 50, 80, 0, empty)")));
    EXPECT_FALSE(Pending(e, C::kBoucleSon));
}

// ---------------------------------------------------------------- switching off

TEST_F(Trigger, SwitchingOffAVisualOnTrigger) {
    // Actions 3 and 5 both clear the switch and the timers; they differ in what happens to the
    // visual already showing.
    for (double action : {3.0, 5.0}) {
        SCOPED_TRACE(action);
        Element& e = Make(1);
        Action(e, 2);
        UserAt(100);
        host.Advance(13000);
        ASSERT_EQ(Happened(e), "visual start");
        Action(e, action);
        EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 0);
        EXPECT_THAT(Watching(e), IsEmpty());
        if (action == 3) {
            EXPECT_EQ(As(e).triggered, QelData(0.0));
            // Action 3 ends the visual at the controller and clears triggered.
            EXPECT_EQ(Sent(AID_ACTION_ARG1), -1);
            EXPECT_EQ(Sent(AID_ACTION), 2);
        } else {
            // After action 5 triggered stays 1 and the controller hears nothing, so the visual
            // remains as it was.
            EXPECT_EQ(As(e).triggered, QelData(1.0));
            EXPECT_EQ(Happened(e), "none");
        }
        host.Destroy(e);
        controller.attributes.clear();
    }
}

TEST_F(Trigger, ReactivatingGoesToTheVisualTriggerWhateverTheKind) {
    Element& e = Make(2);
    UserAt(100);
    Action(e, 4);
    EXPECT_EQ(Watching(e), std::set<int32_t>{C::kDeclenchementVis});
    // One trigger period is enough, because action 4 leaves out the 10000 of the watch.
    host.Advance(3000);
    EXPECT_EQ(Happened(e), "visual start");
}

TEST_F(Trigger, KindChangeTakesEffectAtTheNextHandOver) {
    Element& e = Make(1);
    Action(e, 2);
    UserAt(100);
    host.Advance(13000);
    ASSERT_EQ(Happened(e), "visual start");
    // The kind is read when detection chooses a trigger, so the visual trigger already running
    // goes on until the user is beyond 5000.
    host.Write(e, AID_1_431, QelData(2.0));
    host.Advance(3000);
    EXPECT_EQ(Watching(e), std::set<int32_t>{C::kDeclenchementVis});
    UserAt(6000);
    host.Advance(3000);
    EXPECT_EQ(Happened(e), "visual end");
    UserAt(100);
    // The watch now finds kind 2 and hands over to the sound trigger.
    host.Advance(10000);
    EXPECT_EQ(Watching(e), std::set<int32_t>{C::kDeclenchementSon});
}

TEST_F(Trigger, SwitchingOffLeavesAPlayingWaveToItsOwnTimers) {
    Element& e = Make(3, 0, {{AID_1_581, QelData(0.0)}, {AID_CHRONO, QelData(2000.0)}});
    Action(e, 2);
    UserAt(100);
    // Fires at 13000, and the first repeat plays at 15000.
    host.Advance(15000);  // wave on, loop playing
    ASSERT_TRUE(Pending(e, C::kBoucleSon));
    // Action 5 stops the watch and the three triggers but not boucleSon, which goes on playing at
    // its period.
    Action(e, 5);
    EXPECT_THAT(Watching(e), IsEmpty());
    EXPECT_TRUE(Pending(e, C::kBoucleSon));
    host.ClearTrace();
    host.Advance(2000);
    EXPECT_THAT(host.callNames(&e), Contains("SOUNDSTART"));

    // Switched off while the delayed stop is pending: the stop still comes and watching resumes.
    Element& f = Make(3);
    Action(f, 2);
    UserAt(100);
    host.Advance(13000);
    UserAt(4500);
    host.Advance(3000);
    ASSERT_TRUE(Pending(f, C::kAttente));
    Action(f, 5);
    host.ClearTrace();
    host.Advance(15000);
    // The lookup is limited to f, as the first element's loop is still playing in the same host.
    EXPECT_THAT(host.callNames(&f), Contains("SOUNDSTOP"));
    EXPECT_EQ(Watching(f), std::set<int32_t>{C::kDetection});
    EXPECT_EQ(host.read(f, AID_1_433).GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- quitting and no surface

TEST_F(Trigger, QuitStopsEveryTimerThenTheSound) {
    Element& e = Make(3, 0, {{AID_1_581, QelData(1.0)}});
    Action(e, 2);
    UserAt(100);
    host.Advance(13000);
    const QelData handle = As(e).soundHandle;
    ASSERT_EQ(handle.GetType(), QelData::TYPE_NUMBER);
    host.ClearTrace();
    EXPECT_TRUE(host.Quit(e));
    // SOUNDSTOP is the only call the script makes on quitting, yet no watching timer remains.
    EXPECT_THAT(host.calls(&e), ElementsAre("SOUNDSTOP(" + host.Describe(handle, &e) + ")"));
    EXPECT_THAT(Watching(e), IsEmpty());
    // The handle's number is the key of the running sound in the host, so its absence shows that
    // this very sound was stopped.
    EXPECT_EQ(host.activities.count(static_cast<int32_t>(handle.GetDoubleValue())), 0u);
}

TEST_F(Trigger, QuitKeepsWhatTheStopHandsBack) {
    Element& e = Make(1);
    As(e).soundHandle = QelData(5.0);
    // The scripted answer writes -1 into the argument. The handle must take that over, which shows
    // that it is passed for the engine to change and not merely to read.
    host.SetAnswer("SOUNDSTOP", [](qel::engine::LpiCall& c) { c[0] = QelData(-1.0); });
    EXPECT_TRUE(host.Quit(e));
    EXPECT_EQ(As(e).soundHandle.GetDoubleValue(), -1);
    // The same routine with another handle and stop, as a module with an animation holds it.
    QelData anim(8.0);
    host.SetAnswer("STOPLOGIC", [](qel::engine::LpiCall& c) { c[0] = QelData(0.0); });
    host.ClearTrace();
    EXPECT_TRUE(qel::shared::StopHandleOnQuit(As(e), qel::lpi::STOPLOGIC, anim));
    EXPECT_THAT(host.calls(&e), ElementsAre("STOPLOGIC(8) \u2192 [0]=0"));
    EXPECT_EQ(anim.GetDoubleValue(), 0);
}

TEST_F(Trigger, ScriptsWithoutSurfaceDoNothing) {
    // Switched on, so that several of the methods would have real work to do if they ran.
    Element& e = Make(1, 1);
    C& t = As(e);
    host.ClearTrace();
    using M = bool (C::*)(_UNIPARAM*);
    const M methods[] = {&C::OnValueChanged,   &C::ADTracker,       &C::activeTracker,    &C::desactiveTracker2,
                         &C::desactiveTracker, &C::reActiveTracker, &C::detection,        &C::declenchementVis,
                         &C::declenchementSon, &C::declenchementWave, &C::boucleSon,      &C::attente,
                         &C::OnLoad,           &C::LogicActivate,   &C::LogicQuit};
    // A pending request of action 1 and its change message: not taken either.
    t.action = QelData(1.0);
    _UNIPARAM changed(1);
    // The message names AID_ACTION and the action holds 1, so with a surface OnValueChanged would
    // run ADTracker.
    changed.values[0] = QelData(AID_ACTION, IDT_AID);
    CSurface* s = t.surface;
    t.surface = nullptr;
    for (M m : methods) EXPECT_FALSE((t.*m)(&changed));
    // Put back before the checks, which use the element through the host again.
    t.surface = s;
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_EQ(t.action.GetDoubleValue(), 1);
    // Still the five keys of the one real activation, so LogicActivate added none without a
    // surface.
    EXPECT_EQ(t.actionKeys.PileSize(), 5);
    EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 1);
}

}  // namespace
