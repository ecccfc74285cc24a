#pragma once
// The room's numbers, shared by its script files (not exported): object entries, delays, page
// codes, and the member runs its scripts walk.
#include <array>
#include <cstdint>

#include "Tracker_log_situation_200_1_1210.h"
#include "qel/values.h"
#include "room_camera_presets.h"
#include "room_timed_ends.h"

namespace room1210 {

using C = CTracker_log_situation_200_1_1210;
using qel::shared::kFxUnchanged;

// Page report and engine constants.
inline constexpr double LOGTOASP_PROGRESS = 10;
inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kShortMove = 9;        // STARTANIMTRANSLATE2 mode of presses and hops
inline constexpr double kLongMove = 2;         // ... of the wagon, flights and the final
inline constexpr double kPositionMode = 5;     // SETPOSITION in the parent's frame

// Click pile positions.
inline constexpr int32_t kLastPiece = 10;
inline constexpr int32_t kLastClickable = 36;
inline constexpr int32_t kFirstWatched = 41;
inline constexpr int32_t kLastWatched = 45;

// Objects (entries of objectPile) of more than one routine.
inline constexpr int32_t kMountPositionOf = 3;  // mount position p is entry 3p; piece k is 3k - 2
inline constexpr int32_t kStarObject = 31;
inline constexpr int32_t kCarrierPlatform = 34;
inline constexpr int32_t kInstrumentPlatform = 36;
inline constexpr int32_t kSecondCarriedPlatform = 37;
inline constexpr int32_t kPlatformObject[] = {38, 39, 40};
inline constexpr int32_t kNextPieceMarker = 41;
inline constexpr int32_t kInstrumentControl = 49;
inline constexpr int32_t kWagonPlaceBefore = 60;  // wagon place j is entry 60 + j
inline constexpr int32_t kWagon = 65;
inline constexpr int32_t kWagonForwardButton = 66;
inline constexpr int32_t kWagonBackButton = 67;
inline constexpr int32_t kPlatform2Light = 68;
inline constexpr int32_t kPlatform3Light = 69;
inline constexpr int32_t kStockCameraPost = 70;
inline constexpr int32_t kCatapultCameraPost = 71;
inline constexpr int32_t kDismantleButton = 73;
inline constexpr int32_t kPanoramaCameraPost = 74;
inline constexpr int32_t kInstrumentCameraPost = 75;
inline constexpr int32_t kFinalEffect1 = 113;
inline constexpr int32_t kPlatform2Effect1 = 114;
inline constexpr int32_t kFinalEffect2 = 115;
inline constexpr int32_t kPlatform3Effect1 = 116;
inline constexpr int32_t kPlatform3Effect2 = 117;
inline constexpr int32_t kGaugePanel = 118;  // segment i is 118 + i
inline constexpr int32_t kFinalCameraPost = 129;
inline constexpr int32_t kModel = 130;
inline constexpr int32_t kGlutton = 131;
inline constexpr int32_t kCountdownEffect = 133;
inline constexpr int32_t kPlatform2Effect2 = 137;
inline constexpr int32_t kSilencedAtLoad[] = {kFinalEffect1, kPlatform2Effect1, kFinalEffect2, kPlatform3Effect1,
                                              kPlatform3Effect2, kCountdownEffect};

// Delays and periods, ms.
inline constexpr double kClickLockMs = 500;
inline constexpr double kPreparationMs = 501;
inline constexpr double kFirstNoiseMs = 5000;
inline constexpr double kFirstMusicMs = 50000;
inline constexpr double kHiFreqFirstMs = 497, kHiFreqMs = 497;
inline constexpr double kMidFreqFirstMs = 997, kMidFreqMs = 997;
inline constexpr double kLoFreqFirstMs = 4987, kLoFreqMs = 4997;
inline constexpr double kNextPieceMs = 491;
inline constexpr double kPieceFadeMs = 200;
inline constexpr double kDismantleFadeMs = 1000;
inline constexpr double kWagonTripEndMs = 1000;
inline constexpr double kTuneDelayMs = 200;
inline constexpr double kRecaleAgainMs = 1500;
inline constexpr double kTickMs = 1000;    // the countdown's step
inline constexpr double kBurstMs = 5000;   // the countdown's failure burst
inline constexpr double kBurstRate = 10000;

// Game constants.
inline constexpr double kReleasePermit = 12;
inline constexpr int32_t kPermitEntry = 9;  // entry of updatePile that holds the permit
inline constexpr double kFlightHeight = 1000;
inline constexpr double kFallHeight = -4000;
inline constexpr double kGondolaReach = 90;
inline constexpr double kStockReach = 100;

inline constexpr std::array<QelData C::*, 17> kPlayedNotes = {
    &C::playedNote1,  &C::playedNote2,  &C::playedNote3,  &C::playedNote4,  &C::playedNote5,  &C::playedNote6,
    &C::playedNote7,  &C::playedNote8,  &C::playedNote9,  &C::playedNote10, &C::playedNote11, &C::playedNote12,
    &C::playedNote13, &C::playedNote14, &C::playedNote15, &C::playedNote16, &C::playedNote17};
inline constexpr std::array<QelData C::*, 4> kWagonPlaces = {&C::wagonPlace1, &C::wagonPlace2, &C::wagonPlace3,
                                                             &C::wagonPlace4};
inline constexpr int32_t kMountPositions = 10;
inline constexpr std::array<QelData C::*, kMountPositions> kMountPosition = {
    &C::mountPosition1, &C::mountPosition2, &C::mountPosition3, &C::mountPosition4, &C::mountPosition5,
    &C::mountPosition6, &C::mountPosition7, &C::mountPosition8, &C::mountPosition9, &C::mountPosition10};
inline constexpr std::array<QelData C::*, 4> kMelodyStages = {&C::melodyStage1, &C::melodyStage2, &C::melodyStage3,
                                                              &C::melodyStage4};

// The note pitches, basePitch times 2^(k/12), in the order they are written (pitch0 is a copy).
struct Pitch {
    QelData C::*member;
    double factor;
};
inline constexpr Pitch kPitches[] = {
    {&C::pitchUp2, 1.12246204830937},   {&C::pitchUp4, 1.25992104989487},   {&C::pitchUp5, 1.33483985417003},
    {&C::pitchUp7, 1.49830707687668},   {&C::pitchDown1, 0.943874312681693}, {&C::pitchDown3, 0.840896415253715},
    {&C::pitchDown5, 0.749153538438341}, {&C::pitchDown7, 0.667419927085017},
};

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

// Where the camera settings live: saved by activation and OnSave, changed by the presets.
inline constexpr qel::shared::RoomCameraPresets<C> kCameraPresets{
    .player = &C::player,
    .cameraObject = &C::presetCamera,
    .holder = &C::scratchObject1,
    .settings = {.savePile = &C::savePile,
                 .tag = &C::saveTag,
                 .distance = &C::cameraDistance,
                 .appliedDistance = &C::appliedCameraDistance,
                 .footDistance = &C::footCameraDistance,
                 .mountedDistance = &C::mountedCameraDistance,
                 .presetActive = &C::cameraPresetActive},
};

}  // namespace room1210

namespace room1210 {

// One catapult's objects, members and keys: the controls (14.110), the launch (15.103).
struct Catapult {
    int32_t number;
    bool needsAssembly;  // catapult 1 answers only once complete
    int32_t turnLeftButton, turnRightButton, turntable, gear;
    QelData C::*heading;
    int32_t partA, partB, partC, arm;
    QelData C::*cocked;
    int32_t launchKey, endKey;
    double shakeAmplitude;
    int32_t gondolaObject;
    QelData C::*gondola;
    QelData C::*onGondola;
    int32_t secondPhaseKey;
    double stageInFlight;
    int32_t jumpShotKey, cameraPost;
};

inline constexpr Catapult kCatapults[3] = {
    {1, true, 53, 54, 56, 57, &C::catapult1Heading, 58, 59, 60, 55, &C::catapult1Cocked, C::kdeclencheCatapulte,
     C::kfinDeclencheCatapulte, 15, 52, &C::gondola1, &C::onGondola1, C::kVolJoueurPhase2, 10, C::kfilmeSautJoueur1, 50},
    {2, false, 78, 79, 81, 82, &C::catapult2Heading, 83, 84, 85, 80, &C::catapult2Cocked, C::kdeclencheCatapulte2,
     C::kfinDeclencheCatapulte2, 5, 77, &C::gondola2, &C::onGondola2, C::kVolJoueur2Phase2, 20, C::kfilmeSautJoueur2,
     86},
    {3, false, 89, 90, 92, 93, &C::catapult3Heading, 94, 95, 96, 91, &C::catapult3Cocked, C::kdeclencheCatapulte3,
     C::kfinDeclencheCatapulte3, 5, 88, &C::gondola3, &C::onGondola3, C::kVolJoueur3Phase2, 30, C::kfilmeSautJoueur3,
     97},
};

// The seat of each catapult's gondola on its arm, and the member that holds it.
struct GondolaSeat {
    int32_t seat;
    QelData C::*holder;
};
inline constexpr GondolaSeat kGondolaSeats[3] = {{19, &C::scratchObject2}, {87, &C::scratchObject3},
                                                 {98, &C::scratchObject4}};

}  // namespace room1210
