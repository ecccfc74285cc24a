#pragma once
// A tiny derived module for the tests: no LogicActivate of its own, an override of a base
// entry, a base attribute listed again.
#include "qeltest_root.h"

class QEL_EXPORT Cqeltest_derived : public Cqeltest_root {
    QEL_LEVEL(Cqeltest_derived, Cqeltest_root)
public:
    enum Index : int32_t { kExtra = 14, kKind = 15 };
    static constexpr int32_t AID_OWN = qel::aid::Make(3, 10);

    bool OnLoad(_UNIPARAM* p) override;
    bool LogicQuit(_UNIPARAM* p) override;
    bool Tick(_UNIPARAM* p) override;
    virtual bool Extra(_UNIPARAM* p);

    QelData own;
};
