// Room 1003's frame: the runtime's frame with the room's tables, which member serves each
// attribute, Init's initial values and the script slots.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Checks the room's frame without playing the puzzle: the tables handed to the runtime, the member
// behind each attribute, the state after Init and the slot of each tested script. The rows below
// feed two tests, one for the identifiers and one for the members, so a new attribute needs its
// row here. A row holds the position after the base's attributes, the identifier and the member;
// 0x302BF is 3 above 0x2BF, or 703, so it is AID_3_703.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attribute3_30},   {2, 0x401FB, &C::objectPile},      {3, 0x101EF, &C::controller},
    {4, 0x100B9, &C::roomCamera},      {5, 0x100B8, &C::bellCamera},      {6, 0x100BC, &C::rideCamera},
    {7, 0x402E9, &C::attribute4_745},  {8, 0x400BF, &C::exitPile},        {9, 0x400B8, &C::exitValuePile},
    {10, 0x400C1, &C::returnPointPile}, {11, 0x400BA, &C::shadowLights1}, {12, 0x400BB, &C::shadowLights2},
    {13, 0x302E7, &C::attribute3_743}, {14, 0x100B5, &C::clickedObject},  {15, 0x100B7, &C::clickValue2},
    {16, 0x102BF, &C::stageValue},     {17, 0x302BF, &C::signalValue},    {18, 0x102D6, &C::rangeAnchor},
    {19, 0x102D7, &C::attribute1_727}, {20, 0x102D8, &C::linkedElement},  {21, 0x102D5, &C::plinthZone},
    {22, 0x401EE, &C::attribute4_494}, {23, 0x4020A, &C::savePile},
};

class Frame : public Room {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::PILEENTRY, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::GETDISTANCE2D, Id::SETCAMERA,
        Id::STARTLOGIC, Id::SETPARENT, Id::SETPOSITION, Id::ASKQUESTION, Id::QELLOGTOASP, Id::STOPLOGIC, Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS, Id::FXSHOWHIDE, Id::SETCAMERAPOS, Id::GETPOSITION, Id::FXSETPARAM,
        Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS, Id::GETPILESIZE,
        Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    // Stops the test early when an entry of the hand-written list above was dropped or doubled.
    ASSERT_EQ(names.size(), 29u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The loop yields 3 to 25: the 22 scripts have keys 3 to 24, and k = 23 gives LogicActivate's
    // 25.
    for (int32_t k = 1; k <= 23; ++k) keys.push_back(k + 2);
    // The base's four attributes come before the room's, which is why the first variable is 4 in
    // the next test.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // 26 and 40 are kKind and kTableShare written out, so a shifted Index enum fails here.
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 26,
                                     .tableSize = 40,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheTwentyThreeAttributesFollowTheBasesAndASignalWrittenQuietlyIsOnlyStored) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // With notification on, OnValueChanged would pass a signal of 1 on, film the room and reset it
    // to 0; the 1 that remains shows the script did not run.
    r().notifyEnabled = false;
    Clear();
    Write(aid::AID_3_703, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().signalValue), 1);
}

TEST_F(Frame, InitGivesTheInitialValuesAndTheSlotsFollowTheEntryTable) {
    Make(0);
    const C& c = r();
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare4, -1},        {&c.exitIndex, 0},      {&c.bellShifted, 0},     {&c.plinthAway, 0},
        {&c.bellBusy, 0},       {&c.plinthBusy, 0},     {&c.liquidCycle, 0},     {&c.noiseIndex, 0},
        {&c.cameraView, 0},     {&c.playerZ, 0},        {&c.soundHandle, 0},     {&c.saveValue1, 2},
        {&c.cameraPos, 0.4},    {&c.cameraPosApplied, 0.4}, {&c.cameraPosOnFoot, 0.4}, {&c.cameraPosMounted, 0.8},
        {&c.presetCameraActive, 0},
    };
    for (const auto& [member, value] : numbers) {
        // The type is checked as well as the value, because an empty member is a separate state,
        // as the next loop shows.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    // stageValue belongs here because nothing writes it before a ring in range or a ride.
    for (const QelData* m : {&c.spare1, &c.spare3, &c.player, &c.workObject, &c.spare9, &c.stageValue})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ClicObjet), 32);
    // GestionBruit is the fourteenth name in the script list, hence 13 past the first slot;
    // reordering the list moves slots and keys together.
    EXPECT_EQ(SlotOf(&C::GestionBruit), 32 + 13);
    EXPECT_EQ(SlotOf(&C::OnSave), 32 + 21);
    r().plinthBusy = QelData(1.0);  // a moving plinth stays busy: no movement's end runs without a surface
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().plinthBusy), 1);
}

}  // namespace
