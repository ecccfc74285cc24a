// The room's scripted camera shots and their return, and its short timed ends: the wagon's
// trips, the click lock, the preparation delay and the user's controls.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_camera_shots.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::lpi;
using namespace room1210;

namespace {
constexpr qel::shared::ScriptedShots<C> kShots{
    .count = &C::shotCount,
    .eye = &C::shotEye,
    .target = &C::shotTarget,
    .holdTime = &C::shotHoldTime,
    .loopIndex = &C::loopIndex,
    .returnKey = C::kretourCameraJoueur,
    .settings = {1, 0, 2, 3, 0},
};
constexpr qel::shared::Offset kAboveInstrument{0, 1000, 0};
}  // namespace

bool C::filmeStock(_UNIPARAM*) {
    return qel::shared::TakeShot(*this, kShots, kfilmeStock, kShots.returnKey, [this] {
        Take(shotEye, kStockCameraPost);
        Take(shotTarget, kWagon);
    });
}

bool C::filmeCatapulte(_UNIPARAM*) {
    return qel::shared::TakeShot(*this, kShots, kfilmeCatapulte, kShots.returnKey, [this] {
        Take(shotEye, kCatapultCameraPost);
        Take(shotTarget, kWagon);
    });
}

// The target (an unlocked platform's effect) is the caller's; the end keeps the view once the
// final has begun.
bool C::filmePanoramique(_UNIPARAM*) {
    return qel::shared::TakeShot(*this, kShots, kfilmePanoramique, kfinPanoramique,
                                 [this] { Take(shotEye, kPanoramaCameraPost); });
}

bool C::finPanoramique(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfinPanoramique);
    if (!Is(finalBegun, 1)) retourCameraJoueur(nullptr);
    return true;
}

bool C::JumpShot(const Catapult& c) {
    return qel::shared::TakeShot(*this, kShots, c.jumpShotKey, kShots.returnKey, [this, &c] {
        Take(shotEye, c.cameraPost);
        shotTarget = player;
    });
}

bool C::filmeSautJoueur1(_UNIPARAM*) { return JumpShot(kCatapults[0]); }
bool C::filmeSautJoueur2(_UNIPARAM*) { return JumpShot(kCatapults[1]); }
bool C::filmeSautJoueur3(_UNIPARAM*) { return JumpShot(kCatapults[2]); }

bool C::filmeInstrumentMusique(_UNIPARAM*) {
    return qel::shared::TakeShot(
        *this, kShots, kfilmeInstrumentMusique, kShots.returnKey,
        [this] {
            Take(shotEye, kInstrumentCameraPost);
            Take(shotTarget, kInstrumentPlatform);
        },
        kAboveInstrument);
}

bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, kShots); }

// ---------------------------------------------------------------- timed ends

// The end of a wagon trip for the pieces: the wagon is free and stands at its new end.
bool C::EndWagonTrip(int32_t ownKey, double position) {
    if (!surface) return false;
    StopOwn(ownKey);
    wagonBusy = QelData(0.0);
    wagonPosition = QelData(position);
    return true;
}

bool C::FinAvanceWagon(_UNIPARAM*) { return EndWagonTrip(kFinAvanceWagon, 1); }
bool C::FinReculeWagon(_UNIPARAM*) { return EndWagonTrip(kFinReculeWagon, 6); }

bool C::finCollision(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinCollision, clickLock, 0); }
bool C::finPreparation(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinPreparation, preparationDone, 1); }
bool C::DebloqueJoueur(_UNIPARAM*) { return qel::shared::UnblockUser(*this, kDebloqueJoueur); }
