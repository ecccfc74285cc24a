// The star field: the pool, the free positions and the markers set up at activation, the
// presence check and the placing at drawn positions, the collection, the resets; the float and
// the marker of each placed star; the local player's count and the victory.
#include "hunt_script.h"

// ---------------------------------------------------------------- setting up the field

bool C::ReinitEtoile(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CLEANPILE, InOut(AID_4_146));
    Count(AID_4_540, resultatPileFantomes, nbFantomes);
    for (indicePile = kOne; indicePile < QelData(21.0); indicePile = indicePile + kOne) AID_4_613.AddPile(NoObject());
    lpi(ITER, AID_1_40, key(kempilePos));
    lpi(ITER, AID_1_28, key(kempileEtoile));
    lpi(ENUMERATE, AID_1_261, key(kPibuoFilter), InOut(AID_4_261));
    AID_4_261.PileEntry(1, pibuoScene);
    lpi(ENUMERATE, AID_1_51, QelData(KID_SYSTEM_CLASS, IDT_KID), InOut(AID_4_51));
    Count(AID_4_259, resultatPileReperes, nbReperes);
    return true;
}

bool C::empilePos(_UNIPARAM* p) {
    if (!surface) return false;
    AID_4_92.AddPile(qel::Arg(p, 0));
    return true;
}

bool C::empileEtoile(_UNIPARAM* p) {
    if (!surface) return false;
    QelData star = qel::Arg(p, 0);
    lpi(TYPEOBJET, star, InOut(objectType), InOut(objectTypeExtra));
    if (objectType == key(kStarKind)) {
        lpi(HIDE, InOut(star));
        AID_4_146.AddPile(star);
    }
    return true;
}

bool C::empileParticuleCollecte(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData system = qel::Arg(p, 0);
    AID_4_537.AddPile(system);
    lpi(FXSETPARAM, system, 0, 0, QelData(), QelData(), QelData());
    return true;
}

// ---------------------------------------------------------------- presence check and placing

bool C::GererPresenceEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_123, resultatPilePlacees, nbEtoilesPresentes);
    nbEtoilesComptees = nbEtoilesPresentes;
    if (Is(nbEtoilesComptees, 0) || Is(remiseDemandee, 1)) {
        remiseDemandee = kZero;
        if (nbEtoilesComptees < nbEtoilesVoulues) {
            nbEtoilesAPlacer = nbEtoilesVoulues - nbEtoilesComptees;
            PlacerEtoile(nullptr);
        }
    }
    return true;
}

bool C::PlacerEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kPlacerEtoile);
    for (compteurEtoiles = kZero; compteurEtoiles < nbEtoilesAPlacer; compteurEtoiles = compteurEtoiles + kOne) {
        // Without a star in the pool or a free position nothing more is placed, rather than
        // the star or the position handled last a second time.
        if (AID_4_146.PileSize() == 0 || AID_4_92.PileSize() == 0) break;
        RecupPos(nullptr);
        AID_4_146.PileEntry(1, etoileCourante);
        lpi(SHOW, InOut(etoileCourante));
        savePile.PileEntry(2, positionEtoile);
        lpi(SETPARENT, etoileCourante, positionEtoile);
        lpi(SETPOSITION, etoileCourante, 5, 0, 60, 0);
        FaireFlotterEtoile(nullptr);
        RepererEtoile(nullptr);
        lpi(REMOVEPILEINDEX, InOut(AID_4_146), 1);
        AID_4_123.AddPile(etoileCourante);
    }
    RendreEtoileFantomeJoueurPibuo(nullptr);
    return true;
}

// A free position drawn, left at entry 2 of the save pile and no longer free.
bool C::RecupPos(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_92, pileSizeResult1, valeurRandom);
    const QelData free = valeurRandom;
    if (free < kOne) return true;  // no position to draw
    Random(nullptr);
    // The top draw gives one past the last entry: it takes the last one.
    if (QelData(static_cast<double>(Floor(valeurRandom))) > free) valeurRandom = free;
    AID_4_92.PileEntry(Floor(valeurRandom), positionCourante);
    lpi(SETPILEINDEX, InOut(savePile), 2, positionCourante);
    lpi(REMOVEPILEINDEX, InOut(AID_4_92), valeurRandom);
    return true;
}

// In: valeurRandom, the number of entries N. Out: a real from 1 to N + 1.
bool C::Random(_UNIPARAM*) {
    if (!surface) return false;
    echelleTirage = valeurRandom / QelData(100.0);
    tirageRandom = QelData(Random100());
    valeurRandom = tirageRandom * echelleTirage + kOne;
    return true;
}

// ---------------------------------------------------------------- collection and resets

bool C::EtoileCollecte(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, etoileCourante);
    positionCourante = Get(etoileCourante, aid::AID_1_358);
    ArreterFlotterEtoile(nullptr);
    lpi(SETPARENT, etoileCourante, AID_1_28);
    lpi(SETPOSITION, etoileCourante, 5, 0, 0, 0);
    LibererRepere(nullptr);
    Count(AID_4_123, resultatPilePlacees, nbEtoilesPlacees);
    lpi(CHECKPILE, AID_4_123, nbEtoilesPlacees, etoileCourante, InOut(indiceEtoilePlacee));
    lpi(REMOVEPILEINDEX, InOut(AID_4_123), indiceEtoilePlacee);
    AID_4_146.AddPile(etoileCourante);
    AID_4_92.AddPile(positionCourante);
    return true;
}

bool C::RemettreEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kRemettreEtoile);
    scoreJoueur = kZero;
    Put(AID_1_494, aid::AID_1_501, kZero);
    remiseDemandee = kOne;
    GererPresenceEtoile(nullptr);
    return true;
}

bool C::RemettreTouteEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_123, resultatPilePlacees, nbEtoilesPlacees);
    for (indiceEtoilePlacee = kOne; indiceEtoilePlacee < nbEtoilesPlacees + kOne;
         indiceEtoilePlacee = indiceEtoilePlacee + kOne) {
        AID_4_123.PileEntry(1, etoileCourante);
        AID_4_146.AddPile(etoileCourante);
        lpi(REMOVEPILEINDEX, InOut(AID_4_123), 1);
    }
    RemettreEtoile(nullptr);
    return true;
}

// ---------------------------------------------------------------- floating and markers

bool C::FaireFlotterEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_112, pileSizeResult1, workValue1);
    lpi(CHECKPILE, AID_4_112, workValue1, positionEtoile, InOut(indicePile));
    if (!Is(indicePile, 0)) return true;  // it floats already
    tirageFlotte = QelData(Random100());
    tirageFlotte = tirageFlotte / QelData(1000.0);
    lpi(GETPOSITION, positionEtoile, 3, InOut(scratchValue1), InOut(hauteurRepos), InOut(positionZ));
    lpi(STARTANIMTRANSLATE2, positionEtoile, 0, 30, 0, kOne + QelData(3.0) * tirageFlotte, 10, 6000,
        InOut(animFlotte), QelData());
    AID_4_112.AddPile(positionEtoile);
    AID_4_626.AddPile(animFlotte);
    AID_4_556.AddPile(hauteurRepos);
    return true;
}

bool C::ArreterFlotterEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_112, pileSizeResult1, workValue1);
    lpi(CHECKPILE, AID_4_112, workValue1, positionCourante, InOut(indicePile));
    if (Is(indicePile, 0)) return true;  // it does not float
    AID_4_626.PileEntry(Floor(indicePile), animFlotteArret);
    AID_4_556.PileEntry(Floor(indicePile), hauteurRepos);
    lpi(STOPANIMPROC, positionCourante, 9, InOut(animFlotteArret));
    lpi(GETPOSITION, positionCourante, 3, InOut(scratchValue1), InOut(scratchValue2), InOut(positionZ));
    lpi(SETPOSITION, positionCourante, 3, scratchValue1, hauteurRepos, positionZ);
    for (QelData* pile : {&AID_4_112, &AID_4_626, &AID_4_556}) lpi(REMOVEPILEINDEX, InOut(*pile), indicePile);
    return true;
}

// The first free marker in pile order goes to the star, 90 above its position.
bool C::RepererEtoile(_UNIPARAM*) {
    if (!surface) return false;
    Walk(AID_4_259, indiceRecherche, nbReperes, etatRepere, [this] {
        if (!Is(etatRepere, 1)) return true;
        AID_4_51.PileEntry(Floor(indiceRecherche), repere);
        lpi(SETPILEINDEX, InOut(AID_4_259), indiceRecherche, etoileCourante);
        return false;
    });
    lpi(SHOW, InOut(repere));
    lpi(SETPARENT, repere, positionEtoile);
    lpi(SETPOSITION, repere, 5, 0, 90, 0);
    return true;
}

bool C::LibererRepere(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CHECKPILE, AID_4_259, nbReperes, etoileCourante, InOut(indiceRepere));
    AID_4_51.PileEntry(Floor(indiceRepere), repere);
    lpi(HIDE, InOut(repere));
    lpi(SETPARENT, repere, AID_1_51);
    lpi(SETPOSITION, repere, 5, 0, 0, 0);
    lpi(SETPILEINDEX, InOut(AID_4_259), indiceRepere, 1);
    return true;
}

// ---------------------------------------------------------------- count and victory

bool C::AjouterScoreJoueur(_UNIPARAM*) {
    if (!surface) return false;
    scoreJoueur = scoreJoueur + kOne;
    Put(AID_1_494, aid::AID_1_501, scoreJoueur);
    if (!(scoreJoueur >= nbEtoilesVictoire)) return true;
    Sound(kVictorySound, QelData(85.0));
    scratchValue1 = QelData(0.15);
    scratchValue2 = QelData(0.9);
    lpi(DISPLAYLABEL, 17, NoId(), 25, NoId(), -100, 40, 255, scratchValue1, scratchValue2, 0, 6000);
    // The page hears of the victory once per climb, at the star that reaches the target.
    if (scoreJoueur == nbEtoilesVictoire) {
        lpi(QELLOGTOASP, NoId(), 7, kScoreValue);  // LOGTOASP_SCORE
        if constexpr (kRewardValue != 0) lpi(QELLOGTOASP, NoId(), 52, kRewardValue);  // LOGTOASP_REWARD
    }
    Question(nullptr);
    return true;
}

bool C::VictoireJoueur(_UNIPARAM*) { return surface != nullptr; }
