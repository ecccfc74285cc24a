#pragma once
// Stand-in for the room base of the outside module Tracker_log: the least that its derived
// modules rely on. Derived levels own the identifier table from index 2 on.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT CTracker_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(CTracker_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    // Identifier records of the base: the LogicActivate key and the kind.
    enum Index : int32_t { kLogicActivate = 0, kKind = 1, kTableShare = 2 };
    // Positions in baseValue, as derived code addresses them (from 0).
    enum Member : int32_t { BASE_POS_X = 0, BASE_POS_Y = 1, BASE_POS_Z = 2, BASE_ATTR_623 = 6, kMemberCount = 7 };
    static constexpr int32_t baseAttribute623 = BASE_ATTR_623;

    // The base's only script method; derived script methods follow it.
    virtual bool LogicActivate(_UNIPARAM* p);

protected:
    // A derived level serves one again from its own tables: {AID, &qel::At<&C::baseValue, k>}.
    QelData baseValue[kMemberCount];
};
