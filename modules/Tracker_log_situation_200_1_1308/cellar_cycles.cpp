// The descent to the cellar, and the timed state cycles of the launched ball, the plates and
// the liquid, which the pollers sample.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::lpi;
using namespace room1308;

namespace {
constexpr double kEyeSink = -1000, kTargetSink = -1500, kSinkSeconds = 9;
constexpr double kArrivalMs = 6000;
constexpr double kViewBackMs = 3000;
constexpr double kFadeMs = 4000;
constexpr double kLiquidUpMs = 45000;
}  // namespace

// ---------------------------------------------------------------- the cellar

// A staged shot sinks into the cellar while the player fades out and, at 6 s, in again below.
// A touch while an earlier descent's shot stands lowered is ignored: each descent would lower
// the shot's objects further.
bool C::DescenteCave(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(descentShotLowered, 0)) return true;
    StopOwn(kDescenteCave);
    descentShotLowered = QelData(1.0);
    qel::shared::PlaySound(*this, kShutterNoise, &descentSound);
    lpi(FXSHOWHIDE, userAvatar, 0, 100, 50, 100, kFadeMs, QelData(), QelData());
    lpi(CHANGEMOVINGANIMATIONSPEEDS, userAvatar, 0);
    Film(kDescentShotEye, kDescentShotTarget);
    Translate(shotEye, 0, kEyeSink, 0, kSinkSeconds, kSwing, QelData());
    Translate(shotTarget, 0, kTargetSink, 0, kSinkSeconds, kSwing, QelData());
    StartAfter(kfinDescenteCave, kArrivalMs);
    return true;
}

bool C::finDescenteCave(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfinDescenteCave);
    Take(workObject6, kCellarArrival);
    lpi(SETPARENT, userAvatar, workObject6);
    lpi(SETPOSITION, userAvatar, kPositionMode, 0, 0, 0);
    lpi(FXSHOWHIDE, userAvatar, 1, 100, 50, 100, kFadeMs, QelData(), QelData());
    playerInCellar = QelData(1.0);
    StartAfter(kretourCameraJoueur, kViewBackMs);
    return true;
}

// Once the view is back, the descent's shot objects go back up where the world put them (the
// view's return is the last step of a descent, when the sinking moves have ended).
bool C::retourCameraJoueur(_UNIPARAM*) {
    if (!qel::shared::ReturnCamera(*this, kShots)) return false;
    if (Is(descentShotLowered, 1)) {
        Take(workObject1, kDescentShotEye);
        Translate(workObject1, 0, -kEyeSink, 0, 0.1, kSwing, QelData());
        Take(workObject2, kDescentShotTarget);
        Translate(workObject2, 0, -kTargetSink, 0, 0.1, kSwing, QelData());
        descentShotLowered = QelData(0.0);
    }
    return true;
}

// ---------------------------------------------------------------- state cycles

// A timed state: its own pending run cancelled, the state set, the next state asked for.
bool C::StateStep(int32_t ownKey, QelData& state, double value, int32_t nextKey, double ms) {
    if (!qel::shared::TimedEndFlag(*this, ownKey, state, value)) return false;
    StartAfter(nextKey, ms);
    return true;
}

// The launched ball: its window (2) lasts 1000 ms, and it is ready again 2000 ms later.
bool C::etatBoule_0(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, ketatBoule_0, ballState, 0); }
bool C::etatBoule_1(_UNIPARAM*) { return StateStep(ketatBoule_1, ballState, 1, ketatBoule_0, 2000); }
bool C::etatBoule_2(_UNIPARAM*) { return StateStep(ketatBoule_2, ballState, 2, ketatBoule_1, 1000); }

// The plates: each move's gap (2 opening, 6 closing) lasts 400 ms.
bool C::etatPlaque_0(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, ketatPlaque_0, plateState, 0); }
bool C::etatPlaque_2(_UNIPARAM*) { return StateStep(ketatPlaque_2, plateState, 2, ketatPlaque_3, 400); }
bool C::etatPlaque_3(_UNIPARAM*) { return StateStep(ketatPlaque_3, plateState, 3, ketatPlaque_4, 500); }
bool C::etatPlaque_4(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, ketatPlaque_4, plateState, 4); }
bool C::etatPlaque_6(_UNIPARAM*) { return StateStep(ketatPlaque_6, plateState, 6, ketatPlaque_7, 400); }
bool C::etatPlaque_7(_UNIPARAM*) { return StateStep(ketatPlaque_7, plateState, 7, ketatPlaque_0, 2600); }

// The liquid: up at the end of its rise, down again 45 s later or when the ball run asks first.
bool C::etatLiquide_0(_UNIPARAM*) { return qel::shared::EndFlag(*this, liquidState); }

bool C::etatLiquide_2(_UNIPARAM*) {
    if (!qel::shared::EndFlag(*this, liquidState, 2)) return false;
    StartAfter(ketatLiquide_3, kLiquidUpMs);
    return true;
}

// Cancels whichever of the two requests (the rise's end and the poller's) has not come yet.
bool C::etatLiquide_3(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(ketatLiquide_3);
    liquidState = QelData(3.0);
    qel::shared::PlaySound(*this, kLiquidMoving);
    Take(workObject1, kLiquid);
    Translate(workObject1, 0, 0, -220, 5, kMove, key(ketatLiquide_0));
    return true;
}
