#pragma once
// What the Grom's script files share: the class, the shared routines and their short names.
// Included by this module's sources only.
#include "animal_log_grom_200_1_21.h"
#include "effect_routines.h"
#include "effect_values.h"

namespace aid = qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::CountPile;
using qel::shared::Is;
using C = Canimal_log_grom_200_1_21;

inline const QelData kOne(1.0);
