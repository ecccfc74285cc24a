// The watch events of the exits and the trigger zones under the lock the clicks share, and the
// end of the Davudevo trap: the Davudevo's removal and its flies.
#include "Tracker_log_situation_200_1_1310.h"
#include "room_exit.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1310;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1310;

namespace {
constexpr qel::shared::ExitClick<C> kExits{.exits = &C::pileCliquables,
                                           .clickedHolder = &C::objet,
                                           .exitIndex = &C::indexSortie,
                                           .answerKey = C::kSortir};
constexpr double kPushBase = 0.5;
constexpr double kPushPerDraw = 85;  // the push is 0.5 + draw / 85
constexpr double kPushSign = 50;     // a second draw below it pushes the other way
}  // namespace

// While the lock is held every event and click is ignored and prolongs nothing. An accepted one
// takes the lock, asks at the first exit (any exit ends there) or dispatches by the object's
// place among the room's objects, and frees the lock half a second later.
bool C::Locked(const QelData& object, QelData& index, void (C::*dispatch)(int32_t)) {
    if (!Is(verrouClic, 0)) return true;
    verrouClic = QelData(1.0);
    objet = object;
    if (!qel::shared::AskAtFirstExit(*this, kExits)) {
        index = QelData(-1.0);
        lpi(CHECKPILE, pileObjets, kLookupLength, objet, qel::InOut(index));
        (this->*dispatch)(qel::Case(index));
    }
    StartAfter(kfinCollision, kClickLockMs);
    return true;
}

// Value 1 is the zone met, value 2 the event's code; a record of fewer than three values is no
// event of the room's.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !Is(qel::Arg(p, 2), 0)) return true;
    return Locked(qel::Arg(p, 1), indexZone, &C::Zone);
}

void C::Zone(int32_t place) {
    const ZoneRow& z = place >= kFirstZone && place <= kLastZone ? kZones[place - kFirstZone] : kOtherZone;
    switch (z.kind) {
        case ZoneRow::kToggle:
            basculeZone = QelData(Is(basculeZone, 0) ? 1.0 : 0.0);
            return;
        case ZoneRow::kGate:
            if (!Is(basculeZone, 0)) {
                basculeZone = QelData(0.0);
                return;
            }
            basculeZone = QelData(1.0);
            break;
        case ZoneRow::kRaft: Loop(kActionMusic); break;
        case ZoneRow::kBack: break;
    }
    if (z.mountedOnly) {
        objet2 = qel::AttributeOf(surface, joueur, AID_PLAYER_MOUNT);
        if (objet2 == qel::NoObject()) return;
    }
    BackTo(z.back);
    if (z.blockMs > 0) Block(z.blockMs);
    if (z.sound == ZoneRow::kSplashSound) qel::shared::PlaySound(*this, kSplash);
    if (z.sound == ZoneRow::kRefusalSound) Play(kRefusal);
    if (z.clearsGate) basculeZone = QelData(0.0);
    if (z.kind == ZoneRow::kRaft) {
        dureePlan = QelData(kRaftShotMs);
        filmeRadeau(nullptr);
    }
}

bool C::VireDavudevo(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kVireDavudevo);
    Take(objet, kDavudevo);
    lpi(KILL, qel::InOut(objet));
    return true;
}

bool C::Mouches(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMouches);
    if (Is(mouchesActives, 1)) StartAfter(kOnRote, kFliesTurnMs);
    return true;
}

// Every 800 ms while the flies are active: what took the Davudevo's place, farther than the
// reach from the spot under the shower, has the player's mount pushed by a random strength and
// sign. The chain ends at the first run after the shower made the flies inactive.
bool C::OnRote(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kOnRote);
    if (!Is(mouchesActives, 1)) return true;
    Take(objet, kInTrap);
    Take(objet2, kShowerSpot);
    lpi(GETDISTANCE2D, objet, objet2, qel::InOut(nombreTemp));
    if (nombreTemp > distanceProche) {
        nombreTemp = QelData(Random100());
        forceImpulsion = QelData(kPushBase) + nombreTemp / QelData(kPushPerDraw);
        nombreTemp = QelData(Random100());
        if (nombreTemp < QelData(kPushSign)) forceImpulsion = -forceImpulsion;
        objet3 = qel::AttributeOf(surface, joueur, AID_PLAYER_MOUNT);
        lpi(DYNAMICIMPULSE, objet3, 0, 0, 0, 1, 0, forceImpulsion, 50, 500, 50);
    }
    StartAfter(kOnRote, kFliesTurnMs);
    return true;
}
