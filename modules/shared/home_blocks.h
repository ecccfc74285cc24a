#pragma once
// Block routines of the home scenes (the home customisation room and the home island), which
// they hold with their own members and keys. A home is dressed block by block; the choosable
// objects of the blocks stand in one catalogue pile, block after block, each block's in choice
// order, so that a block's objects begin after the choice counts of the blocks before it.
//
//   constexpr qel::shared::CatalogueIndex<C> kCatalogueIndex{.block = &C::indexBlock,
//       .counts = &C::blockChoiceCounts, .first = &C::firstIndex, .loop = &C::loopIndex, .count = &C::workCount};
//   bool C::CalculIndexObjet(_UNIPARAM*) { return qel::shared::CalculIndexObjet(*this, kCatalogueIndex); }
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

}  // namespace qel::shared
