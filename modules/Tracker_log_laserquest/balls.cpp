// The laser-quest master's six balls and level gauge: found, coloured and made clickable; a
// click chooses the game's length by the ball's rank, raises the marker by the ball's height in
// 0.2 s and lets it sink back over the game's time.
#include "Tracker_log_laserquest.h"
#include "qel/values.h"

using C = CTracker_log_laserquest;
using namespace qel::lpi;
using qel::InOut;

namespace {

QelData Num(double v) { return QelData(v); }

struct Ball {
    QelData C::*member;
    int32_t tracker;  // the ball is this tracker's parent
    double red, green, blue;
};
// By rank: the rank is the multiplier of the game time.
constexpr Ball kBalls[] = {
    {&C::ball1, 11, 1, 0, 0}, {&C::ball2, 12, 1, 1, 0}, {&C::ball3, 13, 0, 1, 0},
    {&C::ball4, 14, 0, 1, 1}, {&C::ball5, 15, 0, 0, 1}, {&C::ball6, 16, 1, 0, 1},
};
constexpr int32_t kMarkerTracker = 20;
constexpr double kRiseSeconds = 0.2, kStartDelay = 200;

}  // namespace

bool C::InitBoules(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInitBoules));
    for (const Ball& b : kBalls) {
        lpi(GETTRACKER, QelData(), b.tracker, InOut(workObject));
        lpi(GETPARENT, workObject, InOut(this->*b.member));
    }
    lpi(GETTRACKER, QelData(), kMarkerTracker, InOut(levelMarker));
    lpi(GETPARENT, levelMarker, InOut(levelBase));
    lpi(SETPOSITION, levelMarker, 5, 0, 0, 0);
    ChangeColor(nullptr);
    for (const Ball& b : kBalls)
        lpi(CALLBACKONEVENT, this->*b.member, 0, 1, key(kClicBoule), qel::Aid(qel::aid::AID_CLICK),
            qel::Aid(qel::aid::AID_CLICK_2));
    return true;
}

// Each ball to its colour over half a second, in three colour moves (part, then two modes).
bool C::ChangeColor(_UNIPARAM*) {
    if (!surface) return false;
    const QelData e;
    for (const Ball& b : kBalls) {
        workX = Num(b.red);
        workY = Num(b.green);
        workZ = Num(b.blue);
        const QelData& ball = this->*b.member;
        QelData h1, h2, h3;
        lpi(STARTANIMCOLOR, ball, 2, 0, 0, 2, e, e, e, e, e, workX, workY, workZ, 1, 1, 0.5, 1, 1, InOut(h1), e);
        lpi(STARTANIMCOLOR, ball, 0, 0, 0, 1, e, e, e, e, e, 0, 0, 0, 1, 1, 0.5, 1, 1, InOut(h2), e);
        lpi(STARTANIMCOLOR, ball, 0, 0, 0, 4, e, e, e, e, e, 0, 0, 0, 1, 1, 0.5, 1, 1, InOut(h3), e);
    }
    return true;
}

bool C::ClicBoule(_UNIPARAM*) {
    if (!surface) return false;
    if (!(gameRunning == Num(0)) || netInfo == Num(1)) {
        lpi(SOUNDSTART2, key(kRefusedSound), 50, 50, 90, 0, 0, 0, QelData());
        return true;
    }
    for (size_t rank = 1; rank <= std::size(kBalls); ++rank)
        if (clickedObject == this->*kBalls[rank - 1].member) gameTime = Num(static_cast<double>(rank)) * timeStep;
    ActuJoueurs(nullptr);
    lpi(GETPOSITION, clickedObject, 1, InOut(workX), InOut(workY), InOut(workZ));
    lpi(GETPOSITION, levelBase, 1, InOut(levelBaseX), InOut(levelBaseY), InOut(levelBaseZ));
    workX = workY - levelBaseY;
    QelData height;
    lpi(FLOOR, workX, InOut(height));
    levelHeight = height;
    MonteNiveau(nullptr);
    StartOwn(kDebutPartie, kStartDelay);
    return true;
}

bool C::MonteNiveau(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMonteNiveau));
    lpi(STARTANIMTRANSLATE2, levelMarker, 0, levelHeight, 0, kRiseSeconds, 2, 1, InOut(levelMoveHandle),
        key(kBaisseNiveau));
    return true;
}

// The end of the rise: the marker sinks back by as much over the game's time.
bool C::BaisseNiveau(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kBaisseNiveau));
    lpi(STARTANIMTRANSLATE2, levelMarker, 0, -levelHeight, 0, gameTime, 2, 1, InOut(levelMoveHandle), QelData());
    return true;
}
