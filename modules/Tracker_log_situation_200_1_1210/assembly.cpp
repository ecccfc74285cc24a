// The assembly of catapult 1: the two halves of a piece's move, mounting, the return to the
// stock, the next-piece marker, the completeness test and the dismantling.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::lpi;
using namespace room1210;

bool C::MountedSomewhere(const QelData& piece) const {
    for (QelData C::*position : kMountPosition)
        if (this->*position == piece) return true;
    return false;
}

bool C::OnTheWagon(const QelData& piece) const {
    for (QelData C::*place : kWagonPlaces)
        if (this->*place == piece) return true;
    return false;
}

// The clicked piece leaves every wagon place that holds it and takes its new state.
void C::LeaveWagon(double state) {
    pieceState = QelData(state);
    for (QelData C::*place : kWagonPlaces)
        if (this->*place == clickIndex) this->*place = QelData(0.0);
    lpi(SETPILEINDEX, qel::InOut(pieceStates), clickIndex, pieceState);
}

// The piece fades out in 200 ms; the second half then re-attaches, scales and fades it in. The
// click lock is taken again (a piece moves only inside a click).
bool C::MouvementPiecePhase1(_UNIPARAM*) {
    if (!surface) return false;
    clickLock = QelData(1.0);
    StopOwn(kMouvementPiecePhase1);
    ClickSound();
    lpi(FXSHOWHIDE, movingPiece, 0, 100, 50, 100, kPieceFadeMs, QelData(), QelData());
    StartAfter(kMouvementPiecePhase2, kPieceFadeMs);
    return true;
}

// Reads the moving piece, its destination and its scale when it runs.
bool C::MouvementPiecePhase2(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMouvementPiecePhase2);
    lpi(STARTANIMSCALE, movingPiece, pieceScale, pieceScale, pieceScale, 0, 2, 1, qel::InOut(animationHandle),
        QelData());
    lpi(SETPARENT, movingPiece, destinationParent);
    lpi(SETPOSITION, movingPiece, kPositionMode, 0, 0, 0);
    lpi(FXSHOWHIDE, movingPiece, 1, 100, 50, 100, kPieceFadeMs, QelData(), QelData());
    return true;
}

// The clicked piece goes onto the mount position its caller chose; the caller records it there.
bool C::MontagePiece(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMontagePiece);
    MouvementPiecePhase1(nullptr);
    lpi(SETPARENT, movingPiece, destinationParent);
    lpi(SETPOSITION, movingPiece, kPositionMode, 0, 0, 0);
    LeaveWagon(3);
    return true;
}

bool C::RetourPieceStock(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kRetourPieceStock);
    if (!Is(wagonPosition, 1)) {
        Refusal();
        return true;
    }
    scratchIndex1 = QelData(3.0) * clickIndex - QelData(2.0);
    Take(movingPiece, scratchIndex1);
    scratchIndex3 = scratchIndex1 + QelData(1.0);
    Take(destinationParent, scratchIndex3);
    pieceScale = QelData(1.0);
    MouvementPiecePhase1(nullptr);
    LeaveWagon(1);
    return true;
}

bool C::IndiquePieceSuivante(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kIndiquePieceSuivante);
    Take(scratchObject1, kNextPieceMarker);
    lpi(SETPARENT, scratchObject1, nextMountPosition);
    lpi(SETPOSITION, scratchObject1, kPositionMode, 0, 0, 0);
    return true;
}

// Complete when position p holds piece p for every p; the pieces' click objects then leave the
// scene for good.
bool C::TestCatapulteFinie(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kTestCatapulteFinie);
    for (int32_t p = 1; p <= kMountPositions; ++p)
        if (!Is(this->*kMountPosition[p - 1], p)) return true;
    catapult1Complete = QelData(1.0);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLastPiece + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickObjects.PileEntry(qel::Floor(loopIndex), scratchObject1);
        lpi(KILL, qel::InOut(scratchObject1));
    }
    return true;
}

// Every mounted piece fades out (with the click sound each, unless silent); the mount
// positions are freed and the second half runs 1 ms later.
bool C::DismantleFirstHalf(int32_t ownKey, bool withSound) {
    if (!surface) return false;
    StopOwn(ownKey);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLastPiece + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        if (!MountedSomewhere(loopIndex)) continue;
        scratchIndex1 = QelData(3.0) * loopIndex - QelData(2.0);
        Take(movingPiece, scratchIndex1);
        lpi(FXSHOWHIDE, movingPiece, 0, 100, 50, 100, kDismantleFadeMs, QelData(), QelData());
        if (withSound) ClickSound();
    }
    for (QelData C::*position : kMountPosition) this->*position = QelData(0.0);
    StartAfter(kDemonteCatapultePhase2, 1);
    return true;
}

bool C::DemonteCatapultePhase1_0(_UNIPARAM*) { return DismantleFirstHalf(kDemonteCatapultePhase1_0, false); }
bool C::DemonteCatapultePhase1(_UNIPARAM*) { return DismantleFirstHalf(kDemonteCatapultePhase1, true); }

// Every piece not on the wagon is attached to its stock place again and fades in with code 1
// (a dismantled piece keeps its scale); the marker is shown and goes to mount position 1.
bool C::DemonteCatapultePhase2(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kDemonteCatapultePhase2);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLastPiece + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        if (OnTheWagon(loopIndex)) continue;
        scratchIndex1 = QelData(3.0) * loopIndex - QelData(2.0);
        Take(movingPiece, scratchIndex1);
        scratchIndex3 = scratchIndex1 + QelData(1.0);
        Take(destinationParent, scratchIndex3);
        lpi(SETPARENT, movingPiece, destinationParent);
        lpi(SETPOSITION, movingPiece, kPositionMode, 0, 0, 0);
        lpi(FXSHOWHIDE, movingPiece, 1, 100, 50, 100, kDismantleFadeMs, QelData(), QelData());
        pieceState = QelData(1.0);
        lpi(SETPILEINDEX, qel::InOut(pieceStates), loopIndex, pieceState);
    }
    Take(nextMountPosition, kMountPositionOf);
    StartAfter(kIndiquePieceSuivante, kNextPieceMs);
    Take(scratchObject1, kNextPieceMarker);
    lpi(SHOW, qel::InOut(scratchObject1));
    return true;
}
