// The club player's activity loop: entering by the hour, the room's player count and a chance,
// then walking or dancing and looking about, chat lines, and leaving.
#include "club_script.h"
#include "qelwin32/win32.h"

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    switch (Case(state)) {
        case vp::kAbsent:
            Absent();
            break;
        case vp::kWalk:
            if (!(nextState == state)) {
                state = nextState;
            } else if (walkHandle.GetDoubleValue() == 0) {
                BougeDeLa(nullptr);
            } else {
                Base(scratch) = QelData(Random100());
                if (Base(scratch).GetDoubleValue() < 60) {
                    lpi(STOPDEX, InOut(walkHandle));
                    SortieDexAller(nullptr);
                }
            }
            break;
        case vp::kLook:
            Look();
            break;
        default:
            break;
    }
    // Present (an avatar that left, here or in a nested run, keeps the delay of its leave).
    if (state.GetDoubleValue() != 0 && nextState.GetDoubleValue() != 0)
        vp::RestartLoop(*this, joueurMember, kGestion, 1000 + 100 * Random100());
    return true;
}

void C::Absent() {
    if (!vp::CountPlayers(*this, joueurMember, roomObject)) return;
    const int32_t hour = qelwin32::localtime(qelwin32::time(nullptr)).tm_hour;
    Base(hourOfDay) = QelData(static_cast<double>(hour));
    talkAllowed = kOne;
    Base(activityPercent) = QelData(kHourChance[hour]);
    talkAllowed = kHourTalk[hour] ? kOne : kZero;
    Base(activityPercent) = QelData(Base(activityPercent).GetDoubleValue() *
                                    (vp::kFullRoom - Base(playerCount).GetDoubleValue()) / vp::kFullRoom);
    Base(scratch) = QelData(Random100());
    if (!(Base(scratch).GetDoubleValue() <
          appearChance.GetDoubleValue() * Base(activityPercent).GetDoubleValue() / 100))
        return;
    if (!vp::DrawSlot(*this, joueurMember, identitiesPerBlock, identitySlot)) return;
    state = vp::StateValue(vp::kWalk);
    nextState = vp::StateValue(vp::kWalk);
    vp::Appear(*this, joueurMember, identitySlot, identityBlock, identitiesPerBlock, roomObject);
}

// Leaves 5 times in 100; else looks about and may say a chat line.
void C::Look() {
    Base(scratch) = QelData(Random100());
    if (Base(scratch).GetDoubleValue() < 5) {
        nextState = vp::StateValue(vp::kAbsent);
        state = vp::StateValue(vp::kAbsent);
        vp::Disappear(*this, roomObject);
        vp::RestartLoop(*this, joueurMember, kGestion, 10000 + 100 * Random100());
        return;
    }
    if (!(nextState == state)) {
        state = nextState;
    } else if (lookFlag.GetDoubleValue() == 0) {
        RegardeLa(nullptr);
    }
    Base(scratch) = QelData(Random100());
    if (!(talkAllowed.GetDoubleValue() > 0 && Base(scratch).GetDoubleValue() < 30)) return;
    vp::DrawLine(*this, joueurMember);
    lpi(SHOWOUTPUTENCENTRY, key(kChatTable), Base(scratch));
}
