#pragma once
// An exit-question scene on the tracker base: the player is watched against the scene's exits;
// an exit asks its question at once or first reports progress to the page and asks (or shows a
// label and puts the player back) when the progress answer comes; a yes reports the exit's
// destination. A cycle of short ambient sounds plays while the scene is open.
//
// One source, ten builds (situations 5, 3, 4, x30100, x30200, galaxies, 7, 6, 2 and the club): the
// build names the class (QEL_MODULE_CLASS) and picks its scene (SCENE_BUILD, qel_module
// DEFINITIONS); x30200 is x30100 under another name. The scenes differ in their tables of cases,
// thresholds and sounds, in the order of two script slots, galaxies in three members and its
// single-exit dialogue, situations 7 and 6 (the second member layout) in one spare member more,
// situation 2 in a smaller layout without the second check, its stay inside its answer, and the
// club (the second layout without a pending flag) in the single-exit dialogue, no sound cycle
// and six decor objects set turning at load.
#include "Tracker_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

#define SCENE_5 1
#define SCENE_3 2
#define SCENE_4 3
#define SCENE_X30100 4
#define SCENE_GALAXIES 5
#define SCENE_7 6
#define SCENE_6 7
#define SCENE_2 8
#define SCENE_CLUB 9
#ifndef SCENE_BUILD
#error "a build of the exit-question scene gives SCENE_BUILD"
#endif
// Situations 7 and 6 and the club lay their members out with one spare more after spare24.
#define SCENE_SECOND_LAYOUT (SCENE_BUILD == SCENE_7 || SCENE_BUILD == SCENE_6 || SCENE_BUILD == SCENE_CLUB)
// The club and galaxies ask at exit 1 alone and keep nothing pending.
#define SCENE_SINGLE_EXIT (SCENE_BUILD == SCENE_GALAXIES || SCENE_BUILD == SCENE_CLUB)

// Situations 3 and x30100 hold OnValueChanged before GestionBruit; situation 2 also PasSortir
// before Sortir.
#if SCENE_BUILD == SCENE_2
#define EXIT_SCENE_SCRIPTS(X) X(OnEvent) X(PasSortir) X(Sortir) X(OnValueChanged) X(GestionBruit) X(OnLoad) X(OnSave)
#elif SCENE_BUILD == SCENE_3 || SCENE_BUILD == SCENE_X30100
#define EXIT_SCENE_SCRIPTS(X) X(OnEvent) X(Sortir) X(PasSortir) X(OnValueChanged) X(GestionBruit) X(OnLoad) X(OnSave)
#else
#define EXIT_SCENE_SCRIPTS(X) X(OnEvent) X(Sortir) X(PasSortir) X(GestionBruit) X(OnValueChanged) X(OnLoad) X(OnSave)
#endif
#define EXIT_SCENE_KEY(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 10,
        kKind = 11,
        kSound1 = 12,  // the cycle's sounds from here on
#if SCENE_BUILD == SCENE_CLUB
        kTableShare = 12,  // the club reads no sound
#elif SCENE_BUILD == SCENE_5 || SCENE_SECOND_LAYOUT
        kLoopingSound = 19,
        kTableShare = 20,
#elif SCENE_BUILD == SCENE_GALAXIES
        kLoopingSound = 14,
        kTableShare = 15,
#elif SCENE_BUILD == SCENE_4
        kTableShare = 18,
#elif SCENE_BUILD == SCENE_2
        kTableShare = 19,
#else
        kTableShare = 19,
#endif
    };
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, EXIT_SCENE_SCRIPTS(EXIT_SCENE_KEY) };

    bool LogicActivate(_UNIPARAM* p) override;
    EXIT_SCENE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

#if SCENE_BUILD == SCENE_2
    // The 42 script variables, in their numbered order.
    QelData promptTrigger;        // 0, AID_3_30: 1 when a progress answer has arrived
    QelData progressPile;         // 1, AID_4_30: entry 2 the progress compared
    QelData controller;           // 2, AID_CONTROLLER: handed to the player
    QelData value185;             // 3, AID_1_185
    QelData pile745;              // 4, AID_4_745
    QelData clickablePile;        // 5, AID_CLICKABLE_PILE: the exits
    QelData exitDestinationPile;  // 6, AID_RANKING: reported for exit k
    QelData returnPointPile;      // 7, AID_4_193: where a player who stays at exit k is put
    QelData shadowLights1;        // 8, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;        // 9, AID_SHADOW_LIGHTS_2
    QelData objectPile;           // 10, AID_OBJECT_PILE
    QelData spare11;              // 11
    QelData trigger743;           // 12, AID_3_743
    QelData player;               // 13: the local user
    QelData questionPending;      // 14: 1 while an exit's dialogue runs
    QelData pile494;              // 15, AID_4_494
    QelData choiceIndex;          // 16: the exit met, 0 when none
    QelData promptStage;          // 17: 1 while a progress report waits for its answer
    QelData soundStep;            // 18: the ambient cycle's next step
    QelData spare19;              // 19
    QelData spare20;              // 20
    QelData spare21;              // 21
    QelData exitDestination;      // 22: the value reported when the player leaves
    QelData tempValue;            // 23: draws, delays, the player flag
    QelData spare24;              // 24
    QelData spare25;              // 25
    QelData spare26;              // 26
    QelData spare27;              // 27
    QelData spare28;              // 28
    QelData eventObject;          // 29: the object met, an exit watched, the return point
    QelData spare30;              // 30
    QelData counter;              // 31: the watch loop's index, a progress value
    QelData countLimit;           // 32: the exits counted
    QelData entryCount;           // 33
    QelData savePile;             // 34, AID_SAVE_PILE
    QelData ambientSoundHandle;   // 35
    QelData savedValue1;          // 36
    QelData savedValue2;          // 37
    QelData savedValue3;          // 38
    QelData savedValue4;          // 39
    QelData savedValue5;          // 40
    QelData savedValue6;          // 41
#else
    // The 45 script variables, in their numbered order.
    QelData promptTrigger;        // 0, AID_3_30: 1 when a progress answer has arrived
    QelData progressPile;         // 1, AID_4_30: entry 2 the progress compared
    QelData labelTrigger;         // 2, AID_3_701
    QelData labelPile;            // 3, AID_4_701: entry 1 compared in the second check
    QelData controller;           // 4, AID_CONTROLLER: handed to the player
    QelData value494;             // 5, AID_1_494
    QelData value185;             // 6, AID_1_185
    QelData pile745;              // 7, AID_4_745
    QelData clickablePile;        // 8, AID_CLICKABLE_PILE: the exits
    QelData exitDestinationPile;  // 9, AID_RANKING: reported for exit k
    QelData returnPointPile;      // 10, AID_4_193: where a player who stays at exit k is put
    QelData shadowLights1;        // 11, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;        // 12, AID_SHADOW_LIGHTS_2
    QelData objectPile;           // 13, AID_OBJECT_PILE: the club's decor objects, entries 1 to 6
    QelData soundStep;            // 14: the ambient cycle's next step
    QelData spare15;              // 15
    QelData trigger743;           // 16, AID_3_743
    QelData player;               // 17: the local user
#if SCENE_BUILD == SCENE_GALAXIES
    QelData pile494;              // 18, AID_4_494
    QelData choiceIndex;          // 19: the exit met
    QelData spare20;              // 20
#elif SCENE_BUILD == SCENE_CLUB
    QelData pile494;              // 18, AID_4_494
    QelData choiceIndex;          // 19: the exit met
#else
    QelData questionPending;      // 18: 1 while an exit's dialogue runs
    QelData pile494;              // 19, AID_4_494
    QelData choiceIndex;          // 20: the exit met, 0 when none
#endif
    QelData promptStage;          // 21 (20 in the club): 1 while a progress report waits for its answer
#if SCENE_BUILD == SCENE_CLUB
    QelData spare21;              // 21
#endif
    QelData spare22;              // 22
    QelData spare23;              // 23
    QelData spare24;              // 24
#if SCENE_SECOND_LAYOUT
    QelData spare25;              // 25; every member after it lies one place further on
#endif
    QelData exitDestination;      // 25: the value reported when the player leaves
    QelData tempValue;            // 26: draws, delays, the player flag, a label pile entry
#if SCENE_SECOND_LAYOUT
    QelData spare28;
    QelData spare29;
    QelData spare30;
    QelData spare31;
    QelData spare32;
    QelData eventObject;          // the object met, an exit watched, the return point
    QelData spare34;
#else
    QelData randomValue;          // 27: the extra sound's second draw (situation 5)
    QelData spare28;              // 28
    QelData spare29;              // 29
    QelData spare30;              // 30
    QelData spare31;              // 31
    QelData eventObject;          // 32: the object met, an exit watched, the return point
    QelData spare33;              // 33
#endif
    QelData counter;              // 34: the watch loop's index, a progress value
    QelData countLimit;           // 35: the exits counted
    QelData entryCount;           // 36
    QelData savePile;             // 37, AID_SAVE_PILE
    QelData ambientSoundHandle;   // 38: the looping sound's handle
    QelData savedValue1;          // 39
    QelData savedValue2;          // 40
    QelData savedValue3;          // 41
    QelData savedValue4;          // 42
    QelData savedValue5;          // 43
    QelData savedValue6;          // 44
#endif
};
