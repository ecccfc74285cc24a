// Roaming: the zones, the walks to the player and home, the return target, and the behaviour tick.
#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

// Starts each test from a Pibuo that has been through start-up, since Make activates it by
// default. The zone radii are therefore set, and the Clear that follows keeps the start-up calls
// out of the lists the tests compare.
class Roaming : public Pibuo {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
    // Zone 1 lies at the origin, so with z left at 0 the size of x is the player's distance from
    // its centre.
    void Player(double x, double z = 0) { host.MoveObject(host.User(), x, 0, z); }
};

TEST_F(Roaming, APlayerStrictlyInsideAZoneIsWalkedUpTo) {
    // The third case, 3500, lies between the two radii: outside the 3300 of the two-zone build and
    // inside the 3750 of the five-zone one.
    const double radius1 = kFiveZones ? 3750 : 3300;
    struct {
        double at;
        bool inside;
    } cases[] = {{radius1 - 0.5, true}, {radius1, false}, {3500, kFiveZones}};
    for (const auto& k : cases) {
        // A new element for each case puts walkMode back to 0. A 1 left by the case before would
        // keep the next walk from starting.
        Make();
        host.MoveObject(home, 0, 0, 100);
        Player(k.at);
        Clear();
        Run(C::kMarche);
        // Finding the player in zone 1 does not cut the search short: each zone is measured, and
        // one more distance after them, which makes 6 calls with five zones and 3 with two.
        EXPECT_EQ(CallsOf("GETDISTANCE2D").size(), (kFiveZones ? 5u : 2u) + 1u);
        EXPECT_THAT(CallsOf("GETDISTANCE2D")[0], StartsWith("GETDISTANCE2D(@large, @user, "));
        EXPECT_EQ(r().walkMode.GetDoubleValue(), k.inside ? 1 : 0) << k.at;
        if (k.inside)
            EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#17, 150, -1, empty)"));
        else
            EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#21, 920, -1, empty)"));  // home, turning
    }
}

TEST_F(Roaming, TheSecondZoneAndInTheFiveZoneBuildTheOthersCountToo) {
    // The player ends up 11649 from the origin, beyond zone 1, so a walkMode of 1 can come from
    // the second zone alone.
    host.MoveObject(small, 10000, 0, 0);
    Player(10000 + 1649);
    Run(C::kMarche);
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 1);  // inside 1650, and 2925
    // The two-zone build leaves the list of other zones empty, so others[2] below must not be
    // reached there.
    if (!kFiveZones) return;
    // Starts afresh, because the walkMode of 1 from the first half would let the last check pass
    // without a walk. It also moves the second zone back out of the way.
    Make();
    host.MoveObject(*others[2], -20000, 0, 0);
    Player(-20000 + 749);
    Run(C::kMarche);
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 1);
}

TEST_F(Roaming, APlayerInAZoneButNearIsLeftAloneAndAWalkUnderWayIsNotStartedTwice) {
    // 1.5 x 400 = 600 is the edge below which a player inside the zone is not walked up to; 599
    // and 601 test both sides of it.
    Player(599);  // within 1.5 x 400 (followDistance starts at 0: set it)
    Write(aid::AID_1_111, N(400));
    Run(C::kMarche);
    EXPECT_THAT(Names(), Not(Contains("STOPDEX")));
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 0);
    Player(601);
    // A recognisable handle, so that the STOPDEX below can be seen to take this value.
    r().dexHandle = N(9041);
    Run(C::kMarche);
    EXPECT_THAT(CallsOf("STOPDEX"), ElementsAre("STOPDEX(9041)"));
    Run(C::kMarche);
    EXPECT_EQ(CallsOf("STOPDEX").size(), 1u);  // walkMode is 1 already
    Clear();
    // 150 is the delay with which Marche started the timer of the walk, so the displacement begins
    // exactly here.
    host.Advance(150);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + "
                                                            "dex:0xB0107 + @user + dex:0x90107 + ")));
    EXPECT_THAT(CallsOf("STARTDEX")[0], ::testing::EndsWith(", empty)"));  // no method at its end
    ExpectHandleKept("STARTDEX", 1, N(9041), r().dexHandle);
    EXPECT_EQ(r().walking.GetDoubleValue(), 1);
    EXPECT_EQ(Number(aid::AID_1_705), 0.7);
    // The walk up to the player uses slot 16 at 0.7, the walk home in the next test slot 6 at 0.6.
    EXPECT_EQ(r().walkAnim, *Read(aid::AID_4_542).PileAt(16));
}

TEST_F(Roaming, AwayFromTheZonesThePibuoGoesHomeOrTurnsThere) {
    // The far zones lie at 90000 on the z axis and the player at 90000 on the x axis, about 127000
    // apart, so no zone holds the player.
    Player(90000);
    // The edge for going home is 400: at 401 the walk starts, and at exactly 400 further down the
    // Pibuo just turns.
    host.MoveObject(home, 0, 0, 401);
    Run(C::kMarche);
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 2);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#18, 920, -1, empty)"));
    Clear();
    host.Advance(920);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + "
                                                            "dex:0xB0107 + @home + dex:0x90107 + ")));
    EXPECT_EQ(Number(aid::AID_1_705), 0.6);
    EXPECT_EQ(r().walkAnim, *Read(aid::AID_4_542).PileAt(6));
    host.MoveObject(home, 0, 0, 400);
    // Set by hand, so that the 0 checked below shows Marche itself marking the walk as over.
    r().walking = N(1);
    Clear();
    Run(C::kMarche);
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 0);
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#21, 920, -1, empty)"));
}

TEST_F(Roaming, TheReturnTargetIsTheHomeThenOneAndTwoInTurnEveryThirtyRuns) {
    Player(90000);
    // The checks stand on both sides of each change. The target is still the home after run 29,
    // turns to 1 on run 30, holds through run 59 and turns to 2 on run 60, where the counter is
    // back at 0.
    for (int run = 1; run <= 60; ++run) {
        Run(C::kGestionMarche);
        if (run == 29) {
            EXPECT_EQ(r().returnTarget, Obj(home));
        }
        if (run == 30) {
            EXPECT_EQ(r().returnTarget.GetDoubleValue(), 1);
        }
        if (run == 59) {
            EXPECT_EQ(r().returnTarget.GetDoubleValue(), 1);
        }
    }
    EXPECT_EQ(r().returnTarget.GetDoubleValue(), 2);
    EXPECT_EQ(r().marcheCount.GetDoubleValue(), 0);
}

TEST_F(Roaming, AWalkEndStopsTheDisplacementWithoutAStandingAnimation) {
    r().dexHandle = N(7);
    r().walking = N(1);
    Run(C::kFinMarche);
    // The complete list proves that no STARTANIM is among the calls. The displacement stops, then
    // a turn is due after 920 and the timer id#16 after 2990.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#20)", "STOPDEX(7)", "STARTLOGIC(id#21, 920, -1, empty)",
                                     "STARTLOGIC(id#16, 2990, -1, empty)"));
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    // Home again: the walk home is over, so leaving the zones can send it home once more.
    r().walkMode = N(2);
    r().walking = N(1);
    Clear();
    Run(C::kFinVaVersCible);
    // Unlike the end above, this one calls no STOPDEX and starts no id#16; it ends its own timer
    // id#19 and asks for the turn.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)", "STARTLOGIC(id#21, 920, -1, empty)"));
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 0);
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- the behaviour tick

TEST_F(Roaming, TheTickPicksItsIdleAnimationByThePlayersDistanceThenMovesAndTalks) {
    // A row holds the player's distance, the ranges of the successive draws and the expected
    // result; number 0 means that no animation starts. The row bounds are multiples of 25.0625. At
    // 2000, a first draw under 50 allows an idle, a second of 50.13 is just past 50.125 and so in
    // the third row, and a third of 50.0 takes 42, where 49.95 takes 41. At 800 the first draw
    // already chooses the row, and at 300 nothing is chosen.
    struct {
        double player;
        std::vector<std::pair<double, double>> draws;
        double number, speed, repeat, mode;
    } cases[] = {
        // Each draw on each side of its bound: 15 far off, 50 for an idle, 25.063, 50.125 and
        // 75.188 for the row, 50 for the alternative; each band on each side of its edge.
        {2001, {{14.95, 14.9999}}, 29, 1, 1, 1},
        {2001, {{15.0, 15.05}}, 0, 1, 1, 1},
        {2000, {{49.95, 49.9999}, {25.07, 25.12}}, 19, 1, 2, 3},
        {2000, {{0, 49.9}, {25.0, 25.06}}, 45, 0.8, 1, 3},
        {2000, {{0, 49.9}, {50.13, 50.18}, {50.0, 50.05}}, 42, 0.7, 1, 3},
        {2000, {{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 41, 0.7, 1, 3},
        {2000, {{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45, 0.7, 1, 3},
        {2000, {{0, 49.9}, {75.14, 75.18}, {50.0, 50.05}}, 42, 0.7, 1, 3},
        {2000, {{50.0, 50.05}}, 0, 1, 1, 3},
        {801, {{0, 49.9}, {25.07, 25.12}}, 19, 1, 2, 3},
        {800, {{25.0, 25.06}}, 29, 1, 1, 3},
        {800, {{25.07, 25.12}}, 21, 0.5, 2, 3},
        {800, {{50.07, 50.12}}, 21, 0.5, 2, 3},
        {800, {{50.13, 50.18}}, 21, 0.5, 1, 3},
        {800, {{76, 100}}, 21, 0.5, 1, 3},
        {301, {{25.07, 25.12}}, 21, 0.5, 2, 3},
        {300, {}, 0, 1, 1, 3},
    };
    for (const auto& k : cases) {
        Make();
        Texts();
        Player(k.player);
        r().exprWeight = N(1);  // no expression this tick
        // Seeding comes after Make and Texts, because a draw made in between would shift the
        // sequence the case depends on.
        qel::test::SeedDraws(C::QelRandom(), k.draws);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().speechMode.GetDoubleValue(), k.mode) << k.player;
        EXPECT_EQ(r().animSpeed.GetDoubleValue(), k.speed) << k.player;
        EXPECT_EQ(r().animRepeat.GetDoubleValue(), k.repeat) << k.player;
        const auto anims = CallsOf("STARTANIM");
        if (k.number == 0) {
            EXPECT_THAT(anims, IsEmpty()) << k.player;
        } else {
            // Guards the back() below, which must not be called on an empty list.
            ASSERT_FALSE(anims.empty()) << k.player;
            EXPECT_THAT(anims.back(), StartsWith("STARTANIM(" + host.Describe(*Read(aid::AID_4_542).PileAt(
                                                                                  static_cast<int32_t>(k.number)),
                                                                              e)))
                << k.player;
        }
        // Bouge and Parle run whatever was chosen: a tick with nothing chosen still looks up a line.
        EXPECT_EQ(CallsOf("GETENCENTRY").size(), k.mode == 3 ? 1u : 0u) << k.player;
    }
}

TEST_F(Roaming, TheTickRaisesAnExpressionWhenTheFaceIsNeutralAndLeavesANewOneAlone) {
    // The face starts with an exprWeight of 0. The first tick raises it, and that is what keeps
    // the second tick from starting another expression.
    Run(C::kGestion);
    EXPECT_EQ(CallsOf("STARTEXPR").size(), 1u);
    EXPECT_EQ(r().exprHold.GetDoubleValue(), 500);
    Clear();
    Run(C::kGestion);
    EXPECT_THAT(CallsOf("STARTEXPR"), IsEmpty());
}

TEST_F(Roaming, AStuckWalkPutsThePibuoBackOnItsHomeAndLeavesTheWalkGoing) {
    r().walking = N(1);
    r().exprWeight = N(1);
    host.MoveObject(e->object(), 10, 0, 9);  // moved 19 since start-up read its position
    Run(C::kGestion);
    // The ABS arguments are the old position minus the new one, 0 - 10 and 0 - 9. From HIDE on,
    // the calls are those that put a slapped player back, here with the Pibuo and its home. No
    // STOPDEX is among them, so the displacement goes on.
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("GETDISTANCE2D("), "UPDATEPOSITION(@pibuo, 1)", StartsWith("ABS(-10, "),
                                     StartsWith("ABS(-9, "), "HIDE(@pibuo)", "CHANGEMOVINGANIMATIONSPEEDS(@pibuo, 0)",
                                     "SETPARENT(@pibuo, @home)", "SETPOSITION(@pibuo, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@pibuo, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(r().walking.GetDoubleValue(), 1);
    host.MoveObject(e->object(), 20, 0, 9);  // 10 and 0 since: still stuck
    Clear();
    Run(C::kGestion);
    EXPECT_EQ(CallsOf("SETPARENT").size(), 1u);
    host.MoveObject(e->object(), 40, 0, 9);  // 20: not stuck
    Clear();
    Run(C::kGestion);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
}

}  // namespace
}  // namespace pibuo_test
