#pragma once
// The local side of a trap: it stands under the trap (the trap's tracker 5), watches the local
// player around it and turns the player's touches and shot keys into requests on the trap's
// AID_3_557; the trap's published state (AID_3_703) switches what it watches and binds.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

#define CPIEGELOCAL_LOG_SCRIPTS(X) \
    X(OnLoad) X(DetectionPresence) X(OnEvent) X(Saisie) X(TirDePlacement1) X(TirDePlacement2) X(Action) X(OnValueChanged) X(RemoveWatches)

class QEL_EXPORT Cpiegelocal_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cpiegelocal_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 0,
        kOnEvent = 2,
        kTirDePlacement1 = 4,
        kTirDePlacement2 = 5,
        kOnValueChanged = 7,
        kKind = 9,
        kTableShare = 10,
    };
    // Requests written on the trap.
    static constexpr double REQUEST_PICK_UP = 1, REQUEST_SHOT_LEADER = 2, REQUEST_TOUCH = 3, REQUEST_SHOT_AHEAD = 4;
    static constexpr double kArmedHalfSize = 50;  // the box of a held trap

    CPIEGELOCAL_LOG_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // Attributes, in GetVariable order.
    QelData trapStateSignal;
    QelData actionArg2;
    QelData presenceHalfSize;
    QelData actionHalfSize;
    QelData boxHeight;
    QelData parentObject;
    QelData publishedState;
    QelData auxValue;
    // Script variables.
    QelData localUser;
    QelData boxHalfSize;
    QelData trapObject;
    QelData watching;
    QelData shotArmed;
    QelData keyShot1A;
    QelData keyShot1B;
    QelData keyShot2A;
    QelData keyShot2B;
    QelData isPlayer;

private:
    void RequestOnTrap(double request, bool withUser);
    bool HoldsNoTrap() const;
};
