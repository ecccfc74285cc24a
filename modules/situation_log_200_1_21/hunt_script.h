#pragma once
// What the hunt's script files share: the class, the shared routines and their short names.
// Included by this module's sources only.
#include "effect_routines.h"
#include "effect_values.h"
#include "situation_log_200_1_21.h"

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

template <class Step>
void C::Walk(const QelData& pile, QelData& index, const QelData& count, QelData& entry, Step step) {
    for (index = kOne; index < count + kOne; index = index + kOne) {
        pile.PileEntry(Floor(index), entry);
        if (!step()) return;
    }
}
