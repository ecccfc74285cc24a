#pragma once
// The hunting fish, on the room base: it swims from cell to cell of a square grid laid over its
// pool, entering only cells of the types it may, keeps to a companion of its group when one is
// near, chases a target marker that it places itself in the cell it chose, blinks and looks
// about, and watches over itself: it removes itself and its marker when the engine reports -2 of
// its start-up parent, and starts over when its cell's type is no longer one it may enter.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 to 48), after the base's LogicActivate. Their entries
// are in another order: OnLoad first (entry 0, index 2), then Init (entry 1, index 3), then the
// rest in this order from InitPosition (entry 2, index 4) on.
#define TRACKER_LOG_POISSON_SCRIPTS(X)                                                                         \
    X(Init) X(OnLoad) X(InitPosition) X(RepositCible) X(DetectPoisson) X(LocaliseCopain) X(CheckNextCells)     \
    X(NextCell) X(ChoixCell) X(Chasse) X(Verifie) X(Recale) X(GestionYeux) X(Cligne) X(RegardeGaucheDroite)    \
    X(RegardeEnFace) X(RecaleYeux)

class QEL_EXPORT CTracker_log_poisson : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_poisson, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: the method keys, the kind, and the kind of the companions sought.
    enum Index : int32_t {
        kOnLoad = 2,
        kInit = 3,
        kInitPosition = 4,
        kRepositCible = 5,
        kDetectPoisson = 6,
        kLocaliseCopain = 7,
        kCheckNextCells = 8,
        kNextCell = 9,
        kChoixCell = 10,
        kChasse = 11,
        kVerifie = 12,
        kRecale = 13,
        kGestionYeux = 14,
        kCligne = 15,
        kRegardeGaucheDroite = 16,
        kRegardeEnFace = 17,
        kRecaleYeux = 18,
        kKind = 19,
        kCompanionKind = 20,
        kTableShare = 21,
    };

    TRACKER_LOG_POISSON_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The script variables in their declared order; attribute members name their attribute.
    QelData objectPile;           // AID_OBJECT_PILE: entry 1 marks the centre of cell 1
    QelData gridObject;           // AID_1_507: the fish's parent while it swims; holds the cell map (AID_4_92)
    QelData groupId;              // AID_1_116
    QelData minSpeed;             // AID_1_192
    QelData maxSpeed;             // AID_1_185
    QelData acceleration;         // AID_1_184: raised on load to the braking floor
    QelData detectRange;          // AID_1_188: of the companion query
    QelData cellMargin;           // AID_1_189: what a target keeps from a cell's sides; the braking distance
    QelData companionRadius;      // AID_1_190
    QelData allowedCellTypes;     // AID_4_185
    QelData rowCount;
    QelData columnCount;
    QelData huntSpeed;
    QelData huntAcceleration;
    QelData brakingAcceleration;
    QelData turnDuration;
    QelData huntOption;           // HUNT's fifth argument
    QelData moveScale;            // the cell draw's divisor
    QelData cellSize;
    QelData cellMinX;
    QelData cellMaxX;
    QelData minHeight;            // of a target above the grid's origin
    QelData maxHeight;
    QelData cellMinZ;
    QelData cellMaxZ;
    QelData homeParent;           // the fish's parent at start-up
    QelData target;               // tracker 10: the marker the fish places and chases
    QelData companion;            // the last query's find; no object when none
    QelData eye1;                 // trackers 11 to 14
    QelData eyelid1;
    QelData eye2;
    QelData eyelid2;
    QelData roaming;              // 1: the fish chooses among the neighbours; 0: it keeps to the companion's cell
    QelData originX;              // the grid's corner, at the reference's height
    QelData originY;
    QelData originZ;
    QelData cellCentreX;          // the current cell's centre from the origin, x and towards -z
    QelData heightOffset;
    QelData cellCentreZ;
    QelData currentCell;
    QelData candidateCell;
    QelData previousCell;         // the cell when the last move cycle began
    QelData cellRow;
    QelData cellColumn;
    QelData candidateCount;
    QelData companionRow;
    QelData companionColumn;
    QelData companionCell;
    QelData companionX;
    QelData companionY;
    QelData companionZ;
    QelData repositionCount;      // move cycles since the last companion query
    QelData detectPeriod;
    QelData loaded;
    QelData lookAngle;            // the eyes' angle from the front
    QelData lookState;
    QelData eyeResetCount;
    QelData drawX;
    QelData drawY;
    QelData drawZ;
    QelData targetX;              // the target point; also a scratch value of several scripts
    QelData targetY;
    QelData targetZ;
    QelData work;
    QelData typeEntry;
    QelData typeAllowed;
    QelData targetAngle;
    QelData typeIndex;
    QelData rotationHandle;       // every STARTANIMROTATE's handle, the chase's and the eyes'
    QelData gridReference;
    QelData candidateCells;       // AID_4_192: this move cycle's candidates
    QelData allowedTypeCount;     // read once on load

private:
    // The grid's column and row of a point, through FLOOR, limited to the grid.
    void Locate(const QelData& x, const QelData& z, QelData& column, QelData& row);
    // The row and column of a cell number, through FLOOR.
    void RowAndColumn(const QelData& cell, QelData& row, QelData& column);
    // The current cell's centre offsets from its row and column.
    void Centre();
    // The type of a cell of the map, through FLOOR, into work.
    void CellType(const QelData& cell);
};
