#pragma once
// The hurdle races on the board base, as both variants hold them (the race of variant B and the
// plain race): loaded, a race walks the numbered trackers of its own object, picks out its
// particle effects and has every runner of its runner pile watched against every hurdle. A
// runner meeting a hurdle gets the race's speed factor; above 1 only two sounds play, at 1 or
// less it is a hit: the variant's effects, a sound chosen by the factor, the end of the effects a
// second later, and the runner's action 2. Each variant names its members once:
//
//   constexpr qel::shared::hurdle::Race<C> kRace = qel::shared::hurdle::RaceOf<C>();
//   bool C::addHaie(_UNIPARAM* p) { return qel::shared::hurdle::AddHaie(*this, p, kRace); }
#include <cstdint>

#include "QelData.h"
#include "effect_routines.h"
#include "pile_walk.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared::hurdle {

// The identifier table of both variants, past the base's share.
enum Index : int32_t {
    kLogicActivate = 8, kOnLoad, kChercheParticle, kAddHaie, kOnEvent, kFinParticle, kKind,
    kSlowSound,       // a hit at speed factor 0.59
    kSlowerSound,     // a hit at 0.58
    kHitSound,        // a hit at any other factor up to 1
    kFastSound1,      // a meeting above 1: two sounds
    kFastSound2,
    kTableShare,
};

inline constexpr double kRunnerAction = 2;       // the runner's action at a hit, with argument 1
inline constexpr double kEffectsTime = 1000;     // ms until finParticle ends a hit's effects

template <class C>
struct Race {
    QelData C::*speedFactor;   // AID_1_616
    QelData C::*trackerCount;  // AID_1_494: trackers 1 to this number are looked up
    QelData C::*player;        // AID_PLAYER
    QelData C::*runnerPile;    // AID_4_690
    QelData C::*runnerCount;
    QelData C::*pileSizeExtra;
    QelData C::*index;         // the tracker number while loading
    QelData C::*runnerIndex;
    QelData C::*tracker;
    QelData C::*soundHandle;
    QelData C::*finTimer;
    QelData C::*runner;
};

// The routines' members of a race class that bears the names above.
template <class C>
constexpr Race<C> RaceOf() {
    return {.speedFactor = &C::speedFactor,
            .trackerCount = &C::trackerCount,
            .player = &C::player,
            .runnerPile = &C::runnerPile,
            .runnerCount = &C::runnerCount,
            .pileSizeExtra = &C::pileSizeExtra,
            .index = &C::index,
            .runnerIndex = &C::runnerIndex,
            .tracker = &C::tracker,
            .soundHandle = &C::soundHandle,
            .finTimer = &C::finTimer,
            .runner = &C::runner};
}

// OnLoad: the local user, then trackers 1 to trackerCount in turn; `found(number)` runs for
// each one that GETTRACKER finds (the tracker in its member).
template <class C, class Found>
bool OnLoad(C& self, const Race<C>& r, Found found) {
    if (!self.surface) return false;
    self.*r.player = LocalUser(self);
    QelData& index = self.*r.index;
    QelData& tracker = self.*r.tracker;
    for (index = QelData(1.0); index < qel::ByValue(self.*r.trackerCount) + QelData(1.0); index = index + QelData(1.0)) {
        self.lpi(qel::lpi::GETTRACKER, qel::OwnObject(self), index, qel::InOut(tracker));
        if (!qel::IsFree(tracker)) found(qel::Case(index));
    }
    return true;
}

// addHaie, run by ITER for each element of a hurdle tracker (value 0): every runner watched
// against it.
template <class C>
bool AddHaie(C& self, const _UNIPARAM* p, const Race<C>& r) {
    if (!self.surface) return false;
    const QelData& hurdle = qel::Arg(p, 0);
    QelData& runner = self.*r.runner;
    CountPile(self, self.*r.runnerPile, self.*r.pileSizeExtra, self.*r.runnerCount);
    WalkPile(self.*r.runnerPile, self.*r.runnerIndex, self.*r.runnerCount, runner,
             [&] { self.lpi(qel::lpi::WATCH, runner, hurdle, 0, -1, 1); });
    return true;
}

// OnEvent: a runner (value 0) met a hurdle; an event whose code (value 2) is not 0 is no
// meeting. `hitEffects` is the variant's part of a hit.
template <class C, class HitEffects>
bool OnEvent(C& self, const _UNIPARAM* p, const Race<C>& r, HitEffects hitEffects) {
    if (!self.surface) return false;
    if (qel::Case(qel::Arg(p, 2)) != 0) return true;
    const QelData& runner = qel::Arg(p, 0);
    const QelData factor = qel::ByValue(self.*r.speedFactor);
    QelData& sound = self.*r.soundHandle;
    self.lpi(qel::lpi::CHANGEMOVINGANIMATIONSPEEDS, runner, factor);
    if (!(factor <= QelData(1.0))) {
        self.lpi(qel::lpi::SOUNDSTART2, self.key(kFastSound1), 50, 50, 100, 0, 0, 0, qel::InOut(sound));
        self.lpi(qel::lpi::SOUNDSTART2, self.key(kFastSound2), 50, 50, 100, 0, 0, 0, qel::InOut(sound));
        return true;
    }
    hitEffects(runner);
    if (factor == QelData(0.59))
        self.lpi(qel::lpi::SOUNDSTART2, self.key(kSlowSound), 50, 50, 100, 0, 0, 0, QelData());
    else if (factor == QelData(0.58))
        self.lpi(qel::lpi::SOUNDSTART2, self.key(kSlowerSound), 50, 50, 100, 0, 0, 0, qel::InOut(sound));
    else
        self.lpi(qel::lpi::SOUNDSTART2, self.key(kHitSound), 50, 50, 100, 0, 0, 0, qel::InOut(sound));
    self.lpi(qel::lpi::STARTLOGIC, self.key(kFinParticle), kEffectsTime, -1, qel::InOut(self.*r.finTimer));
    RequestAction(self.surface, runner, kRunnerAction, QelData(1.0));
    return true;
}

}  // namespace qel::shared::hurdle
