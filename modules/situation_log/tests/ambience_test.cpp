// The ambience: presets, transitions, applying at once and animated, the phase of the day,
// the ambience modes and the progressive mode.
#include <cmath>

#include "situation_fixture.h"

using namespace situation_test;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Preset piles in member order: morning 1, fine day 2, bad day 3, evening 4, night 5, dark night 6,
// anguish day 7, anguish night 8, warm day 9, cold day 10, custom 1 to 8 as 11 to 18.
enum Pile { kMorning = 1, kFineDay, kBadDay, kEvening, kNight, kDarkNight, kAnguishDay, kAnguishNight, kWarm, kCold,
            kCustom1 };
// The whole part names the pile and the thousandths the position, so Entry(4, 27) is 4.027. A
// value read from the wrong pile or from a shifted slot is therefore visible in the number itself.
double Entry(int pile, int k) { return pile + k / 1000.0; }

// Gives each test a situation whose 18 preset piles and four lights are known. Tests fill the
// record of 27 parameters, run a method by its index and read back the record and the logged
// calls.
class Ambience : public Situation {
protected:
    void SetUp() override {
        Make(6);
        // Pile p goes to the attribute id p - 1 after AID_4_669, which relies on the 18 ids being
        // consecutive: the anguish night, pile 8, lands on AID_4_676.
        for (int p = 1; p <= 18; ++p) {
            std::vector<double> entries;
            for (int k = 1; k <= 27; ++k) entries.push_back(Entry(p, k));
            host.Write(e(), qel::aid::AID_4_669 + p - 1, Numbers(entries));
        }
        // The light attributes are listed one by one because their ids are not in sequence: the
        // third light is on AID_1_466, below the first two.
        const int32_t lightAids[] = {qel::aid::AID_1_475, qel::aid::AID_1_476, qel::aid::AID_1_466,
                                     qel::aid::AID_1_478};
        for (int i = 0; i < 4; ++i) {
            lights[i] = &host.CreateObject("light" + std::to_string(i + 1), qel::KID_SYS_LIGHT);
            host.Write(e(), lightAids[i], QelData(lights[i]->sit));
        }
        // Drops what the setup itself logged, so that a test sees only the calls it causes.
        Clear();
    }
    // Reads the members in the order of kRecord, so element k - 1 of the result belongs to entry k
    // of a pile.
    std::vector<double> Record() {
        std::vector<double> out;
        for (QelData C::*m : kRecord) out.push_back((s().*m).GetDoubleValue());
        return out;
    }
    std::vector<double> PresetRecord(int pile) {
        std::vector<double> out;
        for (int k = 1; k <= 27; ++k) out.push_back(Entry(pile, k));
        return out;
    }
    // A shorter vector leaves the remaining parameters as they were. It must not hold more than 27
    // values, the size of kRecord.
    void SetRecord(const std::vector<double>& values) {
        for (size_t k = 0; k < values.size(); ++k) s().*kRecord[k] = QelData(values[k]);
    }
    // Counts from 1 like the member names activeLight1 to activeLight4, while the array behind it
    // counts from 0.
    QelData Light(int i) { return QelData(lights[i - 1]->sit); }
    // A record: black except the given light colours and intensities.
    void Lights(std::vector<std::array<double, 4>> rgbi) {
        // The lights start at index 11, after background, ambient and fog, and take four slots
        // each: the intensity of light 2 is at 11 + 4 + 3 = 18. More than four lights would run
        // past the 27 values.
        std::vector<double> v(27, 0.0);
        for (size_t i = 0; i < rgbi.size(); ++i)
            for (size_t j = 0; j < 4; ++j) v[11 + 4 * i + j] = rgbi[i][j];
        SetRecord(v);
    }
    void Time(double t) { s().timeOfDay = QelData(t); }
    // The order is that of the entries in a preset pile and must stay so: entry 11 is fogEnd at
    // index 10, entry 27 is light4Intensity at index 26. The helpers above and the expected values
    // below depend on it.
    static constexpr QelData C::*kRecord[27] = {
        &C::backgroundRed, &C::backgroundGreen, &C::backgroundBlue, &C::ambientRed,      &C::ambientGreen,
        &C::ambientBlue,   &C::fogRed,          &C::fogGreen,       &C::fogBlue,         &C::fogStart,
        &C::fogEnd,        &C::light1Red,       &C::light1Green,    &C::light1Blue,      &C::light1Intensity,
        &C::light2Red,     &C::light2Green,     &C::light2Blue,     &C::light2Intensity, &C::light3Red,
        &C::light3Green,   &C::light3Blue,      &C::light3Intensity, &C::light4Red,      &C::light4Green,
        &C::light4Blue,    &C::light4Intensity,
    };
    qel::engine::Object* lights[4] = {};
};

}  // namespace

// Runs each preset method on its own and compares the whole record with its pile. The presets for
// a time of day also write their phase code; the anguish, warm, cold and custom ones must leave
// the code that was there.
TEST_F(Ambience, EachPresetCopiesItsPileAndPhasePresetsSetTheirCode) {
    struct Case {
        int32_t index;
        int pile;
        double phase;  // 0: leaves the phase code alone
    } cases[] = {
        {C::kParametresMatin, kMorning, 1},        {C::kParametresJourBeauTemps, kFineDay, 2},
        {C::kParametresJourMauvaisTemps, kBadDay, 2}, {C::kParametresSoir, kEvening, 4},
        {C::kParametresNuit, kNight, 5},           {C::kParametresNuitNoire, kDarkNight, 6},
        {C::kParametresAngoisseJour, kAnguishDay, 0}, {C::kParametresJourAmbianceChaude, kWarm, 0},
        {C::kParametresJourAmbianceFroide, kCold, 0}, {C::kParametresAngoisseNuit, kAnguishNight, 0},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The eight custom methods have consecutive indices, so custom 1 + i pairs with pile 11 + i.
    for (int i = 0; i < 8; ++i) all.push_back({C::kParametresAmbianceVoulue1 + i, kCustom1 + i, 0});
    for (const Case& c : all) {
        // Set again before each preset, since a phase preset in the row before may have
        // overwritten it. Rows with phase 0 expect this 5 back.
        s().presetPhase = QelData(5.0);
        ASSERT_TRUE(Run(c.index));
        EXPECT_THAT(Record(), ElementsAreArray(PresetRecord(c.pile))) << c.index;
        EXPECT_EQ(s().presetPhase.GetDoubleValue(), c.phase == 0 ? 5.0 : c.phase) << c.index;
    }
    EXPECT_THAT(Names(), IsEmpty());  // presets only fill the record
}

// This preset has no pile to copy: it writes its values itself and, like the other presets without
// a phase, keeps the phase code.
TEST_F(Ambience, TotalDarknessIsBuiltIn) {
    s().presetPhase = QelData(4.0);
    // Starting from a filled record proves that the zeros are written and not merely left over.
    SetRecord(PresetRecord(kEvening));  // every parameter lit before
    ASSERT_TRUE(Run(C::kParametresToutToutNoire));
    std::vector<double> black(27, 0.0);
    // Index 10 is fogEnd, the one parameter that is not zero in total darkness.
    black[10] = 100000;
    EXPECT_THAT(Record(), ElementsAreArray(black));
    EXPECT_EQ(s().presetPhase.GetDoubleValue(), 4.0);
}

// A pile's length need not be 27. Ten entries replace the first ten parameters and leave the other
// 17 at their old value; of thirty entries the last three are ignored.
TEST_F(Ambience, ShortAndLongPilesCopyWhatTheyHold) {
    // No pile used here holds -1, so a parameter still at -1 was not written.
    SetRecord(std::vector<double>(27, -1.0));
    host.Write(e(), qel::aid::AID_4_669, Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(Run(C::kParametresMatin));
    auto r = Record();
    EXPECT_THAT(std::vector<double>(r.begin(), r.begin() + 10), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(std::vector<double>(r.begin() + 10, r.end()), ::testing::Each(-1.0));

    std::vector<double> thirty;
    for (int k = 1; k <= 30; ++k) thirty.push_back(k);
    // AID_4_676 is seven ids after the morning's pile, which makes it pile 8, the anguish night.
    host.Write(e(), qel::aid::AID_4_676, Numbers(thirty));
    ASSERT_TRUE(Run(C::kParametresAngoisseNuit));
    // Entry k holds the number k, so 27 in the last parameter shows that the copy neither shifted
    // nor ran on into entries 28 to 30.
    EXPECT_EQ(s().light4Intensity.GetDoubleValue(), 27.0);
    ASSERT_TRUE(Run(C::kParametresJourAmbianceChaude));  // its own pile, untouched
    EXPECT_THAT(Record(), ElementsAreArray(PresetRecord(kWarm)));
}

// Each transition spans 200 units of time centred on its threshold, and every parameter is source
// + t * (target - source) with t = (time - threshold + 100) / 200. The methods compute this for
// whatever time they find; choosing the window is left to their caller.
TEST_F(Ambience, TransitionsBlendTheirTwoPilesByTheTime) {
    struct Case {
        int32_t index;
        int source, target;
        double threshold;
    } cases[] = {
        {C::kParametresJourBeauVersSoir, kFineDay, kEvening, 5850},
        {C::kParametresJourMauvaisVersSoir, kBadDay, kEvening, 5850},
        {C::kParametresSoirVersNuit, kEvening, kNight, 6750},
        {C::kParametresNuitVersNuitNoire, kNight, kDarkNight, 7050},
        {C::kParametresNuitVersMatin, kNight, kMorning, 450},
        {C::kParametresNuitNoireVersNuit, kDarkNight, kNight, 150},
        {C::kParametresMatinVersJourBeau, kMorning, kFineDay, 1350},
        {C::kParametresMatinVersJourMauvais, kMorning, kBadDay, 1350},
    };
    for (const Case& c : cases) {
        // These offsets give t = 0, 0.25, 0.5, 1 and -0.75. The last lies before the window and
        // shows that t is not clamped: the blend extrapolates beyond its source.
        for (double offset : {-100.0, -50.0, 0.0, 100.0, -250.0}) {
            Time(c.threshold + offset);
            ASSERT_TRUE(Run(c.index));
            const double t = (offset + 100) / 200;
            EXPECT_NEAR(s().blendFactor.GetDoubleValue(), t, 1e-12);
            auto r = Record();
            for (int k = 1; k <= 27; ++k)
                EXPECT_NEAR(r[k - 1], t * (Entry(c.target, k) - Entry(c.source, k)) + Entry(c.source, k), 1e-9)
                    << c.index << " at " << offset;
            // Source and target are working attributes reused for each parameter, so after the run
            // they hold the pair of the 27th.
            EXPECT_EQ(s().blendSource.GetDoubleValue(), Entry(c.source, 27));
            EXPECT_EQ(s().blendTarget.GetDoubleValue(), Entry(c.target, 27));
        }
    }
}

// With 0.2 for the evening and 0.6 for the night, time 6700 gives t = 0.25 and 0.2 + 0.25 * 0.4 =
// 0.3. Time 6500 gives t = -0.75 and so -0.1, a negative colour that is kept as it is.
TEST_F(Ambience, EveningToNightAtTheExampleTimes) {
    std::vector<double> evening(27, 0.2), night(27, 0.6);
    host.Write(e(), qel::aid::AID_4_672, Numbers(evening));
    host.Write(e(), qel::aid::AID_4_673, Numbers(night));
    struct Case {
        double time, value;
    } cases[] = {{6700, 0.3}, {6750, 0.4}, {6850, 0.6}, {6650, 0.2}, {6500, -0.1}};
    for (const Case& c : cases) {
        Time(c.time);
        ASSERT_TRUE(Run(C::kParametresSoirVersNuit));
        EXPECT_NEAR(s().backgroundRed.GetDoubleValue(), c.value, 1e-12) << c.time;
        EXPECT_NEAR(s().light4Intensity.GetDoubleValue(), c.value, 1e-12) << c.time;
    }
    // A blend method run directly touches neither the transition flag nor the phase of the day;
    // both still have their values from the setup.
    EXPECT_EQ(s().inTransition.GetDoubleValue(), 0.0);
    EXPECT_EQ(s().dayPhase.GetDoubleValue(), 6.0);
}

// A window excludes its start and includes its end: 50 is still dark night, 50.5 to 250 blends,
// 250.5 is night. At 50.5 the blend has t = 0.5 / 200 = 0.0025, hence the expected red of 6.001 -
// 0.0025. A window sets the transition flag and leaves the phase alone; outside one the phase is
// set and its preset runs.
TEST_F(Ambience, ThePhaseOfTheDayByTime) {
    // backgroundRed tells which preset or blend filled the record.
    struct Case {
        // Weather 1 selects the fine day and its blends. The values 0 and 2 both lead to the bad
        // day.
        double time, weather;
        double phase;   // 99: a window leaves it as it was
        double red;     // first parameter afterwards
        bool window;
    } cases[] = {
        {0, 1, 6, Entry(kDarkNight, 1), false},
        {50, 1, 6, Entry(kDarkNight, 1), false},
        {50.5, 1, 99, Entry(kDarkNight, 1) + 0.0025 * (kNight - kDarkNight), true},
        {250, 1, 99, Entry(kNight, 1), true},
        {250.5, 1, 5, Entry(kNight, 1), false},
        {350, 1, 5, Entry(kNight, 1), false},
        {550.5, 1, 1, Entry(kMorning, 1), false},
        {1450, 1, 99, Entry(kFineDay, 1), true},
        {1450, 0, 99, Entry(kBadDay, 1), true},
        {1451, 1, 2, Entry(kFineDay, 1), false},
        {3000, 0, 2, Entry(kBadDay, 1), false},
        {3000, 2, 2, Entry(kBadDay, 1), false},
        {5950, 1, 99, Entry(kEvening, 1), true},
        {6000, 1, 4, Entry(kEvening, 1), false},
        {6900, 1, 5, Entry(kNight, 1), false},
        {7150, 1, 99, Entry(kDarkNight, 1), true},
        {7199, 1, 6, Entry(kDarkNight, 1), false},
        {7200, 1, 6, Entry(kDarkNight, 1), false},
    };
    for (const Case& c : cases) {
        SetRecord(std::vector<double>(27, -1.0));
        // Neither 0 nor 99 is a phase code, so each row starts with no phase taken as done.
        // Otherwise neighbouring rows in one phase, such as 7199 and 7200, could pass without the
        // preset running again.
        s().presetPhase = QelData(0.0);
        s().dayPhase = QelData(99.0);
        // Nothing is applied in this test, and it is the application that clears the flag, so it
        // is cleared by hand after a window row.
        s().inTransition = QelData(0.0);
        s().weather = QelData(c.weather);
        Time(c.time);
        ASSERT_TRUE(Run(C::kCalculerAmbianceVisuelleFonctionHeure));
        EXPECT_EQ(s().dayPhase.GetDoubleValue(), c.phase) << c.time;
        EXPECT_NEAR(s().backgroundRed.GetDoubleValue(), c.red, 1e-9) << c.time;
        EXPECT_EQ(s().inTransition.GetDoubleValue(), c.window ? 1.0 : 0.0) << c.time;
    }
    EXPECT_THAT(Names(), IsEmpty());  // the decision never applies
}

// The circadian method runs a preset and applies it only when the phase changes. A second run in
// phase 2 makes no call and keeps the fine day's record, although the weather would now select the
// bad day.
TEST_F(Ambience, APhaseAlreadyAppliedIsNotAppliedAgain) {
    s().weather = QelData(1.0);
    Time(3000);
    ASSERT_TRUE(Run(C::kParametresCircadien));
    // The background colour is scaled by 255 when set at once: the fine day's red of 2.001 becomes
    // 510.255. Values above 1 are passed on without clamping.
    EXPECT_THAT(CallsOf("SETBACKGROUNDCOLOR"), ElementsAre(StartsWith("SETBACKGROUNDCOLOR(510.255")));
    Clear();
    s().weather = QelData(0.0);  // a change of weather inside the phase reapplies nothing
    ASSERT_TRUE(Run(C::kParametresCircadien));
    EXPECT_THAT(Names(), IsEmpty());
    // The flag reads 0 again after the skipped run, so it cannot hold back a later one.
    EXPECT_EQ(s().ambienceUnchanged.GetDoubleValue(), 0.0);
    EXPECT_THAT(Record(), ElementsAreArray(PresetRecord(kFineDay)));
}

// Time 500 lies in the window from night to morning, 350 to 550, so the tick animates towards the
// blend. At 600 the phase is 1 while the last preset was the night's 5, so the morning preset runs
// and is set at once.
TEST_F(Ambience, AWindowTickAnimatesAndThePhaseAfterItRunsItsPreset) {
    s().presetPhase = QelData(5.0);
    Time(500);
    ASSERT_TRUE(Run(C::kParametresCircadien));
    EXPECT_EQ(CallsOf("STARTANIMBACKGROUNDCOLOR").size(), 1u);
    EXPECT_THAT(CallsOf("SETBACKGROUNDCOLOR"), IsEmpty());
    // The application consumes the flag; left at 1, it would make the preset at time 600 animate
    // too.
    EXPECT_EQ(s().inTransition.GetDoubleValue(), 0.0);
    Clear();
    Time(600);
    ASSERT_TRUE(Run(C::kParametresCircadien));
    EXPECT_EQ(s().presetPhase.GetDoubleValue(), 1.0);
    EXPECT_EQ(CallsOf("SETBACKGROUNDCOLOR").size(), 1u);
    EXPECT_THAT(Record(), ElementsAreArray(PresetRecord(kMorning)));
}

// The application first stops the seven running animations, so that none keeps writing over the
// new values, then handles background, ambient light, fog and the lights in turn. A light is
// switched by comparing its intensity with what its activeLight member holds.
TEST_F(Ambience, ApplyingAtOnceSetsBackgroundAmbientFogAndLights) {
    // Ambient light and fog have no direct setter here: they get an animation whose start and end
    // colours are equal. The four lights are off and have intensity 0, so they add no calls.
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));  // the record of Init: all black
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("STOPANIMPROC(empty, 6,"), StartsWith("STOPANIMPROC(empty, 4,"),
                                     StartsWith("STOPANIMPROC(empty, 5,"), StartsWith("STOPANIMPROC(0, 3,"),
                                     StartsWith("STOPANIMPROC(0, 3,"), StartsWith("STOPANIMPROC(0, 3,"),
                                     StartsWith("STOPANIMPROC(0, 3,"), "SETBACKGROUNDCOLOR(0, 0, 0)",
                                     StartsWith("STARTANIMAMBIENTLIGHT(0, 0, 0, 0, 0, 0, 1, 1, 1, 0, empty)"),
                                     StartsWith("STARTANIMFOG(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, empty, empty, 1, "
                                                "1, 1, 0, empty)")));

    Clear();
    // Light 1 gets its colour multiplied by its intensity: (1, 0.4, 0.2) at 0.5 becomes (0.5, 0.2,
    // 0.1). Light 2 has a colour but intensity 0, which keeps it off.
    Lights({{1, 0.4, 0.2, 0.5}, {0.3, 0.3, 0.3, 0}});
    s().backgroundRed = QelData(0.5);
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
    EXPECT_EQ(CallsOf("SETBACKGROUNDCOLOR").front(), "SETBACKGROUNDCOLOR(127.5, 0, 0)");
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre(StartsWith("SHOW(@light1)")));
    EXPECT_THAT(CallsOf("LIGHTON"), ElementsAre("LIGHTON(@light1)"));
    EXPECT_THAT(CallsOf("STARTANIMLIGHT"),
                ElementsAre(StartsWith("STARTANIMLIGHT(@light1, 0.5, 0.2, 0.1, empty, 0.5, 0.2, 0.1, empty, empty, "
                                       "empty, empty, empty, empty, empty, empty, 1, 1, 1, 0, empty)")));
    // An activeLight member holds the object that is on, or the number 0 when the light is off.
    // Later applications decide from it whether there is something to switch off.
    EXPECT_TRUE(s().activeLight1 == Light(1));
    EXPECT_TRUE(s().activeLight2 == QelData(0.0));

    // At once again: a light on is shown afresh; one whose intensity fell to 0 goes off.
    Clear();
    Lights({{1, 0.4, 0.2, 0}, {0.3, 0.3, 0.3, 0.9}});
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre(StartsWith("HIDE(@light1)")));
    EXPECT_THAT(CallsOf("LIGHTOFF"), ElementsAre("LIGHTOFF(@light1)"));
    EXPECT_THAT(CallsOf("LIGHTON"), ElementsAre("LIGHTON(@light2)"));
    // The type is checked as well: off is stored as a number and not as an empty object reference.
    EXPECT_TRUE(s().activeLight1 == QelData(0.0) && s().activeLight1.GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(s().activeLight2 == Light(2));

    // Intensity 0 while the light holds another object than its attribute now names: left alone.
    Clear();
    auto& other = host.CreateObject("other");
    // AID_1_476 is the attribute of light 2, so activeLight2 and the attribute now disagree.
    // Switching off needs them to name the same object; as they don't, neither the light nor the
    // member changes.
    host.Write(e(), qel::aid::AID_1_476, QelData(other.sit));
    Lights({});
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_TRUE(s().activeLight2 == Light(2));
}

// Animation needs inTransition to be exactly 1 and no immediate request; 2 counts as no
// transition. An immediate request wins over a transition.
TEST_F(Ambience, OnlyATransitionWithoutImmediateRequestAnimates) {
    struct Case {
        double inTransition, immediate;
        bool animated;
    } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {2, 0, false}};
    for (const Case& c : cases) {
        Clear();
        s().inTransition = QelData(c.inTransition);
        s().immediateApply = QelData(c.immediate);
        ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
        EXPECT_EQ(CallsOf("STARTANIMBACKGROUNDCOLOR").size(), c.animated ? 1u : 0u) << c.inTransition;
        EXPECT_EQ(CallsOf("SETBACKGROUNDCOLOR").size(), c.animated ? 0u : 1u) << c.inTransition;
        // The flag is cleared on both paths, so one window tick cannot affect the application
        // after it.
        EXPECT_EQ(s().inTransition.GetDoubleValue(), 0.0);
    }
}

// A light that comes on starts from black and fades to its colour times intensity. One that is on
// and falls to intensity 0 fades from its present colour, given as empty start values, down to
// black. A light that is off and stays at 0 is not touched.
TEST_F(Ambience, AnimatedApplicationFadesLightsInAndOut) {
    s().activeLight2 = Light(2);  // light 2 is on
    Lights({{1, 0.4, 0.2, 0.5}, {1, 1, 1, 0}, {1, 1, 1, 0}});
    // The animation takes colours from 0 to 1 and passes 0.25 unscaled, whereas setting the
    // background at once multiplies by 255.
    s().backgroundGreen = QelData(0.25);
    s().inTransition = QelData(1.0);
    // Each transition's handle goes in and the one given back is kept.
    s().backgroundColorAnim = QelData(81.0);
    // Four different numbers, so a handle passed to the wrong animation would show.
    s().ambientLightAnim = QelData(82.0);
    s().fogAnim = QelData(83.0);
    s().light1Anim = QelData(84.0);
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
    EXPECT_THAT(CallsOf("STARTANIMBACKGROUNDCOLOR"),
                ElementsAre("STARTANIMBACKGROUNDCOLOR(empty, empty, empty, 0, 0.25, 0, 3, 1, 1, 81, "
                            "empty) \u2192 [9]=" + host.Describe(s().backgroundColorAnim)));
    EXPECT_THAT(CallsOf("STARTANIMAMBIENTLIGHT"),
                ElementsAre("STARTANIMAMBIENTLIGHT(empty, empty, empty, 0, 0, 0, 3, 1, 1, 82, empty) \u2192 [9]=" +
                            host.Describe(s().ambientLightAnim)));
    EXPECT_THAT(CallsOf("STARTANIMFOG"),
                ElementsAre("STARTANIMFOG(empty, empty, 0, 0, empty, empty, empty, 0, 0, 0, 3, empty, "
                            "empty, 3, 2, 1, 83, empty) \u2192 [16]=" + host.Describe(s().fogAnim)));
    const auto anims = CallsOf("STARTANIMLIGHT");
    ASSERT_EQ(anims.size(), 2u);  // light 3 is off and stays dark: nothing
    EXPECT_THAT(anims[0], StartsWith("STARTANIMLIGHT(@light1, 0, 0, 0, empty, 0.5, 0.2, 0.1,"));
    EXPECT_THAT(anims[0], HasSubstr(", 3, 1, 1, 84, empty) \u2192 [19]=" + host.Describe(s().light1Anim)));
    EXPECT_THAT(anims[1], StartsWith("STARTANIMLIGHT(@light2, empty, empty, empty, empty, 0, 0, 0,"));
    // Hiding the light now would cut its fade short. These animations name no end method, their
    // last argument being empty, so nothing switches the light off afterwards either.
    EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    EXPECT_TRUE(s().activeLight2 == Light(2));  // faded to black, still on
    EXPECT_TRUE(s().activeLight1 == Light(1));
}

// Mode numbers do not follow the pile order: 8 is the warm day in pile 9, 9 the cold day in pile
// 10, and 10 the anguish night in pile 8. Modes 51 to 58 are the custom piles. A number without a
// preset still applies the record as it stands.
TEST_F(Ambience, EnteringAFixedModeRunsItsPresetAndApplies) {
    struct Case {
        // Only the whole part selects the preset, so 5.7 runs mode 5, the night.
        double mode;
        std::vector<double> record;
        double phase;  // cleared on entry; a phase preset writes its code
    } cases[] = {
        {3, PresetRecord(kBadDay), 2},      {52, PresetRecord(kCustom1 + 1), 0}, {5.7, PresetRecord(kNight), 5},
        {10, PresetRecord(kAnguishNight), 0}, {20, std::vector<double>(27, -1.0), 0},
        {-7, std::vector<double>(27, -1.0), 0},
        // Every other mode that names a preset, and the numbers just outside them.
        {1, PresetRecord(kMorning), 1},     {2, PresetRecord(kFineDay), 2},      {4, PresetRecord(kEvening), 4},
        {6, PresetRecord(kDarkNight), 6},   {7, PresetRecord(kAnguishDay), 0},   {8, PresetRecord(kWarm), 0},
        {9, PresetRecord(kCold), 0},        {51, PresetRecord(kCustom1), 0},     {53, PresetRecord(kCustom1 + 2), 0},
        {54, PresetRecord(kCustom1 + 3), 0}, {55, PresetRecord(kCustom1 + 4), 0}, {56, PresetRecord(kCustom1 + 5), 0},
        {57, PresetRecord(kCustom1 + 6), 0}, {58, PresetRecord(kCustom1 + 7), 0},
        {11, std::vector<double>(27, -1.0), 0}, {50, std::vector<double>(27, -1.0), 0},
        {59, std::vector<double>(27, -1.0), 0},
    };
    for (const Case& c : cases) {
        Clear();
        // The record stays at -1 where the mode names no preset, which tells that case from a
        // preset being run.
        SetRecord(std::vector<double>(27, -1.0));
        s().ambienceMode = QelData(c.mode);
        ASSERT_TRUE(Run(C::kModeAmbiance));
        EXPECT_THAT(Record(), ElementsAreArray(c.record)) << c.mode;
        EXPECT_EQ(CallsOf("SETBACKGROUNDCOLOR").size(), 1u) << c.mode;
        // The mode is remembered as written: 5.7 stays 5.7, although it was truncated to choose
        // the preset.
        EXPECT_EQ(s().previousAmbienceMode.GetDoubleValue(), c.mode);
        EXPECT_EQ(s().presetPhase.GetDoubleValue(), c.phase);
    }
    s().ambienceMode = QelData(-0.5);  // truncated toward zero: total darkness
    ASSERT_TRUE(Run(C::kModeAmbiance));
    EXPECT_EQ(s().fogEnd.GetDoubleValue(), 100000.0);
}

// Follows the ambience mode through one long sequence in which each step builds on the state left
// before: entering mode -1, two timer ticks, two tracker requests and the return to the place's
// own mode. The timer may run only while the circadian mode is in force and no change towards it
// is under way.
TEST_F(Ambience, TheCircadianModeRunsOneTimerThatATrackerStops) {
    const auto circadian = static_cast<uint32_t>(Host::id(C::kParametresCircadien));
    s().ambienceMode = QelData(-1.0);
    Time(500);  // inside a window, yet entering the mode applies at once
    // A recognisable old value: it must be handed to STARTLOGIC, and the timer that comes back
    // must replace it.
    s().circadianTimerVariable = QelData(72.0);
    ASSERT_TRUE(Run(C::kModeAmbiance));
    EXPECT_EQ(CallsOf("SETBACKGROUNDCOLOR").size(), 1u);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#5, 10000, -1, 72) \u2192 [3]=" +
                                                   host.Describe(s().circadianTimerVariable)));
    EXPECT_EQ(s().circadianTimerVariable.GetType(), QelData::TYPE_TIMER);
    // The immediate request is used up on entry. If it stayed set, the timer's ticks in a window
    // would be applied at once instead of animated.
    EXPECT_EQ(s().immediateApply.GetDoubleValue(), 0.0);
    // Entering the mode again stops the pending timer before starting one, so two never run side
    // by side.
    ASSERT_TRUE(Run(C::kModeAmbiance));  // again: stopped, then started
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#5)"));
    EXPECT_TRUE(host.TimerPending(e(), circadian));

    // Each period the tick runs; inside the window it animates.
    Clear();
    // One period is 10000 ms. Both ticks fall in the window from 350 to 550, so each starts an
    // animation.
    host.Advance(10000);
    EXPECT_EQ(CallsOf("STARTANIMBACKGROUNDCOLOR").size(), 1u);
    host.Advance(10000);
    EXPECT_EQ(CallsOf("STARTANIMBACKGROUNDCOLOR").size(), 2u);

    // A tracker asks for custom ambience 2: the timer stops and the scene glides there.
    Clear();
    s().actionArgument = QelData(52.0);
    ASSERT_TRUE(Run(C::kModeTracker));
    // The timer is stopped before anything else, so that no tick can run in the middle of the
    // tracker's change and overwrite its record.
    EXPECT_EQ(Names().front(), "STOPLOGIC");
    EXPECT_FALSE(host.TimerPending(e(), circadian));
    // The mode being replaced is remembered before the new one is stored.
    EXPECT_EQ(s().previousAmbienceMode.GetDoubleValue(), -1.0);
    EXPECT_EQ(s().ambienceMode.GetDoubleValue(), 52.0);
    EXPECT_THAT(Record(), ElementsAreArray(PresetRecord(kCustom1 + 1)));
    // A tracker's change lasts 20, against 3 for a transition in a window, and its last argument
    // names the method to run when the background animation ends.
    EXPECT_THAT(CallsOf("STARTANIMBACKGROUNDCOLOR"), ElementsAre(HasSubstr(", 20, 1, 1, ")));
    EXPECT_THAT(CallsOf("STARTANIMBACKGROUNDCOLOR"), ElementsAre(HasSubstr(", id#3)")));

    // Given back to a place in circadian mode: the timer comes back when the change has ended.
    // (The change to 52 ends first: this engine runs an end method also when its animation is stopped.)
    ASSERT_TRUE(host.Finish(static_cast<int32_t>(s().backgroundColorAnim.GetDoubleValue())));
    // Ending the change to 52 restarts nothing, since the mode now in force is not circadian.
    EXPECT_FALSE(host.TimerPending(e(), circadian));
    // Another tracker asks for the cold day: the mode it replaces is 52, not the place's own.
    s().actionArgument = QelData(9.0);
    ASSERT_TRUE(Run(C::kModeTracker));
    EXPECT_EQ(s().previousAmbienceMode.GetDoubleValue(), 52.0);
    EXPECT_EQ(s().ambienceMode.GetDoubleValue(), 9.0);
    EXPECT_THAT(Record(), ElementsAreArray(PresetRecord(kCold)));
    ASSERT_TRUE(host.Finish(static_cast<int32_t>(s().backgroundColorAnim.GetDoubleValue())));
    Clear();
    auto& requester = host.CreateObject("tracker");
    s().ambienceRequester = QelData(requester.sit);
    // The tracker hands back the place's own mode: the argument equals placeAmbienceMode. That
    // releases the requester and leaves the remembered mode alone.
    s().placeAmbienceMode = QelData(-1.0);
    s().actionArgument = QelData(-1.0);
    ASSERT_TRUE(Run(C::kModeTracker));
    EXPECT_EQ(s().ambienceMode.GetDoubleValue(), -1.0);
    EXPECT_TRUE(s().ambienceRequester == NoObject());
    EXPECT_EQ(s().previousAmbienceMode.GetDoubleValue(), 52.0);  // giving back replaces nothing
    EXPECT_THAT(CallsOf("STOPLOGIC"), IsEmpty());
    // The timer waits for the end of the animation; a tick during the glide would stop it and
    // start its own.
    EXPECT_FALSE(host.TimerPending(e(), circadian));
    ASSERT_TRUE(host.Finish(static_cast<int32_t>(s().backgroundColorAnim.GetDoubleValue())));
    EXPECT_TRUE(host.TimerPending(e(), circadian));
    EXPECT_EQ(s().ambienceMode.GetDoubleValue(), -1.0);
    // Only at the end is the circadian mode entered properly, which starts the timer and remembers
    // -1 as the mode last entered.
    EXPECT_EQ(s().previousAmbienceMode.GetDoubleValue(), -1.0);
}

// The progressive mode is an animated application with a duration of its own, 4 here, passed to
// every animation. Unlike the transition, it has an end method that switches off the lights it
// faded to black.
TEST_F(Ambience, ProgressiveModeSwitchesLightsOnAndFadesOthers) {
    s().activeLight2 = Light(2);
    s().progressiveDuration = QelData(4.0);
    s().ambienceMode = QelData(20.0);  // no preset: animate to the record as it stands
    Lights({{1, 0.4, 0.2, 0.5}, {1, 1, 1, 0}, {1, 1, 1, 0}});
    ASSERT_TRUE(Run(C::kModeProgressif));
    // The order matters: the old animations stop before new ones start, and light 1 is shown and
    // switched on before its fade begins. Light 3, dark and off, adds no call, which leaves two
    // light animations.
    EXPECT_THAT(Names(), ElementsAre("STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC",
                                     "STOPANIMPROC", "STOPANIMPROC", "STARTANIMBACKGROUNDCOLOR",
                                     "STARTANIMAMBIENTLIGHT", "STARTANIMFOG", "SHOW", "LIGHTON", "STARTANIMLIGHT",
                                     "STARTANIMLIGHT"));
    EXPECT_THAT(CallsOf("STARTANIMBACKGROUNDCOLOR").front(), HasSubstr(", 4, 1, 1, "));
    EXPECT_THAT(CallsOf("STARTANIMAMBIENTLIGHT").front(), HasSubstr(", 4, 1, 1, "));
    EXPECT_THAT(CallsOf("STARTANIMFOG").front(), HasSubstr(", 4, 2, 1, "));
    for (const std::string& call : CallsOf("STARTANIMLIGHT")) EXPECT_THAT(call, HasSubstr(", 4, 1, 1, "));
    EXPECT_THAT(CallsOf("STARTANIMLIGHT")[0], StartsWith("STARTANIMLIGHT(@light1, 0, 0, 0, empty, 0.5, 0.2, 0.1,"));
    EXPECT_TRUE(s().activeLight1 == Light(1));
    EXPECT_TRUE(s().activeLight2 == Light(2));

    // The end of the change switches off the light faded to black.
    Clear();
    // The end is tied to the background animation, so its handle is the one to finish.
    ASSERT_TRUE(host.Finish(static_cast<int32_t>(s().backgroundColorAnim.GetDoubleValue())));
    EXPECT_THAT(Names(), ElementsAre("HIDE", "LIGHTOFF"));
    EXPECT_EQ(CallsOf("LIGHTOFF").front(), "LIGHTOFF(@light2)");
    EXPECT_TRUE(s().activeLight2 == QelData(0.0));
    Clear();
    // A second end finds nothing to do: light 2 is already recorded as off, and light 1 has an
    // intensity of 0.5.
    ASSERT_TRUE(Run(C::kFinAnimation));
    EXPECT_THAT(Names(), IsEmpty());
}

// Intensity alone decides whether a light is on: black at 0.7 is switched on with a colour of 0 *
// 0.7 = 0. Nor does the application compare the record with the previous one.
TEST_F(Ambience, ABlackLightWithAnIntensityIsOnAndARepeatedApplicationRepeatsEveryCall) {
    Lights({{0, 0, 0, 0.7}});  // light 1: black, yet with an intensity
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
    const auto first = Calls();
    EXPECT_THAT(CallsOf("LIGHTON"), ElementsAre("LIGHTON(@light1)"));
    EXPECT_THAT(CallsOf("STARTANIMLIGHT"), ElementsAre(StartsWith("STARTANIMLIGHT(@light1, 0, 0, 0, empty, 0, 0, 0,")));
    EXPECT_TRUE(s().activeLight1 == Light(1));
    Clear();
    ASSERT_TRUE(Run(C::kExecuterMacrosAmbianceVisuelle));
    // The 13 calls are seven stops, three for background, ambient light and fog, and three for
    // light 1.
    EXPECT_EQ(Calls().size(), first.size());
    EXPECT_THAT(Names(), ElementsAre("STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC",
                                     "STOPANIMPROC", "STOPANIMPROC", "SETBACKGROUNDCOLOR", "STARTANIMAMBIENTLIGHT",
                                     "STARTANIMFOG", "SHOW", "LIGHTON", "STARTANIMLIGHT"));  // 2 to 4 stay off
}
