#pragma once
// The help of place 10011's numbers and its panel family, shared by its source files.
#include <cstdint>

#include "Tracker_log_aide10011.h"
#include "help_panels.h"

namespace help10011 {

inline constexpr double kBlinkPeriod = 300;
inline constexpr double kBlinkLimit = 40;
inline constexpr double kReadmission = 60200;      // ms from the end of a slide back to the re-admission
inline constexpr double kCrossReadmission = 5200;  // the other panel of the pair 1 and 3, after a yes
inline constexpr double kPollPeriod = 5000;
inline constexpr double kGivenUp = 999;        // a panel the flow no longer offers
inline constexpr double kObeyed = -1;          // the command once obeyed
inline constexpr double kHiddenDepth = 10000;  // how far a hidden raised object is lowered
inline constexpr double kFirstProgressEntry2 = 2;
// The editor's attributes the help reads.
inline constexpr int32_t kEditorMode = qel::aid::AID_1_433;  // 1: panels 2 to 4, else panel 1
inline constexpr int32_t kEditorLock = qel::aid::AID_1_312;  // commands are obeyed while it is 0
inline constexpr int32_t kEditorProgress = qel::aid::AID_4_30;
// The editor's commands.
inline constexpr int32_t kReadProgress = 10, kTakeBackFirst = 1, kTakeBackOthers = 0;

extern const qel::shared::HelpPanels<CTracker_log_aide10011> kPanels;

}  // namespace help10011
