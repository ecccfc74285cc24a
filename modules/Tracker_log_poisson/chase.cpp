// The fish's chase of its marker and its watchdog.
#include "Tracker_log_poisson.h"

#include "qel/values.h"

using C = CTracker_log_poisson;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr double kBehind = 90;  // degrees: a marker further round is behind the fish
constexpr double kRemoved = -2;  // what INFO reports of a start-up parent that is gone
constexpr double kWatchdogPeriod = 1007;
}  // namespace

// A speed drawn between the two, the turn to face the marker (braking first when it is behind)
// and the pursuit, whose end starts the next cycle.
bool C::Chasse(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kChasse));
    huntAcceleration = qel::ByValue(acceleration);
    work = QelData(Random100());
    huntSpeed = minSpeed + (maxSpeed - minSpeed) * work / QelData(100.0);
    const QelData own = OwnObject(*this);
    lpi(GETROTATIONANGLE2, own, target, 0, 1, 0, 0, InOut(targetAngle));
    if (targetAngle < QelData(-kBehind) || targetAngle > QelData(kBehind)) {
        brakingAcceleration = huntSpeed * huntSpeed / cellMargin / QelData(2.0);
        if (huntAcceleration < brakingAcceleration) huntAcceleration = brakingAcceleration;
    }
    turnDuration = huntSpeed / huntAcceleration;
    lpi(STARTANIMROTATE, own, 0, 1, 0, targetAngle, 1, turnDuration, 2, 1, InOut(rotationHandle), QelData());
    lpi(HUNT, own, target, huntSpeed, huntAcceleration, huntOption, key(kRepositCible));
    return true;
}

// Removal when the start-up parent is reported gone (the engine defers the fish's own removal
// until this run is over, so the run goes on); back to start-up when the cell the last cycle
// began in is no longer of an allowed type; and again in a second.
bool C::Verifie(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kVerifie));
    lpi(INFO, homeParent, InOut(targetX));
    if (targetX == QelData(kRemoved)) {
        lpi(KILL, InOut(target));
        lpi(KILL, OwnObject(*this));
    }
    CellType(previousCell);
    typeAllowed = QelData(0.0);
    for (typeIndex = QelData(1.0); typeIndex <= allowedTypeCount; typeIndex = typeIndex + QelData(1.0)) {
        allowedCellTypes.PileEntry(qel::Floor(typeIndex), typeEntry);
        if (work == typeEntry) typeAllowed = QelData(1.0);
    }
    if (typeAllowed == QelData(0.0)) {
        const QelData own = OwnObject(*this);
        lpi(SETPARENT, own, homeParent);
        lpi(SETPARENT, target, homeParent);
        lpi(SETPOSITION, own, 5, 0, 0, 0);
        lpi(SETPOSITION, target, 5, 0, 0, 0);
        InitPosition(nullptr);
    }
    lpi(STARTLOGIC, key(kVerifie), kWatchdogPeriod, -1, QelData());
    return true;
}
