#pragma once
// A root level for the tests whose members and script method are protected: its tables are
// static members of the class, the only place outside its methods that may name them.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cqeltest_sealed : public CElementLogique {
    QEL_LEVEL(Cqeltest_sealed, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kTurn = 0, kKind = 1 };
    enum Position : int32_t { FIRST = 0, LAST = 2 };
    static constexpr int32_t AID_FIRST = qel::aid::Make(1, 21);
    static constexpr int32_t AID_LAST = qel::aid::Make(1, 22);
    static constexpr int32_t AID_KEPT = qel::aid::Make(1, 23);

protected:
    // Moves the first value into the kept one.
    virtual bool Turn(_UNIPARAM* p);

    QelData values[3];
    QelData kept;
};
