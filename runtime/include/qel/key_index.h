#pragma once
// The element's dispatch by key, one index for all its levels: for each key, what the levels'
// own searches would run first (the most derived level first, each level's entries in ascending
// order, then that level's own change handler for the value-changed key). The most derived level
// owns it; it is made from the entries at the first lookup after Init, and again after the
// engine was handed an entry to rewrite in place (GetLogicEntryPtr).
#include <cstdint>

#include "qel/export.h"
#include "qel/types.h"

class CElementLogique;
struct _UNIPARAM;

namespace qel {

class QEL_EXPORT KeyIndex {
public:
    using Handler = bool (*)(CElementLogique*, _UNIPARAM*);
    // Adds what the levels hold, the most derived first (each level: Add its entries in order,
    // then AddChangeHandler if it maps the value-changed key, then its base's).
    using Builder = void (*)(CElementLogique*, KeyIndex&);

    // What runs for a key: the entry's trampoline (from the entry at `entry`) or the level's
    // change handler (entry kHandler); nothing when `run` is null.
    struct Target {
        Handler run;
        int32_t entry;
    };
    static constexpr int32_t kNone = -1;     // no level holds the key
    static constexpr int32_t kHandler = -2;  // the value-changed key runs the change handler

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

    Target Lookup(uint32_t key) const {
        for (uint32_t i = (key * kMultiplier) >> shift_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return Target{s.run, s.entry};
            if (s.key == kEmptyKey) return Target{nullptr, kNone};
        }
    }
    // Lookup, made up to date first.
    Target Find(CElementLogique* e, uint32_t key) {
        if (!ready_) Rebuild(e);
        return Lookup(key);
    }

    // While building: the first target given for a key is kept.
    void Add(uint32_t key, int32_t entry, Handler trampoline);
    void AddChangeHandler(Handler handler);

private:
    struct Slot {
        uint32_t key;
        int32_t entry;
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
