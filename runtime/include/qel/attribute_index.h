#pragma once
// A class's attributes, all levels at once: for each identifier, the member that the levels'
// own searches would reach first (the most derived level first, each level's table in order),
// as its place in the element, and whether a write of it posts the change message. Tables are
// class data, so each class builds its index once, at the first access of one of its elements.
#include <cstdint>

#include "qel/export.h"

namespace qel {

class QEL_EXPORT AttributeIndex {
public:
    struct Target {
        uint32_t offset;   // of the member from the element's CElementLogique part
        bool postsChange;  // kind 3, and the storing level's rule posts the message
    };

    AttributeIndex() = default;
    AttributeIndex(const AttributeIndex&) = delete;
    AttributeIndex& operator=(const AttributeIndex&) = delete;
    ~AttributeIndex();

    // Null when no level serves the identifier.
    const Target* Find(int32_t aid) const {
        if (!slots_) return nullptr;
        for (uint32_t i = (static_cast<uint32_t>(aid) * kMultiplier) >> shift_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.aid == aid) return &s.target;
        }
    }

    // While building, the most derived level first: the first member given for an identifier is kept.
    void Add(int32_t aid, uint32_t offset, bool postsChange);

private:
    struct Slot {
        int32_t aid;
        bool used;
        Target target;
    };
    static constexpr uint32_t kMultiplier = 0x9E3779B1u;  // Fibonacci hashing

    void Grow();

    Slot* slots_ = nullptr;
    uint32_t mask_ = 0;
    uint32_t shift_ = 32;
    uint32_t count_ = 0;
};

}  // namespace qel
