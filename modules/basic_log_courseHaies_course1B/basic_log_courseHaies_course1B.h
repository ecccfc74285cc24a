#pragma once
// The hurdle race of variant B, on the board base: tracker 1 holds its particle effects, tracker
// 2 its hurdles and tracker 3 an object hidden during a hit. A hit lights every effect at its own
// rate, takes a penalty of 5 from the controller's AID_1_765 with a label, shakes the camera and
// hides the tracker-3 object until the effects end.
#include "basic_log.h"
#include "hurdle_race.h"

class QEL_EXPORT Cbasic_log_courseHaies_course1B : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_courseHaies_course1B, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    using enum qel::shared::hurdle::Index;
    static constexpr double kPenalty = 5;  // taken from the controller's AID_1_765 at each hit

    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool chercheParticle(_UNIPARAM* p);
    virtual bool addHaie(_UNIPARAM* p);
    virtual bool OnEvent(_UNIPARAM* p);
    virtual bool finParticle(_UNIPARAM* p);

    void InitialValues();

    QelData speedFactor;     // AID_1_616
    QelData trackerCount;    // AID_1_494
    QelData controller;      // AID_CONTROLLER
    QelData player;          // AID_PLAYER
    QelData runnerPile;      // AID_4_690
    QelData ratePile;        // AID_4_792: entry i is the rate of effect i
    QelData particlePile;    // AID_4_793: the particle effects of tracker 1, in the order met
    QelData tracker3Object;  // AID_1_213
    QelData particleCount;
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
    QelData particle;
    QelData spareValue;      // AID_1_623, served only
    QelData particleRate;
    QelData spare1;
    QelData controllerValue;
    QelData spare2;
    QelData spare3;
};
