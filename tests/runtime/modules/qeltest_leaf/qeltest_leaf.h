#pragma once
// A third level for the tests: a LogicActivate and an OnValueChanged of its own, no OnLoad, and
// the middle level's own attribute served again from a member of its own.
#include "qeltest_derived.h"

class QEL_EXPORT Cqeltest_leaf : public Cqeltest_derived {
    QEL_LEVEL(Cqeltest_leaf, Cqeltest_derived)
public:
    enum Index : int32_t { kLeaf = 16, kKind = 17 };
    bool LogicActivate(_UNIPARAM* p) override;
    bool OnValueChanged(_UNIPARAM* p) override;
    virtual bool Leaf(_UNIPARAM* p);

    QelData shadow;  // serves Cqeltest_derived::AID_OWN in place of the middle level's member
};
