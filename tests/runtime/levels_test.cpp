// Levels defined here, beside their tests: the table bound each part of a level sets, and the
// ordered search of a long attribute table at a level called by name.
#include <gtest/gtest.h>

#include "qel/aids.h"
#include "qel/level.h"
#include "testhost.h"

using qel::test::Host;

namespace {
constexpr qel::lpi::Id kNoEntryPoints[] = {qel::lpi::Id::Count};
qel::LpiBinding g_binding{std::span(kNoEntryPoints).first(0), qel::BindingPolicy::KeepResult};
qel::Random15 g_random;
}  // namespace

// Entries at 0, `entryIndex` and 1, the kind at `kid`, a share of `share` records: the highest
// of them bounds the table (of the entries, the middle one's, neither the first's nor the last's).
#define QELTEST_BOUNDED_LEVEL(Name, Base, share, kid, entryIndex)                                        \
    class Name : public Base {                                                                           \
        QEL_LEVEL(Name, Base)                                                                            \
    public:                                                                                              \
        virtual bool Go(_UNIPARAM*) { return true; }                                                     \
    };                                                                                                   \
    namespace {                                                                                          \
    constexpr qel::Entry k##Name##Entries[] = {QEL_ENTRY(Name, Go, 0), QEL_ENTRY(Name, Go, entryIndex),  \
                                               QEL_ENTRY(Name, Go, 1)};                                  \
    }                                                                                                    \
    const qel::LevelInfo<Name> Name::kLevel{                                                             \
        .kidIndex = kid, .entries = k##Name##Entries, .attributes = {}, .options = {.tableShare = share}}; \
    QEL_DEFINE_LEVEL(Name)                                                                               \
    qel::LpiBinding& Name::QelLpiBinding() { return g_binding; }                                         \
    qel::Random15& Name::QelRandom() { return g_random; }                                                \
    double Name::Random100() { return g_random.Draw100(); }

QELTEST_BOUNDED_LEVEL(CByShare, CElementLogique, 8, 2, 3)
QELTEST_BOUNDED_LEVEL(CByKind, CElementLogique, 2, 6, 3)
QELTEST_BOUNDED_LEVEL(CByEntry, CElementLogique, 2, 1, 5)
// A level that reads less of the table than its base: the base's bound is the element's.
QELTEST_BOUNDED_LEVEL(COnShare, CByShare, 1, 1, 0)

namespace {

template <class C>
bool InitWith(int32_t records) {
    C level(nullptr);
    auto table = Host::GeneratedTable(records);
    return level.Init(records, table.data());
}

TEST(LevelBounds, EachPartOfALevelBoundsTheTableOnItsOwn) {
    Host host;  // the entry-point library the levels bind
    struct Row {
        const char* what;
        bool (*init)(int32_t);
        int32_t records;
        bool accepted;
    };
    const Row rows[] = {
        {"share of 8", &InitWith<CByShare>, 7, false},  {"share of 8", &InitWith<CByShare>, 8, true},
        {"kind at 6", &InitWith<CByKind>, 6, false},    {"kind at 6", &InitWith<CByKind>, 7, true},
        {"entry at 5", &InitWith<CByEntry>, 5, false},  {"entry at 5", &InitWith<CByEntry>, 6, true},
        {"on a share of 8", &InitWith<COnShare>, 7, false}, {"on a share of 8", &InitWith<COnShare>, 8, true},
    };
    for (const Row& r : rows) EXPECT_EQ(r.init(r.records), r.accepted) << r.what << ", " << r.records << " records";
    // A level that lists no attribute serves none.
    CByKind level(nullptr);
    auto table = Host::GeneratedTable(7);
    ASSERT_TRUE(level.Init(7, table.data()));
    QelData out(-1.0);
    EXPECT_FALSE(level.GetValue(QelData(qel::aid::Make(1, 1), IDT_AID), out));
    EXPECT_FALSE(level.SetValue(QelData(qel::aid::Make(3, 1), IDT_AID), QelData(1.0)));
    EXPECT_FALSE(level.SetMaxValue(QelData(qel::aid::Make(1, 1), IDT_AID), 2));
    EXPECT_EQ(out.GetDoubleValue(), -1);
}

}  // namespace

// A base whose attribute table is long enough to be searched in identifier order, listed out of
// order and with one identifier twice, and a level on it.
class CLongBase : public CElementLogique {
    QEL_LEVEL(CLongBase, CElementLogique)
public:
    static constexpr int32_t kListed = 17;
    static constexpr int32_t kTwin = 9;  // listed at places 2 and 12
    QelData values[kListed];
};
class COnLongBase : public CLongBase {
    QEL_LEVEL(COnLongBase, CLongBase)
public:
    QelData own;
};

namespace {
using qel::aid::Make;
#define QELTEST_AT(place, number) {Make(1, number), &qel::At<&CLongBase::values, place>}
// Identifiers out of order; 9 twice. Numbers absent: below 2, 4, 6, between and above 60.
constexpr qel::Attribute<CLongBase> kLongAttributes[] = {
    QELTEST_AT(0, 30), QELTEST_AT(1, 2),  QELTEST_AT(2, 9),   QELTEST_AT(3, 60), QELTEST_AT(4, 5),
    QELTEST_AT(5, 11), QELTEST_AT(6, 3),  QELTEST_AT(7, 40),  QELTEST_AT(8, 7),  QELTEST_AT(9, 50),
    QELTEST_AT(10, 8), QELTEST_AT(11, 20), QELTEST_AT(12, 9), QELTEST_AT(13, 12), QELTEST_AT(14, 13),
    QELTEST_AT(15, 14), QELTEST_AT(16, 15),
};
constexpr qel::Attribute<COnLongBase> kOnLongAttributes[] = {{Make(1, 99), &COnLongBase::own}};
}  // namespace

const qel::LevelInfo<CLongBase> CLongBase::kLevel{.kidIndex = 0, .entries = {}, .attributes = kLongAttributes};
QEL_DEFINE_LEVEL(CLongBase)
qel::LpiBinding& CLongBase::QelLpiBinding() { return g_binding; }
qel::Random15& CLongBase::QelRandom() { return g_random; }
double CLongBase::Random100() { return g_random.Draw100(); }
const qel::LevelInfo<COnLongBase> COnLongBase::kLevel{.kidIndex = 0, .entries = {}, .attributes = kOnLongAttributes};
QEL_DEFINE_LEVEL(COnLongBase)
qel::LpiBinding& COnLongBase::QelLpiBinding() { return g_binding; }
qel::Random15& COnLongBase::QelRandom() { return g_random; }
double COnLongBase::Random100() { return g_random.Draw100(); }

namespace {

TEST(LongAttributeTable, ABaseCalledByNameFindsTheFirstListingInIdentifierOrder) {
    static_assert(std::size(kLongAttributes) >= qel::detail::Ops<CLongBase>::kIndexedAttributes);
    Host host;
    COnLongBase e(nullptr);
    auto table = Host::GeneratedTable(1);
    ASSERT_TRUE(e.Init(1, table.data()));
    for (int32_t place = 0; place < CLongBase::kListed; ++place) {
        const int32_t number = kLongAttributes[place].aid & 0xFFFF;
        const int32_t first = number == CLongBase::kTwin ? 2 : place;
        SCOPED_TRACE(number);
        const QelData aid(Make(1, number), IDT_AID);
        ASSERT_TRUE(e.CLongBase::SetValue(aid, QelData(100.0 + place)));
        EXPECT_EQ(e.values[first].GetDoubleValue(), 100.0 + place);
        QelData out;
        ASSERT_TRUE(e.CLongBase::GetValue(aid, out));
        EXPECT_EQ(out.GetDoubleValue(), 100.0 + place);
        ASSERT_TRUE(e.CLongBase::SetMaxValue(aid, 200.0 + place));
        EXPECT_EQ(e.values[first].GetDoubleMaxValue(), 200.0 + place);
    }
    EXPECT_TRUE(e.values[12].IsEmpty());  // the second listing of the twin is never reached
    for (int32_t absent : {0, 1, 4, 6, 10, 16, 45, 61, 99}) {
        SCOPED_TRACE(absent);
        QelData out(-1.0);
        EXPECT_FALSE(e.CLongBase::GetValue(QelData(Make(1, absent), IDT_AID), out));
        EXPECT_EQ(out.GetDoubleValue(), -1);
        EXPECT_FALSE(e.CLongBase::SetValue(QelData(Make(1, absent), IDT_AID), QelData(1.0)));
    }
    // The level on top serves its own and, through the class's index, the base's.
    QelData out;
    ASSERT_TRUE(e.SetValue(QelData(Make(1, 99), IDT_AID), QelData(7.0)));
    EXPECT_EQ(e.own.GetDoubleValue(), 7);
    ASSERT_TRUE(e.GetValue(QelData(Make(1, 9), IDT_AID), out));
    EXPECT_EQ(out.GetDoubleValue(), 112);  // the twin's last write
}

}  // namespace
