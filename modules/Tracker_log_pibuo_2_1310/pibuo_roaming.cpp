// The Pibuo's own walk decision over its zones: it walks up to a player inside one of them who
// is not near, and otherwise goes home or stands there.
#include "Tracker_log_pibuo_2_1310.h"

#include "pibuo_roles.h"

using namespace pibuo;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr double kApproachFactor = 1.5;
constexpr double kToPlayerDelay = 150;  // ms before the walk starts

// A zone: its centre and its radius; the player is inside strictly below the radius.
struct Zone {
    QelData C::*centre;
    QelData C::*radius;
    QelData C::*distance;  // the scratch value that takes the player's distance to the centre
};
constexpr Zone kZones[] = {
    {&C::zoneCentreLarge, &C::zoneRadius1, &C::scratch1},
    {&C::zoneCentreSmall, &C::zoneRadius2, &C::scratch2},
    QEL_PIBUO_FIVE_ZONES({&C::zoneCentre3, &C::zoneRadius3, &C::scratch3},
                         {&C::zoneCentre4, &C::zoneRadius4, &C::exprTime},
                         {&C::zoneCentre5, &C::zoneRadius5, &C::scratch6},)
};
}  // namespace

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    bool inZones = false;
    for (const Zone& z : kZones) {  // every zone is measured
        lpi(GETDISTANCE2D, this->*z.centre, userAvatar, InOut(this->*z.distance));
        inZones = inZones || this->*z.distance < this->*z.radius;
    }
    if (!inZones) {
        qs::StayOrGoHome(*this, scratch1);
        return true;
    }
    lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(scratch1));
    if (scratch1 > followDistance * QelData(kApproachFactor) && !(walkMode == QelData(1.0))) {
        walkMode = QelData(1.0);
        lpi(STOPDEX, InOut(dexHandle));
        lpi(STARTLOGIC, key(kVaVersJoueur), kToPlayerDelay, -1, QelData());
    }
    return true;
}
