// The party floor's occupant and network events: an arrival lights sets 1 to 3 and, in chain
// mode, sends 1 into AID_NET_EVENT of the neighbour cells (up, right, down, left) whose kind is a
// chain kind; a 1 received lights sets 4 to 6, any other value of 0 or more puts them out. The
// chain goes one step: a cell lit through the network passes nothing on.
#include "Tracker_log_party.h"

#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_party;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;

namespace {
constexpr double kHandled = -99;
constexpr int32_t kTargetTracker = 10;  // on a cell's object: its parent is the cell's element
constexpr double kKindDivisor = 10;     // a cell's kind is its AID_4_92 entry / 10, rounded down
constexpr double kChainMode = 1;

// SOUNDSTART2 of an arrival, its handle dropped.
template <class Self>
void ArrivalSound(Self& self, int32_t sound) {
    self.lpi(SOUNDSTART2, self.key(sound), 50, 50, 80, 0, 0, 100, QelData());
}
}  // namespace

bool C::OnChildChanged(_UNIPARAM* p) {
    if (!surface) return false;
    work1 = qel::Arg(p, 1);
    const QelData one(1.0);
    if (!Is(work1, 1)) {
        occupantCount = occupantCount - one;
        return true;
    }
    occupantCount = occupantCount + one;
    AllumePartic1(nullptr);
    AllumePartic2(nullptr);
    AllumePartic3(nullptr);
    if (Is(floorMode, kChainMode)) {
        ArrivalSound(*this, kChainSound);
        CheckNextCells(nullptr);
        TurnOnNextCells(nullptr);
    } else {
        ArrivalSound(*this, kColourSound);
    }
    return true;
}

// Runs for every change message; -99 keeps a handled value from acting again.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(netEvent, 1)) {
        netEvent = QelData(kHandled);
        AllumePartic4(nullptr);
        AllumePartic5(nullptr);
        AllumePartic6(nullptr);
        return true;
    }
    if (netEvent >= QelData(0.0)) {
        netEvent = QelData(kHandled);
        EteintPartic4(nullptr);
        EteintPartic5(nullptr);
        EteintPartic6(nullptr);
    }
    return true;
}

// The neighbours above, to the right, below and to the left, those inside the grid.
bool C::CheckNextCells(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCheckNextCells));
    lpi(CLEANPILE, InOut(nextCells));
    const QelData one(1.0);
    cellRow = (ownCell - one) / columnCount + one;
    cellRow = RoundDown(cellRow);
    cellColumn = ownCell - columnCount * (cellRow - one);
    cellColumn = RoundDown(cellColumn);
    if (cellRow > one) {
        neighbourCell = ownCell - columnCount;
        NextCell(nullptr);
    }
    if (cellColumn < columnCount) {
        neighbourCell = ownCell + one;
        NextCell(nullptr);
    }
    if (cellRow < rowCount) {
        neighbourCell = ownCell + columnCount;
        NextCell(nullptr);
    }
    if (cellColumn > one) {
        neighbourCell = ownCell - one;
        NextCell(nullptr);
    }
    return true;
}

// The neighbour goes into nextCells once for every chain kind that equals its kind.
bool C::NextCell(_UNIPARAM*) {
    if (!surface) return false;
    lpi(RPILEENTRY, floorElement, qel::Aid(AID_4_92), neighbourCell, InOut(work4));
    work4 = work4 / QelData(kKindDivisor);
    work4 = RoundDown(work4);
    const QelData one(1.0);
    for (loopIndex = one; loopIndex < chainKindCount + one; loopIndex = loopIndex + one) {
        chainKinds.PileEntry(qel::Floor(loopIndex), work5);
        if (work4 == work5) nextCells.AddPile(qel::ByValue(neighbourCell));
    }
    return true;
}

// NETSETVALUE of 1 into AID_NET_EVENT of each target cell's element, for every player.
bool C::TurnOnNextCells(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kTurnOnNextCells));
    QelData dropped;
    qel::shared::CountPile(*this, nextCells, dropped, nextCellCount);
    const QelData one(1.0);
    if (!(nextCellCount > QelData(0.0))) return true;
    for (loopIndex = one; loopIndex < nextCellCount + one; loopIndex = loopIndex + one) {
        nextCells.PileEntry(qel::Floor(loopIndex), chainCell);
        lpi(RPILEENTRY, floorElement, qel::Aid(AID_4_714), chainCell, InOut(chainTarget));
        lpi(GETTRACKER, chainTarget, kTargetTracker, InOut(workObject));
        lpi(GETPARENT, workObject, InOut(chainTarget));
        lpi(NETSETVALUE, chainTarget, qel::Aid(AID_NET_EVENT), 1, QelData());
    }
    return true;
}
