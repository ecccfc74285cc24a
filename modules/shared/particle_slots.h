#pragma once
// The particle systems under a device's object, filed by the order each carries in its
// AID_1_293 into the device's slot attributes (the second laboratory, the water bridge, the
// diffuser). Each module gives its working members and its slots.
#include <cstdint>
#include <span>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/types.h"
#include "qel/values.h"

namespace qel::shared {

struct ParticleSort {
    QelData& pile;      // AID_4_557: the particle systems found
    QelData& count;     // GETPILESIZE [2]
    QelData& countAux;  // GETPILESIZE [1]
    QelData& loop;
    QelData& particle;  // the one placed in this pass
    QelData& index;     // its place in the pile
};

// What a module hands to GETPILESIZE and ITERMIN in their result slots.
enum class ResultSlots : bool { Empty, Variables };

// Each pass takes the particle system of the pile with the smallest order, stores it into
// slots[order - 1] (an order with no slot stores nothing) and blanks its place in the pile, so
// that every particle system is placed once and two of one order leave the later one there.
template <class C>
void SortParticles(C& self, const ParticleSort& s, std::span<QelData* const> slots, ResultSlots results) {
    using namespace qel::lpi;
    const bool passed = results == ResultSlots::Variables;
    self.lpi(ENUMERATE, qel::OwnObject(self), QelData(qel::KID_SYS_PARTICLES, IDT_KID), qel::InOut(s.pile));
    QelData aux = passed ? s.countAux : QelData(), count = passed ? s.count : QelData();
    self.lpi(GETPILESIZE, s.pile, qel::InOut(aux), qel::InOut(count));
    s.countAux = aux;
    s.count = count;
    for (s.loop = QelData(1.0); s.loop < s.count + QelData(1.0); s.loop = s.loop + QelData(1.0)) {
        QelData found = passed ? s.particle : QelData();
        self.lpi(ITERMIN, s.pile, QelData(aid::AID_1_293, IDT_AID), qel::InOut(found));
        s.particle = found;
        const int32_t order = qel::Case(qel::AttributeOf(self.surface, s.particle, aid::AID_1_293));
        if (order >= 1 && static_cast<size_t>(order) <= slots.size()) *slots[static_cast<size_t>(order - 1)] = s.particle;
        self.lpi(CHECKPILE, s.pile, s.count, s.particle, qel::InOut(s.index));
        self.lpi(SETPILEINDEX, qel::InOut(s.pile), s.index, qel::NoObject());
    }
}

}  // namespace qel::shared
