// The fireworks element driven through the headless engine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "artifice_log.h"
#include "effect_values.h"
#include "element_test.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using qel::test::Host;
using qel::test::Pile;
using namespace qel::aid;
using C = Cartifice_log;
using qel::engine::Element;
using qel::engine::Object;

namespace {


// Each test gets a new host and one element whose activation has already run, so the action pile
// and the saved state exist and the object is hidden before the test body starts. Most tests clear
// the trace just before the step they check, because the expected call lists are exact.
class Fireworks : public ::testing::Test {
protected:
    // Supplies the clock, the timers, the objects and the trace of engine calls that the tests
    // compare.
    Host host;
    // Refers to an element that the host created and can destroy; the fixture does not free it.
    Element* e = nullptr;

    // The creating call throws when Init refuses, so a table that is too short stops a test here
    // and not in a later check.
    void SetUp() override { e = &host.create("artifice_log", C::kKind, C::kTableSize); }
    // The cast is unchecked and relies on SetUp having created this very class. It lets tests read
    // and set members that no attribute serves.
    C& a() { return *static_cast<C*>(e->logic()); }
    QelData Key(int32_t index) const { return QelData(Host::id(index), IDT_KID); }

    // Parents the new object to the effect's own object, which is how the walk over the children
    // in Go and StopEffect comes to find it. Attributes go straight into the map and so bypass the
    // element's change handling. Kind 0 is used for a plain object, which goes to the object
    // channels.
    Object& AddChild(const std::string& name, int32_t kind, std::initializer_list<std::pair<int32_t, QelData>> attrs) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &e->object());
        for (const auto& [aid, v] : attrs) o.attributes[aid] = v;
        return o;
    }
    // Looks up with find and not with the index operator, since reading must not create an entry:
    // one test counts the entries to prove that an attribute was not written. A missing attribute
    // gives a default value.
    QelData Attr(Object& o, int32_t aid) {
        auto it = o.attributes.find(aid);
        return it == o.attributes.end() ? QelData() : it->second;
    }
    // The arguments go first because writing the number is what starts the action, and the action
    // takes them and resets them to 0. Written the other way round, they would arrive too late for
    // this action and be left for the next.
    void Action(double n, const QelData& arg1 = QelData(0.0), const QelData& arg2 = QelData(0.0)) {
        host.Write(*e, AID_ACTION_ARG1, arg1);
        host.Write(*e, AID_ACTION_ARG2, arg2);
        host.Write(*e, AID_ACTION, QelData(n));
    }
    // Sets the two things a launch depends on: the length in seconds, and the switch without which
    // Go is refused.
    void Ready(double seconds) {
        host.Write(*e, AID_1_301, QelData(seconds));
        host.Write(*e, AID_1_433, QelData(1.0));
    }
    std::vector<std::string> Names() const { return host.callNames(e); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    // The calls whose text starts with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        // Asking rfind to look from position 0 accepts a match at the very start only. A prefix
        // can still cover several calls: "STARTLOGIC(id#1" fits indexes 10 to 19 as well, and
        // "STARTANIMTRANSLATE" also fits STARTANIMTRANSLATE2.
        for (const std::string& c : Calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    // Compares whole names, so STARTANIMTRANSLATE and STARTANIMTRANSLATE2 are counted apart,
    // unlike in a prefix search.
    size_t Count(const std::string& name) const {
        const auto n = Names();
        return static_cast<size_t>(std::count(n.begin(), n.end(), name));
    }
    // Timers are looked up by the key of the method they run, so the table index is turned into
    // its key first.
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
};

// ---------------------------------------------------------------- frame

TEST_F(Fireworks, ServesItsTwentySixAttributesInOrder) {
    int32_t aid = 0;
    QelData v;
    // Variables are numbered from 1, so the valid range is 1 to 26.
    ASSERT_TRUE(a().GetVariable(1, aid, v));
    EXPECT_EQ(aid, AID_ACTION);
    ASSERT_TRUE(a().GetVariable(26, aid, v));
    EXPECT_EQ(aid, AID_1_501);
    // Each attribute is served by its own member: every member holds a value of its own.
    const struct {
        int32_t aid;
        // A pointer to member lets one loop set and read 26 different fields, and the order of
        // this table is the order the element must serve.
        QelData C::*member;
    } served[] = {
        {AID_ACTION, &C::action},          {AID_ACTION_ARG2, &C::actionArg2},
        {AID_ACTION_ARG1, &C::actionArg1}, {AID_3_301, &C::durationRequest},
        {AID_3_626, &C::attachModeRequest}, {AID_2_508, &C::attr2_508},
        {AID_2_509, &C::attr2_509},        {AID_2_510, &C::attr2_510},
        {AID_PILE_ACTION_KID, &C::pileActionKid}, {AID_PILE_ACTION_VALUE, &C::pileActionValue},
        {AID_SAVE_PILE, &C::savePile},     {AID_4_625, &C::translatePile},
        {AID_4_624, &C::rotatePile},       {AID_POS_X, &C::posX},
        {AID_POS_Y, &C::posY},             {AID_POS_Z, &C::posZ},
        {AID_1_358, &C::parentObject},     {AID_1_623, &C::attr1_623},
        {AID_1_433, &C::enabled},          {AID_1_301, &C::duration},
        {AID_1_626, &C::attachMode},       {AID_1_624, &C::rotateMode},
        {AID_1_625, &C::translateMode},    {AID_1_628, &C::rotateDelayFactor},
        {AID_1_629, &C::translateDelayFactor}, {AID_1_501, &C::attr1_501},
    };
    // The values 101 to 126 differ, so two attributes that served each other's member would show.
    // They are set in the members directly; writing action through the host would start an action.
    for (int32_t i = 1; i <= 26; ++i) a().*served[i - 1].member = QelData(100.0 + i);
    for (int32_t i = 1; i <= 26; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(a().GetVariable(i, aid, v));
        EXPECT_EQ(aid, served[i - 1].aid);
        EXPECT_EQ(v, QelData(100.0 + i));
        // The same value is fetched by position and by attribute number, as these are two separate
        // ways to reach the member.
        EXPECT_EQ(host.read(*e, served[i - 1].aid), QelData(100.0 + i));
    }
    // Both ends just outside the range must be refused: 0 because counting starts at 1, and 27
    // because there are 26 attributes.
    EXPECT_FALSE(a().GetVariable(0, aid, v));
    EXPECT_FALSE(a().GetVariable(27, aid, v));
    EXPECT_EQ(a().GetKid(), Host::id(C::kKind));
    EXPECT_EQ(a().GetType(), qel::LOGICTYPE_ROOT);
    EXPECT_FALSE(a().GetExperienceAID(1, aid));
}

TEST_F(Fireworks, InitRefusesATableShorterThanTheScriptsRead) {
    // 36 entries cover indexes 0 to 35 and leave out index 36, the screen model. Create alone does
    // not run Init, so its answer can be checked here; the lower-case create runs it and turns the
    // refusal into an exception.
    auto& short_ = host.Create("artifice_log", Host::GeneratedTable(C::kTableSize - 1), Host::id(C::kKind));
    EXPECT_FALSE(host.Init(short_));
    EXPECT_THROW(host.create("artifice_log", C::kKind, C::kTableSize - 1), std::runtime_error);
}

TEST_F(Fireworks, KindThreeWritesPostTheChangeMessageOthersDoNot) {
    // Drops the messages of the activation, so that the count below belongs to one write.
    host.ClearTrace();
    // An argument attribute is a request, so its write both stores the value and posts one message
    // for the element to react to.
    host.Write(*e, AID_ACTION_ARG1, QelData(5.0));
    EXPECT_EQ(host.read(*e, AID_ACTION_ARG1).GetDoubleValue(), 5.0);
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    host.ClearTrace();
    // A setting such as the length is stored without a message, which means that changing it
    // starts nothing by itself.
    host.Write(*e, AID_1_301, QelData(8.0));
    EXPECT_EQ(a().duration.GetDoubleValue(), 8.0);
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    // An attribute the element does not serve makes the write fail.
    EXPECT_FALSE(host.Write(*e, AID_CONTROLLER, QelData(1.0)));
    // The odd start value proves that a refused query leaves the caller's variable as it was.
    QelData out(42.0);
    EXPECT_FALSE(a().GetMinValue(QelData(AID_CONTROLLER, IDT_AID), out));
    EXPECT_EQ(out.GetDoubleValue(), 42.0);
}

TEST_F(Fireworks, ExecuteMethodeRunsGoAndAnswersTrueEvenWithoutASurface) {
    // Kept so that the surface can be put back before the last check and before the fixture is
    // torn down.
    CSurface* s = a().surface;
    a().surface = nullptr;
    // True here says that the key was found in the table. It does not carry the method's own
    // result, as the direct call to Go, which answers false, makes plain.
    EXPECT_TRUE(a().ExecuteMethode(static_cast<uint32_t>(Host::id(C::kGo)), nullptr));
    EXPECT_FALSE(a().Go(nullptr));
    a().surface = s;
    // A key that belongs to no entry is the case that gives false.
    EXPECT_FALSE(a().ExecuteMethode(0x12345u, nullptr));
}

TEST_F(Fireworks, InitGivesTheChannelsNoObjectAndTheUserFlagZero) {
    // The child's kind starts as an identifier of -1, not as an empty value, so it has its proper
    // type before a first child arrives.
    EXPECT_EQ(a().childType.GetKID(), -1);
    // One member is sampled from each group: a delayed channel, a pending video and a screen. They
    // must start free, since AnimChild parks a child only in a free channel and a stop waits for
    // busy video slots.
    EXPECT_TRUE(qel::shared::IsFree(a().lightChild1));
    EXPECT_TRUE(qel::shared::IsFree(a().pendingVideo0));
    EXPECT_TRUE(qel::shared::IsFree(a().videoScreen2));
    // The type is checked besides the value because the flag is saved and compared as a number.
    EXPECT_EQ(a().attachedToUser.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(a().attachedToUser.GetDoubleValue(), 0.0);
    // Before it is loaded, the user is no object too, and a save keeps it so in entry 2.
    Element& fresh = host.create("artifice_log", C::kKind, C::kTableSize, 4, "fresh");
    C& f = *static_cast<C*>(fresh.logic());
    EXPECT_TRUE(f.userId.IsObject());
    EXPECT_TRUE(qel::shared::IsFree(f.userId));
    EXPECT_EQ(f.attachedToUser.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(f.attachedToUser.GetDoubleValue(), 0.0);
    // Saves before any load has asked for the user, so entry 2 holds the initial value.
    ASSERT_TRUE(host.RunIndex(fresh, C::kOnSave));
    // Stops the test before the next line follows a pointer to an entry that might not exist.
    ASSERT_GE(f.savePile.PileSize(), 2);
    EXPECT_TRUE(f.savePile.PileAt(2)->IsObject());
}

// ---------------------------------------------------------------- activation, persistence, launch

TEST_F(Fireworks, ActivationBuildsTheActionPileAndTheSavedStateAndEndsHiddenAndFree) {
    // The position in the pile is the action number: 1 finds Go, 2 Marche and 3 Pause. Adding a
    // new action anywhere but at the end would renumber the others.
    ASSERT_EQ(a().pileActionKid.PileSize(), 3);
    EXPECT_EQ(a().pileActionKid.PileAt(1)->GetKID(), Host::id(C::kGo));
    EXPECT_EQ(a().pileActionKid.PileAt(2)->GetKID(), Host::id(C::kMarche));
    EXPECT_EQ(a().pileActionKid.PileAt(3)->GetKID(), Host::id(C::kPause));
    EXPECT_EQ(a().pileActionValue.PileSize(), 3);
    // One entry for each of the kSavedEntries members; activation lays them down before anything
    // has been played.
    ASSERT_EQ(a().savePile.PileSize(), 25);
    EXPECT_FALSE(e->object().shown);  // LogicActivate ran StopEffect: HIDE(own)
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    // OnLoad read the placeholders back and asked for the local user.
    EXPECT_EQ(a().userId.GetSITID(), host.User().sit);
}

TEST_F(Fireworks, ActionNumbersRunGoMarcheAndPause) {
    // Only the length is set, not the switch, so that the change of enabled below comes from
    // Marche.
    host.Write(*e, AID_1_301, QelData(10.0));
    Action(2);  // Marche
    EXPECT_EQ(a().enabled.GetDoubleValue(), 1.0);
    // The number is reset after it is used, so writing the same number again counts as a new
    // request.
    EXPECT_EQ(a().action.GetDoubleValue(), 0.0);
    Action(3);  // Pause
    EXPECT_EQ(a().enabled.GetDoubleValue(), 0.0);
    // Refused by the switch that Pause cleared; launched staying at 0 is the evidence.
    Action(1);  // Go, refused while paused
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    // The number is cut to a whole one and not rounded: 2.9 gives entry 2, where rounding would
    // give 3 and run Pause.
    Action(2.9);  // entry 2: Marche
    EXPECT_EQ(a().enabled.GetDoubleValue(), 1.0);
    host.ClearTrace();
    // Different values for the two arguments, so an exchange between them would be seen in the
    // copies.
    Action(1, QelData(7.0), QelData(8.0));
    EXPECT_EQ(a().launched.GetDoubleValue(), 1.0);
    EXPECT_EQ(a().lastActionArg1.GetDoubleValue(), 7.0);
    EXPECT_EQ(a().lastActionArg2.GetDoubleValue(), 8.0);
    EXPECT_EQ(host.read(*e, AID_ACTION_ARG1).GetDoubleValue(), 0.0);
    EXPECT_EQ(host.read(*e, AID_ACTION_ARG2).GetDoubleValue(), 0.0);
    EXPECT_EQ(host.read(*e, AID_ACTION).GetDoubleValue(), 0.0);
    // The three requests posted three messages; the resets posted none.
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 3u);
}

TEST_F(Fireworks, ActionZeroRunsNothingAndKeepsTheArguments) {
    // Writes an argument first, then clears the trace, so that only the effect of the zero is
    // looked at.
    host.Write(*e, AID_ACTION_ARG1, QelData(4.0));
    host.ClearTrace();
    host.Write(*e, AID_ACTION, QelData(0.0));
    // The arguments are taken and reset only when there is an action to run, so an argument may be
    // written well before its number.
    EXPECT_EQ(a().actionArg1.GetDoubleValue(), 4.0);
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Fireworks, AnActionNumberWithoutAnEntryRunsNothingNotEvenTheLastAction) {
    Action(2);  // Marche: actionKey now holds Marche's key
    // Switched off again behind the element's back: if the old key were run once more, Marche
    // would set this to 1 and give itself away.
    a().enabled = QelData(0.0);
    host.ClearTrace();
    // The pile has three entries, so 4 points past its end. The number is still reset to 0, as
    // after an action that ran.
    Action(4);
    EXPECT_EQ(a().enabled.GetDoubleValue(), 0.0);
    EXPECT_EQ(host.read(*e, AID_ACTION).GetDoubleValue(), 0.0);
    EXPECT_THAT(host.lines("ExecuteMethode(id#"), IsEmpty());
    // Cut to a whole number, 0.5 is 0, and there is no entry 0 because the pile counts from 1.
    Action(0.5);
    EXPECT_EQ(a().enabled.GetDoubleValue(), 0.0);
}

TEST_F(Fireworks, DurationAndAttachModeRequestsMoveIntoTheirSettings) {
    // The request attribute acts as a letter box: its value moves into the setting and the box
    // goes back to 0, ready for the next request.
    host.Write(*e, AID_3_301, QelData(12.0));
    EXPECT_EQ(a().duration.GetDoubleValue(), 12.0);
    EXPECT_EQ(host.read(*e, AID_3_301).GetDoubleValue(), 0.0);
    // The attach mode has a request attribute of its own that works in the same way.
    host.Write(*e, AID_3_626, QelData(1.0));
    EXPECT_EQ(a().attachMode.GetDoubleValue(), 1.0);
    EXPECT_EQ(host.read(*e, AID_3_626).GetDoubleValue(), 0.0);
}

TEST_F(Fireworks, GoRecordsItsPlaceShowsSchedulesTheEndAndHandsTheChildrenOver) {
    // Three different coordinates, so the recorded start can be told from a default and from a
    // swapped axis.
    host.MoveObject(e->object(), 1, 2, 3);
    Ready(10);
    // Mode 2 asks for a delayed turn. With factor 0.5 and a length of 10 seconds it falls at 0.5 *
    // 10 * 1000 = 5000 ms.
    host.Write(*e, AID_1_624, QelData(2.0));
    host.Write(*e, AID_1_628, QelData(0.5));
    host.ClearTrace();
    ASSERT_TRUE(host.RunIndex(*e, C::kGo));
    // The place is read before anything can move the object. The end is scheduled before the
    // object is shown, then the turn is scheduled, and the children are walked last.
    EXPECT_THAT(Names(), ElementsAre("UPDATEPOSITION", "STARTLOGIC", "SHOW", "STARTLOGIC", "ITER"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#25, 10000, -1"),
                                                   StartsWith("STARTLOGIC(id#7, 5000, -1")));
    // The values read by UPDATEPOSITION, kept for the end of the effect, which puts the object
    // back there.
    EXPECT_EQ(a().startPosX.GetDoubleValue(), 1.0);
    EXPECT_EQ(a().startPosZ.GetDoubleValue(), 3.0);
    EXPECT_TRUE(e->object().shown);
    // A second launch while running does nothing.
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    // An empty list means that not even a second end timer was set.
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Fireworks, RotateModeIsTakenAsAWholeNumber) {
    Ready(10);
    // 1.7 becomes 1, which is a turn at once; rounding would give 2 and make it a delayed one.
    host.Write(*e, AID_1_624, QelData(1.7));
    host.Write(*e, AID_1_625, QelData(1.2));  // the slide as well, at once
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(Count("STARTANIMROTATE"), 1u);
    EXPECT_EQ(Count("STARTANIMTRANSLATE2"), 1u);
    // Started directly, the slide leaves no timer behind.
    EXPECT_FALSE(Pending(C::kTranslateGlobal));
    // The slide is switched off so that the second half of the test deals with the turn alone.
    host.Write(*e, AID_1_625, QelData(0.0));
    // Without this stop, launched would still be 1 and the next Go would do nothing, which would
    // make the checks below pass for the wrong reason.
    host.RunIndex(*e, C::kStopEffect);
    // Mode 3 is neither at once nor delayed, so no turn follows.
    host.Write(*e, AID_1_624, QelData(3.0));
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(Count("STARTANIMROTATE"), 0u);
    // The one timer is the scheduled end, so no delayed turn was set either.
    EXPECT_EQ(Count("STARTLOGIC"), 1u);
}

TEST_F(Fireworks, SaveThenLoadGivesEveryMemberItsValueButTheUserComesFromTheEngine) {
    // The saved state's entries, 1 to 25, each member given a value of its own.
    QelData C::* const entries[C::kSavedEntries] = {
        &C::launched,     &C::userId,        &C::attachedToUser, &C::pendingVideo0, &C::channel0Child,
        &C::videoScreen2, &C::videoScreen1,  &C::videoScreen0,   &C::openingHandle, &C::translateHandle,
        &C::rotateHandle, &C::logicTimer,    &C::pendingVideo2,  &C::videoChild2,   &C::pendingVideo1,
        &C::videoChild1,  &C::objectChild2,  &C::objectChild1,   &C::soundChild2,   &C::soundChild1,
        &C::lightChild2,  &C::lightChild1,   &C::startPosZ,      &C::startPosY,     &C::startPosX,
    };
    // Entry k gets 200 + k, so an entry that was saved or loaded out of place would carry a
    // neighbour's number.
    for (int32_t k = 1; k <= C::kSavedEntries; ++k) a().*entries[k - 1] = QelData(200.0 + k);
    // Some entries then get values of the types they really hold, among them object references,
    // since a pile must give back more than plain numbers.
    a().launched = QelData(1.0);
    a().rotateHandle = QelData(17.0);
    Object& light = AddChild("light", qel::KID_SYS_LIGHT, {});
    a().lightChild2 = QelData(light.sit);
    a().startPosY = QelData(9.0);
    // An object that is not the user is planted here, so a load that simply trusted the saved
    // entry would be caught.
    a().userId = QelData(host.CreateObject("stranger", 0).sit);
    // Copied before the save, so that the comparison does not depend on anything the save might do
    // to the members.
    std::vector<QelData> kept;
    for (QelData C::*m : entries) kept.push_back(a().*m);
    host.RunIndex(*e, C::kOnSave);
    // Activation had already filled the pile with 25 entries, so staying at 25 shows that a save
    // replaces the old state and does not add to it.
    ASSERT_EQ(a().savePile.PileSize(), 25);
    for (int32_t k = 1; k <= C::kSavedEntries; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(*a().savePile.PileAt(k), kept[k - 1]);
    }
    // Wipes every saved member first; otherwise a load that did nothing would still seem to
    // succeed.
    for (QelData C::*m : entries) a().*m = QelData(-1.0);
    a().launched = QelData(0.0);
    a().rotateHandle = QelData(0.0);
    a().lightChild2 = qel::shared::NoObject();
    a().startPosY = QelData(0.0);
    a().OnLoad(nullptr);
    for (int32_t k = 1; k <= C::kSavedEntries; ++k) {
        SCOPED_TRACE(k);
        // Entry 2 is the user, the one member that the load takes from the engine and not from the
        // pile.
        if (k != 2) {
            EXPECT_EQ(a().*entries[k - 1], kept[k - 1]);
        }
    }
    EXPECT_EQ(a().launched.GetDoubleValue(), 1.0);
    EXPECT_EQ(a().rotateHandle.GetDoubleValue(), 17.0);
    EXPECT_EQ(a().lightChild2.GetSITID(), light.sit);
    EXPECT_EQ(a().startPosY.GetDoubleValue(), 9.0);
    // The engine's user has replaced the stranger, so an effect loaded in another session does not
    // point at the user of the old one.
    EXPECT_EQ(a().userId.GetSITID(), host.User().sit);
}

TEST_F(Fireworks, ASecondActivationKeepsTheNumbering) {
    a().LogicActivate(nullptr);
    // The second activation adds its three entries after the first three. Numbers 1 to 3 keep
    // their meaning because the search goes by position from the front.
    ASSERT_EQ(a().pileActionKid.PileSize(), 6);
    EXPECT_EQ(a().pileActionKid.PileAt(1)->GetKID(), Host::id(C::kGo));
    EXPECT_EQ(a().pileActionKid.PileAt(3)->GetKID(), Host::id(C::kPause));
    // Activation adds to the saved state in the same way, 25 and 25, whereas OnSave leaves 25.
    EXPECT_EQ(a().savePile.PileSize(), 50);
}

// ---------------------------------------------------------------- child dispatch

TEST_F(Fireworks, ThreeDelayedLightsFillTheTwoChannelsAndTheThirdIsDropped) {
    Ready(4);
    // The delay is the child's share of the whole length: 0.5 of 4 s gives 2000 ms.
    Object& l1 = AddChild("l1", qel::KID_SYS_LIGHT, {{AID_1_627, QelData(1.0)}, {AID_1_301, QelData(0.5)}});
    // Mode 2 delays a light just as mode 1 does; 0.25 of 4 s gives 1000 ms.
    Object& l2 = AddChild("l2", qel::KID_SYS_LIGHT, {{AID_1_627, QelData(2.0)}, {AID_1_301, QelData(0.25)}});
    // Finds both delayed channels taken. A delayed light has nowhere else to go, so it is not
    // played in this launch.
    AddChild("l3", qel::KID_SYS_LIGHT, {{AID_1_627, QelData(1.0)}, {AID_1_301, QelData(0.5)}});
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(a().lightChild1.GetSITID(), l1.sit);
    EXPECT_EQ(a().lightChild2.GetSITID(), l2.sit);
    // This prefix covers indexes 10 to 19, so the exact list also proves that no third timer was
    // set for the dropped light. The scheduled end has index 25 and stays outside it.
    EXPECT_THAT(CallsOf("STARTLOGIC(id#1"), ElementsAre(StartsWith("STARTLOGIC(id#11, 2000, -1"),
                                                         StartsWith("STARTLOGIC(id#12, 1000, -1")));
}

TEST_F(Fireworks, ALightAtOncePlaysOnChannelZeroEvenWhenBothChannelsAreBusy) {
    Ready(4);
    // Any object makes a channel busy; the check is whether the member is free, not what kind of
    // object it holds.
    Object& other = AddChild("other", 0, {});
    a().lightChild1 = QelData(other.sit);
    a().lightChild2 = QelData(other.sit);
    // Gate 0 means at once. The seven pile values differ, so each can be followed into the call.
    Object& l = AddChild("now", qel::KID_SYS_LIGHT,
                         {{AID_1_627, QelData(0.0)},
                          {AID_4_635, Pile({QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0), QelData(5.0),
                                            QelData(6.0), QelData(7.0)})}});
    host.ClearTrace();
    // AnimChild is run directly with the child as its argument, which keeps the calls of Go out of
    // the trace.
    host.RunIndex(*e, C::kAnimChild, {QelData(l.sit)});
    EXPECT_EQ(a().channel0Child.GetSITID(), l.sit);
    // The kind is asked first, then the seven entries are read, and the light is shown and lit
    // only after its animation has been started.
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET", "RPILEENTRY", "RPILEENTRY", "RPILEENTRY",
                                     "RPILEENTRY", "RPILEENTRY", "RPILEENTRY", "RPILEENTRY", "STARTANIMLIGHT", "SHOW",
                                     "LIGHTON"));
    // Entries 1 to 4 land in the light's own parameters and entries 5 to 7 near the end of the
    // call. The arguments between them stay empty.
    EXPECT_THAT(CallsOf("STARTANIMLIGHT"),
                ElementsAre(::testing::AllOf(StartsWith("STARTANIMLIGHT(@now, empty, empty, empty, empty, 1, 2, 3, 4, "
                                                        "empty, empty, empty, empty, empty, empty, empty, 5, 6, 7, "),
                                             ::testing::HasSubstr(", empty) "))));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre(StartsWith("SHOW(@now)")));
    EXPECT_THAT(CallsOf("LIGHTON"), ElementsAre(StartsWith("LIGHTON(@now)")));
    // The fourth and the seventh entry are looked up in the members they pass through, which pins
    // both ends of the pile to their places.
    EXPECT_EQ(a().lightParam4.GetDoubleValue(), 4.0);
    EXPECT_EQ(a().animRepeat.GetDoubleValue(), 7.0);
    // The handle of the light animation is kept in the child.
    EXPECT_EQ(Attr(l, AID_1_633), a().logicTimer);
    // Not zero matters as well, because StopChild takes a handle of 0 to mean that there is
    // nothing to stop.
    EXPECT_GT(Attr(l, AID_1_633).GetDoubleValue(), 0.0);
}

TEST_F(Fireworks, ObjectsPlayAtOnceDelayedOrNotAtAllByTheirGate) {
    Ready(4);
    // Plays on channel 0 straight away and so uses up neither of the delayed channels.
    Object& now = AddChild("now", 0, {{AID_1_632, QelData(0.0)}});
    Object& later = AddChild("later", 0, {{AID_1_632, QelData(1.0)}, {AID_1_301, QelData(1.0)}});
    // For an object, gate 2 means no play at all, although the same number delays a light or a
    // video.
    AddChild("never", 0, {{AID_1_632, QelData(2.0)}});
    Object& second = AddChild("second", 0, {{AID_1_632, QelData(1.0)}, {AID_1_301, QelData(0.5)}});
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(a().channel0Child.GetSITID(), now.sit);
    EXPECT_EQ(a().objectChild1.GetSITID(), later.sit);
    // Channel 2 was left to the next delayed object.
    EXPECT_EQ(a().objectChild2.GetSITID(), second.sit);
    // Both timers are still waiting here, so the stop that follows interrupts a launch that has
    // not yet played its delayed objects.
    EXPECT_TRUE(Pending(C::kAnimObject1));
    EXPECT_TRUE(Pending(C::kAnimObject2));
    // The end frees both channels for the next launch.
    host.RunIndex(*e, C::kStopEffect);
    EXPECT_TRUE(qel::shared::IsFree(a().objectChild1));
    EXPECT_TRUE(qel::shared::IsFree(a().objectChild2));
}

TEST_F(Fireworks, MediaGoToTheSoundOrTheVideoChannelsByTheirMediaType) {
    Ready(4);
    // The media type chooses the family and, with it, the gate that is read: type 1 is a sound and
    // uses AID_1_630.
    Object& snd = AddChild("snd", qel::KID_SYS_MEDIA, {{AID_1_431, QelData(1.0)}, {AID_1_630, QelData(1.0)}});
    // Type 2 is a video and uses AID_1_631.
    Object& vid = AddChild("vid", qel::KID_SYS_MEDIA, {{AID_1_431, QelData(2.0)}, {AID_1_631, QelData(2.0)}});
    // Type 0 belongs to neither family, so its sound gate has no effect although it is set.
    AddChild("neither", qel::KID_SYS_MEDIA, {{AID_1_431, QelData(0.0)}, {AID_1_630, QelData(1.0)}});
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(a().soundChild1.GetSITID(), snd.sit);
    EXPECT_EQ(a().videoChild1.GetSITID(), vid.sit);
    // The second channels staying free shows that the third child was not parked anywhere.
    EXPECT_TRUE(qel::shared::IsFree(a().soundChild2));
    EXPECT_TRUE(qel::shared::IsFree(a().videoChild2));
}

// ---------------------------------------------------------------- light and sound channels

TEST_F(Fireworks, DelayedChannelsRunOnceAndStopTheirOwnTimer) {
    // Three delays in one launch of 4 s: the sound at 1000 ms, this light at 2000 ms and the
    // object at 3000 ms.
    Ready(4);
    Object& l = AddChild("l", qel::KID_SYS_LIGHT, {{AID_1_627, QelData(1.0)}, {AID_1_301, QelData(0.5)}});
    Object& s = AddChild("s", qel::KID_SYS_MEDIA,
                         {{AID_1_431, QelData(1.0)},
                          {AID_1_630, QelData(1.0)},
                          {AID_1_301, QelData(0.25)},
                          {AID_4_636, Pile({QelData(77.0), QelData(80.0), QelData(1.0)})}});
    Object& o = AddChild("o", 0, {{AID_1_632, QelData(1.0)}, {AID_1_301, QelData(0.75)}, {AID_1_643, QelData(1.0)}});
    host.RunIndex(*e, C::kGo);
    ASSERT_TRUE(Pending(C::kAnimLight1));
    ASSERT_TRUE(Pending(C::kAnimSound1));
    ASSERT_TRUE(Pending(C::kAnimObject1));
    host.ClearTrace();
    // 3500 ms lies past all three delays but before the end at 4000 ms, so the stops seen below
    // come from the channels and not from StopEffect.
    host.Advance(3500);
    EXPECT_FALSE(Pending(C::kAnimLight1));
    EXPECT_FALSE(Pending(C::kAnimSound1));
    EXPECT_FALSE(Pending(C::kAnimObject1));
    EXPECT_EQ(Count("STARTANIMLIGHT"), 1u);
    EXPECT_EQ(Count("SOUNDSTART"), 1u);
    // The pile's three entries become the first, fourth and fifth argument; the two values of 50
    // do not come from the child.
    EXPECT_THAT(CallsOf("SOUNDSTART"), ElementsAre(StartsWith("SOUNDSTART(77, 50, 50, 80, 1")));
    // The stops follow the order of the delays, sound, light, object, and not the order in which
    // the children were added. They are needed because the timers repeat until they are stopped.
    EXPECT_THAT(CallsOf("STOPLOGIC"),
                ElementsAre("STOPLOGIC(id#14)", "STOPLOGIC(id#11)", "STOPLOGIC(id#23)"));
    // Each child keeps the handle its own animation or sound handed back.
    auto returned = [](const std::string& call, int slot) {
        // The trace writes what a call gave back as the argument number in brackets, an equals
        // sign and the value. The text after that mark, up to the next comma or space, is the
        // handle.
        const std::string mark = "[" + std::to_string(slot) + "]=";
        const size_t at = call.find(mark);
        return at == std::string::npos ? std::string("none") : call.substr(at + mark.size(), call.find_first_of(", ", at + mark.size()) - at - mark.size());
    };
    // Arguments are counted from 0, so the handle of SOUNDSTART is number 5, right after its five
    // inputs. It is number 19 for the light call and number 18 for the colour call.
    EXPECT_EQ(host.Describe(Attr(s, AID_1_634)), returned(CallsOf("SOUNDSTART")[0], 5));
    EXPECT_EQ(host.Describe(Attr(l, AID_1_633)), returned(CallsOf("STARTANIMLIGHT")[0], 19));
    ASSERT_EQ(CallsOf("STARTANIMCOLOR").size(), 1u);
    EXPECT_EQ(host.Describe(Attr(o, AID_1_644)), returned(CallsOf("STARTANIMCOLOR")[0], 18));
    // A handle of 0 would make the comparisons above hold even if nothing had been started, so
    // zero is ruled out separately.
    EXPECT_FALSE(Attr(s, AID_1_634) == QelData(0.0));
    EXPECT_FALSE(Attr(l, AID_1_633) == QelData(0.0));
    EXPECT_FALSE(Attr(o, AID_1_644) == QelData(0.0));
    // One hand-over, one run: nothing more comes.
    host.ClearTrace();
    // Runs far past the end at 4000 ms, so a timer that had survived would have played again.
    host.Advance(10000);
    EXPECT_EQ(Count("STARTANIMLIGHT"), 0u);
    EXPECT_EQ(Count("SOUNDSTART"), 0u);
}

// Every method that a timer runs once cancels its own timed run: the eight delayed channels
// (two children of each kind) and the delayed global turn and slide.
TEST_F(Fireworks, EveryDelayedMethodStopsItsOwnTimer) {
    Ready(4);
    // Mode 2 for both the turn and the slide, with factors 0.25 and 0.5 of 4 s: 1000 ms and 2000
    // ms.
    host.Write(*e, AID_1_624, QelData(2.0));
    host.Write(*e, AID_1_628, QelData(0.25));
    host.Write(*e, AID_1_625, QelData(2.0));
    host.Write(*e, AID_1_629, QelData(0.5));
    const QelData later(0.5);
    // Two children of each kind fill channels 1 and 2 of all four families. They all fall due at
    // 0.5 of 4 s, which is 2000 ms.
    for (int n = 0; n < 2; ++n) {
        const std::string i = std::to_string(n);
        AddChild("light" + i, qel::KID_SYS_LIGHT, {{AID_1_627, QelData(1.0)}, {AID_1_301, later}});
        AddChild("sound" + i, qel::KID_SYS_MEDIA, {{AID_1_431, QelData(1.0)}, {AID_1_630, QelData(1.0)}, {AID_1_301, later}});
        AddChild("video" + i, qel::KID_SYS_MEDIA, {{AID_1_431, QelData(2.0)}, {AID_1_631, QelData(1.0)}, {AID_1_301, later}});
        AddChild("object" + i, 0, {{AID_1_632, QelData(1.0)}, {AID_1_301, later}});
    }
    // Kept to show below that scheduling stores its timer handle in this shared member.
    const QelData before = a().logicTimer;
    host.RunIndex(*e, C::kGo);
    // The turn at 0.25 and the slide at 0.5 of the 4 s, each a repeating run it cancels itself.
    const std::string turnAt = "STARTLOGIC(id#" + std::to_string(C::kRotateGlobal) + ", 1000, -1, ";
    const std::string slideAt = "STARTLOGIC(id#" + std::to_string(C::kTranslateGlobal) + ", 2000, -1, ";
    // Searching by the part before the first comma finds every timer set for the turn, whatever
    // its delay. One element in the list therefore means one timer, and that with the right delay.
    EXPECT_THAT(CallsOf(turnAt.substr(0, turnAt.find(','))), ElementsAre(StartsWith(turnAt)));
    EXPECT_THAT(CallsOf(slideAt.substr(0, slideAt.find(','))), ElementsAre(StartsWith(slideAt)));
    EXPECT_NE(a().logicTimer, before);
    const int32_t once[] = {C::kAnimLight1, C::kAnimLight2, C::kAnimSound1, C::kAnimSound2, C::kAnimAvi1,
                            C::kAnimAvi2,   C::kAnimObject1, C::kAnimObject2, C::kRotateGlobal, C::kTranslateGlobal};
    // Checked before the clock moves, or a timer that was never set would pass as one that had
    // been stopped.
    for (int32_t k : once) EXPECT_TRUE(Pending(k)) << "index " << k;
    host.ClearTrace();
    // Exactly the latest of the delays; the turn has then run at 1000 ms and the others run now.
    host.Advance(2000);
    for (int32_t k : once) EXPECT_FALSE(Pending(k)) << "index " << k;
    // One stop per method: each cancels its own key, and none cancels that of its twin channel.
    for (int32_t k : once)
        EXPECT_EQ(CallsOf("STOPLOGIC(id#" + std::to_string(k) + ")").size(), 1u) << "index " << k;
    EXPECT_EQ(Count("STARTANIMLIGHT"), 2u);
    EXPECT_EQ(Count("SOUNDSTART"), 2u);
    // One screen for each of the two videos.
    EXPECT_EQ(Count("CREATE"), 2u);
    EXPECT_EQ(Count("STARTANIMROTATE"), 1u);
    EXPECT_EQ(Count("STARTANIMTRANSLATE2"), 1u);
    host.ClearTrace();
    // Stops 1 ms before the end. A turn still repeating every 1000 ms would show at 3000 ms; the
    // 2000 ms timers would next be due at 4000 ms, so for those the Pending checks above are the
    // proof.
    host.Advance(1999);  // nothing comes back before the end
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Fireworks, WithoutASurfaceAChannelMakesNoCallNotEvenItsStop) {
    CSurface* s = a().surface;
    // Engine calls go through the surface, so without one a channel cannot even cancel its timer.
    a().surface = nullptr;
    host.ClearTrace();
    // One delayed method is taken from each of the four families.
    EXPECT_FALSE(a().AnimLight1(nullptr));
    EXPECT_FALSE(a().AnimSound2(nullptr));
    EXPECT_FALSE(a().AnimObject1(nullptr));
    EXPECT_FALSE(a().AnimAvi1(nullptr));
    a().surface = s;
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Fireworks, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // The effect is enabled and has a length, so the pause switch is not what keeps Go from making
    // calls.
    Ready(4);
    qel::test::ExpectOwnScriptsNeedASurface(host, a());
}

// ---------------------------------------------------------------- object channels

TEST_F(Fireworks, AnObjectWithEveryStepGetsFiveAnimationsInOrderAndKeepsTheirHandles) {
    // Entry 9 is the gate of a texture move and is therefore the one that varies; the other ten
    // repeat their own position.
    auto eleven = [](double gate) {
        return Pile({QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0), QelData(5.0), QelData(6.0), QelData(7.0),
                     QelData(8.0), QelData(gate), QelData(10.0), QelData(11.0)});
    };
    // Distinct values throughout, so that two arguments exchanged show.
    auto eight = [](double f) {
        // Eight values in a row from a given start, so the turn reads 21 to 28 and the slide 31 to
        // 38 and neither can pass for the other.
        return Pile({QelData(f), QelData(f + 1), QelData(f + 2), QelData(f + 3), QelData(f + 4), QelData(f + 5),
                     QelData(f + 6), QelData(f + 7)});
    };
    Object& o = AddChild("o", 0,
                         {{AID_1_632, QelData(0.0)},
                          {AID_4_645, eleven(1.5)},
                          {AID_4_646, eleven(0.5)},
                          {AID_1_624, QelData(1.0)},
                          {AID_4_624, eight(21)},
                          {AID_1_625, QelData(1.0)},
                          {AID_4_625, eight(31)},
                          {AID_1_643, QelData(-1.0)},
                          {AID_4_643, Pile({QelData(0.5), QelData(2.0), QelData(1.0), QelData(1.0)})}});
    host.ClearTrace();
    host.RunIndex(*e, C::kAnimChild, {QelData(o.sit)});
    std::vector<std::string> want = {"TYPEOBJET"};
    for (int move = 0; move < 2; ++move) {
        // Twelve reads for eleven entries: the gate is read by itself first, and the whole pile
        // only when the gate lets the move through.
        want.insert(want.end(), 12, "RPILEENTRY");
        want.push_back("STARTANIMTEXTUREMOVE");
    }
    // The slide below also reads all eight entries of its pile, although its call uses six of
    // them.
    want.insert(want.end(), 8, "RPILEENTRY");
    want.push_back("STARTANIMROTATE");
    want.insert(want.end(), 8, "RPILEENTRY");
    want.push_back("STARTANIMTRANSLATE");
    want.insert(want.end(), 4, "RPILEENTRY");
    want.push_back("STARTANIMCOLOR");
    EXPECT_THAT(Names(), ElementsAreArray(want));
    // One handle attribute for each of the five steps, so that each can be stopped by itself
    // later.
    for (int32_t aid : {AID_1_639, AID_1_640, AID_1_641, AID_1_642, AID_1_644})
        EXPECT_FALSE(Attr(o, aid) == QelData(0.0)) << aid;
    // The colour comes last, so the shared member still holds its handle.
    EXPECT_EQ(Attr(o, AID_1_644), a().logicTimer);
    // Gate 0.5 lets the second move start, so the gate is compared with zero and not cut to a
    // whole number first.
    EXPECT_THAT(CallsOf("STARTANIMTEXTUREMOVE"),
                ElementsAre(StartsWith("STARTANIMTEXTUREMOVE(@o, 1, 2, 3, 4, 5, 6, 7, 8, 1.5, 10, 11, "),
                            StartsWith("STARTANIMTEXTUREMOVE(@o, 1, 2, 3, 4, 5, 6, 7, 8, 0.5, 10, 11, ")));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(StartsWith("STARTANIMROTATE(@o, 21, 22, 23, 24, 25, 26, 27, 28, ")));
    // The slide takes the vector and the last three of its pile.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"), ElementsAre(StartsWith("STARTANIMTRANSLATE(@o, 31, 32, 33, 36, 37, 38, ")));
    // The switch is -1 here and the colour still starts, so a negative value counts as on. The
    // pile's 0.5, 2, 1, 1 sit around one argument that stays empty.
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), ElementsAre(StartsWith("STARTANIMCOLOR(@o, -1, -1, -1, 1, empty, empty, "
                                                                  "empty, empty, empty, empty, empty, empty, 0.5, "
                                                                  "empty, 2, 1, 1,")));
}

TEST_F(Fireworks, ATexturePileWithGateZeroCostsOneReadAndNothingElse) {
    // The first texture pile has gate 0. The turn has mode 2, which starts nothing for a child,
    // and the colour switch is 0, so each step of the object declines.
    Object& o = AddChild("o", 0,
                         {{AID_1_632, QelData(0.0)},
                          {AID_4_645, Pile({QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0), QelData(5.0),
                                            QelData(6.0), QelData(7.0), QelData(8.0), QelData(0.0)})},
                          {AID_1_624, QelData(2.0)},
                          {AID_1_643, QelData(0.0)}});
    host.ClearTrace();
    host.RunIndex(*e, C::kAnimChild, {QelData(o.sit)});
    // One read for the first gate, one for the second (no pile: the old 0 stays), then nothing.
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET", "RPILEENTRY", "RPILEENTRY"));
    // Counted in the map and not read as a value: a skipped move leaves the child's attribute
    // unwritten, not set to 0.
    EXPECT_EQ(o.attributes.count(AID_1_639), 0u);
}

// ---------------------------------------------------------------- video channels

TEST_F(Fireworks, AVideoAtOnceGetsAScreenThatOpensInTwoSteps) {
    // Gate 0 puts the video on channel 0. The colour pile is used by the second step only, so its
    // values must not appear in the first.
    Object& v = AddChild("v", qel::KID_SYS_MEDIA,
                         {{AID_1_431, QelData(2.0)},
                          {AID_1_631, QelData(0.0)},
                          {AID_1_106, QelData(Host::id(36), IDT_KID)},
                          {AID_4_643, Pile({QelData(1.0), QelData(3.0), QelData(1.0), QelData(1.0)})}});
    host.ClearTrace();
    host.RunIndex(*e, C::kAnimChild, {QelData(v.sit)});
    // The screen is created, hung under the child and placed while still unseen. Its first colour
    // step is started before SHOW, so it does not appear in its full state for a moment.
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET", "UPDATEPOSITION", "CREATE", "SETPARENT", "UPDATEPOSITION",
                                     "STARTANIMCOLOR", "SHOW"));
    const QelData screen = Attr(v, AID_1_638);
    ASSERT_TRUE(screen.IsObject());
    // The screen is kept twice: in the child for the later stop, and in the member for the end
    // callback, which gets no child of its own to work on.
    EXPECT_EQ(a().videoScreen0, screen);
    EXPECT_EQ(a().pendingVideo0.GetSITID(), v.sit);
    Object* s = host.FindObject(screen.GetSITID());
    ASSERT_NE(s, nullptr);
    // Being the child's child, the screen follows the video object.
    EXPECT_EQ(s->parent, v.index);
    // The first step uses fixed values, 0 and 0.01, in the places that later take the pile's first
    // two entries.
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), ElementsAre(::testing::HasSubstr(", 0, empty, 0.01, 1, 1, ")));
    // The first step ends: its end callback runs the second step and frees the slot.
    ASSERT_EQ(host.activities.size(), 1u);
    host.ClearTrace();
    // Ends the only running activity by hand, which makes the host run its end callback.
    host.Finish(host.activities.begin()->first);
    // Four reads for the four pile entries, then one colour start on the screen.
    EXPECT_THAT(Names(), ElementsAre("RPILEENTRY", "RPILEENTRY", "RPILEENTRY", "RPILEENTRY", "STARTANIMCOLOR"));
    EXPECT_TRUE(qel::shared::IsFree(a().pendingVideo0));
    EXPECT_TRUE(qel::shared::IsFree(a().videoScreen0));
    // The second step's handle replaces the first in the child, so a stop during this step finds
    // the right one.
    EXPECT_EQ(Attr(v, AID_1_644), a().logicTimer);
}

TEST_F(Fireworks, ADelayedVideoWithoutItsColourSwitchShowsItsScreenAndStopsItsTimer) {
    Ready(2);
    // The colour switch is 0, so the screen needs no steps. The delay is 0.5 of 2 s, or 1000 ms.
    Object& v = AddChild("v", qel::KID_SYS_MEDIA,
                         {{AID_1_431, QelData(2.0)}, {AID_1_631, QelData(1.0)}, {AID_1_301, QelData(0.5)},
                          {AID_1_643, QelData(0.0)}});
    host.RunIndex(*e, C::kGo);
    host.ClearTrace();
    host.Advance(1000);
    // No colour call between placing and showing, and the timer is cancelled at the end as in the
    // other channels.
    EXPECT_THAT(Names(), ElementsAre("CREATE", "SETPARENT", "UPDATEPOSITION", "SHOW", "STOPLOGIC"));
    // The slot is taken for the colour steps only. Holding it here would leave it busy, as no end
    // callback would come to free it.
    EXPECT_TRUE(qel::shared::IsFree(a().pendingVideo1));
    EXPECT_TRUE(Attr(v, AID_1_638).IsObject());
    EXPECT_FALSE(Pending(C::kAnimAvi1));
}

// ---------------------------------------------------------------- stopping

TEST_F(Fireworks, AFireworksShowPlaysForItsLengthAndEndsItself) {
    Ready(4);
    // One child at once and one delayed to 2000 ms, so the end has to clean up after both ways of
    // playing.
    Object& l = AddChild("l", qel::KID_SYS_LIGHT, {{AID_1_627, QelData(0.0)}});
    Object& s = AddChild("s", qel::KID_SYS_MEDIA,
                         {{AID_1_431, QelData(1.0)}, {AID_1_630, QelData(1.0)}, {AID_1_301, QelData(0.5)}});
    host.RunIndex(*e, C::kGo);
    // One millisecond before the end, to pin the length exactly: 4 s is 4000 ms.
    host.Advance(3999);
    EXPECT_EQ(a().launched.GetDoubleValue(), 1.0);
    EXPECT_TRUE(e->object().shown);
    host.ClearTrace();
    host.Advance(1);
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    EXPECT_FALSE(e->object().shown);
    EXPECT_TRUE(qel::shared::IsFree(a().soundChild1));
    // The handles go back to 0 so that a later stop finds nothing left to end.
    EXPECT_EQ(Attr(l, AID_1_633), QelData(0.0));
    EXPECT_EQ(Attr(s, AID_1_634), QelData(0.0));
    EXPECT_EQ(Count("SOUNDSTOP"), 1u);
    EXPECT_FALSE(Pending(C::kStopEffect));
    // Counts the timers of the whole host: neither the end's own timer nor the sound's is left.
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Fireworks, StoppingMidEffectStopsEveryHandleOnEveryChild) {
    Ready(10);
    // Turn, slide and colour start at once and each leaves a handle. AID_1_647 is set by hand,
    // because no step here gives it a value.
    Object& o = AddChild("o", 0,
                         {{AID_1_632, QelData(0.0)},
                          {AID_1_624, QelData(1.0)},
                          {AID_1_625, QelData(1.0)},
                          {AID_1_643, QelData(1.0)},
                          {AID_1_647, QelData(3.0)}});
    host.RunIndex(*e, C::kGo);
    host.Advance(2000);
    // Taken as text before the stop, since the stop sets these attributes to 0.
    const std::string turn = host.Describe(Attr(o, AID_1_641)), slide = host.Describe(Attr(o, AID_1_642)),
                      colour = host.Describe(Attr(o, AID_1_644));
    host.ClearTrace();
    host.RunIndex(*e, C::kStopEffect);
    // Rotation 1, translation 9, colour 7, each by the handle the child keeps; the reset of
    // AID_1_647 makes no call.
    std::vector<std::string> stops = CallsOf("STOPANIMPROC");
    // Ends the test if there are fewer than three, because the lines below index into the list.
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_THAT(stops[0], StartsWith("STOPANIMPROC(@o, 1, " + turn + ")"));
    EXPECT_THAT(stops[1], StartsWith("STOPANIMPROC(@o, 9, " + slide + ")"));
    EXPECT_THAT(stops[2], StartsWith("STOPANIMPROC(@o, 7, " + colour + ")"));
    for (int32_t aid : {AID_1_641, AID_1_642, AID_1_644, AID_1_647}) EXPECT_EQ(Attr(o, aid), QelData(0.0)) << aid;
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    // The stop came at 2000 ms by hand, so it also has to cancel the timer that would run it again
    // at 10000 ms.
    EXPECT_FALSE(Pending(C::kStopEffect));
    EXPECT_TRUE(host.activities.empty());
    // Both texture moves are stopped as texture moves, each by its own handle.
    Object& t = AddChild("t", 0, {{AID_1_639, QelData(31.0)}, {AID_1_640, QelData(32.0)}});
    host.ClearTrace();
    // StopChild is given the child directly; its two handles, 31 and 32, were planted, so nothing
    // needed to run first.
    host.RunIndex(*e, C::kStopChild, {QelData(t.sit)});
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre(StartsWith("STOPANIMPROC(@t, 8, 31)"), StartsWith("STOPANIMPROC(@t, 8, 32)")));
    EXPECT_EQ(Attr(t, AID_1_639), QelData(0.0));
    EXPECT_EQ(Attr(t, AID_1_640), QelData(0.0));
}

TEST_F(Fireworks, StopEffectWithAllSlotsFreeEndsAtOnceInItsOrder) {
    // The effect was not launched here: StopEffect does its full round all the same, and
    // activation relies on that to end hidden and free.
    host.ClearTrace();
    host.RunIndex(*e, C::kStopEffect);
    // Children first, then the place is restored, the object hidden and the timer cancelled. ITER
    // appears although there are no children to walk.
    EXPECT_THAT(Names(), ElementsAre("ITER", "UPDATEPOSITION", "HIDE", "STOPLOGIC"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#25)"));
}

TEST_F(Fireworks, AClosingVideoScreenMakesTheStopWaitForItsKillCallback) {
    Ready(4);
    Object& v = AddChild("v", qel::KID_SYS_MEDIA, {{AID_1_431, QelData(2.0)}, {AID_1_631, QelData(0.0)}});
    // Timer runs are recorded in absolute time, so the start is needed to work out when they
    // should have happened.
    const int64_t start = host.Now();
    host.RunIndex(*e, C::kGo);
    // Fetched while the child still names its screen, for the check at the end that this very
    // object is gone.
    const QelData screen = Attr(v, AID_1_638);
    host.FinishAll();  // the opening steps end
    ASSERT_TRUE(qel::shared::IsFree(a().pendingVideo0));
    host.Advance(4000);  // StopEffect: a closing fade on the screen, slot 0 busy
    // The slot that was free a moment ago is taken again, this time by the closing fade.
    EXPECT_EQ(a().pendingVideo0.GetSITID(), v.sit);
    // The effect counts as launched while it waits, so a new Go in this time is refused and cannot
    // reuse the slots.
    EXPECT_EQ(a().launched.GetDoubleValue(), 1.0);
    EXPECT_TRUE(e->object().shown);
    EXPECT_TRUE(Pending(C::kStopApresColor));
    host.ClearTrace();
    // Two checks fall into this second, at 4500 and 5000 ms. Each finds slot 0 busy and leaves
    // without a call.
    host.Advance(1000);  // StopApresColor twice: still waiting, no call
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_THAT(host.runTimes(*e, C::kStopApresColor), ElementsAre(start + 4500, start + 5000)) << "every 500 ms";
    // The fade ends: its kill callback removes the screen and frees the slot.
    host.FinishAll();
    EXPECT_TRUE(qel::shared::IsFree(a().pendingVideo0));
    EXPECT_FALSE(host.FindObject(screen.GetSITID())->alive);
    host.ClearTrace();
    // The next check, at 5500 ms, is the first to find the slots free. The fade's end does not
    // finish the effect by itself.
    host.Advance(500);
    // The same closing work as in a direct stop, except that here the timer is cancelled before
    // the object is hidden.
    EXPECT_THAT(Names(), ElementsAre("UPDATEPOSITION", "STOPLOGIC", "HIDE"));
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    EXPECT_FALSE(Pending(C::kStopApresColor));
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Fireworks, AVideoOfAnEffectOnTheUserIsRemovedAtOnce) {
    // Set by hand, as attaching to the user would do. It makes StopChild take the direct way out
    // with no closing fade.
    a().attachedToUser = QelData(1.0);
    Object& v = AddChild("v", qel::KID_SYS_MEDIA, {{AID_1_431, QelData(2.0)}, {AID_1_631, QelData(0.0)}});
    host.RunIndex(*e, C::kAnimChild, {QelData(v.sit)});
    const QelData screen = Attr(v, AID_1_638);
    host.FinishAll();  // the opening step ends; the second step's handle is in AID_1_644
    host.ClearTrace();
    host.RunIndex(*e, C::kStopChild, {QelData(v.sit)});
    // The screen's colour is stopped and the screen killed at once; step 4 stops the handle once more.
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET", "STOPANIMPROC", "KILL", "STOPANIMPROC"));
    // No fade was started, so no slot was taken and the stop has nothing to wait for.
    EXPECT_TRUE(qel::shared::IsFree(a().pendingVideo0));
    // Cleared on the spot here, while a fading screen stays named in its child until later.
    EXPECT_EQ(Attr(v, AID_1_638), QelData(0.0));
    EXPECT_FALSE(host.FindObject(screen.GetSITID())->alive);
}

// The closing fade takes the first free of the three video slots, each with its own kill
// callback; with all three busy the screen stays, and the handle resets still run.
TEST_F(Fireworks, AVideoClosesInTheFirstFreeSlotAndKeepsItsScreenWhenAllAreBusy) {
    Object& busy = host.CreateObject("busy", 0);
    // In the order in which a closing fade tries them.
    QelData C::* const slots[] = {&C::pendingVideo0, &C::pendingVideo1, &C::pendingVideo2};
    // Matched by position to the slots above: a fade in slot i must end in callback i, or another
    // slot would be freed.
    const int32_t callbacks[] = {C::kCallKillSidEnCours, C::kCallKillLogAvi1, C::kCallKillLogAvi2};
    for (int taken = 0; taken <= 3; ++taken) {
        SCOPED_TRACE(testing::Message() << taken << " slots busy");
        // The first "taken" slots are filled and the rest freed. With taken at 1, slot 0 is busy
        // and slot 1 is the one expected.
        for (int i = 0; i < 3; ++i) a().*slots[i] = i < taken ? QelData(busy.sit) : qel::shared::NoObject();
        const std::string n = std::to_string(taken);
        // A new screen and child in each round, so nothing from the round before can satisfy the
        // checks.
        Object& screen = host.CreateObject("screen" + n, 0);
        Object& v = AddChild("v" + n, qel::KID_SYS_MEDIA,
                             {{AID_1_431, QelData(2.0)}, {AID_1_638, QelData(screen.sit)}, {AID_1_647, QelData(3.0)}});
        host.ClearTrace();
        host.RunIndex(*e, C::kStopChild, {QelData(v.sit)});
        if (taken < 3) {
            // The closing step goes to 0 with 1 in the place where the opening step had 0.01 or
            // 0.1. The callback sits in the last argument, where a fade has its kill method and an
            // opening its end method.
            EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                        ElementsAre(::testing::AllOf(
                            StartsWith("STARTANIMCOLOR(@screen" + n +
                                       ", -1, -1, -1, 1, empty, empty, empty, empty, empty, empty, empty, empty, 0, "
                                       "empty, 1, 1, 1, "),
                            ::testing::HasSubstr(", id#" + std::to_string(callbacks[taken]) + ")"))));
            // The slot now names the video child, not the screen; the callback reaches the screen
            // through the child.
            EXPECT_EQ((a().*slots[taken]).GetSITID(), v.sit);
        } else {
            // With no slot there is no callback to remove the screen, so the fade is not started
            // at all.
            EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
        }
        EXPECT_THAT(CallsOf("KILL"), IsEmpty());
        EXPECT_EQ(Attr(v, AID_1_638), QelData(screen.sit));  // removed only by the kill callback
        // Cleared even in the round with all slots busy, so the resets do not depend on the video
        // being closed.
        EXPECT_EQ(Attr(v, AID_1_647), QelData(0.0));
    }
}

TEST_F(Fireworks, AMediaChildOfNoMediaTypeIsNotStoppedButItsHandlesAre) {
    // Two planted handles, 5 for a sound and 6 for a turn, show which part of the stop still runs.
    Object& m = AddChild("m", qel::KID_SYS_MEDIA,
                         {{AID_1_431, QelData(0.0)}, {AID_1_634, QelData(5.0)}, {AID_1_641, QelData(6.0)}});
    host.ClearTrace();
    host.RunIndex(*e, C::kStopChild, {QelData(m.sit)});
    // No SOUNDSTOP: the media step is chosen by type, and type 0 chooses none. The turn is stopped
    // in the later step common to all children.
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET", "STOPANIMPROC"));
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre(StartsWith("STOPANIMPROC(@m, 1, 6")));
    // Left alone, because the step that would clear the sound handle did not run.
    EXPECT_EQ(Attr(m, AID_1_634), QelData(5.0));
    EXPECT_EQ(Attr(m, AID_1_641), QelData(0.0));
}

// Channels 1 and 2 open their screens with the colour steps only into a free slot; their end
// and kill callbacks then work on that slot.
TEST_F(Fireworks, TheSecondVideoChannelOpensOnlyIntoAFreeSlot) {
    Object& busy = host.CreateObject("busy", 0);
    // Describes one channel in full, so the same checks run for both and a mix-up between the two
    // shows.
    const struct {
        QelData C::*child;
        QelData C::*pending;
        QelData C::*screen;
        int32_t run, end, kill;
        const char* flags;  // CREATE's arguments 3 to 6
    } channels[] = {
        {&C::videoChild2, &C::pendingVideo2, &C::videoScreen2, C::kAnimAvi2, C::kCallAnimAvi2, C::kCallKillLogAvi2, "0, 1, 0, 1"},
        {&C::videoChild1, &C::pendingVideo1, &C::videoScreen1, C::kAnimAvi1, C::kCallAnimAvi1, C::kCallKillLogAvi1, "0, 1, 1, 1"},
    };
    for (const auto& k : channels) {
        SCOPED_TRACE(testing::Message() << "channel of index " << k.run);
        const std::string runKey = "id#" + std::to_string(k.run);
        Object& v = AddChild("v" + std::to_string(k.run), qel::KID_SYS_MEDIA,
                             {{AID_1_431, QelData(2.0)},
                              {AID_1_643, QelData(1.0)},
                              {AID_4_643, Pile({QelData(1.0), QelData(3.0), QelData(1.0), QelData(1.0)})}});
        // Parks the child by hand, in place of the launch that would normally fill the channel and
        // set its timer.
        a().*k.child = QelData(v.sit);
        // Something else holds the slot, for example a screen still closing.
        a().*k.pending = QelData(busy.sit);
        host.ClearTrace();
        host.RunIndex(*e, k.run);
        // The screen is still built and shown; only the colour steps are left out, since their
        // callback would work on the other object's slot.
        EXPECT_THAT(Names(), ElementsAre("CREATE", "SETPARENT", "UPDATEPOSITION", "SHOW", "STOPLOGIC"));
        EXPECT_THAT(CallsOf("CREATE"), ElementsAre(::testing::HasSubstr(", id#36, @" + v.name + ", " + k.flags + ", ")));
        // The slot's holder must survive, or its own callback would act on the wrong child.
        EXPECT_EQ((a().*k.pending).GetSITID(), busy.sit);
        EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(" + runKey + ")"));

        a().*k.pending = qel::shared::NoObject();
        host.ClearTrace();
        // The same child again, now with the slot free. This run builds another screen, and the
        // attribute read next names the newer one.
        host.RunIndex(*e, k.run);
        const QelData screen = Attr(v, AID_1_638);
        // These channels show the screen first and start the colour afterwards, the reverse of
        // channel 0.
        EXPECT_THAT(Names(), ElementsAre("CREATE", "SETPARENT", "UPDATEPOSITION", "SHOW", "STARTANIMCOLOR", "STOPLOGIC"));
        EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                    ElementsAre(::testing::AllOf(::testing::HasSubstr(", 0, empty, 0.1, 1, 1, "),
                                                 ::testing::HasSubstr(", id#" + std::to_string(k.end) + ")"))));
        EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                    ElementsAre(StartsWith("STARTANIMCOLOR(@" + host.FindObject(screen.GetSITID())->name +
                                           ", -1, -1, -1, 1, empty, empty, empty, empty, empty, empty, empty, empty, 0, "
                                           "empty, 0.1, 1, 1, ")));
        // Child and screen are stored together; the end callback needs both.
        EXPECT_EQ((a().*k.pending).GetSITID(), v.sit);
        EXPECT_EQ(a().*k.screen, screen);
        // The first step ends: the second step, and the slot is free again.
        host.ClearTrace();
        // Ending the activity runs the end callback, which starts the second step with the pile's
        // values, 1 and 3.
        host.FinishAll();
        EXPECT_THAT(CallsOf("STARTANIMCOLOR"),
                    ElementsAre(StartsWith("STARTANIMCOLOR(@" + host.FindObject(screen.GetSITID())->name +
                                           ", -1, -1, -1, 1, empty, empty, empty, empty, empty, empty, empty, empty, 1, "
                                           "empty, 3, 1, 1, ")));
        EXPECT_TRUE(qel::shared::IsFree(a().*k.pending));
        EXPECT_TRUE(qel::shared::IsFree(a().*k.screen));
        // Kept for the kill check below, which must stop exactly this animation.
        const QelData second = Attr(v, AID_1_644);
        EXPECT_EQ(second, a().logicTimer);
        // A later close in the slot: the kill callback stops that colour and removes the screen.
        a().*k.pending = QelData(v.sit);
        host.ClearTrace();
        // The callback is run by its index with no argument, so it has to find the child through
        // the slot alone.
        host.RunIndex(*e, k.kill);
        // The colour is stopped before its object is removed.
        EXPECT_THAT(Names(), ElementsAre("STOPANIMPROC", "KILL"));
        EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre(StartsWith("STOPANIMPROC(@" +
                                                                    host.FindObject(screen.GetSITID())->name + ", 7, " +
                                                                    host.Describe(second, e) + ")")));
        EXPECT_TRUE(qel::shared::IsFree(a().*k.pending));
        EXPECT_FALSE(host.FindObject(screen.GetSITID())->alive);
        // The child still names the screen after it is gone, as the callback leaves this attribute
        // alone.
        EXPECT_EQ(Attr(v, AID_1_638), screen);
    }
}

TEST_F(Fireworks, WithAnAttachModeNeitherActivationNorLaunchRecordsThePlace) {
    host.MoveObject(e->object(), 1, 2, 3);
    host.Write(*e, AID_1_626, QelData(2.0));
    // A marker that differs from the object's real place, 1, so recording the place would
    // overwrite it and show.
    a().startPosX = QelData(-5.0);
    host.ClearTrace();
    // Activation and launch both have a recording step of their own, so both are run before the
    // check.
    a().LogicActivate(nullptr);
    Ready(10);
    host.RunIndex(*e, C::kGo);
    EXPECT_EQ(a().startPosX.GetDoubleValue(), -5.0);
    // The form ending in 4 is the one that places the object, as in the attach tests. Calls of
    // that form may occur; one that reads the place may not.
    EXPECT_THAT(CallsOf("UPDATEPOSITION"), ::testing::Each(::testing::HasSubstr(", 4)")));
}

TEST_F(Fireworks, ALightWithoutAHandleIsNeitherStoppedNorHidden) {
    // Handle 0 stands for a light that was not started, so the stop has nothing to undo.
    Object& l = AddChild("l", qel::KID_SYS_LIGHT, {{AID_1_633, QelData(0.0)}});
    host.ClearTrace();
    host.RunIndex(*e, C::kStopChild, {QelData(l.sit)});
    EXPECT_THAT(Names(), ElementsAre("TYPEOBJET"));
    // Hiding belongs to the same branch as the stop, so a light that burned before the effect goes
    // on burning.
    EXPECT_TRUE(l.shown);
}

TEST_F(Fireworks, ALightIsStoppedHiddenAndWhatTheHideGaveBackIsHandedToTheCaller) {
    Object& l = AddChild("l", qel::KID_SYS_LIGHT, {{AID_1_633, QelData(44.0)}});
    Object& shade = host.CreateObject("shade", 0);
    // Makes HIDE change its own argument, so the test can follow what the method does with it.
    host.SetAnswer("HIDE", [&](qel::engine::LpiCall& call) { call[0] = QelData(shade.sit); });
    host.ClearTrace();
    // Built by hand with one place, because the test has to look at the parameter again after the
    // call.
    _UNIPARAM p(1);
    p.values[0] = QelData(l.sit);
    EXPECT_TRUE(a().ExecuteMethode(static_cast<uint32_t>(Host::id(C::kStopChild)), &p));
    // A light is stopped as kind 3, by the handle its child kept.
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAre(StartsWith("STOPANIMPROC(@l, 3, 44)")));
    EXPECT_EQ(Attr(l, AID_1_633), QelData(0.0));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre(StartsWith("HIDE(@l)")));
    // The same place that brought the child in now carries the other object, so a caller that
    // reuses its parameter gets what HIDE left there.
    EXPECT_TRUE(p.values[0] == QelData(shade.sit));
}

// ---------------------------------------------------------------- global movement, pause, restore

TEST_F(Fireworks, AttachingToTheUserBringsTheEffectThereAndGivesItBack) {
    // A known parent, so that giving the object back can be checked against it.
    Object& holder = host.CreateObject("holder", 0);
    host.SetParent(e->object(), &holder);
    host.Write(*e, AID_1_626, QelData(1.0));
    // Mode 1 takes its target from the second argument, which here is the user.
    a().lastActionArg2 = QelData(host.User().sit);
    // The place it was last read at, which the move to the user's origin replaces.
    host.MoveObject(e->object(), 11, 12, 13);
    host.Write(*e, AID_POS_X, QelData(11.0));
    host.Write(*e, AID_POS_Y, QelData(12.0));
    host.Write(*e, AID_POS_Z, QelData(13.0));
    host.ClearTrace();
    host.RunIndex(*e, C::kDeplaceEffect);
    // The parent is read before the first SETPARENT replaces it. The placing happens while the
    // object hangs under the user, so 0, 0, 0 means the user's own origin.
    EXPECT_THAT(Names(), ElementsAre("UPDATEPARENT", "SETPARENT", "UPDATEPOSITION", "SETPARENT"));
    const std::string own = host.Describe(QelData(e->object().sit), e);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(" + own + ", @user)", "SETPARENT(" + own + ", @holder)"));
    EXPECT_THAT(CallsOf("UPDATEPOSITION"), ElementsAre("UPDATEPOSITION(" + own + ", 4)"));
    // Set because the target is the user; a stop of a video child later uses it to skip the fade.
    EXPECT_EQ(a().attachedToUser.GetDoubleValue(), 1.0);
    // Both the position attributes and the object itself are checked, as the call takes the one
    // into the other.
    EXPECT_EQ(a().posX.GetDoubleValue(), 0.0);
    EXPECT_EQ(a().posY.GetDoubleValue(), 0.0);
    EXPECT_EQ(a().posZ.GetDoubleValue(), 0.0);
    EXPECT_EQ(e->object().position[0], 0.0);
    EXPECT_EQ(e->object().position[1], 0.0);
    EXPECT_EQ(e->object().position[2], 0.0);
    // The visit is over: the object is back under its holder, which is also the one remembered in
    // savedParent.
    EXPECT_EQ(e->object().parent, holder.index);
    EXPECT_EQ(a().savedParent.GetSITID(), holder.sit);
}

TEST_F(Fireworks, AttachModeOneToAnotherObjectLeavesTheUserFlag) {
    Object& holder = host.CreateObject("holder", 0);
    host.SetParent(e->object(), &holder);
    Object& lamp = host.CreateObject("lamp", 0);
    host.Write(*e, AID_1_626, QelData(1.0));
    a().lastActionArg1 = QelData(host.User().sit);  // the first argument is not the one taken
    a().lastActionArg2 = QelData(lamp.sit);
    // Put to 0 first, so that a 1 afterwards could come from this run only.
    a().attachedToUser = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(*e, C::kDeplaceEffect);
    const std::string own = host.Describe(QelData(e->object().sit), e);
    // The full round trip still takes place for an ordinary object; only the flag differs.
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(" + own + ", @lamp)", "SETPARENT(" + own + ", @holder)"));
    EXPECT_EQ(a().attachedToUser.GetDoubleValue(), 0.0);
    EXPECT_EQ(e->object().parent, holder.index);
}

TEST_F(Fireworks, AttachModeTwoTakesTheFirstArgumentAndLeavesTheUserFlag) {
    Object& target = host.CreateObject("target", 0);
    host.Write(*e, AID_1_626, QelData(2.0));
    a().lastActionArg1 = QelData(target.sit);
    // The user stands in the argument that mode 2 should not use, so taking the wrong one would
    // show in the parent and might set the flag.
    a().lastActionArg2 = QelData(host.User().sit);
    host.ClearTrace();
    host.RunIndex(*e, C::kDeplaceEffect);
    const std::string own = host.Describe(QelData(e->object().sit), e);
    // No holder was set up here, so the second call is checked only as far as the object being
    // handed on.
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(" + own + ", @target)", StartsWith("SETPARENT(" + own + ", ")));
    EXPECT_EQ(a().attachedToUser.GetDoubleValue(), 0.0);
}

TEST_F(Fireworks, PauseAndRestore) {
    Ready(5);
    // This is the place that the launch below records and the end must give back.
    host.MoveObject(e->object(), 4, 5, 6);
    Action(3);  // Pause
    // Go is asked for while paused, and the request is dropped, not kept for later.
    Action(1);
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    Action(2);  // Marche
    // Asked again after Marche, since the earlier request did not wait.
    Action(1);
    EXPECT_EQ(a().launched.GetDoubleValue(), 1.0);
    // Pause does not touch a running effect.
    Action(3);
    // Well inside the 5 s, so launched staying at 1 shows that Pause did not cut the effect short.
    host.Advance(1000);
    EXPECT_EQ(a().launched.GetDoubleValue(), 1.0);
    // The object moves meanwhile and its place is read; the end puts it back at its recorded start.
    host.MoveObject(e->object(), 40, 50, 60);
    // The attributes follow the object by hand, so that restoring has to change both.
    host.Write(*e, AID_POS_X, QelData(40.0));
    host.Write(*e, AID_POS_Y, QelData(50.0));
    host.Write(*e, AID_POS_Z, QelData(60.0));
    // 1000 + 4000 reaches the 5000 ms at which the end is due.
    host.Advance(4000);
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    EXPECT_EQ(e->object().position[0], 4.0);
    EXPECT_EQ(e->object().position[1], 5.0);
    EXPECT_EQ(e->object().position[2], 6.0);
    // With an attach mode, the restore places it at 0, 0, 0.
    host.Write(*e, AID_1_626, QelData(1.0));
    host.ClearTrace();
    host.RunIndex(*e, C::kRestorePosition);
    // One placing call and no change of parent.
    EXPECT_THAT(Names(), ElementsAre("UPDATEPOSITION"));
    // The recorded 4, 5, 6 is not used in an attach mode, because no place is recorded for it
    // either.
    EXPECT_EQ(e->object().position[0], 0.0);
    EXPECT_EQ(e->object().position[1], 0.0);
    EXPECT_EQ(e->object().position[2], 0.0);
}

TEST_F(Fireworks, GlobalTurnAndSlideUseTheirPilesAndTheStopEndsThem) {
    Ready(10);
    // The eight entries go to the turn call in this order.
    host.Write(*e, AID_4_624, Pile({QelData(0.0), QelData(1.0), QelData(0.0), QelData(180.0), QelData(0.0),
                                    QelData(3.0), QelData(1.0), QelData(2.0)}));
    host.Write(*e, AID_4_625, Pile({QelData(1.0), QelData(2.0), QelData(3.0), QelData(4.0), QelData(5.0),
                                    QelData(6.0), QelData(7.0), QelData(8.0)}));
    host.Write(*e, AID_1_624, QelData(1.0));
    host.Write(*e, AID_1_625, QelData(2.0));
    // 0.2 of 10 s puts the slide at 2000 ms.
    host.Write(*e, AID_1_629, QelData(0.2));
    a().rotateHandle = QelData(17.0);  // the turn of an earlier launch
    host.ClearTrace();
    host.RunIndex(*e, C::kGo);
    // The old handle, 17, follows the eight pile values as an input, and the call gives the new
    // one back in its stead.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                ElementsAre(StartsWith("STARTANIMROTATE(@" + e->object().name + ", 0, 1, 0, 180, 0, 3, 1, 2, 17, empty)")));
    const QelData turn = a().rotateHandle;
    EXPECT_GT(turn.GetDoubleValue(), 0.0);
    EXPECT_NE(turn.GetDoubleValue(), 17.0);
    host.ClearTrace();
    // One millisecond short of the delay, to show that the slide does not start early.
    host.Advance(1999);
    EXPECT_EQ(Count("STARTANIMTRANSLATE2"), 0u);
    host.Advance(1);  // the delayed slide: 0.2 of the 10 s
    // The global slide takes the first six entries in a row, while a child's slide takes 1 to 3
    // and 6 to 8.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre(StartsWith("STARTANIMTRANSLATE2(@" + e->object().name + ", 1, 2, 3, 4, 5, 6, ")));
    const QelData slide = a().translateHandle;
    EXPECT_GT(slide.GetDoubleValue(), 0.0);
    // Mended: the delayed slide runs once (it cancels its own timed run).
    EXPECT_FALSE(Pending(C::kTranslateGlobal));
    // Handles unlike the kinds of movement, so that the stops show which is which.
    a().rotateHandle = QelData(23.0);
    a().translateHandle = QelData(29.0);
    host.ClearTrace();
    // 2000 + 8000 reaches the end at 10000 ms, where the stop of the global movement runs.
    host.Advance(8000);
    EXPECT_EQ(Count("STARTANIMTRANSLATE2"), 0u);
    std::vector<std::string> stops = CallsOf("STOPANIMPROC");
    ASSERT_EQ(stops.size(), 2u);
    // 1 is the kind for a turn and 9 for a slide. The planted 23 and 29 show that each kind is
    // paired with its own handle.
    EXPECT_THAT(stops[0], StartsWith("STOPANIMPROC(@" + e->object().name + ", 1, 23)"));
    EXPECT_THAT(stops[1], StartsWith("STOPANIMPROC(@" + e->object().name + ", 9, 29)"));
}

TEST_F(Fireworks, StopAnimGlobaleWithBothHandlesZeroCallsNothing) {
    // Both are set to 0 outright, so the test does not depend on what activation left in them.
    a().rotateHandle = QelData(0.0);
    a().translateHandle = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(*e, C::kStopAnimGlobale);
    // A handle of 0 is skipped for each movement by itself, so an effect without global movement
    // costs no call at its end.
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Fireworks, QuittingEndsARunningEffect) {
    Ready(10);
    // Gate 0 starts the sound at once, so there is something playing for the quit to silence.
    AddChild("s", qel::KID_SYS_MEDIA, {{AID_1_431, QelData(1.0)}, {AID_1_630, QelData(0.0)}});
    host.RunIndex(*e, C::kGo);
    host.ClearTrace();
    // Quitting must do the work of a stop, as the timer that would have ended the effect at 10 s
    // will no longer be of use.
    host.Quit(*e);
    EXPECT_EQ(Count("SOUNDSTOP"), 1u);
    EXPECT_EQ(a().launched.GetDoubleValue(), 0.0);
    // Timers are counted after the element is gone, when one left over would have no method to
    // run.
    host.Destroy(*e);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Fireworks, TwoElementsShareOnlyTheBinding) {
    // A second element from the same kind and table, living beside the first in one host.
    Element& other = host.create("artifice_log", C::kKind, C::kTableSize);
    C& b = *static_cast<C*>(other.logic());
    // 35 methods match indexes 0 to 34; the last two indexes, 35 and 36, are identifiers and not
    // methods.
    EXPECT_EQ(b.GetLogicCount(), 35);
    EXPECT_EQ(b.GetVariableCount(), 26);
    host.Write(other, AID_1_301, QelData(3.0));
    // The length written to one element must not reach the other, so the members belong to each
    // element and are not shared.
    EXPECT_FALSE(a().duration == QelData(3.0));
}

}  // namespace
