// Loading the room, its ambient noise and the star; the saved camera settings and the presets.
#include "room_fixture.h"

using namespace room_test;

namespace {

// Builds on Room rather than LoadedRoom, so nothing is made before the test body. Each test
// chooses when the room is made, what its world holds and which activation flags it gets.
class Load : public Room {};

TEST_F(Load, OnLoadSetsThePlayerUpWatchesTheExitsAndRegistersFifteenClicks) {
    // Flags of 0 write the world without activating it. After the Clear, the trace holds just what
    // the activation with flag 2 does.
    Make(0);
    Clear();
    host.Activate(*e, 2);
    const std::vector<std::string> calls = Calls();
    // The range built below reaches begin() + 5, which would run past the end of a shorter trace.
    // The fatal check ends the test before that.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 5),
                ElementsAre("GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "SETFRICTION(@user, -3, 0, 0, 0)",
                            "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
                            "GETPILESIZE([@exit1, @exit2, @exit3], empty, empty)"));
    EXPECT_TRUE(r().avatar == Obj(host.User()));
    // The size query gives back two numbers, the declared size and the entries found. They agree
    // for this full pile; the test with a short pile tells them apart.
    EXPECT_EQ(Num(r().clickableCount), 3);
    EXPECT_EQ(Num(r().pileSideResult), 3);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @exit1, 0, -1, 1)", "WATCH(@user, @exit2, 0, -1, 1)",
                                              "WATCH(@user, @exit3, 0, -1, 1)"));
    std::vector<std::string> clicks;
    // The order counts because whole vectors are compared: the three exits come first, then twelve
    // objects, which makes the fifteen registrations.
    for (const char* o : {"@exit1", "@exit2", "@exit3", "@o1", "@o2", "@o3", "@o4", "@o5", "@o6", "@o43", "@o44",
                          "@o45", "@o46", "@o47", "@o48"})
        clicks.push_back(std::string("CALLBACKONEVENT(") + o + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(CallsOf("CALLBACKONEVENT"), clicks);
    // Dancers, then stars, each fetched whole and hidden in order; then the two endless timers.
    std::vector<std::string> hidden;
    for (int32_t n = 31; n <= 42; ++n) hidden.push_back("HIDE(" + O(n) + ")");
    EXPECT_EQ(CallsOf("HIDE"), hidden);
    // Entries 36 and 37 lie on either side of the border between dancers and stars, so a fetch
    // loop one step too long or too short shows up here.
    EXPECT_TRUE(r().dancer6 == Obj(*objects[36]));
    EXPECT_TRUE(r().star1 == Obj(*objects[37]));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#56, 5000, -1, empty)", "STARTLOGIC(id#6, 993, -1, empty)"));
    // CallsOf only proves the order among the timers. This also proves that nothing follows the
    // second one in the whole trace.
    EXPECT_EQ(calls.back(), "STARTLOGIC(id#6, 993, -1, empty)");
}

TEST_F(Load, TheBellPitchesComeFromTheBasePitch) {
    Make();
    // The pitches are equal-tempered steps above the fourth, 80: nine, seven and five semitones.
    // 80 × 2^(9/12) is about 134.5434. The tolerance covers the rounding to four decimals.
    EXPECT_NEAR(Num(r().bellPitch1), 134.5434, 1e-4);
    EXPECT_NEAR(Num(r().bellPitch2), 119.8646, 1e-4);
    EXPECT_NEAR(Num(r().bellPitch3), 106.7872, 1e-4);
    EXPECT_EQ(Num(r().bellPitch4), 80);
}

TEST_F(Load, AnEmptyClickablePileWatchesNothingAndTheRestRunsAllTheSame) {
    Make(0);
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
    // Of the fifteen registrations the three for exits fall away. The twelve for the room's own
    // objects don't depend on the exit pile.
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(12));
    EXPECT_THAT(CallsOf("STARTLOGIC"), SizeIs(2));
}

// A pile that declares room for three exits but holds two: the room counts its exits from the
// declared size (the query's first result), the third turn on the last exit found.
TEST_F(Load, TheExitLoopRunsToTheSizeThePileDeclares) {
    Make(0);
    QelData pile = Pile({Obj(*exits[0]), Obj(*exits[1])});
    pile.SetDoubleMaxValue(3);
    Write(aid::AID_CLICKABLE_PILE, pile);
    Clear();
    host.Activate(*e, 2);
    EXPECT_EQ(Num(r().clickableCount), 3);
    // The second result counts the two entries really held, while the declared 3 above is what
    // bounds the loop.
    EXPECT_EQ(Num(r().pileSideResult), 2);
    const std::string first = "WATCH(@user, " + host.Describe(Obj(*exits[0]), e) + ", 0, -1, 1)";
    const std::string second = "WATCH(@user, " + host.Describe(Obj(*exits[1]), e) + ", 0, -1, 1)";
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre(first, second, second));
}

TEST_F(Load, TheFirstAmbientSoundIsSoundSixtyFiveFiveSecondsAfterLoading) {
    Make();
    // Only the poller is stopped. LoadedRoom would have stopped the noise timer too, and that
    // timer is what this test measures.
    StopTimer(C::kGestionEvenementMidFreq);
    Clear();
    Advance(4999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#65, 50, 50, 90, 0, 0, 1000, empty)"));
}

class Noise : public LoadedRoom {};

TEST_F(Noise, ElevenSoundsPlayInTurnThenTheCycleStartsAgain) {
    std::vector<std::string> played;
    // Twelve runs for eleven sounds: the extra one shows the step going back to the first sound.
    for (int run = 0; run < 12; ++run) {
        Clear();
        Run(C::kGestionBruit);
        const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
        ASSERT_EQ(sounds.size(), 1u);
        played.push_back(sounds[0]);
    }
    std::vector<std::string> expected;
    // Sounds 65 to 71 (k from 0 to 6) play at 90, and the last four, 72 to 75, at 80.
    for (int32_t k = 0; k < 11; ++k)
        expected.push_back("SOUNDSTART2(id#" + std::to_string(65 + k) + ", 50, 50, " + (k <= 6 ? "90" : "80") +
                           ", 0, 0, 1000, empty)");
    expected.push_back(expected.front());
    EXPECT_EQ(played, expected);
    // The twelfth run played the sound of step 0 and moved on, so the step kept is that of the
    // next sound.
    EXPECT_EQ(Num(r().noiseStep), 1);
    // A step written from outside the cycle plays nothing and starts it again.
    r().noiseStep = QelData(11.0);
    Clear();
    Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(Num(r().noiseStep), 0);
}

TEST_F(Noise, TheNextSoundComesSixToSevenSecondsLaterByTheDraw) {
    // The delay is 6000 + value × 1000 / 32767 ms. The two ends of the draw give exactly 6000 and
    // 7000, and 16384 gives about 6500.015.
    const std::pair<int32_t, double> draws[] = {{0, 6000}, {32767, 7000}, {16384, 6000 + 16384 * 1000.0 / 32767}};
    for (const auto& [value, delay] : draws) {
        NextDraw(value);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Calls(), Contains("STARTLOGIC(id#56, " + host.Describe(QelData(delay)) + ", -1, empty)")) << value;
        // The pending run is cancelled before a new one is started. Without that, running the
        // method by hand would leave two chains of sounds going.
        EXPECT_EQ(Calls().front(), "STOPLOGIC(id#56)");
    }
    // Only one run is ever pending: the run at the time drawn plays the next sound.
    NextDraw(0);
    Run(C::kGestionBruit);
    Clear();
    Advance(5999);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
}

class Star : public LoadedRoom {};

TEST_F(Star, TheStarIsDrawnAmongSixAndTheSixthTakesTheRestOfTheRange) {
    // Draw r shows entry 37 + floor(r x 5.99 / 100): 83.47 and above is star 6.
    const std::pair<int32_t, int32_t> draws[] = {{0, 37},     {5470, 37},  {5471, 38},  {27328, 41},
                                                 {27351, 41}, {27352, 42}, {32767, 42}};
    // The pairs sit on the edges between entries. A value of 5470 scales to 0.99995, floors to 0
    // and shows 37; 5471 scales to 1.00013 and shows 38. The factor 5.99 keeps the top draw,
    // 32767, at 5 and so at entry 42; a factor of 6 would reach entry 43, which is no star.
    for (const auto& [value, entry] : draws) {
        NextDraw(value);
        Clear();
        Run(C::kApparitionEtoile);
        const std::vector<std::string> calls = Calls();
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0], "STOPLOGIC(id#44)");
        EXPECT_EQ(calls[1], "FLOOR(" + host.Describe(QelData(value * 100.0 / 32767 * 5.99 / 100)) + ", empty)") << value;
        EXPECT_EQ(calls[2], "SHOW(" + O(entry) + ")") << value;
        EXPECT_TRUE(r().shownStar == Obj(*objects[entry]));
        EXPECT_EQ(Num(r().workIndex3), 6);
        EXPECT_EQ(Num(r().workNumber), entry);
    }
}

TEST_F(Star, ASecondStarBeforeTheFirstIsHiddenLeavesTheFirstOut) {
    NextDraw(0);
    Run(C::kApparitionEtoile);
    NextDraw(32767);
    Run(C::kApparitionEtoile);
    Clear();
    // shownStar remembers a single star. The second appearance replaced object 37 with 42 there,
    // so the hiding reaches 42 alone.
    Run(C::kDisparitionEtoile);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#45)", "HIDE(@o42)"));
    EXPECT_TRUE(objects[37]->shown);
    EXPECT_FALSE(objects[42]->shown);
}

class Camera : public LoadedRoom {};

TEST_F(Camera, TheSavePileHoldsTheSixSettingsInOrder) {
    // A leftover entry of 7 shows that the rebuild empties the pile first, since the six settings
    // must then stand alone.
    r().savePile = Pile({QelData(7.0)});
    Clear();
    Run(C::kLogicActivate);
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE([7])"));
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0));
    // Two settings change, the third and the sixth, so the save must alter those two entries and
    // leave the other four as they were.
    r().cameraPosApplied = QelData(0.8);
    r().presetCameraActive = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    // The six writes follow the entry order, so call 2 writes entry 3 and call 5 writes entry 6.
    // Only the end is matched because the pile itself is printed first.
    EXPECT_THAT(Calls()[2], ::testing::EndsWith(", 3, 0.8)"));
    EXPECT_THAT(Calls()[5], ::testing::EndsWith(", 6, 1)"));
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.8, 0.8, 0.4, 0.8, 1));
}

TEST_F(Camera, ThePresetsUseThisRoomsCameraObjectAndDistances) {
    Walk();
    Run(C::kCameraF3);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    Ride();
    Clear();
    Run(C::kCameraF6);  // on the mount, after resetting the view of F3
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 50, 100, 150)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -100, 0, 0, 2, 0, 0)"));
    Clear();
    Run(C::kCameraF5);  // mounted: the mounted distance 1 differs from the one applied
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                     "SETCAMERAPOS(1)"));
    // The distance chosen on foot is kept apart, so F5 on the mount applies 1 without touching it.
    EXPECT_EQ(Num(r().cameraPosOnFoot), 2);
    // Leaving the preset view clears the flag, which is why F2 below makes no resetting SETCAMERA
    // call.
    EXPECT_EQ(Num(r().presetCameraActive), 0);
    Walk();
    Clear();
    Run(C::kCameraF2);  // on foot: 0.8
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(0.8)"));
    EXPECT_EQ(Num(r().cameraPosApplied), 0.8);
    Clear();
    Run(C::kTestCamera);  // unchanged: nothing applied
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
