#pragma once
// What the ghost's script files share: the class of the build, the shared routines and their
// short names. Included by this module's sources only.
#include "basic_log_fantomepibuo_200_1_21.h"
#include "effect_routines.h"
#include "script_preamble.h"

using C = QEL_MODULE_CLASS;
