// The five camera presets and the camera test they run.
#include "Tracker_log_situation_200_1_1210.h"

using C = CTracker_log_situation_200_1_1210;

// Awaiting the shared camera test: surface check only.
bool C::CameraF2(_UNIPARAM*) { return surface != nullptr; }
bool C::CameraF3(_UNIPARAM*) { return surface != nullptr; }
bool C::CameraF4(_UNIPARAM*) { return surface != nullptr; }
bool C::CameraF5(_UNIPARAM*) { return surface != nullptr; }
bool C::CameraF6(_UNIPARAM*) { return surface != nullptr; }
bool C::TestCamera(_UNIPARAM*) { return surface != nullptr; }
bool C::RecalCamera(_UNIPARAM*) { return surface != nullptr; }
