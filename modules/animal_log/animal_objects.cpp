// Searching for, taking, putting and acting on objects; the pocket and stealing.
#include "animal_log.h"

#include "qel/values.h"

#include "qel/dex.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;
using namespace qel::dex;

namespace {
using qel::Aid;
const QelData kOne(1.0);
const QelData kZero(0.0);
}  // namespace

// Loads the shared search fields before a walk. The callers run ChercheAller on later calls and
// read searchResult, where zero means still under way; a result left from an earlier walk would
// end the new one at once, hence the reset.
void C::PrepareWalk(const QelData& target, const QelData& kind, bool filtered) {
    searchTarget = target;
    searchKind = kind;
    searchStep = kOne;
    searchRadius = searchRange;
    searchResult = kZero;
    searchFiltered = QelData(filtered ? 1.0 : 0.0);
    passageObject = NoObject();
}

// Compares the count in AID_1_467 with the limit in AID_2_471: 4 against 5 gives one, 5 against 5
// gives zero. SortPoche lowers that count by hand when it takes an object out.
QelData C::PocketRoom() {
    return Get(AID_2_451, aid::AID_1_467) < Get(AID_2_451, aid::AID_2_471) ? kOne : kZero;
}

// Callers set what the iterator looks for, such as findKind or the range fields, before the call
// and read foundObject after it. Clearing foundObject matters because iterators such as
// IterFindBetween do nothing once it is filled.
void C::PocketWalk(int32_t iterator) {
    foundObject = NoObject();
    callbackKey = key(iterator);
    lpi(ITER, AID_2_451, callbackKey);
}

// Overwrites tempValue. The handle stays in holdAnimHandle so that PoseEnMain and Empoche can stop
// the pose; zero there means none is running.
void C::HoldPose() {
    tempValue = Entry(AID_4_542, 51);
    lpi(STARTANIM, tempValue, 1, 0, 1, 0, 1, qel::InOut(holdAnimHandle), QelData());
}

// Runs one step per call and keeps its place in verbStep: prepare, walk, take, check the hand,
// pocket. goResult stays zero while work goes on, then tells the end: 1 count used up, 2 not found
// or too far, 3 hand occupied, 4 object not allowed, 5 no room.
bool C::CherchePrend(_UNIPARAM*) {
    if (!surface) return false;
    // The count is tested before the step, so the call after the last object reports success. With
    // verbCount at 2 the steps run through twice before this is reached.
    if (verbCount == kZero) {
        goResult = kOne;
        takeSeriesMark = kZero;
        return true;
    }
    switch (Whole(verbStep)) {
        case 1:
            if (!IsNone(AID_1_101)) {
                goResult = QelData(3.0);
                break;
            }
            PrepareWalk(targetObject, targetKind, true);
            searchSecondTry = kZero;
            verbStep = QelData(2.0);
            break;
        case 2:
            ChercheAller(nullptr);
            if (searchResult == kZero) break;
            if (searchResult == kOne) {
                verbStep = QelData(3.0);
                targetObject = searchTarget;
                // Step 1 set searchSecondTry to zero, so unless the walk raised it, step 3 leaves
                // the object's marks as they are.
                claimObject = searchSecondTry;
            } else {
                goResult = QelData(2.0);
            }
            break;
        case 3: {
            lpi(GETDISTANCE, Self(), targetObject, qel::InOut(tempValue));
            // The object may have moved or changed since the walk ended, so all conditions are
            // checked again. Later tests overwrite earlier ones: an object both too far and marked
            // by another reports 4, not 2. With AID_1_111 at 100 the reach is 400.
            if (tempValue > AID_1_111 + QelData(300.0)) goResult = QelData(2.0);
            if (!IsNone(AID_1_101)) goResult = QelData(3.0);
            const QelData owner = Get(targetObject, aid::AID_1_492);
            // An object passes with no mark, which is zero, or with this creature's own AID_1_293.
            if (!(owner == kZero) && !(owner == AID_1_293)) goResult = QelData(4.0);
            if (!(Get(targetObject, aid::AID_1_240) == kOne)) goResult = QelData(4.0);
            if (goResult == kZero) {
                if (claimObject == kOne) {
                    Put(targetObject, aid::AID_1_426, qel::detail::ReadByValue(AID_1_293));
                    Put(targetObject, aid::AID_1_492, qel::detail::ReadByValue(AID_1_293));
                }
                // PrendEnMain works on searchTarget, not targetObject, so the object has to be
                // handed over here.
                searchTarget = targetObject;
                PrendEnMain(nullptr);
                verbStep = QelData(4.0);
            }
            break;
        }
        case 4:
            // Needs targetObject still set, since that is the object it looks for in the hand;
            // only afterwards may the fields be cleared for the next round. It overwrites
            // tempValue but not tempValue3, which is read next.
            ActualiserPrendre(nullptr);
            // The flag the caller lent in tempValue3 (as the reach's TYPEOBJET left it) decides
            // whether the object is pocketed.
            if (tempValue3 == kOne) {
                verbStep = QelData(5.0);
            } else {
                targetObject = NoObject();
                verbCount = verbCount - kOne;
                verbStep = kOne;
            }
            break;
        case 5:
            if (PocketRoom() == kZero) {
                goResult = QelData(5.0);
            } else if (!(Get(targetObject, aid::AID_1_240) == kOne)) {
                goResult = QelData(4.0);
            } else {
                Empoche(nullptr);
                // Empoche has emptied AID_1_101 by now, so the mark is written through
                // targetObject, which is cleared only after this.
                Put(targetObject, aid::AID_1_492, qel::detail::ReadByValue(AID_1_293));
                targetObject = NoObject();
                verbCount = verbCount - kOne;
                verbStep = kOne;
            }
            break;
        default: break;
    }
    return true;
}

// Walks to the destination once, then repeats steps 3 to 5 for each object until verbCount is
// zero. Step 5 therefore returns to step 3 and not to step 1.
bool C::Poser(_UNIPARAM*) {
    if (!surface) return false;
    if (verbCount == kZero) {
        goResult = kOne;
        return true;
    }
    switch (Whole(verbStep)) {
        case 1:
            if (!IsNone(AID_1_101)) {
                goResult = QelData(3.0);
                break;
            }
            PrepareWalk(goDestination, goDestinationKind, false);
            verbStep = QelData(2.0);
            break;
        case 2:
            ChercheAller(nullptr);
            if (searchResult == kZero) break;
            if (searchResult == kOne) {
                verbStep = QelData(3.0);
                goDestination = searchTarget;
            } else if (searchResult == QelData(2.0)) {
                // Result 2 from the walk still leads to putting down, with goDestination left
                // unchanged. CherchePrend and ChercheAgir treat the same result as a failure.
                verbStep = QelData(3.0);
            } else {
                goResult = QelData(2.0);
            }
            break;
        case 3:
            // Step 5 clears targetObject, so from the second round on this branch picks the next
            // object of targetKind from the pocket. Without a kind there is nothing to look for,
            // and the verb ends with 2.
            if (IsNone(targetObject)) {
                if (targetKind == NoId()) {
                    goResult = QelData(2.0);
                } else {
                    findKind = targetKind;
                    PocketWalk(kIterFind);
                    targetObject = foundObject;
                }
            }
            if (!IsNone(targetObject)) {
                // An empty hand is filled from the pocket; a hand that already holds the wanted
                // object is used as it is.
                if (IsNone(AID_1_101)) {
                    searchTarget = targetObject;
                    SortPoche(nullptr);
                } else if (!(AID_1_101 == targetObject)) {
                    goResult = QelData(2.0);
                }
                verbStep = QelData(4.0);
            } else {
                goResult = QelData(2.0);
            }
            break;
        case 4:
            PoseEnMain(nullptr);
            verbStep = QelData(5.0);
            break;
        case 5:
            verbCount = verbCount - kOne;
            // Checks the hand against the object just put down, so it must run before targetObject
            // is cleared.
            ActualiserPrendre(nullptr);
            targetObject = NoObject();
            verbStep = QelData(3.0);
            break;
        default: break;
    }
    return true;
}

bool C::ChercheAgir(_UNIPARAM*) {
    if (!surface) return false;
    switch (Whole(verbStep)) {
        case 1:
            // Unlike CherchePrend, a full hand is accepted here as long as it holds the very
            // object meant as the action's argument.
            if (!IsNone(AID_1_101) && !(AID_1_101 == actionArgument)) {
                goResult = QelData(3.0);
                break;
            }
            PrepareWalk(targetObject, targetKind, false);
            verbStep = QelData(2.0);
            break;
        case 2:
            ChercheAller(nullptr);
            if (searchResult == kZero) break;
            if (searchResult == kOne) {
                verbStep = QelData(3.0);
                targetObject = searchTarget;
            } else {
                goResult = QelData(2.0);
            }
            break;
        case 3:
            // An action number of zero sends nothing and leaves only the optional gesture of step
            // 4.
            if (actionNumber > kZero) {
                actionTarget = targetObject;
                AgirSur(nullptr);
            }
            if (actGesture == kOne)
                verbStep = QelData(4.0);
            else
                goResult = kOne;
            break;
        case 4:
            tempValue = Entry(AID_4_542, 21);
            callbackKey = key(kSortieAnim);
            lpi(STARTANIM, tempValue, 3, 0, 0.5, 1, 1, qel::InOut(animHandle), callbackKey);
            // The gesture also tells the target: it receives this creature as second argument and
            // then action 3, whatever actionNumber was sent in step 3.
            Put(targetObject, aid::AID_ACTION_ARG2, Self());
            Put(targetObject, aid::AID_ACTION, QelData(3.0));
            goResult = kOne;
            break;
        default: break;
    }
    return true;
}

bool C::AgirSur(_UNIPARAM*) {
    if (!surface) return false;
    // Both arguments are written before AID_ACTION, so whatever reacts to the action number finds
    // them in place. Keep this order.
    Put(actionTarget, aid::AID_ACTION_ARG2, Self());
    Put(actionTarget, aid::AID_ACTION_ARG1, actionArgument);
    Put(actionTarget, aid::AID_ACTION, actionNumber);
    return true;
}

// Brings AID_1_101 in line with the hand itself by counting targetObject under the hand tracker.
// It asks about that one object only: if the hand holds something else, AID_1_101 becomes none.
// Callers must set targetObject first and expect tempValue to change.
bool C::ActualiserPrendre(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETTRACKER, QelData(), 1, qel::InOut(handTracker));
    lpi(COUNT, handTracker, targetObject, qel::InOut(tempValue));
    AID_1_101 = tempValue == kZero ? NoObject() : targetObject;
    return true;
}

// Takes an object in one call and pockets it in the next, then returns to step 1, so further calls
// gather more. Its searchResult codes are its own: 2 nothing suitable, 3 hand occupied, 4 no room.
bool C::Prends(_UNIPARAM*) {
    if (!surface) return false;
    switch (Whole(searchStep)) {
        case 1:
            if (!IsNone(AID_1_101)) {
                searchResult = QelData(3.0);
                break;
            }
            if (PocketRoom() == kZero) {
                searchResult = QelData(4.0);
                break;
            }
            if (IsNone(searchTarget)) {
                if (searchKind == NoId()) {
                    searchResult = QelData(2.0);
                    break;
                }
                // Objects bearing this creature's mark are searched first; those with zero in
                // AID_1_492 are tried only when none turns up.
                lpi(REQUET2, searchKind, searchRadius, Aid(aid::AID_1_492), 1, AID_1_293, 1, Aid(aid::AID_1_358), 2,
                    AID_2_451, 1, QelData(), qel::InOut(searchTarget));
                if (IsNone(searchTarget))
                    lpi(REQUET2, searchKind, searchRadius, Aid(aid::AID_1_492), 1, 0, 1, Aid(aid::AID_1_358), 2,
                        AID_2_451, 1, QelData(), qel::InOut(searchTarget));
            }
            if (!IsNone(searchTarget) && Get(searchTarget, aid::AID_1_240) == kOne) {
                PrendEnMain(nullptr);
                searchStep = searchStep + kOne;
            } else {
                searchResult = QelData(2.0);
            }
            break;
        case 2:
            // ActualiserPrendre looks for targetObject, so the field is lent to the object just
            // taken and restored at once for whoever else uses it.
            savedTarget = targetObject;
            targetObject = searchTarget;
            ActualiserPrendre(nullptr);
            targetObject = savedTarget;
            // If the check found the hand empty, Empoche does nothing and the next call simply
            // searches again.
            Empoche(nullptr);
            searchTarget = NoObject();
            searchStep = kOne;
            searchResult = kZero;
            break;
        default: break;
    }
    return true;
}

// Moves searchTarget into the hand. An occupied hand reports 2 and a missing target 1 in
// searchResult; a successful take leaves searchResult as it was.
bool C::PrendEnMain(_UNIPARAM*) {
    if (!surface) return false;
    if (!IsNone(AID_1_101)) {
        searchResult = QelData(2.0);
        return true;
    }
    if (IsNone(searchTarget)) {
        searchResult = kOne;
        return true;
    }
    // The parent is brought up to date before AID_1_358 is read, because the next test depends on
    // who holds the object now.
    lpi(UPDATEPARENT, searchTarget);
    tempValue = Get(searchTarget, aid::AID_1_358);
    lpi(TYPEOBJET, tempValue, qel::InOut(tempValue2), qel::InOut(tempValue3));
    // When the parent is of the avatar kind and has one in AID_1_92, that value is set back to
    // zero before the object leaves it.
    if (tempValue2 == QelData(qel::KID_SYS_AVATAR, IDT_KID) && Get(tempValue, aid::AID_1_92) == kOne)
        Put(tempValue, aid::AID_1_92, kZero);
    tempValue = Entry(AID_4_542, 22);
    callbackKey = key(kSortieDex);
    lpi(STARTDEX, Dex(DEX_LEAD) + Dex(DEX_TAKE) + searchTarget + Dex(DEX_ANIMATION) + tempValue,
        qel::InOut(handMoveHandle), callbackKey);
    // Set as soon as the movement is started and not when it ends, so the hand counts as occupied
    // meanwhile and a second take is refused.
    AID_1_101 = searchTarget;
    HoldPose();
    // The value set here is reversed by PoseEnMain, which passes 1 for the same object before
    // putting it down.
    lpi(SETPESANT, searchTarget, 0);
    return true;
}

// Starts putting down what the hand holds. AID_1_101 is not cleared here: SortiePoser does that,
// as the callback named by kSortiePoser.
bool C::PoseEnMain(_UNIPARAM*) {
    if (!surface) return false;
    if (IsNone(AID_1_101)) {
        searchResult = QelData(2.0);
        return true;
    }
    lpi(SETPESANT, AID_1_101, 1);
    tempValue = Entry(AID_4_542, 22);
    callbackKey = key(kSortiePoser);
    // Keeps the object for SortiePoser, which works on putObject and not on AID_1_101.
    putObject = AID_1_101;
    lpi(STARTDEX, Dex(DEX_LEAD) + Dex(DEX_PUT) + AID_1_101 + Dex(DEX_ANIMATION) + tempValue,
        qel::InOut(handMoveHandle), callbackKey);
    // Stopping the pose also zeroes its handle, so a later call does not stop the same animation
    // twice.
    if (!(holdAnimHandle == kZero)) {
        lpi(STOPANIM, qel::InOut(holdAnimHandle));
        holdAnimHandle = kZero;
    } else {
        searchResult = kOne;
    }
    return true;
}

bool C::SortiePoser(_UNIPARAM*) {
    if (!surface) return false;
    if (!IsNone(putObject)) {
        lpi(SETFANTOME, putObject, -1, -1, -1, 1);
        lpi(STARTANIMTRANSLATE, putObject, 0, -1, 0, 0.1, 1, 1, qel::InOut(animHandle), QelData());
    }
    // The hand is released before SortieDex runs, so that method already sees it empty.
    AID_1_101 = NoObject();
    SortieDex(nullptr);
    return true;
}

// ---- the pocket

bool C::Empoche(_UNIPARAM*) {
    if (!surface) return false;
    // An empty hand or an object whose AID_1_240 is not one ends quietly with true, so the return
    // value does not tell whether anything was pocketed.
    if (IsNone(AID_1_101)) return true;
    if (!(Get(AID_1_101, aid::AID_1_240) == kOne)) return true;
    Put(AID_2_451, aid::AID_ACTION_ARG1, AID_1_101);
    Put(AID_2_451, aid::AID_ACTION, QelData(6.0));
    // While pocketed the object has zero here, so the tests for one in CherchePrend and Prends
    // refuse it. SortPoche restores the value from AID_2_240.
    Put(AID_1_101, aid::AID_1_240, kZero);
    AID_1_101 = NoObject();
    if (!(holdAnimHandle == kZero)) {
        lpi(STOPANIM, qel::InOut(holdAnimHandle));
        holdAnimHandle = kZero;
    }
    return true;
}

bool C::SortPoche(_UNIPARAM*) {
    if (!surface) return false;
    if (!IsNone(AID_1_101)) return true;
    // The object must really be in the pocket, counted exactly once; otherwise the hand stays
    // empty and the caller still gets true.
    lpi(COUNT, AID_2_451, searchTarget, qel::InOut(tempValue));
    if (!(tempValue == kOne)) return true;
    lpi(GETTRACKER, QelData(), 1, qel::InOut(handTracker));
    AID_1_101 = searchTarget;
    lpi(SETPARENT, searchTarget, handTracker);
    // After the change of parent the coordinates are relative to the hand, so zeros place the
    // object at its origin. UPDATEPOSITION follows once all three are written.
    Put(searchTarget, aid::AID_POS_X, kZero);
    Put(searchTarget, aid::AID_POS_Y, kZero);
    Put(searchTarget, aid::AID_POS_Z, kZero);
    Put(searchTarget, aid::AID_1_240, Get(searchTarget, aid::AID_2_240));
    lpi(UPDATEPOSITION, searchTarget, 4);
    // The pocket's count is lowered here, which is what gives PocketRoom a free place again.
    Put(AID_2_451, aid::AID_1_467, Get(AID_2_451, aid::AID_1_467) - kOne);
    HoldPose();
    lpi(SETPESANT, searchTarget, 1);
    return true;
}

// Settles which object to use: the wanted one if it is in hand or pocket, else one of targetKind,
// with the hand tried before the pocket. When nothing fits, targetObject ends as none.
bool C::CheckPocheMain(_UNIPARAM*) {
    if (!surface) return false;
    if (!IsNone(targetObject) && !(targetObject == AID_1_101)) {
        lpi(TYPEOBJET, targetObject, qel::InOut(findKind), qel::InOut(tempValue2));
        // IterSidEqualsValue compares each element with targetObject, so that field must keep its
        // value until the walk is over.
        PocketWalk(kIterSidEqualsValue);
        targetObject = foundObject;
    }
    if (IsNone(targetObject)) {
        if (!IsNone(AID_1_101)) {
            lpi(TYPEOBJET, AID_1_101, qel::InOut(findKind), qel::InOut(tempValue2));
            if (findKind == targetKind) targetObject = AID_1_101;
        }
        if (IsNone(targetObject)) {
            findKind = targetKind;
            PocketWalk(kIterFind);
            targetObject = foundObject;
        }
    }
    return true;
}

// Like CheckPocheMain, but the object must also have its rangeAttribute value between tempValue4
// and tempValue5, which the caller sets beforehand. With 10 and 20, a held object at 15 is taken
// without a walk.
bool C::CheckPocheMain2(_UNIPARAM*) {
    if (!surface) return false;
    targetObject = NoObject();
    if (!(targetKind == NoObject())) {
        lpi(TYPEOBJET, AID_1_101, qel::InOut(findKind), qel::InOut(tempValue2));
        if (findKind == targetKind) {
            tempValue2 = Get(AID_1_101, rangeAttribute.GetAID());
            if (tempValue2 > tempValue4 && tempValue2 < tempValue5) targetObject = AID_1_101;
        }
    }
    if (IsNone(targetObject)) {
        findKind = targetKind;
        findAttribute = rangeAttribute;
        PocketWalk(kIterFindBetween);
        targetObject = foundObject;
    }
    return true;
}

// Sorts what the target carries into two counts, ownStealableCount and tempValue8. Both start at
// zero, then the pocket is walked through IterVoler and the object in the target's hand is added
// last.
bool C::voler(_UNIPARAM*) {
    if (!surface) return false;
    ownStealableCount = kZero;
    tempValue8 = kZero;
    tempValue = key(kIterVoler);
    lpi(ITER, Get(targetObject, aid::AID_2_451), tempValue);
    // animHandle serves here as the current element that ObjetVoler reads, so its earlier content
    // is lost.
    animHandle = Get(targetObject, aid::AID_1_101);
    if (!IsNone(animHandle)) ObjetVoler(nullptr);
    return true;
}

bool C::IterVoler(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;
    animHandle = qel::Arg(p, 0);
    ObjetVoler(nullptr);
    return true;
}

bool C::ObjetVoler(_UNIPARAM*) {
    if (!surface) return false;
    tempValue = Get(animHandle, aid::AID_1_492);
    tempValue2 = Get(animHandle, aid::AID_1_426);
    tempValue3 = Get(targetObject, aid::AID_1_293);
    tempValue7 = kOne;
    // Objects marked as the target's own are left out, and so are those with zero or an empty
    // value in AID_1_426.
    if (tempValue == tempValue3 || tempValue2 == tempValue3) tempValue7 = kZero;
    if (tempValue2 == kZero || tempValue2 == QelData()) tempValue7 = kZero;
    if (tempValue7 == kOne) {
        // Say the target's mark is 7 and this creature's is 3: an object with 3 in AID_1_426
        // raises ownStealableCount, one with 5 in both marks raises tempValue8, and one with 7
        // counts in neither.
        if (Get(animHandle, aid::AID_1_426) == AID_1_293 || Get(animHandle, aid::AID_1_492) == AID_1_293)
            ownStealableCount = ownStealableCount + kOne;
        else
            tempValue8 = tempValue8 + kOne;
    }
    return true;
}
