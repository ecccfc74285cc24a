/*
 * Advances the 32-bit state, wrapping on overflow, and returns its bits 16 to 30.
 */
#include "qel/random.h"

#include "qelwin32/win32.h"

namespace qel {

int32_t Random15::Next() {
    if (!seeded_) Seed(GetTickCount());
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
}

}  // namespace qel
