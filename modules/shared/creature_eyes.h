#pragma once
// Eyes that a creature turns itself about the vertical: both turned by one angle, quickly, and
// the look back to the front (RegardeEnFace), which the hunting fish and the gluttons hold with
// their own key and members: it runs once per start, turns both eyes back by the angle they were
// turned by and marks them ahead.
//
//   constexpr qel::shared::Eyes<C> kEyes{.first = &C::eye1, .second = &C::eye2, .angle = &C::lookAngle,
//                                        .handle = &C::rotationHandle};
//   bool C::RegardeEnFace(_UNIPARAM*) { return qel::shared::RegardeEnFace(*this, kEyes, C::kRegardeEnFace); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

inline constexpr double kEyeTurnSeconds = 0.1;

template <class C>
struct Eyes {
    QelData C::*first;
    QelData C::*second;
    QelData C::*angle;   // how far they are turned from the front, in degrees
    QelData C::*handle;  // every turn's handle
};

// Both eyes turned by an angle about the vertical, the first one first, with no method at the end.
template <class C>
void TurnEyes(C& self, const Eyes<C>& r, const QelData& angle) {
    for (QelData C::*eye : {r.first, r.second})
        self.lpi(qel::lpi::STARTANIMROTATE, self.*eye, 0, 1, 0, angle, 1, kEyeTurnSeconds, 1, 1,
                 qel::InOut(self.*r.handle), QelData());
}

template <class C>
bool RegardeEnFace(C& self, const Eyes<C>& r, int32_t ownKey) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    QelData& angle = self.*r.angle;
    angle = -angle;
    TurnEyes(self, r, angle);
    angle = QelData(0.0);
    return true;
}

}  // namespace qel::shared
