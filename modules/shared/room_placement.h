#pragma once
// Putting the local player onto an object, in the one shape room scenes share: the player is
// hidden, its moving animation stopped, attached to the destination at the destination's origin
// and faded back in over one second. Rooms hold it as
//   Apparition: onto entry 1 of the room's arrival points (the engine runs it by key);
//   Reposition: onto the object the caller put in the room's destination member;
// a room's stay after a leave question (PasSortir, room_exit.h) holds the same shape with the
// exit's return point as its destination, and the trigger handler (room_trigger.h) seats the
// player on an object it meets, a little off the object's origin and with a sound. The creatures
// put themselves, the player or the mount it rides onto an object in the same shape, hidden first
// or not (FadeInOnto).
//
//   constexpr qel::shared::PlayerPlacement<C> kPlacement{
//       .player = &C::player, .arrivalPoints = &C::arrivalPoints, .arrivalPoint = &C::scratchObject1,
//       .destination = &C::destinationParent, .apparitionKey = C::kApparition, .repositionKey = C::kReposition};
//   bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

inline constexpr double kPlacementPositionMode = 5;  // SETPOSITION in the parent's frame
inline constexpr double kPlacementFadeMs = 1000;

// Where on the destination the player is put, in the destination's frame.
struct PlacementOffset {
    double x = 0, y = 0, z = 0;
};

// An object shown (or hidden) with the rooms' one-second fade.
template <class C>
void FadeShowHide(C& self, const QelData& object, bool shown) {
    self.lpi(qel::lpi::FXSHOWHIDE, object, shown ? 1 : 0, 100, 50, 100, kPlacementFadeMs, QelData(), QelData());
}

// An object (a player, a creature) put onto a new parent and faded in there, as it is: its moving
// animation stopped, attached to the destination, placed and shown over one second.
// fetchDestination runs once the object is stopped and gives the new parent; beforeFadeIn runs once
// the object stands there, just before it fades in.
template <class C, class Fetch, class BeforeFadeIn>
void FadeInOnto(C& self, const QelData& object, Fetch fetchDestination, const PlacementOffset& at,
                BeforeFadeIn beforeFadeIn) {
    using namespace qel::lpi;
    self.lpi(CHANGEMOVINGANIMATIONSPEEDS, object, 0);
    const QelData& destination = fetchDestination();
    self.lpi(SETPARENT, object, destination);
    self.lpi(SETPOSITION, object, kPlacementPositionMode, at.x, at.y, at.z);
    beforeFadeIn();
    FadeShowHide(self, object, true);
}

// At the destination's origin, with nothing between standing there and the fade-in.
template <class C>
void FadeInOnto(C& self, const QelData& object, const QelData& destination) {
    FadeInOnto(self, object, [&]() -> const QelData& { return destination; }, PlacementOffset{}, [] {});
}

// The shape itself: the player hidden first (and taken back from HIDE), then faded in onto the
// new parent (a member of the room, read from a pile or set by the caller) as FadeInOnto says.
template <class C, class Fetch, class BeforeFadeIn>
void PlacePlayer(C& self, QelData& player, Fetch fetchDestination, const PlacementOffset& at,
                 BeforeFadeIn beforeFadeIn) {
    self.lpi(qel::lpi::HIDE, qel::InOut(player));
    FadeInOnto(self, player, fetchDestination, at, beforeFadeIn);
}

// At the destination's origin, with nothing between standing there and the fade-in.
template <class C, class Fetch>
void PlacePlayer(C& self, QelData& player, Fetch fetchDestination) {
    PlacePlayer(self, player, fetchDestination, PlacementOffset{}, [] {});
}

template <class C>
struct PlayerPlacement {
    QelData C::*player;         // the local player's object, taken back from HIDE
    QelData C::*arrivalPoints;  // pile of arrival points: Apparition uses entry 1
    QelData C::*arrivalPoint;   // holds that entry (a scratch object of the room)
    QelData C::*destination = nullptr;  // Reposition's destination, set by its caller
    int32_t apparitionKey;              // identifier indexes of the two routines' own keys
    int32_t repositionKey = -1;         // a room without Reposition leaves both out
};

template <class C>
bool Apparition(C& self, const PlayerPlacement<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.apparitionKey));
    PlacePlayer(self, self.*r.player, [&]() -> const QelData& {
        (self.*r.arrivalPoints).PileEntry(1, self.*r.arrivalPoint);
        return self.*r.arrivalPoint;
    });
    return true;
}

template <class C>
bool Reposition(C& self, const PlayerPlacement<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.repositionKey));
    PlacePlayer(self, self.*r.player, [&]() -> const QelData& { return self.*r.destination; });
    return true;
}

}  // namespace qel::shared
