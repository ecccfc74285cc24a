#pragma once
// What the Pibuo's script files share: the class of the build, the shared routines and their short
// names. Included by this module's sources only.
#include "animal_log_pibuo_200_1_303fantom.h"
#include "effect_routines.h"
#include "effect_values.h"

namespace aid = qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;
using C = QEL_MODULE_CLASS;

inline const QelData kOne(1.0);
