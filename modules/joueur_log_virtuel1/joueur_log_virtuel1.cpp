// The virtual player's frame under the names its build gives it, its build data, and its
// start-up, action requests, name pile and profile answer.
#include "player_script.h"

static_assert(C::kFantomeMe == 594 && C::kKind == 595 && C::kChatTable == 596 && C::kTableShare == 597,
              "the player's part of the identifier table");

// OnLoad and the change handler on the base's keys, then the level's own keys in order.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kBaseOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, Gestion, C::kGestion),
    QEL_ENTRY(C, BougeDeLa, C::kBougeDeLa),
    QEL_ENTRY(C, SortieDexAller, C::kSortieDexAller),
    QEL_ENTRY(C, RegardeLa, C::kRegardeLa),
    QEL_ENTRY(C, SortieRegarde, C::kSortieRegarde),
    QEL_ENTRY(C, Analyser, C::kAnalyserKey),
    QEL_ENTRY(C, evolutionJoueur, C::kEvolutionJoueur),
    QEL_ENTRY(C, AffichXP, C::kAffichXP),
    QEL_ENTRY(C, PousseObjet, C::kPousseObjet),
    QEL_ENTRY(C, FantomeMe, C::kFantomeMe),
};
static_assert(std::size(C::kEntries) == 12);

// In GetVariable order. AID_BASIC_SIGNAL is the level's only kind-3 attribute.
const qel::Attribute<C> C::kAttributes[] = {VIRTUAL_PLAYER_ATTRIBUTES(C)};
static_assert(std::size(C::kAttributes) == 17);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STARTLOGIC, STOPANIM, ADDPILE, PILEENTRY, RGETPILESIZE, FLOOR,
           SETFANTOME, SETPARENT, SETPOSITION, SHOW, STOPLOGIC, RAZEXPR, STARTEXPR, STOPDEX, HIDE,
           SHOWOUTPUTENCENTRY, STARTDEX, STARTANIM, STARTANIMROTATE, NETSETVALUE2)

// ---------------------------------------------------------------- build data

#ifndef VIRTUAL_PLAYER_FEMALE
#define VIRTUAL_PLAYER_FEMALE 0
#endif

const char* const* C::Names() { return VIRTUAL_PLAYER_FEMALE ? vp::kFemale : vp::kMale; }
double C::ProfileBase() { return VIRTUAL_PLAYER_FEMALE ? 2401 : 2201; }
// 9:00 to 19:59, and in the second build also the small hours up to 5:59.
bool C::ChatHour(int32_t hour) { return (hour >= 9 && hour <= 19) || (VIRTUAL_PLAYER_FEMALE && hour >= 0 && hour <= 5); }

// ---------------------------------------------------------------- frame

void C::InitialValues() {
    identitiesPerBlock = QelData(kIdentitiesPerBlock);
    identitySlot = kZero;
    state = kZero;
    nextState = kZero;
    walkHandle = kZero;
    lookFlag = kZero;
    Base(playerCount) = kZero;
    Base(playerCountAux) = kZero;
}

QelData C::Self() { return qel::OwnObject(*this); }

bool C::evolutionJoueur(_UNIPARAM*) { return surface != nullptr; }
// Neither is the base's work for a virtual player.
bool C::PousseObjet(_UNIPARAM*) { return surface != nullptr; }
bool C::FantomeMe(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- start-up

// The loop starts 3 to 23 s after the load.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    Base(scratch) = QelData(Random100() * 200 + 3000);
    lpi(STARTLOGIC, key(kGestion), Base(scratch), -1, QelData());
    lpi(STOPANIM, InOut(Base(loadAnimHandle)));
    vp::PrepareActionPiles(*this, joueurMember);
    return true;
}

// ---------------------------------------------------------------- action requests and names

// Every change message, whatever attribute it names.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    vp::OnChange(*this, joueurMember, namePile, Names());
    return true;
}

bool C::Analyser(_UNIPARAM*) {
    if (!surface) return false;
    vp::AnswerProfile(*this, joueurMember, ProfileBase(), identity);
    return true;
}
