// The room's frame: its attributes and which writes post, Init's table and key mapping, the
// initial values, the kind check, copies and the binding of its entry points.
#include <string>

#include "base_checks.h"
#include "element_test.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace room_test;

namespace {

// The three position attributes and AID_1_623. The room's own attributes are numbered after them,
// so one more in the base would shift them all.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// An id holds its kind in the digit above the low 16 bits and its number below: 0x302E7 is kind 3,
// number 0x2E7 = 743. Kind 3 is the one whose writes post a change message; in this table the kind
// 4 rows are piles.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::attribut3_30},     {2, 0x401FB, &C::pileObjets},      {3, 0x101EF, &C::controleur},
    {4, 0x100B9, &C::cameraDiamant5},   {5, 0x100B8, &C::cameraFinale},    {6, 0x402E9, &C::pile4_745},
    {7, 0x400BF, &C::pileCliquables},   {8, 0x400B8, &C::pileCodesSortie}, {9, 0x400C1, &C::pileApparition},
    {10, 0x400BA, &C::lumieresOmbre1},  {11, 0x400BB, &C::lumieresOmbre2}, {12, 0x302E7, &C::attribut3_743},
    {13, 0x100B5, &C::objetClique},     {14, 0x100B7, &C::objetClique2},   {15, 0x102D8, &C::objetFinal},
    {16, 0x401EE, &C::pile4_494},       {17, 0x4020A, &C::pileSauvegarde},
};

class Frame : public Room {
protected:
    // Creates an element and leaves it without Init, so that a test can watch Init fail or
    // succeed. It also redirects e, and from then on r() means the new element.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "room");
        return *e;
    }
    size_t Posts() const { return host.lines("PostLogicMessage").size(); }
};

TEST_F(Frame, GetVariableHandsOutTheSeventeenAttributesAfterTheBasesAndOnlyKindThreePosts) {
    Make(0);
    // The room's part of the variable list starts where the base's four end.
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    int32_t got = 0;
    QelData value;
    ASSERT_TRUE(r().GetVariable(1, got, value));  // the base's own
    EXPECT_EQ(got, aid::AID_POS_X);
    // The change message reaches OnValueChanged, which does nothing with it.
    Clear();
    // Number 743 is of kind 3, so this write posts. The message has also been delivered by the
    // time Write returns, which lets the run be checked at once.
    host.Write(*e, aid::AID_3_743, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302E7, 4)"));
    EXPECT_THAT(Runs(), ElementsAre("ExecuteMethode(key:changed, aid:0x302E7, 4)"));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().attribut3_743), 4);
}

TEST_F(Frame, TheBasesAttributesFallThroughAndPostNothing) {
    Make(0);
    Clear();
    // Neither id belongs to the room's table: the write is handed down to the base, which stores
    // it without a message.
    EXPECT_TRUE(host.Write(*e, aid::AID_1_623, QelData(5.0)));
    EXPECT_TRUE(host.Write(*e, aid::AID_POS_Y, QelData(6.0)));
    EXPECT_EQ(Posts(), 0u);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_623)), 5);
    EXPECT_EQ(Num(host.read(*e, aid::AID_POS_Y)), 6);
    QelData v;
    // When neither the room nor the base knows an id, the call returns false. Being of kind 3, as
    // 703 is, does not make an id served.
    EXPECT_FALSE(r().GetValue(qel::Aid(aid::AID_PLAYER_MOUNT), v));  // no level serves it
    EXPECT_FALSE(r().SetValue(qel::Aid(aid::AID_3_703), QelData(1.0)));
}

TEST_F(Frame, GetValueReadsANumberFreshAndAPileWholeAndBoundsStayApart) {
    Make(0);
    C& c = r();
    c.objetClique = QelData(4.0);
    // Bounds are set around the value 4 to show that reading the value, the minimum and the
    // maximum gives three separate answers: 4, 1 and 10.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_CLICK), 1));
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_CLICK), 10));
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_CLICK), v));
    EXPECT_EQ(Num(v), 4);
    // 0 and not the minimum of 1 set above: the bounds of a number do not travel with GetValue and
    // have to be asked for separately.
    EXPECT_EQ(v.GetDoubleMinValue(), 0);  // a new value built from the number
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_CLICK), v));
    EXPECT_EQ(Num(v), 1);
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_CLICK), v));
    EXPECT_EQ(Num(v), 10);
    c.pileSauvegarde = Pile({QelData(2.0), QelData(0.8)});
    // A pile does carry its bound along, so the -3 set here comes back with the value.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_SAVE_PILE), -3));
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_SAVE_PILE), v));
    EXPECT_THAT(qel::test::PileNumbers(v), ElementsAre(2, 0.8));
    EXPECT_EQ(v.GetDoubleMinValue(), -3);  // a copy of the member
    // The clicked object is stored whole and posts nothing.
    Clear();
    host.Write(*e, aid::AID_CLICK, Obj(*objects[3]));
    EXPECT_EQ(c.objetClique, Obj(*objects[3]));
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Frame, InitKeysEntryJAtRecordThreePlusJAndLogicActivateAtRecord46) {
    Make(0);
    C& c = r();
    // Entries 0 to 43 take records 3 to 46, and record 47 follows them with the id of the room's
    // kind.
    EXPECT_EQ(c.GetKid(), Host::id(47));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    // Pinned against the table of entries: a shifted script list would move them.
    const std::pair<int32_t, int32_t> keys[] = {
        {C::kOnEvent, 3},           {C::kClicObjet, 4},       {C::kClicJeu, 5},          {C::kSortir, 6},
        {C::kOnValueChanged, 7},    {C::kApparition, 8},      {C::kGestionBruit, 9},     {C::kGestionMusic, 10},
        {C::kfinAnimBouton, 11},    {C::kfinOuvertureVolet75, 12}, {C::kfinAnimVolet1, 14}, {C::kfinRentrePlanche, 18},
        {C::kphase2SortieDiamant1, 20}, {C::kfinSortieDiamant, 24}, {C::kfinAnimMoulin, 26},
        {C::kfinRotationDiamant1, 27}, {C::kretourCameraJoueur, 32}, {C::kallumeLaserGriffon, 33},
        {C::kallumeLaser105, 37},   {C::ksortieDiamant5, 38}, {C::keteintLaserGriffon, 39}, {C::keteintLaser105, 43},
        {C::kOnLoad, 44},           {C::kOnSave, 45},         {C::kLogicActivate, 46},
    };
    // The right-hand numbers are written out, not computed, so that inserting a script in the
    // middle of the list shows up as a mismatch.
    for (const auto& [index, expected] : keys) EXPECT_EQ(index, expected);
}

TEST_F(Frame, KeysRunTheirMethodsAndAKeyOfNoEntryGoesToTheBase) {
    Make(0);
    Clear();
    // The third value has to be 0 for the event to count as a meeting; the first exit then asks
    // its question.
    EXPECT_TRUE(Run(C::kOnEvent, {Obj(host.User()), Obj(*exits[0]), QelData(0.0)}));
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37100, id#6)"));
    Clear();
    // The pile to be cleaned is still empty here. This run fills it, which is why the check of the
    // base's key below compares just the start of the call.
    EXPECT_TRUE(Run(46));
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE(empty)"));
    // The base's key runs its slot through the virtual table: the room's LogicActivate.
    Clear();
    EXPECT_TRUE(Run(CTracker_log::kLogicActivate));
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CLEANPILE(")));
    // 2 lies just below the first entry's record and kKind just above the last, so both edges of
    // the range are tried.
    EXPECT_FALSE(Run(2));  // no level holds these keys
    EXPECT_FALSE(Run(C::kKind));
}

TEST_F(Frame, EveryScriptNeedsASurface) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Frame, ActivateSixRunsLogicActivateThenOnLoadAndASecondActivateNeither) {
    Make(0);
    Clear();
    // 6 is bit 4 and bit 2 together: bit 4 runs LogicActivate, bit 2 runs OnLoad.
    ASSERT_TRUE(host.Activate(*e, 6));
    const std::vector<std::string> calls = Calls();
    ASSERT_THAT(calls, Not(IsEmpty()));
    EXPECT_THAT(calls[0], ::testing::StartsWith("CLEANPILE("));
    // LogicActivate makes a single recorded call, so the second one already belongs to OnLoad.
    // This pins the order of the two.
    EXPECT_THAT(calls[1], ::testing::StartsWith("GETUSERSID("));
    Clear();
    // The bits already active are not run again, so the save pile is not rebuilt and the exits are
    // not registered twice.
    ASSERT_TRUE(host.Activate(*e, 6));
    EXPECT_THAT(Calls(), IsEmpty());
    // No entry of the room has a period: bit 1 arms nothing of its own.
    ASSERT_TRUE(host.Activate(*e, 1));
    // firstLogic skips the base's entries; j then covers the room's 44. A period other than 0
    // would make bit 1 arm a timer.
    for (int32_t j = 0; j <= 43; ++j) EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic + j].period, 0) << j;
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    // The angles start at -180, the position from which the diamonds' clicks are counted. The six
    // saved values, 2, 0.8, 0.4, 0.4, 0.8 and 0, stand in the order in which the save pile holds
    // them.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {
        {c.indexSortie, 0},     {c.etatVolet1, 0},      {c.etatVolet105, 0},      {c.animGlacon, 0},
        {c.animVolet75, 0},     {c.moulinEnRotation, 0}, {c.diamantEnMouvement, 0}, {c.boutonEnfonce, 0},
        {c.fusionGlacon, 0},    {c.angleMoulin, 0},     {c.diamantSorti5, 0},     {c.angleDiamant1, -180},
        {c.angleDiamant89, -180}, {c.angleDiamant97, -180}, {c.angleDiamant105, -180}, {c.angleDiamant5, -180},
        {c.laserAllume105, 0},  {c.effetDiamant5, 0},   {c.laserAllumeGriffon, 0}, {c.indexBruit, 0},
        {c.enigmeResolue, 0},   {c.refSonFusion2, 0},   {c.refAnim, 0},           {c.indexClic, 0},
        {c.codeSortie, 0},      {c.nombreTemp, 0},      {c.ecartAngle, 0},        {c.objet2, 0},
        {c.indexBoucle, 0},     {c.taillePile, 0},      {c.refSon, 0},            {c.valeurSauvee1, 2},
        {c.positionCamera, 0.8}, {c.valeurSauvee3, 0.4}, {c.valeurSauvee4, 0.4},  {c.valeurSauvee5, 0.8},
        {c.valeurSauvee6, 0},   {c.etatVolet75, 0},     {c.etatVolet89, 0},       {c.etatVolet97, 0},
        {c.animVolet1, 0},      {c.animVolet89, 0},     {c.animVolet97, 0},       {c.animVolet105, 0},
        {c.diamantSorti1, 0},   {c.diamantSorti89, 0},  {c.diamantSorti97, 0},    {c.diamantSorti105, 0},
        {c.laserAllume1, 0},    {c.laserAllume89, 0},   {c.laserAllume97, 0},     {c.refSonFusion1, 0},
    };
    for (const auto& i : initial) {
        // The type is checked as well as the value, so that a member left empty cannot pass for a
        // number that is 0.
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(i.member), i.value);
    }
    // These get a value later, from a write, a lookup or a script; joueur, for one, is filled by
    // OnLoad.
    for (const QelData* m : {&c.attribut3_30, &c.controleur, &c.pile4_745, &c.attribut3_743, &c.objetClique,
                             &c.objetClique2, &c.joueur, &c.pile4_494, &c.objet, &c.objet3, &c.pileSauvegarde})
        EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Frame, ATableTooShortOrRefusedByTheBaseFailsInitAndSetsNoMemberAndNoEntry) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "room");  // record 47 reads as no id
    EXPECT_FALSE(host.Init(*e));
    // This angle serves as the probe because its initial value is -180: if Init had set the
    // members before failing, it could not look empty.
    EXPECT_TRUE(r().angleDiamant1.IsEmpty());
    // One record too few is enough to fail. The null trampoline shows that the entries were not
    // filled in either.
    Fresh(C::kTableShare - 1);
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().angleDiamant1.IsEmpty());
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].trampoline, nullptr);
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().angleDiamant1), -180);
}

TEST_F(Frame, LogicActivateTakesTheBasesScriptSlotAndTheOthersFollowInEntryOrder) {
    using qel::test::SlotOf;
    // LogicActivate overrides a slot the base already has. The others take new slots at record +
    // 29: OnEvent 3 gives 32, retourCameraJoueur 32 gives 61, OnSave 45 gives 74. A virtual method
    // added in between moves every slot after it.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(SlotOf(&C::finAnimBouton), 40);
    EXPECT_EQ(SlotOf(&C::retourCameraJoueur), 61);
    EXPECT_EQ(SlotOf(&C::eteintLaser105), 72);
    EXPECT_EQ(SlotOf(&C::OnSave), 74);
}

TEST_F(Frame, EachElementAndEachCopyKeepTheirOwnTablesAndBindingUses) {
    Make(0);
    qel::LpiBinding& binding = C::QelLpiBinding();
    // Taken before any copy is made. The copies made inside ExpectDeepCopy must give their uses
    // back, so the count is the same afterwards.
    const int32_t uses = binding.lpiUseCount;
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& c) -> QelData& { return c.angleMoulin; });
    EXPECT_EQ(binding.lpiUseCount, uses);
    // A living copy holds one use of the shared binding.
    C copy(r());
    EXPECT_EQ(binding.lpiUseCount, uses + 1);
    // The copy has its own id table at another address yet the same kind id. Sharing the pointer
    // would tie the lifetimes of the two elements together.
    EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
    EXPECT_EQ(copy.GetKid(), r().GetKid());
}

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The names the room binds, including some its scripts do not call, such as ADDPILE.
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::STARTANIMTRANSLATE2, Id::SOUNDSTART2,
        Id::GETDISTANCE2D, Id::SETPARENT, Id::SETPOSITION, Id::STARTANIMROTATE, Id::FXSETPARAM, Id::ABS,
        Id::STARTLOGIC, Id::SETCAMERA, Id::QELLOGTOASP, Id::STOPLOGIC, Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS, Id::FXSHOWHIDE, Id::SOUNDSTOP, Id::STARTANIMSCALE, Id::GETUSERSID,
        Id::SETCAMERAPOS, Id::ISPLAYER, Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH,
        Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    // The expected order is the base first, then the room: its key, then 3 to 46. The attributes
    // below follow the same rule, four of the base and then the seventeen.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    for (int32_t j = 0; j < 44; ++j) keys.push_back(3 + j);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = C::kKind,
                                     .tableSize = C::kTableShare,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    // A name the scripts call and one they only bind.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

}  // namespace
