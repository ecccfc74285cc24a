// The kiosk scenes' start and flow: OnLoad for a player and a non-player, the approach and the
// click at each position, the answers and the pages, the return to the arrival spot.
#include "kiosk_fixture.h"

using namespace kiosk_test;

namespace {

constexpr int32_t QUESTION_LEAVE = 37100, QUESTION_CATALOGUE = 37110, QUESTION_FLASH_GAME = 37109;

class Load : public Kiosk {};

TEST_F(Load, APlayerGetsTheCameraStartThenEveryBuildBindsWatchesAndHandsTheController) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        host.User().player = player;
        Make(7, 3);
        std::vector<std::string> expected = {"CLEANPILE(empty)", "SOUNDSTART2(id#20, 50, 50, 0, 1, 0, 1000, %)", "GETUSERSID(empty)",
                                             "ISPLAYER(@user, empty)"};
        if (player)
            for (const char* c : {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#15, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                                  "SHOW3DLABELS(0, 1)"})
                expected.push_back(c);
        // CameraF2 sets 0.8 on foot, and its camera test applies it.
        for (const char* c : {"SETCAMERAPOS(0.8)", "CHANGEKEYBINDING(113, id#9)", "CHANGEKEYBINDING(114, id#10)",
                              "CHANGEKEYBINDING(115, id#11)", "CHANGEKEYBINDING(116, id#12)",
                              "CHANGEKEYBINDING(117, id#13)", "SETSHADOWLIGHTS([@light1], [@light2])",
                              "SETSHADOWCASTER(@user, 4)", "GETPILESIZE([@k1, @k2, @k3], empty, empty)"})
            expected.push_back(c);
        for (int32_t k = 1; k <= 3; ++k) {
            expected.push_back("WATCH(@user, " + O(k).replace(1, 1, "k") + ", 0, -1, 1)");
            expected.push_back("CALLBACKONEVENT(" + O(k).replace(1, 1, "k") + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
        }
        if (!kFlashGame) expected.push_back("QELLOGTOASP(no-id, 6, 8102)");
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
        EXPECT_EQ(Num(r().loopIndex), 4);
        EXPECT_EQ(Num(r().pileCount), 3);
        EXPECT_EQ(Num(r().localUserIsPlayer), player ? 1 : 0);
        EXPECT_EQ(Pending(C::kTestCamera), player);
        EXPECT_EQ(Num(r().cameraPosOnFoot), 0.8);
        EXPECT_EQ(Num(r().cameraPosMounted), 0.4);
        Clear();
    }
}

// A kiosk list that declares room for more entries than it holds: the count is the size the
// engine gives in slot 1, the entries it holds in slot 2 go to the second count.
TEST_F(Load, TheWatchLoopRunsToTheSizeTheListDeclares) {
    Make(0, 2);
    QelData list = r().clickablePile;
    list.SetDoubleMaxValue(3);
    Write(aid::AID_CLICKABLE_PILE, list);
    host.Activate(*e, 7);
    EXPECT_EQ(Num(r().pileCount), 3);
    EXPECT_EQ(Num(r().pileCount2), 2);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @k1, 0, -1, 1)", "WATCH(@user, @k2, 0, -1, 1)",
                                              "WATCH(@user, @k2, 0, -1, 1)"));
}

TEST_F(Load, AnEmptyKioskListWatchesNothing) {
    Make(7, 0);
    EXPECT_THAT(CallsOf("WATCH"), IsEmpty());
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), IsEmpty());
    EXPECT_THAT(CallsOf("SETSHADOWCASTER"), SizeIs(1));
}

class Flow : public LoadedKiosk {};

// What the scene does at each position: the question an approach asks, what a click does.
struct PositionCase {
    int32_t kiosk;
    int32_t approachAsks;  // 0: nothing
    int32_t clickAsks;     // 0: nothing asked
    double clickPage;      // 0: no page at once
};

TEST_F(Flow, ApproachAndClickByPosition) {
    const std::vector<PositionCase> catalogue = {
        {1, QUESTION_LEAVE, QUESTION_LEAVE, 0}, {2, QUESTION_CATALOGUE, 0, 2016}, {3, QUESTION_CATALOGUE, 0, 2014},
        {4, QUESTION_CATALOGUE, 0, 2013},       {5, QUESTION_CATALOGUE, 0, 2011}, {6, QUESTION_CATALOGUE, 0, 2012},
        {7, QUESTION_CATALOGUE, 0, 2015},       {8, QUESTION_CATALOGUE, 0, -1}};
    const std::vector<PositionCase> flash = {
        {1, QUESTION_LEAVE, QUESTION_LEAVE, 0}, {2, QUESTION_FLASH_GAME, QUESTION_FLASH_GAME, 0},
        {3, QUESTION_FLASH_GAME, QUESTION_FLASH_GAME, 0}, {4, 0, 0, 0}, {8, 0, 0, 0}};
    for (const PositionCase& c : kFlashGame ? flash : catalogue) {
        SCOPED_TRACE(c.kiosk);
        Clear();
        EXPECT_TRUE(Approach(c.kiosk));
        EXPECT_EQ(Num(r().foundIndex), c.kiosk);
        if (c.approachAsks) {
            EXPECT_THAT(Questions(), ElementsAre(Ask(c.approachAsks)));
        } else {
            EXPECT_THAT(Questions(), IsEmpty());
        }
        EXPECT_THAT(Reports(), IsEmpty());
        Clear();
        Click(c.kiosk);
        if (c.clickAsks) {
            EXPECT_THAT(Questions(), ElementsAre(Ask(c.clickAsks)));
        } else {
            EXPECT_THAT(Questions(), IsEmpty());
        }
        if (c.clickPage > 0) {
            EXPECT_THAT(Reports(), ElementsAre(Report(6, c.clickPage)));
        } else {
            EXPECT_THAT(Reports(), IsEmpty());
        }
        // A page (or a stand without one) brings the avatar back 4000 ms later.
        EXPECT_EQ(Pending(C::kApparition), c.clickPage != 0);
        StopTimer(C::kApparition);
    }
    host.questions.clear();
}

TEST_F(Flow, OnlyEventZeroOfAKnownObjectAsks) {
    EXPECT_TRUE(Approach(2, 1));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(Run(C::kOnEvent, {Obj(host.User()), Obj(*stranger), QelData(0.0)}));
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @stranger, -1)")));
    EXPECT_EQ(Num(r().foundIndex), 0);
}

// The answer to the question about kiosk k.
struct AnswerCase {
    int32_t kiosk;
    int32_t answer;
    std::vector<std::string> reports;
    bool backNow;    // Apparition at once
    bool backLater;  // Apparition 4000 ms later
};

TEST_F(Flow, AnswersLeaveShowAPageOrPutTheAvatarBack) {
    const std::vector<AnswerCase> catalogue = {
        {1, 1, {Report(5, 100)}, false, false}, {4, 1, {Report(6, 2013)}, false, true},
        {8, 1, {}, false, true},                {4, 0, {}, true, false},
        {1, 2, {}, false, false}};
    const std::vector<AnswerCase> flash = {
        {2, 1, {Report(5, 2999)}, false, false}, {3, 1, {Report(6, 4001)}, false, true},
        {1, 1, {Report(5, 100)}, false, false},  {3, 0, {}, true, false},
        {2, -1, {}, false, false}};
    for (const AnswerCase& c : kFlashGame ? flash : catalogue) {
        SCOPED_TRACE(std::to_string(c.kiosk) + " answered " + std::to_string(c.answer));
        Approach(c.kiosk);
        Clear();
        EXPECT_TRUE(Run(C::kSortir, {QelData(static_cast<double>(c.answer))}));
        EXPECT_THAT(Reports(), ElementsAreArray(c.reports));
        EXPECT_EQ(!CallsOf("FXSHOWHIDE").empty(), c.backNow);
        EXPECT_EQ(Pending(C::kApparition), c.backLater);
        if (c.backLater) {
            Clear();
            Advance(3999);
            EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
            Advance(1);
            EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @arrival)"));
            StopTimer(C::kTestCamera);
        }
    }
}

TEST_F(Flow, ApparitionCancelsItsPendingReturnAndPutsTheAvatarOnTheArrivalSpot) {
    Approach(kFlashGame ? 3 : 2);
    Run(C::kSortir, {QelData(1.0)});
    ASSERT_TRUE(Pending(C::kApparition));
    const QelData lights = Read(aid::AID_SHADOW_LIGHTS_1);
    Clear();
    EXPECT_TRUE(Run(C::kApparition));
    EXPECT_FALSE(Pending(C::kApparition));
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                     "SETPARENT(@user, @arrival)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    // The spot is fetched into the work object, not into an attribute the world reads.
    EXPECT_TRUE(r().currentObject == Obj(*arrival));
    EXPECT_TRUE(Read(aid::AID_SHADOW_LIGHTS_1) == lights);
}

TEST_F(Flow, ThePageMethodByItsKey) {
    // Right after the start foundIndex is 0 and, in the flash game, the marker holds the list size + 1.
    EXPECT_TRUE(Run(C::kPage));
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_TRUE(Pending(C::kApparition));
    if (kFlashGame) {
        r().loopIndex = QelData(4001.5);
        Clear();
        Run(C::kPage);
        EXPECT_THAT(Reports(), ElementsAre(Report(6, 4001)));
    }
}

TEST_F(Flow, APresetKeyRunsItsPresetAndF2GivesTheDefaultViewBack) {
    Clear();
    host.PressKey(115);  // F4
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 50, 80, -200)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    EXPECT_EQ(Num(r().presetCameraOn), 1);
    Clear();
    host.PressKey(113);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().presetCameraOn), 0);
}

}  // namespace
