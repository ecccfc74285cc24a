// The five camera presets, which the engine runs by their keys (the room binds no input to
// them), and the camera test the distance presets run.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_camera_presets.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using room1210::kCameraPresets;

QEL_ROOM_CAMERA_SCRIPTS(kCameraPresets)
