#pragma once
// The chain-reaction machine room, on the room base. The player raises the liquid, sets the
// plates and the launched ball so that their windows meet, turns the balance and aims the fuse;
// three pollers then set the machine off link by link: the Manimak's shutter opens, its head
// comes out, the ball is struck and lands in the balance, the tipped balance lights the fuse and
// the burnt fuse sends the rocket up, carrying a player who stands close. A cellar lies below.
// The room also places the player, asks before the player leaves, films the machine, offers
// five camera presets and plays ambient noise.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 60 in slot order; entry k is keyed at identifier 3 + k. LogicActivate
// is entry 61, keyed at identifier 64.
#define TRACKER_LOG_SITUATION_200_1_1308_SCRIPTS(X)                                                                 \
    X(OnEvent) X(ClicObjet) X(GestionEvenementHiFreq) X(GestionEvenementMidFreq) X(GestionEvenementLoFreq)          \
    X(ouvreVoletManimak) X(filmeBille) X(filmeBalance) X(filmeMeche) X(teteManimak) X(fermeVoletManimak)            \
    X(finAnimVoletManimak) X(percuteBille) X(chuteBille) X(finChuteBille) X(ratePanier) X(repositionBille)         \
    X(finRotationBalance) X(finRotationMeche) X(basculeBalance) X(finBasculeBalance) X(basculeBalanceRetour)       \
    X(finBasculeBalanceRetour) X(mecheBrule) X(mechePhase2) X(mechePhase3) X(finMecheBrule) X(fuseeDecolle)        \
    X(fuseePhase2) X(arriveeFuseeEnHaut) X(fuseeRevient) X(fuseeRevientPhase2) X(arriveeFusee) X(DescenteCave)     \
    X(finDescenteCave) X(etatBoule_0) X(etatBoule_1) X(etatBoule_2) X(etatPlaque_0) X(etatPlaque_2)                \
    X(etatPlaque_3) X(etatPlaque_4) X(etatPlaque_6) X(etatPlaque_7) X(etatLiquide_0) X(etatLiquide_2)              \
    X(etatLiquide_3) X(retourCameraJoueur) X(Sortir) X(OnValueChanged) X(Apparition) X(CameraF2) X(CameraF3)       \
    X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(OnLoad) X(OnSave)

namespace room1308 {
struct Dial;
}

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1308_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1308 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1308, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (indexes 0 to 2 are the base's part).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 64,
        kKind = 65,
        kLiquidSound = 66,
        kButtonSound = 67,
        kLauncherSound = 68,       // also the balance's click
        kLeverSound = 69,
        kStrikeSound = 70,         // the Manimak's trigger, the strike, the take-off
        kReturnSound = 71,         // the return from the cellar, the miss, the fuse going out
        kShutterSound = 72,        // also the strike's run and the descent
        kTipSound = 73,
        kBurningSound = 74,
        kReturnFlightSound = 75,
        kFirstNoiseSound = 76,     // to kFirstNoiseSound + 9
        kTableShare = 86,
    };
    // The key index of every script: kOnEvent = 3, kClicObjet = 4, ..., kOnSave = 63.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1308_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1308_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1308_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 83 script variables, in their numbered order; attribute members name their attribute.
    QelData dataSignal;             // 0, AID_3_30: 1 once dataPile has been handed over
    QelData dataPile;               // 1, AID_4_30: entry 12 is the code the slow poller tests
    QelData objectPile;             // 2, AID_OBJECT_PILE: object n is entry n
    QelData servedPile185;          // 3, AID_4_185
    QelData controller;             // 4, AID_CONTROLLER
    QelData presetCamera;           // 5, AID_1_185: camera object of the fixed views
    QelData servedPile745;          // 6, AID_4_745
    QelData clickablePile;          // 7, AID_CLICKABLE_PILE: entry 1 is the exit
    QelData exitValuePile;          // 8, AID_RANKING
    QelData arrivalPointPile;       // 9, AID_4_193
    QelData shadowLights1;          // 10, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;          // 11, AID_SHADOW_LIGHTS_2
    QelData reservedMarker;         // 12
    QelData servedSignal;           // 13, AID_3_743
    QelData clickedObject;          // 14, AID_CLICK
    QelData clickedObject2;         // 15, AID_CLICK_2
    QelData userAvatar;             // 16
    QelData servedPile494;          // 17, AID_4_494
    QelData clickableIndex;         // 18: position in clickablePile, 0 when absent
    QelData platesLeverSide;        // 19: 0 or 1
    QelData liquidState;            // 20: 0 down, 1 rising, 2 up, 3 falling
    QelData ballState;              // 21: the launched ball, 0 ready, 2 its window
    QelData plateState;             // 22: 0 closed, 1-4 opening (4 open), 5-7 closing; 2 and 6 the gaps
    QelData shutterInUse;           // 23
    QelData balanceTurning;         // 24
    QelData fuseWheelTurning;       // 25
    QelData balanceAngle;           // 26: degrees
    QelData fuseWheelAngle;         // 27: degrees
    QelData balanceSetRight;        // 28: 1 at -45
    QelData fuseAimed;              // 29: 1 at 0
    QelData descentShotLowered;     // 30: 1 while a descent's shot objects stand lowered
    QelData spareFlagB;             // 31
    QelData headOut;                // 32
    QelData openingRequested;       // 33
    QelData ballInPan;              // 34
    QelData balanceTipped;          // 35
    QelData tipEnded;               // 36
    QelData fuseBurning;            // 37: stays 1 once the fuse burnt through: the rocket is armed
    QelData ballStruck;             // 38
    QelData rocketTookOff;          // 39
    QelData playerInCellar;         // 40
    QelData objectLowered;          // 41
    QelData fuseLit;                // 42
    QelData rocketFlying;           // 43
    QelData ballMoving;             // 44
    QelData balanceMoving;          // 45
    QelData shotCount;              // 46: film shots not yet given back
    QelData shotTarget;             // 47
    QelData shotEye;                // 48
    QelData noiseStep;              // 49
    QelData shutterSound;           // 50
    QelData ballRunSound;           // 51
    QelData descentSound;           // 52
    QelData burningSound;           // 53
    QelData receivedCode;           // 54: from dataPile; 16 keeps the player in the cellar
    QelData animHandle;             // 55
    QelData objectIndex;            // 56: position in objectPile, 0 when absent
    QelData spareValueA;            // 57
    QelData spareValueB;            // 58
    QelData exitCode;               // 59
    QelData scratchValue;           // 60
    QelData angleScratch;           // 61
    QelData spareValueC;            // 62
    QelData spareValueD;            // 63
    QelData spareValueE;            // 64
    QelData spareValueF;            // 65
    QelData workObject1;            // 66
    QelData workObject2;            // 67
    QelData workObject3;            // 68
    QelData workObject4;            // 69
    QelData workObject5;            // 70
    QelData workObject6;            // 71
    QelData loopIndex;              // 72
    QelData pileSize;               // 73
    QelData pileSizeExtra;          // 74
    QelData effectSound;            // 75
    QelData savePile;               // 76, AID_SAVE_PILE
    QelData savedSetting;           // 77
    QelData cameraPosition;         // 78
    QelData appliedCameraPosition;  // 79
    QelData cameraPositionOnFoot;   // 80
    QelData cameraPositionMounted;  // 81
    QelData cameraAttached;         // 82

private:
    // Object n of the room, read into the member a step names.
    void Take(QelData& into, int32_t n) const;
    void StartAfter(int32_t keyIndex, double ms);
    void StopOwn(int32_t keyIndex);
    void Translate(QelData& object, double dx, double dy, double dz, double seconds, double mode, const QelData& end);
    void Rotate(QelData& object, double ax, double ay, double az, const QelData& angle, double seconds, double mode,
                const QelData& end);
    void Emit(QelData& holder, int32_t object, double rate);
    // One film shot: counted, then the camera from one object of the room on another.
    void Film(int32_t eye, int32_t target, double targetY = 0);
    // The lookups of the event and the click: true when the object is one of the exits.
    bool AtExit(const QelData& object);
    bool Poll(int32_t ownKey, double periodMs, void (CTracker_log_situation_200_1_1308::*checks)());
    void FastChecks();
    void MiddleChecks();
    void SlowChecks();
    bool StateStep(int32_t ownKey, QelData& state, double value, int32_t nextKey, double ms);
    bool Leg(int32_t legIndex);
    void LaunchBall();
    void MovePlates();
    void Turn(const room1308::Dial& dial);
    void RaiseLiquid();
};
