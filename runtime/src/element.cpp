/*
 * Holds the state that an element's levels share: one malloc'd array of logic entries with its
 * count, and plain engine fields behind small accessors. A copied element gets an entry array of
 * its own but points to the same surface, which the destructor leaves alone.
 */
#include "qel/element.h"

#include <cstdlib>
#include <cstring>

namespace qel {
// A null parameter block or an index outside 0 to count - 1 yields one shared empty value, so with
// two values Arg(p, 2) is empty. The static outlives the call, which makes returning a reference
// to it valid.
const QelData& Arg(const _UNIPARAM* p, int32_t i) {
    static const QelData kEmpty;
    if (!p || !p->values || i < 0 || i >= p->count) return kEmpty;
    return p->values[i];
}
}  // namespace qel

CElementLogique::CElementLogique(CSurface* s) : surface(s) {}

CElementLogique::~CElementLogique() {
    std::free(logicEntries);
    logicEntries = nullptr;
}

namespace {
// Uses malloc because EnterLevel grows the array with realloc and the destructor releases it with
// free. No entries gives null.
T_LOGICENTRY* CopyEntries(const T_LOGICENTRY* from, int32_t count) {
    if (!from || count <= 0) return nullptr;
    auto* to = static_cast<T_LOGICENTRY*>(std::malloc(sizeof(T_LOGICENTRY) * static_cast<size_t>(count)));
    std::memcpy(to, from, sizeof(T_LOGICENTRY) * static_cast<size_t>(count));
    return to;
}
}  // namespace

CElementLogique::CElementLogique(const CElementLogique& o)
    : logicEntries(CopyEntries(o.logicEntries, o.logicCount)),
      logicCount(o.logicCount),
      surface(o.surface),
      engineFlag(o.engineFlag),
      variableCount(o.variableCount),
      experienceCount(o.experienceCount),
      activationMask(o.activationMask),
      notifyEnabled(o.notifyEnabled),
      engineValue(o.engineValue),
      engineMark(o.engineMark),
      engineWord1(o.engineWord1),
      engineWord2(o.engineWord2),
      qelKeys_(o.qelKeys_) {}

CElementLogique& CElementLogique::operator=(const CElementLogique& o) {
    if (this == &o) return *this;
    // The new block is complete before the old one is freed.
    T_LOGICENTRY* entries = CopyEntries(o.logicEntries, o.logicCount);
    std::free(logicEntries);
    logicEntries = entries;
    logicCount = o.logicCount;
    surface = o.surface;
    engineFlag = o.engineFlag;
    variableCount = o.variableCount;
    experienceCount = o.experienceCount;
    activationMask = o.activationMask;
    notifyEnabled = o.notifyEnabled;
    engineValue = o.engineValue;
    engineMark = o.engineMark;
    engineWord1 = o.engineWord1;
    engineWord2 = o.engineWord2;
    qelKeys_ = o.qelKeys_;
    return *this;
}

bool CElementLogique::GetEngineFlag() { return engineFlag; }
void CElementLogique::SetEngineFlag(bool v) { engineFlag = v; }
bool CElementLogique::IsActivated() { return activationMask != 0; }
bool CElementLogique::IsNotifyEnabled() { return notifyEnabled; }
void CElementLogique::EnableNotify() { notifyEnabled = true; }
bool CElementLogique::ResetActivation() {
    activationMask = 0;
    return true;
}
bool CElementLogique::CanExecute(int32_t) { return true; }
int32_t CElementLogique::GetLogicCount() { return logicCount; }
// The index is not checked: it must lie from 0 to logicCount - 1.
T_LOGICENTRY CElementLogique::GetLogicEntry(int32_t i) { return logicEntries[i]; }
T_LOGICENTRY* CElementLogique::GetLogicEntryPtr(int32_t i) {
    // The caller can change an entry's key through the pointer, so the key index built from the
    // entries can no longer be relied on.
    qelKeys_.Invalidate();
    return logicEntries + i;
}
int32_t CElementLogique::GetVariableCount() { return variableCount; }
int32_t CElementLogique::GetExperienceCount() { return experienceCount; }
int32_t CElementLogique::GetEngineValue() { return engineValue; }
bool CElementLogique::GetEngineMark() { return engineMark; }
void CElementLogique::SetEngineValue(int32_t v) { engineValue = v; }
void CElementLogique::SetEngineMark(bool v) { engineMark = v; }
