// The ambience control's frame: what every module owes, its nineteen attributes, the reset
// signal's change message and the initial values.
#include "ambience_fixture.h"
#include "frame_checks.h"

using namespace ambience_test;

namespace {

using Frame = Ambience;

// Checks that the control's tables, start values and activation match what the engine asks of a
// module. The rows below pair each attribute's place and id with its member; one test uses only
// the ids, another also the members. Tests that need the state before the scripts have run pass
// flags 0 to Make, which then writes the attributes without activating. The last row has no member
// because its value sits in an array of the base.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101FB, &C::lightBlocTarget}, {2, 0x101EF, &C::controller}, {3, 0x402FD, &C::presetLevels},
    {4, 0x2027B, &C::ambienceMode}, {5, 0x401FB, &C::resetTargets}, {6, 0x10205, &C::value517},
    {7, 0x1027B, &C::lightObject}, {8, 0x40205, &C::clickTargets}, {9, 0x400AE, &C::gaugeObjects},
    {10, 0x40238, &C::levels}, {11, 0x300C0, &C::signal}, {12, 0x102D0, &C::value720},
    {13, 0x102D1, &C::value721}, {14, 0x102D2, &C::value722}, {15, 0x102D3, &C::value723},
    {16, 0x102D4, &C::value724}, {17, 0x100B5, &C::clickedObject}, {18, 0x100B7, &C::clickExtra},
    {19, 0x1026F, nullptr},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    // The base's four attributes come first, then the nineteen rows, so AID_1_623 is expected
    // twice.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8},
        .attributes = attributes,
        .binding = {Id::GETNETINFO, Id::GETTRACKER, Id::GETPARENT, Id::SETPILEINDEX, Id::CALLBACKONEVENT,
                    Id::STARTANIMCOLOR, Id::GETUSERSID, Id::PILEENTRY, Id::STARTLOGIC, Id::CHECKPILE, Id::SOUNDSTART2,
                    Id::STARTANIMSCALE, Id::STOPLOGIC, Id::LIGHTON, Id::STARTANIMLIGHT, Id::STARTANIMBACKGROUNDCOLOR,
                    Id::STARTANIMAMBIENTLIGHT, Id::STARTANIMFOG},
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    Make(3, 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The same attribute is served at place 4 by the base and at 4 + 19 = 23 by this level.
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 19);
}

TEST_F(Frame, InitGivesTheStepTheHeightAndTheMarkersAndTheEngineKeepsTheAttributes) {
    Make(3, 0);
    const C& c = r();
    qel::test::ExpectStartNumbers(c.lightBlocTarget, {
        {c.levelStep, 0.1}, {c.gaugeHeight, 1}, {c.clickedIndex, 0}, {c.loaded, 0}, {c.untouched, 1},
        {c.buttonIndex, 0}, {c.spareNumber1, 0}, {c.spareNumber2, 0}, {c.spareNumber3, 0}, {c.colourRed, 0},
        {c.colourGreen, 0}, {c.colourBlue, 0}, {c.level1, 0}, {c.level2, 0}, {c.level3, 0}, {c.level4, 0},
        {c.counter, 0}, {c.netInfoFirst, -1}});
    // InitialValues leaves these members alone, and with flags 0 OnLoad has not filled the piles
    // yet.
    for (const QelData* m : {&c.foundObject, &c.parentObject, &c.localUser, &c.levels, &c.clickTargets, &c.signal})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.lightBlocTarget, *m);
    EXPECT_EQ(Num(c.ambienceMode), 3);  // as the engine wrote it
    // Places count from lightBlocTarget as 0, so a member added or removed between the two shifts
    // this number.
    EXPECT_EQ(qel::test::Place(c.lightBlocTarget, c.netInfoFirst), 38);
}

TEST_F(Frame, ActivationRunsLogicActivateThenOnLoadEachOnce) {
    Make(3, 0);
    Clear();
    host.Activate(*e, 4);
    EXPECT_THAT(Calls(), IsEmpty());  // LogicActivate does nothing but answer
    // LogicActivate has already run under flag 4, so the first call traced here is the one OnLoad
    // opens with.
    host.Activate(*e, 4 | 2);
    EXPECT_EQ(Calls().front(), "GETNETINFO(empty, empty)");
    Clear();
    // OnLoad calls GETNETINFO even when loaded is 1, so an empty trace shows that it was not run
    // at all.
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(Run(C::kLogicActivate));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(3);
    // Affich and LightFix write only 0 and 1 to the marker, so a 7 that survives shows that
    // neither got past its surface test.
    Write(aid::AID_1_623, QelData(7.0));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Busy(), 7);  // nor is the busy marker touched
}

}  // namespace
