#pragma once
// Page operations the control and the plug-in perform alike.
#include <cstdint>

#include "qelwin32/winapi.h"

namespace qellaunch {

// 0 below major version 6, 2 in a protected-mode browser process, else 1.
int32_t WindowsVersionClass();
// Moves the window holding `child` by (left, top) from where it stands in its own parent.
void MoveParentWindow(HWND child, int32_t left, int32_t top);

}  // namespace qellaunch
