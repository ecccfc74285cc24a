// The secret room's frame: the runtime's frame with the scene's tables, which member serves each
// attribute, the binding, and the three methods that only answer.
#include "frame_checks.h"
#include "secret_fixture.h"

using namespace secret_test;

namespace {

// Each row pairs a running number from 1 with an attribute id and the member that serves it. The
// low 16 bits of the id match the number in members such as signal743: 0x302E7 ends in 0x2E7,
// which is 743. Ids that share those bits, as 0x302BD and 0x402BD do, still need separate members.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::signal30},       {2, 0x4001E, &C::pile30},         {3, 0x302BD, &C::signal701},
    {4, 0x402BD, &C::pile701},        {5, 0x101EF, &C::controller},     {6, 0x101EE, &C::value494},
    {7, 0x100B9, &C::value185},       {8, 0x402E9, &C::pile745},        {9, 0x400BF, &C::zones},
    {10, 0x400B8, &C::exitValues},    {11, 0x400C1, &C::effects},       {12, 0x400BA, &C::shadowLights1},
    {13, 0x400BB, &C::shadowLights2}, {14, 0x401FB, &C::objectPile},    {15, 0x302E7, &C::signal743},
    {16, 0x401EE, &C::pile494},       {17, 0x100B5, &C::click},         {18, 0x100B7, &C::click2},
};
using Id = qel::lpi::Id;
const std::vector<Id> kBinding = {
    Id::CHECKPILE,  Id::PILEENTRY,       Id::FXSHOWHIDE,      Id::HIDE,        Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT,  Id::SETPOSITION,     Id::ASKQUESTION,     Id::QELLOGTOASP, Id::STOPLOGIC,
    Id::SOUNDSTART2, Id::STARTLOGIC,     Id::GETUSERSID,      Id::ISPLAYER,    Id::SETFRICTION,
    Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH,
    Id::CALLBACKONEVENT};

class Frame : public SecretRoom {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, C::kKind, 14, 3, 8, kAttributes, kBinding));
    // The three names must also stand in kBinding, so a change to that list may have to be
    // repeated here.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "SETFRICTION", "STARTLOGIC"});
}

TEST_F(Frame, EachAttributeLivesInItsOwnMemberAndTheScriptVariablesStartAsInit) {
    // Flags of 0 fill the attributes but skip the activation, so the members are seen before a
    // load has changed them.
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // A second spawn gives the checks below an element that the attribute check has not worked on.
    Make(0);
    for (QelData C::*zero : {&C::soundStep, &C::busy, &C::triggerIndex, &C::firstEffectShown, &C::secondEffectShown,
                             &C::loaded, &C::exitValue, &C::rearmDelay, &C::loopIndex, &C::pileCount}) {
        // The type is checked beside the value, so a member left empty fails here whatever Num
        // makes of it.
        EXPECT_EQ((r().*zero).GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(r().*zero), 0);
    }
    for (QelData C::*empty : {&C::localUser, &C::currentObject, &C::secondEffect})
        EXPECT_EQ((r().*empty).GetType(), QelData::TYPE_EMPTY);
}

TEST_F(Frame, MembersStandInTheirDeclaredOrder) {
    Make(0);
    // Places count from 0 at signal30: objectPile, row 14 of the table, stands at 13. Script
    // variables sit between attributes, so soundStep at 14 moves signal743, row 15, to place 15.
    // The scene test that walks pointers from signal30 to pileCount relies on this layout.
    const QelData& first = r().signal30;
    EXPECT_EQ(qel::test::Place(first, r().objectPile), 13);
    EXPECT_EQ(qel::test::Place(first, r().soundStep), 14);
    EXPECT_EQ(qel::test::Place(first, r().signal743), 15);
    EXPECT_EQ(qel::test::Place(first, r().busy), 17);
    EXPECT_EQ(qel::test::Place(first, r().triggerIndex), 19);
    EXPECT_EQ(qel::test::Place(first, r().click), 22);
    EXPECT_EQ(qel::test::Place(first, r().currentObject), 27);
    EXPECT_EQ(qel::test::Place(first, r().pileCount), 30);
}

// The scene keeps no save pile and reacts to no change: LogicActivate, OnValueChanged and OnSave
// only answer, and a kind-3 write runs OnValueChanged to no effect.
TEST_F(Frame, TheAnsweringMethodsDoNothingAndNoSavePileIsServed) {
    // The default flags run the load, whose calls must be cleared before the empty log below can
    // mean anything.
    Make();
    Clear();
    for (int32_t key : {int32_t{C::kLogicActivate}, int32_t{C::kOnValueChanged}, int32_t{C::kOnSave}}) EXPECT_TRUE(Run(key)) << key;
    Write(aid::AID_3_743, QelData(3.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Runs(), ::testing::Contains(std::string("ExecuteMethode(id#") + std::to_string(C::kOnValueChanged) + ")"));
    QelData pile;
    EXPECT_FALSE(host.Read(*e, aid::AID_SAVE_PILE, pile));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
