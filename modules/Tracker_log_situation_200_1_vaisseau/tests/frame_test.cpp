// The spaceship scene's frame: the runtime's frame with the scene's tables (LogicActivate and
// ReadyToGo after the 24 scripts), which member serves each attribute and Init's values.
#include "base_checks.h"
#include "frame_checks.h"
#include "scene_fixture.h"

using namespace scene_test;

namespace {

// Checks the scene's wiring before any behaviour: the table entries, attribute ids and engine
// calls it registers, the member behind an attribute id, and the values Init leaves. The rows
// below serve both tests: the first takes their ids for the expected frame, the second hands the
// rows whole to the shared attribute check. The second test works on a scene that is spawned but
// not activated, so what it reads comes from its own writes and from Init. The low digits of an id
// are the number in the names: 0x101FB holds 0x1FB = 507, as in attr1_507.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x400BC, &C::rosters},         {2, 0x3001E, &C::teamSignal},     {3, 0x4001E, &C::teamPile},
    {4, 0x401FB, &C::objectPile},      {5, 0x400B9, &C::anchorPile},     {6, 0x101FB, &C::attr1_507},
    {7, 0x101EF, &C::controller},      {8, 0x100C0, &C::mountCount},     {9, 0x100B9, &C::attr1_185},
    {10, 0x300B8, &C::mountedSignal},  {11, 0x100B8, &C::lastMounted},   {12, 0x402E9, &C::attr4_745},
    {13, 0x400BF, &C::clickablePile},  {14, 0x400B8, &C::exitCodePile},  {15, 0x400C1, &C::attr4_193},
    {16, 0x400BA, &C::shadowLights1},  {17, 0x400BB, &C::shadowLights2}, {18, 0x302E7, &C::attr3_743},
    {19, 0x100B5, &C::clickedObject},  {20, 0x100B7, &C::clickSecond},   {21, 0x401EE, &C::attr4_494},
    {22, 0x4020A, &C::savePile},
};

class Frame : public Scene {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::STOPLOGIC, Id::PILEENTRY, Id::SETPARENT, Id::SETPOSITION, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
        Id::SHOW, Id::GETTRACKER, Id::NETSETVALUE, Id::STARTLOGIC, Id::QELLOGTOASP, Id::CHECKPILE, Id::ASKQUESTION,
        Id::FLOOR, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::ISPLAYER, Id::FXSHOWHIDE, Id::SETCAMERA,
        Id::SOUNDSTOP, Id::GETUSERSID, Id::SETCAMERAPOS, Id::SHOW3DLABELS, Id::SETFRICTION, Id::SETSHADOWLIGHTS,
        Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE, Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT};
    // The count is written out apart from the list, so a name added or dropped by mistake stops
    // the test here, before the frame is compared.
    ASSERT_EQ(names.size(), 31u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Keys 3 to 28 follow without a gap, which makes 27 entries with LogicActivate.
    for (int32_t k = 0; k < 26; ++k) keys.push_back(3 + k);
    // The four base attributes stand before the scene's own 22, 26 in all.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 29,
                                     .tableSize = 43,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheTwentyTwoAttributesFollowTheBasesAndInitGivesItsValues) {
    Make(0);
    r().notifyEnabled = false;  // a 1 in the team signal would run the team block
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // Init again over a visit's values: the label is handed in to the first label query.
    r().clickableIndex = QelData(2.0);
    r().label = r().labelHolder = Obj(*labels);
    // Init runs a second time on the same element, so it must itself put the old values back:
    // clickableIndex goes from 2 to 0.
    ASSERT_TRUE(host.Init(*e));
    const C& c = r();
    qel::test::ExpectStartNumbers(c.spare1, {
        {c.spare1, 8}, {c.teamNumber, 0}, {c.pieceNumber, -1}, {c.spare20, -1}, {c.spare29, 500}, {c.shipComplete, 1},
        {c.messageNumber, 18}, {c.filmCount, 0}, {c.pieceMountedByClick, 0}, {c.savedValue1, 2}, {c.savedValue2, 0.8},
        {c.savedValue6, 0}, {c.noiseStep, 0}, {c.scratchState, 0}, {c.detectDelay, 0}, {c.labelPlayer, 0},
        {c.labelPlaced, 0}, {c.pileCount2, 0}, {c.clickableIndex, 0}});
    // These must come out empty, which is not the same as the number 0; label and labelHolder held
    // an object just before.
    for (const QelData* m : {&c.labelSeat, &c.label, &c.labelHolder, &c.arrivalPoint, &c.musicHandle, &c.userId,
                             &c.teamBase})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // A script's slot is its key plus 29: the noise script has key 23 and slot 52.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::Messages), 32);
    EXPECT_EQ(SlotOf(&C::GestionBruit), 52);
    EXPECT_EQ(SlotOf(&C::OnSave), 55);
    EXPECT_EQ(SlotOf(&C::ReadyToGo), 56);
    // A click seen without a surface is not taken as the handled object either.
    r().clickedObject = QelData(4.0);
    // The two numbers differ so that a copy of the clicked object, 4, would show in the last
    // check.
    r().handledObject = QelData(7.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().handledObject), 7);
}

}  // namespace
