// A run as the course follows it: the signals written from outside, the zone
// reports with their lock, the trap recall, the exit zones, the relays and the
// threshold display.
#include "course_fixture.h"

using namespace course_test;

namespace {

class Progress : public LoadedCourse {
protected:
    // A run on: the clock armed from a start time far from the start.
    void Running() {
        // -50 lies far ahead of -8, where the countdown makes its first calls, so a test sees only
        // what its own steps cause.
        StartAt(-50);
        Clear();
    }
};

TEST_F(Progress, AnEndRequestFailsAnUndecidedRunOnceAndWaitsAfterADecidedOne) {
    Running();
    Write(aid::AID_REPLAY, QelData(1.0));
    // Failed: the request 1 turns the undecided -99 into 0, stops the clock and starts the
    // question, and is itself set back so that it acts once.
    EXPECT_EQ(Num(r().resultatCourse), 0);
    EXPECT_EQ(Num(r().replayRequest), -99);
    EXPECT_FALSE(Pending(C::kChronoAffich));
    EXPECT_TRUE(Pending(C::kQuestion));
    if (!kRace) {
        EXPECT_THAT(CallsOf("SETPOSITION"), Contains("SETPOSITION(@o20, 1, -15960, -139, -9367)"));
    }
    // Decided: a further request stays in the attribute until a new run has
    // begun.
    Clear();
    // The result is now 0 and no longer -99, so the request is left in the attribute and nothing
    // is shown.
    Write(aid::AID_REPLAY, QelData(1.0));
    EXPECT_EQ(Num(r().replayRequest), 1);
    EXPECT_THAT(Labels(), IsEmpty());
    StartAt(-50);  // a new run: the waiting request was checked before the clock
                   // started it
    EXPECT_EQ(Num(r().resultatCourse), -99);
    Clear();
    Write(aid::AID_3_743,
          QelData(1.0));  // any change message: the waiting request now ends the run
    EXPECT_EQ(Num(r().resultatCourse), 0);
    EXPECT_EQ(Num(r().replayRequest), -99);
}

TEST_F(Progress, AStopRequestStopsTheClockWithoutAResultAndALaterEndRequestWaits) {
    Running();
    r().sonEnCours = QelData(85.0);
    Clear();
    Write(aid::AID_REPLAY, QelData(2.0));
    // A stop also stores 0, so the run counts as decided although no label and no question follow.
    // That is why the request 1 written below only waits.
    EXPECT_EQ(Num(r().resultatCourse), 0);
    EXPECT_EQ(Num(r().chronoEnCours), 0);
    EXPECT_FALSE(Pending(C::kChronoAffich));
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_FALSE(Pending(C::kQuestion));
    // The first build does not bind SOUNDSTOP, so its sound is left alone.
    EXPECT_EQ(CallsOf("SOUNDSTOP"), kFirst ? std::vector<std::string>{} : std::vector<std::string>{"SOUNDSTOP(85)"});
    EXPECT_EQ(Num(r().replayRequest), -99);  // handled: a later change message must not stop again
    Write(aid::AID_REPLAY, QelData(1.0));
    EXPECT_EQ(Num(r().replayRequest), 1);
    EXPECT_FALSE(Pending(C::kQuestion));
}

TEST_F(Progress, TheFinishTellsTheControllerWhoFinishedAndCompletesTheRun) {
    Running();
    Meet(kFinish);
    QelData who;
    // The finish is reported by writing the user into the controller's attribute of kind 3, number
    // 186. The check is fatal, since who is compared next.
    ASSERT_TRUE(host.GetAttribute(objects[kController]->sit, aid::AID_3_186, who));
    EXPECT_TRUE(who == Obj(host.User()));
    EXPECT_EQ(Num(r().resultatCourse), 1);
    EXPECT_TRUE(Pending(C::kQuestion));
    const std::vector<std::string> positions = CallsOf("SETPOSITION");
    if (!kRace) {
        // Only the last move is compared: object 20 must be back at its place, whatever was moved
        // before it.
        EXPECT_EQ(positions.back(), "SETPOSITION(@o20, 1, -15960, -139, -9367)");
    }
}

#if !COURSE_SECOND
TEST_F(Progress, AZoneReportLocksTheZonesForOneSecond) {
    Meet(kFinish);
#if COURSE_FIRST
    EXPECT_TRUE(Pending(C::kAnnulCollision));
#else
    EXPECT_TRUE(Pending(C::kLaunchDetected));
#endif
    Clear();
    // 999 leaves the lock one short of its 1000, so the next report is dropped; the Advance(1)
    // lets the unlocking script run, and the same report acts again.
    Advance(999);
    Meet(kFinish);
    EXPECT_THAT(Labels(), IsEmpty());  // ignored
    Advance(1);
    Clear();
    Meet(kFinish);
    EXPECT_THAT(Labels(), Not(IsEmpty()));
}
#endif

TEST_F(Progress, ReportsOfAnotherKindAreIgnored) {
    // The second argument makes it a report of another kind. It must cause no call at all, not
    // even the start of the lock's timer.
    Meet(kFinish, 1);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().resultatCourse), -99);
}

#if COURSE_FIRST
TEST_F(Progress, TrapZoneThreeHangsTheMountUnderEntryThirteenAndAUserOnFootStays) {
    // The third trap is object 6. The exits are searched first, then the zone pile, which starts
    // at object 4, so its entry 13 is object 4 + 12 = 16, the new parent of the mount.
    Meet(kTrap1 + 2);
    EXPECT_THAT(Calls(),
                ElementsAre("STARTLOGIC(id#18, 1000, -1, empty)", Like("CHECKPILE([@o2, @o3], 1000, @o6, -1)"),
                            Like("CHECKPILE([@o4, *], 1000, @o6, -1)"), "HIDE(@o23)",
                            "CHANGEMOVINGANIMATIONSPEEDS(@o23, 0)", "SETPARENT(@o23, @o16)",
                            "SETPOSITION(@o23, 5, 0, 0, 0)", "FXSHOWHIDE(@o23, 1, 100, 50, 100, 1000, empty, empty)",
                            "SOUNDSTART2(id#29, 50, 50, 100, 0, 0, 0, empty)"));
    // Lets the zone lock run out; otherwise the second report would be dropped for the lock and
    // prove nothing about a user on foot.
    Advance(1000);
    Mounted(false);
    Clear();
    Meet(kTrap1 + 2);
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
}
#endif

#if !COURSE_RACE
TEST_F(Progress, TheFirstExitZoneAsksTheLeaveQuestionAndTheSecondDoesNothing) {
    Meet(kExit1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#3)"));
    EXPECT_EQ(Num(r().indexPile), 1);
    // The first build's zones are locked for this long after the first report.
    Advance(1000);
    Clear();
    Meet(kExit2);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_THAT(CallsOf("CHECKPILE"),
                ElementsAre(Like("CHECKPILE([@o2, @o3], *)")));  // not looked up among the traps
    EXPECT_EQ(Num(r().indexPile), 2);
}
#endif

#if COURSE_RACE
TEST_F(Progress, TheRaceWalksItsTrapsActsOnceAtTheFirstIndexAndShowsItsSpecialAdvice) {
    // The trap met stands at entries 2 and 3, so the walk could act twice. SETPARENT must come
    // once, with the recall point of entry 2, object 15.
    r().zones = Pile({Obj(*objects[kTrap1]), Obj(*objects[kTrap1 + 1]), Obj(*objects[kTrap1 + 1])});
    r().recallPoints = Pile({Obj(*objects[kRecall1]), Obj(*objects[kRecall1 + 1]), Obj(*objects[kRecall1 + 2])});
    Meet(kTrap1 + 1);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o23, @o15)"));
    const std::vector<std::string> calls = Calls();
    const auto sound = std::find(calls.begin(), calls.end(), "SOUNDSTART2(id#26, 50, 50, 100, 0, 0, 0, empty)");
    // Fatal, because the next check reads the call after the one found.
    ASSERT_NE(sound, calls.end());
    EXPECT_EQ(*(sound + 1),
              "HIDE(@o23)");  // the sound first, then the first build's order
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 35, "50", 16777215, "0.5", "0.9", 8, 6000),
                                      Label(9, 39, "50", 8454143, "0.5", "0.8", 8, 6000)));
    EXPECT_EQ(Num(r().numeroConseil), 0);
    EXPECT_EQ(Num(r().compteur), 3 + 999 + 1);
}
#endif

#if COURSE_RACE
TEST_F(Progress, TheRecallOfTheRaceBlocksTheControlsLocksAndRestartsItsSoundMountedOrNot) {
    for (bool mounted : {true, false}) {
        SCOPED_TRACE(mounted);
        Mounted(mounted);
        r().objetCourant = Obj(*objects[kRecall1]);
        r().sonEnCours = QelData(83.0);
        Clear();
        Run(C::kRecalJoueur);
        std::vector<std::string> expected;
        if (mounted)
            expected = {"CHANGEMOVINGANIMATIONSPEEDS(@o23, 0)",
                        "HIDE(@o23)",
                        "SETPARENT(@o23, @o14)",
                        "SETPOSITION(@o23, 5, 0, 0, 0)",
                        "FXSHOWHIDE(@o23, 1, 100, 50, 100, 1000, empty, empty)",
                        "SOUNDSTART2(id#26, 50, 50, 100, 0, 0, 0, empty)"};
        for (const char* c : {"BLOCKUSER(1)", "STARTLOGIC(id#22, 1000, -1, empty)"}) expected.push_back(c);
        std::vector<std::string> calls = Calls();
        // Mounted makes 6 + 2 + 2 = 10 calls, on foot 2 + 2 = 4. The last two concern the sound
        // and are compared on their own.
        ASSERT_EQ(calls.size(), expected.size() + 2);
        EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.end() - 2), ElementsAreArray(expected));
        EXPECT_EQ(calls[calls.size() - 2], "SOUNDSTOP(83)");
        EXPECT_EQ(calls.back(), "SOUNDSTART2(id#24, 50, 50, 100, 0, 0, 1000, 83)");
        EXPECT_TRUE(Playing(r().sonEnCours));  // the scene sound's, for the next stop
        EXPECT_EQ(Num(r().verrouEvenement), 1);
        // Runs the unlocking script that the recall started, so the second pass begins with the
        // lock open as well.
        Advance(1000);
        EXPECT_EQ(Num(r().verrouEvenement), 0);
    }
}
#endif

#if !COURSE_RACE
TEST_F(Progress, ATrapReportOnTheUserShowsItsLabelAndAnyReportIsCleared) {
    struct Case {
        double trap;
        bool onUser;
        const char* label;  // nullptr: nothing shown
    };
    // Three traps with a label, one report about another victim, and three numbers that have no
    // label.
    for (const Case& c : {Case{103, true, "31"}, Case{1, true, "26"}, Case{104, true, "33"}, Case{3, false, nullptr},
                          Case{0, true, nullptr}, Case{5, true, nullptr}, Case{150, true, nullptr}}) {
        SCOPED_TRACE(c.trap);
        Clear();
        // The trap writes both before the course handles its messages.
        r().trapVictim = c.onUser ? Obj(host.User()) : Obj(*objects[kMount]);
        Write(aid::AID_3_185, QelData(c.trap));
        if (c.label)
            EXPECT_THAT(Labels(), ElementsAre("DISPLAYLABEL(13, no-id, " + std::string(c.label) +
                                              ", empty, empty, 40, 255, 0.95, 0.2, 3, 4000)"));
        else
            EXPECT_THAT(Labels(), IsEmpty());
        // Both are set back even when nothing was shown, so the next change message does not meet
        // an old trap.
        EXPECT_EQ(Num(r().trapNumber), -99);
        EXPECT_TRUE(qel::IsFree(r().trapVictim));
    }
}
#endif

#if !COURSE_SECOND
TEST_F(Progress, TheThresholdShowsItsObjectOnlyWhenReachedAndIsSetBackEitherWay) {
    Write(aid::AID_1_595, Obj(*objects[kGate]));
    Write(aid::AID_2_595, QelData(5.0));
    // With a threshold of 5, a count of 4 misses it and 5 reaches it: equality is enough.
    for (double count : {4.0, 5.0}) {
        SCOPED_TRACE(count);
        Write(aid::AID_4_595, Pile({QelData(count)}));
        Clear();
        // Written last, as this is the kind 3 write that makes the course read the object,
        // threshold and pile stored before it.
        Write(aid::AID_3_595, QelData(1.0));
        EXPECT_EQ(CallsOf("SHOW"), count >= 5 ? std::vector<std::string>{"SHOW(" + O(kGate) + ")"} : std::vector<std::string>{});
        EXPECT_EQ(Num(r().thresholdSignal), -1);
    }
}
#endif

#if COURSE_SECOND
TEST_F(Progress, TheSecondBuildRelaysItsPileToTheElementOfAid1_720Once) {
    // A second element of the same class, so that the relayed pile and signal can be read from its
    // members.
    Element& target = host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "target", 0);
    Write(aid::AID_1_720, Obj(target.object()));
    Write(aid::AID_4_573, Pile({QelData(7.0), QelData(8.0)}));
    Clear();
    Write(aid::AID_3_573, QelData(1.0));
    C& t = *static_cast<C*>(target.logic());
    EXPECT_EQ(qel::test::PileNumbers(t.relayPile573), (std::vector<double>{7, 8}));
    EXPECT_EQ(Num(t.relaySignal573),
              -1);  // the target's own change message relayed it on (to no one)
    // Set back after the relay, so further change messages do not send the pile again.
    EXPECT_EQ(Num(r().relaySignal573), -1);
}
#endif

#if COURSE_RACE
TEST_F(Progress, TheRaceRelaysItsPileAtEveryChangeWhileItsSignalHoldsOne) {
    Element& target = host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "target", 0);
    Write(aid::AID_1_175, Obj(target.object()));
    Write(aid::AID_4_30, Pile({QelData(3.0)}));
    Write(aid::AID_3_30, QelData(1.0));
    C& t = *static_cast<C*>(target.logic());
    EXPECT_EQ(Num(t.signal30), 1);
    EXPECT_EQ(qel::test::PileNumbers(t.pile30), (std::vector<double>{3}));
    // Because the signal stays at 1, the new pile written next, which sends no message itself,
    // goes out with the change of another attribute.
    EXPECT_EQ(Num(r().signal30), 1);  // not set back
    Write(aid::AID_4_30, Pile({QelData(4.0)}));
    Write(aid::AID_3_743, QelData(1.0));  // any later change message relays again
    EXPECT_EQ(qel::test::PileNumbers(t.pile30), (std::vector<double>{4}));
}
#endif

}  // namespace
