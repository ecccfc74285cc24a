/*
 * Expands into out-of-class method definitions that forward a room's script calls to the shared
 * templates in qel::shared. Each generated method ignores its _UNIPARAM argument, passes the room
 * object and all or part of kRoom, and returns the routine's bool. kRoom is looked up where the
 * macro is expanded, so the table must be visible there and the class must already declare the
 * methods. A family is taken whole: a room that writes one of its methods itself can't expand that
 * macro too, as the method would be defined twice.
 */
#pragma once
// The script methods that every race room holds in the same form, each one routine on the
// room's roles table `kRoom` (race_room.h). A room writes the families it holds in its source
// file, after its tables; the methods it holds in a form of its own it writes itself:
//
//   QEL_RACE_ROOM_CAMERA(CTracker_log_mine)  // LogicActivate, OnSave, CameraF2-F6, TestCamera, RecalCamera
//   QEL_RACE_ROOM_TIPS(CTracker_log_mine)    // Conseil, ActiveConseil, MissileRecu
//   QEL_RACE_ROOM_RIDER(CTracker_log_mine)   // FermeFenetreGain, AffichPiege, CheckMontureJoueur
//   QEL_RACE_ROOM_RAIN(CTracker_log_mine)    // CheckEnergie, Pluie, StopPluie
//   QEL_RACE_ROOM_DETAIL(CTracker_log_mine)  // GestionLODDetailProche, GestionLODDetailLoin
#include "carrier_check.h"
#include "race_room_rider.h"
#include "race_room_tips.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "trap_message.h"

// LogicActivate and OnSave get the same settings table, so the pile is rebuilt and saved from one
// description. In RecalCamera the member pointer is read from the table first, then applied to
// this room by ->*.
#define QEL_RACE_ROOM_CAMERA(C)                                                                                   \
    bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kRoom.camera.settings); } \
    bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kRoom.camera.settings); }          \
    bool C::CameraF2(_UNIPARAM*) {                                                                                \
        return qel::shared::RoomDistancePreset(*this, kRoom.camera, qel::shared::kCameraF2Values);                \
    }                                                                                                             \
    bool C::CameraF3(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kRoom.camera, qel::shared::kRoomCameraF3); } \
    bool C::CameraF4(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kRoom.camera, qel::shared::kRoomCameraF4); } \
    bool C::CameraF5(_UNIPARAM*) {                                                                                \
        return qel::shared::RoomDistancePreset(*this, kRoom.camera, qel::shared::kCameraF5Values);                \
    }                                                                                                             \
    bool C::CameraF6(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kRoom.camera, qel::shared::kRoomCameraF6); } \
    bool C::TestCamera(_UNIPARAM*) {                                                                              \
        return qel::shared::TestCamera(*this, qel::shared::RoomCameraPosition(*this, kRoom.camera));              \
    }                                                                                                             \
    bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, this->*kRoom.camera.settings.distance); }

// Conseil and ActiveConseil restart each other through their keys in kRoom; a wrong key there
// leaves the tips stopped after the first one. A random value of 60 in the countdown gives tip 13,
// the floor of 60 / 25.5 + 11. MissileRecu names finDire as the end of its speech, and the room
// has to define FinDire itself.
#define QEL_RACE_ROOM_TIPS(C)                                                                 \
    bool C::Conseil(_UNIPARAM*) { return qel::shared::Conseil(*this, kRoom); }                \
    bool C::ActiveConseil(_UNIPARAM*) { return qel::shared::ActiveConseil(*this, kRoom); }    \
    bool C::MissileRecu(_UNIPARAM*) { return qel::shared::MissileRecu(*this, kRoom); }

// FermeFenetreGain ends what AffichGain starts: with a resultDelay of 10000 the gain comes at
// 11000 ms and the list is cleared at 18000. AffichPiege is handed entryValue, which Conseil and
// AffichResult overwrite, so nothing lasting can be kept there.
#define QEL_RACE_ROOM_RIDER(C)                                                                       \
    bool C::FermeFenetreGain(_UNIPARAM*) { return qel::shared::FermeFenetreGain(*this, kRoom); }    \
    bool C::AffichPiege(_UNIPARAM*) {                                                               \
        return qel::shared::AffichPiege(*this, this->*kRoom.trapKind, this->*kRoom.entryValue);     \
    }                                                                                               \
    bool C::CheckMontureJoueur(_UNIPARAM*) {                                                        \
        return qel::shared::CheckMontureJoueur(*this, this->*kRoom.localUser, this->*kRoom.localMount); \
    }

// The three methods share the kRoom.rain members, while kRoomEnergy is one constant for every room
// that expands this.
#define QEL_RACE_ROOM_RAIN(C)                                                                  \
    bool C::CheckEnergie(_UNIPARAM*) {                                                         \
        return qel::shared::CheckEnergie(*this, kRoom.rain, qel::shared::kRoomEnergy);         \
    }                                                                                          \
    bool C::Pluie(_UNIPARAM*) { return qel::shared::Pluie(*this, kRoom.rain); }                \
    bool C::StopPluie(_UNIPARAM*) { return qel::shared::StopPluie(*this, kRoom.rain); }

// Both methods work on the same kRoom.detail, so a change to it reaches both.
#define QEL_RACE_ROOM_DETAIL(C)                                                                                     \
    bool C::GestionLODDetailProche(_UNIPARAM*) { return qel::shared::GestionLODDetailProche(*this, kRoom.detail); } \
    bool C::GestionLODDetailLoin(_UNIPARAM*) { return qel::shared::GestionLODDetailLoin(*this, kRoom.detail); }
