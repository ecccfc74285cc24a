// The place-501 player's frame on the avatar base, its start-up and its change handler.
#include "player501_fixture.h"

namespace player501_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Frame : public Player501Test {};

// The attribute identifiers must follow the order of kAttributes: the first sixteen are the
// level's own rows, from the destination pile to extraValue, and the last four come from the
// shared body attributes. Moving a row there means moving its number here.
TEST_F(Frame, StandsOverTheBaseWithItsEntriesAndAttributes) {
    qel::test::ExpectPlayerFrame<P>(
        host, kModule,
        {273, 274, {88, 89, 265, 266, 267, 268, 269, 270, 271, 272},
         {0x400C1, 0x101FB, 0x100C0, 0x100B9, 0x400BF, 0x100BA, 0x100BB, 0x100BF, 0x40125, 0x20131,
          0x10207, 0x10274, 0x2006F, 0x1006F, 0x3024D, 0x1026F, 0x4022A, 0x4021E, 0x40157, 0x40242}});
}

TEST_F(Frame, InitGivesTheLoopAndTheSearchTheirStartValues) {
    // A newly spawned element is used so that nothing written to the fixture's own player can hide
    // a missing start value.
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(274), P::kKind, "fresh", 0);
    P& p = *static_cast<P*>(fresh.logic());
    const std::pair<const QelData*, double> numbers[] = {
        {&p.identitiesPerBlock, 20}, {&p.clickableCount, 0}, {&p.bestDistance, 0}, {&p.identitySlot, 0},
        {&p.state, 0},               {&p.nextState, 0},      {&p.walkHandle, 0},   {&p.lookFlag, 0},
        {&p.candidate, 0},           {&p.candidateSpot, 0},  {&p.walkKind, 1},
        {&Member(p, Cjoueur_log::playerCount), 0},           {&Member(p, Cjoueur_log::playerCountAux), 0},
    };
    for (const auto& [m, n] : numbers) {
        // The type is checked besides the value, so a member left without a number cannot pass by
        // reading as 0.
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), n);
    }
    using qel::test::Place;
    // Places count from destinationPile as 0, in declaration order. Checking one member in the
    // middle and two at the end catches a member inserted, removed or moved ahead of them.
    EXPECT_EQ(Place(p.destinationPile, p.identity), 13);
    EXPECT_EQ(Place(p.destinationPile, p.walkKind), 24);
    EXPECT_EQ(Place(p.destinationPile, p.extraValue), 25);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    // These are the eighteen names given to QEL_MODULE, in the same order; a call added to the
    // module has to be added here too.
    const Id names[] = {Id::STARTLOGIC, Id::STOPANIM,  Id::STARTANIM,     Id::GETPILESIZE, Id::ADDPILE, Id::RGETPILESIZE,
                        Id::FLOOR,      Id::SETFANTOME, Id::SETPARENT,    Id::SETPOSITION, Id::SHOW,    Id::STOPLOGIC,
                        Id::STOPDEX,    Id::HIDE,      Id::PILEENTRY,     Id::GETDISTANCE2D, Id::STARTDEX,
                        Id::STARTANIMROTATE};
    // The fixture's player goes first, so that its own use of the binding does not enter the
    // count, and the pointer is cleared because its element no longer exists.
    host.Destroy(*e);
    e = nullptr;
    qel::test::ExpectBindingOncePerLibrary<P>(host, kModule, P::kKind, P::kTableShare, names, Id::PILEENTRY);
}

// Every script returns false without a surface, either by an early return or, in the empty ones,
// through the returned comparison itself.
TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().walkKind = N(2);
    const int32_t uses = BindingUses();
    {
        // The copy counts as one more use of the binding and must hold a different identifier
        // table from its source, while the script variables carry over, here walkKind 2.
        P copy(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(Num(copy.walkKind), 2);
        P other(copy);
        // Assignment goes onto an object that already has a table, and its last own record, the
        // kind at 273, must still be readable afterwards.
        other = r();
        EXPECT_EQ(other.qelLevel_.idInfo[273].id, Host::id(273));
    }
    // Both copies have been destroyed at the end of the block, so the count must be back where it
    // began.
    EXPECT_EQ(BindingUses(), uses);
}

// The loop starts 2 to 4 s after the load; the attracting objects are counted then, once.
TEST_F(Frame, OnLoadStartsTheLoopAndCountsTheAttractingObjects) {
    Element& p = host.Spawn(kModule, Host::GeneratedTable(274), P::kKind, "p", 0);
    P& player = *static_cast<P*>(p.logic());
    // A pile declaring room for three: the count is the declared size, the entries go apart.
    QelData clickables = qel::test::Pile({N(1), N(2)});
    clickables.SetDoubleMaxValue(3);
    host.Write(p, aid::AID_CLICKABLE_PILE, clickables);
    Member(player, Cjoueur_log::loadAnimHandle) = N(5);
    host.ClearTrace();
    // Fixing the draw at 100 makes the delay exact: 100 * 20 + 2000 = 4000.
    qel::test::SeedDraws(P::QelRandom(), {{100, 100}});
    host.Activate(p, 7);
    // The order matters too: the loop and the animation are started before the pile is counted.
    // The handle 5 written above is the one stopped.
    EXPECT_THAT(host.callArgs(&p), ElementsAre("STARTLOGIC(id#265, 4000, -1, empty)", "STOPANIM(5)",
                                               "STARTANIM(4000, 1, 0, 1, 0, 3, 5, empty)",
                                               "GETPILESIZE([1, 2], empty, empty)"));
    EXPECT_EQ(Num(Member(player, Cjoueur_log::playerCountAux)), 2);
    EXPECT_EQ(Num(player.clickableCount), 3);
    EXPECT_EQ(Member(player, Cjoueur_log::actionKeyPile).PileSize(), 0);  // no action pile of its own
}

// No action request is served; the names go once after what the pile held.
TEST_F(Frame, AChangeOnlyAppendsTheNamesOnce) {
    Write(aid::AID_4_293, qel::test::Pile({N(1)}));
    Base(Cjoueur_log::actionNumber) = N(1);
    Write(aid::AID_BASIC_SIGNAL, N(1));
    Write(aid::AID_BASIC_SIGNAL, N(2));
    EXPECT_THAT(Calls(), IsEmpty());
    // The request written above stays at 1, as the handler neither runs nor clears it.
    EXPECT_EQ(Num(Base(Cjoueur_log::actionNumber)), 1);
    const QelData& names = r().namePile;
    // One earlier entry and 200 names make 201; the second signal has added nothing.
    ASSERT_EQ(names.PileSize(), 201);
    EXPECT_EQ(*names.PileAt(1), N(1));
    // The names begin at entry 2, so entry n + 1 holds kMale[n - 1]: entry 2 the first name, entry
    // 201 the last.
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(names.PileAt(n + 1)->GetText(), vp::kMale[n - 1]) << n;
    // A pile that is the list and nothing else holds it already.
    QelData empty;
    // From an empty pile the first signal gives exactly 200 entries, and the next one must
    // recognise them and not double the list to 400.
    empty.PileClear();
    Write(aid::AID_4_293, empty);
    Write(aid::AID_BASIC_SIGNAL, N(3));
    ASSERT_EQ(r().namePile.PileSize(), 200);
    Write(aid::AID_BASIC_SIGNAL, N(4));
    EXPECT_EQ(r().namePile.PileSize(), 200);
}

TEST_F(Frame, TheEmptyScriptsDoNothing) {
    // An argument is passed to show that it changes nothing: these scripts only report whether
    // there is a surface.
    for (const int32_t index : {int32_t{P::kEvolutionJoueur}, int32_t{P::kAffichXP}, int32_t{P::kPousseObjet}})
        Run(index, {N(1)});
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace player501_test
