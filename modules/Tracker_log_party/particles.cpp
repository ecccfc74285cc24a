// The party floor's ball and its six particle sets: each set is lit at its own rate for a drawn
// time and then put out; the ball bursts for one second on a click. Every method but initBoule
// holds the busy marker at 0 while it works.
#include "Tracker_log_party.h"

#include "ball_burst.h"
#include "particle_rate.h"

using C = CTracker_log_party;
using namespace qel::lpi;

namespace party_floor {

struct ParticleSet {
    QelData C::*set;
    QelData C::*rate;
    QelData C::*delayMin;
    QelData C::*delayMax;
    QelData C::*scratch;  // takes the draw, then the lit time
    int32_t endKey;
    bool stopWhileBusy;  // the end's STOPLOGIC runs with the marker at 0, its FXSETPARAM at 1
};

// Sets 1 to 3 are lit by an arrival, 4 to 6 by the network.
constexpr ParticleSet kSets[6] = {
    {&C::particleSet1, &C::particleRate1, &C::localDelayMin, &C::localDelayMax, &C::work5, 22, false},
    {&C::particleSet2, &C::particleRate2, &C::localDelayMin, &C::localDelayMax, &C::work5, 24, false},
    {&C::particleSet3, &C::particleRate3, &C::localDelayMin, &C::localDelayMax, &C::work5, 26, true},
    {&C::particleSet4, &C::particleRate4, &C::netDelayMin, &C::netDelayMax, &C::work4, 28, false},
    {&C::particleSet5, &C::particleRate5, &C::netDelayMin, &C::netDelayMax, &C::work4, 30, false},
    {&C::particleSet6, &C::particleRate6, &C::netDelayMin, &C::netDelayMax, &C::work4, 32, false},
};

constexpr qel::shared::BallBurst kBall{.sound = C::kChainSound, .volume = 83, .endKey = C::kEteintPartic10};

}  // namespace party_floor

using party_floor::kBall;
using party_floor::kSets;

bool C::initBoule(_UNIPARAM* p) { return qel::shared::TakeBallParticles(*this, p, ballParticles); }
bool C::clicBoule(_UNIPARAM*) { return qel::shared::StartBallBurst(*this, kBall, ballParticles, &busy()); }
bool C::EteintPartic10(_UNIPARAM*) { return qel::shared::EndBallBurst(*this, kBall, ballParticles, &busy()); }

// The set at its rate, and its end after min + (max - min) / 100 × a draw of 0 to 100, in ms.
bool C::Light(const party_floor::ParticleSet& s) {
    if (!surface) return false;
    busy() = QelData(0.0);
    qel::shared::SetParticleRate(*this, this->*s.set, this->*s.rate);
    busy() = QelData(1.0);
    QelData& litTime = this->*s.scratch;
    litTime = QelData(Random100());
    litTime = this->*s.delayMin + (this->*s.delayMax - this->*s.delayMin) / QelData(100.0) * litTime;
    lpi(STARTLOGIC, key(s.endKey), litTime, -1, QelData());
    return true;
}

bool C::PutOut(const party_floor::ParticleSet& s) {
    if (!surface) return false;
    if (s.stopWhileBusy) {
        busy() = QelData(0.0);
        lpi(STOPLOGIC, key(s.endKey));
        busy() = QelData(1.0);
        qel::shared::SetParticleRate(*this, this->*s.set, 0);
        return true;
    }
    lpi(STOPLOGIC, key(s.endKey));
    busy() = QelData(0.0);
    qel::shared::SetParticleRate(*this, this->*s.set, 0);
    busy() = QelData(1.0);
    return true;
}

bool C::AllumePartic1(_UNIPARAM*) { return Light(kSets[0]); }
bool C::EteintPartic1(_UNIPARAM*) { return PutOut(kSets[0]); }
bool C::AllumePartic2(_UNIPARAM*) { return Light(kSets[1]); }
bool C::EteintPartic2(_UNIPARAM*) { return PutOut(kSets[1]); }
bool C::AllumePartic3(_UNIPARAM*) { return Light(kSets[2]); }
bool C::EteintPartic3(_UNIPARAM*) { return PutOut(kSets[2]); }
bool C::AllumePartic4(_UNIPARAM*) { return Light(kSets[3]); }
bool C::EteintPartic4(_UNIPARAM*) { return PutOut(kSets[3]); }
bool C::AllumePartic5(_UNIPARAM*) { return Light(kSets[4]); }
bool C::EteintPartic5(_UNIPARAM*) { return PutOut(kSets[4]); }
bool C::AllumePartic6(_UNIPARAM*) { return Light(kSets[5]); }
bool C::EteintPartic6(_UNIPARAM*) { return PutOut(kSets[5]); }
