// The club player's frame on the avatar base, its start-up and its requests, for the build
// these tests are compiled for.
#include <set>

#include "club_fixture.h"

namespace club_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Pins what the engine sees of the player before its loop has run: tables, start values, library
// binding, copying, start-up calls and the answers to action requests. Each test begins with the
// loaded player that the shared fixture makes, its call trace cleared. Tests of initial or
// load-time behaviour spawn a second player instead, because the first is already activated and
// has its attributes written.
class Frame : public ClubTest {};

TEST_F(Frame, StandsOverTheBaseWithItsEntriesAndAttributes) {
    // Literal numbers rather than the class's own constants, so an enumerator inserted into Index
    // shows up here. Keys 88 and 89 are the base's, reused by this level; 260 to 270 are its own.
    qel::test::ExpectPlayerFrame<P>(
        host, kModule,
        {271, 273, {88, 89, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270},
         {0x400C1, 0x101FB, 0x100C0, 0x100B9, 0x100BF, 0x100BA, 0x100BB, 0x40125, 0x20131, 0x10207, 0x1006F, 0x3024D,
          0x1026F, 0x4022A, 0x4021E, 0x40157, 0x40242}});
}

TEST_F(Frame, InitGivesTheLoopItsStartValues) {
    // Spawned but not activated, so the values read are those of initialisation, before OnLoad.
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
    // Script variables are counted from destinationPile at 0, so these two places fail if a member
    // is added, removed or moved ahead of them.
    EXPECT_EQ(Place(p.destinationPile, p.danceHandle), 17);
    EXPECT_EQ(Place(p.destinationPile, p.extraValue), 18);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    // The same names in the same order as the QEL_MODULE list; change the two together.
    const Id names[] = {Id::STARTLOGIC, Id::STOPANIM,   Id::STARTANIM,  Id::ADDPILE,     Id::PILEENTRY,
                        Id::RGETPILESIZE, Id::FLOOR,    Id::SETFANTOME, Id::SETPARENT,   Id::SETPOSITION,
                        Id::SHOW,       Id::STOPDEX,    Id::HIDE,       Id::STOPLOGIC,   Id::SHOWOUTPUTENCENTRY,
                        Id::GETDISTANCE2D, Id::STARTDEX, Id::STARTANIMROTATE, Id::NETSETVALUE2};
    host.Destroy(*e);
    // Make destroys whatever e points to, so the pointer must not outlive the player.
    e = nullptr;
    qel::test::ExpectBindingOncePerLibrary<P>(host, kModule, P::kKind, P::kTableShare, names, Id::ADDPILE);
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().danceHandle = N(4);
    // Counted while the fixture's player is alive; the inner scope destroys both copies, so the
    // count must come back to this number.
    const int32_t uses = BindingUses();
    {
        P copy(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy.qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(Num(copy.danceHandle), 4);
        P other(copy);
        other = r();
        // Index 272 is the last record of the 273, read after assignment to an object that already
        // had a table.
        EXPECT_EQ(other.qelLevel_.idInfo[272].id, Host::id(272));
    }
    EXPECT_EQ(BindingUses(), uses);
}

// The loop starts 1 to 2 s after the load, and an animation is given that delay.
TEST_F(Frame, OnLoadStartsTheLoopAndPreparesTheBasesPiles) {
    Element& p = host.Spawn(kModule, Host::GeneratedTable(273), P::kKind, "p", 0);
    P& player = *static_cast<P*>(p.logic());
    // Set before activation, because loading stops this handle and passes it on to the new
    // animation.
    Member(player, Cjoueur_log::loadAnimHandle) = N(77);
    host.ClearTrace();
    // A draw fixed at 100 gives the longest delay: 1000 + 10 × 100 = 2000 ms.
    qel::test::SeedDraws(P::QelRandom(), {{100, 100}});
    host.Activate(p, 7);
    EXPECT_THAT(host.callArgs(&p), ElementsAre("STARTLOGIC(id#260, 2000, -1, empty)", "STOPANIM(77)",
                                               "STARTANIM(2000, 1, 0, 1, 0, 3, 77, empty)"));
    const QelData& keys = Member(player, Cjoueur_log::actionKeyPile);
    ASSERT_EQ(keys.PileSize(), 2);
    EXPECT_EQ(*keys.PileAt(1), Kid(Cjoueur_log::kAnalyser));
    EXPECT_EQ(*keys.PileAt(2), Kid(Cjoueur_log::kPrendre));
    EXPECT_EQ(*Member(player, 16).PileAt(1), N(2));
}

// Both builds send 2201 − identity; each fills its own list of names once.
TEST_F(Frame, ActionOneIsAnsweredWithTheProfileAndTheNamesAreTheBuilds) {
    Write(aid::AID_PLAYER, N(9));
    Write(aid::AID_ACTION_ARG2, Obj(asker));
    Clear();
    // Identity and asker are written first, since writing the action is what triggers the answer:
    // 2201 − 9 = 2192.
    Write(aid::AID_ACTION, N(1));
    EXPECT_THAT(Calls(), ElementsAre("NETSETVALUE2(@asker, aid:0x30071, 2192, empty, @asker)"));
    Write(aid::AID_ACTION, N(3));  // no entry: nothing runs, not even the last request
    // The trace was not cleared in between, so the one call counted is still the first answer.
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
