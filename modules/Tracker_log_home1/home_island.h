#pragma once
// The island's numbers, shared by its script files (not exported): delays, labels, sounds and
// the anchor's movement.
#include <cstdint>

#include "Tracker_log_home1.h"
#include "qel/values.h"

namespace home1 {

using C = QEL_MODULE_CLASS;

// Loading and instructions.
inline constexpr double kPollMs = 500;
inline constexpr double kInstructionMs = 7120;
inline constexpr int32_t kSavedBlocks = 25;  // saved choices copied into blockChoices
inline constexpr double kFirstInstruction = 44;
inline constexpr double kInstructionNear = 400;
inline constexpr double kLabelTop = 0.95, kLabelLow = 0.1;
inline constexpr double kLabelMs = 6000;
// Label colours: white, and (255, 217, 0) for a block's labels.
inline constexpr double kWhite = 255 + 255 * 256 + 255 * 65536;
inline constexpr double kYellow = 255 + 217 * 256 + 0 * 65536;
inline constexpr double kFirstBlockLabel = 67;  // + the block's number
inline constexpr double kPaidChoicesLabel = 93;

// Blocks.
inline constexpr double kPositionMode = 5;  // SETPOSITION at the parent's origin
inline constexpr double kStackTracker = 100;  // where a block standing on a variant hangs
inline constexpr double kEndOfScan = 9999;    // a tracker number that ends a block's scan
inline constexpr double kBurstMs = 300;
// A click lifts the block's anchor by 300 and turns it once round in 0.2 (the turn in 90% of
// it); block 15 only rises by 20.
inline constexpr int32_t kLowBlock = 15;
inline constexpr double kLift = 300, kLowLift = 20, kTurn = 360, kLowTurn = 0, kLiftTime = 0.2;

// Music and ambience.
inline constexpr double kMusicClockMs = 3000, kMusicClockStep = 3, kMusicClockEnd = 100;
inline constexpr double kAmbienceMs = 8567;
inline constexpr double kMusicChangeAfter = 16;

}  // namespace home1
