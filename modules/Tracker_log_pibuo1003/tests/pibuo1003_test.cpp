// The Pibuo of place 1003: frame, start-up, the behaviour tick by distance, clicks, the slap in
// each state, the signals and the walk up to the player.
#include "frame_checks.h"
#include "pibuo1003_fixture.h"

namespace pibuo1003_test {
namespace {

using namespace qel::lpi;

// The key loop relies on the entry keys running without a gap from kDuraravaruActivate to kOnLoad.
// AID_1_623 stands twice in the attribute list, among the first four and again after AID_1_52, so
// both places must stay when the list is edited.
TEST_F(Pibuo, FrameServesFortyFourAttributesAndPostsForTheSignalAlone) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = C::kDuraravaruActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623,
                    aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189, aid::AID_1_190,
                    aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306, aid::AID_2_305, aid::AID_1_724,
                    aid::AID_1_494, aid::AID_1_720, aid::AID_1_726, aid::AID_1_727, aid::AID_1_728, aid::AID_1_723,
                    aid::AID_3_703, aid::AID_1_703, aid::AID_1_393, aid::AID_1_398, aid::AID_1_449, aid::AID_1_450,
                    aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628, aid::AID_2_111, aid::AID_1_111,
                    aid::AID_1_619, aid::AID_1_542, aid::AID_1_705, aid::AID_1_286, aid::AID_1_345, aid::AID_4_542,
                    aid::AID_4_343, aid::AID_4_578, aid::AID_1_437, aid::AID_1_439, aid::AID_1_52,  aid::AID_1_623,
                    aid::AID_CLICK, aid::AID_CLICK_2};
    f.binding = {ADDPILE.id,   GETUSERSID.id, STARTLOGIC.id, UPDATEPOSITION.id, PILEENTRY.id, GETDISTANCE2D.id,
                 FLOOR.id,     ABS.id,        GETENCENTRY.id, STARTDIRE.id,  FXSETPARAM.id, STOPANIM.id,
                 STARTANIM.id, STARTEXPR.id,  STOPLOGIC.id,   STARTDEX.id,   STOPDEX.id,    GETROTATIONANGLE.id,
                 STARTANIMROTATE.id, GETPOSITION.id, SETPOSITION.id, SETCAMERA.id, SETCAMVIBRPARAMS.id, HIDE.id,
                 CHANGEMOVINGANIMATIONSPEEDS.id, SETPARENT.id, FXSHOWHIDE.id, SOUNDSTART2.id, CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);

    Make();
    // Own attributes count from firstVariable + 1, which is AID_1_192. The second AID_1_623 is
    // then the 42nd, AID_CLICK the 43rd and AID_CLICK_2 the 44th, so + 45 is past the end and must
    // answer false.
    const int32_t first = r().C::qelLevel_.firstVariable;
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(r().GetVariable(first + 42, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    ASSERT_TRUE(r().GetVariable(first + 43, a, v));
    EXPECT_EQ(a, aid::AID_CLICK);
    EXPECT_FALSE(r().GetVariable(first + 45, a, v));
    Write(aid::AID_1_111, N(250));
    EXPECT_EQ(Read(aid::AID_1_111).GetDoubleValue(), 250);
    EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 52);
    EXPECT_EQ(r().speechKind.GetDoubleValue(), 1);
    EXPECT_EQ(r().lastZ.GetDoubleValue(), 10000);
    // Init's zeroed script variables hold the number 0, not an empty value.
    qel::test::ExpectStartNumbers(r().animIndex, {&r().animIndex, &r().expressionWeight, &r().expressionIndex,
                                  &r().playerDistance, &r().excitement, &r().talkUrge, &r().randomChoice, &r().walking,
                                  &r().speechReset}, 0);
}

TEST_F(Pibuo, StartUpStartsItsTimersAndLooksForAWalkOnce) {
    // Flags 0 leave the element without activation, so the player can be moved and the record
    // cleared before the start-up calls are made.
    Make(1, 0);
    // Marche needs more than 1.5 times the follow distance: 1.5 * 400 = 600, so 601 is just enough
    // for a walk.
    host.MoveObject(host.User(), 601, 0, 0);
    Clear();
    host.Activate(*e, 7);
    const auto calls = Calls();
    // The first six calls are read by index below, so a shorter record has to stop the test here.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    EXPECT_THAT(calls[1], StartsWith("STARTLOGIC(id#22, 800, -1, "));
    EXPECT_THAT(calls[2], StartsWith("STARTLOGIC(id#11, 3033, -1, "));
    EXPECT_THAT(calls[3], StartsWith("STARTLOGIC(id#4, 3050, -1, "));
    EXPECT_EQ(calls[4], "UPDATEPOSITION(@pibuo, 1)");
    EXPECT_THAT(calls[5], StartsWith("GETDISTANCE2D(@pibuo, @user, "));  // Marche: the chase state walks at once
    // ElementsAre with one matcher also proves that there is one walk and no second. Its animation
    // is entry 16, the number Make wrote to AID_1_542.
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + "
                                                            "dex:0xB0107 + @user + dex:0x90107 + " + Anim(16))));
    EXPECT_EQ(calls.back(), "CALLBACKONEVENT(@pibuo, 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(Number(aid::AID_1_705), 1.1);
}

TEST_F(Pibuo, TheTickChoosesByDistanceBandsAndSetsTheSpeechKind) {
    struct {
        double player;
        // Each pair is a window for one draw, in the order the tick takes them. With the player at
        // 2000, a first draw below 50 asks for an idle, a second between 50.13 and 50.18 falls in
        // the third row, and a third from 50 up takes the alternative, entry 42.
        std::vector<std::pair<double, double>> draws;
        // The number is the expected animIndex, where 0 means that nothing is played; the kind is
        // the expected speechKind, 1 beyond 2000 and 3 from 2000 inwards.
        double number, kind;
    } cases[] = {
        // Each draw on each side of its bound (15 far off, 50 for an idle, 25.063, 50.125 and
        // 75.188 for the row, 50 for the alternative), each band on each side of its edge.
        {2001, {{14.95, 14.9999}}, 29, 1},
        {2001, {{15.0, 15.05}}, 0, 1},
        {2000, {{49.95, 49.9999}, {25.07, 25.12}}, 19, 3},
        {2000, {{0, 49.9}, {25.0, 25.06}}, 45, 3},
        {2000, {{0, 49.9}, {50.07, 50.12}}, 19, 3},
        {2000, {{0, 49.9}, {50.13, 50.18}, {50.0, 50.05}}, 42, 3},
        {2000, {{0, 49.9}, {75.14, 75.18}, {49.95, 49.9999}}, 41, 3},
        {2000, {{0, 49.9}, {75.19, 75.24}, {50.0, 50.05}}, 46, 3},
        {2000, {{0, 49.9}, {75.19, 75.24}, {49.95, 49.9999}}, 45, 3},
        {2000, {{50.0, 50.05}}, 0, 3},
        {801, {{0, 49.9}, {25.07, 25.12}}, 19, 3},
        {800, {{25.0, 25.06}}, 29, 3},
        {800, {{25.07, 25.12}}, 21, 3},
        {301, {{0, 25.06}}, 29, 3},
        {300, {}, 0, 3}};
    QelData numbered;  // entry n holds identifier 5000 + n: none of them ends at once
    for (int32_t n = 1; n <= 52; ++n) numbered.PileAppend(QelData(5000 + n, IDT_KID));
    for (const auto& k : cases) {
        Make();
        // This has to follow Make, which spawns a new element for each case and activates it with
        // a pile of its own.
        Write(aid::AID_4_542, numbered);
        host.MoveObject(host.User(), k.player, 0, 0);
        r().expressionWeight = N(1);
        // The seeding comes after Make and directly before the run, because a draw taken in
        // between would shift every window by one.
        qel::test::SeedDraws(C::QelRandom(), k.draws);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().speechKind.GetDoubleValue(), k.kind) << k.player;
        EXPECT_EQ(r().animIndex.GetDoubleValue(), k.number) << k.player;
        EXPECT_EQ(CallsOf("STARTANIM").size(), k.number > 0 ? 1u : 0u) << k.player;  // played once
    }
    // A body animation pending, or a walk: neither the choice nor Bouge nor Parle.
    Make();
    Texts();
    // At 500 the player is in the band between 300 and 800, where the table above plays an
    // animation on either side of the draw. That no STARTANIM appears is therefore due to the
    // pending entry 17.
    host.MoveObject(host.User(), 500, 0, 0);
    r().animIndex = N(17);
    Clear();
    Run(C::kGestion);
    EXPECT_THAT(Names(), ElementsAre("GETDISTANCE2D", "FLOOR", "STARTEXPR"));  // the distance and an expression
}

TEST_F(Pibuo, AWalkingTickThatMovedLessThanTwentyEndsTheWalk) {
    // Across or along: each axis is read from its own position value.
    const struct {
        // A value of 20 on one axis keeps the walk alive although the other axis stands at 0, so
        // the walk ends when both are below 20. The bound itself still counts as movement.
        double x, z;
        bool ends;
    } cases[] = {{20, 0, false}, {19.9, 0, true}, {0, 20, false}, {0, 19.9, true}};
    for (const auto& k : cases) {
        Make();
        r().walking = N(1);
        r().expressionWeight = N(1);
        host.MoveObject(e->object(), k.x, 0, k.z);
        Clear();
        Run(C::kGestion);
        EXPECT_EQ(r().walking.GetDoubleValue(), k.ends ? 0 : 1) << k.x << ", " << k.z;
        EXPECT_EQ(CallsOf("STOPDEX").size(), k.ends ? 1u : 0u) << k.x << ", " << k.z;
    }
}

TEST_F(Pibuo, ClicksGrowCrosserAndACalmOneLowersTheNeed) {
    Make();
    Texts();
    // The count of clicks drives the mood: the first seven are calm (kind 2), and from the eighth
    // on they are cross (kind 3). The eighth and ninth play entry 37, the tenth and later ones
    // entry 36.
    for (int n = 1; n <= 16; ++n) {
        Clear();
        host.Click(e->object());
        EXPECT_EQ(r().speechKind.GetDoubleValue(), n <= 7 ? 2 : 3) << n;
        if (n == 8 || n == 9) {
            EXPECT_EQ(r().animIndex.GetDoubleValue(), 37) << n;
        }
        if (n >= 10) {
            EXPECT_EQ(r().animIndex.GetDoubleValue(), 36) << n;
        }
        // The eighth click is the first cross one, so its reply is the first text of the cross set
        // 30 to 32.
        if (n == 8) {
            EXPECT_THAT(CallsOf("STARTDIRE"), ElementsAre(StartsWith("STARTDIRE(\"line 30\", ")));
        }
    }
    // Make starts this need at 0 and seven of the sixteen clicks are calm: 7 * -10 = -70. The need
    // may go below zero, and the nine cross clicks leave it alone.
    EXPECT_EQ(Number(aid::AID_1_286), -70);
    EXPECT_EQ(r().ticksSinceClick.GetDoubleValue(), 0);
    EXPECT_EQ(r().speechReset.GetDoubleValue(), 0);
    // A click during a walk ends it first; one while standing ends nothing.
    for (const bool walking : {true, false}) {
        r().walking = N(walking ? 1 : 0);
        // The expression handle gets the opposite value of walking, so a STOPDEX that followed the
        // wrong member would fail both passes.
        r().expressionHandle = N(walking ? 0 : 1);
        Clear();
        host.Click(e->object());
        EXPECT_EQ(CallsOf("STOPDEX").size(), walking ? 1u : 0u) << walking;
        EXPECT_EQ(r().walking.GetDoubleValue(), 0) << walking;
    }
    // The chatter stays silent: nothing of its own raises the talk urge.
    r().speechKind = N(1);
    Clear();
    Run(C::kParle);
    EXPECT_THAT(Calls(), IsEmpty());
    // The same Parle that was silent a moment ago now says one line; between the two runs only the
    // urge has changed.
    r().talkUrge = N(3);
    Run(C::kParle);
    EXPECT_EQ(CallsOf("STARTDIRE").size(), 1u);
    // The world's urge says the chatter's texts 10 to 12 in turn, then 10 again.
    r().speechIndex = N(0);
    std::vector<std::string> said;
    for (int n = 0; n < 4; ++n) {
        // The urge is raised again for each run, so that all four start from the same condition.
        // Four runs over three texts are the fewest that show the wrap from 12 back to 10.
        r().talkUrge = N(3);
        Clear();
        Run(C::kParle);
        for (const std::string& c : CallsOf("STARTDIRE")) said.push_back(c);
    }
    EXPECT_THAT(said, ElementsAre(StartsWith("STARTDIRE(\"line 10\", "), StartsWith("STARTDIRE(\"line 11\", "),
                                  StartsWith("STARTDIRE(\"line 12\", "), StartsWith("STARTDIRE(\"line 10\", ")));
}

TEST_F(Pibuo, ACalmClicksDrawPicksItsAnimationOnEachSideOfTheQuarters) {
    // floor(1 + 4 r / 101): the bounds 25.25, 50.5 and 75.75 (8273 is 25.248, 8274 25.251, ...).
    struct {
        int32_t rand;
        // The formula gives 1 to 4, and both 1 and 4 lead to entry 17, which is why it stands at
        // either end of the table. For 8274, r is 25.251 and 4 * 25.251 / 101 is just above 1, so
        // the floor is 2 and entry 32 plays.
        double animation;
    } cases[] = {{8273, 17}, {8274, 32}, {16547, 32}, {16548, 28}, {24821, 28}, {24822, 17}};
    Make();
    Texts();
    // Two recognisable identifiers stand in AID_4_578, so a draw that used this attribute as its
    // scratch value would destroy them and be noticed.
    const QelData parts = qel::test::Pile({Id(61), Id(62)});
    Write(aid::AID_4_578, parts);
    for (const auto& k : cases) {
        // Clicks raise the excitement, and this table holds for calm clicks; each case therefore
        // starts from 0 again, with no animation pending.
        r().excitement = N(0);
        r().animIndex = N(0);
        NextRand(k.rand);
        Clear();
        host.Click(e->object());
        EXPECT_THAT(CallsOf("STARTANIM"), ElementsAre(StartsWith("STARTANIM(" + Anim(static_cast<int32_t>(k.animation)) + ", ")))
            << k.rand;
        EXPECT_EQ(Read(aid::AID_4_578), parts) << k.rand;  // the draw has a scratch value of its own
    }
}

TEST_F(Pibuo, TheExpressionMapsTheWholeExcitementAsEveryPibuoDoes) {
    Make();
    // The entries do not rise with the excitement: 1 and 5 both give entry 2, while 4 gives 8. It
    // has to be kept as a mapping and cannot be replaced by a sum. The hold time is 500 for each
    // of them.
    for (const auto& [excitement, entry] : {std::pair{1.0, 2}, std::pair{4.0, 8}, std::pair{5.0, 2},
                                            std::pair{6.0, 3}, std::pair{7.0, 7}}) {
        r().excitement = N(excitement);
        Run(C::kExpression);
        EXPECT_EQ(r().expressionIndex.GetDoubleValue(), entry) << excitement;
        EXPECT_EQ(r().expressionHoldTime.GetDoubleValue(), 500);
    }
}

// Without a surface nothing is drawn either: the blink's draw is still the next one after.
TEST_F(Pibuo, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    // 77 lies in neither of the windows seeded below, so a draw stored by mistake would show.
    r().blinkRoll = N(77);
    r().walkRequested = N(1);  // a walk decision left from before: Marche keeps it too
    r().animIndex = N(17);     // an animation under way: its end keeps it too
    // The blink at the end must receive the draw between 10 and 20. Had a script without a surface
    // taken it, the blink would get the one between 80 and 90 instead.
    Draws({{10, 20}, {80, 90}});
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(r().blinkRoll.GetDoubleValue(), 77);
    EXPECT_EQ(r().walkRequested.GetDoubleValue(), 1);
    EXPECT_EQ(r().animIndex.GetDoubleValue(), 17);
    Clear();
    Run(C::kCligneOeil);
    EXPECT_THAT(Names(), ElementsAre("STARTEXPR"));
}

// ---------------------------------------------------------------- the slap

TEST_F(Pibuo, TheWatchSlapsNearerThanFourHundredInEveryStateButFour) {
    // The bound is strict: 399.9 brings a slap and 400 does not. In state 4 even a player at 10 is
    // left alone. The camera's shake serves as the sign that a slap took place.
    for (const auto& [state, at, slaps] : {std::tuple{0.0, 399.9, true}, std::tuple{0.0, 400.0, false},
                                           std::tuple{2.0, 10.0, true}, std::tuple{4.0, 10.0, false}}) {
        Make(state);
        host.MoveObject(host.User(), at, 0, 0);
        Clear();
        Run(C::kAttaque);
        EXPECT_EQ(CallsOf("SETCAMVIBRPARAMS").size(), slaps ? 1u : 0u) << state << " " << at;
    }
    Make();
    host.MoveObject(host.User(), 10, 0, 0);
    // A known handle goes in beforehand, so that the last STARTANIM can be seen to receive it.
    r().bodyAnimHandle = N(9006);
    Clear();
    Run(C::kAttaque);
    // FinMarche's standing animation, then the slap, which keeps its handle.
    EXPECT_EQ(CallsOf("STARTANIM").back(), "STARTANIM(" + Anim(21) + ", 0.5, 0, 1, 1, 0, 9006, id#10)");
    // The new handle must be the one whose end leads to kBougeFin; otherwise the end of the slap's
    // animation would not reach that entry.
    EXPECT_EQ(r().bodyAnimHandle.GetDoubleValue(), host.endingIn(*e, C::kBougeFin));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains(StartsWith("STARTLOGIC(id#24, 800, -1, ")));
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains(StartsWith("STARTLOGIC(id#25, 500, -1, ")));
}

TEST_F(Pibuo, TheSlapsEndSendsThePlayerAwayAndInTheChaseStateWalksOffAndComesBack) {
    for (double state : {0.0, 1.0, 2.0}) {
        Make(state);
        // A recognisable identifier that must turn up as the last link of the chain walked to the
        // place.
        r().walkAnimId = Id(45);
        r().walking = N(0);  // no walk of its own under way
        r().walkHandle = QelData();
        Clear();
        Run(C::kBaffeFin);
        const auto calls = Calls();
        ASSERT_GE(calls.size(), 9u);
        EXPECT_EQ(calls[0], "STOPLOGIC(id#24)");
        EXPECT_THAT(calls[1], StartsWith("STARTLOGIC(id#22, 803, -1, "));
        EXPECT_EQ(calls[4], "HIDE(@user)");
        EXPECT_EQ(calls[6], "SETPARENT(@user, @destination)");
        EXPECT_EQ(r().walkEndKey, Id(C::kFinMarche));
        // In state 0 the slap ends after the ninth call, with no walk to follow; the checks from
        // index 9 on hold for states 1 and 2.
        if (state == 0) {
            EXPECT_EQ(calls.size(), 9u);
            continue;
        }
        // The goal is not the destination itself but the place named by the destination's
        // AID_1_725.
        EXPECT_EQ(calls[9], "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @place + dex:0x90107 + id#45), "
                            "empty, id#18)");
        EXPECT_EQ(calls[10], "STOPLOGIC(id#17)");
        EXPECT_EQ(calls[11], "STOPLOGIC(id#18)");
        EXPECT_EQ(r().walking.GetDoubleValue(), 0);  // the stuck check leaves this walk alone
        // Both states walk off, but only state 1 also schedules the way back, as id#26 after 6035.
        // State 2 stops at twelve calls.
        if (state == 1)
            EXPECT_EQ(calls.back(), "STARTLOGIC(id#26, 6035, -1, empty)");
        else
            EXPECT_EQ(calls.size(), 12u);
    }
    r().followDistance = N(77);  // a near approach left from an earlier walk
    // 250 differs from the 400 Make writes to both distances, so finding it in AID_1_111 proves
    // that it was copied from the default.
    r().defaultFollowDistance = N(250);
    r().walkHandle = QelData();  // no walk under way: no walk's end resets it first
    Clear();
    // This runs on the element of the last pass, in state 2. kMarcheForce walks to the player
    // there, whereas Marche does not set off in that state.
    Run(C::kMarcheForce);
    EXPECT_EQ(Number(aid::AID_1_111), 250);  // the usual approach again
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + "
                                                            "dex:0xB0107 + @user + ")));
    EXPECT_EQ(r().walking.GetDoubleValue(), 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Not(Contains(StartsWith("STARTLOGIC(id#18, "))));  // no time-out
    // id#26 is the key state 1 scheduled above, so the forced walk ends by stopping its own timer.
    EXPECT_EQ(CallsOf("STOPLOGIC").back(), "STOPLOGIC(id#26)");
}

// ---------------------------------------------------------------- the signals and the chase

TEST_F(Pibuo, SignalOneChangesThePibuoIntoItsChaseStateInTwoParts) {
    Make();
    host.MoveObject(host.User(), 601, 0, 0);
    Clear();
    Write(aid::AID_3_703, N(1));
    // Signal 1 is set back to 0 once it is handled, so that the same number can be written again.
    EXPECT_EQ(Number(aid::AID_3_703), 0);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@particles, 0, 15000, -9999, -9999, -9999)", StartsWith("STOPANIM("),
                                     "STARTANIM(" + Anim(36) + ", 1, 0, 0.8, 1, 2, 0, id#10)",
                                     "STARTLOGIC(id#21, 2000, -1, empty)"));
    Clear();
    // This is the delay given to id#21, and it lets the second part run.
    host.Advance(2000);
    EXPECT_EQ(Number(aid::AID_1_703), 1);
    // The two parts join without a gap: the first plays entry 36 from 0 to 0.8, the second from
    // 0.8 to 1.
    EXPECT_THAT(CallsOf("STARTANIM"), Contains(StartsWith("STARTANIM(" + Anim(36) + ", 1, 0.8, 1, 1, 2, ")));
    EXPECT_EQ(CallsOf("STARTDEX").size(), 1u);  // Marche: the player is farther than 600
    // The end of the animation switches the particles off.
    Clear();
    Run(C::kBougeFin);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@particles, 0, 0, -9999, -9999, -9999)"));
}

TEST_F(Pibuo, SignalOneDuringAWalkPlaysNothingButStillChangesTheState) {
    Make();
    // A walk under way suppresses both parts of the animation. The change of state hangs on the
    // timer and not on the animation, so it comes all the same.
    r().walking = N(1);
    Clear();
    Write(aid::AID_3_703, N(1));
    EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());
    host.Advance(2000);
    EXPECT_EQ(Number(aid::AID_1_703), 1);
    EXPECT_THAT(CallsOf("STARTANIM"), IsEmpty());  // nor the second part
}

TEST_F(Pibuo, SignalTwoCopiesAPositionAndOtherSignalsStay) {
    Make();
    // Three different coordinates, so that a swapped axis would show in SETPOSITION.
    host.MoveObject(source, 12, 34, 56);
    Clear();
    Write(aid::AID_3_703, N(2));
    EXPECT_THAT(Calls(), ElementsAre("GETPOSITION(@source, 1, 0, 0, 0)", "SETPOSITION(@target, 1, 12, 34, 56)"));
    EXPECT_EQ(Number(aid::AID_3_703), 0);
    Clear();
    Write(aid::AID_3_703, N(3));
    EXPECT_THAT(Calls(), IsEmpty());
    // An unknown signal is not consumed: the 3 stays in the attribute, unlike 1 and 2, which
    // return to 0.
    EXPECT_EQ(Number(aid::AID_3_703), 3);
}

TEST_F(Pibuo, OutsideTheChaseStateOrWithinOneAndAHalfFollowDistancesItDoesNotSetOff) {
    // With a follow distance of 400 the bound is 600 and strict, so 600 stays and 600.5 sets off.
    // State 2 stays even at 5000.
    for (const auto& [state, at, sets] : {std::tuple{1.0, 600.0, false}, std::tuple{1.0, 600.5, true},
                                          std::tuple{2.0, 5000.0, false}}) {
        Make(state);
        host.MoveObject(host.User(), at, 0, 0);
        r().walkHandle = N(9042);
        Clear();
        Run(C::kMarche);
        EXPECT_EQ(CallsOf("STARTDEX").size(), sets ? 1u : 0u) << state << " " << at;
        if (!sets) continue;
        ExpectHandleKept("STARTDEX", 1, N(9042), r().walkHandle);
        // A walk of this kind gets a time-out on id#18, which the forced walk after a slap goes
        // without.
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(StartsWith("STARTLOGIC(id#18, 30150, -1, ")));
        EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#19)", "STOPLOGIC(id#17)"));
    }
    // A need above 90 walks with entry 11; at 90 with entry 16.
    for (const auto& [attention, hunger, entry] : {std::tuple{0.0, 95.0, 11}, std::tuple{90.5, 0.0, 11},
                                                   std::tuple{90.0, 90.0, 16}}) {
        Make(1);
        Write(aid::AID_1_286, N(attention));
        Write(aid::AID_1_345, N(hunger));
        // 3000 is well beyond the bound of 600, so a walk starts in each case and only its
        // animation depends on the needs.
        host.MoveObject(host.User(), 3000, 0, 0);
        Run(C::kMarche);
        // Either need is enough by itself, 95 of hunger or 90.5 of attention. Two needs at exactly
        // 90 do not add up and leave entry 16, the number from AID_1_542.
        EXPECT_EQ(r().walkAnimId, *Read(aid::AID_4_542).PileAt(entry)) << attention << " " << hunger;
    }
}

}  // namespace
}  // namespace pibuo1003_test
