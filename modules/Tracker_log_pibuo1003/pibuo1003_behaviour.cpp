// The Pibuo of place 1003's own scripts: its start-up, the behaviour tick, the change into the
// chase state, the walk up to the player, the end of a slap and the signals.
#include "Tracker_log_pibuo1003.h"

#include "effect_routines.h"
#include "pibuo1003_roles.h"
#include "room_placement.h"

using namespace pibuo1003;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr double kAttaquePeriod = 800, kCligneOeilPeriod = 3033, kGestionPeriod = 3050;
constexpr double kApproachFactor = 1.5;
constexpr double kChaseWalkPace = 1.1;
constexpr double kChaseState = 1;
constexpr double kChangeDelay = 2000;     // ms from signal 1 to the chase state
constexpr double kChangeAnimation = 36;   // entry of bodyAnims: the change into the chase state
constexpr double kSplitAt = 0.8;          // of the animation's speed: where its first part stops
constexpr double kParticlesOn = 15000;
constexpr double kForcedWalkDelay = 6035;  // ms from the end of a slap in the chase state
constexpr double kFxKept = -9999;          // FXSETPARAM: the value stays as it is
}  // namespace

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    localPlayer = qs::LocalUser(*this);
    lpi(STARTLOGIC, key(kAttaque), kAttaquePeriod, -1, InOut(tempA));
    lpi(STARTLOGIC, key(kCligneOeil), kCligneOeilPeriod, -1, InOut(tempA));
    lpi(STARTLOGIC, key(kGestion), kGestionPeriod, -1, InOut(tempA));
    lpi(UPDATEPOSITION, OwnObject(*this), 1);
    bodyAnims.PileEntry(qel::Floor(walkAnimSlot), walkAnimId);
    Marche(nullptr);
    return true;
}

// While the face is neutral an expression; standing without an animation, the idle choice by the
// player's distance, played, and the line of its reason; while walking, the walk ends when the
// Pibuo moved less than 20.
bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE2D, OwnObject(*this), localPlayer, InOut(playerDistance));
    if (expressionWeight == QelData(0.0)) Expression(nullptr);
    if (animIndex == QelData(0.0) && walking == QelData(0.0)) {
        qs::ChooseIdleByDistance(*this, kIdle, qs::FarIdle::Ask);
        Bouge(nullptr);
        Parle(nullptr);
    }
    if (walking == QelData(1.0)) {
        const QelData moved =
            qs::MovedSinceLastLook(*this, baseValue[BASE_POS_X], baseValue[BASE_POS_Z], lastX, lastZ, tempA, tempC);
        if (moved < QelData(qs::kStuckMove)) FinMarche(nullptr);
    }
    return true;
}

// The change into the chase state in two parts: the animation up to 0.8 of its speed with the
// particles on, then the rest of it.
bool C::Bouge1(_UNIPARAM*) {
    if (!surface) return false;
    if (!(walking == QelData(0.0))) return true;
    lpi(FXSETPARAM, walkParticles, 0, kParticlesOn, kFxKept, kFxKept, kFxKept);
    lpi(STOPANIM, InOut(bodyAnimHandle));
    bodyAnims.PileEntry(qel::Floor(animIndex), tempA);
    animSplit = QelData(kSplitAt) * animSpeed;
    lpi(STARTANIM, tempA, animSpeed, 0, animSplit, animRepeat, 2, InOut(bodyAnimHandle), key(kBougeFin));
    return true;
}

bool C::Bouge2(_UNIPARAM*) {
    if (!surface) return false;
    if (!(walking == QelData(0.0))) return true;
    lpi(STOPANIM, InOut(bodyAnimHandle));
    bodyAnims.PileEntry(qel::Floor(animIndex), tempA);
    lpi(STARTANIM, tempA, animSpeed, animSplit, 1, animRepeat, 2, InOut(bodyAnimHandle), key(kBougeFin));
    return true;
}

bool C::BougeFin(_UNIPARAM*) {
    if (!surface) return false;
    animIndex = QelData(0.0);
    lpi(FXSETPARAM, walkParticles, 0, 0, kFxKept, kFxKept, kFxKept);
    return true;
}

// In the chase state only: the player farther than 1.5 times the follow distance is walked up to.
bool C::Marche(_UNIPARAM*) {
    if (!surface) return false;
    walkRequested = QelData(0.0);
    if (behaviourState == QelData(kChaseState)) {
        lpi(GETDISTANCE2D, OwnObject(*this), localPlayer, InOut(tempA));
        if (tempA > followDistance * QelData(kApproachFactor)) {
            walkRequested = QelData(1.0);
            walkTarget = localPlayer;
            followDistance = defaultFollowDistance;
            walkAnimIndex = QelData(16.0);
            walkSpeed = QelData(kChaseWalkPace);
            if (attentionNeed > QelData(qs::kNeedy) || hunger > QelData(qs::kNeedy)) walkAnimIndex = QelData(11.0);
            bodyAnims.PileEntry(qel::Floor(walkAnimIndex), walkAnimId);
        }
    }
    if (walkRequested == QelData(1.0)) qs::SetOff(*this, kWalkStart, kWalkTimeout);
    return true;
}

// After a slap in the chase state: back to the player, whatever the distance.
bool C::MarcheForce(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPDEX, InOut(walkHandle));
    walkTarget = localPlayer;
    followDistance = defaultFollowDistance;
    walkEndKey = key(kFinMarche);
    qs::StartDex(*this, walkTarget, walkAnimId, walkHandle, walkEndKey);
    walking = QelData(1.0);
    lpi(STOPLOGIC, key(kMarcheForce));
    return true;
}

// Signal 1 starts the change into the chase state; signal 2 puts positionTarget where
// positionSource is. Either goes back to 0 directly (no second message); any other stays.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (eventSignal == QelData(1.0)) {
        animIndex = QelData(kChangeAnimation);
        Bouge1(nullptr);
        lpi(STARTLOGIC, key(kPassageEtat1), kChangeDelay, -1, QelData());
        eventSignal = QelData(0.0);
    }
    if (eventSignal == QelData(2.0)) {
        lpi(GETPOSITION, positionSource, 1, InOut(posX), InOut(posY), InOut(posZ));
        lpi(SETPOSITION, positionTarget, 1, posX, posY, posZ);
        eventSignal = QelData(0.0);
    }
    return true;
}

bool C::PassageEtat1(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kPassageEtat1));
    animIndex = QelData(kChangeAnimation);
    Bouge2(nullptr);
    behaviourState = QelData(kChaseState);
    Marche(nullptr);
    return true;
}

// The slap's end: the player onto the destination object; in a state above 0 a walk to the place
// the destination names (which leaves walking at 0) instead of the next walk decisions, and in
// the chase state the way back to the player 6035 ms later.
bool C::BaffeFin(_UNIPARAM*) {
    if (!surface) return false;
    qs::EndSlapCamera(*this, kSlap);
    qs::PlacePlayer(*this, localPlayer, [this]() -> const QelData& { return slapDestination; });
    walkEndKey = key(kFinMarche);
    if (behaviourState > QelData(0.0)) {
        walkTarget = qel::AttributeOf(surface, slapDestination, qel::aid::AID_1_725);
        qs::StartDex(*this, walkTarget, walkAnimId, walkHandle, walkEndKey);
        lpi(STOPLOGIC, key(kMarche));
        lpi(STOPLOGIC, key(kFinMarche));
    }
    if (behaviourState == QelData(kChaseState))
        lpi(STARTLOGIC, key(kMarcheForce), kForcedWalkDelay, -1, QelData());
    return true;
}
