// The room's frame: its attributes and which writes post, Init's table and key mapping, the
// initial values, the kind check, copies and the binding of its entry points.
#include <string>

#include "base_checks.h"
#include "element_test.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// Checks what the room sets up around its scripts: attributes, table, keys, initial values, script
// slots, copies and engine binding. Frame makes no room of its own accord; a test calls Make to
// get one, or Fresh to get an element whose Init it runs itself. Much of it rests on numbering,
// where the base's attributes and entry come first and the room's follow, so moving one entry
// shifts the keys and slots after it. The table of attributes below serves both the test of the
// single members and the comparison of the whole frame at the end.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// Each row holds the place, the attribute id and the member behind it. The id is the kind in the
// high part and the number in the low one: 0x3001E is kind 3, number 30, and 0x400C1 is kind 4,
// number 193. The order counts, since the last test appends these ids to the base's four as they
// stand.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attribut3_30},    {2, 0x401FB, &C::pileObjets},       {3, 0x101EF, &C::controleur},
    {4, 0x100B9, &C::cameraJoueur},    {5, 0x402E9, &C::pile4_745},        {6, 0x400BF, &C::pileCliquables},
    {7, 0x400B8, &C::pileCodesSortie}, {8, 0x400C1, &C::pileApparition},   {9, 0x400BB, &C::lumieresOmbre2},
    {10, 0x302E7, &C::attribut3_743},  {11, 0x100B5, &C::objetClique},     {12, 0x100B7, &C::objetClique2},
    {13, 0x401EE, &C::pile4_494},      {14, 0x4020A, &C::pileSauvegarde},
};

class Frame : public Room {
protected:
    // Puts a new element in e without running Init, so that a test can see what a refused Init
    // leaves behind. The size is the number of records in the generated table; the default is what
    // the room needs.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "room");
        return *e;
    }
};

TEST_F(Frame, GetVariableHandsOutTheFourteenAttributesAfterTheBasesAndOnlyKindThreePosts) {
    Make(0);
    // The room's first attribute has index 4, right after the base's four.
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    Clear();
    host.Write(*e, aid::AID_3_30, QelData(4.0));
    // A single write gives a single message with the new value, and the empty call list shows that
    // no script ran on it.
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x3001E, 4)"));
    EXPECT_THAT(Calls(), IsEmpty());  // OnValueChanged does nothing with it
    // The base's own attributes fall through and post nothing.
    Clear();
    // The write succeeds although the room has no such attribute, because the base takes it; the
    // read further down gets the 5 back.
    EXPECT_TRUE(host.Write(*e, aid::AID_1_623, QelData(5.0)));
    EXPECT_TRUE(host.Write(*e, aid::AID_POS_Z, QelData(6.0)));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_623)), 5);
    QelData v;
    // An attribute that no level serves makes GetValue return false.
    EXPECT_FALSE(r().GetValue(qel::Aid(aid::AID_1_184), v));  // the other room's, served by no level here
    EXPECT_FALSE(r().GetValue(qel::Aid(aid::AID_SHADOW_LIGHTS_1), v));
}

TEST_F(Frame, GetValueReadsAPileWholeAndANumberFreshAndBoundsOnlyChangeBounds) {
    Make(0);
    C& c = r();
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_OBJECT_PILE), v));
    EXPECT_EQ(v.PileSize(), kObjects);
    c.objetClique = QelData(4.0);
    // The bound is stored apart from the number: GetValue still gives 4, with a maximum of 0, and
    // the 9 comes back only from GetMaxValue, as a value of its own.
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_CLICK), 9));
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_CLICK), v));
    EXPECT_EQ(Num(v), 4);
    EXPECT_EQ(v.GetDoubleMaxValue(), 0);  // fresh
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_CLICK), v));
    EXPECT_EQ(Num(v), 9);
    c.pileSauvegarde = Pile({QelData(2.0)});
    // The same holds for a pile: a minimum of -1 leaves its content [2] untouched.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_SAVE_PILE), -1));
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_SAVE_PILE), v));
    EXPECT_THAT(qel::test::PileNumbers(v), ElementsAre(2));
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_SAVE_PILE), v));
    EXPECT_EQ(Num(v), -1);
}

TEST_F(Frame, WritingTheCameraObjectOrTheArrivalsChangesWhatTheNextPresetOrApparitionUses) {
    Make();
    Object& other = host.CreateObject("otherCamera");
    // AID_1_185 is cameraJoueur, number 0xB9 in the table above. The preset reads the member when
    // it runs, so no new Init is needed after the write.
    Write(aid::AID_1_185, Obj(other));
    Clear();
    Run(C::kCameraF3);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@otherCamera, @user)"));
    // With a single arrival in the pile, @o11 is the only spot the apparition can take.
    Write(aid::AID_4_193, Pile({Obj(*objects[11])}));
    Clear();
    Run(C::kApparition);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o11)"));
}

TEST_F(Frame, InitKeysEntryJAtRecordThreePlusJAndLogicActivateAtRecord53) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(54));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    // These are the numbers written as id#N in the expected calls of the other tests. Entry j has
    // key 3 + j: OnEvent is entry 0 at 3, filmeRadeau entry 15 at 18, and LogicActivate entry 50
    // at 53. An entry put in between would renumber all the later ones.
    const std::pair<int32_t, int32_t> keys[] = {
        {C::kOnEvent, 3},           {C::kClicObjet, 4},         {C::kSortir, 5},            {C::kApparition, 7},
        {C::kReposition, 8},        {C::kfinCollision, 9},      {C::kfinPreparation, 10},   {C::ksortiePasserelle_1, 11},
        {C::kfermePasserelle_1, 13}, {C::kfilmeRadeau, 18},     {C::kDebloqueJoueur, 19},   {C::kfinMouvementGrilleDavudevo, 22},
        {C::kfinDouche, 28},        {C::kfinMouvementPass_21_22_23, 31}, {C::kfinMouvementPass_27_28, 37},
        {C::kVireDavudevo, 38},     {C::kMouches, 39},          {C::kOnRote, 40},           {C::kretourCameraJoueur, 41},
        {C::kCameraF2, 42},         {C::kTestCamera, 48},       {C::kGestionBruit, 49},     {C::kGestionMusiqueAmbiance, 50},
        {C::kOnLoad, 51},           {C::kOnSave, 52},           {C::kLogicActivate, 53},
    };
    for (const auto& [index, expected] : keys) EXPECT_EQ(index, expected);
}

TEST_F(Frame, KeysRunTheirMethodsAndTheBasesKeyRunsTheRoomsLogicActivate) {
    Make(0);
    // Both keys must lead to the room's own method: 53 is its entry, the other one the base's,
    // which the room overrides.
    for (int32_t index : {int32_t{53}, int32_t{CTracker_log::kLogicActivate}}) {
        Clear();
        EXPECT_TRUE(Run(index));
        EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CLEANPILE("))) << index;
        // The second run finds six values again and not twelve, because the pile is emptied before
        // it is filled.
        EXPECT_THAT(qel::test::PileNumbers(r().pileSauvegarde), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0)) << index;
    }
    Clear();
    EXPECT_TRUE(Run(52));
    // One call for each of the six values that LogicActivate put in the pile, so saving relies on
    // it having run before.
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    Clear();
    EXPECT_TRUE(Run(3, {Obj(host.User()), Obj(*exits[0]), QelData(0.0)}));
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#5)"));
    // Records outside the entries, which run from 3 to 53, start nothing and make Run return
    // false.
    EXPECT_FALSE(Run(2));
    EXPECT_FALSE(Run(C::kKind));
}

TEST_F(Frame, EveryScriptNeedsASurface) {
    Make(0);
    // What the scripts write before their first call, each at a value of its own; the click lock
    // stays free so that a click would get as far as its writes.
    QelData C::*const written[] = {
        &C::objet,          &C::objet2,         &C::objet3,         &C::indexZone,
        &C::indexClic,      &C::compteurPlans,  &C::cameraAttachee, &C::mouvementPasserelle1,
        &C::mouvementPasserelle11, &C::mouvementGrilleDavudevo, &C::mouvementPass21, &C::mouvementPass24,
        &C::mouvementPass27, &C::positionCamera, &C::positionCameraAppliquee, &C::positionCameraPied,
        &C::positionCameraMonture,
    };
    // The values run from 11 to 27, one for each of the 17 members. None is an initial value, so a
    // script that resets a member shows up as well as one that changes it, and the number tells
    // which member it was.
    for (size_t k = 0; k < std::size(written); ++k) r().*written[k] = QelData(11.0 + static_cast<double>(k));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    for (size_t k = 0; k < std::size(written); ++k)
        EXPECT_EQ(Num(r().*written[k]), 11.0 + static_cast<double>(k)) << k;
    EXPECT_EQ(Num(r().verrouClic), 0);
}

TEST_F(Frame, ActivateSixRunsLogicActivateThenOnLoadAndASecondActivateNeither) {
    Make(0);
    Clear();
    ASSERT_TRUE(host.Activate(*e, 6));
    const std::vector<std::string> calls = Calls();
    ASSERT_THAT(calls, SizeIs(::testing::Gt(2u)));
    // The order matters: LogicActivate fills the save pile with the defaults before OnLoad begins,
    // which is recognised here by GETUSERSID.
    EXPECT_THAT(calls[0], ::testing::StartsWith("CLEANPILE("));
    EXPECT_THAT(calls[1], ::testing::StartsWith("GETUSERSID("));
    Clear();
    ASSERT_TRUE(host.Activate(*e, 6));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    // The members are held by reference, so the table reads the room itself and must not outlive
    // it.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {
        {c.indexSortie, 0},       {c.indexZone, 0},          {c.verrouClic, 0},           {c.preparationFinie, 0},
        {c.etatLevier11, 0},      {c.etatPasserelle1, 0},    {c.etatPasserelle11, 0},     {c.etatGrilleDavudevo, 0},
        {c.etatPass21, 0},        {c.etatPass24, 0},         {c.etatPass27, 0},           {c.basculeZone, 0},
        {c.mouvementPasserelle1, 0}, {c.mouvementPasserelle11, 0}, {c.mouvementGrilleDavudevo, 0},
        {c.mouvementPass21, 0},   {c.mouvementPass24, 0},    {c.mouvementPass27, 0},
        {c.distanceProche, 300},  {c.mouvementDouche, 0},
        {c.mouchesActives, 1},    {c.forceImpulsion, 0},     {c.dureePlan, 0},            {c.compteurPlans, 0},
        {c.indexBruit, 0},        {c.refAnim, 0},            {c.indexClic, 0},            {c.tirageMusique, 0},
        {c.choix, 0},             {c.nombreTemp, 0},         {c.nombreTemp2, 0},          {c.indexBoucle, 0},
        {c.taillePile, 0},        {c.refSon, 0},             {c.valeurSauvee1, 2},        {c.positionCamera, 0.8},
        {c.positionCameraAppliquee, 0.4}, {c.positionCameraPied, 0.4}, {c.positionCameraMonture, 0.8},
        {c.cameraAttachee, 0},
    };
    for (const auto& i : initial) {
        // The type is checked as well as the number, to tell a member set to 0 from one that was
        // left empty.
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(i.member), i.value);
    }
    // These stay empty until a script or a write fills them; pileSauvegarde, for one, gets its
    // values only from LogicActivate.
    for (const QelData* m : {&c.attribut3_30, &c.controleur, &c.objetClique, &c.joueur, &c.refSonBoucle,
                             &c.refSonDouche, &c.cibleCamera, &c.oeilCamera, &c.pointReposition, &c.objet, &c.objet2,
                             &c.objet3, &c.objet4, &c.pileSauvegarde})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Frame, ATableTooShortOrRefusedByTheBaseFailsInitAndSetsNoMemberAndNoEntry) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "room");
    EXPECT_FALSE(host.Init(*e));
    // distanceProche starts at 300 and mouchesActives at 1, so finding them empty proves that the
    // failed Init stopped before the initial values.
    EXPECT_TRUE(r().distanceProche.IsEmpty());
    // One record short of what the room needs is already refused.
    Fresh(C::kTableShare - 1);
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().mouchesActives.IsEmpty());
    // The room's first entry has no function to call, so a key cannot reach a script of a room
    // whose Init failed.
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].trampoline, nullptr);
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().distanceProche), 300);
}

TEST_F(Frame, LogicActivateTakesTheBasesScriptSlotAndTheOthersFollowInEntryOrder) {
    using qel::test::SlotOf;
    // LogicActivate overrides the base's method and keeps its slot, 31, although its key is the
    // last. The others follow from 32 in entry order, so the slot is the key plus 29: filmeRadeau
    // has key 18 and slot 47, OnSave 52 and 81.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(SlotOf(&C::filmeRadeau), 47);
    EXPECT_EQ(SlotOf(&C::retourCameraJoueur), 70);
    EXPECT_EQ(SlotOf(&C::TestCamera), 77);
    EXPECT_EQ(SlotOf(&C::OnSave), 81);
}

TEST_F(Frame, EachElementAndEachCopyKeepTheirOwnTablesAndBindingUses) {
    Make(0);
    qel::LpiBinding& binding = C::QelLpiBinding();
    const int32_t uses = binding.lpiUseCount;
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& c) -> QelData& { return c.basculeZone; });
    // The copies made by the check are gone by now and have given their uses back; the one made
    // next is still alive and therefore adds exactly one.
    EXPECT_EQ(binding.lpiUseCount, uses);
    C copy(r());
    EXPECT_EQ(binding.lpiUseCount, uses + 1);
    // Different pointers: were the table shared, the copy and the room would both answer for the
    // same memory.
    EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
}

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::SOUNDSTART2, Id::BLOCKUSER, Id::STARTLOGIC,
        Id::SOUNDSTOP, Id::STARTANIMTRANSLATE2, Id::STARTANIMROTATE, Id::GETDISTANCE2D, Id::FXSETPARAM,
        Id::FXSHOWHIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::QELLOGTOASP,
        Id::STOPLOGIC, Id::HIDE, Id::SETCAMERA, Id::KILL, Id::DYNAMICIMPULSE, Id::SETCAMERAPOS, Id::FLOOR,
        Id::GETUSERSID, Id::ISPLAYER, Id::SETFRICTION, Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT,
        Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    // The result is 52 keys: the base's entry, then 3 to 53. The comparison follows this order, as
    // it does for the attributes, four from the base and then fourteen.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    for (int32_t j = 0; j < 51; ++j) keys.push_back(3 + j);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = C::kKind,
                                     .tableSize = C::kTableShare,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

}  // namespace
