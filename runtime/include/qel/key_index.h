#pragma once
// The element's dispatch by key, one index for all its levels: for each key, what the levels'
// own searches would run first (the most derived level first, each level's entries in ascending
// order, then that level's own change handler for the value-changed key). The most derived level
// owns it; it is made from the entries at the first lookup after Init, and again after the
// engine was handed an entry to rewrite in place (GetLogicEntryPtr).
#include <cstdint>

#include "qel/export.h"

class CElementLogique;
struct _UNIPARAM;

namespace qel {

class QEL_EXPORT KeyIndex {
public:
    using Handler = bool (*)(CElementLogique*, _UNIPARAM*);
    // Adds what the levels hold, the most derived first (each level: Add its entries in order,
    // then AddChangeHandler if it maps the value-changed key, then its base's).
    using Builder = void (*)(CElementLogique*, KeyIndex&);

    KeyIndex() = default;
    // A copy serves the same class and is made again from the copy's own entries.
    KeyIndex(const KeyIndex& o) : level_(o.level_), build_(o.build_) {}
    // Assignment keeps this element's class and makes the index again.
    KeyIndex& operator=(const KeyIndex&) {
        Invalidate();
        return *this;
    }
    ~KeyIndex();

    // The most derived level takes the index at construction (null drops it at destruction).
    void Adopt(const void* level, Builder build) {
        level_ = level;
        build_ = build;
        ready_ = nullptr;
    }
    bool OwnedBy(const void* level) const { return level_ == level; }
    // Owned by that level and up to date with the entries: Lookup may be used.
    bool ReadyFor(const void* level) const { return ready_ == level; }
    void Invalidate() { ready_ = nullptr; }
    // Makes the index again from the element's entries (the owner's builder).
    void Rebuild(CElementLogique* e);

    // The method that runs for the key: an entry's trampoline, or a level's change handler; null
    // when no level holds the key. Only while ReadyFor the caller.
    Handler Lookup(uint32_t key) const {
        for (uint32_t i = (key * kMultiplier) >> shift_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return s.run;
            if (s.key == kEmptyKey) return nullptr;
        }
    }

    // While building: the first method given for a key is kept.
    void Add(uint32_t key, Handler trampoline);
    void AddChangeHandler(Handler handler);

private:
    struct Slot {
        uint32_t key;
        Handler run;
    };
    // Key -1 runs nothing: it marks free slots.
    static constexpr uint32_t kEmptyKey = 0xFFFFFFFFu;
    static constexpr uint32_t kMultiplier = 0x9E3779B1u;  // Fibonacci hashing

    void Insert(const Slot& slot);

    Slot* slots_ = nullptr;
    uint32_t mask_ = 0;
    uint32_t shift_ = 32;
    uint32_t capacity_ = 0;
    const void* ready_ = nullptr;  // the owner, while the index is up to date
    const void* level_ = nullptr;
    Builder build_ = nullptr;
};

}  // namespace qel
