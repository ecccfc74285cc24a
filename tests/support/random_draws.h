#pragma once
// Makes a module library's next draws fall where a test wants them: the library's own generator
// (C::QelRandom()) is seeded with a seed whose draws, as the scripts make them (0 to 100), fall in
// the ranges given, in order, or whose first number is exactly the one given.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "qel/random.h"
#include "testhost.h"

namespace qel::test {

// Each draw in [low, high], in order.
template <class Ranges>
bool SeedDraws(Random15& generator, const Ranges& ranges) {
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
inline bool SeedDraws(Random15& generator, std::initializer_list<std::pair<double, double>> ranges) {
    return SeedDraws<std::initializer_list<std::pair<double, double>>>(generator, ranges);
}

// The next number exactly `value` (0 to 32767).
inline void SeedNext(Random15& generator, int32_t value) { generator.Seed(SeedForDraws({value})); }

}  // namespace qel::test
