#include "qel/level.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "qelwin32/win32.h"

namespace qel {

void LevelBlock::CopyTable(int32_t count, const T_IDINFO* table) {
    delete[] idInfo;
    idInfo = nullptr;
    idInfoCount = count > 0 ? count : 0;
    if (idInfoCount == 0) return;
    idInfo = new T_IDINFO[static_cast<size_t>(idInfoCount)];
    if (table)
        std::memcpy(idInfo, table, sizeof(T_IDINFO) * static_cast<size_t>(idInfoCount));
    else
        std::memset(idInfo, 0xFF, sizeof(T_IDINFO) * static_cast<size_t>(idInfoCount));
}

void LevelBlock::IndexKeys(const T_LOGICENTRY* entries, int32_t count) {
    DropKeys();
    if (count < kIndexedEntries || !entries) return;
    keyOrder = new KeyOrder[static_cast<size_t>(count)];
    keyOrderCount = count;
    for (int32_t i = 0; i < count; ++i) keyOrder[i] = KeyOrder{entries[i].key, i};
    std::stable_sort(keyOrder, keyOrder + count, [](const KeyOrder& a, const KeyOrder& b) { return a.key < b.key; });
}

void LevelBlock::DropKeys() {
    delete[] keyOrder;
    keyOrder = nullptr;
    keyOrderCount = 0;
}

int32_t LevelBlock::FindKey(uint32_t key) const {
    const KeyOrder* begin = keyOrder;
    const KeyOrder* end = keyOrder + keyOrderCount;
    const KeyOrder* it = std::lower_bound(begin, end, key, [](const KeyOrder& k, uint32_t v) { return k.key < v; });
    return it != end && it->key == key ? it->offset : -1;
}

namespace {
LevelBlock::KeyOrder* CopyKeys(const LevelBlock::KeyOrder* from, int32_t count) {
    if (!from || count <= 0) return nullptr;
    auto* to = new LevelBlock::KeyOrder[static_cast<size_t>(count)];
    std::copy(from, from + count, to);
    return to;
}
}  // namespace

LevelBlock::LevelBlock(const LevelBlock& o)
    : firstLogic(o.firstLogic),
      firstVariable(o.firstVariable),
      firstExperience(o.firstExperience),
      binding(o.binding) {
    CopyTable(o.idInfoCount, o.idInfo);
    if (!o.idInfo) idInfoCount = 0;
    keyOrder = CopyKeys(o.keyOrder, o.keyOrderCount);
    keyOrderCount = keyOrder ? o.keyOrderCount : 0;
    bound = binding->Load();
}

LevelBlock& LevelBlock::operator=(const LevelBlock& o) {
    if (this == &o) return *this;
    firstLogic = o.firstLogic;
    firstVariable = o.firstVariable;
    firstExperience = o.firstExperience;
    CopyTable(o.idInfoCount, o.idInfo);
    if (!o.idInfo) idInfoCount = 0;
    KeyOrder* keys = CopyKeys(o.keyOrder, o.keyOrderCount);
    DropKeys();
    keyOrder = keys;
    keyOrderCount = keys ? o.keyOrderCount : 0;
    return *this;
}

LevelBlock::~LevelBlock() {
    delete[] idInfo;
    DropKeys();
}

namespace detail {

void EnterLevel(CElementLogique* e, LevelBlock& lb, int32_t entryCount, int32_t attributeCount) {
    lb.firstVariable = e->variableCount;
    lb.firstExperience = e->experienceCount;
    e->variableCount += attributeCount;
    lb.firstLogic = e->logicCount;
    e->logicCount += entryCount;
    if (entryCount > 0) {
        auto* grown = static_cast<T_LOGICENTRY*>(
            std::realloc(e->logicEntries, sizeof(T_LOGICENTRY) * static_cast<size_t>(e->logicCount)));
        if (grown) {
            for (int32_t i = lb.firstLogic; i < e->logicCount; ++i) grown[i] = T_LOGICENTRY{};
            e->logicEntries = grown;
        }
    }
    lb.idInfo = nullptr;
    lb.idInfoCount = 0;
    lb.bound = lb.binding->Load();
}

void LeaveLevel(CElementLogique* e, LevelBlock& lb, int32_t entryCount) {
    e->logicCount -= entryCount;
    lb.DropKeys();
    delete[] lb.idInfo;
    lb.idInfo = nullptr;
    lb.idInfoCount = 0;
    if (lb.bound || lb.binding->policy == BindingPolicy::IgnoreResult) lb.binding->Unload();
    lb.bound = false;
}

void PostValueChanged(CElementLogique* e, const QelData& attribute, const QelData& value) {
    T_LOGICMSG msg;
    msg.target = msg.sender = e;
    msg.key = KEY_VALUE_CHANGED;
    msg.payload = new (std::nothrow) _UNIPARAM(2);
    if (!msg.payload || !msg.payload->values) return;
    msg.payload->values[0] = attribute;
    msg.payload->values[1] = value;
    e->GetSurface()->PostLogicMessage(&msg);
}

}  // namespace detail

void LpiBinding::Reset() {
    lpiUseCount = 0;
    lpiLibrary = nullptr;
    for (T_LPIPROC& p : procs) p = nullptr;
}

namespace {
using HookFn = bool (*)();

void CallFreeHook(void* library) {
    if (auto hook = reinterpret_cast<HookFn>(GetProcAddress(static_cast<HMODULE>(library), "QellogLPIDLLFree")))
        hook();
}
}  // namespace

bool LpiBinding::Load() {
    const bool keep = policy == BindingPolicy::KeepResult;
    if (keep ? lpiUseCount != 0 : lpiLibrary != nullptr) {
        ++lpiUseCount;
        return true;
    }
    ++lpiUseCount;
    // Under IgnoreResult the use stays counted even when the bind fails.
    auto giveBack = [&] {
        if (keep) --lpiUseCount;
    };
    HMODULE lib = LoadLibraryA(kLpiLibraryName);
    if (!lib) {
        giveBack();
        return false;
    }
    lpiLibrary = lib;
    if (auto init = reinterpret_cast<HookFn>(GetProcAddress(lib, "QellogLPIDLLInit"))) {
        if (!init()) {
            CallFreeHook(lib);
            FreeLibrary(lib);
            lpiLibrary = nullptr;
            giveBack();
            return false;
        }
    }
    bool all = true;
    for (lpi::Id id : names) {
        const int i = static_cast<int>(id);
        procs[i] = reinterpret_cast<T_LPIPROC>(GetProcAddress(lib, lpi::kNames[i]));
        if (!procs[i]) all = false;  // look every name up all the same
    }
    if (all) return true;
    CallFreeHook(lib);
    FreeLibrary(lib);
    lpiLibrary = nullptr;
    for (T_LPIPROC& p : procs) p = nullptr;
    giveBack();
    return false;
}

bool LpiBinding::Unload() {
    if (policy == BindingPolicy::IgnoreResult && lpiUseCount <= 0) return true;
    --lpiUseCount;
    if (lpiUseCount != 0) return true;
    if (lpiLibrary) {
        CallFreeHook(lpiLibrary);
        FreeLibrary(static_cast<HMODULE>(lpiLibrary));
        lpiLibrary = nullptr;
    }
    for (T_LPIPROC& p : procs) p = nullptr;
    return true;
}

}  // namespace qel
