// The attack on request: the change handler's rules, the spacing of successive attacks, the
// choice of the target, the hit, the sit-down of the third attack and the particle systems.
#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Attack : public PibuoTest {
protected:
    Element& e = MakePibuo();
    P& p = As(e);
    void SetUp() override { Run(e, P::kLogicActivate); }
    void Request() { host.Write(e, aid::AID_3_200, N(1)); }
};

TEST_F(Attack, ARequestStartsOneAttackAndNoneWhileItRuns) {
    for (double value : {0.0, 7.0}) {
        host.ClearTrace();
        host.Write(e, aid::AID_3_200, N(value));
        EXPECT_EQ(p.attackBusy.GetDoubleValue(), 1);
        EXPECT_EQ(p.AID_3_200.GetDoubleValue(), -1);
        EXPECT_EQ(Calls(e, "SOUNDSTART2").size(), 1u) << value;  // the wind-up
        host.ClearTrace();
        Request();  // under way: consumed
        EXPECT_THAT(Calls(e), IsEmpty());
        EXPECT_EQ(p.AID_3_200.GetDoubleValue(), -1);
        host.Advance(700);
        EXPECT_EQ(p.attackBusy.GetDoubleValue(), 0);
    }
}

// Once a request was handled the request reads -1, so any change message meets the attack rule.
TEST_F(Attack, AfterARequestEveryChangeMessageMeetsTheAttackRule) {
    p.AID_1_306 = N(1);
    host.ClearTrace();
    host.Write(e, aid::AID_3_40, N(1));  // never asked for an attack: the cry only
    EXPECT_TRUE(Called(e, "STARTDIRE("));
    EXPECT_FALSE(Called(e, "STARTANIM(id#299"));
    EXPECT_EQ(p.AID_3_40.GetDoubleValue(), 0);
    host.Write(e, aid::AID_ACTION, N(1));
    EXPECT_TRUE(p.attackBusy.IsEmpty());
    Request();
    host.Advance(700);
    host.ClearTrace();
    host.Write(e, aid::AID_3_40, N(1));
    const auto calls = Calls(e);
    auto at = [&](const std::string& t) {
        return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.find(t) == 0; }) -
               calls.begin();
    };
    EXPECT_LT(at("STARTANIM(id#299"), at("STARTDIRE("));
    host.Advance(700);
    host.ClearTrace();
    host.Write(e, aid::AID_TRACKER_SIGNAL, N(2));
    EXPECT_TRUE(Called(e, "STARTANIM(id#299, 0.75, 0.33, 0.8, 1, 1, "));
}

struct Spacing {
    const char* what;
    std::vector<std::pair<int, char>> steps;  // (ms after the previous step, 'A' request / 'R' RAZcoup)
    const char* outcomes;                     // per request: 'o' ordinary, 'f' failed
};

TEST_F(Attack, TheThirdQuickAttackFails) {
    const Spacing cases[] = {
        {"three quick, then a fourth", {{0, 'A'}, {1000, 'A'}, {1000, 'A'}, {1000, 'A'}}, "oofo"},
        {"3000 ms apart", {{0, 'A'}, {3000, 'A'}, {3000, 'A'}, {3000, 'A'}}, "oooo"},
        {"reset between the second and third, then two more",
         {{0, 'A'}, {1000, 'A'}, {500, 'R'}, {500, 'A'}, {1000, 'A'}, {1000, 'A'}},
         "oooof"},
        {"just under 3000 ms", {{0, 'A'}, {2999, 'A'}, {2999, 'A'}}, "oof"},
    };
    int n = 0;
    for (const Spacing& c : cases) {
        Element& x = MakePibuo("p" + std::to_string(++n));
        Run(x, P::kLogicActivate);
        As(x).attackCount = N(0);
        std::string got;
        double most = 0;
        for (const auto& [ms, what] : c.steps) {
            host.Advance(ms);
            if (what == 'R') {
                Run(x, P::kRAZcoup);
                continue;
            }
            host.Write(x, aid::AID_3_200, N(1));
            most = std::max(most, As(x).attackCount.GetDoubleValue());
            got += Pending(x, P::kNePasEffectuerAttaque) ? 'f' : Pending(x, P::keffectuerAttaque) ? 'o' : '?';
        }
        EXPECT_EQ(got, c.outcomes) << c.what;
        if (n == 2) {
            EXPECT_EQ(most, 1) << c.what;
        }
    }
}

struct Target {
    const char* what;
    std::vector<std::tuple<double, double, double>> ghosts;  // distance, in play, marked
    int chosen;                                              // 0: none, else 1-based
};

TEST_F(Attack, TheNearestFreeGhostWithinReachOfTheStrikingPointIsTaken) {
    const Target cases[] = {
        {"two at 120", {{120, 1, 0}, {120, 1, 0}}, 1},
        {"at 300", {{300, 1, 0}}, 0},
        {"at 299.9", {{299.9, 1, 0}}, 1},
        {"a nearer one already taken", {{200, 1, 0}, {50, 1, 1}, {150, 1, 0}}, 3},
        {"a nearer one out of play", {{200, 1, 0}, {50, 0, 0}}, 1},
        {"none in the pile", {}, 0},
    };
    Object& point = *host.FindObject("pibuo.t66");
    host.MoveObject(point, 1000, 0, 0);  // distances are measured from tracker 66
    int n = 0;
    for (const Target& c : cases) {
        QelData pile;
        pile.PileClear();
        std::vector<Object*> made;
        std::vector<std::string> measured;  // each ghost in play and free, once, in the pile's order
        for (const auto& [d, inPlay, marked] : c.ghosts) {
            made.push_back(&Ghost("g" + std::to_string(++n), 1000 + d, inPlay, marked));
            pile.PileAppend(Obj(*made.back()));
            if (inPlay == 1 && marked == 0)
                measured.push_back("GETDISTANCE2D(@pibuo.t66, @g" + std::to_string(n) + ", ");
        }
        pile.SetDoubleMaxValue(static_cast<double>(made.size()) + 2);  // declared for more than it holds
        hunt.attributes[aid::AID_4_540] = pile;
        host.ClearTrace();
        Run(e, P::kTesterAttaque);
        const auto distances = Calls(e, "GETDISTANCE2D");
        ASSERT_EQ(distances.size(), measured.size()) << c.what;
        for (size_t k = 0; k < measured.size(); ++k) EXPECT_THAT(distances[k], StartsWith(measured[k])) << c.what;
        if (c.chosen) {
            Object& g = *made[static_cast<size_t>(c.chosen - 1)];
            EXPECT_TRUE(p.attackTarget == Obj(g)) << c.what;
            EXPECT_EQ(g.attributes[aid::AID_1_404].GetDoubleValue(), 1) << c.what;
            EXPECT_GT(p.targetCount.GetDoubleValue(), 0) << c.what;
        } else {
            EXPECT_TRUE(p.attackTarget == None()) << c.what;
            EXPECT_EQ(p.targetCount.GetDoubleValue(), 0) << c.what;
            for (Object* g : made) EXPECT_EQ(g->attributes[aid::AID_1_404].GetDoubleValue(), 0) << c.what;
        }
        if (c.what == std::string("two at 120")) {
            EXPECT_EQ(made[1]->attributes[aid::AID_1_404].GetDoubleValue(), 0);
        }
    }
}

TEST_F(Attack, AnOrdinaryAttackHitsItsTargetAt550Ms) {
    Object& ghost = Ghost("ghost", 100);
    Ghosts({Obj(ghost)});
    p.attackCount = N(0);
    // Handles of animations long over: each is handed to its stop, the wind-up's to its start.
    p.attackAnimHandle = N(901);
    p.extraAnimHandle = N(902);
    p.animHandle = N(903);
    host.ClearTrace();
    Request();
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("STOPLOGIC(id#451)"), StartsWith("STOPANIM(901)"),
                                      StartsWith("STOPANIM(902)"), StartsWith("STOPANIM(903)"),
                                      StartsWith("STARTANIM(id#299, 0.75, 0.33, 0.8, 1, 1, 901, empty)"),
                                      StartsWith("SOUNDSTART2(id#471, 35, 50, 100, 0, 0, 0, empty)"),
                                      StartsWith("STARTLOGIC(id#451, 3000, -1, empty)"),
                                      StartsWith("STARTLOGIC(id#442, 400, -1, empty)"),
                                      StartsWith("STARTLOGIC(id#446, 550, -1, empty)"),
                                      "FXSETPARAM(@pibuo.fx66, 0, 661, 662, 663, 664)"));
    const qel::engine::Activity* windUp = Running(p.attackAnimHandle);
    ASSERT_NE(windUp, nullptr);  // the wind-up's handle is kept
    EXPECT_EQ(host.Describe(windUp->subject, &e), "id#299");
    host.Advance(549);
    EXPECT_FALSE(ghost.attributes.count(aid::AID_BASIC_SIGNAL));
    host.ClearTrace();
    host.Advance(1);
    EXPECT_EQ(ghost.attributes[aid::AID_BASIC_SIGNAL].GetDoubleValue(), 3);
    EXPECT_TRUE(Called(e, "SOUNDSTART2(id#472, 50, 50, 90, 0, 0, 0, empty)"));
    host.Advance(2449);
    EXPECT_EQ(p.attackCount.GetDoubleValue(), 1);
    host.Advance(1);
    EXPECT_EQ(p.attackCount.GetDoubleValue(), 0);  // the window closed at 3000 ms
}

TEST_F(Attack, TheThirdAttackSitsThePibuoDownAndStillHits) {
    Object& ghost = Ghost("ghost", 100);
    Ghosts({Obj(ghost)});
    p.attackCount = N(2);
    Request();
    const QelData windUp = p.attackAnimHandle;
    ASSERT_NE(Running(windUp), nullptr);
    host.Advance(549);
    EXPECT_NE(Running(windUp), nullptr);
    EXPECT_FALSE(ghost.attributes.count(aid::AID_BASIC_SIGNAL));
    EXPECT_THAT(host.lines("STARTANIM(id#304"), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(Running(windUp), nullptr);  // calling the attack off stops the wind-up
    EXPECT_EQ(ghost.attributes[aid::AID_BASIC_SIGNAL].GetDoubleValue(), 3);
    EXPECT_EQ(Event(), 4);  // the tracker blocks the rider
    EXPECT_TRUE(host.lines("STARTANIM(id#304, 1, 0, 1, 1, 1, empty, empty)").size() == 1);
    const auto sits = host.lines("STARTANIM(id#292, 0.75, 0, 1, 1, 0, ");
    ASSERT_EQ(sits.size(), 1u);
    EXPECT_NE(sits[0].find(", id#450)"), std::string::npos);
    host.Advance(314);
    EXPECT_EQ(Event(), 4);
    host.Advance(1);
    EXPECT_EQ(Event(), 15);  // the camera shakes
    const int32_t handle = static_cast<int32_t>(p.animHandle.GetDoubleValue());
    ASSERT_TRUE(host.Finish(handle));
    EXPECT_EQ(Event(), 6);  // the rider is released
    host.Advance(6000 - 315 - 1);
    EXPECT_EQ(p.attackCount.GetDoubleValue(), 3);
    host.Advance(1);
    EXPECT_EQ(p.attackCount.GetDoubleValue(), 0);
}

TEST_F(Attack, WithoutATargetOnlyTheWindUpShows) {
    Ghosts({});
    Request();
    host.Advance(400);
    for (int32_t n : {65, 66, 110, 111, 112}) EXPECT_EQ(Emission("pibuo", n), 0) << n;
    host.Advance(300);
    EXPECT_EQ(p.attackBusy.GetDoubleValue(), 0);
    host.Advance(1000);
    for (int32_t n : {65, 110, 111, 112}) EXPECT_EQ(host.lines("FXSETPARAM(@pibuo.fx" + std::to_string(n) + ", 0, " +
                                                               std::to_string(10 * n + 1)).size(), 0u) << n;
    EXPECT_THAT(host.lines("SOUNDSTART2(id#472"), IsEmpty());
    // The third quick attack, called off, has nothing to hit either.
    host.ClearTrace();
    p.attackCount = N(2);
    Request();
    host.Advance(1000);
    EXPECT_THAT(host.lines("STARTANIM(id#304, 1, 0, 1, 1, 1, empty, empty)"), ::testing::SizeIs(1));
    EXPECT_THAT(host.lines("SOUNDSTART2(id#472"), IsEmpty());
}

// The switching pattern of an attack with a target: what each system emits, moment by moment.
TEST_F(Attack, ParticleSystemsFollowTheAttack) {
    for (int32_t n : {65, 66, 110, 111, 112}) {
        EXPECT_EQ(Emission("pibuo", n), 0) << n;  // silent after activation
        const QelData* saved = n == 65 ? p.saved65 : n == 66 ? p.saved66 : n == 110 ? p.saved110
                               : n == 111 ? p.saved111 : p.saved112;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(saved[k].GetDoubleValue(), 10 * n + k + 1) << n;
    }
    EXPECT_EQ(host.lines("CLEANPILE(").size(), 6u);  // emptied twice before tracker 110
    Ghosts({Obj(Ghost("ghost", 100))});
    Request();
    struct Moment {
        int after;
        bool on[5];  // 65, 66, 110, 111, 112
    };
    // Each switch is seen 1 ms before its time and at it.
    const Moment moments[] = {
        {0, {false, true, false, false, false}},   {399, {false, true, false, false, false}},
        {1, {true, false, true, false, false}},    {249, {true, false, true, false, false}},
        {1, {true, false, true, true, true}},      {49, {true, false, true, true, true}},
        {1, {false, false, false, true, true}},    {249, {false, false, false, true, true}},
        {1, {false, false, false, false, false}},
    };
    const int32_t systems[] = {65, 66, 110, 111, 112};
    for (const Moment& m : moments) {
        host.Advance(m.after);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Emission("pibuo", systems[i]) != 0, m.on[i]) << m.after << " " << systems[i];
    }
}

// The engine may read the attributes during any call: the count and the busy mark are up from
// the attack's first call, the cry request is down from the cry's, and the window's end clears
// the count after its call.
TEST_F(Attack, TheCountAndTheMarksAreSetBeforeTheFirstCall) {
    p.attackCount = N(1);
    p.AID_1_306 = N(1);
    std::vector<std::string> seen;
    host.SetAnswer("STOPLOGIC", [&](qel::engine::LpiCall& c) {
        seen.push_back(host.Describe(c[0], &e) + " " + host.Describe(host.read(e, aid::AID_1_62)) + " " +
                       host.Describe(host.read(e, aid::AID_1_48)) + " " + host.Describe(host.read(e, aid::AID_3_40)));
    });
    Request();
    EXPECT_THAT(seen, ElementsAre("id#451 2 1 empty"));
    seen.clear();
    host.Write(e, aid::AID_3_40, N(1));
    EXPECT_THAT(seen, ElementsAre("id#465 2 1 0"));
    seen.clear();
    Run(e, P::kGerervrbl_plusieurs);  // the window's end: its timer stopped, then the count cleared
    EXPECT_THAT(seen, ElementsAre("id#451 2 1 0"));
    EXPECT_EQ(host.read(e, aid::AID_1_62).GetDoubleValue(), 0);
}

// The engine may read the busy mark during any call: it stays up while the systems are silenced.
TEST_F(Attack, TheAttackStaysBusyUntilItsSystemsAreSilent) {
    p.attackBusy = N(1);
    std::vector<std::string> seen;
    host.SetAnswer("FXSETPARAM", [&](qel::engine::LpiCall& c) {
        seen.push_back(host.Describe(c[0], &e) + " " + host.Describe(host.read(e, aid::AID_1_48)));
    });
    Run(e, P::kStopParticule);
    EXPECT_THAT(seen, ElementsAre("@pibuo.fx66 1", "@pibuo.fx65 1", "@pibuo.fx110 1"));
    EXPECT_EQ(host.read(e, aid::AID_1_48).GetDoubleValue(), 0);
}

TEST_F(Attack, TheSoundsOfTheAttackKeyArePlayedInOrder) {
    host.ClearTrace();
    Run(e, P::kJouerSonAttaque);
    EXPECT_THAT(Calls(e), ElementsAre(StartsWith("SOUNDSTART2(id#473, 50, 50, 85, 0, 0, 0.3, empty)"),
                                      StartsWith("SOUNDSTART2(id#474, 50, 50, 90, 0, 0, 0.3, empty)"),
                                      StartsWith("SOUNDSTART2(id#475, 50, 50, 80, 0, 0, 0, empty)"),
                                      StartsWith("SOUNDSTART2(id#476, 31.65, 50, 90, 0, 0, 0, empty)")));
}

}  // namespace
}  // namespace pibuo_test
