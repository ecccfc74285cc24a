// The player in the chase: the fall check and its threshold, the way back after a fall, the
// attack key, the start check, the two shakes, the controls held and released.
#include "chase_fixture.h"

using namespace chase_test;

namespace {

class ChasePlayer : public Chase {
protected:
    void SetUp() override {
        // The base has to run first, because the controller moved on the next line is created
        // there.
        Chase::SetUp();
        host.MoveObject(*controller, 10, 20, 30);
    }
    // The height is the second coordinate; the other two stay at 0.
    void Height(double y) { host.MoveObject(host.User(), 0, y, 0); }
};

TEST_F(ChasePlayer, AFallIsStrictlyMoreThanFiveHundredBelowTheReferenceAndNeverOnAMount) {
    struct Case {
        double height;
        bool riding;
        bool falls;
    } cases[] = {{500, false, false}, {499.9, false, true}, {-3000, true, false}, {1500, false, false}};
    // The reference height is 1000. At 500 the player is exactly 500 below, which is no fall; at
    // 499.9 the difference is 500.1 and it is one. At -3000 the mount alone prevents it.
    for (const Case& c : cases) {
        MakeQuiet();
        // The player outlives the instance destroyed at the end of each round. Without this, the
        // mount from the third case would still be there in the fourth.
        host.User().attributes.erase(aid::AID_PLAYER_MOUNT);
        if (c.riding) Ride();
        Height(c.height);
        Run(C::kChuteJoueur);
        EXPECT_EQ(Num(r().fallCount), c.falls ? 1 : 0) << c.height;
        EXPECT_EQ(Num(r().fallInProgress), c.falls ? 1 : 0) << c.height;
        EXPECT_EQ(CallsOf("SOUNDSTART2").size(), c.falls ? 1u : 0u) << c.height;
        // Each case needs a fresh instance, since fallCount and fallInProgress would otherwise
        // carry over from the case before.
        host.Destroy(*e);
    }
}

TEST_F(ChasePlayer, AFallIsReportedToTheControllerAndThePlayerComesBackASecondLater) {
    MakeQuiet();
    Height(400);
    Run(C::kChuteJoueur);
    EXPECT_THAT(Calls(),
                ElementsAre("GETPOSITION(@user, 1, 0, empty, 0)", "SOUNDSTART2(id#63, 40, 50, 85, 0, 0, 0, empty)",
                            "FXSHOWHIDE(@user, 0, 80, 50, 100, 500, empty, empty)", "SHOW(@marker)",
                            "STARTLOGIC(id#18, 1002, -1, empty)", "STARTLOGIC(id#8, 1000, -1, empty)"));
    // The report consists of attributes written on the controller, which is why it does not appear
    // in the list of calls above.
    EXPECT_TRUE(controller->attributes[aid::AID_1_156] == Obj(host.User()));
    EXPECT_EQ(Num(controller->attributes[aid::AID_1_491]), 6);
    EXPECT_EQ(Num(controller->attributes[aid::AID_BASIC_SIGNAL]), 1);
    // Still low, but the fall is being handled: counted once.
    Clear();
    // The height is still 400, so only fallInProgress keeps this run from counting a second fall.
    Run(C::kChuteJoueur);
    EXPECT_EQ(Num(r().fallCount), 1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Clear();
    Advance(1000);
    // The method stops its own key first, because a timer started with -1 repeats. FXSHOWHIDE now
    // has 1 where the fall had 0, bringing the player back into view.
    EXPECT_THAT(Calls(),
                ElementsAre("STOPLOGIC(id#8)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SHOWOUTPUTENCENTRY(no-id, 17)",
                            "STARTLOGIC(id#56, 45245, -1, empty)", "SETPARENT(@user, @controller)",
                            "SETPOSITION(@user, 5, 0, 0, 0)", "FXSHOWHIDE(@user, 1, 80, 50, 100, 500, empty, empty)"));
    EXPECT_EQ(Num(r().fallInProgress), 0);
    EXPECT_FALSE(Pending(C::kMontreJoueur));
}

TEST_F(ChasePlayer, TheFallMessageFollowsTheFirstTwoFallsOnly) {
    MakeQuiet();
    std::vector<size_t> messages;
    for (int fall = 1; fall <= 4; ++fall) {
        Height(0);
        Run(C::kChuteJoueur);
        Clear();
        // Called directly instead of waiting out the second. It also resets fallInProgress,
        // without which the next round's fall would not be counted.
        Run(C::kMontreJoueur);
        messages.push_back(CallsOf("SHOWOUTPUTENCENTRY").size());
    }
    EXPECT_EQ(Num(r().fallCount), 4);
    EXPECT_THAT(messages, ElementsAre(1u, 1u, 0u, 0u));
}

TEST_F(ChasePlayer, TheAttackKeyStrikesWithTheMountAndShakesTheCameraOnFootNothing) {
    MakeQuiet();
    ASSERT_TRUE(host.PressKey(96));
    EXPECT_THAT(Calls(), IsEmpty());
    Ride();
    for (int32_t key : {79, 48}) {
        // Removed before each press, so that the 1 read below was written by this strike and not
        // by the previous one.
        pibuo->attributes.erase(aid::AID_3_200);
        r().shakeFrequency = QelData(50.0);  // as a light shake leaves it: the strike sets its own
        Clear();
        ASSERT_TRUE(host.PressKey(key));
        EXPECT_EQ(Num(pibuo->attributes[aid::AID_3_200]), 1) << key;
        EXPECT_THAT(Calls(), ElementsAre("SETCAMVIBRPARAMS(25, 150, 15)", "STARTLOGIC(id#20, 1200, -1, empty)")) << key;
    }
    Clear();
    Advance(1200);
    // Both strikes started key 20, yet the shake is ended only once.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#20)", "SETCAMVIBRPARAMS(0, 0, 0)"));
    EXPECT_EQ(Num(r().shakeDuration), 1200);
}

TEST_F(ChasePlayer, TheLightShakeEndsAfter713Ms) {
    MakeQuiet();
    Event(12);
    EXPECT_THAT(CallsOf("SETCAMVIBRPARAMS"), ElementsAre("SETCAMVIBRPARAMS(20, 50, 0)"));
    Clear();
    Advance(712);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SETCAMVIBRPARAMS"), ElementsAre("SETCAMVIBRPARAMS(0, 0, 0)"));
}

TEST_F(ChasePlayer, TheStartCheckRunsOnceHidesTheMarkerAndSetsTheF6Camera) {
    Make();
    Clear();
    Advance(1002);
    // Other timers of the load fire within these 1002 ms as well, so the calls are picked by name
    // and the marker is looked for among them.
    const std::vector<std::string> calls = CallsOf("HIDE");
    EXPECT_THAT(calls, Contains("HIDE(@marker)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#18)"));
    EXPECT_THAT(CallsOf("SETCAMERA"),
                ElementsAre("SETCAMERA(@camera, 0, 0, 0, @camera, 0, -300, 600, 1, 1, 1, 0.2, 0)"));
    EXPECT_FALSE(Pending(C::kVerifierJoueurDepart));
    EXPECT_EQ(Num(r().cameraPreset), 4);
}

// The start check's zone test: a result unlike the last one runs the check's steps again when it
// is 0, or when the player stands more than 500 below the start marker (at 1200).
TEST_F(ChasePlayer, TheStartCheckRunsItsStepsAgainOnAChangedZoneResult) {
    // At 700 the player is exactly 500 below 1200, so the steps run once; at 699 the difference is
    // 501 and they run again. From 1 to 0 they run again at any height, and in the last case the
    // unchanged result makes the height of 0 irrelevant.
    const struct {
        double last, result, height;
        int runs;
    } cases[] = {{0, 0, 1200, 1}, {0, 1, 1200, 1}, {0, 1, 700, 1}, {0, 1, 699, 2}, {1, 0, 1200, 2}, {1, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " " + std::to_string(c.result) + " " + std::to_string(c.height));
        Make();
        Write(aid::AID_4_496, Pile({Obj(*places[0])}));  // the start zone
        // The engine returns the result through the call's argument at index 2. The lambda refers
        // to the current case, so it is taken off again at the end of the round.
        host.SetAnswer("TESTPOLYGON", [&c](qel::engine::LpiCall& call) { call[2] = QelData(c.result); });
        host.MoveObject(host.User(), 0, c.height, 0);
        r().lastStartZoneResult = QelData(c.last);
        Clear();
        Advance(1002);
        const std::vector<std::string> hides = CallsOf("HIDE");
        EXPECT_EQ(std::count(hides.begin(), hides.end(), "HIDE(@marker)"), c.runs);
        // The zone is tested once even in the cases where the steps run twice.
        EXPECT_THAT(host.callArgsOf(*e, "TESTPOLYGON"), ElementsAre(Like("TESTPOLYGON(@user, [@place1], %)")));
        const std::vector<std::string> stops = host.callArgsOf(*e, "STOPLOGIC");
        EXPECT_EQ(std::count(stops.begin(), stops.end(), "STOPLOGIC(id#18)"), c.runs);
        EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(1));  // the F6 camera, set once
        EXPECT_EQ(Num(r().lastStartZoneResult), c.result);
        // The height is read only for a changed result other than 0. A change to 0 repeats the
        // steps without it, and an unchanged result asks nothing.
        if (c.result != 0 && c.last != c.result) {
            EXPECT_THAT(host.callArgsOf(*e, "GETPOSITION"), ElementsAre(Like("GETPOSITION(@user, 1, %, %, %)")));
        } else {
            EXPECT_THAT(CallsOf("GETPOSITION"), IsEmpty());
        }
        host.ClearAnswer("TESTPOLYGON");
        host.Destroy(*e);
    }
}

TEST_F(ChasePlayer, TheControlsAreHeldOnAnAttackAndReleasedOnEventSix) {
    MakeQuiet();
    // Planted so that the reset to 0 by event 6 can be seen.
    host.User().attributes[aid::AID_1_70] = QelData(1.0);
    Event(4);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));
    Clear();
    Event(6);
    // Event 6 releases the controls at once, where event 17 waits 1011 ms.
    EXPECT_THAT(Calls(), ElementsAre(Like("TYPEOBJET(*)"), "STOPLOGIC(id#17)", "BLOCKUSER(0)"));
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_70]), 0);
}

TEST_F(ChasePlayer, ThePursuitIndicationOnTheControllerEnds2015MsAfterThePlayerIsPutBack) {
    MakeQuiet();
    controller->attributes[aid::AID_1_98] = QelData(5.0);
    Event(7);
    Advance(2014);
    EXPECT_EQ(Num(controller->attributes[aid::AID_1_98]), 5);
    Advance(1);
    EXPECT_EQ(Num(controller->attributes[aid::AID_1_98]), 0);
    // The timer was started to repeat, so it has to have stopped itself after this one run.
    EXPECT_FALSE(Pending(C::kFinIndicationPoursuite));
}

}  // namespace
