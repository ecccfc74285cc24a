#pragma once
// The fusion tile of the surf place 81surf, on the board base: loaded, it takes the local user,
// keeps its box and makes it longer and higher, sets its friction and gravity, binds the boost
// keys and a second later releases the user's controls and asks the user to mount it (action 23).
// Its drive state, written from outside, runs two motor sounds and the drive mode's effects; a
// strength above 300 written into it jolts it; keys 1 and 0 boost it for eight seconds or slow
// it down.
#include "basic_log.h"

class QEL_EXPORT Cbasic_log_DalleFusion_81surf : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_DalleFusion_81surf, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4).
    enum Index : int32_t {
        kOnLoad = 10, kOnSave, kMonteSurf, kOnCollidingWith, kPostLoad, kBoost, kStopBoost, kBoostInv, kKind,
        kJoltSound, kMotorSound, kBoostSound, kSlowSound, kTableShare,
    };
    static constexpr double kJoltThreshold = 300;  // a strength above it jolts
    static constexpr double kMount = 23;           // the user's action that mounts the tile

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

    QelData driveState;     // AID_3_552: 0 stopped, 2 the second drive mode
    QelData motorSound;     // the first motor sound's handle, or the last jolt's; 0 when none
    QelData secondSound;
    QelData pile542;        // AID_4_542
    QelData value698;       // AID_1_698
    QelData value699;       // AID_1_699
    QelData value704;       // AID_1_704
    QelData value121;       // AID_1_121
    QelData value119;       // AID_1_119
    QelData lastBoostTime;
    QelData sinceLastBoost;
    QelData effectObject;
    QelData given494;       // AID_1_494
    QelData pile;           // AID_OBJECT_PILE: effects 1 to 8, from outside
    QelData player;
    QelData stateEffect;
    QelData served733[10];  // AID_1_733 .. AID_1_742, served only
    QelData value719;       // AID_1_719
    QelData value718;       // AID_1_718
    QelData value717;       // AID_1_717
    QelData value715;       // AID_1_715
    QelData value716;       // AID_1_716
    QelData turnAngle;
    QelData randomDraw;
    QelData savedBox[6];    // savedBox1 .. savedBox6: the box as read at load, before the stretch
    QelData strength;       // AID_TRACKER_SIGNAL
};
