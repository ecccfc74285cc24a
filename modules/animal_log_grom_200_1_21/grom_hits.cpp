// How the Grom leaves play and comes back: its intelligence tick and explosion, a hit, a fall,
// the shock reaction, and the effects of the explosion.
#include "grom_script.h"

// ---------------------------------------------------------------- intelligence tick

bool C::Intelligence(_UNIPARAM*) { return Tick(&Random100); }

// Far from its destination with another active Grom close by, the Grom explodes at one draw
// in four.
bool C::Tick(double (*draw)()) {
    if (!surface) return false;
    lpi(GETDISTANCE, Self(), legDestination, InOut(destinationDistance));
    closeGroms = QelData(0.0);
    for (registerIndex = kOne; registerIndex < registerSize + kOne; registerIndex = registerIndex + kOne) {
        Controller(aid::AID_4_597).PileEntry(qel::Floor(registerIndex), registerEntry);
        if (!Is(Get(registerEntry, aid::AID_1_433), 1) || registerEntry == Self()) continue;
        lpi(GETDISTANCE, Self(), registerEntry, InOut(neighbourDistance));
        if (neighbourDistance < QelData(500.0)) closeGroms = closeGroms + kOne;
    }
    if (!(destinationDistance > QelData(1500.0)) || Is(closeGroms, 0)) return true;
    explosionDraw = QelData(draw());
    if (!(explosionDraw < QelData(25.0))) return true;
    for (int32_t k : {kDetectionPibuo, kControlerChampVisionPibuo, kControlerChampVision, kControlePresenceCible,
                      kDemarrerQueteEtoile, kIntelligence})
        Stop(k);
    Publish(aid::AID_1_433, 0);
    AID_1_85 = kOne;
    Ghost(1);
    if (Is(moving, 1)) {
        moveStopped = kOne;
        lpi(STOPDEX, InOut(questMoveHandle));
    }
    lpi(SOUNDSTART2, key(kExplosionSound), 50, 50, 90, 0, 1, 0, QelData());
    lpi(STARTANIM, key(kExplosionAnimation), 0.7, 0, 1, 1, 0, QelData(), key(kFaitDisparaitreGrom));
    DeclencherVibration(nullptr);
    Start(kDeclencherParticuleExplosion, 952);
    return true;
}

// ---------------------------------------------------------------- hits and falls

bool C::FaireDisparaitreGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kFaireDisparaitreGrom);
    Ghost(1);
    ShowHide(0, 500);
    Start(kReplacerGrom, 811);
    Start(kCoupRecuGrom, 20000);
    return true;
}

bool C::CoupRecuGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kCoupRecuGrom);
    Publish(aid::AID_1_433, 1);
    AID_1_85 = QelData(0.0);
    destination = NoObject();
    moving = QelData(0.0);
    moveStopped = QelData(0.0);
    Publish(aid::AID_1_532, 0);
    ShowHide(1, 500);
    Ghost(0);
    lpi(STARTANIM, key(kLegEndAnimation), 1, 0, 1, 1, 0, QelData(), QelData());
    DemarrerQueteEtoile(nullptr);
    return true;
}

// Below its reference object's height + 400 the Grom is hidden and shown again on its fold.
bool C::ChuteGrom(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPOSITION, AID_1_556, 1, InOut(tempValue), InOut(referenceHeight), InOut(tempValue3));
    lpi(GETPOSITION, Self(), 1, InOut(tempValue), InOut(ownHeight), InOut(tempValue3));
    if (!(ownHeight < referenceHeight + QelData(400.0)) || !Is(down, 0)) return true;
    ShowHide(0, 500, AID_4_192, AID_4_185);
    down = kOne;
    if (Is(moving, 1)) {
        moveStopped = kOne;
        lpi(STOPDEX, InOut(questMoveHandle));
        RetirerPileGromActif(nullptr);
    }
    Stop(kControlePresenceCible);
    Stop(kChuteGrom);
    Start(kMontreGrom, 500);
    return true;
}

bool C::MontreGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kMontreGrom);
    lpi(SETPARENT, Self(), AID_1_467);
    lpi(SETPOSITION, Self(), 5, 0, 0, 0);
    ShowHide(1, 500);
    destination = NoObject();
    moving = QelData(0.0);
    down = QelData(0.0);
    DemarrerQueteEtoile(nullptr);
    Start(kChuteGrom, 5083);
    return true;
}

bool C::FinAttaqueGrom(_UNIPARAM*) {
    if (!surface) return false;
    moveStopped = QelData(0.0);
    moving = QelData(0.0);
    restartPending = kOne;
    DemarrerQueteEtoile(nullptr);
    restartPending = QelData(0.0);
    return true;
}

// The Grom's own shock: always the hit animation of its pile, a sound and a short bubble; the
// camera shake the engine started is ended 300 ms later by the base's StopVibrCam.
bool C::Choc(_UNIPARAM*) {
    if (!surface) return false;
    QelData floored;
    lpi(FLOOR, collisionValue, InOut(floored));
    collisionValue = floored;
    lpi(STARTLOGIC, key(kBaseStopVibrCam), 300, -1, InOut(shockTimer));
    AID_4_542.PileEntry(36, tempValue2);
    lpi(STARTANIM, tempValue2, 0.5, 0, 1, 1, 0, QelData(), QelData());
    lpi(SOUNDSTART2, key(kChocSound), 50, 50, 85, 0, 0, 0, QelData());
    lpi(STARTDIRE, QelData(",", 1), 0, 2, AID_1_449, AID_1_450, InOut(animHandle), QelData(), QelData());
    return true;
}

bool C::RendreFantomeObjet(_UNIPARAM* p) {
    if (!surface) return false;
    lpi(SETFANTOME, qel::Arg(p, 0), -1, -1, -1, 1);
    return true;
}

// ---------------------------------------------------------------- explosion effects

// Run for each particle system of tracker 43: the last one is the one that bursts.
bool C::InitParticuleExplosion(_UNIPARAM* p) {
    if (!surface) return false;
    explosionSystem = qel::Arg(p, 0);
    QelData v1, v2, v3, v4;
    lpi(FXGETPARAM, explosionSystem, 0, InOut(v1), InOut(v2), InOut(v3), InOut(v4));
    explosionEmission = v1;
    lpi(FXSETPARAM, explosionSystem, 0, 0, 0, -1, -1);
    return true;
}

// The players on foot within 1500 when the explosion begins are the ones whose camera shakes.
bool C::DeclencherVibration(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CLEANPILE, InOut(AID_PLAYER_SLOTS));
    QelData aux;
    CountPile(*this, Controller(aid::AID_PLAYER_SLOTS), aux, scanCount);
    for (tempValue7 = kOne; tempValue7 < scanCount + kOne; tempValue7 = tempValue7 + kOne) {
        Controller(aid::AID_PLAYER_SLOTS).PileEntry(qel::Floor(tempValue7), scannedPlayer);
        if (!(Get(scannedPlayer, aid::AID_PLAYER_MOUNT) == NoObject())) continue;
        lpi(GETDISTANCE, Self(), scannedPlayer, InOut(eventDistance));
        if (eventDistance < QelData(1500.0)) AID_PLAYER_SLOTS.PileAppend(scannedPlayer);  // in slot order
    }
    return true;
}

bool C::DeclencherParticuleExplosion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kBurstSound), 50, 50, 90, 0, 1, 0, QelData());
    Stop(kDeclencherParticuleExplosion);
    lpi(FXSETPARAM, explosionSystem, 0, explosionEmission, 0, -1, -1);
    Start(kEteindreParticuleExplosion, 525);
    LancerVibration(nullptr);
    return true;
}

bool C::LancerVibration(_UNIPARAM*) {
    if (!surface) return false;
    QelData aux;
    CountPile(*this, AID_PLAYER_SLOTS, aux, scanCount);
    for (tempValue7 = kOne; tempValue7 < scanCount + kOne; tempValue7 = tempValue7 + kOne) {
        AID_PLAYER_SLOTS.PileEntry(qel::Floor(tempValue7), scannedPlayer);
        lpi(NETSETVALUE2, AID_1_455, qel::Aid(aid::AID_GAME_EVENT), 12, QelData(), scannedPlayer);
    }
    return true;
}

bool C::EteindreParticuleExplosion(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kEteindreParticuleExplosion);
    lpi(FXSETPARAM, explosionSystem, 0, 0, 0, -1, -1);
    return true;
}

// The end of the explosion animation: the Grom vanishes and starts back to its fold.
bool C::FaitDisparaitreGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kFaitDisparaitreGrom);
    Ghost(1);
    ShowHide(2, 500, AID_4_192, AID_4_185);
    Start(kArriverBercail, 503);
    Start(kControleRetourGrom, 1112);
    return true;
}
