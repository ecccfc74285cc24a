// Dialogues between creatures and with the user: requests, partner tests, turns, topics, answers.
#include <algorithm>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "decisions.h"
#include "draws.h"
#include "running.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;
using Rows = animal_test::Decisions::Rows;

namespace {

using qel::test::Obj;
// Spells an id the way the host's trace prints it, so expected call texts can be built from
// numbers: 417 gives "id#417".
std::string IdText(int32_t index) { return "id#" + std::to_string(index); }
// The cast is unchecked, so pass only elements whose logic is a Canimal_log, such as those made by
// Creature. The reference points into that element's own logic object; the loops that destroy
// their creatures fetch it again on the next pass.
C& As(qel::engine::Element& e) { return *static_cast<C*>(e.logic()); }

// GoogleTest builds a new fixture for each test, so no clock time, trace or creature passes from
// one test to the next. Creatures made within one test share the host and can therefore find, ask
// and answer each other.
class animal_log_Dialogue : public ::testing::Test {
protected:
    // Holds the clock, the call trace, the user's object and the elements for one test. Passing of
    // time, ends of speeches and ends of animations happen only when a test asks the host for
    // them.
    Host host;

    // Makes a creature ready to talk. Creatures stand on one axis with the other coordinates at 0,
    // so the distance between two of them is simply the difference of their x values. The dialogue
    // manager's timer is left alone here; tests that want to run that manager by hand stop it
    // themselves.
    qel::engine::Element& Creature(const std::string& label, double x) {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, label);
        host.MoveObject(el.object(), x, 0, 0);
        // Starting levels that make a partner test succeed: 60, 50 and 50 for AID_1_382, AID_1_445
        // and AID_1_348 are the figures of the first row in
        // PartnerTestsWeighAcceptanceAgainstRefusal, which yields a single accepting row. Tests
        // that depend on another level overwrite it after creation.
        for (auto [a, v] : std::initializer_list<std::pair<int32_t, double>>{{aid::AID_2_306, 92},
                                                                             {aid::AID_1_382, 60},
                                                                             {aid::AID_1_445, 50},
                                                                             {aid::AID_1_348, 50},
                                                                             {aid::AID_1_345, 100},
                                                                             {aid::AID_1_383, 100},
                                                                             {aid::AID_1_366, 80}})
            host.Write(el, a, QelData(v));
        host.Activate(el, 7);
        // Stopped after activation, so that a timer started there is caught too. Otherwise these
        // two managers could run while a test advances the clock and add moves and calls of their
        // own to the trace.
        for (int32_t k : {C::kInitiativeMgr, C::kActiviteMngr}) host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        return el;
    }
    // Returns the element's traced calls to one function, in trace order. The opening bracket is
    // part of the prefix, so a longer function name starting the same way does not match. A line
    // can go on after the closing bracket, which is why callers compare prefixes or cut the text,
    // while host.callArgsOf is used for whole-text comparison.
    std::vector<std::string> Calls(qel::engine::Element& e, const std::string& name) {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start of the text, which makes it a
        // starts-with test that does not scan the rest of the line.
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // Tells whether a text entry was looked up, given the traced GETENCENTRY calls. It does not
    // prove that speech began; tests that care about this look at STARTDIRE as well.
    static bool Said(const std::vector<std::string>& entries, int32_t table, int32_t entry) {
        // The bracket ties the table to the first argument and the closing comma ends the entry
        // number: table 417, entry 1 gives "(id#417, 1," and so does not match entry 12.
        const std::string what = "(" + IdText(table) + ", " + std::to_string(entry) + ",";
        for (const auto& s : entries)
            if (s.find(what) != std::string::npos) return true;
        return false;
    }
};

// Runs a whole dialogue between two creatures using nothing but attribute writes, the clock and
// the ends of speeches. At 250 apart they are inside the 400 within which a partner is tested, and
// no decision is scripted, so the course after the greeting is left to the creatures.
TEST_F(animal_log_Dialogue, TwoCreaturesGreetTalkAndPartThroughTheirAttributes) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 250);
    // Creation and activation leave calls of their own; clearing here makes the later checks see
    // only what the request causes.
    host.ClearTrace();
    // b asks a for a dialogue, as another element does.
    host.Write(a, aid::AID_3_438, Obj(b.object()));
    // The partner is written before the request number, because the write of AID_3_437 is acted on
    // at once: the next checks expect the dialogue to have begun although the clock has not moved.
    // In the opposite order the request would be handled without knowing who asked.
    host.Write(a, aid::AID_3_437, QelData(2.0));
    EXPECT_EQ(As(a).AID_1_437.GetDoubleValue(), 1.0);
    EXPECT_TRUE(As(a).AID_1_439 == Obj(b.object()));
    EXPECT_TRUE(Said(Calls(a, "GETENCENTRY"), 417, 1));  // a greets
    EXPECT_EQ(As(a).AID_1_52.GetDoubleValue(), 1.0);
    EXPECT_TRUE(animal_test::Running(host, As(a).speechHandle, "STARTDIRE"));  // the greeting's handle is kept
    // a asked b to greet back; b took a as its partner and greets too.
    EXPECT_TRUE(As(b).AID_1_439 == Obj(a.object()));
    EXPECT_EQ(As(b).AID_1_437.GetDoubleValue(), 1.0);  // b waits while a speaks
    EXPECT_THAT(Calls(b, "STARTDIRE"), IsEmpty());
    // The greeting sets the dialogue manager to a period of 1500, which is also the step the loop
    // below uses.
    EXPECT_THAT(Calls(a, "STARTLOGIC"), Contains(HasSubstr("(" + IdText(C::kdialoguemngr) + ", 1500, -1")));
    // Speeches end when the engine says so; the managers take turns until both have said goodbye.
    for (int i = 0; i < 120 && !(As(a).AID_1_437 == QelData(0.0) && As(b).AID_1_437 == QelData(0.0)); ++i) {
        // Each pass lets one manager period go by and then ends what is running, so a creature
        // waiting for a speech can go on at the next pass. The loop leaves as soon as both states
        // are 0; its limit of 120 passes is 180000 ms, and a dialogue still open then fails the
        // checks that follow.
        host.Advance(1500);
        host.FinishAll();
    }
    EXPECT_EQ(As(a).AID_1_437.GetDoubleValue(), 0.0);
    EXPECT_EQ(As(b).AID_1_437.GetDoubleValue(), 0.0);
    // Each creature files the other as the partner of its latest ended dialogue; entry 1 is the
    // newest one.
    EXPECT_TRUE(C::Entry(As(a).AID_4_439, 1) == Obj(b.object()));
    EXPECT_TRUE(C::Entry(As(b).AID_4_439, 1) == Obj(a.object()));
    EXPECT_TRUE(Said(Calls(b, "GETENCENTRY"), 417, 1));  // b greeted back once a had finished
    // Which of the two takes leave first is not fixed by the test, so the goodbye text is accepted
    // from either.
    EXPECT_TRUE(Said(Calls(a, "GETENCENTRY"), 418, 1) || Said(Calls(b, "GETENCENTRY"), 418, 1));  // goodbye
    // More than one remark on the pile means that something was said besides the greeting.
    EXPECT_GT(As(a).AID_4_446.PileSize(), 1);
}

// The user is a plain object of the host, not a creature, so its side is prepared by writing its
// attribute map directly and its reactions are read from the traced SetValue calls.
TEST_F(animal_log_Dialogue, TheUsersRequestIsTestedAsTheUsers) {
    auto& a = Creature("a", 0);
    C& c = As(a);
    // 300 is inside the limit of 400 for a partner test.
    host.MoveObject(host.User(), 300, 0, 0);
    // AID_1_59 of the partner is weighed in the test; 0 keeps it clear of the values, such as 31,
    // that add a refusing row.
    host.User().attributes[aid::AID_1_59] = QelData(0.0);
    host.User().attributes.erase(aid::AID_3_437);
    host.ClearTrace();
    host.Write(a, aid::AID_3_438, Obj(host.User()));
    host.Write(a, aid::AID_3_437, QelData(2.0));
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0);
    EXPECT_TRUE(c.AID_1_439 == Obj(host.User()));
    // The user learns of the acceptance (before the greeting asks it to greet back).
    EXPECT_THAT(host.lines("SetValue(@user, " + host.Describe(QelData(aid::AID_3_437, IDT_AID)) + ", "),
                ElementsAre("SetValue(@user, " + host.Describe(QelData(aid::AID_3_437, IDT_AID)) + ", 1)",
                            "SetValue(@user, " + host.Describe(QelData(aid::AID_3_437, IDT_AID)) + ", 2)"));
}

// A request that arrives at the wrong moment must stay whole, with its object and numbers, until
// the creature can take it. When it is taken, all of it moves from the incoming attributes to the
// creature's own ones and the incoming side is emptied.
TEST_F(animal_log_Dialogue, RequestsAreTakenOnlyFromAStandingOrSeatedCreature) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 500);  // too far for a partner test
    auto& gift = host.CreateObject("gift", 3);
    // AID_1_56 holds the posture in these tests: 1 is lying, 0 standing and 2 seated. Lying is set
    // before the request is written, since that write is acted on at once.
    As(a).AID_1_56 = QelData(1.0);
    // What comes with the request: an object and two numbers.
    host.Write(a, aid::AID_3_524, Obj(gift));
    host.Write(a, aid::AID_3_525, QelData(5.0));
    host.Write(a, aid::AID_3_526, QelData(6.0));
    host.Write(a, aid::AID_3_438, Obj(b.object()));
    host.Write(a, aid::AID_3_437, QelData(2.0));
    EXPECT_EQ(As(a).AID_3_437.GetDoubleValue(), 2.0);  // lying: nothing taken
    EXPECT_EQ(As(a).AID_3_525.GetDoubleValue(), 5.0);
    As(a).AID_1_56 = QelData(0.0);
    // Standing up by a direct member write triggers nothing, so the manager is run by hand to look
    // at the waiting request again.
    host.RunIndex(a, C::kdialoguemngr);
    EXPECT_EQ(As(a).AID_3_437.GetDoubleValue(), 0.0);
    // The request number becomes the topic: the 2 that waited in AID_3_437 is now in AID_1_440,
    // just as 5 and 6 pass from AID_3_525 and AID_3_526 to AID_1_525 and AID_1_526.
    EXPECT_EQ(As(a).AID_1_440.GetDoubleValue(), 2.0);
    EXPECT_TRUE(As(a).AID_1_524 == Obj(gift));
    EXPECT_EQ(As(a).AID_1_525.GetDoubleValue(), 5.0);
    EXPECT_EQ(As(a).AID_1_526.GetDoubleValue(), 6.0);
    // The incoming side must end up empty, or a later run of the manager would still see a request
    // there.
    EXPECT_TRUE(C::IsNone(As(a).AID_3_524));
    EXPECT_TRUE(C::IsNone(As(a).AID_3_438));
    EXPECT_EQ(As(a).AID_3_525.GetDoubleValue(), 0.0);
    EXPECT_EQ(As(a).AID_3_526.GetDoubleValue(), 0.0);
    EXPECT_EQ(As(a).AID_1_437.GetDoubleValue(), 0.0);  // no test at 500, and the search keeps no one
    EXPECT_TRUE(C::IsNone(As(a).AID_1_439));
}

// The two limits share the number 400 but differ at the number itself. A partner at exactly 400 is
// too far to be tested for a new dialogue, yet not far enough to end one that is already under
// way.
TEST_F(animal_log_Dialogue, APartnerIsTestedCloserThan400AndADialogueEndsBeyondIt) {
    // A request is tested only from a partner closer than 400.
    for (const auto& [at, tested] : {std::pair{399.0, true}, {400.0, false}}) {
        // Both creatures are made anew on each pass and destroyed at its end, so the second
        // distance is not judged by creatures already in a dialogue.
        auto& a = Creature("a", 0);
        auto& b = Creature("b", at);
        host.ClearTrace();
        host.Write(a, aid::AID_3_438, Obj(b.object()));
        host.Write(a, aid::AID_3_437, QelData(2.0));
        // A matrix evaluation in the trace shows that a partner test took place: expected at 399,
        // not at 400.
        EXPECT_EQ(!Calls(a, "EVALMATRIX").empty(), tested) << at;
        EXPECT_EQ(As(a).AID_1_437.GetDoubleValue(), tested ? 1.0 : 0.0) << at;
        // The request is used up at both distances; being too far away does not leave it waiting,
        // unlike a request to a lying creature.
        EXPECT_EQ(As(a).AID_3_437.GetDoubleValue(), 0.0) << at;
        host.Destroy(a);
        host.Destroy(b);
    }
    // In a dialogue, a partner farther than 400 makes the creature take its leave.
    for (const auto& [at, leaves] : {std::pair{400.0, false}, {401.0, true}}) {
        auto& a = Creature("a", 0);
        auto& b = Creature("b", at);
        C& c = As(a);
        // The dialogue is set up by writing its state directly, which skips the request and the
        // greeting, so that the distance is the one thing that can make the creature leave.
        c.AID_1_439 = Obj(b.object());
        c.AID_1_437 = QelData(1.0);
        c.AID_1_52 = QelData(1.0);  // a remark is being said
        c.AID_1_440 = QelData(4.0);
        host.ClearTrace();
        host.RunIndex(a, C::kdialoguemngr);
        // At 401 the goodbye is looked up even though a remark is still being said; at 400 neither
        // the remark nor the topic is disturbed.
        EXPECT_EQ(Said(Calls(a, "GETENCENTRY"), 418, 1), leaves) << at << ": the goodbye";
        if (!leaves) {
            EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 4.0) << at;
            EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 1.0) << at << ": the remark goes on";
        }
        host.Destroy(a);
        host.Destroy(b);
    }
}

// Accepting a dialogue has to free the body first. What gets stopped depends on whether an
// initiative is running, and the handles the creature keeps must be cleared exactly for the moves
// that were stopped.
TEST_F(animal_log_Dialogue, ADialogueStopsTheBodyAnimationTheInitiativeAndTheTravel) {
    const struct {
        bool initiative;
        // The stop calls expected in order, each cut after its closing bracket. An empty list
        // means that no such call may appear.
        std::vector<std::string> stopdex, stoplogic;
    } cases[] = {
        // An initiative under way: its move stops, and with it the travel (the travel stop then finds none).
        {true, {"STOPDEX(55)"}, {}},
        // No initiative: the piloted travel stops with its timer.
        {false, {"STOPDEX(45)"}, {"STOPLOGIC(66)"}},
    };
    for (const auto& k : cases) {
        auto& a = Creature("a", 0);
        auto& b = Creature("b", 100);
        C& c = As(a);
        // The handle numbers are markers with no real animation or move behind them. They all
        // differ, so the argument of a traced stop call tells which member it was taken from: 55
        // is the initiative's move, 45 the piloted one.
        c.globalAnimHandle = QelData(77.0);
        c.currentInitiative = QelData(k.initiative ? 1.0 : 0.0);
        c.initiativeMoveHandle = QelData(55.0);
        c.moveHandle = QelData(44.0);
        c.pilotMoveHandle = QelData(45.0);
        c.pilotTimer = QelData(66.0);
        host.ClearTrace();
        host.Write(a, aid::AID_3_438, Obj(b.object()));
        host.Write(a, aid::AID_3_437, QelData(2.0));
        // An assertion, not an expectation: if the dialogue has not begun, the stop calls checked
        // below say nothing.
        ASSERT_EQ(c.AID_1_437.GetDoubleValue(), 1.0) << k.initiative;
        EXPECT_THAT(Calls(a, "STOPANIM"), ElementsAre(::testing::StartsWith("STOPANIM(77)"))) << k.initiative;
        // Starting the dialogue may put a new animation in this member, so the check asks only
        // that the stopped handle 77 is gone.
        EXPECT_NE(c.globalAnimHandle.GetDoubleValue(), 77.0);
        std::vector<std::string> stopdex, stoplogic;
        for (const std::string& s : Calls(a, "STOPDEX")) stopdex.push_back(s.substr(0, s.find(')') + 1));
        // STOPLOGIC takes either a timer's handle or a script's key. Calls with an "id#" argument,
        // such as the manager restarting its own timer, are left out here, so that only timers
        // stopped by handle are compared.
        for (const std::string& s : Calls(a, "STOPLOGIC"))
            if (s.find("id#") == std::string::npos) stoplogic.push_back(s.substr(0, s.find(')') + 1));
        EXPECT_EQ(stopdex, k.stopdex) << k.initiative;
        EXPECT_EQ(stoplogic, k.stoplogic) << k.initiative;
        if (k.initiative) {
            EXPECT_EQ(c.AID_3_434.GetDoubleValue(), 9999.0);
            EXPECT_EQ(c.initiativeMoveHandle.GetDoubleValue(), 0.0);
            // Stopping the initiative's move clears the general move handle along with it, while
            // the pilot's handle keeps its 45 because the later travel stop has nothing left to
            // do.
            EXPECT_EQ(c.moveHandle.GetDoubleValue(), 0.0);
            EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 45.0);
        } else {
            // Without an initiative the roles are swapped: the initiative's handle is left at 55
            // although it is not zero, and the pilot's move and timer are the ones cleared.
            EXPECT_EQ(c.initiativeMoveHandle.GetDoubleValue(), 55.0);
            EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 0.0);
            EXPECT_TRUE(c.pilotTimer.IsEmpty());
            EXPECT_EQ(c.dialogueAnimFlag.GetDoubleValue(), 1.0);
            // The travel stops before the partner's distance is measured for the dialogue.
            std::vector<std::string> order;
            // Keeps only the names of the two kinds of call, in trace order. The expected list is
            // exact: one measurement for the request, the stop, then four more. A change that
            // measures the distance once more or once less fails here even if the stop is still in
            // the right place.
            for (const std::string& s : host.callArgs(&a))
                if (s.rfind("STOPDEX(", 0) == 0 || s.rfind("GETDISTANCE(", 0) == 0) order.push_back(s.substr(0, s.find('(')));
            EXPECT_THAT(order, ElementsAre("GETDISTANCE", "STOPDEX", "GETDISTANCE", "GETDISTANCE", "GETDISTANCE", "GETDISTANCE"));
        }
        host.Destroy(a);
        host.Destroy(b);
    }
    // The initiative's move stops only when it runs under the pilot's timer.
    const struct {
        double initiativeMove, pilotTimer;
        std::vector<std::string> stopdex;
    } halves[] = {{55, 0, {}}, {0, 66, {"STOPDEX(45)"}}};
    // Each pass leaves out one of the two conditions. With a move of 55 but no timer nothing is
    // stopped; with a timer of 66 but no initiative move the ordinary travel stop takes 45. Only
    // with both, as in the first table, is 55 itself stopped.
    for (const auto& k : halves) {
        auto& a = Creature("a", 0);
        auto& b = Creature("b", 100);
        C& c = As(a);
        c.currentInitiative = QelData(1.0);
        c.initiativeMoveHandle = QelData(k.initiativeMove);
        c.moveHandle = QelData(44.0);
        c.pilotMoveHandle = QelData(45.0);
        c.pilotTimer = QelData(k.pilotTimer);
        host.ClearTrace();
        host.Write(a, aid::AID_3_438, Obj(b.object()));
        host.Write(a, aid::AID_3_437, QelData(2.0));
        std::vector<std::string> stopdex;
        for (const std::string& s : Calls(a, "STOPDEX")) stopdex.push_back(s.substr(0, s.find(')') + 1));
        EXPECT_EQ(stopdex, k.stopdex) << k.initiativeMove;
        // The handle is expected unchanged in both passes: 55 stays 55, because that move was not
        // stopped, and 0 stays 0.
        EXPECT_EQ(c.initiativeMoveHandle.GetDoubleValue(), k.initiativeMove) << k.initiativeMove;
        // AID_3_434 gets its 9999 in both passes, so it depends on an initiative being current and
        // not on whether a move was stopped.
        EXPECT_EQ(c.AID_3_434.GetDoubleValue(), 9999.0) << k.initiativeMove;
        host.Destroy(a);
        host.Destroy(b);
    }
}

// One run of the manager may start a turn only if the partner is not speaking and none of three
// moves is under way. The table raises one obstacle at a time, so a dropped condition shows up as
// one failing case.
TEST_F(animal_log_Dialogue, ATurnWaitsForThePartnerToFinishAndForTheCreatureToStandStill) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    C& c = As(a);
    // Without its timer the manager runs only when the test calls it, so each case sees exactly
    // one run.
    host.StopTimers(a, static_cast<uint32_t>(Host::id(C::kdialoguemngr)));
    const struct {
        // The first number is the partner's AID_1_52, the others are the creature's own move
        // handles. Only a speaking state of 1 holds the turn back; 2 does not. For the handles,
        // any of the three being 5 instead of 0 is enough to wait.
        double partnerSpeaking, activityMove, initiativeMove, handMove;
        bool turn;
    } cases[] = {{0, 0, 0, 0, true}, {1, 0, 0, 0, false}, {2, 0, 0, 0, true},
                 {0, 5, 0, 0, false}, {0, 0, 5, 0, false}, {0, 0, 0, 5, false}};
    for (const auto& k : cases) {
        // The whole dialogue state is written again for each case, because a turn that was taken
        // changes the counter and the topic.
        c.AID_1_439 = Obj(b.object());
        c.AID_1_437 = QelData(1.0);
        c.AID_1_52 = QelData(0.0);
        c.AID_1_440 = QelData(4.0);
        c.dialogueTurn = QelData(1.0);
        As(b).AID_1_52 = QelData(k.partnerSpeaking);
        c.activityMoveHandle = QelData(k.activityMove);
        c.initiativeMoveHandle = QelData(k.initiativeMove);
        c.handMoveHandle = QelData(k.handMove);
        host.RunIndex(a, C::kdialoguemngr);
        const std::string what = std::to_string(k.partnerSpeaking) + "/" + std::to_string(k.activityMove) + "/" +
                                 std::to_string(k.initiativeMove) + "/" + std::to_string(k.handMove);
        // A turn is recognised by its traces in the state: the counter goes from 1 to 2 and topic
        // 4 is used up and returns to 0. A creature that waits leaves both as they were.
        EXPECT_EQ(c.dialogueTurn.GetDoubleValue(), k.turn ? 2.0 : 1.0) << what;
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), k.turn ? 0.0 : 4.0) << what;
    }
    // Clears the obstacles left by the last case before the travel is tested alone.
    c.activityMoveHandle = c.initiativeMoveHandle = c.handMoveHandle = QelData(0.0);
    // A travel begun during the dialogue is stopped at the manager's next run.
    c.AID_1_52 = QelData(1.0);
    c.moveHandle = QelData(44.0);
    c.pilotMoveHandle = QelData(45.0);
    c.pilotTimer = QelData(66.0);
    host.ClearTrace();
    host.RunIndex(a, C::kdialoguemngr);
    // The piloted move 45 is stopped, not the general handle 44, and the exact lists allow no
    // second stop.
    EXPECT_THAT(host.callArgsOf(a, "STOPDEX"), ElementsAre("STOPDEX(45)"));
    EXPECT_THAT(host.callArgsOf(a, "STOPLOGIC"), ElementsAre("STOPLOGIC(66)"));
    EXPECT_TRUE(c.pilotTimer.IsEmpty());
}

// Once a dialogue is open, the sender named in AID_3_438 decides what happens to a request: the
// partner's becomes the topic without a new partner test, anyone else's stays in the incoming
// attributes.
TEST_F(animal_log_Dialogue, DuringADialogueOnlyThePartnersRequestsAreTaken) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    auto& other = Creature("other", 200);
    C& c = As(a);
    c.AID_1_439 = Obj(b.object());
    c.AID_1_437 = QelData(1.0);
    c.AID_1_52 = QelData(1.0);  // a remark is being said: no turn starts
    host.ClearTrace();
    host.Write(a, aid::AID_3_438, Obj(b.object()));
    host.Write(a, aid::AID_3_437, QelData(3.0));
    // The partner's 3 arrives directly as the topic, although the remark being said keeps a turn
    // from starting.
    EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.AID_3_437.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0);
    EXPECT_THAT(Calls(a, "EVALMATRIX"), IsEmpty());  // no new partner test
    // Someone else waits until the creature is idle again.
    host.Write(a, aid::AID_3_438, Obj(other.object()));
    host.Write(a, aid::AID_3_437, QelData(2.0));
    // The other creature's 2 is neither taken nor cleared, and the dialogue keeps its partner.
    EXPECT_EQ(c.AID_3_437.GetDoubleValue(), 2.0);
    EXPECT_TRUE(c.AID_1_439 == Obj(b.object()));
}

// Covers the creature's own search for a partner: how near the user must be, when the user is the
// partner, what the query for creatures asks, and how long the creature pauses after a dialogue.
TEST_F(animal_log_Dialogue, WithoutTheUserNearbyNoPartnerIsSought) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    C& c = As(a);
    // Always finds b, whatever the query's conditions are, by writing it to the argument that
    // receives the result. The conditions themselves are therefore checked by comparing the call's
    // text further down.
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(b.object()); });
    // Kept so that the user can be put back after the case that removes it.
    const QelData user = c.playerObject;
    // 400000 ms is 400 time units. At the level of 60 set on creation, the pause needed is 300 - 2
    // x 60 = 180 units, so the pause does not hold back any of the distance cases.
    host.Advance(400000);  // long after the last dialogue
    const struct {
        double userAt;
        // sought means that a creature is looked for by query. It is false for two different
        // reasons: at 2000 and beyond, or with no user at all, nobody is sought; at 399 the user
        // is taken directly. From 400 up to just under 2000 the query runs.
        bool user, sought;
    } cases[] = {{2000, true, false}, {5000, true, false}, {0, false, false}, {1999, true, true},
                 {399, true, false}, {400, true, true}};
    for (const auto& k : cases) {
        host.MoveObject(host.User(), k.userAt, 0, 0);
        c.playerObject = k.user ? user : C::NoObject();
        host.ClearTrace();
        host.RunIndex(a, C::kdiaquelquun);
        EXPECT_EQ(c.AID_1_439 == Obj(b.object()), k.sought) << k.userAt << "/" << k.user;
        // The number of queries is checked as well as the partner, so a query whose result was
        // thrown away would still be noticed.
        EXPECT_EQ(Calls(a, "REQUET2").size(), k.sought ? 1u : 0u) << k.userAt << "/" << k.user;
        if (k.sought) {
            EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0) << k.userAt << ": the creature found is tested, and accepted";
        }
        // Closer than 400, the user is the partner and is tested as the user.
        if (k.user && k.userAt < 400) {
            EXPECT_TRUE(c.AID_1_439 == c.playerObject) << k.userAt;
        }
    }
    // A user already in a dialogue is not taken; a creature is sought instead.
    host.MoveObject(host.User(), 300, 0, 0);
    c.playerObject = user;
    // A state of 1 in AID_1_437 marks the user as busy, although at 300 the distance alone would
    // make the user the partner.
    host.User().attributes[aid::AID_1_437] = QelData(1.0);
    host.ClearTrace();
    host.RunIndex(a, C::kdiaquelquun);
    EXPECT_TRUE(c.AID_1_439 == Obj(b.object()));
    // Removes the busy mark so that the pause cases start with a free user.
    host.User().attributes.erase(aid::AID_1_437);
    // The partner query: a creature (species code 48 by code 6) within 300, not in a dialogue.
    EXPECT_THAT(Calls(a, "REQUET2"),
                ElementsAre(::testing::StartsWith("REQUET2(-1, 300, " + host.Describe(QelData(aid::AID_2_306, IDT_AID)) +
                                                  ", 6, 48, 1, " + host.Describe(QelData(aid::AID_1_437, IDT_AID)) +
                                                  ", 1, 0, 1, empty, ")));
    // The pause since the last dialogue ended must be at least 300 - 2 x AID_1_382 time units.
    host.MoveObject(host.User(), 1999, 0, 0);
    c.playerObject = user;
    // Moves on to the next whole second: from 400250 it advances 750 to 401000, and from a time
    // that is already whole it advances a full 1000. The bounds below could otherwise be off by a
    // fraction of a unit.
    host.Advance(1000 - host.Now() % 1000);  // on a whole second, so that the units count exactly
    const double now = static_cast<double>(host.Now() / 1000);
    // At a level of 100 the pause is 300 - 2 x 100 = 100 units: ended exactly 100 ago is enough,
    // 99.999 is not. At level 0 even 1000 units are not enough, although the same sum gives 300; a
    // creature at 0 does not seek at all.
    const struct {
        double mood, ended;
        bool sought;
    } pauses[] = {{100, now - 100, true}, {100, now - 99.999, false}, {0, now - 1000, false}};
    for (const auto& k : pauses) {
        c.AID_1_382 = QelData(k.mood);
        // The search reads the time of the last ended dialogue from this pile, so each case leaves
        // exactly one time on it.
        c.AID_4_528.PileClear();
        c.AID_4_528.PileAppend(QelData(k.ended));
        host.ClearTrace();
        host.RunIndex(a, C::kdiaquelquun);
        EXPECT_EQ(Calls(a, "REQUET2").size(), k.sought ? 1u : 0u) << k.mood << "/" << now - k.ended;
    }
}

// Being seated does not refuse a request, it only delays the dialogue. The creature holds an
// in-between state while it gets up and enters the dialogue from the end of that animation.
TEST_F(animal_log_Dialogue, ASeatedCreatureGetsUpBeforeTheDialogue) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    As(a).AID_1_56 = QelData(2.0);
    host.Write(a, aid::AID_3_438, Obj(b.object()));
    host.Write(a, aid::AID_3_437, QelData(2.0));
    // State 3 lies between idle and talking: the request has been accepted but the posture is
    // still changing.
    EXPECT_EQ(As(a).AID_1_437.GetDoubleValue(), 3.0);
    EXPECT_THAT(Calls(a, "STARTANIM"), Contains(HasSubstr(IdText(C::kSortieDebout))));
    // Ends precisely the posture animation through the handle the creature kept. Both the standing
    // posture and state 1 must come from that end, since the clock is not moved.
    host.Finish(static_cast<int32_t>(As(a).postureHandle.GetDoubleValue()));
    EXPECT_EQ(As(a).AID_1_56.GetDoubleValue(), 0.0);
    EXPECT_EQ(As(a).AID_1_437.GetDoubleValue(), 1.0);
}

// Checks which rows each kind of partner test puts into its matrix, and then what acceptance and
// refusal do to the state. Rows with choice 1 speak for accepting, rows with choice 0 for
// refusing, and the order of the rows is compared too.
TEST_F(animal_log_Dialogue, PartnerTestsWeighAcceptanceAgainstRefusal) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    // Its handlers capture this object's address, so it must stay in scope for as long as matrices
    // are evaluated. It takes over both adding rows and evaluating them.
    animal_test::Decisions decisions(host);
    C& c = As(a);
    // Mood (AID_1_348) weighs only against a creature, aggressiveness (AID_1_327) against both.
    const struct {
        bool user;
        // In order these are AID_1_382, AID_1_445 and AID_1_362 of the creature, AID_1_59 of the
        // partner, then AID_1_348 and AID_1_327 of the creature. Values such as 70 and 70.5, or 15
        // and 14.5, stand on the two sides of a bound.
        double ready, level, flight, partnerState, mood, aggressiveness;
        // For a creature at level 50 the accepting row weighs half the readiness, so 60 gives 30,
        // and below 15 a refusal of 15 joins it. A mood of 14 refuses with 100 - 14 = 86. For the
        // user the accepting row is the level itself, 10 giving 10, while a level of 9 has no
        // accepting row and refuses with 91; readiness 14.5 refuses with 85.5.
        Rows rows;
    } cases[] = {
        {false, 60, 50, 0, 0, 50, 0, {{1, 30}}},
        {false, 10, 50, 0, 0, 50, 0, {{1, 5}, {0, 15}}},
        {false, 60, 50, 80, 31, 50, 0, {{1, 30}, {0, 80}, {0, 150}}},
        {false, 60, 50, 70, 30, 15, 70, {{1, 30}}},
        {false, 60, 50, 70.5, 0, 50, 70.5, {{1, 30}, {0, 70.5}, {0, 70.5}}},
        {false, 60, 50, 0, 0, 14, 71, {{1, 30}, {0, 71}, {0, 86}}},
        {false, 15, 50, 0, 0, 50, 0, {{1, 7.5}}},
        {false, 14.5, 50, 0, 0, 50, 0, {{1, 7.25}, {0, 15}}},
        {true, 60, 9, 0, 0, 14, 71, {{0, 91}, {0, 71}}},
        {true, 60, 10, 0, 30, 50, 70, {{1, 10}}},
        {true, 60, 10, 0, 31, 50, 0, {{1, 10}, {0, 31}}},
        {true, 10, 40, 71, 0, 50, 0, {{1, 40}, {0, 71}, {0, 90}}},
        {true, 15, 40, 0, 0, 50, 0, {{1, 40}}},
        {true, 60, 40, 70, 0, 50, 0, {{1, 40}}},
        {true, 14.5, 40, 0, 0, 50, 0, {{1, 40}, {0, 85.5}}},
    };
    for (const auto& k : cases) {
        c.AID_1_382 = QelData(k.ready);
        c.AID_1_445 = QelData(k.level);
        c.AID_1_362 = QelData(k.flight);
        c.AID_1_348 = QelData(k.mood);
        c.AID_1_327 = QelData(k.aggressiveness);
        auto& partner = k.user ? host.User() : b.object();
        // The user's state goes into its attribute map, a creature's into the member of its logic.
        if (k.user)
            partner.attributes[aid::AID_1_59] = QelData(k.partnerState);
        else
            As(b).AID_1_59 = QelData(k.partnerState);
        c.AID_1_439 = Obj(partner);
        host.RunIndex(a, k.user ? C::ktestetrejoueur : C::ktestetrevirtuel);
        EXPECT_EQ(decisions.Last(), k.rows) << k.user << "/" << k.ready << "/" << k.level;
        // Only cases with a single accepting row are certain to be accepted, whatever the weights.
        // Where refusals compete the heaviest row decides, and the loop checks just the rows.
        const bool accepted = decisions.Last().size() == 1 && decisions.Last()[0].first == 1;
        if (accepted) {
            EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0);
        }
    }
    // A creature also refuses a partner more aggressive than 50.
    c.AID_1_382 = QelData(60.0);
    c.AID_1_362 = c.AID_1_327 = QelData(0.0);
    c.AID_1_348 = QelData(50.0);
    As(b).AID_1_59 = QelData(0.0);
    c.AID_1_439 = Obj(b.object());
    // The partner's own aggressiveness is read here, not the creature's: 50 adds nothing, 50.5
    // adds a refusal of 150, which outweighs the 30 for accepting.
    for (const auto& [partnerAggressiveness, rows] : {std::pair{50.0, Rows{{1, 30}}}, {50.5, Rows{{1, 30}, {0, 150}}}}) {
        As(b).AID_1_327 = QelData(partnerAggressiveness);
        host.RunIndex(a, C::ktestetrevirtuel);
        EXPECT_EQ(decisions.Last(), rows) << partnerAggressiveness;
    }
    // A refusal forgets the partner; the user learns of an acceptance.
    c.AID_1_445 = QelData(50.0);
    c.AID_1_439 = Obj(host.User());
    // A matrix result is one higher than the row's choice, so 2 means choice 1, to accept, and the
    // 1 scripted further down means choice 0, to refuse.
    decisions.scripted = {2};
    host.RunIndex(a, C::ktestetrejoueur);
    EXPECT_EQ(host.User().attributes[aid::AID_3_437].GetDoubleValue(), 1.0);
    decisions.scripted = {1};
    host.RunIndex(a, C::ktestetrejoueur);
    // Refusing clears both the partner and the state, including the state 1 left by the acceptance
    // just before.
    EXPECT_TRUE(C::IsNone(c.AID_1_439));
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 0.0);
}

// Checks the rows of the topic choice on a first turn with the user, then how each matrix result
// is turned into a topic number.
TEST_F(animal_log_Dialogue, TopicChoiceFavoursAGreetingThenGoodbyeGrows) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    c.AID_1_441 = QelData(0.0);
    c.AID_1_382 = QelData(49.0);
    c.AID_1_366 = QelData(10.0);
    c.AID_1_439 = Obj(host.User());
    c.dialogueTurn = QelData(1.0);
    animal_test::SeedFor({{30, 30.01}});
    host.RunIndex(a, C::kmatricechoix);
    // The sizes are asserted before the rows are indexed. There are four rows, not five, because
    // at a level of 49 the small-talk row, choice 1, is not offered.
    ASSERT_EQ(decisions.Last().size(), 4u);
    EXPECT_EQ(decisions.Last()[0], std::make_pair(0.0, 110.0));
    // The needs row weighs 100 less AID_1_366, here 100 - 10 = 90, so it grows as the creature
    // feels worse.
    EXPECT_EQ(decisions.Last()[1], std::make_pair(2.0, 90.0));
    EXPECT_EQ(decisions.Last()[2], std::make_pair(3.0, 0.0));
    // The goodbye row weighs 5 for the first turn plus a third of the random draw; with a draw of
    // 30 that is 5 + 10 = 15, far below the greeting. It is compared with a tolerance because of
    // the division.
    EXPECT_NEAR(decisions.Last()[3].second, 5 + c.randomValue.GetDoubleValue() / 3, 1e-9);
    // The greeting's 110 is the heaviest, and its choice 0 gives result 1, which becomes topic 2.
    EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 2.0);
    const struct {
        int32_t result;
        double topic;
    } results[] = {{2, 4}, {3, 6}, {4, 100}, {5, 3}, {6, 0}, {0, 0}};
    // The mapping is not a simple offset: results 2, 3, 4 and 5 give topics 4, 6, 100 and 3.
    // Results 0 and 6 lie outside the five choices and leave the topic at 0. The topic is reset
    // before each run, so a value left by the previous case cannot pass.
    for (const auto& k : results) {
        c.AID_1_440 = QelData(0.0);
        decisions.scripted = {k.result};
        host.RunIndex(a, C::kmatricechoix);
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), k.topic) << k.result;
    }
}

// The first table varies one condition at a time for the rows of the topic choice. The second
// checks that running a topic leaves its class in AID_1_441, the value on which those rows depend.
TEST_F(animal_log_Dialogue, EachTopicRowStandsOnItsOwnBoundsAndATurnRecordsItsClass) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    const struct {
        // last is AID_1_441, the class of the previous turn. The greeting row appears after class
        // 0 only. In these cases small talk is missing after class 4 and needs after classes 3 and
        // 4, even with a well-being of 10. Needs also stop at a well-being of 20, and choice 3 is
        // gone once the level reaches 50.
        double last, mood, wellBeing;
        bool user;
        Rows rows;  // without the goodbye row, which every choice offers
    } cases[] = {
        {1, 49.5, 19.5, true, {{1, 49.5}, {2, 80.5}, {3, 0}}},
        {2, 50, 19.5, true, {{1, 50}, {2, 80.5}}},
        {2, 50, 20, true, {{1, 50}}},
        {3, 50, 19.5, true, {{1, 50}}},
        {4, 50, 10, true, {}},
        {0, 60, 30, false, {{0, 110}, {1, 60}}},
    };
    for (const auto& k : cases) {
        c.AID_1_441 = QelData(k.last);
        c.AID_1_382 = QelData(k.mood);
        c.AID_1_366 = QelData(k.wellBeing);
        c.AID_1_439 = k.user ? Obj(host.User()) : Obj(b.object());
        // On turn 2 the goodbye row starts from 10 instead of the 5 of turn 1, so it gains 5 with
        // each of these turns.
        c.dialogueTurn = QelData(2.0);
        host.RunIndex(a, C::kmatricechoix);
        Rows rows = decisions.Last();
        ASSERT_FALSE(rows.empty());
        // The goodbye is the last row added. It is checked separately, since its weight contains
        // the draw, and then removed so that the others can be compared exactly.
        EXPECT_EQ(rows.back().first, 4.0);
        EXPECT_NEAR(rows.back().second, 10 + c.randomValue.GetDoubleValue() / 3, 1e-9);
        rows.pop_back();
        EXPECT_EQ(rows, k.rows) << k.last << "/" << k.mood << "/" << k.wellBeing;
    }
    // Each turn of a topic records the class of what was said.
    const struct {
        // topic is the number in AID_1_440 and recorded the class expected in AID_1_441; the two
        // numberings differ, for example topic 2 records class 1 and topic 6 class 3.
        double topic, recorded;
        int32_t choices;  // of the topic's own decision
    } turns[] = {{2, 1, 2}, {4, 4, 6}, {6, 3, 5}, {100, 2, 1}};
    for (const auto& k : turns) {
        c.AID_1_439 = Obj(b.object());
        c.AID_1_440 = QelData(k.topic);
        // 7 is none of the expected classes, so a turn that records nothing is noticed.
        c.AID_1_441 = QelData(7.0);
        // Emptied so that the first entry belongs to this turn. Its number of choices identifies
        // the topic's own script: 2, 6, 5 and 1 are all different.
        decisions.columns.clear();
        host.RunIndex(a, C::kdialogue1choixmode);
        EXPECT_EQ(c.AID_1_441.GetDoubleValue(), k.recorded) << k.topic;
        ASSERT_FALSE(decisions.columns.empty()) << k.topic;
        EXPECT_EQ(decisions.columns.front(), k.choices) << k.topic << ": the topic's script ran";
    }
}

// Covers the two topics that depend on how the creature feels. For each it checks the rows
// offered, the effect of remarks already said, and which results end the topic.
TEST_F(animal_log_Dialogue, SmallTalkAndNeedsOfferWhatTheCreatureFeels) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    const struct {
        // attack is AID_1_327 and mood AID_1_348. An attack from 50 to below 70 offers choice 1
        // and from 70 choice 2, both with the attack as weight.
        double attack, mood;
        // Moods weigh by their distance from the middle. Below 10 the weight is 100 - 2 x mood, so
        // 8 gives 84; from 75 it is 2 x mood - 100, so 80 gives 60. From 85 choice 4 takes the
        // place of choice 3. Between 10 and 75 the mood adds no row, and the 5 of choice 0 is
        // always there.
        Rows rows;
        // Remark numbers are not choice numbers: 3, 4, 5, 6 and 13 belong to choices 1 to 5. With
        // remark 3 said, an attack of 55 offers nothing while the mood of 80 still gives its row.
        std::vector<double> said = {};  // remarks said before
    } talk[] = {{70, 50, {{0, 5}, {2, 70}}},
                {55, 8, {{0, 5}, {1, 55}, {5, 84}}},
                {0, 80, {{0, 5}, {3, 60}}},
                // Each bound from both sides.
                {69.5, 50, {{0, 5}, {1, 69.5}}},
                {50, 50, {{0, 5}, {1, 50}}},
                {49.5, 50, {{0, 5}}},
                {0, 9.5, {{0, 5}, {5, 81}}},
                {0, 10, {{0, 5}}},
                {0, 74.5, {{0, 5}}},
                {0, 75, {{0, 5}, {3, 50}}},
                {0, 84.5, {{0, 5}, {3, 69}}},
                {0, 85, {{0, 5}, {4, 70}}},
                // A remark already said is not offered again; the others are.
                {55, 80, {{0, 5}, {3, 60}}, {3}},
                {75, 90, {{0, 5}, {4, 80}}, {4}},
                {75, 90, {{0, 5}, {2, 75}}, {6}},
                {60, 78, {{0, 5}, {1, 60}}, {5}},
                {0, 5, {{0, 5}}, {13}},
                {0, 5, {{0, 5}, {5, 90}}, {3, 4, 5, 6}}};
    for (const auto& k : talk) {
        // The unscripted runs say the heaviest remark and file it, so the pile must be emptied or
        // it would hide that row from later cases.
        c.AID_4_446.PileClear();
        for (double remark : k.said) c.AID_4_446.AddPile(QelData(remark));
        c.AID_1_327 = QelData(k.attack);
        c.AID_1_348 = QelData(k.mood);
        host.RunIndex(a, C::kdialogue4generalite);
        EXPECT_EQ(decisions.Last(), k.rows) << k.attack << "/" << k.mood;
    }
    // The fall-back says remark 12, as often as it is picked; a remark said ends the topic.
    decisions.scripted = {1, 1};
    c.AID_1_440 = QelData(4.0);
    host.RunIndex(a, C::kdialogue4generalite);
    EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);
    host.RunIndex(a, C::kdialogue4generalite);
    // Two equal entries on the pile show that remark 12 is not held back by having been said
    // before, in contrast to the others.
    EXPECT_EQ(C::Entry(c.AID_4_446, 1).GetDoubleValue(), 12.0);
    EXPECT_EQ(C::Entry(c.AID_4_446, 2).GetDoubleValue(), 12.0);
    // A choice outside the six says nothing and keeps the topic.
    for (const int32_t result : {0, 7}) {
        c.AID_1_440 = QelData(4.0);
        // The six choices give results 1 to 6, so 0 and 7 lie just outside on either side.
        decisions.scripted = {result};
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue4generalite);
        EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty()) << result;
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 4.0) << result;
    }
    // A small-talk turn ends its topic all the same.
    c.AID_1_440 = QelData(4.0);
    decisions.scripted = {0};
    // Runs the turn and not just the topic's script. The script alone kept topic 4 for the same
    // result, so it is the turn that clears it and records class 4.
    host.RunIndex(a, C::kdialogue1choixmode);
    EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_441.GetDoubleValue(), 4.0);
    // Needs: each choice's remark; the fall-back (5) says nothing, and only a choice from 1 to 5 ends the topic.
    const struct {
        // Results 1 to 4 read the entry of the same number. Result 5 is the silent fall-back,
        // which still ends the topic, while 0 and 6 keep topic 6.
        int32_t result, entry;  // entry of table 420 said; 0: nothing
        double topic;
    } needs[] = {{0, 0, 6}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 0, 0}, {6, 0, 6}};
    for (const auto& k : needs) {
        c.AID_4_446.PileClear();
        c.AID_1_440 = QelData(6.0);
        decisions.scripted = {k.result};
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue6besoin);
        if (k.entry) {
            EXPECT_THAT(host.callArgsOf(a, "GETENCENTRY"),
                        ElementsAre(HasSubstr("GETENCENTRY(" + IdText(420) + ", " + std::to_string(k.entry) + ", ")))
                << k.result;
        } else {
            EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty()) << k.result;
        }
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), k.topic) << k.result;
    }
    // Needs: nothing pressing, nothing said.
    c.AID_4_446.PileClear();
    // These values sit exactly on the bounds: 25 for three of the needs and 70 for the one that
    // presses when high. None of them counts as pressing yet.
    c.AID_1_345 = c.AID_1_383 = c.AID_1_353 = QelData(25.0);
    c.AID_1_346 = QelData(70.0);
    c.AID_1_440 = QelData(6.0);
    host.ClearTrace();
    host.RunIndex(a, C::kdialogue6besoin);
    // The fall-back row alone, with weight 1, is therefore chosen, and its result 5 ends the topic
    // in silence.
    EXPECT_EQ(decisions.Last(), (Rows{{4, 1}}));
    EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty());
    // Each need just past its bound, all at once, each weighing its own share.
    c.AID_1_345 = QelData(24.5);
    c.AID_1_383 = QelData(24.75);
    c.AID_1_346 = QelData(70.5);
    c.AID_1_353 = QelData(24.25);
    // Three needs weigh what is missing to 100: 24.5 gives 75.5, 24.75 gives 75.25 and 24.25 gives
    // 75.75. The fourth weighs its own value, 70.5. Four different weights show which attribute
    // feeds which choice; the scripted 5 keeps the creature silent so that no remark is filed.
    decisions.scripted = {5};
    host.RunIndex(a, C::kdialogue6besoin);
    EXPECT_EQ(decisions.Last(), (Rows{{4, 1}, {0, 75.5}, {1, 75.25}, {2, 70.5}, {3, 75.75}}));
    EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty()) << "the fall-back says nothing";
    // A need's remark already said is not offered again; the others are.
    const Rows pressing{{4, 1}, {0, 75.5}, {1, 75.25}, {2, 70.5}, {3, 75.75}};
    for (int32_t said = 7; said <= 10; ++said) {
        c.AID_4_446.PileClear();
        c.AID_4_446.AddPile(QelData(static_cast<double>(said)));
        Rows rows = pressing;
        // The fall-back is at index 0, so remark 7 takes out index 1, the row of choice 0, and
        // remark 10 takes out index 4.
        rows.erase(rows.begin() + (said - 6));
        decisions.scripted = {5};
        host.RunIndex(a, C::kdialogue6besoin);
        EXPECT_EQ(decisions.Last(), rows) << said;
    }
    c.AID_4_446.PileClear();
    c.AID_1_345 = c.AID_1_383 = c.AID_1_353 = QelData(25.0);
    c.AID_1_346 = QelData(70.0);
    // Only this need presses now: 100 - 10 = 90 beats the fall-back's 1, so choice 1 wins and
    // entry 2 of table 420 is said. The runs since the trace was cleared were all silent, so the
    // lookup found below belongs to this one.
    c.AID_1_383 = QelData(10.0);
    host.RunIndex(a, C::kdialogue6besoin);
    EXPECT_TRUE(Said(Calls(a, "GETENCENTRY"), 420, 2));
    // The first run filed its remark, so the same need offers no row now, although it is as
    // pressing as before.
    host.RunIndex(a, C::kdialogue6besoin);  // already said
    EXPECT_EQ(decisions.Last(), (Rows{{4, 1}}));
}

// Ties together, for each remark, the script and matrix result that choose it, the text it reads,
// the way it is spoken, the gesture it sets and the number it is filed under. A new remark needs a
// line in this table.
TEST_F(animal_log_Dialogue, EachRemarkHasItsTextItsMannerAndItsGesture) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    c.AID_1_449 = QelData(31.0);  // the speech settings, passed through to every remark
    c.AID_1_450 = QelData(32.0);
    const struct {
        // result is the scripted matrix result, one above the choice. remark is the number filed
        // in AID_4_446, which later keeps the remark from being offered again.
        int32_t method, result, remark;
        int32_t table, entry;
        // manner is expected as the second argument of STARTDIRE, and gesture as the value left in
        // dialogueAnimation.
        double manner, gesture;
    } remarks[] = {
        {C::kdialogue4generalite, 1, 12, 419, 6, 1, 2}, {C::kdialogue4generalite, 2, 3, 419, 1, 1, 3},
        {C::kdialogue4generalite, 3, 4, 419, 2, 1, 8},  {C::kdialogue4generalite, 4, 5, 419, 3, 1, 5},
        {C::kdialogue4generalite, 5, 6, 419, 4, 1, 5},  {C::kdialogue4generalite, 6, 13, 419, 5, 1, 4},
        {C::kdialogue6besoin, 1, 7, 420, 1, 9, 4},      {C::kdialogue6besoin, 2, 8, 420, 2, 9, 4},
        {C::kdialogue6besoin, 3, 9, 420, 3, 3, 4},      {C::kdialogue6besoin, 4, 10, 420, 4, 3, 9},
        {C::kdialogue2entree, 2, 1, 417, 1, 1, 1},      {C::kdialogue3sortie, 2, 2, 418, 1, 6, 1},
        {C::kdialogue11special, 2, 11, 419, 7, 9, 3},   {C::kdialogue11special, 3, 14, 416, 2, 9, 2},
        {C::kdialogue11special, 4, 15, 415, 3, 9, 2},
    };
    for (const auto& k : remarks) {
        c.AID_4_446.PileClear();
        // Everything the run is expected to set is zeroed first, so a value left by the previous
        // remark cannot satisfy the checks.
        c.dialogueAnimation = QelData(0.0);
        c.callbackKey = QelData(0.0);
        c.AID_1_52 = QelData(0.0);
        c.speechHandle = c.animHandle = QelData(0.0);
        decisions.scripted = {k.result};
        host.ClearTrace();
        host.RunIndex(a, k.method);
        const std::string what = std::to_string(k.table) + "/" + std::to_string(k.entry);
        EXPECT_THAT(Calls(a, "GETENCENTRY"),
                    ElementsAre(HasSubstr("GETENCENTRY(" + IdText(k.table) + ", " + std::to_string(k.entry) + ", ")))
            << what;
        // A stream writes the manner as the trace does, 1 and not 1.000000 as std::to_string would
        // print a double.
        std::ostringstream speech;
        speech << "STARTDIRE(%, " << k.manner << ", 0, 31, 32, 0, " << IdText(C::kdiafiniparler) << ", empty)";
        // The end of the speech is reported to kdiafiniparler, whose key must be among the
        // arguments. The two speech settings, 31 and 32, must arrive unchanged; the percent sign
        // leaves the text argument open.
        EXPECT_THAT(host.callArgsOf(a, "STARTDIRE"), ElementsAre(qel::test::Like(speech.str()))) << what;
        EXPECT_EQ(c.dialogueAnimation.GetDoubleValue(), k.gesture) << what;
        EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 1.0) << what;
        // The list is exact, so the remark must be filed once and nothing else with it.
        EXPECT_THAT(qel::test::PileTexts(c.AID_4_446), ElementsAre(std::to_string(k.remark))) << what;
        // Small talk keeps its speech in the scratch handle, every other topic in the speech handle.
        const QelData& handle = k.method == C::kdialogue4generalite ? c.animHandle : c.speechHandle;
        EXPECT_TRUE(animal_test::Running(host, handle, "STARTDIRE")) << what;
    }
}

// Follows request 10 through a turn: a high enough level agrees and sends an action to the object
// in AID_2_451, a lower one speaks an answer instead. The agreement is timed, and the manager
// withdraws it when the time is up.
TEST_F(animal_log_Dialogue, QuestionsAreAgreedToOrAnswered) {
    auto& a = Creature("a", 0);
    auto& partner = host.CreateObject("partner", 3);
    C& c = As(a);
    c.AID_2_451 = Obj(partner);
    host.StopTimers(a, static_cast<uint32_t>(Host::id(C::kdialoguemngr)));  // the test runs the manager itself
    host.Advance(5000);  // away from the start, so that the agreement's time shows
    const struct {
        // The bounds are 50 and 25: from 50 the creature agrees, 49 and 25 give entry 1 of table
        // 415, and 24 and below give entry 2.
        double level;
        int32_t entry;  // 0: the creature agrees
    } cases[] = {{50, 0}, {49, 1}, {25, 1}, {24, 2}, {5, 2}, {4, 2}};
    for (const auto& k : cases) {
        // Removes the action sent in an earlier case, so that the 10 expected below must come from
        // this run.
        partner.attributes.erase(aid::AID_ACTION);
        c.AID_1_445 = QelData(k.level);
        c.AID_1_440 = QelData(10.0);
        c.AID_3_437 = QelData(10.0);
        c.dialogueTime = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue1choixmode);
        // The time is kept in seconds with its fraction, while the host counts in milliseconds: at
        // 5000 ms an agreement stores 5. Spoken answers leave it at 0, meaning that no agreement
        // is running.
        EXPECT_EQ(c.dialogueTime.GetDoubleValue(), k.entry ? 0.0 : host.Now() / 1000.0) << k.level << ": the agreement's time";
        if (!k.entry) {
            EXPECT_EQ(partner.attributes[aid::AID_ACTION].GetDoubleValue(), 10.0);
            EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty());
        } else {
            EXPECT_TRUE(Said(Calls(a, "GETENCENTRY"), 415, k.entry)) << k.level;
        }
        // Agreeing and answering both use up the topic and the incoming request, so the question
        // is not dealt with twice.
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_3_437.GetDoubleValue(), 0.0);
    }
    // The agreement lapses once more than 20 time units have passed: action 9.
    host.Advance(61000 - host.Now() % 1000);  // on a whole second, so that the units count exactly
    // Places the agreement exactly 20 units back. The first run must not act on it; one
    // millisecond later the age is 20.001, which is more than 20, and action 9 is sent.
    c.dialogueTime = QelData(static_cast<double>(host.Now() / 1000 - 20));
    partner.attributes.erase(aid::AID_ACTION);
    host.ClearTrace();
    host.RunIndex(a, C::kdialoguemngr);
    EXPECT_THAT(host.callArgsOf(a, "DTEMPS"),
                Contains(qel::test::Like("DTEMPS(1, " + std::to_string(host.Now() / 1000 - 20) + ", %)")));
    EXPECT_FALSE(partner.attributes.count(aid::AID_ACTION));  // exactly 20: not yet
    host.Advance(1);
    host.RunIndex(a, C::kdialoguemngr);
    EXPECT_EQ(partner.attributes[aid::AID_ACTION].GetDoubleValue(), 9.0);
    // Back to 0, the value that stands for no agreement, so the next run finds nothing to
    // withdraw.
    EXPECT_EQ(c.dialogueTime.GetDoubleValue(), 0.0);
}

// A greeting turn does two separate things beyond speaking. It asks the partner to greet back if
// that partner is idle, and it sets the manager's timer if the partner is not the user. The four
// cases combine the two conditions.
TEST_F(animal_log_Dialogue, AGreetingAsksAnIdlePartnerToGreetBackAndPacesTheManagerForACreature) {
    auto& a = Creature("a", 0);
    auto& other = host.CreateObject("other", 3);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    const struct {
        bool user;
        // The partner's AID_1_437. Only 0 counts as idle; 1 and 2 both mean that no request is
        // written to it.
        double partnerState;
        bool asked, paced;
    } cases[] = {{false, 0, true, true}, {false, 1, false, true}, {true, 0, true, false}, {true, 2, false, false}};
    for (const auto& k : cases) {
        auto& partner = k.user ? host.User() : other;
        // The same two objects serve several cases, so requests written in an earlier one are
        // removed first.
        partner.attributes.erase(aid::AID_3_437);
        partner.attributes.erase(aid::AID_3_438);
        partner.attributes[aid::AID_1_437] = QelData(k.partnerState);
        c.AID_1_439 = Obj(partner);
        c.AID_1_440 = QelData(2.0);
        c.dialogueTimer = QelData(0.0);
        decisions.scripted = {1};  // the greeting says nothing this time
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue1choixmode);
        const std::string what = std::to_string(k.user) + "/" + std::to_string(k.partnerState);
        EXPECT_EQ(c.AID_1_441.GetDoubleValue(), 1.0) << what;
        // The attribute is counted before it is read, because indexing the map would create a
        // missing one.
        EXPECT_EQ(partner.attributes.count(aid::AID_3_437) ? partner.attributes[aid::AID_3_437].GetDoubleValue() : 0.0,
                  k.asked ? 2.0 : 0.0)
            << what;
        EXPECT_EQ(partner.attributes.count(aid::AID_3_438) && partner.attributes[aid::AID_3_438] == Obj(a.object()), k.asked)
            << what;
        if (k.paced) {
            // The old timer is stopped by its key before the new one starts with a period of 1500;
            // exact lists make sure that there is one of each.
            EXPECT_THAT(host.callArgsOf(a, "STOPLOGIC"), ElementsAre("STOPLOGIC(" + IdText(C::kdialoguemngr) + ")")) << what;
            EXPECT_THAT(host.callArgsOf(a, "STARTLOGIC"),
                        ElementsAre("STARTLOGIC(" + IdText(C::kdialoguemngr) + ", 1500, -1, 0)"))
                << what;
            EXPECT_FALSE(c.dialogueTimer == QelData(0.0)) << what << ": the manager's timer is kept";
        } else {
            EXPECT_THAT(host.callArgsOf(a, "STOPLOGIC"), IsEmpty()) << what;
            EXPECT_THAT(host.callArgsOf(a, "STARTLOGIC"), IsEmpty()) << what;
        }
    }
}

// A goodbye turn closes the creature's side completely: it withdraws its action, clears state,
// topic and class, files partner and time, and asks the partner to take leave as well if that is
// still needed.
TEST_F(animal_log_Dialogue, GoodbyeEndsTheDialogueAndAsksAPartnerThatStillTalks) {
    auto& a = Creature("a", 0);
    auto& home = host.CreateObject("home", 3);
    auto& other = host.CreateObject("other", 3);
    C& c = As(a);
    c.AID_2_451 = Obj(home);
    const struct {
        bool user;
        // A creature is asked only if it is in a dialogue, state 1, and its topic is not already
        // 3, the goodbye; otherwise the two would keep asking each other. The user is asked even
        // with a state of 0.
        double partnerState, partnerTopic;
        double asked;  // what the partner's AID_3_437 receives; 0: nothing
    } cases[] = {{false, 1, 2, 3}, {false, 1, 3, 0}, {false, 0, 0, 0}, {true, 0, 0, 3}};
    for (const auto& k : cases) {
        auto& partner = k.user ? host.User() : other;
        partner.attributes.erase(aid::AID_3_437);
        partner.attributes.erase(aid::AID_3_438);
        partner.attributes[aid::AID_1_437] = QelData(k.partnerState);
        partner.attributes[aid::AID_1_440] = QelData(k.partnerTopic);
        home.attributes.erase(aid::AID_ACTION);
        c.AID_1_439 = Obj(partner);
        c.AID_1_437 = QelData(1.0);
        c.AID_1_440 = QelData(3.0);
        c.AID_1_441 = QelData(4.0);
        // The pile is not emptied between the cases, so each one is checked to add exactly one
        // entry to the size found here.
        const int32_t ended = c.AID_4_439.PileSize();
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue1choixmode);
        // AID_2_451 names the object that receives the action; 9 is also what it gets when an
        // agreement lapses.
        EXPECT_EQ(home.attributes[aid::AID_ACTION].GetDoubleValue(), 9.0);
        EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_441.GetDoubleValue(), 0.0);
        EXPECT_TRUE(c.AID_1_439 == Obj(partner));  // kept until the next partner search
        ASSERT_EQ(c.AID_4_439.PileSize(), ended + 1);
        EXPECT_TRUE(C::Entry(c.AID_4_439, 1) == Obj(partner));  // entry 1 is the newest
        // Partner and time go on two piles that must grow together, so that entry 1 of both
        // describes the same dialogue. The creature's scratch value still holds the time that was
        // filed.
        EXPECT_TRUE(C::Entry(c.AID_4_528, 1) == c.tempValue);
        EXPECT_EQ(partner.attributes.count(aid::AID_3_437) ? partner.attributes[aid::AID_3_437].GetDoubleValue() : 0.0,
                  k.asked)
            << k.user << "/" << k.partnerTopic;
        if (!k.user && k.asked) {
            EXPECT_TRUE(partner.attributes[aid::AID_3_438] == Obj(a.object()));
        }
        // The end is timed before the manager's timer goes back to its own pace.
        const auto names = host.callNames(&a);
        // Positions in the list of call names stand for the order in time.
        const auto time = std::find(names.begin(), names.end(), "TIME");
        const auto restart = std::find(names.begin(), names.end(), "STOPLOGIC");
        EXPECT_NE(time, names.end());
        // With the user as partner the manager's timer was not changed by the greeting, so there
        // is nothing to set back.
        if (k.user) {
            EXPECT_EQ(restart, names.end());
        } else {
            // The period goes back to dialogueDelay. It is cast to int so that the expected text
            // has no decimals, as in the trace.
            EXPECT_THAT(Calls(a, "STARTLOGIC"),
                        ElementsAre(HasSubstr("(" + IdText(C::kdialoguemngr) + ", " +
                                              std::to_string(static_cast<int>(c.dialogueDelay.GetDoubleValue())))));
            EXPECT_LT(time - names.begin(), restart - names.begin());
        }
    }
}

// Checks the rows of the special script for topics 9 and 11 without letting any remark be spoken.
TEST_F(animal_log_Dialogue, SpecialRemarksFollowTheTopicAndTheLevels) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    const struct {
        // For topic 9 a level of at least 60 with tiredness under 70 offers choice 2; if either
        // fails, choice 3 comes instead. Topic 11 looks at the attack alone, which must exceed 70
        // to offer choice 1.
        double topic, level, tired, attack;
        // Remarks 11, 14 and 15 belong to choices 1, 2 and 3. Having said 14 removes choice 2
        // without putting choice 3 in its place, so only the row of 5 remains.
        double said;  // a remark already said in this dialogue; 0: none
        Rows rows;
    } cases[] = {
        {9, 60, 69, 0, 0, {{0, 5}, {2, 90}}},   {9, 60, 70, 0, 0, {{0, 5}, {3, 90}}},
        {9, 59, 0, 0, 0, {{0, 5}, {3, 90}}},    {9, 60, 69, 0, 14, {{0, 5}}},
        {9, 59, 0, 0, 15, {{0, 5}}},            {9, 60, 69, 71, 0, {{0, 5}, {2, 90}}},
        {11, 60, 0, 71, 0, {{0, 5}, {1, 100}}}, {11, 60, 0, 70, 0, {{0, 5}}},
        {11, 60, 0, 71, 11, {{0, 5}}},          {11, 60, 0, 71, 14, {{0, 5}, {1, 100}}},
    };
    for (const auto& k : cases) {
        c.AID_4_446.PileClear();
        if (k.said) c.AID_4_446.AddPile(QelData(k.said));
        c.AID_1_440 = QelData(k.topic);
        c.AID_1_445 = QelData(k.level);
        c.AID_1_346 = QelData(k.tired);
        c.AID_1_327 = QelData(k.attack);
        // Result 1 is the silent row, so nothing is added to the pile and the rows alone are
        // examined.
        decisions.scripted = {1};
        host.RunIndex(a, C::kdialogue11special);
        EXPECT_EQ(decisions.Last(), k.rows) << k.topic << "/" << k.level << "/" << k.tired << "/" << k.attack;
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);  // the silent choice clears the topic
    }
}

// Runs special topics as whole turns. Remark 14 is the one that ends the dialogue; topic 9 clears
// the request with all that came with it whether or not the dialogue ends; topic 11 leaves the
// request as it is.
TEST_F(animal_log_Dialogue, ASpecialTurnEndsTheDialogueOnlyWhenItAsksToBeFollowed) {
    auto& a = Creature("a", 0);
    auto& b = Creature("b", 100);
    C& c = As(a);
    const struct {
        double topic, level;
        bool ends, requestCleared;
        int32_t remark;  // said; 0: none
        // Defaults to 0, so that only the last case, with 71, has an attack high enough for remark
        // 11.
        double attack = 0;
    } cases[] = {{9, 60, true, true, 14}, {9, 40, false, true, 15}, {11, 60, false, false, 0}, {11, 60, false, false, 11, 71}};
    for (const auto& k : cases) {
        c.AID_4_446.PileClear();
        c.AID_1_439 = Obj(b.object());
        c.AID_1_437 = QelData(1.0);
        c.AID_1_441 = QelData(4.0);
        c.AID_1_440 = QelData(k.topic);
        c.AID_1_445 = QelData(k.level);
        c.AID_1_346 = QelData(0.0);
        c.AID_1_327 = QelData(k.attack);
        // Everything that could be changed or cleared gets a value that would show it. The values
        // are written again for each case because the turn for topic 9 wipes them.
        c.AID_3_435 = QelData(0.0);
        c.AID_3_437 = QelData(k.topic);
        c.AID_3_438 = Obj(b.object());
        c.AID_1_525 = QelData(4.0);
        c.AID_1_524 = c.AID_3_524 = Obj(b.object());
        c.AID_3_525 = QelData(5.0);
        host.User().attributes.erase(aid::AID_3_437);
        const int32_t ended = c.AID_4_439.PileSize();
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue1choixmode);
        const std::string what = std::to_string(k.topic) + "/" + std::to_string(k.level);
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0) << what;
        EXPECT_EQ(c.AID_1_437.GetDoubleValue(), k.ends ? 0.0 : 1.0) << what;
        // A dialogue that goes on keeps class 4: special topics do not record a class of their
        // own, unlike those in the table of recorded classes.
        EXPECT_EQ(c.AID_1_441.GetDoubleValue(), k.ends ? 0.0 : 4.0) << what;
        EXPECT_EQ(c.AID_4_439.PileSize(), ended + (k.ends ? 1 : 0)) << what;
        // When the creature ends the dialogue, the user is asked with a 3 to take leave, although
        // the partner here is b.
        EXPECT_EQ(host.User().attributes.count(aid::AID_3_437) ? host.User().attributes[aid::AID_3_437].GetDoubleValue()
                                                                : 0.0,
                  k.ends ? 3.0 : 0.0)
            << what;
        EXPECT_EQ(c.AID_3_435.GetDoubleValue(), k.ends ? 13.0 : 0.0) << what;
        if (k.ends) {
            EXPECT_TRUE(c.AID_1_523 == Obj(host.User())) << what;
        }
        // The condition is the topic, not the end: at 9 with a level of 40 the dialogue goes on
        // and the request is cleared all the same.
        EXPECT_EQ(c.AID_3_437.GetDoubleValue(), k.requestCleared ? 0.0 : k.topic) << what;
        EXPECT_EQ(C::IsNone(c.AID_3_438), k.requestCleared) << what;
        EXPECT_EQ(c.AID_1_525.GetDoubleValue(), k.requestCleared ? 0.0 : 4.0) << what;
        EXPECT_EQ(C::IsNone(c.AID_1_524), k.requestCleared) << what;
        EXPECT_EQ(C::IsNone(c.AID_3_524), k.requestCleared) << what;
        EXPECT_EQ(c.AID_3_525.GetDoubleValue(), k.requestCleared ? 0.0 : 5.0) << what;
        if (k.remark) {
            EXPECT_EQ(C::Entry(c.AID_4_446, 1).GetDoubleValue(), k.remark) << what;
        } else {
            EXPECT_EQ(c.AID_4_446.PileSize(), 0) << what;
        }
    }
    // Personal talk: its group, its silent matrix, and nothing else.
    c.AID_1_440 = QelData(150.0);
    c.AID_1_441 = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(a, C::kdialogue1choixmode);
    // Topic 150 is handled like topic 100: class 2 is recorded, its matrix is evaluated and
    // nothing is said.
    EXPECT_EQ(c.AID_1_441.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.AID_1_440.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty());
    EXPECT_THAT(host.callNames(&a), Contains("EVALMATRIX"));
}

// An answer takes its code from the scratch value and reads a text for some codes only. It speaks
// in any case, with the same manner and gesture, and is not filed among the remarks.
TEST_F(animal_log_Dialogue, AnAnswerReadsTheTextOfItsCodeAndSpeaksItWithTheAnswersGesture) {
    auto& a = Creature("a", 0);
    C& c = As(a);
    c.AID_1_449 = QelData(31.0);
    c.AID_1_450 = QelData(32.0);
    const struct {
        double code;
        // Codes 0 and 3 share entry 1 of table 415, codes 1 and 2 share entry 2, and 100 reads
        // entry 1 of table 416. Codes 4, 10 and 99 read nothing, yet the speech still starts.
        int32_t table, entry;  // 0: no entry read
    } answers[] = {{0, 415, 1}, {1, 415, 2}, {2, 415, 2}, {3, 415, 1}, {100, 416, 1}, {4, 0, 0}, {10, 0, 0}, {99, 0, 0}};
    for (const auto& k : answers) {
        c.tempValue = QelData(k.code);
        c.AID_1_52 = QelData(0.0);
        c.dialogueAnimation = QelData(0.0);
        // Four different handles, with all marks at 0, so that a mark copied from the wrong member
        // would not match.
        c.headAnimHandle = QelData(11.0);
        c.handsAnimHandle = QelData(12.0);
        c.globalAnimHandle = QelData(13.0);
        c.faceAnimHandle = QelData(14.0);
        c.headAnimMark = c.handsAnimMark = c.globalAnimMark = c.faceAnimMark = QelData(0.0);
        c.AID_4_446.PileClear();
        host.ClearTrace();
        host.RunIndex(a, C::knonOui);
        if (k.table) {
            EXPECT_THAT(host.callArgsOf(a, "GETENCENTRY"),
                        ElementsAre(qel::test::Like("GETENCENTRY(" + IdText(k.table) + ", " + std::to_string(k.entry) +
                                                    ", %, %, %, %)")))
                << k.code;
        } else {
            EXPECT_THAT(Calls(a, "GETENCENTRY"), IsEmpty()) << k.code;
        }
        EXPECT_THAT(host.callArgsOf(a, "STARTDIRE"),
                    ElementsAre(qel::test::Like("STARTDIRE(%, 1, 0, 31, 32, %, " + IdText(C::kdiafiniparler) + ", empty)")))
            << k.code;
        EXPECT_EQ(c.dialogueAnimation.GetDoubleValue(), 2.0) << k.code;
        EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 1.0) << k.code;
        EXPECT_EQ(c.AID_4_446.PileSize(), 0) << k.code << ": an answer is no remark";
        // The speech marks the animations it goes with, so that its end stops them.
        EXPECT_TRUE(c.headAnimMark == c.headAnimHandle && !(c.headAnimMark == QelData(0.0))) << k.code;
        EXPECT_TRUE(c.handsAnimMark == c.handsAnimHandle && !(c.handsAnimMark == QelData(0.0))) << k.code;
        // Equality alone would also hold if both were 0, so the mark is required to be something
        // other than 0 as well.
        EXPECT_TRUE(c.globalAnimMark == c.globalAnimHandle && !(c.globalAnimMark == QelData(0.0))) << k.code;
        EXPECT_TRUE(c.faceAnimMark == c.faceAnimHandle && !(c.faceAnimMark == QelData(0.0))) << k.code;
    }
}

// Both scripts have the same shape: a silent row of 5, and a remark of 80 if the creature is ready
// enough and has not said it yet. They differ in the bound, in the remark that blocks them, and in
// what the silent choice does to the topic.
TEST_F(animal_log_Dialogue, GreetingAndGoodbyeRemarksNeedReadinessAndAreSaidOnce) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    const struct {
        int32_t method;
        // ready must exceed 15 for the greeting and 20 for the goodbye: 15 and 20 themselves offer
        // only the silent row. The greeting is blocked by remark 1 and not by 2, the goodbye the
        // other way round.
        double ready, said;  // said: the remark already said; 0: none
        Rows rows;
    } cases[] = {
        {C::kdialogue2entree, 15, 0, {{0, 5}}}, {C::kdialogue2entree, 15.5, 0, {{0, 5}, {1, 80}}},
        {C::kdialogue2entree, 60, 1, {{0, 5}}}, {C::kdialogue2entree, 60, 2, {{0, 5}, {1, 80}}},
        {C::kdialogue3sortie, 20, 0, {{0, 5}}}, {C::kdialogue3sortie, 20.5, 0, {{0, 5}, {1, 80}}},
        {C::kdialogue3sortie, 60, 2, {{0, 5}}}, {C::kdialogue3sortie, 60, 1, {{0, 5}, {1, 80}}},
    };
    for (const auto& k : cases) {
        c.AID_4_446.PileClear();
        if (k.said) c.AID_4_446.AddPile(QelData(k.said));
        c.AID_1_382 = QelData(k.ready);
        // Both methods start with topic 2, even the goodbye, so that a cleared topic can be told
        // from one left alone.
        c.AID_1_440 = QelData(2.0);
        decisions.scripted = {1};
        host.ClearTrace();
        host.RunIndex(a, k.method);
        EXPECT_EQ(decisions.Last(), k.rows) << k.method << "/" << k.ready << "/" << k.said;
        EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty()) << k.method << ": the silent choice says nothing";
        // Only the greeting's silent choice drops the topic.
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), k.method == C::kdialogue2entree ? 0.0 : 2.0) << k.method;
    }
}

// Result 1, the single row, clears the topic. Result 0 means that nothing was picked and keeps
// 150, so the clearing depends on the choice and not merely on the script having run.
TEST_F(animal_log_Dialogue, PersonalTalkIsOneSilentRowWhoseChoiceClearsTheTopic) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    C& c = As(a);
    for (const auto& [result, topic] : {std::pair{1, 0.0}, {0, 150.0}}) {
        c.AID_1_440 = QelData(150.0);
        // Zeroed so that the key found after the run must have been set by it, for both results.
        c.callbackKey = QelData(0.0);
        decisions.scripted = {result};
        host.ClearTrace();
        host.RunIndex(a, C::kdialogueperso);
        EXPECT_EQ(decisions.Last(), (Rows{{0, 100}})) << result;
        EXPECT_TRUE(c.callbackKey == QelData(Host::id(C::kdiafiniparler), IDT_KID)) << "left for the speech's end, as every topic does";
        EXPECT_EQ(c.AID_1_440.GetDoubleValue(), topic) << result;
        EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty());
    }
}

// A turn on a number it has no script for sets topic 3 and stays silent, which leaves the goodbye
// itself to a later turn. Topic 0 is different: it asks for a topic to be chosen.
TEST_F(animal_log_Dialogue, UnknownTopicsTurnIntoGoodbye) {
    auto& a = Creature("a", 0);
    for (double topic : {5.0, 7.0, 8.0, 12.0}) {
        As(a).AID_1_440 = QelData(topic);
        host.ClearTrace();
        host.RunIndex(a, C::kdialogue1choixmode);
        EXPECT_EQ(As(a).AID_1_440.GetDoubleValue(), 3.0) << topic;
        EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty());
    }
    // A topic choice that picks nothing leaves the turn empty, not a goodbye.
    animal_test::Decisions decisions(host);
    As(a).AID_1_440 = QelData(0.0);
    // Result 0 matches none of the choices, so the topic stays 0 and must not be treated as an
    // unknown number.
    decisions.scripted = {0};
    host.ClearTrace();
    host.RunIndex(a, C::kdialogue1choixmode);
    EXPECT_EQ(As(a).AID_1_440.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls(a, "STARTDIRE"), IsEmpty());
}

// The declared number of choices must cover every row the script can add. Decisions checks each
// row against it, and this table fixes the number itself, so adding a choice to a script means
// changing it here too.
TEST_F(animal_log_Dialogue, EachDecisionDeclaresItsOwnNumberOfChoices) {
    auto& a = Creature("a", 0);
    animal_test::Decisions decisions(host);
    // The topic choice and the partner tests look at the partner, so one has to be set before they
    // run.
    As(a).AID_1_439 = Obj(host.User());
    const struct {
        int32_t method, choices;
    } matrices[] = {{C::kmatricechoix, 5},     {C::kdialogue2entree, 2},    {C::kdialogue3sortie, 2},
                    {C::kdialogue4generalite, 6}, {C::kdialogue6besoin, 5},  {C::kdialogueperso, 1},
                    {C::kdialogue11special, 4},   {C::ktestetrevirtuel, 2}, {C::ktestetrejoueur, 2}};
    for (const auto& k : matrices) {
        // Result 0 picks no choice, so the scripts go through their matrices without speaking.
        decisions.scripted = {0};
        host.RunIndex(a, k.method);
        ASSERT_FALSE(decisions.columns.empty()) << k.method;
        // The last entry belongs to the method just run, since the list grows from one method to
        // the next.
        EXPECT_EQ(decisions.columns.back(), k.choices) << k.method;
    }
}

// The manager, finding no dialogue and no request, looks for a partner by itself. What remained of
// an earlier dialogue must be gone before the first turn, or old remarks would be withheld and the
// goodbye would weigh too much.
TEST_F(animal_log_Dialogue, APartnerFoundByTheManagerStartsTheDialogueAfresh) {
    auto& a = Creature("a", 0);
    C& c = As(a);
    host.StopTimers(a, static_cast<uint32_t>(Host::id(C::kdialoguemngr)));  // the test runs the manager itself
    host.MoveObject(host.User(), 300, 0, 0);
    host.Advance(400000);  // long after the last dialogue
    c.AID_4_446.AddPile(QelData(12.0));  // left over from an earlier dialogue
    // A leftover count, with which the goodbye row would start near 5 x 5 instead of 5. The run is
    // expected to leave 1, neither 5 nor 6.
    c.dialogueTurn = QelData(5.0);
    c.actionPending = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(a, C::kdialoguemngr);
    EXPECT_TRUE(c.AID_1_439 == Obj(host.User()));
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.actionPending.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.dialogueTurn.GetDoubleValue(), 1.0) << "the remarks and turns are counted afresh";
    // The pile need not be empty, because the greeting may already have filed its own remark; only
    // the old 12 must be missing.
    for (int32_t i = 1; i <= c.AID_4_446.PileSize(); ++i)
        EXPECT_NE(C::Entry(c.AID_4_446, i).GetDoubleValue(), 12.0) << i;
    EXPECT_TRUE(Said(Calls(a, "GETENCENTRY"), 417, 1)) << "and begins with the greeting";
}

// Follows the pause on a running clock and then checks the special cases: a creature that never
// seeks, one with no earlier dialogue, and a search that fails.
TEST_F(animal_log_Dialogue, TheCreatureWaitsAfterADialogueBeforeSeekingAnother) {
    auto& a = Creature("a", 0);
    C& c = As(a);
    host.MoveObject(host.User(), 300, 0, 0);
    // The pause is 300 - 2 x 100 = 100 units, the shortest that a level of 100 allows.
    c.AID_1_382 = QelData(100.0);  // waits 100 time units
    host.Advance(150000);
    c.AID_4_528.PileClear();
    c.AID_4_528.AddPile(QelData(100.0));  // the last dialogue ended 50 units ago
    host.RunIndex(a, C::kdiaquelquun);
    EXPECT_TRUE(C::IsNone(c.AID_1_439));
    // 51 more units make the time 201, and 201 - 100 = 101 is past the pause of 100.
    host.Advance(51000);
    host.RunIndex(a, C::kdiaquelquun);
    EXPECT_TRUE(c.AID_1_439 == Obj(host.User()));
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0);
    c.AID_1_382 = QelData(0.0);  // never seeks
    host.RunIndex(a, C::kdiaquelquun);
    // The partner found just before is dropped, so a search that is held back also clears what an
    // earlier one left.
    EXPECT_TRUE(C::IsNone(c.AID_1_439));
    // With no dialogue ended yet, the last one ended at the start of time, whatever the scratch held.
    c.AID_1_382 = QelData(100.0);
    c.AID_4_528.PileClear();
    // Puts the present time into the scratch. If the search took that for the end of the last
    // dialogue, the pause would appear to be 0 and the user would not be chosen.
    c.tempValue2 = QelData(static_cast<double>(host.Now() / 1000));
    host.RunIndex(a, C::kdiaquelquun);
    EXPECT_TRUE(c.AID_1_439 == Obj(host.User()));
    // A search that finds no one leaves the creature out of any dialogue.
    c.AID_1_382 = QelData(100.0);
    c.AID_1_437 = QelData(1.0);
    // At 5000 the user is beyond the 2000 within which a search takes place.
    host.MoveObject(host.User(), 5000, 0, 0);
    host.RunIndex(a, C::kdiaquelquun);
    // The state 1 set before the search must be undone; otherwise the creature would count as
    // being in a dialogue with no partner.
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 0.0);
    EXPECT_TRUE(C::IsNone(c.AID_1_439));
}

}  // namespace
