// The scene's start (load, save pile) and its ambient sound cycle.
#include <string>
#include <tuple>

#include "qel/random.h"
#include "random_draws.h"
#include "scene_fixture.h"

using namespace scene_test;

namespace {

// Builds the recorded text of one ambient call. Slots count from 0 at the sound's id, so slot 3 is
// the volume and slot 6 the last number. SoundCall(12, 50, 90, 0) gives "SOUNDSTART2(id#12, 50,
// 50, 90, 0, 0, 0, empty)".
[[maybe_unused]] std::string SoundCall(int32_t entry, double slot1, double volume, double slot6) {
    return "SOUNDSTART2(id#" + std::to_string(entry) + ", " + scene_test::Fmt(slot1) + ", 50, " + scene_test::Fmt(volume) +
           ", 0, 0, " + scene_test::Fmt(slot6) + ", empty)";
}
// One ambient step as expected in the call. The members are not in slot order, so that the usual
// slot6 and slot1 can be left out: {12, 90, 500, 45} means entry 12, volume 90, slot 6 = 500 and
// slot 1 = 45.
struct Step {
    int32_t entry;
    double volume, slot6 = 0, slot1 = 50;
};
#if (SCENE_BUILD == SCENE_5 || SCENE_SECOND_LAYOUT) && SCENE_BUILD != SCENE_CLUB
// Eight steps from seven entries: 15 plays fourth and again last, at a lower volume than the rest.
const std::vector<Step> kSteps = {{12, 90}, {13, 90}, {14, 90}, {15, 85}, {16, 90}, {17, 90}, {18, 90}, {15, 85}};
[[maybe_unused]] constexpr double kBase = 4000, kTop = 5000;
#elif SCENE_BUILD == SCENE_2
const std::vector<Step> kSteps = {{12, 90}, {13, 90}, {14, 90}, {15, 80, 2000},
                                  {16, 90}, {17, 90}, {18, 90}, {15, 80, 2000}};
// These limits hold for runs after the first. The load of this build draws its own delay, from
// 6000 to 9000.
constexpr double kBase = 6000, kTop = 8000;
#elif SCENE_BUILD == SCENE_3 || SCENE_BUILD == SCENE_X30100
// Seven steps, with entry 15 played once per round.
const std::vector<Step> kSteps = {{12, 90}, {13, 90}, {14, 90}, {15, 85, 1500}, {16, 90}, {17, 90}, {18, 90}};
constexpr double kBase = 4000, kTop = 5000;
#elif SCENE_BUILD == SCENE_4
const std::vector<Step> kSteps = {{12, 70, 1000}, {13, 70, 1000}, {14, 70, 1000}, {15, 70, 1000}, {16, 90}, {17, 90}};
constexpr double kBase = 4000, kTop = 5000;
#elif SCENE_BUILD == SCENE_GALAXIES
// Entry 12 plays seven times with a different slot 1 each time, then 13 closes the round.
const std::vector<Step> kSteps = {{12, 90, 500, 50}, {12, 90, 500, 45}, {12, 90, 500, 47}, {12, 90, 500, 49},
                                  {12, 90, 500, 46}, {12, 90, 500, 48}, {12, 90, 500, 44}, {13, 85, 0, 47}};
constexpr double kBase = 20000, kTop = 40000;
#endif
#if SCENE_BUILD == SCENE_CLUB
// The order matters, because the save pile is compared entry by entry: 0.8 is fourth here and
// fifth in the other builds.
const std::vector<double> kSavedValues = {2, 0.4, 0.4, 0.8, 0.4, 0};
#else
const std::vector<double> kSavedValues = {2, 0.4, 0.4, 0.4, 0.8, 0};
#endif

// Has no SetUp, so a test can spawn the scene, clear the record and then see just the calls of the
// load.
class Load : public Scene {};

// Compares the full call list of a player's load, in order, then the state it leaves behind. The
// expected list is put together from the parts that the build has; a star stands for an argument
// that is not checked here.
TEST_F(Load, APlayersLoadWatchesEveryExitHandsTheControllerAndStartsTheSound) {
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = {"GETUSERSID(empty)",
#if SCENE_BUILD == SCENE_6
                                         "SETFRICTION(@user, -3, 0, 0, 0)",
#endif
                                         "ISPLAYER(@user, empty)", "SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)", "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                                         "SETSHADOWCASTER(@user, 4)", "GETPILESIZE(*, 0, 0)"};
    // The watch loop runs over the whole exit pile, so it includes the watched objects that have
    // no case in kCases.
    for (int32_t k = 1; k <= kExitCount; ++k) expected.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
#if SCENE_BUILD == SCENE_CLUB
    for (int32_t k = 1; k <= kDecorCount; ++k)
        expected.push_back("STARTANIMROTATE(@decor" + std::to_string(k) + ", 0, 1, 0, 360, 1, *, 1, -1, empty, empty)");
    // The club's ambient method is still called at load, but it cancels and does not start
    // anything.
    expected.push_back("STOPLOGIC(id#6)");
    expected.push_back("QELLOGTOASP(no-id, 10, 1)");
#elif SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_GALAXIES || SCENE_SECOND_LAYOUT
    expected.push_back("SOUNDSETATTENUATION(150)");
#if SCENE_BUILD == SCENE_GALAXIES
    expected.push_back("SOUNDSTART(id#14, 50, 50, 90, 1, 0)");
#else
    // The last argument is the handle of the sound to replace, still 0 on a first load.
    expected.push_back("SOUNDSTART(id#19, 50, 50, 90, 1, 0)");
#endif
#endif
#if SCENE_BUILD == SCENE_CLUB
#elif SCENE_BUILD == SCENE_2
    // Here the load logs first and then just arms the timer, so no ambient sound and no STOPLOGIC
    // are expected.
    expected.push_back("QELLOGTOASP(no-id, 10, 1)");
    expected.push_back("STARTLOGIC(id#7, *, -1, empty)");
#else
    // In these builds the load runs the ambient method directly: it cancels a pending run, plays
    // step 0 and arms the next run.
    expected.push_back("STOPLOGIC(id#" + std::to_string(C::kGestionBruit) + ")");
    expected.push_back(SoundCall(12, kSteps[0].slot1, kSteps[0].volume, kSteps[0].slot6));
#if SCENE_BUILD == SCENE_5
    // Situation 5 adds a second sound between the step and the timer, with three drawn slots that
    // have their own test below.
    expected.push_back("SOUNDSTART2(id#15, *, *, *, 0, 0, 0, empty)");
#endif
    expected.push_back("STARTLOGIC(id#" + std::to_string(C::kGestionBruit) + ", *, -1, empty)");
#if SCENE_BUILD != SCENE_GALAXIES
    expected.push_back("QELLOGTOASP(no-id, 10, 1)");
#endif
#endif
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*host.FindObject("controller")));
#if SCENE_BUILD == SCENE_CLUB
    EXPECT_EQ(Num(r().counter), kDecorCount + 1);  // the decor loop's, after the watch loop's
    EXPECT_TRUE(r().eventObject == Obj(*decor.back()));
    EXPECT_FALSE(Pending(C::kGestionBruit));
#else
    // The counter ends one past the last exit: situation 5 has 8 cases, so 9 exits, and the
    // counter stops at 10.
    EXPECT_EQ(Num(r().counter), kExitCount + 1);
    EXPECT_TRUE(Pending(C::kGestionBruit));
#endif
}

#if SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_GALAXIES || SCENE_BUILD == SCENE_7 || SCENE_BUILD == SCENE_6
// The looping sound's handle is kept, and a second load hands it back to the next start.
TEST_F(Load, TheLoopingSoundsHandleIsKeptAndHandedToTheNextStart) {
    // Make's default flags already run one load, so the handle exists before the load is run again
    // by hand.
    Make();
    const double first = Num(r().ambientSoundHandle);
    EXPECT_NE(first, 0);
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(CallsOf("SOUNDSTART"), ElementsAre(Like("SOUNDSTART(*, 50, 50, 90, 1, " + Fmt(first) + ")")));
    EXPECT_NE(Num(r().ambientSoundHandle), first);
}
#endif

TEST_F(Load, ANonPlayerIsOnlyAskedWhoItIs) {
    // The answer goes in the call's slot 1 and must be in place before the activation that asks
    // the question.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make(0);
    Clear();
    host.Activate(*e, 2);
#if SCENE_BUILD == SCENE_6
    // Friction is set before the player question, so in this build a non-player gets it too.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETFRICTION(@user, -3, 0, 0, 0)", "ISPLAYER(@user, empty)"));
#else
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
#endif
    EXPECT_FALSE(Pending(C::kGestionBruit));
}

TEST_F(Load, TheSavePileHoldsTheSixValuesInOrder) {
    Make();
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), kSavedValues);
    // All six entries are overwritten and a seventh is added, so the save has to show both what it
    // rewrites and what it leaves.
    r().savePile = Pile({QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(7.0)});
    // The save copies the members into the pile and not the reverse: the nines disappear and the
    // trailing 7 stays.
    Run(C::kOnSave);
    std::vector<double> saved = kSavedValues;
    saved.push_back(7);  // entries past the six are left
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), saved);
}

#if SCENE_BUILD == SCENE_2
TEST_F(Load, SituationTwosFirstAmbientRunComesSixToNineSecondsAfterTheLoad) {
    // The raw draws 0 and 32767 are the ends of the generator's range and stand for 0 and 100,
    // which give the shortest and longest delay.
    for (const auto& [draw, delay] : {std::pair{0, 6000.0}, std::pair{32767, 9000.0}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Make(0);
        Clear();
        host.Activate(*e, 2);
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{"STARTLOGIC(id#7, " + scene_test::Fmt(delay) + ", -1, empty)"});
        EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    }
}
#endif

#if SCENE_BUILD == SCENE_CLUB
// Each decor object turns for 3 + 0.07 r, r drawn anew for each: 3 at r = 0, 10 at r = 100.
TEST_F(Load, TheClubsDecorTurnsEndlesslyForADrawnDurationEach) {
    for (const auto& [draw, duration] : {std::pair{0, "3"}, std::pair{32767, "10"}}) {
        // Only the first draw is fixed by this seed, so only decor1's duration can be checked.
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Make(0);
        Clear();
        host.Activate(*e, 2);
        EXPECT_EQ(CallsOf("STARTANIMROTATE").at(0),
                  "STARTANIMROTATE(@decor1, 0, 1, 0, 360, 1, " + std::string(duration) + ", 1, -1, empty, empty)");
    }
    // In pile order, each with the next draw of the module's generator.
    qel::Random15 same;
    // A second generator with the same seed predicts the module's draws. It must draw once per
    // object in pile order, or each later duration would be off. A draw of 50 would give 3 + 3.5 =
    // 6.5.
    same.Seed(4242);
    std::vector<std::string> expected;
    double lastDraw = -1;
    for (int32_t k = 1; k <= kDecorCount; ++k) {
        lastDraw = same.Draw100();
        expected.push_back("STARTANIMROTATE(@decor" + std::to_string(k) + ", 0, 1, 0, 360, 1, " +
                           Fmt(3 + lastDraw * 0.07) + ", 1, -1, empty, empty)");
    }
    // Seeded before the spawn, so the match also relies on Make(0) taking no draws.
    C::QelRandom().Seed(4242);
    Make(0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAreArray(expected));
    EXPECT_EQ(Num(r().tempValue), lastDraw);  // the scratch value keeps the last draw
    // A pile of four turns four: the holder keeps the last decor object, never an exit.
    Make(0, 4);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@decor1, *)"), Like("STARTANIMROTATE(@decor2, *)"),
                                                        Like("STARTANIMROTATE(@decor3, *)"), Like("STARTANIMROTATE(@decor4, *)")));
    // The vector counts from 0, so decor[3] is the object named "decor4".
    EXPECT_TRUE(r().eventObject == Obj(*decor[3]));
}

// The club's ambient method only cancels its own pending run.
TEST_F(Load, TheClubsAmbientRunOnlyCancelsAPendingOne) {
    Make();
    // The club never arms this timer itself, so a pending run is planted by hand to give the
    // method something to cancel.
    host.StartTimer(*e, static_cast<uint32_t>(e->Id(C::kGestionBruit)), 4000, -1, false);
    ASSERT_TRUE(Pending(C::kGestionBruit));
    Clear();
    ASSERT_TRUE(Run(C::kGestionBruit));
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#6)"));
    EXPECT_FALSE(Pending(C::kGestionBruit));
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    EXPECT_EQ(Num(r().soundStep), 0);
    // Far beyond the planted 4000, so a run that survived or was armed again would have fired by
    // now.
    Advance(60000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}
#else
// Starts from a loaded scene with its ambient timer stopped and the record cleared, so the tests
// run the ambient method by hand.
class Sound : public LoadedScene {};

TEST_F(Sound, TheStepsPlayInOrderAndStartOverAfterTheLast) {
    // A load that runs the ambient method has already moved the step on, so it is put back to the
    // start.
    r().soundStep = QelData(0.0);
    // Goes one run past the last step, so the final pass must play step 0 again and leave the step
    // at 1.
    for (size_t run = 0; run <= kSteps.size(); ++run) {
        const Step& s = kSteps[run % kSteps.size()];
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("SOUNDSTART2")[0], SoundCall(s.entry, s.slot1, s.volume, s.slot6)) << "run " << run;
    }
    EXPECT_EQ(Num(r().soundStep), 1);
}

TEST_F(Sound, TheNextRunComesAfterTheDrawnDelayAndOnlyOneIsPending) {
#if SCENE_BUILD == SCENE_5
    // Situation 5 draws twice for its own sound before the delay's draw: the third draw of a
    // generator seeded alike gives the delay.
    for (uint32_t seed : {7u, 4242u}) {
        qel::Random15 same;
        same.Seed(seed);
        same.Draw100();
        same.Draw100();
        // A draw of 50 would give 4500.
        const double delay = same.Draw100() * 10 + kBase;
        C::QelRandom().Seed(seed);
        Clear();
        Run(C::kGestionBruit);
        // The scratch value keeps the delay itself, which allows a numeric comparison instead of
        // one on printed text.
        EXPECT_DOUBLE_EQ(Num(r().tempValue), delay);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(Like("STARTLOGIC(id#6, *, -1, empty)")));
    }
    // The delay's draw at 0 and 100: the range's ends.
    for (const auto& [draw, delay] : {std::pair{0.0, kBase}, std::pair{100.0, kTop}}) {
        // The first two draws may be anything from 0 to 100; the third is pinned, because it
        // decides the delay.
        ASSERT_TRUE(qel::test::SeedDraws(C::QelRandom(), {{0, 100}, {0, 100}, {draw, draw}}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{"STARTLOGIC(id#6, " + scene_test::Fmt(delay) + ", -1, empty)"});
    }
#else
    // In these builds the delay takes the first draw of the run, so seeding one draw is enough.
    for (const auto& [draw, delay] : {std::pair{0, kBase}, std::pair{32767, kTop}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{"STARTLOGIC(id#" + std::to_string(C::kGestionBruit) +
                                                                  ", " + scene_test::Fmt(delay) + ", -1, empty)"});
    }
#endif
    // Runs again while a run is already pending: the new timer must replace the old one, or two
    // cycles would play side by side.
    Run(C::kGestionBruit);
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

#if SCENE_BUILD == SCENE_5
TEST_F(Sound, SituationFivesOwnSoundTakesItsSlotsFromItsTwoDraws) {
    // Both draws are at the same end here: 0 gives slot 1 = 40, slot 2 = 0 and volume 70, and 100
    // gives 60, 100 and 90. Equal draws cannot show which one feeds which slot.
    for (const auto& [draw, expected] : {std::pair{0, "SOUNDSTART2(id#15, 40, 0, 70, 0, 0, 0, empty)"},
                                         std::pair{32767, "SOUNDSTART2(id#15, 60, 100, 90, 0, 0, 0, empty)"}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw, draw}));
        Clear();
        Run(C::kGestionBruit);
        // Index 1, because the ordinary step's sound comes first in the same run.
        EXPECT_EQ(CallsOf("SOUNDSTART2").at(1), expected);
    }
    // Distinct draws: the first gives the volume, the second slots 1 and 2.
    for (const auto& [first, second, expected] :
         {std::tuple{0, 32767, "SOUNDSTART2(id#15, 60, 100, 70, 0, 0, 0, empty)"},
          std::tuple{32767, 0, "SOUNDSTART2(id#15, 40, 0, 90, 0, 0, 0, empty)"}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({first, second}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("SOUNDSTART2").at(1), expected);
    }
}
#endif

#endif

}  // namespace
