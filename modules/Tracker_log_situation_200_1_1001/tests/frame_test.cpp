// Room 1001's frame: the runtime's frame with the room's tables, which member serves each
// attribute, Init's initial values and the script slots.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Pins what the engine sees of the room before any script has run: the table sizes and keys, the
// attribute order, the starting values and the script slots. One row here gives an attribute's
// position, its id and the member behind it; the first test takes the ids from these rows and the
// second checks the members, so both depend on the row order. The last test also runs the scripts
// without a surface and checks that the state stays as it was.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attribute3_30},  {2, 0x4001E, &C::attribute4_30},   {3, 0x401FB, &C::objectPile},
    {4, 0x101EF, &C::controller},     {5, 0x100B9, &C::roomCamera},      {6, 0x402E9, &C::attribute4_745},
    {7, 0x400BF, &C::exitPile},       {8, 0x400B8, &C::exitValuePile},   {9, 0x400C1, &C::returnPointPile},
    {10, 0x400BA, &C::shadowLights1}, {11, 0x400BB, &C::shadowLights2},  {12, 0x302E7, &C::attribute3_743},
    {13, 0x100B5, &C::clickedObject}, {14, 0x100B7, &C::attributeClick2}, {15, 0x401EE, &C::attribute4_494},
    {16, 0x4020A, &C::savePile},
};

class Frame : public Room {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::PILEENTRY, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::ASKQUESTION, Id::QELLOGTOASP,
        Id::STOPLOGIC, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE,
        Id::SETCAMERA, Id::SETCAMERAPOS, Id::STARTLOGIC, Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS,
        Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX,
        Id::CLEANPILE, Id::ADDPILE};
    // Guards the list above against a dropped or doubled name before it is compared with the
    // module's binding.
    ASSERT_EQ(names.size(), 26u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The room's 21 entries are keyed 3 to 23, which is why the kind's own record, kidIndex, is
    // 24.
    for (int32_t k = 1; k <= 21; ++k) keys.push_back(k + 2);
    // The four base attributes come first, then the sixteen rows, so the frame hands out twenty in
    // all.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 24,
                                     .tableSize = 39,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    // The two names stand second and last in the binding list, so both an early and a late import
    // are tried.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheSixteenAttributesFollowTheBasesAndTheKindThreeChangeRunsOnValueChangedQuietly) {
    Make(0);
    // Four base attributes hold indexes 0 to 3, so the room's own begin at 4.
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // Each write must post exactly one logic message and lead to no engine call, which is the
    // quiet part of the test's name.
    for (int32_t a : {aid::AID_3_30, aid::AID_3_743}) {
        Clear();
        Write(a, QelData(3.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << a;
        EXPECT_THAT(Calls(), IsEmpty()) << a;
    }
}

TEST_F(Frame, InitGivesTheInitialValuesAndTheSlotsFollowTheEntryTable) {
    Make(0);
    const C& c = r();
    // Most start at 0; the exceptions are spare12 at -1, saveValue1 at 2 and the camera positions,
    // where only the mounted one is 0.8 and the others are 0.4.
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare12, -1},     {&c.exitIndex, 0},    {&c.grille1Open, 0},    {&c.wallOpen, 0},
        {&c.grille2Open, 0},  {&c.stairsOpen, 0},   {&c.grille1Busy, 0},    {&c.wallBusy, 0},
        {&c.grille2Busy, 0},  {&c.stairsBusy, 0},   {&c.noiseIndex, 0},     {&c.spare38, 0},
        {&c.pileSize2, 0},    {&c.saveValue1, 2},   {&c.cameraPos, 0.4},    {&c.cameraPosApplied, 0.4},
        {&c.cameraPosOnFoot, 0.4}, {&c.cameraPosMounted, 0.8}, {&c.presetCameraActive, 0},
        {&c.moveHandle, 0},   {&c.clickedIndex, 0}, {&c.spare30, 0},        {&c.spare31, 0},
        {&c.exitValue, 0},    {&c.scratchValue, 0}, {&c.spare34, 0},        {&c.spare35, 0},
        {&c.spare36, 0},      {&c.spare37, 0},      {&c.loopIndex, 0},      {&c.pileSize1, 0},
        {&c.soundHandle, 0},
    };
    for (const auto& [member, value] : numbers) {
        // The type is checked beside the value because an empty member is a different state from a
        // number 0, as the next list shows.
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    for (const QelData* m : {&c.player, &c.workObject, &c.spare40, &c.attribute4_30}) EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ClicObjet), 32);
    // The room's own scripts count from slot 32, so GestionBruit is the fourteenth of them, at 45,
    // and OnSave the twentieth, at 51.
    EXPECT_EQ(SlotOf(&C::GestionBruit), 32 + 13);
    EXPECT_EQ(SlotOf(&C::OnSave), 32 + 19);
    // Without a surface nothing is taken in: the lever click leaves its work object empty and
    // each movement's end leaves its busy flag set.
    C& w = r();
    constexpr QelData C::*kBusy[] = {&C::grille1Busy, &C::wallBusy, &C::grille2Busy, &C::stairsBusy};
    w.clickedObject = Obj(host.User());
    // The flags start at 0, so they are raised first; otherwise an end method that wrongly cleared
    // one would go unnoticed.
    for (QelData C::*busy : kBusy) w.*busy = QelData(1.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, w);
    EXPECT_TRUE(w.workObject.IsEmpty());
    for (QelData C::*busy : kBusy) EXPECT_EQ(Num(w.*busy), 1);
}

}  // namespace
