#pragma once
// The room's numbers, shared by its script files (not exported): object entries, delays, the
// bells and the tune, the figures of the dance, and the role tables of the shared routines.
#include <array>
#include <cstdint>

#include "Tracker_log_situation_200_1_1208.h"
#include "room_camera_presets.h"
#include "room_camera_shots.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_trigger.h"

namespace room1208 {

using C = CTracker_log_situation_200_1_1208;

inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches

// Objects (entries of objectPile).
inline constexpr int32_t kLever1 = 1, kLever2 = 2;
inline constexpr int32_t kFirstBell = 3, kLastBell = 6;  // bell b is clicked at entry 2 + b
inline constexpr int32_t kLever1Arm = 12, kLever2Arm = 13;
inline constexpr int32_t kLift = 14;
inline constexpr int32_t kFilmPost = 23;
inline constexpr int32_t kFirstDancer = 31;  // dancer k is entry 30 + k
inline constexpr int32_t kStarBefore = 36;   // star k is entry 36 + k
inline constexpr int32_t kFirstStar = 37;
inline constexpr int32_t kFirstTarget = 43, kLastTarget = 48;  // Davudevo click targets: odd Rot, even Pet
inline constexpr int32_t kDancers = 6, kStars = 6;

// The lift and its levers.
inline constexpr double kLiftRise = 950;
inline constexpr double kLiftSeconds = 10;
inline constexpr double kLeverTurn = 90;
inline constexpr double kLeverSeconds = 0.5;

// Delays and periods, ms.
inline constexpr double kFirstNoiseMs = 5000;
inline constexpr double kPollMs = 993;
inline constexpr double kShowAfterFilmMs = 1000;
inline constexpr double kFilmHoldMs = 22000;
inline constexpr double kFirstFigureMs = 1500;  // after the troupe comes out
inline constexpr double kBackAfterFadeMs = 2500;
inline constexpr double kStarOutMs = 100, kStarAwayMs = 9000;
inline constexpr double kLabelMs = 16000;

// Davudevo clicks and the pattern of the last nine, oldest first.
inline constexpr double kRot = 2, kPet = 1;
inline constexpr double kDavudevoPattern[9] = {kRot, kRot, kRot, kPet, kPet, kPet, kRot, kRot, kRot};

// The bells: each sounds the one bell sound at its own pitch; a full stroke also tilts the
// bell's tilting piece and slides its sliding piece.
struct Bell {
    int32_t number;         // 1 to 4
    QelData C::*pitch;      // SOUNDSTART2 slot 1
    double slot2;           // SOUNDSTART2 slot 2
    double slideSeconds;
    int32_t fullStroke;     // key index of SonneClocheN
};
inline constexpr int32_t kTiltingPieceBefore = 14;  // bell b's tilting piece is entry 14 + b
inline constexpr int32_t kSlidingPieceBefore = 18;  // and its sliding piece entry 18 + b
inline constexpr Bell kBells[4] = {
    {1, &C::bellPitch1, 59, 0.1, C::kSonneCloche1},
    {2, &C::bellPitch2, 53, 0.12, C::kSonneCloche2},
    {3, &C::bellPitch3, 47, 0.14, C::kSonneCloche3},
    {4, &C::bellPitch4, 41, 0.16, C::kSonneCloche4},
};
inline const Bell& BellOf(int32_t number) { return kBells[number - 1]; }
// Bells 1 to 3 over the base pitch, bell 4 at it: 9, 7 and 5 equal-tempered semitones.
inline constexpr double kPitchFactors[3] = {1.68179283050743, 1.49830707687668, 1.33483985417003};

// The tune: sixteen strokes, each on an entry of its own, armed at once with delays from the
// start; the first group on the full strokes, the others on the sound-only ones.
struct TuneStroke {
    double delayMs;
    int32_t key;
    int32_t bell;
};
inline constexpr TuneStroke kTune[16] = {
    {100, C::kSonneCloche3, 3},          {1100, C::kSonneCloche1, 1},         {2100, C::kSonneCloche2, 2},
    {3100, C::kSonneCloche4, 4},         {4600, C::kSonneCloche4bis, 4},      {5600, C::kSonneCloche2bis, 2},
    {6600, C::kSonneCloche1bis, 1},      {7600, C::kSonneCloche3bis, 3},      {9100, C::kSonneCloche1ter, 1},
    {10100, C::kSonneCloche3ter, 3},     {11100, C::kSonneCloche2ter, 2},     {12100, C::kSonneCloche4ter, 4},
    {13600, C::kSonneCloche4quater, 4},  {14600, C::kSonneCloche2quater, 2},  {15600, C::kSonneCloche1quater, 1},
    {16600, C::kSonneCloche3quater, 3},
};

// The player's last sixteen strokes, oldest first, and the last nine Davudevo clicks.
inline constexpr std::array<QelData C::*, 16> kStrokes = {
    &C::stroke1,  &C::stroke2,  &C::stroke3,  &C::stroke4,  &C::stroke5,  &C::stroke6,  &C::stroke7,  &C::stroke8,
    &C::stroke9,  &C::stroke10, &C::stroke11, &C::stroke12, &C::stroke13, &C::stroke14, &C::stroke15, &C::stroke16};
inline constexpr std::array<QelData C::*, 9> kDavudevoClicks = {
    &C::davudevoClick1, &C::davudevoClick2, &C::davudevoClick3, &C::davudevoClick4, &C::davudevoClick5,
    &C::davudevoClick6, &C::davudevoClick7, &C::davudevoClick8, &C::davudevoClick9};
inline constexpr std::array<QelData C::*, kDancers> kDancerMembers = {&C::dancer1, &C::dancer2, &C::dancer3,
                                                                       &C::dancer4, &C::dancer5, &C::dancer6};
inline constexpr std::array<QelData C::*, kStars> kStarMembers = {&C::star1, &C::star2, &C::star3,
                                                                    &C::star4, &C::star5, &C::star6};

// The eight figures of the dance, each started by the one before; the eighth hands over to the
// fade-out.
struct Figure {
    int32_t number;  // written into every dancer's AID_3_703
    int32_t ownKey;
    int32_t nextKey;
    double nextMs;
};
inline constexpr Figure kFigures[8] = {
    {1, C::kdanseDavudevoSequ_1, C::kdanseDavudevoSequ_2, 5000},
    {2, C::kdanseDavudevoSequ_2, C::kdanseDavudevoSequ_3, 3000},
    {3, C::kdanseDavudevoSequ_3, C::kdanseDavudevoSequ_4, 5000},
    {4, C::kdanseDavudevoSequ_4, C::kdanseDavudevoSequ_5, 5000},
    {5, C::kdanseDavudevoSequ_5, C::kdanseDavudevoSequ_6, 5000},
    {6, C::kdanseDavudevoSequ_6, C::kdanseDavudevoSequ_7, 3000},
    {7, C::kdanseDavudevoSequ_7, C::kdanseDavudevoSequ_8, 5000},
    {8, C::kdanseDavudevoSequ_8, C::kDisparitionDavudevo, 2500},
};
inline constexpr double kHalfTurn = 180;

// The shared scene routines, with this room's members and keys.
inline constexpr qel::shared::RoomCameraSettings<C> kCameraSettings{
    .savePile = &C::savePile,
    .tag = &C::saveFirstValue,
    .distance = &C::cameraPos,
    .appliedDistance = &C::cameraPosApplied,
    .footDistance = &C::cameraPosOnFoot,
    .mountedDistance = &C::cameraPosMounted,
    .presetActive = &C::presetCameraActive};
inline constexpr qel::shared::RoomCameraPresets<C> kCameraPresets{
    .player = &C::avatar, .cameraObject = &C::presetCamera, .holder = &C::workObject, .settings = kCameraSettings};
inline constexpr qel::shared::PlayerPlacement<C> kPlacement{.player = &C::avatar,
                                                            .arrivalPoints = &C::arrivalPoints,
                                                            .arrivalPoint = &C::workObject,
                                                            .apparitionKey = C::kApparition};
inline constexpr qel::shared::ExitClick<C> kExitClick{.exits = &C::clickablePile,
                                                      .clicked = &C::clickValue,
                                                      .clickedHolder = &C::workObject,
                                                      .exitIndex = &C::exitIndex,
                                                      .answerKey = C::kSortir};
inline constexpr qel::shared::Trigger<C> kTrigger{
    .exit = kExitClick, .player = &C::avatar, .soundHandle = &C::soundHandle, .seatSound = C::kSeatSound};
// A no puts the player back on the arrival point.
inline constexpr qel::shared::LeaveAnswer<C> kLeave{
    .exitIndex = &C::exitIndex, .destinations = &C::exitCodes, .destination = &C::workIndex3, .stay = &C::Apparition};
// The film of the show: one shot from the film post at the post itself, given back after 22 s.
inline constexpr qel::shared::ScriptedShots<C> kFilm{.count = &C::filmShotCount,
                                                     .eye = &C::filmAnchor,
                                                     .target = &C::filmAnchor,
                                                     .loopIndex = &C::loopIndex,
                                                     .returnKey = C::kretourCameraJoueur,
                                                     .settings = {1, 0, 2, 3, 0},
                                                     .returnSettings = {0.00001, 0, 2, 3, 0},
                                                     .holdMs = kFilmHoldMs};
inline constexpr qel::shared::Offset kFilmTargetOffset{0, 150, 600};

}  // namespace room1208
