// The Piki's frame and start-up, its appearance by the hour, its clicks and talk, its turn, its
// orders, the rescue and the rest.
#include <algorithm>

#include "frame_checks.h"
#include "piki_fixture.h"

namespace piki_test {
namespace {

using namespace qel::lpi;

// ---------------------------------------------------------------- frame and start-up

TEST_F(Piki, FrameServesItsFortyThreeAttributesAndPostsForTheOrderAlone) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // Relies on the indexes from kZedaActivate to kOnLoad being consecutive: a new index between
    // the two is expected to be an entry as well. LogicActivate's key comes from the base class
    // and is added apart.
    for (int32_t k = C::kZedaActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    // AID_1_623 stands here twice, fourth and again just before the two clicks. The list holds 47
    // entries; without the first four these are the 43 of the test's name.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623,
                    aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189,
                    aid::AID_1_190, aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306,
                    aid::AID_2_305, aid::AID_1_520, aid::AID_1_720, aid::AID_1_721, aid::AID_1_728,
                    aid::AID_1_494, aid::AID_OBJECT_PILE, aid::AID_1_393, aid::AID_1_398, aid::AID_1_449,
                    aid::AID_1_450, aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628,
                    aid::AID_2_111, aid::AID_1_111, aid::AID_1_619, aid::AID_1_542, aid::AID_1_705,
                    aid::AID_1_236, aid::AID_3_703, aid::AID_1_703, aid::AID_1_286, aid::AID_4_542,
                    aid::AID_4_343, aid::AID_4_578, aid::AID_1_437, aid::AID_1_439, aid::AID_1_52,
                    aid::AID_1_623, aid::AID_CLICK, aid::AID_CLICK_2};
    f.binding = {ADDPILE.id,      GETUSERSID.id,  GETPILESIZE.id,    STARTLOGIC.id, WATCH.id,
                 UPDATEPOSITION.id, PILEENTRY.id, GETDISTANCE2D.id,  FLOOR.id,      NETSETVALUE.id,
                 HIDE.id,         SETPARENT.id,   SETPOSITION.id,    FXSHOWHIDE.id, GETENCENTRY.id,
                 STOPDEX.id,      STOPLOGIC.id,   STARTDIRE.id,      STOPANIM.id,   STARTANIM.id,
                 STARTEXPR.id,    GETROTATIONANGLE.id, ABS.id,       STARTANIMROTATE.id, FXSETPARAM.id,
                 STARTDEX.id,     CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Piki, InitsStartValuesAndStartsUpOnTheZedaBody) {
    // 93.7 still selects the body while 92.99 further down does not, so the species code is cut to
    // a whole number: rounding would turn 92.99 into 93 as well. Flags 0 leave the start values
    // untouched for the four checks that follow.
    Make(93.7, 0);
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 0);
    EXPECT_EQ(r().animSpeed.GetDoubleValue(), 1);
    EXPECT_EQ(r().animCount.GetDoubleValue(), 1);
    EXPECT_EQ(r().talkKind.GetDoubleValue(), 1);
    // Replaces Make's 16 before activation, because start-up is what picks the walk animation from
    // the pile: 2.7 must give entry 2, not 3.
    Write(aid::AID_1_542, N(2.7));
    Clear();
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", StartsWith("GETPILESIZE("),
                                     StartsWith("STARTLOGIC(id#9, 2033, -1, "),
                                     StartsWith("STARTLOGIC(id#4, 3050, -1, "), "WATCH(@piki, @zone, 0, -1, 1)",
                                     "UPDATEPOSITION(@piki, 1)",
                                     "CALLBACKONEVENT(@piki, 0, 1, id#5, aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(r().userId, Obj(host.User()));
    EXPECT_EQ(r().placeCount.GetDoubleValue(), 3);
    EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 52);
    EXPECT_EQ(*Read(aid::AID_4_542).PileAt(2), r().walkAnim);  // 2.7 rounds down
    EXPECT_EQ(*Read(aid::AID_4_542).PileAt(6), Id(C::kZedaBlock + 1));
    // Without the body the animation pile stays empty, yet the watch on the safe zone is still set
    // up. Start-up therefore must not tie the watch to the species.
    Make(92.99, 0);
    Clear();
    host.Activate(*e, 7);
    EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 0);
    EXPECT_EQ(CallsOf("WATCH").size(), 1u);
    // A place pile that declares room for five: the count is the declared size, the entries the second result.
    Make(93, 0);
    QelData places = Pile({Obj(place1), Obj(place2), Obj(place3)});
    places.SetDoubleMaxValue(5);
    Write(aid::AID_OBJECT_PILE, places);
    host.Activate(*e, 7);
    EXPECT_EQ(r().placeCount.GetDoubleValue(), 5);
    EXPECT_EQ(r().placePileInfo.GetDoubleValue(), 3);
}

// ---------------------------------------------------------------- appearance by the hour

TEST_F(Piki, ARestingPikiShowsItselfWithTheChanceOfTheLocalHour) {
    // The rows sit on both sides of the changes in chance, such as 15 at hour 5, 10 at hour 6 and
    // 15 again at hour 7.
    struct {
        int hour;
        double chance;
    } cases[] = {{0, 15}, {5, 15}, {6, 10}, {7, 15}, {12, 25}, {16, 45}, {17, 50}, {18, 50}, {19, 50}, {20, 45}, {23, 15}};
    for (const auto& k : cases) {
        for (bool shown : {true, false}) {
            Make();
            Hour(k.hour);
            r().animIndex = N(1);      // no idle animation
            r().exprWeight = N(0.5);   // no face
            // The first draw decides on the appearance and must lie below the chance: at hour 6 a
            // draw of 9.7 to 9.99 shows the Piki, one of 10 to 10.3 does not. The second picks the
            // place, and 40 to 60 falls within place 2. The idle animation is kept out above
            // because it would take draws from the same sequence.
            Draws({shown ? std::pair{k.chance - 0.3, k.chance - 0.01} : std::pair{k.chance, k.chance + 0.3}, {40, 60}});
            Clear();
            Gestion();
            EXPECT_EQ(Number(aid::AID_1_236), k.chance) << k.hour;
            EXPECT_EQ(Number(aid::AID_1_703), shown ? 1 : 0) << k.hour;
            EXPECT_EQ(CallsOf("NETSETVALUE").size(), shown ? 1u : 0u) << k.hour;
        }
    }
}

// The draw's range is split a little above each third: 33.66 still gives place 1 and 33.67 place
// 2, 67.33 gives place 2 and 67.34 place 3. The top of the range, 100, still gives place 3, so no
// draw leads past the last place.
TEST_F(Piki, ItShowsItselfAtTheDrawnPlaceAndTellsTheController) {
    struct {
        std::pair<double, double> draw;
        double place;
        const char* object;
    } cases[] = {{{0, 0.5}, 1, "@place1"},        {{33.6, 33.66}, 1, "@place1"}, {{33.67, 33.72}, 2, "@place2"},
                 {{67.28, 67.33}, 2, "@place2"},   {{67.34, 67.4}, 3, "@place3"}, {{99.99, 100}, 3, "@place3"}};
    for (const auto& k : cases) {
        // A new element for each row: one that is already shown makes no further appearance draw,
        // so a second run would not choose a place.
        Make();
        Hour(18);
        r().animIndex = N(1);
        r().exprWeight = N(0.5);
        // At 18 the chance is 50, so a first draw of 10 to 11 surely shows the Piki and leaves the
        // row's own draw to the place.
        Draws({{10, 11}, k.draw});
        Clear();
        Gestion();
        EXPECT_EQ(r().placeNumber.GetDoubleValue(), k.place) << k.place;
        const std::string p = k.object;
        // A superset match: these calls must all be there, but their order is not checked and the
        // run may make others.
        EXPECT_THAT(Calls(), testing::IsSupersetOf(std::vector<std::string>{"NETSETVALUE(@controller, aid:0x301FB, " + std::to_string(int(k.place)) + ", empty)",
                                  "HIDE(@piki)", "SETPARENT(@piki, " + p + ")", "SETPOSITION(@piki, 5, 0, 0, 0)",
                                  "FXSHOWHIDE(@piki, 1, 100, 50, 100, 1000, empty, empty)"}))
            << k.place;
        EXPECT_EQ(r().exprDuration.GetDoubleValue(), 18);
    }
}

// 77 is a chance that none of the tested hours gives. Had the run read the clock at hour 6, it
// would have become 10. State 1 leaves the calm at 100 and state 2 puts it at 0.
TEST_F(Piki, WhileShownOrRescuedTheClockIsNotReadAndCalmFollowsTheState) {
    for (double state : {1.0, 2.0}) {
        Make();
        Hour(6);
        Write(aid::AID_1_236, N(77));
        Write(aid::AID_1_703, N(state));
        r().exprWeight = N(0.5);
        r().animIndex = N(1);
        Clear();
        Gestion();
        EXPECT_EQ(Number(aid::AID_1_236), 77);
        EXPECT_EQ(Number(aid::AID_1_286), state == 2 ? 0 : 100);
        EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
    }
}

// The first draw decides whether an idle plays at all, below 50. Beyond 2000 a second draw below
// 15 gives animation 29; at exactly 2000 the player still counts as near and the second draw picks
// a row. From 50.125 on a third draw picks within the row: at 2000, a second draw of 75.19 and a
// third of 50.0 lead to 46 at speed 0.7, while a third of 49.95 leads to 45.
TEST_F(Piki, AnIdleAnimationFollowsThePlayersDistanceAndItsDraws) {
    // Each draw on each side of its bound: 50 for an idle, 15 far off, 25.063, 50.125 and 75.188
    // for the row, 50 for the further draw.
    struct {
        double player;
        std::vector<std::pair<double, double>> draws;
        double number, speed;  // number 0: nothing played
    } cases[] = {
        {2001, {{0, 49.9}, {14.95, 14.9999}}, 29, 1},
        {2001, {{0, 49.9}, {15.0, 15.05}}, 0, 1},
        {2000, {{49.95, 49.9999}, {0, 25.06}}, 45, 0.8},
        {2000, {{50.0, 50.05}}, 0, 1},
        {2000, {{0, 49.9}, {50.07, 50.12}}, 45, 0.8},
        {2000, {{0, 49.9}, {50.13, 50.18}, {50.0, 50.05}}, 42, 0.7},
        {2000, {{0, 49.9}, {75.14, 75.18}, {49.95, 49.9999}}, 41, 0.7},
        {2000, {{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46, 0.7},
        {2000, {{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45, 0.7},
    };
    // Distinct identifiers let the argument of STARTANIM tell which entry was taken.
    QelData numbered;  // entry n holds identifier 5000 + n
    for (int32_t n = 1; n <= 52; ++n) numbered.PileAppend(QelData(5000 + n, IDT_KID));
    for (const auto& k : cases) {
        Make(0);  // no body: the animation pile is the world's
        Write(aid::AID_4_542, numbered);
        Write(aid::AID_1_703, N(1));  // shown: no appearance draw
        r().exprWeight = N(0.5);
        host.MoveObject(host.User(), k.player, 0, 0);
        // Seeded after Make and the writes, right before the run: a draw taken in between would
        // shift all those that follow.
        qel::test::SeedDraws(C::QelRandom(), k.draws);
        Clear();
        Gestion();
        EXPECT_EQ(r().animIndex.GetDoubleValue(), k.number) << k.player << " " << k.draws.back().first;
        // With nothing played only the number is checked; the speed in such a row is not compared.
        if (k.number == 0) {
            EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
            continue;
        }
        EXPECT_EQ(r().animSpeed.GetDoubleValue(), k.speed) << k.number;
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(StartsWith("STARTANIM(" + Anim(static_cast<int32_t>(k.number)) + ", ")))
            << k.number;
    }
}

// The run first adds 3 to the urge and then compares the draw with a third of it: 27 becomes 30, a
// chance of 10, so 9.998 speaks and 10.001 does not. From 99 the cap gives 100 / 3 = 33.333. A low
// urge stays silent whatever the draw: 3 becomes 6 and says nothing even at a draw of 0, while 4
// becomes 7 and speaks.
TEST_F(Piki, ANearPlayerHearsALineWithAThirdOfTheUrgeAsItsChance) {
    // The urge before the run (3 more after it, capped at 100) and the draw (rand: 3276 is 9.998,
    // 3277 is 10.001, 10922 is 33.332, 10923 is 33.335).
    struct {
        double urge;
        int32_t draw;
        bool speaks;
    } cases[] = {{27, 3276, true}, {27, 3277, false}, {3, 0, false}, {4, 0, true}, {99, 10922, true}, {99, 10923, false}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Write(aid::AID_1_703, N(1));
        r().exprWeight = N(0.5);
        r().animIndex = N(1);
        r().talkUrge = N(k.urge);
        r().talkStep = N(1);  // the chatter goes on with its second line; the draw is kept apart
        NextRand(k.draw);
        Clear();
        Gestion();
        EXPECT_EQ(CallsOf("STARTDIRE").size(), k.speaks ? 1u : 0u) << k.urge << " " << k.draw;
        if (k.speaks && k.urge < 98) {
            EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 41\", 0, 1, "))) << k.urge;
        }
        // Speaking uses up the whole urge. A silent run keeps the raised value, so the chance
        // grows from run to run until the cap.
        EXPECT_EQ(r().talkUrge.GetDoubleValue(), k.speaks ? 0 : std::min(k.urge + 3, 100.0)) << k.urge;
    }
}

TEST_F(Piki, TheUrgeToTalkIsCappedAndANearPlayerHearsTheCalmRange) {
    Make();
    Texts();
    Write(aid::AID_1_703, N(1));
    r().exprWeight = N(0.5);
    r().animIndex = N(1);
    r().talkUrge = N(99);
    r().talkStep = N(5);
    Draws({{0, 0}});
    Clear();
    Gestion();
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 40\", 0, 1, ")));
    EXPECT_EQ(r().talkPartner, qel::NoObject());
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());  // a spontaneous line turns nothing
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_EQ(r().talkUrge.GetDoubleValue(), 0);
    // The urge of 50 and the draw of 0 would make a nearer player hear a line, so the distance
    // alone explains the silence: the bound of 1000 is itself excluded.
    host.MoveObject(host.User(), 1000, 0, 0);  // not nearer than 1000
    r().talkUrge = N(50);
    Draws({{0, 0}});
    Clear();
    Gestion();
    EXPECT_THAT(CallsOf("STARTDIRE"), IsEmpty());
}

// ---------------------------------------------------------------- clicks, talk, turning

TEST_F(Piki, ClicksOneToSevenAreMildAndFromTheEighthIrritatedForGood) {
    // Each click adds 0.5 to the irritation: seven give 3.5, the eighth reaches 4 and switches to
    // kind 3, and the sixteenth reaches 8, where it stays, as the twentieth shows. The -1 marks
    // mild clicks, whose animation depends on a draw and is left to the next test.
    Make();
    Texts();
    struct {
        int click;
        double irritation, talkKind, animation;
    } cases[] = {{1, 0.5, 2, -1}, {7, 3.5, 2, -1}, {8, 4, 3, 34}, {10, 5, 3, 33}, {16, 8, 3, 36}, {20, 8, 3, 36}};
    // Counts on across the rows, since all of them click the same element: the row for 10 adds
    // only two clicks to the eight already made.
    int done = 0;
    for (const auto& k : cases) {
        for (; done < k.click; ++done) {
            // A mild click takes 10 from the calm. Putting it back to 100 gives each click the
            // same starting point, at which the reply comes from the kind 2 range.
            Write(aid::AID_1_286, N(100));
            Clear();
            Click();
        }
        EXPECT_EQ(r().irritation.GetDoubleValue(), k.irritation) << k.click;
        EXPECT_EQ(r().talkKind.GetDoubleValue(), k.talkKind) << k.click;
        if (k.animation > 0) {
            EXPECT_EQ(r().animIndex.GetDoubleValue(), k.animation) << k.click;
        }
        // Only the first digit of the line is compared, which tells the ranges 20-22 and 30-32
        // apart without fixing the line within them.
        EXPECT_THAT(CallsOf("STARTDIRE"),
                    ElementsAre(StartsWith(std::string("STARTDIRE(\"line ") + (k.talkKind == 2 ? "2" : "3"))))
            << k.click;
    }
}

// NextRand sets the raw number, which becomes a draw as rand * 100 / 32767: 24821 gives 75.74999,
// just under the last bound, and answers 28; 24822 gives 75.753 and answers 17.
TEST_F(Piki, AMildClickRepliesWithTheAnimationOfItsQuarterOfTheDraw) {
    // The draw's quarters end at 25.25, 50.5 and 75.75 (rand 8273 | 8274, 16547 | 16548,
    // 24821 | 24822): the first and the last answer 17, the second 32, the third 28.
    struct {
        int32_t rand;
        int32_t animation;
    } cases[] = {{0, 17},     {8273, 17},  {8274, 32},  {16547, 32}, {16548, 28},
                 {24821, 28}, {24822, 17}, {32767, 17}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Write(aid::AID_1_286, N(100));
        NextRand(k.rand);
        Clear();
        Click();
        EXPECT_EQ(r().talkKind.GetDoubleValue(), 2) << k.rand;
        EXPECT_EQ(r().animIndex.GetDoubleValue(), k.animation) << k.rand;
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(StartsWith("STARTANIM(" + Anim(k.animation) + ", "))) << k.rand;
        EXPECT_EQ(r().calm.GetDoubleValue(), 90) << k.rand;  // a mild click calms by 10
    }
}

TEST_F(Piki, AnAnswerToAClickStopsTheWalkAndTheCancelledKeyAndTurnsToThePlayer) {
    Make();
    Texts();
    Write(aid::AID_1_286, N(101));  // still above 90 after the click: the calm range
    // A planted handle, so that STOPDEX(5) proves the answer stops the walk kept in this member
    // and not some other one.
    r().dexHandle = N(5);
    Clear();
    Click();
    EXPECT_THAT(Calls(), testing::IsSupersetOf(std::vector<std::string>{"STOPDEX(5)", "STOPLOGIC(id#55)", "STARTLOGIC(id#16, 1080, -1, empty)"}));
    EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 40\", 0, 1, ")));
    EXPECT_EQ(r().talkPartner, Obj(host.User()));
    EXPECT_EQ(Number(aid::AID_1_52), 1);
    EXPECT_EQ(Number(aid::AID_1_437), 3);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
}

// Each click moves one line on and returns to the first past the last: after 22 the range 20-22
// says 20 again. For 22-20 every step is already past the end, so 22 is repeated. The last row
// also shows that the calm has no floor at 0: a click takes it to -10.
TEST_F(Piki, TalkRangesWrapAndABackwardRangeSaysItsFirstEntry) {
    // Calm before each click: 90 after it or any lower value (the rescue's 0 too) keeps the calm range.
    struct {
        double first, last;
        std::vector<std::string> lines;
        double calm;
    } cases[] = {{20, 22, {"20", "21", "22", "20"}, 100}, {25, 25, {"25", "25"}, 50}, {22, 20, {"22", "22", "22"}, 0}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Write(aid::AID_1_184, N(k.first));
        Write(aid::AID_1_188, N(k.last));
        for (const std::string& line : k.lines) {
            Write(aid::AID_1_286, N(k.calm));
            Clear();
            Click();
            EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line " + line + "\"")))
                << k.first << "-" << k.last << " calm " << k.calm;
            EXPECT_EQ(r().calm.GetDoubleValue(), k.calm - 10) << k.calm;
        }
    }
}

TEST_F(Piki, TheExpressionFollowsTheIrritationAndKeepsItsHandle) {
    // The weight's draw 50.0015 (0.3 + d / 200), the duration's 100 (0.2 + d / 150).
    const double drawn = 0.3 + (16384 * 100.0 / 32767) / 200;
    // The bounds of the irritation are 4, 5, 7 and 8. Below 4 the weight is drawn and the hold is
    // 500; from 4 on the weight is fixed and the hold is 3333.
    struct {
        double irritation, index, weight, hold;
    } cases[] = {{0, 4, drawn, 500},  {3.9, 4, drawn, 500}, {4, 6, 0.5, 3333}, {5, 3, 1, 3333},
                 {6.5, 3, 1, 3333},   {7, 7, 0.5, 3333},    {8, 2, 0.5, 3333}};
    for (const auto& k : cases) {
        Make();
        r().irritation = N(k.irritation);
        r().exprHandle = N(9012);
        // The weight's draw comes first and the duration's second. The duration is expected from
        // the second number in every row, so the first is used up even where the weight is fixed;
        // skipping it there would change the duration.
        C::QelRandom().Seed(qel::test::SeedForDraws({16384, 32767}));
        Clear();
        Run(C::kExpression);
        EXPECT_DOUBLE_EQ(r().exprWeight.GetDoubleValue(), k.weight) << k.irritation;
        EXPECT_EQ(r().exprHoldDelay.GetDoubleValue(), k.hold) << k.irritation;
        EXPECT_EQ(r().lastExprIndex.GetDoubleValue(), k.index) << k.irritation;
        EXPECT_DOUBLE_EQ(r().exprDuration.GetDoubleValue(), 0.2 + 100.0 / 150) << k.irritation;
        const std::string face = host.Describe(*Read(aid::AID_4_343).PileAt(static_cast<int32_t>(k.index)), e);
        EXPECT_THAT(CallsOf("STARTEXPR"), ElementsAre(qel::test::Like("STARTEXPR(" + face + ", 0, %, %, 9012, id#12)")))
            << k.irritation;
        // 4 is the position of the handle among STARTEXPR's arguments, counted from 0.
        qel::test::ExpectHandlePassedOn(host, *e, "STARTEXPR", 4, N(9012), r().exprHandle);
    }
}

// The size of the angle is compared without its sign and 5 itself is not enough, so 5 and -5 turn
// nothing. The turn then keeps the sign: -30 is passed on as -30.
TEST_F(Piki, SeTournerTurnsBeyondFiveDegreesAndPlaysNothingAfter) {
    Make();
    for (double angle : {5.0, -5.0, -30.0, 5.5}) {
        // Argument 5 is where GETROTATIONANGLE leaves its result, so the answer decides the angle
        // whatever the objects' real positions.
        host.SetAnswer("GETROTATIONANGLE", [angle](qel::engine::LpiCall& call) { call[5] = QelData(angle); });
        Clear();
        Run(C::kSeTourner);
        const auto turns = CallsOf("STARTANIMROTATE");
        if (std::abs(angle) > 5) {
            EXPECT_THAT(turns, ElementsAre(StartsWith("STARTANIMROTATE(@piki, 0, 1, 0, " + std::string(angle < 0 ? "-30" : "5.5") +
                                                      ", 1, 1, 1, 1, ")))
                << angle;
        } else {
            EXPECT_THAT(turns, IsEmpty()) << angle;
        }
        EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
    }
}

// ---------------------------------------------------------------- orders, rescue, rest

TEST_F(Piki, OrdersAreTruncatedHandledOnceAndOthersDropped) {
    // 0.9 acts as 0 and 2.5 as 2. An order of 1 or 7 makes no call, but the attribute still goes
    // back to -1, just as after a handled order.
    struct {
        double order;
        int kind;  // 0 attach, 2 rescue, -1 nothing
    } cases[] = {{-1, -1}, {0, 0}, {0.9, 0}, {2, 2}, {2.5, 2}, {1, -1}, {7, -1}};
    for (const auto& k : cases) {
        Make();
        Texts();
        Clear();
        Write(aid::AID_3_703, N(k.order));
        const auto calls = Calls();
        EXPECT_EQ(Number(aid::AID_3_703), -1) << k.order;
        if (k.kind == 0) {
            // The whole log must match, in this order. Attaching sets fx1 to 0 and fx2 to 4000;
            // the rescue below sets fx1 to 10000 and fx2 to 0, so each order also undoes the
            // other's effect.
            EXPECT_THAT(calls, ElementsAre("SETPARENT(@piki, @controller)", "SETPOSITION(@piki, 5, 0, 0, 0)",
                                           "STARTLOGIC(id#19, 8123, -1, empty)",
                                           "FXSETPARAM(@fx1, 0, 0, -1000, -1000, -1000)",
                                           "FXSETPARAM(@fx2, 0, 4000, -1000, -1000, -1000)"))
                << k.order;
            EXPECT_EQ(Number(aid::AID_1_703), 0);
        } else if (k.kind == 2) {
            EXPECT_THAT(calls, ElementsAre("STARTLOGIC(id#20, 2123, -1, empty)",
                                           "FXSETPARAM(@fx1, 0, 10000, -1000, -1000, -1000)",
                                           "FXSETPARAM(@fx2, 0, 0, -1000, -1000, -1000)",
                                           StartsWith("GETENCENTRY(no-id, 19, "),
                                           StartsWith("STARTDIRE(\"line 19\", 0, 1, ")))
                << k.order;
            // The state is already 2 when the order returns, although the walk itself starts only
            // when the timer id#20 runs out.
            EXPECT_EQ(Number(aid::AID_1_703), 2);
            EXPECT_EQ(Read(aid::AID_1_439), qel::NoObject());
        } else {
            EXPECT_THAT(calls, IsEmpty()) << k.order;
        }
    }
}

TEST_F(Piki, TheRescueWalksToTheSafeZoneAndItsEndRests) {
    Make();
    Texts();
    Write(aid::AID_3_703, N(2));
    // Set after the order and before the timer runs, so that the walk's STARTDEX receives this
    // handle.
    r().dexHandle = N(9047);
    Clear();
    // Exactly the delay the order gave to id#20. Its handler first stops that timer, then starts
    // the walk, with entry 16 from Make's AID_1_542 as the animation.
    Advance(2123);
    const std::string walk = Anim(16);
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#20)"));
    EXPECT_THAT(CallsOf("STARTDEX"),
                ElementsAre("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @zone + dex:0x90107 + " + walk +
                            "), 9047, id#19)"));
    ExpectHandleKept("STARTDEX", 1, N(9047), r().dexHandle);  // the one a click's answer stops
    EXPECT_EQ(Number(aid::AID_1_111), 10);
    EXPECT_EQ(Number(aid::AID_1_705), 0.5);
    EXPECT_EQ(r().walkAnim, *Read(aid::AID_4_542).PileAt(16));
    Clear();
    // Stands in for the end of the walk, which reports to id#19. The handler stops the same key,
    // which the attach order also arms as a timer, and only then hides the Piki and moves it to
    // its resting parent.
    Finish(C::kMiseAuRepos);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#19)", "HIDE(@piki)", "SETPARENT(@piki, @rest)",
                                     "SETPOSITION(@piki, 5, 0, 0, 0)"));
    EXPECT_EQ(Number(aid::AID_1_703), 0);
}

// Only a block of three entries with 0 as the third ends the rescue. State 2 and calm 0 are set
// beforehand, so that the final 0 and 100 can come only from the handler.
TEST_F(Piki, TheSafeZonesEventEndsTheRescueAndOtherBlocksDoNothing) {
    for (const std::vector<QelData>& block :
         {std::vector<QelData>{}, {N(1), N(2)}, {N(1), N(2), N(1)}, {Obj(host.User()), Obj(zone), N(0)}}) {
        Make();
        Write(aid::AID_1_703, N(2));
        Write(aid::AID_1_286, N(0));
        r().dexHandle = N(8);
        Clear();
        // The handler returns true for ignored blocks too; the empty call log is what tells them
        // apart.
        EXPECT_TRUE(Run(C::kOnEvent, block));
        // The size is tested first because block[2] would read past the end of the shorter blocks.
        const bool ends = block.size() == 3 && block[2] == N(0);
        if (!ends) {
            EXPECT_THAT(Calls(), IsEmpty()) << block.size();
            continue;
        }
        // The walk is stopped before the Piki is moved, and the effects get the values of the
        // attach order, fx1 at 0 and fx2 at 4000, before the Piki is hidden.
        EXPECT_THAT(Calls(), ElementsAre("STOPDEX(8)", "FXSETPARAM(@fx1, 0, 0, -1000, -1000, -1000)",
                                         "FXSETPARAM(@fx2, 0, 4000, -1000, -1000, -1000)", "HIDE(@piki)",
                                         "SETPARENT(@piki, @rest)", "SETPOSITION(@piki, 5, 0, 0, 0)"));
        EXPECT_EQ(Number(aid::AID_1_703), 0);
        EXPECT_EQ(Number(aid::AID_1_286), 100);
    }
}

}  // namespace
}  // namespace piki_test
