// The club player's frame under the names its build gives it, and its start-up, action
// requests, name pile and profile answer.
#include "club_script.h"

static_assert(C::kFantomeMe == 270 && C::kKind == 271 && C::kChatTable == 272 && C::kTableShare == 273,
              "the club player's part of the identifier table");

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kBaseOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    QEL_ENTRY(C, Gestion, C::kGestion),
    QEL_ENTRY(C, BougeDeLa, C::kBougeDeLa),
    QEL_ENTRY(C, SortieAnimDanse, C::kSortieAnimDanse),
    QEL_ENTRY(C, SortieDexAller, C::kSortieDexAller),
    QEL_ENTRY(C, RegardeLa, C::kRegardeLa),
    QEL_ENTRY(C, SortieRegarde, C::kSortieRegarde),
    QEL_ENTRY(C, Analyser, C::kAnalyserKey),
    QEL_ENTRY(C, evolutionJoueur, C::kEvolutionJoueur),
    QEL_ENTRY(C, AffichXP, C::kAffichXP),
    QEL_ENTRY(C, PousseObjet, C::kPousseObjet),
    QEL_ENTRY(C, FantomeMe, C::kFantomeMe),
};
static_assert(std::size(C::kEntries) == 13);

// In GetVariable order. AID_BASIC_SIGNAL is the level's only kind-3 attribute.
const qel::Attribute<C> C::kAttributes[] = {VIRTUAL_PLAYER_ATTRIBUTES(C)};
static_assert(std::size(C::kAttributes) == 17);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STARTLOGIC, STOPANIM, STARTANIM, ADDPILE, PILEENTRY, RGETPILESIZE, FLOOR,
           SETFANTOME, SETPARENT, SETPOSITION, SHOW, STOPDEX, HIDE, STOPLOGIC, SHOWOUTPUTENCENTRY, GETDISTANCE2D,
           STARTDEX, STARTANIMROTATE, NETSETVALUE2)

#ifndef VIRTUAL_PLAYER_FEMALE
#define VIRTUAL_PLAYER_FEMALE 0
#endif

const char* const* C::Names() { return VIRTUAL_PLAYER_FEMALE ? vp::kFemale : vp::kMale; }

void C::InitialValues() {
    identitiesPerBlock = QelData(kIdentitiesPerBlock);
    identitySlot = kZero;
    state = kZero;
    nextState = kZero;
    walkHandle = kZero;
    lookFlag = kZero;
    danceHandle = kZero;
    Base(playerCount) = kZero;
    Base(playerCountAux) = kZero;
}

bool C::evolutionJoueur(_UNIPARAM*) { return surface != nullptr; }
// No expression goes with the club's chat lines.
bool C::AffichXP(_UNIPARAM*) { return surface != nullptr; }
// Neither is the base's work for a virtual player.
bool C::PousseObjet(_UNIPARAM*) { return surface != nullptr; }
bool C::FantomeMe(_UNIPARAM*) { return surface != nullptr; }

// The loop starts 1 to 2 s after the load.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    vp::StartLoopAndAnimation(*this, joueurMember, kGestion, 1000 + 10 * Random100());
    vp::PrepareActionPiles(*this, joueurMember);
    return true;
}

// Every change message, whatever attribute it names.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    vp::OnChange(*this, joueurMember, namePile, Names());
    return true;
}

bool C::Analyser(_UNIPARAM*) {
    if (!surface) return false;
    vp::AnswerProfile(*this, joueurMember, kProfileBase, identity);
    return true;
}
