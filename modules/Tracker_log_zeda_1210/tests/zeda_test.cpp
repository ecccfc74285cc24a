// The Zeda: frame, start-up, tick, walks to fruit and player, eating, the fall, talk and clicks.
#include "frame_checks.h"
#include "zeda_fixture.h"

namespace zeda_test {
namespace {

using namespace qel::lpi;

TEST_F(Zeda, FrameServesFortyEightAttributesAndPostsNoChangeMessage) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.posts = false;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = C::kZedaActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    // AID_1_623 stands twice in this list: among the base's four, and again as the 46th of the
    // Zeda's own 48, which the last check of this test reads back by its position.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_OBJECT_PILE,
                    aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189, aid::AID_1_190,
                    aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306, aid::AID_2_305, aid::AID_1_720,
                    aid::AID_1_721, aid::AID_1_722, aid::AID_1_723, aid::AID_1_724, aid::AID_1_725, aid::AID_1_726,
                    aid::AID_1_727, aid::AID_1_728, aid::AID_1_187, aid::AID_3_703, aid::AID_1_393, aid::AID_1_398,
                    aid::AID_1_449, aid::AID_1_450, aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628,
                    aid::AID_2_111, aid::AID_1_111, aid::AID_1_336, aid::AID_1_619, aid::AID_1_542, aid::AID_1_705,
                    aid::AID_1_286, aid::AID_1_345, aid::AID_4_542, aid::AID_4_343, aid::AID_4_578, aid::AID_1_437,
                    aid::AID_1_439, aid::AID_1_52,  aid::AID_1_623, aid::AID_CLICK, aid::AID_CLICK_2};
    f.binding = {ADDPILE.id,  GETUSERSID.id, STARTLOGIC.id,    PILEENTRY.id, WATCH.id,        UPDATEPOSITION.id,
                 GETDISTANCE2D.id, FLOOR.id, FXSETPARAM.id,    ABS.id,       GETDISTANCE.id,  GETENCENTRY.id,
                 STOPDEX.id,  STOPLOGIC.id,  STARTDIRE.id,     STOPANIM.id,  STARTANIM.id,    STARTEXPR.id,
                 STARTDEX.id, GETROTATIONANGLE.id, STARTANIMROTATE.id, CHECKPILE.id, SOUNDSTART2.id,
                 GETPOSITION.id, SETPARENT.id, SETPOSITION.id, CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);

    Make();
    Clear();
    // A write that posts nothing must still be kept, so the value is read back as well.
    Write(aid::AID_3_703, N(5));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    EXPECT_EQ(Number(aid::AID_3_703), 5);
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(r().GetVariable(r().C::qelLevel_.firstVariable + 46, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
}

// Init's start values, each a number rather than left empty (which would read 0 as well).
TEST_F(Zeda, InitGivesTheScriptVariablesTheirStartValues) {
    Make(93, 0);  // Init alone: no activation
    const C& c = r();
    // The 28 pairs mirror InitialValues: 23 zeros, three ones and the two last coordinates. A
    // member added there needs its pair here.
    qel::test::ExpectStartNumbers(c.animIndex, {
        {c.animIndex, 0}, {c.blinkEndKey, 0}, {c.expressionWeight, 0}, {c.expressionIndex, 0},
        {c.lastExpressionIndex, 0}, {c.expressionHoldTime, 0}, {c.playerDistance, 0}, {c.excitement, 0},
        {c.walkTarget, 0}, {c.ticksSinceClick, 0}, {c.bodyAnimHandle, 0}, {c.speechIndex, 0}, {c.talkUrge, 0},
        {c.tempA, 0}, {c.tempB, 0}, {c.tempC, 0}, {c.walkRequested, 0}, {c.walkAnimIndex, 0}, {c.blendTime, 0},
        {c.expressionId, 0}, {c.loopIndex, 0}, {c.walking, 0}, {c.idleTime, 0}, {c.animSpeed, 1}, {c.animRepeat, 1},
        {c.speechKind, 1}, {c.lastX, 10000}, {c.lastZ, 10000}});
}

// Without a surface no script answers, calls or writes.
TEST_F(Zeda, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Zeda, StartUpWatchesTheFourFruitsAndLooksForAWalkAtOnce) {
    Make(93, 0);
    Clear();
    host.Activate(*e, 7);
    const auto calls = Calls();
    ASSERT_GE(calls.size(), 12u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    // By their keys these are CligneOeil, Gestion, HumeurReduc and TestChuteVide, each armed with
    // its own delay.
    const char* timers[] = {"STARTLOGIC(id#9, 2033, -1, ", "STARTLOGIC(id#4, 3050, -1, ", "STARTLOGIC(id#15, 1450, -1, ",
                            "STARTLOGIC(id#21, 4010, -1, "};
    for (size_t i = 0; i < 4; ++i) EXPECT_THAT(calls[1 + i], StartsWith(timers[i])) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[5 + i], "WATCH(@zeda, @fruit" + std::to_string(i + 1) + ", 0, -1, 1)");
    EXPECT_EQ(calls[9], "UPDATEPOSITION(@zeda, 1)");
    EXPECT_EQ(calls[10], "FLOOR(16.5, 5)");  // the walk animation's entry, rounded down through FLOOR
    EXPECT_THAT(calls[11], StartsWith("GETDISTANCE(@zeda, @fruit1, "));  // Marche
    EXPECT_EQ(calls.back(), "CALLBACKONEVENT(@zeda, 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    // The slot 16.5 is floored to entry 16, which holds the identifier at 24 + 9 = 33. Entries and
    // block places do not run in step: face entry 9 below is at 24 + 29 = 53.
    EXPECT_EQ(r().walkAnimId, Id(C::kZedaBlock + 9));
    EXPECT_EQ(r().lastX.GetDoubleValue(), -10000);
    EXPECT_EQ(*Read(aid::AID_4_343).PileAt(9), Id(C::kZedaBlock + 29));
    // The species is compared by its whole part, so 93.99 still puts on the body with its 52
    // animations, while 92 and 94 leave the pile empty. The click callback is registered in each
    // case.
    for (double other : {92.0, 93.99, 94.0}) {
        Clear();
        Make(other);
        EXPECT_EQ(Read(aid::AID_4_542).PileSize(), other == 93.99 ? 52 : 0) << other;
        EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), 1u) << other;
    }
}

TEST_F(Zeda, TheTickGrowsTheNeedsCapsTheUrgeToTalkAndIdlesFarOnlyWithTwentyNine) {
    Make();
    // Hunger at 99.995 would grow past 100 and is cut to it, while attention shows the plain step
    // of 0.01. The urge goes from 99 to 102, which is above 100: it is cut back to 100 and the
    // speech index starts over at 0.
    Write(aid::AID_1_345, N(99.995));
    r().talkUrge = N(99);
    r().speechIndex = N(2);
    // Speed and repeat begin away from 1, so that the checks below show the tick setting them for
    // the animation it picks.
    r().expressionWeight = N(1);
    r().animSpeed = N(0.5);
    r().animRepeat = N(3);
    Draws({{49.95, 49.9999}, {14.95, 14.9999}});  // beyond 2000: the far animation, each draw just below its bound
    Run(C::kGestion);
    EXPECT_EQ(Number(aid::AID_1_345), 100);
    EXPECT_NEAR(Number(aid::AID_1_286), 0.01, 1e-12);
    EXPECT_EQ(r().talkUrge.GetDoubleValue(), 100);
    EXPECT_EQ(r().speechIndex.GetDoubleValue(), 0);
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 29);
    EXPECT_EQ(r().animSpeed.GetDoubleValue(), 1);
    EXPECT_EQ(r().animRepeat.GetDoubleValue(), 1);
    EXPECT_EQ(r().ticksSinceClick.GetDoubleValue(), 3);
    // The tick sets all three speech effects to 0; this is the value that Parle raises to 4000 on
    // one of them when a line is spoken.
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx1, 0, 0, -1000, -1000, -1000)",
                                                   "FXSETPARAM(@fx2, 0, 0, -1000, -1000, -1000)",
                                                   "FXSETPARAM(@fx3, 0, 0, -1000, -1000, -1000)"));
    // Standing, Bouge stops the last animation by its handle and keeps the new one's.
    r().walking = N(0);
    r().animIndex = N(17);
    r().bodyAnimHandle = N(9031);
    Clear();
    Run(C::kBouge);
    EXPECT_THAT(Calls(), ElementsAre("STOPANIM(9031)", StartsWith("FLOOR(17, "), StartsWith("STARTANIM(" + Anim(17) + ", ")));
    // The old handle is planted as 9031 so that two things can be told apart: STOPANIM has to get
    // the old one, and the member has to hold what STARTANIM gave back.
    ExpectHandleKept("STARTANIM", 6, N(9031), r().bodyAnimHandle);
    // While walking the body animation waits, and Bouge neither stops nor starts one.
    r().walking = N(1);
    r().animIndex = N(17);
    Clear();
    Run(C::kBouge);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 17);
    // An urge that comes to 100 exactly is not above it: the cycle keeps its place.
    r().talkUrge = N(97);
    r().speechIndex = N(2);
    Run(C::kGestion);
    EXPECT_EQ(r().talkUrge.GetDoubleValue(), 100);
    EXPECT_EQ(r().speechIndex.GetDoubleValue(), 2);
}

TEST_F(Zeda, NearerTheTickPlaysItsRowsByTheDrawOnEachSideOfTheirBounds) {
    // The row's draw on each side of 25.063, 50.125 and 75.188; the idle's and the alternative's
    // on each side of 50.
    struct {
        // The first draw decides whether to idle at all (below 50), the second picks the row and
        // the third one of two animations. A row draw below 25.063 gives 45 at speed 0.8, below
        // 50.125 gives 19 played twice, below 75.188 gives 41 or 42, and above that 45 or 46. The
        // first two rows take no third draw.
        std::vector<std::pair<double, double>> draws;
        double number, speed, repeat;  // number 0: nothing played
    } cases[] = {
        {{{49.95, 49.9999}, {25.0, 25.06}}, 45, 0.8, 1},
        {{{0, 49.9}, {25.07, 25.12}}, 19, 1, 2},
        {{{0, 49.9}, {50.13, 50.18}, {49.95, 49.9999}}, 41, 0.7, 1},
        {{{0, 49.9}, {75.14, 75.18}, {50.0, 50.05}}, 42, 0.7, 1},
        {{{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45, 0.7, 1},
        {{{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46, 0.7, 1},
        {{{50.0, 50.05}}, 0, 1, 1},
    };
    QelData numbered;  // entry n holds identifier 5000 + n: none of them ends at once
    for (int32_t n = 1; n <= 52; ++n) numbered.PileAppend(QelData(5000 + n, IDT_KID));
    for (const auto& k : cases) {
        Make();
        Write(aid::AID_4_542, numbered);
        // At exactly 2000 the player still counts as near; the far animation of the test before
        // needs him beyond that.
        host.MoveObject(host.User(), 2000, 0, 0);
        r().expressionWeight = N(1);
        qel::test::SeedDraws(C::QelRandom(), k.draws);
        Clear();
        Run(C::kGestion);
        // The message shows the second draw, the one that picks the row, or the first where a case
        // has only one.
        EXPECT_EQ(r().animIndex.GetDoubleValue(), k.number) << k.draws[1 % k.draws.size()].first;
        if (!k.number) {
            EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
            continue;
        }
        EXPECT_EQ(r().animSpeed.GetDoubleValue(), k.speed) << k.number;
        EXPECT_EQ(r().animRepeat.GetDoubleValue(), k.repeat) << k.number;
        EXPECT_THAT(CallsOf("STARTANIM"),
                    ElementsAre(StartsWith("STARTANIM(" + Anim(static_cast<int32_t>(k.number)) + ", " +
                                           host.Describe(N(k.speed), e) + ", 0, 1, " + host.Describe(N(k.repeat), e) +
                                           ", 2, ")));
    }
}

TEST_F(Zeda, AWalkingTickEndsAStuckWalkOrOneForAnotherFruitInReach) {
    Make();
    r().walking = N(1);
    r().walkTarget = Obj(*fruits[0]);
    r().expressionWeight = N(1);
    host.MoveObject(e->object(), 10, 0, 5);  // moved 15 since start-up: stuck
    Clear();
    Run(C::kGestion);
    // A stuck walk ends once and the tick goes no further with it, which is why no distance to a
    // fruit is asked for.
    EXPECT_EQ(CallsOf("STOPDEX").size(), 1u);
    EXPECT_THAT(CallsOf("GETDISTANCE"), IsEmpty());  // the fruits are not looked at
    // Not stuck: every other fruit is looked at, and each in reach ends the walk again.
    r().walking = N(1);
    host.MoveObject(e->object(), 100, 0, 5);
    host.MoveObject(*fruits[1], 100, 0, 4000);
    host.MoveObject(*fruits[2], 100, 0, 4500);
    // Each fruit other than the target gets a draw of its own, and one below 10 ends the walk
    // whatever the distance. The first two draws stay at 10 or more, so only reach can end the
    // walk for those fruits.
    Draws({{10, 100}, {10, 100}, {10.0, 10.05}});  // the far fruit's draw at 10: no end for it
    Clear();
    Run(C::kGestion);
    // Three distances for four fruits, as the walk's own target is passed over. The second and
    // third fruit, 3995 and 4495 away, each end the walk; the fourth is at 33000 and, with its
    // draw at 10, does not.
    EXPECT_EQ(CallsOf("GETDISTANCE").size(), 3u);
    EXPECT_EQ(CallsOf("STOPDEX").size(), 2u);
    // Just below 10 the far fruit ends the walk too.
    r().walking = N(1);
    host.MoveObject(e->object(), 200, 0, 5);
    Draws({{10, 100}, {10, 100}, {9.95, 9.9999}});
    Clear();
    Run(C::kGestion);
    EXPECT_EQ(CallsOf("STOPDEX").size(), 3u);
    // Each axis against its own last value: 10 across and 5 along from (200, 5) is stuck.
    r().walking = N(1);
    // Compared crosswise, 210 against 5 and 10 against 200, the move would come to 395 and the
    // walk would go on. Each against its own it is 10 + 5 = 15, too little for a walk that gets
    // anywhere.
    host.MoveObject(e->object(), 210, 0, 10);
    Clear();
    Run(C::kGestion);
    EXPECT_EQ(CallsOf("STOPDEX").size(), 1u);
    EXPECT_THAT(CallsOf("GETDISTANCE"), IsEmpty());
}

TEST_F(Zeda, TheTickChattersNearWithAThirdOfTheUrgeAsItsChance) {
    // The urge before the tick (3 more after it, capped at 100) and the draw (rand: 3276 is 9.998,
    // 3277 is 10.001, 10922 is 33.332, 10923 is 33.335).
    struct {
        // An urge of 27 grows to 30, a chance of 10: 9.998 talks and 10.001 does not. The grown
        // urge must also be above 6, so 3 stays silent even at a draw of 0 while 4, grown to 7,
        // talks. From 99 the cap gives 100 / 3 = 33.333; uncapped, 102 / 3 = 34 would let the last
        // draw through. The player must be nearer than 1000.
        double urge, player;
        int32_t draw;
        bool talks;
    } cases[] = {{27, 999, 3276, true}, {27, 999, 3277, false}, {27, 1000, 0, false}, {3, 999, 0, false},
                 {4, 999, 0, true},     {99, 999, 10922, true}, {99, 999, 10923, false}};
    for (const auto& k : cases) {
        Make();
        Texts();
        host.MoveObject(host.User(), k.player, 0, 0);
        r().animIndex = N(17);  // no idle draw
        r().expressionWeight = N(1);
        r().talkUrge = N(k.urge);
        // Kind 2 is planted so that the reset to 1, the Zeda's own chatter, shows when it talks
        // and is seen to be left out when it does not.
        r().speechKind = N(2);
        // With animIndex set above, the tick makes no idle draw first, so the number prepared here
        // goes to the chatter.
        NextRand(k.draw);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(CallsOf("STARTDIRE").size(), k.talks ? 1u : 0u) << k.urge << " " << k.draw;
        EXPECT_EQ(r().speechKind.GetDoubleValue(), k.talks ? 1 : 2) << k.urge;
    }
}

// The tick's chatter speaks with the needs as this tick left them: attention grown over 90 in
// it makes the line a needy one, grown to just under 90 an idle one; each goes on in its own
// range, the third line of three the last before the first again.
TEST_F(Zeda, TheTicksChatterSpeaksWithTheNeedItGrew) {
    // The tick adds 0.01 before it speaks: 89.995 becomes 90.005 and takes the needy set, 89.985
    // becomes 89.995 and stays with chat. Index 2 says the third line, and index 3 lies past the
    // last one and goes back to the first.
    const struct {
        double attention, index;
        const char* line;
    } cases[] = {{89.995, 0, "line 20"}, {89.985, 0, "line 10"}, {89.995, 2, "line 22"}, {89.985, 2, "line 12"},
                 {89.995, 3, "line 20"}};
    for (const auto& k : cases) {
        Make();
        Texts();
        host.MoveObject(host.User(), 999, 0, 0);
        r().animIndex = N(17);  // no idle draw
        r().expressionWeight = N(1);
        r().talkUrge = N(27);
        r().speechIndex = N(k.index);
        r().chatTextFirst = N(10);
        r().chatTextLast = N(12);
        // The needy set gets three lines here instead of the fixture's two, so that index 2 has a
        // line in both sets.
        r().needTextFirst = N(20);
        r().needTextLast = N(22);
        r().attentionNeed = N(k.attention);
        r().hunger = N(0);
        NextRand(0);
        Clear();
        Run(C::kGestion);
        const std::vector<std::string> said = CallsOf("STARTDIRE");
        ASSERT_EQ(said.size(), 1u) << k.attention;
        EXPECT_THAT(said[0], StartsWith(std::string("STARTDIRE(\"") + k.line + "\", ")) << k.attention;
    }
}

// One walk towards the player: what stands before Marche runs, then the entry of the body
// animations and the pace expected from it.
struct PlayerWalk {
    double player, need;
    int32_t animation;  // 0: no walk
    double pace;
    double hunger = 0;
    double approach = 400;  // AID_1_111 before the walk: a fruit walk leaves 30
};

class PlayerWalks : public Zeda, public ::testing::WithParamInterface<PlayerWalk> {};

TEST_P(PlayerWalks, ThePlayerIsWalkedToBetweenOneAndAHalfFollowDistancesAndTenThousand) {
    const PlayerWalk k = GetParam();
    Make();
    Write(aid::AID_1_286, N(k.need));
    Write(aid::AID_1_345, N(k.hunger));
    Write(aid::AID_1_111, N(k.approach));
    host.MoveObject(host.User(), k.player, 0, 0);
    Clear();
    Run(C::kMarche);
    // A case without a walk ends here, since the approach distance and the pace below are checked
    // only for a walk that starts.
    if (!k.animation) {
        EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
        return;
    }
    EXPECT_EQ(Number(aid::AID_1_111), 400);  // the usual approach, which the far pace is measured by
    ASSERT_EQ(CallsOf("STARTDEX").size(), 1u);
    EXPECT_THAT(CallsOf("STARTDEX")[0],
                StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @user + dex:0x90107 + " +
                           Anim(k.animation) + "), "));
    EXPECT_EQ(Number(aid::AID_1_705), k.pace);
    // Only the time-out, FinMarche after 30150 ms, is armed. The repeated TestFruit belongs to
    // walks towards a fruit.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#18, 30150, -1, ")));
}

// GoogleTest finds this function by the type's namespace and prints a failing case with it, so it
// has to stay beside PlayerWalk.
void PrintTo(const PlayerWalk& k, std::ostream* os) {
    *os << "player at " << k.player << ", need " << k.need << ", hunger " << k.hunger << ", approach "
        << k.approach;
}

// With a follow distance of 400 the walk needs more than 600 and less than 10000. Up to 2400, six
// times 400, a need above 90 gives entry 11 at 1.3 and otherwise entry 16 at 1; beyond it the pace
// is 0.8 whatever the need. Exactly 90 is not above. In the last case an approach of 30 is put
// back to 400 first; measured by 30, a player at 2000 would count as far and get 0.8.
INSTANTIATE_TEST_SUITE_P(Distances, PlayerWalks,
                         ::testing::Values(PlayerWalk{600, 0, 0, 0}, PlayerWalk{601, 0, 16, 1},
                                           PlayerWalk{601, 95, 11, 1.3}, PlayerWalk{2400, 95, 11, 1.3},
                                           PlayerWalk{2401, 0, 16, 0.8}, PlayerWalk{2401, 95, 16, 0.8},
                                           PlayerWalk{9999, 0, 16, 0.8}, PlayerWalk{10000, 0, 0, 0},
                                           PlayerWalk{601, 90, 16, 1}, PlayerWalk{601, 0, 16, 1, 90},
                                           PlayerWalk{601, 0, 11, 1.3, 90.5},
                                           PlayerWalk{2000, 0, 16, 1, 0, 30}));

TEST_F(Zeda, AFruitInReachWinsAndTheLastOneInThePileIsTheTarget) {
    Make();
    // At 700 the player alone would be walked to, so the target below shows that a fruit goes
    // before him.
    host.MoveObject(host.User(), 700, 0, 0);
    host.MoveObject(*fruits[1], 0, 0, 4999);
    host.MoveObject(*fruits[2], 0, 0, 5000);  // out of reach
    host.MoveObject(*fruits[3], 0, 0, 100);
    r().walkHandle = N(9032);
    Clear();
    Run(C::kMarche);
    ExpectHandleKept("STARTDEX", 1, N(9032), r().walkHandle);
    EXPECT_EQ(r().walkTarget, Obj(*fruits[3]));
    // The pile is gone through to its end. The second fruit at 4999 becomes the target and arms
    // TestFruit, then the fourth takes its place and arms it again; the third, at exactly 5000, is
    // passed over.
    EXPECT_EQ(CallsOf("STARTLOGIC").size(), 3u);  // TestFruit twice, the time-out once
    EXPECT_THAT(CallsOf("STARTLOGIC")[0], StartsWith("STARTLOGIC(id#17, 1533, -1, "));
    // A fruit is approached to 30 instead of 400, since it has to be touched to be eaten.
    EXPECT_EQ(Number(aid::AID_1_111), 30);
    EXPECT_EQ(r().walkAnimId, *Read(aid::AID_4_542).PileAt(16));
    // Its reach is watched: beyond 5000 the walk ends.
    for (const auto& [at, ends] : {std::pair{5000.0, false}, std::pair{5000.5, true}}) {
        host.MoveObject(*fruits[3], 0, 0, at);
        Clear();
        Run(C::kTestFruit);
        EXPECT_EQ(!CallsOf("STOPDEX").empty(), ends) << at;  // FinMarche
    }
}

TEST_F(Zeda, ATouchedFruitIsEatenSignalledCountedAndRemarkedOn) {
    Make();
    Texts();
    Write(aid::AID_1_345, N(30));
    counter.attributes[aid::AID_1_184] = N(10);
    Clear();
    // The third argument decides: with 1 the touch calls nothing, and the same touch with 0 is the
    // one that eats.
    Run(C::kOnEvent, {Obj(e->object()), Obj(*fruits[2]), N(1)});
    EXPECT_THAT(Calls(), IsEmpty());
    Run(C::kOnEvent, {Obj(e->object()), Obj(*fruits[2]), N(0)});
    EXPECT_EQ(trackers[2]->attributes[aid::AID_TRACKER_SIGNAL].GetDoubleValue(), 1);
    // The signal goes only to the tracker whose place matches the fruit's place in the pile, so
    // the pile and the four tracker attributes must keep the same order.
    EXPECT_FALSE(trackers[0]->attributes.count(aid::AID_TRACKER_SIGNAL));
    EXPECT_EQ(counter.attributes[aid::AID_1_184].GetDoubleValue(), 10);  // 11 for a moment, then 10
    EXPECT_EQ(host.lines("SetValue(@counter, aid:0x100B8, 11)").size(), 1u);
    const auto calls = Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], "CHECKPILE([@fruit1, @fruit2, @fruit3, @fruit4], 1000, @fruit3, -1)");
    EXPECT_EQ(calls[1], "SOUNDSTART2(id#57, 50, 50, 100, 0, 0, 0, empty)");
    EXPECT_THAT(calls[2], StartsWith("GETENCENTRY(id#56, 11, "));
    EXPECT_THAT(calls[3], StartsWith("STARTDIRE(\"line 11\", 0, 1, "));
    EXPECT_EQ(Read(aid::AID_1_439), qel::NoObject());
    // A fruit takes 50 off the hunger, and it does not go below 0: 30 becomes 0 here, and 50.5
    // becomes 0.5 further down.
    EXPECT_EQ(Number(aid::AID_1_345), 0);
    EXPECT_EQ(CallsOf("STOPDEX").size(), 2u);  // its own, then FinMarche's
    // The first and the last fruit of the pile signal their own trackers too; the tenth fruit is
    // counted with one write.
    counter.attributes[aid::AID_1_184] = N(9);
    Write(aid::AID_1_345, N(50.5));  // half a point above the drop: it stays
    // The log still holds the write back to 10 from the first fruit, so the writes are counted
    // from this number on.
    const size_t tens = host.lines("SetValue(@counter, aid:0x100B8, 10)").size();
    for (const auto& [n, writesOfTen] : {std::pair{size_t{0}, tens + 1}, std::pair{size_t{3}, tens + 2}}) {
        Run(C::kOnEvent, {Obj(e->object()), Obj(*fruits[n]), N(0)});
        EXPECT_EQ(trackers[n]->attributes[aid::AID_TRACKER_SIGNAL].GetDoubleValue(), 1) << n;
        // 9 + 1 written once; then 11, written back to 10.
        EXPECT_EQ(host.lines("SetValue(@counter, aid:0x100B8, 10)").size(), writesOfTen) << n;
        if (n == 0) {
            EXPECT_EQ(Number(aid::AID_1_345), 0.5);
        }
    }
    EXPECT_EQ(counter.attributes[aid::AID_1_184].GetDoubleValue(), 10);
    // An object that is not a fruit changes nothing more.
    Clear();
    // CHECKPILE finds no place for the counter in the fruit pile, which leaves the touched index
    // at 0. That stops the script before any sound, signal or remark.
    Run(C::kOnEvent, {Obj(e->object()), Obj(counter), N(0)});
    EXPECT_THAT(Names(), ElementsAre("CHECKPILE"));
    EXPECT_EQ(r().touchedFruitIndex.GetDoubleValue(), 0);
}

TEST_F(Zeda, AFallBelowMinusTwoThousandPutsTheZedaBackOnItsFallbackObject) {
    Make();
    // Exactly -2000 is not yet a fall, and half a unit lower is. In both cases the script stops
    // its own timer first and arms it again last, so the watch goes on after a rescue too.
    for (const auto& [height, falls] : {std::pair{-2000.0, false}, std::pair{-2000.5, true}}) {
        host.MoveObject(e->object(), 10, height, 20);
        Clear();
        Run(C::kTestChuteVide);
        if (falls)
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#21)", StartsWith("GETPOSITION(@zeda, 1, "),
                                             "SETPARENT(@zeda, @fallback)", "SETPOSITION(@zeda, 5, 0, 0, 0)",
                                             "STARTLOGIC(id#21, 4010, -1, 10)"));
        else
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#21)", StartsWith("GETPOSITION(@zeda, 1, "),
                                             "STARTLOGIC(id#21, 4010, -1, 10)"));
        // The height read is left in tempB, a scratch member, so no script may count on its value
        // from an earlier run.
        EXPECT_EQ(r().tempB.GetDoubleValue(), height);
    }
}

TEST_F(Zeda, EightQuickClicksMakeAnExcitedReplyAndItsLineTurnsTheZedaToThePlayer) {
    Make();
    Texts();
    Write(aid::AID_1_286, N(4));
    host.Click(e->object());
    // A click takes 10 off the need for attention: 4 - 10 = -6.
    EXPECT_EQ(Number(aid::AID_1_286), -6);  // no lower bound
    for (int n = 2; n <= 8; ++n) host.Click(e->object());
    // Kind 3 is the excited reply. The first click already counts, so the loop above ends with the
    // eighth.
    EXPECT_EQ(r().speechKind.GetDoubleValue(), 3);
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 34);
    EXPECT_EQ(r().idleTime.GetDoubleValue(), 0);
    // Key 19 is SeTourner, the turn to the player 1080 ms after the line; key 16 is Marche, whose
    // timer is stopped.
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#19, 1080, -1, empty)"));
    EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(id#16)"));
    for (int n = 9; n <= 17; ++n) host.Click(e->object());
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 36);
}

TEST_F(Zeda, ItsChatterTakesTheNeedSetAndTheEffectOfItsNeed) {
    // An excitement of 4 or more (its whole part above 3) puffs the excited effect whatever the needs.
    struct {
        double attention, hunger;
        const char* line;
        const char* effect;
        double excitement = 0;
    } cases[] = {{0, 95, "\"line 40\"", "@fx3"},    {95, 0, "\"line 40\"", "@fx2"},
                 {0, 0, "\"line 10\"", "@fx1"},     {0, 95, "\"line 40\"", "@fx2", 4},
                 {0, 0, "\"line 10\"", "@fx1", 3.9}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Write(aid::AID_1_286, N(k.attention));
        Write(aid::AID_1_345, N(k.hunger));
        r().excitement = N(k.excitement);
        r().speechKind = N(1);
        r().talkUrge = N(9);
        Clear();
        Run(C::kParle);
        EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith(std::string("STARTDIRE(") + k.line)));
        EXPECT_THAT(CallsOf("FXSETPARAM"),
                    ElementsAre(std::string("FXSETPARAM(") + k.effect + ", 0, 4000, -1000, -1000, -1000)"));
        // Speaking uses up the urge, which starts again from 0.
        EXPECT_EQ(r().talkUrge.GetDoubleValue(), 0);
        EXPECT_THAT(CallsOf("GETENCENTRY"), ElementsAre(StartsWith("GETENCENTRY(id#56, ")));
    }
}

TEST_F(Zeda, ItsExpressionReadsTheEntryThroughFloor) {
    Make();
    r().excitement = N(4);
    Clear();
    Run(C::kExpression);
    // Both FLOOR calls come before STARTEXPR, so the entry is settled before the expression
    // begins.
    EXPECT_THAT(Names(), ElementsAre("FLOOR", "FLOOR", "STARTEXPR"));
    EXPECT_EQ(r().expressionIndex.GetDoubleValue(), 6);
    EXPECT_EQ(r().expressionHoldTime.GetDoubleValue(), 3333);
    // Just below 4 the calm face, held half a second; at the cap the face of entry 2.
    for (const auto& [excitement, index, hold] : {std::tuple{3.9, 4.0, 500.0}, std::tuple{8.0, 2.0, 3333.0}}) {
        r().excitement = N(excitement);
        Clear();
        Run(C::kExpression);
        EXPECT_EQ(r().expressionIndex.GetDoubleValue(), index) << excitement;
        EXPECT_EQ(r().expressionHoldTime.GetDoubleValue(), hold) << excitement;
        // The expected identifier is read from the faces the Zeda holds, so this check follows the
        // body it was given and not a fixed number.
        EXPECT_THAT(CallsOf("STARTEXPR"),
                    ElementsAre(StartsWith("STARTEXPR(" + host.Describe(*Read(aid::AID_4_343).PileAt(static_cast<int32_t>(index)), e) + ", ")))
            << excitement;
    }
}

TEST_F(Zeda, EachSetIsSaidInOrderAndOneEndingBeforeItBeginsSaysItsFirst) {
    struct {
        // From 200 to 202 the fourth line is the first again. With 5 and 3 the index 0 gives 5;
        // the next would be 6, past the last, and falls back to 5, so the set keeps saying its
        // first line.
        double first, last;
        std::vector<std::string> said;
    } cases[] = {{200, 202, {"200", "201", "202", "200"}}, {5, 3, {"5", "5", "5"}}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Write(aid::AID_1_184, N(k.first));
        Write(aid::AID_1_188, N(k.last));
        r().speechKind = N(2);
        r().speechIndex = N(0);
        for (const std::string& line : k.said) {
            // Each spoken line sets the urge to 0, so it is put back before every run.
            r().talkUrge = N(9);
            Clear();
            Run(C::kParle);
            EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line " + line + "\", ")))
                << k.first << "-" << k.last;
        }
    }
}

}  // namespace
}  // namespace zeda_test
