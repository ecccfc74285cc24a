// The viewing scene 401: tables, initial values and the scene start, on the shared camera,
// save and scene-start routines.
#include "Tracker_log_situation_200_1_401.h"

#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_401;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// Connects the scene's scripts and members to the engine's entry and attribute tables, and leaves
// the real work to shared camera, save and start routines. LogicActivate rebuilds the camera save
// pile and OnSave writes the current camera state into it. OnLoad takes the local user, starts the
// camera if that user is a player, applies the normal preset and hands over the controller.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_401_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Timers and the save logic find scripts by number, so a change to the script list that shifts
// these places must fail to compile.
static_assert(kScriptCount == 11 && C::kOnSave + 1 == C::kLogicActivate && C::kTestCamera == 11);

constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::cameraAnchor);
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_401_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_CONTROLLER, &C::controller},     {AID_1_494, &C::value1_494},     {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::pile4_745},           {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},    {AID_3_743, &C::value3_743},     {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_401)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_401)
QEL_MODULE(Tracker_log_situation_200_1_401, CTracker_log_situation_200_1_401, SETCAMERA, SETPARENT, SETPOSITION,
           SETCAMERAPOS, GETUSERSID, ISPLAYER, STARTLOGIC, SHOW3DLABELS, SETPILEINDEX, CLEANPILE, ADDPILE)

void C::InitialValues() {
    spare6 = QelData(-1.0);
    // The attribute members, localUser, cameraAnchor and spare21 are not set here and stay empty.
    for (QelData* m : {&spare10, &spare11, &spare12, &spare13, &localUserIsPlayer, &spare15, &spare16, &spare17,
                       &spare18, &spare19, &spare22, &spare23, &spare24, &spare26})
        *m = QelData(0.0);
    // Sets the camera members, which is why none of them appears in the list above.
    qel::shared::InitialCameraSettings(*this, kCameraSettings, qel::shared::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
bool C::Rejouer(_UNIPARAM*) { return surface != nullptr; }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera);
    // Runs for non-players too, and after the player's camera start, so the preset has the last
    // word.
    CameraF2(nullptr);
    qel::shared::HandController(*this, localUser, controller);
    return true;
}
