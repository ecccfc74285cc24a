#pragma once
// A tiny room on the base stand-in, built only for the tests: its keys begin at index 2, it
// overrides LogicActivate, serves base member 6 again and has a kind-3 attribute of its own.
#include "Tracker_log.h"

class QEL_EXPORT Cqeltest_room : public CTracker_log {
    QEL_COPYABLE_LEVEL(Cqeltest_room, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kLocate = 2, kArm = 3, kKind = 4, kTable = 5 };
    static constexpr int32_t AID_ROOM_STEP = qel::aid::Make(1, 9001);

    bool LogicActivate(_UNIPARAM* p) override;
    // Loads the object's position into the base members, moves it 10 up and applies it.
    virtual bool Locate(_UNIPARAM* p);
    // Runs the base's key every 100 ms.
    virtual bool Arm(_UNIPARAM* p);

    void InitialValues();
    // The base's member at a position, for the tests.
    QelData& baseMember(int32_t position) { return baseValue[position]; }

    QelData signal;
    QelData step;
    QelData activations;
    QelData timer;
};
