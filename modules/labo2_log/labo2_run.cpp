// The second laboratory's fabrication cycle and its working effects.
#include "effect_values.h"
#include "labo2_log.h"
#include "working_effects.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Clabo2_log;
using qel::InOut;
using qel::shared::Is;
using qel::shared::SetParticleRate;

// ---------------------------------------------------------------- the cycle

void C::StartRun(double outcomeCode) {
    // The outcome is fixed when the run starts and read again by sortieFabrication when it ends.
    // What happens to the contents in between no longer changes it.
    outcome = QelData(outcomeCode);
    running = QelData(1.0);
    // Blocks Marche during the start phase, until Fx clears it 1000 ms later.
    busy = QelData(1.0);
    StartFx(nullptr);
}

void C::StopWorkingAnimation() {
    // The flag is up only for the length of the STOPANIM call. Left up, it would make
    // sortieFabrication return at once in later runs, which would then never end.
    stoppingWork_ = true;
    lpi(STOPANIM, InOut(machineAnim));
    stoppingWork_ = false;
}

// The working effects end: weight back, jolts and wobble stopped, the end burst with the
// machine sound, and StopFx in 1000 ms.
void C::WorkEnds(bool burstFirst) {
    lpi(SETPESANT, Own(), 1);
    lpi(STOPANIMPROC, Own(), 9, InOut(translateHandle));
    lpi(STOPANIMPROC, Own(), 1, InOut(rotateHandle));
    // The two callers differ only in when the burst is set: before the working particles go out
    // for a stop, after them at a regular end. The tests check this order of calls.
    if (burstFirst) SetParticleRate(*this, particle1, 100000);
    for (const QelData* p : {&particle2, &particle3, &particle4, &particle5}) SetParticleRate(*this, *p, 0);
    if (!burstFirst) SetParticleRate(*this, particle1, 100000);
    lpi(SOUNDSTART, key(kMachineSound), 50, 50, 100, 0, InOut(soundHandle));
    lpi(STARTLOGIC, key(kStopFx), 1000, -1, InOut(stepTimer));
}

bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(busy, 0)) return true;          // a start or a stop is under way
    // An object still on the tracker, such as a product not yet taken, blocks a start and a stop
    // alike.
    if (TrackerHoldsAnElement()) return true;
    if (Is(running, 0)) {
        // Comes before the test, so the container is asked to close even when the requester's
        // level then turns out too low and nothing starts.
        AskContainerIf(1);  // the container closes
        TestIngredient(nullptr);
        switch (qel::Case(ingredientTest)) {
            case 0: StartRun(1); break;
            case 1:
                requesterLevel = qel::AttributeOf(surface, actionArg2Value, AID_1_384);
                recipeThresholds.PileEntry(qel::Floor(recipeIndex), recipeThreshold);
                // The threshold itself is enough: with a threshold of 30, level 30 starts the run
                // and 29.9 does not. A refusal leaves running and busy at 0.
                if (requesterLevel >= recipeThreshold) StartRun(2);
                break;
            case 2: StartRun(3); break;
            default: break;
        }
    } else if (Is(running, 1)) {
        // A stop: the end of the run is cancelled, no product and no outcome effects.
        lpi(STOPLOGIC, key(kSortieFabrication));
        // Runs after the end timer has been stopped, so neither the timer nor the end of the
        // animation can bring out a product.
        StopWorkingAnimation();
        running = QelData(0.0);
        AskContainerIf(0);
        WorkEnds(true);
        // Keeps further requests out for the second until StopFx clears it.
        busy = QelData(1.0);
    }
    return true;
}

bool C::sortieFabrication(_UNIPARAM*) {
    if (!surface) return false;
    if (stoppingWork_) return true;  // the laboratory itself is stopping the working animation
    WorkEnds(false);
    lpi(STARTANIM, key(kHatchAnim), 0.2, 0, 0.5, 1, 1, InOut(hatchAnim), QelData());
    lpi(STOPLOGIC, key(kSortieFabrication));
    // The end can come from the fabrication timer or from the end of the animation. Whichever
    // comes first stops the other here, so that one run gives one product.
    StopWorkingAnimation();
    running = QelData(0.0);
    AskContainerIf(0);
    switch (qel::Case(outcome)) {
        case 1:
        case 3:
            SetParticleRate(*this, particle7, 40000);
            lpi(STARTLOGIC, key(kFermeTrappeEchec), 4000, -1, InOut(hatchTimer));
            break;
        case 2: {
            lpi(ITER, container, key(kKillIngredient));
            const int32_t row = qel::Floor(recipeIndex);
            // matchIndex and recipeEntry served the recipe test and are reused here for the
            // product's model and its identifier. For row 1 of the test table they hold 901 and
            // 61.
            recipeProductModels.PileEntry(row, matchIndex);
            recipeProductIds.PileEntry(row, recipeEntry);
            lpi(CREATE, matchIndex, recipeEntry, Own(), 1, 1, 0, 1, InOut(product));
            // The formula object has just been destroyed, so its value comes from formulaValue,
            // which the recipe test stored at the start of the run.
            qel::SetAttributeOf(surface, product, AID_1_431, qel::ByValue(formulaValue));
            lpi(SHOW, InOut(product));
            SetParticleRate(*this, particle6, 40000);
            lpi(STARTLOGIC, key(kFermeTrappeReussite), 2000, -1, InOut(hatchTimer));
            break;
        }
        default: break;
    }
    return true;
}

// After a success the hatch stays open until tracker 1 is empty.
bool C::FermeTrappeReussite(_UNIPARAM*) {
    if (!surface) return false;
    // With something still on the tracker the timer is left running, and the same question is
    // asked again 2000 ms later.
    if (!TrackerHoldsAnElement()) {
        lpi(STARTANIM, key(kHatchAnim), 0.2, 0.5, 1, 1, 1, InOut(hatchAnim), QelData());
        lpi(STOPLOGIC, key(kFermeTrappeReussite));
        SetParticleRate(*this, particle6, 0);
    }
    return true;
}

bool C::FermeTrappeEchec(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STARTANIM, key(kHatchAnim), 0.2, 0.5, 1, 1, 1, InOut(hatchAnim), QelData());
    lpi(STOPLOGIC, key(kFermeTrappeEchec));
    SetParticleRate(*this, particle7, 0);
    return true;
}

bool C::killIngredient(_UNIPARAM* p) {
    if (!surface) return false;
    QelData e = qel::Arg(p, 0);
    if (e == qel::ByValue(container)) return true;
    lpi(SETPARENT, e, ownTracker);
    lpi(KILL, InOut(e));
    // KILL may change its argument, so the changed value goes back into the caller's slot,
    // provided there is one.
    if (p && p->count > 0 && p->values) p->values[0] = e;
    return true;
}

// ---------------------------------------------------------------- working effects

bool C::StartFx(_UNIPARAM*) {
    return qel::shared::StartFx(*this, particle1, {.rate = 120000, .soundIndex = kMachineSound, .nextKeyIndex = kFx},
                                soundHandle, stepTimer);
}

bool C::Fx(_UNIPARAM*) {
    if (!surface) return false;
    SetParticleRate(*this, particle1, 0);
    lpi(STARTANIM, key(kWorkingAnim), 1, 0, 1, 0, 1, InOut(machineAnim), key(kSortieFabrication));
    // The attribute is in seconds and the timer in milliseconds: 5 gives 5000. The time counts
    // from here, one second after the request.
    lpi(STARTLOGIC, key(kSortieFabrication), qel::ByValue(fabricationSeconds) * QelData(1000.0), -1, InOut(fxTimer));
    lpi(STOPLOGIC, key(kFx));
    // The jolts depend on running, which StartRun has already set to 1. They carry on through
    // their own key until the flag falls.
    StartFxTrans(nullptr);
    StartFxRot(nullptr);
    // From here on a new request reaches the branch of Marche that stops the run.
    busy = QelData(0.0);
    SetParticleRate(*this, particle2, 30000);
    SetParticleRate(*this, particle3, 80000);
    SetParticleRate(*this, particle4, 80000);
    SetParticleRate(*this, particle5, 100000);
    return true;
}

bool C::StartFxTrans(_UNIPARAM*) {
    // The rise of a jolt is drawn between riseBase 1 and riseBase + riseSpan, which is 4. When the
    // chance fails, the script tries again after 1000 ms.
    return qel::shared::StartFxTrans(*this,
                                     {running, joltChance, randomDraw, fxRepeat, fxDuration, fxRise, vecX, vecY, vecZ,
                                      translateHandle, delayTimer},
                                     {.ownKeyIndex = kStartFxTrans, .riseSpan = 3, .riseBase = 1});
}

bool C::StartFxRot(_UNIPARAM*) { return qel::shared::StartFxRot(*this, vecX, vecY, vecZ, 2, rotateHandle); }

bool C::StopFx(_UNIPARAM*) {
    if (!surface) return false;
    // The wobble can stop at any angle, so the object is turned upright before busy is cleared and
    // a new run can start.
    qel::shared::LevelRotation(*this, localUser, rotationAngle, rotateHandle);
    SetParticleRate(*this, particle1, 0);
    lpi(STOPLOGIC, key(kStopFx));
    busy = QelData(0.0);
    return true;
}
