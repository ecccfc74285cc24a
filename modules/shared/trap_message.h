#pragma once
// The message of the trap that has just caught the local user, shown by the scenes that name the
// trap kind and a work member of their own:
//
//   bool C::AffichPiege(_UNIPARAM*) { return qel::shared::AffichPiege(*this, numeroPiege, varTemp1); }
//
// The kind's text entry goes into the work member, then label slot 13 shows it for four seconds.
// A kind of 0 or below shows nothing; so does a kind the table does not list, whose work member
// would hold some other number (a position, a lap) rather than a text entry.
#include <cstdint>

#include "QelData.h"
#include "qel/lpi_names.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kTrapMessageSlot = 13;
inline constexpr double kTrapMessageMs = 4000;

template <class C>
bool AffichPiege(C& self, const QelData& trapKind, QelData& entry) {
    if (!self.surface) return false;
    if (!(trapKind > QelData(0.0))) return true;
    struct Trap {
        int32_t kind;
        double entry;
    };
    static constexpr Trap kTraps[] = {{1, 26}, {2, 28}, {3, 30}, {4, 32}, {101, 27}, {102, 29}, {103, 31}, {104, 33}};
    const int32_t kind = qel::Case(trapKind);
    for (const Trap& t : kTraps) {
        if (t.kind != kind) continue;
        entry = QelData(t.entry);
        self.lpi(qel::lpi::DISPLAYLABEL, kTrapMessageSlot, qel::NoId(), entry, QelData(), QelData(), 40, 255, 0.95,
                 0.2, 3, kTrapMessageMs);
    }
    return true;
}

}  // namespace qel::shared
