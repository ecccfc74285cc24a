#pragma once
// The trap of the race scenes: it rests spinning on an object until a player picks it up,
// is fired by that player (laid on the ground or flown as a missile at another player),
// holds the player it catches for a while and goes back to rest. Its local trap (tracker 5)
// turns the local player's touches and keys into requests on AID_3_557 and learns the trap's
// state from what it publishes on AID_3_703.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

#define CPIEGE_LOG_SCRIPTS(X)                                                                                      \
    X(RescuePiege) X(InitialisePiege) X(RegenerePiege) X(Saisie) X(Armement) X(FinDeploiement) X(Action)            \
    X(FinAction) X(OnLoad) X(LogicActivate) X(PositionnerSurElement) X(TirDePlacement) X(MiParcours)             \
    X(ArriveeMissile) X(FinExplosion) X(ChangementEtat) X(OnValueChanged) X(BroadcastPosition) X(GetObjectif)     \
    X(GetObjectif2) X(ChercherLesParticules) X(CacherParticules) X(TrouverDebitsSP) X(MontrerParticules)         \
    X(FantomiseParticules) X(CheckParent) X(ActionPerso) X(DelaiPose) X(FinActionPerso) X(AffichPiege)

class QEL_EXPORT Cpiege_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cpiege_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the method keys of the 30 entries, in script order, then the kind.
    enum Index : int32_t {
        kFirstScript = 0,
        kRescuePiege = 0,
        kRegenerePiege = 2,
        kArmement = 4,
        kFinAction = 7,
        kMiParcours = 12,
        kArriveeMissile = 13,
        kFinExplosion = 14,
        kTrouverDebitsSP = 22,
        kCheckParent = 25,
        kDelaiPose = 27,
        kKind = 30,
        kTableShare = 31,
    };
    // Trap states, as published.
    static constexpr double STATE_REST = 0, STATE_HELD = 1, STATE_SHOT = 2, STATE_EXPLODING = 3, STATE_ARMED = 4,
                            STATE_ACTING = 5;
    // The class of object a held trap hangs on (directly or through one parent).
    static constexpr int32_t KID_HOLDER_CLASS = qel::KID_SYS_AVATAR;
    // Elapsed time after which a laid trap that nobody touched ends its course.
    static constexpr double kLaidTrapLimit = 120;

    CPIEGE_LOG_SCRIPTS(QEL_SCRIPT_DECLARE)
    void InitialValues();

    // Attributes, in GetVariable order.
    QelData actionRequest;
    QelData actionArgument;
    QelData posX;
    QelData posY;
    QelData posZ;
    QelData trapKind;
    QelData currentParent;
    QelData value1_240;
    QelData publishedState;
    QelData returnParent;
    QelData value1_707;
    QelData value1_751;
    QelData objective;
    QelData controller;
    QelData actionDuration;
    QelData elementOffsetY;
    QelData mountOffsetY;
    QelData elementOffsetZ;
    QelData mountOffsetZ;
    QelData huntArgument;
    QelData value1_455;
    QelData playerSlots;
    QelData emittersGroup1;
    QelData ratesGroup1;
    QelData emittersGroup2;
    QelData ratesGroup2;
    QelData emittersGroup3;
    QelData ratesGroup3;
    QelData emittersGroup4;
    QelData ratesGroup4;
    QelData soundPile;
    QelData soundHandlePile;
    QelData foundEmitters;
    QelData foundRates;
    // Script variables.
    QelData currentEmitter;
    QelData groupTracker;
    QelData rotateHandle;
    QelData soundHandle;
    QelData currentRate;
    QelData loopCounter;
    QelData attachParent;
    QelData target;
    QelData slotIndex;
    QelData pileCount;
    QelData pileSizeExtra;
    QelData particleGroup;
    QelData stateTracker;
    QelData holder;
    QelData trapState;
    QelData translateHandle;
    QelData readX;
    QelData readY;
    QelData readZ;
    QelData elapsedTime;
    QelData savedMountOffsetZ;
    QelData savedMountOffsetY;
    QelData lookupResult;
    QelData soundId;
    QelData objectType;
    QelData objectSubtype;
    QelData objectiveFixed;
    QelData soundWanted;
    QelData soundLoop;
    QelData soundTime;
    QelData soundMode;
    QelData onMount;
    QelData deployTime;
    QelData netRelay;  // attribute AID_1_494, listed last
    QelData ghostFlag;

private:
    void SetState(double state);             // trapState := state, then ChangementEtat
    void ShowGroup(double group, bool show);  // particleGroup := group, then Montrer/CacherParticules
    // Selects particle group g (whole part of the selector): foundEmitters, and its rates with them.
    void SelectGroup(const QelData& selector, bool withRates);
    // Walks foundEmitters; the step runs on each entry, with currentEmitter set.
    template <class Step>
    void WalkGroup(Step step);
    // Whether `who` rides a mount: its AID_PLAYER_MOUNT is an object other than no object.
    bool RidesMount(const QelData& who) const;
    void LetHolderGo();  // the holder's AID_1_101 := no object, then holder := no object
};
