#pragma once
// The board room's numbers, shared by its script files (not exported): the objects of its object
// pile, its keys, delays and sounds, and where its camera settings live.
#include <cstdint>

#include "Tracker_log_situation_200_1_204.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_shots.h"
#include "room_timed_ends.h"

namespace room204 {

using C = CTracker_log_situation_200_1_204;
using qel::shared::kFxUnchanged;

inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kMove = 2;             // the mode of the screen's and the board's moves
inline constexpr double kPressing = 9;         // ... of a key's or the button's press

// Keys (entries of keyPile).
inline constexpr int32_t kLightButton = 35;
inline constexpr int32_t kLastClickableKey = 46;
inline constexpr int32_t kLastWatchedKey = 50;

// Objects (entries of objectPile); objects 1 to 26 are the syllable keys' bodies.
inline constexpr int32_t kShownObject1 = 35;  // effect code 1001
inline constexpr int32_t kObjectShotEye = 36;
inline constexpr int32_t kBoard = 37;
inline constexpr int32_t kBoardShot = 38;  // the board shot's eye and target
inline constexpr int32_t kScreen = 39;
inline constexpr int32_t kShownObject2 = 40;  // effect code 1002
inline constexpr int32_t kBoardEmitter = 41;
inline constexpr int32_t kLightButtonBody = 42;
inline constexpr int32_t kRoomLight = 43;

inline constexpr double kScreenDrop = 1200;  // the screen rests this far below the world's place
inline constexpr double kStoredPhrases = 50;
inline constexpr double kBoardEffectLimit = 1000;  // effect codes up to this play on the board

// The camera shots of the effects and the view's return: one setting for both.
inline constexpr qel::shared::ScriptedShots<C> kShots{
    .count = &C::shotCount,
    .eye = &C::shotEye,
    .target = &C::shotTarget,
    .holdTime = &C::shotDuration,
    .loopIndex = &C::loopIndex,
    .returnKey = C::kretourCameraJoueur,
    .settings = {1, 0, 2, 3, 0},
};

// The room's sounds: SOUNDSTART2(sound, slot 1, 50, volume, slot 4, 0, slot 6, handle).
using qel::shared::RoomSound;
inline constexpr RoomSound kSyllableKeySound{C::kKeySound, 100, 0, 25};
inline constexpr RoomSound kLightButtonSound{C::kKeySound, 100};
inline constexpr RoomSound kScreenMoving{C::kScreenSound, 100};
inline constexpr RoomSound kAppearing{C::kAppearSound, 100, 0, 40};  // also the lines' appearance
inline constexpr RoomSound kBoardShotChime{C::kBoardShotSound, 100};
inline constexpr RoomSound kVanishing{C::kVanishSound, 90};

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

// Where the camera settings live: saved by activation and OnSave, changed by the presets.
inline constexpr qel::shared::RoomCameraPresets<C> kCameraPresets{
    .player = &C::userAvatar,
    .cameraObject = &C::presetCamera,
    .holder = &C::currentObject,
    .settings = {.savePile = &C::savePile,
                 .tag = &C::savedSetting,
                 .distance = &C::cameraPosition,
                 .appliedDistance = &C::appliedCameraPosition,
                 .footDistance = &C::cameraPositionOnFoot,
                 .mountedDistance = &C::cameraPositionMounted,
                 .presetActive = &C::cameraAttached},
};

}  // namespace room204
