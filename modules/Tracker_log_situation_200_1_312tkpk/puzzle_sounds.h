#pragma once
// The puzzle's two sound tables: the eleven rows of its noise cycle and its eleven effects, by
// the selector the devices set.
#include "Tracker_log_situation_200_1_312tkpk.h"
#include "room_ambient_sound.h"

namespace puzzle {

using C = CTracker_log_situation_200_1_312tkpk;

// Sound k (from index 27) as SOUNDSTART2(sound, slot1, slot2, volume, 0, 0, slot6).
constexpr qel::shared::RoomSound Row(int32_t k, double slot1, double slot2, double volume, double slot6) {
    return {.sound = C::kSound1 + k, .volume = volume, .slot6 = slot6, .slot1 = slot1, .slot2 = slot2};
}

inline constexpr qel::shared::RoomSound kNoises[] = {
    Row(0, 50, 55, 80, 1000), Row(1, 40, 45, 90, 1000), Row(2, 8, 50, 100, 0),    Row(0, 40, 45, 80, 1000),
    Row(3, 5, 50, 100, 0),    Row(4, 50, 45, 85, 1500), Row(5, 50, 45, 80, 1000), Row(3, 10, 50, 100, 0),
    Row(4, 40, 55, 85, 1500), Row(2, 15, 50, 100, 0),   Row(5, 40, 55, 80, 1000),
};

// The effects' selectors.
enum Effect : int32_t {
    kLaserOn = 0,
    kStepSolved = 1,
    kBallClicked = 2,
    kSackClicked = 3,
    kFinaleEnds = 4,
    kBallTravels = 6,
    kWrongCode = 7,
    kRightCode = 8,  // followed at once by kRightCode2
    kRightCode2 = 9,
    kKpkClicked = 10,
};

inline constexpr qel::shared::RoomSound kEffects[] = {
    Row(0, 50, 55, 80, 1000), Row(0, 40, 45, 80, 1000), Row(6, 50, 50, 80, 1000),  Row(2, 50, 50, 100, 1000),
    Row(3, 5, 50, 100, 1000), Row(4, 80, 45, 85, 1000), Row(5, 25, 45, 80, 1000),  Row(3, 40, 50, 100, 1000),
    Row(6, 50, 50, 90, 1000), Row(2, 25, 50, 90, 1000), Row(7, 40, 55, 80, 1000),
};

}  // namespace puzzle
