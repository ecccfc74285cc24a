#pragma once
// How the race rooms follow the race their situation publishes (RaceRoomParts, race_room.h).
// The situation writes a burst of pile entries and then one mailbox (a kind-3 attribute); the
// mailbox's change message runs OnValueChanged, which handles every mailbox that does not hold
// -99, in a fixed order, and puts -99 back by assigning the member, which posts nothing. So
// several mailboxes written before one run are handled in that run, in the routine's order.
// ChronoAffich keeps the race clock on screen and FermeFenetre closes the results.
//
// A room that does more at some step gives OnValueChanged its hooks:
//   struct Hooks : qel::shared::RaceRequestHooks {
//       void BeforeResults(C& room) const { ... }
//   };
//   bool C::OnValueChanged(_UNIPARAM*) { return qel::shared::OnValueChanged(*this, kRoom, Hooks{}); }
#include <cstdint>
#include <limits>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"

namespace qel::shared {

inline constexpr double kMissileSpeechDelayMs = 1300;
inline constexpr double kFinishEntry = 24;    // output entry of the local rider's finish
inline constexpr double kNewcomerEntry = 16;  // output entry of a rider joining the start

// What a room does beyond the common steps; each default does nothing more.
struct RaceRequestHooks {
    template <class C>
    void BeforeRequests(C&) const {}  // before the lap signal is looked at
    template <class C>
    bool ShowsLapLine(C&) const {  // whether the lap line is drawn at all
        return true;
    }
    template <class C>
    void ClockStarted(C&) const {}  // the first clock message started ChronoAffich
    template <class C>
    void BeforeResults(C&) const {}  // the counts are set, the results list is next
};

namespace race_requests_detail {

// Runs `step` when the mailbox holds a message, then empties it.
template <class Step>
void Handle(QelData& mailbox, Step step) {
    if (mailbox == QelData(kRequestNone)) return;
    step();
    mailbox = QelData(kRequestNone);
}

}  // namespace race_requests_detail

// OnValueChanged: the mailboxes in this order: start or lap, clock, results, live ranking,
// finish, missile, riders joining, trap. The message's own payload is not read.
template <class C, class Hooks = RaceRequestHooks>
bool OnValueChanged(C& self, const RaceRoomParts<C>& r, const Hooks& hooks = {}) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    using namespace race_room_detail;
    using race_requests_detail::Handle;
    const QelData notFinished(-1.0);
    hooks.BeforeRequests(self);

    Handle(self.*r.lapSignal, [&] {
        if (FindLocalSlot(self, r) && self.*r.localRacing == kOne) {
            self.lpi(SHOW3DLABELS, 0, 0);
            (self.*r.lapsDone).PileEntry(qel::Floor(self.*r.slotIndex), self.*r.entryValue);
            self.*r.entryIndex = self.*r.entryValue + kOne;  // the lap ridden, never past the last
            if (self.*r.entryIndex > self.*r.lapCount) self.*r.entryIndex = self.*r.lapCount;
            if (hooks.ShowsLapLine(self))
                self.lpi(DISPLAYLABEL, 7, 3215, self.*r.entryIndex, 3213, self.*r.lapCount, self.*r.lapLabelSize, 255,
                         HudX(self, r), LapLineY(self, r), 0, -4);
        }
        if (self.*r.chronoSeconds < QelData(2.0)) {  // the race has just started
            self.lpi(SOUNDSTOP, qel::InOut(self.*r.ambientSound));
            self.lpi(SOUNDSTART2, self.key(r.keys.musicSound), 50, 50, 95, 1, 0, 1000, qel::InOut(self.*r.ambientSound));
            Play(self, r.keys.startSound, 50, 100);
        }
    });

    Handle(self.*r.chronoSignal, [&] {
        self.*r.chronoSeconds = qel::ByValue(self.*r.chronoSignal);
        if (self.*r.chronoStarted == QelData(0.0)) {
            Start(self, r.keys.chronoAffich, 1000);
            hooks.ClockStarted(self);
            self.*r.chronoStarted = kOne;
        }
    });

    Handle(self.*r.resultSignal, [&] {
        self.*r.previousPlayerCount = qel::ByValue(self.*r.playerCount);
        self.*r.playerCount = qel::ByValue(self.*r.resultSignal);
        hooks.BeforeResults(self);
        if (self.*r.playerCount >= kOne) self.AffichResult(nullptr);
        self.lpi(SOUNDSTOP, qel::InOut(self.*r.ambientSound));
    });

    Handle(self.*r.partialSignal, [&] {
        if (self.*r.partialSignal > kOne && FindLocalSlot(self, r) && self.*r.localRacing == kOne)
            self.AffichClassPartiel(nullptr);
    });

    Handle(self.*r.finishSignal, [&] {
        if (!FindLocalSlot(self, r)) return;
        (self.*r.finishTimes).PileEntry(qel::Floor(self.*r.slotIndex), self.*r.entryValue);
        if (self.*r.entryValue == notFinished) return;  // another rider's finish
        self.*r.localRacing = QelData(0.0);
        self.lpi(SOUNDSTOP, qel::InOut(self.*r.ambientSound));
        Play(self, r.keys.finishSound1, 50, 100);
        Play(self, r.keys.finishSound2, 50, 100);
        ShowOutput(self, kFinishEntry);
    });

    Handle(self.*r.missileSignal, [&] {
        self.*r.speechText = qel::AttributeOf(self.surface, self.*r.missileSignal, qel::aid::AID_1_293);
        Start(self, r.keys.missileRecu, kMissileSpeechDelayMs);
    });

    Handle(self.*r.countSignal, [&] {
        self.*r.playerCount = qel::ByValue(self.*r.countSignal);
        if (self.*r.playerCount > self.*r.previousPlayerCount && self.*r.playerCount > kOne) {
            ShowOutput(self, kNewcomerEntry);
            (self.*r.playerSlots).PileEntry(qel::Floor(self.*r.playerCount), self.*r.speechText);
            self.*r.speechText = qel::AttributeOf(self.surface, self.*r.speechText, qel::aid::AID_1_293);
            self.lpi(STARTDIRE, QelData("s", 1) + self.*r.speechText, 0, 2, self.*r.speechParam1, self.*r.speechParam2,
                     QelData(), QelData(), QelData());
        }
        self.*r.previousPlayerCount = qel::ByValue(self.*r.playerCount);
    });

    Handle(self.*r.trapSignal, [&] {
        if (self.*r.trapVictim == self.*r.localUser) {
            self.*r.trapKind = qel::ByValue(self.*r.trapSignal);
            self.AffichPiege(nullptr);
        }
        self.*r.trapVictim = qel::NoObject();  // whoever the trap caught
    });
    return true;
}

// When ChronoAffich shows the clock and beeps: hidden below `hiddenBelow`, a beep above
// `beepAbove` while the countdown runs (below 0).
struct ClockRule {
    double hiddenBelow;
    double beepAbove;
};
inline constexpr ClockRule kRoomClock{-std::numeric_limits<double>::infinity(), -11};

// ChronoAffich: one second more, shown rounded down (into `shown`) in number slot 6 for 4 s;
// the countdown beeps on the unrounded value.
template <class C>
bool ChronoAffich(C& self, const RaceRoomParts<C>& r, QelData& shown, const ClockRule& rule = kRoomClock) {
    if (!self.surface) return false;
    QelData& clock = self.*r.chronoSeconds;
    clock = clock + race_room_detail::kOne;
    self.lpi(qel::lpi::FLOOR, clock, qel::InOut(shown));
    if (clock < QelData(rule.hiddenBelow)) return true;
    self.lpi(qel::lpi::DISPLAYNUMBER, 6, shown, self.*r.hudOffset, 255, race_room_detail::HudX(self, r),
             self.*r.hudTop / QelData(100.0), 0, 4000);
    if (clock > QelData(rule.beepAbove) && clock < QelData(0.0)) race_room_detail::Play(self, r.keys.beepSound, 25, 100);
    return true;
}

// FermeFenetre: the results list closed, every finish time of the race back to -1, the local
// user racing again; once.
template <class C>
bool FermeFenetre(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::SHOW3DLABELS, 0, 1);
    self.lpi(qel::lpi::LISTINIT, -1, QelData());
    race_room_detail::Loop(self.*r.entryIndex, self.*r.playerCount, [&](int32_t) {
        self.lpi(qel::lpi::SETPILEINDEX, qel::InOut(self.*r.finishTimes), self.*r.entryIndex, -1);
    });
    self.*r.localRacing = race_room_detail::kOne;
    race_room_detail::Stop(self, r.keys.fermeFenetre);
    return true;
}

}  // namespace qel::shared
