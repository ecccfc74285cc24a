// The ambience control's set-up on load, its delayed write and its timers.
#include "ambience_fixture.h"

using namespace ambience_test;

namespace {

using Load = Ambience;

// One colour per preset level: the level's own channel at 0.8, and an even grey for the fourth.
// kQuarterColours holds the same colours divided by four, so 0.8 becomes 0.2; the two tables must
// change together.
const char* const kLevelColours[4] = {"0.8, 0, 0", "0, 0.8, 0", "0, 0, 0.8", "0.8, 0.8, 0.8"};
const char* const kQuarterColours[4] = {"0.2, 0, 0", "0, 0.2, 0", "0, 0, 0.2", "0.2, 0.2, 0.2"};

// Builds the text the host logs for one colour fade. Only object, part, call number and colour
// vary; the other arguments are fixed here, so a change to any of them in the control breaks every
// fade comparison at once.
std::string Fade(const std::string& object, int32_t part, int32_t call, const std::string& colour) {
    return "STARTANIMCOLOR(" + object + ", " + std::to_string(part) + ", 0, 0, " + std::to_string(call) +
           ", empty, empty, empty, empty, empty, " + colour + ", 1, 1, 0.5, 1, 1, empty, empty)";
}

std::vector<std::string> ButtonFades() {
    std::vector<std::string> out;
    // Two neighbouring buttons share a colour through the integer division: 21 and 22 give index
    // 0, 23 and 24 give 1, and 27 and 28 give 3. Both calls of a button use the full colour.
    for (int32_t t = 21; t <= 28; ++t) {
        const std::string colour = kLevelColours[(t - 19) / 2 - 1];
        out.push_back(Fade("@button" + std::to_string(t), 19, 1, colour));
        out.push_back(Fade("@button" + std::to_string(t), 19, 2, colour));
    }
    return out;
}

std::vector<std::string> GaugeFades() {
    std::vector<std::string> out;
    for (int32_t k = 1; k <= 4; ++k) {
        // Unlike a button, a gauge gets two different colours: the full one for call 1 and the
        // quarter one for call 2.
        out.push_back(Fade("@gauge" + std::to_string(k), 22, 1, kLevelColours[k - 1]));
        out.push_back(Fade("@gauge" + std::to_string(k), 22, 2, kQuarterColours[k - 1]));
    }
    return out;
}

std::vector<std::string> Entries(const QelData& pile, const Host& host) {
    std::vector<std::string> out;
    // Piles count from 1, so the loop includes PileSize itself.
    for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(host.Describe(*pile.PileAt(i)));
    return out;
}

TEST_F(Load, ALightControlFindsColoursAndRegistersItsButtonsTakesItsLightAndLoadsHalfThePresets) {
    Make(3);
    std::vector<std::string> trackers;
    // The offset 11 is the length of "GETTRACKER(", and cutting at the last comma drops the final
    // argument, which leaves for example "empty, 21".
    for (const std::string& c : CallsOf("GETTRACKER")) trackers.push_back(c.substr(11, c.rfind(',') - 11));
    EXPECT_THAT(trackers, ElementsAre("empty, 21", "empty, 22", "empty, 23", "empty, 24", "empty, 25", "empty, 26",
                                      "empty, 27", "empty, 28", "empty, 30", "empty, 31", "empty, 32", "empty, 33"));
    std::vector<std::string> callbacks;
    for (int32_t t = 21; t <= 28; ++t)
        callbacks.push_back("CALLBACKONEVENT(@button" + std::to_string(t) + ", 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), ElementsAreArray(callbacks));
    // The order matters: sixteen button fades come first, then eight gauge fades.
    std::vector<std::string> fades = ButtonFades();
    for (const std::string& g : GaugeFades()) fades.push_back(g);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), ElementsAreArray(fades));
    EXPECT_THAT(CallsOf("GETUSERSID"), SizeIs(1));
    // Entry 1 is kept for the reset button and stays empty in this mode, so button 21 stands at
    // entry 2 and button 28 at entry 9.
    EXPECT_THAT(Entries(r().clickTargets, host),
                ElementsAre("empty", "@button21", "@button22", "@button23", "@button24", "@button25", "@button26",
                            "@button27", "@button28"));
    EXPECT_THAT(Entries(r().gaugeObjects, host), ElementsAre("@gauge1", "@gauge2", "@gauge3", "@gauge4"));
    EXPECT_THAT(Levels(), ElementsAre(0.4, 0.25, 0.1, 0.3));
    EXPECT_TRUE(r().lightObject == Obj(*lights[2]));
    EXPECT_TRUE(r().localUser == Obj(host.User()));
    // Affich, then the two timers, last of all.
    const std::vector<std::string> calls = Calls();
    // An assertion, because taking the end minus seven of a shorter list would be undefined.
    ASSERT_GE(calls.size(), 7u);
    // The gauge heights follow the halved levels in a straight line, 0.0175 + 0.3325 x level: 0.4
    // gives 0.1505 and 0.1 gives 0.05075.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 7, calls.end()),
                ElementsAre("SOUNDSTART2(id#10, 80, 50, 90, 0, 0, 0, empty)",
                            "STARTANIMSCALE(@gauge1, 0.03, 0.1505, 0.03, 0.05, 1, 1, empty, empty)",
                            "STARTANIMSCALE(@gauge2, 0.03, 0.100625, 0.03, 0.05, 1, 1, empty, empty)",
                            "STARTANIMSCALE(@gauge3, 0.03, 0.05075, 0.03, 0.05, 1, 1, empty, empty)",
                            "STARTANIMSCALE(@gauge4, 0.03, 0.11725, 0.03, 0.05, 1, 1, empty, empty)",
                            "STARTLOGIC(id#5, 1207, -1, empty)", "STARTLOGIC(id#6, 2207, -1, empty)"));
    EXPECT_EQ(Num(r().loaded), 1);
    EXPECT_EQ(Busy(), 1);
}

// LightBloc does not stop its own timer: this engine, whose STARTLOGIC with -1 repeats until
// stopped, runs it again every 2207 ms, and the same write is made again.
TEST_F(Load, LightFixRunsAfter1207MsThenEvery3407AndLightBlocWritesItsTargetAfter2207) {
    Make(3);
    Advance(1206);
    EXPECT_THAT(host.runTimes(*e, C::kLightFix), IsEmpty());
    // This stops at 2206 ms, one short of LightBloc's delay, so the next single millisecond shows
    // exactly when the write happens.
    Advance(2207 - 1206 - 1);
    EXPECT_EQ(blocTarget->attributes.count(aid::AID_1_635), 0u);
    Advance(1);
    EXPECT_TRUE(blocTarget->attributes[aid::AID_1_635] == QelData(1.0));
    // Brings the clock to 8021 ms, the third LightFix run: 1207, then two steps of 3407.
    Advance(1207 + 2 * 3407 - 2207);
    EXPECT_THAT(host.runTimes(*e, C::kLightFix), ElementsAre(1207, 4614, 8021));
    // Only the first run is compared, since LightBloc has repeated by now, at 4414 and 6621 ms.
    EXPECT_EQ(host.runTimes(*e, C::kLightBloc).front(), 2207);
    EXPECT_THAT(host.callsOf(*e, "STOPLOGIC"), testing::Each("STOPLOGIC(id#5)"));
}

// Modes 1 to 4 pick the light of that number, with a fraction dropped, so 2.7 reads light 2. Modes
// 5 and 6 read no light and keep the full presets; -1 reads no light either but still halves them.
TEST_F(Load, TheModeChoosesTheControllersLightAndWhetherThePresetsAreHalved) {
    const struct {
        double mode;
        int32_t light;  // 1 to 4; 0: none read
        std::vector<double> levels;
    } cases[] = {
        {1, 1, {0.4, 0.25, 0.1, 0.3}}, {2, 2, {0.4, 0.25, 0.1, 0.3}}, {2.7, 2, {0.4, 0.25, 0.1, 0.3}},
        {3, 3, {0.4, 0.25, 0.1, 0.3}}, {4, 4, {0.4, 0.25, 0.1, 0.3}}, {4.9, 4, {0.4, 0.25, 0.1, 0.3}},
        {5, 0, {0.8, 0.5, 0.2, 0.6}},  {6, 0, {0.8, 0.5, 0.2, 0.6}},  {-1, 0, {0.4, 0.25, 0.1, 0.3}},
    };
    for (const auto& k : cases) {
        Make(k.mode, 0, "ambience" + Fmt(k.mode));
        // The 77 is set before activation, so a mode that reads no light can be told from one that
        // overwrites the member with something else.
        r().lightObject = QelData(77.0);
        host.Activate(*e, 7);
        if (k.light)
            EXPECT_TRUE(r().lightObject == Obj(*lights[k.light - 1])) << k.mode;
        else
            EXPECT_EQ(Num(r().lightObject), 77) << k.mode;
        EXPECT_EQ(Levels(), k.levels) << k.mode;
        EXPECT_EQ(r().clickTargets.PileAt(1)->IsEmpty(), true) << k.mode;  // no reset button
        EXPECT_EQ(Num(r().resetTargets), 0) << k.mode;
        // Each case removes its control, so that its timers and calls do not mix with those of the
        // next one.
        host.Destroy(*e);
    }
}

TEST_F(Load, InModeZeroTheOwnObjectIsTheResetButtonColouredPurpleWithTheSixTargetsOfItsParent) {
    Make(0);
    // In mode 0 the entry that other modes leave empty holds the control's own object.
    EXPECT_TRUE(*r().clickTargets.PileAt(1) == Obj(e->object()));
    EXPECT_EQ(CallsOf("CALLBACKONEVENT").back(), "CALLBACKONEVENT(@ambience, 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
    const auto fades = CallsOf("STARTANIMCOLOR");
    // Eight buttons and the own object fade twice each, then four gauges twice each, 26 in all.
    // The own object's pair therefore sits at indexes 16 and 17, right after the buttons.
    ASSERT_EQ(fades.size(), 16u + 2u + 8u);
    EXPECT_EQ(fades[16], Fade("@ambience", 19, 1, "0.2, 0, 0.2"));
    EXPECT_EQ(fades[17], Fade("@ambience", 19, 2, "0.05, 0, 0.05"));
    EXPECT_THAT(CallsOf("GETPARENT"), Contains("GETPARENT(@ambience, @button28)"));
    std::vector<std::string> targets;
    for (int32_t t = 51; t <= 56; ++t) targets.push_back("GETTRACKER(@room, " + std::to_string(t) + ", %)");
    std::vector<std::string> found;
    // The room prefix keeps the six searches under the parent and leaves out those for buttons and
    // gauges, which start with an empty object.
    for (const std::string& c : CallsOf("GETTRACKER"))
        if (c.rfind("GETTRACKER(@room", 0) == 0) found.push_back(c);
    ASSERT_EQ(found.size(), 6u);
    for (size_t k = 0; k < 6; ++k) EXPECT_THAT(found[k], Like(targets[k]));
    EXPECT_THAT(Entries(r().resetTargets, host),
                ElementsAre("@target1", "@target2", "@target3", "@target4", "@target5", "@target6"));
    EXPECT_THAT(Levels(), ElementsAre(0.4, 0.25, 0.1, 0.3));
}

TEST_F(Load, WhenTheNetworkSaysOneTheButtonsAreOnlyStoredAndColouredAndOnlyLightBlocFollows) {
    // The answer must be in place before Make, because the load asks for it. The second value, 9,
    // differs from the first so that the netInfoFirst check shows which of the two was stored.
    host.SetAnswer("GETNETINFO", [](qel::engine::LpiCall& c) {
        c[0] = QelData(1.0);
        c[1] = QelData(9.0);
    });
    Make(3);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), IsEmpty());
    EXPECT_THAT(CallsOf("GETUSERSID"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), ElementsAreArray(ButtonFades()));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#6, 2207, -1, empty)"));
    // Eight buttons plus the leading entry for the reset button, although no click callback was
    // registered.
    EXPECT_EQ(r().clickTargets.PileSize(), 9);
    EXPECT_TRUE(r().levels.IsEmpty());
    EXPECT_TRUE(r().lightObject.IsEmpty());
    EXPECT_EQ(Num(r().loaded), 1);
    EXPECT_EQ(Num(r().netInfoFirst), 1);
    Advance(2207);
    EXPECT_TRUE(blocTarget->attributes[aid::AID_1_635] == QelData(1.0));
    // The clock stands at 2207 ms, well past LightFix's usual first run at 1207, so an empty list
    // means it was not scheduled.
    EXPECT_THAT(host.runTimes(*e, C::kLightFix), IsEmpty());
}

TEST_F(Load, ALaterLoadAsksTheNetworkAgainAndSchedulesLightBlocAndNothingElse) {
    Make(3);
    Advance(3000);
    // Empties the call log so that only the second load's calls are compared; the loaded mark from
    // the first load is still 1.
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAre("GETNETINFO(empty, empty)", "STARTLOGIC(id#6, 2207, -1, empty)"));
    EXPECT_TRUE(Pending(C::kLightBloc));
}

}  // namespace
