// The need matrices: thirst, pocketing, doors, flight, attack and rest.
#include "animal_log.h"

#include "qel/values.h"
#include "animal_matrix.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
const QelData kZero(0.0);
const QelData kOne(1.0);
using qel::Aid;
}  // namespace

// Tries two kinds of source in turn and stops at the first hit, so a kDrinkKind2 object wins over
// a kDrinkKind3 one. When both searches come back empty, filler is none and the caller has to test
// for it.
void C::FindFiller(QelData& filler) {
    lpi(REQUET2, key(kDrinkKind2), 3000, Aid(aid::AID_1_492), 1, 0, 2, Aid(aid::AID_1_492), 1, AID_1_293, 1, QelData(),
        qel::InOut(filler));
    if (!IsNone(filler)) return;
    lpi(REQUET2, key(kDrinkKind3), 3000, Aid(aid::AID_1_433), 1, 1, 0, QelData(), 0, QelData(), 1, QelData(),
        qel::InOut(filler));
    // A kDrinkKind3 hit is not itself the answer: what its AID_1_106 holds replaces it, and that
    // can again be none.
    if (!IsNone(filler)) filler = Get(filler, aid::AID_1_106);
}

// Scores drinking, fetching and refilling for two drink kinds, then turns the row chosen by
// Evaluate into the ini fields. Results count from 1 while rows count from 0, so row 6, the
// fallback, comes back as 7.
bool C::MatSoif(_UNIPARAM*) {
    if (!surface) return false;
    struct Kind {
        int32_t kindIndex;
        QelData C::*known;
        QelData C::*filler;
        QelData C::*nearby;
        double drink, fetch, fill;
    };
    // The last three numbers are matrix rows, and their order drink, fetch, fill must match the
    // cases of the switch below. Each kind owns three consecutive rows, which the division and
    // remainder by 3 rely on.
    const Kind kinds[2] = {{kDrinkKind1, &C::needObject1, &C::needObject2, &C::needObject3, 0, 1, 2},
                           {kDrinkKind4, &C::needObject4, &C::needObject5, &C::needObject6, 3, 4, 5}};
    const bool thirsty = AID_1_383 < QelData(50.0);
    AnimalDecision d(*this, thirstMatrix, 7);
    for (const Kind& k : kinds) {
        QelData& known = this->*k.known;
        QelData& filler = this->*k.filler;
        QelData& nearby = this->*k.nearby;
        // The walk leaves its find in foundObject, so it is cleared for each kind; otherwise the
        // first kind's object could pass for the second's.
        foundObject = NoObject();
        findKind = key(k.kindIndex);
        callbackKey = key(kIterFind);
        lpi(ITER, AID_2_451, callbackKey);
        known = foundObject;
        // Drinking starts from 100, refilling from 95 and fetching from 90. With AID_1_383 at 30
        // the rows offer 70, 65 and 60, so using what is carried ranks first.
        d.Row(k.drink, QelData(100.0) - AID_1_383,
              thirsty && !IsNone(known) && Get(known, aid::AID_1_294) > kZero);
        // Empty means carried with AID_1_294 at exactly zero; carrying nothing does not count. The
        // filler is searched only then, and the row below tests empty again because filler may
        // still hold an older find.
        const bool empty = !IsNone(known) && Get(known, aid::AID_1_294) == kZero;
        if (empty) FindFiller(filler);
        d.Row(k.fill, QelData(95.0) - AID_1_383, thirsty && empty && !IsNone(filler));
        lpi(REQUET2, key(k.kindIndex), 3000, Aid(aid::AID_1_492), 1, AID_1_293, 2, Aid(aid::AID_1_492), 1, 0, 1,
            QelData(), qel::InOut(nearby));
        // An object whose AID_1_358 is AID_2_451 is already in the container that the walk above
        // goes through, so it is no target for fetching.
        d.Row(k.fetch, QelData(90.0) - AID_1_383,
              thirsty && !IsNone(nearby) && !(Get(nearby, aid::AID_1_358) == AID_2_451));
    }
    d.Row(6, 1);
    const int32_t result = d.Evaluate();
    // Result 5, for example, gives 4 / 3 = 1, the second kind, and 4 % 3 = 1, the fetch case. A
    // result outside 1 to 7 leaves currentInitiative as it was.
    if (result >= 1 && result <= 6) {
        const Kind& k = kinds[(result - 1) / 3];
        switch ((result - 1) % 3) {
            case 0:
                iniTargetObject = this->*k.known;
                currentInitiative = QelData(2.0);
                break;
            case 1:
                StartFetch(this->*k.nearby);
                claimObject = Get(this->*k.nearby, aid::AID_1_492) == kZero ? kOne : kZero;
                break;
            default:
                iniVerbStep = kOne;
                iniGoResult = kZero;
                iniSearchRange = QelData(3000.0);
                // The filler is the object acted on, and the empty carried object travels along as
                // the argument of action 3.
                iniTargetObject = this->*k.filler;
                iniActionArgument = this->*k.known;
                iniActionNumber = QelData(3.0);
                currentInitiative = QelData(4.0);
                iniActGesture = kZero;
                break;
        }
    } else if (result == 7) {
        currentInitiative = kZero;
    }
    return true;
}

bool C::MatEmpoche(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, pocketMatrix, 3);
    const bool holding = !IsNone(AID_1_101);
    d.Row(0, 50, holding);
    // CherchePrend and Empoche accept an object only while its AID_1_240 is one. With zero there,
    // this row outbids the pocketing row, 55 to 50, and its result 3 falls to the default, which
    // leaves currentInitiative alone.
    d.Row(2, 55, holding && Get(AID_1_101, aid::AID_1_240) == kZero);
    d.Row(1, 1);
    switch (d.Evaluate()) {
        case 1: currentInitiative = QelData(7.0); break;
        case 2: currentInitiative = kZero; break;
        default: break;
    }
    return true;
}

bool C::MatPassDoor(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, passDoorMatrix, 2);
    lpi(REQUET2, key(kDoorKind), 1500, Aid(aid::AID_1_433), 1, 1, 2, Aid(aid::AID_1_426), 1, AID_1_293, 1, QelData(),
        qel::InOut(needObject1));
    // A door with AID_1_481 at one counts only while AID_1_346 is below 70: at 60 it is accepted,
    // at 80 refused. AID_1_496 at 1000 rules it out in both cases.
    const bool door = !IsNone(needObject1) &&
                      (AID_1_346 < QelData(70.0) || !(Get(needObject1, aid::AID_1_481) == kOne)) &&
                      !(Get(needObject1, aid::AID_1_496) == QelData(1000.0));
    d.Row(0, 50, door);
    d.Row(1, 1);
    switch (d.Evaluate()) {
        case 1:
            currentInitiative = QelData(4.0);
            iniVerbStep = kOne;
            iniTargetObject = needObject1;
            iniSearchRange = QelData(20000.0);
            iniActionNumber = QelData(7.0);
            iniGoResult = kZero;
            // The time is stamped only when the door row wins, so doorTime keeps the last decision
            // to go through and not the last evaluation.
            lpi(TIME, qel::InOut(doorTime));
            break;
        case 2: currentInitiative = kZero; break;
        default: break;
    }
    return true;
}

bool C::MatFuite(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, fleeMatrix, 2);
    lpi(REQUET2, -1, 600, Aid(aid::AID_2_306), 2, QelData(), 2, Aid(aid::AID_1_327), 3, 80, 1, QelData(),
        qel::InOut(targetObject));
    d.Row(0, 50, !IsNone(targetObject));
    d.Row(1, 1);
    switch (d.Evaluate()) {
        case 1:
            currentInitiative = QelData(10.0);
            iniTargetObject = targetObject;
            break;
        case 2: currentInitiative = kZero; break;
        default: break;
    }
    return true;
}

bool C::MatAttaque(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, attackMatrix, 5);
    // This large preset stands for no usable target: it fails the below-1000 test of row 1, and
    // the close test for any attackDistance smaller than it.
    tempValue9 = QelData(100000.0);
    lpi(REQUET2, -1, attackSearchRange, Aid(aid::AID_2_200), 2, AID_2_200, 0, QelData(), 0, QelData(), 1, QelData(),
        qel::InOut(targetObject));
    // A target with 100 in AID_1_346 or AID_2_200 is not measured, so it keeps the preset distance
    // and is treated as out of reach.
    if (!IsNone(targetObject) && !(Get(targetObject, aid::AID_1_346) == QelData(100.0)) &&
        !(Get(targetObject, aid::AID_2_200) == QelData(100.0)))
        lpi(GETDISTANCE, Self(), targetObject, qel::InOut(tempValue9));
    d.Row(1, 50, tempValue9 > attackDistance && tempValue9 < QelData(1000.0) && !(AID_1_436 == QelData(15.0)));
    // One draw serves both close-range rows, so low values favour row 2 and high values row 3.
    // Drawing again between them would break that link.
    randomize(nullptr);
    const bool close = tempValue9 <= attackDistance;
    d.Row(2, 100, close && AID_1_327 <= QelData(110.0) - randomValue);
    // With AID_2_327 at 50 and the target's AID_1_56 at 1, 50 / 5 = 10, so the draw must exceed
    // 90. The added one keeps the divisor from being zero when AID_1_56 is zero; the limit is then
    // 50.
    d.Row(3, 100,
          close && randomValue > QelData(100.0) - AID_2_327 / (QelData(4.0) * Get(targetObject, aid::AID_1_56) + kOne));
    d.Row(0, 1);
    switch (d.Evaluate()) {
        case 1: currentInitiative = kZero; break;
        case 2:
            iniTargetObject = targetObject;
            AID_4_542.PileEntry(16, activityGoAnimation);
            currentInitiative = QelData(8.0);
            forcedInitiative = QelData(11.0);
            break;
        case 3:
            iniTargetObject = targetObject;
            currentInitiative = QelData(11.0);
            break;
        case 4:
            iniTargetObject = targetObject;
            currentInitiative = QelData(12.0);
            break;
        default: break;
    }
    return true;
}

bool C::MatRepos(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, restMatrix, 2);
    randomize(nullptr);
    targetObject = NoObject();
    lpi(REQUET2, key(kDoorKind), 1000, QelData(), QelData(), QelData(), 0, QelData(), 0, QelData(), 1, QelData(),
        qel::InOut(targetObject));
    // Without a place the distance is unknown: it does not hold the creature back.
    if (IsNone(targetObject)) tempValue2 = QelData(1000000.0);
    lpi(GETDISTANCE, Self(), targetObject, qel::InOut(tempValue2));
    if (!IsNone(targetObject) && Get(targetObject, aid::AID_1_481) == kOne) {
        // The draw must fall below tempValue for rest to be offered. At a place with AID_1_481 at
        // one, AID_1_346 of 30 gives a limit of 55, and 45 or more gives 75. Elsewhere the limit
        // is 25 under AID_1_346, so 30 leaves just 5.
        tempValue = AID_1_346 < QelData(45.0) ? AID_1_346 + QelData(25.0) : QelData(75.0);
        // The same draw that decides the rest also sets its count here: a draw of 40 gives 80.
        iniVerbCount = QelData(60.0) + randomValue / QelData(2.0);
    } else {
        tempValue = AID_1_346 - QelData(25.0);
        iniVerbCount = QelData(55.0);
    }
    d.Row(0, 30, randomValue < tempValue && tempValue2 > QelData(300.0));
    d.Row(1, 1);
    switch (d.Evaluate()) {
        case 1:
            currentInitiative = QelData(9.0);
            iniVerbStep = kOne;
            iniGoResult = kZero;
            iniTempValue3 = kOne;
            break;
        case 2: currentInitiative = kZero; break;
        default: break;
    }
    return true;
}
