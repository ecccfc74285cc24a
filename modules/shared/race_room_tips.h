#pragma once
// The tips and the missile speech of the race rooms (RaceRoomParts, race_room.h): Conseil polls
// for a tip about the trap element the local user carries or about the start countdown and pauses
// after one; ActiveConseil ends the pause; MissileRecu speaks when a missile has hit the local
// user, and FinDire adds one exclamation of a cycle of six at the end of that speech. The texts,
// numbers and delays are the routines' own.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"

namespace qel::shared {

inline constexpr double kTipPollMs = 1085;
inline constexpr double kTrapTipPauseMs = 5333;
inline constexpr double kCountdownTipPauseMs = 11333;
inline constexpr double kMissileTipEntry = 15;

// Conseil: first the trap element the user carries (AID_1_101): type 1 shows tip 9, type 2
// tip 10; then, while the start countdown is inside its last 11 s, one of tips 11 to 14 at
// random. A tip stops the polling and arms ActiveConseil for the pause.
template <class C>
bool Conseil(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    using namespace race_room_detail;
    QelData& tip = self.*r.entryIndex;
    QelData& value = self.*r.entryValue;
    QelData& carried = self.*r.workObject;
    carried = qel::AttributeOf(self.surface, self.*r.localUser, qel::aid::AID_1_101);
    if (!qel::IsFree(carried)) {
        tip = QelData(0.0);
        value = QelData(0.0);
        value = qel::AttributeOf(self.surface, carried, qel::aid::AID_1_431);
        if (value == QelData(1.0)) tip = QelData(9.0);
        if (value == QelData(2.0)) tip = QelData(10.0);
        if (tip > QelData(0.0)) {
            self.lpi(qel::lpi::SHOWOUTPUTENCENTRY, qel::NoId(), tip);
            Stop(self, r.keys.conseil);
            Start(self, r.keys.activeConseil, kTrapTipPauseMs);
        }
    }
    const QelData& clock = self.*r.chronoSeconds;
    if (clock > QelData(-11.0) && clock < QelData(0.0)) {
        value = QelData(C::Random100());
        self.lpi(qel::lpi::FLOOR, value / QelData(25.5) + QelData(11.0), qel::InOut(tip));
        self.lpi(qel::lpi::SHOWOUTPUTENCENTRY, qel::NoId(), tip);
        Stop(self, r.keys.conseil);
        Start(self, r.keys.activeConseil, kCountdownTipPauseMs);
    }
    return true;
}

// ActiveConseil: the polling again, and the pause over.
template <class C>
bool ActiveConseil(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    race_room_detail::Start(self, r.keys.conseil, kTipPollMs);
    race_room_detail::Stop(self, r.keys.activeConseil);
    return true;
}

// MissileRecu: once per hit signal; when the local user is the one hit (and no speech of the
// room holds the speech flag, which nothing but FinDire writes), tip 15 and the speech of the
// player who fired, whose end runs FinDire.
template <class C>
bool MissileRecu(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    race_room_detail::Stop(self, r.keys.missileRecu);
    if (self.*r.speechBusy == QelData(0.0) && self.*r.missileTarget == self.*r.localUser) {
        race_room_detail::ShowOutput(self, kMissileTipEntry);
        self.lpi(qel::lpi::STARTDIRE, self.*r.speechText, 0, 2, self.*r.speechParam1, self.*r.speechParam2, QelData(),
                 self.key(r.keys.finDire), QelData());
    }
    return true;
}

// FinDire: the next exclamation of the cycle ";", ":", ";", "?", ";", "!", then one silent
// step that starts the cycle again. A room whose FinDire ends a speech sets its speech flag
// back to 0 (`clearsSpeechFlag`).
template <class C>
bool FinDire(C& self, const RaceRoomParts<C>& r, bool clearsSpeechFlag = true) {
    if (!self.surface) return false;
    static constexpr char kExclamations[] = ";:;?;!";
    QelData& step = self.*r.speechStep;
    step = step + race_room_detail::kOne;
    const int32_t n = qel::Case(step);
    if (n >= 1 && n <= 6)
        self.lpi(qel::lpi::STARTDIRE, QelData(&kExclamations[n - 1], 1), 0, 2, self.*r.speechParam1,
                 self.*r.speechParam2, QelData(), QelData(), QelData());
    else
        step = QelData(0.0);
    if (clearsSpeechFlag) self.*r.speechBusy = QelData(0.0);
    return true;
}

}  // namespace qel::shared
