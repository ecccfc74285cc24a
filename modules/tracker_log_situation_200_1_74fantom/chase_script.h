#pragma once
// What the chase room's script files share: the class and the short names.
// Included by this module's sources only.
#include "script_preamble.h"
#include "tracker_log_situation_200_1_74fantom.h"

using C = QEL_MODULE_CLASS;
