// The scene's frame: the runtime's frame with the scene's tables, which member serves each
// attribute, and what only the kind-3 attributes post.
#include "frame_checks.h"
#include "scene_fixture.h"

using namespace scene_test;

namespace {

#if SCENE_BUILD == SCENE_2
// Each row gives a member's position, its attribute id and the member that serves it. The id's low
// 16 bits are the attribute number and the digit above them its kind: 0x302E7 is kind 3, number
// 743, held by trigger743. This build has 14 rows because it lacks labelTrigger, labelPile and
// value494.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::promptTrigger},        {2, 0x4001E, &C::progressPile},     {3, 0x101EF, &C::controller},
    {4, 0x100B9, &C::value185},             {5, 0x402E9, &C::pile745},          {6, 0x400BF, &C::clickablePile},
    {7, 0x400B8, &C::exitDestinationPile},  {8, 0x400C1, &C::returnPointPile},  {9, 0x400BA, &C::shadowLights1},
    {10, 0x400BB, &C::shadowLights2},       {11, 0x401FB, &C::objectPile},      {12, 0x302E7, &C::trigger743},
    {13, 0x401EE, &C::pile494},             {14, 0x4020A, &C::savePile},
};
#else
// The other builds have 17 rows. The label pair comes in after row 2 and value494 after
// controller, so later positions differ from the table above: savePile is 17 here and 14 there. A
// row added or removed means renumbering those after it.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::promptTrigger},        {2, 0x4001E, &C::progressPile},     {3, 0x302BD, &C::labelTrigger},
    {4, 0x402BD, &C::labelPile},            {5, 0x101EF, &C::controller},       {6, 0x101EE, &C::value494},
    {7, 0x100B9, &C::value185},             {8, 0x402E9, &C::pile745},          {9, 0x400BF, &C::clickablePile},
    {10, 0x400B8, &C::exitDestinationPile}, {11, 0x400C1, &C::returnPointPile}, {12, 0x400BA, &C::shadowLights1},
    {13, 0x400BB, &C::shadowLights2},       {14, 0x401FB, &C::objectPile}, {15, 0x302E7, &C::trigger743},
    {16, 0x401EE, &C::pile494},             {17, 0x4020A, &C::savePile},
};
#endif

using Id = qel::lpi::Id;
#if SCENE_BUILD == SCENE_CLUB
// The club's list has STARTANIMROTATE for its decor but neither SOUNDSTART2 nor STARTLOGIC, since
// its ambient method starts nothing. PILEENTRY comes before QELLOGTOASP here, an order shared with
// the galaxies build.
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::QELLOGTOASP, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::STOPLOGIC, Id::DISPLAYLABEL, Id::GETUSERSID, Id::ISPLAYER,
    Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH, Id::STARTANIMROTATE,
    Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
constexpr int32_t kTable = 12;  // no sound entry
#elif SCENE_BUILD == SCENE_6
// This is the list with SETFRICTION, which the load calls before it asks whether the user is a
// player.
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::QELLOGTOASP, Id::PILEENTRY, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC, Id::DISPLAYLABEL,
    Id::GETUSERSID, Id::SETFRICTION, Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER,
    Id::GETPILESIZE, Id::WATCH, Id::SOUNDSETATTENUATION, Id::SOUNDSTART, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
// The sounds use entries 12 to 19, the last being the looping one, so the table has 20 entries.
constexpr int32_t kTable = 20;
#elif SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_7
// Same as the list of situation 6 without SETFRICTION. SOUNDSETATTENUATION and SOUNDSTART serve
// the looping sound that starts at load.
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::QELLOGTOASP, Id::PILEENTRY, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC, Id::DISPLAYLABEL,
    Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE,
    Id::WATCH, Id::SOUNDSETATTENUATION, Id::SOUNDSTART, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
constexpr int32_t kTable = 20;
#elif SCENE_BUILD == SCENE_2
// There is no looping sound here, so SOUNDSETATTENUATION and SOUNDSTART are absent. PILEENTRY
// comes after CHANGEMOVINGANIMATIONSPEEDS, and DISPLAYLABEL before STOPLOGIC.
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::QELLOGTOASP, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::PILEENTRY,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::DISPLAYLABEL, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC,
    Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE,
    Id::WATCH, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
// Sound entries 12 to 18 give 19.
constexpr int32_t kTable = 19;
#elif SCENE_BUILD == SCENE_4
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::QELLOGTOASP, Id::PILEENTRY, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC, Id::DISPLAYLABEL,
    Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE,
    Id::WATCH, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
// The ambient steps stop at entry 17 in this build, which gives 18.
constexpr int32_t kTable = 18;
#elif SCENE_BUILD == SCENE_GALAXIES
// DISPLAYLABEL is absent from this list, while the looping sound's two calls are present.
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::QELLOGTOASP, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC, Id::GETUSERSID,
    Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH,
    Id::SOUNDSETATTENUATION, Id::SOUNDSTART, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
// Entries 12 and 13 are the ambient steps and 14 is the looping sound, hence 15.
constexpr int32_t kTable = 15;
#else
// Same names as the list of situation 4, but DISPLAYLABEL comes before STOPLOGIC instead of after
// STARTLOGIC.
const std::vector<Id> kBinding = {
    Id::CHECKPILE, Id::ASKQUESTION, Id::QELLOGTOASP, Id::PILEENTRY, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::DISPLAYLABEL, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC,
    Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE,
    Id::WATCH, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
constexpr int32_t kTable = 19;
#endif

// Adds no SetUp, so nothing is spawned until a test calls Make and chooses the activation flags
// itself.
class Frame : public Scene {};

// PILEENTRY and ADDPILE are in the binding list of every build, the first near its start and the
// second at its end, so the all-or-nothing check needs no build switch.
TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 11, kTable, 3, 8, kAttributes, kBinding));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

// The constants alone would not show which method a slot reaches, so slot 6 is also run by number
// and recognised by its calls. The ambient method issues one STOPLOGIC; where slot 6 is the
// value-changed method instead, none is expected.
TEST_F(Frame, TheSlotsOfTheSoundAndTheSignalsFollowTheBuild) {
#if SCENE_BUILD == SCENE_3 || SCENE_BUILD == SCENE_X30100 || SCENE_BUILD == SCENE_2
    EXPECT_EQ(C::kOnValueChanged, 6);
    EXPECT_EQ(C::kGestionBruit, 7);
#else
    EXPECT_EQ(C::kGestionBruit, 6);
    EXPECT_EQ(C::kOnValueChanged, 7);
#endif
    // With flags 0 the element is spawned but not activated, so the load has not run and cannot
    // add a STOPLOGIC of its own.
    Make(0);
    Clear();
    Run(6);
    EXPECT_EQ(CallsOf("STOPLOGIC").size(), C::kGestionBruit == 6 ? 1u : 0u);
}

TEST_F(Frame, TheAttributesFollowTheBasesAndInitsValuesAreSet) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    // Notification is off during the attribute check and must be back on before the posts are
    // counted further down.
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
#if SCENE_BUILD == SCENE_2
    // This spare starts at -1, unlike the zeros checked next, and its number depends on the
    // build's layout.
    EXPECT_EQ(Num(r().spare11), -1);
#else
    EXPECT_EQ(Num(r().spare15), -1);
#endif
    for (const QelData* m : {&r().soundStep, &r().choiceIndex})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
#if SCENE_BUILD != SCENE_2
    // The rest of Init's zeros, numbers too, not empty values that read as 0.
    for (const QelData* m : {&r().promptStage, &r().spare22, &r().spare23, &r().spare24, &r().exitDestination,
                             &r().tempValue, &r().spare28, &r().spare29, &r().spare30, &r().spare31, &r().counter,
                             &r().countLimit, &r().entryCount})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
#if SCENE_SECOND_LAYOUT
    for (const QelData* m : {&r().spare25, &r().spare32})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
#endif
#endif
    // savedValue2 is the second of the six values that go to the save pile.
    EXPECT_EQ(Num(r().savedValue2), 0.4);
    r().notifyEnabled = true;
    Clear();
    // The kind-4 pile posts nothing when written, while the kind-3 trigger after it posts once.
    // That is why an answer is written pile first, then signal: by the time the post goes out, the
    // pile is in place.
    Write(aid::AID_4_30, Pile({}));
    EXPECT_EQ(Posts(), 0u);
    Write(aid::AID_3_743, QelData(1.0));
    EXPECT_EQ(Posts(), 1u);
}

#if SCENE_BUILD == SCENE_CLUB
// Covers what differs in this build: which members start as number zeros, an empty pile494, and
// the saved values.
TEST_F(Frame, TheClubHoldsNoPendingFlagAndItsOwnSavedValues) {
    Make(0);
    EXPECT_TRUE(r().choiceIndex == QelData(0.0) && r().choiceIndex.GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().promptStage == QelData(0.0) && r().promptStage.GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().spare21 == QelData(0.0) && r().spare21.GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().pile494.IsEmpty());
    // The fourth saved value is 0.8 and the fifth 0.4; the other builds have these two the other
    // way round.
    EXPECT_EQ(Num(r().savedValue4), 0.8);
    EXPECT_EQ(Num(r().savedValue5), 0.4);
    // AID_4_494 is member 18, just before the exit index.
    Write(aid::AID_4_494, Pile({QelData(7.0)}));
    EXPECT_EQ(qel::test::PileNumbers(Read(aid::AID_4_494)), std::vector<double>{7});
    // The pile's neighbour must still be 0. A member table shifted by one would have put the pile
    // here.
    EXPECT_EQ(Num(r().choiceIndex), 0);
}

TEST_F(Frame, TheBoundsAreTheMembersOwnAndSettingOnePostsNothing) {
    Make(0);
    C& c = r();
    Clear();
    // promptTrigger is a kind-3 attribute, which posts when its value is written, so it is the
    // telling case for a bound that must not post.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_3_30), -2));
    EXPECT_EQ(Posts(), 0u);
    EXPECT_EQ(c.promptTrigger.GetDoubleMinValue(), -2);
    // Setting a bound leaves the value alone: the member is still empty until the write that
    // follows.
    EXPECT_TRUE(c.promptTrigger.IsEmpty());
    Write(aid::AID_3_30, QelData(1.0));
    EXPECT_EQ(Posts(), 1u);

    // A pile's bound comes back as a plain number of its own.
    c.savePile = Pile({QelData(2.0), QelData(0.4)});
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_SAVE_PILE), 12.5));
    QelData bound;
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_SAVE_PILE), bound));
    EXPECT_EQ(Num(bound), 12.5);
    // The result carries no maximum of its own, which shows it is a fresh number and not a copy of
    // the pile with its bound attached.
    EXPECT_EQ(bound.GetDoubleMaxValue(), 0);
    // The pile's two entries survive both the setting and the reading of the bound.
    EXPECT_EQ(qel::test::PileNumbers(c.savePile), (std::vector<double>{2, 0.4}));

    // Each bound on its own side.
    ASSERT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_CONTROLLER), 44));
    // The minimum is set after the maximum and before either is read, so a shared slot would make
    // the first read give 3 instead of 44.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_CONTROLLER), 3));
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_CONTROLLER), bound));
    EXPECT_EQ(Num(bound), 44);
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_CONTROLLER), bound));
    EXPECT_EQ(Num(bound), 3);

    // Other attributes go to the base: its own, and none at all for one nobody serves.
    ASSERT_TRUE(c.SetMinValue(qel::Aid(aid::AID_POS_X), -9));
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_POS_X), bound));
    EXPECT_EQ(Num(bound), -9);
    // For an attribute that neither the scene nor its base serves, both the getter and the setter
    // report false.
    EXPECT_FALSE(c.GetMinValue(qel::Aid(aid::AID_1_723), bound));
    EXPECT_FALSE(c.SetMaxValue(qel::Aid(aid::AID_1_723), 1));
}
#endif

}  // namespace
