// The help of place 10011's yes and no: a no takes the panel back; a yes takes every idle panel
// back, blinks the panel's marker and, by panel, raises and shows an object, puts the avatar at
// the progress object and re-admits the other panel of the pair 1 and 3 after 5.2 s.
#include "Tracker_log_aide10011.h"
#include "help10011_values.h"
#include "qel/values.h"

using C = CTracker_log_aide10011;
using namespace qel::lpi;
using namespace help10011;
using qel::InOut;

bool C::ClicYesNo(_UNIPARAM*) {
    if (!surface) return false;
    scratchObject = clickValue;
    qel::shared::AnswerPanels(
        *this, kPanels, scratchObject, answerIndex, &C::HidePanels, [](int32_t) {},
        [this](int32_t n) {
            switch (n) {
                case 1:
                    qel::shared::StartBlink(*this, kPanels, 1, blinkPeriod);
                    MoveAvatar();
                    qel::shared::Readmit(*this, kPanels, 3, kCrossReadmission);
                    break;
                case 2:
                    Raise(raisedObject1, raisedFlag1);
                    qel::shared::StartBlink(*this, kPanels, 2, blinkPeriod);
                    MoveAvatar();
                    break;
                case 3:
                    qel::shared::StartBlink(*this, kPanels, 3, blinkPeriod);
                    qel::shared::Readmit(*this, kPanels, 1, kCrossReadmission);
                    break;
                default:
                    Raise(raisedObject2, raisedFlag2);
                    qel::shared::StartBlink(*this, kPanels, 4, blinkPeriod);
                    MoveAvatar();
                    break;
            }
        });
    return true;
}

// Raised back by the depth InitParam lowered it, once and only while the progress allows;
// shown in every case.
void C::Raise(QelData& object, QelData& flag) {
    if (flag == QelData(0.0) && progressEntry2 == QelData(0.0)) {
        lpi(GETPOSITION, object, 3, InOut(positionX), InOut(positionY), InOut(positionZ));
        lpi(SETPOSITION, object, 3, positionX, positionY + QelData(kHiddenDepth), positionZ);
        flag = QelData(1.0);
    }
    lpi(SHOW, InOut(object));
}

// The avatar under the progress object, at its origin.
void C::MoveAvatar() {
    lpi(SETPARENT, userObject, progressObject);
    lpi(SETPOSITION, userObject, 5, 0, 0, 0);
}
