#pragma once
// The viewing scene 401, on the room base: a player's camera start and the normal preset, the
// scene's controller handed to the local user; presets run only by their keys, and the camera
// state is kept in the save pile.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k.
#define TRACKER_LOG_SITUATION_200_1_401_SCRIPTS(X)                                                     \
    X(OnValueChanged) X(Rejouer) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) \
    X(TestCamera) X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_401_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_401 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_401, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kFirstScript = 3, kLogicActivate = 14, kKind = 15, kTableShare = 16 };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_401_SCRIPTS(TRACKER_LOG_SITUATION_200_1_401_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_401_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 33 script variables in their numbered order; attribute members name their attribute.
    QelData controller;          // 0, AID_CONTROLLER: handed to the local user
    QelData value1_494;          // 1, AID_1_494
    QelData cameraObject;        // 2, AID_1_185
    QelData pile4_745;           // 3, AID_4_745
    QelData shadowLights2;       // 4, AID_SHADOW_LIGHTS_2
    QelData objectPile;          // 5, AID_OBJECT_PILE
    QelData spare6;              // 6
    QelData value3_743;          // 7, AID_3_743
    QelData localUser;           // 8
    QelData pile4_494;           // 9, AID_4_494
    QelData spare10, spare11, spare12, spare13;
    QelData localUserIsPlayer;   // 14
    QelData spare15, spare16, spare17, spare18, spare19;
    QelData cameraAnchor;        // 20
    QelData spare21;
    QelData spare22, spare23, spare24;
    QelData savePile;            // 25, AID_SAVE_PILE
    QelData spare26;
    QelData cameraPreset;        // 27
    QelData cameraPos;           // 28
    QelData cameraPosApplied;    // 29
    QelData cameraPosOnFoot;     // 30
    QelData cameraPosMounted;    // 31
    QelData presetCameraOn;      // 32
};
