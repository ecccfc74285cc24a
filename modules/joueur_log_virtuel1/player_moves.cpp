// The virtual player's walks and turns: to a destination or after its guide, and looking about.
#include "player_script.h"

namespace {
// A guide naming this walks nowhere: a new destination is drawn.
constexpr double kNoGuideTarget = 99;
}  // namespace

bool C::BougeDeLa(_UNIPARAM*) {
    if (!surface) return false;
    QelData* m = joueurMember;
    Base(scratch) = QelData(Random100());
    Base(target) = qel::AttributeOf(surface, guideObject, aid::AID_1_748);
    if (guideObject == NoObject() || Base(target) == QelData(kNoGuideTarget) || Base(scratch).GetDoubleValue() < 20) {
        vp::DrawDestination(*this, m, destinationPile, walkDraw, 4);
        vp::PickWalkAnimation<C>(m);
        vp::StartWalk(*this, m, walkHandle, kSortieDexAller);
        return true;
    }
    Base(target) = qel::AttributeOf(surface, guideObject, aid::AID_1_748);
    if (Base(target).IsObject() && !(Base(target) == NoObject())) {
        Base(animationPile).PileEntry(vp::kWalkAnimation, Base(pickedAnimation));
        vp::StartWalk(*this, m, walkHandle, kSortieDexAller);
    }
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
