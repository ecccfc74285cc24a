// Loading and the scene around the race: activation, loading and saving the race's state, the
// change of place and the return to place 1, the timers and first count-down, the mounts
// dressed, the stray mounts brought home, and the ambience cycle.
#include "place_return.h"
#include "race_script.h"

bool C::LogicActivate(_UNIPARAM*) {
    return qel::shared::ActivateRace(*this, kRace, [this](int32_t k) { return SaveMember(k); });
}

bool C::LogicActivatePerso(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    return qel::shared::LoadScene(*this, [this] { qel::shared::RestoreRace(*this, kRace); });
}

// Holding the base's save key, it keeps the base's own save from running.
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveRace(*this, kRace); }

bool C::nouveauLieu(_UNIPARAM*) { return qel::shared::EnterPlace(*this, {&C::AID_4_577, &C::AID_4_557, 3, 5}); }

bool C::NewLieuMAJ(_UNIPARAM*) { return qel::shared::NoPlaceUpdate(*this); }
bool C::InitParcours(_UNIPARAM*) { return qel::shared::NoPlaceUpdate(*this); }
bool C::HideCourse(_UNIPARAM*) { return qel::shared::NoPlaceUpdate(*this); }
bool C::Retour(_UNIPARAM*) { return qel::shared::Retour(*this); }
bool C::StopSound(_UNIPARAM*) { return qel::shared::StopRaceSound(*this, kRace); }

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    Start(kGestion, 1000);
    Start(kChronoAffich, 1000);
    Start(kChronoRecalLocal, 5000);
    lpi(STARTLOGIC, key(kGestionAmbiance), 60000, -1, InOut(ambienceTimer));
    Start(kAttenteDepart, 3100);
    qel::shared::FirstCountdown(*this, kRace);
    qel::shared::DressMounts(*this, kRace);
    sceneObjects.PileEntry(7, raceHub);
    lpi(NETSETDND, 0);
    doNotDisturb = kZero;
    return true;
}

// Each mount faded out as stray is set back on its stand and faded in.
bool C::AffichCheckPitukai(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kAffichCheckPitukai);
    ScriptLoop(pileIndex, mountCount, [&](int32_t k) {
        mountStates.PileEntry(k, otherValue);
        if (!Is(otherValue, 2)) return;
        mounts.PileEntry(k, handledObject);
        mountHomes.PileEntry(k, pileElement);
        lpi(SETPARENT, handledObject, pileElement);
        lpi(CHANGEMOVINGANIMATIONSPEEDS, handledObject, 0);
        lpi(SETPOSITION, handledObject, 5, 0, 0, 0);
        lpi(FXSHOWHIDE, handledObject, 1, 80, 50, 100, 500, fadeInArg1, fadeInArg2);
        lpi(SETPILEINDEX, InOut(mountStates), pileIndex, 1);
    });
    return true;
}

namespace {
// One step of the mood cycle: the transition in seconds, the mood and the time it holds.
struct AmbienceStep {
    double transition, mood, delay;
};
constexpr AmbienceStep kCycle[] = {{4, 52, 30000}, {4, 51, 30000}, {4, 53, 10000}, {4, 51, 30000},
                                   {2, 54, 8000},  {4, 51, 30000}, {2, 55, 8000}};
}  // namespace

bool C::GestionAmbiance(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kGestionAmbiance);
    const int32_t step = Case(ambienceStep);
    if (step < 1 || step > 7) {  // after the last step: the cycle starts again a second later
        ambienceStep = kOne;
        lpi(STARTLOGIC, key(kGestionAmbiance), 1000, -1, InOut(ambienceTimer));
        return true;
    }
    const AmbienceStep& s = kCycle[step - 1];
    progressiveDuration = QelData(s.transition);
    actionArgument = QelData(s.mood);
    placeAmbienceMode = QelData(s.mood);
    ModeTracker(nullptr);
    ambienceStep = ambienceStep + kOne;
    lpi(STARTLOGIC, key(kGestionAmbiance), s.delay, -1, InOut(ambienceTimer));
    return true;
}
