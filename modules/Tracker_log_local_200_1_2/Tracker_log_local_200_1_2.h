#pragma once
// The local scene 200_1_2, on the room base: for the local user it plays an ambient sound,
// starts a player's camera, puts the camera on its normal preset and binds the presets to F2
// to F6; it keeps the camera state in its save pile and offers the replay question.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate (entry 7, keyed at 10); the others are
// keyed in entry order from 3, LogicActivate's place skipped.
#define TRACKER_LOG_LOCAL_200_1_2_SCRIPTS(X)                                                                  \
    X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(OnLoad) X(OnSave) X(OnValueChanged) X(OnEvent) \
    X(Question) X(TestCamera) X(RecalCamera)

class QEL_EXPORT CTracker_log_local_200_1_2 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_local_200_1_2, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kCameraF2 = 3,  // to 7: CameraF2 ... CameraF6
        kOnLoad = 8,
        kOnSave = 9,
        kLogicActivate = 10,
        kOnValueChanged = 11,
        kOnEvent = 12,
        kQuestion = 13,
        kTestCamera = 14,
        kRecalCamera = 15,
        kKind = 16,
        kAmbientSound = 17,
        kReplayAnswer = 18,  // the answer key of the replay question, a method of no entry here
        kTableShare = 19,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_LOCAL_200_1_2_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData value3_743;          // AID_3_743
    QelData localUser;
    QelData objectPile;          // AID_OBJECT_PILE
    QelData pile4_744;           // AID_4_744
    QelData pile4_190;           // AID_4_190
    QelData localUserIsPlayer;
    QelData cameraAnchor;        // what the fixed presets hang the camera object on
    QelData controller;          // AID_CONTROLLER
    QelData cameraObject;        // AID_1_185
    QelData value2_495;          // AID_2_495
    QelData savePile;            // AID_SAVE_PILE
    QelData soundHandle;
    QelData cameraPreset;
    QelData cameraPos;
    QelData cameraPosApplied;
    QelData cameraPosOnFoot;
    QelData cameraPosMounted;
    QelData presetCameraOn;
};
