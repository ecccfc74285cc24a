#pragma once
// The short end routines that room scenes hold with their own members and numbers: an end that
// clears one flag (the end method of an animation, or a timed end that cancels its own pending
// run first: the click lock's release, the end of a preparation delay), the release of the
// user's controls, and the end of a particle burst.
//
// EndFlag is the one-step end of every room whose animation names an end that only frees its
// busy flag (a button's press, a gangway's or a key's movement, a bell's swing): each holds it
// as one line over its own flag, whatever the method's name.
//
//   bool C::finSautGlouton(_UNIPARAM*) { return qel::shared::EndFlag(*this, gluttonHopBusy); }
//   bool C::finAnimBouton(_UNIPARAM*) { return qel::shared::EndFlag(*this, boutonEnfonce); }
//   bool C::finMouvementPass_27_28(_UNIPARAM*) { return qel::shared::EndFlag(*this, mouvementPass27); }
//   bool C::finCollision(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, C::kfinCollision, clickLock, 0); }
//   bool C::DebloqueJoueur(_UNIPARAM*) { return qel::shared::UnblockUser(*this, C::kDebloqueJoueur); }
//   bool C::EteintParticulesCompteur(_UNIPARAM*) {
//       return qel::shared::EndParticleBurst(*this, C::kEteintParticulesCompteur, objectPile, 133, scratchObject1);
//   }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

inline constexpr double kFxUnchanged = -9999;  // FXSETPARAM: leave that value as it is

// The end method of an animation that only clears its busy flag: it has no timer to cancel.
template <class C>
bool EndFlag(C& self, QelData& flag, double value = 0) {
    if (!self.surface) return false;
    flag = QelData(value);
    return true;
}

// A timed end: cancels its own pending run, then sets its one flag.
template <class C>
bool TimedEndFlag(C& self, int32_t ownKey, QelData& flag, double value) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    flag = QelData(value);
    return true;
}

// Gives the user the controls back, whatever their state.
template <class C>
bool UnblockUser(C& self, int32_t ownKey) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    self.lpi(qel::lpi::BLOCKUSER, 0);
    return true;
}

// The end of a particle burst: the effect at entry `object` of the room's object pile stops
// emitting (group 0, rate 0) and keeps its other values. `holder` takes the object.
template <class C>
bool EndParticleBurst(C& self, int32_t ownKey, const QelData& objects, int32_t object, QelData& holder) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    objects.PileEntry(object, holder);
    self.lpi(qel::lpi::FXSETPARAM, holder, 0, 0, kFxUnchanged, kFxUnchanged, kFxUnchanged);
    return true;
}

}  // namespace qel::shared
