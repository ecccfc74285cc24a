#pragma once
// A third level for the tests: a LogicActivate of its own and no OnLoad.
#include "qeltest_derived.h"

class QEL_EXPORT Cqeltest_leaf : public Cqeltest_derived {
    QEL_LEVEL(Cqeltest_leaf, Cqeltest_derived)
public:
    enum Index : int32_t { kLeaf = 16, kKind = 17 };
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool Leaf(_UNIPARAM* p);
};
