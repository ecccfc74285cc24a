// Entry points that compute on the values they are given: numbers, matrices and piles.
#include <algorithm>

#include "lpi_test.h"

namespace lpitest {
using namespace qel;
namespace {

// One call per row: fn gets in through slot 0 and an empty slot 1, and out is what slot 1 must
// then hold. The name is there for the failure messages.
struct Rounding {
    T_LPIPROC fn;
    const char* name;
    double in;
    double out;
};

// ARRONDI takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3, while FLOOR goes down
// whatever the sign, so -2.5 gives -3 as well.
TEST_F(LpiTest, RoundingEntryPointsAreExact) {
    const Rounding cases[] = {
        {FLOOR, "FLOOR", 2.7, 2},       {FLOOR, "FLOOR", -2.5, -3},      {FLOOR, "FLOOR", 4, 4},
        {ABS, "ABS", -3.5, 3.5},        {ABS, "ABS", 2, 2},              {ABS, "ABS", 0, 0},
        {ARRONDI, "ARRONDI", 2.5, 3},   {ARRONDI, "ARRONDI", 2.4, 2},    {ARRONDI, "ARRONDI", -2.5, -3},
        {ARRONDI, "ARRONDI", -0.4, -0},
    };
    for (const Rounding& c : cases) {
        const auto out = call(c.fn, {QelData(c.in), QelData()});
        EXPECT_EQ(out[1].GetType(), QelData::TYPE_NUMBER) << c.name << " " << c.in;
        // The -0 in the table is an integer and so plain 0, and -0.0 compares equal to it: a
        // result of either sign of zero passes for -0.4.
        EXPECT_EQ(out[1].GetDoubleValue(), c.out) << c.name << " " << c.in;
        EXPECT_EQ(out[0].GetDoubleValue(), c.in) << c.name << ": the input slot stays as passed";
    }
}

// EVOLUTION(value, elapsed, 2, rate, target, 0, 0)
class Evolution : public LpiTest {
protected:
    // The new value comes back in slot 0, over the one passed in, so a caller can feed each result
    // into the next call.
    double evolve(double value, double elapsed, double rate, double target) {
        return call(EVOLUTION, {QelData(value), QelData(elapsed), QelData(2.0), QelData(rate), QelData(target),
                                QelData(0.0), QelData(0.0)})[0]
            .GetDoubleValue();
    }
};

TEST_F(Evolution, MovesTowardTheTargetAndComesToRestExactlyOnIt) {
    double v = 10.0;
    std::vector<double> seen;
    // Steps of 1 * 3 from 10 give 7, 4 and 1; the next would reach -2, past the target, and so
    // gives 0.1. The comparison is exact, so the target itself has to be stored: adding a computed
    // difference, as in 1.0 - 0.9, can miss 0.1 by a rounding error.
    for (int i = 0; i < 5; ++i) seen.push_back(v = evolve(v, 1.0, 3.0, 0.1));
    EXPECT_EQ(seen, (std::vector<double>{7.0, 4.0, 1.0, 0.1, 0.1}));
    EXPECT_EQ(evolve(0.1, 1.0, 3.0, 0.1), 0.1);  // at rest it stays
}

// The distance is the elapsed time multiplied by the rate's magnitude, cut off at the target: 3 *
// 2 moves 0 to 6, and 10 * 5 would carry 99 to 149 but stops at 100. A negative rate counts by its
// size, whereas a negative time counts as none.
TEST_F(Evolution, MovesFurtherForALongerTimeOrALargerRateAndNeverOvershoots) {
    EXPECT_EQ(evolve(0, 1, 2, 100), 2);
    EXPECT_EQ(evolve(0, 3, 2, 100), 6);
    EXPECT_EQ(evolve(0, 1, 5, 100), 5);
    EXPECT_EQ(evolve(50, 1, 5, 0), 45);       // downward
    EXPECT_EQ(evolve(99, 10, 5, 100), 100);   // a step past the target lands on it
    EXPECT_EQ(evolve(3, 1, 0, 100), 3);       // no rate, no move
    EXPECT_EQ(evolve(3, 1, -2, 100), 5);      // the rate's sign does not turn it away
    EXPECT_EQ(evolve(3, -1, 2, 100), 3);      // no time, no move
}

TEST_F(LpiTest, ModifReplacesOrAddsByItsMode) {
    struct Case {
        double modifier, value, mode, result;
    };
    const Case cases[] = {
        {13, 5, 0, 13},  // a requested activity is taken up
        {0, 5, 0, 5},    // no request: the next activity stays
        {-5, 20, 1, 15}, // a level moved by its modifier
        {0, 20, 1, 20},
    };
    for (const Case& k : cases) {
        const auto out = call(MODIF, {QelData(k.modifier), QelData(k.value), QelData(k.mode), QelData(1.0)});
        // The result replaces the value in slot 1. Mode 0 takes the modifier unless it is 0, and
        // mode 1 adds the two, as in -5 + 20 = 15.
        EXPECT_EQ(out[1].GetDoubleValue(), k.result) << k.modifier << " " << k.value << " " << k.mode;
        EXPECT_EQ(out[0].GetDoubleValue(), k.modifier);
    }
}

class Matrix : public LpiTest {
protected:
    QelData matrix;
    // googletest runs this before each test body, so each test starts with three columns and no
    // rows, whatever an earlier test added.
    void SetUp() override { matrix.SetType(QelData::TYPE_MATRIX, 3); }
    void addRow(double choice, double weight) {
        // The grown matrix is taken back from slot 0, which is how rows from successive calls pile
        // up in the member.
        matrix = call(ADDROW, {matrix, QelData(2.0), QelData(choice), QelData(weight)})[0];
    }
    // The preset fills the result slot beforehand. A choice plus one is at least 1 in these tests,
    // so a -5 that comes back means the slot was left alone.
    QelData eval(QelData preset = QelData(-5.0)) {
        const QelData before = matrix;
        auto out = call(EVALMATRIX, {matrix, QelData(2.0), preset});
        EXPECT_TRUE(out[0] == before) << "the matrix slot stays as passed";
        return out[2];
    }
};

TEST_F(Matrix, AddRowAppendsToTheMatrixInSlotZero) {
    addRow(2, 10);
    addRow(0, 4);
    ASSERT_EQ(matrix.MatrixRows(), 2);
    double c = 0, w = 0;
    // Rows are counted from 1, in the order they were added, and MatrixRow hands back the choice
    // and the weight through its last two arguments.
    ASSERT_TRUE(matrix.MatrixRow(1, c, w));
    EXPECT_EQ(c, 2);
    EXPECT_EQ(w, 10);
    ASSERT_TRUE(matrix.MatrixRow(2, c, w));
    EXPECT_EQ(c, 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(matrix.MatrixColumns(), 3);
}

// The heaviest row is the second of three and its choice is 2, so the expected 3 differs from its
// position and from what the first or last row would give.
TEST_F(Matrix, HeaviestRowWinsAndTheResultIsItsChoicePlusOne) {
    addRow(0, 1);
    addRow(2, 9999);
    addRow(1, 50);
    EXPECT_EQ(eval().GetDoubleValue(), 3);
}

// With equal weights the first row gives 1 + 1 = 2. Taking the last row would give 1, and taking
// the highest choice would give 3.
TEST_F(Matrix, TiesGoToTheFirstRowAdded) {
    addRow(1, 7);
    addRow(2, 7);
    addRow(0, 7);
    EXPECT_EQ(eval().GetDoubleValue(), 2);
}

// A row of weight 0 still takes part: the result is 0 + 1, not the preset that a matrix without
// rows would leave.
TEST_F(Matrix, ChoiceZeroGivesOne) {
    addRow(0, 0);
    EXPECT_EQ(eval().GetDoubleValue(), 1);
}

TEST_F(Matrix, NoRowLeavesTheResultAsPassed) {
    EXPECT_EQ(eval(QelData(-5.0)).GetDoubleValue(), -5);
    EXPECT_TRUE(eval(QelData()).IsEmpty());
}

TEST_F(Matrix, AScriptedAnswerChoosesTheRow) {
    addRow(0, 100);
    addRow(1, 1);
    // The scripted answer replaces the weighing. Row 1 weighs 100 and would give 1, but the answer
    // reads row 2, whose choice is 1, and writes 2 into slot 2.
    engine.SetAnswer("EVALMATRIX", [](engine::LpiCall& c) {
        double choice = 0, weight = 0;
        c[0].MatrixRow(2, choice, weight);
        c[2] = QelData(choice + 1);
    });
    EXPECT_EQ(eval().GetDoubleValue(), 2);
}

// ---------------------------------------------------------------- piles

const QelData A = Text("a"), B = Text("b"), C = Text("c"), X = Text("x");

// Turns a pile into a list that can be compared at once. Entries count from 1, and an empty one
// becomes "-" so that padding shows up in the expected lists.
std::vector<std::string> Texts(const QelData& pile) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= pile.PileSize(); ++i)
        out.push_back(pile.PileAt(i)->IsEmpty() ? std::string("-") : pile.PileAt(i)->GetText());
    return out;
}

// The expected list is the whole pile after the call, starting from a, b, c. The tests for writing
// and for removing an entry share this type.
struct PileCase {
    double index;
    std::vector<std::string> expected;
};

TEST_F(LpiTest, SetPileIndexWritesInPlaceAppendsAndPads) {
    const PileCase cases[] = {
        {1, {"x", "b", "c"}},
        {3, {"a", "b", "x"}},
        {2.9, {"a", "x", "c"}},               // the index is floored
        {4, {"a", "b", "c", "x"}},            // one past the end appends
        {6, {"a", "b", "c", "-", "-", "x"}},  // further out pads with empty entries
        {0, {"a", "b", "c"}},                 // below 1: nothing changes
        {-1, {"a", "b", "c"}},
    };
    for (const PileCase& c : cases) {
        const auto out = call(SETPILEINDEX, {Pile({A, B, C}), QelData(c.index), X});
        EXPECT_EQ(Texts(out[0]), c.expected) << "index " << c.index;
    }
    // An empty slot serves as a pile without entries, so writing at index 1 turns it into a pile
    // of one.
    const auto fromEmpty = call(SETPILEINDEX, {QelData(), QelData(1.0), X});
    EXPECT_EQ(Texts(fromEmpty[0]), (std::vector<std::string>{"x"}));
    // A pile that grows keeps the size its scene declared, written in place or past its end.
    for (double index : {2.0, 3.0, 4.0}) {
        QelData declared = Pile({A, B});
        declared.SetDoubleMinValue(1);
        declared.SetDoubleMaxValue(5);
        const auto grown = call(SETPILEINDEX, {declared, QelData(index), X});
        EXPECT_EQ(grown[0].GetDoubleMinValue(), 1) << index;  // both its bounds
        const auto size = call(GETPILESIZE, {grown[0], QelData(-1.0), QelData(-1.0)});
        EXPECT_EQ(size[1].GetDoubleValue(), 5) << index;
        // Index 2 overwrites and leaves two entries, 3 appends, and 4 pads entry 3 and leaves
        // four; the declared 5 in slot 1 stays the same throughout.
        EXPECT_EQ(size[2].GetDoubleValue(), std::max(2.0, index)) << index;
    }
    // A wild index changes nothing instead of filling the memory.
    for (double wild : {65537.0, 2e9, 1e300}) {
        const auto out = call(SETPILEINDEX, {Pile({A, B, C}), QelData(wild), X});
        EXPECT_EQ(Texts(out[0]), (std::vector<std::string>{"a", "b", "c"})) << wild;
        EXPECT_NE(lastLine().find("index too large"), std::string::npos) << wild;
    }
    const auto far = call(SETPILEINDEX, {Pile({A}), QelData(65536.0), X});
    ASSERT_EQ(far[0].PileSize(), 65536);
    EXPECT_TRUE(*far[0].PileAt(1) == A);
    EXPECT_TRUE(far[0].PileAt(2)->IsEmpty());
    EXPECT_TRUE(*far[0].PileAt(65536) == X);
}

TEST_F(LpiTest, RemovePileIndexClosesTheGap) {
    const PileCase cases[] = {
        {1, {"b", "c"}}, {2, {"a", "c"}}, {3, {"a", "b"}}, {0, {"a", "b", "c"}}, {4, {"a", "b", "c"}},
    };
    for (const PileCase& c : cases) {
        const auto out = call(REMOVEPILEINDEX, {Pile({A, B, C}), QelData(c.index)});
        EXPECT_EQ(Texts(out[0]), c.expected) << "index " << c.index;
        // An index outside the pile is told on the call's line.
        const bool removed = c.expected.size() < 3;
        EXPECT_EQ(lastLine().find("  (no such entry)") == std::string::npos, removed) << lastLine();
    }
}

TEST_F(LpiTest, CleanPileEmptiesThePile) {
    const auto out = call(CLEANPILE, {Pile({A, B})});
    // The slot stays a pile with no entries instead of turning into an empty value.
    EXPECT_EQ(out[0].GetType(), QelData::TYPE_PILE);
    EXPECT_EQ(out[0].PileSize(), 0);
}

// The first answer is the larger of the declared size, rounded down, and the count: 5.5 with two
// entries gives 5, and 2 with three entries gives 3. A value that is no pile gives 0 for both,
// even a number with a maximum of 9.
TEST_F(LpiTest, GetPileSizeWritesTheDeclaredSizeOrTheCountFirstAndTheCountSecond) {
    auto declared = [](QelData pile, double size) {
        pile.SetDoubleMaxValue(size);
        return pile;
    };
    QelData number(4.0);
    number.SetDoubleMaxValue(9);
    struct {
        QelData pile;
        double first, count;
    } cases[] = {{Pile({A, B, C}), 3, 3},          {Pile({}), 0, 0},
                 {QelData(), 0, 0},                 {QelData(4.0), 0, 0},
                 {declared(Pile({}), 625), 625, 0}, {declared(Pile({A, B}), 5.5), 5, 2},
                 {declared(Pile({A, B, C}), 2), 3, 3}, {number, 0, 0}};
    for (const auto& c : cases) {
        const auto out = call(GETPILESIZE, {c.pile, QelData(-1.0), QelData(-1.0)});
        EXPECT_EQ(out[1].GetDoubleValue(), c.first);
        EXPECT_EQ(out[2].GetDoubleValue(), c.count);
    }
}

// Slot 1 limits how many entries are looked at: X is the fourth, so searching 3 gives 0 and
// searching 4 gives 4. A limit beyond the pile's end is harmless, and one of 0 or less finds
// nothing.
TEST_F(LpiTest, CheckPileSearchesTheFirstEntriesOnly) {
    const QelData pile = Pile({A, B, C, X, B});  // B twice: the first is found
    struct {
        double searched;
        QelData sought;
        double found;
    } cases[] = {
        {100, B, 2}, {2, B, 2}, {1, B, 0}, {3, X, 0}, {4, X, 4}, {1000, Text("z"), 0}, {0, A, 0}, {-3, A, 0},
    };
    for (const auto& c : cases) {
        const auto out = call(CHECKPILE, {pile, QelData(c.searched), c.sought, QelData(-1.0)});
        EXPECT_EQ(out[3].GetDoubleValue(), c.found) << c.searched << " " << c.sought.GetText();
    }
    // Numbers and objects compare as values do.
    const QelData user(engine.User().sit);
    const auto out = call(CHECKPILE, {Pile({QelData(5.0), user}), QelData(10.0), user, QelData(-1.0)});
    EXPECT_EQ(out[3].GetDoubleValue(), 2);
    // An empty slot is searched like a pile without entries, and the answer slot is still written,
    // with 0 in place of the -1 passed.
    const auto none = call(CHECKPILE, {QelData(), QelData(10.0), QelData(0.0), QelData(-1.0)});
    EXPECT_EQ(none[3].GetDoubleValue(), 0);
}

// The index counts from 1, and a later equal entry does not displace an earlier one: 3, 9, 9, 1
// gives index 2. In the last row the largest entry is at the end, so the search has to reach it.
TEST_F(LpiTest, MaxPileGivesTheFirstLargestEntryAndItsIndex) {
    struct {
        QelData pile;
        double index, largest;
    } cases[] = {
        {Pile({QelData(3.0), QelData(9.0), QelData(9.0), QelData(1.0)}), 2, 9},
        {Pile({QelData(9.0), QelData(3.0), QelData(9.0)}), 1, 9},  // the first entry, and a twin at the end
        {Pile({QelData(1.0), QelData(3.0), QelData(2.0), QelData(8.0)}), 4, 8},
    };
    for (const auto& c : cases) {
        const auto found = call(MAXPILE, {c.pile, QelData(), QelData()});
        EXPECT_EQ(found[1].GetDoubleValue(), c.index) << c.index;
        EXPECT_EQ(found[2].GetDoubleValue(), c.largest) << c.index;
    }
    // For an empty pile the index is written as 0, while the slot for the largest value keeps the
    // 7 passed in.
    const auto out = call(MAXPILE, {Pile({}), QelData(), QelData(7.0)});
    EXPECT_EQ(out[1].GetDoubleValue(), 0);
    EXPECT_EQ(out[2].GetDoubleValue(), 7);  // nothing to report
}

// The order matters: the first load has to run before anything is saved, to show that the passed
// pile survives. The second load then replaces its single entry with the two stored ones instead
// of adding to it.
TEST_F(LpiTest, ExperienceIsStoredAndLoadedBack) {
    auto out = call(LOADEXPERIENCE, {Pile({QelData(1.0)})});
    EXPECT_EQ(Numbers(out[0]), (std::vector<double>{1.0}));  // nothing stored yet: the copy stays
    call(SAVEEXPERIENCE, {Pile({QelData(4.0), QelData(5.0)})});
    // Kept as the experience of the user object, and of no other.
    ASSERT_EQ(engine.experience.size(), 1u);
    EXPECT_EQ(engine.experience.begin()->first, engine.User().index);
    EXPECT_EQ(Numbers(engine.experience.begin()->second), (std::vector<double>{4.0, 5.0}));
    out = call(LOADEXPERIENCE, {Pile({QelData(1.0)})});
    EXPECT_EQ(Numbers(out[0]), (std::vector<double>{4.0, 5.0}));
}

}  // namespace
}  // namespace lpitest
