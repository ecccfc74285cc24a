#pragma once
// The pogo scene on the tracker base: two background sounds started once per element and a
// cycle of eight ambient sounds 4 to 5 s apart; the player watched against the scene's trigger
// objects, the first asking the leave-place question: a yes reports its exit value, a no puts
// the player back at its return place.
#include "Tracker_log.h"
#include "qel/script_list.h"

#define POGO_SCRIPTS(X) X(OnEvent) X(Sortir) X(PasSortir) X(GestionBruit) X(OnValueChanged) X(OnLoad) X(OnSave)
#define POGO_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_20001pogo : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_20001pogo, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 10,
        kKind = 11,
        kSound1 = 12,      // to 18: the cycle's sounds
        kLoadSound = 19,   // the first background sound
        kLoopSound = 20,   // the second, started after the attenuation
        kTableShare = 21,
    };
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, POGO_SCRIPTS(POGO_KEY) };

    bool LogicActivate(_UNIPARAM* p) override;
    POGO_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 32 script variables, in their numbered order.
    QelData controller;     // 0, AID_CONTROLLER: handed to the player
    QelData value185;       // 1, AID_1_185
    QelData pile745;        // 2, AID_4_745
    QelData triggerPile;    // 3, AID_CLICKABLE_PILE: the watched triggers, 1 the exit
    QelData exitValues;     // 4, AID_RANKING: reported for trigger k
    QelData returnPlaces;   // 5, AID_4_193: where a player who stays at trigger k is put
    QelData shadowLights1;  // 6, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;  // 7, AID_SHADOW_LIGHTS_2
    QelData objectPile;     // 8, AID_OBJECT_PILE
    QelData localUser;      // 9
    QelData triggerIndex;   // 10: the last event's trigger position
    QelData soundStep;      // 11: the cycle's next step, 0 to 7
    QelData loaded;         // 12, AID_1_723: 1 once the set-up has run
    QelData spare13;        // 13
    QelData spare14;        // 14
    QelData spare15;        // 15
    QelData exitValue;      // 16: the value reported on a yes
    QelData rearmDelay;     // 17: the player flag at load, the cycle's next delay
    QelData spare18;        // 18
    QelData spare19;        // 19
    QelData spare20;        // 20
    QelData spare21;        // 21
    QelData spare22;        // 22
    QelData currentObject;  // 23: the event's object, a watched trigger, the return place
    QelData spare24;        // 24
    QelData loopIndex;      // 25: the watch loop's index
    QelData pileCount;      // 26: the triggers counted
    QelData pileCount2;     // 27
    QelData savePile;       // 28, AID_SAVE_PILE
    QelData loopSound;      // 29: the second background sound's handle
    QelData click;          // 30, AID_CLICK
    QelData click2;         // 31, AID_CLICK_2
};
