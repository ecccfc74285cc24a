// Attitudes: the face of the strongest attitude, signs of life and onomatopoeia, turning to
// the player and strong attitudes.
#include <cmath>

#include "animal_log.h"
#include "animal_matrix.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
const QelData kZero(0.0);
const QelData kOne(1.0);

// Per attitude 0 (neutral) to 10: its expression, transition duration and whether its weight is halved.
constexpr struct {
    // Entry number in the AID_4_343 expression pile; several attitudes share one.
    int32_t expression;
    double duration;
    bool halved;
} kAttitudes[11] = {{1, 1, false},   {3, 1, false},   {6, 0.2, false}, {3, 0.2, true}, {4, 1, true}, {7, 0.2, false},
                    {4, 1, false},   {3, 1, true},    {5, 1, false},   {8, 1, false},  {2, 1, false}};
}  // namespace

// Shows the strongest of ten values as a facial expression. attitudeExpression and attitudeValue
// remember what is displayed between calls, so each change starts from the current level.
bool C::attitudebase(_UNIPARAM*) {
    if (!surface) return false;
    AID_4_400.PileClear();
    // A value's position in this list is its attitude number and its row in kAttitudes, so both
    // must change together. AID_1_348 feeds two opposite attitudes: 80 gives 60 at position 5 and
    // -60 at position 10.
    for (const QelData& v : {AID_1_327, AID_1_334, AID_1_339, AID_1_346, (AID_1_348 - QelData(50.0)) * QelData(2.0),
                             AID_1_362, AID_1_365, AID_1_385, AID_1_283, (QelData(50.0) - AID_1_348) * QelData(2.0)})
        AID_4_400.PileAppend(qel::detail::ReadByValue(v));
    lpi(MAXPILE, AID_4_400, qel::InOut(tempValue7), qel::InOut(tempValue));
    AID_4_400.PileEntry(static_cast<int32_t>(std::floor(tempValue7.GetDoubleValue())), tempValue2);
    // When even the strongest value is below 30 the face turns neutral, more so the weaker that
    // value is: a maximum of 20 gives attitude 0 a weight of 80.
    if (tempValue < QelData(30.0)) {
        tempValue7 = kZero;
        tempValue2 = QelData(100.0) - tempValue;
    }
    if (previousAttitude == kZero) previousAttitude = tempValue7;
    const int32_t attitude = Whole(tempValue7);
    if (attitude >= 0 && attitude <= 10) {
        const auto& a = kAttitudes[attitude];
        if (a.halved) tempValue2 = tempValue2 * QelData(0.5);
        tempValue3 = QelData(a.duration);
        // The old expression is faded to 0 before attitudeExpression is replaced below, since its
        // entry would be lost afterwards. Zeroing attitudeValue makes the new one rise from
        // nothing.
        if (!(previousAttitude == tempValue7)) {
            lpi(STARTEXPR, attitudeExpression, attitudeValue / QelData(100.0), 0, tempValue3, qel::InOut(animHandle),
                QelData());
            attitudeValue = kZero;
        }
        attitudeExpression = Entry(AID_4_343, a.expression);
    }
    // Differences of 2 or less start no transition. attitudeValue changes only when one starts, so
    // slow drift adds up: from 50, a weight of 52 is ignored and 53 triggers it.
    lpi(ABS, attitudeValue - tempValue2, qel::InOut(tempValue4));
    if (tempValue4 > QelData(2.0)) {
        lpi(STARTEXPR, attitudeExpression, attitudeValue / QelData(100.0), tempValue2 / QelData(100.0), tempValue3,
            qel::InOut(animHandle), QelData());
        attitudeValue = tempValue2;
    }
    previousAttitude = tempValue7;
    return true;
}

// Overwrites tempValue2, callbackKey and animHandle, so callers must not keep anything there. The
// key names SortieAnim, which starts the rest pose if AID_1_56 is 0.
void C::Gesture(int32_t entry, const QelData& speed) {
    tempValue2 = Entry(AID_4_542, entry);
    callbackKey = key(kSortieAnim);
    lpi(STARTANIM, tempValue2, speed, 0, 1, 1, 2, qel::InOut(animHandle), callbackKey);
}

// speechText must be ready before the call. Setting AID_1_52 to 1 keeps attitudeanim from starting
// another speech while it stays so.
void C::SpeakWithGesture(double animation) {
    AID_1_52 = kOne;
    callbackKey = key(kdiafiniparler);
    lpi(STARTDIRE, speechText, 1, 0, AID_1_449, AID_1_450, qel::InOut(speechHandle), callbackKey, QelData());
    globalAnimNumber = QelData(animation);
    AnimGlobales(nullptr);
    // The copies are taken after AnimGlobales, because that call is what fills the handles.
    headAnimMark = headAnimHandle;
    handsAnimMark = handsAnimHandle;
    globalAnimMark = globalAnimHandle;
    faceAnimMark = faceAnimHandle;
}

bool C::attitudeanim(_UNIPARAM*) {
    if (!surface) return false;
    // Above 50, every full 5 points add a quarter: 72 gives floor(4.4) = 4, so an intensity of 1,
    // and 100 gives 2.5.
    if (AID_1_346 > QelData(50.0)) {
        tempValue = Floor((AID_1_346 - QelData(50.0)) / QelData(5.0));
        attitudeIntensity = tempValue / QelData(4.0);
    } else {
        attitudeIntensity = kZero;
    }
    const bool strong = AID_1_362 > QelData(70.0) || AID_1_385 > QelData(70.0) || AID_1_327 > QelData(70.0);
    searchWalkAnimation = QelData(strong ? 0.4 : 1.4) + attitudeIntensity;
    // The animation is restarted only when its speed differs from the running one. It is stopped
    // first because STARTANIM writes to the same handle.
    if (!(attitudeAnimSpeed == searchWalkAnimation)) {
        attitudeAnimSpeed = searchWalkAnimation;
        lpi(STOPANIM, qel::InOut(attitudeAnimHandle));
        tempValue2 = Entry(AID_4_542, 39);
        lpi(STARTANIM, tempValue2, attitudeAnimSpeed, 0, 1, 0, 3, qel::InOut(attitudeAnimHandle), QelData());
    }
    if (AID_1_56 == kOne) return true;

    // callbackKey serves here as the script handle and animHandle as the blink expression. The
    // script must be closed before a Gesture call overwrites both.
    lpi(SCRIPT, QelData(), qel::InOut(callbackKey));
    animHandle = Entry(AID_4_343, 9);
    // The eyelid level between blinks: AID_1_302 at 30 makes a blink go from 0.3 to 1 and back to
    // 0.3.
    const QelData rest = AID_1_302 / QelData(100.0);
    auto blink = [&] {
        lpi(ADDEXPR, callbackKey, animHandle, rest, 1, 0.1);
        lpi(ADDEXPR, callbackKey, animHandle, 1, rest, 0.1);
    };
    blink();
    randomize(nullptr);
    lpi(ADDPAUSE, callbackKey, randomValue / QelData(50.0) + QelData(0.1));
    blink();
    lpi(ENDSCRIPT, callbackKey);

    const QelData normal = kOne + attitudeIntensity;
    randomize(nullptr);
    // The chance falls as AID_1_366 grows: at 20 the draw must be below 60, and from 50 upwards
    // the limit is 0 or less.
    if (randomValue < QelData(100.0) - AID_1_366 * QelData(2.0)) Gesture(40, normal);
    const bool standing = AID_1_56 == kZero;
    if (standing) {
        // One draw serves both tests below. Above 70 and below 30 exclude each other, so at most
        // one of the two gestures starts.
        randomize(nullptr);
        if (randomValue > QelData(70.0)) Gesture(19, normal);
        if (moveHandle == kZero && AID_1_437 == kZero && currentInitiative == kZero && randomValue < QelData(30.0))
            Gesture(38, kOne + QelData(6.0) * attitudeIntensity / QelData(5.0));
    }
    randomize(nullptr);
    if (AID_1_437 == kZero && randomValue < AID_1_382 / QelData(1.5)) HocheTete(nullptr);
    randomize(nullptr);
    if ((AID_1_327 - QelData(50.0)) * QelData(2.0) > randomValue) {
        randomize(nullptr);
        // Splits 1 to 100 into three nearly equal parts: 1 to 34 gives 1, 35 to 68 gives 2 and 69
        // to 100 gives 3.
        tempValue = Floor((randomValue - kOne) / QelData(34.0) + kOne);
        switch (Whole(tempValue)) {
            case 1:
                if (standing) Gesture(33, normal);
                break;
            case 2: Gesture(34, QelData(3.0) + attitudeIntensity); break;
            case 3:
                if (standing) Gesture(35, normal);
                break;
            default: break;
        }
    }
    randomize(nullptr);
    tempValue = QelData(AID_1_436 == QelData(15.0) ? 100.0 : 40.0);
    const QelData self = Self();
    // With AID_1_344 at 0.5 the limit is 50 when AID_1_436 is 15 and 20 otherwise. The test must
    // come before GETDISTANCE, which reuses tempValue.
    if (randomValue < tempValue * AID_1_344 && !(AID_1_52 == kOne) && AID_1_437 == kZero) {
        lpi(GETDISTANCE, self, playerObject, qel::InOut(tempValue));
        compareValue = QelData(tempValue < QelData(1500.0) ? 9.0 : 8.0);
        ReadEntry(kTextTable1 + 4, compareValue);
        SpeakWithGesture(1);
    }
    // If the block above has just spoken, AID_1_52 is 1 and this one is skipped, so one pass
    // starts at most one speech.
    if (AID_1_436 == QelData(13.0) && !(AID_1_52 == kOne) && trackingFlag == kZero) {
        lpi(GETDISTANCE, self, AID_1_442, qel::InOut(tempValue3));
        if (tempValue3 > QelData(1100.0)) {
            ReadEntry(kTextTable1 + 4, QelData(9.0));
            SpeakWithGesture(10);
        }
    }
    return true;
}

bool C::MatAttitudeOnomat(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, onomatopoeiaMatrix, 9);
    // Four separate draws, so the rows they feed vary independently. pileIndex is used merely as a
    // fourth scratch field.
    for (QelData* draw : {&tempValue4, &tempValue5, &tempValue6, &pileIndex}) {
        randomize(nullptr);
        *draw = randomValue;
    }
    d.Row(0, tempValue4 * QelData(0.75));
    // Averaging with a draw lets a weaker value win at times: 60 with a draw of 40 weighs 50.
    d.Row(6, (AID_1_365 + tempValue5) / QelData(2.0));
    d.Row(7, (AID_1_339 + tempValue6) / QelData(2.0));
    d.Row(8, (AID_1_283 + pileIndex) / QelData(2.0));
    d.Row(1, AID_1_385, AID_1_385 >= QelData(80.0));
    d.Row(2, (QelData(50.0) - AID_1_348) * QelData(2.0), AID_1_348 <= QelData(20.0));
    d.Row(3, (AID_1_348 - QelData(50.0)) * QelData(2.0), AID_1_348 >= QelData(80.0));
    // This row and the next weigh the same value in separate bands, 80 and above or 60 up to 80,
    // so their conditions never hold together.
    d.Row(4, AID_1_327, AID_1_327 >= QelData(80.0));
    d.Row(5, AID_1_327, AID_1_327 >= QelData(60.0) && AID_1_327 < QelData(80.0));
    constexpr double kChoices[9][2] = {{3, 2}, {10, 9}, {5, 6}, {6, 7}, {7, 3}, {8, 3}, {9, 5}, {4, 2}, {11, 10}};
    const int32_t result = d.Evaluate();
    // Results count from 1: 2 sets compareValue to 10 and globalAnimNumber to 9. Any other result
    // leaves both fields as they were.
    if (result >= 1 && result <= 9) {
        compareValue = QelData(kChoices[result - 1][0]);
        globalAnimNumber = QelData(kChoices[result - 1][1]);
    }
    return true;
}

// ---- turning to the player and strong attitudes

void C::PlayerNearness() {
    QelData user;
    lpi(GETUSERSID, qel::InOut(user));
    goDestination = user;
    if (IsNone(goDestination))
        tempValue9 = QelData(100.0);
    else
        lpi(GETDISTANCE, Self(), goDestination, qel::InOut(tempValue9));
}

void C::FindNear(double code, const QelData& value) {
    lpi(REQUET2, -1, 1500, QelData(aid::AID_2_306, IDT_AID), code, value, 0, QelData(), 0, QelData(), 1, QelData(),
        qel::InOut(targetObject));
}

bool C::AttitudeTourner(_UNIPARAM*) {
    if (!surface) return false;
    PlayerNearness();
    if (AID_1_437 == kZero && tempValue9 < QelData(1500.0) && !(AID_1_56 == kOne)) {
        randomize(nullptr);
        const bool free = moveHandle == kZero && initiativesEnabled == kOne && randomValue < QelData(20.0);
        // Scenario 1 includes a body animation, scenario 2 only head and face, so a creature that
        // is busy or not drawn moves less.
        turnAttitudeAnimation = QelData(free ? 1.0 : 2.0);
    } else {
        turnAttitudeAnimation = kZero;
    }
    if (tempValue9 <= QelData(1500.0)) FindNear(2, QelData());
    // A value above 0 implies a distance under 1500, so FindNear has just run and targetObject is
    // not left over from an earlier call.
    if (turnAttitudeAnimation > kZero && !IsNone(targetObject)) {
        globalAnimNumber = turnAttitudeAnimation;
        SeTourner(nullptr);
        if (targetObject == goDestination) {
            // Turning to the user changes one of three values, chosen by AID_1_445: 80 sets
            // AID_1_348 to 65, 40 sets AID_1_339 to 40, and 10 sets AID_1_334 to 90.
            if (AID_1_445 >= QelData(50.0))
                AID_1_348 = AID_1_445 / QelData(2.0) + QelData(25.0);
            else if (AID_1_445 >= QelData(25.0))
                AID_1_339 = QelData(200.0) - AID_1_445 * QelData(4.0);
            else
                AID_1_334 = QelData(100.0) - AID_1_445;
        }
    }
    return true;
}

bool C::AttitudeForte(_UNIPARAM*) {
    if (!surface) return false;
    PlayerNearness();
    const bool near = AID_1_437 == kZero && tempValue9 < QelData(1500.0) && AID_1_56 == kZero;
    const bool free = moveHandle == kZero && initiativesEnabled == kOne;
    turnAttitudeAnimation = QelData(near ? (free ? 1.0 : 2.0) : 0.0);
    // strongAttitudeAnimation is cleared when no choice is made, so that a code from an earlier
    // call is not played again below.
    if (near && free)
        MatAttitudeForte(nullptr);
    else
        strongAttitudeAnimation = kZero;
    if (tempValue9 <= QelData(1500.0)) FindNear(4, QelData(50.0));
    if (turnAttitudeAnimation > kZero && !IsNone(targetObject)) {
        globalAnimNumber = turnAttitudeAnimation;
        SeTourner(nullptr);
    }
    if (!(strongAttitudeAnimation == kZero)) {
        // Replaces the number set for the turn, so this assignment has to stay after SeTourner.
        globalAnimNumber = strongAttitudeAnimation;
        AnimGlobales(nullptr);
    }
    return true;
}

bool C::MatAttitudeForte(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, strongAttitudeMatrix, 7);
    // A constant weight of 1 with no condition. Its result, 1, maps to code 0, which AttitudeForte
    // takes as no animation.
    d.Row(0, 1);
    d.Row(1, AID_1_362, AID_1_362 > QelData(80.0));
    d.Row(2, (QelData(50.0) - AID_1_348) * QelData(2.0), AID_1_348 < QelData(10.0));
    d.Row(3, (AID_1_348 - QelData(50.0)) * QelData(2.0), AID_1_348 > QelData(90.0));
    d.Row(4, AID_1_327, AID_1_327 > QelData(100.0));
    d.Row(5, AID_1_385, AID_1_385 > QelData(80.0));
    d.Row(6, AID_1_283, AID_1_283 > QelData(80.0));
    // These are AnimGlobales scenario numbers: result 2 gives 11, the row with face entry 7 and
    // body entry 18.
    constexpr double kCodes[7] = {0, 11, 6, 7, 8, 9, 10};
    const int32_t result = d.Evaluate();
    if (result >= 1 && result <= 7) strongAttitudeAnimation = QelData(kCodes[result - 1]);
    return true;
}
