#pragma once
// The ring room of zone 14, on the room base: a 1055 ms poll puts rings 2, 3 and 4 in place with
// a particle burst, or away, as shared values written from outside say, and fires a laser run
// of thirty seconds with the star shown between; clicking one of six targets makes its figure
// jump with a label; clicking the exit asks before the player leaves, a yes reporting the exit's
// value. Ambient noise and the zone music.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 to 51); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 20, keyed at index 23.
#define TRACKER_LOG_SITUATION_200_1_1410_SCRIPTS(X)                                                   \
    X(ClicJeu) X(ClicObjet) X(Sortir) X(finSursaut) X(GestionMaitres) X(ExplosionAnneaux2)             \
    X(StopExplosionAnneaux2) X(ExplosionAnneaux3) X(StopExplosionAnneaux3) X(ExplosionAnneaux4)        \
    X(StopExplosionAnneaux4) X(ActiveLasers) X(ActiveEtoile) X(DesactiveLasers) X(DesactiveEtoile)    \
    X(OnValueChanged) X(GestionBruit) X(GestionMusique) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_1410_KEY(name) k##name,

namespace room1410 {
struct Ring;
}

class QEL_EXPORT CTracker_log_situation_200_1_1410 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1410, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 23,
        kKind = 24,
        kJumpSound = 25,
        kArrivalSound = 26,  // a ring in place, a laser run starting, the star
        kLaserSound = 27,    // looping while the lasers run
        kLaserEndSound = 28,
        kNoise1 = 29,        // to kNoise1 + 4: the five ambient noises
        kMusic = 34,
        kTableShare = 35,
    };
    // The key index of every script: kClicJeu = 3, ..., kOnSave = 22.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1410_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1410_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1410_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The script variables in their declared order; attribute members name their attribute.
    QelData sharedRing2;         // AID_NET_EVENT: 1 ring 2 in place, 0 away, written from outside
    QelData sharedRing3;         // AID_3_721
    QelData sharedRing4;         // AID_3_722
    QelData sharedLasers;        // AID_3_723: 1 asks for a laser run
    QelData shownRing2;          // AID_1_720: what the room last showed for ring 2
    QelData shownRing3;          // AID_1_721
    QelData shownRing4;          // AID_1_722
    QelData lasersActive;        // AID_1_723: 1 while a laser run is on
    QelData objectPile;          // AID_OBJECT_PILE: object n is entry n
    QelData ringParent;          // AID_1_507: every ring hangs on it after a move
    QelData controller;          // AID_CONTROLLER
    QelData attr1_185;           // AID_1_185
    QelData attr4_745;           // AID_4_745
    QelData clickablePile;       // AID_CLICKABLE_PILE: entry 1 the exit
    QelData exitCodePile;        // AID_RANKING: reported for exit k
    QelData attr4_193;           // AID_4_193
    QelData shadowLights1;       // AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // AID_SHADOW_LIGHTS_2
    QelData attr3_743;           // AID_3_743
    QelData clickedObject;       // AID_CLICK
    QelData clickSecond;         // AID_CLICK_2
    QelData attr4_494;           // AID_4_494
    QelData attr3_30;            // AID_3_30
    QelData userId;              // the local user
    QelData clickableIndex;      // position in clickablePile, 0 when absent
    QelData noiseStep;           // the ambient noise's next step, 0 to 10
    QelData startleBusy;         // 1 from an accepted target click until finSursaut
    QelData startleHandle;
    QelData objectIndex;         // position in objectPile
    QelData exitCode;
    QelData scratchNumber;       // the player test; the noise's delay
    QelData currentObject;
    QelData spotObject;          // a place (entries 7 to 10)
    QelData loopIndex;
    QelData pileCount;           // the clickable objects counted
    QelData pileCount2;
    QelData laserSound;          // the looping laser sound
    QelData savePile;            // AID_SAVE_PILE
    QelData savedValue1;
    QelData savedValue2;         // the camera position OnLoad applies
    QelData savedValue3;
    QelData savedValue4;
    QelData savedValue5;
    QelData savedValue6;

private:
    void MoveOnto(int32_t entry, int32_t place);
    void Rate(int32_t entry, double rate);
    bool Burst(int32_t ownKey, int32_t first, int32_t last);
    bool StopBurst(int32_t ownKey, int32_t first, int32_t last);
    void FollowRing(const room1410::Ring& ring);
    template <class Each>
    void ForEachLaser(Each each);
};
