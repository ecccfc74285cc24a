// The laser-quest player's shots: a click on another player's element during a game fires the
// projectile at it; the hunt's end explodes, scores and tells the target; a shot short of its
// target is switched off. Either way the projectile comes back home before the next shot.
#include "Tracker_log_laserquest_player.h"
#include "laser_quest_exchange.h"
#include "qel/values.h"

using C = CTracker_log_laserquest_player;
using namespace qel::lpi;
using namespace qel::shared::laser_quest;
using qel::InOut;

namespace {
QelData Num(double v) { return QelData(v); }
constexpr double kEffectOff = -99, kShotOn = 25000, kBlastOn = 30000, kUnchanged = -9999, kStep = 1000;
}  // namespace

bool C::ClicCible(_UNIPARAM*) {
    if (!surface) return false;
    if (!(passive == Num(0)) || !(inGame == Num(1)) || !(shotActive == Num(0))) return true;
    const QelData self = qel::OwnObject(*this);
    for (scanIndex = Num(1); scanIndex < playerCount + Num(1); scanIndex = scanIndex + Num(1)) {
        players.PileEntry(qel::Floor(scanIndex), entryObject);
        if (!(lastClicked == entryObject) || entryObject == self) continue;
        target = entryObject;
        EffectsLock() = Num(0);
        lpi(SHOW, InOut(projectile));
        lpi(FXSETPARAM, shotEffect, 0, kShotOn, kUnchanged, kUnchanged, kUnchanged);
        Play(kShotSound, 100);
        lpi(HUNT, projectile, target, huntSetting1, huntSetting2, huntSetting3, key(kToucheCible));
        EffectsLock() = Num(1);
        shotActive = Num(1);
        StartOwn(kEteintProjectile, Num(kStep) * shotSeconds);
    }
    return true;
}

// The hunt reached the target: explosion, points (at most 99), message 34, the hit signal.
bool C::ToucheCible(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kHitStopKey);
    if (shotActive == Num(0)) return true;
    Explosion(nullptr);
    score = score + pointsPerHit;
    if (score > Num(kBestScore)) score = Num(kBestScore);
    messageNumber = Num(34);
    Messages(nullptr);
    lpi(NETSETVALUE, target, qel::Aid(kHit), 1, QelData());
    return true;
}

bool C::Explosion(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kBlastStopKey);
    StopOwn(kEteintProjectile);
    if (shotActive == Num(0)) return true;
    EffectsLock() = Num(0);
    Play(kBlastSound, 100);
    lpi(FXSETPARAM, blastEffect1, 0, kBlastOn, kUnchanged, kUnchanged, kUnchanged);
    lpi(FXSETPARAM, blastEffect2, 0, kBlastOn, kUnchanged, kUnchanged, kUnchanged);
    EffectsLock() = Num(1);
    StartOwn(kFinExplosion, Num(kStep));
    return true;
}

bool C::FinExplosion(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kFinExplosion);
    if (shotActive == Num(0)) return true;
    EffectsLock() = Num(0);
    for (const QelData* effect : {&shotEffect, &blastEffect1, &blastEffect2}) SetEffect(*effect, kEffectOff, 0);
    EffectsLock() = Num(1);
    StartOwn(kRepProjectile, Num(kStep));
    return true;
}

bool C::RepProjectile(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kRepProjectile);
    if (shotActive == Num(0)) return true;
    shotActive = Num(0);
    EffectsLock() = Num(0);
    HomeProjectile();
    EffectsLock() = Num(1);
    return true;
}

// The time-out of a shot that hit nothing: the hunt stopped, the effects out, the projectile
// home and the switch-off sound; the player may fire again at once.
bool C::EteintProjectile(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kEteintProjectile);
    if (shotActive == Num(0)) return true;
    shotActive = Num(0);
    EffectsLock() = Num(0);
    lpi(HUNT, projectile, qel::NoObject(), 0, huntSetting2, huntSetting3, QelData());
    for (const QelData* effect : {&shotEffect, &blastEffect1, &blastEffect2}) SetEffect(*effect, kEffectOff, 0);
    HomeProjectile();
    Play(kShotOffSound, 90);
    EffectsLock() = Num(1);
    return true;
}
