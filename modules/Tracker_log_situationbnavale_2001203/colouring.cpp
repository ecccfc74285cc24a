// Colour feedback on the boards: the preview under the pointer while the fleet is placed, the
// squares that can still be shot at, the square a shot struck, and the waiting label.
#include "room_values.h"

using namespace bnavale;

namespace {
const QelData kSea[3] = {QelData(0.0), QelData(0.0), QelData(0.5)};
const QelData kGreen[3] = {QelData(0.0), QelData(1.0), QelData(0.0)};

// The cells next to the centre (r, c) that the preview tests for a ship, in order.
struct Offset {
    int32_t row, column;
};
}  // namespace

// ---------------------------------------------------------------- the colouring family

void C::SetRun(double stride) {
    colourRunFirst = Number(0);
    colourRunLast = Number(0);
    colourRunStride = Number(stride);
}

bool C::ColoriCase(_UNIPARAM*) {
    if (!surface) return false;
    ColourRun(fleetSquarePile, squareRed, squareGreen, squareBlue);
    return true;
}

bool C::ColoriCase2(_UNIPARAM*) {
    if (!surface) return false;
    ColourRun(fleetSquarePile, kSea[0], kSea[1], kSea[2]);
    return true;
}

bool C::ColoriCaseShoot(_UNIPARAM*) {
    if (!surface) return false;
    ColourRun(shootSquarePile, kGreen[0], kGreen[1], kGreen[2]);
    return true;
}

bool C::ColoriCaseShoot2(_UNIPARAM*) {
    if (!surface) return false;
    ColourRun(shootSquarePile, kSea[0], kSea[1], kSea[2]);
    return true;
}

bool C::ColoreCaseTouche(_UNIPARAM*) {
    if (!surface) return false;
    Colour(squareRed, squareGreen, squareBlue);
    return true;
}

// ---------------------------------------------------------------- the own board

// Green when the ship a click would lay fits with its centre on the hovered square, red when
// not: the same bounds and distance rule as the lay. Only the hovered square changes.
bool C::OnPassMap(_UNIPARAM*) {
    if (!surface) return false;
    if (!FindSquare(fleetSquarePile, hoverSquare, fireIndex, colourSquare)) return true;
    RowAndColumn(fireIndex, hoverRow, hoverColumn);
    RefreshQqun(nullptr);
    SetRun(1);
    const QelData previewed = Is(shipInHand, 0) ? laidShip1 : heldShip;
    for (shipIndex = Number(1); shipIndex < Number(6); shipIndex = shipIndex + Number(1)) {
        workEntry = Entry(shipPile, shipIndex);
        if (workEntry == previewed) break;
    }
    if (!(shipIndex < Number(6))) return true;  // no ship in hand and none laid

    const int32_t ship = qel::Floor(shipIndex);
    const int32_t r = qel::Floor(hoverRow), c = qel::Floor(hoverColumn);
    const bool alongRow = ship > 3 || Is(ShipTurn(ship), 0);
    const int32_t reach = ship == 1 ? 2 : ship <= 3 ? 1 : 0;
    const int32_t centre = alongRow ? c : r;
    bool fits = centre > reach && centre <= 9 - reach;
    if (fits) {
        // A longer ship is tested on the cells beside its centre, whose blocks cover it.
        Offset tests[4];
        int32_t count = 0;
        if (reach == 0) tests[count++] = {0, 0};
        for (int32_t k = reach; k >= 1; --k) tests[count++] = alongRow ? Offset{0, -k} : Offset{-k, 0};
        for (int32_t k = 1; k <= reach; ++k) tests[count++] = alongRow ? Offset{0, k} : Offset{k, 0};
        for (int32_t i = 0; i < count && fits; ++i) {
            hoverTestRow = Number(r + tests[i].row);
            hoverTestColumn = Number(c + tests[i].column);
            KelBato1(nullptr);
            fits = Is(hoverNeighbourTaken, 0);
        }
    }
    squareRed = Number(fits ? 0 : 1);
    squareGreen = Number(fits ? 1 : 0);
    squareBlue = Number(0);
    ColoriCase(nullptr);
    return true;
}

bool C::KelBato1(_UNIPARAM*) {
    if (!surface) return false;
    ScanNeighbours({hoverTestRow, hoverTestColumn, workEntry, hoverNeighbourTaken, hoverCellContent, hoverRowStep,
                    hoverColumnStep, hoverRowStepFirst, hoverRowStepLast, hoverColumnStepFirst, hoverColumnStepLast});
    return true;
}

// Back to the sea colour on the cell the last enter found; a leave after an object that is no
// square of the board paints nothing.
bool C::OnQuitMap(_UNIPARAM*) {
    if (!surface) return false;
    if (fireIndex < Number(1) || NoBoardSquare(fireIndex)) return true;
    SetRun(0.5);
    ColoriCase2(nullptr);
    return true;
}

// ---------------------------------------------------------------- the target board

// Only a square not yet shot at is found, so one shot at keeps its colour.
bool C::OnPassShootMap(_UNIPARAM*) {
    if (!surface) return false;
    for (fireIndex = Number(1); fireIndex < Number(82); fireIndex = fireIndex + Number(1)) {
        colourSquare = Entry(shootSquarePile, fireIndex);
        workEntry = Entry(shootCellPile, fireIndex);
        if (colourSquare == hoverSquare && Is(workEntry, 0)) break;
    }
    if (NoBoardSquare(fireIndex)) return true;
    SetRun(0.5);
    ColoriCaseShoot(nullptr);
    return true;
}

bool C::OnQuitShootMap(_UNIPARAM*) {
    if (!surface) return false;
    if (NoBoardSquare(fireIndex)) return true;
    SetRun(0.5);
    ColoriCaseShoot2(nullptr);
    return true;
}

bool C::ShowaitFire(_UNIPARAM*) {
    if (!surface) return false;
    Label(9, 23, 50, Number(31743), 0.5, 0.9, 1000);
    return true;
}
