// The viewing spots' frame and scene: tables, initial values, the start in its three forms,
// the leave question and the ambient cycle, on the rooms' shared routines.
#include "Tracker_log_situation_200_1_62bb.h"

#include <iterator>

#include "exit_questions.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
enum : int32_t { VIEWING_SPOT_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The header writes its key numbers by hand, so these checks tie them to the script list: 13
// scripts from key 3 end with OnSave at 15, and LogicActivate follows at 16. A script added to the
// list without renumbering the header stops the build here.
static_assert(kScriptCount == 13 && QEL_SCRIPT_KEY(OnSave) + 1 == C::kLogicActivate);
static_assert(QEL_SCRIPT_KEY(GestionBruit) == C::kGestionBruit && QEL_SCRIPT_KEY(TestCamera) == C::kTestCamera);

constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject);

// Eight ambient sounds, the fourth played again last, both times softer; 2 to 3 s apart.
constexpr int32_t S = C::kFirstSound;
// Seven sound keys fill eight steps, S + 3 standing at steps 3 and 7. soundCounter is the
// zero-based step, and since InitialValues sets it to 1, the first run plays S + 1 and S comes
// only after the last step.
constexpr qel::shared::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 85},
                                              {S + 4, 90}, {S + 5, 90}, {S + 6, 90}, {S + 3, 85}};
// Each run stops ownKey before starting it again, so a run made while another is pending still
// leaves one pending. The delay is 2000 ms plus 10 per draw: a draw of 0 gives 2000, one of 100
// gives 3000. It is written into localUserIsPlayer, which no longer tells whether the user is a
// player once the cycle has run.
constexpr qel::shared::NoiseCycle<C> kAmbience{.ownKey = C::kAmbientKey,
                                               .step = &C::soundCounter,
                                               .delay = &C::localUserIsPlayer,
                                               .sounds = kSounds,
                                               .next = {.perDraw = 10, .base = 2000}};
}  // namespace

// LogicActivate comes last here, at key 16, although its virtual slot precedes those of the listed
// scripts.
const qel::Entry C::kEntries[] = {VIEWING_SPOT_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value1_494},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::destinationPile},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_3_743, &C::value3_743},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::Never, .tableShare = C::kTableShare}};
// Only start form 1 binds the preset keys, so only its list names CHANGEKEYBINDING.
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#if SPOT_START == 1
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, ASKQUESTION, PILEENTRY, QELLOGTOASP, STOPLOGIC, SOUNDSTART2, STARTLOGIC,
           SETCAMERA, SETPARENT, SETPOSITION, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, ASKQUESTION, PILEENTRY, QELLOGTOASP, STOPLOGIC, SOUNDSTART2, STARTLOGIC,
           SETCAMERA, SETPARENT, SETPOSITION, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CALLBACKONEVENT,
           SETPILEINDEX, CLEANPILE, ADDPILE)
#endif

void C::InitialValues() {
    spare8 = QelData(-1.0);
    soundCounter = QelData(1.0);
    for (QelData* m : {&spare13, &spare14, &spare15, &destination, &localUserIsPlayer, &spare18, &spare19, &spare20,
                       &spare21, &spare22, &spare25, &spare26, &spare27, &destinationNumber, &spare30})
        *m = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCameraSettings, qel::shared::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kAmbience); }
// Makes no engine call, but its place in the list holds key 3; without it every later script would
// move down one key.
bool C::Rejouer(_UNIPARAM*) { return surface != nullptr; }

// A click on the exit object asks; the answer goes to the key of the build's layout.
bool C::QuestionSortir(_UNIPARAM*) {
    // In layout B the answer key is Sortir's own, 5. In layout A it is 18, so a yes reaches Sortir
    // only where the world data's record there leads to it.
    return qel::shared::QuestionSortir(*this, qel::shared::kSceneLeaveQuestion, kLeaveAnswer, destinationNumber);
}

// Yes reports the destination at the entry QuestionSortir chose.
bool C::Sortir(_UNIPARAM* p) {
    // The answer is cut to a whole number: 1.7 counts as yes, 0 and 2 report nothing. The lambda
    // returns a reference, so the entry is read into the member destination, which outlives the
    // call.
    return qel::shared::Sortir(*this, p, [this]() -> const QelData& {
        destinationPile.PileEntry(qel::Floor(destinationNumber), destination);
        return destination;
    });
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // This has to come before GestionBruit, which overwrites localUserIsPlayer with its delay.
    // Only a player gets the camera test, due 2100 ms later.
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera,
                                       SPOT_START == 3 ? qel::shared::ApplyAtOnce::No : qel::shared::ApplyAtOnce::Yes);
    // Runs for players and non-players alike; on foot it raises the applied camera position from
    // the initial 0.4 to 0.8.
    if (SPOT_START != 3) CameraF2(nullptr);
    if (SPOT_START == 1) qel::shared::BindPresetKeys(*this, kCameraF2);
    clickablePile.PileEntry(1, currentObject);
    lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kQuestionSortir), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    GestionBruit(nullptr);
    qel::shared::HandController(*this, localUser, controller);
    return true;
}
