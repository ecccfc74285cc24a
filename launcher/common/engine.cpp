/*
 * Binds the engine library into the process and carries its callbacks back to a window. Load fills
 * the slot table that Get reads, and Unload empties it again. PostQellogToAsp keeps its three
 * numbers in records_ and sends only an id in the window message; the receiver trades that id for
 * the numbers through TakeRecord. targetMutex_ guards the target and recordMutex_ the records;
 * where both are held, targetMutex_ is taken first.
 */
#include "engine.h"

#include <cstring>

namespace qellaunch {

void PumpWhileLoading(const std::atomic<bool>& loading, DWORD limitMs) {
    const DWORD start = GetTickCount();
    MSG msg;
    bool got = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    // The unsigned difference stays right when the tick count wraps: start 0xFFFFFFF0 and now 0x10
    // give 32 ms.
    while (got && loading && GetTickCount() - start < limitMs) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        got = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    }
}

bool EngineBinding::Load(const std::string& folder, const Callbacks& callbacks) {
    // With a library already bound this returns true and leaves the earlier callbacks in place.
    if (module_.load() || folder.empty()) return module_.load() != nullptr;
    const std::string path = folder + "/tirnel.dll";
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) return false;
    // Addresses are gathered here first, so a missing export leaves slots_ untouched.
    void* found[kSlotCount];
    for (int i = 0; i < kSlotCount; ++i) {
        found[i] = reinterpret_cast<void*>(GetProcAddress(module, kExportNames[i]));
        if (!found[i]) {
            FreeLibrary(module);
            return false;
        }
    }
    for (int i = 0; i < kSlotCount; ++i) slots_[i] = found[i];
    module_ = module;
    Get<FnInit>(kTirnelDLLInit)(module);
    Get<FnSetQellogToAsp>(kSetQellogToAspCallback)(callbacks.qellogToAsp);
    Get<FnSetTerminated>(kSetTirnelTerminatedCallback)(callbacks.terminated);
    Get<FnSetPushPopUJ3>(kSetPushPopUJ3Callback)(callbacks.pushPopUJ3);
    Get<FnSetGetUJ4Mem>(kSetGetUJ4MemCallback)(callbacks.getUJ4Mem);
    return true;
}

void EngineBinding::Unload() {
    HMODULE module = module_.load();
    if (!module) return;
    // The engine's own clean-up must run while its code is still mapped; the slots are emptied
    // before FreeLibrary so that Get gives null rather than an address in a freed library.
    if (auto free = Get<FnFree>(kTirnelDLLFree)) free();
    for (auto& slot : slots_) slot = nullptr;
    module_ = nullptr;
    FreeLibrary(module);
    DropRecords();
}

bool EngineBinding::Running() const {
    auto stopped = Get<FnIsStopped>(kIsTirnelStopped);
    return stopped && stopped() == 0;
}

void EngineBinding::SetTarget(const void* owner, HWND (*windowOf)(const void*)) {
    std::lock_guard lock(targetMutex_);
    owner_ = owner;
    windowOf_ = windowOf;
}

void EngineBinding::ClearTarget(const void* owner) {
    std::lock_guard lock(targetMutex_);
    if (owner_ == owner) {
        owner_ = nullptr;
        windowOf_ = nullptr;
    }
}

HWND EngineBinding::TargetWindowLocked() const { return owner_ && windowOf_ ? windowOf_(owner_) : nullptr; }

void EngineBinding::PostQellogToAsp(int32_t situ, int32_t type, int32_t value) {
    // The target is looked up and posted to under one lock so that a control being destroyed
    // cannot be reached half-way.
    std::lock_guard lock(targetMutex_);
    HWND hwnd = TargetWindowLocked();
    if (!hwnd) return;
    LPARAM id;
    {
        // The record is stored before the post, because the window's thread may handle the message
        // at once.
        std::lock_guard records(recordMutex_);
        id = nextRecord_++;
        records_[id] = QellogRecord{situ, type, value};
    }
    if (!PostMessageA(hwnd, kMsgQellogToAsp, 0, id)) {
        std::lock_guard records(recordMutex_);
        records_.erase(id);
    }
}

void EngineBinding::PostTerminated() {
    std::lock_guard lock(targetMutex_);
    HWND hwnd = TargetWindowLocked();
    if (hwnd) PostMessageA(hwnd, kMsgTerminated, 0, 0);
}

std::optional<QellogRecord> EngineBinding::TakeRecord(LPARAM id) {
    std::lock_guard lock(recordMutex_);
    auto it = records_.find(id);
    // An id already taken, or dropped by DropRecords, gives nothing.
    if (it == records_.end()) return std::nullopt;
    QellogRecord r = it->second;
    records_.erase(it);
    return r;
}

void EngineBinding::DropRecords() {
    std::lock_guard lock(recordMutex_);
    records_.clear();
}

void EngineBinding::PushPopUJ3(void* buffer, int32_t push) {
    if (!buffer) return;
    // The buffer must hold at least kUJ3Size bytes in either direction.
    if (push) std::memcpy(uj3_, buffer, kUJ3Size);
    else std::memcpy(buffer, uj3_, kUJ3Size);
}

int32_t EngineBinding::GetUJ4Mem(void** out) {
    // The caller gets a pointer into this object, not a copy.
    if (out) *out = uj4_;
    return kUJ4Size;
}

}  // namespace qellaunch
