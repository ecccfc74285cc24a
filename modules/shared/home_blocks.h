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

// The particle burst that shows a block: the effect shown last stops emitting, the block's own
// effect (its entry of the particle pile) emits at full rate and becomes the one shown last,
// and FinParticle (its key given) ends the burst after `ms`.
inline constexpr double kBurstRate = 100000;
template <class C>
void StartBurst(C& self, const QelData& particles, const QelData& block, QelData& shownLast, int32_t finKey, double ms) {
    self.lpi(qel::lpi::FXSETPARAM, shownLast, 0, 0, kBurstValue, kBurstValue, kBurstValue);
    particles.PileEntry(qel::Floor(block), shownLast);
    self.lpi(qel::lpi::FXSETPARAM, shownLast, 0, kBurstRate, kBurstValue, kBurstValue, kBurstValue);
    self.lpi(qel::lpi::STARTLOGIC, self.key(finKey), ms, -1, QelData());
}

// One of a home's four choice sounds (identifier indexes firstSound to firstSound + 3) played at
// random: a draw into `draw`, rounded down by FLOOR over seven nearly equal picks, the pick (1 to
// 7) into `pick`; picks 1 to 6 play sounds 1, 2, 3, 2, 3, 4 and anything else sound 3, volume 80.
template <class C>
void ChoiceSound(C& self, int32_t firstSound, QelData& draw, QelData& pick) {
    draw = QelData(C::Random100());
    QelData floored;
    self.lpi(qel::lpi::FLOOR, draw * (QelData(7.0) - QelData(0.01)) / QelData(100.0), qel::InOut(floored));
    pick = floored + QelData(1.0);
    static constexpr int32_t kSoundOfPick[] = {0, 0, 1, 2, 1, 2, 3};
    const int32_t n = qel::Case(pick);
    self.lpi(qel::lpi::SOUNDSTART2, self.key(firstSound + (n >= 1 && n <= 6 ? kSoundOfPick[n] : 2)), 50, 50, 80, 0, 0,
             0, QelData());
}

// The members of the step a click on a block makes to its next choice.
template <class C>
struct ChoiceStep {
    QelData C::*block;   // the clicked block
    QelData C::*choice;  // in: its current choice; out: the choice stepped to
    QelData C::*count;   // its number of choices
    QelData C::*free;    // how many leading choices are free
    QelData C::*owned;   // pile of owned codes, block x 100 + choice
    QelData C::*loop;    // loop counter
    QelData C::*found;   // 1 for a free choice, else the owned code's position (0: not owned)
    QelData C::*code;    // the code looked up
};

// Entries CHECKPILE searches for an owned code.
inline constexpr double kOwnedSearch = 1000;

// From the current choice c of a block of n choices whose first f are free, the candidates are
// c + 1, c + 2 ... wrapping from n to 1, at most n of them; the first free or owned one is the
// block's choice (none: the n-th candidate, c itself).
template <class C>
void StepToAllowedChoice(C& self, const ChoiceStep<C>& s) {
    QelData& choice = self.*s.choice;
    QelData& loop = self.*s.loop;
    QelData& found = self.*s.found;
    const QelData one(1.0);
    found = QelData(0.0);
    for (loop = one; loop < self.*s.count + one; loop = loop + one) {
        choice = choice + one;
        if (choice > self.*s.count) choice = one;
        if (choice <= self.*s.free) {
            found = one;
        } else {
            self.*s.code = self.*s.block * QelData(100.0) + choice;
            self.lpi(qel::lpi::CHECKPILE, self.*s.owned, kOwnedSearch, self.*s.code, qel::InOut(found));
        }
        if (found > QelData(0.0)) break;
    }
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
