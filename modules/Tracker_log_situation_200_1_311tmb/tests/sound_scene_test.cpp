// The sound-only scene: its frame, its set-up once per element and its eleven-row sound cycle.
#include <string>

#include "frame_checks.h"
#include "qel/random.h"
#include "sound_scene_fixture.h"

using namespace sound_scene_test;

namespace {

// The position from 1, the attribute id and the member. In the id the kind stands above bit 16:
// 0x102D3 is kind 1, number 723, the loaded flag.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101EF, &C::controller},     {2, 0x100B9, &C::value185},       {3, 0x402E9, &C::pile745},
    {4, 0x400BF, &C::clickablePile},  {5, 0x400B8, &C::ranking},        {6, 0x400C1, &C::pile193},
    {7, 0x400BA, &C::shadowLights1},  {8, 0x400BB, &C::shadowLights2},  {9, 0x401FB, &C::objectPile},
    {10, 0x102D3, &C::loaded},        {11, 0x4020A, &C::savePile},      {12, 0x100B5, &C::click},
    {13, 0x100B7, &C::click2},
};
using Id = qel::lpi::Id;
// Same order as the module's QEL_MODULE list; the frame check compares against it.
const std::vector<Id> kBinding = {Id::STOPLOGIC,    Id::SOUNDSTART2,     Id::STARTLOGIC,    Id::GETUSERSID,
                                  Id::ISPLAYER,     Id::SHOW3DLABELS,    Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER,
                                  Id::GETPILESIZE,  Id::SOUNDSETATTENUATION, Id::SOUNDSTART};

// Adds nothing to the fixture; like Load and Sound below, it only gives its tests a suite name.
class Frame : public SoundScene {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    // kKind 9, kTableShare 18, first script key 3, and 6 entries: five scripts plus LogicActivate.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 9, 18, 3, 6, kAttributes, kBinding));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"STARTLOGIC"});
}

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    qel::test::ExpectAttributeMembers<C>(host, Make(0), kAttributes);
}

// The load row {16, 80, 0, 25, 1, 50} appears here in argument order: slots 1 and 2 (25, 50),
// volume 80, slot 4 (1), a fixed 0, slot 6 (0). Handing over the controller leaves no line in this
// record, so the tests check it on the user's attributes.
const std::vector<std::string> kPlayerLoad = {
    "SOUNDSTART2(id#16, 25, 50, 80, 1, 0, 0, empty)",
    "GETUSERSID(empty)",
    "ISPLAYER(@user, empty)",
    "SHOW3DLABELS(1, 1)",
    "SHOW3DLABELS(0, 1)",
    "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
    "SETSHADOWCASTER(@user, 4)",
    "GETPILESIZE([@o1, @o2], 0, 0)",
    "SOUNDSETATTENUATION(150)",
    "SOUNDSTART(id#17, 50, 50, 90, 1, 0)",
    "STARTLOGIC(id#4, 5047, -1, empty)",
};

class Load : public SoundScene {};

// The loaded flag is never written by Init: a fresh element reads it as 0 and sets up.
TEST_F(Load, ANeverWrittenFlagSetsUpOncePlayingTheSoundLabelsShadowsControllerAndLoop) {
    // Spawning without activation separates what InitialValues wrote from what OnLoad does later.
    Make(0);
    // Init's zeros, those of the variables no method reads included.
    for (const QelData* m : {&r().spare10, &r().soundStep, &r().pileSize, &r().pileSizeAux, &r().spare15, &r().spare16,
                             &r().rearmDelay, &r().spare18, &r().spare19, &r().spare20, &r().spare21, &r().spare22,
                             &r().spare25, &r().spare26, &r().spare27, &r().loopSound}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);  // a number, not an empty value that reads as 0
        EXPECT_TRUE(*m == QelData(0.0));
    }
    // InitialValues skips spare23, so it stays empty where its neighbours hold the number 0.
    EXPECT_TRUE(r().spare23.IsEmpty());
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(kPlayerLoad)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*host.FindObject("controller")));
    EXPECT_EQ(Num(r().loaded), 1);
    Clear();
    // Run by key on the same element: the flag is now 1, so OnLoad returns true before its first
    // call.
    EXPECT_TRUE(Run(C::kOnLoad));
    EXPECT_THAT(Calls(), ::testing::IsEmpty());
}

TEST_F(Load, ANonPlayerGetsEverythingButTheLabels) {
    // Element 1 of the call is ISPLAYER's result; the 0 makes TakeLocalUser report a non-player.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make(0);
    Clear();
    host.Activate(*e, 2);
    std::vector<std::string> expected = kPlayerLoad;
    // Removes entries 3 and 4, the two SHOW3DLABELS lines; the rest must match a player's load
    // exactly.
    expected.erase(expected.begin() + 3, expected.begin() + 5);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*host.FindObject("controller")));
}

TEST_F(Load, AFlagWrittenBackToZeroSetsUpAgainAndOneSkipsIt) {
    Make(0);
    // Written before activation, the flag makes even the element's first OnLoad skip the set-up.
    Write(aid::AID_1_723, QelData(1.0));
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ::testing::IsEmpty());
    Write(aid::AID_1_723, QelData(0.0));
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(kPlayerLoad)));
}

TEST_F(Load, TheOtherScriptsDoNothing) {
    Make();
    Clear();
    // GestionBruit is left out because each run of it plays a row and starts the timer again.
    for (int32_t k : std::initializer_list<int32_t>{C::kOnEvent, C::kOnValueChanged, C::kOnSave, C::kLogicActivate}) EXPECT_TRUE(Run(k));
    EXPECT_THAT(Calls(), ::testing::IsEmpty());
}

// {sound, [1], [2], [3] volume, [4], [6]} of each row.
struct Row {
    int32_t sound;
    // The fields follow the argument order of SOUNDSTART2, not the field order of the module's
    // RoomSound rows.
    double s1, s2, volume, s4, s6;
};
// Spelled out instead of derived from kSounds, so that a change in the module's table shows up.
// Ids 10 to 15 are kSound1 to kSound1 + 5; the module's first row {S, 80, 1000, 50, 0, 55} becomes
// {10, 50, 55, 80, 0, 1000}.
const Row kRows[] = {{10, 50, 55, 80, 0, 1000}, {11, 40, 45, 90, 0, 1000}, {12, 8, 50, 100, 0, 0},
                     {10, 40, 45, 80, 0, 1000}, {13, 5, 50, 100, 0, 0},    {14, 50, 45, 85, 0, 1500},
                     {15, 50, 45, 80, 0, 1000}, {13, 10, 50, 100, 0, 0},   {14, 40, 55, 85, 0, 1500},
                     {12, 15, 50, 100, 0, 0},   {15, 40, 55, 80, 0, 1000}};

std::string RowCall(const Row& w) {
    // The literal 0 between s4 and s6 is argument 5, which no row sets. Row 0 reads
    // SOUNDSTART2(id#10, 50, 55, 80, 0, 0, 1000, empty).
    return "SOUNDSTART2(id#" + std::to_string(w.sound) + ", " + Shown(w.s1) + ", " + Shown(w.s2) +
           ", " + Shown(w.volume) + ", " + Shown(w.s4) + ", 0, " + Shown(w.s6) + ", empty)";
}

class Sound : public SoundScene {};

TEST_F(Sound, TheFirstRunComesAfter5047MsAndTheElevenRowsPlayInOrderThenAgain) {
    Make(0);
    host.Activate(*e, 2);
    EXPECT_TRUE(Pending(C::kGestionBruit));
    // Twelve runs, one more than there are rows: n = 10 plays the last row and leaves the step at
    // 0, and n = 11 must play row 0 again.
    for (int32_t n = 0; n < 12; ++n) {
        Clear();
        Run(C::kGestionBruit);
        const auto played = CallsOf("SOUNDSTART2");
        ASSERT_EQ(played.size(), 1u) << n;
        EXPECT_EQ(played[0], RowCall(kRows[n % 11])) << n;
        EXPECT_EQ(Num(r().soundStep), (n + 1) % 11) << n;
    }
}

TEST_F(Sound, RowTenWrapsToZeroAndARowOutsideTheTablePlaysNothing) {
    Make();
    // Set directly on the member, which saves ten runs to reach the last row.
    r().soundStep = QelData(10.0);
    Clear();
    Run(C::kGestionBruit);
    EXPECT_EQ(CallsOf("SOUNDSTART2"), std::vector<std::string>{RowCall(kRows[10])});
    EXPECT_EQ(Num(r().soundStep), 0);
    // The values just outside either end of the table. The run is silent but still puts the step
    // back to 0, so the cycle resumes with row 0 next time.
    for (double outside : {-1.0, 11.0}) {
        SCOPED_TRACE(outside);
        r().soundStep = QelData(outside);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_TRUE(CallsOf("SOUNDSTART2").empty());
        EXPECT_EQ(Num(r().soundStep), 0);
    }
}

TEST_F(Sound, TheNextRunComes4000To5000MsLaterAndOneRunStaysPending) {
    Make();
    // The lowest and the highest draw. The base is 4000 ms, and the top draw adds 1000, which is
    // 100 times the cycle's perDraw of 10.
    for (const auto& [draw, delay] : {std::pair{0, 4000.0}, std::pair{32767, 5000.0}}) {
        // Seeded right before the run, so that the run's delay comes from this draw.
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(Calls(), ::testing::Contains("STOPLOGIC(id#4)"));
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{"STARTLOGIC(id#4, " + Shown(delay) + ", -1, empty)"});
        // The same member held the player flag after OnLoad; a cycle run replaces it with the
        // delay.
        EXPECT_DOUBLE_EQ(Num(r().rearmDelay), delay);
    }
    // The load and both runs each started a timer for id 4; only one is left because each run
    // stops the waiting one before starting its own.
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

}  // namespace
