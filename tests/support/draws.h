#pragma once
// Makes the next draws of a module library's generator fall where a test wants them: it finds a
// seed whose next raw numbers fall in the ranges given and seeds the generator with it. The
// narrowest range is reached directly (its state is chosen, the others follow forward and back
// through the 15-bit rule and its inverse), so one exact draw among wider ones is found at once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "qel/random.h"

namespace qel::test {

// Raw numbers of the generator (0 to kRawTop) and the draws they give (0 to 100).
inline constexpr int32_t kRawTop = Random15::kMax;
inline double Percent(int32_t raw) { return raw * 100.0 / Random15::kMax; }

// Seeds `generator` so that its next raw numbers fall in the ranges (inclusive) given.
inline bool SeedRaws(Random15& generator, const std::vector<std::pair<int32_t, int32_t>>& ranges) {
    constexpr uint32_t a = 1103515245u, c = 12345u;
    uint32_t inverse = a;
    for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
    if (ranges.empty()) return true;
    size_t k = 0;
    for (size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].second - ranges[i].first < ranges[k].second - ranges[k].first) k = i;
    auto raw = [](uint32_t state) { return static_cast<int32_t>((state >> 16) & 0x7FFFu); };
    auto inside = [&](size_t i, uint32_t state) { return raw(state) >= ranges[i].first && raw(state) <= ranges[i].second; };
    for (int32_t r = std::max(ranges[k].first, 0); r <= std::min(ranges[k].second, kRawTop); ++r)
        for (uint32_t high = 0; high < 2; ++high)
            for (uint32_t low = 0; low < 65536; ++low) {
                const uint32_t chosen = (high << 31) | (static_cast<uint32_t>(r) << 16) | low;
                uint32_t state = chosen;  // the state the (k+1)-th draw leaves
                bool all = true;
                for (size_t i = k; i-- > 0 && all;) {
                    state = (state - c) * inverse;
                    all = inside(i, state);
                }
                if (!all) continue;
                const uint32_t seed = (state - c) * inverse;
                state = chosen;
                for (size_t i = k + 1; i < ranges.size() && all; ++i) {
                    state = state * a + c;
                    all = inside(i, state);
                }
                if (!all) continue;
                generator.Seed(seed);
                return true;
            }
    ADD_FAILURE() << "no seed gives these draws";
    return false;
}

// The same with draws: each [low, high] of 0 to 100, inclusive.
inline bool SeedDraws(Random15& generator, const std::vector<std::pair<double, double>>& draws) {
    std::vector<std::pair<int32_t, int32_t>> raws;
    for (const auto& [low, high] : draws) {
        int32_t first = static_cast<int32_t>(std::ceil(low * Random15::kMax / 100.0));
        int32_t last = static_cast<int32_t>(std::floor(high * Random15::kMax / 100.0));
        while (first > 0 && Percent(first - 1) >= low) --first;
        while (first <= kRawTop && Percent(first) < low) ++first;
        while (last < kRawTop && Percent(last + 1) <= high) ++last;
        while (last >= 0 && Percent(last) > high) --last;
        raws.emplace_back(first, last);
    }
    return SeedRaws(generator, raws);
}

}  // namespace qel::test
