#include "qel/key_index.h"

#include <algorithm>
#include <bit>

#include "qel/element.h"

namespace qel {

KeyIndex::~KeyIndex() { delete[] slots_; }

void KeyIndex::Rebuild(CElementLogique* e) {
    // At most half full: every entry and one change handler.
    const uint32_t entries = static_cast<uint32_t>(std::max(e->logicCount, 0)) + 1;
    const uint32_t capacity = std::max(8u, std::bit_ceil(2 * entries));
    if (capacity != capacity_) {
        delete[] slots_;
        slots_ = new Slot[capacity];
        capacity_ = capacity;
        mask_ = capacity - 1;
        shift_ = 32 - static_cast<uint32_t>(std::countr_zero(capacity));
    }
    std::fill(slots_, slots_ + capacity_, Slot{kEmptyKey, nullptr});
    if (build_) build_(e, *this);
    ready_ = level_;
}

void KeyIndex::Insert(const Slot& slot) {
    if (slot.key == kEmptyKey) return;  // never dispatched
    for (uint32_t i = (slot.key * kMultiplier) >> shift_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.key == slot.key) return;  // an earlier level or entry holds it
        if (s.key == kEmptyKey) {
            s = slot;
            return;
        }
    }
}

void KeyIndex::Add(uint32_t key, Handler trampoline) { Insert(Slot{key, trampoline}); }

// Only the first that maps the key runs: an entry, or a more derived level's handler.
void KeyIndex::AddChangeHandler(Handler handler) { Insert(Slot{KEY_VALUE_CHANGED, handler}); }

}  // namespace qel
