// The star quest: choosing and watching objectives, the legs towards them, the collection of
// stars, the way back to the fold, the restart and the Grom's slot in the active-Grom pile.
#include "grom_script.h"
#include "qel/dex.h"

// ---------------------------------------------------------------- objectives

bool C::DeterminerObjectif(_UNIPARAM*) {
    if (!surface) return false;
    candidateCount = QelData(0.0);
    bestStarDistance = QelData(300000.0);
    bestWaypointDistance = QelData(300000.0);
    // The nearest star on the ground, other than the one of the last leg.
    CountPile(*this, Controller(aid::AID_4_123), starCountAux, starCount);
    for (starIndex = kOne; starIndex < starCount + kOne; starIndex = starIndex + kOne) {
        Controller(aid::AID_4_123).PileEntry(qel::Floor(starIndex), starUnderTest);
        if (starUnderTest == starTarget || starUnderTest == NoObject()) continue;
        candidateCount = candidateCount + kOne;
        lpi(GETDISTANCE2D, Self(), starUnderTest, InOut(eventDistance));
        if (eventDistance < bestStarDistance) {
            bestStarDistance = eventDistance;
            starObjective = starUnderTest;
        }
    }
    if (candidateCount > QelData(0.0)) {
        lpi(UPDATEPARENT, starObjective);
        lastWaypoint = NoObject();
        waypointObjective = NoObject();
        destination = Get(starObjective, aid::AID_1_358);
        starTarget = starObjective;
        objectiveKind = QelData(0.0);
        return true;
    }
    // No star: the nearest waypoint other than the last one.
    CountPile(*this, AID_4_456, waypointCountAux, waypointCount);
    for (waypointIndex = kOne; waypointIndex < waypointCount + kOne; waypointIndex = waypointIndex + kOne) {
        AID_4_456.PileEntry(qel::Floor(waypointIndex), waypointUnderTest);
        lpi(GETDISTANCE, Self(), waypointUnderTest, InOut(eventDistance));
        if (eventDistance < bestWaypointDistance && !(lastWaypoint == waypointUnderTest)) {
            bestWaypointDistance = eventDistance;
            waypointObjective = waypointUnderTest;
        }
    }
    objectiveDropped = kOne;
    starTarget = NoObject();
    starObjective = NoObject();
    destination = waypointObjective;
    lastWaypoint = waypointObjective;
    objectiveKind = kOne;
    return true;
}

// While the Grom walks to a star: a star whose parent became the "gone" mark halts the leg,
// whose end then chooses anew.
bool C::ControlePresenceCible(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(objectiveKind, 0)) return true;
    lpi(UPDATEPARENT, starTarget);
    if (Get(starTarget, aid::AID_1_358) == qel::ByValue(AID_1_28) && Is(moving, 1)) {
        moveStopped = QelData(0.0);
        objectiveDropped = kOne;
        lpi(STOPDEX, InOut(questMoveHandle));
        RetirerPileGromActif(nullptr);
    }
    return true;
}

bool C::EmpilePosObjectif(_UNIPARAM* p) {
    if (!surface) return false;
    AID_1_156 = qel::Arg(p, 0);
    return true;
}

// ---------------------------------------------------------------- legs

void C::StopQuestWatches() {
    for (int32_t k : {kIntelligence, kControlePresenceCible, kControlerChampVisionPibuo, kControlerChampVision,
                      kDetectionPibuo})
        Stop(k);
}

bool C::DemarrerQueteEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDemarrerQueteEtoile);
    if (Is(restartPending, 0)) {
        DeterminerObjectif(nullptr);
    } else {
        restartPending = QelData(0.0);
        moving = QelData(0.0);
        moveStopped = QelData(0.0);
    }
    if (Is(moving, 1)) return true;
    AID_1_111 = QelData(100.0);
    AID_1_705 = QelData(1.5);
    AID_1_628 = QelData(0.4);
    AID_1_336 = QelData(0.0);
    Ghost(0);
    using namespace qel::dex;
    const QelData description =
        Dex(DEX_LEAD) + Dex(DEX_GOTO) + Dex(DEX_TARGET) + destination + Dex(DEX_ANIMATION) + key(kWalkAnimation);
    lpi(STARTDEX, description, InOut(questMoveHandle), key(kFinQueteEtoile));
    AjouterPileGromActif(nullptr);
    moving = kOne;
    legDestination = destination;
    Start(kIntelligence, 6157);
    Start(kControlerChampVision, 1509);
    Start(kDetectionPibuo, 3009);
    Start(kControlePresenceCible, 1309);
    return true;
}

// The end of a leg's movement: a star still present at its end is collected and reported.
bool C::FinQueteEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kControlePresenceCible);
    lpi(STARTANIM, key(kLegEndAnimation), 0.3, 0, 1, 1, 0, QelData(), QelData());
    if (!Is(moveStopped, 0)) return true;  // the Grom's own code stopped it and decides what follows
    StopQuestWatches();
    if (Is(objectiveDropped, 0)) {
        lpi(UPDATEPARENT, starObjective);
        if (!(Get(starObjective, aid::AID_1_358) == qel::ByValue(AID_1_28))) {
            lpi(SOUNDSTART2, key(kStarSound), 80, 50, 90, 0, 1, 15, QelData());
            lpi(HIDE, InOut(starObjective));
            lpi(SETFANTOME, starObjective, -1, -1, -1, 1);
            CountPile(*this, Controller(aid::AID_4_139), starCountAux, starCount);
            lpi(CHECKPILE, Controller(aid::AID_4_139), starCount, starObjective, InOut(starIndex));
            if (Is(starIndex, 0)) {
                for (tempValue7 = kOne; tempValue7 < starCount + kOne; tempValue7 = tempValue7 + kOne) {
                    Controller(aid::AID_4_139).PileEntry(qel::Floor(tempValue7), starUnderTest);
                    if (!(starUnderTest == NoObject())) continue;
                    lpi(NETSETVALUE, AID_CONTROLLER, qel::Aid(aid::AID_4_139), starObjective, tempValue7);
                    lpi(NETSETVALUE, AID_CONTROLLER, qel::Aid(aid::AID_4_3), Self(), tempValue7);
                    break;
                }
            }
            Put(AID_CONTROLLER, aid::AID_1_491, kOne);
            Put(AID_CONTROLLER, aid::AID_BASIC_SIGNAL, kOne);
            lastStar = starObjective;
        }
    }
    objectiveDropped = QelData(0.0);
    moving = QelData(0.0);
    Start(kDemarrerQueteEtoile, 1153);
    return true;
}

// ---------------------------------------------------------------- fold and restart

bool C::RetirerGrom(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t k : {kIntelligence, kDetectionPibuo, kControlerChampVisionPibuo, kControlerChampVision,
                      kControlePresenceCible, kDemarrerQueteEtoile})
        Stop(k);
    if (Is(moving, 1)) {
        moveStopped = kOne;
        lpi(STOPDEX, InOut(questMoveHandle));
        moving = QelData(0.0);
        RetirerPileGromActif(nullptr);
    }
    RetourBercail(nullptr);
    return true;
}

bool C::RetourBercail(_UNIPARAM*) {
    if (!surface) return false;
    Ghost(1);
    Publish(aid::AID_1_433, 0);
    AID_1_433 = QelData(0.0);
    ShowHide(0, 1000, AID_4_192, AID_4_185);
    Start(kArriverBercail, 1005);
    return true;
}

bool C::ArriverBercail(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kArriverBercail);
    PlaceAtFold();
    return true;
}

bool C::ReplacerGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kReplacerGrom);
    PlaceAtFold();
    // The Grom's own place in the hunt's pile of creatures is written again for every player.
    CountPile(*this, Controller(aid::AID_4_613), placesCountAux, pileSize);
    lpi(CHECKPILE, Controller(aid::AID_4_613), pileSize, Self(), InOut(globalAnimNumber));
    if (!Is(globalAnimNumber, 0)) lpi(NETSETVALUE, AID_CONTROLLER, qel::Aid(aid::AID_4_613), Self(), globalAnimNumber);
    return true;
}

bool C::ControleRetourGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kControleRetourGrom);
    RedemarrerGrom(nullptr);
    return true;
}

bool C::RedemarrerGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRedemarrerGrom);
    Publish(aid::AID_1_433, 1);
    AID_1_85 = QelData(0.0);
    Ghost(0);
    lastWaypoint = NoObject();
    starTarget = NoObject();
    restartPending = QelData(0.0);
    destination = NoObject();
    moving = QelData(0.0);
    objectiveDropped = QelData(0.0);
    moveStopped = QelData(0.0);
    ShowHide(1, 500);
    DemarrerQueteEtoile(nullptr);
    return true;
}

// The Grom's slot in the active-Grom pile is its place among the register's first ten; a Grom
// without a place there has no slot, and nothing is written.
void C::MarkActiveSlot(const QelData& value) {
    lpi(CHECKPILE, Controller(aid::AID_4_597), 10, Self(), InOut(tempValue7));
    if (!Is(tempValue7, 0)) lpi(NETSETVALUE, AID_CONTROLLER, qel::Aid(aid::AID_4_664), value, tempValue7);
}

bool C::AjouterPileGromActif(_UNIPARAM*) {
    if (!surface) return false;
    MarkActiveSlot(Self());
    return true;
}

bool C::RetirerPileGromActif(_UNIPARAM*) {
    if (!surface) return false;
    MarkActiveSlot(NoObject());
    return true;
}
