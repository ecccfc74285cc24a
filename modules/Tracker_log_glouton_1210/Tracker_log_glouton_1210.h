#pragma once
// The glutton of room 1210 on the room base: the hunt glutton's walk, eyes, turn and fall, with a
// plainer meal: every touch of a fruit tells its element, counts it down on the counter (never
// below 0), sounds and moves the jaw (once at a time); no particles and no note.
#include "Tracker_log.h"
#include "creature_scripts.h"

// The script methods in slot order after the base's LogicActivate; keys at indexes 2 on.
#define QEL_GLOUTON_1210_SCRIPTS(X)                                                                           \
    X(OnLoad) X(GestionFruit) X(GestionYeux) X(OnEvent) X(OnValueChanged) X(VaVersFruit) X(Cligne)          \
    X(RegardeGaucheDroite) X(RegardeHautBas) X(RegardeEnFace) X(RegardeHorizontale) X(TestChuteVide)       \
    X(SeTourner) X(Recale) X(finMouvementMachoire)

class QEL_EXPORT CTracker_log_glouton_1210 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_glouton_1210, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's, the 15 keys, the kind, the eating sound and the
    // identifier that ends each walk.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_GLOUTON_1210_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,         // 17
        kEatingSound,  // 18
        kWalkEnd,      // 19
        kTableShare,
    };

    QEL_GLOUTON_1210_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData objectPile;  // AID_OBJECT_PILE: 1 to 4 the fruits, 5 the eyelid, 6 and 7 the eyes, 8 the jaw
    QelData value111, value336, value628, value705, value619;  // served; OnLoad sets them
    QelData fruitSignal4, fruitSignal3, fruitSignal2, fruitSignal1;  // told when their fruit is eaten
    QelData counterObject;  // AID_1_723: its AID_1_184 counts the fruit down
    QelData fallParent;     // AID_1_724
    QelData userId;
    QelData targetFruit, dexHandle, walking, nearestDistance, previousNearestDistance;
    QelData lookHorizontalAngle, lookVerticalAngle, recaleCount;
    QelData jawBusy;
    QelData spare22, spare23, spare24;
    QelData tempA, tempB, tempC;
    QelData spare28, spare29;
    QelData fruitDistance, turnAngle, turnAngleAbs, userDistance;
    QelData currentObject, eyeObject1, eyeObject2, animHandle;
    QelData loopIndex, nearestIndex, foundIndex;
};
