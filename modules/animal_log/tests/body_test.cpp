// Stopping, stop-and-say, greeting, illness, use times, eating, drinking, rest and postures.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "draws.h"
#include "running.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

using qel::test::Obj;
// Formats a method or resource number the way it appears in the recorded calls, so expected
// strings can be put together from the class's own constants instead of fixed digits.
std::string IdText(int32_t index) { return "id#" + std::to_string(index); }

// Gives each test a freshly activated creature with quiet managers and an empty trace. A test
// writes members straight into the logic object, runs one method by its index, then checks the
// members and the recorded engine calls.
class animal_log_Body : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in order of declaration, Make() uses the
    // host to build the element, and the logic pointer is then taken from that element.
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());

    // The order matters: the attribute is written before activation, krandomize runs after it, and
    // the trace is cleared last so that none of these set-up calls shows up in a test's
    // expectations.
    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Activate(el, 7);
        // With these three timers stopped, a test can advance the clock by seconds without the
        // managers acting on the creature in between; a test that wants one of them runs it or
        // lets the code under test start it.
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        host.RunIndex(el, C::krandomize);
        host.ClearTrace();
        return el;
    }
    // Returns this creature's recorded calls to one engine function, in call order. The opening
    // bracket is part of the match, so asking for STARTANIM does not also return STARTANIMROTATE,
    // and the match must begin at position 0, so SCRIPT does not find STOPSCRIPT.
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
};

// The numbers of the pending initiative action that forgetting it clears.
QelData C::*const kPendingNumbers[] = {&C::iniSearchRange, &C::iniVerbCount,  &C::iniTempValue3, &C::iniGoResult,
                                       &C::iniActionNumber, &C::iniActGesture, &C::iniVerbStep,   &C::iniSpare};

// Fills the whole state of a pending initiative, a posture, an animation and the moves, then
// expects one call to clear it. A body move is stopped only if it is piloted: with move 4 and
// pilot 6, STOPDEX gets 4, while with pilot 0 the move goes on and its handle stays 4. The hand's
// move is stopped whenever it has a handle.
TEST_F(animal_log_Body, StoppingEverythingClearsTheMindAndStopsPilotedMoves) {
    const struct {
        double move, pilot, hand;
        std::vector<std::string> stops;
    } cases[] = {{4, 6, 5, {"STOPDEX(4)", "STOPDEX(5)"}}, {4, 0, 0, {}}, {0, 0, 5, {"STOPDEX(5)"}}};
    // The cases share one creature, so every member the stop clears has to be filled again at the
    // top of each round.
    for (const auto& k : cases) {
        c.moveHandle = QelData(k.move);
        c.pilotMoveHandle = QelData(k.pilot);
        c.handMoveHandle = QelData(k.hand);
        c.AID_1_436 = QelData(5.0);
        c.currentInitiative = QelData(3.0);
        c.iniTargetObject = QelData(SITID(1, 2, 3));
        c.AID_1_437 = QelData(1.0);
        c.AID_1_56 = QelData(1.0);  // seated: forgetting the initiative gets the creature up
        c.postureHandle = QelData(12.0);
        c.globalAnimHandle = QelData(21.0);
        // Any value other than 0 would do; it shows that the later zeros come from the stop and
        // not from the start state.
        for (QelData C::*m : kPendingNumbers) c.*m = QelData(7.0);
        c.iniActionArgument = QelData(SITID(1, 2, 4));
        host.ClearTrace();
        host.RunIndex(e, C::kStoppeTout);
        // The posture handle set to 12 above is the running sitting or lying script, which has to
        // be stopped before the getting-up animation starts.
        EXPECT_THAT(host.callArgsOf(e, "STOPSCRIPT"), ElementsAre("STOPSCRIPT(12)"));
        EXPECT_THAT(host.callArgsOf(e, "STOPANIM"), ElementsAre("STOPANIM(21)"));
        EXPECT_EQ(c.globalAnimHandle.GetDoubleValue(), 0.0);
        for (QelData C::*m : kPendingNumbers) EXPECT_EQ((c.*m).GetDoubleValue(), 0.0);
        EXPECT_TRUE(C::IsNone(c.iniActionArgument));
        // Getting up plays the posture's own animation from 0.55 to its end; posture 1 uses entry
        // 24. The handle that follows is left out of the match.
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                    ElementsAre(HasSubstr("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, 24), &e) + ", 1, 0.55, 1, 1, 0, ")));
        // Collected in call order, so the first case also fixes that the body's move is stopped
        // before the hand's.
        std::vector<std::string> stops;
        for (const std::string& call : host.callArgs(&e))
            if (call.rfind("STOPDEX(", 0) == 0) stops.push_back(call);
        EXPECT_EQ(stops, k.stops) << k.move << "/" << k.pilot << "/" << k.hand;
        // A move without a pilot keeps its handle, because clearing it would lose track of a move
        // that was not stopped.
        EXPECT_EQ(c.moveHandle.GetDoubleValue(), k.pilot ? 0.0 : k.move);
        EXPECT_EQ(c.handMoveHandle.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 0.0);
        EXPECT_TRUE(C::IsNone(c.iniTargetObject));
    }
}

// Each round gives a handle to just one of the four channels, so the stop call that follows can be
// traced to that channel. All four handles and the speaking flag must end at 0 whichever one was
// running.
TEST_F(animal_log_Body, TheEndOfAStopAndSayStopsWhicheverAnimationStillRuns) {
    QelData C::*const handles[] = {&C::headAnimHandle, &C::handsAnimHandle, &C::faceAnimHandle, &C::globalAnimHandle};
    for (QelData C::*running : handles) {
        for (QelData C::*h : handles) c.*h = QelData(0.0);
        c.*running = QelData(55.0);
        c.AID_1_52 = QelData(1.0);
        host.ClearTrace();
        host.RunIndex(e, C::kCallbackStopEtDit);
        for (QelData C::*h : handles) EXPECT_EQ((c.*h).GetDoubleValue(), 0.0);
        EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 0.0);
        // The head's movement ends by itself; the face's is a script, the others animations.
        std::vector<std::string> stops = Calls("STOPANIM"), scripts = Calls("STOPSCRIPT");
        // Both kinds of stop go into one list, so a channel stopped through the wrong function, or
        // through both, fails the check as surely as one not stopped.
        stops.insert(stops.end(), scripts.begin(), scripts.end());
        if (running == &C::headAnimHandle)
            EXPECT_THAT(stops, IsEmpty());
        else
            EXPECT_THAT(stops, ElementsAre(HasSubstr(running == &C::faceAnimHandle ? "STOPSCRIPT(55)" : "STOPANIM(55)")));
    }
}

// Goes through the stop-and-say method's conditions, then its choice of target, its turn and its
// optional scenario. The later parts build on the state the earlier ones leave, such as the player
// standing 999 away, so their order matters.
TEST_F(animal_log_Body, StopAndSayOnlyNearThePlayerAndWhenSilent) {
    // The answer goes into argument 2, which the trace shows as empty because it records the
    // arguments as they were before the call. The text \"Hello\" then has to reach STARTDIRE.
    host.SetAnswer("GETENCENTRY", [](qel::engine::LpiCall& call) { call[2] = QelData("Hello", 5); });
    auto& partner = host.CreateObject("partner", 3);
    c.AID_1_439 = Obj(partner);
    c.AID_1_449 = QelData(31.0);
    c.AID_1_450 = QelData(32.0);
    c.verbCount = QelData(7.0);  // the text entry
    c.tempValue2 = QelData(55.0);
    const struct {
        double distance, speaking;
        bool says;
    } cases[] = {{1000, 0, false}, {999, 1, false}, {999, 0, true}};
    // The distance must be below 1000: 1000 says nothing, 999 speaks if the creature is not
    // already speaking. The speaking case comes last because the checks after the loop read its
    // trace and state.
    for (const auto& k : cases) {
        host.MoveObject(host.User(), k.distance, 0, 0);
        c.AID_1_52 = QelData(k.speaking);
        c.currentInitiative = QelData(3.0);
        host.ClearTrace();
        host.RunIndex(e, C::kStopEtDit);
        EXPECT_EQ(Calls("STARTDIRE").size(), k.says ? 1u : 0u) << k.distance;
        // The current initiative is given up only when something is said; a refused call must
        // leave it at 3.
        EXPECT_EQ(c.currentInitiative.GetDoubleValue(), k.says ? 0.0 : 3.0) << k.distance;
        // The distance to the player is measured in all three cases, including the one refused
        // because the creature is speaking.
        EXPECT_THAT(Calls("GETDISTANCE"),
                    ElementsAre(::testing::StartsWith("GETDISTANCE(@cr, " + host.Describe(c.playerObject) + ", ")));
        EXPECT_THAT(Calls("REQUET2"), IsEmpty());  // no kind to look for
    }
    EXPECT_THAT(host.callArgsOf(e, "GETENCENTRY"), ElementsAre("GETENCENTRY(no-id, 7, empty, 0, 999, 55)"));
    EXPECT_THAT(host.callArgsOf(e, "SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(no-id, 7)"));
    EXPECT_THAT(host.callArgsOf(e, "STARTDIRE"),
                ElementsAre("STARTDIRE(\"Hello\", 0, 2, 31, 32, 0, " + IdText(C::kCallbackStopEtDit) + ", empty)"));
    EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 1.0);
    // State 3 marks a stop-and-say in progress; the callback handed to STARTDIRE puts it back to
    // 0.
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 3.0);
    EXPECT_TRUE(c.AID_1_439 == Obj(partner));  // the partner is the player only while the speech starts
    EXPECT_EQ(Calls("SHOWOUTPUTENCENTRY").size(), 1u);
    // The end of the speech frees the speech state.
    host.Finish(static_cast<int32_t>(c.speechHandle.GetDoubleValue()));
    EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 0.0);
    // With no target but a kind to look for, the first of that kind within 2000 becomes the target.
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(partner); });
    // The 30 degrees answered here must come back as the angle in STARTANIMROTATE, which shows
    // that the measured angle is the one used for the turn.
    host.SetAnswer("GETROTATIONANGLE", [](qel::engine::LpiCall& call) { call[5] = QelData(30.0); });
    QelData partnerWhileSaying;
    // The partner is swapped for the player and put back within the one method run, so its value
    // can only be seen from inside the STARTDIRE call. The answer also supplies handle 77, which
    // the method must store as its speech handle.
    host.SetAnswer("STARTDIRE", [&](qel::engine::LpiCall& call) {
        partnerWhileSaying = c.AID_1_439;
        call[5] = QelData(77.0);
    });
    // An empty target together with a kind is what sets off the search; with no kind, as in the
    // cases above, REQUET2 is not called.
    c.targetObject = C::NoObject();
    c.targetKind = QelData(77, IDT_KID);
    c.globalAnimNumber = QelData(2.0);  // a head turn's number: the stop turns the whole creature instead
    host.ClearTrace();
    host.RunIndex(e, C::kStopEtDit);
    EXPECT_THAT(Calls("REQUET2"), ElementsAre(::testing::StartsWith("REQUET2(" + host.Describe(c.targetKind) +
                                                                    ", 2000, empty, 0, 0, 0, empty, 0, empty, 1, empty, ")));
    // The object found is stored as the target, so the next stop goes straight to the turn without
    // searching again.
    EXPECT_TRUE(c.targetObject == Obj(partner));
    EXPECT_TRUE(partnerWhileSaying == c.playerObject);
    EXPECT_TRUE(c.AID_1_439 == Obj(partner));
    EXPECT_EQ(c.speechHandle.GetDoubleValue(), 77.0);
    const std::string turn = "GETROTATIONANGLE(" + host.Describe(Obj(partner)) + ", 0, 1, 0, 0, ";
    EXPECT_THAT(Calls("GETROTATIONANGLE"), ElementsAre(::testing::StartsWith(turn)));
    EXPECT_THAT(Calls("STARTANIMROTATE"), ElementsAre(HasSubstr("(@cr, 0, 1, 0, 30, 1, 1, 1, 1, ")));
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 0.0);
    // A target already named is not looked for; a scenario set for the stop is played after the turn.
    c.AID_1_52 = QelData(0.0);
    // The second speech was not finished, so the speaking flag had to be cleared by hand just
    // above; otherwise this third run would be refused.
    c.stopSayAnimNumber = QelData(13.0);  // the face alone
    host.ClearTrace();
    host.RunIndex(e, C::kStopEtDit);
    EXPECT_THAT(Calls("REQUET2"), IsEmpty());
    // The target is kept from the previous run, so the creature still measures its angle and turns
    // although no search takes place.
    EXPECT_EQ(Calls("GETROTATIONANGLE").size(), 1u);
    EXPECT_THAT(Calls("SCRIPT"), ElementsAre(::testing::StartsWith("SCRIPT(" + IdText(C::kSortieExprVisage) + ", ")));
    // The face scenario is one script made up of twelve expression steps.
    EXPECT_EQ(Calls("ADDEXPR").size(), 12u);
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 13.0);
}

// Covers both results of the end of a speech: within dialogue state 2 the speaking flag becomes 2,
// outside it becomes 0. The face's channel is stopped and its mark cleared, while the whole-body
// animation keeps both handle and mark.
TEST_F(animal_log_Body, EndOfADialogueSpeechKeepsTheWholeBodyAnimation) {
    c.AID_1_437 = QelData(2.0);
    c.globalAnimHandle = QelData(8.0);
    c.faceAnimHandle = QelData(9.0);
    c.faceAnimMark = QelData(9.0);
    c.globalAnimMark = QelData(8.0);
    c.speechHandle = QelData(44.0);
    host.RunIndex(e, C::kdiafiniparler);
    EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.speechHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.globalAnimHandle.GetDoubleValue(), 8.0);
    EXPECT_EQ(c.faceAnimHandle.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.faceAnimMark.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.globalAnimMark.GetDoubleValue(), 8.0);
    // Matching the full list of names shows that no STOPANIM was sent for the body animation with
    // handle 8.
    EXPECT_THAT(host.callNames(&e), ElementsAre("STOPSCRIPT"));
    // Any one mark stops the channels; none leaves them; out of a dialogue the flag goes to 0.
    QelData C::*const marks[] = {&C::headAnimMark, &C::handsAnimMark, &C::globalAnimMark, &C::faceAnimMark};
    // Round -1 sets no mark at all; rounds 0 to 3 set one each. Only the face has a fresh handle,
    // so a mark on the head, for example, still has to stop the face's script.
    for (int marked = -1; marked < 4; ++marked) {
        for (QelData C::*m : marks) c.*m = QelData(0.0);
        if (marked >= 0) c.*marks[marked] = QelData(6.0);
        c.faceAnimHandle = QelData(9.0);
        c.AID_1_437 = QelData(0.0);
        host.ClearTrace();
        host.RunIndex(e, C::kdiafiniparler);
        EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 0.0);
        EXPECT_EQ(Calls("STOPSCRIPT").size(), marked >= 0 ? 1u : 0u) << marked;
        EXPECT_EQ(c.faceAnimHandle.GetDoubleValue(), marked >= 0 ? 0.0 : 9.0) << marked;
    }
}

// Counts greetings that follow each other within three seconds. The first comes after a pause and
// counts 0, the next six come one second apart, so the seventh reaches 6 and turns the request
// from 2 into 11.
TEST_F(animal_log_Body, QuickGreetingsEndInOffence) {
    auto& partner = host.CreateObject("partner", 3);
    c.AID_2_451 = Obj(partner);
    c.AID_1_445 = QelData(50.0);
    c.dialogueDelay = QelData(5000.0);
    c.AID_1_56 = QelData(1.0);  // lying: the dialogue manager leaves the requests where they are
    host.Advance(5000);  // the first greeting follows a pause
    for (int i = 0; i < 7; ++i) {
        // The first round skips this step because the pause before it has already been made.
        if (i) host.Advance(1000);
        host.ClearTrace();
        host.RunIndex(e, C::kBonjour);
        EXPECT_EQ(c.AID_3_437.GetDoubleValue(), i < 6 ? 2.0 : 11.0) << i;
        EXPECT_TRUE(c.AID_3_438 == c.playerObject) << i;
        // The manager's timer is stopped before the greeting runs the manager directly, and it is
        // pending again afterwards, as checked below the loop.
        EXPECT_THAT(host.callArgsOf(e, "STOPLOGIC"), ElementsAre("STOPLOGIC(" + IdText(C::kdialoguemngr) + ")")) << i;
        // No run of the manager starts a speech here, so it runs four times, each measuring its distance.
        EXPECT_EQ(Calls("GETDISTANCE").size(), 4u) << i;
    }
    // Seven greetings give a count of 6, as the first only starts the series. The offence shows in
    // three places: 80 in AID_1_327, AID_1_445 down from 50 to 48, and action 9 on the partner.
    EXPECT_EQ(c.greetingCount.GetDoubleValue(), 6.0);
    EXPECT_EQ(c.AID_1_327.GetDoubleValue(), 80.0);
    EXPECT_EQ(c.AID_1_445.GetDoubleValue(), 48.0);
    EXPECT_EQ(partner.attributes[aid::AID_ACTION].GetDoubleValue(), 9.0);
    EXPECT_TRUE(host.TimerPending(e, static_cast<uint32_t>(Host::id(C::kdialoguemngr))));
    // The limit is inclusive: 3000 still adds one and makes 7, while 3001 sets the count back to
    // 0.
    host.Advance(3000);  // exactly 3 s: still a quick greeting
    host.RunIndex(e, C::kBonjour);
    EXPECT_EQ(c.greetingCount.GetDoubleValue(), 7.0);
    host.Advance(3001);  // a pause resets the count
    // Copied before the call, because the check needs the time of the greeting before this one.
    const QelData last = c.lastGreetingTime;
    host.ClearTrace();
    host.RunIndex(e, C::kBonjour);
    EXPECT_EQ(c.greetingCount.GetDoubleValue(), 0.0);
    // The pause is measured in the clock's units from the last greeting.
    ASSERT_FALSE(Calls("DTEMPS").empty());
    EXPECT_THAT(Calls("DTEMPS").front(), ::testing::StartsWith("DTEMPS(1, " + host.Describe(last) + ", "));
    // With the count reset, the request is an ordinary greeting again instead of an offence.
    EXPECT_EQ(c.AID_3_437.GetDoubleValue(), 2.0);
    // Speaking in a dialogue: nothing is scheduled.
    c.AID_1_437 = QelData(2.0);
    c.AID_1_52 = QelData(1.0);
    c.tempValue = QelData(1.0);  // the decision is made afresh
    host.ClearTrace();
    host.Advance(5000);
    host.RunIndex(e, C::kBonjour);
    EXPECT_THAT(Calls("STARTLOGIC"), IsEmpty());
    // In a dialogue but silent: the manager is scheduled, the message left as it is.
    c.AID_1_52 = QelData(0.0);
    c.AID_3_437 = QelData(5.0);
    // A value different from the 5000 used earlier, so the delay seen in STARTLOGIC must have been
    // read from this member at this moment.
    c.dialogueDelay = QelData(4000.0);
    host.Advance(5000);
    host.ClearTrace();
    host.RunIndex(e, C::kBonjour);
    EXPECT_THAT(Calls("STARTLOGIC"),
                ElementsAre(::testing::StartsWith("STARTLOGIC(" + IdText(C::kdialoguemngr) + ", 4000, -1, ")));
    EXPECT_EQ(c.AID_3_437.GetDoubleValue(), 5.0);
}

// The steps form one story, each starting from the illness and counter the previous one left. In
// mode 2 an equal level adds its amount, 10 + 5 = 15, and a weaker one does nothing. In mode 3 a
// level below the illness does nothing, an equal one works, and a higher one works only with the
// serves flag: 15 - 5 = 10, then 10 - 10 = 0 ends the illness.
TEST_F(animal_log_Body, IllnessIsCaughtProlongedAndCured) {
    const struct {
        double mode, level, amount, serves;
        double illness, counter;  // after the step
    } steps[] = {
        {2, 4, 10, 0, 4, 10}, {2, 4, 5, 0, 4, 15}, {2, 3, 9, 0, 4, 15}, {3, 2, 5, 0, 4, 15}, {3, 5, 5, 0, 4, 15},
        {3, 5, 5, 1, 4, 10},  {3, 4, 10, 0, 0, 0}, {1, 6, 0, 0, 0, 0},  {2, 6, 7, 0, 0, 0},  {2, 7, 7, 0, 7, 7},
    };
    c.AID_1_353 = QelData(0.0);
    c.AID_1_539 = QelData(0.0);
    c.medicCounter = QelData(0.0);
    // After the mode 1 step with level 6, an illness of level 6 no longer takes hold but one of
    // level 7 does. Reordering the steps would change these results.
    for (const auto& k : steps) {
        c.medicMode = QelData(k.mode);
        c.tempValue7 = QelData(k.level);
        c.medicAmount = QelData(k.amount);
        c.tempValue9 = QelData(k.serves);
        host.RunIndex(e, C::kEvoMedik);
        EXPECT_EQ(c.AID_1_353.GetDoubleValue(), k.illness) << k.mode << "/" << k.level;
        EXPECT_EQ(c.medicCounter.GetDoubleValue(), k.counter) << k.mode << "/" << k.level;
    }
}

// The two piles are parallel: the entry number of an object in the first gives its time in the
// second. With the clock at 100, a time of 40 gives 60, and a time of 100 gives a full 7200
// instead of 0. An object not listed, or listed without a time, gives 1000000.
TEST_F(animal_log_Body, TimeSinceAnObjectWasTakenUpWrapsAroundTheDay) {
    auto& controller = host.CreateObject("controller", 3);
    controller.attributes[aid::AID_1_265] = QelData(100.0);
    c.AID_CONTROLLER = Obj(controller);
    c.AID_4_307.PileClear();
    c.AID_4_265.PileClear();
    for (double v : {11.0, 12.0, 14.0}) c.AID_4_307.PileAppend(QelData(v));
    for (double t : {40.0, 100.0}) c.AID_4_265.PileAppend(QelData(t));  // none for 14
    const struct {
        double object, since;
    } cases[] = {{11, 60}, {12, 7200}, {13, 1000000}, {14, 1000000}};
    for (const auto& k : cases) {
        // The same member carries the object in and the elapsed time out, so it must be set again
        // for each case.
        c.bestValue = QelData(k.object);
        host.RunIndex(e, C::kCheckActivitePile);
        EXPECT_EQ(c.bestValue.GetDoubleValue(), k.since) << k.object;
    }
    // The entry number is rounded down by the script itself: the engine is asked only about the pile.
    for (const std::string& s : host.calls(&e))
        EXPECT_TRUE(s.rfind("GETPILESIZE(", 0) == 0 || s.rfind("CHECKPILE(", 0) == 0) << s;
}

// Follows three foods through the same method: one in the creature's hand, one in a foreign
// container and one in its own pocket. Only the first and last may be eaten and destroyed.
TEST_F(animal_log_Body, EatingWhatIsHeldAddsItsComponentsAndPassesItsIllness) {
    auto& hand = host.CreateObject("hand", 3);
    host.SetParent(hand, &e.object());
    auto& pie = host.CreateObject("pie", 5);
    host.SetParent(pie, &hand);
    // The component attributes are added to the creature's own totals: 0 + 6 and 0 + 3. The pie
    // has no AID_2_419, so that total stays at its starting 3.
    pie.attributes[aid::AID_2_418] = QelData(6.0);
    pie.attributes[aid::AID_2_420] = QelData(3.0);
    // The food's illness level 2 and amount 4 end up as the creature's illness and medicine
    // counter, and AID_1_540 arrives in tempValue9.
    pie.attributes[aid::AID_1_353] = QelData(2.0);
    pie.attributes[aid::AID_1_538] = QelData(4.0);
    pie.attributes[aid::AID_1_431] = QelData(2.0);
    pie.attributes[aid::AID_1_540] = QelData(1.0);
    c.tempValue9 = QelData(0.0);
    c.AID_1_418 = QelData(0.0);
    c.AID_1_419 = QelData(3.0);
    c.AID_1_420 = QelData(0.0);
    c.AID_1_353 = QelData(0.0);
    c.AID_1_539 = QelData(0.0);
    c.targetObject = Obj(pie);
    // Kept for comparison, since the number of the new animation handle is not known in advance.
    const QelData before = c.animHandle;
    host.RunIndex(e, C::kManger);
    EXPECT_FALSE(c.animHandle == before);  // the eating animation's handle is kept
    EXPECT_EQ(c.AID_1_418.GetDoubleValue(), 6.0);
    EXPECT_EQ(c.AID_1_419.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.AID_1_420.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.AID_1_345.GetDoubleValue(), 4.0);
    EXPECT_EQ(c.AID_1_353.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.medicCounter.GetDoubleValue(), 4.0);
    EXPECT_EQ(c.tempValue9.GetDoubleValue(), 1.0);
    EXPECT_FALSE(pie.alive);
    EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                ElementsAre(::testing::MatchesRegex("STARTANIM\\(" + host.Describe(C::Entry(c.AID_4_542, 5), &e) +
                                                    ", 1.5, 0, 1, 1, 1, [0-9]+, empty\\)")));
    // Food in another creature's pocket is left alone.
    auto& bag = host.CreateObject("bag", 3);
    auto& cake = host.CreateObject("cake", 5);
    host.SetParent(cake, &bag);
    c.targetObject = Obj(cake);
    host.ClearTrace();
    host.RunIndex(e, C::kManger);
    EXPECT_TRUE(cake.alive);
    EXPECT_THAT(Calls("STARTANIM"), IsEmpty());
    // Food in the creature's own pocket is eaten though not in the hand.
    auto& pocket = host.CreateObject("pocket", 3);
    // AID_2_451 names the creature's own pocket. Moving the same cake from the bag into it is the
    // only change of place, so ownership alone decides that it is now eaten.
    c.AID_2_451 = Obj(pocket);
    host.SetParent(cake, &pocket);
    cake.attributes[aid::AID_2_419] = QelData(9.0);
    host.RunIndex(e, C::kManger);
    EXPECT_FALSE(cake.alive);
    // The total was still 3 after the pie, so the cake's 9 makes 12.
    EXPECT_EQ(c.AID_1_419.GetDoubleValue(), 12.0);
}

TEST_F(animal_log_Body, NothingNamedNothingEaten) {
    // No food named and an empty hand: the empty hand equals the empty target, yet nothing is
    // eaten, played or destroyed; the hand is still refreshed and the parent updated.
    c.targetObject = C::NoObject();
    c.AID_1_101 = C::NoObject();
    // These three values would change if any part of the eating ran; they must come out exactly as
    // they went in.
    c.AID_1_418 = QelData(5.0);
    c.AID_1_345 = QelData(77.0);
    c.medicMode = QelData(9.0);
    host.RunIndex(e, C::kManger);
    EXPECT_THAT(host.callNames(&e), ElementsAre("GETTRACKER", "COUNT", "UPDATEPARENT"));
    EXPECT_EQ(c.AID_1_418.GetDoubleValue(), 5.0);
    EXPECT_EQ(c.AID_1_345.GetDoubleValue(), 77.0);
    EXPECT_EQ(c.medicMode.GetDoubleValue(), 9.0);
    EXPECT_TRUE(C::IsNone(c.targetObject));
}

// Drinks the smaller of 5 and what the source holds: 4.5 gives 4.5 and 5.5 gives 5. The illness
// cases fit a strict test of the draw against the foulness minus 5: at foulness 50 a draw just
// under 45 makes ill and one from 45 up does not, and at foulness 5 even a draw near 0 does
// nothing.
TEST_F(animal_log_Body, DrinkingTakesAtMostFiveAndAFoulSourceMayMakeIll) {
    const struct {
        double holds, foul, drawLow, drawHigh;
        double drunk;
        bool ill;
    } cases[] = {{3, 0, 0, 100, 3, false},     {4.5, 0, 0, 100, 4.5, false}, {5.5, 0, 0, 100, 5, false},
                 {8, 5, 0, 0.5, 5, false},     {8, 105, 99.9, 99.99, 5, true},
                 {8, 105, 100, 100, 5, false},
                 {8, 50, 45, 45.01, 5, false}, {8, 50, 44.99, 45, 5, true}};
    for (const auto& k : cases) {
        // A new source for each case, so the amount written to it cannot be left over from the
        // round before.
        auto& well = host.CreateObject("well", 3);
        well.attributes[aid::AID_1_294] = QelData(k.holds);
        well.attributes[aid::AID_1_460] = QelData(k.foul);
        c.AID_1_383 = QelData(10.0);
        c.AID_1_353 = QelData(0.0);
        c.AID_1_539 = QelData(0.0);
        c.medicCounter = QelData(0.0);
        c.tempValue9 = QelData(1.0);
        c.targetObject = Obj(well);
        // Seeded directly before the run, so that no other draw comes between the seed and the one
        // that decides the illness.
        animal_test::SeedFor({{k.drawLow, k.drawHigh}});
        host.RunIndex(e, C::kBoire);
        EXPECT_EQ(c.AID_1_383.GetDoubleValue(), 10 + k.drunk) << k.holds << "/" << k.foul;
        // What was drunk is written to the source as a negative change, which lets the source
        // subtract it from its own content.
        EXPECT_EQ(well.attributes[aid::AID_3_294].GetDoubleValue(), -k.drunk);
        EXPECT_EQ(c.AID_1_353.GetDoubleValue(), k.ill ? 90.0 : 0.0) << k.holds << "/" << k.foul;
        EXPECT_EQ(c.medicCounter.GetDoubleValue(), k.ill ? 5.0 : 0.0) << k.holds << "/" << k.foul;
        // The illness's parameters stay behind in the members a derived creature reads.
        EXPECT_EQ(c.tempValue9.GetDoubleValue(), k.ill ? 0.0 : 1.0) << k.holds << "/" << k.foul;
    }
}

// Walks the rest through its steps: sit down, wait, get up, wait for the animation, report success
// with 1. The duration is kept in seconds and only 25 to 900 is accepted; 24 and 901 both fall
// back to 15.
TEST_F(animal_log_Body, RestSitsWaitsAndStandsUpAgain) {
    const struct {
        double count, rests;
    } cases[] = {{20, 15}, {24, 15}, {25, 25}, {900, 900}, {901, 15}};
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(0.0);
        // 1 asks for a sitting rest, which gives posture 2; the next test uses 0 and gets the
        // lying posture 1.
        c.tempValue3 = QelData(1.0);
        c.verbCount = QelData(k.count);
        c.verbStep = QelData(1.0);
        c.goResult = QelData(3.0);  // whatever the last verb left
        c.AID_1_481 = QelData(4.0);
        host.ClearTrace();
        host.RunIndex(e, C::krepos);
        EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0);
        EXPECT_TRUE(c.AID_1_481.IsEmpty());
        EXPECT_EQ(c.AID_1_56.GetDoubleValue(), 2.0);
        EXPECT_EQ(c.sitStarted.GetDoubleValue(), 1.0);
        // The posture script has two parts: the movement down from 0 to 0.45, then the short
        // stretch from 0.45 to 0.55 that holds the pose.
        EXPECT_THAT(Calls("ADDANIM"), ElementsAre(HasSubstr(IdText(C::kGromBlock + 4) + ", 1, 0, 0.45, 1, 0)"),
                                                  HasSubstr(IdText(C::kGromBlock + 4) + ", 5, 0.45, 0.55, 1, 0)")));
        EXPECT_EQ(c.verbCount.GetDoubleValue(), k.rests);
        // Read now, because getting up puts the handle of the getting-up animation into the same
        // member.
        const std::string sitting = std::to_string(static_cast<int32_t>(c.postureHandle.GetDoubleValue()));
        host.Advance(static_cast<int64_t>(k.rests * 1000));
        host.ClearTrace();
        host.RunIndex(e, C::krepos);
        EXPECT_THAT(host.callArgsOf(e, "DTEMPS"),
                    ElementsAre(::testing::StartsWith("DTEMPS(1, " + host.Describe(c.restStartTime) + ", ")));
        EXPECT_EQ(c.verbStep.GetDoubleValue(), 2.0) << k.count;  // not more than the time yet
        // The wait must be exceeded, not just reached: after exactly 15000 for a 15 second rest
        // the step stays 2, and one more unit moves it to 3.
        host.Advance(1);
        host.RunIndex(e, C::krepos);
        EXPECT_EQ(c.verbStep.GetDoubleValue(), 3.0) << k.count;
        host.RunIndex(e, C::krepos);  // get up: the sitting sequence stops, the animation ends later
        EXPECT_THAT(Calls("STOPSCRIPT"), ElementsAre("STOPSCRIPT(" + sitting + ")"));
        EXPECT_THAT(Calls("STARTANIM"), ElementsAre(HasSubstr(", 1, 0.55, 1, 1, 0, ")));
        host.RunIndex(e, C::krepos);
        EXPECT_EQ(c.goResult.GetDoubleValue(), 0.0);
        // The posture returns to 0 only when the getting-up animation ends. Until then the rest
        // has no result, as the run just before shows.
        host.Finish(static_cast<int32_t>(c.postureHandle.GetDoubleValue()));
        EXPECT_EQ(c.AID_1_56.GetDoubleValue(), 0.0);
        host.RunIndex(e, C::krepos);
        EXPECT_EQ(c.goResult.GetDoubleValue(), 1.0);
        host.Advance(999);  // the next rest starts on a whole second, where the clock's seconds are exact
    }
}

// Gives the three ways a rest does not go on: the posture does not take, the step number is
// unknown, or the start time is missing. The first two report 2; the last simply stays in its
// step.
TEST_F(animal_log_Body, RestFailsWhenTheCreatureCannotLieDown) {
    c.AID_1_56 = QelData(0.0);
    c.tempValue3 = QelData(0.0);
    c.verbStep = QelData(1.0);
    c.goResult = QelData(0.0);
    c.sitStarted = QelData(1.0);  // from an earlier sitting: a new rest forgets it
    host.RunIndex(e, C::krepos);  // lies down
    EXPECT_EQ(c.AID_1_56.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.sitStarted.GetDoubleValue(), 0.0);
    // The first rest has already moved on, so step and posture are set back to begin a second one.
    c.verbStep = QelData(1.0);
    c.AID_1_56 = QelData(0.0);
    host.SetAnswer("SCRIPT", [&](qel::engine::LpiCall&) { c.AID_1_56 = QelData(0.0); });  // something makes it stand
    host.RunIndex(e, C::krepos);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    // 7 is no step of the rest, and such a step ends in failure instead of leaving the verb
    // running.
    c.verbStep = QelData(7.0);
    c.goResult = QelData(0.0);
    host.RunIndex(e, C::krepos);
    EXPECT_EQ(c.goResult.GetDoubleValue(), 2.0);
    // A rest whose start time is unknown waits without measuring.
    c.verbStep = QelData(2.0);
    c.goResult = QelData(0.0);
    c.restStartTime = QelData(-1.0);
    // With a count of 0 and five seconds gone, the wait would be over if the time were measured;
    // that it stays in step 2 shows the -1 is checked first.
    c.verbCount = QelData(0.0);
    host.Advance(5000);
    host.ClearTrace();
    host.RunIndex(e, C::krepos);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    EXPECT_EQ(c.verbStep.GetDoubleValue(), 2.0);
}

// Compares the complete call list, so an extra or missing step in the script fails too. Lying and
// sitting differ only in the animation entry and in the speed of the holding part, 12 against 5.
TEST_F(animal_log_Body, LyingAndSittingScriptTheirOwnPoseAtTheirOwnSpeed) {
    c.AID_4_542.PileClear();  // an animation in every entry, each its own
    // Entry n holds 500 + n, counted from 1, so the number seen in a call names the entry it came
    // from: 524 is entry 24.
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    const struct {
        int32_t method;
        double posture;
        const char* animation;  // entry 24 lies, entry 28 sits
        const char* speed;
    } cases[] = {{C::kSecoucher, 1, "524", "12"}, {C::kSasseoir, 2, "528", "5"}};
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(0.0);
        // The old handle is noted first, because SCRIPT is traced with the value the member had
        // when the call was made.
        const std::string before = host.Describe(c.postureHandle);
        host.ClearTrace();
        host.RunIndex(e, k.method);
        EXPECT_EQ(c.AID_1_56.GetDoubleValue(), k.posture);
        const std::string h = host.Describe(c.postureHandle), a = std::string(", ") + k.animation + ", ";
        EXPECT_THAT(host.callArgs(&e),
                    ElementsAre("SCRIPT(empty, " + before + ")", "ADDANIM(" + h + a + "1, 0, 0.45, 1, 0)",
                                "ADDPAUSE(" + h + ", 0.001)", "ADDANIM(" + h + a + k.speed + ", 0.45, 0.55, 1, 0)",
                                "ENDSCRIPT(" + h + ")"))
            << k.posture;
    }
}

TEST_F(animal_log_Body, APostureNumberOutOfRangeIsAnUnknownPosture) {
    // Written from outside, a posture can be any number; one past the 32-bit range is no case.
    host.Write(e, qel::aid::AID_1_56, QelData(1e12));
    // The posture has to be tested as a number before it is used as a 32-bit case, since
    // converting 1e12 to such an integer is not defined.
    host.RunIndex(e, C::kSerelever);
    EXPECT_EQ(c.AID_1_56.GetDoubleValue(), 0.0);  // stood up at once, as for an unknown posture
    EXPECT_THAT(Calls("STOPSCRIPT"), IsEmpty());
}

// First the two calls that must do nothing, sitting down when not standing and getting up when
// already standing, then an unknown posture, then the two known ones with their full call order.
TEST_F(animal_log_Body, PosturesChangeOnlyFromStandingAndGettingUpEndsStanding) {
    c.AID_1_56 = QelData(1.0);
    host.RunIndex(e, C::kSasseoir);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    c.AID_1_56 = QelData(0.0);
    host.RunIndex(e, C::kSerelever);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    // Posture 3 has no animation of its own to play, so nothing could end later and bring the
    // creature back to 0; it has to be set at once.
    c.AID_1_56 = QelData(3.0);
    // Dialogue state 3 is the waiting one; standing up must take it on to 1 and mark an action as
    // pending.
    c.AID_1_437 = QelData(3.0);
    c.actionPending = QelData(0.0);
    host.RunIndex(e, C::kSerelever);  // an unknown posture stands at once
    EXPECT_EQ(c.AID_1_56.GetDoubleValue(), 0.0);
    // Standing again: the waiting dialogue is prepared at once, through its preparing state.
    EXPECT_EQ(c.AID_1_437.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.actionPending.GetDoubleValue(), 1.0);
    EXPECT_THAT(Calls("STARTANIM"), ::testing::Contains(HasSubstr("(no-id, 0.4, 0, 1, 1, 3")));
    // Getting up plays the end of the posture's own animation; only a sitting creature is made heavy again.
    c.AID_4_542.PileClear();
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    const struct {
        double posture;
        const char* animation;
        std::vector<std::string> heavy;
    } cases[] = {{2, "528", {"SETPESANT(@cr, 1)"}}, {1, "524", {}}};
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(k.posture);
        c.postureHandle = QelData(12.0);
        host.ClearTrace();
        host.RunIndex(e, C::kSelever);
        // The order counts: the posture's script is stopped first, then a sitting creature is made
        // heavy, and only then does the animation start.
        const std::vector<std::string> names =
            k.heavy.empty() ? std::vector<std::string>{"STOPSCRIPT", "STARTANIM"}
                            : std::vector<std::string>{"STOPSCRIPT", "SETPESANT", "STARTANIM"};
        EXPECT_EQ(host.callNames(&e), names);
        EXPECT_EQ(host.callArgsOf(e, "SETPESANT"), k.heavy);
        // The handle 12 of the stopped script is passed on to the new animation, and the callback
        // at its end is what finally sets the creature standing.
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                    ElementsAre("STARTANIM(" + std::string(k.animation) + ", 1, 0.55, 1, 1, 0, 12, " +
                                IdText(C::kSortieDebout) + ")"));
    }
}

// The flag left by sitting down is the condition: without it the method makes no engine call at
// all, with it a single translation is started.
TEST_F(animal_log_Body, ShakingOnlyAfterSitting) {
    c.sitStarted = QelData(0.0);
    host.RunIndex(e, C::kVibrer);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    c.sitStarted = QelData(1.0);
    c.AID_1_344 = QelData(0.5);
    c.vibrationHandle = QelData(8.0);  // an earlier shake's
    host.RunIndex(e, C::kVibrer);
    EXPECT_THAT(host.callArgsOf(e, "STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@cr, 0, 3, 0, 2.25, 10, 0, 8, empty)"));
    // The handle 8 passed into the call must have been replaced by that of the new movement, so
    // that a later stop reaches the one now running.
    EXPECT_TRUE(animal_test::Running(host, c.vibrationHandle, "STARTANIMTRANSLATE2"));
}

}  // namespace
