// The initiative manager, the need scorers, the hunger matrix and the initiative actions.
#include "animal_log.h"
#include "animal_matrix.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
const QelData kZero(0.0);
const QelData kOne(1.0);
}  // namespace

// Decides whether a request in AID_3_434 replaces the running initiative. Evaluate answers with
// the row index plus one: 1 is row 0, an ordinary request; 2 is row 1, the request 9999; 3 leaves
// the running initiative alone.
bool C::MatChangeInitiative(_UNIPARAM*) {
    if (!surface) return false;
    AnimalDecision d(*this, changeInitiativeMatrix, 3);
    d.Row(0, 50, AID_3_434 > kZero);
    d.Row(1, 9999, AID_3_434 == QelData(9999.0));
    d.Row(2, 5);
    switch (d.Evaluate()) {
        case 1:
            currentInitiative = qel::detail::ReadByValue(AID_3_434);
            AID_3_434 = kZero;
            CleanIni(nullptr);
            break;
        case 2:
            // No CleanIni here: InitiativeMgr calls InitiativeAction right after this method, and
            // its case 9999 does the cleaning.
            currentInitiative = qel::detail::ReadByValue(AID_3_434);
            AID_3_434 = kZero;
            break;
        default: break;
    }
    return true;
}

// One timer pass, which either carries the running initiative on or looks for a new one. The early
// returns leave initiativeTime untouched, so elapsedTime keeps growing and a later tick can try
// again at once.
bool C::InitiativeMgr(_UNIPARAM*) {
    if (!surface) return false;
    lpi(DTEMPS, 1, initiativeTime, qel::InOut(elapsedTime));
    // AID_1_436 at 15 bypasses the minimum interval, but not the checks on running moves below.
    if (!(elapsedTime > initiativeMinInterval) && !(AID_1_436 == QelData(15.0))) return true;
    // A handle that is not zero stands for a move or animation still under way. Going on would
    // start a second one over it, so the pass gives up until the handles are back at zero.
    if (!(activityMoveHandle == kZero) || !(moveHandle == kZero) || !(initiativeMoveHandle == kZero) ||
        !(AID_1_437 == kZero) || AID_1_56 == kOne || !(globalAnimHandle == kZero))
        return true;
    // With nothing running there is nothing to weigh, so the request is adopted without
    // MatChangeInitiative. Zeroing AID_3_434 keeps it from being taken twice.
    if (AID_3_434 > kZero && currentInitiative == kZero) {
        currentInitiative = qel::detail::ReadByValue(AID_3_434);
        AID_3_434 = kZero;
        CleanIni(nullptr);
    }
    if (!(forcedInitiative == kZero)) {
        if (!(currentInitiative == forcedInitiative) && !(currentInitiative == kZero)) {
            CleanIni(nullptr);
            currentInitiative = kZero;
        }
        // A forced value selects a step of TraiteInilogic, not an initiative: 10 leads to
        // InitiativeFuite, 4 to InitiativeEmpoche, and the scorer's own condition still applies.
        // If the running initiative bears the same number it goes on, and the step waits until it
        // ends.
        iniLogicStep = forcedInitiative;
        forcedInitiative = kZero;
    }
    if (currentInitiative > kZero) {
        // The change comes first, so that a replaced initiative gets no further action in this
        // pass.
        MatChangeInitiative(nullptr);
        InitiativeAction(nullptr);
    } else {
        // In this mode the draw overwrites iniLogicStep, including a step just set from
        // forcedInitiative.
        if (AID_1_436 == QelData(15.0)) {
            randomize(nullptr);
            if (randomValue < QelData(50.0)) {
                iniLogicStep = QelData(11.0);
            } else {
                randomize(nullptr);
                // Spreads a second draw over the steps from 1 up: 50 gives 6.995, floored to 6,
                // and 100 gives 12.99, floored to 12.
                iniLogicStep = QelData(11.99) * randomValue / QelData(100.0) + kOne;
                lpi(FLOOR, iniLogicStep, qel::InOut(iniLogicStep));
            }
        }
        StartIniLogic(nullptr);
    }
    lpi(TIME, qel::InOut(initiativeTime));
    return true;
}

// Tries up to three steps until one sets currentInitiative. Since TraiteInilogic advances the step
// even when nothing is found, the next pass goes on from there: a quiet creature starting at 1
// tries 1, 2 and 4, then 8, 9 and 10.
bool C::StartIniLogic(_UNIPARAM*) {
    if (!surface) return false;
    TraiteInilogic(nullptr);
    if (currentInitiative == kZero) TraiteInilogic(nullptr);
    if (currentInitiative == kZero) TraiteInilogic(nullptr);
    if (!(currentInitiative == kZero)) InitiativeAction(nullptr);
    return true;
}

bool C::TraiteInilogic(_UNIPARAM*) {
    if (!surface) return false;
    // Steps 3 and 5 to 7 have no scorer. Jumping over them saves the limited tries of
    // StartIniLogic for steps that have one.
    if (iniLogicStep == QelData(3.0)) iniLogicStep = QelData(4.0);
    if (iniLogicStep == QelData(5.0) || iniLogicStep == QelData(6.0) || iniLogicStep == QelData(7.0))
        iniLogicStep = QelData(8.0);
    switch (Whole(iniLogicStep)) {
        case 1: InitiativeFaim(nullptr); break;
        case 2: InitiativeSoif(nullptr); break;
        case 4: InitiativeEmpoche(nullptr); break;
        case 8: InitiativePorte(nullptr); break;
        case 9: InitiativeRepos(nullptr); break;
        case 10: InitiativeFuite(nullptr); break;
        case 11:
            InitiativeAttaque(nullptr);
            // The common increment below turns this 0 into 1, so the round starts again with
            // hunger.
            iniLogicStep = kZero;
            break;
        // A number without a case, such as 12 from the random draw, also restarts the round at 1,
        // but it costs one try without scoring a need.
        default: iniLogicStep = kZero; break;
    }
    iniLogicStep = iniLogicStep + kOne;
    return true;
}

// ---- need scorers

bool C::NeedFelt(const QelData& level, const QelData& sensitivity) {
    // At sensitivity 50 a level of 19 is felt, since 19 x 50 is 950, while 20 is not. At
    // sensitivity 100 the product is 0 and the level no longer matters. Below 10 the need is felt
    // even when initiativesEnabled is not 1.
    return (level * (QelData(100.0) - sensitivity) < QelData(1000.0) && initiativesEnabled == kOne) ||
           level < QelData(10.0);
}

bool C::InitiativeFaim(_UNIPARAM*) {
    if (!surface) return false;
    if (NeedFelt(AID_1_345, AID_2_345)) MatFaim(nullptr);
    return true;
}

bool C::InitiativeSoif(_UNIPARAM*) {
    if (!surface) return false;
    if (NeedFelt(AID_1_383, AID_2_383)) MatSoif(nullptr);
    return true;
}

bool C::InitiativeEmpoche(_UNIPARAM*) {
    if (!surface) return false;
    if (!IsNone(AID_1_101) && initiativesEnabled == kOne) {
        // The two calls below get no argument; the held object is named in targetObject
        // beforehand.
        targetObject = AID_1_101;
        ActualiserPrendre(nullptr);
        MatEmpoche(nullptr);
    }
    return true;
}

bool C::InitiativePorte(_UNIPARAM*) {
    if (!surface) return false;
    if (initiativesEnabled == kOne && AID_1_77 == kOne) {
        lpi(DTEMPS, 1, doorTime, qel::InOut(elapsedTime));
        // AID_2_321 shortens the wait: a value of 30 lowers the threshold to 100. The shared
        // elapsedTime may be overwritten here because InitiativeMgr has already compared its own
        // reading.
        if (elapsedTime > QelData(130.0) - AID_2_321) MatPassDoor(nullptr);
    }
    return true;
}

bool C::InitiativeRepos(_UNIPARAM*) {
    if (!surface) return false;
    if (AID_1_346 > kZero && initiativesEnabled == kOne) MatRepos(nullptr);
    return true;
}

bool C::InitiativeFuite(_UNIPARAM*) {
    if (!surface) return false;
    // Unlike pocket, door and rest, flight and attack do not ask for initiativesEnabled. AID_1_436
    // at 14 opens the flight matrix whatever AID_1_362 is.
    if (AID_1_362 > QelData(50.0) || AID_1_436 == QelData(14.0)) MatFuite(nullptr);
    return true;
}

bool C::InitiativeAttaque(_UNIPARAM*) {
    if (!surface) return false;
    if (AID_1_327 > QelData(80.0)) MatAttaque(nullptr);
    return true;
}

// Needs the creature base knows but never acts on.
bool C::InitiativeConnaissance(_UNIPARAM*) { return surface != nullptr; }
// TraiteInilogic has no case for these methods, so overriding one in a creature module does not by
// itself bring it into the round.
bool C::InitiativeConfort(_UNIPARAM*) { return surface != nullptr; }
bool C::InitiativeArt(_UNIPARAM*) { return surface != nullptr; }
bool C::InitiativeSante(_UNIPARAM*) { return surface != nullptr; }
bool C::InitiativeLaver(_UNIPARAM*) { return surface != nullptr; }

// ---- the hunger matrix

void C::StartFetch(const QelData& target) {
    iniTargetObject = target;
    iniSearchRange = QelData(3000.0);
    iniVerbCount = kOne;
    iniVerbStep = kOne;
    iniTempValue3 = kOne;
    // Must start at 0: InitiativeAction ends initiative 3 as soon as this is positive.
    iniGoResult = kZero;
    currentInitiative = QelData(3.0);
}

// Gives three foods two rows each, one for a find in AID_2_451 and one for a find within range,
// plus a fallback row of weight 1. The chosen row becomes initiative 1 (eat), initiative 3 (fetch)
// or none.
bool C::MatFaim(_UNIPARAM*) {
    if (!surface) return false;
    struct Kind {
        QelData C::*level;
        int32_t food;
        QelData C::*candidate;
    };
    const Kind kinds[3] = {{&C::AID_1_418, aid::AID_2_418, &C::needObject1},
                           {&C::AID_1_419, aid::AID_2_419, &C::needObject2},
                           {&C::AID_1_420, aid::AID_2_420, &C::needObject3}};
    AnimalDecision d(*this, hungerMatrix, 7);
    d.Row(6, 1);
    const bool wantsAll = AID_2_345 == QelData(100.0);
    for (int32_t k = 0; k < 3; ++k) {
        const QelData& level = this->*kinds[k].level;
        QelData& candidate = this->*kinds[k].candidate;
        // These members still hold the result of the last walk. Without the reset an earlier food
        // could pass for a find of this one.
        foundObject = NoObject();
        bestValue = kZero;
        findAttribute = QelData(kinds[k].food, IDT_AID);
        callbackKey = key(kIterMaxAID);
        lpi(ITER, AID_2_451, callbackKey);
        candidate = foundObject;
        const bool wanted = level < QelData(50.0) || wantsAll;
        // This row has to be set before the search below refills candidate, or an object lying
        // near by would count as one from AID_2_451. At level 30 it weighs 80, against 75 for the
        // fetch.
        d.Row(2 * k, QelData(110.0) - level, !IsNone(candidate) && wanted);
        if (IsNone(candidate))
            lpi(REQUET2, -1, 3000, QelData(kinds[k].food, IDT_AID), 3, 0, 0, QelData(), 0, QelData(), 1, QelData(),
                qel::InOut(candidate));
        d.Row(2 * k + 1, QelData(105.0) - level,
              wanted && !IsNone(candidate) && !(Get(candidate, aid::AID_1_358) == AID_2_451));
    }
    const int32_t result = d.Evaluate();
    // Odd results are rows 0, 2 and 4, even ones rows 1, 3 and 5. Results 5 and 6 both give index
    // 2, the third food. The candidates are still in needObject1 to needObject3.
    if (result == 1 || result == 3 || result == 5) {
        iniTargetObject = this->*kinds[(result - 1) / 2].candidate;
        currentInitiative = kOne;
    } else if (result == 2 || result == 4 || result == 6) {
        StartFetch(this->*kinds[(result - 2) / 2].candidate);
        claimObject = kOne;
    } else if (result == 7) {
        // Zero tells StartIniLogic to try its next step.
        currentInitiative = kZero;
    }
    return true;
}

// ---- carrying out the initiative

// A fetch also lends its target and range; a rest has neither.
void C::LendVerb(bool withTarget) {
    if (withTarget) {
        targetObject = iniTargetObject;
        searchRange = iniSearchRange;
    }
    // The verb members are shared working state, so an initiative that lasts several passes keeps
    // its progress in the ini members and copies it in before each call.
    verbCount = iniVerbCount;
    verbStep = iniVerbStep;
    tempValue3 = iniTempValue3;
    goResult = iniGoResult;
}

void C::TakeVerbBack() {
    // Target, range and tempValue3 are not taken back; what the verb does to them is lost and the
    // next pass lends the stored values again.
    iniGoResult = goResult;
    iniVerbCount = verbCount;
    iniVerbStep = verbStep;
    // InitiativeMgr waits on this copy, which keeps the next pass away while the handle is not
    // zero.
    initiativeMoveHandle = handMoveHandle;
}

void C::GestureAt(double animation) {
    targetObject = iniTargetObject;
    // globalAnimNumber serves both calls, so the turn has to be made before the gesture number is
    // written.
    globalAnimNumber = kOne;
    SeTourner(nullptr);
    globalAnimNumber = QelData(animation);
    AnimGlobales(nullptr);
}

// Carries out one step of currentInitiative. Cases 3, 4 and 9 stay current until iniGoResult is
// positive, case 5 stays current after a fetch, and the others end after a single call.
bool C::InitiativeAction(_UNIPARAM*) {
    if (!surface) return false;
    actionPending = kOne;
    switch (Whole(currentInitiative)) {
        case 1:
            targetObject = iniTargetObject;
            Manger(nullptr);
            currentInitiative = kZero;
            break;
        case 2:
            targetObject = iniTargetObject;
            Boire(nullptr);
            currentInitiative = kZero;
            break;
        case 3:
            LendVerb(true);
            CherchePrend(nullptr);
            TakeVerbBack();
            if (iniGoResult > kZero) currentInitiative = kZero;
            break;
        case 4:
            targetObject = iniTargetObject;
            searchRange = iniSearchRange;
            // Written out instead of using LendVerb, since this verb is lent an argument, a number
            // and a gesture but no count or tempValue3.
            verbStep = iniVerbStep;
            actionArgument = iniActionArgument;
            actionNumber = iniActionNumber;
            actGesture = iniActGesture;
            goResult = iniGoResult;
            ChercheAgir(nullptr);
            iniGoResult = goResult;
            iniVerbStep = verbStep;
            initiativeMoveHandle = handMoveHandle;
            if (iniGoResult > kZero) currentInitiative = kZero;
            break;
        case 5:
            if (IsNone(iniTargetObject)) {
                // The two results go to members 140 and 141, the scratch values of this script.
                lpi(GETPILESIZE, AID_4_529, qel::InOut(tempValue7), qel::InOut(medicAmount));
                if (medicAmount > kZero && AID_4_529.PileEntry(1, iniTargetObject)) {
                    // A new fetch of one object begins; a request leaves no count or step of its own.
                    iniVerbCount = kOne;
                    iniVerbStep = kOne;
                    iniGoResult = kZero;
                    if (iniSearchRange == kZero) iniSearchRange = QelData(3000.0);
                }
            }
            if (!IsNone(iniTargetObject)) {
                LendVerb(true);
                CherchePrend(nullptr);
                TakeVerbBack();
                // Only the target is dropped. Initiative 5 stays current, so a later pass reads
                // the pile again.
                if (iniGoResult > kZero) iniTargetObject = NoObject();
            }
            break;
        case 7:
            Empoche(nullptr);
            currentInitiative = kZero;
            break;
        case 8:
            goDestination = iniTargetObject;
            goResult = iniGoResult;
            searchRange = iniSearchRange;
            Aller(nullptr);
            iniGoResult = goResult;
            // The initiative ends after this call, yet the copied handle still holds InitiativeMgr
            // back until it is zero.
            initiativeMoveHandle = handMoveHandle;
            currentInitiative = kZero;
            break;
        case 9:
            LendVerb(false);
            repos(nullptr);
            TakeVerbBack();
            if (iniGoResult > kZero) currentInitiative = kZero;
            break;
        case 10:
            targetObject = iniTargetObject;
            Fuite(nullptr);
            currentInitiative = kZero;
            break;
        case 11:
            GestureAt(8);
            if (!(iniTargetObject == playerObject)) {
                // The sender goes in first: writing AID_ACTION is what OnValueChanged reacts to,
                // and the receiver reads the argument then.
                Put(iniTargetObject, aid::AID_ACTION_ARG2, Self());
                Put(iniTargetObject, aid::AID_ACTION, QelData(8.0));
            }
            currentInitiative = kZero;
            break;
        case 12:
            GestureAt(14);
            Put(iniTargetObject, aid::AID_ACTION_ARG2, Self());
            Put(iniTargetObject, aid::AID_ACTION, QelData(iniTargetObject == playerObject ? 10.0 : 9.0));
            currentInitiative = kZero;
            break;
        case 9999:
            CleanIni(nullptr);
            currentInitiative = kZero;
            break;
        default:
            // A number without a case is dropped, and the mark set at the top is withdrawn because
            // nothing was done.
            currentInitiative = kZero;
            actionPending = kZero;
            break;
    }
    return true;
}
