/*
 * Drives a pollution level through a start delay and then through steps of evolution. A load or a
 * change of AID_3_460 enters pollutrack, which arms a timer on startPollution when the level is
 * not above zero and otherwise calls startPollution at once for a single step. startPollution
 * tells its two roles apart by startPending, and lastTime must hold the time of the previous step
 * before it measures. No timer drives the steps after the delay, so each one covers the whole time
 * since the one before.
 */
#include "pollutrack_log.h"

#include "content_search.h"
#include "effect_routines.h"

using C = Cpollutrack_log;
using namespace qel::aid;

namespace {
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),     QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),   QEL_ENTRY(C, chercheParticle, C::kChercheParticle),
    QEL_ENTRY(C, pollutrack, C::kPollutrack),           QEL_ENTRY(C, startPollution, C::kStartPollution),
};
constexpr qel::Attribute<C> kAttributes[] = {
    {AID_3_460, &C::levelModifier},  {AID_2_460, &C::evolutionLimit}, {AID_2_461, &C::evolutionRate},
    {AID_POS_X, &C::posX},           {AID_POS_Y, &C::posY},           {AID_POS_Z, &C::posZ},
    {AID_1_460, &C::pollutionLevel}, {AID_1_501, &C::startPending},   {AID_1_106, &C::particleObject},
    {AID_1_455, &C::auxValue},
};
}  // namespace

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cpollutrack_log)
QEL_MODULE(pollutrack_log, Cpollutrack_log, ITER, TIME, MODIF, TYPEOBJET, STARTLOGIC, STARTANIMCOLOR, STARTANIMSCALE,
           FXSETPARAM, STOPLOGIC, DTEMPS, EVOLUTION)

using namespace qel::lpi;

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Each particle system found overwrites particleObject, so the last one among the children
    // stays and an earlier value survives when there is none.
    lpi(ITER, qel::shared::OwnObject(*this), key(kChercheParticle));
    return true;
}

bool C::chercheParticle(_UNIPARAM* p) { return qel::shared::ChercheParticle(*this, p, childType, childKind, particleObject); }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(TIME, qel::InOut(lastTime));
    pollutrack(nullptr);
    return true;
}

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 0) == QelData(AID_3_460, IDT_AID))) return true;
    // The level goes in and out, so once the delay is over a modifier that brings it to zero makes
    // the call below start the delay again.
    lpi(MODIF, qel::InOut(levelModifier), qel::InOut(pollutionLevel), 1, 1);
    pollutrack(nullptr);
    return true;
}

bool C::pollutrack(_UNIPARAM*) {
    if (!surface) return false;
    if (!(startPending == QelData(0.0))) return true;  // the start delay runs
    // An empty level passes this test too and becomes the number 0.
    if (pollutionLevel <= QelData(0.0)) {
        pollutionLevel = QelData(0.0);
        startPending = QelData(1.0);
        lpi(STARTLOGIC, key(kStartPollution), kStartDelay, -1, qel::InOut(startTimerValue));
        ShowLevel();
    } else {
        startPollution(nullptr);
    }
    return true;
}

bool C::startPollution(_UNIPARAM*) {
    if (!surface) return false;
    if (startPending == QelData(1.0)) {
        // End of the start delay: one run only. The display keeps level 0 until the next step.
        lpi(TIME, qel::InOut(lastTime));
        startPending = QelData(0.0);
        pollutionLevel = QelData(kFirstLevel);
        lpi(STOPLOGIC, key(kStartPollution));
        return true;
    }
    // The elapsed time must be taken before lastTime is overwritten on the next line, or the step
    // would measure almost nothing.
    lpi(DTEMPS, 1, lastTime, qel::InOut(elapsedTime));
    lpi(TIME, qel::InOut(lastTime));
    lpi(EVOLUTION, qel::InOut(pollutionLevel), elapsedTime, 2, evolutionRate, evolutionLimit, 0, 0);
    ShowLevel();
    return true;
}

void C::ShowLevel() {
    const QelData& level = pollutionLevel;
    // At level 50 the factor is 0.5, the scale 5.1 and the particle rate 50000.
    colourFactor = QelData(1.0) - level / QelData(100.0);
    const QelData none;
    lpi(STARTANIMCOLOR, qel::shared::OwnObject(*this), 0, 0, 0, 1, none, none, none, none, none, colourFactor,
        colourFactor, colourFactor, none, none, 1, 1, 1, qel::InOut(colourAnimHandle), none);
    const QelData scale = level / QelData(10.0) + QelData(0.1);
    lpi(STARTANIMSCALE, qel::shared::OwnObject(*this), scale, scale, scale, 1, 1, 1, qel::InOut(scaleAnimHandle),
        none);
    particleRate = level * QelData(1000.0);
    lpi(FXSETPARAM, particleObject, 0, particleRate, -200, -1, -1);
}
