// The Pibuo villager's frame (entries, attributes, start values and binding), the Pibuos' shared
// routines with its own periods and slap reach, and its walk decision.
#include "Tracker_log_pibuo_3_1310.h"

#include "creature_attributes.h"
#include "creature_startup.h"
#include "room_timed_ends.h"

using C = CTracker_log_pibuo_3_1310;
namespace qs = qel::shared;
using namespace qel::lpi;

static_assert(C::kOnValueChanged == 22 && C::kOnLoad == 27 && C::kKind == 28 && C::kDuraravaruBlock == 29 &&
                  C::kSlapSound == 61 && C::kTableShare == 62,
              "the villager's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_PIBUO_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

// In GetVariable order; AID_3_703 is the only kind 3: its write posts the change message.
using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    QEL_CREATURE_TEXT_ATTRIBUTES
    {AID_1_720, &C::servedValue720},
    {AID_1_721, &C::slapDestination},
    {AID_1_722, &C::targetObject},
    {AID_1_726, &C::servedValue726},
    {AID_1_727, &C::servedValue727},
    {AID_3_703, &C::eventSignal},
    QEL_CREATURE_TALK_ATTRIBUTES
    QEL_CREATURE_BODY_ATTRIBUTES
};
static_assert(std::size(C::kEntries) == 26 && std::size(C::kAttributes) == 41);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_pibuo_3_1310)
QEL_DEFINE_COPY(CTracker_log_pibuo_3_1310)
QEL_MODULE(Tracker_log_pibuo_3_1310, CTracker_log_pibuo_3_1310, ADDPILE, GETUSERSID, STARTLOGIC, UPDATEPOSITION,
           PILEENTRY, GETDISTANCE2D, FLOOR, ABS, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION,
           FXSHOWHIDE, GETENCENTRY, STARTDIRE, FXSETPARAM, STOPANIM, STARTANIM, STARTEXPR, STOPLOGIC, STOPDEX,
           STARTDEX, GETROTATIONANGLE, STARTANIMROTATE, SETCAMERA, SETCAMVIBRPARAMS, SOUNDSTART2, CALLBACKONEVENT)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    for (QelData* m : {&animNumber, &blinkEndKey, &exprWeight, &exprIndex, &shownExprIndex, &exprHold,
                       &playerDistance, &excitement, &walkTarget, &idleTime, &animHandle, &speechIndex, &silence,
                       &scratch1, &scratch2, &scratch3, &walkAnimNumber, &exprTime, &exprId, &floorResult,
                       &walking, &restlessness, &marcheCount, &walkMode})
        *m = QelData(0.0);
    animSpeed = animRepeat = speechMode = returnTarget = QelData(1.0);
    lastPosX = lastPosZ = QelData(10000.0);
}

// ---------------------------------------------------------------- the shared routines

namespace {
constexpr qs::CreatureStartup<C> kStartup{
    .species = &C::species, .code = 96, .body = &C::DuraravaruActivate, .clicKey = C::kClic};
constexpr qs::PibuoStartup kPeriods{
    .attaque = 800, .cligneOeil = 3023, .gestion = 3071, .gestionMarche = 2983, .forgetsLastPosition = true};

// The villager never walks up to the player, so no walk of its own makes it ignore a click.
constexpr qs::ClickReply<C> kClick = [] {
    qs::ClickReply<C> c = qs::kPibuoClick<C>;
    c.approaching = nullptr;
    return c;
}();

constexpr double kSlapReach = 200;
constexpr qs::Slap<C> kSlap = [] {
    qs::Slap<C> s = qs::kPibuoSlap<C>;
    s.reach = kSlapReach;
    return s;
}();
}  // namespace

QEL_PIBUO_SHARED_SCRIPT_BODIES
bool C::OnLoad(_UNIPARAM*) { return qs::CreatureOnLoad(*this, kStartup); }
bool C::OnLoadPerso(_UNIPARAM*) { return qs::PibuoOnLoadPerso(*this, kPeriods); }
bool C::Clic(_UNIPARAM*) { return qs::Clic(*this, kClick); }
bool C::Attaque(_UNIPARAM*) { return qs::Attaque(*this, kSlap); }
bool C::Baffe(_UNIPARAM*) { return qs::Baffe(*this, kSlap); }
bool C::BaffeFin(_UNIPARAM*) { return qs::BaffeFin(*this, kSlap, qs::kPibuoSlapReturn<C>); }
bool C::BruitBaffe(_UNIPARAM*) { return qs::BruitBaffe(*this, kSlap); }

// ---------------------------------------------------------------- its walk decision

namespace {
constexpr double kLongIdle = 15;  // clicks-free runs before the villager would walk home of itself
}  // namespace

// Home or sent home; then the return home after a long idle, whose count nothing raises.
bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    qs::StayOrGoHome(*this, scratch1);
    scratch2 = QelData(Random100());
    if (scratch2 < QelData(100.0) && idleTime > QelData(kLongIdle))
        lpi(STARTLOGIC, key(kVaVersCible), qs::kPibuoHomeDelay, -1, QelData());
    return true;
}
