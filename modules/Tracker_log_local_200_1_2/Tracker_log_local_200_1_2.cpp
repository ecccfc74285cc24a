// The local scene 200_1_2: tables, initial values and the scene start, on the shared camera,
// save, scene-start and replay routines.
#include "Tracker_log_local_200_1_2.h"

#include "exit_questions.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = CTracker_log_local_200_1_2;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// InitialValues, LogicActivate and OnSave all work from this one list of camera members, so the
// values set at the start, rebuilt into the save pile and saved stay the same set. A setting
// handled outside it would not follow the others.
constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::cameraAnchor);
constexpr qel::shared::RoomSound kAmbience{.sound = C::kAmbientSound, .volume = 100, .slot6 = 1000};
}  // namespace

// CameraF3 to CameraF6 have no constant of their own; their keys are kCameraF2 plus 1 to 4. Keys 3
// to 7 must stay together, since BindPresetKeys is given only the first.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, CameraF2, C::kCameraF2),         QEL_ENTRY(C, CameraF3, C::kCameraF2 + 1),
    QEL_ENTRY(C, CameraF4, C::kCameraF2 + 2),     QEL_ENTRY(C, CameraF5, C::kCameraF2 + 3),
    QEL_ENTRY(C, CameraF6, C::kCameraF2 + 4),     QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),             QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged), QEL_ENTRY(C, OnEvent, C::kOnEvent),
    QEL_ENTRY(C, Question, C::kQuestion),         QEL_ENTRY(C, TestCamera, C::kTestCamera),
    QEL_ENTRY(C, RecalCamera, C::kRecalCamera),
};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_743, &C::value3_743},   {AID_OBJECT_PILE, &C::objectPile}, {AID_4_744, &C::pile4_744},
    {AID_4_190, &C::pile4_190},    {AID_CONTROLLER, &C::controller},  {AID_1_185, &C::cameraObject},
    {AID_2_495, &C::value2_495},   {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_local_200_1_2)
QEL_DEFINE_COPY(CTracker_log_local_200_1_2)
QEL_MODULE(Tracker_log_local_200_1_2, CTracker_log_local_200_1_2, SETCAMERA, SETPARENT, SETPOSITION, SOUNDSTART2,
           GETUSERSID, ISPLAYER, STARTLOGIC, SHOW3DLABELS, CHANGEKEYBINDING, SETPILEINDEX, CLEANPILE, ADDPILE,
           STOPLOGIC, ASKQUESTION, SETCAMERAPOS)

void C::InitialValues() {
    // The handle starts at 0 because OnLoad hands it to the sound start, which then stores the new
    // one in it.
    localUserIsPlayer = soundHandle = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCameraSettings, qel::shared::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
// The bodies of the five preset scripts, TestCamera and RecalCamera come from this macro, which is
// why none is written out here.
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
bool C::OnEvent(_UNIPARAM*) { return surface != nullptr; }
bool C::Question(_UNIPARAM*) { return qel::shared::LanceRejouer(*this, kQuestion, kReplayAnswer); }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::PlaySound(*this, kAmbience, &soundHandle);
    // Only a player gets the camera start with its TestCamera timer; for anyone else the load goes
    // straight on to the preset.
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera);
    // Runs for players and non-players alike, and after the player's start, so the normal preset
    // has the last word on the camera distance.
    CameraF2(nullptr);
    qel::shared::BindPresetKeys(*this, kCameraF2);
    return true;
}
