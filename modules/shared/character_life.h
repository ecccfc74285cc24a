#pragma once
// The talking characters' own face, movement and mood routines, beside the creature face they
// share (creature_face.h: the blink, the hold and the return of an expression): the expression
// chosen by the mood, the movement played by its animation pile entry, the idle movements and
// click reactions that choose it, and the mood's decay.
//
//   bool C::Expression(_UNIPARAM*) { return qel::shared::CharacterExpression(*this, kFace, &C::draw2); }
//   bool C::Bouge(_UNIPARAM*) { return qel::shared::CharacterBouge(*this, kMovement); }
//   bool C::HumeurReduc(_UNIPARAM*) { return qel::shared::HumeurReduc(*this, mood); }
//   qel::shared::SayEntry(*this, kSpeech);  // in Parle, once the entry is chosen
#include <cstdint>
#include <type_traits>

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
bool CharacterExpression(C& self, const Face<C>& f, std::type_identity_t<Slot<C>> secondDraw) {
    if (!self.surface) return false;
    f.draw(self) = QelData(C::Random100());
    f.weight(self) = QelData(0.3) + f.draw(self) / QelData(200.0);
    f.hold(self) = QelData(kExcitedHold);
    if (f.excitement(self) < QelData(4.0)) {
        f.hold(self) = QelData(kCalmHold);
        f.index(self) = QelData(4.0);
        secondDraw(self) = QelData(C::Random100());
        if (secondDraw(self) < QelData(kCalmOtherChance)) f.index(self) = QelData(5.0);
    } else {
        const int32_t mood = qel::Case(f.excitement(self));
        f.index(self) = QelData(mood >= 4 && mood <= 7 ? kExcitedEntries[mood - 4] : kTopMoodEntry);
        f.weight(self) = QelData(1.0);
    }
    RaiseExpression(self, f);
    return true;
}

template <class C>
struct CharacterMovement {
    Slot<C> number;      // the animation pile entry to play; 0: none plays
    Slot<C> speed;       // STARTANIM [1]
    Slot<C> argument;    // STARTANIM [4]
    Slot<C> animations;  // the animation pile
    Slot<C> identifier;  // takes the animation played
    int32_t endKey;          // identifier index of BougeFin
};

// Plays whatever it is asked, running movement or not.
template <class C>
bool CharacterBouge(C& self, const CharacterMovement<C>& m) {
    if (!self.surface) return false;
    m.animations(self).PileEntry(qel::Floor(m.number(self)), m.identifier(self));
    self.lpi(qel::lpi::STARTANIM, m.identifier(self), m.speed(self), 0, 1, m.argument(self), 2, QelData(),
             self.key(m.endKey));
    return true;
}

// Asks Bouge, through the class's own method, for the movement at that animation pile entry.
template <class C>
void PlayMovement(C& self, const CharacterMovement<C>& m, double entry, double speed, double argument) {
    m.number(self) = QelData(entry);
    m.speed(self) = QelData(speed);
    m.argument(self) = QelData(argument);
    self.Bouge(nullptr);
}

// Idle movements, only while none plays and on a draw below 50: a user farther than 2000 gets
// entry 29 on a second draw below 15; a nearer one a row chosen by a drawn 1 to 4.99 rounded down
// through FLOOR (any other row as the first), whose other entry a further draw below 50 takes.
inline constexpr double kIdleChance = 50;
inline constexpr double kFarDistance = 2000;
inline constexpr double kFarMove = 29;
inline constexpr double kFarChance = 15;
struct NearMove {
    double entry, other, speed, argument;
};
inline constexpr NearMove kNearMoves[4] = {{38, 38, 0.8, 1}, {19, 19, 0.5, 2}, {42, 41, 0.7, 1}, {46, 45, 0.7, 1}};

template <class C>
void IdleMovement(C& self, const CharacterMovement<C>& m, const QelData& distance, QelData& draw, QelData& row) {
    if (!(m.number(self) == QelData(0.0))) return;
    draw = QelData(C::Random100());
    if (!(draw < QelData(kIdleChance))) return;
    if (distance > QelData(kFarDistance)) {
        draw = QelData(C::Random100());
        if (draw < QelData(kFarChance)) PlayMovement(self, m, kFarMove, 1, 1);
        return;
    }
    draw = QelData(C::Random100());
    draw = QelData(1.0) + draw * QelData(4.0 - 0.01) / QelData(100.0);
    self.lpi(qel::lpi::FLOOR, draw, qel::InOut(row));
    const int32_t k = qel::Case(row);
    const NearMove& near = kNearMoves[k >= 1 && k <= 4 ? k - 1 : 0];
    double entry = near.entry;
    if (near.other != near.entry) {
        draw = QelData(C::Random100());
        if (draw < QelData(50.0)) entry = near.other;
    }
    PlayMovement(self, m, entry, near.speed, near.argument);
}

// A click raises the mood by one, to 8 at most.
inline constexpr double kTopMood = 8;
inline constexpr double kCalmMood = 3;  // up to it the reactions are calm
inline void RaiseMood(QelData& mood) {
    mood = mood + QelData(1.0);
    if (mood > QelData(kTopMood)) mood = QelData(kTopMood);
}

// The click reaction, played whatever movement runs: by the whole mood above 3 (4: 34, 5: 33,
// 6 and 7: 37, any other: 36), else 35, or 34 on a draw below 50.
inline constexpr double kExcitedReactions[4] = {34, 33, 37, 37};
inline constexpr double kTopReaction = 36;
inline constexpr double kCalmReaction = 35, kCalmOtherReaction = 34;

template <class C>
void ClickReaction(C& self, const CharacterMovement<C>& m, const QelData& mood, QelData& draw) {
    double reaction;
    if (mood > QelData(kCalmMood)) {
        const int32_t k = qel::Case(mood);
        reaction = k >= 4 && k <= 7 ? kExcitedReactions[k - 4] : kTopReaction;
    } else {
        reaction = kCalmReaction;
        draw = QelData(C::Random100());
        if (draw < QelData(50.0)) reaction = kCalmOtherReaction;
    }
    PlayMovement(self, m, reaction, 1, 1);
}

// A line of the text table (table -1) said to the local user.
template <class C>
struct CharacterSpeech {
    Slot<C> entry;                           // the text entry said
    Slot<C> text, field3, field4, duration;  // GETENCENTRY's outputs [2] to [5]
    Slot<C> target;                          // the speech target: the local user while the line starts
    Slot<C> user;
    Slot<C> keep;                            // holds the target meanwhile
    Slot<C> paramA, paramB, handle;          // STARTDIRE [3], [4], [5]
    Slot<C> mark, state;                     // 1 and 3 once a line starts
    Slot<C> clock;                           // the urge to talk, spent by the entry
};

// An entry without text is neither said nor shown, and spends the urge all the same.
template <class C>
void SayEntry(C& self, const CharacterSpeech<C>& s) {
    QelData& text = s.text(self);
    self.lpi(qel::lpi::GETENCENTRY, qel::NoId(), s.entry(self), qel::InOut(text), qel::InOut(s.field3(self)),
             qel::InOut(s.field4(self)), qel::InOut(s.duration(self)));
    if (!(text == QelData())) {
        s.keep(self) = qel::ByValue(s.target(self));
        s.target(self) = s.user(self);
        self.lpi(qel::lpi::STARTDIRE, text, 0, 1, s.paramA(self), s.paramB(self), qel::InOut(s.handle(self)), QelData(),
                 QelData());
        s.mark(self) = QelData(1.0);
        s.state(self) = QelData(3.0);
        self.lpi(qel::lpi::SHOWOUTPUTENCENTRY, qel::NoId(), s.entry(self));
        s.target(self) = s.keep(self);
    }
    s.clock(self) = QelData(0.0);
}

// One step down, to 0 at the least.
template <class C>
bool HumeurReduc(C& self, QelData& mood) {
    if (!self.surface) return false;
    if (mood > QelData(0.0)) mood = mood - QelData(1.0);
    return true;
}

}  // namespace qel::shared
