#pragma once
// A surf board on the board base: loaded, it keeps its box, binds the boost keys, releases the
// user's controls a second later and files its boost effect, spinning part and handle in its
// object pile; a click on the handle asks the local user to mount it (action 23, or 24 when the
// user already rides something). Its drive state, written from outside, runs the motor sound, the
// drive mode's effects and the spin; a strength above 100 written into it jolts it; keys 1 and 0
// boost it for eight seconds or slow it down.
#include "basic_log.h"

class QEL_EXPORT Cbasic_log_surf_pogoloween : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_surf_pogoloween, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4).
    enum Index : int32_t {
        kOnLoad = 10, kOnSave, kMonteSurf, kOnCollidingWith, kPostLoad, kBoost, kStopBoost, kBoostInv, kKind,
        kJoltSound, kMotorSound, kBoostSound, kSlowSound, kTableShare,
    };
    static constexpr double kJoltThreshold = 100;  // a strength above it jolts
    static constexpr double kStrongestJolt = 300;  // a stronger one is capped to it
    static constexpr double kMount = 23;           // the user's action that mounts the board
    static constexpr double kMountFromRiding = 24;  // the same when the user rides something

    bool OnValueChanged(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool MonteSurf(_UNIPARAM* p);
    virtual bool OnCollidingWith(_UNIPARAM* p);
    virtual bool PostLoad(_UNIPARAM* p);
    virtual bool Boost(_UNIPARAM* p);
    virtual bool StopBoost(_UNIPARAM* p);
    virtual bool BoostInv(_UNIPARAM* p);

    void InitialValues();

    QelData served733[10];  // AID_1_733 .. AID_1_742, served only
    QelData value719;       // AID_1_719
    QelData value718;       // AID_1_718
    QelData value717;       // AID_1_717
    QelData value715;       // AID_1_715
    QelData value716;       // AID_1_716
    QelData given494;       // AID_1_494: MonteSurf marks it
    QelData pile;           // AID_OBJECT_PILE: effects 1 to 7 from outside, 8 to 10 filed at load
    QelData driveState;     // AID_3_552: 0 stopped, 2 the second drive mode
    QelData motorSound;     // the motor sound's handle, 0 while it is off
    QelData secondSound;
    QelData pile542;        // AID_4_542
    QelData value698;       // AID_1_698
    QelData value699;       // AID_1_699
    QelData value704;       // AID_1_704
    QelData value121;       // AID_1_121
    QelData value119;       // AID_1_119
    QelData lastBoostTime;
    QelData workValue;      // a tracker, the boost's elapsed time, a jolt's angle
    QelData effectObject;
    QelData player;
    QelData foundObject;
    QelData spinPeriod;     // the spinning part's duration of one turn
    QelData randomDraw;
    QelData savedBox[6];    // savedBox1 .. savedBox6: the box as read at load
    QelData strength;       // AID_TRACKER_SIGNAL
    QelData loaded;
    QelData value623;       // AID_1_623
    QelData clicked;        // AID_CLICK
    QelData clicked2;       // AID_CLICK_2
};
