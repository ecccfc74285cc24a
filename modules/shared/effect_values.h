#pragma once
// The effect modules' names for the shared script values, and their run switch.
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

using qel::AttributeOf;
using qel::ByValue;
using qel::Floor;
using qel::IsFree;
using qel::NoId;
using qel::NoObject;
using qel::SetAttributeOf;
inline int32_t Truncate(const QelData& v) { return qel::Case(v); }
// A value equal to the number n (a value never written equals 0).
inline bool Is(const QelData& v, double n) { return v == QelData(n); }

// Pause and Marche of the fireworks and special effect elements: the run switch
// (the member serving AID_1_433) := 0 or 1; false at once without a surface.
inline bool SetRunSwitch(const CElementLogique& self, QelData& runSwitch, double value) {
    if (!self.surface) return false;
    runSwitch = QelData(value);
    return true;
}

}  // namespace qel::shared
