#pragma once
// The camera routines that many scenes hold in the same form: the camera test, which gives the
// engine the camera position value for a player on foot or mounted, and the presets of keys F2
// to F6 with their reset after a scene's own camera work. Each scene runs them from its own
// script methods (CameraF2 ... CameraF6, TestCamera, RecalCamera, RepositionneCam) with its own
// members, so the calls go through that scene's own binding and the routines call one another
// through the scene's virtual table, as its scripts do.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// ---------------------------------------------------------------- camera test

// The scene's camera position values.
struct CameraPosition {
    const QelData& player;   // its AID_PLAYER_MOUNT names what it rides, or no object
    QelData& wanted;         // the value chosen: what RecalCamera applies
    QelData& applied;        // the value applied last
    const QelData& onFoot;   // the value for a player who rides nothing
    const QelData& mounted;  // the value for a mounted player
};

// Whether the player rides nothing: its mount compares equal to no object.
template <class C>
bool OnFoot(C& self, const QelData& player) {
    return qel::AttributeOf(self.surface, player, qel::aid::AID_PLAYER_MOUNT) == qel::NoObject();
}

// TestCamera: chooses the value for the player's state and runs the scene's RecalCamera only
// when it differs from the one applied last.
template <class C>
bool TestCamera(C& self, const CameraPosition& cam) {
    if (!self.surface) return false;
    cam.wanted = qel::ByValue(OnFoot(self, cam.player) ? cam.onFoot : cam.mounted);
    if (!(cam.wanted == cam.applied)) {
        self.RecalCamera(nullptr);
        cam.applied = qel::ByValue(cam.wanted);
    }
    return true;
}

// RecalCamera: applies the chosen value.
template <class C>
bool RecalCamera(C& self, const QelData& wanted) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::SETCAMERAPOS, wanted);
    return true;
}

// ---------------------------------------------------------------- presets F2 to F6

// Who holds the camera (the mode) and which preset is in force.
inline constexpr double CAMERA_DEFAULT = 0;  // the default camera
inline constexpr double CAMERA_SCENE = 1;    // the scene's own camera work (cut-scene, shot)
inline constexpr double CAMERA_PRESET = 2;   // a preset other than the default
inline constexpr double PRESET_NONE = 0, PRESET_F3 = 1, PRESET_F4 = 2, PRESET_F5 = 3, PRESET_F6 = 4;

// The scene's members that the presets work on.
struct CameraPresets {
    const QelData& player;        // its AID_PLAYER_MOUNT names what it rides, or no object
    const QelData& cameraObject;  // the object the hung presets place and look through
    QelData& holder;              // work member: what the camera object hangs on
    QelData& mode;                // CAMERA_DEFAULT, CAMERA_SCENE or CAMERA_PRESET
    QelData& preset;              // PRESET_NONE ... PRESET_F6
    QelData& onFoot;              // the camera test's value on foot
    QelData& mounted;             // and mounted
};

// The position values the distance presets set: mounted first, then on foot.
struct CameraValues {
    double mounted;
    double onFoot;
};
inline constexpr CameraValues kCameraF2Values{0.4, 0.8};
inline constexpr CameraValues kCameraF5Values{1, 2};

// A preset that hangs the camera object on the player (or on what it rides), places it and
// looks through it: SETCAMERA with the camera object as eye (offset 0) and as target (offset
// 0, 0, targetZ), then the five settings; SETCAMERAOFFSETS when withOffsets.
struct HungCamera {
    double code;  // the preset it stands for
    double x, y, z;
    double targetZ;
    double settings[5];  // SETCAMERA [8] to [12]
    bool withOffsets;
    double offsetZ;  // SETCAMERAOFFSETS [7]
    double eyeZ = 0;  // the eye's offset along z on the camera object (room views)
};
inline constexpr HungCamera kCameraF3{PRESET_F3, 0, 140, 25, 100, {0, 0, 2, 0.5, 0}, false, 0};
inline constexpr HungCamera kCameraF4{PRESET_F4, 30, 80, -200, 200, {0.3, 1, 1, 0.5, 0}, true, 190};
inline constexpr HungCamera kCameraF6{PRESET_F6, 25, 100, 150, -150, {0.1, 1, 1, 0, 0}, true, -145};

namespace camera_detail {
inline bool Is(const QelData& v, double n) { return v == QelData(n); }
}  // namespace camera_detail

// The default view: no eye and no target object, at the presets' speed or at a scene's own.
inline constexpr double kDefaultViewSpeed = 0.1;
template <class C>
void DefaultCameraView(C& self, double speed = kDefaultViewSpeed) {
    self.lpi(qel::lpi::SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, speed, 0, 2, 0, 0);
}

// CameraF2: back to the default camera, only while a preset other than the default holds it.
// F5 set up no camera of its own, so leaving it sends no SETCAMERA.
template <class C>
bool CameraF2(C& self, const CameraPresets& cam, const CameraValues& values = kCameraF2Values) {
    if (!self.surface) return false;
    if (!camera_detail::Is(cam.mode, CAMERA_PRESET) || camera_detail::Is(cam.preset, PRESET_NONE)) return true;
    if (!camera_detail::Is(cam.preset, PRESET_F5)) DefaultCameraView(self);
    cam.mounted = QelData(values.mounted);
    cam.onFoot = QelData(values.onFoot);
    self.TestCamera(nullptr);
    cam.mode = QelData(CAMERA_DEFAULT);
    cam.preset = QelData(PRESET_NONE);
    return true;
}

// Ends the preset in force, if any, through the scene's CameraF2 before another one is set.
template <class C>
void LeavePreset(C& self, const CameraPresets& cam) {
    if (camera_detail::Is(cam.preset, PRESET_NONE)) return;
    cam.mode = QelData(CAMERA_PRESET);
    self.CameraF2(nullptr);
}

// CameraF3, CameraF4, CameraF6: hang the camera object on the player or its mount and look
// through it; nothing while the scene holds the camera or while this preset is in force.
template <class C>
bool HangCamera(C& self, const CameraPresets& cam, const HungCamera& setUp) {
    if (!self.surface) return false;
    if (camera_detail::Is(cam.mode, CAMERA_SCENE) || camera_detail::Is(cam.preset, setUp.code)) return true;
    LeavePreset(self, cam);
    const QelData mount = qel::AttributeOf(self.surface, cam.player, qel::aid::AID_PLAYER_MOUNT);
    cam.holder = qel::ByValue(mount == qel::NoObject() ? cam.player : mount);
    self.lpi(qel::lpi::SETPARENT, cam.cameraObject, cam.holder);
    self.lpi(qel::lpi::SETPOSITION, cam.cameraObject, 5, setUp.x, setUp.y, setUp.z);
    const double* s = setUp.settings;
    self.lpi(qel::lpi::SETCAMERA, cam.cameraObject, 0, 0, 0, cam.cameraObject, 0, 0, setUp.targetZ, s[0], s[1], s[2],
             s[3], s[4]);
    if (setUp.withOffsets)
        self.lpi(qel::lpi::SETCAMERAOFFSETS, cam.cameraObject, 0, 0, 0, QelData(), 0, 0, setUp.offsetZ);
    cam.mode = QelData(CAMERA_PRESET);
    cam.preset = QelData(setUp.code);
    return true;
}

template <class C>
bool CameraF3(C& self, const CameraPresets& cam, const HungCamera& setUp = kCameraF3) {
    return HangCamera(self, cam, setUp);
}
template <class C>
bool CameraF4(C& self, const CameraPresets& cam, const HungCamera& setUp = kCameraF4) {
    return HangCamera(self, cam, setUp);
}
template <class C>
bool CameraF6(C& self, const CameraPresets& cam, const HungCamera& setUp = kCameraF6) {
    return HangCamera(self, cam, setUp);
}

// CameraF5: the default camera with larger position values.
template <class C>
bool CameraF5(C& self, const CameraPresets& cam, const CameraValues& values = kCameraF5Values) {
    if (!self.surface) return false;
    if (camera_detail::Is(cam.mode, CAMERA_SCENE) || camera_detail::Is(cam.preset, PRESET_F5)) return true;
    LeavePreset(self, cam);
    cam.mounted = QelData(values.mounted);
    cam.onFoot = QelData(values.onFoot);
    self.TestCamera(nullptr);
    cam.mode = QelData(CAMERA_PRESET);
    cam.preset = QelData(PRESET_F5);
    return true;
}

// RepositionneCam: runs again the preset kept in `preset` (1 to 4). Clearing it first lets the
// preset pass its own guard and skip its reset through CameraF2; it still refuses while the
// scene holds the camera. `kept` is the scene's work member that takes the code.
template <class C>
bool RepositionneCam(C& self, const CameraPresets& cam, QelData& kept) {
    if (!self.surface) return false;
    kept = qel::ByValue(cam.preset);
    cam.preset = QelData(PRESET_NONE);
    switch (qel::Case(kept)) {
        case 1: self.CameraF3(nullptr); break;
        case 2: self.CameraF4(nullptr); break;
        case 3: self.CameraF5(nullptr); break;
        case 4: self.CameraF6(nullptr); break;
        default: break;
    }
    return true;
}

// ---------------------------------------------------------------- the scene's own camera work

// A scene's camera work takes the camera: the mode is kept; a preset in force is ended through
// CameraF2 (default view and values) but its code stays in `preset` for the give-back; the
// scene then holds the camera. The caller tests first that the scene does not hold it already.
template <class C>
void TakeCameraFromPresets(C& self, const CameraPresets& cam, QelData& savedMode, QelData& savedPreset) {
    savedMode = qel::ByValue(cam.mode);
    if (!camera_detail::Is(cam.preset, PRESET_NONE)) {
        cam.mode = QelData(CAMERA_PRESET);
        savedPreset = qel::ByValue(cam.preset);
        self.CameraF2(nullptr);
        cam.preset = qel::ByValue(savedPreset);
    }
    cam.mode = QelData(CAMERA_SCENE);
}

// The camera work ends: the kept mode comes back and the kept preset is set again through the
// scene's RepositionneCam. The caller tests first that the scene holds the camera.
template <class C>
void GiveCameraToPresets(C& self, const CameraPresets& cam, const QelData& savedMode) {
    cam.mode = qel::ByValue(savedMode);
    if (!camera_detail::Is(cam.preset, PRESET_NONE)) self.RepositionneCam(nullptr);
}

}  // namespace qel::shared
