// The island's look and sound: the light presets of each build and the look's transition, the
// music, the permanent ambience, the track's clock and the occasional sounds.
#include "island_fixture.h"

namespace island_test {
namespace {

// Fixture for the light and sound entry points on an island already built. Its helpers set a
// block's choice, run the look on a clean call log and read back what the module kept, so a test
// can compare module state with the host's record of calls.
class Ambience : public BuiltIsland {
protected:
    // Block numbers count from 1 here, as in the other calls to PileSet, while `Choices()` in the
    // block tests is indexed from 0.
    void SetVariant(int32_t block, double variant) { r().blockChoices.PileSet(block, N(variant)); }
    void Look(double variant) {
        // The choice has to be in place before the run, because Lumieres reads it to pick the
        // preset. Clearing in between means `CallsOf` afterwards sees this look alone.
        SetVariant(kLightBlock, variant);
        Clear();
        Run(C::kLumieres);
    }
    // Whether a handle names a running activity that entry point started.
    bool Running(const QelData& handle, const std::string& kind) const {
        // The handle's number is the key into the host's activities. The type test in the return
        // keeps a field that holds no number from passing as running, even if its numeric reading
        // happened to match a key.
        const auto it = host.activities.find(static_cast<int32_t>(handle.GetDoubleValue()));
        return handle.GetType() == QelData::TYPE_NUMBER && it != host.activities.end() && it->second.kind == kind;
    }
    // Collects the preset by walking the module's fields from `backgroundRed` to
    // `light4Intensity`, so it depends on their being declared side by side in this order:
    // background 0-2, ambient 3-5, fog 6-10, then four values for each light from 11, 15, 19 and
    // 23. A field added or moved inside that run shifts the indexes used by the tests.
    std::vector<double> Preset() {
        C& c = r();
        std::vector<double> out;
        for (const QelData* m = &c.backgroundRed; m <= &c.light4Intensity; ++m) out.push_back(m->GetDoubleValue());
        return out;
    }
};

// Each build's presets, pinned where they differ: background, ambient colour, fog colour and
// range, light 1's colour and intensity, light 3's colour and intensity.
struct PresetCase {
    double variant;
    // Background and ambient hold three values, fog five (colour, then near and far range), and
    // each light four (colour, then intensity).
    std::vector<double> background, ambient, fog, light1, light3;
};

// Only the table of the build being tested is run. The cases share one island, so each look
// overwrites the preset left by the one before, and variant 3 is what remains after the loop.
TEST_F(Ambience, TheLightBlocksVariantPicksTheBuildsPreset) {
    const std::vector<PresetCase> cases =
        kLocalUser ? std::vector<PresetCase>{
                         {1, {0.3490196, 0.6745098, 1}, {0.172549, 0.1215686, 0.1215686},
                          {0.8, 1, 1, 500, 20000}, {0.2588235, 0.2588235, 1, 3}, {1, 0.5019608, 0, 1.5}},
                         {2, {0.172549, 0.0470588, 0.4941176}, {0.1098039, 0.0745098, 0.0745098},
                          {1, 0.5019608, 0, 8000, 50000}, {0.2588235, 0.627451, 1, 0.5}, {0.6784314, 0.3568627, 1, 1}},
                         {3, {1, 0.0509804, 1}, {0.1098039, 0.0745098, 0.0745098},
                          {1, 0, 1, 0, 10000}, {1, 0, 1, 0.5}, {0.5019608, 1, 0, 1}}}
                   : std::vector<PresetCase>{
                         {1, {0.3529412, 0.545098, 0.9960784}, {0.1843137, 0.1333333, 0.1333333},
                          {0.7333333, 0.8117647, 1, 3000, 50000},
                          {0.2588235, 0.2588235, 1, 3}, {0.9921569, 0.7098039, 0.2823529, 2}},
                         {2, {0.172549, 0.0470588, 0.4941176}, {0.1098039, 0.0745098, 0.0745098},
                          {0.1529412, 0, 0.545098, 8000, 50000},
                          {0.2588235, 0.627451, 1, 0.5}, {1, 0.6588235, 0.3176471, 0.3}},
                         {3, {0.8901961, 0.5098039, 0.9333333}, {0.1254902, 0.0941176, 0.1372549},
                          {0.7137255, 0.8941176, 1, 500, 2000}, {0.5019608, 0, 1, 0.5}, {0.6, 0, 0, 1}}};
    for (const PresetCase& k : cases) {
        Look(k.variant);
        const std::vector<double> p = Preset();
        // 3 + 3 + 5 + 4 x 4 = 27. It asserts rather than expects because the slices below reach up
        // to index 26.
        ASSERT_EQ(p.size(), 27u);
        EXPECT_THAT(std::vector<double>(p.begin(), p.begin() + 3), ElementsAreArray(k.background)) << k.variant;
        EXPECT_THAT(std::vector<double>(p.begin() + 3, p.begin() + 6), ElementsAreArray(k.ambient)) << k.variant;
        EXPECT_THAT(std::vector<double>(p.begin() + 6, p.begin() + 11), ElementsAreArray(k.fog)) << k.variant;
        EXPECT_THAT(std::vector<double>(p.begin() + 11, p.begin() + 15), ElementsAreArray(k.light1)) << k.variant;
        EXPECT_THAT(std::vector<double>(p.begin() + 19, p.begin() + 23), ElementsAreArray(k.light3)) << k.variant;
        for (int i : {15, 16, 17, 18, 23, 24, 25, 26}) EXPECT_EQ(p[i], 0) << k.variant << " lights 2 and 4 stay dark";
    }
    // Variant 4 keeps the preset held; 2.9 reads as 2, and a light block number of 4.7 as block 4.
    Look(4);
    // Index 9 is the near end of the fog: 0 or 500 is variant 3's value, left from the loop's last
    // pass. The fog animation still starts although variant 4 has no preset of its own.
    const std::vector<double> held = Preset();
    EXPECT_EQ(held[9], kLocalUser ? 0 : 500);
    EXPECT_THAT(CallsOf("STARTANIMFOG"), ElementsAre(Like("STARTANIMFOG(empty, empty, %, %, empty, empty, empty, %, %, "
                                                          "%, 3, empty, empty, 3, 2, 1, %, empty)")));
    // The choice is still stored under `kLightBlock`, so the look finds it only if 4.7 is cut down
    // to a whole block number.
    r().lightBlock = N(4.7);
    Look(2.9);
    // Index 10 is the far end of the fog. Variant 2 has 50000 in both builds, while the variant 3
    // preset held until now has 10000 or 2000, so a look that ignored 2.9 would fail here.
    EXPECT_EQ(Preset()[10], 50000);
}

TEST_F(Ambience, TheLookStopsItsAnimationsAndMovesEveryLightThatIsNotZero) {
    Look(1);
    const std::vector<std::string> stops = CallsOf("STOPANIMPROC");
    // One stop each for background, ambient light and fog, then one for each of the four lights,
    // in that order. Light 2 is stopped too, although it is never started.
    ASSERT_EQ(stops.size(), 7u);
    EXPECT_THAT(stops[0], StartsWith("STOPANIMPROC(empty, 6, "));
    EXPECT_THAT(stops[1], StartsWith("STOPANIMPROC(empty, 4, "));
    EXPECT_THAT(stops[2], StartsWith("STOPANIMPROC(empty, 5, "));
    EXPECT_THAT(stops[3], StartsWith("STOPANIMPROC(@light1, 3, "));
    EXPECT_THAT(stops[4], StartsWith("STOPANIMPROC(0, 3, "));
    EXPECT_THAT(stops[6], StartsWith("STOPANIMPROC(@light4, 3, "));
    EXPECT_THAT(CallsOf("STARTANIMBACKGROUNDCOLOR"),
                ElementsAre(Like("STARTANIMBACKGROUNDCOLOR(empty, empty, empty, %, %, %, 3, 1, 1, %, empty)")));
    EXPECT_THAT(CallsOf("STARTANIMAMBIENTLIGHT"),
                ElementsAre(Like("STARTANIMAMBIENTLIGHT(empty, empty, empty, %, %, %, 3, 1, 1, %, empty)")));
    // Light 2 (0, dark in the preset) is left alone; light 3 (0, lit) is shown and switched on
    // first; lights 1 and 4 (objects) are moved, light 4 towards black.
    const std::string blank = "empty, empty, empty, empty, empty, empty, empty, empty, 3, 1, 1, %, empty)";
    // Both builds give light 1 a blue of 1 and an intensity of 3 in variant 1, hence the exact 3
    // in its last colour argument. Its red and green, and light 3's colour, are left open here.
    EXPECT_THAT(CallsOf("STARTANIMLIGHT"),
                ElementsAre(Like("STARTANIMLIGHT(@light1, empty, empty, empty, empty, %, %, 3, " + blank),
                            Like("STARTANIMLIGHT(0, empty, empty, empty, empty, %, %, %, " + blank),
                            Like("STARTANIMLIGHT(@light4, empty, empty, empty, empty, 0, 0, 0, " + blank)));
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(0)"));
    EXPECT_THAT(CallsOf("LIGHTON"), ElementsAre("LIGHTON(0)"));
    // Light 1's colour is its preset colour times its intensity.
    EXPECT_NEAR(r().light1Intensity.GetDoubleValue() * r().light1Red.GetDoubleValue(), 3 * 0.2588235, 1e-9);
    // A second look stops the handles the first one got back.
    const QelData fogHandle = r().fogAnim;
    // The handle is copied before this call because the second look stores a new one in the same
    // field.
    Look(1);
    EXPECT_THAT(CallsOf("STOPANIMPROC")[2], StartsWith("STOPANIMPROC(empty, 5, " + host.Describe(fogHandle, e)));
}

TEST_F(Ambience, EachAnimationKeepsTheHandleItGetsBackForTheNextLookToStop) {
    Look(1);
    // Pairs each handle field with the kind of activity it must name. Light 2 has no row since its
    // animation does not start in this preset.
    const struct {
        QelData C::*anim;
        const char* kind;
    } kept[] = {{&C::backgroundAnim, "STARTANIMBACKGROUNDCOLOR"}, {&C::ambientAnim, "STARTANIMAMBIENTLIGHT"},
                {&C::fogAnim, "STARTANIMFOG"},                    {&C::light1Anim, "STARTANIMLIGHT"},
                {&C::light3Anim, "STARTANIMLIGHT"},               {&C::light4Anim, "STARTANIMLIGHT"}};
    for (const auto& k : kept) EXPECT_TRUE(Running(r().*k.anim, k.kind)) << k.kind;
    // Describes a handle as it stands at the moment of the call, so the expected list must be
    // built before the second look replaces the handles.
    const auto h = [&](QelData C::*anim) { return host.Describe(r().*anim, e); };
    const std::vector<std::string> expected = {
        "STOPANIMPROC(empty, 6, " + h(&C::backgroundAnim) + ")", "STOPANIMPROC(empty, 4, " + h(&C::ambientAnim) + ")",
        "STOPANIMPROC(empty, 5, " + h(&C::fogAnim) + ")",        "STOPANIMPROC(@light1, 3, " + h(&C::light1Anim) + ")",
        "STOPANIMPROC(0, 3, 0)",  // light 2, dark, was never started
        "STOPANIMPROC(0, 3, " + h(&C::light3Anim) + ")",         "STOPANIMPROC(@light4, 3, " + h(&C::light4Anim) + ")"};
    Look(1);
    EXPECT_THAT(CallsOf("STOPANIMPROC"), ElementsAreArray(expected));
}

// The music block's variant: its track (with the draw of variant 2) and its permanent sound.
struct MusicCase {
    double variant;
    // A raw draw from 0 to 32767, scaled to 0-100: 16383 gives 49.998 and stays on the first track
    // of variant 2, 16384 gives 50.002 and moves to the second.
    int32_t rand;
    const char* track;
    const char* permanent;
};

TEST_F(Ambience, TheMusicBlocksVariantPicksTrackAndPermanentSound) {
    // Variants 7 and 0 have no entry of their own and fall back to track 27 and permanent sound
    // 29. Their draw of 0 would give track 26 under variant 2, so the fallback does not come from
    // the draw.
    const MusicCase cases[] = {{1, 0, "id#25", "id#29"},     {2, 0, "id#26", "id#30"}, {2, 32767, "id#27", "id#30"},
                               {2, 16383, "id#26", "id#30"}, {2, 16384, "id#27", "id#30"},  // 49.998 and 50.002
                               {3, 0, "id#28", "id#31"},     {7, 0, "id#27", "id#29"}, {0, 0, "id#27", "id#29"}};
    for (const MusicCase& k : cases) {
        SetVariant(kMusicBlock, k.variant);
        NextRand({k.rand});
        // The sounds the last run kept are stopped and their handles given to the new ones.
        const std::string music = host.Describe(r().musicSound, e), ambience = host.Describe(r().ambienceSound, e);
        // The old handles are described before this point, since the two runs below replace them.
        Clear();
        Run(C::kMusique);
        Run(C::kAmbiancePerm);
        const std::vector<std::string> calls = Calls();
        // Four calls from each entry point: stop the old sound, start the new one, then stop and
        // restart a timer. Musique fills indexes 0-3 and AmbiancePerm 4-7.
        ASSERT_EQ(calls.size(), 8u) << k.variant;
        EXPECT_EQ(calls[0], "SOUNDSTOP(" + music + ")");
        EXPECT_EQ(calls[1], std::string("SOUNDSTART2(") + k.track + ", 50, 50, 90, 0, 0, 0, " + music + ")") << k.variant;
        EXPECT_EQ(calls[2], "STOPLOGIC(id#16)");
        EXPECT_EQ(calls[3], "STARTLOGIC(id#16, 3000, -1, empty)");
        EXPECT_EQ(calls[4], "SOUNDSTOP(" + ambience + ")");
        EXPECT_EQ(calls[5], std::string("SOUNDSTART2(") + k.permanent + ", 50, 50, 70, 1, 0, 0, " + ambience + ")")
            << k.variant;
        EXPECT_TRUE(Running(r().musicSound, "SOUNDSTART2"));
        EXPECT_TRUE(Running(r().ambienceSound, "SOUNDSTART2"));
        EXPECT_EQ(calls[6], "STOPLOGIC(id#14)");
        EXPECT_EQ(calls[7], "STARTLOGIC(id#14, 8567, -1, empty)");
        // A new track starts its age from 0, which Ambiance later reads to decide whether the
        // music may change.
        EXPECT_EQ(Num(r().musicElapsed), 0);
    }
}

TEST_F(Ambience, TheTracksClockCountsInThreesUntilAHundred) {
    Run(C::kMusique);
    // Ambiance can start the music again once the track is older than 16, which would reset the
    // count in the middle of this test.
    StopTimer(C::kAmbiance);
    // Each tick of 3000 ms adds 3. After 5 + 28 = 33 ticks the count is 99, still under 100, so
    // one more tick takes it to 102. From there further ticks leave it alone.
    Advance(3000 * 5);
    EXPECT_EQ(Num(r().musicElapsed), 15);
    Advance(3000 * 28);
    EXPECT_EQ(Num(r().musicElapsed), 99);
    Advance(3000);
    EXPECT_EQ(Num(r().musicElapsed), 102);
    Advance(3000 * 3);
    EXPECT_EQ(Num(r().musicElapsed), 102);
}

// One run of Ambiance: the variant, the draw, the track's age and what it plays.
struct AmbianceCase {
    double variant;
    int32_t rand;
    double elapsed;
    const char* plays;  // an occasional sound, "music" or nothing
};

// The draw picks one of three options for variant 1 and one of four for variant 3. The last option
// is the music, and it plays only when the track's age is above 16.
TEST_F(Ambience, TheOccasionalSoundsOrTheMusicAgainEveryRun) {
    // The bounds fit 100 / 2.99 = 33.445 and 100 / 3.99 = 25.063. For variant 1, 10958 scales to
    // 33.442 and plays sound 32, while 10959 scales to 33.445 and plays 33. At the top draw, ages
    // 15 and 16 play nothing and 18 restarts the music, so the age test is strict.
    const AmbianceCase cases[] = {
        {1, 0, 0, "id#32"},        {1, 16000, 0, "id#33"},     {1, 32767, 15, ""},        {1, 32767, 18, "music"},
        {3, 0, 0, "id#34"},        {3, 20000, 0, "id#36"},     {3, 32767, 18, "music"},   {3, 27000, 18, "music"},
        {2, 32767, 16, ""},
        // Each side of each option's bound: three options below 33.445 and 66.890, four below
        // 25.065, 50.127 and 75.188.
        {1, 10958, 18, "id#32"},   {1, 10959, 18, "id#33"},    {1, 21917, 18, "id#33"},   {1, 21918, 18, "music"},
        {3, 8212, 18, "id#34"},    {3, 8213, 18, "id#35"},     {3, 16424, 18, "id#35"},   {3, 16425, 18, "id#36"},
        {3, 24636, 18, "id#36"},   {3, 24637, 18, "music"},
    };
    for (const AmbianceCase& k : cases) {
        SetVariant(kMusicBlock, k.variant);
        // Set directly instead of through the clock, whose steps of 3 go from 15 to 18 and would
        // miss the limit of 16.
        r().musicElapsed = N(k.elapsed);
        // The first value decides the option; the 0 behind it is there for a second draw within
        // the same run.
        NextRand({k.rand, 0});
        Clear();
        Run(C::kAmbiance);
        const std::vector<std::string> calls = Calls();
        ASSERT_GE(calls.size(), 3u);
        // The timer is armed again before anything is chosen, so a run that plays nothing still
        // leads to the next one.
        EXPECT_EQ(calls[0], "STOPLOGIC(id#14)");
        EXPECT_EQ(calls[1], "STARTLOGIC(id#14, 8567, -1, empty)");
        EXPECT_THAT(calls[2], StartsWith("FLOOR("));
        const std::string plays = k.plays;
        if (plays == "music") {
            // The three calls common to every run plus the four that Musique makes. The age going
            // from 18 to 0 confirms that the track really started over.
            EXPECT_EQ(calls.size(), 7u) << k.variant << " " << k.rand;
            EXPECT_EQ(Num(r().musicElapsed), 0);
        } else if (plays.empty()) {
            EXPECT_EQ(calls.size(), 3u) << k.variant << " " << k.rand;
        } else {
            // An occasional sound adds a single call, with empty as its last argument where the
            // music and the permanent sound pass the handle they kept.
            EXPECT_THAT(std::vector<std::string>(calls.begin() + 3, calls.end()),
                        ElementsAre("SOUNDSTART2(" + plays + ", 50, 50, 90, 0, 0, 0, empty)"))
                << k.variant << " " << k.rand;
        }
    }
}

}  // namespace
}  // namespace island_test
