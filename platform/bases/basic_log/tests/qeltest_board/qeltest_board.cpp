/*
 * Counts activations and action runs, so that tests can see which script method was reached.
 * Record also keeps the arguments that the base placed in runArg1 and runArg2 just before running
 * its key.
 */
#include "qeltest_board.h"

using C = Cqeltest_board;

const qel::Entry C::kEntries[] = {QEL_ENTRY(C, Record, C::kRecord)};
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_BASIC_SIGNAL, &C::signal},
    {qel::aid::AID_1_693, &qel::At<&C::basicMember, C::aid693Value>},  // stored by the base
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_board)
QEL_DEFINE_COPY(Cqeltest_board)
QEL_MODULE(qeltest_board, Cqeltest_board)

void C::InitialValues() {
    // The counters start as numbers, so the first run makes them 1.
    signal = QelData(0.0);
    records = QelData(0.0);
    activations = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    activations = activations + QelData(1.0);
    return true;
}

bool C::Record(_UNIPARAM*) {
    if (!surface) return false;
    records = records + QelData(1.0);
    seen1 = basicMember[runArg1];
    seen2 = basicMember[runArg2];
    return true;
}
