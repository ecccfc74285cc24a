#pragma once
// Click-puzzle room 1003, on the room base: a bell control slides the bell to and fro and, with
// the linked element in range, signals it and films the bell; a plinth control moves the plinth,
// and every end of a plinth movement starts the liquid's rise and fall when none runs. At the top
// of the liquid a player standing on the idle plinth rides it up, and the linked element learns
// the stage. A signal written into the room films the room. Both exits ask before the player
// leaves; camera presets F2 to F6 and an eleven-step ambient noise.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 on); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 22, keyed at index 25.
#define TRACKER_LOG_SITUATION_200_1_1003_SCRIPTS(X)                                                    \
    X(ClicObjet) X(OnEvent) X(ClicJeu) X(Sortir) X(OnValueChanged) X(Apparition) X(CameraF2) X(CameraF3) \
    X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(finAnimCloche)   \
    X(finAnimSocle) X(phase2MonteeLiquide) X(RecupCamera) X(finMonteeLiquide) X(finDescenteLiquide)     \
    X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1003_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1003 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1003, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 are the base's and read by nobody at this level).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 25,
        kKind = 26,
        kBellSound = 27,
        kMechanismSound = 28,  // the last sound of a ring and of a plinth move
        kPlinthSound = 29,
        kStepOnSound1 = 30,    // the player steps onto the plinth
        kStepOnSound2 = 31,
        kNoise1 = 32,          // to kNoise1 + 6: the seven ambient noises
        kRideSound = 39,
        kTableShare = 40,
    };
    // The key index of every script: kClicObjet = 3, ..., kOnSave = 24.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1003_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1003_KEY)
    };
    static constexpr int32_t kAskingExits = 2;  // both exits ask the leave question

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1003_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 61 script variables, in their numbered order; attribute members name their attribute.
    QelData attribute3_30;       // 1, AID_3_30
    QelData objectPile;          // 2, AID_OBJECT_PILE: object n is entry n
    QelData controller;          // 3, AID_CONTROLLER
    QelData roomCamera;          // 4, AID_1_185: the presets' and the signal shot's camera
    QelData bellCamera;          // 5, AID_1_184
    QelData rideCamera;          // 6, AID_1_188
    QelData attribute4_745;      // 7, AID_4_745
    QelData exitPile;            // 8, AID_CLICKABLE_PILE: entries 1 and 2 ask the leave question
    QelData exitValuePile;       // 9, AID_RANKING: reported for exit k
    QelData spare1;              // 10
    QelData spare2;              // 11
    QelData spare3;              // 12
    QelData returnPointPile;     // 13, AID_4_193: entry 1, where a player who stays at exit 2 is put
    QelData shadowLights1;       // 14, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 15, AID_SHADOW_LIGHTS_2
    QelData spare4;              // 16
    QelData attribute3_743;      // 17, AID_3_743
    QelData clickedObject;       // 18, AID_CLICK
    QelData clickValue2;         // 19, AID_CLICK_2
    QelData stageValue;          // 20, AID_1_703: 2 rung in range, 4 ridden
    QelData signalValue;         // 21, AID_3_703: 1 from another element films the room
    QelData rangeAnchor;         // 22, AID_1_726: the bell's range is measured from it
    QelData attribute1_727;      // 23, AID_1_727
    QelData linkedElement;       // 24, AID_1_728: the element the room signals
    QelData player;              // 25
    QelData plinthZone;          // 26, AID_1_725
    QelData attribute4_494;      // 27, AID_4_494
    QelData exitIndex;           // 28: position in exitPile, 0 when absent
    QelData bellShifted;         // 29
    QelData spare5;              // 30
    QelData plinthAway;          // 31
    QelData bellBusy;            // 32
    QelData spare6;              // 33
    QelData plinthBusy;          // 34
    QelData liquidCycle;         // 35
    QelData noiseIndex;          // 36: the ambient noise's next step, 0 to 10
    QelData cameraView;          // 37: 0 the player's, 1 the signal shot, 2 the bell shot
    QelData moveHandle;          // 38
    QelData clickedIndex;        // 39: position in objectPile
    QelData spare7;              // 40
    QelData spare8;              // 41
    QelData exitValue;           // 42
    QelData scratchValue;        // 43: ISPLAYER's answer; a distance; the plinth's x; a delay
    QelData plinthY;             // 44
    QelData plinthZ;             // 45
    QelData playerX;             // 46
    QelData playerY;             // 47
    QelData playerZ;             // 48
    QelData workObject;          // 49
    QelData spare9;              // 50
    QelData loopIndex;           // 51
    QelData pileSize1;           // 52: the exits counted
    QelData pileSize2;           // 53
    QelData soundHandle;         // 54
    QelData savePile;            // 55, AID_SAVE_PILE
    QelData saveValue1;          // 56
    QelData cameraPos;           // 57
    QelData cameraPosApplied;    // 58
    QelData cameraPosOnFoot;     // 59
    QelData cameraPosMounted;    // 60
    QelData presetCameraActive;  // 61

private:
    void Play(int32_t sound);
    void Take(QelData& into, int32_t n) { objectPile.PileEntry(n, into); }
    void Ring();
    void MovePlinth();
    bool StayAtSecondExit(_UNIPARAM*);
};
