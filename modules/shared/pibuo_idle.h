#pragma once
// The idle animation the Pibuos' behaviour tick chooses by the local player's distance, and the
// reason it then talks for: beyond 2000 animation 29 on 15 % of the ticks and the chatter (1);
// from 800 to 2000 half of the ticks one of the companions' idle rows; from 300 to 800 animation
// 29 or 21 on every tick; nearer nothing; from 2000 in, the excited reason (3). The tick then
// plays it (Bouge) and talks (Parle); the roaming Pibuo plays the far animation at once as well.
//
//   constexpr qel::shared::IdleByDistance<C> kIdle{.distance = &C::playerDistance, ...};
//   qel::shared::ChooseIdleByDistance(*this, kIdle, qel::shared::FarIdle::PlayAtOnce);
#include <array>
#include <cstdint>

#include "QelData.h"
#include "companion_life.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kFarBand = 2000, kMiddleBand = 800, kNearBand = 300;
inline constexpr std::array<IdleRow, 4> kPibuoNearIdles = {
    {{29, 1, 1, 0}, {21, 0.5, 2, 0}, {21, 0.5, 1, 0}, {21, 0.5, 1, 0}}};

template <class C>
struct IdleByDistance {
    QelData C::*distance;  // the player's distance, measured by the tick
    QelData C::*draw;      // a scratch value for the draws
    QelData C::*floorResult;
    QelData C::*number, C::*speed, C::*repeat;  // the animation asked of Bouge
    QelData C::*mode;                           // the speech's reason
};

enum class FarIdle { Ask, PlayAtOnce };

template <class C>
void ChooseIdleByDistance(C& self, const IdleByDistance<C>& r, FarIdle far) {
    QelData& draw = self.*r.draw;
    auto ask = [&](const IdleRow& row) {
        self.*r.number = QelData(row.number);
        self.*r.speed = QelData(row.speed);
        self.*r.repeat = QelData(row.repeat);
    };
    // k from 1 to 4, each a quarter of the time, through FLOOR.
    auto quarter = [&]() {
        draw = QelData(C::Random100());
        self.lpi(qel::lpi::FLOOR, QelData(1.0) + draw * QelData(3.99) / QelData(100.0), qel::InOut(self.*r.floorResult));
        const int32_t k = qel::Case(self.*r.floorResult);
        return static_cast<size_t>(k >= 1 && k <= 4 ? k - 1 : 1);
    };
    const QelData& d = self.*r.distance;
    if (d > QelData(kFarBand)) {
        draw = QelData(C::Random100());
        if (draw < QelData(kFarIdleChance)) {
            ask({kFarIdleAnimation, 1, 1, 0});
            if (far == FarIdle::PlayAtOnce) self.Bouge(nullptr);
        }
        self.*r.mode = QelData(1.0);
        return;
    }
    self.*r.mode = QelData(3.0);
    if (d > QelData(kMiddleBand)) {
        draw = QelData(C::Random100());
        if (!(draw < QelData(kIdleChance))) return;
        const IdleRow& row = kCompanionIdles[quarter()];
        ask(row);
        if (row.alternative != 0) {
            draw = QelData(C::Random100());
            if (draw < QelData(kIdleChance)) self.*r.number = QelData(row.alternative);
        }
    } else if (d > QelData(kNearBand)) {
        ask(kPibuoNearIdles[quarter()]);
    }
}

}  // namespace qel::shared
