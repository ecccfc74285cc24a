// The face of the strongest attitude, signs of life, onomatopoeia, turning to the player.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "decisions.h"
#include "draws.h"
#include "running.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;
using Rows = animal_test::Decisions::Rows;

namespace {

using qel::test::Obj;
std::string IdText(int32_t index) { return "id#" + std::to_string(index); }
std::string Expression(int32_t entry) {
    const int32_t offsets[9] = {23, 24, 24, 25, 25, 26, 27, 28, 29};
    return IdText(C::kGromBlock + offsets[entry - 1]);
}

class animal_log_Attitude : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element& e = Make();
    C& c = *static_cast<C*>(e.logic());

    qel::engine::Element& Make() {
        auto& el = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
        host.Write(el, aid::AID_2_306, QelData(92.0));
        host.Activate(el, 7);
        for (int32_t k : {C::kdialoguemngr, C::kInitiativeMgr, C::kActiviteMngr})
            host.StopTimers(el, static_cast<uint32_t>(Host::id(k)));
        host.RunIndex(el, C::krandomize);
        host.ClearTrace();
        return el;
    }
    std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : host.calls(&e))
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // A number the generator draws (n x 100 / 32767) near `near`, and the attribute that puts a
    // script's bound exactly on it: `attribute` is the guess from the draw, `bound` the script's sum.
    template <class Attribute, class Bound>
    static std::pair<double, double> OnTheBound(double near, Attribute attribute, Bound bound) {
        for (int32_t n = static_cast<int32_t>(near * 327.67); n <= 32767; ++n) {
            const double draw = n * 100.0 / 32767.0, value = attribute(draw);
            if (bound(value).GetDoubleValue() == draw) return {value, draw};
        }
        ADD_FAILURE() << "no draw lies exactly on a bound near " << near;
        return {0, -1};
    }
    void Attitudes(std::initializer_list<std::pair<QelData C::*, double>> values) {
        for (QelData C::*m : {&C::AID_1_327, &C::AID_1_334, &C::AID_1_339, &C::AID_1_346, &C::AID_1_362, &C::AID_1_365,
                               &C::AID_1_385, &C::AID_1_283})
            c.*m = QelData(0.0);
        c.AID_1_348 = QelData(50.0);
        for (auto [m, v] : values) c.*m = QelData(v);
    }
};

TEST_F(animal_log_Attitude, TheFaceShowsTheStrongestAttitudeAtItsWeight) {
    const struct {
        std::initializer_list<std::pair<QelData C::*, double>> values;
        int32_t expression;
        const char* transition;  // the STARTEXPR that moves the expression
    } cases[] = {
        {{{&C::AID_1_334, 12}}, 1, ", 0, 0.88, 1, "},
        {{{&C::AID_1_348, 95}}, 7, ", 0, 0.9, 0.2, "},
        {{{&C::AID_1_348, 10}}, 2, ", 0, 0.8, 1, "},
        {{{&C::AID_1_339, 60}}, 3, ", 0, 0.3, 0.2, "},
        {{{&C::AID_1_362, 30}}, 4, ", 0, 0.3, 1, "},
        {{{&C::AID_1_362, 29.5}}, 1, ", 0, 0.705, 1, "},  // below 30: the calm face, at 100 less it
        // Every other attitude, each at its own weight.
        {{{&C::AID_1_327, 40}}, 3, ", 0, 0.4, 1, "},
        {{{&C::AID_1_334, 40}}, 6, ", 0, 0.4, 0.2, "},
        {{{&C::AID_1_346, 50}}, 4, ", 0, 0.25, 1, "},
        {{{&C::AID_1_365, 45}}, 3, ", 0, 0.225, 1, "},
        {{{&C::AID_1_385, 55}}, 5, ", 0, 0.55, 1, "},
        {{{&C::AID_1_283, 65}}, 8, ", 0, 0.65, 1, "},
    };
    // The species' expressions first, then nine distinct ones, since the species shares some.
    for (const bool distinct : {false, true}) {
        if (distinct) {
            std::vector<QelData> faces;
            for (int32_t i = 1; i <= 9; ++i) faces.push_back(QelData(900 + i, IDT_KID));
            c.AID_4_343.PileClear();
            for (const QelData& f : faces) c.AID_4_343.PileAppend(f);
        }
        const auto face = [&](int32_t entry) {
            return distinct ? host.Describe(QelData(900 + entry, IDT_KID), &e) : Expression(entry);
        };
        for (const auto& k : cases) {
            c.attitudeValue = c.previousAttitude = c.attitudeExpression = QelData(0.0);
            Attitudes(k.values);
            host.ClearTrace();
            host.RunIndex(e, C::kattitudebase);
            EXPECT_EQ(c.AID_4_400.PileSize(), 10);
            EXPECT_EQ(host.Describe(c.attitudeExpression, &e), face(k.expression)) << k.expression << "/" << distinct;
            EXPECT_THAT(host.callArgsOf(e, "STARTEXPR"),
                        ElementsAre(qel::test::Like("STARTEXPR(" + face(k.expression) + k.transition + "%, empty)")))
                << k.expression << "/" << distinct;
            // The pile is read by the floor of the position; no other entry point is asked.
            EXPECT_THAT(host.callNames(&e), ElementsAre("MAXPILE", "ABS", "STARTEXPR")) << k.expression;
        }
    }
}

TEST_F(animal_log_Attitude, AChangeOfAttitudeFadesTheOldExpressionOut) {
    Attitudes({{&C::AID_1_327, 60}});
    host.RunIndex(e, C::kattitudebase);
    EXPECT_EQ(c.previousAttitude.GetDoubleValue(), 1.0);
    EXPECT_EQ(c.attitudeValue.GetDoubleValue(), 60.0);
    Attitudes({{&C::AID_1_327, 61}});
    host.ClearTrace();
    host.RunIndex(e, C::kattitudebase);  // one point closer: no transition
    EXPECT_THAT(Calls("STARTEXPR"), IsEmpty());
    // Only more than two points away moves the expression.
    Attitudes({{&C::AID_1_327, 62}});
    host.RunIndex(e, C::kattitudebase);
    EXPECT_THAT(Calls("STARTEXPR"), IsEmpty());
    Attitudes({{&C::AID_1_327, 62.5}});
    host.RunIndex(e, C::kattitudebase);
    EXPECT_THAT(Calls("STARTEXPR"), ElementsAre(HasSubstr(Expression(3) + ", 0.6, 0.625, 1, ")));
    EXPECT_EQ(c.attitudeValue.GetDoubleValue(), 62.5);
    host.ClearTrace();
    Attitudes({{&C::AID_1_362, 70}});
    host.ClearTrace();
    host.RunIndex(e, C::kattitudebase);
    EXPECT_THAT(host.callArgsOf(e, "STARTEXPR"),
                ElementsAre(qel::test::Like("STARTEXPR(" + Expression(3) + ", 0.625, 0, 1, %, empty)"),
                            qel::test::Like("STARTEXPR(" + Expression(4) + ", 0, 0.7, 1, %, empty)")));
    EXPECT_EQ(c.previousAttitude.GetDoubleValue(), 6.0);
}

TEST_F(animal_log_Attitude, ALyingCreatureOnlyKeepsItsContinuousAnimation) {
    c.AID_1_56 = QelData(1.0);
    c.AID_1_346 = QelData(73.0);
    c.AID_4_542.PileClear();  // an animation in every entry, so that each one plays
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    host.RunIndex(e, C::kattitudeanim);
    EXPECT_EQ(c.attitudeIntensity.GetDoubleValue(), 1.0);
    EXPECT_THAT(host.callNames(&e), ElementsAre("FLOOR", "STOPANIM", "STARTANIM"));
    EXPECT_THAT(host.callArgsOf(e, "STARTANIM"), ElementsAre(qel::test::Like("STARTANIM(539, 2.4, 0, 1, 0, 3, %, empty)")));
    const QelData first = c.attitudeAnimHandle;
    EXPECT_TRUE(animal_test::Running(host, first, "STARTANIM"));  // its handle is kept
    host.ClearTrace();
    host.RunIndex(e, C::kattitudeanim);  // same speed: nothing restarts
    EXPECT_THAT(Calls("STARTANIM"), IsEmpty());
    c.AID_1_327 = QelData(71.0);
    c.AID_1_346 = QelData(50.0);
    host.RunIndex(e, C::kattitudeanim);
    EXPECT_THAT(Calls("STARTANIM"), ElementsAre(HasSubstr(", 0.4, 0, 1, 0, 3, ")));
    EXPECT_FALSE(animal_test::Running(host, first, "STARTANIM"));  // the new speed replaces it
    EXPECT_TRUE(animal_test::Running(host, c.attitudeAnimHandle, "STARTANIM"));
    // Tiredness above 50 quickens it by a quarter for every whole five points.
    for (const auto& [tiredness, intensity] : {std::pair{49.5, 0.0}, std::pair{54.5, 0.0}, std::pair{55.0, 0.25}}) {
        Attitudes({{&C::AID_1_346, tiredness}});
        host.RunIndex(e, C::kattitudeanim);
        EXPECT_EQ(c.attitudeIntensity.GetDoubleValue(), intensity) << tiredness;
        EXPECT_EQ(c.attitudeAnimSpeed.GetDoubleValue(), 1.4 + intensity) << tiredness;
    }
    // Any one of three attitudes above 70 slows it to 0.4.
    for (QelData C::*strong : {&C::AID_1_362, &C::AID_1_385, &C::AID_1_327}) {
        for (const double level : {70.0, 70.5}) {
            Attitudes({{strong, level}});
            host.RunIndex(e, C::kattitudeanim);
            EXPECT_EQ(c.attitudeAnimSpeed.GetDoubleValue(), level > 70 ? 0.4 : 1.4) << level;
        }
    }
}

TEST_F(animal_log_Attitude, SignsOfLifeFollowPostureMoodAndChance) {
    c.AID_1_56 = QelData(2.0);  // seated
    c.AID_1_366 = QelData(0.0);
    c.AID_1_327 = QelData(100.0);
    c.AID_1_382 = QelData(0.0);
    c.AID_1_344 = QelData(0.0);
    // Draws: blink pause, entry-40 gesture, head shake, attack chance, attack gesture (34), onomatopoeia.
    c.AID_1_302 = QelData(40.0);  // the eyelids' rest, 0.4
    animal_test::SeedFor({{0, 100}, {0, 99}, {0, 100}, {0, 99}, {40, 60}, {0, 100}});
    qel::Random15 peek = C::QelRandom();
    const double pause = peek.Draw100() / 50 + 0.1;
    host.RunIndex(e, C::kattitudeanim);
    // Two blinks of the blink expression, each closing and opening in 0.1 s, a pause between, in
    // one sequence that is then closed.
    const std::string closes = "ADDEXPR(%, " + IdText(C::kGromBlock + 29) + ", 0.4, 1, 0.1)",
                      opens = "ADDEXPR(%, " + IdText(C::kGromBlock + 29) + ", 1, 0.4, 0.1)";
    EXPECT_THAT(host.callArgsOf(e, "ADDEXPR"), ElementsAre(qel::test::Like(closes), qel::test::Like(opens),
                                                           qel::test::Like(closes), qel::test::Like(opens)));
    // Between them, in the same sequence, a pause of the first draw over 50 and a tenth more.
    const auto handleOf = [](const std::string& call) {
        const size_t open = call.find('(');
        return call.substr(open + 1, call.find(", ") - open - 1);
    };
    const auto pauses = host.callArgsOf(e, "ADDPAUSE"), blinks = host.callArgsOf(e, "ADDEXPR");
    ASSERT_EQ(pauses.size(), 1u);
    ASSERT_FALSE(blinks.empty());
    EXPECT_EQ(handleOf(pauses[0]), handleOf(blinks[0]));
    EXPECT_NEAR(std::stod(pauses[0].substr(pauses[0].find(", ") + 2)), pause, 1e-4) << pauses[0];
    EXPECT_THAT(host.callArgsOf(e, "ENDSCRIPT"), ElementsAre("ENDSCRIPT(" + handleOf(pauses[0]) + ")"));
    const auto anims = Calls("STARTANIM");
    // Each gesture ends in the creature's end of animation; entry 40 holds no animation.
    const std::string end = ", %, " + IdText(C::kSortieAnim) + ")";
    EXPECT_THAT(host.callArgsOf(e, "STARTANIM"), Contains(qel::test::Like("STARTANIM(no-id, 1, 0, 1, 1, 2" + end)));
    EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                Contains(qel::test::Like("STARTANIM(" + IdText(C::kGromBlock + 18) + ", 3, 0, 1, 1, 2" + end)));
    EXPECT_THAT(Calls("STARTDIRE"), IsEmpty());
    EXPECT_EQ(anims.size(), 3u);  // the continuous animation and the two gestures
}

// A standing creature: the gestures of entries 19 and 38 share one draw, and the attack gesture
// goes by its own draw; each draw just on either side of its bound.
TEST_F(animal_log_Attitude, StandingGesturesFollowTheirDrawsOnEachSideOfTheBounds) {
    using Range = std::pair<double, double>;
    const Range any{0, 100};
    struct Case {
        double aggressiveness;
        Range stand, gesture;  // the standing draw; the attack gesture's draw
        std::vector<int32_t> entries;
        Range attack{0, 99.99};  // the attack chance's draw, below twice the aggressiveness over 50
        double moving = 0, dialogue = 0, initiative = 0;  // what keeps the gesture of entry 38 back
    };
    std::vector<Case> cases = {
        {50, {70, 70.01}, any, {19}},           {50, {69.99, 70}, any, {}},
        {50, {29.99, 30}, any, {38}},           {50, {30, 30.01}, any, {}},
        {100, {50, 60}, {34.9, 34.99}, {33}},   {100, {50, 60}, {35, 35.01}, {34}},
        {100, {50, 60}, {68.9, 68.99}, {34}},   {100, {50, 60}, {69, 69.01}, {35}},
        {100, {50, 60}, {99.99, 100}, {35}},    {100, {50, 60}, {0, 0.99}, {}},
        {75, {50, 60}, {50, 60}, {34}, {49.99, 50}}, {75, {50, 60}, {50, 60}, {}, {50, 50.01}},
        // Walking, in a dialogue or on an initiative: no gesture of entry 38.
        {50, {0, 29.99}, any, {}, {0, 99.99}, 5, 0, 0}, {50, {0, 29.99}, any, {}, {0, 99.99}, 0, 1, 0},
        {50, {0, 29.99}, any, {}, {0, 99.99}, 0, 0, 1},
    };
    // A draw exactly on the attack chance is no attack.
    const auto [level, draw] = OnTheBound(
        60, [](double d) { return d / 2 + 50; }, [](double v) { return (QelData(v) - QelData(50.0)) * QelData(2.0); });
    cases.push_back({level, {50, 60}, {50, 60}, {}, {draw, draw}});
    c.AID_4_542.PileClear();  // a distinct animation in every entry, where the species repeats some
    for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
    for (const auto& k : cases) {
        c.AID_1_56 = QelData(0.0);
        c.AID_1_346 = QelData(0.0);
        c.AID_1_366 = QelData(50.0);  // no entry-40 gesture
        c.AID_1_382 = QelData(0.0);   // no head shake
        c.AID_1_344 = QelData(0.0);   // no onomatopoeia
        c.AID_1_327 = QelData(k.aggressiveness);
        c.AID_1_437 = QelData(k.dialogue);
        c.moveHandle = QelData(k.moving);
        c.currentInitiative = QelData(k.initiative);
        // Draws: blink pause, entry-40 gesture, standing, head shake, attack chance, [attack gesture], onomatopoeia.
        if (k.aggressiveness > 50)
            animal_test::SeedFor({any, any, k.stand, any, k.attack, k.gesture, any});
        else
            animal_test::SeedFor({any, any, k.stand, any, any, any});
        host.ClearTrace();
        host.RunIndex(e, C::kattitudeanim);
        std::vector<std::string> want;
        for (int32_t entry : k.entries) want.push_back("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, entry), &e) + ", ");
        std::vector<std::string> got;
        for (const std::string& call : Calls("STARTANIM"))
            if (call.find(", 0, 1, 1, 2, ") != std::string::npos) got.push_back(call.substr(0, call.find(", ") + 2));
        EXPECT_EQ(got, want) << k.aggressiveness << " " << k.stand.first << " " << k.gesture.first;
    }
    // Tired at 70, an intensity of 1: the ordinary gestures at 2, the one of entry 38 at 1 + 6/5.
    c.AID_1_346 = QelData(70.0);
    c.AID_1_327 = QelData(50.0);
    c.moveHandle = c.AID_1_437 = c.currentInitiative = QelData(0.0);
    const std::string end = ", %, " + IdText(C::kSortieAnim) + ")";
    for (const auto& [stand, call] : {std::pair<Range, std::string>{{70, 70.01}, ", 2, 0, 1, 1, 2" + end},
                                      std::pair<Range, std::string>{{0, 29.99}, ", 2.2, 0, 1, 1, 2" + end}}) {
        animal_test::SeedFor({any, any, stand, any, any, any});
        host.ClearTrace();
        host.RunIndex(e, C::kattitudeanim);
        const int32_t entry = stand.first > 50 ? 19 : 38;
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                    Contains(qel::test::Like("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, entry), &e) + call)))
            << entry;
    }
}

// A seated creature's chances: the entry-40 gesture, the head shake and the onomatopoeia, each
// drawn just on either side of its bound.
TEST_F(animal_log_Attitude, ChancesOfLifeFollowTheirDrawsOnEachSideOfTheBounds) {
    using Range = std::pair<double, double>;
    const Range any{0, 100};
    struct Case {
        double wellBeing, headShakes, talkative, activity;  // AID_1_366, AID_1_382, AID_1_344, AID_1_436
        Range gesture, head, speech;
        bool gestures, nods, speaks;
    };
    std::vector<Case> cases = {
        {10, 0, 0, 0, {79.99, 80}, any, any, true, false, false},   // below 100 - 2 x 10
        {10, 0, 0, 0, {80, 80.01}, any, any, false, false, false},
        {50, 30, 0, 0, any, {19.99, 20}, any, false, true, false},   // below 30 / 1.5
        {50, 30, 0, 0, any, {20, 20.01}, any, false, false, false},
        {50, 0, 0.5, 0, any, any, {19.99, 20}, false, false, true},  // below 40 x 0.5
        {50, 0, 0.5, 0, any, any, {20, 20.01}, false, false, false},
        {50, 0, 0.5, 15, any, any, {49.99, 50}, false, false, true},  // below 100 x 0.5 in activity 15
        {50, 0, 0.5, 15, any, any, {50, 50.01}, false, false, false},
    };
    // A draw exactly on each bound is no chance taken.
    const auto q = [](double v) { return QelData(v); };
    const auto gesture = OnTheBound(
        80, [](double d) { return (100 - d) / 2; }, [&](double v) { return QelData(100.0) - q(v) * QelData(2.0); });
    const auto head = OnTheBound(20, [](double d) { return d * 1.5; }, [&](double v) { return q(v) / QelData(1.5); });
    const auto speech = OnTheBound(20, [](double d) { return d / 40; }, [&](double v) { return QelData(40.0) * q(v); });
    const auto speech15 = OnTheBound(50, [](double d) { return d / 100; }, [&](double v) { return QelData(100.0) * q(v); });
    cases.push_back({gesture.first, 0, 0, 0, {gesture.second, gesture.second}, any, any, false, false, false});
    cases.push_back({50, head.first, 0, 0, any, {head.second, head.second}, any, false, false, false});
    cases.push_back({50, 0, speech.first, 0, any, any, {speech.second, speech.second}, false, false, false});
    cases.push_back({50, 0, speech15.first, 15, any, any, {speech15.second, speech15.second}, false, false, false});
    for (const auto& k : cases) {
        c.AID_4_542.PileClear();  // an animation in every entry
        for (int32_t i = 1; i <= 52; ++i) c.AID_4_542.PileAppend(QelData(500.0 + i));
        c.AID_1_56 = QelData(2.0);
        c.AID_1_346 = QelData(0.0);
        c.AID_1_327 = QelData(50.0);  // no attack gesture
        c.AID_1_366 = QelData(k.wellBeing);
        c.AID_1_382 = QelData(k.headShakes);
        c.AID_1_344 = QelData(k.talkative);
        c.AID_1_436 = QelData(k.activity);
        c.AID_1_437 = QelData(0.0);
        c.AID_1_52 = QelData(0.0);
        c.nodScriptHandle = QelData(0.0);
        // Draws: blink pause, entry-40 gesture, head shake, [three nods], attack chance, onomatopoeia.
        if (k.nods)
            animal_test::SeedFor({any, k.gesture, k.head, any, any, any, any, k.speech});
        else
            animal_test::SeedFor({any, k.gesture, k.head, any, k.speech});
        host.ClearTrace();
        host.RunIndex(e, C::kattitudeanim);
        const std::string what = std::to_string(k.gesture.first) + " " + std::to_string(k.head.first) + " " +
                                 std::to_string(k.speech.first) + " " + std::to_string(k.activity);
        EXPECT_EQ(host.called(e, "STARTANIM(540, "), k.gestures) << what;
        size_t plain = 0;  // the blink's sequence, and the nod's
        for (const std::string& call : Calls("SCRIPT")) plain += call.rfind("SCRIPT(empty, ", 0) == 0;
        EXPECT_EQ(plain, k.nods ? 2u : 1u) << what;
        EXPECT_EQ(Calls("STARTDIRE").size(), k.speaks ? 1u : 0u) << what;
    }
}

TEST_F(animal_log_Attitude, OnomatopoeiaAndCallOutSayOneTextARun) {
    host.SetAnswer("GETENCENTRY", [](qel::engine::LpiCall& call) { call[2] = QelData("Hm", 2); });
    c.AID_1_449 = QelData(31.0);  // the creature's two speech settings, passed through
    c.AID_1_450 = QelData(32.0);
    const struct {
        double userAt;
        int32_t entry;
    } cases[] = {{1499, 9}, {1500, 8}};
    for (const auto& k : cases) {
        host.MoveObject(host.User(), k.userAt, 0, 0);
        c.AID_1_56 = QelData(1.0);  // nothing else to draw for
        c.AID_1_52 = QelData(0.0);
        c.AID_1_56 = QelData(2.0);
        c.AID_1_366 = QelData(100.0);
        c.AID_1_344 = QelData(1.0);
        c.AID_1_436 = QelData(15.0);
        host.ClearTrace();
        animal_test::SeedFor({{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 99.9}});
        host.RunIndex(e, C::kattitudeanim);
        EXPECT_THAT(Calls("GETENCENTRY"), ElementsAre(HasSubstr("(" + IdText(419) + ", " + std::to_string(k.entry))));
        EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"),
                    ElementsAre(qel::test::Like("GETDISTANCE(@cr, " + host.Describe(Obj(host.User()), &e) + ", %)")));
        EXPECT_THAT(host.callArgsOf(e, "STARTDIRE"),
                    ElementsAre(qel::test::Like("STARTDIRE(\"Hm\", 1, 0, 31, 32, %, " + IdText(C::kdiafiniparler) + ", empty)")));
        EXPECT_EQ(c.AID_1_52.GetDoubleValue(), 1.0);
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 1.0);
        // The speech's gesture plays: the body movement of the first global animation.
        EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                    Contains(qel::test::Like("STARTANIM(" + host.Describe(C::Entry(c.AID_4_542, 26), &e) + ", 1, 0, 1, 1, 2, %, " +
                                             IdText(C::kSortieAnimGlobale) + ")")));
        // The end of the speech stops its face and lets the body movement run on.
        const QelData face = c.faceAnimHandle, body = c.globalAnimHandle;
        host.ClearTrace();
        host.Finish(static_cast<int32_t>(c.speechHandle.GetDoubleValue()));
        EXPECT_THAT(host.callArgsOf(e, "STOPSCRIPT"), ElementsAre("STOPSCRIPT(" + host.Describe(face, &e) + ")"));
        EXPECT_THAT(Calls("STOPANIM"), IsEmpty());
        EXPECT_TRUE(c.globalAnimHandle == body);
        host.Finish(static_cast<int32_t>(body.GetDoubleValue()));
        EXPECT_EQ(c.globalAnimHandle.GetDoubleValue(), 0.0);
    }
    // Activity 13 calls out to a far target, when no speech runs.
    auto& target = host.CreateObject("target", 3);
    host.MoveObject(target, 1101, 0, 0);
    c.AID_1_442 = Obj(target);
    c.AID_1_436 = QelData(13.0);
    c.AID_1_344 = QelData(0.0);
    c.trackingFlag = QelData(0.0);
    c.AID_1_52 = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(e, C::kattitudeanim);
    EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"), Contains(qel::test::Like("GETDISTANCE(@cr, @target, %)")));
    EXPECT_THAT(Calls("GETENCENTRY"), ElementsAre(HasSubstr("(" + IdText(419) + ", 9")));
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 10.0);
    // Seated, the call-out's animation is its face alone, and the end of the speech stops it.
    const QelData face = c.faceAnimHandle;
    ASSERT_TRUE(animal_test::Running(host, face, "SCRIPT"));
    host.ClearTrace();
    host.Finish(static_cast<int32_t>(c.speechHandle.GetDoubleValue()));
    EXPECT_THAT(host.callArgsOf(e, "STOPSCRIPT"), ElementsAre("STOPSCRIPT(" + host.Describe(face, &e) + ")"));
    // Hands or head already moving when the speech starts are stopped at its end too, even once
    // its face is over.
    for (QelData C::*moving : {&C::handsAnimHandle, &C::headAnimHandle}) {
        c.*moving = QelData(77.0);
        c.AID_1_52 = QelData(0.0);
        host.RunIndex(e, C::kattitudeanim);
        host.Finish(static_cast<int32_t>(c.faceAnimHandle.GetDoubleValue()));
        ASSERT_EQ(c.faceAnimHandle.GetDoubleValue(), 0.0);
        host.ClearTrace();
        host.Finish(static_cast<int32_t>(c.speechHandle.GetDoubleValue()));
        EXPECT_EQ((c.*moving).GetDoubleValue(), 0.0);
        EXPECT_EQ(host.callArgsOf(e, "STOPANIM"),
                  moving == &C::handsAnimHandle ? std::vector<std::string>{"STOPANIM(77)"} : std::vector<std::string>{});
    }
    host.MoveObject(target, 1100, 0, 0);
    c.AID_1_52 = QelData(0.0);
    host.ClearTrace();
    host.RunIndex(e, C::kattitudeanim);
    EXPECT_THAT(Calls("GETENCENTRY"), IsEmpty());
}

TEST_F(animal_log_Attitude, OnomatopoeiaMatrixWeighsDrawsAndStrongAttitudes) {
    animal_test::Decisions decisions(host);
    Attitudes({{&C::AID_1_385, 85}, {&C::AID_1_327, 65}});
    decisions.scripted = {1};
    host.RunIndex(e, C::kMatAttitudeOnomat);
    ASSERT_EQ(decisions.Last().size(), 6u);
    EXPECT_EQ(decisions.Last()[4], std::make_pair(1.0, 85.0));
    EXPECT_EQ(decisions.Last()[5], std::make_pair(5.0, 65.0));
    EXPECT_NEAR(decisions.Last()[0].second, c.tempValue4.GetDoubleValue() * 0.75, 1e-9);
    EXPECT_EQ(c.compareValue.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 2.0);
    decisions.scripted = {9};
    host.RunIndex(e, C::kMatAttitudeOnomat);
    EXPECT_EQ(c.compareValue.GetDoubleValue(), 11.0);
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 10.0);
}

TEST_F(animal_log_Attitude, OnomatopoeiaRowsComeInOnBothSidesOfTheirThresholds) {
    animal_test::Decisions decisions(host);
    using Row = std::pair<double, double>;
    const struct {
        QelData C::*level;
        double value;
        std::vector<Row> rows;  // the rows after the four drawn ones
    } cases[] = {
        {&C::AID_1_327, 59.9, {}},          {&C::AID_1_327, 60, {{5, 60}}},
        {&C::AID_1_327, 79.9, {{5, 79.9}}}, {&C::AID_1_327, 80, {{4, 80}}},
        {&C::AID_1_385, 79.9, {}},          {&C::AID_1_385, 80, {{1, 80}}},
        {&C::AID_1_348, 20.1, {}},          {&C::AID_1_348, 20, {{2, 60}}},
        {&C::AID_1_348, 79.9, {}},          {&C::AID_1_348, 80, {{3, 60}}},
    };
    for (const auto& k : cases) {
        Attitudes({{k.level, k.value}});
        c.AID_1_365 = QelData(10.0);
        c.AID_1_339 = QelData(20.0);
        c.AID_1_283 = QelData(30.0);
        decisions.scripted = {0};
        host.RunIndex(e, C::kMatAttitudeOnomat);
        const auto& rows = decisions.Last();
        ASSERT_EQ(rows.size(), 4 + k.rows.size()) << k.value;
        EXPECT_EQ(std::vector<Row>(rows.begin() + 4, rows.end()), k.rows) << k.value;
        // The four draws, each in its own row.
        EXPECT_EQ(rows[0], Row(0, c.tempValue4.GetDoubleValue() * 0.75));
        EXPECT_EQ(rows[1], Row(6, (10 + c.tempValue5.GetDoubleValue()) / 2));
        EXPECT_EQ(rows[2], Row(7, (20 + c.tempValue6.GetDoubleValue()) / 2));
        EXPECT_EQ(rows[3], Row(8, (30 + c.pileIndex.GetDoubleValue()) / 2));
    }
    // Each choice gives its own sound to compare and its own animation; none leaves them.
    const double choices[9][2] = {{3, 2}, {10, 9}, {5, 6}, {6, 7}, {7, 3}, {8, 3}, {9, 5}, {4, 2}, {11, 10}};
    for (int32_t result = 0; result <= 10; ++result) {
        c.compareValue = QelData(-1.0);
        c.globalAnimNumber = QelData(-2.0);
        decisions.scripted = {result};
        host.RunIndex(e, C::kMatAttitudeOnomat);
        const bool chosen = result >= 1 && result <= 9;
        EXPECT_EQ(c.compareValue.GetDoubleValue(), chosen ? choices[result - 1][0] : -1.0) << result;
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), chosen ? choices[result - 1][1] : -2.0) << result;
    }
}

TEST_F(animal_log_Attitude, TurningToThePlayerMovesAnAttitudeByTheLevelTowardHim) {
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(host.User()); });
    host.MoveObject(host.User(), 1499, 0, 0);
    c.initiativesEnabled = QelData(1.0);
    const struct {
        double level;
        QelData C::*attitude;
        double value;
    } cases[] = {{50, &C::AID_1_348, 50}, {49, &C::AID_1_339, 4}, {24, &C::AID_1_334, 76}, {25, &C::AID_1_339, 100}};
    for (const auto& k : cases) {
        c.AID_1_445 = QelData(k.level);
        c.globalAnimNumber = QelData(2.0);  // a head turn asked before: this one is whole-body
        animal_test::SeedFor({{19.99, 20}});
        host.ClearTrace();
        host.RunIndex(e, C::kAttitudeTourner);
        EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 1.0);
        EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 1.0);
        EXPECT_EQ((c.*k.attitude).GetDoubleValue(), k.value) << k.level;
    }
    animal_test::SeedFor({{20, 20.01}});
    host.RunIndex(e, C::kAttitudeTourner);
    EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 2.0);
    // A creature on its way, or not free for initiatives, turns only its head, whatever the draw.
    for (const auto& [travel, free] : {std::pair{5.0, 1.0}, std::pair{0.0, 0.0}}) {
        c.moveHandle = QelData(travel);
        c.initiativesEnabled = QelData(free);
        animal_test::SeedFor({{19.99, 20}});
        host.RunIndex(e, C::kAttitudeTourner);
        EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 2.0) << travel << "/" << free;
    }
    c.moveHandle = QelData(0.0);
    c.initiativesEnabled = QelData(1.0);
    host.MoveObject(host.User(), 1500, 0, 0);
    c.globalAnimNumber = QelData(-3.0);
    host.ClearTrace();
    host.RunIndex(e, C::kAttitudeTourner);
    EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 0.0);
    EXPECT_EQ(Calls("REQUET2").size(), 1u);  // the query still runs at 1500
    EXPECT_THAT(host.callArgsOf(e, "GETDISTANCE"),
                ElementsAre(qel::test::Like("GETDISTANCE(@cr, " + host.Describe(Obj(host.User()), &e) + ", %)")));
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), -3.0) << "found, but no turn to make";
    EXPECT_THAT(Calls("STARTANIMROTATE"), IsEmpty());
    for (const double far : {1500.5, 1600.0}) {
        host.MoveObject(host.User(), far, 0, 0);
        host.ClearTrace();
        host.RunIndex(e, C::kAttitudeTourner);
        EXPECT_THAT(Calls("REQUET2"), IsEmpty()) << far;
    }
    // No local user: the distance counts as 100, near enough to turn and to look around.
    host.SetAnswer("GETUSERSID", [](qel::engine::LpiCall& call) { call[0] = C::NoObject(); });
    animal_test::SeedFor({{20, 20.01}});
    host.ClearTrace();
    host.RunIndex(e, C::kAttitudeTourner);
    EXPECT_THAT(Calls("GETDISTANCE"), IsEmpty());
    EXPECT_EQ(c.tempValue9.GetDoubleValue(), 100.0);
    EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 2.0);
    EXPECT_THAT(host.callArgsOf(e, "REQUET2"),
                ElementsAre("REQUET2(-1, 1500, " + host.Describe(QelData(aid::AID_2_306, IDT_AID), &e) +
                            ", 2, empty, 0, empty, 0, empty, 1, empty, " + host.Describe(Obj(host.User()), &e) + ")"));
}

TEST_F(animal_log_Attitude, StrongAttitudesArePlayedByAFreeStandingCreature) {
    animal_test::Decisions decisions(host);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = QelData(SITID()); });
    host.MoveObject(host.User(), 500, 0, 0);
    Attitudes({{&C::AID_1_348, 95}, {&C::AID_1_283, 85}, {&C::AID_1_327, 100}});
    c.initiativesEnabled = QelData(1.0);
    host.ClearTrace();
    host.RunIndex(e, C::kAttitudeForte);
    EXPECT_EQ(decisions.Last(), (Rows{{0, 1}, {3, 90}, {6, 85}}));
    EXPECT_EQ(c.strongAttitudeAnimation.GetDoubleValue(), 7.0);
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 7.0);
    EXPECT_THAT(host.callArgsOf(e, "REQUET2"),
                ElementsAre("REQUET2(-1, 1500, " + host.Describe(QelData(aid::AID_2_306, IDT_AID), &e) +
                            ", 4, 50, 0, empty, 0, empty, 1, empty, " + host.Describe(QelData(SITID()), &e) + ")"));
    // Its animation plays: the body movement of entry 23, which this species leaves empty.
    EXPECT_THAT(host.callArgsOf(e, "STARTANIM"),
                Contains(qel::test::Like("STARTANIM(no-id, 1, 0, 1, 1, 0, %, " + IdText(C::kSortieAnimGlobale) + ")")));
    c.initiativesEnabled = QelData(0.0);
    host.RunIndex(e, C::kAttitudeForte);
    EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 2.0);
    EXPECT_EQ(c.strongAttitudeAnimation.GetDoubleValue(), 0.0);
    // Another creature near: the head turns to it.
    auto& other = host.CreateObject("other", 3);
    host.MoveObject(other, 100, 0, 0);
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(other); });
    host.ClearTrace();
    host.RunIndex(e, C::kAttitudeForte);
    EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), 2.0);
    EXPECT_THAT(Calls("STARTANIM"), Contains(HasSubstr(", 2, 0, 0.5, 1, 1, ")));
    host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = QelData(SITID()); });
    c.AID_1_56 = QelData(2.0);
    host.RunIndex(e, C::kAttitudeForte);
    EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), 0.0);
    // Standing and free, but in a dialogue or with the user not near: no turn and no strong attitude;
    // the query still runs up to 1500.
    c.AID_1_56 = QelData(0.0);
    c.initiativesEnabled = QelData(1.0);
    const struct {
        double dialogue, userAt;
        size_t queries;
        bool near;
    } far[] = {{1, 500, 1, false}, {0, 1499.5, 1, true}, {0, 1500, 1, false}, {0, 1500.5, 0, false}, {0, 1600, 0, false}};
    for (const auto& k : far) {
        c.AID_1_437 = QelData(k.dialogue);
        host.MoveObject(host.User(), k.userAt, 0, 0);
        c.strongAttitudeAnimation = QelData(9.0);
        c.globalAnimNumber = QelData(-3.0);
        host.SetAnswer("REQUET2", [&](qel::engine::LpiCall& call) { call[11] = Obj(other); });
        const size_t before = decisions.evaluated.size();
        host.ClearTrace();
        host.RunIndex(e, C::kAttitudeForte);
        EXPECT_EQ(c.turnAttitudeAnimation.GetDoubleValue(), k.near ? 1.0 : 0.0) << k.userAt;
        EXPECT_EQ(decisions.evaluated.size(), before + (k.near ? 1 : 0)) << k.userAt;
        if (!k.near) {  // found, but no turn to make
            EXPECT_EQ(c.strongAttitudeAnimation.GetDoubleValue(), 0.0) << k.userAt;
            EXPECT_EQ(c.globalAnimNumber.GetDoubleValue(), -3.0) << k.userAt;
            EXPECT_THAT(Calls("GETROTATIONANGLE"), IsEmpty()) << k.userAt;
        }
        EXPECT_EQ(Calls("REQUET2").size(), k.queries) << k.userAt;
    }
}

TEST_F(animal_log_Attitude, EachStrongAttitudeChoiceNamesItsOwnAnimation) {
    animal_test::Decisions decisions(host);
    // Choices 1 to 7 of the matrix; none or one past the rows leaves the animation as it was.
    const struct {
        int32_t result;
        double animation;
    } cases[] = {{1, 0}, {2, 11}, {3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 10}, {0, 99}, {8, 99}};
    for (const auto& k : cases) {
        c.strongAttitudeAnimation = QelData(99.0);
        decisions.scripted = {k.result};
        host.RunIndex(e, C::kMatAttitudeForte);
        EXPECT_EQ(c.strongAttitudeAnimation.GetDoubleValue(), k.animation) << k.result;
    }
}

TEST_F(animal_log_Attitude, StrongAttitudeRowsComeInOnlyPastTheirThresholds) {
    animal_test::Decisions decisions(host);
    const struct {
        QelData C::*level;
        double value;
        Rows rows;  // after the first, always there
    } cases[] = {
        {&C::AID_1_362, 80, {}},   {&C::AID_1_362, 80.5, {{1, 80.5}}}, {&C::AID_1_348, 10, {}},
        {&C::AID_1_348, 9.5, {{2, 81}}}, {&C::AID_1_348, 90, {}},       {&C::AID_1_348, 90.5, {{3, 81}}},
        {&C::AID_1_327, 100, {}},  {&C::AID_1_327, 100.5, {{4, 100.5}}}, {&C::AID_1_385, 80, {}},
        {&C::AID_1_385, 80.5, {{5, 80.5}}}, {&C::AID_1_283, 80, {}},    {&C::AID_1_283, 80.5, {{6, 80.5}}},
    };
    for (const auto& k : cases) {
        Attitudes({{k.level, k.value}});
        decisions.scripted = {0};
        host.RunIndex(e, C::kMatAttitudeForte);
        Rows want{{0, 1}};
        want.insert(want.end(), k.rows.begin(), k.rows.end());
        EXPECT_EQ(decisions.Last(), want) << k.value;
    }
}

}  // namespace
