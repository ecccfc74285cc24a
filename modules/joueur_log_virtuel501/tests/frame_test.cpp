// The place-501 player's frame on the avatar base, its start-up and its change handler.
#include "player501_fixture.h"

namespace player501_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Frame : public Player501Test {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    P& p = r();
    EXPECT_EQ(p.qelLevel_.firstLogic, 98);
    EXPECT_EQ(p.logicCount, 98 + 10);
    EXPECT_EQ(p.qelLevel_.firstVariable, 4);
    EXPECT_EQ(p.variableCount, 4 + 20);
    EXPECT_EQ(p.GetKid(), Host::id(273));
    EXPECT_EQ(p.GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(274), Host::id(272)), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(273), P::kKind, "short", 0), std::runtime_error);
}

TEST_F(Frame, EntriesTakeTheirKeysInOrder) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(274), P::kKind, "fresh", 0);
    const P& p = *static_cast<P*>(fresh.logic());
    const T_LOGICENTRY* own = p.logicEntries + p.qelLevel_.firstLogic;
    std::vector<int32_t> keys;
    for (int k = 0; k < 10; ++k) {
        keys.push_back(static_cast<int32_t>(own[k].key) - Host::kGeneratedBase);
        EXPECT_TRUE(own[k].period == 0 && own[k].timerArg == 0 && own[k].ref.IsEmpty()) << k;
    }
    EXPECT_THAT(keys, ElementsAre(88, 89, 265, 266, 267, 268, 269, 270, 271, 272));
}

TEST_F(Frame, AttributesListInOrderAndOnlyTheSignalPosts) {
    const int32_t order[] = {aid::AID_4_193, aid::AID_1_507,   aid::AID_1_192, aid::AID_1_185, aid::AID_CLICKABLE_PILE,
                             aid::AID_1_186, aid::AID_1_187,   aid::AID_1_191, aid::AID_4_293, aid::AID_2_305,
                             aid::AID_PLAYER, aid::AID_1_628,  aid::AID_2_111, aid::AID_1_111, aid::AID_BASIC_SIGNAL,
                             aid::AID_1_623, aid::AID_4_554,   aid::AID_4_542, aid::AID_4_343, aid::AID_4_578};
    const int32_t hex[] = {0x400C1, 0x101FB, 0x100C0, 0x100B9, 0x400BF, 0x100BA, 0x100BB, 0x100BF, 0x40125, 0x20131,
                           0x10207, 0x10274, 0x2006F, 0x1006F, 0x3024D, 0x1026F, 0x4022A, 0x4021E, 0x40157, 0x40242};
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(274), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(order[i], hex[i]) << i;
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(p.GetVariable(5 + i, a, v)) << i;
        EXPECT_EQ(a, order[i]) << i;
        EXPECT_TRUE(v.IsEmpty()) << std::hex << a;
    }
    int32_t a = 0;
    QelData v;
    EXPECT_FALSE(p.GetVariable(25, a, v));
    for (int32_t attribute : order) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(fresh, attribute, N(7)));
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), attribute == aid::AID_BASIC_SIGNAL ? 1u : 0u)
            << std::hex << attribute;
    }
    EXPECT_EQ(Num(Member(p, 37)), 7);
    EXPECT_EQ(Num(Member(p, Cjoueur_log::animationPile)), 7);
}

TEST_F(Frame, InitGivesTheLoopAndTheSearchTheirStartValues) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(274), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    const std::pair<const QelData*, double> numbers[] = {
        {&p.identitiesPerBlock, 20}, {&p.clickableCount, 0}, {&p.bestDistance, 0}, {&p.identitySlot, 0},
        {&p.state, 0},               {&p.nextState, 0},      {&p.walkHandle, 0},   {&p.lookFlag, 0},
        {&p.candidate, 0},           {&p.candidateSpot, 0},  {&p.walkKind, 1},
        {&Member(p, Cjoueur_log::playerCount), 0},           {&Member(p, Cjoueur_log::playerCountAux), 0},
    };
    for (const auto& [m, n] : numbers) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), n);
    }
    using qel::test::Place;
    EXPECT_EQ(Place(p.destinationPile, p.identity), 13);
    EXPECT_EQ(Place(p.destinationPile, p.walkKind), 24);
    EXPECT_EQ(Place(p.destinationPile, p.extraValue), 25);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    const Id names[] = {Id::STARTLOGIC, Id::STOPANIM,  Id::STARTANIM,     Id::GETPILESIZE, Id::ADDPILE, Id::RGETPILESIZE,
                        Id::FLOOR,      Id::SETFANTOME, Id::SETPARENT,    Id::SETPOSITION, Id::SHOW,    Id::STOPLOGIC,
                        Id::STOPDEX,    Id::HIDE,      Id::PILEENTRY,     Id::GETDISTANCE2D, Id::STARTDEX,
                        Id::STARTANIMROTATE};
    host.Destroy(*e);
    e = nullptr;
    qel::test::ExpectBindingOncePerLibrary<P>(host, kModule, P::kKind, P::kTableShare, names, Id::PILEENTRY);
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().walkKind = N(2);
    const int32_t uses = BindingUses();
    {
        P copy(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(Num(copy.walkKind), 2);
        P other(copy);
        other = r();
        EXPECT_EQ(other.qelLevel_.idInfo[273].id, Host::id(273));
    }
    EXPECT_EQ(BindingUses(), uses);
}

// The loop starts 2 to 4 s after the load; the attracting objects are counted then, once.
TEST_F(Frame, OnLoadStartsTheLoopAndCountsTheAttractingObjects) {
    Element& p = host.Spawn(kModule, Host::GeneratedTable(274), P::kKind, "p", 0);
    P& player = *static_cast<P*>(p.logic());
    host.Write(p, aid::AID_CLICKABLE_PILE, qel::test::Pile({N(1), N(2)}));
    Member(player, Cjoueur_log::loadAnimHandle) = N(5);
    host.ClearTrace();
    qel::test::SeedDraws(P::QelRandom(), {{100, 100}});
    host.Activate(p, 7);
    EXPECT_THAT(host.callArgs(&p), ElementsAre("STARTLOGIC(id#265, 4000, -1, empty)", "STOPANIM(5)",
                                               "STARTANIM(4000, 1, 0, 1, 0, 3, 5, empty)",
                                               "GETPILESIZE([1, 2], empty, empty)"));
    EXPECT_EQ(Num(Member(player, Cjoueur_log::playerCountAux)), 2);
    EXPECT_EQ(Num(player.clickableCount), 2);
    EXPECT_EQ(Member(player, Cjoueur_log::actionKeyPile).PileSize(), 0);  // no action pile of its own
}

// No action request is served; the names go once after what the pile held.
TEST_F(Frame, AChangeOnlyAppendsTheNamesOnce) {
    Write(aid::AID_4_293, qel::test::Pile({N(1)}));
    Base(Cjoueur_log::actionNumber) = N(1);
    Write(aid::AID_BASIC_SIGNAL, N(1));
    Write(aid::AID_BASIC_SIGNAL, N(2));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(Base(Cjoueur_log::actionNumber)), 1);
    const QelData& names = r().namePile;
    ASSERT_EQ(names.PileSize(), 201);
    EXPECT_EQ(*names.PileAt(1), N(1));
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(names.PileAt(n + 1)->GetText(), vp::kMale[n - 1]) << n;
}

TEST_F(Frame, TheEmptyScriptsDoNothing) {
    for (const int32_t index : {int32_t{P::kEvolutionJoueur}, int32_t{P::kAffichXP}, int32_t{P::kPousseObjet}})
        Run(index, {N(1)});
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace player501_test
