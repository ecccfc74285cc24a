// The gauge and countdown of platform 3, the unlocks with their rewards and lighting requests,
// the platforms' activation, and the final with its reward star.
#include "room_fixture.h"

using namespace room_test;

namespace {

// Starts from a loaded room, so that the tests need only set the few fields that bring a platform
// into the wanted state.
class Platforms : public LoadedRoom {
protected:
    // Goes in through the attribute, as a level sent from outside would, and reaches the room as
    // gaugeLevel.
    void Gauge(double level) { Write(aid::AID_1_184, QelData(level)); }
    void AllStages() {
        // Walks over pointers to the four members and sets each flag directly, which spares the
        // tests from playing the whole melody.
        for (QelData C::*stage : {&C::melodyStage1, &C::melodyStage2, &C::melodyStage3, &C::melodyStage4})
            r().*stage = QelData(1.0);
    }
    // The controller's attributes as the room left them.
    double Controller(int32_t attribute) { return Num(controller->attributes[attribute]); }
};

// ---------------------------------------------------------------- gauge and countdown

TEST_F(Platforms, OnPlatformThreeTheGaugeShowsTheLevelAndStartsTheCountdown) {
    r().playerStage = QelData(3.0);
    Gauge(4);
    RunHandler(C::kGestionEvenementMidFreq);
    std::vector<std::string> expected = {"SHOW(@o118)"};
    // The segments are parts 119 to 128 after the panel 118. At level 4, 119 to 122 are shown and
    // 123 to 128 hidden, and all ten are sent in each run.
    for (int32_t i = 1; i <= 10; ++i) expected.push_back((i <= 4 ? "SHOW(" : "HIDE(") + O(118 + i) + ")");
    std::vector<std::string> shown;
    // CallsOf would split SHOW from HIDE, so both are picked from the full list to keep their
    // order.
    for (const std::string& c : Calls())
        if (c.rfind("SHOW(", 0) == 0 || c.rfind("HIDE(", 0) == 0) shown.push_back(c);
    EXPECT_EQ(shown, expected);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#95, 1000, -1, empty)"));
    EXPECT_EQ(Num(r().countdownRunning), 1);
    // Still the full 85, as the first tick comes only 1000 ms later.
    EXPECT_EQ(Num(r().countdownLeft), 85);
    // Elsewhere only the panel is hidden; the segments keep their state.
    r().playerStage = QelData(2.0);
    Clear();
    RunHandler(C::kGestionEvenementMidFreq);
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@o118)"));
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

TEST_F(Platforms, TheCountdownTicksFrom84To0AndTimesOutAtItsEightyFifthTick) {
    r().playerStage = QelData(3.0);
    Gauge(2);
    RunHandler(C::kGestionEvenementMidFreq);
    std::vector<std::string> shown;
    int ticks = 0;
    for (int i = 0; i < 85; ++i) {
        // A known handle is planted before each tick. The ordinary tick sound is called with an
        // empty handle, while the refusal at the time-out must be given this 4242.
        r().soundHandle = QelData(4242.0);
        Clear();
        Advance(1000);
        for (const std::string& c : CallsOf("DISPLAYNUMBER")) shown.push_back(c);
        ticks += static_cast<int>(CallsOf("SOUNDSTART2").size());
        // The last round is left out because it ends in the time-out, which has its own list of
        // calls below.
        if (i < 84) {
            const std::string left = std::to_string(84 - i);
            // The tick stops its timer, lowers the count, shows it, sounds and starts the timer
            // again, so the countdown lives only by each tick starting the next. Round 0 shows 84
            // and round 83 shows 1.
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#95)", Like("FLOOR(" + left + ", %)"),
                                             "DISPLAYNUMBER(6, " + left + ", 50, 255, 0.03, 0.97, 0, 4000)",
                                             "SOUNDSTART2(id#125, 25, 50, 100, 0, 0, 0, empty)",
                                             "STARTLOGIC(id#95, 1000, -1, empty)"))
                << i;
        }
    }
    ASSERT_THAT(shown, SizeIs(85));
    EXPECT_EQ(shown.front(), "DISPLAYNUMBER(6, 84, 50, 255, 0.03, 0.97, 0, 4000)");
    EXPECT_EQ(shown[83], "DISPLAYNUMBER(6, 1, 50, 255, 0.03, 0.97, 0, 4000)");
    EXPECT_EQ(shown.back(), "DISPLAYNUMBER(6, 0, 50, 255, 0.03, 0.97, 0, 4000)");
    // The time-out: the gauge empties, the countdown is ready again, the particles burst.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#95)", "FLOOR(0, 1)", "DISPLAYNUMBER(6, 0, 50, 255, 0.03, 0.97, 0, 4000)",
                                     "FXSETPARAM(@o133, 0, 10000, -9999, -9999, -9999)",
                                     "SOUNDSTART2(id#108, 50, 50, 90, 0, 0, 0, 4242)",
                                     "STARTLOGIC(id#96, 5000, -1, empty)"));
    EXPECT_NE(Returned("SOUNDSTART2"), 4242);
    EXPECT_EQ(Num(r().soundHandle), Returned("SOUNDSTART2"));  // the refusal's handle kept
    EXPECT_EQ(Num(r().gaugeLevel), 0);
    // The time-out restores the full count and clears the running flag, so the next level above 0
    // can start a new countdown.
    EXPECT_EQ(Num(r().countdownLeft), 85);
    EXPECT_EQ(Num(r().countdownRunning), 0);
    EXPECT_FALSE(Pending(C::kgestionChrono));
    Clear();
    // The burst is ended by a timer of its own, which sets the particle count back to 0.
    Advance(5000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#96)", "FXSETPARAM(@o133, 0, 0, -9999, -9999, -9999)"));
}

TEST_F(Platforms, AThrownPlayerLeavesTheCountdownRestingUntilTheGaugeFails) {
    r().playerStage = QelData(3.0);
    Gauge(2);
    RunHandler(C::kGestionEvenementMidFreq);
    // The first tick, which takes the count from 85 to 84.
    Advance(1000);
    // With the player no longer on stage 3, the tick that is already waiting still runs and counts
    // to 83, but it starts no further one.
    r().playerStage = QelData(30.0);
    Advance(1000);  // still counts and shows, schedules nothing
    EXPECT_EQ(Num(r().countdownLeft), 83);
    EXPECT_FALSE(Pending(C::kgestionChrono));
    r().playerStage = QelData(3.0);
    Clear();
    // The running flag is still 1 although no timer is pending, and this flag is what prevents a
    // second start.
    RunHandler(C::kGestionEvenementMidFreq);  // back with the level above 0: no restart
    EXPECT_THAT(CallsOf("STARTLOGIC"), Not(Contains("STARTLOGIC(id#95, 1000, -1, empty)")));
    Gauge(0);
    Clear();
    RunHandler(C::kGestionEvenementMidFreq);  // the failure path
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@o133, 0, 10000, -9999, -9999, -9999)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like(RefusalCall())));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#96, 5000, -1, empty)"));  // the burst's end
    EXPECT_EQ(Num(r().countdownRunning), 0);
    // A gauge that falls to 0 clears the running flag but leaves the count at 83, unlike the
    // time-out, which sets it back to 85.
    EXPECT_EQ(Num(r().countdownLeft), 83);
    // Elsewhere the failure waits for the player's return.
    Gauge(3);
    // With the flag cleared, this run starts the countdown again, so the drop to 0 that follows
    // would count as a failure if the player were on platform 3.
    RunHandler(C::kGestionEvenementMidFreq);
    Gauge(0);
    r().playerStage = QelData(1.0);
    Clear();
    RunHandler(C::kGestionEvenementMidFreq);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
}

TEST_F(Platforms, ATickAfterTheUnlockShowsNothingAndSchedulesNothing) {
    // The unlock is set while a tick is imagined to be still waiting; 40 is any count well away
    // from both 85 and 0.
    r().platform3Unlocked = QelData(1.0);
    r().countdownLeft = QelData(40.0);
    Run(C::kgestionChrono);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#95)"));
    EXPECT_EQ(Num(r().countdownLeft), 40);
}

// ---------------------------------------------------------------- unlocks

TEST_F(Platforms, TheMelodyUnlocksPlatformTwoWithItsRewardAndTheLightingBackIn50s) {
    AllStages();
    RunHandler(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Num(r().platform2Unlocked), 1);
    // One run of the slow handler unlocks, rewards and sets three timers: 10 s until the platform
    // is activated, 45 s for the shot and 50 s until the lighting goes back. The handler starts
    // itself again last, with its usual 4997.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", Like("GETPOSITION(@user, 1, %, %, %)"), "STOPLOGIC(id#32)",
                                     "SOUNDSTART2(id#113, 40, 50, 100, 0, 0, 0, empty)", "STOPLOGIC(id#44)",
                                     "SETCAMERA(@o74, 0, 0, 0, @o114, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#45, 45000, -1, empty)", "STOPLOGIC(id#101)",
                                     "STARTLOGIC(id#90, 10000, -1, empty)", "STARTLOGIC(id#102, 50000, -1, empty)",
                                     "STARTLOGIC(id#8, 4997, -1, empty)"));
    EXPECT_EQ(Controller(aid::AID_ACTION), 2);
    // 52 is the argument of the reward lighting; after the 50 s it becomes 51.
    EXPECT_EQ(Controller(aid::AID_ACTION_ARG1), 52);
    EXPECT_EQ(Controller(aid::AID_ACTION_ARG2), 2);
    EXPECT_FALSE(r().musicHandle.IsEmpty());  // the reward tune's handle
    Clear();
    Advance(10000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#90)", "LIGHTON(@o68)", "FXSETPARAM(@o114, 0, 50000, -9999, -9999, -9999)",
                                     "FXSETPARAM(@o137, 0, 50000, -9999, -9999, -9999)",
                                     "STARTLOGIC(id#62, 200, -1, empty)"));
    // Together with the 10 s above this reaches 50000, when id#102 asks for the usual lighting.
    Advance(40000);
    EXPECT_EQ(Controller(aid::AID_ACTION_ARG1), 51);
    Clear();
    // The stages are still all 1, so it is the unlocked flag that stops a second reward.
    RunHandler(C::kGestionEvenementLoFreq);  // once only
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(Platforms, AFullGaugeUnlocksPlatformThreeInTheSameRunAndTheFinalFollows) {
    AllStages();
    Gauge(10);
    Clear();
    // One run checks platform 2, then platform 3, then the final, each seeing the flags set just
    // before it. Three runs of the handler are not needed.
    RunHandler(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Num(r().platform3Unlocked), 1);
    EXPECT_EQ(Num(r().finalBegun), 1);
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@o118, 0, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o74, 0, 0, 0, @o114, 0, 0, 0, 1, 0, 2, 3, 0)",
                                                  "SETCAMERA(@o74, 0, 0, 0, @o116, 0, 0, 0, 1, 0, 2, 3, 0)"));
    // Both unlocks start their own shot and activation timer, but the 50 s lighting timer is
    // started only once. The final comes after them, at 20 s.
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#45, 45000, -1, empty)", "STARTLOGIC(id#90, 10000, -1, empty)",
                            "STARTLOGIC(id#102, 50000, -1, empty)", "STARTLOGIC(id#45, 45000, -1, empty)",
                            "STARTLOGIC(id#97, 10000, -1, empty)", "STARTLOGIC(id#98, 20000, -1, empty)",
                            "STARTLOGIC(id#8, 4997, -1, empty)"));
    // Two shots have begun and neither has ended, so the count is 2.
    EXPECT_EQ(Num(r().shotCount), 2);
}

TEST_F(Platforms, TheGaugeBelowItsTargetUnlocksNothingAtTheTargetItUnlocksAlone) {
    // Just under the target of 10, to show that the level is not rounded up.
    Gauge(9.5);
    RunHandler(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Num(r().platform3Unlocked), 0);
    Gauge(10);
    Clear();
    RunHandler(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Num(r().platform3Unlocked), 1);
    // The final waits for both platforms, and platform 2 is still locked here.
    EXPECT_EQ(Num(r().finalBegun), 0);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#102, 50000, -1, empty)"));
    // Its activation changes the lighting a second time and plays the reward tune again, on the
    // handle of the first.
    const QelData first = r().musicHandle;
    // Ends the test if there is no handle, because the expected call below is built from it.
    ASSERT_FALSE(first.IsEmpty());
    Clear();
    Advance(10000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#97)", "STOPLOGIC(id#101)", "LIGHTON(@o69)",
                                     "FXSETPARAM(@o116, 0, 50000, -9999, -9999, -9999)",
                                     "FXSETPARAM(@o117, 0, 50000, -9999, -9999, -9999)",
                                     "SOUNDSTART2(id#113, 40, 50, 100, 0, 0, 0, " + host.Describe(first, e) + ")"));
    // The next music change stops the reward tune.
    const QelData tune = r().musicHandle;
    // The second start gave a new handle, and that one must be stored, or the ambient music could
    // not stop the reward tune that is playing now.
    EXPECT_NE(tune, first);
    Clear();
    Run(C::kGestionMusiqueAmbiance);
    EXPECT_EQ(CallsOf("SOUNDSTOP").at(0), "SOUNDSTOP(" + host.Describe(tune, e) + ")");
}

TEST_F(Platforms, TheLightingRequestWritesBothArgumentsBeforeTheAction) {
    // A separate element stands in as controller, so that the attribute writes appear in the trace
    // one by one and in order.
    Element& board = host.Spawn("qeltest_board", Host::GeneratedTable(10), 9, "board");
    Write(aid::AID_CONTROLLER, Obj(board.object()));
    Clear();
    Run(C::kRetourLumiere);
    // The write of 51 is the first argument and the last write is the action. In this order a
    // receiver that acts when the action arrives finds both arguments already set.
    EXPECT_THAT(host.lines("SetValue(aid:0x301"), ElementsAre("SetValue(aid:0x301CF, 2)", "SetValue(aid:0x301E3, 51)",
                                                              "SetValue(aid:0x301E2, 2)"));
}

// ---------------------------------------------------------------- final

TEST_F(Platforms, TheFinalPlaysItsEffectsMovesThePlatformsAndShowsTheStar) {
    // Setting both flags directly makes the slow handler go straight to the final, without the
    // shots and timers of the two unlocks.
    r().platform2Unlocked = r().platform3Unlocked = QelData(1.0);
    RunHandler(C::kGestionEvenementLoFreq);
    EXPECT_EQ(Num(r().finalBegun), 1);
    // A known handle shows which sound uses the stored one: the effect sound id#126 is called with
    // an empty handle, and the music id#127 with 7575.
    r().soundHandle = QelData(7575.0);
    Clear();
    Advance(20000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#98)", "FXSETPARAM(@o113, 0, 50000, -9999, -9999, -9999)",
                                     "FXSETPARAM(@o115, 0, 50000, -9999, -9999, -9999)",
                                     "SOUNDSTART2(id#126, 50, 50, 100, 0, 0, 0, empty)",
                                     "SOUNDSTART2(id#127, 50, 50, 75, 1, 0, 0, 7575)",
                                     "STARTLOGIC(id#99, 10000, -1, empty)", "STARTLOGIC(id#100, 40000, -1, empty)"));
    EXPECT_EQ(Num(r().soundHandle), Returned("SOUNDSTART2"));  // the final music's handle
    Clear();
    // Second step, 30 s after the final began. The player is hidden before being moved to part 38
    // and faded in afterwards, and parts 36 and 37 are hung on part 34 before the three moves
    // start.
    Advance(10000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#99)", "SOUNDSTART2(id#126, 50, 50, 100, 0, 0, 0, empty)",
                                     "STOPLOGIC(id#12)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @o38)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)", "SETPARENT(@o36, @o34)",
                                     "SETPARENT(@o37, @o34)", Like("STARTANIMTRANSLATE2(@o34, 0, 10000, 0, 40, 2, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o36, 0, 0, 11000, 40, 2, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o37, 0, 0, 11000, 40, 2, 1, %, empty)"),
                                     "SETCAMERA(@o129, 0, 0, 0, @o34, 0, 2000, 0, 1, 0, 2, 3, 0)"));
    // The three moves store their handles in the same field one after the other, so only the last
    // one is kept.
    EXPECT_EQ(Num(r().animationHandle), Returned("STARTANIMTRANSLATE2"));  // the last move's
    EXPECT_EQ(Num(r().shotCount), 1);
    Clear();
    // 10 s and these 30 s make the 40 s of the timer id#100, which brings in the star, part 31.
    Advance(30000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#100)", "SOUNDSTART2(id#126, 50, 50, 100, 0, 0, 0, empty)",
                                     "FXSHOWHIDE(@o31, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_TRUE(objects[31]->shown);
}

TEST_F(Platforms, APanoramaEndingAfterTheFinalBeganKeepsTheView) {
    r().shotTarget = Obj(*objects[114]);
    // A hold of 45000 puts the end of the shot on a timer. The test stops 1 s before it, so that
    // the final begins while the shot is still running.
    r().shotHoldTime = QelData(45000.0);
    Run(C::kfilmePanoramique);
    Advance(44000);
    r().finalBegun = QelData(1.0);
    Clear();
    Advance(1000);
    // The shot's end only stops its own timer: it sends no camera call and does not lower the
    // count of shots, so the view of the final stays.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#45)"));
    EXPECT_EQ(Num(r().shotCount), 1);
}

}  // namespace
