// The runtime driven through the engine: dispatch, activation, timers, attributes,
// the change message, binding use counts, the factory and the version.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "failing_nothrow_new.h"
#include "qeltest_leaf.h"
#include "qelwin32/win32.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using qel::test::Host;
using qel::test::PileTexts;

// The layer's library calls, watched for the entry points' library: how many of the handles
// given out for it are still held.
namespace {
std::atomic<int> g_lpiHeld{0};
std::atomic<HMODULE> g_lpiHandle{nullptr};
}  // namespace

extern "C" HMODULE LoadLibraryA(const char* name) {
    static const auto load = reinterpret_cast<HMODULE (*)(const char*)>(dlsym(RTLD_NEXT, "LoadLibraryA"));
    HMODULE lib = load(name);
    if (lib && name && std::string(name) == qel::kLpiLibraryName) {
        g_lpiHandle = lib;
        ++g_lpiHeld;
    }
    return lib;
}

extern "C" BOOL FreeLibrary(HMODULE lib) {
    static const auto release = reinterpret_cast<BOOL (*)(HMODULE)>(dlsym(RTLD_NEXT, "FreeLibrary"));
    if (lib && lib == g_lpiHandle.load()) --g_lpiHeld;
    return release(lib);
}


namespace {
constexpr int32_t kRootTable = 14;
constexpr int32_t kDerivedTable = 16;
constexpr int32_t kLeafTable = 18;

template <class C>
C& As(qel::engine::Element& e) {
    return *static_cast<C*>(e.logic());
}

// The log reads newest first; tests read it in call order.
std::vector<std::string> Log(qel::engine::Element& e) {
    auto texts = PileTexts(As<Cqeltest_root>(e).log);
    return {texts.rbegin(), texts.rend()};
}

class Runtime : public ::testing::Test {
protected:
    Host host;
};

TEST_F(Runtime, FactoryBuildsOnlyItsOwnKind) {
    auto table = Host::GeneratedTable(kRootTable);
    host.LoadModule("qeltest_root");
    EXPECT_THROW(host.Create("qeltest_root", table, Host::id(3)), std::runtime_error);
    auto& e = host.Create("qeltest_root", table, Host::id(Cqeltest_root::kKind));
    // The object the refused element was to stand on stays dead, with no element: the built one
    // has an object of its own (of the same name, as no element was counted).
    const qel::engine::Object* refused = host.FindObject("qeltest_root#1");
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused, &e.object());
    EXPECT_FALSE(refused->alive);
    EXPECT_EQ(refused->element, nullptr);
    EXPECT_TRUE(e.object().alive);
    ASSERT_TRUE(host.Init(e));
    EXPECT_EQ(e.logic()->GetKid(), Host::id(Cqeltest_root::kKind));
    EXPECT_EQ(e.logic()->GetType(), qel::LOGICTYPE_ROOT);
    // The factory itself: no table, no element; the kind at the class's index, an element.
    void* lib = dlopen((std::string(getenv("QEL_LIBRARY_PATH")) + "/qeltest_root.so").c_str(), RTLD_NOW);
    ASSERT_NE(lib, nullptr);
    auto factory = reinterpret_cast<CElementLogique* (*)(int32_t, CSurface*, T_IDINFO*)>(dlsym(lib, "GetElementLogique"));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory(Host::id(Cqeltest_root::kKind), nullptr, nullptr), nullptr);
    EXPECT_EQ(factory(Host::id(Cqeltest_root::kKind - 1), nullptr, table.data()), nullptr);
    CElementLogique* made = factory(Host::id(Cqeltest_root::kKind), nullptr, table.data());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSurface(), nullptr);
    delete made;
    dlclose(lib);
}

TEST_F(Runtime, VersionIsOne) {
    host.LoadModule("qeltest_root");
    void* lib = dlopen((std::string(getenv("QEL_LIBRARY_PATH")) + "/qeltest_root.so").c_str(), RTLD_NOW);
    ASSERT_NE(lib, nullptr);
    auto version = reinterpret_cast<int32_t (*)()>(dlsym(lib, "GetQelVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), 1);
    dlclose(lib);
}

TEST_F(Runtime, DerivedElementReportsItsMostDerivedKind) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable);
    EXPECT_EQ(e.logic()->GetKid(), Host::id(Cqeltest_leaf::kKind));
    EXPECT_EQ(e.logic()->GetType(), qel::LOGICTYPE_DERIVED);
    auto& leaf = As<Cqeltest_leaf>(e);
    // Every level holds its own copy of the whole table.
    EXPECT_EQ(leaf.Cqeltest_leaf::qelLevel_.idInfoCount, kLeafTable);
    EXPECT_EQ(leaf.Cqeltest_root::qelLevel_.idInfoCount, kLeafTable);
    EXPECT_NE(leaf.Cqeltest_leaf::qelLevel_.idInfo, leaf.Cqeltest_root::qelLevel_.idInfo);
    EXPECT_EQ(leaf.Cqeltest_root::qelLevel_.idInfo[5].id, leaf.Cqeltest_leaf::qelLevel_.idInfo[5].id);
    EXPECT_EQ(e.logic()->GetLogicCount(), 12 + 2 + 1);
}

TEST_F(Runtime, ShortTableIsRefusedByTheLevelThatReadsPastIt) {
    // The root level reads up to index 13, the middle level up to 15, the leaf up to 17.
    auto table = Host::GeneratedTable(kLeafTable);
    auto& e = host.Create("qeltest_leaf", table, Host::id(Cqeltest_leaf::kKind));
    EXPECT_FALSE(e.logic()->Init(15, table.data()));
    EXPECT_FALSE(e.logic()->Init(16, table.data()));
    EXPECT_FALSE(e.logic()->Init(17, table.data()));
    EXPECT_FALSE(e.logic()->Init(kLeafTable, nullptr));  // no table at all
    // ... and leaves no identifiers behind, at any level.
    EXPECT_EQ(e.logic()->GetKid(), qel::kNoId);
    EXPECT_EQ(As<Cqeltest_leaf>(e).Cqeltest_root::id(0), qel::kNoId);
    EXPECT_FALSE(e.logic()->Init(0, table.data()));
    EXPECT_FALSE(e.logic()->Init(-3, table.data()));
    EXPECT_TRUE(e.logic()->Init(kLeafTable, table.data()));
    auto rootTable = Host::GeneratedTable(14);
    auto& r = host.Create("qeltest_root", rootTable, Host::id(13));
    EXPECT_FALSE(r.logic()->Init(13, rootTable.data()));
    EXPECT_TRUE(host.Init(r));
    // The engine refuses a table that does not even hold the kind.
    EXPECT_THROW(host.create("qeltest_root", Cqeltest_root::kKind, 12), std::runtime_error);
}

// A second Init binds the entries to the new table's keys afresh: the old keys run nothing, and
// what the engine had written into an entry is cleared.
TEST_F(Runtime, InitAgainTakesTheNewTablesKeysAndClearsTheEntries) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    auto& root = As<Cqeltest_root>(e);
    T_LOGICENTRY* count = e.logic()->GetLogicEntryPtr(Cqeltest_root::kCount - 1);
    ASSERT_TRUE(host.RunIndex(e, Cqeltest_root::kCount));  // the key index is made after the pointer was handed out
    ASSERT_EQ(root.counter.GetDoubleValue(), 6);
    count->period = 300;
    count->timerArg = 8;
    count->spare = 9;
    count->ref = tRef(77, 1);
    auto table = Host::GeneratedTable(kRootTable);
    table[Cqeltest_root::kCount].id = 777;
    ASSERT_TRUE(e.logic()->Init(kRootTable, table.data()));
    EXPECT_EQ(count->key, 777u);
    EXPECT_EQ(count->period, 0);
    EXPECT_EQ(count->timerArg, 0);
    EXPECT_EQ(count->spare, 0);
    EXPECT_TRUE(count->ref.IsEmpty());
    EXPECT_EQ(root.counter.GetDoubleValue(), 5);  // the initial values again
    EXPECT_EQ(root.id(Cqeltest_root::kCount), 777);
    EXPECT_FALSE(host.Run(e, static_cast<uint32_t>(Host::id(Cqeltest_root::kCount))));
    EXPECT_TRUE(host.Run(e, 777));
    EXPECT_EQ(root.counter.GetDoubleValue(), 6);
}

TEST_F(Runtime, AnElementThatRefusesItsTableIsDeletedWithoutQuit) {
    // The factory finds "no id" past the short table where it looks for the kind, so the element
    // is built; its Init then refuses the table.
    std::vector<T_IDINFO> table = {{1, 0}, {2, 0}, {3, 0}, {qel::kNoId, 0}};
    EXPECT_THROW(host.Spawn("qeltest_root", table, 3, "short"), std::runtime_error);
    EXPECT_EQ(host.lines("Init(4)").size(), 1u);
    EXPECT_THAT(host.lines("Quit"), IsEmpty());
    EXPECT_EQ(host.lines("delete").size(), 1u);
    EXPECT_FALSE(host.FindElement("short")->alive());
}

TEST_F(Runtime, AKindIndexOutsideTheTableMakesNoElement) {
    const std::vector<T_IDINFO> table = {{1, 0}, {2, 0}, {3, 0}, {qel::kNoId, 0}};
    for (const int32_t index : {4, -1}) {
        EXPECT_THROW(host.Spawn("qeltest_root", table, index, "outside"), std::runtime_error) << index;
        EXPECT_EQ(host.FindElement("outside"), nullptr) << index;
    }
    EXPECT_THAT(host.lines("Init("), IsEmpty());
}

TEST_F(Runtime, IdentifiersOutsideTheTableReadAsNoId) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable);
    auto& root = As<Cqeltest_root>(e);
    EXPECT_EQ(root.id(kRootTable), qel::kNoId);
    EXPECT_EQ(root.id(-1), qel::kNoId);
    EXPECT_EQ(root.id(0), Host::id(0));
}

TEST_F(Runtime, ExecuteMethodeDispatchesByKey) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable);
    EXPECT_TRUE(host.RunIndex(e, Cqeltest_root::kCount));
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 6);
    // Served even when the method answers false; unknown keys are not served.
    EXPECT_TRUE(host.RunIndex(e, Cqeltest_root::kFail));
    EXPECT_FALSE(host.Run(e, 424242));
}

TEST_F(Runtime, AKeyOfMinusOneRunsNoEntry) {
    // A table that gives -1 as a method's key: a request for key -1 still runs nothing.
    auto table = Host::GeneratedTable(kRootTable);
    table[Cqeltest_root::kCount].id = -1;
    auto& e = host.Spawn("qeltest_root", table, Cqeltest_root::kKind, {}, 0);
    EXPECT_FALSE(host.Run(e, 0xFFFFFFFFu));
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 5);
    auto& leaf = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    EXPECT_FALSE(host.Run(leaf, 0xFFFFFFFFu));
}

TEST_F(Runtime, MostDerivedEntryRunsAndBaseKeysFallThrough) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    host.RunIndex(e, Cqeltest_root::kTick);        // overridden in the middle level
    host.RunIndex(e, Cqeltest_derived::kExtra);    // middle level's own
    host.RunIndex(e, Cqeltest_leaf::kLeaf);        // leaf's own
    EXPECT_TRUE(host.RunIndex(e, Cqeltest_root::kCount));  // only the root has it
    EXPECT_THAT(Log(e), ElementsAre("derived.Tick", "derived.Extra", "leaf.Leaf"));
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 6);
}

TEST_F(Runtime, ActivateRunsEachLevelsHooksRootFirst) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    EXPECT_FALSE(e.logic()->IsActivated());
    EXPECT_TRUE(host.Activate(e, 0));
    EXPECT_THAT(Log(e), IsEmpty());
    host.Activate(e, 7);
    // The middle level has no LogicActivate: its step is absent; the leaf has no OnLoad.
    EXPECT_THAT(Log(e), ElementsAre("root.LogicActivate", "root.OnLoad", "derived.OnLoad", "leaf.LogicActivate"));
    EXPECT_TRUE(e.logic()->IsActivated());
    host.Activate(e, 7);
    EXPECT_EQ(Log(e).size(), 4u);
}

// Activations add up: each call applies its bits not yet applied and keeps those applied before.
TEST_F(Runtime, ActivateAppliesOnlyBitsNotYetApplied) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    T_LOGICENTRY* tick = e.logic()->GetLogicEntryPtr(Cqeltest_root::kTick - 1);
    tick->period = 500;
    host.Activate(e, qel::ACTIVATE_LOGIC);
    EXPECT_THAT(Log(e), ElementsAre("root.LogicActivate", "leaf.LogicActivate"));
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    host.Activate(e, qel::ACTIVATE_TIMERS);
    ASSERT_FALSE(tick->ref.IsEmpty());
    const tRef armed = tick->ref;
    // The timers' activation kept the logic's: logic asked again runs nothing, and the timer stays.
    host.Activate(e, qel::ACTIVATE_LOGIC);
    EXPECT_THAT(Log(e), ElementsAre("root.LogicActivate", "leaf.LogicActivate"));
    EXPECT_EQ(e.logic()->activationMask, qel::ACTIVATE_LOGIC | qel::ACTIVATE_TIMERS);
    EXPECT_EQ(tick->ref, armed);
    EXPECT_EQ(host.PendingTimerCount(), 1u);
    host.Activate(e, qel::ACTIVATE_LOAD | qel::ACTIVATE_LOGIC);
    EXPECT_THAT(Log(e), ElementsAre("root.LogicActivate", "leaf.LogicActivate", "root.OnLoad", "derived.OnLoad"));
    EXPECT_EQ(e.logic()->activationMask, 7);
    e.logic()->ResetActivation();
    host.Activate(e, qel::ACTIVATE_LOGIC);
    EXPECT_THAT(Log(e), ElementsAre("root.LogicActivate", "leaf.LogicActivate", "root.OnLoad", "derived.OnLoad",
                                    "root.LogicActivate", "leaf.LogicActivate"));
    EXPECT_EQ(e.logic()->activationMask, qel::ACTIVATE_LOGIC);
}

TEST_F(Runtime, ActivateBitOneRearmsIdleEntriesWithAPeriod) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 6);
    // The engine gives an entry a period in place.
    T_LOGICENTRY* tick = e.logic()->GetLogicEntryPtr(Cqeltest_root::kTick - 1);
    tick->period = 500;
    tick->timerArg = 37;  // handed to the engine with the timer
    T_LOGICENTRY* count = e.logic()->GetLogicEntryPtr(Cqeltest_root::kCount - 1);
    count->period = -5;  // no period: never armed
    host.Activate(e, qel::ACTIVATE_TIMERS);
    EXPECT_FALSE(tick->ref.IsEmpty());
    EXPECT_TRUE(count->ref.IsEmpty());
    EXPECT_EQ(host.PendingTimerCount(), 1u);
    EXPECT_EQ(host.TimerArgument(tick->ref), 37);
    EXPECT_EQ(tick->timerArg, 37);
    const tRef armed = tick->ref;
    host.Advance(1600);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 5 + 3);
    // Tick ran, not the entry beside it that counts as well.
    EXPECT_THAT(Log(e), ElementsAre("root.LogicActivate", "root.OnLoad", "root.Tick", "root.Tick", "root.Tick"));
    EXPECT_EQ(host.TimerArgument(armed), 37);
    // A running entry is left alone by another re-arm.
    e.logic()->ResetActivation();
    host.Activate(e, qel::ACTIVATE_TIMERS);
    EXPECT_EQ(tick->ref, armed);
}

TEST_F(Runtime, StopLogicByKeyAndByReference) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 6);
    auto& root = As<Cqeltest_root>(e);
    T_LOGICENTRY* tick = e.logic()->GetLogicEntryPtr(Cqeltest_root::kTick - 1);
    tick->period = 100;
    host.Activate(e, qel::ACTIVATE_TIMERS);
    EXPECT_FALSE(root.StopLogic(Host::id(Cqeltest_root::kCount)));  // idle
    EXPECT_FALSE(root.StopLogic(tRef()));
    EXPECT_TRUE(root.StopLogic(Host::id(Cqeltest_root::kTick)));
    EXPECT_TRUE(tick->ref.IsEmpty());
    EXPECT_FALSE(root.StopLogic(Host::id(Cqeltest_root::kTick)));
    host.Advance(1000);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 5);

    e.logic()->ResetActivation();
    host.Activate(e, qel::ACTIVATE_TIMERS);
    const tRef ref = tick->ref;
    EXPECT_TRUE(root.StopLogic(ref));
    EXPECT_EQ(host.PendingTimerCount(), 0u);

    // A run that ends its count leaves its entry free: nothing is left to stop.
    e.logic()->ResetActivation();
    host.Activate(e, qel::ACTIVATE_TIMERS);
    EXPECT_NE(root.StartLogic(Host::id(Cqeltest_root::kTick), 100, 1), tRef());  // once more, then done
    ASSERT_FALSE(tick->ref.IsEmpty());
    host.Advance(100);
    EXPECT_TRUE(tick->ref.IsEmpty());
    EXPECT_FALSE(root.StopLogic(Host::id(Cqeltest_root::kTick)));
}

// The table gives two entries of one level the same key: StartLogic answers from the first,
// idle or not, while StopLogic passes over an idle one to the one that runs.
TEST_F(Runtime, OfTwoEntriesWithOneKeyStartLogicTakesTheFirstAndStopLogicTheRunningOne) {
    auto table = Host::GeneratedTable(kRootTable);
    table[Cqeltest_root::kEcho].id = Host::id(Cqeltest_root::kTick);
    auto& e = host.Spawn("qeltest_root", table, Cqeltest_root::kKind, {}, 0);
    auto& root = As<Cqeltest_root>(e);
    T_LOGICENTRY* first = e.logic()->GetLogicEntryPtr(Cqeltest_root::kTick - 1);
    T_LOGICENTRY* second = e.logic()->GetLogicEntryPtr(Cqeltest_root::kEcho - 1);
    second->period = 400;
    host.Activate(e, qel::ACTIVATE_TIMERS);
    ASSERT_TRUE(first->ref.IsEmpty());
    ASSERT_FALSE(second->ref.IsEmpty());
    const tRef armed = second->ref;
    EXPECT_TRUE(root.StartLogic(Host::id(Cqeltest_root::kTick), 100, 1).IsEmpty());
    EXPECT_EQ(second->ref, armed);
    EXPECT_EQ(second->period, 400);
    EXPECT_TRUE(first->ref.IsEmpty());
    EXPECT_EQ(first->period, 0);
    EXPECT_TRUE(root.StopLogic(Host::id(Cqeltest_root::kTick)));
    EXPECT_TRUE(second->ref.IsEmpty());
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    EXPECT_FALSE(root.StopLogic(Host::id(Cqeltest_root::kTick)));
}

TEST_F(Runtime, StartLogicRearmsOnlyARunningEntry) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 6);
    auto& root = As<Cqeltest_root>(e);
    EXPECT_TRUE(root.StartLogic(Host::id(Cqeltest_root::kTick), 100, 1).IsEmpty());
    EXPECT_TRUE(root.StartLogic(999, 100, 1).IsEmpty());
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    T_LOGICENTRY* tick = e.logic()->GetLogicEntryPtr(Cqeltest_root::kTick - 1);
    tick->period = 1000;
    tick->timerArg = 37;
    host.Activate(e, qel::ACTIVATE_TIMERS);
    const tRef armed = tick->ref;
    ASSERT_EQ(host.TimerArgument(armed), 37);
    // The re-arm hands the engine 0, not the entry's argument, and clears the entry's.
    const tRef fresh = root.StartLogic(Host::id(Cqeltest_root::kTick), 200, 0xFFFFFFFFu);
    EXPECT_FALSE(fresh.IsEmpty());
    EXPECT_EQ(tick->ref, fresh);
    EXPECT_EQ(tick->period, 200);
    EXPECT_EQ(tick->timerArg, 0);
    EXPECT_EQ(host.TimerArgument(fresh), 0);
    EXPECT_EQ(host.TimerArgument(armed), std::nullopt);  // replaced by the engine
    host.Advance(450);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 7);
}

TEST_F(Runtime, ScriptTimersRunUntilStoppedAndEndWithQuit) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable);
    host.RunIndex(e, Cqeltest_root::kArm);
    // The timer the engine handed back in slot 3 is the script's, and the next call carries it.
    const tRef started = e.logic()->GetLogicEntry(Cqeltest_root::kTick - 1).ref;
    EXPECT_FALSE(started.IsEmpty());
    EXPECT_EQ(As<Cqeltest_root>(e).timer.GetTimer(), started);
    host.RunIndex(e, Cqeltest_root::kArm);  // a pending run is not postponed
    host.Advance(2500);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 7);
    host.RunIndex(e, Cqeltest_root::kDisarm);
    EXPECT_THAT(host.calls(&e), ElementsAre("STARTLOGIC(id#5, 1000, -1, timer:none) → [3]=timer#1",
                                            "STARTLOGIC(id#5, 1000, -1, timer#1)", "STOPLOGIC(id#5)"));
    host.Advance(5000);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 7);

    host.RunIndex(e, Cqeltest_root::kArm);
    host.Quit(e);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    // Quit leaves the entry's reference as it was.
    EXPECT_FALSE(e.logic()->GetLogicEntry(Cqeltest_root::kTick - 1).ref.IsEmpty());
    EXPECT_EQ(Log(e).back(), "root.LogicQuit");
}

// Each level arms its own entries, a key or a reference no level of its own holds goes to the
// base, and each level's Quit stops its own running entries.
TEST_F(Runtime, TimersOfEveryLevelAreArmedRearmedStoppedAndQuit) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    auto& leaf = As<Cqeltest_leaf>(e);
    T_LOGICENTRY* count = e.logic()->GetLogicEntryPtr(Cqeltest_root::kCount - 1);  // root's
    T_LOGICENTRY* fail = e.logic()->GetLogicEntryPtr(Cqeltest_root::kFail - 1);    // root's
    T_LOGICENTRY* echo = e.logic()->GetLogicEntryPtr(Cqeltest_root::kEcho - 1);    // root's
    T_LOGICENTRY* extra = e.logic()->GetLogicEntryPtr(13);                         // the middle level's
    T_LOGICENTRY* own = e.logic()->GetLogicEntryPtr(14);                           // the leaf's
    count->period = 300;
    fail->period = 900;
    echo->period = 1300;
    extra->period = 700;
    own->period = 1100;
    host.Activate(e, qel::ACTIVATE_TIMERS);
    for (T_LOGICENTRY* armed : {count, fail, echo, extra, own}) EXPECT_FALSE(armed->ref.IsEmpty());
    EXPECT_EQ(host.PendingTimerCount(), 5u);

    const tRef rearmed = leaf.StartLogic(Host::id(Cqeltest_root::kCount), 250, 2);
    EXPECT_FALSE(rearmed.IsEmpty());
    EXPECT_EQ(count->ref, rearmed);
    EXPECT_EQ(count->period, 250);
    EXPECT_TRUE(leaf.StartLogic(424242, 250, 2).IsEmpty());
    host.Advance(600);  // two runs, 250 ms apart, then no more
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 5 + 2);
    EXPECT_EQ(host.PendingTimerCount(), 4u);

    EXPECT_TRUE(leaf.StopLogic(Host::id(Cqeltest_derived::kExtra)));
    EXPECT_TRUE(extra->ref.IsEmpty());
    const tRef failing = fail->ref;
    EXPECT_TRUE(leaf.StopLogic(failing));
    EXPECT_TRUE(fail->ref.IsEmpty());
    EXPECT_FALSE(leaf.StopLogic(failing));
    EXPECT_FALSE(leaf.StopLogic(424242));
    EXPECT_EQ(host.PendingTimerCount(), 2u);
    EXPECT_FALSE(echo->ref.IsEmpty());
    EXPECT_FALSE(own->ref.IsEmpty());
    ASSERT_TRUE(e.logic()->Quit());  // the levels' own Quit, before the engine drops anything
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Runtime, QuitRunsMostDerivedLevelFirstAndOnlyOnce) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    EXPECT_TRUE(host.Quit(e));
    EXPECT_FALSE(host.Quit(e));  // an element quits once
    EXPECT_THAT(Log(e), ElementsAre("derived.LogicQuit", "root.LogicQuit"));
}

// ---- attributes and the change message

// A change message there is no memory for is left out: the write itself stands.
TEST_F(Runtime, AChangeMessageWithoutMemoryIsLeftOut) {
    auto& e = host.Create("qeltest_root", Host::GeneratedTable(kRootTable), Host::id(Cqeltest_root::kKind));
    host.Init(e);
    host.EnableNotify(e);
    qel::test::nextNothrowFails = true;
    EXPECT_TRUE(host.Write(e, Cqeltest_root::AID_SIGNAL, QelData(5.0)));
    qel::test::nextNothrowFails = false;
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_SIGNAL).GetDoubleValue(), 5);
}

TEST_F(Runtime, KindThreeWritePostsOneMessageOnlyWhileNotificationIsOn) {
    auto& e = host.Create("qeltest_root", Host::GeneratedTable(kRootTable), Host::id(Cqeltest_root::kKind));
    host.Init(e);
    EXPECT_TRUE(host.Write(e, Cqeltest_root::AID_SIGNAL, QelData(3.0)));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    host.EnableNotify(e);
    host.Write(e, Cqeltest_root::AID_SIGNAL, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x30001, 4)"));
    EXPECT_EQ(As<Cqeltest_root>(e).echoed.GetDoubleValue(), 4);  // delivered to OnValueChanged
    host.Write(e, Cqeltest_root::AID_COUNTER, QelData(1.0));     // kind 1
    host.Write(e, Cqeltest_root::AID_LOG, QelData(1.0));         // kind 4
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
}

TEST_F(Runtime, DerivedElementPostsOneMessageFromTheStoringLevel) {
    auto& e = host.create("qeltest_derived", Cqeltest_derived::kKind, kDerivedTable, 0);
    host.Write(e, qel::aid::AID_ACTION, QelData(2.0));       // only the base lists it
    host.Write(e, Cqeltest_root::AID_SIGNAL, QelData(2.0));  // the derived level lists it again
    host.Write(e, Cqeltest_derived::AID_OWN, QelData(2.0));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 3u);
    EXPECT_EQ(As<Cqeltest_root>(e).signal.GetDoubleValue(), 2);
}

TEST_F(Runtime, UnservedAttributesFailAndLeaveTheResult) {
    auto& e = host.create("qeltest_derived", Cqeltest_derived::kKind, kDerivedTable, 0);
    EXPECT_FALSE(host.Write(e, qel::aid::Make(3, 999), QelData(1.0)));
    QelData out(77.0);
    EXPECT_FALSE(host.Read(e, qel::aid::Make(3, 999), out));
    EXPECT_EQ(out.GetDoubleValue(), 77);
    EXPECT_FALSE(e.logic()->SetMinValue(QelData(qel::aid::Make(1, 999), IDT_AID), 1));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
}

TEST_F(Runtime, GetValueHandsOutAFreshNumberAndOtherValuesWhole) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    const QelData counter = host.read(e, Cqeltest_root::AID_COUNTER);
    EXPECT_EQ(counter.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(counter.GetDoubleValue(), 5);
    EXPECT_EQ(counter.GetDoubleMaxValue(), 0);
    QelData max;
    ASSERT_TRUE(e.logic()->GetMaxValue(QelData(Cqeltest_root::AID_COUNTER, IDT_AID), max));
    EXPECT_EQ(max.GetDoubleValue(), 10);
    ASSERT_TRUE(e.logic()->SetMinValue(QelData(Cqeltest_root::AID_COUNTER, IDT_AID), 2));
    QelData min;
    e.logic()->GetMinValue(QelData(Cqeltest_root::AID_COUNTER, IDT_AID), min);
    EXPECT_EQ(min.GetDoubleValue(), 2);

    QelData pile;
    pile.AddPile(QelData(1.0));
    pile.AddPile(QelData(2.0));
    host.Write(e, Cqeltest_root::AID_ITEMS, pile);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_ITEMS), pile);
}

TEST_F(Runtime, GetVariableEnumeratesEveryLevelInOrder) {
    auto& e = host.create("qeltest_derived", Cqeltest_derived::kKind, kDerivedTable, 0);
    ASSERT_EQ(e.logic()->GetVariableCount(), 5 + 2);
    int32_t aid = 0;
    QelData v;
    for (const int32_t outside : {INT32_MIN, -1, 0, 8, INT32_MAX})
        EXPECT_FALSE(e.logic()->GetVariable(outside, aid, v)) << outside;
    EXPECT_EQ(aid, 0);
    host.Write(e, qel::aid::AID_ACTION, QelData(11.0));
    host.Write(e, Cqeltest_derived::AID_OWN, QelData(61.0));
    QelData items;
    items.AddPile(QelData(51.0));
    host.Write(e, Cqeltest_root::AID_ITEMS, items);
    ASSERT_TRUE(e.logic()->GetVariable(1, aid, v));
    EXPECT_EQ(aid, qel::aid::AID_ACTION);
    EXPECT_EQ(v.GetDoubleValue(), 11);
    ASSERT_TRUE(e.logic()->GetVariable(5, aid, v));  // the root's last
    EXPECT_EQ(aid, Cqeltest_root::AID_ITEMS);
    EXPECT_EQ(v, items);
    ASSERT_TRUE(e.logic()->GetVariable(6, aid, v));
    EXPECT_EQ(aid, Cqeltest_derived::AID_OWN);
    EXPECT_EQ(v.GetDoubleValue(), 61);
    // The attribute both levels list is found twice.
    ASSERT_TRUE(e.logic()->GetVariable(7, aid, v));
    EXPECT_EQ(aid, Cqeltest_root::AID_SIGNAL);
    ASSERT_TRUE(e.logic()->GetVariable(2, aid, v));
    EXPECT_EQ(aid, Cqeltest_root::AID_SIGNAL);
    for (int32_t i = -1; i < 3; ++i) EXPECT_FALSE(e.logic()->GetExperienceAID(i, aid));
}

// A value the block does not hold reads empty, on each side of the block.
TEST(MethodArguments, AValueOutsideTheBlockReadsEmpty) {
    _UNIPARAM two(2);
    two.values[0] = QelData(3.0);
    two.values[1] = QelData(4.0);
    _UNIPARAM none(0), negative(-2);
    EXPECT_EQ(none.values, nullptr);
    EXPECT_EQ(negative.count, 0);
    EXPECT_EQ(negative.values, nullptr);
    struct Case {
        const _UNIPARAM* block;
        int32_t index;
        double value;  // 0: empty
    };
    const Case cases[] = {{&two, 0, 3}, {&two, 1, 4}, {&two, 2, 0}, {&two, -1, 0},
                          {&none, 0, 0}, {&negative, 0, 0}, {nullptr, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.block == &two ? " of two" : c.block ? " of none" : " of no block"));
        const QelData& v = qel::Arg(c.block, c.index);
        if (c.value == 0)
            EXPECT_TRUE(v.IsEmpty());
        else
            EXPECT_EQ(v.GetDoubleValue(), c.value);
    }
}

// What the engine keeps in an element reads back as it was set, each field its own.
TEST_F(Runtime, EngineFieldsReadBackWhatWasSet) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    CElementLogique& l = *e.logic();
    EXPECT_FALSE(l.IsActivated());
    l.notifyEnabled = false;
    EXPECT_FALSE(l.IsNotifyEnabled());
    l.SetEngineValue(41);
    l.SetEngineFlag(true);
    l.SetEngineMark(false);
    EXPECT_EQ(l.GetEngineValue(), 41);
    EXPECT_TRUE(l.GetEngineFlag());
    EXPECT_FALSE(l.GetEngineMark());
    l.SetEngineFlag(false);
    l.SetEngineMark(true);
    EXPECT_FALSE(l.GetEngineFlag());
    EXPECT_TRUE(l.GetEngineMark());
    l.EnableNotify();
    EXPECT_TRUE(l.IsNotifyEnabled());
    host.Activate(e, qel::ACTIVATE_LOAD);
    EXPECT_TRUE(l.IsActivated());
    EXPECT_TRUE(l.ResetActivation());
    EXPECT_FALSE(l.IsActivated());
    EXPECT_EQ(l.GetExperienceCount(), 0);
    EXPECT_TRUE(l.CanExecute(Cqeltest_root::kCount));
    EXPECT_EQ(l.GetVariableCount(), 5);
    // Entry i holds the key at index i + 1.
    EXPECT_EQ(l.GetLogicEntry(Cqeltest_root::kCount - 1).key, static_cast<uint32_t>(Host::id(Cqeltest_root::kCount)));
    EXPECT_EQ(l.GetLogicEntryPtr(Cqeltest_root::kEcho - 1)->key, static_cast<uint32_t>(Host::id(Cqeltest_root::kEcho)));
}

TEST_F(Runtime, MissingArgumentsReadAsEmpty) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    As<Cqeltest_root>(e).echoed = QelData(9.0);
    host.RunIndex(e, Cqeltest_root::kEcho);
    EXPECT_TRUE(As<Cqeltest_root>(e).echoed.IsEmpty());
    host.RunIndex(e, Cqeltest_root::kEcho, {QelData(4.0)});
    EXPECT_EQ(As<Cqeltest_root>(e).echoed.GetDoubleValue(), 4);
}

TEST_F(Runtime, ScriptWithoutSurfaceDoesNothing) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    auto& root = As<Cqeltest_root>(e);
    CSurface* s = root.surface;
    root.surface = nullptr;
    EXPECT_FALSE(root.Arm(nullptr));
    root.surface = s;
    EXPECT_THAT(host.calls(), IsEmpty());
}

// ---- binding of the entry points

TEST_F(Runtime, OneBindingPerModuleLibraryCountedByUse) {
    const int held = g_lpiHeld;
    auto& a = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    auto& b = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    EXPECT_EQ(host.lpiInitCalls, 1);
    EXPECT_EQ(As<Cqeltest_root>(a).QelLpiBinding().lpiUseCount, 2);
    EXPECT_EQ(g_lpiHeld, held + 1);  // one library for both uses
    host.Destroy(a);
    EXPECT_EQ(host.lpiFreeCalls, 0);
    EXPECT_EQ(g_lpiHeld, held + 1);
    host.Destroy(b);
    EXPECT_EQ(host.lpiFreeCalls, 1);
    EXPECT_EQ(g_lpiHeld, held);  // the last use gives the library back
}

TEST_F(Runtime, DerivedElementTakesAUseOfEachLevelsModule) {
    auto& e = host.create("qeltest_leaf", Cqeltest_leaf::kKind, kLeafTable, 0);
    auto& leaf = As<Cqeltest_leaf>(e);
    // Three libraries, three bindings of their own: the state is not merged across them.
    EXPECT_EQ(leaf.Cqeltest_root::QelLpiBinding().lpiUseCount, 1);
    EXPECT_EQ(leaf.Cqeltest_derived::QelLpiBinding().lpiUseCount, 1);
    EXPECT_EQ(leaf.Cqeltest_leaf::QelLpiBinding().lpiUseCount, 1);
    EXPECT_NE(&leaf.Cqeltest_root::QelLpiBinding(), &leaf.Cqeltest_leaf::QelLpiBinding());
    EXPECT_EQ(host.lpiInitCalls, 3);
    qel::LpiBinding& root = leaf.Cqeltest_root::QelLpiBinding();
    host.Destroy(e);
    EXPECT_EQ(host.lpiFreeCalls, 3);
    EXPECT_EQ(root.lpiUseCount, 0);
    EXPECT_EQ(root.Proc(qel::lpi::Id::STARTLOGIC), nullptr);
}

TEST_F(Runtime, FailedInitHookLeavesNothingBound) {
    host.lpiInitResult = false;
    const int held = g_lpiHeld;
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    auto& binding = As<Cqeltest_root>(e).QelLpiBinding();
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(binding.lpiLibrary, nullptr);
    EXPECT_EQ(host.lpiFreeCalls, 1);  // the free hook runs after a refused init
    EXPECT_EQ(g_lpiHeld, held);       // and the library taken is given back
    // The element works; its entry points are skipped rather than called through null.
    host.RunIndex(e, Cqeltest_root::kArm);
    EXPECT_THAT(host.calls(), IsEmpty());
    host.Destroy(e);
    EXPECT_EQ(binding.lpiUseCount, 0);
}

TEST_F(Runtime, MissingEntryPointFailsTheWholeBindAndIsRetried) {
    const std::string variant = std::string(getenv("QEL_LIBRARY_PATH")) + "/variant-missing-TIME";
    SetDllDirectoryA(variant.c_str());
    const int held = g_lpiHeld;
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    auto& binding = As<Cqeltest_root>(e).QelLpiBinding();
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(binding.Proc(qel::lpi::Id::STARTLOGIC), nullptr);  // all or nothing
    EXPECT_EQ(binding.lpiLibrary, nullptr);
    EXPECT_EQ(host.lpiInitCalls, 1);
    EXPECT_EQ(host.lpiFreeCalls, 1);
    EXPECT_EQ(g_lpiHeld, held);  // the library taken is given back
    host.Destroy(e);
    EXPECT_EQ(binding.lpiUseCount, 0);
    // The next construction tries again, and binds once the library is whole.
    SetDllDirectoryA(getenv("QEL_LIBRARY_PATH"));
    auto& f = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(qel::lpi::Id::TIME), nullptr);
    host.Destroy(f);
}

TEST_F(Runtime, EntryPointsLibraryThatIsNowhereBindsNothingAndGivesTheUseBack) {
    host.Destroy(host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0));  // the module itself is loaded
    const std::string path = getenv("QEL_LIBRARY_PATH");
    const std::string nowhere = path + "/no/such/folder";
    ::setenv("QEL_LIBRARY_PATH", nowhere.c_str(), 1);
    SetDllDirectoryA(nowhere.c_str());
    const int inits = host.lpiInitCalls;
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    ::setenv("QEL_LIBRARY_PATH", path.c_str(), 1);
    SetDllDirectoryA(path.c_str());
    auto& binding = As<Cqeltest_root>(e).QelLpiBinding();
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(binding.lpiLibrary, nullptr);
    EXPECT_EQ(binding.Proc(qel::lpi::Id::TIME), nullptr);
    EXPECT_EQ(host.lpiInitCalls, inits);
    host.Destroy(e);
    EXPECT_EQ(binding.lpiUseCount, 0);
}

TEST_F(Runtime, ITERHandsEachEntryToTheCallbackBeforeReturning) {
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, kRootTable, 0);
    auto& root = As<Cqeltest_root>(e);
    root.items.PileClear();
    root.items.AddPile(QelData(1.0));
    root.items.AddPile(QelData(2.0));
    host.RunIndex(e, Cqeltest_root::kIterate);
    // Visit added each of the two entries in front, in ITER's order (entry 1 first).
    EXPECT_THAT(qel::test::PileNumbers(root.items), ElementsAre(1, 2, 2, 1));
}

}  // namespace
