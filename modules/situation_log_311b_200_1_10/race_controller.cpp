// The race controller: activation, the periodic state machine that starts, watches and ends
// every race, a pass of the line, and what other elements hand over (a pass, a course, a bonus).
#include "race_script.h"

bool C::LogicActivate(_UNIPARAM*) {
    return qel::shared::ActivateRace(*this, kRace, [this](int32_t k) { return SaveMember(k); });
}

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    ActuJoueur(nullptr);
    if (Is(startLaunched, 0)) {
        Stop(kGestion);
        if (raceClock + QelData(0.7) >= kZero && raceClock < QelData(10.0) && Is(raceState, 0)) {
            MoveGate(-750);
            AID_OBJECT_PILE.PileEntry(2, currentObject);  // the start burst
            lpi(FXSETPARAM, currentObject, 0, 100000, -1000, -1000, -1000);
            Start(kStopParticle, 1000, logicTimerRef);
            startLaunched = kOne;
            InitCourse(nullptr);
            Start(kClassementEnCourse, 2000);
            qel::shared::PublishStart(*this, kRace);
            AID_1_720 = lapCount;
            AID_1_721 = lapTimeLimit;
            Stop(kAttenteDepart);
            raceState = kOne;
        }
        // Closer to the start the controller looks twice a second.
        const bool nearStart = raceClock > QelData(-3.0) && raceClock < QelData(2.0);
        scratchValue1 = QelData(nearStart ? 500.0 : 1000.0);
        Start(kGestion, scratchValue1);
    }
    if (Is(startLaunched, 1) && !Is(raceState, 1)) {
        MoveGate(750);
        startLaunched = kZero;
    }
    if (raceClock > lapTimeLimit * lapCount) raceState = kZero;
    if (!Is(previousRaceState, 0) && Is(raceState, 0)) {
        ToulMondeAuBercail(nullptr);
        ResultatCourse(nullptr);
        Stop(kClassementEnCourse);
        previousRacerCount = racerCount;
        const bool several = racerCount > kOne;
        lapTimeLimit = several ? lapTimeLimitB : lapTimeLimitA;
        qel::shared::StartCountdown(*this, kRace, several ? countdownB : countdownA);
        Start(kAttenteDepart, 3100);
    }
    previousRaceState = raceState;
    AID_1_174 = raceState;
    return true;
}

bool C::OnEvent(_UNIPARAM*) { return qel::shared::RacePass(*this, kRace); }

bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    if (externalEvent.GetType() == QelData::TYPE_OBJECT) {  // a racer passed the line
        eventFromObject = kOne;
        OnEvent(nullptr);
        return true;
    }
    const int32_t event = Case(externalEvent);
    switch (event) {
        case 1:
        case 2:
        case 3: {
            if (Is(AID_1_567, event) || !Is(raceState, 0)) break;
            HideCourse(nullptr);
            AID_1_567 = QelData(static_cast<double>(event));
            const QelData* piles[] = {&extraPile4, &extraPile6, &extraPile8};  // AID_4_562, _564, _566
            AID_4_591 = ByValue(*piles[event - 1]);
            InitParcours(nullptr);
            break;
        }
        case 4:
        case 5:  // a time bonus: the clock reads that much less from its next update
            scratchValue1 = event == 4 ? clockShiftA : clockShiftB;
            raceClockOrigin = raceClockOrigin + scratchValue1;
            lpi(DISPLAYNUMBER, 1, scratchValue1, -80, 65535, 0.87, 0.25, 0, 4000);
            break;
        default: break;
    }
    return true;
}
