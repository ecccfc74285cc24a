#include "qeltest_wide.h"

#include "qel/aids.h"

using C = Cqeltest_wide;

namespace {
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, M1, 1),
    QEL_ENTRY(C, M2, 2),
    QEL_ENTRY(C, M3, 3),
    QEL_ENTRY(C, M4, 4),
    QEL_ENTRY(C, M5, 5),
    QEL_ENTRY(C, M6, 6),
    QEL_ENTRY(C, M7, 7),
    QEL_ENTRY(C, M8, 8),
    QEL_ENTRY(C, M9, 9),
    QEL_ENTRY(C, M10, 10),
    QEL_ENTRY(C, M11, 11),
    QEL_ENTRY(C, M12, 12),
    QEL_ENTRY(C, M13, 13),
    QEL_ENTRY(C, M14, 14),
    QEL_ENTRY(C, M15, 15),
    QEL_ENTRY(C, M16, 16),
    QEL_ENTRY(C, M17, 17),
    QEL_ENTRY(C, M18, 18),
    QEL_ENTRY(C, M19, 19),
    QEL_ENTRY(C, M20, 20),
};
constexpr qel::Attribute<C> kAttributes[] = {
    {qel::aid::Make(1, 1), &qel::At<&C::values, 0>},
    {qel::aid::Make(1, 2), &qel::At<&C::values, 1>},
    {qel::aid::Make(1, 3), &qel::At<&C::values, 2>},
    {qel::aid::Make(1, 4), &qel::At<&C::values, 3>},
    {qel::aid::Make(1, 5), &qel::At<&C::values, 4>},
    {qel::aid::Make(1, 6), &qel::At<&C::values, 5>},
    {qel::aid::Make(1, 7), &qel::At<&C::values, 6>},
    {qel::aid::Make(1, 8), &qel::At<&C::values, 7>},
    {qel::aid::Make(1, 9), &qel::At<&C::values, 8>},
    {qel::aid::Make(1, 10), &qel::At<&C::values, 9>},
    {qel::aid::Make(1, 11), &qel::At<&C::values, 10>},
    {qel::aid::Make(1, 12), &qel::At<&C::values, 11>},
    {qel::aid::Make(1, 13), &qel::At<&C::values, 12>},
    {qel::aid::Make(1, 14), &qel::At<&C::values, 13>},
    {qel::aid::Make(1, 15), &qel::At<&C::values, 14>},
    {qel::aid::Make(1, 16), &qel::At<&C::values, 15>},
    {qel::aid::Make(1, 17), &qel::At<&C::values, 16>},
    {qel::aid::Make(1, 5), &qel::At<&C::values, 17>},  // listed twice: the first listing serves it
};
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_wide)
QEL_MODULE(qeltest_wide, Cqeltest_wide, STARTLOGIC)

#define QEL_WIDE_METHOD(i)          \
    bool C::M##i(_UNIPARAM*) {       \
        if (!surface) return false;  \
        last = QelData(i);           \
        return true;                 \
    }
QEL_WIDE_METHOD(1)
QEL_WIDE_METHOD(2)
QEL_WIDE_METHOD(3)
QEL_WIDE_METHOD(4)
QEL_WIDE_METHOD(5)
QEL_WIDE_METHOD(6)
QEL_WIDE_METHOD(7)
QEL_WIDE_METHOD(8)
QEL_WIDE_METHOD(9)
QEL_WIDE_METHOD(10)
QEL_WIDE_METHOD(11)
QEL_WIDE_METHOD(12)
QEL_WIDE_METHOD(13)
QEL_WIDE_METHOD(14)
QEL_WIDE_METHOD(15)
QEL_WIDE_METHOD(16)
QEL_WIDE_METHOD(17)
QEL_WIDE_METHOD(18)
QEL_WIDE_METHOD(19)
QEL_WIDE_METHOD(20)
