#pragma once
// The collision recall: whatever runs into its object shakes the camera for 1100 ms and turns the
// local user's mount one full circle with an animation from the mount's own pile. Its numbered
// sound is run by the engine alone. No write of its attributes posts a change message.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_recalPitoo : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_recalPitoo, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kOnCollidedBy = 3,
        kStopCameraVibr = 4,
        kBruit = 5,
        kKind = 6,
        kFirstSound = 7,  // 22 sounds, 7 to 28
        kTableShare = 29,
    };
    static constexpr int32_t kShakeMs = 1100;
    static constexpr int32_t kMountAnimation = 37;  // entry of the mount's AID_4_542

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnCollidedBy(_UNIPARAM* p);
    virtual bool StopCameraVibr(_UNIPARAM* p);
    virtual bool Bruit(_UNIPARAM* p);

    void InitialValues();

    QelData value793;     // AID_1_793
    QelData value542;     // AID_1_542
    QelData value720;     // AID_1_720
    QelData value721;     // AID_1_721
    QelData value722;     // AID_1_722
    QelData value724;     // AID_1_724
    QelData value725;     // AID_1_725
    QelData netEvent;     // AID_NET_EVENT: stored only
    QelData soundNumber;  // AID_1_309
    QelData soundLevel;   // AID_1_301
    QelData tracker;      // tracker 1 of the own object
    QelData mount;
    QelData localUser;
    QelData spare14[12];  // 14 to 25: kept in the layout, used by no script
    QelData animation;
    QelData spare27[6];   // 27 to 32
    QelData clickObject;  // AID_CLICK
    QelData clickObject2; // AID_CLICK_2
    QelData spare35;
};
