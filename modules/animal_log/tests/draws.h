#pragma once
// Makes the next draws of the creature's generator fall in chosen ranges: the test looks for
// a seed whose draws fall there and seeds the animal library's own generator with it.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "animal_log.h"
#include "qel/random.h"

namespace animal_test {

inline bool SeedFor(std::initializer_list<std::pair<double, double>> ranges) {
    for (uint32_t seed = 1; seed < 20000000; ++seed) {
        qel::Random15 trial;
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
            Canimal_log::QelRandom().Seed(seed);
            return true;
        }
    }
    ADD_FAILURE() << "no seed gives these draws";
    return false;
}

}  // namespace animal_test
