#pragma once
// The newcomer help's numbers and its panel family, shared by its source files.
#include <array>
#include <cstdint>

#include "Tracker_log_aidenouveau.h"
#include "help_panels.h"

namespace newcomer {

inline constexpr double kBlinkPeriod = 300;        // ms between two blink steps
inline constexpr double kBlinkLimit = 40;          // blink steps, the last one a hide
inline constexpr double kFirstChance = 55;         // every chance until the first poll that may offer
inline constexpr double kReadmission = 33333;      // ms from the end of a slide back to the re-admission
inline constexpr double kLongReadmission = 66666;  // after a no
inline constexpr double kPollPeriod = 5000;
inline constexpr double kProgressEvent = 10;    // LOGTOASP_PROGRESS
inline constexpr double kGuidanceHold = 10000;  // a panel answered yes comes back after this
inline constexpr double kCameraRecall = 9200;
inline constexpr double kNoPairYet = 1000000;     // the nearest-pair search's first distance
inline constexpr int32_t kPairCountEntry = 13;    // of panel 2's pile
inline constexpr int32_t kCameraTargetEntry = 4;  // of panels 1, 3 and 4

// Percent chance per poll of panels 1 to 4, by the integer part of the help step (0 to 5);
// any other step offers nothing. Panel 4 is never offered by a poll.
inline constexpr std::array<std::array<double, 4>, 6> kStepChances = {{
    {100, 0, 0, 0},
    {80, 50, 0, 0},
    {70, 50, 40, 0},
    {60, 50, 40, 0},
    {40, 50, 40, 0},
    {0, 0, 1, 0},
}};

extern const qel::shared::HelpPanels<CTracker_log_aidenouveau> kPanels;

}  // namespace newcomer
