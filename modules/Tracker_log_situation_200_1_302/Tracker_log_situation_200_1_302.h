#pragma once
// The viewing scenes 302 and 301, on the room base: one source, two builds. The scene starts a
// player's camera, puts the camera on its normal preset and binds the presets to F2 to F6, and
// sets the shadows. Scene 302 (SCENE_302) also reports its start to the page and shows an
// object when another element signals it and its pile's first entry has reached a threshold.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#ifndef SCENE_302
#define SCENE_302 1
#endif

// Script methods in slot order after LogicActivate; entry k is keyed at index 2 + k.
#define VIEWING_SCENE_SCRIPTS(X)                                                                               \
    X(OnEvent) X(Sortir) X(PasSortir) X(OnValueChanged) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5)        \
    X(CameraF6) X(RecalCamera) X(TestCamera) X(OnLoad) X(OnSave)

#define VIEWING_SCENE_KEY(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kFirstScript = 2, kLogicActivate = 15, kKind = 16, kTableShare = 17 };
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, VIEWING_SCENE_SCRIPTS(VIEWING_SCENE_KEY) };

    bool LogicActivate(_UNIPARAM* p) override;
    VIEWING_SCENE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The script variables in their numbered order (302 has four more at its head, 301 two
    // between the served piles and the camera object); attribute members name their attribute.
#if SCENE_302
    QelData showSignal;          // AID_3_595: 1 asks for the threshold test, then -1
    QelData thresholdPile;       // AID_4_595: entry 1 is compared with the threshold
    QelData threshold;           // AID_2_595
    QelData shownObject;         // AID_1_595: what the test shows
#endif
    QelData value3_30;           // AID_3_30
    QelData pile4_30;            // AID_4_30
    QelData value3_701;          // AID_3_701
    QelData pile4_701;           // AID_4_701
#if !SCENE_302
    QelData controller;          // AID_CONTROLLER
    QelData value1_494;          // AID_1_494
#endif
    QelData cameraObject;        // AID_1_185
    QelData shadowLights1;       // AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // AID_SHADOW_LIGHTS_2
    QelData objectPile;          // AID_OBJECT_PILE
    QelData spareAfterPile;
    QelData value3_743;          // AID_3_743
    QelData localUser;
    QelData spare1, spare2, spare3, spare4;
    QelData localUserIsPlayer;   // in 302 also the threshold test's work value
    QelData spare5, spare6, spare7, spare8, spare9;
    QelData cameraAnchor;        // what the fixed presets hang the camera object on
    QelData spare10;
    QelData spare11, spare12, spare13;
    QelData savePile;            // AID_SAVE_PILE: served only
    QelData cameraPreset;
    QelData cameraPos;
    QelData cameraPosApplied;
    QelData cameraPosOnFoot;
    QelData cameraPosMounted;
    QelData presetCameraOn;
};
