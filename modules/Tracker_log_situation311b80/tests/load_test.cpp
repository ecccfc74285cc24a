// The room's load for a rider and for a spectator, its saved camera settings, and the camera
// presets and test it holds.
#include "room_fixture.h"

using namespace race_room_test;

namespace {

// Adds nothing to Room, so every test starts from a fresh fixture. Values set between Make and
// Activate are what the room finds when it loads, and the number given to Activate picks which of
// its handlers run.
class Load : public Room {};

TEST_F(Load, ARiderGetsTheChecksTheClearedSlotsTheWatchAndTheMiniMapInOrder) {
    Make(true, 0);
    // Each pile gets its own filler value, so a traced write shows which pile it went to. The
    // piles are one entry longer than the four slots cleared, so a loop running one step too far
    // would change the fifth.
    r().playerSlots = NumberPile({7, 7, 7, 7, 7});
    r().ranking = NumberPile({8, 8, 8, 8, 8});
    r().finishTimes = NumberPile({9, 9, 9, 9, 9});
    r().savePile = NumberPile({2, 0.9, 0.7, 0.6, 0.5, 1});
    // All eight mailboxes start full, because the load must empty only half of them and the checks
    // below need to tell the two halves apart.
    for (QelData C::*box : {&C::chronoStartSignal, &C::resultSignal, &C::partialRankSignal, &C::finishSignal,
                            &C::missileSignal, &C::playerCountSignal, &C::lapSignal, &C::trapSignal})
        r().*box = QelData(3.0);
    host.Activate(*e, 2);  // OnLoad alone
    // ElementsAre fails on an extra call as well as on a missing or misplaced one. Each
    // SETPILEINDEX line shows the pile as it was before that write, so slot 2 of the ranking is
    // traced with slot 1 already 0. The clearing goes slot by slot across the three piles, not
    // pile by pile. The camera position is set twice: 0.9 from the save pile, then 0.8 from the
    // reset.
    EXPECT_THAT(Calls(),
                ElementsAre("SOUNDSTART2(id#39, 50, 50, 0, 1, 0, 1000, 0)", "GETUSERSID(empty)", "ISPLAYER(@user, 0)",
                            "SETCAMERAPOS(0.9)", "STARTLOGIC(id#19, 15100, -1, empty)",
                            "STARTLOGIC(id#32, 2100, -1, empty)", "STARTLOGIC(id#2, 3000, -1, empty)",
                            "STARTLOGIC(id#6, 1085, -1, empty)", "GETPILESIZE(empty, 0, 0)", "SHOW3DLABELS(1, 1)",
                            "SHOW3DLABELS(0, 1)", "SETPILEINDEX([7, 7, 7, 7, 7], 1, 0)",
                            "SETPILEINDEX([8, 8, 8, 8, 8], 1, 0)", "SETPILEINDEX([9, 9, 9, 9, 9], 1, -1)",
                            "SETPILEINDEX([0, 7, 7, 7, 7], 2, 0)", "SETPILEINDEX([0, 8, 8, 8, 8], 2, 0)",
                            "SETPILEINDEX([-1, 9, 9, 9, 9], 2, -1)", "SETPILEINDEX([0, 0, 7, 7, 7], 3, 0)",
                            "SETPILEINDEX([0, 0, 8, 8, 8], 3, 0)", "SETPILEINDEX([-1, -1, 9, 9, 9], 3, -1)",
                            "SETPILEINDEX([0, 0, 0, 7, 7], 4, 0)", "SETPILEINDEX([0, 0, 0, 8, 8], 4, 0)",
                            "SETPILEINDEX([-1, -1, -1, 9, 9], 4, -1)", "WATCH(@user, @finishZone, 0, -1, 1)",
                            "STARTLOGIC(id#34, 2278, -1, empty)", "FXSETPARAM(@rain, 0, 0, -9999, -9999, -9999)",
                            "STOPLOGIC(id#21)", "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                            "SETCAMERAPOS(0.8)", "CHANGEKEYBINDING(113, id#10)", "CHANGEKEYBINDING(114, id#11)",
                            "CHANGEKEYBINDING(115, id#12)", "CHANGEKEYBINDING(116, id#13)",
                            "CHANGEKEYBINDING(117, id#14)", "STARTLOGIC(id#17, 2109, -1, empty)", "BLOCKUSER(4)"));
    // Exactly slots 1 to 4; the fifth keeps its value.
    EXPECT_THAT(qel::test::PileNumbers(r().playerSlots), ElementsAre(0, 0, 0, 0, 7));
    EXPECT_THAT(qel::test::PileNumbers(r().ranking), ElementsAre(0, 0, 0, 0, 8));
    // Finish times are cleared to -1 rather than 0, since -1 marks a rider who has not finished.
    EXPECT_THAT(qel::test::PileNumbers(r().finishTimes), ElementsAre(-1, -1, -1, -1, 9));
    // Four mailboxes emptied, the others left as they were.
    for (QelData C::*box : {&C::chronoStartSignal, &C::resultSignal, &C::partialRankSignal, &C::finishSignal})
        EXPECT_EQ(Num(r().*box), kNone);
    for (QelData C::*box : {&C::missileSignal, &C::playerCountSignal, &C::lapSignal, &C::trapSignal})
        EXPECT_EQ(Num(r().*box), 3);
    EXPECT_EQ(Num(r().currentZone), 0);
    EXPECT_TRUE(r().localUser == Obj(host.User()));
    EXPECT_TRUE(r().rainEffect == Obj(*rain));
    EXPECT_TRUE(r().cameraTarget == Obj(host.User()));  // on foot
    // Whatever the save pile held, CameraF2 leaves the default values.
    EXPECT_EQ(Num(r().freeCamera), 0);
    // Neither 0.8 nor 0.4 is in the save pile set above, so these values were not read from it.
    EXPECT_EQ(Num(r().cameraOnFoot), 0.8);
    EXPECT_EQ(Num(r().cameraMounted), 0.4);
    EXPECT_EQ(Num(r().savedSetting), 2);
}

TEST_F(Load, ASpectatorGetsTheRainOffTheCameraTheKeysAndTheMountCheckOnly) {
    // The mount has to be in place before the activation, because the load picks the camera target
    // from it.
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount);
    Make(false, 0);
    r().playerSlots = NumberPile({7});
    r().lapSignal = QelData(3.0);
    // 7 includes both 2 and 4, so the load and LogicActivate both run here, unlike in the other
    // tests.
    host.Activate(*e, 7);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#17, 2109, -1, empty)"));
    EXPECT_THAT(CallsOf("SETPILEINDEX"), IsEmpty());
    EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
    EXPECT_THAT(CallsOf("CHANGEKEYBINDING"), SizeIs(5));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@rain, 0, 0, -9999, -9999, -9999)"));
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(4)"));
    // The music starts silent for a spectator as well.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#39, 50, 50, 0, 1, 0, 1000, 0)"));
    EXPECT_TRUE(Playing(r().musicHandle));  // kept for the start to stop
    // The mailbox was filled by plain assignment, which runs no handler, and the load leaves it
    // full.
    EXPECT_EQ(Num(r().lapSignal), 3);
    EXPECT_TRUE(r().cameraTarget == Obj(*mount));
    EXPECT_FALSE(host.keyBindings.empty());
}

TEST_F(Load, ActivationLaysTheSavePileThatOnSaveWritesAndTheLoadReadsBack) {
    Make(true, 0);
    // A pile of the wrong length and values, to show that activation replaces it whole instead of
    // filling it in.
    r().savePile = NumberPile({9, 9});
    host.Activate(*e, 4);  // LogicActivate alone
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.4, 0.4, 0.4, 0.8, 0));
    // These two members go to the fifth and sixth entries of the save pile: 0.8 becomes 1.5 and 0
    // becomes 1, while the first four entries stay the same.
    r().cameraMounted = QelData(1.5);
    r().freeCamera = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.4, 0.4, 0.4, 1.5, 1));
    // The load reads the six back, and its CameraF2 undoes the free camera it finds.
    r().cameraMounted = QelData(0.0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().freeCamera), 0);
}

// ---------------------------------------------------------------- camera presets and mount check

TEST_F(Load, TheFixedViewsHangTheCameraOnWhatTheUserRidesAndTheTestFollowsTheMount) {
    Make();
    Clear();
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount);
    // The three runs build on each other. F4 finds no fixed view on and so makes no reset call; F6
    // and F5 do reset, because the run before each left one on. Changing their order would change
    // the expected calls.
    Run(C::kCameraF4);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 50, 80, -200)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    Clear();
    Run(C::kCameraF6);  // a fixed view already on is reset first
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 50, 100, 150)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -100, 0, 0, 2, 0, 0)"));
    Clear();
    Run(C::kCameraF5);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)", "SETCAMERAPOS(1)"));
    EXPECT_EQ(Num(r().cameraCurrent), 1);
}

TEST_F(Load, TheMountCheckRunsCameraF2OnceForEachChangeOfWhatTheUserRides) {
    Make();
    Object& other = host.CreateObject("otherMount");
    // The steps are a sequence, as the check compares with what the user rode at the previous one.
    // Staying on foot or on the same mount resets nothing; mounting, swapping mounts and
    // dismounting each do.
    struct Step {
        const QelData ridden;
        bool resets;
    } steps[] = {{qel::NoObject(), false}, {Obj(*mount), true}, {Obj(*mount), false},
                 {Obj(other), true},       {qel::NoObject(), true}};
    for (const Step& s : steps) {
        host.User().attributes[aid::AID_PLAYER_MOUNT] = s.ridden;
        // 7 is a value CameraF2 does not set, so it survives exactly when the reset did not run.
        r().cameraMounted = QelData(7.0);  // CameraF2 puts 0.4 back
        Run(C::kCheckMontureJoueur);
        EXPECT_EQ(Num(r().cameraMounted) == 0.4, s.resets);
        // The target is right after each step, including those without a reset: the mount, or the
        // user when on foot.
        EXPECT_TRUE(r().cameraTarget == (qel::IsFree(s.ridden) ? Obj(host.User()) : s.ridden));
    }
}

}  // namespace
