#pragma once
// The race rooms' mini-map of the riders and their zone event (RaceRoomParts, race_room.h):
// DisplayPlayers draws every other rider of the start slots and the local user last, in its own
// colour; DisplayJoueur draws one marker where the rider's world position falls on the room's
// map; OnEvent tells the race situation that the zone watch saw the local user.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "race_room.h"

namespace qel::shared {

// Which entries of the start slots DisplayPlayers hands to DisplayJoueur.
enum class MapEntries : uint8_t {
    Objects,  // only player objects; any other entry counts as the local user's slot
    Any,      // every entry but the local user and the empty object
};

inline constexpr double kMarkerColour = 16777215, kOwnMarkerColour = 255;

// DisplayPlayers: each start slot 1 to playerCount; a slot beyond the end of the pile draws no
// marker and counts for nothing. The local user's marker comes last, with the slot the walk
// found for it (0 when none).
template <class C>
bool DisplayPlayers(C& self, const RaceRoomParts<C>& r, MapEntries entries = MapEntries::Objects) {
    if (!self.surface) return false;
    QelData& localSlot = self.*r.slotIndex;
    QelData& player = self.*r.displayPlayer;
    localSlot = QelData(0.0);
    if (entries == MapEntries::Any) self.*r.displaySlot = QelData(-1.0);
    const QelData& user = self.*r.localUser;
    race_room_detail::Loop(self.*r.entryIndex, self.*r.playerCount, [&](int32_t slot) {
        if (!(self.*r.playerSlots).PileEntry(slot, player)) return;
        const bool other = !(player == user) && (entries == MapEntries::Any || player.IsObject());
        if (!other) {
            localSlot = qel::ByValue(self.*r.entryIndex);
        } else if (!qel::IsFree(player)) {
            self.*r.displaySlot = qel::ByValue(self.*r.entryIndex);
            self.DisplayJoueur(nullptr);
        }
    });
    self.*r.displaySlot = qel::ByValue(localSlot);
    player = user;
    self.DisplayJoueur(nullptr);
    return true;
}

// DisplayJoueur: the rider's position (x, y, z) taken into the room's map: screen x from z,
// screen y from x, each as reference - (world - origin) x scale / span, the x moved by
// `xShift`; a 2.9 s marker in label slot 8 + the rider's start slot.
template <class C>
bool DisplayJoueur(C& self, const RaceRoomParts<C>& r, double xShift = 0) {
    if (!self.surface) return false;
    QelData& x = self.*r.worldX;
    QelData& z = self.*r.worldZ;
    self.lpi(qel::lpi::GETPOSITION, self.*r.displayPlayer, 1, qel::InOut(x), qel::InOut(self.*r.worldY), qel::InOut(z));
    z = z - self.*r.mapOriginZ;
    x = x - self.*r.mapOriginX;
    z = (z * self.*r.mapScaleZ) / self.*r.mapSpanZ;
    x = (x * self.*r.mapScaleX) / self.*r.mapSpanX;
    z = -z + self.*r.mapScreenX;
    x = -x + self.*r.mapScreenY;
    if (xShift != 0) z = z + QelData(xShift);
    QelData& colour = self.*r.markerColour;
    colour = QelData(kMarkerColour);
    if (self.*r.displayPlayer == self.*r.localUser) colour = QelData(kOwnMarkerColour);
    self.lpi(qel::lpi::DISPLAYLABEL, self.*r.displaySlot + QelData(8.0), 3216, QelData(), QelData(), QelData(), 20, colour,
             z, x, 8, 2900);
    return true;
}

// The local user written into the race situation's AID_BASIC_SIGNAL (a kind-3 write there).
template <class C>
void TellController(C& self, const RaceRoomParts<C>& r) {
    qel::SetAttributeOf(self.surface, self.*r.controller, qel::aid::AID_BASIC_SIGNAL, self.*r.localUser);
}

// OnEvent: a zone-watch event whose third value is 0 (a missing one reads 0) is passed on.
template <class C>
bool OnEvent(C& self, const RaceRoomParts<C>& r, _UNIPARAM* p) {
    if (!self.surface) return false;
    if (qel::Arg(p, 2) == QelData(0.0)) TellController(self, r);
    return true;
}

}  // namespace qel::shared
