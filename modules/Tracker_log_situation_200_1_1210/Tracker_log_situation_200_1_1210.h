#pragma once
// The catapult-and-music room, on the room base: the player builds catapult 1 from ten pieces
// brought on a wagon, is thrown between three platforms by three catapults, unlocks platform 2
// with the melody puzzle and platform 3 with the gauge against its countdown, and watches the
// final and its reward star. The room also places the player, asks before the player leaves,
// takes the camera for short shots, offers five camera presets and plays ambient sound.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 101 in slot order (slots 32 to 133); entry k is keyed at index 4 + k.
// LogicActivate (slot 31) is entry 102, keyed at index 106.
#define TRACKER_LOG_SITUATION_200_1_1210_SCRIPTS(X)                                                              \
    X(OnEvent) X(ClicObjet) X(GestionEvenementHiFreq) X(GestionEvenementMidFreq) X(GestionEvenementLoFreq)       \
    X(Sortir) X(OnValueChanged) X(Apparition) X(Reposition) X(RecaleNacelles) X(finSautMaquette)                 \
    X(finSautGlouton) X(finRotationCatapulte) X(finRotationBrasCatapulte) X(declencheCatapulte)                  \
    X(finDeclencheCatapulte) X(finVibrCamera) X(VolJoueurPhase2) X(MontagePiece) X(DemonteCatapultePhase1_0)    \
    X(DemonteCatapultePhase1) X(DemonteCatapultePhase2) X(RetourPieceStock) X(MouvementPiecePhase1)             \
    X(MouvementPiecePhase2) X(IndiquePieceSuivante) X(TestCatapulteFinie) X(TestJoueurSurNacelle)               \
    X(TestChuteVide) X(AtterrissagePlateforme1) X(AtterrissagePlateforme2) X(AtterrissagePlateforme3)           \
    X(filmeStock) X(filmeCatapulte) X(filmeSautJoueur1) X(FinAvanceWagon) X(FinReculeWagon) X(finCollision)     \
    X(finPreparation) X(DebloqueJoueur) X(filmePanoramique) X(finPanoramique) X(retourCameraJoueur)             \
    X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit)    \
    X(GestionMusiqueAmbiance) X(declencheCatapulte2) X(finDeclencheCatapulte2) X(filmeSautJoueur2)               \
    X(VolJoueur2Phase2) X(Melodie1) X(Melodie2) X(Melodie3) X(finMelodie) X(filmeInstrumentMusique)             \
    X(SonneNote1) X(SonneNote1a) X(SonneNote1b) X(SonneNote1c) X(SonneNote2) X(SonneNote2a) X(SonneNote2b)      \
    X(SonneNote2c) X(SonneNote2d) X(SonneNote2e) X(SonneNote3) X(SonneNote3a) X(SonneNote3b) X(SonneNote3c)     \
    X(SonneNote3d) X(SonneNote4) X(SonneNote4a) X(SonneNote5) X(SonneNote5a) X(SonneNote6) X(SonneNote7)        \
    X(SonneNote8) X(mouvementTouche) X(finSonneNote) X(TestSequence) X(ActivePlateforme2)                       \
    X(declencheCatapulte3) X(finDeclencheCatapulte3) X(filmeSautJoueur3) X(VolJoueur3Phase2) X(gestionChrono)   \
    X(EteintParticulesCompteur) X(ActivePlateforme3) X(Final) X(MouvementPlateformes) X(ApparitionEtoile)       \
    X(ChangeLumiere) X(RetourLumiere) X(ClicJeu) X(OnLoad) X(OnSave)

namespace room1210 {
struct Catapult;
}

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1210_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1210 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1210, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (indexes 0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kNoteSound = 3,
        kFirstScript = 4,
        kLogicActivate = 106,
        kKind = 107,
        kRefusalSound = 108,
        kClickSound = 109,
        kCockingSound = 110,
        kWagonSound = 111,
        kGluttonSound = 112,
        kRewardTune = 113,
        kLaunchSound = 114,
        kAmbientNoise1 = 115,  // to kAmbientNoise1 + 4
        kAmbientTrack1 = 120,  // to kAmbientTrack1 + 3
        kNote8Sound = 124,
        kTickSound = 125,
        kFinalChime = 126,
        kFinalMusic = 127,
        kTableShare = 128,
    };
    // The key index of every script: kOnEvent = 4, kClicObjet = 5, ..., kOnSave = 105.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1210_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1210_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1210_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 150 script variables, in their numbered order; attribute members name their attribute.
    QelData updateSignal;        // 0, AID_3_30
    QelData updatePile;          // 1, AID_4_30: entry 9 is the release permit
    QelData clickObjects;        // 2, AID_4_192: positions 1-36 clickable, 41-45 watched
    QelData pieceStates;         // 3, AID_4_185: 1 stock, 2 wagon, 3 mounted
    QelData objectPile;          // 4, AID_OBJECT_PILE: object n is entry n
    QelData controller;          // 5, AID_CONTROLLER
    QelData presetCamera;        // 6, AID_1_185: camera object of the fixed views
    QelData gaugeLevel;          // 7, AID_1_184
    QelData sparePile1;          // 8, AID_4_745
    QelData exitObjects;         // 9, AID_CLICKABLE_PILE
    QelData exitDestinations;    // 10, AID_RANKING
    QelData arrivalPoints;       // 11, AID_4_193
    QelData shadowLights1;       // 12, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 13, AID_SHADOW_LIGHTS_2
    QelData spare1;              // 14
    QelData spareSignal;         // 15, AID_3_743
    QelData clickedObject;       // 16, AID_CLICK
    QelData clickedObject2;      // 17, AID_CLICK_2
    QelData player;              // 18
    QelData sparePile2;          // 19, AID_4_494
    QelData spare2;              // 20
    QelData preparationDone;     // 21
    QelData exitIndex;           // 22
    QelData eventObjectIndex;    // 23
    QelData clickLock;           // 24: 0 free, 1 held
    QelData clickIndex;          // 25
    QelData keyAnimating;        // 26
    QelData melodyStage1;        // 27
    QelData melodyStage2;        // 28
    QelData melodyStage3;        // 29
    QelData melodyStage4;        // 30
    QelData playedNote1;         // 31: the window of the notes played, position 1 oldest
    QelData playedNote2;         // 32
    QelData playedNote3;         // 33
    QelData playedNote4;         // 34
    QelData playedNote5;         // 35
    QelData playedNote6;         // 36
    QelData playedNote7;         // 37
    QelData playedNote8;         // 38
    QelData playedNote9;         // 39
    QelData playedNote10;        // 40
    QelData playedNote11;        // 41
    QelData playedNote12;        // 42
    QelData playedNote13;        // 43
    QelData playedNote14;        // 44
    QelData playedNote15;        // 45
    QelData playedNote16;        // 46
    QelData playedNote17;        // 47
    QelData pieceCount;          // 48
    QelData spare3;              // 49
    QelData gluttonHopBusy;      // 50
    QelData modelHopBusy;        // 51
    QelData catapult1Complete;   // 52
    QelData catapult1Heading;    // 53
    QelData catapult2Heading;    // 54
    QelData catapult3Heading;    // 55
    QelData turnBusy;            // 56
    QelData catapult1Cocked;     // 57
    QelData catapult2Cocked;     // 58
    QelData catapult3Cocked;     // 59
    QelData armBusy;             // 60
    QelData onGondola1;          // 61
    QelData onGondola2;          // 62
    QelData onGondola3;          // 63
    QelData playerStage;         // 64: 1-3 on platform n, 10/20/30 thrown by catapult n
    QelData releasePermit;       // 65
    QelData wagonBusy;           // 66
    QelData wagonPosition;       // 67: 1 at the stock, 6 at catapult 1
    QelData spare4;              // 68
    QelData wagonPlace1;         // 69
    QelData wagonPlace2;         // 70
    QelData wagonPlace3;         // 71
    QelData wagonPlace4;         // 72
    QelData mountPosition1;      // 73
    QelData mountPosition2;      // 74
    QelData mountPosition3;      // 75
    QelData mountPosition4;      // 76
    QelData mountPosition5;      // 77
    QelData mountPosition6;      // 78
    QelData mountPosition7;      // 79
    QelData mountPosition8;      // 80
    QelData mountPosition9;      // 81
    QelData mountPosition10;     // 82
    QelData pieceState;          // 83
    QelData pieceScale;          // 84
    QelData musicHandle;         // 85
    QelData shotHoldTime;        // 86
    QelData shotCount;           // 87
    QelData movingPiece;         // 88
    QelData shotTarget;          // 89
    QelData shotEye;             // 90
    QelData destinationParent;   // 91
    QelData nextMountPosition;   // 92
    QelData gondola1;            // 93
    QelData gondola2;            // 94
    QelData gondola3;            // 95
    QelData playerX;             // 96
    QelData playerY;             // 97: the height
    QelData playerZ;             // 98
    QelData noiseStep;           // 99
    QelData basePitch;           // 100
    QelData pitch0;              // 101
    QelData pitchUp2;            // 102
    QelData pitchUp4;            // 103
    QelData pitchUp5;            // 104
    QelData pitchUp7;            // 105
    QelData pitchDown1;          // 106
    QelData pitchDown3;          // 107
    QelData pitchDown5;          // 108
    QelData pitchDown7;          // 109
    QelData spare7;              // 110
    QelData noteSound;           // 111
    QelData tunePlaying;         // 112
    QelData countdownRunning;    // 113
    QelData countdownStart;      // 114
    QelData countdownLeft;       // 115
    QelData gaugeTarget;         // 116
    QelData platform2Unlocked;   // 117
    QelData platform3Unlocked;   // 118
    QelData finalBegun;          // 119
    QelData countdownX;          // 120
    QelData countdownY;          // 121
    QelData countdownSize;       // 122
    QelData animationHandle;     // 123
    QelData lastNote;            // 124
    QelData spare5;              // 125
    QelData scratchIndex1;       // 126
    QelData scratchIndex2;       // 127
    QelData scratchIndex3;       // 128
    QelData scratchValue1;       // 129
    QelData scratchValue2;       // 130
    QelData scratchValue3;       // 131
    QelData playerDistance;      // 132
    QelData spare6;              // 133
    QelData countdownDisplay;    // 134
    QelData scratchObject1;      // 135
    QelData scratchObject2;      // 136
    QelData scratchObject3;      // 137
    QelData scratchObject4;      // 138
    QelData loopIndex;           // 139
    QelData pileCount;           // 140
    QelData pileCountAux;        // 141
    QelData soundHandle;         // 142
    QelData savePile;            // 143, AID_SAVE_PILE
    QelData saveTag;             // 144
    QelData cameraDistance;      // 145
    QelData appliedCameraDistance;  // 146
    QelData footCameraDistance;  // 147
    QelData mountedCameraDistance;  // 148
    QelData cameraPresetActive;  // 149

private:
    // Object n of the room, read into the member a step names (left as it was when absent).
    void Take(QelData& into, const QelData& n) const;
    void Take(QelData& into, int32_t n) const { Take(into, QelData(static_cast<double>(n))); }
    void StartAfter(int32_t keyIndex, const QelData& ms);
    void StartAfter(int32_t keyIndex, double ms) { StartAfter(keyIndex, QelData(ms)); }
    void StopOwn(int32_t keyIndex);
    void PlaySound(int32_t soundIndex, double slot1, double volume, QelData* handle);
    void ClickSound();
    void Refusal();
    void Press(QelData& object);
    void Bounce(QelData& object);
    void SetEmission(int32_t object, double rate);
    void Rotate(QelData& object, double ax, double ay, double az, const QelData& angle, double seconds,
                const QelData& endKey);
    void Translate(QelData& object, double dx, double dy, double dz, double seconds, double mode,
                   const QelData& endKey);
    // Branches of the click dispatcher.
    void PieceClick();
    bool LoadOnWagon(int32_t piece);
    bool MountOnCatapult(int32_t piece);
    void StartTune();
    void ModelHop();
    void Turn(const room1210::Catapult& c, double step);
    void Lever(const room1210::Catapult& c);
    void Dismantle();
    void WagonButton(bool forward);
    void GluttonHop();
    // The launch family and the landings.
    bool Launch(const room1210::Catapult& c);
    bool EndLaunch(const room1210::Catapult& c);
    bool SecondFlightPhase(const room1210::Catapult& c);
    bool JumpShot(const room1210::Catapult& c);
    bool Land(int32_t platform);
    void ApplyLandingRule();
    // The assembly.
    bool DismantleFirstHalf(int32_t ownKey, bool withSound);
    bool MountedSomewhere(const QelData& piece) const;
    bool OnTheWagon(const QelData& piece) const;
    void LeaveWagon(double state);
    bool EndWagonTrip(int32_t ownKey, double position);
    // Notes, the melody check and lighting.
    bool SoundNote(int32_t ownKey, int32_t note);
    bool PlayTune(int32_t ownKey, int32_t tune);
    bool Matches(const int32_t* phrase, int32_t length) const;
    bool RequestLighting(int32_t ownKey, double scene);
    bool PeriodicFrame(int32_t ownKey, double periodMs, void (CTracker_log_situation_200_1_1210::*body)());
    void HiFreqBody();
    void MidFreqBody();
    void LoFreqBody();
    void ShowGauge();
    void ParticleBurst();
    void UnlockReward(int32_t panoramaTarget);
};
