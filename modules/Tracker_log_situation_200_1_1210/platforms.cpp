// Placing and leaving, the platforms' activation and the lighting requests, the countdown of
// the gauge challenge, and the final with its reward star.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1210;

namespace {
constexpr qel::shared::PlayerPlacement<C> kPlacement{
    .player = &C::player,
    .arrivalPoints = &C::arrivalPoints,
    .arrivalPoint = &C::scratchObject1,
    .destination = &C::destinationParent,
    .apparitionKey = C::kApparition,
    .repositionKey = C::kReposition,
};
constexpr qel::shared::ExitClick<C> kExitClick{
    .exits = &C::exitObjects,
    .clicked = &C::clickedObject,
    .clickedHolder = &C::scratchObject1,
    .exitIndex = &C::exitIndex,
    .answerKey = C::kSortir,
};
constexpr qel::shared::LeaveAnswer<C> kLeave{
    .exitIndex = &C::exitIndex,
    .destinations = &C::exitDestinations,
    .destination = &C::scratchIndex3,
};

constexpr double kEffectRate = 50000;
// The controller's action 2 with its scene: 52 changes the lighting, 51 restores it.
constexpr double kLightingAction = 2;
constexpr double kLightingArgument = 2;
constexpr double kLightingChanged = 52;
constexpr double kLightingRestored = 51;
constexpr double kPlatformsMoveMs = 10000;
constexpr double kStarMs = 40000;
constexpr double kFinalMoveSeconds = 40;
}  // namespace

// ---------------------------------------------------------------- placing and leaving

bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }
bool C::Reposition(_UNIPARAM*) { return qel::shared::Reposition(*this, kPlacement); }
bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, kExitClick); }
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }

// ---------------------------------------------------------------- platforms and lighting

bool C::ActivePlateforme2(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kActivePlateforme2);
    Take(scratchObject1, kPlatform2Light);
    lpi(LIGHTON, scratchObject1);
    SetEmission(kPlatform2Effect1, kEffectRate);
    SetEmission(kPlatform2Effect2, kEffectRate);
    StartAfter(kMelodie3, kTuneDelayMs);  // whether or not a tune plays already
    return true;
}

bool C::ActivePlateforme3(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kActivePlateforme3);
    ChangeLumiere(nullptr);
    Take(scratchObject1, kPlatform3Light);
    lpi(LIGHTON, scratchObject1);
    SetEmission(kPlatform3Effect1, kEffectRate);
    SetEmission(kPlatform3Effect2, kEffectRate);
    PlaySound(kRewardTune, 40, 100, &musicHandle);
    return true;
}

// The action protocol: both arguments first, the action number last.
bool C::RequestLighting(int32_t ownKey, double scene) {
    if (!surface) return false;
    StopOwn(ownKey);
    controller.SetValue(surface, qel::Aid(AID_ACTION_ARG2), QelData(kLightingArgument));
    controller.SetValue(surface, qel::Aid(AID_ACTION_ARG1), QelData(scene));
    controller.SetValue(surface, qel::Aid(AID_ACTION), QelData(kLightingAction));
    return true;
}

bool C::ChangeLumiere(_UNIPARAM*) { return RequestLighting(kChangeLumiere, kLightingChanged); }
bool C::RetourLumiere(_UNIPARAM*) { return RequestLighting(kRetourLumiere, kLightingRestored); }

// ---------------------------------------------------------------- countdown

// One second of the countdown: the number shown for 4 s, the tick sound, and at 0 the time-out
// (gauge emptied, burst and refusal sound). The next tick only while the player stands on
// platform 3 with the gauge above 0.
bool C::gestionChrono(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kgestionChrono);
    if (!Is(platform3Unlocked, 0)) return true;
    countdownLeft = countdownLeft - QelData(1.0);
    lpi(FLOOR, countdownLeft, qel::InOut(countdownDisplay));
    lpi(DISPLAYNUMBER, 6, countdownDisplay, countdownSize, 255, countdownX / QelData(100.0),
        countdownY / QelData(100.0), 0, 4000);
    if (countdownLeft > QelData(0.0)) {
        PlaySound(kTickSound, 25, 100, nullptr);
    } else {
        gaugeLevel = QelData(0.0);
        countdownLeft = countdownStart;
        countdownRunning = QelData(0.0);
        ParticleBurst();
    }
    if (Is(playerStage, 3) && !Is(gaugeLevel, 0)) StartAfter(kgestionChrono, kTickMs);
    return true;
}

bool C::EteintParticulesCompteur(_UNIPARAM*) {
    return qel::shared::EndParticleBurst(*this, kEteintParticulesCompteur, objectPile, kCountdownEffect,
                                         scratchObject1);
}

// ---------------------------------------------------------------- final

bool C::Final(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kFinal);
    SetEmission(kFinalEffect1, kEffectRate);
    SetEmission(kFinalEffect2, kEffectRate);
    PlaySound(kFinalChime, 50, 100, nullptr);
    lpi(SOUNDSTART2, key(kFinalMusic), 50, 50, 75, 1, 0, 0, qel::InOut(soundHandle));
    StartAfter(kMouvementPlateformes, kPlatformsMoveMs);
    StartAfter(kApparitionEtoile, kStarMs);
    return true;
}

// The player onto platform 1; the carrier rises with the two platforms attached, which slide
// along z, and the camera follows the carrier from its post. No camera return follows.
bool C::MouvementPlateformes(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMouvementPlateformes);
    PlaySound(kFinalChime, 50, 100, nullptr);
    Take(destinationParent, kPlatformObject[0]);
    Reposition(nullptr);
    Take(scratchObject1, kCarrierPlatform);
    Take(scratchObject3, kInstrumentPlatform);
    Take(scratchObject4, kSecondCarriedPlatform);
    lpi(SETPARENT, scratchObject3, scratchObject1);
    lpi(SETPARENT, scratchObject4, scratchObject1);
    Translate(scratchObject1, 0, 10000, 0, kFinalMoveSeconds, kLongMove, QelData());
    Translate(scratchObject3, 0, 0, 11000, kFinalMoveSeconds, kLongMove, QelData());
    Translate(scratchObject4, 0, 0, 11000, kFinalMoveSeconds, kLongMove, QelData());
    Take(shotTarget, kCarrierPlatform);
    Take(shotEye, kFinalCameraPost);
    shotCount = shotCount + QelData(1.0);
    lpi(SETCAMERA, shotEye, 0, 0, 0, shotTarget, 0, 2000, 0, 1, 0, 2, 3, 0);
    return true;
}

bool C::ApparitionEtoile(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kApparitionEtoile);
    PlaySound(kFinalChime, 50, 100, nullptr);
    Take(scratchObject1, kStarObject);
    lpi(FXSHOWHIDE, scratchObject1, 1, 100, 50, 100, 1000, QelData(), QelData());
    return true;
}
