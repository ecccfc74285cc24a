// The ambience control's clicks and reset signal: a level button steps its level by levelStep,
// never past 0 or 1; the reset button writes 1 into AID_TRACKER_SIGNAL of its six reset targets;
// a control that receives the 1 goes back to its presets.
#include "Tracker_log_ambiance1.h"

#include "ambience_values.h"
#include "effect_values.h"

using C = CTracker_log_ambiance1;
using namespace qel::aid;
using namespace qel::lpi;
using namespace ambience;
using qel::InOut;
using qel::shared::Is;

namespace {
constexpr double kResetAsked = 1;
constexpr double kResetDone = -1;
}  // namespace

bool C::ClicCustom(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CHECKPILE, clickTargets, kEntriesSearched, clickedObject, InOut(clickedIndex));
    const int32_t entry = qel::Case(clickedIndex);
    if (entry == 1) {
        for (int32_t k = 1; k <= kResetTargets; ++k) {
            counter = QelData(static_cast<double>(k));
            resetTargets.PileEntry(k, foundObject);
            qel::SetAttributeOf(surface, foundObject, AID_TRACKER_SIGNAL, QelData(kResetAsked));
        }
    } else if (entry >= 2 && entry <= 2 * kLevels + 1) {
        // Even entries lower level entry / 2, odd ones raise level (entry - 1) / 2.
        const bool raise = entry % 2 == 1;
        const int32_t level = raise ? (entry - 1) / 2 : entry / 2;
        untouched = QelData(0.0);
        levels.PileEntry(level, colourRed);
        if (raise)
            colourRed = colourRed < QelData(1.0) - levelStep ? colourRed + levelStep : QelData(1.0);
        else
            colourRed = colourRed > levelStep ? colourRed - levelStep : QelData(0.0);
        lpi(SETPILEINDEX, InOut(levels), level, colourRed);
    }
    if (ambienceMode > QelData(0.0)) {
        Affich(nullptr);
        LightFix(nullptr);
    }
    return true;
}

// The reset signal: the presets again; -1 is written directly, so no change message follows.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(signal, kResetAsked)) {
        signal = QelData(kResetDone);
        for (int32_t level = 1; level <= kLevels; ++level) {
            counter = QelData(static_cast<double>(level));
            LoadPresetLevel(level);
        }
        Affich(nullptr);
        LightFix(nullptr);
    }
    return true;
}
