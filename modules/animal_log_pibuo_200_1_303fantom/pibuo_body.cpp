// The Pibuo's body: the engine's events with its gravity step, the sit-down, the fall watch
// and the reappearance at home, collisions switched off and back on, the cry and the head.
#include "pibuo_script.h"

// Every reaction of the base creature, then the gravity step. The event the step answers is
// compared with gravityEventId, which no script assigns.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!Canimal_log::OnEvent(p)) return false;
    if (!(qel::Arg(p, 1) == gravityEventId)) return true;
    if (Is(skipGravityEvent, 0)) {
        const QelData& phase = qel::Arg(p, 2);
        if (Is(phase, 1)) {
            if (Is(AID_1_321, 1))
                lpi(SETGRAVITY, Self(), 0);
            else
                lpi(SETGRAVITY, Self(), InOut(gravityValue));
        }
        if (Is(phase, 2)) lpi(SETGRAVITY, Self(), InOut(gravityValue));
    }
    skipGravityEvent = QelData(0.0);
    return true;
}

bool C::MettrePibuoSurLeCul(_UNIPARAM*) {
    if (!surface) return false;
    TellTracker(4);  // the tracker blocks the rider
    lpi(STARTANIM, key(kSitAnimation), 0.75, 0, 1, 1, 0, InOut(animHandle), key(kdebloqueJoueur));
    Start(kSecouerLaCamera, 315);
    return true;
}

// A ridden Pibuo more than 500 below its reference object has fallen: hidden, reported to its
// controller, and shown again at home half a second later.
bool C::ChutePibuo(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(AID_1_306, 1)) return true;
    lpi(GETPOSITION, AID_1_556, 1, InOut(tempValue), InOut(referenceHeight), InOut(tempValue3));
    lpi(GETPOSITION, Self(), 1, InOut(tempValue), InOut(ownHeight), InOut(tempValue3));
    if (!(ownHeight < referenceHeight - QelData(500.0)) || !Is(fallen, 0)) return true;
    Stop(kChutePibuo);
    lpi(SOUNDSTART2, key(kFallSound), 40, 50, 85, 0, 0, 0, QelData());
    lpi(FXSHOWHIDE, Self(), 0, 80, 50, 100, 500, AID_4_192, AID_4_185);
    Put(AID_CONTROLLER, aid::AID_1_136, Self());
    Put(AID_CONTROLLER, aid::AID_1_491, QelData(6.0));
    Put(AID_CONTROLLER, aid::AID_BASIC_SIGNAL, QelData(1.0));
    fallen = QelData(1.0);
    Start(kMontrePibuo, 500);
    return true;
}

bool C::MontrePibuo(_UNIPARAM*) {
    if (!surface) return false;
    attackCount = QelData(0.0);
    attackBusy = QelData(0.0);
    Zero(particles65);
    Zero(particles66);
    Stop(kMontrePibuo);
    lpi(SETPARENT, Self(), AID_1_26);
    lpi(SETPOSITION, Self(), 5, 0, 0, 0);
    lpi(SETPARENT, Self(), NoObject());
    TellTracker(10);
    lpi(FXSHOWHIDE, Self(), 1, 80, 50, 100, 500, AID_4_192, AID_4_185);
    fallen = QelData(0.0);
    Start(kChutePibuo, 1312);
    return true;
}

bool C::PasCollisionPibuo(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCOLLISIONWITH, 0, AID_4_255);
    Start(kControleRetourPibuo, 1134);
    return true;
}

bool C::ControleRetourPibuo(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GHOSTCOLLIDECHECK, InOut(tempValue));
    if (Is(tempValue, 0)) return true;
    Stop(kControleRetourPibuo);
    lpi(SETCOLLISIONWITH, 1, AID_4_255);
    return true;
}

// ---------------------------------------------------------------- cry and head

bool C::CriPibuo(_UNIPARAM*) { return Cry(&Random100); }

namespace {
// The cries, by the whole number the draw gives: the sound said and its expression entry.
struct CryRow {
    const char* text;
    int32_t expression;
};
constexpr CryRow kCries[] = {{"g", 4}, {"l", 4}, {"b", 2}, {"h", 2}, {"i", 6}};
}  // namespace

// While ridden: one of five sounds with a rising expression, then the next cry 5 to 9 s later.
bool C::Cry(double (*draw)()) {
    if (!surface) return false;
    if (!Is(Get(Self(), aid::AID_1_306), 1)) return true;
    Stop(kCriPibuo);
    callbackKey = key(kBasediafiniparler);
    cryChoiceDraw = QelData(draw());
    lpi(FLOOR, (QelData(5.0) - QelData(0.02)) * cryChoiceDraw / QelData(100.0) + QelData(1.01),
        InOut(globalAnimNumber));
    const int32_t row = qel::Case(globalAnimNumber);
    if (row >= 1 && row <= static_cast<int32_t>(std::size(kCries))) {
        const CryRow& cry = kCries[row - 1];
        lpi(STARTDIRE, QelData(cry.text, 1), 1, 0, AID_1_449, AID_1_450, InOut(speechHandle), callbackKey, QelData());
        // Base member #154 holds the expression's end key (this level's own #26 hides its name).
        Canimal_log::animHandle = key(kfiniExpression);
        AID_4_343.PileEntry(cry.expression, attitudeExpression);
        lpi(STARTEXPR, attitudeExpression, 0, 1, 0.5, InOut(faceAnimHandle), Canimal_log::animHandle);
    }
    cryDraw = QelData(draw());
    cryDelay = QelData(5000.0) + cryDraw * QelData(40.0);
    lpi(STARTLOGIC, key(kCriPibuo), cryDelay, -1, QelData());
    return true;
}

// The end of a cry's expression fades it back once; the end of the fade marks it idle.
bool C::finiExpression(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(faceAnimHandle, 1) && !Is(faceAnimHandle, 0)) {
        Canimal_log::animHandle = key(kfiniExpression);
        lpi(STARTEXPR, attitudeExpression, 1, 0, 1, InOut(tempValue), Canimal_log::animHandle);
        faceAnimHandle = QelData(1.0);
    } else {
        faceAnimHandle = QelData(0.0);
    }
    return true;
}

bool C::LeveTete(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(headAnimHandle, 0) || !Is(headRaiseBlock, 0)) return true;
    callbackKey = key(kBaseSortieAnimTete);
    AID_4_542.PileEntry(44, headAnim1);
    // The end point is the base's scratch value as the last script left it.
    lpi(STARTANIM, headAnim1, 0.5, 0, tempValue, 1, 1, InOut(headAnimHandle), callbackKey);
    return true;
}
