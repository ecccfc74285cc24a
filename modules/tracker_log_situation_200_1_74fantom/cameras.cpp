// The chase's cameras: the presets of keys F2 to F6, the Pibuo follow camera, the short hit
// camera on the mount and the transformation cut-scene, in which the camera circles the player
// while the controls are blocked. While a scripted camera holds the view the presets do nothing.
#include "camera_presets.h"
#include "chase_script.h"

namespace {
// cameraPreset codes.
constexpr double kStandard = 0, kClose = 1, kFollowF5 = 3, kFollowF6 = 4, kFollowPibuo = 5, kScriptedEnd = 7;
constexpr double kPresetHeld = 2;  // cameraState while a preset or scripted camera is in place
constexpr double kHitCameraMs = 2045, kUnavailableMs = 6245;
constexpr double kCutSceneDelayMs = 2625, kCutSceneTurnSeconds = 2.6, kCutSceneStartMs = 1155;
}  // namespace

void C::Camera(const QelData& eye, const double (&eyeOffset)[3], const QelData& target, const double (&targetOffset)[3],
               double speed, const double (&settings)[4]) {
    lpi(SETCAMERA, eye, eyeOffset[0], eyeOffset[1], eyeOffset[2], target, targetOffset[0], targetOffset[1],
        targetOffset[2], speed, settings[0], settings[1], settings[2], settings[3]);
}

// F2: back to the standard camera, only from a preset; the game flow's forced return skips the
// camera position test.
bool C::CameraF2(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(pibuoCameraOn, 0)) return true;
    if (Is(cameraUnavailable, 1)) EffaceInfo(nullptr);
    if (!(Is(cameraState, kPresetHeld) && !Is(cameraPreset, kStandard))) return true;
    const bool forced = !Is(forcedCamera, 0);
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, 0.1, 0, forced ? 1 : 2, cameraSmoothing, 0);
    cameraPosA = cameraPosB = QelData(0.8);
    if (!forced) TestCamera(nullptr);
    cameraState = cameraPreset = QelData(kStandard);
    return true;
}

// The follow presets: the previous camera reset first, then the preset camera hung on the player.
bool C::FollowPreset(double preset, const double (&place)[3], const double (&targetOffset)[3], double speed,
                     const double (&settings)[4], bool erasesInfo) {
    if (!surface) return false;
    if (!Is(pibuoCameraOn, 0)) return true;
    if (erasesInfo && Is(cameraUnavailable, 1)) EffaceInfo(nullptr);
    if (Is(cameraPreset, preset)) return true;
    if (!Is(cameraPreset, kStandard)) {
        cameraState = QelData(kPresetHeld);
        CameraF2(nullptr);
    }
    lpi(SETPARENT, AID_1_494, playerId);
    lpi(SETPOSITION, AID_1_494, 5, place[0], place[1], place[2]);
    Camera(AID_1_494, {0, 0, 0}, AID_1_494, targetOffset, speed, settings);
    cameraState = QelData(kPresetHeld);
    cameraPreset = QelData(preset);
    return true;
}

bool C::CameraF5(_UNIPARAM*) {
    return FollowPreset(kFollowF5, {0, 600, 600}, {0, -150, -250}, 0.1, {1, 2, 0.2, 0}, false);
}
bool C::CameraF6(_UNIPARAM*) {
    return FollowPreset(kFollowF6, {0, 600, -600}, {0, -300, 600}, 1, {1, 1, 0.2, 0}, true);
}
bool C::CameraPibuo(_UNIPARAM*) {
    return FollowPreset(kFollowPibuo, {0, 500, -450}, {0, -200, 450}, 1, {1, 1, 0.2, 0}, false);
}

// F3: the close camera, for a player on foot only.
bool C::CameraF3(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(pibuoCameraOn, 0)) return true;
    if (Is(cameraUnavailable, 1)) EffaceInfo(nullptr);
    if (Is(cameraPreset, kClose) || !qel::shared::OnFoot(*this, playerId)) return true;
    if (!Is(cameraPreset, kStandard)) {
        cameraState = QelData(kPresetHeld);
        CameraF2(nullptr);
    }
    lodObject = playerId;
    lpi(SETPARENT, AID_1_494, lodObject);
    lpi(SETPOSITION, AID_1_494, 5, 0, 140, 25);
    Camera(AID_1_494, {0, 0, 0}, AID_1_494, {0, 0, 100}, 0, {0, 2, 0.5, 0});
    cameraState = QelData(kPresetHeld);
    cameraPreset = QelData(kClose);
    return true;
}

// F4: no camera of its own here, a notice in the output window instead.
bool C::CameraIndisponible(_UNIPARAM*) {
    if (!surface) return false;
    cameraUnavailable = kOne;
    Hint(24, kUnavailableMs);
    return true;
}

bool C::TestCamera(_UNIPARAM*) {
    return qel::shared::TestCamera(*this, {playerId, cameraPos, lastCameraPos, cameraPosB, cameraPosA});
}
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, cameraPos); }

// The hit camera on the mount for 2045 ms; the presets wait meanwhile.
bool C::CameraCoupPibuo(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(cameraPreset, kStandard)) {
        cameraState = QelData(kPresetHeld);
        CameraF2(nullptr);
    }
    pibuoCameraOn = kOne;
    Camera(qel::AttributeOf(surface, playerId, aid::AID_PLAYER_MOUNT), {-75, 150, -100},
           qel::AttributeOf(surface, playerId, aid::AID_PLAYER_MOUNT), {0, 150, 0}, 0, {0, 1, 0.8, 0});
    Start(kRAZCamera, kHitCameraMs);
    return true;
}

bool C::RAZCamera(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRAZCamera);
    pibuoCameraOn = kZero;
    cameraState = QelData(kPresetHeld);
    cameraPreset = QelData(kScriptedEnd);
    CameraF2(nullptr);
    cameraSmoothing = kZero;
    return true;
}

// The transformation: the player held, the cut-scene camera hung on a pivot left at the player's
// place, looking at it.
bool C::CinematiqueTransformation(_UNIPARAM*) {
    if (!surface) return false;
    qel::SetAttributeOf(surface, playerId, aid::AID_1_70, kOne);
    lpi(BLOCKUSER, 1);
    if (!Is(cameraPreset, kStandard)) {
        cameraState = QelData(kPresetHeld);
        CameraF2(nullptr);
    }
    pibuoCameraOn = kOne;
    lpi(SETPARENT, AID_1_192, playerId);
    lpi(SETPARENT, AID_1_185, AID_1_192);
    lpi(SETPOSITION, AID_1_192, 5, 0, 85, 0);
    lpi(SETPARENT, AID_1_192, NoObject());
    lpi(SETPOSITION, AID_1_185, 5, 0, 50, -400);
    cutSceneDelay = QelData(kCutSceneDelayMs);
    cutSceneTurnTime = QelData(kCutSceneTurnSeconds);
    Camera(AID_1_185, {0, 0, 0}, AID_1_192, {0, 0, 0}, 0, {0, 1, 1, 0});
    Start(kDemarrerCinematique, kCutSceneStartMs);
    return true;
}

// 1155 ms later: the pivot turns once about its vertical axis, carrying the camera around.
bool C::DemarrerCinematique(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDemarrerCinematique);
    lpi(STARTANIMROTATE, AID_1_192, 0, 1, 0, -360, 1, cutSceneTurnTime, 2, 1, QelData(), QelData());
    lpi(STARTLOGIC, key(kRelancerCamera), cutSceneDelay, -1, QelData());
    return true;
}

// The end of the cut-scene: the player free again and the F6 camera, through a reset.
bool C::RelancerCamera(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRelancerCamera);
    lpi(BLOCKUSER, 0);
    qel::SetAttributeOf(surface, playerId, aid::AID_1_70, kZero);
    cameraSmoothing = QelData(0.8);
    pibuoCameraOn = kZero;
    cameraState = QelData(kPresetHeld);
    cameraPreset = QelData(kScriptedEnd);
    CameraF6(nullptr);
    cameraSmoothing = kZero;
    return true;
}
