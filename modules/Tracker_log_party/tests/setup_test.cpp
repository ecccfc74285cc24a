// The cell's set-up on a player's client, its localisation on the grid and the colour cycle.
#include <cmath>
#include <functional>

#include "party_fixture.h"

using namespace party_test;

namespace {

using CellSetUp = Floor;

TEST_F(CellSetUp, OnLoadSetsUpOnceOnAPlayersClientWithTheCornerSetsBallAndLocaliseTimer) {
    Make(1);
    // The set-up depends on this order: cell 1's position gives the corner, then trackers 11 to 16
    // lead to their parents, the sets. One receiving value serves the whole search, which is why
    // each GETTRACKER shows the object found before it, starting with centre1. Localise is armed
    // before the ball is looked for.
    EXPECT_THAT(Calls(), ElementsAre(
        "GETUSERSID(empty)", "ISPLAYER(@user, empty)", "GETPILESIZE([3], empty, empty)", "STOPLOGIC(id#11)",
        "GETPOSITION(@centre1, 1, empty, empty, empty)",
        "GETTRACKER(empty, 11, @centre1)", "GETPARENT(@set1.t, empty)", "GETTRACKER(empty, 12, @set1.t)",
        "GETPARENT(@set2.t, empty)", "GETTRACKER(empty, 13, @set2.t)", "GETPARENT(@set3.t, empty)",
        "GETTRACKER(empty, 14, @set3.t)", "GETPARENT(@set4.t, empty)", "GETTRACKER(empty, 15, @set4.t)",
        "GETPARENT(@set5.t, empty)", "GETTRACKER(empty, 16, @set5.t)", "GETPARENT(@set6.t, empty)",
        "STARTLOGIC(id#12, 4007, -1, empty)",
        "GETTRACKER(empty, 30, @set6.t)", "GETPARENT(@ball.t30, empty)",
        "CALLBACKONEVENT(@ball, 0, 1, id#14, aid:0x100B5, aid:0x100B7)", "ITER(@ball.t30, id#13)"));
    const C& c = r();
    EXPECT_EQ(Num(c.setUpDone), 1);
    EXPECT_EQ(Num(c.cellCount), 625);
    EXPECT_EQ(Num(c.chainKindCount), 1);
    // The corner lies half a cell of 200 from cell 1's centre: 1000 - 100 = 900 in x and 3000 +
    // 100 = 3100 in z.
    EXPECT_EQ(Num(c.originX), kCornerX);
    EXPECT_EQ(Num(c.originY), kCentreY);
    EXPECT_EQ(Num(c.originZ), kCornerZ);
    EXPECT_EQ(Num(c.occupantCount), 0);
    const QelData* members[6] = {&c.particleSet1, &c.particleSet2, &c.particleSet3,
                                 &c.particleSet4, &c.particleSet5, &c.particleSet6};
    for (int32_t k = 0; k < 6; ++k) EXPECT_TRUE(*members[k] == Obj(*sets[k])) << k + 1;
    EXPECT_TRUE(c.ball == Obj(*ballBody));
    // ITER handed both of the tracker's elements to initBoule: the last one stays.
    EXPECT_TRUE(c.ballParticles == Obj(*ballFx[1]));
    EXPECT_TRUE(c.localUser == Obj(host.User()));
    EXPECT_TRUE(Pending(C::kLocalise));
    // A second load refreshes the user and the flag and sets nothing up again.
    Clear();
    // The done flag guards only the set-up; a direct run of the load still refreshes the user in
    // front of that guard.
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
}

TEST_F(CellSetUp, OnAClientWhoseUserIsNoPlayerNothingIsSetUp) {
    host.User().player = false;
    Make(0);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
    EXPECT_EQ(Num(r().setUpDone), 0);
    EXPECT_EQ(Num(r().work3), 0);
    EXPECT_FALSE(Pending(C::kLocalise));
    host.User().player = true;
    Clear();
    // The refused load left the done flag at 0, and that is what allows this one to go through.
    Run(C::kOnLoad);  // the same element set up once its user is a player
    EXPECT_EQ(Num(r().setUpDone), 1);
}

TEST_F(CellSetUp, ColourModeDrawsATextureAndStartsTheColourCycleChainModeDoesNeither) {
    Make(0);
    EXPECT_THAT(CallsOf("CHANGETEXTURE"), testing::SizeIs(1));
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), testing::SizeIs(1));
    // Draws (as numbers of 0 to 32767: 4128 is 12.598, 4129 12.601) and the texture each chooses.
    const struct {
        // The step from texture 1 to 2 lies between 12.598 and 12.601, a little above an even
        // eighth of 100, which would be 12.5. The two ends, 0 and 32767, must stay within textures
        // 1 to 8.
        int32_t number;
        int32_t texture;
    } cases[] = {{0, 1}, {3932, 1}, {4128, 1}, {4129, 2}, {4260, 2}, {29490, 8}, {32767, 8}};
    for (const auto& k : cases) {
        // The seed goes in directly before the run, because the next number drawn is the one that
        // picks the texture.
        NextNumber(k.number);
        Clear();
        Run(C::kInit);
        const std::string texture = "@texture" + std::to_string(k.texture);
        EXPECT_THAT(CallsOf("CHANGETEXTURE"), ElementsAre("CHANGETEXTURE(@cell, 21, 0, 0, 0, " + texture + ")"))
            << k.number;
        EXPECT_EQ(Num(r().textureChoice), k.texture) << k.number;
    }
}

TEST_F(CellSetUp, ChainModeNeitherDrawsATextureNorStartsTheColourCycle) {
    Make(1);
    EXPECT_THAT(CallsOf("CHANGETEXTURE"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    // The Localise timer is the only one armed: in chain mode the colour cycle has nothing
    // pending.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#12, 4007, -1, empty)"));
}

TEST_F(CellSetUp, LocaliseFindsTheCellInsideOnTheEdgesAndClampsOutside) {
    Make(1);
    const struct {
        // Column is dx / 200 + 1 and row is -dz / 200 + 1, both floored and then held within 1 to
        // 25; z falls as the row grows. For 250 and -450 that is 2.25 and 3.25, so column 2, row 3
        // and cell 2 × 25 + 2 = 52. For 5100 the column would be 26 and is held at 25.
        double dx, dz;
        double row, column, cell;
    } cases[] = {
        {0, 0, 1, 1, 1},             // the corner itself
        {250, -450, 3, 2, 52},       // inside
        {199.9, -199.9, 1, 1, 1},    // just inside cell 1
        {200, -200, 2, 2, 27},       // on the edge: the next row and column
        {4999, -4999, 25, 25, 625},  // the far corner
        {5100, -300, 2, 25, 50},     // past column 25
        {300, 800, 1, 2, 2},         // z above the corner: row 1
        {-700, -9000, 25, 1, 601},   // before column 1 and past row 25
    };
    for (const auto& k : cases) {
        StandAt(k.dx, k.dz);
        EXPECT_EQ(Num(r().cellRow), k.row) << k.dx << "," << k.dz;
        EXPECT_EQ(Num(r().cellColumn), k.column) << k.dx << "," << k.dz;
        EXPECT_EQ(OwnCell(), k.cell) << k.dx << "," << k.dz;
    }
    Clear();
    StandAt(250, -450);
    // The three numbers given to GETPOSITION are left over from the last case: 900 - 700 = 200 in
    // x and 3100 - 9000 = -5900 in z. The column is floored before the row.
    EXPECT_THAT(Calls(), ElementsAre("GETPOSITION(@cell, 1, 200, 0, -5900)", "FLOOR(2.25, empty)", "FLOOR(3.25, empty)"));
}

TEST_F(CellSetUp, LocaliseRunsFromItsTimer4007MsAfterTheSetUp) {
    Make(1);
    // The move follows the set-up, so the result shows that the position is read when the timer
    // fires: column 3 of row 1 is cell 3.
    host.MoveObject(e->object(), kCornerX + 450, 0, kCornerZ - 50);
    Advance(4006);
    // Until the first localisation the cell has no number at all, not 0.
    EXPECT_TRUE(r().ownCell.IsEmpty());
    Advance(1);
    EXPECT_EQ(OwnCell(), 3);
    EXPECT_THAT(host.runTimes(*e, C::kLocalise), ElementsAre(4007));
}

TEST_F(CellSetUp, ChangeColorFadesToADrawnColourOverOneToTwoSecondsAndPauseColorWaitsOneSecond) {
    Make(1);
    // A red of 0 or 1 (the first draw at 0 or 100), a fade of 2 or 1 s (the fourth at 100 or 0).
    const auto redAt = [](int32_t number) { return [number] { NextNumber(number); }; };
    const auto fourthAt = [](double draw) {
        return [draw] { ASSERT_TRUE(qel::test::SeedDraws(C::QelRandom(), {{0, 100}, {0, 100}, {0, 100}, {draw, draw}})); };
    };
    const std::function<void()> draws[] = {redAt(0), redAt(32767), fourthAt(100), fourthAt(0)};
    for (const auto& seed : draws) {
        seed();
        // The mirror is a copy of the generator taken after seeding, so predicting the draws does
        // not use up the cell's own. The four draws must be taken in the cell's order: red, green,
        // blue, then the time.
        qel::Random15 mirror = C::QelRandom();
        const double red = mirror.Draw100() / 100, green = mirror.Draw100() / 100, blue = mirror.Draw100() / 100;
        const double seconds = 1 + mirror.Draw100() / 100;
        Clear();
        Run(C::kChangeColor);
        // The pending pass is stopped before the fade starts, and the fade names entry 34 as its
        // last argument.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#33)",
                                         "STARTANIMCOLOR(@cell, 21, 0, 0, 2, empty, empty, empty, empty, empty, " +
                                             Fmt(red) + ", " + Fmt(green) + ", " + Fmt(blue) + ", 1, 1, " +
                                             Fmt(seconds) + ", 1, 1, empty, id#34)"));
        EXPECT_GE(seconds, 1);
        EXPECT_LE(seconds, 2);
    }
}

TEST_F(CellSetUp, TheCycleFadesPausesOneSecondAndFadesAgainAndARunByKeyCancelsThePendingPause) {
    Make(0);
    Clear();
    // Finish stands in for the end of the fade, which the cycle needs in order to go on: a pass
    // arms no timer for the next one itself.
    Finish(C::kPauseColor);  // the fade ends: PauseColor arms the next pass
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#33, 1000, -1, empty)"));
    Clear();
    Advance(999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#33)", Like("STARTANIMCOLOR(@cell, 21, *, id#34)")));
    // Nothing is pending while the fade runs; the next pass is armed only by PauseColor.
    EXPECT_FALSE(Pending(C::kChangeColor));
    Finish(C::kPauseColor);
    EXPECT_TRUE(Pending(C::kChangeColor));
    // Without this cancelling, the pause still pending would start a second fade on top of the one
    // begun here.
    Run(C::kChangeColor);
    EXPECT_FALSE(Pending(C::kChangeColor));
}

}  // namespace
