#pragma once
// The main scene of zone 9, on the room base: a combination puzzle whose twenty symbol objects
// compose a code and whose submit object compares it with thirty stored combinations; a found
// combination is published to a relay object over the network, and the number that comes back
// in AID_NET_EVENT runs one of thirty actions (the monolith film, the Manimak's entry); the
// monoliths light up and go out. Meeting one of the three exits asks before the player leaves.
// Ambient noise and the zone's music play.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods 0 to 47 in slot order (slots 32 to 79); entry k is keyed at index 2 + k.
// LogicActivate (slot 31) is entry 48, keyed at index 50.
#define TRACKER_LOG_SITUATION_200_1_9_ACTIONS(X) \
    X(Action4) X(Action5) X(Action6) X(Action7) X(Action8) X(Action9) X(Action10) X(Action11) X(Action12) \
    X(Action13) X(Action14) X(Action15) X(Action16) X(Action17) X(Action18) X(Action19) X(Action20) X(Action21) \
    X(Action22) X(Action23) X(Action24) X(Action25) X(Action26) X(Action27) X(Action28) X(Action29) X(Action30)
#define TRACKER_LOG_SITUATION_200_1_9_SCRIPTS(X)                                                         \
    X(ClicJeu) X(TestSequence) X(OnEvent) X(Sortir) X(PasSortir) X(OnValueChanged) X(AllumeMonolithes)     \
    X(EteintMonolithes) X(filmeMonolithesPhase1) X(filmeMonolithesPhase2) X(retourCameraJoueur) X(Reactive) \
    X(Action1) X(Action2) X(filmeEntreeManimak) X(filmeFinManimak) X(Action3)                             \
    TRACKER_LOG_SITUATION_200_1_9_ACTIONS(X) X(GestionBruit) X(GestionMusique) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_9_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_9 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_9, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's).
    enum Index : int32_t {
        kFirstScript = 2,
        kLogicActivate = 50,
        kKind = 51,
        kButtonSound = 52,   // a symbol clicked, a code accepted
        kRefusalSound = 53,  // an empty code, a code not found, a combination found while busy
        kNoise1 = 54,        // to kNoise1 + 4: the five ambient noises
        kMusic = 59,
        kTableShare = 60,
    };
    // The key index of every script: kClicJeu = 2, ..., kOnSave = 49.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_9_SCRIPTS(TRACKER_LOG_SITUATION_200_1_9_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_9_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 62 script variables, in their numbered order; attribute members name their attribute.
    QelData netEvent;            // 0, AID_NET_EVENT: an action number from the network, -99 once handled
    QelData objectPile;          // 1, AID_OBJECT_PILE: object n is entry n
    QelData attr1_507;           // 2, AID_1_507
    QelData controller;          // 3, AID_CONTROLLER
    QelData cameraObject;        // 4, AID_1_185: the eye of the Manimak's entry film
    QelData attr4_745;           // 5, AID_4_745
    QelData clickablePile;       // 6, AID_CLICKABLE_PILE: watched; entries 1 to 3 the exits
    QelData exitCodePile;        // 7, AID_RANKING: reported for exit k
    QelData arrivalPile;         // 8, AID_4_193: where a player who stays at exit k is put
    QelData shadowLights1;       // 9, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 10, AID_SHADOW_LIGHTS_2
    QelData spare11;             // 11
    QelData attr3_743;           // 12, AID_3_743
    QelData clickedObject;       // 13, AID_CLICK
    QelData clickSecond;         // 14, AID_CLICK_2
    QelData scenePrepared;       // 15, AID_1_723: 1 once a player's OnLoad set the scene up
    QelData comboSymbol1;        // 16, AID_4_723: symbol 1 of combination n at entry n
    QelData comboSymbol2;        // 17, AID_4_722
    QelData comboSymbol3;        // 18, AID_4_721
    QelData comboSymbol4;        // 19, AID_4_720
    QelData comboSymbol5;        // 20, AID_4_729
    QelData userId;              // 21: the local user
    QelData attr4_494;           // 22, AID_4_494
    QelData clickableIndex;      // 23: the exit of the pending leave question
    QelData noiseStep;           // 24: the ambient noise's next step, 0 to 10
    QelData spare25;             // 25
    QelData attr3_30;            // 26, AID_3_30
    QelData enteredCode;         // 27: code x 20 + symbol at each symbol click
    QelData comboCode;           // 28: the stored combination under test
    QelData comboFound;          // 29: 1 when the last test published a combination
    QelData actionRunning;       // 30
    QelData monolithTime;        // 31: ms from an action's start to its end
    QelData actionNumber;        // 32
    QelData filmLength;          // 33: ms from an action's start to its film's end
    QelData filmSteps;           // 34: cameras set by films and not yet given back
    QelData filmTarget;          // 35
    QelData filmEye;             // 36
    QelData questionPending;     // 37: 1 while a leave question waits for its answer
    QelData translationHandle;   // 38
    QelData pileIndex;           // 39: a button's position, a symbol read, a tracker number
    QelData monolithEntry;       // 40
    QelData spare41;             // 41
    QelData exitCode;            // 42: the value reported when the player leaves
    QelData scratchNumber;       // 43: the player test, two codes' difference, the next noise's delay
    QelData spare44;             // 44
    QelData spare45;             // 45
    QelData spare46;             // 46
    QelData spare47;             // 47
    QelData spare48;             // 48
    QelData currentObject;       // 49: an object read from a pile or an event
    QelData monolithPart;        // 50: a monolith's tracker
    QelData loopIndex;           // 51: also the combination number in TestSequence
    QelData pileCount;           // 52: the watched objects counted
    QelData pileCount2;          // 53
    QelData clickSoundHandle;    // 54
    QelData savePile;            // 55, AID_SAVE_PILE
    QelData savedValue1;         // 56
    QelData savedValue2;         // 57: also the camera position OnLoad applies
    QelData savedValue3;         // 58
    QelData savedValue4;         // 59
    QelData savedValue5;         // 60
    QelData savedValue6;         // 61

private:
    void Take(QelData& into, int32_t n) { objectPile.PileEntry(n, into); }
    void StartAfter(int32_t keyIndex, const QelData& ms);
    void Refuse();
    bool Shot(int32_t ownKey, const QelData& eye, int32_t targetEntry, int32_t nextKey, const QelData& nextMs);
    void StartEntryFilm();
};
