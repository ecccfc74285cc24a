// The player effect's frame: what every module owes, its 26 attributes, the binding that counts
// every living level, and its one-time action table.
#include "effetjoueurs_fixture.h"
#include "frame_checks.h"

using namespace effetjoueurs_test;

namespace {

using Frame = PlayerEffect;

// The leading number is the attribute's place in the GetVariables order, 1 to 26. Row 15 has a
// null member pointer because no field of this class is tied to AID_1_623, so the order test
// checks that row with a separate call.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_CONTROLLER, &C::controller}, {2, aid::AID_1_793, &C::effectKind},
    {3, aid::AID_1_568, &C::effectParamA},    {4, aid::AID_1_556, &C::effectParamB},
    {5, aid::AID_1_573, &C::effectParamC},    {6, aid::AID_1_542, &C::effectParamD},
    {7, aid::AID_1_720, &C::value720},        {8, aid::AID_1_721, &C::value721},
    {9, aid::AID_1_722, &C::value722},        {10, aid::AID_1_724, &C::value724},
    {11, aid::AID_1_725, &C::value725},       {12, aid::AID_1_723, &C::pilesBuilt},
    {13, aid::AID_CLICK, &C::clickObject},    {14, aid::AID_CLICK_2, &C::clickObject2},
    {15, aid::AID_1_623, nullptr},            {16, aid::AID_4_542, &C::animationPile},
    {17, aid::AID_ACTION, &C::action},        {18, aid::AID_ACTION_ARG2, &C::actionArg2},
    {19, aid::AID_ACTION_ARG1, &C::actionArg1}, {20, aid::AID_4_493, &C::actionPile493},
    {21, aid::AID_4_484, &C::actionPile484},  {22, aid::AID_4_485, &C::actionPile485},
    {23, aid::AID_4_486, &C::actionPile486},  {24, aid::AID_4_487, &C::actionPile487},
    {25, aid::AID_PILE_ACTION_VALUE, &C::actionValuePile}, {26, aid::AID_PILE_ACTION_KID, &C::actionKeyPile},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwesAndStartsIdleEntriesOnly) {
    using Id = qel::lpi::Id;
    // The expected id list comes from the same table as the member test, so an attribute is added
    // or moved in one place for both tests.
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    // Entry keys 2, 3 and 4 are kOnLoad, kClic and kOnValueChanged written as plain numbers, so
    // renumbering the enum fails here instead of passing unnoticed.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::ADDPILE, Id::RGETPILESIZE, Id::RPILEENTRY, Id::GETSCALE, Id::STARTANIMSCALE,
                    Id::SOUNDSTART2, Id::PILEENTRY, Id::STARTANIM2, Id::GETDISTANCE2D, Id::HIDE,
                    Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, EachAttributeServesItsMemberInGetVariablesOrder) {
    // The last argument, flags 0, skips activation. OnLoad has not run, so the members checked
    // below still hold their initial values.
    Make(1, 0, 0, 0, 0, 0);
    r().notifyEnabled = false;  // a posted AID_ACTION would run the request and put 0 back
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 15);
    const C& c = r();
    for (const QelData* m : {&c.scaleX, &c.scaleY, &c.scaleZ}) EXPECT_EQ(Num(*m), 1);
    // Value and type are both checked because an empty value also compares equal to 0, so the
    // comparison alone would accept a member that was never set to a number.
    for (const QelData* m : {&c.localUser, &c.distance, &c.player, &c.playerCount, &c.playerPileExtra, &c.slot})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(c.animation.IsEmpty());
}

// The load counts every living level, bound or not, and an unbound library is bound again by
// the next load.
TEST_F(Frame, ALevelWhoseBindingFailedStillHoldsItsUse) {
    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    qel::LpiBinding& binding = C::QelLpiBinding();
    // The search directory is switched for the first Create only and put back before the second,
    // so one level fails to bind and the next one succeeds.
    SetDllDirectoryA((whole + "/variant-missing-PILEENTRY").c_str());
    Element& failed = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "failed");
    SetDllDirectoryA(whole.c_str());
    EXPECT_EQ(binding.lpiUseCount, 1);
    // GETUSERSID is not the function the variant is named after, yet it is null too: a failed
    // binding leaves it unavailable while the use is still counted.
    EXPECT_EQ(binding.Proc(qel::lpi::Id::GETUSERSID), nullptr);
    Element& good = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "good");
    EXPECT_EQ(binding.lpiUseCount, 2);
    EXPECT_NE(binding.Proc(qel::lpi::Id::FXSHOWHIDE), nullptr);
    host.Destroy(failed);
    // Destroying the failed level gives back its own use only. The functions stay bound for the
    // level that is still alive.
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::FXSHOWHIDE), nullptr);
    host.Destroy(good);
    EXPECT_EQ(binding.lpiUseCount, 0);
}

TEST_F(Frame, ActivationRunsOnLoadOnceAndLeavesBitFourToTheBase) {
    Make(1, 0, 0, 0, 0, 0);
    // Flags are bits: 4 alone makes no call, while 2 reaches OnLoad, seen by its GETUSERSID call.
    host.Activate(*e, 4);
    EXPECT_THAT(Calls(), IsEmpty());
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)"));
    host.Activate(*e, 2);
    // The call list is not cleared between the two activations, so a size of 1 means the second
    // one added nothing.
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(Frame, OnLoadBuildsTheActionTableAndTheAnimationsOnce) {
    Make(1);
    // Make has already activated the element with flags 7, so this is a second run of OnLoad. Had
    // it appended again, the piles would hold 2 and 40 entries instead of 1 and 20.
    EXPECT_TRUE(Run(C::kOnLoad));
    const C& c = r();
    for (const QelData* pile : {&c.actionPile484, &c.actionPile485, &c.actionPile486, &c.actionPile493}) {
        ASSERT_EQ(pile->PileSize(), 1);
        EXPECT_TRUE(pile->PileAt(1)->IsEmpty());
    }
    EXPECT_THAT(qel::test::PileNumbers(c.actionPile487), ElementsAre(1));
    EXPECT_THAT(qel::test::PileNumbers(c.actionValuePile), ElementsAre(800));
    ASSERT_EQ(c.actionKeyPile.PileSize(), 1);
    EXPECT_EQ(*c.actionKeyPile.PileAt(1), Kid(C::kClic));
    ASSERT_EQ(c.animationPile.PileSize(), 20);
    // Pair n sits at positions n and n + 10: pair 3 is entry 8 at position 3 and entry 18 at
    // position 13.
    for (int32_t k = 1; k <= 20; ++k) EXPECT_EQ(*c.animationPile.PileAt(k), Kid(5 + k)) << k;
    EXPECT_EQ(Number(aid::AID_1_723), 1);
    EXPECT_EQ(Num(c.localUser), Num(Obj(host.User())));
}

TEST_F(Frame, AnElementHoldingItsPilesFetchesTheUserAndAppendsNothing) {
    Make(1, 0, 0, 0, 0, 0);
    // The marker has to be written before activation, since OnLoad reads it to decide whether to
    // build the piles. The user is fetched whatever it holds.
    Write(aid::AID_1_723, QelData(1.0));
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)"));
    EXPECT_FALSE(r().localUser.IsEmpty());
    EXPECT_EQ(r().actionKeyPile.PileSize(), 0);
    EXPECT_EQ(r().animationPile.PileSize(), 0);
}

// Nothing but OnLoad writes AID_1_723: on a fresh element it reads empty, which compares equal
// to 0, so the first load builds the piles as on an element the world wrote 0 into.
TEST_F(Frame, AFreshElementsUnwrittenMarkerCountsAsNotBuilt) {
    // Spawned directly because Make writes 0 into AID_1_723, which would hide the empty marker
    // this test is about.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "fresh", 0);
    EXPECT_TRUE(Read(aid::AID_1_723).IsEmpty());
    host.Activate(*e, 7);
    EXPECT_EQ(Number(aid::AID_1_723), 1);
    EXPECT_EQ(r().actionKeyPile.PileSize(), 1);
    EXPECT_EQ(r().animationPile.PileSize(), 20);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(1);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // Nor is a pending action request taken: the number and its arguments stay as written.
    const QelData one = Obj(host.CreateObject("one")), two = Obj(host.CreateObject("two"));
    // The request is set on the members directly; going through Write would post the change and
    // run the action while the surface is still there.
    r().action = QelData(1.0);
    r().actionArg1 = one;
    r().actionArg2 = two;
    EXPECT_FALSE(qel::test::ChangeWithoutASurface(host, r(), aid::AID_ACTION));
    EXPECT_EQ(r().action, QelData(1.0));
    EXPECT_EQ(r().actionArg1, one);
    EXPECT_EQ(r().actionArg2, two);
    EXPECT_THAT(host.calls(), ::testing::IsEmpty());
}

}  // namespace
