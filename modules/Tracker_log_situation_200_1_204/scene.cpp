// The room's shared scene routines with its own members: the leave answer, the player's
// placement, the short timed ends, the camera presets, test and return, and the ambient noise
// and music.
#include "Tracker_log_situation_200_1_204.h"
#include "board_values.h"
#include "room_exit.h"
#include "room_placement.h"

using C = CTracker_log_situation_200_1_204;
using namespace room204;

namespace {
// A no sends nothing.
constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::clickableIndex,
                                             .destinations = &C::exitValuePile,
                                             .destination = &C::scratchValue};
constexpr qel::shared::PlayerPlacement<C> kPlacement{.player = &C::userAvatar,
                                                     .arrivalPoints = &C::arrivalPointPile,
                                                     .arrivalPoint = &C::currentObject,
                                                     .apparitionKey = C::kApparition};

// Five noises, one every 4 to 14 s; the third sounds three times a cycle.
constexpr int32_t N = C::kFirstNoise;
constexpr qel::shared::RoomSound kNoises[11] = {
    {N, 80, 1000},     {N + 1, 90, 1000}, {N + 2, 85, 1500}, {N, 80, 1000},     {N + 3, 80, 1000}, {N + 2, 85, 1500},
    {N + 4, 80, 1000}, {N + 1, 90, 1000}, {N + 2, 85, 1500}, {N + 3, 80, 1000}, {N + 4, 80, 1000},
};
constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                 .step = &C::noiseStep,
                                                 .delay = &C::workNumber,
                                                 .sounds = kNoises,
                                                 .next = {.perDraw = 100, .base = 4000}};

// Seven picks of three tracks, a new one every 50 to 70 s; a pick outside them plays the first.
constexpr int32_t T = C::kFirstTrack;
constexpr qel::shared::RoomSound kTracks[7] = {
    {T, 80, 1000}, {T + 1, 90}, {T + 2, 90}, {T, 80, 1000}, {T + 1, 90}, {T + 2, 90}, {T, 80, 1000},
};
constexpr qel::shared::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance,
                                           .channel = &C::musicHandle,
                                           .draw = &C::musicDraw,
                                           .pick = &C::scratchValue,
                                           .delay = &C::workNumber,
                                           .tracks = kTracks,
                                           .next = {.perDraw = 200, .base = 50000},
                                           .otherwise = &kTracks[6],
                                           .rounding = qel::shared::PickRounding::FloorIntoEmpty};
}  // namespace

bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }

bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }

bool C::finCollision(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinCollision, clickLock, 0); }
bool C::finPreparation(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinPreparation, preparationDone, 1); }
bool C::finMouvementBouton(_UNIPARAM*) { return qel::shared::EndFlag(*this, buttonMoving); }
bool C::finMouvementTouche(_UNIPARAM*) { return qel::shared::EndFlag(*this, keyMoving); }

QEL_ROOM_CAMERA_SCRIPTS(kCameraPresets)

bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, kShots); }

bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qel::shared::PlayMusicPick(*this, kMusic); }
