#pragma once
// The periodic check of what the local user moves with: on foot the user
// itself, mounted its mount. When that changes, the scene's CameraF2 puts the
// camera back on its default preset and the new carrier is kept. A scene primes
// the kept carrier on load (PrimeCarrier) so that its first check finds no
// change:
//
//   bool C::CheckMontureJoueur(_UNIPARAM*) { return
//   qel::shared::CheckMontureJoueur(*this, player, carrier); }
#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// The kept carrier := the user's mount, or the user when it rides nothing.
template <class C>
void PrimeCarrier(C& self, const QelData& user, QelData& carrier) {
    const QelData mount = qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
    carrier = qel::IsFree(mount) ? user : qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
}

template <class C>
bool CheckMontureJoueur(C& self, const QelData& user, QelData& carrier) {
    if (!self.surface) return false;
    const QelData mount = qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
    if (qel::IsFree(mount)) {
        if (!(carrier == user)) {
            self.CameraF2(nullptr);
            carrier = user;
        }
    } else if (!(carrier == mount)) {
        self.CameraF2(nullptr);
        carrier = qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
    }
    return true;
}

}  // namespace qel::shared
