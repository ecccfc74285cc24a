#pragma once
// The piki scene of zone 9, on the room base: the player is watched against the clickable
// objects and scene objects 4 to 6, the first event or click on scene objects 1 to 3 is recorded
// once; a click on the exit asks before the player leaves, and a yes reports the exit's value.
// A panoramic film run by its key, five camera presets, ambient noise and music.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 to 52); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 21, keyed at index 24.
#define TRACKER_LOG_SITUATION_200_1_931PIKI_SCRIPTS(X)                                                       \
    X(Messages) X(OnEvent) X(ClicJeu) X(ClicObjet) X(Sortir) X(OnValueChanged) X(Apparition) X(filmePanoramique) \
    X(finPanoramique) X(retourCameraJoueur) X(CameraF2) X(CameraF3) X(CameraF4) X(CameraF5) X(CameraF6)         \
    X(RecalCamera) X(TestCamera) X(GestionBruit) X(GestionMusiqueAmbiance) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_931PIKI_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_931piki : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_931piki, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's; 2 and 26 on are read as named).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 24,
        kKind = 25,
        kNoise1 = 26,  // to kNoise1 + 4: the five ambient noises
        kMusic = 31,
        kTableShare = 32,
    };
    // The key index of every script: kMessages = 3, ..., kOnSave = 23.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_931PIKI_SCRIPTS(TRACKER_LOG_SITUATION_200_1_931PIKI_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_931PIKI_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 53 script variables, in their numbered order; attribute members name their attribute.
    QelData attr3_30;            // 0, AID_3_30: a 1 written here becomes -1
    QelData attr4_30;            // 1, AID_4_30
    QelData scenePile;           // 2, AID_4_192: 1 to 3 clicked, 4 to 6 watched
    QelData objectPile;          // 3, AID_OBJECT_PILE
    QelData controller;          // 4, AID_CONTROLLER
    QelData cameraObject;        // 5, AID_1_185: the presets' camera
    QelData attr4_745;           // 6, AID_4_745
    QelData clickablePile;       // 7, AID_CLICKABLE_PILE: watched and clickable, entry 1 the exit
    QelData exitCodePile;        // 8, AID_RANKING: reported for exit k
    QelData arrivalPile;         // 9, AID_4_193: entry 1, where Apparition puts the player
    QelData shadowLights1;       // 10, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 11, AID_SHADOW_LIGHTS_2
    QelData spare12;             // 12
    QelData attr3_743;           // 13, AID_3_743
    QelData clickedObject;       // 14, AID_CLICK
    QelData clickSecond;         // 15, AID_CLICK_2
    QelData userId;              // 16
    QelData attr4_494;           // 17, AID_4_494
    QelData clickableIndex;      // 18: position in clickablePile, 0 when absent
    QelData sceneIndex;          // 19: an event's object in scenePile
    QelData eventLatch;          // 20: 1 from the first event or scene click on, for good
    QelData sceneClickIndex;     // 21: a clicked object in scenePile
    QelData messageNumber;       // 22
    QelData musicHandle;         // 23
    QelData filmDelay;           // 24: ms from a film step to its end
    QelData filmSteps;           // 25: cameras set since the camera came back
    QelData filmTarget;          // 26
    QelData filmEye;             // 27
    QelData spare28;             // 28
    QelData noiseStep;           // 29: the ambient noise's next step, 0 to 10
    QelData spare30;             // 30
    QelData spare31;             // 31
    QelData spare32;             // 32
    QelData spare33;             // 33
    QelData spare34;             // 34
    QelData spare35;             // 35
    QelData spare36;             // 36
    QelData exitCode;            // 37: the exit value reported; the music's piece
    QelData scratchNumber;       // 38: the noise's and the music's delay
    QelData spare39;             // 39
    QelData spare40;             // 40
    QelData currentObject;       // 41
    QelData loopIndex;           // 42
    QelData pileCount;           // 43: the clickable objects counted
    QelData spare44;             // 44
    QelData spare45;             // 45
    QelData savePile;            // 46, AID_SAVE_PILE
    QelData savedValue1;         // 47
    QelData savedValue2;         // 48: the camera position in use
    QelData savedValue3;         // 49: the position last applied
    QelData savedValue4;         // 50: on foot
    QelData savedValue5;         // 51: mounted
    QelData savedValue6;         // 52: 1 while a fixed preset view is on
};
