// The room's own camera work: the introduction, the fixed map shot it settles on, the shots
// that follow a projectile or show a hit or a sinking and glide back to the fixed shot, and the
// background music.
#include "room_values.h"
#include "camera_presets.h"

using namespace bnavale;

namespace {
constexpr int32_t kStayQuestion = 3100;
// Camera objects of objectPile.
constexpr int32_t kMapEye = 1, kMapTarget = 18, kShotRig = 23, kShotEye = 40, kShotTarget = 51, kIntroRig = 50;
}  // namespace

// ---------------------------------------------------------------- introduction and fixed shot

bool C::PlanIntro(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kPlanIntro));
    Sound(kSoundIntro, 50);
    lpi(BLOCKUSER, 1);
    cameraSpeed = Number(2);
    cameraStyle = Number(1);
    if (Is(cameraMode, qel::shared::CAMERA_SCENE)) return true;
    qel::shared::TakeCameraFromPresets(*this, Presets(), savedCameraMode, savedCameraPreset);
    currentObject = SceneObject(kIntroRig);
    qel::SetAttributeOf(surface, currentObject, AID_ACTION, Number(6));
    const QelData looked = qel::AttributeOf(surface, currentObject, AID_1_523);
    workObject2 = qel::IsFree(looked) ? userId : looked;
    qel::SetAttributeOf(surface, workObject2, AID_ACTION, Number(6));
    Camera(currentObject, workObject2);
    const QelData seconds = qel::AttributeOf(surface, currentObject, AID_1_301);
    lpi(STARTLOGIC, key(kPlanFixeMap), seconds * Number(1000), -1, qel::InOut(scratchValue));
    lpi(STARTLOGIC, key(kMusicFond), 12000, -1, qel::InOut(scratchValue));
    return true;
}

bool C::PlanFixeMap(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kPlanFixeMap));
    cameraSpeed = Number(0);
    lpi(BLOCKUSER, 0);
    cameraStyle = Number(2);
    if (!Is(cameraMode, qel::shared::CAMERA_SCENE)) return true;
    Camera(QelData(), QelData());
    currentObject = SceneObject(kMapEye);
    workObject2 = SceneObject(kMapTarget);
    Camera(currentObject, workObject2);
    return true;
}

bool C::FinPlanFixeMap(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kFinPlanFixeMap));
    if (!Is(cameraMode, qel::shared::CAMERA_SCENE)) return true;
    Camera(QelData(), QelData());
    qel::shared::GiveCameraToPresets(*this, Presets(), savedCameraMode);
    return true;
}

bool C::MusicFond(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMusicFond));
    lpi(SOUNDSTART2, key(kSoundMusic), 40, 50, 87, 1, 0, 0, qel::InOut(musicHandle));
    return true;
}

// ---------------------------------------------------------------- shot cameras

// The opponent's projectile is followed: the eye rides a rig on the projectile and looks at a
// point 50 above it.
bool C::FaitBougerCamTir2(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kFaitBougerCamTir2));
    lpi(ASKQUESTION, kStayQuestion, qel::NoId());
    cameraSpeed = Number(0);
    cameraStyle = Number(1);
    lpi(BLOCKUSER, 1);
    if (!Is(cameraMode, qel::shared::CAMERA_SCENE)) return true;
    Camera(QelData(), QelData());
    shotCameraRig = SceneObject(kShotRig);
    shotCameraEye = SceneObject(kShotEye);
    currentObject = SceneObject(kMapEye);
    Attach(shotCameraEye, currentObject);
    PlaceAt(shotCameraRig, projectile, 1000, 500, -1000);
    Attach(shotCameraEye, shotCameraRig);
    workObject = SceneObject(kShotTarget);
    PlaceAt(workObject, projectile, 0, 50, 0);
    Camera(shotCameraEye, workObject);
    lpi(STARTANIMTRANSLATE2, shotCameraEye, 0, -500, 0, 1, 1, 1, QelData(), QelData());
    lpi(STARTANIMTRANSLATE2, shotCameraRig, -1000, 0, 0, 1, 1, 1, QelData(), QelData());
    lpi(STARTLOGIC, key(kRetourCam), 2300, -1, qel::InOut(scratchValue));
    lpi(STARTLOGIC, key(kRetourCible), 3000, -1, qel::InOut(scratchValue));
    return true;
}

// The target snaps above the shot's square, then glides onto the fixed shot's target in 1 s.
bool C::RetourCible(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRetourCible));
    workObject = SceneObject(kShotTarget);
    PlaceAt(workObject, ShotSquare(), 0, 50, 0);
    currentObject = SceneObject(kMapTarget);
    GlideOnto(workObject, currentObject, 1, 0, 0);
    return true;
}

// The eye glides onto the fixed shot's eye in 1.5 s; the fixed shot follows.
bool C::RetourCam(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRetourCam));
    shotCameraEye = SceneObject(kShotEye);
    currentObject = SceneObject(kMapEye);
    GlideOnto(shotCameraEye, currentObject, 1.5, 0, 0);
    lpi(STARTLOGIC, key(kFinBougerCam), 2000, -1, qel::InOut(scratchValue));
    return true;
}

// Hangs `object` on `parent` where it stands and glides it to (0, y, z) in the parent's frame.
void C::GlideOnto(const QelData& object, const QelData& parent, double seconds, double y, double z) {
    lpi(SETPARENT, object, parent);
    lpi(GETPOSITION, object, 3, qel::InOut(cameraOffsetX), qel::InOut(cameraOffsetY), qel::InOut(cameraOffsetZ));
    lpi(STARTANIMTRANSLATE, object, -cameraOffsetX, Number(y) - cameraOffsetY, Number(z) - cameraOffsetZ, seconds, 2,
        1, QelData(), QelData());
}

bool C::FinBougerCam(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kFinBougerCam));
    PlanFixeMap(nullptr);
    return true;
}

// A hit of the own shot seen close: the eye glides to (0, 5000, -300) over the square and looks
// at a point 5000 above it.
bool C::CamTouche(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCamTouche));
    cameraSpeed = Number(0);
    cameraStyle = Number(1);
    lpi(BLOCKUSER, 1);
    if (!Is(cameraMode, qel::shared::CAMERA_SCENE)) return true;
    Camera(QelData(), QelData());
    shotCameraEye = SceneObject(kShotEye);
    const QelData square = ShotSquare();
    lpi(SETPARENT, shotCameraEye, square);
    lpi(GETPOSITION, shotCameraEye, 3, qel::InOut(cameraOffsetX), qel::InOut(cameraOffsetY),
        qel::InOut(cameraOffsetZ));
    workObject = SceneObject(kShotTarget);
    PlaceAt(workObject, square, 0, 5000, 0);
    Camera(shotCameraEye, workObject);
    lpi(STARTANIMTRANSLATE, shotCameraEye, -cameraOffsetX, Number(5000) - cameraOffsetY, Number(-300) - cameraOffsetZ,
        1.5, 2, 1, QelData(), QelData());
    ReturnToMapShot();
    return true;
}

// A sinking of the own shot seen from high above the square; the pending steps of an earlier
// shot are dropped, and the returns run even when the room does not hold the camera.
bool C::CamCoule(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t pending : {kCamCoule, kFinBougerCam, kRetourCam, kRetourCible, kCamTouche})
        lpi(STOPLOGIC, key(pending));
    cameraSpeed = Number(0);
    cameraStyle = Number(1);
    if (Is(cameraMode, qel::shared::CAMERA_SCENE)) {
        Camera(QelData(), QelData());
        shotCameraEye = SceneObject(kShotEye);
        workObject2 = ShotSquare();
        PlaceAt(shotCameraEye, workObject2, 0, 100000, -500);
        Camera(shotCameraEye, workObject2);
    }
    ReturnToMapShot();
    return true;
}

void C::ReturnToMapShot() {
    lpi(STARTLOGIC, key(kRetourCam), 2100, -1, qel::InOut(scratchValue));
    lpi(STARTLOGIC, key(kRetourCible), 2500, -1, qel::InOut(scratchValue));
}
