#pragma once
// The hunt of place 73, on the room base: a hunt count that the scene's other elements raise
// drives a gauge of ten lamps, an 85-second countdown from the first rise and a win at 10; a win
// or a time-out films the scene in a panoramic view; three hints cycle; a win reports its reward
// and score to the page and asks for a new game. Ambient noises and music play throughout;
// leaving by the first exit is asked and reported.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "hunt_place.h"
#include "qel/script_list.h"

// Script methods 0 to 25 in slot order; entry k is keyed at index 3 + k. LogicActivate is entry
// 26, keyed at index 29.
#define TRACKER_LOG_SITUATION_200_1_73CHASSE_SCRIPTS(X) QEL_HUNT_SCRIPT_LIST(X)

#define TRACKER_LOG_SITUATION_200_1_73CHASSE_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_73chasse : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_73chasse, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 to 2 are read by nobody at this level; 31, the lost game's
    // sound, is never played: a game here only ends in a win or a time-out).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 29,
        kKind = 30,
        kSonSucces = 32,
        kSonAmbiance = 33,
        kBruit1 = 34,    // to 39: the six ambient noises
        kMusique1 = 40,  // to 42: the three music pieces
        kSonChrono = 43,
        kSonTempsEcoule = 44,
        kTableShare = 45,
    };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_73CHASSE_SCRIPTS(TRACKER_LOG_SITUATION_200_1_73CHASSE_KEY)
    };

    // The reward base, the place reported on a replay and the win poll's period.
    static constexpr qel::shared::HuntPlace kHuntPlace{.rewardBase = 50000, .replayPlace = 73, .winPollMs = 4997};

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_73CHASSE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 77 script variables in their declared order; attribute members name their attribute.
    QelData pulseSignal;        // 1, AID_3_30: a 1 written here becomes -1
    QelData attribute4_30;      // 2, AID_4_30
    QelData huntObjectPile;     // 3, AID_4_192: 1 to 3 clicked, 4 to 6 watched
    QelData attribute4_185;     // 4, AID_4_185
    QelData objectPile;         // 5, AID_OBJECT_PILE
    QelData controller;         // 6, AID_CONTROLLER: what the films circle
    QelData attribute1_185;     // 7, AID_1_185
    QelData huntCount;          // 8, AID_1_184: raised by the scene's elements
    QelData attribute4_745;     // 9, AID_4_745
    QelData clickablePile;      // 10, AID_CLICKABLE_PILE: entry 1 the exit
    QelData exitPile;           // 11, AID_RANKING
    QelData appearancePile;     // 12, AID_4_193
    QelData shadowLights1;      // 13
    QelData shadowLights2;      // 14
    QelData spare15;
    QelData attribute3_743;     // 16, AID_3_743
    QelData click;              // 17, AID_CLICK
    QelData click2;             // 18, AID_CLICK_2
    QelData player;             // 19
    QelData attribute4_494;     // 20, AID_4_494
    QelData camera;             // 21, AID_1_494: the view camera
    QelData readyFlag;          // 22
    QelData messageNumber;      // 23
    QelData textCycles;         // 24
    QelData clickableIndex;     // 25
    QelData huntObjectIndex;    // 26
    QelData eventLatch;         // 27
    QelData clickedHuntIndex;   // 28
    QelData musicHandle;        // 29
    QelData panoramaDuration;   // 30
    QelData cameraPushCount;    // 31
    QelData messagesMuted;      // 32
    QelData spare33;
    QelData panoramaTarget;     // 34
    QelData panoramaCamera;     // 35
    QelData repositionParent;   // 36: nothing here sets it
    QelData resultKind;         // 37
    QelData noiseIndex;         // 38
    QelData gameRunning;        // 39
    QelData timeAllowed;        // 40
    QelData timeLeft;           // 41
    QelData huntGoal;           // 42
    QelData spare43;
    QelData scoreReport;        // 44
    QelData spare45, spare46, spare47;
    QelData chronoX;            // 48
    QelData chronoY;            // 49
    QelData chronoSize;         // 50
    QelData spare51;
    QelData pipIndex;           // 52
    QelData spare53;
    QelData musicDraw;          // 54
    QelData spare55;
    QelData pickValue;          // 56: the music pick, the destination reported
    QelData scratch;            // 57
    QelData labelY;             // 58
    QelData spare59, spare60, spare61;
    QelData shownNumber;        // 62
    QelData currentObject;      // 63
    QelData spare64, spare65, spare66;
    QelData loopIndex;          // 67
    QelData pileSize;           // 68
    QelData pileSize2;          // 69
    QelData timeoutSoundHandle; // 70
    QelData savePile;           // 71, AID_SAVE_PILE
    QelData savedValue1, savedValue2, savedValue3, savedValue4, savedValue5, savedValue6;  // 72 to 77
};
