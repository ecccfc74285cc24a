#pragma once
// What the hunt's script files share: the class, the shared routines and their short names.
// Included by this module's sources only.
#include "effect_routines.h"
#include "script_preamble.h"
#include "situation_log_200_1_21.h"

using C = QEL_MODULE_CLASS;

template <class Step>
void C::Walk(const QelData& pile, QelData& index, const QelData& count, QelData& entry, Step step) {
    for (index = kOne; index < count + kOne; index = index + kOne) {
        pile.PileEntry(Floor(index), entry);
        if (!step()) return;
    }
}
