#pragma once
// The code centre of the secret-code pair, on the room base: a code panel writes the entered code
// into its AID_NET_EVENT over the network; while no event runs, a code equal to the expected one
// (world data, AID_1_454) launches the centre's event for its length in seconds (AID_CHRONO):
// that length goes over the network into AID_NET_EVENT of the event target, the centre's object
// is hidden or shown and may be attached to a parent; the end undoes both.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT Ctracker_log_codesecret_central : public CTracker_log {
    QEL_COPYABLE_LEVEL(Ctracker_log_codesecret_central, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kLaunchEvent = 3,
        kEndEvent = 4,  // also the key of the end's timer
        kOnSave = 5,
        kLogicActivate = 6,
        kOnValueChanged = 7,
        kKind = 8,
        kTableShare = 9,
    };

    // Script methods in slot order (31 to 36).
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool LaunchEvent(_UNIPARAM* p);
    virtual bool EndEvent(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);

    void InitialValues();

    // The 28 script variables, in their numbered order; attribute members name their attribute.
    QelData expectedCode;        // 0, AID_1_454
    QelData eventSeconds;        // 1, AID_CHRONO: the event's length, and what the target is sent
    QelData visibleDuringEvent;  // 2, AID_1_40: 0 hidden while the event runs, else shown
    QelData eventTarget;         // 3, AID_1_720
    QelData eventRunning;        // 4, AID_1_721
    QelData eventParent;         // 5, AID_1_722: no object, no attaching
    QelData restParent;          // 6, AID_1_723
    QelData spareValue;          // 7, AID_1_724
    QelData enteredCode;         // 8, AID_NET_EVENT
    QelData spareNetValue1;      // 9, AID_3_721
    QelData spareNetValue2;      // 10, AID_3_722
    QelData spare1;              // 11
    QelData spare2;              // 12
    QelData spare3;              // 13
    QelData spare4;              // 14
    QelData spare5;              // 15
    QelData spare6;              // 16
    QelData spare7;              // 17
    QelData spare8;              // 18
    QelData spare9;              // 19
    QelData spare10;             // 20
    QelData spare11;             // 21
    QelData spare12;             // 22
    QelData spare13;             // 23
    QelData spare14;             // 24
    QelData spare15;             // 25
    QelData clickValue;          // 26, AID_CLICK
    QelData clickValue2;         // 27, AID_CLICK_2

private:
    bool Attaches() const;
    void AttachTo(const QelData& parent);
};
