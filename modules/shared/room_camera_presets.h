#pragma once
// The room form of the camera presets F2 to F6, which room scenes hold with their own members:
// F2 and F5 set the camera distances for a player on foot and mounted and run the room's camera
// test; F3, F4 and F6 hang the room's camera object on the player (or the mount ridden) at a
// fixed place and look through it. The room keeps one flag, "a fixed view is on", in place of
// the mission scenes' mode and preset code: a preset that finds a fixed view on resets the
// camera first (DefaultCameraView). No input is bound to them: the engine runs their keys.
//
//   constexpr qel::shared::RoomCameraPresets<C> kPresets{.player = &C::player,
//       .cameraObject = &C::presetCamera, .holder = &C::scratchObject1, .settings = kCameraSettings};
//   bool C::CameraF2(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kPresets, qel::shared::kCameraF2Values); }
//   bool C::CameraF4(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kPresets, qel::shared::kRoomCameraF4); }
//   bool C::TestCamera(_UNIPARAM*) { return qel::shared::TestCamera(*this, RoomCameraPosition(*this, kPresets)); }
//
// A scene whose camera members bear the names the rooms share (localUser, cameraObject and the
// six saved settings savePile, cameraPreset, cameraPos, cameraPosApplied, cameraPosOnFoot,
// cameraPosMounted, presetCameraOn) names its tables with the holder of its fixed views:
//
//   constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject);
//
// A room that holds all seven in this form (F2 to F6 with the rooms' values, the camera test and
// its application) defines them in one line of its source file, where C names its class:
//
//   QEL_ROOM_CAMERA_SCRIPTS(kPresets)
//
// or, where F2 sets distances of its own: QEL_ROOM_CAMERA_SCRIPTS_F2(kPresets, kRaceF2Values).
#include "QelData.h"
#include "camera_presets.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_camera_settings.h"

namespace qel::shared {

template <class C>
struct RoomCameraPresets {
    QelData C::*player;        // its AID_PLAYER_MOUNT names what it rides, or no object
    QelData C::*cameraObject;  // the camera object of the fixed views (written by the engine)
    QelData C::*holder;        // work member: what the camera object hangs on
    RoomCameraSettings<C> settings;  // the distances and the fixed-view flag
};

template <class C>
constexpr RoomCameraSettings<C> NamedCameraSettings() {
    return {.savePile = &C::savePile,
            .tag = &C::cameraPreset,
            .distance = &C::cameraPos,
            .appliedDistance = &C::cameraPosApplied,
            .footDistance = &C::cameraPosOnFoot,
            .mountedDistance = &C::cameraPosMounted,
            .presetActive = &C::presetCameraOn};
}

// The camera object is the member cameraObject unless the scene names another.
template <class C>
constexpr RoomCameraPresets<C> NamedCameraPresets(QelData C::*holder, QelData C::*camera = &C::cameraObject) {
    return {.player = &C::localUser, .cameraObject = camera, .holder = holder, .settings = NamedCameraSettings<C>()};
}

// The same for the timed races' names (savedValue, cameraPosition, cameraApplied, cameraOnFoot,
// cameraMounted, cameraFollowing, with localUser and cameraObject).
template <class C>
constexpr RoomCameraPresets<C> RaceCameraPresets(QelData C::*holder) {
    return {.player = &C::localUser,
            .cameraObject = &C::cameraObject,
            .holder = holder,
            .settings = {.savePile = &C::savePile,
                         .tag = &C::savedValue,
                         .distance = &C::cameraPosition,
                         .appliedDistance = &C::cameraApplied,
                         .footDistance = &C::cameraOnFoot,
                         .mountedDistance = &C::cameraMounted,
                         .presetActive = &C::cameraFollowing}};
}

// The fixed views of the room form: the place on the holder, the target offset along z and
// SETCAMERA's settings; F3 is the mission scenes' F3, F4 and F6 are the rooms' own. The preset
// code is not used by rooms. A room whose views differ gives its own (eyeZ where the eye is not on
// the camera object).
inline constexpr HungCamera kRoomCameraF3 = kCameraF3;
inline constexpr HungCamera kRoomCameraF4{PRESET_F4, 50, 80, -200, 100, {0, 0, 2, 0.5, 0}, false, 0};
inline constexpr HungCamera kRoomCameraF6{PRESET_F6, 50, 100, 150, -100, {0, 0, 2, 0, 0}, false, 0};

// The shared camera test on the room's members: the distance in use is the chosen value.
template <class C>
CameraPosition RoomCameraPosition(C& self, const RoomCameraPresets<C>& r) {
    const RoomCameraSettings<C>& s = r.settings;
    return {self.*r.player, self.*s.distance, self.*s.appliedDistance, self.*s.footDistance, self.*s.mountedDistance};
}

// A fixed view on: the camera back to the default view (at the room's own speed, SETCAMERA [8]
// where it has one), the flag cleared.
template <class C>
void LeaveFixedView(C& self, const RoomCameraPresets<C>& r, double speed = kDefaultViewSpeed) {
    QelData& active = self.*r.settings.presetActive;
    if (!(active == QelData(1.0))) return;
    DefaultCameraView(self, speed);
    active = QelData(0.0);
}

// CameraF2 and CameraF5: leave any fixed view, set the mounted then the on-foot distance, and
// run the room's camera test, which applies the distance when it changed.
template <class C>
bool RoomDistancePreset(C& self, const RoomCameraPresets<C>& r, const CameraValues& values,
                        double leaveSpeed = kDefaultViewSpeed) {
    if (!self.surface) return false;
    LeaveFixedView(self, r, leaveSpeed);
    self.*r.settings.mountedDistance = QelData(values.mounted);
    self.*r.settings.footDistance = QelData(values.onFoot);
    self.TestCamera(nullptr);
    return true;
}

// CameraF3, CameraF4 and CameraF6: the camera object hangs on the player, or on the mount the
// player rides when the preset runs, at the view's place; a fixed view already on is reset
// before the room looks through the camera object. The distances are left alone.
// The camera object may also be given by value (a scene whose own object is the camera, fetched
// afresh for the view); the table's cameraObject is then not read.
template <class C>
bool RoomFixedView(C& self, const RoomCameraPresets<C>& r, const HungCamera& view, const QelData& camera) {
    if (!self.surface) return false;
    const QelData& player = self.*r.player;
    QelData& holder = self.*r.holder;
    holder = OnFoot(self, player) ? player : qel::AttributeOf(self.surface, player, qel::aid::AID_PLAYER_MOUNT);
    self.lpi(qel::lpi::SETPARENT, camera, holder);
    self.lpi(qel::lpi::SETPOSITION, camera, 5, view.x, view.y, view.z);
    if (self.*r.settings.presetActive == QelData(1.0)) DefaultCameraView(self);
    self.*r.settings.presetActive = QelData(1.0);
    const double* s = view.settings;
    self.lpi(qel::lpi::SETCAMERA, camera, 0, 0, view.eyeZ, camera, 0, 0, view.targetZ, s[0], s[1], s[2], s[3], s[4]);
    return true;
}

template <class C>
bool RoomFixedView(C& self, const RoomCameraPresets<C>& r, const HungCamera& view) {
    if (!self.surface) return false;
    return RoomFixedView(self, r, view, self.*r.cameraObject);
}

}  // namespace qel::shared

// The seven scripts with the room's own F2 distances (a CameraValues); QEL_ROOM_CAMERA_SCRIPTS
// gives F2 the rooms' shared ones.
#define QEL_ROOM_CAMERA_SCRIPTS_F2(presets, f2Values)                                           \
    bool C::CameraF2(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, presets, f2Values); } \
    bool C::CameraF3(_UNIPARAM*) {                                                              \
        return qel::shared::RoomFixedView(*this, presets, qel::shared::kRoomCameraF3);          \
    }                                                                                           \
    bool C::CameraF4(_UNIPARAM*) {                                                              \
        return qel::shared::RoomFixedView(*this, presets, qel::shared::kRoomCameraF4);          \
    }                                                                                           \
    bool C::CameraF5(_UNIPARAM*) {                                                              \
        return qel::shared::RoomDistancePreset(*this, presets, qel::shared::kCameraF5Values);   \
    }                                                                                           \
    bool C::CameraF6(_UNIPARAM*) {                                                              \
        return qel::shared::RoomFixedView(*this, presets, qel::shared::kRoomCameraF6);          \
    }                                                                                           \
    bool C::TestCamera(_UNIPARAM*) {                                                            \
        return qel::shared::TestCamera(*this, qel::shared::RoomCameraPosition(*this, presets)); \
    }                                                                                           \
    bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, this->*(presets).settings.distance); }

#define QEL_ROOM_CAMERA_SCRIPTS(presets) QEL_ROOM_CAMERA_SCRIPTS_F2(presets, qel::shared::kCameraF2Values)
