#pragma once
// The end of a camera shake, as the scenes that shake the camera hold it. A scene starts the
// routine with a timer on its own method key, so the routine stops that key and runs once.
#include <cstdint>

#include "qel/level.h"

namespace qel::shared {

// How a scene ends its shake: the third value of SETCAMVIBRPARAMS, and whether the own key
// stops before the shake ends (StopVibrCam) or after (the timed course's StopCamVibr).
struct ShakeEnd {
    double third = 0;
    bool keyFirst = true;
};
inline constexpr ShakeEnd kCourseShakeEnd{.third = 1, .keyFirst = false};

// Stops the timer of the scene's own key (identifier index `ownKey`) and ends the shake with
// SETCAMVIBRPARAMS (0, 0, end.third); false at once without a surface.
template <class C>
bool StopCameraShake(C& self, int32_t ownKey, ShakeEnd end = {}) {
    if (!self.surface) return false;
    if (end.keyFirst) self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    self.lpi(qel::lpi::SETCAMVIBRPARAMS, 0, 0, end.third);
    if (!end.keyFirst) self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    return true;
}

}  // namespace qel::shared
