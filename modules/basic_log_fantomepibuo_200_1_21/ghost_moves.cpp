// How the ghost moves: wandering from target to target with the mode dispatch at the end of
// every wandering or flight displacement, the mode colours, the floating skull and the ambient
// sound, the pursuit and its strike, and the flight from the Pibuo.
#include "ghost_script.h"

// ---------------------------------------------------------------- wandering

// The draw can pass the last target (a draw of exactly 100 gives one past it); it takes the
// last one instead, rather than moving toward whatever the target held before.
void C::Draw() {
    randomReal = QelData(Random100());
    drawIndex = randomReal * drawScale + kOne;
    if (targetCountCopy >= kOne && QelData(static_cast<double>(Floor(drawIndex))) > targetCountCopy)
        drawIndex = targetCountCopy;
    targetPile.PileEntry(Floor(drawIndex), currentTarget);
}

bool C::DemarrerErrance(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDemarrerErrance);
    Draw();
    pursuitRunning = kZero;
    ghostMode = QelData(kWander);
    wanderRunning = kOne;
    lpi(FXSHOWHIDE, Self(), 1, 100, 150, 100, 1000, QelData(), QelData());
    ParticuleNormal(nullptr);
    Pace(150, 0, 0.75);
    MoveTo(currentTarget, moveHandle, kNouvelleErrance);
    return true;
}

// The end of every wandering and flight displacement: the next wandering leg, or the branch of
// the mode another script set before it stopped the displacement.
bool C::NouvelleErrance(_UNIPARAM*) {
    if (!surface) return false;
    wanderRunning = kZero;
    if (Is(ghostMode, kWander)) {
        aid1_404 = kZero;
        chasing = kZero;
        Draw();
        if (currentTarget == previousTarget) {  // the next entry once, from the last back to the first
            drawIndex = drawIndex + kOne;
            if (QelData(static_cast<double>(Floor(drawIndex))) > targetCountCopy) drawIndex = kOne;
            targetPile.PileEntry(Floor(drawIndex), currentTarget);
        }
        ParticuleNormal(nullptr);
        pursuitRunning = kZero;
        wanderRunning = kOne;
        Pace(150, 0, 0.75);
        MoveTo(currentTarget, moveHandle, kNouvelleErrance);
        previousTarget = currentTarget;
    }
    if (Is(ghostMode, kPursue)) {
        PoursuiteObjectif(nullptr);
    } else if (Is(ghostMode, kAssigned)) {
        Stop(kVerifierFuiteFantome);
        AffecterFantome(nullptr);
    } else if (Is(ghostMode, kFlee)) {
        DeclencherFuiteFantome(nullptr);
    }
    return true;
}

// ---------------------------------------------------------------- mode colours

bool C::ParticuleNormal(_UNIPARAM*) {
    if (!surface) return false;
    Colour(128, 0, 128, 255, 0, 128);
    return true;
}

bool C::ParticulePoursuite(_UNIPARAM*) {
    if (!surface) return false;
    Colour(128, 0, 0, 255, 0, 0);
    return true;
}

bool C::ParticuleFuite(_UNIPARAM*) {
    if (!surface) return false;
    Colour(0, 128, 0, 0, 255, 0);
    return true;
}

// ---------------------------------------------------------------- floating and sound

bool C::FaireFlotterFantome(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STARTANIMTRANSLATE2, skull, QelData(), 30, QelData(), 1.5, 10, floatCount, InOut(floatHandle), QelData());
    return true;
}

bool C::ArreterFlottement(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPANIMPROC, skull, 9, InOut(floatHandle));
    lpi(SETPOSITION, skull, 5, 0, 0, 0);
    return true;
}

bool C::AmbianceSonoreFantome(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSETATTENUATION, 300);
    lpi(SOUNDSTART2, key(kAmbientSound), 25, 50, 100, 1, 1, 0, InOut(ambientSound));
    return true;
}

// ---------------------------------------------------------------- pursuit and strike

bool C::PoursuiteObjectif(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(pursuitRunning, 1)) return true;
    wanderRunning = kZero;
    pursuitRunning = kOne;
    pursuitAborted = kZero;
    Pace(100, 1, 0.8);
    aid1_619 = QelData(kStrikeReach);
    pursuedPlayer = currentTarget;
    chasing = kOne;
    Put(tracker, aid::AID_1_198, Self());
    Put(tracker, aid::AID_GAME_EVENT, QelData(19.0));
    ParticulePoursuite(nullptr);
    ArreterFlottement(nullptr);
    floatCount = QelData(4000.0);
    FaireFlotterFantome(nullptr);
    Start(kControlerEtatJoueur, kWatchdogPeriod);
    MoveTo(currentTarget, pursuitHandle, kFinPoursuite);
    return true;
}

// The end of the pursuit displacement: back to wandering when it was broken off; otherwise a
// strike within reach where the hunt allows one, a new pursuit of a player out of reach, or
// wandering again.
bool C::FinPoursuite(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDetecterJoueur);
    Stop(kControlerEtatJoueur);
    IndiquerFinPoursuite(nullptr);
    ParticuleNormal(nullptr);
    ArreterFlottement(nullptr);
    floatCount = QelData(7000.0);
    FaireFlotterFantome(nullptr);
    chasing = kZero;
    publishedPrey = NoObject();
    chaseAgain = kZero;
    detectedPlayer = NoObject();
    if (Is(pursuitAborted, 1)) {
        pursuitRunning = kZero;
        ghostMode = QelData(kWander);
        NouvelleErrance(nullptr);
        return true;
    }
    Lookup(aid::AID_4_474, pursuedPlayer, pibuoIndex);
    Lookup(aid::AID_4_436, pursuedPlayer, caughtIndex);
    const bool allowed = Get(pursuedPlayer, aid::AID_PLAYER_MOUNT) == NoObject() &&
                         Is(Get(controller, aid::AID_1_511), 1) && Is(pibuoIndex, 0) && Is(caughtIndex, 0);
    if (allowed) {
        lpi(GETDISTANCE, Self(), pursuedPlayer, InOut(targetDistance));
        if (targetDistance < QelData(kStrikeReach)) {
            Put(controller, aid::AID_1_98, kOne);
            Sound(kStrikeSound, 92);
            lpi(FXSETPARAM, hitParticles, 0, hitParticleRate, 200, -1, -1);  // the burst
            Start(kFinFxCoup, kHitBurst);
            Put(controller, aid::AID_1_203, pursuedPlayer);
            Put(controller, aid::AID_1_491, QelData(7.0));  // the code of a strike
            Put(controller, aid::AID_BASIC_SIGNAL, kOne);
            chaseAgain = kZero;
        } else {
            chaseAgain = kOne;
        }
    }
    if (Is(chaseAgain, 1)) {
        chaseAgain = kZero;
        pursuitRunning = kZero;
        watchedPlayer = pursuedPlayer;
        detectedPlayer = pursuedPlayer;
        publishedPrey = pursuedPlayer;
        currentTarget = pursuedPlayer;
        PoursuiteObjectif(nullptr);
    } else {
        pursuitRunning = kZero;
        ghostMode = QelData(kWander);
        NouvelleErrance(nullptr);
    }
    return true;
}

// The ghost takes the first free place (0) of the tracker's pile.
bool C::IndiquerFinPoursuite(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::CountPile(*this, Get(tracker, aid::AID_4_203), pileInfo, pileCount);
    for (loopIndex = kOne; loopIndex < pileCount + kOne; loopIndex = loopIndex + kOne) {
        Get(tracker, aid::AID_4_203).PileEntry(Floor(loopIndex), loopEntry);
        if (!Is(loopEntry, 0)) continue;
        lpi(NETSETVALUE, tracker, qel::Aid(aid::AID_4_203), Self(), loopIndex);
        Put(tracker, aid::AID_GAME_EVENT, QelData(20.0));
        break;
    }
    return true;
}

bool C::FinFxCoup(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kFinFxCoup);
    lpi(FXSETPARAM, hitParticles, 0, 0, 200, -1, -1);
    return true;
}

// ---------------------------------------------------------------- flight from the Pibuo

bool C::DeclencherFuiteFantome(_UNIPARAM*) {
    if (!surface) return false;
    ParticuleFuite(nullptr);
    targetPile.PileEntry(Floor(farTargetIndex), fleeTarget);
    fleeing = kOne;
    pursuitRunning = kZero;
    wanderRunning = kOne;
    ghostMode = QelData(kWander);  // a leg that reaches its target ends in wandering
    Sound(kFlightSound, 85, 1);
    Pace(150, 1, 0.1);
    aid1_705 = QelData(6.0);
    MoveTo(fleeTarget, moveHandle, kNouvelleErrance);
    Start(kVerifierFuiteFantome, kFlightCheckDelay);
    return true;
}

// While the Pibuo is still inside the zones, the leg is cut and the next target taken in list order.
bool C::VerifierFuiteFantome(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kVerifierFuiteFantome);
    playerMount = Get(localPlayer, aid::AID_PLAYER_MOUNT);
    lpi(TESTPOLYGON, Get(playerMount, aid::AID_1_177), zonePile, InOut(mountInZone));
    if (Is(mountInZone, 0)) {
        fleeing = kZero;
        return true;
    }
    fleeing = kOne;
    farTargetIndex = farTargetIndex + kOne;
    if (farTargetIndex > targetCount) farTargetIndex = kOne;
    ghostMode = QelData(kFlee);
    qel::shared::StopDisplacement(*this, moveHandle);
    return true;
}

bool C::StopModeFuite(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kVerifierFuiteFantome);
    flightArmed = kZero;
    fleeing = kZero;
    if (Is(wanderRunning, 1)) {  // a pursuit goes on
        ghostMode = QelData(kWander);
        qel::shared::StopDisplacement(*this, moveHandle);
    }
    ParticuleNormal(nullptr);
    ReinitWatch(nullptr);
    return true;
}
