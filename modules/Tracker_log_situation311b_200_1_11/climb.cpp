// The two watched zones: an event at the first is passed on to the race situation; an event at
// the second, while the race clock is below the situation's limit, hides the fallen rider (or
// its mount) and 700 ms later puts it back at the climb-back point nearest to the user.
#include "Tracker_log_situation311b_200_1_11.h"
#include "effect_routines.h"
#include "race_room_minimap.h"

using C = CTracker_log_situation311b_200_1_11;
using namespace qel::lpi;
using qel::aid::AID_PLAYER_MOUNT;

namespace {
constexpr double kClimbMs = 700;
constexpr double kNoPointNearer = 1000000;
const QelData kOne(1.0);
}  // namespace

// Values 1 (the zone) and 2 (0 for the event the room acts on) of the watch event; both tests
// stand on their own, so one event at a zone that is both can do both.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    const bool acted = qel::Arg(p, 2) == QelData(0.0);
    if (acted && qel::Arg(p, 1) == qel::ByValue(AID_1_507)) qel::shared::TellController(*this, kRoom);
    if (!acted || !(qel::Arg(p, 1) == qel::ByValue(AID_1_557))) return true;
    climbLimitA = qel::AttributeOf(surface, AID_CONTROLLER, qel::aid::AID_1_721);
    climbLimitB = qel::AttributeOf(surface, AID_CONTROLLER, qel::aid::AID_1_720);
    if (!(chronoSeconds < climbLimitA * climbLimitB - QelData(7.0))) return true;
    const QelData mount = qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT);
    lpi(FXSHOWHIDE, qel::IsFree(mount) ? localUser : mount, 2, 80, 50, 120, 500, QelData(), QelData());
    lpi(STARTLOGIC, key(kRemonte), kClimbMs, -1, QelData());
    lpi(SOUNDSTART2, key(kClimbSound), 50, 50, 100, 0, 0, 0, QelData());
    return true;
}

// The mount goes to the nearest climb-back point (the earlier of two as near; nothing farther
// than 1000000 counts); a user on foot goes to the race situation's object. Once per start.
bool C::Remonte(_UNIPARAM*) {
    if (!surface) return false;
    if (!qel::IsFree(qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT))) {
        qel::shared::CountPile(*this, AID_4_557, pileSizeExtra, pileSize);
        bestDistance = QelData(kNoPointNearer);
        for (workIndex = kOne; workIndex < pileSize + kOne; workIndex = workIndex + kOne) {
            AID_4_557.PileEntry(qel::Floor(workIndex), candidatePoint);
            lpi(GETDISTANCE, localUser, candidatePoint, qel::InOut(candidateDistance));
            if (candidateDistance < bestDistance) {
                bestDistance = candidateDistance;
                targetObject = candidatePoint;
            }
        }
        remountObject = qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT);
    } else {
        targetObject = qel::ByValue(AID_CONTROLLER);
        remountObject = localUser;
    }
    lpi(CHANGEMOVINGANIMATIONSPEEDS, remountObject, 0);
    lpi(SETPARENT, remountObject, targetObject);
    lpi(SETPOSITION, remountObject, 5, 0, 0, 0);
    lpi(SHOW, qel::InOut(remountObject));
    lpi(STOPLOGIC, key(kRemonte));
    return true;
}
