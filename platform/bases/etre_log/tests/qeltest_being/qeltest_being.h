#pragma once
// A tiny character on the being base stand-in, built only for the tests: it overrides seven of
// the base's script methods, binds its own OnLoad entry to the base's key 181 first, keeps its
// own records from index 1012 and serves base member 1 again.
#include "etre_log.h"

class QEL_EXPORT Cqeltest_being : public Cetre_log {
    QEL_COPYABLE_LEVEL(Cqeltest_being, Cetre_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kArm = 1012, kCalm = 1013, kKind = 1014, kTable = 1015 };

    bool AnimGlobales(_UNIPARAM* p) override;
    bool dialoguemngr(_UNIPARAM* p) override;
    bool attitudebase(_UNIPARAM* p) override;
    bool AttitudeTourner(_UNIPARAM* p) override;
    bool attitudeanim(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    // Runs the base's keys of dialoguemngr and InitiativeMgr every 100 ms.
    virtual bool Arm(_UNIPARAM* p);
    // Stops both.
    virtual bool Calm(_UNIPARAM* p);

    void InitialValues();
    // The base's member at a position, for the tests.
    QelData& baseMember(int32_t position) { return etreMember[position]; }
    // Records a call by name: the log reads newest first.
    void Note(const char* what);

    QelData log;
    QelData timer;
};
