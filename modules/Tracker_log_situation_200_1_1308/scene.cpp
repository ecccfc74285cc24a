// The room's shared scene routines with its own members: the leave answer, the player's
// placement, the camera presets and test, and the ambient noise.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"
#include "room_exit.h"
#include "room_placement.h"

using C = CTracker_log_situation_200_1_1308;
using namespace room1308;

namespace {
// A no puts the player back at the arrival point.
constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::clickableIndex,
                                             .destinations = &C::exitValuePile,
                                             .destination = &C::exitCode,
                                             .stay = &C::Apparition};
constexpr qel::shared::PlayerPlacement<C> kPlacement{.player = &C::userAvatar,
                                                     .arrivalPoints = &C::arrivalPointPile,
                                                     .arrivalPoint = &C::workObject1,
                                                     .apparitionKey = C::kApparition};

// Ten noises, one every 6 to 7 s; the sixth sounds again at step 9.
constexpr int32_t N = C::kFirstNoiseSound;
constexpr qel::shared::RoomSound kNoises[11] = {
    {N, 90, 1000},     {N + 1, 90, 1000}, {N + 2, 90, 1000}, {N + 3, 90, 1000}, {N + 4, 90, 1000}, {N + 5, 90, 1000},
    {N + 6, 85, 1500}, {N + 7, 80, 1000}, {N + 8, 80, 1000}, {N + 5, 90, 1000}, {N + 9, 80, 1000},
};
constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                 .step = &C::noiseStep,
                                                 .delay = &C::scratchValue,
                                                 .sounds = kNoises,
                                                 .next = {.perDraw = 10, .base = 6000}};
}  // namespace

bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }

bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }

QEL_ROOM_CAMERA_SCRIPTS(kCameraPresets)

bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }
