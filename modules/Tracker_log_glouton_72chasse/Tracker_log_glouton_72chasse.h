#pragma once
// The hunt glutton on the room base: it walks to the nearest of four fruits, eats the fruit it
// touches (the fruit's element told, a counter counted down, a sound, particles, its jaw, and a
// two-tone note a second later), blinks and glances about, turns towards the local user near it
// and is put back on its fallback object when it falls below -2000.
//
// One source, two builds: Tracker_log_glouton_72chasse and Tracker_log_glouton_73chasse; the
// build names the class (QEL_MODULE_CLASS) and its load functions.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "qel/build.h"

// The script methods in slot order after the base's LogicActivate; keys at indexes 3 on.
#define QEL_GLOUTON_SCRIPTS(X)                                                                              \
    X(OnLoad) X(GestionFruit) X(GestionYeux) X(OnEvent) X(FinCollision) X(OnValueChanged) X(VaVersFruit)   \
    X(Cligne) X(RegardeGaucheDroite) X(RegardeHautBas) X(RegardeEnFace) X(RegardeHorizontale)              \
    X(TestChuteVide) X(SeTourner) X(Recale) X(finMouvementMachoire) X(SonneNote)

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's, the note sound, the 17 keys, the kind, the eating
    // sound and the identifier that ends each walk.
    enum Index : int32_t {
        kNoteSound = CTracker_log::kTableShare,  // 2
        QEL_GLOUTON_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,         // 20
        kEatingSound,  // 21
        kWalkEnd,      // 22
        kTableShare,
    };

    QEL_GLOUTON_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    QelData objectPile;  // AID_OBJECT_PILE: 1 to 4 the fruits, 5 the eyelid, 6 and 7 the eyes, 8 the jaw
    QelData particles;   // AID_1_507: runs while the glutton eats
    QelData spareAttribute1, spareAttribute2, spareAttribute3, spareAttribute4, spareAttribute5;  // served only
    QelData fruitSignal4, fruitSignal3, fruitSignal2, fruitSignal1;  // told when their fruit is touched
    QelData counterObject;  // AID_1_723: its AID_1_184 counts the fruit down
    QelData fallParent;     // AID_1_724
    QelData userId;
    QelData targetFruit, dexHandle, walking, nearestDistance, previousNearestDistance;
    QelData lookHorizontalAngle, lookVerticalAngle, recaleCount;
    QelData jawBusy;
    QelData eating;  // from the first touch of a meal to FinCollision
    QelData noteSound, noteBase, noteValue1, noteValue2, noteHandle;
    QelData spare1, spare2, spare3;
    QelData tempA, tempB, tempC;
    QelData spare4, spare5;
    QelData fruitDistance, turnAngle, turnAngleAbs, userDistance;
    QelData currentObject, eyeObject1, eyeObject2, animHandle;
    QelData loopIndex, nearestIndex, foundIndex;
};
