// Deleting and turning the selected placed object, the click pulse of the buttons and the
// per-part tests that ITER runs for them.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::lpi;
using namespace editor10011;

// The object anchored on squareIndex leaves the grid: its part is killed, its footprint freed
// and one of its item goes back into the stock. The selection stays on the square. With no
// placed object selected nothing changes.
bool C::EffaceObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (!PlacedObjectSelected()) return true;
    const QelData one(1.0);
    QelData code;
    squareCodes.PileEntry(qel::Floor(squareIndex), code);
    Decode(code);
    QelData description;
    catalogueSpecs.PileEntry(qel::Floor(ItemNumber(objectCategory, objectType)), description);
    FootprintOf(description);
    RowAndColumn(squareIndex, objectRow, objectColumn);
    squareObjects.PileEntry(qel::Floor(squareIndex), gridPart);
    partToKill = QelData(kNoPart);
    lpi(ITER, gridPart, key(kKillSid));
    if (partToKill.IsObject()) lpi(KILL, qel::InOut(partToKill));
    ForFootprint(objectRow, objectColumn, footprintSize, [&](double x, double y) {
        if (InGrid(x, gridSize) && InGrid(y, gridSize))
            lpi(SETPILEINDEX, qel::InOut(squareCodes), SquareOf(x, y, gridSize), 0);
    });
    const QelData item = ItemNumber(objectCategory, objectType);
    catalogueStock.PileEntry(qel::Floor(item), itemStock);
    itemStock = itemStock + one;
    lpi(SETPILEINDEX, qel::InOut(catalogueStock), item, itemStock);
    if (selectedCategory == objectCategory) AffichNbObj(nullptr);
    layoutChanged = one;
    lpi(HIDE, qel::InOut(selectionMarker));
    return true;
}

// Run by ITER for each part of the square object: the first part that is not the tile.
bool C::KillSid(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData part = qel::Arg(p, 0);
    lpi(TYPEOBJET, part, qel::InOut(workX), qel::InOut(workY));
    if (!(workY == QelData(id(kTileType), IDT_KID)) && partToKill == QelData(kNoPart)) {
        partToKill = part;
        layoutChanged = QelData(1.0);
    }
    return true;
}

// A quarter turn of the square object under the selected object; the code's last digit takes
// the editor-wide count. A turn that still runs, or no placed object selected, ignores the click.
bool C::TourneObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (!(turning == QelData(0.0))) return true;
    if (!PlacedObjectSelected()) return true;
    turning = QelData(1.0);
    selectedQuarterTurns = selectedQuarterTurns + QelData(1.0);
    if (selectedQuarterTurns > QelData(3.0)) selectedQuarterTurns = QelData(0.0);
    squareObjects.PileEntry(qel::Floor(squareIndex), gridPart);
    lpi(STARTANIMROTATE, gridPart, 0, 1, 0, 90, 1, kTurnSeconds, 1, 1, QelData(), key(kFinRotate));
    QelData code;
    squareCodes.PileEntry(qel::Floor(squareIndex), code);
    FloorInto(workX, code / QelData(10.0));
    workY = workX * QelData(10.0) + selectedQuarterTurns;
    lpi(SETPILEINDEX, qel::InOut(squareCodes), squareIndex, workY);
    layoutChanged = QelData(1.0);
    return true;
}

bool C::FinRotate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETPARENT, gridPart, squareParent);
    turning = QelData(0.0);
    return true;
}

// The clicked button grows by 30% for 0.07 s; a pulse holds the lock for 140.07 ms, and a
// button clicked meanwhile gets none.
bool C::ScaleObject(_UNIPARAM*) {
    if (!surface) return false;
    if (!pulseObject.IsObject() || qel::IsFree(pulseObject)) return true;
    if (!(pulseRunning == QelData(0.0))) return true;
    lpi(GETSCALE, pulseObject, qel::InOut(workX), qel::InOut(workY), qel::InOut(workZ));
    scratchSize = QelData(kPulseSeconds);
    pulseRunning = QelData(1.0);
    const QelData growth(kPulseGrowth);
    lpi(STARTANIMSCALE, pulseObject, growth * workX, growth * workY, growth * workZ, scratchSize, 10, 1, QelData(),
        QelData());
    StartOwn(kFinScaleTypeObj, QelData(2000.0) * scratchSize + QelData(0.07));
    return true;
}

bool C::FinScaleTypeObj(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kFinScaleTypeObj);
    pulseRunning = QelData(0.0);
    return true;
}

// Run by ITER for each part of the selected square object: a part of the forbidding type
// takes the marker away.
bool C::CheckPiki(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(markerAllowed == QelData(1.0))) return true;
    lpi(TYPEOBJET, qel::Arg(p, 0), qel::InOut(workX), qel::InOut(workY));
    if (workX == QelData(id(kNoMarkerType), IDT_KID)) markerAllowed = QelData(0.0);
    return true;
}
