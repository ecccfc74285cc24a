// The club player's walks between the spots, its dances and its turns; each ending runs the
// loop at once.
#include "club_script.h"

namespace {
// A dance: the usual one played 3 + draw ÷ 20 times; below 25 one played once, below 50 one
// played 3 times.
constexpr int32_t kDanceOnce = 23, kDanceUsual = 32, kDanceThrice = 37;
// Near the room's origin the avatar walks away first.
constexpr double kNearOrigin = 150;
}  // namespace

bool C::Free() const { return danceHandle == QelData(0.0) || danceHandle == QelData(-1, IDT_KID); }

void C::RunLoopNow() {
    lpi(STOPLOGIC, key(kGestion));
    Gestion(nullptr);
}

bool C::BougeDeLa(_UNIPARAM*) {
    if (!surface) return false;
    QelData* m = joueurMember;
    Base(scratch) = QelData(Random100());
    lpi(GETDISTANCE2D, qel::OwnObject(*this), roomObject, InOut(Base(secondScratch)));
    const bool walk = Base(secondScratch).GetDoubleValue() < kNearOrigin || Base(scratch).GetDoubleValue() < 10;
    if (walk && Free()) {
        vp::DrawDestination(*this, m, destinationPile, walkDraw, 4);
        vp::PickWalkAnimation<C>(m);
        vp::StartWalk(*this, m, walkHandle, kSortieDexAller);
    } else if (Free()) {
        Base(scratch) = QelData(Random100());
        const double draw = Base(scratch).GetDoubleValue();
        Base(pickValue) = QelData(double{kDanceUsual});
        lpi(FLOOR, draw / 20, InOut(Base(secondScratch)));
        Base(playCount) = QelData(3 + Base(secondScratch).GetDoubleValue());
        if (draw < 25) {
            Base(pickValue) = QelData(double{kDanceOnce});
            Base(playCount) = kOne;
        } else if (draw < 50) {
            Base(pickValue) = QelData(double{kDanceThrice});
            Base(playCount) = QelData(3.0);
        }
        Base(animationPile).PileEntry(Floor(Base(pickValue)), Base(pickedAnimation));
        lpi(STARTANIM, Base(pickedAnimation), 1, 0, 1, Base(playCount), 1, InOut(danceHandle), key(kSortieAnimDanse));
    }
    return true;
}

// After a dance or a walk: walking again, or looking about 5 times in 100.
bool C::SortieAnimDanse(_UNIPARAM*) {
    if (!surface) return false;
    danceHandle = kZero;
    nextState = vp::StateValue(vp::kWalk);
    Base(scratch) = QelData(Random100());
    if (Base(scratch).GetDoubleValue() < 5) nextState = vp::StateValue(vp::kLook);
    RunLoopNow();
    return true;
}

bool C::SortieDexAller(_UNIPARAM*) {
    if (!surface) return false;
    vp::EndWalk(*this, joueurMember, walkHandle, nextState, vp::kWalk, vp::kLook, 5);
    RunLoopNow();
    return true;
}

bool C::RegardeLa(_UNIPARAM*) {
    if (!surface) return false;
    vp::Look(*this, joueurMember, lookFlag, kSortieRegarde);
    RunLoopNow();
    return true;
}

// After a turn, always walking again. An avatar that left while turning keeps the delay of its
// leave: the loop's run would start the stopped timer again only on an entry, and the avatar
// would then never come back.
bool C::SortieRegarde(_UNIPARAM*) {
    if (!surface) return false;
    lookFlag = kZero;
    vp::Stand(*this, joueurMember);
    nextState = vp::StateValue(vp::kWalk);
    if (Case(state) != vp::kAbsent) RunLoopNow();
    return true;
}
