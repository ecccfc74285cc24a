#pragma once
// Searches that ITER runs once per element of an object's contents. Each module gives the
// members the search works in; the entry-point call goes through that module's own binding.
#include "QelData.h"
#include "qel/level.h"
#include "qel/types.h"
#include "qel/values.h"

namespace qel::shared {

// Whether a search passes over particle systems among the contents.
enum class Particles : bool { Examined, Skipped };

// IterFind: keeps in `found` the first element (the first value of p) whose type, either of
// the two that TYPEOBJET gives into type1 and type2, equals `sought`. Once `found` holds an
// element, later elements are not examined.
template <class C>
bool IterFind(C& self, const _UNIPARAM* p, QelData& found, const QelData& sought, QelData& type1, QelData& type2,
              Particles particles = Particles::Examined) {
    if (!self.surface) return false;
    const QelData& e = qel::Arg(p, 0);
    if (!(found == qel::NoObject())) return true;
    if (particles == Particles::Skipped && e == QelData(qel::KID_SYS_PARTICLES, IDT_KID)) return true;
    self.lpi(qel::lpi::TYPEOBJET, e, qel::InOut(type1), qel::InOut(type2));
    if (type1 == sought || type2 == sought) found = e;
    return true;
}

// chercheParticle: keeps in `particle` the element (the first value of p) that TYPEOBJET, whose two
// results come back into type1 and type2, reports as a particle system; the last one met wins, and
// an element of any other type changes nothing further.
template <class C>
bool ChercheParticle(C& self, const _UNIPARAM* p, QelData& type1, QelData& type2, QelData& particle) {
    if (!self.surface) return false;
    const QelData& e = qel::Arg(p, 0);
    self.lpi(qel::lpi::TYPEOBJET, e, qel::InOut(type1), qel::InOut(type2));
    if (type1 == QelData(qel::KID_SYS_PARTICLES, IDT_KID)) particle = e;
    return true;
}

}  // namespace qel::shared
