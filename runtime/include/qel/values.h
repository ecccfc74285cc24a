#pragma once
// Values that every module's scripts build and test in the same shape.
#include <cmath>
#include <cstdint>

#include "QelData.h"
#include "qel/element.h"
#include "qel/surface.h"
#include "qel/types.h"

namespace qel {

// The QelData of the empty SITID {-1, -1, -1}: no object.
inline QelData NoObject() { return QelData(SITID()); }
// No identifier: also the element's own text table and "no method".
inline QelData NoId() { return QelData(kNoId, IDT_KID); }
inline QelData Aid(int32_t aid) { return QelData(aid, IDT_AID); }

// A member that holds an object is free when it compares equal to a fresh no-object id.
inline bool IsFree(const QelData& v) { return v == NoObject(); }

// The by-value read: a number comes back fresh (without bounds), anything else whole.
inline QelData ByValue(const QelData& v) {
    return v.GetType() == QelData::TYPE_NUMBER ? QelData(v.GetDoubleValue()) : v;
}

// A number that selects a case (mode, state, action), truncated toward zero; a value out of
// the 32-bit range selects nothing.
inline int32_t Case(const QelData& v) {
    const double t = std::trunc(v.GetDoubleValue());
    return (t >= -2147483647.0 && t <= 2147483647.0) ? static_cast<int32_t>(t) : INT32_MIN;
}

// A pile index: the whole part, rounded down; a value out of range names no entry.
inline int32_t Floor(const QelData& v) {
    const double f = std::floor(v.GetDoubleValue());
    return (f >= -2147483647.0 && f <= 2147483647.0) ? static_cast<int32_t>(f) : 0;
}

// The element's own object, made afresh for each use; no object without a surface.
inline QelData OwnObject(CElementLogique& self) {
    CSurface* s = self.GetSurface();
    int32_t area[3] = {-1, -1, -1};
    CObjectHandle* handle = s ? s->GetObjectHandle(area, &self) : nullptr;
    const SITID* sit = handle ? handle->GetSITID() : nullptr;
    return sit ? QelData(*sit) : NoObject();
}

// An attribute of another object, read and written through the element's surface.
inline QelData AttributeOf(CSurface* surface, const QelData& object, int32_t aid) {
    return object.GetValue(surface, Aid(aid));
}
inline void SetAttributeOf(CSurface* surface, const QelData& object, int32_t aid, const QelData& value) {
    object.SetValue(surface, Aid(aid), value);
}

}  // namespace qel
