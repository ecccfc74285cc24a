#pragma once
// The emission rate of a particle effect, as the party, club and world-event elements set it:
// FXSETPARAM's group 0 takes the rate first and leaves the group's other values as they are.
// Rate 0 puts the effect out.
//
//   qel::shared::SetParticleRate(*this, particleSet1, particleRate1);
//   qel::shared::SetParticleRate(*this, particleObject, 0);
#include "QelData.h"
#include "qel/level.h"
#include "room_timed_ends.h"

namespace qel::shared {

template <class C>
void SetParticleRate(C& self, const QelData& effect, const QelData& rate) {
    self.lpi(qel::lpi::FXSETPARAM, effect, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
}

}  // namespace qel::shared
