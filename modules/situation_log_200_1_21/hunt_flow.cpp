// The hunt's spine: activation and loading, the external events the scene's elements report, a
// passage crossed; the place it enters, the return to it, its questions and their answers.
#include "exit_questions.h"
#include "hunt_script.h"
#include "place_return.h"
#include "scene_arrival.h"

// ---------------------------------------------------------------- activation and loading

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    PileTracker(nullptr);
    chrono = ByValue(clockStart);
    hideAll(nullptr);
    LogicActivatePerso(nullptr);
    ReinitEtoile(nullptr);
    ReduireBoiteObstacle(nullptr);
    if constexpr (kWorldTimers) {
        Start(kWorldTimer1, 400);
        Start(kWorldTimer2, 1003);
    }
    Start(kGererPresenceEtoile, 5000);
    Start(kGererEtreVirtuel, 3008);
    return true;
}

bool C::LogicActivatePerso(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(TIME, InOut(clockStamp));
    circadien(nullptr);
    activeLight1 = ambienceLight1;
    activeLight2 = ambienceLight2;
    activeLight3 = ambienceLight3;
    // The place change that follows concerns the local user and keeps the current place.
    actionRequester = localUser;
    targetPlace = currentPlace;
    inOnLoad = kOne;
    nouveauLieu(nullptr);
    inOnLoad = kZero;
    OnLoadPerso(nullptr);
    joueurLocal = qel::shared::LocalUser(*this);
    InitBonus(nullptr);
    InitPassageKitoi(nullptr);
    GererAmbianceSonore(nullptr);
    return true;
}

bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    lpi(NETSETDND, 0);
    lpi(CALLBACKONEVENT, AID_1_191, 0, 1, key(kQuestionSortir), qel::Aid(aid::AID_CLICK), qel::Aid(aid::AID_CLICK_2));
    return true;
}

// Holding the base's save key, it keeps the base's own save from running: the scene saves nothing.
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- external events

bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    switch (Case(AID_1_491)) {
        case 1:  // a star collected
            AID_1_491 = kZero;
            etoileCourante = AID_1_529;
            lpi(SETPILEINDEX, InOut(savePile), 1, AID_1_3);
            EtoileCollecte(nullptr);
            AjouterScoreJoueur(nullptr);
            break;
        case 6:  // a fall
            AID_1_491 = kZero;
            TraiterChute(nullptr);
            break;
        case 7:  // a player caught by a ghost
            AID_1_491 = kZero;
            joueurAttrape = AID_1_203;
            AID_4_436.AddPile(joueurAttrape);
            affecterJoueur(nullptr);
            break;
        case 14:  // an angry ghost
            AID_1_491 = kZero;
            Put(AID_1_198, aid::AID_BASIC_SIGNAL, QelData(3.0));
            break;
        case 15:  // an invisibility bonus taken
            AID_1_491 = kZero;
            RendreJoueurInvisible(nullptr);
            break;
        case 16:  // a Pibuo bonus taken: the change is always the local user's
            AID_1_491 = kZero;
            joueurCourant = joueurLocal;
            JoueurDevientPibuo(nullptr);
            break;
        default: break;  // kept in AID_1_491
    }
    return true;
}

// A watch of a passage: (the watched avatar, the element it met, the kind of watch event).
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3) return true;
    if (!(Is(qel::Arg(p, 2), 0) && qel::Arg(p, 0) == joueurLocal)) return true;
    QelData dropped;
    Count(AID_4_477, dropped, workValue1);
    lpi(CHECKPILE, AID_4_477, workValue1, qel::Arg(p, 1), InOut(resultatTest));
    if (!Is(resultatTest, 0)) {
        VerifierPoursuiteFantome(nullptr);
        DeclencherParticulePassage(nullptr);
    }
    return true;
}

// ---------------------------------------------------------------- places

// The place left is kept and place 1 entered as every scene on the situation base does; the
// hunt's place 1 attaches an arriving user to its eighth object and shows the first eight.
bool C::nouveauLieu(_UNIPARAM*) { return qel::shared::EnterPlace(*this, {&C::AID_4_577, &C::AID_4_557, 8, 8}); }

bool C::Retour(_UNIPARAM*) { return qel::shared::Retour(*this); }

// ---------------------------------------------------------------- questions and answers

bool C::Question(_UNIPARAM*) { return qel::shared::AskReplay(*this, kRejouer); }
bool C::QuestionSortir(_UNIPARAM*) { return qel::shared::QuestionSortir(*this, kExitQuestion, kSortir); }

bool C::Rejouer(_UNIPARAM* p) {
    return qel::shared::Rejouer(*this, p, kLeaveValue, kSceneValue, qel::shared::Unanswered::SendsNothing);
}

bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeaveValue); }
