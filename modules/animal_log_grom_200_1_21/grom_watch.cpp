// What the Grom watches on its way: its field of vision for nearer stars and ridden Pibuos,
// the alarm and the distress beacon while a Pibuo is in view, and its shield.
#include "grom_script.h"

// ---------------------------------------------------------------- field of vision

bool C::ReglerChampVue(_UNIPARAM* p) {
    if (!surface) return false;
    AID_4_40.PileAppend(qel::Arg(p, 0));  // the corners in the order they are added
    return true;
}

// Another star in view and nearer than the target drops the target; the stopped leg's end
// then chooses anew. The first such star in the pile wins.
bool C::ControlerChampVision(_UNIPARAM*) {
    if (!surface) return false;
    nearerStarSeen = QelData(0.0);
    CountPile(*this, Controller(aid::AID_4_123), starCountAux, starCount);
    for (starIndex = kOne; starIndex < starCount + kOne; starIndex = starIndex + kOne) {
        Controller(aid::AID_4_123).PileEntry(qel::Floor(starIndex), starUnderTest);
        if (starUnderTest == starObjective) continue;
        QelData inside;
        lpi(TESTPOLYGON, starUnderTest, AID_4_40, InOut(inside));
        insideResult = inside;
        if (!Is(insideResult, 1)) continue;
        lpi(GETDISTANCE2D, Self(), starUnderTest, InOut(seenStarDistance));
        lpi(GETDISTANCE2D, Self(), starObjective, InOut(targetStarDistance));
        if (seenStarDistance < targetStarDistance) {
            nearerStarSeen = kOne;
            break;
        }
    }
    if (Is(nearerStarSeen, 1)) {
        objectiveDropped = kOne;
        lpi(STOPDEX, InOut(questMoveHandle));
        RetirerPileGromActif(nullptr);
    }
    return true;
}

bool C::DetectionPibuo(_UNIPARAM*) {
    if (!surface) return false;
    lpi(REQUET2, key(kPibuoKind), 5000, qel::Aid(aid::AID_1_306), 1, 1, 0, QelData(), 0, QelData(), 1, QelData(),
        InOut(pibuoQuery));
    if (!(pibuoQuery == NoObject())) {
        Stop(kDetectionPibuo);
        Start(kControlerChampVisionPibuo, 513);
    } else {
        Stop(kControlerChampVisionPibuo);
    }
    return true;
}

// A Pibuo counts while a player rides it and the point it carries for vision is in the field.
bool C::ActiveInView(const QelData& pibuo) {
    if (!Is(Get(pibuo, aid::AID_1_306), 1)) return false;
    QelData inside;
    lpi(TESTPOLYGON, Get(pibuo, aid::AID_1_177), AID_4_40, InOut(inside));
    insideResult = inside;
    return Is(insideResult, 1);
}

bool C::ControlerChampVisionPibuo(_UNIPARAM*) {
    if (!surface) return false;
    QelData aux;
    CountPile(*this, Controller(aid::AID_4_596), aux, pibuoCount);
    for (globalAnimNumber = kOne; globalAnimNumber < pibuoCount + kOne; globalAnimNumber = globalAnimNumber + kOne) {
        Controller(aid::AID_4_596).PileEntry(qel::Floor(globalAnimNumber), pibuoUnderTest);
        if (!ActiveInView(pibuoUnderTest)) continue;
        // An alarm already raised, here or on another player's copy, is not raised again.
        if (!Is(qel::ByValue(AID_1_532), 0)) continue;
        if (Is(moving, 1)) {
            moveStopped = kOne;
            lpi(STOPDEX, InOut(questMoveHandle));
            RetirerPileGromActif(nullptr);
        }
        Publish(aid::AID_1_532, 1);
        alarmPibuo = pibuoUnderTest;
        AID_1_613 = kOne;
        AllumerPhareDetresse(nullptr);
        lpi(STARTANIM, key(kAlertAnimation), 1, 0, 0.5, 1, 0, InOut(alertAnimHandle), QelData());
        Stop(kControlerChampVisionPibuo);
        Start(kFinPresencePibuo, 1421);
        break;
    }
    return true;
}

// The alarm ends once the Pibuo that raised it has left the field and no other active Pibuo
// is in it; the quest then goes on towards the same destination.
bool C::FinPresencePibuo(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(qel::ByValue(AID_1_532), 1)) return true;
    QelData inside;
    lpi(TESTPOLYGON, Get(alarmPibuo, aid::AID_1_177), AID_4_40, InOut(inside));
    insideResult = inside;
    if (!Is(insideResult, 0)) return true;
    otherPibuoInView = QelData(0.0);
    QelData aux;
    CountPile(*this, Controller(aid::AID_4_596), aux, pibuoCount);
    for (globalAnimNumber = kOne; globalAnimNumber < pibuoCount + kOne; globalAnimNumber = globalAnimNumber + kOne) {
        Controller(aid::AID_4_596).PileEntry(qel::Floor(globalAnimNumber), pibuoUnderTest);
        if (ActiveInView(pibuoUnderTest)) {
            otherPibuoInView = kOne;
            break;
        }
    }
    if (!Is(otherPibuoInView, 0)) return true;
    AID_1_613 = QelData(0.0);
    Publish(aid::AID_1_532, 0);
    moveStopped = QelData(0.0);
    moving = QelData(0.0);
    Stop(kFinPresencePibuo);
    lpi(STOPANIM, InOut(alertAnimHandle));
    restartPending = kOne;
    RetablirPhare(nullptr);
    DemarrerQueteEtoile(nullptr);
    restartPending = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- beacon and shield

void C::Beacon(double r1, double g1, double b1, double r2, double g2, double b2) {
    lpi(FXSETPARAM, beacon1, 1, r1, g1, b1, 0);
    lpi(FXSETPARAM, beacon2, 1, r1, g1, b1, 0);
    lpi(FXSETPARAM, beacon1, 2, r2, g2, b2, 0);
    lpi(FXSETPARAM, beacon2, 2, r2, g2, b2, 0);
}

bool C::AllumerPhareDetresse(_UNIPARAM*) {
    if (!surface) return false;
    Beacon(255, 128, 128, 255, 0, 0);  // pink and red
    return true;
}

bool C::RetablirPhare(_UNIPARAM*) {
    if (!surface) return false;
    Beacon(255, 255, 255, 255, 128, 0);  // white and orange
    return true;
}

bool C::DeclencherBouclier(_UNIPARAM*) {
    if (!surface) return false;
    lpi(FXSETPARAM, shield, 0, 1, -1, -1, -1);
    Start(kDesactiverBouclier, 251);
    return true;
}

bool C::DesactiverBouclier(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDesactiverBouclier);
    lpi(FXSETPARAM, shield, 0, 0, -1, -1, -1);
    return true;
}
