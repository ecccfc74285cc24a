// The ghost's life: ready at load, brought into play and set up, driven by its controller's
// signals, and, once annoyed while it wanders, taken to its fold and brought back 30 s later.
#include "ghost_script.h"

// ---------------------------------------------------------------- load

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETNETINFO2, 0, InOut(netInfo));
    netInfo.PileEntry(1, netFirst);
    if (!Is(netFirst, 0)) return true;  // another client drives this ghost
    RecupererCrane(nullptr);
    lpi(SENDMOVEMENT);
    lpi(HIDE, Self());
    return true;
}

bool C::RecupererCrane(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ENUMERATE, Self(), key(kSkullKind), InOut(skullPile));
    skullPile.PileEntry(1, skull);
    lpi(GETPOSITION, skull, 1, InOut(skullX), InOut(skullY), InOut(skullZ));
    return true;
}

QEL_SCRIPT_EMPTY(EmpileObjectif)
QEL_SCRIPT_EMPTY(RecupererPibuo)

// ---------------------------------------------------------------- coming into play

bool C::DemarrerFantome(_UNIPARAM*) {
    if (!surface) return false;
    inPlay = kOne;
    localPlayer = qel::shared::LocalUser(*this);
    fleeing = kZero;
    flightArmed = kZero;
    detectedPlayer = NoObject();
    detecting = kOne;
    lpi(FXSHOWHIDE, Self(), 1, 80, 50, 100, 500, QelData(), QelData());
    InitFantome(nullptr);
    AmbianceSonoreFantome(nullptr);
    floatCount = QelData(7000.0);
    FaireFlotterFantome(nullptr);
    DetectionJoueur(nullptr);
    if (Is(Get(controller, aid::AID_1_362), 1)) {  // the Pibuo alert is on from the start
        flightArmed = kOne;
        fleeing = kZero;
        DetectionPibuo(nullptr);
    }
    Sound(kAppearSound, 85);
    DemarrerErrance(nullptr);
    return true;
}

bool C::InitFantome(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, Self());
    homeParent = Get(Self(), aid::AID_1_358);
    lpi(GETTRACKER, Self(), kVisionTracker, InOut(visionTracker));
    lpi(GETTRACKER, Self(), kModeFxTracker, InOut(colourFxTracker));
    lpi(GETTRACKER, Self(), kHitFxTracker, InOut(hitFxTracker));
    lpi(CLEANPILE, InOut(aid4_452));
    lpi(CLEANPILE, InOut(zonePile));
    lpi(ITER, visionTracker, key(kEmpileChampVision));  // fills zonePile
    const QelData particles(qel::KID_SYS_PARTICLES, IDT_KID);
    lpi(CLEANPILE, InOut(fxPile));
    lpi(ENUMERATE, hitFxTracker, particles, InOut(fxPile));
    fxPile.PileEntry(1, hitParticles);
    QelData rate, second, third, fourth;
    lpi(FXGETPARAM, hitParticles, 0, InOut(rate), InOut(second), InOut(third), InOut(fourth));
    // The rate is the model's, read the first time only: the line below turns it off, so a ghost
    // coming back into play would read its own 0 and strike without a burst ever after.
    if (hitParticleRate.IsEmpty()) hitParticleRate = rate;
    lpi(FXSETPARAM, hitParticles, 0, 0, 200, -1, -1);  // no burst until a strike
    lpi(CLEANPILE, InOut(fxPile));
    lpi(ENUMERATE, colourFxTracker, particles, InOut(fxPile));
    fxPile.PileEntry(1, modeParticles);
    qel::shared::CountPile(*this, Get(controller, aid::AID_4_540), pileInfo, ghostCount);
    qel::shared::CountPile(*this, targetPile, targetPileInfo, targetCount);
    targetCountCopy = targetCount;
    lpi(CHECKPILE, Get(controller, aid::AID_4_540), ghostCount, Self(), InOut(ghostIndex));
    drawScale = targetCountCopy / QelData(100.0);
    return true;
}

// Run by ITER for each element of the vision tracker: the zones make the field of vision.
bool C::EmpileChampVision(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData element = qel::Arg(p, 0);
    lpi(TYPEOBJET, element, InOut(zoneType), InOut(zoneType2));
    if (zoneType == QelData(qel::KID_SYS_ZONE, IDT_KID)) zonePile.AddPile(element);
    return true;
}

// ---------------------------------------------------------------- signals

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 0) == qel::Aid(aid::AID_BASIC_SIGNAL))) return true;
    // Each signal is tested after the scripts of the one before ran; 2 and others run nothing.
    if (Is(signal, kStart)) {
        signal = kZero;
        DemarrerFantome(nullptr);
    }
    if (Is(signal, kAnnoyed)) {
        signal = kZero;
        FantomeEnerve(nullptr);
    }
    if (Is(signal, kPibuoAlert)) {
        signal = kZero;
        fleeing = kZero;
        flightArmed = kOne;
        DetectionPibuo(nullptr);
        ParticuleFuite(nullptr);
    }
    if (Is(signal, kPibuoAlertOver)) {
        signal = kZero;
        StopModeFuite(nullptr);
    }
    if (Is(signal, kBackOff)) {
        signal = kZero;
        StopperDetectionJoueur(nullptr);
        ArreterPoursuiteJoueur(nullptr);
        Start(kDetectionJoueur, kBackOffDelay);
    }
    return true;
}

// A wandering ghost goes to its fold; a pursuing one gives up and wanders again.
bool C::FantomeEnerve(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(wanderRunning, 1)) {
        ghostMode = QelData(kAssigned);
        qel::shared::StopDisplacement(*this, moveHandle);
    }
    if (Is(pursuitRunning, 1)) {
        pursuitAborted = kOne;
        ghostMode = QelData(kAssigned);
        qel::shared::StopDisplacement(*this, pursuitHandle);
    }
    return true;
}

// ---------------------------------------------------------------- back to the fold

bool C::AffecterFantome(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kControlerTimerFuite);
    Stop(kControlerEtatJoueur);
    Stop(kDetecterJoueur);
    Sound(kAssignSound, 85);
    lpi(STARTANIMTRANSLATE2, skull, QelData(), 500, QelData(), 1, 9, 1, QelData(), QelData());
    lpi(STARTANIMROTATE, skull, 0, 1, 0, 1800, 1, 1, 1, 1, QelData(), QelData());
    Start(kRetourBercail, kFoldDelay);
    return true;
}

bool C::RetourBercail(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRetourBercail);
    inPlay = kZero;
    aid1_501 = kOne;
    aid1_43 = QelData(2.0);
    lpi(FXSHOWHIDE, Self(), 0, 80, 50, 100, 1000, aid4_192, aid4_185);
    lpi(SOUNDSTOP, InOut(ambientSound));
    Start(kArriverBercail, kHangDelay);
    Start(kRemettreFantomePartie, kReturnDelay);
    return true;
}

bool C::ArriverBercail(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kArriverBercail);
    lpi(SETPARENT, Self(), homeParent);
    lpi(SETPOSITION, Self(), 5, 0, 0, 0);
    lpi(HIDE, Self());
    return true;
}

bool C::RemettreFantomePartie(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRemettreFantomePartie);
    DemarrerFantome(nullptr);
    return true;
}
