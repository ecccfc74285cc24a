#pragma once
// Bruit, the numbered sound of the effect modules: a sound number picks one of the element's
// sound records (1 to 9, 20 and 21, then 40 to 50, in that order from the module's first sound
// record) and starts it; the same number always plays the same sound. A module with the two
// extra sounds also serves 51 (the sound of 50 again) and 52 (its last record, longer and
// softer). Any other number plays nothing.
//
//   bool C::Bruit(_UNIPARAM*) { return qel::shared::Bruit(*this, soundNumber, soundLevel, {.firstSound = 10}); }
#include <cstdint>
#include <optional>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

struct NumberedSounds {
    int32_t firstSound = 0;      // the record of sound number 1
    bool twoExtraSounds = false; // 51 and 52 play too
};

// The record offset (from firstSound) that a whole sound number selects, if any.
constexpr std::optional<int32_t> NumberedSoundOffset(int32_t number, bool twoExtraSounds) {
    if (number >= 1 && number <= 9) return number - 1;
    if (number == 20 || number == 21) return number - 11;
    if (number >= 40 && number <= 50) return number - 29;
    if (twoExtraSounds && number == 51) return 21;
    if (twoExtraSounds && number == 52) return 22;
    return std::nullopt;
}

// The number is cut toward zero; `level` goes to the sound whole, whatever it holds. The handle
// that comes back is not kept.
template <class C>
bool Bruit(C& self, const QelData& number, const QelData& level, NumberedSounds sounds) {
    if (!self.surface) return false;
    const int32_t n = qel::Case(number);
    const std::optional<int32_t> offset = NumberedSoundOffset(n, sounds.twoExtraSounds);
    if (!offset) return true;
    const bool last = sounds.twoExtraSounds && n == 52;
    self.lpi(qel::lpi::SOUNDSTART2, self.key(sounds.firstSound + *offset), level, last ? 25 : 50, 90, 0, 0,
             last ? 1000 : 100, QelData());
    return true;
}

}  // namespace qel::shared
