// The Pibuo's attack: wind-up, strike on the nearest free ghost in reach, hit, the count of
// successive attacks and the sit-down of the third; and the particle systems that show it.
#include "pibuo_script.h"

// Runs an attack as a chain of timed script keys. AttaquePibuo starts the wind-up; 400 ms later
// lancerAttaque picks the target and switches the particle systems, the hit step follows at 550,
// and StopParticule frees the Pibuo for another attack at 700. The steps share attackTarget and
// targetCount, so the search must come before the hit. attackCount outlives the single attack and
// decides which one fails. InitParticule has to run before the first attack, because Restore sends
// the parameters it saved.
void C::StopAnimations() {
    lpi(STOPANIM, InOut(attackAnimHandle));
    lpi(STOPANIM, InOut(extraAnimHandle));
    lpi(STOPANIM, InOut(animHandle));
}

void C::Hit() {
    Put(attackTarget, aid::AID_BASIC_SIGNAL, QelData(3.0));
    lpi(SOUNDSTART2, key(kHitSound), 50, 50, 90, 0, 0, 0, QelData());
}

void C::TellTracker(double event) { Put(gameTracker, aid::AID_GAME_EVENT, QelData(event)); }

bool C::AttaquePibuo(_UNIPARAM*) {
    if (!surface) return false;
    attackCount = attackCount + kOne;
    // Dropping the pending reset makes the 3000 ms window start anew with each attack: requests at
    // 0, 2999 and 5998 ms count 1, 2, 3, while requests 3000 ms apart each count 1.
    Stop(kGerervrbl_plusieurs);
    StopAnimations();
    lpi(STARTANIM, key(kWindUpAnimation), 0.75, 0.33, 0.8, 1, 1, InOut(attackAnimHandle), QelData());
    lpi(SOUNDSTART2, key(kWindUpSound), 35, 50, 100, 0, 0, 0, QelData());
    if (Is(qel::ByValue(attackCount), 3)) {  // the third in a row fails; a fourth is ordinary again
        Start(klancerAttaque, 400);
        // No reset is started on this branch; NePasEffectuerAttaque starts one of 6000 ms when it
        // runs, so the count can stand at 3 until 6550 ms after the request.
        Start(kNePasEffectuerAttaque, 550);
    } else {
        Start(kGerervrbl_plusieurs, 3000);
        Start(klancerAttaque, 400);
        Start(keffectuerAttaque, 550);
    }
    Restore(particles66, saved66);
    return true;
}

// The nearest ghost in play, not yet taken by a Pibuo, closer than 300 to the striking point;
// ties go to the first in the pile.
bool C::TesterAttaque(_UNIPARAM*) {
    if (!surface) return false;
    targetCount = QelData(0.0);
    targetDistance = QelData(3000.0);
    bestCandidate = NoObject();
    qel::shared::CountPile(*this, Get(AID_CONTROLLER, aid::AID_4_540), pileSizeAux, pileSize);
    // Pile entries count from 1, so a pile of 3 is read at 1, 2 and 3.
    for (candidateIndex = kOne; candidateIndex < pileSize + kOne; candidateIndex = candidateIndex + kOne) {
        Get(AID_CONTROLLER, aid::AID_4_540).PileEntry(qel::Floor(candidateIndex), candidate);
        if (!Is(Get(candidate, aid::AID_1_433), 1) || Is(Get(candidate, aid::AID_1_404), 1)) continue;
        lpi(GETDISTANCE2D, tracker66, candidate, InOut(eventDistance));
        // Both comparisons are strict, so 299.9 is in reach and 300 is not. With free ghosts at
        // 200 and then 150, each becomes the best in turn and targetCount ends at 2: it counts
        // improvements, and its users only ask whether it is above 0.
        if (eventDistance < QelData(300.0) && eventDistance < targetDistance) {
            targetDistance = eventDistance;
            bestCandidate = candidate;
            targetCount = targetCount + kOne;
        }
    }
    // Assigned even when nothing was found, so the target of an earlier attack does not linger.
    attackTarget = bestCandidate;
    if (targetCount > QelData(0.0)) Put(bestCandidate, aid::AID_1_404, kOne);
    return true;
}

bool C::lancerAttaque(_UNIPARAM*) {
    if (!surface) return false;
    Stop(klancerAttaque);
    TesterAttaque(nullptr);
    Zero(particles66);
    if (targetCount > QelData(0.0)) {
        Restore(particles65, saved65);
        Restore(particles110, saved110);
        Start(kDeclencherFumee, 250);
    }
    // Started with or without a target, because StopParticule is also what clears attackBusy;
    // without it later requests would be swallowed.
    Start(kStopParticule, 300);
    return true;
}

bool C::effectuerAttaque(_UNIPARAM*) {
    if (!surface) return false;
    Stop(keffectuerAttaque);
    if (targetCount > QelData(0.0)) Hit();
    return true;
}

bool C::NePasEffectuerAttaque(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kNePasEffectuerAttaque);
    Start(kGerervrbl_plusieurs, 6000);
    // This has to come before MettrePibuoSurLeCul, which starts the sitting animation on
    // animHandle, one of the three handles stopped here.
    StopAnimations();
    lpi(STARTANIM, key(kFailedAnimation), 1, 0, 1, 1, 1, QelData(), QelData());
    MettrePibuoSurLeCul(nullptr);
    if (targetCount > QelData(0.0)) Hit();
    return true;
}

bool C::Gerervrbl_plusieurs(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kGerervrbl_plusieurs);
    attackCount = QelData(0.0);
    return true;
}

bool C::RAZcoup(_UNIPARAM*) {
    if (!surface) return false;
    attackCount = QelData(0.0);
    return true;
}

bool C::SecouerLaCamera(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kSecouerLaCamera);
    TellTracker(15);
    return true;
}

// MettrePibuoSurLeCul hands this key to the sitting animation as its end key, so the rider blocked
// by event 4 is released when that animation ends.
bool C::debloqueJoueur(_UNIPARAM*) {
    if (!surface) return false;
    TellTracker(6);
    return true;
}

bool C::JouerSonAttaque(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kAttackSound1), 50, 50, 85, 0, 0, 0.3, QelData());
    lpi(SOUNDSTART2, key(kAttackSound2), 50, 50, 90, 0, 0, 0.3, QelData());
    lpi(SOUNDSTART2, key(kAttackSound3), 50, 50, 80, 0, 0, 0, QelData());
    lpi(SOUNDSTART2, key(kAttackSound4), 31.65, 50, 90, 0, 0, 0, QelData());
    return true;
}

// ---------------------------------------------------------------- particles

void C::Zero(const QelData& system) { lpi(FXSETPARAM, system, 0, 0, 0, 0, 0); }

void C::Restore(const QelData& system, const QelData (&saved)[4]) {
    lpi(FXSETPARAM, system, 0, saved[0], saved[1], saved[2], saved[3]);
}

// Each tracker's first particle system, its parameters as the model gives them, then silence.
bool C::InitParticule(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETTRACKER, Self(), 66, InOut(tracker66));
    lpi(GETTRACKER, Self(), 65, InOut(tracker65));
    lpi(GETTRACKER, Self(), 112, InOut(tracker112));
    lpi(GETTRACKER, Self(), 111, InOut(tracker111));
    lpi(GETTRACKER, Self(), 110, InOut(tracker110));
    const QelData filter(qel::KID_SYS_PARTICLES, IDT_KID);
    struct Found {
        QelData& tracker;
        QelData& system;
    };
    for (const Found& f : {Found{tracker66, particles66}, Found{tracker65, particles65}, Found{tracker110, particles110},
                           Found{tracker111, particles111}, Found{tracker112, particles112}}) {
        // Emptied before each search, so that entry 1 can only be a system of this tracker.
        lpi(CLEANPILE, InOut(AID_4_200));
        if (&f.tracker == &tracker110) lpi(CLEANPILE, InOut(AID_4_200));  // the script empties it twice there
        lpi(ENUMERATE, f.tracker, filter, InOut(AID_4_200));
        AID_4_200.PileEntry(1, f.system);
    }
    struct Kept {
        QelData& system;
        QelData (&saved)[4];
    };
    for (const Kept& k : {Kept{particles65, saved65}, Kept{particles66, saved66}, Kept{particles110, saved110},
                          Kept{particles111, saved111}, Kept{particles112, saved112}}) {
        // The parameters must be read before the system is silenced, or the saved values would be
        // zeros and Restore could not switch it on again.
        lpi(FXGETPARAM, k.system, 0, InOut(k.saved[0]), InOut(k.saved[1]), InOut(k.saved[2]), InOut(k.saved[3]));
        Zero(k.system);
    }
    return true;
}

bool C::DeclencherFumee(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDeclencherFumee);
    Restore(particles111, saved111);
    Restore(particles112, saved112);
    Start(kStopParticuleExplosion, 300);
    return true;
}

bool C::StopParticule(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kStopParticule);
    Zero(particles66);
    Zero(particles65);
    Zero(particles110);
    attackBusy = QelData(0.0);  // the next attack request may come through
    return true;
}

bool C::StopParticuleExplosion(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kStopParticuleExplosion);
    Zero(particles112);
    // This runs 950 ms after the request. A new attack can begin from 700 but switches this system
    // on only 400 ms later, at 1100 or after, so its particles are not cut short.
    Zero(particles110);
    Zero(particles111);
    return true;
}
