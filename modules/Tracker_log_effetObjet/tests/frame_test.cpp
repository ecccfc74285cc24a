// The object click effect's frame: what every module owes, its 29 attributes, the click it
// registers only with its switch at 0, and the load that makes it ready again.
#include "effetobjet_fixture.h"
#include "frame_checks.h"

using namespace effetobjet_test;

namespace {

using Frame = ClickEffect;

// A second copy of the attribute table, kept apart from the module's so that a change in one of
// them shows. Row 18 has no member pointer because AID_1_623 lives in the base's baseValue array.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_1_793, &C::effectType},     {2, aid::AID_1_568, &C::growH},
    {3, aid::AID_1_556, &C::growV},          {4, aid::AID_1_573, &C::duration},
    {5, aid::AID_1_542, &C::param542},       {6, aid::AID_1_309, &C::soundNumber},
    {7, aid::AID_1_301, &C::soundLevel},     {8, aid::AID_1_720, &C::state},
    {9, aid::AID_1_721, &C::particleRate},   {10, aid::AID_1_722, &C::value722},
    {11, aid::AID_1_724, &C::value724},      {12, aid::AID_1_725, &C::value725},
    {13, aid::AID_NET_EVENT, &C::netEvent},  {14, aid::AID_OBJECT_PILE, &C::objectPile},
    {15, aid::AID_1_723, &C::clickSwitch},   {16, aid::AID_CLICK, &C::clickObject},
    {17, aid::AID_CLICK_2, &C::clickObject2}, {18, aid::AID_1_623, nullptr},
    {19, aid::AID_4_542, &C::animationPile}, {20, aid::AID_ACTION, &C::action},
    {21, aid::AID_ACTION_ARG2, &C::actionArg2}, {22, aid::AID_ACTION_ARG1, &C::actionArg1},
    {23, aid::AID_4_493, &C::actionPile493}, {24, aid::AID_4_484, &C::actionPile484},
    {25, aid::AID_4_485, &C::actionPile485}, {26, aid::AID_4_486, &C::actionPile486},
    {27, aid::AID_4_487, &C::actionPile487}, {28, aid::AID_PILE_ACTION_VALUE, &C::actionValuePile},
    {29, aid::AID_PILE_ACTION_KID, &C::actionKeyPile},
};

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    // The entries are the base's kLogicActivate and this level's 2 to 8. The binding list repeats
    // the names given to QEL_MODULE_WITH, so a newly bound function has to be added in both
    // places.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 2, 3, 4, 5, 6, 7, 8},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::CALLBACKONEVENT, Id::GETSCALE, Id::STARTANIMSCALE, Id::STARTLOGIC, Id::ITER,
                    Id::PILEENTRY, Id::STARTANIM2, Id::SETPESANT, Id::STARTANIMTRANSLATE2, Id::FXSETPARAM,
                    Id::STOPLOGIC, Id::SOUNDSTART2},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, EachAttributeServesItsMemberAndInitSetsTheScriptVariables) {
    // Flags of 0 keep OnLoad from running, so the members show what InitialValues left and
    // localUser is still 0.
    Make(Settings{}, 0, 0);
    const C& c = r();
    for (const QelData* m : {&c.scaleX, &c.scaleY, &c.scaleZ}) EXPECT_EQ(Num(*m), 1);
    // The type is checked too, because an empty value also compares equal to 0 and would pass the
    // first test alone.
    for (const QelData* m : {&c.localUser, &c.spare21[0], &c.spare21[11], &c.animExtra, &c.spare34[5]})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER) << qel::test::Place(c.effectType, *m);
    for (const QelData* m : {&c.spare15, &c.animation, &c.spare54[2]}) EXPECT_TRUE(m->IsEmpty());
    // Places count from effectType as 0, so animExtra at 32 and the last spare at 55 pin the
    // layout. A member inserted or removed before them shifts these numbers.
    EXPECT_EQ(qel::test::Place(c.effectType, c.animExtra), 32);
    EXPECT_EQ(qel::test::Place(c.effectType, c.spare54[2]), 55);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 18);
}

// The kind-3 writes post their message; OnValueChanged takes it and changes nothing.
TEST_F(Frame, ChangeMessagesReachOnValueChangedWhichDoesNothing) {
    Make(Settings{});
    for (int32_t a : {aid::AID_ACTION, aid::AID_ACTION_ARG1, aid::AID_ACTION_ARG2, aid::AID_NET_EVENT}) {
        Clear();
        Write(a, QelData(4.0));
        EXPECT_EQ(Posts(), 1u) << a;
        EXPECT_EQ(Number(a), 4) << a;
        EXPECT_THAT(Calls(), IsEmpty());
    }
    Clear();
    // A plain attribute for contrast: writing the state posts no message.
    Write(aid::AID_1_720, QelData(0.0));
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Frame, TheLoadRegistersTheClickOnlyWithTheSwitchAtZero) {
    Make(Settings{}, 0, 0);
    host.Activate(*e, 7);
    // id#3 is kClic, the entry that the callback will run. The user is fetched first, whatever the
    // switch says.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)",
                                     "CALLBACKONEVENT(@effect, 0, 1, id#3, aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(r().localUser, Obj(host.User()));
    EXPECT_EQ(State(), 0);

    // With the switch at 1 the load still fetches the user, so clic has its target when it is run
    // by key.
    Make(Settings{}, 1, 0, "switched");
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)"));
    EXPECT_EQ(Click(), 0);  // no callback: the click runs nothing
    EXPECT_TRUE(Run(C::kClic));
    EXPECT_FALSE(CallsOf("STARTANIMSCALE").empty());  // by its key it still runs
}

// Nothing of this level writes AID_1_723: unwritten it reads empty, which compares equal to 0.
TEST_F(Frame, AFreshElementsUnwrittenSwitchRegistersTheClick) {
    // Spawned directly rather than through Make, which would write the switch.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "fresh", 7);
    EXPECT_TRUE(Read(aid::AID_1_723).IsEmpty());
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), ElementsAre(Like("CALLBACKONEVENT(@fresh, 0, 1, id#3, *)")));
}

// Activation applies OnLoad once; a reset and a new activation put a running effect back to ready.
TEST_F(Frame, ALoadAfterAResetMakesTheEffectReadyAgain) {
    Settings s;
    Make(s);
    Click();
    EXPECT_EQ(State(), 1);
    // This activation comes without a reset, so OnLoad does not run again and the effect stays at
    // 1. Only after ResetActivation does the next one load and write 0.
    host.Activate(*e, 2);
    EXPECT_EQ(State(), 1);
    r().ResetActivation();
    host.Activate(*e, 7);
    EXPECT_EQ(State(), 0);
}

// Covers the surface test with which the scripts of this level begin; Bruit has none of its own
// and leaves it to the shared routine.
TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(Settings{});
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
