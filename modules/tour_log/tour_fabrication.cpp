// The tour machine's lever and recipe test, its fabrication clock and product, and the
// requests about its container and its code.
#include "effect_values.h"
#include "recipe_codes.h"
#include "tour_log.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Ctour_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

namespace {
// The flag attribute of each ingredient, thousands of the code first.
constexpr int32_t kIngredientFlags[4] = {AID_2_503, AID_2_129, AID_2_502, AID_2_505};
}  // namespace

// ---------------------------------------------------------------- lever and recipe test

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    lastProduct = NoObject();
    if (!Is(powered, 1)) {
        // Without power the lever animation runs its whole course, 0 to 1, and the lever flag is
        // left alone; an accepted pull stops at 0.5.
        lpi(STARTANIM, key(kLeverAnim), 0.3, 0, 1, 1, 1, InOut(machineAnim), key(kSoundError));
        Show(8);
        return true;
    }
    if (Is(lever, 0)) {
        // Set before Test, because Refuse, called from inside it, puts the lever back to 0. Set
        // afterwards, a refused pull would stay marked as pulled.
        lever = QelData(1.0);
        Test(nullptr);
        return true;
    }
    // A second pull abandons the fabrication; the energy charge goes on.
    lpi(STARTANIM, key(kLeverAnim), 0.3, 0.5, 1, 1, 1, InOut(machineAnim), QelData());
    lever = QelData(0.0);
    WorkingAnimationToRest();
    lpi(STOPLOGIC, key(kTempoFabrication));
    fabricationStart = QelData(0.0);
    fabricationElapsed = QelData(0.0);
    fabricating = QelData(0.0);
    return true;
}

// Shared way out for Test's three refusals: text 10 for no recipe, 11 for the threshold, 9 for
// missing ingredients. With the lever back at 0, the next pull is a new attempt.
void C::Refuse(double text) {
    lever = QelData(0.0);
    lpi(STARTANIM, key(kLeverAnim), 0.3, 0, 1, 1, 1, InOut(machineAnim), key(kSoundError));
    Show(text);
}

bool C::Test(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::FindRow(*this, recipeCodes, currentCode, {pileCount, pileCountAux}, foundIndex);
    // Copied to an attribute so that OnLoad can find the recipe row again.
    savedRecipe = foundIndex;
    // Row 0 means no match, so usable recipe rows start at 1.
    if (Is(foundIndex, 0)) {
        Refuse(10);
        return true;
    }
    recipeThresholds.PileEntry(qel::Floor(foundIndex), recipeThreshold);
    // With no requester, or one without this attribute, the level counts as 0.
    requesterLevel = IsFree(actionArg2Value) ? QelData() : qel::AttributeOf(surface, actionArg2Value, AID_1_318);
    if (requesterLevel.IsEmpty()) requesterLevel = QelData(0.0);
    savedLevel = requesterLevel;
    // The threshold is held against the mean of the machine's level and the requester's: 60 and 20
    // give 40, so a threshold of 40 passes and 41 is refused.
    if (!(recipeThreshold <= (qel::ByValue(level) + requesterLevel) / QelData(2.0))) {
        Refuse(11);
        return true;
    }
    // Comes last because it uses up the current code. A refusal for the recipe or the threshold
    // leaves the code in place for another try.
    Decodage(nullptr);
    if (!Is(decoded, 1)) {
        Refuse(9);
        decoded = QelData(0.0);
        return true;
    }
    lpi(STARTANIM, key(kLeverAnim), 0.3, 0, 0.5, 1, 1, InOut(machineAnim), QelData());
    decoded = QelData(0.0);
    ReleaseProduct();
    // A higher level shortens the work: with a base of 100, level 0 gives 200, level 50 gives 150
    // and level 100 gives 100.
    fabricationDuration = qel::ByValue(baseDuration) * (QelData(2.0) - requesterLevel / QelData(100.0));
    fabricationTime = fabricationDuration;
    lpi(STARTANIM, key(kWorkingAnim), 1, 0, 1, 0, 1, InOut(runningAnim), QelData());
    // The clock is not started here: fabricationStart is still 0, and the first TempoFabrication
    // call fills it in.
    lpi(STARTLOGIC, key(kTempoFabrication), 1000, -1, InOut(fabricationTimer));
    if (!Is(consumptionRate, 0)) lpi(STARTLOGIC, key(kConso), 5000, -1, InOut(consoTimer));
    return true;
}

// The code's four digits are the quantities of ingredients 1 to 4; the checks stop at the
// first ingredient the container is short of, and the code is used up either way.
bool C::Decodage(_UNIPARAM*) {
    if (!surface) return false;
    codeRest = qel::ByValue(currentCode);
    currentCode = QelData(0.0);
    QelData* digits[4] = {&codeDigit1, &codeDigit2, &codeDigit3, &codeDigit4};
    constexpr double kPlaces[3] = {1000, 100, 10};
    decoded = QelData(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i < 3) {
            // For code 2130, 2130/1000 floors to 2 and leaves 130, then 1 leaves 30, then 3 leaves
            // 0, which becomes the units digit.
            lpi(FLOOR, codeRest / QelData(kPlaces[i]), InOut(*digits[i]));
            codeRest = codeRest - *digits[i] * QelData(kPlaces[i]);
        } else {
            *digits[i] = codeRest;
        }
        lpi(ITERSOMME, container, QelData(kIngredientFlags[i], IDT_AID), InOut(ingredientSum));
        // Leaving early keeps decoded at 0; it becomes 1 only once the fourth digit has passed as
        // well. A digit of 0 is met by a sum of 0.
        if (!(ingredientSum >= *digits[i])) break;
        if (i == 3) decoded = QelData(1.0);
    }
    // A failed check may have filled some digits already. Clearing all four keeps a partial code
    // out of the saved copies below.
    if (Is(decoded, 0))
        for (QelData* d : digits) *d = QelData(0.0);
    savedDigit1 = codeDigit1;
    savedDigit2 = codeDigit2;
    savedDigit3 = codeDigit3;
    savedDigit4 = codeDigit4;
    return true;
}

// ---------------------------------------------------------------- fabrication

bool C::TempoFabrication(_UNIPARAM*) {
    if (!surface) return false;
    // A start of 0 marks the first tick of a run, and also the first tick after a load, since
    // OnLoad clears it.
    if (Is(fabricationStart, 0)) {
        fabricating = QelData(1.0);
        productDone = QelData(0.0);
        // Request 8 is a toggle, so the container's state is read first: it is sent here on 1, and
        // at the end of the run on 0.
        if (qel::AttributeOf(surface, container, AID_1_433) == QelData(1.0)) AskContainer(8);
        lpi(TIME, InOut(fabricationStart));
    }
    lpi(DTEMPS, 1, fabricationStart, InOut(fabricationElapsed));
    // Adds the time worked before a load: 40 restored and 10 since the new start make 50.
    fabricationElapsed = fabricationElapsed + elapsedBefore;
    if (fabricationElapsed >= fabricationDuration) {
        fabricating = QelData(0.0);
        const int32_t row = qel::Floor(foundIndex);
        // scratchId holds the product's model here, and Destruction later reuses it for the
        // ingredient flag, so the creation has to come first.
        recipeProductModels.PileEntry(row, scratchId);
        recipeProductIds.PileEntry(row, productIdentifier);
        lpi(GETTRACKER, Own(), 1, InOut(tracker));
        lpi(CREATE, scratchId, productIdentifier, tracker, 0, 1, 0, 1, InOut(product));
        lastProduct = product;
        lpi(SETPARENT, product, container);
        lpi(SHOW, InOut(product));
        WorkingAnimationToRest();
        // Digits 2, 1, 3, 0 and level 50 give (18 + 5 + 9 + 0) * 1.2 + 2500 / 25 = 138.4.
        productValue = (QelData(9.0) * codeDigit1 + QelData(5.0) * codeDigit2 + QelData(3.0) * codeDigit3 +
                        QelData(7.0) * codeDigit4) * QelData(1.2) +
                       requesterLevel * requesterLevel / QelData(25.0);
        qel::SetAttributeOf(surface, product, AID_1_555, requesterLevel);
        qel::SetAttributeOf(surface, product, AID_1_426, qel::ByValue(ownerMark1));
        qel::SetAttributeOf(surface, product, AID_1_492, qel::ByValue(ownerMark2));
        qel::SetAttributeOf(surface, product, AID_1_412, productValue);
        // The finished product is let go, so a later ReleaseProduct cannot kill it; lastProduct
        // still names it.
        product = NoObject();
        lpi(STARTANIM, key(kLeverAnim), 0.3, 0.5, 1, 1, 1, InOut(machineAnim), QelData());
        lever = QelData(0.0);
        productDone = QelData(1.0);
        fabricationStart = QelData(0.0);
        fabricationElapsed = QelData(0.0);
        // Otherwise time restored by a load would also count towards the next fabrication.
        elapsedBefore = QelData(0.0);
        Destruction(nullptr);
        if (qel::AttributeOf(surface, container, AID_1_433) == QelData(0.0)) AskContainer(8);
        lpi(STOPLOGIC, key(kTempoFabrication));
        lpi(STOPLOGIC, key(kConso));
    }
    // Stored on every tick so that a load can resume from it; it is 0 once the product is made.
    chrono = fabricationElapsed;
    return true;
}

// Makes one pass over the container per non-zero digit. KillComposant gets no arguments of its own
// for this: scratchId carries the flag to look for and destroyCount the number left, so both are
// set before ITER.
bool C::Destruction(_UNIPARAM*) {
    if (!surface) return false;
    const QelData* digits[4] = {&codeDigit1, &codeDigit2, &codeDigit3, &codeDigit4};
    for (int i = 0; i < 4; ++i) {
        if (!(*digits[i] > QelData(0.0))) continue;
        scratchId = QelData(kIngredientFlags[i], IDT_AID);
        destroyCount = *digits[i];
        lpi(ITER, container, key(kKillComposant));
    }
    return true;
}

// Per element of the container: an ingredient of the kind being consumed, while some remain to take.
bool C::KillComposant(_UNIPARAM* p) {
    if (!surface) return false;
    // The pass still visits the remaining elements once enough are taken; they are left untouched.
    if (destroyCount < QelData(1.0)) return true;
    const QelData e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, InOut(objectType), InOut(objectCode));
    if (!(objectType == key(kIngredientKind))) return true;
    flagValue = e.GetValue(surface, scratchId);
    if (Is(flagValue, 1)) {
        QelData killed = e;
        lpi(KILL, InOut(killed));
        // Hands what KILL left in the variable back to the caller's argument, as e is only a local
        // copy.
        if (p && p->count > 0 && p->values) p->values[0] = killed;
        destroyCount = destroyCount - QelData(1.0);
    }
    return true;
}

// ---------------------------------------------------------------- container and code requests

bool C::ajouteEltDsMalle(_UNIPARAM*) {
    if (!surface) return false;
    // The arguments go in before AskContainer writes the action, so they are in place when the
    // request is made.
    qel::SetAttributeOf(surface, container, AID_ACTION_ARG2, actionArg2Value);
    qel::SetAttributeOf(surface, container, AID_ACTION_ARG1, actionArg1Value);
    AskContainer(6);
    return true;
}

// Toggles the container while no fabrication runs; the toggle is not compared with its state.
bool C::InsererObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(fabricating, 0)) return true;
    if (Is(insideToggle, 0)) {
        insideToggle = QelData(1.0);
        AskContainer(8);
    } else {
        AskContainer(8);
        insideToggle = QelData(0.0);
    }
    return true;
}

bool C::codeIngredient(_UNIPARAM*) { return qel::shared::CodeIngredient(*this, enteredCode, currentCode); }

bool C::KIDdonneCode(_UNIPARAM*) {
    // Uses recipeIndex, not foundIndex, because TempoFabrication still needs foundIndex to pick
    // the product of a running fabrication.
    return qel::shared::KidDonneCode(*this, recipeProductModels, recipeCodes, handledKind, currentCode,
                                     {pileCount, pileCountAux}, recipeIndex);
}

// The code's digits, the units ending as entry 1; the code itself stays.
bool C::CodeDonneIngredients(_UNIPARAM*) {
    if (!surface) return false;
    codeRest = qel::ByValue(currentCode);
    // Emptied first so that digits of an earlier code do not stay behind. Code 2130 ends as
    // entries 0, 3, 1, 2.
    lpi(CLEANPILE, InOut(quantities));
    for (double place : {1000.0, 100.0, 10.0}) {
        lpi(FLOOR, codeRest / QelData(place), InOut(digitWork));
        quantities.AddPile(digitWork);
        codeRest = codeRest - QelData(place) * digitWork;
    }
    quantities.AddPile(codeRest);
    return true;
}

bool C::NiemeIngredient(_UNIPARAM*) {
    if (!surface) return false;
    const QelData n = qel::ByValue(ingredientAsked);
    if (!(n > QelData(0.0) && n < QelData(5.0))) return true;
    // The quantities are stored units first, so ingredient 1, the thousands digit, is entry 4,
    // while the identifiers are read directly at n. CodeDonneIngredients must have filled the
    // quantities before. A number outside 1 to 4 leaves both results as they were.
    quantities.PileEntry(qel::Floor(QelData(5.0) - n), ingredientQuantity);
    ingredientIds.PileEntry(qel::Floor(n), handledKind);
    return true;
}
