#pragma once
// The ambient sound of room scenes: a cycle of noises, one per run in a fixed order, and music
// picked at random among a room's tracks and played on its looping channel. Each run cancels
// its own pending run and arms the next one after a random delay, so one run is ever pending.
// Rooms hold both with their own sounds, members and delays:
//
//   constexpr qel::shared::RoomSound kNoises[] = {{C::kNoise1, 80}, {C::kNoise2, 90, 1000}, ...};
//   constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit, .step = &C::noiseStep,
//       .delay = &C::scratchValue, .sounds = kNoises, .next = {.perDraw = 100, .base = 4000}};
//   bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }
//   bool C::GestionBruit(_UNIPARAM*) { return qel::shared::CancelNoiseRun(*this, C::kGestionBruit); }  // no cycle
//
//   constexpr qel::shared::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance, .channel = &C::musicHandle,
//       .draw = &C::scratchDraw, .pick = &C::scratchPick, .delay = &C::scratchValue, .tracks = kTracks,
//       .next = {.perDraw = 200, .base = 50000}};
//   bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qel::shared::PlayMusicPick(*this, kMusic); }
//   bool C::GestionMusique(_UNIPARAM*) { return qel::shared::PlayZoneMusic(*this, C::kMusic); }
//
// A scene that plays one drawn sound each time the engine runs its script, with no channel and
// no next run of its own, holds the pick alone:
//
//   constexpr qel::shared::SoundPick<C> kPick{.draw = &C::randomValue, .pick = &C::soundChoice,
//       .sounds = kSounds, .otherwise = &kLastSound, .picks = 7};
//   bool C::Bruit(_UNIPARAM*) { return qel::shared::PlaySoundPick(*this, kPick); }
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// One sound of a room as SOUNDSTART2(sound, slot 1, slot 2, volume, slot 4, 0, slot 6, handle)
// plays it; most ambient sounds leave slots 1, 2 and 4 at 50, 50 and 0.
struct RoomSound {
    int32_t sound;  // identifier index of the sound
    double volume;
    double slot6 = 0;
    double slot1 = 50;
    double slot4 = 0;
    double slot2 = 50;
};

// A delay of draw × perDraw + base ms, the draw a number from 0 to 100; a fixed delay (drawn
// false) is base alone and takes no draw, so the module's generator is left where it was.
struct RandomDelay {
    double perDraw;
    double base;
    bool drawn = true;
};

constexpr RandomDelay FixedDelay(double ms) { return {.perDraw = 0, .base = ms, .drawn = false}; }

// Without a handle member the handle slot goes out empty and nothing keeps the sound.
template <class C>
void PlaySound(C& self, const RoomSound& s, QelData* handle = nullptr) {
    if (handle)
        self.lpi(qel::lpi::SOUNDSTART2, self.key(s.sound), s.slot1, s.slot2, s.volume, s.slot4, 0, s.slot6,
                 qel::InOut(*handle));
    else
        self.lpi(qel::lpi::SOUNDSTART2, self.key(s.sound), s.slot1, s.slot2, s.volume, s.slot4, 0, s.slot6,
                 QelData());
}

// The next run of `ownKey` after a fresh random delay (or the fixed one), computed in `delay`
// and passed unrounded.
template <class C>
void ArmAfterRandomDelay(C& self, int32_t ownKey, QelData& delay, const RandomDelay& d) {
    if (d.drawn) {
        delay = QelData(C::Random100());
        delay = delay * QelData(d.perDraw) + QelData(d.base);
    } else {
        delay = QelData(d.base);
    }
    self.lpi(qel::lpi::STARTLOGIC, self.key(ownKey), delay, -1, QelData());
}

// The cycle of five noises A to E from identifier index `first` on that several zone scenes
// play, A B C A D C E B C D E: C at 85 with 1500 in slot 6, B at 90, the others at 80, with 1000.
constexpr std::array<RoomSound, 11> FiveNoiseCycle(int32_t first) {
    const RoomSound a{first, 80, 1000}, b{first + 1, 90, 1000}, c{first + 2, 85, 1500}, d{first + 3, 80, 1000},
        e{first + 4, 80, 1000};
    return {a, b, c, a, d, c, e, b, c, d, e};
}

template <class C>
struct NoiseCycle {
    int32_t ownKey;
    QelData C::*step;   // the step of the next run, from 0
    QelData C::*delay;  // work member: the next run's delay
    std::span<const RoomSound> sounds;  // step k plays sounds[k]
    RandomDelay next;
    void (*extra)(C&) = nullptr;  // a room's own sound played after every step's
};

// A run of the cycle's method cancels its own pending run first. A scene without a cycle binds
// its method to this alone: it plays nothing and arms nothing.
template <class C>
bool CancelNoiseRun(C& self, int32_t ownKey) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    return true;
}

// One step of the cycle; after the last step the cycle starts again at step 0. A step outside
// the cycle (the member written from outside) plays nothing and moves on.
template <class C>
bool PlayNoiseCycle(C& self, const NoiseCycle<C>& r) {
    if (!CancelNoiseRun(self, r.ownKey)) return false;
    QelData& step = self.*r.step;
    const int32_t k = qel::Case(step);
    const auto steps = static_cast<int32_t>(r.sounds.size());
    if (k >= 0 && k < steps) PlaySound(self, r.sounds[static_cast<size_t>(k)]);
    if (r.extra) r.extra(self);
    step = step + QelData(1.0);
    if (step > QelData(static_cast<double>(steps - 1))) step = QelData(0.0);
    ArmAfterRandomDelay(self, r.ownKey, self.*r.delay, r.next);
    return true;
}

// How a drawn pick is rounded down: by the engine's FLOOR with the pick member in its result
// slot, by FLOOR with an empty result slot, or here, without a FLOOR call.
enum class PickRounding : uint8_t { FloorIntoPick, FloorIntoEmpty, InModule };

template <class C>
struct MusicPick {
    int32_t ownKey;
    QelData C::*channel;  // handle of the room's looping channel
    QelData C::*draw;     // work member that keeps the pick's draw, or null: not kept
    QelData C::*pick;     // the pick, 1 to the number of tracks
    QelData C::*delay;    // work member: the next run's delay
    std::span<const RoomSound> tracks;  // pick k plays tracks[k - 1]
    RandomDelay next;
    const RoomSound* otherwise = nullptr;  // played for a pick outside the tracks; none: silence
    int32_t picks = 0;    // the picks drawn among, 1 to this (past the tracks: otherwise); 0: the tracks
    bool drawn = true;    // false: no draw, the pick is 1
    PickRounding rounding = PickRounding::FloorIntoPick;
};

// The zone music: the scene's music played once at volume 85, no handle kept (it is never
// stopped), and the timer of its own key, where a scene arms one, left in place.
inline constexpr double kZoneMusicVolume = 85;
template <class C>
bool PlayZoneMusic(C& self, int32_t music) {
    if (!self.surface) return false;
    PlaySound(self, RoomSound{music, kZoneMusicVolume, 1000});
    return true;
}

// One of `picks` drawn, each as likely but the last (the draw × (picks − 0.01) ÷ 100 rounded
// down by the engine, plus 1): the draw goes to `draw` and the pick, 1 to `picks`, to `pick`.
// `rounding` says how the rounding down is done (PickRounding).
template <class C>
void DrawPick(C& self, QelData& draw, QelData& pick, int32_t picks,
              PickRounding rounding = PickRounding::FloorIntoPick) {
    draw = QelData(C::Random100());
    const QelData scaled = draw * (QelData(static_cast<double>(picks)) - QelData(0.01)) / QelData(100.0);
    switch (rounding) {
        case PickRounding::InModule: pick = QelData(std::floor(scaled.GetDoubleValue())); break;
        case PickRounding::FloorIntoEmpty: {
            QelData rounded;
            self.lpi(qel::lpi::FLOOR, scaled, qel::InOut(rounded));
            pick = rounded;
            break;
        }
        case PickRounding::FloorIntoPick: self.lpi(qel::lpi::FLOOR, scaled, qel::InOut(pick)); break;
    }
    pick = pick + QelData(1.0);
}

// The sound of pick k (by its whole part): sounds[k - 1], or `otherwise` past them (null: none).
inline const RoomSound* PickedSound(const QelData& pick, std::span<const RoomSound> sounds,
                                    const RoomSound* otherwise) {
    const int32_t k = qel::Case(pick);
    return k >= 1 && k <= static_cast<int32_t>(sounds.size()) ? &sounds[static_cast<size_t>(k - 1)] : otherwise;
}

// Whatever plays on the channel stops, one track is drawn (DrawPick) and played on the channel.
// A scene of one piece draws nothing for it (.drawn false) and plays its first track.
template <class C>
bool PlayMusicPick(C& self, const MusicPick<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.ownKey));
    QelData& channel = self.*r.channel;
    self.lpi(qel::lpi::SOUNDSTOP, qel::InOut(channel));
    QelData unkept;
    QelData& draw = r.draw ? self.*r.draw : unkept;
    QelData& pick = self.*r.pick;
    const auto tracks = static_cast<int32_t>(r.tracks.size());
    if (r.drawn)
        DrawPick(self, draw, pick, r.picks > 0 ? r.picks : tracks, r.rounding);
    else
        pick = QelData(1.0);
    if (const RoomSound* track = PickedSound(pick, r.tracks, r.otherwise)) PlaySound(self, *track, &channel);
    ArmAfterRandomDelay(self, r.ownKey, self.*r.delay, r.next);
    return true;
}

template <class C>
struct SoundPick {
    QelData C::*draw;  // keeps the draw
    QelData C::*pick;  // the pick, 1 to `picks`
    std::span<const RoomSound> sounds;     // pick k plays sounds[k - 1]
    const RoomSound* otherwise = nullptr;  // played for a pick past the sounds; none: silence
    int32_t picks = 0;                     // the picks drawn among; 0: the sounds
};

// One drawn sound per run, its handle not kept; no timer stopped or armed.
template <class C>
bool PlaySoundPick(C& self, const SoundPick<C>& r) {
    if (!self.surface) return false;
    QelData& pick = self.*r.pick;
    DrawPick(self, self.*r.draw, pick, r.picks > 0 ? r.picks : static_cast<int32_t>(r.sounds.size()));
    if (const RoomSound* sound = PickedSound(pick, r.sounds, r.otherwise)) PlaySound(self, *sound);
    return true;
}

}  // namespace qel::shared
