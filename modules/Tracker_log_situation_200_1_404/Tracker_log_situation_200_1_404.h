#pragma once
// The timed obstacle course, on the room base: on load the room has the engine
// watch the player against the finish zone, the exit zones and the trap zones;
// a start time written into AID_3_264 starts the countdown and the clock; a
// trap sends the player's mount back to its recall point, an exit zone asks
// whether to leave, and the finish ends the run: the result is shown, reported
// to the page, and the replay question sends a replay request to the controller
// or an exit report to the page.
//
// One source, three builds, picked by COURSE_BUILD (qel_module DEFINITIONS):
//   1 Tracker_log_situation_200_1_404  the fullest: countdown, exit and trap
//   zones, the zone lock 2 Tracker_log_situation_10002b     no trap zones and
//   no lock; relays AID_4_573 to AID_1_720 3 Tracker_log_situation_course1 the
//   race: no countdown nor exit zones, a trap walk with
//                                       advice, the controls blocked at the
//                                       result, a relay of AID_4_30 to
//                                       AID_1_175
// Each build has its own members, attributes and keys, in the orders its class
// gives them.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#ifndef COURSE_BUILD
#error "COURSE_BUILD is set by each build"
#endif
#define COURSE_FIRST (COURSE_BUILD == 1)
#define COURSE_SECOND (COURSE_BUILD == 2)
#define COURSE_RACE (COURSE_BUILD == 3)

// The logic entries keyed from index 3, in order: X a new script method, O the
// base's LogicActivate, which every build overrides. The virtual methods follow
// the same order.
#define COURSE_CAMERA_ENTRIES_(X) \
    X(CameraF2)                   \
    X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(CheckMontureJoueur)
#if COURSE_RACE
#define COURSE_ENTRIES(X, O)                                                                                  \
    COURSE_CAMERA_ENTRIES_(X)                                                                                 \
    X(OnLoad)                                                                                                 \
    X(OnSave) O(LogicActivate) X(ChronoAffich) X(OnValueChanged) X(OnEvent) X(AffichResult) X(AffichConseils) \
        X(Question) X(Rejouer) X(TestCamera) X(RecalCamera) X(RecalJoueur) X(LaunchDetected)
#else
#if COURSE_FIRST
#define COURSE_LOCK_ENTRY_(X) X(AnnulCollision)
#else
#define COURSE_LOCK_ENTRY_(X)
#endif
#define COURSE_ENTRIES(X, O)                                                                                        \
    X(Sortir)                                                                                                       \
    X(PasSortir)                                                                                                    \
    X(AffichPiege) COURSE_CAMERA_ENTRIES_(X) X(OnLoad) X(OnSave) O(LogicActivate) X(ChronoAffich) X(OnValueChanged) \
        X(OnEvent) COURSE_LOCK_ENTRY_(X) X(AffichResult) X(AffichConseils) X(Question) X(Rejouer) X(TestCamera)     \
            X(RecalCamera) X(RecalJoueur)
#endif

#define COURSE_KEY_(name) k##name,
#define COURSE_NONE_(name)

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    static constexpr int32_t kBuild = COURSE_BUILD;

    // Identifier-table records: 0 to 2 are read by no script of the room; the
    // method keys of the entries follow from 3, then the kind and the sounds.
    enum Index : int32_t {
        kBeforeFirstScript = 2,
        COURSE_ENTRIES(COURSE_KEY_, COURSE_KEY_) kKind,
#if COURSE_FIRST
        kLoadSound,         // 27: the scene's sound, started on load
        kStartSignalSound,  // 28
        kRecallSound,       // 29
        kFailureSound,      // 30
        kSuccessSound1,     // 31
        kSuccessSound2,     // 32
#elif COURSE_SECOND
        kLoadSound,         // 26
        kStartSignalSound,  // 27
        kFailureSound,      // 28
        kSuccessSound1,     // 29
        kSuccessSound2,     // 30
        kRecallSound,       // 31
#else
        kLoadSound,      // 24: also started again after a recall
        kChronoSound,    // 25: from the clock's start
        kRecallSound,    // 26
        kFailureSound,   // 27
        kSuccessSound1,  // 28
        kSuccessSound2,  // 29
#endif
        kTableShare,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    COURSE_ENTRIES(QEL_SCRIPT_DECLARE, COURSE_NONE_)

    void InitialValues();

    // The members in their class's order; attribute members name their attribute.
#if COURSE_FIRST || COURSE_RACE
    QelData thresholdSignal;  // AID_3_595: 1 shows thresholdObject once entry 1 of
                              // thresholdPile reaches threshold
    QelData thresholdPile;    // AID_4_595
    QelData threshold;        // AID_2_595
    QelData thresholdObject;  // AID_1_595
#endif
#if COURSE_FIRST || COURSE_SECOND
    QelData relaySignal573;  // AID_3_573 (the second build relays on it)
    QelData relayPile573;    // AID_4_573
#endif
#if COURSE_SECOND
    QelData relayTarget720;  // AID_1_720: the element the relay writes
#endif
#if COURSE_RACE
    QelData relayTarget175;  // AID_1_175: the element the relay writes
#endif
    QelData signal30;        // AID_3_30 (the race relays on it)
    QelData pile30;          // AID_4_30
    QelData spareSignal743;  // AID_3_743
    QelData sparePile745;    // AID_4_745
#if COURSE_FIRST || COURSE_SECOND
    QelData exitZones;   // AID_CLICKABLE_PILE: entry 1 asks the leave question
    QelData exitValues;  // AID_RANKING: the values reported on leaving
#endif
    QelData returnPoints;  // AID_4_193: where PasSortir puts the player back
#if COURSE_FIRST || COURSE_SECOND
    QelData startGate;  // AID_1_728
#endif
    QelData signal283;      // AID_3_283
    QelData startTime;      // AID_3_264: the time written from outside, -99 when none
    QelData signal184;      // AID_3_184
    QelData signal189;      // AID_3_189
    QelData signal190;      // AID_3_190
    QelData signal193;      // AID_3_193
    QelData replayRequest;  // AID_REPLAY: 1 ends an undecided run, 2 stops the clock
    QelData trackerSignal;  // AID_TRACKER_SIGNAL
    QelData trapNumber;     // AID_3_185: a trap's report, -99 when none
    QelData trapVictim;     // AID_3_709: whom it caught
    QelData spare523;       // AID_1_523
    QelData spare654;       // AID_1_654
    QelData playerSlots;    // AID_PLAYER_SLOTS
#if COURSE_RACE
    QelData exitValues;  // AID_RANKING (served only)
#endif
    QelData pile264;   // AID_4_264
    QelData pile654;   // AID_4_654
    QelData spare567;  // AID_1_567
    QelData chrono;    // AID_CHRONO (served only: the clock is tempsChrono)
    QelData tempsChrono;
    QelData chronoEnCours;
    QelData idJoueur;
#if COURSE_FIRST
    QelData collisionEnCours;
#endif
    QelData pile40;        // AID_4_40
    QelData spare51;       // AID_1_51
    QelData zones;         // AID_OBJECT_PILE: the trap zones (first build: recall point
                           // of zone n at n + 10)
    QelData recallPoints;  // AID_4_494: the race's recall point of zone n
    QelData pile558;       // AID_4_558
    QelData pile467;       // AID_4_467
    QelData spare192;      // AID_1_192
    QelData nombreZones;
    QelData nombreZones2;
#if COURSE_RACE
    QelData compteur;
#else
    QelData valeurSortie;
#endif
    QelData varTemp1;
    QelData varTemp2;
    QelData varTemp3;
    QelData objetCourant;
    QelData monture;
#if !COURSE_RACE
    QelData compteur;
#endif
    QelData tailleTexte;
    QelData finishZone;    // AID_1_507
    QelData controller;    // AID_CONTROLLER
    QelData cameraObject;  // AID_1_185
    QelData spare495;      // AID_2_495
    QelData savePile;      // AID_SAVE_PILE
    QelData spare449;      // AID_1_449
    QelData spare450;      // AID_1_450
    QelData spare306;      // AID_2_306
    QelData spare398;      // AID_1_398
    QelData spare393;      // AID_1_393
    QelData spare351;      // AID_1_351
    QelData spare392;      // AID_1_392
    QelData spare448;      // AID_1_448
    QelData spare52;       // AID_1_52
    QelData spare731;      // AID_1_731
    QelData sonEnCours;
    QelData porteurSuivi;
#if COURSE_RACE
    QelData verrouEvenement;
#else
    QelData numeroPiege;
#endif
    QelData resultatCourse;
#if !COURSE_SECOND
    QelData scoreCourse;
#endif
    QelData numeroConseil;
#if !COURSE_RACE
    QelData indexPile;
#endif
    QelData modeCamera;
    QelData posCamera;
    QelData posCameraAppliquee;
    QelData posCameraPied;
    QelData posCameraMonture;
    QelData cameraAttachee;

private:
    void StartAfter(int32_t keyIndex, double ms);
    void Stop(int32_t keyIndex);
    // GETPILESIZE of a pile into nombreZones and nombreZones2, then WATCH of the
    // user against entries 1 to nombreZones (six in the first build's trap walk,
    // whatever the pile holds).
    void WatchZones(const QelData& pile, bool six);
    void Label(double slot, const QelData& text, const QelData& size, double colour, const QelData& x, const QelData& y,
               double param, double ms);
    void ReplayRequest();
    void PutGateBack();
};
