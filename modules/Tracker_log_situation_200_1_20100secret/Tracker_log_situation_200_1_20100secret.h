#pragma once
// The secret-room scene on the tracker base: the local player watched against four trigger
// zones, the first three showing and hiding two effect objects, the fourth carrying the player
// onto the scene's controller; a click on the exit object asks whether to leave the room and a
// yes reports the value of the last zone entered; eight ambient sounds in a fixed cycle, one
// every 18 s.
#include "Tracker_log.h"
#include "qel/script_list.h"

#define SECRET_ROOM_SCRIPTS(X) X(OnEvent) X(AskSortir) X(Sortir) X(GestionBruit) X(OnValueChanged) X(OnLoad) X(OnSave)
#define SECRET_ROOM_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_20100secret : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_20100secret, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 10,
        kKind = 11,
        kSound = 12,      // the cycle's first seven rows
        kLastSound = 13,  // its eighth
        kTableShare = 14,
    };
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, SECRET_ROOM_SCRIPTS(SECRET_ROOM_KEY) };

    bool LogicActivate(_UNIPARAM* p) override;
    SECRET_ROOM_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // In declaration order.
    QelData signal30;           // AID_3_30
    QelData pile30;             // AID_4_30
    QelData signal701;          // AID_3_701
    QelData pile701;            // AID_4_701
    QelData controller;         // AID_CONTROLLER: handed to the player; zone 4 hangs the player on it
    QelData value494;           // AID_1_494
    QelData value185;           // AID_1_185
    QelData pile745;            // AID_4_745
    QelData zones;              // AID_CLICKABLE_PILE: the trigger zones, zone k at entry k
    QelData exitValues;         // AID_RANKING: reported on leaving after zone k
    QelData effects;            // AID_4_193: entry 1 the first effect, entry 3 the second
    QelData shadowLights1;      // AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // AID_SHADOW_LIGHTS_2
    QelData objectPile;         // AID_OBJECT_PILE: entry 2 the exit object
    QelData soundStep;          // the cycle's next row, 0 to 7
    QelData signal743;          // AID_3_743
    QelData localUser;
    QelData busy;               // 1 while OnEvent runs
    QelData pile494;            // AID_4_494
    QelData triggerIndex;       // the last accepted event's zone, 0 when none; Sortir's position
    QelData firstEffectShown;
    QelData secondEffectShown;
    QelData click;              // AID_CLICK
    QelData click2;             // AID_CLICK_2
    QelData loaded;             // 1 once the set-up has run
    QelData exitValue;          // the value reported on a yes
    QelData rearmDelay;         // the player flag at load, then the cycle's delay
    QelData currentObject;      // the zone met, the first effect, each watched zone, the exit object
    QelData secondEffect;
    QelData loopIndex;          // the watch loop's index
    QelData pileCount;          // the zones counted
};
