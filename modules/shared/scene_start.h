#pragma once
// The steps most kiosk and viewing scenes take when they start, each scene taking those it
// needs in its own order with its own members and keys: the local user and whether it is a
// player, the player's camera start (the position applied, the camera test 2100 ms later, the
// 3D labels switched), the presets bound to keys F2 to F6, and the scene's controller handed to
// the local user.
//
//   if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
//       qel::shared::StartPlayerCamera(*this, C::kTestCamera);        // RecalCamera first
//   CameraF2(nullptr);
//   qel::shared::BindPresetKeys(*this, C::kCameraF2);                 // F2 ... F6 on keys 113 ... 117
//   qel::shared::HandController(*this, localUser, controller);
//
// The game kiosks start the same way as most rooms: the user taken, the scene's camera position
// applied, the user's friction and the shadow lights set:
//
//   qel::shared::StartRoomUser(*this, localUser, cameraPos, shadowLights1, shadowLights2);
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kTestCameraDelayMs = 2100;
inline constexpr int32_t kKeyF2 = 113;  // F3 to F6 follow
inline constexpr int32_t kPresetKeys = 5;

// GETUSERSID then ISPLAYER, each handed an empty value; the user and its flag are what comes
// back. Whether the flag equals 1.
template <class C>
bool TakeLocalUser(C& self, QelData& user, QelData& isPlayer) {
    QelData found;
    self.lpi(qel::lpi::GETUSERSID, qel::InOut(found));
    user = found;
    QelData flag;
    self.lpi(qel::lpi::ISPLAYER, user, qel::InOut(flag));
    isPlayer = flag;
    return isPlayer == QelData(1.0);
}

// How a scene starts a player's camera: with the position applied at once (RecalCamera) or
// leaving that to the camera test.
enum class ApplyAtOnce : uint8_t { Yes, No };

// The player's camera: RecalCamera (unless left out), the camera test 2100 ms later, and
// SHOW3DLABELS (1, 1) then (0, 1).
template <class C>
void StartPlayerCamera(C& self, int32_t testCameraKey, ApplyAtOnce apply = ApplyAtOnce::Yes) {
    if (apply == ApplyAtOnce::Yes) self.RecalCamera(nullptr);
    self.lpi(qel::lpi::STARTLOGIC, self.key(testCameraKey), kTestCameraDelayMs, -1, QelData());
    self.lpi(qel::lpi::SHOW3DLABELS, 1, 1);
    self.lpi(qel::lpi::SHOW3DLABELS, 0, 1);
}

// Keys F2 to F6 run the scripts whose keys stand at cameraF2Key and the four indexes after it.
template <class C>
void BindPresetKeys(C& self, int32_t cameraF2Key) {
    for (int32_t k = 0; k < kPresetKeys; ++k) self.lpi(qel::lpi::CHANGEKEYBINDING, kKeyF2 + k, self.key(cameraF2Key + k));
}

// The local user's AID_CONTROLLER names the scene's controller (its by-value read).
template <class C>
void HandController(C& self, const QelData& user, const QelData& controller) {
    qel::SetAttributeOf(self.surface, user, qel::aid::AID_CONTROLLER, qel::ByValue(controller));
}

// GETUSERSID handed an empty value (the user is what comes back), SETCAMERAPOS of the scene's
// position, SETFRICTION (-3) on the user and SETSHADOWLIGHTS of the scene's two piles.
template <class C>
void StartRoomUser(C& self, QelData& user, const QelData& cameraPos, const QelData& lights1, const QelData& lights2) {
    QelData found;
    self.lpi(qel::lpi::GETUSERSID, qel::InOut(found));
    user = found;
    self.lpi(qel::lpi::SETCAMERAPOS, cameraPos);
    self.lpi(qel::lpi::SETFRICTION, user, -3, 0, 0, 0);
    self.lpi(qel::lpi::SETSHADOWLIGHTS, lights1, lights2);
}

}  // namespace qel::shared
