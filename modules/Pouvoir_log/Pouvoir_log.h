#pragma once
// The combat power: a player takes it, it binds the number keys to six shots, flies at a target
// (homing, straight or not at all), strikes it and goes back to rest. A base class too: the
// missile power extends it in the same object and overrides the three missile hooks, which the
// firing sequence calls through the virtual table.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

#define CPOUVOIR_LOG_SCRIPTS(X)                                                                                    \
    X(Armement) X(InitTir) X(Tir_1) X(Tir_2) X(Tir_3) X(Tir_4) X(Tir_5) X(Tir_6) X(Declenchement) X(PasPossible)     \
    X(Activation) X(HuntTouche) X(Rate) X(Activation_missile) X(Desactivation_missile) X(Effet) X(Effet_missile)    \
    X(LogicActivate) X(OnLoad) X(OnSave) X(OnCollidingWith) X(OnValueChanged) X(Prendre)

class QEL_EXPORT CPouvoir_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(CPouvoir_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: 0 and 1 two identifiers, 2 to 24 the method keys of the 23
    // entries in script order, 25 the kind, 26 to 32 sounds. A derived table repeats them.
    enum Index : int32_t {
        kFirstId = 0,
        kSecondId = 1,
        kFirstScript = 2,
        kTir1 = 4,
        kHuntTouche = 13,
        kRate = 14,
        kActivationMissile = 15,
        kPrendre = 24,
        kKind = 25,
        kArmingSound = 26,
        kShotSound = 27,    // shots 1, 4, 5 and 6
        kShot2Sound = 28,
        kShot3Sound = 29,
        kRefusedSound = 30,
        kLaunchSound = 31,
        kEffectSound = 32,  // a miss and an effect
        kTableShare = 33,
    };
    // States of the power (powerState requested, handledState carried out).
    static constexpr double STATE_REST = 0, STATE_TAKEN = 1, STATE_CHOSEN = 2, STATE_LAUNCHED = 3, STATE_HIT = 4;
    static constexpr int32_t kRefusedText = 30119;
    static constexpr int32_t kPlayerLaunchAction = 16;  // asked of the local user at a launch
    static constexpr int32_t kCollisionHit = 5;         // the collision event value that sticks a flight

    CPOUVOIR_LOG_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // Attributes, in GetVariable order.
    QelData value3_92;
    QelData actionNumber;
    QelData actionArg2;
    QelData actionArg1;
    QelData shotNumber;
    QelData shotTarget;
    QelData player;
    QelData homeParent;
    QelData powerState;
    QelData handledState;
    QelData huntArgument;
    QelData posX;
    QelData posY;
    QelData posZ;
    QelData flightDistance;
    QelData flightDuration;
    QelData takeable;
    QelData controller;
    QelData returnParent;
    QelData actionPile493;
    QelData actionPile484;
    QelData actionPile485;
    QelData actionPile486;
    QelData actionPile487;
    QelData actionKeys;
    QelData actionValues;
    QelData shotAllowed;
    // Script variables.
    QelData translateHandle;
    QelData soundHandle;
    QelData netInfo1;
    QelData netInfo2;
    QelData requester;
    QelData requestArg1;
    QelData requestedKey;
    QelData pileEntry;
    QelData shotFlying;
    QelData targetShot5;
    QelData targetShot6;
    QelData spareObject;
    QelData shot4Parent;
    QelData firstId;
    QelData secondId;
    QelData noTarget;
    QelData pileSizeExtra;
    QelData pileCount;
    QelData pileIndex;

protected:
    void PlaySound(int32_t soundIndex, double volume1 = 50);  // SOUNDSTART2 with the power's settings
    void Shoot(int32_t shot, int32_t soundIndex);              // one of Tir_1 to Tir_6
    void ReadNetInfo();                                        // GETNETINFO into netInfo1 and netInfo2
    void Hunt();                                               // the homing flight at shotTarget
};
