#pragma once
// What the creatures say and how they answer a click, held by the companions, the Pibuos and the
// Zeda (and the characters built after them) over their own members and keys:
// - Parle: the next line of one of four cycles of text entries, chosen by why the creature talks
//   (1 its own chatter, needy when a need is above 90; 2 a calm click; 3 an excited one);
// - SayLine: one fixed line (the companion's event line, the Zeda's remark on a fruit);
// - Clic: a click excites the creature, picks the reply animation of its excitement, plays it
//   (Bouge) and makes it talk (Parle).
//
//   constexpr qel::shared::Speech<C> kSpeech{...};
//   bool C::Parle(_UNIPARAM*) { return qel::shared::Parle(*this, kSpeech); }
//   constexpr qel::shared::ClickReply<C> kClick{...};
//   bool C::Clic(_UNIPARAM*) { return qel::shared::Clic(*this, kClick); }
#include <array>
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// ---------------------------------------------------------------- speech

inline constexpr double kNeedy = 90;            // a need above it makes the chatter needy
inline constexpr double kTalkAfterSilence = 2;  // the chatter passes when the silence is above it
inline constexpr double kTurnAfterLine = 1080;  // ms after a reply's line the creature turns to the player
inline constexpr double kSpeechEffectRate = 4000;
inline constexpr double kEffectUnchanged = -1000;

template <class C>
struct Speech {
    // The four cycles, first and last text entry of each.
    QelData C::*idleFirst, C::*idleLast, C::*needyFirst, C::*needyLast;
    QelData C::*calmFirst, C::*calmLast, C::*excitedFirst, C::*excitedLast;
    QelData C::*attention, C::*hunger;  // the two needs
    QelData C::*mode;                   // 1 chatter, 2 calm click, 3 excited click
    QelData C::*index;                  // position in the current cycle, from 1
    QelData C::*silence;                // the urge to talk: set to 0 by every run that gets past the gate
    QelData C::*walkUrge;               // set to 0 by a reply's line
    QelData C::*entryNumber;
    QelData C::*text, C::*entryInfo, C::*entrySlot4, C::*entrySlot5;  // GETENCENTRY [2] to [5]
    int32_t textTable;                  // identifier index of the text table; -1: the default one
    QelData C::*listener;               // AID_1_439: the one spoken to
    QelData C::*avatar;                 // the local player's avatar
    QelData C::*speechHandle;
    QelData C::*optionA, C::*optionB;   // STARTDIRE [3] and [4]
    QelData C::*saidFlag;               // AID_1_52, 1 when a line is said
    QelData C::*talkMode;               // AID_1_437, 3 when a line is said
    int32_t seTournerKey;
    // The effect that puffs while a line is said: the usual one, replaced by the excited one (or
    // that of a high first need) or the hungry one, when all three are given; else `effect` as it is.
    QelData C::*effect;
    QelData C::*usualEffect = nullptr, C::*excitedEffect = nullptr, C::*hungryEffect = nullptr;
    QelData C::*excitement = nullptr, C::*floorResult = nullptr;
    // A reply's line stops the walk and the walk choices, where the creature gives its walk.
    QelData C::*dexHandle = nullptr, C::*walking = nullptr;
    int32_t marcheKey = -1;
    bool needyClicks = false;  // a calm click's reply comes from the needy cycle while a need is above 90
};

template <class C>
QelData TextTable(C& self, const Speech<C>& r) {
    return r.textTable < 0 ? qel::NoId() : self.key(r.textTable);
}

template <class C>
void LookUpText(C& self, const Speech<C>& r) {
    self.lpi(qel::lpi::GETENCENTRY, TextTable(self, r), self.*r.entryNumber, qel::InOut(self.*r.text),
             qel::InOut(self.*r.entryInfo), qel::InOut(self.*r.entrySlot4), qel::InOut(self.*r.entrySlot5));
}

template <class C>
bool HasText(C& self, const Speech<C>& r) {
    return !(self.*r.text == QelData());
}

template <class C>
void SayText(C& self, const Speech<C>& r) {
    self.lpi(qel::lpi::STARTDIRE, self.*r.text, 0, 1, self.*r.optionA, self.*r.optionB, qel::InOut(self.*r.speechHandle),
             QelData(), QelData());
    self.*r.saidFlag = QelData(1.0);
    self.*r.talkMode = QelData(3.0);
}

// One fixed line, said to no one.
template <class C>
void SayLine(C& self, const Speech<C>& r, double entry) {
    self.*r.entryNumber = QelData(entry);
    LookUpText(self, r);
    if (!HasText(self, r)) return;
    self.*r.listener = qel::NoObject();
    SayText(self, r);
}

// A creature that gives no effect puffs none.
template <class C>
void PuffEffect(C& self, const Speech<C>& r) {
    if (!r.effect) return;
    if (r.usualEffect) {
        self.*r.effect = self.*r.usualEffect;
        self.lpi(qel::lpi::FLOOR, self.*r.excitement, qel::InOut(self.*r.floorResult));
        if (self.*r.floorResult > QelData(3.0) || self.*r.attention > QelData(kNeedy))
            self.*r.effect = self.*r.excitedEffect;
        else if (self.*r.hunger > QelData(kNeedy))
            self.*r.effect = self.*r.hungryEffect;
    }
    self.lpi(qel::lpi::FXSETPARAM, self.*r.effect, 0, kSpeechEffectRate, kEffectUnchanged, kEffectUnchanged,
             kEffectUnchanged);
}

// The gate is a flag of the routine's own: a shared scratch value that happens to hold 1 from
// another script would otherwise let the chatter through whatever the silence.
template <class C>
bool Parle(C& self, const Speech<C>& r) {
    if (!self.surface) return false;
    QelData& mode = self.*r.mode;
    QelData& index = self.*r.index;
    const bool asked = self.*r.silence > QelData(kTalkAfterSilence) || mode == QelData(3.0) || mode == QelData(2.0);
    if (!asked) return true;
    index = index + QelData(1.0);
    QelData C::*first = nullptr;
    QelData C::*last = nullptr;
    switch (qel::Case(mode)) {
        case 1: {
            const bool needy = self.*r.attention > QelData(kNeedy) || self.*r.hunger > QelData(kNeedy);
            first = needy ? r.needyFirst : r.idleFirst;
            last = needy ? r.needyLast : r.idleLast;
            break;
        }
        case 2: {
            const bool needy =
                r.needyClicks && (self.*r.attention > QelData(kNeedy) || self.*r.hunger > QelData(kNeedy));
            first = needy ? r.needyFirst : r.calmFirst;
            last = needy ? r.needyLast : r.calmLast;
            self.*r.walkUrge = QelData(0.0);
            break;
        }
        case 3:
            first = r.excitedFirst;
            last = r.excitedLast;
            self.*r.walkUrge = QelData(0.0);
            break;
        default: self.*r.entryNumber = self.*r.idleFirst; break;
    }
    if (first) {
        if (index > self.*last - self.*first + QelData(1.0)) index = QelData(1.0);
        self.*r.entryNumber = self.*first + index - QelData(1.0);
    }
    LookUpText(self, r);
    if (HasText(self, r)) {
        if (qel::Case(mode) == 1) {
            self.*r.listener = qel::NoObject();
        } else {
            self.*r.listener = self.*r.avatar;
            if (r.marcheKey >= 0) {
                self.lpi(qel::lpi::STOPDEX, qel::InOut(self.*r.dexHandle));
                self.lpi(qel::lpi::STOPLOGIC, self.key(r.marcheKey));
                self.*r.walking = QelData(0.0);
            }
            self.lpi(qel::lpi::STARTLOGIC, self.key(r.seTournerKey), kTurnAfterLine, -1, QelData());
        }
        SayText(self, r);
        PuffEffect(self, r);
    }
    self.*r.silence = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- clicks

inline constexpr double kClickExcitement = 0.5;
inline constexpr double kMaxExcitement = 8;

template <class C>
struct ClickReply {
    QelData C::*sinceClick;             // time since the last click: 0
    QelData C::*approaching = nullptr;  // a walk mode of 1 (walking up to the player) ignores the click
    QelData C::*walking;                // a walk under way ends first (FinMarche)
    QelData C::*excitement, C::*floorResult, C::*draw;
    QelData C::*mode, C::*index;        // the speech's reason and place (Speech)
    QelData C::*need;                   // the first need: a calm click lowers it ...
    double needDrop;                    // ... by this much ...
    bool needStopsAtZero;               // ... and, for some, not below 0
    QelData C::*number, C::*speed, C::*repeat;  // the animation asked of Bouge
    std::array<double, 5> excited;      // its entry for a whole excitement of 4 to 7, then 8
};

inline constexpr std::array<double, 5> kExcitedReplies = {34, 33, 37, 37, 36};

template <class C>
bool Clic(C& self, const ClickReply<C>& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.*r.sinceClick = QelData(0.0);
    if (r.approaching && self.*r.approaching == QelData(1.0)) return true;
    if (self.*r.walking == QelData(1.0)) self.FinMarche(nullptr);
    QelData& excitement = self.*r.excitement;
    excitement = excitement + QelData(kClickExcitement);
    if (excitement > QelData(kMaxExcitement)) excitement = QelData(kMaxExcitement);
    self.lpi(FLOOR, excitement, qel::InOut(self.*r.floorResult));
    auto reason = [&](double mode) {
        if (!(self.*r.mode == QelData(mode))) {
            self.*r.mode = QelData(mode);
            self.*r.index = QelData(0.0);
        }
    };
    if (self.*r.floorResult > QelData(3.0)) {
        reason(3);
        const int32_t k = qel::Case(self.*r.floorResult);
        self.*r.number = QelData(r.excited[static_cast<size_t>(k >= 4 && k <= 7 ? k - 4 : 4)]);
    } else {
        reason(2);
        QelData& draw = self.*r.draw;
        draw = QelData(C::Random100());
        self.lpi(FLOOR, draw / QelData(101.0) * QelData(4.0) + QelData(1.0), qel::InOut(draw));
        const int32_t k = qel::Case(draw);
        self.*r.number = QelData(k == 2 ? 32.0 : k == 3 ? 28.0 : 17.0);  // about half the time 17
        QelData& need = self.*r.need;
        need = need - QelData(r.needDrop);
        if (r.needStopsAtZero && need < QelData(0.0)) need = QelData(0.0);
    }
    self.*r.speed = QelData(1.0);
    self.*r.repeat = QelData(1.0);
    self.Bouge(nullptr);
    self.Parle(nullptr);
    return true;
}

}  // namespace qel::shared
