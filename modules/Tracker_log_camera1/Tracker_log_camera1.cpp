// The camera module's frame and presets: the normal preset, the attached views, the special
// view on key 226 with its timed return, on the rooms' shared camera routines.
#include "Tracker_log_camera1.h"

#include "camera_presets.h"
#include "room_camera_presets.h"
#include "scene_start.h"

using C = CTracker_log_camera1;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
enum : int32_t { TRACKER_LOG_CAMERA1_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 8 && QEL_SCRIPT_KEY(TestCamera) == C::kTestCamera && QEL_SCRIPT_KEY(CameraF6) == C::kCameraF6);

inline constexpr double kNormalPreset = 2, kSpecialPreset = 6;
inline constexpr int32_t kSpecialViewKey = 226;
inline constexpr double kSpecialViewMs = 12100;

// The rooms' presets on this module's members; it keeps no save pile and no camera object.
constexpr qel::shared::RoomCameraPresets<C> kPresets{.player = &C::localUser,
                                                     .cameraObject = nullptr,
                                                     .holder = &C::cameraAnchor,
                                                     .settings = {.savePile = nullptr,
                                                                  .tag = &C::cameraPreset,
                                                                  .distance = &C::cameraPos,
                                                                  .appliedDistance = &C::cameraPosApplied,
                                                                  .footDistance = &C::cameraPosOnFoot,
                                                                  .mountedDistance = &C::cameraPosMounted,
                                                                  .presetActive = &C::presetCameraOn}};
// The special view: hung a little to the side, looking back and down along the holder.
inline constexpr double kSpecialAt[3] = {20, 100, 150};
inline constexpr double kSpecialTarget[3] = {0, -10, -100};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_CAMERA1_SCRIPTS(QEL_SCRIPT_ENTRY)};
const qel::Attribute<C> C::kAttributes[] = {{AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>}};
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::Never, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_camera1)
QEL_DEFINE_COPY(CTracker_log_camera1)
QEL_MODULE(Tracker_log_camera1, CTracker_log_camera1, GETUSERSID, ISPLAYER, CHANGEKEYBINDING, STOPLOGIC, SETCAMERA,
           SETPARENT, SETPOSITION, STARTLOGIC, SETCAMERAPOS)

void C::InitialValues() {
    cameraPreset = QelData(kNormalPreset);
    cameraPos = cameraPosApplied = QelData(0.4);
    cameraPosOnFoot = QelData(0.8);
    cameraPosMounted = QelData(0.4);
    presetCameraOn = QelData(0.0);
}

// Only a player's camera is set up.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer)) return true;
    RecalCamera(nullptr);
    CameraF2(nullptr);
    lpi(CHANGEKEYBINDING, kSpecialViewKey, key(kCameraF6));
    return true;
}

// The normal preset: the special view's return is cancelled, any view through the own object
// reset; the distances stay as they are.
bool C::CameraF2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCameraF2));
    qel::shared::LeaveFixedView(*this, kPresets);
    presetCameraOn = QelData(0.0);
    cameraPreset = QelData(kNormalPreset);
    TestCamera(nullptr);
    return true;
}

bool C::CameraF3(_UNIPARAM*) {
    return qel::shared::RoomFixedView(*this, kPresets, qel::shared::kRoomCameraF3, qel::OwnObject(*this));
}
bool C::CameraF4(_UNIPARAM*) {
    return qel::shared::RoomFixedView(*this, kPresets, qel::shared::kRoomCameraF4, qel::OwnObject(*this));
}
bool C::CameraF5(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kPresets, qel::shared::kCameraF5Values); }
bool C::TestCamera(_UNIPARAM*) {
    return qel::shared::TestCamera(*this, qel::shared::RoomCameraPosition(*this, kPresets));
}
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, cameraPos); }

// The special view, a toggle: on again it gives the normal preset back.
bool C::CameraF6(_UNIPARAM*) {
    if (!surface) return false;
    if (cameraPreset == QelData(kSpecialPreset)) {
        CameraF2(nullptr);
        return true;
    }
    const QelData own = qel::OwnObject(*this);
    cameraAnchor = qel::shared::OnFoot(*this, localUser) ? localUser : qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT);
    lpi(SETPARENT, own, cameraAnchor);
    lpi(SETPOSITION, own, 5, kSpecialAt[0], kSpecialAt[1], kSpecialAt[2]);
    // The reset of a view on, at once rather than at the default's speed.
    if (presetCameraOn == QelData(1.0)) qel::shared::DefaultCameraView(*this, 0);
    presetCameraOn = QelData(1.0);
    cameraPreset = QelData(kSpecialPreset);
    lpi(STARTLOGIC, key(kCameraF2), kSpecialViewMs, -1, QelData());
    lpi(SETCAMERA, own, 0, 0, 0, own, kSpecialTarget[0], kSpecialTarget[1], kSpecialTarget[2], 0, 0, 2, 0, 0);
    return true;
}
