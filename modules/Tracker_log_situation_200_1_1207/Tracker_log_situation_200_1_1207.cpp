// The game kiosk scene 1207: tables, initial values, the scene start, the click game with its
// code register and its two effects, and the shared room routines it holds.
#include "Tracker_log_situation_200_1_1207.h"

#include "game_kiosk.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_1207;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// Every script in the list takes one enumerator, so kScriptCount, standing last, is the length of
// the list.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1207_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Keys run from 3 without a gap: 17 scripts take 3 to 19, and LogicActivate follows at the fixed
// index 20. A script added to the list needs kLogicActivate and the indices after it moved up as
// well.
static_assert(kScriptCount == 17 && C::kOnSave + 1 == C::kLogicActivate);
// Moving a script within the list changes its key, so the build stops here when one of these no
// longer sits at its expected index.
static_assert(C::kSortir == 5 && C::kApparition == 7 && C::kGestionBruit == 15 && C::kretourCameraJoueur == 16 &&
              C::kfinAnimObjet == 17 && C::kOnLoad == 18);

// Positions 11, 11, 12, 7 in that order: 11 × 8000 + 11 × 400 + 12 × 20 + 7 = 92647.
inline constexpr double kFirstCode = 92647;   // the object moved and filmed, once
// Positions 11, 18, 4, 6: 88000 + 7200 + 80 + 6 = 95286.
inline constexpr double kSecondCode = 95286;  // the two texts, every time
// The same value four clicks on position 19 would leave: 152000 + 7600 + 380 + 19. It matches
// neither code.
inline constexpr double kInitialRegister = 159999;
// 8000 is 20 cubed: the modulo keeps the last three positions, and the factor 20 makes room for
// the fourth. Both numbers depend on there being twenty game objects.
inline constexpr double kRegisterModulus = 8000, kRegisterBase = 20;
inline constexpr int32_t kGameObjects = 20;
inline constexpr double kMovingPartOffset = 24;
inline constexpr double kShotMs = 12000;
inline constexpr double kTextMs = 16000;
inline constexpr double kFirstNoiseMs = 5000;

// Initial values, saving and the rebuilding of the save pile all take this one list, so the three
// stay in step.
constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject);
using Kiosk = qel::shared::GameKiosk<C>;
// Six ambient sounds in eight steps, the third and the sixth twice in a row; 6 to 7 s apart.
constexpr int32_t A = C::kAmbientSound1;
// Each pair is a sound's key index and its volume argument. ambientChoice counts the steps, not
// the sounds, which is how a sound can stand twice; after the eighth step the cycle starts over.
constexpr qel::shared::RoomSound kAmbientSounds[] = {{A, 90},     {A + 1, 90}, {A + 2, 90}, {A + 2, 90},
                                                     {A + 3, 90}, {A + 4, 90}, {A + 5, 90}, {A + 5, 90}};
// The delay goes from 6000 ms at the lowest random draw to 7000 ms at the highest. It shares
// scratch with EnterIntoRegister, which overwrites the member before reading it, so a delay left
// there cannot reach the register.
constexpr qel::shared::NoiseCycle<C> kAmbience{.ownKey = C::kGestionBruit,
                                               .step = &C::ambientChoice,
                                               .delay = &C::scratch,
                                               .sounds = kAmbientSounds,
                                               .next = {.perDraw = 10, .base = 6000}};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1207_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::value3_30},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::cameraObject},
    {AID_1_184, &C::codeTarget},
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
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1207)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1207)
QEL_MODULE(Tracker_log_situation_200_1_1207, CTracker_log_situation_200_1_1207, CHECKPILE, ASKQUESTION, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, SOUNDSTART2, FXSHOWHIDE, PILEENTRY,
           STARTANIMTRANSLATE2, FLOOR, SETCAMERA, STARTLOGIC, DISPLAYLABEL, QELLOGTOASP, STOPLOGIC, SETCAMERAPOS,
           GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS, GETPILESIZE, WATCH, CALLBACKONEVENT, SETPILEINDEX,
           CLEANPILE, ADDPILE)

void C::InitialValues() {
    spare11 = QelData(-1.0);
    // Attribute members, localUser, currentObject and spare39 are left out on purpose of this list
    // and stay empty until something writes them.
    for (QelData* m : {&foundIndex, &spare18, &spare19, &codeDone, &busy, &spare23, &spare24, &spare25, &ambientChoice,
                       &animHandle, &objectIndex, &partIndex, &spare30, &destination, &scratch, &spare33, &spare34,
                       &spare35, &spare36, &spare37, &loopIndex, &pileCount, &spare42, &soundHandle})
        *m = QelData(0.0);
    codeValue = QelData(kInitialRegister);
    qel::shared::InitialCameraSettings(*this, kCameraSettings);
}

// ---------------------------------------------------------------- shared routines

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, Kiosk::placement); }
bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HandleTrigger(*this, p, Kiosk::trigger); }
// Runs with the answer to the exit question, which names this script's key as its reply.
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, Kiosk::leave); }
bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kAmbience); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// The end of a press animation: the next game click is taken.
bool C::finAnimObjet(_UNIPARAM*) {
    // Without a surface the lock stays as it is, even when a press was running.
    if (!surface) return false;
    busy = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- scene start

void C::RegisterClick(const QelData& object) {
    // The engine leaves the clicked object in AID_CLICK, the member click, and then runs ClicJeu,
    // which reads it from there.
    lpi(CALLBACKONEVENT, object, 0, 1, key(kClicJeu), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
}

// The player set up, the clickable objects watched and clickable, the twenty game objects
// clickable, and the ambient cycle's first run 5 s later.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // This must come first: the watches set up next are placed on the user it finds.
    qel::shared::StartRoomUser(*this, localUser, cameraPos, shadowLights1, shadowLights2);
    qel::shared::WatchExits(*this, Kiosk::watch);
    // Pile entries count from 1, so the loop covers 1 to 20 and leaves loopIndex at 21.
    for (loopIndex = QelData(1.0); loopIndex < QelData(kGameObjects + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
        RegisterClick(currentObject);
    }
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    return true;
}

// ---------------------------------------------------------------- click game

// The register keeps the last positions in base 20 below 8000 × 20: the old value modulo 8000,
// times 20, plus the new position.
void C::EnterIntoRegister() {
    const auto floorInPlace = [this](QelData& v) {
        QelData floored;
        lpi(FLOOR, v, qel::InOut(floored));
        v = floored;
    };
    // Traced from the initial register with a click on position 3: 159999 / 8000 = 19.99...,
    // floored to 19.
    scratch = codeValue / QelData(kRegisterModulus);
    floorInPlace(scratch);
    // The remainder of the division: 159999 - 8000 × 19 = 7999. The oldest position drops out
    // here.
    codeValue = codeValue - QelData(kRegisterModulus) * scratch;
    // 20 × 7999 + 3 + 0.1 = 159983.1, floored to 159983. The 0.1 keeps a sum that rounding left
    // just under a whole number from being floored to the one below, which would make the
    // comparisons with the codes fail.
    codeValue = QelData(kRegisterBase) * codeValue + objectIndex + QelData(0.1);
    floorInPlace(codeValue);
}

// The exit asks; another clickable object does nothing; a game object, unless a press is under
// way, is pressed and entered into the register.
bool C::ClicJeu(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = qel::ByValue(click);
    // Stands before the busy test, so the exit can still ask while a press animation runs.
    if (qel::shared::AskAtFirstExit(*this, Kiosk::exitClick)) return true;
    // A click during a press is dropped, not queued: it neither sounds nor enters the register.
    if (!(busy == QelData(0.0))) return true;
    busy = QelData(1.0);
    // CHECKPILE writes the position into this member; resetting it first keeps the previous
    // click's position from lingering.
    objectIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, qel::shared::kExitLookupLength, currentObject, qel::InOut(objectIndex));
    lpi(SOUNDSTART2, key(kClickSound), 50, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
    // Position 3 has its moving part at entry 27. From the next line on currentObject holds that
    // part, no longer the clicked object.
    partIndex = objectIndex + QelData(kMovingPartOffset);
    objectPile.PileEntry(qel::Floor(partIndex), currentObject);
    // Names finAnimObjet as the script to run at the end; without it busy would stay 1 and the
    // game would take no further click.
    lpi(STARTANIMTRANSLATE2, currentObject, 0, 20, 0, 0.05, 9, 1, qel::InOut(animHandle), key(kfinAnimObjet));
    EnterIntoRegister();
    // codeDone blocks only the effect: the clicks of a repeated code still enter the register.
    if (codeValue == QelData(kFirstCode) && !(codeDone == QelData(1.0))) {
        // No end script is given here, so the lock depends on the press animation alone and clicks
        // are taken again during the shot.
        lpi(STARTANIMTRANSLATE2, codeTarget, 0, 0, 80, 10, 2, 1, qel::InOut(animHandle), QelData());
        codeDone = QelData(1.0);
        lpi(SOUNDSTART2, key(kCodeSound), 50, 50, 95, 0, 0, 0, qel::InOut(soundHandle));
        lpi(SETCAMERA, cameraObject, 0, 0, 0, codeTarget, 0, 0, 0, 1, 0, 2, 3, 0);
        lpi(STARTLOGIC, key(kretourCameraJoueur), kShotMs, -1, QelData());
    }
    // No flag guards the texts, so they come back each time the register reaches this value.
    if (codeValue == QelData(kSecondCode)) {
        lpi(DISPLAYLABEL, 8, qel::NoId(), 18, qel::NoId(), -100, 35, 255, 0.5, 0.9, 8, kTextMs);
        lpi(DISPLAYLABEL, 9, qel::NoId(), 19, qel::NoId(), -100, 35, 255, 0.5, 0.8, 8, kTextMs);
    }
    return true;
}

// The camera back to its default view of the player, at once.
bool C::retourCameraJoueur(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, 0.00001, 0, 2, 3, 0);
    // Ends the timer ClicJeu started for the shot, so it cannot pull the camera back again later.
    lpi(STOPLOGIC, key(kretourCameraJoueur));
    return true;
}
