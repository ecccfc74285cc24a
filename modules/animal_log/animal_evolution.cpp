// Internal evolution of needs, tiredness, attitudes and illness; colouring by health.
#include "animal_log.h"

using namespace qel::lpi;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {
const QelData kZero(0.0);
const QelData kOne(1.0);
}  // namespace

// Moves a value towards its target over elapsedTime. That field is shared with Bonjour and repos,
// so it must be measured again before a series of calls.
void C::Drift(QelData& value, const QelData& target, const QelData& rate) {
    lpi(EVOLUTION, qel::InOut(value), elapsedTime, 2, rate, target, 0, 0);
}

bool C::EvolutionInterne(_UNIPARAM*) {
    if (!surface) return false;
    // The interval is taken before evolutionTime is overwritten. In the reverse order the interval
    // would be practically zero and nothing would evolve.
    lpi(DTEMPS, 1, evolutionTime, qel::InOut(elapsedTime));
    lpi(TIME, qel::InOut(evolutionTime));
    Drift(AID_1_418, kZero, 0.0069444);
    Drift(AID_1_419, kZero, 0.0069444);
    Drift(AID_1_420, kZero, 0.0069444);
    AID_1_345 = (AID_1_418 + AID_1_419 + AID_1_420) / QelData(3.0);
    Drift(AID_1_383, kZero, 0.006944);
    Drift(AID_1_375, kZero, 0.00139);
    Drift(AID_1_312, kZero, 0.00139);
    Drift(AID_1_347, AID_2_347, 0.006944);
    Drift(AID_1_371, AID_2_371, 0.006944);
    // Tiredness rises towards 100 when standing and falls when resting. With AID_2_371 at 100 the
    // rates are about 0.0017 standing, 0.3 lying and 0.06 sitting, so lying rests five times as
    // fast as sitting.
    switch (Whole(AID_1_56)) {
        case 0:
            tempValue2 = QelData(0.005) * (kOne - AID_2_371 / QelData(150.0));
            Drift(AID_1_346, QelData(100.0), tempValue2);
            break;
        case 1:
            tempValue2 = QelData(0.002) * AID_2_371 + QelData(0.1);
            Drift(AID_1_346, kZero, tempValue2);
            break;
        case 2:
            tempValue2 = QelData(0.0004) * AID_2_371 + QelData(0.02);
            Drift(AID_1_346, kZero, tempValue2);
            break;
        default: break;
    }
    Drift(AID_1_333, AID_2_333, 0.006944);
    Drift(AID_1_344, AID_2_344, 0.002);
    const struct {
        QelData C::*value;
        QelData C::*rest;
        double rate;
    } attitudes[] = {{&C::AID_1_348, &C::AID_2_348, 0.2}, {&C::AID_1_362, &C::AID_2_362, 0.2},
                     {&C::AID_1_365, &C::AID_2_365, 0.2}, {&C::AID_1_334, &C::AID_2_334, 0.2},
                     {&C::AID_1_385, &C::AID_2_385, 0.2}, {&C::AID_1_339, &C::AID_2_339, 0.2},
                     {&C::AID_1_283, &C::AID_2_283, 0.2}, {&C::AID_1_382, &C::AID_2_382, 0.2},
                     {&C::AID_1_327, &C::AID_2_327, 0.5}};
    // Each attitude returns to its own resting value, the AID_2_ field of the same number, so
    // passing changes such as an outburst fade.
    for (const auto& a : attitudes) Drift(this->*a.value, this->*a.rest, a.rate);

    const struct {
        QelData C::*level;
        QelData C::*weight;
    } needs[] = {{&C::AID_1_345, &C::AID_2_345}, {&C::AID_1_383, &C::AID_2_383}, {&C::AID_1_375, &C::AID_2_375},
                 {&C::AID_1_372, &C::AID_2_372}, {&C::AID_1_330, &C::AID_2_330}, {&C::AID_1_332, &C::AID_2_332},
                 {&C::AID_1_381, &C::AID_2_381}};
    tempValue = kZero;
    QelData weights(0.0);
    for (const auto& n : needs) {
        // A weighted harmonic mean lets the worst need dominate. Two needs of weight 1 at levels
        // 100 and 10 give about 18.2, where a plain mean would give 55. The added 0.01 prevents a
        // division by zero at level 0.
        tempValue = tempValue + this->*n.weight / (this->*n.level + QelData(0.01));
        weights = weights + this->*n.weight;
    }
    // Without weights there is no well-being to work out.
    if (!(tempValue == kZero)) AID_1_366 = weights / tempValue;
    // Low well-being pulls the mood towards it and raises tiredness: at 10, tiredness heads for
    // 90. The inner test keeps a creature that is already more tired from being refreshed by this.
    if (AID_1_366 < QelData(20.0)) {
        Drift(AID_1_348, AID_1_366, 1);
        if (QelData(100.0) - AID_1_366 > AID_1_346) Drift(AID_1_346, QelData(100.0) - AID_1_366, 1);
    }

    bool recovers = false;
    switch (Whole(AID_1_353)) {
        case 10:
            // The colour must be set before the colouring call, which takes it from tempValue4 to
            // tempValue6.
            SetColour(0, 100, 0);
            ColorSpecularTete(nullptr);
            Drift(AID_1_362, medicCounter, 2);
            Drift(medicCounter, kZero, 0.1);
            // Set again on each pass while the illness lasts, overriding the slow drift applied
            // earlier.
            AID_1_375 = QelData(30.0);
            // Tested after the drift, so the pass that brings the counter to zero also ends the
            // illness.
            recovers = medicCounter == kZero;
            break;
        case 60:
            SetColour(20, 20, 20);
            ColorDiffuseYeux(nullptr);
            Drift(AID_1_394, kZero, 1);
            AID_1_375 = QelData(25.0);
            // The counter falls while AID_1_420 is above 80, and faster the higher it is: 90 gives
            // a rate of 0.4. At 80 or below this illness does not subside here.
            if (AID_1_420 > QelData(80.0)) Drift(medicCounter, kZero, QelData(0.04) * (AID_1_420 - QelData(80.0)));
            recovers = medicCounter == kZero;
            break;
        // This level leaves medicCounter alone and does not recover here. It takes a dose through
        // EvoMedik in mode 3 to bring the counter down.
        case 90:
            Drift(AID_1_346, QelData(99.0), 0.2);
            SetColour(0.8, 0.8, 0.8);
            ColorSpecularTete(nullptr);
            AID_1_375 = QelData(10.0);
            break;
        default: break;
    }
    if (recovers) {
        // Clearing the level stops the case above from running again, and the colours are then put
        // back to zero.
        AID_1_353 = kZero;
        AID_1_375 = QelData(100.0);
        ColorBienPortant(nullptr);
    }

    // Contagion, on every pass: whatever element the query gives, the creature itself included.
    lpi(REQUET2, key(kMedicKind), 500, QelData(aid::AID_1_353, IDT_AID), 3, 0, 0, QelData(), 0, QelData(), 1, QelData(),
        qel::InOut(animHandle));
    if (!IsNone(animHandle)) {
        tempValue7 = Get(animHandle, aid::AID_1_353);
        medicAmount = Get(animHandle, aid::AID_1_538);
        // The mode is fixed at 2 rather than read from the source, so contact can pass an illness
        // on but not cure one.
        medicMode = QelData(2.0);
        tempValue9 = kZero;
        EvoMedik(nullptr);
    }
    return true;
}

// ---- colouring by health

void C::SetColour(double r, double g, double b) {
    // These fields pass the colour to the colouring methods, so nothing may write to them between
    // the two calls.
    tempValue4 = QelData(r);
    tempValue5 = QelData(g);
    tempValue6 = QelData(b);
}

void C::AnimColour(const QelData& part, int32_t channel, const QelData& r, const QelData& g, const QelData& b,
                   double fifth) {
    // animHandle is overwritten by each call, so after several parts it refers to the last one.
    lpi(STARTANIMCOLOR, Self(), 0, part, 0, channel, QelData(), QelData(), QelData(), QelData(), QelData(), r, g, b, 100,
        fifth, 2, 1, 1, qel::InOut(animHandle), QelData());
}

bool C::ColorSpecularTete(_UNIPARAM*) {
    if (!surface) return false;
    // In this pile entry 1 is the head, and entries 2 and 3 are the eyes.
    AID_4_353.PileEntry(1, tempValue);
    AnimColour(tempValue, 4, tempValue4, tempValue5, tempValue6, 3);
    return true;
}

bool C::ColorDiffuseYeux(_UNIPARAM*) {
    if (!surface) return false;
    AID_4_353.PileEntry(2, tempValue);
    AID_4_353.PileEntry(3, tempValue2);
    AnimColour(tempValue, 1, tempValue4, tempValue5, tempValue6, 100);
    AnimColour(tempValue2, 1, tempValue4, tempValue5, tempValue6, 100);
    return true;
}

bool C::ColorEmissiveYeux(_UNIPARAM*) {
    if (!surface) return false;
    AID_4_353.PileEntry(2, tempValue);
    AID_4_353.PileEntry(3, tempValue2);
    AnimColour(tempValue, 2, tempValue4, tempValue5, tempValue6, 100);
    AnimColour(tempValue2, 2, tempValue4, tempValue5, tempValue6, 100);
    return true;
}

// Sets to zero the channels that the three methods above can change, whichever illness was
// present, and does not use the shared colour fields.
bool C::ColorBienPortant(_UNIPARAM*) {
    if (!surface) return false;
    AID_4_353.PileEntry(1, tempValue);
    AID_4_353.PileEntry(2, tempValue2);
    AID_4_353.PileEntry(3, tempValue3);
    AnimColour(tempValue, 4, kZero, kZero, kZero, 0);
    AnimColour(tempValue2, 1, kZero, kZero, kZero, 100);
    AnimColour(tempValue3, 1, kZero, kZero, kZero, 100);
    AnimColour(tempValue2, 2, kZero, kZero, kZero, 0);
    AnimColour(tempValue3, 2, kZero, kZero, kZero, 0);
    return true;
}
