// The Pibuo's body: activation, load and save, the gravity step, falls and the reappearance at
// home, collisions, the cry and the head.
#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Draw is a plain function with no state of its own, so the numbers it hands out wait here. A test
// fills the queue just before it calls Cry.
std::vector<double> g_draws;
// Hands out the front number and removes it. front() on an empty vector is undefined, so a case
// has to supply as many numbers as Cry takes: two for a ridden Pibuo, the choice and then the
// delay.
double Draw() {
    const double d = g_draws.front();
    g_draws.erase(g_draws.begin());
    return d;
}

// The Pibuo is made while the fixture's members are initialised, after PibuoTest has built the
// host. p is taken from e, so e must stay declared first. A new fixture is built for each test, so
// no state passes from one to the next.
class Body : public PibuoTest {
protected:
    Element& e = MakePibuo();
    P& p = As(e);
};

TEST_F(Body, ActivationNarrowsTheBoxAndArmsTheFallAndTheCry) {
    e.object().kept["box1"] = N(-100);
    e.object().kept["box2"] = N(-7);
    e.object().kept["box3"] = N(-8);
    e.object().kept["box4"] = N(150);  // a fifth of the width is 50 on each side
    e.object().kept["box5"] = N(7);
    e.object().kept["box6"] = N(8);
    host.Write(e, aid::AID_1_37, N(3));  // values the hunt left before the activation
    host.Write(e, aid::AID_1_321, N(1));
    host.ClearTrace();
    Run(e, P::kLogicActivate);
    // The width is 150 - (-100) = 250 and a fifth of it is 50, so the bounds move in to -100 + 50
    // = -50 and 150 - 50 = 100. The other two axes keep their bounds, as the load further down
    // shows.
    EXPECT_EQ(p.narrowLow.GetDoubleValue(), -50);
    EXPECT_EQ(p.narrowHigh.GetDoubleValue(), 100);
    EXPECT_EQ(p.AID_1_37.GetDoubleValue(), 1);
    EXPECT_EQ(p.AID_1_321.GetDoubleValue(), 0);
    EXPECT_EQ(p.gravityValue.GetDoubleValue(), 450);
    EXPECT_TRUE(p.tracker67 == Obj(*host.FindObject("pibuo.t67")));
    // Index 454 is the fall watch, first due after 1312, and 465 is the cry, first due after 5321.
    EXPECT_TRUE(Called(e, "STARTLOGIC(id#454, 1312, -1, empty)"));
    EXPECT_TRUE(Called(e, "STARTLOGIC(id#465, 5321, -1, empty)"));
    // One entry for each value the save writes: the medic counter and the six stored values.
    EXPECT_EQ(p.AID_SAVE_PILE.PileSize(), 7);
    Run(e, P::kLogicActivate);
    EXPECT_EQ(p.AID_SAVE_PILE.PileSize(), 14);  // appended at every activation
    host.ClearTrace();
    Run(e, P::kOnLoad);
    // The arguments are the three low bounds and then the three high ones, so the narrowed pair
    // stands first in each group.
    EXPECT_THAT(Calls(e, "SETBOUNDINGBOX"), ElementsAre("SETBOUNDINGBOX(@pibuo, -50, -7, -8, 100, 7, 8)"));
    // The load raises this flag so that the next gravity event is swallowed; the gravity test
    // shows how it is used up.
    EXPECT_EQ(p.skipGravityEvent.GetDoubleValue(), 1);
}

// Activation is what fills the narrow bounds, so here they reach the call still empty and are not
// turned into 0. The other four come from the object's box, which is 0 as nothing was kept in it.
TEST_F(Body, ALoadBeforeActivationGivesTheBoxEmptyNarrowBounds) {
    host.ClearTrace();
    Run(e, P::kOnLoad);
    EXPECT_THAT(Calls(e, "SETBOUNDINGBOX"), ElementsAre("SETBOUNDINGBOX(@pibuo, empty, 0, 0, empty, 0, 0)"));
}

TEST_F(Body, SavedStateComesBackOnLoad) {
    Run(e, P::kLogicActivate);
    p.AID_SAVE_PILE.PileAppend(N(99));  // an eighth entry is left as it is
    QelData* values[] = {&p.medicCounter, &p.storedValue1, &p.storedValue2, &p.storedValue3,
                         &p.storedValue4, &p.storedValue5, &p.storedValue6};
    // Seven different numbers, 11 to 77, so that two values swapped in the pile would show.
    for (int k = 0; k < 7; ++k) *values[k] = N(11 * (k + 1));
    Run(e, P::kOnSave);
    // Pile positions count from 1, hence k + 1. The save overwrites the entries activation
    // appended and adds none, which the size of 8 confirms.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(p.AID_SAVE_PILE.PileAt(k + 1)->GetDoubleValue(), 11 * (k + 1)) << k;
    EXPECT_EQ(p.AID_SAVE_PILE.PileSize(), 8);
    // Wiped first, so that the numbers read afterwards can have come only from the load.
    for (QelData* v : values) *v = N(-1);
    Run(e, P::kOnLoad);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(values[k]->GetDoubleValue(), 11 * (k + 1)) << k;
    // The load only reads the pile, the entry past the saved state included.
    EXPECT_THAT(qel::test::PileNumbers(p.AID_SAVE_PILE), ElementsAre(11, 22, 33, 44, 55, 66, 77, 99));
}

// One row: the skip flag, the mode held in AID_1_321 and the phase sent as the event's third
// value.
struct GravityCase {
    double skip, mode, phase;
    const char* set;  // the SETGRAVITY call, or "" for none
};

// Phase 1 sets gravity to 0 in mode 1 and to the stored 450 in mode 0, phase 2 brings the 450 back
// even in mode 1, and phase 3 sets nothing. A raised skip flag suppresses the call in either of
// the first two phases.
TEST_F(Body, TheGravityStepFollowsThePhaseAndTheMode) {
    const GravityCase cases[] = {
        {0, 1, 1, "SETGRAVITY(@pibuo, 0)"}, {0, 0, 1, "SETGRAVITY(@pibuo, 450)"}, {0, 1, 2, "SETGRAVITY(@pibuo, 450)"},
        {0, 0, 3, ""},                       {1, 0, 1, ""},                        {1, 1, 2, ""},
    };
    for (const GravityCase& c : cases) {
        p.skipGravityEvent = N(c.skip);
        p.AID_1_321 = N(c.mode);
        p.gravityValue = N(450);
        host.ClearTrace();
        // The second value tells what the event is about. Empty lets the gravity step take it up;
        // the 5 in the last call of this test makes it pass the event by.
        Run(e, 144, {N(0), QelData(), N(c.phase), N(0)});
        const auto set = Calls(e, "SETGRAVITY");
        if (*c.set)
            EXPECT_THAT(set, ElementsAre(c.set)) << c.skip << c.mode << c.phase;
        else
            EXPECT_THAT(set, IsEmpty()) << c.skip << c.mode << c.phase;
        // The flag is down after an event of either outcome, so one load mutes one event and not
        // the ones after it.
        EXPECT_EQ(p.skipGravityEvent.GetDoubleValue(), 0);
    }
    // An event about something else leaves the skip flag alone.
    p.skipGravityEvent = N(1);
    Run(e, 144, {N(0), N(5), N(1), N(0)});
    EXPECT_EQ(p.skipGravityEvent.GetDoubleValue(), 1);
}

// A ridden Pibuo more than 500 below its reference has fallen.
TEST_F(Body, AFallIsReportedAndThePibuoReappearsAtHome) {
    Object& reference = host.CreateObject("reference");
    host.MoveObject(reference, 0, 1000, 0);
    host.MoveObject(home, 30, 40, 50);
    p.AID_1_556 = Obj(reference);
    p.AID_4_192 = Pile({N(21), N(22)});  // the two fade piles apart
    p.AID_4_185 = Pile({N(31)});
    Run(e, P::kLogicActivate);
    // This is 900 below the reference, far enough for a fall, so being unridden is the one thing
    // that holds the report back.
    host.MoveObject(e.object(), 0, 100, 0);
    p.AID_1_306 = N(0);
    host.ClearTrace();
    host.Advance(1312);
    EXPECT_THAT(Calls(e, "GETPOSITION"), IsEmpty());  // not ridden: the watch only waits
    EXPECT_TRUE(Pending(e, P::kChutePibuo));
    p.AID_1_306 = N(1);
    // The limit is strict: 1000 - 500 = 500 is no fall yet, while the 499.5 set below gives 500.5
    // and is one.
    host.MoveObject(e.object(), 0, 500, 0);
    host.Advance(1312);
    EXPECT_EQ(p.fallen.GetDoubleValue(), 0);  // exactly 500 below
    host.MoveObject(e.object(), 0, 499.5, 0);
    // Both are raised so that their reset at the reappearance can be seen.
    p.attackCount = N(2);
    p.attackBusy = N(1);
    host.ClearTrace();
    host.Advance(1312);
    EXPECT_EQ(p.fallen.GetDoubleValue(), 1);
    EXPECT_TRUE(Called(e, "SOUNDSTART2(id#477, 40, 50, 85, 0, 0, 0, empty)"));
    EXPECT_THAT(Calls(e, "FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@pibuo, 0, 80, 50, 100, 500, [21, 22], [31])"));
    // The hunt learns of the fall at once: who fell, the number 6, then the signal. The tracker
    // has no game event until the Pibuo reappears.
    EXPECT_TRUE(hunt.attributes[aid::AID_1_136] == Obj(e.object()));
    EXPECT_EQ(hunt.attributes[aid::AID_1_491].GetDoubleValue(), 6);
    EXPECT_EQ(hunt.attributes[aid::AID_BASIC_SIGNAL].GetDoubleValue(), 1);
    EXPECT_FALSE(tracker.attributes.count(aid::AID_GAME_EVENT));
    // The watch stops with the report, otherwise the same fall would be reported again while the
    // Pibuo is hidden.
    EXPECT_FALSE(Pending(e, P::kChutePibuo));
    // The reappearance is due 500 after the fall. One short of that nothing has changed, and the
    // single step further down brings it.
    host.Advance(499);
    EXPECT_EQ(p.fallen.GetDoubleValue(), 1);
    EXPECT_FALSE(tracker.attributes.count(aid::AID_GAME_EVENT));
    host.ClearTrace();
    // The count and the busy mark are down before the first call of the reappearance.
    std::vector<std::string> seen;
    // The end state could not tell the order of the steps, so this hook reads the attack count and
    // the busy mark at the moment of each FXSETPARAM call.
    host.SetAnswer("FXSETPARAM", [&](qel::engine::LpiCall& c) {
        seen.push_back(host.Describe(c[0], &e) + " " + host.Describe(host.read(e, aid::AID_1_62)) + " " +
                       host.Describe(host.read(e, aid::AID_1_48)));
    });
    host.Advance(1);
    EXPECT_THAT(seen, ElementsAre("@pibuo.fx65 0 0", "@pibuo.fx66 0 0"));
    EXPECT_EQ(Event(), 10);
    EXPECT_EQ(p.fallen.GetDoubleValue(), 0);
    EXPECT_EQ(p.attackCount.GetDoubleValue(), 0);
    EXPECT_EQ(p.attackBusy.GetDoubleValue(), 0);
    // The Pibuo is a child of home for a moment and is then let go. Left attached, it would go on
    // following home.
    EXPECT_THAT(Calls(e, "SETPARENT"), ElementsAre("SETPARENT(@pibuo, @home)", "SETPARENT(@pibuo, no-object)"));
    EXPECT_EQ(e.object().parent, 0);
    EXPECT_EQ(e.object().position[1], 40);  // at home's place
    EXPECT_TRUE(e.object().shown);
    EXPECT_THAT(Calls(e, "FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@pibuo, 1, 80, 50, 100, 500, [21, 22], [31])"));
    EXPECT_TRUE(Called(e, "STARTLOGIC(id#454, 1312, -1, empty)"));  // the watch resumes
    EXPECT_FALSE(Pending(e, P::kMontrePibuo));
}

TEST_F(Body, CollisionsComeBackOnceTheGhostCheckAllowsIt) {
    p.AID_4_255 = Pile({Obj(home)});
    host.ClearTrace();
    Run(e, P::kPasCollisionPibuo);
    EXPECT_THAT(Calls(e), ElementsAre("SETCOLLISIONWITH(0, [@home])", StartsWith("STARTLOGIC(id#457, 1134, -1, empty)")));
    host.ClearTrace();
    // Two periods give two checks and nothing else: while the check does not answer 1, collisions
    // stay off and the timer goes on.
    host.Advance(1134 * 2);
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("GHOSTCOLLIDECHECK("), StartsWith("GHOSTCOLLIDECHECK(")));
    // The answer goes into the call's first argument, and a 1 there lets collisions return.
    host.SetAnswer("GHOSTCOLLIDECHECK", [](qel::engine::LpiCall& c) { c[0] = N(1); });
    host.ClearTrace();
    host.Advance(1134);
    // The timer is stopped before collisions come back, so no further check follows.
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("GHOSTCOLLIDECHECK("), "STOPLOGIC(id#457)", "SETCOLLISIONWITH(1, [@home])"));
    EXPECT_FALSE(Pending(e, P::kControleRetourPibuo));
}

// The base's event rule on the Pibuo's Init value: its dust system burns from a measure of 120.
TEST_F(Body, TheDustSystemBurnsFromAMeasureOf120) {
    Object& dust = host.CreateObject("dust", qel::KID_SYS_PARTICLES);
    p.AID_1_192 = Obj(dust);
    // The limit itself counts: 119.5 gives rate 0, exactly 120 gives 20000.
    for (const auto& [measure, rate] : {std::pair{119.5, "0"}, std::pair{120.0, "20000"}}) {
        host.ClearTrace();
        Run(e, P::kBaseOnEvent, {Obj(host.User()), Obj(dust), N(0), N(measure)});
        EXPECT_THAT(Calls(e, "FXSETPARAM"), ElementsAre(std::string("FXSETPARAM(@dust, 0, ") + rate + ", -999, -999, -999)"))
            << measure;
    }
}

// The two draws fed to Cry and what they must lead to: the text spoken, the expression shown and
// the delay before the next cry.
struct CryCase {
    double choice, delay;
    const char* text;
    double expression;
    double next;
};

// The choices lie close on either side of each limit between two texts, such as 19.87 for g and
// 19.89 for l. The delay is 5000 plus 40 times the second draw: 25 gives 6000, 50 gives 7000 and
// 100 gives 9000.
TEST_F(Body, TheDrawChoosesTheCryAndTheDelayOfTheNext) {
    const CryCase cases[] = {
        {0, 0, "g", 104, 5000},     {19.87, 50, "g", 104, 7000}, {19.89, 100, "l", 104, 9000},
        {39.95, 0, "l", 104, 5000}, {39.96, 0, "b", 102, 5000},  {60, 25, "b", 102, 6000},
        {60.1, 0, "h", 102, 5000},  {80.12, 0, "h", 102, 5000},  {80.13, 0, "i", 106, 5000},
        {100, 100, "i", 106, 9000},
    };
    p.AID_1_306 = N(1);
    p.AID_1_449 = N(7);
    p.AID_1_450 = N(8);
    p.AID_4_343 = QelData();
    // The pile holds 101 to 106, so an expression tells which entry was taken: 104 is the fourth.
    for (int i = 1; i <= 6; ++i) p.AID_4_343.PileAppend(N(100 + i));
    for (const CryCase& c : cases) {
        g_draws = {c.choice, c.delay};
        p.speechHandle = N(801);  // handles of a speech and an expression long over
        p.faceAnimHandle = N(802);
        host.ClearTrace();
        ASSERT_TRUE(p.Cry(&Draw));
        const auto calls = Calls(e);
        // An assertion that ends the test, because the indices below would run past a shorter
        // list. Cry stops its own timer first and arms it again last, with the delay just drawn.
        ASSERT_EQ(calls.size(), 5u) << c.choice;
        EXPECT_EQ(calls[0], "STOPLOGIC(id#465)");
        EXPECT_THAT(calls[2], StartsWith("STARTDIRE(\"" + std::string(c.text) + "\", 1, 0, 7, 8, 801, id#63, empty)"))
            << c.choice;
        EXPECT_EQ(p.attitudeExpression.GetDoubleValue(), c.expression) << c.choice;
        // The cast keeps the text to 104; to_string on the double would add decimals.
        EXPECT_THAT(calls[3], StartsWith("STARTEXPR(" + std::to_string(static_cast<int>(c.expression)) +
                                         ", 0, 1, 0.5, 802, id#467)"));
        const qel::engine::Activity* speech = Running(p.speechHandle);
        const qel::engine::Activity* expression = Running(p.faceAnimHandle);
        ASSERT_NE(speech, nullptr) << c.choice;  // both handles are kept
        ASSERT_NE(expression, nullptr) << c.choice;
        EXPECT_EQ(speech->kind, "STARTDIRE");
        EXPECT_EQ(expression->kind, "STARTEXPR");
        EXPECT_EQ(p.cryDelay.GetDoubleValue(), c.next) << c.choice;
        EXPECT_THAT(calls[4], StartsWith("STARTLOGIC(id#465, " + std::to_string(static_cast<int>(c.next)) + ", -1, empty)"));
    }
    // Not ridden: nothing at all, the timer untouched.
    p.AID_1_306 = N(0);
    host.StartTimer(e, static_cast<uint32_t>(Host::id(P::kCriPibuo)), 5000, -1, false);
    host.ClearTrace();
    g_draws = {50, 50};
    ASSERT_TRUE(p.Cry(&Draw));
    EXPECT_THAT(Calls(e), IsEmpty());
    // Both numbers are still queued, so an unridden Pibuo does not draw at all.
    EXPECT_EQ(g_draws.size(), 2u);
    EXPECT_TRUE(Pending(e, P::kCriPibuo));
}

TEST_F(Body, CriesComeEveryFiveToNineSeconds) {
    p.AID_1_306 = N(1);
    Run(e, P::kLogicActivate);
    host.Advance(5321);
    for (int i = 0; i < 20; ++i) {
        // Read anew in each round, since every cry draws the delay of the one after it.
        const double delay = p.cryDelay.GetDoubleValue();
        EXPECT_GE(delay, 5000);
        EXPECT_LE(delay, 9000);
        const int64_t due = host.Now() + static_cast<int64_t>(std::floor(delay));
        // Delays may have a fraction and the clock moves in whole steps, so the cry is due at the
        // rounded-down delay. Stopping one step short and then taking that step pins it to the
        // exact moment.
        host.Advance(static_cast<int64_t>(std::floor(delay)) - 1);
        EXPECT_EQ(host.Now() + 1, due);
        const size_t before = host.lines("STARTDIRE(").size();
        host.Advance(1);
        EXPECT_EQ(host.lines("STARTDIRE(").size(), before + 1);
    }
}

TEST_F(Body, TheExpressionRisesFadesBackAndRests) {
    p.attitudeExpression = N(104);
    p.faceAnimHandle = N(33);
    host.ClearTrace();
    Run(e, P::kfiniExpression);
    // The cry starts its expression with 0, 1, 0.5; here the first two are swapped to 1, 0, so the
    // same expression goes back down. The run after this one finds the handle at 1, starts nothing
    // and sets it to 0, where it stays.
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("STARTEXPR(104, 1, 0, 1, ")));
    EXPECT_THAT(Calls(e)[0], ::testing::HasSubstr(", id#467)"));
    EXPECT_EQ(p.faceAnimHandle.GetDoubleValue(), 1);
    host.ClearTrace();
    Run(e, P::kfiniExpression);
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_EQ(p.faceAnimHandle.GetDoubleValue(), 0);
    Run(e, P::kfiniExpression);
    EXPECT_EQ(p.faceAnimHandle.GetDoubleValue(), 0);
}

TEST_F(Body, TheHeadRisesOnlyWhileNoHeadAnimationRuns) {
    p.AID_4_542 = QelData();
    // Entries 2001 to 2050, so the 2044 in the call is the entry at position 44. The 0.6 there
    // comes from tempValue.
    for (int i = 1; i <= 50; ++i) p.AID_4_542.PileAppend(N(2000 + i));
    p.tempValue = N(0.6);
    p.headAnimHandle = N(0);
    p.callbackKey = N(5);  // left by earlier scripts
    p.headAnim1 = N(6);
    host.ClearTrace();
    Run(e, P::kLeveTete);
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("STARTANIM(2044, 0.5, 0, 0.6, 1, 1, 0, id#49)")));
    EXPECT_NE(p.headAnimHandle.GetDoubleValue(), 0);
    // Set again as a mark: a refused run must return before it writes this member.
    p.callbackKey = N(5);
    host.ClearTrace();
    Run(e, P::kLeveTete);
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_EQ(p.callbackKey.GetDoubleValue(), 5);  // left as it was
    host.FinishAll();  // the base's SortieAnimTete sets the handle back to 0
    EXPECT_EQ(p.headAnimHandle.GetDoubleValue(), 0);
}

}  // namespace
}  // namespace pibuo_test
