// The virtual player's frame under the names its build gives it, its build data, and its
// start-up, action requests, name pile and profile answer.
#include <cmath>
#include <cstring>

#include "player_names.h"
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
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_4_193, &C::destinationPile},
    {aid::AID_1_507, &C::roomObject},
    {aid::AID_1_192, &C::identityBlock},
    {aid::AID_1_185, &C::appearChance},
    {aid::AID_1_191, &C::guideObject},
    {aid::AID_1_186, &C::talkAllowed},
    {aid::AID_1_187, &C::spareValue},
    {aid::AID_4_293, &C::namePile},
    {aid::AID_2_305, &qel::At<&C::joueurMember, 37>},
    {aid::AID_PLAYER, &C::identity},
    {aid::AID_1_111, &C::walkDraw},
    {aid::AID_BASIC_SIGNAL, &C::signalValue},
    {aid::AID_1_623, &C::extraValue},
    {aid::AID_4_554, &qel::At<&C::joueurMember, 19>},
    {aid::AID_4_542, &qel::At<&C::joueurMember, C::animationPile>},
    {aid::AID_4_343, &qel::At<&C::joueurMember, C::expressionPile>},
    {aid::AID_4_578, &qel::At<&C::joueurMember, 28>},
};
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

const char* const* C::Names() {
    return VIRTUAL_PLAYER_FEMALE ? virtual_player_names::kFemale : virtual_player_names::kMale;
}
double C::ProfileBase() { return VIRTUAL_PLAYER_FEMALE ? 2401 : 2201; }
// 9:00 to 19:59, and in the second build also the small hours up to 5:59.
bool C::ChatHour(int32_t hour) { return (hour >= 9 && hour <= 19) || (VIRTUAL_PLAYER_FEMALE && hour >= 0 && hour <= 5); }

// ---------------------------------------------------------------- frame

namespace {
// Base members named by their position alone: the piles OnLoad prepares and the value set
// after a request.
enum : int32_t { kPile12 = 12, kPile13 = 13, kPile14 = 14, kPile15 = 15, kPile16 = 16, kAfterAction = 139 };
}  // namespace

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

// The loop starts 3 to 23 s after the load. Values added to the base's piles go in front: the
// pile of keys the stand-in leaves empty becomes [Prendre, Analyser].
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    Base(scratch) = QelData(Random100() * 200 + 3000);
    lpi(STARTLOGIC, key(kGestion), Base(scratch), -1, QelData());
    lpi(STOPANIM, InOut(Base(loadAnimHandle)));
    Base(actionValuePile).AddPile(QelData());
    Base(actionValuePile).AddPile(QelData());
    Base(actionKeyPile).AddPile(key(kBaseAnalyser));
    Base(actionKeyPile).AddPile(key(kBasePrendre));
    Base(kPile12).AddPile(QelData());
    Base(kPile13).AddPile(QelData());
    Base(kPile14).AddPile(QelData());
    Base(kPile15).AddPile(NoObject());
    Base(kPile16).AddPile(QelData(2.0));
    return true;
}

// ---------------------------------------------------------------- action requests and names

// Every change message, whatever attribute it names. A number with no entry in the key pile
// runs nothing (running the key left from an earlier request would repeat that request); the
// request is cleared all the same.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (Base(actionNumber).GetDoubleValue() > 0) {
        const bool found = Base(actionKeyPile).PileEntry(Floor(Base(actionNumber)), Base(lastActionKey));
        Base(lastActionObjectB) = Base(actionObjectB);
        Base(lastActionObjectA) = Base(actionObjectA);
        Base(lastActionValue) = Base(actionValue);
        Base(actionNumber) = kZero;
        Base(actionObjectB) = NoObject();
        Base(actionObjectA) = NoObject();
        Base(actionValue) = kZero;
        if (found) ExecuteMethode(static_cast<uint32_t>(Base(lastActionKey).GetKID()), nullptr);
        Base(kAfterAction) = QelData(kAfterActionValue);
    }
    if (!Holds(namePile)) FillNames();
    return true;
}

// Whether the pile holds this build's names, entry n the n-th.
bool C::Holds(const QelData& pile) const {
    if (pile.PileSize() != kNameCount) return false;
    for (int32_t n = 1; n <= kNameCount; ++n) {
        const QelData* entry = pile.PileAt(n);
        if (!entry || entry->GetType() != QelData::TYPE_TEXT || entry->GetText() != Names()[n - 1]) return false;
    }
    return true;
}

// Added from the last name to the first, since each goes in front: entry n is the n-th name.
void C::FillNames() {
    namePile.PileClear();
    for (int32_t n = kNameCount; n >= 1; --n) {
        const char* name = Names()[n - 1];
        Base(scratch).BuildFromUL3Info(15, static_cast<int32_t>(std::strlen(name)), name);
        namePile.AddPile(Base(scratch));
    }
}

// The profile number of the identity, into the requester's AID_3_113.
bool C::Analyser(_UNIPARAM*) {
    if (!surface) return false;
    Base(pickValue) = QelData(ProfileBase() - identity.GetDoubleValue());
    lpi(NETSETVALUE2, Base(lastActionObjectB), qel::Aid(aid::AID_3_113), Base(pickValue), QelData(),
        Base(lastActionObjectB));
    return true;
}
