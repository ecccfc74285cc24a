#pragma once
// The Zeda's watch over the void (TestChuteVide), which the creatures of the void rooms hold over
// their own members, keys and delay: every 4010 ms (unless told) it reads its own position and, below a height of
// -2000, puts itself back at the origin of its fallback object. It re-arms itself at each run.
//
//   constexpr qel::shared::FallWatch<C> kFall{.ownKey = C::kTestChuteVide, .fallback = &C::fallbackParent,
//                                             .x = &C::tempA, .y = &C::tempB, .z = &C::tempC};
//   bool C::TestChuteVide(_UNIPARAM*) { return qel::shared::TestChuteVide(*this, kFall); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_placement.h"

namespace qel::shared {

inline constexpr double kVoidHeight = -2000;  // strictly below it the creature has fallen
inline constexpr double kFallWatch = 4010;    // ms

template <class C>
struct FallWatch {
    int32_t ownKey;
    QelData C::*fallback;        // the object the creature is put back on
    QelData C::*x, C::*y, C::*z;  // scratch values: the position read
    double delay = kFallWatch;     // ms to the next look (the gluttons look every 4007)
};

template <class C>
bool TestChuteVide(C& self, const FallWatch<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.ownKey));
    const QelData own = qel::OwnObject(self);
    self.lpi(GETPOSITION, own, 1, qel::InOut(self.*r.x), qel::InOut(self.*r.y), qel::InOut(self.*r.z));
    if (self.*r.y < QelData(kVoidHeight)) {
        self.lpi(SETPARENT, own, self.*r.fallback);
        self.lpi(SETPOSITION, own, kPlacementPositionMode, 0, 0, 0);
    }
    self.lpi(STARTLOGIC, self.key(r.ownKey), r.delay, -1, qel::InOut(self.*r.x));
    return true;
}

}  // namespace qel::shared
