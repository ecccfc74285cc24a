// The main scene of zone 9: its frame, tables and initial values, the set-up, the shared routines
// it holds with its own members (saving, leaving with the question-pending flag, the camera
// return, the ambient noise and the zone music) and the leave question asked at its exits.
#include "Tracker_log_situation_200_1_9.h"

#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_camera_shots.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_9;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_9_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 48, "48 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(ClicJeu) == 2 && QEL_SCRIPT_KEY(OnSave) == 49 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kSortir == 5 && C::kAllumeMonolithes == 8 && C::kretourCameraJoueur == 12 && C::kReactive == 13 &&
              C::kAction1 == 14 && C::kfilmeEntreeManimak == 16 && C::kAction3 == 18 && C::kAction4 == 19 &&
              C::kAction30 == 45 && C::kGestionBruit == 46 && C::kGestionMusique == 47 && C::kOnLoad == 48);

inline constexpr double kLookupLength = 1000;
inline constexpr int32_t kPuzzleObjects = 21;  // 20 symbols and the submit object
inline constexpr int32_t kExits = 3;           // the first watched objects
inline constexpr double kFirstNoiseMs = 5047;

constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::clickableIndex,
                                    .destinations = &C::exitCodePile,
                                    .destination = &C::exitCode,
                                    .stay = &C::PasSortir,
                                    .pending = &C::questionPending};
constexpr qs::ExitStay<C> kStay{.player = &C::userId,
                                .exitIndex = &C::clickableIndex,
                                .returnPoints = &C::arrivalPile,
                                .returnPoint = &C::currentObject,
                                .pending = &C::questionPending};
constexpr qs::ExitClick<C> kExitMeeting{.exits = &C::clickablePile,
                                        .clickedHolder = &C::currentObject,
                                        .exitIndex = &C::clickableIndex,
                                        .answerKey = C::kSortir,
                                        .lastAskingExit = kExits,
                                        .pending = &C::questionPending};

// Five noises over eleven steps (A B C A D C E B C D E), the next 6 to 7 s later.
constexpr auto kNoises = qs::FiveNoiseCycle(C::kNoise1);
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchNumber,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 10, .base = 6000}};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_9_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In member order. Three of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_NET_EVENT, &C::netEvent},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_507, &C::attr1_507},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::attr4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodePile},
    {AID_4_193, &C::arrivalPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attr3_743},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickSecond},
    {AID_1_723, &C::scenePrepared},
    {AID_4_723, &C::comboSymbol1},
    {AID_4_722, &C::comboSymbol2},
    {AID_4_721, &C::comboSymbol3},
    {AID_4_720, &C::comboSymbol4},
    {AID_4_729, &C::comboSymbol5},
    {AID_4_494, &C::attr4_494},
    {AID_3_30, &C::attr3_30},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_9)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_9)
QEL_MODULE(Tracker_log_situation_200_1_9, CTracker_log_situation_200_1_9, CHECKPILE, SOUNDSTART2, PILEENTRY, ABS,
           NETSETVALUE, STARTANIMTRANSLATE2, ASKQUESTION, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, FXSHOWHIDE, STOPLOGIC, GETTRACKER, SHOW, STARTLOGIC, SETCAMERA, FXSETPARAM, GETUSERSID,
           ISPLAYER, SETCAMERAPOS, SHOW3DLABELS, SETFRICTION, SETSHADOWLIGHTS, GETPILESIZE, WATCH, CALLBACKONEVENT,
           SETPILEINDEX, CLEANPILE, ADDPILE)

// Position 11 and positions 23-25, 27-34, 37-48 and 51-54 take numbers, the saved values theirs;
// every attribute stays empty.
void C::InitialValues() {
    spare11 = QelData(-1.0);
    clickableIndex = noiseStep = spare25 = QelData(0.0);
    enteredCode = comboCode = comboFound = actionRunning = monolithTime = actionNumber = filmLength = filmSteps =
        QelData(0.0);
    questionPending = translationHandle = pileIndex = monolithEntry = spare41 = exitCode = scratchNumber = QelData(0.0);
    spare44 = spare45 = spare46 = spare47 = spare48 = QelData(0.0);
    loopIndex = pileCount = pileCount2 = clickSoundHandle = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }

// For a player, once per element: the camera, the labels, the friction and shadows, the player
// watched against every watched object, the puzzle objects made clickable, the music, the noise.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user, flag;
    lpi(GETUSERSID, qel::InOut(user));
    userId = user;
    lpi(ISPLAYER, userId, qel::InOut(flag));
    scratchNumber = flag;
    if (!(scratchNumber == QelData(1.0))) return true;
    if (!(qel::ByValue(scenePrepared) == QelData(0.0))) return true;
    scenePrepared = QelData(1.0);
    lpi(SETCAMERAPOS, savedValue2);
    QelData again;
    lpi(ISPLAYER, userId, qel::InOut(again));
    scratchNumber = again;
    if (scratchNumber == QelData(1.0)) {
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    lpi(SETFRICTION, userId, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(GETPILESIZE, clickablePile, qel::InOut(pileCount), qel::InOut(pileCount2));
    for (loopIndex = QelData(1.0); loopIndex < pileCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(WATCH, userId, currentObject, 0, -1, 1);
    }
    for (loopIndex = QelData(1.0); loopIndex < QelData(kPuzzleObjects + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        Take(currentObject, qel::Floor(loopIndex));
        lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kClicJeu), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    GestionMusique(nullptr);
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    return true;
}

// A meeting with one of the three exits while no question is pending asks the leave question
// and marks it pending; any other watched object asks nothing and leaves the exits alive.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExitOnce(*this, p, kExitMeeting); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }

bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusique(_UNIPARAM*) { return qs::PlayZoneMusic(*this, kMusic); }
