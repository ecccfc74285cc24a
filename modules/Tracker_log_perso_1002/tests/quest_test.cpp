// The Manikai's clicks and stages, its lines, its tick, its walks and its turn.
#include "manikai_fixture.h"

namespace manikai_test {
namespace {

// Starts each test with a loaded character in stage 1, its texts in place and an empty call
// record. Clear comes last so that the calls made while loading do not count.
class Quest : public Manikai {
protected:
    void SetUp() override {
        Make();
        Texts();
        Clear();
    }
    // Replaces the engine's answer, so the turn can be tested at an exact angle without placing
    // anyone; the result goes into the call's argument 5.
    void Angle(double degrees) {
        host.SetAnswer("GETROTATIONANGLE", [degrees](qel::engine::LpiCall& call) { call[5] = QelData(degrees); });
    }
};

// ---------------------------------------------------------------- clicks and stages

TEST_F(Quest, EachObjectPlaysTheSoundAndItsAnimationAndTheFirstFoundOpensStageTwo) {
    struct {
        Object* object;
        double animation;
    } cases[] = {{&object1, 2}, {&object2, 30}, {&object3, 19}};
    for (const auto& k : cases) {
        // Stage and flags go back to the start, so that each object in turn is the first one
        // found.
        r().stage = N(1);
        r().clicked1 = r().clicked2 = r().clicked3 = N(0);
        // The round before left stage 2's range 39 to 41 here; starting again from 20 to 22 shows
        // that this click brings the new one.
        Write(aid::AID_1_184, N(20));
        Write(aid::AID_1_188, N(22));
        // Starting from kind 3 makes the click change the kind to 2, which resets the step, so the
        // answer is the first line of the range, 39.
        r().talkKind = N(3);
        Write(aid::AID_1_449, N(3));  // the speaker's two options, each in its own slot
        Write(aid::AID_1_450, N(4));
        r().speechHandle = N(9055);  // a line still running: its handle is reused
        Clear();
        ClickOn(*k.object);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(StartsWith("SOUNDSTART2(id#152, 50, 50, 100, 0, 0, 1000, ")));
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(StartsWith("STARTANIM(" + Anim(k.animation) + ", 1, 0, 1, 1, 2, empty, id#8)")));
        EXPECT_EQ(r().stage.GetDoubleValue(), 2);
        // Answered at once from the new range of kind 2.
        EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre("STARTDIRE(\"line 39\", 0, 1, 3, 4, 9055, empty, empty)"));
        ExpectHandleKept("STARTDIRE", 5, N(9055), r().speechHandle);
        EXPECT_THAT(CallsOf("SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(no-id, 39)"));
        EXPECT_EQ(Number(aid::AID_1_192), 23);
        EXPECT_EQ(Number(aid::AID_1_185), 24);
        EXPECT_EQ(Number(aid::AID_1_188), 41);
    }
}

// Object 2 is clicked twice, but each object has a flag of its own, so the repeat adds nothing and
// the stage stays at 2 until the other two are found.
TEST_F(Quest, AllThreeFoundOpenStageThreeAndStartTheWalkChoices) {
    ClickOn(object2);
    ClickOn(object2);  // found again: no stage
    EXPECT_EQ(r().stage.GetDoubleValue(), 2);
    ClickOn(object1);
    Clear();
    ClickOn(object3);
    EXPECT_EQ(r().stage.GetDoubleValue(), 3);
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"STOPLOGIC(id#16)", "STARTLOGIC(id#16, 2990, -1, empty)"}));
    // Both ranges must have changed to those of stage 3: 25 to 26 for spontaneous lines and 42 to
    // 44 for answers.
    EXPECT_EQ(Number(aid::AID_1_192), 25);
    EXPECT_EQ(Number(aid::AID_1_185), 26);
    EXPECT_EQ(Number(aid::AID_1_184), 42);
    EXPECT_EQ(Number(aid::AID_1_188), 44);
}

TEST_F(Quest, ClicksOnItselfIrritateItUpToEightButEarlyNeverInKindThree) {
    // Nine clicks, one more than the ceiling, so the 8 checked after the loop shows the cap and
    // not just the count.
    for (int n = 1; n <= 9; ++n) {
        Clear();
        ClickSelf();
        EXPECT_EQ(r().talkKind.GetDoubleValue(), 2) << n;
        const double a = r().animIndex.GetDoubleValue();
        // The draw is left open here, so either of the two animations is accepted; which side of
        // 50 gives which is not tested in this place.
        EXPECT_TRUE(a == 46 || a == 45) << a;
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre("STARTANIM(" + Anim(a) + ", 0.7, 0, 1, 1, 2, empty, id#8)")) << n;
    }
    EXPECT_EQ(r().irritation.GetDoubleValue(), 8);
    Clear();
    ClickOn(stranger);  // past entry 3 of the pile: the character itself
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(r().stage.GetDoubleValue(), 1);
}

// The table gives the irritation before the click, and the click adds 1: from 3 it becomes 4 and
// plays 34. From 8 it would be 9, is held at 8 and plays 36, the same as from 7.
TEST_F(Quest, LaterAClickAboveThreeIsIrritatedAndAlwaysAnsweredWithTheFirstLineOfKindThree) {
    r().stage = N(4);
    struct {
        double irritationBefore, animation;
    } cases[] = {{3, 34}, {4, 33}, {5, 37}, {6, 37}, {7, 36}, {8, 36}};
    for (const auto& k : cases) {
        r().irritation = N(k.irritationBefore);
        // Cleared so that the animation read after the click can only come from that click.
        r().animIndex = N(0);
        Clear();
        ClickSelf();
        EXPECT_EQ(r().talkKind.GetDoubleValue(), 3);
        EXPECT_EQ(r().animIndex.GetDoubleValue(), k.animation) << k.irritationBefore;
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre("STARTANIM(" + Anim(k.animation) + ", 1, 0, 1, 1, 2, empty, id#8)"))
            << k.irritationBefore;
        EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 30\", 0, 1, ")));
    }
    // At 3 after the click, the mild answer: 35, or 34 on a draw below 50.
    for (auto [lo, hi, animation] : {std::tuple{49.95, 49.9999, 34.0}, std::tuple{50.0, 50.05, 35.0}}) {
        // One below the bound: the click makes it 3, which is not above 3, so the answer stays in
        // kind 2.
        r().irritation = N(2);
        Draws({{lo, hi}});
        Clear();
        ClickSelf();
        EXPECT_EQ(r().talkKind.GetDoubleValue(), 2);
        EXPECT_EQ(r().animIndex.GetDoubleValue(), animation);
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre("STARTANIM(" + Anim(animation) + ", 1, 0, 1, 1, 2, empty, id#8)"));
    }
}

// ---------------------------------------------------------------- lines

TEST_F(Quest, RangesCycleAndABackwardRangeSaysItsFirstEntry) {
    struct {
        double first, last;
        std::vector<std::string> said;
    } cases[] = {{20, 22, {"line 20", "line 21", "line 22", "line 20"}},
                 {25, 25, {"line 25", "line 25"}},
                 {26, 24, {"line 26", "line 26"}}};
    for (const auto& k : cases) {
        Write(aid::AID_1_184, N(k.first));
        Write(aid::AID_1_188, N(k.last));
        r().talkKind = N(2);
        r().talkStep = N(0);
        std::vector<std::string> said;
        for (size_t n = 0; n < k.said.size(); ++n) {
            // Parle clears the urge each time, and from the second line on the step is no longer
            // 0, so without this it would stay silent.
            r().talkUrge = N(3);
            Clear();
            Run(C::kParle);
            // The text begins after the 11 characters of the call's name, bracket and quote, and
            // runs to the next quote.
            for (const std::string& c : CallsOf("STARTDIRE")) said.push_back(c.substr(11, c.find('"', 11) - 11));
        }
        EXPECT_EQ(said, k.said) << k.first << "-" << k.last;
        EXPECT_EQ(r().talkUrge.GetDoubleValue(), 0);
    }
    // A kind outside 1 to 3 says the first line of kind 1, whatever its step.
    for (double kind : {0.0, 4.0}) {
        r().talkKind = N(kind);
        r().talkStep = N(1);
        r().talkUrge = N(3);
        Clear();
        Run(C::kParle);
        EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 10\", "))) << kind;
    }
}

// An answer of kind 2 or 3 stops the walk, except in stage 3, where the character must reach its
// destination; a spontaneous line of kind 1 leaves it walking. In each case the line itself is
// said, so partner, state and flag are checked for all rows.
TEST_F(Quest, AnAnswerStopsTheCharacterButNotOnItsWayInStageThreeNorForASpontaneousLine) {
    struct {
        double stage, kind;
        bool stops;
    } cases[] = {{1, 2, true}, {4, 3, true}, {3, 2, false}, {4, 1, false}};
    for (const auto& k : cases) {
        r().stage = N(k.stage);
        r().talkKind = N(k.kind);
        r().talkUrge = N(3);
        r().walking = N(1);
        // A known handle, so that the stop can be seen to name the walk that was running.
        r().dexHandle = N(6);
        Clear();
        Run(C::kParle);
        if (k.stops) {
            EXPECT_THAT(Calls(), testing::IsSupersetOf({"STOPDEX(6)", "STOPLOGIC(id#16)", "STARTLOGIC(id#18, 1080, -1, empty)"}));
            EXPECT_EQ(r().walking.GetDoubleValue(), 0);
        } else {
            EXPECT_THAT(Names(), Not(Contains("STOPDEX"))) << k.stage << " " << k.kind;
        }
        EXPECT_EQ(Read(aid::AID_1_439), Obj(host.User()));
        EXPECT_EQ(Number(aid::AID_1_437), 3);
        EXPECT_EQ(Number(aid::AID_1_52), 1);
    }
}

TEST_F(Quest, TheTickTalksOnlyNearWithAnUrgeAboveSixAndCapsTheUrgeAtOneHundred) {
    // Urge 4 is 7 after the tick: a chance of 2.333 (rand 764 is 2.3316, 765 is 2.3347); 99 is
    // capped at 100: one in three (10922 is 33.332, 10923 is 33.335).
    struct {
        double distance, urgeBefore;
        int32_t draw;
        // The third row fails on distance alone: at exactly 1000 even a draw of 0 does not talk.
        // The fourth fails on the urge: 3 becomes 6, which is not above 6.
        bool talks;
    } cases[] = {{999, 4, 764, true},    {999, 4, 765, false},    {1000, 4, 0, false},
                 {999, 3, 0, false},     {999, 99, 10922, true},  {999, 99, 10923, false}};
    for (const auto& k : cases) {
        Player(k.distance);
        r().talkUrge = N(k.urgeBefore);
        r().talkKind = N(2);
        // With an animation asked and a face shown, the tick draws for neither, so the number set
        // by NextRand goes to the decision to talk.
        r().animIndex = N(5);  // no idle choice
        r().exprWeight = N(1);
        NextRand(k.draw);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(CallsOf("STARTDIRE").size(), k.talks ? 1u : 0u) << k.distance << " " << k.urgeBefore;
        // A spontaneous line is of kind 1: the first of its range.
        EXPECT_EQ(r().talkKind.GetDoubleValue(), k.talks ? 1 : 2) << k.distance << " " << k.urgeBefore;
        if (k.talks) {
            EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 10\", ")));
        }
    }
    // Out of reach nothing is said, so the urge is not cleared and can be read after the tick.
    Player(90000);
    // 97 reaches exactly 100 and keeps its step of 2; 98 goes over, is capped and restarts the
    // range.
    for (auto [before, after, step] : {std::tuple{97.0, 100.0, 2.0}, std::tuple{98.0, 100.0, 0.0}}) {
        r().talkUrge = N(before);
        r().talkStep = N(2);
        Run(C::kGestion);
        EXPECT_EQ(r().talkUrge.GetDoubleValue(), after);
        EXPECT_EQ(r().talkStep.GetDoubleValue(), step) << before;
    }
}

TEST_F(Quest, AnIdleAnimationChosenWhileWalkingStaysChosenAndUnplayed) {
    r().walking = N(1);
    r().exprWeight = N(1);
    Player(90000);
    // The first draw, below 50, allows an idle, the second gives row 1, and the third, at 60 or
    // more, keeps 42 instead of its alternative 41.
    Draws({{0, 10}, {0, 10}, {60, 70}});  // an idle, n = 1
    Run(C::kGestion);
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 42);  // stage 1, n = 1; the further draw not below 50
    EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
    // Nor is the animation looked up: the walk's next distance query is handed the further draw.
    Clear();
    Run(C::kMarche);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"),
                ElementsAre(::testing::MatchesRegex(R"(GETDISTANCE2D\(@manikai, @user, 6[0-9](\.[0-9]+)?\))")));
    Clear();
    Run(C::kGestion);
    // The row number is computed with FLOOR, so its absence shows that the second tick did not
    // choose again while 42 was still pending.
    EXPECT_THAT(Names(), Not(Contains("FLOOR")));
}

// The irritation counts by its whole part: 3.9 still gives the calm face, and 7.5 gives entry 8
// where 8 gives entry 2. Calm faces are held for 500, irritated ones for 3333 at full weight.
TEST_F(Quest, TheExpressionFollowsTheIrritationAndKeepsItsHandle) {
    // The weight's draw about 50 (0.3 + d / 200); a calm face takes entry 5 on a second draw
    // below 30, 4 from 30 on.
    struct {
        double irritation;
        std::pair<double, double> calmDraw;
        double index, weight, hold;
    } cases[] = {{0, {29.95, 29.9999}, 5, 0.55, 500}, {0, {30.0, 30.05}, 4, 0.55, 500},
                 {3.9, {30.0, 30.05}, 4, 0.55, 500},  {4, {0, 100}, 6, 1, 3333},
                 {5, {0, 100}, 3, 1, 3333},           {6, {0, 100}, 7, 1, 3333},
                 {7.5, {0, 100}, 8, 1, 3333},         {8, {0, 100}, 2, 1, 3333}};
    for (const auto& k : cases) {
        r().irritation = N(k.irritation);
        r().exprHandle = N(9012);
        // The first draw sets the calm weight: about 50 gives 0.3 + 0.25 = 0.55. The second
        // decides between the two calm entries.
        Draws({{49.99, 50.01}, k.calmDraw, {0, 100}});
        Clear();
        Run(C::kExpression);
        EXPECT_NEAR(r().exprWeight.GetDoubleValue(), k.weight, 0.0001) << k.irritation;
        EXPECT_EQ(r().exprHoldDelay.GetDoubleValue(), k.hold) << k.irritation;
        const std::string face = host.Describe(*Read(aid::AID_4_343).PileAt(static_cast<int32_t>(k.index)), e);
        EXPECT_THAT(CallsOf("STARTEXPR"), ElementsAre(qel::test::Like("STARTEXPR(" + face + ", 0, %, %, 9012, id#12)")))
            << k.irritation << " " << k.calmDraw.first;
        qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, N(9012), r().exprHandle);
    }
}

// A second draw of 25.0 to 25.06 falls in row 1 and one of 25.07 in row 2, since the bounds are
// multiples of 100 / 3.99. Row 1 of the later stages gives 38 and row 2 gives 19, both without a
// further draw, so those cases list two draws.
TEST_F(Quest, TheIdleAnimationFollowsTheStageAndItsDraws) {
    // Chosen while walking, so it stays chosen. Each draw on each side of its bound: 50 for an
    // idle, 25.063, 50.125 and 75.188 for the row, 50 for the further draw.
    struct {
        double stage;
        std::vector<std::pair<double, double>> draws;
        double animation, speed, count;  // animation 0: none chosen
    } cases[] = {
        {1, {{0, 49.9}, {25.0, 25.06}, {49.95, 49.9999}}, 41, 0.7, 1},
        {1, {{0, 49.9}, {25.0, 25.06}, {50.0, 50.05}}, 42, 0.7, 1},
        {2, {{0, 49.9}, {25.07, 25.12}, {49.95, 49.9999}}, 45, 0.7, 1},
        {2, {{0, 49.9}, {25.07, 25.12}, {50.0, 50.05}}, 46, 0.7, 1},
        {1, {{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 41, 0.7, 1},
        {2, {{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46, 0.7, 1},
        {1, {{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45, 0.7, 1},
        {4, {{49.95, 49.9999}, {25.0, 25.06}}, 38, 0.8, 1},
        {4, {{0, 49.9}, {25.07, 25.12}}, 19, 0.5, 2},
        {3, {{0, 49.9}, {50.07, 50.12}}, 19, 0.5, 2},
        {4, {{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 41, 0.7, 1},
        {4, {{0, 49.9}, {75.14, 75.18}, {50.0, 50.05}}, 42, 0.7, 1},
        {4, {{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46, 0.7, 1},
        {4, {{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45, 0.7, 1},
        {4, {{50.0, 50.05}}, 0, 1, 1},
    };
    Player(90000);  // no chatter draw
    for (const auto& k : cases) {
        r().stage = N(k.stage);
        r().walking = N(1);
        r().exprWeight = N(1);
        r().animIndex = N(0);
        // Preset to 1, so the last case, where the first draw allows no idle, can show that speed
        // and count were left alone.
        r().animSpeed = r().animCount = N(1);
        qel::test::SeedDraws(C::QelRandom(), k.draws);
        Clear();
        Run(C::kGestion);
        // The remainder keeps the index valid for the case that lists a single draw.
        EXPECT_EQ(r().animIndex.GetDoubleValue(), k.animation) << k.stage << " " << k.draws[1 % k.draws.size()].first;
        EXPECT_EQ(r().animSpeed.GetDoubleValue(), k.speed) << k.animation;
        EXPECT_EQ(r().animCount.GetDoubleValue(), k.count) << k.animation;
    }
}

// ---------------------------------------------------------------- walking

TEST_F(Quest, StageThreesWalkWatchesItsZoneAndArrivesStrictlyWithinThreeHundred) {
    r().stage = N(3);
    // The player's own gravity; a fifth of it is the 1 that the second SETGRAVITY must set.
    host.User().kept["gravity"] = N(5);
    for (double at : {300.0, 299.5}) {
        host.MoveObject(destination, 0, 0, at);
        r().dexHandle = N(9045);
        Clear();
        Run(C::kMarche);
        ExpectHandleKept("STARTDEX", 1, N(9045), r().dexHandle);
        const auto calls = Calls();
        ASSERT_GE(calls.size(), 6u);
        EXPECT_EQ(calls[0], "FXSETPARAM(@effect, 0, 20000, -9999, -9999, -9999)");
        EXPECT_EQ(calls[1], "STOPLOGIC(id#18)");
        EXPECT_THAT(calls[2], StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @destination + "
                                         "dex:0x90107 + " + Anim(16) + "), "));
        EXPECT_THAT(calls[2], testing::EndsWith(", id#17)"));
        EXPECT_EQ(calls[3], "STOPLOGIC(id#16)");
        EXPECT_EQ(calls[4], "WATCH(@manikai, @zone, 0, -1, 1)");
        EXPECT_EQ(r().walking.GetDoubleValue(), 1);
        EXPECT_EQ(r().stage.GetDoubleValue(), at < 300 ? 4 : 3) << at;
    }
    // The record is cleared in each round, so these are the calls of the arriving run: the effect
    // goes on at its start and off, as the second call, at the arrival.
    EXPECT_THAT(CallsOf("FXSETPARAM")[1], "FXSETPARAM(@effect, 0, 0, -9999, -9999, -9999)");
    EXPECT_THAT(CallsOf("SETGRAVITY"), ElementsAre("SETGRAVITY(@user, empty)", "SETGRAVITY(@user, 1)"));
    EXPECT_EQ(Number(aid::AID_1_192), 27);
    EXPECT_EQ(Number(aid::AID_1_185), 33);
    EXPECT_EQ(Number(aid::AID_1_184), 45);
    EXPECT_EQ(Number(aid::AID_1_188), 47);
}

TEST_F(Quest, LaterItFollowsAPlayerBeyondOneAndAHalfTimesItsDistanceMostlyToTheRoamTarget) {
    r().stage = N(4);
    // The follow distance is 400, so 600 is exactly one and a half times it and must not start a
    // walk; 600.5 below does.
    Player(600);
    Run(C::kMarche);
    EXPECT_THAT(Names(), Not(Contains("STARTDEX")));
    struct {
        double lo, hi;
        std::string to;
    } cases[] = {{79.95, 79.9999, "@roam"}, {80.0, 80.05, "@user"}};
    // Only the draw differs between the rows: just under 80 goes to the roam target, 80 itself to
    // the player.
    for (const auto& k : cases) {
        Player(600.5);
        Draws({{k.lo, k.hi}});
        Clear();
        Run(C::kMarche);
        EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(testing::HasSubstr("dex:0xB0107 + " + k.to + " + "))) << k.lo;
        EXPECT_THAT(Calls(), Contains("STOPLOGIC(id#16)"));
    }
}

// The whole sequence is matched in order: the standing animation, then the turn timer, then the
// walk timer, which lets Marche choose the next walk.
TEST_F(Quest, TheEndOfAWalkStandsTurnsAndChoosesAgain) {
    r().walking = N(1);
    Run(C::kFinMarche);
    EXPECT_THAT(Calls(), ElementsAre(StartsWith("STARTANIM(" + Anim(19) + ", 1, 0, 1, 2, 1, "),
                                     "STARTLOGIC(id#18, 1080, -1, empty)", "STARTLOGIC(id#16, 2990, -1, empty)"));
    EXPECT_EQ(r().walking.GetDoubleValue(), 0);
}

// The size of the angle counts, not its sign: 5 is not enough and -5.5 is. In stage 2 the script
// returns before it asks for the angle, so no call is made at all.
TEST_F(Quest, ItTurnsFromStageThreeOnByMoreThanFiveDegrees) {
    struct {
        double stage, angle;
        bool turns;
    } cases[] = {{2, 90, false}, {3, 5, false}, {3, -5.5, true}, {4, 90, true}};
    for (const auto& k : cases) {
        r().stage = N(k.stage);
        Angle(k.angle);
        Clear();
        Run(C::kSeTourner);
        if (k.stage < 3) {
            EXPECT_THAT(Calls(), IsEmpty());
            continue;
        }
        EXPECT_EQ(CallsOf("STARTANIMROTATE").size(), k.turns ? 1u : 0u) << k.angle;
    }
}

}  // namespace
}  // namespace manikai_test
