/*
 * Builds up and takes down the per-level part of an element, and binds the library functions its
 * module calls. EnterLevel appends a level's entries to the element's shared array and takes a use
 * of the level's binding; LeaveLevel gives both back, so levels must leave in reverse order of
 * entry. LpiBinding counts the uses, loading the library for the first and freeing it with the
 * last.
 */
#include "qel/level.h"

#include <cstdlib>
#include <cstring>
#include <utility>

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

LevelBlock::LevelBlock(const LevelBlock& o)
    : firstLogic(o.firstLogic),
      firstVariable(o.firstVariable),
      firstExperience(o.firstExperience),
      binding(o.binding) {
    CopyTable(o.idInfoCount, o.idInfo);
    if (!o.idInfo) idInfoCount = 0;
    // The copy counts as one more use of the binding, to be given back through LeaveLevel.
    bound = binding->Load();
}

// The binding and bound stay as they are: this block already holds its use, and assignment adds
// none.
LevelBlock& LevelBlock::operator=(const LevelBlock& o) {
    if (this == &o) return *this;
    firstLogic = o.firstLogic;
    firstVariable = o.firstVariable;
    firstExperience = o.firstExperience;
    CopyTable(o.idInfoCount, o.idInfo);
    if (!o.idInfo) idInfoCount = 0;
    return *this;
}

LevelBlock::~LevelBlock() { delete[] idInfo; }

namespace detail {

void EnterLevel(CElementLogique* e, LevelBlock& lb, int32_t entryCount, int32_t attributeCount) {
    lb.firstVariable = e->variableCount;
    lb.firstExperience = e->experienceCount;
    e->variableCount += attributeCount;
    // With 3 entries from the base and 2 here, firstLogic becomes 3 and logicCount 5, so this
    // level owns slots 3 and 4.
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
    delete[] lb.idInfo;
    lb.idInfo = nullptr;
    lb.idInfoCount = 0;
    // An IgnoreResult use is counted even when Load fails, so it is given back whatever bound
    // says.
    if (lb.bound || lb.binding->policy == BindingPolicy::IgnoreResult) lb.binding->Unload();
    lb.bound = false;
}

void PostValueChanged(CElementLogique* e, QelData&& attribute, QelData&& value) {
    T_LOGICMSG msg;
    msg.target = msg.sender = e;
    msg.key = KEY_VALUE_CHANGED;
    msg.payload = new (std::nothrow) _UNIPARAM(2);
    // Without room for both values nothing is posted.
    if (!msg.payload || !msg.payload->values) return;
    msg.payload->values[0] = std::move(attribute);
    msg.payload->values[1] = std::move(value);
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
    // Under IgnoreResult a failed bind leaves a count without a library, so the pointer is tested
    // instead and the next Load tries again.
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
    // Clears the ones that were found too, since their addresses die with the library.
    for (T_LPIPROC& p : procs) p = nullptr;
    giveBack();
    return false;
}

bool LpiBinding::Unload() {
    // Keeps an extra Unload from taking the count below zero.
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
