// The value class: the input is a small program over four values (piles built at either end,
// entries read, set, padded as SETPILEINDEX pads, removed; matrices and their evaluation;
// copies, moves and comparisons, a value used on itself), run on the class and on a plain
// model of the same operations, which must agree after every step.
#include <cstring>
#include <vector>

#include "QelData.h"
#include "fuzz_support.h"
#include "qel/engine/engine.h"

// Each step reads an operation byte and a register byte, applies the operation to a QelData in v
// and to the Model with the same number in m, then has Check walk all four pairs. Calls that
// report success are held to what the model predicts, and the last operation compares the class's
// operators with Equal, Less and LessEqual. The exported entry points work on an array of slots,
// so the value is copied in and slot 0 is moved back where the call may change it. Weight bounds
// growth, since a value piled into itself doubles at each step.
class CElementLogique;
extern "C" int32_t SETPILEINDEX(int32_t, QelData*, int32_t, CElementLogique*, int32_t);
extern "C" int32_t ADDROW(int32_t, QelData*, int32_t, CElementLogique*, int32_t);
extern "C" int32_t EVALMATRIX(int32_t, QelData*, int32_t, CElementLogique*, int32_t);

namespace {

// The model: what each value should hold, entries in reading order (entry 1 first).
struct Model {
    // The order matters: Ordered tests for kinds up to kNumber, so kEmpty and kNumber must stay
    // the first two.
    enum Kind { kEmpty, kNumber, kText, kPile, kMatrix } kind = kEmpty;
    double number = 0;
    std::string text;
    std::vector<Model> entries;
    int32_t columns = 0;
    std::vector<std::pair<double, double>> rows;

    // Counts the value itself, its matrix rows and, recursively, its entries: a pile of two
    // numbers weighs 3, a matrix of three rows 4.
    size_t Weight() const {
        size_t n = 1 + rows.size();
        for (const Model& e : entries) n += e.Weight();
        return n;
    }
    static Model Number(double v) { Model m; m.kind = kNumber; m.number = v; return m; }
    // A pile keeps its entries; any other kind loses its content. Callers copy the value to be
    // added beforehand, because it may be this very one.
    void MakePile() {
        if (kind == kPile) return;
        *this = Model();
        kind = kPile;
    }
};

bool Equal(const Model& a, const Model& b);
// An empty value equals 0, an empty text and a pile without entries, but no matrix, not even one
// without rows.
bool EmptyEquals(const Model& o) {
    switch (o.kind) {
    case Model::kEmpty: return true;
    case Model::kNumber: return o.number == 0;
    case Model::kText: return o.text.empty();
    case Model::kPile: return o.entries.empty();
    default: return false;
    }
}
// The empty cases come before the comparison of kinds, so equality isn't transitive: empty equals
// both 0 and an empty text, yet those two differ. Entries follow the same rule, so a pile of empty
// and 5 equals a pile of 0 and 5.
bool Equal(const Model& a, const Model& b) {
    if (a.kind == Model::kEmpty) return EmptyEquals(b);
    if (b.kind == Model::kEmpty) return EmptyEquals(a);
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Model::kNumber: return a.number == b.number;
    case Model::kText: return a.text == b.text;
    case Model::kMatrix: return a.columns == b.columns && a.rows == b.rows;
    default:
        if (a.entries.size() != b.entries.size()) return false;
        for (size_t i = 0; i < a.entries.size(); ++i)
            if (!Equal(a.entries[i], b.entries[i])) return false;
        return true;
    }
}
bool Ordered(const Model& a, const Model& b) { return a.kind <= Model::kNumber && b.kind <= Model::kNumber; }
double Num(const Model& m) { return m.kind == Model::kNumber ? m.number : 0; }
// Empty counts as 0 against a number, so empty is less than 3. Texts compare only with texts;
// every other pairing is false, in LessEqual too, even where Equal holds, as for two identical
// piles.
bool Less(const Model& a, const Model& b) {
    if (Ordered(a, b)) return Num(a) < Num(b);
    return a.kind == Model::kText && b.kind == Model::kText && a.text < b.text;
}
bool LessEqual(const Model& a, const Model& b) {
    if (Ordered(a, b)) return Num(a) <= Num(b);
    return a.kind == Model::kText && b.kind == Model::kText && a.text <= b.text;
}

// Stricter than Equal: the type must match exactly, so an empty value where the model has 0 is a
// failure.
void Check(const QelData& v, const Model& m) {
    switch (m.kind) {
    case Model::kEmpty: QEL_FUZZ_CHECK(v.GetType() == QelData::TYPE_EMPTY); break;
    case Model::kNumber:
        QEL_FUZZ_CHECK(v.GetType() == QelData::TYPE_NUMBER && v.GetDoubleValue() == m.number);
        break;
    case Model::kText: QEL_FUZZ_CHECK(v.GetType() == QelData::TYPE_TEXT && v.GetText() == m.text); break;
    case Model::kPile:
        QEL_FUZZ_CHECK(v.GetType() == QelData::TYPE_PILE);
        QEL_FUZZ_CHECK(v.PileSize() == static_cast<int32_t>(m.entries.size()));
        // Entries count from 1, so index 0 and the one just past the size must both give null.
        QEL_FUZZ_CHECK(v.PileAt(0) == nullptr && v.PileAt(v.PileSize() + 1) == nullptr);
        for (size_t i = 0; i < m.entries.size(); ++i) Check(*v.PileAt(static_cast<int32_t>(i + 1)), m.entries[i]);
        break;
    case Model::kMatrix: {
        QEL_FUZZ_CHECK(v.GetType() == QelData::TYPE_MATRIX && v.MatrixColumns() == m.columns);
        QEL_FUZZ_CHECK(v.MatrixRows() == static_cast<int32_t>(m.rows.size()));
        double choice = 0, weight = 0;
        for (size_t i = 0; i < m.rows.size(); ++i) {
            QEL_FUZZ_CHECK(v.MatrixRow(static_cast<int32_t>(i + 1), choice, weight));
            QEL_FUZZ_CHECK(choice == m.rows[i].first && weight == m.rows[i].second);
        }
        QEL_FUZZ_CHECK(!v.MatrixRow(static_cast<int32_t>(m.rows.size() + 1), choice, weight));
        break;
    }
    }
}

// An entry index: mostly near the pile's size, now and then wild.
int32_t Index(qelfuzz::Input& in) {
    const uint8_t b = in.Byte();
    // Gives -2 to 21, so the indexes just outside a small pile come up often: byte 27 gives 27 %
    // 24 - 2 = 1.
    if (b < 0xF0) return static_cast<int32_t>(b % 24) - 2;
    const int32_t wild[] = {65535, 65536, 65537, INT32_MAX, INT32_MIN, -65536, 1 << 20};
    return wild[b % std::size(wild)];
}

// Halves from -64 to 63.5 are exact in a double and never NaN, so the checks can compare with ==.
double Value(qelfuzz::Input& in) { return static_cast<int8_t>(in.Byte()) / 2.0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qel::engine::Engine* engine = new qel::engine::Engine;  // the entry points' engine
    engine->ClearTrace();
    qelfuzz::Input in(data, size);
    QelData v[4];
    Model m[4];
    constexpr size_t kMostWeight = 4000;
    for (int step = 0; step < 200 && !in.Done(); ++step) {
        const uint8_t op = in.Byte();
        const uint8_t regs = in.Byte();
        // Two bits each, lowest first: 0x1B gives r = 3, s = 2, d = 1. They may coincide, which is
        // how a value gets used on itself.
        const int r = regs & 3, s = (regs >> 2) & 3, d = (regs >> 4) & 3;
        switch (op % 16) {
        case 0: {
            const double x = Value(in);
            v[r].SetDoubleValue(x);
            if (m[r].kind != Model::kNumber) m[r] = Model();
            m[r].kind = Model::kNumber;
            m[r].number = x;
            break;
        }
        case 1: {
            const std::string t = in.Text(6);
            v[r] = QelData(t.data(), static_cast<int32_t>(t.size()));
            m[r] = Model();
            m[r].kind = Model::kText;
            m[r].text = t;
            break;
        }
        case 2:  // in front
            // Leaving here skips the step on both sides, so class and model stay in agreement.
            if (m[r].Weight() + m[s].Weight() > kMostWeight) break;
            QEL_FUZZ_CHECK(v[r].AddPile(v[s]));
            {
                // Copied first because s may be r: MakePile would wipe a number 5 before it could
                // become the only entry of its own pile.
                Model copy = m[s];
                m[r].MakePile();
                m[r].entries.insert(m[r].entries.begin(), std::move(copy));
            }
            break;
        case 3:  // at the end
            if (m[r].Weight() + m[s].Weight() > kMostWeight) break;
            v[r].PileAppend(v[s]);
            {
                Model copy = m[s];
                m[r].MakePile();
                m[r].entries.push_back(std::move(copy));
            }
            break;
        case 4: {
            const int32_t i = Index(in);
            const bool there = m[r].kind == Model::kPile && i >= 1 && i <= static_cast<int32_t>(m[r].entries.size());
            QEL_FUZZ_CHECK(v[r].PileEntry(i, v[d]) == there);
            // The temporary is complete before the assignment, so d may be r and the pile may be
            // replaced by its own entry.
            if (there) m[d] = Model(m[r].entries[static_cast<size_t>(i - 1)]);
            break;
        }
        case 5: {
            const int32_t i = Index(in);
            const bool there = m[r].kind == Model::kPile && i >= 1 && i <= static_cast<int32_t>(m[r].entries.size());
            if (m[r].Weight() + m[s].Weight() > kMostWeight) break;
            // On an index out of range the call must return false, and the check after the step
            // shows that the pile stayed as it was.
            QEL_FUZZ_CHECK(v[r].PileSet(i, v[s]) == there);
            if (there) m[r].entries[static_cast<size_t>(i - 1)] = Model(m[s]);
            break;
        }
        case 6: {
            const int32_t i = Index(in);
            const bool there = m[r].kind == Model::kPile && i >= 1 && i <= static_cast<int32_t>(m[r].entries.size());
            QEL_FUZZ_CHECK(v[r].PileRemove(i) == there);
            if (there) m[r].entries.erase(m[r].entries.begin() + (i - 1));
            break;
        }
        case 7:
            // Whatever the kind was, the result is a pile without entries, not an empty value.
            v[r].PileClear();
            m[r] = Model();
            m[r].kind = Model::kPile;
            break;
        case 8: {  // SETPILEINDEX: one past the end appends, further out pads with empty values
            const int32_t i = Index(in);
            // The longest padding once, on a light value; otherwise a size the checks walk quickly.
            const size_t weight = m[r].Weight() + m[s].Weight();
            // Index 65536 passes only while both values together weigh at most 64; the result then
            // weighs over 65536, which keeps it out of further piling. Other large indexes are
            // skipped, while zero and negative ones go through to show that they change nothing.
            if (i == 65536 ? weight > 64 : i > 0 && weight + static_cast<size_t>(i) > kMostWeight) break;
            std::vector<QelData> slots{v[r], QelData(static_cast<double>(i)), v[s]};
            SETPILEINDEX(3, slots.data(), 0, nullptr, -1);
            v[r] = std::move(slots[0]);
            if (i >= 1 && i <= 65536) {
                Model value = m[s];
                m[r].MakePile();
                // With two entries and i = 5, the resize adds three empty ones and the last of
                // them then takes the value.
                if (static_cast<size_t>(i) > m[r].entries.size()) m[r].entries.resize(static_cast<size_t>(i));
                m[r].entries[static_cast<size_t>(i - 1)] = std::move(value);
            }
            break;
        }
        case 9: {
            const int32_t columns = in.Byte() % 5;
            v[r].SetType(QelData::TYPE_MATRIX, columns);
            m[r] = Model();
            m[r].kind = Model::kMatrix;
            m[r].columns = columns;
            break;
        }
        case 10: {  // ADDROW
            const double choice = Value(in), weight = Value(in);
            std::vector<QelData> slots{v[r], QelData(), QelData(choice), QelData(weight)};
            ADDROW(4, slots.data(), 0, nullptr, -1);
            v[r] = std::move(slots[0]);
            // A value of another kind is replaced by a matrix of 0 columns; an existing matrix
            // keeps its column count.
            if (m[r].kind != Model::kMatrix) {
                m[r] = Model();
                m[r].kind = Model::kMatrix;
            }
            m[r].rows.emplace_back(choice, weight);
            break;
        }
        case 11: {  // EVALMATRIX: the heaviest row, ties to the first
            // The -7 in the result slot must survive when the value is no matrix or has no rows.
            std::vector<QelData> slots{v[r], QelData(), QelData(-7.0)};
            EVALMATRIX(3, slots.data(), 0, nullptr, -1);
            double want = -7;
            if (m[r].kind == Model::kMatrix && !m[r].rows.empty()) {
                auto best = m[r].rows.begin();
                for (auto it = m[r].rows.begin(); it != m[r].rows.end(); ++it)
                    if (it->second > best->second) best = it;
                // The result is the choice plus one: rows (2, 1.5), (4, 3), (6, 3) give 5, since
                // the strict comparison keeps the first of the two heaviest.
                want = best->first + 1;
            }
            QEL_FUZZ_CHECK(slots[2].GetType() == QelData::TYPE_NUMBER && slots[2].GetDoubleValue() == want);
            Check(slots[0], m[r]);
            break;
        }
        case 12:
            v[r] = v[s];
            m[r] = Model(m[s]);
            break;
        case 13: {  // a copy of an entry of the value itself
            // The pointer leads into v[s] itself, so with r equal to s the assignment overwrites
            // the pile that holds its source.
            const QelData* e = v[s].PileAt(1);
            if (!e) break;
            v[r] = *e;
            m[r] = Model(m[s].entries[0]);
            break;
        }
        case 14: {
            if (r == s) break;
            v[r] = std::move(v[s]);
            // The moved-from value is set to empty on both sides, so the checks don't depend on
            // what a move leaves behind.
            v[s] = QelData();
            m[r] = std::move(m[s]);
            m[s] = Model();
            break;
        }
        default:
            QEL_FUZZ_CHECK((v[r] == v[s]) == Equal(m[r], m[s]));
            QEL_FUZZ_CHECK((v[r] < v[s]) == Less(m[r], m[s]));
            QEL_FUZZ_CHECK((v[r] <= v[s]) == LessEqual(m[r], m[s]));
            QEL_FUZZ_CHECK((v[r] > v[s]) == Less(m[s], m[r]));
            break;
        }
        // All four are checked, not just the one changed, so that a change reaching another copy
        // shows at the step that caused it.
        for (int k = 0; k < 4; ++k) Check(v[k], m[k]);
    }
    return 0;
}
