#pragma once
// The clickable ball of the party floor and of the party music: ITER over the ball's tracker hands
// its particle effect to initBoule, a click plays a sound and opens the effect at rate 5000, and
// the end one second later closes it again. A click does not cancel a pending end, so a second
// click within the second is closed by the first click's end. Each module gives its sound, the
// sound's volume and the key of the end method; the party floor also brackets the click and the
// end with its busy marker.
//
//   constexpr qel::shared::BallBurst kBall{.sound = C::kBallSound, .volume = 83, .endKey = C::kEteintPartic10};
//   bool C::initBoule(_UNIPARAM* p) { return qel::shared::TakeBallParticles(*this, p, ballParticles); }
//   bool C::clicBoule(_UNIPARAM*) { return qel::shared::StartBallBurst(*this, kBall, ballParticles, &busy()); }
//   bool C::EteintPartic10(_UNIPARAM*) { return qel::shared::EndBallBurst(*this, kBall, ballParticles, &busy()); }
#include <cstdint>

#include "QelData.h"
#include "particle_rate.h"
#include "qel/level.h"

namespace qel::shared {

struct BallBurst {
    int32_t sound;   // identifier index of the click sound
    double volume;   // SOUNDSTART2 slot 3
    int32_t endKey;  // identifier index of the end method's key
};
inline constexpr double kBallBurstRate = 5000;
inline constexpr double kBallBurstMs = 1000;

// initBoule: the element that ITER hands over (the first value of the block) is the effect; the
// last one handed over stays.
template <class C>
bool TakeBallParticles(C& self, const _UNIPARAM* p, QelData& particles) {
    if (!self.surface) return false;
    particles = qel::Arg(p, 0);
    return true;
}

// clicBoule: the sound, the effect at full rate and its end after one second. `busy`, when given,
// reads 0 while the click is handled and 1 after.
template <class C>
bool StartBallBurst(C& self, const BallBurst& ball, const QelData& particles, QelData* busy = nullptr) {
    if (!self.surface) return false;
    if (busy) *busy = QelData(0.0);
    self.lpi(qel::lpi::SOUNDSTART2, self.key(ball.sound), 50, 50, ball.volume, 0, 0, 100, QelData());
    SetParticleRate(self, particles, kBallBurstRate);
    self.lpi(qel::lpi::STARTLOGIC, self.key(ball.endKey), kBallBurstMs, -1, QelData());
    if (busy) *busy = QelData(1.0);
    return true;
}

// EteintPartic10: cancels its own pending run, then puts the effect out.
template <class C>
bool EndBallBurst(C& self, const BallBurst& ball, const QelData& particles, QelData* busy = nullptr) {
    if (!self.surface) return false;
    if (busy) *busy = QelData(0.0);
    self.lpi(qel::lpi::STOPLOGIC, self.key(ball.endKey));
    SetParticleRate(self, particles, 0);
    if (busy) *busy = QelData(1.0);
    return true;
}

}  // namespace qel::shared
