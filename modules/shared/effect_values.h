#pragma once
// Values that the effect modules' scripts build and test in the same shape: the no-object
// id, a member read by value, whole numbers taken from values, and the attributes of other
// objects through the element's surface. (The own object is effect_routines.h's.)
#include <cmath>
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/surface.h"
#include "qel/types.h"

namespace qel::shared {

// The QelData built from the empty SITID {-1, -1, -1}: no object.
inline QelData NoObject() { return QelData(SITID()); }

// A member that holds an object is free when it compares equal to a fresh no-object id.
inline bool IsFree(const QelData& v) { return v == NoObject(); }

// A member read by value: a number is handed out as a fresh number, anything else as a copy.
inline QelData ByValue(const QelData& member) { return detail::ReadByValue(member); }

namespace whole {
inline int32_t Clamp32(double d) {
    if (!(d == d)) return 0;
    if (d <= -2147483648.0) return INT32_MIN;
    if (d >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(d);
}
}  // namespace whole

// A value rounded down to a whole number (pile positions: `floor` of GetDoubleValue).
inline int32_t Floor(const QelData& v) { return whole::Clamp32(std::floor(v.GetDoubleValue())); }

// A value truncated toward zero (a mode "taken as a whole number").
inline int32_t Truncate(const QelData& v) { return whole::Clamp32(std::trunc(v.GetDoubleValue())); }

// An attribute of another object, read and written through the element's surface.
inline QelData AttributeOf(CSurface* surface, const QelData& object, int32_t aid) {
    return object.GetValue(surface, QelData(aid, IDT_AID));
}
inline void SetAttributeOf(CSurface* surface, const QelData& object, int32_t aid, const QelData& value) {
    object.SetValue(surface, QelData(aid, IDT_AID), value);
}

// Pause and Marche of the fireworks and special effect elements (Part 7.107): the run switch
// (the member serving AID_1_433) := 0 or 1; false at once without a surface.
inline bool SetRunSwitch(const CElementLogique& self, QelData& runSwitch, double value) {
    if (!self.surface) return false;
    runSwitch = QelData(value);
    return true;
}

}  // namespace qel::shared
