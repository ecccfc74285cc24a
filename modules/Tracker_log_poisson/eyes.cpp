// The fish's eyes: a cycle of about two seconds that blinks, looks to a side and back, and puts
// the eyes back in place every thirtieth cycle.
#include "Tracker_log_poisson.h"

#include "creature_eyes.h"
#include "qel/values.h"

using C = CTracker_log_poisson;
using namespace qel::lpi;
using qel::InOut;

namespace {
constexpr double kCyclePeriod = 2003;
constexpr double kBlinkChance = 80;  // a draw below it blinks
constexpr double kBlinkAngle = -120, kBlinkSeconds = 0.1, kBlinkMode = 9;
constexpr double kLookChance = 71;   // a draw below it looks to a side
constexpr double kSmallestLook = 10;
constexpr double kLookBack = 500;    // ms
constexpr double kResetAfter = 29;   // cycles

constexpr qel::shared::Eyes<C> kEyes{.first = &C::eye1, .second = &C::eye2, .angle = &C::lookAngle,
                                     .handle = &C::rotationHandle};

bool Present(const QelData& part) { return !(part == qel::NoObject()); }
}  // namespace

bool C::GestionYeux(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kGestionYeux));
    if (Present(eyelid1) && Present(eyelid2)) Cligne(nullptr);
    if (Present(eye1) && Present(eye2)) {
        RecaleYeux(nullptr);
        RegardeGaucheDroite(nullptr);
    }
    lpi(STARTLOGIC, key(kGestionYeux), kCyclePeriod, -1, QelData());
    return true;
}

bool C::Cligne(_UNIPARAM*) {
    if (!surface) return false;
    targetX = QelData(Random100());
    if (!(targetX < QelData(kBlinkChance))) return true;
    for (QelData* lid : {&eyelid1, &eyelid2})
        lpi(STARTANIMROTATE, *lid, 1, 0, 0, kBlinkAngle, 1, kBlinkSeconds, kBlinkMode, 1, InOut(rotationHandle),
            QelData());
    return true;
}

// An angle from -50 to about 56.5, never less than 10 either way, and the look back 500 ms later.
bool C::RegardeGaucheDroite(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRegardeGaucheDroite));
    targetY = QelData(Random100());
    if (!(targetY < QelData(kLookChance))) return true;
    lookAngle = QelData(1.5) * targetY - QelData(50.0);
    const QelData zero(0.0), smallest(kSmallestLook);
    if (lookAngle > zero && lookAngle < smallest) lookAngle = smallest;
    if (lookAngle > -smallest && lookAngle < zero) lookAngle = -smallest;
    qel::shared::TurnEyes(*this, kEyes, lookAngle);
    lpi(STARTLOGIC, key(kRegardeEnFace), kLookBack, -1, QelData());
    return true;
}

bool C::RegardeEnFace(_UNIPARAM*) { return qel::shared::RegardeEnFace(*this, kEyes, kRegardeEnFace); }

bool C::RecaleYeux(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRecaleYeux));
    eyeResetCount = eyeResetCount + QelData(1.0);
    if (eyeResetCount > QelData(kResetAfter)) {
        eyeResetCount = QelData(0.0);
        lpi(SETPOSITION, eye1, 5, 0, 0, 0);
        lpi(SETPOSITION, eye2, 5, 0, 0, 0);
        lookAngle = QelData(0.0);
    }
    return true;
}
