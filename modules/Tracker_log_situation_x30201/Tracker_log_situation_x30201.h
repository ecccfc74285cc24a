#pragma once
// The hurdle race, on the room base: the race clock is written from outside into
// AID_3_264 (negative during the start countdown) and followed here second by
// second; the countdown blocks the controls, recalls the mount and starts the
// advice; the finish zone or a give-up through AID_REPLAY ends the run with its
// result, the time goes to the page and the replay question is asked.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

// The logic entries keyed from index 3, in order: X a new script method, O the
// base's LogicActivate, overridden here.
#define HURDLE_ENTRIES(X, O)                                                                                 \
    X(CameraF2)                                                                                              \
    X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(CheckMontureJoueur) X(OnLoad) X(OnSave) O(LogicActivate) \
        X(ChronoAffich) X(OnValueChanged) X(OnEvent) X(AffichResult) X(AffichConseils) X(Question) X(Rejouer) \
            X(TestCamera) X(RecalCamera) X(RecalJoueur)

#define HURDLE_KEY_(name) k##name,
#define HURDLE_NONE_(name)

class QEL_EXPORT CTracker_log_situation_x30201 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_x30201, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: 0 to 2 are read by no script of the race; the
    // method keys of the entries follow from 3, then the kind and the sounds.
    enum Index : int32_t {
        kBeforeFirstScript = 2,
        HURDLE_ENTRIES(HURDLE_KEY_, HURDLE_KEY_) kKind,
        kAmbientSound,      // 23: started on load
        kStartSignalSound,  // 24
        kGiveUpSound,       // 25
        kFinishSound1,      // 26
        kFinishSound2,      // 27
        kRecallSound,       // 28
        kTableShare,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    HURDLE_ENTRIES(QEL_SCRIPT_DECLARE, HURDLE_NONE_)

    void InitialValues();

    // Attribute members, in the order GetVariable hands them out.
    QelData showCheck;      // AID_3_595: 1 shows showObject once entry 1 of showPile reaches showThreshold
    QelData showPile;       // AID_4_595
    QelData showThreshold;  // AID_2_595
    QelData showObject;     // AID_1_595
    QelData helpTarget;     // AID_1_175: receives the help request
    QelData helpRequest;    // AID_3_30: 1 relays the request at every change message
    QelData helpPile;       // AID_4_30
    QelData spare3_743, spare4_745, spare4_193, spare3_283;
    QelData clockInput;  // AID_3_264: the race clock from outside, -99 when none
    QelData signal184, spare3_189, signal190, signal193;
    QelData replay;  // AID_REPLAY: 1 gives up an undecided run, 2 resets the clock
    QelData trackerSignal, spare3_185, spare3_709, spare1_523, spare1_654, playerSlots, ranking, spare4_264,
        spare4_654, spare1_567, chrono, spare4_40, spare1_51, objectPile, spare4_494, spare4_558, spare4_467,
        spare1_192;
    QelData finishZone;    // AID_1_507
    QelData controller;    // AID_CONTROLLER
    QelData cameraObject;  // AID_1_185
    QelData spare2_495;
    QelData savePile;  // AID_SAVE_PILE
    QelData spare1_449, spare1_450, spare2_306, spare1_398, spare1_393, spare1_351, spare1_392, spare1_448,
        spare1_52, spare1_731;

    // Script variables.
    QelData chronoCounter;  // the race clock in whole seconds
    QelData clockRunning;   // 1 while ChronoAffich runs
    QelData raceState;      // -99 undecided, 1 finished, 0 given up
    QelData adviceStep;
    QelData localUser;
    QelData followedObject;
    QelData anchorObject;  // the camera presets' holder; the recall point
    QelData mountObject;
    QelData soundHandle;
    QelData labelSize;
    QelData scratchValue;
    QelData labelY;
    QelData countdownStep;
    QelData savedValue;
    QelData cameraPosition;
    QelData cameraApplied;
    QelData cameraOnFoot;
    QelData cameraMounted;
    QelData cameraFollowing;

private:
    void StartAfter(int32_t keyIndex, double ms);
    void Label(double slot, double text, const QelData& size, double colour, const QelData& x, const QelData& y,
               double param, double ms);
};
