#include "qeltest_sealed.h"

using C = Cqeltest_sealed;

const qel::Entry C::kEntries[] = {QEL_ENTRY(C, Turn, C::kTurn)};
const qel::Attribute<C> C::kAttributes[] = {
    {C::AID_FIRST, &qel::At<&C::values, C::FIRST>},
    {C::AID_LAST, &qel::At<&C::values, C::LAST>},
    {C::AID_KEPT, &C::kept},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_sealed)
QEL_MODULE(qeltest_sealed, Cqeltest_sealed)

bool C::Turn(_UNIPARAM*) {
    if (!surface) return false;
    kept = values[FIRST];
    return true;
}
