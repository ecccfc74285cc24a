#pragma once
// Small value helpers of the room's script files (not exported).
#include "QelData.h"
#include "effect_values.h"

namespace bnavale {

using qel::shared::Is;  // a value equal to the number n (a value never written equals 0)
inline QelData Number(double n) { return QelData(n); }

}  // namespace bnavale
