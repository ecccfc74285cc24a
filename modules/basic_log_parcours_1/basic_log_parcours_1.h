#pragma once
// The controller of a timed obstacle course, on the board base: it gives the player the
// course's mount, shows the instructions in turn, starts a run when the player enters the start
// zone (arming its obstacles and the chrono), answers each obstacle's report with a label, a
// camera shot and a signal to the mount, and ends the run at the finish, at the time limit or in
// the early-end zone; the summary sums the penalty of the obstacles not passed and reports to the
// page, then the mount is put back and the course rebuilt. A click on the exit object asks
// whether the player leaves.
#include "basic_log.h"

class QEL_EXPORT Cbasic_log_parcours_1 : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_parcours_1, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4).
    enum Index : int32_t {
        kLogicActivate = 8, kOnEvent, kInitParcours, kAffichConsign, kChronoParcours, kRestaurParcours,
        kRecapScore, kFermeFenetre, kReplaceMonture, kRestoreCam, kGoSortir, kSortir, kKind,
        kRunSound,   // started with a run, stopped at its end
        kEndSound,   // a run's end
        kTickSound,  // each chrono step
        kTableShare,
    };
    // Why the last run ended; kRunning while one runs or none has.
    enum EndReason : int32_t { kFinished = -1, kRunning = 0, kTimeUp = 1, kEndedEarly = 2 };

    static constexpr int32_t kLeaveQuestion = 2707;
    static constexpr double kLeaveValue = 3;  // reported with the page's exit code

    bool OnValueChanged(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnEvent(_UNIPARAM* p);
    virtual bool InitParcours(_UNIPARAM* p);
    virtual bool AffichConsign(_UNIPARAM* p);
    virtual bool ChronoParcours(_UNIPARAM* p);
    virtual bool RestaurParcours(_UNIPARAM* p);
    virtual bool RecapScore(_UNIPARAM* p);
    virtual bool FermeFenetre(_UNIPARAM* p);
    virtual bool ReplaceMonture(_UNIPARAM* p);
    virtual bool RestoreCam(_UNIPARAM* p);
    virtual bool GoSortir(_UNIPARAM* p);
    virtual bool Sortir(_UNIPARAM* p);

    void InitialValues();

    // Attributes, in GetVariable's order.
    QelData signal;          // AID_BASIC_SIGNAL: an obstacle's report
    QelData passedObstacle;  // AID_PASSED_OBSTACLE: the obstacle reporting
    QelData obstacles;       // AID_OBJECT_PILE: the course's obstacles, from 1
    QelData remaining;       // AID_4_207: the obstacles no run has passed since activation, 0 for a passed one
    QelData exitObject;      // AID_1_507
    QelData startZone;       // AID_1_765
    QelData finishZone;      // AID_WATCH_ZONE
    QelData player;          // AID_PLAYER
    QelData mountParent;     // AID_1_494: where the mount is put back
    QelData timeLimit;       // AID_CHRONO, in chrono steps of a second
    QelData earlyEndZone;    // AID_1_121: the empty object for none
    QelData courseMount;     // AID_PLAYER_MOUNT: the mount given to the player
    QelData clicked;         // AID_CLICK
    QelData clicked2;        // AID_CLICK_2
    // Script variables.
    QelData spare14;
    QelData currentMount;
    QelData pileIndex;
    QelData spare17;
    QelData elapsedSeconds;
    QelData labelDuration;
    QelData labelEntry;
    QelData labelX;
    QelData obstacleCount;
    QelData pileSizeExtra;
    QelData currentObstacle;
    QelData penaltySum;
    QelData endReason;
    QelData camEye;
    QelData camTarget;
    QelData runSound;
    QelData instructionIndex;

private:
    // The mount the player rides now, read from the player.
    QelData RiddenMount() const;
    // GETPILESIZE of the obstacle pile, its results kept.
    void CountObstacles();
    // Every obstacle given the signal, in pile order.
    void SignalObstacles(double value);
    // The chrono and the finish watch stop, the end sound plays, and the summary follows.
    void EndRun(EndReason reason);
};
