// The scene's frame: tables, attributes and change messages, initial values, copies, binding.
#include "base_checks.h"
#include "frame_checks.h"
#include "kiosk1207_fixture.h"

using namespace kiosk1207_test;

namespace {

// Each row holds the attribute's place in C::kAttributes, its numeric identifier and its member.
// The identifiers are spelled out, so a changed AID constant fails here instead of matching
// itself.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::value3_30},      {2, 0x401FB, &C::objectPile},     {3, 0x101EF, &C::controller},
    {4, 0x100B9, &C::cameraObject},   {5, 0x100B8, &C::codeTarget},     {6, 0x402E9, &C::pile4_745},
    {7, 0x400BF, &C::clickablePile},  {8, 0x400B8, &C::destinationPile}, {9, 0x400C1, &C::arrivalPile},
    {10, 0x400BA, &C::shadowLights1}, {11, 0x400BB, &C::shadowLights2}, {12, 0x302E7, &C::value3_743},
    {13, 0x100B5, &C::click},         {14, 0x100B7, &C::click2},        {15, 0x401EE, &C::pile4_494},
    {16, 0x4020A, &C::savePile},
};

class Frame : public Kiosk {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The same functions, in the same order, as the scene's QEL_MODULE list; a call added there
    // has to be added here and in the count below.
    const std::vector<Id> names = {
        Id::CHECKPILE,  Id::ASKQUESTION,  Id::HIDE,         Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT,
        Id::SETPOSITION, Id::SOUNDSTART2, Id::FXSHOWHIDE,   Id::PILEENTRY,  Id::STARTANIMTRANSLATE2, Id::FLOOR,
        Id::SETCAMERA,  Id::STARTLOGIC,   Id::DISPLAYLABEL, Id::QELLOGTOASP, Id::STOPLOGIC, Id::SETCAMERAPOS,
        Id::GETUSERSID, Id::ISPLAYER,     Id::SETFRICTION,  Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH,
        Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 27u);
    // The numbers are kKind, kTableShare, the first script's key and the entry count: 17 listed
    // scripts plus LogicActivate.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 21, 31, 3, 18, kAttributes, names));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
    // LogicActivate takes slot 31 and the 17 scripts follow in list order, so the last, OnSave,
    // lands at 31 + 17 = 48.
    EXPECT_EQ(qel::test::SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(qel::test::SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(qel::test::SlotOf(&C::OnSave), 48);
}

TEST_F(Frame, AttributesInitialValuesAndCopies) {
    // Flag 0 leaves the scene spawned but not activated, so no script has changed the members yet.
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // A write to either attribute posts one message but leads to no engine call, as OnValueChanged
    // only returns whether there is a surface.
    for (int32_t a : {aid::AID_3_30, aid::AID_3_743}) {
        Clear();
        Write(a, QelData(1.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << a;
        EXPECT_THAT(Calls(), IsEmpty());
    }
    Make(0);
    const C& c = r();
    // The last five values come from InitialCameraSettings, the others from InitialValues itself.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {{c.spare11, -1},       {c.codeValue, 159999}, {c.codeDone, 0},      {c.busy, 0},
                   {c.ambientChoice, 0},  {c.scratch, 0},        {c.soundHandle, 0},   {c.cameraPreset, 2},
                   {c.cameraPos, 0.8},    {c.cameraPosApplied, 0.4}, {c.cameraPosOnFoot, 0.4},
                   {c.cameraPosMounted, 0.8}, {c.presetCameraOn, 0}};
    for (const auto& i : initial) EXPECT_EQ(Num(i.member), i.value);
    EXPECT_TRUE(c.localUser.IsEmpty() && c.currentObject.IsEmpty() && c.spare39.IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.codeValue; });
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(0);
    r().busy = QelData(1.0);  // a press animation running: its end must not clear it
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // finAnimObjet returns before it reaches the line that clears the lock.
    EXPECT_EQ(Num(r().busy), 1);
}

}  // namespace
