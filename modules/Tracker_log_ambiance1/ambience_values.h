#pragma once
// The ambience control's numbers, shared by its script files (not exported).
#include <cstdint>

#include "Tracker_log_ambiance1.h"
#include "colour_fade.h"

namespace ambience {

inline constexpr int32_t kLevels = 4;
inline constexpr double kDefaultStep = 0.1;
inline constexpr double kBackgroundMode = 5;  // below: a light; above: the fog

// The gauges, and the ambience's fades.
inline constexpr double kGaugeWidth = 0.03;
inline constexpr double kGaugeSeconds = 0.05;
inline constexpr double kApplySeconds = 1;
inline constexpr double kColourSeconds = 0.5;
inline constexpr double kButtonPart = 19, kGaugePart = 22;

// Timers, ms.
inline constexpr double kLightFixMs = 3407;
inline constexpr double kFirstLightFixMs = 1207;
inline constexpr double kLightBlocMs = 2207;

// Trackers: buttons 21 to 28 (clickTargets entries 2 to 9), gauges 30 to 33, reset targets 51 to
// 56 under the element's parent.
inline constexpr int32_t kFirstButtonTracker = 21, kLastButtonTracker = 28;
inline constexpr int32_t kFirstGaugeTracker = 30;
inline constexpr int32_t kFirstResetTracker = 51, kResetTargets = 6;
inline constexpr double kEntriesSearched = 1000;

// The colour of each level's buttons and gauge; the reset button's purple.
struct Colour {
    double red, green, blue;
};
inline constexpr Colour kLevelColours[kLevels] = {{0.8, 0, 0}, {0, 0.8, 0}, {0, 0, 0.8}, {0.8, 0.8, 0.8}};
inline constexpr Colour kResetColour = {0.2, 0, 0.2};

// The controller's attribute that holds the light of modes 1 to 4.
inline constexpr int32_t kModeLights[kLevels] = {qel::aid::AID_1_475, qel::aid::AID_1_476, qel::aid::AID_1_466,
                                                 qel::aid::AID_1_478};

}  // namespace ambience
