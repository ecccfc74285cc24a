// The exit-question scene 10002a: its frame, the start for a player and a non-player, the
// question and its views, leaving with its packed items, staying, the relay and the labels.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture_base.h"

#include "Tracker_log_situation_200_1_10002a.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_10002a;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;
constexpr const char* kModule = "Tracker_log_situation_200_1_10002a";

// The rows follow the order of C::kAttributes, numbered from 1, with identifiers as raw numbers. A
// new attribute needs its row at the same position here.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3023D, &C::relaySignal},    {2, 0x4023D, &C::relayPile},       {3, 0x101A6, &C::linkedElement},
    {4, 0x101EF, &C::controller},     {5, 0x101EE, &C::value1_494},      {6, 0x100B9, &C::sceneCamera},
    {7, 0x100B8, &C::questionCamera}, {8, 0x402E9, &C::pile4_745},       {9, 0x400BF, &C::clickablePile},
    {10, 0x400B8, &C::ranking},       {11, 0x400C1, &C::spotPile},       {12, 0x400BA, &C::shadowLights1},
    {13, 0x400BB, &C::shadowLights2}, {14, 0x302E7, &C::value3_743},     {15, 0x401EE, &C::pile4_494},
    {16, 0x4020A, &C::savePile},
};

// An exit object, a spot, the scene and question cameras and a linked object whose AID_4_772
// pile holds the items' entries.
class Scene : public qel::test::RoomFixtureBase<C> {
protected:
    // These point at objects the host creates in the constructor; the fixture never deletes them.
    Object* exit = nullptr;
    Object* spot = nullptr;
    Object* linked = nullptr;
    Scene() : RoomFixtureBase(0) {
        exit = &host.CreateObject("exit");
        spot = &host.CreateObject("spot");
        linked = &host.CreateObject("linked");
    }
    // Spawns a new instance on each call and points e at it. The attributes are written before
    // activation because OnLoad reads them at once; flags of 0 leave the scene spawned but not
    // activated.
    void Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "scene", 0);
        // The exit object has to be entry 1, the one OnLoad registers for clicks. The second
        // object makes the pile size 2, which the start test checks.
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exit), Obj(host.CreateObject("other"))}));
        // One spot is enough, since the question sets spotNumber to 1.
        Write(aid::AID_4_193, Pile({Obj(*spot)}));
        Write(aid::AID_1_185, Obj(host.CreateObject("sceneCam")));
        Write(aid::AID_1_184, Obj(host.CreateObject("questionCam")));
        Write(aid::AID_1_422, Obj(*linked));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        if (flags) host.Activate(*e, flags);
    }
    // Fills the pile directly on the linked object, where Sortir reads it; entry k of the pile is
    // values[k - 1].
    void LinkedEntries(std::vector<double> values) {
        std::vector<QelData> pile;
        for (double v : values) pile.push_back(QelData(v));
        linked->attributes[aid::AID_4_772] = Pile(pile);
    }
};

TEST_F(Scene, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The same names in the same order as the QEL_MODULE list, so a change there has to be
    // repeated here.
    const std::vector<Id> names = {
        Id::RPILEENTRY, Id::QELLOGTOASP, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::PILEENTRY, Id::SETPARENT,
        Id::SETPOSITION, Id::FXSHOWHIDE, Id::SETCAMERA, Id::ASKQUESTION, Id::DISPLAYLABEL, Id::SETCAMERAPOS,
        Id::GETUSERSID, Id::ISPLAYER, Id::STARTLOGIC, Id::SHOW3DLABELS, Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS,
        Id::SETSHADOWCASTER, Id::CALLBACKONEVENT, Id::GETPILESIZE, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 24u);
    // 19 and 20 are written out instead of kKind and kTableShare, so a shift of the Index numbers
    // is noticed.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 19, 20, 3, 16, kAttributes, names));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
    // The scripts take virtual slots from 32 on in list order, so the fifteenth, OnSave, sits at
    // 32 + 14 = 46.
    EXPECT_EQ(qel::test::SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(qel::test::SlotOf(&C::OnSave), 46);
}

TEST_F(Scene, AttributesInitialValuesAndCopies) {
    // Without activation neither LogicActivate nor OnLoad runs, so the members still hold what
    // InitialValues gave them.
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // A fresh instance, so that nothing the attribute check did to the first one reaches the
    // values compared below.
    Make(0);
    const C& c = r();
    const struct {
        const QelData& member;
        double value;
    } initial[] = {{c.spare13, 0},          {c.spare14, -1},          {c.instructionStep, 0}, {c.spotNumber, 0},
                   {c.cameraPreset, 2},     {c.cameraPos, 0.4},       {c.cameraPosApplied, 0.4},
                   {c.cameraPosOnFoot, 0.4}, {c.cameraPosMounted, 0.8}, {c.presetCameraOn, 0}};
    for (const auto& i : initial) EXPECT_EQ(Num(i.member), i.value);
    // InitialValues leaves these three alone, so they must still be empty and not 0.
    EXPECT_TRUE(c.relaySignal.IsEmpty() && c.localUser.IsEmpty() && c.currentObject.IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.spotNumber; });
}

TEST_F(Scene, TheStartForAPlayerAndANonPlayer) {
    // Both kinds of user go through the full start; the expected list differs only in the four
    // calls a player adds after ISPLAYER.
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        host.User().player = player;
        Make();
        std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
        if (player)
            for (const char* c : {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#15, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                                  "SHOW3DLABELS(0, 1)"})
                expected.push_back(c);
        expected.push_back("SETCAMERA(@sceneCam, 0, 0, 0, @sceneCam, 0, 0, 500, 0.1, 0, 2, 0, 0)");
        // Key code 113 goes with script key 9, and so on up to 117 with 13.
        for (int32_t k = 0; k < 5; ++k)
            expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(9 + k) + ")");
        for (const char* c : {"SETSHADOWLIGHTS([@light1], [@light2])", "SETSHADOWCASTER(@user, 4)",
                              "CALLBACKONEVENT(@exit, 0, 1, id#6, aid:0x100B5, aid:0x100B7)",
                              "GETPILESIZE([@exit, @other], empty, empty)",
                              "DISPLAYLABEL(9, no-id, 44, no-id, -100, 40, 255, 0.5, 0.9, 6, 20000)",
                              "QELLOGTOASP(no-id, 10, 3)"})
            expected.push_back(c);
        // Compares the complete list in order, so an extra, missing or moved engine call in the
        // start fails here.
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
        EXPECT_EQ(Num(r().pileCount), 2);
        // Drops the recorded calls; otherwise the second pass would compare against the calls of
        // both starts.
        Clear();
    }
}

// A scene that has been started, with the start's calls cleared, so each test sees only the calls
// it causes itself.
class Loaded : public Scene {
protected:
    void SetUp() override {
        Make();
        Clear();
    }
};

TEST_F(Loaded, TheQuestionShowsTheSceneThroughTheQuestionCamera) {
    // The click goes through the callback OnLoad registered, so this covers the registration as
    // well as QuestionSortir.
    host.Click(*exit);
    // The question is asked first, then the view is reset with empty objects, and only then is the
    // question camera set.
    EXPECT_THAT(Calls(), ElementsAre("ASKQUESTION(37111, id#4)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.0001, 0, 2, 0, 0)",
                                     "SETCAMERA(@questionCam, 0, 0, 0, @questionCam, 0, 0, 500, 0.0001, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().spotNumber), 1);
}

TEST_F(Loaded, LeavingPacksTenItemsThreeEntriesEach) {
    std::vector<double> entries;
    // Entry i holds i + 3, so a packed entry number could not pass for a packed value.
    for (int32_t i = 1; i <= 30; ++i) entries.push_back(i + 3);  // 4, 5, 6, ...
    LinkedEntries(entries);
    Run(C::kQuestionSortir);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    const auto reports = CallsOf("QELLOGTOASP");
    ASSERT_THAT(reports, SizeIs(10));
    // Item 1 reads 4, 5 and 6; the first value lands in the lowest two digits and the item number
    // in front.
    EXPECT_EQ(reports[0], "QELLOGTOASP(no-id, 31, 1060504)");
    // Item 10: entries 28, 29, 30 hold 31, 32, 33.
    EXPECT_EQ(reports[9], "QELLOGTOASP(no-id, 31, 10333231)");
    EXPECT_THAT(CallsOf("RPILEENTRY").front(), Like("RPILEENTRY(@linked, aid:0x40304, 1, %)"));
    // The last read is the third entry of item 10: 10 × 3 - 2 + 2 = 30.
    EXPECT_THAT(CallsOf("RPILEENTRY").back(), Like("RPILEENTRY(@linked, aid:0x40304, 30, %)"));
    // The loop ends when the counter reaches 11, and the member keeps that value.
    EXPECT_EQ(Num(r().itemNumber), 11);
}

TEST_F(Loaded, AnswersByTheirWholePart) {
    // Asked once for all cases; spotNumber stays 1, so each staying answer finds its spot.
    Run(C::kQuestionSortir);
    // SETPARENT stands for staying and QELLOGTOASP for leaving. The answers 2 and -1 must produce
    // neither.
    const struct {
        double answer;
        bool stays, leaves;
    } cases[] = {{0.9, true, false}, {0, true, false}, {2, false, false}, {-1, false, false}, {1.5, false, true}};
    // Clearing per case keeps one answer's calls from being counted for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Clear();
        Run(C::kSortir, {QelData(c.answer)});
        EXPECT_EQ(!CallsOf("SETPARENT").empty(), c.stays);
        EXPECT_EQ(!CallsOf("QELLOGTOASP").empty(), c.leaves);
    }
}

TEST_F(Loaded, StayingPutsTheAvatarOnTheSpotAndTheViewOnTheSceneCamera) {
    // The question has to come first, because it sets the spotNumber that selects the spot.
    Run(C::kQuestionSortir);
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    // The avatar is hidden and attached to the spot before it is positioned and shown again; the
    // camera calls follow, the reset before the scene camera.
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @spot)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 0, 0)",
                                     "SETCAMERA(@sceneCam, 0, 0, 0, @sceneCam, 0, 0, 500, 0.0001, 0, 2, 0, 0)"));
}

TEST_F(Loaded, ASignalOfOneRelaysThePileOnceAndGoesBackToMinusOne) {
    // The pile is written before the signal, because the signal's write triggers the relay at
    // once.
    Write(aid::AID_4_573, Pile({QelData(7.0), QelData(8.0)}));
    // Neither value is the relay signal: the linked object must not even gain the attribute, and
    // the value must stay as written.
    for (const double signal : {0.0, 2.0}) {
        Clear();
        Write(aid::AID_3_573, QelData(signal));
        EXPECT_EQ(linked->attributes.count(aid::AID_3_573), 0u) << signal;
        EXPECT_EQ(Num(r().relaySignal), signal);
    }
    Clear();
    // The write alone runs OnValueChanged; the linked object gets the pile and a 1, while this
    // scene's own signal turns to -1.
    Write(aid::AID_3_573, QelData(1.0));
    EXPECT_THAT(qel::test::PileNumbers(linked->attributes[aid::AID_4_573]), ElementsAre(7, 8));
    EXPECT_EQ(Num(linked->attributes[aid::AID_3_573]), 1);
    EXPECT_EQ(Num(r().relaySignal), -1);
    EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1));  // the write's own, none for the -1
}

TEST_F(Loaded, TheInstructionLabelsTurnThroughEighteenToTwenty) {
    // Three labels take turns, so the fourth run shows that the counter wraps from 20 back to 18.
    for (int32_t k = 0; k < 4; ++k) Run(C::kAffichConsign);
    EXPECT_THAT(CallsOf("DISPLAYLABEL"),
                ElementsAre("DISPLAYLABEL(8, no-id, 18, no-id, -100, 35, 16777215, 0.5, 0.95, 6, 6000)",
                            "DISPLAYLABEL(8, no-id, 19, no-id, -100, 35, 16777215, 0.5, 0.95, 6, 6000)",
                            "DISPLAYLABEL(8, no-id, 20, no-id, -100, 35, 16777215, 0.5, 0.95, 6, 6000)",
                            "DISPLAYLABEL(8, no-id, 18, no-id, -100, 35, 16777215, 0.5, 0.95, 6, 6000)"));
    Clear();
    // OnEvent reports success when the scene has a surface and makes no engine call, whatever its
    // arguments.
    EXPECT_TRUE(Run(C::kOnEvent, {QelData(1.0), QelData(2.0), QelData(0.0)}));
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
