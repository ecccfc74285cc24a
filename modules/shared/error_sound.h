#pragma once
// The error sound that situations, containers, dispensers and usable machines play when a
// request cannot be carried out. Each module gives the table index of its sound and the
// member that keeps the sound's handle; the call goes through that module's own binding.
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

// SoundError: the module's error sound, for whoever made the request (callers that want it
// for the local player alone test that themselves, or use the form below).
template <class C>
bool SoundError(C& self, int32_t soundIndex, QelData& handle) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::SOUNDSTART, self.key(soundIndex), 50, 50, 100, 0, qel::InOut(handle));
    return true;
}

// SoundError of a usable machine: heard only by the local player who made the request.
template <class C>
bool SoundErrorForLocalPlayer(C& self, int32_t soundIndex, QelData& handle, const QelData& localUser,
                              const QelData& requester) {
    if (!self.surface) return false;
    if (localUser == requester) SoundError(self, soundIndex, handle);
    return true;
}

}  // namespace qel::shared
