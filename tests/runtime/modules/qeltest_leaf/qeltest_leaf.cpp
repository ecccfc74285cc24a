/*
 * Implements the top of three test levels, whose handlers note their own names once a surface
 * exists.
 */
#include "qeltest_leaf.h"

using C = Cqeltest_leaf;

namespace {
constexpr qel::Entry kEntries[] = {QEL_ENTRY(C, Leaf, C::kLeaf)};
// Writing AID_OWN through the leaf changes shadow and leaves own alone; Cqeltest_derived::SetValue
// called by name still reaches own.
constexpr qel::Attribute<C> kAttributes[] = {{Cqeltest_derived::AID_OWN, &C::shadow}};
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_leaf)
QEL_MODULE(qeltest_leaf, Cqeltest_leaf, STARTLOGIC)

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    Note("leaf.LogicActivate");
    return true;
}
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    Note("leaf.OnValueChanged");
    return true;
}
bool C::Leaf(_UNIPARAM*) {
    if (!surface) return false;
    Note("leaf.Leaf");
    return true;
}
