#pragma once
// The runs of attributes the room-base creatures (the roaming Pibuos, the Pibuo of place 1003,
// the Zeda) serve alike, in GetVariable order, each from the member of the same name. Used in
// an attribute table with C the class and qel::aid in scope:
//
//   const qel::Attribute<C> C::kAttributes[] = {
//       QEL_CREATURE_TEXT_ATTRIBUTES {AID_1_720, &C::own}, ... QEL_CREATURE_TALK_ATTRIBUTES
//       ... QEL_CREATURE_BODY_ATTRIBUTES};
#include "qel/level.h"

// The four text ranges, then the species.
#define QEL_CREATURE_TEXT_ATTRIBUTES                                                                           \
    {AID_1_192, &C::chatTextFirst}, {AID_1_185, &C::chatTextLast}, {AID_1_184, &C::clickTextFirst},            \
        {AID_1_188, &C::clickTextLast}, {AID_1_189, &C::excitedTextFirst}, {AID_1_190, &C::excitedTextLast}, \
        {AID_1_193, &C::needTextFirst}, {AID_1_191, &C::needTextLast}, {AID_1_392, &C::servedValue392},      \
        {AID_2_306, &C::species}, {AID_2_305, &C::servedValue305},

// The speech options, the blink's strength and the follow distances.
#define QEL_CREATURE_TALK_ATTRIBUTES                                                                     \
    {AID_1_393, &C::servedValue393}, {AID_1_398, &C::servedValue398}, {AID_1_449, &C::speechOptionA},    \
        {AID_1_450, &C::speechOptionB}, {AID_1_448, &C::servedValue448}, {AID_2_302, &C::servedValue302}, \
        {AID_1_302, &C::blinkStrength}, {AID_1_628, &C::servedValue628},                                 \
        {AID_2_111, &C::defaultFollowDistance}, {AID_1_111, &C::followDistance},

// The walk, the needs, the three piles, the talk state, the base's AID_1_623 and the click pair.
#define QEL_CREATURE_BODY_ATTRIBUTES                                                                          \
    {AID_1_619, &C::servedValue619}, {AID_1_542, &C::walkAnimSlot}, {AID_1_705, &C::walkSpeed},               \
        {AID_1_286, &C::attentionNeed}, {AID_1_345, &C::hunger}, {AID_4_542, &C::bodyAnims},                  \
        {AID_4_343, &C::faceExpressions}, {AID_4_578, &C::auxAnimIds}, {AID_1_437, &C::talkMode},             \
        {AID_1_439, &C::talkPartner}, {AID_1_52, &C::talkFlag},                                               \
        {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>}, {AID_CLICK, &C::clickEvent},                  \
        {AID_CLICK_2, &C::clickEvent2},
