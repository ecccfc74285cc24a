// The fuse and the rocket. The tipped balance lights the fuse; aimed at the rocket it burns to
// its end and leaves the rocket armed for good, otherwise it goes out and turns back. The armed
// rocket flies up in two legs, waits, flies back and waits again, carrying a close player.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::lpi;
using namespace room1308;

namespace {
constexpr double kViewBackMs = 11000;
constexpr double kOutMs = 7000;
constexpr double kBurntMs = 5000;
constexpr double kAtTheTopMs = 5000;
constexpr double kAtTheBaseMs = 12000;
constexpr double kCarried = 50;  // horizontal distance under which the player rides along

// The four legs of a flight, each 2 s, and the method each ends in.
struct RocketLeg {
    double dx, dy, dz;
    int32_t endKey;
};
constexpr RocketLeg kLegs[4] = {
    {450, 2220, -100, C::kfuseePhase2},
    {400, -1400, 0, C::karriveeFuseeEnHaut},
    {-400, 1400, 0, C::kfuseeRevientPhase2},
    {-450, -2220, 100, C::karriveeFusee},
};
}  // namespace

// ---------------------------------------------------------------- the fuse

// The last shot of the film, made only while the ball run is under way; the view comes back
// after it in every case.
bool C::filmeMeche(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfilmeMeche);
    if (Is(ballStruck, 1)) Film(kFuseShotEye, kSpark);
    StartAfter(kretourCameraJoueur, kViewBackMs);
    return true;
}

bool C::finRotationMeche(_UNIPARAM*) { return qel::shared::EndFlag(*this, fuseWheelTurning); }

bool C::mecheBrule(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kmecheBrule);
    fuseLit = fuseBurning = QelData(1.0);
    qel::shared::PlaySound(*this, kBurning, &burningSound);
    Emit(workObject1, kFuseSparks, kEmitting);
    Take(workObject2, kSpark);
    Translate(workObject2, 150, -180, 140, 3, kFuseMove, key(kmechePhase2));
    return true;
}

bool C::mechePhase2(_UNIPARAM*) {
    if (!surface) return false;
    Take(workObject3, kFuse);
    if (Is(fuseAimed, 1)) {
        Rotate(workObject3, 0, 1, 0, QelData(178.0), 24, kFuseMove, key(kmechePhase3));
    } else {
        Rotate(workObject3, 0, 1, 0, QelData(46.0), 5, kFuseMove, QelData());
        StartAfter(kfinMecheBrule, kOutMs);
        fuseBurning = QelData(0.0);
    }
    return true;
}

bool C::mechePhase3(_UNIPARAM*) {
    if (!surface) return false;
    Take(workObject4, kSpark);
    Translate(workObject4, 0, 0, -100, 2, kFuseMove, QelData());
    StartAfter(kfinMecheBrule, kBurntMs);
    return true;
}

// A fuse still aimed stays burnt with the rocket armed; otherwise it goes out and resets, and
// the balance must tip again before it can be lit.
bool C::finMecheBrule(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfinMecheBrule);
    lpi(SOUNDSTOP, qel::InOut(burningSound));
    // This reads the aim the burn began with only because the wheel is held while the fuse is
    // lit (input.cpp ignores its click): an aim turned mid-burn would return here with the fuse
    // still lit, and it could never be lit again.
    if (!Is(fuseAimed, 0)) return true;
    Emit(workObject1, kFuseSparks, 0);
    qel::shared::PlaySound(*this, kReturnChime, &effectSound);
    fuseLit = fuseBurning = tipEnded = QelData(0.0);
    Take(workObject3, kFuse);
    Rotate(workObject3, 0, 1, 0, QelData(-46.0), 1, kFuseMove, QelData());
    Take(workObject2, kSpark);
    Translate(workObject2, -150, 180, -140, 1, kFuseMove, QelData());
    return true;
}

// ---------------------------------------------------------------- the rocket

bool C::Leg(int32_t legIndex) {
    const RocketLeg& l = kLegs[legIndex];
    Take(workObject5, kRocket);
    Translate(workObject5, l.dx, l.dy, l.dz, 2, kMove, key(l.endKey));
    return true;
}

// A disarmed rocket stays at its base and asks for no further take-off.
bool C::fuseeDecolle(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfuseeDecolle);
    if (!Is(fuseBurning, 1)) return true;
    rocketFlying = rocketTookOff = QelData(1.0);
    Take(workObject5, kRocket);
    lpi(GETDISTANCE2D, userAvatar, workObject5, qel::InOut(scratchValue));
    if (scratchValue < QelData(kCarried)) {
        lpi(SETPARENT, userAvatar, workObject5);
        lpi(SETPOSITION, userAvatar, kPositionMode, 0, 0, 0);
    }
    qel::shared::PlaySound(*this, kTakeOff, &effectSound);
    return Leg(0);
}

bool C::fuseePhase2(_UNIPARAM*) { return surface && Leg(1); }

bool C::arriveeFuseeEnHaut(_UNIPARAM*) {
    if (!surface) return false;
    rocketFlying = QelData(0.0);
    StartAfter(kfuseeRevient, kAtTheTopMs);
    return true;
}

// The way back is flown whether or not the rocket is still armed.
bool C::fuseeRevient(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfuseeRevient);
    rocketFlying = QelData(1.0);
    qel::shared::PlaySound(*this, kReturnFlight, &effectSound);
    return Leg(2);
}

bool C::fuseeRevientPhase2(_UNIPARAM*) { return surface && Leg(3); }

bool C::arriveeFusee(_UNIPARAM*) {
    if (!surface) return false;
    rocketFlying = QelData(0.0);
    StartAfter(kfuseeDecolle, kAtTheBaseMs);
    return true;
}
