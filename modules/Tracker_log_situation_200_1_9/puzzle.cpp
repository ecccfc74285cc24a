// The zone 9 scene's combination puzzle, its numbered actions, the monoliths and the films.
#include <array>

#include "Tracker_log_situation_200_1_9.h"

#include "effect_routines.h"
#include "room_camera_shots.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_9;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

inline constexpr double kLookupLength = 1000;
inline constexpr double kSymbolBase = 20;  // a code is its symbols in base 20
inline constexpr int32_t kSubmit = 21, kCombinations = 30, kActions = 30;
inline constexpr double kMatchTolerance = 0.001;

// Objects (entries of objectPile).
inline constexpr int32_t kEntryEffect = 23, kSlider = 24, kManimak = 25, kRelay = 31;
inline constexpr int32_t kFirstMonolith = 32, kLastMonolith = 52;
inline constexpr int32_t kFirstEye = 53, kSecondEye = 54, kMonolithTarget = 55;
inline constexpr int32_t kLitTracker = 91, kLastTracker = 96;

inline constexpr double kSlide = -2000, kSlideDuration = 0.1;
inline constexpr double kActionMs = 20000, kFilmMs = 18000, kLightAfterMs = 1000, kFilmAfterMs = 3000;
inline constexpr double kSecondShotMs = 5000, kEntryEffectRate = 10000;
inline constexpr double kHandled = -99;

constexpr qs::ScriptedShots<C> kFilm{.count = &C::filmSteps,
                                     .eye = &C::filmEye,
                                     .target = &C::filmTarget,
                                     .loopIndex = &C::loopIndex,
                                     .returnKey = C::kretourCameraJoueur,
                                     .settings = {1, 0, 2, 3, 0}};

constexpr std::array<QelData C::*, 5> kSymbols = {&C::comboSymbol1, &C::comboSymbol2, &C::comboSymbol3,
                                                  &C::comboSymbol4, &C::comboSymbol5};

}  // namespace

void C::StartAfter(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
void C::Refuse() { lpi(SOUNDSTART2, key(kRefusalSound), 50, 50, 100, 0, 0, 0, QelData()); }

// A symbol clicked adds itself to the code; the submit object tests a code, or refuses an empty
// one.
bool C::ClicJeu(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = qel::ByValue(clickedObject);
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, currentObject, qel::InOut(pileIndex));
    if (pileIndex > QelData(kSubmit)) return true;
    lpi(SOUNDSTART2, key(kButtonSound), 50, 50, 100, 0, 0, 0, qel::InOut(clickSoundHandle));
    if (!(pileIndex == QelData(kSubmit))) {
        enteredCode = QelData(kSymbolBase) * enteredCode + pileIndex;
        return true;
    }
    if (!(enteredCode == QelData(0.0)))
        TestSequence(nullptr);
    else
        Refuse();
    return true;
}

// The code against every stored combination: each match is published to the relay object unless
// an action runs (a refusal then), and combination 2 also slides its object away.
bool C::TestSequence(_UNIPARAM*) {
    if (!surface) return false;
    comboFound = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex <= QelData(kCombinations); loopIndex = loopIndex + QelData(1.0)) {
        const int32_t n = qel::Floor(loopIndex);
        comboSymbol1.PileEntry(n, comboCode);
        for (size_t k = 1; k < kSymbols.size(); ++k) {
            (this->*kSymbols[k]).PileEntry(n, pileIndex);
            comboCode = QelData(kSymbolBase) * comboCode + pileIndex;
        }
        scratchNumber = enteredCode - comboCode;
        QelData magnitude;
        lpi(ABS, scratchNumber, qel::InOut(magnitude));
        scratchNumber = magnitude;
        if (!(scratchNumber < QelData(kMatchTolerance))) continue;
        if (actionRunning == QelData(0.0)) {
            Take(currentObject, kRelay);
            lpi(NETSETVALUE, currentObject, qel::Aid(AID_TRACKER_SIGNAL), loopIndex, QelData());
            comboFound = QelData(1.0);
        } else {
            Refuse();
        }
        if (n == 2) {
            Take(currentObject, kSlider);
            lpi(STARTANIMTRANSLATE2, currentObject, 0, kSlide, 0, kSlideDuration, 1, 1, qel::InOut(translationHandle),
                QelData());
        }
    }
    if (qel::Case(comboFound) == 0)
        Refuse();
    else if (qel::Case(comboFound) == 1)
        lpi(SOUNDSTART2, key(kButtonSound), 50, 50, 100, 0, 0, 0, QelData());
    enteredCode = QelData(0.0);
    return true;
}

// An action number above 0 from the network runs its action when none runs, with the music
// again; the number is spent either way.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (!(qel::ByValue(netEvent) > QelData(0.0))) return true;
    if (actionRunning == QelData(0.0)) {
        actionNumber = qel::ByValue(netEvent);
        GestionMusique(nullptr);
        using Action = bool (C::*)(_UNIPARAM*);
#define TRACKER_LOG_SITUATION_200_1_9_ACTION(name) &C::name,
        static constexpr Action kByNumber[kActions] = {
            &C::Action1, &C::Action2, &C::Action3, TRACKER_LOG_SITUATION_200_1_9_ACTIONS(TRACKER_LOG_SITUATION_200_1_9_ACTION)};
#undef TRACKER_LOG_SITUATION_200_1_9_ACTION
        const int32_t n = qel::Case(actionNumber);
        if (n >= 1 && n <= kActions) (this->*kByNumber[n - 1])(nullptr);
    }
    netEvent = QelData(kHandled);
    return true;
}

bool C::Reactive(_UNIPARAM*) { return qs::TimedEndFlag(*this, kReactive, actionRunning, 0); }

// Action 1: the monoliths light a second in, and are filmed from two eyes.
bool C::Action1(_UNIPARAM*) {
    if (!surface) return false;
    actionRunning = QelData(1.0);
    monolithTime = QelData(kActionMs);
    StartAfter(kAllumeMonolithes, QelData(kLightAfterMs));
    filmLength = QelData(kFilmMs);
    StartAfter(kfilmeMonolithesPhase1, QelData(kFilmAfterMs));
    StartAfter(kReactive, monolithTime);
    return true;
}

// Actions 2 and 3: the monoliths light, the Manimak's entry effect starts and is filmed.
void C::StartEntryFilm() {
    actionRunning = QelData(1.0);
    monolithTime = QelData(kActionMs);
    StartAfter(kAllumeMonolithes, QelData(kLightAfterMs));
    filmLength = QelData(kFilmMs);
    StartAfter(kfilmeEntreeManimak, QelData(kFilmAfterMs));
    Take(currentObject, kEntryEffect);
    lpi(FXSETPARAM, currentObject, 0, kEntryEffectRate, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
    StartAfter(kReactive, monolithTime);
}
bool C::Action2(_UNIPARAM*) {
    if (!surface) return false;
    StartEntryFilm();
    return true;
}
bool C::Action3(_UNIPARAM*) {
    if (!surface) return false;
    StartEntryFilm();
    Take(currentObject, kManimak);
    lpi(SHOW, qel::InOut(currentObject));
    return true;
}
TRACKER_LOG_SITUATION_200_1_9_ACTIONS(QEL_SCRIPT_EMPTY)

// Each monolith's lit part shown; all go out a second before the action ends.
bool C::AllumeMonolithes(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAllumeMonolithes));
    for (int32_t m = kFirstMonolith; m <= kLastMonolith; ++m) {
        Take(currentObject, m);
        lpi(GETTRACKER, currentObject, kLitTracker, qel::InOut(monolithPart));
        lpi(SHOW, qel::InOut(monolithPart));
    }
    StartAfter(kEteintMonolithes, monolithTime - QelData(kLightAfterMs));
    return true;
}

bool C::EteintMonolithes(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kEteintMonolithes));
    for (int32_t m = kFirstMonolith; m <= kLastMonolith; ++m) {
        Take(currentObject, m);
        for (pileIndex = QelData(kLitTracker); pileIndex <= QelData(kLastTracker); pileIndex = pileIndex + QelData(1.0)) {
            lpi(GETTRACKER, currentObject, pileIndex, qel::InOut(monolithPart));
            lpi(HIDE, qel::InOut(monolithPart));
        }
    }
    return true;
}

// One shot at an object of the pile, from an eye, with the next step armed.
bool C::Shot(int32_t ownKey, const QelData& eye, int32_t targetEntry, int32_t nextKey, const QelData& nextMs) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(ownKey));
    filmSteps = filmSteps + QelData(1.0);
    filmEye = qel::ByValue(eye);
    Take(filmTarget, targetEntry);
    qs::SetCamera(*this, kFilm.settings, filmEye, filmTarget);
    StartAfter(nextKey, nextMs);
    return true;
}
bool C::filmeMonolithesPhase1(_UNIPARAM*) {
    QelData eye;
    objectPile.PileEntry(kFirstEye, eye);
    return Shot(kfilmeMonolithesPhase1, eye, kMonolithTarget, kfilmeMonolithesPhase2, QelData(kSecondShotMs));
}
bool C::filmeMonolithesPhase2(_UNIPARAM*) {
    QelData eye;
    objectPile.PileEntry(kSecondEye, eye);
    return Shot(kfilmeMonolithesPhase2, eye, kMonolithTarget, kretourCameraJoueur,
                filmLength - QelData(kSecondShotMs));
}
bool C::filmeEntreeManimak(_UNIPARAM*) {
    return Shot(kfilmeEntreeManimak, cameraObject, kEntryEffect, kfilmeFinManimak, filmLength - QelData(kSecondShotMs));
}

// The end of the Manimak's film: the monoliths out, the effect stopped, the camera back, the
// Manimak hidden.
bool C::filmeFinManimak(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kfilmeFinManimak));
    EteintMonolithes(nullptr);
    Take(currentObject, kEntryEffect);
    lpi(FXSETPARAM, currentObject, 0, 0, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
    retourCameraJoueur(nullptr);
    Take(currentObject, kManimak);
    lpi(HIDE, qel::InOut(currentObject));
    return true;
}

bool C::retourCameraJoueur(_UNIPARAM*) { return qs::ReturnCamera(*this, kFilm); }
