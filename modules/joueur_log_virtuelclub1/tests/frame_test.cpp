// The club player's frame on the avatar base, its start-up and its requests, for the build
// these tests are compiled for.
#include <set>

#include "club_fixture.h"

namespace club_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Frame : public ClubTest {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    P& p = r();
    EXPECT_EQ(p.qelLevel_.firstLogic, 98);
    EXPECT_EQ(p.logicCount, 98 + 13);
    EXPECT_EQ(p.qelLevel_.firstVariable, 4);
    EXPECT_EQ(p.variableCount, 4 + 17);
    EXPECT_EQ(p.GetKid(), Host::id(271));
    EXPECT_EQ(p.GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(273), Host::id(270)), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(272), P::kKind, "short", 0), std::runtime_error);
}

TEST_F(Frame, EntriesTakeTheirKeysInOrder) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(273), P::kKind, "fresh", 0);
    const P& p = *static_cast<P*>(fresh.logic());
    const T_LOGICENTRY* own = p.logicEntries + p.qelLevel_.firstLogic;
    std::vector<int32_t> keys;
    for (int k = 0; k < 13; ++k) {
        keys.push_back(static_cast<int32_t>(own[k].key) - Host::kGeneratedBase);
        EXPECT_TRUE(own[k].period == 0 && own[k].timerArg == 0 && own[k].ref.IsEmpty()) << k;
    }
    EXPECT_THAT(keys, ElementsAre(88, 89, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270));
}

TEST_F(Frame, AttributesListInOrderAndOnlyTheSignalPosts) {
    const int32_t order[] = {aid::AID_4_193, aid::AID_1_507, aid::AID_1_192,        aid::AID_1_185, aid::AID_1_191,
                             aid::AID_1_186, aid::AID_1_187, aid::AID_4_293,        aid::AID_2_305, aid::AID_PLAYER,
                             aid::AID_1_111, aid::AID_BASIC_SIGNAL, aid::AID_1_623, aid::AID_4_554, aid::AID_4_542,
                             aid::AID_4_343, aid::AID_4_578};
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(273), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    for (int32_t i = 0; i < 17; ++i) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(p.GetVariable(5 + i, a, v)) << i;
        EXPECT_EQ(a, order[i]) << i;
        EXPECT_TRUE(v.IsEmpty()) << std::hex << a;
    }
    int32_t a = 0;
    QelData v;
    EXPECT_FALSE(p.GetVariable(22, a, v));
    for (int32_t attribute : order) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(fresh, attribute, N(7)));
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), attribute == aid::AID_BASIC_SIGNAL ? 1u : 0u)
            << std::hex << attribute;
    }
    EXPECT_EQ(Num(Member(p, 37)), 7);  // AID_2_305
}

TEST_F(Frame, InitGivesTheLoopItsStartValues) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(273), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    const std::pair<const QelData*, double> numbers[] = {
        {&p.identitiesPerBlock, 20}, {&p.identitySlot, 0}, {&p.state, 0},       {&p.nextState, 0},
        {&p.walkHandle, 0},          {&p.lookFlag, 0},     {&p.danceHandle, 0}, {&Member(p, Cjoueur_log::playerCount), 0},
        {&Member(p, Cjoueur_log::playerCountAux), 0},
    };
    for (const auto& [m, n] : numbers) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), n);
    }
    using qel::test::Place;
    EXPECT_EQ(Place(p.destinationPile, p.danceHandle), 17);
    EXPECT_EQ(Place(p.destinationPile, p.extraValue), 18);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    const Id names[] = {Id::STARTLOGIC, Id::STOPANIM,   Id::STARTANIM,  Id::ADDPILE,     Id::PILEENTRY,
                        Id::RGETPILESIZE, Id::FLOOR,    Id::SETFANTOME, Id::SETPARENT,   Id::SETPOSITION,
                        Id::SHOW,       Id::STOPDEX,    Id::HIDE,       Id::STOPLOGIC,   Id::SHOWOUTPUTENCENTRY,
                        Id::GETDISTANCE2D, Id::STARTDEX, Id::STARTANIMROTATE, Id::NETSETVALUE2};
    host.Destroy(*e);
    e = nullptr;
    qel::test::ExpectBindingOncePerLibrary<P>(host, kModule, P::kKind, P::kTableShare, names, Id::ADDPILE);
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().danceHandle = N(4);
    const int32_t uses = BindingUses();
    {
        P copy(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(Num(copy.danceHandle), 4);
        P other(copy);
        other = r();
        EXPECT_EQ(other.qelLevel_.idInfo[272].id, Host::id(272));
    }
    EXPECT_EQ(BindingUses(), uses);
}

// The loop starts 1 to 2 s after the load, and an animation is given that delay.
TEST_F(Frame, OnLoadStartsTheLoopAndPreparesTheBasesPiles) {
    Element& p = host.Spawn(kModule, Host::GeneratedTable(273), P::kKind, "p", 0);
    P& player = *static_cast<P*>(p.logic());
    Member(player, Cjoueur_log::loadAnimHandle) = N(77);
    host.ClearTrace();
    qel::test::SeedDraws(P::QelRandom(), {{100, 100}});
    host.Activate(p, 7);
    EXPECT_THAT(host.callArgs(&p), ElementsAre("STARTLOGIC(id#260, 2000, -1, empty)", "STOPANIM(77)",
                                               "STARTANIM(2000, 1, 0, 1, 0, 3, 77, empty)"));
    const QelData& keys = Member(player, Cjoueur_log::actionKeyPile);
    ASSERT_EQ(keys.PileSize(), 2);
    EXPECT_EQ(*keys.PileAt(1), Kid(Cjoueur_log::kPrendre));
    EXPECT_EQ(*keys.PileAt(2), Kid(Cjoueur_log::kAnalyser));
    EXPECT_EQ(*Member(player, 16).PileAt(1), N(2));
}

// Both builds send 2201 − identity; each fills its own list of names once.
TEST_F(Frame, ActionTwoIsAnsweredWithTheProfileAndTheNamesAreTheBuilds) {
    Write(aid::AID_PLAYER, N(9));
    Write(aid::AID_ACTION_ARG2, Obj(asker));
    Clear();
    Write(aid::AID_ACTION, N(2));
    EXPECT_THAT(Calls(), ElementsAre("NETSETVALUE2(@asker, aid:0x30071, 2192, empty, @asker)"));
    Write(aid::AID_ACTION, N(3));  // no entry: nothing runs, not even the last request
    EXPECT_EQ(CallsOf("NETSETVALUE2").size(), 1u);
    EXPECT_EQ(Num(Base(139)), 56);
    const std::vector<std::string> names = qel::test::PileTexts(r().namePile);
    ASSERT_EQ(names.size(), 200u);
    for (int n = 0; n < 200; ++n) EXPECT_EQ(names[size_t(n)], (kFemale ? vp::kFemale : vp::kMale)[n]) << n;
}

TEST_F(Frame, TheEmptyScriptsDoNothing) {
    for (const int32_t index : {int32_t{P::kEvolutionJoueur}, int32_t{P::kAffichXP}, int32_t{P::kPousseObjet},
                                int32_t{P::kFantomeMe}})
        Run(index, {N(1)});
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace club_test
