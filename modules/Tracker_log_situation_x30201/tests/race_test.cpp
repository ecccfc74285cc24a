// The race's set-up on load, its clock with the countdown and advice, and the
// signals written from outside.
#include "hurdle_fixture.h"

using namespace hurdle_test;

namespace {

// The tests here call Make() themselves, so the mount or the player flag can be set before the
// load script runs.
class Load : public Race {};

TEST_F(Load, APlayerIsWatchedAgainstTheFinishAndTheArrivalIsReported) {
    Mounted();
    Make();
    // This is the whole call log of a load, in order. ElementsAreArray below also fails on an
    // extra, missing or swapped call, so any new engine call in the load has to be added at its
    // place here.
    std::vector<std::string> expected = {"CLEANPILE(empty)",
                                         "SOUNDSTART2(" + K(C::kAmbientSound) + ", 50, 50, 100, 0, 0, 1000, 0)",
                                         "GETUSERSID(empty)",
                                         "ISPLAYER(@user, empty)",
                                         "SETCAMERAPOS(0.4)",
                                         "STARTLOGIC(" + K(C::kTestCamera) + ", 2100, -1, empty)",
                                         "SHOW3DLABELS(1, 1)",
                                         "SHOW3DLABELS(0, 1)",
                                         "WATCH(@user, @o1, 0, -1, 1)"};
    // Key codes and script keys run in step: k = 0 pairs 113 with kCameraF2, k = 4 pairs 117 with
    // kCameraF2 + 4. The five camera scripts must therefore stay consecutive in the key order.
    for (int32_t k = 0; k < 5; ++k)
        expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", " + K(C::kCameraF2 + k) + ")");
    expected.push_back("STARTLOGIC(" + K(C::kCheckMontureJoueur) + ", 2109, -1, empty)");
    expected.push_back("QELLOGTOASP(no-id, 91, 1)");
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    // -99 is the idle value of these inputs: a later write is told apart from "nothing asked" by
    // differing from it.
    for (const QelData* m : {&r().clockInput, &r().signal184, &r().signal190, &r().signal193})
        EXPECT_EQ(Num(*m), -99);
    EXPECT_TRUE(r().followedObject == Obj(*objects[kMount]));  // primed: the first check finds no change
    EXPECT_EQ(Num(r().soundHandle), 1);
}

TEST_F(Load, AUserWhoIsNoPlayerGetsNoCameraTestNoResetsAndNoWatchButTheRest) {
    // Has to be set before Make(), because ISPLAYER is asked during the load.
    host.User().player = false;
    Make();
    EXPECT_FALSE(Pending(C::kTestCamera));
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
    // Still empty rather than -99, since the reset of the inputs is skipped for this user.
    EXPECT_TRUE(r().clockInput.IsEmpty());
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING").size(), 5u);
    EXPECT_TRUE(Pending(C::kCheckMontureJoueur));
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 91, 1)"));
    EXPECT_TRUE(r().followedObject == Obj(host.User()));
}

class Clock : public LoadedRace {};

TEST_F(Clock, AClockAtMinusNineGivesTheWholeCountdownThenTheRunningTime) {
    // Drops earlier calls, so that the checks below see only what the clock write causes.
    Clear();
    // The timer runs every 1000 ms and each run adds one to the count, so the first run comes at
    // -8 and 0 is reached after nine seconds.
    ClockAt(-9);
    EXPECT_EQ(Num(r().raceState), -99);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(" + K(C::kChronoAffich) + ", 1000, -1, empty)"));
    Advance(1000);  // -8: controls blocked, the mount back at the race element, advice started
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o4, @race)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(" + K(C::kRecallSound) + ", 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 28, "40", 16777215, "0.5", "0.9", 6, 6000)));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(" + K(C::kAffichConseils) + ", 6000, -1, empty)"));
    EXPECT_TRUE(Pending(C::kAffichConseils));
    Clear();
    // Covers the runs at -7 and -6; a single label is expected, so -7 must show nothing.
    Advance(2000);  // -6
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 25, "100", 255, "0.5", "0.7", 6, 2500)));
    Clear();
    Advance(3000);  // -3
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 26, "100", 255, "0.5", "0.7", 6, 2500)));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
    Clear();
    Advance(3000);  // 0: released, the start signal, the first time shown
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre("SOUNDSTART2(" + K(C::kStartSignalSound) + ", 50, 50, 100, 0, 0, 0, empty)"));
    // Contains, not ElementsAre: the advice timer started at -8 first fires six seconds later, at
    // -2, and its label falls within this same step from -3 to 0.
    EXPECT_THAT(Labels(), Contains(Label(7, 27, "100", 255, "0.5", "0.7", 6, 2000)));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 0, 100, 255, 0.03, 0.8, 0, 4000)"));
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 1, 100, 255, 0.03, 0.8, 0, 4000)"));
}

// The count only rises from -5, so the steps tied to -8 and -6 are never met, while those at -3
// and 0 still are. Nothing is cleared between the steps, so each check covers all calls since the
// start.
TEST_F(Clock, AClockAtMinusFiveSkipsTheBlockingTheRecallAndTheAdviceButStillReleases) {
    ClockAt(-5);
    Advance(1000);  // -4
    EXPECT_THAT(Labels(), IsEmpty());
    Advance(1000);  // -3
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 26, "100", 255, "0.5", "0.7", 6, 2500)));
    Advance(3000);  // 0
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_FALSE(Pending(C::kAffichConseils));
}

TEST_F(Clock, AClockAtZeroCountsAtOnceWithoutSignalNorAdvice) {
    // The first run already raises the count to 1, so the step at 0, with its release and start
    // signal, is passed over and 0 itself is not displayed.
    ClockAt(0);
    Advance(2000);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 1, 100, 255, 0.03, 0.8, 0, 4000)",
                                                      "DISPLAYNUMBER(6, 2, 100, 255, 0.03, 0.8, 0, 4000)"));
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(Clock, AWrittenTimeReplacesTheCountOnlyWhenMoreThanASecondOff) {
    ClockAt(-10);  // 89 off the -99 of no run
    EXPECT_EQ(Num(r().chronoCounter), -10);
    // The input goes back to idle once it is taken, so that the next write counts as a new one.
    EXPECT_EQ(Num(r().clockInput), -99);
    Advance(3000);  // -7
    struct Case {
        double written, expected;
    };
    // The cases build on each other, so their order matters. From -7, both -8 and -6 are exactly 1
    // off and are ignored; -5.5 is 1.5 off and is taken; -3 is then 2.5 off from -5.5 and is taken
    // too.
    for (const Case& c : {Case{-8, -7}, Case{-6, -7}, Case{-5.5, -5.5}, Case{-3, -3}}) {
        SCOPED_TRACE(c.written);
        ClockAt(c.written);
        EXPECT_EQ(Num(r().chronoCounter), c.expected);
    }
    r().raceState = QelData(1.0);
    ClockAt(-3);  // a resync while running keeps the race state
    EXPECT_EQ(Num(r().raceState), 1);
    EXPECT_EQ(host.runTimes(*e, C::kChronoAffich).size(), 3u);  // one timer, not restarted
}

TEST_F(Clock, TheAdviceCyclesEverySixSecondsThroughItsFiveTexts) {
    ClockAt(-9);
    // Reaches -8, the step that starts the advice timer; its own opening label is cleared next.
    Advance(1000);
    Clear();
    std::vector<std::string> expected;
    for (double text : {33, 34, 35, 36, 28, 33}) expected.push_back(Label(8, text, "40", 16777215, "0.5", "0.9", 8, 6000));
    // Six runs of the 6000 ms timer: five different texts, then the sixth run wraps round to 33.
    Advance(36000);
    std::vector<std::string> advice;
    for (const std::string& l : Labels())
        if (l.rfind("DISPLAYLABEL(8,", 0) == 0) advice.push_back(l);
    EXPECT_EQ(advice, expected);
}

class Signals : public LoadedRace {};

TEST_F(Signals, AReplayRequestByRaceState) {
    struct Case {
        double state, request;
        bool result;  // the result display runs
        double stateAfter, requestAfter;
    };
    // Request 1 is served only in state -99 and otherwise stays pending at 1, with the state
    // untouched. Request 2 is served in both states tried: it stops the clock and the sound, sets
    // the state to 0 and returns the request to -99.
    for (const Case& c : {Case{-99, 1, true, 0, -99}, Case{1, 1, false, 1, 1}, Case{0, 1, false, 0, 1},
                          Case{-99, 2, false, 0, -99}, Case{1, 2, false, 0, -99}}) {
        SCOPED_TRACE(c.state * 10 + c.request);
        // Gives request 2 a running clock to stop. It comes before the state is set, because a
        // clock start leaves the race state at -99.
        ClockAt(-20);
        r().raceState = QelData(c.state);
        // A recognisable handle, so that SOUNDSTOP(84) proves the stored one is used.
        r().soundHandle = QelData(84.0);
        Clear();
        Replay(c.request);
        EXPECT_EQ(Pending(C::kQuestion), c.result);
        EXPECT_EQ(Num(r().raceState), c.stateAfter);
        EXPECT_EQ(Num(r().replay), c.requestAfter);
        if (c.request == 2) {
            EXPECT_FALSE(Pending(C::kChronoAffich));
            EXPECT_EQ(Num(r().clockRunning), 0);
            EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(84)"));
            EXPECT_THAT(Labels(), IsEmpty());
        }
        // Undoes what a case leaves behind. After request 1 the clock timer may still run and the
        // request may still be held, and either would carry over into the next case.
        StopTimer(C::kQuestion);
        StopTimer(C::kChronoAffich);
        r().clockRunning = QelData(0.0);
        r().replay = QelData(-99.0);
    }
}

TEST_F(Signals, TheHelpRequestIsRelayedAtEveryChangeWhileItHoldsOne) {
    // A second element of the same module, so the relayed values can be read back from the same
    // members, helpRequest and helpPile.
    Element& target = host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "target", 0);
    C& t = *static_cast<C*>(target.logic());
    Write(aid::AID_1_175, Obj(target.object()));
    Write(aid::AID_4_30, Pile({QelData(3.0), QelData(8.0)}));
    // Written last, so the target and the pile are already in place when the request first becomes
    // 1.
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Num(t.helpRequest), 1);
    EXPECT_EQ(qel::test::PileNumbers(t.helpPile), (std::vector<double>{3, 8}));
    EXPECT_EQ(Num(r().helpRequest), 1);  // not set back
    Write(aid::AID_4_30, Pile({QelData(4.0)}));
    ClockAt(-20);  // any later change message relays again
    EXPECT_EQ(qel::test::PileNumbers(t.helpPile), (std::vector<double>{4}));
    // The clock write is still handled in the same message; relaying does not use it up.
    EXPECT_EQ(Num(r().chronoCounter), -20);
}

TEST_F(Signals, TheShowCheckComparesThePilesFirstEntryAndIsSetBackEitherWay) {
    Write(aid::AID_1_595, Obj(*objects[kShown]));
    struct Case {
        double entry, threshold;
        bool shown;
    };
    for (const Case& c : {Case{5, 5, true}, Case{6, 5, true}, Case{4.5, 5, false}}) {
        SCOPED_TRACE(c.entry);
        // The second entry, 99, would pass either way, so the 4.5 case fails only if the first
        // entry alone is compared. Both members are assigned directly, which leaves the write
        // below as the only change message.
        r().showPile = Pile({QelData(c.entry), QelData(99.0)});
        r().showThreshold = QelData(c.threshold);
        Clear();
        Write(aid::AID_3_595, QelData(1.0));
        EXPECT_EQ(CallsOf("SHOW"), c.shown ? std::vector<std::string>{"SHOW(@o6)"} : std::vector<std::string>{});
        // This input rests at -1 after a check, not at the -99 used by the clock and replay
        // inputs.
        EXPECT_EQ(Num(r().showCheck), -1);
    }
}

}  // namespace
