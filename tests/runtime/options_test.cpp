// The frame's per-module options: binding rule, StartLogic rule, change-message rule, deep copy.
#include <malloc.h>

#include <cstddef>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qeltest_variant.h"
#include "qeltest_wide.h"
#include "qelwin32/win32.h"
#include "testhost.h"

using ::testing::IsEmpty;
using qel::test::Host;

namespace {
constexpr int32_t kTable = 5;

Cqeltest_variant& As(qel::engine::Element& e) { return *static_cast<Cqeltest_variant*>(e.logic()); }

class Options : public ::testing::Test {
protected:
    Host host;
};

TEST_F(Options, EveryUseIsCountedAndAFailedBindIsRetried) {
    const std::string whole = getenv("QEL_LIBRARY_PATH");
    SetDllDirectoryA((whole + "/variant-missing-TIME").c_str());
    auto& a = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    qel::LpiBinding& b = As(a).QelLpiBinding();
    EXPECT_EQ(b.lpiUseCount, 1);  // counted although the bind failed
    EXPECT_EQ(b.lpiLibrary, nullptr);
    SetDllDirectoryA(whole.c_str());
    auto& c = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    EXPECT_EQ(b.lpiUseCount, 2);
    EXPECT_NE(b.lpiLibrary, nullptr);  // the second load bound it
    // Once bound, a load only counts its use.
    const int inits = host.lpiInitCalls;
    void* const library = b.lpiLibrary;
    auto& d = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    EXPECT_EQ(b.lpiUseCount, 3);
    EXPECT_EQ(host.lpiInitCalls, inits);
    EXPECT_EQ(b.lpiLibrary, library);
    host.Destroy(d);
    EXPECT_EQ(b.lpiUseCount, 2);
    host.Destroy(a);
    EXPECT_NE(b.lpiLibrary, nullptr);
    host.Destroy(c);
    EXPECT_EQ(b.lpiUseCount, 0);
    EXPECT_EQ(b.lpiLibrary, nullptr);
    EXPECT_TRUE(b.Unload());  // never below 0
    EXPECT_EQ(b.lpiUseCount, 0);
}

TEST_F(Options, StartLogicStartsOnlyAnIdleEntry) {
    auto& e = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    auto& v = As(e);
    const tRef first = v.StartLogic(Host::id(Cqeltest_variant::kTick), 100, 2);
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_TRUE(v.StartLogic(Host::id(Cqeltest_variant::kTick), 50, 1).IsEmpty());
    EXPECT_EQ(e.logic()->GetLogicEntry(Cqeltest_variant::kTick - 1).period, 100);
    host.Advance(199);
    EXPECT_EQ(v.ticks.GetDoubleValue(), 1);
    host.Advance(151);  // its two runs, no third
    EXPECT_EQ(v.ticks.GetDoubleValue(), 2);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
}

TEST_F(Options, NoChangeMessageFromALevelWithoutOnValueChanged) {
    auto& e = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    EXPECT_TRUE(host.Write(e, Cqeltest_variant::AID_SIGNAL, QelData(1.0)));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    EXPECT_EQ(As(e).signal.GetDoubleValue(), 1);
}

TEST_F(Options, CopyOwnsItsTablesAndItsBindingUse) {
    auto& e = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    auto& original = As(e);
    host.RunIndex(e, Cqeltest_variant::kOnce, {QelData(1.0)});  // an entry that runs: its reference is copied too
    ASSERT_NE(original.surface, nullptr);  // so that a surface not copied shows
    // Every member a value of its own, unlike every other's and the target's, so that one copied
    // into another, or one left out, shows. The counts are the class's (3 entries, 1 attribute, a
    // table of 5); a root level's block starts at 0 everywhere, so it is given places of its own
    // here and its own back at the end.
    original.signal = QelData(4.0);
    original.ticks = QelData(6.0);
    original.onceRuns = QelData(8.0);
    ASSERT_EQ(original.onceTimer.GetType(), QelData::TYPE_TIMER);
    original.experienceCount = 23;
    original.activationMask = 6;
    original.engineValue = 41;
    original.engineWord1 = 42;
    original.engineWord2 = 43;
    for (int32_t i = 0; i < original.logicCount; ++i) {
        original.logicEntries[i].timerArg = 50 + i;
        original.logicEntries[i].spare = 60 + i;
        original.logicEntries[i].period = 70 + i;
    }
    for (int32_t i = 0; i < original.qelLevel_.idInfoCount; ++i) original.qelLevel_.idInfo[i].extra = 2000 + i;
    const int32_t firsts[] = {original.qelLevel_.firstLogic, original.qelLevel_.firstVariable,
                              original.qelLevel_.firstExperience};
    original.qelLevel_.firstLogic = 31;
    original.qelLevel_.firstVariable = 32;
    original.qelLevel_.firstExperience = 33;

    auto expectFields = [&](const Cqeltest_variant& c) {
        EXPECT_EQ(c.surface, original.surface);
        EXPECT_EQ(c.logicCount, original.logicCount);
        EXPECT_EQ(c.variableCount, original.variableCount);
        EXPECT_EQ(c.engineFlag, original.engineFlag);
        EXPECT_EQ(c.experienceCount, 23);
        EXPECT_EQ(c.activationMask, 6);
        EXPECT_EQ(c.notifyEnabled, original.notifyEnabled);
        EXPECT_EQ(c.engineValue, 41);
        EXPECT_EQ(c.engineMark, original.engineMark);
        EXPECT_EQ(c.engineWord1, 42);
        EXPECT_EQ(c.engineWord2, 43);
        for (int32_t i = 0; i < original.logicCount; ++i) {
            const T_LOGICENTRY &got = c.logicEntries[i], &want = original.logicEntries[i];
            EXPECT_EQ(got.ref, want.ref) << i;
            EXPECT_EQ(got.timerArg, want.timerArg) << i;
            EXPECT_EQ(got.period, want.period) << i;
            EXPECT_EQ(got.spare, want.spare) << i;
            EXPECT_EQ(got.trampoline, want.trampoline) << i;
            EXPECT_EQ(got.key, want.key) << i;
        }
        EXPECT_EQ(c.qelLevel_.firstLogic, 31);
        EXPECT_EQ(c.qelLevel_.firstVariable, 32);
        EXPECT_EQ(c.qelLevel_.firstExperience, 33);
        EXPECT_EQ(c.qelLevel_.idInfoCount, kTable);
        if (c.qelLevel_.idInfoCount == kTable) {
            for (int32_t i = 0; i < kTable; ++i) {
                EXPECT_EQ(c.qelLevel_.idInfo[i].id, Host::id(i)) << i;
                EXPECT_EQ(c.qelLevel_.idInfo[i].extra, 2000 + i) << i;
            }
        }
        EXPECT_EQ(c.qelLevel_.binding, original.qelLevel_.binding);
        EXPECT_EQ(c.signal.GetDoubleValue(), 4);
        EXPECT_EQ(c.ticks.GetDoubleValue(), 6);
        EXPECT_EQ(c.onceRuns.GetDoubleValue(), 8);
        EXPECT_EQ(c.onceTimer, original.onceTimer);
    };
    // The three flags take two turns, so that each differs from each other one in a turn.
    const struct {
        bool engineFlag, notifyEnabled, engineMark;
    } turns[] = {{true, false, true}, {false, true, true}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(std::string("flag ") + std::to_string(turn.engineFlag) + ", notify " +
                     std::to_string(turn.notifyEnabled) + ", mark " + std::to_string(turn.engineMark));
        original.engineFlag = turn.engineFlag;
        original.notifyEnabled = turn.notifyEnabled;
        original.engineMark = turn.engineMark;
        {
            Cqeltest_variant copy(original);
            expectFields(copy);
            EXPECT_EQ(original.QelLpiBinding().lpiUseCount, 2);
            EXPECT_NE(copy.logicEntries, original.logicEntries);
            EXPECT_NE(copy.qelLevel_.idInfo, original.qelLevel_.idInfo);
            copy.logicEntries[0].key = 1;
            EXPECT_NE(original.logicEntries[0].key, 1u);

            Cqeltest_variant other(original);
            other = copy;  // keeps its own use
            EXPECT_EQ(original.QelLpiBinding().lpiUseCount, 3);
            EXPECT_EQ(other.logicEntries[0].key, 1u);
            EXPECT_NE(other.qelLevel_.idInfo, copy.qelLevel_.idInfo);
        }
        EXPECT_EQ(original.QelLpiBinding().lpiUseCount, 1);
        {
            Cqeltest_variant assigned(original);
            assigned.engineFlag = !turn.engineFlag;
            assigned.notifyEnabled = !turn.notifyEnabled;
            assigned.engineMark = !turn.engineMark;
            assigned.experienceCount = 0;
            assigned.activationMask = 1;
            assigned.engineValue = 0;
            assigned.engineWord1 = assigned.engineWord2 = 0;
            assigned.surface = nullptr;
            assigned.variableCount = original.variableCount + 7;
            assigned.logicCount = original.logicCount - 1;  // the count comes with the entries
            for (int32_t i = 0; i < assigned.logicCount; ++i) assigned.logicEntries[i] = T_LOGICENTRY{};
            assigned.qelLevel_.firstLogic = assigned.qelLevel_.firstVariable = assigned.qelLevel_.firstExperience = 0;
            for (int32_t i = 0; i < kTable; ++i) assigned.qelLevel_.idInfo[i] = T_IDINFO{-7, -8};
            assigned.signal = assigned.ticks = assigned.onceRuns = assigned.onceTimer = QelData(-1.0);
            assigned = original;
            expectFields(assigned);
            EXPECT_NE(assigned.logicEntries, original.logicEntries);
            EXPECT_NE(assigned.qelLevel_.idInfo, original.qelLevel_.idInfo);
            EXPECT_EQ(original.QelLpiBinding().lpiUseCount, 2);  // the target keeps its one use
            // Each assignment gives back the entry table it replaces: the heap in use stays put.
            constexpr int kAssignments = 1000;
            const auto inUse = [] { return static_cast<std::ptrdiff_t>(mallinfo2().uordblks); };
            const std::ptrdiff_t before = inUse();
            for (int k = 0; k < kAssignments; ++k) assigned = original;
            const auto table = static_cast<std::ptrdiff_t>(sizeof(T_LOGICENTRY)) * original.logicCount;
            EXPECT_LT(inUse() - before, table * kAssignments / 10);
        }
    }
    original.qelLevel_.firstLogic = firsts[0];
    original.qelLevel_.firstVariable = firsts[1];
    original.qelLevel_.firstExperience = firsts[2];
}

TEST_F(Options, AMethodThatStopsItsOwnTimerRunsOnce) {
    auto& e = host.create("qeltest_variant", Cqeltest_variant::kKind, kTable, 0);
    host.RunIndex(e, Cqeltest_variant::kOnce, {QelData(1.0)});
    EXPECT_FALSE(e.logic()->GetLogicEntry(Cqeltest_variant::kOnce - 1).ref.IsEmpty());
    host.Advance(5000);
    EXPECT_EQ(As(e).onceRuns.GetDoubleValue(), 1);
    EXPECT_EQ(host.PendingTimerCount(), 0u);
    // Stopped by its timer value, the entry no longer shows a running timer.
    EXPECT_TRUE(e.logic()->GetLogicEntry(Cqeltest_variant::kOnce - 1).ref.IsEmpty());
}

}  // namespace

// ---- dispatch of a level with many entries

namespace {

TEST(WideLevel, EveryKeyRunsItsOwnMethodAndTheFirstOfTwinsWins) {
    Host host;
    auto table = Host::GeneratedTable(Cqeltest_wide::kKind + 1);
    table[17].id = table[4].id;  // entries 4 and 17 share a key
    auto& e = host.Spawn("qeltest_wide", table, Cqeltest_wide::kKind, {}, 0);
    auto& wide = *static_cast<Cqeltest_wide*>(e.logic());
    for (int32_t i = 1; i <= Cqeltest_wide::kMethods; ++i) {
        if (i == 17) continue;
        ASSERT_TRUE(host.RunIndex(e, i)) << i;
        EXPECT_EQ(wide.last.GetDoubleValue(), i) << i;
    }
    host.RunIndex(e, 17);
    EXPECT_EQ(wide.last.GetDoubleValue(), 4);
    EXPECT_FALSE(host.Run(e, 7));
    // A long attribute table: each identifier reaches its own member, the first listing of a twin.
    for (int32_t i = 1; i <= 17; ++i) host.Write(e, qel::aid::Make(1, i), QelData(100.0 + i));
    EXPECT_EQ(wide.values[4].GetDoubleValue(), 105);
    EXPECT_TRUE(wide.values[Cqeltest_wide::kTwin].IsEmpty());
    EXPECT_EQ(host.read(e, qel::aid::Make(1, 17)).GetDoubleValue(), 117);
    EXPECT_FALSE(host.Write(e, qel::aid::Make(1, Cqeltest_wide::kValues + 1), QelData(1.0)));
    int32_t aid = 0;
    QelData v;
    ASSERT_TRUE(e.logic()->GetVariable(Cqeltest_wide::kValues + 1, aid, v));
    EXPECT_EQ(aid, qel::aid::Make(1, 5));
    EXPECT_TRUE(v.IsEmpty());
    // An entry whose key the engine rewrote in place runs under its new key, not its old one.
    e.logic()->GetLogicEntryPtr(8)->key = 7;
    EXPECT_FALSE(host.RunIndex(e, 9));
    EXPECT_TRUE(host.Run(e, 7));
    EXPECT_EQ(wide.last.GetDoubleValue(), 9);
}

}  // namespace
