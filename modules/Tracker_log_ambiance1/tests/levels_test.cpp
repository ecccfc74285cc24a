// The gauges and the ambience the levels drive, the level buttons and the reset signal.
#include "ambience_fixture.h"

using namespace ambience_test;

namespace {

using Control = LoadedAmbience;

// Runs the control's scripts and clicks and compares the engine calls they make, and the levels
// they leave, with numbers worked out by hand. Load stops both timers and clears the trace, so
// what is recorded afterwards comes from the step under test. A control loaded below mode 5 starts
// from the halved presets 0.4, 0.25, 0.1 and 0.3, while SetLevels writes levels as given, without
// halving.
TEST_F(Control, AffichSoundsAndScalesEachGaugeByItsLevelAndHeight) {
    Load(3);
    const struct {
        double height;
        std::vector<double> levels;
        std::vector<std::string> y;
    } cases[] = {
        {1, {0, 0.5, 1, 0.2}, {"0.0175", "0.18375", "0.35", "0.084"}},
        {2, {0, 0.5, 1, 0.2}, {"0.035", "0.3675", "0.7", "0.168"}},
    };
    for (const auto& k : cases) {
        r().gaugeHeight = QelData(k.height);
        SetLevels(k.levels);
        Clear();
        // Neither 0 nor 1, so the 1 expected below has to come from Affich.
        Write(aid::AID_1_623, QelData(0.5));
        Run(C::kAffich);
        std::vector<std::string> expected = {"SOUNDSTART2(id#10, 80, 50, 90, 0, 0, 0, empty)"};
        for (int32_t g = 0; g < 4; ++g)
            expected.push_back("STARTANIMSCALE(@gauge" + std::to_string(g + 1) + ", 0.03, " + k.y[g] +
                               ", 0.03, 0.05, 1, 1, empty, empty)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.height;
        EXPECT_EQ(Busy(), 1);
    }
}

TEST_F(Control, LightFixAppliesTheLevelsByTheModeAndRearmsItself) {
    // In mode 3 the levels 0.4, 0.5 and 0.25 are sent doubled and the fourth is ignored. Modes
    // 5.5, 6 and 7 all take the fog branch, where the fourth level sets only the two distances.
    const struct {
        double mode;
        std::vector<double> levels;
        std::vector<std::string> calls;
    } cases[] = {
        {3, {0.4, 0.5, 0.25, 0.9},
         {"LIGHTON(@light3)", "STARTANIMLIGHT(@light3, empty, empty, empty, empty, 0.8, 1, 0.5, empty, empty, empty, "
                              "empty, empty, empty, empty, empty, 1, 1, 1, empty, empty)"}},
        {0, {0, 0, 0, 0},
         {"LIGHTON(empty)", "STARTANIMLIGHT(empty, empty, empty, empty, empty, 0, 0, 0, empty, empty, empty, empty, "
                            "empty, empty, empty, empty, 1, 1, 1, empty, empty)"}},
        {5, {0.5, 0.2, 1, 0.3},
         {"STARTANIMBACKGROUNDCOLOR(empty, empty, empty, 0.5, 0.2, 1, 1, 1, 1, empty, empty)",
          "STARTANIMAMBIENTLIGHT(empty, empty, empty, 0.05, 0.02, 0.1, 1, 1, 1, empty, empty)"}},
        {6, {0.3, 0.6, 0.9, 0.5},
         {"STARTANIMFOG(empty, empty, 300, 6833.5, empty, empty, empty, 0.3, 0.6, 0.9, 3, empty, empty, 1, 1, 1, "
          "empty, empty)"}},
        {7, {0.3, 0.6, 0.9, 1},
         {"STARTANIMFOG(empty, empty, 200, 1000, empty, empty, empty, 0.3, 0.6, 0.9, 3, empty, empty, 1, 1, 1, "
          "empty, empty)"}},
        {5.5, {0.3, 0.6, 0.9, 0},
         {"STARTANIMFOG(empty, empty, 400, 28000, empty, empty, empty, 0.3, 0.6, 0.9, 3, empty, empty, 1, 1, 1, "
          "empty, empty)"}},
        {5, {-0.1, 0.2, 1, 0.3}, {}},  // a negative first level applies nothing
        {3, {-2, 0.2, 1, 0.3}, {}},
    };
    for (const auto& k : cases) {
        Load(k.mode);
        // Mode 0 takes no light from the controller, so the calls expected for it name an empty
        // one.
        if (k.mode == 0) r().lightObject = QelData();
        SetLevels(k.levels);
        Clear();
        Run(C::kLightFix);
        std::vector<std::string> expected = {"STOPLOGIC(id#5)"};
        expected.insert(expected.end(), k.calls.begin(), k.calls.end());
        // Expected in every case, including the negative levels that make no other call between
        // the stop and the restart.
        expected.push_back("STARTLOGIC(id#5, 3407, -1, empty)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.mode;
        // The working copies start again from the levels: nothing accumulates.
        Clear();
        Run(C::kLightFix);
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.mode;
        // The fog branch reverses its fourth level and mode 5 divides three, but on copies; the
        // pile itself must come out unchanged.
        EXPECT_THAT(Levels(), ElementsAreArray(k.levels));
        EXPECT_EQ(Busy(), 1);
        EXPECT_TRUE(Pending(C::kLightFix));
        host.Destroy(*e);
    }
}

TEST_F(Control, TheButtonsStepTheirLevelWithoutPassingZeroOrOne) {
    Load(3);
    // The rows sit on both sides of each limit with a step of 0.1: 0.11 still drops to 0.01 while
    // 0.1 and 0.05 end at 0, and 0.89 rises to 0.99 while 0.9 and 0.95 end at 1.
    const struct {
        int32_t entry;  // of clickTargets: 2 lowers level 1, 3 raises it, ... 9 raises level 4
        double before, after;
    } cases[] = {
        {2, 0.3, 0.2},  {2, 0.11, 0.01}, {2, 0.1, 0},  {2, 0.05, 0}, {2, 0, 0},
        {3, 0.3, 0.4},  {3, 0.89, 0.99}, {3, 0.9, 1},  {3, 0.95, 1}, {3, 1, 1},
        {4, 0.6, 0.5},  {5, 0.3, 0.4},   {6, 0.5, 0.4}, {7, 0.5, 0.6}, {8, 0.7, 0.6}, {9, 0.7, 0.8},
    };
    for (const auto& k : cases) {
        // Integer division maps both buttons of a pair to one level: 2 and 3 give 1, 8 and 9 give
        // 4.
        const int32_t level = k.entry / 2;
        std::vector<double> levels = {0.45, 0.55, 0.65, 0.75};
        levels[level - 1] = k.before;
        SetLevels(levels);
        ClickButton(k.entry);
        levels[level - 1] = k.after;
        const std::vector<double> got = Levels();
        ASSERT_EQ(got.size(), 4u);
        // A tolerance, because steps of 0.1 are not exact in binary. The three other levels are
        // compared too, so a step on the wrong entry shows.
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], levels[i], 1e-12) << k.entry << " at " << k.before;
        EXPECT_EQ(Num(r().clickedIndex), k.entry);
    }
    EXPECT_EQ(Num(r().untouched), 0);
}

TEST_F(Control, AboveModeZeroAClickShowsAndAppliesAtOnceInModeZeroOnlyTheLevelChanges) {
    Load(3);
    ClickButton(5);  // raise level 2: 0.25 → 0.35
    // Entry 1 is empty because only mode 0 stores a reset button there; button24 is entry 5, the
    // one that raises level 2.
    EXPECT_THAT(Calls().front(), Like("CHECKPILE([empty, @button21, *], 1000, @button24, 0)"));
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre("SETPILEINDEX([0.4, 0.25, 0.1, 0.3], 2, 0.35)"));
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), SizeIs(4));
    // Twice the levels 0.4, 0.35 and 0.1, so the raised level is already in this call.
    EXPECT_THAT(CallsOf("STARTANIMLIGHT"), ElementsAre(Like("STARTANIMLIGHT(@light3, %, %, %, %, 0.8, 0.7, 0.2, *)")));
    EXPECT_TRUE(Pending(C::kLightFix));
    // A click on an object the control does not hold changes no level; the ambience still follows.
    Clear();
    Write(aid::AID_CLICK, Obj(*blocTarget));
    // The search leaves clickedIndex at 0, which matches neither the reset button nor a level
    // button, yet the calls after the branches still run.
    Run(C::kClicCustom);
    EXPECT_EQ(Num(r().clickedIndex), 0);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), IsEmpty());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
    EXPECT_THAT(CallsOf("STARTANIMLIGHT"), SizeIs(1));

    Load(0);
    ClickButton(2);
    // The level is stored, but without the sound, gauge or light calls, since ClicCustom goes on
    // to Affich and LightFix only above mode 0.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), "SETPILEINDEX([0.4, 0.25, 0.1, 0.3], 1, 0.3)"));
    EXPECT_FALSE(Pending(C::kLightFix));
}

TEST_F(Control, TheResetButtonSignalsItsSixTargetsInOrderAndChangesNoLevel) {
    Load(0);
    std::vector<std::string> order;
    // Signal answers -7 for a missing attribute, so after this each 1 must come from the click.
    for (Object* t : resetTargets) t->attributes.clear();
    host.Click(e->object());
    EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre(Like("CHECKPILE(*, 1000, @ambience, 0)")));
    for (Object* t : resetTargets) EXPECT_EQ(Signal(*t), 1) << t->name;
    std::vector<std::string> writes;
    // Eight characters from the @ on keep just the name with its digit, which is enough to check
    // the order.
    for (const std::string& l : host.lines("SetValue(@target"))
        writes.push_back(l.substr(l.find("@target"), 8));
    EXPECT_THAT(writes, ElementsAre("@target1", "@target2", "@target3", "@target4", "@target5", "@target6"));
    EXPECT_THAT(Levels(), ElementsAre(0.4, 0.25, 0.1, 0.3));
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), IsEmpty());
}

TEST_F(Control, ASignalOfOneBringsThePresetsBackOnceAndOtherValuesChangeNothing) {
    const struct {
        // The same presets come back halved in mode 1 and unchanged in mode 5.
        double mode;
        std::vector<double> presets;
    } cases[] = {{1, {0.4, 0.25, 0.1, 0.3}}, {5, {0.8, 0.5, 0.2, 0.6}}};
    for (const auto& k : cases) {
        Load(k.mode);
        // 0.9 equals none of the presets, so a level that was not reloaded would show.
        SetLevels({0.9, 0.9, 0.9, 0.9});
        Clear();
        // A 4 is posted as a change too, but OnValueChanged acts only on 1, so the signal keeps
        // its value.
        Write(aid::AID_TRACKER_SIGNAL, QelData(4.0));
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Num(r().signal), 4);
        Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
        // One message for the 4 and one for the 1.
        EXPECT_EQ(Posts(), 2u);
        EXPECT_THAT(Levels(), ElementsAreArray(k.presets)) << k.mode;
        EXPECT_EQ(Num(r().signal), -1);
        EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(4));
        EXPECT_THAT(CallsOf("STARTANIMSCALE"), SizeIs(4));
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#5, 3407, -1, empty)"));
        EXPECT_EQ(Posts(), 2u);  // the -1 was written directly
        host.Destroy(*e);
    }
}

}  // namespace
