#pragma once
// A pair of eyes with an eyelid on the room base: once the local user is a player they blink
// now and then and glance sideways and up or down, each glance turned back half a second later,
// and are put at rest every thirtieth cycle. They look at nothing.
#include "Tracker_log.h"
#include "creature_scripts.h"

// The script methods in slot order after the base's LogicActivate; keys at indexes 2 on.
#define QEL_YEUX_SCRIPTS(X) \
    X(OnLoad) X(GestionYeux) X(Cligne) X(RegardeGaucheDroite) X(RegardeHautBas) X(RegardeEnFace) \
    X(RegardeHorizontale) X(Recale)

class QEL_EXPORT CTracker_log_yeux : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_yeux, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's, the eight keys and the kind.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_YEUX_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,  // 10
        kTableShare,
    };

    QEL_YEUX_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData objectPile;  // AID_OBJECT_PILE: 1 the eyelid, 2 and 3 the eyes
    QelData lookHorizontalAngle, lookVerticalAngle, recaleCount;
    QelData spare4, spare5, spare6;
    QelData playerFlag;  // ISPLAYER's answer; then the blink's draw
    QelData glanceDraw, tiltDraw;
    QelData spare10, spare11, spare12, spare13, spare14, spare15;
    QelData userId;  // the local user; then the eyelid
    QelData eyeObject1, eyeObject2, animHandle;
    QelData spare20;
};
