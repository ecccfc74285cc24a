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

// Entries of the animation pile the moves play.
inline constexpr int32_t kLookAnimation = 32, kWalkAnimation = 35, kStandAnimation = 50;

using M = Cjoueur_log;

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

// The end of a walk (by the engine or cut short): standing, then looking about 80 times in 100.
template <class C>
void EndWalk(C& self, QelData* m, QelData& walkHandle, QelData& nextState) {
    walkHandle = QelData(0.0);
    Stand(self, m);
    nextState = QelData(double{kIdle});
    m[M::scratch] = QelData(C::Random100());
    if (m[M::scratch].GetDoubleValue() < 80) nextState = QelData(double{kLook});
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
    nextState = QelData(double{kIdle});
    m[M::scratch] = QelData(C::Random100());
    if (m[M::scratch].GetDoubleValue() < 70) nextState = QelData(double{kWalk});
}

}  // namespace qel::shared::virtual_player
