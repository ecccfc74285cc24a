/*
 * Adds one entry and two attributes on top of the sealed base, all working on members the base
 * holds.
 */
#include "qeltest_heir.h"

using C = Cqeltest_heir;

const qel::Entry C::kEntries[] = {QEL_ENTRY(C, TurnBack, C::kTurn)};
const qel::Attribute<C> C::kAttributes[] = {
    {C::AID_MIDDLE, &qel::At<&C::values, 1>},  // a position the base serves no attribute from
    {C::AID_KEPT_AGAIN, &C::kept},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_heir)
QEL_MODULE(qeltest_heir, Cqeltest_heir)

bool C::TurnBack(_UNIPARAM*) {
    if (!surface) return false;
    // AID_KEPT_AGAIN serves this same member, so reading it then gives the moved value.
    kept = values[LAST];
    return true;
}
