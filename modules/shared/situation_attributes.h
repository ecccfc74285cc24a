#pragma once
// The first attributes of a scene on the situation base, as its scenes serve them at their own
// level: the base's scene objects and place objects (AID_4_496, AID_4_494), the scene's own two
// ambience piles by place (its members AID_4_577 and AID_4_557), then from the base's members the
// experience catalogue, the eighteen ambience presets and the four scene lights, in this order.
// A scene's attribute table begins with it:
//   const qel::Attribute<C> C::kAttributes[] = {QEL_SITUATION_FIRST_ATTRIBUTES(Csituation_log, C) ...};
#include "qel/aids.h"

#define QEL_SITUATION_FIRST_ATTRIBUTES(B, C)                                                          \
    {qel::aid::AID_4_496, &B::hiddenObjects}, {qel::aid::AID_4_494, &B::placeTrackers},               \
        {qel::aid::AID_4_577, &C::AID_4_577}, {qel::aid::AID_4_557, &C::AID_4_557},                   \
        {qel::aid::AID_1_479, &B::experienceCatalogue}, {qel::aid::AID_4_669, &B::morningPreset},     \
        {qel::aid::AID_4_670, &B::fineDayPreset}, {qel::aid::AID_4_671, &B::badWeatherDayPreset},     \
        {qel::aid::AID_4_672, &B::eveningPreset}, {qel::aid::AID_4_673, &B::nightPreset},             \
        {qel::aid::AID_4_674, &B::darkNightPreset}, {qel::aid::AID_4_675, &B::anguishDayPreset},      \
        {qel::aid::AID_4_676, &B::anguishNightPreset}, {qel::aid::AID_4_677, &B::warmDayPreset},      \
        {qel::aid::AID_4_678, &B::coldDayPreset}, {qel::aid::AID_4_679, &B::customPreset1},           \
        {qel::aid::AID_4_680, &B::customPreset2}, {qel::aid::AID_4_681, &B::customPreset3},           \
        {qel::aid::AID_4_682, &B::customPreset4}, {qel::aid::AID_4_683, &B::customPreset5},           \
        {qel::aid::AID_4_684, &B::customPreset6}, {qel::aid::AID_4_685, &B::customPreset7},           \
        {qel::aid::AID_4_686, &B::customPreset8}, {qel::aid::AID_1_475, &B::ambienceLight1},          \
        {qel::aid::AID_1_476, &B::ambienceLight2}, {qel::aid::AID_1_466, &B::ambienceLight3},         \
        {qel::aid::AID_1_478, &B::ambienceLight4},
