#pragma once
// The lasers, sack and balls puzzle, on the room base: four lasers clicked on together light a
// circle for a while; a sack clicked lets its ball down for 30 s, and the ball at the bottom
// while the circle is lit fades an object out; twelve kpk objects toggled to the code drawn on
// load (served as AID_4_604) raise the wall. Meeting the first watched object asks before the
// player leaves; ambient noise and music play.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order: those before LogicActivate (the base's slot, keyed at 18) are
// keyed from 3, those after it from 19.
#define TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_A(X)                                                  \
    X(LaserClic) X(LaserStop) X(LaserLaunchCercle) X(LaserStopAll) X(CheckBoule) X(SacClic) X(SacSeVide) \
    X(BouleClic) X(BouleEnBas) X(BouleRemonte) X(BouleStable) X(MurClic) X(KpkClic) X(OnLoad) X(OnSave)
#define TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_B(X) \
    X(OnEvent) X(Sortir) X(PasSortir) X(GestionBruit) X(GestionSound) X(OnValueChanged) X(GestionMusiqueAmbiance)

#define TRACKER_LOG_SITUATION_200_1_312TKPK_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_312tkpk : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_312tkpk, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody); the key index of
    // every script: kLaserClic = 3, ..., kOnSave = 17, kLogicActivate = 18, kOnEvent = 19, ...
    enum Index : int32_t {
        kBeforeFirstScript = 2,
        TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_A(TRACKER_LOG_SITUATION_200_1_312TKPK_KEY)
        kLogicActivate,
        TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_B(TRACKER_LOG_SITUATION_200_1_312TKPK_KEY)
        kKind,
        kSound1 = 27,  // to kSound1 + 7: the noises' and effects' sounds
        kTrack1 = 35,  // to kTrack1 + 4: the music tracks
        kTableShare = 40,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_A(QEL_SCRIPT_DECLARE)
    TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_B(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 54 script variables, in their numbered order; attribute members name their attribute.
    QelData lasers;             // 0, AID_4_517: the four laser objects
    QelData beams;              // 1, AID_4_194: entry k the beam of laser k
    QelData circle1;            // 2, AID_1_194
    QelData circle2;            // 3, AID_1_729
    QelData laserStates;        // 4, AID_4_729: entry k 1 while laser k is on
    QelData laserPhase;         // 5: 1 all four on, 2 while the finale hands over to LaserStop
    QelData circleLit;          // 6
    QelData sack;               // 7, AID_1_475
    QelData sackParticles;      // 8, AID_1_720
    QelData sackTilt;           // 9, AID_2_720
    QelData sackBusy;           // 10
    QelData riser;              // 11, AID_1_192: rises while the ball goes down
    QelData ball;               // 12, AID_1_476
    QelData ballState;          // 13: 0 in the sack, 1 moving, 2 at the bottom, 4 taken
    QelData solvedObject;       // 14, AID_2_721: faded out when the two devices meet
    QelData ballLift;           // 15, AID_1_721: raised by a ball click
    QelData sinker;             // 16, AID_1_185: goes down with the ball
    QelData wall;               // 17, AID_1_466
    QelData kpkStates;          // 18, AID_4_454
    QelData code;               // 19, AID_4_604: drawn on load
    QelData kpks;               // 20, AID_4_466
    QelData wallPart;           // 21, AID_2_722: rises for the right code
    QelData wallOpen;           // 22
    QelData controller;         // 23, AID_CONTROLLER
    QelData attr1_187;          // 24, AID_1_187
    QelData attr4_745;          // 25, AID_4_745
    QelData clickablePile;      // 26, AID_CLICKABLE_PILE: watched; entry 1 the exit
    QelData exitCodePile;       // 27, AID_RANKING
    QelData arrivalPile;        // 28, AID_4_193
    QelData objectPile;         // 29, AID_OBJECT_PILE
    QelData shadowLights1;      // 30, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 31, AID_SHADOW_LIGHTS_2
    QelData userId;             // 32: the local user's avatar
    QelData clickableIndex;     // 33: the watched object of the last event
    QelData noiseStep;          // 34
    QelData soundSelector;      // 35: the effect GestionSound plays
    QelData scratch36;          // 36: a pile entry, a kpk state, a code bit
    QelData scratch37;          // 37: the lasers on, a code entry, the music's draw
    QelData spare38;            // 38
    QelData exitCode;           // 39: the exit value; the music's pick
    QelData scratch40;          // 40: draws and delays, the match flag, red
    QelData green;              // 41
    QelData blue;               // 42
    QelData spare43;            // 43
    QelData spare44;            // 44
    QelData spare45;            // 45
    QelData currentObject;      // 46: a pile entry, the object of an event, a spot
    QelData spare47;            // 47
    QelData loopIndex;          // 48: also the pile index of a click
    QelData pileCount;          // 49
    QelData pileCount2;         // 50
    QelData musicHandle;        // 51
    QelData clickedObject;      // 52, AID_CLICK
    QelData clickSecond;        // 53, AID_CLICK_2

private:
    void Sound(double selector);
    void Colour(const QelData& object);
    void Translate(const QelData& object, double dy, double duration);
    void After(int32_t keyIndex, double ms);
};
