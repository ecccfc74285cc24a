#pragma once
// The advice scene on the tracker base: each watched object asks its own question and a yes
// reports the object's destination, a no puts the player back at its return point; a progress
// answer above 5 is passed to the player; three advice texts show in turn whenever the engine
// runs the advice script; a cycle of short ambient sounds plays while the scene is open.
#include "Tracker_log.h"
#include "qel/script_list.h"

#define TRACKER_LOG_SITUATION_200_1_1_SCRIPTS(X) \
    X(OnEvent) X(OnValueChanged) X(Sortir) X(AffichConseils) X(GestionBruit) X(OnLoad) X(OnSave)
#define TRACKER_LOG_SITUATION_200_1_1_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_1 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_1, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 6,
        kLogicActivate = 13,
        kKind = 14,
        kSound1 = 15,  // to 21: the ambient cycle's sounds
        kTableShare = 22,
    };
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_1_SCRIPTS(TRACKER_LOG_SITUATION_200_1_1_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_1_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 46 script variables, in their numbered order.
    QelData value175;             // 0, AID_1_175
    QelData promptTrigger;        // 1, AID_3_30: 1 when a progress answer has arrived, -99 once handled
    QelData progressPile;         // 2, AID_4_30: entry 2 the progress passed on
    QelData controller;           // 3, AID_CONTROLLER: handed to the player
    QelData value494;             // 4, AID_1_494
    QelData value185;             // 5, AID_1_185
    QelData pile745;              // 6, AID_4_745
    QelData clickablePile;        // 7, AID_CLICKABLE_PILE: the watched objects
    QelData exitDestinationPile;  // 8, AID_RANKING: reported for object k
    QelData returnPointPile;      // 9, AID_4_193: where a player who stays at object k is put
    QelData shadowLights1;        // 10, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;        // 11, AID_SHADOW_LIGHTS_2
    QelData objectPile;           // 12, AID_OBJECT_PILE
    QelData landscapeDummies;     // 13, AID_4_138
    QelData soundStep;            // 14: the ambient cycle's next step
    QelData spare15;              // 15
    QelData trigger743;           // 16, AID_3_743
    QelData player;               // 17: the local user
    QelData questionPending;      // 18: 1 while a question waits for its answer
    QelData pile494;              // 19, AID_4_494
    QelData choiceIndex;          // 20: the object met, 0 when none
    QelData progressValue;        // 21: entry 2 of the progress answer
    QelData spare22;              // 22
    QelData spare23;              // 23
    QelData exitDestination;      // 24: the value reported when the player leaves
    QelData tempValue;            // 25: the player flag, draws and delays
    QelData spare26;              // 26
    QelData spare27;              // 27
    QelData spare28;              // 28
    QelData spare29;              // 29
    QelData spare30;              // 30
    QelData eventObject;          // 31: the object met, an object watched, the return point
    QelData spare32;              // 32
    QelData counter;              // 33: the watch loop's index
    QelData countLimit;           // 34: the objects counted
    QelData entryCount;           // 35
    QelData savePile;             // 36, AID_SAVE_PILE
    QelData spare37;              // 37
    QelData adviceStep;           // 38: the advice shown last, 1 to 3 (0 after the third)
    QelData adviceCount;          // 39: the advice script's runs
    QelData savedValue1;          // 40
    QelData savedValue2;          // 41
    QelData savedValue3;          // 42
    QelData savedValue4;          // 43
    QelData savedValue5;          // 44
    QelData savedValue6;          // 45
};
