#pragma once
// The frame checks every logic module owes in the same form, given the facts its tables must
// show: the kind index and table share, the entries and their keys, the attributes in
// GetVariable's order and which of them post the change message, StartLogic's rule, the
// entry points it binds, and its binding use over several elements, a failed bind and copies.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qel/aids.h"
#include "qel/level.h"
#include "testhost.h"

namespace qel::test {

struct FrameFacts {
    std::string module;
    int32_t kidIndex = 0;
    int32_t tableSize = 0;             // records the level refuses to do without
    std::vector<int32_t> entryKeys;    // the table index of each entry's key, entry 0 first
    std::vector<int32_t> attributes;   // every attribute of the element, in GetVariable's order
    std::vector<lpi::Id> binding;      // the module's entry points, in binding order
    bool startIdle = false;            // StartLogic starts idle entries instead of re-arming running ones
    uint8_t type = LOGICTYPE_ROOT;
};

// Entry i takes its key from index i.
inline std::vector<int32_t> KeysFromIndexZero(int32_t entries) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < entries; ++i) out.push_back(i);
    return out;
}

template <class C>
void ExpectFrame(Host& host, const FrameFacts& f) {
    const std::vector<T_IDINFO> table = Host::GeneratedTable(f.tableSize);
    host.LoadModule(f.module);
    // The factory builds its own kind only.
    EXPECT_THROW(host.Create(f.module, table, Host::id(f.kidIndex) + 1), std::runtime_error);
    engine::Element& e = host.Create(f.module, table, Host::id(f.kidIndex));
    C& c = static_cast<C&>(*e.logic());
    EXPECT_FALSE(c.Init(f.tableSize - 1, const_cast<T_IDINFO*>(table.data()))) << "a short table is refused";
    ASSERT_TRUE(host.Init(e));
    host.EnableNotify(e);
    EXPECT_EQ(c.GetKid(), Host::id(f.kidIndex));
    EXPECT_EQ(c.GetType(), f.type);

    // Entries: their keys, no period, no timer.
    ASSERT_EQ(c.GetLogicCount(), static_cast<int32_t>(f.entryKeys.size()));
    for (size_t i = 0; i < f.entryKeys.size(); ++i) {
        const T_LOGICENTRY entry = c.GetLogicEntry(static_cast<int32_t>(i));
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(f.entryKeys[i]))) << "entry " << i;
        EXPECT_EQ(entry.period, 0) << "entry " << i;
        EXPECT_TRUE(entry.ref.IsEmpty()) << "entry " << i;
    }

    // Attributes in order; each starts empty; a write posts one change message exactly for kind 3.
    const int32_t n = static_cast<int32_t>(f.attributes.size());
    ASSERT_EQ(c.GetVariableCount(), n);
    int32_t aid = 0;
    QelData value(7.0);
    EXPECT_FALSE(c.GetVariable(0, aid, value));
    EXPECT_FALSE(c.GetVariable(n + 1, aid, value));
    EXPECT_EQ(value.GetDoubleValue(), 7) << "a refused index leaves the outputs alone";
    for (int32_t i = 1; i <= n; ++i) {
        ASSERT_TRUE(c.GetVariable(i, aid, value)) << "index " << i;
        EXPECT_EQ(aid, f.attributes[static_cast<size_t>(i - 1)]) << "index " << i;
        EXPECT_TRUE(value.IsEmpty()) << "index " << i;
    }
    for (int32_t a : f.attributes) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, a, QelData())) << a;
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), AidKind(a) == 3 ? 1u : 0u) << a;
    }
    QelData bound;
    ASSERT_TRUE(c.SetMinValue(QelData(f.attributes.back(), IDT_AID), -5));
    ASSERT_TRUE(c.GetMinValue(QelData(f.attributes.back(), IDT_AID), bound));
    EXPECT_EQ(bound.GetDoubleValue(), -5);
    constexpr int32_t kNotServed = aid::Make(3, 999);
    EXPECT_FALSE(host.Write(e, kNotServed, QelData(1.0)));
    EXPECT_FALSE(c.GetMaxValue(QelData(kNotServed, IDT_AID), bound));
    EXPECT_FALSE(c.GetExperienceAID(1, aid));

    // StartLogic on an idle entry, then on a running one.
    const uint32_t key = static_cast<uint32_t>(Host::id(f.entryKeys.front()));
    const tRef idle = c.StartLogic(static_cast<int32_t>(key), 100, 0);
    EXPECT_EQ(idle.IsEmpty(), !f.startIdle);
    EXPECT_EQ(host.TimerPending(e, key), f.startIdle);
    host.StartTimer(e, key, 100, -1, false);
    const tRef running = c.StartLogic(static_cast<int32_t>(key), 200, 0);
    EXPECT_EQ(running.IsEmpty(), f.startIdle);
    EXPECT_TRUE(c.StartLogic(Host::id(f.tableSize + 5), 100, 0).IsEmpty());
    EXPECT_TRUE(c.StopLogic(static_cast<int32_t>(key)));
    EXPECT_FALSE(c.StopLogic(static_cast<int32_t>(key)));
    EXPECT_FALSE(c.ExecuteMethode(static_cast<uint32_t>(Host::id(f.tableSize + 5)), nullptr));

    // The binding: its names, one use per element, freed with the last.
    LpiBinding& binding = C::QelLpiBinding();
    EXPECT_THAT(std::vector<lpi::Id>(binding.names.begin(), binding.names.end()), ::testing::ElementsAreArray(f.binding));
    for (lpi::Id name : binding.names) EXPECT_NE(binding.Proc(name), nullptr);
    EXPECT_TRUE(c.qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    engine::Element& second = host.Create(f.module, table, Host::id(f.kidIndex));
    EXPECT_EQ(binding.lpiUseCount, 2);
    {
        C copy(c);
        EXPECT_EQ(binding.lpiUseCount, 3);
        EXPECT_NE(copy.logicEntries, c.logicEntries);
        EXPECT_NE(copy.qelLevel_.idInfo, c.qelLevel_.idInfo);
        EXPECT_EQ(copy.GetKid(), c.GetKid());
        EXPECT_EQ(copy.GetLogicEntry(0).key, key);
    }
    EXPECT_EQ(binding.lpiUseCount, 2);
    host.Destroy(e);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(second);
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(binding.Proc(f.binding.front()), nullptr);

    // A failed bind leaves the element unbound and gives no use back; the next one binds again.
    host.lpiInitResult = false;
    engine::Element& failed = host.Create(f.module, table, Host::id(f.kidIndex));
    EXPECT_FALSE(static_cast<C&>(*failed.logic()).qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    host.Destroy(failed);
    EXPECT_EQ(binding.lpiUseCount, 0);
    host.lpiInitResult = true;
    engine::Element& again = host.Create(f.module, table, Host::id(f.kidIndex));
    EXPECT_TRUE(static_cast<C&>(*again.logic()).qelLevel_.bound);
    host.Destroy(again);

    // Without a surface every script method answers false.
    C bare(nullptr);
    ASSERT_TRUE(bare.Init(f.tableSize, const_cast<T_IDINFO*>(table.data())));
    for (int32_t i = 0; i < bare.GetLogicCount(); ++i)
        EXPECT_FALSE(bare.GetLogicEntry(i).trampoline(&bare, nullptr)) << "entry " << i;
}

}  // namespace qel::test
