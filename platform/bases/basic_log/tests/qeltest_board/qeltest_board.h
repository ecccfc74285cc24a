#pragma once
// A tiny element on the basic base stand-in, built only for the tests: its keys begin at
// index 8, it keeps the base's OnValueChanged, overrides LogicActivate, serves base member 27
// again and has a kind-3 attribute of its own.
#include "basic_log.h"

class QEL_EXPORT Cqeltest_board : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cqeltest_board, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kRecord = 8, kKind = 9, kTable = 10 };

    bool LogicActivate(_UNIPARAM* p) override;
    // An action: counts its runs and keeps the arguments the base handed over.
    virtual bool Record(_UNIPARAM* p);

    void InitialValues();
    // The base's member at a position, for the tests.
    QelData& baseMember(int32_t position) { return basicMember[position]; }

    QelData signal;
    QelData records;
    QelData activations;
    QelData seen1;
    QelData seen2;
};
