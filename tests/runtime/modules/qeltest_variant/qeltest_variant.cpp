#include "qeltest_variant.h"

using C = Cqeltest_variant;

namespace {
constexpr qel::Entry kEntries[] = {QEL_ENTRY(C, OnLoad, C::kOnLoad), QEL_ENTRY(C, Tick, C::kTick),
                                   QEL_ENTRY(C, Once, C::kOnce)};
constexpr qel::Attribute<C> kAttributes[] = {{C::AID_SIGNAL, &C::signal}};
}  // namespace

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged,
                .startLogic = qel::StartLogicRule::StartIdle},
};
QEL_DEFINE_LEVEL(Cqeltest_variant)
QEL_DEFINE_COPY(Cqeltest_variant)
QEL_MODULE_WITH(qeltest_variant, Cqeltest_variant, qel::BindingPolicy::IgnoreResult, STARTLOGIC, TIME, STOPLOGIC)

bool C::OnLoad(_UNIPARAM*) { return surface != nullptr; }

bool C::Tick(_UNIPARAM*) {
    if (!surface) return false;
    ticks = ticks + QelData(1.0);
    return true;
}

bool C::Once(_UNIPARAM* p) {
    if (!surface) return false;
    if (qel::Arg(p, 0) == QelData(1.0)) {  // asked to arm
        lpi(STARTLOGIC, key(kOnce), 500, -1, qel::InOut(onceTimer));
        return true;
    }
    lpi(STOPLOGIC, onceTimer);
    onceRuns = onceRuns + QelData(1.0);
    return true;
}
