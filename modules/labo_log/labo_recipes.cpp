// The laboratory's recipe codes and recipe test, its two hatches, the fabrication timer and
// the product.
#include "effect_values.h"
#include "labo_log.h"
#include "recipe_codes.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Clabo_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::IsFree;
using qel::shared::NoObject;

// ---------------------------------------------------------------- codes

bool C::codeIngredient(_UNIPARAM*) { return qel::shared::CodeIngredient(*this, enteredCode, currentCode); }

// Looks handledKind up among the recipes' products and leaves that recipe's code in currentCode,
// or 0 when no recipe makes it. It also measures the table into pileCount, which NiemeIngredient
// relies on.
bool C::KIDdonneCode(_UNIPARAM*) {
    return qel::shared::KidDonneCode(*this, recipeProductModels, recipeCodes, handledKind, currentCode,
                                     {pileCount, pileCountAux}, recipeIndex);
}

bool C::CodeDonneIngredients(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CLEANPILE, InOut(quantities));
    // One unit for each of the four recipe columns. An ingredient needed twice stands in two
    // columns rather than having a quantity of 2.
    for (int32_t i = 1; i <= 4; ++i) lpi(SETPILEINDEX, InOut(quantities), i, 1);
    return true;
}

bool C::NiemeIngredient(_UNIPARAM*) {
    if (!surface) return false;
    const QelData n = qel::ByValue(ingredientAsked);
    quantities.PileEntry(qel::Floor(n), ingredientQuantity);
    // The count of the table is the one measured last (KIDdonneCode, the test or the product).
    lpi(CHECKPILE, recipeCodes, pileCount, currentCode, InOut(recipeIndex));
    // The order of the columns is the ingredient's position in the recipe, the stone first.
    // Positions count from 1, the array from 0.
    const QelData* columns[] = {&recipeStones, &recipeIngredients2, &recipeIngredients3, &recipeIngredients4};
    const int32_t position = qel::Case(n);
    // A position outside 1 to 4 leaves handledKind as it was, so a caller cannot tell such a
    // request by an emptied kind.
    if (position >= 1 && position <= 4) columns[position - 1]->PileEntry(qel::Floor(recipeIndex), handledKind);
    return true;
}

// ---------------------------------------------------------------- the recipe test

bool C::TestCodeIngredient(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none;
    // A recipeIndex of 0 afterwards means that the code is in no row; rows count from 1. The row
    // found here also serves Decodage.
    qel::shared::FindRow(*this, recipeCodes, currentCode, {pileCount, pileCountAux}, recipeIndex);
    const int32_t row = qel::Floor(recipeIndex);
    if (Is(recipeIndex, 0)) {
        erreuringredient(nullptr);
        Show(10);
        return true;
    }
    recipeThresholds.PileEntry(row, recipeEntry);
    // The threshold is held against the mean of the laboratory's level and the requester's, and
    // equality passes. With level 60 and threshold 50, a requester of 40 gives 50 and passes,
    // while 39 gives 49.5 and is refused.
    if (!(recipeEntry <= (qel::ByValue(level) + requesterLevel) / QelData(2.0))) {
        erreuringredient(nullptr);
        Show(11);
        return true;
    }
    Decodage(nullptr);
    if (!Is(recipeMatch, 1)) {
        erreuringredient(nullptr);
        Show(9);
        return true;
    }
    // The verdict is used up once read, so that no match from this run lingers into a later one.
    recipeMatch = QelData(0.0);
    recipeStones.PileEntry(row, stoneKind);
    // Runs TestPierre on the container's elements, which leaves in stoneValue what medicament will
    // write on the product. stoneKind must be set before this.
    lpi(ITER, container, key(kTestPierre));
    // The higher the requester's level, the shorter the run. With a base of 10, level 40 gives 10
    // * (2 - 0.4) = 16 and level 100 gives 10. Above 200 the result is negative, and the first
    // tick ends the run.
    fabricationTime = qel::ByValue(baseDuration) * (QelData(2.0) - requesterLevel / QelData(100.0));
    fabricationDuration = fabricationTime;
    fabricating = QelData(1.0);
    // Marche has already closed this hatch before it calls the test; the check matters when the
    // test is run by its own key.
    if (Is(exitHatch, 1)) {
        MoveHatch(HatchOf::Exit, 0.5, 1, 1);
    }
    lpi(STARTANIM, key(kWorkAnim1), 0.3, 0, 1, 0, 1, InOut(workAnim1), none);
    lpi(STARTANIM, key(kWorkAnim2), 0.3, 0, 1, 0, 1, InOut(workAnim2), none);
    // The product of the previous run, still there, makes room.
    if (!IsFree(product)) {
        // The handle can outlast its element, so the product is killed only if the world still
        // counts it.
        lpi(COUNT, none, product, InOut(productCount));
        if (Is(productCount, 1)) {
            lpi(KILL, InOut(product));
            product = NoObject();
        }
    }
    lpi(STARTLOGIC, key(kTempoFabrication), kTickMs, -1, InOut(tempoTimer));
    // Without a consumption rate, Conso never runs. Once started, its timer outlives the
    // fabrication, which stops only its own; Stop ends both.
    if (!Is(consumptionRate, 0)) lpi(STARTLOGIC, key(kConso), kTickMs, -1, InOut(consoTimer));
    return true;
}

// The stone need only be there; ingredients 2 to 4 count as a multiset.
bool C::Decodage(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t row = qel::Floor(recipeIndex);
    // Each call overwrites ingredientCount but returns a copy, so the comparisons below do not
    // depend on the field.
    auto count = [this](const QelData& kind) {
        lpi(COUNT, container, kind, InOut(ingredientCount));
        return ingredientCount;
    };
    recipeStones.PileEntry(row, stoneKind);
    if (Is(count(stoneKind), 0)) {
        recipeMatch = QelData(0.0);
        return true;
    }
    recipeIngredients2.PileEntry(row, ingredient2);
    recipeIngredients3.PileEntry(row, ingredient3);
    recipeIngredients4.PileEntry(row, ingredient4);
    // Ingredient 2 must be there once for itself and once more for each later ingredient of the
    // same kind: herb, herb, salt asks for 1 + 1 + 0 = 2 herbs.
    requiredCount = QelData(1.0 + (ingredient2 == ingredient3 ? 1 : 0) + (ingredient2 == ingredient4 ? 1 : 0));
    if (count(ingredient2) < requiredCount) {
        recipeMatch = QelData(0.0);
        return true;
    }
    // Only ingredient 4 is compared here. If ingredient 3 is the same as 2, the check above has
    // already asked for the full number.
    requiredCount = QelData(1.0 + (ingredient3 == ingredient4 ? 1 : 0));
    if (count(ingredient3) < requiredCount) {
        recipeMatch = QelData(0.0);
        return true;
    }
    // One is enough for ingredient 4, as its duplicates were counted with ingredients 2 and 3.
    recipeMatch = QelData(count(ingredient4) >= QelData(1.0) ? 1.0 : 0.0);
    return true;
}

// Per element of the container: the last one whose code is the stone's gives its value.
bool C::TestPierre(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, InOut(objectType), InOut(objectCode));
    // Only the code counts here, whereas Destruction also accepts a match by type.
    if (objectCode == stoneKind) {
        stoneValue = qel::AttributeOf(surface, e, AID_1_431);
        stoneFound = stoneValue;
    }
    return true;
}

// The ingredients are given back: the run ends, the hatch and the container open.
bool C::erreuringredient(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none;
    lpi(STARTANIM, key(kRunAnim), 0.3, 0.5, 1, 1, 0, InOut(runAnim), none);
    running = QelData(0.0);
    // The error sound is given as the end key, so it follows the movement. With the hatch left
    // open, Marche refuses the next run until it is closed.
    MoveHatch(HatchOf::Ingredient, 0, 0.5, 0, key(kSoundError));
    AskContainer(8);
    return true;
}

// ---------------------------------------------------------------- hatches

void C::MoveHatch(HatchOf which, double from, double to, double fifth, const QelData& endKey) {
    // Opening goes from 0 to 0.5 and closing from 0.5 to 1. The hatch's state is derived from the
    // target alone: 0.5 means open, another value closed. A refused press must therefore not come
    // through here, and the two hatch methods start its swing themselves. Only the second
    // animation carries endKey, so its effect comes once.
    const bool exit = which == HatchOf::Exit;
    lpi(STARTANIM, key(exit ? kExitHatchAnim : kIngredientHatchAnim), 0.3, from, to, 1, fifth,
        InOut(exit ? exitHatchAnim : ingredientHatchAnim), QelData());
    (exit ? exitHatch : ingredientHatch) = QelData(to == 0.5 ? 1.0 : 0.0);
    lpi(STARTANIM, key(exit ? kExitHatchAnim2 : kIngredientHatchAnim2), 0.3, from, to, 1, fifth,
        InOut(exit ? exitHatchAnim2 : ingredientHatchAnim2), endKey);
}

bool C::TrappeIngredient(_UNIPARAM*) {
    if (!surface) return false;
    const bool off = !Is(switchedOn, 1), busy = !Is(fabricating, 0);
    if (off || busy) {
        lpi(STARTANIM, key(kIngredientHatchAnim), 0.3, 0, 1, 1, 1, InOut(ingredientHatchAnim), key(kSoundError));
        // The two reasons are independent: a laboratory that is both off and busy shows 2 and then
        // 49. The exit hatch shows only the first that applies.
        if (off) Show(2);
        if (busy) Show(49);
        return true;
    }
    // The container opens and closes with the hatch, when it is not already so.
    if (Is(ingredientHatch, 0)) {
        MoveHatch(HatchOf::Ingredient, 0, 0.5, 1);
        // Request 8 toggles the container, so it is sent only when the container's own state, 0
        // for closed and 1 for open, differs from where the hatch goes.
        if (qel::AttributeOf(surface, container, AID_1_433) == QelData(0.0)) AskContainer(8);
    } else {
        MoveHatch(HatchOf::Ingredient, 0.5, 1, 1);
        if (qel::AttributeOf(surface, container, AID_1_433) == QelData(1.0)) AskContainer(8);
    }
    return true;
}

bool C::TrappeSortieMedic(_UNIPARAM*) {
    if (!surface) return false;
    const bool off = !Is(switchedOn, 1), busy = !Is(fabricating, 0);
    if (off || busy) {
        lpi(STARTANIM, key(kExitHatchAnim), 0.3, 0, 1, 1, 1, InOut(exitHatchAnim), key(kSoundError));
        Show(off ? 2 : 49);
        return true;
    }
    if (Is(exitHatch, 0)) {
        MoveHatch(HatchOf::Exit, 0, 0.5, 1);
    } else {
        MoveHatch(HatchOf::Exit, 0.5, 1, 1);
    }
    return true;
}

// ---------------------------------------------------------------- fabrication

bool C::TempoFabrication(_UNIPARAM*) {
    if (!surface) return false;
    // The first tick only starts the clock and measures about 0. With ticks every 5 s, a time of
    // 10 is thus reached at the third tick, and 10.5 at the fourth.
    if (Is(fabricationStart, 0)) lpi(TIME, InOut(fabricationStart));
    lpi(DTEMPS, 1, fabricationStart, InOut(fabricationElapsed));
    fabricationElapsed = fabricationElapsed + elapsedBefore;
    if (fabricationElapsed >= fabricationTime) {
        fabricationStart = QelData(0.0);
        fabricating = QelData(0.0);
        elapsedBefore = QelData(0.0);
        lpi(STOPANIM, InOut(workAnim1));
        lpi(STOPANIM, InOut(workAnim2));
        MoveHatch(HatchOf::Exit, 0, 0.5, 0);
        medicament(nullptr);
        lpi(STOPLOGIC, key(kTempoFabrication));
    } else {
        productDone = QelData(0.0);
    }
    // fabricationElapsed is not cleared at the end, so the chrono keeps showing the total after
    // the last tick.
    chrono = fabricationElapsed;
    return true;
}

bool C::medicament(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none;
    // The row is looked up again, since currentCode may have changed while the fabrication ran.
    qel::shared::FindRow(*this, recipeCodes, currentCode, {pileCount, pileCountAux}, recipeIndex);
    const int32_t row = qel::Floor(recipeIndex);
    const bool found = !Is(recipeIndex, 0);
    if (found) {
        recipeProductModels.PileEntry(row, handledKind);
        recipeProductIds.PileEntry(row, productIdentifier);
        // recipeEntry changes its role on the way: here the model to create, then in the loop the
        // kind to look for, and after Destruction the element found.
        recipeEntry = handledKind;
        lpi(GETTRACKER, none, 1, InOut(tracker));
        lpi(CREATE, recipeEntry, productIdentifier, tracker, 0, 1, 1, 1, InOut(product));
        // Creation may give no element. Then no product is recorded, but the run still ends and
        // the ingredients are still consumed.
        if (!IsFree(product)) {
            qel::SetAttributeOf(surface, product, AID_1_431, stoneValue);
            lpi(SHOW, InOut(product));
            productDone = QelData(1.0);
            lastProduct = product;
        } else {
            productDone = QelData(0.0);
            lastProduct = NoObject();
        }
        lpi(STARTANIM, key(kRunAnim), 0.3, 0.5, 1, 1, 1, InOut(runAnim), none);
        running = QelData(0.0);
        // One element per ingredient of the recipe, the first that matches by code or type.
        for (const QelData* column : {&recipeStones, &recipeIngredients2, &recipeIngredients3, &recipeIngredients4}) {
            column->PileEntry(row, handledKind);
            recipeEntry = handledKind;
            // Must be reset for each ingredient, or Destruction would ignore the whole pass.
            ingredientFound = QelData(0.0);
            lpi(ITER, container, key(kDestruction));
            // The kill waits until the pass over the container is over. It comes before the next
            // column's pass, so a recipe with two herbs takes two different ones.
            if (Is(ingredientFound, 1)) lpi(KILL, InOut(recipeEntry));
        }
    }
    // A code that left the table during the fabrication names no row: nothing is consumed
    // (row 0 of the columns holds nothing, and the kind left in AID_1_468 is no ingredient).
    qel::SetAttributeOf(surface, container, AID_ACTION_ARG1, QelData(-1, IDT_KID));
    AskContainer(7);
    return true;
}

bool C::Destruction(_UNIPARAM* p) {
    if (!surface) return false;
    // Once an element is found, recipeEntry holds that element and no longer a kind, so the rest
    // of the pass must not compare against it.
    if (!Is(ingredientFound, 0)) return true;
    const QelData& e = qel::Arg(p, 0);
    lpi(TYPEOBJET, e, InOut(objectType), InOut(objectCode));
    if (objectCode == recipeEntry || objectType == recipeEntry) {
        ingredientFound = QelData(1.0);
        recipeEntry = e;
    }
    return true;
}
