#pragma once
// The sound cues of the timed course and of the fireworks show: each cue plays its sound at
// most once in any 200 ms (a cue asked again while blocked stays silent), and its stop routine
// lifts the block 200 ms after the sound started. Every cue shares one handle member, which
// keeps the handle of the cue played last. A scene runs them from its own Son1 to Son5 and
// their stops with its own flags, sounds and keys.
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

inline constexpr double kCueBlockMs = 200;

// A cue: sound at identifier index `soundIndex`, stop routine keyed at `stopKeyIndex`.
template <class C>
bool SoundCue(C& self, QelData& busy, QelData& handle, int32_t soundIndex, int32_t stopKeyIndex) {
    if (!self.surface) return false;
    if (!(busy == QelData(0.0))) return true;
    busy = QelData(1.0);
    self.lpi(qel::lpi::SOUNDSTART2, self.key(soundIndex), 50, 50, 100, 0, 0, 300, qel::InOut(handle));
    self.lpi(qel::lpi::STARTLOGIC, self.key(stopKeyIndex), kCueBlockMs, -1, QelData());
    return true;
}

// A cue's stop routine: the block lifted, its own repeating timer stopped.
template <class C>
bool SoundCueStop(C& self, QelData& busy, int32_t ownKeyIndex) {
    if (!self.surface) return false;
    busy = QelData(0.0);
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKeyIndex));
    return true;
}

// SoundFeu7: a cue played later, once: the scene's cue method runs, then the routine stops its
// own key.
template <class C>
bool DelayedCue(C& self, bool (C::*cue)(_UNIPARAM*), int32_t ownKeyIndex) {
    if (!self.surface) return false;
    (self.*cue)(nullptr);
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKeyIndex));
    return true;
}

}  // namespace qel::shared
