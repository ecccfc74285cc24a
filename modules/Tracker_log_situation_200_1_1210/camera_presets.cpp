// The five camera presets, which the engine runs by their keys (the room binds no input to
// them), and the camera test the distance presets run.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_camera_presets.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using room1210::kCameraPresets;

bool C::CameraF2(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kCameraPresets, qel::shared::kCameraF2Values); }
bool C::CameraF3(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCameraPresets, qel::shared::kRoomCameraF3); }
bool C::CameraF4(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCameraPresets, qel::shared::kRoomCameraF4); }
bool C::CameraF5(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kCameraPresets, qel::shared::kCameraF5Values); }
bool C::CameraF6(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCameraPresets, qel::shared::kRoomCameraF6); }

bool C::TestCamera(_UNIPARAM*) {
    return qel::shared::TestCamera(*this, qel::shared::RoomCameraPosition(*this, kCameraPresets));
}
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, cameraDistance); }
