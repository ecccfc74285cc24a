// The value class as scripts rely on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "QelData.h"
#include "qel/surface.h"

namespace {

QelData Text(const char* s) { return QelData(s, static_cast<int32_t>(std::strlen(s))); }
QelData Ul3Text(int32_t kind, const char* s) {
    QelData v;
    v.BuildFromUL3Info(kind, static_cast<int32_t>(std::strlen(s)), s);
    return v;
}
// A pile whose entries read in the order given (entry 1 first).
QelData Pile(std::initializer_list<QelData> entries) {
    QelData p;
    for (const QelData& e : entries) p.PileAppend(e);
    return p;
}

TEST(QelData, TypeCodes) {
    EXPECT_EQ(QelData().GetType(), QelData::TYPE_EMPTY);
    EXPECT_EQ(QelData(2.5).GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(QelData(SITID()).GetType(), QelData::TYPE_OBJECT);
    EXPECT_EQ(QelData(SITID(1, 0, 0)).GetType(), QelData::TYPE_OBJECT);
    for (IDtype t : {IDT_KID, IDT_AID, IDT_DEX}) EXPECT_NE(QelData(5, t).GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(QelData(5, static_cast<IDtype>(7)).GetType(), QelData::TYPE_KID);  // an unknown code: a kind
    EXPECT_EQ(Text("s").GetType(), QelData::TYPE_TEXT);
    EXPECT_EQ(QelData(tRef()).GetType(), QelData::TYPE_TIMER);
    QelData m;
    m.SetType(QelData::TYPE_MATRIX, 4);
    EXPECT_EQ(m.GetType(), QelData::TYPE_MATRIX);
    EXPECT_EQ(m.MatrixColumns(), 4);
    m.SetType(0, -1);
    EXPECT_TRUE(m.IsEmpty());
    // The engine's own codes: modules compare with them and set a matrix by its code.
    EXPECT_EQ(QelData(2.5).GetType(), 2);
    EXPECT_EQ(QelData(SITID(1, 0, 0)).GetType(), 3);
    EXPECT_EQ(QelData::TYPE_MATRIX, 13);
    EXPECT_EQ((std::vector<int32_t>{QelData().GetType(), QelData(5, IDT_KID).GetType(), QelData(5, IDT_AID).GetType(),
                                    QelData(5, IDT_DEX).GetType(), QelData(tRef()).GetType(), Text("s").GetType(),
                                    QelData::TYPE_PILE, QelData::TYPE_CHAIN}),
              (std::vector<int32_t>{0, 5, 6, 7, 9, 15, 4, 8}));
}

TEST(QelData, IdentifiersGiveBackTheirNumber) {
    EXPECT_EQ(QelData(0x301E2, IDT_AID).GetAID(), 0x301E2);
    EXPECT_EQ(QelData(1078, IDT_KID).GetKID(), 1078);
    EXPECT_EQ(QelData(-1, IDT_KID).GetKID(), -1);
    // Read as a number, each gives its identifier.
    EXPECT_EQ(QelData(0x301E2, IDT_AID).GetDoubleValue(), 0x301E2);
    EXPECT_EQ(QelData(1078, IDT_KID).GetDoubleValue(), 1078);
    EXPECT_EQ(QelData(0x090107, IDT_DEX).GetDoubleValue(), 0x090107);
}

TEST(QelData, PileAddsInFrontAndNumbersFromOne) {
    QelData pile;
    for (double v : {10.0, 20.0, 30.0}) pile.AddPile(QelData(v));
    ASSERT_EQ(pile.PileSize(), 3);
    QelData out;
    ASSERT_TRUE(pile.PileEntry(1, out));
    EXPECT_EQ(out.GetDoubleValue(), 30);
    ASSERT_TRUE(pile.PileEntry(3, out));
    EXPECT_EQ(out.GetDoubleValue(), 10);
    EXPECT_NE(pile.GetType(), QelData::TYPE_NUMBER);
}

TEST(QelData, PileEntryOutsideThePileLeavesTheResult) {
    QelData pile;
    pile.AddPile(QelData(1.0));
    for (int32_t i : {0, -1, 2, 99}) {
        QelData out(42.0);
        EXPECT_FALSE(pile.PileEntry(i, out)) << i;
        EXPECT_EQ(out.GetDoubleValue(), 42) << i;
    }
    QelData none(7.0);
    EXPECT_FALSE(QelData().PileEntry(1, none));
    EXPECT_EQ(QelData().PileSize(), 0);
}

TEST(QelData, PileEditing) {
    QelData pile;
    for (double v : {1.0, 2.0, 3.0, 4.0}) pile.PileAppend(QelData(v));  // reading order 1, 2, 3, 4
    EXPECT_TRUE(pile.PileRemove(2));
    EXPECT_EQ(pile.PileAt(2)->GetDoubleValue(), 3);
    EXPECT_TRUE(pile.PileSet(3, QelData(9.0)));
    EXPECT_FALSE(pile.PileSet(4, QelData(9.0)));
    EXPECT_EQ(pile.PileAt(3)->GetDoubleValue(), 9);
    pile.AddPile(pile);  // a pile can hold a copy of itself
    EXPECT_EQ(pile.PileSize(), 4);
    EXPECT_EQ(pile.PileAt(1)->PileSize(), 3);
}

TEST(QelData, CopiesAreIndependent) {
    QelData a;
    a.AddPile(Text("x"));
    a.SetDoubleMinValue(1);
    QelData b = a;
    b.AddPile(Text("y"));
    EXPECT_EQ(a.PileSize(), 1);
    EXPECT_EQ(b.PileSize(), 2);
    EXPECT_EQ(b.GetDoubleMinValue(), 1);
    QelData c;
    c = b;
    b.PileClear();
    EXPECT_EQ(c.PileSize(), 2);
}

TEST(QelData, MovesHandTheValueOverAndAPileMayTakeOneOfItsOwnEntries) {
    QelData pile;
    pile.AddPile(Text("inner"));
    pile.AddPile(Text("outer"));
    QelData moved = std::move(pile);
    EXPECT_EQ(moved.PileSize(), 2);
    QelData number(3.0);
    number.SetDoubleMaxValue(9);
    QelData target(Text("old"));
    target = std::move(number);
    EXPECT_EQ(target.GetDoubleValue(), 3);
    EXPECT_EQ(target.GetDoubleMaxValue(), 9);
    // The entry lives inside the pile it replaces: it is taken over before the pile goes.
    QelData nested;
    nested.AddPile(moved);
    nested = std::move(*const_cast<QelData*>(nested.PileAt(1)));
    EXPECT_EQ(nested.PileSize(), 2);
    EXPECT_EQ(nested.PileAt(1)->GetText(), "outer");
    nested = *nested.PileAt(2);
    EXPECT_EQ(nested.GetText(), "inner");
}

// Everything a value holds as its readers give it back: type, identifier, number, bounds, object,
// timer, text and its kind, entries or rows, columns.
auto PartsOf(const QelData& v) {
    return std::make_tuple(v.GetType(), v.GetID(), v.GetDoubleValue(), v.GetDoubleMinValue(), v.GetDoubleMaxValue(),
                           v.GetSITID().w0, v.GetSITID().w1, v.GetSITID().w2, v.GetTimer().w0, v.GetTimer().w1,
                           v.GetTextKind(), v.GetText(), v.PileSize(), v.MatrixRows(), v.MatrixColumns());
}

QelData& Bound(QelData& v, double min, double max) {
    v.SetDoubleMinValue(min);
    v.SetDoubleMaxValue(max);
    return v;
}

// A copy, a move and an assignment carry every part of the value, each part of its own, and leave
// nothing of what the target held; a value given itself stays as it was. Every value is built in
// place, so that no copy or move but the one under test touches it.
TEST(QelData, CopiesMovesAndAssignmentsCarryEveryPart) {
    using Value = std::optional<QelData>;
    using Make = void (*)(Value&);
    const struct {
        const char* name;
        Make make;
    } sources[] = {
        {"number", [](Value& v) { Bound(v.emplace(5.5), -2, 9); }},
        {"object", [](Value& v) { Bound(v.emplace(SITID(1, 2, 3)), -3, 8); }},
        {"timer", [](Value& v) { Bound(v.emplace(tRef(7, 6)), -4, 7); }},
        {"kind", [](Value& v) { Bound(v.emplace(1078, IDT_KID), -5, 6); }},
        {"text of a kind",
         [](Value& v) {
             v.emplace().BuildFromUL3Info(14, 3, "Bob");
             Bound(*v, -6, 5);
         }},
        {"pile",
         [](Value& v) {
             v.emplace().PileAppend(Text("x"));
             v->PileAppend(QelData(4.0));
             Bound(*v, -7, 4);
         }},
        {"matrix",
         [](Value& v) {
             v.emplace().SetType(QelData::TYPE_MATRIX, 3);
             v->MatrixAddRow(1, 5);
             v->MatrixAddRow(2, 9);
             Bound(*v, -8, 3);
         }},
    };
    // Targets with and without a heap part, each part unlike every source's.
    const struct {
        const char* name;
        Make make;
    } targets[] = {
        {"an object", [](Value& v) { Bound(v.emplace(SITID(4, 5, 6)), 11, 12); }},
        {"a text of another kind",
         [](Value& v) {
             v.emplace().BuildFromUL3Info(16, 3, "old");
             Bound(*v, 13, 14);
         }},
    };
    // Each gives the value it made: a new one, or the target (or the source) given a value.
    using Operation = const QelData& (*)(QelData& source, QelData& target, Value& made);
    const struct {
        const char* name;
        Operation run;
    } operations[] = {
        {"copied", [](QelData& s, QelData&, Value& m) -> const QelData& { return m.emplace(s); }},
        {"moved", [](QelData& s, QelData&, Value& m) -> const QelData& { return m.emplace(std::move(s)); }},
        {"assigned", [](QelData& s, QelData& t, Value&) -> const QelData& { return t = s; }},
        {"moved into", [](QelData& s, QelData& t, Value&) -> const QelData& { return t = std::move(s); }},
        {"assigned itself",
         [](QelData& s, QelData&, Value&) -> const QelData& {
             const QelData& self = s;
             return s = self;
         }},
        {"moved into itself",
         [](QelData& s, QelData&, Value&) -> const QelData& {
             QelData& self = s;
             return s = std::move(self);
         }},
    };
    for (const auto& source : sources) {
        for (const auto& target : targets) {
            for (const auto& operation : operations) {
                SCOPED_TRACE(std::string(source.name) + " " + operation.name + " " + target.name);
                Value expected, from, to, made;
                source.make(expected);
                source.make(from);
                target.make(to);
                const QelData& result = operation.run(*from, *to, made);
                EXPECT_EQ(PartsOf(result), PartsOf(*expected));
                EXPECT_TRUE(result == *expected);  // the same entries and rows
            }
        }
    }
}

struct EqualityCase {
    const char* name;
    QelData a;
    QelData b;
    bool equal;
};

TEST(QelData, Equality) {
    const EqualityCase cases[] = {
        {"empty = 0", QelData(), QelData(0.0), true},
        {"empty != 1", QelData(), QelData(1.0), false},
        {"empty = no-object", QelData(), QelData(SITID()), true},
        {"empty = empty text", QelData(), Text(""), true},
        {"empty = empty pile", QelData(), [] { QelData p; p.PileClear(); return p; }(), true},
        {"a pile is no number", [] { QelData p; p.AddPile(QelData(0.0)); return p; }(), QelData(0.0), false},
        {"a matrix is no number", [] { QelData m; m.MatrixAddRow(0.0, 0.0); return m; }(), QelData(0.0), false},
        {"numbers by value", QelData(2.0), QelData(2.0), true},
        {"numbers differ", QelData(2.0), QelData(3.0), false},
        {"objects by words", QelData(SITID(1, 2, 3)), QelData(SITID(1, 2, 3)), true},
        {"objects differ in the first word", QelData(SITID(1, 2, 3)), QelData(SITID(9, 2, 3)), false},
        {"objects differ in the second word", QelData(SITID(1, 2, 3)), QelData(SITID(1, 9, 3)), false},
        {"objects differ in the third word", QelData(SITID(1, 2, 3)), QelData(SITID(1, 2, 4)), false},
        {"set object != 0", QelData(SITID(1, 0, 0)), QelData(0.0), false},
        {"aid values", QelData(0x301E2, IDT_AID), QelData(0x301E2, IDT_AID), true},
        {"aid values differ", QelData(0x301E2, IDT_AID), QelData(0x301E3, IDT_AID), false},
        {"kid values", QelData(1005, IDT_KID), QelData(1005, IDT_KID), true},
        {"kid values differ", QelData(1005, IDT_KID), QelData(1006, IDT_KID), false},
        {"movement codes", QelData(0x090107, IDT_DEX), QelData(0x090107, IDT_DEX), true},
        {"movement codes differ", QelData(0x090107, IDT_DEX), QelData(0x090108, IDT_DEX), false},
        {"texts", Text("abc"), Text("abc"), true},
        {"texts differ", Text("abc"), Text("abd"), false},
        // A text is its characters: the kind it was built with does not enter the comparison.
        {"texts of two kinds", Ul3Text(14, "abc"), Ul3Text(15, "abc"), true},
        {"a text is no number", Text("abc"), QelData(0.0), false},
        {"piles by entries", Pile({Text("a"), QelData(2.0), QelData(3.0)}), Pile({Text("a"), QelData(2.0), QelData(3.0)}),
         true},
        {"piles differ in the first entry", Pile({Text("a"), QelData(2.0), QelData(3.0)}),
         Pile({Text("b"), QelData(2.0), QelData(3.0)}), false},
        {"piles differ in the last entry", Pile({Text("a"), QelData(2.0), QelData(3.0)}),
         Pile({Text("a"), QelData(2.0), QelData(4.0)}), false},
        {"piles differ in length", Pile({Text("a"), QelData(2.0)}), Pile({Text("a"), QelData(2.0), QelData(3.0)}), false},
        {"a chain is no number", QelData(0xB20402, IDT_DEX) + QelData(0x6F0203, IDT_DEX), QelData(0.0), false},
        {"chains by codes", QelData(0xB20402, IDT_DEX) + QelData(0x6F0203, IDT_DEX),
         QelData(0xB20402, IDT_DEX) + QelData(0x6F0203, IDT_DEX), true},
        {"chains differ in the last code", QelData(0xB20402, IDT_DEX) + QelData(0x6F0203, IDT_DEX),
         QelData(0xB20402, IDT_DEX) + QelData(0x6F0204, IDT_DEX), false},
        // Stored alike (a pile keeps its last entry first): only the type tells them apart.
        {"a pile of codes is no chain of them", Pile({QelData(0x6F0203, IDT_DEX), QelData(0xB20402, IDT_DEX)}),
         QelData(0xB20402, IDT_DEX) + QelData(0x6F0203, IDT_DEX), false},
        {"timers", QelData(tRef(3, 1)), QelData(tRef(3, 1)), true},
        {"timers differ in the first word", QelData(tRef(3, 1)), QelData(tRef(4, 1)), false},
        {"timers differ in the second word", QelData(tRef(3, 1)), QelData(tRef(3, 2)), false},
        {"empty timer is not empty value", QelData(tRef()), QelData(), false},
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name << " (reversed)";
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
    }
}

// An object's attribute is read and written through the engine's surface: without one there is
// nothing to ask, and the read gives an empty value.
TEST(QelData, AnObjectsAttributeWithoutASurfaceIsLeftAlone) {
    const QelData object(SITID(1, 2, 3));
    object.SetValue(nullptr, QelData(0x301E2, IDT_AID), QelData(4.0));
    EXPECT_EQ(object.GetValue(nullptr, QelData(0x301E2, IDT_AID)).GetType(), QelData::TYPE_EMPTY);
}

class SurfaceMock : public CSurface {
public:
    CObjectHandle* GetObjectHandle(int32_t*, CElementLogique*) override { return nullptr; }
    tRef StartLogicTimer(T_LOGICMSG*, uint32_t, int32_t, uint32_t) override { return {}; }
    int32_t StopLogicTimer(T_LOGICENTRY*) override { return 0; }
    tRef PostLogicMessage(T_LOGICMSG*) override { return {}; }
    MOCK_METHOD(bool, GetObjectAttribute, (const SITID&, const QelData&, QelData&), (override));
    MOCK_METHOD(bool, SetObjectAttribute, (const SITID&, const QelData&, const QelData&), (override));
};

// Only an object has attributes: any other value never asks the surface, and reads empty.
TEST(QelData, OnlyAnObjectsAttributeIsAskedOfTheSurface) {
    using ::testing::_;
    const QelData aid(0x301E2, IDT_AID);
    for (const QelData& other : {QelData(), QelData(4.0), Text("s"), QelData(7, IDT_KID), QelData(tRef(2, 3))}) {
        ::testing::StrictMock<SurfaceMock> surface;
        other.SetValue(&surface, aid, QelData(4.0));
        EXPECT_EQ(other.GetValue(&surface, aid).GetType(), QelData::TYPE_EMPTY);
    }
    ::testing::StrictMock<SurfaceMock> surface;
    const QelData object(SITID(1, 2, 3));
    EXPECT_CALL(surface, SetObjectAttribute(SITID(1, 2, 3), aid, QelData(4.0))).WillOnce(::testing::Return(true));
    object.SetValue(&surface, aid, QelData(4.0));
    EXPECT_CALL(surface, GetObjectAttribute(SITID(1, 2, 3), aid, _))
        .WillOnce([](const SITID&, const QelData&, QelData& out) {
            out = QelData(9.0);
            return true;
        });
    EXPECT_EQ(object.GetValue(&surface, aid).GetDoubleValue(), 9.0);
}

TEST(QelData, ObjectComparedWithAKindComparesTheObjectsKind) {
    QelData::SetKindResolver([](const SITID& s) { return s.w0 == 7 ? 0x7F000007 : 0; });
    EXPECT_TRUE(QelData(SITID(7, 0, 0)) == QelData(0x7F000007, IDT_KID));
    EXPECT_FALSE(QelData(SITID(8, 0, 0)) == QelData(0x7F000007, IDT_KID));
    EXPECT_FALSE(QelData(SITID()) == QelData(0x7F000007, IDT_KID));
    // Only a kind is measured by the object's kind: an attribute identifier or a number of the
    // same value is not, on either side of the comparison.
    for (const QelData& other : {QelData(0x7F000007, IDT_AID), QelData(static_cast<double>(0x7F000007)), QelData(0.0)}) {
        for (const QelData& object : {QelData(SITID(7, 0, 0)), QelData(SITID(8, 0, 0))}) {
            EXPECT_FALSE(object == other) << other.GetType();
            EXPECT_FALSE(other == object) << other.GetType();
        }
    }
    QelData::SetKindResolver(nullptr);
}

TEST(QelData, ArithmeticIsRealAndInOperandOrder) {
    EXPECT_EQ((QelData(1.0) / QelData(2.0)).GetDoubleValue(), 0.5);
    EXPECT_EQ((QelData(7.0) - QelData(2.0) * QelData(3.0)).GetDoubleValue(), 1);
    EXPECT_EQ((-QelData(1.0)).GetDoubleValue(), -1);
    EXPECT_EQ((QelData() + QelData(4.0)).GetDoubleValue(), 4);
    EXPECT_TRUE(QelData(1.0) < QelData(2.0));
    EXPECT_TRUE(QelData() <= QelData(0.0));
    EXPECT_TRUE(QelData(3.0) >= QelData(3.0));
    // A division by zero gives 0 instead of an infinity that would spread.
    EXPECT_EQ((QelData(1.0) / QelData(0.0)).GetDoubleValue(), 0);
}

TEST(QelData, ValuesWithoutAnOrderCompareFalseEveryWay) {
    QelData pile;
    pile.AddPile(QelData(1.0));
    const QelData nan(std::nan(""));
    const struct {
        const char* name;
        QelData a, b;
    } cases[] = {
        {"text and number", Text("a"), QelData(5.0)},
        {"object and number", QelData(SITID(1, 0, 0)), QelData(1.0)},
        {"two objects", QelData(SITID(1, 0, 0)), QelData(SITID(1, 0, 0))},
        {"pile and number", pile, QelData(1.0)},
        {"two timers", QelData(tRef(3, 1)), QelData(tRef(4, 1))},
        {"NaN and number", nan, QelData(1.0)},
        {"NaN and itself", nan, nan},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.a < c.b) << c.name;
        EXPECT_FALSE(c.a > c.b) << c.name;
        EXPECT_FALSE(c.a <= c.b) << c.name;
        EXPECT_FALSE(c.a >= c.b) << c.name;
        EXPECT_FALSE(c.b <= c.a) << c.name << " (reversed)";
        EXPECT_FALSE(c.b >= c.a) << c.name << " (reversed)";
    }
    EXPECT_TRUE(Text("a") <= Text("a"));
    EXPECT_TRUE(Text("b") >= Text("a"));
    EXPECT_TRUE(QelData(2.0) >= QelData());
}

// Numbers and identifiers are ordered by their number (the empty value reads 0), texts by their
// characters; each pair is compared both ways with every operator.
TEST(QelData, OrderedValuesCompareByNumberOrByCharacters) {
    const struct {
        const char* name;
        QelData low, high;
        bool equal;
    } cases[] = {
        {"numbers", QelData(-1.5), QelData(2.0), false},
        {"equal numbers", QelData(3.0), QelData(3.0), true},
        {"empty and a number", QelData(), QelData(0.5), false},
        {"kind identifiers", QelData(1005, IDT_KID), QelData(1006, IDT_KID), false},
        {"attribute identifiers", QelData(0x301E2, IDT_AID), QelData(0x301E3, IDT_AID), false},
        {"movement codes", QelData(0x090107, IDT_DEX), QelData(0x090108, IDT_DEX), false},
        {"texts", Text("abc"), Text("abd"), false},
        {"a text and a longer one", Text("ab"), Text("abc"), false},
        {"equal texts", Text("abc"), Text("abc"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.low < c.high, !c.equal);
        EXPECT_EQ(c.low <= c.high, true);
        EXPECT_EQ(c.low > c.high, false);
        EXPECT_EQ(c.low >= c.high, c.equal);
        EXPECT_EQ(c.high < c.low, false);
        EXPECT_EQ(c.high <= c.low, c.equal);
        EXPECT_EQ(c.high > c.low, !c.equal);
        EXPECT_EQ(c.high >= c.low, true);
    }
}

TEST(QelData, PlusJoinsTextsAndChainsMovementCodes) {
    EXPECT_EQ((Text("s") + Text("peech")).GetText(), "speech");
    EXPECT_EQ((Text("s") + QelData()).GetText(), "s");
    const QelData emptyFirst = QelData() + Text("s");  // a text on either side makes a text
    EXPECT_EQ(emptyFirst.GetType(), QelData::TYPE_TEXT);
    EXPECT_EQ(emptyFirst.GetText(), "s");
    const QelData walk = QelData(0xB20402, IDT_DEX) + QelData(0x6F0203, IDT_DEX) + QelData(0x0B0107, IDT_DEX) +
                         QelData(SITID(4, 0, 0)) + QelData(0x090107, IDT_DEX) + QelData(1012, IDT_KID);
    ASSERT_EQ(walk.GetType(), QelData::TYPE_CHAIN);
    ASSERT_EQ(walk.ChainSize(), 6);
    EXPECT_EQ(walk.ChainAt(1)->GetID(), 0xB20402);
    EXPECT_EQ(walk.ChainAt(4)->GetSITID(), SITID(4, 0, 0));
    EXPECT_EQ(walk.ChainAt(6)->GetKID(), 1012);
    EXPECT_EQ(walk.ChainAt(0), nullptr);  // both sides of the range
    EXPECT_EQ(walk.ChainAt(7), nullptr);
    // A single code is a chain of one; a value of another kind is none.
    const QelData code(0x090107, IDT_DEX);
    EXPECT_EQ(code.ChainSize(), 1);
    EXPECT_EQ(code.ChainAt(1), &code);
    EXPECT_EQ(code.ChainAt(0), nullptr);
    EXPECT_EQ(code.ChainAt(2), nullptr);
    // A pile or a matrix holds its entries as a chain does, yet is none.
    const QelData pileOfCode = [] { QelData p; p.AddPile(QelData(0x090107, IDT_DEX)); return p; }();
    const QelData matrix = [] { QelData m; m.MatrixAddRow(1.0, 50.0); return m; }();
    for (const QelData& other :
         {QelData(1012, IDT_KID), QelData(SITID(4, 0, 0)), QelData(3.0), QelData(), pileOfCode, matrix}) {
        EXPECT_EQ(other.ChainSize(), 0) << other.GetType();
        EXPECT_EQ(other.ChainAt(1), nullptr) << other.GetType();
    }
}

TEST(QelData, SetDoubleValueMakesANumberAndKeepsBounds) {
    QelData v;
    v.SetDoubleMaxValue(100);
    v.SetDoubleValue(37.5);
    EXPECT_EQ(v.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(v.GetDoubleValue(), 37.5);
    EXPECT_EQ(v.GetDoubleMaxValue(), 100);
}

// Emptying a value, or making it a pile or a matrix, drops everything it held: the value reads
// as a new one, and given another type afterwards it brings nothing of the old payload along
// (a matrix keeps only its column count, where identifiers keep their number).
TEST(QelData, AValueMadeAnewKeepsNothingOfWhatItHeld) {
    QelData text;
    text.BuildFromUL3Info(14, 3, "Bob");
    QelData matrix;
    matrix.SetType(QelData::TYPE_MATRIX, 2);
    matrix.MatrixAddRow(1, 5);
    matrix.MatrixAddRow(0, 7);
    const struct {
        const char* name;
        QelData held;
    } sources[] = {
        {"number", QelData(5.0)},
        {"aid", QelData(0x301E2, IDT_AID)},
        {"object", QelData(SITID(1, 2, 3))},
        {"timer", QelData(tRef(3, 1))},
        {"text", text},
        {"matrix with rows", matrix},  // made a matrix again too: a new matrix has no rows
    };
    const struct {
        const char* name;
        void (*remake)(QelData&);
        int32_t type;
        int32_t id;
        int32_t entries;
    } remakes[] = {
        {"emptied", [](QelData& v) { v.SetType(QelData::TYPE_EMPTY, -1); }, QelData::TYPE_EMPTY, -1, 0},
        {"cleared as a pile", [](QelData& v) { v.PileClear(); }, QelData::TYPE_PILE, -1, 0},
        {"given an entry", [](QelData& v) { v.AddPile(QelData(8.0)); }, QelData::TYPE_PILE, -1, 1},
        {"given a last entry", [](QelData& v) { v.PileAppend(QelData(8.0)); }, QelData::TYPE_PILE, -1, 1},
        {"made a matrix", [](QelData& v) { v.SetType(QelData::TYPE_MATRIX, 3); }, QelData::TYPE_MATRIX, 3, 0},
    };
    for (const auto& s : sources) {
        for (const auto& r : remakes) {
            SCOPED_TRACE(std::string(s.name) + " " + r.name);
            QelData v = s.held;
            r.remake(v);
            EXPECT_EQ(v.GetType(), r.type);
            EXPECT_EQ(v.GetID(), r.id);
            EXPECT_EQ(v.MatrixRows(), 0);
            double choice = -1, weight = -1;
            EXPECT_FALSE(v.MatrixRow(1, choice, weight));
            EXPECT_EQ(v.PileSize(), r.entries);
            if (r.entries == 1) {
                EXPECT_EQ(v.PileAt(1)->GetDoubleValue(), 8);
            }
            v.SetType(QelData::TYPE_NUMBER, 0);
            EXPECT_EQ(v.GetDoubleValue(), 0);
            EXPECT_EQ(v.GetText(), "0");
            EXPECT_EQ(v.GetID(), r.id);
            EXPECT_TRUE(v.GetSITID() == SITID());
            EXPECT_TRUE(v.GetTimer() == tRef());
            EXPECT_EQ(v.GetTextKind(), -1);
        }
    }
    // As a value never given anything reads.
    QelData fresh;
    fresh.SetType(QelData::TYPE_NUMBER, 0);
    EXPECT_EQ(fresh.GetDoubleValue(), 0);
    EXPECT_EQ(fresh.GetText(), "0");
}

TEST(QelData, MatrixRowsInTheOrderAdded) {
    QelData m;
    m.SetType(QelData::TYPE_MATRIX, 3);
    m.MatrixAddRow(0, 5);
    m.MatrixAddRow(2, 9);
    ASSERT_EQ(m.MatrixRows(), 2);
    double c = -1, w = -1;
    ASSERT_TRUE(m.MatrixRow(2, c, w));
    EXPECT_EQ(c, 2);
    EXPECT_EQ(w, 9);
    EXPECT_FALSE(m.MatrixRow(3, c, w));
    // Another value holding entries has no rows: a pile is no matrix.
    QelData pile;
    pile.AddPile(QelData(4.0));
    pile.AddPile(QelData(6.0));
    EXPECT_EQ(pile.MatrixRows(), 0);
    c = -1, w = -1;
    EXPECT_FALSE(pile.MatrixRow(1, c, w));
    EXPECT_EQ(c, -1);
    EXPECT_EQ(w, -1);
}

// A row is its choice and its weight: matrices equal only row for row in both, and in columns.
// A fresh value names no identifier, even once it is made one by its type alone.
TEST(QelData, AFreshValueNamesNoIdentifier) {
    QelData v;
    EXPECT_EQ(v.GetID(), -1);
    v.SetType(QelData::TYPE_KID, 0);
    EXPECT_EQ(v.GetKID(), -1);
}

// A value made a chain by its type alone holds no codes yet: a code joins it whole. An empty
// matrix made a chain holds no codes either, and the code joined is then its only one.
TEST(QelData, AChainWithoutCodesTakesACodeJoined) {
    QelData bare;
    bare.SetType(QelData::TYPE_CHAIN, 0);
    ASSERT_EQ(bare.ChainSize(), 0);
    const QelData code(1005, IDT_DEX);
    const QelData joined = bare + code;
    ASSERT_GE(joined.ChainSize(), 1);
    EXPECT_TRUE(*joined.ChainAt(joined.ChainSize()) == code);
    QelData matrix;
    matrix.SetType(QelData::TYPE_MATRIX, 2);
    matrix.SetType(QelData::TYPE_CHAIN, 0);
    ASSERT_EQ(matrix.ChainSize(), 0);
    const QelData alone = matrix + code;
    ASSERT_EQ(alone.ChainSize(), 1);
    EXPECT_TRUE(*alone.ChainAt(1) == code);
}

TEST(QelData, MatricesAreEqualOnlyWithTheSameChoicesAndWeights) {
    auto matrix = [](int32_t columns, std::initializer_list<std::pair<double, double>> rows) {
        QelData m;
        m.SetType(QelData::TYPE_MATRIX, columns);
        for (const auto& [choice, weight] : rows) m.MatrixAddRow(choice, weight);
        return m;
    };
    const QelData base = matrix(2, {{1, 5}, {3, 7}});
    EXPECT_TRUE(base == matrix(2, {{1, 5}, {3, 7}}));
    EXPECT_FALSE(base == matrix(2, {{1, 5}, {3, 8}}));  // a weight differs
    EXPECT_FALSE(base == matrix(2, {{1, 5}, {4, 7}}));  // a choice differs
    EXPECT_FALSE(base == matrix(3, {{1, 5}, {3, 7}}));  // the columns differ
    EXPECT_FALSE(base == matrix(2, {{1, 5}}));
}

// The text keeps the kind it was built with, through copies, moves and piles; a text made
// otherwise, or a value that stops being a text, has none.
TEST(QelData, TextFromUL3Info) {
    for (int32_t kind : {15, 14, 16}) {
        QelData v(3.0);
        v.BuildFromUL3Info(kind, 5, " Bob ");
        EXPECT_EQ(v.GetType(), QelData::TYPE_TEXT) << kind;
        EXPECT_EQ(v.GetText(), " Bob ") << kind;
        EXPECT_EQ(v.GetTextKind(), kind);
        QelData pile;
        pile.PileAppend(v);
        pile.AddPile(Text("plain"));
        EXPECT_EQ(pile.PileAt(2)->GetTextKind(), kind);
        EXPECT_EQ(pile.PileAt(1)->GetTextKind(), -1) << kind;
        QelData assigned(Text("old"));
        assigned = *pile.PileAt(2);
        EXPECT_EQ(assigned.GetTextKind(), kind);
        QelData moved(std::move(assigned));
        EXPECT_EQ(moved.GetTextKind(), kind);
        moved.SetDoubleValue(1);
        EXPECT_EQ(moved.GetTextKind(), -1) << kind;
    }
    EXPECT_EQ(QelData().GetTextKind(), -1);
    // Info of no characters, or with no text at all, is an empty text of its kind, whatever text
    // the value held before.
    for (const auto& [length, text] : {std::pair<int32_t, const char*>{-1, "Bob"}, {3, nullptr}, {0, "Bob"}}) {
        QelData v(Text("old"));
        v.BuildFromUL3Info(14, length, text);
        EXPECT_EQ(v.GetType(), QelData::TYPE_TEXT) << length;
        EXPECT_EQ(v.GetText(), "") << length;
        EXPECT_EQ(v.GetTextKind(), 14) << length;
    }
    QelData number(4.0);
    QelData built;
    built.BuildFromUL3Info(15, 2, "ab");
    number = built;
    EXPECT_EQ(number.GetTextKind(), 15);
    number = QelData(2.0);
    EXPECT_EQ(number.GetTextKind(), -1);
}

}  // namespace
