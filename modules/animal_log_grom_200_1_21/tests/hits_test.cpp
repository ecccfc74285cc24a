// Leaving play and coming back: the intelligence tick and the explosion with its effects, hits,
// falls, the shock reaction; and what the Grom watches: nearer stars, ridden Pibuos, its
// beacon and shield.
#include "grom_fixture.h"

namespace grom_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using qel::test::Like;

double g_draw = 0;
int g_draws = 0;
double Draw() {
    ++g_draws;
    return g_draw;
}

class Hits : public GromTest {
protected:
    // A Grom on a leg towards a far destination, a neighbour Grom of the register at (d, 0, 0).
    Element& Crowded(const std::string& label, double destinationAt, double neighbourAt, double neighbourActive) {
        Element& e = MakeHunter(label);
        Object& far = host.CreateObject(label + ".far");
        host.MoveObject(far, 0, 0, destinationAt);
        Object& other = host.CreateObject(label + ".other");
        host.MoveObject(other, neighbourAt, 0, 0);
        other.attributes[aid::AID_1_433] = N(neighbourActive);
        Register({Obj(e.object()), Obj(other)});
        Run(e, G::kInitGrom);
        G& g = As(e);
        g.legDestination = Obj(far);
        g.AID_1_433 = N(1);
        return e;
    }
};

struct TickCase {
    double destination, neighbour, active, draw;
    bool draws, explodes;
};

// Both thresholds are strict: a destination beyond 1500, a neighbour within 500, a draw below 25.
TEST_F(Hits, CrowdedFarFromItsGoalTheGromMayExplode) {
    const TickCase cases[] = {
        {1500.5, 499, 1, 24.9, true, true},  {1500, 499, 1, 0, false, false},  {1600, 500, 1, 0, false, false},
        {1600, 499.9, 0, 0, false, false},   {1600, 499, 1, 25, true, false},  {1600, 499, 1, 24.99, true, true},
    };
    int n = 0;
    for (const TickCase& c : cases) {
        Element& e = Crowded("grom" + std::to_string(++n), c.destination, c.neighbour, c.active);
        g_draw = c.draw;
        g_draws = 0;
        host.ClearTrace();
        ASSERT_TRUE(As(e).Tick(&Draw));
        EXPECT_EQ(g_draws, c.draws ? 1 : 0) << n;
        EXPECT_EQ(Called(e, "STARTANIM(id#166, 0.7, 0, 1, 1, 0, empty, id#478)"), c.explodes) << n;
        EXPECT_EQ(As(e).closeGroms.GetDoubleValue(), c.neighbour < 500 && c.active ? 1 : 0) << n;
        // From the Grom to its leg's destination, then to each active neighbour but itself.
        const std::string self = "GETDISTANCE(@" + e.label() + ", @" + e.label();
        std::vector<std::string> distances = {self + ".far, empty)"};
        if (c.active) distances.push_back(self + ".other, empty)");
        EXPECT_EQ(host.callArgsOf(e, "GETDISTANCE"), distances) << n;
        EXPECT_FALSE(Called(e, "STOPDEX(")) << n;  // on no leg: none to stop
        EXPECT_EQ(As(e).moveStopped.GetDoubleValue(), 0) << n;
    }
    // Alone in the register: never a draw.
    Element& alone = MakeHunter("alone");
    Register({Obj(alone.object())});
    Run(alone, G::kInitGrom);
    g_draws = 0;
    As(alone).Tick(&Draw);
    EXPECT_EQ(g_draws, 0);
    // Two active neighbours close by count two.
    Element& pair = Crowded("pair", 2000, 100, 1);
    Object& third = host.CreateObject("pair.third");
    host.MoveObject(third, 0, 0, 200);
    third.attributes[aid::AID_1_433] = N(1);
    Register({Obj(pair.object()), Obj(*host.FindObject("pair.other")), Obj(third)});
    Run(pair, G::kInitGrom);
    g_draw = 30;
    As(pair).Tick(&Draw);
    EXPECT_EQ(As(pair).closeGroms.GetDoubleValue(), 2);
    // Each tick counts afresh: the neighbour gone, the next tick makes no draw.
    Element& again = Crowded("again", 2000, 100, 1);
    g_draw = 30;
    g_draws = 0;
    As(again).Tick(&Draw);
    ASSERT_EQ(g_draws, 1);
    host.MoveObject(*host.FindObject("again.other"), 600, 0, 0);
    As(again).Tick(&Draw);
    EXPECT_EQ(g_draws, 1);
    EXPECT_EQ(As(again).closeGroms.GetDoubleValue(), 0);
}

TEST_F(Hits, AnExplosionStopsTheQuestAndStagesItsEffects) {
    Element& e = Crowded("grom", 2000, 100, 1);
    host.FindObject("grom.burst2")->kept["fx0.1"] = N(40);
    Run(e, G::kInitGrom);
    Object& near = host.CreateObject("near");
    Object& edge = host.CreateObject("edge");
    Object& rider = host.CreateObject("rider");
    Object& close = host.CreateObject("close");
    host.MoveObject(near, 1499, 0, 0);
    host.MoveObject(close, 20, 0, 0);
    host.MoveObject(edge, 1500, 0, 0);
    host.MoveObject(rider, 100, 0, 0);
    rider.attributes[aid::AID_PLAYER_MOUNT] = Obj(fold);
    hunt.attributes[aid::AID_PLAYER_SLOTS] = Declared({Obj(edge), Obj(near), Obj(rider), Obj(close)});
    G& g = As(e);
    Run(e, G::kDemarrerQueteEtoile);
    g.legDestination = Obj(*host.FindObject("grom.far"));
    const QelData leg = g.questMoveHandle;
    ASSERT_NE(Running(leg), nullptr);
    g_draw = 10;
    host.ClearTrace();
    ASSERT_TRUE(g.Tick(&Draw));
    // The watches stopped, out of play as a ghost, the leg cut (its end runs inside the stop and
    // does nothing more), the sound, the animation, the players on foot measured, the burst armed.
    EXPECT_THAT(host.callArgs(&e),
                ElementsAre("GETDISTANCE(@grom, @grom.far, empty)", "GETDISTANCE(@grom, @grom.other, empty)",
                            "STOPLOGIC(id#461)", "STOPLOGIC(id#462)", "STOPLOGIC(id#460)", "STOPLOGIC(id#453)",
                            "STOPLOGIC(id#450)", "STOPLOGIC(id#485)", "NETSETVALUE(@grom, aid:0x101B1, 0, empty)",
                            "SETFANTOME(@grom, -1, -1, -1, 1)", "STOPLOGIC(id#453)",
                            "STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)", Like("STOPDEX(%)"),
                            "SOUNDSTART2(id#493, 50, 50, 90, 0, 1, 0, empty)",
                            "STARTANIM(id#166, 0.7, 0, 1, 1, 0, empty, id#478)", "CLEANPILE(empty)",
                            "GETPILESIZE([@edge, @near, @rider, @close], empty, empty)", Like("GETDISTANCE(@grom, @edge, %)"),
                            Like("GETDISTANCE(@grom, @near, %)"), Like("GETDISTANCE(@grom, @close, %)"),
                            "STARTLOGIC(id#479, 952, -1, empty)"));
    EXPECT_EQ(Running(leg), nullptr);  // the leg under way is stopped by its handle
    // The six watches, then the stopped leg's end, which does nothing more.
    EXPECT_THAT(Calls(e, "STOPLOGIC"), ElementsAre("STOPLOGIC(id#461)", "STOPLOGIC(id#462)", "STOPLOGIC(id#460)",
                                                   "STOPLOGIC(id#453)", "STOPLOGIC(id#450)", "STOPLOGIC(id#485)",
                                                   "STOPLOGIC(id#453)"));
    EXPECT_TRUE(PendingOf(e, {450, 453, 460, 461, 462, 485}).empty());
    EXPECT_EQ(g.AID_1_433.GetDoubleValue(), 0);
    EXPECT_EQ(g.AID_1_85.GetDoubleValue(), 1);
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 1);
    EXPECT_TRUE(Called(e, "SOUNDSTART2(id#493, 50, 50, 90, 0, 1, 0, empty)"));
    // On foot and closer than 1500, in the order of the controller's slots.
    EXPECT_TRUE(g.AID_PLAYER_SLOTS == Pile({Obj(near), Obj(close)}));
    host.MoveObject(edge, 10, 0, 0);  // coming near meanwhile does not count
    host.ClearTrace();
    host.Advance(951);
    EXPECT_THAT(Calls(e), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("SOUNDSTART2(id#492, 50, 50, 90, 0, 1, 0, empty)"),
                                      "STOPLOGIC(id#479)", "FXSETPARAM(@grom.burst2, 0, 40, 0, -1, -1)",
                                      StartsWith("STARTLOGIC(id#480, 525, -1, empty)"),
                                      "GETPILESIZE([@near, @close], empty, empty) \u2192 [1]=2 \u2192 [2]=2",
                                      "NETSETVALUE2(@tracker, aid:0x30092, 12, empty, @near)",
                                      "NETSETVALUE2(@tracker, aid:0x30092, 12, empty, @close)"));
    EXPECT_EQ(tracker.attributes[aid::AID_GAME_EVENT].GetDoubleValue(), 12);
    host.ClearTrace();
    host.Advance(525);
    EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(id#480)", "FXSETPARAM(@grom.burst2, 0, 0, 0, -1, -1)"));
    host.Advance(5000);
    EXPECT_THAT(Calls(e, "SOUNDSTART2"), IsEmpty());  // each runs once
}

TEST_F(Hits, TheEndOfTheExplosionSendsTheGromBackToItsFoldAndIntoPlay) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    G& g = As(e);
    g.AID_1_467 = Obj(fold);
    host.ClearTrace();
    Run(e, G::kFaitDisparaitreGrom);
    EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(id#478)", "SETFANTOME(@grom, -1, -1, -1, 1)",
                                      "FXSHOWHIDE(@grom, 2, 80, 50, 100, 500, empty, empty)",
                                      StartsWith("STARTLOGIC(id#470, 503, -1, empty)"),
                                      StartsWith("STARTLOGIC(id#484, 1112, -1, empty)")));
    host.Advance(503);
    EXPECT_TRUE(Called(e, "SETPARENT(@grom, @fold)"));
    host.ClearTrace();
    host.Advance(609);
    // The check stops its own key, then the restart stops its own.
    const std::vector<std::string> back = Calls(e);
    ASSERT_GE(back.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(back.begin(), back.begin() + 2),
                ElementsAre("STOPLOGIC(id#484)", "STOPLOGIC(id#454)"));
    EXPECT_TRUE(Called(e, "NETSETVALUE(@grom, aid:0x101B1, 1, empty)"));
    EXPECT_TRUE(Called(e, "STARTDEX("));
    EXPECT_FALSE(Pending(e, 484));
}

TEST_F(Hits, AHitHidesTheGromAndBringsItBackTwentySecondsLater) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Object& t = Star("t", 600);
    Stars({Obj(s), Obj(t)});
    G& g = As(e);
    g.AID_1_467 = Obj(fold);
    Run(e, G::kDemarrerQueteEtoile);  // hit on a leg towards s
    Signal(e, 3);
    ASSERT_EQ(g.moveStopped.GetDoubleValue(), 1);  // the hit stopped the leg
    host.ClearTrace();
    host.Advance(822);
    EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(id#476)", "SETFANTOME(@grom, -1, -1, -1, 1)",
                                      "FXSHOWHIDE(@grom, 0, 80, 50, 100, 500, empty, empty)",
                                      StartsWith("STARTLOGIC(id#455, 811, -1, empty)"),
                                      StartsWith("STARTLOGIC(id#456, 20000, -1, empty)")));
    host.Advance(811);
    EXPECT_TRUE(Called(e, "SETPARENT(@grom, @fold)"));
    g.AID_1_532 = N(1);
    host.ClearTrace();
    host.Advance(20000 - 811);
    const std::vector<std::string> back = Calls(e);
    ASSERT_GE(back.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(back.begin(), back.begin() + 6),
                ElementsAre("STOPLOGIC(id#456)", "NETSETVALUE(@grom, aid:0x101B1, 1, empty)",
                            "NETSETVALUE(@grom, aid:0x10214, 0, empty)",
                            "FXSHOWHIDE(@grom, 1, 80, 50, 100, 500, empty, empty)", "SETFANTOME(@grom, -1, -1, -1, 0)",
                            StartsWith("STARTANIM(id#176, 1, 0, 1, 1, 0, empty, empty) ")));
    EXPECT_EQ(g.AID_1_532.GetDoubleValue(), 0);
    EXPECT_EQ(g.AID_1_85.GetDoubleValue(), 0);
    EXPECT_TRUE(Called(e, "STARTANIM(id#176, 1, 0, 1, 1, 0, empty, empty)"));
    EXPECT_TRUE(Called(e, "@t.place + dex:0x90107"));  // a new leg, to a new objective
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);  // so that the new leg's end collects its star
    host.ClearTrace();
    host.Advance(20000);
    EXPECT_THAT(Calls(e, "NETSETVALUE"), IsEmpty());
}

// The fall watch: strictly below the reference height + 400, once until shown again.
TEST_F(Hits, AFallHidesTheGromAndShowsItAgainOnItsFold) {
    Element& e = MakeHunter();
    Object& reference = host.CreateObject("reference");
    host.MoveObject(reference, 20, 1000, 40);
    G& g = As(e);
    g.AID_1_556 = Obj(reference);
    g.AID_1_467 = Obj(fold);
    host.MoveObject(e.object(), 30, 1400, 50);
    const std::vector<QelData> before = Members(g);
    host.ClearTrace();
    Run(e, G::kChuteGrom);
    EXPECT_THAT(Calls(e, "FXSHOWHIDE"), IsEmpty());
    // High enough: only the heights and the scratch members that take x and z are written.
    using qel::test::Place;
    EXPECT_THAT(Changed(before, Members(g)),
                ElementsAre(Place(g.AID_1_474, g.referenceHeight), Place(g.AID_1_474, g.ownHeight),
                            165 + Place(g.AID_2_305, g.tempValue), 165 + Place(g.AID_2_305, g.tempValue3)));
    EXPECT_EQ(g.referenceHeight.GetDoubleValue(), 1000);
    EXPECT_EQ(g.ownHeight.GetDoubleValue(), 1400);
    EXPECT_THAT(Calls(e, "GETPOSITION"), ElementsAre(StartsWith("GETPOSITION(@reference, 1, "),
                                                      StartsWith("GETPOSITION(@grom, 1, ")));
    // Below, on a leg towards a star, with a slot in the active pile.
    host.MoveObject(e.object(), 30, 1399.5, 50);
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    Register({Obj(fold), Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None(), None()});
    g.AID_4_192 = Pile({N(1)});
    g.AID_4_185 = Pile({N(2)});
    Run(e, G::kDemarrerQueteEtoile);
    const QelData leg = g.questMoveHandle;
    ASSERT_NE(Running(leg), nullptr);
    host.ClearTrace();
    Run(e, G::kChuteGrom);
    EXPECT_EQ(Running(leg), nullptr);  // the leg under way is cut off by its handle
    // Its end runs inside the stop and, the stop marked first, does nothing more; then the slot is
    // cleared, the presence watch and the fall watch stop and the showing is armed.
    EXPECT_THAT(host.callArgs(&e),
                ElementsAre(Like("GETPOSITION(@reference, 1, %, %, %)"), Like("GETPOSITION(@grom, 1, %, %, %)"),
                            "FXSHOWHIDE(@grom, 0, 80, 50, 100, 500, [1], [2])", "STOPLOGIC(id#453)",
                            "STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)", Like("STOPDEX(%)"),
                            Like("CHECKPILE([@fold, @grom], 10, @grom, %)"),
                            "NETSETVALUE(@hunt, aid:0x40298, no-object, 2)", "STOPLOGIC(id#453)", "STOPLOGIC(id#457)",
                            "STARTLOGIC(id#458, 500, -1, empty)"));
    EXPECT_EQ(g.down.GetDoubleValue(), 1);
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 1);
    g.moveStopped = N(0);  // down is what holds it back, not the stopped walk
    host.ClearTrace();
    Run(e, G::kChuteGrom);  // down already
    EXPECT_THAT(Calls(e, "FXSHOWHIDE"), IsEmpty());
    host.ClearTrace();
    host.Advance(500);
    EXPECT_TRUE(Called(e, "SETPARENT(@grom, @fold)"));
    EXPECT_TRUE(Called(e, "FXSHOWHIDE(@grom, 1, 80, 50, 100, 500, empty, empty)"));
    EXPECT_EQ(g.down.GetDoubleValue(), 0);
    EXPECT_TRUE(Called(e, "STARTDEX("));  // a new leg
    EXPECT_TRUE(Called(e, "STARTLOGIC(id#457, 5083, -1, empty)"));
    EXPECT_FALSE(Pending(e, 458));
}

TEST_F(Hits, ShockPlaysTheHitAnimationAndEndsTheCameraShake) {
    Element& e = MakeGrom();
    G& g = As(e);
    g.collisionValue = N(351.7);
    g.AID_4_542 = QelData();
    for (int i = 1; i <= 40; ++i) g.AID_4_542.PileAppend(N(1000 + i));
    g.AID_1_449 = N(7);
    g.AID_1_450 = N(8);
    g.animHandle = N(901);  // a speech long over
    host.ClearTrace();
    Run(e, G::kChoc);
    EXPECT_EQ(g.collisionValue.GetDoubleValue(), 351);
    EXPECT_THAT(Calls(e), ElementsAre("FLOOR(351.7, empty) \u2192 [1]=351",
                                      StartsWith("STARTLOGIC(id#152, 300, -1, "),
                                      StartsWith("STARTANIM(1036, 0.5, 0, 1, 1, 0, empty, empty)"),
                                      StartsWith("SOUNDSTART2(id#432, 50, 50, 85, 0, 0, 0, empty)"),
                                      StartsWith("STARTDIRE(\",\", 0, 2, 7, 8, 901, empty, empty)")));
    EXPECT_EQ(g.shockTimer.GetType(), QelData::TYPE_TIMER);
    const qel::engine::Activity* speech = Running(g.animHandle);
    ASSERT_NE(speech, nullptr);  // the speech's handle is kept
    EXPECT_EQ(speech->kind, "STARTDIRE");
    host.ClearTrace();
    host.Advance(300);
    EXPECT_TRUE(Called(e, "SETCAMVIBRPARAMS(0, 0, 0)"));  // the base's StopVibrCam
    host.ClearTrace();
    Run(e, G::kRendreFantomeObjet, {Obj(fold)});
    EXPECT_THAT(Calls(e), ElementsAre("SETFANTOME(@fold, -1, -1, -1, 1)"));
}

TEST_F(Hits, AnAttacksEndResumesTowardsTheSameDestination) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Object& near = Star("near", 10);
    Stars({Obj(near)});
    G& g = As(e);
    g.destination = Obj(s);
    g.moving = N(1);
    host.ClearTrace();
    Run(e, G::kFinAttaqueGrom);
    EXPECT_TRUE(Called(e, "@s + dex:0x90107"));
    EXPECT_EQ(g.restartPending.GetDoubleValue(), 0);
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);  // so that the resumed leg's end collects its star
}

// ---------------------------------------------------------------- vision

class Vision : public GromTest {
protected:
    Element& e = MakeHunter();
    G& g = As(e);
    void SetUp() override { Run(e, G::kInitGrom); }
    Object& Pibuo(const std::string& name, double ridden, double x, double z) {
        Object& p = host.CreateObject(name);
        Object& point = host.CreateObject(name + ".point");
        host.MoveObject(point, x, 0, z);
        p.attributes[aid::AID_1_306] = N(ridden);
        p.attributes[aid::AID_1_177] = Obj(point);
        return p;
    }
};

TEST_F(Vision, ANearerStarInViewDropsTheTarget) {
    Object& target = Star("target", 0, 800);
    Object& same = Star("same", 600, 0);      // nearer, but outside the field
    Object& equal = Star("equal", 0, 800.0);  // in view, as far as the target
    Object& nearer = Star("nearer", 100, 300);
    Object& first = Star("first", -100, 200);
    // On a leg towards the target, with a slot in the active pile.
    Stars({Obj(target)});
    Register({Obj(fold), Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None(), None()});
    Run(e, G::kDemarrerQueteEtoile);
    ASSERT_TRUE(g.starObjective == Obj(target));
    const QelData leg = g.questMoveHandle;
    Stars({Obj(target), Obj(same), Obj(equal)});
    host.ClearTrace();
    Run(e, G::kControlerChampVision);
    EXPECT_THAT(Calls(e, "STOPDEX"), IsEmpty());
    // Each other star once, in pile order; the target itself is never tested; only a star in view
    // is measured, then the target.
    EXPECT_THAT(host.callArgsOf(e, "TESTPOLYGON"), ElementsAre(Like("TESTPOLYGON(@same, [*], %)"),
                                                                Like("TESTPOLYGON(@equal, [*], %)")));
    EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE2D"), ElementsAre(Like("GETDISTANCE2D(@grom, @equal, %)"),
                                                                  Like("GETDISTANCE2D(@grom, @target, %)")));
    Stars({Obj(target), Obj(first), Obj(nearer)});
    host.ClearTrace();
    Run(e, G::kControlerChampVision);
    // The first nearer star ends the scan; the target dropped first, the leg's end (run inside the
    // stop) collects nothing and starts the next leg; then the slot is cleared.
    EXPECT_EQ(Running(leg), nullptr);
    EXPECT_THAT(host.callArgs(&e),
                ElementsAre("GETPILESIZE([@target, @first, @nearer], empty, empty)", Like("TESTPOLYGON(@first, [*], %)"),
                            Like("GETDISTANCE2D(@grom, @first, %)"), Like("GETDISTANCE2D(@grom, @target, %)"),
                            "STOPLOGIC(id#453)", "STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)", "STOPLOGIC(id#485)",
                            "STOPLOGIC(id#453)", "STOPLOGIC(id#462)", "STOPLOGIC(id#460)", "STOPLOGIC(id#461)",
                            "STARTLOGIC(id#450, 1153, -1, empty)", Like("STOPDEX(%)"),
                            Like("CHECKPILE([@fold, @grom], 10, @grom, %)"),
                            "NETSETVALUE(@hunt, aid:0x40298, no-object, 2)"));
    EXPECT_EQ(g.objectiveDropped.GetDoubleValue(), 0);  // the leg's end has dealt with it
    EXPECT_EQ(g.nearerStarSeen.GetDoubleValue(), 1);
    // The next scan starts afresh: nothing nearer, nothing stopped.
    Stars({Obj(target), Obj(same)});
    host.ClearTrace();
    Run(e, G::kControlerChampVision);
    EXPECT_THAT(Calls(e, "STOPDEX"), IsEmpty());
    EXPECT_EQ(g.nearerStarSeen.GetDoubleValue(), 0);
}

TEST_F(Vision, DetectionPollsForPibuosAndHandsOverToTheSighting) {
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& c) { c[11] = Obj(fold); });
    host.ClearTrace();
    Run(e, G::kDetectionPibuo);
    EXPECT_THAT(Calls(e, "REQUET2"),
                ElementsAre("REQUET2(id#421, 5000, aid:0x10132, 1, 1, 0, empty, 0, empty, 1, empty, empty) \u2192 [11]=@fold"));
    // The poll stops, then the sighting is armed.
    EXPECT_THAT(host.callArgs(&e), ElementsAre(Like("REQUET2(*)"), "STOPLOGIC(id#461)", "STARTLOGIC(id#462, 513, -1, empty)"));
    host.ClearAnswer("REQUET2");
    Run(e, G::kDetectionPibuo);  // nothing near: the sighting stops
    EXPECT_FALSE(Pending(e, 462));
}

TEST_F(Vision, ARiddenPibuoInViewRaisesTheAlarmUntilItHasGone) {
    Object& idle = Pibuo("idle", 0, 0, 500);
    Object& ridden = Pibuo("ridden", 1, 0, 500);
    Object& after = Pibuo("after", 1, 50, 500);  // in view too, but the first sighting ends the search
    Object& beyond = Pibuo("beyond", 1, 0, -500);
    Object& s = Star("s", 0, 2000);
    Stars({Obj(s)});
    Register({Obj(fold), Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None(), None()});
    // None in view: each ridden one tested once, nothing raised.
    QelData declared = Pile({Obj(idle), Obj(beyond)});
    declared.SetDoubleMaxValue(6);  // declared larger than it is: the count is its entries
    hunt.attributes[aid::AID_4_596] = declared;
    host.ClearTrace();
    Run(e, G::kControlerChampVisionPibuo);
    EXPECT_THAT(host.callArgs(&e), ElementsAre("GETPILESIZE([@idle, @beyond], empty, empty)",
                                               Like("TESTPOLYGON(@beyond.point, [*], %)")));
    hunt.attributes[aid::AID_4_596] = Declared({Obj(idle), Obj(ridden), Obj(after)});
    host.NewHandle();  // the leg's handle is then not 1, the value of the moving flag
    Run(e, G::kDemarrerQueteEtoile);
    const QelData destination = g.destination;
    const QelData leg = g.questMoveHandle;
    ASSERT_NE(Running(leg), nullptr);
    ASSERT_NE(leg.GetDoubleValue(), g.moving.GetDoubleValue());
    g.alertAnimHandle = N(901);  // an alert long over
    host.ClearTrace();
    Run(e, G::kControlerChampVisionPibuo);
    EXPECT_EQ(Running(leg), nullptr);  // the leg is stopped by its handle
    // The idle Pibuo is not tested; the leg is cut (its end runs inside the stop and does nothing
    // more) and leaves the active pile, the alarm goes out, the beacon, the alert, then the watch
    // stops and the alarm's end is armed.
    EXPECT_THAT(host.callArgs(&e),
                ElementsAre("GETPILESIZE([@idle, @ridden, @after], empty, empty)",
                            Like("TESTPOLYGON(@ridden.point, [*], %)"), "STOPLOGIC(id#453)",
                            "STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)", Like("STOPDEX(%)"),
                            Like("CHECKPILE([@fold, @grom], 10, @grom, %)"),
                            "NETSETVALUE(@hunt, aid:0x40298, no-object, 2)", "NETSETVALUE(@grom, aid:0x10214, 1, empty)",
                            "FXSETPARAM(@grom.beacon1, 1, 255, 128, 128, 0)", "FXSETPARAM(@grom.beacon2, 1, 255, 128, 128, 0)",
                            "FXSETPARAM(@grom.beacon1, 2, 255, 0, 0, 0)", "FXSETPARAM(@grom.beacon2, 2, 255, 0, 0, 0)",
                            "STARTANIM(id#169, 1, 0, 0.5, 1, 0, 901, empty)", "STOPLOGIC(id#462)",
                            "STARTLOGIC(id#463, 1421, -1, empty)"));
    EXPECT_EQ(g.AID_1_532.GetDoubleValue(), 1);
    EXPECT_EQ(g.AID_1_613.GetDoubleValue(), 1);
    EXPECT_TRUE(g.alarmPibuo == Obj(ridden));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 1);
    EXPECT_THAT(Calls(e, "FXSETPARAM"),  // the beacon in distress: pink, then red
                ElementsAre("FXSETPARAM(@grom.beacon1, 1, 255, 128, 128, 0)", "FXSETPARAM(@grom.beacon2, 1, 255, 128, 128, 0)",
                            "FXSETPARAM(@grom.beacon1, 2, 255, 0, 0, 0)", "FXSETPARAM(@grom.beacon2, 2, 255, 0, 0, 0)"));
    EXPECT_TRUE(Called(e, "STARTANIM(id#169, 1, 0, 0.5, 1, 0, 901, empty)"));
    const QelData alert = g.alertAnimHandle;
    ASSERT_NE(Running(alert), nullptr);  // the alert's handle is kept
    EXPECT_FALSE(Pending(e, 462));
    EXPECT_TRUE(Called(e, "STARTLOGIC(id#463, 1421, -1, empty)"));
    // Last, the watch stopped, then the alarm's end armed.
    const std::vector<std::string> raised = Calls(e);
    ASSERT_GE(raised.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(raised.end() - 2, raised.end()),
                ElementsAre(StartsWith("STOPLOGIC(id#462)"), StartsWith("STARTLOGIC(id#463, 1421, -1, empty)")));
    // Raised already: a second sighting raises nothing.
    host.ClearTrace();
    Run(e, G::kControlerChampVisionPibuo);
    EXPECT_THAT(Calls(e, "NETSETVALUE"), IsEmpty());
    // Still in view, even no longer ridden and with no other ridden one left: the alarm lasts.
    ridden.attributes[aid::AID_1_306] = N(0);
    after.attributes[aid::AID_1_306] = N(0);
    host.ClearTrace();
    host.Advance(1421);
    EXPECT_THAT(Calls(e, "NETSETVALUE"), IsEmpty());
    EXPECT_EQ(g.AID_1_532.GetDoubleValue(), 1);
    ridden.attributes[aid::AID_1_306] = N(1);
    // Gone, but another ridden Pibuo in view: it lasts still; the first one in view ends the search.
    Object& second = Pibuo("second", 1, 100, 600);
    hunt.attributes[aid::AID_4_596] = Declared({Obj(second), Obj(ridden)});
    host.MoveObject(*host.FindObject("ridden.point"), 0, 0, -500);
    host.ClearTrace();
    host.Advance(1421);
    EXPECT_EQ(g.AID_1_532.GetDoubleValue(), 1);
    EXPECT_EQ(g.AID_1_613.GetDoubleValue(), 1);
    EXPECT_EQ(g.restartPending.GetDoubleValue(), 0);
    EXPECT_THAT(host.callArgsOf(e, "TESTPOLYGON"),
                ElementsAre(Like("TESTPOLYGON(@ridden.point, [*], %)"), Like("TESTPOLYGON(@second.point, [*], %)")));
    // No Pibuo in view any more: the alarm ends and the leg resumes towards the same place.
    host.MoveObject(*host.FindObject("second.point"), 3000, 0, 600);
    host.ClearTrace();
    host.Advance(1421);
    EXPECT_EQ(g.AID_1_532.GetDoubleValue(), 0);
    EXPECT_EQ(g.AID_1_613.GetDoubleValue(), 0);
    // From the alarm's end on: the watch stops, the alert stops, the beacon turns back, then the
    // leg resumes (its start stops its own key first).
    const std::vector<std::string> ended = host.callArgs(&e);
    const auto from = std::find(ended.begin(), ended.end(), "NETSETVALUE(@grom, aid:0x10214, 0, empty)");
    EXPECT_THAT(std::vector<std::string>(from, ended.end()),
                ElementsAre("NETSETVALUE(@grom, aid:0x10214, 0, empty)", "STOPLOGIC(id#463)", Like("STOPANIM(%)"),
                            "FXSETPARAM(@grom.beacon1, 1, 255, 255, 255, 0)", "FXSETPARAM(@grom.beacon2, 1, 255, 255, 255, 0)",
                            "FXSETPARAM(@grom.beacon1, 2, 255, 128, 0, 0)", "FXSETPARAM(@grom.beacon2, 2, 255, 128, 0, 0)",
                            "STOPLOGIC(id#450)", "SETFANTOME(@grom, -1, -1, -1, 0)", Like("STARTDEX(*)"),
                            Like("CHECKPILE([@fold, @grom], 10, @grom, %)"), "NETSETVALUE(@hunt, aid:0x40298, @grom, 2)",
                            "STARTLOGIC(id#485, 6157, -1, empty)", "STARTLOGIC(id#460, 1509, -1, empty)",
                            "STARTLOGIC(id#461, 3009, -1, empty)", "STARTLOGIC(id#453, 1309, -1, empty)"));
    // The Pibuo that raised the alarm is tested first, then every one of the pile.
    const std::string outside = ", [@grom.corner0, @grom.corner1, @grom.corner2, @grom.corner3], empty) \u2192 [2]=0";
    EXPECT_THAT(Calls(e, "TESTPOLYGON"), ElementsAre("TESTPOLYGON(@ridden.point" + outside, "TESTPOLYGON(@second.point" + outside,
                                                     "TESTPOLYGON(@ridden.point" + outside));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);  // so that the resumed leg's end collects its star
    EXPECT_EQ(Running(alert), nullptr);  // the alert animation is stopped by its handle
    EXPECT_THAT(Calls(e, "FXSETPARAM"),  // and back to white and orange
                ElementsAre("FXSETPARAM(@grom.beacon1, 1, 255, 255, 255, 0)", "FXSETPARAM(@grom.beacon2, 1, 255, 255, 255, 0)",
                            "FXSETPARAM(@grom.beacon1, 2, 255, 128, 0, 0)", "FXSETPARAM(@grom.beacon2, 2, 255, 128, 0, 0)"));
    EXPECT_TRUE(g.destination == destination);
    EXPECT_FALSE(Called(e, "GETDISTANCE2D("));  // no new choice
    EXPECT_EQ(g.restartPending.GetDoubleValue(), 0);
    EXPECT_FALSE(Pending(e, 463));
    EXPECT_TRUE(Pending(e, 461));
}

TEST_F(Vision, TheAlarmEndedElsewhereLeavesTheWatchRunning) {
    Object& ridden = Pibuo("ridden", 1, 0, 500);
    hunt.attributes[aid::AID_4_596] = Declared({Obj(ridden)});
    Run(e, G::kControlerChampVisionPibuo);
    ASSERT_TRUE(Pending(e, 463));
    g.AID_1_532 = N(0);
    host.MoveObject(*host.FindObject("ridden.point"), 0, 0, -500);
    host.ClearTrace();
    host.Advance(1421);
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_TRUE(Pending(e, 463));
}

// ---------------------------------------------------------------- beacon and shield

TEST_F(Vision, TheShieldFlaresFor251Ms) {
    host.ClearTrace();
    Signal(e, 6);
    Signal(e, 6);
    EXPECT_THAT(Calls(e, "FXSETPARAM"), ElementsAre("FXSETPARAM(@grom.shield, 0, 1, -1, -1, -1)",
                                                    "FXSETPARAM(@grom.shield, 0, 1, -1, -1, -1)"));
    host.ClearTrace();
    host.Advance(251);
    EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(id#467)", "FXSETPARAM(@grom.shield, 0, 0, -1, -1, -1)"));
    host.ClearTrace();
    host.Advance(251);
    EXPECT_THAT(Calls(e), IsEmpty());
}

}  // namespace
}  // namespace grom_test
