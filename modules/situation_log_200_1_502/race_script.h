#pragma once
// What the race's script files share: the class and the short names.
// Included by this module's sources only.
#include "script_preamble.h"
#include "situation_log_200_1_502.h"

using C = Csituation_log_200_1_502;
using qel::shared::ScriptLoop;
