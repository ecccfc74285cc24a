// The ends of the shutters' turns and of the plank's slides: a diamond station's holder comes
// out with its beam shown or hidden, station 75's plank slides out and turns the mill wheel,
// and comes back before its shutter closes.
#include "Tracker_log_situation_200_1_1408.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1408;
using namespace qel::lpi;
using namespace room1408;

// Closed: the diamond is in again and the beam keeps its state until the chain switches it off.
// Opened: the holder starts out and the station's beam shows when the beam that feeds it is on
// and passes through the feeding diamond, hides otherwise.
bool C::EndOfShutter(const Station& s) {
    if (!surface) return false;
    this->*s.busy = QelData(0.0);
    if (!Is(this->*s.out, 0)) {
        this->*s.out = QelData(0.0);
        return true;
    }
    Play(kSlideSound);
    diamantEnMouvement = QelData(1.0);
    Take(objet, s.holder);
    Translate(objet, 0, 80, -130, kShutterSeconds, kLongMove, s.secondPhaseKey);
    this->*s.out = QelData(1.0);
    const Link& feed = kLinks[s.feed];
    const bool throughFeed = !feed.angle || AtAngle(this->*feed.angle, feed.target);
    const Link& own = kLinks[s.own];
    const bool lit = Is(this->*feed.on, 1) && throughFeed;
    SetRate(own.beam, lit ? kShown : kHidden);
    this->*own.on = QelData(lit ? 1.0 : 0.0);
    return true;
}

bool C::finAnimVolet1(_UNIPARAM*) { return EndOfShutter(kStation1); }
bool C::finAnimvolet89(_UNIPARAM*) { return EndOfShutter(kStation89); }
bool C::finAnimvolet97(_UNIPARAM*) { return EndOfShutter(kStation97); }
bool C::finAnimvolet105(_UNIPARAM*) { return EndOfShutter(kStation105); }

// Shutter 75 open: the plank slides out turning, and the wheel turns 90 degrees unless it is
// turning already (the angle is not wrapped here).
bool C::finOuvertureVolet75(_UNIPARAM*) {
    if (!surface) return false;
    Take(objet, kPlank);
    Take(objet2, kMill);
    Play(kSlideSound);
    Translate(objet, 220, 0, -80, kShutterSeconds, kLongMove, kfinSortiePlanche);
    Rotate(objet, QelData(-kPlankTurn), kShutterSeconds, kNoEndMethod);
    if (Is(moulinEnRotation, 0)) {
        Rotate(objet2, QelData(kMillByShutter), kShutterSeconds, kfinAnimMoulin);
        moulinEnRotation = QelData(1.0);
        angleMoulin = angleMoulin + QelData(kMillByShutter);
    }
    return true;
}

bool C::finSortiePlanche(_UNIPARAM*) {
    if (!surface) return false;
    animVolet75 = QelData(0.0);
    SetRate(kPlankEffect, kShown);
    return true;
}

bool C::finRentrePlanche(_UNIPARAM*) {
    if (!surface) return false;
    Play(kMotorSound);
    Take(objet, kShutter75);
    Rotate(objet, QelData(kShutterTurn), kShutterSeconds, kfinFermetureVolet75);
    return true;
}

bool C::finFermetureVolet75(_UNIPARAM*) {
    if (!surface) return false;
    animVolet75 = QelData(0.0);
    etatVolet75 = QelData(0.0);
    SetRate(kPlankEffect, kHidden);
    return true;
}
