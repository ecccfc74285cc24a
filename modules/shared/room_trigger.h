#pragma once
// The trigger handler of room scenes, their OnEvent: the engine reports the player meeting an
// object the room watches. A meeting with the room's first exit asks the leave question (the
// answer goes to the room's Sortir), one with another exit does nothing, and one with an object
// that is none of the exits seats the player on it: hidden, stopped, hung on the object a little
// off its origin, a sound, and faded back in. Rooms hold it with their own members, answer
// method and seat sound:
//
//   constexpr qel::shared::Trigger<C> kTrigger{
//       .exit = {.exits = &C::clickablePile, .clickedHolder = &C::workObject, .exitIndex = &C::exitIndex,
//                .answerKey = C::kSortir},
//       .player = &C::avatar, .soundHandle = &C::soundHandle, .seatSound = C::kSeatSound};
//   bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HandleTrigger(*this, p, kTrigger); }
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_exit.h"
#include "room_placement.h"

namespace qel::shared {

inline constexpr PlacementOffset kSeatOffset{0, -35, 0};

template <class C>
struct Trigger {
    // The exits (the room's clickable pile), the member that holds the object met, the exit
    // index that Sortir reads, the answer method and the question; .clicked is not used.
    ExitClick<C> exit;
    QelData C::*player;       // the local player's object, taken back from HIDE
    QelData C::*soundHandle;  // the room's sound handle, taken back from SOUNDSTART2
    int32_t seatSound;        // identifier index of the sound of a seat
};

// Value 1 of the event is the object met, value 2 the event's code, and only code 0 is a
// meeting; a record of fewer than three values is no event of the room's and changes nothing.
template <class C>
bool HandleTrigger(C& self, const _UNIPARAM* p, const Trigger<C>& r) {
    if (!self.surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    QelData& object = self.*r.exit.clickedHolder;
    object = qel::Arg(p, 1);
    if (AskAtFirstExit(self, r.exit)) return true;
    PlacePlayer(
        self, self.*r.player, [&]() -> const QelData& { return object; }, kSeatOffset,
        [&] {
            self.lpi(qel::lpi::SOUNDSTART2, self.key(r.seatSound), 50, 50, 100, 0, 0, 1000,
                     qel::InOut(self.*r.soundHandle));
        });
    return true;
}

}  // namespace qel::shared
