#pragma once
// Click-puzzle room 1002, on the room base: five controls raise and lower two grilles and a
// plinth (filmed while it moves) and send a lift up and down with its two levers; every
// mechanism is a toggle that a click on a busy one does not reverse. The room asks before the
// player leaves by its first exit, offers five camera presets and plays its ambient noise.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 on); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 21, keyed at index 24.
#define TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(X)                                                    \
    X(ClicObjet) X(OnEvent) X(ClicJeu) X(Sortir) X(OnValueChanged) X(Apparition) X(CameraF2) X(CameraF3) \
    X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(finAnimGrille1)  \
    X(finAnimGrille2) X(finMonteeAscenseur) X(finDescenteAscenseur) X(finAnimSocle) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1002_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1002 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1002, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 are the base's and read by nobody at this level).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 24,
        kKind = 25,
        kClickSound = 26,   // controls 1, 2 and 3
        kGrilleSound = 27,  // a grille starting to move
        kLiftSound1 = 28,
        kLiftSound2 = 29,
        kNoise1 = 30,       // to kNoise1 + 10: the ambient noises in playing order
        kTableShare = 41,
    };
    // The key index of every script: kClicObjet = 3, ..., kOnSave = 23.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1002_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 57 script variables, in their numbered order; attribute members name their attribute.
    QelData attribute3_30;       // 1, AID_3_30
    QelData attribute4_30;       // 2, AID_4_30
    QelData objectPile;          // 3, AID_OBJECT_PILE: object n is entry n
    QelData controller;          // 4, AID_CONTROLLER
    QelData roomCamera;          // 5, AID_1_185: the presets' and the plinth shot's camera
    QelData attribute4_745;      // 6, AID_4_745
    QelData exitPile;            // 7, AID_CLICKABLE_PILE: entry 1 asks the leave question
    QelData exitValuePile;       // 8, AID_RANKING: reported for exit k
    QelData returnPointPile;     // 9, AID_4_193: entry 1, where a player who stays is put
    QelData shadowLights1;       // 10, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 11, AID_SHADOW_LIGHTS_2
    QelData spare12;             // 12
    QelData attribute3_743;      // 13, AID_3_743
    QelData clickedObject;       // 14, AID_CLICK
    QelData attributeClick2;     // 15, AID_CLICK_2
    QelData player;              // 16
    QelData attribute4_494;      // 17, AID_4_494
    QelData exitIndex;           // 18: position in exitPile, 0 when absent
    QelData grille1Open;         // 19
    QelData grille2Open;         // 20
    QelData grille1Busy;         // 21
    QelData grille2Busy;         // 22
    QelData lightOn;             // 23
    QelData gravity;             // 24: the player's, five times over once loaded
    QelData frictionSet;         // 25
    QelData lever4Turned;        // 26
    QelData lever5Turned;        // 27
    QelData liftCaller;          // 28: 1 control 4, 2 control 5
    QelData liftUp;              // 29
    QelData liftBusy;            // 30
    QelData plinthUp;            // 31
    QelData plinthBusy;          // 32
    QelData noiseIndex;          // 33: the ambient noise's next step, 0 to 10
    QelData moveHandle;          // 34
    QelData clickedIndex;        // 35: position in objectPile
    QelData spare36;             // 36
    QelData spare37;             // 37
    QelData exitValue;           // 38
    QelData scratchValue;        // 39: ISPLAYER's answer; the next noise's delay
    QelData spare40;             // 40
    QelData spare41;             // 41
    QelData spare42;             // 42
    QelData spare43;             // 43
    QelData spare44;             // 44
    QelData workObject;          // 45
    QelData spare46;             // 46
    QelData loopIndex;           // 47
    QelData pileSize1;           // 48: the exits counted
    QelData pileSize2;           // 49
    QelData soundHandle;         // 50
    QelData savePile;            // 51, AID_SAVE_PILE
    QelData saveValue1;          // 52
    QelData cameraPos;           // 53
    QelData cameraPosApplied;    // 54
    QelData cameraPosOnFoot;     // 55
    QelData cameraPosMounted;    // 56
    QelData presetCameraActive;  // 57

private:
    void Take(QelData& into, int32_t n) { objectPile.PileEntry(n, into); }
    void Press(int32_t part);
    void Lift(int32_t caller, int32_t lever, QelData& leverTurned);
    void LiftSounds();
};
