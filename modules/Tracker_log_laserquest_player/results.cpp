// The laser-quest player's messages and the end of a game: its own score to the master, the wait
// for every score, the ranking and the results list, cleared after a while.
#include "Tracker_log_laserquest_player.h"
#include "laser_quest_exchange.h"
#include "qel/values.h"

using C = CTracker_log_laserquest_player;
using namespace qel::lpi;
using namespace qel::shared::laser_quest;
using qel::InOut;

namespace {
QelData Num(double v) { return QelData(v); }
constexpr double kWhite = 16777215, kBlue = 255, kHeadingColour = 255 * 65536 + 100 * 256 + 100;
constexpr double kScoresPoll = 2007;
}  // namespace

// 32 a game starts, 33 it ends (high), 34 a hit made, 35 a hit taken (low, with the points).
bool C::Messages(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMessages);
    const int32_t n = qel::Case(messageNumber);
    if (n < 32 || n > 35) return true;
    const double y = n <= 33 ? 0.8 : 0.3;
    lpi(DISPLAYLABEL, 7, qel::NoId(), messageNumber, qel::NoId(), -100, 70, kWhite, 0.5, y, 8, 9000);
    if (n == 34) lpi(DISPLAYNUMBER, 8, pointsPerHit, numberSize, kBlue, 0.5, 0.2, 8, 3000);
    if (n == 35) {
        workNumber = -pointsLostPerHit;
        lpi(DISPLAYNUMBER, 8, workNumber, numberSize, kBlue, 0.5, 0.2, 8, 3000);
    }
    return true;
}

// The own score into the master's relay slot of the own roster position (1 to 10).
bool C::FinPartie(_UNIPARAM*) {
    if (!surface) return false;
    const QelData self = qel::OwnObject(*this);
    for (scanIndex = Num(1); scanIndex < playerCount + Num(1); scanIndex = scanIndex + Num(1)) {
        players.PileEntry(qel::Floor(scanIndex), entryObject);
        if (!(entryObject == self) || !(passive == Num(0))) continue;
        ownIndex = scanIndex;
        const int32_t position = qel::Case(scanIndex);
        if (position >= 1 && position <= kRelaySlotCount)
            lpi(NETSETVALUE, masterObject, qel::Aid(kRelaySlots[static_cast<size_t>(position - 1)]), score, QelData());
    }
    return true;
}

// Waits, polling every 2007 ms, until the scores are in: one per roster position that has a
// relay slot, so a roster beyond ten does not wait for scores nobody can send.
bool C::CheckScores(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kCheckScores);
    QelData awaited = playerCount;
    if (awaited > Num(kRelaySlotCount)) awaited = Num(kRelaySlotCount);
    if (scoresReceived >= awaited) {
        scoresReceived = Num(0);
        GereScores(nullptr);
    } else {
        StartOwn(kCheckScores, Num(kScoresPoll));
    }
    return true;
}

// Rank: 1 + the players strictly above; list position: the rank, then roster order among equals.
bool C::GereScores(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kGereScores);
    const QelData end = playerCount + Num(1);
    for (scanIndex = Num(1); scanIndex < end; scanIndex = scanIndex + Num(1)) {
        scores.PileEntry(qel::Floor(scanIndex), workA);
        workRank = Num(1);
        workPosition = Num(1);
        for (compareIndex = Num(1); compareIndex < end; compareIndex = compareIndex + Num(1)) {
            scores.PileEntry(qel::Floor(compareIndex), workB);
            if (!(compareIndex == scanIndex) && workB > workA) {
                workRank = workRank + Num(1);
                workPosition = workPosition + Num(1);
            }
            if (compareIndex < scanIndex && workB == workA) workPosition = workPosition + Num(1);
        }
        lpi(SETPILEINDEX, InOut(ranks), scanIndex, workRank);
        lpi(SETPILEINDEX, InOut(order), workPosition, scanIndex);
    }
    AffichResult(nullptr);
    return true;
}

// The list: a heading, a row per player in list order (the own row in blue, a score that never
// came with text 3204 in place of the rank), a closing row; cleared resultsMillis later.
bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    const QelData e;
    lpi(LISTINIT, -1, e);
    lpi(LISTINIT, 0, 10);
    lpi(LISTSETFORMAT, 0, kHeadingColour, 7, 0);
    for (int32_t column = 1; column <= 3; ++column) lpi(LISTSETFORMAT, column, kWhite, 7, 0);
    lpi(LISTADDENTRY, 6, 100, 3201, 3202, 30004);
    lpi(LISTADDENTRY, 3, 30, e, e, e);
    for (workPosition = Num(1); workPosition < playerCount + Num(1); workPosition = workPosition + Num(1)) {
        order.PileEntry(qel::Floor(workPosition), rowPlayer);
        ranks.PileEntry(qel::Floor(rowPlayer), rowRank);
        players.PileEntry(qel::Floor(rowPlayer), entryObject);
        scores.PileEntry(qel::Floor(rowPlayer), workNumber);
        workA = Num(rowPlayer == ownIndex ? kBlue : kWhite);
        lpi(LISTSETFORMAT, 1, workA, 7, 0);
        lpi(LISTSETFORMAT, 2, workA, 1, 0);
        lpi(LISTSETFORMAT, 3, workA, 1, 0);
        if (!(workNumber == Num(kScoreMissing)))
            lpi(LISTADDENTRY, 4, 80, rowRank, entryObject, workNumber);
        else
            lpi(LISTADDENTRY, 7, 80, 3204, entryObject, workNumber);
    }
    lpi(LISTADDENTRY, 3, 60, e, e, e);
    lpi(LISTSHOW);
    StartOwn(kEffaceResult, resultsMillis);
    return true;
}

bool C::EffaceResult(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kEffaceResult);
    lpi(LISTINIT, -1, QelData());
    return true;
}
