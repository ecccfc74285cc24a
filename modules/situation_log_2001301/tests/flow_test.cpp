// The mission flow: watch events, external events, the fall-and-surf sequence, stages, the
// countdown, the stars and the cut-scenes they open, the end of the shooting.
#include "mission_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace mission_test;

namespace {

TEST_F(Mission, TheFinalZoneOnlyPutsThePlayerOnTheEndPlace) {
    Meet(User(), O(117));
    EXPECT_EQ(host.User().parent, objects[191]->index);
    EXPECT_THAT(Calls(), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @o191)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)"));
    EXPECT_EQ(Stage(), 1);
}

// A fall: detectors of stage 4 move the stage's return point to their checkpoint.
TEST_F(Mission, AFallFromADetectorMovesTheReturnPointAFallZoneDoesNot) {
    const struct {
        int source;  // 0: the player
        int met;     // 0: the player
        int entry5;  // the object entry 5 holds afterwards
    } cases[] = {{50, 0, 65}, {51, 0, 66}, {52, 0, 66}, {60, 0, 22}, {62, 0, 22}, {0, 27, 5}, {0, 45, 5}, {0, 48, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " meets " + std::to_string(c.met));
        m().objectPile.PileSet(5, O(5));
        m().fallPending = QelData(0.0);
        host.ClearTrace();
        Meet(c.source ? O(c.source) : User(), c.met ? O(c.met) : User());
        EXPECT_EQ(Entry5(), objects[static_cast<size_t>(c.entry5)]->sit);
        EXPECT_EQ(m().externalEvent.GetDoubleValue(), 4);
        EXPECT_EQ(m().fallPending.GetDoubleValue(), 1);  // the fall-and-surf sequence runs
        EXPECT_EQ(Stage(), 1);
    }
}

TEST_F(Mission, TheGoalOfEachStageEndsItAndStartsTheNext) {
    // Stage 1: the board goes onto scenery entry 1, the first target hides, stage 2 starts.
    Meet(User(), O(6));
    EXPECT_EQ(Stage(), 2);
    EXPECT_THAT(ArgsOf("STARTLOGIC"),
                Contains("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_UpdateScene)) + ", 3000, -1, empty)"));
    EXPECT_EQ(objects[1]->parent, scenery[1]->index);
    EXPECT_FALSE(objects[17]->shown);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(8, no-id, 4, no-id, -100, 40, 255, 0.1, 0.9, 0, 9000)"));
    EXPECT_EQ(m().stageGoalZone.GetSITID(), objects[7]->sit);
    EXPECT_EQ(m().countdown.GetDoubleValue(), 100);  // Etape2
    EXPECT_THAT(ArgsOf("STARTLOGIC"),
                Contains("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_EtapeTime)) + ", 1000, -1, empty)"));
    EXPECT_THAT(Calls(), Contains("WATCH(@user, @o7, 0, -1, 1)"));
    // Stage 2, then 3: the A key is bound to EtapeDalle and the countdown is 200.
    Meet(User(), O(7));
    EXPECT_EQ(Stage(), 3);
    EXPECT_FALSE(Pending(M::kScriptPlace_EtapeTime));
    host.ClearTrace();
    Meet(User(), O(8));
    EXPECT_EQ(Stage(), 4);
    EXPECT_EQ(m().countdown.GetDoubleValue(), 200);
    EXPECT_EQ(host.keyBindings[65].key, static_cast<uint32_t>(Host::id(105)));
    EXPECT_EQ(objects[1]->parent, scenery[11]->index);
    // Stage 4: the keys are released and the final goal comes in.
    host.ClearTrace();
    m().scratchHandle = QelData(557.0);
    Meet(User(), O(25));
    EXPECT_EQ(Stage(), 5);
    EXPECT_FALSE(host.keyBindings.count(65));
    EXPECT_EQ(objects[72]->parent, objects[103]->index);
    EXPECT_THAT(CallsOf("STARTANIMSCALE"),
                ElementsAre(qel::test::Like("STARTANIMSCALE(@o72, 100, 100, 100, 0, 1, 1, 557, empty) \u2192 [7]=?")));
    EXPECT_EQ(objects[72]->attributes[aid::AID_ACTION].GetDoubleValue(), 20);
    EXPECT_TRUE(qel::IsFree(m().stageGoalZone));
}

TEST_F(Mission, AGoalEventInAnotherStageOnlyAdvancesItAndNoneAfterTheShooting) {
    m().stage = QelData(0.0);
    Meet(User(), O(99));
    EXPECT_EQ(Stage(), 1);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), IsEmpty());
    EXPECT_EQ(CallsOf("SOUNDSTART2").size(), 1u);
    m().shootingOver = QelData(1.0);
    host.ClearTrace();
    Meet(User(), O(99));
    EXPECT_EQ(Stage(), 1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

// The stage's places: stage 6 keeps its goal zone and returns to entry 22; a stage outside 1 to 6
// changes neither.
TEST_F(Mission, StageSixKeepsItsGoalZoneAndAStageOutsideTheCourseMovesNothing) {
    const struct {
        double stage;
        int ret;  // the entry of the return point afterwards
    } cases[] = {{6, 22}, {6.9, 22}, {7, 98}, {0, 98}, {-1, 98}, {12, 98}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        m().stage = QelData(c.stage);
        m().stageGoalZone = O(99);
        m().stageReturnPoint = O(98);
        host.ClearTrace();
        Run(M::kScriptPlace_ActuPosition);
        EXPECT_EQ(host.Describe(m().stageGoalZone), "@o99");
        EXPECT_EQ(host.Describe(m().stageReturnPoint), "@o" + std::to_string(c.ret));
        EXPECT_EQ(Stage(), c.stage);
        EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Mission, ExternalEventsCountByTheirWholePart) {
    const struct {
        double signal;
        bool fall, kideoNow, kideoLater, fear, back;
    } cases[] = {
        {4.9, true, false, false, false, false},  {-0.5, false, false, false, false, false},
        {0.7, false, false, false, false, false}, {24, false, true, false, false, false},
        {25, false, false, true, false, false},   {32.5, false, false, false, true, false},
        {5, false, false, false, false, true},    {7, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        m().fallPending = QelData(0.0);
        m().cineStep = QelData(9.0);  // no Kideo step: only the common first actions
        m().extraPile3.PileSet(7, QelData(0.0));
        host.ClearTrace();
        Signal(c.signal);
        EXPECT_EQ(host.read(*e, aid::AID_BASIC_SIGNAL).GetDoubleValue(), 0);
        EXPECT_EQ(!CallsOf("SOUNDSTART2").empty(), c.fall || c.back);
        EXPECT_EQ(m().fallPending.GetDoubleValue() == 1, c.fall);
        EXPECT_EQ(objects[111]->attributes[aid::AID_ACTION].GetDoubleValue() == 1, c.kideoNow);
        EXPECT_EQ(Pending(M::kScriptPlace_CinematiqueKideo), c.kideoLater);
        EXPECT_EQ(!CallsOf("SETCAMVIBRPARAMS").empty(), c.fear);
        EXPECT_EQ(!CallsOf("FXSHOWHIDE").empty(), c.back);
        objects[111]->attributes.erase(aid::AID_ACTION);
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_CinematiqueKideo))));
    }
}

TEST_F(Mission, TheFallAndSurfSequenceRunsOnceAndPutsThePlayerBackOnTheStage) {
    host.Advance(2000);  // the load's own restart is over
    host.ClearTrace();
    m().fallSoundHandle = QelData(777.0);
    Signal(4);
    EXPECT_FALSE(host.User().shown);
    EXPECT_FALSE(objects[1]->shown);
    EXPECT_THAT(host.callArgs(e), Contains("HIDE(@user)"));
    Signal(4);  // the second does nothing
    const std::vector<std::string> sounds = CallsOf("SOUNDSTART2");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], "SOUNDSTART2(id#197, 50, 50, 90, 0, 0, 0, 777) \u2192 [7]=" +
                             std::to_string(static_cast<int>(m().fallSoundHandle.GetDoubleValue())));
    EXPECT_THAT(ArgsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_DeplacSurf)) + ", 1000, -1, empty)"));
    host.Advance(999);
    EXPECT_FALSE(objects[1]->shown);
    host.Advance(1);  // DeplacSurf
    EXPECT_TRUE(objects[1]->shown);
    EXPECT_TRUE(host.User().shown);
    EXPECT_THAT(Calls(), Contains("SETPOSITION(@user, 5, 150, 0, 0)"));  // the player rides nothing
    EXPECT_TRUE(Pending(M::kScriptPlace_Etape1));
    host.Advance(999);
    EXPECT_EQ(m().fallPending.GetDoubleValue(), 1);
    host.Advance(1);  // UpdateScene and Etape1
    EXPECT_EQ(m().fallPending.GetDoubleValue(), 0);
    EXPECT_TRUE(Pending(M::kScriptPlace_TombeEtape1));
    EXPECT_EQ(m().lodDelay.GetDoubleValue(), 30000);
}

// While the player rides the board the fall hides and brings back the board only; a player on
// another mount stays shown but is put back beside the board.
TEST_F(Mission, WhileThePlayerRidesTheBoardAFallHidesAndMovesTheBoardOnly) {
    const struct {
        int mount;  // 0: nothing
        bool hidden, placed;
    } cases[] = {{0, true, true}, {1, false, false}, {3, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mount);
        host.User().attributes[aid::AID_PLAYER_MOUNT] = c.mount ? O(c.mount) : qel::NoObject();
        m().fallPending = QelData(0.0);
        host.Advance(2000);  // any restart under way is over
        host.ClearTrace();
        Signal(4);
        EXPECT_EQ(host.User().shown, !c.hidden);
        EXPECT_FALSE(objects[1]->shown);
        std::vector<std::string> hides;
        for (const std::string& call : host.callArgs(e))
            if (call.rfind("HIDE(", 0) == 0) hides.push_back(call);
        if (c.hidden)
            EXPECT_THAT(hides, ElementsAre("HIDE(@user)", "HIDE(@o1)"));
        else
            EXPECT_THAT(hides, ElementsAre("HIDE(@o1)"));
        host.ClearTrace();
        host.Advance(1000);  // DeplacSurf
        EXPECT_TRUE(objects[1]->shown);
        EXPECT_TRUE(host.User().shown);
        EXPECT_EQ(host.called(*e, "SETPOSITION(@user, 5, 150, 0, 0)"), c.placed);
        EXPECT_EQ(host.called(*e, "SHOW(@user)"), c.hidden);
    }
}

// The stage shortcuts: each sets its stage, stops the old goal watch and sends the player through
// the fall to the new stage's return point; stage 4 restarts from the checkpoint of entry 65.
TEST_F(Mission, EachStageShortcutSetsItsStageAndSendsThePlayerToItsReturnPoint) {
    const struct {
        int32_t place;
        double stage, countdown, lod;
        int ret, goal;  // entries; goal 0: none
    } cases[] = {
        {M::kScriptPlace_EtapeTir1, 1, 37, 1234, 2, 6},    {M::kScriptPlace_EtapeVitesse, 2, 90, 1234, 3, 7},
        {M::kScriptPlace_EtapeTir2, 3, 37, 1234, 4, 8},    {M::kScriptPlace_EtapeDalle, 4, 200, 60000, 65, 25},
        {M::kScriptPlace_EtapeTir3, 5, 37, 1234, 26, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        m().stage = QelData(1.0);
        m().fallPending = QelData(0.0);
        m().countdown = QelData(37.0);
        m().countdownStart = QelData(90.0);
        m().lodDelay = QelData(1234.0);
        m().stageGoalZone = O(99);
        m().objectPile.PileSet(5, O(5));
        host.ClearTrace();
        Run(c.place);
        EXPECT_EQ(Stage(), c.stage);
        EXPECT_EQ(m().countdown.GetDoubleValue(), c.countdown);
        EXPECT_EQ(m().lodDelay.GetDoubleValue(), c.lod);
        EXPECT_EQ(m().stageReturnPoint.GetSITID(), objects[static_cast<size_t>(c.ret)]->sit);
        EXPECT_TRUE(m().stageGoalZone == (c.goal ? O(c.goal) : qel::NoObject()));
        EXPECT_EQ(host.callArgs(e).front(), "WATCH(@user, @o99, 0, -1, 0)");
        EXPECT_EQ(m().fallPending.GetDoubleValue(), 1);
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_DeplacSurf))));
    }
}

// The shooting phases end strictly inside their distance to target 17: the first takes down its
// target and battery, the second two of each.
TEST_F(Mission, TheShootingPhasesEndStrictlyInsideTheirDistances) {
    const struct {
        int32_t place;
        double distance;
        std::vector<std::string> downs;
    } cases[] = {
        {M::kScriptPlace_FinTir1, 15000, {}},
        {M::kScriptPlace_FinTir1, 14999.5, {"FXSHOWHIDE(@o17, 0, 20, 15, 150, 500, empty, empty)"}},
        {M::kScriptPlace_FinTir2, 20000, {}},
        {M::kScriptPlace_FinTir2, 19999.5,
         {"FXSHOWHIDE(@o17, 0, 20, 15, 150, 500, empty, empty)", "FXSHOWHIDE(@o18, 0, 20, 15, 150, 500, empty, empty)"}},
    };
    const auto cible = static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_Cible)));
    const auto cible2 = static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_Cible2)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        host.MoveObject(host.User(), 0, 50, 0);
        host.MoveObject(*objects[17], c.distance, 0, 0);
        host.MoveObject(*objects[18], 0, 0, 0);  // the second target's distance plays no part
        host.StartTimer(*e, cible, 1200, -1, true);
        host.StartTimer(*e, cible2, 1600, -1, true);
        host.ClearTrace();
        Run(c.place);
        EXPECT_THAT(CallsOf("FXSHOWHIDE"), ::testing::ElementsAreArray(c.downs));
        EXPECT_EQ(host.TimerPending(*e, cible), c.downs.empty());
        EXPECT_EQ(host.TimerPending(*e, cible2), c.downs.size() != 2);
        host.StopTimers(*e, cible);
        host.StopTimers(*e, cible2);
    }
}

// Every 1234 ms from the load a player off the board is put back on it; the hint shows on the
// first run only, whatever the player rides then.
TEST_F(Mission, TheBoardCheckMountsAPlayerWhoRidesNothingAndHintsOnce) {
    const std::string hint = "DISPLAYLABEL(8, no-id, 3, no-id, -100, 40, 255, 0.1, 0.9, 0, 9000)";
    host.User().attributes[aid::AID_PLAYER_MOUNT] = O(5);  // another mount
    host.Advance(1233);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ::testing::Not(Contains(hint)));
    host.ClearTrace();
    host.Advance(1);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre(hint));
    EXPECT_FALSE(host.User().attributes.count(aid::AID_ACTION_ARG1));
    EXPECT_EQ(m().montageRuns.GetDoubleValue(), 1);
    host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject();
    host.ClearTrace();
    host.Advance(1234);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ::testing::Not(Contains(hint)));
    EXPECT_TRUE(host.User().attributes[aid::AID_ACTION_ARG1] == O(1));
    EXPECT_EQ(host.User().attributes[aid::AID_ACTION].GetDoubleValue(), 23);
    EXPECT_EQ(m().montageRuns.GetDoubleValue(), 2);
}

// What each stage's set-up and the two battery starters arm, with their periods.
TEST_F(Mission, EachSetUpArmsItsChecksWithTheirPeriods) {
    using P = std::pair<int32_t, int>;
    const struct {
        int32_t place;
        std::vector<P> armed;
    } cases[] = {
        {M::kScriptPlace_Etape1, {{M::kScriptPlace_TombeEtape1, 2000}}},
        {M::kScriptPlace_Etape2, {{M::kScriptPlace_EtapeTime, 1000}}},
        {M::kScriptPlace_Etape3, {{M::kScriptPlace_TombeEtape3, 2000}}},
        {M::kScriptPlace_Etape4,
         {{M::kScriptPlace_EtapeTime, 1000}, {M::kScriptPlace_TombeEtape4, 2000}, {M::kScriptPlace_DirePhrase, 10000}}},
        {M::kScriptPlace_Etape5,
         {{M::kScriptPlace_Cible, 1200}, {M::kScriptPlace_InitCible2, 2200}, {M::kScriptPlace_InitCible3, 3200},
          {M::kScriptPlace_TombeEtape5, 400}}},
        {M::kScriptPlace_InitCible2, {{M::kScriptPlace_Cible2, 1600}}},
        {M::kScriptPlace_InitCible3, {{M::kScriptPlace_Cible3, 2000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        std::vector<std::string> armed;
        for (const auto& [place, ms] : c.armed)
            armed.push_back("STARTLOGIC(id#" + std::to_string(KeyOf(place)) + ", " + std::to_string(ms) + ", -1, empty)");
        host.ClearTrace();
        Run(c.place);
        EXPECT_THAT(ArgsOf("STARTLOGIC"), ::testing::ElementsAreArray(armed));
    }
}

// The scene by stage: entries 2 and 7 to 12 of the scenery shown or hidden, the detail distance
// set in stages 1 and 3 only; any other stage shows and hides nothing. The fall ends either way.
TEST_F(Mission, TheSceneUpdateShowsEachStagesSceneryAndEndsTheFall) {
    const struct {
        double stage;
        double lod;         // afterwards, from 1234
        const char* shown;  // entries 2, 7, 8, 9, 10, 11, 12; empty: none treated
    } cases[] = {{1, 30000, "0110000"}, {2, 1234, "0011100"}, {3, 60000, "0000110"}, {4.6, 1234, "0000011"},
                 {5, 1234, "0000001"},  {16, 1234, "1000000"}, {0, 1234, ""},        {6, 1234, ""}, {17, 1234, ""}};
    const int entries[7] = {2, 7, 8, 9, 10, 11, 12};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        m().stage = QelData(c.stage);
        m().lodDelay = QelData(1234.0);
        m().fallPending = QelData(1.0);
        std::vector<std::string> expected;
        for (size_t k = 0; c.shown[k]; ++k)
            expected.push_back(std::string(c.shown[k] == '1' ? "SHOW" : "HIDE") + "(@s" + std::to_string(entries[k]) + ")");
        host.ClearTrace();
        Run(M::kScriptPlace_UpdateScene);
        std::vector<std::string> treated;
        for (const std::string& call : host.callArgs(e))
            if (call.rfind("SHOW(", 0) == 0 || call.rfind("HIDE(", 0) == 0) treated.push_back(call);
        EXPECT_THAT(treated, ::testing::ElementsAreArray(expected));
        EXPECT_EQ(m().lodDelay.GetDoubleValue(), c.lod);
        EXPECT_EQ(m().fallPending.GetDoubleValue(), 0);
        EXPECT_EQ(host.callArgs(e).back(), "STOPLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_UpdateScene)) + ")");
    }
}

// A flash drives the four lights in their order, then the ambient light and the fog, each taking
// the handle the one before gave back, then its two sounds on the sound handle.
TEST_F(Mission, AFlashChainsItsHandlesThroughTheLightsTheFogAndTheSounds) {
    const char* names[] = {"light475", "light476", "light466", "light478"};
    for (int k = 0; k < 4; ++k) {
        Object& light = host.CreateObject(names[k]);
        host.Write(*e, std::vector<int32_t>{aid::AID_1_475, aid::AID_1_476, aid::AID_1_466, aid::AID_1_478}[k], Obj(light));
    }
    m().scratchValue1 = QelData(501.0);
    m().scratchHandle = QelData(502.0);
    host.ClearTrace();
    Run(M::kScriptPlace_EclairsPuissant2);
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0], "STOPLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_EclairsPuissant2)) + ")");
    auto back = [](const std::string& call, const std::string& slot) { return call.substr(call.find(slot + "=") + slot.size() + 1); };
    std::string handle = "501";
    const char* order[] = {"@light478", "@light466", "@light476", "@light475"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_THAT(calls[1 + k], qel::test::Like("STARTANIMLIGHT(" + std::string(order[k]) + ", empty, empty, empty, empty, 1, 1, 1, "
                                                  "0.8, empty, empty, empty, empty, empty, empty, empty, 0.17, 10, 1, " +
                                                  handle + ", empty) *"));
        handle = back(calls[1 + k], "[19]");
    }
    EXPECT_THAT(calls[5], qel::test::Like("STARTANIMAMBIENTLIGHT(empty, empty, empty, 1, 1, 1, 0.7, 10, 1, " + handle + ", empty) *"));
    handle = back(calls[5], "[9]");
    EXPECT_THAT(calls[6], qel::test::Like("STARTANIMFOG(empty, empty, 0, 0, empty, empty, empty, 1, 1, 1, empty, empty, empty, 0.2, 9, "
                                          "1, " + handle + ", empty) *"));
    EXPECT_EQ(back(calls[6], "[16]"), host.Describe(m().scratchValue1));
    EXPECT_THAT(calls[7], qel::test::Like("SOUNDSTART2(id#195, 30, 50, 100, 0, 0, 0, 502) *"));
    EXPECT_THAT(calls[8], qel::test::Like("SOUNDSTART2(id#200, 40, 50, 100, 0, 0, 0, " + back(calls[7], "[7]") + ") *"));
    EXPECT_EQ(back(calls[8], "[7]"), host.Describe(m().scratchHandle));
}

// Event 5: the player is taken away, and 2500 ms later comes back in the ordinary world's scene
// at object 64, the loops of the end place changed for those of the return.
TEST_F(Mission, TheReturnSwitchesTheSceneAndItsLoopsAfterTwoAndAHalfSeconds) {
    host.Advance(3000);  // the load's restart is over
    m().ambientLoopHandle = QelData(601.0);
    m().returnLoopHandle1 = QelData(602.0);
    m().returnLoopHandle2 = QelData(603.0);
    m().scratchHandle = QelData(604.0);
    m().extraSoundHandle = QelData(605.0);
    host.ClearTrace();
    Signal(5);
    EXPECT_THAT(ArgsOf("FXSHOWHIDE"), Contains("FXSHOWHIDE(@user, 2, 20, 15, 150, 2000, empty, empty)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(qel::test::Like("SOUNDSTART2(id#200, 25, 50, 100, 0, 0, 0, 604) *"),
                                                    "SOUNDSTART2(id#213, 40, 50, 100, 0, 0, 0, 605) \u2192 [7]=" +
                                                        host.Describe(m().extraSoundHandle)));
    host.ClearTrace();
    host.Advance(2499);
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), IsEmpty());
    host.Advance(1);
    std::vector<std::string> scenery;
    for (const std::string& c : host.callArgs(e))
        if ((c.rfind("SHOW(@s", 0) == 0 || c.rfind("HIDE(@s", 0) == 0)) scenery.push_back(c);
    EXPECT_THAT(scenery, ElementsAre("SHOW(@s2)", "HIDE(@s3)", "HIDE(@s4)", "HIDE(@s7)", "HIDE(@s8)", "HIDE(@s9)",
                                     "HIDE(@s10)", "HIDE(@s11)", "SHOW(@s12)"));
    EXPECT_EQ(host.User().parent, objects[64]->index);
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(601)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains("SOUNDSTART2(id#205, 25, 50, 90, 1, 0, 0, 602) \u2192 [7]=" +
                                                 host.Describe(m().returnLoopHandle1)));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains("SOUNDSTART2(id#214, 10, 50, 90, 1, 0, 1600, 603) \u2192 [7]=" +
                                                 host.Describe(m().returnLoopHandle2)));
    std::vector<std::string> started;
    for (const std::string& c : ArgsOf("STARTLOGIC"))
        for (int32_t place : {M::kScriptPlace_voixOff7, M::kScriptPlace_coupeParticles, M::kScriptPlace_AmbianceSonsFin2,
                              M::kScriptPlace_LanceCineretour})
            if (c.rfind("STARTLOGIC(id#" + std::to_string(KeyOf(place)) + ",", 0) == 0) started.push_back(c);
    auto start = [](int32_t place, int ms, const std::string& ref) {
        return "STARTLOGIC(id#" + std::to_string(KeyOf(place)) + ", " + std::to_string(ms) + ", -1, " + ref + ")";
    };
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0], start(M::kScriptPlace_voixOff7, 3502, "empty"));
    EXPECT_EQ(started[1], start(M::kScriptPlace_coupeParticles, 1002, "empty"));
    EXPECT_THAT(started[2], qel::test::Like(start(M::kScriptPlace_AmbianceSonsFin2, 1000, "?")));
    EXPECT_THAT(started[3], qel::test::Like(start(M::kScriptPlace_LanceCineretour, 1000, "?")));
}

TEST_F(Mission, AFallCheckFiresOnceWhenThePlayerDropsBelowItsReference) {
    host.Advance(2000);
    ASSERT_TRUE(Pending(M::kScriptPlace_TombeEtape1));
    objects[16]->position[1] = 0;
    host.User().position[1] = 0;  // equal heights: no fall
    host.Advance(2000);
    EXPECT_TRUE(Pending(M::kScriptPlace_TombeEtape1));
    host.User().position[1] = -1;
    host.Advance(2000);
    EXPECT_FALSE(Pending(M::kScriptPlace_TombeEtape1));
    EXPECT_EQ(m().fallPending.GetDoubleValue(), 1);
}

// Each stage's fall check against its own reference object: level is no fall, below it is.
TEST_F(Mission, EachFallCheckComparesThePlayerWithItsOwnReference) {
    const struct {
        int32_t place;
        int reference;
    } cases[] = {{M::kScriptPlace_TombeEtape1, 16},
                 {M::kScriptPlace_TombeEtape3, 49},
                 {M::kScriptPlace_TombeEtape4, 23},
                 {M::kScriptPlace_TombeEtape5, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        m().fallPending = QelData(0.0);
        for (const auto& other : cases) objects[static_cast<size_t>(other.reference)]->position[1] = -50;
        objects[static_cast<size_t>(c.reference)]->position[1] = 10;
        host.User().position[1] = 10;
        Run(c.place);
        EXPECT_EQ(m().fallPending.GetDoubleValue(), 0);
        host.User().position[1] = 9.5;
        host.ClearTrace();
        Run(c.place);
        EXPECT_THAT(ArgsOf("STOPLOGIC"), ::testing::Contains("STOPLOGIC(id#" + std::to_string(KeyOf(c.place)) + ")"));
        EXPECT_EQ(m().fallPending.GetDoubleValue(), 1);
        host.Advance(3000);
    }
}

// Stage 4 repeats its hint ten seconds after its set-up.
TEST_F(Mission, StageFourSaysItsHintAfterTenSeconds) {
    Run(M::kScriptPlace_Etape4);
    host.ClearTrace();
    host.Advance(9999);
    EXPECT_THAT(ArgsOf("SHOWOUTPUTENCENTRY"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(ArgsOf("SHOWOUTPUTENCENTRY"), ElementsAre("SHOWOUTPUTENCENTRY(no-id, 26)"));
}

// The countdown: stage 2 starts again at its start value, stage 4 at 200 from its first
// checkpoint, any other stage at 200; the time-out stops both fall checks, also while a fall is
// being handled, which then brings the player back by itself.
TEST_F(Mission, TheCountdownRestartsTheStageWhenItRunsOut) {
    const auto tombe1 = static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_TombeEtape1)));
    const auto tombe4 = static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_TombeEtape4)));
    const struct {
        double stage;
        double restart;
        bool checkpoint;
        double fallPending;
    } cases[] = {{2, 90, false, 0}, {4, 200, true, 0}, {3, 200, false, 0}, {4, 200, true, 1}, {2, 90, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.fallPending ? " during a fall" : ""));
        m().stage = QelData(c.stage);
        m().countdownStart = QelData(90.0);
        m().countdown = QelData(0.0);
        m().fallPending = QelData(c.fallPending);
        m().objectPile.PileSet(5, O(5));
        host.StartTimer(*e, tombe1, 500, -1, true);
        host.StartTimer(*e, tombe4, 500, -1, true);
        host.ClearTrace();
        Run(M::kScriptPlace_EtapeTime);
        EXPECT_EQ(m().countdown.GetDoubleValue(), c.restart - 1);
        EXPECT_THAT(CallsOf("DISPLAYNUMBER"),
                    ElementsAre("DISPLAYNUMBER(6, " + std::to_string(static_cast<int>(c.restart)) +
                                ", 50, 16777215, 0.05, 0.8, 0, 4000)"));
        EXPECT_EQ(Entry5(), objects[c.checkpoint ? 65 : 5]->sit);
        EXPECT_EQ(m().fallPending.GetDoubleValue(), 1);
        EXPECT_FALSE(host.TimerPending(*e, tombe1));
        EXPECT_FALSE(host.TimerPending(*e, tombe4));
        EXPECT_EQ(CallsOf("SOUNDSTART2").size(), c.fallPending ? 0u : 1u);  // the fall-and-surf start
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_DeplacSurf))));
    }
    host.ClearTrace();
    m().countdown = QelData(37.0);
    Run(M::kScriptPlace_EtapeTime);
    EXPECT_EQ(m().countdown.GetDoubleValue(), 36);
    EXPECT_THAT(CallsOf("STOPLOGIC"), IsEmpty());
}

// A star step hands its one handle slot from call to call: the reset's timer, the sound, the
// ray's timer (after the star check has left 1 in it: stars are missing), the shrinking.
TEST_F(Mission, AStarStepCarriesItsHandleThroughItsTimersItsSoundAndItsShrinking) {
    Signal(2);
    std::vector<std::string> chain;
    for (const std::string& c : Calls())
        if (c.rfind("STARTLOGIC(", 0) == 0 || c.rfind("SOUNDSTART2(", 0) == 0 || c.rfind("STARTANIMSCALE(", 0) == 0)
            chain.push_back(c);
    ASSERT_EQ(chain.size(), 4u);
    auto back = [](const std::string& call, const std::string& slot) { return call.substr(call.find(slot + "=") + slot.size() + 1); };
    EXPECT_THAT(chain[0], qel::test::Like("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_ResetClicEtoile5)) +
                                          ", 1000, -1, 0) *"));
    EXPECT_THAT(chain[1], qel::test::Like("SOUNDSTART2(id#196, 50, 50, 100, 0, 0, 0, " + back(chain[0], "[3]") + ") *"));
    EXPECT_THAT(chain[2], qel::test::Like("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_StopRay2)) +
                                          ", 3000, -1, 1) *"));
    EXPECT_THAT(chain[3], qel::test::Like("STARTANIMSCALE(@o131, 0.05, 0.05, 0.05, 1, 1, 1, " + back(chain[2], "[3]") +
                                          ", empty) *"));
    EXPECT_EQ(back(chain[3], "[7]"), host.Describe(m().scratchHandle));
}

TEST_F(Mission, TheThirdStarOpensTheKideoCutSceneOnce) {
    m().chrono = QelData(30.0);
    Signal(2);
    Signal(3);
    EXPECT_TRUE(host.lines("BLOCKUSER(1)").empty());
    EXPECT_EQ(m().extraPile3.PileAt(2)->GetDoubleValue(), 30);
    host.ClearTrace();
    Signal(1);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));  // step 10 took the camera
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 20);
    EXPECT_EQ(m().extraPile1.PileAt(1)->GetDoubleValue(), 30);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 1);
    host.ClearTrace();
    Signal(1);  // reported before: nothing
    EXPECT_THAT(Calls(), IsEmpty());
    host.Advance(1000);
    EXPECT_FALSE(Pending(M::kScriptPlace_ResetClicEtoile4));
    host.Advance(2000);
    EXPECT_FALSE(Pending(M::kScriptPlace_StopRay1));
}

// The opening steps of the Kideo cut-scene, each after its own delay, up to the steps that wait
// for their animations' ends; step 61 then gives step 62 a second.
TEST_F(Mission, TheKideoCutScenesOpeningStepsFollowAtTheirDelays) {
    m().cineStep = QelData(10.0);
    m().returnLoopHandle1 = QelData(611.0);
    m().returnLoopHandle2 = QelData(612.0);
    m().kideoSoundHandle3 = QelData(613.0);
    m().cameraSpeed = QelData(3.0);  // left by an earlier cut
    m().cameraMode = QelData(4.0);
    objects[67]->attributes[aid::AID_1_523] = O(153);
    host.ClearTrace();
    Run(M::kScriptPlace_CinematiqueKideo);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 20);
    EXPECT_THAT(ArgsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o67, 0, 0, 0, @o153, 0, 0, 0, 1, 0, 1, 0, 0)"));
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(611)", "SOUNDSTOP(612)"));  // the return's loops
    const std::pair<double, double> chain[] = {{1000, 30}, {3000, 40}, {500, 50}, {100, 60}, {4900, 61}};
    double step = 20;
    std::string sound;  // step 20's sound, which step 50 stops by its handle
    for (const auto& [ms, next] : chain) {
        SCOPED_TRACE(next);
        host.Advance(static_cast<int64_t>(ms) - 1);
        EXPECT_EQ(m().cineStep.GetDoubleValue(), step);
        host.ClearTrace();
        host.Advance(1);
        EXPECT_EQ(m().cineStep.GetDoubleValue(), next);
        if (step == 20) {
            EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(qel::test::Like("SOUNDSTART2(id#202, 50, 9, 100, 0, 0, 0.5, 613) *")));
            sound = host.Describe(m().kideoSoundHandle3);
        }
        if (step == 50) {
            EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + sound + ")"));
        }
        if (step == 30) {  // of emitters 8 to 16, exactly the seven from 9 to 15 go out
            std::vector<std::string> out, seven;
            for (int o = 8; o <= 16; ++o) {
                const std::string off = "FXSETPARAM(@o" + std::to_string(o) + ", 0, 0, 360, -1, -1)";
                for (const std::string& c : ArgsOf("FXSETPARAM"))
                    if (c == off) out.push_back(c);
                if (o >= 9 && o <= 15) seven.push_back(off);
            }
            EXPECT_THAT(out, ::testing::ElementsAreArray(seven));
        }
        step = next;
    }
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_CinematiqueKideo))));
    Run(M::kScriptPlace_CinematiqueKideo);  // step 61, as its animation's end runs it
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 62);
    host.Advance(999);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 62);
    host.Advance(1);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 63);
    // Step 70 gives step 71 two seconds, and 71 gives 72 two more.
    host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_CinematiqueKideo))));
    m().cineStep = QelData(70.0);
    Run(M::kScriptPlace_CinematiqueKideo);
    for (double next : {72.0, 75.0}) {
        SCOPED_TRACE(next);
        const double now = m().cineStep.GetDoubleValue();
        host.Advance(1999);
        EXPECT_EQ(m().cineStep.GetDoubleValue(), now);
        host.Advance(1);
        EXPECT_EQ(m().cineStep.GetDoubleValue(), next);
    }
}

// A mask step shrinks its mask with the shared handle, plays its sound on the handle that comes
// back, and the mask hides only when the scaling ends.
TEST_F(Mission, AMaskStepShrinksItsMaskAndHidesItAtTheScalingsEnd) {
    m().cineStep = QelData(100.0);
    m().scratchHandle = QelData(631.0);
    host.MoveObject(*objects[87], 10, 20, 30);  // the flying object, off the meeting point on each axis
    host.MoveObject(*objects[88], 15, 27, 39);
    host.ClearTrace();
    Run(M::kScriptPlace_CinematiqueKideo);
    // It flies by the way to the meeting point.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"),
                ElementsAre(qel::test::Like("STARTANIMTRANSLATE(@o87, 5, 7, 9, 1.5, 1, 1, empty, empty) *")));
    const std::vector<std::string> scales = CallsOf("STARTANIMSCALE");
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_THAT(scales[0], qel::test::Like("STARTANIMSCALE(@o104, 0.1, 0.1, 0.1, 0.4, 1, 1, 631, id#" +
                                           std::to_string(KeyOf(M::kScriptPlace_FinScaleMaskForce)) + ") *"));
    const std::string scaled = scales[0].substr(scales[0].find("[7]=") + 4);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(qel::test::Like("SOUNDSTART2(id#208, 50, 50, 100, 0, 0, 0, " + scaled + ") *")));
    EXPECT_TRUE(objects[104]->shown);
    host.Finish(std::stoi(scaled));
    EXPECT_FALSE(objects[104]->shown);
}

TEST_F(Mission, TheKideoCutScenePausesAtStepSeventyFiveUntilAnOutsideEvent) {
    m().cineStep = QelData(72.9);
    Run(M::kScriptPlace_CinematiqueKideo);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 75);
    host.Advance(10000);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 75);  // paused
    Signal(25);
    host.Advance(999);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 75);
    host.Advance(1);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 90);
    // Each run performs its step and writes the next one: the step unchanged a millisecond before
    // its delay, the next one at it.
    const auto walk = [&](double step, std::initializer_list<std::pair<double, double>> chain) {
        for (const auto& [ms, next] : chain) {
            SCOPED_TRACE(next);
            host.Advance(static_cast<int64_t>(ms) - 1);
            EXPECT_EQ(m().cineStep.GetDoubleValue(), step);
            host.Advance(1);
            EXPECT_EQ(m().cineStep.GetDoubleValue(), next);
            step = next;
        }
    };
    walk(90, {{1000, 95}, {100, 100}, {200, 105}, {700, 110}, {700, 120}, {700, 130}, {500, 140}, {500, 185}});
    // the second pause
    EXPECT_FALSE(Pending(M::kScriptPlace_CinematiqueKideo));
    Signal(24);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 186);
    walk(186, {{2000, 187}, {1000, 190}, {2000, 200}, {500, 210}, {5000, 215}, {1000, 1000}});
    host.Advance(2999);
    EXPECT_FALSE(Pending(M::kScriptPlace_voixOff8));
    host.ClearTrace();
    host.Advance(1);  // step 1000
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 1000);
    EXPECT_THAT(ArgsOf("STARTLOGIC"),
                Contains(qel::test::Like("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_voixOff8)) + ", 3420, -1, ?)")));
    EXPECT_EQ(m().placeModePile.PileAt(1)->GetDoubleValue(), 52);
}

// The return cut-scene's steps follow at 1500, 2000, 2000, 2000 and 1000 ms.
TEST_F(Mission, TheReturnCutScenesStepsFollowAtTheirDelays) {
    m().cineStep = QelData(1.0);
    m().scratchHandle = QelData(621.0);
    host.ClearTrace();
    Run(M::kScriptPlace_LanceCineretour);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 5);
    // Step 1's sound, flash and next step share the handle slot, each taking what the last gave.
    std::vector<std::string> first;
    for (const std::string& c : Calls())
        if (c.rfind("SOUNDSTART2(id#202,", 0) == 0 || c.rfind("STARTLOGIC(", 0) == 0) first.push_back(c);
    ASSERT_EQ(first.size(), 3u);
    auto back = [](const std::string& call, const std::string& slot) { return call.substr(call.find(slot + "=") + slot.size() + 1); };
    EXPECT_THAT(first[0], qel::test::Like("SOUNDSTART2(id#202, 70, 50, 90, 0, 0, 0, 621) *"));
    EXPECT_THAT(first[1], qel::test::Like("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_EclairsPuissant2)) +
                                          ", 1000, -1, " + back(first[0], "[7]") + ") *"));
    EXPECT_THAT(first[2], qel::test::Like("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_LanceCineretour)) +
                                          ", 1500, -1, " + back(first[1], "[3]") + ") *"));
    const std::pair<double, double> chain[] = {{1500, 10}, {2000, 15}, {2000, 20}, {2000, 25}};
    double step = 5;
    for (const auto& [ms, next] : chain) {
        SCOPED_TRACE(next);
        host.Advance(static_cast<int64_t>(ms) - 1);
        EXPECT_EQ(m().cineStep.GetDoubleValue(), step);
        m().scratchHandle = QelData(622.0);
        host.ClearTrace();
        host.Advance(1);
        EXPECT_EQ(m().cineStep.GetDoubleValue(), next);
        if (step == 5 || step == 10) {  // their sounds take the handle slot
            EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(qel::test::Like("SOUNDSTART2(*, 622) *")));
        }
        step = next;
    }
    host.Advance(999);
    EXPECT_TRUE(Pending(M::kScriptPlace_LanceCineretour));
    host.Advance(1);  // step 25 ends it
    EXPECT_FALSE(Pending(M::kScriptPlace_LanceCineretour));
}

TEST_F(Mission, EventThirtyTwoPlaysTheFearCutSceneOnceFromItsFirstStep) {
    m().chrono = QelData(12.0);
    Signal(32);
    EXPECT_THAT(CallsOf("SETCAMVIBRPARAMS"), ElementsAre("SETCAMVIBRPARAMS(20, 10, 0.2)"));
    EXPECT_EQ(m().extraPile3.PileAt(7)->GetDoubleValue(), 12);
    host.Advance(2999);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 10);
    host.Advance(1);
    EXPECT_EQ(m().cineStep.GetDoubleValue(), 1000);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 1);
    host.Advance(1999);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 1);
    host.Advance(1);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 0);
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)", "BLOCKUSER(0)"));
    host.ClearTrace();
    Signal(32);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Mission, TheEndOfTheShootingEndsTheStagesAndRunsItsChain) {
    m().stage = QelData(5.0);
    m().jitterHandle1 = QelData(701.0);
    m().jitterHandle2 = QelData(702.0);
    m().jitterHandle3 = QelData(703.0);
    m().shootingLoopHandle = QelData(704.0);
    Meet(User(), O(72));
    // The jitter stops by the handles its translations gave; the loop's handle is kept.
    const std::vector<std::string> stops = ArgsOf("STOPANIMPROC");
    ASSERT_GE(stops.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(stops.begin(), stops.begin() + 3),
                ElementsAre("STOPANIMPROC(@o18, 9, 702)", "STOPANIMPROC(@o19, 9, 703)", "STOPANIMPROC(@o17, 9, 701)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains("SOUNDSTART2(id#212, 40, 50, 90, 1, 0, 500, 704) \u2192 [7]=" +
                                                 host.Describe(m().shootingLoopHandle)));
    // The targets shrink one after the other, each scaling taking the handle the one before gave.
    const std::vector<std::string> scales = CallsOf("STARTANIMSCALE");
    ASSERT_GE(scales.size(), 3u);
    const char* targets[] = {"@o18", "@o17", "@o19"};
    std::string handle = "?";
    for (int k = 0; k < 3; ++k) {
        EXPECT_THAT(scales[k], qel::test::Like("STARTANIMSCALE(" + std::string(targets[k]) + ", 0.5, 0.5, 0.5, 10, 1, 1, " +
                                               handle + ", empty) *"));
        handle = scales[k].substr(scales[k].find("[7]=") + 4);
    }
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(qel::test::Like("SOUNDSTART2(id#211, 25, 50, 100, 0, 0, 0, " + handle + ") *")));
    // Each target, carried away by its own carrier, spins fifteen turns in 15 s.
    EXPECT_THAT(ArgsOf("SETPARENT"), ElementsAre("SETPARENT(@o18, @o193)", "SETPARENT(@o17, @o194)", "SETPARENT(@o19, @o195)"));
    EXPECT_THAT(ArgsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@o18, 0, 1, 0, 5400, 1, 15, 2, 1, empty, empty)",
                                                       "STARTANIMROTATE(@o17, 0, 1, 0, 5400, 1, 15, 2, 1, empty, empty)",
                                                       "STARTANIMROTATE(@o19, 0, 1, 0, 5400, 1, 15, 2, 1, empty, empty)"));
    for (int carrier : {193, 194, 195}) EXPECT_EQ(objects[carrier]->attributes[aid::AID_ACTION].GetDoubleValue(), 6);
    // The chain, in this order: the third step, the flash, the end, the second step.
    std::vector<std::string> chain;
    for (const std::string& c : ArgsOf("STARTLOGIC"))
        for (int32_t place : {M::kScriptPlace_FinTir3_ter, M::kScriptPlace_EclairsPuissant2, M::kScriptPlace_Fin,
                              M::kScriptPlace_FinTir3_bis})
            if (c.rfind("STARTLOGIC(id#" + std::to_string(KeyOf(place)) + ",", 0) == 0) chain.push_back(c);
    auto start = [](int32_t place, int ms) {
        return "STARTLOGIC(id#" + std::to_string(KeyOf(place)) + ", " + std::to_string(ms) + ", -1, empty)";
    };
    EXPECT_THAT(chain, ElementsAre(start(M::kScriptPlace_FinTir3_ter, 10511), start(M::kScriptPlace_EclairsPuissant2, 200),
                                   start(M::kScriptPlace_Fin, 4211), start(M::kScriptPlace_FinTir3_bis, 1511)));
    EXPECT_EQ(m().shootingOver.GetDoubleValue(), 1);
    EXPECT_EQ(objects[72]->attributes[aid::AID_ACTION].GetDoubleValue(), 21);
    EXPECT_EQ(host.User().attributes[aid::AID_1_124].GetDoubleValue(), 1);
    EXPECT_FALSE(Pending(M::kScriptPlace_montageAuto));
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 1);  // the closing shot
    EXPECT_EQ(m().voiceOverBusy.GetDoubleValue(), 1);
    host.Advance(4210);
    EXPECT_TRUE(objects[72]->alive);
    m().ambientLoopHandle = QelData(705.0);
    host.ClearTrace();
    host.Advance(1);
    EXPECT_FALSE(objects[72]->alive);  // Fin
    // The load's ambient loop stops by its handle; the end place's loop takes the member.
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(705)"));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), Contains(qel::test::Like("SOUNDSTART2(id#205, 40, 50, 90, 1, 0, 1000, %) \u2192 [7]=" +
                                                                 host.Describe(m().ambientLoopHandle))));
    EXPECT_EQ(host.User().parent, objects[191]->index);
    host.ClearTrace();
    host.Advance(13000 - 4211 - 1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    host.Advance(1);  // voixOff9: the page reports
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 7, 120)", ::testing::StartsWith("QELLOGTOASP(no-id, 51, 20")));
    host.ClearTrace();
    host.Advance(6999);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, id#117)"));
    host.Advance(34000 - 20000 - 1);  // the voice-over ends 34 s after the shot began
    EXPECT_EQ(m().voiceOverBusy.GetDoubleValue(), 1);
    host.Advance(1);
    EXPECT_EQ(m().voiceOverBusy.GetDoubleValue(), 0);
    // Later goal events change nothing of the course.
    const double stage = Stage();
    Meet(User(), O(99));
    EXPECT_EQ(Stage(), stage);
}

// The end chain's later steps: their sounds and flashes share one handle slot, each call taking
// what the one before gave back; the last step stops the shooting loop by its handle.
TEST_F(Mission, TheEndChainsLaterStepsCarryTheirHandles) {
    auto back = [](const std::string& call, const std::string& slot) { return call.substr(call.find(slot + "=") + slot.size() + 1); };
    auto chain = [&](int32_t place, double handle) {
        m().scratchHandle = QelData(handle);
        host.ClearTrace();
        Run(place);
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind("STARTLOGIC(", 0) == 0 || c.rfind("SOUNDSTART2(", 0) == 0 || c.rfind("SOUNDSTOP(", 0) == 0)
                out.push_back(c);
        return out;
    };
    const std::string flash = "STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_EclairsPuissant2)) + ", 100, -1, ";
    std::vector<std::string> c = chain(M::kScriptPlace_FinTir3_bis, 561);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_THAT(c[0], qel::test::Like("SOUNDSTART2(id#211, 25, 50, 100, 0, 0, 0, 561) *"));
    EXPECT_THAT(c[1], qel::test::Like(flash + back(c[0], "[7]") + ") *"));
    c = chain(M::kScriptPlace_FinTir3_ter, 562);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_THAT(c[0], qel::test::Like(flash + "562) *"));
    EXPECT_THAT(c[1], qel::test::Like("SOUNDSTART2(id#211, 25, 50, 100, 0, 0, 0, " + back(c[0], "[3]") + ") *"));
    EXPECT_THAT(c[2], qel::test::Like("SOUNDSTART2(id#200, 40, 50, 100, 0, 0, 0, " + back(c[1], "[7]") + ") *"));
    EXPECT_EQ(c[3], "STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_FinTir3_quatro)) + ", 2000, -1, empty) \u2192 [3]=" +
                        back(c[3], "[3]"));
    m().shootingLoopHandle = QelData(563.0);
    c = chain(M::kScriptPlace_FinTir3_quatro, 564);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_THAT(c[0], qel::test::Like("SOUNDSTOP(563)*"));
    EXPECT_THAT(c[1], qel::test::Like(flash + "564) *"));
}

TEST_F(Mission, TheClosingShotLeavesAndGivesBackThePlayersPreset) {
    host.PressKey(115);  // F4
    ASSERT_EQ(m().camPreset.GetDoubleValue(), 2);
    objects[111]->attributes[aid::AID_1_301] = QelData(4.0);  // the shot's camera lasts 4 s
    // The shot's camera names its subject; the work slot still holds another camera, with another.
    objects[111]->attributes[aid::AID_1_523] = O(150);
    m().workObject2 = O(112);
    objects[112]->attributes[aid::AID_1_523] = O(151);
    m().cameraSpeed = QelData(3.0);
    m().cameraMode = QelData(4.0);
    m().scratchHandle = QelData(558.0);
    host.ClearTrace();
    Run(M::kScriptPlace_LancePetiteCineFin);
    EXPECT_THAT(ArgsOf("STARTLOGIC"), Contains("STARTLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_FinPetiteCineFin)) +
                                               ", 4000, -1, 558)"));
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 1);
    EXPECT_EQ(m().camPreset.GetDoubleValue(), 2);  // kept through CameraF2
    EXPECT_EQ(m().savedCinemaMode.GetDoubleValue(), 2);
    EXPECT_EQ(CallsOf("SETCAMERA").size(), 2u);  // the default view, then the shot
    EXPECT_EQ(ArgsOf("SETCAMERA").back(), "SETCAMERA(@o111, 0, 0, 0, @o150, 0, 0, 0, 1, 0, 1, 0, 0)");
    EXPECT_EQ(objects[111]->attributes[aid::AID_ACTION].GetDoubleValue(), 6);
    EXPECT_EQ(objects[150]->attributes[aid::AID_ACTION].GetDoubleValue(), 6);
    EXPECT_FALSE(objects[151]->attributes.count(aid::AID_ACTION));
    host.PressKey(114);  // no preset while the shot holds the camera
    EXPECT_EQ(m().camPreset.GetDoubleValue(), 2);
    host.ClearTrace();
    Run(M::kScriptPlace_FinPetiteCineFin);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 2);
    EXPECT_EQ(m().camPreset.GetDoubleValue(), 2);
    EXPECT_THAT(Calls(), Contains("SETPOSITION(@camera, 5, 30, 80, -200)"));
    EXPECT_THAT(CallsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
}

// The return cut-scene takes the camera from a preset whose code is not the preset mode's, and
// its end gives both back; an end while the scene does not hold the camera does nothing.
TEST_F(Mission, TheReturnCutSceneKeepsThePresetAndTheModeApartAndGivesThemBack) {
    host.PressKey(117);  // F6
    ASSERT_EQ(m().camPreset.GetDoubleValue(), 4);
    ASSERT_EQ(m().inCinema.GetDoubleValue(), 2);
    objects[182]->attributes[aid::AID_1_523] = O(152);
    m().cameraSpeed = QelData(3.0);
    m().cameraMode = QelData(4.0);
    host.ClearTrace();
    Run(M::kScriptPlace_CineRetour);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 1);
    EXPECT_EQ(m().savedCinemaMode.GetDoubleValue(), 2);
    EXPECT_EQ(m().savedCamPreset.GetDoubleValue(), 4);
    EXPECT_EQ(m().camPreset.GetDoubleValue(), 4);
    EXPECT_EQ(ArgsOf("SETCAMERA").back(), "SETCAMERA(@o182, 0, 0, 0, @o152, 0, 0, 0, 0, 0, 2, 0, 0)");
    EXPECT_THAT(ArgsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(1)"));
    EXPECT_EQ(objects[182]->attributes[aid::AID_ACTION].GetDoubleValue(), 6);
    EXPECT_EQ(objects[152]->attributes[aid::AID_ACTION].GetDoubleValue(), 6);
    host.ClearTrace();
    Run(M::kScriptPlace_FinCineRetour);
    EXPECT_EQ(m().inCinema.GetDoubleValue(), 2);
    EXPECT_EQ(m().camPreset.GetDoubleValue(), 4);
    EXPECT_EQ(ArgsOf("SETCAMERA").front(), "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0)");
    EXPECT_THAT(ArgsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
    for (double mode : {2.0, 0.0}) {
        SCOPED_TRACE(mode);
        m().inCinema = QelData(mode);
        host.ClearTrace();
        Run(M::kScriptPlace_FinCineRetour);
        EXPECT_THAT(host.callArgs(e),
                    ElementsAre("STOPLOGIC(id#" + std::to_string(KeyOf(M::kScriptPlace_FinCineRetour)) + ")"));
        EXPECT_EQ(m().inCinema.GetDoubleValue(), mode);
    }
}

// A change of place leaves the situation only for the player bound for the leave place (1000):
// another requester bound there, or the player bound for a place of no scenery, asks nothing.
TEST_F(Mission, OnlyThePlayerBoundForTheLeavePlaceLeavesTheSituation) {
    const struct {
        bool player;
        double target;
        bool leaves;
        double placeAfter;
    } cases[] = {{true, 1000, true, 1000}, {false, 1000, false, 1}, {true, 3, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " to " + std::to_string(c.target));
        m().currentPlace = QelData(1.0);
        m().actionRequester = c.player ? User() : O(30);
        m().targetPlace = QelData(c.target);
        host.ClearTrace();
        Run(M::kScriptPlace_nouveauLieu);
        EXPECT_EQ(m().currentPlace.GetDoubleValue(), c.placeAfter);
        // The player's old place keeps its tracker and mode; the leave asks the next-level question.
        std::vector<std::string> expected;
        if (c.player) expected = {"SETPILEINDEX([no-object], 1, no-object)", "SETPILEINDEX([0], 1, 0)"};
        if (c.leaves) {
            expected.push_back("ITER(@user, id#" + std::to_string(M::kChercheVoleur) + ")");
            expected.push_back("ASKQUESTION(" + std::to_string(M::QUESTION_NEXT_LEVEL) + ", id#" +
                               std::to_string(M::kFinMission) + ")");
        }
        EXPECT_EQ(host.callArgs(e), expected);
    }
}

// The player going from place 1 to place 2: the old place keeps its requester and mode, and the
// requester is told the ambience ends (action 5); the new place's requester is taken up and told
// it starts (action 4), and the mode saved with it comes back.
TEST_F(Mission, ThePlayerEnteringAPlaceHandsTheAmbienceFromTheOldPlacesRequesterToTheNewOnes) {
    m().placeTrackers = qel::test::Pile({O(40), O(41)});
    m().placeModePile = qel::test::Pile({QelData(3.0), QelData(7.0)});
    m().placeModeSavePile = qel::test::Pile({QelData(0.0), QelData(9.0)});
    m().currentPlace = QelData(1.0);
    m().ambienceRequester = O(42);
    m().ambienceMode = QelData(5.0);
    m().actionRequester = User();
    m().targetPlace = QelData(2.0);
    Run(M::kScriptPlace_nouveauLieu);
    EXPECT_EQ(m().currentPlace.GetDoubleValue(), 2);
    EXPECT_EQ(objects[42]->attributes[aid::AID_ACTION].GetDoubleValue(), 5);
    EXPECT_EQ(objects[41]->attributes[aid::AID_ACTION].GetDoubleValue(), 4);
    EXPECT_EQ(objects[40]->attributes.count(aid::AID_ACTION), 0u);
    EXPECT_EQ(m().ambienceRequester, O(41));
    EXPECT_EQ(m().placeAmbienceMode.GetDoubleValue(), 7);
    EXPECT_EQ(m().ambienceMode.GetDoubleValue(), 9);
    EXPECT_EQ(*m().placeTrackers.PileAt(1), O(42));
    EXPECT_EQ(*m().placeTrackers.PileAt(2), O(41));
    EXPECT_EQ(qel::test::PileNumbers(m().placeModeSavePile), (std::vector<double>{5, 9}));
}

// Run by the engine's key only: the stage-5 goal leaves the world and the user gets the controls back.
TEST_F(Mission, TheGoalsRemovalKillsItAndFreesTheUser) {
    host.ClearTrace();
    Run(M::kScriptPlace_PuDePogo);
    EXPECT_THAT(ArgsOf("KILL"), ElementsAre("KILL(@o72)"));
    EXPECT_THAT(ArgsOf("BLOCKUSER"), ElementsAre("BLOCKUSER(0)"));
    EXPECT_FALSE(objects[72]->alive);
    EXPECT_TRUE(objects[71]->alive);
}

TEST_F(Mission, TheCameraTestFollowsTheMount) {
    Run(M::kScriptPlace_TestCamera);
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), IsEmpty());
    host.User().attributes[aid::AID_PLAYER_MOUNT] = O(1);
    Run(M::kScriptPlace_TestCamera);
    EXPECT_THAT(CallsOf("SETCAMERAPOS"), ElementsAre("SETCAMERAPOS(0.8)"));
    EXPECT_EQ(m().camPosApplied.GetDoubleValue(), 0.8);
}

// Each rain colour paints the emitter's two colours, then the rain pours.
TEST_F(Mission, EachRainColourPaintsItsTwoColours) {
    const std::string colours[5][2] = {{"0, 255, 0", "0, 204, 0"},
                                       {"0, 0, 255", "0, 0, 204"},
                                       {"255, 0, 0", "204, 0, 0"},
                                       {"255, 128, 192", "204, 102, 153"},
                                       {"128, 0, 255", "102, 0, 204"}};
    for (int code = 1; code <= 5; ++code) {
        SCOPED_TRACE(code);
        m().rainColour = QelData(static_cast<double>(code));
        host.ClearTrace();
        Run(M::kScriptPlace_Pluie);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@o70, 1, " + colours[code - 1][0] + ", 9999)",
                                                       "FXSETPARAM(@o70, 2, " + colours[code - 1][1] + ", 9999)",
                                                       "FXSETPARAM(@o70, 0, 50000, -9999, -9999, -9999)"));
    }
}

TEST_F(Mission, ALowEnergyBringsARainOfItsColourAndIsRaised) {
    const struct {
        double e383, e345, e330;
        double colour;
    } cases[] = {{25, 30, 30, 0}, {24.9, 30, 30, 2}, {30, 30, 10, 3}, {30, 5, 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        for (auto [a, v] : std::vector<std::pair<int32_t, double>>{{aid::AID_1_383, c.e383}, {aid::AID_1_345, c.e345},
                                                                   {aid::AID_1_330, c.e330}, {aid::AID_1_375, 40},
                                                                   {aid::AID_1_381, 40}, {aid::AID_1_418, 3},
                                                                   {aid::AID_1_419, 6}, {aid::AID_1_420, 9}})
            host.User().attributes[a] = QelData(v);
        m().rainColour = QelData(0.0);
        host.ClearTrace();
        Run(M::kScriptPlace_CheckEnergie);
        EXPECT_EQ(m().rainColour.GetDoubleValue(), c.colour);
        if (c.colour == 0) {
            EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
            continue;
        }
        EXPECT_EQ(host.User().attributes[aid::AID_ACTION].GetDoubleValue(), 27);
        EXPECT_THAT(CallsOf("FXSETPARAM"), Contains("FXSETPARAM(@o70, 0, 50000, -9999, -9999, -9999)"));
        const struct {
            double colour;
            int32_t aid;
            double raised;
        } raises[] = {{2, aid::AID_1_383, 34.9}, {3, aid::AID_1_330, 20}, {1, aid::AID_1_345, 16}};  // 16: (13+16+19)/3
        for (const auto& r : raises)
            if (r.colour == c.colour) {
                EXPECT_EQ(host.User().attributes[r.aid].GetDoubleValue(), r.raised);
            }
    }
    m().inCinema = QelData(1.0);
    host.ClearTrace();
    Run(M::kScriptPlace_CheckEnergie);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
}

// The energy check runs every 15100 ms from the load: an energy at 5 rises to 15, then to 25,
// then is passed over.
TEST_F(Mission, TheEnergyCheckRaisesALowEnergyEveryFifteenSecondsUntilItReaches25) {
    for (int32_t a : {aid::AID_1_383, aid::AID_1_345, aid::AID_1_375, aid::AID_1_381})
        host.User().attributes[a] = QelData(40.0);
    host.User().attributes[aid::AID_1_330] = QelData(5.0);
    auto energy = [&] { return host.User().attributes[aid::AID_1_330].GetDoubleValue(); };
    host.Advance(15099);
    EXPECT_EQ(energy(), 5);
    host.Advance(1);
    EXPECT_EQ(energy(), 15);
    // The rain stops 5 s after it began.
    const std::string stop = "FXSETPARAM(@o70, 0, 0, -9999, -9999, -9999)";
    host.ClearTrace();
    host.Advance(4999);
    EXPECT_THAT(ArgsOf("FXSETPARAM"), ::testing::Not(Contains(stop)));
    host.Advance(1);
    EXPECT_THAT(ArgsOf("FXSETPARAM"), Contains(stop));
    host.Advance(15099 - 5000);
    EXPECT_EQ(energy(), 15);
    host.Advance(1);
    EXPECT_EQ(energy(), 25);
    host.Advance(15100);
    EXPECT_EQ(energy(), 25);
}

// The level of detail: the near pass shows what comes nearer than the near distance, hides what
// is at it or beyond, and marks far what is beyond four times it; the far pass brings back what
// is nearer than four times it. Both limits count as away.
TEST_F(Mission, TheDetailPassesShowHideAndMarkByTheirDistances) {
    const struct {
        double state, distance;
        double afterNear, afterFar;  // the state after one near pass, after one far pass
        int nearCall;                // 1: shown, -1: hidden, 0: nothing
    } cases[] = {
        {0, 99, 1, 0, 1},  {0, 100, 0, 0, 0}, {1, 100, 0, 1, -1}, {1, 99, 1, 1, 0},   {1, 401, 2, 1, -1},
        {0, 400, 0, 0, 0}, {0, 401, 2, 0, 0}, {2, 50, 2, 0, 0},   {2, 399, 2, 0, 0},  {2, 400, 2, 2, 0},
    };
    host.MoveObject(host.User(), 0, 0, 0);
    std::vector<QelData> details, states;
    for (size_t k = 0; k < std::size(cases); ++k) {
        Object& d = host.CreateObject("d" + std::to_string(k + 1));
        host.MoveObject(d, cases[k].distance, 0, 0);
        details.push_back(Obj(d));
        states.push_back(QelData(cases[k].state));
    }
    auto write = [&](const std::vector<QelData>& pile, int32_t a) {
        QelData p;
        p.PileClear();
        for (const QelData& v : pile) p.PileAppend(v);
        host.Write(*e, a, p);
    };
    for (bool near : {true, false}) {
        SCOPED_TRACE(near ? "near" : "far");
        write(details, aid::AID_4_51);
        write(states, aid::AID_4_40);
        m().lodDelay = QelData(100.0);
        host.ClearTrace();
        Run(near ? M::kScriptPlace_GestionLODDetailProche : M::kScriptPlace_GestionLODDetailLoin);
        std::vector<std::string> expected;
        for (size_t k = 0; k < std::size(cases); ++k) {
            EXPECT_EQ(qel::test::PileNumbers(host.read(*e, aid::AID_4_40))[k], near ? cases[k].afterNear : cases[k].afterFar)
                << k + 1;
            if (near && cases[k].nearCall)
                expected.push_back("FXSHOWHIDE(@d" + std::to_string(k + 1) + ", " + (cases[k].nearCall > 0 ? "3" : "2") +
                                   ", 80, 50, 120, 2000, empty, empty)");
        }
        EXPECT_THAT(ArgsOf("FXSHOWHIDE"), ::testing::ElementsAreArray(expected));
    }
}

// The Kideo cut-scene's loop: step 72 stops it without clearing its handle, step 187 stops a
// loop under way and starts its own, step 210 stops that one and clears the handle.
TEST_F(Mission, TheKideoLoopIsStoppedByItsHandleAndClearedOnlyWhereTheStepsSay) {
    auto step = [&](double n) {
        m().cineStep = QelData(n);
        host.ClearTrace();
        Run(M::kScriptPlace_CinematiqueKideo);
        host.StopTimers(*e, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_CinematiqueKideo))));
    };
    m().kideoLoopHandle = QelData(801.0);
    step(72);
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(801)"));
    EXPECT_FALSE(m().kideoLoopHandle == QelData(0.0));
    for (double before : {0.0, 802.0}) {
        SCOPED_TRACE(before);
        m().kideoLoopHandle = QelData(before);
        step(187);
        EXPECT_EQ(ArgsOf("SOUNDSTOP"), before ? std::vector<std::string>{"SOUNDSTOP(802)"} : std::vector<std::string>{});
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#209, 50, 50, 100, 1, 0, 0, 0) \u2192 [7]=" +
                                                        host.Describe(m().kideoLoopHandle)));
    }
    const std::string loop = host.Describe(m().kideoLoopHandle);
    step(210);
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + loop + ")"));
    EXPECT_EQ(m().kideoLoopHandle.GetDoubleValue(), 0);
    step(210);
    EXPECT_THAT(ArgsOf("SOUNDSTOP"), IsEmpty());
}

// The load restarts the course 200 ms later and updates the scene after 1000 ms; its ambient
// loop goes into the member given.
TEST_F(Mission, TheLoadRestartsTheCourseAndUpdatesTheSceneAtTheirTimes) {
    host.Advance(199);
    EXPECT_THAT(ArgsOf("CHANGEMOVINGANIMATIONSPEEDS"), IsEmpty());
    host.Advance(1);  // DeplacSurf
    EXPECT_THAT(ArgsOf("CHANGEMOVINGANIMATIONSPEEDS"), ElementsAre("CHANGEMOVINGANIMATIONSPEEDS(@o1, 0)"));
    host.ClearTrace();
    host.Advance(799);
    EXPECT_THAT(ArgsOf("SHOW"), ::testing::Not(Contains("SHOW(@s7)")));
    host.Advance(1);  // UpdateScene
    EXPECT_THAT(ArgsOf("SHOW"), Contains("SHOW(@s7)"));

    Host other;
    auto& s = other.create("situation_log_2001301", M::kMissionKind, M::kMissionTable, 0, "other");
    static_cast<M*>(s.logic())->ambientLoopHandle = QelData(559.0);
    other.Activate(s, 6);
    EXPECT_THAT(other.callsOf(s, "SOUNDSTART2"),
                Contains("SOUNDSTART2(id#198, 50, 50, 90, 1, 0, 1000, 559) \u2192 [7]=" +
                         other.Describe(static_cast<M*>(s.logic())->ambientLoopHandle)));
}

// The player is placed on the scene's arrival point and nudged forward, the nudge's handle kept.
TEST_F(Mission, TheArrivalPlacesThePlayerAndKeepsTheNudgesHandle) {
    m().scratchHandle = QelData(641.0);
    host.ClearTrace();
    Run(M::kScriptPlace_PlaceJoueurSurArrivee);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre("STARTANIMTRANSLATE2(@user, 0, 0, 1, -1, 1, 1, 641, empty) \u2192 [7]=" +
                            host.Describe(m().scratchHandle)));
    EXPECT_THAT(ArgsOf("SETPOSITION"), ElementsAre("SETPOSITION(@user, 5, 0, 0, 0)"));
}

}  // namespace
