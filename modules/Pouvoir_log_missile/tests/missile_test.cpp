// The missile power on the power base: its frame, its particle sorting and the timeline of a hit.
#include "../../Pouvoir_log/tests/pouvoir_fixture.h"
#include "Pouvoir_log_missile.h"
#include "element_test.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using namespace pouvoir_test;
using M = CPouvoir_log_missile;

namespace {

// A missile power with four particle systems below it and the rival as its target. The systems are
// created in the order 3, 1, 7, 2, so a sort that relied on creation order would fail, and 7
// stands for a number without a role.
class Missile : public PowerFixture {
protected:
    Object* target = nullptr;
    // Indexed by creation, not by number: 0 holds the regrowth, 1 the trail, 2 the system without
    // a role and 3 the explosion.
    Object* systems[4] = {};
    void SetUp() override {
        Make("Pouvoir_log_missile", M::kMissileKind, M::kMissileTableShare);
        const double numbers[4] = {3, 1, 7, 2};
        for (int i = 0; i < 4; ++i) {
            systems[i] = &host.CreateObject("fx" + std::to_string(static_cast<int>(numbers[i])), qel::KID_SYS_PARTICLES);
            systems[i]->attributes[aid::AID_1_293] = QelData(numbers[i]);
            host.SetParent(*systems[i], &e->object());
        }
        // Activation searches the object's particle systems, so they must be numbered and parented
        // before this call.
        Activate();
        target = rival;
        // A scale of its own on each axis, so that an axis read into another's slot shows.
        target->scale[0] = 2;
        target->scale[1] = 3;
        target->scale[2] = 4;
    }
    // The cast holds because SetUp makes the element with the missile's own kind.
    M& m() { return *static_cast<M*>(e->logic()); }
    // Handles are whole numbers in the trace, so the fraction is dropped before comparing text.
    static std::string H(const QelData& handle) { return std::to_string(static_cast<long>(handle.GetDoubleValue())); }
    // A timer value as the trace shows it.
    std::string Timer(const QelData& timer) const { return host.Describe(timer, e); }
    void FireAtRival() {
        Take();
        host.PressKey(49);
        host.ClearTrace();
        host.Finish(Activity("HUNT"));
    }
};

TEST_F(Missile, ServesTheControllerTwiceFromTheBaseMember) {
    int32_t a = 0;
    QelData v;
    // The power's 27 attributes and the missile's 5. The controller is number 18 in the first
    // group and the fourth of the second, hence 27 + 4 = 31.
    EXPECT_EQ(m().GetVariableCount(), 32);
    ASSERT_TRUE(m().GetVariable(18, a, v));
    EXPECT_EQ(a, aid::AID_CONTROLLER);
    ASSERT_TRUE(m().GetVariable(31, a, v));
    EXPECT_EQ(a, aid::AID_CONTROLLER);
    EXPECT_EQ(v.GetSITID(), controller->sit);
    ASSERT_TRUE(m().GetVariable(28, a, v));
    EXPECT_EQ(a, aid::AID_1_192);
    ASSERT_TRUE(m().GetVariable(32, a, v));
    EXPECT_EQ(a, aid::AID_4_557);
    EXPECT_FALSE(m().GetVariable(33, a, v));
    // One write by attribute is enough for both numbers, as they serve the same member.
    host.Write(*e, aid::AID_CONTROLLER, Obj(*back));
    EXPECT_EQ(m().controller.GetSITID(), back->sit);
    EXPECT_EQ(m().GetKid(), Host::id(M::kMissileKind));
    EXPECT_EQ(m().GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_EQ(m().GetLogicCount(), 30);
}

TEST_F(Missile, OnlyItsOwnKindMakesAMissileAndAShortTableIsRefused) {
    // The table is long enough here, so the wrong kind alone causes the refusal. The next line has
    // the right kind and a table of 41 where 42 are needed.
    EXPECT_THROW(host.create("Pouvoir_log_missile", P::kKind, M::kMissileTableShare), std::runtime_error);
    EXPECT_THROW(host.create("Pouvoir_log_missile", M::kMissileKind, M::kMissileTableShare - 1), std::runtime_error);
}

TEST_F(Missile, ActivationRunsTheBaseSetUpThenSortsTheParticleSystemsByNumber) {
    EXPECT_EQ(m().actionKeys.PileSize(), 1);  // the base's LogicActivate ran at its own level
    EXPECT_EQ(m().player.GetSITID(), host.User().sit);  // and the base's OnLoad
    EXPECT_EQ(m().trailParticles.GetSITID(), systems[1]->sit);
    EXPECT_EQ(m().explosionParticles.GetSITID(), systems[3]->sit);
    EXPECT_EQ(m().regrowthParticles.GetSITID(), systems[0]->sit);
    ASSERT_EQ(m().particlePile.PileSize(), 4);
    // Each pass blanks one slot, the one of number 7 included, while the pile keeps its four
    // entries.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(qel::IsFree(*m().particlePile.PileAt(i)));
    // The index starts at 1 and the loop ends once it is no longer below 4 + 1.
    EXPECT_EQ(m().pileIndex.GetDoubleValue(), 5);
}

TEST_F(Missile, TheBaseKeyOfAHookRunsTheOverride) {
    // This is the key the power itself uses for the hook; the missile's own key follows below and
    // must give one call as well, not two.
    host.RunIndex(*e, P::kActivationMissile);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx1, 0, 100000, -999, -999, -999)"));
    host.ClearTrace();
    host.RunIndex(*e, M::kActivationMissileKey);
    EXPECT_EQ(CallsOf("FXSETPARAM").size(), 1u);
}

TEST_F(Missile, AHitExplodesShrinksTheTargetForTenSecondsAndBringsThePowerBack) {
    Take();
    host.ClearTrace();
    // Key 49 is 48 + 1, shot 1. Its launch starts the trail.
    host.PressKey(49);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx1, 0, 100000, -999, -999, -999)"));
    host.ClearTrace();
    host.Finish(Activity("HUNT"));
    // The order matters: the trail is stopped before the explosion starts.
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx1, 0, 0, -999, -999, -999)",
                                                   "FXSETPARAM(@fx2, 0, 10000, -999, -999, -999)"));
    // A third of 2, 3 and 4. The zero before the last argument is the scale handle's initial
    // value, as no animation has run yet.
    EXPECT_THAT(ArgsOf("STARTANIMSCALE"), ElementsAre("STARTANIMSCALE(@rival, 0.6666666667, 1, 1.333333333, 1, 1, 1, 0, empty)"));
    EXPECT_EQ(State(), 4);  // the power stays on its target meanwhile
    EXPECT_EQ(e->object().parent, target->index);
    // Copied now because the regrowth puts new values into the scale and sound handles, and the
    // checks below need the ones it was given.
    const QelData shrink = m().scaleHandle, sound = m().soundHandle;
    const QelData explosion = m().explosionTimer, effect = m().effectTimer;
    ASSERT_EQ(shrink.GetType(), QelData::TYPE_NUMBER);
    ASSERT_EQ(sound.GetType(), QelData::TYPE_NUMBER);
    ASSERT_EQ(explosion.GetType(), QelData::TYPE_TIMER);
    ASSERT_EQ(effect.GetType(), QelData::TYPE_TIMER);
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(::testing::EndsWith("[7]=" + H(shrink))));
    ASSERT_FALSE(CallsOf("SOUNDSTART2").empty());
    EXPECT_THAT(CallsOf("SOUNDSTART2").back(), ::testing::EndsWith("[7]=" + H(sound)));
    EXPECT_THAT(ArgsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#38, 1000, -1, 0)", "STARTLOGIC(id#37, 10000, -1, 0)"));
    // The scale the shrink should reach is set by hand, since the regrowth reads it afresh and
    // triples it: 2/3, 1 and 4/3 must give 2, 3 and 4 again.
    target->scale[0] = 2.0 / 3.0;
    target->scale[1] = 1;
    target->scale[2] = 4.0 / 3.0;
    host.ClearTrace();
    // One millisecond short of the explosion's 1000, so a timer that is too early shows as a call.
    host.Advance(999);
    EXPECT_TRUE(Calls().empty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx2, 0, 0, -999, -999, -999)"));
    EXPECT_THAT(ArgsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(" + Timer(explosion) + ")"));
    host.ClearTrace();
    // 1000 + 8999 makes 9999 ms since the hit; the next millisecond is the tenth second.
    host.Advance(8999);
    EXPECT_TRUE(Calls().empty());  // the explosion ran once
    host.Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx3, 0, 10000, -999, -999, -999)"));
    EXPECT_THAT(ArgsOf("STARTANIMSCALE"), ElementsAre("STARTANIMSCALE(@rival, 2, 3, 4, 1, 1, 1, " + H(shrink) + ", empty)"));
    EXPECT_THAT(ArgsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#41, 50, 50, 90, 0, 0, 0, " + H(sound) + ")"));
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Handled(), 0);
    EXPECT_EQ(e->object().parent, back->index);
    // The regrowth goes on from the shrink's handle and the effect sound's, and stops its own timer.
    EXPECT_THAT(ArgsOf("STARTANIMSCALE"), ElementsAre("STARTANIMSCALE(@rival, 2, 3, 4, 1, 1, 1, " + H(shrink) + ", empty)"));
    EXPECT_THAT(ArgsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#41, 50, 50, 90, 0, 0, 0, " + H(sound) + ")"));
    EXPECT_THAT(ArgsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(" + Timer(effect) + ")"));
    EXPECT_THAT(ArgsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#39, 500, -1, 0)"));
    // Read only here, because the regrowth has just started this timer.
    const QelData sparkle = m().regrowTimer;
    host.ClearTrace();
    host.Advance(499);
    EXPECT_TRUE(Calls().empty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx3, 0, 0, -999, -999, -999)"));
    EXPECT_THAT(ArgsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(" + Timer(sparkle) + ")"));
    host.ClearTrace();
    // Longer than the 500, 1000 and 10000 ms delays, so a timer left running would show up in the
    // trace.
    host.Advance(20000);
    EXPECT_TRUE(Calls().empty());  // each timed step ran once
}

TEST_F(Missile, ShotThreeStopsTheTrailWithoutTheMissileEffect) {
    Take();
    // Key 51 is 48 + 3, shot 3. The trace is cleared after the press, so only the calls made at
    // the end of the hunt are compared.
    host.PressKey(51);
    host.ClearTrace();
    host.Finish(Activity("HUNT"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx1, 0, 0, -999, -999, -999)"));
    EXPECT_TRUE(CallsOf("STARTANIMSCALE").empty());
}

TEST_F(Missile, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, m());
}

TEST_F(Missile, ACopyOwnsItsTablesAndItsBindingUse) {
    // Compared as a difference, because the fixture's own power already counts as a use.
    const int32_t uses = M::QelLpiBinding().lpiUseCount;
    {
        // The copy lives only in this block, so its destructor must have given its use back by the
        // last check.
        M copy(m());
        EXPECT_EQ(M::QelLpiBinding().lpiUseCount, uses + 1);
        // The tables must be separate memory with equal contents: the pointers differ while the
        // script keys agree.
        EXPECT_NE(copy.M::qelLevel_.idInfo, m().M::qelLevel_.idInfo);
        EXPECT_EQ(copy.GetLogicEntry(23).key, m().GetLogicEntry(23).key);
        EXPECT_EQ(copy.trailParticles.GetSITID(), systems[1]->sit);
    }
    EXPECT_EQ(M::QelLpiBinding().lpiUseCount, uses);
}

}  // namespace
