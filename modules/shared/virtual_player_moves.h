#pragma once
// The walking and looking of the virtual players on the avatar base: starting a walk, ending
// it, turning to look about and ending the turn. Every virtual player runs them alike on its
// own variables and with its own end keys; `m` is the avatar base's member array (scratch,
// target, animations...), the other references are the player's own variables.
#include "joueur_log.h"
#include "qel/dex.h"
#include "qel/lpi_names.h"
#include "qel/values.h"

namespace qel::shared::virtual_player {

// States of the activity loop.
enum State : int32_t { kAbsent = 0, kIdle = 1, kWalk = 2, kLook = 3 };
inline QelData StateValue(State s) { return QelData(static_cast<double>(s)); }

// Entries of the animation pile the moves play.
inline constexpr int32_t kLookAnimation = 32, kWalkAnimation = 35, kStandAnimation = 50;

using M = Cjoueur_log;

// A destination drawn among entries 1 to `count` of the pile into m[target], after the walk
// value the engine reads (200 + 8 × a draw).
template <class C>
void DrawDestination(C& self, QelData* m, const QelData& destinations, QelData& walkDraw, double count) {
    m[M::scratch] = QelData(C::Random100());
    walkDraw = QelData(200 + 8 * m[M::scratch].GetDoubleValue());
    m[M::scratch] = QelData(C::Random100());
    self.lpi(qel::lpi::FLOOR, m[M::scratch].GetDoubleValue() * count / 101 + 1, qel::InOut(m[M::scratch]));
    destinations.PileEntry(qel::Floor(m[M::scratch]), m[M::target]);
}

// The walk animation of a new destination into m[pickedAnimation]: the usual one, above a
// draw of 80 the second, above 90 the third.
template <class C>
void PickWalkAnimation(QelData* m) {
    m[M::scratch] = QelData(C::Random100());
    const double draw = m[M::scratch].GetDoubleValue();
    m[M::pickValue] = QelData(draw > 90 ? 45.0 : draw > 80 ? 39.0 : double{kWalkAnimation});
    m[M::animationPile].PileEntry(qel::Floor(m[M::pickValue]), m[M::pickedAnimation]);
}

// STARTDEX toward m[target], moving with m[pickedAnimation]; the walk ends in the method at
// endIndex, and its handle is kept in walkHandle.
template <class C>
void StartWalk(C& self, QelData* m, QelData& walkHandle, int32_t endIndex) {
    m[M::endKey] = self.key(endIndex);
    self.lpi(qel::lpi::STARTDEX, qel::dex::GoTo(m[M::target], m[M::pickedAnimation]), qel::InOut(walkHandle),
             m[M::endKey]);
}

// The standing animation after a walk or a turn.
template <class C>
void Stand(C& self, QelData* m) {
    m[M::animationPile].PileEntry(kStandAnimation, m[M::target]);
    self.lpi(qel::lpi::STARTANIM, m[M::target], 0.4, 0, 1, 1, 3, qel::InOut(m[M::bodyAnimHandle]), QelData());
}

// The end of a walk (by the engine or cut short): standing, then the state `usual`, or
// `other` when a draw falls below `otherChance`.
template <class C>
void EndWalk(C& self, QelData* m, QelData& walkHandle, QelData& nextState, State usual = kIdle, State other = kLook,
             double otherChance = 80) {
    walkHandle = QelData(0.0);
    Stand(self, m);
    nextState = StateValue(usual);
    m[M::scratch] = QelData(C::Random100());
    if (m[M::scratch].GetDoubleValue() < otherChance) nextState = StateValue(other);
}

// A turn of 90 to 190 degrees about the vertical axis, always the same way, ending in the
// method at endIndex; lookFlag is 1 while it runs.
template <class C>
void Look(C& self, QelData* m, QelData& lookFlag, int32_t endIndex) {
    m[M::scratch] = QelData(90 + C::Random100());
    m[M::endKey] = self.key(endIndex);
    self.lpi(qel::lpi::STARTANIMROTATE, qel::OwnObject(self), 0, 1, 0, m[M::scratch], 1, 1, 1, 1,
             qel::InOut(lookFlag), m[M::endKey]);
    lookFlag = QelData(1.0);
    m[M::animationPile].PileEntry(kLookAnimation, m[M::scratch]);
    self.lpi(qel::lpi::STARTANIM, m[M::scratch], 1, 0, 1, 2, 1, qel::InOut(m[M::bodyAnimHandle]), QelData());
}

// The end of a turn: standing, then walking again 70 times in 100.
template <class C>
void EndLook(C& self, QelData* m, QelData& lookFlag, QelData& nextState) {
    lookFlag = QelData(0.0);
    Stand(self, m);
    nextState = StateValue(kIdle);
    m[M::scratch] = QelData(C::Random100());
    if (m[M::scratch].GetDoubleValue() < 70) nextState = StateValue(kWalk);
}

}  // namespace qel::shared::virtual_player
