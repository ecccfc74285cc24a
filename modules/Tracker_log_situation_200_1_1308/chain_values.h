#pragma once
// The chain room's numbers, shared by its script files (not exported): the objects of its
// object pile, delays, page codes and the settings of its camera shots.
#include <cstdint>

#include "Tracker_log_situation_200_1_1308.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_shots.h"
#include "room_timed_ends.h"

namespace room1308 {

using C = CTracker_log_situation_200_1_1308;
using qel::shared::kFxUnchanged;

// Page report and engine constants.
inline constexpr double LOGTOASP_PROGRESS = 10;
inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kPositionMode = 5;     // SETPOSITION in the parent's frame
inline constexpr double kMove = 2;             // the mode of most moves and turns
inline constexpr double kPressing = 9;           // ... of a button press
inline constexpr double kSwing = 10;           // ... of the launching arm and the descent's shot
inline constexpr double kFuseMove = 1;         // ... of the fuse's and the spark's moves
inline constexpr double kEmitting = 10000;     // an emitter's rate when on

// Objects (entries of objectPile).
inline constexpr int32_t kLauncher = 1, kPlatesControl = 2, kLiquidControl = 3, kCellarEntrance = 4,
                         kBalanceControl = 5, kFuseWheelControl = 6;
inline constexpr int32_t kLaunchButton = 7;
inline constexpr int32_t kPlatesLever = 8;
inline constexpr int32_t kTurningPlates[3] = {9, 10, 11};
inline constexpr int32_t kSlidingPlates[2] = {12, 13};
inline constexpr int32_t kLaunchingArm = 14;
inline constexpr int32_t kShutter = 15;
inline constexpr int32_t kManimakHead = 16;
inline constexpr int32_t kLiquidButton = 17;
inline constexpr int32_t kLiquid = 18;
inline constexpr int32_t kBall = 19;
inline constexpr int32_t kRocket = 20;
inline constexpr int32_t kPan = 21;
inline constexpr int32_t kManimakEmitter = 22;
inline constexpr int32_t kBallEmitter = 23;
inline constexpr int32_t kBalanceEmitter = 26;
inline constexpr int32_t kLoweredObject = 27;
inline constexpr int32_t kCellarArrival = 28;
inline constexpr int32_t kBalancePart = 29;
inline constexpr int32_t kBalanceShotEye = 30;
inline constexpr int32_t kManimakShotEye = 31;  // also the eye of the ball's shot
inline constexpr int32_t kDescentShotTarget = 32;
inline constexpr int32_t kBallHolder = 33;
inline constexpr int32_t kMissEmitter = 34;
inline constexpr int32_t kFuseSparks = 35;
inline constexpr int32_t kFuse = 36;
inline constexpr int32_t kSpark = 37;
inline constexpr int32_t kFuseShotEye = 38;
inline constexpr int32_t kDescentShotEye = 39;
inline constexpr int32_t kFuseWheel = 40;

// Delays and periods, ms.
inline constexpr double kFirstNoiseMs = 5000;
inline constexpr double kFastFirstMs = 103, kFastMs = 103;
inline constexpr double kMiddleFirstMs = 993, kMiddleMs = 493;
inline constexpr double kSlowFirstMs = 1987, kSlowMs = 5987;

// The slow poller keeps the player in the cellar while the handed-over code is this.
inline constexpr double kStayInCellarCode = 16;
inline constexpr int32_t kCodeEntry = 12;  // the entry of dataPile that holds it

// The film of the machine: its shots and the view's return differ in SETCAMERA's speed.
inline constexpr qel::shared::ScriptedShots<C> kShots{
    .count = &C::shotCount,
    .eye = &C::shotEye,
    .target = &C::shotTarget,
    .holdTime = nullptr,  // each shot arms its next step with a delay of its own
    .loopIndex = &C::loopIndex,
    .returnKey = C::kretourCameraJoueur,
    .settings = {1, 0, 2, 3, 0},
    .returnSettings = {0.00001, 0, 2, 3, 0},
};

// The room's sounds: SOUNDSTART2(sound, slot 1, 50, volume, slot 4, 0, slot 6, handle).
using qel::shared::RoomSound;
inline constexpr RoomSound kLiquidMoving{C::kLiquidSound, 90, 0, 30};
inline constexpr RoomSound kLongPress{C::kButtonSound, 100, 1000};  // the liquid's button
inline constexpr RoomSound kButtonPress{C::kButtonSound, 100};  // the launch button, the fuse wheel
inline constexpr RoomSound kLaunch{C::kLauncherSound, 100, 1000};
inline constexpr RoomSound kBalanceClick{C::kLauncherSound, 100};
inline constexpr RoomSound kLever{C::kLeverSound, 100, 0, 7};
inline constexpr RoomSound kStrike{C::kStrikeSound, 100};  // also the Manimak's trigger
inline constexpr RoomSound kTakeOff{C::kStrikeSound, 100, 1000};
inline constexpr RoomSound kReturnChime{C::kReturnSound, 90};  // the cellar's return, the miss, the fuse out
inline constexpr RoomSound kShutterNoise{C::kShutterSound, 95};  // also the strike's run and the descent
inline constexpr RoomSound kTip{C::kTipSound, 100, 0, 24};
inline constexpr RoomSound kBurning{C::kBurningSound, 100, 0, 400, 1};
inline constexpr RoomSound kReturnFlight{C::kReturnFlightSound, 100, 1000};

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

// Where the camera settings live: saved by activation and OnSave, changed by the presets.
inline constexpr qel::shared::RoomCameraPresets<C> kCameraPresets{
    .player = &C::userAvatar,
    .cameraObject = &C::presetCamera,
    .holder = &C::workObject1,
    .settings = {.savePile = &C::savePile,
                 .tag = &C::savedSetting,
                 .distance = &C::cameraPosition,
                 .appliedDistance = &C::appliedCameraPosition,
                 .footDistance = &C::cameraPositionOnFoot,
                 .mountedDistance = &C::cameraPositionMounted,
                 .presetActive = &C::cameraAttached},
};

}  // namespace room1308
