#pragma once
// The camera module, on the room base: for a local player it puts the camera on its normal
// preset and binds key 226 to a special view in which the element's own object, hung on the
// player's mount or avatar, is the camera's eye and target; the view ends after 12100 ms or at
// the next press. Its presets are the rooms' with its own object as the camera object. It keeps
// the base's LogicActivate and serves the base's AID_1_623, without change messages.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after the base's LogicActivate; entry k is keyed at index 2 + k.
#define TRACKER_LOG_CAMERA1_SCRIPTS(X) \
    X(OnLoad) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera)

class QEL_EXPORT CTracker_log_camera1 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_camera1, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 2,
        kOnLoad = 2,
        kCameraF2 = 3,
        kCameraF3 = 4,
        kCameraF4 = 5,
        kCameraF5 = 6,
        kCameraF6 = 7,
        kRecalCamera = 8,
        kTestCamera = 9,
        kKind = 10,
        kTableShare = 11,
    };

    TRACKER_LOG_CAMERA1_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData localUser;
    QelData localUserIsPlayer;
    QelData cameraAnchor;      // what the own object hangs on: the mount, or the user
    QelData cameraPreset;      // 2 normal, 6 the special view
    QelData cameraPos;
    QelData cameraPosApplied;
    QelData cameraPosOnFoot;
    QelData cameraPosMounted;
    QelData presetCameraOn;    // 1 while a view through the own object holds the camera
};
