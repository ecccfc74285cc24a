// The virtual player's frame on the avatar base, for the build these tests are compiled for;
// the last case runs both builds side by side.
#include "player_fixture.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

class Frame : public PlayerTest {};

// OnLoad and OnValueChanged on the base's 88 and 89, then 585 to 594; the kind at 595.
TEST_F(Frame, StandsOverTheBaseWithItsEntriesAndAttributes) {
    // The literals mirror Index in the header: 595 is kKind and 597 is kTableShare. A key inserted
    // before them shifts every later number, including the id#585, id#587, id#589 and id#596 that
    // the loop and move tests expect.
    qel::test::ExpectPlayerFrame<P>(
        host, kModule,
        {595, 597, {88, 89, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594},
         {0x400C1, 0x101FB, 0x100C0, 0x100B9, 0x100BF, 0x100BA, 0x100BB, 0x40125, 0x20131, 0x10207, 0x1006F, 0x3024D,
          0x1026F, 0x4022A, 0x4021E, 0x40157, 0x40242}});
}

// Activation arms the loop OnLoad starts, and nothing else.
TEST_F(Frame, ActivationArmsTheLoopAlone) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(597), P::kKind, "fresh", 0);
    // Counted after the spawn, so only timers started by Activate make the difference. One more
    // timer, with kGestion pending, means the loop is the single one added.
    const size_t before = host.PendingTimerCount();
    host.Activate(fresh, 7);
    EXPECT_EQ(host.PendingTimerCount(), before + 1);
    EXPECT_TRUE(host.pending(fresh, P::kGestion));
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
        // The type is checked as well, so a member left unset cannot pass for the number 0.
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), n);
    }
}

TEST_F(Frame, MembersKeepTheirPlaces) {
    P& p = r();
    using qel::test::Place;
    // Places count from destinationPile as 0, in declaration order: talkAllowed is the sixth
    // member, hence 5. Inserting or moving a member in the header shifts those after it.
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
    // The fixture's own player holds a use of the binding, so it goes before the helper starts; e
    // is then cleared because it would dangle.
    host.Destroy(*e);
    e = nullptr;
    qel::test::ExpectBindingOncePerLibrary<P>(host, kModule, P::kKind, P::kTableShare, names, Id::ADDPILE);
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, TheEmptyScriptsDoNothing) {
    // kPousseObjet is run under both keys, this level's 593 and the base's. The casts give the two
    // enums one type, which the list needs.
    for (const int32_t index : {int32_t{P::kEvolutionJoueur}, int32_t{P::kPousseObjet}, int32_t{P::kFantomeMe},
                                int32_t{Cjoueur_log::kPousseObjet}})
        Run(index, {N(1)});
    EXPECT_THAT(Calls(), ::testing::IsEmpty());
}

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().identitySlot = N(4);
    const int32_t uses = BindingUses();
    {
        // On the heap, so that it can be deleted while other, built from it, lives on.
        auto* copy = new P(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy->qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(copy->GetKid(), Host::id(595));
        EXPECT_EQ(Num(copy->identitySlot), 4);
        P other(*copy);
        other = r();
        delete copy;
        // Read after the copy is gone: a table shared with it would already be freed here.
        EXPECT_EQ(other.qelLevel_.idInfo[596].id, Host::id(596));
    }
    // Two objects were made and both have ended, so the count is back at its start only if the
    // assignment kept it balanced too.
    EXPECT_EQ(BindingUses(), uses);
}

}  // namespace
}  // namespace player_test
