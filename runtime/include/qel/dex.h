#pragma once
// Movement codes: scripts join them with + into the description STARTDEX takes; each code
// is followed by its operand, where it has one.
#include <cstdint>

#include "QelData.h"

namespace qel::dex {

inline constexpr int32_t DEX_LEAD = 0xB20402;       // first code of every description
inline constexpr int32_t DEX_GOTO = 0x6F0203;       // go
inline constexpr int32_t DEX_TARGET = 0x0B0107;     // + the destination
inline constexpr int32_t DEX_ANIMATION = 0x090107;  // + the walk animation
inline constexpr int32_t DEX_TAKE = 0x650303;       // + the object to take
inline constexpr int32_t DEX_PUT = 0x5C0303;        // + the object to put down

inline QelData Dex(int32_t code) { return QelData(code, IDT_DEX); }

// The description of a walk: go to the destination, moving with the animation (or the
// identifier that closes the description).
inline QelData GoTo(const QelData& destination, const QelData& animation) {
    return Dex(DEX_LEAD) + Dex(DEX_GOTO) + Dex(DEX_TARGET) + destination + Dex(DEX_ANIMATION) + animation;
}

}  // namespace qel::dex
