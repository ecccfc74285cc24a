#pragma once
// The end of a camera shake, as the scenes that shake the camera hold it. A scene starts the
// routine with a timer on its own method key, so the routine stops that key first and runs once.
#include <cstdint>

#include "qel/level.h"

namespace qel::shared {

// StopVibrCam: stops the timer of the scene's own key (identifier index `ownKey`) and ends the
// shake with SETCAMVIBRPARAMS (0, 0, 0); false at once without a surface.
template <class C>
bool StopCameraShake(C& self, int32_t ownKey) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    self.lpi(qel::lpi::SETCAMVIBRPARAMS, 0, 0, 0);
    return true;
}

}  // namespace qel::shared
