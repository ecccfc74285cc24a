// The Pibuo's frame (entries, attributes, start values and binding, under the names its build
// gives it) and the routines it holds from modules/shared with its own members and keys.
#include "Tracker_log_pibuo_2_1310.h"

#include "creature_attributes.h"
#include "creature_startup.h"
#include "pibuo_roles.h"
#include "room_timed_ends.h"

using namespace pibuo;

// A script added to or removed from the list shifts every later index. The numbers tie together: 2
// base indexes and 26 scripts make the kind 28, the body block takes 29 to 60, and the sound at 61
// closes a share of 62.
static_assert(C::kOnLoad == 27 && C::kKind == 28 && C::kDuraravaruBlock == 29 && C::kSlapSound == 61 &&
                  C::kTableShare == 62,
              "the Pibuo's part of the identifier table");

// The same list also produces the indexes and the method declarations, so an entry and its key
// cannot drift apart.
const qel::Entry C::kEntries[] = {QEL_PIBUO_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; AID_3_703 is the only kind 3: its write posts the change message.
using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    QEL_CREATURE_TEXT_ATTRIBUTES
    {AID_1_720, &C::servedValue720},
    {AID_1_721, &C::slapDestination},
    {AID_1_722, &C::targetObject},
    {AID_1_724, &C::zoneCentreSmall},
    {AID_1_725, &C::zoneCentreLarge},
    {AID_1_726, &C::servedValue726},
    QEL_PIBUO_FIVE_ZONES({AID_1_727, &C::zoneCentre3}, {AID_1_728, &C::zoneCentre4}, {AID_1_723, &C::zoneCentre5},)
    {AID_3_703, &C::eventSignal},
    QEL_CREATURE_TALK_ATTRIBUTES
    QEL_CREATURE_BODY_ATTRIBUTES
};
// The macro's argument disappears in the build with two zones, so the count is 3 + 42 = 45 there
// with five zones and 42 with two.
static_assert(std::size(C::kEntries) == 26 && std::size(C::kAttributes) == QEL_PIBUO_FIVE_ZONES(3 +) 42);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, ADDPILE, GETUSERSID, STARTLOGIC, UPDATEPOSITION, PILEENTRY,
           GETDISTANCE2D, FLOOR, ABS, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE,
           GETENCENTRY, STARTDIRE, FXSETPARAM, STOPANIM, STARTANIM, STARTEXPR, STOPLOGIC, STOPDEX, STARTDEX,
           GETROTATIONANGLE, STARTANIMROTATE, SETCAMERA, SETCAMVIBRPARAMS, SOUNDSTART2, CALLBACKONEVENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    // These start as the number 0 and not as empty values. Members outside the list, such as
    // userAvatar, speechHandle and dexHandle, get nothing here.
    for (QelData* m : {&animNumber, &blinkEndKey, &exprWeight, &exprIndex, &shownExprIndex, &exprHold,
                       &playerDistance, &excitement, &walkTarget, &idleTime, &animHandle, &speechIndex, &silence,
                       QEL_PIBUO_FIVE_ZONES(&scratch6,) &scratch1, &scratch2, &scratch3, &walkAnimNumber, &exprTime,
                       &exprId, &floorResult, &walking, &restlessness, &marcheCount, &walkMode})
        *m = QelData(0.0);
    animSpeed = animRepeat = speechMode = returnTarget = QelData(1.0);
    lastPosX = lastPosZ = QelData(10000.0);
#ifdef QEL_PIBUO_TWO_ZONES
    // Radius 1 belongs to zoneCentreLarge and radius 2 to zoneCentreSmall. Marche compares
    // strictly, so a player at exactly 3300 from the first centre is outside that zone.
    zoneRadius1 = QelData(3300.0);
    zoneRadius2 = QelData(1650.0);
#else
    // A player 3000 from the first centre is inside here, as 3000 is less than 3750, whatever the
    // other four zones say.
    zoneRadius1 = QelData(3750.0);
    zoneRadius2 = QelData(2925.0);
    zoneRadius3 = QelData(3000.0);
    zoneRadius4 = zoneRadius5 = QelData(750.0);
#endif
}

// ---------------------------------------------------------------- the shared routines

namespace {
constexpr qs::CreatureStartup<C> kStartup{
    .species = &C::species, .code = 96, .body = &C::DuraravaruActivate, .clicKey = C::kClic};
}  // namespace

// Marche must stay out of these bodies, because pibuo_roaming.cpp defines it and a second
// definition would break the build.
QEL_PIBUO_SHARED_SCRIPT_BODIES
bool C::OnLoad(_UNIPARAM*) { return qs::CreatureOnLoad(*this, kStartup); }
bool C::Clic(_UNIPARAM*) { return qs::Clic(*this, qs::kPibuoClick<C>); }
// The four stages of the slap read one description, so a change to kPibuoSlap reaches them all;
// BaffeFin alone also takes the return.
bool C::Attaque(_UNIPARAM*) { return qs::Attaque(*this, qs::kPibuoSlap<C>); }
bool C::Baffe(_UNIPARAM*) { return qs::Baffe(*this, qs::kPibuoSlap<C>); }
bool C::BaffeFin(_UNIPARAM*) { return qs::BaffeFin(*this, qs::kPibuoSlap<C>, qs::kPibuoSlapReturn<C>); }
bool C::BruitBaffe(_UNIPARAM*) { return qs::BruitBaffe(*this, qs::kPibuoSlap<C>); }
bool C::OnLoadPerso(_UNIPARAM*) { return qs::PibuoOnLoadPerso(*this, kStartupPeriods); }
