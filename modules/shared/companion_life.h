#pragma once
// The life of the pet companions between the player's clicks, which the eight-species companion
// and the Zeda companion hold (and the Zeda, for the tick's tail and the mood step) over their own
// members and keys:
// - the behaviour tick's parts: the idle animation of the cool-down, the needs that grow, the tail
//   (speech effects off, time since the last click and the last line, the chatter) and the watch
//   over a walk (stuck, or a new fruit near);
// - the mood step (HumeurReduc): excitement ebbs, the urge to walk grows and, past 6, a walk is looked for;
// - the play on a spot: Japparais, FinJeJoue, ReactiveJeu, and CheckShow, which puts the companion
//   back on its anchor, and the player's avatar back on its home, whenever either is not shown;
// - the engine event (OnEvent): a fixed line, a need drops, the walk ends and a partner is signalled.
//
//   constexpr qel::shared::MoodEbb<C> kMood{.excitement = &C::excitement, .walkUrge = &C::restlessness,
//                                           .walking = &C::walking};
//   bool C::HumeurReduc(_UNIPARAM*) { return qel::shared::HumeurReduc(*this, kMood); }
#include <array>
#include <cstdint>

#include "QelData.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_placement.h"

namespace qel::shared {

// ---------------------------------------------------------------- the behaviour tick

inline constexpr double kFarAvatar = 2000;   // farther, only animation 29 may play
inline constexpr double kIdleChance = 50;    // of the ticks that may play an idle animation
inline constexpr double kFarIdleChance = 15;
inline constexpr double kFarIdleAnimation = 29;
inline constexpr double kMaxNeed = 100;

// An idle animation: its entry, speed and STARTANIM [4], and the entry a further draw below 50
// puts in its place (0: none).
struct IdleRow {
    double number, speed, repeat, alternative;
};
inline constexpr std::array<IdleRow, 4> kCompanionIdles = {
    {{45, 0.8, 1, 0}, {19, 1, 2, 0}, {42, 0.7, 1, 41}, {46, 0.7, 1, 45}}};

template <class C>
struct IdleAnimation {
    QelData C::*avatarDistance;  // measured at the start of the tick
    QelData C::*draw;            // a scratch value for the draws
    QelData C::*floorResult;
    QelData C::*number, C::*speed, C::*repeat;  // the animation asked of Bouge
    std::array<IdleRow, 4> rows;                // for k = 1 to 4, each a quarter of the time
};

// Half of the ticks that reach it play an idle animation: with the avatar beyond 2000 only
// animation 29, on 15 % of those ticks; otherwise one of the four rows.
template <class C>
void PlayIdle(C& self, const IdleAnimation<C>& r) {
    QelData& draw = self.*r.draw;
    draw = QelData(C::Random100());
    if (!(draw < QelData(kIdleChance))) return;
    auto ask = [&](const IdleRow& row) {
        self.*r.number = QelData(row.number);
        self.*r.speed = QelData(row.speed);
        self.*r.repeat = QelData(row.repeat);
    };
    if (self.*r.avatarDistance > QelData(kFarAvatar)) {
        draw = QelData(C::Random100());
        if (!(draw < QelData(kFarIdleChance))) return;
        ask({kFarIdleAnimation, 1, 1, 0});
        self.Bouge(nullptr);
        return;
    }
    draw = QelData(C::Random100());
    draw = QelData(1.0) + draw * (QelData(4.0) - QelData(0.01)) / QelData(100.0);
    self.lpi(qel::lpi::FLOOR, draw, qel::InOut(self.*r.floorResult));
    const int32_t k = qel::Case(self.*r.floorResult);
    const IdleRow& row = r.rows[static_cast<size_t>(k >= 1 && k <= 4 ? k - 1 : 1)];
    ask(row);
    if (row.alternative != 0) {
        draw = QelData(C::Random100());
        if (draw < QelData(kIdleChance)) self.*r.number = QelData(row.alternative);
    }
    self.Bouge(nullptr);
}

// A need grows by its step, up to 100.
inline void GrowNeed(QelData& need, double step) {
    need = need + QelData(step);
    if (need > QelData(kMaxNeed)) need = QelData(kMaxNeed);
}

inline constexpr double kTickTime = 3;      // what a tick adds to the time since the last click and line
inline constexpr double kMaxSilence = 100;  // at the cap the chatter starts its cycle again
inline constexpr double kChatterReach = 1000;
inline constexpr double kChatterAfter = 6;

template <class C>
struct TickTail {
    std::array<QelData C::*, 3> effects;  // the three speech effects (none for a creature without)
    QelData C::*sinceClick;
    QelData C::*silence;
    QelData C::*index;           // the speech's place in its cycle
    QelData C::*avatarDistance;
    QelData C::*draw;
    QelData C::*mode;            // the speech's reason: the chatter is 1
};

template <class C>
void QuietEffects(C& self, const std::array<QelData C::*, 3>& effects) {
    for (QelData C::*e : effects)
        if (e) self.lpi(qel::lpi::FXSETPARAM, self.*e, 0, 0, kEffectUnchanged, kEffectUnchanged, kEffectUnchanged);
}

// The speech effects stop puffing, the time since the last click and since the last line grow,
// and within 1000 of the avatar the creature chatters with a chance of a third of its silence.
template <class C>
void RunTickTail(C& self, const TickTail<C>& r) {
    QuietEffects(self, r.effects);
    self.*r.sinceClick = self.*r.sinceClick + QelData(kTickTime);
    QelData& silence = self.*r.silence;
    silence = silence + QelData(kTickTime);
    if (silence > QelData(kMaxSilence)) {
        silence = QelData(kMaxSilence);
        self.*r.index = QelData(0.0);
    }
    if (self.*r.avatarDistance < QelData(kChatterReach) && silence > QelData(kChatterAfter)) {
        self.*r.draw = QelData(C::Random100());
        if (self.*r.draw < silence / QelData(3.0)) {
            self.*r.mode = QelData(1.0);
            self.Parle(nullptr);
        }
    }
}

// ---------------------------------------------------------------- walk choices

// A kind of walk: its number (kept while the choice is made), the approach distance it sets (-1:
// the usual one), and the entry of the animation pile it walks with and its pace, plain and
// with a need above 90.
struct WalkKind {
    double kind, approach, animation, pace, needyAnimation, needyPace;
};
inline constexpr WalkKind kAnchorWalk{2, -1, 16, 0.7, 11, 1.3};
inline constexpr WalkKind kAvatarWalk{3, -1, 16, 0.7, 11, 0.6};
inline constexpr WalkKind kWanderWalk{10, -1, 6, 0.5, 11, 1.5};
inline constexpr double kWanderTimeout = 5010;  // ms; every other walk 30150
inline constexpr double kWalkTimeout = 30150;
inline constexpr double kFruitApproach = 10;
inline constexpr double kFruitPace = 0.5;
inline constexpr double kFruitAnimation = 16;
inline constexpr double kFruitWatch = 1533;  // ms between two looks at the fruit's reach

template <class C>
struct WalkChoice {
    QelData C::*kind;       // the kind chosen so far (0: none)
    QelData C::*target;     // the walk's target
    QelData C::*approach;   // AID_1_111
    QelData C::*usualApproach;  // AID_2_111
    QelData C::*pace;       // AID_1_705
    QelData C::*animationNumber;  // a scratch value: the entry it walks with
    QelData C::*animations;
    QelData C::*walkAnim;
    QelData C::*attention, C::*hunger;  // the needs
    QelData C::*fruit;      // AID_1_520
};

// A kind chosen: it replaces any chosen before in the same run.
template <class C>
void ChooseWalk(C& self, const WalkChoice<C>& r, const WalkKind& k, const QelData& target) {
    self.*r.kind = QelData(k.kind);
    self.*r.target = target;
    self.*r.approach = k.approach < 0 ? self.*r.usualApproach : QelData(k.approach);
    self.*r.animationNumber = QelData(k.animation);
    self.*r.pace = QelData(k.pace);
    if (self.*r.attention > QelData(kNeedy) || self.*r.hunger > QelData(kNeedy)) {
        self.*r.animationNumber = QelData(k.needyAnimation);
        self.*r.pace = QelData(k.needyPace);
    }
    (self.*r.animations).PileEntry(qel::Floor(self.*r.animationNumber), self.*r.walkAnim);
}

// The walk to a fruit, whose reach is then watched, with the same pace and animation whatever the needs.
template <class C>
void ChooseFruitWalk(C& self, const WalkChoice<C>& r, int32_t testFruitKey, QelData& slot) {
    self.lpi(qel::lpi::STARTLOGIC, self.key(testFruitKey), kFruitWatch, -1, qel::InOut(slot));
    self.*r.kind = QelData(1.0);
    self.*r.target = self.*r.fruit;
    self.*r.approach = QelData(kFruitApproach);
    self.*r.pace = QelData(kFruitPace);
    (self.*r.animations).PileEntry(static_cast<int32_t>(kFruitAnimation), self.*r.walkAnim);
}

// ---------------------------------------------------------------- the walk watch

inline constexpr double kStuckChance = 25;
inline constexpr double kFruitNear = 10000;
inline constexpr double kFruitChance = 10;

template <class C>
struct WalkWatch {
    QelData C::*walking;
    QelData C::*lastX, C::*lastZ;
    QelData C::*dx, C::*dz;   // scratch values: the moves in x and z
    QelData C::*fruit;        // AID_1_520
    QelData C::*walkTarget;
    QelData C::*distance;     // a scratch value: the fruit's distance
};

// While walking: a companion that moved less than 20 ends its walk on a quarter of the ticks;
// otherwise a fruit that is not the walk's target ends it when it lies within 10000 (and on one
// tick in ten in any case). x and z are the position values of the room base.
template <class C>
void WatchWalk(C& self, const WalkWatch<C>& r, const QelData& x, const QelData& z) {
    if (!(self.*r.walking == QelData(1.0))) return;
    const QelData moved = MovedSinceLastLook(self, x, z, self.*r.lastX, self.*r.lastZ, self.*r.dx, self.*r.dz);
    const double stuckDraw = C::Random100();
    if (moved < QelData(kStuckMove) && stuckDraw < kStuckChance) {
        self.FinMarche(nullptr);
        return;
    }
    if (self.*r.fruit == self.*r.walkTarget) return;
    self.lpi(qel::lpi::GETDISTANCE2D, qel::OwnObject(self), self.*r.fruit, qel::InOut(self.*r.distance));
    const double fruitDraw = C::Random100();
    if (self.*r.distance < QelData(kFruitNear) || fruitDraw < kFruitChance) self.FinMarche(nullptr);
}

// ---------------------------------------------------------------- the mood step

inline constexpr double kExcitementEbb = 1.5;
inline constexpr double kWalkUrgeGrowth = 1.5;
inline constexpr double kWalkUrgeToWalk = 6;

template <class C>
struct MoodEbb {
    QelData C::*excitement;
    QelData C::*walkUrge;
    QelData C::*walking;
    bool urgeCapped = true;  // the companions' urge stops at 100, the Zeda's grows on
};

template <class C>
bool HumeurReduc(C& self, const MoodEbb<C>& r) {
    if (!self.surface) return false;
    QelData& excitement = self.*r.excitement;
    if (excitement > QelData(0.0)) {
        excitement = excitement - QelData(kExcitementEbb);
        if (excitement < QelData(0.0)) excitement = QelData(0.0);
    }
    QelData& urge = self.*r.walkUrge;
    urge = urge + QelData(kWalkUrgeGrowth);
    if (r.urgeCapped && urge > QelData(kMaxNeed)) urge = QelData(kMaxNeed);
    if (self.*r.walking == QelData(0.0) && urge > QelData(kWalkUrgeToWalk)) self.Marche(nullptr);
    return true;
}

// ---------------------------------------------------------------- play and visibility

inline constexpr double kCompanionRest = 12080;  // ms of cool-down after a play

template <class C>
struct Play {
    int32_t japparaisKey, finJeJoueKey, reactiveJeuKey;
    QelData C::*anchor;     // AID_1_727: where the companion stays when it does not play
    QelData C::*home;       // AID_1_507: where the player's avatar is put back
    QelData C::*avatar;
    QelData C::*playState;  // 0 ready, 2 or 3 playing, -1 cool-down
    QelData C::*playSpot;
    QelData C::*shown;      // a scratch value: ISSHOWN's answer
};

// The companion shows up on its play spot (once per start).
template <class C>
bool Japparais(C& self, const Play<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.japparaisKey));
    FadeInOnto(self, qel::OwnObject(self), self.*r.playSpot);
    return true;
}

// The end of the play: back on the anchor, and the cool-down.
template <class C>
bool FinJeJoue(C& self, const Play<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.finJeJoueKey));
    QelData own = qel::OwnObject(self);
    PlacePlayer(self, own, [&]() -> const QelData& { return self.*r.anchor; });
    self.*r.playState = QelData(-1.0);
    self.lpi(qel::lpi::STARTLOGIC, self.key(r.reactiveJeuKey), kCompanionRest, -1, QelData());
    return true;
}

template <class C>
bool ReactiveJeu(C& self, const Play<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.reactiveJeuKey));
    self.*r.playState = QelData(0.0);
    return true;
}

// ISSHOWN answers 0 or -1 for an object that is not shown.
template <class C>
bool NotShown(C& self, const QelData& object, QelData& shown) {
    self.lpi(qel::lpi::ISSHOWN, object, qel::InOut(shown));
    return shown == QelData(0.0) || shown == QelData(-1.0);
}

// Puts the companion back on its anchor, and the player's avatar back on its home, whichever is
// not shown; either ends the play state, whatever it was.
template <class C>
bool CheckShow(C& self, const Play<C>& r) {
    if (!self.surface) return false;
    if (NotShown(self, qel::OwnObject(self), self.*r.shown)) {
        QelData own = qel::OwnObject(self);
        PlacePlayer(self, own, [&]() -> const QelData& { return self.*r.anchor; });
        self.*r.playState = QelData(0.0);
    }
    if (NotShown(self, self.*r.avatar, self.*r.shown)) {
        PlacePlayer(self, self.*r.avatar, [&]() -> const QelData& { return self.*r.home; });
        self.*r.playState = QelData(0.0);
    }
    return true;
}

// ---------------------------------------------------------------- the engine event

inline constexpr double kEventLine = 67;  // the entry said
inline constexpr double LOGTOASP_MOOD = 90;  // the page event of the mood report

template <class C>
struct CompanionEvent {
    QelData C::*partner;  // AID_1_494: signalled with AID_TRACKER_SIGNAL = 1
    QelData C::*need;     // AID_1_345: drops, not below 0
    double needDrop;
    QelData C::*dexHandle;
};

// An event whose third value is not 0 changes nothing (a missing value reads empty, which is 0).
template <class C>
bool OnEvent(C& self, const _UNIPARAM* p, const CompanionEvent<C>& r, const Speech<C>& speech) {
    if (!self.surface) return false;
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    qel::SetAttributeOf(self.surface, self.*r.partner, qel::aid::AID_TRACKER_SIGNAL, QelData(1.0));
    SayLine(self, speech, kEventLine);
    QelData& need = self.*r.need;
    need = need - QelData(r.needDrop);
    if (need < QelData(0.0)) need = QelData(0.0);
    self.lpi(qel::lpi::STOPDEX, qel::InOut(self.*r.dexHandle));
    self.FinMarche(nullptr);
    return true;
}

}  // namespace qel::shared
