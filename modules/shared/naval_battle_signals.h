#pragma once
// The naval battle's contract: a match is two room elements and the match situation, which
// meet only by writing attributes of one another. Every step is a write of the room's signal
// attribute, the only one of kind 3; a writer writes the data attributes first and the signal
// last, so that the data is in place when the signal's change message is handled.
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/surface.h"
#include "qel/values.h"

namespace qel::shared::naval_battle {

// Attributes of a room element that the match situation and the other room write.
inline constexpr int32_t kSignal = qel::aid::AID_TRACKER_SIGNAL;
inline constexpr int32_t kMatchSituation = qel::aid::AID_1_426;
inline constexpr int32_t kOpponentRoom = qel::aid::AID_1_282;
inline constexpr int32_t kShooterSide = qel::aid::AID_1_72;  // 1 while the room's own shot flies
inline constexpr int32_t kShotCell = qel::aid::AID_1_192;    // 9 x (row - 1) + column, 1 to 81
inline constexpr int32_t kShotResult = qel::aid::AID_1_185;
inline constexpr int32_t kHitShipNumber = qel::aid::AID_1_184;  // 1 to 5, the target room's ship

// What a room does on each signal value; other values do nothing.
enum Signal : int32_t {
    kStartBattle = 1,    // match: the sides are seated, placement begins
    kPlacementOver = 2,  // match: the firing phase begins
    kShot = 3,           // other room: a shot at shotCell arrives (heard while shooterSide is 0)
    kAnswer = 4,         // other room: the answer to the own shot (heard while shooterSide is 1)
    kMatchWon = 5,       // match
    kTurn = 6,           // match (first turn) or a room: the turn changes hands
};

enum ShotResult : int32_t { kMiss = 0, kHit = 1, kSunk = 2, kLastSunk = 3 };

// The room's ready report, written into the match's AID_BASIC_SIGNAL.
inline constexpr double kReady = 3;

inline void SendSignal(CSurface* s, const QelData& room, int32_t signal) {
    qel::SetAttributeOf(s, room, kSignal, QelData(static_cast<double>(signal)));
}

// The same signal into two rooms, in the order given.
inline void SendSignalToBoth(CSurface* s, const QelData& first, const QelData& second, int32_t signal) {
    SendSignal(s, first, signal);
    SendSignal(s, second, signal);
}

// ---- from a room

inline void SendShot(CSurface* s, const QelData& target, const QelData& cell) {
    qel::SetAttributeOf(s, target, kShotCell, cell);
    SendSignal(s, target, kShot);
}

inline void SendAnswer(CSurface* s, const QelData& shooter, const QelData& cell, const QelData& result,
                       const QelData& ship) {
    qel::SetAttributeOf(s, shooter, kShotCell, cell);
    qel::SetAttributeOf(s, shooter, kShotResult, result);
    qel::SetAttributeOf(s, shooter, kHitShipNumber, ship);
    SendSignal(s, shooter, kAnswer);
}

inline void SendReady(CSurface* s, const QelData& match) {
    qel::SetAttributeOf(s, match, qel::aid::AID_BASIC_SIGNAL, QelData(kReady));
}

// A side that lost (a simple room): the winner into the match, then the defeat report.
inline constexpr double kDefeated = 1;
inline void SendDefeat(CSurface* s, const QelData& match, const QelData& winner) {
    qel::SetAttributeOf(s, match, kOpponentRoom, winner);
    qel::SetAttributeOf(s, match, qel::aid::AID_BASIC_SIGNAL, QelData(kDefeated));
}

// ---- from the match situation

// Seating: both rooms learn the match, each the other, then `first` and `second` start.
inline void Seat(CSurface* s, const QelData& match, const QelData& first, const QelData& second) {
    qel::SetAttributeOf(s, first, kMatchSituation, match);
    qel::SetAttributeOf(s, second, kMatchSituation, match);
    qel::SetAttributeOf(s, first, kOpponentRoom, second);
    qel::SetAttributeOf(s, second, kOpponentRoom, first);
    SendSignalToBoth(s, first, second, kStartBattle);
}

// The first turn: both rooms have shooterSide 0 since the end of placement; the one that is
// given 1 flips to 0 and waits, the other flips to 1 and shoots first.
inline void GiveFirstTurn(CSurface* s, const QelData& shooter, const QelData& other) {
    SendSignal(s, shooter, kTurn);
    qel::SetAttributeOf(s, other, kShooterSide, QelData(1.0));
    SendSignal(s, other, kTurn);
}

}  // namespace qel::shared::naval_battle
