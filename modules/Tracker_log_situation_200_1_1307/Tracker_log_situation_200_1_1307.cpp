// The game kiosk scene 1307: tables, initial values and the scene start, on the shared room
// routines (leaving, seats, placement, camera presets and test, saved state, ambient cycle).
#include "Tracker_log_situation_200_1_1307.h"

#include "game_kiosk.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_1307;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1307_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Fifteen names counted on from key 3 take keys 3 to 17, which puts LogicActivate at 18. A name
// added to the script list or dropped from it breaks this check until the fixed indexes are moved
// too.
static_assert(kScriptCount == 15 && C::kOnSave + 1 == C::kLogicActivate);
// These keys leave the class as numbers: the exit question answers to key 5 and the ambient timer
// runs key 15. Reordering the script list would silently redirect them.
static_assert(C::kSortir == 5 && C::kApparition == 7 && C::kGestionBruit == 15 && C::kOnLoad == 16);

// Held as a double because the loop that uses it counts in a QelData number.
inline constexpr double kSeats = 4;
inline constexpr double kFirstNoiseMs = 5000;

constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject);
using Kiosk = qel::shared::GameKiosk<C>;
// Eleven sounds in turn, the last four softer, all but the first with slot 6 at 1000; 6 to 7 s apart.
constexpr int32_t A = C::kAmbientSound1;
// The position in this table is the value of ambientChoice: 0 plays index 21 at volume 90, 7 plays
// index 28 at volume 80. After position 10 the cycle goes straight back to 0.
constexpr qel::shared::RoomSound kAmbientSounds[] = {
    {A, 90},           {A + 1, 90, 1000}, {A + 2, 90, 1000}, {A + 3, 90, 1000}, {A + 4, 90, 1000}, {A + 5, 90, 1000},
    {A + 6, 90, 1000}, {A + 7, 80, 1000}, {A + 8, 80, 1000}, {A + 9, 80, 1000}, {A + 10, 80, 1000}};
// The wait before the next run is 6000 ms plus 10 ms for each unit drawn, so a draw of 0 gives
// 6000 and a draw of 100 gives 7000.
constexpr qel::shared::NoiseCycle<C> kAmbience{.ownKey = C::kGestionBruit,
                                               .step = &C::ambientChoice,
                                               .delay = &C::scratch,
                                               .sounds = kAmbientSounds,
                                               .next = {.perDraw = 10, .base = 6000}};
}  // namespace

// LogicActivate is outside the script list, so its entry is added by hand, after the fifteen
// others, in line with its key.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1307_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::value3_30},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::destinationPile},
    {AID_4_193, &C::arrivalPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::value3_743},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1307)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1307)
QEL_MODULE(Tracker_log_situation_200_1_1307, CTracker_log_situation_200_1_1307, CHECKPILE, ASKQUESTION, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, SOUNDSTART2, FXSHOWHIDE, PILEENTRY, QELLOGTOASP,
           STOPLOGIC, SETCAMERA, SETCAMERAPOS, STARTLOGIC, GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS,
           GETPILESIZE, WATCH, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

void C::InitialValues() {
    // The one spare that starts at -1; those in the loop below start at 0.
    spare10 = QelData(-1.0);
    // localUser, currentObject and spare38 are left out on purpose of this list: they stay empty,
    // not zero, until a script fills them.
    for (QelData* m : {&foundIndex, &spare17, &spare18, &spare19, &spare20, &spare21, &spare22, &spare23, &spare24,
                       &ambientChoice, &spare26, &spare27, &spare28, &spare29, &destination, &scratch, &spare32,
                       &spare33, &spare34, &spare35, &spare36, &loopIndex, &pileCount, &spare41, &soundHandle})
        *m = QelData(0.0);
    // In order: preset 2, camera position 2.5, applied position 0.4, on foot 0.4, mounted 0.8, and
    // the preset camera off.
    qel::shared::InitialCameraSettings(*this, kCameraSettings, {2, 2.5, 0.4, 0.4, 0.8, 0});  // 2.5 applied at the start
}

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
// Supplies the bodies of CameraF2 to CameraF6, RecalCamera and TestCamera, which the script list
// declares and nothing else here defines.
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, Kiosk::placement); }
// The parameters carry the user, the object met and a code; the exit leads to the question and a
// seat to sitting down.
bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HandleTrigger(*this, p, Kiosk::trigger); }
bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, Kiosk::exitClick); }
// The parameter is the answer to the exit question: 0 puts the player back at the first arrival
// spot, 1 leaves for the first destination.
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, Kiosk::leave); }
bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kAmbience); }
// Changed values trigger no work; the result only tells whether the room has a surface.
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// The player set up, the clickable objects watched and clickable, the four seats watched, and
// the ambient cycle's first run 5 s later.
bool C::OnLoad(_UNIPARAM*) {
    // Without a surface nothing is watched and no timer is armed.
    if (!surface) return false;
    // Has to come first: it finds the local user, whom the seat watches below take as their
    // subject.
    qel::shared::StartRoomUser(*this, localUser, cameraPos, shadowLights1, shadowLights2);
    qel::shared::WatchExits(*this, Kiosk::watch);
    // The counter is a member, so it outlives the loop and ends at 5, and currentObject is left
    // holding the fourth seat.
    for (loopIndex = QelData(1.0); loopIndex < QelData(kSeats + 1); loopIndex = loopIndex + QelData(1.0)) {
        objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(WATCH, localUser, currentObject, 0, -1, 1);
    }
    // Arms the first run only; each run of GestionBruit then arms the next one with its own drawn
    // delay.
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    return true;
}
