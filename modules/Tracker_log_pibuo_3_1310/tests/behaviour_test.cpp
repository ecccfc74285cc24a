// The villager's clicks and faces, its walk decision, its slap and its tick.
#include "villager_fixture.h"

namespace villager_test {
namespace {

// Every test here begins with an activated villager: Make's default flags run its start-up, Texts
// supplies the lines to say, and Clear then empties the call record. Tests that need another state
// write the script variables through r() and run one script directly, or move the clock with
// host.Advance so that the timers run it.
class Behaviour : public Villager {
protected:
    void SetUp() override {
        // Clear has to come last, since the start-up itself starts timers and registers the click
        // handler; those calls would otherwise show up in the exact call lists below.
        Make();
        Texts();
        Clear();
    }
};

// ---------------------------------------------------------------- clicks and faces

TEST_F(Behaviour, ClicksOneToSevenAreMildAndFromTheEighthIrritatedForGood) {
    // Irritation grows by 0.5 a click and the kind turns from 2 to 3 at 4, so click 7 (3.5) is the
    // last mild one and click 8 the first irritated one. Click 16 reaches 8, and click 20 shows
    // that it stays there. An animation of -1 means not checked, because a mild click draws its
    // animation at random.
    struct {
        int click;
        double irritation, talkKind, animation;
    } cases[] = {{1, 0.5, 2, -1}, {7, 3.5, 2, -1}, {8, 4, 3, 34}, {10, 5, 3, 33},
                 {12, 6, 3, 37}, {15, 7.5, 3, 37}, {16, 8, 3, 36}, {20, 8, 3, 36}};
    int done = 0;
    for (const auto& k : cases) {
        // The clicks add up on one villager: done carries over from case to case, and k.click is
        // the total so far. Clearing before each click leaves the last one's calls alone for the
        // checks.
        for (; done < k.click; ++done) {
            Clear();
            Click();
        }
        EXPECT_EQ(r().excitement.GetDoubleValue(), k.irritation) << k.click;
        EXPECT_EQ(r().speechMode.GetDoubleValue(), k.talkKind) << k.click;
        if (k.animation > 0) {
            EXPECT_EQ(r().animNumber.GetDoubleValue(), k.animation) << k.click;
            EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(StartsWith("STARTANIM(" + Anim(k.animation) + ", 1, 0, 1, 1, 2, ")))
                << k.click;
        }
    }
    // The gauge starts at 0 and loses 10 per mild click. The thirteen irritated clicks after the
    // seventh take nothing off, or it would end at -200.
    EXPECT_EQ(Number(aid::AID_1_286), -70);  // seven mild clicks, no lower bound
}

TEST_F(Behaviour, AMildClickDrawsItsAnimationAndKeepsItsPlaceInTheRangeWhileTheKindStays) {
    // The draw is rand / 32767 * 100. The bound 75.75 lies at 24821.0025, so 24821 is still just
    // under it and 24822 is over. The last quarter plays 17 again, like the first, which is why
    // both ends of the random range give the same animation.
    struct {
        int32_t rand;
        double animation;
    } cases[] = {  // each side of 25.25, 50.5 and 75.75: 8273 is 25.248, 8274 25.251, and so on
        {0, 17}, {8273, 17}, {8274, 32}, {16547, 32}, {16548, 28}, {24821, 28}, {24822, 17}, {32767, 17}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Write(aid::AID_1_286, N(50));
        // These are leftovers of another kind. Going from kind 3 to kind 2 must begin the new
        // range at its first line, 20; had the old place 2 been kept, the line would be 22.
        r().speechMode = N(3);
        r().speechIndex = N(2);
        NextRand(k.rand);
        Clear();
        Click();
        EXPECT_EQ(r().animNumber.GetDoubleValue(), k.animation) << k.rand;
        EXPECT_EQ(Number(aid::AID_1_286), 40);
        EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 20\", 0, 1, ")));
    }
    Clear();
    r().animNumber = N(0);
    Click();  // the same kind: the next line
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 21\", 0, 1, ")));
}

TEST_F(Behaviour, AClickWhileWalkingStopsTheWalkWhereItIsAndResetsTheIdleCount) {
    // The state of a villager on its way home: sent home, moving, with a movement handle to stop
    // and an idle count that is not 0, so that each reset can be seen.
    r().walkMode = N(2);
    r().walking = N(1);
    r().dexHandle = N(5);
    r().idleTime = N(9);
    Click();
    const auto calls = Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_THAT(calls, testing::IsSupersetOf({"STOPLOGIC(id#20)", "STOPDEX(5)", "STARTLOGIC(id#21, 920, -1, empty)",
                                              "STARTLOGIC(id#16, 2990, -1, empty)"}));
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    // The click halts the movement but leaves the walk mode at 2, so the villager still counts as
    // sent home.
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 2);
    EXPECT_EQ(r().idleTime.GetDoubleValue(), 0);
    EXPECT_EQ(CallsOf("STARTANIM").size(), 1u);
}

TEST_F(Behaviour, ExpressionFollowsTheWholeIrritationFromFourToSeven) {
    // The fraction is dropped before the choice: 5.5 counts as 5 and 7.5 as 7. From 4 to 7 each
    // whole number has its own entry and weight, while anything below 4, and also the top value 8,
    // falls to entry 2 at half weight.
    struct {
        double irritation, entry, weight;
    } cases[] = {{0, 2, 0.5}, {3.5, 2, 0.5}, {4, 8, 0.5}, {5.5, 2, 1}, {6, 3, 1}, {7.5, 7, 0.5}, {8, 2, 0.5}};
    for (const auto& k : cases) {
        r().excitement = N(k.irritation);
        Clear();
        Run(C::kExpression);
        EXPECT_EQ(r().exprHold.GetDoubleValue(), 500) << k.irritation;
        EXPECT_EQ(r().shownExprIndex.GetDoubleValue(), k.entry) << k.irritation;
        // The expected text is read from the villager's own pile, so the test checks which entry
        // was chosen without fixing the identifier that the entry holds.
        const std::string expr = host.Describe(*Read(aid::AID_4_343).PileAt(static_cast<int32_t>(k.entry)), e);
        EXPECT_THAT(CallsOf("STARTEXPR"),
                    ElementsAre(StartsWith("STARTEXPR(" + expr + ", 0, " + (k.weight == 1 ? "1" : "0.5") + ", ")))
            << k.irritation;
        EXPECT_THAT(CallsOf("STARTEXPR")[0], testing::EndsWith(", id#13)"));
    }
}

// ---------------------------------------------------------------- walking

TEST_F(Behaviour, FourHundredFromHomeIsHomeAndFartherSendsItHomeOnce) {
    // Exactly 400 still counts as home: the walk is stopped and the standing script started. Half
    // a unit more is enough to send the villager back.
    host.MoveObject(home, 0, 0, 400);
    r().walking = N(1);
    Run(C::kMarche);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"), ElementsAre(StartsWith("GETDISTANCE2D(@villager, @home, ")));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#21, 920, -1, empty)"));
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 0);
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
    host.MoveObject(home, 0, 0, 400.5);
    r().dexHandle = N(9046);
    Clear();
    Run(C::kMarche);
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("GETDISTANCE2D(@villager, @home, "), "STOPDEX(9046)",
                                     "STARTLOGIC(id#18, 920, -1, empty)"));
    EXPECT_EQ(r().walkMode.GetDoubleValue(), 2);
    // Still too far, but already in mode 2: a second decision must not start the return again, or
    // each run of Marche would put the walk off by another 920 ms.
    Clear();
    Run(C::kMarche);
    EXPECT_THAT(Names(), Not(Contains("STARTLOGIC")));
    Clear();
    // The return was started with a delay of 920 ms, so only now does the movement begin. It plays
    // animation 6, although the fixture sets the start-up slot to 16.
    host.Advance(920);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + "
                                                            "dex:0xB0107 + @home + dex:0x90107 + " + Anim(6) + ")")));
    ExpectHandleKept("STARTDEX", 1, N(9046), r().dexHandle);
    EXPECT_EQ(r().walking.GetDoubleValue(), 1);
    EXPECT_EQ(Number(aid::AID_1_705), 0.6);
    EXPECT_EQ(Number(aid::AID_1_111), 400);
}

TEST_F(Behaviour, TheLongIdleReturnWaitsForACountNothingRaises) {
    host.MoveObject(home, 0, 0, 100);
    // At 100 from home the distance gives no reason to return, so only the idle count can. The
    // bound is strict: 15 gives just the standing script, 15.5 the standing script and then the
    // return.
    for (double idle : {15.0, 15.5}) {
        r().idleTime = N(idle);
        Clear();
        Run(C::kMarche);
        EXPECT_EQ(CallsOf("STARTLOGIC").size(), idle > 15 ? 2u : 1u) << idle;
    }
    EXPECT_THAT(CallsOf("STARTLOGIC")[1], "STARTLOGIC(id#18, 920, -1, empty)");
    // A whole minute of ticks and walk choices leaves the count at 0.
    Make();
    host.Advance(60000);
    EXPECT_EQ(r().idleTime.GetDoubleValue(), 0);
}

TEST_F(Behaviour, TheReturnTargetBecomesOneAtTheThirtiethRunAndTwoAtTheSixtieth) {
    // The count starts at 0 and goes up by one per run. Start-up made the home element the return
    // target, and it stays so through run 29; run 30 puts 1 there, and run 60 puts 2 and sets the
    // count back to 0.
    for (int n = 1; n <= 60; ++n) {
        Run(C::kGestionMarche);
        if (n == 29) {
            EXPECT_EQ(r().returnTarget, Obj(home));
        }
        if (n == 30) {
            EXPECT_EQ(r().returnTarget.GetDoubleValue(), 1);
        }
    }
    EXPECT_EQ(r().returnTarget.GetDoubleValue(), 2);
    EXPECT_EQ(r().marcheCount.GetDoubleValue(), 0);
}

// ---------------------------------------------------------------- the slap

TEST_F(Behaviour, APlayerStrictlyNearerThanTwoHundredIsSlapped) {
    // At exactly 200 the script measures the distance and does nothing else; 199.9 is the nearest
    // step tried on the other side.
    Player(200);
    Run(C::kAttaque);
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("GETDISTANCE2D(@villager, @user, ")));
    Player(199.9);
    // A known handle for the animation already playing, so that the STARTANIM check can see it
    // handed on to the slap's animation.
    r().animHandle = N(9006);
    Clear();
    Run(C::kAttaque);
    EXPECT_THAT(Calls(), Contains("SETCAMVIBRPARAMS(5, 60, 0)"));
    EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(StartsWith("STARTANIM(" + Anim(21) + ", 0.5, 0, 1, 1, 0, 9006, ")));
    EXPECT_EQ(r().animNumber.GetDoubleValue(), 21);
    EXPECT_EQ(r().animHandle.GetDoubleValue(), host.endingIn(*e, C::kBougeFin));  // the slap's own handle
}

TEST_F(Behaviour, AfterTheSlapThePlayerIsPutBackAndTheWatchLooksEvery803Ms) {
    Player(100);
    // The times add up as follows: start-up sets the first look at 800 ms, the player is put back
    // 800 ms after the slap, at 1600, and the watch then starts again with its own period of 803,
    // which makes the next look fall at 2403. Each step stops 1 ms short first, to show that
    // nothing comes early.
    host.Advance(799);
    EXPECT_THAT(host.lines("SETCAMVIBRPARAMS(5, 60, 0)"), IsEmpty());
    host.Advance(1);  // the first look
    EXPECT_EQ(host.lines("SETCAMVIBRPARAMS(5, 60, 0)").size(), 1u);
    Clear();
    host.Advance(799);
    EXPECT_THAT(Names(), Not(Contains("SETPARENT")));
    host.Advance(1);
    EXPECT_THAT(Calls(), Contains(StartsWith("STARTLOGIC(id#23, 803, -1, ")));
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"SETPARENT(@user, @back)",
                                                "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)",
                                                "STOPLOGIC(id#16)", "STOPLOGIC(id#20)"}));
    EXPECT_EQ(r().walkTarget, Obj(home));  // the first return target
    Clear();
    host.Advance(802);
    EXPECT_THAT(CallsOf("SETCAMVIBRPARAMS"), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(CallsOf("SETCAMVIBRPARAMS").size(), 1u);  // the player, still near, is slapped again
}

// ---------------------------------------------------------------- the tick

TEST_F(Behaviour, AStuckWalkHomePutsTheVillagerOnItsHome) {
    // The villager is marked as walking though no movement was started, so the tick finds it in
    // the same place. It is then put on its home element at offset 0, 0, 0.
    r().walking = N(1);
    r().exprWeight = N(1);
    Run(C::kGestion);
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"UPDATEPOSITION(@villager, 1)", "HIDE(@villager)",
                                                "SETPARENT(@villager, @home)", "SETPOSITION(@villager, 5, 0, 0, 0)"}));
    EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());  // no idle animation while walking
}

TEST_F(Behaviour, TheTickPicksItsIdleAnimationByThePlayersDistanceAndItsDraws) {
    // Each draw on each side of its bound: 15 far off, 50 for an idle, 25.063, 50.125 and 75.188
    // for the row, 50 for the alternative; each band on each side of its edge.
    struct {
        // Each pair is the band in which one successive draw must fall, in the order the tick
        // draws. Beyond 2000 there is one draw, against 15. From 801 to 2000 a first draw under 50
        // allows an idle, a second picks the row and, in the upper two rows, a third picks the
        // alternative. At 800 and nearer the first draw already picks the row.
        double player;
        std::vector<std::pair<double, double>> draws;
        double number, repeat, mode;  // number 0: nothing played
    } cases[] = {
        {2001, {{14.95, 14.9999}}, 29, 1, 1},
        {2001, {{15.0, 15.05}}, 0, 1, 1},
        {2000, {{49.95, 49.9999}, {25.07, 25.12}}, 19, 2, 3},
        {2000, {{0, 49.9}, {25.0, 25.06}}, 45, 1, 3},
        {2000, {{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 41, 1, 3},
        {2000, {{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46, 1, 3},
        {2000, {{50.0, 50.05}}, 0, 1, 3},
        {801, {{0, 49.9}, {25.07, 25.12}}, 19, 2, 3},
        {800, {{25.0, 25.06}}, 29, 1, 3},
        {800, {{50.07, 50.12}}, 21, 2, 3},
        {800, {{50.13, 50.18}}, 21, 1, 3},
        {301, {{25.07, 25.12}}, 21, 2, 3},
    };
    QelData numbered;  // entry n holds identifier 5000 + n: none of them ends at once
    for (int32_t n = 1; n <= 52; ++n) numbered.PileAppend(QelData(5000 + n, IDT_KID));
    for (const auto& k : cases) {
        // A new villager for each case, so that no animation, handle or speech state carries over.
        Make();
        Write(aid::AID_4_542, numbered);
        Player(k.player);
        r().exprWeight = N(1);  // no expression this tick
        r().silence = N(0);     // no chatter draw
        // Seeded last, right before the tick, so that no draw made while setting up can use up one
        // of the bands.
        qel::test::SeedDraws(C::QelRandom(), k.draws);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().speechMode.GetDoubleValue(), k.mode) << k.player;
        const auto anims = CallsOf("STARTANIM");
        if (k.number == 0) {
            EXPECT_THAT(anims, IsEmpty()) << k.player;
            continue;
        }
        EXPECT_EQ(r().animNumber.GetDoubleValue(), k.number) << k.player << " " << k.draws.back().first;
        EXPECT_EQ(r().animRepeat.GetDoubleValue(), k.repeat) << k.player;
        ASSERT_FALSE(anims.empty()) << k.player;
        EXPECT_THAT(anims.back(), StartsWith("STARTANIM(" + Anim(static_cast<int32_t>(k.number)) + ", ")) << k.player;
    }
}

TEST_F(Behaviour, StandingFarFromThePlayerTheTickChattersOfKindOne) {
    r().exprWeight = N(1);
    r().silence = N(3);
    // A draw from 20 to 30 is over the bound of 15, so no far idle is played and the tick goes on
    // to chatter. It says the first line of the kind 1 range, 10, to nobody in particular.
    Draws({{20, 30}});  // no far idle
    Run(C::kGestion);
    EXPECT_EQ(r().speechMode.GetDoubleValue(), 1);
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 10\", 0, 1, ")));
    EXPECT_EQ(Read(aid::AID_1_439), qel::NoObject());
}

}  // namespace
}  // namespace villager_test
