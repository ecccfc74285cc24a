#pragma once
// The update signal of a room scene: another element fills one of the room's pile attributes
// and sets a kind-3 signal attribute to 1; on the change message the room takes one entry of
// the pile into a member of its own and marks the signal consumed (-1, written directly, so no
// further change message follows). Any other signal value changes nothing. A scene whose signal
// is a pulse alone (the hunt scenes' AID_3_30) holds only the consumption:
//
//   bool C::OnValueChanged(_UNIPARAM*) { return qel::shared::ConsumeSignal(*this, pulseSignal); }
//
//   bool C::OnValueChanged(_UNIPARAM*) {
//       return qel::shared::TakeSignalledEntry(*this, updateSignal, updatePile, 9, releasePermit);
//   }
#include <cstdint>

#include "QelData.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kSignalRaised = 1;
inline constexpr double kSignalConsumed = -1;

template <class C>
bool TakeSignalledEntry(C& self, QelData& signal, const QelData& pile, int32_t entry, QelData& receiver) {
    if (!self.surface) return false;
    if (qel::ByValue(signal) == QelData(kSignalRaised)) {
        pile.PileEntry(entry, receiver);
        signal = QelData(kSignalConsumed);
    }
    return true;
}

// The pulse alone: 1 becomes -1 in the member itself; any other value stays.
template <class C>
bool ConsumeSignal(C& self, QelData& signal) {
    if (!self.surface) return false;
    if (qel::ByValue(signal) == QelData(kSignalRaised)) signal = QelData(kSignalConsumed);
    return true;
}

}  // namespace qel::shared
