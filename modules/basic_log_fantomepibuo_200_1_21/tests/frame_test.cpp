// The ghost's frame on the element base, for the build these tests are compiled for; the last
// case checks that the three builds behave alike.
#include <map>

#include "ghost_fixture.h"

namespace ghost_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Frame : public GhostTest {};

// The totals are the base's share plus the ghost's own: 6 + 38 = 44 entries and 7 + 29 = 36
// variables. The first own index equals the base's count because the base's entries stand in
// front.
TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    G& g = r();
    EXPECT_EQ(g.qelLevel_.firstLogic, 6);
    EXPECT_EQ(g.logicCount, 6 + 38);
    EXPECT_EQ(g.qelLevel_.firstVariable, 7);
    EXPECT_EQ(g.variableCount, 7 + 29);
    EXPECT_EQ(g.GetKid(), Host::id(46));
    EXPECT_EQ(g.GetType(), qel::LOGICTYPE_DERIVED);
    // Creation is refused in two ways: here the table has its 54 ids but the kind is the
    // neighbouring id 47 instead of 46, and below the kind is right but the table is one id short.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(54), Host::id(47)), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(53), G::kKind, "short", 0), std::runtime_error);
}

// Entries 1 to 19 keyed at 9 to 27, the change handler at the base's 4, then 28 to 45; none
// has a period, so activation arms nothing.
TEST_F(Frame, EntriesTakeTheirKeysInOrder) {
    // Skipping the base's 6 entries makes own[0] the ghost's first script and own[37] its last.
    const T_LOGICENTRY* own = r().logicEntries + r().qelLevel_.firstLogic;
    std::vector<int32_t> keys;
    for (int k = 0; k < 38; ++k) {
        // Subtracting the table's base turns each generated key back into its index in the table,
        // which is what the expected list holds.
        keys.push_back(static_cast<int32_t>(own[k].key) - Host::kGeneratedBase);
        EXPECT_TRUE(own[k].period == 0 && own[k].timerArg == 0 && own[k].ref.IsEmpty()) << k;
    }
    // 19 keys, the borrowed 4, then 18 more make the 38 own entries. A script added or moved
    // shifts the keys after it and fails here.
    std::vector<int32_t> expected;
    for (int32_t i = 9; i <= 27; ++i) expected.push_back(i);
    expected.push_back(4);
    for (int32_t i = 28; i <= 45; ++i) expected.push_back(i);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Frame, AttributesListInOrderStartEmptyAndOnlyTheSignalPosts) {
    const std::vector<int32_t> order = {
        aid::AID_CONTROLLER, aid::AID_1_455, aid::AID_1_358, aid::AID_1_467, aid::AID_1_523, aid::AID_1_111,
        aid::AID_1_336, aid::AID_1_628, aid::AID_1_705, aid::AID_1_619, aid::AID_1_433, aid::AID_1_501,
        aid::AID_1_538, aid::AID_CHRONO, aid::AID_1_43, aid::AID_1_404, aid::AID_1_748, aid::AID_1_474,
        aid::AID_PLAYER_MOUNT, aid::AID_1_282, aid::AID_BASIC_SIGNAL, aid::AID_4_730, aid::AID_4_362,
        aid::AID_4_452, aid::AID_4_40, aid::AID_4_391, aid::AID_4_667, aid::AID_4_192, aid::AID_4_185};
    // A fresh ghost, initialised and not written to.
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(54), G::kKind, "fresh", 0);
    G& g = *static_cast<G*>(fresh.logic());
    std::vector<int32_t> listed;
    // Variable indexes count from 1, so after the base's 7 the 29 own attributes run from 8 to 36,
    // and 37 below must be refused.
    for (int32_t i = 8; i <= 36; ++i) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(g.GetVariable(i, a, v)) << i;
        listed.push_back(a);
        EXPECT_TRUE(v.IsEmpty()) << std::hex << a;
    }
    EXPECT_EQ(listed, order);
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(g.GetVariable(1, a, v));  // the base's own list comes first
    EXPECT_EQ(a, aid::AID_ACTION);
    EXPECT_FALSE(g.GetVariable(37, a, v));
    // The trace is cleared before each write, so the count belongs to that attribute alone. Only
    // the signal may wake OnValueChanged, and it posts even when the value written is 0.
    for (int32_t attribute : order) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(fresh, attribute, N(0)));
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), attribute == aid::AID_BASIC_SIGNAL ? 1u : 0u)
            << std::hex << attribute;
    }
}

// The attribute is written through the ghost and read through the base, then the other way round,
// and the same is done for its upper bound. A second copy in the ghost's class would leave one
// side reading an old value.
TEST_F(Frame, TheParentAttributeIsTheBasesMember) {
    Write(aid::AID_1_358, Obj(fold));
    QelData viaBase;
    ASSERT_TRUE(r().Cbasic_log::GetValue(qel::Aid(aid::AID_1_358), viaBase));
    EXPECT_EQ(Name(viaBase), "fold");
    ASSERT_TRUE(r().Cbasic_log::SetValue(qel::Aid(aid::AID_1_358), Obj(hunt)));
    EXPECT_EQ(Name(host.read(*e, aid::AID_1_358)), "hunt");
    ASSERT_TRUE(r().SetMaxValue(qel::Aid(aid::AID_1_358), 9));
    QelData bound;
    ASSERT_TRUE(r().Cbasic_log::GetMaxValue(qel::Aid(aid::AID_1_358), bound));
    EXPECT_EQ(Num(bound), 9);
}

TEST_F(Frame, InitGivesTheScriptVariablesTheirStartValues) {
    Element& fresh = host.Spawn(kModule, Host::GeneratedTable(54), G::kKind, "fresh", 0);
    G& g = *static_cast<G*>(fresh.logic());
    // These two hold a typed "no object", which differs from the empty value that ghostMode and
    // skull are still expected to have below.
    EXPECT_TRUE(g.detectedPlayer.IsObject() && g.detectedPlayer == None());
    EXPECT_TRUE(g.fleeTarget.IsObject() && g.fleeTarget == None());
    const std::pair<const QelData*, double> numbers[] = {
        {&g.escapeCount, 15}, {&g.escapeCountRunning, 0}, {&g.detecting, 1},     {&g.fleeing, 0},
        {&g.flightArmed, 0},  {&g.wanderRunning, 0},      {&g.pursuitRunning, 0}, {&g.floatCount, 10000},
    };
    // The type is checked along with the value, so that an empty variable cannot pass for a 0.
    for (const auto& [m, n] : numbers) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), n);
    }
    EXPECT_TRUE(g.ghostMode.IsEmpty() && g.skull.IsEmpty() && g.inPlay.IsEmpty());
}

TEST_F(Frame, MembersKeepTheirPlaces) {
    G& g = r();
    using qel::test::Place;
    // Places count from controller at 0. The signal is 21st in the attribute list yet stands at
    // 19, not 20, because the parent attribute is stored in the base and takes no place here;
    // likewise the 29th, aid4_185, stands at 27.
    const std::pair<const QelData*, long> places[] = {
        {&g.homeParent, 2},     {&g.inPlay, 9},         {&g.signal, 19},        {&g.netInfo, 20},
        {&g.aid4_185, 27},      {&g.visionTracker, 28}, {&g.ghostCount, 43},    {&g.escapeCount, 56},
        {&g.localPlayer, 58},   {&g.fleeTarget, 65},    {&g.currentTarget, 72}, {&g.unused76, 75},
        {&g.ghostMode, 76},     {&g.moveHandle, 80},    {&g.floatCount, 82},    {&g.zoneType2, 88},
    };
    for (const auto& [m, n] : places) EXPECT_EQ(Place(g.controller, *m), n);
}

TEST_F(Frame, BindsItsEntryPointsOncePerLibraryAllOrNothing) {
    using namespace qel::lpi;
    const Id names[] = {Id::STOPLOGIC, Id::PILEENTRY, Id::FXSHOWHIDE, Id::STARTDEX, Id::FXSETPARAM, Id::STARTLOGIC,
                        Id::GETPILESIZE, Id::CHECKPILE, Id::GETDISTANCE, Id::SOUNDSTART2, Id::NETSETVALUE,
                        Id::TESTPOLYGON, Id::STOPDEX, Id::SOUNDSETATTENUATION, Id::STARTANIMTRANSLATE2,
                        Id::STOPANIMPROC, Id::SETPOSITION, Id::STARTANIMROTATE, Id::SETPARENT, Id::HIDE, Id::SOUNDSTOP,
                        Id::GETUSERSID, Id::UPDATEPARENT, Id::GETTRACKER, Id::CLEANPILE, Id::ITER, Id::ENUMERATE,
                        Id::FXGETPARAM, Id::TYPEOBJET, Id::ADDPILE, Id::WATCH, Id::NETSETVALUE2, Id::TESTROUTE,
                        Id::GETROTATIONANGLE2, Id::GETNETINFO2, Id::SENDMOVEMENT, Id::GETPOSITION};
    // Each live ghost holds a use of the binding, so the fixture's own must go before a first
    // binding can be observed.
    host.Destroy(*e);
    qel::test::ExpectBindingOncePerLibrary<G>(host, kModule, G::kKind, G::kTableShare, names, Id::STARTLOGIC);
}

TEST_F(Frame, OwnScriptsNeedASurface) { qel::test::ExpectOwnScriptsNeedASurface(host, r()); }

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    r().escapeCount = N(4);
    // Uses are compared with this starting count, since the fixture's ghost already holds one.
    const int32_t uses = BindingUses();
    {
        auto* copy = new G(r());
        EXPECT_EQ(BindingUses(), uses + 1);
        EXPECT_NE(copy->qelLevel_.idInfo, r().qelLevel_.idInfo);
        EXPECT_EQ(copy->GetKid(), Host::id(46));
        EXPECT_EQ(Num(copy->escapeCount), 4);
        G other(*copy);
        // Assigning over a ghost that already has a table and a binding use must neither share the
        // source's table nor change the use count.
        other = r();
        delete copy;
        // Read after the first copy is deleted: the last of the 54 ids must still be there, which
        // a table shared with that copy would not ensure.
        EXPECT_EQ(other.qelLevel_.idInfo[53].id, Host::id(53));
    }
    EXPECT_EQ(BindingUses(), uses);
}

// The three builds differ in their names alone: the same world and events give the same
// trace. One target, so that the libraries' own draws cannot tell them apart.
TEST_F(Frame, TheThreeBuildsBehaveAlike) {
    std::vector<std::vector<std::string>> traces;
    for (const char* module : {"basic_log_fantomepibuo_200_1_21", "basic_log_fantomepibuo_200_1_74fantom",
                               "basic_log_fantomepibuo_200_1_303fantom"}) {
        // Each build gets a fresh host, so that handles, clock and timers left by one run cannot
        // show up in the next trace.
        Host h;
        Object& home = h.CreateObject("fold");
        Object& controller = h.CreateObject("hunt");
        Object& target = h.CreateObject("target");
        h.MoveObject(target, 500, 0, 0);
        Element& g = h.Spawn(module, Host::GeneratedTable(54), G::kKind, "ghost", 0);
        g.eventKeyIndex = G::kOnEvent;
        h.SetParent(g.object(), &home);
        Object& z = h.CreateObject("vision");
        z.tracker = 41;
        h.SetParent(z, &g.object());
        // EmpileChampVision keeps only elements of this kind, so the vision tracker needs such a
        // child for zonePile to receive anything.
        h.SetParent(h.CreateObject("zone", qel::KID_SYS_ZONE), &z);
        // FinPoursuite allows a strike only while this is 1, and the pursuit watchdog breaks off
        // at 0.
        controller.attributes[aid::AID_1_511] = N(1);
        controller.attributes[aid::AID_4_540] = qel::test::Pile({Obj(g.object())});
        h.User().attributes[aid::AID_PLAYER_MOUNT] = None();
        h.Write(g, aid::AID_CONTROLLER, Obj(controller));
        // With one target drawScale is 0.01: a draw of 37 gives index 1.37, floored to 1, and a
        // draw of 100 gives 2, which Draw() cuts back to 1.
        h.Write(g, aid::AID_4_362, qel::test::Pile({Obj(target)}));
        h.Activate(g, 7);
        // The start signal must come before the watch event, because DemarrerFantome sets the
        // local player and the detecting flag that OnEvent relies on.
        h.Write(g, aid::AID_BASIC_SIGNAL, N(1));
        h.RaiseWatch(&g, 1, 0);
        // Two seconds hold three repeated sight checks (515, 1030 and 1545 ms) and one watchdog
        // run at 1015 ms.
        h.Advance(2000);
        // The displacement is picked by the script it ends in, so this completes the pursuit and
        // runs FinPoursuite.
        h.Finish(h.endingIn(g, G::kFinPoursuite));
        h.Write(g, aid::AID_BASIC_SIGNAL, N(3));
        // An annoyed ghost comes back after 30 s, so 31 s lets the trip to the fold and the return
        // enter the trace.
        h.Advance(31000);
        traces.push_back(h.calls(&g));
    }
    // Three empty traces would also be equal; the minimum length shows that the scenario really
    // ran.
    ASSERT_GT(traces[0].size(), 60u);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(traces[0], traces[2]);
}

}  // namespace
}  // namespace ghost_test
