#pragma once
// The names every script file of the room uses (not exported).
#include "QelData.h"
#include "Tracker_log_situationbnavale_2001203.h"
#include "effect_values.h"
#include "qel/values.h"

namespace bnavale {

using C = CTracker_log_situationbnavale_2001203;
using namespace qel::aid;
using namespace qel::lpi;
using qel::shared::Is;  // a value equal to the number n (a value never written equals 0)
inline QelData Number(double n) { return QelData(n); }

}  // namespace bnavale
