#pragma once
// Block routines of the home scenes (the home customisation room and the home island), which
// they hold with their own members and keys. A home is dressed block by block; the choosable
// objects of the blocks stand in one catalogue pile, block after block, each block's in choice
// order, so that a block's objects begin after the choice counts of the blocks before it.
//
//   constexpr qel::shared::CatalogueIndex<C> kCatalogueIndex{.block = &C::indexBlock,
//       .counts = &C::blockChoiceCounts, .first = &C::firstIndex, .loop = &C::loopIndex, .count = &C::workCount};
//   bool C::CalculIndexObjet(_UNIPARAM*) { return qel::shared::CalculIndexObjet(*this, kCatalogueIndex); }
//   bool C::FinParticle(_UNIPARAM*) { return qel::shared::FinParticle(*this, C::kFinParticle, activeParticles); }
//   bool C::ReduceBoundingBox(_UNIPARAM* p) { return qel::shared::ReduceBoundingBox(*this, p); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct CatalogueIndex {
    QelData C::*block;   // the block whose first catalogue index is wanted
    QelData C::*counts;  // pile: entry b is the number of choices of block b
    QelData C::*first;   // the result
    QelData C::*loop;    // the loop counter, left at its end value
    QelData C::*count;   // work member: the count read last
};

// The catalogue index of a block's first object: 1 plus the choice counts of the blocks before
// it, so 1 for block 1 and below. A count the pile lacks leaves the work member as it was.
template <class C>
bool CalculIndexObjet(C& self, const CatalogueIndex<C>& r) {
    if (!self.surface) return false;
    QelData& first = self.*r.first;
    QelData& loop = self.*r.loop;
    QelData& count = self.*r.count;
    first = QelData(1.0);
    for (loop = QelData(1.0); loop < self.*r.block; loop = loop + QelData(1.0)) {
        (self.*r.counts).PileEntry(qel::Floor(loop), count);
        first = first + count;
    }
    return true;
}

// The values a block's particle burst gives FXSETPARAM besides the group and the rate.
inline constexpr double kBurstValue = -1000;

// The end of the particle burst that shows a block: the effect shown last stops emitting (group
// 0, rate 0), then the method's own pending run is cancelled, so one run ends one burst.
template <class C>
bool FinParticle(C& self, int32_t ownKey, const QelData& particles) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::FXSETPARAM, particles, 0, 0, kBurstValue, kBurstValue, kBurstValue);
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    return true;
}

// The bounding box of the object in value 0 of the block shrunk to a point (ITER hands the
// elements of an object over one by one in that value). A block without a value names no
// object and changes nothing.
template <class C>
bool ReduceBoundingBox(C& self, const _UNIPARAM* p) {
    if (!self.surface) return false;
    if (!p || p->count < 1) return true;
    self.lpi(qel::lpi::SETBOUNDINGBOX, qel::Arg(p, 0), 0, 0, 0, 0, 0, 0);
    return true;
}

}  // namespace qel::shared
