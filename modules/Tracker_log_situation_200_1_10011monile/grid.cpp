// The placement grid: the tile search, the square click (place, refuse in red, select) and the
// hover colouring of the squares under the pointer.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::lpi;
using namespace editor10011;

// Run by ITER for each part of an object: the first part whose second type is the tile type.
bool C::LookForCarre(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(foundTile == QelData(NO_TILE))) return true;
    const QelData part = qel::Arg(p, 0);
    QelData type, second;
    lpi(TYPEOBJET, part, qel::InOut(type), qel::InOut(second));
    if (second == QelData(id(kTileType), IDT_KID)) foundTile = part;
    return true;
}

bool C::CarreClic(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0), zero(0.0);
    // A click off the tiles names no square: layout, stock, marker and selection stay.
    QelData square(-1.0);
    lpi(CHECKPILE, squareTiles, kTileLookupLength, clickedObject, qel::InOut(square));
    if (qel::Floor(square) < 1) return true;
    squareIndex = square;
    RowAndColumn(squareIndex, squareRow, squareColumn);
    placementVerdict = zero;
    squareCodes.PileEntry(qel::Floor(squareIndex), squareCode);
    if (squareCode < zero) squareCodes.PileEntry(qel::Floor(-squareCode), squareCode);
    if (squareCode > zero) {
        placementVerdict = one;
        Decode(squareCode);
    }
    if (selectedType > zero) {
        lpi(HIDE, qel::InOut(selectionMarker));
        catalogueSpecs.PileEntry(qel::Floor(ItemNumber(selectedCategory, selectedType)), loopIndex);
        FootprintOf(loopIndex);
        if (footprintSize > one) {
            // A column outside the grid ends the scan, a row outside ends its column; an
            // outside square decides the verdict over a taken one.
            ForFootprint(squareRow, squareColumn, footprintSize, [&](double x, double y) {
                if (!InGrid(x, gridSize)) {
                    placementVerdict = QelData(2.0);
                    return Visit::Stop;
                }
                if (!InGrid(y, gridSize)) {
                    placementVerdict = QelData(2.0);
                    return Visit::NextColumn;
                }
                const QelData* entry = squareCodes.PileAt(static_cast<int32_t>(SquareOf(x, y, gridSize)));
                if (entry && !(*entry == zero) && !(placementVerdict == QelData(2.0))) placementVerdict = one;
                return Visit::Next;
            });
        }
        if (placementVerdict > zero) {
            Tint(clickedObject, kBlocked);
        } else {
            objectCategory = selectedCategory;
            objectType = selectedType;
            objectQuarterTurns = selectedQuarterTurns;
            objectColumn = squareColumn;
            objectRow = squareRow;
            objectLevel = zero;
            AffichObjet(nullptr);
            const QelData code = objectCategory * QelData(1000.0) + objectType * QelData(10.0) + objectQuarterTurns;
            if (footprintSize > one) {
                const QelData cover = -squareIndex;
                ForFootprint(squareRow, squareColumn, footprintSize, [&](double x, double y) {
                    if (InGrid(x, gridSize) && InGrid(y, gridSize))
                        lpi(SETPILEINDEX, qel::InOut(squareCodes), SquareOf(x, y, gridSize), cover);
                });
            }
            lpi(SETPILEINDEX, qel::InOut(squareCodes), squareIndex, code);
            // The stock is not tested before placing.
            loopIndex = ItemNumber(objectCategory, objectType);
            catalogueStock.PileEntry(qel::Floor(loopIndex), itemStock);
            itemStock = itemStock - one;
            lpi(SETPILEINDEX, qel::InOut(catalogueStock), loopIndex, itemStock);
            if (itemStock < one) {
                selectedType = objectType = zero;
                StopTurning();
                OutOfStockLabel();
            }
            AffichNbObj(nullptr);
        }
    } else if (placementVerdict == zero) {
        lpi(HIDE, qel::InOut(selectionMarker));
    }
    // Select the object on the square (or the free square of a refused placement).
    if (!(placementVerdict == one) || squareCode == QelData(SQUARE_RESERVED)) return true;
    squareCodes.PileEntry(qel::Floor(squareIndex), loopIndex);
    if (loopIndex < zero) squareIndex = -loopIndex;
    RowAndColumn(squareIndex, squareRow, squareColumn);
    squareObjects.PileEntry(qel::Floor(squareIndex), currentObject);
    markerAllowed = one;
    if (InCornerZone(qel::Floor(squareIndex))) lpi(ITER, currentObject, key(kCheckPiki));
    if (!(markerAllowed == one)) return true;
    // The marker stands 5% of the way from the camera pivot to the square object.
    lpi(GETPOSITION, currentObject, kWorldFrame, qel::InOut(shadeRed), qel::InOut(shadeGreen), qel::InOut(shadeBlue));
    lpi(GETPOSITION, cameraPivot, kWorldFrame, qel::InOut(workX), qel::InOut(workY), qel::InOut(workZ));
    const QelData share(0.05);
    lpi(SETPOSITION, selectionMarker, kWorldFrame, workX + share * (shadeRed - workX), workY + share * (shadeGreen - workY),
        workZ + share * (shadeBlue - workZ));
    if (sceneMode == QelData(kEditing)) lpi(SHOW, qel::InOut(selectionMarker));
    if (itemStock < one && selectedType > zero) {
        selectedType = objectType = zero;
        StopTurning();
        AffichNbObj(nullptr);
    }
    return true;
}

// The common start of both hover methods, then the tiles they colour: the carried item's
// footprint (green when it fits, red otherwise), or with nothing carried the hovered free
// tile or the footprint of the object on the square.
void C::Hover(bool show) {
    const QelData one(1.0), zero(0.0);
    QelData index(-1.0);
    lpi(CHECKPILE, squareTiles, kTileLookupLength, clickedObject, qel::InOut(index));
    RowAndColumn(index, squareRow, squareColumn);
    auto colour = [&](const QelData& tile, const Shade& shade) {
        if (show)
            Tint(tile, shade);
        else
            Rest(tile);
    };
    auto colourFootprint = [&](const Shade& shade) {
        ForFootprint(squareRow, squareColumn, footprintSize, [&](double x, double y) {
            if (!InGrid(x, gridSize) || !InGrid(y, gridSize)) return;
            squareTiles.PileEntry(static_cast<int32_t>(SquareOf(x, y, gridSize)), currentObject);
            colour(currentObject, shade);
        });
    };
    if (selectedType > zero) {
        if (show) placementVerdict = zero;
        catalogueSpecs.PileEntry(qel::Floor(ItemNumber(selectedCategory, selectedType)), loopIndex);
        FootprintOf(loopIndex);
        if (footprintSize > one) {
            if (show)
                ForFootprint(squareRow, squareColumn, footprintSize, [&](double x, double y) {
                    if (!InGrid(x, gridSize) || !InGrid(y, gridSize)) {
                        placementVerdict = one;
                        return Visit::Stop;
                    }
                    const QelData* entry = squareCodes.PileAt(static_cast<int32_t>(SquareOf(x, y, gridSize)));
                    if (entry && !(*entry == zero)) placementVerdict = one;
                    return Visit::Next;
                });
            colourFootprint(placementVerdict == zero ? kFits : kBlocked);
        } else {
            QelData entry;
            squareCodes.PileEntry(qel::Floor(index), entry);
            colour(clickedObject, entry == zero ? kFits : kBlocked);
        }
        return;
    }
    squareCodes.PileEntry(qel::Floor(squareColumn + (squareRow - one) * gridSize), squareCode);
    if (squareCode == zero) {
        colour(clickedObject, kFreeHover);
        return;
    }
    if (squareCode < zero) {
        const QelData anchor = -squareCode;
        RowAndColumn(anchor, squareRow, squareColumn);
        squareCodes.PileEntry(qel::Floor(anchor), squareCode);
    }
    Decode(squareCode, false);
    if (squareCode == QelData(SQUARE_RESERVED)) {
        footprintSize = one;  // a reserved square is no catalogue item: it hovers as one square
    } else {
        QelData description;
        catalogueSpecs.PileEntry(qel::Floor(ItemNumber(objectCategory, objectType)), description);
        FootprintOf(description);
    }
    if (footprintSize > one)
        colourFootprint(kFits);
    else
        colour(clickedObject, kFits);
}

bool C::CarreShow(_UNIPARAM*) {
    if (!surface) return false;
    Hover(true);
    return true;
}

bool C::CarreHide(_UNIPARAM*) {
    if (!surface) return false;
    Hover(false);
    squareColumn = squareRow = QelData(0.0);
    return true;
}
