// Touches and clicks: which object answers which input, the balance's and the wheel's
// positions, the plates, the launcher and the liquid.
#include "chain_fixture.h"

using namespace chain_test;

namespace {

// Inputs take two ways in: touches arrive as events, clicks as a run of kClicObjet with
// clickedObject already written. Both look in the exits first and in the machine's objects second.
class Input : public LoadedChain {
protected:
    // The state members the input sets, to see whether an input did anything.
    std::vector<double> States() {
        // All six are 0 while the machine is at rest, so a list of zeros means that no input took
        // effect.
        const C& c = r();
        return {Num(c.liquidState),   Num(c.ballState),        Num(c.plateState),
                Num(c.balanceTurning), Num(c.fuseWheelTurning), Num(c.platesLeverSide)};
    }
};

// ---------------------------------------------------------------- dispatch

struct DispatchCase {
    const char* input;  // "touch" or "click"
    int32_t object;     // object n of the room; 0: exit 1, -1: exit 2
    const char* answers;  // the first call the input makes, or "" for none beyond the lookups
};

TEST_F(Input, EachObjectAnswersItsOwnInputAndTheFirstExitAsksWhateverTheInput) {
    // Objects 1, 2, 5 and 6 answer a click only, 3 and 4 a touch only, and 7 neither. Exit 1 asks
    // its question on both inputs, while exit 2 is found but gets no call beyond the lookup.
    const DispatchCase cases[] = {
        {"click", 1, "SOUNDSTART2(id#68, 50, 50, 100, 0, 0, 1000, %)"},
        {"click", 2, "SOUNDSTART2(id#69, 7, 50, 100, 0, 0, 0, %)"},
        {"click", 3, ""},
        {"click", 4, ""},
        {"click", 5, "SOUNDSTART2(id#68, 50, 50, 100, 0, 0, 0, %)"},
        {"click", 6, "SOUNDSTART2(id#67, 50, 50, 100, 0, 0, 0, %)"},
        {"click", 7, ""},
        {"click", 0, "ASKQUESTION(37100, id#51)"},
        {"click", -1, ""},
        {"touch", 1, ""},
        {"touch", 2, ""},
        {"touch", 3, "SOUNDSTART2(id#66, 30, 50, 90, 0, 0, 0, empty)"},
        {"touch", 4, "STOPLOGIC(id#36)"},
        {"touch", 5, ""},
        {"touch", 6, ""},
        {"touch", 0, "ASKQUESTION(37100, id#51)"},
        {"touch", -1, ""},
    };
    for (const DispatchCase& k : cases) {
        SCOPED_TRACE(std::string(k.input) + " " + std::to_string(k.object));
        host.Destroy(*e);  // a fresh room for each case
        Make();
        Quiet();
        Clear();
        const Object& target = k.object > 0 ? *objects[k.object] : *exits[k.object == 0 ? 0 : 1];
        if (std::string(k.input) == "touch") {
            Touch(target);
        } else {
            // The click logic gets no argument here; it finds its target in this member, so the
            // member must be written before the run.
            r().clickedObject = Obj(target);  // as the engine writes it before the call
            Run(C::kClicObjet);
        }
        std::vector<std::string> calls = Calls();
        // The exits are searched first for every input, which is why this call is expected even
        // when the target is one of the machine's objects.
        const std::string exitLookup = "CHECKPILE([@exit1, @exit2], 1000, @" + target.name + ", -1)";
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], exitLookup);
        const bool atExit = k.object <= 0;
        // An exit ends the search after one lookup; any other object needs the second one, in the
        // pile @o1 to @o40. The answer, if there is one, therefore stands at index 1 or 2 of the
        // calls.
        const size_t lookups = atExit ? 1 : 2;
        if (!atExit) {
            EXPECT_THAT(calls[1], Like("CHECKPILE([@o1, @o2, *, @o40], 1000, @" + target.name + ", -1)"));
        }
        if (std::string(k.answers).empty()) {
            EXPECT_EQ(calls.size(), lookups);
        } else {
            // Must hold before the next line indexes the list: an input that made only its lookups
            // would otherwise read past the end.
            ASSERT_GT(calls.size(), lookups);
            EXPECT_THAT(calls[lookups], Like(k.answers));
        }
        // Positions count from 1 and 0 means that no exit was found: 1 for the first exit, 2 for
        // the second, 0 for a machine object.
        EXPECT_EQ(Num(r().clickableIndex), k.object == 0 ? 1 : k.object < 0 ? 2 : 0);
        if (!atExit) {
            // Checked for machine objects only, since the lookup that gives this index is not made
            // for an exit.
            EXPECT_EQ(Num(r().objectIndex), k.object);
        }
    }
}

TEST_F(Input, AnExitThatIsAlsoAMachineObjectIsOnlyAnExit) {
    // @o5 normally turns the balance when clicked. As second entry of the exit pile it is found by
    // the first lookup, so the second never happens and, as with exit 2, no question is asked.
    Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*objects[5])}));
    r().clickedObject = Obj(*objects[5]);  // as the engine writes it before the call
    Clear();
    Run(C::kClicObjet);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @o5], 1000, @o5, -1)"));
    EXPECT_EQ(Num(r().balanceTurning), 0);
}

TEST_F(Input, AnEventWithANonZeroCodeOrFewerThanThreeValuesDoesNothing) {
    // Object 3 and exit 1 both answer a plain touch, so the silence here comes from the codes 1
    // and 2 alone.
    Touch(*objects[3], 1);
    Touch(*exits[0], 2);
    // The object is one that answers touches, but the block has only two values; the next run
    // passes none at all.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*objects[3])});
    Run(C::kOnEvent);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(States(), ElementsAre(0, 0, 0, 0, 0, 0));
}

// ---------------------------------------------------------------- the balance and the wheel

TEST_F(Input, TheBalanceAndTheWheelCycleThroughTheirPositionsAndAreRightOnceEach) {
    // The balance starts at -135 and gains 22.5 per click up to 90, then starts over, which makes
    // 11 positions. The wheel starts at -20, gains 5 up to 0, then goes to -30, which makes 7. The
    // balance is right at -45 only, the wheel at 0 only; both meet at click 4.
    const struct {
        int32_t clicks;
        double balance, wheel;
        bool balanceRight, fuseAimed;
    } cases[] = {
        {1, -112.5, -15, false, false}, {3, -67.5, -5, false, false}, {4, -45, 0, true, true},
        {5, -22.5, -30, false, false},  {7, 22.5, -20, false, false}, {10, 90, -5, false, false},
        {11, -135, 0, false, true},     {15, -45, -15, true, false},
    };
    // The count runs on across the cases instead of starting over, so the cases must stay in
    // rising order of clicks.
    int32_t done = 0;
    for (const auto& k : cases) {
        for (; done < k.clicks; ++done) {
            ClickObject(5);
            // Ends the turn just begun. Without it the next click on the same object would be
            // ignored and the count of clicks would no longer match the positions.
            Finish(C::kfinRotationBalance);
            ClickObject(6);
            Finish(C::kfinRotationMeche);
        }
        // Exact comparison works because multiples of 22.5 have an exact binary form, so repeated
        // adding leaves no rounding error.
        EXPECT_EQ(Num(r().balanceAngle), k.balance) << k.clicks;
        EXPECT_EQ(Num(r().fuseWheelAngle), k.wheel) << k.clicks;
        EXPECT_EQ(Num(r().balanceSetRight), k.balanceRight ? 1 : 0) << k.clicks;
        EXPECT_EQ(Num(r().fuseAimed), k.fuseAimed ? 1 : 0) << k.clicks;
    }
}

TEST_F(Input, TheFourthFifthAndEleventhClicksTurnAsTheirPositionsSay) {
    // Three clicks bring the balance to -67.5 and the wheel to -5, one step before the right
    // position of each.
    for (int32_t i = 0; i < 3; ++i) {
        ClickObject(5);
        Finish(C::kfinRotationBalance);
        ClickObject(6);
        Finish(C::kfinRotationMeche);
    }
    Clear();
    ClickObject(5);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o29, 0, 0, 1, 22.5, 1, 0.5, 2, 1, %, id#20)")));
    EXPECT_THAT(CallsOf("ABS"), ElementsAre("ABS(0, 0)"));
    Finish(C::kfinRotationBalance);
    ClickObject(6);
    // Contains and not ElementsAre, because the list was not cleared since the balance's click and
    // still holds its rotation.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), Contains(Like("STARTANIMROTATE(@o40, 0, 1, 0, 5, 1, 0.1, 2, 1, %, id#21)")));
    Finish(C::kfinRotationMeche);
    Clear();
    ClickObject(6);  // the fifth: from 0 back to -30
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o40, 0, 1, 0, -30, 1, 0.2, 2, 1, %, id#21)")));
    Finish(C::kfinRotationMeche);
    // Six more clicks after the fourth: -45 + 6 * 22.5 = 90, the last position before the balance
    // starts over.
    for (int32_t i = 5; i <= 10; ++i) {
        ClickObject(5);
        Finish(C::kfinRotationBalance);
    }
    // The turn checked below makes sense only from 90, so the test stops here if the balance
    // stands elsewhere.
    ASSERT_EQ(Num(r().balanceAngle), 90);
    Clear();
    ClickObject(5);  // the eleventh: from 90 back to -135 in 2 s
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o29, 0, 0, 1, -225, 1, 2, 2, 1, %, id#20)")));
}

TEST_F(Input, AClickDuringATurnIsIgnoredAndTheWheelHoldsWhileTheFuseIsLit) {
    // Both turns are left unfinished on purpose, so the second pair of clicks meets objects that
    // are still turning.
    ClickObject(5);
    ClickObject(6);
    Clear();
    ClickObject(5);
    ClickObject(6);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    // One step only from -135 and from -20: the ignored clicks must not move the stored angles
    // either.
    EXPECT_EQ(Num(r().balanceAngle), -112.5);
    EXPECT_EQ(Num(r().fuseWheelAngle), -15);
    Run(C::kfinRotationBalance);
    Run(C::kfinRotationMeche);
    // The end of a turn clears the flag and does not toggle it, so a repeated end cannot block the
    // wheel.
    Run(C::kfinRotationMeche);  // twice in a row: still free
    EXPECT_EQ(Num(r().fuseWheelTurning), 0);
    // While the fuse is lit the wheel ignores clicks; the balance does not.
    r().fuseLit = QelData(1.0);
    Clear();
    ClickObject(6);
    ClickObject(5);
    // Both objects were clicked, but the list holds a single rotation, that of @o29.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o29, *)")));
    EXPECT_EQ(Num(r().fuseWheelAngle), -15);
    r().fuseLit = QelData(0.0);
    ClickObject(6);
    // The wheel goes on from the angle it had: -15 + 5 = -10, so the click made while the fuse was
    // lit was dropped and not kept for later.
    EXPECT_EQ(Num(r().fuseWheelAngle), -10);
}

// ---------------------------------------------------------------- plates, launcher, liquid

TEST_F(Input, ThePlatesAnswerOnlyAtRestAndOpenOrCloseWithTheLever) {
    // All states from 0 to 7 except 0 and 4, the two at which the plates accept a click. The lever
    // side must not change either.
    for (double state : {1.0, 2.0, 3.0, 5.0, 6.0, 7.0}) {
        r().plateState = QelData(state);
        Clear();
        ClickObject(2);
        EXPECT_THAT(Calls(), SizeIs(2)) << state;  // the two lookups
        EXPECT_EQ(Num(r().platesLeverSide), 0) << state;
    }
    r().plateState = QelData(0.0);
    Clear();
    ClickObject(2);
    // The animations all end with empty, so none of them calls back; the one timer, id#42, is the
    // only follow-up this click starts.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)"),
                                     Like("SOUNDSTART2(id#69, 7, 50, 100, 0, 0, 0, %)"),
                                     Like("STARTANIMROTATE(@o8, 1, 0, 0, -90, 1, 0.5, 2, 1, %, empty)"),
                                     Like("STARTANIMROTATE(@o9, 0, 0, 1, -117, 1, 5, 2, 1, %, empty)"),
                                     Like("STARTANIMROTATE(@o10, 0, 0, 1, 117, 1, 5, 2, 1, %, empty)"),
                                     Like("STARTANIMROTATE(@o11, 0, 0, 1, -117, 1, 5, 2, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o12, -460, 0, 0, 5, 2, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o13, 460, 0, 0, 5, 2, 1, %, empty)"),
                                     "STARTLOGIC(id#42, 4100, -1, empty)"));
    EXPECT_EQ(Num(r().plateState), 1);
    EXPECT_EQ(Num(r().platesLeverSide), 1);
    // The open state is written directly, without waiting for the timers. platesLeverSide is still
    // 1 from the click above.
    r().plateState = QelData(4.0);
    Clear();
    ClickObject(2);
    // Closing repeats each movement with the opposite sign, so an opening and a closing cancel
    // out. Only the timer differs: id#45 after 2000 ms.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)"), Like("SOUNDSTART2(*)"),
                                     Like("STARTANIMROTATE(@o8, 1, 0, 0, 90, *)"),
                                     Like("STARTANIMROTATE(@o9, 0, 0, 1, 117, *)"),
                                     Like("STARTANIMROTATE(@o10, 0, 0, 1, -117, *)"),
                                     Like("STARTANIMROTATE(@o11, 0, 0, 1, 117, *)"),
                                     Like("STARTANIMTRANSLATE2(@o12, 460, 0, 0, *)"),
                                     Like("STARTANIMTRANSLATE2(@o13, -460, 0, 0, *)"),
                                     "STARTLOGIC(id#45, 2000, -1, empty)"));
    // A click moves the state one on, from 0 to 1 or from 4 to 5; both results are among the
    // states that ignore clicks.
    EXPECT_EQ(Num(r().plateState), 5);
    EXPECT_EQ(Num(r().platesLeverSide), 0);
}

TEST_F(Input, TheLauncherThrowsOnlyWhenReadyAgain5900MsAfterTheLastThrow) {
    ClickObject(1);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)"),
                                     Like("SOUNDSTART2(id#68, 50, 50, 100, 0, 0, 1000, %)"),
                                     "STARTLOGIC(id#40, 2900, -1, empty)",
                                     Like("STARTANIMROTATE(@o14, 1, 0, 0, 82, 1, 2.5, 10, 1, %, empty)"),
                                     Like("SOUNDSTART2(id#67, 50, 50, 100, 0, 0, 0, %)"),
                                     Like("STARTANIMTRANSLATE2(@o7, 0, 0, -7, 0.1, 9, 1, %, empty)")));
    EXPECT_EQ(Num(r().ballState), 1);
    // Well past the 2900 ms of id#40, yet the launcher must still refuse: the end of that timer
    // alone does not make it ready.
    Advance(5899);
    Clear();
    ClickObject(1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    // Reaches 5900 ms exactly. ballState is back at 0, which is what lets the next click throw.
    Advance(1);
    EXPECT_EQ(Num(r().ballState), 0);
    ClickObject(1);
    EXPECT_EQ(Num(r().ballState), 1);
}

TEST_F(Input, TouchingTheLiquidControlRaisesTheLiquidOnlyWhenItIsDown) {
    TouchObject(3);
    // Only the move of @o18 by 220 names a follow-up logic, id#48; the small move of @o17 ends
    // with empty.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("CHECKPILE(*)"),
                                     "SOUNDSTART2(id#66, 30, 50, 90, 0, 0, 0, empty)",
                                     Like("STARTANIMTRANSLATE2(@o18, 0, 0, 220, 5, 2, 1, %, id#48)"),
                                     Like("SOUNDSTART2(id#67, 50, 50, 100, 0, 0, 1000, %)"),
                                     Like("STARTANIMTRANSLATE2(@o17, 0, 0, -20, 0.1, 9, 1, %, empty)")));
    EXPECT_EQ(Num(r().liquidState), 1);
    // For each state other than 0 the touch costs its two lookups and nothing more.
    for (double state : {1.0, 2.0, 3.0}) {
        r().liquidState = QelData(state);
        Clear();
        TouchObject(3);
        EXPECT_THAT(Calls(), SizeIs(2)) << state;
    }
}

TEST_F(Input, TouchingTheCellarEntranceDescendsWhateverTheMachinesState) {
    // All three members are put away from their resting values, to show that none of them holds
    // the descent back.
    r().liquidState = QelData(2.0);
    r().plateState = QelData(6.0);
    r().shotCount = QelData(2.0);
    TouchObject(4);
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(1));
    // The shot is added to the 2 already counted and does not restart the count. The view's return
    // makes one SETCAMERA per counted shot, so a lost count would leave returns out.
    EXPECT_EQ(Num(r().shotCount), 3);
    EXPECT_TRUE(Pending(C::kfinDescenteCave));
}

}  // namespace
