#pragma once
// The room's numbers, shared by its script files (not exported): object entries, sounds,
// delays, and the tables of its stations, its laser chain and its diamonds.
#include <cstdint>

#include "Tracker_log_situation_200_1_1408.h"
#include "qel/values.h"
#include "room_ambient_sound.h"
#include "room_timed_ends.h"

namespace room1408 {

using C = CTracker_log_situation_200_1_1408;
using qel::shared::kFxUnchanged;
using qel::shared::RoomSound;

inline constexpr int32_t kNoEndMethod = -1;
inline constexpr double kLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr double kPositionMode = 5;     // SETPOSITION in the parent's frame
inline constexpr double kPressMove = 9;        // STARTANIMTRANSLATE2's slot 5 for a button
inline constexpr double kLongMove = 2;         // ... for everything else

// Objects (entries of pileObjets).
inline constexpr int32_t kLastControl = 12;  // entries 1 to 12 are clicked
inline constexpr int32_t kButton75 = 30;
inline constexpr int32_t kShutter75 = 16;
inline constexpr int32_t kPlank = 20;
inline constexpr int32_t kMill = 21;
inline constexpr int32_t kSpot75 = 27;
inline constexpr int32_t kIceBlock = 28;
inline constexpr int32_t kHolder5 = 38;
inline constexpr int32_t kFirstDiamond = 39;  // 39 to 43: diamonds 1, 89, 97, 105 and 5
inline constexpr int32_t kLastDiamond = 43;
inline constexpr int32_t kFirstEffect = 44;   // 44 to 53: every beam and effect, off at load
inline constexpr int32_t kLastEffect = 53;
inline constexpr int32_t kGlow5 = 49;
inline constexpr int32_t kFinalEffect = 50;
inline constexpr int32_t kMelting1 = 51;
inline constexpr int32_t kMelting2 = 52;
inline constexpr int32_t kPlankEffect = 53;

// Controls (positions of the clicked object in pileObjets), as ClicObjet dispatches them.
enum Control : int32_t {
    kStation1Control = 1,
    kStation75Control = 2,
    kStation89Control = 3,
    kStation97Control = 4,
    kStation105Control = 5,
    kMillControl = 6,
    kDiamond1Control = 7,  // to 11: diamonds 1, 89, 97, 105 and 5
    kDiamond5Control = 11,
    kGriffonControl = 12,
};

// Particle rates (FXSETPARAM group 0).
inline constexpr double kShown = 10000;
inline constexpr double kHidden = 0;
inline constexpr double kPlankGlowAt330 = 100000;
inline constexpr double kMelting1Rate = 50000;
inline constexpr double kMelting2Rate = 80000;

// Delays, ms, and durations of the animations, s.
inline constexpr double kFirstNoiseMs = 5000;
inline constexpr double kMusicMs = 120000;
inline constexpr double kLinkMs = 500;           // one link of the laser chain
inline constexpr double kDiamond5OutMs = 4000;   // after the diamond-5 shot begins
inline constexpr double kShotReturnMs = 9000;    // the camera back after the diamond-5 shot
inline constexpr double kFinalReturnMs = 10000;  // ... after the final shot
inline constexpr double kShutterSeconds = 3;
inline constexpr double kQuickTurnSeconds = 0.1;  // a diamond's step, its reset, the buttons
inline constexpr double kMillStepSeconds = 0.5;
inline constexpr double kMeltSeconds = 30;

// Angles, degrees, and the tolerances the room tests them with.
inline constexpr double kResetAngle = -180;
inline constexpr double kShutterTurn = 180;
inline constexpr double kDiamondStep = 22.5;
inline constexpr double kMillStep = 60;
inline constexpr double kMillByShutter = 90;
inline constexpr double kPlankTurn = 45;
inline constexpr double kAngleTolerance = 0.01;
inline constexpr double kMeltingAngleLow = 329;  // the wheel at 330, strictly between
inline constexpr double kMeltingAngleHigh = 331;
inline constexpr double kStationReach = 100;  // the player closer than this to a moving shutter is moved away
inline constexpr double kStation75Reach = 400;

// The room's sounds (SOUNDSTART2: sound, volume, slot 6, slot 1, slot 4).
inline constexpr RoomSound kClickSound{C::kSonBouton, 100};
inline constexpr RoomSound kMotorSound{C::kSonVolet, 100, 0, 18};
inline constexpr RoomSound kRefusalSound{C::kSonRefus, 90};
inline constexpr RoomSound kClosingSound{C::kSonFermeture, 100, 1000};
inline constexpr RoomSound kSlideSound{C::kSonGlissement, 95};
inline constexpr RoomSound kTurnSound{C::kSonRotation, 100};
inline constexpr RoomSound kGriffonSound{C::kSonLaserGriffon, 100, 500};
inline constexpr RoomSound kMeltingSound1{C::kSonFusion1, 100, 0, 50, 1};
inline constexpr RoomSound kMeltingSound2{C::kSonFusion2, 80, 500, 50, 1};
inline constexpr RoomSound kMusic{C::kMusiqueAmbiance, 90, 1000};
inline constexpr RoomSound kNoises[11] = {
    {C::kSonAmbiance0, 90, 1000},     {C::kSonAmbiance0 + 1, 90, 1000}, {C::kSonAmbiance0 + 2, 90, 1000},
    {C::kSonAmbiance0 + 3, 90, 1000}, {C::kSonAmbiance0 + 4, 90, 1000}, {C::kSonAmbiance0 + 5, 90, 1000},
    {C::kSonAmbiance0 + 6, 90, 1000}, {C::kSonAmbiance0 + 7, 80, 1000}, {C::kSonAmbiance0 + 8, 80, 1000},
    {C::kSonAmbiance0 + 9, 80, 1000}, {C::kSonAmbiance0 + 10, 80, 1000},
};
inline constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                        .step = &C::indexBruit,
                                                        .delay = &C::nombreTemp,
                                                        .sounds = kNoises,
                                                        .next = {.perDraw = 10, .base = 6000}};

// One link of the laser chain: its beam, the diamond that passes the beam on (none at the
// griffon) and what the next link needs: its diamond out (diamond 5: not yet out).
struct Link {
    int32_t beam;
    QelData C::*on;
    int32_t onKey, offKey;
    QelData C::*angle;
    double target;
    QelData C::*nextOut;
    double nextOutNeeded;
    int32_t next;  // index in kLinks; kNoLink: the chain ends at the diamond-5 shot
};
inline constexpr int32_t kNoLink = -1;
enum LinkIndex : int32_t { kGriffonLink, kLink97, kLink105, kLink1, kLink89 };
inline constexpr Link kLinks[5] = {
    {44, &C::laserAllumeGriffon, C::kallumeLaserGriffon, C::keteintLaserGriffon, nullptr, 0, &C::diamantSorti97, 1,
     kLink97},
    {47, &C::laserAllume97, C::kallumeLaser97, C::keteintLaser97, &C::angleDiamant97, 67.5, &C::diamantSorti105, 1,
     kLink105},
    {48, &C::laserAllume105, C::kallumeLaser105, C::keteintLaser105, &C::angleDiamant105, 45, &C::diamantSorti1, 1,
     kLink1},
    {45, &C::laserAllume1, C::kallumeLaser1, C::keteintLaser1, &C::angleDiamant1, 0, &C::diamantSorti89, 1, kLink89},
    {46, &C::laserAllume89, C::kallumeLaser89, C::keteintLaser89, &C::angleDiamant89, 22.5, &C::diamantSorti5, 0,
     kNoLink},
};

// A diamond station: its control's objects and members, its own link of the chain (whose
// switching-off ends the diamond's reset turn) and the link that feeds its beam.
struct Station {
    int32_t button, shutter, spot, holder, anchor, diamond;
    QelData C::*open;
    QelData C::*busy;
    QelData C::*out;
    int32_t shutterEndKey, secondPhaseKey;
    int32_t own, feed;  // indexes in kLinks
    bool quietControl;  // station 105: the click sound only with a press, no refusal sound
};
inline constexpr Station kStation1{29, 15, 24, 34, 54, 39, &C::etatVolet1, &C::animVolet1, &C::diamantSorti1,
                                   C::kfinAnimVolet1, C::kphase2SortieDiamant1, kLink1, kLink105, false};
inline constexpr Station kStation89{31, 17, 26, 35, 55, 40, &C::etatVolet89, &C::animVolet89, &C::diamantSorti89,
                                    C::kfinAnimvolet89, C::kphase2SortieDiamant89, kLink89, kLink1, false};
inline constexpr Station kStation97{32, 18, 25, 36, 56, 41, &C::etatVolet97, &C::animVolet97, &C::diamantSorti97,
                                    C::kfinAnimvolet97, C::kphase2SortieDiamant97, kLink97, kGriffonLink, false};
inline constexpr Station kStation105{33, 19, 25, 37, 57, 42, &C::etatVolet105, &C::animVolet105,
                                     &C::diamantSorti105, C::kfinAnimvolet105, C::kphase2SortieDiamant105, kLink105,
                                     kLink97, true};

// A diamond as its clicks turn it; diamonds 1 to 105 pass their link on when set, diamond 5
// (no link) solves the room.
struct Diamond {
    int32_t object;
    int32_t endKey;
    QelData C::*angle;
    double target;
    int32_t link;  // index in kLinks, kNoLink for diamond 5
};
inline constexpr Diamond kDiamonds[5] = {
    {39, C::kfinRotationDiamant1, &C::angleDiamant1, 0, kLink1},
    {40, C::kfinRotationDiamant89, &C::angleDiamant89, 22.5, kLink89},
    {41, C::kfinRotationDiamant97, &C::angleDiamant97, 67.5, kLink97},
    {42, C::kfinRotationDiamant105, &C::angleDiamant105, 45, kLink105},
    {43, C::kfinRotationDiamant5, &C::angleDiamant5, 0, kNoLink},
};

inline bool Is(const QelData& v, double n) { return v == QelData(n); }

}  // namespace room1408
