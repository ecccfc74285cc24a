// What the ghost sees: the local player, and during a Pibuo alert the Pibuo, watched against
// the zones of its field of vision; the sight check, the escape countdown, the pursuit
// watchdog and the search for the farthest target to flee to.
#include "ghost_script.h"

// ---------------------------------------------------------------- watches

bool C::DetectionJoueur(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDetectionJoueur);  // run once, also when signal 6 started it
    detecting = kOne;
    Watch(localPlayer, true);
    return true;
}

bool C::StopperDetectionJoueur(_UNIPARAM*) {
    if (!surface) return false;
    detecting = kZero;
    Watch(localPlayer, false);
    return true;
}

bool C::DetectionPibuo(_UNIPARAM*) {
    if (!surface) return false;
    Watch(Get(pibuo, aid::AID_1_177), true);
    return true;
}

bool C::ReinitWatch(_UNIPARAM*) {
    if (!surface) return false;
    Watch(Get(pibuo, aid::AID_1_177), false);
    return true;
}

// A watch event: mode 1 the watched object came into a zone, mode 2 it went out. Whichever
// watch fired, the steps are the same.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData mode = qel::Arg(p, 2);
    if (!Is(detecting, 1)) return true;
    if (Is(mode, 1)) {
        if (PlayerFree()) {
            DetecterJoueur(nullptr);
        } else if (!(Get(localPlayer, aid::AID_PLAYER_MOUNT) == NoObject()) && Is(flightArmed, 1) &&
                   Is(fleeing, 0) && Is(wanderRunning, 1)) {
            DeterminerObjectifLointain(nullptr);
            ghostMode = QelData(kFlee);  // the flight starts at the end of the wandering displacement
            qel::shared::StopDisplacement(*this, moveHandle);
        }
    }
    if (Is(mode, 2)) {
        if (PlayerFree() && Is(escapeCountRunning, 1)) Start(kControlerTimerFuite, kEscapePeriod);
        Stop(kDetecterJoueur);
    }
    return true;
}

// ---------------------------------------------------------------- the sight check

bool C::DetecterJoueur(_UNIPARAM*) {
    if (!surface) return false;
    seen = kZero;
    lpi(TESTROUTE, Self(), localPlayer, kRouteLength, InOut(routeBlocker), InOut(routeSide));
    // A clear route sees the player; a blocked one sees him by the side it was blocked on and the
    // angle toward him.
    auto bearingToPlayer = [this] { lpi(GETROTATIONANGLE2, Self(), localPlayer, 0, 1, 0, 0, InOut(bearing)); };
    if (routeBlocker == NoObject()) {
        seen = kOne;
    } else if (Is(routeSide, 0)) {
        seen = kZero;
    } else if (Is(routeSide, 1)) {
        bearingToPlayer();
        seen = bearing < kZero ? kZero : kOne;
    } else if (Is(routeSide, -1)) {
        bearingToPlayer();
        seen = bearing <= kZero ? kOne : kZero;
    }
    Start(kDetecterJoueur, kSightPeriod);
    if (!Is(seen, 1)) {
        if (Is(escapeCountRunning, 1)) Start(kControlerTimerFuite, kEscapePeriod);
        return true;
    }
    detectedPlayer = localPlayer;
    currentTarget = detectedPlayer;
    watchedPlayer = detectedPlayer;
    publishedPrey = detectedPlayer;
    escapeCountRunning = kOne;
    escapeCount = QelData(kEscapeCount);
    Stop(kControlerTimerFuite);
    PublishCountdown();
    if (Is(wanderRunning, 1)) {  // during a pursuit a sighting only refreshes the above
        ghostMode = QelData(kPursue);
        qel::shared::StopDisplacement(*this, moveHandle);
    }
    return true;
}

// ---------------------------------------------------------------- the escape countdown

bool C::ControlerTimerFuite(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(escapeCount, 0)) return true;
    escapeCount = escapeCount - kOne;
    PublishCountdown();
    if (Is(escapeCount, 0) && Is(pursuitRunning, 1)) {
        pursuitAborted = kOne;
        qel::shared::StopDisplacement(*this, pursuitHandle);
        escapeCountRunning = kZero;
        Stop(kControlerTimerFuite);
    }
    return true;
}

// ---------------------------------------------------------------- the pursuit watchdog

bool C::ControlerEtatJoueur(_UNIPARAM*) {
    if (!surface) return false;
    if (!(Get(watchedPlayer, aid::AID_PLAYER_MOUNT) == NoObject()) && Is(pursuitRunning, 1))
        ArreterPoursuiteJoueur(nullptr);  // the player rides (has become a Pibuo)
    if (Is(Get(controller, aid::AID_1_98), 1) && Is(pursuitRunning, 1))
        ArreterPoursuiteJoueur(nullptr);  // a ghost has struck
    if (Is(Get(controller, aid::AID_1_511), 0) && Is(pursuitRunning, 1)) ArreterPoursuiteJoueur(nullptr);
    return true;
}

bool C::ArreterPoursuiteJoueur(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kControlerEtatJoueur);
    pursuitAborted = kOne;
    qel::shared::StopDisplacement(*this, pursuitHandle);
    return true;
}

// ---------------------------------------------------------------- the flight target

// The target farthest from the ghost; ties keep the first, and with none farther than 0 the
// previous index stays.
bool C::DeterminerObjectifLointain(_UNIPARAM*) {
    if (!surface) return false;
    farthestDistance = kZero;
    qel::shared::CountPile(*this, targetPile, pileInfo, pileCount);
    for (loopIndex = kOne; loopIndex < pileCount + kOne; loopIndex = loopIndex + kOne) {
        targetPile.PileEntry(Floor(loopIndex), candidatePoint);
        lpi(GETDISTANCE, Self(), candidatePoint, InOut(candidateDistance));
        if (candidateDistance > farthestDistance) {
            farthestDistance = candidateDistance;
            farTargetIndex = loopIndex;
        }
    }
    return true;
}
