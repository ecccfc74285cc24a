/*
 * Logs the names of the script methods that run: seven overrides each push their own name onto
 * log, while Arm and Calm start and stop repeating runs of two base keys. Without a surface each
 * script method here returns false and does nothing. InitialValues empties the log and sets one
 * base member to the number 0.
 */
#include "qeltest_being.h"

#include <cstring>

using namespace qel::lpi;
using C = Cqeltest_being;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),  // found before the base's entry for the same key
    QEL_ENTRY(C, Arm, C::kArm),
    QEL_ENTRY(C, Calm, C::kCalm),
};
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_2_305, &qel::At<&C::etreMember, C::value2_305>},  // stored by the base
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_being)
QEL_DEFINE_COPY(Cqeltest_being)
QEL_MODULE(qeltest_being, Cqeltest_being, STARTLOGIC, STOPLOGIC)

void C::InitialValues() {
    log.PileClear();
    etreMember[inheritedVariable] = QelData(0.0);
}

void C::Note(const char* what) { log.AddPile(QelData(what, static_cast<int32_t>(std::strlen(what)))); }

// The # operator turns the argument into text, so the logged name matches the method's spelling.
#define QELTEST_BEING_OVERRIDE(name)  \
    bool C::name(_UNIPARAM*) {        \
        if (!surface) return false;   \
        Note(#name);                  \
        return true;                  \
    }
QELTEST_BEING_OVERRIDE(AnimGlobales)
QELTEST_BEING_OVERRIDE(dialoguemngr)
QELTEST_BEING_OVERRIDE(attitudebase)
QELTEST_BEING_OVERRIDE(AttitudeTourner)
QELTEST_BEING_OVERRIDE(attitudeanim)
QELTEST_BEING_OVERRIDE(LogicActivate)
QELTEST_BEING_OVERRIDE(OnLoad)

bool C::Arm(_UNIPARAM*) {
    if (!surface) return false;
    // The count -1 repeats until stopped. Both calls share timer, but Calm stops the runs by key
    // and doesn't need it.
    lpi(STARTLOGIC, key(kDialoguemngr), 100, -1, qel::InOut(timer));
    lpi(STARTLOGIC, key(kInitiativeMgr), 100, -1, qel::InOut(timer));
    return true;
}

bool C::Calm(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDialoguemngr));
    lpi(STOPLOGIC, key(kInitiativeMgr));
    return true;
}
