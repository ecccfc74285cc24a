#pragma once
// Scene 10002 on the tracker base: the place's first object asks the leave-place question when
// clicked or met, a yes reports thirteen items of the target element's pile to the page, a no
// puts the player back at its return place; two piles written into the scene are relayed to
// the target; one of seven sounds is drawn whenever the engine runs Bruit; every 5567 ms a
// player who has gone further than 5000 from the scene is put back.
#include "Tracker_log.h"
#include "qel/script_list.h"

#define SCENE_10002_SCRIPTS(X) \
    X(OnEvent) X(PasSortir) X(QuestionSortir) X(Sortir) X(OnValueChanged) X(OnLoad) X(OnSave) X(Bruit) X(RecallJoueur)

class QEL_EXPORT CTracker_log_situation_200_1_10002 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_10002, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the method keys (LogicActivate among them), the kind, the sounds.
    enum Index : int32_t {
        kOnEvent = 3,
        kPasSortir = 4,
        kQuestionSortir = 5,
        kSortir = 6,
        kOnValueChanged = 7,
        kOnLoad = 8,
        kOnSave = 9,
        kLogicActivate = 10,
        kBruit = 11,
        kRecallJoueur = 12,
        kKind = 13,
        kSound1 = 14,  // to 20: the sounds Bruit draws among
        kTableShare = 21,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    SCENE_10002_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 52 script variables, in their numbered order.
    QelData pileRequest1;   // 0, AID_3_155: 1 when pile1 is to be relayed
    QelData pile1;          // 1, AID_4_155
    QelData pileRequest2;   // 2, AID_3_195: 1 when pile2 is to be relayed
    QelData pile2;          // 3, AID_4_195
    QelData target;         // 4, AID_1_507: receives the relayed piles; its AID_4_772 is reported
    QelData controller;     // 5, AID_CONTROLLER
    QelData value494;       // 6, AID_1_494
    QelData value185;       // 7, AID_1_185
    QelData pile745;        // 8, AID_4_745
    QelData clickables;     // 9, AID_CLICKABLE_PILE: the watched objects, 1 the exit
    QelData ranking;        // 10, AID_RANKING
    QelData returnPlaces;   // 11, AID_4_193: where a player who stays after object k is put
    QelData shadowLights1;  // 12, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;  // 13, AID_SHADOW_LIGHTS_2
    QelData spare14;        // 14
    QelData spare15;        // 15
    QelData trigger743;     // 16, AID_3_743
    QelData localUser;      // 17
    QelData pile494;        // 18, AID_4_494
    QelData spare19;        // 19
    QelData spare20;        // 20
    QelData spare21;        // 21
    QelData click;          // 22, AID_CLICK
    QelData click2;         // 23, AID_CLICK_2
    QelData reportIndex;    // 24: the leaving report's item, 1 to 13
    QelData randomValue;    // 25: Bruit's draw
    QelData soundChoice;    // 26: Bruit's sound, 1 to 7
    QelData spare27;        // 27
    QelData reportValue;    // 28: the item's pile entry, then the value reported
    QelData scratch;        // 29: the player flag at load, the distance measured by the recall
    QelData spare30;        // 30
    QelData spare31;        // 31
    QelData spare32;        // 32
    QelData spare33;        // 33
    QelData spare34;        // 34
    QelData spare35;        // 35
    QelData spare36;        // 36
    QelData spare37;        // 37
    QelData currentObject;  // 38: the event's object, a watched object, the return place
    QelData spare39;        // 39
    QelData loopIndex;      // 40: the watch loop's index
    QelData pileCount;      // 41: the objects counted
    QelData pileCount2;     // 42
    QelData spare43;        // 43
    QelData triggerIndex;   // 44: the last event's object among the clickables
    QelData savePile;       // 45, AID_SAVE_PILE
    QelData saveValue1;     // 46
    QelData saveValue2;     // 47
    QelData saveValue3;     // 48
    QelData saveValue4;     // 49
    QelData saveValue5;     // 50
    QelData saveValue6;     // 51
};
