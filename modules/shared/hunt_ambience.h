#pragma once
// The hunt scenes' ambient sound: six noises in a fixed cycle, each 4 to 14 s after the last, and
// music drawn among three tracks (the first on three picks in seven), changed every 20 to 30 s.
// The scenes hold both on their own members:
//
//   constexpr auto kNoiseCycle = qel::shared::HuntNoiseCycle<C>(&C::noiseIndex, &C::scratch);
//   constexpr auto kMusic = qel::shared::HuntMusic<C>(&C::musicHandle, &C::musicDraw, &C::pickValue, &C::scratch);
#include "hunt_scene.h"
#include "room_ambient_sound.h"

namespace qel::shared {

inline constexpr int32_t kHuntNoise1 = 34, kHuntTrack1Sound = 40;
inline constexpr RoomSound kHuntNoises[] = {{kHuntNoise1, 70, 1000},     {kHuntNoise1 + 1, 70, 1000},
                                            {kHuntNoise1 + 2, 70, 1000}, {kHuntNoise1 + 3, 70, 1000},
                                            {kHuntNoise1 + 4, 90},       {kHuntNoise1 + 5, 90}};
inline constexpr RoomSound kHuntTrack1{kHuntTrack1Sound, 90}, kHuntTrack2{kHuntTrack1Sound + 1, 90},
    kHuntTrack3{kHuntTrack1Sound + 2, 90};
inline constexpr RoomSound kHuntTracks[] = {kHuntTrack1, kHuntTrack2, kHuntTrack3, kHuntTrack1,
                                            kHuntTrack2, kHuntTrack3, kHuntTrack1};

template <class C>
constexpr NoiseCycle<C> HuntNoiseCycle(QelData C::*step, QelData C::*delay) {
    return {.ownKey = HuntKeys{}.gestionBruit,
            .step = step,
            .delay = delay,
            .sounds = kHuntNoises,
            .next = {.perDraw = 100, .base = 4000}};
}

template <class C>
constexpr MusicPick<C> HuntMusic(QelData C::*channel, QelData C::*draw, QelData C::*pick, QelData C::*delay,
                                 PickRounding rounding = PickRounding::FloorIntoPick) {
    return {.ownKey = HuntKeys{}.gestionMusique,
            .channel = channel,
            .draw = draw,
            .pick = pick,
            .delay = delay,
            .tracks = kHuntTracks,
            .next = {.perDraw = 100, .base = 20000},
            .otherwise = &kHuntTrack1,
            .rounding = rounding};
}

}  // namespace qel::shared
