#pragma once
// The six camera settings a room scene keeps and mirrors into its save pile (AID_SAVE_PILE), so
// that the engine can read and keep them. A room names the members that hold them once, as a
// RoomCameraSettings table, and binds its LogicActivate and OnSave to the two routines below:
//
//   constexpr qel::shared::RoomCameraSettings<C> kCamera{
//       .savePile = &C::savePile, .tag = &C::saveTag, .distance = &C::cameraDistance, ...};
//   bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera); }
//   bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera); }
//   void C::InitialValues() { ...; qel::shared::InitialCameraSettings(*this, kCamera); }
//
// A room that reads the pile back at load takes entries 1 to 6 into the settings in that order:
//   qel::shared::RestoreCameraSettings(*this, kCamera);
#include <array>
#include <cstdint>

#include "QelData.h"
#include "qel/level.h"

namespace qel::shared {

template <class C>
struct RoomCameraSettings {
    QelData C::*savePile;         // served as AID_SAVE_PILE
    QelData C::*tag;              // saved value 1, a constant of the room
    QelData C::*distance;         // 2: the distance in use, given to SETCAMERAPOS
    QelData C::*appliedDistance;  // 3: the distance last given to the engine
    QelData C::*footDistance;     // 4: the distance for a player on foot
    QelData C::*mountedDistance;  // 5: the distance for a player on a mount
    QelData C::*presetActive;     // 6: 1 while a fixed preset view is on
};

inline constexpr int32_t kSavedCameraSettings = 6;

// The settings of the scenes whose members are named savePile and savedValue1 to savedValue6.
template <class C>
constexpr RoomCameraSettings<C> SavedValues() {
    return {.savePile = &C::savePile,
            .tag = &C::savedValue1,
            .distance = &C::savedValue2,
            .appliedDistance = &C::savedValue3,
            .footDistance = &C::savedValue4,
            .mountedDistance = &C::savedValue5,
            .presetActive = &C::savedValue6};
}

// The settings in the order of the pile's entries, entry 1 first.
template <class C>
constexpr std::array<QelData C::*, kSavedCameraSettings> SavedOrder(const RoomCameraSettings<C>& s) {
    return {s.tag, s.distance, s.appliedDistance, s.footDistance, s.mountedDistance, s.presetActive};
}

// Init's values of the six settings, which rooms share: tag 2, the distance in use 0.8, 0.4
// applied, 0.4 on foot, 0.8 mounted, no fixed view.
inline constexpr std::array<double, kSavedCameraSettings> kInitialCameraSettings{2, 0.8, 0.4, 0.4, 0.8, 0};
// The kiosk and viewing scenes start with the distance in use at 0.4, as applied.
inline constexpr std::array<double, kSavedCameraSettings> kSceneCameraSettings{2, 0.4, 0.4, 0.4, 0.8, 0};

template <class C>
void InitialCameraSettings(C& self, const RoomCameraSettings<C>& s,
                           const std::array<double, kSavedCameraSettings>& values = kInitialCameraSettings) {
    const auto saved = SavedOrder(s);
    for (size_t k = 0; k < saved.size(); ++k) self.*saved[k] = QelData(values[k]);
}

// On activation: the pile is emptied, then each setting goes in front, the last one first, so
// that entry k holds setting k.
template <class C>
bool RebuildCameraSavePile(C& self, const RoomCameraSettings<C>& s) {
    if (!self.surface) return false;
    QelData& pile = self.*s.savePile;
    self.lpi(qel::lpi::CLEANPILE, qel::InOut(pile));
    const auto saved = SavedOrder(s);
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) pile.AddPile(self.*(*it));
    return true;
}

// On the engine's save: entries 1 to 6 are written one call each, every call starting from the
// pile the previous one handed back, whatever the pile held before.
template <class C>
bool SaveCameraSettings(C& self, const RoomCameraSettings<C>& s) {
    if (!self.surface) return false;
    QelData& pile = self.*s.savePile;
    const auto saved = SavedOrder(s);
    for (int32_t k = 1; k <= kSavedCameraSettings; ++k)
        self.lpi(qel::lpi::SETPILEINDEX, qel::InOut(pile), k, self.*saved[static_cast<size_t>(k - 1)]);
    return true;
}

// At load: entries 1 to 6 of the pile into the six settings, entry k into setting k; a missing
// entry leaves its setting as it was.
template <class C>
void RestoreCameraSettings(C& self, const RoomCameraSettings<C>& s) {
    const QelData& pile = self.*s.savePile;
    const auto saved = SavedOrder(s);
    for (int32_t k = 1; k <= kSavedCameraSettings; ++k) pile.PileEntry(k, self.*saved[static_cast<size_t>(k - 1)]);
}

}  // namespace qel::shared
