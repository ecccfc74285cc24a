#pragma once
// The plain hurdle race, on the board base: tracker 1 holds its particle effect, every tracker
// from 2 on holds hurdles. At a hit the effect is carried along by the runner, placed above it,
// until the effects end.
//
// One source, two builds (basic_log_courseHaies_course1, basic_log_courseHaies_x30201): the
// build names the class (QEL_MODULE_CLASS); nothing else differs.
#include "basic_log.h"
#include "hurdle_race.h"
#include "qel/build.h"

class QEL_EXPORT QEL_MODULE_CLASS : public Cbasic_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    using enum qel::shared::hurdle::Index;

    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool chercheParticle(_UNIPARAM* p);
    virtual bool addHaie(_UNIPARAM* p);
    virtual bool OnEvent(_UNIPARAM* p);
    virtual bool finParticle(_UNIPARAM* p);

    void InitialValues();

    QelData speedFactor;   // AID_1_616
    QelData trackerCount;  // AID_1_494
    QelData controller;    // AID_CONTROLLER, served only
    QelData player;        // AID_PLAYER
    QelData runnerPile;    // AID_4_690
    QelData runnerCount;
    QelData pileSizeExtra;
    QelData index;
    QelData runnerIndex;
    QelData tracker;
    QelData soundHandle;
    QelData finTimer;
    QelData runner;
    QelData objectType;
    QelData objectExtra;
    QelData particle;      // the particle effect of tracker 1 met last
    QelData spareValue;    // AID_1_623, served only
};
