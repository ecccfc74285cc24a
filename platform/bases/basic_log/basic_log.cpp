/*
 * Turns a written action request into a script call. The two arguments are stored first; the
 * change message for the number then reaches OnValueChanged, which calls RunRequestedAction to
 * look up a key in the action pile and run it. Request and hand-over values share basicMember, so
 * the copy, the clearing and the run must keep their order.
 */
#include "basic_log.h"

#include <cmath>

using C = Cbasic_log;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, InitPileActionKid1, C::kInitPileActionKid1), QEL_ENTRY(C, Prendre, C::kPrendre),
    QEL_ENTRY(C, Analyser, C::kAnalyser),                     QEL_ENTRY(C, InvalidAction, C::kInvalidAction),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),         QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
};
// The three kind-3 ones are announced by this level, which stores them.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_ACTION, &qel::At<&C::basicMember, C::actionNumber>},
    {qel::aid::AID_ACTION_ARG1, &qel::At<&C::basicMember, C::actionArg1>},
    {qel::aid::AID_ACTION_ARG2, &qel::At<&C::basicMember, C::actionArg2>},
    {qel::aid::AID_PILE_ACTION_KID, &qel::At<&C::basicMember, C::actionKeyPile>},
    {qel::aid::AID_PILE_ACTION_VALUE, &qel::At<&C::basicMember, C::actionValuePile>},
    {qel::aid::AID_1_358, &qel::At<&C::basicMember, C::aid358Value>},
    {qel::aid::AID_1_693, &qel::At<&C::basicMember, C::aid693Value>},
};

namespace {
QelData NoObject() { return QelData(SITID()); }
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log)
QEL_DEFINE_COPY(Cbasic_log)
QEL_MODULE(basic_log, Cbasic_log)

// No request pending, and both action piles empty: derived levels fill them.
void C::InitialValues() {
    basicMember[actionNumber] = QelData(0.0);
    basicMember[actionArg1] = NoObject();
    basicMember[actionArg2] = NoObject();
    basicMember[actionKeyPile].PileClear();
    basicMember[actionValuePile].PileClear();
}

bool C::InitPileActionKid1(_UNIPARAM*) { return surface != nullptr; }
bool C::Prendre(_UNIPARAM*) { return surface != nullptr; }
bool C::Analyser(_UNIPARAM*) { return surface != nullptr; }
bool C::InvalidAction(_UNIPARAM*) { return surface != nullptr; }
bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // A number of 0 is ignored here, so the stored arguments survive until a real request arrives.
    if (qel::Arg(p, 0) == QelData(qel::aid::AID_ACTION, IDT_AID) &&
        basicMember[actionNumber].GetDoubleValue() != 0)
        RunRequestedAction();
    return true;
}

// Clearing precedes the run, so a new request stored by the running action is not wiped
// afterwards.
bool C::RunRequestedAction() {
    basicMember[runArg1] = basicMember[actionArg1];
    basicMember[runArg2] = basicMember[actionArg2];
    // Cleared first, so that a number outside the pile does not run the previous action again.
    basicMember[runKey] = QelData();
    // With three entries, 2.7 picks entry 2, while 0.5 becomes 0 and picks none. The range is
    // checked as a double before the cast, so 1e12 never reaches int32_t.
    const double number = std::floor(basicMember[actionNumber].GetDoubleValue());
    if (number >= 1 && number <= basicMember[actionKeyPile].PileSize())
        basicMember[actionKeyPile].PileEntry(static_cast<int32_t>(number), basicMember[runKey]);
    basicMember[actionNumber] = QelData(0.0);
    basicMember[actionArg1] = NoObject();
    basicMember[actionArg2] = NoObject();
    // An empty key, or a pile entry that is not a key, ends here with the request already cleared.
    if (basicMember[runKey].GetType() != QelData::TYPE_KID) return false;
    return ExecuteMethode(static_cast<uint32_t>(basicMember[runKey].GetKID()), nullptr);
}
