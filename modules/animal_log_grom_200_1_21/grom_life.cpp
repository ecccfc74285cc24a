// The Grom's life: activation and load, set-up on the start signal, the six signals, and the
// small steps its scripts share.
#include "grom_script.h"
#include "qel/dex.h"

// ---------------------------------------------------------------- shared steps

void C::Stop(int32_t index) { lpi(STOPLOGIC, key(index)); }

void C::Start(int32_t index, double delay) { lpi(STARTLOGIC, key(index), delay, -1, QelData()); }

void C::Ghost(double ghost) { lpi(SETFANTOME, Self(), -1, -1, -1, ghost); }

void C::ShowHide(double mode, double duration, const QelData& a, const QelData& b) {
    lpi(FXSHOWHIDE, Self(), mode, 80, 50, 100, duration, a, b);
}

// Shared with every player's copy of the Grom; the value comes back into the Grom's own attribute.
void C::Publish(int32_t aid, double value) { lpi(NETSETVALUE, Self(), qel::Aid(aid), value, QelData()); }

QelData C::Controller(int32_t aid) { return Get(AID_CONTROLLER, aid); }

void C::CutMovement() {
    if (!Is(moving, 1)) return;
    moveStopped = QelData(1.0);
    lpi(STOPDEX, InOut(questMoveHandle));
    RetirerPileGromActif(nullptr);
}

// Every timed watch of a quest leg and the leg's own start.
void C::StopTimedLogic() {
    for (int32_t k : {kDetectionPibuo, kControlerChampVisionPibuo, kControlerChampVision, kControlePresenceCible,
                      kDemarrerQueteEtoile, kIntelligence})
        Stop(k);
}

void C::PlaceAtFold() {
    lpi(SETPARENT, Self(), AID_1_467);
    lpi(SETPOSITION, Self(), 5, 0, 0, 0);
    lpi(SHOW, Self());
    Ghost(1);
}

// ---------------------------------------------------------------- activation and load

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    LogicActivatePerso(nullptr);
    return true;
}

bool C::LogicActivatePerso(_UNIPARAM*) {
    if (!surface) return false;
    AID_PLAYER = qel::shared::LocalUser(*this);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData info;
    lpi(GETNETINFO2, 0, InOut(info));
    AID_4_730 = info;
    AID_4_730.PileEntry(1, netInfo);
    if (Is(netInfo, 1) && Is(moving, 1)) {
        // A quest movement was under way when the world was saved: it is started again.
        moveStopped = QelData(1.0);
        lpi(STOPDEX, InOut(questMoveHandle));
        Start(kRelanceGrom, 1000);
    }
    if (Is(netInfo, 0)) {
        lpi(SENDMOVEMENT);
        Ghost(1);
        lpi(HIDE, Self());
    }
    return true;
}

bool C::RelanceGrom(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRelanceGrom);
    restartPending = QelData(1.0);
    DemarrerQueteEtoile(nullptr);
    return true;
}

bool C::InitGrom(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CLEANPILE, InOut(AID_4_40));
    lpi(GETTRACKER, Self(), 42, InOut(tracker42));
    lpi(GETTRACKER, Self(), 61, InOut(tracker61));
    lpi(GETTRACKER, Self(), 43, InOut(tracker43));
    lpi(ITER, tracker43, key(kInitParticuleExplosion));
    lpi(ITER, tracker42, key(kReglerChampVue));
    lpi(ITER, tracker61, key(kEmpilePosObjectif));
    lpi(GETTRACKER, Self(), 120, InOut(tracker120));
    lpi(GETTRACKER, Self(), 121, InOut(tracker121));
    const QelData particles(qel::KID_SYS_PARTICLES, IDT_KID);
    lpi(CLEANPILE, InOut(AID_4_36));
    lpi(ENUMERATE, tracker120, particles, InOut(AID_4_36));
    AID_4_36.PileEntry(1, shield);
    DesactiverBouclier(nullptr);
    lpi(CLEANPILE, InOut(AID_4_36));
    lpi(ENUMERATE, tracker121, particles, InOut(AID_4_36));
    AID_4_36.PileEntry(1, beacon1);
    AID_4_36.PileEntry(2, beacon2);
    CountPile(*this, Controller(aid::AID_4_597), registerSizeAux, registerSize);
    return true;
}

// ---------------------------------------------------------------- signals

// The value-changed message: only AID_BASIC_SIGNAL drives the Grom; the handler reads the
// member as it is when the message arrives, not the value the message carries.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 0) == qel::Aid(aid::AID_BASIC_SIGNAL))) return true;
    const int32_t command = qel::Case(AID_BASIC_SIGNAL);
    if (command < 1 || command > 6) return true;
    AID_BASIC_SIGNAL = QelData(0.0);
    switch (command) {
        case 1:  // start
            lpi(UPDATEPARENT, Self());
            AID_1_467 = qel::ByValue(AID_1_358);
            AID_1_501 = QelData(0.0);
            moving = QelData(0.0);
            moveStopped = QelData(0.0);
            InitGrom(nullptr);
            Publish(aid::AID_1_433, 1);
            AID_1_433 = QelData(1.0);
            Publish(aid::AID_1_532, 0);
            Ghost(0);
            ShowHide(1, 500);
            DemarrerQueteEtoile(nullptr);
            break;
        case 2:  // withdraw, and come back 20 s later
            StopTimedLogic();
            Publish(aid::AID_1_433, 0);
            AID_1_85 = QelData(1.0);
            Ghost(1);
            ShowHide(0, 500);
            CutMovement();
            Start(kReplacerGrom, 811);
            Start(kRedemarrerGrom, 20000);
            break;
        case 3:  // hit, unless a Pibuo is in view
            if (!Is(qel::ByValue(AID_1_532), 0)) break;
            StopTimedLogic();
            Publish(aid::AID_1_433, 0);
            AID_1_85 = QelData(1.0);
            CutMovement();
            Ghost(1);
            Start(kFaireDisparaitreGrom, 822);
            break;
        case 4:  // remove
            RetirerGrom(nullptr);
            break;
        case 5:  // vanish and reappear, unless already down
            if (!Is(down, 0)) break;
            down = QelData(1.0);
            ShowHide(2, 500, AID_4_192, AID_4_185);
            CutMovement();
            Stop(kControlePresenceCible);
            Start(kMontreGrom, 522);
            break;
        case 6:  // shield
            DeclencherBouclier(nullptr);
            break;
    }
    return true;
}
