#pragma once
// The frame checks every logic module owes in the same form, given the facts its tables must
// show: the kind index and table share, the entries and their keys, the attributes in
// GetVariable's order and which of them post the change message, StartLogic's rule, the
// entry points it binds, and its binding use over several elements, a failed bind and copies.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "qelwin32/win32.h"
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
    size_t startLogicEntry = 0;        // the entry StartLogic is tried on (a derived level's own, for startIdle)
    bool failedBindHoldsUse = false;   // BindingPolicy::IgnoreResult: a level counts its use bound or not
    bool posts = true;                 // false: a kind-3 write posts nothing (a level without OnValueChanged
                                       // under ChangeMessage::OnlyWithOnValueChanged)
    uint8_t type = LOGICTYPE_ROOT;
    // The first attributes are the base level's, whose Init may give them values of its own.
    int32_t baseAttributes = 0;
    // Attributes a derived level serves again out of base members: they start as the base left them.
    std::vector<int32_t> servedFromBase = {};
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

    // Attributes in order; each starts empty; a write posts one change message exactly for kind 3
    // (none at all for a level that posts none).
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
        if (i > f.baseAttributes && std::find(f.servedFromBase.begin(), f.servedFromBase.end(), aid) == f.servedFromBase.end()) {
            EXPECT_TRUE(value.IsEmpty()) << "index " << i;
        }
    }
    for (int32_t a : f.attributes) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, a, QelData())) << a;
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), f.posts && AidKind(a) == 3 ? 1u : 0u) << a;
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
    const uint32_t key = static_cast<uint32_t>(Host::id(f.entryKeys.at(f.startLogicEntry)));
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
        EXPECT_EQ(copy.GetLogicEntry(0).key, c.GetLogicEntry(0).key);
    }
    EXPECT_EQ(binding.lpiUseCount, 2);
    host.Destroy(e);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(second);
    EXPECT_EQ(binding.lpiUseCount, 0);
    EXPECT_EQ(binding.Proc(f.binding.front()), nullptr);

    // A failed bind leaves the element unbound (holding its use or giving it back, by the
    // policy); the next one binds again.
    host.lpiInitResult = false;
    engine::Element& failed = host.Create(f.module, table, Host::id(f.kidIndex));
    EXPECT_FALSE(static_cast<C&>(*failed.logic()).qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, f.failedBindHoldsUse ? 1 : 0);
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

// The frame of a build of a shared source that the test program drives by name (qel_module's
// SHARED_TESTS), through the element interface alone: the factory and its kind, the table share,
// the entries' keys, the attributes in order and which writes post, the binding in order, and
// scripts without a surface. The linked build's ExpectFrame covers what needs the class (copies,
// StartLogic, the binding over several elements), which all builds of the source share.
inline void ExpectBuildFrame(Host& host, const FrameFacts& f) {
    SCOPED_TRACE(f.module);
    const std::vector<T_IDINFO> table = Host::GeneratedTable(f.tableSize);
    EXPECT_THROW(host.Create(f.module, table, Host::id(f.kidIndex) + 1), std::runtime_error);
    engine::Element& e = host.Create(f.module, table, Host::id(f.kidIndex));
    CElementLogique& c = *e.logic();
    EXPECT_FALSE(c.Init(f.tableSize - 1, const_cast<T_IDINFO*>(table.data()))) << "a short table is refused";
    ASSERT_TRUE(host.Init(e));
    host.EnableNotify(e);
    EXPECT_EQ(c.GetKid(), Host::id(f.kidIndex));
    EXPECT_EQ(c.GetType(), f.type);
    ASSERT_EQ(c.GetLogicCount(), static_cast<int32_t>(f.entryKeys.size()));
    for (size_t i = 0; i < f.entryKeys.size(); ++i) {
        EXPECT_EQ(c.GetLogicEntry(static_cast<int32_t>(i)).key, static_cast<uint32_t>(Host::id(f.entryKeys[i]))) << i;
        EXPECT_EQ(c.GetLogicEntry(static_cast<int32_t>(i)).period, 0) << i;
    }
    const int32_t n = static_cast<int32_t>(f.attributes.size());
    ASSERT_EQ(c.GetVariableCount(), n);
    int32_t aid = 0;
    QelData value;
    for (int32_t i = 1; i <= n; ++i) {
        ASSERT_TRUE(c.GetVariable(i, aid, value)) << "index " << i;
        EXPECT_EQ(aid, f.attributes[static_cast<size_t>(i - 1)]) << "index " << i;
    }
    EXPECT_FALSE(c.GetVariable(n + 1, aid, value));
    for (int32_t a : f.attributes) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, a, QelData())) << a;
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), f.posts && AidKind(a) == 3 ? 1u : 0u) << a;
    }
    LpiBinding& binding = host.bindingOf(f.module);
    EXPECT_THAT(std::vector<lpi::Id>(binding.names.begin(), binding.names.end()), ::testing::ElementsAreArray(f.binding));
    for (lpi::Id name : binding.names) EXPECT_NE(binding.Proc(name), nullptr);
    host.Destroy(e);
    EXPECT_EQ(binding.lpiUseCount, 0);

    // Without a surface every script method answers false.
    HMODULE lib = LoadLibraryA((host.ModuleDirectory() + "/" + f.module + ".dll").c_str());
    ASSERT_NE(lib, nullptr);
    using Factory = CElementLogique* (*)(int32_t, CSurface*, T_IDINFO*);
    auto factory = reinterpret_cast<Factory>(GetProcAddress(lib, "GetElementLogique"));
    CElementLogique* bare = factory(Host::id(f.kidIndex), nullptr, const_cast<T_IDINFO*>(table.data()));
    ASSERT_NE(bare, nullptr);
    ASSERT_TRUE(bare->Init(f.tableSize, const_cast<T_IDINFO*>(table.data())));
    for (int32_t i = 0; i < bare->GetLogicCount(); ++i) EXPECT_FALSE(bare->GetLogicEntry(i).trampoline(bare, nullptr)) << i;
    delete bare;
    FreeLibrary(lib);
}

// One attribute of a level: its place after the levels below, its identifier, its member (null:
// a member of a base level, which the level serves again, such as the room base's busy marker).
template <class C>
struct AttributeRow {
    int32_t position;
    int32_t aid;
    QelData C::*member;
};

// Every attribute of an element whose level stands on the room base: the base's position and
// busy marker, then the level's own rows.
template <class Rows>
std::vector<int32_t> AfterRoomBase(const Rows& rows) {
    std::vector<int32_t> out = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& row : rows) out.push_back(row.aid);
    return out;
}

// Which member stores each attribute of a level (for a level whose table names members of its
// own): a write lands in the member and GetVariable hands the member out whole, bounds
// included; while the element's notification is off, no write posts a change message.
template <class C>
void ExpectAttributeMembers(Host& host, engine::Element& e, std::span<const AttributeRow<C>> rows,
                            std::initializer_list<int32_t> movedByLaterScripts = {}) {
    C& c = static_cast<C&>(*e.logic());
    const int32_t below = c.qelLevel_.firstVariable;
    for (const AttributeRow<C>& a : rows) {
        SCOPED_TRACE(a.position);
        ASSERT_TRUE(host.Write(e, a.aid, QelData(1000.0 + a.position)));
        if (a.member) {
            EXPECT_EQ((c.*a.member).GetDoubleValue(), 1000.0 + a.position);
        }
        ASSERT_TRUE(c.SetMinValue(QelData(a.aid, IDT_AID), -a.position));
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(below + a.position, got, value));
        EXPECT_EQ(got, a.aid);
        EXPECT_EQ(value.GetDoubleValue(), 1000.0 + a.position);
        EXPECT_EQ(value.GetDoubleMinValue(), -a.position);
    }
    // Each attribute in a member of its own: a later write must not have reached an earlier one,
    // save where a script that a later write runs moves the member on purpose.
    for (const AttributeRow<C>& a : rows) {
        if (a.member && std::ranges::find(movedByLaterScripts, a.position) == movedByLaterScripts.end()) {
            EXPECT_EQ((c.*a.member).GetDoubleValue(), 1000.0 + a.position) << "attribute at " << a.position;
        }
    }
    c.notifyEnabled = false;
    host.ClearTrace();
    for (const AttributeRow<C>& a : rows) ASSERT_TRUE(host.Write(e, a.aid, QelData(2.0)));
    EXPECT_THAT(host.lines("PostLogicMessage"), ::testing::IsEmpty());
    c.notifyEnabled = true;
}

// A base attribute that a level serves again (the room base's busy marker): one member, handed
// out at the base's place and at the level's, both places counted from 1.
template <class C>
void ExpectServedAgain(Host& host, engine::Element& e, int32_t aid, int32_t basePlace, int32_t levelPlace) {
    C& c = static_cast<C&>(*e.logic());
    ASSERT_TRUE(host.Write(e, aid, QelData(517.0)));
    for (int32_t place : {basePlace, levelPlace}) {
        int32_t got = 0;
        QelData value;
        ASSERT_TRUE(c.GetVariable(place, got, value)) << place;
        EXPECT_EQ(got, aid) << place;
        EXPECT_EQ(value.GetDoubleValue(), 517) << place;
    }
}

// With an entry-point library that lacks one of the module's names (platform/lpi builds it as
// variant-missing-NAME) nothing stays bound and no use is kept; the whole library binds again.
template <class C>
void ExpectAllOrNothing(Host& host, const std::string& module, int32_t kidIndex, int32_t tableSize,
                        std::initializer_list<const char*> missing) {
    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    const std::vector<T_IDINFO> table = Host::GeneratedTable(tableSize);
    LpiBinding& binding = C::QelLpiBinding();
    for (const char* name : missing) {
        SCOPED_TRACE(name);
        SetDllDirectoryA((whole + "/variant-missing-" + name).c_str());
        engine::Element& failed = host.Create(module, table, Host::id(kidIndex));
        SetDllDirectoryA(whole.c_str());
        EXPECT_FALSE(static_cast<C&>(*failed.logic()).qelLevel_.bound);
        EXPECT_EQ(binding.lpiUseCount, 0);
        for (lpi::Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);
        host.Destroy(failed);
        EXPECT_EQ(binding.lpiUseCount, 0);
    }
    engine::Element& bound = host.Create(module, table, Host::id(kidIndex));
    EXPECT_TRUE(static_cast<C&>(*bound.logic()).qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(bound);
}

}  // namespace qel::test
