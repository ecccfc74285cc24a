#pragma once
// The hunt mini-game room, on the room base: a hunt count that the room's other elements raise
// and lower drives a gauge of ten pips, a 150-second countdown from the first catch and a win at
// 6; a win or a time-out films the room in a panoramic view; numbered messages instruct, remind
// and announce; the reward, the score and the replay answer go to the web page; ambient noises,
// music and the countdown's tick play. Leaving by the first exit is asked and reported.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "hunt_place.h"
#include "qel/script_list.h"

// Script methods 0 to 25 in slot order (slots 32 to 57); entry k is keyed at index 3 + k.
// LogicActivate (slot 31) is entry 26, keyed at index 29.
#define TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS(X) QEL_HUNT_SCRIPT_LIST(X)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_72CHASSE_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_72chasse : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_72chasse, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 and 31 are read by nobody at this level).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 29,
        kKind = 30,
        kSonSucces = 32,      // the win's jingle
        kSonAmbiance = 33,    // the room's ambience, on load and after a win
        kBruit1 = 34,         // to kBruit1 + 5: the six ambient noises in playing order
        kMusique1 = 40,       // to kMusique1 + 2: the three music tracks
        kSonChrono = 43,      // the countdown's tick
        kSonTempsEcoule = 44,  // the time-out
        kTableShare = 45,
    };
    // The key index of every script: kMessages = 3, kOnEvent = 4, ..., kOnSave = 28.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS(TRACKER_LOG_SITUATION_200_1_72CHASSE_KEY)
    };

    // The reward base, the place reported on a replay and the win poll's period; the music's
    // FLOOR takes an empty result slot.
    static constexpr qel::shared::HuntPlace kHuntPlace{
        .rewardBase = 10000,
        .replayPlace = 72,
        .winPollMs = 2997,
        .musicRounding = qel::shared::PickRounding::FloorIntoEmpty};

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The script variables in their declared order; attribute members name their attribute.
    QelData pulseSignal;         // AID_3_30: a 1 written here becomes -1
    QelData attribute4_30;       // AID_4_30
    QelData huntObjectPile;      // AID_4_192: 1 to 3 clicked, 4 to 6 met
    QelData attribute4_185;      // AID_4_185
    QelData objectPile;          // AID_OBJECT_PILE: object n is entry n
    QelData controller;          // AID_CONTROLLER: what the panorama films
    QelData attribute1_185;      // AID_1_185
    QelData huntCount;           // AID_1_184: raised and lowered by the room's elements
    QelData attribute4_745;      // AID_4_745
    QelData clickablePile;       // AID_CLICKABLE_PILE: the exits, entry 1 the way out
    QelData exitPile;            // AID_RANKING: exit k reports entry k
    QelData appearancePile;      // AID_4_193: entry 1 is where the player appears
    QelData shadowLights1;       // AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // AID_SHADOW_LIGHTS_2
    QelData attribute3_743;      // AID_3_743
    QelData click;               // AID_CLICK
    QelData click2;              // AID_CLICK_2
    QelData player;
    QelData attribute4_494;      // AID_4_494
    QelData camera;              // AID_1_494: the room's camera, behind the player
    QelData readyFlag;           // 1: a win may be declared
    QelData messageNumber;       // the message Messages shows next
    QelData labelNumber;         // the second line of a two-line message
    QelData clickableIndex;      // the exit looked up last, 0 for none
    QelData huntObjectIndex;
    QelData eventLatch;          // 1 from the first click or approach on
    QelData clickedHuntIndex;
    QelData musicHandle;
    QelData panoramaDuration;    // ms the panoramic view lasts
    QelData cameraPushCount;     // views whose camera has not come back yet
    QelData messagesMuted;       // 1 from a win until its view ends
    QelData panoramaTarget;
    QelData panoramaCamera;
    QelData repositionParent;    // where Reposition puts the player; nothing here sets it
    QelData noiseIndex;          // the next ambient noise, 0 to 5
    QelData gameRunning;         // 1 while the countdown runs
    QelData timeAllowed;         // seconds of a game
    QelData timeLeft;
    QelData huntGoal;            // the count that wins
    QelData scoreReport;         // reported with the score's page code
    QelData idleTicks;           // gauge runs without a catch before the game
    QelData previousHuntCount;   // the count at the gauge's last run
    QelData chronoX;             // the countdown's place and size, in hundredths of the screen
    QelData chronoY;
    QelData chronoSize;
    QelData pipIndex;
    QelData musicDraw;
    QelData pickValue;           // the exit value reported, the music picked
    QelData scratch;             // the next noise's or track's delay, the count's change
    QelData shownNumber;         // the seconds shown or reported
    QelData currentObject;       // the object last taken from a pile
    QelData loopIndex;
    QelData pileSize;            // the exits counted on load
    QelData timeoutSoundHandle;
    QelData savePile;            // AID_SAVE_PILE
    QelData savedValue1;
    QelData savedValue2;
    QelData savedValue3;
    QelData savedValue4;
    QelData savedValue5;
    QelData savedValue6;
};
