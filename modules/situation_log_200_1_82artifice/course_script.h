#pragma once
// What the course's script files share: the class, the build's row and the short names of the
// shared values. Included by this module's sources only.
#include "effect_values.h"
#include "situation_log_200_1_82artifice.h"

namespace aid = qel::aid;
using namespace qel::lpi;
using qel::ByValue;
using qel::Case;
using qel::Floor;
using qel::InOut;
using qel::NoId;
using qel::NoObject;
using qel::shared::Is;
using C = QEL_MODULE_CLASS;

inline const QelData kOne(1.0);
inline const QelData kZero(0.0);
inline constexpr const course::CourseBuild& kBuild = course::kBuild;
