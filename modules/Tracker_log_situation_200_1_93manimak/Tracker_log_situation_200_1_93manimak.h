#pragma once
// The Manimak room of zone 9, on the room base: three effect buttons show their sets of effects
// in a cycle; three door buttons each lower the door one step, light the lamp for a while and
// film the door; once the door is down three steps the finale object is put in place. Meeting
// the first exit, or clicking it, asks before the player leaves; a no puts the player back at
// the exit's return point. Ambient noise and music run on their own random schedules.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 on); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 20, keyed at index 23.
#define TRACKER_LOG_SITUATION_200_1_93MANIMAK_SCRIPTS(X)                                               \
    X(OnEvent) X(ClicObjet) X(Bouton1) X(Bouton2) X(Bouton3) X(Bouton5b_on) X(Bouton5b_off) X(OuvrePorte) \
    X(finMouvementPorte) X(filmePorte) X(retourCameraJoueur) X(final) X(Sortir) X(PasSortir)               \
    X(OnValueChanged) X(Reposition) X(GestionBruit) X(GestionMusiqueAmbiance) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_93MANIMAK_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_93manimak : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_93manimak, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 are the base's and read by nobody at this level).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 23,
        kKind = 24,
        kRefusalSound = 25,  // a button already down or used, a door at its last step
        kButtonSound = 26,
        kDoorSound = 27,
        kNoise1 = 28,        // to kNoise1 + 5: the six ambient noises
        kMusic = 34,
        kTableShare = 35,
    };
    // The key index of every script: kOnEvent = 3, ..., kOnSave = 22.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_93MANIMAK_SCRIPTS(TRACKER_LOG_SITUATION_200_1_93MANIMAK_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_93MANIMAK_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 72 script variables, in their numbered order; attribute members name their attribute.
    QelData attr3_30;            // 1, AID_3_30
    QelData objectPile;          // 2, AID_OBJECT_PILE: object n is entry n
    QelData zonePile;            // 3, AID_4_192: entries 2 to 5 watched
    QelData attr4_185;           // 4, AID_4_185
    QelData attr1_507;           // 5, AID_1_507
    QelData controller;          // 6, AID_CONTROLLER
    QelData roomCamera;          // 7, AID_1_185: films the door
    QelData attr4_745;           // 8, AID_4_745
    QelData exitPile;            // 9, AID_CLICKABLE_PILE: entry 1 asks the leave question
    QelData exitValuePile;       // 10, AID_RANKING: reported for exit k
    QelData returnPointPile;     // 11, AID_4_193: where a player who stays at exit k is put
    QelData shadowLights1;       // 12, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 13, AID_SHADOW_LIGHTS_2
    QelData spare14;             // 14
    QelData attr3_743;           // 15, AID_3_743
    QelData clickedObject;       // 16, AID_CLICK
    QelData clickedObject2;      // 17, AID_CLICK_2
    QelData player;              // 18
    QelData questionPending;     // 19: 1 from a watch event until the leave question is answered
    QelData attr4_494;           // 20, AID_4_494
    QelData exitIndex;           // 21: position in exitPile (or zonePile)
    QelData noiseIndex;          // 22: the ambient noise's next step, 0 to 10
    QelData spare23;             // 23
    QelData spare24;             // 24
    QelData moveHandle;          // 25
    QelData clickedIndex;        // 26: position in objectPile
    QelData randomValue;         // 27: the music's draw
    QelData spare28;             // 28
    QelData pickedValue;         // 29: the exit value reported; the music's track
    QelData scratchValue;        // 30: ISPLAYER's answer; the next noise's or track's delay
    QelData spare31;             // 31
    QelData spare32;             // 32
    QelData spare33;             // 33
    QelData spare34;             // 34
    QelData spare35;             // 35
    QelData spare36;             // 36
    QelData longSoundHandle;     // 37: the door sound's and the music's
    QelData soundHandle;         // 38
    QelData spare39;             // 39
    QelData workObject;          // 40
    QelData pressedButton;       // 41: the moving part of the door button just pressed
    QelData scratchObject1;      // 42
    QelData scratchObject2;      // 43
    QelData scratchObject3;      // 44
    QelData scratchObject4;      // 45
    QelData scratchObject5;      // 46
    QelData scratchObject6;      // 47
    QelData scratchObject7;      // 48
    QelData scratchObject8;      // 49
    QelData storageObject;       // 50: where hidden objects are parked
    QelData repositionPoint;     // 51: Reposition's destination, set from outside only
    QelData cameraTarget;        // 52: the door film's target
    QelData loopIndex;           // 53
    QelData pileSize1;           // 54: the exits counted
    QelData pileSize2;           // 55
    QelData doorSteps;           // 56: 0 to 3 lowerings, 4 once the finale is placed
    QelData doorBusy;            // 57
    QelData button1Down;         // 58
    QelData button2Down;         // 59
    QelData button3Down;         // 60
    QelData button4Used;         // 61
    QelData button5Used;         // 62
    QelData button6Used;         // 63
    QelData filmLength;          // 64
    QelData pendingFilms;        // 65: films since the camera was last given back
    QelData savePile;            // 66, AID_SAVE_PILE
    QelData saveValue1;          // 67
    QelData cameraPos;           // 68
    QelData cameraPosApplied;    // 69
    QelData cameraPosOnFoot;     // 70
    QelData cameraPosMounted;    // 71
    QelData presetCameraActive;  // 72

private:
    void Take(QelData& into, int32_t n) { objectPile.PileEntry(n, into); }
    void Refuse();
    void PressDoorButton(QelData& used, int32_t movingPart);
    bool PressEffectButton(int32_t button);
    void Park(QelData& object);
};
