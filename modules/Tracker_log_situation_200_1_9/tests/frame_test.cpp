// The zone 9 scene's frame: the runtime's frame with the scene's tables (LogicActivate keyed at
// 50 after the 48 scripts keyed from 2), which member serves each attribute and Init's values.
#include "base_checks.h"
#include "frame_checks.h"
#include "scene_fixture.h"

using namespace scene_test;

namespace {

// Each row ties a position in the scene's own attribute list, counted from 1, to an attribute
// number and the member that must hold it. The high half of the number is the kind and the low
// half the index: 0x402D3 is kind 4, index 723, hence AID_4_723. Members may share an index across
// kinds, as objectPile (0x401FB) and attr1_507 (0x101FB) do, so a row has to match on the whole
// number.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x302D0, &C::netEvent},       {2, 0x401FB, &C::objectPile},     {3, 0x101FB, &C::attr1_507},
    {4, 0x101EF, &C::controller},     {5, 0x100B9, &C::cameraObject},   {6, 0x402E9, &C::attr4_745},
    {7, 0x400BF, &C::clickablePile},  {8, 0x400B8, &C::exitCodePile},   {9, 0x400C1, &C::arrivalPile},
    {10, 0x400BA, &C::shadowLights1}, {11, 0x400BB, &C::shadowLights2}, {12, 0x302E7, &C::attr3_743},
    {13, 0x100B5, &C::clickedObject}, {14, 0x100B7, &C::clickSecond},   {15, 0x102D3, &C::scenePrepared},
    {16, 0x402D3, &C::comboSymbol1},  {17, 0x402D2, &C::comboSymbol2},  {18, 0x402D1, &C::comboSymbol3},
    {19, 0x402D0, &C::comboSymbol4},  {20, 0x402D9, &C::comboSymbol5},  {21, 0x401EE, &C::attr4_494},
    {22, 0x3001E, &C::attr3_30},      {23, 0x4020A, &C::savePile},
};

class Frame : public Scene {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The names stand in the order the scripts first use them, going by slot: CHECKPILE and
    // SOUNDSTART2 from ClicJeu, then PILEENTRY, ABS, NETSETVALUE and STARTANIMTRANSLATE2 from
    // TestSequence.
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::SOUNDSTART2, Id::PILEENTRY, Id::ABS, Id::NETSETVALUE, Id::STARTANIMTRANSLATE2,
        Id::ASKQUESTION, Id::QELLOGTOASP, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION,
        Id::FXSHOWHIDE, Id::STOPLOGIC, Id::GETTRACKER, Id::SHOW, Id::STARTLOGIC, Id::SETCAMERA, Id::FXSETPARAM,
        Id::GETUSERSID, Id::ISPLAYER, Id::SETCAMERAPOS, Id::SHOW3DLABELS, Id::SETFRICTION, Id::SETSHADOWLIGHTS,
        Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 31u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Script j has key j + 2, so the loop yields 2 to 49, ClicJeu to OnSave; LogicActivate's own
    // key 50 follows them although its slot precedes theirs.
    for (int32_t j = 0; j <= 47; ++j) keys.push_back(j + 2);
    keys.push_back(50);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 51,
                                     .tableSize = 60,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    // One name comes from near the start of the binding list and the other is its last.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheTwentyThreeAttributesFollowTheBasesAndOnlyKindThreePosts) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    r().notifyEnabled = false;  // a number written into AID_NET_EVENT would run its action and be spent
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    int32_t got = 0;
    QelData value;
    // Own attributes follow the base's four, so row 15 of the table is variable 4 + 15 = 19.
    ASSERT_TRUE(r().GetVariable(4 + 15, got, value));
    EXPECT_EQ(got, aid::AID_1_723);
    Clear();
    // These two writes cover kinds 1 and 4, which must change silently; the write below is the
    // kind 3 one.
    Write(aid::AID_1_723, QelData(1.0));
    Write(aid::AID_OBJECT_PILE, Pile({}));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    // A number not above 0 makes OnValueChanged return before it runs an action or writes -99, so
    // -3 exercises the post without side effects.
    Write(aid::AID_NET_EVENT, QelData(-3.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302D0, -3)"));
}

TEST_F(Frame, InitSetsTheScriptNumbersAndSavedValuesAndLeavesEveryAttributeEmpty) {
    Make(0);
    const C& c = r();
    const std::pair<const QelData*, double> numbers[] = {
        {&c.spare11, -1},     {&c.clickableIndex, 0}, {&c.spare25, 0},      {&c.enteredCode, 0},
        {&c.filmSteps, 0},    {&c.questionPending, 0}, {&c.spare48, 0},     {&c.loopIndex, 0},
        {&c.clickSoundHandle, 0}, {&c.savedValue1, 2}, {&c.savedValue2, 0.8}, {&c.savedValue3, 0.4},
        {&c.savedValue4, 0.4}, {&c.savedValue5, 0.8}, {&c.savedValue6, 0},
    };
    // The type is checked as well as the value, since an empty variable is a different state from
    // the number 0.
    for (const auto& [member, value] : numbers) {
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*member), value);
    }
    for (const QelData* m : {&c.netEvent, &c.scenePrepared, &c.attr3_30, &c.filmTarget, &c.filmEye, &c.userId,
                             &c.currentObject, &c.monolithPart})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::ClicJeu), 32);
    // A script's slot is its key plus 30: Action3 comes after the two Manimak film scripts, at key
    // 18 and slot 48. Moving an entry in the script list shifts each later key and slot.
    EXPECT_EQ(SlotOf(&C::Action3), 48);
    EXPECT_EQ(SlotOf(&C::Action30), 75);
    EXPECT_EQ(SlotOf(&C::GestionMusique), 77);
    EXPECT_EQ(SlotOf(&C::OnSave), 79);
    // Without a surface the code test leaves the last match it found standing.
    r().comboFound = QelData(1.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // TestSequence zeroes comboFound right after its surface test, so a surviving 1 shows that it
    // returned before touching any state.
    EXPECT_EQ(Num(c.comboFound), 1);
}

}  // namespace
