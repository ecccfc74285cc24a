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

struct EyeAxis {
    double x, y, z;
};
inline constexpr EyeAxis kAboutVertical{0, 1, 0};  // a glance sideways
inline constexpr EyeAxis kAboutAcross{1, 0, 0};    // a tilt up or down

// Both eyes turned by an angle (about the vertical unless told), the first one first, with no
// method at the end.
template <class C>
void TurnEyes(C& self, const Eyes<C>& r, const QelData& angle, EyeAxis axis = kAboutVertical) {
    for (QelData C::*eye : {r.first, r.second})
        self.lpi(qel::lpi::STARTANIMROTATE, self.*eye, axis.x, axis.y, axis.z, angle, 1, kEyeTurnSeconds, 1, 1,
                 qel::InOut(self.*r.handle), QelData());
}

// The look back: both eyes turned by the opposite of their angle, which is then 0. The gluttons'
// level look (RegardeHorizontale) is the same about the across axis.
template <class C>
bool LookBack(C& self, const Eyes<C>& r, int32_t ownKey, EyeAxis axis) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    QelData& angle = self.*r.angle;
    angle = -angle;
    TurnEyes(self, r, angle, axis);
    angle = QelData(0.0);
    return true;
}

template <class C>
bool RegardeEnFace(C& self, const Eyes<C>& r, int32_t ownKey) {
    return LookBack(self, r, ownKey, kAboutVertical);
}

}  // namespace qel::shared
