#pragma once
// One module's binding of the engine library: loaded by full path, its exports bound all or
// none, the four callbacks, and the window that receives the callbacks' messages. Each
// launcher module (control, plug-in) holds its own copy.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine_api.h"

namespace qellaunch {

struct QellogRecord {
    int32_t situ, type, value;
};

// Runs this thread's waiting messages while another load on it is in progress, for at most
// `limitMs`; stops as soon as no message is waiting.
void PumpWhileLoading(const std::atomic<bool>& loading, DWORD limitMs);

class EngineBinding {
public:
    struct Callbacks {
        QellogToAspCallback qellogToAsp;
        TerminatedCallback terminated;
        PushPopUJ3Callback pushPopUJ3;
        GetUJ4MemCallback getUJ4Mem;
    };
    // Loads "<folder>/tirnel.dll" and binds every export; false (nothing kept, nothing called)
    // when any is missing. Then TirnelDLLInit and the four callback setters, in that order.
    bool Load(const std::string& folder, const Callbacks& callbacks);
    // TirnelDLLFree, then the library is freed and every slot emptied.
    void Unload();
    bool Bound() const { return module_.load() != nullptr; }
    template <class F>
    F Get(int slot) const {
        return reinterpret_cast<F>(slots_[slot].load());
    }
    bool Has(int slot) const { return slots_[slot].load() != nullptr; }
    // Whether the engine runs: bound and IsTirnelStopped gives 0.
    bool Running() const;

    // The callbacks' target: the window of `owner` as `windowOf` tells it, or none.
    void SetTarget(const void* owner, HWND (*windowOf)(const void*));
    // Forgets the target when it is `owner` (a destroyed control must not be reached).
    void ClearTarget(const void* owner);

    // The record carried by a 0x802D message, taken once.
    std::optional<QellogRecord> TakeRecord(LPARAM id);
    void DropRecords();

    void PostQellogToAsp(int32_t situ, int32_t type, int32_t value);
    void PostTerminated();
    void PushPopUJ3(void* buffer, int32_t push);
    int32_t GetUJ4Mem(void** out);

private:
    // The target's window; the caller holds targetMutex_.
    HWND TargetWindowLocked() const;

    std::atomic<HMODULE> module_{nullptr};
    std::atomic<void*> slots_[kSlotCount] = {};
    mutable std::mutex targetMutex_;
    const void* owner_ = nullptr;
    HWND (*windowOf_)(const void*) = nullptr;
    std::mutex recordMutex_;
    std::map<LPARAM, QellogRecord> records_;
    LPARAM nextRecord_ = 1;
    unsigned char uj3_[kUJ3Size] = {};
    unsigned char uj4_[kUJ4Size] = {};
};

}  // namespace qellaunch
