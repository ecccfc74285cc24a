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
    QEL_ENTRY(C, M21, 21),
    QEL_ENTRY(C, M22, 22),
    QEL_ENTRY(C, M23, 23),
    QEL_ENTRY(C, M24, 24),
    QEL_ENTRY(C, M25, 25),
    QEL_ENTRY(C, M26, 26),
    QEL_ENTRY(C, M27, 27),
    QEL_ENTRY(C, M28, 28),
    QEL_ENTRY(C, M29, 29),
    QEL_ENTRY(C, M30, 30),
    QEL_ENTRY(C, M31, 31),
    QEL_ENTRY(C, M32, 32),
    QEL_ENTRY(C, M33, 33),
    QEL_ENTRY(C, M34, 34),
    QEL_ENTRY(C, M35, 35),
    QEL_ENTRY(C, M36, 36),
    QEL_ENTRY(C, M37, 37),
    QEL_ENTRY(C, M38, 38),
    QEL_ENTRY(C, M39, 39),
    QEL_ENTRY(C, M40, 40),
    QEL_ENTRY(C, M41, 41),
    QEL_ENTRY(C, M42, 42),
    QEL_ENTRY(C, M43, 43),
    QEL_ENTRY(C, M44, 44),
    QEL_ENTRY(C, M45, 45),
    QEL_ENTRY(C, M46, 46),
    QEL_ENTRY(C, M47, 47),
    QEL_ENTRY(C, M48, 48),
    QEL_ENTRY(C, M49, 49),
    QEL_ENTRY(C, M50, 50),
    QEL_ENTRY(C, M51, 51),
    QEL_ENTRY(C, M52, 52),
    QEL_ENTRY(C, M53, 53),
    QEL_ENTRY(C, M54, 54),
    QEL_ENTRY(C, M55, 55),
    QEL_ENTRY(C, M56, 56),
    QEL_ENTRY(C, M57, 57),
    QEL_ENTRY(C, M58, 58),
    QEL_ENTRY(C, M59, 59),
    QEL_ENTRY(C, M60, 60),
    QEL_ENTRY(C, M61, 61),
    QEL_ENTRY(C, M62, 62),
    QEL_ENTRY(C, M63, 63),
    QEL_ENTRY(C, M64, 64),
    QEL_ENTRY(C, M65, 65),
    QEL_ENTRY(C, M66, 66),
    QEL_ENTRY(C, M67, 67),
    QEL_ENTRY(C, M68, 68),
    QEL_ENTRY(C, M69, 69),
    QEL_ENTRY(C, M70, 70),
    QEL_ENTRY(C, M71, 71),
    QEL_ENTRY(C, M72, 72),
    QEL_ENTRY(C, M73, 73),
    QEL_ENTRY(C, M74, 74),
    QEL_ENTRY(C, M75, 75),
    QEL_ENTRY(C, M76, 76),
    QEL_ENTRY(C, M77, 77),
    QEL_ENTRY(C, M78, 78),
    QEL_ENTRY(C, M79, 79),
    QEL_ENTRY(C, M80, 80),
    QEL_ENTRY(C, M81, 81),
    QEL_ENTRY(C, M82, 82),
    QEL_ENTRY(C, M83, 83),
    QEL_ENTRY(C, M84, 84),
    QEL_ENTRY(C, M85, 85),
    QEL_ENTRY(C, M86, 86),
    QEL_ENTRY(C, M87, 87),
    QEL_ENTRY(C, M88, 88),
    QEL_ENTRY(C, M89, 89),
    QEL_ENTRY(C, M90, 90),
    QEL_ENTRY(C, M91, 91),
    QEL_ENTRY(C, M92, 92),
    QEL_ENTRY(C, M93, 93),
    QEL_ENTRY(C, M94, 94),
    QEL_ENTRY(C, M95, 95),
    QEL_ENTRY(C, M96, 96),
    QEL_ENTRY(C, M97, 97),
    QEL_ENTRY(C, M98, 98),
    QEL_ENTRY(C, M99, 99),
    QEL_ENTRY(C, M100, 100),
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
    {qel::aid::Make(1, 18), &qel::At<&C::values, 17>},
    {qel::aid::Make(1, 19), &qel::At<&C::values, 18>},
    {qel::aid::Make(1, 20), &qel::At<&C::values, 19>},
    {qel::aid::Make(1, 21), &qel::At<&C::values, 20>},
    {qel::aid::Make(1, 22), &qel::At<&C::values, 21>},
    {qel::aid::Make(1, 23), &qel::At<&C::values, 22>},
    {qel::aid::Make(1, 24), &qel::At<&C::values, 23>},
    {qel::aid::Make(1, 25), &qel::At<&C::values, 24>},
    {qel::aid::Make(1, 26), &qel::At<&C::values, 25>},
    {qel::aid::Make(1, 27), &qel::At<&C::values, 26>},
    {qel::aid::Make(1, 28), &qel::At<&C::values, 27>},
    {qel::aid::Make(1, 29), &qel::At<&C::values, 28>},
    {qel::aid::Make(1, 30), &qel::At<&C::values, 29>},
    {qel::aid::Make(1, 31), &qel::At<&C::values, 30>},
    {qel::aid::Make(1, 32), &qel::At<&C::values, 31>},
    {qel::aid::Make(1, 33), &qel::At<&C::values, 32>},
    {qel::aid::Make(1, 34), &qel::At<&C::values, 33>},
    {qel::aid::Make(1, 35), &qel::At<&C::values, 34>},
    {qel::aid::Make(1, 36), &qel::At<&C::values, 35>},
    {qel::aid::Make(1, 37), &qel::At<&C::values, 36>},
    {qel::aid::Make(1, 38), &qel::At<&C::values, 37>},
    {qel::aid::Make(1, 39), &qel::At<&C::values, 38>},
    {qel::aid::Make(1, 40), &qel::At<&C::values, 39>},
    {qel::aid::Make(1, 41), &qel::At<&C::values, 40>},
    {qel::aid::Make(1, 42), &qel::At<&C::values, 41>},
    {qel::aid::Make(1, 43), &qel::At<&C::values, 42>},
    {qel::aid::Make(1, 44), &qel::At<&C::values, 43>},
    {qel::aid::Make(1, 45), &qel::At<&C::values, 44>},
    {qel::aid::Make(1, 46), &qel::At<&C::values, 45>},
    {qel::aid::Make(1, 47), &qel::At<&C::values, 46>},
    {qel::aid::Make(1, 48), &qel::At<&C::values, 47>},
    {qel::aid::Make(1, 49), &qel::At<&C::values, 48>},
    {qel::aid::Make(1, 50), &qel::At<&C::values, 49>},
    {qel::aid::Make(1, 51), &qel::At<&C::values, 50>},
    {qel::aid::Make(1, 52), &qel::At<&C::values, 51>},
    {qel::aid::Make(1, 53), &qel::At<&C::values, 52>},
    {qel::aid::Make(1, 54), &qel::At<&C::values, 53>},
    {qel::aid::Make(1, 55), &qel::At<&C::values, 54>},
    {qel::aid::Make(1, 56), &qel::At<&C::values, 55>},
    {qel::aid::Make(1, 57), &qel::At<&C::values, 56>},
    {qel::aid::Make(1, 58), &qel::At<&C::values, 57>},
    {qel::aid::Make(1, 59), &qel::At<&C::values, 58>},
    {qel::aid::Make(1, 60), &qel::At<&C::values, 59>},
    {qel::aid::Make(1, 61), &qel::At<&C::values, 60>},
    {qel::aid::Make(1, 62), &qel::At<&C::values, 61>},
    {qel::aid::Make(1, 63), &qel::At<&C::values, 62>},
    {qel::aid::Make(1, 64), &qel::At<&C::values, 63>},
    {qel::aid::Make(1, 65), &qel::At<&C::values, 64>},
    {qel::aid::Make(1, 66), &qel::At<&C::values, 65>},
    {qel::aid::Make(1, 67), &qel::At<&C::values, 66>},
    {qel::aid::Make(1, 68), &qel::At<&C::values, 67>},
    {qel::aid::Make(1, 69), &qel::At<&C::values, 68>},
    {qel::aid::Make(1, 70), &qel::At<&C::values, 69>},
    {qel::aid::Make(1, 71), &qel::At<&C::values, 70>},
    {qel::aid::Make(1, 72), &qel::At<&C::values, 71>},
    {qel::aid::Make(1, 73), &qel::At<&C::values, 72>},
    {qel::aid::Make(1, 74), &qel::At<&C::values, 73>},
    {qel::aid::Make(1, 75), &qel::At<&C::values, 74>},
    {qel::aid::Make(1, 76), &qel::At<&C::values, 75>},
    {qel::aid::Make(1, 77), &qel::At<&C::values, 76>},
    {qel::aid::Make(1, 78), &qel::At<&C::values, 77>},
    {qel::aid::Make(1, 79), &qel::At<&C::values, 78>},
    {qel::aid::Make(1, 80), &qel::At<&C::values, 79>},
    {qel::aid::Make(1, 81), &qel::At<&C::values, 80>},
    {qel::aid::Make(1, 82), &qel::At<&C::values, 81>},
    {qel::aid::Make(1, 83), &qel::At<&C::values, 82>},
    {qel::aid::Make(1, 84), &qel::At<&C::values, 83>},
    {qel::aid::Make(1, 85), &qel::At<&C::values, 84>},
    {qel::aid::Make(1, 86), &qel::At<&C::values, 85>},
    {qel::aid::Make(1, 87), &qel::At<&C::values, 86>},
    {qel::aid::Make(1, 88), &qel::At<&C::values, 87>},
    {qel::aid::Make(1, 89), &qel::At<&C::values, 88>},
    {qel::aid::Make(1, 90), &qel::At<&C::values, 89>},
    {qel::aid::Make(1, 91), &qel::At<&C::values, 90>},
    {qel::aid::Make(1, 92), &qel::At<&C::values, 91>},
    {qel::aid::Make(1, 93), &qel::At<&C::values, 92>},
    {qel::aid::Make(1, 94), &qel::At<&C::values, 93>},
    {qel::aid::Make(1, 95), &qel::At<&C::values, 94>},
    {qel::aid::Make(1, 96), &qel::At<&C::values, 95>},
    {qel::aid::Make(1, 97), &qel::At<&C::values, 96>},
    {qel::aid::Make(1, 98), &qel::At<&C::values, 97>},
    {qel::aid::Make(1, 99), &qel::At<&C::values, 98>},
    {qel::aid::Make(1, 100), &qel::At<&C::values, 99>},
    {qel::aid::Make(1, 5), &qel::At<&C::values, C::kTwin>},  // listed twice: the first listing serves it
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
QEL_WIDE_METHOD(21)
QEL_WIDE_METHOD(22)
QEL_WIDE_METHOD(23)
QEL_WIDE_METHOD(24)
QEL_WIDE_METHOD(25)
QEL_WIDE_METHOD(26)
QEL_WIDE_METHOD(27)
QEL_WIDE_METHOD(28)
QEL_WIDE_METHOD(29)
QEL_WIDE_METHOD(30)
QEL_WIDE_METHOD(31)
QEL_WIDE_METHOD(32)
QEL_WIDE_METHOD(33)
QEL_WIDE_METHOD(34)
QEL_WIDE_METHOD(35)
QEL_WIDE_METHOD(36)
QEL_WIDE_METHOD(37)
QEL_WIDE_METHOD(38)
QEL_WIDE_METHOD(39)
QEL_WIDE_METHOD(40)
QEL_WIDE_METHOD(41)
QEL_WIDE_METHOD(42)
QEL_WIDE_METHOD(43)
QEL_WIDE_METHOD(44)
QEL_WIDE_METHOD(45)
QEL_WIDE_METHOD(46)
QEL_WIDE_METHOD(47)
QEL_WIDE_METHOD(48)
QEL_WIDE_METHOD(49)
QEL_WIDE_METHOD(50)
QEL_WIDE_METHOD(51)
QEL_WIDE_METHOD(52)
QEL_WIDE_METHOD(53)
QEL_WIDE_METHOD(54)
QEL_WIDE_METHOD(55)
QEL_WIDE_METHOD(56)
QEL_WIDE_METHOD(57)
QEL_WIDE_METHOD(58)
QEL_WIDE_METHOD(59)
QEL_WIDE_METHOD(60)
QEL_WIDE_METHOD(61)
QEL_WIDE_METHOD(62)
QEL_WIDE_METHOD(63)
QEL_WIDE_METHOD(64)
QEL_WIDE_METHOD(65)
QEL_WIDE_METHOD(66)
QEL_WIDE_METHOD(67)
QEL_WIDE_METHOD(68)
QEL_WIDE_METHOD(69)
QEL_WIDE_METHOD(70)
QEL_WIDE_METHOD(71)
QEL_WIDE_METHOD(72)
QEL_WIDE_METHOD(73)
QEL_WIDE_METHOD(74)
QEL_WIDE_METHOD(75)
QEL_WIDE_METHOD(76)
QEL_WIDE_METHOD(77)
QEL_WIDE_METHOD(78)
QEL_WIDE_METHOD(79)
QEL_WIDE_METHOD(80)
QEL_WIDE_METHOD(81)
QEL_WIDE_METHOD(82)
QEL_WIDE_METHOD(83)
QEL_WIDE_METHOD(84)
QEL_WIDE_METHOD(85)
QEL_WIDE_METHOD(86)
QEL_WIDE_METHOD(87)
QEL_WIDE_METHOD(88)
QEL_WIDE_METHOD(89)
QEL_WIDE_METHOD(90)
QEL_WIDE_METHOD(91)
QEL_WIDE_METHOD(92)
QEL_WIDE_METHOD(93)
QEL_WIDE_METHOD(94)
QEL_WIDE_METHOD(95)
QEL_WIDE_METHOD(96)
QEL_WIDE_METHOD(97)
QEL_WIDE_METHOD(98)
QEL_WIDE_METHOD(99)
QEL_WIDE_METHOD(100)
