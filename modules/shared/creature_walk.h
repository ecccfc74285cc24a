#pragma once
// The body routines of the creatures (the companions, the Pibuos, the Zeda and the characters
// built after them), which each holds as script methods of its own over its own members and
// identifier indexes: a body animation played by its entry number (Bouge) and its end (BougeFin,
// EndFlag of room_timed_ends.h on the animation number), the turn towards the player (SeTourner),
// the walk description and the start and end of a walk, the fruit's reach while walking to it,
// and the measure of how far a walking creature moved since the last look.
//
//   constexpr qel::shared::Standing<C> kStanding{.animations = &C::AID_4_542, .identifier = &C::scratch1,
//                                                .handle = &C::exprId};
//   constexpr qel::shared::Turning<C> kTurning{.avatar = &C::userAvatar, .angle = &C::scratch1,
//                                              .size = &C::scratch2, .standing = kStanding};
//   bool C::SeTourner(_UNIPARAM*) { return qel::shared::SeTourner(*this, kTurning); }
//   bool C::BougeFin(_UNIPARAM*) { return qel::shared::EndFlag(*this, animNumber); }
#include <cstdint>

#include "QelData.h"
#include "qel/dex.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// ---------------------------------------------------------------- animations

inline constexpr int32_t kStandingAnimation = 19;  // entry of the animation pile

template <class C>
struct BodyAnimation {
    QelData C::*number;      // entry of the animation pile asked for; 0: none plays or is asked for
    QelData C::*speed;       // STARTANIM [1]
    QelData C::*repeat;      // STARTANIM [4]
    QelData C::*handle;      // the animation's handle, given to STOPANIM before the next one
    QelData C::*animations;  // the animation pile
    QelData C::*identifier;  // takes the entry played (a scratch value)
    QelData C::*walking;     // 1 while the creature walks
    int32_t endKey;          // identifier index of BougeFin, which frees the number again
    // Where the FLOOR entry point rounds the number down first, for a creature whose script reads
    // the entry so (the Zeda); without it the number is rounded down in place.
    QelData C::*floorSlot = nullptr;
};

// Entry n of a pile into a member, n rounded down, through the FLOOR entry point when a slot is given.
template <class C>
void TakeEntry(C& self, const QelData& pile, const QelData& n, QelData& into, QelData* floorSlot) {
    if (!floorSlot) {
        pile.PileEntry(qel::Floor(n), into);
        return;
    }
    self.lpi(qel::lpi::FLOOR, n, qel::InOut(*floorSlot));
    pile.PileEntry(qel::Floor(*floorSlot), into);
}
template <class C>
void TakeEntry(C& self, const QelData& pile, const QelData& n, QelData& into, QelData C::*floorSlot) {
    TakeEntry(self, pile, n, into, floorSlot ? &(self.*floorSlot) : nullptr);
}

// What Bouge does with a request while the creature walks: the companions drop it (the number
// goes back to 0), the Zeda keeps it; the Pibuos keep it too and play nothing unless one is asked.
enum class BougeRule { DropWhileWalking, KeepWhileWalking, StandingAndAsked };

template <class C>
bool Bouge(C& self, const BodyAnimation<C>& r, BougeRule rule) {
    if (!self.surface) return false;
    const bool standing = self.*r.walking == QelData(0.0);
    if (!standing) {
        if (rule == BougeRule::DropWhileWalking) self.*r.number = QelData(0.0);
        return true;
    }
    if (rule == BougeRule::StandingAndAsked && !(self.*r.number > QelData(0.0))) return true;
    // The stop of the animation this one replaces may run that one's end, which frees the number:
    // the request is kept across it.
    const QelData asked = self.*r.number;
    self.lpi(qel::lpi::STOPANIM, qel::InOut(self.*r.handle));
    self.*r.number = asked;
    TakeEntry(self, self.*r.animations, self.*r.number, self.*r.identifier, r.floorSlot);
    self.lpi(qel::lpi::STARTANIM, self.*r.identifier, self.*r.speed, 0, 1, self.*r.repeat, 2, qel::InOut(self.*r.handle),
             self.key(r.endKey));
    return true;
}

// The standing animation, with no method at its end.
template <class C>
struct Standing {
    QelData C::*animations;
    QelData C::*identifier;  // takes the entry (a scratch value)
    QelData C::*handle;      // a handle slot shared with other routines
};

template <class C>
void PlayStanding(C& self, const Standing<C>& r) {
    (self.*r.animations).PileEntry(kStandingAnimation, self.*r.identifier);
    self.lpi(qel::lpi::STARTANIM, self.*r.identifier, 1, 0, 1, 2, 1, qel::InOut(self.*r.handle), QelData());
}

// ---------------------------------------------------------------- turning

inline constexpr double kTurnThreshold = 5;  // degrees: a smaller angle is not worth a turn

template <class C>
struct Turning {
    QelData C::*avatar;  // the local player's avatar
    QelData C::*angle;   // the angle towards it about the vertical (a scratch value)
    QelData C::*size;    // its absolute value (a scratch value)
    Standing<C> standing;
    bool stand = true;   // false: the turn alone, with no standing animation after it
};

// Turns the standing creature towards the player by the angle the engine gives, in one second,
// then plays the standing animation again; at 5 degrees or less it does nothing.
template <class C>
bool SeTourner(C& self, const Turning<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(GETROTATIONANGLE, self.*r.avatar, 0, 1, 0, 0, qel::InOut(self.*r.angle));
    self.lpi(ABS, self.*r.angle, qel::InOut(self.*r.size));
    if (self.*r.size > QelData(kTurnThreshold)) {
        self.lpi(STARTANIMROTATE, qel::OwnObject(self), 0, 1, 0, self.*r.angle, 1, 1, 1, 1,
                 qel::InOut(self.*r.standing.handle), QelData());
        if (r.stand) PlayStanding(self, r.standing);
    }
    return true;
}

// ---------------------------------------------------------------- walks

// The displacement of every creature walk: the movement codes, the target and the animation it
// walks with, joined in this order.
inline QelData WalkDescription(const QelData& target, const QelData& animation) {
    using namespace qel::dex;
    return Dex(DEX_LEAD) + Dex(DEX_GOTO) + Dex(DEX_TARGET) + target + Dex(DEX_ANIMATION) + animation;
}

template <class C>
void StartDex(C& self, const QelData& target, const QelData& animation, QelData& handle, const QelData& endKey) {
    self.lpi(qel::lpi::STARTDEX, WalkDescription(target, animation), qel::InOut(handle), endKey);
}

inline constexpr double kWalkTurnDelay = 920;  // ms after a walk ends, and then again and again

// Setting off on the walk its caller chose: no more turning, the walk with its end method, no
// more walk choices, and the walk's time-out.
template <class C>
struct WalkStart {
    int32_t seTournerKey, finMarcheKey, marcheKey;
    QelData C::*target;
    QelData C::*animation;
    QelData C::*dexHandle;
    QelData C::*endKey;    // takes the key of FinMarche
    QelData C::*walking;   // becomes 1
    QelData C::*slot;      // by-reference slot of the time-out's STARTLOGIC
    QelData C::*timeout = nullptr;  // where the time-out is kept before it is armed, if anywhere
};

template <class C>
void SetOff(C& self, const WalkStart<C>& r, double timeout) {
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.seTournerKey));
    self.*r.endKey = self.key(r.finMarcheKey);
    StartDex(self, self.*r.target, self.*r.animation, self.*r.dexHandle, self.*r.endKey);
    self.*r.walking = QelData(1.0);
    self.lpi(STOPLOGIC, self.key(r.marcheKey));
    QelData delay(timeout);
    if (r.timeout) delay = self.*r.timeout = QelData(timeout);
    self.lpi(STARTLOGIC, self.key(r.finMarcheKey), delay, -1, qel::InOut(self.*r.slot));
}

// The end of a walk: its time-out (and the fruit's watch) cancelled, the displacement stopped,
// the standing animation, the turn towards the player every 920 ms, the usual approach distance
// back and the next walk choice after a delay.
template <class C>
struct WalkEnd {
    int32_t ownKey;
    int32_t testFruitKey;  // -1: the creature does not watch a fruit's reach
    int32_t seTournerKey, marcheKey;
    double marcheDelay;
    QelData C::*dexHandle;
    QelData C::*walking;
    QelData C::*approach;       // the current walk's approach distance ...
    QelData C::*usualApproach;  // ... set back to the usual one
    Standing<C> standing;
    bool stand = true;  // false: the creature stops where it is without its standing animation
};

template <class C>
bool FinMarche(C& self, const WalkEnd<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.lpi(STOPLOGIC, self.key(r.ownKey));
    if (r.testFruitKey >= 0) self.lpi(STOPLOGIC, self.key(r.testFruitKey));
    self.lpi(STOPDEX, qel::InOut(self.*r.dexHandle));
    if (r.stand) PlayStanding(self, r.standing);
    self.lpi(STARTLOGIC, self.key(r.seTournerKey), kWalkTurnDelay, -1, QelData());
    self.*r.walking = QelData(0.0);
    self.*r.approach = self.*r.usualApproach;
    self.lpi(STARTLOGIC, self.key(r.marcheKey), r.marcheDelay, -1, QelData());
    return true;
}

// While walking to a fruit: the walk ends when the fruit is farther than its reach.
template <class C, class DistanceName>
bool TestFruit(C& self, DistanceName distance, const QelData& fruit, QelData& measured, double reach) {
    if (!self.surface) return false;
    self.lpi(distance, qel::OwnObject(self), fruit, qel::InOut(measured));
    if (measured > QelData(reach)) self.FinMarche(nullptr);
    return true;
}

// How far a walking creature moved in x and z together since its position was last refreshed:
// x and z are the position values of the room base that UPDATEPOSITION refreshes, the last ones
// are kept first, and the two moves come back in dx and dz.
template <class C>
QelData MovedSinceLastLook(C& self, const QelData& x, const QelData& z, QelData& lastX, QelData& lastZ, QelData& dx,
                           QelData& dz) {
    lastX = x;
    lastZ = z;
    self.lpi(qel::lpi::UPDATEPOSITION, qel::OwnObject(self), 1);
    self.lpi(qel::lpi::ABS, lastX - x, qel::InOut(dx));
    self.lpi(qel::lpi::ABS, lastZ - z, qel::InOut(dz));
    return dx + dz;
}

inline constexpr double kStuckMove = 20;  // a walk that moved less than this since the last look is stuck

}  // namespace qel::shared
