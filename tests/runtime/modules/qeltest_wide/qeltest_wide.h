#pragma once
// A root level of twenty entries: enough for the runtime to dispatch through its key order.
#include "qel/level.h"

class QEL_EXPORT Cqeltest_wide : public CElementLogique {
    QEL_LEVEL(Cqeltest_wide, CElementLogique)
public:
    static constexpr int32_t kMethods = 20;
    static constexpr int32_t kKind = kMethods + 1;
    virtual bool M1(_UNIPARAM* p);
    virtual bool M2(_UNIPARAM* p);
    virtual bool M3(_UNIPARAM* p);
    virtual bool M4(_UNIPARAM* p);
    virtual bool M5(_UNIPARAM* p);
    virtual bool M6(_UNIPARAM* p);
    virtual bool M7(_UNIPARAM* p);
    virtual bool M8(_UNIPARAM* p);
    virtual bool M9(_UNIPARAM* p);
    virtual bool M10(_UNIPARAM* p);
    virtual bool M11(_UNIPARAM* p);
    virtual bool M12(_UNIPARAM* p);
    virtual bool M13(_UNIPARAM* p);
    virtual bool M14(_UNIPARAM* p);
    virtual bool M15(_UNIPARAM* p);
    virtual bool M16(_UNIPARAM* p);
    virtual bool M17(_UNIPARAM* p);
    virtual bool M18(_UNIPARAM* p);
    virtual bool M19(_UNIPARAM* p);
    virtual bool M20(_UNIPARAM* p);
    QelData last;  // the number of the method that ran last
    QelData values[18];
};
