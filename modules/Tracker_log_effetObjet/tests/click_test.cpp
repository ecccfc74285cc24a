// The object click effect: its seven effect types, the guard, the lift toggle, the particles and
// the numbered sound.
#include <functional>

#include "effetobjet_fixture.h"

using namespace effetobjet_test;

namespace {

using Clicks = ClickEffect;
using ::testing::ElementsAreArray;
using Calls_ = std::vector<std::string>;

// What a first click does, type by type (types cut toward zero), with h 50, v 25, d 2 on an
// avatar of scale (2, 4, 6); emitters of element `label` are named after it.
TEST_F(Clicks, EachEffectTypeMakesItsCalls) {
    // The handlers' FXSETPARAM lines are expected before the ITER line that caused them. A rate of
    // "0" stands for the end sweep and picks id#6, ParticleEndITER; another rate picks id#4,
    // ParticleLaunchITER.
    const auto emitters = [](const std::string& l, const char* rate) {
        return Calls_{"FXSETPARAM(@" + l + ".emitter1, 0, " + rate + ", -9999, -9999, -9999)",
                      "FXSETPARAM(@" + l + ".emitter2, 0, " + rate + ", -9999, -9999, -9999)",
                      "ITER(@" + l + ", id#" + (std::string(rate) == "0" ? "6" : "4") + ")"};
    };
    // Joins the groups in the order given, which counts because ElementsAreArray compares position
    // by position.
    const auto join = [](std::initializer_list<Calls_> parts) {
        Calls_ out;
        for (const Calls_& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // The duration of 2 seconds times 1000, on id#5, which is ParticleEnd.
    const Calls_ timer = {"STARTLOGIC(id#5, 2000, -1, empty)"};
    const Calls_ sound = {kSound};
    // The expected calls are built by a function because the emitters' names contain the label,
    // which is only known inside the loop.
    const struct {
        double type;
        std::function<Calls_(const std::string&)> want;
        double stateAfter;
    } cases[] = {
        {1, [&](const std::string&) {
             // GETSCALE is recorded with the values passed in, the 1s set by InitialValues. The
             // growth then works on what it returned: 2 * 1.5 = 3, 4 * 1.25 = 5 and 6 * 1.5 = 9.
             return join({{"GETSCALE(@user, 1, 1, 1)", "STARTANIMSCALE(@user, 3, 5, 9, 2, 2, 1, empty, empty)"}, sound,
                          timer});
         }, 1},
        {1.9, [&](const std::string&) {
             return join({{"GETSCALE(@user, 1, 1, 1)", "STARTANIMSCALE(@user, 3, 5, 9, 2, 2, 1, empty, empty)"}, sound,
                          timer});
         }, 1},
        {2, [&](const std::string&) {
             // Same growth as type 1, but with mode 10 and the 7 of AID_1_542 in place of mode 2
             // and 1.
             return join({{"GETSCALE(@user, 1, 1, 1)", "STARTANIMSCALE(@user, 3, 5, 9, 2, 10, 7, empty, empty)"}, sound,
                          timer});
         }, 1},
        {3, [&](const std::string& l) {
             // No GETSCALE: the growth starts from 1, so the avatar's own scale does not show. The
             // rate of 2.5 arrives as 2500.
             return join({{"STARTANIMSCALE(@user, 1.5, 1.25, 1.5, 2, 2, 1, empty, empty)"}, sound, emitters(l, "2500"),
                          timer});
         }, 1},
        {4, [&](const std::string& l) {
             // The scaling takes 1, half of the 2 seconds, while the timer stays at 2000.
             return join({{"STARTANIMSCALE(@user, 1.5, 1.25, 1.5, 1, 10, 7, empty, empty)"}, sound,
                          emitters(l, "2500"), timer});
         }, 1},
        {20, [&](const std::string& l) { return join({sound, emitters(l, "2500"), timer}); }, 1},
        {30.5, [&](const std::string& l) {
             // 30.5 is cut to 30. SETPESANT gets the old state 0, the lift's height is v = 25, and
             // the sound comes after the particles, unlike in the other types. No timer follows.
             return join({{"SETPESANT(@user, 0)", "SETPESANT(@user, 0)",
                           "STARTANIMTRANSLATE2(@user, 0, 25, 0, 2, 3, 1, empty, empty)"},
                          emitters(l, "2500"), sound});
         }, 1},
        {0, [](const std::string&) { return Calls_{}; }, 0},
        {5, [](const std::string&) { return Calls_{}; }, 0},
        {9, [](const std::string&) { return Calls_{}; }, 0},
        {11, [](const std::string&) { return Calls_{}; }, 0},
        {21, [](const std::string&) { return Calls_{}; }, 0},
        {31, [](const std::string&) { return Calls_{}; }, 0},
        {-1, [](const std::string&) { return Calls_{}; }, 0},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Settings s;
        s.type = c.type;
        // A new label for each case gives each element its own emitter names, so calls from an
        // earlier element can't match.
        const std::string label = "effect" + std::to_string(++n);
        Make(s, 0, 7, label);
        Click();
        EXPECT_THAT(Calls(), ElementsAreArray(c.want(label)));
        EXPECT_EQ(State(), c.stateAfter);
        // The types that do nothing must leave the step flag alone as well, so it reads 0 after
        // them and 1 after the others.
        EXPECT_EQ(Number(aid::AID_1_623), Calls().empty() ? 0 : 1);
    }
}

// The step flag (AID_1_623, the base's member) is 0 around each group of effect calls and 1
// after it; GETSCALE, the first SETPESANT and the animation pair come before (5 as written).
TEST_F(Clicks, TheStepFlagIsDownAroundEachGroupOfEffectCalls) {
    const auto down = [](std::initializer_list<const char*> names, const char* flag) {
        Calls_ out;
        for (const char* n : names) out.push_back(std::string(n) + ":" + flag);
        return out;
    };
    const Calls_ particles = down({"FXSETPARAM", "FXSETPARAM", "ITER"}, "0");
    const struct {
        double type;
        Calls_ want;
        double after;
    } cases[] = {
        {1, {"GETSCALE:5", "STARTANIMSCALE:0", "SOUNDSTART2:0", "STARTLOGIC:1"}, 1},
        {4, {"STARTANIMSCALE:0", "SOUNDSTART2:0", particles[0], particles[1], particles[2], "STARTLOGIC:1"}, 1},
        {20, {"SOUNDSTART2:0", particles[0], particles[1], particles[2], "STARTLOGIC:1"}, 1},
        {30, {"SETPESANT:5", "SETPESANT:0", "STARTANIMTRANSLATE2:0", particles[0], particles[1], particles[2],
              "SOUNDSTART2:0"}, 1},
        {10, down({"STARTANIM2", "STARTANIM2"}, "5"), 5},
    };
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Settings s;
        s.type = c.type;
        Make(s, 0, 7, "step" + std::to_string(++n));
        // clic writes only 0 or 1 to the flag, so a call recorded with 5 was made before the flag
        // was touched.
        Write(aid::AID_1_623, QelData(5.0));
        // Bound by reference and taken before the click: the list is filled while the calls are
        // made and read afterwards.
        const Calls_& probed = ProbeCalls(aid::AID_1_623);
        Click();
        EXPECT_THAT(probed, ElementsAreArray(c.want));
        EXPECT_EQ(Number(aid::AID_1_623), c.after);
    }
    // The end timer's ParticleEnd puts the emitters out with the flag down.
    Write(aid::AID_1_623, QelData(5.0));
    // The element is still the one of the last case, type 10, whose click started no timer, so
    // ParticleEnd is run directly here. STOPLOGIC sees the 5 because it comes before the flag goes
    // down.
    const Calls_& probed = ProbeCalls(aid::AID_1_623);
    EXPECT_TRUE(Run(C::kParticleEnd));
    EXPECT_THAT(probed, ElementsAre("STOPLOGIC:5", "FXSETPARAM:0", "FXSETPARAM:0", "ITER:0"));
    EXPECT_EQ(Number(aid::AID_1_623), 1);
}

// A running effect refuses the next click until ParticleEnd, d seconds later, puts every
// emitter out and makes it ready again.
TEST_F(Clicks, TheGuardRefusesClicksUntilTheEndTimer) {
    // Types 10 and 30 are left out because they never ask Accept.
    for (double type : {1.0, 2.0, 3.0, 4.0, 20.0}) {
        SCOPED_TRACE(type);
        Settings s;
        s.type = type;
        const std::string label = "guard" + std::to_string(static_cast<int>(type));
        Make(s, 0, 7, label);
        Click();
        Clear();
        // With d at 2 the timer is due at 2000 ms. One millisecond earlier the click must still
        // make no call, and the next Advance reaches the end exactly.
        Advance(1999);
        Click();
        EXPECT_THAT(Calls(), IsEmpty());
        Advance(1);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#5)", Like("FXSETPARAM(@" + label + ".emitter1, 0, 0, *)"),
                                         Like("FXSETPARAM(@" + label + ".emitter2, 0, 0, *)"),
                                         "ITER(@" + label + ", id#6)"));
        EXPECT_EQ(State(), 0);
        EXPECT_FALSE(Pending(C::kParticleEnd));
        Clear();
        Click();
        EXPECT_FALSE(Calls().empty());
    }
}

// Types 1 and 2 grow again from the scale reached; 3 and 4 from 1 whatever the scale.
// Type 4 scales over half the duration, type 3 over all of it.
TEST_F(Clicks, TheScaleOfTypeFourTakesHalfTheDuration) {
    const struct {
        double type;
        const char* scale;
    } cases[] = {{3, "STARTANIMSCALE(@user, 1.5, 1.25, 1.5, 3, 2, 1, empty, empty)"},
                 {4, "STARTANIMSCALE(@user, 1.5, 1.25, 1.5, 1.5, 10, 7, empty, empty)"}};
    int32_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Settings s;
        s.type = c.type;
        // With 3 seconds the two results differ clearly: type 3 passes 3 and type 4 passes 1.5 as
        // the time.
        s.d = 3;
        Make(s, 0, 7, "effect" + std::to_string(++n));
        Click();
        EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(c.scale));
    }
}

TEST_F(Clicks, GrowingStartsFromTheCurrentScaleOrFromOne) {
    Settings s;
    s.type = 1;
    s.v = 0;
    Make(s);
    // With h 50 and v 0 the first click aims at (3, 2, 9), from (2, 2, 6). That scale is written
    // by hand further down as the animation's result, and the second click must grow it to (4.5,
    // 2, 13.5). Growth from 1 would give (1.5, 1, 1.5).
    host.User().scale[1] = 2;
    Click();
    // Lets ParticleEnd run, since the guard would refuse the second click before that.
    Advance(2000);
    host.User().scale[0] = 3;  // as the animation left it
    host.User().scale[1] = 2;
    host.User().scale[2] = 9;
    Clear();
    Click();
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(Like("STARTANIMSCALE(@user, 4.5, 2, 13.5, *)")));
}

// Entry n of the fixture's pile holds 200 + n. For 2.7 the two entries are floor(2.7) = 2 and
// floor(12.7) = 12, so the pair is the same as for 2. For 3 the second would be 13, past the
// pile's twelve entries.
TEST_F(Clicks, TheAnimationPairPlaysEntriesNAndNPlusTenWithoutAGuard) {
    const struct {
        double n;
        const char* first;
        const char* second;
    } cases[] = {{2, "202", "212"}, {2.7, "202", "212"}, {3, "203", "203"}};  // 13 is missing: 203 stays
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Settings s;
        s.type = 10;
        s.e = c.n;
        Make(s);
        // With the state at 1 a guarded type would refuse this click; the pair plays all the same
        // and leaves the state as it is.
        Write(aid::AID_1_720, QelData(1.0));
        Clear();
        Click();
        EXPECT_THAT(Calls(), ElementsAre(std::string("STARTANIM2(") + c.first + ", 1, 0, 1, 1, 0, empty, empty, 0)",
                                         std::string("STARTANIM2(") + c.second + ", 1, 0, 1, 1, 0, empty, empty, 0)"));
        EXPECT_EQ(State(), 1);
        EXPECT_FALSE(Pending(C::kParticleEnd));
    }
}

// Type 30 flips its state at every click, with no timer: up with particles, down without.
TEST_F(Clicks, TheLiftTogglesAtEachClick) {
    Settings s;
    s.type = 30;
    Make(s);
    Click();
    EXPECT_EQ(State(), 1);
    Clear();
    Click();
    // The second click sees the state at 1: it passes 1 to SETPESANT, puts the emitters out
    // through id#6 and starts no translation. The sound plays in both directions.
    EXPECT_THAT(Calls(), ElementsAre("SETPESANT(@user, 1)", "SETPESANT(@user, 1)", Like("FXSETPARAM(*, 0, 0, *)"),
                                     Like("FXSETPARAM(*, 0, 0, *)"), "ITER(@effect, id#6)", kSound));
    EXPECT_EQ(State(), 0);
    EXPECT_FALSE(Pending(C::kParticleEnd));
}

// A rate of 0 does not skip the sweep: the launch handler still runs for both emitters and sets 0
// * 1000 = 0.
TEST_F(Clicks, ARateOfZeroLeavesTheParticlesOut) {
    Settings s;
    s.type = 20;
    s.rate = 0;
    Make(s);
    Click();
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Like("FXSETPARAM(@effect.emitter1, 0, 0, *)"),
                                                   Like("FXSETPARAM(@effect.emitter2, 0, 0, *)")));
}

// The ITER handlers read their emitter from the block: run without one, the emitter is empty.
TEST_F(Clicks, TheParticleHandlersTakeTheEmitterFromTheirBlock) {
    Make(Settings{});
    // Only the emitter handed over is set, not both, because the handler itself does not search
    // for emitters.
    EXPECT_TRUE(Run(C::kParticleLaunchITER, {Obj(*emitter2)}));
    EXPECT_TRUE(Run(C::kParticleEndITER));
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@effect.emitter2, 0, 2500, -9999, -9999, -9999)",
                                     "FXSETPARAM(empty, 0, 0, -9999, -9999, -9999)"));
}

// Run by its key while no effect runs, ParticleEnd does the same steps.
TEST_F(Clicks, ParticleEndByItsKeyPutsOutAndLeavesTheStateReady) {
    Make(Settings{});
    EXPECT_TRUE(Run(C::kParticleEnd));
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "FXSETPARAM", "FXSETPARAM", "ITER"));
    EXPECT_EQ(State(), 0);
}

// Records 10 to 18 belong to the numbers 1 to 9, 19 and 20 to the numbers 20 and 21, and 21 to 31
// to the numbers 40 to 50. Fractions are cut: 9.99 plays as 9, 40.7 as 40, and -0.5 becomes 0,
// which has no sound. The values 10, 39 and 51 lie just outside the ranges.
TEST_F(Clicks, TheSoundNumberPicksItsRecord) {
    const struct {
        double number;
        int32_t record;  // 0: no sound
    } cases[] = {{1, 10}, {9.99, 18}, {20, 19}, {21, 20}, {40.7, 21}, {50, 31}, {0, 0},
                 {-0.5, 0}, {10, 0},  {39, 0},  {51, 0},  {52, 0}};
    Make(Settings{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Write(aid::AID_1_309, QelData(c.number));
        Clear();
        EXPECT_TRUE(Run(C::kBruit));
        // The 70 in the expected call is the level that the fixture writes to AID_1_301.
        if (c.record)
            EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#" + std::to_string(c.record) + ", 70, 50, 90, 0, 0, 100, empty)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

}  // namespace
