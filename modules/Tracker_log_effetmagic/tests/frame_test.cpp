// The magic effect's frame: what every module owes, its twelve silent attributes, and the load
// that runs once in the element's life.
#include "frame_checks.h"
#include "magic_fixture.h"

using namespace magic_test;

namespace {

using Frame = Magic;

// Each row pairs an attribute's position and id with the member that serves it, in the order the
// header declares the members. Both frame tests read this table, so a moved attribute is changed
// here once.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_1_491, &C::effectKind},      {2, aid::AID_1_301, &C::duration},
    {3, aid::AID_CHRONO, &C::lockTime},       {4, aid::AID_1_542, &C::particleRate},
    {5, aid::AID_1_309, &C::soundNumber},     {6, aid::AID_1_246, &C::soundLevel},
    {7, aid::AID_1_192, &C::liftHeight},      {8, aid::AID_1_185, &C::parent},
    {9, aid::AID_1_184, &C::value184},        {10, aid::AID_1_188, &C::hiddenOnReturn},
    {11, aid::AID_1_189, &C::savedGravity},   {12, aid::AID_1_432, &C::ray},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    // The entry keys are the base's activation followed by 2 to 12, kOnLoad to kBruit. Index 13 is
    // the kind and the 23 sounds fill 14 to 36, which gives the table size of 37.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::SETGRAVITY, Id::CALLBACKONEVENT, Id::ITER, Id::STARTLOGIC, Id::REQUET2,
                    Id::GETPARENT, Id::GETPOSITION, Id::ABS, Id::STARTANIMTRANSLATE, Id::RPILEENTRY,
                    Id::STARTANIMTRANSLATE2, Id::SHOW, Id::HUNT, Id::SETPARENT, Id::SETPOSITION,
                    Id::STARTANIMROTATE, Id::FXSETPARAM, Id::STOPLOGIC, Id::HIDE, Id::SOUNDSTART2},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .posts = false,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

// AID_1_623 is the base's alone here: this level lists only its twelve.
TEST_F(Frame, EachAttributeServesItsMemberAndInitSetsTheScriptVariables) {
    // Spawned but not activated, so the values below come from the initial values and not from
    // OnLoad.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "fresh", 0);
    for (const auto& a : kAttributes) EXPECT_TRUE(Read(a.aid).IsEmpty()) << a.position;
    EXPECT_EQ(Num(r().target), -1);
    // Value and type are both checked, so a member that merely compared equal to 0 without holding
    // a number would not pass.
    EXPECT_TRUE(r().locked == QelData(0.0) && r().locked.GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().loaded == QelData(0.0) && r().loaded.GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().localUser.IsEmpty());
    EXPECT_TRUE(r().spare23.IsEmpty());
    // The header declares 23 members from effectKind to spare23, so the last lies 22 places after
    // the first.
    EXPECT_EQ(qel::test::Place(r().effectKind, r().spare23), 22);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    EXPECT_EQ(r().GetVariableCount(), 16);
}

TEST_F(Frame, TheLoadRunsOnceAndRegistersTheClick) {
    // Flags of 0 keep Make from activating the element, which leaves the load's calls for this
    // test to record.
    Make(101, "magic", 0);
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "SETGRAVITY(@user, empty)",
                                     "CALLBACKONEVENT(@magic, 0, 1, id#3, aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(Num(r().savedGravity), 1);  // the user's gravity as the engine answered it
    EXPECT_EQ(Num(r().loaded), 1);
    Clear();
    // The load is tried again directly and then through a fresh activation; with loaded at 1,
    // neither may make a call.
    EXPECT_TRUE(Run(C::kOnLoad));
    r().ResetActivation();
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(101);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
