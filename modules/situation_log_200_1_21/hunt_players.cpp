// Players caught by a ghost and put back at the room tracker, falls of players and of the
// Pibuo, the obstacles' boxes; the scene's computer ghosts launched, retired and called off.
#include "hunt_script.h"

// ---------------------------------------------------------------- caught players and falls

bool C::affecterJoueur(_UNIPARAM*) {
    if (!surface) return false;
    if (!(Get(joueurAttrape, aid::AID_PLAYER_MOUNT) == NoObject())) return true;  // riding: not touched
    AID_4_43.AddPile(joueurAttrape);
    lpi(FXSHOWHIDE, joueurAttrape, 0, 80, 50, 100, 500, fadeInArg1, fadeInArg2);
    Start(kreplacerJoueur, 726);
    return true;
}

// The player queued first is put back, visible, at the room tracker's origin.
bool C::replacerJoueur(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kreplacerJoueur);
    Count(AID_4_43, pileSizeResult1, workValue1);
    AID_4_43.PileEntry(Floor(workValue1), joueurCourant);
    lpi(REMOVEPILEINDEX, InOut(AID_4_43), workValue1);
    Count(AID_4_613, pileSizeResult1, workValue1);
    lpi(CHECKPILE, AID_4_613, workValue1, joueurCourant, InOut(pileIndex));
    if (!Is(pileIndex, 0)) lpi(NETSETVALUE, qel::OwnObject(*this), qel::Aid(aid::AID_4_613), NoObject(), pileIndex);
    TellTracker(7);
    lpi(SETPARENT, joueurCourant, AID_1_494);
    lpi(SETPOSITION, joueurCourant, 5, 0, 0, 0);
    lpi(FXSHOWHIDE, joueurCourant, 1, 80, 50, 100, 500, fadeInArg1, fadeInArg2);
    nbReplacements = nbReplacements + kOne;
    RemettreEtoile(nullptr);
    Count(AID_4_436, resultatPileAttrapes, nbJoueursAttrapes);
    lpi(CHECKPILE, AID_4_436, nbJoueursAttrapes, joueurCourant, InOut(indexAttrape));
    lpi(REMOVEPILEINDEX, InOut(AID_4_436), indexAttrape);
    // A player caught while another waited is put back in turn, not left hidden.
    if (AID_4_43.PileSize() > 0) Start(kreplacerJoueur, 726);
    return true;
}

bool C::TraiterChute(_UNIPARAM*) {
    if (!surface) return false;
    if (!(AID_1_156 == NoObject())) {  // a player fell: the stars collected are given up
        joueurCourant = AID_1_156;
        RemettreEtoile(nullptr);
        AID_1_156 = NoObject();
    }
    if (!(AID_1_136 == NoObject()) && !Is(Get(AID_1_136, aid::AID_1_321), 1)) {
        // The fallen Pibuo's player (its AID_PLAYER, read at each use) gets the fall's chrono.
        Count(AID_PLAYER_SLOTS, resultatPileJoueurs, nbJoueurs);
        lpi(CHECKPILE, AID_PLAYER_SLOTS, nbJoueurs, Get(AID_1_136, aid::AID_PLAYER), InOut(indexJoueur));
        lpi(SETPILEINDEX, InOut(AID_4_264), indexJoueur, chronoChute);
        lpi(NETSETVALUE, qel::OwnObject(*this), qel::Aid(aid::AID_4_264), chronoChute, indexJoueur);
        lpi(NETSETVALUE2, AID_1_494, qel::Aid(aid::AID_CHRONO), chronoChute, QelData(), Get(AID_1_136, aid::AID_PLAYER));
        Put(AID_1_136, aid::AID_1_501, kOne);
        Put(AID_1_136, aid::AID_1_43, kZero);
        Count(AID_4_702, resultatPileJoueurs, nbJoueurs);
        lpi(CHECKPILE, AID_4_702, nbJoueurs, Get(AID_1_136, aid::AID_PLAYER), InOut(indexJoueur));
        lpi(SETPILEINDEX, InOut(AID_4_617), indexJoueur, chronoChute);
        lpi(NETSETVALUE, qel::OwnObject(*this), qel::Aid(aid::AID_4_617), chronoChute, indexJoueur);
        AID_1_136 = NoObject();
    }
    return true;
}

// ---------------------------------------------------------------- obstacle boxes

bool C::ReduireBoiteObstacle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ITER, AID_1_129, key(kReduireBoite));
    return true;
}

void C::ReadBox(const QelData& element) {
    qel::shared::ReadBoundingBox(*this, element, borneBoite1, borneBoite2, borneBoite3, borneBoite4, borneBoite5,
                                 borneBoite6);
}

// Every bound scaled by 0.85: the box shrinks toward the element's own origin.
bool C::ReduireBoite(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;  // ITER always gives the element
    const QelData element = qel::Arg(p, 0);
    ReadBox(element);
    const QelData scale(0.85);
    for (QelData* bound : {&borneBoite1, &borneBoite2, &borneBoite3, &borneBoite4, &borneBoite5, &borneBoite6})
        *bound = *bound * scale;
    lpi(SETBOUNDINGBOX, element, borneBoite1, borneBoite2, borneBoite3, borneBoite4, borneBoite5, borneBoite6);
    ReadBox(element);
    return true;
}

// ---------------------------------------------------------------- the virtual ghost

// One decision: ghosts out one at a time while players are present, back one at a time when
// the scene is empty; nothing while a creature of AID_4_596 is busy.
bool C::GererEtreVirtuel(_UNIPARAM*) {
    if (!surface) return false;
    drapeauTest = kZero;
    Count(AID_4_596, resultatPileEtres, nbEtres);
    Walk(AID_4_596, indiceEtre, nbEtres, etreExamine, [this] {
        if (!(Is(Get(etreExamine, aid::AID_1_474), 1) || Is(Get(etreExamine, aid::AID_1_626), 1))) return true;
        drapeauTest = kOne;
        return false;
    });
    if (Is(drapeauTest, 1)) return true;

    nbJoueursSansMonture = kZero;
    nbJoueursMontes = kZero;
    Count(AID_PLAYER_SLOTS, resultatPileJoueurs, nbJoueurs);
    Walk(AID_PLAYER_SLOTS, indiceJoueurSlot, nbJoueurs, joueurExamine, [this] {
        QelData& counted = Get(joueurExamine, aid::AID_PLAYER_MOUNT) == NoObject() ? nbJoueursSansMonture : nbJoueursMontes;
        counted = counted + kOne;
        return true;
    });
    if (Is(nbJoueurs, 1)) {  // a single empty slot is nobody
        AID_PLAYER_SLOTS.PileEntry(1, joueurExamine);
        if (joueurExamine == NoObject()) nbJoueursSansMonture = nbJoueursMontes = kZero;
    }

    if (!Is(nbJoueursSansMonture, 0) || !Is(nbJoueursMontes, 0)) {
        nbFantomesCible = nbFantomesVoulus;
        ecartFantomes = nbFantomesCible - nbFantomesLances;
        fantomesRetires = kZero;
        if (ecartFantomes > kZero) {  // too few out: the first idle ghost, at most one
            resteFantomes = ecartFantomes;
            Walk(AID_4_540, indiceFantomeGestion, nbFantomes, fantomeChoisi, [this] {
                if (!Is(Get(fantomeChoisi, aid::AID_1_433), 0)) return true;
                if (resteFantomes > kZero) {
                    LancerFantome(nullptr);
                    resteFantomes = resteFantomes - kOne;
                }
                return false;
            });
        } else if (ecartFantomes < kZero) {  // too many out: all the excess at once
            resteFantomes = -ecartFantomes;
            Walk(AID_4_540, indiceFantomeGestion, nbFantomes, fantomeChoisi, [this] {
                if (!(Is(Get(fantomeChoisi, aid::AID_1_433), 1) && Is(Get(fantomeChoisi, aid::AID_1_474), 0))) return true;
                if (!(resteFantomes > kZero)) return false;
                RetirerFantome(nullptr);
                resteFantomes = resteFantomes - kOne;
                return true;
            });
        } else {
            Stop(kGererEtreVirtuel);
        }
    } else if (Is(fantomesRetires, 0)) {  // nobody: one launched ghost back per decision
        Walk(AID_4_540, indiceFantomeGestion, nbFantomes, fantomeChoisi, [this] {
            if (!(Is(Get(fantomeChoisi, aid::AID_1_433), 1) && nbFantomesLances > kZero &&
                  Is(Get(fantomeChoisi, aid::AID_1_474), 0)))
                return true;
            RetirerFantome(nullptr);
            return false;
        });
        if (Is(nbFantomesLances, 0)) fantomesRetires = kOne;
    }
    return true;
}

bool C::LancerFantome(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kLancerFantome);
    Put(fantomeChoisi, aid::AID_BASIC_SIGNAL, kOne);
    nbFantomesLances = nbFantomesLances + kOne;
    Put(fantomeChoisi, aid::AID_1_474, kZero);
    return true;
}

bool C::RetirerFantome(_UNIPARAM*) {
    if (!surface) return false;
    Put(fantomeChoisi, aid::AID_BASIC_SIGNAL, QelData(2.0));
    nbFantomesLances = nbFantomesLances - kOne;
    Put(fantomeChoisi, aid::AID_1_474, kOne);  // retired: never retired again
    return true;
}

// A passage crossed: every pursuing ghost within 600 of the local user gives up.
bool C::VerifierPoursuiteFantome(_UNIPARAM*) {
    if (!surface) return false;
    Walk(AID_4_540, indiceFantome, nbFantomes, fantomeCourant, [this] {
        if (Is(Get(fantomeCourant, aid::AID_1_433), 1) && Is(Get(fantomeCourant, aid::AID_1_282), 1)) {
            lpi(GETDISTANCE, fantomeCourant, joueurLocal, InOut(distanceFantome));
            if (distanceFantome < QelData(600.0)) Put(fantomeCourant, aid::AID_BASIC_SIGNAL, QelData(6.0));
        }
        return true;
    });
    return true;
}
