#pragma once
// Click-puzzle room 1001, on the room base: four levers move two grilles, a wall and the stairs
// to their other position and back; a lever whose mechanism still moves does nothing. The room
// asks before the player leaves by its first exit, offers five camera presets and plays its
// ambient noise.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 on); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 20, keyed at index 23.
#define TRACKER_LOG_SITUATION_200_1_1001_SCRIPTS(X)                                                    \
    X(ClicObjet) X(OnEvent) X(ClicJeu) X(Sortir) X(OnValueChanged) X(Apparition) X(CameraF2) X(CameraF3) \
    X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(finAnimGrille1)  \
    X(finAnimMur) X(finAnimGrille2) X(finAnimEscalier) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1001_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1001 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1001, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 are the base's and read by nobody at this level).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 23,
        kKind = 24,
        kLeverSound = 25,      // first sound of levers 1, 3 and 4
        kLeverSecondSound = 26,  // every lever's second
        kWallSound = 27,       // first sound of lever 2
        kNoise1 = 28,          // to kNoise1 + 10: the ambient noises in playing order
        kTableShare = 39,
    };
    // The key index of every script: kClicObjet = 3, ..., kOnSave = 22.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1001_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1001_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1001_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 51 script variables, in their numbered order; attribute members name their attribute.
    QelData attribute3_30;       // 1, AID_3_30
    QelData attribute4_30;       // 2, AID_4_30
    QelData objectPile;          // 3, AID_OBJECT_PILE: object n is entry n
    QelData controller;          // 4, AID_CONTROLLER
    QelData roomCamera;          // 5, AID_1_185: the presets' camera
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
    QelData wallOpen;            // 20
    QelData grille2Open;         // 21
    QelData stairsOpen;          // 22
    QelData grille1Busy;         // 23
    QelData wallBusy;            // 24
    QelData grille2Busy;         // 25
    QelData stairsBusy;          // 26
    QelData noiseIndex;          // 27: the ambient noise's next step, 0 to 10
    QelData moveHandle;          // 28
    QelData clickedIndex;        // 29: position in objectPile
    QelData spare30;             // 30
    QelData spare31;             // 31
    QelData exitValue;           // 32
    QelData scratchValue;        // 33: ISPLAYER's answer; the next noise's delay
    QelData spare34;             // 34
    QelData spare35;             // 35
    QelData spare36;             // 36
    QelData spare37;             // 37
    QelData spare38;             // 38
    QelData workObject;          // 39
    QelData spare40;             // 40
    QelData loopIndex;           // 41
    QelData pileSize1;           // 42: the exits counted
    QelData pileSize2;           // 43
    QelData soundHandle;         // 44
    QelData savePile;            // 45, AID_SAVE_PILE
    QelData saveValue1;          // 46
    QelData cameraPos;           // 47
    QelData cameraPosApplied;    // 48
    QelData cameraPosOnFoot;     // 49
    QelData cameraPosMounted;    // 50
    QelData presetCameraActive;  // 51
};
