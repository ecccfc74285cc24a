#pragma once
// The mushroom patch on the room base: a mushroom comes up now and then on one of ten spots,
// grows and wilts away; the local user who reaches it picks it, and a click on the mushroom or on
// what is left of it shows a label. It starts over after a wait, when it has wilted, or when
// another element writes 1 into its AID_TRACKER_SIGNAL (a glutton that ate its fruit).
#include "Tracker_log.h"
#include "creature_scripts.h"

// The script methods in slot order after the base's LogicActivate; keys at indexes 3 on.
#define QEL_CHAMPIGNON2_SCRIPTS(X) \
    X(OnLoad) X(Gestion) X(OnEvent) X(OnValueChanged) X(StopParticle) X(RecalleParticle) X(InitChampignon) X(ClicFruit)

class QEL_EXPORT CTracker_log_champignon2 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_champignon2, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's, one the patch leaves unread, the eight keys, the
    // kind and the pick sound.
    enum Index : int32_t {
        kUnread = CTracker_log::kTableShare,  // 2
        QEL_CHAMPIGNON2_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,       // 11
        kPickSound,  // 12
        kTableShare,
    };

    QEL_CHAMPIGNON2_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData value431;       // AID_1_431: served only
    QelData mushroom;       // AID_1_138
    QelData pickEffect;     // AID_1_520: shown on the spot once the mushroom is picked
    QelData sparkles;       // AID_1_72
    QelData spots;          // AID_OBJECT_PILE: entries 1 to 10
    QelData growthTime;     // AID_CHRONO: seconds to full size, and the wait after a pick
    QelData growthChance;   // AID_1_406: percent a tick of an empty patch
    QelData patchState, growth, spot, sincePicked, localUser;
    QelData signal;         // AID_TRACKER_SIGNAL
    QelData spare13, spare14, spare15;
    QelData scratch;
    QelData spare17;
    QelData picker;
    QelData spare19;
    QelData fxVarA, fxVarB;  // AID_4_192, AID_4_185: FXSHOWHIDE's trailing piles
    QelData click, click2;   // AID_CLICK, AID_CLICK_2
};
