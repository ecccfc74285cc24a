#pragma once
// The script draws of one module library. Each library has a generator of its own, so a
// module's draws never depend on which other modules drew before it: the 15-bit linear
// congruential rule the scripts were written for, seeded from the tick count on the
// library's first draw.
#include <cstdint>

#include "qel/export.h"

namespace qel {

class QEL_EXPORT Random15 {
public:
    static constexpr int32_t kMax = 32767;

    // Fixes the state; a draw after this one seeds nothing.
    void Seed(uint32_t seed) {
        state_ = seed;
        seeded_ = true;
    }
    bool Seeded() const { return seeded_; }
    // The next number, 0 to kMax; the first draw of an unseeded generator seeds it from
    // the tick count.
    int32_t Next();
    // A real number from 0 to 100 inclusive, as the scripts compute it: Next() x 100.0 / 32767.0.
    double Draw100() { return static_cast<double>(Next()) * 100.0 / static_cast<double>(kMax); }

private:
    uint32_t state_ = 1;
    bool seeded_ = false;
};

}  // namespace qel
