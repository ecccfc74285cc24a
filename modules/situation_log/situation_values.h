#pragma once
// Small value helpers shared by the situation's script files (not exported).
#include "QelData.h"
#include "qel/values.h"

namespace situation {

using qel::Aid;
using qel::ByValue;
using qel::Case;
using qel::Floor;
using qel::NoId;
using qel::NoObject;

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

}  // namespace situation
