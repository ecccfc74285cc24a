// The battleship side: its frame and tables, the grid, the random fleet, the shot choice, the
// answers on both sides, the turns and the defeat.
#include "Tracker_log_situationbnavale2_200_1_203.h"

#include "naval_battle_signals.h"
#include "qel/values.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;
namespace naval = qel::shared::naval_battle;

namespace {
enum : int32_t { BNAVALE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 20, "twenty script methods");
static_assert(C::kTirBato == 11 && C::kAToiDeJouer == 16 && C::kPerdu == 17 && C::kNettoiTou == 19 &&
              C::kChoisirCase + 1 == C::kKind);

constexpr double kCells = 81, kSide = 9;
constexpr double kIgnoreNone = -99;  // no board entry holds it: every ship counts
constexpr double kMiss = -1, kSunkCell = 2, kMarkerBase = 10;
constexpr double kFleetSearch = 6, kBoardSearch = 82;
constexpr double kQuickShotMs = 1000, kSlowShotMs = 2500, kHandOverMs = 2500, kDefeatMs = 7500, kCleanMs = 5000;
struct Ship {
    double number;
    double length;
};
constexpr Ship kFleet[] = {{1, 5}, {2, 3}, {3, 3}, {4, 1}, {5, 1}};

QelData N(double v) { return QelData(v); }
bool Is(const QelData& v, double n) { return v.GetDoubleValue() == n; }
QelData Entry(const QelData& pile, const QelData& index, QelData value = QelData()) {
    pile.PileEntry(qel::Floor(index), value);
    return value;
}
}  // namespace

const qel::Entry C::kEntries[] = {BNAVALE_SCRIPTS(QEL_SCRIPT_ENTRY)};
// In member order; the signal is the only one of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_TRACKER_SIGNAL, &C::signal}, {AID_CONTROLLER, &C::controller}, {AID_4_150, &C::fleetList},
    {AID_4_201, &C::untried},         {AID_4_282, &C::tracking},        {AID_4_281, &C::ownBoard},
    {AID_4_339, &C::squares},         {AID_1_282, &C::opponent},        {AID_1_426, &C::match},
    {AID_1_192, &C::shotCell},        {AID_1_185, &C::answer},          {AID_1_184, &C::hitShip},
    {AID_1_72, &C::shooter},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
// ADDPILE and PILEENTRY are bound for the engine's sake; the scripts use the value's own piles.
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, ISPLAYER, ADDPILE, PILEENTRY, STARTLOGIC, FLOOR, SETPILEINDEX,
           STOPLOGIC, CHECKPILE, STARTANIMCOLOR)

void C::InitialValues() {
    for (QelData C::*m : {&C::isPlayer, &C::pilePosition, &C::shotToRemove, &C::spare6, &C::spare7, &C::work,
                          &C::floored, &C::ownEntry, &C::cell, &C::ship, &C::ignored, &C::shipLength, &C::alongRow,
                          &C::retry, &C::searching, &C::lastHit, &C::targetMarker, &C::foundShip, &C::timerSlot,
                          &C::examined, &C::spare37, &C::spare38, &C::draw, &C::red, &C::green, &C::blue,
                          &C::spare46, &C::spare47, &C::row, &C::column, &C::rowOffset, &C::columnOffset,
                          &C::firstRow, &C::firstColumn, &C::lastRow, &C::lastColumn})
        this->*m = N(0);
    untriedCount = N(kCells);
}

// ---------------------------------------------------------------- grid and placement

bool C::IndexToLigCol(_UNIPARAM*) {
    if (!surface) return false;
    lpi(FLOOR, (cell - N(1)) / N(kSide), qel::InOut(floored));
    row = floored + N(1);
    column = cell - (row - N(1)) * N(kSide);
    return true;
}

bool C::LigColToIndex(_UNIPARAM*) {
    if (!surface) return false;
    cell = (row - N(1)) * N(kSide) + column;
    return true;
}

namespace {
// The 3 x 3 block around (row, column), inside the grid, the cell included: foundShip := 1 at
// the first entry of `board` above 0 that is not `ignored`.
void NeighbourTest(C& self, const QelData& board) {
    self.foundShip = N(0);
    self.firstRow = N(Is(self.row, 1) ? 0 : -1);
    self.lastRow = N(Is(self.row, kSide) ? 0 : 1);
    for (self.rowOffset = self.firstRow; !(self.rowOffset > self.lastRow); self.rowOffset = self.rowOffset + N(1)) {
        self.firstColumn = N(Is(self.column, 1) ? 0 : -1);
        self.lastColumn = N(Is(self.column, kSide) ? 0 : 1);
        for (self.columnOffset = self.firstColumn; !(self.columnOffset > self.lastColumn);
             self.columnOffset = self.columnOffset + N(1)) {
            self.examined = N(kSide) * (self.row - N(1) + self.rowOffset) + self.column + self.columnOffset;
            self.floored = Entry(board, self.examined, self.floored);
            if (self.floored > N(0) && !(self.floored == self.ignored)) {
                self.foundShip = N(1);
                break;
            }
        }
        if (Is(self.foundShip, 1)) return;
    }
}
}  // namespace

bool C::YaunBatoContre(_UNIPARAM*) {
    if (!surface) return false;
    NeighbourTest(*this, ownBoard);
    return true;
}

bool C::YaunBatoContre2(_UNIPARAM*) {
    if (!surface) return false;
    NeighbourTest(*this, tracking);
    return true;
}

// Lays ship `ship` of `shipLength` from `cell` when it fits and touches no other ship; else
// leaves the board alone and `retry` at 1.
bool C::PlaceBatoOk(_UNIPARAM*) {
    if (!surface) return false;
    IndexToLigCol(nullptr);
    startColumn = column;
    startRow = row;
    retry = N(0);
    const bool across = Is(alongRow, 1);
    QelData& moving = across ? column : row;
    const QelData start = across ? startColumn : startRow;
    if (start + shipLength > N(kSide)) {
        retry = N(1);
    } else {
        for (moving = start; moving < start + shipLength; moving = moving + N(1)) {
            YaunBatoContre(nullptr);
            if (Is(foundShip, 1)) {
                retry = N(1);
                break;
            }
        }
        if (Is(retry, 0)) {
            for (moving = start; moving < start + shipLength; moving = moving + N(1)) {
                LigColToIndex(nullptr);
                lpi(SETPILEINDEX, qel::InOut(ownBoard), cell, ship);
            }
        }
    }
    column = startColumn;
    row = startRow;
    return true;
}

// Draws orientations and start cells until one is accepted (one always exists for this fleet).
bool C::PlaceBato(_UNIPARAM*) {
    if (!surface) return false;
    for (retry = N(1); Is(retry, 1);) {
        draw = N(Random100());
        alongRow = N(draw < N(50) ? 1 : 0);
        draw = N(Random100());
        lpi(FLOOR, draw * N(80.99) / N(100), qel::InOut(floored));
        cell = floored + N(1);
        PlaceBatoOk(nullptr);
    }
    return true;
}

bool C::PlaceAllBato(_UNIPARAM*) {
    if (!surface) return false;
    ignored = N(kIgnoreNone);
    for (const Ship& s : kFleet) {
        shipLength = N(s.length);
        ship = N(s.number);
        PlaceBato(nullptr);
    }
    return true;
}

namespace {
// The untried cells added 81 down to 1, each behind the last: the pile reads 81 to 1.
void FillUntried(C& self) {
    for (self.cell = N(1); self.cell < N(kCells + 1); self.cell = self.cell + N(1))
        self.untried.PileAppend(N(kCells + 1) - self.cell);
}
void FillZeros(QelData& pile) {
    pile.PileClear();
    for (int32_t k = 0; k < static_cast<int32_t>(kCells); ++k) pile.AddPile(N(0));
}
}  // namespace

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Both answers are asked with empty slots, whatever the members held before.
    QelData user, player;
    lpi(GETUSERSID, qel::InOut(user));
    localUser = user;
    lpi(ISPLAYER, localUser, qel::InOut(player));
    isPlayer = player;
    FillUntried(*this);
    return true;
}

bool C::RemoveBato(_UNIPARAM*) {
    if (!surface) return false;
    for (examined = N(1); examined < N(kCells + 1); examined = examined + N(1)) {
        floored = Entry(tracking, examined, floored);
        if (floored == hitShip + N(kMarkerBase)) lpi(SETPILEINDEX, qel::InOut(tracking), examined, kSunkCell);
    }
    return true;
}

bool C::NettoiTou(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kNettoiTou));
    FillZeros(tracking);
    FillZeros(ownBoard);
    untried.PileClear();
    FillUntried(*this);
    lastHit = targetMarker = N(0);
    untriedCount = N(kCells);
    return true;
}

// ---------------------------------------------------------------- shooting

bool C::ChoisirCase(_UNIPARAM*) {
    if (!surface) return false;
    work = N(Random100());
    lpi(FLOOR, (work + N(0.9)) / N(100) * (untriedCount - N(1)), qel::InOut(work));
    work = work + N(1);
    work = Entry(untried, work, work);
    return true;
}

// Takes shotToRemove out of the live part of the untried pile; the entry after the new last
// live one holds -1 once entries moved.
bool C::TassePileTrouver(_UNIPARAM*) {
    if (!surface) return false;
    bool found = false;
    for (pilePosition = N(1); !(pilePosition > untriedCount); pilePosition = pilePosition + N(1)) {
        const QelData v = Entry(untried, pilePosition);
        if (v == shotToRemove || Is(v, -1)) {
            found = v > N(0);
            floored = pilePosition;
            break;
        }
    }
    if (!found) return true;
    untriedCount = untriedCount - N(1);
    for (pilePosition = floored; !(pilePosition > untriedCount); pilePosition = pilePosition + N(1)) {
        work = Entry(untried, pilePosition + N(1));
        lpi(SETPILEINDEX, qel::InOut(untried), pilePosition, work);
        if (Is(work, -1)) break;
        if (pilePosition == untriedCount) lpi(SETPILEINDEX, qel::InOut(untried), pilePosition + N(1), -1);
    }
    return true;
}

// A candidate cell: refused outside the grid (work -1), accepted (searching 0) when not shot
// and no other known ship is next to it.
bool C::Regarde(_UNIPARAM*) {
    if (!surface) return false;
    if (cell < N(1) || cell > N(kCells)) {
        work = N(-1);
        return true;
    }
    IndexToLigCol(nullptr);
    ignored = targetMarker;
    YaunBatoContre2(nullptr);
    work = N(0);
    work = Entry(tracking, cell, work);
    if (Is(work, 0) && Is(foundShip, 0)) searching = N(0);
    return true;
}

namespace {
bool Accepted(C& self, const QelData& candidate) {
    self.cell = candidate;
    self.Regarde(nullptr);
    return Is(self.work, 0) && Is(self.foundShip, 0);
}
// Along the row from `base`: base + 1 unless in column 9, then base - 1 unless in column 1.
bool AlongRow(C& self, const QelData& base) {
    self.lastHit = base;
    self.cell = base;
    self.IndexToLigCol(nullptr);
    self.baseColumn = self.column;
    if (self.baseColumn < N(kSide) && Accepted(self, base + N(1))) return true;
    return self.baseColumn > N(1) && Accepted(self, base - N(1));
}
// One pass over the followed ship's candidates.
void FollowTarget(C& self) {
    self.floored = N(0);
    self.lowestHit = N(kCells + 1);
    self.highestHit = N(-1);
    for (int32_t c = 1; c <= static_cast<int32_t>(kCells); ++c) {
        self.work = Entry(self.tracking, N(c), self.work);
        if (self.work == self.targetMarker) {
            self.floored = self.floored + N(1);
            if (N(c) < self.lowestHit) self.lowestHit = N(c);
            if (N(c) > self.highestHit) self.highestHit = N(c);
        }
    }
    const QelData lowest = self.lowestHit, highest = self.highestHit;
    if (!(self.floored < N(2))) {
        if (highest - lowest > N(6)) {
            self.lastHit = lowest;
            if (Accepted(self, lowest + N(kSide)) || Accepted(self, lowest - N(kSide))) return;
            self.lastHit = highest;
            if (Accepted(self, highest + N(kSide))) return;
            Accepted(self, highest - N(kSide));
            return;
        }
        self.foundShip = N(1);
        if (!AlongRow(self, lowest)) AlongRow(self, highest);
        return;
    }
    self.foundShip = N(1);
    const QelData base = self.lastHit;
    if (AlongRow(self, base)) return;
    if (!Accepted(self, base + N(kSide))) Accepted(self, base - N(kSide));
}
}  // namespace

// The shot: a random untried cell away from the known ships, or a neighbour of the followed
// ship's hits. Each search gives up after as many passes as there are untried cells and then
// takes the first untried cell; with none left nothing is shot.
bool C::TirBato(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kTirBato));
    if (!Is(shooter, 1)) return true;
    const int32_t live = qel::Floor(untriedCount);
    if (live < 1) return true;
    const bool random = Is(lastHit, 0) && Is(targetMarker, 0);
    searching = N(1);
    for (int32_t pass = 0; Is(searching, 1) && pass < live; ++pass) {
        if (!random) {
            FollowTarget(*this);
            continue;
        }
        ChoisirCase(nullptr);
        cell = work;
        IndexToLigCol(nullptr);
        ignored = N(kIgnoreNone);
        YaunBatoContre2(nullptr);
        if (Is(foundShip, 0)) searching = N(0);
    }
    if (Is(searching, 1)) {
        cell = Entry(untried, N(1), cell);
        searching = N(0);
    }
    shotToRemove = cell;
    TassePileTrouver(nullptr);
    naval::SendShot(surface, opponent, cell);
    return true;
}

// The target's side: the shot at shotCell, whose own-board entry is in `ship`, answered.
bool C::ReponseTirEnemi(_UNIPARAM*) {
    if (!surface) return false;
    int32_t code = naval::kMiss;
    if (ship > N(0)) {
        lpi(CHECKPILE, fleetList, kFleetSearch, ship, qel::InOut(hitShip));
        lpi(SETPILEINDEX, qel::InOut(ownBoard), shotCell, kMiss);
        lpi(CHECKPILE, ownBoard, kBoardSearch, ship, qel::InOut(work));
        if (!Is(work, 0)) {
            code = naval::kHit;
        } else {
            for (cell = N(1); cell < N(kCells + 1); cell = cell + N(1))
                if (Entry(ownBoard, cell, N(0)) > N(0)) break;
            code = cell < N(kCells + 1) ? naval::kSunk : naval::kLastSunk;
        }
    }
    answer = N(static_cast<double>(code));
    if (code == naval::kLastSunk) lpi(STARTLOGIC, key(kPerdu), kDefeatMs, -1, qel::InOut(timerSlot));
    naval::SendAnswer(surface, opponent, shotCell, answer, hitShip);
    return true;
}

// The shooter's side: the answer booked on the tracking board, the turn handed over 2.5 s later
// unless the opponent's fleet is gone.
bool C::ReponseAMonTir(_UNIPARAM*) {
    if (!surface) return false;
    switch (qel::Case(answer)) {
        case naval::kMiss: lpi(SETPILEINDEX, qel::InOut(tracking), shotCell, kMiss); break;
        case naval::kHit:
            lpi(SETPILEINDEX, qel::InOut(tracking), shotCell, N(kMarkerBase) + hitShip);
            lastHit = shotCell;
            targetMarker = hitShip + N(kMarkerBase);
            break;
        case naval::kSunk:
            RemoveBato(nullptr);
            lastHit = targetMarker = N(0);
            break;
        case naval::kLastSunk:
            lpi(SETPILEINDEX, qel::InOut(tracking), shotCell, kSunkCell);
            lastHit = targetMarker = N(0);
            break;
        default: break;
    }
    if (answer < N(naval::kLastSunk)) lpi(STARTLOGIC, key(kAToiDeJouer), kHandOverMs, -1, qel::InOut(timerSlot));
    return true;
}

// Signal 5: the ships not hit greyed on the own grid, the boards cleaned 5 s later.
bool C::OnClicGoe2(_UNIPARAM*) {
    if (!surface) return false;
    for (cell = N(1); cell < N(kCells + 1); cell = cell + N(1)) {
        ownEntry = Entry(ownBoard, cell, ownEntry);
        if (!(ownEntry > N(0))) continue;
        work = Entry(squares, cell, work);
        red = green = blue = N(0.5);
        for (double channel : {1.0, 2.0, 4.0})
            lpi(STARTANIMCOLOR, work, 21, 0, 0, channel, QelData(), QelData(), QelData(), QelData(), 1, red, green,
                blue, QelData(), 1, 0.1, 1, 1, qel::InOut(timerSlot), QelData());
    }
    lpi(STARTLOGIC, key(kNettoiTou), kCleanMs, -1, qel::InOut(timerSlot));
    return true;
}

// ---------------------------------------------------------------- turns and defeat

// The signal's value when the message is handled is the one acted on; only a player hears.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (Is(isPlayer, 0) || !(qel::Arg(p, 0) == qel::Aid(AID_TRACKER_SIGNAL))) return true;
    switch (qel::Case(signal)) {
        case naval::kStartBattle: PlaceAllBato(nullptr); break;
        case naval::kPlacementOver: shooter = N(0); break;
        case naval::kShot:
            if (!Is(shooter, 0)) break;
            ship = Entry(ownBoard, shotCell, ship);
            ReponseTirEnemi(nullptr);
            break;
        case naval::kAnswer:
            if (Is(shooter, 1)) ReponseAMonTir(nullptr);
            break;
        case naval::kMatchWon: OnClicGoe2(nullptr); break;
        case naval::kTurn:
            if (!Is(shooter, 0)) {
                shooter = N(0);
                break;
            }
            shooter = N(1);
            draw = N(Random100());
            lpi(STARTLOGIC, key(kTirBato), draw < N(50) ? kQuickShotMs : kSlowShotMs, -1, qel::InOut(timerSlot));
            break;
        default: break;
    }
    return true;
}

bool C::AToiDeJouer(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAToiDeJouer));
    naval::SendSignalToBoth(surface, qel::OwnObject(*this), opponent, naval::kTurn);
    return true;
}

bool C::Perdu(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kPerdu));
    NettoiTou(nullptr);
    naval::SendDefeat(surface, match, opponent);
    return true;
}
