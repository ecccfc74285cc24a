// The instrument's notes and key movements, the three tunes, the melody check of the puzzle,
// and the ambient noises and music.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

#include "qel/random.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// A seed of the room library's own generator whose first draw is `value` (0 to 32767), and
// the draws a seed gives, as the module makes them.
uint32_t SeedFor(int32_t value) {
    // The search can take many seeds and several tests ask for the same values, so found seeds are
    // kept for the whole test program.
    static std::map<int32_t, uint32_t> found;
    if (auto it = found.find(value); it != found.end()) return it->second;
    // The loop has no limit and ends only on a match, so the value must lie within the generator's
    // range of 0 to 32767.
    for (uint32_t seed = 1;; ++seed) {
        qel::Random15 trial;
        trial.Seed(seed);
        if (trial.Next() == value) return found[value] = seed;
    }
}
// Works on a generator of its own, so predicting the draws does not move the room's generator
// forward. To compare the two, seed the room with the same number right before the run.
std::vector<double> DrawsOf(uint32_t seed, int n) {
    qel::Random15 trial;
    trial.Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(trial.Draw100());
    return out;
}
// The generator is reached through the class and not through a room, so its state is shared. Each
// draw moves it on, which is why the tests seed it just before the handler they check.
void SeedRoom(uint32_t seed) { C::QelRandom().Seed(seed); }

class Music : public LoadedRoom {
protected:
    // Plays a note on its key as the player does: the click, its key's motion, the lock.
    void Play(int32_t note) {
        // Notes 1 to 7 lie on click positions 23 to 29, so note 3 is 22 + 3 = 25. Note 8 is out of
        // that row, on position 16.
        Click(note == 8 ? 16 : 22 + note);
        // Ending the motion frees the keys for the next note, and the 500 ms then let the click
        // lock run out. Without both steps a following Play could be swallowed or move no key.
        host.FinishAll();
        Advance(500);
    }
    void PlayAll(std::initializer_list<int32_t> notes) {
        for (int32_t n : notes) Play(n);
    }
    // The delays and keys a tune routine starts.
    std::vector<std::string> Schedule() {
        // Cuts "STARTLOGIC(id#76, 1600, -1, empty)" down to "id#76, 1600": 11 is the length of the
        // name with its bracket, and ", -1" marks the end of the delay.
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("STARTLOGIC")) out.push_back(c.substr(11, c.find(", -1") - 11));
        return out;
    }
    // Builds the same "key, delay" text that Schedule cuts out, so the two can be compared
    // directly.
    static std::string Row(int32_t key, int ms) { return Key(key) + ", " + std::to_string(ms); }
};

// ---------------------------------------------------------------- notes

struct NoteCase {
    int32_t key;
    // Both are factors on the base pitch 25. For note 1 the two sounds get 25 * 1 and 25 * 0.8409
    // = 21.02.
    double mainFactor, secondFactor;
    // Kept as text because it is pasted into the expected call.
    std::string secondVolume;
    int32_t firstPart;  // key parts: first, +57, +64
};

TEST_F(Music, EachNoteSoundsTwiceAtItsPitchesAndMovesItsKey) {
    const NoteCase cases[] = {
        {C::kSonneNote1, 1, 0.840896415253715, "75", 42},
        {C::kSonneNote2, 1.12246204830937, 0.943874312681693, "75", 43},
        {C::kSonneNote3c, 1.25992104989487, 1, "75", 44},
        {C::kSonneNote4a, 1.33483985417003, 1.12246204830937, "75", 45},
        {C::kSonneNote5, 1.49830707687668, 1.25992104989487, "75", 46},
        {C::kSonneNote6, 0.943874312681693, 0.749153538438341, "60", 47},
        {C::kSonneNote7, 0.840896415253715, 0.667419927085017, "1", 48},
    };
    for (const NoteCase& n : cases) {
        // A run is compared with its complete list of six calls, so nothing from the note before
        // may remain.
        Clear();
        Run(n.key);
        // The handler first stops its own timer, then starts the two sounds, then moves three
        // parts. For note 1 these are 42, 42 + 57 = 99 and 42 + 64 = 106. Only the first move
        // names an end handler, id#88, so the key is reported free once and not three times.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(n.key) + ")",
                                         Like("SOUNDSTART2(id#3, " + Fmt(25 * n.mainFactor) + ", 50, 100, 0, 0, 0, %)"),
                                         Like("SOUNDSTART2(id#3, " + Fmt(25 * n.secondFactor) + ", 50, " +
                                              n.secondVolume + ", 0, 0, 0, %)"),
                                         Like("STARTANIMTRANSLATE2(" + O(n.firstPart) + ", 0, 50, 0, 0.1, 9, 1, %, id#88)"),
                                         Like("STARTANIMTRANSLATE2(" + O(n.firstPart + 57) + ", 0, 10, 0, 0.1, 9, 1, %, empty)"),
                                         Like("STARTANIMTRANSLATE2(" + O(n.firstPart + 64) + ", 0, -10, 0, 0.1, 9, 1, %, empty)")))
            << n.key;
        // Without this the keys would still count as moving and the next note would give its
        // sounds but none of its three moves.
        host.FinishAll();  // finSonneNote
    }
}

TEST_F(Music, NoteEightHasItsOwnSecondSoundKeepsTheMainHandleAndMovesItsOwnKeys) {
    Run(C::kSonneNote8);
    // The second sound is a sound of its own, id#124, with a fixed 50 in place of a pitch worked
    // out from 25. It gets an empty handle, so it leaves the stored one alone.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#3, " + Fmt(25 * 0.749153538438341) + ", 50, 100, 0, 0, 0, %)"),
                                                    "SOUNDSTART2(id#124, 50, 50, 100, 0, 0, 0, empty)"));
    // Index 1 is the call after STOPLOGIC, that is, the main sound. Its text from "[7]=" on holds
    // the handle it gave back, which must still be the one in the room after the second sound.
    const std::string main = host.calls(e)[1];
    EXPECT_EQ("[7]=" + Fmt(Num(r().soundHandle)), main.substr(main.rfind("[7]=")));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre(::testing::StartsWith("STARTANIMTRANSLATE2(@o134, "), ::testing::StartsWith("STARTANIMTRANSLATE2(@o135, "),
                            ::testing::StartsWith("STARTANIMTRANSLATE2(@o136, ")));
    // Part 49 is where the row 42 to 48 of the other notes would go on. Note 8 uses 134 to 136
    // instead.
    EXPECT_THAT(Calls(), Not(Contains(::testing::HasSubstr("@o49"))));
}

TEST_F(Music, WhileAKeyMovesANoteSoundsButMovesNoKey) {
    Run(C::kSonneNote1);
    Clear();
    Run(C::kSonneNote2);
    // The sounds do not depend on the lock, only the three moves do.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(2));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    // Ends the motion of note 1, whose end handler clears keyAnimating. The same note then moves
    // its key.
    host.FinishAll();
    EXPECT_EQ(Num(r().keyAnimating), 0);
    Clear();
    Run(C::kSonneNote2);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(3));
}

// ---------------------------------------------------------------- tunes

TEST_F(Music, TheTunesScheduleTheirNotesAndTheCommonEnd) {
    // The delays all count from the start of the tune. A repeated note uses another lettered
    // handler, such as 3, 3a and 3b, so that each repeat keeps a timer of its own. The 15 notes
    // are the phrase of stage 1, and Melodie2 follows at 8700.
    Run(C::kMelodie1);
    EXPECT_THAT(Schedule(), ElementsAre(Row(C::kSonneNote3, 1100), Row(C::kSonneNote3a, 1600), Row(C::kSonneNote4, 2100),
                                        Row(C::kSonneNote5, 2600), Row(C::kSonneNote5a, 3100), Row(C::kSonneNote4a, 3600),
                                        Row(C::kSonneNote3b, 4100), Row(C::kSonneNote2, 4600), Row(C::kSonneNote1, 5100),
                                        Row(C::kSonneNote1a, 5600), Row(C::kSonneNote2a, 6100), Row(C::kSonneNote3c, 6600),
                                        Row(C::kSonneNote3d, 7100), Row(C::kSonneNote2b, 7850), Row(C::kSonneNote2c, 8350),
                                        Row(C::kMelodie2, 8700)));
    Clear();
    // This is the phrase of stages 2 and 4: it leaves the first tune at the thirteenth note and
    // closes with 2, 1, 1. It chains to the common end at 8500 and not to another tune.
    Run(C::kMelodie2);
    EXPECT_THAT(Schedule(), ElementsAre(Row(C::kSonneNote3, 1100), Row(C::kSonneNote3a, 1600), Row(C::kSonneNote4, 2100),
                                        Row(C::kSonneNote5, 2600), Row(C::kSonneNote5a, 3100), Row(C::kSonneNote4a, 3600),
                                        Row(C::kSonneNote3b, 4100), Row(C::kSonneNote2, 4600), Row(C::kSonneNote1, 5100),
                                        Row(C::kSonneNote1a, 5600), Row(C::kSonneNote2a, 6100), Row(C::kSonneNote3c, 6600),
                                        Row(C::kSonneNote2b, 7100), Row(C::kSonneNote1b, 7850), Row(C::kSonneNote1c, 8350),
                                        Row(C::kfinMelodie, 8500)));
    Clear();
    // The bridge has 17 notes, with note 8 as the last, and is the phrase that stage 3 asks for.
    // It too goes on to Melodie2, at 9450.
    Run(C::kMelodie3);
    EXPECT_THAT(Schedule(), ElementsAre(Row(C::kSonneNote2, 1100), Row(C::kSonneNote2a, 1600), Row(C::kSonneNote3, 2100),
                                        Row(C::kSonneNote1, 2600), Row(C::kSonneNote2b, 3100), Row(C::kSonneNote3a, 3600),
                                        Row(C::kSonneNote4, 4100), Row(C::kSonneNote3b, 4600), Row(C::kSonneNote1a, 5100),
                                        Row(C::kSonneNote2c, 5600), Row(C::kSonneNote3c, 6100), Row(C::kSonneNote4a, 6600),
                                        Row(C::kSonneNote3d, 7100), Row(C::kSonneNote2d, 7600), Row(C::kSonneNote1b, 8100),
                                        Row(C::kSonneNote2e, 8600), Row(C::kSonneNote8, 9100), Row(C::kMelodie2, 9450)));
}

TEST_F(Music, ADemonstrationFromTheControlEnds17400msAfterTheClickWithMelodie1And18150WithMelodie3) {
    for (const bool bridge : {false, true}) {
        // The first two stages decide which tune the control plays: with both at 0 it is Melodie1,
        // with both at 1 it is Melodie3.
        r().melodyStage1 = r().melodyStage2 = QelData(bridge ? 1.0 : 0.0);
        Click(11);
        EXPECT_EQ(Num(r().tunePlaying), 1);
        // The times add up from the schedules: 200 + 8700 + 8500 = 17400 with Melodie1, and 200 +
        // 9450 + 8500 = 18150 with Melodie3, where 200 is the wait between the click and the first
        // tune.
        const int64_t clicked = host.Now();
        int64_t ended = -1;
        for (int64_t t = 0; t < 20000 && ended < 0; t += 50) {
            Advance(50);
            // Nothing else ends the key motions here, so each step finishes them by hand.
            host.FinishAll();
            if (Num(r().tunePlaying) == 0) ended = host.Now() - clicked;
        }
        // Ended within the 50 ms step that holds the time.
        EXPECT_LE(ended, bridge ? 18200 : 17450);
        // Also catches a tune that does not end within the 20 s of the loop, as ended is then
        // still -1.
        EXPECT_GT(ended, bridge ? 18150 - 50 : 17400 - 50);
        EXPECT_TRUE(Pending(C::kretourCameraJoueur));  // the 20 s shot still holds
        // Takes the clock past the end of the 20 s shot, so the second round starts with the
        // camera free.
        Advance(5000);
    }
}

TEST_F(Music, AKeyClickedDuringATuneTakesOnlyItsBaseNoteOutOfTheTune) {
    Run(C::kMelodie1);
    // Play uses up 500 ms, so the click comes before note 3 is due at 1100. The handler the click
    // runs stops its own timer first, and that takes the tune's pending note 3 away. Note 3a has
    // another id and stays.
    Play(3);
    EXPECT_FALSE(Pending(C::kSonneNote3));
    EXPECT_TRUE(Pending(C::kSonneNote3a));
    Clear();
    // From 500 this reaches 2100, past both 1100 and 1600, so a note 3 that was still pending
    // would have shown up.
    Advance(1600);
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#76)"));  // SonneNote3a still sounds
    EXPECT_THAT(CallsOf("STOPLOGIC"), Not(Contains("STOPLOGIC(id#75)")));
}

// ---------------------------------------------------------------- melody check

TEST_F(Music, TheFourStagesPassOnTheirPhrasesWrongNotesBeforeDoNoHarm) {
    PlayAll({7, 6, 1});  // noise first
    // Fourteen of the fifteen notes, so that the check below proves the stage is still closed one
    // note before the end.
    PlayAll({3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 3, 2});
    EXPECT_EQ(Num(r().melodyStage1), 0);
    Play(2);  // the 15th
    EXPECT_EQ(Num(r().melodyStage1), 1);
    // No tail of the first phrase begins the second: stage 2 needs its 15 notes.
    PlayAll({3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1});
    EXPECT_EQ(Num(r().melodyStage2), 0);
    Clear();
    // The last note is played apart from the rest, after a Clear, so that the calls it sets off
    // can be checked alone.
    Play(1);
    EXPECT_EQ(Num(r().melodyStage2), 1);
    // The room plays the bridge with the camera on the instrument.
    EXPECT_EQ(Num(r().tunePlaying), 1);
    // The hold of 20000 outlasts the bridge demonstration, which takes 18150 from start to end.
    EXPECT_EQ(Num(r().shotHoldTime), 20000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o75, 0, 0, 0, @o36, 0, 1000, 0, 1, 0, 2, 3, 0)"));
    // Play lets 500 ms pass after its click, while the bridge starts after 200, so the tune may be
    // waiting or may already have run. Either is accepted.
    EXPECT_TRUE(Pending(C::kMelodie3) || !host.lines("ExecuteMethode(id#62)").empty());
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(C::kMelodie3)));  // keep the demonstration out
    // If Melodie3 has already run, its notes are on timers of their own, and they would sound and
    // move keys between the clicks below. The loop relies on the lettered handlers having ids
    // between those of notes 1 and 8.
    for (int32_t k = C::kSonneNote1; k <= C::kSonneNote8; ++k) host.StopTimers(*e, static_cast<uint32_t>(Host::id(k)));
    // Stage 3: the bridge's 17 notes; its 17th must be note 8.
    PlayAll({2, 2, 3, 1, 2, 3, 4, 3, 1, 2, 3, 4, 3, 2, 1, 2, 7});
    EXPECT_EQ(Num(r().melodyStage3), 0);
    // After the wrong ending with 7 the phrase is played again from its start. Sixteen right notes
    // are still not enough.
    PlayAll({2, 2, 3, 1, 2, 3, 4, 3, 1, 2, 3, 4, 3, 2, 1, 2});
    EXPECT_EQ(Num(r().melodyStage3), 0);
    Play(8);
    EXPECT_EQ(Num(r().melodyStage3), 1);
    // The bridge alone does not finish the puzzle: stage 4 asks for the phrase of stage 2 once
    // more.
    EXPECT_EQ(Num(r().melodyStage4), 0);
    PlayAll({3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1});
    EXPECT_EQ(Num(r().melodyStage4), 1);
}

TEST_F(Music, InAFreshRoomTheBridgeNeedsAllSeventeenNotes) {
    r().melodyStage1 = r().melodyStage2 = QelData(1.0);
    r().tunePlaying = QelData(1.0);
    // The window slides over the two positions that were 0.
    PlayAll({2, 3, 1, 2, 3, 4, 3, 1, 2, 3, 4, 3, 2, 1, 2, 8});
    EXPECT_EQ(Num(r().melodyStage3), 0);
    // Sixteen notes are shifted into seventeen positions with the newest at the end, so one
    // starting 0 is left in front where the phrase needs its first 2.
    EXPECT_EQ(Num(r().playedNote1), 0);
    EXPECT_EQ(Num(r().playedNote17), 8);
}

TEST_F(Music, PassingStageTwoWhileATunePlaysStartsNoBridge) {
    r().melodyStage1 = QelData(1.0);
    // A tune already counts as playing, so passing the stage must set its flag but start neither
    // the shot nor the 200 ms timer of the bridge.
    r().tunePlaying = QelData(1.0);
    Clear();
    PlayAll({3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1});
    EXPECT_EQ(Num(r().melodyStage2), 1);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), Not(Contains("STARTLOGIC(id#62, 200, -1, empty)")));
}

TEST_F(Music, AfterThePuzzleRestartsTheWindowStillHoldsItsNotes) {
    r().melodyStage1 = r().melodyStage2 = r().melodyStage3 = QelData(1.0);
    PlayAll({3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1});
    EXPECT_EQ(Num(r().melodyStage4), 1);
    // This handler sets the puzzle back, but it clears only the stages and leaves the played
    // notes.
    Run(C::kAtterrissagePlateforme3);
    EXPECT_EQ(Num(r().melodyStage1), 0);
    // For a phrase of 15 notes the newest one sits at position 15, here the closing 1. In the
    // bridge test above the newest sits at 17.
    EXPECT_EQ(Num(r().playedNote15), 1);
    // The second phrase's end shares no tail with the first phrase's start: 15 notes again.
    PlayAll({3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 3, 2});
    EXPECT_EQ(Num(r().melodyStage1), 0);
    Play(2);
    EXPECT_EQ(Num(r().melodyStage1), 1);
}

// ---------------------------------------------------------------- ambient sound

TEST_F(Music, TheNoiseCycleHasElevenStepsEachSoundWithItsVolume) {
    std::vector<std::string> sounds;
    // Twelve runs for a cycle of eleven: the last must give the same sound as the first, id#115.
    for (int i = 0; i < 12; ++i) {
        Clear();
        Run(C::kGestionBruit);
        // Stops the test when there is no sound, since the next line takes the first entry.
        ASSERT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
        const std::string c = CallsOf("SOUNDSTART2")[0];
        // 12 is the length of "SOUNDSTART2(", so the sound id comes first in what is left.
        sounds.push_back(c.substr(12));
    }
    EXPECT_THAT(sounds, ElementsAre("id#115, 50, 50, 80, 0, 0, 1000, empty)", "id#116, 50, 50, 90, 0, 0, 1000, empty)",
                                    "id#117, 50, 50, 85, 0, 0, 1500, empty)", "id#115, 50, 50, 80, 0, 0, 1000, empty)",
                                    "id#118, 50, 50, 80, 0, 0, 1000, empty)", "id#117, 50, 50, 85, 0, 0, 1500, empty)",
                                    "id#119, 50, 50, 80, 0, 0, 1000, empty)", "id#116, 50, 50, 90, 0, 0, 1000, empty)",
                                    "id#117, 50, 50, 85, 0, 0, 1500, empty)", "id#118, 50, 50, 80, 0, 0, 1000, empty)",
                                    "id#119, 50, 50, 80, 0, 0, 1000, empty)", "id#115, 50, 50, 80, 0, 0, 1000, empty)"));
}

TEST_F(Music, TheNoiseAndMusicDelaysSpanTheirRangesFromDrawsZeroTo100) {
    // The delay is 4000 plus 100 times a draw from 0 to 100. The lowest raw value gives 4000, and
    // the highest, 32767, is a draw of 100 and gives 14000.
    const struct {
        int32_t value;
        std::string delay;
    } cases[] = {{0, "4000"}, {32767, "14000"}};
    for (const auto& k : cases) {
        SeedRoom(SeedFor(k.value));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#54, " + k.delay + ", -1, empty)"));
    }
    // The music takes two draws: the pick, then the delay.
    for (const int32_t value : {0, 32767}) {
        // The delay comes from the second draw, which the chosen first value does not reveal, so
        // it is worked out with the same seed. It lies between 50000 and 70000.
        const uint32_t seed = SeedFor(value);
        SeedRoom(seed);
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    ElementsAre("STARTLOGIC(id#55, " + Fmt(DrawsOf(seed, 2)[1] * 200 + 50000) + ", -1, empty)"));
        EXPECT_THAT(Sounds(), ElementsAre("id#120"));  // picks 1 and 7: track 1
    }
}

TEST_F(Music, TheMusicPickOfSevenStopsWhatPlaysAndStoresTheNewHandle) {
    // The values come in pairs at the edges of the seven picks. 4687 * 6.99 / 32767 is 0.99985,
    // which floors to 0 and gives pick 1; 4688 gives 1.00006 and pick 2. Seven picks share four
    // tracks: 120, 121, 122, 123, 121, 122, 120.
    const struct {
        int32_t value;
        std::string sound;
    } cases[] = {
        {0, "id#120, 50, 50, 80, 0, 0, 1000"},     {4687, "id#120, 50, 50, 80, 0, 0, 1000"},
        {4688, "id#121, 50, 50, 90, 0, 0, 0"},     {9375, "id#121, 50, 50, 90, 0, 0, 0"},
        {9376, "id#122, 50, 50, 90, 0, 0, 0"},     {14063, "id#122, 50, 50, 90, 0, 0, 0"},
        {14064, "id#123, 50, 50, 0, 0, 0, 1000"},  {18750, "id#123, 50, 50, 0, 0, 0, 1000"},
        {18751, "id#121, 50, 50, 90, 0, 0, 0"},    {23438, "id#121, 50, 50, 90, 0, 0, 0"},
        {23439, "id#122, 50, 50, 90, 0, 0, 0"},    {28126, "id#122, 50, 50, 90, 0, 0, 0"},
        {28127, "id#120, 50, 50, 80, 0, 0, 1000"}, {32767, "id#120, 50, 50, 80, 0, 0, 1000"},
    };
    for (const auto& k : cases) {
        // Taken before the run because the run replaces it. In the first round it is empty, later
        // it is the handle of the round before.
        const QelData before = r().musicHandle;
        const uint32_t seed = SeedFor(k.value);
        SeedRoom(seed);
        r().scratchIndex3 = QelData(1213.0);  // an old pick: it must not go to FLOOR
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        const std::vector<std::string> calls = Calls();
        ASSERT_THAT(calls, SizeIs(5)) << k.value;
        EXPECT_THAT(calls[1], ::testing::StartsWith("SOUNDSTOP(" + host.Describe(before, e) + ")"));
        // The 0.01 keeps the top draw below 7: 100 * 6.99 / 100 floors to 6, which plus 1 is pick
        // 7. With a plain 7 it would become 8.
        const double scaled = DrawsOf(seed, 1)[0] * (7 - 0.01) / 100;
        EXPECT_EQ(calls[2], "FLOOR(" + Fmt(scaled) + ", empty)") << k.value;
        EXPECT_EQ(Num(r().scratchIndex3), std::floor(scaled) + 1) << k.value;  // what came back, plus 1
        // The channel goes in as the stop left it (empty before any music) and keeps the new one.
        EXPECT_EQ(calls[3], "SOUNDSTART2(" + k.sound + ", " + host.Describe(before, e) + ")") << k.value;
        EXPECT_NE(r().musicHandle, before);
        // The field must hold the handle this start gave back, since the next change stops the
        // music through it.
        EXPECT_EQ(Num(r().musicHandle), Returned("SOUNDSTART2")) << k.value;
    }
}

}  // namespace
