#pragma once
// The room's numbers, shared by its script files (not exported): object entries, sounds,
// delays, the trigger zones, the camera shots and the gangway groups' levers.
#include <cstdint>

#include "Tracker_log_situation_200_1_1310.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_camera_shots.h"
#include "room_timed_ends.h"

namespace room1310 {

using C = CTracker_log_situation_200_1_1310;
using qel::shared::kFxUnchanged;
using qel::shared::RoomSound;

inline constexpr int32_t kNoEndMethod = -1;
inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kPositionMode = 5;     // SETPOSITION in the parent's frame
inline constexpr double kShortMove = 9;        // slot 5 of the short animations (a lever's dip)
inline constexpr double kLongMove = 2;         // ... of the others

// Objects (entries of pileObjets).
inline constexpr int32_t kLastTarget = 8;  // entries 1 to 8 are clicked
inline constexpr int32_t kFirstZone = 80;  // entries 80 to 102 are trigger zones
inline constexpr int32_t kLastZone = 102;
inline constexpr int32_t kFrictionObjects[] = {14, 15, 16};
inline constexpr int32_t kSection17 = 17;  // gangway 1: sections 17 to 20, 17 its base
inline constexpr int32_t kGangway11Section = 26;  // the player near it is moved away
inline constexpr int32_t kLever11Handle = 30;
inline constexpr int32_t kShowerSpot = 42;
inline constexpr int32_t kLever1Dip = 44;
inline constexpr int32_t kGridLeverDip = 45;
inline constexpr int32_t kShowerPart1 = 50;
inline constexpr int32_t kShowerPart2 = 51;
inline constexpr int32_t kDavudevo = 54;
inline constexpr int32_t kInTrap = 56;  // what takes the Davudevo's place in the trap
inline constexpr int32_t kTrapPoint = 57;
inline constexpr int32_t kTrapHidden = 58;
inline constexpr int32_t kShowerWater = 59;
inline constexpr int32_t kShowerPart3 = 60;
inline constexpr int32_t kFlies1 = 61;
inline constexpr int32_t kFlies2 = 79;
inline constexpr int32_t kObject63 = 63;  // sinks as gangway 1 comes out
inline constexpr int32_t kGrid = 67;
inline constexpr int32_t kAway11 = 74;   // the player's place when gangway 11 turns
inline constexpr int32_t kObject78 = 78;  // moves with gangway 11

// Click targets (places in pileObjets).
enum Target : int32_t {
    kLever1Target = 1,
    kGridTarget,
    kLever11Target,
    kShowerTarget,
    kGroup21Target,
    kGroup24Target,
    kGroup27Target,
    kTrapTarget,
};

// Delays, ms, and reaches.
inline constexpr double kClickLockMs = 500;
inline constexpr double kPreparationMs = 15000;
inline constexpr double kFirstNoiseMs = 5000;
inline constexpr double kFirstMusicMs = 50000;
inline constexpr double kGangwayOutMs = 2000;
inline constexpr double kGangwayCloseMs = 1000;
inline constexpr double kShowerMs = 10000;
inline constexpr double kRemoveDavudevoMs = 100;
inline constexpr double kFliesMs = 10000;
inline constexpr double kFliesTurnMs = 800;
inline constexpr double kFirstShotMs = 2000;  // the hold of the first shot of a movement
inline constexpr double kLever11ShotMs = 15000;
inline constexpr double kShowerShotMs = 13000;
inline constexpr double kRaftShotMs = 25000;
inline constexpr double kLever11Reach = 1800;
inline constexpr double kTrapReach = 200;
inline constexpr double kWaterRate = 10000;

// The room's sounds (SOUNDSTART2: sound, volume, slot 6, slot 1, slot 4).
inline constexpr RoomSound kSplash{C::kSonPlouf, 90, 0, 60};
inline constexpr RoomSound kRefusal{C::kSonRefus, 90};
inline constexpr RoomSound kActionMusic{C::kMusiqueAction, 90};
inline constexpr RoomSound kLeverSound{C::kSonLevier, 100};
inline constexpr RoomSound kMachinery{C::kSonMecanisme, 100, 0, 7};
inline constexpr RoomSound kMachinery1{C::kSonMecanisme, 100, 0, 4};  // gangway 1's
inline constexpr RoomSound kGangwaySound{C::kSonPasserelle, 90, 0, 40};
inline constexpr RoomSound kGangway11Sound{C::kSonPasserelle, 100, 0, 40};
inline constexpr RoomSound kShowerSound{C::kSonDouche, 90, 1000};
inline constexpr RoomSound kTurning{C::kSonRotation, 100, 0, 12};

inline constexpr RoomSound kNoises[11] = {
    {C::kBruitAmbiance1, 80, 0},        {C::kBruitAmbiance1 + 1, 90, 1000}, {C::kBruitAmbiance1 + 2, 90, 0},
    {C::kBruitAmbiance1 + 3, 90, 1000}, {C::kBruitAmbiance1 + 4, 90, 1000}, {C::kBruitAmbiance1 + 5, 85, 1500},
    {C::kBruitAmbiance1, 80, 0},        {C::kBruitAmbiance1 + 6, 90, 1000}, {C::kBruitAmbiance1 + 7, 90, 0},
    {C::kSonDouche, 90, 1000},          {C::kBruitAmbiance1 + 8, 80, 1000},
};
inline constexpr RoomSound kTracks[7] = {
    {C::kMusiqueAmbiance1, 80, 1000},    {C::kMusiqueAction, 90, 0}, {C::kMusiqueAmbiance1 + 1, 90, 0},
    {C::kMusiqueAmbiance1 + 2, 0, 1000}, {C::kMusiqueAction, 90, 0}, {C::kMusiqueAmbiance1 + 1, 90, 0},
    {C::kMusiqueAmbiance1, 80, 1000},
};
inline constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                        .step = &C::indexBruit,
                                                        .delay = &C::nombreTemp,
                                                        .sounds = kNoises,
                                                        .next = {.perDraw = 100, .base = 4000}};
inline constexpr qel::shared::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance,
                                                  .channel = &C::refSonBoucle,
                                                  .draw = &C::tirageMusique,
                                                  .pick = &C::choix,
                                                  .delay = &C::nombreTemp,
                                                  .tracks = kTracks,
                                                  .next = {.perDraw = 200, .base = 50000},
                                                  .otherwise = &kTracks[6]};

// The trigger zones 80 to 102. A row puts the player (or, on the mounted rows, only a mounted
// player's mount) back at an object, may block the controls and play a sound; zones 90 to 92
// work the gate, zone 99 films the raft.
struct ZoneRow {
    enum Kind : uint8_t { kBack, kGate, kToggle, kRaft } kind;
    int32_t back;  // the object the player is put back at
    bool mountedOnly;
    double blockMs;  // 0: the controls stay free
    enum Sound : uint8_t { kNone, kSplashSound, kRefusalSound } sound;
    bool clearsGate;
};
inline constexpr ZoneRow kZones[kLastZone - kFirstZone + 1] = {
    {ZoneRow::kBack, 52, false, 0, ZoneRow::kSplashSound, true},     // 80
    {ZoneRow::kBack, 53, false, 0, ZoneRow::kSplashSound, true},     // 81
    {ZoneRow::kBack, 38, false, 1000, ZoneRow::kNone, false},        // 82
    {ZoneRow::kBack, 22, true, 1000, ZoneRow::kNone, false},         // 83
    {ZoneRow::kBack, 23, true, 0, ZoneRow::kRefusalSound, false},    // 84
    {ZoneRow::kBack, 43, true, 500, ZoneRow::kRefusalSound, false},  // 85
    {ZoneRow::kBack, 69, false, 1000, ZoneRow::kNone, false},        // 86
    {ZoneRow::kBack, 72, false, 1000, ZoneRow::kNone, false},        // 87
    {ZoneRow::kBack, 70, false, 1000, ZoneRow::kNone, false},        // 88
    {ZoneRow::kBack, 71, false, 1000, ZoneRow::kNone, false},        // 89
    {ZoneRow::kGate, 73, false, 1000, ZoneRow::kNone, false},        // 90
    {ZoneRow::kToggle, 0, false, 0, ZoneRow::kNone, false},          // 91
    {ZoneRow::kToggle, 0, false, 0, ZoneRow::kNone, false},          // 92
    {ZoneRow::kBack, 69, false, 0, ZoneRow::kNone, false},           // 93
    {ZoneRow::kBack, 72, false, 0, ZoneRow::kNone, false},           // 94
    {ZoneRow::kBack, 70, false, 0, ZoneRow::kNone, false},           // 95
    {ZoneRow::kBack, 71, false, 0, ZoneRow::kNone, false},           // 96
    {ZoneRow::kBack, 75, false, 0, ZoneRow::kNone, false},           // 97
    {ZoneRow::kBack, 76, false, 0, ZoneRow::kNone, false},           // 98
    {ZoneRow::kRaft, 11, false, 1000, ZoneRow::kNone, false},        // 99
    {ZoneRow::kBack, 52, false, 0, ZoneRow::kSplashSound, true},     // 100
    {ZoneRow::kBack, 52, false, 0, ZoneRow::kSplashSound, true},     // 101
    {ZoneRow::kBack, 52, false, 0, ZoneRow::kSplashSound, true},     // 102
};
inline constexpr ZoneRow kOtherZone = kZones[kLastZone - kFirstZone];  // any other place: as 102

// The camera shots: each counts itself, looks from an object of the room at another (or at the
// player) and starts its next step after the hold its caller set, or after a hold of its own.
inline constexpr int32_t kThePlayer = -1;
struct Shot {
    int32_t ownKey;
    int32_t eye, target;  // objects; kThePlayer for the player
    qel::shared::Offset targetOffset;
    int32_t nextKey;
    double ownHoldMs;  // 0: the caller's
    qel::shared::CameraSettings settings;
};
inline constexpr qel::shared::CameraSettings kShotSettings{1, 0, 2, 3, 0};
inline constexpr qel::shared::CameraSettings kGroupFilmSettings{1, 0, 2, 5, 0};
inline constexpr double kFilmHoldMs = 11000;
inline constexpr Shot kRaftShot{C::kfilmeRadeau, 10, kThePlayer, {0, 200, 0}, C::kretourCameraJoueur, 0, kShotSettings};
inline constexpr Shot kGridFirstShot{C::ktravellingGrilleDavudevo, 68, 12, {0, 200, 0}, C::kfilmeGrilleDavudevo, 0,
                                     kShotSettings};
inline constexpr Shot kGridFilmShot{C::kfilmeGrilleDavudevo, 68, 68, {0, 0, 2000}, C::kretourCameraJoueur, kFilmHoldMs,
                                    kShotSettings};
inline constexpr Shot kShowerShot{C::kfilmeDouche, 62, 50, {0, 0, 0}, C::kretourCameraJoueur, 0, kShotSettings};
inline constexpr Shot kGangway1FirstShot{C::ktravellingPasserelle_1, 47, 13, {0, 200, 0}, C::kfilmePasserelle_1, 0,
                                         kShotSettings};
inline constexpr Shot kGangway1FilmShot{C::kfilmePasserelle_1, 47, 20, {0, 200, 0}, C::kretourCameraJoueur, 23000,
                                        kShotSettings};
inline constexpr Shot kGangway11Shot{C::kfilmePasserelle_11, 49, 27, {0, 0, 0}, C::kretourCameraJoueur, 0,
                                     kShotSettings};
inline constexpr Shot kGroupShots[3][2] = {
    {{C::ktravellingPass_21_22_23, 21, 64, {0, 200, 0}, C::kfilmePass_21_22_23, 0, kShotSettings},
     {C::kfilmePass_21_22_23, 21, 64, {0, 400, 0}, C::kretourCameraJoueur, kFilmHoldMs, kGroupFilmSettings}},
    {{C::ktravellingPass_24_25_26, 21, 65, {0, 200, 0}, C::kfilmePass_24_25_26, 0, kShotSettings},
     {C::kfilmePass_24_25_26, 21, 65, {0, 400, 0}, C::kretourCameraJoueur, kFilmHoldMs, kGroupFilmSettings}},
    {{C::ktravellingPass_27_28, 21, 66, {0, 200, 0}, C::kfilmePass_27_28, 0, kShotSettings},
     {C::kfilmePass_27_28, 21, 66, {0, 400, 0}, C::kretourCameraJoueur, kFilmHoldMs, kGroupFilmSettings}},
};
inline constexpr qel::shared::ScriptedShots<C> kShots{.count = &C::compteurPlans,
                                                      .eye = &C::oeilCamera,
                                                      .target = &C::cibleCamera,
                                                      .holdTime = &C::dureePlan,
                                                      .loopIndex = &C::indexBoucle,
                                                      .returnKey = C::kretourCameraJoueur,
                                                      .settings = kShotSettings,
                                                      .returnSettings = {0.00001, 0, 2, 3, 0}};

// The levers of the three gangway groups: the dipping part, the group and its two moves.
struct GroupLever {
    QelData C::*busy;
    int32_t dip, group;
    QelData C::*position;
    qel::shared::Offset first, second;  // to position 1, back to 0
    int32_t endKey;
    bool (C::*firstShot)(_UNIPARAM*);
    bool (C::*filmShot)(_UNIPARAM*);
};
inline constexpr GroupLever kGroupLevers[3] = {
    {&C::mouvementPass21, 39, 64, &C::etatPass21, {0, 500, 0}, {0, -500, 0}, C::kfinMouvementPass_21_22_23,
     &C::travellingPass_21_22_23, &C::filmePass_21_22_23},
    {&C::mouvementPass24, 40, 65, &C::etatPass24, {0, -500, 0}, {0, 500, 0}, C::kfinMouvementPass_24_25_26,
     &C::travellingPass_24_25_26, &C::filmePass_24_25_26},
    {&C::mouvementPass27, 41, 66, &C::etatPass27, {0, -500, 0}, {0, 500, 0}, C::kfinMouvementPass_27_28,
     &C::travellingPass_27_28, &C::filmePass_27_28},
};
// How the load sets the groups out: the first down, the two others up, over 10 and with no end.
inline constexpr qel::shared::Offset kGroupsAtLoad[3] = {{0, -500, 0}, {0, 500, 0}, {0, 500, 0}};

// A turn of one section of a gangway.
struct SectionTurn {
    int32_t section;
    double angle, seconds;
    int32_t endKey;
};
inline constexpr SectionTurn kGangway1Opens[4] = {
    {20, -180, 10, kNoEndMethod}, {19, 180, 10, kNoEndMethod}, {18, -180, 10, kNoEndMethod},
    {17, 80, 10, C::kfinMouvementPasserelle_1}};
inline constexpr SectionTurn kGangway1Closes[4] = {
    {20, 180, 10, kNoEndMethod}, {19, -180, 10, kNoEndMethod}, {18, 180, 10, kNoEndMethod},
    {17, -80, 10, C::krentrePasserelle_1}};
inline constexpr SectionTurn kGangway11Opens[5] = {{29, -175, 10, C::kfinMouvementPasserelle_11},
                                                   {27, 175, 10, kNoEndMethod},
                                                   {28, -175, 7, kNoEndMethod},
                                                   {26, 175, 7, kNoEndMethod},
                                                   {25, -13, 7, kNoEndMethod}};
inline constexpr SectionTurn kGangway11Closes[5] = {{29, 175, 7, kNoEndMethod},
                                                    {27, -175, 7, kNoEndMethod},
                                                    {28, 175, 10, kNoEndMethod},
                                                    {26, -175, 10, kNoEndMethod},
                                                    {25, 13, 10, C::kfinMouvementPasserelle_11}};

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

}  // namespace room1310
