// The room's background noises, ambient music, light phases and click sounds, and the check
// number that only the engine runs.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::aid;
using namespace qel::lpi;
using namespace editor10011;

namespace {
constexpr double kNoiseVolume[] = {70, 70, 90, 70, 90};  // noise n is record 39 + n
constexpr int32_t kNoises = 5;

// Music pick (1 to 7) -> track record and volume; 44 and 45 come twice.
struct Track {
    int32_t record;
    double volume;
};
constexpr Track kPicks[] = {{44, 90}, {45, 85}, {46, 80}, {47, 80}, {48, 80}, {44, 90}};
constexpr Track kOtherPick{45, 85};

// Light phase before the run -> phase sent and the delay until the next run.
struct Phase {
    double next, delayMs;
};
constexpr Phase kPhases[] = {{3, kShortLightPhaseMs}, {4, kShortLightPhaseMs}, {1, kLongLightPhaseMs},
                             {2, kLongLightPhaseMs}};

constexpr int32_t kClickSounds = 6;
}  // namespace

bool C::GestionBruit(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kGestionBruit);
    const int32_t noise = qel::Case(noiseIndex);
    if (noise >= 0 && noise < kNoises) Play(kFirstNoise + noise, kNoiseVolume[noise]);
    noiseIndex = noiseIndex + QelData(1.0);
    if (noiseIndex > QelData(4.0)) noiseIndex = QelData(0.0);
    workX = QelData(Random100() * 100 + 4000);
    StartOwn(kGestionBruit, workX);
    return true;
}

bool C::GestionMusiqueAmbiance(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kGestionMusiqueAmbiance);
    lpi(SOUNDSTOP, qel::InOut(musicHandle));
    FloorInto(pickedValue, QelData(Random100() * (7 - 0.01) / 100));
    pickedValue = pickedValue + QelData(1.0);
    const int32_t pick = qel::Case(pickedValue);
    const Track& track = pick >= 1 && pick <= 6 ? kPicks[pick - 1] : kOtherPick;
    lpi(SOUNDSTART2, key(track.record), 50, 50, track.volume, 0, 0, 0, qel::InOut(musicHandle));
    workX = QelData(Random100() * 100 + 25000);
    StartOwn(kGestionMusiqueAmbiance, workX);
    return true;
}

// Steps the light phase and sends it to the controller unless the signal is blocked. Outside
// the phases 1 to 4 (no phase set yet) it sends nothing and does not re-arm: the next delay
// would be whatever workX last held.
bool C::GestionLight(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kGestionLight);
    const int32_t phase = qel::Case(lightState);
    if (phase < 1 || phase > 4) return true;
    lightState = QelData(kPhases[phase - 1].next);
    workX = QelData(kPhases[phase - 1].delayMs);
    if (lightSignalBlock == QelData(0.0)) qel::SetAttributeOf(surface, controller, AID_TRACKER_SIGNAL, lightState);
    StartOwn(kGestionLight, workX);
    return true;
}

bool C::SonClic(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t sound = qel::Case(clickSound);
    if (sound >= 0 && sound < kClickSounds) Play(kFirstClickSound + sound, 90);
    return true;
}

bool C::Bug(_UNIPARAM*) {
    if (!surface) return false;
    lpi(DISPLAYNUMBER, checkLabel, checkNumber, 30, 255, 0.5, 0.5, 8, 1);
    lpi(DISPLAYNUMBER, checkLabel, checkNumber, 30, 255, 0.5, 0.5, 8, 3000);
    return true;
}
