#pragma once
// The game kiosk scene 1207, on the room base: twenty game objects feed a code register with
// their positions; one code moves an object of the scene while the camera looks at it (once),
// another shows two texts (each time). The exit object asks before the player leaves, an object
// met outside the clickable list seats the player on it; camera presets, saved camera state and
// an ambient cycle of eight sounds are the rooms' shared ones.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k.
#define TRACKER_LOG_SITUATION_200_1_1207_SCRIPTS(X)                                                          \
    X(OnEvent) X(ClicJeu) X(Sortir) X(OnValueChanged) X(Apparition) X(CameraF2) X(CameraF3) X(CameraF4)      \
    X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(retourCameraJoueur) X(finAnimObjet) \
    X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_1207_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1207 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1207, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 20,
        kKind = 21,
        kSeatSound = 22,
        kClickSound = 23,
        kCodeSound = 24,
        kAmbientSound1 = 25,  // to 30
        kTableShare = 31,
    };
    // The key index of every script: kOnEvent = 3 ... kOnSave = 19.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1207_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1207_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1207_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 51 script variables in their numbered order; attribute members name their attribute.
    QelData value3_30;          // 0, AID_3_30
    QelData objectPile;         // 1, AID_OBJECT_PILE: 1 to 20 the game objects, p + 24 the moving part of p
    QelData controller;         // 2, AID_CONTROLLER
    QelData cameraObject;       // 3, AID_1_185: the eye of the code's shot and of the fixed presets
    QelData codeTarget;         // 4, AID_1_184: what the first code moves and shows
    QelData pile4_745;          // 5, AID_4_745
    QelData clickablePile;      // 6, AID_CLICKABLE_PILE: entry 1 the exit
    QelData destinationPile;    // 7, AID_RANKING
    QelData arrivalPile;        // 8, AID_4_193
    QelData shadowLights1;      // 9, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 10, AID_SHADOW_LIGHTS_2
    QelData spare11;            // 11
    QelData value3_743;         // 12, AID_3_743
    QelData click;              // 13, AID_CLICK
    QelData click2;             // 14, AID_CLICK_2
    QelData localUser;          // 15
    QelData pile4_494;          // 16, AID_4_494
    QelData foundIndex;         // 17: position in clickablePile, 0 or less when absent
    QelData spare18, spare19;
    QelData codeValue;          // 20: the code register
    QelData codeDone;           // 21: 1 once the first code played
    QelData busy;               // 22: 1 while a press animation runs
    QelData spare23, spare24, spare25;
    QelData ambientChoice;      // 26: the ambient sound the next run plays
    QelData animHandle;         // 27
    QelData objectIndex;        // 28: the clicked game object's position
    QelData partIndex;          // 29: its moving part's
    QelData spare30;
    QelData destination;        // 31
    QelData scratch;            // 32: the register's quotient; the ambient delay
    QelData spare33, spare34, spare35, spare36, spare37;
    QelData currentObject;      // 38: the object in hand
    QelData spare39;
    QelData loopIndex;          // 40
    QelData pileCount;          // 41
    QelData spare42;
    QelData soundHandle;        // 43
    QelData savePile;           // 44, AID_SAVE_PILE
    QelData cameraPreset;       // 45
    QelData cameraPos;          // 46
    QelData cameraPosApplied;   // 47
    QelData cameraPosOnFoot;    // 48
    QelData cameraPosMounted;   // 49
    QelData presetCameraOn;     // 50

private:
    void RegisterClick(const QelData& object);
    void EnterIntoRegister();
};
