// The ball's frame on the element base, for the build these tests are compiled for; the last
// case checks that the three builds behave alike.
#include "ball_fixture.h"

namespace ball_test {
namespace {

using ::testing::ElementsAre;

// These cases check how the ball's class sits on the element base: its share of the entry and
// attribute lists, where its members lie, when it binds the library and what a copy owns. Each
// starts from the fixture's ball, already written to, activated and at home with an empty trace,
// so a case that needs untouched values spawns another. The last case leaves the fixture's ball
// aside and plays one scenario in a separate host for each build.
class Frame : public BallTest {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    B& b = r();
    EXPECT_EQ(b.qelLevel_.firstLogic, 6);
    // The base has six entries; the ball adds its six scripts and the change handler.
    EXPECT_EQ(b.logicCount, 6 + 7);
    EXPECT_EQ(b.qelLevel_.firstVariable, 7);
    EXPECT_EQ(b.variableCount, 7 + 8);
    EXPECT_EQ(b.GetKid(), Host::id(14));
    EXPECT_EQ(b.GetType(), qel::LOGICTYPE_DERIVED);
    // Index 15 is in the table but names a sound, not the ball's kind. The 19-record table on the
    // next line lacks index 19, the catch sound.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(20), Host::id(15)), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(19), B::kKind, "short", 0), std::runtime_error);
}

// OnLoad at 8, the change handler at the base's 4, then 9 to 13; none has a period, so
// activation arms nothing.
TEST_F(Frame, EntriesTakeTheirKeysInOrder) {
    const T_LOGICENTRY* own = r().logicEntries + r().qelLevel_.firstLogic;
    std::vector<int32_t> keys;
    for (int k = 0; k < 7; ++k) {
        keys.push_back(static_cast<int32_t>(own[k].key) - Host::kGeneratedBase);
        EXPECT_TRUE(own[k].period == 0 && own[k].timerArg == 0 && own[k].ref.IsEmpty()) << k;
    }
    EXPECT_THAT(keys, ElementsAre(8, 4, 9, 10, 11, 12, 13));
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Frame, AttributesListInOrderStartEmptyAndTheKindThreeOnesPost) {
    // AID_1_358 and AID_ACTION are listed here although the base stores them, so AID_ACTION
    // appears both in the base's list and in this one.
    const int32_t order[] = {aid::AID_CONTROLLER, aid::AID_1_358,      aid::AID_1_467, aid::AID_1_433,
                             aid::AID_1_431,      aid::AID_GAME_EVENT, aid::AID_ACTION, aid::AID_3_123};
    // An attribute number is its kind shifted left by 16 bits plus its own number: 0x101D3 is kind
    // 1 and 467, 0x3007B is kind 3 and 123. The check for posting below relies on this.
    EXPECT_EQ(aid::AID_1_467, 0x101D3);
    EXPECT_EQ(aid::AID_1_431, 0x101AF);
    EXPECT_EQ(aid::AID_3_123, 0x3007B);
    // A ball without writes or activation is needed, since SetUp has already filled two of these
    // attributes.
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(20), B::kKind, "fresh", 0);
    B& b = *static_cast<B*>(fresh.logic());
    for (int32_t i = 0; i < 8; ++i) {
        int32_t a = 0;
        QelData v;
        // GetVariable counts from 1 and the base's seven come first, so the ball's own run from 8
        // to 15 and 16 is past the end.
        ASSERT_TRUE(b.GetVariable(8 + i, a, v)) << i;
        EXPECT_EQ(a, order[i]);
        if (a == aid::AID_ACTION)
            EXPECT_EQ(v, N(0));  // the base's member
        else
            EXPECT_TRUE(v.IsEmpty()) << std::hex << a;
    }
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(b.GetVariable(1, a, v));  // the base's own list comes first
    EXPECT_EQ(a, aid::AID_ACTION);
    EXPECT_FALSE(b.GetVariable(16, a, v));
    // Each written once with a value that triggers nothing (an action number 0).
    for (int32_t attribute : order) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(fresh, attribute, N(0)));
        const bool posts = attribute >> 16 == 3;
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:").size(), posts ? 1u : 0u) << std::hex << attribute;
    }
}

TEST_F(Frame, TheParentAndActionAttributesAreTheBasesMembers) {
    EXPECT_EQ(host.read(*e, aid::AID_1_358), Obj(home));
    QelData viaBase;
    // The qualified call skips the ball's level and asks the base alone. Finding the same object
    // shows that the two levels share one member and keep no second copy.
    ASSERT_TRUE(r().Cbasic_log::GetValue(qel::Aid(aid::AID_1_358), viaBase));
    EXPECT_EQ(viaBase, Obj(home));
    EXPECT_EQ(Member(r(), Cbasic_log::aid358Value), Obj(home));
    Member(r(), Cbasic_log::actionNumber) = N(0);
    // The bound is set through the ball and read through the base, so limits are shared as well as
    // values.
    ASSERT_TRUE(r().SetMaxValue(qel::Aid(aid::AID_ACTION), 9));
    QelData bound;
    ASSERT_TRUE(r().Cbasic_log::GetMaxValue(qel::Aid(aid::AID_ACTION), bound));
    EXPECT_EQ(Num(bound), 9);
    Write(aid::AID_ACTION, N(0));
    EXPECT_EQ(Member(r(), Cbasic_log::actionNumber), N(0));
}

TEST_F(Frame, MembersKeepTheirPlaces) {
    B& b = r();
    using qel::test::Place;
    // Distances are counted in members from controller, in declaration order. Inserting or
    // reordering a member in the class shifts them; posZ stands before the two heights.
    const std::pair<const QelData*, long> places[] = {
        {&b.homeParent, 1}, {&b.dropped, 2},       {&b.bonusKind, 3},    {&b.dropTrigger, 4},
        {&b.vanishTrigger, 5}, {&b.posX, 6},       {&b.posZ, 7},         {&b.lastHeight, 8},
        {&b.height, 9},     {&b.colliderType, 10}, {&b.colliderInfo, 11}, {&b.translationHandle, 12},
    };
    for (const auto& [m, n] : places) EXPECT_EQ(Place(b.controller, *m), n);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    const Id names[] = {Id::UPDATEPARENT, Id::PILEENTRY,    Id::CHANGEMOVINGANIMATIONSPEEDS,
                        Id::SHOW,         Id::SETPARENT,    Id::STARTANIMTRANSLATE2,
                        Id::GETPOSITION,  Id::SOUNDSTART2,  Id::STARTLOGIC,
                        Id::STOPLOGIC,    Id::SETFANTOME,   Id::FXSHOWHIDE,
                        Id::SETPOSITION,  Id::TYPEOBJET};
    // The fixture's ball is destroyed first so that it holds no use of the binding when the check
    // begins.
    host.Destroy(*e);
    qel::test::ExpectBindingOncePerLibrary<B>(host, kModule, B::kKind, B::kTableShare, names, Id::PILEENTRY);
}

TEST_F(Frame, OwnScriptsNeedASurface) {
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // Nor is a pending request taken: the number, its arguments and the key stay as written.
    Write(aid::AID_PILE_ACTION_KID, qel::test::Pile({Kid(B::kDetruireBoule)}));
    // The request is put straight into the members, because writing AID_ACTION through the host
    // would post the change message and could run it before the surface is taken away.
    Member(r(), Cbasic_log::actionNumber) = N(1);
    Member(r(), Cbasic_log::actionArg1) = Obj(player);
    Member(r(), Cbasic_log::actionArg2) = Obj(pibuo);
    const int32_t kept[] = {Cbasic_log::runKey, Cbasic_log::runArg1, Cbasic_log::runArg2};
    std::vector<QelData> before;
    for (int32_t m : kept) before.push_back(Member(r(), m));
    // The handler must test the surface before it looks at the request. Otherwise the arguments
    // would move to the run members and be replaced by no object, which the comparisons below
    // would show.
    EXPECT_FALSE(qel::test::ChangeWithoutASurface(host, r(), aid::AID_ACTION));
    EXPECT_EQ(Member(r(), Cbasic_log::actionNumber), N(1));
    EXPECT_EQ(Member(r(), Cbasic_log::actionArg1), Obj(player));
    EXPECT_EQ(Member(r(), Cbasic_log::actionArg2), Obj(pibuo));
    for (size_t k = 0; k < before.size(); ++k) EXPECT_TRUE(Member(r(), kept[k]) == before[k]) << k;
    EXPECT_THAT(host.calls(), ::testing::IsEmpty());
}

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().bonusKind = N(4);
    const int32_t uses = BindingUses();
    {
        // A copy counts as one more use of the binding and gets its own identifier table, so
        // either object can go first.
        auto* copy = new B(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy->qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(copy->GetKid(), Host::id(14));
        EXPECT_EQ(Num(copy->bonusKind), 4);
        B other(*copy);
        // The assignment goes to an object that already has a table and a binding use; the count
        // after the block shows that neither is taken twice.
        other = r();
        delete copy;
        // The object that other was copied from is gone by now, so reading the last record shows
        // that its table does not depend on it.
        EXPECT_EQ(other.qelLevel_.idInfo[19].id, Host::id(19));
    }
    // The block has ended, so other is destroyed too and the count must be back where it started.
    EXPECT_EQ(BindingUses(), uses);
}

// The three builds differ in their names alone: the same world and events give the same trace.
TEST_F(Frame, TheThreeBuildsBehaveAlike) {
    std::vector<std::vector<std::string>> traces;
    for (const char* module : {"basic_log_boulebonus_200_1_74fantom", "basic_log_boulebonus_200_1_21",
                               "basic_log_boulebonus_200_1_303fantom"}) {
        // A host of its own gives each build the same clock and an empty trace.
        Host h;
        Object& homeObject = h.CreateObject("home");
        Object& controller = h.CreateObject("hunt");
        Object& catcher = h.CreateObject("player", Host::id(B::kCatcherKind1));
        Element& b = h.Spawn(module, Host::GeneratedTable(20), B::kKind, "ball", 0);
        h.SetParent(b.object(), &homeObject);
        h.Write(b, aid::AID_1_358, Obj(homeObject));
        h.Write(b, aid::AID_CONTROLLER, Obj(controller));
        h.Write(b, aid::AID_1_431, N(1));
        h.Activate(b, 7);
        h.Write(b, aid::AID_GAME_EVENT, N(1));
        // Nobody moves the ball, so the first check at 1025 ms already finds it landed. It
        // vanishes at 1025 + 15225 = 16250 ms and is home at 16775, before the second drop at
        // 17275.
        h.Advance(2050);
        h.Advance(15225);
        h.Write(b, aid::AID_GAME_EVENT, N(1));
        // The catch comes right after the second drop, while the fall check is still running, so
        // the traces also cover that overlap.
        h.RunIndex(b, B::kOnCollidedBy, {Obj(catcher)});
        // This is long enough for the return 525 ms after the catch and for a further lying time
        // of 15225 ms.
        h.Advance(20000);
        traces.push_back(h.calls(&b));
    }
    // Without a minimum length, three empty traces would be equal and the comparison would prove
    // nothing.
    ASSERT_GT(traces[0].size(), 30u);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(traces[0], traces[2]);
}

}  // namespace
}  // namespace ball_test
