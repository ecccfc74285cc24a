// The fuse's two paths, its shot, and the rocket's flights with the player carried along.
#include "chain_fixture.h"

using namespace chain_test;

namespace {

// The tests here write the machine's members directly and run single logics, so each starts from
// the state it needs without playing the steps that lead there.
class FuseRocket : public LoadedChain {
protected:
    // Takes a pointer to any QelData member and stores a number in it, so no logic runs and
    // nothing else in the record changes with it.
    void Set(QelData C::*member, double v) { r().*member = QelData(v); }
    // Members (tip ended, lit, burning).
    std::vector<double> Fuse() { return {Num(r().tipEnded), Num(r().fuseLit), Num(r().fuseBurning)}; }
    // Lights the fuse as the poller does once the balance has tipped.
    void Light() {
        // tipEnded goes first to leave the members as they stand after a real tip; the reset of an
        // unaimed fuse is later expected to clear it.
        Set(&C::tipEnded, 1);
        Run(C::kmecheBrule);
    }
};

// ---------------------------------------------------------------- the fuse

TEST_F(FuseRocket, AnAimedFuseBurnsThroughAndLeavesTheRocketArmed) {
    // The aim decides what phase 2 does: aimed, it turns @o36 by 178 and names a follow-up
    // (id#28); not aimed, it turns it by 46 and starts the reset timer.
    Set(&C::fuseAimed, 1);
    // A recognisable handle is planted first, so the last argument of SOUNDSTART2 shows that the
    // old content of this very member is handed over.
    Set(&C::burningSound, kHeldHandle);
    Light();
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#26)", "SOUNDSTART2(id#74, 400, 50, 100, 1, 0, 0, " + std::string(kHeld) + ")",
                                     "FXSETPARAM(@o35, 0, 10000, -9999, -9999, -9999)",
                                     Like("STARTANIMTRANSLATE2(@o37, 150, -180, 140, 3, 1, 1, %, id#27)")));
    EXPECT_THAT(Fuse(), ElementsAre(1, 1, 1));
    ExpectKeeps(&C::burningSound, "SOUNDSTART2");
    // The handle is copied now, so the SOUNDSTOP at the end is checked against the sound started
    // here, whatever the member holds by then.
    const QelData burning = r().burningSound;
    Clear();
    Finish(C::kmechePhase2);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMROTATE(@o36, 0, 1, 0, 178, 1, 24, 1, 1, %, id#28)")));
    Clear();
    Finish(C::kmechePhase3);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMTRANSLATE2(@o37, 0, 0, -100, 2, 1, 1, %, empty)"),
                                     "STARTLOGIC(id#29, 5000, -1, empty)"));
    Clear();
    // The 5000 ms are the whole delay of id#29. On this path the timer only stops the sound: no
    // FXSETPARAM back to 0 and no reverse animation follow.
    Advance(5000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#29)", "SOUNDSTOP(" + host.Describe(burning) + ")"));
    EXPECT_THAT(Fuse(), ElementsAre(1, 1, 1));  // burnt for good
}

TEST_F(FuseRocket, AFuseNotAimedGoesOutAndResetsTenSecondsAfterItWasLit) {
    Light();
    // The ten seconds are 3000 here plus the 7000 of id#29. That delay is fixed and not worked out
    // from the time passed: the next test skips this wait and still sees the reset after 7000.
    Advance(3000);
    Clear();
    Finish(C::kmechePhase2);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMROTATE(@o36, 0, 1, 0, 46, 1, 5, 1, 1, %, empty)"),
                                     "STARTLOGIC(id#29, 7000, -1, empty)"));
    EXPECT_THAT(Fuse(), ElementsAre(1, 1, 0));
    // One millisecond short of the delay, so the fuse must still count as lit; the Advance(1)
    // below reaches it.
    Advance(6999);
    EXPECT_EQ(Num(r().fuseLit), 1);
    // Two different values tell the members apart: the reset must stop the sound in burningSound
    // and hand effectSound to the new one.
    r().burningSound = QelData(7474.0);
    r().effectSound = QelData(kHeldHandle);
    Clear();
    Advance(1);
    // The reset undoes each movement by its opposite: -46 against the 46 of phase 2, and (-150,
    // 180, -140) against the (150, -180, 140) of the lighting.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#29)", "SOUNDSTOP(7474)",
                                     "FXSETPARAM(@o35, 0, 0, -9999, -9999, -9999)",
                                     "SOUNDSTART2(id#71, 50, 50, 90, 0, 0, 0, " + std::string(kHeld) + ")",
                                     Like("STARTANIMROTATE(@o36, 0, 1, 0, -46, 1, 1, 1, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o37, -150, 180, -140, 1, 1, 1, %, empty)")));
    EXPECT_THAT(Fuse(), ElementsAre(0, 0, 0));  // the balance must tip again first
    ExpectKeeps(&C::effectSound, "SOUNDSTART2");
    Clear();
    // With tipEnded back at 0 the poller may only start its own next run. Any other timer it
    // started would show up as a second entry.
    Run(C::kGestionEvenementMidFreq);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#6, 493, -1, empty)"));
}

TEST_F(FuseRocket, TheAimCannotChangeWhileTheFuseIsLitSoTheTwoReadsAgree) {
    Light();
    // Neither click may reach the wheel, so the angle stays at the -20 set by loading. If it could
    // move, the aim might differ between one read and the next.
    ClickObject(6);
    ClickObject(6);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
    EXPECT_EQ(Num(r().fuseWheelAngle), -20);
    Finish(C::kmechePhase2);  // not aimed
    Advance(7000);
    EXPECT_THAT(Fuse(), ElementsAre(0, 0, 0));  // out and ready: it can be lit again
    // The first click after the reset turns the wheel one step again, from -20 to -15.
    ClickObject(6);
    EXPECT_EQ(Num(r().fuseWheelAngle), -15);
}

TEST_F(FuseRocket, TheFusesShotComesOnlyDuringTheBallRunAndTheViewComesBackEitherWay) {
    for (double struck : {1.0, 0.0}) {
        Set(&C::ballStruck, struck);
        // Zeroed in each pass, so the count checked below is this pass's alone: 1 with the shot, 0
        // without.
        Set(&C::shotCount, 0);
        Clear();
        Run(C::kfilmeMeche);
        std::vector<std::string> expected = {"STOPLOGIC(id#11)"};
        if (struck == 1) expected.push_back("SETCAMERA(@o38, 0, 0, 0, @o37, 0, 0, 0, 1, 0, 2, 3, 0)");
        // The return timer is expected in both passes, even when no SETCAMERA was made.
        expected.push_back("STARTLOGIC(id#50, 11000, -1, empty)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << struck;
        EXPECT_EQ(Num(r().shotCount), struck);
        // The 11000 ms timer is still pending here and must not be carried into the next pass.
        StopTimer(C::kretourCameraJoueur);
    }
}

// ---------------------------------------------------------------- the rocket

TEST_F(FuseRocket, APlayerIsCarriedUnderAHorizontalDistanceOf50) {
    // The limit is strict: 49.9 carries, 50 does not. The case {30, 900} gives a distance of 30,
    // so dy is left out, and -49.9 counts as 49.9.
    const struct {
        double dx, dy;
        bool carried;
    } cases[] = {{49.9, 0, true}, {50, 0, false}, {0, 0, true}, {30, 900, true}, {-49.9, 0, true}};
    for (const auto& k : cases) {
        // The rocket goes back to the origin in each case, so that dx alone gives the distance.
        host.MoveObject(*objects[20], 0, 0, 0);
        host.MoveObject(host.User(), k.dx, k.dy, 0);
        // Without a burning fuse kfuseeDecolle ends after its STOPLOGIC and never measures the
        // distance.
        Set(&C::fuseBurning, 1);
        Clear();
        Run(C::kfuseeDecolle);
        std::vector<::testing::Matcher<const std::string&>> expected = {
            Like("STOPLOGIC(id#30)"), Like("GETDISTANCE2D(@user, @o20, *)")};
        // The player is attached to the rocket first and positioned second, and both come before
        // the sound and the first leg.
        if (k.carried) {
            expected.push_back(Like("SETPARENT(@user, @o20)"));
            expected.push_back(Like("SETPOSITION(@user, 5, 0, 0, 0)"));
        }
        expected.push_back(Like("SOUNDSTART2(id#70, 50, 50, 100, 0, 0, 1000, %)"));
        expected.push_back(Like("STARTANIMTRANSLATE2(@o20, 450, 2220, -100, 2, 2, 1, %, id#31)"));
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.dx << " " << k.dy;
        // The measured distance is left in scratchValue, which shows the number behind the
        // decision.
        EXPECT_DOUBLE_EQ(Num(r().scratchValue), std::abs(k.dx));
    }
}

TEST_F(FuseRocket, AnArmedRocketFliesUpWaitsFliesBackAndTakesOffAgain) {
    Set(&C::fuseBurning, 1);
    Clear();
    Run(C::kfuseeDecolle);
    // No SETPARENT is expected: the player has not been moved to the rocket here, so it flies
    // alone.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#30)", Like("GETDISTANCE2D(@user, @o20, %)"),
                                     Like("SOUNDSTART2(id#70, 50, 50, 100, 0, 0, 1000, %)"),
                                     Like("STARTANIMTRANSLATE2(@o20, 450, 2220, -100, 2, 2, 1, %, id#31)")));
    EXPECT_EQ(Num(r().rocketFlying), 1);
    EXPECT_EQ(Num(r().rocketTookOff), 1);
    // The plates moved meanwhile take the room's shared object: the next leg reads the rocket again.
    ClickObject(2);
    // The click's plate timer runs 4100 ms and would come due within the Advance(5000) below,
    // adding calls to a list that is compared exactly.
    StopTimer(C::ketatPlaque_2);
    Clear();
    Finish(C::kfuseePhase2);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMTRANSLATE2(@o20, 400, -1400, 0, 2, 2, 1, %, id#32)")));
    Clear();
    Finish(C::karriveeFuseeEnHaut);
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#33, 5000, -1, empty)"));
    // The rocket does not count as flying while it waits at the top; the flag rises again with the
    // way back.
    EXPECT_EQ(Num(r().rocketFlying), 0);
    Clear();
    Advance(5000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#33)", Like("SOUNDSTART2(id#75, 50, 50, 100, 0, 0, 1000, %)"),
                                     Like("STARTANIMTRANSLATE2(@o20, -400, 1400, 0, 2, 2, 1, %, id#34)")));
    EXPECT_EQ(Num(r().rocketFlying), 1);
    Clear();
    Finish(C::kfuseeRevientPhase2);
    // The four legs add up to zero: 450 + 400 - 400 - 450, 2220 - 1400 + 1400 - 2220 and -100 +
    // 100. So the rocket ends where it began and the next flight can use the same offsets.
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMTRANSLATE2(@o20, -450, -2220, 100, 2, 2, 1, %, id#35)")));
    Clear();
    Finish(C::karriveeFusee);
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#30, 12000, -1, empty)"));
    EXPECT_EQ(Num(r().rocketFlying), 0);
    Clear();
    // fuseBurning is not set again: it is still 1, and that is enough for the next take-off.
    Advance(12000);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like("STARTANIMTRANSLATE2(@o20, 450, 2220, -100, 2, 2, 1, %, id#31)")));
}

TEST_F(FuseRocket, ADisarmedRocketStaysAtItsBaseAndAsksForNothingMore) {
    Set(&C::fuseBurning, 0);
    Run(C::kfuseeDecolle);
    // The single STOPLOGIC also shows that no new timer is started, so a disarmed rocket does not
    // keep trying.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#30)"));
    EXPECT_EQ(Num(r().rocketFlying), 0);
    EXPECT_EQ(Num(r().rocketTookOff), 0);
    // The way back, once asked for, is flown all the same.
    Clear();
    // fuseBurning is still 0 here, so this shows that kfuseeRevient does not depend on it.
    Run(C::kfuseeRevient);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(1));
}

}  // namespace
