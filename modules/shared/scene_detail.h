#pragma once
// The level of detail that scenes hold with their own members: near-detail objects fade in
// when the viewer comes nearer than the detail distance and out when it moves away; an object
// found beyond four times that distance is dropped (state 2) until the far pass brings it back
// within reach. The states live in a pile of the scene, entry for entry with its objects:
// 0 hidden, 1 shown, 2 dropped.
//
//   constexpr qel::shared::DetailParts<C> kDetail{.viewer = &C::localUser, ...};
//   bool C::GestionLODDetailProche(_UNIPARAM*) { return qel::shared::GestionLODDetailProche(*this, kDetail); }
//   bool C::GestionLODDetailLoin(_UNIPARAM*) { return qel::shared::GestionLODDetailLoin(*this, kDetail); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct DetailParts {
    using Member = QelData C::*;
    Member viewer;    // whose distance counts
    Member objects;   // pile of the near-detail objects
    Member states;    // pile of their states, same order
    Member distance;  // the detail distance
    // Work members.
    Member index, state, measured, object, count, countAux;
    double fadeMs = 2000;  // FXSHOWHIDE's duration
    // What the state member holds before each read, so that a missing entry reads as that.
    enum class Preset : uint8_t { Kept, Empty, MinusOne } statePreset = Preset::Kept;
    // The size query starts from empty result slots instead of the members' last values.
    bool emptyCountSlots = false;
};

namespace detail_detail {

template <class C>
void CountObjects(C& self, const DetailParts<C>& d) {
    if (d.emptyCountSlots) self.*d.count = self.*d.countAux = QelData();
    self.lpi(qel::lpi::GETPILESIZE, self.*d.objects, qel::InOut(self.*d.countAux), qel::InOut(self.*d.count));
}

template <class C>
void ReadState(C& self, const DetailParts<C>& d, int32_t entry) {
    using P = typename DetailParts<C>::Preset;
    if (d.statePreset == P::Empty) self.*d.state = QelData();
    if (d.statePreset == P::MinusOne) self.*d.state = QelData(-1.0);
    (self.*d.states).PileEntry(entry, self.*d.state);
}

template <class C>
void Measure(C& self, const DetailParts<C>& d, int32_t entry) {
    (self.*d.objects).PileEntry(entry, self.*d.object);
    self.lpi(qel::lpi::GETDISTANCE, self.*d.viewer, self.*d.object, qel::InOut(self.*d.measured));
}

template <class C>
void SetState(C& self, const DetailParts<C>& d, double s) {
    self.lpi(qel::lpi::SETPILEINDEX, qel::InOut(self.*d.states), self.*d.index, s);
}

// A pass over every object: the count read, then each entry's state read before `step` runs
// with the entry and four times the detail distance.
template <class C, class Step>
bool Pass(C& self, const DetailParts<C>& d, Step step) {
    if (!self.surface) return false;
    CountObjects(self, d);
    const QelData one(1.0), far = QelData(4.0) * self.*d.distance;
    for (self.*d.index = one; self.*d.index < self.*d.count + one; self.*d.index = self.*d.index + one) {
        const int32_t entry = qel::Floor(self.*d.index);
        ReadState(self, d, entry);
        step(entry, far);
    }
    return true;
}

}  // namespace detail_detail

// GestionLODDetailProche: every object not dropped is measured; near, a hidden one fades in
// (mode 3); not near, a shown one fades out (mode 2), and beyond four times the distance the
// object is dropped. An object exactly at the distance is not near.
template <class C>
bool GestionLODDetailProche(C& self, const DetailParts<C>& d) {
    using namespace detail_detail;
    return Pass(self, d, [&](int32_t entry, const QelData& far) {
        if (self.*d.state >= QelData(2.0)) return;
        Measure(self, d, entry);
        if (self.*d.measured < self.*d.distance) {
            if (self.*d.state == QelData(0.0)) {
                self.lpi(qel::lpi::FXSHOWHIDE, self.*d.object, 3, 80, 50, 120, d.fadeMs, QelData(), QelData());
                SetState(self, d, 1);
            }
            return;
        }
        if (self.*d.state == QelData(1.0)) {
            self.lpi(qel::lpi::FXSHOWHIDE, self.*d.object, 2, 80, 50, 120, d.fadeMs, QelData(), QelData());
            SetState(self, d, 0);
        }
        if (self.*d.measured > far) SetState(self, d, 2);
    });
}

// GestionLODDetailLoin: a dropped object that is back within four times the distance is handled
// again (state 0).
template <class C>
bool GestionLODDetailLoin(C& self, const DetailParts<C>& d) {
    using namespace detail_detail;
    return Pass(self, d, [&](int32_t entry, const QelData& far) {
        if (!(self.*d.state == QelData(2.0))) return;
        Measure(self, d, entry);
        if (self.*d.measured < far) SetState(self, d, 0);
    });
}

}  // namespace qel::shared
