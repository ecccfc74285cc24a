#pragma once
// The return to the first place that several situations on the situation base hold unchanged:
// place 1 is asked for, the transit scenery shown again, the place objects hidden, and the
// situation's own nouveauLieu enters the place. A situation calls it from its Retour override,
// so the calls go through that situation's own binding and reach its own nouveauLieu.
//
//   bool C::Retour(_UNIPARAM*) { return qel::shared::Retour(*this); }
#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

// C derives from Csituation_log: targetPlace and transitScenery (AID_1_344) are the base's,
// hideAll the base's walk of AID_4_496, nouveauLieu the situation's override.
template <class C>
bool Retour(C& self) {
    if (!self.surface) return false;
    self.targetPlace = QelData(1.0);
    self.lpi(qel::lpi::SHOW, qel::InOut(self.transitScenery));
    self.hideAll(nullptr);
    self.nouveauLieu(nullptr);
    return true;
}

}  // namespace qel::shared
