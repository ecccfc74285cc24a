#pragma once
// The shuttle scene on the tracker base: four shuttles put back at their start and sent along
// their course again each time the fourth arrives; a player at one of four transfer points is
// carried to one of six destinations drawn at random; three exits report progress to the page
// and, on its answer, put the player back or ask the exit question; an ambient sound cycle and
// an ambient music restarted every 50 to 130 s play while the scene runs.
#include "Tracker_log.h"
#include "qel/script_list.h"

// Keyed from identifier index 3 in this order; LogicActivate (12) and RecalNavette (13) follow.
#define TRACKER_LOG_SITUATION_200_1_8_SCRIPTS(X)                                                       \
    X(OnEvent) X(Sortir) X(PasSortir) X(OnValueChanged) X(Reposition) X(GestionBruit) X(GestionMusiqueAmbiance) \
    X(OnLoad) X(OnSave)
#define TRACKER_LOG_SITUATION_200_1_8_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_8 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_8, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 12,
        kRecalNavette = 13,
        kKind = 14,
        kTransferSound = 15,
        kNoise1 = 16,  // to 21: the six sounds of the ambient cycle
        kMusic = 22,
        kTableShare = 23,
    };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_8_SCRIPTS(TRACKER_LOG_SITUATION_200_1_8_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_8_SCRIPTS(QEL_SCRIPT_DECLARE)
    virtual bool RecalNavette(_UNIPARAM* p);

    void InitialValues();

    // The 52 script variables, in their numbered order.
    QelData promptTrigger;        // 0, AID_3_30: 1 when a progress answer has arrived, -1 once handled
    QelData progressPile;         // 1, AID_4_30: entry 2 is compared with the exit's threshold
    QelData transferPile;         // 2, AID_4_192: entries 2 to 5 the transfer points, 6 to 11 the destinations
    QelData shuttlePile;          // 3, AID_OBJECT_PILE: entries 1 to 4 the shuttles
    QelData pile185;              // 4, AID_4_185
    QelData value507;             // 5, AID_1_507
    QelData controller;           // 6, AID_CONTROLLER
    QelData value185;             // 7, AID_1_185
    QelData pile745;              // 8, AID_4_745
    QelData clickablePile;        // 9, AID_CLICKABLE_PILE: the watched objects, entries 1 to 3 the exits
    QelData exitDestinationPile;  // 10, AID_RANKING: reported for exit k
    QelData returnPointPile;      // 11, AID_4_193: where a player who stays at exit k is put
    QelData shadowLights1;        // 12, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;        // 13, AID_SHADOW_LIGHTS_2
    QelData spare14;              // 14
    QelData trigger743;           // 15, AID_3_743
    QelData click;                // 16, AID_CLICK
    QelData click2;               // 17, AID_CLICK_2
    QelData player;               // 18: the local user
    QelData eventBusy;            // 19: 1 while an exit's dialogue runs
    QelData pile494;              // 20, AID_4_494
    QelData choiceIndex;          // 21: the object met among the exits, or among the transfer points
    QelData soundStep;            // 22: the ambient cycle's next step
    QelData spare23;              // 23
    QelData promptStage;          // 24: 1 while an exit's progress report waits for its answer
    QelData spare25;              // 25
    QelData destinationIndex;     // 26: the destination drawn, 6 to 11 in transferPile
    QelData musicDraw;            // 27: the music's pick, 1 to 7 (one music whatever it is)
    QelData spare28;              // 28
    QelData exitDestination;      // 29: the value reported when the player leaves
    QelData tempValue;            // 30: the player flag, draws and delays
    QelData spare31;              // 31
    QelData spare32;              // 32
    QelData spare33;              // 33
    QelData spare34;              // 34
    QelData spare35;              // 35
    QelData musicHandle;          // 36: the ambient music playing
    QelData transferSoundHandle;  // 37
    QelData shuttleAnimHandle;    // 38: the last shuttle course started
    QelData eventObject;          // 39: the object met, an object watched, a shuttle, the return point
    QelData spare40;              // 40
    QelData destination;          // 41: where a transfer carries the player
    QelData counter;              // 42: loop index; entry 2 of the progress answer
    QelData countLimit;           // 43: loop bound
    QelData entryCount;           // 44
    QelData savePile;             // 45, AID_SAVE_PILE
    QelData savedValue1;          // 46
    QelData savedValue2;          // 47: also the camera position given at load
    QelData savedValue3;          // 48
    QelData savedValue4;          // 49
    QelData savedValue5;          // 50
    QelData savedValue6;          // 51
};
