// Catapult launch and flight, the gondolas' return to their seats, and the end callbacks of the
// click motions.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_camera_shots.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::lpi;
using namespace room1210;

namespace {
constexpr double kJumpShotMs = 3500;
constexpr double kShakeFrequency = 60;
constexpr double kShakeMs = 800;
}  // namespace

// The release gear turns back to rest, all three parts at once (the first part's end runs the
// catapult's end routine); a player standing in the gondola rides it up and is filmed; the
// launch sound plays either way.
bool C::Launch(const Catapult& c) {
    if (!surface) return false;
    StopOwn(c.launchKey);
    Take(scratchObject1, c.partA);
    Take(scratchObject2, c.partB);
    Take(scratchObject3, c.partC);
    scratchValue2 = QelData(50.0);
    scratchValue3 = QelData(50.0);
    scratchValue1 = -scratchValue2 * QelData(1.25);
    Rotate(scratchObject1, 0, 0, 1, scratchValue1, 0.1, key(c.endKey));
    Rotate(scratchObject2, 1, 0, 0, scratchValue2, 0.1, QelData());
    Rotate(scratchObject3, 1, 0, 0, scratchValue3, 0.1, QelData());
    if (Is(this->*c.onGondola, 1)) {
        QelData& gondola = this->*c.gondola;
        lpi(CHANGEMOVINGANIMATIONSPEEDS, player, 0);
        Take(gondola, c.gondolaObject);
        lpi(SETPARENT, player, gondola);
        lpi(SETPOSITION, player, kPositionMode, 0, 0, 0);
        Translate(gondola, 0, 15000, 0, 2, kLongMove, key(c.secondPhaseKey));
        shotHoldTime = QelData(kJumpShotMs);
        JumpShot(c);
    }
    PlaySound(kLaunchSound, 50, 100, nullptr);
    return true;
}

// The gear is at rest: any catapult may be cocked again, and the camera shakes for 800 ms.
bool C::EndLaunch(const Catapult& c) {
    if (!surface) return false;
    armBusy = QelData(0.0);
    lpi(SETCAMVIBRPARAMS, c.shakeAmplitude, kShakeFrequency, 0);
    StartAfter(kfinVibrCamera, kShakeMs);
    return true;
}

// At the top of the rise the landing test starts watching the player, and the gondola goes
// forward and down.
bool C::SecondFlightPhase(const Catapult& c) {
    if (!surface) return false;
    playerStage = QelData(c.stageInFlight);
    QelData& gondola = this->*c.gondola;
    Take(gondola, c.gondolaObject);
    Translate(gondola, 0, -8000, 20000, 3, kLongMove, QelData());
    return true;
}

bool C::declencheCatapulte(_UNIPARAM*) { return Launch(kCatapults[0]); }
bool C::declencheCatapulte2(_UNIPARAM*) { return Launch(kCatapults[1]); }
bool C::declencheCatapulte3(_UNIPARAM*) { return Launch(kCatapults[2]); }
bool C::finDeclencheCatapulte(_UNIPARAM*) { return EndLaunch(kCatapults[0]); }
bool C::finDeclencheCatapulte2(_UNIPARAM*) { return EndLaunch(kCatapults[1]); }
bool C::finDeclencheCatapulte3(_UNIPARAM*) { return EndLaunch(kCatapults[2]); }
bool C::VolJoueurPhase2(_UNIPARAM*) { return SecondFlightPhase(kCatapults[0]); }
bool C::VolJoueur2Phase2(_UNIPARAM*) { return SecondFlightPhase(kCatapults[1]); }
bool C::VolJoueur3Phase2(_UNIPARAM*) { return SecondFlightPhase(kCatapults[2]); }

bool C::finVibrCamera(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfinVibrCamera);
    lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    return true;
}

// All three gondolas go back onto their seats, 60 above the seat's origin, whichever threw.
bool C::RecaleNacelles(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kRecaleNacelles);
    for (size_t n = 0; n < 3; ++n) {
        QelData& gondola = this->*kCatapults[n].gondola;
        QelData& seat = this->*kGondolaSeats[n].holder;
        Take(gondola, kCatapults[n].gondolaObject);
        Take(seat, kGondolaSeats[n].seat);
        lpi(CHANGEMOVINGANIMATIONSPEEDS, gondola, 0);
        lpi(SETPARENT, gondola, seat);
        lpi(SETPOSITION, gondola, kPositionMode, 0, 60, 0);
    }
    return true;
}

// ---------------------------------------------------------------- the ends of click motions

bool C::finSautMaquette(_UNIPARAM*) { return qel::shared::EndFlag(*this, modelHopBusy); }
bool C::finSautGlouton(_UNIPARAM*) { return qel::shared::EndFlag(*this, gluttonHopBusy); }
bool C::finRotationCatapulte(_UNIPARAM*) { return qel::shared::EndFlag(*this, turnBusy); }
bool C::finRotationBrasCatapulte(_UNIPARAM*) { return qel::shared::EndFlag(*this, armBusy); }
