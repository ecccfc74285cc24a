// The three pollers that link the machine: each run tests combinations of the state members,
// starts the next link where they hold, and arms the next run. The links never start one
// another across stages.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::lpi;
using namespace room1308;

namespace {
constexpr double kStrikeMs = 5000, kLiquidDownMs = 10000;
constexpr double kTakeOffMs = 32000;
constexpr double kLightFuseMs = 1000;
constexpr double kBackFromCellarMs = 2593;
constexpr double kObjectLowering = -300;
}  // namespace

bool C::Poll(int32_t ownKey, double periodMs, void (C::*checks)()) {
    if (!surface) return false;
    StopOwn(ownKey);
    (this->*checks)();
    StartAfter(ownKey, periodMs);
    return true;
}

bool C::GestionEvenementHiFreq(_UNIPARAM*) { return Poll(kGestionEvenementHiFreq, kFastMs, &C::FastChecks); }
bool C::GestionEvenementMidFreq(_UNIPARAM*) { return Poll(kGestionEvenementMidFreq, kMiddleMs, &C::MiddleChecks); }
bool C::GestionEvenementLoFreq(_UNIPARAM*) { return Poll(kGestionEvenementLoFreq, kSlowMs, &C::SlowChecks); }

void C::FastChecks() {
    // The launched ball's window meets a plates' gap: the Manimak's shutter opens (once: the
    // shutter in use refuses the calls that follow while the overlap lasts).
    if (Is(ballState, 2) && (Is(plateState, 2) || Is(plateState, 6)) && Is(openingRequested, 0)) {
        openingRequested = QelData(1.0);
        qel::shared::PlaySound(*this, kStrike, &effectSound);
        ouvreVoletManimak(nullptr);
    }
    if (Is(ballInPan, 1) && Is(ballMoving, 0) && Is(balanceTipped, 0)) basculeBalance(nullptr);
}

// The requests made here are asked again at every poll while their conditions hold; the timer
// service keeps the pending run, so each runs its delay after the first request.
void C::MiddleChecks() {
    if (Is(headOut, 1) && Is(liquidState, 2) && Is(ballStruck, 0) && Is(ballMoving, 0)) {
        StartAfter(kpercuteBille, kStrikeMs);
        StartAfter(ketatLiquide_3, kLiquidDownMs);
    }
    if (Is(fuseBurning, 1) && Is(rocketTookOff, 0) && Is(playerInCellar, 0)) StartAfter(kfuseeDecolle, kTakeOffMs);
    if (Is(rocketTookOff, 1) && Is(rocketFlying, 0) && Is(objectLowered, 0)) {
        objectLowered = QelData(1.0);
        Take(workObject1, kLoweredObject);
        Translate(workObject1, 0, kObjectLowering, 0, 3, kMove, QelData());
    }
    if (Is(tipEnded, 1) && Is(fuseLit, 0)) StartAfter(kmecheBrule, kLightFuseMs);
}

void C::SlowChecks() {
    // Out of the cellar, unless the handed-over code keeps the player there.
    if (Is(playerInCellar, 1) && !Is(receivedCode, kStayInCellarCode)) {
        lpi(DISPLAYLABEL, 8, qel::NoId(), 18, qel::NoId(), -100, 40, 255, 0.05, 0.8, 0, 11000);
        playerInCellar = QelData(0.0);
        StartAfter(kApparition, kBackFromCellarMs);
        qel::shared::PlaySound(*this, kReturnChime, &effectSound);
    }
    if (Is(balanceTipped, 1) && Is(balanceMoving, 0) && Is(ballInPan, 0)) basculeBalanceRetour(nullptr);
}
