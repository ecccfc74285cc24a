// Room 1002's frame: its tables and initial values, and the shared scene routines it holds with
// its own members: saving, the camera presets and test, placing the player, leaving, the noise.
#include "Tracker_log_situation_200_1_1002.h"

#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"

using C = CTracker_log_situation_200_1_1002;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 21, "21 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(ClicObjet) == 3 && QEL_SCRIPT_KEY(OnSave) == 23 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kSortir == 6 && C::kApparition == 8 && C::kCameraF2 == 9 && C::kTestCamera == 15 &&
              C::kGestionBruit == 16 && C::kfinAnimGrille1 == 17 && C::kfinAnimSocle == 21);

constexpr qs::RoomCameraSettings<C> kCameraSettings{.savePile = &C::savePile,
                                                    .tag = &C::saveValue1,
                                                    .distance = &C::cameraPos,
                                                    .appliedDistance = &C::cameraPosApplied,
                                                    .footDistance = &C::cameraPosOnFoot,
                                                    .mountedDistance = &C::cameraPosMounted,
                                                    .presetActive = &C::presetCameraActive};
constexpr qs::RoomCameraPresets<C> kCameraPresets{
    .player = &C::player, .cameraObject = &C::roomCamera, .holder = &C::workObject, .settings = kCameraSettings};
constexpr qs::PlayerPlacement<C> kPlacement{.player = &C::player,
                                            .arrivalPoints = &C::returnPointPile,
                                            .arrivalPoint = &C::workObject,
                                            .apparitionKey = C::kApparition};
constexpr qs::ExitClick<C> kExitClick{.exits = &C::exitPile,
                                      .clicked = &C::clickedObject,
                                      .clickedHolder = &C::workObject,
                                      .exitIndex = &C::exitIndex,
                                      .answerKey = C::kSortir,
                                      .question = qs::kSceneLeaveQuestion};
// A no puts the player back on the return point.
constexpr qs::LeaveAnswer<C> kLeave{
    .exitIndex = &C::exitIndex, .destinations = &C::exitValuePile, .destination = &C::exitValue, .stay = &C::Apparition};

// Eleven noises in table order, the next 6000 to 7000 ms later.
constexpr int32_t N = C::kNoise1;
constexpr qs::RoomSound kNoises[11] = {
    {N, 90, 1000},     {N + 1, 90, 1000}, {N + 2, 90, 1000}, {N + 3, 90, 1000},
    {N + 4, 90, 1000}, {N + 5, 90, 1000}, {N + 6, 90, 1000}, {N + 7, 80, 1000},
    {N + 8, 80, 1000}, {N + 9, 80, 1000}, {N + 10, 80, 1000},
};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseIndex,
                                        .delay = &C::scratchValue,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 10, .base = 6000}};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Two of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attribute3_30},
    {AID_4_30, &C::attribute4_30},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::roomCamera},
    {AID_4_745, &C::attribute4_745},
    {AID_CLICKABLE_PILE, &C::exitPile},
    {AID_RANKING, &C::exitValuePile},
    {AID_4_193, &C::returnPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attribute3_743},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::attributeClick2},
    {AID_4_494, &C::attribute4_494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1002)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1002)
QEL_MODULE(Tracker_log_situation_200_1_1002, CTracker_log_situation_200_1_1002, CHECKPILE, SOUNDSTART2, PILEENTRY,
           STARTANIMTRANSLATE2, SETCAMERA, STARTANIMROTATE, ASKQUESTION, QELLOGTOASP, STOPLOGIC, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERAPOS, STARTLOGIC, GETUSERSID,
           ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, LIGHTON, SETSHADOWLIGHTS, SETGRAVITY, SETFRICTION, GETPILESIZE,
           WATCH, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Members 12, 18-23, 25-27, 29-44, 47-50 and 52-57 take numbers; gravity is emptied; the others
// stay as constructed.
void C::InitialValues() {
    spare12 = QelData(-1.0);
    exitIndex = grille1Open = grille2Open = grille1Busy = grille2Busy = lightOn = QelData(0.0);
    gravity = QelData();
    frictionSet = lever4Turned = lever5Turned = QelData(0.0);
    liftUp = liftBusy = plinthUp = plinthBusy = noiseIndex = moveHandle = clickedIndex = QelData(0.0);
    spare36 = spare37 = exitValue = scratchValue = QelData(0.0);
    spare40 = spare41 = spare42 = spare43 = spare44 = QelData(0.0);
    loopIndex = pileSize1 = pileSize2 = soundHandle = QelData(0.0);
    qs::InitialCameraSettings(*this, kCameraSettings);
    cameraPos = QelData(0.4);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kCameraSettings); }

QEL_ROOM_CAMERA_SCRIPTS(kCameraPresets)

bool C::Apparition(_UNIPARAM*) { return qs::Apparition(*this, kPlacement); }
bool C::ClicJeu(_UNIPARAM*) { return qs::ClicJeu(*this, kExitClick); }
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExit(*this, p, kExitClick); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
