#pragma once
// The game kiosk scenes' leaving, seats and return to the arrival spot: the exit (entry 1 of
// the clickable pile) asks the leave question on a click or a meeting, an object met outside the
// pile seats the player, no puts the avatar back at the arrival spot and yes reports the
// destination held for the exit's position. Scenes whose members bear these names hold the
// routines with their own keys (kApparition, kSortir, kClicJeu, kSeatSound):
//
//   using Kiosk = qel::shared::GameKiosk<C>;
//   bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HandleTrigger(*this, p, Kiosk::trigger); }
//   bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, Kiosk::leave); }
//   qel::shared::WatchExits(*this, Kiosk::watch);   // in OnLoad
#include "room_exit.h"
#include "room_placement.h"
#include "room_trigger.h"

namespace qel::shared {

template <class C>
struct GameKiosk {
    static constexpr PlayerPlacement<C> placement{.player = &C::localUser,
                                                  .arrivalPoints = &C::arrivalPile,
                                                  .arrivalPoint = &C::currentObject,
                                                  .apparitionKey = C::kApparition};
    static constexpr ExitClick<C> exitClick{.exits = &C::clickablePile,
                                            .clicked = &C::click,
                                            .clickedHolder = &C::currentObject,
                                            .exitIndex = &C::foundIndex,
                                            .answerKey = C::kSortir};
    static constexpr Trigger<C> trigger{
        .exit = exitClick, .player = &C::localUser, .soundHandle = &C::soundHandle, .seatSound = C::kSeatSound};
    static constexpr LeaveAnswer<C> leave{.exitIndex = &C::foundIndex,
                                          .destinations = &C::destinationPile,
                                          .destination = &C::destination,
                                          .stay = &C::Apparition};
    static constexpr ExitWatch<C> watch{.exits = &C::clickablePile,
                                        .player = &C::localUser,
                                        .count = &C::pileCount,
                                        .loopIndex = &C::loopIndex,
                                        .holder = &C::currentObject,
                                        .clickKey = C::kClicJeu};
};

}  // namespace qel::shared
