// The three pollers' conditions and re-arming, and the timed state cycles they sample: the
// launched ball's window, the plates' gaps and where the two meet, and the liquid.
#include "chain_fixture.h"

using namespace chain_test;

namespace {

class Pollers : public LoadedChain {
protected:
    // One run of a poller, its re-arming then undone so that time stays quiet.
    void Poll(int32_t index) {
        Run(index);
        StopTimer(index);
    }
    void Set(QelData C::*member, double v) { r().*member = QelData(v); }
    std::vector<int64_t> RunTimes(int32_t index) const { return host.runTimes(*e, index); }
};

TEST_F(Pollers, EachPollerCancelsItselfFirstAndReArmsLastWithItsPeriod) {
    const struct {
        int32_t index;
        const char* rearm;
    } cases[] = {{C::kGestionEvenementHiFreq, "STARTLOGIC(id#5, 103, -1, empty)"},
                 {C::kGestionEvenementMidFreq, "STARTLOGIC(id#6, 493, -1, empty)"},
                 {C::kGestionEvenementLoFreq, "STARTLOGIC(id#7, 5987, -1, empty)"}};
    for (const auto& k : cases) {
        Clear();
        Run(k.index);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(" + Key(k.index) + ")", k.rearm));
        EXPECT_TRUE(Pending(k.index));
        StopTimer(k.index);
    }
}

TEST_F(Pollers, TheFirstRunsFollowTheLoadingAndThenThePeriods) {
    host.Destroy(*e);
    Make();
    Clear();
    Advance(5000);
    const std::vector<int64_t> fast = RunTimes(C::kGestionEvenementHiFreq);
    const std::vector<int64_t> middle = RunTimes(C::kGestionEvenementMidFreq);
    const std::vector<int64_t> slow = RunTimes(C::kGestionEvenementLoFreq);
    ASSERT_GE(fast.size(), 3u);
    EXPECT_EQ(fast[0], 103);
    EXPECT_EQ(fast[1], 206);
    EXPECT_THAT(middle, ElementsAre(993, 1486, 1979, 2472, 2965, 3458, 3951, 4444, 4937));
    EXPECT_THAT(slow, ElementsAre(1987));
}

// ---------------------------------------------------------------- the fast poller

TEST_F(Pollers, TheShutterOpensOnlyWhenTheBallsWindowMeetsAPlatesGap) {
    for (double ball : {0.0, 1.0, 2.0}) {
        for (double plate = 0; plate <= 7; ++plate) {
            Set(&C::ballState, ball);
            Set(&C::plateState, plate);
            Set(&C::shutterInUse, 0);
            Clear();
            Poll(C::kGestionEvenementHiFreq);
            const bool opens = ball == 2 && (plate == 2 || plate == 6);
            EXPECT_EQ(host.called(*e, "SOUNDSTART2(id#70, 50, 50, 100, 0, 0, 0"), opens) << ball << " " << plate;
            EXPECT_EQ(Num(r().shutterInUse), opens ? 1 : 0) << ball << " " << plate;
            EXPECT_EQ(Num(r().openingRequested), 0);
        }
    }
    // Already requested: nothing.
    Set(&C::shutterInUse, 0);
    Set(&C::ballState, 2);
    Set(&C::plateState, 6);
    Set(&C::openingRequested, 1);
    Clear();
    Poll(C::kGestionEvenementHiFreq);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

TEST_F(Pollers, EveryPollOfAnOverlapTriggersAgainButOnlyTheFirstOpens) {
    Set(&C::ballState, 2);
    Set(&C::plateState, 2);
    for (int32_t poll = 0; poll < 3; ++poll) {
        Clear();
        Poll(C::kGestionEvenementHiFreq);
        if (poll == 0)  // the trigger's sound, then the shutter's
            EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#70, 50, 50, 100, 0, 0, 0, %)"),
                                                             Like("SOUNDSTART2(id#72, 50, 50, 95, 0, 0, 0, %)")));
        else
            EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#70, *)"))) << poll;
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(poll == 0 ? 1 : 0)) << poll;
        EXPECT_EQ(Num(r().openingRequested), 0);
        EXPECT_EQ(Num(r().shutterInUse), 1);
    }
}

TEST_F(Pollers, TheBalanceTipsUnderAStillBallThatLiesInItsPan) {
    const struct {
        double inPan, moving, tipped;
        bool tips;
    } cases[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}};
    for (const auto& k : cases) {
        Set(&C::ballInPan, k.inPan);
        Set(&C::ballMoving, k.moving);
        Set(&C::balanceTipped, k.tipped);
        Set(&C::balanceMoving, 0);
        Clear();
        Poll(C::kGestionEvenementHiFreq);
        EXPECT_EQ(host.called(*e, "STARTANIMROTATE(@o21, 0, 0, 1, 35,"), k.tips) << k.inPan << k.moving << k.tipped;
    }
}

// ---------------------------------------------------------------- the middle poller

TEST_F(Pollers, TheStrikeIsAskedWhileTheHeadIsOutTheLiquidUpAndTheBallAtRest) {
    const struct {
        double head, liquid, struck, moving;
        bool asks;
    } cases[] = {{1, 2, 0, 0, true},  {0, 2, 0, 0, false}, {1, 1, 0, 0, false}, {1, 3, 0, 0, false},
                 {1, 0, 0, 0, false}, {1, 2, 1, 0, false}, {1, 2, 0, 1, false}};
    for (const auto& k : cases) {
        Set(&C::headOut, k.head);
        Set(&C::liquidState, k.liquid);
        Set(&C::ballStruck, k.struck);
        Set(&C::ballMoving, k.moving);
        Clear();
        Poll(C::kGestionEvenementMidFreq);
        const std::vector<std::string> expected =
            k.asks ? std::vector<std::string>{"STOPLOGIC(id#6)", "STARTLOGIC(id#15, 5000, -1, empty)",
                                              "STARTLOGIC(id#49, 10000, -1, empty)", "STARTLOGIC(id#6, 493, -1, empty)"}
                   : std::vector<std::string>{"STOPLOGIC(id#6)", "STARTLOGIC(id#6, 493, -1, empty)"};
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.head << k.liquid << k.struck << k.moving;
        StopTimer(C::kpercuteBille);
        StopTimer(C::ketatLiquide_3);
    }
}

TEST_F(Pollers, TheTakeOffTheLoweringAndTheFuseAreAskedOnTheirOwnConditions) {
    const struct {
        double burning, tookOff, cellar, flying, lowered, tipEnded, lit;
        std::vector<std::string> asks;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, 0, {"STARTLOGIC(id#30, 32000, -1, empty)"}},
        {1, 0, 1, 0, 0, 0, 0, {}},
        {1, 1, 0, 1, 0, 0, 0, {}},
        {0, 1, 0, 0, 0, 0, 0, {"STARTANIMTRANSLATE2(@o27, 0, -300, 0, 3, 2, 1, %, empty)"}},
        {0, 1, 0, 0, 1, 0, 0, {}},
        {0, 0, 0, 0, 0, 1, 0, {"STARTLOGIC(id#26, 1000, -1, empty)"}},
        {0, 0, 0, 0, 0, 1, 1, {}},
    };
    for (const auto& k : cases) {
        Set(&C::fuseBurning, k.burning);
        Set(&C::rocketTookOff, k.tookOff);
        Set(&C::playerInCellar, k.cellar);
        Set(&C::rocketFlying, k.flying);
        Set(&C::objectLowered, k.lowered);
        Set(&C::tipEnded, k.tipEnded);
        Set(&C::fuseLit, k.lit);
        Clear();
        Poll(C::kGestionEvenementMidFreq);
        std::vector<::testing::Matcher<const std::string&>> expected = {Like("STOPLOGIC(id#6)")};
        for (const std::string& a : k.asks) expected.push_back(Like(a));
        expected.push_back(Like("STARTLOGIC(id#6, 493, -1, empty)"));
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        for (int32_t key : {C::kfuseeDecolle, C::kmecheBrule}) StopTimer(key);
    }
    // Object 27 goes down once in the element's life, also when the rocket flies again.
    Set(&C::tipEnded, 0);
    Set(&C::fuseBurning, 0);
    Set(&C::rocketTookOff, 1);
    Set(&C::rocketFlying, 0);
    Set(&C::objectLowered, 0);
    Clear();
    Poll(C::kGestionEvenementMidFreq);
    Set(&C::rocketFlying, 1);
    Poll(C::kGestionEvenementMidFreq);
    Set(&C::rocketFlying, 0);
    Poll(C::kGestionEvenementMidFreq);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(1));
}

TEST_F(Pollers, TheTakeOffRuns32SecondsAfterTheFirstRequestThoughAskedAtEveryPoll) {
    host.Destroy(*e);
    Make();
    StopTimer(C::kGestionEvenementHiFreq);
    StopTimer(C::kGestionEvenementLoFreq);
    StopTimer(C::kGestionBruit);
    Advance(1000);  // the middle poller's first run is at 993
    r().fuseBurning = QelData(1.0);
    Clear();
    Advance(40000);
    std::vector<int64_t> asked;
    for (const auto& l : host.TraceLines())
        if (l.what.rfind("STARTLOGIC(id#30, 32000", 0) == 0) asked.push_back(l.t);
    const std::vector<int64_t> ran = RunTimes(C::kfuseeDecolle);
    // Asked at every poll from 1486 ms until the take-off, which is not put off by them.
    ASSERT_EQ(asked.size(), 65u);
    EXPECT_EQ(asked.front(), 1486);
    EXPECT_EQ(asked.back(), 1486 + 64 * 493);
    EXPECT_THAT(ran, ElementsAre(1486 + 32000));
}

// ---------------------------------------------------------------- the slow poller

TEST_F(Pollers, TheSlowPollerBringsThePlayerBackUnlessTheCodeIs16) {
    for (double code : {-99.0, 15.0, 16.5, 16.0}) {
        Set(&C::playerInCellar, 1);
        Set(&C::receivedCode, code);
        Set(&C::effectSound, kHeldHandle);
        Clear();
        Poll(C::kGestionEvenementLoFreq);
        if (code == 16) {
            EXPECT_THAT(Calls(), SizeIs(2)) << code;
            EXPECT_EQ(Num(r().playerInCellar), 1);
        } else {
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)",
                                             "DISPLAYLABEL(8, no-id, 18, no-id, -100, 40, 255, 0.05, 0.8, 0, 11000)",
                                             "STARTLOGIC(id#53, 2593, -1, empty)",
                                             "SOUNDSTART2(id#71, 50, 50, 90, 0, 0, 0, " + std::string(kHeld) + ")",
                                             "STARTLOGIC(id#7, 5987, -1, empty)"))
                << code;
            ExpectKeeps(&C::effectSound, "SOUNDSTART2");
            EXPECT_EQ(Num(r().playerInCellar), 0);
            StopTimer(C::kApparition);
        }
    }
}

TEST_F(Pollers, TheBalanceTipsBackOnceTheBallHasLeftItAndItIsStill) {
    const struct {
        double tipped, moving, inPan;
        bool back;
    } cases[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}};
    for (const auto& k : cases) {
        Set(&C::balanceTipped, k.tipped);
        Set(&C::balanceMoving, k.moving);
        Set(&C::ballInPan, k.inPan);
        Clear();
        Poll(C::kGestionEvenementLoFreq);
        EXPECT_EQ(host.called(*e, "STARTANIMROTATE(@o21, 0, 0, 1, -35,"), k.back) << k.tipped << k.moving << k.inPan;
    }
}

TEST_F(Pollers, APollerWithoutASurfaceStopsForGood) {
    CSurface* kept = r().surface;
    r().surface = nullptr;
    EXPECT_FALSE(r().GestionEvenementHiFreq(nullptr));
    EXPECT_FALSE(r().GestionEvenementMidFreq(nullptr));
    EXPECT_FALSE(r().GestionEvenementLoFreq(nullptr));
    r().surface = kept;
    EXPECT_THAT(Calls(), IsEmpty());
    for (int32_t k : {C::kGestionEvenementHiFreq, C::kGestionEvenementMidFreq, C::kGestionEvenementLoFreq})
        EXPECT_FALSE(Pending(k));
}

// ---------------------------------------------------------------- state cycles

TEST_F(Pollers, TheStatesChangeAtTheirTimesAndComeToRest) {
    const struct {
        int32_t control;     // the object clicked at time 0
        double startState;   // the plates' state before
        QelData C::*member;
        std::vector<std::pair<int64_t, double>> timeline;  // (ms after the click, state)
    } cases[] = {
        {1, 0, &C::ballState, {{0, 1}, {2899, 1}, {2900, 2}, {3899, 2}, {3900, 1}, {5899, 1}, {5900, 0}}},
        {2, 0, &C::plateState, {{0, 1}, {4099, 1}, {4100, 2}, {4499, 2}, {4500, 3}, {4999, 3}, {5000, 4}, {9000, 4}}},
        {2, 4, &C::plateState, {{0, 5}, {1999, 5}, {2000, 6}, {2399, 6}, {2400, 7}, {4999, 7}, {5000, 0}}},
    };
    for (const auto& k : cases) {
        Set(&C::plateState, k.startState);
        ClickObject(k.control);
        int64_t now = 0;
        for (const auto& [at, state] : k.timeline) {
            Advance(at - now);
            now = at;
            EXPECT_EQ(Num(r().*k.member), state) << k.control << " at " << at;
        }
        Advance(10000);
    }
}

TEST_F(Pollers, TheBallsWindowMeetsAPlatesGapOnlyInsideTheOverlapBounds) {
    // (the launcher's click in ms after the plates' click, whether the plates open) → overlap
    const struct {
        int64_t launchAfter;
        bool opening;
        bool meets;
    } cases[] = {{200, true, false},  {201, true, true},   {1599, true, true},  {1600, true, false},
                 {-500, false, false}, {-501, false, true}, {-1899, false, true}, {-1900, false, false}};
    for (const auto& k : cases) {
        Set(&C::plateState, k.opening ? 0 : 4);
        const int64_t launch = k.launchAfter < 0 ? 0 : k.launchAfter;
        const int64_t plates = k.launchAfter < 0 ? -k.launchAfter : 0;
        bool met = false;
        for (int64_t t = 0; t <= 7000; ++t) {
            if (t == launch) ClickObject(1);
            if (t == plates) ClickObject(2);
            met = met || (Num(r().ballState) == 2 && (Num(r().plateState) == 2 || Num(r().plateState) == 6));
            Advance(1);
        }
        EXPECT_EQ(met, k.meets) << k.launchAfter;
        Advance(10000);
    }
}

TEST_F(Pollers, TheLiquidStaysUp45SecondsAndThePollersRequestDoesNotBringItForward) {
    TouchObject(3);
    Finish(C::ketatLiquide_2);
    EXPECT_EQ(Num(r().liquidState), 2);
    Advance(44999);
    EXPECT_EQ(Num(r().liquidState), 2);
    Clear();
    Advance(1);
    EXPECT_EQ(Num(r().liquidState), 3);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#49)", "SOUNDSTART2(id#66, 30, 50, 90, 0, 0, 0, empty)",
                                     Like("STARTANIMTRANSLATE2(@o18, 0, 0, -220, 5, 2, 1, %, id#47)")));
    Finish(C::ketatLiquide_0);
    EXPECT_EQ(Num(r().liquidState), 0);
    // Up again, with the Manimak out: the poller asks for the sinking 10 s on, but the timer
    // service keeps the run already pending (one per key), so it still comes 45 s after the rise.
    TouchObject(3);
    Finish(C::ketatLiquide_2);
    Advance(1000);
    r().headOut = QelData(1.0);
    Clear();
    Poll(C::kGestionEvenementMidFreq);
    StopTimer(C::kpercuteBille);
    EXPECT_THAT(Calls(), Contains("STARTLOGIC(id#49, 10000, -1, empty)"));
    Advance(10000);
    EXPECT_EQ(Num(r().liquidState), 2);
    Advance(34000);
    EXPECT_EQ(Num(r().liquidState), 3);
}

}  // namespace
