// The element's key index and the class's attribute index against the levels' own searches:
// whatever the shape of the element, the table or the keys the engine rewrites in place,
// ExecuteMethode, SetValue, GetValue and the bounds reach what a plain scan reaches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "qeltest_heir.h"
#include "qeltest_leaf.h"
#include "qeltest_variant.h"
#include "qeltest_wide.h"
#include "testhost.h"

using qel::test::Host;

// The program's array allocation, noting each size while a test watches (the index's tables are
// arrays).
namespace {
std::atomic<bool> g_watchArrays{false};
std::vector<std::size_t>* g_arraySizes = nullptr;
}  // namespace

void* operator new[](std::size_t size) {
    if (g_watchArrays.exchange(false)) {
        g_arraySizes->push_back(size);
        g_watchArrays = true;
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr uint32_t kNoMethod = 0xFFFFFFFFu;

// ---- what ran: every entry's trampoline is replaced by one that records its position

int32_t g_ran = -1;

template <int32_t I>
bool Record(CElementLogique*, _UNIPARAM*) {
    g_ran = I;
    return false;  // an entry's method answering false is served all the same
}

template <size_t... I>
constexpr std::array<T_TRAMPOLINE, sizeof...(I)> Recorders(std::index_sequence<I...>) {
    return {&Record<static_cast<int32_t>(I)>...};
}
constexpr auto kRecorders = Recorders(std::make_index_sequence<128>{});

void RecordEveryEntry(CElementLogique& e) {
    ASSERT_LE(e.GetLogicCount(), static_cast<int32_t>(kRecorders.size()));
    for (int32_t i = 0; i < e.GetLogicCount(); ++i) e.GetLogicEntryPtr(i)->trampoline = kRecorders[i];
}

// One level as the scan walks it: its run of entries and, when it maps the value-changed key to
// its own OnValueChanged, what that handler notes.
struct Level {
    int32_t first;
    int32_t count;
    const char* changeHandler;
};

template <class C>
Level LevelOf(C& e, const char* changeHandler) {
    return {e.C::qelLevel_.firstLogic, static_cast<int32_t>(C::kLevel.entries.size()), changeHandler};
}

// The Parts' search: each level from the most derived, its entries in ascending order, then its
// own change handler for the value-changed key.
std::string Scan(CElementLogique& e, const std::vector<Level>& levels, uint32_t key) {
    if (key == kNoMethod) return "nothing";
    for (const Level& l : levels) {
        for (int32_t i = l.first; i < l.first + l.count; ++i)
            if (e.GetLogicEntry(i).key == key) return "entry " + std::to_string(i);
        if (key == qel::KEY_VALUE_CHANGED && l.changeHandler) return l.changeHandler;
    }
    return "nothing";
}

// What a call ran: an entry, the note of a change handler, or nothing. `log` is the element's
// note pile, for elements whose levels note their handlers.
std::string Ran(const std::function<bool()>& call, const QelData* log) {
    g_ran = -1;
    const int32_t notes = log ? log->PileSize() : 0;
    const bool served = call();
    std::string what = "nothing";
    if (g_ran >= 0)
        what = "entry " + std::to_string(g_ran);
    else if (log && log->PileSize() > notes)
        what = log->PileAt(1)->GetText();
    return what + (served == (what != "nothing") ? "" : served ? " (served)" : " (not served)");
}

struct Shape {
    const char* name;
    const char* module;
    int32_t kind;  // table index of the kind; the table holds one record more
    std::vector<std::pair<int32_t, int32_t>> records;  // table index ← identifier
    // Entry i takes in place the key entry j holds at that moment (j = -1: the value-changed key).
    std::vector<std::pair<int32_t, int32_t>> rewrites;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

std::vector<Level> LevelsOf(const std::string& module, CElementLogique& e) {
    if (module == "qeltest_root") return {LevelOf(static_cast<Cqeltest_root&>(e), "root.OnValueChanged")};
    if (module == "qeltest_derived") {
        auto& d = static_cast<Cqeltest_derived&>(e);
        return {LevelOf<Cqeltest_derived>(d, nullptr), LevelOf<Cqeltest_root>(d, "root.OnValueChanged")};
    }
    if (module == "qeltest_leaf") {
        auto& l = static_cast<Cqeltest_leaf&>(e);
        return {LevelOf<Cqeltest_leaf>(l, "leaf.OnValueChanged"), LevelOf<Cqeltest_derived>(l, nullptr),
                LevelOf<Cqeltest_root>(l, "root.OnValueChanged")};
    }
    if (module == "qeltest_heir") {
        auto& h = static_cast<Cqeltest_heir&>(e);
        return {LevelOf<Cqeltest_heir>(h, nullptr), LevelOf<Cqeltest_sealed>(h, nullptr)};
    }
    return {LevelOf(static_cast<Cqeltest_wide&>(e), nullptr)};
}

class KeyIndexShapes : public ::testing::TestWithParam<Shape> {
protected:
    Host host;
};

// Every key the element holds or held, the value-changed key, -1, its kind and a stranger.
std::vector<uint32_t> KeysToTry(CElementLogique& e, std::vector<uint32_t>& seen) {
    for (int32_t i = 0; i < e.GetLogicCount(); ++i) seen.push_back(e.GetLogicEntry(i).key);
    std::vector<uint32_t> keys = seen;
    keys.insert(keys.end(), {qel::KEY_VALUE_CHANGED, kNoMethod, static_cast<uint32_t>(e.GetKid()), 424242u});
    return keys;
}

TEST_P(KeyIndexShapes, RunsWhatTheLevelsOwnSearchesRun) {
    const Shape& shape = GetParam();
    auto table = Host::GeneratedTable(shape.kind + 1);
    for (auto [index, id] : shape.records) table[static_cast<size_t>(index)].id = id;
    auto& element = host.Spawn(shape.module, table, shape.kind, {}, 0);
    CElementLogique& e = *element.logic();
    const std::vector<Level> levels = LevelsOf(shape.module, e);
    const bool notes = std::string(shape.module) != "qeltest_wide" && std::string(shape.module) != "qeltest_heir";
    const QelData* log = notes ? &static_cast<Cqeltest_root&>(e).log : nullptr;
    RecordEveryEntry(e);

    std::vector<uint32_t> seen;
    auto expectScan = [&](const std::string& when) {
        for (uint32_t key : KeysToTry(e, seen)) {
            SCOPED_TRACE(when + ", key " + std::to_string(key));
            EXPECT_EQ(Ran([&] { return e.ExecuteMethode(key, nullptr); }, log), Scan(e, levels, key));
        }
    };
    expectScan("after Init");
    for (auto [entry, from] : shape.rewrites) {
        const uint32_t key = from < 0 ? qel::KEY_VALUE_CHANGED : e.GetLogicEntry(from).key;
        e.GetLogicEntryPtr(entry)->key = key;
        expectScan("entry " + std::to_string(entry) + " rewritten to " + std::to_string(key));
    }
}

constexpr int32_t kTick = Cqeltest_root::kTick - 1;  // entry positions of the root level
constexpr int32_t kCount = Cqeltest_root::kCount - 1;
constexpr int32_t kDerivedFirst = 12;  // the middle level's entries: Tick, Extra
constexpr int32_t kLeafEntry = 14;

INSTANTIATE_TEST_SUITE_P(
    Shapes, KeyIndexShapes,
    ::testing::Values(
        // A small level with its own OnValueChanged: twins by the table, -1 as a key, rewrites
        // of an earlier entry to a later one's key and the reverse, an entry on the value-changed key.
        Shape{"SmallRoot",
              "qeltest_root",
              Cqeltest_root::kKind,
              {{Cqeltest_root::kEcho, Host::id(Cqeltest_root::kArm)}, {Cqeltest_root::kFail, -1}},
              {{1, 9}, {10, 0}, {2, -1}, {2, 3}}},
        // A wide level without OnValueChanged: the value-changed key runs nothing until an entry holds it.
        Shape{"WideRoot",
              "qeltest_wide",
              Cqeltest_wide::kKind,
              {{17, Host::id(4)}, {60, -1}},
              {{2, 79}, {89, 9}, {49, -1}, {30, 49}, {79, 0}}},
        // Two levels: the middle level's Tick holds the root's key and is found first.
        Shape{"TwoLevels",
              "qeltest_derived",
              Cqeltest_derived::kKind,
              {},
              {{kCount, kDerivedFirst + 1}, {kDerivedFirst + 1, -1}, {kDerivedFirst, kCount}, {kTick, kCount}}},
        // Three levels, a change handler at the top and at the root.
        Shape{"ThreeLevels",
              "qeltest_leaf",
              Cqeltest_leaf::kKind,
              {{Cqeltest_leaf::kLeaf, Host::id(Cqeltest_root::kCount)}},
              {{0, -1}, {kLeafEntry, -1}, {kLeafEntry, kDerivedFirst + 1}, {kDerivedFirst, -1}}},
        // Two levels without any change handler; the heir's entry holds the base's key.
        Shape{"TwoLevelsWithoutHandler", "qeltest_heir", Cqeltest_heir::kKind, {}, {{1, -1}, {0, -1}}}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(KeyIndexByName, ALevelCalledByNameSearchesFromItselfDown) {
    Host host;
    auto& element = host.create("qeltest_leaf", Cqeltest_leaf::kKind, Cqeltest_leaf::kKind + 1, 0);
    auto& leaf = static_cast<Cqeltest_leaf&>(*element.logic());
    RecordEveryEntry(leaf);
    const std::vector<Level> all = LevelsOf("qeltest_leaf", leaf);
    const std::vector<Level> fromDerived(all.begin() + 1, all.end()), fromRoot(all.begin() + 2, all.end());
    std::vector<uint32_t> seen;
    for (uint32_t key : KeysToTry(leaf, seen)) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Ran([&] { return leaf.Cqeltest_derived::ExecuteMethode(key, nullptr); }, &leaf.log),
                  Scan(leaf, fromDerived, key));
        EXPECT_EQ(Ran([&] { return leaf.Cqeltest_root::ExecuteMethode(key, nullptr); }, &leaf.log),
                  Scan(leaf, fromRoot, key));
        EXPECT_EQ(Ran([&] { return leaf.ExecuteMethode(key, nullptr); }, &leaf.log), Scan(leaf, all, key));
    }
}

TEST(KeyIndexCopy, ACopyDispatchesOnItsOwnEntries) {
    Host host;
    auto& element = host.create("qeltest_variant", Cqeltest_variant::kKind, Cqeltest_variant::kKind + 1, 0);
    auto& original = static_cast<Cqeltest_variant&>(*element.logic());
    RecordEveryEntry(original);
    const uint32_t onLoad = original.GetLogicEntry(0).key, tick = original.GetLogicEntry(1).key;
    auto ran = [](CElementLogique& e, uint32_t key) { return Ran([&] { return e.ExecuteMethode(key, nullptr); }, nullptr); };
    ASSERT_EQ(ran(original, tick), "entry 1");  // the original's index is made before the copy

    Cqeltest_variant copy(original);
    original.GetLogicEntryPtr(1)->key = 999;
    EXPECT_EQ(ran(original, tick), "nothing");
    EXPECT_EQ(ran(original, 999), "entry 1");
    EXPECT_EQ(ran(copy, tick), "entry 1");
    EXPECT_EQ(ran(copy, 999), "nothing");

    copy.GetLogicEntryPtr(0)->key = tick;  // the copy's first entry now wins its second's key
    EXPECT_EQ(ran(copy, tick), "entry 0");
    EXPECT_EQ(ran(copy, onLoad), "nothing");
    EXPECT_EQ(ran(original, onLoad), "entry 0");

    Cqeltest_variant assigned(original);
    EXPECT_EQ(ran(assigned, 999), "entry 1");
    assigned = copy;
    EXPECT_EQ(ran(assigned, tick), "entry 0");
    EXPECT_EQ(ran(assigned, 999), "nothing");
    EXPECT_EQ(ran(original, 999), "entry 1");
    const Cqeltest_variant& itself = assigned;
    assigned = itself;  // given itself, it keeps what it holds
    EXPECT_EQ(ran(assigned, tick), "entry 0");
    EXPECT_EQ(ran(assigned, onLoad), "nothing");
    EXPECT_EQ(assigned.GetKid(), original.GetKid());
}

// ---- attributes

// One listing of an attribute, in the order the levels' own searches take.
struct Listing {
    int32_t aid;
    QelData* member;
    bool posts;  // kind 3 and the storing level's rule posts the change message
};

template <class C>
void AddListings(std::vector<Listing>& out, C& e, bool levelPosts) {
    for (const qel::Attribute<C>& a : C::kLevel.attributes)
        out.push_back({a.aid, &a.Of(e), levelPosts && qel::AidKind(a.aid) == 3});
}

const Listing* FirstListing(const std::vector<Listing>& listings, int32_t aid) {
    for (const Listing& l : listings)
        if (l.aid == aid) return &l;
    return nullptr;
}

// Every operation on every identifier the levels list (and one they do not) reaches the member
// that the first listing names, and a write posts as the storing level's rule says.
void ExpectFirstListingServes(Host& host, qel::engine::Element& element, const std::vector<Listing>& listings) {
    CElementLogique& e = *element.logic();
    std::vector<int32_t> aids = {qel::aid::Make(3, 999)};
    for (const Listing& l : listings) aids.push_back(l.aid);
    double v = 100;
    for (int32_t aid : aids) {
        SCOPED_TRACE(aid);
        const Listing* expected = FirstListing(listings, aid);
        const QelData attribute(aid, IDT_AID);
        v += 1;
        const size_t posted = host.lines("PostLogicMessage").size();
        ASSERT_EQ(host.Write(element, aid, QelData(v)), expected != nullptr);
        EXPECT_EQ(host.lines("PostLogicMessage").size() - posted, expected && expected->posts ? 1u : 0u);
        QelData out(-1.0);
        EXPECT_EQ(host.Read(element, aid, out), expected != nullptr);
        EXPECT_EQ(out.GetDoubleValue(), expected ? v : -1);
        EXPECT_EQ(e.SetMinValue(attribute, -v), expected != nullptr);
        EXPECT_EQ(e.SetMaxValue(attribute, v + 0.5), expected != nullptr);
        QelData min, max;
        EXPECT_EQ(e.GetMinValue(attribute, min), expected != nullptr);
        EXPECT_EQ(e.GetMaxValue(attribute, max), expected != nullptr);
        if (!expected) continue;
        EXPECT_EQ(expected->member->GetDoubleValue(), v);
        EXPECT_EQ(expected->member->GetDoubleMinValue(), -v);
        EXPECT_EQ(expected->member->GetDoubleMaxValue(), v + 0.5);
        EXPECT_EQ(min.GetDoubleValue(), -v);
        EXPECT_EQ(max.GetDoubleValue(), v + 0.5);
    }
}

TEST(AttributeIndex, ThreeLevelsReachTheFirstListingFromEveryLevel) {
    Host host;
    auto& element = host.create("qeltest_leaf", Cqeltest_leaf::kKind, Cqeltest_leaf::kKind + 1, 0);
    auto& leaf = static_cast<Cqeltest_leaf&>(*element.logic());
    std::vector<Listing> fromLeaf, fromDerived, fromRoot;
    AddListings<Cqeltest_leaf>(fromLeaf, leaf, true);
    AddListings<Cqeltest_derived>(fromDerived, leaf, true);
    AddListings<Cqeltest_root>(fromRoot, leaf, true);
    fromDerived.insert(fromDerived.end(), fromRoot.begin(), fromRoot.end());
    fromLeaf.insert(fromLeaf.end(), fromDerived.begin(), fromDerived.end());
    // The leaf's own member serves the middle level's identifier; the middle level serves a
    // root member again.
    ASSERT_EQ(FirstListing(fromLeaf, Cqeltest_derived::AID_OWN)->member, &leaf.shadow);
    ASSERT_EQ(FirstListing(fromDerived, Cqeltest_derived::AID_OWN)->member, &leaf.own);
    ExpectFirstListingServes(host, element, fromLeaf);

    // A base level called by name: its own table, then its base's, never the leaf's.
    const QelData own(Cqeltest_derived::AID_OWN, IDT_AID);
    ASSERT_TRUE(leaf.Cqeltest_derived::SetValue(own, QelData(7.0)));
    EXPECT_EQ(leaf.own.GetDoubleValue(), 7);
    EXPECT_NE(leaf.shadow.GetDoubleValue(), 7);
    QelData out;
    ASSERT_TRUE(leaf.Cqeltest_derived::GetValue(QelData(Cqeltest_root::AID_COUNTER, IDT_AID), out));
    EXPECT_EQ(out.GetDoubleValue(), leaf.counter.GetDoubleValue());
    // What the middle level does not list goes on to the root's member, each operation its own.
    const QelData counter(Cqeltest_root::AID_COUNTER, IDT_AID);
    ASSERT_TRUE(leaf.Cqeltest_derived::SetValue(counter, QelData(3.0)));
    EXPECT_EQ(leaf.counter.GetDoubleValue(), 3);
    ASSERT_TRUE(leaf.Cqeltest_derived::SetMinValue(counter, 1.5));
    ASSERT_TRUE(leaf.Cqeltest_derived::SetMaxValue(counter, 9.5));
    EXPECT_EQ(leaf.counter.GetDoubleMinValue(), 1.5);
    EXPECT_EQ(leaf.counter.GetDoubleMaxValue(), 9.5);
    QelData low, high;
    ASSERT_TRUE(leaf.Cqeltest_derived::GetMinValue(counter, low));
    ASSERT_TRUE(leaf.Cqeltest_derived::GetMaxValue(counter, high));
    EXPECT_EQ(low.GetDoubleValue(), 1.5);
    EXPECT_EQ(high.GetDoubleValue(), 9.5);
    const QelData unlisted(qel::aid::Make(1, 999), IDT_AID);
    QelData none(-1.0);
    EXPECT_FALSE(leaf.Cqeltest_derived::SetValue(unlisted, QelData(1.0)));
    EXPECT_FALSE(leaf.Cqeltest_derived::GetMaxValue(unlisted, none));
    EXPECT_FALSE(leaf.Cqeltest_derived::SetMinValue(unlisted, 1));
    EXPECT_EQ(none.GetDoubleValue(), -1);
    EXPECT_FALSE(leaf.Cqeltest_root::GetValue(own, out));
    EXPECT_FALSE(leaf.Cqeltest_root::SetMinValue(own, 1));
    ASSERT_TRUE(leaf.Cqeltest_derived::SetMaxValue(own, 8));
    EXPECT_EQ(leaf.own.GetDoubleMaxValue(), 8);
    EXPECT_NE(leaf.shadow.GetDoubleMaxValue(), 8);
}

// An index grows its table by doubling it once it is half full, and finds each entry's own
// target, and nothing else.
TEST(AttributeIndex, DoublesItsTableWhenHalfFullAndFindsEachEntry) {
    constexpr int kEntries = 24;  // tables of 16, 32 and 64 slots
    std::vector<std::size_t> tables;
    g_arraySizes = &tables;
    qel::AttributeIndex index;
    g_watchArrays = true;
    for (int i = 0; i < kEntries; ++i) index.Add(qel::aid::Make(1, i + 1), 8u * i, i % 3 == 0);
    g_watchArrays = false;
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[1], 2 * tables[0]);
    EXPECT_EQ(tables[2], 4 * tables[0]);
    for (int i = 0; i < kEntries; ++i) {
        const qel::AttributeIndex::Target* t = index.Find(qel::aid::Make(1, i + 1));
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->offset, 8u * i) << i;
        EXPECT_EQ(t->postsChange, i % 3 == 0) << i;
    }
    EXPECT_EQ(index.Find(qel::aid::Make(1, kEntries + 1)), nullptr);
    EXPECT_EQ(index.Find(qel::aid::Make(2, 1)), nullptr);
    // A second listing of an identifier takes no slot: 8 more entries then fit the 64 slots.
    g_watchArrays = true;
    for (int i = 0; i < kEntries; ++i) index.Add(qel::aid::Make(1, i + 1), 1000, false);
    for (int i = kEntries; i < kEntries + 8; ++i) index.Add(qel::aid::Make(1, i + 1), 8u * i, false);
    g_watchArrays = false;
    EXPECT_EQ(tables.size(), 3u);
    EXPECT_EQ(index.Find(qel::aid::Make(1, 1))->offset, 0u);
}

TEST(AttributeIndex, AWideTableServesTheFirstOfTwinsAndAnotherRuleDoesNotPost) {
    Host host;
    auto& wideElement = host.create("qeltest_wide", Cqeltest_wide::kKind, Cqeltest_wide::kKind + 1, 0);
    auto& wide = static_cast<Cqeltest_wide&>(*wideElement.logic());
    std::vector<Listing> wideListings;
    AddListings<Cqeltest_wide>(wideListings, wide, true);
    ASSERT_EQ(FirstListing(wideListings, qel::aid::Make(1, 5))->member, &wide.values[4]);
    ExpectFirstListingServes(host, wideElement, wideListings);
    EXPECT_TRUE(wide.values[Cqeltest_wide::kTwin].IsEmpty());

    // Only a level with an OnValueChanged of its own posts under this rule; this one has none.
    auto& variantElement = host.create("qeltest_variant", Cqeltest_variant::kKind, Cqeltest_variant::kKind + 1, 0);
    auto& variant = static_cast<Cqeltest_variant&>(*variantElement.logic());
    std::vector<Listing> variantListings;
    AddListings<Cqeltest_variant>(variantListings, variant, false);
    ExpectFirstListingServes(host, variantElement, variantListings);

    // Protected members of a base, served again under the heir's own identifiers.
    auto& heirElement = host.create("qeltest_heir", Cqeltest_heir::kKind, Cqeltest_heir::kKind + 1, 0);
    auto& heir = static_cast<Cqeltest_heir&>(*heirElement.logic());
    std::vector<Listing> heirListings;
    AddListings<Cqeltest_heir>(heirListings, heir, true);
    AddListings<Cqeltest_sealed>(heirListings, heir, true);
    ExpectFirstListingServes(host, heirElement, heirListings);
}

}  // namespace
