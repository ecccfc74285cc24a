#pragma once
// A tiny root module built only for the tests: one of each kind of entry and attribute.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cqeltest_root : public CElementLogique {
    QEL_LEVEL(Cqeltest_root, CElementLogique)
public:
    enum Index : int32_t {
        kLogicActivate = 1, kOnLoad, kLogicQuit, kOnValueChanged, kTick, kCount, kFail, kArm, kDisarm, kEcho,
        kIterate, kVisit, kKind
    };
    static constexpr int32_t AID_SIGNAL = qel::aid::Make(3, 1);
    static constexpr int32_t AID_COUNTER = qel::aid::Make(1, 1);
    static constexpr int32_t AID_LOG = qel::aid::Make(4, 2);
    static constexpr int32_t AID_ITEMS = qel::aid::Make(4, 3);

    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Tick(_UNIPARAM* p);
    virtual bool Count(_UNIPARAM* p);
    virtual bool Fail(_UNIPARAM* p);
    virtual bool Arm(_UNIPARAM* p);
    virtual bool Disarm(_UNIPARAM* p);
    virtual bool Echo(_UNIPARAM* p);
    virtual bool Iterate(_UNIPARAM* p);
    virtual bool Visit(_UNIPARAM* p);

    void InitialValues();
    // Records a call by name: the log reads newest first.
    void Note(const char* what);

    QelData action;
    QelData signal;
    QelData counter;
    QelData log;
    QelData items;
    QelData timer;
    QelData echoed;
};
