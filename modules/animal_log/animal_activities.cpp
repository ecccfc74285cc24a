// The activity manager, its phases, the activity choice matrix and the work matrices.
#include <cmath>
#include <initializer_list>
#include <span>

#include "animal_log.h"
#include "animal_matrix.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

// Shared values for the resets and tests below. Zero doubles as "none" for handles, steps, modes
// and activity numbers.
const QelData kZero(0.0);
const QelData kOne(1.0);

// Compares for exact equality with a number, without dropping a fraction; switches on a number go
// through Whole instead.
bool Is(const QelData& v, double n) { return v == QelData(n); }

// A work member of the activity and the body-action member it is lent to.
struct Lent {
    QelData C::*work;
    QelData C::*body;
};

// The activity's copy of each parameter goes to the body action for one call and comes back.
void LendTo(C& c, std::initializer_list<std::span<const Lent>> lists, bool (C::*verb)(_UNIPARAM*)) {
    // The body actions work on shared members, so the activity keeps its own copy and lends it for
    // the length of one call. Each list is copied in, the verb runs, and the same pairs are copied
    // back. A parameter missing from the lists reaches the verb with whatever value the body
    // member last held.
    for (const auto& pairs : lists)
        for (const Lent& p : pairs) c.*p.body = c.*p.work;
    (c.*verb)(nullptr);
    // Copying back keeps the progress, such as the verb step and the result, for the next call and
    // for the code that reads activityGoResult right after this one.
    for (const auto& pairs : lists)
        for (const Lent& p : pairs) c.*p.work = c.*p.body;
}

// The plain go-to needs just its result, destination, animation and range; the target, verb and
// handle members of the body stay as they are.
constexpr Lent kGoPairs[] = {
    {&C::activityGoResult, &C::goResult},
    {&C::activityDestination, &C::goDestination},
    {&C::activityDestinationKind, &C::goDestinationKind},
    {&C::activityGoAnimation, &C::goAnimation},
    {&C::activitySearchRange, &C::searchRange},
};

constexpr Lent kPilotedGoPairs[] = {
    {&C::activityTarget, &C::targetObject},
    {&C::activityTargetKind, &C::targetKind},
    {&C::activityVerbCount, &C::verbCount},
    {&C::activityVerbStep, &C::verbStep},
    {&C::activityMoveHandle, &C::handMoveHandle},
    {&C::activityCallbackKey, &C::callbackKey},
    {&C::activitySearchRange, &C::searchRange},
    {&C::activityGoResult, &C::goResult},
    {&C::activityTempValue, &C::tempValue3},
    {&C::activityDestination, &C::goDestination},
    {&C::activityDestinationKind, &C::goDestinationKind},
    {&C::activityGoAnimation, &C::goAnimation},
};

// Acting on an element lends these after the twelve of the piloted go-to.
constexpr Lent kActPairs[] = {
    {&C::activityActGesture, &C::actGesture},
    {&C::activityActionNumber, &C::actionNumber},
};

// The work block before a work decision.
void StartReset(C& c) {
    // Gives a matrix a clean block, so that it needs to set just what differs from the defaults. A
    // go-to that sets no range, for example, runs with 0. Mode and step are left alone, because
    // the caller is in the middle of using them.
    c.activityTarget = C::NoObject();
    c.activityTargetKind = C::NoId();
    c.activityDestination = C::NoObject();
    c.activityDestinationKind = C::NoId();
    // Verb count and verb step start at 1, while handles and results start at 0.
    c.activityVerbCount = kOne;
    c.activitySearchRange = kZero;
    c.activityGoResult = kZero;
    c.activityGoAnimation = C::NoId();
    c.activityVerbStep = kOne;
    c.activityMoveHandle = kZero;
    c.activityCallbackKey = kZero;
    c.activityTempValue = kZero;
}

// After a body action has ended: the full reset hands the activity back to the manager, the
// step reset keeps it working on its element.
void EndReset(C& c, bool full) {
    if (full) c.activityMode = kZero;
    // Step 0 makes TravailActivite ask the matrix again on its next call, provided the mode still
    // leads there.
    c.activityStep = kZero;
    if (full) {
        c.activityTarget = C::NoObject();
        c.activityTargetKind = C::NoId();
    }
    c.activityDestination = C::NoObject();
    c.activityDestinationKind = C::NoId();
    c.activityVerbCount = kOne;
    c.activitySearchRange = kZero;
    c.activityGoResult = kZero;
    c.goAnimation = C::NoId();
}

// A go-to step that has set off lets the matrix choose again; one that failed ends the work.
void EndGoStep(C& c) {
    // Results 1, 2 and 3 end the step. With another value, such as 0, the step number stays and
    // the same go-to is called again on the next pass.
    switch (C::Whole(c.activityGoResult)) {
        case 1: EndReset(c, false); break;
        case 2:
        case 3: EndReset(c, true); break;
        default: break;
    }
}

void EndActivity(C& c) {
    // With AID_1_436 at 0 there is no current activity, which is one of the manager's reasons to
    // run the choice matrix at its next idle pass.
    c.activityMode = kZero;
    c.AID_1_436 = kZero;
}

// Someone within twice the defended radius whose AID_2_200 differs from the creature's.
void FindIntruder(C& c) {
    // The search reaches twice AID_1_499 because the defence matrix also reacts a little outside
    // the radius, up to 1.3 times. The result lands in needObject2, and callers pass it to Counts
    // before measuring distances.
    c.lpi(REQUET2, QelData(-1.0), QelData(2.0) * c.AID_1_499, QelData(aid::AID_2_200, IDT_AID), 2, c.AID_2_200, 0,
          QelData(), 0, QelData(), 1, QelData(), qel::InOut(c.needObject2));
}

// An intruder counts when one was found and its AID_1_346 is not exactly 100. The check for none
// comes first so the attribute is not read from a missing object.
bool Counts(C& c, const QelData& intruder) { return !C::IsNone(intruder) && !Is(c.Get(intruder, aid::AID_1_346), 100); }

}  // namespace

// ---- the manager

bool C::ActiviteMngr(_UNIPARAM*) {
    // One pass of the activity loop: decide whether it is time, choose a next activity, install it
    // with ActuActivite, then run its phase through ActiviteControlMode. Choice and work can
    // follow each other in the same pass.
    if (!surface) return false;
    lpi(DTEMPS, 1, activityStartTime, qel::InOut(elapsedTime));
    // Activity 15 is served on each call, ahead of the interval and the idle test, so it goes on
    // deciding while the creature moves.
    if (Is(AID_1_436, 15)) {
        ActiviteControlMode(nullptr);
        lpi(TIME, qel::InOut(activityStartTime));
        return true;
    }
    // An elapsed time equal to the interval still waits. A value of 15 in AID_1_307 skips the
    // wait.
    if (!(elapsedTime > activityMinInterval) && !Is(AID_1_307, 15)) return true;
    // Idle means no initiative, no movement or global animation under way, AID_1_437 at 0,
    // AID_1_56 other than 2 and AID_1_346 below 70. A pending action gets past all of these.
    const bool idle = currentInitiative == kZero && activityMoveHandle == kZero && moveHandle == kZero &&
                      AID_1_437 == kZero && !Is(AID_1_56, 2) && globalAnimHandle == kZero &&
                      AID_1_346 < QelData(70.0);
    if (idle || !(actionPending == kZero)) {
        // elapsedTime is reused: from here it counts from the last choice, no longer from the last
        // pass.
        lpi(DTEMPS, 1, activityCheckTime, qel::InOut(elapsedTime));
        // The choice is made at once for a value in AID_3_435, a missing activity or a pending
        // action; otherwise it waits until more than 120 have passed since the last one.
        if (AID_3_435 > kZero || elapsedTime > QelData(120.0) || AID_1_436 == kZero || !(actionPending == kZero)) {
            lpi(TIME, qel::InOut(activityCheckTime));
            MatChangeActivite(nullptr);
        }
        // Choosing the activity already running does not restart it, so its mode and step survive.
        if (!(nextActivity == kZero) && !(nextActivity == AID_1_436)) ActuActivite(nullptr);
        if (!(AID_1_436 == kZero)) ActiviteControlMode(nullptr);
    }
    // Stamped even when the creature was busy, so the minimum interval runs from the last pass
    // that got this far.
    lpi(TIME, qel::InOut(activityStartTime));
    return true;
}

bool C::ActiviteControlMode(_UNIPARAM*) {
    if (!surface) return false;
    switch (Whole(activityMode)) {
        // Mode 0 just picks the phase; the phase itself runs on the following call. Activity 8
        // goes to mode 1 and activity 11 to mode 3.
        case 0: activityMode = AID_1_436 <= QelData(8.0) ? kOne : QelData(3.0); break;
        case 1: StrategieActivite(nullptr); break;
        case 2: ChercheActivite(nullptr); break;
        case 3: TravailActivite(nullptr); break;
        default: break;
    }
    return true;
}

bool C::ActuActivite(_UNIPARAM*) {
    if (!surface) return false;
    // Both piles get one entry per change, so equal positions belong together. MatChangeActivite
    // looks through the first one for activity 11.
    AID_4_307.PileAppend(nextActivity);
    AID_4_265.PileAppend(Get(AID_CONTROLLER, aid::AID_1_265));
    AID_1_436 = nextActivity;
    nextActivity = kZero;
    activityMode = kZero;
    activityStep = kZero;
    // animHandle serves here as the result of the searches below and starts as no object, so an
    // activity without a search, or with an empty one, is dropped at the end.
    animHandle = NoObject();
    // Own: an element of the kind whose AID_1_492 holds the creature's number.
    auto own = [this](int32_t kind) {
        lpi(REQUET2, key(kind), 20000, QelData(aid::AID_1_492, IDT_AID), 1, AID_1_293, 0, QelData(), 0, QelData(), 1,
            QelData(), qel::InOut(animHandle));
    };
    const int32_t code = Whole(AID_1_436);
    switch (code) {
        case 1: own(kActivityKind1); break;
        case 2: own(kDrinkKind3); break;
        case 3: own(kActivityKind1 + 1); break;
        case 5: own(kActivityKind1 + 3); break;
        case 6: own(kActivityKind1 + 2); break;
        case 7:
        case 8:
        // Activities 7, 8 and 16 share one kind of element.
        case 16: own(kActivityKind1 + 4); break;
        case 17: own(kActivityKind1 + 5); break;
        case 4:
            // Activities 4 and 11 use the same kind as 6 but without the owner condition, so an
            // element of another creature will do.
            lpi(REQUET2, key(kActivityKind1 + 2), 20000, QelData(), 0, 0, 0, QelData(), 0, QelData(), 1, QelData(),
                qel::InOut(animHandle));
            break;
        case 11:
            lpi(REQUET2, key(kActivityKind1 + 2), 20000, QelData(), 0, QelData(), 0, QelData(), 0, QelData(), 1,
                QelData(), qel::InOut(animHandle));
            break;
        case 12:
            lpi(GETPILESIZE, AID_4_523, qel::InOut(pileSizeAux), qel::InOut(pileSize));
            // 12 has a list of places instead of one element, so the number 1 merely marks that
            // the list is not empty.
            if (pileSize > kZero) animHandle = kOne;
            wanderIndex = kOne;
            break;
        case 13:
        case 14:
        case 15:
            // 13, 14 and 15 take their object from AID_1_523 and do not search; without one the
            // activity is dropped.
            if (!IsNone(AID_1_523)) animHandle = AID_1_523;
            if (code == 15) {
                wanderIndex = kOne;
                trackingFlag = kZero;
            }
            break;
        default: break;
    }
    // For 16 and 17 a missing element is replaced by the number 0 before the test below; other
    // codes go into it with no object.
    if ((code == 16 || code == 17) && IsNone(animHandle)) animHandle = kZero;
    if (!IsNone(animHandle)) {
        // AID_1_442 keeps the object for the whole activity; the matrices of 13 and 14 measure and
        // walk to it.
        AID_1_442 = animHandle;
        // Up to 8 the activity waits in mode 1 with initiatives off; above 8 it goes straight to
        // mode 3 with initiatives on.
        const bool waits = AID_1_436 <= QelData(8.0);
        activityMode = waits ? kOne : QelData(3.0);
        initiativesEnabled = waits ? kZero : kOne;
    } else {
        // Nothing to act on: the activity is cancelled, so the manager skips its phase in this
        // pass. The entries already added to the history stay.
        AID_1_436 = kZero;
        initiativesEnabled = kOne;
    }
    return true;
}

// The waiting phase of the activities up to 8: they wait for another script to move them on.
bool C::StrategieActivite(_UNIPARAM*) { return surface != nullptr; }

// ---- the phases

bool C::ChercheActivite(_UNIPARAM*) {
    if (!surface) return false;
    if (Whole(activityStep) == 0) StartReset(*this);
    return true;
}

bool C::TravailActivite(_UNIPARAM*) {
    if (!surface) return false;
    // Step 0 means nothing is in progress. The matrix may then set a step, which the switch below
    // carries out in this same call; while a step is running the matrix is not asked.
    if (activityStep == kZero) {
        // Must come before the matrix, as it would wipe the destination and target the matrix
        // sets.
        StartReset(*this);
        switch (Whole(AID_1_436)) {
            case 12: MatTravailErrance(nullptr); break;
            case 13: MatTravailTraqueur(nullptr); break;
            case 14: MatTravailTraque(nullptr); break;
            case 15:
                // A creature already moving gets the shorter interrupt matrix, which can redirect
                // or stop the move.
                if (!(moveHandle == kZero))
                    MatTravailDefenseInterompt(nullptr);
                else
                    MatTravailDefense(nullptr);
                break;
            case 17: MatTravailAllerDormir(nullptr); break;
            default: break;
        }
    }
    switch (Whole(activityStep)) {
        case 4:
            // Acting needs both lists, fourteen parameters in all. Results 1, 2 and 3 all give the
            // activity back to the manager; another value keeps step 4 for the next pass.
            LendTo(*this, {kPilotedGoPairs, kActPairs}, &C::ChercheAgir);
            switch (Whole(activityGoResult)) {
                case 1:
                case 2:
                case 3: EndReset(*this, true); break;
                default: break;
            }
            break;
        case 6:
            LendTo(*this, {kGoPairs}, &C::Aller);
            EndGoStep(*this);
            break;
        case 10: {
            // Step 10 turns to the target, then plays global animation 8. globalAnimNumber is an
            // argument to both calls, so it is set anew before each.
            targetObject = activityTarget;
            globalAnimNumber = kOne;
            SeTourner(nullptr);
            globalAnimNumber = QelData(8.0);
            AnimGlobales(nullptr);
            const QelData self = Self();
            lpi(GETUSERSID, qel::InOut(tempValue3));
            lpi(GETDISTANCE, targetObject, self, qel::InOut(tempValue2));
            // tempValue3 now holds the user. A target that is not the user and is closer than 800
            // is sent action 8; at exactly 800 it is not.
            if (!(targetObject == tempValue3) && tempValue2 < QelData(800.0)) {
                // The argument is written before the action, so it is in place when the action
                // number arrives.
                Put(activityTarget, aid::AID_ACTION_ARG2, self);
                Put(activityTarget, aid::AID_ACTION, QelData(8.0));
            }
            activityStep = kZero;
            break;
        }
        case 11:
            LendTo(*this, {kPilotedGoPairs}, &C::Aller);
            // A nonzero moveHandle means the walk has started; kPiloteIntrus is then scheduled
            // with a delay of 1000.
            if (!(moveHandle == kZero)) {
                callbackKey = key(kPiloteIntrus);
                lpi(STARTLOGIC, callbackKey, 1000, -1, qel::InOut(animHandle));
            }
            EndGoStep(*this);
            break;
        // Also reached with step 0, when the matrix chose something that needs no step; the matrix
        // is then asked again next time.
        default: activityStep = kZero; break;
    }
    return true;
}

// ---- the activity choice matrix

bool C::MatChangeActivite(_UNIPARAM*) {
    if (!surface) return false;
    // In this and the matrices below, row n is answered as case n + 1. Row 0 has no condition and
    // is the fallback; here it has no case of its own, so nextActivity stays as it was.
    AnimalDecision d(*this, changeActivityMatrix, 7);
    d.Row(0, 1);
    d.Row(1, 100, AID_3_435 > kZero);
    d.Row(2, 99, AID_1_307 > kZero && AID_1_436 == kZero);
    d.Row(3, 102, Is(actionPending, 1));
    lpi(GETPILESIZE, AID_4_307, qel::InOut(pileSizeAux), qel::InOut(pileSize));
    // globalAnimNumber is borrowed for the result of looking for 11 in the history; 0 is taken as
    // not found.
    lpi(CHECKPILE, AID_4_307, pileSize, 11, qel::InOut(globalAnimNumber));
    // With AID_2_471 at 100, a value of 60 asks for activity 11 if the history does not hold it. A
    // value of 85 asks for it whatever the history holds, unless 11 is already running.
    const bool wantsEleven =
        (Get(AID_2_451, aid::AID_1_467) > QelData(0.5) * Get(AID_2_451, aid::AID_2_471) && globalAnimNumber == kZero) ||
        (Get(AID_2_451, aid::AID_1_467) > QelData(0.8) * Get(AID_2_451, aid::AID_2_471) && !Is(AID_1_436, 11));
    d.Row(4, 0, wantsEleven);
    // A fresh number is drawn for each of the two chance rows, so they do not depend on each
    // other. Mode below 2 keeps chance from breaking into the work phase, mode 3.
    randomize(nullptr);
    d.Row(5, 98, randomValue > QelData(95.0) && activityMode < QelData(2.0));
    randomize(nullptr);
    d.Row(6, 97, randomValue < QelData(3.0) && activityMode < QelData(2.0));
    switch (d.Evaluate()) {
        case 2:
            lpi(MODIF, qel::InOut(AID_3_435), qel::InOut(nextActivity), 0, 1);
            // Cleared once used; left above 0 it would make the manager choose again at each idle
            // pass.
            AID_3_435 = kZero;
            break;
        case 3:
            nextActivity = qel::detail::ReadByValue(AID_1_307);
            initiativesEnabled = nextActivity <= QelData(8.0) ? kZero : kOne;
            break;
        case 4:
            // Clearing the flag stops the pending action from forcing its way past the idle test
            // again, and the current activity is given up.
            actionPending = kZero;
            initiativesEnabled = kOne;
            AID_1_436 = kZero;
            break;
        case 5: nextActivity = QelData(11.0); break;
        case 6: nextActivity = QelData(16.0); break;
        case 7: nextActivity = QelData(12.0); break;
        default: break;
    }
    return true;
}

// ---- the work matrices

bool C::MatTravailErrance(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, wanderMatrix, 2);
    d.Row(0, 1);
    goDestination = NoObject();
    lpi(GETPILESIZE, AID_4_523, qel::InOut(pileSizeAux), qel::InOut(pileSize));
    // The index starts at 1 and the list ends once it passes the size: with three places, 1, 2 and
    // 3 are visited and 4 ends the activity and rewinds.
    if (wanderIndex > pileSize) {
        wanderIndex = kOne;
        AID_1_436 = kZero;
    } else {
        goDestination = Entry(AID_4_523, static_cast<int32_t>(std::floor(wanderIndex.GetDoubleValue())));
        if (!IsNone(goDestination)) {
            // Moved on before the walk begins, so the next decision takes the following place
            // whether or not this one was reached.
            wanderIndex = wanderIndex + kOne;
            lpi(GETDISTANCE, Self(), goDestination, qel::InOut(tempValue));
        } else {
            AID_1_436 = kZero;
        }
    }
    // The none test comes first because tempValue is measured just for an existing place. A place
    // 20000 or farther away leaves the fallback, which ends the activity.
    d.Row(1, 99, !IsNone(goDestination) && tempValue < QelData(20000.0));
    switch (d.Evaluate()) {
        case 1: EndActivity(*this); break;
        case 2:
            activityStep = QelData(6.0);
            activityDestination = goDestination;
            activitySearchRange = QelData(10000.0);
            activityGoAnimation = NoId();
            break;
        default: break;
    }
    return true;
}

bool C::MatTravailTraqueur(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, trackerMatrix, 3);
    d.Row(0, 1);
    lpi(GETROTATIONANGLE, AID_1_442, 0, 1, 0, 0, qel::InOut(turnAngle));
    QelData angle;
    // The sign of the angle is dropped, so a target 30 to either side passes the limit of 5 alike.
    lpi(ABS, turnAngle, qel::InOut(angle));
    tempValue = angle;
    d.Row(1, 99, tempValue > QelData(5.0));
    // The two rows split at 5 without a gap: exactly 5 walks, anything more turns first.
    d.Row(2, 98, tempValue <= QelData(5.0));
    switch (d.Evaluate()) {
        case 1: EndActivity(*this); break;
        case 2:
            // Turning sets no step, so the next pass measures the angle again and walks once it is
            // small enough.
            targetObject = AID_1_442;
            globalAnimNumber = kOne;
            SeTourner(nullptr);
            break;
        case 3:
            activityStep = QelData(6.0);
            activityDestination = AID_1_442;
            tempValue2 = kZero;
            lpi(GETDISTANCE, Self(), AID_1_442, qel::InOut(tempValue2));
            // Up to and including 1100 the walk has no chosen animation. Beyond that it takes
            // entry 16 and sets trackingFlag, which MatTravailDefense reads.
            if (tempValue2 <= QelData(1100.0)) {
                activityGoAnimation = NoId();
                trackingFlag = kZero;
            } else {
                activityGoAnimation = Entry(AID_4_542, 16);
                trackingFlag = kOne;
            }
            break;
        default: break;
    }
    return true;
}

bool C::MatTravailTraque(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, huntMatrix, 2);
    d.Row(0, 1);
    lpi(GETDISTANCE, AID_1_442, Self(), qel::InOut(tempValue9));
    // The 100 is added to AID_1_111: with 300 there, the creature sets off beyond 400, and at 400
    // or less the activity ends.
    d.Row(1, 99, tempValue9 > AID_1_111 + QelData(100.0));
    switch (d.Evaluate()) {
        case 1: EndActivity(*this); break;
        case 2:
            // Step 11 is the piloted go-to, which lends the target and verb members too and
            // schedules kPiloteIntrus.
            activityStep = QelData(11.0);
            activityDestination = AID_1_442;
            activityGoAnimation = Entry(AID_4_542, 12);
            forcedInitiative = QelData(10.0);
            break;
        default: break;
    }
    return true;
}

bool C::MatTravailDefense(_UNIPARAM*) {
    if (!surface) return false;
    defenceInterrupted = kZero;
    AnimalDecision d(*this, defenceMatrix, 5);
    d.Row(0, 1);
    const QelData self = Self();
    tempValue2 = kZero;
    // With trackingFlag set the distance stays 0, so the row for walking back to AID_1_523 cannot
    // hold.
    if (trackingFlag == kZero) lpi(GETDISTANCE, self, AID_1_523, qel::InOut(tempValue2));
    d.Row(1, 50, tempValue2 > QelData(400.0));
    randomize(nullptr);
    // Stands for "far away": without a counting intruder both distances keep this large value and
    // the closeness tests below fail for ordinary radii.
    tempValue3 = QelData(100000.0);
    // tempValue2 changes meaning here, from distance to the guarded object to distance from
    // intruder to creature. Row 1 must therefore be filled before this line.
    tempValue2 = QelData(100000.0);
    FindIntruder(*this);
    if (Counts(*this, needObject2)) {
        lpi(GETDISTANCE, needObject2, AID_1_523, qel::InOut(tempValue3));
        lpi(GETDISTANCE, needObject2, self, qel::InOut(tempValue2));
    }
    // With AID_1_499 at 1000 and attackDistance at 200, an intruder 900 from the guarded object
    // and 500 from the creature is chased. At 150 from the creature the next row holds instead.
    d.Row(3, 101, tempValue3 < AID_1_499 && tempValue2 > attackDistance);
    d.Row(4, 100, tempValue2 <= attackDistance && tempValue3 < AID_1_499);
    // In the same example an intruder 1200 from the guarded object is inside 1300 but outside
    // 1000, so it can just draw this reaction, and then only if the random number is below 20.
    d.Row(2, 90,
          tempValue3 < QelData(1.3) * AID_1_499 && tempValue2 > attackDistance && randomValue < QelData(20.0));
    switch (d.Evaluate()) {
        case 1: EndActivity(*this); break;
        case 2:
            activityStep = QelData(6.0);
            activityDestination = AID_1_523;
            activityGoAnimation = NoId();
            break;
        case 3:
            activityTarget = needObject2;
            activityStep = QelData(10.0);
            break;
        case 4:
            AID_1_327 = AID_1_327 + QelData(10.0);
            activityStep = QelData(6.0);
            activityDestination = needObject2;
            activityGoAnimation = Entry(AID_4_542, 16);
            // Marks the move as a chase, so the interrupt matrix does not start it a second time
            // and knows when to break it off.
            defenceInterrupted = kOne;
            break;
        // No step is set, so the next pass weighs the distances again.
        case 5: AID_1_327 = AID_1_327 + QelData(10.0); break;
        default: break;
    }
    return true;
}

bool C::MatTravailDefenseInterompt(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, defenceInterruptMatrix, 3);
    d.Row(0, 1);
    tempValue3 = QelData(100000.0);
    FindIntruder(*this);
    if (Counts(*this, needObject2)) lpi(GETDISTANCE, needObject2, AID_1_523, qel::InOut(tempValue3));
    // The flag keeps the two rows apart: a walk that is not a chase may turn into one, and a chase
    // may be broken off. With no intruder counted, the distance of 100000 lets a running chase
    // end.
    d.Row(1, 50, tempValue3 < AID_1_499 && !Is(defenceInterrupted, 1));
    d.Row(2, 50, tempValue3 >= AID_1_499 && Is(defenceInterrupted, 1));
    switch (d.Evaluate()) {
        case 1: tempValue = kOne; break;
        case 2:
            AID_1_327 = AID_1_327 + QelData(10.0);
            // The running move is stopped and its handle cleared before the new destination is
            // set, so two moves do not compete.
            lpi(STOPDEX, qel::InOut(pilotMoveHandle));
            pilotMoveHandle = kZero;
            activityStep = QelData(6.0);
            activityDestination = needObject2;
            activityGoAnimation = Entry(AID_4_542, 16);
            defenceInterrupted = kOne;
            break;
        case 3:
            lpi(STOPDEX, qel::InOut(pilotMoveHandle));
            pilotMoveHandle = kZero;
            // The chase is over and step 0 leaves the next choice to a matrix.
            defenceInterrupted = kZero;
            activityStep = kZero;
            break;
        default: break;
    }
    return true;
}

bool C::MatTravailAllerDormir(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, goSleepMatrix, 4);
    d.Row(0, 1);
    d.Row(1, 50, AID_1_346 > QelData(50.0));
    lpi(REQUET2, key(kDoorKind), 5000, QelData(aid::AID_1_426, IDT_AID), 1, 0, 0, QelData(), 0, QelData(), 1, QelData(),
        qel::InOut(needObject2));
    d.Row(3, 97, !IsNone(needObject2));
    switch (d.Evaluate()) {
        case 1:
            // The fallback clears AID_1_56 as well as the activity, so the value 1 set by the next
            // case does not outlast it.
            EndActivity(*this);
            AID_1_56 = kZero;
            break;
        case 2: AID_1_56 = kOne; break;
        case 3:
            activityStep = QelData(6.0);
            activityDestination = needObject1;
            activitySearchRange = QelData(2000.0);
            activityGoAnimation = NoId();
            break;
        case 4:
            // Step 4 walks to the found element and performs action 8 on it. Verb step and result
            // are set again so that ChercheAgir begins from its first stage.
            activityStep = QelData(4.0);
            activityVerbStep = kOne;
            activityTarget = needObject2;
            activitySearchRange = QelData(20000.0);
            activityActionNumber = QelData(8.0);
            activityGoResult = kZero;
            break;
        default: break;
    }
    return true;
}
