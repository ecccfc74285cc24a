#pragma once
// The race rooms' feedback to the local user outside the race proper (RaceRoomParts,
// race_room.h): the gain window after a win, the message of a trap that caught the user, and the
// mount check that puts the camera back on the room's default preset when the user mounts,
// dismounts or changes mount. The energy check and its rain are scene_rain.h's, on the room's
// `rain` parts. The texts, numbers and delays are the routines' own.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"

namespace qel::shared {

inline constexpr double kRoomMessageSlot = 13;  // the gain and trap messages share this label slot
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

// AffichPiege: the message of the trap kind that caught the user (its whole part); a kind the
// table does not list shows whatever text number the work member holds; nothing for 0 or below.
template <class C>
bool AffichPiege(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    if (!(self.*r.trapKind > QelData(0.0))) return true;
    struct Trap {
        int32_t kind;
        double entry;
    };
    static constexpr Trap kTraps[] = {{1, 26}, {2, 28}, {3, 30}, {4, 32}, {101, 27}, {102, 29}, {103, 31}, {104, 33}};
    const int32_t kind = qel::Case(self.*r.trapKind);
    for (const Trap& t : kTraps)
        if (t.kind == kind) self.*r.entryValue = QelData(t.entry);
    self.lpi(qel::lpi::DISPLAYLABEL, kRoomMessageSlot, qel::NoId(), self.*r.entryValue, QelData(), QelData(), 40, 255,
             0.95, 0.2, 3, 4000);
    return true;
}

// CheckMontureJoueur: when what the camera follows is no longer the user on foot or the mount
// ridden, the room's CameraF2 runs and the new subject is kept.
template <class C>
bool CheckMontureJoueur(C& self, const RaceRoomParts<C>& r) {
    if (!self.surface) return false;
    const QelData& user = self.*r.localUser;
    QelData& subject = self.*r.localMount;
    const QelData mount = qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
    if (qel::IsFree(mount)) {
        if (!(subject == user)) {
            self.CameraF2(nullptr);
            subject = user;
        }
    } else if (!(subject == mount)) {
        self.CameraF2(nullptr);
        subject = qel::AttributeOf(self.surface, user, qel::aid::AID_PLAYER_MOUNT);
    }
    return true;
}

}  // namespace qel::shared
