#pragma once
// Makes the next draws of the creature's generator fall in chosen ranges: the test looks for
// a seed whose draws fall there and seeds the animal library's own generator with it.
#include <initializer_list>
#include <utility>

#include "animal_log.h"
#include "random_draws.h"

namespace animal_test {

inline bool SeedFor(std::initializer_list<std::pair<double, double>> ranges) {
    return qel::test::SeedDraws(Canimal_log::QelRandom(), ranges);
}

}  // namespace animal_test
