#pragma once
// The mushroom patch without clicks on the room base: a mushroom comes up now and then on one of
// ten spots, grows and wilts away; the local user who reaches it picks it. It starts over after
// a wait, when it has wilted, or when another element writes 1 into its AID_TRACKER_SIGNAL.
//
// One source, six builds (the build names the class, QEL_MODULE_CLASS, and its load functions):
// Tracker_log_champignon1, Tracker_log_champignon1003 and tracker_log_champignon1x30000 tick every
// 2000 ms. Tracker_log_champignon_a_73chasse, _a_72chasse and _a_1210 (QEL_PATCH_DRAWN_TICK) tick
// with a period drawn once per element, take any state outside the machine for an empty patch and
// clamp growth and the wait before a restart; the two hunt builds (QEL_PATCH_LARGE_MUSHROOM) grow a
// mushroom three times larger and set the picked object 10 up on its spot.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "qel/build.h"

#ifdef QEL_PATCH_DRAWN_TICK
#define QEL_PATCH_WITH_DRAWN_TICK(...) __VA_ARGS__
#else
#define QEL_PATCH_WITH_DRAWN_TICK(...)
#endif

// The script methods in slot order after the base's LogicActivate; keys at indexes 3 on.
#define QEL_CHAMPIGNON1_SCRIPTS(X) \
    X(OnLoad) X(Gestion) X(OnEvent) X(OnValueChanged) X(StopParticle) X(RecalleParticle) X(InitChampignon)

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's, one the patch leaves unread, the seven keys, the
    // kind and the pick sound.
    enum Index : int32_t {
        kUnread = CTracker_log::kTableShare,  // 2
        QEL_CHAMPIGNON1_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,       // 10
        kPickSound,  // 11
        kTableShare,
    };

    QEL_CHAMPIGNON1_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData value431;    // AID_1_431: served only
    QelData mushroom;    // AID_1_138
    QelData pickEffect;  // AID_1_520: shown on the spot once the mushroom is picked
    QelData sparkles;    // AID_1_72
    QelData spots;       // AID_OBJECT_PILE: entries 1 to 10
    QEL_PATCH_WITH_DRAWN_TICK(QelData tickPeriod;)  // ms, drawn by OnLoad
    QelData growthTime;    // AID_CHRONO: seconds to full size, and the wait after a pick
    QelData growthChance;  // AID_1_406: percent a tick of an empty patch
    QelData patchState, growth, spot, sincePicked, localUser;
    QelData signal;  // AID_TRACKER_SIGNAL
    QelData spare1, spare2, spare3;
    QelData scratch;
    QelData spare4;
    QelData picker;
    QelData spare5;
    QelData fxVarA, fxVarB;  // AID_4_192, AID_4_185: FXSHOWHIDE's trailing piles
};
