// The piki scene: its frame, tables and initial values, its set-up, and the shared routines it
// holds with its own members: saving, the camera presets and test, the first-record latch, the
// exit click and its answer, placing the player, the panoramic film, the ambient noise and music.
#include "Tracker_log_situation_200_1_931piki.h"

#include "exit_questions.h"
#include "hunt_events.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_camera_shots.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_update_signal.h"

using C = CTracker_log_situation_200_1_931piki;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// Each script takes its place in the list, so the enumerator after the last one equals the number
// of scripts. Adding or removing a name in the header's list stops the build here until the count
// is brought in line.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_931PIKI_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 21, "21 script methods besides LogicActivate");
// A script's key is its place plus 3: Messages at place 0 gives 3, OnSave at place 20 gives 23,
// and LogicActivate follows at 24. These keys index the identifier table, so reordering the list
// would make timers and callbacks reach other scripts; the asserts pin the places that matter
// here.
static_assert(QEL_SCRIPT_KEY(Messages) == 3 && QEL_SCRIPT_KEY(OnSave) == 23 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kClicJeu == 5 && C::kClicObjet == 6 && C::kSortir == 7 && C::kApparition == 9 &&
              C::kfilmePanoramique == 10 && C::kretourCameraJoueur == 12 && C::kCameraF2 == 13 &&
              C::kGestionBruit == 20 && C::kGestionMusiqueAmbiance == 21 && C::kOnLoad == 22);

constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
// The presets use currentObject as their work object, so a fixed view overwrites it with what the
// camera was hung on, the user or the mount.
constexpr qs::RoomCameraPresets<C> kPresets{
    .player = &C::userId, .cameraObject = &C::cameraObject, .holder = &C::currentObject, .settings = kSaved};
// The arrival point is read into the same currentObject. With an empty arrival pile it keeps its
// earlier content, and Apparition hangs the player on that.
constexpr qs::PlayerPlacement<C> kPlacement{.player = &C::userId,
                                            .arrivalPoints = &C::arrivalPile,
                                            .arrivalPoint = &C::currentObject,
                                            .apparitionKey = C::kApparition};
// One record serves both OnEvent and ClicObjet, so they share eventLatch: whichever comes first
// sets it to 1, and from then on neither looks anything up.
constexpr qs::HuntRecord<C> kRecord{.latch = &C::eventLatch,
                                    .holder = &C::currentObject,
                                    .exits = &C::clickablePile,
                                    .exitIndex = &C::clickableIndex,
                                    .huntObjects = &C::scenePile,
                                    .huntIndex = &C::sceneIndex,
                                    .click = &C::clickedObject,
                                    .clickedIndex = &C::sceneClickIndex};
// The first exit asks; a yes reports its value, a no leaves the player where it is.
using Exit = qs::ZoneSceneExit<C>;
// The five settings end each SETCAMERA call of the film, on the way out and on the way back. The
// count is what ties the two together: every step adds one, and the return makes one camera call
// per step counted.
constexpr qs::ScriptedShots<C> kPanorama{.count = &C::filmSteps,
                                         .eye = &C::filmEye,
                                         .target = &C::filmTarget,
                                         .holdTime = &C::filmDelay,
                                         .loopIndex = &C::loopIndex,
                                         .returnKey = C::kretourCameraJoueur,
                                         .settings = {1, 0, 2, 3, 0}};

// Five noises over eleven steps, the next 4 to 14 s later.
constexpr auto kNoises = qs::FiveNoiseCycle(C::kNoise1);
// The wait is a draw from 0 to 100 times perDraw plus base: 0 gives 4000 ms, 50 gives 9000 ms and
// 100 gives 14000 ms. It goes through scratchNumber, which the music also uses, so its value does
// not outlast the other's next run.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchNumber,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 100, .base = 4000}};
// One piece, at volume 0, the next 70 to 90 s later.
constexpr qs::RoomSound kPieces[1] = {{C::kMusic, 0, 1000}};
// With drawn false the piece is taken without using up a random number, and the only draw is for
// the wait: 0 gives 70000 ms, 100 gives 90000 ms. The pick is stored in exitCode, which a yes at
// the exit also writes, so after the music has run it holds 1 and not an exit value.
constexpr qs::MusicPick<C> kMusicPick{.ownKey = C::kGestionMusiqueAmbiance,
                                      .channel = &C::musicHandle,
                                      .draw = nullptr,
                                      .pick = &C::exitCode,
                                      .delay = &C::scratchNumber,
                                      .tracks = kPieces,
                                      .next = {.perDraw = 200, .base = 70000},
                                      .drawn = false};

// These bounds are fixed and not taken from the size of scenePile, so OnLoad counts on at least
// six entries in it.
inline constexpr int32_t kClickedScene = 3;         // scene objects 1 to 3 are clicked
inline constexpr int32_t kWatchedScene[2] = {4, 6};  // and 4 to 6 watched
inline constexpr double kFirstAmbienceMs = 5000;
// The film ends with 18 and the label needs 21, so the Messages call at the film's end shows
// nothing.
inline constexpr double kFilmEndMessage = 18, kShownMessage = 21;
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_931PIKI_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In member order. Two of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attr3_30},
    {AID_4_30, &C::attr4_30},
    {AID_4_192, &C::scenePile},
    {AID_OBJECT_PILE, &C::objectPile},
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
    {AID_4_494, &C::attr4_494},
    {AID_SAVE_PILE, &C::savePile},
};

// Ties the tables above to this class: the kind's identifier index, the script entries, the
// attribute members and the index given as the table's share.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_931piki)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_931piki)
QEL_MODULE(Tracker_log_situation_200_1_931piki, CTracker_log_situation_200_1_931piki, STOPLOGIC, DISPLAYLABEL,
           CHECKPILE, ASKQUESTION, PILEENTRY, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE,
           SETCAMERA, STARTLOGIC, SETCAMERAPOS, SOUNDSTART2, SOUNDSTOP, GETUSERSID, ISPLAYER, SETFRICTION,
           SETSHADOWLIGHTS, GETPILESIZE, WATCH, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE, QELLOGTOASP)

// Positions 12, 18-22, 24, 25, 29-40, 42-45 take numbers (30, 31, 32 their own), the saved values
// theirs; the others stay as constructed.
void C::InitialValues() {
    spare12 = QelData(-1.0);
    // The assignment runs from right to left, so every member named here ends up as the number 0
    // and not as an empty value.
    clickableIndex = sceneIndex = eventLatch = sceneClickIndex = messageNumber = filmDelay = filmSteps = QelData(0.0);
    noiseStep = QelData(0.0);
    spare30 = QelData(3.0);
    spare31 = QelData(97.0);
    spare32 = QelData(50.0);
    spare33 = spare34 = spare35 = spare36 = exitCode = scratchNumber = spare39 = spare40 = QelData(0.0);
    loopIndex = pileCount = spare44 = spare45 = QelData(0.0);
    // Fills savedValue1 to savedValue6 through the same kSaved that the presets and the save use.
    // Afterwards they hold 2, 0.8, 0.4, 0.4, 0.8 and 0.
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::Apparition(_UNIPARAM*) { return qs::Apparition(*this, kPlacement); }
bool C::OnEvent(_UNIPARAM* p) { return qs::HuntOnEvent(*this, p, kRecord); }
bool C::ClicObjet(_UNIPARAM*) { return qs::HuntClicObjet(*this, kRecord); }
bool C::OnValueChanged(_UNIPARAM*) { return qs::ConsumeSignal(*this, attr3_30); }
bool C::ClicJeu(_UNIPARAM*) { return qs::ClicJeu(*this, Exit::click); }
// The answer to the question ClicJeu asks comes back here as the parameter: 0 does nothing, 1
// reports the exit's value.
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, Exit::leave); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qs::PlayMusicPick(*this, kMusicPick); }

// The player, the camera, the friction and shadows; the clickable objects watched and clickable,
// scene objects 1 to 3 clickable and 4 to 6 watched; the noise and music five seconds later.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // The user is fetched into a local and then stored. This has to come before the friction and
    // watch calls below, which pass userId.
    QelData user;
    lpi(GETUSERSID, qel::InOut(user));
    userId = user;
    lpi(SETCAMERAPOS, savedValue2);
    lpi(SETFRICTION, userId, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    QelData count;
    lpi(GETPILESIZE, clickablePile, qel::InOut(count), QelData());
    pileCount = count;
    // Registers whatever currentObject holds at the moment of the call, so each loop must read its
    // pile entry first. The clicked object is delivered in the two click attributes.
    const auto click = [this](int32_t keyIndex) {
        lpi(CALLBACKONEVENT, currentObject, 0, 1, key(keyIndex), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    };
    // Pile positions start at 1: with three clickables the loop takes 1, 2 and 3, and with a count
    // of 0 it does not run. The index is a script variable, so it keeps its last value, here 4,
    // after the loop.
    for (loopIndex = QelData(1.0); loopIndex <= pileCount; loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(WATCH, userId, currentObject, 0, -1, 1);
        click(kClicJeu);
    }
    // These three are only registered for clicks, not watched, so they reach the record through
    // ClicObjet.
    for (loopIndex = QelData(1.0); loopIndex <= QelData(kClickedScene); loopIndex = loopIndex + QelData(1.0)) {
        scenePile.PileEntry(qel::Floor(loopIndex), currentObject);
        click(kClicObjet);
    }
    // Both bounds are included, giving entries 4, 5 and 6. They get no click callback and reach
    // the record through OnEvent.
    for (loopIndex = QelData(kWatchedScene[0]); loopIndex <= QelData(kWatchedScene[1]);
         loopIndex = loopIndex + QelData(1.0)) {
        scenePile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(WATCH, userId, currentObject, 0, -1, 1);
    }
    // Only the first run of each is armed here; after that each script arms its own key again with
    // a drawn wait.
    lpi(STARTLOGIC, key(kGestionBruit), kFirstAmbienceMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusiqueAmbiance), kFirstAmbienceMs, -1, QelData());
    return true;
}

// The scene's one label, shown while the message number is 21 (nothing here sets it).
bool C::Messages(_UNIPARAM*) {
    if (!surface) return false;
    // Its own key is stopped before the test, so this happens even when no label is shown.
    lpi(STOPLOGIC, key(kMessages));
    if (messageNumber == QelData(kShownMessage))
        lpi(DISPLAYLABEL, 7, qel::NoId(), messageNumber, qel::NoId(), -100, 30, 16777215, 0.5, 0.05, 9, 9000);
    return true;
}

// One camera step of the panorama, with its end after the film's delay.
bool C::filmePanoramique(_UNIPARAM*) {
    // Each run stops its own key, sets the camera, counts the step and arms finPanoramique after
    // filmDelay. The empty lambda means the scene adds nothing of its own to a step.
    return qs::TakeShot(*this, kPanorama, kfilmePanoramique, kfinPanoramique, [] {});
}

// The message number must be set before Messages, which reads it. Both scripts are called directly
// with a null parameter, which they can take because neither looks at it.
bool C::finPanoramique(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kfinPanoramique));
    messageNumber = QelData(kFilmEndMessage);
    Messages(nullptr);
    retourCameraJoueur(nullptr);
    return true;
}

// Makes one camera call for each step counted in filmSteps and sets the count back to 0, so a
// second return without a new step leaves the camera alone.
bool C::retourCameraJoueur(_UNIPARAM*) { return qs::ReturnCamera(*this, kPanorama); }
