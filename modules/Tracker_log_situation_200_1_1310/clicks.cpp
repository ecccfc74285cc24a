// The click dispatcher: the exits and the eight targets (the levers of gangways 1 and 11, of
// the grid and of the three groups, the shower and the Davudevo trap) under the lock the watch
// events share.
#include "Tracker_log_situation_200_1_1310.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1310;
using namespace qel::lpi;
using namespace room1310;

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    return Locked(qel::ByValue(objetClique), indexClic, &C::Target);
}

// A busy target only holds the lock; a place past 8, or no place, selects none.
void C::Target(int32_t place) {
    switch (place) {
        case kLever1Target:
            if (Is(mouvementPasserelle1, 0)) Lever1();
            break;
        case kGridTarget:
            if (Is(mouvementGrilleDavudevo, 0)) GridLever();
            break;
        case kLever11Target:
            if (Is(mouvementPasserelle11, 0)) Lever11();
            break;
        case kShowerTarget:
            if (Is(mouvementDouche, 0)) Shower();
            break;
        case kGroup21Target:
        case kGroup24Target:
        case kGroup27Target: {
            const GroupLever& g = kGroupLevers[place - kGroup21Target];
            if (Is(this->*g.busy, 0)) Lever(g);
            break;
        }
        case kTrapTarget: Trap(); break;
        default: break;
    }
}

// Gangway 1 comes out 2 s after the lever's first shot, or closes 1 s after its film shot.
void C::Lever1() {
    mouvementPasserelle1 = QelData(1.0);
    Play(kLeverSound);
    Take(objet, kLever1Dip);
    Translate(objet, 0, -20, 0, 0.1, kShortMove, kNoEndMethod);
    if (Is(etatPasserelle1, 0)) {
        StartAfter(ksortiePasserelle_1, kGangwayOutMs);
        etatPasserelle1 = QelData(1.0);
        dureePlan = QelData(kFirstShotMs);
        travellingPasserelle_1(nullptr);
    } else {
        StartAfter(kfermePasserelle_1, kGangwayCloseMs);
        etatPasserelle1 = QelData(0.0);
        filmePasserelle_1(nullptr);
    }
}

// The grid goes down (13 long) with two shots or up (10 long) with the film shot.
void C::GridLever() {
    mouvementGrilleDavudevo = QelData(1.0);
    Loop(kActionMusic);
    Play(kLeverSound);
    Take(objet, kGridLeverDip);
    Translate(objet, 0, -20, 0, 0.1, kShortMove, kNoEndMethod);
    Take(objet2, kGrid);
    if (Is(etatGrilleDavudevo, 0)) {
        Translate(objet2, 0, -350, 0, 13, kLongMove, kfinMouvementGrilleDavudevo);
        etatGrilleDavudevo = QelData(1.0);
        dureePlan = QelData(kFirstShotMs);
        travellingGrilleDavudevo(nullptr);
    } else {
        Translate(objet2, 0, 350, 0, 10, kLongMove, kfinMouvementGrilleDavudevo);
        etatGrilleDavudevo = QelData(0.0);
        filmeGrilleDavudevo(nullptr);
    }
}

// The lever turns, a player near the gangway is moved away first, and the gangway opens or
// closes under one shot of 15 s.
void C::Lever11() {
    mouvementPasserelle11 = QelData(1.0);
    Play(kMachinery);
    Take(objet, kLever11Handle);
    const bool back = Is(etatLevier11, 0);
    Rotate(objet, 1, 0, 0, back ? 90 : -90, 0.5, 2, 1, kNoEndMethod);
    etatLevier11 = QelData(back ? 1.0 : 0.0);
    Take(objet, kGangway11Section);
    lpi(GETDISTANCE2D, objet, joueur, qel::InOut(nombreTemp));
    if (nombreTemp < QelData(kLever11Reach)) BackTo(kAway11);
    if (Is(etatPasserelle11, 0)) {
        ouvrePasserelle_11(nullptr);
        etatPasserelle11 = QelData(1.0);
    } else {
        fermePasserelle_11(nullptr);
        etatPasserelle11 = QelData(0.0);
    }
    Loop(kGangwaySound);
    dureePlan = QelData(kLever11ShotMs);
    filmePasserelle_11(nullptr);
}

// The water runs for 10 s under its shot; the Davudevo, or what took its place, under the
// shower (strictly nearer than the reach) sends the flies away.
void C::Shower() {
    mouvementDouche = QelData(1.0);
    Play(kMachinery);
    Take(objet, kShowerPart1);
    Rotate(objet, 0, 1, 0, 60, 2, 9, 1, kNoEndMethod);
    Take(objet, kShowerPart2);
    Rotate(objet, 0, 1, 0, -60, 2, 9, 1, kNoEndMethod);
    Take(objet, kShowerPart3);
    Rotate(objet, 0, 0, 1, -20, 3, 2, 1, kNoEndMethod);
    SetRate(objet2, kShowerWater, kWaterRate);
    Loop(kActionMusic);
    Play(kShowerSound, refSonDouche);
    dureePlan = QelData(kShowerShotMs);
    filmeDouche(nullptr);
    Take(objet, kDavudevo);
    Take(objet2, kShowerSpot);
    lpi(GETDISTANCE2D, objet, objet2, qel::InOut(nombreTemp));
    Take(objet3, kInTrap);
    lpi(GETDISTANCE2D, objet3, objet2, qel::InOut(nombreTemp2));
    if (nombreTemp < distanceProche || nombreTemp2 < distanceProche) mouchesActives = QelData(0.0);
    StartAfter(kfinDouche, kShowerMs);
}

// A group goes to position 1 with its first shot, back to 0 with its film shot.
void C::Lever(const GroupLever& g) {
    this->*g.busy = QelData(1.0);
    Loop(kGangwaySound);
    Play(kLeverSound);
    Take(objet, g.dip);
    Translate(objet, 0, -20, 0, 0.1, kShortMove, kNoEndMethod);
    Take(objet2, g.group);
    QelData& position = this->*g.position;
    if (Is(position, 0)) {
        Translate(objet2, g.first.x, g.first.y, g.first.z, 10, kLongMove, g.endKey);
        position = QelData(1.0);
        dureePlan = QelData(kFirstShotMs);
        (this->*g.firstShot)(nullptr);
    } else {
        Translate(objet2, g.second.x, g.second.y, g.second.z, 10, kLongMove, g.endKey);
        position = QelData(0.0);
        (this->*g.filmShot)(nullptr);
    }
}

// The Davudevo near the trap's point (strictly below 200) fades out, the object that takes its
// place appears where it stood, and the Davudevo is removed 100 ms later; its flies come 10 s
// later. Farther, the trap refuses. The trap keeps no record of having closed.
void C::Trap() {
    Take(objet, kDavudevo);
    Take(objet2, kTrapPoint);
    lpi(GETDISTANCE2D, objet, objet2, qel::InOut(nombreTemp));
    if (!(nombreTemp < QelData(kTrapReach))) {
        Play(kRefusal);
        return;
    }
    Play(kLeverSound);
    FadeObject(objet, kDavudevo, 0);
    lpi(CHANGEMOVINGANIMATIONSPEEDS, objet, 0);
    FadeObject(objet2, kTrapHidden, 0);
    Take(objet3, kInTrap);
    lpi(SETPARENT, objet3, objet);
    lpi(SETPOSITION, objet3, kPositionMode, 0, 0, 0);
    lpi(SETPARENT, objet3, qel::OwnObject(*this));
    FadeObject(objet3, kInTrap, 1);
    Translate(objet3, 0, 0, 10, 1, kShortMove, kNoEndMethod);
    StartAfter(kVireDavudevo, kRemoveDavudevoMs);
    StartAfter(kMouches, kFliesMs);
}
