#pragma once
// Makes the next draws of the creature's generator fall in chosen ranges: the module seeds
// the standard generator once, so after a first draw a test may reseed it with a seed
// whose draws it has looked at in advance.
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

namespace animal_test {

inline double NextDraw() { return static_cast<double>(std::rand() % 32768) * 100.0 / 32767.0; }

inline bool SeedFor(std::initializer_list<std::pair<double, double>> ranges) {
    for (unsigned seed = 1; seed < 20000000; ++seed) {
        std::srand(seed);
        bool ok = true;
        for (const auto& [low, high] : ranges) {
            const double d = NextDraw();
            if (d < low || d > high) {
                ok = false;
                break;
            }
        }
        if (ok) {
            std::srand(seed);
            return true;
        }
    }
    ADD_FAILURE() << "no seed gives these draws";
    return false;
}

}  // namespace animal_test
