// The player in the chase: the mount's attack, the fall out of the play area and the way back to
// the controller, the controls blocked while a hit plays out, the start check, the two camera
// shakes and the end of the pursuit indication.
#include "camera_shake.h"
#include "chase_script.h"

namespace {
constexpr double kFallDepth = 500;  // below the reference height by more than this is a fall
constexpr double kStartCheckMs = 1002, kShowAgainMs = 1000, kLightShakeMs = 713;
constexpr int32_t kShownTwice = 3;
}  // namespace

// The attack key: the mount the player rides strikes (its AID_3_200) and the camera shakes; on
// foot nothing happens.
bool C::AttaquePibuo(_UNIPARAM*) {
    if (!surface) return false;
    attackMountId = qel::AttributeOf(surface, playerId, aid::AID_PLAYER_MOUNT);
    if (qel::IsFree(attackMountId)) return true;
    qel::SetAttributeOf(surface, attackMountId, aid::AID_3_200, kOne);
    VibrationCameraCoup(nullptr);
    return true;
}

// Every 1303 ms: a player on foot found more than 500 below the fall reference, while no fall is
// being handled, falls: faded out, reported to the controller, shown again a second later.
bool C::ChuteJoueur(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPOSITION, playerId, 1, InOut(posX), InOut(playerHeight), InOut(posZ));
    if (!qel::IsFree(qel::AttributeOf(surface, playerId, aid::AID_PLAYER_MOUNT))) return true;
    if (!(playerHeight < fallReferenceHeight - QelData(kFallDepth) && fallInProgress == kZero)) return true;
    fallCount = fallCount + kOne;
    lpi(SOUNDSTART2, key(kFallSound), 40, 50, 85, 0, 0, 0, QelData());
    lpi(FXSHOWHIDE, playerId, 0, 80, 50, 100, 500, AID_4_192, AID_4_185);
    qel::SetAttributeOf(surface, AID_CONTROLLER, aid::AID_1_156, playerId);
    qel::SetAttributeOf(surface, AID_CONTROLLER, aid::AID_1_491, QelData(6.0));
    qel::SetAttributeOf(surface, AID_CONTROLLER, aid::AID_BASIC_SIGNAL, kOne);
    fallInProgress = kOne;
    lpi(SHOW, InOut(AID_1_496));
    Start(kVerifierJoueurDepart, kStartCheckMs);
    Start(kMontreJoueur, kShowAgainMs);
    return true;
}

// Once per fall: the player stopped, attached to the controller at (0, 0, 0), the detail reset
// and the player faded in; the fall message after the first two falls only.
bool C::MontreJoueur(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kMontreJoueur);
    lpi(CHANGEMOVINGANIMATIONSPEEDS, playerId, 0);
    if (fallCount < QelData(kShownTwice)) AffichInfoChute(nullptr);
    lpi(SETPARENT, playerId, AID_CONTROLLER);
    lpi(SETPOSITION, playerId, 5, 0, 0, 0);
    ReinitLOD(nullptr);
    lpi(FXSHOWHIDE, playerId, 1, 80, 50, 100, 500, AID_4_192, AID_4_185);
    fallInProgress = kZero;
    return true;
}

bool C::BloquerJoueurAttaque(_UNIPARAM*) {
    if (!surface) return false;
    lpi(BLOCKUSER, 1);
    return true;
}

bool C::DebloquerJoueurAttaque(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDebloquerJoueurAttaque);
    qel::SetAttributeOf(surface, playerId, aid::AID_1_70, kZero);
    lpi(BLOCKUSER, 0);
    return true;
}

// Once per start: the start marker hidden and the F6 camera. The start-zone test that follows
// can only run the same three steps again, which it does as the room always has.
bool C::VerifierJoueurDepart(_UNIPARAM*) {
    if (!surface) return false;
    auto steps = [this] {
        lpi(HIDE, InOut(AID_1_496));
        Stop(kVerifierJoueurDepart);
        CameraF6(nullptr);
    };
    steps();
    lpi(TESTPOLYGON, playerId, AID_4_496, InOut(startZoneResult));
    if (startZoneResult == lastStartZoneResult) return true;
    lastStartZoneResult = startZoneResult;
    if (startZoneResult == kZero) {
        steps();
        return true;
    }
    lpi(GETPOSITION, playerId, 1, InOut(posX2), InOut(startCheckHeight), InOut(posZ2));
    if (startCheckHeight < startReferenceHeight - QelData(kFallDepth)) steps();
    return true;
}

bool C::VibrationCamera(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCAMVIBRPARAMS, 20, 50, 0);
    Start(kStopVibrCam, kLightShakeMs);
    return true;
}

bool C::VibrationCameraCoup(_UNIPARAM*) {
    if (!surface) return false;
    shakeAmplitude = QelData(25.0);
    shakeFrequency = QelData(150.0);
    shakeMode = QelData(15.0);
    shakeDuration = QelData(1200.0);
    lpi(SETCAMVIBRPARAMS, shakeAmplitude, shakeFrequency, shakeMode);
    lpi(STARTLOGIC, key(kStopVibrCam), shakeDuration, -1, QelData());
    return true;
}

bool C::StopVibrCam(_UNIPARAM*) { return qel::shared::StopCameraShake(*this, kStopVibrCam); }

bool C::FinIndicationPoursuite(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kFinIndicationPoursuite);
    qel::SetAttributeOf(surface, AID_CONTROLLER, aid::AID_1_98, kZero);
    return true;
}
