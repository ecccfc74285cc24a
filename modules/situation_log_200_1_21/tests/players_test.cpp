// Caught players put back, falls of players and of the Pibuo, the obstacles' boxes and the
// computer ghosts, for the build these tests are compiled for.
#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for event 7. The second player stands unmounted, and the tracker is moved well away from
// the origin, so a player put back "at the tracker" cannot be confused with one that was left
// where it stood.
class Catches : public Hunt {
public:
    Object& other = Make("player2");
    void SetUp() override {
        Hunt::SetUp();
        other.player = true;
        // An empty mount marks the player as on foot. A player whose mount holds an object is
        // riding, and a catch leaves it visible.
        other.attributes[aid::AID_PLAYER_MOUNT] = None();
        host.MoveObject(tracker, 300, 20, 400);
        host.Advance(5000);  // the field is placed
        // Placing the field fills the trace with its own calls, so it is cleared last and the
        // tests see just what a catch causes.
        host.ClearTrace();
    }
    // The caught player has to be in AID_1_203 before event 7 is reported, because the event
    // carries no player of its own and its effects are checked as soon as this returns.
    void Catch(Object& player) {
        Write(aid::AID_1_203, Obj(player));
        Report(7);
    }
};

// Follows one catch through both halves. At once the player is hidden and queued in AID_4_43 and
// AID_4_436. At 726 ms it is shown under the tracker, taken out of both piles, and the star count
// falls back to 0.
TEST_F(Catches, ACaughtPlayerIsHiddenThenPutBackAtTheTrackerAfter726Ms) {
    // Starts above zero so that the 0 expected after the put-back proves a reset.
    h().scoreJoueur = N(4);
    QelData creatures = Read(aid::AID_4_613);  // twenty empty entries from the activation
    // The player takes entry 3 of the creature pile, and that index comes back in the networked
    // write expected below: 0x40265 is AID_4_613, since 0x265 is 613, and its entry 3 is set to no
    // object.
    creatures.PileSet(3, Obj(user));
    Write(aid::AID_4_613, creatures);
    Catch(user);
    EXPECT_FALSE(user.shown);
    EXPECT_THAT(Bare("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@user, 0, 80, 50, 100, 500, empty, empty)"));
    EXPECT_THAT(NamesOf(aid::AID_4_43), ElementsAre("user"));
    EXPECT_THAT(NamesOf(aid::AID_4_436), ElementsAre("user"));
    // One millisecond short of the delay, the player must still be hidden; the single millisecond
    // added next makes 726.
    host.Advance(725);
    EXPECT_FALSE(user.shown);
    host.ClearTrace();
    host.Advance(1);
    EXPECT_TRUE(user.shown);
    EXPECT_EQ(host.ObjectAt(user.parent), &tracker);
    EXPECT_EQ(user.position[0], 300);
    EXPECT_EQ(user.position[2], 400);
    EXPECT_THAT(NamesOf(aid::AID_4_43), IsEmpty());
    EXPECT_THAT(NamesOf(aid::AID_4_436), IsEmpty());
    EXPECT_EQ(TrackerEvent(), 7);
    EXPECT_EQ(h().nbReplacements.GetDoubleValue(), 1);
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 0);
    EXPECT_EQ(NamesOf(aid::AID_4_123).size(), 10u);
    EXPECT_THAT(Bare("NETSETVALUE"), ElementsAre("NETSETVALUE(@hunt, aid:0x40265, no-object, 3)"));
    // With the queue empty again, no further run of the put-back may be left waiting.
    EXPECT_FALSE(Pending(H::kreplacerJoueur));
}

// The creature pile holds just its empty entries here, so there is no index to clear for the
// network. The player must be shown again all the same.
TEST_F(Catches, APlayerStandingNowhereInTheCreaturePileSendsNoNetworkedWrite) {
    Catch(user);
    host.Advance(726);
    EXPECT_TRUE(user.shown);
    EXPECT_THAT(CallsOf("NETSETVALUE"), IsEmpty());
}

// A rider is entered in AID_4_436 but not in the put-back queue AID_4_43, so it is neither hidden
// nor is a timer started for it.
TEST_F(Catches, ARidingPlayerIsNotTouched) {
    user.attributes[aid::AID_PLAYER_MOUNT] = Obj(*pibuo);
    Catch(user);
    EXPECT_TRUE(user.shown);
    EXPECT_THAT(NamesOf(aid::AID_4_43), IsEmpty());
    EXPECT_THAT(NamesOf(aid::AID_4_436), ElementsAre("user"));  // nothing takes it out
    EXPECT_FALSE(Pending(H::kreplacerJoueur));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), IsEmpty());
}

// Both players caught within 726 ms are put back, the first queued first; the second is not
// left hidden until a later catch.
TEST_F(Catches, TwoPlayersCaughtWithin726MsAreBothPutBackInTurn) {
    Catch(user);
    // The clock runs as follows: user is caught at 0 and player2 at 300, user returns at 300 + 426
    // = 726, and the delay then starts afresh for player2, which returns at 1452 rather than 1026.
    host.Advance(300);
    Catch(other);
    EXPECT_FALSE(other.shown);
    // New entries go to the front, so the player waiting longest is the last entry, and that is
    // the one put back first.
    EXPECT_THAT(NamesOf(aid::AID_4_43), ElementsAre("player2", "user"));
    host.Advance(426);
    EXPECT_TRUE(user.shown);
    EXPECT_FALSE(other.shown);
    EXPECT_THAT(NamesOf(aid::AID_4_43), ElementsAre("player2"));
    host.Advance(725);
    EXPECT_FALSE(other.shown);
    host.Advance(1);
    EXPECT_TRUE(other.shown);
    EXPECT_EQ(host.ObjectAt(other.parent), &tracker);
    EXPECT_THAT(NamesOf(aid::AID_4_43), IsEmpty());
    EXPECT_THAT(NamesOf(aid::AID_4_436), IsEmpty());
    EXPECT_EQ(h().nbReplacements.GetDoubleValue(), 2);
    EXPECT_FALSE(Pending(H::kreplacerJoueur));
}

// A put-back player no longer in the caught pile gives the index 0, handed on to the engine.
TEST_F(Catches, TheCaughtPilesIndexIsHandedOnAsItComes) {
    Catch(user);
    // Replaces the caught pile while user still waits in the put-back queue, so the lookup of user
    // finds nothing when the delay ends.
    Write(aid::AID_4_436, Pile({Obj(other)}));
    host.ClearTrace();
    host.Advance(726);
    // Pile entries count from 1, so index 0 names no entry and player2 must still be in the pile
    // afterwards.
    EXPECT_EQ(Bare("REMOVEPILEINDEX").back(), "REMOVEPILEINDEX([@player2], 0)");
    EXPECT_THAT(NamesOf(aid::AID_4_436), ElementsAre("player2"));
}

// ---------------------------------------------------------------- falls

class Falls : public Catches {
public:
    Object& fallen = Make("fallenPibuo");
    // Builds on the catch set-up, then gives player2 a different index in each pile: entry 2 of
    // the player slots and entry 3 of AID_4_702. A chrono written with the wrong pile's index
    // would therefore show up in the tests.
    void SetUp() override {
        Catches::SetUp();
        fallen.attributes[aid::AID_PLAYER] = Obj(other);
        // 0 means the fallen Pibuo is not being handled yet; with 1 the event leaves the fall
        // waiting.
        fallen.attributes[aid::AID_1_321] = N(0);
        Write(aid::AID_PLAYER_SLOTS, Pile({Obj(user), Obj(other)}));
        Write(aid::AID_4_702, Pile({Obj(*ghosts[0]), Obj(*ghosts[1]), Obj(other)}));
        // Runs parallel to the player slots, as AID_4_617 below does to AID_4_702: the entry at a
        // player's index is that player's chrono.
        Write(aid::AID_4_264, Pile({N(0), N(0)}));
        Write(aid::AID_4_617, Pile({N(0), N(0), N(0)}));
        h().scoreJoueur = N(5);
        host.ClearTrace();
    }
    // These two only store the report. Nothing happens until event 6 is reported, which lets a
    // test put both falls into one event.
    void PibuoFell() { Write(aid::AID_1_136, Obj(fallen)); }
    void PlayerFell() { Write(aid::AID_1_156, Obj(user)); }
};

// The player's fall resets the count both in scoreJoueur and on the tracker, and the report is
// emptied so that the next event 6 does not handle it twice. No chrono is sent for it.
TEST_F(Falls, AFallenPlayerGivesUpItsStars) {
    PlayerFell();
    Report(6);
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 0);
    EXPECT_EQ(At(tracker, aid::AID_1_501).GetDoubleValue(), 0);
    EXPECT_EQ(h().AID_1_156, None());
    EXPECT_THAT(CallsOf("NETSETVALUE2"), IsEmpty());
}

TEST_F(Falls, AFallenPibuosPlayerGetsTheFallsChronoEverywhere) {
    PibuoFell();
    Report(6);
    // 0x40108 is AID_4_264, written at player2's slot 2, and 0x40269 is AID_4_617, written at its
    // entry 3. The player's own copy, 0x10108 or AID_1_264, goes to player2 alone through
    // NETSETVALUE2.
    EXPECT_THAT(Bare("NETSETVALUE"), ElementsAre("NETSETVALUE(@hunt, aid:0x40108, 600, 2)",
                                                  "NETSETVALUE(@hunt, aid:0x40269, 600, 3)"));
    EXPECT_THAT(Bare("NETSETVALUE2"), ElementsAre("NETSETVALUE2(@tracker, aid:0x10108, 600, empty, @player2)"));
    EXPECT_EQ(Read(aid::AID_4_264).PileAt(2)->GetDoubleValue(), 600);
    EXPECT_EQ(Read(aid::AID_4_617).PileAt(3)->GetDoubleValue(), 600);
    EXPECT_EQ(At(fallen, aid::AID_1_501).GetDoubleValue(), 1);
    EXPECT_EQ(At(fallen, aid::AID_1_43).GetDoubleValue(), 0);
    // The value has to be a stored number 0, not merely something that reads as 0.
    EXPECT_TRUE(At(fallen, aid::AID_1_43).GetType() == QelData::TYPE_NUMBER);
    EXPECT_EQ(h().AID_1_136, None());
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 5);  // the count is the player's
}

// Both reports wait when event 6 comes. The tracker's count must be reset before the chrono is
// sent, and both reports must be emptied by that one event.
TEST_F(Falls, BothFallsInOneEventThePlayersFirst) {
    PlayerFell();
    PibuoFell();
    Report(6);
    const std::vector<std::string> steps = Steps();
    const auto tracker0 = std::find(steps.begin(), steps.end(), "SetValue(@tracker, aid:0x101F5, 0)");
    const auto chrono = std::find(steps.begin(), steps.end(), "NETSETVALUE2(@tracker, aid:0x10108, 600, empty, @player2)");
    // Both steps must have been found before their order is compared; otherwise a missing step,
    // which gives the end iterator, could pass as "later".
    ASSERT_NE(tracker0, steps.end());
    ASSERT_NE(chrono, steps.end());
    EXPECT_LT(tracker0, chrono);
    EXPECT_EQ(h().AID_1_156, None());
    EXPECT_EQ(h().AID_1_136, None());
}

// Two separate reasons to do nothing: a fall whose Pibuo is still handled, which keeps its report,
// and a free Pibuo without a report.
TEST_F(Falls, APibuoStillHandledOrNoReportLeavesEverything) {
    fallen.attributes[aid::AID_1_321] = N(1);
    PibuoFell();
    Report(6);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(h().AID_1_136, Obj(fallen));  // tested again at the next event 6
    fallen.attributes[aid::AID_1_321] = N(0);
    Write(aid::AID_1_136, None());
    Report(6);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 5);
}

// ---------------------------------------------------------------- obstacle boxes

class Boxes : public Hunt {};

// Each bound is multiplied by 0.85 on its own, so a box away from the origin also moves: 20 to 100
// becomes 17 to 85, whereas shrinking about its centre would give 26 to 94. The second case shows
// that swapped minimum and maximum keep their signs and order.
TEST_F(Boxes, EveryBoundIsScaledTowardTheOrigin) {
    const struct {
        std::vector<double> box, shrunk;
    } cases[] = {
        {{-10, -10, -10, 10, 10, 10}, {-8.5, -8.5, -8.5, 8.5, 8.5, 8.5}},
        {{10, -10, 10, -10, 10, -10}, {8.5, -8.5, 8.5, -8.5, 8.5, -8.5}},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {{20, 40, 60, 100, 200, 300}, {17, 34, 51, 85, 170, 255}},
    };
    Object& o = Make("box");
    for (const auto& c : cases) {
        for (int k = 0; k < 6; ++k) o.kept["box" + std::to_string(k + 1)] = N(c.box[static_cast<size_t>(k)]);
        Run(H::kReduireBoite, {Obj(o)});
        // The method leaves the bounds it read back in six separate fields. This table lets one
        // loop compare field k with box value k.
        const QelData* bounds[] = {&h().borneBoite1, &h().borneBoite2, &h().borneBoite3,
                                   &h().borneBoite4, &h().borneBoite5, &h().borneBoite6};
        for (int k = 0; k < 6; ++k) {
            EXPECT_DOUBLE_EQ(o.kept["box" + std::to_string(k + 1)].GetDoubleValue(), c.shrunk[static_cast<size_t>(k)]);
            EXPECT_DOUBLE_EQ(bounds[k]->GetDoubleValue(), c.shrunk[static_cast<size_t>(k)]);  // read back
        }
    }
    host.ClearTrace();
    Run(H::kReduireBoite);  // no element: nothing to shrink
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Boxes, TheObstaclesAreShrunkAtActivationAndAnEmptyObjectRunsNothing) {
    Object& o = *host.FindObject("obstacle1");
    // Odd bounds get -20 and even ones 20, so box1 must become -20 x 0.85 = -17.
    for (int k = 1; k <= 6; ++k) o.kept["box" + std::to_string(k)] = N(k % 2 ? -20 : 20);
    Run(H::kReduireBoiteObstacle);
    EXPECT_EQ(o.kept["box1"].GetDoubleValue(), -17);
    EXPECT_EQ(CallsOf("SETBOUNDINGBOX").size(), 2u);  // both obstacles
    // An object with nothing under it is iterated once and no box is touched, hence the lone ITER
    // in the trace.
    Write(aid::AID_1_129, Obj(Make("bare")));
    host.ClearTrace();
    Run(H::kReduireBoiteObstacle);
    EXPECT_THAT(Names(), ElementsAre("ITER"));
}

// ---------------------------------------------------------------- the virtual ghost

class Ghosts : public Hunt {
public:
    // What a ghost does with the scene's signals that the decisions read: 1 out, 2 home.
    void GhostsReact() {
        // Stands in for the ghosts' own reaction: signal 1 sets AID_1_433 to 1 and signal 2 sets
        // it to 0. Clearing the signal afterwards matters, as the next check would otherwise count
        // an old signal as a new one.
        for (Object* g : ghosts) {
            const double s = At(*g, aid::AID_BASIC_SIGNAL).GetDoubleValue();
            if (s == 1) g->attributes[aid::AID_1_433] = N(1);
            if (s == 2) g->attributes[aid::AID_1_433] = N(0);
            g->attributes[aid::AID_BASIC_SIGNAL] = N(0);
        }
    }
    // The type is tested before the value, so a ghost that was never signalled and holds an empty
    // value is passed over.
    std::vector<std::string> Signalled(double signal) {
        std::vector<std::string> out;
        for (Object* g : ghosts)
            if (const QelData s = At(*g, aid::AID_BASIC_SIGNAL); s.GetType() == QelData::TYPE_NUMBER && s == N(signal))
                out.push_back(g->name);
        return out;
    }
    void Decide() { Run(H::kGererEtreVirtuel); }
    // Takes ghost numbers counted from 1, as in their names. It changes the ghosts alone, so a
    // test must set nbFantomesLances itself to agree with them. A marked value of 1 makes a ghost
    // count as retired.
    void Out(std::initializer_list<int> which, double marked = 0) {
        for (int k : which) {
            ghosts[static_cast<size_t>(k - 1)]->attributes[aid::AID_1_433] = N(1);
            ghosts[static_cast<size_t>(k - 1)]->attributes[aid::AID_1_474] = N(marked);
        }
    }
};

// Lets the timer run rather than calling the decision directly: one ghost goes out every 3008 ms,
// in pile order. After the sixth a decision is still waiting; it finds six out, signals nobody and
// does not start itself again.
TEST_F(Ghosts, WithPlayersSixGhostsGoOutOneADecisionThenTheDecisionsStop) {
    for (int decision = 1; decision <= 6; ++decision) {
        host.Advance(3008);
        EXPECT_EQ(Signalled(1), std::vector<std::string>{"ghost" + std::to_string(decision)}) << decision;
        EXPECT_EQ(At(*ghosts[static_cast<size_t>(decision - 1)], aid::AID_1_474).GetDoubleValue(), 0);
        GhostsReact();
    }
    EXPECT_EQ(h().nbFantomesLances.GetDoubleValue(), 6);
    EXPECT_TRUE(Pending(H::kGererEtreVirtuel));
    host.Advance(3008);
    EXPECT_TRUE(Signalled(1).empty());
    EXPECT_FALSE(Pending(H::kGererEtreVirtuel));
}

// Either attribute set to 1 marks a creature as busy. The idle one comes first in the pile, so the
// search has to go past the first entry. The decision does nothing but stays scheduled.
TEST_F(Ghosts, ABusyCreatureSuspendsEveryDecision) {
    for (int32_t attribute : {aid::AID_1_474, aid::AID_1_626}) {
        Object& creature = Make("creature" + std::to_string(attribute));
        creature.attributes[attribute] = N(1);
        Write(aid::AID_4_596, Pile({Obj(Make("idle" + std::to_string(attribute))), Obj(creature)}));
        for (bool players : {true, false}) {
            Write(aid::AID_PLAYER_SLOTS, players ? Pile({Obj(user)}) : Pile({}));
            // One ghost out and a count of 1 leave work in both directions: another ghost could go
            // out with players present, and ghost1 could be called back from an empty scene.
            // Silence is then due to the busy creature.
            Out({1});
            h().nbFantomesLances = N(1);
            Decide();
            EXPECT_TRUE(Signalled(1).empty() && Signalled(2).empty()) << attribute << players;
            EXPECT_TRUE(Pending(H::kGererEtreVirtuel));
        }
    }
}

// The slots are judged by the size of the pile, with one exception: a single entry that is empty
// counts as no player. Two empty entries still count as players.
TEST_F(Ghosts, ASingleEmptySlotIsNobodyTwoAreSomebody) {
    Out({1, 2});
    h().nbFantomesLances = N(2);
    Write(aid::AID_PLAYER_SLOTS, Pile({None()}));
    Decide();
    EXPECT_EQ(Signalled(2), std::vector<std::string>{"ghost1"});  // empty scene: one back
    GhostsReact();
    Write(aid::AID_PLAYER_SLOTS, Pile({None(), None()}));
    Decide();
    EXPECT_EQ(Signalled(1), std::vector<std::string>{"ghost1"});  // players: one more out
}

// Eight launched against a limit of six makes an excess of two. ghost1 is skipped because it is
// marked, so ghost2 and ghost4 are called back and marked, ghost5 stays out, and the count becomes
// 8 - 2 = 6.
TEST_F(Ghosts, AnExcessIsRetiredInOneDecisionInPileOrder) {
    Out({2, 4, 5});
    Out({1}, 1);  // retired already
    h().nbFantomesLances = N(8);
    Decide();
    EXPECT_EQ(Signalled(2), (std::vector<std::string>{"ghost2", "ghost4"}));
    EXPECT_EQ(h().nbFantomesLances.GetDoubleValue(), 6);
    EXPECT_EQ(At(*ghosts[1], aid::AID_1_474).GetDoubleValue(), 1);
    EXPECT_EQ(At(*ghosts[4], aid::AID_1_474).GetDoubleValue(), 0);
}

TEST_F(Ghosts, AnEmptySceneCallsTheGhostsBackOneADecision) {
    Write(aid::AID_PLAYER_SLOTS, Pile({}));
    Out({3, 5, 6});
    Out({1}, 1);  // marked: never retired again, though still out
    h().nbFantomesLances = N(3);
    for (const char* expected : {"ghost3", "ghost5", "ghost6"}) {
        Decide();
        EXPECT_EQ(Signalled(2), std::vector<std::string>{expected});
        GhostsReact();
    }
    // Reads 1 after three ghosts were called back, and returns to 0 at the first decision made
    // with players present.
    EXPECT_EQ(h().fantomesRetires.GetDoubleValue(), 1);
    Decide();
    EXPECT_TRUE(Signalled(2).empty());
    EXPECT_EQ(At(*ghosts[0], aid::AID_1_474).GetDoubleValue(), 1);
    // Players back: the decisions start again.
    Write(aid::AID_PLAYER_SLOTS, Pile({Obj(user)}));
    Decide();
    EXPECT_EQ(h().fantomesRetires.GetDoubleValue(), 0);
    // ghost1 is still out, so the first ghost at home in pile order is ghost2.
    EXPECT_EQ(Signalled(1), std::vector<std::string>{"ghost2"});
}

// With the activation's ghosts all out, the late one would be the sole candidate if the pile were
// counted again. Its signal must stay empty although it is in the pile.
TEST_F(Ghosts, TheGhostPileIsCountedOnceAtActivation) {
    for (Object* g : ghosts) g->attributes[aid::AID_1_433] = N(1);
    Object& late = Make("late");
    QelData pile = Read(aid::AID_4_540);
    pile.PileAppend(Obj(late));
    Write(aid::AID_4_540, pile);
    Decide();
    EXPECT_EQ(At(late, aid::AID_BASIC_SIGNAL).GetType(), QelData::TYPE_EMPTY);
}

// A ghost is called off with signal 6 when it is out, is pursuing and stands strictly closer than
// 600 to the player crossing: 599 qualifies and 600 does not. The last two cases are close enough
// but each lacks one of the other conditions.
TEST_F(Ghosts, APassageCrossedCallsOffPursuitsCloserThan600) {
    const struct {
        double distance, pursuing, out;
        bool signalled;
    } cases[] = {{599, 1, 1, true}, {600, 1, 1, false}, {100, 0, 1, false}, {100, 1, 0, false}};
    host.MoveObject(user, 1000, 0, 0);
    for (size_t k = 0; k < std::size(cases); ++k) {
        ghosts[k]->attributes[aid::AID_1_433] = N(cases[k].out);
        ghosts[k]->attributes[aid::AID_1_282] = N(cases[k].pursuing);
        host.MoveObject(*ghosts[k], 1000 + cases[k].distance, 0, 0);
    }
    ghosts[4]->attributes[aid::AID_1_433] = N(1);
    ghosts[4]->attributes[aid::AID_1_282] = N(1);
    host.MoveObject(*ghosts[4], 1000, 0, 10);  // several in one crossing
    Run(H::kOnEvent, {Obj(user), Obj(*passages[0]), N(0)});
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(At(*ghosts[k], aid::AID_BASIC_SIGNAL) == N(6), cases[k].signalled) << k;
    EXPECT_EQ(At(*ghosts[4], aid::AID_BASIC_SIGNAL).GetDoubleValue(), 6);
    // The distance is measured from the ghost to the player, starting with the first ghost of the
    // pile.
    EXPECT_EQ(Bare("GETDISTANCE").front(), "GETDISTANCE(@ghost1, @user, empty)");
}

}  // namespace
}  // namespace hunt_test
