// The patch without clicks, in the build these tests are compiled for: frame, start-up and its
// tick, the growth machine with its rule and scales, picking, the signal and the burst.
#include <iomanip>
#include <sstream>
#include <string>

#include "Tracker_log_champignon1.h"
#include "frame_checks.h"
#include "mushroom_patch_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = QEL_MODULE_CLASS;
using qel::test::Obj;
namespace aid = qel::aid;
using namespace qel::lpi;

// The same test source serves every build; the build supplies the class and the module text, so
// neither may be written out here.
constexpr const char* kModule = QEL_MODULE_TEXT;
#ifdef QEL_PATCH_DRAWN_TICK
// As a constant, the choice can stand in ordinary expressions such as expected values. Code that
// names tickPeriod still needs the preprocessor, because that member exists only in the drawn-tick
// builds.
constexpr bool kDrawnTick = true;
#else
constexpr bool kDrawnTick = false;
#endif
#ifdef QEL_PATCH_LARGE_MUSHROOM
constexpr double kScaleX = 1.2, kScaleY = 1.8, kFirstX = 0.12, kFirstY = 0.18, kLift = 10;
#else
constexpr double kScaleX = 0.4, kScaleY = 0.6, kFirstX = 0.04, kFirstY = 0.06, kLift = 0;
#endif

// Calls are compared as text, so a computed number must be written as it is recorded. Ten
// significant digits also hide the rounding in the last places: 100 / 10.1 + 1 reads 10.9009901.
std::string Text(double v) {
    std::ostringstream s;
    s << std::setprecision(10) << v;
    return s.str();
}
// The call a growing or wilting tick makes. The x factor serves for the third axis too, so only
// the height has its own factor.
std::string GrowingScale(double g) {
    return "STARTANIMSCALE(@mushroom, " + Text(kScaleX * g) + ", " + Text(kScaleY * g) + ", " + Text(kScaleX * g) +
           ", 1.5, 2, 1, empty, empty)";
}
// At growth 0.1 the scales equal those of GrowingScale(0.1); the arguments after them (0, 1
// against 1.5, 2) are what tells a fresh or reset mushroom from a growth tick.
const std::string kFirstScale =
    "STARTANIMSCALE(@mushroom, " + Text(kFirstX) + ", " + Text(kFirstY) + ", " + Text(kFirstX) + ", 0, 1, 1, empty, empty)";
const std::string kPickedOnSpot = "SETPOSITION(@picked, 5, 0, " + Text(kLift) + ", 0)";

class Patch : public qel::test::MushroomPatchTest<C> {};

// Fixes the class's outer shape: its keys, its attributes and commands in order, its starting
// values, and that a write to the signal posts a message.
TEST_F(Patch, FrameServesTenAttributesTakesNoClicksAndPostsTheSignal) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // Counts through the enum, which works because the script keys follow one another without a
    // gap from OnLoad to InitChampignon.
    for (int32_t k = C::kOnLoad; k <= C::kInitChampignon; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X,  aid::AID_POS_Y,  aid::AID_POS_Z,       aid::AID_1_623,    aid::AID_1_431,
                    aid::AID_1_138,  aid::AID_1_520,  aid::AID_1_72,        aid::AID_OBJECT_PILE, aid::AID_CHRONO,
                    aid::AID_1_406,  aid::AID_TRACKER_SIGNAL, aid::AID_4_192, aid::AID_4_185};
    // The two lists hold the same commands; the drawn-tick builds name STARTANIMSCALE before
    // FLOOR, the others only after SETPOSITION.
    if (kDrawnTick)
        f.binding = {GETUSERSID.id, HIDE.id,        WATCH.id, STARTLOGIC.id, STARTANIMSCALE.id, FLOOR.id, PILEENTRY.id,
                     SETPARENT.id,  SETPOSITION.id, SHOW.id,  SOUNDSTART2.id, FXSHOWHIDE.id,    FXSETPARAM.id,
                     STOPLOGIC.id};
    else
        f.binding = {GETUSERSID.id,  HIDE.id,        WATCH.id,       STARTLOGIC.id, FLOOR.id,
                     PILEENTRY.id,   SETPARENT.id,   SETPOSITION.id, STARTANIMSCALE.id, SHOW.id,
                     SOUNDSTART2.id, FXSHOWHIDE.id,  FXSETPARAM.id,  STOPLOGIC.id};
    qel::test::ExpectFrame<C>(host, f);

    Make(kModule, 16, 50, 0);
    ExpectInitialValues({&C::spare1, &C::spare2, &C::spare3, &C::spare4, &C::spare5});
#ifdef QEL_PATCH_DRAWN_TICK
    EXPECT_TRUE(r().tickPeriod.IsEmpty());  // OnLoad's
#endif
    Clear();
    // A value other than 1 posts its message too but does not start the patch over, so the 3 stays
    // stored instead of turning into -1.
    Write(aid::AID_TRACKER_SIGNAL, N(3));
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(Number(aid::AID_TRACKER_SIGNAL), 3);
}

// The drawn period: 1959 plus a draw, kept for the element's life.
TEST_F(Patch, StartUpHidesBothWatchesTheUserAndStartsTheTick) {
    Make(kModule, 16, 0, 0);
    Clear();
    // A draw between 40 and 41 puts the period between 1999 and 2000 ms, close enough to the fixed
    // builds for the same time steps.
    Draws({{40, 41}});
    host.Activate(*e, 7);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 5u);
    // The first four calls are alike in all builds; the fifth, which starts the tick, carries the
    // period and is checked apart.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 4),
                ElementsAre("GETUSERSID(empty)", "HIDE(@mushroom)", "HIDE(@picked)", "WATCH(@user, @mushroom, 0, -1, 1)"));
    EXPECT_EQ(r().localUser, Obj(host.User()));
#ifdef QEL_PATCH_DRAWN_TICK
    {
        const double period = r().tickPeriod.GetDoubleValue();
        EXPECT_GE(period, 1999);
        EXPECT_LE(period, 2000);
        EXPECT_THAT(calls[4], StartsWith("STARTLOGIC(id#4, " + Text(period) + ", -1, "));
        Clear();
        // Three periods of 1999 to 2000 ms end by 6000 at the latest, and a fourth cannot end
        // before 7996, so exactly three ticks fall inside.
        Advance(3 * 2000);
        EXPECT_EQ(host.runTimes(*e, C::kGestion).size(), 3u);
        EXPECT_EQ(r().tickPeriod.GetDoubleValue(), period);  // not drawn again
    }
#else
    EXPECT_EQ(calls[4], "STARTLOGIC(id#4, 2000, -1, 0)");
#endif
}

#ifdef QEL_PATCH_DRAWN_TICK
TEST_F(Patch, TheDrawnPeriodsSpanTheirHundredMilliseconds) {
    Make(kModule, 16, 0, 0);
    // The two ends of the generator: 0 draws 0 and gives 1959, 32767 draws 100 and gives 2059.
    NextRand(0);
    host.Activate(*e, 7);
    EXPECT_EQ(r().tickPeriod.GetDoubleValue(), 1959);
    // A second element shows that the period belongs to the element: its own draw leaves the first
    // one's ticks at 1959 and 3918.
    qel::engine::Element& other = host.Spawn(kModule, qel::test::Host::GeneratedTable(C::kTableShare), C::kKind, "other", 0);
    NextRand(32767);
    host.Activate(other, 7);
    EXPECT_EQ(static_cast<C*>(other.logic())->tickPeriod.GetDoubleValue(), 2059);
    Clear();
    Advance(2059 * 2);
    EXPECT_EQ(host.runTimes(*e, C::kGestion), (std::vector<int64_t>{1959, 3918}));
}
#endif

// The second draw names the spot through FLOOR (a draw of 100 is spot 10); the mushroom starts at
// its first scale on the spot, with the sparkles shown.
TEST_F(Patch, AMushroomComesUpOnTheDrawnSpot) {
    Make(kModule, 10, 50);
    // The draw of 0 gets past the chance of 50, and 32767 makes the spot's draw exactly 100, the
    // top of its range.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    Clear();
    Tick();
    // 100 / 10.1 + 1 is about 10.9, which FLOOR cuts to 10. Dividing by 10 instead would give 11,
    // a spot that does not exist.
    EXPECT_THAT(Calls(), ElementsAre("FLOOR(" + Text(100 / 10.1 + 1) + ", empty)", "SETPARENT(@mushroom, @spot10)",
                                     "SETPOSITION(@mushroom, 5, 0, 0, 0)", kFirstScale, "SHOW(@sparkles)",
                                     "SHOW(@mushroom)"));
    EXPECT_EQ(r().scratch, N(10));
    // The pile counts from 1 and the fixture's array from 0, so spot 10 is entry 9.
    EXPECT_EQ(r().spot, Obj(*spots[9]));
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Growth(), 0.1);
}

// A draw just below the chance brings a mushroom up, one just above it none (16383 is 49.998,
// 16384 50.002); the spot's draw on each side of 10.1 (3309 is 10.0986, 3310 10.1016).
TEST_F(Patch, AMushroomComesUpOnlyBelowTheChanceOnTheSpotItsDrawNames) {
    const struct {
        int32_t chanceDraw, spotDraw;
        int spot;  // 0: none
    } cases[] = {{16383, 3309, 1}, {16383, 3310, 2}, {16384, 0, 0}};
    Make(kModule, 10, 50);
    for (const auto& k : cases) {
        // The case before may have left a mushroom growing, and the chance is drawn only for an
        // empty patch.
        r().patchState = N(0);
        C::QelRandom().Seed(qel::test::SeedForDraws({k.chanceDraw, k.spotDraw}));
        Clear();
        Tick();
        EXPECT_EQ(State(), k.spot ? 1 : 0) << k.chanceDraw;
        if (k.spot) {
            EXPECT_EQ(r().spot, Obj(*spots[static_cast<size_t>(k.spot - 1)])) << k.spotDraw;
        } else {
            EXPECT_THAT(Calls(), IsEmpty());
        }
    }
}

// Growth exactly 1 still grows and exactly 0.1 still wilts; only passing them moves on.
TEST_F(Patch, GrowthMovesOnOnlyPastItsBounds) {
    // A growing tick adds 2 / growthTime and a wilting one takes 8 / growthTime. With 4 the step
    // is 0.5: 0.5 reaches 1 and stays in state 1, 0.75 reaches 1.25, is cut to 1 and goes to state
    // 2. With 80 the wilting step is 0.1: 0.2 falls to 0.1 and stays, 0.1 falls to 0 and empties
    // the patch; the drawn-tick builds then hold growth at 0.1.
    const struct {
        double growthTime, state, from, growth, next;
    } cases[] = {{4, 1, 0.5, 1, 1}, {4, 1, 0.75, 1, 2}, {80, 2, 0.2, 0.1, 2}, {80, 2, 0.1, kDrawnTick ? 0.1 : 0, 0}};
    Make(kModule, 16);
    for (const auto& c : cases) {
        Write(aid::AID_CHRONO, N(c.growthTime));
        r().patchState = N(c.state);
        r().growth = N(c.from);
        Clear();
        Tick();
        EXPECT_EQ(Growth(), c.growth) << c.state << " " << c.from;
        EXPECT_EQ(State(), c.next) << c.state << " " << c.from;
        // The burst belongs to starting over, so its call appears only in the case that ends in
        // state 0.
        EXPECT_EQ(CallsOf("FXSETPARAM").size(), c.next == 0 ? 1u : 0u) << c.state << " " << c.from;
        // The last call counts, because starting over scales the mushroom to its first size before
        // the tick applies its own growth.
        EXPECT_EQ(CallsOf("STARTANIMSCALE").back(), GrowingScale(c.growth));
    }
}

// growthTime 10: full size at the 5th growing tick, below 0.1 at the 2nd wilting tick (1, 0.2,
// -0.6), which starts the patch over; the drawn-tick builds scale that tick by 0.1.
TEST_F(Patch, GrowthTenGrowsFiveTicksAndWiltsInTwo) {
    Make(kModule, 10);
    Clear();
    Sprout(5);
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), ElementsAre(kFirstScale));
    // Each tick adds 2 / 10 = 0.2, so four ticks bring 0.1 to 0.9; the fifth would give 1.1, which
    // is cut to 1.
    for (int i = 1; i <= 4; ++i) Tick();
    EXPECT_EQ(State(), 1);
    Clear();
    Tick();
    EXPECT_EQ(State(), 2);
    EXPECT_THAT(Calls(), ElementsAre(GrowingScale(1)));
    Tick();
    EXPECT_EQ(State(), 2);
    Clear();
    Tick();
    EXPECT_EQ(State(), 0);
    const double last = kDrawnTick ? 0.1 : 0.2 - 0.8;
    // 1 - 0.8 is not exactly 0.2 in binary, so the 2000 ms builds' result is compared within a
    // tolerance.
    EXPECT_NEAR(Growth(), last, 1e-12);
    // An unpicked mushroom carries the burst itself; after a pick the sparkles go to the picked
    // object instead.
    EXPECT_EQ(Calls().front(), "SETPARENT(@sparkles, @mushroom)");
    EXPECT_EQ(CallsOf("STARTANIMSCALE").front(), kFirstScale);  // the reset
    EXPECT_EQ(CallsOf("STARTANIMSCALE").back(), GrowingScale(last));
    EXPECT_THAT(CallsOf("SETPOSITION"), ::testing::Contains(kPickedOnSpot));  // the picked object put back
}

TEST_F(Patch, APickWaitsOutTheGrowthTimeThenStartsOver) {
    Make(kModule, 10);
    Sprout(7);
    Tick();
    Clear();
    ASSERT_TRUE(Reach());
    // The mushroom goes back to the patch element hidden, and the picked object takes its place on
    // the spot, where FXSHOWHIDE brings it in.
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#11, 50, 50, 80, 0, 0, 0, empty)", "SETPARENT(@mushroom, @patch)",
                                     "SETPOSITION(@mushroom, 5, 0, 0, 0)", "HIDE(@mushroom)",
                                     "SETPARENT(@picked, @spot7)", kPickedOnSpot,
                                     "FXSHOWHIDE(@picked, 1, 80, 50, 120, 2000, [192], [185])"));
    // State 10 is the wait after a pick, in which sincePicked counts up by 2 a tick.
    EXPECT_EQ(State(), 10);
    Clear();
    EXPECT_TRUE(Reach());  // a second pick before the restart
    EXPECT_THAT(Calls(), IsEmpty());
    // Five ticks count 2, 4, 6, 8, 10. A wait of 10 must be passed, not just reached, so the sixth
    // tick is the one that starts over.
    for (int i = 1; i <= 5; ++i) Tick();
    EXPECT_EQ(State(), 10);
    Clear();
    Tick();
    // The sparkles are placed on the picked object first and then hung on the spot, before the
    // picked object is taken back and hidden. The order of these calls therefore matters. Index 7
    // is StopParticle, started to run 1000 ms later.
    EXPECT_EQ(State(), 0);
    // The burst on the picked object, then both objects back on the element, hidden.
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@sparkles, @picked)", "SETPOSITION(@sparkles, 5, 0, 0, 0)",
                                     "SHOW(@sparkles)", "FXSETPARAM(@sparkles, 0, 10000, -1000, -1000, -1000)",
                                     "STARTLOGIC(id#7, 1000, -1, 7)", "SETPARENT(@sparkles, @spot7)",
                                     "SETPARENT(@mushroom, @patch)", "SETPOSITION(@mushroom, 5, 0, 0, 0)",
                                     "SHOW(@mushroom)", kFirstScale, "HIDE(@mushroom)", "SETPARENT(@picked, @patch)",
                                     "SETPOSITION(@picked, 5, 0, " + Text(kLift) + ", 0)", "HIDE(@picked)"));
    // The sixth tick counts to 12; the drawn-tick builds clamp that to the growth time, 10.
    EXPECT_EQ(r().sincePicked.GetDoubleValue(), kDrawnTick ? 10 : 12);
}

TEST_F(Patch, APickCountsOnlyWhileTheMushroomGrowsOrWiltsAndOnCodeZero) {
    Make(kModule, 16);
    // In an empty patch and in one already picked there is nothing to take, yet the script still
    // answers true.
    for (double state : {0.0, 10.0}) {
        r().patchState = N(state);
        Clear();
        EXPECT_TRUE(Reach());
        EXPECT_THAT(Calls(), IsEmpty()) << state;
    }
    r().patchState = N(2);
    // The event code is tested as well as the state: code 2 leaves a wilting mushroom alone, and
    // the same event with code 0 picks it.
    EXPECT_TRUE(Reach(2));
    EXPECT_EQ(State(), 2);
    EXPECT_TRUE(Reach());
    EXPECT_EQ(State(), 10);
}

// States 5 and -1: nothing in the 2000 ms builds, an empty patch in the drawn-tick builds.
TEST_F(Patch, AStateOutsideTheMachine) {
    // With a chance of 100, a state that is taken for an empty patch brings up a mushroom at once,
    // which makes the builds easy to tell apart.
    Make(kModule, 16, 100);
    for (double state : {5.0, -1.0}) {
        r().patchState = N(state);
        Clear();
        Sprout(1);
        EXPECT_EQ(State(), kDrawnTick ? 1 : state) << state;
        // Two objects are shown when a mushroom comes up, the sparkles and the mushroom.
        EXPECT_EQ(CallsOf("SHOW").size(), kDrawnTick ? 2u : 0u);
    }
}

TEST_F(Patch, ASignalOfOneEndsAGrowingMushroomAndTheBurstStopsAndReturns) {
    Make(kModule, 16);
    Sprout(2);
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, N(1));
    EXPECT_EQ(State(), 0);
    // The script replaces the 1 by -1 once it has acted, so one signal starts the patch over once.
    EXPECT_EQ(Number(aid::AID_TRACKER_SIGNAL), -1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparkles, 0, 10000, -1000, -1000, -1000)"));
    Clear();
    // One millisecond short of the delay and then the last one: this pins StopParticle to 1000 ms
    // and RecalleParticle to 2000 ms after it.
    Advance(999);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparkles, 0, 0, -1000, -1000, -1000)"));
    Clear();
    Advance(1999);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@sparkles, @patch)"));
    // Set directly in the member, so no message is posted. The message run next names another
    // attribute, which shows that the script checks which attribute changed and not just whether
    // the signal is 1.
    r().signal = N(1);
    Clear();
    EXPECT_TRUE(Run(C::kOnValueChanged, {qel::Aid(aid::AID_1_406), N(1)}));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Patch, EveryScriptNeedsASurface) {
    Make(kModule);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
