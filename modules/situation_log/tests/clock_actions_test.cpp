// The virtual clock and the action protocol through the situation's attributes.
#include "situation_fixture.h"

using namespace situation_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An update adds the engine seconds since the stamp to chrono, then splits the total into days of
// 7200 and a rest: 7100 + 150 = 7250 gives day 1, time 50. The division rounds down, so -100 is
// day -1 at -100 + 7200 = 7100, and the time of day never turns negative.
TEST_F(Situation, ClockCountsTheElapsedTimeIntoDaysAndTimeOfDay) {
    struct Case {
        double chrono, elapsed;  // before the update; seconds of engine time since the stamp
        double total, days, timeOfDay;
    } cases[] = {
        {7100, 150, 7250, 1, 50},
        {14300, 100, 14400, 2, 0},
        {-100, 0, -100, -1, 7100},
        {3000, 0, 3000, 0, 3000},
    };
    for (const Case& c : cases) {
        // A new situation for each row, so that no row inherits the clock of the one before.
        Make(6);
        s().chrono = QelData(c.chrono);
        // The stamp is in seconds, while the host counts milliseconds.
        s().clockStamp = QelData(host.Now() / 1000.0);
        host.Advance(static_cast<int64_t>(c.elapsed * 1000));
        // Comes after the advance, so that calls logged while the time passed are not counted as
        // part of the update.
        Clear();
        ASSERT_TRUE(Run(C::kCircadien));
        EXPECT_EQ(s().chrono.GetDoubleValue(), c.total);
        // The day count is left in this working attribute.
        EXPECT_EQ(s().scratchValue2.GetDoubleValue(), c.days);
        EXPECT_EQ(s().timeOfDay.GetDoubleValue(), c.timeOfDay);
        // The stamp moves up to the present; otherwise the next update would count the same
        // seconds again.
        EXPECT_EQ(s().clockStamp.GetDoubleValue(), host.Now() / 1000.0);
        EXPECT_THAT(Names(), ElementsAre("DTEMPS", "FLOOR", "SETVIRTUALCLOCK", "TIME", "UPDATEENERGY"));
        EXPECT_EQ(host.virtualClockSetting, static_cast<int32_t>(c.timeOfDay));
    }
}

// The first update counts 500000 ms as 500 seconds. The second follows with no time between, so it
// adds 0 and must leave both the total and the time of day alone.
TEST_F(Situation, ClockStandsStillWithoutElapsedTime) {
    Make(6);
    s().clockStamp = QelData(0.0);
    host.Advance(500000);
    ASSERT_TRUE(Run(C::kCircadien));
    const double chrono = s().chrono.GetDoubleValue();
    EXPECT_EQ(chrono, 500.0);
    ASSERT_TRUE(Run(C::kCircadien));
    EXPECT_EQ(s().chrono.GetDoubleValue(), chrono);
    EXPECT_EQ(s().timeOfDay.GetDoubleValue(), 500.0);
}

// Speaks to the situation only through attributes, the way other elements do. An action has two
// parts: its mode selects what is copied or who travels, then its number selects the method to
// run.
class Actions : public Situation {
protected:
    void SetUp() override {
        Make(6);
        Clear();
    }
    // Writes the arguments and then the action number, as another element does.
    void Ask(double action, const std::vector<std::pair<int32_t, QelData>>& args) {
        // The arguments must come first, because writing the action number runs the action at once
        // and resets them. An assertion failing in here leaves this helper only; the test goes on.
        for (const auto& [aid, v] : args) ASSERT_TRUE(host.Write(e(), aid, v));
        ASSERT_TRUE(host.Write(e(), qel::aid::AID_ACTION, QelData(action)));
    }
    QelData User() { return QelData(host.User().sit); }
    void ExpectReset() {
        EXPECT_EQ(s().action.GetDoubleValue(), 0.0);
        // The reset value is -99 and not 0, since 0 is the mode that travels: a later action that
        // sets no mode must not move anybody.
        EXPECT_EQ(s().actionMode.GetDoubleValue(), -99.0);
        EXPECT_EQ(s().actionPlace.GetDoubleValue(), 0.0);
        // The type is checked too: these three go back to an empty object reference, not to the
        // number 0.
        EXPECT_TRUE(s().actionArg1 == NoObject() && s().actionArg1.IsObject());
        EXPECT_TRUE(s().actionArg2 == NoObject() && s().actionArg2.IsObject());
        EXPECT_TRUE(s().actionSender == NoObject() && s().actionSender.IsObject());
    }
};

// Mode 0 moves the element in the second argument to the place in AID_3_496; then action 3 runs
// its method, which adds the fade as the last call.
TEST_F(Actions, TravelOfTheLocalUser) {
    auto& dest = host.CreateObject("destination");
    Ask(3, {{qel::aid::AID_ACTION_ARG1, QelData(dest.sit)}, {qel::aid::AID_ACTION_ARG2, User()},
            {qel::aid::AID_3_431, QelData(0.0)}, {qel::aid::AID_3_496, QelData(4.0)}});
    EXPECT_THAT(Names(), ElementsAre("SETFANTOME", "SHOW", "GETPILESIZE", "SETPARENT", "SETPOSITION", "FXSHOWHIDE"));
    EXPECT_THAT(CallsOf("SETFANTOME").front(), HasSubstr("(@user, -1, -1, -1, 1)"));
    EXPECT_THAT(CallsOf("SETPOSITION").front(), HasSubstr("(@user, 5, 0, 0, 0)"));
    EXPECT_THAT(CallsOf("FXSHOWHIDE").front(), HasSubstr("(@user, 1, 0, 50, 120, 1000, empty, empty)"));
    auto& user = host.User().attributes;
    // The travel is passed on to the user's own attributes: the destination, the action number 8
    // and the place.
    EXPECT_TRUE(user[qel::aid::AID_ACTION_ARG1] == QelData(dest.sit));
    EXPECT_EQ(user[qel::aid::AID_ACTION].GetDoubleValue(), 8.0);
    EXPECT_EQ(user[qel::aid::AID_1_496].GetDoubleValue(), 4.0);
    EXPECT_EQ(s().targetPlace.GetDoubleValue(), 4.0);
    ExpectReset();
}

TEST_F(Actions, TheFadeInTakesItsTwoArgumentsInTheirOwnSlots) {
    auto& npc = host.CreateObject("npc");
    // AID_4_192 feeds the seventh argument and AID_4_185 the eighth, against the order of their
    // ids. The different values 61 and 62 would reveal a swap.
    ASSERT_TRUE(host.Write(e(), qel::aid::AID_4_192, QelData(61.0)));
    ASSERT_TRUE(host.Write(e(), qel::aid::AID_4_185, QelData(62.0)));
    Ask(3, {{qel::aid::AID_ACTION_ARG2, QelData(npc.sit)}, {qel::aid::AID_3_431, QelData(0.0)},
            {qel::aid::AID_3_496, QelData(4.0)}});
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@npc, 1, 0, 50, 120, 1000, 61, 62)"));
}

TEST_F(Actions, TravelOfAnotherElement) {
    auto& npc = host.CreateObject("npc");
    Ask(3, {{qel::aid::AID_ACTION_ARG1, QelData(7.0)}, {qel::aid::AID_ACTION_ARG2, QelData(npc.sit)},
            {qel::aid::AID_3_431, QelData(0.0)}, {qel::aid::AID_3_496, QelData(4.0)}});
    // An element other than the local user is not shown, reparented or positioned by the
    // situation; it gets action 12 instead of 8 and the place.
    EXPECT_THAT(Names(), ElementsAre("SETFANTOME", "FXSHOWHIDE"));
    EXPECT_EQ(npc.attributes[qel::aid::AID_ACTION].GetDoubleValue(), 12.0);
    EXPECT_EQ(npc.attributes[qel::aid::AID_1_496].GetDoubleValue(), 4.0);
    ExpectReset();
}

// A user with a mount gets a sound and a message instead of the journey. The refusal ends only the
// mode's part, so the method of action 3 still runs and fades.
TEST_F(Actions, TravelOnAMountIsRefusedButTheMethodAndFadeStillRun) {
    auto& horse = host.CreateObject("horse");
    host.User().attributes[qel::aid::AID_PLAYER_MOUNT] = QelData(horse.sit);
    Ask(3, {{qel::aid::AID_ACTION_ARG2, User()}, {qel::aid::AID_3_431, QelData(0.0)},
            {qel::aid::AID_3_496, QelData(4.0)}});
    EXPECT_THAT(Names(), ElementsAre("SOUNDSTART", "SHOWOUTPUTENCENTRY", "FXSHOWHIDE"));
    EXPECT_THAT(CallsOf("SHOWOUTPUTENCENTRY").front(), HasSubstr("(id#79, 52)"));
    // Uses count because indexing the map would create the attribute it is looking for.
    EXPECT_FALSE(host.User().attributes.count(qel::aid::AID_ACTION));
}

// Place 1000 suppresses the method of the action whatever its number: the key stays empty, so
// action 1 never reaches the music. The mode's own part still runs, and so does the reset.
TEST_F(Actions, PlaceThousandLeavesAndRunsNoMethod) {
    struct Case {
        double mode;
        std::vector<std::string> names;
    } cases[] = {
        {0, {"ITER", "ASKQUESTION"}},  // the way out: checks, then the question
        {1, {}},                       // copies only
    };
    for (const Case& c : cases) {
        Clear();
        auto& sender = host.CreateObject("tracker");
        Ask(1, {{qel::aid::AID_ACTION_ARG1, QelData(5.0)}, {qel::aid::AID_ACTION_ARG2, User()},
                {qel::aid::AID_3_431, QelData(c.mode)}, {qel::aid::AID_3_496, QelData(1000.0)},
                {qel::aid::AID_3_494, QelData(sender.sit)}});
        EXPECT_THAT(Names(), ::testing::ElementsAreArray(c.names)) << c.mode;
        EXPECT_TRUE(s().actionMethodKey == NoId());
        if (c.mode == 1) {
            EXPECT_TRUE(s().ambienceRequester == QelData(sender.sit));
            // Mode 1 has stored its music request, but only the suppressed method would have acted
            // on it.
            EXPECT_EQ(s().musicRequest.GetDoubleValue(), 1.0);
            EXPECT_EQ(s().musicState.GetDoubleValue(), 0.0);  // changeMusic did not run
        } else {
            EXPECT_THAT(CallsOf("ASKQUESTION").front(), HasSubstr("(30093, id#72)"));
        }
        ExpectReset();
    }
}

// The steps share one situation and depend on their order: the music started first must be stopped
// before the second request, and each action leaves the mode at -99 for the next.
TEST_F(Actions, EachActionNumberRunsItsMethodAfterTheModesCopies) {
    // Mode 1 and action 1: the music starts with the request the mode set.
    Ask(1, {{qel::aid::AID_ACTION_ARG1, QelData(31.0)}, {qel::aid::AID_3_431, QelData(1.0)}});
    EXPECT_THAT(CallsOf("MUSICSCRIPTSTART"), ElementsAre("MUSICSCRIPTSTART(31, 1)"));
    EXPECT_EQ(s().musicState.GetDoubleValue(), 1.0);

    // Mode 2 on a silent situation: pattern value taken, flag cleared, music for patterns.
    s().musicRequest = QelData(4.0);  // stop first
    // Request 4 stops the music, which brings the state back to 0 before mode 2 is tried.
    ASSERT_TRUE(Run(C::kChangeMusic));
    EXPECT_EQ(s().musicState.GetDoubleValue(), 0.0);
    Ask(1, {{qel::aid::AID_ACTION_ARG1, QelData(33.0)}, {qel::aid::AID_3_431, QelData(2.0)},
            {qel::aid::AID_3_468, QelData(9.0)}, {qel::aid::AID_3_540, QelData(5.0)}});
    EXPECT_EQ(s().musicState.GetDoubleValue(), 2.0);
    EXPECT_EQ(s().patternValue.GetDoubleValue(), 9.0);
    EXPECT_EQ(s().actionFlag.GetDoubleValue(), 0.0);
    EXPECT_EQ(s().actionPatternValue.GetDoubleValue(), 9.0);  // kept after the reset

    // Action 2: the tracker's ambience request.
    Ask(2, {{qel::aid::AID_ACTION_ARG1, QelData(52.0)}});
    // No mode was written for this action, so the -99 of the last reset applies and only the
    // method of action 2 acts.
    EXPECT_EQ(s().requestedAmbienceMode.GetDoubleValue(), 52.0);
    EXPECT_EQ(s().ambienceMode.GetDoubleValue(), 52.0);

    // Mode 3 and action 4: the help context is taken, then help runs.
    Clear();
    Ask(4, {{qel::aid::AID_3_431, QelData(3.0)}, {qel::aid::AID_3_94, QelData(2.0)}});
    EXPECT_EQ(s().helpContext.GetDoubleValue(), 2.0);
    // The request is used up once it has been copied to helpContext.
    EXPECT_EQ(s().helpContextRequest.GetDoubleValue(), 0.0);
    EXPECT_THAT(Names(), ElementsAre("ADDROW", "EVALMATRIX"));

    // Action 5: the situation closes without the checks.
    Clear();
    Ask(5, {});
    // Unlike the way out through place 1000, no question is asked before closing.
    EXPECT_THAT(Names(), ElementsAre("ITER", "CLOSEQEL"));
    EXPECT_TRUE(host.closed);
}

TEST_F(Actions, AModeNeverWrittenReadsAsZeroButTheResetsMinus99SelectsNothing) {
    // After Init the mode is empty, whose number is 0: the first action without a mode travels.
    Ask(3, {{qel::aid::AID_ACTION_ARG2, User()}, {qel::aid::AID_3_496, QelData(4.0)}});
    EXPECT_THAT(Names(), ElementsAre("SETFANTOME", "SHOW", "GETPILESIZE", "SETPARENT", "SETPOSITION", "FXSHOWHIDE"));
    EXPECT_EQ(s().targetPlace.GetDoubleValue(), 4.0);
    // After it the mode holds -99: the next action without a mode travels nobody.
    Clear();
    Ask(3, {{qel::aid::AID_ACTION_ARG2, User()}, {qel::aid::AID_3_496, QelData(6.0)}});
    EXPECT_THAT(Names(), ElementsAre("FXSHOWHIDE"));  // nouveauLieu ran; no travel
    // The place is copied by the travel mode, so the 6 written with this action is not taken over.
    EXPECT_EQ(s().targetPlace.GetDoubleValue(), 4.0);
}

TEST_F(Actions, AnActionNumberWithoutAMethodRunsNothing) {
    s().helpContext = QelData(0.0);
    Ask(4, {{qel::aid::AID_3_431, QelData(5.0)}});  // a mode that does nothing
    EXPECT_THAT(Names(), ElementsAre("ADDROW", "EVALMATRIX"));
    // One number beyond those used above, zero and a negative one: each leaves the method key
    // empty instead of selecting a neighbouring method.
    for (double n : {9.0, 0.0, -2.0}) {
        Clear();
        Ask(n, {});
        EXPECT_THAT(Names(), IsEmpty()) << n;
        EXPECT_TRUE(s().actionMethodKey == NoId());
    }
}

// Only writing the action number starts something; an argument is just stored until then.
TEST_F(Actions, AnArgumentAloneDoesNothing) {
    ASSERT_TRUE(host.Write(e(), qel::aid::AID_ACTION_ARG1, QelData(3.0)));
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(s().actionArg1.GetDoubleValue(), 3.0);
}

// Signals up to and including 100 are copied to externalEvent and then cleared to 0. A signal of
// 101 is kept in basicSignal and not copied, so the third row still expects the 3 of the second
// and the rows cannot be reordered.
TEST_F(Actions, SmallEventsGoOutsideLargeOnesToThePocketHook) {
    struct Case {
        double signal, external, after;
    } cases[] = {{100, 100, 0}, {3, 3, 0}, {101, 3, 101}};
    for (const Case& c : cases) {
        ASSERT_TRUE(host.Write(e(), qel::aid::AID_BASIC_SIGNAL, QelData(c.signal)));
        EXPECT_EQ(s().externalEvent.GetDoubleValue(), c.external) << c.signal;
        EXPECT_EQ(s().basicSignal.GetDoubleValue(), c.after) << c.signal;
    }
}
