// The place-501 player's activity loop: entering by the player count, the hour and a chance,
// then standing, walking and looking about, and leaving by hiding.
#include "player501_script.h"
#include "qelwin32/win32.h"

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    switch (Case(state)) {
        case vp::kAbsent:
            Absent();
            break;
        case vp::kIdle:
            vp::IdleStep(*this, joueurMember, state, nextState);
            break;
        case vp::kWalk:  // a walk to a spot is never cut short
            vp::WalkStep(*this, joueurMember, state, nextState, walkHandle, !(walkKind == QelData(kToSpot)));
            break;
        case vp::kLook:
            Look();
            break;
        default:
            break;
    }
    return true;
}

void C::Absent() {
    if (!vp::CountPlayers(*this, joueurMember, roomObject)) return;
    const int32_t hour = qelwin32::localtime(qelwin32::time(nullptr)).tm_hour;
    Base(hourOfDay) = QelData(static_cast<double>(hour));
    Base(activityPercent) = QelData(kHourChance[hour]);
    Base(scratch) = QelData(Random100());
    if (!(Base(scratch).GetDoubleValue() <
          appearChance.GetDoubleValue() * Base(activityPercent).GetDoubleValue() / 100))
        return;
    if (!vp::DrawSlot(*this, joueurMember, identitiesPerBlock, identitySlot)) return;
    state = vp::StateValue(vp::kWalk);
    nextState = vp::StateValue(vp::kWalk);
    vp::Appear(*this, joueurMember, identitySlot, identityBlock, identitiesPerBlock, roomObject);
    vp::RestartLoop(*this, joueurMember, kGestion, Random100() * 20 + 2000);
}

// Leaves once in 100 runs, by hiding where it stands; else looks about.
void C::Look() {
    Base(scratch) = QelData(Random100());
    if (Base(scratch).GetDoubleValue() < 1) {
        nextState = vp::StateValue(vp::kAbsent);
        lpi(HIDE, qel::OwnObject(*this));
        vp::RestartLoop(*this, joueurMember, kGestion, Random100() * 100 + 10000);
        return;
    }
    if (!vp::TakeAskedState(*this, state, nextState) && lookFlag.GetDoubleValue() == 0) RegardeLa(nullptr);
}
