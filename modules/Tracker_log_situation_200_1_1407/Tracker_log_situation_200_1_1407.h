#pragma once
// The totem room of zone 14, on the room base: a poller lights the totem's effects and its sound
// when the room's request attribute asks for it and puts them out when it stops asking; the great
// griffin appears 6055 ms after the totem lights. Clicking the exit asks before the player leaves,
// and a yes reports the exit's value. Five camera presets, ambient noise and the zone's music.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 to 47); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 16, keyed at index 19.
#define TRACKER_LOG_SITUATION_200_1_1407_SCRIPTS(X)                                                      \
    X(ClicJeu) X(Sortir) X(GestionTotem) X(ActiveGdGrifon) X(OnValueChanged) X(CameraF2) X(CameraF3)        \
    X(CameraF4) X(CameraF5) X(CameraF6) X(RecalCamera) X(TestCamera) X(GestionBruit) X(GestionMusique)      \
    X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1407_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1407 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1407, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 19,
        kKind = 20,
        kActivationSound = 21,  // the totem lighting, the griffin appearing
        kTotemSound = 22,       // continuous while the totem is active
        kClosingSound = 23,
        kNoise1 = 24,           // to kNoise1 + 10: the ambient noises in cycle order
        kMusic = 35,
        kLoadTimerKey = 36,     // started 2100 ms after the set-up, for a player
        kFirstPresetKey = 37,   // to 41: bound to F2 to F6
        kTableShare = 42,
    };
    // The key index of every script: kClicJeu = 3, ..., kOnSave = 18.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1407_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1407_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1407_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 53 script variables, in their numbered order; attribute members name their attribute.
    QelData totemRequest;        // 0, AID_3_507: 1 asks for the totem active, written from outside
    QelData attr3_30;            // 1, AID_3_30
    QelData totemActive;         // 2, AID_1_501: 1 while the totem shows active
    QelData objectPile;          // 3, AID_OBJECT_PILE: 3 to 6 the totem's effects, 7 the great griffin
    QelData controller;          // 4, AID_CONTROLLER
    QelData cameraObject;        // 5, AID_1_185: the presets' camera
    QelData attr4_745;           // 6, AID_4_745
    QelData clickablePile;       // 7, AID_CLICKABLE_PILE: every entry clickable, entry 1 the exit
    QelData exitCodePile;        // 8, AID_RANKING: reported for exit k
    QelData attr4_193;           // 9, AID_4_193
    QelData shadowLights1;       // 10, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 11, AID_SHADOW_LIGHTS_2
    QelData spare12;             // 12
    QelData attr3_743;           // 13, AID_3_743
    QelData clickedObject;       // 14, AID_CLICK
    QelData clickSecond;         // 15, AID_CLICK_2
    QelData userId;              // 16
    QelData attr4_494;           // 17, AID_4_494
    QelData clickableIndex;      // 18: position in clickablePile, 0 when absent
    QelData spare19;             // 19
    QelData spare20;             // 20
    QelData spare21;             // 21
    QelData spare22;             // 22
    QelData spare23;             // 23
    QelData spare24;             // 24
    QelData spare25;             // 25
    QelData spare26;             // 26
    QelData noiseStep;           // 27: the ambient noise's next step, 0 to 10
    QelData spare28;             // 28
    QelData spare29;             // 29
    QelData spare30;             // 30
    QelData spare31;             // 31
    QelData spare32;             // 32
    QelData exitCode;            // 33
    QelData scratchNumber;       // 34: the player test; the next noise's delay
    QelData spare35;             // 35
    QelData spare36;             // 36
    QelData spare37;             // 37
    QelData spare38;             // 38
    QelData spare39;             // 39
    QelData currentObject;       // 40
    QelData spare41;             // 41
    QelData loopIndex;           // 42
    QelData clickableCount;      // 43
    QelData pileCount2;          // 44
    QelData totemSound;          // 45: the totem's continuous sound
    QelData savePile;            // 46, AID_SAVE_PILE
    QelData savedValue1;         // 47
    QelData cameraPosition;      // 48
    QelData appliedCameraPosition;// 49
    QelData cameraPositionOnFoot;// 50
    QelData cameraPositionMounted;// 51
    QelData presetCameraOn;      // 52

private:
    void Rate(int32_t entry, double rate);
};
