// The virtual player's frame on the avatar base, for the build these tests are compiled for;
// the last case runs both builds side by side.
#include "player_fixture.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

class Frame : public PlayerTest {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    P& p = r();
    EXPECT_EQ(p.qelLevel_.firstLogic, 98);
    EXPECT_EQ(p.logicCount, 98 + 12);
    EXPECT_EQ(p.qelLevel_.firstVariable, 4);
    EXPECT_EQ(p.variableCount, 4 + 17);
    EXPECT_EQ(p.GetKid(), Host::id(595));
    EXPECT_EQ(p.GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(597), Host::id(594)), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(596), P::kKind, "short", 0), std::runtime_error);
}

// OnLoad and OnValueChanged on the base's 88 and 89, then 585 to 594; no entry has a period,
// so activation arms none but the loop OnLoad starts.
TEST_F(Frame, EntriesTakeTheirKeysInOrder) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(597), P::kKind, "fresh", 0);
    const P& p = *static_cast<P*>(fresh.logic());
    const T_LOGICENTRY* own = p.logicEntries + p.qelLevel_.firstLogic;
    std::vector<int32_t> keys;
    for (int k = 0; k < 12; ++k) {
        keys.push_back(static_cast<int32_t>(own[k].key) - Host::kGeneratedBase);
        EXPECT_TRUE(own[k].period == 0 && own[k].timerArg == 0 && own[k].ref.IsEmpty()) << k;
    }
    EXPECT_THAT(keys, ElementsAre(88, 89, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594));
    const size_t before = host.PendingTimerCount();
    host.Activate(fresh, 7);
    EXPECT_EQ(host.PendingTimerCount(), before + 1);
    EXPECT_TRUE(host.pending(fresh, P::kGestion));
}

TEST_F(Frame, AttributesListInOrderAndOnlyTheSignalPosts) {
    const int32_t order[] = {aid::AID_4_193,  aid::AID_1_507, aid::AID_1_192,       aid::AID_1_185, aid::AID_1_191,
                             aid::AID_1_186,  aid::AID_1_187, aid::AID_4_293,       aid::AID_2_305, aid::AID_PLAYER,
                             aid::AID_1_111,  aid::AID_BASIC_SIGNAL, aid::AID_1_623, aid::AID_4_554, aid::AID_4_542,
                             aid::AID_4_343,  aid::AID_4_578};
    const int32_t hex[] = {0x400C1, 0x101FB, 0x100C0, 0x100B9, 0x100BF, 0x100BA, 0x100BB, 0x40125, 0x20131,
                           0x10207, 0x1006F, 0x3024D, 0x1026F, 0x4022A, 0x4021E, 0x40157, 0x40242};
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(597), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    for (int32_t i = 0; i < 17; ++i) {
        EXPECT_EQ(order[i], hex[i]) << i;
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(p.GetVariable(5 + i, a, v)) << i;
        EXPECT_EQ(a, order[i]) << i;
        EXPECT_TRUE(v.IsEmpty()) << std::hex << a;
    }
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(p.GetVariable(1, a, v));
    EXPECT_EQ(a, aid::AID_ACTION);
    EXPECT_FALSE(p.GetVariable(22, a, v));
    for (int32_t attribute : order) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(fresh, attribute, N(7)));
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), attribute == aid::AID_BASIC_SIGNAL ? 1u : 0u)
            << std::hex << attribute;
        EXPECT_EQ(Num(host.read(fresh, attribute)), 7) << std::hex << attribute;
    }
    // The base members that four of them keep.
    EXPECT_EQ(Num(Member(p, 19)), 7);
    EXPECT_EQ(Num(Member(p, Cjoueur_log::animationPile)), 7);
    EXPECT_EQ(Num(Member(p, Cjoueur_log::expressionPile)), 7);
    EXPECT_EQ(Num(Member(p, 28)), 7);
    EXPECT_EQ(Num(Member(p, 37)), 7);
}

TEST_F(Frame, InitGivesTheLoopItsStartValues) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(597), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    const std::pair<const QelData*, double> numbers[] = {
        {&p.identitiesPerBlock, 20}, {&p.identitySlot, 0}, {&p.state, 0},     {&p.nextState, 0},
        {&p.walkHandle, 0},          {&p.lookFlag, 0},     {&Member(p, Cjoueur_log::playerCount), 0},
        {&Member(p, Cjoueur_log::playerCountAux), 0},
    };
    for (const auto& [m, n] : numbers) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), n);
    }
}

TEST_F(Frame, MembersKeepTheirPlaces) {
    P& p = r();
    using qel::test::Place;
    const std::pair<const QelData*, long> places[] = {
        {&p.roomObject, 1}, {&p.talkAllowed, 5}, {&p.identitiesPerBlock, 7}, {&p.namePile, 8},
        {&p.identity, 10},  {&p.signalValue, 12}, {&p.state, 13},            {&p.walkHandle, 15},
        {&p.lookFlag, 16},  {&p.extraValue, 17},
    };
    for (const auto& [m, n] : places) EXPECT_EQ(Place(p.destinationPile, *m), n);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    const Id names[] = {Id::STARTLOGIC, Id::STOPANIM,  Id::ADDPILE,  Id::PILEENTRY, Id::RGETPILESIZE,
                        Id::FLOOR,      Id::SETFANTOME, Id::SETPARENT, Id::SETPOSITION, Id::SHOW,
                        Id::STOPLOGIC,  Id::RAZEXPR,   Id::STARTEXPR, Id::STOPDEX,   Id::HIDE,
                        Id::SHOWOUTPUTENCENTRY, Id::STARTDEX, Id::STARTANIM, Id::STARTANIMROTATE, Id::NETSETVALUE2};
    host.Destroy(*e);
    e = nullptr;
    qel::test::ExpectBindingOncePerLibrary<P>(host, kModule, P::kKind, P::kTableShare, names, Id::ADDPILE);
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, TheEmptyScriptsDoNothing) {
    for (const int32_t index : {int32_t{P::kEvolutionJoueur}, int32_t{P::kPousseObjet}, int32_t{P::kFantomeMe},
                                int32_t{Cjoueur_log::kPousseObjet}})
        Run(index, {N(1)});
    EXPECT_THAT(Calls(), ::testing::IsEmpty());
}

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().identitySlot = N(4);
    const int32_t uses = BindingUses();
    {
        auto* copy = new P(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy->qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(copy->GetKid(), Host::id(595));
        EXPECT_EQ(Num(copy->identitySlot), 4);
        P other(*copy);
        other = r();
        delete copy;
        EXPECT_EQ(other.qelLevel_.idInfo[596].id, Host::id(596));
    }
    EXPECT_EQ(BindingUses(), uses);
}

}  // namespace
}  // namespace player_test
