// The scene around the race: loading and saving its state, the change of place and the return
// to place 1, the ambience cycle, the end of the start burst and of the course sound.
#include "place_return.h"
#include "race_script.h"

bool C::OnLoad(_UNIPARAM*) {
    return qel::shared::LoadScene(*this, [this] { qel::shared::RestoreRace(*this, kRace); });
}

// Holding the base's save key, it keeps the base's own save from running.
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveRace(*this, kRace); }

bool C::nouveauLieu(_UNIPARAM*) {
    return qel::shared::EnterPlace(*this, {&C::AID_4_577, &C::AID_4_557, 3, kShownAtStart});
}

bool C::NewLieuMAJ(_UNIPARAM*) { return qel::shared::NoPlaceUpdate(*this); }
bool C::Retour(_UNIPARAM*) { return qel::shared::Retour(*this); }

namespace {
// One step of the ambience cycle: the transition steps, the ambience, the particle rate of the
// ambience effect and the delay to the next step.
struct AmbienceStep {
    double steps, ambience, rate, delay;
};
constexpr AmbienceStep kFirstCycle[] = {{4, 52, 30000, 30000}, {4, 51, 0, 15000}, {4, 52, 30000, 30000},
                                        {4, 53, 0, 15000},     {2, 54, 0, 15000}, {4, 52, 0, 30000},
                                        {2, 55, 30000, 15000}};
constexpr AmbienceStep kSecondCycle[] = {{4, 52, 30000, 30000}, {4, 51, 0, 30000}, {4, 53, 30000, 30000},
                                         {4, 51, 0, 30000},     {2, 54, 0, 10000}, {4, 51, 0, 30000},
                                         {2, 55, 30000, 10000}};
constexpr const AmbienceStep (&kCycle)[7] = C::kSecondBuild ? kSecondCycle : kFirstCycle;
}  // namespace

bool C::GestionAmbiance(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kGestionAmbiance);
    const int32_t phase = Case(ambiencePhase);
    if (phase < 1 || phase > 7) {  // after the last step: the cycle starts again a second later
        ambiencePhase = kOne;
        Start(kGestionAmbiance, 1000, logicTimerRef);
        return true;
    }
    const AmbienceStep& step = kCycle[phase - 1];
    progressiveDuration = QelData(step.steps);
    actionArgument = QelData(step.ambience);  // the ambience ModeTracker is asked for
    placeAmbienceMode = QelData(step.ambience);
    ModeTracker(nullptr);
    ambiencePhase = ambiencePhase + kOne;
    AID_OBJECT_PILE.PileEntry(8, currentObject);
    lpi(FXSETPARAM, currentObject, 0, step.rate, -9999, -9999, -9999);
    Start(kGestionAmbiance, step.delay, logicTimerRef);
    return true;
}

bool C::StopParticle(_UNIPARAM*) {
    if (!surface) return false;
    AID_OBJECT_PILE.PileEntry(2, currentObject);
    lpi(FXSETPARAM, currentObject, 0, 0, -1000, -1000, -1000);
    Stop(kStopParticle);
    return true;
}

bool C::StopSound(_UNIPARAM*) { return qel::shared::StopRaceSound(*this, kRace); }
