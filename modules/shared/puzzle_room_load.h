#pragma once
// The set-up that the click-puzzle rooms share around their own steps: the local player taken
// and, for a player, the room's camera position applied, the camera test armed and the 3D labels
// flicked on and off; the first camera preset run and the keys F2 to F6 bound to the presets;
// later the exits watched and made clickable (room_exit.h), the room's controls made clickable,
// the room's controller handed to the player and the ambient noise armed. A room's OnLoad reads
//
//   constexpr qel::shared::PuzzleRoomLoad<C> kLoad{.player = &C::player, .playerFlag = &C::scratchValue,
//       .testCameraKey = C::kTestCamera, .firstPresetKey = C::kCameraF2, .objects = &C::objectPile,
//       .loopIndex = &C::loopIndex, .holder = &C::workObject, .controls = 5, .clickKey = C::kClicObjet,
//       .controller = &C::controller, .noiseKey = C::kGestionBruit};
//   bool C::OnLoad(_UNIPARAM*) {
//       if (!surface) return false;
//       qel::shared::OpenPuzzleRoom(*this, kLoad);
//       ...the room's own steps, the exits watched...
//       qel::shared::ClosePuzzleRoom(*this, kLoad);
//       return true;
//   }
#include <cstdint>

#include "QelData.h"
#include "effect_routines.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kPuzzleTestCameraMs = 2100;
inline constexpr double kPuzzleFirstNoiseMs = 5000;
inline constexpr int32_t kPuzzlePresetKeys = 5;       // F2 to F6
inline constexpr int32_t kPuzzleFirstVirtualKey = 113;  // F2

template <class C>
struct PuzzleRoomLoad {
    QelData C::*player;      // the local player's avatar
    QelData C::*playerFlag;  // ISPLAYER's answer
    int32_t testCameraKey;
    int32_t firstPresetKey;  // CameraF2's key; F3 to F6 follow it
    QelData C::*objects;     // the room's objects: entries 1 to `controls` are its controls
    QelData C::*loopIndex;
    QelData C::*holder;      // holds each control in turn
    int32_t controls;
    int32_t clickKey;        // what a click on a control runs
    QelData C::*controller;  // written into the player's AID_CONTROLLER
    int32_t noiseKey;        // the ambient noise, first run 5000 ms after the set-up
};

// The player, the camera and its keys. The camera position and test are for a player only; the
// first preset and the keys are for everyone.
template <class C>
void OpenPuzzleRoom(C& self, const PuzzleRoomLoad<C>& r) {
    using namespace qel::lpi;
    QelData& player = self.*r.player;
    player = LocalUser(self);
    QelData flag;
    self.lpi(ISPLAYER, player, qel::InOut(flag));
    self.*r.playerFlag = flag;
    if (self.*r.playerFlag == QelData(1.0)) {
        self.RecalCamera(nullptr);
        self.lpi(STARTLOGIC, self.key(r.testCameraKey), kPuzzleTestCameraMs, -1, QelData());
        self.lpi(SHOW3DLABELS, 1, 1);
        self.lpi(SHOW3DLABELS, 0, 1);
    }
    self.CameraF2(nullptr);
    for (int32_t k = 0; k < kPuzzlePresetKeys; ++k)
        self.lpi(CHANGEKEYBINDING, kPuzzleFirstVirtualKey + k, self.key(r.firstPresetKey + k));
}

// The controls made clickable, the controller handed over, the ambient noise armed.
template <class C>
void ClosePuzzleRoom(C& self, const PuzzleRoomLoad<C>& r) {
    using namespace qel::lpi;
    QelData& loop = self.*r.loopIndex;
    QelData& control = self.*r.holder;
    for (loop = QelData(1.0); loop < QelData(static_cast<double>(r.controls + 1)); loop = loop + QelData(1.0)) {
        (self.*r.objects).PileEntry(qel::Floor(loop), control);
        self.lpi(CALLBACKONEVENT, control, 0, 1, self.key(r.clickKey), qel::Aid(qel::aid::AID_CLICK),
                 qel::Aid(qel::aid::AID_CLICK_2));
    }
    qel::SetAttributeOf(self.surface, self.*r.player, qel::aid::AID_CONTROLLER, qel::ByValue(self.*r.controller));
    self.lpi(STARTLOGIC, self.key(r.noiseKey), kPuzzleFirstNoiseMs, -1, QelData());
}

}  // namespace qel::shared
