#pragma once
// The game kiosk scene 1307, on the room base: the exit object asks before the player leaves (by
// a click or coming near it), four seats watched against the player seat the avatar when met;
// camera presets, saved camera state and an ambient cycle of eleven sounds are the rooms' shared
// ones.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k.
#define TRACKER_LOG_SITUATION_200_1_1307_SCRIPTS(X)                                                        \
    X(OnEvent) X(ClicJeu) X(Sortir) X(OnValueChanged) X(Apparition) X(CameraF2) X(CameraF3) X(CameraF4)    \
    X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_1307_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1307 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1307, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 18,
        kKind = 19,
        kSeatSound = 20,
        kAmbientSound1 = 21,  // to 31, in playing order
        kTableShare = 32,
    };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1307_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1307_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1307_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 50 script variables in their numbered order; attribute members name their attribute.
    QelData value3_30;          // 0, AID_3_30
    QelData objectPile;         // 1, AID_OBJECT_PILE: entries 1 to 4 the seats
    QelData controller;         // 2, AID_CONTROLLER
    QelData cameraObject;       // 3, AID_1_185
    QelData pile4_745;          // 4, AID_4_745
    QelData clickablePile;      // 5, AID_CLICKABLE_PILE: entry 1 the exit
    QelData destinationPile;    // 6, AID_RANKING
    QelData arrivalPile;        // 7, AID_4_193
    QelData shadowLights1;      // 8, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 9, AID_SHADOW_LIGHTS_2
    QelData spare10;            // 10
    QelData value3_743;         // 11, AID_3_743
    QelData click;              // 12, AID_CLICK
    QelData click2;             // 13, AID_CLICK_2
    QelData localUser;          // 14
    QelData pile4_494;          // 15, AID_4_494
    QelData foundIndex;         // 16
    QelData spare17, spare18, spare19, spare20, spare21, spare22, spare23, spare24;
    QelData ambientChoice;      // 25: the ambient sound the next run plays
    QelData spare26, spare27, spare28, spare29;
    QelData destination;        // 30
    QelData scratch;            // 31: the ambient delay
    QelData spare32, spare33, spare34, spare35, spare36;
    QelData currentObject;      // 37: the object in hand
    QelData spare38;
    QelData loopIndex;          // 39
    QelData pileCount;          // 40
    QelData spare41;
    QelData soundHandle;        // 42
    QelData savePile;           // 43, AID_SAVE_PILE
    QelData cameraPreset;       // 44
    QelData cameraPos;          // 45
    QelData cameraPosApplied;   // 46
    QelData cameraPosOnFoot;    // 47
    QelData cameraPosMounted;   // 48
    QelData presetCameraOn;     // 49
};
