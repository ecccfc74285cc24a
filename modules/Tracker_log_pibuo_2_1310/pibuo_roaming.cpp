// The Pibuo's own scripts: its start-up, the walk decisions over its zones, the walks to the player
// and home, and the behaviour tick (idle animations by the player's distance, speech, the face,
// the stuck walk).
#include "Tracker_log_pibuo_2_1310.h"

#include "effect_routines.h"
#include "pibuo_idle.h"
#include "pibuo_roles.h"
#include "room_placement.h"

using namespace pibuo;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr double kHomeReach = 400;    // within it, home
constexpr double kApproachFactor = 1.5;
constexpr double kToPlayerDelay = 150, kHomeDelay = 920;  // ms before the walk starts
constexpr double kTurnDelay = 920;
constexpr double kReturnSwitch = 30;  // GestionMarche runs between two changes of the return target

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

constexpr qs::IdleByDistance<C> kIdle{.distance = &C::playerDistance, .draw = &C::scratch1,
                                      .floorResult = &C::floorResult, .number = &C::animNumber,
                                      .speed = &C::animSpeed, .repeat = &C::animRepeat, .mode = &C::speechMode};
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    userAvatar = qs::LocalUser(*this);
    lpi(STARTLOGIC, key(kAttaque), kAttaquePeriod, -1, InOut(scratch1));
    lpi(STARTLOGIC, key(kCligneOeil), kCligneOeilPeriod, -1, InOut(scratch1));
    lpi(STARTLOGIC, key(kGestion), kGestionPeriod, -1, InOut(scratch1));
    lpi(UPDATEPOSITION, OwnObject(*this), 1);
    bodyAnims.PileEntry(qel::Floor(walkAnimSlot), walkAnim);
    returnTarget = targetObject;
    lpi(STARTLOGIC, key(kGestionMarche), kGestionMarchePeriod, -1, QelData());
    return true;
}

// Every 30 runs the return target after a slap changes: the home first, then 1 and 2 in turn.
bool C::GestionMarche(_UNIPARAM*) {
    if (!surface) return false;
    marcheCount = marcheCount + QelData(1.0);
    if (marcheCount >= QelData(kReturnSwitch)) {
        marcheCount = QelData(0.0);
        returnTarget = QelData(returnTarget == QelData(1.0) ? 2.0 : 1.0);
    }
    Marche(nullptr);
    return true;
}

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    bool inZones = false;
    for (const Zone& z : kZones) {  // every zone is measured
        lpi(GETDISTANCE2D, this->*z.centre, userAvatar, InOut(this->*z.distance));
        inZones = inZones || this->*z.distance < this->*z.radius;
    }
    if (inZones) {
        lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(scratch1));
        if (scratch1 > followDistance * QelData(kApproachFactor) && !(walkMode == QelData(1.0))) {
            walkMode = QelData(1.0);
            lpi(STOPDEX, InOut(dexHandle));
            lpi(STARTLOGIC, key(kVaVersJoueur), kToPlayerDelay, -1, QelData());
        }
        return true;
    }
    lpi(GETDISTANCE2D, OwnObject(*this), targetObject, InOut(scratch1));
    if (scratch1 > QelData(kHomeReach)) {
        if (!(walkMode == QelData(2.0))) {
            walkMode = QelData(2.0);
            lpi(STOPDEX, InOut(dexHandle));
            lpi(STARTLOGIC, key(kVaVersCible), kHomeDelay, -1, QelData());
        }
        return true;
    }
    walkMode = QelData(0.0);
    walking = QelData(0.0);
    lpi(STARTLOGIC, key(kSeTourner), kTurnDelay, -1, QelData());
    return true;
}

// A walk that runs no method at its end, with the approach distance back to the usual one.
static bool GoTo(C& c, int32_t ownKey, const QelData& target, double animation, double pace) {
    if (!c.surface) return false;
    c.lpi(STOPLOGIC, c.key(ownKey));
    c.lpi(STOPLOGIC, c.key(C::kSeTourner));
    c.walkTarget = target;
    c.followDistance = c.defaultFollowDistance;
    c.walkAnimNumber = QelData(animation);
    c.walkSpeed = QelData(pace);
    c.bodyAnims.PileEntry(qel::Floor(c.walkAnimNumber), c.walkAnim);
    c.dexEndKey = QelData();
    qs::StartDex(c, c.walkTarget, c.walkAnim, c.dexHandle, c.dexEndKey);
    c.walking = QelData(1.0);
    return true;
}

bool C::VaVersJoueur(_UNIPARAM*) { return GoTo(*this, kVaVersJoueur, userAvatar, 16, 0.7); }
bool C::VaVersCible(_UNIPARAM*) { return GoTo(*this, kVaVersCible, targetObject, 6, 0.6); }

bool C::FinVaVersCible(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kFinVaVersCible));
    walkMode = QelData(0.0);
    walking = QelData(0.0);
    lpi(STARTLOGIC, key(kSeTourner), kTurnDelay, -1, QelData());
    return true;
}

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), userAvatar, InOut(playerDistance));
    if (exprWeight == QelData(0.0)) Expression(nullptr);
    if (animNumber == QelData(0.0) && walking == QelData(0.0)) {
        qs::ChooseIdleByDistance(*this, kIdle, qs::FarIdle::PlayAtOnce);
        Bouge(nullptr);
        Parle(nullptr);
    }
    if (walking == QelData(1.0)) {
        const QelData moved = qs::MovedSinceLastLook(*this, baseValue[BASE_POS_X], baseValue[BASE_POS_Z], lastPosX,
                                                     lastPosZ, scratch1, scratch3);
        // Stuck: back on its home element; the walk itself goes on, so the next tick looks again.
        if (moved < QelData(qs::kStuckMove)) {
            QelData own = OwnObject(*this);
            qs::PlacePlayer(*this, own, [this]() -> const QelData& { return targetObject; });
        }
    }
    return true;
}
