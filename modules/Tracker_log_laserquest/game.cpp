// The laser-quest master's game: loading, the roster and its publication, the alerts, the start,
// the one-second chrono with the end of the game, and the relay of the players' scores.
#include "Tracker_log_laserquest.h"
#include "laser_quest_exchange.h"
#include "qel/values.h"

using C = CTracker_log_laserquest;
using namespace qel::lpi;
using namespace qel::shared::laser_quest;
using qel::InOut;

namespace {
QelData Num(double v) { return QelData(v); }
constexpr double kBallsDelay = 203, kAlertDelay = 1003, kRosterPeriod = 4997, kTick = 1000;
constexpr int32_t kShownTracker = 21;
}  // namespace

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData first, second;
    lpi(GETNETINFO, InOut(first), InOut(second));
    netInfo = first;
    if (loadedOnce == Num(0)) {
        loadedOnce = Num(1);
        lpi(RPILEENTRY, slotsOwner, qel::Aid(kPlayerSlots), 1, InOut(workObject));
        StartOwn(kInitBoules, kBallsDelay);
        QelData again, info2;
        lpi(GETNETINFO, InOut(again), InOut(info2));
        netInfo2 = info2;
        lpi(GETTRACKER, QelData(), kShownTracker, InOut(workTracker));
        lpi(GETPARENT, workTracker, InOut(workObject));
        if (netInfo2 == Num(1)) lpi(SHOW, InOut(workObject));
    }
    ChangeColor(nullptr);
    return true;
}

// While a game is chosen or runs: the roster rebuilt from the start slots and published to each
// of its elements (the master's identity and the roster itself), the alert a second later, and
// the same again five seconds later.
bool C::ActuJoueurs(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kActuJoueurs));
    if (!(gameTime > Num(0))) return true;
    lpi(CLEANPILE, InOut(roster));
    QelData dropped(50.0);
    lpi(RGETPILESIZE, slotsOwner, qel::Aid(kPlayerSlots), InOut(dropped), InOut(slotCount));
    for (loopIndex = Num(1); loopIndex < slotCount + Num(1); loopIndex = loopIndex + Num(1)) {
        lpi(RPILEENTRY, slotsOwner, qel::Aid(kPlayerSlots), loopIndex, InOut(workObject));
        lpi(GETTRACKER, workObject, kPlayerTracker, InOut(workTracker));
        lpi(GETTRACKER, workTracker, kElementTracker, InOut(innerTracker));
        lpi(GETPARENT, innerTracker, InOut(rosterEntry));
        if (!(rosterEntry == qel::NoObject())) roster.PileAppend(rosterEntry);  // positions in slot order
    }
    CountRoster();
    const QelData self = qel::OwnObject(*this);
    for (loopIndex = Num(1); loopIndex < rosterCount + Num(1); loopIndex = loopIndex + Num(1)) {
        roster.PileEntry(qel::Floor(loopIndex), rosterEntry);
        lpi(NETSETVALUE, rosterEntry, qel::Aid(kMasterIdentity), self, QelData());
        for (innerIndex = Num(1); innerIndex < rosterCount + Num(1); innerIndex = innerIndex + Num(1)) {
            roster.PileEntry(qel::Floor(innerIndex), workObject);
            lpi(NETSETVALUE, rosterEntry, qel::Aid(kRoster), workObject, innerIndex);
        }
    }
    StartOwn(kAlertJoueurs, kAlertDelay);
    StartOwn(kActuJoueurs, kRosterPeriod);
    return true;
}

// 100 x the seconds left + the players, to every player; it follows each roster publication.
bool C::AlertJoueurs(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAlertJoueurs));
    CountRoster();
    workX = Num(kAlertUnit) * gameTime + rosterCount;
    ToEveryPlayer(kAlert, workX, rosterEntry);
    return true;
}

// The game starts: clicks refused from now, the start sound, every result -1, the chrono.
bool C::DebutPartie(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDebutPartie));
    gameRunning = Num(1);
    PlayGameSound();
    for (loopIndex = Num(1); loopIndex < rosterCount + Num(1); loopIndex = loopIndex + Num(1))
        lpi(SETPILEINDEX, InOut(resultPile), loopIndex, -1);
    StartOwn(kgestionChrono, kTick);
    return true;
}

// One second less while any is left; the tick after the last ends the game: the end sound, the
// marker back at its base and the end of game to every player.
bool C::gestionChrono(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kgestionChrono));
    if (gameTime > Num(0)) {
        gameTime = gameTime - Num(1);
        StartOwn(kgestionChrono, kTick);
        return true;
    }
    gameRunning = Num(0);
    PlayGameSound();
    lpi(SETPOSITION, levelMarker, 5, 0, 0, 0);
    ToEveryPlayer(kEndOfGame, Num(1), workObject);
    return true;
}

// Whatever changed: every relay slot holding a score goes to every player, then back to 100.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    QelData C::*const slots[kRelaySlotCount] = {&C::relay1, &C::relay2, &C::relay3, &C::relay4, &C::relay5,
                                                &C::relay6, &C::relay7, &C::relay8, &C::relay9, &C::relay10};
    for (int32_t k = 0; k < kRelaySlotCount; ++k) {
        QelData& slot = this->*slots[k];
        if (slot == Num(kEmptySlot)) continue;
        ToEveryPlayer(kRelaySlots[static_cast<size_t>(k)], slot, rosterEntry);
        slot = Num(kEmptySlot);
    }
    return true;
}
