#pragma once
// The camera members of the rooms whose members bear their scripts' own names (the makeover
// room, the timed courses): the local user idJoueur, the preset camera object cameraObject held
// on objetCourant, and the six saved settings from modeCamera to cameraAttachee in savePile.
//
//   constexpr auto kCamera = qel::shared::ScriptNamedCamera<C>();
//   QEL_ROOM_CAMERA_SCRIPTS(kCamera)
#include "room_camera_presets.h"

namespace qel::shared {

template <class C>
constexpr RoomCameraPresets<C> ScriptNamedCamera() {
    return {.player = &C::idJoueur,
            .cameraObject = &C::cameraObject,
            .holder = &C::objetCourant,
            .settings = {.savePile = &C::savePile,
                         .tag = &C::modeCamera,
                         .distance = &C::posCamera,
                         .appliedDistance = &C::posCameraAppliquee,
                         .footDistance = &C::posCameraPied,
                         .mountedDistance = &C::posCameraMonture,
                         .presetActive = &C::cameraAttachee}};
}

}  // namespace qel::shared
