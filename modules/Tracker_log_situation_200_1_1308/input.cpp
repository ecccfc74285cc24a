// The player's input: touches (the engine's watch events) and clicks, each looked up first among
// the exits, then among objects 1 to 6 of the machine.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::lpi;
using namespace room1308;

namespace room1308 {
// A part the player turns a step per click, and back to its first position from the last; the
// flag follows the new angle at once, before the turn ends.
struct Dial {
    QelData C::*turning;
    QelData C::*angle;
    QelData C::*isRight;
    int32_t object;
    double ax, ay, az;
    double top;  // a click below it steps on, any other turns back
    double step, stepSeconds;
    double back, backSeconds;
    double right;  // the one right angle
    int32_t endKey;
    RoomSound sound;
};
}  // namespace room1308

namespace {
constexpr qel::shared::ExitClick<C> kExits{.exits = &C::clickablePile,
                                           .clicked = &C::clickedObject,
                                           .clickedHolder = &C::workObject1,
                                           .exitIndex = &C::clickableIndex,
                                           .answerKey = C::kSortir};
// Eleven positions from -135 to 90; only -45 catches the ball.
constexpr Dial kBalanceDial{&C::balanceTurning, &C::balanceAngle, &C::balanceSetRight, kBalancePart, 0, 0, 1, 90, 22.5,
                            0.5, -225, 2, -45, C::kfinRotationBalance, kBalanceClick};
// Seven positions from -30 to 0; only 0 aims the fuse at the rocket.
constexpr Dial kWheelDial{&C::fuseWheelTurning, &C::fuseWheelAngle, &C::fuseAimed, kFuseWheel, 0, 1, 0, 0, 5, 0.1, -30,
                          0.2, 0, C::kfinRotationMeche, kButtonPress};
constexpr double kSameAngle = 0.01;  // an angle within this of the right one is right
constexpr double kLiquidRise = 220;
constexpr double kPlatesTurn = 117;
constexpr double kPlatesSlide = 460;
}  // namespace

// The exit question at the first exit; any object of the exit pile ends the lookup there.
// Otherwise the object's place among the machine's objects goes to objectIndex.
bool C::AtExit(const QelData& object) {
    workObject1 = object;
    if (qel::shared::AskAtFirstExit(*this, kExits)) return true;
    objectIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, workObject1, qel::InOut(objectIndex));
    return false;
}

// A touch. A record of fewer than three values is no event of the room's.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    if (AtExit(qel::Arg(p, 1))) return true;
    switch (qel::Case(objectIndex)) {
        case kLiquidControl: RaiseLiquid(); break;
        case kCellarEntrance: DescenteCave(nullptr); break;
        default: break;
    }
    return true;
}

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (AtExit(qel::ByValue(clickedObject))) return true;
    switch (qel::Case(objectIndex)) {
        case kLauncher: LaunchBall(); break;
        case kPlatesControl: MovePlates(); break;
        case kBalanceControl:
            if (Is(balanceTurning, 0)) Turn(kBalanceDial);
            break;
        case kFuseWheelControl:
            // The wheel also holds still while the fuse is lit: an aim changed during a burn
            // could leave the fuse lit for good, never to be lit again.
            if (Is(fuseWheelTurning, 0) && Is(fuseLit, 0)) Turn(kWheelDial);
            break;
        default: break;
    }
    return true;
}

void C::RaiseLiquid() {
    if (!Is(liquidState, 0)) return;
    liquidState = QelData(1.0);
    qel::shared::PlaySound(*this, kLiquidMoving);
    Take(workObject1, kLiquid);
    Translate(workObject1, 0, 0, kLiquidRise, 5, kMove, key(ketatLiquide_2));
    qel::shared::PlaySound(*this, kLongPress, &effectSound);
    Take(workObject2, kLiquidButton);
    Translate(workObject2, 0, 0, -20, 0.1, kPressing, QelData());
}

// The launched ball's cycle: its window (state 2) comes 2900 ms after the click (etatBoule_2).
void C::LaunchBall() {
    if (!Is(ballState, 0)) return;
    ballState = QelData(1.0);
    qel::shared::PlaySound(*this, kLaunch, &effectSound);
    StartAfter(ketatBoule_2, 2900);
    Take(workObject1, kLaunchingArm);
    Rotate(workObject1, 1, 0, 0, QelData(82.0), 2.5, kSwing, QelData());
    qel::shared::PlaySound(*this, kButtonPress, &effectSound);
    Take(workObject2, kLaunchButton);
    Translate(workObject2, 0, 0, -7, 0.1, kPressing, QelData());
}

// Only plates at rest (closed or open) answer; each move passes through a gap state.
void C::MovePlates() {
    const bool opening = Is(plateState, 0);
    if (!opening && !Is(plateState, 4)) return;
    qel::shared::PlaySound(*this, kLever, &effectSound);
    Take(workObject6, kPlatesLever);
    const bool leverDown = Is(platesLeverSide, 0);
    Rotate(workObject6, 1, 0, 0, QelData(leverDown ? -90.0 : 90.0), 0.5, kMove, QelData());
    platesLeverSide = QelData(leverDown ? 1.0 : 0.0);
    QelData* plates[] = {&workObject1, &workObject2, &workObject3, &workObject4, &workObject5};
    for (int32_t i = 0; i < 3; ++i) Take(*plates[i], kTurningPlates[i]);
    for (int32_t i = 0; i < 2; ++i) Take(*plates[3 + i], kSlidingPlates[i]);
    const double sense = opening ? 1 : -1;
    plateState = QelData(opening ? 1.0 : 5.0);
    Rotate(workObject1, 0, 0, 1, QelData(-kPlatesTurn * sense), 5, kMove, QelData());
    Rotate(workObject2, 0, 0, 1, QelData(kPlatesTurn * sense), 5, kMove, QelData());
    Rotate(workObject3, 0, 0, 1, QelData(-kPlatesTurn * sense), 5, kMove, QelData());
    Translate(workObject4, -kPlatesSlide * sense, 0, 0, 5, kMove, QelData());
    Translate(workObject5, kPlatesSlide * sense, 0, 0, 5, kMove, QelData());
    if (opening)
        StartAfter(ketatPlaque_2, 4100);
    else
        StartAfter(ketatPlaque_6, 2000);
}

void C::Turn(const Dial& d) {
    this->*d.turning = QelData(1.0);
    qel::shared::PlaySound(*this, d.sound, &effectSound);
    Take(workObject1, d.object);
    QelData& angle = this->*d.angle;
    if (angle < QelData(d.top)) {
        scratchValue = QelData(d.step);
        Rotate(workObject1, d.ax, d.ay, d.az, scratchValue, d.stepSeconds, kMove, key(d.endKey));
        angle = angle + scratchValue;
    } else {
        Rotate(workObject1, d.ax, d.ay, d.az, QelData(d.back), d.backSeconds, kMove, key(d.endKey));
        angle = angle + QelData(d.back);
    }
    angleScratch = angle - QelData(d.right);
    lpi(ABS, angleScratch, qel::InOut(angleScratch));
    this->*d.isRight = QelData(angleScratch < QelData(kSameAngle) ? 1.0 : 0.0);
}
