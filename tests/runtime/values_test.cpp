// The values every module's scripts build and test in the same shape.
#include <gtest/gtest.h>

#include <cstdint>

#include "qel/values.h"
#include "qeltest_root.h"
#include "testhost.h"

namespace {

// Values are truncated toward zero, so 2.9 selects 2 and -2.9 selects -2. The limit applies after
// the fraction is dropped: 2147483647.9 still selects 2147483647, while 2147483648.0 no longer
// fits and gives INT32_MIN.
TEST(ScriptValues, ACaseIsTheNumberTruncatedAndNothingOutside32Bits) {
    struct Row {
        double number;
        int32_t selects;
    };
    // INT32_MIN is also the result for -2147483648.0, so a script's case with that label could not
    // be told from a number out of range. The lowest distinct case is -2147483647, still reached
    // from -2147483647.9.
    const Row rows[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, INT32_MIN},
        {-2147483647.0, -2147483647},
        {-2147483647.9, -2147483647},
        {-2147483648.0, INT32_MIN},
    };
    for (const Row& r : rows) EXPECT_EQ(qel::Case(QelData(r.number)), r.selects) << r.number;
}

TEST(ScriptValues, APileIndexIsTheNumberRoundedDownAndNoEntryOutside32Bits) {
    struct Row {
        double number;
        int32_t index;
    };
    // Rounding goes down, not toward zero: -0.5 gives -1. The range is judged on the rounded
    // value, so -2147483646.5 gives -2147483647, but -2147483647.5 would become -2147483648 and
    // gives 0, as 2147483648.0 does.
    const Row rows[] = {
        {2.9, 2},
        {-0.5, -1},
        {-2.0, -2},
        {2147483647.5, 2147483647},
        {2147483648.0, 0},
        {-2147483647.0, -2147483647},
        {-2147483646.5, -2147483647},
        {-2147483647.5, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(qel::Floor(QelData(r.number)), r.index) << r.number;
}

TEST(ScriptValues, NoObjectNoIdAndAnAttributeIdentifier) {
    EXPECT_EQ(qel::NoObject().GetSITID(), SITID());
    EXPECT_EQ(qel::NoObject().GetType(), QelData::TYPE_OBJECT);
    EXPECT_EQ(qel::NoId().GetKID(), qel::kNoId);
    EXPECT_EQ(qel::NoId().GetType(), QelData::TYPE_KID);
    EXPECT_EQ(qel::Aid(0x30007).GetAID(), 0x30007);
    EXPECT_EQ(qel::Aid(0x30007).GetType(), QelData::TYPE_AID);
    // A default SITID counts as free; one word other than -1, as in (4, 0, 0), is enough to make
    // it an object.
    EXPECT_TRUE(qel::IsFree(QelData(SITID())));
    EXPECT_FALSE(qel::IsFree(QelData(SITID(4, 0, 0))));
    // Only all three words at -1 are no object.
    EXPECT_TRUE(SITID().IsNone());
    for (const SITID& some : {SITID(-1, 0, 0), SITID(0, -1, -1), SITID(-1, -1, 0), SITID(-1, 0, -1)})
        EXPECT_FALSE(some.IsNone()) << some.w0 << ' ' << some.w1 << ' ' << some.w2;
    // Only both words as {-1, 0} are no timer.
    EXPECT_TRUE(tRef().IsEmpty());
    for (const tRef& some : {tRef(-1, 1), tRef(0, 0), tRef(-1, -1)})
        EXPECT_FALSE(some.IsEmpty()) << some.w0 << ' ' << some.w1;
}

TEST(ScriptValues, AByValueReadGivesANumberFreshAndAnythingElseWhole) {
    // Both bounds are nonzero, so the zeros read from the copy below show that only the number 7
    // came across.
    QelData bounded(7.0);
    bounded.SetDoubleMinValue(2);
    bounded.SetDoubleMaxValue(9);
    const QelData fresh = qel::ByValue(bounded);
    EXPECT_EQ(fresh.GetDoubleValue(), 7);
    EXPECT_EQ(fresh.GetDoubleMinValue(), 0);
    EXPECT_EQ(fresh.GetDoubleMaxValue(), 0);
    QelData pile;
    pile.AddPile(QelData(1.0));
    // The pile gets a bound too, which must survive the read, unlike the bounds of the plain
    // number above.
    pile.SetDoubleMaxValue(5);
    const QelData whole = qel::ByValue(pile);
    EXPECT_EQ(whole, pile);
    EXPECT_EQ(whole.GetDoubleMaxValue(), 5);
    // Anything else keeps its kind: an identifier read as a number would still compare equal.
    for (const QelData& other :
         {QelData(SITID(4, 5, 6)), QelData("door", 4), qel::Aid(0x30007), QelData(7, IDT_KID)}) {
        SCOPED_TRACE(other.GetType());
        const QelData read = qel::ByValue(other);
        EXPECT_EQ(read.GetType(), other.GetType());
        EXPECT_EQ(read, other);
    }
}

// The element's own object, and another object's attributes read and written through the surface.
TEST(ScriptValues, TheOwnObjectAndAnotherObjectsAttributesGoThroughTheSurface) {
    qel::test::Host host;
    auto& e = host.create("qeltest_root", Cqeltest_root::kKind, 14, 0);
    // Two elements of one class share the attribute identifier, so only the target tells them
    // apart: the write of 8 must leave the first one's counter at 5.
    auto& other = host.create("qeltest_root", Cqeltest_root::kKind, 14, 0);
    CElementLogique& self = *e.logic();
    EXPECT_EQ(qel::OwnObject(self), QelData(e.object().sit));
    EXPECT_FALSE(qel::IsFree(qel::OwnObject(self)));
    const QelData target(other.object().sit);
    qel::SetAttributeOf(self.GetSurface(), target, Cqeltest_root::AID_COUNTER, QelData(8.0));
    EXPECT_EQ(host.read(other, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 8);
    EXPECT_EQ(host.read(e, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 5);
    EXPECT_EQ(qel::AttributeOf(self.GetSurface(), target, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 8);
    // An attribute the target doesn't have reads as an empty value.
    EXPECT_TRUE(qel::AttributeOf(self.GetSurface(), target, qel::aid::Make(1, 999)).IsEmpty());
    CSurface* surface = self.surface;
    self.surface = nullptr;  // no surface, no object
    EXPECT_TRUE(qel::IsFree(qel::OwnObject(self)));
    // The surface is put back before the host goes out of scope, so the element is without one
    // only for the check above.
    self.surface = surface;
}

}  // namespace
