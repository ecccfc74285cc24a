// The totem room: its frame, tables and initial values, its set-up, the totem and the griffin,
// and the shared routines it holds with its own members: saving, the camera presets and test, the
// exit click and its answer, the ambient noise and the zone music.
#include "Tracker_log_situation_200_1_1407.h"

#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1407;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1407_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 16, "16 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(ClicJeu) == 3 && QEL_SCRIPT_KEY(OnSave) == 18 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kSortir == 4 && C::kGestionTotem == 5 && C::kActiveGdGrifon == 6 && C::kCameraF2 == 8 &&
              C::kTestCamera == 14 && C::kGestionBruit == 15 && C::kGestionMusique == 16);

constexpr qs::RoomCameraSettings<C> kSaved{.savePile = &C::savePile,
                                           .tag = &C::savedValue1,
                                           .distance = &C::cameraPosition,
                                           .appliedDistance = &C::appliedCameraPosition,
                                           .footDistance = &C::cameraPositionOnFoot,
                                           .mountedDistance = &C::cameraPositionMounted,
                                           .presetActive = &C::presetCameraOn};
constexpr qs::RoomCameraPresets<C> kPresets{
    .player = &C::userId, .cameraObject = &C::cameraObject, .holder = &C::currentObject, .settings = kSaved};
// The first exit asks; a yes reports its value, a no leaves the player where it is.
using Exit = qs::ZoneSceneExit<C>;

// Eleven noises in cycle order, the next 6 to 7 s later.
constexpr int32_t N = C::kNoise1;
constexpr qs::RoomSound kNoises[11] = {
    {N, 70, 1000},     {N + 1, 90, 1000}, {N + 2, 90, 1000}, {N + 3, 90, 0},     {N + 4, 90, 1000}, {N + 5, 90, 1000},
    {N + 6, 90, 1000}, {N + 7, 80, 1000}, {N + 8, 85, 0},    {N + 9, 90, 0},     {N + 10, 70, 1000},
};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchNumber,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 10, .base = 6000}};

// The totem's sounds and effects (objectPile entries).
constexpr qs::RoomSound kActivation{C::kActivationSound, 100, 0};
constexpr qs::RoomSound kContinuous{.sound = C::kTotemSound, .volume = 75, .slot6 = 0, .slot1 = 50, .slot4 = 1};
constexpr qs::RoomSound kClosing{C::kClosingSound, 100, 0};
inline constexpr int32_t kFirstEffect = 3, kLastEffect = 6, kGriffon = 7;
inline constexpr double kOn = 5000, kBright = 10000;
inline constexpr double kGriffonAfterMs = 6055, kTotemPollMs = 1055;
inline constexpr double kLoadTimerMs = 2100, kFirstNoiseMs = 5047, kMusicAgainMs = 251009;
inline constexpr int32_t kPresetKeys = 5, kFirstVirtualKey = 113;
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1407_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In GetVariable's order. Three of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_507, &C::totemRequest},
    {AID_3_30, &C::attr3_30},
    {AID_1_501, &C::totemActive},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::attr4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodePile},
    {AID_4_193, &C::attr4_193},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attr3_743},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickSecond},
    {AID_4_494, &C::attr4_494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1407)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1407)
QEL_MODULE(Tracker_log_situation_200_1_1407, CTracker_log_situation_200_1_1407, CHECKPILE, ASKQUESTION, PILEENTRY,
           QELLOGTOASP, FXSETPARAM, STARTLOGIC, SOUNDSTART2, HIDE, SOUNDSTOP, STOPLOGIC, SHOW, SETCAMERA, SETPARENT,
           SETPOSITION, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETFRICTION,
           SETSHADOWLIGHTS, GETPILESIZE, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Member 12, members 18-39 (28 at 1) and 42-45 take numbers, the saved values theirs; the others
// stay as constructed.
void C::InitialValues() {
    spare12 = QelData(-1.0);
    clickableIndex = spare19 = spare20 = spare21 = spare22 = spare23 = spare24 = spare25 = spare26 = QelData(0.0);
    noiseStep = QelData(0.0);
    spare28 = QelData(1.0);
    spare29 = spare30 = spare31 = spare32 = exitCode = scratchNumber = QelData(0.0);
    spare35 = spare36 = spare37 = spare38 = spare39 = QelData(0.0);
    loopIndex = clickableCount = pileCount2 = totemSound = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::ClicJeu(_UNIPARAM*) { return qs::ClicJeu(*this, Exit::click); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, Exit::leave); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }  // only the next poll acts
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusique(_UNIPARAM*) { return qs::PlayZoneMusic(*this, kMusic); }

void C::Rate(int32_t entry, double rate) {
    objectPile.PileEntry(entry, currentObject);
    lpi(FXSETPARAM, currentObject, 0, rate, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
}

// The poll: a request of 1 lights an inactive totem (the griffin follows); any other request puts
// an active one out.
bool C::GestionTotem(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::ByValue(totemRequest) == QelData(1.0)) {
        if (!(qel::ByValue(totemActive) == QelData(0.0))) return true;
        totemActive = QelData(1.0);
        Rate(4, kOn);
        Rate(6, kBright);
        lpi(STARTLOGIC, key(kActiveGdGrifon), kGriffonAfterMs, -1, QelData());
        qs::PlaySound(*this, kActivation);
        qs::PlaySound(*this, kContinuous, &totemSound);
        return true;
    }
    if (!(qel::ByValue(totemActive) == QelData(1.0))) return true;
    totemActive = QelData(0.0);
    for (int32_t entry = kFirstEffect; entry <= kLastEffect; ++entry) Rate(entry, 0);
    objectPile.PileEntry(kGriffon, currentObject);
    lpi(HIDE, qel::InOut(currentObject));
    qs::PlaySound(*this, kClosing);
    lpi(SOUNDSTOP, qel::InOut(totemSound));
    return true;
}

bool C::ActiveGdGrifon(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kActiveGdGrifon));
    Rate(3, kOn);
    Rate(5, kOn);
    objectPile.PileEntry(kGriffon, currentObject);
    lpi(SHOW, qel::InOut(currentObject));
    qs::PlaySound(*this, kActivation);
    return true;
}

// The player and the camera; for a player the camera applied, the 2100 ms timer and the labels;
// for everyone the first preset and its keys, the friction and shadows, the clickable objects,
// the music, then the noise, the music's return and the totem's poll.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    scratchNumber = QelData(99.0);
    QelData user, flag;
    lpi(GETUSERSID, qel::InOut(user));
    userId = user;
    lpi(SETCAMERAPOS, cameraPosition);
    lpi(ISPLAYER, userId, qel::InOut(flag));
    scratchNumber = flag;
    if (scratchNumber == QelData(1.0)) {
        RecalCamera(nullptr);
        lpi(STARTLOGIC, key(kLoadTimerKey), kLoadTimerMs, -1, QelData());
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    CameraF2(nullptr);
    for (int32_t k = 0; k < kPresetKeys; ++k) lpi(CHANGEKEYBINDING, kFirstVirtualKey + k, key(kFirstPresetKey + k));
    lpi(SETFRICTION, userId, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(GETPILESIZE, clickablePile, qel::InOut(clickableCount), qel::InOut(pileCount2));
    for (loopIndex = QelData(1.0); loopIndex < clickableCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kClicJeu), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    GestionMusique(nullptr);
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusique), kMusicAgainMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionTotem), kTotemPollMs, -1, QelData());
    return true;
}
