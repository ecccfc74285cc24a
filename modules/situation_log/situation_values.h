#pragma once
// Small value helpers shared by the situation's script files (not exported).
#include <cmath>
#include <cstdint>

#include "QelData.h"

namespace situation {

inline QelData Aid(int32_t aid) { return QelData(aid, IDT_AID); }
inline QelData NoObject() { return QelData(SITID()); }
inline QelData NoId() { return QelData(-1, IDT_KID); }

// The by-value read: a number comes back fresh (without bounds), anything else whole.
inline QelData ByValue(const QelData& v) {
    return v.GetType() == QelData::TYPE_NUMBER ? QelData(v.GetDoubleValue()) : v;
}

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

// A number that selects a case, truncated toward zero; out-of-range values select nothing.
inline int32_t Case(const QelData& v) {
    const double t = std::trunc(v.GetDoubleValue());
    return (t >= -1e9 && t <= 1e9) ? static_cast<int32_t>(t) : INT32_MIN;
}

// A pile index: the floor of a number; out-of-range values name no entry.
inline int32_t Floor(const QelData& v) {
    const double f = std::floor(v.GetDoubleValue());
    return (f >= -1e9 && f <= 1e9) ? static_cast<int32_t>(f) : 0;
}

}  // namespace situation
