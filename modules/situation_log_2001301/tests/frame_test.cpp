// The mission's frame: its attributes over the base's, its keys, its starting values, its load.
#include "mission_fixture.h"
#include "element_test.h"
#include "frame_checks.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace mission_test;

namespace {

// Each row pairs a one-based position with an attribute id and the member that stores it. The
// positions continue after the base's 88 entries, so row n is read as GetVariable index 88 + n:
// row 1 is 89, row 31 (objectPile) is 119 and row 59 is 147. Inserting or reordering a row
// therefore moves the indices checked below.
const qel::test::AttributeRow<M> kAttributes[] = {
    {1, aid::AID_4_496, &M::hiddenObjects}, {2, aid::AID_4_494, &M::placeTrackers},
    {3, aid::AID_4_577, &M::placeModePile}, {4, aid::AID_4_557, &M::placeModeSavePile},
    {5, aid::AID_1_479, &M::experienceCatalogue}, {6, aid::AID_4_669, &M::morningPreset},
    {7, aid::AID_4_670, &M::fineDayPreset}, {8, aid::AID_4_671, &M::badWeatherDayPreset},
    {9, aid::AID_4_672, &M::eveningPreset}, {10, aid::AID_4_673, &M::nightPreset},
    {11, aid::AID_4_674, &M::darkNightPreset}, {12, aid::AID_4_675, &M::anguishDayPreset},
    {13, aid::AID_4_676, &M::anguishNightPreset}, {14, aid::AID_4_677, &M::warmDayPreset},
    {15, aid::AID_4_678, &M::coldDayPreset}, {16, aid::AID_4_679, &M::customPreset1},
    {17, aid::AID_4_680, &M::customPreset2}, {18, aid::AID_4_681, &M::customPreset3},
    {19, aid::AID_4_682, &M::customPreset4}, {20, aid::AID_4_683, &M::customPreset5},
    {21, aid::AID_4_684, &M::customPreset6}, {22, aid::AID_4_685, &M::customPreset7},
    {23, aid::AID_4_686, &M::customPreset8}, {24, aid::AID_4_559, &M::extraPile1},
    {25, aid::AID_4_560, &M::extraPile2}, {26, aid::AID_4_561, &M::extraPile3},
    {27, aid::AID_4_562, &M::extraPile4}, {28, aid::AID_4_563, &M::extraPile5},
    {29, aid::AID_4_564, &M::extraPile6}, {30, aid::AID_4_565, &M::extraPile7},
    {31, aid::AID_OBJECT_PILE, &M::objectPile}, {32, aid::AID_4_30, &M::montagePile},
    {33, aid::AID_2_264, &M::clockStart}, {34, aid::AID_1_475, &M::ambienceLight1},
    {35, aid::AID_1_476, &M::ambienceLight2}, {36, aid::AID_1_466, &M::ambienceLight3},
    {37, aid::AID_1_478, &M::ambienceLight4}, {38, aid::AID_1_574, &M::cineStep},
    {39, aid::AID_4_463, &M::servedPile1}, {40, aid::AID_1_347, &M::servedValue1},
    {41, aid::AID_4_192, &M::fadeInArg1}, {42, aid::AID_4_185, &M::fadeInArg2}, {43, aid::AID_1_184, &M::stage},
    {44, aid::AID_1_188, &M::stageGoalZone}, {45, aid::AID_1_189, &M::servedValue2},
    {46, aid::AID_1_481, &M::stageReturnPoint}, {47, aid::AID_1_573, &M::cibleObject},
    {48, aid::AID_1_192, &M::servedValue3}, {49, aid::AID_1_185, &M::servedCamera},
    {50, aid::AID_4_51, &M::lodObjectPile}, {51, aid::AID_4_40, &M::lodStatePile},
    {52, aid::AID_1_51, &M::lodDelay}, {53, aid::AID_CLICKABLE_PILE, &M::clickablePile},
    {54, aid::AID_RANKING, &M::exitCodePile}, {55, aid::AID_CLICK, &M::clickValue},
    {56, aid::AID_CLICK_2, &M::clickValue2}, {57, aid::AID_1_494, &M::cameraObject},
    {58, aid::AID_SHADOW_LIGHTS_1, &M::shadowLights1}, {59, aid::AID_SHADOW_LIGHTS_2, &M::shadowLights2},
};

// Checks the first, a middle and the last own entry, so a shift anywhere between them shows up as
// a wrong id. The total follows from the table: 88 + 59 = 147.
TEST_F(Mission, ListsItsFiftyNineAttributesAfterTheBasesEightyEight) {
    int32_t a = 0;
    QelData v(42.0);
    EXPECT_EQ(m().GetVariableCount(), 147);
    ASSERT_TRUE(m().GetVariable(89, a, v));
    EXPECT_EQ(a, aid::AID_4_496);
    EXPECT_EQ(v.PileSize(), 15);
    ASSERT_TRUE(m().GetVariable(119, a, v));
    EXPECT_EQ(a, aid::AID_OBJECT_PILE);
    ASSERT_TRUE(m().GetVariable(147, a, v));
    EXPECT_EQ(a, aid::AID_SHADOW_LIGHTS_2);
    // The base hands the re-listed scenery pile out at its own index too: one storage.
    bool found = false;
    // The flag is assigned, not accumulated, so if the base range held this id more than once the
    // last match would decide. The 15 is the pile size already read at index 89.
    for (int32_t i = 1; i <= 88; ++i)
        if (m().GetVariable(i, a, v) && a == aid::AID_4_496) found = v.PileSize() == 15;
    EXPECT_TRUE(found);
    // Indices are one-based: 0 and -5 lie below the range and 148 is one past the last entry.
    for (int32_t bad : {0, -5, 148}) {
        // Both outputs are refilled on each pass, so the checks after the call prove that a
        // refused index leaves the caller's variables untouched.
        a = 7;
        v = QelData(42.0);
        EXPECT_FALSE(m().GetVariable(bad, a, v));
        EXPECT_EQ(a, 7);
        EXPECT_EQ(v.GetDoubleValue(), 42);
    }
    qel::test::ExpectAttributeMembers<M>(host, *e, kAttributes);
}

TEST_F(Mission, ItsOwnAttributesPostNoChangeMessageTheBasesKindThreeDoes) {
    host.Write(*e, aid::AID_1_184, QelData(3.0));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    // The trace is not cleared after the first write, so a count of exactly one also confirms that
    // the write to stage added nothing.
    host.Write(*e, aid::AID_ACTION, QelData(0.0));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    host.Write(*e, aid::AID_1_574, QelData(20.0));
    EXPECT_EQ(host.read(*e, aid::AID_1_574).GetDoubleValue(), 20);
    // An id that the element does not list makes Write return false.
    EXPECT_FALSE(host.Write(*e, 0x12345, QelData(1.0)));
}

TEST_F(Mission, InitBindsTheKeysByTheRuleAndGivesTheStartingValues) {
    // The last number is 0, as in the camera test below, which then has to call Activate itself;
    // the values read here are thus the starting ones, not those set by activation.
    auto& fresh = host.create("situation_log_2001301", M::kMissionKind, M::kMissionTable, 0, "fresh");
    M& f = *static_cast<M*>(fresh.logic());
    const int32_t first = f.M::qelLevel_.firstLogic;
    EXPECT_EQ(first, 77);
    // Entries count from the mission's first logic, 77, so entry 12 is logic 89. Entries 0 and 11
    // have key index entry + 86 (86 and 97). Entry 12 takes index 60 instead, which uses up no new
    // index, so the later entries follow entry + 85: 13 gives 98, 97 gives 182 and 108 gives 193.
    const struct {
        int32_t entry, keyIndex;
    } keys[] = {{0, 86}, {11, 97}, {12, 60}, {13, 98}, {108, 193}, {97, 182}};
    for (const auto& k : keys) EXPECT_EQ(f.GetLogicEntry(first + k.entry).key, static_cast<uint32_t>(Host::id(k.keyIndex)));
    EXPECT_EQ(f.weather.GetDoubleValue(), 2);
    EXPECT_EQ(f.pileProbe.GetDoubleValue(), -10000);
    EXPECT_EQ(f.closeTarget.GetKID(), Host::id(M::kSituationId));
    EXPECT_EQ(f.currentPlace.GetDoubleValue(), 1);
    EXPECT_EQ(f.targetPlace.GetDoubleValue(), 1);
    EXPECT_EQ(f.countdownStart.GetDoubleValue(), 100);
    EXPECT_EQ(f.camPosOnFoot.GetDoubleValue(), 0.4);
    EXPECT_EQ(f.camPosMounted.GetDoubleValue(), 0.8);
    EXPECT_EQ(f.maskKind.GetKID(), -1);
    EXPECT_TRUE(qel::IsFree(f.restartObject));
    // These members must hold a stored value, unlike objectPile and returnLoopHandle1, which start
    // empty. Despite the loop variable's name, camPosApplied holds 0.4, the same number as
    // camPosOnFoot.
    for (const QelData* zero : {&f.shootingOver, &f.inCinema, &f.extraSoundHandle, &f.camPosApplied})
        EXPECT_FALSE(zero->IsEmpty());
    EXPECT_EQ(f.shootingOver.GetDoubleValue(), 0);
    EXPECT_EQ(f.inCinema.GetDoubleValue(), 0);
    EXPECT_EQ(f.extraSoundHandle.GetDoubleValue(), 0);
    EXPECT_EQ(f.camPosApplied.GetDoubleValue(), 0.4);
    EXPECT_EQ(f.kideoNotYetRun.GetDoubleValue(), 1);
    EXPECT_TRUE(f.objectPile.IsEmpty());
    EXPECT_TRUE(f.returnLoopHandle1.IsEmpty());
    EXPECT_EQ(f.GetKid(), Host::id(M::kMissionKind));
    EXPECT_EQ(f.GetType(), qel::LOGICTYPE_DERIVED);
    // The key of entry 60 runs the mission's OnLoad, not the base's.
    host.ClearTrace();
    // Index 60 is the one bound to the mission's own entry 12 above. The trace is cleared first,
    // so a FOGOFF line can only come from this run.
    host.RunIndex(fresh, 60);
    EXPECT_FALSE(host.lines("FOGOFF").empty());
}

TEST_F(Mission, AShortTableOrAnotherKindIsRefused) {
    // One entry too few is enough for refusal; the next line keeps the full table and changes only
    // the kind.
    EXPECT_THROW(host.create("situation_log_2001301", M::kMissionKind, M::kMissionTable - 1), std::runtime_error);
    EXPECT_THROW(host.create("situation_log_2001301", 78, M::kMissionTable), std::runtime_error);
}

TEST_F(Mission, ActivationSetsTheFirstStageTheTimersTheCameraKeysAndTheExitClick) {
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(m().stageGoalZone.GetSITID(), objects[6]->sit);
    EXPECT_EQ(m().stageReturnPoint.GetSITID(), objects[2]->sit);
    for (int32_t place : {M::kScriptPlace_UpdateScene, M::kScriptPlace_DeplacSurf, M::kScriptPlace_montageAuto,
                          M::kScriptPlace_CheckEnergie})
        EXPECT_TRUE(Pending(place));
    // Codes 113 to 117 are the Windows virtual keys F2 to F6. ASSERT stops the test on a missing
    // binding before the lookup by subscript below.
    for (int32_t vk = 113; vk <= 117; ++vk) ASSERT_TRUE(host.keyBindings.count(vk));
    // Index 182 is the key of the mission's entry 97 in the starting-values test.
    EXPECT_EQ(host.keyBindings[113].key, static_cast<uint32_t>(Host::id(182)));
    EXPECT_EQ(m().camPreset.GetDoubleValue(), 0);  // the first CameraF2 changed nothing
    EXPECT_EQ(m().rainEmitter.GetSITID(), objects[70]->sit);
    // The exit object asks the exit question, answered through Sortir.
    host.Click(*objects[200]);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#89)"));
    // The exit code is written after the question is asked but before it is answered, and the 12
    // comes back as the last argument of the report.
    host.Write(*e, aid::AID_RANKING, qel::test::Pile({QelData(12.0)}));
    host.AnswerQuestion(1);
    EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 5, 12)"));
}

TEST(MissionLoad, WithoutACameraObjectNoCameraKeyIsBound) {
    Host host;
    auto& e = host.create("situation_log_2001301", M::kMissionKind, M::kMissionTable, 0);
    // The camera object has to be cleared between creation and activation, because activation is
    // what binds the camera keys. That is why this test builds its own host instead of using the
    // fixture's.
    host.Write(e, aid::AID_1_494, QelData(0.0));
    host.Activate(e, 6);
    EXPECT_FALSE(host.keyBindings.count(113));
    EXPECT_TRUE(host.lines("SETCAMERA(").empty());
}

TEST_F(Mission, LoadRemovesACarriedMaskASecondLater) {
    // A second scene whose user carries a mask and another object.
    Host other;
    Object& mask = other.CreateObject("mask");
    mask.kind2 = Host::id(M::kMaskKind);
    Object& cap = other.CreateObject("cap");
    // The pile must be in place before the mission is created in the next step, since loading
    // looks for the mask. The mask sits second, behind an object without that kind, so the search
    // has to go past the first item and leave the cap alone.
    other.User().attributes[aid::AID_2_451] = qel::test::Pile({Obj(cap), Obj(mask)});
    auto& s = other.create("situation_log_2001301", M::kMissionKind, M::kMissionTable, 6);
    // 999 and then 1 more make 1000 milliseconds, which pins the removal to the full second.
    other.Advance(999);
    EXPECT_TRUE(mask.alive);
    other.Advance(1);
    EXPECT_FALSE(mask.alive);
    EXPECT_TRUE(cap.alive);
    // The timer is gone once it has fired, so the removal does not repeat.
    EXPECT_FALSE(other.TimerPending(s, static_cast<uint32_t>(Host::id(KeyOf(M::kScriptPlace_KillObject)))));
}

TEST_F(Mission, TheReplayQuestionReportsThreeOrThreeHundredAndOne) {
    Run(M::kScriptPlace_LanceRejouer);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(30095, id#117)"));
    // Answer 0 reports 3 and answer 1 reports 301; 2 stands for an answer that reports nothing,
    // marked by an empty string.
    for (const auto& [answer, report] : std::vector<std::pair<double, std::string>>{
             {0, "QELLOGTOASP(no-id, 5, 3)"}, {1, "QELLOGTOASP(no-id, 5, 301)"}, {2, ""}}) {
        // Without clearing, the previous answer's report would still be in the trace and break the
        // exact match.
        host.ClearTrace();
        Run(M::kScriptPlace_Rejouer, {QelData(answer)});
        if (report.empty())
            EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
        else
            EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre(report));
    }
}

TEST_F(Mission, EveryScriptNeedsASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, m()); }

// Calls add up in the trace, so the single check at the end covers both scripts.
TEST_F(Mission, TheOverriddenHooksDoNothing) {
    Run(M::kScriptPlace_NewLieuMAJ);
    Run(M::kScriptPlace_CheckPocheMain, {QelData(1.0)});
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
