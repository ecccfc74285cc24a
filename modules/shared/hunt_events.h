#pragma once
// The hunt scene's record of its first click or approach: the click callback of hunt objects 1
// to 3 (ClicObjet) and the proximity event of the objects the player is watched against
// (OnEvent) share one latch, so that only the first click, or the first event of code 0, in the
// element's life is recorded: where the object stands among the exits, else among the hunt
// objects. Nothing reads the record back in the hunt; the latch is never opened again.
//
//   constexpr qel::shared::HuntRecord<C> kRecord{.latch = &C::eventLatch, .holder = &C::currentObject,
//       .exits = &C::clickablePile, .exitIndex = &C::clickableIndex, .huntObjects = &C::huntObjectPile,
//       .huntIndex = &C::huntObjectIndex, .click = &C::click, .clickedIndex = &C::clickedHuntIndex};
//   bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HuntOnEvent(*this, p, kRecord); }
//   bool C::ClicObjet(_UNIPARAM*) { return qel::shared::HuntClicObjet(*this, kRecord); }
#include "QelData.h"
#include "hunt_scene.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct HuntRecord {
    QelData C::*latch;         // 0 until the first record, then 1 for good
    QelData C::*holder;        // the object looked up
    QelData C::*exits;         // AID_CLICKABLE_PILE
    QelData C::*exitIndex;     // the event's object among the exits, 0 when none (Sortir reads it)
    QelData C::*huntObjects;   // AID_4_192
    QelData C::*huntIndex;     // the event's object among the hunt objects
    QelData C::*click;         // AID_CLICK, written by the engine before a click callback
    QelData C::*clickedIndex;  // the clicked object among the hunt objects
};

// The object's entry number in the pile's first 1000 entries, 0 when absent, into `index`.
template <class C>
void HuntLookUp(C& self, const QelData& pile, const QelData& object, QelData& index) {
    index = QelData(-1.0);
    self.lpi(qel::lpi::CHECKPILE, pile, kHuntLookupLength, object, qel::InOut(index));
}

// Value 1 of the block is the object the event concerns, value 2 its code: only code 0 is
// recorded, and a block of fewer than three values is no event (an empty code would read 0).
template <class C>
bool HuntOnEvent(C& self, const _UNIPARAM* p, const HuntRecord<C>& r) {
    if (!self.surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    if (!(self.*r.latch == QelData(0.0))) return true;
    self.*r.latch = QelData(1.0);
    self.*r.holder = qel::Arg(p, 1);
    HuntLookUp(self, self.*r.exits, self.*r.holder, self.*r.exitIndex);
    if (self.*r.exitIndex > QelData(0.0)) return true;
    HuntLookUp(self, self.*r.huntObjects, self.*r.holder, self.*r.huntIndex);
    return true;
}

template <class C>
bool HuntClicObjet(C& self, const HuntRecord<C>& r) {
    if (!self.surface) return false;
    if (!(self.*r.latch == QelData(0.0))) return true;
    self.*r.latch = QelData(1.0);
    self.*r.holder = qel::ByValue(self.*r.click);
    HuntLookUp(self, self.*r.huntObjects, self.*r.holder, self.*r.clickedIndex);
    return true;
}

}  // namespace qel::shared
