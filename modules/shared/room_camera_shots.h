#pragma once
// Scripted camera shots of a room scene: the camera looks from a camera post (the eye) at a
// target, holds for a time the caller sets, and is then given back to the player. Every shot
// counts itself, and the camera return gives the camera back once per counted shot, so a shot
// started while another holds is undone by the same return. A room names its shot members and
// its five SETCAMERA settings once (those of its returns, when they differ from its shots'):
//
//   constexpr qel::shared::ScriptedShots<C> kShots{.count = &C::shotCount, .eye = &C::shotEye,
//       .target = &C::shotTarget, .holdTime = &C::shotHoldTime, .loopIndex = &C::loopIndex,
//       .returnKey = C::kretourCameraJoueur, .settings = {1, 0, 2, 3, 0}};
//   bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, kShots); }
//   bool C::filmeStock(_UNIPARAM*) {
//       return qel::shared::TakeShot(*this, kShots, C::kfilmeStock, kShots.returnKey, [this] { ... aim ... });
//   }
//
// A shot with settings of its own passes them after its target offset:
//   TakeShot(*this, kShots, C::kfilmePass, kShots.returnKey, aim, {0, 400, 0}, {1, 0, 2, 5, 0});
// A room whose shots all hold for the same time gives it as .holdMs in place of .holdTime.
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

// SETCAMERA's slots 8 to 12, which a room passes unchanged in its shots and returns.
struct CameraSettings {
    double s8, s9, s10, s11, s12;
};

struct Offset {
    double x = 0, y = 0, z = 0;
};

template <class C>
struct ScriptedShots {
    QelData C::*count;      // shots started since the last return
    QelData C::*eye;        // the camera post of the current shot
    QelData C::*target;     // what the current shot looks at
    QelData C::*holdTime = nullptr;  // ms the next shot holds, set by its caller; none: holdMs
    QelData C::*loopIndex;  // the return's loop counter
    int32_t returnKey;      // identifier index of the camera return's key
    CameraSettings settings;                  // of the shots
    CameraSettings returnSettings = settings;  // of the camera's returns to the player
    double holdMs = 0;      // the hold of every shot of a room that keeps none in a member
};

// SETCAMERA with the room's settings; an empty eye and target give the camera back to the player.
template <class C>
void SetCamera(C& self, const CameraSettings& s, const QelData& eye, const QelData& target, Offset targetOffset = {}) {
    self.lpi(qel::lpi::SETCAMERA, eye, 0, 0, 0, target, targetOffset.x, targetOffset.y, targetOffset.z, s.s8, s.s9,
             s.s10, s.s11, s.s12);
}

// One shot: cancels its own pending run, counts itself, lets `aim` set the eye (and the target,
// when the shot has its own), points the camera and starts its end routine (the camera return,
// or an end of its own) after the hold time.
template <class C, class Aim>
bool TakeShot(C& self, const ScriptedShots<C>& r, int32_t ownKey, int32_t endKey, Aim aim, Offset targetOffset,
              const CameraSettings& settings) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKey));
    QelData& count = self.*r.count;
    count = count + QelData(1.0);
    aim();
    SetCamera(self, settings, self.*r.eye, self.*r.target, targetOffset);
    self.lpi(qel::lpi::STARTLOGIC, self.key(endKey), r.holdTime ? self.*r.holdTime : QelData(r.holdMs), -1,
             QelData());
    return true;
}

template <class C, class Aim>
bool TakeShot(C& self, const ScriptedShots<C>& r, int32_t ownKey, int32_t endKey, Aim aim, Offset targetOffset = {}) {
    return TakeShot(self, r, ownKey, endKey, aim, targetOffset, r.settings);
}

// The camera return: cancels a pending timed return (so that a return run at once is not
// followed by a second one) and gives the camera back once per counted shot.
template <class C>
bool ReturnCamera(C& self, const ScriptedShots<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.returnKey));
    QelData& count = self.*r.count;
    QelData& loop = self.*r.loopIndex;
    for (loop = QelData(1.0); loop <= count; loop = loop + QelData(1.0))
        SetCamera(self, r.returnSettings, QelData(), QelData());
    count = QelData(0.0);
    return true;
}

}  // namespace qel::shared
