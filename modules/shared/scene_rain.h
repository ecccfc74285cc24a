#pragma once
// The energy rain that scenes hold with their own members: the energy check watches five
// energies of the local user; the first one found low starts a rain coloured after its kind
// (Pluie), asks the user's element for its action 27 with that kind, and gives the energy back
// some points; the rain stops by itself five seconds later (StopPluie). The mission scene and
// the race rooms run them with their own members, thresholds and keys:
//
//   constexpr qel::shared::RainParts<C> kRain{.localUser = &C::localUser, ...};
//   bool C::CheckEnergie(_UNIPARAM*) { return qel::shared::CheckEnergie(*this, kRain, qel::shared::kRoomEnergy); }
//   bool C::Pluie(_UNIPARAM*) { return qel::shared::Pluie(*this, kRain); }
//   bool C::StopPluie(_UNIPARAM*) { return qel::shared::StopPluie(*this, kRain); }
#include <array>
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct RainParts {
    using Member = QelData C::*;
    Member localUser;   // whose energies are watched, and who is asked for action 27
    Member emitter;     // the rain's particle system
    Member kind;        // the energy kind, 1 to 5, that Pluie colours the rain after
    Member energy;      // work member: the energy just read
    std::array<Member, 6> colours;  // red, green, blue of the first colour, then of the second
    int32_t stopPluieKey;           // StopPluie's identifier index
    // While this member holds `suspendedValue` the scene holds the camera and no rain falls;
    // null: never suspended.
    Member suspended = nullptr;
    double suspendedValue = 0;
};

// When an energy counts as low and what it is given back.
struct EnergyRule {
    double below;
    double gain;
};
inline constexpr EnergyRule kRoomEnergy{50, 30};

inline constexpr int32_t kRainAction = 27;        // the user's action that follows a rain
inline constexpr double kRainRate = 50000;
inline constexpr double kRainMs = 5000;

namespace rain_detail {

template <class C>
bool Suspended(C& self, const RainParts<C>& r) {
    return r.suspended && self.*r.suspended == QelData(r.suspendedValue);
}

// The two colours of each energy kind, first then second, red, green, blue.
inline constexpr double kColours[5][6] = {{0, 255, 0, 0, 204, 0},
                                          {0, 0, 255, 0, 0, 204},
                                          {255, 0, 0, 204, 0, 0},
                                          {255, 128, 192, 204, 102, 153},
                                          {128, 0, 255, 102, 0, 204}};

}  // namespace rain_detail

// CheckEnergie: the energies in a fixed order, each with its kind; the first below the rule's
// limit sets the kind, makes the scene rain (its Pluie, through the virtual table) and is given
// back the rule's gain. Kind 1 is the mean of three parts: each part is given the gain and the
// mean is written again from the parts as they then read.
template <class C>
bool CheckEnergie(C& self, const RainParts<C>& r, const EnergyRule& rule) {
    if (!self.surface) return false;
    if (rain_detail::Suspended(self, r)) return true;
    struct Energy {
        int32_t aid;
        double kind;
    };
    using namespace qel::aid;
    static constexpr Energy kEnergies[5] = {{AID_1_383, 2}, {AID_1_345, 1}, {AID_1_330, 3}, {AID_1_375, 4}, {AID_1_381, 5}};
    const QelData& user = self.*r.localUser;
    QelData& value = self.*r.energy;
    const QelData gain(rule.gain);
    for (const Energy& e : kEnergies) {
        value = qel::AttributeOf(self.surface, user, e.aid);
        if (!(value < QelData(rule.below))) continue;
        // The rain may colour itself in the same work members: the energy is given back on
        // the value read, not on what the member holds after the rain.
        const QelData read = qel::ByValue(value);
        self.*r.kind = QelData(e.kind);
        self.Pluie(nullptr);
        if (e.aid == AID_1_345) {
            QelData sum(0.0);
            for (int32_t part : {AID_1_418, AID_1_419, AID_1_420}) {
                qel::SetAttributeOf(self.surface, user, part, qel::AttributeOf(self.surface, user, part) + gain);
                sum = sum + qel::AttributeOf(self.surface, user, part);
            }
            qel::SetAttributeOf(self.surface, user, AID_1_345, sum / QelData(3.0));
        } else if (e.aid == AID_1_383) {
            qel::SetAttributeOf(self.surface, user, e.aid, qel::AttributeOf(self.surface, user, e.aid) + gain);
        } else {
            qel::SetAttributeOf(self.surface, user, e.aid, read + gain);
        }
        break;  // one energy per check
    }
    return true;
}

// Pluie: the rain coloured after the kind (another kind keeps the colours of the last rain),
// switched on, the user asked for action 27 with the kind, and StopPluie armed.
template <class C>
bool Pluie(C& self, const RainParts<C>& r) {
    if (!self.surface) return false;
    if (rain_detail::Suspended(self, r)) return true;
    using namespace qel::lpi;
    const int32_t kind = qel::Case(self.*r.kind);
    if (kind >= 1 && kind <= 5)
        for (size_t k = 0; k < 6; ++k) self.*r.colours[k] = QelData(rain_detail::kColours[kind - 1][k]);
    auto c = [&](size_t k) -> const QelData& { return self.*r.colours[k]; };
    const QelData& emitter = self.*r.emitter;
    self.lpi(FXSETPARAM, emitter, 1, c(0), c(1), c(2), 9999);
    self.lpi(FXSETPARAM, emitter, 2, c(3), c(4), c(5), 9999);
    self.lpi(FXSETPARAM, emitter, 0, kRainRate, -9999, -9999, -9999);
    qel::SetAttributeOf(self.surface, self.*r.localUser, qel::aid::AID_ACTION_ARG1, self.*r.kind);
    qel::SetAttributeOf(self.surface, self.*r.localUser, qel::aid::AID_ACTION, QelData(kRainAction));
    self.lpi(STARTLOGIC, self.key(r.stopPluieKey), kRainMs, -1, QelData());
    return true;
}

// StopPluie: the rain's emission stopped, its colours kept; the routine runs once per rain.
template <class C>
bool StopPluie(C& self, const RainParts<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::FXSETPARAM, self.*r.emitter, 0, 0, -9999, -9999, -9999);
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.stopPluieKey));
    return true;
}

}  // namespace qel::shared
