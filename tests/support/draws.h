#pragma once
// Makes a module library's next draws fall where a test wants them: the library's own generator
// (C::QelRandom()) is seeded with a seed whose draws, as the scripts make them (0 to 100), fall in
// the ranges given, in order, or whose first number is exactly the one given.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "qel/random.h"

namespace qel::test {

// Each draw in [low, high], in order.
inline bool SeedDraws(Random15& generator, std::initializer_list<std::pair<double, double>> ranges) {
    for (uint32_t seed = 1; seed < 50000000; ++seed) {
        Random15 trial;
        trial.Seed(seed);
        bool ok = true;
        for (const auto& [low, high] : ranges) {
            const double d = trial.Draw100();
            if (d < low || d > high) {
                ok = false;
                break;
            }
        }
        if (ok) {
            generator.Seed(seed);
            return true;
        }
    }
    ADD_FAILURE() << "no seed gives these draws";
    return false;
}

// The next number exactly `value` (0 to 32767): the state that gives it, stepped back once.
inline void SeedNext(Random15& generator, int32_t value) {
    constexpr uint32_t kMultiplier = 1103515245u, kIncrement = 12345u;
    uint32_t inverse = kMultiplier;  // Newton's step doubles the correct low bits each time
    for (int i = 0; i < 5; ++i) inverse *= 2u - kMultiplier * inverse;
    const uint32_t next = static_cast<uint32_t>(value) << 16;
    generator.Seed((next - kIncrement) * inverse);
}

}  // namespace qel::test
