#pragma once
// Seeds for draws beyond the two that qel::test::SeedForDraws pins: the generator's rule run
// backwards over the draws that come first. Used by the tests of the devices that jolt.
#include <cstdint>

#include "testhost.h"

namespace qel::test {

// The seed whose draws are `skipped` numbers of any value, then a, then b.
inline uint32_t SeedAfterDraws(int skipped, int32_t a, int32_t b) {
    constexpr uint32_t kMul = 1103515245u;
    uint32_t inverse = kMul;
    for (int i = 0; i < 5; ++i) inverse *= 2u - kMul * inverse;
    uint32_t seed = SeedForDraws({a, b});
    for (int i = 0; i < skipped; ++i) seed = (seed - 12345u) * inverse;
    return seed;
}

}  // namespace qel::test
