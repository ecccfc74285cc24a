#include "QelData.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "qel/surface.h"

namespace {
QelData::KindResolver g_kindOf = nullptr;

std::string FormatNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
}  // namespace

void QelData::SetKindResolver(KindResolver r) { g_kindOf = r; }

QelData::QelData(int32_t id, IDtype t) noexcept : id_(id) {
    switch (t) {
        case IDT_KID: type_ = TYPE_KID; break;
        case IDT_AID: type_ = TYPE_AID; break;
        case IDT_DEX: type_ = TYPE_DEX; break;
        default: type_ = TYPE_KID; break;
    }
}

QelData::QelData(const char* text, int32_t length) : type_(TYPE_TEXT) {
    if (text && length > 0) heap().text.assign(text, static_cast<size_t>(length));
}

QelData::Heap* QelData::CopyHeap(const Heap& h) { return new Heap(h); }

void QelData::FreeHeap(Heap* h) noexcept { delete h; }

QelData& QelData::AssignWithHeap(const QelData& o) {
    if (this == &o) return *this;
    // Copied whole before the old heap part goes: `o` may live inside it.
    QelData copy(o);
    return *this = std::move(copy);
}

QelData::Heap& QelData::heap() {
    if (!heap_) heap_ = new Heap;
    return *heap_;
}

void QelData::clearPayload() {
    delete heap_;
    heap_ = nullptr;
    id_ = -1;
    value_ = 0.0;
    sit_ = SITID();
    ref_ = tRef();
    textKind_ = -1;
}

void QelData::SetType(int32_t type, int32_t n) {
    if (type == TYPE_MATRIX) {
        clearPayload();
        type_ = TYPE_MATRIX;
        id_ = n;
        heap();
        return;
    }
    if (type == TYPE_EMPTY) {
        clearPayload();
        type_ = TYPE_EMPTY;
        return;
    }
    type_ = type;
}

bool QelData::hasNumeric() const {
    switch (type_) {
        case TYPE_EMPTY:
        case TYPE_NUMBER:
        case TYPE_KID:
        case TYPE_AID:
        case TYPE_DEX: return true;
        default: return false;
    }
}

double QelData::numeric() const {
    switch (type_) {
        case TYPE_NUMBER: return value_;
        case TYPE_KID:
        case TYPE_AID:
        case TYPE_DEX: return id_;
        default: return 0.0;
    }
}

void QelData::SetDoubleValue(double v) {
    if (type_ != TYPE_NUMBER) {
        clearPayload();
        type_ = TYPE_NUMBER;
    }
    value_ = v;
}

std::string QelData::GetText() const {
    switch (type_) {
        case TYPE_TEXT: return heap_ ? heap_->text : std::string();
        case TYPE_EMPTY: return std::string();
        case TYPE_NUMBER: return FormatNumber(value_);
        default: return std::string();
    }
}

bool QelData::AddPile(const QelData& v) {
    QelData copy(v);  // v may be an entry of this very pile
    if (type_ != TYPE_PILE) {
        clearPayload();
        type_ = TYPE_PILE;
    }
    heap().items.push_back(std::move(copy));
    return true;
}

int32_t QelData::PileSize() const {
    return (type_ == TYPE_PILE && heap_) ? static_cast<int32_t>(heap_->items.size()) : 0;
}

const QelData* QelData::PileAt(int32_t i) const {
    const int32_t n = PileSize();
    if (i < 1 || i > n) return nullptr;
    return &heap_->items[static_cast<size_t>(n - i)];
}

bool QelData::PileEntry(int32_t i, QelData& result) const {
    const QelData* e = PileAt(i);
    if (!e) return false;
    if (e != &result) result = *e;
    return true;
}

bool QelData::PileSet(int32_t i, const QelData& v) {
    const int32_t n = PileSize();
    if (i < 1 || i > n) return false;
    heap_->items[static_cast<size_t>(n - i)] = v;
    return true;
}

bool QelData::PileRemove(int32_t i) {
    const int32_t n = PileSize();
    if (i < 1 || i > n) return false;
    heap_->items.erase(heap_->items.begin() + (n - i));
    return true;
}

void QelData::PileClear() {
    clearPayload();
    type_ = TYPE_PILE;
}

void QelData::PileAppend(const QelData& v) {
    QelData copy(v);
    if (type_ != TYPE_PILE) {
        clearPayload();
        type_ = TYPE_PILE;
    }
    auto& items = heap().items;
    items.insert(items.begin(), std::move(copy));
}

int32_t QelData::MatrixRows() const {
    return (type_ == TYPE_MATRIX && heap_) ? static_cast<int32_t>(heap_->items.size()) : 0;
}

bool QelData::MatrixRow(int32_t i, double& choice, double& weight) const {
    if (i < 1 || i > MatrixRows()) return false;
    const QelData& row = heap_->items[static_cast<size_t>(i - 1)];
    choice = row.value_;
    weight = row.min_;
    return true;
}

void QelData::MatrixAddRow(double choice, double weight) {
    if (type_ != TYPE_MATRIX) SetType(TYPE_MATRIX, 0);
    QelData row(choice);
    row.min_ = weight;  // a row is its choice and its weight
    heap().items.push_back(std::move(row));
}

int32_t QelData::ChainSize() const {
    if (type_ == TYPE_CHAIN) return heap_ ? static_cast<int32_t>(heap_->items.size()) : 0;
    return type_ == TYPE_DEX ? 1 : 0;
}

const QelData* QelData::ChainAt(int32_t i) const {
    if (type_ == TYPE_DEX) return i == 1 ? this : nullptr;
    if (type_ != TYPE_CHAIN || !heap_ || i < 1 || i > static_cast<int32_t>(heap_->items.size())) return nullptr;
    return &heap_->items[static_cast<size_t>(i - 1)];
}

void QelData::BuildFromUL3Info(int32_t kind, int32_t length, const char* text) {
    clearPayload();
    type_ = TYPE_TEXT;
    textKind_ = kind;
    if (text && length > 0) heap().text.assign(text, static_cast<size_t>(length));
}

QelData QelData::GetValue(CSurface* surface, const QelData& attribute) const {
    QelData out;
    if (surface && type_ == TYPE_OBJECT) surface->GetObjectAttribute(sit_, attribute, out);
    return out;
}

void QelData::SetValue(CSurface* surface, const QelData& attribute, const QelData& value) const {
    if (surface && type_ == TYPE_OBJECT) surface->SetObjectAttribute(sit_, attribute, value);
}

namespace {
bool EmptyEquals(const QelData& other) {
    switch (other.GetType()) {
        case QelData::TYPE_EMPTY: return true;
        case QelData::TYPE_NUMBER: return other.GetDoubleValue() == 0.0;
        case QelData::TYPE_OBJECT: return other.GetSITID().IsNone();
        case QelData::TYPE_TEXT: return other.GetText().empty();
        case QelData::TYPE_PILE: return other.PileSize() == 0;
        default: return false;
    }
}
}  // namespace

bool QelData::operator==(const QelData& o) const {
    if (type_ == TYPE_EMPTY) return EmptyEquals(o);
    if (o.type_ == TYPE_EMPTY) return EmptyEquals(*this);
    if (type_ == TYPE_OBJECT || o.type_ == TYPE_OBJECT) {
        if (type_ == TYPE_OBJECT && o.type_ == TYPE_OBJECT) return sit_ == o.sit_;
        const QelData& obj = type_ == TYPE_OBJECT ? *this : o;
        const QelData& other = type_ == TYPE_OBJECT ? o : *this;
        if (other.type_ == TYPE_KID && g_kindOf && !obj.sit_.IsNone()) return g_kindOf(obj.sit_) == other.id_;
        return false;
    }
    if (type_ == TYPE_TEXT || o.type_ == TYPE_TEXT) return type_ == o.type_ && GetText() == o.GetText();
    if (type_ == TYPE_TIMER || o.type_ == TYPE_TIMER) return type_ == o.type_ && ref_ == o.ref_;
    if (type_ == TYPE_PILE || o.type_ == TYPE_PILE || type_ == TYPE_CHAIN || o.type_ == TYPE_CHAIN ||
        type_ == TYPE_MATRIX || o.type_ == TYPE_MATRIX) {
        if (type_ != o.type_ || id_ != o.id_) return false;
        const size_t n = heap_ ? heap_->items.size() : 0;
        const size_t m = o.heap_ ? o.heap_->items.size() : 0;
        if (n != m) return false;
        for (size_t k = 0; k < n; ++k) {
            if (!(heap_->items[k] == o.heap_->items[k])) return false;
            // A matrix row is its choice and its weight: rows that differ in weight differ.
            if (type_ == TYPE_MATRIX && heap_->items[k].min_ != o.heap_->items[k].min_) return false;
        }
        return true;
    }
    return numeric() == o.numeric();
}

bool QelData::operator<(const QelData& o) const {
    if (hasNumeric() && o.hasNumeric()) return numeric() < o.numeric();
    if (type_ == TYPE_TEXT && o.type_ == TYPE_TEXT) return GetText() < o.GetText();
    return false;
}

// Values without an order (objects, piles, a text against a number) and NaN compare false
// every way, so <= is not the negation of >.
bool QelData::operator<=(const QelData& o) const {
    if (hasNumeric() && o.hasNumeric()) return numeric() <= o.numeric();
    if (type_ == TYPE_TEXT && o.type_ == TYPE_TEXT) return GetText() <= o.GetText();
    return false;
}

QelData QelData::operator+(const QelData& o) const {
    if (type_ == TYPE_DEX || type_ == TYPE_CHAIN) {
        QelData chain;
        chain.type_ = TYPE_CHAIN;
        auto& items = chain.heap().items;
        if (type_ == TYPE_CHAIN && heap_)
            items = heap_->items;
        else
            items.push_back(*this);
        items.push_back(o);
        return chain;
    }
    if (type_ == TYPE_TEXT || o.type_ == TYPE_TEXT) {
        std::string s = GetText() + o.GetText();
        return QelData(s.data(), static_cast<int32_t>(s.size()));
    }
    return QelData(numeric() + o.numeric());
}

QelData QelData::operator-(const QelData& o) const { return QelData(numeric() - o.numeric()); }
QelData QelData::operator*(const QelData& o) const { return QelData(numeric() * o.numeric()); }
QelData QelData::operator/(const QelData& o) const {
    // A division by zero gives 0 rather than an infinity that would spread through scripts.
    const double d = o.numeric();
    return QelData(d == 0.0 ? 0.0 : numeric() / d);
}
QelData QelData::operator-() const { return QelData(-numeric()); }
