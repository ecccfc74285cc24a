// The laser-quest player's game: loading (the local user's own element or another player's),
// the countdown, the values the master and the other players write on it, and the roster's
// click callbacks.
#include "Tracker_log_laserquest_player.h"
#include "laser_quest_exchange.h"
#include "qel/values.h"

using C = CTracker_log_laserquest_player;
using namespace qel::lpi;
using namespace qel::shared::laser_quest;
using qel::InOut;

namespace {
QelData Num(double v) { return QelData(v); }
constexpr int32_t kShotTracker = 12, kFirstBlastTracker = 11, kSecondBlastTracker = 10;
constexpr double kEffectOff = -99;
}  // namespace

// Only the element the local user's player tracker hangs on plays; it finds its projectile and
// effects and puts the blasts out. Another player's element marks itself passive.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, InOut(user));
    localUser = user;
    lpi(GETTRACKER, localUser, kPlayerTracker, InOut(entryObject));
    if (entryObject == qel::NoObject()) return true;
    lpi(GETTRACKER, entryObject, kElementTracker, InOut(entryObject));
    if (entryObject == qel::NoObject()) return true;
    lpi(GETPARENT, entryObject, InOut(userElement));
    const QelData self = qel::OwnObject(*this);
    if (!(userElement == self)) {
        passive = Num(1);
        return true;
    }
    Find(self, kShotTracker, shotEffect);
    lpi(GETPARENT, shotEffect, InOut(projectile));
    Find(projectile, kFirstBlastTracker, blastEffect1);
    Find(projectile, kSecondBlastTracker, blastEffect2);
    lpi(GETPARENT, projectile, InOut(projectileHome));
    EffectsLock() = Num(0);
    SetEffect(blastEffect1, kEffectOff, 0);
    SetEffect(blastEffect2, kEffectOff, 0);
    EffectsLock() = Num(1);
    return true;
}

// Shows the seconds left, then counts one down while any is left.
bool C::gestionChrono(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kgestionChrono);
    lpi(DISPLAYNUMBER, 6, secondsLeft, chronoSize, 16777215, 0.97, 0.97, 3, 4000);
    if (secondsLeft > Num(0)) {
        scoresReceived = Num(0);
        secondsLeft = secondsLeft - Num(1);
        StartOwn(kgestionChrono, Num(1000));
    } else {
        secondsLeft = Num(0);
    }
    return true;
}

// The receiver. An alert (100 or more) is handled alone: the end of game and a hit taken wait
// for the next change message. The relay slots are looked at on every run.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(passive == Num(0))) return true;
    if (netEvent >= Num(kAlertUnit)) {
        workNumber = netEvent / Num(kAlertUnit);
        QelData seconds;
        lpi(FLOOR, workNumber, InOut(seconds));
        secondsLeft = seconds;
        playerCount = netEvent - Num(kAlertUnit) * secondsLeft;
        if (playerCount > playerLimit) playerCount = playerLimit;
        ActuJoueurs(nullptr);
        if (inGame == Num(0)) {
            score = Num(0);
            inGame = Num(1);
            messageNumber = Num(32);
            Messages(nullptr);
            gestionChrono(nullptr);
        }
        netEvent = Num(0);
    } else {
        if (endSignal == Num(1)) {
            inGame = Num(0);
            messageNumber = Num(33);
            Messages(nullptr);
            FinPartie(nullptr);
            CheckScores(nullptr);
            endSignal = Num(0);
        }
        if (hitSignal == Num(1)) {
            score = score - pointsLostPerHit;
            if (score < Num(kWorstScore)) score = Num(kWorstScore);
            messageNumber = Num(35);
            Messages(nullptr);
            hitSignal = Num(0);
        }
    }
    QelData C::*const slots[kRelaySlotCount] = {&C::slot1, &C::slot2, &C::slot3, &C::slot4, &C::slot5,
                                                &C::slot6, &C::slot7, &C::slot8, &C::slot9, &C::slot10};
    for (int32_t k = 0; k < kRelaySlotCount; ++k) {
        QelData& slot = this->*slots[k];
        if (slot == Num(kEmptySlot)) continue;
        scoresReceived = scoresReceived + Num(1);
        lpi(SETPILEINDEX, InOut(scores), k + 1, slot);
        slot = Num(kEmptySlot);
    }
    return true;
}

// Every roster element a target (the own one too: the shot refuses it), every score awaited.
bool C::ActuJoueurs(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kActuJoueurs);
    if (!(passive == Num(0))) return true;
    for (scanIndex = Num(1); scanIndex < playerCount + Num(1); scanIndex = scanIndex + Num(1)) {
        players.PileEntry(qel::Floor(scanIndex), entryObject);
        lpi(CALLBACKONEVENT, entryObject, 0, 1, key(kClicCible), qel::Aid(qel::aid::AID_CLICK),
            qel::Aid(qel::aid::AID_CLICK_2));
        lpi(SETPILEINDEX, InOut(scores), scanIndex, kScoreMissing);
    }
    return true;
}
