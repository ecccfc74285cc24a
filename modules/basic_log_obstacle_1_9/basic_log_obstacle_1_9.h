#pragma once
// The reference obstacle of course 1, on the board base: the obstacle of the other courses
// (basic_log_obstacle_1_1) with zone effects of its own, lit with their rates when the mount
// enters the obstacle's own zone and put out again by StopParticules2.
#include "basic_log.h"

class QEL_EXPORT Cbasic_log_obstacle_1_9 : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_obstacle_1_9, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4).
    enum Index : int32_t {
        kLogicActivate = 8, kInitObstacle, kInitCollision, kInitRate, kBuildObstacle, kInitWatch, kOnEvent,
        kStopParticules, kStopParticules2, kReplaceMonture, kKind,
        kZoneSound = 19,  // the mount entering the own zone
        kFirstPassSound,  // the mount entering a passing zone, two sounds
        kSecondPassSound,
        kTableShare,
    };

    bool OnValueChanged(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool InitObstacle(_UNIPARAM* p);
    virtual bool InitCollision(_UNIPARAM* p);
    virtual bool InitRate(_UNIPARAM* p);
    virtual bool BuildObstacle(_UNIPARAM* p);
    virtual bool InitWatch(_UNIPARAM* p);
    virtual bool OnEvent(_UNIPARAM* p);
    virtual bool StopParticules(_UNIPARAM* p);
    virtual bool StopParticules2(_UNIPARAM* p);
    virtual bool ReplaceMonture(_UNIPARAM* p);

    void InitialValues();

    // Attributes, in GetVariable's order.
    QelData signal;       // AID_BASIC_SIGNAL: 1 rebuild, 2 arm, 0 at rest
    QelData passZones;    // AID_OBJECT_PILE
    QelData parts;        // AID_4_494
    QelData passEffects;  // AID_4_542
    QelData passRates;    // AID_4_499
    QelData zoneEffects;  // AID_4_206
    QelData zoneRates;    // AID_4_792: entry i is the rate of zone effect i
    QelData player;       // AID_PLAYER
    QelData value431;     // AID_1_431, served only
    QelData ownZone;      // AID_WATCH_ZONE
    QelData passed;       // AID_1_43: 1 once reported
    QelData placement;    // AID_1_494
    QelData controller;   // AID_1_507
    QelData penalty;      // AID_1_455: what the controller adds up while the obstacle is not passed
    // Script variables.
    QelData watchedMount;
    QelData pileCount;
    QelData pileExtra;
    QelData currentEffect;
    QelData currentPart;
    QelData pileIndex;
    QelData currentRate;
};
