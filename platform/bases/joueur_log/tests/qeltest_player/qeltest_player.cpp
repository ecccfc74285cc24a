/*
 * Logs which of the player's methods run: five overrides each add their name and return true, or
 * return false without a surface. The tables bind two of them to base keys again and serve two
 * base members beside signalValue, which shows how a derived level's entries and attributes join
 * the base's.
 */
#include "qeltest_player.h"

#include <cstring>

using C = Cqeltest_player;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),  // found before the base's entries for the same keys
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Express, C::kExpress),
};
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_BASIC_SIGNAL, &C::signalValue},
    {qel::aid::AID_4_542, &qel::At<&C::joueurMember, C::animationPile>},  // a base member
    // A base kind-3 attribute served again: this level now stores it and posts its one message.
    {qel::aid::AID_ACTION_ARG1, &qel::At<&C::joueurMember, C::actionObjectA>},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_player)
QEL_DEFINE_COPY(Cqeltest_player)
QEL_MODULE(qeltest_player, Cqeltest_player)

void C::InitialValues() {
    signalValue = QelData(0.0);
    log.PileClear();
}

void C::Note(const char* what) { log.AddPile(QelData(what, static_cast<int32_t>(std::strlen(what)))); }

// This override has no entry in kEntries; the base's entry for Analyser reaches it through the
// virtual table.
bool C::Analyser(_UNIPARAM*) {
    if (!surface) return false;
    Note("Analyser");
    return true;
}
bool C::FantomeMe(_UNIPARAM*) {
    if (!surface) return false;
    Note("FantomeMe");
    return true;
}
bool C::PousseObjet(_UNIPARAM*) {
    if (!surface) return false;
    Note("PousseObjet");
    return true;
}
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    Note("OnLoad");
    return true;
}
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    Note("OnValueChanged");
    return true;
}
bool C::Express(_UNIPARAM*) {
    if (!surface) return false;
    // Exprime is not overridden here, so the base's body answers. InitialValues leaves expressed
    // alone, so it holds 1 or 0 once this has run.
    expressed = QelData(Exprime(nullptr) ? 1.0 : 0.0);
    return true;
}
