// The newcomer's yes and no: a no takes the panel back and makes it wait twice as long; a yes
// takes every idle panel back, shows the panel's label, blinks its marker, holds the panel for
// ten seconds and, where there is a place to show, turns the camera onto it.
#include "Tracker_log_aidenouveau.h"
#include "newcomer_values.h"
#include "qel/values.h"

using C = CTracker_log_aidenouveau;
using namespace qel::lpi;
using qel::shared::PanelKey;
using qel::shared::PanelMethod;

bool C::ClicYesNo(_UNIPARAM*) {
    if (!surface) return false;
    QelData C::*const delays[] = {&C::authoriseDelay1, &C::authoriseDelay2, &C::authoriseDelay3, &C::authoriseDelay4};
    qel::shared::AnswerPanels(
        *this, newcomer::kPanels, clickValue, answerIndex, &C::HidePanels,
        [&](int32_t n) { this->*delays[n - 1] = QelData(newcomer::kLongReadmission); }, [&](int32_t n) { Guide(n); });
    return true;
}

void C::Guide(int32_t n) {
    const qel::shared::HelpPanels<C>& f = newcomer::kPanels;
    auto hold = [&] { qel::shared::Readmit(*this, f, n, newcomer::kGuidanceHold); };
    auto notHere = [&] { return scratchObject == progressObject; };
    switch (n) {
        case 1:
            stepTexts.PileEntry(qel::Floor(helpStep + QelData(1.0)), labelText1);
            ShowLabel(labelText1);
            qel::shared::StartBlink(*this, f, 1, blinkPeriod);
            hold();
            panelPile1.PileEntry(newcomer::kCameraTargetEntry, scratchObject);
            if (!notHere() && stepIsNext == QelData(1.0) && !(ownStep == QelData(3.0)) && !(ownStep == QelData(4.0)))
                AimCamera();
            break;
        case 2:
            blinkCount2 = QelData(1.0);
            FindNearestPair();
            lpi(STARTLOGIC, key(PanelKey(2, PanelMethod::Blink)), blinkPeriod, -1, QelData());
            hold();
            ShowLabel(labelText2);
            panelPile2.PileEntry(qel::Floor(QelData(2.0) + QelData(2.0) * nearestPair), scratchObject);
            if (!notHere()) AimCamera();
            break;
        default: {
            qel::shared::StartBlink(*this, f, n, blinkPeriod);
            hold();
            ShowLabel(n == 3 ? labelText3 : labelText4);
            (n == 3 ? panelPile3 : panelPile4).PileEntry(newcomer::kCameraTargetEntry, scratchObject);
            if (!notHere()) AimCamera();
            break;
        }
    }
}

// The pair of panel 2 whose camera target is nearest to the user; the first of equal
// distances, and pair 1 when there is none nearer than the start distance.
void C::FindNearestPair() {
    panelPile2.PileEntry(newcomer::kPairCountEntry, pairCount);
    playerFlag = QelData(newcomer::kNoPairYet);
    nearestPair = QelData(1.0);
    for (loopIndex = QelData(1.0); loopIndex < pairCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        panelPile2.PileEntry(qel::Floor(QelData(2.0) + QelData(2.0) * loopIndex), scratchObject);
        lpi(GETDISTANCE2D, userObject, scratchObject, qel::InOut(drawValue));
        if (drawValue < playerFlag) {
            playerFlag = drawValue;
            nearestPair = loopIndex;
        }
    }
}

void C::ShowLabel(const QelData& text) {
    lpi(DISPLAYLABEL, 20, qel::NoId(), text, qel::NoId(), -100, 50, 16777215, 0.5, 0.75, 8, 9888);
}

// The camera onto the target in scratchObject (reset first when it still shows an earlier one),
// the target nudged along x, and the camera given back 9.2 s later.
void C::AimCamera() {
    if (cameraMoved == QelData(1.0)) lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, 0, 0, 2, 0, 0);
    cameraMoved = QelData(1.0);
    lpi(SETCAMERA, scratchObject, 0, 0, 0, scratchObject, 0, 0, 200, 0.5, 0, 1, 2.5, 0);
    lpi(STARTANIMTRANSLATE2, scratchObject, 70, 0, 0, 5, 10, 2, QelData(), QelData());
    lpi(STARTLOGIC, key(kRecallCamera), newcomer::kCameraRecall, -1, QelData());
}
