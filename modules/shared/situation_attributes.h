#pragma once
// The run of the situation base's attributes that its scenes serve again at their own level,
// from the base's own members: the experience catalogue, the eighteen ambience presets and the
// four scene lights, in this order. A scene's attribute table lists it in its place:
//   const qel::Attribute<C> C::kAttributes[] = {..., QEL_SITUATION_AMBIENCE_ATTRIBUTES(Csituation_log) ...};
#include "qel/aids.h"

#define QEL_SITUATION_AMBIENCE_ATTRIBUTES(B)                                                          \
    {qel::aid::AID_1_479, &B::experienceCatalogue}, {qel::aid::AID_4_669, &B::morningPreset},         \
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
