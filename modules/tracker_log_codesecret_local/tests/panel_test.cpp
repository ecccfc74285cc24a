// The code panel's digits, its GO, the reset of the entry and the jingle.
#include "panel_fixture.h"

using namespace panel_test;

namespace {

// Checks the panel by the calls it makes into the engine and by the digits, position and count it
// is left with. A test clicks digits and GO, writes an attribute or runs a method by its key, then
// compares the recorded calls in order. Clear() drops what earlier steps recorded, so an expected
// list covers just the steps after it. Timed behaviour is probed one millisecond before it is due
// and again when it is due.
TEST_F(Panel, OnLoadMakesTheFirstButtonsAndGoClickable) {
    Make(3);
    // With a count of 3 the loop in OnLoad visits entries 1, 2 and 3; GO follows with its own
    // method, id#7 where the digits have id#5.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)",
                                     "CALLBACKONEVENT(@digit1, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@digit2, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@digit3, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@go, 0, 1, id#7, aid:0x100B5, aid:0x100B7)"));
    // OnLoad writes this 10 as its last step, so it shows that the load got past the callbacks.
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_720)), 10);
    EXPECT_TRUE(r().localUser == Obj(host.User()));
    EXPECT_EQ(Num(r().digitPosition), 1);
    Clear();
    Digit(4);  // not registered
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LoadedPanel, DigitsAndGoMakeTheCode) {
    // Digits fill positions 1, 2, 3 and then 1 again, so 2, 5, 7, 9 leaves 9, 5, 7. The code is
    // 100 × first + 10 × second + third: 1 and 10 give 100 + 100 + 0 = 200, and three tens give
    // 1000 + 100 + 10 = 1110.
    const struct {
        std::vector<int32_t> digits;
        const char* sent;  // null: nothing is sent
    } cases[] = {
        {{2, 5, 7}, "257"},
        {{1, 2}, "120"},         // an unentered digit counts 0
        {{2, 5, 7, 9}, "957"},   // the fourth digit overwrites the first
        {{1, 10}, "200"},        // button 10 enters the digit 10, which carries
        {{10, 10, 10}, "1110"},
        {{}, nullptr},           // a code of 0 sends nothing
        {{4}, "400"},
    };
    // The cases share one panel, so each also depends on the GO before it having left an empty
    // entry and position 1.
    for (const auto& k : cases) {
        Clear();
        for (int32_t d : k.digits) Digit(d);
        Go();
        if (k.sent)
            EXPECT_THAT(Sent(), ElementsAre(std::string("NETSETVALUE(@centre, aid:0x302D0, ") + k.sent + ", empty)"));
        else
            EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_EQ(Entered(), std::vector<double>({0, 0, 0}));
        EXPECT_EQ(Num(r().digitPosition), 1);
        // The last digit had started the reset timer; sending runs the reset directly, which stops
        // that timer.
        EXPECT_FALSE(Pending(C::kInitCombinaison));
    }
}

TEST_F(LoadedPanel, ADigitClickSoundsStoresItsNumberAndMovesTheResetTo9900MsOn) {
    Digit(3);
    // Arguments are recorded as they go in: -1 is the index before the search, and the three zeros
    // are the entry before the digit is stored.
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#11, 25, 50, 100, 0, 0, 0, empty)",
                                     "CHECKPILE([@digit1, @digit2, @digit3, @digit4, @digit5, @digit6, @digit7, "
                                     "@digit8, @digit9, @digit10], 1000, @digit3, -1)",
                                     "SETPILEINDEX([0, 0, 0], 1, 3)", "STOPLOGIC(id#6)",
                                     "STARTLOGIC(id#6, 9900, -1, empty)"));
    EXPECT_EQ(Num(r().digitPosition), 2);
    // The second click comes at 5000 ms and replaces the reset due at 9900 with one due at 5000 +
    // 9900 = 14900.
    Advance(5000);
    Digit(8);
    EXPECT_EQ(Entered(), std::vector<double>({3, 8, 0}));
    Clear();
    Advance(9899);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#6)", "SETPILEINDEX([3, 8, 0], 1, 0)", "SETPILEINDEX([0, 8, 0], 2, 0)",
                                     "SETPILEINDEX([0, 0, 0], 3, 0)"));
    EXPECT_THAT(host.runTimes(*e, C::kInitCombinaison), ElementsAre(14900));
    EXPECT_EQ(Num(r().digitPosition), 1);
    EXPECT_FALSE(Pending(C::kInitCombinaison));
    // Go with nothing entered since the reset: the click sound alone.
    Clear();
    // The sum is 0, so neither the sending nor the reset runs; GO's sound has 50 in its second
    // slot where a digit's has 25.
    Go();
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#11, 50, 50, 100, 0, 0, 0, empty)"));
}

TEST_F(LoadedPanel, AClickOnAnObjectThatIsNoDigitButtonOnlySounds) {
    Digit(6);
    const double position = Num(r().digitPosition);
    Clear();
    // Puts GO in the clicked object and runs the digit method by hand. GO is not in the digit
    // pile, so the index stays at -1 and the storing branch is skipped.
    Write(aid::AID_CLICK, Obj(*go));
    Run(C::kClicBouton);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#11, 25, 50, 100, 0, 0, 0, empty)", Like("CHECKPILE(*, 1000, @go, -1)")));
    EXPECT_EQ(Num(r().digitPosition), position);
    EXPECT_EQ(Entered(), std::vector<double>({6, 0, 0}));
    // The reset started by digit 6 stays pending, because the skipped branch also holds the timer
    // calls.
    EXPECT_TRUE(Pending(C::kInitCombinaison));
    Go();  // the code of what was entered
    EXPECT_THAT(Sent(), ElementsAre("NETSETVALUE(@centre, aid:0x302D0, 600, empty)"));
}

TEST_F(Panel, BeforeTheWorldGivesTheEntryItsThreeZerosTheMissingDigitsCountZero) {
    Make(10, 7, false);
    Clear();
    Digit(4);
    Digit(2);
    EXPECT_EQ(Entered(), std::vector<double>({4, 2}));
    Go();
    // The third entry does not exist and adds nothing: 0 + 2 × 10 + 4 × 100 = 420.
    EXPECT_THAT(Sent(), ElementsAre("NETSETVALUE(@centre, aid:0x302D0, 420, empty)"));
}

TEST_F(LoadedPanel, AnyWriteOfTheNetEventPlaysTheJingleNowAndOnceMoreFifteenSecondsLater) {
    // The method compares the attribute and not the value, so a written 0 plays the jingle just as
    // 427 does.
    for (double value : {427.0, 0.0}) {
        Clear();
        Write(aid::AID_NET_EVENT, QelData(value));
        EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#12, 50, 50, 100, 0, 0, 0, empty)",
                                         "STARTLOGIC(id#9, 15000, -1, empty)"))
            << value;
        EXPECT_EQ(Num(host.read(*e, aid::AID_1_721)), 1);
        Clear();
        Advance(14999);
        EXPECT_THAT(Calls(), IsEmpty());
        Advance(1);
        // The write counted 1 and this run adds 2; 3 is past 1, so the timer is stopped after the
        // sound.
        EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#12, 50, 50, 100, 0, 0, 0, empty)", "STOPLOGIC(id#9)"));
        EXPECT_EQ(Num(host.read(*e, aid::AID_1_721)), 0);  // 3 at the run, then back to 0
        Clear();
        // Four more periods of 15000 ms pass, enough for a timer left running to show itself.
        Advance(60000);
        EXPECT_EQ(Jingles(), 0u);
    }
}

TEST_F(LoadedPanel, TwoWritesWithinFifteenSecondsCountTwoAndTheNextJingleEndsTheRepeats) {
    Write(aid::AID_NET_EVENT, QelData(1.0));
    Advance(4000);
    Write(aid::AID_NET_EVENT, QelData(2.0));
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_721)), 2);
    Clear();
    // 4000 + 11000 = 15000 ms after the first write. The second STARTLOGIC did not move the
    // pending run, since OnValueChanged does not stop it first as ClicBouton does.
    Advance(11000);  // the pending run is the first write's
    EXPECT_EQ(Jingles(), 1u);
    EXPECT_THAT(host.runTimes(*e, C::kMusique), ElementsAre(15000));
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_721)), 0);
    EXPECT_FALSE(Pending(C::kMusique));
}

// Run by its key with nothing counted: the run's own 2 are past 1, so it ends the repeats. A
// count the world left lower ends them only once a run takes it past 1.
TEST_F(LoadedPanel, TheJingleRunByItsKeyWithNothingCountedPlaysOnceAndEndsTheRepeats) {
    ASSERT_EQ(Num(host.read(*e, aid::AID_1_721)), 0);
    Clear();
    Run(C::kMusique);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#12, 50, 50, 100, 0, 0, 0, empty)", "STOPLOGIC(id#9)"));
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_721)), 0);
    // A run adds 2 and stops the timer when the sum is above 1: -1 gives exactly 1 and goes on,
    // -0.5 gives 1.5 and is set to 0, -1.5 gives 0.5 and goes on.
    const struct {
        double before, after;
        bool ends;
    } cases[] = {{-1, 1, false}, {-0.5, 0, true}, {-1.5, 0.5, false}};
    for (const auto& c : cases) {
        Write(aid::AID_1_721, QelData(c.before));
        Clear();
        Run(C::kMusique);
        std::vector<std::string> expected = {"SOUNDSTART2(id#12, 50, 50, 100, 0, 0, 0, empty)"};
        if (c.ends) expected.push_back("STOPLOGIC(id#9)");
        EXPECT_EQ(Calls(), expected) << c.before;
        EXPECT_EQ(Num(host.read(*e, aid::AID_1_721)), c.after) << c.before;
    }
}

TEST_F(LoadedPanel, OtherChangesAndAWriteWithoutNotificationPlayNothing) {
    // These two are of kind 3 as well and reach OnValueChanged, which returns before the sound
    // because the attribute differs.
    Write(aid::AID_3_721, QelData(1.0));
    Write(aid::AID_3_722, QelData(1.0));
    r().notifyEnabled = false;
    Write(aid::AID_NET_EVENT, QelData(1.0));
    r().notifyEnabled = true;
    Run(C::kOnValueChanged);  // run by its key with no values
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_3_721), QelData(1.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    // The attribute alone, without a value, is enough, since the method reads no further argument.
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_NET_EVENT)});
    EXPECT_EQ(Jingles(), 1u);
}

TEST_F(LoadedPanel, SaveAndActivateDoNothing) {
    EXPECT_TRUE(Run(C::kOnSave));
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
