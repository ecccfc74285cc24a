// Levels whose tables are static members of their classes, naming protected members.
#include <gtest/gtest.h>

#include <iterator>

#include "qel/script_list.h"
#include "qeltest_heir.h"
#include "testhost.h"

using qel::test::Host;

namespace {
using Sealed = Cqeltest_sealed;
using Heir = Cqeltest_heir;

// Nothing outside the classes reaches what their tables serve.
template <class T>
concept ValuesVisible = requires(T& t) { t.values; };
template <class T>
concept KeptVisible = requires(T& t) { t.kept; };
template <class T>
concept TurnBackVisible = requires { &T::TurnBack; };
static_assert(!ValuesVisible<Sealed> && !KeptVisible<Heir> && !TurnBackVisible<Heir>);

TEST(StaticTables, ProtectedMembersAreServedAndProtectedMethodsRunByKey) {
    Host host;
    auto& heir = host.create("qeltest_heir", Heir::kKind, Heir::kKind + 1);
    struct Case {
        int32_t aid;
        double value;
    };
    for (Case c : {Case{Sealed::AID_FIRST, 1}, Case{Heir::AID_MIDDLE, 2}, Case{Sealed::AID_LAST, 3}}) {
        SCOPED_TRACE(c.aid);
        ASSERT_TRUE(host.Write(heir, c.aid, QelData(c.value)));
        EXPECT_EQ(host.read(heir, c.aid).GetDoubleValue(), c.value);
    }
    // The heir's entry holds the base's key first; the kept value is one member under two names.
    ASSERT_TRUE(host.RunIndex(heir, Sealed::kTurn));
    EXPECT_EQ(host.read(heir, Sealed::AID_KEPT).GetDoubleValue(), 3);
    EXPECT_EQ(host.read(heir, Heir::AID_KEPT_AGAIN).GetDoubleValue(), 3);
    // Each variable hands out its own member's value: the kept one made distinct from the last.
    ASSERT_TRUE(host.Write(heir, Heir::AID_KEPT_AGAIN, QelData(4.0)));
    const int32_t order[] = {Sealed::AID_FIRST, Sealed::AID_LAST, Sealed::AID_KEPT, Heir::AID_MIDDLE,
                             Heir::AID_KEPT_AGAIN};
    const double values[] = {1, 3, 4, 2, 4};
    for (int32_t i = 1; i <= 5; ++i) {
        int32_t attribute = 0;
        QelData value;
        ASSERT_TRUE(heir.logic()->GetVariable(i, attribute, value)) << i;
        EXPECT_EQ(attribute, order[i - 1]) << i;
        EXPECT_EQ(value.GetDoubleValue(), values[i - 1]) << i;
    }

    auto& sealed = host.create("qeltest_sealed", Sealed::kKind, Sealed::kKind + 1);
    host.Write(sealed, Sealed::AID_FIRST, QelData(7.0));
    ASSERT_TRUE(host.RunIndex(sealed, Sealed::kTurn));
    EXPECT_EQ(host.read(sealed, Sealed::AID_KEPT).GetDoubleValue(), 7);
    QelData out;
    EXPECT_FALSE(sealed.logic()->GetValue(QelData(Heir::AID_MIDDLE, IDT_AID), out));
}

// ---- a long script list written once

#define QELTEST_LISTED_SCRIPTS(X) X(First) X(Second) X(Third)
// Never built: only its table and its methods' addresses are looked at.
struct Listed : CElementLogique {
    enum Index : int32_t { kFirstScript = 5, kThird = 7 };
    QELTEST_LISTED_SCRIPTS(QEL_SCRIPT_DECLARE)
    static const qel::Entry kEntries[];
};
using C = Listed;
enum : int32_t { QELTEST_LISTED_SCRIPTS(QEL_SCRIPT_PLACE) };
static_assert(QEL_SCRIPT_KEY(First) == C::kFirstScript && QEL_SCRIPT_KEY(Third) == C::kThird);
const qel::Entry C::kEntries[] = {QELTEST_LISTED_SCRIPTS(QEL_SCRIPT_ENTRY)};
QELTEST_LISTED_SCRIPTS(QEL_SCRIPT_EMPTY)

TEST(ScriptList, EntriesFollowTheListWithConsecutiveKeysFromTheFirst) {
    const T_TRAMPOLINE expected[] = {&qel::Trampoline<C, &C::First>, &qel::Trampoline<C, &C::Second>,
                                     &qel::Trampoline<C, &C::Third>};
    ASSERT_EQ(std::size(C::kEntries), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(C::kEntries[i].trampoline, expected[i]) << i;
        EXPECT_EQ(C::kEntries[i].keyIndex, C::kFirstScript + static_cast<int32_t>(i)) << i;
    }
}

}  // namespace
