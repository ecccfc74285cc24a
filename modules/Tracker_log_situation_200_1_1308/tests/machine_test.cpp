// The Manimak's shutter and head, the ball run and the balance, with the film they start.
#include "chain_fixture.h"

using namespace chain_test;

namespace {

class Machine : public LoadedChain {
protected:
    void Set(QelData C::*member, double v) { r().*member = QelData(v); }
    // The ball's state: (struck, moving, in the pan).
    std::vector<double> Ball() { return {Num(r().ballStruck), Num(r().ballMoving), Num(r().ballInPan)}; }
};

// ---------------------------------------------------------------- the Manimak

TEST_F(Machine, AnOpeningSlidesTheShutterStartsTheFilmAndTheHeadLeansOut) {
    Set(&C::openingRequested, 1);
    Set(&C::shutterSound, kHeldHandle);
    Set(&C::animHandle, 5555);
    Run(C::kouvreVoletManimak);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#72, 50, 50, 95, 0, 0, 0, " + std::string(kHeld) + ")",
                                     "STARTANIMTRANSLATE2(@o15, 0, -200, 0, 3, 2, 1, 5555, id#12)",
                                     "SETCAMERA(@o31, 0, 0, 0, @o16, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#9, 5000, -1, empty)"));
    ExpectKeeps(&C::shutterSound, "SOUNDSTART2");  // the strike and the miss stop it by this handle
    ExpectKeeps(&C::animHandle, "STARTANIMTRANSLATE2", 5555);
    EXPECT_EQ(Num(r().openingRequested), 0);
    EXPECT_EQ(Num(r().shutterInUse), 1);
    EXPECT_EQ(Num(r().shotCount), 1);
    EXPECT_EQ(Num(r().headOut), 0);
    Clear();
    Finish(C::kteteManimak);
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMROTATE(@o16, 1, 0, 0, 35, 1, 2, 2, 1, %, empty)"),
                                     "FXSETPARAM(@o22, 0, 10000, -9999, -9999, -9999)",
                                     "STARTLOGIC(id#13, 20000, -1, empty)"));
    EXPECT_EQ(Num(r().headOut), 1);
    StopTimer(C::kfilmeBille);
    Clear();
    Advance(20000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#13)", Like("STARTANIMTRANSLATE2(@o15, 0, 200, 0, 5, 2, 1, %, id#14)"),
                                     Like("STARTANIMROTATE(@o16, 1, 0, 0, -35, 1, 2, 2, 1, %, empty)"),
                                     "FXSETPARAM(@o22, 0, 0, -9999, -9999, -9999)"));
    EXPECT_EQ(Num(r().headOut), 0);
    EXPECT_EQ(Num(r().shutterInUse), 1);
    Finish(C::kfinAnimVoletManimak);
    EXPECT_EQ(Num(r().shutterInUse), 0);
}

TEST_F(Machine, ASecondCallWhileInUseOnlyClearsTheRequestAndTheShutterReopensAfter28Seconds) {
    Run(C::kouvreVoletManimak);
    StopTimer(C::kfilmeBille);
    Advance(103);
    Set(&C::openingRequested, 1);
    Clear();
    Run(C::kouvreVoletManimak);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().openingRequested), 0);
    EXPECT_EQ(Num(r().shotCount), 1);
    // The closing comes 20 s after the head is out, the end of its 5 s slide frees the shutter.
    Advance(2897);
    Finish(C::kteteManimak);   // 3000 ms after the opening
    Advance(20000);            // 23000: closing
    Advance(4999);
    Run(C::kouvreVoletManimak);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);
    Finish(C::kfinAnimVoletManimak);  // 28000
    Clear();
    Run(C::kouvreVoletManimak);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(1));
}

TEST_F(Machine, AnOpeningDuringAnUnfinishedFilmAddsNoShot) {
    Set(&C::shotCount, 2);
    Run(C::kouvreVoletManimak);
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_FALSE(Pending(C::kfilmeBille));
    EXPECT_EQ(Num(r().shotCount), 2);
}

TEST_F(Machine, TheClosingCancelsAPendingRunOfItself) {
    Run(C::kteteManimak);
    ASSERT_TRUE(Pending(C::kfermeVoletManimak));
    Run(C::kfermeVoletManimak);
    EXPECT_FALSE(Pending(C::kfermeVoletManimak));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#13)"));
}

// ---------------------------------------------------------------- the ball

TEST_F(Machine, TheStruckBallLandsInThePanAt2500MsWhenTheBalanceIsSetRight) {
    Set(&C::balanceSetRight, 1);
    Run(C::kpercuteBille);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)", "SOUNDSTOP(empty)",
                                     Like("SOUNDSTART2(id#72, 50, 50, 95, 0, 0, 0, %)"),
                                     "SOUNDSTART2(id#70, 50, 50, 100, 0, 0, 0, empty)",
                                     "FXSETPARAM(@o23, 0, 10000, -9999, -9999, -9999)",
                                     Like("STARTANIMTRANSLATE2(@o19, 0, -30, 100, 0.5, 2, 1, %, empty)"),
                                     "STARTLOGIC(id#16, 500, -1, empty)"));
    EXPECT_THAT(Ball(), ElementsAre(1, 1, 0));
    Clear();
    Advance(500);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", "FXSETPARAM(@o23, 0, 10000, -9999, -9999, -9999)",
                                     Like("STARTANIMTRANSLATE2(@o19, 0, -230, 0, 2, 2, 1, %, id#17)"),
                                     "STARTLOGIC(id#19, 18000, -1, empty)"));
    Advance(2000);
    Clear();
    Finish(C::kfinChuteBille);  // the end of the 2 s drop, 2500 ms after the strike
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@o19, @o21)"));
    EXPECT_THAT(Ball(), ElementsAre(1, 0, 1));
    EXPECT_FALSE(Pending(C::kratePanier));
    Clear();
    Advance(16000);  // 18500 after the strike
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)", "FXSETPARAM(@o23, 0, 0, -9999, -9999, -9999)",
                                     "SETPARENT(@o19, @o33)", "SETPOSITION(@o19, 5, 0, 0, 0)"));
    EXPECT_THAT(Ball(), ElementsAre(0, 0, 0));
}

TEST_F(Machine, ABalanceNotSetRightLetsTheBallMissAt2500Ms) {
    for (double setting : {0.0, 2.0}) {
        Set(&C::balanceSetRight, setting);
        Run(C::kpercuteBille);
        Advance(500);
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                    Contains(Like("STARTANIMTRANSLATE2(@o19, 0, -900, 0, 5, 2, 1, %, empty)")));
        EXPECT_EQ(host.endingIn(*e, C::kfinChuteBille), 0);
        Advance(1999);
        EXPECT_THAT(Ball(), ElementsAre(1, 1, 0));
        r().shutterSound = QelData(7474.0);
        r().effectSound = QelData(kHeldHandle);
        Clear();
        Advance(1);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#18)", "SOUNDSTOP(7474)",
                                         "SOUNDSTART2(id#71, 50, 50, 90, 0, 0, 0, " + std::string(kHeld) + ")",
                                         "FXSETPARAM(@o23, 0, 0, -9999, -9999, -9999)",
                                         "FXSETPARAM(@o34, 0, 1000, -9999, -9999, -9999)"));
        EXPECT_THAT(Ball(), ElementsAre(1, 0, 0));
        ExpectKeeps(&C::effectSound, "SOUNDSTART2");
        Advance(16000);
        EXPECT_THAT(Ball(), ElementsAre(0, 0, 0));
        Clear();
    }
}

TEST_F(Machine, TheStrikeAndTheMissStopTheShuttersSoundAndLeaveTheStrikesOwn) {
    Run(C::kouvreVoletManimak);
    const QelData shutter = r().shutterSound;
    ASSERT_EQ(shutter.GetType(), QelData::TYPE_NUMBER);
    StopTimer(C::kfilmeBille);
    Run(C::kpercuteBille);
    EXPECT_TRUE(host.called(*e, "SOUNDSTOP(" + host.Describe(shutter) + ")"));
    EXPECT_EQ(host.activities.count(qel::Floor(shutter)), 0u);  // the shutter's sound has stopped
    const QelData strike = r().ballRunSound;
    Advance(2500);
    EXPECT_EQ(host.activities.count(qel::Floor(strike)), 1u);  // the miss leaves it playing
}

TEST_F(Machine, TheFilmGoesFromTheBallToTheBalanceAndOnToTheFuseOnlyWhenTheBalanceIsRight) {
    Run(C::kfilmeBille);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", "SETCAMERA(@o31, 0, 0, 0, @o19, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#10, 3000, -1, empty)"));
    EXPECT_EQ(Num(r().shotCount), 1);
    Set(&C::balanceSetRight, 1);
    Clear();
    Advance(3000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#10)", "SETCAMERA(@o30, 0, 0, 0, @o21, 0, 190, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#11, 5000, -1, empty)"));
    EXPECT_EQ(Num(r().shotCount), 2);
    StopTimer(C::kfilmeMeche);
    Set(&C::balanceSetRight, 0);
    Clear();
    Run(C::kfilmeBalance);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#10)", "STARTLOGIC(id#50, 5000, -1, empty)"));
    EXPECT_EQ(Num(r().shotCount), 2);
    Clear();
    Advance(5000);
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(2));  // one return per shot
    EXPECT_EQ(Num(r().shotCount), 0);
}

// ---------------------------------------------------------------- the balance

TEST_F(Machine, TheBalanceTipsAndTipsBackOnceAtATime) {
    Set(&C::effectSound, kHeldHandle);
    Set(&C::animHandle, 5555);
    Run(C::kbasculeBalance);
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#73, 24, 50, 100, 0, 0, 0, " + std::string(kHeld) + ")",
                                     "FXSETPARAM(@o26, 0, 10000, -9999, -9999, -9999)",
                                     "STARTANIMROTATE(@o21, 0, 0, 1, 35, 1, 1, 2, 1, 5555, id#23)"));
    ExpectKeeps(&C::effectSound, "SOUNDSTART2");
    ExpectKeeps(&C::animHandle, "STARTANIMROTATE", 5555);
    EXPECT_EQ(Num(r().balanceTipped), 1);
    EXPECT_EQ(Num(r().balanceMoving), 1);
    Clear();
    Run(C::kbasculeBalance);
    Run(C::kbasculeBalanceRetour);
    EXPECT_THAT(Calls(), IsEmpty());  // a tip is under way
    Finish(C::kfinBasculeBalance);
    EXPECT_EQ(Num(r().tipEnded), 1);
    EXPECT_EQ(Num(r().balanceMoving), 0);
    Clear();
    Run(C::kbasculeBalanceRetour);
    EXPECT_THAT(Calls(), ElementsAre(Like("SOUNDSTART2(id#73, 24, *)"),
                                     "FXSETPARAM(@o26, 0, 10000, -9999, -9999, -9999)",
                                     Like("STARTANIMROTATE(@o21, 0, 0, 1, -35, 1, 1, 2, 1, %, id#25)")));
    EXPECT_EQ(Num(r().balanceTipped), 0);
    EXPECT_EQ(Num(r().tipEnded), 1);  // until the end of the tip back
    Finish(C::kfinBasculeBalanceRetour);
    EXPECT_EQ(Num(r().tipEnded), 0);
    EXPECT_EQ(Num(r().balanceMoving), 0);
}

TEST_F(Machine, AMissedBallNeverTipsTheBalance) {
    Make();  // a room whose pollers run
    r().headOut = QelData(1.0);
    r().liquidState = QelData(2.0);
    Advance(30000);
    EXPECT_FALSE(host.called(*e, "STARTANIMROTATE(@o21"));
    EXPECT_TRUE(host.called(*e, "FXSETPARAM(@o34, 0, 1000"));
}

}  // namespace
