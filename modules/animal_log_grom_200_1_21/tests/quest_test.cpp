// The star quest: choosing objectives, legs and their ends, the way back to the fold, the
// restart and the active-Grom slot.
#include "grom_fixture.h"

namespace grom_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Quest : public GromTest {};

TEST_F(Quest, TheNearestStarOnTheGroundWinsTiesGoFirst) {
    Element& e = MakeHunter();
    Object& s1 = Star("s1", 400);
    Object& s2 = Star("s2", 0, 250);
    Object& s3 = Star("s3", -250);
    host.MoveObject(s2, 0, 900, 250);  // height does not count
    Stars({Obj(s1), Obj(s2), Obj(s3)});
    G& g = As(e);
    g.objectiveKind = N(1);  // the last leg went to a waypoint
    Run(e, G::kDeterminerObjectif);
    EXPECT_EQ(g.candidateCount.GetDoubleValue(), 3);
    EXPECT_TRUE(g.starObjective == Obj(s2));
    EXPECT_TRUE(g.starTarget == Obj(s2));
    EXPECT_TRUE(g.destination == Obj(*host.FindObject("s2.place")));
    EXPECT_EQ(g.objectiveKind.GetDoubleValue(), 0);
    EXPECT_TRUE(g.lastWaypoint == None() && g.waypointObjective == None());
    // The star of the last leg is skipped: the next nearest is taken.
    Run(e, G::kDeterminerObjectif);
    EXPECT_TRUE(g.starObjective == Obj(s3));
    EXPECT_EQ(g.candidateCount.GetDoubleValue(), 2);
    // The search starts from 300000: a star just nearer is taken, one at 300000 is not.
    Object& far = Star("far", 299999.5);
    Object& farthest = Star("farthest", 300000);
    for (const auto& [star, taken] : {std::pair{&far, true}, std::pair{&farthest, false}}) {
        g.starTarget = g.starObjective = None();
        Stars({Obj(*star)});
        Run(e, G::kDeterminerObjectif);
        EXPECT_EQ(g.starObjective == Obj(*star), taken) << star->name;
    }
}

TEST_F(Quest, WithoutAStarTheNearestWaypointButTheLast) {
    Element& e = MakeHunter();
    Stars({None()});
    Object& w1 = host.CreateObject("w1");
    Object& w2 = host.CreateObject("w2");
    host.MoveObject(w1, 0, 100, 0);
    host.MoveObject(w2, 0, 50, 0);  // distance in space counts
    G& g = As(e);
    g.AID_4_456 = Pile({Obj(w1), Obj(w2)});
    g.lastWaypoint = Obj(w2);
    g.objectiveDropped = N(0);
    Object& last = Star("last", 10);  // the last leg's star, gone from the hunt's pile
    g.starTarget = g.starObjective = Obj(last);
    Run(e, G::kDeterminerObjectif);
    EXPECT_EQ(g.candidateCount.GetDoubleValue(), 0);
    EXPECT_TRUE(g.destination == Obj(w1) && g.lastWaypoint == Obj(w1));
    EXPECT_EQ(g.objectiveKind.GetDoubleValue(), 1);
    EXPECT_EQ(g.objectiveDropped.GetDoubleValue(), 1);
    EXPECT_TRUE(g.starTarget == None() && g.starObjective == None());
    // Only the last waypoint left: the choice stays as it was.
    g.AID_4_456 = Pile({Obj(w1)});
    Run(e, G::kDeterminerObjectif);
    EXPECT_TRUE(g.destination == Obj(w1));
    // Two at the same distance: the first in the pile.
    Object& w3 = host.CreateObject("w3");
    Object& w4 = host.CreateObject("w4");
    host.MoveObject(w3, 100, 0, 0);
    host.MoveObject(w4, 0, 0, 100);
    g.AID_4_456 = Pile({Obj(w3), Obj(w4)});
    g.lastWaypoint = None();
    Run(e, G::kDeterminerObjectif);
    EXPECT_TRUE(g.destination == Obj(w3));
    // The search starts from 300000: a waypoint just nearer is taken, one at 300000 is not.
    Object& w5 = host.CreateObject("w5");
    Object& w6 = host.CreateObject("w6");
    host.MoveObject(w5, 299999.5, 0, 0);
    host.MoveObject(w6, 300000, 0, 0);
    for (const auto& [waypoint, taken] : {std::pair{&w5, true}, std::pair{&w6, false}}) {
        g.waypointObjective = g.lastWaypoint = None();
        g.AID_4_456 = Pile({Obj(*waypoint)});
        Run(e, G::kDeterminerObjectif);
        EXPECT_EQ(g.destination == Obj(*waypoint), taken) << waypoint->name;
    }
}

// A star chosen forgets the waypoint choice: the last waypoint may be taken again, and with no
// waypoint left the destination is none rather than the old one.
TEST_F(Quest, AStarChosenForgetsTheWaypoints) {
    for (bool waypointLeft : {true, false}) {
        Element& e = MakeHunter(waypointLeft ? "left" : "none");
        G& g = As(e);
        Object& w = host.CreateObject(e.label() + ".w");
        host.MoveObject(w, 0, 0, 100);
        Object& s = Star(e.label() + ".s", 300);
        g.AID_4_456 = Pile({Obj(w)});
        Stars({None()});
        Run(e, G::kDeterminerObjectif);
        ASSERT_TRUE(g.destination == Obj(w) && g.lastWaypoint == Obj(w));
        Stars({Obj(s)});
        Run(e, G::kDeterminerObjectif);
        ASSERT_TRUE(g.starObjective == Obj(s));
        if (!waypointLeft) g.AID_4_456 = QelData();
        Run(e, G::kDeterminerObjectif);  // the star of the last leg is skipped: a waypoint again
        EXPECT_EQ(g.objectiveKind.GetDoubleValue(), 1);
        EXPECT_TRUE(g.destination == (waypointLeft ? Obj(w) : None())) << e.label();
        EXPECT_TRUE(g.lastWaypoint == (waypointLeft ? Obj(w) : None())) << e.label();
    }
}

TEST_F(Quest, ALegSetsOffWithItsDescriptionAndWatches) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    Register({Obj(fold), Obj(fold), Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None(), None(), None()});
    G& g = As(e);
    g.AID_1_111 = N(11);
    g.AID_1_336 = N(36);
    host.ClearTrace();
    Run(e, G::kDemarrerQueteEtoile);
    EXPECT_EQ(Calls(e).front(), "STOPLOGIC(id#450)");
    EXPECT_TRUE(Called(e, "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @s.place + dex:0x90107 + id#173), "));
    EXPECT_TRUE(Called(e, ", id#451) \u2192 [1]="));
    EXPECT_EQ(g.AID_1_111.GetDoubleValue(), 100);
    EXPECT_EQ(g.AID_1_705.GetDoubleValue(), 1.5);
    EXPECT_EQ(g.AID_1_628.GetDoubleValue(), 0.4);
    EXPECT_EQ(g.AID_1_336.GetDoubleValue(), 0);
    EXPECT_TRUE(*HuntPile(aid::AID_4_664).PileAt(3) == Obj(e.object()));  // its slot: third in the register
    EXPECT_EQ(g.moving.GetDoubleValue(), 1);
    EXPECT_TRUE(g.legDestination == Obj(*host.FindObject("s.place")));
    EXPECT_THAT(Calls(e, "STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#485, 6157, -1, empty) \u2192 [3]=timer#1",
                            "STARTLOGIC(id#460, 1509, -1, empty) \u2192 [3]=timer#2",
                            "STARTLOGIC(id#461, 3009, -1, empty) \u2192 [3]=timer#3",
                            "STARTLOGIC(id#453, 1309, -1, empty) \u2192 [3]=timer#4"));
    // While the leg goes on, a new start only chooses again: the walk's attributes stay as they are.
    g.AID_1_111 = N(11);
    g.AID_1_705 = N(705);
    g.AID_1_628 = N(628);
    g.AID_1_336 = N(36);
    host.ClearTrace();
    Run(e, G::kDemarrerQueteEtoile);
    EXPECT_THAT(Calls(e, "STARTDEX"), IsEmpty());
    EXPECT_THAT(Calls(e, "SETFANTOME"), IsEmpty());
    EXPECT_EQ(g.AID_1_111.GetDoubleValue(), 11);
    EXPECT_EQ(g.AID_1_705.GetDoubleValue(), 705);
    EXPECT_EQ(g.AID_1_628.GetDoubleValue(), 628);
    EXPECT_EQ(g.AID_1_336.GetDoubleValue(), 36);
    // A pending restart keeps the destination and chooses nothing.
    Object& nearer = Star("nearer", 10);
    Stars({Obj(nearer), Obj(s)});
    g.destination = Obj(*host.FindObject("s.place"));
    g.restartPending = N(1);
    host.ClearTrace();
    Run(e, G::kDemarrerQueteEtoile);
    EXPECT_FALSE(Called(e, "GETDISTANCE2D("));
    EXPECT_TRUE(Called(e, "@s.place + dex:0x90107"));
    EXPECT_EQ(g.restartPending.GetDoubleValue(), 0);
}

struct LegEnd {
    const char* what;
    bool towardsStar;
    bool present;
    int32_t alreadyInSlot;  // 0: not yet collected
    bool slots = true;      // false: the hunt's pile of collected stars has no entry at all
    int32_t freeAt = 1;     // the first free slot of its three
};

// A leg's end: a star still there is hidden, recorded in the first free slot (unless already
// in one) and reported; a gone star, or a waypoint, only leads to the next leg.
TEST_F(Quest, LegEndsCollectAStarStillPresent) {
    const LegEnd cases[] = {
        {"star present", true, true, 0},
        {"star present, the free slot third", true, true, 0, true, 3},
        {"star present, every slot taken", true, true, 0, true, 0},
        {"star already recorded", true, true, 2},
        {"star gone", true, false, 0},
        {"waypoint", false, true, 0},
        {"no slot at all", true, true, 0, false},
    };
    int n = 0;
    for (const LegEnd& c : cases) {
        Element& e = MakeHunter("grom" + std::to_string(++n));
        Object& s = Star("s" + std::to_string(n), 300);
        Object& s2 = Star("other" + std::to_string(n), 900);
        if (!c.present) host.SetParent(s, &gone);
        const auto slot = [&](int32_t k) { return k == c.freeAt ? None() : k == c.alreadyInSlot ? Obj(s) : Obj(s2); };
        hunt.attributes[aid::AID_4_139] = c.slots ? Declared({slot(1), slot(2), slot(3)}) : QelData();
        hunt.attributes[aid::AID_4_3] = Declared({None(), None(), None()});
        hunt.attributes.erase(aid::AID_1_491);
        hunt.attributes.erase(aid::AID_BASIC_SIGNAL);
        G& g = As(e);
        g.starObjective = Obj(s);
        g.objectiveDropped = N(c.towardsStar ? 0 : 1);
        g.moving = N(1);
        g.moveStopped = N(0);
        g.starUnderTest = None();  // as a scan that met an empty entry leaves it
        g.tempValue7 = N(5);       // as a slot marking leaves it
        host.ClearTrace();
        Run(e, G::kFinQueteEtoile);
        const bool collected = c.towardsStar && c.present;
        EXPECT_EQ(Called(e, "SOUNDSTART2(id#491, 80, 50, 90, 0, 1, 15, empty)"), collected) << c.what;
        EXPECT_EQ(!s.shown, collected) << c.what;
        EXPECT_EQ(hunt.attributes.count(aid::AID_BASIC_SIGNAL) == 1, collected) << c.what;
        if (collected) {
            EXPECT_EQ(hunt.attributes[aid::AID_1_491].GetDoubleValue(), 1);
            EXPECT_EQ(hunt.attributes[aid::AID_BASIC_SIGNAL].GetDoubleValue(), 1);
            EXPECT_TRUE(g.lastStar == Obj(s));
        }
        const bool recorded = collected && !c.alreadyInSlot && c.slots && c.freeAt;
        EXPECT_EQ(Calls(e, "NETSETVALUE").size(), recorded ? 2u : 0u) << c.what;
        if (c.slots && c.freeAt) {
            EXPECT_EQ(*HuntPile(aid::AID_4_139).PileAt(c.freeAt) == Obj(s), recorded) << c.what;
            EXPECT_EQ(*HuntPile(aid::AID_4_3).PileAt(c.freeAt) == Obj(e.object()), recorded) << c.what;
        }
        EXPECT_TRUE(*HuntPile(aid::AID_4_3).PileAt(1) == (recorded && c.freeAt == 1 ? Obj(e.object()) : None())) << c.what;
        EXPECT_EQ(g.moving.GetDoubleValue(), 0);
        EXPECT_EQ(g.objectiveDropped.GetDoubleValue(), 0);
        EXPECT_TRUE(Called(e, "STARTLOGIC(id#450, 1153, -1, empty)")) << c.what;
    }
}

TEST_F(Quest, ALegStoppedByTheGromItselfEndsWithItsAnimationOnly) {
    Element& e = MakeHunter();
    G& g = As(e);
    g.moveStopped = N(1);
    g.moving = N(1);
    host.ClearTrace();
    Run(e, G::kFinQueteEtoile);
    EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(id#453)", ::testing::StartsWith("STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)")));
    EXPECT_EQ(g.moving.GetDoubleValue(), 1);
}

TEST_F(Quest, AStarTakenMeanwhileHaltsTheLegWhichChoosesAnew) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    Register({Obj(fold), Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None(), None()});
    Run(e, G::kDemarrerQueteEtoile);
    G& g = As(e);
    const std::string stop = "STOPDEX(" + std::to_string(static_cast<int>(g.questMoveHandle.GetDoubleValue())) + ")";
    host.Advance(1309);
    EXPECT_EQ(g.moving.GetDoubleValue(), 1);  // still there
    host.SetParent(s, &gone);
    g.moveStopped = N(1);  // left over from an earlier stop: the halt wants the end to run
    host.ClearTrace();
    host.Advance(1309);
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);
    EXPECT_EQ(g.moving.GetDoubleValue(), 0);  // the end of the leg ran, and dropped the star
    // The vision scan at 1509 sees only the target; at 2618 the halt: the leg's end runs inside
    // the stop (a call is traced as it returns), without a look at the star, then the slot is cleared.
    EXPECT_EQ(host.callArgs(&e),
              (std::vector<std::string>{"GETPILESIZE([@s], empty, empty)", "UPDATEPARENT(@s)", "STOPLOGIC(id#453)",
                                        "STARTANIM(id#176, 0.3, 0, 1, 1, 0, empty, empty)", "STOPLOGIC(id#485)",
                                        "STOPLOGIC(id#453)", "STOPLOGIC(id#462)", "STOPLOGIC(id#460)",
                                        "STOPLOGIC(id#461)", "STARTLOGIC(id#450, 1153, -1, empty)", stop,
                                        "CHECKPILE([@fold, @grom], 10, @grom, 2)",
                                        "NETSETVALUE(@hunt, aid:0x40298, no-object, 2)"}));
    EXPECT_TRUE(*HuntPile(aid::AID_4_664).PileAt(2) == None());
    EXPECT_FALSE(Called(e, "SOUNDSTART2(id#491"));
    EXPECT_TRUE(Pending(e, 450));
    // A star objective while not moving, or a waypoint objective: nothing.
    g.moving = N(0);
    host.ClearTrace();
    Run(e, G::kControlePresenceCible);
    EXPECT_THAT(Calls(e, "STOPDEX"), IsEmpty());
    g.objectiveKind = N(1);
    g.moving = N(1);
    host.ClearTrace();
    Run(e, G::kControlePresenceCible);
    EXPECT_THAT(Calls(e), IsEmpty());
}

TEST_F(Quest, EachIteratedMarkReplacesTheLast) {
    Element& e = MakeGrom();
    Object& a = host.CreateObject("a");
    Object& b = host.CreateObject("b");
    Object& c = host.CreateObject("c");
    for (Object* o : {&a, &b, &c}) Run(e, G::kEmpilePosObjectif, {Obj(*o)});
    EXPECT_TRUE(As(e).AID_1_156 == Obj(c));
    Run(e, G::kEmpilePosObjectif);  // no value: empty
    EXPECT_TRUE(As(e).AID_1_156.IsEmpty());
}

// ---------------------------------------------------------------- fold, restart, active slot

TEST_F(Quest, WithdrawalDuringALegGoesBackToTheFold) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    Register({Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None()});
    G& g = As(e);
    g.AID_1_467 = Obj(fold);
    host.MoveObject(fold, 50, 0, 60);
    Run(e, G::kDemarrerQueteEtoile);
    const QelData leg = g.questMoveHandle;
    ASSERT_NE(Running(leg), nullptr);
    host.ClearTrace();
    Run(e, G::kRetirerGrom);
    EXPECT_EQ(Running(leg), nullptr);  // the leg is stopped by its handle
    const auto stops = Calls(e, "STOPLOGIC");
    ASSERT_GE(stops.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(stops.begin(), stops.begin() + 6),
                ElementsAre("STOPLOGIC(id#485)", "STOPLOGIC(id#461)", "STOPLOGIC(id#462)", "STOPLOGIC(id#460)",
                            "STOPLOGIC(id#453)", "STOPLOGIC(id#450)"));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 1);
    EXPECT_EQ(g.moving.GetDoubleValue(), 0);
    EXPECT_TRUE(*HuntPile(aid::AID_4_664).PileAt(1) == None());
    EXPECT_EQ(g.AID_1_433.GetDoubleValue(), 0);
    EXPECT_TRUE(Called(e, "FXSHOWHIDE(@grom, 0, 80, 50, 100, 1000, empty, empty)"));
    host.ClearTrace();
    host.Advance(1005);
    EXPECT_THAT(Calls(e), ElementsAre("STOPLOGIC(id#470)", "SETPARENT(@grom, @fold)", "SETPOSITION(@grom, 5, 0, 0, 0)",
                                      "SHOW(@grom)", "SETFANTOME(@grom, -1, -1, -1, 1)"));
    EXPECT_EQ(e.object().position[0], 50);
    EXPECT_EQ(e.object().position[2], 60);
    host.ClearTrace();
    host.Advance(5000);
    EXPECT_THAT(Calls(e), IsEmpty());  // it stays at its fold
}

// The way back writes the active flag itself as well as for the network; the restart only
// publishes it, so until the network answers the flag stays as it was.
TEST_F(Quest, OnlyTheWayBackWritesTheActiveFlagItself) {
    Element& e = MakeHunter();
    G& g = As(e);
    host.SetAnswer("NETSETVALUE", [](qel::engine::LpiCall&) {});  // the network has not answered yet
    g.AID_1_433 = N(1);
    host.ClearTrace();
    Run(e, G::kRetourBercail);
    EXPECT_TRUE(Called(e, "NETSETVALUE(@grom, aid:0x101B1, 0, empty)"));
    EXPECT_EQ(g.AID_1_433.GetDoubleValue(), 0);
    host.ClearTrace();
    Run(e, G::kRedemarrerGrom);
    EXPECT_TRUE(Called(e, "NETSETVALUE(@grom, aid:0x101B1, 1, empty)"));
    EXPECT_EQ(g.AID_1_433.GetDoubleValue(), 0);
}

TEST_F(Quest, RestartForgetsTheObjectivesAndSetsOffAgain) {
    Element& e = MakeHunter();
    Object& s = Star("s", 300);
    Stars({Obj(s)});
    G& g = As(e);
    g.starTarget = Obj(s);
    g.lastWaypoint = Obj(fold);
    g.AID_1_85 = N(1);
    g.restartPending = N(1);
    g.moveStopped = N(1);
    g.objectiveDropped = N(1);
    host.ClearTrace();
    Run(e, G::kRedemarrerGrom);
    EXPECT_TRUE(Called(e, "NETSETVALUE(@grom, aid:0x101B1, 1, empty)"));
    EXPECT_EQ(g.AID_1_85.GetDoubleValue(), 0);
    EXPECT_TRUE(Called(e, "FXSHOWHIDE(@grom, 1, 80, 50, 100, 500, empty, empty)"));
    EXPECT_TRUE(g.starObjective == Obj(s));  // chosen again: the last leg's star was forgotten
    EXPECT_TRUE(Called(e, "@s.place + dex:0x90107"));
    EXPECT_EQ(g.moveStopped.GetDoubleValue(), 0);  // so that the new leg's end collects its star
    EXPECT_EQ(g.objectiveDropped.GetDoubleValue(), 0);  // and does not drop it
    EXPECT_EQ(g.moving.GetDoubleValue(), 1);
}

// The slot is the Grom's place among the register's first ten; without one nothing is written.
TEST_F(Quest, ActiveSlotFollowsTheRegister) {
    Element& e = MakeGrom();
    Register({Obj(fold), Obj(gone), Obj(e.object())});
    hunt.attributes[aid::AID_4_664] = Declared({None(), None(), None()});
    Run(e, G::kAjouterPileGromActif);
    EXPECT_TRUE(*HuntPile(aid::AID_4_664).PileAt(3) == Obj(e.object()));
    host.ClearTrace();
    Run(e, G::kRetirerPileGromActif);
    EXPECT_THAT(Calls(e), ElementsAre("CHECKPILE([@fold, @gone, @grom], 10, @grom, 3)",
                                      "NETSETVALUE(@hunt, aid:0x40298, no-object, 3)"));
    EXPECT_TRUE(*HuntPile(aid::AID_4_664).PileAt(3) == None());
    // Eleventh in the register: no slot of its own.
    std::initializer_list<QelData> ten = {Obj(fold), Obj(fold), Obj(fold), Obj(fold), Obj(fold),
                                          Obj(fold), Obj(fold), Obj(fold), Obj(fold), Obj(fold)};
    QelData reg = Pile(ten);
    reg.PileAppend(Obj(e.object()));
    hunt.attributes[aid::AID_4_597] = reg;
    host.ClearTrace();
    Run(e, G::kAjouterPileGromActif);
    EXPECT_THAT(Calls(e, "NETSETVALUE"), IsEmpty());
}

TEST_F(Quest, ReplacingPutsTheGromAtItsFoldAndRepublishesItsPlace) {
    Element& e = MakeGrom();
    As(e).AID_1_467 = Obj(fold);
    hunt.attributes[aid::AID_4_613] = Declared({Obj(fold), Obj(e.object()), Obj(gone)});
    host.ClearTrace();
    Run(e, G::kReplacerGrom);
    EXPECT_TRUE(Called(e, "SETPARENT(@grom, @fold)"));
    EXPECT_TRUE(Called(e, "NETSETVALUE(@hunt, aid:0x40265, @grom, 2)"));
    EXPECT_EQ(As(e).pileSize.GetDoubleValue(), 3);
    // Not among the places: nothing is written.
    hunt.attributes[aid::AID_4_613] = Declared({Obj(fold)});
    host.ClearTrace();
    Run(e, G::kReplacerGrom);
    EXPECT_THAT(Calls(e, "NETSETVALUE"), IsEmpty());
}

}  // namespace
}  // namespace grom_test
