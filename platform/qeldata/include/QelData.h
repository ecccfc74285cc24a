#pragma once
// The engine's value: a number with bounds, an identifier, an object, a text, a timer,
// a pile of values, a decision matrix or a chain of movement codes.
#include <cstdint>
#include <string>
#include <vector>

#include "qel/export.h"
#include "qel/types.h"

class CSurface;

class QEL_EXPORT QelData {
public:
    enum : int32_t {
        TYPE_EMPTY = 0,
        TYPE_NUMBER = 2,
        TYPE_OBJECT = 3,
        TYPE_PILE = 4,
        TYPE_KID = 5,
        TYPE_AID = 6,
        TYPE_DEX = 7,    // one movement code
        TYPE_CHAIN = 8,  // movement codes and their operands joined with +
        TYPE_TIMER = 9,
        TYPE_MATRIX = 13,
        TYPE_TEXT = 15,
    };

    QelData() noexcept = default;
    QelData(double v) noexcept : type_(TYPE_NUMBER), value_(v) {}  // NOLINT: numbers convert freely
    QelData(int32_t id, IDtype t) noexcept;
    QelData(const SITID& s) noexcept : type_(TYPE_OBJECT), sit_(s) {}  // NOLINT
    QelData(const char* text, int32_t length);
    QelData(const tRef& r) noexcept : type_(TYPE_TIMER), ref_(r) {}  // NOLINT
    // Copies and moves are inline: a value without a heap part (numbers, identifiers, objects,
    // timers) is copied field by field, and a move only hands the heap part over.
    QelData(const QelData& o)
        : type_(o.type_), id_(o.id_), value_(o.value_), min_(o.min_), max_(o.max_), sit_(o.sit_), ref_(o.ref_),
          textKind_(o.textKind_), heap_(o.heap_ ? CopyHeap(*o.heap_) : nullptr) {}
    QelData(QelData&& o) noexcept
        : type_(o.type_), id_(o.id_), value_(o.value_), min_(o.min_), max_(o.max_), sit_(o.sit_), ref_(o.ref_),
          textKind_(o.textKind_), heap_(o.heap_) {
        o.heap_ = nullptr;
    }
    QelData& operator=(const QelData& o) {
        if (heap_ || o.heap_) return AssignWithHeap(o);
        CopyFields(o);
        return *this;
    }
    QelData& operator=(QelData&& o) noexcept {
        if (this == &o) return *this;
        Heap* old = heap_;  // freed last: `o` may live inside it (an entry of this pile)
        CopyFields(o);
        heap_ = o.heap_;
        o.heap_ = nullptr;
        if (old) FreeHeap(old);
        return *this;
    }
    ~QelData() {
        if (heap_) FreeHeap(heap_);
    }

    int32_t GetType() const { return type_; }
    // SetType(TYPE_MATRIX, n): an empty matrix of n columns; SetType(0, -1): empty again.
    void SetType(int32_t type, int32_t n);

    double GetDoubleValue() const { return type_ == TYPE_NUMBER ? value_ : numeric(); }
    void SetDoubleValue(double v);
    double GetDoubleMinValue() const { return min_; }
    void SetDoubleMinValue(double v) { min_ = v; }
    double GetDoubleMaxValue() const { return max_; }
    void SetDoubleMaxValue(double v) { max_ = v; }

    int32_t GetAID() const { return type_ == TYPE_AID ? id_ : -1; }
    int32_t GetKID() const { return type_ == TYPE_KID ? id_ : -1; }
    int32_t GetID() const { return id_; }  // the number of any identifier value
    const SITID& GetSITID() const { return sit_; }
    const tRef& GetTimer() const { return ref_; }
    std::string GetText() const;
    bool IsEmpty() const { return type_ == TYPE_EMPTY; }
    bool IsObject() const { return type_ == TYPE_OBJECT; }

    // Piles: entries numbered from 1; AddPile puts the new value in front as entry 1.
    bool AddPile(const QelData& v);
    bool PileEntry(int32_t i, QelData& result) const;  // result unchanged when i is absent
    int32_t PileSize() const;
    const QelData* PileAt(int32_t i) const;  // null when absent
    bool PileSet(int32_t i, const QelData& v);
    bool PileRemove(int32_t i);  // later entries move down
    void PileClear();            // an empty pile
    void PileAppend(const QelData& v);  // as the new last entry (for building in reading order)

    // Decision matrix rows: (choice, weight) in the order added.
    int32_t MatrixColumns() const { return type_ == TYPE_MATRIX ? id_ : 0; }
    int32_t MatrixRows() const;
    bool MatrixRow(int32_t i, double& choice, double& weight) const;  // i from 1
    void MatrixAddRow(double choice, double weight);

    // Movement chain: the codes and operands joined with +, in order.
    int32_t ChainSize() const;
    const QelData* ChainAt(int32_t i) const;  // i from 1

    void BuildFromUL3Info(int32_t kind, int32_t length, const char* text);
    // The kind the text was built with by BuildFromUL3Info; -1 for any other value.
    int32_t GetTextKind() const { return textKind_; }

    // Another element's attribute, through the engine (this value designates the object).
    QelData GetValue(CSurface* surface, const QelData& attribute) const;
    void SetValue(CSurface* surface, const QelData& attribute, const QelData& value) const;

    bool operator==(const QelData& o) const;
    bool operator<(const QelData& o) const;
    bool operator>(const QelData& o) const { return o < *this; }
    bool operator<=(const QelData& o) const;
    bool operator>=(const QelData& o) const { return o <= *this; }
    QelData operator+(const QelData& o) const;
    QelData operator-(const QelData& o) const;
    QelData operator*(const QelData& o) const;
    QelData operator/(const QelData& o) const;
    QelData operator-() const;

    // The engine tells the value class which kind each object has, so that an object can
    // be compared with a kind identifier.
    using KindResolver = int32_t (*)(const SITID&);
    static void SetKindResolver(KindResolver r);

private:
    struct Heap {
        std::string text;
        std::vector<QelData> items;  // piles are stored last entry first
    };
    Heap& heap();
    static Heap* CopyHeap(const Heap& h);
    static void FreeHeap(Heap* h) noexcept;
    QelData& AssignWithHeap(const QelData& o);
    void CopyFields(const QelData& o) {
        type_ = o.type_;
        id_ = o.id_;
        value_ = o.value_;
        min_ = o.min_;
        max_ = o.max_;
        sit_ = o.sit_;
        ref_ = o.ref_;
        textKind_ = o.textKind_;
    }
    double numeric() const;
    bool hasNumeric() const;
    void clearPayload();

    int32_t type_ = TYPE_EMPTY;
    int32_t id_ = -1;
    double value_ = 0.0;
    double min_ = 0.0;
    double max_ = 0.0;
    SITID sit_;
    tRef ref_;
    int32_t textKind_ = -1;  // fills the padding before heap_: the value keeps its size
    Heap* heap_ = nullptr;
};
