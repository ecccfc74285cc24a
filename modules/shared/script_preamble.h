#pragma once
// The short names the script files of a module use for the shared values and entry points.
// Included by a module's own script header only (it brings names into the global namespace of
// that module's sources); the header then names its class, `using C = ...;`.
#include "effect_values.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace aid = qel::aid;
using namespace qel::lpi;
using qel::ByValue;
using qel::Case;
using qel::Floor;
using qel::InOut;
using qel::NoId;
using qel::NoObject;
using qel::shared::Is;

inline const QelData kOne(1.0);
inline const QelData kZero(0.0);
