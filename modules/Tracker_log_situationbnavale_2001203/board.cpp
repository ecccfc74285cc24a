// The own board and fleet: fresh water cells, the hand, the laid-ship list, the neighbourhood
// test, laying a ship on a clicked square, and picking ships up and turning them by hand.
#include "room_values.h"

using namespace bnavale;

namespace {
constexpr int32_t kShipHolder = 10;  // objectPile entry a ship in hand hangs on
int32_t RowOf(int32_t cell) { return (cell - 1) / 9 + 1; }
int32_t ColumnOf(int32_t cell) { return cell - 9 * (RowOf(cell) - 1); }
}  // namespace

// Only a square of the board names a cell: the searches end at 82 for any other object.
bool C::NoBoardSquare(const QelData& index) const { return !(index < QelData(82.0)); }

// The cell of `square` in a board's square pile, the entries read through `entry`; false when
// it is no square of the board.
bool C::FindSquare(const QelData& squares, const QelData& square, QelData& cell, QelData& entry) {
    for (cell = Number(1); cell < Number(82); cell = cell + Number(1)) {
        entry = Entry(squares, cell);
        if (entry == square) break;
    }
    return !NoBoardSquare(cell);
}

// Row = floor((cell - 1) / 9) + 1, through the engine's FLOOR; column = cell - 9 x (row - 1).
void C::RowAndColumn(const QelData& cell, QelData& row, QelData& column) {
    QelData whole;
    lpi(FLOOR, (cell - Number(1)) / Number(9), qel::InOut(whole));
    row = whole + Number(1);
    column = cell - Number(9) * (row - Number(1));
}

// ---------------------------------------------------------------- the model

bool C::CleanPileMetal(_UNIPARAM*) {
    if (!surface) return false;
    for (loopCounter = Number(1); loopCounter < Number(82); loopCounter = loopCounter + Number(1))
        fleetCellPile.AddPile(qel::NoObject());
    return true;
}

bool C::RefreshQqun(_UNIPARAM*) {
    if (!surface) return false;
    heldShip = qel::NoObject();
    shipInHand = Number(0);
    shipHolder = SceneObject(kShipHolder);
    lpi(ITER, shipHolder, key(kKyaqqun));
    return true;
}

// The first object ITER reports on the holder is the ship in hand.
bool C::Kyaqqun(_UNIPARAM* p) {
    if (!surface) return false;
    if (Is(shipInHand, 0)) {
        shipInHand = Number(1);
        heldShip = qel::Arg(p, 0);
    }
    return true;
}

bool C::AddBato(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t slot = 1; slot <= kShips; ++slot)
        if (listShip == LaidShip(slot)) return true;
    for (int32_t slot = kShips; slot > 1; --slot) LaidShip(slot) = LaidShip(slot - 1);
    laidShip1 = listShip;
    return true;
}

bool C::RemoveBato(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t slot = 1; slot < kShips; ++slot) {
        if (!(LaidShip(slot) == listShip)) continue;
        for (int32_t later = slot; later < kShips; ++later) LaidShip(later) = LaidShip(later + 1);
        break;
    }
    laidShip5 = qel::NoObject();
    return true;
}

bool C::RemoveBato2(_UNIPARAM*) {
    if (!surface) return false;
    for (cellCounter = Number(1); cellCounter < Number(82); cellCounter = cellCounter + Number(1)) {
        workObject = Entry(fleetCellPile, cellCounter);
        if (workObject == currentObject)
            lpi(SETPILEINDEX, qel::InOut(fleetCellPile), cellCounter, qel::NoObject());
    }
    return true;
}

bool C::KelBato(_UNIPARAM*) {
    if (!surface) return false;
    ScanNeighbours({testRow, testColumn, currentObject, neighbourTaken, workObject, rowStep, columnStep, rowStepFirst,
                    rowStepLast, columnStepFirst, columnStepLast});
    return true;
}

// Another ship than `ignored` within one cell of (row, column), diagonals included; the
// offsets are clamped on rows and columns 1 and 9.
void C::ScanNeighbours(const NeighbourScan& s) {
    s.taken = Number(0);
    s.rowFirst = Number(Is(s.row, 1) ? 0 : -1);
    s.rowLast = Number(Is(s.row, 9) ? 0 : 1);
    s.columnFirst = Number(Is(s.column, 1) ? 0 : -1);
    s.columnLast = Number(Is(s.column, 9) ? 0 : 1);
    for (s.rowStep = s.rowFirst; s.rowStep < s.rowLast + Number(1); s.rowStep = s.rowStep + Number(1)) {
        for (s.columnStep = s.columnFirst; s.columnStep < s.columnLast + Number(1);
             s.columnStep = s.columnStep + Number(1)) {
            cellCounter = Number(9) * (s.row - Number(1) + s.rowStep) + s.column + s.columnStep;
            s.content = Entry(fleetCellPile, cellCounter);
            if (!qel::IsFree(s.content) && !(s.content == s.ignored)) {
                s.taken = Number(1);
                break;
            }
        }
        if (Is(s.taken, 1)) break;
    }
}

// ---------------------------------------------------------------- laying

// The 5-cell ship lies over its centre and two cells each way, the 3-cell ships one each way,
// along the row (orientation 0) or the column; a centre too near the edge is refused.
bool C::ShipCells(int32_t ship, int32_t n, int32_t row, int32_t column, int32_t cells[5], int32_t& count) {
    const bool alongRow = ship > 3 || Is(ShipTurn(ship), 0);
    const int32_t reach = ship == 1 ? 2 : ship <= 3 ? 1 : 0;
    const int32_t centre = alongRow ? column : row;
    if (centre <= reach || centre > 9 - reach) return false;
    const int32_t step = alongRow ? 1 : 9;
    count = 0;
    cells[count++] = n;
    for (int32_t k = 1; k <= reach; ++k) {
        cells[count++] = n - k * step;
        cells[count++] = n + k * step;
    }
    return true;
}

bool C::LayFits(int32_t ship, int32_t n, int32_t row, int32_t column) {
    int32_t cells[5], count = 0;
    if (!ShipCells(ship, n, row, column, cells, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        testRow = Number(RowOf(cells[i]));
        testColumn = Number(ColumnOf(cells[i]));
        KelBato(nullptr);
        if (!Is(neighbourTaken, 0)) return false;
    }
    return true;
}

// Lays the ship in hand, or else the head of the laid-ship list, with its centre on the clicked
// square; layRefused tells a refusal.
bool C::KelleCase(_UNIPARAM*) {
    if (!surface) return false;
    layRefused = Number(0);
    workValue = Is(shipInHand, 1) ? heldShip : laidShip1;
    if (qel::IsFree(workValue)) {
        Sound(kSoundNothingToLay, 50);
        return true;
    }
    if (!FindSquare(fleetSquarePile, clickedSquare, cellIndex, currentObject)) return true;
    RowAndColumn(cellIndex, pickedRow, pickedColumn);
    layHeight = Number(10000);

    int32_t ship = 0;
    for (int32_t k = 1; k <= kShips && !ship; ++k)
        if (workValue == Entry(shipPile, Number(k))) ship = k;
    if (!ship) return true;
    currentObject = Entry(shipPile, Number(ship));
    const bool fromHand = workValue == heldShip;
    const int32_t n = qel::Floor(cellIndex);
    if (!LayFits(ship, n, qel::Floor(pickedRow), qel::Floor(pickedColumn))) {
        const bool alongRow = ship > 3 || Is(ShipTurn(ship), 0);
        if (ship == 3 && fromHand != alongRow) Sound(kSoundLaid, 40);
        layRefused = Number(1);
        return true;
    }
    lpi(SETPARENT, currentObject, clickedSquare);
    lpi(SETPOSITION, currentObject, 3, 0, layHeight, 0);
    Sound(fromHand ? kSoundLaid : kSoundMoved, 50);
    if (fromHand) {
        listShip = currentObject;
        AddBato(nullptr);
    }
    RemoveBato2(nullptr);
    int32_t cells[5], count = 0;
    ShipCells(ship, n, qel::Floor(pickedRow), qel::Floor(pickedColumn), cells, count);
    for (int32_t i = 0; i < count; ++i) lpi(SETPILEINDEX, qel::InOut(fleetCellPile), cells[i], currentObject);
    if (fromHand) shipInHand = Number(0);
    return true;
}

bool C::OnClicMap(_UNIPARAM*) {
    if (!surface) return false;
    RefreshQqun(nullptr);
    KelleCase(nullptr);
    return true;
}

// ---------------------------------------------------------------- the hand

// A click on ship n: with an empty hand it is picked up; a click on the ship in hand turns it
// a quarter turn; any other click only sounds.
bool C::ClickShip(int32_t ship) {
    if (!surface) return false;
    RefreshQqun(nullptr);
    currentObject = Entry(shipPile, Number(ship));
    if (Is(shipInHand, 0)) {
        ShipTurn(ship) = Number(0);
        BougeBato(nullptr);
    }
    if (heldShip == currentObject) {
        if (!Is(rotationLock, 1)) {
            ShipTurn(ship) = ShipTurn(ship) + Number(1);
            RotBato(nullptr);
        }
        return true;
    }
    Sound(kSoundNoTurn, 50);
    return true;
}

bool C::OnClicBato1(_UNIPARAM*) { return ClickShip(1); }
bool C::OnClicBato2(_UNIPARAM*) { return ClickShip(2); }
bool C::OnClicBato3(_UNIPARAM*) { return ClickShip(3); }
bool C::OnClicBato4(_UNIPARAM*) { return ClickShip(4); }
bool C::OnClicBato5(_UNIPARAM*) { return ClickShip(5); }

bool C::BougeBato(_UNIPARAM*) {
    if (!surface) return false;
    workObject2 = SceneObject(kShipHolder);
    Attach(currentObject, workObject2);
    listShip = currentObject;
    RemoveBato(nullptr);
    shipInHand = Number(1);
    Sound(kSoundPickUp, 50);
    return true;
}

bool C::RotBato(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(rotationLock, 0)) return true;
    rotationLock = Number(1);
    lpi(STARTANIMROTATE, heldShip, 0, 1, 0, 90, 1, 1, 2, 1, QelData(), key(kSecurRot));
    Sound(kSoundQuarterTurn, 50);
    ChekPosRotBato(nullptr);
    return true;
}

bool C::SecurRot(_UNIPARAM*) {
    if (!surface) return false;
    rotationLock = Number(0);
    return true;
}

bool C::ChekPosRotBato(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t ship = 1; ship <= kShips; ++ship)
        if (Is(ShipTurn(ship), 2)) ShipTurn(ship) = Number(0);
    return true;
}
