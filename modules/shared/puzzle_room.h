#pragma once
// What the click-puzzle rooms hold in one form over members that bear the same names in each
// room (player, roomCamera, workObject, exitPile, savePile and the camera values...): the role
// tables of the shared scene routines, the scripts built on them, and the set-up around the
// rooms' own steps. A room's frame source reads
//
//   using Roles = qel::shared::PuzzleRoomRoles<C>;
//   QEL_PUZZLE_ROOM_SCRIPTS()          // LogicActivate, OnSave, the camera, Apparition, ClicJeu
//   QEL_PUZZLE_ROOM_LEAVING()          // OnEvent and Sortir, for the rooms that leave at exit 1
//
// and the set-up around the room's own steps in its OnLoad:
//
//   qel::shared::OpenPuzzleRoom(*this);          // the player, the camera and its keys
//   ...the room's own steps...
//   qel::shared::WatchExits(*this, Roles::exitWatch);
//   qel::shared::ClosePuzzleRoom(*this, 5);      // its five controls, the controller, the noise
#include <array>
#include <cstdint>
#include <span>

#include "QelData.h"
#include "effect_routines.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"

namespace qel::shared {

// The exits that ask the leave question: the first, or 1 to C::kAskingExits where the room says.
template <class C>
constexpr int32_t AskingExitsOf() {
    if constexpr (requires { C::kAskingExits; })
        return C::kAskingExits;
    else
        return kAskingExit;
}

// The role tables, each room's members by their common names. A no to the leave question puts
// the player back on the return point; the question is the scenes' 37111.
template <class C>
struct PuzzleRoomRoles {
    static constexpr RoomCameraSettings<C> camera{.savePile = &C::savePile,
                                                  .tag = &C::saveValue1,
                                                  .distance = &C::cameraPos,
                                                  .appliedDistance = &C::cameraPosApplied,
                                                  .footDistance = &C::cameraPosOnFoot,
                                                  .mountedDistance = &C::cameraPosMounted,
                                                  .presetActive = &C::presetCameraActive};
    static constexpr RoomCameraPresets<C> presets{
        .player = &C::player, .cameraObject = &C::roomCamera, .holder = &C::workObject, .settings = camera};
    static constexpr PlayerPlacement<C> placement{.player = &C::player,
                                                  .arrivalPoints = &C::returnPointPile,
                                                  .arrivalPoint = &C::workObject,
                                                  .apparitionKey = C::kApparition};
    static constexpr ExitClick<C> exitClick{.exits = &C::exitPile,
                                            .clicked = &C::clickedObject,
                                            .clickedHolder = &C::workObject,
                                            .exitIndex = &C::exitIndex,
                                            .answerKey = C::kSortir,
                                            .question = kSceneLeaveQuestion,
                                            .lastAskingExit = AskingExitsOf<C>()};
    static constexpr LeaveAnswer<C> leave{.exitIndex = &C::exitIndex,
                                          .destinations = &C::exitValuePile,
                                          .destination = &C::exitValue,
                                          .stay = &C::Apparition};
    static constexpr ExitWatch<C> exitWatch{.exits = &C::exitPile,
                                            .player = &C::player,
                                            .count = &C::pileSize1,
                                            .loopIndex = &C::loopIndex,
                                            .holder = &C::workObject,
                                            .clickKey = C::kClicJeu,
                                            .countAux = &C::pileSize2};
};

// Init's camera values of these rooms: the shared six, the distance in use at 0.4.
template <class C>
void InitialPuzzleCamera(C& self) {
    InitialCameraSettings(self, PuzzleRoomRoles<C>::camera);
    self.cameraPos = QelData(0.4);
}

inline constexpr double kPuzzleTestCameraMs = 2100;
inline constexpr double kPuzzleFirstNoiseMs = 5000;
inline constexpr int32_t kPuzzlePresetKeys = 5;       // F2 to F6
inline constexpr int32_t kPuzzleFirstVirtualKey = 113;  // F2

// The ambient noise of these rooms: a cycle of eleven steps on the room's step and scratch
// members, the next run 6000 to 7000 ms later.
inline constexpr RandomDelay kPuzzleNoiseDelay{.perDraw = 10, .base = 6000};
template <class C>
constexpr NoiseCycle<C> PuzzleNoiseCycle(std::span<const RoomSound> sounds) {
    return {.ownKey = C::kGestionBruit, .step = &C::noiseIndex, .delay = &C::scratchValue, .sounds = sounds,
            .next = kPuzzleNoiseDelay};
}
// Eleven different noises from identifier index `first` on, in table order: seven at volume 90,
// then four at 80.
constexpr std::array<RoomSound, 11> NoisesInOrder(int32_t first) {
    std::array<RoomSound, 11> out{};
    for (int32_t k = 0; k < 11; ++k) out[static_cast<size_t>(k)] = {first + k, k < 7 ? 90.0 : 80.0, 1000};
    return out;
}

// The local player taken; for a player, the room's camera position applied, the camera test
// armed and the 3D labels flicked on and off; for everyone, the first preset run and the keys
// F2 to F6 bound to the presets.
template <class C>
void OpenPuzzleRoom(C& self) {
    using namespace qel::lpi;
    self.player = LocalUser(self);
    QelData flag;
    self.lpi(ISPLAYER, self.player, qel::InOut(flag));
    self.scratchValue = flag;
    if (self.scratchValue == QelData(1.0)) {
        self.RecalCamera(nullptr);
        self.lpi(STARTLOGIC, self.key(C::kTestCamera), kPuzzleTestCameraMs, -1, QelData());
        self.lpi(SHOW3DLABELS, 1, 1);
        self.lpi(SHOW3DLABELS, 0, 1);
    }
    self.CameraF2(nullptr);
    for (int32_t k = 0; k < kPuzzlePresetKeys; ++k)
        self.lpi(CHANGEKEYBINDING, kPuzzleFirstVirtualKey + k, self.key(C::kCameraF2 + k));
}

// Objects 1 to `controls` made clickable on ClicObjet, the room's controller handed to the
// player, the ambient noise armed.
template <class C>
void ClosePuzzleRoom(C& self, int32_t controls) {
    using namespace qel::lpi;
    for (self.loopIndex = QelData(1.0); self.loopIndex < QelData(static_cast<double>(controls + 1));
         self.loopIndex = self.loopIndex + QelData(1.0)) {
        self.objectPile.PileEntry(qel::Floor(self.loopIndex), self.workObject);
        self.lpi(CALLBACKONEVENT, self.workObject, 0, 1, self.key(C::kClicObjet), qel::Aid(qel::aid::AID_CLICK),
                 qel::Aid(qel::aid::AID_CLICK_2));
    }
    qel::SetAttributeOf(self.surface, self.player, qel::aid::AID_CONTROLLER, qel::ByValue(self.controller));
    self.lpi(STARTLOGIC, self.key(C::kGestionBruit), kPuzzleFirstNoiseMs, -1, QelData());
}

}  // namespace qel::shared

// The sixteen attributes of rooms 1001 and 1002, in GetVariable's order (two of kind 3):
//   const qel::Attribute<C> C::kAttributes[] = {QEL_PUZZLE_ROOM_ATTRIBUTES};
#define QEL_PUZZLE_ROOM_ATTRIBUTES                                                                          \
    {qel::aid::AID_3_30, &C::attribute3_30}, {qel::aid::AID_4_30, &C::attribute4_30},                        \
        {qel::aid::AID_OBJECT_PILE, &C::objectPile}, {qel::aid::AID_CONTROLLER, &C::controller},             \
        {qel::aid::AID_1_185, &C::roomCamera}, {qel::aid::AID_4_745, &C::attribute4_745},                    \
        {qel::aid::AID_CLICKABLE_PILE, &C::exitPile}, {qel::aid::AID_RANKING, &C::exitValuePile},            \
        {qel::aid::AID_4_193, &C::returnPointPile}, {qel::aid::AID_SHADOW_LIGHTS_1, &C::shadowLights1},     \
        {qel::aid::AID_SHADOW_LIGHTS_2, &C::shadowLights2}, {qel::aid::AID_3_743, &C::attribute3_743},      \
        {qel::aid::AID_CLICK, &C::clickedObject}, {qel::aid::AID_CLICK_2, &C::attributeClick2},             \
        {qel::aid::AID_4_494, &C::attribute4_494}, {qel::aid::AID_SAVE_PILE, &C::savePile}

// The scripts every click-puzzle room holds unchanged; C names the room's class.
#define QEL_PUZZLE_ROOM_SCRIPTS()                                                                              \
    bool C::LogicActivate(_UNIPARAM*) {                                                                      \
        return qel::shared::RebuildCameraSavePile(*this, qel::shared::PuzzleRoomRoles<C>::camera);           \
    }                                                                                                        \
    bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, qel::shared::PuzzleRoomRoles<C>::camera); } \
    QEL_ROOM_CAMERA_SCRIPTS(qel::shared::PuzzleRoomRoles<C>::presets)                                        \
    bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, qel::shared::PuzzleRoomRoles<C>::placement); } \
    bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, qel::shared::PuzzleRoomRoles<C>::exitClick); }

// Leaving at the first exit, met or clicked: a yes reports its value, a no runs Apparition.
#define QEL_PUZZLE_ROOM_LEAVING()                                                                            \
    bool C::OnEvent(_UNIPARAM* p) { return qel::shared::MeetExit(*this, p, qel::shared::PuzzleRoomRoles<C>::exitClick); } \
    bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, qel::shared::PuzzleRoomRoles<C>::leave); }
