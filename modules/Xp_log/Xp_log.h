#pragma once
// The experience star: it may start hidden and appear on request (action 1); when the local
// avatar touches it, it flies up above the avatar, credits its amount to the avatar attribute of
// its kind, reports itself taken to its controller (AID_3_479) and hides. A star its controller
// already lists (AID_4_479) stays hidden and disabled.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

#define CXP_LOG_SCRIPTS(X) \
    X(LogicActivate) X(OnLoad) X(OnValueChanged) X(OnEvent) X(Apparition) X(AddXp) X(KillMe) X(CoupeSys) X(HideEtoile)

class QEL_EXPORT CXp_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(CXp_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 0,
        kOnEvent = 3,
        kApparition = 4,
        kKillMe = 6,
        kCoupeSys = 7,
        kHideEtoile = 8,
        kKind = 9,
        kTakeOffSound = 10,
        kCreditSound = 11,
        kTableShare = 12,
    };
    static constexpr int32_t kSearchedTaken = 100;  // entries of the controller's pile searched at load

    CXP_LOG_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // Attributes, in GetVariable order.
    QelData action;
    QelData actionArg2;
    QelData actionArg1;
    QelData actionPile484;
    QelData actionPile485;
    QelData actionPile486;
    QelData actionPile487;
    QelData actionPile493;
    QelData actionKeys;
    QelData actionValues;
    QelData particlePile;
    QelData posX;
    QelData posY;
    QelData posZ;
    QelData parentObject;
    QelData controller;
    QelData enabled;
    QelData appeared;
    QelData rewardKind;
    QelData localUser;
    QelData rewardAmount;
    QelData particle1;
    QelData particle2;
    QelData particle3;
    QelData particle4;
    QelData particle5;
    QelData returnParent;
    QelData auxValue;
    // Script variables.
    QelData collectedIndex;
    QelData lastActionArg2;
    QelData lastActionArg1;
    QelData actionKey;
    QelData colourHandle;
    QelData rotateHandle;
    QelData translateHandle;
    QelData scaleHandle;
    QelData soundHandle;
    QelData particleCount;
    QelData particleIndex;
    QelData foundIndex;
    QelData workValue;
    QelData logicVariable;
    QelData playerTracker;

private:
    void Particles(const QelData& system, double rate);  // FXSETPARAM of the emission rate
    void Spin(double duration, double mode);
};
