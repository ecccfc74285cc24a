// Falling bonuses: the drop points and balls found at load, one timer per kind dropping an idle
// ball on a drawn drop point, the fallen ones made to disappear; the invisibility they give,
// its countdown and its ends; the particle effect around the avatar.
#include "hunt_script.h"

// ---------------------------------------------------------------- falling bonuses

bool C::InitBonus(_UNIPARAM*) {
    // Without a surface the handlers do nothing and return false.
    if (!surface) return false;
    lpi(ENUMERATE, AID_1_749, QelData(KID_SYSTEM_CLASS, IDT_KID), InOut(AID_4_749));
    lpi(ENUMERATE, AID_1_258, key(kBonusBallKind), InOut(AID_4_258));
    lpi(ENUMERATE, AID_1_263, key(kBonusBallKind), InOut(AID_4_263));
    // resultatPileBonus is scratch for both counts; only the two sizes are kept, and DropBonus and
    // DetruireBonusActif use them as the bounds of their walks.
    Count(AID_4_258, resultatPileBonus, nbBonus);
    Count(AID_4_263, resultatPileBonus, nbBonusPibuo);
    InitParticuleTransfoInv(nullptr);
    // The full lengths of both states are written out here; the countdowns later overwrite the
    // same two attributes with the time left.
    Put(AID_1_494, aid::AID_CHRONO, dureePibuo);
    Put(AID_1_494, aid::AID_1_735, dureeInvisibilite);
    // The first fall of each kind comes after its plain base delay; the random part enters from
    // the second fall on, when DropBonus restarts the timer.
    Start(kDeclencherChuteBonus, delaiChuteBonus);
    Start(kDeclencherChuteBonusPibuo, delaiChuteBonusPibuo);
    return true;
}

void C::DropBonus(int32_t ownKey, const QelData& balls, const QelData& count, const QelData& baseDelay,
                  double drawDivisor, bool shortenedByReplacements) {
    // Timers repeat until stopped, so this one is stopped and started again below with a newly
    // drawn delay. That happens even when no ball was idle, which keeps the falls coming.
    Stop(ownKey);
    // Returning true moves the walk to the next ball and false ends it. A ball with AID_1_433
    // other than 0 is in use and is passed over; the chosen one gets its place before it is told
    // to fall.
    Walk(balls, indiceBonus, count, bonusCourant, [this] {  // the first idle ball, at most one
        if (!Is(Get(bonusCourant, aid::AID_1_433), 0)) return true;
        ChoisirPositionBonus(nullptr);
        Put(bonusCourant, aid::AID_GAME_EVENT, kOne);
        return false;
    });
    // With divisor 2, a draw of 60 adds 60 / 2 * 1000 = 30000 to the base delay; with divisor 3 it
    // adds 20000.
    tirageChute = QelData(Random100());
    delaiProchaineChute = baseDelay + tirageChute / QelData(drawDivisor) * QelData(1000.0);
    if (shortenedByReplacements) {
        // Each replacement takes 2000 off, up to 20000: 4 replacements take 8000, 10 take 20000,
        // and 11 or more still take 20000.
        if (nbReplacements > QelData(10.0))
            delaiProchaineChute = delaiProchaineChute - QelData(20000.0);
        else
            delaiProchaineChute = delaiProchaineChute - QelData(2000.0) * nbReplacements;
    }
    Start(ownKey, delaiProchaineChute);
}

bool C::DeclencherChuteBonus(_UNIPARAM*) {
    if (!surface) return false;
    DropBonus(kDeclencherChuteBonus, AID_4_258, nbBonus, delaiChuteBonus, 2, true);
    return true;
}

bool C::DeclencherChuteBonusPibuo(_UNIPARAM*) {
    if (!surface) return false;
    DropBonus(kDeclencherChuteBonusPibuo, AID_4_263, nbBonusPibuo, delaiChuteBonusPibuo, 3, false);
    return true;
}

// The ball (bonusCourant) hangs on a drop point drawn among the free ones; the ten used last
// are not free, and the oldest of them is given back at each choice once there are ten.
bool C::ChoisirPositionBonus(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_749, pileSizeResult1, taillePilePosition);
    // With 20 free points a draw of 50 gives 50 * 0.2 + 1 = 11, a draw of 0 gives entry 1, and a
    // draw of 100 gives 21, which is brought back to 20.
    indicePosition = QelData(Random100());
    indicePosition = indicePosition * (taillePilePosition / QelData(100.0)) + kOne;
    const bool anyFree = !(taillePilePosition < kOne);
    if (anyFree) {
        // The top draw gives one past the last entry: it takes the last one.
        if (QelData(static_cast<double>(Floor(indicePosition))) > taillePilePosition)
            indicePosition = taillePilePosition;
        AID_4_749.PileEntry(Floor(indicePosition), positionBonus);
    }
    lpi(FXSHOWHIDE, bonusCourant, 3, 80, 30, 100, 500, QelData(), QelData());
    if (!anyFree) return true;  // without a free drop point the ball falls from where it hangs
    lpi(SETPARENT, bonusCourant, positionBonus);
    lpi(SETPOSITION, bonusCourant, 5, 0, 0, 0);
    lpi(REMOVEPILEINDEX, InOut(AID_4_749), indicePosition);
    // taillePilePosition now holds the size of the pile of recently used points, no longer that of
    // the free ones. Giving one back at ten, before the new point is added, keeps that pile from
    // growing past ten.
    Count(AID_4_389, pileSizeResult1, taillePilePosition);
    if (Is(taillePilePosition, 10)) {
        AID_4_389.PileEntry(10, positionLiberee);
        lpi(REMOVEPILEINDEX, InOut(AID_4_389), 10);
        AID_4_749.AddPile(positionLiberee);
    }
    AID_4_389.AddPile(positionBonus);
    return true;
}

bool C::DetruireBonusActif(_UNIPARAM*) {
    if (!surface) return false;
    // Unlike the walk in DropBonus, this one returns true for every ball, so all those with
    // AID_1_433 at 1 are told, not just the first.
    auto tellFallen = [this] {
        if (Is(Get(bonusCourant, aid::AID_1_433), 1)) Put(bonusCourant, aid::AID_3_123, kOne);
        return true;
    };
    Walk(AID_4_258, indiceBonus, nbBonus, bonusCourant, tellFallen);
    Walk(AID_4_263, indiceBonus, nbBonusPibuo, bonusCourant, tellFallen);
    return true;
}

// ---------------------------------------------------------------- invisibility

void C::Fade(double from, double to, double seconds) {
    const QelData e;
    lpi(STARTANIMCOLOR, joueurLocal, -1, -1, -1, 1, e, e, e, from, e, e, e, e, to, e, seconds, 2, 1,
        InOut(animCouleurJoueur), e);
}

bool C::RendreJoueurInvisible(_UNIPARAM*) {
    if (!surface) return false;
    // AID_1_511 is 1 while the player is visible. It drops to 0 at once, though the fade waits for
    // a timer, so a second bonus taken in between only renews the countdown and does not start
    // another fade.
    if (Is(AID_1_511, 1)) {  // visible: the invisibility starts
        Sound(kInvisibleSound, QelData(85.0));
        AID_1_511 = kZero;
        Start(kDemarrerInvisibilite, 900);
        tempsInvisibilite = dureeInvisibilite;
        Put(AID_1_494, aid::AID_1_735, tempsInvisibilite);
        TellTracker(23);
    } else {  // invisible already: the full length again
        // Stopping the timer before the common Start below makes the renewed countdown begin with
        // a whole interval.
        Stop(kGererTempsInvisibilite);
        tempsInvisibilite = dureeInvisibilite;
        Put(AID_1_494, aid::AID_1_735, tempsInvisibilite);
        TellTracker(24);
    }
    Start(kGererTempsInvisibilite, 1000);
    return true;
}

bool C::DemarrerInvisibilite(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDemarrerInvisibilite);
    DemarrerFxInvisibilite(nullptr);
    Fade(1, 0.2, 1);
    return true;
}

bool C::GererTempsInvisibilite(_UNIPARAM*) {
    if (!surface) return false;
    // The end comes on the tick after zero is reached: a length of 3 shows 2, 1 and 0 on three
    // ticks, and the fourth makes the player visible.
    if (tempsInvisibilite > kZero) {
        tempsInvisibilite = tempsInvisibilite - kOne;
        Put(AID_1_494, aid::AID_1_735, tempsInvisibilite);
        return true;
    }
    RendreJoueurVisible(nullptr);
    TellTracker(22);
    Stop(kGererTempsInvisibilite);
    return true;
}

bool C::RendreJoueurVisible(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_511 = kOne;
    Sound(kVisibleSound, QelData(85.0));
    Fade(0.2, 1, 1);
    Stop(kRendreJoueurVisible);
    return true;
}

bool C::ForcerJoueurVisible(_UNIPARAM*) {
    if (!surface) return false;
    // This is the quick end used when a Pibuo change begins: no sound and a short fade. Stopping
    // the countdown keeps RendreJoueurVisible from running later for the same invisibility.
    AID_1_511 = kOne;
    Fade(0.8, 1, 0.1);
    Stop(kGererTempsInvisibilite);
    return true;
}

// ---------------------------------------------------------------- invisibility effect

void C::Emit(const QelData& system, const QelData& rate) { lpi(FXSETPARAM, system, 0, rate, 200, -1, -1); }

QelData C::RateOf(const QelData& system) {
    QelData rate, second, third, fourth;
    // The call hands back four values; only the first, the rate that Emit sets, is kept.
    lpi(FXGETPARAM, system, 0, InOut(rate), InOut(second), InOut(third), InOut(fourth));
    return rate;
}

bool C::InitParticuleTransfoInv(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ENUMERATE, AID_1_213, QelData(qel::KID_SYS_PARTICLES, IDT_KID), InOut(AID_4_213));
    AID_4_213.PileEntry(1, particuleTransfoInv1);
    AID_4_213.PileEntry(2, particuleTransfoInv2);
    // The rates must be read before Emit sets them to zero, because DemarrerFxInvisibilite
    // restores the effect from these saved values.
    debitParticuleInv1 = RateOf(particuleTransfoInv1);
    debitParticuleInv2 = RateOf(particuleTransfoInv2);
    Emit(particuleTransfoInv1, kZero);
    Emit(particuleTransfoInv2, kZero);
    return true;
}

bool C::DemarrerFxInvisibilite(_UNIPARAM*) {
    if (!surface) return false;
    // The avatar carries AID_1_213, which carries both particle systems, so the effect follows the
    // player. The systems sit 20 to either side of its centre on the last axis.
    lpi(SETPARENT, AID_1_213, joueurLocal);
    lpi(SETPOSITION, AID_1_213, 5, 0, 0, 0);
    lpi(SETPARENT, particuleTransfoInv1, AID_1_213);
    lpi(SETPARENT, particuleTransfoInv2, AID_1_213);
    lpi(SETPOSITION, particuleTransfoInv1, 5, 0, 0, -20);
    lpi(SETPOSITION, particuleTransfoInv2, 5, 0, 0, 20);
    Emit(particuleTransfoInv1, debitParticuleInv1);
    Emit(particuleTransfoInv2, debitParticuleInv2);
    for (const QelData* system : {&particuleTransfoInv1, &particuleTransfoInv2})
        lpi(STARTANIMTRANSLATE2, *system, 0, 165, 0, 2.5, 2, 1, QelData(), QelData());
    for (const QelData* system : {&particuleTransfoInv1, &particuleTransfoInv2})
        lpi(STARTANIMROTATE, *system, 0, 1, 0, 1080, 2, 2.5, 2, 1, QelData(), QelData());
    Start(kEteindreFxInvisibilite, 2411);
    return true;
}

bool C::EteindreFxInvisibilite(_UNIPARAM*) {
    if (!surface) return false;
    // Only the emission is cut; the systems stay attached, and the next start sets their parents
    // and positions again.
    Stop(kEteindreFxInvisibilite);
    Emit(particuleTransfoInv1, kZero);
    Emit(particuleTransfoInv2, kZero);
    return true;
}
