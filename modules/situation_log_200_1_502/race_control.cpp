// The race itself: the start wait, the state machine that starts, watches and ends every race,
// a checkpoint pass, the set-up at the start, the live ranking, the return of riders and mounts,
// the final ranking and the reopening of the scene.
#include "race_script.h"

namespace {
// Where the start gate stands, and where it goes while a race runs.
constexpr double kGateAt[3] = {28471, 294956, -43251};
constexpr double kGateAway = -1000;
}  // namespace

bool C::ChronoAffich(_UNIPARAM*) { return qel::shared::RaceClockTick(*this, kRace); }
bool C::ChronoRecalLocal(_UNIPARAM*) { return qel::shared::PublishRaceClock(*this, kRace); }
bool C::ActuJoueur(_UNIPARAM*) { return qel::shared::ActuJoueur(*this, kRace); }
bool C::OnEvent(_UNIPARAM*) { return qel::shared::RacePass(*this, kRace); }
bool C::ClassementEnCourse(_UNIPARAM*) { return qel::shared::LiveRanking(*this, kRace); }
bool C::CheckPitukai(_UNIPARAM*) { return qel::shared::CheckMounts(*this, kRace); }
bool C::ToulMondeAuBercail(_UNIPARAM*) { return qel::shared::BringRacersBack(*this, kRace); }
bool C::AffichRetourBercail(_UNIPARAM*) { return qel::shared::ShowRacersBack(*this, kRace); }

bool C::AttenteDepart(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::GatherRacers(*this, kRace);
    if (Is(gateOpen, 1)) {
        PlaceGate(kGateAt[0], kGateAt[1], kGateAt[2]);
        lpi(SHOW, InOut(handledObject));
        gateOpen = kZero;
    }
    CheckPitukai(nullptr);
    return true;
}

bool C::InitCourse(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::ResetRace(*this, kRace);
    racers.PileEntry(1, handledObject2);
    if (Is(playerCount, 1) && handledObject2 == localUser) {  // the local user races alone
        lapsToRun = soloLaps;
        lpi(SHOW, InOut(handledObject));
        qel::SetAttributeOf(surface, handledObject, aid::AID_ACTION, QelData(3.0));
        return true;
    }
    scratchValue1 = scratchValue2 = QelData();  // the network's answer goes into two empty values
    lpi(GETNETINFO, InOut(scratchValue1), InOut(scratchValue2));
    lapsToRun = !Is(scratchValue1, 0) && Is(scratchValue2, 3) ? longLaps : shortLaps;
    lpi(HIDE, InOut(handledObject));
    qel::SetAttributeOf(surface, handledObject, aid::AID_ACTION, QelData(4.0));
    return true;
}

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    ActuJoueur(nullptr);
    switch (Case(gateOpen)) {
        case 0: {
            Stop(kGestion);
            if (raceClock + QelData(0.7) >= kZero && raceClock < QelData(10.0) && Is(raceState, 0)) {
                PlaceGate(kGateAway, kGateAway, kGateAway);
                gateOpen = kOne;
                InitCourse(nullptr);
                Start(kClassementEnCourse, 2000);
                qel::shared::PublishStart(*this, kRace);
                Stop(kAttenteDepart);
                raceState = kOne;
            }
            // Close to the start the state is looked at twice a second.
            const bool nearStart = raceClock > QelData(-3.0) && raceClock < QelData(2.0);
            scratchValue1 = QelData(nearStart ? 500.0 : 1000.0);
            Start(kGestion, scratchValue1);
            break;
        }
        case 1:
            if (Is(raceState, 1)) break;
            // A rider has finished or the race is over: the gate comes back and the others get
            // thirty seconds a pass from now.
            PlaceGate(kGateAt[0], kGateAt[1], kGateAt[2]);
            lpi(SHOW, InOut(handledObject));
            gateOpen = kZero;
            lapAllowance = raceClock / lapsToRun + QelData(30.0);
            break;
        default: break;
    }
    if (raceClock > lapAllowance * lapsToRun) raceState = kZero;
    if (!Is(lastRaceState, 0) && Is(raceState, 0)) {
        ToulMondeAuBercail(nullptr);
        ResultatCourse(nullptr);
        Stop(kClassementEnCourse);
        lastPlayerCount = playerCount;
        const bool several = playerCount > kOne;
        lapAllowance = several ? groupLapAllowance : soloLapAllowance;
        qel::shared::StartCountdown(*this, kRace, several ? groupCountdown : soloCountdown);
        Start(kAttenteDepart, 3100);
    }
    lastRaceState = raceState;
    raceStateOut = raceState;
    if (Is(doNotDisturb, 1) && Is(raceState, 0)) {
        qel::shared::CountPile(*this, playerSlots, scratchValue1, loopIndex);
        if (loopIndex < QelData(4.0) && raceClock < -soloCountdown - QelData(10.0)) {
            lpi(NETSETDND, 0);
            doNotDisturb = kZero;
        }
    }
    return true;
}

bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    if (externalEvent.GetType() != QelData::TYPE_OBJECT) return true;  // only a rider at a checkpoint counts
    eventPending = kOne;
    OnEvent(nullptr);
    return true;
}

bool C::ResultatCourse(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::RankResults(*this, kRace);
    Publish(aid::AID_CHRONO, lapAllowance, pileIndex);
    Publish(aid::AID_1_567, resultValue, pileIndex);
    Publish(aid::AID_3_184, playerCount, pileIndex);
    Start(kAurevoirLooser, 30000);
    return true;
}

bool C::AurevoirLooser(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kAurevoirLooser);
    Start(kAccueilOK, 2000);
    return true;
}

bool C::AccueilOK(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::CountPile(*this, playerSlots, scratchValue1, loopIndex);
    if (Is(loopIndex, 1)) {
        playerSlots.PileEntry(1, pileItem);
        if (pileItem == NoObject()) loopIndex = kZero;  // only the empty object: nobody waits
    }
    if (Is(loopIndex, 0)) {
        lpi(NETSETDND, 0);
        doNotDisturb = kZero;
        Stop(kAccueilOK);
    }
    return true;
}
