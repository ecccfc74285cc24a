#pragma once
// The working effects of the animated devices (the second laboratory, the water bridge): a
// burst of particles with a sound when work starts, random jolts upward, a small endless
// wobble, and the last rotation that brings the object level with the local user. Each module
// gives its members and its constants; the calls go through that module's own binding.
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// One particle system's emission rate, in parameter group 0.
template <class C>
void SetParticleRate(C& self, const QelData& particle, double rate) {
    self.lpi(qel::lpi::FXSETPARAM, particle, 0, rate, -200, -1, -1);
}

struct BurstConstants {
    double rate;           // of the first particle system
    int32_t soundIndex;    // the sound that goes with it
    int32_t nextKeyIndex;  // the method run one second later
};

// StartFx: the burst, its sound, the next step in 1000 ms, and the object without weight.
template <class C>
bool StartFx(C& self, const QelData& particle, const BurstConstants& k, QelData& soundHandle, QelData& timer) {
    if (!self.surface) return false;
    SetParticleRate(self, particle, k.rate);
    self.lpi(qel::lpi::SOUNDSTART, self.key(k.soundIndex), 50, 50, 100, 0, qel::InOut(soundHandle));
    self.lpi(qel::lpi::STARTLOGIC, self.key(k.nextKeyIndex), 1000, -1, qel::InOut(timer));
    self.lpi(qel::lpi::SETPESANT, qel::OwnObject(self), 0);
    return true;
}

struct JoltMembers {
    const QelData& running;  // AID_1_433: jolts only while it is 1
    const QelData& chance;   // AID_1_340: percent chance of a jolt at each try
    QelData& draw;
    QelData& repeat;
    QelData& duration;
    QelData& rise;
    QelData& x;
    QelData& y;
    QelData& z;
    QelData& handle;
    QelData& retryTimer;
};

struct JoltConstants {
    int32_t ownKeyIndex;  // its own method: the jolt's end method and the retry timer's key
    double riseSpan;      // a jolt rises riseBase + draw × riseSpan / 100
    double riseBase;
};

// StartFxTrans: while the object runs, one jolt upward by a random height over a random
// duration, which runs this method again when it ends; a try that draws above the chance
// tries again in 1000 ms. Not running: nothing at all (a pending retry keeps firing).
template <class C>
bool StartFxTrans(C& self, const JoltMembers& m, const JoltConstants& k) {
    if (!self.surface) return false;
    if (!(qel::ByValue(m.running) == QelData(1.0))) return true;
    self.lpi(qel::lpi::STOPLOGIC, self.key(k.ownKeyIndex));
    m.draw = QelData(C::Random100());
    if (m.draw <= qel::ByValue(m.chance)) {
        m.draw = QelData(C::Random100());
        m.draw = m.draw / QelData(2.0) + QelData(10.0);
        self.lpi(qel::lpi::ARRONDI, m.draw, qel::InOut(m.repeat));
        m.draw = QelData(C::Random100());
        m.duration = m.draw * QelData(0.1) / QelData(100.0) + QelData(0.1);
        m.draw = QelData(C::Random100());
        m.rise = m.draw * QelData(k.riseSpan) / QelData(100.0) + QelData(k.riseBase);
        m.x = QelData(0.0);
        m.y = QelData(0.0);
        m.z = QelData(0.0);
        self.lpi(qel::lpi::STARTANIMTRANSLATE2, qel::OwnObject(self), m.x, m.rise, m.z, m.duration, 9, m.repeat,
                 qel::InOut(m.handle), self.key(k.ownKeyIndex));
    } else {
        self.lpi(qel::lpi::STARTLOGIC, self.key(k.ownKeyIndex), 1000, -1, qel::InOut(m.retryTimer));
    }
    return true;
}

// StartFxRot: an endless wobble about the x axis by `angle` degrees in 0.1 s.
template <class C>
bool StartFxRot(C& self, QelData& x, QelData& y, QelData& z, double angle, QelData& handle) {
    if (!self.surface) return false;
    x = QelData(0.0);
    y = QelData(0.0);
    z = QelData(0.0);
    self.lpi(qel::lpi::STARTANIMROTATE, qel::OwnObject(self), 1, y, z, angle, 1, 0.1, 9, -1, qel::InOut(handle),
             QelData());
    return true;
}

// The last rotation when work ends: the angle about x measured against the local user,
// folded once into -90 to 90, turned in 0.1 s.
template <class C>
void LevelRotation(C& self, const QelData& localUser, QelData& angle, QelData& handle) {
    self.lpi(qel::lpi::GETROTATIONANGLE2, qel::OwnObject(self), localUser, 1, 0, 0, 1, qel::InOut(angle));
    if (angle > QelData(90.0)) angle = angle - QelData(180.0);
    if (angle < QelData(-90.0)) angle = angle + QelData(180.0);
    self.lpi(qel::lpi::STARTANIMROTATE, qel::OwnObject(self), 1, 0, 0, angle, 1, 0.1, 1, 1, qel::InOut(handle),
             QelData());
}

}  // namespace qel::shared
