// Stopping, speaking to the player, greeting, illness, use times; eating, drinking, rest and postures.
#include "animal_log.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
const QelData kZero(0.0);
const QelData kOne(1.0);
}  // namespace

// Activity state is cleared first, then CleanIni also raises a seated or lying creature, then
// moves and animations are stopped. AID_1_437 ends at zero, which closes a dialogue in progress.
bool C::StoppeTout(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_436 = activityMode = activityStep = kZero;
    CleanIni(nullptr);
    currentInitiative = kZero;
    AID_1_437 = kZero;
    // The move is stopped while both handles are set, and both are cleared together afterwards.
    if (!(moveHandle == kZero) && !(pilotMoveHandle == kZero)) {
        lpi(STOPDEX, qel::InOut(moveHandle));
        moveHandle = pilotMoveHandle = kZero;
    }
    if (!(handMoveHandle == kZero)) {
        lpi(STOPDEX, qel::InOut(handMoveHandle));
        handMoveHandle = kZero;
    }
    StopAnimGlobales(nullptr);
    return true;
}

// Besides resetting the initiative fields this calls Selever, so a creature that is sitting or
// lying starts to get up.
bool C::CleanIni(_UNIPARAM*) {
    if (!surface) return false;
    iniSearchRange = iniVerbCount = iniTempValue3 = iniGoResult = kZero;
    iniActionArgument = NoObject();
    iniActionNumber = iniActGesture = iniVerbStep = iniSpare = kZero;
    iniTargetObject = NoObject();
    Selever(nullptr);
    return true;
}

// Works at a distance below 1000 from the player and while no speech is running (AID_1_52 at 1).
// It halts everything, turns to the target, plays a gesture and speaks entry verbCount.
// CallbackStopEtDit ends the state it sets up.
bool C::StopEtDit(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE, Self(), playerObject, qel::InOut(tempValue));
    if (!(tempValue < QelData(1000.0)) || AID_1_52 == kOne) return true;
    StoppeTout(nullptr);
    // With a kind but no object, the query fills targetObject. If it finds nothing, the turn below
    // is skipped and the speech still goes on.
    if (IsNone(targetObject) && !(targetKind == NoId()))
        lpi(REQUET2, targetKind, 2000, QelData(), 0, 0, 0, QelData(), 0, QelData(), 1, QelData(),
            qel::InOut(targetObject));
    globalAnimNumber = kOne;
    if (!IsNone(targetObject)) SeTourner(nullptr);
    // The field held 1 for the turn. It gets the gesture number just before AnimGlobales, so these
    // two steps cannot be merged with the turn above.
    globalAnimNumber = stopSayAnimNumber;
    AnimGlobales(nullptr);
    callbackKey = key(kCallbackStopEtDit);
    lpi(GETENCENTRY, NoId(), verbCount, qel::InOut(speechText), qel::InOut(speechTextAux), qel::InOut(tempValue),
        qel::InOut(tempValue2));
    if (speechText.IsEmpty()) return true;
    // The partner is swapped for the player while the speech starts, then put back at the end. The
    // copy must be taken after GETENCENTRY, which writes to tempValue as well.
    tempValue = qel::detail::ReadByValue(AID_1_439);
    AID_1_439 = playerObject;
    lpi(STARTDIRE, speechText, 0, 2, AID_1_449, AID_1_450, qel::InOut(speechHandle), callbackKey, QelData());
    AID_1_52 = kOne;
    // dialoguemngr acts on states 0, 1 and 2, so 3 keeps it from opening or continuing a dialogue
    // during this speech.
    AID_1_437 = QelData(3.0);
    lpi(SHOWOUTPUTENCENTRY, NoId(), verbCount);
    AID_1_439 = tempValue;
    return true;
}

// Called back under the key set in StopEtDit. Returning AID_1_52 and AID_1_437 to zero lets the
// dialogue manager work again.
bool C::CallbackStopEtDit(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_52 = speechHandle = AID_1_437 = kZero;
    if (!(headAnimHandle == kZero) || !(handsAnimHandle == kZero) || !(faceAnimHandle == kZero) ||
        !(globalAnimHandle == kZero)) {
        StopAnimGlobales(nullptr);
        headAnimHandle = handsAnimHandle = faceAnimHandle = globalAnimHandle = kZero;
    }
    return true;
}

// End-of-speech callback for the dialogue remarks. Outside a dialogue AID_1_52 returns to 0.
// Inside one it becomes 2, which dialoguemngr turns into 0 on a later pass, leaving a pass between
// two remarks.
bool C::diafiniparler(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_52 = AID_1_437 == kZero ? kZero : QelData(2.0);
    speechHandle = kZero;
    if (!(headAnimMark == kZero) || !(handsAnimMark == kZero) || !(globalAnimMark == kZero) ||
        !(faceAnimMark == kZero)) {
        // The global animation handle is hidden as zero while StopAnimGlobales runs and restored
        // afterwards, so that the call does not see it.
        tempValue = globalAnimHandle;
        globalAnimHandle = kZero;
        StopAnimGlobales(nullptr);
        globalAnimHandle = tempValue;
        headAnimMark = handsAnimMark = faceAnimMark = kZero;
    }
    return true;
}

// Restarts the manager's timer, then runs the manager at once and up to three more times, stopping
// as soon as a speech has started (AID_1_52 at 1). Callers thus need not wait for the timer.
void C::RestartDialogue(const QelData& delay) {
    lpi(STOPLOGIC, key(kdialoguemngr));
    lpi(STARTLOGIC, key(kdialoguemngr), delay, -1, qel::InOut(dialogueTimer));
    dialoguemngr(nullptr);
    for (int i = 0; i < 3 && !(AID_1_52 == kOne); ++i) dialoguemngr(nullptr);
}

bool C::Bonjour(_UNIPARAM*) {
    if (!surface) return false;
    AID_3_438 = playerObject;
    // The interval must be measured before the next call overwrites lastGreetingTime with the
    // present time.
    lpi(DTEMPS, 1, lastGreetingTime, qel::InOut(elapsedTime));
    lpi(TIME, qel::InOut(lastGreetingTime));
    // A gap above 3 restarts the count at 0. Closer greetings add one, so after such a restart the
    // seventh greeting in quick succession reaches 6 and takes the annoyed branch below.
    greetingCount = elapsedTime > QelData(3.0) ? kZero : greetingCount + kOne;
    tempValue = kZero;
    if (greetingCount < QelData(6.0)) {
        // Without a dialogue, topic 2 is requested. In a dialogue the manager is merely prodded,
        // and not while a speech is running.
        if (AID_1_437 == kZero) {
            AID_3_437 = QelData(2.0);
            tempValue = kOne;
        } else if (!(AID_1_52 == kOne)) {
            tempValue = kOne;
        }
    } else {
        AID_3_437 = QelData(11.0);
        tempValue = kOne;
        // 80 passes the test above 70 that dialogue11special makes for topic 11, requested just
        // above.
        AID_1_327 = QelData(80.0);
        AID_1_445 = qel::detail::ReadByValue(AID_1_445) - QelData(2.0);
        Put(AID_2_451, aid::AID_ACTION, QelData(9.0));
    }
    if (tempValue == kOne) RestartDialogue(dialogueDelay);
    return true;
}

// Takes its input from shared fields: tempValue7 is the level, medicAmount the dose, medicMode the
// effect and tempValue9 a flag for mode 3. Callers must fill them all beforehand.
bool C::EvoMedik(_UNIPARAM*) {
    if (!surface) return false;
    const QelData& level = tempValue7;
    switch (Whole(medicMode)) {
        case 1: AID_1_539 = level; break;
        case 2:
            // A higher level replaces the present one unless it equals AID_1_539, which mode 1
            // sets. The same level again adds to the counter: level 90 with amount 5, met twice
            // from health, gives a counter of 5 and then 10.
            if (AID_1_353 < level && !(AID_1_539 == level)) {
                AID_1_353 = level;
                medicCounter = medicAmount;
            } else if (AID_1_353 == level) {
                medicCounter = medicCounter + medicAmount;
            }
            break;
        case 3:
            // The dose works on its own level, or on lower ones too when tempValue9 is 1. The
            // illness ends when the counter reaches zero or less: from 10, two doses of 5 are
            // needed.
            if (AID_1_353 == level || (AID_1_353 <= level && tempValue9 == kOne)) {
                medicCounter = medicCounter - medicAmount;
                if (medicCounter <= kZero) AID_1_353 = kZero;
            }
            break;
        default: break;
    }
    return true;
}

bool C::CheckActivitePile(_UNIPARAM*) {
    if (!surface) return false;
    PileSizeOf(AID_4_307);
    lpi(CHECKPILE, AID_4_307, pileSize, bestValue, qel::InOut(pileIndex));
    // No match yields a very large value, so the result compares as far away.
    if (pileIndex == kZero) {
        bestValue = QelData(1000000.0);
        return true;
    }
    tempValue8 = Entry(AID_4_265, Down(pileIndex));
    // The distance back to the entry is taken on a cycle of 7200. With the controller at 100 and
    // an entry of 7000, the result is 200 + 100 = 300. An entry equal to the controller's value
    // counts as a full cycle.
    if (tempValue8 < Get(AID_CONTROLLER, aid::AID_1_265))
        bestValue = Get(AID_CONTROLLER, aid::AID_1_265) - tempValue8;
    else
        bestValue = (QelData(7200.0) - tempValue8) + Get(AID_CONTROLLER, aid::AID_1_265);
    if (tempValue8.IsEmpty()) bestValue = QelData(1000000.0);
    return true;
}

// ---- eating, drinking, rest and postures

bool C::Manger(_UNIPARAM*) {
    if (!surface) return false;
    ActualiserPrendre(nullptr);
    lpi(UPDATEPARENT, targetObject);
    // Nothing named, nothing eaten.
    if (IsNone(targetObject)) return true;
    // The target must be AID_1_101 itself or carry AID_2_451 in its AID_1_358, otherwise nothing
    // is eaten.
    if (!(targetObject == AID_1_101) && !(Get(targetObject, aid::AID_1_358) == AID_2_451)) return true;
    tempValue2 = Entry(AID_4_542, 5);
    lpi(STARTANIM, tempValue2, 1.5, 0, 1, 1, 1, qel::InOut(animHandle), QelData());
    const struct {
        int32_t food;
        QelData C::*level;
    } parts[] = {{aid::AID_2_418, &C::AID_1_418}, {aid::AID_2_419, &C::AID_1_419}, {aid::AID_2_420, &C::AID_1_420}};
    for (const auto& part : parts) {
        const QelData v = Get(targetObject, part.food);
        // A food attribute that is empty leaves its level untouched.
        if (!v.IsEmpty()) this->*part.level = this->*part.level + v;
    }
    // Recomputed here as the mean of the three parts, as EvolutionInterne does, so the meal counts
    // at once: 60, 30 and 0 give 30.
    AID_1_345 = (AID_1_418 + AID_1_419 + AID_1_420) / QelData(3.0);
    if (!Get(targetObject, aid::AID_1_353).IsEmpty()) {
        tempValue7 = Get(targetObject, aid::AID_1_353);
        medicAmount = Get(targetObject, aid::AID_1_538);
        medicMode = Get(targetObject, aid::AID_1_431);
        tempValue9 = Get(targetObject, aid::AID_1_540);
        EvoMedik(nullptr);
    }
    // The object goes last, since the food values and the illness data above are read from it.
    lpi(KILL, qel::InOut(targetObject));
    return true;
}

bool C::Boire(_UNIPARAM*) {
    if (!surface) return false;
    const QelData held = Get(targetObject, aid::AID_1_294);
    // One drink takes at most 5, or whatever is held if that is less. The amount is passed to the
    // container negated, through AID_3_294.
    tempValue = held < QelData(5.0) ? held : QelData(5.0);
    Put(targetObject, aid::AID_3_294, -tempValue);
    AID_1_383 = AID_1_383 + tempValue;
    tempValue3 = Get(targetObject, aid::AID_1_460) - QelData(5.0);
    randomize(nullptr);
    // The higher the container's AID_1_460 is above 5, the likelier the drink brings illness level
    // 90. EvoMedik in mode 2 applies it.
    if (randomValue < tempValue3) {
        tempValue7 = QelData(90.0);
        medicAmount = QelData(5.0);
        medicMode = QelData(2.0);
        tempValue9 = kZero;
        EvoMedik(nullptr);
    }
    return true;
}

// A step machine driven by verbStep: take the posture, wait, get up, wait until standing. goResult
// becomes 1 on success and 2 on failure, and tempValue3 at 1 chooses sitting over lying.
bool C::repos(_UNIPARAM*) {
    if (!surface) return false;
    switch (Whole(verbStep)) {
        case 1:
            AID_1_481 = QelData();
            lpi(TIME, qel::InOut(restStartTime));
            goResult = kZero;
            sitStarted = kZero;
            if (tempValue3 == kOne)
                Sasseoir(nullptr);
            else
                Secoucher(nullptr);
            if (AID_1_56 == kZero) {
                goResult = QelData(2.0);
            } else {
                verbStep = verbStep + kOne;
                // A duration outside 25 to 900 becomes 15, not the nearer limit: both 10 and 1000
                // give 15.
                if (verbCount < QelData(25.0) || verbCount > QelData(900.0)) verbCount = QelData(15.0);
            }
            break;
        case 2:
            // A start time of -1 suspends the wait, so the creature stays in its posture.
            if (!(restStartTime == QelData(-1.0))) {
                lpi(DTEMPS, 1, restStartTime, qel::InOut(elapsedTime));
                if (elapsedTime > verbCount) verbStep = verbStep + kOne;
            }
            break;
        case 3:
            Selever(nullptr);
            verbStep = verbStep + kOne;
            break;
        case 4:
            // Selever merely starts the movement. SortieDebout clears AID_1_56 when it is
            // finished, which is what this step waits for.
            if (AID_1_56 == kZero) goResult = kOne;
            break;
        default: goResult = QelData(2.0); break;
    }
    return true;
}

void C::LieOrSit(double posture, int32_t entry, double poseSpeed) {
    // The posture is recorded before the animation begins, so other methods see it at once.
    AID_1_56 = QelData(posture);
    tempValue2 = Entry(AID_4_542, entry);
    lpi(SCRIPT, QelData(), qel::InOut(postureHandle));
    // The animation is used in three parts: 0 to 0.45 goes down, 0.45 to 0.55 holds the pose, and
    // Serelever plays 0.55 to 1 to rise.
    lpi(ADDANIM, postureHandle, tempValue2, 1, 0, 0.45, 1, 0);
    lpi(ADDPAUSE, postureHandle, 0.001);
    lpi(ADDANIM, postureHandle, tempValue2, poseSpeed, 0.45, 0.55, 1, 0);
    lpi(ENDSCRIPT, postureHandle);
}

bool C::Sasseoir(_UNIPARAM*) {
    if (!surface) return false;
    if (!(AID_1_56 == kZero)) return true;
    LieOrSit(2, 28, 5);
    // Vibrer relies on this flag, which is set when the script left a real handle.
    if (!(postureHandle == QelData(tRef()))) sitStarted = kOne;
    return true;
}

bool C::Secoucher(_UNIPARAM*) {
    if (!surface) return false;
    if (!(AID_1_56 == kZero)) return true;
    LieOrSit(1, 24, 12);
    return true;
}

bool C::Selever(_UNIPARAM*) {
    if (!surface) return false;
    Serelever(nullptr);
    return true;
}

// Leaves AID_1_56 as it is and lets SortieDebout reset it through the callback. A standing
// creature gets no animation and no callback.
bool C::Serelever(_UNIPARAM*) {
    if (!surface) return false;
    callbackKey = key(kSortieDebout);
    switch (Whole(AID_1_56)) {
        case 0: break;
        case 1:
        case 2:
            lpi(STOPSCRIPT, postureHandle);
            if (Whole(AID_1_56) == 2) lpi(SETPESANT, Self(), 1);
            // Must be the entry that LieOrSit was given for this posture, so that rising continues
            // the same animation.
            tempValue2 = Entry(AID_4_542, Whole(AID_1_56) == 1 ? 24 : 28);
            lpi(STARTANIM, tempValue2, 1, 0.55, 1, 1, 0, qel::InOut(postureHandle), callbackKey);
            break;
        default: ExecuteMethode(static_cast<uint32_t>(callbackKey.GetKID()), nullptr); break;
    }
    return true;
}

bool C::SortieDebout(_UNIPARAM*) {
    if (!surface) return false;
    AID_1_56 = kZero;
    RestPose();
    // State 3 means the dialogue was waiting for the creature to stand. It goes back to 2 and the
    // manager runs at once.
    if (AID_1_437 == QelData(3.0)) {
        AID_1_437 = QelData(2.0);
        dialoguemngr(nullptr);
    }
    return true;
}

bool C::Vibrer(_UNIPARAM*) {
    if (!surface) return false;
    if (!(sitStarted == kOne)) return true;
    // AID_1_344 at 1 gives 1.5, and at 0 gives 3.
    const QelData duration = QelData(1.5) + (kOne - AID_1_344) * QelData(1.5);
    lpi(STARTANIMTRANSLATE2, Self(), 0, 3, 0, duration, 10, 0, qel::InOut(vibrationHandle), QelData());
    return true;
}
