#include "qeltest_root.h"

#include <cstring>

using namespace qel::lpi;
using C = Cqeltest_root;

namespace {
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate), QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),         QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Tick, C::kTick),                   QEL_ENTRY(C, Count, C::kCount),
    QEL_ENTRY(C, Fail, C::kFail),                   QEL_ENTRY(C, Arm, C::kArm),
    QEL_ENTRY(C, Disarm, C::kDisarm),               QEL_ENTRY(C, Echo, C::kEcho),
    QEL_ENTRY(C, Iterate, C::kIterate),             QEL_ENTRY(C, Visit, C::kVisit),
};
constexpr qel::Attribute<C> kAttributes[] = {
    {qel::aid::AID_ACTION, &C::action}, {C::AID_SIGNAL, &C::signal}, {C::AID_COUNTER, &C::counter},
    {C::AID_LOG, &C::log},              {C::AID_ITEMS, &C::items},
};
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_root)
QEL_MODULE(qeltest_root, Cqeltest_root, STARTLOGIC, STOPLOGIC, ITER, PILEENTRY, ADDPILE, TIME)

void C::InitialValues() {
    action = QelData(0.0);
    signal = QelData(0.0);
    counter = QelData(5.0);
    counter.SetDoubleMinValue(0);
    counter.SetDoubleMaxValue(10);
    log.PileClear();
    items.PileClear();
    timer = QelData(tRef());
}

void C::Note(const char* what) { log.AddPile(QelData(what, static_cast<int32_t>(std::strlen(what)))); }

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    Note("root.LogicActivate");
    return true;
}
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    Note("root.OnLoad");
    return true;
}
bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    Note("root.LogicQuit");
    return true;
}
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    Note("root.OnValueChanged");
    echoed = qel::Arg(p, 1);
    return true;
}
bool C::Tick(_UNIPARAM*) {
    if (!surface) return false;
    Note("root.Tick");
    counter = counter + QelData(1.0);
    return true;
}
bool C::Count(_UNIPARAM*) {
    if (!surface) return false;
    counter = counter + QelData(1.0);
    return true;
}
bool C::Fail(_UNIPARAM*) { return false; }
bool C::Arm(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STARTLOGIC, key(kTick), 1000, -1, qel::InOut(timer));
    return true;
}
bool C::Disarm(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kTick));
    return true;
}
bool C::Echo(_UNIPARAM* p) {
    if (!surface) return false;
    echoed = qel::Arg(p, 0);
    return true;
}
bool C::Iterate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ITER, items, key(kVisit));
    return true;
}
bool C::Visit(_UNIPARAM* p) {
    if (!surface) return false;
    items.AddPile(qel::Arg(p, 0));
    return true;
}
