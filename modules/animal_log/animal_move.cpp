// Going to places, fleeing, turning, walk supervision and the ghost collision test.
#include "animal_log.h"

#include "qel/values.h"

#include "qel/dex.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;
using namespace qel::dex;

namespace {
using qel::Aid;
}  // namespace

// The order of the tests decides: with AID_1_346 at 71 entry 11 is returned even when AID_2_306 is
// 95. Otherwise AID_2_306 from 90 up gives entry 16 only on a draw above 50, and everything else
// falls back to walkAnimationIndex rounded down.
QelData C::WalkAnimation() {
    if (AID_1_346 > QelData(70.0)) return Entry(AID_4_542, 11);
    randomize(nullptr);
    if (AID_2_306 >= QelData(90.0) && randomValue > QelData(50.0)) return Entry(AID_4_542, 16);
    return Entry(AID_4_542, Down(walkAnimationIndex));
}

// Order matters here. moveHandle is copied once STARTDEX has filled it, and moveAnimation and the
// PiloteIni baselines must be in place before the PiloteDex timer starts, since its first pass
// derives the expected speed from that animation.
void C::SetOff(const QelData& destination, const QelData& animation) {
    callbackKey = key(kSortieDexAller);
    const QelData description =
        Dex(DEX_LEAD) + Dex(DEX_GOTO) + Dex(DEX_TARGET) + destination + Dex(DEX_ANIMATION) + animation;
    lpi(STARTDEX, description, qel::InOut(moveHandle), callbackKey);
    pilotMoveHandle = moveHandle;
    moveAnimation = animation;
    PiloteIni(nullptr);
    callbackKey = key(kPiloteDex);
    lpi(STARTLOGIC, callbackKey, 1000, -1, qel::InOut(pilotTimer));
}

// Returns true even when no walk starts, so the outcome must be read from goResult: 1 for set off,
// 2 for no destination given or found.
bool C::Aller(_UNIPARAM*) {
    if (!surface) return false;
    goResult = QelData(1.0);
    if (goAnimation == NoId()) goAnimation = WalkAnimation();
    if (IsNone(goDestination)) {
        if (goDestinationKind == NoId())
            goResult = QelData(2.0);
        else
            lpi(REQUET2, goDestinationKind, searchRange, QelData(), 0, 0, 0, QelData(), 0, QelData(), 1, QelData(),
                qel::InOut(goDestination));
    }
    if (!IsNone(goDestination))
        SetOff(goDestination, goAnimation);
    else
        goResult = QelData(2.0);
    // The animation serves one call only; the next one picks afresh through WalkAnimation unless a
    // new one is set.
    goAnimation = NoId();
    return true;
}

// Step 1 finds a target and sets off, step 2 judges where the walk ended. searchResult becomes 1
// on arrival and 2 on failure, and is left untouched while a walk or a retry is under way.
bool C::ChercheAller(_UNIPARAM*) {
    if (!surface) return false;
    const QelData self = Self();
    switch (Whole(searchStep)) {
        case 1:
            // A target that is already set is kept, which lets a retry after a door head for the
            // same object.
            if (IsNone(searchTarget) && !(searchKind == NoId())) {
                if (searchFiltered == QelData(1.0)) {
                    lpi(REQUET2, searchKind, searchRadius, Aid(aid::AID_1_492), 1, AID_1_293, 1, Aid(aid::AID_1_358), 2,
                        AID_2_451, 1, QelData(), qel::InOut(searchTarget));
                    if (IsNone(searchTarget)) {
                        lpi(REQUET2, searchKind, searchRadius, Aid(aid::AID_1_426), 1, 0, 1, Aid(aid::AID_1_358), 2,
                            AID_2_451, 1, QelData(), qel::InOut(searchTarget));
                        // Set once the second, altered request has been made, whether or not it
                        // found anything.
                        searchSecondTry = QelData(1.0);
                    }
                } else {
                    lpi(REQUET2, searchKind, searchRadius, QelData(), 0, 0, 0, QelData(), 0, QelData(), 1, QelData(),
                        qel::InOut(searchTarget));
                }
            }
            if (!IsNone(searchTarget)) {
                lpi(UPDATEPARENT, searchTarget);
                lpi(TYPEOBJET, Get(searchTarget, aid::AID_1_358), qel::InOut(foundObjectType),
                    qel::InOut(foundObjectType2));
                if (!(foundObjectType == key(kPartnerKind))) {
                    searchWalkAnimation = WalkAnimation();
                    SetOff(searchTarget, searchWalkAnimation);
                    searchStep = searchStep + QelData(1.0);
                } else {
                    searchResult = QelData(2.0);
                }
            } else {
                searchResult = QelData(2.0);
            }
            break;
        case 2:
            lpi(GETDISTANCE, self, searchTarget, qel::InOut(tempValue));
            // The reach grows with AID_1_111: at 50, a distance of 350 still counts as arrived and
            // 351 does not.
            if (!(tempValue > AID_1_111 + QelData(300.0))) {
                searchResult = QelData(1.0);
            } else if (pilotBlock > QelData(0.0)) {
                lpi(REQUET2, key(kDoorKind), 300, Aid(aid::AID_1_433), 1, 1, 2, Aid(aid::AID_1_426), 1, AID_1_293, 1,
                    QelData(), qel::InOut(passageObject));
                if (!IsNone(passageObject)) {
                    // The argument goes in before the action number, so that self is already there
                    // when the action is set.
                    Put(passageObject, aid::AID_ACTION_ARG2, self);
                    Put(passageObject, aid::AID_ACTION, QelData(7.0));
                    // Back to step 1, where the next call sets off again; SetOff clears pilotBlock
                    // through PiloteIni.
                    searchStep = searchStep - QelData(1.0);
                } else {
                    searchResult = QelData(2.0);
                }
            } else {
                searchResult = QelData(2.0);
            }
            break;
        default: searchResult = QelData(2.0); break;
    }
    searchWalkAnimation = NoId();
    return true;
}

// Turns away from targetObject and runs. No PiloteDex timer is started here, so this move goes
// without the supervision that SetOff provides.
bool C::Fuite(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETROTATIONANGLE, targetObject, 0, 1, 0, 0, qel::InOut(turnAngle));
    // The opposite of the target's bearing, brought back into range: 30 becomes -150, while -30
    // becomes -210 and then 150.
    turnAngle = turnAngle - QelData(180.0);
    if (turnAngle < QelData(-180.0)) turnAngle = turnAngle + QelData(360.0);
    lpi(ABS, turnAngle, qel::InOut(tempValue2));
    if (tempValue2 > QelData(5.0))
        lpi(STARTANIMROTATE, Self(), 0, 1, 0, turnAngle, 1, 0.2, 1, 1, qel::InOut(animHandle), QelData());
    tempValue = Entry(AID_4_542, 16);
    callbackKey = key(kSortieDexAller);
    // A move already in progress is left running, so repeated calls correct the heading without
    // stacking animations.
    if (moveHandle == QelData(0.0)) {
        lpi(STARTANIM, tempValue, 1, 0, 1, 5, 1, qel::InOut(moveHandle), callbackKey);
        moveAnimation = tempValue;
    }
    return true;
}

// End callback of the moves begun by SetOff and Fuite. The handles go back to 0, the value Fuite
// and PiloteIntrus read as no move.
bool C::SortieDexAller(_UNIPARAM*) {
    if (!surface) return false;
    if (!(pilotTimer == QelData()) && !(pilotTimer == QelData(0.0))) {
        lpi(STOPLOGIC, pilotTimer);
        pilotTimer = QelData();
    }
    handMoveHandle = initiativeMoveHandle = activityMoveHandle = moveHandle = pilotMoveHandle = QelData(0.0);
    moveAnimation = NoId();
    SortieAnim(nullptr);
    return true;
}

bool C::GetDistanceTo(_UNIPARAM*) {
    if (!surface) return false;
    // This overwrites the shared targetObject, so a later SeTourner or Fuite also acts on the
    // player.
    if (globalAnimNumber == QelData(0.0)) targetObject = playerObject;
    if (IsNone(targetObject))
        targetDistance = QelData(1000000.0);
    else
        lpi(GETDISTANCE, Self(), targetObject, qel::InOut(targetDistance));
    return true;
}

// Angles of up to 5 either way are left alone.
bool C::SeTourner(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETROTATIONANGLE, targetObject, 0, 1, 0, 0, qel::InOut(tempValue));
    lpi(ABS, tempValue, qel::InOut(tempValue2));
    if (!(tempValue2 > QelData(5.0))) return true;
    if (Whole(globalAnimNumber) == 2) {
        if (tempValue < QelData(-90.0)) tempValue = QelData(-90.0);
        if (tempValue > QelData(90.0)) tempValue = QelData(90.0);
        // The clamped angle becomes a share of a half turn, its sign choosing the clip and its
        // size passed as positive: -120 is clamped to -90, gives -0.5, and plays entry 41 with
        // 0.5. turnAngle holds the animation in this branch, not an angle.
        tempValue = tempValue / QelData(180.0);
        if (tempValue < QelData(0.0)) {
            turnAngle = Entry(AID_4_542, 41);
            lpi(STARTANIM, turnAngle, 2, 0, -tempValue, 1, 1, qel::InOut(animHandle), QelData());
        }
        if (tempValue > QelData(0.0)) {
            turnAngle = Entry(AID_4_542, 42);
            lpi(STARTANIM, turnAngle, 2, 0, tempValue, 1, 1, qel::InOut(animHandle), QelData());
        }
    } else if (AID_1_56 == QelData(0.0)) {
        // The rotation must start before tempValue is reused for the animation.
        lpi(STARTANIMROTATE, Self(), 0, 1, 0, tempValue, 1, 1, 1, 1, qel::InOut(animHandle), QelData());
        tempValue = Entry(AID_4_542, 19);
        lpi(STARTANIM, tempValue, 1, 0, 1, 2, 1, qel::InOut(animHandle), QelData());
    }
    return true;
}

void C::RefreshPosition() { lpi(UPDATEPOSITION, Self(), 1); }

// Adds up the movement along each axis, so a diagonal counts for more than its length: 30 and 40
// give 70, not 50. It overwrites tempValue, tempValue2 and tempValue3, and callers must refresh
// the position first.
QelData C::CoveredSince(const QelData& x, const QelData& y, const QelData& z) {
    lpi(ABS, AID_POS_X - x, qel::InOut(tempValue));
    lpi(ABS, AID_POS_Y - y, qel::InOut(tempValue2));
    lpi(ABS, AID_POS_Z - z, qel::InOut(tempValue3));
    return tempValue + tempValue2 + tempValue3;
}

bool C::PiloteIni(_UNIPARAM*) {
    if (!surface) return false;
    // -1 tells PiloteDex that its next pass is the first and must set the heading and speeds.
    pilotTick = QelData(-1.0);
    lpi(TIME, qel::InOut(pilotTickTime));
    lpi(TIME, qel::InOut(pilotCheckTime));
    pilotBlock = QelData(0.0);
    RefreshPosition();
    // Both baselines need the figures as they stand now; if they followed AID_POS_*, every later
    // difference would be zero.
    pilotLastX = pilotCheckX = qel::detail::ReadByValue(AID_POS_X);
    pilotLastY = pilotCheckY = qel::detail::ReadByValue(AID_POS_Y);
    pilotLastZ = pilotCheckZ = qel::detail::ReadByValue(AID_POS_Z);
    return true;
}

// Watches a walk in two ways: a check of the distance covered on each pass after the first, and an
// average speed check on ticks 5 and 10. Either one sets pilotBlock, which ends the move and stays
// set for ChercheAller to read.
bool C::PiloteDex(_UNIPARAM*) {
    if (!surface) return false;
    const QelData self = Self();
    if (pilotMoveHandle == QelData(0.0)) lpi(STOPLOGIC, pilotTimer);
    if (pilotTick == QelData(-1.0)) {
        lpi(GETROTATIONANGLE, self, 0, 1, 0, 0, qel::InOut(pilotHeading));
        QelData speed = walkSpeed;
        if (moveAnimation == Entry(AID_4_542, 6))
            speed = walkSpeed;
        else if (moveAnimation == Entry(AID_4_542, 16))
            speed = runSpeed;
        else if (moveAnimation == Entry(AID_4_542, 11))
            speed = tiredSpeed;
        pilotExpectedSpeed = speed;
        // Half the expected speed is the least a pass must cover: a speed of 80 demands 40.
        // Animations not matched above count as walking.
        pilotMinStep = speed / QelData(2.0);
    }
    pilotTick = pilotTick + QelData(1.0);
    // The count runs -1, 0, 1 to 10, then 1 again, so the pass without a distance check happens
    // only once per walk.
    if (pilotTick > QelData(10.0)) pilotTick = QelData(1.0);
    RefreshPosition();
    if (pilotTick >= QelData(1.0)) {
        tempValue = CoveredSince(pilotLastX, pilotLastY, pilotLastZ);
        if (tempValue < pilotMinStep) pilotBlock = QelData(1.0);
        RefreshPosition();
        lpi(TIME, qel::InOut(pilotTickTime));
        pilotLastX = qel::detail::ReadByValue(AID_POS_X);
        pilotLastY = qel::detail::ReadByValue(AID_POS_Y);
        pilotLastZ = qel::detail::ReadByValue(AID_POS_Z);
    }
    if ((pilotTick == QelData(5.0) || pilotTick == QelData(10.0)) && pilotBlock == QelData(0.0)) {
        lpi(DTEMPS, 1, pilotCheckTime, qel::InOut(elapsedTime));
        tempValue = CoveredSince(pilotCheckX, pilotCheckY, pilotCheckZ) / elapsedTime;
        // The old heading is saved only after CoveredSince, which would have overwritten
        // tempValue2.
        tempValue2 = pilotHeading;
        lpi(GETROTATIONANGLE, self, 0, 1, 0, 0, qel::InOut(pilotHeading));
        if (tempValue < pilotExpectedSpeed) {
            QelData turn(0.0);
            if (tempValue2 > pilotHeading) turn = tempValue2 - pilotHeading;
            if (pilotHeading > tempValue2) turn = pilotHeading - tempValue2;
            // A creature that has turned about may have little net displacement without being
            // stuck, so a heading change of 150 to 210 is excused: 170 to -10 differs by 180 and
            // passes.
            if (turn < QelData(150.0) || turn > QelData(210.0)) pilotBlock = QelData(5.0);
        }
        RefreshPosition();
        lpi(TIME, qel::InOut(pilotCheckTime));
        pilotCheckX = qel::detail::ReadByValue(AID_POS_X);
        pilotCheckY = qel::detail::ReadByValue(AID_POS_Y);
        pilotCheckZ = qel::detail::ReadByValue(AID_POS_Z);
    }
    if (pilotBlock > QelData(0.0) && !(pilotMoveHandle == QelData(0.0)) && !(pilotMoveHandle == QelData())) {
        lpi(STOPDEX, qel::InOut(pilotMoveHandle));
        pilotMoveHandle = QelData(0.0);
    }
    return true;
}

// Ends its own timer once the request finds something or no move is left. The pilotBlock of 2
// makes the next PiloteDex pass stop a move still held in pilotMoveHandle.
bool C::PiloteIntrus(_UNIPARAM*) {
    if (!surface) return false;
    lpi(REQUET2, -1, 300, Aid(aid::AID_2_306), 2, QelData(), 1, Aid(aid::AID_1_327), 3, 50, 1, QelData(),
        qel::InOut(animHandle));
    if (!IsNone(animHandle) || moveHandle == QelData(0.0)) {
        pilotBlock = QelData(2.0);
        callbackKey = key(kPiloteIntrus);
        lpi(STOPLOGIC, callbackKey);
    }
    return true;
}

// Unlike SortieDexAller, this leaves pilotTimer alone; PiloteDex stops it on seeing
// pilotMoveHandle at 0.
bool C::SortieDex(_UNIPARAM*) {
    if (!surface) return false;
    activityMoveHandle = handMoveHandle = initiativeMoveHandle = moveHandle = pilotMoveHandle = QelData(0.0);
    SortieAnim(nullptr);
    return true;
}

bool C::TestCollision(_UNIPARAM*) {
    if (!surface) return false;
    const QelData self = Self();
    lpi(GHOSTCOLLIDECHECK, qel::InOut(tempValue));
    if (!IsNone(AID_1_494))
        lpi(GETDISTANCE, self, AID_1_494, qel::InOut(targetDistance));
    else
        targetDistance = QelData(100.0);
    // Ghost mode ends when the check gives 1 and the object is more than 80 away, or at once when
    // there is no object; at exactly 80 the test keeps running.
    if ((tempValue == QelData(1.0) && targetDistance > QelData(80.0)) || IsNone(AID_1_494)) {
        lpi(SETFANTOME, self, -1, -1, -1, 0);
        AID_1_494 = NoObject();
        lpi(STOPLOGIC, key(kTestCollision));
    }
    return true;
}
