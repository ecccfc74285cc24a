// The race: the set-up on load, the countdown texts and blocking, the clock and the loss at 151,
// the pick-ups and the win with its time, the recalls in every phase and the replay question.
#include "race_fixture.h"

using namespace clock_race_test;

namespace {

// Built on Race and not on LoadedRace, because the activation itself is what these tests look at.
class Load : public Race {};

TEST_F(Load, APlayerGetsTheSoundCameraKeysWatchesShadowsControllerAndTheFirstRace) {
    Make(0);
    // A recognisable handle is planted so that the trace shows it going into SOUNDSTART2 as the
    // last argument; the new handle comes back through that same argument.
    r().soundHandle = QelData(2801.0);
    Clear();
    host.Activate(*e, 7);
    // The ambient sound's handle is kept: a result before the start signal stops that sound.
    EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").at(0), ::testing::EndsWith("[7]=" + Fmt(Num(r().soundHandle))));
    // The trace follows the order of the scripts: LogicActivate's CLEANPILE comes first, then
    // OnLoad with the sound, the user, the camera and the keys, and last the race set up by
    // InitCourse.
    std::vector<std::string> expected = {
        "CLEANPILE(empty)", "SOUNDSTART2(id#28, 50, 50, 100, 0, 0, 1000, 2801)", "GETUSERSID(empty)",
        "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)", Start(C::kTestCamera, 2100), "SHOW3DLABELS(1, 1)",
        "SHOW3DLABELS(0, 1)", "SETCAMERAPOS(0.8)"};
    // 113 to 117 are the Windows key codes of F2 to F6. The loop counts on the five camera scripts
    // having consecutive keys in the entry list.
    for (int32_t k = 0; k < 5; ++k)
        expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", " + K(C::kCameraF2 + k) + ")");
    for (int32_t n = kFirstZone; n < kFirstZone + 4; ++n) expected.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    // Both counters go into GETPILESIZE empty, because OnLoad resets them first. The clock's start
    // closes this group: InitCourse starts it before it shows the objects.
    for (const std::string& s :
         {std::string("SETSHADOWLIGHTS(3, 5)"), std::string("GETPILESIZE([@o8, @o9], empty, empty)"),
          std::string("SETSHADOWCASTER(@o8, 2)"), std::string("SETSHADOWCASTER(@o9, 2)"),
          Start(C::kChronoAffich, 1000)})
        expected.push_back(s);
    // The flag of object n stands at entry n + 3, behind the three objects, so object 1 has entry
    // 4 and object 3 has entry 6.
    for (int32_t n = 1; n <= 3; ++n) {
        expected.push_back("SHOW(" + O(n) + ")");
        expected.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
        expected.push_back("SETPILEINDEX(*, " + std::to_string(n + 3) + ", 0)");
    }
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    // Six entries as before, so the flags were overwritten in place and not appended. The fixture
    // had filled them with 1, which makes the zeros below the work of InitCourse.
    EXPECT_EQ(qel::test::PileNumbers(r().objectPile).size(), 6u);
    for (int32_t n = 4; n <= 6; ++n) EXPECT_EQ(Flag(n), 0) << n;
    QelData handed;
    ASSERT_TRUE(host.GetAttribute(host.User().sit, aid::AID_CONTROLLER, handed));
    EXPECT_TRUE(handed == Obj(*objects[kController]));
    EXPECT_EQ(Num(r().pileCount), 2);
    EXPECT_EQ(Num(r().chronoCounter), -10);
    EXPECT_EQ(Num(r().raceState), -1);
    EXPECT_EQ(Num(r().collectedCount), 0);
}

TEST_F(Load, TheShadowCastersAreCountedByTheFirstSizeResultNotTheSecond) {
    // The two answers differ from each other and from the two casters really in the pile: a walk
    // by the second answer would make one call, and one by the real size two.
    host.SetAnswer("GETPILESIZE", [](qel::engine::LpiCall& c) {
        c[1] = QelData(3.0);
        c[2] = QelData(1.0);
    });
    Make();
    EXPECT_EQ(Num(r().pileCount), 3);
    EXPECT_EQ(Num(r().pileCount2), 1);
    // A third entry the pile lacks leaves the second in hand.
    EXPECT_THAT(CallsOf("SETSHADOWCASTER"),
                ElementsAre("SETSHADOWCASTER(@o8, 2)", "SETSHADOWCASTER(@o9, 2)", "SETSHADOWCASTER(@o9, 2)"));
}

// The user has to be on the mount before Make, since the set-up decides on the block while it
// loads. No tick has run here, so the single BLOCKUSER comes from InitCourse and not from the
// clock.
TEST_F(Load, AMountedUserIsBlockedByTheSetUpAndOneOnFootIsNot) {
    for (bool mounted : {true, false}) {
        Mounted(mounted);
        Clear();
        Make();
        EXPECT_EQ(CallsOf("BLOCKUSER"), mounted ? std::vector<std::string>{"BLOCKUSER(1)"} : std::vector<std::string>{})
            << mounted;
    }
}

class Countdown : public LoadedRace {
protected:
    // What each of twelve clock ticks sends of the countdown: labels, blocks, sounds and numbers.
    std::vector<std::string> PerTick() {
        std::vector<std::string> perTick;
        for (int32_t n = 0; n < 12; ++n) {
            // Cleared before each tick, so a string holds the calls of one tick only, in the order
            // they were sent. Calls of other names are dropped, which leaves out whatever else a
            // tick might send.
            Clear();
            Ticks(1);
            std::string s;
            for (const std::string& c : Calls())
                for (const char* name : {"BLOCKUSER", "DISPLAYLABEL", "DISPLAYNUMBER", "SOUNDSTART2"})
                    if (c.rfind(name, 0) == 0) s += c + ";";
            perTick.push_back(s);
        }
        return perTick;
    }
    // The position comes from chronoX and chronoY, which are hundredths of the screen: 3 / 100 is
    // 0.03 and 80 / 100 is 0.8.
    static std::string Number(int32_t n) {
        return "DISPLAYNUMBER(6, " + std::to_string(n) + ", 100, 255, 0.03, 0.8, 0, 4000);";
    }
};

TEST_F(Countdown, AMountedUserSeesTheTextsAndIsBlockedAtEveryTickButThreeAndZero) {
    // SetUp has already loaded a race on foot; this loads a second one with the user mounted, and
    // the helpers then work on that one.
    Load(true);
    const std::string block = "BLOCKUSER(1);";
    const std::vector<std::string> ticks = PerTick();
    // Nine ticks, with 9 down to 1 seconds left. The texts fall on the second tick (8 left), the
    // fourth (6 left) and the seventh (3 left). At 3 the block is neither renewed nor lifted; the
    // release comes only at 0.
    const std::vector<std::string> expected = {
        block,
        Label(9, 28, 40, "0.02", "0.9", 9000) + ";" + block,
        block,
        Label(7, 25, 100, "0.3", "0.7", 2500) + ";" + block,
        block,
        block,
        Label(7, 26, 100, "0.4", "0.7", 2500) + ";",
        block,
        block,
    };
    ASSERT_EQ(ticks.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(ticks.begin(), ticks.begin() + 9), expected);
    // Only the two ends of the tenth tick are compared, because the music's call between them
    // carries a handle that is not fixed.
    EXPECT_THAT(ticks[9], ::testing::StartsWith(Number(0) + "BLOCKUSER(0);" + Sound(C::kStartSound, 100, 0) + ";"));
    EXPECT_THAT(ticks[9], ::testing::EndsWith(Label(7, 27, 100, "0.4", "0.7", 2000) + ";"));  // no hint when mounted
    // From here on the seconds left are negative, so the default case no longer blocks and only
    // the running number is sent.
    EXPECT_EQ(ticks[10], Number(1));
    EXPECT_EQ(ticks[11], Number(2));
    EXPECT_EQ(Num(r().secondsLeft), -2);
}

TEST_F(Countdown, OnFootNothingBlocksAndTheStartSignalReleasesPlaysAndShowsTheHint) {
    // Nine ticks take the clock from -10 to -1, one short of the start signal.
    Ticks(9);
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());  // nothing before 0
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 28, 40, "0.02", "0.9", 9000), Label(7, 25, 100, "0.3", "0.7", 2500),
                                      Label(7, 26, 100, "0.4", "0.7", 2500)));
    const QelData ambient = r().soundHandle;
    r().raceState = QelData(1.0);  // as a finished race leaves it
    Clear();
    Ticks(1);
    // The release is sent although nothing had blocked this user, since the signal does not ask
    // whether the user is mounted. The last label, text 23, does depend on it and appears only on
    // foot.
    EXPECT_THAT(Calls(), ElementsAre("DISPLAYNUMBER(6, 0, 100, 255, 0.03, 0.8, 0, 4000)", "BLOCKUSER(0)",
                                     Sound(C::kStartSound, 100, 0),
                                     Like("SOUNDSTART2(id#26, 50, 50, 95, 1, 0, 2000, *)"),
                                     Label(7, 27, 100, "0.4", "0.7", 2000), Label(9, 23, 40, "0.3", "0.9", 9000)));
    EXPECT_EQ(Num(r().raceState), -1);
    EXPECT_FALSE(r().soundHandle == ambient);  // the music's handle replaces the ambient sound's
}

TEST_F(Countdown, TheRaceIsLostAtTheTickShowing151AfterTheNumberIsShown) {
    // One object is collected first, so the loss is tested on a race that is partly done.
    Meet(1);
    // -10 + 160 is 150. The limit is tested with greater than, so at 150 the race still runs, and
    // only the next tick loses it.
    Ticks(160);  // -9 ... 150
    EXPECT_EQ(Num(r().chronoCounter), 150);
    EXPECT_EQ(Num(r().raceState), -1);
    EXPECT_THAT(Reports(), IsEmpty());
    const QelData music = r().soundHandle;
    Clear();
    Ticks(1);
    EXPECT_EQ(Num(r().chronoCounter), 151);
    EXPECT_EQ(Num(r().raceState), 0);
    // The number goes out before the test of the limit. AffichResult then stops the clock and the
    // music and schedules the question before it turns to what belongs to a loss, and the clock's
    // script has thereby ended its own timer.
    EXPECT_THAT(Calls(), ElementsAre("DISPLAYNUMBER(6, 151, 100, 255, 0.03, 0.8, 0, 4000)", Stop(C::kChronoAffich),
                                     Start(C::kQuestion, 6000), "SOUNDSTOP(" + host.Describe(music, e) + ")",
                                     Sound(C::kLostSound, 100, 0), Label(8, 30, 40, "0.15", "0.9", 6000),
                                     "QELLOGTOASP(no-id, 7, 1)"));
    EXPECT_FALSE(Pending(C::kChronoAffich));
}

TEST_F(Countdown, AfterTheResultTheReplayQuestionIsAskedOnce6SecondsLater) {
    // The fixture had stopped the clock's timer, so it is started again here to let the engine's
    // time drive the loss and the question instead of direct runs.
    host.StartTimer(*e, static_cast<uint32_t>(e->Id(C::kChronoAffich)), 1000, -1, false);
    r().chronoCounter = QelData(150.0);
    Advance(1000);  // 151: lost
    Clear();
    Advance(5999);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Advance(1);
    // Question stops its own logic before it asks. The 20 s that follow are more than three
    // periods of 6000 ms, so a timer left running would have asked again.
    EXPECT_THAT(Calls(), ElementsAre(Stop(C::kQuestion), "ASKQUESTION(30095, " + K(C::kRejouer) + ")"));
    Clear();
    Advance(20000);
    EXPECT_THAT(Calls(), IsEmpty());  // neither the question nor the clock runs again
}

class Pickup : public LoadedRace {};

TEST_F(Pickup, ThreeObjectsWinWithTheScoreThenTheTimeAndTheClockKeepsTheSum) {
    // -10 + 52 puts the clock at 42 seconds, which the win reports as 10042.
    Ticks(10 + 42);
    Meet(2);
    EXPECT_THAT(Calls(), Contains(Sound(C::kPickupSound, 100, 15)));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o2)"));
    // Object 2 has its flag at entry 2 + 3, so 5.
    EXPECT_EQ(Flag(5), 1);
    Clear();
    Meet(2);  // collected already: counted once
    // The two lookups are the zones and then the race objects. The object is found in the second,
    // but its flag already reads 1, so the event ends there.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)")));
    Meet(3);
    EXPECT_EQ(Num(r().collectedCount), 2);
    const QelData music = r().soundHandle;
    Clear();
    Meet(1);
    EXPECT_EQ(Num(r().raceState), 1);
    // The flag is written before the count is raised and the result called, so the win finds all
    // three objects marked. The score is reported before the clock is changed, and the time after
    // it.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)"), Sound(C::kPickupSound, 100, 15),
                                     "HIDE(@o1)", Like("SETPILEINDEX(*, 4, 1)"), Stop(C::kChronoAffich),
                                     Start(C::kQuestion, 6000), "SOUNDSTOP(" + host.Describe(music, e) + ")",
                                     Sound(C::kWonSound1, 100, 0), Sound(C::kWonSound2, 100, 1000),
                                     Label(8, 29, 40, "0.15", "0.9", 6000), "QELLOGTOASP(no-id, 7, 20)",
                                     "QELLOGTOASP(no-id, 51, 10042)"));
    // The clock must be stopped before the 10000 is added: one more tick would make it 10043,
    // which is past the limit of 150, and would turn the win into a loss. The sum stays until
    // InitCourse sets the clock back to -10.
    EXPECT_EQ(Num(r().chronoCounter), 10042);
    Run(C::kInitCourse);
    EXPECT_EQ(Num(r().chronoCounter), -10);
}

// InitialValues gives raceState the value that means running, so OnEvent accepts objects from the
// load on. Three ticks put the clock at -7, and 10000 - 7 gives the 9993.
TEST_F(Pickup, InTheFirstRaceObjectsCountBeforeTheStartSignalAndCanWinWithANegativeClock) {
    Ticks(3);
    Collect({1, 2, 3});
    EXPECT_EQ(Num(r().raceState), 1);
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 7, 20)", "QELLOGTOASP(no-id, 51, 9993)"));
}

TEST_F(Pickup, AReplayedRaceCountsNothingUntilItsStartSignal) {
    for (double finished : {0.0, 1.0}) {
        r().raceState = QelData(finished);
        // InitCourse resets the clock, the flags and the count but leaves raceState as the last
        // race ended it. OnEvent therefore ignores the objects until the tick at 0 sets the state
        // to running.
        Run(C::kInitCourse);
        Ticks(9);
        Clear();
        Meet(1);
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty()) << finished;
        EXPECT_EQ(Num(r().collectedCount), 0);
        Ticks(1);  // the start signal
        Clear();
        Meet(1);
        EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o1)")) << finished;
        // InitCourse had started the clock's timer again, so it is stopped before the next round.
        // The flag that this round set on object 1 is cleared by that round's InitCourse.
        StopTimer(C::kChronoAffich);
    }
}

TEST_F(Pickup, AnEventOfAnotherKindAShortBlockOrAnUnknownObjectChangesNoRaceMember) {
    // Kinds other than 0 and blocks with fewer than three values are turned away before any
    // lookup, so the trace stays empty even for a recall zone.
    Meet(1, 1);
    Meet(kFirstZone, 2);
    Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[1])});
    Run(C::kOnEvent);
    EXPECT_THAT(Calls(), IsEmpty());
    // o9 is a shadow caster and in neither pile. pileIndex is set to -1 before each lookup, so an
    // index above 0 can only be a find of that lookup and never one left from the first.
    Meet(9);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@o4, @o5, @o6, @o7], 1000, @o9, -1)",
                                     "CHECKPILE([@o1, @o2, @o3, 0, 0, 0], 1000, @o9, -1)"));
    EXPECT_EQ(Num(r().collectedCount), 0);
    EXPECT_EQ(Num(r().raceState), -1);
    for (int32_t n = 4; n <= 6; ++n) EXPECT_EQ(Flag(n), 0);
    // A course whose third slot is free: the unknown object is still no race object.
    Write(aid::AID_OBJECT_PILE,
          Pile({Obj(*objects[1]), Obj(*objects[2]), QelData(), QelData(0.0), QelData(0.0), QelData(0.0)}));
    Clear();
    Meet(9);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@o4, @o5, @o6, @o7], 1000, @o9, -1)",
                                     "CHECKPILE([@o1, @o2, empty, 0, 0, 0], 1000, @o9, -1)"));
    EXPECT_EQ(Num(r().collectedCount), 0);
    // The loop begins at 3, so that the free slot is checked as well as the three flags.
    for (int32_t n = 3; n <= 6; ++n) EXPECT_EQ(Flag(n), 0);
}

class Recall : public LoadedRace {};

// OnEvent looks among the zones first and returns after a recall, whatever raceState holds; the
// single CHECKPILE in the trace shows that the race objects were not searched.
TEST_F(Recall, AZonePutsTheMountOrTheUserBackInEveryPhaseWithoutSearchingTheRace) {
    struct Case {
        const char* phase;
        int32_t ticks;
        double state;
        bool mounted;
    };
    for (const Case& k : {Case{"countdown", 3, -1, true}, Case{"racing", 30, -1, false}, Case{"won", 30, 1, true},
                          Case{"lost", 30, 0, false}}) {
        Load(k.mounted);
        Ticks(k.ticks);
        // The state is set after the ticks, because the tick that reaches 0 writes the running
        // state over it. 30 ticks put the clock at 20, past that signal.
        r().raceState = QelData(k.state);
        const double clock = Num(r().chronoCounter);
        Clear();
        Meet(kFirstZone + 2);
        const std::string who = k.mounted ? "@o12" : "@user";
        // A mount goes back to its own start place, o13, which the fixture stored on it as an
        // attribute; a user on foot goes to the controller, o11.
        const std::string to = k.mounted ? "@o13" : "@o11";
        EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE([@o4, @o5, @o6, @o7], 1000, @o6, -1)"), "HIDE(" + who + ")",
                                         "CHANGEMOVINGANIMATIONSPEEDS(" + who + ", 0)",
                                         "SETPARENT(" + who + ", " + to + ")", "SETPOSITION(" + who + ", 5, 0, 0, 0)",
                                         "FXSHOWHIDE(" + who + ", 1, 100, 50, 100, 1000, empty, empty)",
                                         Sound(C::kRecallSound, 100, 0)))
            << k.phase;
        EXPECT_EQ(Num(r().raceState), k.state);
        EXPECT_EQ(Num(r().chronoCounter), clock);
    }
}

// The mount's start place is read from the object HIDE hands back, not the one it was given.
TEST_F(Recall, TheMountsPlaceIsReadFromTheMountHideHandsBack) {
    Load(true);
    // The object handed back gets a start place of its own, o9, so the SETPARENT below tells which
    // of the two was read: o12 would have led to o13.
    objects[8]->attributes[aid::AID_2_358] = Obj(*objects[9]);
    const QelData handedBack = Obj(*objects[8]);
    host.SetAnswer("HIDE", [handedBack](qel::engine::LpiCall& c) { c[0] = handedBack; });
    Clear();
    Meet(kFirstZone);
    EXPECT_THAT(Calls(), Contains("HIDE(@o12)"));
    EXPECT_THAT(Calls(), Contains("SETPARENT(@o8, @o9)"));
    // The rider is held in eventObject, which HIDE may write to, so the steps after it work on
    // whatever it left there.
    EXPECT_TRUE(r().eventObject == handedBack);
}

class Replay : public LoadedRace {};

TEST_F(Replay, NoTellsThePageTheUserLeavesAndLeavesTheRaceAsItIs) {
    Ticks(20);
    Collect({1});
    r().raceState = QelData(0.0);
    // The result is run first, as in a real race, so that the answer arrives with the clock
    // stopped and the question scheduled.
    Run(C::kAffichResult);
    Clear();
    Run(C::kRejouer, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 4)"));
    // The collected flag stays set and the clock stays stopped, because only a yes runs
    // InitCourse.
    EXPECT_EQ(Flag(4), 1);
    EXPECT_FALSE(Pending(C::kChronoAffich));
}

TEST_F(Replay, YesRecallsTheRiderBeforeANewCountdownWithTheObjectsShownAndCleared) {
    Mounted();
    Ticks(20);
    Collect({1, 3});
    r().raceState = QelData(0.0);
    Clear();
    // The answer is cut to a whole number, so 1.9 counts as the yes, 1.
    Run(C::kRejouer, {QelData(1.9)});
    const std::vector<std::string> calls = Calls();
    // Guards the reads by index below: a shorter trace ends the test here instead of being read
    // past its end.
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(calls[0], "HIDE(@o12)");
    EXPECT_EQ(calls[5], Sound(C::kRecallSound, 100, 0));
    // The recall makes the first six calls, from HIDE to its sound, and InitCourse the rest. All
    // three objects are shown, watched and cleared again, including object 2, which had not been
    // collected.
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 6, calls.end()),
                ElementsAre(Start(C::kChronoAffich, 1000), "BLOCKUSER(1)", "SHOW(@o1)", "WATCH(@user, @o1, 0, -1, 1)",
                            Like("SETPILEINDEX(*, 4, 0)"), "SHOW(@o2)", "WATCH(@user, @o2, 0, -1, 1)",
                            Like("SETPILEINDEX(*, 5, 0)"), "SHOW(@o3)", "WATCH(@user, @o3, 0, -1, 1)",
                            Like("SETPILEINDEX(*, 6, 0)")));
    EXPECT_EQ(Num(r().chronoCounter), -10);
    EXPECT_EQ(Num(r().collectedCount), 0);
    EXPECT_EQ(Num(r().raceState), 0);  // until the start signal
    for (int32_t n = 4; n <= 6; ++n) EXPECT_EQ(Flag(n), 0);
}

// 2 and -1 fall to the default case of the switch. A run without values and a block whose count is
// 0 return before the answer is read, and with true, since only a lacking surface gives false.
TEST_F(Replay, AnyOtherAnswerOrNoAnswerDoesNothing) {
    Run(C::kRejouer, {QelData(2.0)});
    Run(C::kRejouer, {QelData(-1.0)});
    Run(C::kRejouer);
    _UNIPARAM empty(0);
    EXPECT_TRUE(r().Rejouer(&empty));
    EXPECT_THAT(Calls(), IsEmpty());
}

// Stopping the clock, scheduling the question and stopping the sound come before the switch on the
// state, as does the label's position, so 0.15 and 0.9 are stored even though no label follows.
TEST_F(Replay, AResultInAnyOtherStateStopsAndSchedulesButShowsAndReportsNothing) {
    r().raceState = QelData(-1.0);
    Run(C::kAffichResult);
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "STARTLOGIC", "SOUNDSTOP"));
    EXPECT_EQ(Num(r().work), 0.15);
    EXPECT_EQ(Num(r().labelY), 0.9);
}

}  // namespace
