// The ball run and the balance. The struck ball lands in the pan only when the balance is set
// right, and goes back to its holder 18 seconds after its drop began; a ball in the pan tips the
// balance, whose end lights the fuse, and the balance tips back once the ball has gone. Their
// film shots follow the Manimak's.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::lpi;
using namespace room1308;

namespace {
constexpr double kDropMs = 500;
constexpr double kMissMs = 2000;
constexpr double kBackOnHolderMs = 18000;
constexpr double kMissRate = 1000;
constexpr double kBalanceShotMs = 3000;
constexpr double kFuseShotMs = 5000;
constexpr double kBalanceViewMs = 5000;  // the ball's shot stays this long when the film ends
constexpr double kPanTip = 35;
constexpr double kAbovePan = 190;
}  // namespace

// ---------------------------------------------------------------- the ball

bool C::percuteBille(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kpercuteBille);
    lpi(SOUNDSTOP, qel::InOut(shutterSound));
    qel::shared::PlaySound(*this, kShutterNoise, &ballRunSound);
    qel::shared::PlaySound(*this, kStrike);
    Emit(workObject1, kBallEmitter, kEmitting);
    ballStruck = ballMoving = QelData(1.0);
    Take(workObject2, kBall);
    Translate(workObject2, 0, -30, 100, 0.5, kMove, QelData());
    StartAfter(kchuteBille, kDropMs);
    return true;
}

// The balance's setting is read once, when the drop starts.
bool C::chuteBille(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kchuteBille);
    Emit(workObject1, kBallEmitter, kEmitting);
    ballStruck = ballMoving = QelData(1.0);
    Take(workObject2, kBall);
    if (Is(balanceSetRight, 1)) {
        Translate(workObject2, 0, -230, 0, 2, kMove, key(kfinChuteBille));
    } else {
        Translate(workObject2, 0, -900, 0, 5, kMove, QelData());
        StartAfter(kratePanier, kMissMs);
    }
    StartAfter(krepositionBille, kBackOnHolderMs);
    return true;
}

bool C::finChuteBille(_UNIPARAM*) {
    if (!surface) return false;
    ballMoving = QelData(0.0);
    ballInPan = QelData(1.0);
    Take(workObject1, kBall);
    Take(workObject3, kPan);
    lpi(SETPARENT, workObject1, workObject3);
    return true;
}

// The miss does not stop the ball's drop.
bool C::ratePanier(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kratePanier);
    ballMoving = QelData(0.0);
    lpi(SOUNDSTOP, qel::InOut(shutterSound));
    qel::shared::PlaySound(*this, kReturnChime, &effectSound);
    Emit(workObject1, kBallEmitter, 0);
    Emit(workObject4, kMissEmitter, kMissRate);
    return true;
}

bool C::repositionBille(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(krepositionBille);
    ballStruck = ballMoving = ballInPan = QelData(0.0);
    Emit(workObject1, kBallEmitter, 0);
    Take(workObject1, kBall);
    Take(workObject2, kBallHolder);
    lpi(SETPARENT, workObject1, workObject2);
    lpi(SETPOSITION, workObject1, kPositionMode, 0, 0, 0);
    return true;
}

bool C::filmeBille(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfilmeBille);
    Film(kManimakShotEye, kBall);
    StartAfter(kfilmeBalance, kBalanceShotMs);
    return true;
}

// ---------------------------------------------------------------- the balance

bool C::finRotationBalance(_UNIPARAM*) { return qel::shared::EndFlag(*this, balanceTurning); }

// Run directly by the pollers: a tip or a tip back already under way refuses.
bool C::basculeBalance(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(balanceMoving, 0)) return true;
    qel::shared::PlaySound(*this, kTip, &effectSound);
    Emit(workObject1, kBalanceEmitter, kEmitting);
    balanceMoving = balanceTipped = QelData(1.0);
    Take(workObject1, kPan);
    Rotate(workObject1, 0, 0, 1, QelData(kPanTip), 1, kMove, key(kfinBasculeBalance));
    return true;
}

bool C::finBasculeBalance(_UNIPARAM*) {
    if (!surface) return false;
    balanceMoving = QelData(0.0);
    tipEnded = QelData(1.0);
    return true;
}

bool C::basculeBalanceRetour(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(balanceMoving, 0)) return true;
    qel::shared::PlaySound(*this, kTip, &effectSound);
    Emit(workObject1, kBalanceEmitter, kEmitting);
    balanceMoving = QelData(1.0);
    balanceTipped = QelData(0.0);
    Take(workObject1, kPan);
    Rotate(workObject1, 0, 0, 1, QelData(-kPanTip), 1, kMove, key(kfinBasculeBalanceRetour));
    return true;
}

bool C::finBasculeBalanceRetour(_UNIPARAM*) {
    if (!surface) return false;
    balanceMoving = tipEnded = QelData(0.0);
    return true;
}

// With the balance set right the film goes on to the fuse; otherwise the ball's shot stays a
// while and the view goes back.
bool C::filmeBalance(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfilmeBalance);
    if (Is(balanceSetRight, 1)) {
        Film(kBalanceShotEye, kPan, kAbovePan);
        StartAfter(kfilmeMeche, kFuseShotMs);
    } else {
        StartAfter(kretourCameraJoueur, kBalanceViewMs);
    }
    return true;
}
