// The puzzle's three devices: the lasers and their circle, the sack and its ball, and the kpk
// code lock with its wall.
#include "Tracker_log_situation_200_1_312tkpk.h"
#include "puzzle_sounds.h"

using C = CTracker_log_situation_200_1_312tkpk;
using namespace qel::lpi;
using namespace puzzle;

namespace {
inline constexpr double kLookupLength = 1000;
inline constexpr double kUnchanged = -9999;  // an FXSETPARAM parameter left as it is
inline constexpr int32_t kLaserCount = 4;
inline constexpr double kBeamRate = 3000, kCircle1Rate = 111000, kCircle2Rate = 17000, kSackRate = 33000;
inline constexpr double kLaserStopMs = 30000, kCircleMs = 6000, kFinaleMs = 34000;
inline constexpr double kSackEmptiesMs = 2000, kSlideMs = 5500, kBottomMs = 30000;
inline constexpr double kBallInSack = 0, kBallMoving = 1, kBallAtBottom = 2, kBallTaken = 4;
inline constexpr int32_t kCodeLength = 12;
inline constexpr double kWallRise = 1000;
struct Rgb {
    double r, g, b;
};
inline constexpr Rgb kOff{0.24, 0.08, 0.69}, kOn{1, 1, 0};

template <class Obj>
void Rate(C& self, const Obj& effect, double rate) {
    self.lpi(FXSETPARAM, effect, 0, rate, kUnchanged, kUnchanged, kUnchanged);
}
}  // namespace

// A laser clicked goes on (a click on no laser of the pile does nothing); with all four on the
// finale is armed. Every click gives the lasers 30 s more.
bool C::LaserClic(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CHECKPILE, lasers, kLookupLength, clickedObject, qel::InOut(loopIndex));
    if (qel::Floor(loopIndex) == 0) return true;
    lpi(SETPILEINDEX, qel::InOut(laserStates), loopIndex, 1);
    beams.PileEntry(qel::Floor(loopIndex), currentObject);
    Rate(*this, currentObject, kBeamRate);
    Sound(kLaserOn);
    loopIndex = QelData(0.0);
    scratch37 = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLaserCount + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        laserStates.PileEntry(qel::Floor(loopIndex), scratch36);
        scratch37 = scratch36 + scratch37;
    }
    if (scratch37 == QelData(static_cast<double>(kLaserCount))) {
        laserPhase = QelData(1.0);
        After(kLaserLaunchCercle, kCircleMs);
        After(kLaserStopAll, kFinaleMs);
    }
    After(kLaserStop, kLaserStopMs);
    return true;
}

// Every laser and the circle off, unless the finale runs.
bool C::LaserStop(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kLaserStop));
    if (laserPhase == QelData(1.0)) return true;
    loopIndex = QelData(0.0);
    laserPhase = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLaserCount + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        lpi(SETPILEINDEX, qel::InOut(laserStates), loopIndex, 0);
        beams.PileEntry(qel::Floor(loopIndex), currentObject);
        Rate(*this, currentObject, 0);
    }
    Rate(*this, circle1, 0);
    Rate(*this, circle2, 0);
    return true;
}

bool C::LaserLaunchCercle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kLaserLaunchCercle));
    Rate(*this, circle1, kCircle1Rate);
    Rate(*this, circle2, kCircle2Rate);
    circleLit = QelData(1.0);
    return true;
}

// The end of the finale: the phase handed over (2) so that LaserStop puts everything out.
bool C::LaserStopAll(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kLaserStopAll));
    circleLit = QelData(0.0);
    laserPhase = QelData(2.0);
    LaserStop(nullptr);
    Sound(kFinaleEnds);
    return true;
}

// Polled until the ball lies at the bottom while the circle is lit; then the object fades out
// and the poll ends for good.
bool C::CheckBoule(_UNIPARAM*) {
    if (!surface) return false;
    if (!(ballState == QelData(kBallAtBottom) && circleLit == QelData(1.0))) return true;
    lpi(STOPLOGIC, key(kCheckBoule));
    Sound(kStepSolved);
    lpi(FXSHOWHIDE, solvedObject, 0, 100, 50, 100, 1000, QelData(), QelData());
    return true;
}

bool C::SacClic(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kSackClicked);
    if (!(sackBusy == QelData(0.0))) return true;
    lpi(STARTANIMROTATE, sackTilt, 0, 1, 0, -15, 1, 2, 10, 1, QelData(), QelData());
    After(kSacSeVide, kSackEmptiesMs);
    sackBusy = QelData(1.0);
    return true;
}

// The sack streams; a ball in it goes down.
bool C::SacSeVide(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kSacSeVide));
    Rate(*this, sackParticles, kSackRate);
    sackBusy = QelData(0.0);
    if (!(ballState == QelData(kBallInSack))) return true;
    Translate(riser, 100, 5);
    Translate(sinker, -100, 5);
    Sound(kBallTravels);
    ballState = QelData(kBallMoving);
    After(kBouleEnBas, kSlideMs);
    return true;
}

bool C::BouleEnBas(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kBouleEnBas));
    ballState = QelData(kBallAtBottom);
    After(kBouleRemonte, kBottomMs);
    return true;
}

bool C::BouleRemonte(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kBouleRemonte));
    if (!(ballState == QelData(kBallAtBottom))) return true;
    ballState = QelData(kBallMoving);
    Translate(riser, -100, 5);
    Translate(sinker, 100, 5);
    After(kBouleStable, kSlideMs);
    return true;
}

bool C::BouleStable(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kBouleStable));
    Sound(kBallTravels);
    ballState = QelData(kBallInSack);
    return true;
}

bool C::BouleClic(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kBallClicked);
    if (!(ballState < QelData(kBallTaken))) return true;
    Translate(ballLift, 180, 1);
    ballState = QelData(kBallTaken);
    return true;
}

// A kpk object clicked flips its state and fades to the new state's colour (a click on no kpk
// of the pile does nothing beyond its sound).
bool C::KpkClic(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kKpkClicked);
    lpi(CHECKPILE, kpks, kLookupLength, clickedObject, qel::InOut(loopIndex));
    if (qel::Floor(loopIndex) == 0) return true;
    kpkStates.PileEntry(qel::Floor(loopIndex), scratch36);
    scratch36 = QelData(1.0) - scratch36;
    lpi(SETPILEINDEX, qel::InOut(kpkStates), loopIndex, scratch36);
    const Rgb& c = scratch36 == QelData(0.0) ? kOff : kOn;
    scratch40 = QelData(c.r);
    green = QelData(c.g);
    blue = QelData(c.b);
    Colour(clickedObject);
    return true;
}

// The twelve states against the code: a match raises the wall once, a mismatch puts every kpk
// back off.
bool C::MurClic(_UNIPARAM*) {
    if (!surface) return false;
    loopIndex = QelData(0.0);
    scratch40 = QelData(1.0);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kCodeLength + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        kpkStates.PileEntry(qel::Floor(loopIndex), scratch36);
        code.PileEntry(qel::Floor(loopIndex), scratch37);
        if (!(scratch36 == scratch37)) scratch40 = QelData(0.0);
    }
    if (scratch40 == QelData(1.0)) {
        Sound(kRightCode);
        Sound(kRightCode2);
        if (wallOpen == QelData(0.0)) {
            Translate(wallPart, kWallRise, 5);
            wallOpen = QelData(1.0);
        }
        return true;
    }
    Sound(kWrongCode);
    loopIndex = QelData(0.0);
    scratch40 = QelData(kOff.r);
    green = QelData(kOff.g);
    blue = QelData(kOff.b);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kCodeLength + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        lpi(SETPILEINDEX, qel::InOut(kpkStates), loopIndex, 0);
        kpks.PileEntry(qel::Floor(loopIndex), currentObject);
        Colour(currentObject);
    }
    return true;
}
