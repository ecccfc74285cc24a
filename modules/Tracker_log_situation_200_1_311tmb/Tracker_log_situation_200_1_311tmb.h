#pragma once
// A sound-only scene on the tracker base: on load it plays one sound, sets up the local user's
// display (labels for a player, shadows, the scene's controller) and starts a looping ambient
// sound; then a fixed cycle of eleven sounds plays, one every 4 to 5 s, while the element lives.
//
// One source, two builds (311tmb and 711tgrif): the build names the class (QEL_MODULE_CLASS);
// everything else is the same.
#include "Tracker_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

#define SOUND_SCENE_SCRIPTS(X) X(OnEvent) X(GestionBruit) X(OnValueChanged) X(OnLoad) X(OnSave)
#define SOUND_SCENE_KEY(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 8,
        kKind = 9,
        kSound1 = 10,      // to 15: the cycle's six sounds
        kLoadSound = 16,   // played once by the set-up
        kLoopSound = 17,   // the ambient loop
        kTableShare = 18,
    };
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, SOUND_SCENE_SCRIPTS(SOUND_SCENE_KEY) };

    bool LogicActivate(_UNIPARAM* p) override;
    SOUND_SCENE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 32 script variables, in their numbered order.
    QelData controller;     // 0, AID_CONTROLLER: handed to the local user
    QelData value185;       // 1, AID_1_185
    QelData pile745;        // 2, AID_4_745
    QelData clickablePile;  // 3, AID_CLICKABLE_PILE
    QelData ranking;        // 4, AID_RANKING
    QelData pile193;        // 5, AID_4_193
    QelData shadowLights1;  // 6, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;  // 7, AID_SHADOW_LIGHTS_2
    QelData objectPile;     // 8, AID_OBJECT_PILE
    QelData localUser;      // 9
    QelData spare10;        // 10
    QelData soundStep;      // 11: the cycle's next row, 0 to 10
    QelData loaded;         // 12, AID_1_723: 1 once the set-up has run
    QelData pileSize;       // 13: GETPILESIZE's results, unread
    QelData pileSizeAux;    // 14
    QelData spare15;        // 15
    QelData spare16;        // 16
    QelData rearmDelay;     // 17: the player flag at load, the cycle's next delay
    QelData spare18;        // 18
    QelData spare19;        // 19
    QelData spare20;        // 20
    QelData spare21;        // 21
    QelData spare22;        // 22
    QelData spare23;        // 23
    QelData spare24;        // 24
    QelData spare25;        // 25
    QelData spare26;        // 26
    QelData spare27;        // 27
    QelData savePile;       // 28, AID_SAVE_PILE
    QelData loopSound;      // 29: the ambient loop's handle
    QelData click;          // 30, AID_CLICK
    QelData click2;         // 31, AID_CLICK_2
};
