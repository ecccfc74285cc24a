/*
 * Maps attribute identifiers to their targets in a hash table with linear probing. Add calls Grow
 * before the table could pass half full, so a probe always ends at a match or a free slot.
 */
#include "qel/attribute_index.h"

#include <bit>

namespace qel {

AttributeIndex::~AttributeIndex() { delete[] slots_; }

void AttributeIndex::Grow() {
    const uint32_t capacity = slots_ ? (mask_ + 1) * 2 : 16;
    Slot* old = slots_;
    const uint32_t oldCapacity = slots_ ? mask_ + 1 : 0;
    slots_ = new Slot[capacity]();
    mask_ = capacity - 1;
    // Capacity 16 gives mask 15 and shift 28: the product's top four bits choose the starting
    // slot.
    shift_ = 32 - static_cast<uint32_t>(std::countr_zero(capacity));
    count_ = 0;
    for (uint32_t i = 0; i < oldCapacity; ++i)
        if (old[i].used) Add(old[i].aid, old[i].target.offset, old[i].target.postsChange);
    delete[] old;
}

void AttributeIndex::Add(int32_t aid, uint32_t offset, bool postsChange) {
    if (!slots_ || 2 * (count_ + 1) > mask_ + 1) Grow();
    for (uint32_t i = (static_cast<uint32_t>(aid) * kMultiplier) >> shift_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.used && s.aid == aid) return;  // a more derived level, or an earlier listing, serves it
        if (!s.used) {
            s = Slot{aid, true, Target{offset, postsChange}};
            ++count_;
            return;
        }
    }
}

}  // namespace qel
