// The piki scene: the set-up, the first record, leaving, the signal, the panoramic film, the
// message and the ambient noise and music.
#include <string>

#include "scene_fixture.h"

using namespace scene_test;

namespace {

class Load : public Scene {};

TEST_F(Load, OnLoadWatchesAndRegistersTheClickablesThenTheSceneObjectsThenArmsTheAmbience) {
    // Spawning and activating are split, with the log emptied between them, so the list below
    // holds OnLoad's calls and nothing else.
    Make(0);
    Clear();
    host.Activate(*e, 2);
    // The 0.8 is savedValue2 as Init left it.
    std::vector<std::string> expected = {"GETUSERSID(empty)", "SETCAMERAPOS(0.8)", "SETFRICTION(@user, -3, 0, 0, 0)",
                                         "SETSHADOWLIGHTS([@shadow1], [@shadow2])", "GETPILESIZE(*, empty, empty)"};
    // For each clickable the watch comes before the click callback, and id#5 is ClicJeu's key.
    for (int32_t k = 1; k <= 3; ++k) {
        expected.push_back("WATCH(@user, @c" + std::to_string(k) + ", 0, -1, 1)");
        expected.push_back("CALLBACKONEVENT(@c" + std::to_string(k) + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    }
    // Scene objects 1 to 3 get the callback alone, with ClicObjet's key 6.
    for (int32_t k = 1; k <= 3; ++k)
        expected.push_back("CALLBACKONEVENT(@s" + std::to_string(k) + ", 0, 1, id#6, aid:0x100B5, aid:0x100B7)");
    for (int32_t k = 4; k <= 6; ++k) expected.push_back("WATCH(@user, @s" + std::to_string(k) + ", 0, -1, 1)");
    expected.push_back("STARTLOGIC(id#20, 5000, -1, empty)");
    expected.push_back("STARTLOGIC(id#21, 5000, -1, empty)");
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
}

class Camera : public LoadedScene {};

// The fixed view F3 hangs the presets' camera on the local user, on foot here, and looks through it.
TEST_F(Camera, PresetF3HangsTheCameraOnTheUser) {
    Clear();
    Run(C::kCameraF3);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
}

// With no arrival point in the pile, Apparition hangs the player on whatever the work object
// holds: after a fixed view, what the user rides.
TEST_F(Camera, AFixedViewLeavesTheMountInTheWorkObjectThatApparitionFallsBackOn) {
    Object& mount = host.CreateObject("mount");
    // Once the user has a mount, the preset hangs the camera on the mount instead of the user, and
    // the mount stays behind in currentObject.
    host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(mount);
    Run(C::kCameraF3);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@camera, @mount)"));
    // An empty pile leaves currentObject as it was, which is why the player is then hung on the
    // mount.
    Write(aid::AID_4_193, Pile(std::vector<QelData>{}));
    Clear();
    Run(C::kApparition);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @mount)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
}

class Events : public LoadedScene {};

TEST_F(Events, OnlyTheFirstEventOrSceneClickIsRecordedForGood) {
    // Element 4 is s5. With code 1 the event is passed over and the latch stays open for the next
    // one.
    Meet(*sceneObjects[4], 1);  // not an event of code 0
    EXPECT_EQ(Num(r().eventLatch), 0);
    Meet(*sceneObjects[4]);
    // The first event looks its object up in the clickables and then in the scene objects, where
    // s5 is entry 5.
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE([@c1, @c2, @c3], 1000, @s5, -1)"),
                                     Like("CHECKPILE([@s1, *], 1000, @s5, -1)")));
    EXPECT_EQ(Num(r().sceneIndex), 5);
    Clear();
    // s1 has a click callback and c2 is a clickable, so both would be looked up if the latch were
    // still open.
    host.Click(*sceneObjects[0]);
    Meet(*clickables[1]);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().eventLatch), 1);
}

TEST_F(Events, AFirstSceneClickIsRecordedAmongTheSceneObjects) {
    // A click looks only in scenePile, unlike an event, which searches both piles.
    host.Click(*sceneObjects[2]);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@s1, @s2, @s3, @s4, @s5, @s6], 1000, @s3, -1)"));
    EXPECT_EQ(Num(r().sceneClickIndex), 3);
    EXPECT_TRUE(r().attr4_745.IsEmpty());
    Clear();
    host.Click(*sceneObjects[1]);  // recorded for good: nothing looked up again
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().sceneClickIndex), 3);
}

TEST_F(Events, TheExitClickedAsksAndAYesReportsItsValueWhileANoDoesNothing) {
    // c2 is found at position 2, and only position 1 asks the question.
    host.Click(*clickables[1]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_EQ(Num(r().clickableIndex), 2);
    host.Click(*clickables[0]);
    // id#7 is Sortir's key, to which the answer is sent.
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#7)"));
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    // The last click left clickableIndex at 1, so the first entry of the exit pile, 93101, is
    // reported and kept in exitCode.
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 93101)"));
    EXPECT_EQ(Num(r().exitCode), kExitValue1);
}

TEST_F(Events, ASignalOfOneBecomesMinusOneAndAnyOtherStays) {
    // The write itself sets off OnValueChanged, so the member can be read straight away.
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Num(r().attr3_30), -1);
    Write(aid::AID_3_30, QelData(2.0));
    EXPECT_EQ(Num(r().attr3_30), 2);
    EXPECT_THAT(Calls(), IsEmpty());
}

class Film : public LoadedScene {};

TEST_F(Film, EachStepCountsAndTheEndSetsMessageEighteenAndGivesEveryCameraBack) {
    // No eye, target or delay has been given, so the objects are empty and the wait is 0. The last
    // five numbers are the film's own settings.
    Run(C::kfilmePanoramique);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#10)", "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#11, 0, -1, empty)"));
    // A second step brings filmSteps to 2, and so two camera calls are expected on the way back.
    Run(C::kfilmePanoramique);
    Clear();
    // The delay is 0, so advancing by nothing is enough to run the end.
    Advance(0);
    // The three stops show the order: finPanoramique, then Messages, which shows no label for 18,
    // then retourCameraJoueur.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "STOPLOGIC(id#3)", "STOPLOGIC(id#12)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_EQ(Num(r().messageNumber), 18);
    EXPECT_EQ(Num(r().filmSteps), 0);
    Clear();
    Run(C::kfinPanoramique);  // no step counted: no camera call
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "STOPLOGIC(id#3)", "STOPLOGIC(id#12)"));
}

TEST_F(Film, TheMessageShowsItsLabelOnlyForNumberTwentyOne) {
    // The number is put straight into the member because the film only ever writes 18.
    r().messageNumber = QelData(21.0);
    Run(C::kMessages);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#3)",
                                     "DISPLAYLABEL(7, no-id, 21, no-id, -100, 30, 16777215, 0.5, 0.05, 9, 9000)"));
}

class Ambience : public LoadedScene {};

TEST_F(Ambience, TheNoiseCyclesFiveSoundsAndWaitsFourToFourteenSeconds) {
    // One column per step: the identifiers run from kNoise1, 26, to 30, and the third sound, 28,
    // is the one with volume 85 and the longer 1500.
    const int32_t sounds[11] = {26, 27, 28, 26, 29, 28, 30, 27, 28, 29, 30};
    const double volumes[11] = {80, 90, 85, 80, 80, 85, 80, 90, 85, 80, 80};
    // Twelve runs over eleven steps, so the last one, run 11, must be back at step 0.
    for (int32_t run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        // The three draws cover the range: 0 waits 4000 ms, 32767 waits 14000 ms, and 16384 waits
        // just over 9000 ms.
        const int32_t draw = run == 1 ? 32767 : run == 2 ? 16384 : 0;
        // Seeding before each run fixes the single draw, which goes to the wait and not to the
        // choice of sound.
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        const int32_t step = run % 11;
        EXPECT_THAT(CallsOf("SOUNDSTART2"),
                    ElementsAre("SOUNDSTART2(id#" + std::to_string(sounds[step]) + ", 50, 50, " + Fmt(volumes[step]) +
                                ", 0, 0, " + (volumes[step] == 85 ? "1500" : "1000") + ", empty)"));
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#20, " + Fmt(draw * 100.0 / 32767.0 * 100 + 4000) + ", -1, empty)"));
    }
}

TEST_F(Ambience, TheMusicPlaysItsOnePieceWithoutADrawForItAndWaitsSeventyToNinetySeconds) {
    for (int32_t draw : {0, 32767}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        // Taken before the run, which replaces the handle: the stop and the start must both be
        // given the old one.
        const std::string playing = host.Describe(r().musicHandle);  // empty at first, then the last piece's
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#21)", "SOUNDSTOP(" + playing + ")",
                                         "SOUNDSTART2(id#31, 50, 50, 0, 0, 0, 1000, " + playing + ")",
                                         "STARTLOGIC(id#21, " + Fmt(draw == 0 ? 70000 : 90000) + ", -1, empty)"));
        // The argument at index 7 comes back with the new piece's handle, which must be what
        // musicHandle now holds.
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART2").at(0), ::testing::EndsWith("[7]=" + host.Describe(r().musicHandle)));
        // The pick lands in exitCode as the piece's number, counted from 1.
        EXPECT_EQ(Num(r().exitCode), 1);
    }
}

}  // namespace
