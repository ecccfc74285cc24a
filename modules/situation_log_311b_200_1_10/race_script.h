#pragma once
// What the race's script files share: the class and the short names.
// Included by this module's sources only.
#include "script_preamble.h"
#include "situation_log_311b_200_1_10.h"

using C = QEL_MODULE_CLASS;
using qel::shared::ScriptLoop;
