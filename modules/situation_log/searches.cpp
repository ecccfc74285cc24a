// Searches over the local user's hand and pocket, the thief check before leaving, and the refusal.
#include "content_search.h"
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

namespace {
constexpr int32_t kRefusalEntry = 52;
constexpr int32_t kThiefWarningEntry = 66;
}  // namespace

bool C::PasPoss(_UNIPARAM*) {
    if (!surface) return false;
    SoundError(nullptr);
    lpi(SHOWOUTPUTENCENTRY, key(kOutputTexts), kRefusalEntry);
    return true;
}

bool C::CheckPocheMain(_UNIPARAM*) { return surface != nullptr; }

// Works in two ways. With targetObject already set, it only confirms that the local user holds
// that object in hand or pocket, and clears it if not. With targetObject empty, it looks for
// searchedType: searchMode 0 puts the first match in targetObject, and searchMode 1 counts
// matches.
bool C::CheckPocheMain2(_UNIPARAM*) {
    if (!surface) return false;
    const QelData hand = localUser.GetValue(surface, Aid(qel::aid::AID_1_101));
    auto pocket = [this] { return localUser.GetValue(surface, Aid(qel::aid::AID_2_451)); };
    if (!(targetObject == NoObject())) {
        if (!(targetObject == hand)) {
            searchResult = NoObject();
            lpi(ITER, pocket(), key(kIterSidEqualsValue));
            targetObject = searchResult;
        } else {
            targetObject = hand;
        }
        return true;
    }
    const int32_t mode = Case(searchMode);
    if (!(hand == NoObject()) && (mode == 0 || mode == 1)) {
        lpi(TYPEOBJET, hand, qel::InOut(typeProbe), qel::InOut(scratchValue2));
        if (typeProbe == searchedType || searchedType == scratchValue2) {
            if (mode == 0)
                targetObject = hand;
            else
                foundCount = foundCount + QelData(1.0);
        }
    }
    if (targetObject == NoObject() && Is(searchMode, 0)) {
        // The TYPEOBJET call on the hand overwrote typeProbe, so searchedType is loaded again
        // before IterFind compares against it.
        typeProbe = searchedType;
        searchResult = NoObject();
        lpi(ITER, pocket(), key(kIterFind));
        targetObject = searchResult;
    }
    // foundCount is not cleared here, so matches add to its value on entry: from 0, a matching
    // hand and two matching pocket entries give 3.
    if (Is(searchMode, 1)) {
        typeProbe = searchedType;
        lpi(ITER, pocket(), key(kIterFind2));
    }
    return true;
}

bool C::iterSidEqualsValue(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    // Testing for an empty searchResult keeps the first match, which is why the caller clears it
    // before the walk.
    if (searchResult == NoObject() && targetObject == e) searchResult = e;
    return true;
}

bool C::IterFind(_UNIPARAM* p) {
    return qel::shared::IterFind(*this, p, searchResult, typeProbe, scratchValue1, scratchValue2);
}

bool C::IterFind2(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, qel::InOut(scratchValue1), qel::InOut(scratchValue2));
    if (scratchValue1 == typeProbe || scratchValue2 == typeProbe) foundCount = foundCount + QelData(1.0);
    return true;
}

bool C::ChercheVoleur(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, qel::InOut(objectType), qel::InOut(objectTypeExtra));
    // Returning here also skips the mount check below.
    if (objectType == QelData(KID_SYSTEM_CLASS, IDT_KID)) return true;
    if (objectType == key(kOwnObjectKind1) || objectType == key(kOwnObjectKind2)) {
        lpi(SHOWOUTPUTENCENTRY, key(kOutputTexts), kThiefWarningEntry);
        SoundError(nullptr);
        leaveCheck = QelData(0.0);
    }
    // Comes last so that a mount's 3 replaces the 0 just set for an own object. If neither case
    // applies, leaveCheck keeps the caller's value.
    if (!(localUser.GetValue(surface, Aid(qel::aid::AID_PLAYER_MOUNT)) == NoObject())) leaveCheck = QelData(3.0);
    return true;
}
