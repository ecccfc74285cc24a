// The scene's frame: the runtime's frame with the shuttle scene's tables, its members in order,
// which member serves each attribute, and the save pile.
#include "frame_checks.h"
#include "shuttle_fixture.h"

using namespace shuttle_test;

namespace {

// Checks the shuttle scene's frame: the engine functions it binds, its members' places and first
// values, its script keys and its save pile. Make(0) leaves the element unactivated, so start
// values can be read, while Make() activates it and so fills the save pile. Calls() and Posts()
// are read after a Clear(), so that set-up work does not count. In each row the id is the
// attribute's kind times 65536 plus its number: AID_3_30 is 3 × 65536 + 30 = 196638, the id of
// promptTrigger.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 196638, &C::promptTrigger},        {2, 262174, &C::progressPile},     {3, 262336, &C::transferPile},
    {4, 262651, &C::shuttlePile},          {5, 262329, &C::pile185},          {6, 66043, &C::value507},
    {7, 66031, &C::controller},            {8, 65721, &C::value185},          {9, 262889, &C::pile745},
    {10, 262335, &C::clickablePile},       {11, 262328, &C::exitDestinationPile}, {12, 262337, &C::returnPointPile},
    {13, 262330, &C::shadowLights1},       {14, 262331, &C::shadowLights2},   {15, 197351, &C::trigger743},
    {16, 65717, &C::click},                {17, 65719, &C::click2},           {18, 262638, &C::pile494},
    {19, 262666, &C::savePile},
};

class Frame : public Shuttle {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    const std::vector<Id> binding = {
        Id::CHECKPILE, Id::QELLOGTOASP, Id::FLOOR, Id::PILEENTRY, Id::SOUNDSTART2, Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::DISPLAYLABEL,
        Id::ASKQUESTION, Id::STOPLOGIC, Id::STARTLOGIC, Id::SOUNDSTOP, Id::GETUSERSID, Id::SETCAMERAPOS, Id::ISPLAYER,
        Id::SHOW3DLABELS, Id::SETFRICTION, Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH, Id::SETPILEINDEX,
        Id::CLEANPILE, Id::ADDPILE, Id::STARTANIMTRANSLATE2};
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 14, 23, 3, 11, kAttributes, binding));
    // One function from the middle of the binding list and one from near its end are named, so a
    // missing function counts wherever it stands.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
}

TEST_F(Frame, TheMembersStandInTheirOrderWithInitsValuesAndOnlyTheKindThreeWritesPost) {
    Make(0);
    C& c = r();
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.spare14), 14);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.player), 18);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.eventBusy), 19);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.choiceIndex), 21);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.destinationIndex), 26);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.tempValue), 30);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.musicHandle), 36);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.destination), 41);
    // The places fix the distances between members too: savedValue6 stands 51 − 45 = 6 places
    // after savePile.
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.savePile), 45);
    EXPECT_EQ(qel::test::Place(c.promptTrigger, c.savedValue6), 51);
    EXPECT_EQ(Num(c.spare14), -1);
    for (const QelData* m : {&c.eventBusy, &c.choiceIndex, &c.soundStep, &c.spare23, &c.promptStage, &c.spare25,
                             &c.destinationIndex, &c.musicDraw, &c.spare28, &c.exitDestination, &c.tempValue,
                             &c.spare31, &c.spare32, &c.spare33, &c.spare34, &c.spare35, &c.counter, &c.countLimit,
                             &c.entryCount}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);  // a number, not an empty value that reads as 0
        EXPECT_TRUE(*m == QelData(0.0));
    }
    EXPECT_TRUE(c.destination.IsEmpty());
    EXPECT_TRUE(c.musicHandle.IsEmpty());
    EXPECT_EQ(c.qelLevel_.firstVariable, 4);
    // Notification is off while the helper works on the attribute members and on again before the
    // posts are counted, because the checks below need it.
    c.notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    c.notifyEnabled = true;
    Clear();
    Write(aid::AID_4_192, Pile({}));
    EXPECT_EQ(Posts(), 0u);
    // The count goes from 0 to 1 although the value is negative: it is the attribute's kind that
    // makes a write post, and the kind-four pile above posted nothing.
    Write(aid::AID_3_30, QelData(-1.0));
    EXPECT_EQ(Posts(), 1u);
}

TEST_F(Frame, TheLastTwoKeysRunLogicActivateAndRecalNavetteAndNoScriptRunsWithoutASurface) {
    Make(0);
    Clear();
    Run(C::kLogicActivate);
    // Make(0) skipped activation, so the save pile is still empty when this key cleans it.
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE(empty)"));
    Clear();
    Run(C::kRecalNavette);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(ShuttleCycle())));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(Frame, TheSavePileHoldsTheSixValuesFromActivationAndEachSaveWritesThemInOrder) {
    Make();
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.8, 0.4, 0.4, 0.8, 0}));
    // Seven nines stand where the scene keeps six values. The save overwrites places 1 to 6 one by
    // one, and the seventh nine must survive, which shows that saving neither empties nor shortens
    // the pile.
    r().savePile = NumberPile({9, 9, 9, 9, 9, 9, 9});
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(Calls(), ElementsAre(Like("SETPILEINDEX(*, 1, 2)"), Like("SETPILEINDEX(*, 2, 0.8)"),
                                     Like("SETPILEINDEX(*, 3, 0.4)"), Like("SETPILEINDEX(*, 4, 0.4)"),
                                     Like("SETPILEINDEX(*, 5, 0.8)"), Like("SETPILEINDEX(*, 6, 0)")));
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.8, 0.4, 0.4, 0.8, 0, 9}));
}

}  // namespace
