// The creature race through the host: count-downs and the start, the pace near the start, the
// set-up, the end of a race with its final ranking and next count-down, the reopening, the stray
// mounts, the mood cycle and the attributes served.
#include "race_fixture.h"

using namespace creature_race_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr const char* kLaps = "aid:0x4028E";
constexpr const char* kSignal = "aid:0x300C0";

class AloneRace : public CreatureRace {
protected:
    void SetUp() override { Build({&User()}); }
};

TEST_F(CreatureRace, InitLeavesTheRaceWaitingAndTheFirstCountDownFollowsTheRiders) {
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);  // the user and p2 wait
    EXPECT_EQ(r().raceStart.GetDoubleValue(), 70);
    EXPECT_EQ(r().raceHub, Obj(*o[7]));
    for (const QelData* m : {&r().raceState, &r().gateOpen, &r().eventPending, &r().doNotDisturb})
        EXPECT_EQ(m->GetDoubleValue(), 0);
    EXPECT_EQ(r().lapAllowance.GetDoubleValue(), 250);
    EXPECT_EQ(r().mountCount.GetDoubleValue(), 4);
    EXPECT_EQ(r().ambienceStep.GetDoubleValue(), 1);
    EXPECT_TRUE(r().raceStateOut.GetType() == QelData::TYPE_EMPTY);
    // The slots counted; the racers stay at Init's one until the start wait counts them.
    EXPECT_EQ(r().slotPileSize.GetDoubleValue(), 2);
    for (const QelData* m : {&r().playerCount, &r().lastPlayerCount}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), 1);
    }
    for (int32_t k : {R::kGestion, R::kChronoAffich, R::kChronoRecalLocal, R::kGestionAmbiance, R::kAttenteDepart})
        EXPECT_TRUE(Pending(k)) << k;
}

TEST_F(AloneRace, ALoneLocalRiderGetsTwentySecondsAndOnePass) {
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -20);
    r().lapsToRun = QelData(4.0);  // as a race of several left it
    host.Advance(20000);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 1);
    EXPECT_EQ(r().gateOpen.GetDoubleValue(), 1);
    EXPECT_EQ(r().lapsToRun.GetDoubleValue(), 1);
    EXPECT_THAT(host.callArgsOf(*e, "SHOW"), ElementsAre("SHOW(@gate)"));
    EXPECT_EQ(o[4]->attributes[aid::AID_ACTION].GetDoubleValue(), 3);
    EXPECT_THAT(CallsOf("GETNETINFO"), IsEmpty());
}

TEST_F(CreatureRace, TheRaceStartsFromMinusPointSevenUntilTen) {
    const struct {
        double clock, state;
        bool starts;
    } cases[] = {{-0.8, 0, false}, {-0.7, 0, true}, {9.9, 0, true}, {10, 0, false}, {-0.5, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        r().raceClock = QelData(c.clock);
        r().raceState = r().lastRaceState = QelData(c.state);
        r().gateOpen = QelData(0.0);
        host.ClearTrace();
        Run(R::kGestion);
        EXPECT_EQ(r().gateOpen.GetDoubleValue(), c.starts ? 1 : 0);
        if (!c.starts) continue;
        EXPECT_EQ(r().raceState.GetDoubleValue(), 1);
        EXPECT_THAT(CallsOf("SETPOSITION"), Contains("SETPOSITION(@gate, 1, -1000, -1000, -1000)"));
        EXPECT_EQ(o[4]->attributes[aid::AID_ACTION].GetDoubleValue(), 4);  // not alone: the gate hides
        EXPECT_THAT(Published(), ElementsAre("aid:0x40207, @user, 1", "aid:0x40207, @p2, 2", std::string(kLaps) + ", 0, 1",
                                             std::string(kLaps) + ", 0, 2", "aid:0x1028E, 1, empty",
                                             std::string(kSignal) + ", 1, empty"));
        EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kClassementEnCourse) + ", 2000, -1, empty)"));
        EXPECT_FALSE(Pending(R::kAttenteDepart));
        host.Advance(3100);  // (rearm for the next case)
        Run(R::kAttenteDepart);
    }
}

TEST_F(CreatureRace, GestionLooksTwiceASecondStrictlyBetweenMinusThreeAndTwo) {
    const struct {
        double clock;
        int period;
    } cases[] = {{-3, 1000}, {-2.9, 500}, {1.9, 500}, {2, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        r().raceClock = QelData(c.clock);
        r().raceState = r().lastRaceState = QelData(c.clock > 0 ? 1.0 : 0.0);
        r().gateOpen = QelData(0.0);
        host.ClearTrace();
        Run(R::kGestion);
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    Contains(StartsWith("STARTLOGIC(" + Key(R::kGestion) + ", " + std::to_string(c.period) + ", -1, empty)")));
    }
}

TEST_F(CreatureRace, TheNetworkDecidesThePassesOfANetworkedRace) {
    const struct {
        double first, second, laps;
    } cases[] = {{0, 3, 1}, {1, 2, 1}, {1, 3, 4}};
    r().sceneObjects.PileEntry(4, r().handledObject);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        host.SetAnswer("GETNETINFO", [c](qel::engine::LpiCall& call) {
            call[0] = QelData(c.first);
            call[1] = QelData(c.second);
        });
        host.ClearTrace();
        r().scratchValue1 = r().scratchValue2 = QelData(3.0);
        Run(R::kInitCourse);
        EXPECT_THAT(CallsOf("GETNETINFO"), ElementsAre(StartsWith("GETNETINFO(empty, empty)")));
        EXPECT_EQ(r().lapsToRun.GetDoubleValue(), c.laps);
        EXPECT_THAT(CallsOf("HIDE"), Contains("HIDE(@gate)"));
    }
    EXPECT_EQ(Numbers(r().passCounts), (std::vector<double>{0, 0}));
    EXPECT_EQ(Numbers(r().finishTimes), (std::vector<double>{-1, -1}));
    EXPECT_EQ(Numbers(r().lastPassTimes), (std::vector<double>{-1, -1}));
    EXPECT_EQ(Numbers(r().mountStates), (std::vector<double>{1, 1, 1, 1}));
}

TEST_F(CreatureRace, AFirstFinishBringsTheGateBackAndGivesThirtySecondsAPass) {
    Racing({&User(), p2});
    r().lapsToRun = QelData(4.0);
    r().raceState = QelData(2.0);
    r().raceClock = QelData(200.0);
    Run(R::kGestion);
    EXPECT_EQ(r().gateOpen.GetDoubleValue(), 0);
    EXPECT_EQ(r().lapAllowance.GetDoubleValue(), 80);  // 200 / 4 + 30: the race may run to 320
    EXPECT_THAT(CallsOf("SETPOSITION"), Contains("SETPOSITION(@gate, 1, 28471, 294956, -43251)"));
    r().raceClock = QelData(320.0);  // the limit compares strictly
    Run(R::kGestion);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 2);
    r().raceClock = QelData(320.5);
    Run(R::kGestion);
    EXPECT_EQ(r().raceState.GetDoubleValue(), 0);
}

TEST_F(CreatureRace, TheEndRanksFinishersByTimeWithTheLowerSlotFirstAndTheUnfinishedLast) {
    Racing({&User(), p2, p3, p2});
    r().finishTimes = Pile({QelData(95.2), QelData(88.7), QelData(95.2), QelData(-1.0)});
    r().resultValue = QelData(7.0);
    r().raceState = QelData(0.0);
    r().raceClock = QelData(100.0);
    host.ClearTrace();
    R::QelRandom().Seed(qel::test::SeedForDraws({32767}));  // the unfinished rider draws 100
    Run(R::kGestion);
    EXPECT_EQ(Numbers(r().ranking), (std::vector<double>{2, 1, 3, 4}));
    EXPECT_EQ(Numbers(r().scores), (std::vector<double>{95.2, 88.7, 95.2, 200e6}));
    // Place by place the slot and its finish time, then the closing values; the gate was still
    // away, so this run cut the allowance to the race time + 30 s a pass.
    EXPECT_THAT(Published(), ElementsAre("aid:0x400B8, 2, 1", "aid:0x40108, 95.2, 1", "aid:0x400B8, 1, 2",
                                         "aid:0x40108, 88.7, 2", "aid:0x400B8, 3, 3", "aid:0x40108, 95.2, 3",
                                         "aid:0x400B8, 4, 4", "aid:0x40108, -1, 4", "aid:0x10108, 130, 5",
                                         "aid:0x10237, 7, 5", "aid:0x300B8, 4, 5"));
    // Back to waiting: 70 s for several riders, the wait rearmed, the ranking stopped.
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);
    EXPECT_EQ(r().raceStateOut.GetDoubleValue(), 0);
    EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kAttenteDepart) + ", 3100, -1, empty)"));
    EXPECT_FALSE(Pending(R::kClassementEnCourse));
    EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kAurevoirLooser) + ", 30000, -1, empty)"));
}

TEST_F(AloneRace, ARaceOfOneIsFollowedByTwentySeconds) {
    Racing({&User()});
    r().finishTimes = Pile({QelData(50.0)});
    r().raceState = QelData(0.0);
    r().lapAllowance = QelData(60.0);
    Run(R::kGestion);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -20);
    EXPECT_EQ(r().lapAllowance.GetDoubleValue(), 250);
}

TEST_F(CreatureRace, AnotherPlayerAloneHoldsTheCountDownAndAsksNotToBeDisturbedNearTheStart) {
    Slots({p2});
    Run(R::kActuJoueur);  // as Gestion does: the racers follow the slots
    r().lastPlayerCount = QelData(2.0);
    r().raceClock = QelData(-10.0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -70);  // held
    EXPECT_EQ(r().doNotDisturb.GetDoubleValue(), 0);  // -70 is not above -20
    EXPECT_THAT(Published(), ElementsAre("aid:0x40207, @p2, 1", "aid:0x300BD, 1, 1"));
    host.ClearTrace();
    // The count-down running for the local user first in a pair of riders: near the start only
    // the first slot decides.
    Slots({p2, &User()});
    r().lastPlayerCount = QelData(2.0);
    r().raceClock = QelData(-19.0);
    r().raceStart = QelData(0.0);
    Run(R::kAttenteDepart);
    EXPECT_EQ(r().raceClock.GetDoubleValue(), -19);
    EXPECT_THAT(CallsOf("NETSETDND"), ElementsAre("NETSETDND(1)"));
    EXPECT_EQ(r().doNotDisturb.GetDoubleValue(), 1);
    // Gestion lifts it once more than 30 s of count-down are left and fewer than four wait.
    host.ClearTrace();
    r().raceClock = QelData(-30.0);
    Run(R::kGestion);
    EXPECT_THAT(CallsOf("NETSETDND"), IsEmpty());
    r().raceClock = QelData(-30.5);
    Run(R::kGestion);
    EXPECT_THAT(CallsOf("NETSETDND"), ElementsAre("NETSETDND(0)"));
    EXPECT_EQ(r().doNotDisturb.GetDoubleValue(), 0);
    // Four waiting keep it, three lift it.
    for (const auto& [waiting, lifts] : {std::pair{std::vector<Object*>{p2, &User(), p3, p2}, false},
                                         std::pair{std::vector<Object*>{p2, &User(), p3}, true}}) {
        SCOPED_TRACE(waiting.size());
        Slots(waiting);
        r().doNotDisturb = QelData(1.0);
        r().raceState = QelData(0.0);
        r().raceClock = QelData(-30.5);
        host.ClearTrace();
        Run(R::kGestion);
        EXPECT_EQ(CallsOf("NETSETDND").size(), lifts ? 1u : 0u);
    }
}

TEST_F(CreatureRace, TheStartWaitPutsAGateStillAwayBackOnce) {
    r().gateOpen = QelData(1.0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_THAT(host.callArgsOf(*e, "SETPOSITION"), ElementsAre("SETPOSITION(@gate, 1, 28471, 294956, -43251)"));
    EXPECT_THAT(host.callArgsOf(*e, "SHOW"), ElementsAre("SHOW(@gate)"));
    EXPECT_EQ(r().gateOpen.GetDoubleValue(), 0);
    host.ClearTrace();
    Run(R::kAttenteDepart);
    EXPECT_THAT(CallsOf("SETPOSITION"), IsEmpty());
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

TEST_F(CreatureRace, TheSceneReopensOnceTheSlotsAreEmpty) {
    Run(R::kAurevoirLooser);
    EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kAccueilOK) + ", 2000, -1, empty)"));
    r().doNotDisturb = QelData(1.0);
    Run(R::kAccueilOK);
    EXPECT_THAT(CallsOf("NETSETDND"), IsEmpty());
    Slots({});
    r().playerSlots = Pile({qel::NoObject()});
    Run(R::kAccueilOK);
    EXPECT_THAT(CallsOf("NETSETDND"), ElementsAre("NETSETDND(0)"));
    EXPECT_EQ(r().doNotDisturb.GetDoubleValue(), 0);
    EXPECT_FALSE(Pending(R::kAccueilOK));
}

// With no mount in the pile the check measures whatever the slot member holds: after a start
// wait with empty slots, nobody (not the rider the wait before found first).
TEST_F(CreatureRace, WithNoMountsTheCheckAfterAnEmptyStartWaitMeasuresNoRider) {
    QelData none;
    none.PileClear();
    host.Write(*e, aid::AID_4_690, none);
    Slots({&User()});
    Run(R::kAttenteDepart);
    EXPECT_THAT(CallsOf("GETDISTANCE"), Contains(StartsWith("GETDISTANCE(@user, @user, ")));
    Slots({});
    host.ClearTrace();
    Run(R::kAttenteDepart);
    const auto measured = CallsOf("GETDISTANCE2D");
    EXPECT_EQ(measured.size(), 4u);
    for (const std::string& m : measured) EXPECT_THAT(m, StartsWith("GETDISTANCE2D(no-object, "));
}

// A mount the stands pile stops short of is measured to whatever the shared value holds: after a
// live ranking of two, the score the second racer was last compared with, the first racer's.
TEST_F(CreatureRace, AMountWithNoStandIsMeasuredToTheScoreTheRankingLastCompared) {
    Racing({&User(), p2});
    r().liveScores = Pile({QelData(0.0), QelData(0.0)});
    host.MoveObject(User(), 100, 0, 0);  // 900 left on the curve
    host.MoveObject(*p2, 500, 0, 0);     // 500 left
    Run(R::kClassementEnCourse);
    const std::vector<double> scores = Numbers(r().liveScores);
    ASSERT_EQ(scores, (std::vector<double>{9000900, 9000500}));
    host.Write(*e, aid::AID_4_188, Pile({Obj(*stand[1]), Obj(*stand[2]), Obj(*stand[3])}));
    host.MoveObject(*mount[4], 5000, 0, 0);  // nobody near it; the other three stand by the user
    host.ClearTrace();
    Run(R::kCheckPitukai);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"), ElementsAre(StartsWith("GETDISTANCE2D(@m4, 9000900, ")));
}

// The activation lays the save pile: the base's seventeen values, then the race's twelve as
// they stand, in the order the race saves them.
TEST_F(CreatureRace, TheActivationLaysTheRacesValuesBehindTheBasesInTheSavePile) {
    QelData R::*const saved[] = {&R::raceClock,     &R::slotPileSize, &R::lastPlayerCount,
                                 &R::playerCount,   &R::raceState,    &R::lastRaceState,
                                 &R::gateOpen,      &R::currentPlace, &R::targetPlace,
                                 &R::lapsToRun,     &R::raceStart,    &R::savedValue29};
    std::vector<double> expected;
    for (size_t k = 0; k < std::size(saved); ++k) {
        r().*saved[k] = QelData(300.0 + double(k));
        expected.push_back(300.0 + double(k));
    }
    Run(R::kOwnLogicActivate);
    const std::vector<double> pile = Numbers(r().savePile);
    ASSERT_EQ(pile.size(), 29u);
    EXPECT_EQ(std::vector<double>(pile.begin() + 17, pile.end()), expected);
}

// The way back: the transit scenery shown, every object of the hidden pile hidden, then place 1
// entered again.
TEST_F(CreatureRace, TheWayBackShowsTheTransitHidesThePlacesObjectsAndEntersPlaceOne) {
    QelData hidden;
    hidden.PileClear();
    for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"}) hidden.PileAppend(Obj(host.CreateObject(name)));
    host.Write(*e, aid::AID_4_496, hidden);
    host.Write(*e, aid::AID_1_344, Obj(host.CreateObject("transit")));
    r().targetPlace = QelData(4.0);
    host.ClearTrace();
    Run(R::kOwnRetour);
    EXPECT_EQ(r().targetPlace.GetDoubleValue(), 1);
    // Place 1 shows the local user entries 1 to 5; the place's own hides come after the six.
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@transit)", "SHOW(@h1)", "SHOW(@h2)", "SHOW(@h3)", "SHOW(@h4)",
                                             "SHOW(@h5)"));
    const std::vector<std::string> hides = CallsOf("HIDE");
    ASSERT_GE(hides.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(hides.begin(), hides.begin() + 6),
                ElementsAre("HIDE(@h1)", "HIDE(@h2)", "HIDE(@h3)", "HIDE(@h4)", "HIDE(@h5)", "HIDE(@h6)"));
}

TEST_F(CreatureRace, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(CreatureRace, OnlyStrayMountsGoBackToTheirStands) {
    r().mountStates = Pile({QelData(1.0), QelData(2.0), QelData(0.0), QelData(2.0)});
    host.ClearTrace();
    Run(R::kAffichCheckPitukai);
    EXPECT_EQ(Numbers(r().mountStates), (std::vector<double>{1, 1, 0, 1}));
    // Its own timer stopped first; each stray mount parented to its stand, stopped, set on it and
    // faded in, in that order.
    EXPECT_THAT(host.callArgs(e),
                ElementsAre("STOPLOGIC(" + Key(R::kAffichCheckPitukai) + ")", "SETPARENT(@m2, @st2)",
                            "CHANGEMOVINGANIMATIONSPEEDS(@m2, 0)", "SETPOSITION(@m2, 5, 0, 0, 0)",
                            "FXSHOWHIDE(@m2, 1, 80, 50, 100, 500, 7, 8)", "SETPILEINDEX([1, 2, 0, 2], 2, 1)",
                            "SETPARENT(@m4, @st4)", "CHANGEMOVINGANIMATIONSPEEDS(@m4, 0)",
                            "SETPOSITION(@m4, 5, 0, 0, 0)", "FXSHOWHIDE(@m4, 1, 80, 50, 100, 500, 7, 8)",
                            "SETPILEINDEX([1, 1, 0, 2], 4, 1)"));
}

TEST_F(CreatureRace, AMountIsFreeOnlyBeyondFiveHundred) {
    const struct {
        double x;
        bool taken;
    } cases[] = {{499, false}, {501, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Slots({&User()});
        Run(R::kActuJoueur);
        host.MoveObject(*mount[1], c.x, 0, 0);
        host.MoveObject(*stand[1], c.x + 900, 0, 0);
        r().mountStates = Pile({QelData(1.0), QelData(1.0), QelData(1.0), QelData(1.0)});
        host.ClearTrace();
        Run(R::kCheckPitukai);
        EXPECT_EQ(Numbers(r().mountStates)[0], c.taken ? 2 : 1);
        // The last mount has the user beside it: its "nobody near" flag ends at 0.
        EXPECT_EQ(r().scratchValue2.GetDoubleValue(), 0);
    }
}

TEST_F(CreatureRace, TheMoodCycleHasSevenStepsThenRestsASecond) {
    const struct {
        double mood, transition;
        int delay;
    } steps[] = {{52, 4, 30000}, {51, 4, 30000}, {53, 4, 10000}, {51, 4, 30000},
                 {54, 2, 8000},  {51, 4, 30000}, {55, 2, 8000}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.mood);
        r().ambienceTimer = QelData(43.0);  // the cycle's timer reference goes in and comes back
        host.ClearTrace();
        Run(R::kGestionAmbiance);
        EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kGestionAmbiance) + ", " + std::to_string(s.delay) +
                                               ", -1, 43)"));
        EXPECT_EQ(r().ambienceTimer.GetType(), QelData::TYPE_TIMER);
        EXPECT_EQ(r().actionArgument.GetDoubleValue(), s.mood);
        EXPECT_EQ(r().placeAmbienceMode.GetDoubleValue(), s.mood);
        EXPECT_EQ(r().progressiveDuration.GetDoubleValue(), s.transition);
        EXPECT_THAT(CallsOf("STARTLOGIC"),
                    Contains(StartsWith("STARTLOGIC(" + Key(R::kGestionAmbiance) + ", " + std::to_string(s.delay) + ", -1, ")));
    }
    EXPECT_EQ(r().ambienceStep.GetDoubleValue(), 8);
    r().actionArgument = QelData(0.0);
    r().ambienceTimer = QelData(44.0);
    host.ClearTrace();
    Run(R::kGestionAmbiance);
    EXPECT_THAT(host.callArgs(e), Contains("STARTLOGIC(" + Key(R::kGestionAmbiance) + ", 1000, -1, 44)"));
    EXPECT_EQ(r().ambienceStep.GetDoubleValue(), 1);
    EXPECT_EQ(r().actionArgument.GetDoubleValue(), 0);  // no mood asked for
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains(StartsWith("STARTLOGIC(" + Key(R::kGestionAmbiance) + ", 1000, -1, ")));
}

TEST_F(CreatureRace, ARiderAtACheckpointCountsAndOtherValuesDoNot) {
    Racing({&User(), p2});
    r().lapsToRun = QelData(2.0);
    r().raceClock = QelData(25.0);
    host.Write(*e, aid::AID_BASIC_SIGNAL, QelData(5.0));
    EXPECT_EQ(Numbers(r().passCounts), (std::vector<double>{0, 0}));
    host.Write(*e, aid::AID_BASIC_SIGNAL, Obj(*p2));
    EXPECT_EQ(Numbers(r().passCounts), (std::vector<double>{0, 1}));
    EXPECT_THAT(Published(), ElementsAre(std::string(kLaps) + ", 0, 1", std::string(kLaps) + ", 1, 2",
                                         std::string(kSignal) + ", 1, empty"));
    // The pass handed over is used up: OnEvent run again by its key counts nothing, even past
    // the least interval after it.
    r().raceClock = QelData(50.0);
    host.ClearTrace();
    Run(R::kOnEvent);
    EXPECT_EQ(Numbers(r().passCounts), (std::vector<double>{0, 1}));
    EXPECT_THAT(CallsOf("CHECKPILE"), IsEmpty());
    EXPECT_THAT(Published(), IsEmpty());
}

TEST_F(CreatureRace, TheRaceStateIsServedAndTheBasePilesStandTwice) {
    Run(R::kGestion);
    EXPECT_EQ(host.read(*e, aid::AID_1_174).GetDoubleValue(), 0);
    host.Write(*e, aid::AID_4_577, Pile({QelData(3.0)}));
    EXPECT_EQ(Numbers(r().AID_4_577), (std::vector<double>{3}));
    host.Write(*e, aid::AID_4_193, Pile({QelData(9.0)}));
    EXPECT_EQ(Numbers(r().scores), (std::vector<double>{9}));
    // The race's piles and served values, each in its own member.
    const std::pair<int32_t, QelData R::*> piles[] = {{aid::AID_PLAYER_SLOTS, &R::playerSlots},
                                                      {aid::AID_4_702, &R::racers},
                                                      {aid::AID_4_264, &R::finishTimes},
                                                      {aid::AID_4_265, &R::lastPassTimes},
                                                      {aid::AID_1_528, &R::servedValue528}};
    for (size_t n = 0; n < std::size(piles); ++n) host.Write(*e, piles[n].first, Pile({QelData(70.0 + n)}));
    for (size_t n = 0; n < std::size(piles); ++n)
        EXPECT_EQ(Numbers(r().*piles[n].second), (std::vector<double>{70.0 + n})) << n;
    EXPECT_EQ(r().sceneObjects.PileSize(), 7);  // the scene's objects untouched
    // The base's extra piles the level serves again: each written apart reads back its own.
    const int32_t extras[] = {aid::AID_4_559, aid::AID_4_560, aid::AID_4_561, aid::AID_4_562,
                              aid::AID_4_564, aid::AID_4_566, aid::AID_4_567};
    for (size_t n = 0; n < std::size(extras); ++n) host.Write(*e, extras[n], Pile({QelData(80.0 + n)}));
    for (size_t n = 0; n < std::size(extras); ++n)
        EXPECT_EQ(Numbers(host.read(*e, extras[n])), (std::vector<double>{80.0 + n})) << n;
}

// The scene's load arms the race's five timers, the ambience's reference kept in its member.
TEST_F(CreatureRace, TheLoadArmsTheRacesTimers) {
    r().ambienceTimer = QelData(45.0);
    host.ClearTrace();
    Run(R::kOnLoadPerso);
    const std::vector<std::string> armed = host.callArgsOf(*e, "STARTLOGIC");
    auto start = [](int32_t key, int ms, const std::string& ref) {
        return "STARTLOGIC(" + Key(key) + ", " + std::to_string(ms) + ", -1, " + ref + ")";
    };
    ASSERT_GE(armed.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(armed.begin(), armed.begin() + 5),
                ElementsAre(start(R::kGestion, 1000, "empty"), start(R::kChronoAffich, 1000, "empty"),
                            start(R::kChronoRecalLocal, 5000, "empty"), start(R::kGestionAmbiance, 60000, "45"),
                            start(R::kAttenteDepart, 3100, "empty")));
    EXPECT_EQ(r().ambienceTimer.GetType(), QelData::TYPE_TIMER);
}

}  // namespace
