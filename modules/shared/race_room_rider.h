#pragma once
// The race rooms' gain window after a win (RaceRoomParts, race_room.h). The trap message is
// trap_message.h's and the mount check carrier_check.h's, on the room's own members (the race
// rooms' script families, race_room_scripts.h); the energy check and its rain are scene_rain.h's,
// on the room's `rain` parts. The texts, numbers and delays are the routines' own.

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"

namespace qel::shared {

inline constexpr double kRoomMessageSlot = 13;  // the gain message; the trap message shares the slot
inline constexpr double kGainEntry = 25;
inline constexpr double kGainWindowMs = 7000;  // from the gain message to FermeFenetreGain

// AffichGain: once per win (it stops its own key in any case). A room with a gain limit shows
// the gain only while the user's AID_1_359 is below it; a room without one always shows it.
template <class C>
bool AffichGain(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    bool shown = true;
    if (r.gainLimit) {
        self.*r.entryValue = qel::AttributeOf(self.surface, self.*r.localUser, qel::aid::AID_1_359);
        shown = self.*r.entryValue < self.*r.gainLimit;
    }
    if (shown) {
        self.lpi(qel::lpi::DISPLAYLABEL, kRoomMessageSlot, qel::NoId(), kGainEntry, QelData(), QelData(), 40, 255, 0.2,
                 0.5, 0, 5000);
        race_room_detail::Play(self, r.keys.gainSound, 40, 100);
        race_room_detail::Start(self, r.keys.fermeFenetreGain, kGainWindowMs);
    }
    race_room_detail::Stop(self, r.keys.affichGain);
    return true;
}

// FermeFenetreGain: the list window cleared, once.
template <class C>
bool FermeFenetreGain(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::LISTINIT, -1, QelData());
    race_room_detail::Stop(self, r.keys.fermeFenetreGain);
    return true;
}

}  // namespace qel::shared
