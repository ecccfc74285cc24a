// The viewing scenes 302 and 301: tables, initial values, the scene start and scene 302's
// threshold test, on the shared camera routines.
#include "Tracker_log_situation_200_1_302.h"

#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// The script list is expanded a second time just to be counted: its 13 names take the values 0 to
// 12, which leaves kScriptCount at 13.
enum : int32_t { VIEWING_SCENE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The header numbers the scripts from 2, so 13 of them end at OnSave = 14 and LogicActivate must
// be 15. A script added to the list without moving kLogicActivate stops the build here.
static_assert(kScriptCount == 13 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kCameraF2 == 6 && C::kTestCamera == 12 && C::kOnLoad == 13);

inline constexpr int32_t LOGTOASP_SCENE_302 = 91;

// The rooms' presets on these members; the save pile is only served here.
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::cameraAnchor);
}  // namespace

const qel::Entry C::kEntries[] = {VIEWING_SCENE_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// Scene 302's four rows come first and shift the rest: value3_30 is row 5 in 302 and row 1 in 301.
// The tests pin this order.
const qel::Attribute<C> C::kAttributes[] = {
#if SCENE_302
    {AID_3_595, &C::showSignal},
    {AID_4_595, &C::thresholdPile},
    {AID_2_595, &C::threshold},
    {AID_1_595, &C::shownObject},
#endif
    {AID_3_30, &C::value3_30},
    {AID_4_30, &C::pile4_30},
    {AID_3_701, &C::value3_701},
    {AID_4_701, &C::pile4_701},
#if !SCENE_302
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value1_494},
#endif
    {AID_1_185, &C::cameraObject},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_3_743, &C::value3_743},
    {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#if SCENE_302
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, PILEENTRY, SHOW, SETCAMERA, SETPARENT, SETPOSITION, SETCAMERAPOS,
           GETUSERSID, ISPLAYER, STARTLOGIC, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS, SETSHADOWCASTER,
           QELLOGTOASP)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, SETCAMERA, SETPARENT, SETPOSITION, SETCAMERAPOS, GETUSERSID, ISPLAYER,
           STARTLOGIC, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS, SETSHADOWCASTER)
#endif

void C::InitialValues() {
    spareAfterPile = QelData(-1.0);
    // localUser, cameraAnchor and spare10 are not in this list; the start and the presets rely on
    // the first two beginning empty, not 0.
    for (QelData* m : {&spare1, &spare2, &spare3, &spare4, &localUserIsPlayer, &spare5, &spare6, &spare7, &spare8,
                       &spare9, &spare11, &spare12, &spare13})
        *m = QelData(0.0);
    // Sets the six camera members at the end of the class: preset 2, positions 0.4, 0.4, 0.4 and
    // 0.8 (mounted), and presetCameraOn 0.
    qel::shared::InitialCameraSettings(*this, kPresets.settings, qel::shared::kSceneCameraSettings);
}

// These scenes keep no camera state in their save pile.
bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
bool C::OnEvent(_UNIPARAM*) { return surface != nullptr; }
bool C::Sortir(_UNIPARAM*) { return surface != nullptr; }
bool C::PasSortir(_UNIPARAM*) { return surface != nullptr; }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Fills localUser and the player flag even when the answer is no; a non-player only skips the
    // timed TestCamera run and the label calls.
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera);
    // Called directly, for players and non-players alike, and after StartPlayerCamera, so that the
    // normal preset has the last word on the camera.
    CameraF2(nullptr);
    // Only the first key is passed: codes 113 to 117 go to ids 6 to 10, so CameraF2 to CameraF6
    // must stay adjacent in the script list.
    qel::shared::BindPresetKeys(*this, kCameraF2);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    // Needs the localUser that TakeLocalUser stored above.
    lpi(SETSHADOWCASTER, localUser, 4);
    // An ordinary if, so the call is still compiled in 301, where it never runs and QELLOGTOASP is
    // not in the module's list.
    if (SCENE_302) lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_SCENE_302, 1);
    return true;
}

// Scene 302: a signal of 1 shows the object when the pile's first entry has reached the
// threshold, and goes back to -1 without a message either way.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
#if SCENE_302
    if (!(qel::ByValue(showSignal) == QelData(1.0))) return true;
    // Overwrites the player flag from OnLoad with the pile's entry; after the first signal the
    // member no longer tells whether the user is a player.
    thresholdPile.PileEntry(1, localUserIsPlayer);
    if (localUserIsPlayer >= qel::ByValue(threshold)) lpi(SHOW, qel::InOut(shownObject));
    // Without this reset, the next write to another kind-3 attribute would find the 1 again and
    // repeat the test.
    showSignal = QelData(-1.0);
#endif
    return true;
}
