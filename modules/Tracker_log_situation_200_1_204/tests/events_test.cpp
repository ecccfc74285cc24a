// The room's loading, the engine's events under the click lock, the board's clicks, leaving and
// the shared scene routines with the room's members.
#include "board_fixture.h"

using namespace board_test;

namespace {

std::vector<double> Numbers(const QelData& pile) { return qel::test::PileNumbers(pile); }

class Loading : public Board {};
// These tests call no Make of their own and compare the whole call log right after a single
// action, so the base has to hand over a board already loaded with an empty log.
class Events : public LoadedBoard {};

// ---------------------------------------------------------------- loading

TEST_F(Loading, OnLoadHidesTheEffectsObjectsLowersTheScreenAndRegistersTheBoard) {
    // Clear drops whatever building the room logged; the exact, ordered list below then holds the
    // calls of activation alone.
    Make(0);
    Clear();
    host.Activate(*e, 2);  // OnLoad only
    std::vector<::testing::Matcher<const std::string&>> expected = {
        Like("GETUSERSID(empty)"),
        Like("SETCAMERAPOS(0.8)"),
        Like("SETFRICTION(@user, -3, 0, 0, 0)"),
        Like("SETSHADOWLIGHTS([@shadow1], [@shadow2])"),
        Like("HIDE(@o35)"),
        Like("STARTANIMTRANSLATE2(@o39, 0, -1200, 0, 0.1, 2, 1, 0, empty)"),
        Like("HIDE(@o40)"),
        Like("STARTLOGIC(id#9, 501, -1, empty)"),
        Like("GETPILESIZE([@exit, @spot], 0, empty)"),
        Like("WATCH(@user, @exit, 0, -1, 1)"),
        Like("WATCH(@user, @spot, 0, -1, 1)"),
    };
    // The fifty keys are split at 46: keys 1 to 46 get a callback into id#4, the click script,
    // while keys 47 to 50 are watched for the player's approach like the exit and the spot.
    for (int32_t k = 1; k <= 46; ++k)
        expected.push_back(Like("CALLBACKONEVENT(@key" + std::to_string(k) + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)"));
    for (int32_t k = 47; k <= 50; ++k) expected.push_back(Like("WATCH(@user, @key" + std::to_string(k) + ", 0, -1, 1)"));
    // These two timers start last, after every object is registered: id#17 is due at 5000 ms and
    // id#18 at 50000 ms, against 501 ms for id#9 above.
    expected.push_back(Like("STARTLOGIC(id#17, 5000, -1, empty)"));
    expected.push_back(Like("STARTLOGIC(id#18, 50000, -1, empty)"));
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    EXPECT_EQ(Num(r().pileSize), 2);
    // The key loop leaves its counter in a member, so it ends one past the last key: 50 + 1.
    EXPECT_EQ(Num(r().loopIndex), 51);
    EXPECT_EQ(r().userAvatar, Obj(host.User()));
}

TEST_F(Loading, TheNumberOfWatchedObjectsIsTheSizeQuerysSecondResult) {
    Make(0);
    // Three counts that disagree: the pile holds 5 objects, c[1] answers 3 and c[2] answers 9.
    // Only the first three objects get watched, so the loop follows c[1] and neither the pile's
    // real length nor the other result.
    Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exit), Obj(*spot), Obj(*objects[1]), Obj(*objects[2]), Obj(*objects[3])}));
    host.SetAnswer("GETPILESIZE", [](qel::engine::LpiCall& c) {
        c[1] = QelData(3.0);
        c[2] = QelData(9.0);
    });
    host.Activate(*e, 7);
    std::vector<std::string> watched;
    // "WATCH(@user, " is 13 characters long, so the watched object starts at index 13 and runs to
    // the next comma.
    for (const std::string& w : CallsOf("WATCH")) watched.push_back(w.substr(13, w.find(',', 13) - 13));
    EXPECT_THAT(watched, ElementsAre("@exit", "@spot", "@o1", "@key47", "@key48", "@key49", "@key50"));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(46));  // whatever the size of the key pile
}

TEST_F(Loading, TheSavePileIsRebuiltOnActivationAndWrittenByOnSave) {
    Make();
    EXPECT_THAT(Numbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0));
    // Emptying the pile first proves that saving rebuilds it from the members: the first call sees
    // [] and writes entry 1, and each later call shows the entries written so far. The order is
    // fixed, since a value is known only by its position.
    r().savePile = Pile({});
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre("SETPILEINDEX([], 1, 2)", "SETPILEINDEX([2], 2, 0.8)",
                                                     "SETPILEINDEX([2, 0.8], 3, 0.4)", "SETPILEINDEX([2, 0.8, 0.4], 4, 0.4)",
                                                     "SETPILEINDEX([2, 0.8, 0.4, 0.4], 5, 0.8)",
                                                     "SETPILEINDEX([2, 0.8, 0.4, 0.4, 0.8], 6, 0)"));
    // The preparation timer, id#9, was armed for 501 ms during loading; reaching that time runs
    // the script that sets the flag.
    Advance(501);
    EXPECT_EQ(Num(r().preparationDone), 1);
}

// ---------------------------------------------------------------- events

TEST_F(Events, AMeetingAtTheExitAsksTheQuestionAndHoldsTheLockHalfASecond) {
    // The object is looked up in the clickable pile first and its 1-based place is kept in
    // clickableIndex: 1 for the exit, 2 for the spot. Only the exit asks the question, but both
    // arm id#8, which frees the lock.
    Meet(*exit);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit, @spot], 1000, @exit, -1)", "ASKQUESTION(37100, id#5)",
                                     "STARTLOGIC(id#8, 500, -1, empty)"));
    EXPECT_EQ(Num(r().clickLock), 1);
    EXPECT_EQ(Num(r().clickableIndex), 1);
    // At 499 ms the lock still holds, and it drops a meeting and a key click alike because both
    // scripts share it. One more millisecond reaches the 500 of the timer.
    Advance(499);
    Clear();
    Meet(*exit);
    ClickKey(1);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_EQ(Num(r().clickLock), 0);
    // Another watched object only takes the lock.
    Clear();
    Meet(*spot);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit, @spot], 1000, @spot, -1)", "STARTLOGIC(id#8, 500, -1, empty)"));
    EXPECT_EQ(Num(r().clickableIndex), 2);
}

TEST_F(Events, AnEventWithANonZeroCodeOrFewerThanThreeValuesDoesNothingAndLeavesTheLockFree) {
    // Three refusals: a non-zero code, a block of two values and an empty block. None gets as far
    // as the pile lookup, so clickableIndex stays 0 and no timer is left pending.
    Meet(*exit, 1);
    Run(C::kOnEvent, {Obj(host.User()), Obj(*exit)});
    Run(C::kOnEvent);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().clickLock), 0);
    EXPECT_EQ(Num(r().clickableIndex), 0);
}

// ---------------------------------------------------------------- clicks

TEST_F(Events, ASyllableKeySoundsIsPressedAndRecordedAndHoldsTheLock100Ms) {
    // The planted 77 has to turn up as the eighth argument of the press: the script passes the old
    // handle in and stores the one it gets back.
    r().animHandle = QelData(77.0);
    ClickKey(1);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE([@key1, *], 1000, @key1, -1)"),
                                     Like("SOUNDSTART2(id#44, 25, 50, 100, 0, 0, 0, %)"), "STOPLOGIC(id#23)",
                                     "STOPLOGIC(id#21)", "STARTANIMTRANSLATE2(@o1, 0, 0, 50, 0.1, 9, 1, 77, id#22)",
                                     "STARTLOGIC(id#8, 100, -1, empty)"));
    EXPECT_EQ(Num(r().animHandle), host.endingIn(*e, C::kfinMouvementTouche));  // the press's handle kept
    EXPECT_EQ(Num(r().clickedKey), 1);
    // A click overwrites the index left by an earlier meeting with -1, which is why a later yes at
    // the exit finds nothing to report.
    EXPECT_EQ(Num(r().clickableIndex), -1);
    EXPECT_EQ(Num(r().enteredSyllables[9]), 1);
    // A click holds the lock for 100 ms, not the 500 of a meeting. At 50 ms the second click is
    // lost and the window keeps 1 as its newest entry.
    Advance(50);
    ClickKey(2);  // dropped
    EXPECT_EQ(Num(r().enteredSyllables[9]), 1);
    Advance(100);  // 150 ms after the first
    ClickKey(2);
    // The newest syllable sits in place 9 and the older ones move down, so the 1 is now in place
    // 8.
    EXPECT_EQ(Num(r().enteredSyllables[9]), 2);
    EXPECT_EQ(Num(r().enteredSyllables[8]), 1);
}

TEST_F(Events, Key26IsASyllableKey27OnlyTakesTheLockAndSoDoesAnObjectOutsideTheKeyPile) {
    // Key 26 is the last syllable key, the syllableKeyCount that Init sets; from 27 on nothing
    // enters the window.
    ClickKey(26);
    EXPECT_EQ(Num(r().enteredSyllables[9]), 26);
    Advance(100);
    // The clicked object is written straight into the member and the script run by hand, because
    // the spot is not a key and ClickKey takes key numbers.
    for (const QelData& clicked : {Obj(*keys[27]), Obj(*keys[46]), Obj(*spot)}) {
        r().clickedObject = clicked;
        Clear();
        Run(C::kClicObjet);
        EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), "STARTLOGIC(id#8, 100, -1, empty)"))
            << host.Describe(clicked);
        EXPECT_EQ(Num(r().enteredSyllables[9]), 26);
        // Each pass takes the lock for 100 ms; without this wait the next object would be dropped
        // before its lookup.
        Advance(100);
    }
    EXPECT_EQ(Num(r().clickedKey), 0);  // the object outside the key pile
}

TEST_F(Events, TheLightButtonIsPressedAndSwitchesTheRoomLightOnThenOff) {
    r().animHandle = QelData(78.0);
    // Key 35 moves another object, @o42, and lights @o43. Its end script is id#20, apart from
    // id#22 of the syllable keys, and so is its moving flag.
    ClickKey(35);
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*)"), Like("SOUNDSTART2(id#44, 50, 50, 100, 0, 0, 0, %)"),
                                     "STARTANIMTRANSLATE2(@o42, 0, -50, 0, 0.1, 9, 1, 78, id#20)",
                                     "LIGHTON(@o43)", "STARTLOGIC(id#8, 100, -1, empty)"));
    EXPECT_EQ(Num(r().lightOn), 1);
    EXPECT_EQ(Num(r().animHandle), host.endingIn(*e, C::kfinMouvementBouton));
    Advance(100);
    Clear();
    ClickKey(35);  // its body still moves: not pressed again, the light switched all the same
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    EXPECT_THAT(CallsOf("LIGHTOFF"), ElementsAre("LIGHTOFF(@o43)"));
    EXPECT_EQ(Num(r().lightOn), 0);
    // The moving flag is cleared by the animation's end script, not by the lock's timer; 100 ms
    // after the click the button was free to be clicked but not to be pressed.
    Finish(C::kfinMouvementBouton);
    EXPECT_EQ(Num(r().buttonMoving), 0);
}

TEST_F(Events, ASecondKeyWhileTheFirstBodyMovesIsRecordedAndTestedButNotPressed) {
    ClickKey(3);
    // This frees the click lock but not keyMoving, so the second click passes the lock and meets
    // the moving flag instead. The window then takes 7 while currentSyllable stays at 3, the key
    // being pressed.
    Advance(100);
    Clear();
    ClickKey(7);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    EXPECT_EQ(Num(r().enteredSyllables[9]), 7);
    EXPECT_EQ(Num(r().currentSyllable), 3);
    Finish(C::kfinMouvementTouche);
    EXPECT_EQ(Num(r().keyMoving), 0);
}

// ---------------------------------------------------------------- leaving

TEST_F(Events, AYesAtTheExitReportsItsValueAndANoOrAnEmptyBlockSendsNothing) {
    Meet(*exit);
    // Both 1 and 1.5 count as yes and 2 does not, as cutting the fraction off would give. Rounding
    // 1.5 to 2 would break the second case.
    const struct {
        std::vector<QelData> block;
        bool reports;
    } cases[] = {{{QelData(1.0)}, true}, {{QelData(1.5)}, true}, {{QelData(0.0)}, false}, {{QelData(2.0)}, false},
                 {{}, false}};
    for (const auto& k : cases) {
        Clear();
        Run(C::kSortir, k.block);
        if (k.reports)
            EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 20401)"));
        else
            EXPECT_THAT(Calls(), IsEmpty()) << k.block.size();
    }
    // The last three answers sent nothing, yet they leave the exit value in place.
    EXPECT_EQ(Num(r().scratchValue), kExitValue);
}

// A click between the question and the answer leaves the exit index at -1, which names no exit
// value: the yes reports nothing rather than a stale value.
TEST_F(Events, AYesAfterAClickNamesNoExitAndReportsNothing) {
    Meet(*exit);
    // The lock of the meeting has to run out first, or the click would be dropped and the index
    // would stay at 1.
    Advance(500);
    ClickKey(4);
    ASSERT_EQ(Num(r().clickableIndex), -1);
    // A marker value: finding 77 again afterwards shows that this path does not write scratchValue
    // at all.
    r().scratchValue = QelData(77.0);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().scratchValue), 77);
}

// ---------------------------------------------------------------- presets, placement, the view

TEST_F(Events, APresetOnAMountThenCameraF2ComesBackToTheDistances) {
    // While riding, currentObject is the mount, and the camera is parented to it rather than to
    // the player.
    Ride();
    Run(C::kCameraF3);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(r().currentObject, Obj(*mount));
    Clear();
    Run(C::kCameraF2);  // mounted: 0.4, the value last applied, so nothing to apply
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().cameraAttached), 0);
    EXPECT_EQ(Num(r().cameraPosition), 0.4);
    EXPECT_EQ(Num(r().cameraPositionOnFoot), 0.8);
    EXPECT_EQ(Num(r().cameraPositionMounted), 0.4);
    Clear();
    Run(C::kCameraF2);  // no fixed view on: no SETCAMERA
    EXPECT_THAT(Calls(), IsEmpty());
    Walk();
    // F5 only changes the distance, so a single SETCAMERAPOS appears and no fixed view is
    // attached.
    Run(C::kCameraF5);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(2)"));
    Clear();
    Run(C::kCameraF4);
    Run(C::kCameraF6);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@camera, 5, 50, 80, -200)",
                                                    "SETPOSITION(@camera, 5, 50, 100, 150)"));
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(3));  // F6 resets F4's view first
}

TEST_F(Events, ApparitionPutsThePlayerOnTheArrivalPoint) {
    // The order matters on screen: the player is hidden first, then moved to the arrival point at
    // offset 0, and FXSHOWHIDE comes last so that the jump is not seen.
    Run(C::kApparition);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @arrival)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
}

TEST_F(Events, TheViewComesBackOncePerShotAndTheTimedEndsClearTheirFlags) {
    // The pending run, id#38, is cancelled even with no shots. With two, the same SETCAMERA is
    // sent twice, and the count goes back to 0 so that a later run does not repeat them.
    for (const int32_t shots : {0, 2}) {
        r().shotCount = QelData(static_cast<double>(shots));
        Clear();
        Run(C::kretourCameraJoueur);
        std::vector<std::string> expected = {"STOPLOGIC(id#38)"};
        for (int32_t i = 0; i < shots; ++i)
            expected.push_back("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        EXPECT_EQ(Num(r().shotCount), 0);
    }
    // All three flags are raised by hand, so each end script has to clear its own. Only the lock's
    // script runs from a timer and cancels it; the two animation ends log nothing.
    r().clickLock = QelData(1.0);
    r().keyMoving = QelData(1.0);
    r().buttonMoving = QelData(1.0);
    Clear();
    Run(C::kfinCollision);
    Run(C::kfinMouvementTouche);
    Run(C::kfinMouvementBouton);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)"));
    EXPECT_EQ(Num(r().clickLock), 0);
    EXPECT_EQ(Num(r().keyMoving), 0);
    EXPECT_EQ(Num(r().buttonMoving), 0);
}

TEST_F(Events, NothingIsHandedToThisRoom) {
    // The pile is written before the signal, so the data is already in place when the signal
    // changes. The room stores the 1 and makes no call.
    Write(aid::AID_4_30, Pile(std::vector<QelData>(12, QelData(16.0))));
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().dataSignal), 1);
}

}  // namespace
