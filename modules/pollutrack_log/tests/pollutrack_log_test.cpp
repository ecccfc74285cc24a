// The pollution trail driven through the engine: its frame, the particle search among its
// object's children, the start delay, and the level's evolution shown in colour, scale and rate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "frame_checks.h"
#include "pollutrack_log.h"
#include "qelwin32/win32.h"
#include "testhost.h"

using ::testing::Contains;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using qel::engine::Element;
using qel::engine::LpiCall;
using qel::engine::Object;
using qel::test::Host;
using namespace qel::aid;

namespace {
using C = Cpollutrack_log;

C& As(Element& e) { return *static_cast<C*>(e.logic()); }

// What one level display handed to the engine.
struct Display {
    double colour[3] = {};
    double scale[3] = {};
    double rate = 0;
    QelData particle;
};

// Collects what the element sends to the three display calls, so that tests can count displays and
// compare their numbers. Make must come after any answer or clock change that the load should see.
class Trail : public ::testing::Test {
protected:
    Host host;
    std::vector<Display> shown;

    Trail() {
        // Each display is three calls in a row: colour, scale, particle rate.
        host.SetAnswer("STARTANIMCOLOR", [this](LpiCall& c) {
            // A colour call opens a new record, since ShowLevel sends it first; the scale and rate
            // calls then fill in the same one. Arguments 10 to 12 are the three equal colour
            // factors and argument 18 is the in-out handle.
            Display d;
            for (int k = 0; k < 3; ++k) d.colour[k] = c[10 + k].GetDoubleValue();
            shown.push_back(d);
            c[18] = QelData(41.0);
        });
        host.SetAnswer("STARTANIMSCALE", [this](LpiCall& c) {
            if (shown.empty()) shown.emplace_back();
            for (int k = 0; k < 3; ++k) shown.back().scale[k] = c[1 + k].GetDoubleValue();
            c[7] = QelData(42.0);
        });
        host.SetAnswer("FXSETPARAM", [this](LpiCall& c) {
            if (shown.empty()) shown.emplace_back();
            shown.back().rate = c[2].GetDoubleValue();
            shown.back().particle = c[0];
        });
    }

    // Values are written before the activation, so the load already sees them. With activate false
    // the load scripts have not run and the test acts on a bare element.
    Element& Make(std::initializer_list<std::pair<int32_t, QelData>> values = {}, bool activate = true) {
        Element& e = host.create("pollutrack_log", C::kKind, C::kTableSize, 0);
        for (const auto& [aid, v] : values) host.Write(e, aid, v);
        if (activate) host.Activate(e, 7);
        return e;
    }

    Object& Child(Element& e, const std::string& name, int32_t kind) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &e.object());
        return o;
    }

    double Level(Element& e) { return host.read(e, AID_1_460).GetDoubleValue(); }
    double Pending(Element& e) { return host.read(e, AID_1_501).GetDoubleValue(); }
    bool Armed(Element& e) { return host.TimerPending(e, static_cast<uint32_t>(Host::id(C::kStartPollution))); }

    // Colour, scale and rate all follow the one level.
    void ExpectShows(const Display& d, double level) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_THAT(d.colour[k], DoubleNear(1 - level / 100, 1e-9)) << "colour " << k;
            EXPECT_THAT(d.scale[k], DoubleNear(level / 10 + 0.1, 1e-9)) << "scale " << k;
        }
        EXPECT_THAT(d.rate, DoubleNear(level * 1000, 1e-6));
    }
};

// ---------------------------------------------------------------- frame

const qel::test::AttributeRow<C> kAttributes[] = {
    {1, AID_3_460, &C::levelModifier}, {2, AID_2_460, &C::evolutionLimit}, {3, AID_2_461, &C::evolutionRate},
    {4, AID_POS_X, &C::posX},          {5, AID_POS_Y, &C::posY},           {6, AID_POS_Z, &C::posZ},
    {7, AID_1_460, &C::pollutionLevel}, {8, AID_1_501, &C::startPending},  {9, AID_1_106, &C::particleObject},
    {10, AID_1_455, &C::auxValue},
};

// Goes through the creation steps by hand to show what each refuses: a key that is not the kind's
// makes the creation throw, and a table without its last record makes Init fail.
TEST_F(Trail, FactoryBuildsOnlyItsKind) {
    auto table = Host::GeneratedTable(C::kTableSize);
    host.LoadModule("pollutrack_log");
    EXPECT_THROW(host.Create("pollutrack_log", table, Host::id(C::kStartPollution)), std::runtime_error);
    Element& e = host.Create("pollutrack_log", table, Host::id(C::kKind));
    EXPECT_FALSE(e.logic()->Init(C::kTableSize - 1, table.data()));  // too short: refused
    ASSERT_TRUE(host.Init(e));
    EXPECT_EQ(e.logic()->GetKid(), Host::id(C::kKind));
    EXPECT_EQ(e.logic()->GetType(), qel::LOGICTYPE_ROOT);
    EXPECT_EQ(e.logic()->GetLogicCount(), 6);
    EXPECT_EQ(e.logic()->GetVariableCount(), 10);
    EXPECT_TRUE(host.read(e, AID_1_460).IsEmpty());
}

TEST_F(Trail, AttributesInOrderAndOnlyTheModifierPostsAChange) {
    Element& e = Make({}, false);
    const int32_t order[] = {AID_3_460, AID_2_460, AID_2_461, AID_POS_X, AID_POS_Y,
                             AID_POS_Z, AID_1_460, AID_1_501, AID_1_106, AID_1_455};
    int32_t aid = 0;
    QelData v;
    for (int32_t i = 1; i <= 10; ++i) {
        ASSERT_TRUE(e.logic()->GetVariable(i, aid, v)) << i;
        EXPECT_EQ(aid, order[i - 1]) << i;
    }
    EXPECT_FALSE(e.logic()->GetVariable(0, aid, v));
    EXPECT_FALSE(e.logic()->GetVariable(11, aid, v));
    for (int32_t a : order) {
        // The trace is cleared before each write, so the count belongs to that attribute alone;
        // only AID_3_460 may post the message that leads to OnValueChanged.
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, a, QelData(3.0)));
        EXPECT_EQ(host.lines("PostLogicMessage").size(), a == AID_3_460 ? 1u : 0u) << a;
    }
    // AID_ACTION has no row in this element's attribute table, so both a write and a question
    // about its bounds are refused.
    EXPECT_FALSE(host.Write(e, AID_ACTION, QelData(1.0)));
    ASSERT_TRUE(e.logic()->SetMinValue(QelData(AID_2_461, IDT_AID), -4));
    QelData bound;
    ASSERT_TRUE(e.logic()->GetMinValue(QelData(AID_2_461, IDT_AID), bound));
    EXPECT_EQ(bound.GetDoubleValue(), -4);
    EXPECT_FALSE(e.logic()->GetMaxValue(QelData(AID_ACTION, IDT_AID), bound));
    // The start flag holds 3 from the loop above: the modifier's change only moves the level, written after it.
    qel::test::ExpectAttributeMembers<C>(host, e, kAttributes);
}

// An element that was not activated has no timer or animation to stop, so quitting must leave the
// trace empty.
TEST_F(Trail, QuitWithNothingRunningStopsNothing) {
    Element& e = Make({}, false);
    EXPECT_TRUE(host.Quit(e));
    EXPECT_THAT(host.calls(&e), IsEmpty());
}

// The binding belongs to the loaded library and counts its users: two elements share one
// initialisation, and only the destruction of the last one frees it.
TEST_F(Trail, OneBindingForAllElementsOfTheLibrary) {
    using Id = qel::lpi::Id;
    Element& a = Make({}, false);
    Element& b = Make({}, false);
    qel::LpiBinding& binding = As(a).QelLpiBinding();
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()),
                ElementsAre(Id::ITER, Id::TIME, Id::MODIF, Id::TYPEOBJET, Id::STARTLOGIC, Id::STARTANIMCOLOR,
                            Id::STARTANIMSCALE, Id::FXSETPARAM, Id::STOPLOGIC, Id::DTEMPS, Id::EVOLUTION));
    EXPECT_EQ(binding.lpiUseCount, 2);
    EXPECT_EQ(host.lpiInitCalls, 1);
    host.Destroy(a);
    EXPECT_EQ(host.lpiFreeCalls, 0);
    host.Destroy(b);
    EXPECT_EQ(host.lpiFreeCalls, 1);
}

// A single function missing from the library leaves the others unbound too, so even STARTLOGIC has
// no address. The scripts still change their own members, which is why startPending reaches 1 with
// no call made.
TEST_F(Trail, WithoutItsWholeLibraryTheElementCallsNothing) {
    SetDllDirectoryA((std::string(std::getenv("QEL_LIBRARY_PATH")) + "/variant-missing-TIME").c_str());
    Element& e = Make();
    // The directory setting holds for the whole process, so it is put back as soon as the element
    // has been made.
    SetDllDirectoryA(std::getenv("QEL_LIBRARY_PATH"));
    EXPECT_EQ(As(e).QelLpiBinding().Proc(qel::lpi::Id::STARTLOGIC), nullptr);
    host.Write(e, AID_3_460, QelData(1.0));
    EXPECT_THAT(host.calls(&e), IsEmpty());
    EXPECT_EQ(Pending(e), 1);  // the scripts still ran
}

// ---------------------------------------------------------------- particle search

struct SearchCase {
    const char* name;
    std::vector<int32_t> kinds;  // of the object's children, in order
    int found;                   // index of the child kept, -1 for none
};

// Each case runs on a fresh element that already holds another object in AID_1_106, which shows
// whether the search replaced it or left it alone.
TEST_F(Trail, KeepsTheLastParticleSystemAmongItsChildren) {
    const SearchCase cases[] = {
        {"no child", {}, -1},
        {"a light only", {qel::KID_SYS_LIGHT}, -1},
        {"one particle system", {qel::KID_SYS_PARTICLES}, 0},
        {"two of them", {qel::KID_SYS_PARTICLES, qel::KID_SYS_LIGHT, qel::KID_SYS_PARTICLES, 5}, 2},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Element& e = Make({}, false);
        const Object& before = host.CreateObject(std::string(c.name) + " earlier");
        host.Write(e, AID_1_106, QelData(before.sit));
        std::vector<const Object*> children;
        for (size_t i = 0; i < c.kinds.size(); ++i)
            children.push_back(&Child(e, std::string(c.name) + " " + std::to_string(i), c.kinds[i]));
        host.Activate(e, 7);
        // With the kinds particles, light, particles and 5, the child at index 2 replaces the one
        // at index 0; with no particle system the earlier object stays.
        const Object& kept = c.found < 0 ? before : *children[static_cast<size_t>(c.found)];
        EXPECT_EQ(host.read(e, AID_1_106), QelData(kept.sit));
        // The display hands the particle system its rate.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().particle, QelData(kept.sit));
        host.Destroy(e);
        shown.clear();
    }
}

// ---------------------------------------------------------------- start delay

TEST_F(Trail, NoPollutionStartsAfterTheDelayAndThatRunStopsItself) {
    // Empty, zero and negative levels all take the branch that resets the level to 0 and arms the
    // delay.
    for (const QelData& level : {QelData(), QelData(0.0), QelData(-3.0)}) {
        SCOPED_TRACE(host.Describe(level));
        Element& e = Make({{AID_1_460, level}});
        EXPECT_EQ(Level(e), 0);
        EXPECT_EQ(Pending(e), 1);
        EXPECT_TRUE(Armed(e));
        EXPECT_THAT(host.calls(&e), Contains(HasSubstr("STARTLOGIC(id#5, 60000, -1, ")));
        ASSERT_EQ(shown.size(), 1u);
        ExpectShows(shown[0], 0);

        // The run that ends the delay sets the level to 0.1, reads the time and stops its own
        // timer; no display call may appear in it.
        host.ClearTrace();
        host.Advance(60000);
        EXPECT_DOUBLE_EQ(Level(e), 0.1);
        EXPECT_EQ(Pending(e), 0);
        EXPECT_THAT(host.callNames(&e), ElementsAre("TIME", "STOPLOGIC"));
        EXPECT_EQ(shown.size(), 1u);  // level 0 stays on show until the next step
        EXPECT_FALSE(Armed(e));
        host.ClearTrace();
        // Three further delay lengths pass without another run of startPollution, which shows that
        // the timer was removed and not just waiting.
        host.Advance(180000);
        EXPECT_THAT(host.lines("ExecuteMethode(id#5)"), IsEmpty());
        host.Destroy(e);
        shown.clear();
    }
}

// startPending is 1 after a load without a level, and pollutrack returns on it before it looks at
// the level.
TEST_F(Trail, NothingHappensWhileTheDelayRuns) {
    Element& e = Make();
    host.ClearTrace();
    shown.clear();
    As(e).pollutionLevel = QelData(30.0);  // even with a level above 0
    host.RunIndex(e, C::kPollutrack);
    EXPECT_THAT(host.calls(&e), IsEmpty());
    EXPECT_EQ(Level(e), 30);
    EXPECT_THAT(shown, IsEmpty());
}

// The delay is over when the modifier is written, so startPending is 0 and pollutrack gets past
// its first check.
TEST_F(Trail, StartsAgainOnceBroughtBackToZero) {
    Element& e = Make();
    host.Advance(60000);
    // Forces the level to 0 whatever the built-in MODIF would compute; argument 1 is the in-out
    // level.
    host.SetAnswer("MODIF", [](LpiCall& c) { c[1] = QelData(0.0); });
    host.ClearTrace();
    host.Write(e, AID_3_460, QelData(-5.0));
    EXPECT_THAT(host.calls(&e), Contains(HasSubstr("MODIF(-5, 0.1, 1, 1) \u2192 [1]=0")));
    EXPECT_EQ(Pending(e), 1);
    EXPECT_TRUE(Armed(e));
}

// ---------------------------------------------------------------- evolution

TEST_F(Trail, LoadingWithALevelMeasuresFromTheLoad) {
    // The clock is moved first so that a start time of zero cannot hide a missing TIME call: the
    // load stamps 5 seconds, the step then measures 0 seconds and the level stays at 20.
    host.Advance(5000);
    Element& e = Make({{AID_1_460, QelData(20.0)}, {AID_2_461, QelData(1.0)}, {AID_2_460, QelData(80.0)}});
    EXPECT_THAT(host.calls(&e), ElementsAre(HasSubstr("ITER("), "TIME(empty) \u2192 [0]=5", "DTEMPS(1, 5, empty) \u2192 [2]=0",
                                            "TIME(5)", HasSubstr("EVOLUTION(20, 0, 2, 1, 80, 0, 0)"),
                                            HasSubstr("STARTANIMCOLOR"), HasSubstr("STARTANIMSCALE"),
                                            HasSubstr("FXSETPARAM")));
    EXPECT_FALSE(Armed(e));
    ASSERT_EQ(shown.size(), 1u);
    ExpectShows(shown[0], 20);
    EXPECT_EQ(As(e).colourAnimHandle.GetDoubleValue(), 41);
    EXPECT_EQ(As(e).scaleAnimHandle.GetDoubleValue(), 42);
}

struct Stage {
    int64_t after;  // ms since the previous step
    double limit;
    double level;   // expected after the step
};

TEST_F(Trail, PollutionRisesAndFallsWithTheTimeThatPasses) {
    // The built-in evolution moves the level toward the limit by the rate per second.
    Element& e = Make({{AID_2_461, QelData(1.0)}, {AID_2_460, QelData(50.0)}});
    host.Advance(60000);
    ASSERT_DOUBLE_EQ(Level(e), 0.1);
    // Each row moves the level by one unit per second and stops at the limit: 0.1 plus 10 seconds
    // gives 10.1, while 40.1 plus 20 seconds would pass 50 and is held there. Toward a limit of
    // 20, the level then falls from 50 to 40 in 10 seconds.
    const Stage stages[] = {
        {10000, 50, 10.1}, {30000, 50, 40.1}, {20000, 50, 50}, {5000, 50, 50},
        {10000, 20, 40},   {30000, 20, 20},   {1000, 100, 21}, {79000, 100, 100},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(testing::Message() << "after " << s.after << " toward " << s.limit);
        shown.clear();
        host.Advance(s.after);
        // The limit's write posts no change and so runs no step; the modifier's write does, and
        // that step applies the new limit to all the time just advanced.
        host.Write(e, AID_2_460, QelData(s.limit));
        host.Write(e, AID_3_460, QelData(0.0));  // a change of the modifier lets the level evolve
        EXPECT_NEAR(Level(e), s.level, 1e-9);
        ASSERT_EQ(shown.size(), 1u);
        ExpectShows(shown[0], s.level);
    }
}

// The EVOLUTION answers put the level straight to the value under test, so the display is checked
// apart from the evolution. The start delay must be over first, or startPollution would take its
// other branch.
TEST_F(Trail, DisplayOfTheLevel) {
    const double levels[] = {0, 50, 100};
    Element& e = Make();
    host.Advance(60000);
    for (double level : levels) {
        SCOPED_TRACE(level);
        host.SetAnswer("EVOLUTION", [level](LpiCall& c) { c[0] = QelData(level); });
        shown.clear();
        host.RunIndex(e, C::kStartPollution);
        ASSERT_EQ(shown.size(), 1u);
        ExpectShows(shown[0], level);
    }
    // The three figures of the table, as the engine receives them.
    host.SetAnswer("EVOLUTION", [](LpiCall& c) { c[0] = QelData(50.0); });
    // The fixture's answers are removed so that the host's own handling applies; the trace then
    // shows the handles 41 and 42, kept from the earlier steps, going back in.
    host.ClearAnswer("STARTANIMCOLOR");
    host.ClearAnswer("STARTANIMSCALE");
    host.ClearAnswer("FXSETPARAM");
    host.ClearTrace();
    host.RunIndex(e, C::kStartPollution);
    const std::string self = "@" + e.object().name;
    EXPECT_THAT(host.calls(&e),
                Contains(HasSubstr("STARTANIMCOLOR(" + self +
                                   ", 0, 0, 0, 1, empty, empty, empty, empty, empty, 0.5, 0.5, 0.5, empty, empty, 1, 1, 1, "
                                   "41, empty)")));
    EXPECT_THAT(host.calls(&e), Contains(HasSubstr("STARTANIMSCALE(" + self + ", 5.1, 5.1, 5.1, 1, 1, 1, 42, empty)")));
    EXPECT_THAT(host.calls(&e), Contains("FXSETPARAM(empty, 0, 50000, -200, -1, -1)"));
}

TEST_F(Trail, StartPollutionEvolvesUnlessItEndsTheDelay) {
    // A startPending of 2 would hold back pollutrack, which accepts only 0, but startPollution
    // ends the delay only at exactly 1. Both values here therefore evolve the level and are left
    // as they are.
    for (double pending : {0.0, 2.0}) {
        SCOPED_TRACE(pending);
        Element& e = Make({{AID_1_460, QelData(10.0)}});
        host.Write(e, AID_1_501, QelData(pending));
        host.ClearTrace();
        host.RunIndex(e, C::kStartPollution);
        EXPECT_THAT(host.callNames(&e), ElementsAre("DTEMPS", "TIME", "EVOLUTION", "STARTANIMCOLOR",
                                                    "STARTANIMSCALE", "FXSETPARAM"));
        EXPECT_EQ(Pending(e), pending);
        host.Destroy(e);
    }
}

// Three runs that must leave the level alone: a change of another attribute, a change without
// arguments, and a search without a child. Only the search calls the engine, to ask for a type,
// and it keeps nothing.
TEST_F(Trail, OtherChangesDoNothing) {
    Element& e = Make({{AID_1_460, QelData(10.0)}});
    host.ClearTrace();
    EXPECT_TRUE(host.Run(e, qel::KEY_VALUE_CHANGED, {QelData(AID_2_460, IDT_AID), QelData(3.0)}));
    EXPECT_TRUE(host.RunIndex(e, C::kOnValueChanged));  // no block at all
    EXPECT_TRUE(host.RunIndex(e, C::kChercheParticle));
    EXPECT_THAT(host.callNames(&e), ElementsAre("TYPEOBJET"));
    EXPECT_TRUE(host.read(e, AID_1_106).IsEmpty());
}

// Calls the scripts directly with no surface and a null argument block; each must answer false
// before any engine call.
TEST_F(Trail, ScriptsWithoutSurfaceDoNothing) {
    Element& e = Make({{AID_1_460, QelData(10.0)}});
    C& t = As(e);
    host.ClearTrace();
    using M = bool (C::*)(_UNIPARAM*);
    const M methods[] = {&C::LogicActivate, &C::OnLoad,     &C::OnValueChanged,
                         &C::chercheParticle, &C::pollutrack, &C::startPollution};
    CSurface* s = t.surface;
    t.surface = nullptr;
    for (M m : methods) EXPECT_FALSE((t.*m)(nullptr));
    t.surface = s;
    EXPECT_THAT(host.calls(), IsEmpty());
}

}  // namespace
