#pragma once
// The obstacles of the obstacle courses, as every obstacle module holds them: the reference
// obstacle (basic_log_obstacle_1_9) and the class body of the other twenty-four. An obstacle
// gathers its passing zones and visible parts from trackers 12 and 10 of its own object, fades
// its parts in, and on its course controller's signal is rebuilt or armed; armed, it watches the
// local player's mount against its own zone and its passing zones, and reports a passing to the
// controller. Each module names its members and key indexes once:
//
//   constexpr qel::shared::obstacle::Obstacle<C> kObstacle{.signal = &C::signal, ...,
//       .replaceMontureKey = C::kReplaceMonture, .zoneSound = C::kZoneSound, ...};
//   bool C::InitWatch(_UNIPARAM*) { return qel::shared::obstacle::InitWatch(*this, kObstacle); }
//
// The course protocol, both sides: the controller writes kRebuild or kArm into AID_BASIC_SIGNAL
// of each of its obstacles; an obstacle that is passed writes its own object into the
// controller's AID_PASSED_OBSTACLE, then kPassed into its AID_BASIC_SIGNAL, so that the
// obstacle is in place when the signal's change message is handled.
#include <cstdint>

#include "QelData.h"
#include "effect_routines.h"
#include "pile_walk.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared::obstacle {

inline constexpr double kRebuild = 1;  // controller to obstacle: fade the parts in again
inline constexpr double kArm = 2;      // controller to obstacle: watch the mount
inline constexpr double kPassed = 1;   // obstacle to controller: AID_PASSED_OBSTACLE is passed
inline constexpr double kEffectsTime = 610;  // ms a reaction's particle effects run

template <class C>
struct Obstacle {
    QelData C::*signal;       // AID_BASIC_SIGNAL
    QelData C::*passZones;    // AID_OBJECT_PILE: tracker 12's elements
    QelData C::*parts;        // AID_4_494: tracker 10's elements
    QelData C::*passEffects;  // AID_4_542
    QelData C::*passRates;    // AID_4_499: entry i is the rate of pass effect i
    QelData C::*player;       // AID_PLAYER: its AID_PLAYER_MOUNT is the mount watched
    QelData C::*ownZone;      // AID_WATCH_ZONE
    QelData C::*passed;       // AID_1_43
    QelData C::*placement;    // AID_1_494: the mount's parent when it is put back
    QelData C::*controller;   // AID_1_507
    QelData C::*watchedMount;
    QelData C::*pileCount;
    QelData C::*pileExtra;
    QelData C::*currentEffect;
    QelData C::*currentPart;
    QelData C::*pileIndex;
    QelData C::*currentRate;
    int32_t initCollisionKey;
    int32_t initRateKey;
    int32_t stopParticulesKey;
    int32_t replaceMontureKey;
    int32_t zoneSound;        // played when the mount enters the own zone
    int32_t firstPassSound;   // the passing's sounds (the second one in courses 1 and 3 only)
    int32_t secondPassSound = -1;
    // The reference obstacle's zone effects, lit when the mount enters its own zone and put out
    // by the method at stopZoneParticulesKey; the others have none.
    QelData C::*zoneEffects = nullptr;
    QelData C::*zoneRates = nullptr;
    int32_t stopZoneParticulesKey = -1;
};

// The routines' members of an obstacle class that bears the names above (and their indexes as
// kInitCollision ... kSecondPassSound); the reference obstacle adds its zone effects to them.
template <class C>
constexpr Obstacle<C> ObstacleOf() {
    return {.signal = &C::signal,
            .passZones = &C::passZones,
            .parts = &C::parts,
            .passEffects = &C::passEffects,
            .passRates = &C::passRates,
            .player = &C::player,
            .ownZone = &C::ownZone,
            .passed = &C::passed,
            .placement = &C::placement,
            .controller = &C::controller,
            .watchedMount = &C::watchedMount,
            .pileCount = &C::pileCount,
            .pileExtra = &C::pileExtra,
            .currentEffect = &C::currentEffect,
            .currentPart = &C::currentPart,
            .pileIndex = &C::pileIndex,
            .currentRate = &C::currentRate,
            .initCollisionKey = C::kInitCollision,
            .initRateKey = C::kInitRate,
            .stopParticulesKey = C::kStopParticules,
            .replaceMontureKey = C::kReplaceMonture,
            .zoneSound = C::kZoneSound,
            .firstPassSound = C::kFirstPassSound,
            .secondPassSound = C::kSecondPassSound};
}

// The mount, read anew from the player at each use.
template <class C>
QelData Mount(C& self, const Obstacle<C>& r) {
    return qel::AttributeOf(self.surface, self.*r.player, qel::aid::AID_PLAYER_MOUNT);
}

// GETPILESIZE of the pile, then its entries in order into `entry`, `step` running for each.
template <class C, class Step>
void Walk(C& self, const Obstacle<C>& r, const QelData& pile, QelData& entry, Step step) {
    CountPile(self, pile, self.*r.pileExtra, self.*r.pileCount);
    WalkPile(pile, self.*r.pileIndex, self.*r.pileCount, entry, step);
}

// The effects of a pile lit each at the rate of its entry in the rate pile; `beforeRate` runs
// for each effect between the reads of the effect and of its rate.
template <class C, class BeforeRate>
void Burst(C& self, const Obstacle<C>& r, const QelData& effects, const QelData& rates, BeforeRate beforeRate) {
    QelData& effect = self.*r.currentEffect;
    Walk(self, r, effects, effect, [&] {
        beforeRate();
        rates.PileEntry(qel::Floor(self.*r.pileIndex), self.*r.currentRate);
        self.lpi(qel::lpi::FXSETPARAM, effect, 0, self.*r.currentRate, -1000, -1000, -1000);
    });
}
template <class C>
void Burst(C& self, const Obstacle<C>& r, const QelData& effects, const QelData& rates) {
    Burst(self, r, effects, rates, [] {});
}

// Activation: the local user is the player, then the obstacle is gathered and built.
template <class C>
bool LogicActivate(C& self, const Obstacle<C>& r) {
    if (!self.surface) return false;
    self.*r.player = LocalUser(self);
    self.InitObstacle(nullptr);
    self.BuildObstacle(nullptr);
    return true;
}

// The passing zones from tracker 12's elements, the parts from tracker 10's.
template <class C>
bool InitObstacle(C& self, const Obstacle<C>& r) {
    if (!self.surface) return false;
    QelData& tracker = self.*r.currentEffect;
    self.lpi(qel::lpi::GETTRACKER, qel::OwnObject(self), 12, qel::InOut(tracker));
    self.lpi(qel::lpi::ITER, tracker, self.key(r.initCollisionKey));
    self.lpi(qel::lpi::GETTRACKER, qel::OwnObject(self), 10, qel::InOut(tracker));
    self.lpi(qel::lpi::ITER, tracker, self.key(r.initRateKey));
    return true;
}

// InitCollision and InitRate: the element ITER hands over goes behind whatever the pile holds,
// so the pile keeps the tracker's order and a later activation adds the elements again after it.
template <class C>
bool AddTrackerElement(C& self, const _UNIPARAM* p, QelData& pile) {
    if (!self.surface) return false;
    pile.PileAppend(qel::Arg(p, 0));
    return true;
}

// Every part faded in.
template <class C>
bool BuildObstacle(C& self, const Obstacle<C>& r) {
    if (!self.surface) return false;
    QelData& part = self.*r.currentPart;
    Walk(self, r, self.*r.parts, part, [&] { self.lpi(qel::lpi::FXSHOWHIDE, part, 3, 100, 100, 100, 1000, QelData(), QelData()); });
    return true;
}

// Armed: the mount is watched against the own zone and against the whole pile of passing zones.
template <class C>
bool InitWatch(C& self, const Obstacle<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::WATCH, Mount(self, r), qel::ByValue(self.*r.ownZone), 0, -1, 1);
    self.lpi(qel::lpi::WATCH, Mount(self, r), self.*r.passZones, 0, -1, 1);
    self.*r.watchedMount = Mount(self, r);
    return true;
}

// The controller's signal, read from the member: 1 rebuilds, 2 arms; whatever changed, the
// signal goes back to 0 without a second message.
template <class C>
bool OnValueChanged(C& self, const _UNIPARAM* p, const Obstacle<C>& r) {
    if (!self.surface) return false;
    const bool signalled = qel::Arg(p, 0) == qel::Aid(qel::aid::AID_BASIC_SIGNAL);
    if (signalled && qel::ByValue(self.*r.signal) == QelData(kRebuild)) self.BuildObstacle(nullptr);
    if (signalled && qel::ByValue(self.*r.signal) == QelData(kArm)) self.InitWatch(nullptr);
    self.*r.signal = QelData(0.0);
    return true;
}

// The effects of a pile put out, once, whatever runs of the method are still pending.
template <class C>
bool StopParticules(C& self, const Obstacle<C>& r, int32_t ownKey, const QelData& effects) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    QelData& effect = self.*r.currentEffect;
    Walk(self, r, effects, effect, [&] { self.lpi(qel::lpi::FXSETPARAM, effect, 0, 0, -1000, -1000, -1000); });
    return true;
}

enum class FadeIn : bool { No, Yes };

// The mount put back under the placement object (faded in unless the module leaves it out);
// the mount of the last arming is no longer marked caught.
template <class C>
bool ReplaceMonture(C& self, const Obstacle<C>& r, FadeIn fadeIn) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.replaceMontureKey));
    self.lpi(qel::lpi::SETPARENT, Mount(self, r), qel::ByValue(self.*r.placement));
    self.lpi(qel::lpi::SETPOSITION, Mount(self, r), 5, 0, 0, 0);
    if (fadeIn == FadeIn::Yes) self.lpi(qel::lpi::FXSHOWHIDE, Mount(self, r), 3, 100, 100, 100, 500, QelData(), QelData());
    qel::SetAttributeOf(self.surface, self.*r.watchedMount, qel::aid::AID_1_379, QelData(0.0));
    return true;
}

// The first steps of every obstacle's watch event: the own zone is no longer watched, and when
// the mount entered it (value 1), its sound plays and the zone effects, where there are, light
// for a moment. Whether it was the own zone.
template <class C>
bool EnteredOwnZone(C& self, const _UNIPARAM* p, const Obstacle<C>& r) {
    self.lpi(qel::lpi::WATCH, Mount(self, r), qel::ByValue(self.*r.ownZone), 0, -1, 0);
    if (!(qel::Arg(p, 1) == qel::ByValue(self.*r.ownZone))) return false;
    self.lpi(qel::lpi::SOUNDSTART2, self.key(r.zoneSound), 50, 50, 95, 0, 0, 150, QelData());
    if (r.zoneEffects) {
        Burst(self, r, self.*r.zoneEffects, self.*r.zoneRates);
        self.lpi(qel::lpi::STARTLOGIC, self.key(r.stopZoneParticulesKey), kEffectsTime, -1, QelData());
    }
    return true;
}

// The report of a passing: the controller is told (the obstacle before the signal), and the
// obstacle marks itself passed without a message.
template <class C>
void ReportPassed(C& self, const Obstacle<C>& r) {
    const QelData controller = qel::ByValue(self.*r.controller);
    qel::SetAttributeOf(self.surface, controller, qel::aid::AID_PASSED_OBSTACLE, qel::OwnObject(self));
    qel::SetAttributeOf(self.surface, controller, qel::aid::AID_BASIC_SIGNAL, QelData(kPassed));
    self.*r.passed = QelData(1.0);
}

// The watch event of the obstacles of courses 1 and 3 and of the reference obstacle: a passing
// plays two sounds, fades the parts out, ends the watch of the passing zones, lights the pass
// effects for a moment and is reported.
template <class C>
bool OnEvent(C& self, const _UNIPARAM* p, const Obstacle<C>& r) {
    if (!self.surface) return false;
    if (EnteredOwnZone(self, p, r)) return true;
    self.lpi(qel::lpi::SOUNDSTART2, self.key(r.firstPassSound), 50, 50, 85, 0, 0, 0, QelData());
    self.lpi(qel::lpi::SOUNDSTART2, self.key(r.secondPassSound), 30, 50, 85, 0, 0, 0, QelData());
    QelData& part = self.*r.currentPart;
    Walk(self, r, self.*r.parts, part, [&] { self.lpi(qel::lpi::FXSHOWHIDE, part, 2, 100, 100, 100, 1000, QelData(), QelData()); });
    self.lpi(qel::lpi::WATCH, Mount(self, r), self.*r.passZones, 0, -1, 0);
    Burst(self, r, self.*r.passEffects, self.*r.passRates);
    self.lpi(qel::lpi::STARTLOGIC, self.key(r.stopParticulesKey), kEffectsTime, -1, QelData());
    ReportPassed(self, r);
    return true;
}

}  // namespace qel::shared::obstacle
