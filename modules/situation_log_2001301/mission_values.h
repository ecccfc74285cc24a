#pragma once
// Names the mission's script files share (not exported).
#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace mission {

using namespace qel::lpi;
using namespace qel::aid;
using qel::Aid;
using qel::ByValue;
using qel::Case;
using qel::Floor;
using qel::InOut;
using qel::NoId;
using qel::NoObject;
using qel::OwnObject;

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

}  // namespace mission
