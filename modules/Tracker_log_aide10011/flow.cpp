// The help of place 10011's flow: loading, reading the editor's progress, the five-second poll,
// taking every panel back and obeying the editor's commands.
#include "Tracker_log_aide10011.h"
#include "help10011_values.h"
#include "qel/values.h"

using C = CTracker_log_aide10011;
using namespace qel::lpi;
using namespace help10011;
using qel::InOut;
using qel::shared::PanelKey;
using qel::shared::PanelMethod;

namespace {
QelData Num(double v) { return QelData(v); }
}  // namespace

// The answer buttons' clicks, whoever the user is; the poll waits for the first InitParam.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, InOut(user));
    userObject = user;
    qel::shared::RegisterAnswers(*this, kPanels, kClicYesNo, loopIndex);
    return true;
}

// positionX := the sum of the editor's progress entries 3 to `last`, read one by one.
void C::SumProgress(double last) {
    loopIndex = Num(0);
    positionX = Num(0);
    for (loopIndex = Num(3); loopIndex < Num(last + 1); loopIndex = loopIndex + Num(1)) {
        lpi(RPILEENTRY, progressObject, qel::Aid(kEditorProgress), loopIndex, InOut(positionY));
        positionX = positionX + positionY;
    }
}

// Hidden and lowered out of the way (a yes raises it back).
void C::LowerAndHide(QelData& object) {
    lpi(HIDE, InOut(object));
    lpi(GETPOSITION, object, 3, InOut(positionX), InOut(positionY), InOut(positionZ));
    lpi(SETPOSITION, object, 3, positionX, positionY - Num(kHiddenDepth), positionZ);
}

// The editor's progress: the raised objects hidden or shown, panel 2 given up when the
// progress is past it, and the poll started again.
bool C::InitParam(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInitParam));
    lpi(RPILEENTRY, progressObject, qel::Aid(kEditorProgress), 2, InOut(progressEntry2));
    if (progressEntry2 == Num(0))
        LowerAndHide(raisedObject2);
    else
        lpi(SHOW, InOut(raisedObject2));
    SumProgress(15);
    if (positionX > Num(13) || progressEntry2 > Num(0)) {
        lpi(SHOW, InOut(raisedObject1));
        panelState2 = Num(kGivenUp);
        lpi(STOPLOGIC, key(PanelKey(2, PanelMethod::Authorise)));
    } else {
        LowerAndHide(raisedObject1);
    }
    lpi(STARTLOGIC, key(kGestion), kPollPeriod, -1, QelData());
    return true;
}

// One poll. While no marker blinks: in the editor's mode 1 panels 2, 3 and 4 each on its own
// rule (a poll may bring out several), else panel 1; a panel whose progress is past is given up.
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    progressMode = qel::AttributeOf(surface, progressObject, kEditorMode);
    const QelData one(1.0);
    if (!(blinkCount1 < one) || !(blinkCount2 < one) || !(blinkCount3 < one) || !(blinkCount4 < one)) return true;
    auto idle = [](const QelData& state, const QelData& request) {
        return state == Num(qel::shared::kPanelAllowed) && request == Num(0);
    };
    auto bringOut = [this](QelData& request, bool (C::*move)(_UNIPARAM*)) {
        request = Num(qel::shared::kRequestOut);
        (this->*move)(nullptr);
    };
    auto giveUp = [this](QelData& state, int32_t panel) {
        state = Num(kGivenUp);
        lpi(STOPLOGIC, key(PanelKey(panel, PanelMethod::Authorise)));
    };
    // Drawn into positionX, then compared strictly.
    auto draw = [this](double below) {
        positionX = Num(Random100());
        return positionX < Num(below);
    };
    if (progressMode == one) {
        if (idle(panelState2, moveRequest2) && draw(60)) {
            SumProgress(13);
            if (positionX == Num(11))
                bringOut(moveRequest2, &C::MovePanel2);
            else
                giveUp(panelState2, 2);
        }
        if (idle(panelState3, moveRequest3)) {
            if (!(progressEntry2 == Num(0)))
                giveUp(panelState3, 3);
            else if (draw(20))
                bringOut(moveRequest3, &C::MovePanel3);
        }
        if (idle(panelState4, moveRequest4)) {
            if (!(progressEntry2 == Num(0)))
                giveUp(panelState4, 4);
            else if (draw(20))
                bringOut(moveRequest4, &C::MovePanel4);
        }
    } else if (idle(panelState1, moveRequest1) && panelState2 > Num(9)) {
        if (!(progressEntry2 == Num(0)))
            giveUp(panelState1, 1);
        else if (draw(40))
            bringOut(moveRequest1, &C::MovePanel1);
    }
    return true;
}

bool C::HidePanels(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::TakeBackPanels(*this, kPanels);
    return true;
}

// The editor's command, obeyed while its lock is 0; at most one per run, then -1.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(qel::AttributeOf(surface, progressObject, kEditorLock) == Num(0))) return true;
    auto takeBack = [this](QelData& request, bool (C::*move)(_UNIPARAM*), QelData& count) {
        request = Num(qel::shared::kRequestBack);
        (this->*move)(nullptr);
        return count > Num(0);
    };
    // A blink still running ends at its next hide step.
    const QelData ending(9999.0);
    if (helpCommand == Num(kReadProgress)) {
        InitParam(nullptr);
        helpCommand = Num(kObeyed);
    }
    if (helpCommand == Num(kTakeBackFirst)) {
        if (takeBack(moveRequest1, &C::MovePanel1, blinkCount1)) blinkCount1 = ending;
        helpCommand = Num(kObeyed);
    }
    if (helpCommand == Num(kTakeBackOthers)) {
        takeBack(moveRequest2, &C::MovePanel2, blinkCount2);
        takeBack(moveRequest3, &C::MovePanel3, blinkCount3);
        takeBack(moveRequest4, &C::MovePanel4, blinkCount4);
        for (QelData* count : {&blinkCount2, &blinkCount3, &blinkCount4})
            if (*count > Num(0)) *count = ending;
        helpCommand = Num(kObeyed);
    }
    return true;
}
