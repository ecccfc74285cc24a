#pragma once
// The points game, on the room base: other elements write 2 (a point won) or 1 (a point lost)
// into its AID_TRACKER_SIGNAL; the points stay on screen, ten of them win the game, announced
// and reported to the page before a new count starts. Five instruction labels cycle, an
// ambient noise plays, and meeting the exit asks before the player leaves. Set up only for a
// player.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k, and
// LogicActivate (the base's slot) is the last entry, keyed at index 14.
#define TRACKER_LOG_SITUATION_200_1_501_SCRIPTS(X)                                                         \
    X(OnEvent) X(Sortir) X(PasSortir) X(GestionBruit) X(GestionTxtInitial) X(AffichPoints) X(OnValueChanged) \
    X(Gagne) X(MarqueKa) X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_501_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_501 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_501, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 14,
        kKind = 15,
        kNoise1 = 16,  // to kNoise1 + 5: the noise cycle's sounds
        kLostSound = 22,
        kAmbientSound = 23,
        kTableShare = 24,
    };
    // The key index of every script: kOnEvent = 3, ..., kOnSave = 13.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_501_SCRIPTS(TRACKER_LOG_SITUATION_200_1_501_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_501_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 46 script variables, in their numbered order; attribute members name their attribute.
    QelData attr3_30;           // 0, AID_3_30
    QelData attr4_30;           // 1, AID_4_30
    QelData attr3_701;          // 2, AID_3_701
    QelData attr4_701;          // 3, AID_4_701
    QelData scoreSignal;        // 4, AID_TRACKER_SIGNAL: 2 a point won, 1 lost; -1 once handled
    QelData controller;         // 5, AID_CONTROLLER: handed to the local avatar
    QelData attr1_494;          // 6, AID_1_494
    QelData attr1_185;          // 7, AID_1_185
    QelData attr4_745;          // 8, AID_4_745
    QelData clickablePile;      // 9, AID_CLICKABLE_PILE: watched against the avatar; entry 1 the exit
    QelData exitCodePile;       // 10, AID_RANKING: reported for exit k
    QelData arrivalPile;        // 11, AID_4_193: where a player who stays at exit k is put
    QelData shadowLights1;      // 12, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 13, AID_SHADOW_LIGHTS_2
    QelData objectPile;         // 14, AID_OBJECT_PILE
    QelData noiseStep;          // 15: the noise cycle's next row
    QelData instructionStep;    // 16: the next instruction, 0 to 4
    QelData spare17;            // 17
    QelData attr3_743;          // 18, AID_3_743
    QelData userId;             // 19: the local user's avatar
    QelData attr4_494;          // 20, AID_4_494
    QelData points;             // 21
    QelData clickableIndex;     // 22: the watched object of the last event
    QelData spare23;            // 23
    QelData spare24;            // 24
    QelData spare25;            // 25
    QelData exitCode;           // 26: the value reported when the player leaves
    QelData scratchValue;       // 27: the player flag, the label's x, the next noise's delay
    QelData labelY;             // 28
    QelData spare29;            // 29
    QelData spare30;            // 30
    QelData spare31;            // 31
    QelData spare32;            // 32
    QelData currentObject;      // 33: a watched object, the object of an event, a spot
    QelData spare34;            // 34
    QelData loopIndex;          // 35
    QelData pileCount;          // 36: the watched objects counted
    QelData pileCount2;         // 37
    QelData savePile;           // 38, AID_SAVE_PILE
    QelData ambientHandle;      // 39
    QelData savedValue1;        // 40
    QelData savedValue2;        // 41
    QelData savedValue3;        // 42
    QelData savedValue4;        // 43
    QelData savedValue5;        // 44
    QelData savedValue6;        // 45
};
