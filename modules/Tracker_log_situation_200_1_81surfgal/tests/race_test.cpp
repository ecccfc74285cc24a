// The race: the set-up on load, the countdown and chrono, the advice, the loss at 301, the
// pick-ups and the won race, the recalls in every phase, the storm and the replay answers.
#include "surf_fixture.h"

using namespace surf_test;

namespace {

class Load : public Surf {};

// The set-up order is pinned call by call up to the first watch; the later calls are checked by
// name, so only their order within one name counts there.
TEST_F(Load, APlayerGetsTheStartViewTheWatchesTheStormAndTheFirstCourse) {
    Make(0);
    host.Activate(*e, 7);
    const std::vector<std::string> calls = Calls();
    // Guards the iterators below, which reach to begin() + 18; a shorter list would make them run
    // past the end.
    ASSERT_GE(calls.size(), 18u);
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, calls.begin() + 18),
                ElementsAre("HIDE(@o10)", Like("SOUNDSTART2(id#33, 50, 50, 100, 0, 0, 1000, *)"),
                            "GETUSERSID(empty)", "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)",
                            Start(C::kTestCamera, 2100), "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)",
                            "SETPARENT(@o11, @user)", "SETPOSITION(@o11, 5, 0, 80, -200)",
                            "SETCAMERA(@o11, 0, 0, -200, @o11, 0, 0, 300, 0, 0, 2, 0.5, 0)",
                            "CHANGEKEYBINDING(113, id#13)", "CHANGEKEYBINDING(114, id#14)",
                            "CHANGEKEYBINDING(115, id#15)", "CHANGEKEYBINDING(116, id#16)",
                            "CHANGEKEYBINDING(117, id#17)", "WATCH(@user, @o4, 0, -1, 1)"));
    std::vector<std::string> watched;
    // The four recall zones, 4 to 7, are watched before the three bonus objects, 1 to 3.
    for (int32_t n : {4, 5, 6, 7, 1, 2, 3}) watched.push_back("WATCH(@user, " + O(n) + ", 0, -1, 1)");
    EXPECT_THAT(CallsOf("WATCH"), ::testing::ElementsAreArray(watched));
    EXPECT_THAT(CallsOf("SETSHADOWLIGHTS"), ElementsAre("SETSHADOWLIGHTS(3, 5)"));
    EXPECT_THAT(CallsOf("SETSHADOWCASTER"), ElementsAre("SETSHADOWCASTER(@o8, 2)", "SETSHADOWCASTER(@o9, 2)"));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@o1)", "SHOW(@o2)", "SHOW(@o3)"));
    // The pile holds the three objects and then their taken flags, so the flag of object n sits at
    // n + 3; the loop finds flags 4 to 6 at 0, nothing taken yet.
    EXPECT_EQ(qel::test::PileNumbers(r().objectPile).size(), 6u);
    for (int32_t n = 4; n <= 6; ++n) {
        QelData flag;
        ASSERT_TRUE(r().objectPile.PileEntry(n, flag));
        EXPECT_EQ(Num(flag), 0) << n;
    }
    // The controller is read back from the user's own situation, which shows that loading wrote it
    // there and did not merely keep it in the race's member.
    QelData handed;
    ASSERT_TRUE(host.GetAttribute(host.User().sit, aid::AID_CONTROLLER, handed));
    EXPECT_TRUE(handed == Obj(*objects[kController]));
    EXPECT_THAT(Calls(), Contains(Start(C::kStorm, 8100)));
    EXPECT_THAT(Calls(), Contains(Start(C::kChronoAffich, 1000)));
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());  // on foot
    // Loading arms the chrono but does not tick it: the first step, to -9, is still to come.
    EXPECT_EQ(Num(r().chronoCounter), -10);
}

class Countdown : public LoadedSurf {};

// The counter goes from -10 to -9 on the first tick, so the eleven strings stand for -9 to 1. The
// tick at -8 arms the first advice with 8800 ms, which is 0.8 s after the start signal at 0. Text
// 25 comes at -6, text 26 at -3, the one countdown tick without a block, and text 27 at 0 with the
// release.
TEST_F(Countdown, AMountedUserIsBlockedAtEveryTickButMinusThreeAndReleasedAtTheStart) {
    Load(true);
    std::vector<std::string> perTick;
    for (int32_t t = -9; t <= 1; ++t) {
        Clear();
        Ticks(1);
        std::string s;
        // Only blocking, labels and script starts are kept, joined in call order. The empty string
        // at tick 1 also shows that the chrono does not arm itself again: the start made on load
        // keeps it going until STOPLOGIC.
        for (const std::string& c : Calls())
            if (c.rfind("BLOCKUSER", 0) == 0 || c.rfind("DISPLAYLABEL", 0) == 0 || c.rfind("STARTLOGIC", 0) == 0)
                s += c + ";";
        perTick.push_back(s);
    }
    const std::string block = "BLOCKUSER(1);";
    EXPECT_EQ(perTick, (std::vector<std::string>{
                           block, Start(C::kDisplayConsigne, 8800) + ";" + block, block,
                           Label(7, 25, 100, "0.5", "0.7", 6, 2500) + ";" + block, block, block,
                           Label(7, 26, 100, "0.5", "0.7", 6, 2500) + ";", block, block,
                           "BLOCKUSER(0);" + Label(7, 27, 100, "0.5", "0.7", 6, 2000) + ";", ""}));
}

// Nine ticks stop at -1, still without a number on screen. The tenth reaches 0 and shows it;
// BLOCKUSER(0) is sent even though a user on foot was never blocked.
TEST_F(Countdown, OnFootNothingBlocksAndTheStartSignalShowsTheHintMusicAndChrono) {
    Ticks(9);
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), IsEmpty());  // not before 0
    Clear();
    Ticks(1);
    EXPECT_THAT(Calls(), ElementsAre("DISPLAYNUMBER(6, 0, 100, 255, 0.03, 0.8, 0, 4000)", "BLOCKUSER(0)",
                                     Sound(C::kStartSound, 100, 0), Like("SOUNDSTART2(id#31, 50, 50, 95, 1, 0, 2000, *)"),
                                     Label(7, 27, 100, "0.5", "0.7", 6, 2000), Label(9, 23, 40, "0.5", "0.5", 6, 9000)));
}

// Five runs for four texts: the fifth shows 28 again, so the index returns to its start instead of
// running on to 32, which is outside the advice texts.
TEST_F(Countdown, TheAdviceTextsTurnRoundFrom28To31) {
    std::vector<std::string> shown;
    for (int32_t n = 0; n < 5; ++n) {
        Clear();
        Run(C::kDisplayConsigne);
        shown.push_back(Labels().at(0));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{Label(9, 28, 40, "0.5", "0.9", 6, 7000), Label(9, 29, 40, "0.5", "0.9", 6, 7000),
                                              Label(9, 30, 40, "0.5", "0.9", 6, 7000), Label(9, 31, 40, "0.5", "0.9", 6, 7000),
                                              Label(9, 28, 40, "0.5", "0.9", 6, 7000)}));
}

// The limit of 300 is itself still within the race. From -10, 310 ticks lead to 300 with raceState
// at -1, and one more gives 301 and the loss. One object has been taken, so a partial collection
// does not save the race.
TEST_F(Countdown, WithoutTheThirdObjectTheRaceIsLostAtTheTickReaching301) {
    Meet(1);
    Ticks(310);  // -9 ... 300
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_EQ(Num(r().raceState), -1);
    // The music the start signal started, kept to be stopped by the result.
    const auto music = host.activities.find(static_cast<int32_t>(Num(r().soundHandle)));
    ASSERT_NE(music, host.activities.end());
    EXPECT_EQ(music->second.kind, "SOUNDSTART2");
    EXPECT_EQ(host.Describe(music->second.subject, e), K(C::kMusic));
    // The handle's text is taken before the losing tick, so the check of SOUNDSTOP does not depend
    // on what the result leaves in soundHandle.
    const std::string handle = host.Describe(r().soundHandle);
    Clear();
    Ticks(1);
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + handle + ")"));
    EXPECT_EQ(Num(r().chronoCounter), 301);
    EXPECT_EQ(Num(r().raceState), 0);
    const std::vector<std::string> calls = Calls();
    EXPECT_THAT(calls, Contains("STOPLOGIC(" + K(C::kChronoAffich) + ")"));
    EXPECT_THAT(calls, Contains(Start(C::kQuestion, 6000)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(C::kLostSound, 100, 0)));
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 36, 40, "0.5", "0.8", 6, 6000)));
    // A lost race reports nothing to the page; the replay question, armed for 6 s later, still
    // follows.
    EXPECT_THAT(Reports(), IsEmpty());
}

// Question stops its own logic before asking, so it is put once per start. The answer comes back
// as the first parameter of Rejouer: 0 reports 8, 1 reports 81, and another value, here 2, reports
// nothing.
TEST_F(Countdown, TheReplayQuestionAndItsAnswers) {
    Run(C::kQuestion);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + K(C::kQuestion) + ")", "ASKQUESTION(30095, " + K(C::kRejouer) + ")"));
    for (const auto& [answer, exit] : {std::pair{0.0, 8.0}, std::pair{1.0, 81.0}}) {
        Clear();
        Run(C::kRejouer, {QelData(answer)});
        EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 5, " + Fmt(exit) + ")"));
    }
    Clear();
    Run(C::kRejouer, {QelData(2.0)});
    EXPECT_THAT(Reports(), IsEmpty());
}

class Pickup : public LoadedSurf {};

TEST_F(Pickup, ThreeObjectsWinAtOnceWithTheReportsInOrder) {
    // Ten ticks take the counter from -10 to 0 and 42 more to 42, the finish time expected below.
    Ticks(10 + 42);
    Meet(2);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(Sound(C::kBonusSound, 100, 15)));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o2)"));
    EXPECT_THAT(Labels(), Contains(Label(9, 37, 80, "0.5", "0.9", 6, 4000)));
    Clear();
    Meet(2);  // taken already
    // The two lookups are for the recall zones first, then the bonus pile; the taken flag stops
    // the pick-up after them, so an object met twice cannot count twice.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)")));
    Meet(3);
    EXPECT_THAT(Labels(), ElementsAre(Label(9, 38, 80, "0.5", "0.9", 6, 4000)));
    QelData flag;
    // Object 3 has its flag at 3 + 3 = 6.
    ASSERT_TRUE(r().objectPile.PileEntry(6, flag));
    EXPECT_EQ(Num(flag), 1);
    Clear();
    // The third pick-up ends the race within the same event, without waiting for the next tick.
    // Its time is the counter's 42 and its score 30; the last report holds both, 30 × 1000 + 42 =
    // 30042. The pick-up texts 37 and 38 belong to the first two objects, and the third shows the
    // result text 35 instead.
    Meet(1);
    EXPECT_EQ(Num(r().raceState), 1);
    EXPECT_EQ(Num(r().finishTime), 42);
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 7, 30)", "QELLOGTOASP(no-id, 40, 42)",
                                       "QELLOGTOASP(no-id, 51, 30042)"));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, 42, 40, 255, 0.8, 0.8, 0, 7000)"));
    EXPECT_THAT(Labels(), ElementsAre(Label(8, 35, 40, "0.05", "0.8", 0, 7000)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Sound(C::kBonusSound, 100, 15), Sound(C::kWonSound1, 100, 0),
                                                    Sound(C::kWonSound2, 100, 1000)));
    EXPECT_THAT(Calls(), Contains("STOPLOGIC(" + K(C::kChronoAffich) + ")"));
    EXPECT_EQ(Num(r().bonusCount), 3);
}

// No tick has run at the first meeting, so the counter is still at -10 and the object counts all
// the same. What closes the pick-ups is raceState leaving -1, not the chrono.
TEST_F(Pickup, AnObjectCountsDuringTheCountdownButNotOnceTheRaceIsOver) {
    Meet(1);
    EXPECT_EQ(Num(r().bonusCount), 1);
    r().raceState = QelData(0.0);
    Clear();
    Meet(2);
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_EQ(Num(r().bonusCount), 1);
}

// A non-zero kind ends the event before a single lookup, for a zone as for a bonus object. With
// kind 0 an unknown object misses in both piles, and a miss must not set pickupBlocked, which
// would hold back a real pick-up.
TEST_F(Pickup, AnEventWithANonZeroKindOrOfAnUnknownObjectDoesNothing) {
    Meet(kFirstZone, 1);
    Meet(1, 1);
    EXPECT_THAT(Calls(), IsEmpty());
    Meet(9);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)")));
    EXPECT_EQ(Num(r().pickupBlocked), 0);
}

class Recall : public LoadedSurf {};

// The four cases cover raceState -1, 1 and 0 and both ways of riding, since a recall must work
// whatever the race's state. Mounted, the mount @o13 goes to @o14 and carries the user; on foot
// the user goes to @o12. The unblocking is armed before the move.
TEST_F(Recall, AZonePutsTheRiderBackInEveryPhaseAndBlocksPickupsForASecond) {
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
        // The state is forced after the ticks, so the won and lost cases need no real result and
        // its calls do not mix with the recall's.
        r().raceState = QelData(k.state);
        Clear();
        Meet(kFirstZone + 2);
        const std::string who = k.mounted ? "@o13" : "@user";
        const std::string to = k.mounted ? "@o14" : "@o12";
        // A single CHECKPILE shows that a hit among the zones ends the search: the bonus pile is
        // not looked at.
        EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Start(C::kDeblocBonus, 1000), "HIDE(" + who + ")",
                                         "CHANGEMOVINGANIMATIONSPEEDS(" + who + ", 0)", "SETPARENT(" + who + ", " + to + ")",
                                         "SETPOSITION(" + who + ", 5, 0, 0, 0)", Like("FXSHOWHIDE(" + who + ", 1, 100, 50, 100, 1000*"),
                                         Sound(C::kRecallSound, 100, 0)))
            << k.phase;
        EXPECT_EQ(Num(r().pickupBlocked), 1) << k.phase;
    }
}

// A meeting during the block leaves the taken flag alone as well as the count; otherwise the
// second meeting, after the flag is lifted, would find object 1 taken and give nothing.
TEST_F(Recall, AnObjectReachedWithinTheSecondStaysAndCanBeTakenAfterDeblocBonus) {
    Meet(kFirstZone);
    Clear();
    Meet(1);
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_EQ(Num(r().bonusCount), 0);
    Clear();
    // Exactly the 1000 ms the recall armed: DeblocBonus runs, stops its own logic and clears
    // pickupBlocked.
    Advance(1000);
    EXPECT_THAT(Calls(), Contains("STOPLOGIC(" + K(C::kDeblocBonus) + ")"));
    EXPECT_EQ(Num(r().pickupBlocked), 0);
    Clear();
    Meet(1);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o1)"));
    EXPECT_EQ(Num(r().bonusCount), 1);
}

// The storm's draws are steered: the next number of the module's generator is the one given,
// the draw number × 100 / 32767 (16383 gives 49.998, 16384 50.002; 6553 19.999, 6554 20.002).
class Storm : public LoadedSurf {};

// From calm, a draw below 50 starts a storm; 16383 does and 16384 does not. Within a storm a draw
// below 20 ends it, and otherwise states 1 and 2 take turns. The strike sound is heard only on
// leaving 0, while thunder also comes with each return from 2 to 1.
TEST_F(Storm, EachStepFollowsItsDrawAndArmsTheNextAfterItsDelay) {
    struct Case {
        double from;
        int32_t number;
        double to;
        std::vector<std::string> calls;  // between the draw and the next start
    };
    const auto storm = [](int32_t index) { return "SOUNDSTART2(" + K(index) + ", 50, 50, 90, 0, 0, empty, empty)"; };
    const std::string thunder = storm(C::kThunderSound), strike = storm(C::kStrikeSound);
    const std::vector<Case> cases = {
        {0, 16383, 1, {thunder, strike, "SHOW(@o10)", "SETCAMVIBRPARAMS(100, 40, 0)"}},
        {0, 16384, 0, {}},
        {1, 6553, 0, {"HIDE(@o10)", "SETCAMVIBRPARAMS(0, 0, 0)"}},
        {2, 6553, 0, {"HIDE(@o10)", "SETCAMVIBRPARAMS(0, 0, 0)"}},
        {1, 6554, 2, {"HIDE(@o10)", "SETCAMVIBRPARAMS(100, 20, 0)"}},
        {2, 6554, 1, {thunder, "SHOW(@o10)", "SETCAMVIBRPARAMS(0, 0, 0)"}},
    };
    for (const Case& k : cases) {
        r().stormState = QelData(k.from);
        qel::test::SeedNext(C::QelRandom(), k.number);
        // A copy taken after seeding, so it yields the numbers the script will draw without using
        // them up. Its first draw is the one that picks the state and is thrown away; the second
        // gives the delay.
        qel::Random15 mirror = C::QelRandom();
        mirror.Draw100();
        const double second = mirror.Draw100();
        Clear();
        Run(C::kStorm);
        std::vector<std::string> expected = {"STOPLOGIC(" + K(C::kStorm) + ")"};
        expected.insert(expected.end(), k.calls.begin(), k.calls.end());
        // Calm waits a fixed 20100 ms. During a storm the next step comes after 100 + 3 × the
        // second draw, so a draw of 50 gives 250 ms.
        expected.push_back(Start(C::kStorm, k.to == 0 ? 20100 : 100 + 3 * second));
        EXPECT_THAT(Calls(), ::testing::ElementsAreArray(expected)) << k.from << " " << k.number;
        EXPECT_EQ(Num(r().stormState), k.to);
    }
}

}  // namespace
