// The laser chain, griffon, 97, 105, 1, 89: one link per 500 ms. Switching on passes on while
// each next station is ready; switching off always runs down to the end of the chain.
#include "Tracker_log_situation_200_1_1408.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1408;
using namespace qel::lpi;
using namespace room1408;

// The beam shows whatever the test gives; the test only decides whether the chain goes on: the
// link's diamond at its angle (none at the griffon) and the next station's diamond out (at 89,
// diamond 5 not yet out, and then the diamond-5 shot).
bool C::BeamOn(const Link& l) {
    if (!surface) return false;
    StopOwn(l.onKey);
    SetRate(l.beam, kShown);
    this->*l.on = QelData(1.0);
    const bool through = !l.angle || AtAngle(this->*l.angle, l.target);
    if (!through || !Is(this->*l.nextOut, l.nextOutNeeded)) return true;
    if (l.next == kNoLink)
        DiamondFiveShot();
    else
        StartAfter(kLinks[l.next].onKey, kLinkMs);
    return true;
}

bool C::BeamOff(const Link& l) {
    if (!surface) return false;
    StopOwn(l.offKey);
    SetRate(l.beam, kHidden);
    this->*l.on = QelData(0.0);
    if (l.next != kNoLink) StartAfter(kLinks[l.next].offKey, kLinkMs);
    return true;
}

bool C::allumeLaserGriffon(_UNIPARAM*) { return BeamOn(kLinks[kGriffonLink]); }
bool C::allumeLaser97(_UNIPARAM*) { return BeamOn(kLinks[kLink97]); }
bool C::allumeLaser105(_UNIPARAM*) { return BeamOn(kLinks[kLink105]); }
bool C::allumeLaser1(_UNIPARAM*) { return BeamOn(kLinks[kLink1]); }
bool C::allumeLaser89(_UNIPARAM*) { return BeamOn(kLinks[kLink89]); }

bool C::eteintLaserGriffon(_UNIPARAM*) { return BeamOff(kLinks[kGriffonLink]); }
bool C::eteintLaser97(_UNIPARAM*) { return BeamOff(kLinks[kLink97]); }
bool C::eteintLaser105(_UNIPARAM*) { return BeamOff(kLinks[kLink105]); }
bool C::eteintLaser1(_UNIPARAM*) { return BeamOff(kLinks[kLink1]); }
bool C::eteintLaser89(_UNIPARAM*) { return BeamOff(kLinks[kLink89]); }
