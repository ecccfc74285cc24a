// The virtual clock and the handler of value changes: the action protocol, small events and
// experience gains.
#include "situation_log.h"

#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

namespace {
// Advances the virtual clock and reacts to changed attributes. For an action, OnValueChanged
// copies the arguments into working members, prepares them by mode, runs the method filed under
// the action number and resets the request. Signals and experience gains take shorter paths
// through the same handler.
constexpr double kLeavePlace = 1000;
}  // namespace

bool C::circadien(_UNIPARAM*) {
    if (!surface) return false;
    lpi(DTEMPS, 1, clockStamp, qel::InOut(scratchValue1));
    // chrono grows without wrapping; the time of day is what remains after whole days are taken
    // off. At 2.25 day lengths, two days are removed and a quarter of a day is left.
    chrono = ByValue(chrono) + scratchValue1;
    QelData days;
    lpi(FLOOR, chrono / QelData(kDayLength), qel::InOut(days));
    scratchValue2 = days;
    timeOfDay = ByValue(chrono) - QelData(kDayLength) * scratchValue2;
    lpi(SETVIRTUALCLOCK, timeOfDay);
    // Renewed after the elapsed time was added, so the next call counts on from here.
    lpi(TIME, qel::InOut(clockStamp));
    lpi(UPDATEENERGY, 6);
    return true;
}

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& changed = qel::Arg(p, 0);
    if (changed == Aid(qel::aid::AID_ACTION)) {
        // The called methods read these working copies, because the request members are cleared at
        // the end.
        actionRequester = ByValue(actionArg2);
        actionArgument = ByValue(actionArg1);
        // An action number without a method runs nothing, rather than the previous action's method again.
        if (!pileActionKid.PileEntry(Floor(action), actionMethodKey)) actionMethodKey = NoId();
        // The mode is its number truncated: 0 for a mode never written, nothing for the -99 of a reset.
        switch (Case(actionMode)) {
            case 0:  // travel of the requester
                targetPlace = ByValue(actionPlace);
                // This place value means leaving the situation: ChangementSituation runs here and
                // the filed method is suppressed further down.
                if (Is(ByValue(actionPlace), kLeavePlace)) {
                    NewLieuMAJ(nullptr);
                    ChangementSituation(nullptr);
                } else if (!(actionRequester.GetValue(surface, Aid(qel::aid::AID_PLAYER_MOUNT)) == NoObject())) {
                    // A requester with a mount is not moved; PasPoss is run instead.
                    PasPoss(nullptr);
                } else {
                    lpi(SETFANTOME, actionRequester, -1, -1, -1, 1);
                    NewLieuMAJ(nullptr);
                    // The transit scenery and the hiding of objects concern the local user's view,
                    // so other requesters just receive an action number.
                    if (actionRequester == localUser) {
                        lpi(SHOW, qel::InOut(transitScenery));
                        hideAll(nullptr);
                        lpi(SETPARENT, actionRequester, actionArgument);
                        lpi(SETPOSITION, actionRequester, 5, 0, 0, 0);
                        actionRequester.SetValue(surface, Aid(qel::aid::AID_ACTION_ARG1), actionArgument);
                        actionRequester.SetValue(surface, Aid(qel::aid::AID_ACTION), QelData(8.0));
                    } else {
                        actionRequester.SetValue(surface, Aid(qel::aid::AID_ACTION), QelData(12.0));
                    }
                    actionRequester.SetValue(surface, Aid(qel::aid::AID_1_496), targetPlace);
                }
                break;
            case 1:  // tracker ambience and music
                ambienceRequester = ByValue(actionSender);
                // The mode number itself, 1 or 2, serves as the request that changeMusic compares
                // with its state.
                musicRequest = ByValue(actionMode);
                break;
            case 2:  // music with pattern channels
                musicRequest = ByValue(actionMode);
                patternValue = ByValue(actionPatternValue);
                actionFlag = QelData(0.0);
                break;
            case 3:  // help
                helpContext = ByValue(helpContextRequest);
                helpContextRequest = QelData(0.0);
                break;
            default: break;
        }
        if (Is(ByValue(actionPlace), kLeavePlace)) actionMethodKey = NoId();
        ExecuteMethode(static_cast<uint32_t>(actionMethodKey.GetKID()), nullptr);
        // Entry 3 is the new-place method, by the order in which LogicActivate fills the pile.
        if (Is(ByValue(action), 3) && !Is(ByValue(actionPlace), kLeavePlace))
            lpi(FXSHOWHIDE, actionRequester, 1, 0, 50, 120, 1000, fadeInArg1, fadeInArg2);
        // Plain assignments: the reset posts no message.
        actionArg2 = NoObject();
        actionArg1 = NoObject();
        action = QelData(0.0);
        // Matches no case above, so a later action that sets no mode prepares nothing.
        actionMode = QelData(-99.0);
        actionPlace = QelData(0.0);
        actionSender = NoObject();
    }
    if (changed == Aid(qel::aid::AID_BASIC_SIGNAL)) {
        // A signal of 100 is still an external event, while 101 goes to CheckPocheMain and is not
        // cleared here.
        if (ByValue(basicSignal) > QelData(100.0)) {
            CheckPocheMain(nullptr);
        } else {
            externalEvent = ByValue(basicSignal);
            basicSignal = QelData(0.0);
            ActuEvFromExt(nullptr);
        }
    }
    if (changed == Aid(qel::aid::AID_3_479)) MajXp(nullptr);
    return true;
}
