#pragma once
// The values a laser-quest master and its player elements write on one another (with
// NETSETVALUE, on every player's engine): the roster, the master's identity, the alert, the end
// of game, a hit, and the ten score-relay slots, one per roster position.
//
//   for (int32_t k = 0; k < qel::shared::laser_quest::kRelaySlotCount; ++k)
//       if (!(this->*kRelayMembers[k] == QelData(qel::shared::laser_quest::kEmptySlot))) ...
//           qel::Aid(qel::shared::laser_quest::kRelaySlots[k]) ...
#include <array>
#include <cstdint>

#include "qel/aids.h"

namespace qel::shared::laser_quest {

// Slot k + 1 carries the final score of the player at roster position k + 1.
inline constexpr int32_t kRelaySlotCount = 10;
inline constexpr std::array<int32_t, kRelaySlotCount> kRelaySlots = {
    aid::AID_TRACKER_SIGNAL, aid::AID_3_185, aid::AID_3_184,  aid::AID_3_188, aid::AID_3_189,
    aid::AID_3_190,          aid::AID_3_193, aid::AID_REPLAY, aid::AID_3_186, aid::AID_3_187,
};
inline constexpr double kEmptySlot = 100;       // a relay slot with nothing to forward
inline constexpr double kScoreMissing = 10000;  // a results entry whose score has not arrived
inline constexpr double kBestScore = 99, kWorstScore = -99;

inline constexpr int32_t kRoster = aid::AID_OBJECT_PILE;        // player elements by roster position
inline constexpr int32_t kMasterIdentity = aid::AID_1_720;      // on every player element
inline constexpr int32_t kAlert = aid::AID_NET_EVENT;           // 100 x seconds left + players
inline constexpr int32_t kEndOfGame = aid::AID_3_721;           // 1
inline constexpr int32_t kHit = aid::AID_3_722;                 // 1, on the element hit
inline constexpr int32_t kPlayerSlots = aid::AID_PLAYER_SLOTS;  // the players' objects by start slot
inline constexpr double kAlertUnit = 100;                       // an alert below it carries no time left

// From a player's object to its laser-quest element: tracker 54, that tracker's tracker 99, and
// the parent of the latter.
inline constexpr int32_t kPlayerTracker = 54, kElementTracker = 99;

}  // namespace qel::shared::laser_quest
