#pragma once
// Page operations the control and the plug-in perform alike.
#include <cstdint>
#include <string>

#include "qelwin32/winapi.h"

namespace qellaunch {

// 0 below major version 6, 2 in a protected-mode browser process, else 1.
int32_t WindowsVersionClass();
// The command line as the engine receives it: a narrow string ends at its first NUL.
std::string EngineCommand(const std::string& pageText);
// Moves the window holding `child` by (left, top) from where it stands in its own parent.
void MoveParentWindow(HWND child, int32_t left, int32_t top);

}  // namespace qellaunch
