// The viewing spots' frame: tables, attributes stored without change messages, initial values,
// keys and slots, copies and the all-or-nothing binding of the build's list.
#include "base_checks.h"
#include "frame_checks.h"
#include "spot_fixture.h"

using namespace spot_test;

namespace {

// The base class's own attributes take the first four numbers, so the scene's eleven run from 5 to
// 15.
constexpr int32_t kBaseAttributes = 4;

// Each row holds the place after the base's attributes, the identifier as a literal, and the
// member. The literals follow the names: AID_4_745 is 0x402E9, a leading 4 and 0x2E9, which is
// 745.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101EF, &C::controller},    {2, 0x101EE, &C::value1_494},      {3, 0x100B9, &C::cameraObject},
    {4, 0x402E9, &C::pile4_745},     {5, 0x400BF, &C::clickablePile},   {6, 0x400B8, &C::destinationPile},
    {7, 0x400BB, &C::shadowLights2}, {8, 0x401FB, &C::objectPile},      {9, 0x302E7, &C::value3_743},
    {10, 0x401EE, &C::pile4_494},    {11, 0x4020A, &C::savePile},
};

class Frame : public Spot {};

TEST_F(Frame, IsTheRuntimesFrameWithTheSpotTablesAndTheBuildsBinding) {
    using Id = qel::lpi::Id;
    std::vector<Id> names = {Id::ASKQUESTION, Id::PILEENTRY,  Id::QELLOGTOASP,  Id::STOPLOGIC,   Id::SOUNDSTART2,
                             Id::STARTLOGIC,  Id::SETCAMERA,  Id::SETPARENT,    Id::SETPOSITION, Id::SETCAMERAPOS,
                             Id::GETUSERSID,  Id::ISPLAYER,   Id::SHOW3DLABELS, Id::CALLBACKONEVENT,
                             Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    // Position 13 puts the name right after SHOW3DLABELS, as in the module's list for start form
    // 1; the names are compared in that order.
    if (kStart == 1) names.insert(names.begin() + 13, Id::CHANGEKEYBINDING);
    ASSERT_EQ(names.size(), kStart == 1 ? 18u : 17u);
    // The numbers are written out instead of taken from C's enum, so a changed enum value fails
    // here.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 17, kLayoutA ? 27 : 25, 3, 14, kAttributes, names, false));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheElevenAttributesFollowTheBasesAndNoWritePosts) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    Clear();
    Write(aid::AID_3_743, QelData(5.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    EXPECT_EQ(Num(r().value3_743), 5);
    int32_t got = 0;
    QelData value;
    // Numbers count from one: 4 + 12 = 16 is one past the last attribute and is refused, while 4
    // is still the base's last, AID_1_623.
    EXPECT_FALSE(r().GetVariable(kBaseAttributes + 12, got, value));
    ASSERT_TRUE(r().GetVariable(kBaseAttributes, got, value));
    EXPECT_EQ(got, aid::AID_1_623);
}

// OnLoad has not filled anything yet at this point, so localUser and currentObject are still empty
// and cameraPosOnFoot is still 0.4.
TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    const struct {
        const QelData& member;
        double value;
    } initial[] = {{c.spare8, -1},          {c.soundCounter, 1},      {c.destination, 0},
                   {c.localUserIsPlayer, 0}, {c.destinationNumber, 0}, {c.spare30, 0},
                   {c.cameraPreset, 2},     {c.cameraPos, 0.4},       {c.cameraPosApplied, 0.4},
                   {c.cameraPosOnFoot, 0.4}, {c.cameraPosMounted, 0.8}, {c.presetCameraOn, 0}};
    for (const auto& i : initial) EXPECT_EQ(Num(i.member), i.value);
    for (const QelData* m : {&c.value1_494, &c.localUser, &c.currentObject, &c.spare24, &c.savePile})
        EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(r().GetKid(), Host::id(17));
}

// LogicActivate takes slot 31 and script k of the list 32 + k: GestionBruit, k = 3, is at 35 and
// OnSave, k = 12, at 44. Reordering the list moves both slots and keys.
TEST_F(Frame, SlotsFollowTheEntryOrderAfterLogicActivate) {
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::Rejouer), 32);
    EXPECT_EQ(SlotOf(&C::GestionBruit), 35);
    EXPECT_EQ(SlotOf(&C::OnSave), 44);
}

// The save pile holds the six camera members in their declared order, from cameraPreset to
// presetCameraOn.
TEST_F(Frame, SaveStateAndCopies) {
    Make(0);
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.4, 0.4, 0.4, 0.8, 0));
    // Counted before the copies are made, so that an equal count afterwards shows they leave no
    // use of the binding behind.
    const int32_t uses = BindingUses();
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& c) -> QelData& { return c.soundCounter; });
    EXPECT_EQ(BindingUses(), uses);
    Clear();
    EXPECT_TRUE(Run(C::kRejouer));
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
