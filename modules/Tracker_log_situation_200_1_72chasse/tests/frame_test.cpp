// The hunt room's frame: its attributes and which writes post, Init's keys and initial values,
// the kind check, copies and the binding of its entry points.
#include <string>

#include "base_checks.h"
#include "frame_checks.h"
#include "hunt_fixture.h"

using namespace hunt_test;

namespace {

// Attribute n of this level is therefore served at index 4 + n, counting n from 1: pulseSignal at
// 5, savePile at 24.
constexpr int32_t kBaseAttributes = 4;  // served by the room base

// Each row holds the place within this level, the attribute identifier and the member behind it.
// The upper half of an identifier is its kind and the lower half its number: 0x3001E is kind 3,
// number 30 (0x1E). The rows must keep the order in which the level declares its attributes.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::pulseSignal},    {2, 0x4001E, &C::attribute4_30},  {3, 0x400C0, &C::huntObjectPile},
    {4, 0x400B9, &C::attribute4_185}, {5, 0x401FB, &C::objectPile},     {6, 0x101EF, &C::controller},
    {7, 0x100B9, &C::attribute1_185}, {8, 0x100B8, &C::huntCount},      {9, 0x402E9, &C::attribute4_745},
    {10, 0x400BF, &C::clickablePile}, {11, 0x400B8, &C::exitPile},      {12, 0x400C1, &C::appearancePile},
    {13, 0x400BA, &C::shadowLights1}, {14, 0x400BB, &C::shadowLights2}, {15, 0x302E7, &C::attribute3_743},
    {16, 0x100B5, &C::click},         {17, 0x100B7, &C::click2},        {18, 0x401EE, &C::attribute4_494},
    {19, 0x101EE, &C::camera},        {20, 0x4020A, &C::savePile},
};

// Nothing is set up in common, because some tests need an element whose Init has not run or is
// bound to fail.
class Frame : public Hunt {};

TEST_F(Frame, IsTheRuntimesFrameWithTheHuntsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> names = {
        Id::STOPLOGIC, Id::DISPLAYLABEL, Id::STARTLOGIC, Id::CHECKPILE, Id::PILEENTRY, Id::SHOW, Id::HIDE,
        Id::FXSETPARAM, Id::FXSHOWHIDE, Id::SOUNDSTOP, Id::SOUNDSTART2, Id::FLOOR, Id::QELLOGTOASP,
        Id::ASKQUESTION, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::SETCAMERA,
        Id::DISPLAYNUMBER, Id::GETUSERSID, Id::ISPLAYER, Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER,
        Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 30u);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // These are the 26 scripts at keys 3 to 28, then LogicActivate at 29.
    for (int32_t j = 0; j < 27; ++j) keys.push_back(3 + j);
    // The base's four attributes come before the level's twenty, in the order in which they are
    // served.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 30,
                                     .tableSize = 45,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"SETFRICTION", "ADDPILE"});
}

TEST_F(Frame, TheTwentyAttributesFollowTheBasesAndOnlyTheTwoOfKindThreePost) {
    Make(0);
    EXPECT_EQ(r().qelLevel_.firstVariable, kBaseAttributes);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    int32_t got = 0;
    QelData value;
    r().savePile = Pile({QelData(2.0), QelData(0.8)});
    ASSERT_TRUE(r().GetVariable(kBaseAttributes + 20, got, value));
    EXPECT_EQ(got, aid::AID_SAVE_PILE);
    EXPECT_THAT(qel::test::PileNumbers(value), ElementsAre(2, 0.8));
    for (int32_t own : {0, 21}) {  // the base answers: its own index 0 is AID_1_623, 21 is none
        // Cleared so that an identifier left by the previous call cannot pass for an answer to
        // this one.
        got = 0;
        const bool served = r().GetVariable(kBaseAttributes + own, got, value);
        EXPECT_EQ(served, own == 0) << own;
        if (served) {
            EXPECT_EQ(got, aid::AID_1_623);
        }
    }
    for (int32_t a : {aid::AID_3_30, aid::AID_3_743}) {
        Clear();
        Write(a, QelData(3.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << a;
    }
    // A bound changes only the bound.
    r().huntCount = QelData(4.0);
    // A count of 4 already lies above the new bound of -3, and writing the bound must leave the
    // value as it is.
    ASSERT_TRUE(r().SetMinValue(qel::Aid(aid::AID_1_184), -3));
    EXPECT_EQ(Member(r().huntCount), 4);
    EXPECT_EQ(r().huntCount.GetDoubleMinValue(), -3);
}

// Only an exact 1 is turned round: 1.5 is not truncated to 1 and stays. A second post would appear
// if the -1 went through the attribute write instead of straight into the member.
TEST_F(Frame, APulseOfOneBecomesMinusOneOnceItsMessageIsHandledAndAnyOtherValueStays) {
    Make(0);
    const struct {
        double written, left;
    } cases[] = {{1, -1}, {2, 2}, {-1, -1}, {0, 0}, {1.5, 1.5}};
    for (const auto& c : cases) {
        Clear();
        Write(aid::AID_3_30, QelData(c.written));
        EXPECT_EQ(Member(r().pulseSignal), c.left) << c.written;
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << "the -1 is written directly: " << c.written;
        EXPECT_THAT(Calls(), IsEmpty());
    }
}

// The six saved values are not assigned one by one in InitialValues; they come from
// InitialCameraSettings, called at its end.
TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    const struct {
        const QelData& member;
        double value;
    } initial[] = {
        {c.readyFlag, 1},         {c.clickableIndex, 0},    {c.huntObjectIndex, 0},  {c.eventLatch, 0},
        {c.clickedHuntIndex, 0},  {c.panoramaDuration, 0},  {c.cameraPushCount, 0},  {c.messagesMuted, 0},
        {c.noiseIndex, 0},        {c.gameRunning, 0},       {c.timeAllowed, 150},    {c.huntGoal, 6},
        {c.scoreReport, 10},      {c.idleTicks, 0},         {c.previousHuntCount, 0}, {c.chronoX, 3},
        {c.chronoY, 97},          {c.chronoSize, 50},       {c.pipIndex, 0},         {c.musicDraw, 0},
        {c.pickValue, 0},         {c.scratch, 0},           {c.shownNumber, 0},      {c.currentObject, 0},
        {c.loopIndex, 0},         {c.pileSize, 0},          {c.timeoutSoundHandle, 0}, {c.savedValue1, 2},
        {c.savedValue2, 0.8},     {c.savedValue3, 0.4},     {c.savedValue4, 0.4},    {c.savedValue5, 0.8},
        {c.savedValue6, 0},
    };
    for (const auto& i : initial) {
        // The type is checked as well as the value, so that a member left empty cannot pass for
        // one set to 0.
        EXPECT_EQ(i.member.GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Member(i.member), i.value);
    }
    // These are filled later or from outside: timeLeft gets its value when the first catch copies
    // timeAllowed into it, and savePile when LogicActivate runs.
    for (const QelData* m : {&c.player, &c.messageNumber, &c.labelNumber, &c.musicHandle, &c.panoramaTarget,
                             &c.panoramaCamera, &c.repositionParent, &c.timeLeft, &c.savePile, &c.pulseSignal})
        EXPECT_TRUE(m->IsEmpty());
}

// The first table has a single record and no valid kind; the second has the right kind but 44
// records where the level needs 45. In both cases Init must fail before the initial values are
// set, so timeAllowed and huntGoal are still empty instead of 150 and 6.
TEST_F(Frame, ATableTooShortOrRefusedByTheBaseFailsInitAndSetsNothing) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "hunt");
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().timeAllowed.IsEmpty());
    e = &host.Create(kModule, Host::GeneratedTable(C::kTableShare - 1), Host::id(C::kKind), "short");
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().huntGoal.IsEmpty());
    // The level's first script entry must not have been bound to a method either.
    EXPECT_EQ(r().logicEntries[r().qelLevel_.firstLogic].trampoline, nullptr);
}

TEST_F(Frame, KeysRunTheirMethodsAndActivatingWithBitOneArmsNothing) {
    Make(0);
    EXPECT_EQ(C::kMessages, 3);
    EXPECT_EQ(C::kOnValueChanged, 13);
    EXPECT_EQ(C::kClicJeu, 26);
    EXPECT_EQ(C::kOnLoad, 27);
    // The base's key and this level's key both reach the one LogicActivate override, which empties
    // the save pile and refills it with the six saved values.
    for (int32_t index : {int32_t{C::kLogicActivate}, int32_t{CTracker_log::kLogicActivate}}) {
        Clear();
        EXPECT_TRUE(Run(index));
        EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CLEANPILE("))) << index;
        EXPECT_THAT(qel::test::PileNumbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0)) << index;
    }
    Clear();
    EXPECT_TRUE(Run(C::kOnSave));
    // One write for each of the six saved values.
    EXPECT_THAT(CallsOf("SETPILEINDEX"), SizeIs(6));
    Clear();
    ASSERT_TRUE(host.Activate(*e, 1));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(host.lines("StartLogicTimer"), IsEmpty());
    // Key 2 lies just before the first script and key 30 is the kind, so neither has a method to
    // run.
    EXPECT_FALSE(Run(2));
    EXPECT_FALSE(Run(C::kKind));
}

// Script k sits in slot 32 + k and is keyed at 3 + k, so a key is its slot less 29: gestionChrono
// in slot 53 has key 24, OnSave in slot 57 has key 28. Moving a script in the list shifts both
// numbers.
TEST_F(Frame, LogicActivateTakesTheBasesScriptSlotAndTheOthersFollowInEntryOrder) {
    using qel::test::SlotOf;
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::Messages), 32);
    EXPECT_EQ(SlotOf(&C::Sortir), 41);
    EXPECT_EQ(SlotOf(&C::gestionChrono), 53);
    EXPECT_EQ(SlotOf(&C::OnSave), 57);
}

// A living copy counts as one more user of the shared binding, while its identifier table is its
// own. The count is back at its old value after ExpectDeepCopy because the copies made there are
// gone by then.
TEST_F(Frame, EachElementAndEachCopyKeepTheirOwnTablesAndBindingUses) {
    Make(0);
    qel::LpiBinding& binding = C::QelLpiBinding();
    const int32_t uses = binding.lpiUseCount;
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& c) -> QelData& { return c.idleTicks; });
    EXPECT_EQ(binding.lpiUseCount, uses);
    C copy(r());
    EXPECT_EQ(binding.lpiUseCount, uses + 1);
    EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
}

}  // namespace
