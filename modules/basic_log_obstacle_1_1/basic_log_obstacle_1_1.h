#pragma once
// An obstacle of the three obstacle courses, on the board base: activated, it gathers its
// passing zones and visible parts from trackers 12 and 10 of its own object and fades the parts
// in; its course controller rebuilds it (signal 1) or arms it (signal 2) to watch the local
// player's mount; a passing is reported to the controller with sounds and a burst of particles.
//
// One class body, twenty-four builds (basic_log_obstacle_1_1 to _1_8, _2_1 to _2_10, _3_1 to
// _3_6; _1_9 has its own class). The build names the class (QEL_MODULE_CLASS) and gives:
//   OBSTACLE_COURSE          1, 2 or 3. The course-2 obstacles catch what enters a passing zone:
//                            their own OnEvent, and CHANGEMOVINGANIMATIONSPEEDS bound as well.
//   OBSTACLE_FADES_MOUNT_IN  1, or 0 for basic_log_obstacle_1_4, whose ReplaceMonture puts the
//                            mount back without fading it in.
// Nothing else sets one obstacle apart: what it is comes from the world's data.
#include "basic_log.h"
#include "qel/build.h"

#if !defined(OBSTACLE_COURSE) || !defined(OBSTACLE_FADES_MOUNT_IN)
#error "an obstacle build gives OBSTACLE_COURSE and OBSTACLE_FADES_MOUNT_IN"
#endif
#if OBSTACLE_COURSE < 1 || OBSTACLE_COURSE > 3
#error "OBSTACLE_COURSE is 1, 2 or 3"
#endif

class QEL_EXPORT QEL_MODULE_CLASS : public Cbasic_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4).
    enum Index : int32_t {
        kLogicActivate = 8, kInitObstacle, kInitCollision, kInitRate, kBuildObstacle, kInitWatch, kOnEvent,
        kStopParticules, kReplaceMonture, kKind,
        kZoneSound = 18,     // the mount entering the own zone
        kFirstPassSound,     // the mount entering a passing zone
        kSecondPassSound,    // ... and its second sound, in courses 1 and 3
        // Course 2 plays one passing sound only, so its table may end before the second.
        kTableShare = OBSTACLE_COURSE == 2 ? kSecondPassSound : kSecondPassSound + 1,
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
    virtual bool ReplaceMonture(_UNIPARAM* p);

    void InitialValues();

    // Attributes, in GetVariable's order.
    QelData signal;       // AID_BASIC_SIGNAL: 1 rebuild, 2 arm, 0 at rest
    QelData passZones;    // AID_OBJECT_PILE
    QelData parts;        // AID_4_494
    QelData passEffects;  // AID_4_542
    QelData passRates;    // AID_4_499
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
