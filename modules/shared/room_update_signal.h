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
//
// A scene that only hands the signalled pile on to another element relays it there under that
// element's own pair of attributes:
//
//   constexpr qel::shared::PileRelay<C> kRelay{.signal = &C::relaySignal, .pile = &C::relayPile,
//       .receiver = &C::linkedElement, .pileAid = AID_4_573, .signalAid = AID_3_573};
//   bool C::OnValueChanged(_UNIPARAM*) {
//       if (!surface) return false;
//       qel::shared::RelaySignalledPile(*this, kRelay);
//       return true;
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

template <class C>
struct PileRelay {
    QelData C::*signal;    // kind 3 here: 1 when the pile is to be handed on
    QelData C::*pile;      // the pile handed on
    QelData C::*receiver;  // the element that receives it
    int32_t pileAid;       // the receiver's pile attribute
    int32_t signalAid;     // the receiver's signal attribute, raised after its pile is written
};

// Within a script that has its surface: on a raised signal the pile goes to the receiver first,
// then 1 into the receiver's signal (so its change message finds the pile there), and the signal
// here is consumed. Whether the pile was relayed.
template <class C>
bool RelaySignalledPile(C& self, const PileRelay<C>& r) {
    QelData& signal = self.*r.signal;
    if (!(qel::ByValue(signal) == QelData(kSignalRaised))) return false;
    qel::SetAttributeOf(self.surface, self.*r.receiver, r.pileAid, qel::ByValue(self.*r.pile));
    qel::SetAttributeOf(self.surface, self.*r.receiver, r.signalAid, QelData(kSignalRaised));
    signal = QelData(kSignalConsumed);
    return true;
}

}  // namespace qel::shared
