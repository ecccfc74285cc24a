// Setting the room up, the preparation and the panoramic view, placing the player and leaving.
#include <string>
#include <vector>

#include "hunt_fixture.h"

using namespace hunt_test;

namespace {

class Load : public Hunt {};

// The complete call list is compared in order, so a step that is added, dropped or moved in the
// load fails here.
TEST_F(Load, OnLoadSetsTheRoomUpRunsThePreparationAndRegistersExitsBeforeTheHuntObjects) {
    Make(4);
    Clear();
    host.Activate(*e, 2);
    // The fixed head of the list; the loops below append the calls that repeat per pile entry.
    // Effects 3, 4, 5 and 21 are the four that the preparation turns off.
    std::vector<std::string> expected = {
        "GETUSERSID(empty)",
        "SETPARENT(@camera, @user)",
        "SETPOSITION(@camera, 5, 0, 300, -300)",
        "SETCAMERA(@camera, 0, 0, 0, @camera, 0, -150, 300, 1, 1, 1, 0.2, 0)",
        "SETFRICTION(@user, -3, 0, 0, 0)",
        "HIDE(@o6)",
        "SETSHADOWLIGHTS([@light1], [@light2])",
        "SETSHADOWCASTER(@user, 4)",
        // Preparation
        "STOPLOGIC(id#16)",
        "FXSETPARAM(@o3, 0, 0, -9999, -9999, -9999)",
        "FXSETPARAM(@o4, 0, 0, -9999, -9999, -9999)",
        "FXSETPARAM(@o5, 0, 0, -9999, -9999, -9999)",
        "FXSETPARAM(@o21, 0, 0, -9999, -9999, -9999)",
        "STARTLOGIC(id#17, 501, -1, empty)",
        "GETPILESIZE([@exit1, @exit2, @exit3], empty, empty)",
    };
    // Each exit is watched and then given its click callback before the next exit is touched, so
    // both calls belong in one loop.
    for (int32_t k = 1; k <= 3; ++k) {
        expected.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
        expected.push_back("CALLBACKONEVENT(@exit" + std::to_string(k) + ", 0, 1, id#26, aid:0x100B5, aid:0x100B7)");
    }
    // The hunt objects split by entry: 1 to 3 get a callback to script 5, and 4 to 6 are then
    // watched without one. The callbacks all come before the watches, hence two loops.
    for (int32_t k = 1; k <= 3; ++k)
        expected.push_back("CALLBACKONEVENT(@h" + std::to_string(k) + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    for (int32_t k = 4; k <= 6; ++k) expected.push_back("WATCH(@user, @h" + std::to_string(k) + ", 0, -1, 1)");
    for (const char* s : {"SOUNDSTART2(id#33, 50, 50, 100, 0, 0, 1000, empty)", "STARTLOGIC(id#22, 5000, -1, empty)",
                          "STARTLOGIC(id#23, 40000, -1, empty)", "STARTLOGIC(id#6, 997, -1, empty)",
                          "STARTLOGIC(id#7, 4987, -1, empty)"})
        expected.push_back(s);
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    EXPECT_EQ(r().player, Obj(host.User()));
    // The size kept is that of the exit pile, which is queried just before the exits are
    // registered.
    EXPECT_EQ(Member(r().pileSize), 3);
    // Three exits plus hunt objects 4 to 6.
    EXPECT_EQ(host.watches.size(), 3u + 3u);
}

TEST_F(Load, TheHuntObjectLoopsRunOverEntriesOneToSixWhateverThePileHolds) {
    huntObjects.resize(2);  // a pile of two: entries 3 to 6 read as nothing new
    Make(4);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), Contains(Like("CALLBACKONEVENT(@h2, 0, 1, id#5, *)")));
    // Three exits plus three hunt entries: the second loop is bounded by a fixed 3 and not by the
    // pile's size of 2.
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(3 + 3));
    // Entries 4 to 6 lie past the end of the shortened pile and still produce their three watches.
    EXPECT_THAT(CallsOf("WATCH"), SizeIs(3 + 3));
}

TEST_F(Load, TheFirstRunsComeAtTheirDelaysAfterLoad) {
    Make();
    // Long enough to pass the latest first delay, 40000 ms for the music.
    Advance(60000);
    // The end of the preparation runs once in the whole minute, so its full list is compared; the
    // scripts below re-arm themselves, so their first runs are picked out.
    EXPECT_THAT(host.runTimes(*e, C::kfinPreparation), ElementsAre(501));
    EXPECT_EQ(host.runTimes(*e, C::kGestionEvenementMidFreq).front(), 997);
    EXPECT_EQ(host.runTimes(*e, C::kGestionEvenementLoFreq).front(), 4987);
    // The win poll has a first delay of 4987 ms and then a period of 2997 ms, so its second run
    // falls at 7984.
    EXPECT_EQ(host.runTimes(*e, C::kGestionEvenementLoFreq)[1], 4987 + 2997);
    EXPECT_EQ(host.runTimes(*e, C::kGestionBruit).front(), 5000);
    EXPECT_EQ(host.runTimes(*e, C::kGestionMusiqueAmbiance).front(), 40000);
}

class Film : public LoadedHunt {
protected:
    // The base SetUp has to come first, since it makes the room whose pollers are stopped here.
    // Left running, they would add their own calls to the exact lists whenever a test advances the
    // clock.
    void SetUp() override {
        LoadedHunt::SetUp();
        StopPollers();
    }
};

TEST_F(Film, TheFilmTakesTheCameraToTheControllerHandsItToTheSupportAt3sAndGivesItBackAtItsEnd) {
    // The film script reads its camera, target and duration from these members, so a test that
    // runs it directly has to fill them in.
    r().panoramaCamera = Obj(*objects[17]);
    r().panoramaTarget = Obj(*controller);
    r().panoramaDuration = QelData(10000.0);
    StopTimer(C::kMessages);
    Run(C::kfilmePanoramique);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#18)", "SETPARENT(@o17, @controller)", "STARTLOGIC(id#20, 3000, -1, empty)",
                                     "SETCAMERA(@o17, 0, 0, 0, @controller, 0, 0, 0, 1, 0, 1, 3, 0)",
                                     "STARTLOGIC(id#19, 10000, -1, empty)"));
    // Each film adds one to this count, and the return to the player's camera uses it to know how
    // many cameras to undo.
    EXPECT_EQ(Member(r().cameraPushCount), 1);
    Clear();
    Advance(3000);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#20)", "SETPARENT(@o17, @o18)"));
    // Set by hand so that the film's end can be seen clearing it.
    r().messagesMuted = QelData(1.0);
    Clear();
    // 3000 + 7000 reaches the film's 10000 ms, when its end script runs.
    Advance(7000);
    // The end unmutes the hints and restarts them at once with message 18, which leaves 19 as the
    // next number and 10000 ms until it shows. The default camera is restored after that.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)", "STOPLOGIC(id#3)", Label(7, 18, 50, 0.5, 0.05, 9000),
                                     "STARTLOGIC(id#3, 10000, -1, empty)", "STOPLOGIC(id#21)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_EQ(Member(r().messagesMuted), 0);
    EXPECT_EQ(Member(r().messageNumber), 19);
    EXPECT_EQ(Member(r().cameraPushCount), 0);
}

TEST_F(Film, TwoFilmsWithoutAReturnBetweenThemAreUndoneByTwoDefaultCameras) {
    r().panoramaDuration = QelData(20000.0);
    Run(C::kfilmePanoramique);
    Run(C::kfilmePanoramique);
    EXPECT_EQ(Member(r().cameraPushCount), 2);
    Clear();
    // The return sets one default camera per counted film and counts down to 0, so two films give
    // two identical calls.
    Run(C::kretourCameraJoueur);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)",
                                                  "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_EQ(Member(r().cameraPushCount), 0);
}

TEST_F(Film, ThePreparationStopsTheSameFourEffectsAndArmsTheWinHalfASecondLater) {
    // Cleared first, so that the change to 1 at the end of the preparation is visible.
    r().readyFlag = QelData(0.0);
    StopTimer(C::kMessages);
    Run(C::kPreparation);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#16)", Rate(3, 0), Rate(4, 0), Rate(5, 0), Rate(21, 0),
                                     "STARTLOGIC(id#17, 501, -1, empty)"));
    // 500 ms and then 1 ms pin the delay to exactly 501: the flag is still 0 one millisecond
    // before.
    Advance(500);
    EXPECT_EQ(Member(r().readyFlag), 0);
    Clear();
    Advance(1);
    EXPECT_EQ(Member(r().readyFlag), 1);
    // The end of the preparation also restarts the hints from message 18, as the end of a film
    // does.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#17)", "STOPLOGIC(id#3)", Label(7, 18, 50, 0.5, 0.05, 9000),
                                     "STARTLOGIC(id#3, 10000, -1, empty)"));
}

class Leave : public LoadedHunt {};

TEST_F(Leave, TheFirstExitAsksTheLeaveQuestionAndAYesReportsItsDestination) {
    // A click on the second exit records its index, 2, but asks nothing; the question belongs to
    // entry 1 alone.
    host.Click(*exits[1]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    EXPECT_EQ(Member(r().clickableIndex), 2);
    host.Click(*exits[0]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#12)"));
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(Reports(), ElementsAre("QELLOGTOASP(no-id, 5, 7201)"));
    // The answer is cut to a whole number before it is compared with 1: 1.9 counts as a yes, while
    // 0, 2.0 and an empty block report nothing.
    const struct {
        std::vector<QelData> block;
        size_t reports;
    } answers[] = {{{QelData(0.0)}, 0}, {{QelData(1.9)}, 1}, {{QelData(2.0)}, 0}, {{}, 0}};
    for (const auto& a : answers) {
        Clear();
        // The script is run directly with each block, so no question has to be open.
        Run(C::kSortir, a.block);
        EXPECT_THAT(Reports(), SizeIs(a.reports));
    }
}

TEST_F(Leave, ApparitionPutsThePlayerOnTheArrivalAndRepositionOnItsEmptyParent) {
    Run(C::kApparition);
    // The player is hidden and stopped before being moved to the arrival's origin, and the fade-in
    // comes last, so the jump itself is not shown.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#14)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @arrival)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    Clear();
    Run(C::kReposition);
    // These two calls are looked for inside the list; the rest of what the reposition does is not
    // pinned here.
    EXPECT_THAT(Calls(), Contains("STOPLOGIC(id#15)"));
    EXPECT_THAT(Calls(), Contains("SETPARENT(@user, empty)"));
}

}  // namespace
