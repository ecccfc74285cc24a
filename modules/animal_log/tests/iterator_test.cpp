// The random draw and the iterators that ITER runs once per element of a container.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "testhost.h"

using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

using qel::test::Obj;

// The iterators take their input from members of c and leave their result there, so a test sets
// both by hand before each walk.
class animal_log_Iterators : public ::testing::Test {
protected:
    Host host;
    // The initialisers run in order of declaration: the host must exist before the element, and
    // the element before its logic is taken from it.
    qel::engine::Element& e = host.create("animal_log", C::kKind, C::kTableSize, 0, "cr");
    C& c = *static_cast<C*>(e.logic());

    qel::engine::Object& Thing(int32_t kind, int32_t kind2, std::initializer_list<std::pair<int32_t, double>> attrs) {
        auto& o = host.CreateObject("thing" + std::to_string(++made_), kind);
        o.kind2 = kind2;
        for (auto [a, v] : attrs) o.attributes[a] = QelData(v);
        return o;
    }
    // Runs one iterator over the objects in order, as ITER does.
    void Walk(int32_t iterator, std::initializer_list<qel::engine::Object*> objects) {
        // The walk goes on after a hit, so an iterator that wants the first match has to keep it
        // itself, and what it carries between elements lives in c.
        for (auto* o : objects) host.RunIndex(e, iterator, {Obj(*o)});
    }
    int made_ = 0;
};

TEST_F(animal_log_Iterators, FindTakesTheFirstElementOfTheKindInEitherKindValue) {
    auto& a = Thing(1, 2, {});
    auto& b = Thing(3, 7, {});
    // This one matches too, by its first kind value, but comes after b, which matches by its
    // second. The result b shows that a later match does not replace an earlier one.
    auto& d = Thing(7, 3, {});
    c.foundObject = C::NoObject();
    c.findKind = QelData(7, IDT_KID);
    Walk(C::kIterFind, {&a, &b, &d});
    EXPECT_TRUE(c.foundObject == Obj(b));
}

TEST_F(animal_log_Iterators, FindBetweenExcludesTheLowerBoundAndIncludesTheUpper) {
    const struct {
        double value;
        // The range is 10 < value <= 20, so 10 is refused and 20 accepted.
        bool found;
    } cases[] = {{10, false}, {20, true}, {15, true}, {21, false}};
    for (const auto& k : cases) {
        auto& o = Thing(5, 0, {{aid::AID_1_353, k.value}});
        c.foundObject = C::NoObject();
        c.findKind = QelData(5, IDT_KID);
        c.findAttribute = QelData(aid::AID_1_353, IDT_AID);
        c.tempValue4 = QelData(10.0);
        c.tempValue5 = QelData(20.0);
        Walk(C::kIterFindBetween, {&o});
        EXPECT_EQ(c.foundObject == Obj(o), k.found) << k.value;
    }
    // An object of another kind is passed over, its value in range or not.
    auto& other = Thing(6, 0, {{aid::AID_1_353, 15}});
    // The kind 5 and the bounds 10 and 20 still stand from the last case. The value 15 lies in
    // that range, so the kind alone turns this object away.
    c.foundObject = C::NoObject();
    Walk(C::kIterFindBetween, {&other});
    EXPECT_TRUE(C::IsNone(c.foundObject));
}

TEST_F(animal_log_Iterators, MaxKeepsTheFirstOfTheHighestPositiveValue) {
    auto& a = Thing(1, 0, {{aid::AID_2_418, 5}});
    auto& b = Thing(1, 0, {{aid::AID_2_418, 9}});
    auto& d = Thing(1, 0, {{aid::AID_2_418, 9}});
    auto& f = Thing(1, 0, {{aid::AID_2_418, 3}});
    c.foundObject = C::NoObject();
    // An element must beat the best value so far, which starts at 0: 5 and then 9 are taken, the
    // second 9 is no higher, and 3 is lower.
    c.bestValue = QelData(0.0);
    c.findAttribute = QelData(aid::AID_2_418, IDT_AID);
    Walk(C::kIterMaxAID, {&a, &b, &d, &f});
    EXPECT_TRUE(c.foundObject == Obj(b));
    EXPECT_EQ(c.bestValue.GetDoubleValue(), 9.0);
    // Neither 0 nor -2 beats the starting 0, so nothing is found.
    auto& zero = Thing(1, 0, {{aid::AID_2_418, 0}});
    auto& below = Thing(1, 0, {{aid::AID_2_418, -2}});
    c.foundObject = C::NoObject();
    c.bestValue = QelData(0.0);
    Walk(C::kIterMaxAID, {&zero, &below});
    EXPECT_TRUE(C::IsNone(c.foundObject));
}

TEST_F(animal_log_Iterators, SumSkipsElementsWithoutTheAttribute) {
    auto& a = Thing(1, 0, {{aid::AID_2_419, 2}});
    auto& b = Thing(1, 0, {});
    auto& d = Thing(1, 0, {{aid::AID_2_419, 5}});
    // The sum builds up in tempValue and has to start at 0: 2, nothing for b, then 5 make 7.
    c.tempValue = QelData(0.0);
    c.findAttribute = QelData(aid::AID_2_419, IDT_AID);
    Walk(C::kIterSommeAID, {&a, &b, &d});
    EXPECT_EQ(c.tempValue.GetDoubleValue(), 7.0);
}

TEST_F(animal_log_Iterators, MedicalMatchNeedsModeThreeAndTheLevelOrAHigherServingOne) {
    const struct {
        double mode, level, serves;
        bool found;
    } cases[] = {{3, 2, 0, true}, {3, 4, 1, true}, {3, 4, 0, false}, {2, 2, 1, false}, {3, 1, 1, false}};
    for (const auto& k : cases) {
        auto& o = Thing(1, 0, {{aid::AID_1_431, k.mode}, {aid::AID_1_353, k.level}, {aid::AID_1_540, k.serves}});
        c.foundObject = C::NoObject();
        c.compareValue = QelData(2.0);
        Walk(C::kIterMedik, {&o});
        EXPECT_EQ(c.foundObject == Obj(o), k.found) << k.mode << "/" << k.level << "/" << k.serves;
    }
}

TEST_F(animal_log_Iterators, EqualityMatchesAndOwnMark) {
    auto& a = Thing(4, 0, {{aid::AID_1_59, 3}});
    auto& b = Thing(6, 0, {{aid::AID_1_59, 8}});
    auto& d = Thing(4, 0, {{aid::AID_1_59, 8}});
    c.findAttribute = QelData(aid::AID_1_59, IDT_AID);
    c.compareValue = QelData(8.0);
    c.foundObject = C::NoObject();
    Walk(C::kIterAidEqualsValue, {&a, &b, &d});
    // The kind plays no part here, so b of kind 6 is the first with the value 8. The next walk
    // also asks for kind 4 and goes past b to d.
    EXPECT_TRUE(c.foundObject == Obj(b));
    c.foundObject = C::NoObject();
    c.findKind = QelData(4, IDT_KID);
    c.tempValue = QelData(11.0);
    c.tempValue2 = QelData(22.0);
    // The count of three kind queries below must cover the next walk alone.
    host.ClearTrace();
    Walk(C::kIterKidAidEqualsValue, {&a, &b, &d});
    EXPECT_TRUE(c.foundObject == Obj(d));
    // The kind query hands over the scratch values in their slots and leaves both kinds in them.
    const auto kinds = host.callArgsOf(e, "TYPEOBJET");
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0], "TYPEOBJET(@" + a.name + ", 11, 22)");
    // The last query was for d, whose kinds are 4 and 0.
    EXPECT_EQ(c.tempValue.GetDoubleValue(), 4.0);
    EXPECT_EQ(c.tempValue2.GetDoubleValue(), 0.0);
    c.foundObject = C::NoObject();
    c.targetObject = Obj(a);
    Walk(C::kIterSidEqualsValue, {&b, &a});
    EXPECT_TRUE(c.foundObject == Obj(a));
    host.Write(e, aid::AID_1_293, QelData(12.0));
    Walk(C::kIterOwn, {&b});
    EXPECT_EQ(b.attributes[aid::AID_1_426].GetDoubleValue(), 12.0);
    EXPECT_EQ(b.attributes[aid::AID_1_492].GetDoubleValue(), 12.0);
}

TEST_F(animal_log_Iterators, DrawStaysWithinZeroToHundred) {
    // The extremes start at the opposite ends, so the draws themselves have to move them.
    double low = 100, high = 0;
    for (int i = 0; i < 500; ++i) {
        host.RunIndex(e, C::krandomize);
        const double v = c.randomValue.GetDoubleValue();
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 100.0);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // If the draws spread evenly, 500 of them all miss the lowest tenth with a chance of 0.9 to
    // the power 500, about 1 in 10 to the 23, so this does not fail by bad luck.
    EXPECT_LT(low, 10.0);
    EXPECT_GT(high, 90.0);
}

}  // namespace
