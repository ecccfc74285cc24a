#pragma once
// What the course's script files share: the class, the build's row and the short names.
// Included by this module's sources only.
#include "script_preamble.h"
#include "situation_log_200_1_82artifice.h"

using C = QEL_MODULE_CLASS;
inline constexpr const course::CourseBuild& kBuild = course::kBuild;
