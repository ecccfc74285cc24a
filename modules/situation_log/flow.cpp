// The way out of a situation and the small services the rest of the class shares.
#include "error_sound.h"
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

namespace {
// Decides whether the user may leave, asks for confirmation and closes the situation, beside small
// helpers for sounds, piles and objects. ChangementSituation lets an iteration write its verdict
// to leaveCheck, then either refuses or asks a question. The answer comes back to FinMission,
// which calls CloseSituation.
constexpr int32_t kRefusalEntry = 52;
constexpr int32_t kMountedEntry = 68;
}  // namespace

bool C::SoundError(_UNIPARAM*) { return qel::shared::SoundError(*this, kErrorSoundId, errorSound); }

bool C::hideAll(_UNIPARAM*) {
    if (!surface) return false;
    WalkPile(hiddenObjects, 1, WalkStep::Hide);
    return true;
}

// Adds one copy of pileElement for each step up to pileSizeResult1. With a result of 3 the index
// runs through 1, 2 and 3, and three entries are added; the bound is read before the loop and does
// not grow with the pile.
bool C::PileTracker(_UNIPARAM*) {
    if (!surface) return false;
    ReadPileSizes(placeTrackers);
    const QelData one(1.0);
    const QelData filler = pileElement;
    for (pileIndex = one; pileIndex < pileSizeResult1 + one; pileIndex = pileIndex + one) placeTrackers.AddPile(filler);
    return true;
}

bool C::CleanPdc(_UNIPARAM* p) {
    if (!surface) return false;
    // A call without an object counts as done, not as a failure.
    if (!p || p->count < 1 || !p->values) return true;
    QelData& o = p->values[0];
    lpi(TYPEOBJET, o, qel::InOut(objectType), qel::InOut(objectTypeExtra));
    // Objects of this kind are reset just when no controller holds them.
    if (objectType == key(kResetObjectKind) &&
        o.GetValue(surface, Aid(qel::aid::AID_CONTROLLER)) == NoId()) {
        for (int32_t aid : {qel::aid::AID_1_323, qel::aid::AID_1_455, qel::aid::AID_1_363, qel::aid::AID_1_431,
                            qel::aid::AID_2_516})
            o.SetValue(surface, Aid(aid), QelData(0.0));
    }
    if (objectType == key(kOwnObjectKind1) || objectType == key(kOwnObjectKind2)) {
        QelData killed = o;
        lpi(KILL, qel::InOut(killed));
        // KILL may change the variable it is given, so the result is handed back through the
        // argument.
        o = killed;
    }
    return true;
}

bool C::ChangementSituation(_UNIPARAM*) {
    if (!surface) return false;
    // Cleared first: if the iteration writes nothing, the value 0 leads to the question.
    leaveCheck = QelData(0.0);
    lpi(ITER, localUser, key(kChercheVoleur));
    switch (Case(leaveCheck)) {
        case 0:
        case 2: lpi(ASKQUESTION, QUESTION_NEXT_LEVEL, key(kFinMission)); break;
        case 1:
            lpi(SHOWOUTPUTENCENTRY, key(kOutputTexts), kRefusalEntry);
            SoundError(nullptr);
            break;
        case 3:
            lpi(SHOWOUTPUTENCENTRY, key(kOutputTexts), kMountedEntry);
            SoundError(nullptr);
            break;
        default: break;
    }
    return true;
}

bool C::FinMission(_UNIPARAM* p) {
    if (!surface) return false;
    // An answer of 0 keeps the situation open; a different one closes it.
    if (!(qel::Arg(p, 0) == QelData(0.0))) CloseSituation(nullptr);
    return true;
}

bool C::CloseSituation(_UNIPARAM*) {
    if (!surface) return false;
    // The user's objects are cleaned up before the close request is sent.
    lpi(ITER, localUser, key(kCleanPdc));
    leaveCheck = QelData(0.0);
    lpi(CLOSEQEL, closeTarget);
    return true;
}

// Hooks that derived situations fill.
bool C::ActuEvFromExt(_UNIPARAM*) { return surface != nullptr; }
// OnValueChanged sets targetPlace before calling this, so a derived situation can read the
// destination here.
bool C::NewLieuMAJ(_UNIPARAM*) { return surface != nullptr; }
bool C::nouveauLieu(_UNIPARAM*) { return surface != nullptr; }
bool C::Retour(_UNIPARAM*) { return surface != nullptr; }
