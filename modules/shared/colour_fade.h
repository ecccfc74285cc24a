#pragma once
// A fade of an object's colour, in the one shape the party floor, the ambience control and the
// party music give STARTANIMCOLOR: the part selected by `part` (then 0, 0), the call number, the
// first colour left as it is, the second faded to red, green and blue (then 1, 1) over the
// duration in seconds (then 1, 1), no handle kept, and the method whose key is given run at the
// end (none by default).
//
//   qel::shared::FadeColour(*this, selector, {.part = 19, .call = 2}, 1, 0, 1, 0.5);
//   qel::shared::FadeColour(*this, qel::OwnObject(*this), {.part = 21, .call = 2}, work1, work2, work3, work4,
//                           key(C::kPauseColor));
#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

struct ColourPart {
    double part;  // STARTANIMCOLOR slot 1
    double call;  // slot 4
};

template <class C>
void FadeColour(C& self, const QelData& object, ColourPart at, const QelData& red, const QelData& green,
                const QelData& blue, const QelData& seconds, const QelData& endKey = QelData()) {
    const QelData e;
    self.lpi(qel::lpi::STARTANIMCOLOR, object, at.part, 0, 0, at.call, e, e, e, e, e, red, green, blue, 1, 1, seconds,
             1, 1, QelData(), endKey);
}

}  // namespace qel::shared
