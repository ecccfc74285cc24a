#pragma once
// The start-up of a creature that wears one species (its OnLoad, which Activate runs on the load
// bit): the body of its species when its species code is that one, then the creature's own
// start-up OnLoadPerso, then its click callback, so that a click on it runs its Clic. Each module
// holds it with its species, body method and the index of its Clic key:
//
//   constexpr qel::shared::CreatureStartup<C> kStartup{.species = &C::species, .code = 96,
//       .body = &C::DuraravaruActivate, .clicKey = C::kClic};
//   bool C::OnLoad(_UNIPARAM*) { return qel::shared::CreatureOnLoad(*this, kStartup); }
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// A click on the creature's own object runs the method whose key is at that index.
template <class C>
void RegisterClick(C& self, int32_t clicKey) {
    self.lpi(qel::lpi::CALLBACKONEVENT, qel::OwnObject(self), 0, 1, self.key(clicKey),
             qel::Aid(qel::aid::AID_CLICK), qel::Aid(qel::aid::AID_CLICK_2));
}

template <class C>
struct CreatureStartup {
    QelData C::*species;          // the species code (AID_2_306): its whole part chooses
    int32_t code;                 // the species the module wears
    bool (C::*body)(_UNIPARAM*);  // its body activation, the level's first script method
    int32_t clicKey;              // identifier index of the Clic key
};

template <class C>
bool CreatureOnLoad(C& self, const CreatureStartup<C>& r) {
    if (!self.surface) return false;
    if (qel::Case(self.*r.species) == r.code) (self.*r.body)(nullptr);
    self.OnLoadPerso(nullptr);
    RegisterClick(self, r.clicKey);
    return true;
}

}  // namespace qel::shared
