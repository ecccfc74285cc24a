// The fish's grid: locating a point and numbering the cells, the companion query and its cell,
// the candidate cells of allowed types, and the draw of the next cell.
#include "Tracker_log_poisson.h"

#include "qel/values.h"

using C = CTracker_log_poisson;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;

namespace {
constexpr double kQueryCompare = 3;  // REQUET2's comparison code: the group must match
constexpr int32_t kCellMap = AID_4_92;  // the grid object's pile: entry n holds cell n's value
}  // namespace

void C::Locate(const QelData& x, const QelData& z, QelData& column, QelData& row) {
    const QelData one(1.0);
    lpi(FLOOR, (x - originX) / cellSize + one, InOut(column));
    lpi(FLOOR, -(z - originZ) / cellSize + one, InOut(row));
    if (row < one) row = one;
    if (row > rowCount) row = rowCount;
    if (column < one) column = one;
    if (column > columnCount) column = columnCount;
}

void C::RowAndColumn(const QelData& cell, QelData& row, QelData& column) {
    const QelData one(1.0);
    lpi(FLOOR, (cell - one) / columnCount + one, InOut(row));
    lpi(FLOOR, cell - columnCount * (row - one), InOut(column));
}

void C::Centre() {
    cellCentreX = (cellColumn - QelData(0.5)) * cellSize;
    cellCentreZ = (cellRow - QelData(0.5)) * cellSize;
}

void C::CellType(const QelData& cell) {
    lpi(RPILEENTRY, gridObject, qel::Aid(kCellMap), cell, InOut(work));
    lpi(FLOOR, work / QelData(10.0), InOut(work));
}

// Every tenth cycle: the first fish of the companion kind within range whose group is the fish's.
bool C::DetectPoisson(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDetectPoisson));
    if (repositionCount < detectPeriod) return true;
    repositionCount = QelData(0.0);
    lpi(REQUET2, key(kCompanionKind), detectRange, qel::Aid(AID_1_116), kQueryCompare, groupId, 0, QelData(), 0,
        QelData(), 1, QelData(), InOut(companion));
    return true;
}

// The companion's cell; cell 1 when there is none.
bool C::LocaliseCopain(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kLocaliseCopain));
    companionRow = companionColumn = companionCell = QelData(1.0);
    if (companion == qel::NoObject()) return true;
    lpi(GETPOSITION, companion, 1, InOut(companionX), InOut(companionY), InOut(companionZ));
    Locate(companionX, companionZ, companionColumn, companionRow);
    companionCell = (companionRow - QelData(1.0)) * columnCount + companionColumn;
    return true;
}

// The four cells that share a side with the current one, above, right, below and left, each
// tested as the current cell then stands: joining the companion changes it for the tests after.
bool C::CheckNextCells(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCheckNextCells));
    lpi(CLEANPILE, InOut(candidateCells));
    if (currentCell == companionCell) {
        roaming = QelData(0.0);
        return true;
    }
    RowAndColumn(currentCell, cellRow, cellColumn);
    const QelData one(1.0);
    if (cellRow > one) {
        candidateCell = currentCell - columnCount;
        NextCell(nullptr);
    }
    if (cellColumn < columnCount) {
        candidateCell = currentCell + one;
        NextCell(nullptr);
    }
    if (cellRow < rowCount) {
        candidateCell = currentCell + columnCount;
        NextCell(nullptr);
    }
    if (cellColumn > one) {
        candidateCell = currentCell - one;
        NextCell(nullptr);
    }
    return true;
}

// The companion's cell is joined at once, whatever its type; another cell is a candidate once
// for every entry of the allowed types that its type matches.
bool C::NextCell(_UNIPARAM*) {
    if (!surface) return false;
    if (candidateCell == companionCell) {
        roaming = QelData(0.0);
        currentCell = companionCell;
        cellRow = companionRow;
        cellColumn = companionColumn;
        Centre();
        return true;
    }
    CellType(candidateCell);
    for (typeIndex = QelData(1.0); typeIndex <= allowedTypeCount; typeIndex = typeIndex + QelData(1.0)) {
        allowedCellTypes.PileEntry(qel::Floor(typeIndex), typeEntry);
        if (work == typeEntry) candidateCells.PileAppend(QelData(candidateCell));  // in the order tested
    }
    return true;
}

// With n candidates and a draw r, candidate floor(n (r - 1) / 84) + 1; a draw of 85 or more, or
// below 1, keeps the cell.
bool C::ChoixCell(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kChoixCell));
    QelData count;
    lpi(GETPILESIZE, candidateCells, QelData(), InOut(count));
    candidateCount = count;
    if (candidateCount <= QelData(0.0)) return true;
    work = QelData(Random100());
    lpi(FLOOR, candidateCount * (work - QelData(1.0)) / moveScale, InOut(work));
    if (work >= candidateCount) return true;
    candidateCells.PileEntry(qel::Floor(work + QelData(1.0)), currentCell);
    RowAndColumn(currentCell, cellRow, cellColumn);
    Centre();
    return true;
}
