#pragma once
// The recipe codes that the workshop machines (the laboratory, the tour machine) exchange
// with the outside and look up in their recipe tables: piles filled in step, one column per
// field, row r for recipe r. Each machine gives its own attribute members.
#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

struct PileCount {
    QelData& count;  // GETPILESIZE [2]
    QelData& aux;    // GETPILESIZE [1], kept and not read
};

// The row of a column that holds `value` (0 when none does), searched over the column's size.
template <class C>
void FindRow(C& self, const QelData& column, const QelData& value, const PileCount& size, QelData& row) {
    self.lpi(qel::lpi::GETPILESIZE, column, qel::InOut(size.aux), qel::InOut(size.count));
    self.lpi(qel::lpi::CHECKPILE, column, size.count, value, qel::InOut(row));
}

// codeIngredient: an entered code passes through MODIF together with the current one; both
// come back as MODIF leaves them (plain stores: no change message).
template <class C>
bool CodeIngredient(C& self, QelData& entered, QelData& current) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::MODIF, qel::InOut(entered), qel::InOut(current), 0, 1);
    return true;
}

// KIDdonneCode: the current code becomes the code of the recipe whose product is `kind`, or 0
// when no recipe makes it.
template <class C>
bool KidDonneCode(C& self, const QelData& products, const QelData& codes, const QelData& kind, QelData& current,
                  const PileCount& size, QelData& row) {
    if (!self.surface) return false;
    FindRow(self, products, kind, size, row);
    if (row == QelData(0.0))
        current = QelData(0.0);
    else
        codes.PileEntry(qel::Floor(row), current);
    return true;
}

}  // namespace qel::shared
