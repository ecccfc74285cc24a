// The place-501 player's walks, to the nearest attracting object's spot or to a destination,
// and its turns.
#include "player501_script.h"

// Each attracting object takes part in a search 80 times in 100; of two spots at the same
// distance the first found stays chosen.
bool C::BougeDeLa(_UNIPARAM*) {
    if (!surface) return false;
    QelData* m = joueurMember;
    Base(target) = kZero;
    guideObject = NoObject();
    walkKind = QelData(kToDestination);
    bestDistance = QelData(kFarthest);
    for (Base(searchIndex) = kOne; Base(searchIndex).GetDoubleValue() < clickableCount.GetDoubleValue() + 1;
         Base(searchIndex) = QelData(Base(searchIndex).GetDoubleValue() + 1)) {
        Base(scratch) = QelData(Random100());
        if (!(Base(scratch).GetDoubleValue() < 80)) continue;
        clickables.PileEntry(Floor(Base(searchIndex)), candidate);
        candidateSpot = qel::AttributeOf(surface, candidate, aid::AID_1_748);
        if (!(candidateSpot.IsObject() && !(candidateSpot == NoObject()))) continue;
        lpi(GETDISTANCE2D, qel::OwnObject(*this), candidateSpot, InOut(Base(scratch)));
        if (Base(scratch).GetDoubleValue() < bestDistance.GetDoubleValue()) {
            guideObject = candidate;
            Base(target) = candidateSpot;
            walkKind = QelData(kToSpot);
            bestDistance = Base(scratch);
        }
    }
    if (walkKind == QelData(kToSpot)) {
        walkDraw = objectWalkValue;
    } else {
        vp::DrawDestination(*this, m, destinationPile, walkDraw, kDestinations);
        Base(pickValue) = QelData(double{vp::kWalkAnimation});
    }
    Base(animationPile).PileEntry(vp::kWalkAnimation, Base(pickedAnimation));
    vp::StartWalk(*this, m, walkHandle, kSortieDexAller);
    return true;
}

bool C::SortieDexAller(_UNIPARAM*) {
    if (!surface) return false;
    vp::EndWalk(*this, joueurMember, walkHandle, nextState);
    return true;
}

bool C::RegardeLa(_UNIPARAM*) {
    if (!surface) return false;
    vp::Look(*this, joueurMember, lookFlag, kSortieRegarde);
    return true;
}

bool C::SortieRegarde(_UNIPARAM*) {
    if (!surface) return false;
    vp::EndLook(*this, joueurMember, lookFlag, nextState);
    return true;
}
