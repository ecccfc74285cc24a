#pragma once
// The walk over a pile's entries as scripts write it: the loop index and the entry read are
// members of the element, not locals, so after the walk the index holds the count plus 1 and
// the entry member the last entry read (an empty pile leaves the entry as it was).
#include "QelData.h"
#include "qel/values.h"

namespace qel::shared {

// Entries 1 to `count` of `pile` in order: while index < count + 1, entry floor(index) is read
// into `entry` (left as it was when the pile has no such entry) and `step` runs.
template <class Step>
void WalkPile(const QelData& pile, QelData& index, const QelData& count, QelData& entry, Step step) {
    for (index = QelData(1.0); index < count + QelData(1.0); index = index + QelData(1.0)) {
        pile.PileEntry(qel::Floor(index), entry);
        step();
    }
}

}  // namespace qel::shared
