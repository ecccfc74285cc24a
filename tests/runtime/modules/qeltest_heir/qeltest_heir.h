#pragma once
// A derived level for the tests that serves the protected members of its base again under
// identifiers of its own and binds its own protected method to the base's key.
#include "qeltest_sealed.h"

class QEL_EXPORT Cqeltest_heir : public Cqeltest_sealed {
    QEL_LEVEL(Cqeltest_heir, Cqeltest_sealed)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kKind = 2 };
    static constexpr int32_t AID_MIDDLE = qel::aid::Make(1, 31);
    static constexpr int32_t AID_KEPT_AGAIN = qel::aid::Make(1, 32);

protected:
    // Found before the base's entry for the same key: moves the last value into the kept one.
    virtual bool TurnBack(_UNIPARAM* p);
};
