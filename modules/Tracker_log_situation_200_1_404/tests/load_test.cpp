// The course's set-up on load and its clock with the countdown, in each build.
#include "course_fixture.h"

using namespace course_test;

namespace {

// Writes a script or sound key as it appears in the recorded calls: K(27) gives id#27.
std::string K(int32_t index) { return "id#" + std::to_string(index); }

class Load : public Course {};

// The expected list is built in the order in which the load makes its calls and is compared as a
// whole, so each push_back must keep its place. The mount is set before Make, because the load
// already reads it.
TEST_F(Load, APlayerIsWatchedAgainstTheFinishTheExitsAndTheTrapsAndTheArrivalIsReported) {
    Mounted();
    Make();
    std::vector<std::string> expected = {"CLEANPILE(empty)"};
    expected.push_back(kFirst ? "SOUNDSTART2(id#27, 50, 50, 90, 1, 0, 1000, 0)"
                              : "SOUNDSTART2(" + K(C::kLoadSound) + ", 50, 50, 100, 0, 0, 1000, 0)");
    for (const std::string& c :
         {std::string("GETUSERSID(empty)"), std::string("ISPLAYER(@user, empty)"), std::string("SETCAMERAPOS(0.4)"),
          "STARTLOGIC(" + K(C::kTestCamera) + ", 2100, -1, empty)", std::string("SHOW3DLABELS(1, 1)"),
          std::string("SHOW3DLABELS(0, 1)"), std::string("WATCH(@user, @o1, 0, -1, 1)")})
        expected.push_back(c);
    // The race watches its traps before the camera keys are bound; the other builds watch their
    // exits after the mount check has been started, further down.
    if (kRace) {
        expected.push_back("GETPILESIZE([@o4, @o5, @o6, @o7, @o8, @o9], empty, empty)");
        for (int32_t n = 4; n <= 9; ++n) expected.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    }
    // CameraF2's test finds the mounted distance 0.4 applied already.
    for (int32_t k = 0; k < 5; ++k)
        expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", " + K(C::kCameraF2 + k) + ")");
    expected.push_back("STARTLOGIC(" + K(C::kCheckMontureJoueur) + ", 2109, -1, empty)");
    if (!kRace) {
        expected.push_back("GETPILESIZE([@o2, @o3], empty, empty)");
        expected.push_back("WATCH(@user, @o2, 0, -1, 1)");
        expected.push_back("WATCH(@user, @o3, 0, -1, 1)");
    }
    std::vector<std::string> calls = Calls();
    if (kFirst) {
        // The trap walk: GETPILESIZE of the zone pile, then entries 1 to 6 whatever
        // its size.
        ASSERT_GT(calls.size(), expected.size());
        // The ASSERT above keeps this index inside the list. The pile call is matched by pattern
        // and then removed, so that the rest can be compared exactly; expected.size() is its
        // position only until the watches are pushed below.
        EXPECT_THAT(calls[expected.size()], Like("GETPILESIZE([@o4, *, @o19], empty, empty)"));
        calls.erase(calls.begin() + static_cast<long>(expected.size()));
        for (int32_t n = 4; n <= 9; ++n) expected.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    }
    expected.push_back(kSecond ? "QELLOGTOASP(no-id, 10, 3)" : "QELLOGTOASP(no-id, 91, 1)");
    if (kRace) expected.push_back("STARTLOGIC(" + K(C::kAffichConseils) + ", 1000, -1, empty)");
    EXPECT_THAT(calls, ElementsAreArray(expected));
    for (const QelData* m : {&r().startTime, &r().signal184, &r().signal190, &r().signal193}) EXPECT_EQ(Num(*m), -99);
    EXPECT_TRUE(r().porteurSuivi == Obj(*objects[kMount]));  // primed: the first check finds no change
    // The handle of the load's sound, kept so that a later start can stop it.
    EXPECT_EQ(Num(r().sonEnCours), 1);
#if COURSE_RACE
    // A load after some advice starts the advice over from its first text.
    r().numeroConseil = QelData(3.0);
    Run(C::kOnLoad);
    EXPECT_EQ(Num(r().numeroConseil), 0);
#endif
}

TEST_F(Load, TheFirstBuildWatchesSixTrapEntriesWhateverThePileHoldsAndTheRaceEveryEntry) {
    // Three traps, objects 4 to 6, where the first build's walk still goes on to entry 6.
    Make(7, 3);
    size_t trapWatches = 0;
    for (const std::string& c : CallsOf("WATCH"))
        for (int32_t n = 4; n <= 6; ++n) trapWatches += c == "WATCH(@user, " + O(n) + ", 0, -1, 1)";
    // Only watches that name one of the three objects count here. The first build's walk past the
    // pile's end adds three more, which appear in the total below but not in this number.
    EXPECT_EQ(trapWatches, kSecond ? 0u : 3u);
    // first build: finish, 2 exits, 6 trap entries; second: finish, 2 exits;
    // race: finish, 3 traps
    EXPECT_EQ(CallsOf("WATCH").size(), kFirst ? 9u : (kSecond ? 3u : 4u));
}

TEST_F(Load, AUserWhoIsNoPlayerGetsNoCameraTestNoResetsAndNoFinishWatchButTheRest) {
    host.User().player = false;
    Make();
    EXPECT_FALSE(Pending(C::kTestCamera));
    EXPECT_THAT(CallsOf("SHOW3DLABELS"), IsEmpty());
    EXPECT_TRUE(r().startTime.IsEmpty());
    EXPECT_THAT(CallsOf("WATCH"), Not(Contains("WATCH(@user, @o1, 0, -1, 1)")));
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING").size(), 5u);
    EXPECT_TRUE(Pending(C::kCheckMontureJoueur));
    EXPECT_EQ(Reports().size(), 1u);
    // One watch fewer than for a player in the first two builds: 2 exits and 6 trap entries make
    // 8, or the 2 exits alone. The race watches its traps only for a player, so nothing is left.
    EXPECT_EQ(CallsOf("WATCH").size(), kFirst ? 8u : (kSecond ? 2u : 0u));
}

class Clock : public LoadedCourse {};

TEST_F(Clock, AStartAtMinusNineGivesTheWholeCountdownAndTheClockFromTheStartSignal) {
    // Each 1000 adds one to the clock, so the first Advance reaches -8.
    StartAt(-9);
    Advance(1000);
    if (kRace) {
        EXPECT_THAT(Labels(), IsEmpty());  // no countdown in the race
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
        // Nine more runs take -8 to 1. Only the last two, at 0 and 1, show a number; negative
        // times pass unseen.
        Advance(9000);
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 0, 100, 255, 0.03, 0.8, 0, 4000)",
                                                          "DISPLAYNUMBER(6, 1, 100, 255, 0.03, 0.8, 0, 4000)"));
        return;
    }
#if !COURSE_RACE
    // -8: the instructions, the mount back at the course element, the advice
    // started.
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 37, "40", 16777215, "0.5", "0.9", 6, 6000)));
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@o23, @course)"));
    EXPECT_TRUE(Pending(C::kAffichConseils));
    Clear();
    Advance(2000);  // -6
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 34, "100", 255, kSecond ? "0.2" : "0.5", "0.7", 6, 2500)));
    Clear();
    Advance(3000);  // -3
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 35, "100", 255, "0.5", "0.7", 6, 2500)));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());
    Clear();
    Advance(3000);  // 0, eight seconds after the first run
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre("SOUNDSTART2(" + K(C::kStartSignalSound) + ", 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(Labels(), Contains(Label(7, 36, "100", 255, "0.5", "0.7", 6, 2000)));
    // Object 20 is moved away at the start signal; the end of a run brings it back to its place,
    // as the progress tests check.
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@o20, 1, -1000, -1000, -1000)"));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 0, 100, 255, 0.03, 0.8, 0, 4000)"));
    Clear();
    Advance(1000);
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 1, 100, 255, 0.03, 0.8, 0, 4000)"));
#endif
}

#if !COURSE_RACE
TEST_F(Clock, AStartAtMinusFiveSkipsTheInstructionsTheRecallAndTheFirstText) {
    // The texts hang on the exact times -8, -6 and -3. From -5 the first run reaches -4 and shows
    // nothing, the second reaches -3, and the advice, started at -8, is not started at all.
    StartAt(-5);
    Advance(1000);
    EXPECT_THAT(Labels(), IsEmpty());
    Advance(1000);
    EXPECT_THAT(Labels(), ElementsAre(Label(7, 35, "100", 255, "0.5", "0.7", 6, 2500)));
    Advance(3000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(" + K(C::kStartSignalSound) + ", *")));
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_FALSE(Pending(C::kAffichConseils));
}
#endif

TEST_F(Clock, TheLocalClockTakesAWrittenTimeOnlyWhenItIsMoreThanASecondOff) {
    r().sonEnCours = QelData(86.0);
    Clear();
    StartAt(-10);  // 89 off the -99 of no run
    if (kRace) {
        EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(86)"));  // the scene sound makes way for the chrono's
    }
    EXPECT_EQ(Num(r().tempsChrono), -10);
    EXPECT_TRUE(Pending(C::kChronoAffich));
    // Set back once taken, so a later change message does not read the same start time again.
    EXPECT_EQ(Num(r().startTime), -99);
    Advance(3000);  // -7
    StartAt(-8);    // 1 off
    EXPECT_EQ(Num(r().tempsChrono), -7);
    StartAt(-5);  // 2 off
    EXPECT_EQ(Num(r().tempsChrono), -5);
    // Three runs from the 3000 above: taking over -5 changes the time without running the script
    // or starting a second timer.
    EXPECT_EQ(host.runTimes(*e, C::kChronoAffich).size(), 3u);
    Advance(1000);
    EXPECT_EQ(Num(r().tempsChrono), -4);  // one timer, not restarted
    if (kRace) {
        EXPECT_EQ(CallsOf("SOUNDSTART2").size(),
                  1u);  // the chrono sound once, at the start
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#25, 50, 50, 92, 1, 0, 1000, %)")));
        EXPECT_TRUE(Playing(r().sonEnCours));  // the chrono sound's, for the result to stop
    }
}

}  // namespace
