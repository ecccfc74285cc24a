// The descent to the cellar: its staged shot, the arrival, the return of the view and the shot's
// objects put back, and the slow poller's return of the player.
#include "chain_fixture.h"

using namespace chain_test;

namespace {

// Plays the descent on the test host's clock: a touch of object 4 sinks the two filmed objects,
// the player arrives 6 s later, and the view and the objects come back 3 s after that. shotCount
// holds 1 from the touch until that return. LoadedChain has stopped the pollers, so a test that
// needs one either runs it by its key or makes the room anew.
class Cellar : public LoadedChain {};

TEST_F(Cellar, ADescentFadesThePlayerSinksTheShotAndArrivesAfterSixSeconds) {
    r().descentSound = QelData(kHeldHandle);
    TouchObject(4);
    const std::vector<std::string> calls = Calls();
    const std::vector<std::string> descent(calls.begin() + 2, calls.end());  // after the two lookups
    EXPECT_THAT(descent, ElementsAre("STOPLOGIC(id#36)", "SOUNDSTART2(id#72, 50, 50, 95, 0, 0, 0, " + std::string(kHeld) + ")",
                                     "FXSHOWHIDE(@user, 0, 100, 50, 100, 4000, empty, empty)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETCAMERA(@o39, 0, 0, 0, @o32, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     Like("STARTANIMTRANSLATE2(@o39, 0, -1000, 0, 9, 10, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o32, 0, -1500, 0, 9, 10, 1, %, empty)"),
                                     "STARTLOGIC(id#37, 6000, -1, empty)"));
    ExpectKeeps(&C::descentSound, "SOUNDSTART2");
    EXPECT_EQ(Num(r().shotCount), 1);
    Clear();
    Advance(6000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#37)", "SETPARENT(@user, @o28)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 4000, empty, empty)",
                                     "STARTLOGIC(id#50, 3000, -1, empty)"));
    EXPECT_EQ(Num(r().playerInCellar), 1);
    // 9 s after the touch the view comes back and the shot's objects go back up.
    Clear();
    Advance(3000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#50)", "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)",
                                     Like("STARTANIMTRANSLATE2(@o39, 0, 1000, 0, 0.1, 10, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o32, 0, 1500, 0, 0.1, 10, 1, %, empty)")));
    EXPECT_EQ(Num(r().shotCount), 0);
}

// The sinking is a relative move, so a second one before the return would leave @o39 2000 down
// while the return raises it by 1000 only. That is why touches are refused for the whole 9 s.
TEST_F(Cellar, ATouchDuringADescentIsIgnoredAndTheNextDescentSinksFromTheSamePlace) {
    TouchObject(4);
    Advance(2000);
    Clear();
    TouchObject(4);
    Advance(5000);  // 7000: arrived
    // At 7 s the player has arrived but the view is not back before 9 s, so this touch is refused
    // too.
    TouchObject(4);
    EXPECT_THAT(Calls(), Not(Contains(Like("STOPLOGIC(id#36)"))));
    EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
    EXPECT_EQ(Num(r().shotCount), 1);
    Advance(2000);  // 9000: the view is back, the objects are up again
    Clear();
    TouchObject(4);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like("STARTANIMTRANSLATE2(@o39, 0, -1000, *)"),
                                                             Like("STARTANIMTRANSLATE2(@o32, 0, -1500, *)")));
    EXPECT_EQ(Num(r().shotCount), 1);
}

// With shotCount at 1 but no descent begun, raising the objects would lift them 1000 and 1500
// above their places.
TEST_F(Cellar, AReturnOfTheViewWithoutADescentMovesNothing) {
    r().shotCount = QelData(1.0);
    Run(C::kretourCameraJoueur);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
}

TEST_F(Cellar, TheSlowPollerBringsThePlayerBackOrKeepsItBelowWithCode16) {
    for (double code : {-99.0, 16.0}) {
        // Each code gets a room of its own, so that neither the player's place nor the poller's
        // timing carries over from the pass before.
        host.Destroy(*e);
        Make();
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionEvenementHiFreq);
        StopTimer(C::kGestionEvenementMidFreq);
        // Set after Make, because Init writes -99 into receivedCode.
        r().receivedCode = QelData(code);
        Advance(2000);  // past the slow poller's first run
        TouchObject(4);
        Advance(6000 + 5987);  // arrived, and the next slow poll has come
        if (code == 16) {
            EXPECT_EQ(Num(r().playerInCellar), 1);
            EXPECT_FALSE(host.called(*e, "DISPLAYLABEL"));
        } else {
            EXPECT_EQ(Num(r().playerInCellar), 0);
            Clear();
            Advance(2593);
            EXPECT_TRUE(host.called(*e, "SETPARENT(@user, @arrival)"));
        }
    }
}

TEST_F(Cellar, WhileThePlayerIsInTheCellarTheRocketsFirstTakeOffIsNotAsked) {
    r().fuseBurning = QelData(1.0);
    r().playerInCellar = QelData(1.0);
    Run(C::kGestionEvenementMidFreq);
    // A poller run by hand arms its next run. The check looks at the pending timer, since a
    // take-off asked for here would come only 32 s later.
    StopTimer(C::kGestionEvenementMidFreq);
    EXPECT_FALSE(Pending(C::kfuseeDecolle));
}

}  // namespace
