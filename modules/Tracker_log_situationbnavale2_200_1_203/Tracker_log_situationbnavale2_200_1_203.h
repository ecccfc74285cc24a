#pragma once
// One side of a battleship match on a 9 by 9 grid, on the room base. Two such elements and a
// match situation play the match by writing each other's attributes (naval_battle_signals.h):
// the fleet is laid at random, the sides shoot in turn, following a hit ship until it sinks,
// and the side whose fleet is destroyed reports the winner to the match.
//
// One source, two builds (Tracker_log_situationbnavale2_200_1_203 and _2001203): the build
// names the module and the class (QEL_MODULE_NAME, QEL_MODULE_CLASS); nothing else differs.
//
// Cells are numbered 1 to 81 row by row: 9 x (row - 1) + column.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

// Script methods in slot order after the base's LogicActivate; entry k is keyed at index 2 + k.
#define BNAVALE_SCRIPTS(X)                                                                                       \
    X(OnLoad) X(OnValueChanged) X(IndexToLigCol) X(LigColToIndex) X(YaunBatoContre) X(PlaceBatoOk) X(PlaceBato) \
    X(PlaceAllBato) X(YaunBatoContre2) X(TirBato) X(Regarde) X(ReponseAMonTir) X(RemoveBato) X(ReponseTirEnemi)   \
    X(AToiDeJouer) X(Perdu) X(OnClicGoe2) X(NettoiTou) X(TassePileTrouver) X(ChoisirCase)

#define BNAVALE_KEY(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kFirstScript = 2, kKind = 22, kTableShare = 23 };
    // The key index of every script: kOnLoad = 2, ..., kChoisirCase = 21.
    enum Key : int32_t { kBeforeFirstScript = kFirstScript - 1, BNAVALE_SCRIPTS(BNAVALE_KEY) };

    BNAVALE_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 59 script variables, in their numbered order; attribute members name their attribute.
    QelData signal;         // 0, AID_TRACKER_SIGNAL: 1 to 6
    QelData localUser;      // 1
    QelData controller;     // 2, AID_CONTROLLER: served only
    QelData isPlayer;       // 3: signals are heard only while non-zero
    QelData pilePosition;   // 4: TassePileTrouver's search
    QelData shotToRemove;   // 5: the cell to take out of the untried pile
    QelData spare6;         // 6
    QelData spare7;         // 7
    QelData work;           // 8: a drawn, looked-at or read value
    QelData floored;        // 9: a FLOOR result, a pile entry, a count of hits, a position
    QelData ownEntry;       // 10: the fleet display's own-board entry
    QelData cell;           // 11: the current cell; loop counter
    QelData ship;           // 12: the ship being laid; the own-board entry at the shot cell
    QelData ignored;        // 13: the value the neighbour tests ignore
    QelData shipLength;     // 14
    QelData alongRow;       // 15: 1 along the row, 0 down the column
    QelData retry;          // 16: 1 while the drawn position is refused
    QelData searching;      // 17: 1 while the shot cell is not chosen
    QelData lastHit;        // 18: the last hit on the followed ship, 0 when none
    QelData targetMarker;   // 19: 10 + the followed ship's fleet position, 0 when none
    QelData lowestHit;      // 20
    QelData highestHit;     // 21
    QelData untriedCount;   // 22: the live entries of the untried pile
    QelData fleetList;      // 23, AID_4_150: filled from outside
    QelData untried;        // 24, AID_4_201: the cells not shot yet
    QelData tracking;       // 25, AID_4_282: 0, -1 miss, 10 + k hit on ship k, 2 sunk
    QelData ownBoard;       // 26, AID_4_281: 0 water, 1 to 5 a ship, -1 a hit ship cell
    QelData squares;        // 27, AID_4_339: the own grid's square objects, filled from outside
    QelData foundShip;      // 28: 1 when the neighbour test found a ship
    QelData opponent;       // 29, AID_1_282
    QelData match;          // 30, AID_1_426
    QelData shotCell;       // 31, AID_1_192
    QelData answer;         // 32, AID_1_185: 0 miss, 1 hit, 2 sunk, 3 fleet destroyed
    QelData hitShip;        // 33, AID_1_184: the hit ship's fleet position
    QelData timerSlot;      // 34
    QelData shooter;        // 35, AID_1_72: 1 while this side shoots
    QelData examined;       // 36: the cell the neighbour test reads
    QelData spare37;        // 37
    QelData spare38;        // 38
    QelData draw;           // 39: a draw from 0 to 100
    QelData spare40;        // 40
    QelData red;            // 41
    QelData green;          // 42
    QelData blue;           // 43
    QelData spare44;        // 44
    QelData spare45;        // 45
    QelData spare46;        // 46
    QelData spare47;        // 47
    QelData row;            // 48
    QelData column;         // 49
    QelData rowOffset;      // 50
    QelData columnOffset;   // 51
    QelData firstRow;       // 52
    QelData firstColumn;    // 53
    QelData lastRow;        // 54
    QelData lastColumn;     // 55
    QelData startColumn;    // 56
    QelData startRow;       // 57
    QelData baseColumn;     // 58: the column of the cell whose neighbours are tried
};
