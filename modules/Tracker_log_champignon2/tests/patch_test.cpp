// The mushroom patch: frame, start-up, the growth machine, picking, the signal, the burst, clicks.
#include "Tracker_log_champignon2.h"
#include "frame_checks.h"
#include "mushroom_patch_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_champignon2;
using qel::test::Obj;
namespace aid = qel::aid;
using namespace qel::lpi;

constexpr const char* kModule = "Tracker_log_champignon2";

class Patch : public qel::test::MushroomPatchTest<C> {};

TEST_F(Patch, FrameServesTwelveAttributesAndPostsTheSignal) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // Relies on the keys running without a gap from OnLoad to ClicFruit, the last script in the
    // list.
    for (int32_t k = C::kOnLoad; k <= C::kClicFruit; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X,  aid::AID_POS_Y,     aid::AID_POS_Z,    aid::AID_1_623,
                    aid::AID_1_431,  aid::AID_1_138,     aid::AID_1_520,    aid::AID_1_72,
                    aid::AID_OBJECT_PILE, aid::AID_CHRONO, aid::AID_1_406,  aid::AID_TRACKER_SIGNAL,
                    aid::AID_4_192,  aid::AID_4_185,     aid::AID_CLICK,    aid::AID_CLICK_2};
    // The same commands in the same order as in the class's QEL_MODULE line; a command added there
    // has to be added here.
    f.binding = {GETUSERSID.id, HIDE.id,        WATCH.id, CALLBACKONEVENT.id, STARTLOGIC.id, FLOOR.id,
                 PILEENTRY.id,  SETPARENT.id,   SETPOSITION.id, STARTANIMSCALE.id, SHOW.id, SOUNDSTART2.id,
                 FXSHOWHIDE.id, FXSETPARAM.id,  STOPLOGIC.id, DISPLAYLABEL.id};
    qel::test::ExpectFrame<C>(host, f);

    Make(kModule, 16, 50, 0);
    // These members play no part in the patch but still have to start as the number 0.
    ExpectInitialValues({&C::spare13, &C::spare14, &C::spare15, &C::spare17, &C::spare19});
}

TEST_F(Patch, StartUpHidesBothWatchesTheUserTakesClicksAndTicksEveryTwoSeconds) {
    Make(kModule, 16, 50, 0);
    Clear();
    host.Activate(*e, 7);
    // The clicks of both objects lead to index 10, ClicFruit, and the repeating tick to index 4,
    // Gestion.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "HIDE(@mushroom)", "HIDE(@picked)",
                                     "WATCH(@user, @mushroom, 0, -1, 1)",
                                     "CALLBACKONEVENT(@mushroom, 0, 1, id#10, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@picked, 0, 1, id#10, aid:0x100B5, aid:0x100B7)",
                                     "STARTLOGIC(id#4, 2000, -1, 0)"));
    EXPECT_EQ(r().localUser, Obj(host.User()));
    // A draw of 99 or more fails the chance of 50. The second draw, for the spot, is then not
    // made, so one range a tick is enough.
    Draws({{99, 100}, {99, 100}, {99, 100}});  // no mushroom at any of the three ticks
    Clear();
    Advance(6000);
    EXPECT_THAT(host.runTimes(*e, C::kGestion), ElementsAre(2000, 4000, 6000));
}

// Both sides of the chance, a chance of 0, and a draw of exactly 100 against a chance of 100.
TEST_F(Patch, AMushroomComesUpOnlyWhenTheDrawIsBelowTheChance) {
    // The comparison is strict: a draw of 50 against 50 brings nothing up, and a chance of 0 fails
    // even on a draw of 0.
    struct Case {
        double chance, low, high;
        bool sprouts;
    } cases[] = {{50, 49, 49.99, true}, {50, 50, 50.01, false}, {50, 50.01, 51, false}, {0, 0, 0, false},
                 {100, 99.9, 99.999, true}};
    Make(kModule);
    for (const Case& c : cases) {
        Write(aid::AID_1_406, N(c.chance));
        // A mushroom from the case before would otherwise still be growing, and no chance would be
        // drawn.
        r().patchState = N(0);
        Clear();
        // The second range feeds the spot's draw, which is made only when the first one passes.
        Tick({{c.low, c.high}, {95, 100}});
        EXPECT_EQ(State(), c.sprouts ? 1 : 0) << c.chance << " " << c.low;
        EXPECT_EQ(CallsOf("SHOW").size(), c.sprouts ? 2u : 0u);
    }
    // Even a chance of 100 can miss, because a draw can be exactly 100, which is not below it.
    Write(aid::AID_1_406, N(100));
    r().patchState = N(0);
    NextRand(32767);  // exactly 100
    Run(C::kGestion);
    EXPECT_EQ(State(), 0);
}

TEST_F(Patch, TheSpotIsDrawnFromOneToTen) {
    Make(kModule);
    const struct {
        // The spot is FLOOR(draw / 10.1 + 1): 10.09 gives 1.999 and spot 1, 10.1 gives 2, 90.9
        // gives 10, and 100 gives 10.9, still spot 10. The ranges sit on both sides of these
        // edges.
        double low, high;
    } cases[] = {{0, 0.01}, {10.09, 10.1}, {10.1, 10.11}, {90.9, 91}, {99.99, 100}};
    const int spots[] = {1, 1, 2, 10, 10};
    for (size_t i = 0; i < std::size(cases); ++i) {
        r().patchState = QelData(0.0);
        Clear();
        // The first draw only gets the tick past the chance; the second one is under test.
        Tick({{0, 0.5}, {cases[i].low, cases[i].high}});
        EXPECT_EQ(CallsOf("SETPARENT").at(0), "SETPARENT(@mushroom, @spot" + std::to_string(spots[i]) + ")") << i;
    }
}

// growthTime 16: full size at the 8th growing tick, below 0.1 at the 2nd wilting tick (1, 0.5, 0),
// which starts the patch over and still scales the mushroom by the last growth.
TEST_F(Patch, GrowthSixteenGrowsEightTicksAndWiltsInTwo) {
    Make(kModule, 16);
    Sprout(4);
    for (int i = 1; i <= 7; ++i) {
        Tick();
        EXPECT_EQ(State(), 1) << i;
        // Each growing tick adds 2 / 16 = 0.125, so after seven ticks growth is 0.975, still short
        // of full size.
        EXPECT_DOUBLE_EQ(Growth(), 0.1 + i * 0.125) << i;
    }
    Clear();
    Tick();
    EXPECT_EQ(State(), 2);
    // The eighth step would give 1.1; growth is cut to 1 and the mushroom turns to wilting in the
    // same tick.
    EXPECT_EQ(Growth(), 1);
    EXPECT_THAT(Calls(), ElementsAre("STARTANIMSCALE(@mushroom, 0.4, 0.6, 0.4, 1.5, 2, 1, empty, empty)"));
    Tick();
    // Wilting runs four times as fast as growing: 8 / 16 = 0.5 a tick.
    EXPECT_EQ(Growth(), 0.5);
    EXPECT_EQ(State(), 2);
    Clear();
    Tick();
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Growth(), 0);  // kept as it fell
    const auto calls = Calls();
    EXPECT_EQ(calls.front(), "SETPARENT(@sparkles, @mushroom)");  // the burst on the mushroom
    // The growth of 0 is applied after the patch has started over, so the last scale recorded is 0
    // and not the first size the reset set.
    EXPECT_EQ(calls.back(), "STARTANIMSCALE(@mushroom, 0, 0, 0, 1.5, 2, 1, empty, empty)");
}

TEST_F(Patch, GrowthTenGrowsFiveTicksAndWiltsInTwo) {
    Make(kModule, 10);
    Sprout();
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(State(), 1);
    // 0.9 + 0.2 passes 1, so the fifth tick ends the growing.
    Tick();
    EXPECT_EQ(State(), 2);
    Tick();
    EXPECT_EQ(State(), 2);
    Tick();
    EXPECT_EQ(State(), 0);
    // Wilting by 0.8 a tick goes 1, 0.2, -0.6, and nothing stops it at zero here: 0.4 × -0.6 is
    // -0.24. Only the start of the text is compared, which leaves the rounding out.
    EXPECT_THAT(CallsOf("STARTANIMSCALE").back(), ::testing::StartsWith("STARTANIMSCALE(@mushroom, -0.24"));
}

TEST_F(Patch, PickingHidesTheMushroomAndFadesThePickedObjectInOnItsSpot) {
    Make(kModule, 16);
    Sprout(6);
    Clear();
    ASSERT_TRUE(Reach());
    // The sound comes first, then the mushroom is put away, then the picked object is set on the
    // spot the mushroom had.
    EXPECT_THAT(Calls(), ElementsAre("SOUNDSTART2(id#12, 50, 50, 80, 0, 0, 0, empty)",
                                     "SETPARENT(@mushroom, @patch)", "SETPOSITION(@mushroom, 5, 0, 0, 0)",
                                     "HIDE(@mushroom)", "SETPARENT(@picked, @spot6)",
                                     "SETPOSITION(@picked, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@picked, 1, 80, 50, 120, 2000, [192], [185])"));
    EXPECT_EQ(State(), 10);
    EXPECT_EQ(r().picker, N(77));
    // The count of the wait begins anew at the pick, not when the patch starts over.
    EXPECT_EQ(r().sincePicked, N(0));
    // A wait of 16: the 9th tick (18 > 16) starts over, with the burst on the picked object.
    for (int i = 1; i <= 8; ++i) Tick();
    // Eight ticks count to 16, which equals the wait but does not pass it.
    EXPECT_EQ(State(), 10);
    Clear();
    Tick();
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Calls().front(), "SETPARENT(@sparkles, @picked)");
    // Starting over leaves the count as it stands; the next pick sets it back to 0.
    EXPECT_EQ(r().sincePicked, N(18));
}

TEST_F(Patch, APickCountsOnlyWhileTheMushroomGrowsOrWilts) {
    Make(kModule, 16);
    // 1.5 shows that the state is compared as a whole value: it is not cut down to 1, which would
    // allow a pick.
    for (double state : {0.0, 10.0, 3.0, 1.5}) {
        r().patchState = QelData(state);
        Clear();
        EXPECT_TRUE(Reach());
        EXPECT_THAT(Calls(), IsEmpty()) << state;
        EXPECT_EQ(State(), state);
    }
    for (double state : {1.0, 2.0}) {
        r().patchState = QelData(state);
        Clear();
        EXPECT_TRUE(Reach(1));  // another event code
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_TRUE(Reach());
        EXPECT_EQ(State(), 10) << state;
    }
    Clear();
    EXPECT_TRUE(Run(C::kOnEvent, {}));  // no values: the code reads empty, which is 0; the patch is picked
    EXPECT_THAT(Calls(), IsEmpty());    // already picked
}

TEST_F(Patch, AStateOutsideTheMachineDoesNothingAtATick) {
    // A chance of 100 and two low draws would bring up a mushroom if state 5 were taken for an
    // empty patch.
    Make(kModule, 16, 100);
    r().patchState = QelData(5.0);
    Clear();
    Tick({{0, 1}, {0, 1}});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(State(), 5);
}

TEST_F(Patch, ASignalOfOneStartsOverOnceAndOtherValuesOnlyStore) {
    Make(kModule, 16);
    Sprout(2);
    Tick();
    Clear();
    // Storing and posting happen for any value; only a 1 makes the script act.
    Write(aid::AID_TRACKER_SIGNAL, N(2));
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Number(aid::AID_TRACKER_SIGNAL), 2);
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, N(1));
    // Still one post: the script's own change of the signal to -1 sends no second message.
    EXPECT_EQ(Posts(), 1u);
    EXPECT_EQ(State(), 0);  // the growing mushroom ended without a pick
    EXPECT_EQ(Number(aid::AID_TRACKER_SIGNAL), -1);
    EXPECT_EQ(CallsOf("FXSETPARAM"), std::vector<std::string>{"FXSETPARAM(@sparkles, 0, 10000, -1000, -1000, -1000)"});
    // Another attribute's message, even with the signal at 1, does nothing.
    r().signal = N(1);
    Clear();
    EXPECT_TRUE(Run(C::kOnValueChanged, {qel::Aid(aid::AID_CHRONO), N(1)}));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Patch, ASignalOnAnEmptyPatchStillShowsTheBurstWhichStopsAndReturns) {
    // A chance of 0 keeps new mushrooms away, so the calls seen later come from the burst alone.
    Make(kModule, 16, 0);
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, N(1));
    EXPECT_EQ(State(), 0);
    // Starting over shows the mushroom to scale it to its first size and then hides it, whether or
    // not one was up.
    EXPECT_THAT(CallsOf("SHOW"), ElementsAre("SHOW(@sparkles)", "SHOW(@mushroom)"));
    EXPECT_EQ(CallsOf("HIDE"), (std::vector<std::string>{"HIDE(@mushroom)", "HIDE(@picked)"}));
    Clear();
    Advance(999);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparkles, 0, 0, -1000, -1000, -1000)"));
    // The burst ends in two steps: StopParticle starts RecalleParticle, index 8, for 2000 ms later
    // and stops its own timer, index 7.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(::testing::StartsWith("STARTLOGIC(id#8, 2000, -1, ")));
    EXPECT_THAT(CallsOf("STOPLOGIC"), ElementsAre("STOPLOGIC(id#7)"));
    Clear();
    Advance(1999);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    Advance(1);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@sparkles, @patch)"));
    Clear();
    // Both timers are started with -1, like the repeating tick, so ten quiet seconds prove that
    // each script has stopped its own.
    Advance(10000);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
}

TEST_F(Patch, AClickOnTheMushroomOrThePickedObjectShowsItsLabel) {
    Make(kModule);
    // An object the patch does not own, for the case without a label.
    host.CreateObject("stone");
    const struct {
        std::string object;
        const char* label;
    } cases[] = {{"mushroom", "DISPLAYLABEL(12, no-id, 36, no-id, -100, 40, 16777215, 0.5, 0.5, 8, 6000)"},
                 {"picked", "DISPLAYLABEL(12, no-id, 37, no-id, -100, 40, 16777215, 0.5, 0.5, 8, 6000)"},
                 {"stone", nullptr}};
    for (const auto& c : cases) {
        const QelData clicked = Obj(*host.FindObject(c.object));
        Write(aid::AID_CLICK, clicked);
        Clear();
        EXPECT_TRUE(Run(C::kClicFruit));
        // The clicked object is taken into picker even when it gets no label.
        EXPECT_EQ(r().picker, clicked);
        if (c.label)
            EXPECT_THAT(Calls(), ElementsAre(c.label)) << c.object;
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Patch, EveryScriptNeedsASurface) {
    Make(kModule);
    // A click waiting on the mushroom: without a surface the click script leaves it untaken.
    Write(aid::AID_CLICK, Obj(*host.FindObject("mushroom")));
    // Kept so that the scripts run without a surface can be shown to have left picker as it was.
    const QelData before = r().picker;
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(r().picker, before);
    // Makes sure the check above means something: had the click been taken, picker would now equal
    // it.
    EXPECT_NE(r().picker, r().click);
}

}  // namespace
