// The eyes' frame, their start-up, and the glutton's eye cycle with their members, keys and
// pile entries.
#include "Tracker_log_yeux.h"

#include "effect_routines.h"
#include "glutton_routines.h"

using C = CTracker_log_yeux;
namespace qs = qel::shared;
using namespace qel::lpi;

// A script added to or taken from QEL_YEUX_SCRIPTS moves kKind and kTableShare, and the build
// stops here until these numbers follow.
static_assert(C::kOnLoad == 2 && C::kRecale == 9 && C::kKind == 10 && C::kTableShare == 11,
              "the eyes' part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_YEUX_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};
const qel::Attribute<C> C::kAttributes[] = {{qel::aid::AID_OBJECT_PILE, &C::objectPile}};
static_assert(std::size(C::kEntries) == 8);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_yeux)
QEL_DEFINE_COPY(CTracker_log_yeux)
QEL_MODULE(Tracker_log_yeux, CTracker_log_yeux, GETUSERSID, ISPLAYER, STARTLOGIC, STOPLOGIC, PILEENTRY,
           STARTANIMROTATE, SETPOSITION)

void C::InitialValues() {
    // objectPile is left out because it is the attribute, filled from outside. The twenty script
    // variables get the number 0, which is not the same as an empty value.
    for (QelData* m : {&lookHorizontalAngle, &lookVerticalAngle, &recaleCount, &spare4, &spare5, &spare6,
                       &playerFlag, &glanceDraw, &tiltDraw, &spare10, &spare11, &spare12, &spare13, &spare14,
                       &spare15, &userId, &eyeObject1, &eyeObject2, &animHandle, &spare20})
        *m = QelData(0.0);
}

namespace {
// The shared routines reach the members through these pointers. Once the cycle runs, userId and
// playerFlag hold the eyelid and the blink's draw, so later code must not read them as the user or
// the answer. Both movements share the eyes and the one handle, but each keeps its own angle,
// since each look back undoes only its own turn.
constexpr qs::EyeCycle<C> kEyeCycle{
    .ownKey = C::kGestionYeux, .recaleKey = C::kRecale, .glanceKey = C::kRegardeGaucheDroite,
    .enFaceKey = C::kRegardeEnFace, .tiltKey = C::kRegardeHautBas, .horizontaleKey = C::kRegardeHorizontale,
    .pile = &C::objectPile, .eyelidEntry = 1, .eye1Entry = 2, .eye2Entry = 3, .eyelid = &C::userId,
    .blinkDraw = &C::playerFlag, .glanceDraw = &C::glanceDraw, .tiltDraw = &C::tiltDraw,
    .recaleCount = &C::recaleCount,
    .glance = {.first = &C::eyeObject1, .second = &C::eyeObject2, .angle = &C::lookHorizontalAngle,
               .handle = &C::animHandle},
    .tilt = {.first = &C::eyeObject1, .second = &C::eyeObject2, .angle = &C::lookVerticalAngle,
             .handle = &C::animHandle}};
constexpr double kFirstCycle = 2000;  // ms
}  // namespace

// Only a player's eyes move: otherwise nothing starts for the element's life.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    userId = qs::LocalUser(*this);
    playerFlag = QelData(0.0);
    QelData answer;
    lpi(ISPLAYER, userId, qel::InOut(answer));
    playerFlag = answer;
    // Exactly 1 starts the cycle. An answer of 0 or 2 leaves it off, and the script still returns
    // true.
    if (playerFlag == QelData(1.0)) lpi(STARTLOGIC, key(kGestionYeux), kFirstCycle, -1, QelData());
    return true;
}

// The looks back fetch the eyes themselves, not those the glance left.
bool C::RegardeEnFace(_UNIPARAM*) {
    if (!surface) return false;
    qs::FetchEyes(*this, kEyeCycle);
    // The eyes turn by the stored angle negated, which is then set to 0: an angle of 12 turns them
    // by -12, and a second run by nothing.
    return qs::LookBack(*this, kEyeCycle.glance, kRegardeEnFace, qs::kAboutVertical);
}

bool C::RegardeHorizontale(_UNIPARAM*) {
    if (!surface) return false;
    qs::FetchEyes(*this, kEyeCycle);
    return qs::LookBack(*this, kEyeCycle.tilt, kRegardeHorizontale, qs::kAboutAcross);
}

// A cycle that glances sets RegardeEnFace 500 ms on, RegardeHautBas 150 ms on and itself 2003 ms
// on. RegardeHautBas in turn sets RegardeHorizontale 500 ms on.
bool C::GestionYeux(_UNIPARAM*) { return qs::GestionYeux(*this, kEyeCycle); }
bool C::Recale(_UNIPARAM*) { return qs::Recale(*this, kEyeCycle); }
bool C::Cligne(_UNIPARAM*) { return qs::Cligne(*this, kEyeCycle); }
bool C::RegardeGaucheDroite(_UNIPARAM*) { return qs::RegardeGaucheDroite(*this, kEyeCycle); }
bool C::RegardeHautBas(_UNIPARAM*) { return qs::RegardeHautBas(*this, kEyeCycle); }
