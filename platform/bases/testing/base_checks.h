#pragma once
// Checks that every base stand-in owes its derived modules in the same form.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "qel/aids.h"
#include "qel/level.h"
#include "testhost.h"

namespace qel::test {

// What the board base (Cbasic_log) puts before a derived level in the frame checks: its six
// entries' key indexes and its seven attributes in GetVariable's order. Its Init gives the
// first five values of their own.
inline const std::vector<int32_t> kBasicLogEntryKeys = {0, 1, 2, 3, 4, 5};
inline const std::vector<int32_t> kBasicLogAttributes = {
    aid::AID_ACTION,           aid::AID_ACTION_ARG1, aid::AID_ACTION_ARG2, aid::AID_PILE_ACTION_KID,
    aid::AID_PILE_ACTION_VALUE, aid::AID_1_358,      aid::AID_1_693};

// The slot of a virtual script method: its place in declaration order
// after the framework's 31 operations, the destructor counted once (Itanium C++ ABI: the value
// of a pointer to a virtual member is 1 + its byte offset in the table, the destructor takes two).
template <class C>
int32_t SlotOf(bool (C::*method)(_UNIPARAM*)) {
    struct {
        uintptr_t ptr;
        ptrdiff_t adj;
    } raw;
    static_assert(sizeof(method) == sizeof(raw));
    std::memcpy(&raw, &method, sizeof(raw));
    if (!(raw.ptr & 1)) return -1;  // not virtual
    return static_cast<int32_t>((raw.ptr - 1) / sizeof(void*)) - 1;
}

// A copy and an assignment of derived element `source`, whose base level is B: each holds its
// own entry table with the same entries, its own identifier tables at both levels, the copied
// members (`member(d, k)` gives member k of `count`), and its own use of the base's binding.
// Each member holds a value of its own in the source, the copy and the assignment's target, so
// that a member left out or taken from its neighbour shows.
template <class B, class D, class Member>
void ExpectDeepCopyOf(D& source, int32_t count, Member member) {
    const auto fill = [&](D& d, double base) {
        for (int32_t k = 0; k < count; ++k) member(d, k) = QelData(base + k);
    };
    const auto expectHolds = [&](D& d, double base, const char* what) {
        for (int32_t k = 0; k < count; ++k) {
            EXPECT_EQ(member(d, k).GetType(), QelData::TYPE_NUMBER) << what << " member " << k;
            EXPECT_EQ(member(d, k).GetDoubleValue(), base + k) << what << " member " << k;
        }
    };
    fill(source, 1000);
    const int32_t uses = B::QelLpiBinding().lpiUseCount;
    const auto expectSameTables = [](D& a, D& b) {
        EXPECT_NE(a.logicEntries, b.logicEntries);
        ASSERT_EQ(a.GetLogicCount(), b.GetLogicCount());
        for (int32_t i = 0; i < a.GetLogicCount(); ++i) {
            EXPECT_EQ(a.GetLogicEntry(i).key, b.GetLogicEntry(i).key) << i;
            EXPECT_EQ(a.GetLogicEntry(i).trampoline, b.GetLogicEntry(i).trampoline) << i;
        }
        EXPECT_EQ(a.GetVariableCount(), b.GetVariableCount());
        EXPECT_EQ(a.GetExperienceCount(), b.GetExperienceCount());
        for (const qel::LevelBlock* level : {&a.B::qelLevel_, &a.D::qelLevel_}) {
            const qel::LevelBlock& other = level == &a.B::qelLevel_ ? b.B::qelLevel_ : b.D::qelLevel_;
            EXPECT_NE(level->idInfo, other.idInfo);
            ASSERT_EQ(level->idInfoCount, other.idInfoCount);
            for (int32_t i = 0; i < level->idInfoCount; ++i) EXPECT_EQ(level->idInfo[i].id, other.idInfo[i].id) << i;
            EXPECT_EQ(level->firstLogic, other.firstLogic);
            EXPECT_EQ(level->firstVariable, other.firstVariable);
        }
        EXPECT_EQ(a.GetKid(), b.GetKid());
    };
    {
        D copy(source);
        EXPECT_EQ(B::QelLpiBinding().lpiUseCount, uses + 1);
        expectSameTables(copy, source);
        expectHolds(copy, 1000, "copy");
        fill(copy, 2000);
        const uint32_t key = source.GetLogicEntry(0).key;
        copy.GetLogicEntryPtr(0)->key = key + 1;
        expectHolds(source, 1000, "source after its copy changed");
        EXPECT_EQ(source.GetLogicEntry(0).key, key);

        D target(nullptr);
        fill(target, 3000);
        target = copy;
        EXPECT_EQ(B::QelLpiBinding().lpiUseCount, uses + 2);  // the target keeps its own use
        expectSameTables(target, copy);
        expectHolds(target, 2000, "assigned");
        fill(copy, 4000);
        expectHolds(target, 2000, "assigned, after its source changed");
        D& same = target;
        target = same;
        EXPECT_EQ(target.GetLogicEntry(0).key, key + 1);
        EXPECT_EQ(target.GetLogicCount(), source.GetLogicCount());
        expectHolds(target, 2000, "assigned to itself");
    }
    EXPECT_EQ(B::QelLpiBinding().lpiUseCount, uses);
}

// The same for one member that `member` picks.
template <class B, class D>
void ExpectDeepCopy(D& source, std::type_identity_t<QelData& (*)(D&)> member) {
    ExpectDeepCopyOf<B>(source, 1, [member](D& d, int32_t) -> QelData& { return member(d); });
}

// The same for every member of the base, `member(d, k)` giving the one at position k.
template <class B, class D>
void ExpectDeepCopy(D& source, std::type_identity_t<QelData& (*)(D&, int32_t)> member) {
    ExpectDeepCopyOf<B>(source, B::kMemberCount, member);
}

// Every script method bound by base B's entries answers false without a surface; on `hosted`
// (an element standing on the host) the same methods answer true.
template <class B>
void ExpectScriptsNeedASurface(CElementLogique& hosted, int32_t firstBaseEntry = 0) {
    const int32_t count = static_cast<int32_t>(B::kLevel.entries.size());
    std::vector<T_IDINFO> table = engine::Engine::GeneratedTable(B::kLevel.options.tableShare);
    B bare(nullptr);
    ASSERT_TRUE(bare.Init(static_cast<int32_t>(table.size()), table.data()));
    ASSERT_EQ(bare.GetLogicCount(), count);
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_FALSE(bare.GetLogicEntry(i).trampoline(&bare, nullptr)) << "entry " << i;
        EXPECT_TRUE(hosted.GetLogicEntry(firstBaseEntry + i).trampoline(&hosted, nullptr)) << "entry " << i;
    }
}

}  // namespace qel::test
