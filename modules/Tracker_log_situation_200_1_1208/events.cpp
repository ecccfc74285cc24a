// The player's ways into the room: meetings (the trigger handler), clicks and the levers' lift,
// and the poller that starts the show and keeps the Davudevo label up.
#include "Tracker_log_situation_200_1_1208.h"
#include "room_values.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1208;
using namespace qel::lpi;
using namespace room1208;

bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HandleTrigger(*this, p, kTrigger); }

// A click on the exit asks the leave question; on a lever, a bell or a Davudevo click target it
// acts on that object. An object that stands among the clickable ones is no other object.
bool C::ClicJeu(_UNIPARAM*) {
    if (!surface) return false;
    workObject = qel::ByValue(clickValue);
    if (qel::shared::AskAtFirstExit(*this, kExitClick)) return true;
    workIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, workObject, qel::InOut(workIndex));
    switch (const int32_t position = qel::Case(workIndex)) {
        case kLever1:
        case kLever2: RunLift(position); break;
        case kFirstBell:
        case kFirstBell + 1:
        case kFirstBell + 2:
        case kLastBell:
            FullStroke(BellOf(position - kFirstBell + 1));
            TestSequence(nullptr);
            break;
        case kFirstTarget:
        case kFirstTarget + 2:
        case kFirstTarget + 4:
            ClicDavudevoRot(nullptr);
            TestSequenceDavudevo(nullptr);
            break;
        case kFirstTarget + 1:
        case kFirstTarget + 3:
        case kLastTarget:
            ClicDavudevoPet(nullptr);
            TestSequenceDavudevo(nullptr);
            break;
        default: break;
    }
    return true;
}

// Either lever sends the one lift the other way while the tower plays its tune, and turns its
// own arm (lever 1 forward from its state 0, lever 2 back from its state 1); nothing happens
// while the lift moves.
void C::RunLift(int32_t lever) {
    if (!(liftMoving == QelData(0.0))) return;
    liftMoving = QelData(1.0);
    MelodieCloche(nullptr);
    Take(workObject, kLift);
    const bool up = liftUp == QelData(0.0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, up ? kLiftRise : -kLiftRise, kLiftSeconds, 2, 1,
        qel::InOut(animHandle), key(up ? kfinMonteeAscenseur : kfinDescenteAscenseur));
    liftUp = QelData(up ? 1.0 : 0.0);
    Take(workObject, lever == kLever1 ? kLever1Arm : kLever2Arm);
    auto turnArm = [this](double angle) {
        lpi(STARTANIMROTATE, workObject, 1, 0, 0, angle, 1, kLeverSeconds, 2, 1, qel::InOut(animHandle), QelData());
    };
    if (lever == kLever1) {
        const bool atRest = lever1State == QelData(0.0);
        turnArm(atRest ? kLeverTurn : -kLeverTurn);
        lever1State = QelData(atRest ? 1.0 : 0.0);
    } else {
        const bool atRest = lever2State == QelData(1.0);
        turnArm(atRest ? -kLeverTurn : kLeverTurn);
        lever2State = QelData(atRest ? 0.0 : 1.0);
    }
}

bool C::finMonteeAscenseur(_UNIPARAM*) { return qel::shared::EndFlag(*this, liftMoving); }
bool C::finDescenteAscenseur(_UNIPARAM*) { return qel::shared::EndFlag(*this, liftMoving); }

// Every 993 ms: the first poll after the tune is solved starts the show (its film at once, the
// troupe a second later); once the Davudevo clicks are solved every poll shows the label.
bool C::GestionEvenementMidFreq(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kGestionEvenementMidFreq);
    if (tuneSolved == QelData(1.0) && !(showStarted == QelData(1.0))) {
        showStarted = QelData(1.0);
        filmeDavudevo(nullptr);
        StartAfter(kApparitionDavudevo, kShowAfterFilmMs);
    }
    if (davudevoSolved == QelData(1.0))
        lpi(DISPLAYLABEL, 8, qel::NoId(), 18, qel::NoId(), -100, 40, 255, 0.05, 0.8, 0, kLabelMs);
    StartAfter(kGestionEvenementMidFreq, kPollMs);
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
