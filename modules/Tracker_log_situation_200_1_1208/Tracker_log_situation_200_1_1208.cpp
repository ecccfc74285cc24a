// The room's frame: its tables, its initial values and the small call shapes its scripts share,
// with the shared scene routines it holds (saving, camera presets and test, placement, leaving).
#include "Tracker_log_situation_200_1_1208.h"

#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1208;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1208;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1208_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 55, "55 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(OnEvent) == 4 && QEL_SCRIPT_KEY(OnSave) == 58 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kSortir == 46 && C::kOnValueChanged == 47 && C::kGestionBruit == 56 && C::kOnLoad == 57);
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1208_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Three of kind 3, nine piles.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::signal30},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_192, &C::value192},
    {AID_1_185, &C::presetCamera},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodes},
    {AID_4_193, &C::arrivalPoints},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::signal743},
    {AID_CLICK, &C::clickValue},
    {AID_CLICK_2, &C::clickValue2},
    {AID_3_703, &C::danceFigure},
    {AID_4_494, &C::pile494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1208)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1208)
QEL_MODULE(Tracker_log_situation_200_1_1208, CTracker_log_situation_200_1_1208, CHECKPILE, ASKQUESTION, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, SOUNDSTART2, FXSHOWHIDE, PILEENTRY,
           STARTANIMTRANSLATE2, STARTANIMROTATE, STOPLOGIC, STARTLOGIC, DISPLAYLABEL, SETCAMERA, FLOOR, SHOW,
           QELLOGTOASP, SETCAMERAPOS, GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Members 11, 18-20, 22-55, 57-64, 79-89, 94-97 and 99-104; the others stay empty.
void C::InitialValues() {
    spare11 = QelData(-1.0);
    exitIndex = lever1State = QelData(0.0);
    lever2State = QelData(1.0);
    liftUp = liftMoving = bellSwinging = tuneSolved = QelData(0.0);
    for (QelData C::*stroke : kStrokes) this->*stroke = QelData(0.0);
    davudevoSolved = QelData(0.0);
    for (QelData C::*click : kDavudevoClicks) this->*click = QelData(0.0);
    showStarted = danceFlag = QelData(0.0);
    danceTurnDuration = QelData(2.0);
    spare55 = QelData(3.0);
    filmShotCount = QelData(0.0);
    basePitch = QelData(80.0);
    bellPitch1 = bellPitch2 = bellPitch3 = bellPitch4 = noiseStep = QelData(0.0);
    bellSound = QelData(id(kBellSound), IDT_KID);
    animHandle = workIndex = workIndex2 = spare82 = workIndex3 = workNumber = QelData(0.0);
    spare85 = spare86 = spare87 = spare88 = spare89 = QelData(0.0);
    loopIndex = clickableCount = pileSideResult = soundHandle = QelData(0.0);
    saveFirstValue = QelData(2.0);
    cameraPos = QelData(0.8);
    cameraPosApplied = QelData(0.4);
    cameraPosOnFoot = QelData(0.4);
    cameraPosMounted = QelData(0.8);
    presetCameraActive = QelData(0.0);
}

// ---------------------------------------------------------------- call shapes

void C::Take(QelData& into, const QelData& n) const { objectPile.PileEntry(qel::Floor(n), into); }

void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// A click on the object runs ClicJeu, with the clicked object in clickValue.
void C::RegisterClick(const QelData& object) {
    lpi(CALLBACKONEVENT, object, 0, 1, key(kClicJeu), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
}

// ---------------------------------------------------------------- saving, camera, placement, leaving

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }

// The five camera presets, which the engine runs by their keys (the room binds no input to them).
bool C::CameraF2(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kCameraPresets, qel::shared::kCameraF2Values); }
bool C::CameraF3(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCameraPresets, qel::shared::kRoomCameraF3); }
bool C::CameraF4(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCameraPresets, qel::shared::kRoomCameraF4); }
bool C::CameraF5(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kCameraPresets, qel::shared::kCameraF5Values); }
bool C::CameraF6(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCameraPresets, qel::shared::kRoomCameraF6); }
bool C::TestCamera(_UNIPARAM*) {
    return qel::shared::TestCamera(*this, qel::shared::RoomCameraPosition(*this, kCameraPresets));
}
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, cameraPos); }

bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }

// The leave answer: yes reports the code of the exit asked about, no puts the player back on the
// arrival point.
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
