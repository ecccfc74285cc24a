/*
 * Implements the middle of three test levels: each handler notes its own name, or notes nothing
 * and answers false when there is no surface.
 */
#include "qeltest_derived.h"

using C = Cqeltest_derived;

namespace {
// Tick and Extra become entries 12 and 13 of an element, after the root's, yet a search tries them
// first.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, Tick, Cqeltest_root::kTick),  // the override keeps the base's key
    QEL_ENTRY(C, Extra, C::kExtra),
};
constexpr qel::Attribute<C> kAttributes[] = {
    {C::AID_OWN, &C::own},
    {Cqeltest_root::AID_SIGNAL, &Cqeltest_root::signal},  // served again, stored by the base
};
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_derived)
QEL_MODULE(qeltest_derived, Cqeltest_derived, STARTLOGIC, STOPLOGIC)

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    Note("derived.OnLoad");
    return true;
}
bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    Note("derived.LogicQuit");
    return true;
}
bool C::Tick(_UNIPARAM*) {
    // Run as an entry, the method counts as served even when it answers false.
    if (!surface) return false;
    Note("derived.Tick");
    return true;
}
bool C::Extra(_UNIPARAM*) {
    if (!surface) return false;
    Note("derived.Extra");
    return true;
}
