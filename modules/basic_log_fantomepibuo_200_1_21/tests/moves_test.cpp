// The ghost's wandering and its mode dispatch, the mode colours, the floating skull, the pursuit
// with its strike, and the flight from the Pibuo, for the build these tests are compiled for.
#include "ghost_fixture.h"

namespace ghost_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class Moves : public GhostTest {
protected:
    // The end of the running wandering (or flight) leg, as when the ghost arrives.
    void Arrive() { Finish(G::kNouvelleErrance); }
    std::string Leg() { return Name(r().currentTarget); }
};

// ---------------------------------------------------------------- wandering

// A draw d with n targets heads for entry floor(d * n / 100 + 1); a draw of 100 takes the last
// target rather than one past it (decided).
TEST_F(Moves, TheWanderingDrawPicksTheEntryOfItsScale) {
    struct Case {
        int32_t targets;
        double draw;
        const char* target;
    };
    const Case cases[] = {
        {10, 50, "target6"}, {10, 0, "target1"}, {10, 9.99, "target1"}, {10, 10, "target2"},
        {10, 99.99, "target10"}, {10, 100, "target10"}, {5, 100, "target5"}, {1, 100, "target1"},
    };
    for (const Case& c : cases) {
        Make(c.targets);
        Start(c.draw);
        EXPECT_EQ(Leg(), c.target) << c.targets << " " << c.draw;
        EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
        EXPECT_EQ(Name(r().currentTarget), c.target);
    }
}

// A leg that reaches its target draws the next one; a draw repeating the previous target takes
// the next entry once (the last wraps to the first, decided), and no second comparison is made.
TEST_F(Moves, ANewLegAvoidsRepeatingThePreviousTargetOnce) {
    struct Case {
        double previousDraw, draw;
        std::vector<int32_t> list;  // the entries of the target list, by target number
        const char* target;
    };
    const Case cases[] = {
        {10, 50, {1, 2, 3, 4, 5}, "target3"},    // different: kept
        {50, 50, {1, 2, 3, 4, 5}, "target4"},    // the same: the next entry
        {70, 70, {1, 2, 3, 4, 5}, "target5"},    // the same next to the last: the last, no wrap
        {90, 90, {1, 2, 3, 4, 5}, "target1"},    // the same at the last entry: the first
        {100, 100, {1, 2, 3, 4, 5}, "target1"},  // the top draw, clamped to the last, then wrapped
        {50, 50, {1, 2, 3, 3, 5}, "target3"},    // the next entry is the same object again
    };
    for (const Case& c : cases) {
        Make();
        QelData list;
        list.PileClear();
        for (int32_t k : c.list) list.PileAppend(Obj(*targets[static_cast<size_t>(k - 1)]));
        Write(aid::AID_4_362, list);
        Start(10);
        qel::test::SeedDraws(G::QelRandom(), {{c.previousDraw, c.previousDraw + 0.01}, {c.draw, c.draw + 0.01}});
        Arrive();
        Clear();
        Arrive();
        EXPECT_EQ(Leg(), c.target) << c.previousDraw << " " << c.draw;
        EXPECT_EQ(Name(r().previousTarget), c.target);
    }
}

TEST_F(Moves, AWanderingLegGoesThroughTheSharedDisplacement) {
    Start(50);
    EXPECT_EQ(Leg(), "target3");
    Arrive();
    G& g = r();
    EXPECT_EQ(Num(g.wanderRunning), 1);
    EXPECT_EQ(Num(g.pursuitRunning), 0);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_404)), 0);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_282)), 0);
    EXPECT_EQ(Num(g.aid1_111), 150);
    EXPECT_EQ(Num(g.aid1_628), 0.75);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(Like("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @% + "
                                                      "dex:0x90107 + id#47), %, id#10)")));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@modeSystem, 1, 128, 0, 128, 0)",
                                                   "FXSETPARAM(@modeSystem, 2, 255, 0, 128, 0)"));
}

// The end of a leg leads where the mode set before the stop says: one displacement at most.
TEST_F(Moves, NouvelleErranceDispatchesOnTheMode) {
    struct Case {
        double mode;
        const char* mark;  // a call the branch makes
        size_t legs;       // displacements started
        double wanderRunning;
    };
    const Case cases[] = {
        {G::kPursue, "STARTLOGIC(id#39, 1015, -1, empty)", 1, 0},
        {G::kWander, "FXSETPARAM(@modeSystem, 1, 128, 0, 128, 0)", 1, 1},
        {G::kAssigned, "STARTANIMROTATE(@skull, 0, 1, 0, 1800, 1, 1, 1, 1, empty, empty)", 0, 0},
        {G::kFlee, "SOUNDSTART2(id#49, 50, 50, 85, 0, 1, 0, empty)", 1, 1},
        {7, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        Make();
        Start();
        r().ghostMode = N(c.mode);
        r().currentTarget = Obj(user);
        Run(G::kNouvelleErrance);
        EXPECT_EQ(CallsOf("STARTDEX").size(), c.legs) << c.mode;
        EXPECT_EQ(Num(r().wanderRunning), c.wanderRunning) << c.mode;
        if (c.mark) {
            EXPECT_TRUE(host.called(*e, c.mark)) << c.mode;
        }
        if (c.mode == static_cast<double>(G::kAssigned)) {
            EXPECT_EQ(Calls().front(), "STOPLOGIC(id#19)");  // the flight check first
        }
    }
}

TEST_F(Moves, TheModeColours) {
    struct Case {
        int32_t script;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {G::kParticuleNormal, {"FXSETPARAM(@modeSystem, 1, 128, 0, 128, 0)", "FXSETPARAM(@modeSystem, 2, 255, 0, 128, 0)"}},
        {G::kParticulePoursuite, {"FXSETPARAM(@modeSystem, 1, 128, 0, 0, 0)", "FXSETPARAM(@modeSystem, 2, 255, 0, 0, 0)"}},
        {G::kParticuleFuite, {"FXSETPARAM(@modeSystem, 1, 0, 128, 0, 0)", "FXSETPARAM(@modeSystem, 2, 0, 255, 0, 0)"}},
    };
    Start();
    for (const Case& c : cases) {
        Clear();
        Run(c.script);
        EXPECT_EQ(Calls(), c.calls) << c.script;
    }
}

// Stopping the float always puts the skull at 0, 0, 0 in mode 5; a restart replaces the handle.
TEST_F(Moves, TheFloatStopsAtTheOriginAndRestartsWithANewHandle) {
    Run(G::kArreterFlottement);
    EXPECT_THAT(Calls(), ElementsAre("STOPANIMPROC(@skull, 9, empty)", "SETPOSITION(@skull, 5, 0, 0, 0)"));
    Start();
    const QelData first = r().floatHandle;
    Signal(G::kStart);
    EXPECT_FALSE(r().floatHandle == first);
    EXPECT_THAT(CallsOf("STOPANIMPROC"), IsEmpty());
}

// ---------------------------------------------------------------- pursuit

TEST_F(Moves, APursuitStartsRedWithItsWatchdogAndPace) {
    Start();
    WatchEvent(1);
    G& g = r();
    EXPECT_EQ(Name(tracker.attributes[aid::AID_1_198]), "ghost");
    EXPECT_EQ(Num(tracker.attributes[aid::AID_GAME_EVENT]), 19);
    EXPECT_EQ(Num(g.aid1_111), 100);
    EXPECT_EQ(Num(g.aid1_336), 1);
    EXPECT_EQ(Num(g.aid1_628), 0.8);
    EXPECT_EQ(Num(g.aid1_619), 275);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_282)), 1);
    EXPECT_EQ(Name(g.pursuedPlayer), "user");
    EXPECT_EQ(Num(g.floatCount), 4000);
    EXPECT_THAT(Steps(), testing::IsSupersetOf({"SetValue(@tracker, aid:0x100C6, @ghost)",
                                                "SetValue(@tracker, aid:0x30092, 19)",
                                                "STARTLOGIC(id#39, 1015, -1, empty)",
                                                "STARTANIMTRANSLATE2(@skull, empty, 30, empty, 1.5, 10, 4000, 2, empty)"}));
    EXPECT_THAT(CallsOf("STARTDEX").back(), Like("STARTDEX(chain(* + @user + dex:0x90107 + id#47), %, id#15)"));
    // Asked again while it runs, nothing changes, not even the target.
    Clear();
    g.currentTarget = Obj(fold);
    Run(G::kPoursuiteObjectif);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Name(g.pursuedPlayer), "user");
}

// At the end of a pursuit the player is struck within reach when the hunt allows it, pursued
// again out of reach, and left alone otherwise (then the distance is not measured).
TEST_F(Moves, TheEndOfAPursuitStrikesPursuesAgainOrWanders) {
    enum Outcome { kStrike, kAgain, kWanders };
    struct Case {
        const char* what;
        double distance;
        bool rides = false;
        double allows = 1;
        bool turnedPibuo = false, caught = false;
        Outcome outcome;
    };
    const Case cases[] = {
        {"within reach", 274.9, false, 1, false, false, kStrike},
        {"at the reach", 275, false, 1, false, false, kAgain},
        {"far", 1000, false, 1, false, false, kAgain},
        {"riding", 10, true, 1, false, false, kWanders},
        {"not allowed", 10, false, 0, false, false, kWanders},
        {"turned Pibuo", 10, false, 1, true, false, kWanders},
        {"caught already", 10, false, 1, false, true, kWanders},
    };
    for (const Case& c : cases) {
        Make();
        Pursue();
        host.MoveObject(user, c.distance, 0, 0);
        if (c.rides) Ride(pibuo);
        hunt.attributes[aid::AID_1_511] = N(c.allows);
        hunt.attributes[aid::AID_1_98] = N(0);
        hunt.attributes[aid::AID_4_474] = c.turnedPibuo ? Pile({Obj(otherGhost), Obj(user)}) : Pile({Obj(otherGhost)});
        hunt.attributes[aid::AID_4_436] = c.caught ? Pile({Obj(user)}) : Pile({});
        hunt.attributes.erase(aid::AID_1_491);
        // The pursuit ends with the player where the case puts him (an arrival would stand the
        // ghost on him).
        host.EndActivity(host.endingIn(*e, G::kFinPoursuite));
        EXPECT_EQ(CallsOf("GETDISTANCE").size(), c.outcome == kWanders ? 0u : 1u) << c.what;
        EXPECT_EQ(hunt.attributes.count(aid::AID_1_491), c.outcome == kStrike ? 1u : 0u) << c.what;
        EXPECT_EQ(Num(r().pursuitRunning), c.outcome == kWanders || c.outcome == kStrike ? 0 : 1) << c.what;
        EXPECT_EQ(Num(r().wanderRunning), c.outcome == kAgain ? 0 : 1) << c.what;
        if (c.outcome == kAgain) {
            EXPECT_EQ(Num(tracker.attributes[aid::AID_GAME_EVENT]), 19) << c.what;  // a new pursuit
            EXPECT_EQ(Name(host.read(*e, aid::AID_1_748)), "user");
        } else {
            EXPECT_EQ(Name(host.read(*e, aid::AID_1_748)), "-");
        }
        EXPECT_THAT(CallsOf("CHECKPILE"), ElementsAre(Like("CHECKPILE([@otherGhost*], %, @user, empty)"),
                                                      Like("CHECKPILE([*], %, @user, empty)")))
            << c.what;
        user.attributes[aid::AID_PLAYER_MOUNT] = None();
    }
}

// The strike: the controller told that a ghost struck before the sound, then the player, the
// code 7 and the signal, in that order after the burst's timer; the burst stops 151 ms later.
TEST_F(Moves, AStrikeTellsTheControllerInOrderAndBurstsFor151Ms) {
    Pursue();
    host.MoveObject(user, 100, 0, 0);
    Finish(G::kFinPoursuite);
    std::vector<std::string> steps = Steps();
    const auto from = std::find(steps.begin(), steps.end(), "SetValue(@hunt, aid:0x10062, 1)");
    ASSERT_NE(from, steps.end());
    EXPECT_EQ(std::vector<std::string>(from, from + 7),
              (std::vector<std::string>{"SetValue(@hunt, aid:0x10062, 1)", "SOUNDSTART2(id#48, 50, 50, 92, 0, 0, 0, empty)",
                                        "FXSETPARAM(@hitSystem, 0, 60, 200, -1, -1)", "STARTLOGIC(id#17, 151, -1, empty)",
                                        "SetValue(@hunt, aid:0x100CB, @user)", "SetValue(@hunt, aid:0x101EB, 7)",
                                        "SetValue(@hunt, aid:0x3024D, 1)"}));
    EXPECT_EQ(Mode(), G::kWander);
    EXPECT_EQ(Num(r().wanderRunning), 1);
    Clear();
    Advance(150);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@hitSystem, 0, 0, 200, -1, -1)"));
    Advance(1000);
    EXPECT_THAT(host.runTimes(*e, G::kFinFxCoup), ElementsAre(151));
}

// Mended: the burst's rate is the model's, read when the ghost first comes into play; brought
// back (here by its return from the fold) it does not read the 0 it set itself.
TEST_F(Moves, TheStrikeBurstKeepsTheModelsRateAfterAReturn) {
    Start();
    Signal(G::kAnnoyed);
    Advance(30700);
    ASSERT_EQ(Num(r().inPlay), 1);
    EXPECT_EQ(Num(hitSystem->kept["fx0.1"]), 0);
    EXPECT_EQ(Num(r().hitParticleRate), 60);
    Clear();
    WatchEvent(1);
    Finish(G::kFinPoursuite);
    EXPECT_THAT(CallsOf("FXSETPARAM"), Contains("FXSETPARAM(@hitSystem, 0, 60, 200, -1, -1)"));
}

// Every end of a pursuit takes the tracker's first free place, if any, and tells it 20.
TEST_F(Moves, TheEndOfAPursuitTakesTheTrackersFirstFreePlace) {
    struct Case {
        QelData places;
        std::vector<std::string> netWrites;
    };
    const Case cases[] = {
        {Pile({Obj(otherGhost), N(0), N(0)}), {"NETSETVALUE(@tracker, aid:0x400CB, @ghost, 2)"}},
        {Pile({N(0)}), {"NETSETVALUE(@tracker, aid:0x400CB, @ghost, 1)"}},
        {Pile({Obj(otherGhost), N(5)}), {}},
        {Pile({}), {}},
    };
    for (const Case& c : cases) {
        Make();
        Pursue();
        tracker.attributes[aid::AID_4_203] = c.places;
        tracker.attributes[aid::AID_GAME_EVENT] = N(19);
        Signal(G::kBackOff);  // broken off: still reported
        EXPECT_EQ(CallsOf("NETSETVALUE"), c.netWrites);
        EXPECT_EQ(Num(tracker.attributes[aid::AID_GAME_EVENT]), c.netWrites.empty() ? 19 : 20);
    }
}

// ---------------------------------------------------------------- flight

class Flight : public Moves {
protected:
    // Alert on, the player riding the Pibuo, the ghost wandering: a watch event starts the flight
    // toward the farthest target (target5, at 500).
    void Flee() {
        Start();
        Signal(G::kPibuoAlert);
        Ride(pibuo);
        Clear();
        WatchEvent(1);
    }
    void PibuoInside(bool inside) {
        host.SetAnswer("TESTPOLYGON", [inside](qel::engine::LpiCall& c) { c[2] = N(inside ? 1 : 0); });
    }
};

TEST_F(Flight, AWatchEventWhileRidingStartsALegTowardTheFarthestTarget) {
    Flee();
    G& g = r();
    EXPECT_EQ(Num(g.farTargetIndex), 5);
    EXPECT_EQ(Name(g.fleeTarget), "target5");
    EXPECT_EQ(Num(g.fleeing), 1);
    EXPECT_EQ(Mode(), G::kWander);  // a leg that arrives ends in wandering
    EXPECT_EQ(Num(g.aid1_111), 150);
    EXPECT_EQ(Num(g.aid1_336), 1);
    EXPECT_EQ(Num(g.aid1_628), 0.1);
    EXPECT_EQ(Num(g.aid1_705), 6);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(Like("STARTDEX(chain(* + @target5 + dex:0x90107 + id#47), %, id#10)")));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#49, 50, 50, 85, 0, 1, 0, empty)"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@modeSystem, 1, 0, 128, 0, 0)",
                                                   "FXSETPARAM(@modeSystem, 2, 0, 255, 0, 0)"));
    EXPECT_TRUE(Pending(G::kVerifierFuiteFantome));
}

// While the Pibuo stays inside the zones, each check 151 ms after a leg's start cuts it and heads
// for the next target in list order, wrapping after the last.
TEST_F(Flight, ThePibuoInsideTheZonesCutsEachLegForTheNextTarget) {
    Flee();
    PibuoInside(true);
    std::vector<std::string> legs;
    for (int k = 0; k < 6; ++k) {
        Advance(151);
        legs.push_back(Name(r().fleeTarget));
    }
    EXPECT_EQ(legs, (std::vector<std::string>{"target1", "target2", "target3", "target4", "target5", "target1"}));
    EXPECT_THAT(CallsOf("TESTPOLYGON").front(), Like("TESTPOLYGON(@pibuoPoint, [@zone3, @zone2, @zone1], %)"));
    // Every cut stopped the running leg: one leg runs, and it is the one the ghost holds.
    size_t running = 0;
    for (const auto& [handle, a] : host.activities)
        if (a.kind == "STARTDEX" && a.element == e) ++running;
    EXPECT_EQ(running, 1u);
    EXPECT_EQ(host.endingIn(*e, G::kNouvelleErrance), static_cast<int32_t>(Num(r().moveHandle)));
}

TEST_F(Flight, ThePibuoOutsideLetsTheLegRunOnToWandering) {
    Flee();
    PibuoInside(false);
    Advance(151);
    EXPECT_EQ(Num(r().fleeing), 0);
    EXPECT_EQ(Name(r().fleeTarget), "target5");
    Advance(1000);
    EXPECT_THAT(host.runTimes(*e, G::kVerifierFuiteFantome), ElementsAre(151));  // once a leg
    Clear();
    Arrive();
    EXPECT_EQ(Mode(), G::kWander);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());  // an ordinary leg, no flight
    EXPECT_EQ(Num(r().wanderRunning), 1);
}

TEST_F(Flight, TheIndexWrapsOnlyPastTheLastTarget) {
    for (const auto& [from, to] : {std::pair{4.0, 5.0}, std::pair{5.0, 1.0}, std::pair{1.0, 2.0}}) {
        Make();
        Flee();
        r().farTargetIndex = N(from);
        PibuoInside(true);
        Advance(151);
        EXPECT_EQ(Num(r().farTargetIndex), to) << from;
    }
}

// The end of the alert: flags cleared, normal colours, the Pibuo's watches ended, and a wandering
// ghost draws a new target at once; a pursuit goes on.
TEST_F(Flight, TheEndOfTheAlertStopsTheFlightButNotAPursuit) {
    Flee();
    Clear();
    Signal(G::kPibuoAlertOver);
    G& g = r();
    EXPECT_EQ(Num(g.flightArmed), 0);
    EXPECT_EQ(Num(g.fleeing), 0);
    EXPECT_FALSE(Pending(G::kVerifierFuiteFantome));
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@pibuoPoint, no-object, 1, -1, 0)",
                                              "WATCH(@pibuoPoint, no-object, 2, -1, 0)"));
    EXPECT_EQ(CallsOf("STOPDEX").size(), 1u);
    EXPECT_EQ(CallsOf("STARTDEX").size(), 1u);
    EXPECT_EQ(Mode(), G::kWander);
    for (const auto& w : host.watches) EXPECT_FALSE(w.watched == Obj(pibuoPoint));

    Make();
    Pursue();
    Signal(G::kPibuoAlert);
    Clear();
    Signal(G::kPibuoAlertOver);
    EXPECT_THAT(CallsOf("STOPDEX"), IsEmpty());
    EXPECT_EQ(Num(r().pursuitRunning), 1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@modeSystem, 1, 128, 0, 128, 0)",
                                                   "FXSETPARAM(@modeSystem, 2, 255, 0, 128, 0)"));
}

// A check run by key while a pursuit runs (no leg to cut) and the Pibuo stands inside the zones
// marks the ghost fleeing all the same, though the alert had just cleared the flag.
TEST_F(Flight, ACheckWithThePibuoInsideMarksTheGhostFleeingEvenWithNoLegToCut) {
    Pursue();
    Signal(G::kPibuoAlert);
    ASSERT_EQ(Num(r().fleeing), 0);
    Ride(pibuo);
    PibuoInside(true);
    Clear();
    Run(G::kVerifierFuiteFantome);
    EXPECT_EQ(Num(r().fleeing), 1);
    EXPECT_EQ(Mode(), G::kFlee);
    EXPECT_EQ(Num(r().pursuitRunning), 1);
}

// A wandering or a flight started by key while a pursuit runs ends the pursuit: the watchdog
// then leaves the new leg alone, though the player rides.
TEST_F(Flight, ALegStartedByKeyDuringAPursuitEndsThePursuit) {
    for (int32_t start : {int32_t{G::kDemarrerErrance}, int32_t{G::kDeclencherFuiteFantome}}) {
        SCOPED_TRACE(start);
        Make();
        Pursue();
        ASSERT_EQ(Num(r().pursuitRunning), 1);
        Run(start);
        EXPECT_EQ(Num(r().pursuitRunning), 0);
        EXPECT_EQ(Num(r().wanderRunning), 1);
        Ride(pibuo);
        Clear();
        Run(G::kControlerEtatJoueur);
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Num(r().pursuitAborted), 0);
    }
}

}  // namespace
}  // namespace ghost_test
