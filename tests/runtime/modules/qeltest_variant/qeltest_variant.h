#pragma once
// A root module with the frame's other options: every use counted, StartLogic starting idle
// entries, and a change message only from a level with an OnValueChanged of its own.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cqeltest_variant : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cqeltest_variant, CElementLogique)
public:
    enum Index : int32_t { kOnLoad = 1, kTick, kOnce, kKind };
    static constexpr int32_t AID_SIGNAL = qel::aid::Make(3, 1);

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool Tick(_UNIPARAM* p);
    virtual bool Once(_UNIPARAM* p);  // arms itself with STARTLOGIC and stops its own timer when run

    QelData signal;
    QelData ticks;
    QelData onceRuns;
    QelData onceTimer;
};
