#pragma once
// Checks of a module level's frame that every module owes in the same form, driven through the
// host: its attribute table as GetVariable hands it out and which writes post, its entries'
// keys, its binding of the entry points (in order, once per library, all or nothing) and its
// scripts without a surface. A module's frame test gives its own table, names and indexes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qel/level.h"
#include "qel/values.h"
#include "qelwin32/win32.h"
#include "testhost.h"

namespace qel::test {

// One attribute of a level: its place after the levels below, its identifier, its member.
template <class C>
struct AttributeRow {
    int32_t position;
    int32_t aid;
    QelData C::*member;
};

// GetVariable hands out each attribute whole (the member with its bounds) after the levels
// below, and refuses 0 and one past the last, leaving its out arguments alone.
template <class C>
void ExpectAttributeRows(C& c, std::span<const AttributeRow<C>> rows) {
    const int32_t below = c.qelLevel_.firstVariable;
    EXPECT_EQ(c.variableCount, below + static_cast<int32_t>(rows.size()));
    for (const AttributeRow<C>& a : rows) {
        SCOPED_TRACE(a.position);
        c.*a.member = QelData(1000.0 + a.position);
        ASSERT_TRUE(c.SetMinValue(qel::Aid(a.aid), -a.position));
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(below + a.position, got, value));
        EXPECT_EQ(got, a.aid);
        EXPECT_EQ(value.GetDoubleValue(), 1000.0 + a.position);
        EXPECT_EQ(value.GetDoubleMinValue(), -a.position);
    }
    for (int32_t outside : {0, c.variableCount + 1}) {
        int32_t got = 7;
        QelData value(3.0);
        EXPECT_FALSE(c.GetVariable(outside, got, value)) << outside;
        EXPECT_EQ(got, 7);
        EXPECT_EQ(value.GetDoubleValue(), 3);
    }
}

// A write of each attribute stores the value; only those of kind 3 post their change message,
// one each, and none while the element's notification is off.
template <class C>
void ExpectChangeMessages(Host& host, engine::Element& e, std::span<const AttributeRow<C>> rows) {
    C& c = *static_cast<C*>(e.logic());
    for (bool notify : {true, false}) {
        c.notifyEnabled = notify;
        for (const AttributeRow<C>& a : rows) {
            SCOPED_TRACE(a.position);
            host.ClearTrace();
            ASSERT_TRUE(host.Write(e, a.aid, QelData(2.0 + a.position)));
            const bool posts = notify && (a.aid >> 16) == 3;
            EXPECT_EQ(host.lines("PostLogicMessage").size(), posts ? 1u : 0u);
            EXPECT_EQ((c.*a.member).GetDoubleValue(), 2.0 + a.position);
        }
    }
    c.notifyEnabled = true;
}

// Entry j of the level is keyed by record first + j, with no period and no timer.
template <class C>
void ExpectEntriesKeyedFrom(C& c, int32_t first, int32_t count) {
    const int32_t at = c.qelLevel_.firstLogic;
    EXPECT_EQ(c.logicCount, at + count);
    for (int32_t j = 0; j < count; ++j) {
        const T_LOGICENTRY& entry = c.logicEntries[at + j];
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(first + j))) << j;
        EXPECT_EQ(entry.period, 0) << j;
        EXPECT_TRUE(entry.ref.IsEmpty()) << j;
    }
}

// The level binds its names in their order, once per library: two elements hold two uses, and
// the last one gone unbinds every name.
template <class C>
void ExpectBinding(Host& host, const std::string& module, int32_t kindIndex, int32_t tableSize,
                   std::span<const lpi::Id> names) {
    engine::Element& a = host.Create(module, Host::GeneratedTable(tableSize), Host::id(kindIndex), "a");
    engine::Element& b = host.Create(module, Host::GeneratedTable(tableSize), Host::id(kindIndex), "b");
    LpiBinding& binding = C::QelLpiBinding();
    EXPECT_THAT(std::vector<lpi::Id>(binding.names.begin(), binding.names.end()),
                ::testing::ElementsAreArray(names.begin(), names.end()));
    for (lpi::Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
    EXPECT_EQ(binding.lpiUseCount, 2);
    host.Destroy(a);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(b);
    EXPECT_EQ(binding.lpiUseCount, 0);
    for (lpi::Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);
}

// With an entry-point library that lacks one of the names (platform/lpi builds them as
// variant-missing-NAME) nothing stays bound and no use is kept; the whole library binds again.
template <class C>
void ExpectAllOrNothing(Host& host, const std::string& module, int32_t kindIndex, int32_t tableSize,
                        std::initializer_list<const char*> missing) {
    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    LpiBinding& binding = C::QelLpiBinding();
    for (const char* name : missing) {
        SCOPED_TRACE(name);
        SetDllDirectoryA((whole + "/variant-missing-" + name).c_str());
        engine::Element& failed = host.Create(module, Host::GeneratedTable(tableSize), Host::id(kindIndex), "failed");
        SetDllDirectoryA(whole.c_str());
        EXPECT_FALSE(static_cast<C*>(failed.logic())->C::qelLevel_.bound);
        EXPECT_EQ(binding.lpiUseCount, 0);
        for (lpi::Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);
        host.Destroy(failed);
        EXPECT_EQ(binding.lpiUseCount, 0);
    }
    engine::Element& bound = host.Create(module, Host::GeneratedTable(tableSize), Host::id(kindIndex), "bound");
    EXPECT_TRUE(static_cast<C*>(bound.logic())->C::qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(bound);
}

// Without a surface every script method of the level answers false and calls nothing.
template <class C>
void ExpectScriptsNeedASurface(Host& host, engine::Element& e) {
    C& c = *static_cast<C*>(e.logic());
    CSurface* kept = c.surface;
    c.surface = nullptr;
    host.ClearTrace();
    const int32_t first = c.qelLevel_.firstLogic;
    for (int32_t j = 0; j < static_cast<int32_t>(C::kLevel.entries.size()); ++j)
        EXPECT_FALSE(c.logicEntries[first + j].trampoline(&c, nullptr)) << j;
    c.surface = kept;
    EXPECT_THAT(host.calls(&e), ::testing::IsEmpty());
}

}  // namespace qel::test
