// The room's background noises, ambient music, light phases and click sounds, and the check
// number that only the engine runs.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"
#include "room_ambient_sound.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::aid;
using namespace qel::lpi;
using namespace editor10011;

namespace {
using qel::shared::RoomSound;
// The five background noises, records 39 to 43, and the music picks 1 to 7; records 44 and 45
// come twice, and a pick outside them plays the seventh.
constexpr RoomSound kNoiseSounds[] = {{C::kFirstNoise, 70},
                                      {C::kFirstNoise + 1, 70},
                                      {C::kFirstNoise + 2, 90},
                                      {C::kFirstNoise + 3, 70},
                                      {C::kFirstNoise + 4, 90}};
constexpr RoomSound kTracks[] = {{44, 90}, {45, 85}, {46, 80}, {47, 80}, {48, 80}, {44, 90}, {45, 85}};
constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                 .step = &C::noiseIndex,
                                                 .delay = &C::workX,
                                                 .sounds = kNoiseSounds,
                                                 .next = {.perDraw = 100, .base = 4000}};
constexpr qel::shared::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance,
                                           .channel = &C::musicHandle,
                                           .draw = nullptr,
                                           .pick = &C::pickedValue,
                                           .delay = &C::workX,
                                           .tracks = kTracks,
                                           .next = {.perDraw = 100, .base = 25000},
                                           .otherwise = &kTracks[6]};

// Light phase before the run -> phase sent and the delay until the next run.
struct Phase {
    double next, delayMs;
};
constexpr Phase kPhases[] = {{3, kShortLightPhaseMs}, {4, kShortLightPhaseMs}, {1, kLongLightPhaseMs},
                             {2, kLongLightPhaseMs}};

constexpr int32_t kClickSounds = 6;
}  // namespace

bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }

bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qel::shared::PlayMusicPick(*this, kMusic); }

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
