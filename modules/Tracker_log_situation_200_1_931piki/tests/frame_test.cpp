// The piki scene's frame: the runtime's frame with the scene's tables (its bindings with the page
// report of a yes), which member serves each attribute and Init's values.
#include "base_checks.h"
#include "frame_checks.h"
#include "scene_fixture.h"

using namespace scene_test;

namespace {

// Each row gives the position, the identifier and the member. Identifiers are written as numbers
// so that a changed constant shows up: the upper half is the first number in the name and the
// lower half the second, so 0x400C0 is 4 and 192, AID_4_192.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attr3_30},       {2, 0x4001E, &C::attr4_30},       {3, 0x400C0, &C::scenePile},
    {4, 0x401FB, &C::objectPile},     {5, 0x101EF, &C::controller},     {6, 0x100B9, &C::cameraObject},
    {7, 0x402E9, &C::attr4_745},      {8, 0x400BF, &C::clickablePile},  {9, 0x400B8, &C::exitCodePile},
    {10, 0x400C1, &C::arrivalPile},   {11, 0x400BA, &C::shadowLights1}, {12, 0x400BB, &C::shadowLights2},
    {13, 0x302E7, &C::attr3_743},     {14, 0x100B5, &C::clickedObject}, {15, 0x100B7, &C::clickSecond},
    {16, 0x401EE, &C::attr4_494},     {17, 0x4020A, &C::savePile},
};

class Frame : public Scene {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The order matters as well as the names: it repeats the list given to QEL_MODULE.
    const std::vector<Id> names = {
        Id::STOPLOGIC, Id::DISPLAYLABEL, Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::SETCAMERA,
        Id::STARTLOGIC, Id::SETCAMERAPOS, Id::SOUNDSTART2, Id::SOUNDSTOP, Id::GETUSERSID, Id::ISPLAYER,
        Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX,
        Id::CLEANPILE, Id::ADDPILE, Id::QELLOGTOASP};
    // The loop adds 3 to 24: the 21 scripts at 3 to 23, then the scene's own LogicActivate at 24.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    for (int32_t k = 0; k < 22; ++k) keys.push_back(3 + k);
    // The base contributes four attributes ahead of the scene's seventeen, which makes 21 in the
    // frame.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 25,
                                     .tableSize = 32,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheSeventeenAttributesFollowTheBasesAndInitGivesItsValues) {
    // Spawned without activation, so no script such as OnLoad has changed the members before
    // Init's values are read.
    Make(0);
    // The four base attributes take 0 to 3, so the scene's own begin at 4.
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    ASSERT_TRUE(host.Init(*e));
    const C& c = r();
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare12, -1},  {&c.spare30, 3},    {&c.spare31, 97},   {&c.spare32, 50},     {&c.spare45, 0},
        {&c.eventLatch, 0}, {&c.filmDelay, 0}, {&c.noiseStep, 0},  {&c.savedValue1, 2},  {&c.savedValue2, 0.8},
        {&c.savedValue3, 0.4}, {&c.savedValue5, 0.8}, {&c.savedValue6, 0},
        {&c.clickableIndex, 0}, {&c.sceneIndex, 0}, {&c.sceneClickIndex, 0}, {&c.messageNumber, 0},
        {&c.filmSteps, 0},  {&c.spare33, 0},    {&c.spare34, 0},    {&c.spare35, 0},      {&c.spare36, 0},
        {&c.exitCode, 0},   {&c.scratchNumber, 0}, {&c.spare39, 0}, {&c.spare40, 0},      {&c.loopIndex, 0},
        {&c.pileCount, 0},  {&c.spare44, 0},    {&c.savedValue4, 0.4},
    };
    // The type is checked apart from the value, so a member listed as 0 must really hold a number
    // and not be left empty.
    for (const auto& [member, value] : numbers) {
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    // InitialValues does not touch these five, so they must still be empty, unlike the spares set
    // to 0.
    for (const QelData* m : {&c.spare28, &c.musicHandle, &c.filmTarget, &c.filmEye, &c.currentObject})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // A script's slot is 32 plus its place, or its key plus 29: GestionMusiqueAmbiance has key 21
    // and slot 50, OnSave key 23 and slot 52. LogicActivate overrides the base's slot 31.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::Messages), 32);
    EXPECT_EQ(SlotOf(&C::GestionMusiqueAmbiance), 50);
    EXPECT_EQ(SlotOf(&C::OnSave), 52);
    // Without a surface the scene's scripts are expected to give up, as the guard at the head of
    // OnLoad does.
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
