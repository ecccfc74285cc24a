// The special effect element driven through the headless engine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effect_values.h"
#include "element_test.h"
#include "frame_checks.h"
#include "specialeffect_log.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using qel::test::Host;
using qel::test::Pile;
using namespace qel::aid;
using C = Cspecialeffect_log;
using qel::engine::Element;
using qel::engine::Object;

namespace {


// Fixture for one element in its own headless host. A test builds the element with Make, drives it
// by attribute writes, script entries or clock advances, then compares the recorded engine calls
// and the members. The trace accumulates, so tests call ClearTrace just before the step they
// measure.
class SpecialEffect : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;

    // The element as the engine makes it; `magic` writes the mode before activation.
    void Make(bool magic, std::initializer_list<QelData> objects = {}) {
        // The identifier table is generated at full size and the kind comes from its entry 17; a
        // kind taken from another entry makes Create throw, as the frame test shows.
        auto& el = host.Create("specialeffect_log", Host::GeneratedTable(C::kTableSize), Host::id(C::kKind));
        ASSERT_TRUE(host.Init(el));
        host.EnableNotify(el);
        e = &el;
        // Mode and object pile have to be written before Activate: activation looks at the mode
        // and fills the save pile with its three entries only in mode 1.
        if (magic) host.Write(el, AID_1_557, QelData(1.0));
        if (objects.size()) host.Write(el, AID_OBJECT_PILE, Pile(objects));
        host.Activate(el, 7);
    }
    // Valid only after Make, because `e` is null until then.
    C& s() { return *static_cast<C*>(e->logic()); }
    // The child hangs under the element's own object, which is where a launch looks for objects to
    // animate. Either `kind` or `kind2` can make it match, so tests set the two separately.
    Object& AddChild(const std::string& name, int32_t kind, int32_t kind2 = 0) {
        Object& o = host.CreateObject(name, kind);
        o.kind2 = kind2;
        host.SetParent(o, &e->object());
        return o;
    }
    // Supplies what a launch needs: a duration in seconds, which becomes the delay of the timed
    // Stop (5 gives 5000 ms), and the switch without which Go refuses.
    void Ready(double seconds) {
        host.Write(*e, AID_1_301, QelData(seconds));
        host.Write(*e, AID_1_433, QelData(1.0));
    }
    // The number is a position in the action pile: 1 runs Go, 2 InitialiseAction, 3 Marche, 4
    // Pause. Unlike RunIndex on an entry, this goes through the change message.
    void Action(double n) { host.Write(*e, AID_ACTION, QelData(n)); }
    std::vector<std::string> Names() const { return host.callNames(e); }
    // Returns whole calls with their arguments, in call order. The match is by prefix at position
    // 0 only, so a short prefix such as "STARTANIM" would also collect STARTANIMLIGHT and
    // STARTANIMCOLOR; pass the full call name.
    std::vector<std::string> CallsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : host.calls(e))
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    // Compares the whole name, so counting STARTANIMLIGHT does not pick up another call with a
    // longer or shorter name.
    size_t Count(const std::string& name) const {
        const auto n = Names();
        return static_cast<size_t>(std::count(n.begin(), n.end(), name));
    }
    // Timers are found by the identifier of the method they run, so pass an Index value such as
    // kStop, not a handle.
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    // The handle of the only running activity of that kind.
    int32_t Running(const std::string& kind) const {
        // Stays 0 when no such activity runs. If several did, the last one visited would win, so
        // tests finish the shrinking before they ask for the growth, both being STARTANIMSCALE.
        int32_t found = 0;
        for (const auto& [h, a] : host.activities)
            if (a.kind == kind) found = h;
        return found;
    }
};

// ---------------------------------------------------------------- frame

const qel::test::AttributeRow<C> kAttributes[] = {
    {1, AID_ACTION, &C::action},           {2, AID_PILE_ACTION_KID, &C::pileActionKid},
    {3, AID_PILE_ACTION_VALUE, &C::pileActionValue}, {4, AID_OBJECT_PILE, &C::objectPile},
    {5, AID_SAVE_PILE, &C::savePile},      {6, AID_4_469, &C::animObjects},
    {7, AID_4_483, &C::animHandles},       {8, AID_4_431, &C::animKinds},
    {9, AID_POS_X, &C::posX},              {10, AID_POS_Y, &C::posY},
    {11, AID_POS_Z, &C::posZ},             {12, AID_1_557, &C::mode},
    {13, AID_1_431, &C::startSoundSwitch}, {14, AID_1_433, &C::enabled},
    {15, AID_1_301, &C::duration},         {16, AID_1_41, &C::reappearSound},
};

// Attribute positions count from 1, so 1 and 16 are the ends of the range and 0 and 17 must be
// refused.
TEST_F(SpecialEffect, FrameServesSixteenAttributesAndSeventeenEntries) {
    Make(false);
    int32_t aid = 0;
    QelData v;
    ASSERT_TRUE(s().GetVariable(1, aid, v));
    EXPECT_EQ(aid, AID_ACTION);
    ASSERT_TRUE(s().GetVariable(16, aid, v));
    EXPECT_EQ(aid, AID_1_41);
    EXPECT_FALSE(s().GetVariable(0, aid, v));
    EXPECT_FALSE(s().GetVariable(17, aid, v));
    EXPECT_EQ(s().GetLogicCount(), 17);
    EXPECT_EQ(s().GetKid(), Host::id(C::kKind));
    EXPECT_EQ(s().GetType(), qel::LOGICTYPE_ROOT);
    EXPECT_TRUE(host.read(*e, AID_1_301).IsEmpty());  // Init sets no attribute
    // Entry 3 is a method key, not the kind at entry 17, so creation must fail.
    EXPECT_THROW(host.Create("specialeffect_log", Host::GeneratedTable(C::kTableSize), Host::id(3)),
                 std::runtime_error);
    // An action above 4 is ignored: every written value stays in its member.
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
}

// The highest index in use is 21, the third child kind. A table of 21 entries ends at index 20, so
// Init has to refuse it.
TEST_F(SpecialEffect, InitRefusesATableShorterThanTheScriptsRead) {
    auto& short_ = host.Create("specialeffect_log", Host::GeneratedTable(C::kTableSize - 1), Host::id(C::kKind));
    EXPECT_FALSE(host.Init(short_));
}

TEST_F(SpecialEffect, OnlyActionPostsTheChangeMessage) {
    Make(false);
    host.ClearTrace();
    host.Write(*e, AID_1_433, QelData(1.0));
    host.Write(*e, AID_4_469, Pile({QelData(1.0)}));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    // 9 lies beyond the four actions: the message is posted once, yet no method starts and adds
    // calls of its own.
    host.Write(*e, AID_ACTION, QelData(9.0));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    EXPECT_FALSE(host.Write(*e, AID_ACTION_ARG1, QelData(1.0)));  // served by no level
}

// ---------------------------------------------------------------- life cycle

TEST_F(SpecialEffect, ActionNumbersRunGoInitialiseActionMarcheAndPause) {
    Make(true, {});
    // Activation builds this pile, and the order is the contract: the action number is used as the
    // position, so swapping two entries would change what each number does.
    ASSERT_EQ(s().pileActionKid.PileSize(), 4);
    EXPECT_EQ(s().pileActionKid.PileAt(1)->GetKID(), Host::id(C::kGo));
    EXPECT_EQ(s().pileActionKid.PileAt(2)->GetKID(), Host::id(C::kInitialiseAction));
    EXPECT_EQ(s().pileActionKid.PileAt(3)->GetKID(), Host::id(C::kMarche));
    EXPECT_EQ(s().pileActionKid.PileAt(4)->GetKID(), Host::id(C::kPause));
    Action(3);
    EXPECT_EQ(s().enabled.GetDoubleValue(), 1.0);
    // A handled action puts the attribute back to 0, whereas an ignored one, such as 5 below,
    // leaves its number there.
    EXPECT_EQ(host.read(*e, AID_ACTION).GetDoubleValue(), 0.0);
    Action(4);
    EXPECT_EQ(s().enabled.GetDoubleValue(), 0.0);
    // Any value other than 1 will do here; it makes the reset to the first object visible.
    s().creationIndex = QelData(5.0);
    Action(2);
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 1.0);
    // Above 4: ignored, and the attribute keeps its value.
    host.ClearTrace();
    Action(5);
    EXPECT_EQ(host.read(*e, AID_ACTION).GetDoubleValue(), 5.0);
    EXPECT_THAT(host.lines("ExecuteMethode(id#"), IsEmpty());
}

// The counterpart of action 2 above: the reset to 1 belongs to mode 1 only, so the index stays 3.
TEST_F(SpecialEffect, InitialiseActionOutsideModeOneChangesNothing) {
    Make(false);
    s().creationIndex = QelData(3.0);
    host.RunIndex(*e, C::kInitialiseAction);
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 3.0);
}

TEST_F(SpecialEffect, ALaunchShowsAnimatesSoundsAndSchedulesSynchroAndStop) {
    Make(false);
    Ready(5);
    host.ClearTrace();
    Action(1);
    // The first timer is Synchro1 and the second is the timed Stop; the element is shown before
    // its children are iterated.
    EXPECT_THAT(Names(), ElementsAre("STARTLOGIC", "SOUNDSTART", "STARTLOGIC", "SHOW", "ITER"));
    // Entry 12 is Synchro1, due after 2000 ms outside mode 1, and entry 15 is Stop, due after the
    // 5 s duration, hence 5000.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#12, 2000, -1"),
                                                   StartsWith("STARTLOGIC(id#15, 5000, -1")));
    EXPECT_THAT(CallsOf("SOUNDSTART"), ElementsAre(StartsWith("SOUNDSTART(id#18, 50, 50, 100, 1, ")));
    EXPECT_TRUE(e->object().shown);
    EXPECT_EQ(host.read(*e, AID_ACTION).GetDoubleValue(), 0.0);
    // Outside mode 1 the effect can be launched again at once: each launch starts its own timers.
    host.ClearTrace();
    Action(1);
    EXPECT_EQ(Count("SHOW"), 1u);
}

// Two separate guards are tried in turn. First the switch is still off; then it is on, and only
// the running flag blocks. The flag counts outside mode 1 too, although a launch there does not
// set it.
TEST_F(SpecialEffect, GoRefusedWithTheSwitchOffOrWhileRunning) {
    Make(false);
    host.Write(*e, AID_1_301, QelData(5.0));
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    EXPECT_THAT(Names(), IsEmpty());
    host.Write(*e, AID_1_433, QelData(1.0));
    s().effectRunning = QelData(1.0);
    host.RunIndex(*e, C::kGo);
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(SpecialEffect, NoStartSoundWhenItsSwitchIsOneButTheStopStillStopsTheHandle) {
    Make(false);
    Ready(5);
    // The value 1 silences the start sound; with the attribute unset, as in the launch test above,
    // the sound is played.
    host.Write(*e, AID_1_431, QelData(1.0));
    // A silent launch leaves this member alone, so the 77 survives until Stop, which ends whatever
    // handle it finds.
    s().soundHandle = QelData(77.0);  // left by an earlier launch
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(Count("SOUNDSTART"), 0u);
    // Exactly the duration of 5 s, so the timed Stop runs.
    host.Advance(5000);
    EXPECT_THAT(host.callArgs(e), Contains("SOUNDSTOP(77)"));
    EXPECT_EQ(Count("SOUNDSTOP"), 1u);
    EXPECT_FALSE(e->object().shown);
}

TEST_F(SpecialEffect, SaveAndLoadInModeOne) {
    Make(true, {});
    // LogicActivate gives the save pile its three entries (index, running flag, no object)...
    EXPECT_TRUE(s().savePile == Pile({QelData(1.0), QelData(0.0), qel::shared::NoObject()}));
    // ...and OnLoad, right after it, read them back.
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 1.0);
    // The running flag is the second entry of the save pile and the created object the third; the
    // index is the first.
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 0.0);
    EXPECT_TRUE(qel::shared::IsFree(s().createdObject));
    Object& thing = host.CreateObject("thing", 0);
    s().creationIndex = QelData(3.0);
    s().effectRunning = QelData(1.0);
    s().createdObject = QelData(thing.sit);
    host.RunIndex(*e, C::kOnSave);
    // The members are wiped after saving, so the values found after OnLoad can only have come from
    // the save pile.
    s().creationIndex = QelData(0.0);
    s().effectRunning = QelData(0.0);
    s().createdObject = qel::shared::NoObject();
    host.ClearTrace();
    s().OnLoad(nullptr);
    // Loading hides the element even though the running flag comes back as 1.
    EXPECT_THAT(Names(), ElementsAre("HIDE"));
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 3.0);
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
    EXPECT_EQ(s().createdObject.GetSITID(), thing.sit);
}

// Outside mode 1 only the running flag is saved: the other entries of a save pile the world
// gave stay as they were, whatever the creation index holds.
TEST_F(SpecialEffect, SaveOutsideModeOneWritesOnlyTheRunningFlag) {
    Make(false);
    EXPECT_EQ(s().savePile.PileSize(), 0);  // activation adds no entries outside mode 1
    // 7 and 9 are markers around the flag. OnSave may change only the middle entry, so the pile
    // goes from 7, 0, 9 to 7, 1, 9, and the creation index of 3 must not replace the 7.
    host.Write(*e, AID_SAVE_PILE, Pile({QelData(7.0), QelData(0.0), QelData(9.0)}));
    s().creationIndex = QelData(3.0);
    s().effectRunning = QelData(1.0);
    host.ClearTrace();
    host.RunIndex(*e, C::kOnSave);
    EXPECT_THAT(Names(), ElementsAre("SETPILEINDEX"));
    EXPECT_TRUE(s().savePile == Pile({QelData(7.0), QelData(1.0), QelData(9.0)}));
}

// ---------------------------------------------------------------- child animation and Stop

TEST_F(SpecialEffect, ChildrenAreAnimatedByTheirKindsAndTheTextureMovesRecorded) {
    Make(false);
    Ready(2);
    AddChild("lamp", 0, qel::KID_SYS_LIGHT);  // a light by its second type only
    // Matches on both types at once, a light by the first and child kind 1 by the second, so it
    // gets the light animation and also the texture moves and the colour.
    Object& both = AddChild("both", qel::KID_SYS_LIGHT, Host::id(C::kChildKind1));
    Object& k20 = AddChild("k20", 5, Host::id(C::kChildKind2));
    AddChild("k21", 5, Host::id(C::kChildKind3));
    AddChild("plain", 5, 6);
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    // Lights: lamp and both, 2. Texture moves: two each for both and k20, 4. Colours: both, k20
    // and k21, 3. The child named plain matches nothing and adds to no count.
    EXPECT_EQ(Count("STARTANIMLIGHT"), 2u);
    EXPECT_EQ(Count("STARTANIMTEXTUREMOVE"), 4u);
    EXPECT_EQ(Count("STARTANIMCOLOR"), 3u);
    EXPECT_THAT(CallsOf("STARTANIMLIGHT")[0],
                StartsWith("STARTANIMLIGHT(@lamp, empty, empty, empty, 0.1, 1, 0, 0, 2, empty, empty, empty, empty, "
                           "empty, empty, empty, 0.4, 9, 5, "));
    // One colour call per matching child in iteration order: index 0 is both, 1 is k20, 2 is k21.
    // The first argument after the object depends on the kind, 19 for both and 0 for k21.
    const auto colours = CallsOf("STARTANIMCOLOR");
    EXPECT_THAT(colours[0], StartsWith("STARTANIMCOLOR(@both, 19, 0, 0, 1, empty, empty, empty, 0, empty, empty, "
                                       "empty, empty, 1, empty, 1, 9, 1, "));
    EXPECT_THAT(colours[2], StartsWith("STARTANIMCOLOR(@k21, 0, 0, 0, 1, "));
    // Indexes 0 and 1 belong to both, 2 and 3 to k20, so the speeds 1.6 and 1.3 checked here are
    // those of child kind 2.
    const auto moves = CallsOf("STARTANIMTEXTUREMOVE");
    EXPECT_THAT(moves[2], HasSubstr(", 1.6, 1, 0, "));
    EXPECT_THAT(moves[3], HasSubstr(", 1.3, 1, 0, "));
    // Two entries per child of kind 19 or 20, newest first, in step.
    ASSERT_EQ(s().animObjects.PileSize(), 4);
    // Positions 1 and 2 hold k20 and 3 and 4 hold both, since each new record goes in front. The
    // three piles must keep this common order, because Stop pairs object, kind and handle by
    // position.
    EXPECT_EQ(s().animObjects.PileAt(1)->GetSITID(), k20.sit);
    EXPECT_EQ(s().animObjects.PileAt(4)->GetSITID(), both.sit);
    EXPECT_EQ(s().animHandles.PileSize(), 4);
    EXPECT_EQ(s().animKinds.PileAt(3)->GetDoubleValue(), 8.0);
}

TEST_F(SpecialEffect, StopEndsTheRecordedAnimationsOneByOneAndEmptiesThePiles) {
    Make(false);
    Ready(3);
    // Two children with two texture moves each make four records; their colour animations are not
    // recorded, so Stop has four calls to make.
    AddChild("a", 5, Host::id(C::kChildKind1));
    AddChild("b", 5, Host::id(C::kChildKind2));
    host.RunIndex(*e, C::kGo);
    // Copied now, because Stop empties the piles and the handles could not be compared afterwards.
    const std::vector<double> handles = qel::test::PileNumbers(s().animHandles);
    ASSERT_EQ(handles.size(), 4u);
    host.ClearTrace();
    host.Advance(3000);
    const auto stops = CallsOf("STOPANIMPROC");
    ASSERT_EQ(stops.size(), 4u);
    // Stops follow the pile from its front: i of 0 and 1 are the moves of b, the later child, and
    // 2 and 3 those of a. The 8 is the kind recorded with each move.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_THAT(stops[i], StartsWith("STOPANIMPROC(@" + std::string(i < 2 ? "b" : "a") + ", 8, " +
                                         std::to_string(static_cast<int>(handles[i])) + ")"));
    EXPECT_EQ(s().animObjects.PileSize(), 0);
    EXPECT_EQ(s().animHandles.PileSize(), 0);
    EXPECT_EQ(s().animKinds.PileSize(), 0);
    EXPECT_FALSE(e->object().shown);
    EXPECT_FALSE(Pending(C::kStop));  // the stop cancelled its own timed run
    host.ClearTrace();
    host.Advance(10000);
    EXPECT_EQ(Count("STOPANIMPROC"), 0u);
}

TEST_F(SpecialEffect, StopAllAnimWithAnEmptyPileStopsNothing) {
    Make(false);
    host.ClearTrace();
    host.RunIndex(*e, C::kStop);
    // With nothing recorded, the rest of Stop still runs: the three piles are emptied, the sound
    // and the timer are stopped and the element is hidden.
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE", "CLEANPILE", "CLEANPILE", "CLEANPILE", "SOUNDSTOP", "STOPLOGIC",
                                     "HIDE"));
    // A pile of objects declared larger than it is: only the entries it holds are stopped.
    QelData declared;
    declared.PileClear();
    declared.PileAppend(QelData(e->object().sit));
    // The pile now declares 3 entries but holds 1. A loop that trusted the declared size would go
    // on past the real entry, so exactly one stop is expected.
    declared.SetDoubleMaxValue(3.0);
    s().animObjects = declared;
    host.ClearTrace();
    host.RunIndex(*e, C::kStop);
    EXPECT_EQ(Count("STOPANIMPROC"), 1u);
}

TEST_F(SpecialEffect, SynchroRunsOnceOutsideModeOne) {
    Make(false);
    Ready(5);
    host.Write(*e, AID_1_41, QelData(4321, IDT_KID));
    host.RunIndex(*e, C::kGo);
    host.ClearTrace();
    // Synchro1 falls due at 2000 ms, plays the reappearance sound and cancels its own timer. The
    // next advance reaches only 4000 ms, before the Stop at 5000, so a repeat would show up alone.
    host.Advance(2000);
    EXPECT_THAT(Names(), ElementsAre("SOUNDSTART", "STOPLOGIC"));
    EXPECT_FALSE(Pending(C::kSynchro1));
    host.ClearTrace();
    host.Advance(2000);
    EXPECT_EQ(Count("SOUNDSTART"), 0u);
}

TEST_F(SpecialEffect, QuittingStopsTheEffect) {
    Make(false);
    Ready(5);
    AddChild("a", 5, Host::id(C::kChildKind1));
    host.RunIndex(*e, C::kGo);
    host.ClearTrace();
    host.Quit(*e);
    // The child has two recorded texture moves, so quitting must stop both, without waiting for
    // the 5 s timer.
    EXPECT_EQ(Count("STOPANIMPROC"), 2u);
    EXPECT_EQ(Count("HIDE"), 1u);
}

// ---------------------------------------------------------------- magic creation

class MagicCreation : public SpecialEffect {
protected:
    // The objects' parent before the effect takes them. Being different from the element, it lets
    // tests tell whether an object was moved onto the element or given back.
    Object* holder = nullptr;
    std::vector<Object*> things;
    void SetUp() override {
        holder = &host.CreateObject("shelf", 0);
        for (const char* n : {"one", "two", "three"}) {
            Object& o = host.CreateObject(n, 0);
            host.SetParent(o, holder);
            // The starting scale of 2 is the base of the numbers below: the shrinking aims at 2 /
            // 250 = 0.008 and the growth returns to 2.
            o.scale[0] = o.scale[1] = o.scale[2] = 2.0;
            things.push_back(&o);
        }
        Make(true, {QelData(things[0]->sit), QelData(things[1]->sit), QelData(things[2]->sit)});
        host.Write(*e, AID_1_41, QelData(777, IDT_KID));
        // Ten seconds leave room for a whole creation, whose wait ends at 9 s, before the timed
        // Stop.
        Ready(10);
    }
    // One whole creation from a launch at the current time: the shrinking ends, Synchro1
    // regrows the object, its end lets it fall, and the wait sees it gone.
    void WholeCreation() {
        Action(1);
        const int64_t start = host.Now();
        // Animations end only when a test finishes them; advancing the clock runs timers alone.
        // Each Finish therefore has to come before the advance that relies on it.
        host.Finish(Running("STARTANIMSCALE"));  // end of the shrinking: CreationMagiqueTranslation
        host.Advance(start + 4000 - host.Now());  // Synchro1
        host.Finish(Running("STARTANIMSCALE"));   // end of the growth: Relache
        // Relache ran at 4 s and starts a wait of 5 s, hence 9 s. Advancing relative to `start`
        // keeps the schedule right whatever time earlier creations used.
        host.Advance(start + 10000 - host.Now()); // AttentePrise at 9 s, Stop at 10 s
    }
};

TEST_F(MagicCreation, ALaunchShrinksTheNextObjectAndAdvancesTheIndex) {
    things[1]->scale[0] = 5.0;  // the next object after this one: each axis its own
    things[1]->scale[1] = 7.5;
    things[1]->scale[2] = 10.0;
    host.ClearTrace();
    Action(1);
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
    EXPECT_EQ(s().createdObject.GetSITID(), things[0]->sit);
    // The index moves on at launch, not when the object is finished with, so it already points to
    // the second object while the first is still shrinking.
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 2.0);
    // The parent is remembered here because the object is about to move onto the element, and
    // Synchro1 gives it back to this one.
    EXPECT_EQ(s().objectParent.GetSITID(), holder->sit);
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE", "SETPESANT", "UPDATEPARENT", "GETSCALE", "STARTANIMSCALE",
                                     "STARTLOGIC", "SOUNDSTART", "STARTLOGIC", "SHOW", "ITER"));
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(StartsWith("STARTANIMSCALE(@one, 0.008, 0.008, 0.008, 2, 1, 1, ")));
    // Entry 11, CreationMagiqueTranslation, is the end method: it runs when the shrinking
    // finishes.
    EXPECT_THAT(CallsOf("STARTANIMSCALE")[0], HasSubstr(", id#11)"));
    // In mode 1 Synchro1 waits 4000 ms instead of 2000.
    EXPECT_THAT(CallsOf("STARTLOGIC")[0], StartsWith("STARTLOGIC(id#12, 4000, -1"));
    // The next launch shrinks the next object, axis by axis.
    s().effectRunning = QelData(0.0);
    host.ClearTrace();
    Action(1);
    // Each axis is divided by 250 on its own: 5 gives 0.02, 7.5 gives 0.03 and 10 gives 0.04.
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(StartsWith("STARTANIMSCALE(@" + things[1]->name + ", 0.02, 0.03, 0.04, ")));
}

TEST_F(MagicCreation, TheObjectComesOntoTheElementRegrowsFallsAndIsWaitedFor) {
    Action(1);
    host.ClearTrace();
    host.Finish(Running("STARTANIMSCALE"));
    EXPECT_THAT(Names(), ElementsAre("SETPARENT", "UPDATEPOSITION"));
    EXPECT_EQ(things[0]->parent, e->object().index);
    // The handle is back to 0 once the shrinking has ended; Synchro1 then goes on to the growth
    // instead of trying again later.
    EXPECT_EQ(s().scaleAnimHandle.GetDoubleValue(), 0.0);
    host.ClearTrace();
    host.Advance(4000);
    // Synchro1 gives the object back to its old parent before showing and growing it, and ends by
    // stopping its own timer so that the growth starts once.
    EXPECT_THAT(Names(), ElementsAre("SETPARENT", "SHOW", "STARTANIMSCALE", "SOUNDSTART", "STOPLOGIC"));
    EXPECT_EQ(things[0]->parent, holder->index);
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(StartsWith("STARTANIMSCALE(@one, 2, 2, 2, 1, 1, 1, ")));
    EXPECT_THAT(CallsOf("SOUNDSTART"), ElementsAre(StartsWith("SOUNDSTART(kid:")));
    EXPECT_FALSE(Pending(C::kSynchro1));
    host.ClearTrace();
    host.Finish(Running("STARTANIMSCALE"));
    EXPECT_THAT(Names(), ElementsAre("STARTLOGIC", "SETPESANT", "STARTANIMTRANSLATE"));
    EXPECT_THAT(CallsOf("SETPESANT"), ElementsAre("SETPESANT(@one, 1)"));
    // The object sinks: no offset given, 0.1 s, no end method.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"),
                ElementsAre(::testing::MatchesRegex(R"(STARTANIMTRANSLATE\(@one, empty, empty, empty, 0\.1, 1, 1, [^,]+, no-id\).*)")));
    EXPECT_TRUE(Pending(C::kAttentePrise));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#14, 5000, -1")));
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
    // One millisecond short of the 5000 ms wait; the last one makes AttentePrise run, find the
    // object off the element and clear the running flag, which allows the next launch.
    host.Advance(4999);
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
    host.Advance(1);
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 0.0);
    EXPECT_FALSE(Pending(C::kAttentePrise));
}

TEST_F(MagicCreation, SynchroComesBackEverySecondWhileTheShrinkingRuns) {
    Action(1);
    host.ClearTrace();
    // The shrinking has not been finished, so Synchro1 swaps its 4000 ms timer for one of 1000 ms
    // and touches nothing else.
    host.Advance(4000);
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "STARTLOGIC"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#12, 1000, -1")));
    host.ClearTrace();
    host.Advance(1000);
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "STARTLOGIC"));
    host.Finish(Running("STARTANIMSCALE"));
    host.ClearTrace();
    host.Advance(1000);
    // The growth back to the scale read at the start: the retries' timer went to its own member.
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(StartsWith("STARTANIMSCALE(@one, 2, 2, 2, 1, 1, 1, ")));
    EXPECT_FALSE(Pending(C::kSynchro1));
}

TEST_F(MagicCreation, TheWaitGoesOnWhileTheObjectStillBelongsToTheElement) {
    Action(1);
    host.Finish(Running("STARTANIMSCALE"));  // the object is on the element now
    // Without this, Synchro1 would return the object to the shelf at 4 s and the wait would find
    // it gone.
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(C::kSynchro1)));  // it does not come back
    s().Relache(nullptr);  // it falls while still on the element
    host.ClearTrace();
    host.Advance(5000);
    EXPECT_THAT(Names(), ElementsAre("UPDATEPARENT"));
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
    // The parent is still the element, so the timer is kept and the check will come round again.
    EXPECT_TRUE(Pending(C::kAttentePrise));
}

TEST_F(MagicCreation, TheMagicPileIsReleasedOneByOneAndThenTheSwitchGoesOff) {
    for (size_t i = 0; i < 3; ++i) {
        host.ClearTrace();
        WholeCreation();
        EXPECT_EQ(s().createdObject.GetSITID(), things[i]->sit) << i;
        EXPECT_EQ(s().effectRunning.GetDoubleValue(), 0.0) << i;
        EXPECT_EQ(things[i]->parent, holder->index) << i;
        EXPECT_FALSE(e->object().shown) << i;
        // One shrinking and one growth per creation; a third would mean that Synchro1 had run its
        // growth twice.
        EXPECT_EQ(Count("STARTANIMSCALE"), 2u) << i;
    }
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 4.0);
    host.ClearTrace();
    // The index is 4 with only 3 objects. The launch reads the pile size, finds the pile used up,
    // sets the index to 0 and turns the switch off, without starting a timer or showing the
    // element.
    Action(1);
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE"));
    EXPECT_EQ(s().creationIndex.GetDoubleValue(), 0.0);
    EXPECT_EQ(host.read(*e, AID_1_433).GetDoubleValue(), 0.0);
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(MagicCreation, AnEntryThatIsNoObjectIsSkippedAndTheIndexStillAdvances) {
    // No object, and a number 0, which reads as empty without being no object.
    for (const QelData& entry : {qel::shared::NoObject(), QelData(0.0)}) {
        SCOPED_TRACE(entry.GetType());
        // Both are reset on each pass: the first one leaves the index at 2 and the running flag at
        // 1, and that flag would make Go refuse the second.
        s().creationIndex = QelData(1.0);
        s().effectRunning = QelData(0.0);
        host.Write(*e, AID_OBJECT_PILE, Pile({entry, QelData(things[1]->sit)}));
        host.ClearTrace();
        Action(1);
        // The launch ends right after the pile lookup: no timer, no sound and no SHOW.
        EXPECT_THAT(Names(), ElementsAre("GETPILESIZE"));
        EXPECT_EQ(s().creationIndex.GetDoubleValue(), 2.0);
        EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
        EXPECT_EQ(s().creationFailed.GetDoubleValue(), 1.0);
    }
}

// 0 is the index that a used-up pile leaves behind. It stops the creation before even the pile
// size is read; InitialiseAction is what sets it to 1 again.
TEST_F(MagicCreation, IndexZeroCreatesNothing) {
    s().creationIndex = QelData(0.0);
    host.ClearTrace();
    Action(1);
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(s().creationFailed.GetDoubleValue(), 1.0);
    EXPECT_EQ(s().effectRunning.GetDoubleValue(), 1.0);
}

TEST_F(MagicCreation, WithoutAReappearanceSoundSynchroPlaysNone) {
    // An identifier of -1 counts as no sound; the growth must still start, as the last line
    // checks.
    host.Write(*e, AID_1_41, QelData(-1, IDT_KID));
    Action(1);
    host.Finish(Running("STARTANIMSCALE"));
    host.ClearTrace();
    host.Advance(4000);
    EXPECT_EQ(Count("SOUNDSTART"), 0u);
    EXPECT_EQ(Count("STARTANIMSCALE"), 1u);
}

TEST_F(MagicCreation, WithoutASurfaceEveryMethodReturnsFalseAndCallsNothing) {
    CSurface* surface = s().surface;
    s().surface = nullptr;
    host.ClearTrace();
    EXPECT_FALSE(s().Go(nullptr));
    EXPECT_FALSE(s().CreationMagique(nullptr));
    EXPECT_FALSE(s().Synchro1(nullptr));
    EXPECT_FALSE(s().Relache(nullptr));
    EXPECT_FALSE(s().AttentePrise(nullptr));
    EXPECT_FALSE(s().Stop(nullptr));
    EXPECT_FALSE(s().Pause(nullptr));
    EXPECT_FALSE(s().AnimChild(nullptr));
    // Put back before the shared check below, which receives the element's logic and needs it with
    // its surface in place.
    s().surface = surface;
    EXPECT_THAT(Names(), IsEmpty());
    qel::test::ExpectOwnScriptsNeedASurface(host, s());
}

}  // namespace
