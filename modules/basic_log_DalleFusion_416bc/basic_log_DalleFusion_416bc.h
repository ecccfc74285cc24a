#pragma once
// The fusion tile of place 416bc, on the board base: the 81surf tile without a user of its own,
// gravity, mounting or jolt. Loaded, it keeps its box and makes it longer and higher, binds the
// boost keys and releases the user's controls a second later; its drive state runs two motor
// sounds and the drive mode's effects; a collision plays a sound, pushes it and turns it by a
// random angle; keys 1 and 0 boost it for eight seconds or slow it down.
#include "basic_log.h"

class QEL_EXPORT Cbasic_log_DalleFusion_416bc : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_DalleFusion_416bc, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4).
    enum Index : int32_t {
        kOnLoad = 10, kOnSave, kOnCollidingWith, kPostLoad, kBoost, kStopBoost, kBoostInv, kKind,
        kCollisionSound, kMotorSound, kBoostSound, kSlowSound, kTableShare,
    };

    bool OnValueChanged(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool OnCollidingWith(_UNIPARAM* p);
    virtual bool PostLoad(_UNIPARAM* p);
    virtual bool Boost(_UNIPARAM* p);
    virtual bool StopBoost(_UNIPARAM* p);
    virtual bool BoostInv(_UNIPARAM* p);

    void InitialValues();

    QelData driveState;     // AID_3_552: 0 stopped, 2 the second drive mode
    QelData motorSound;     // the first motor sound's handle, or the last collision's; 0 when none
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
};
