#pragma once
// The framework base class of every logic module and the records it shares with the engine.
#include <cstdint>

#include "QelData.h"
#include "qel/export.h"
#include "qel/key_index.h"
#include "qel/surface.h"
#include "qel/types.h"

// Argument block of a script method; owns its array of values.
struct QEL_EXPORT _UNIPARAM {
    int32_t count = 0;
    QelData* values = nullptr;

    _UNIPARAM() = default;
    explicit _UNIPARAM(int32_t n) : count(n > 0 ? n : 0), values(n > 0 ? new QelData[n] : nullptr) {}
    _UNIPARAM(const _UNIPARAM&) = delete;
    _UNIPARAM& operator=(const _UNIPARAM&) = delete;
    ~_UNIPARAM() {
        delete[] values;
        values = nullptr;
        count = 0;
    }
};

namespace qel {
// Value i of a method's block, or the empty value when the block does not hold it.
QEL_EXPORT const QelData& Arg(const _UNIPARAM* p, int32_t i);
}  // namespace qel

using T_TRAMPOLINE = bool (*)(CElementLogique* element, _UNIPARAM* p);

struct T_LOGICENTRY {
    tRef ref;
    int32_t timerArg = 0;
    int32_t period = 0;
    int32_t spare = 0;
    T_TRAMPOLINE trampoline = nullptr;
    uint32_t key = 0;
};

// A message for the engine's timer and message service; owns its payload.
struct QEL_EXPORT T_LOGICMSG {
    CElementLogique* target = nullptr;
    CElementLogique* sender = nullptr;
    uint32_t key = 0xFFFFFFFFu;
    _UNIPARAM* payload = nullptr;

    T_LOGICMSG() = default;
    T_LOGICMSG(const T_LOGICMSG&) = delete;
    T_LOGICMSG& operator=(const T_LOGICMSG&) = delete;
    ~T_LOGICMSG() { delete payload; }
};

class QEL_EXPORT CElementLogique {
public:
    explicit CElementLogique(CSurface* surface);
    virtual ~CElementLogique();

    virtual bool GetEngineFlag();
    virtual void SetEngineFlag(bool v);
    virtual bool IsActivated();
    virtual bool IsNotifyEnabled();
    virtual void EnableNotify();
    virtual bool Init(int32_t count, T_IDINFO* table) = 0;
    virtual bool Quit() = 0;
    virtual bool Activate(int32_t flags) = 0;
    virtual bool ResetActivation();
    virtual bool SetValue(QelData attribute, QelData value) = 0;
    virtual bool GetValue(QelData attribute, QelData& result) = 0;
    virtual bool SetMinValue(QelData attribute, double bound) = 0;
    virtual bool GetMinValue(QelData attribute, QelData& result) = 0;
    virtual bool SetMaxValue(QelData attribute, double bound) = 0;
    virtual bool GetMaxValue(QelData attribute, QelData& result) = 0;
    virtual bool ExecuteMethode(uint32_t key, _UNIPARAM* p) = 0;
    virtual bool CanExecute(int32_t);
    virtual int32_t GetLogicCount();
    virtual T_LOGICENTRY GetLogicEntry(int32_t i);
    // The engine may rewrite the entry through the pointer: dispatch looks at the entries again.
    virtual T_LOGICENTRY* GetLogicEntryPtr(int32_t i);
    virtual int32_t GetVariableCount();
    virtual bool GetVariable(int32_t index, int32_t& attribute, QelData& value) = 0;
    virtual int32_t GetExperienceCount();
    virtual bool GetExperienceAID(int32_t index, int32_t& attribute) = 0;
    virtual int32_t GetKid() = 0;
    virtual uint8_t GetType() = 0;
    virtual int32_t GetEngineValue();
    virtual bool GetEngineMark();
    virtual void SetEngineValue(int32_t v);
    virtual void SetEngineMark(bool v);

    CSurface* GetSurface() const { return surface; }

protected:
    // Only classes that ask for copies use these; both copy the entry table deeply.
    CElementLogique(const CElementLogique& o);
    CElementLogique& operator=(const CElementLogique& o);

public:
    T_LOGICENTRY* logicEntries = nullptr;
    int32_t logicCount = 0;
    CSurface* surface = nullptr;
    bool engineFlag = false;
    int32_t variableCount = 0;
    int32_t experienceCount = 0;
    int32_t activationMask = 0;
    bool notifyEnabled = false;
    int32_t engineValue = -1;
    bool engineMark = false;
    int32_t engineWord1 = 0;
    int32_t engineWord2 = 0;
    // Dispatch by key for all levels at once; the levels keep it, nothing else touches it.
    qel::KeyIndex qelKeys_;
};
