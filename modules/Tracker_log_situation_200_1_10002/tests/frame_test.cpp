// Scene 10002's frame: the runtime's frame with the scene's tables, which member serves each
// attribute, Init's values, what the kind-3 attributes post, and the save pile.
#include "frame_checks.h"
#include "scene10002_fixture.h"

using namespace scene10002_test;

namespace {

// Identifiers are written out as numbers, not as AID names, so a changed constant shows up here.
// The high half is the kind and the low half the number: 0x3009B is kind 3, number 155 (0x9B),
// which the scene calls AID_3_155. Rows follow the order of C::kAttributes, counted from 1.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3009B, &C::pileRequest1},   {2, 0x4009B, &C::pile1},          {3, 0x300C3, &C::pileRequest2},
    {4, 0x400C3, &C::pile2},          {5, 0x101FB, &C::target},         {6, 0x101EF, &C::controller},
    {7, 0x101EE, &C::value494},       {8, 0x100B9, &C::value185},       {9, 0x402E9, &C::pile745},
    {10, 0x400BF, &C::clickables},    {11, 0x400B8, &C::ranking},       {12, 0x400C1, &C::returnPlaces},
    {13, 0x400BA, &C::shadowLights1}, {14, 0x400BB, &C::shadowLights2}, {15, 0x302E7, &C::trigger743},
    {16, 0x401EE, &C::pile494},       {17, 0x100B5, &C::click},         {18, 0x100B7, &C::click2},
    {19, 0x4020A, &C::savePile},
};
using Id = qel::lpi::Id;
// The same 25 routines in the same order as the QEL_MODULE list of the scene, from CHECKPILE to
// GETDISTANCE. A routine added to the scene has to be added in both places.
const std::vector<Id> kBinding = {
    Id::CHECKPILE,   Id::ASKQUESTION,     Id::HIDE,           Id::CHANGEMOVINGANIMATIONSPEEDS, Id::PILEENTRY,
    Id::SETPARENT,   Id::SETPOSITION,     Id::FXSHOWHIDE,     Id::RPILEENTRY,                  Id::QELLOGTOASP,
    Id::GETUSERSID,  Id::ISPLAYER,        Id::SHOW3DLABELS,   Id::SETSHADOWLIGHTS,             Id::SETSHADOWCASTER,
    Id::CALLBACKONEVENT, Id::GETPILESIZE, Id::WATCH,          Id::STARTLOGIC,                  Id::SETPILEINDEX,
    Id::CLEANPILE,   Id::ADDPILE,         Id::FLOOR,          Id::SOUNDSTART2,                 Id::GETDISTANCE};

class Frame : public Scene {};

// Ten entries keyed at 3 to 12 (LogicActivate at 10), the kind at 13, 21 records.
TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 13, 21, 3, 10, kAttributes, kBinding));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheMembersStandInTheirNumberedPlacesWithInitsValues) {
    // Flags 0 skip the activation, so neither LogicActivate nor OnLoad has run and the members
    // still hold what Init gave them.
    Make(0);
    C& c = r();
    EXPECT_EQ(c.qelLevel_.firstVariable, 4);
    const QelData& first = c.pileRequest1;
    EXPECT_EQ(qel::test::Place(first, c.trigger743), 16);
    EXPECT_EQ(qel::test::Place(first, c.localUser), 17);
    EXPECT_EQ(qel::test::Place(first, c.click), 22);
    EXPECT_EQ(qel::test::Place(first, c.scratch), 29);
    EXPECT_EQ(qel::test::Place(first, c.currentObject), 38);
    EXPECT_EQ(qel::test::Place(first, c.triggerIndex), 44);
    EXPECT_EQ(qel::test::Place(first, c.saveValue6), 51);
    // The spot checks above would miss a member added after saveValue6. The size catches it:
    // places 0 to 51 make exactly 52 QelData.
    EXPECT_EQ(sizeof(C) - sizeof(CTracker_log) - sizeof(c.qelLevel_), 52 * sizeof(QelData));

    EXPECT_TRUE(c.spare14 == QelData(0.0) && c.spare14.GetType() == QelData::TYPE_NUMBER);
    EXPECT_EQ(Num(c.spare15), -1);
    qel::test::ExpectStartNumbers(first, {&c.spare19, &c.spare20, &c.spare21, &c.reportIndex, &c.randomValue,
                                  &c.soundChoice, &c.spare27, &c.reportValue, &c.scratch, &c.spare30, &c.spare31,
                                  &c.spare32, &c.spare33, &c.spare34, &c.spare35, &c.spare36, &c.spare37, &c.loopIndex,
                                  &c.pileCount, &c.pileCount2, &c.triggerIndex}, 0);
    // InitialValues leaves these four out, so they start empty rather than 0. For localUser this
    // shows in the load trace, whose first call is GETUSERSID(empty).
    for (const QelData* m : {&c.localUser, &c.currentObject, &c.spare39, &c.spare43})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(first, *m);
    EXPECT_EQ((std::vector<double>{Num(c.saveValue1), Num(c.saveValue2), Num(c.saveValue3), Num(c.saveValue4),
                                   Num(c.saveValue5), Num(c.saveValue6)}),
              (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
}

TEST_F(Frame, EachAttributeLivesInItsMemberAndOnlyKindThreePostsWithTheWrittenValue) {
    Make(0);
    // Notification stays off while the sweep goes through the attributes and is back on before the
    // posts are counted.
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    r().notifyEnabled = true;
    Clear();
    Write(aid::AID_4_155, Pile({QelData(4.0)}));
    EXPECT_EQ(Posts(), 0u);
    // 6 is no relay request, as only 1 is, yet the message is posted: posting depends on the
    // attribute's kind, and the value is judged later in OnValueChanged.
    Write(aid::AID_3_155, QelData(6.0));
    EXPECT_EQ(host.lines("PostLogicMessage"),
              std::vector<std::string>{"PostLogicMessage(key:changed, aid:0x3009B, 6)"});
    // The target's pile is the target's: this level passes it on, and the base serves none.
    QelData bound;
    EXPECT_FALSE(r().SetMinValue(qel::Aid(aid::AID_4_772), -3));
    EXPECT_FALSE(r().GetMaxValue(qel::Aid(aid::AID_4_772), bound));
}

class SavePile : public Scene {};

TEST_F(SavePile, ActivationRebuildsTheSixValuesWhateverThePileHeldAndOnSaveWritesThemOneByOne) {
    Make(0);
    Write(aid::AID_SAVE_PILE, NumberPile({9, 8, 7}));
    Clear();
    // Flag 4 runs LogicActivate, which rebuilds the pile from the six members; flag 2, used by the
    // load tests, runs OnLoad.
    host.Activate(*e, 4);
    EXPECT_EQ(CallsOf("CLEANPILE"), std::vector<std::string>{"CLEANPILE([9, 8, 7])"});
    EXPECT_EQ(qel::test::PileNumbers(Read(aid::AID_SAVE_PILE)), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    // Starting from an empty pile lets each SETPILEINDEX append one entry, so the trace shows both
    // the order of the six values and the pile handed on from call to call.
    r().savePile = NumberPile({});
    Clear();
    Run(C::kOnSave);
    // Each call starts from the pile the one before handed back.
    EXPECT_EQ(CallsOf("SETPILEINDEX"),
              (std::vector<std::string>{"SETPILEINDEX([], 1, 2)", "SETPILEINDEX([2], 2, 0.4)",
                                        "SETPILEINDEX([2, 0.4], 3, 0.4)", "SETPILEINDEX([2, 0.4, 0.4], 4, 0.4)",
                                        "SETPILEINDEX([2, 0.4, 0.4, 0.4], 5, 0.8)",
                                        "SETPILEINDEX([2, 0.4, 0.4, 0.4, 0.8], 6, 0)"}));
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
}

}  // namespace
