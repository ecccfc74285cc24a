#pragma once
// The talking characters' own face, movement and mood routines, beside the creature face they
// share (creature_face.h: the blink, the hold and the return of an expression): the expression
// chosen by the mood, the movement played by its animation pile entry, and the mood's decay.
//
//   bool C::Expression(_UNIPARAM*) { return qel::shared::CharacterExpression(*this, kFace); }
//   bool C::Bouge(_UNIPARAM*) { return qel::shared::CharacterBouge(*this, kMovement); }
//   bool C::HumeurReduc(_UNIPARAM*) { return qel::shared::HumeurReduc(*this, mood); }
#include <cstdint>

#include "QelData.h"
#include "creature_face.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// A calm character (mood below 4) shows entry 4, or entry 5 on a second draw below 30, at a
// drawn weight of 0.3 to 0.8 held 500 ms; an excited one the entry of its whole mood at weight
// 1 held 3333 ms.
inline constexpr double kCalmOtherChance = 30;
inline constexpr double kExcitedEntries[4] = {6, 3, 7, 8};  // moods 4 to 7
inline constexpr double kTopMoodEntry = 2;                   // any other mood

template <class C>
bool CharacterExpression(C& self, const Face<C>& f, QelData C::*secondDraw) {
    if (!self.surface) return false;
    self.*f.draw = QelData(C::Random100());
    self.*f.weight = QelData(0.3) + self.*f.draw / QelData(200.0);
    self.*f.hold = QelData(kExcitedHold);
    if (self.*f.excitement < QelData(4.0)) {
        self.*f.hold = QelData(kCalmHold);
        self.*f.index = QelData(4.0);
        self.*secondDraw = QelData(C::Random100());
        if (self.*secondDraw < QelData(kCalmOtherChance)) self.*f.index = QelData(5.0);
    } else {
        const int32_t mood = qel::Case(self.*f.excitement);
        self.*f.index = QelData(mood >= 4 && mood <= 7 ? kExcitedEntries[mood - 4] : kTopMoodEntry);
        self.*f.weight = QelData(1.0);
    }
    RaiseExpression(self, f);
    return true;
}

template <class C>
struct CharacterMovement {
    QelData C::*number;      // the animation pile entry to play
    QelData C::*speed;       // STARTANIM [1]
    QelData C::*argument;    // STARTANIM [4]
    QelData C::*animations;  // the animation pile
    QelData C::*identifier;  // takes the animation played
    int32_t endKey;          // identifier index of BougeFin
};

// Plays whatever it is asked, running movement or not.
template <class C>
bool CharacterBouge(C& self, const CharacterMovement<C>& m) {
    if (!self.surface) return false;
    (self.*m.animations).PileEntry(qel::Floor(self.*m.number), self.*m.identifier);
    self.lpi(qel::lpi::STARTANIM, self.*m.identifier, self.*m.speed, 0, 1, self.*m.argument, 2, QelData(),
             self.key(m.endKey));
    return true;
}

// One step down, to 0 at the least.
template <class C>
bool HumeurReduc(C& self, QelData& mood) {
    if (!self.surface) return false;
    if (mood > QelData(0.0)) mood = mood - QelData(1.0);
    return true;
}

}  // namespace qel::shared
