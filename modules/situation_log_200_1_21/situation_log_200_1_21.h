#pragma once
// The star and ghost hunt on the situation base: players collect floating stars and the tenth
// wins; computer ghosts pursue them and a caught player is put back at the room tracker;
// invisibility and Pibuo bonuses fall, the latter making the local player ride the scene's
// Pibuo while the ghosts flee; passages let the avatars through; a storm of lightning, rock
// falls, birds and cries runs over the scene. The scene meets the room tracker, the ghosts, the
// bonus balls, the Pibuo and the Grom through attributes only.
//
// One source, three builds (situation_log_200_1_21, _74fantom, _303fantom): the build names the
// class (QEL_MODULE_CLASS) and gives the constants below (qel_module DEFINITIONS); nothing else
// differs.
//
// The base's members play these roles in the hunt's scripts (the names the hunt's scripts give
// them, then the base's):
//   utilisateurLocal localUser        joueurConcerne actionRequester   idFermeture closeTarget
//   lieuCourant currentPlace          lieuDemande targetPlace          chargementLieu inOnLoad
//   tempsReference clockStamp         trackerLieu ambienceRequester    ambianceLieu ambienceMode
//   ambianceInitialeLieu placeAmbienceMode                              objetCourant pileElement
//   lumiereCourante1..3 activeLight1..3                                 valeurTemp scratchValue1
//   valeurTemp2 scratchValue2         typeObjet objectType             typeObjetSecond objectTypeExtra
//   indexCourant pileIndex            resultatPile pileSizeResult1     taillePile workValue1
// (taillePile is a count the base's own code never touches: a working value of derived levels.)
#include "qel/build.h"
#include "qel/script_list.h"
#include "situation_log.h"

#if !defined(HUNT_LEAVE) || !defined(HUNT_SCENE) || !defined(HUNT_SCORE) || !defined(HUNT_REWARD) || \
    !defined(HUNT_WORLD_TIMERS)
#error "a build of the hunt gives HUNT_LEAVE, HUNT_SCENE, HUNT_SCORE, HUNT_REWARD and HUNT_WORLD_TIMERS"
#endif

// This level's entries 0 to 68, keyed at identifiers 86 to 154 in this order: X a new script
// method, O an override of the base's. Entries 69 to 73 follow (see kEntries).
#define HUNT_NUMBERED_ENTRIES(X, O)                                                                                \
    X(OnLoadPerso) X(LogicActivatePerso) X(Rejouer) X(Question) X(Sortir) X(QuestionSortir) X(PlacerEtoile)        \
    X(FaireFlotterEtoile) X(ArreterFlotterEtoile) X(RepererEtoile) X(RendreEtoileFantomeJoueurPibuo) X(RecupPos)   \
    X(Random) X(ReinitEtoile) X(empilePos) X(empileEtoile) X(empileParticuleCollecte) O(ActuEvFromExt)             \
    X(EtoileCollecte) X(LibererRepere) X(AjouterScoreJoueur) X(RemettreEtoile) X(GererTempsPibuo)                 \
    X(verifierFilsPibuo) X(affecterJoueur) X(replacerJoueur) X(VictoireJoueur) X(TraiterChute)                    \
    X(ReduireBoiteObstacle) X(ReduireBoite) X(VerifierPoursuiteFantome) X(InitBonus) X(InitParticuleTransfoInv)   \
    X(DeclencherChuteBonus) X(DeclencherChuteBonusPibuo) X(ChoisirPositionBonus) X(RendreJoueurInvisible)         \
    X(DemarrerInvisibilite) X(RendreJoueurVisible) X(ForcerJoueurVisible) X(DemarrerFxInvisibilite)               \
    X(EteindreFxInvisibilite) X(DetruireBonusActif) X(GererTempsInvisibilite) X(InitPassageKitoi) X(OnEvent)      \
    X(RendrePassageFantome) X(DeclencherParticulePassage) X(EteindreParticulePassage) X(GererAmbianceSonore)      \
    X(DeclencherFoudre) X(DeclencherFoudre2) X(DeclencherFoudrePibuo) X(DeclencherEboulement) X(DeclencherOiseau) \
    X(AmbianceCimetiere) X(CriResonnePibuo) X(GererEtreVirtuel) X(LancerFantome) X(RetirerFantome)                \
    X(RemettreTouteEtoile) X(GererPresenceEtoile) X(JoueurDevientPibuo) X(JoueurTransformePibuo)                  \
    X(ControlerMonterAchever) X(JoueurDescendPibuo) X(DeclencherModeFuite) X(ArreterModeFuite)                    \
    X(ControlerDescentePibuo)

#define HUNT_KEY_INDEX_(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public Csituation_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes past the base's part (0 to 83). An override answers to its key
    // here and to the base's (Csituation_log's 59 LogicActivate, 66 ActuEvFromExt, 74
    // nouveauLieu, 75 Retour); OnLoad and OnSave hold the base's keys alone (60, 65).
    enum HuntIndex : int32_t {
        kCloseTarget = 84,     // the identifier Init keeps in closeTarget
        kBeforeScripts_ = 85,  // not read
        HUNT_NUMBERED_ENTRIES(HUNT_KEY_INDEX_, HUNT_KEY_INDEX_)  // kOnLoadPerso 86 ... kControlerDescentePibuo 154
        kOwnLogicActivate,  // 155
        kOwnRetour,         // 156
        kOwnNouveauLieu,    // 157
        kHuntKind,          // 158: the class's kind
        kPibuoFilter,       // 159: the kind ENUMERATE looks for under AID_1_261
        kStarKind,          // 160
        kVictorySound,      // 161
        kPibuoChildType1,   // 162, 163: the types verifierFilsPibuo recognises
        kPibuoChildType2,
        kBonusBallKind,     // 164
        kInvisibleSound,    // 165
        kVisibleSound,      // 166: visible again, and the Pibuo's return
        kPassageSound,      // 167
        kAmbienceSound1,    // 168 to 170: the storm's long-running sounds
        kAmbienceSound2,
        kAmbienceSound3,
        kThunderSound,       // 171
        kStormThunderSound,  // 172: the regular lightning's thunder
        kRockFallSound,      // 173
        kBirdSound,          // 174
        kGraveyardSound,     // 175
        kPibuoCrySound,      // 176
        kPibuoChangeSound,   // 177
        kWorldTimer1,        // 178, 179: keys the world designates; no entry holds them
        kWorldTimer2,
        kHuntTable,  // 180 records: the table the class reads
    };
    static_assert(kOnLoadPerso == 86 && kActuEvFromExt == 103 && kControlerDescentePibuo == 154 &&
                  kOwnLogicActivate == 155 && kHuntKind == 158);

    // The build's constants: the page reports and the world's two timers.
    static constexpr double kLeaveValue = HUNT_LEAVE;   // declining the replay, and leaving
    static constexpr double kSceneValue = HUNT_SCENE;   // replaying: the scene's own number
    static constexpr double kScoreValue = HUNT_SCORE;   // reported with LOGTOASP_SCORE at the victory
    static constexpr double kRewardValue = HUNT_REWARD;  // reported with LOGTOASP_REWARD; 0: no report
    static constexpr bool kWorldTimers = HUNT_WORLD_TIMERS != 0;
    static constexpr int32_t kExitQuestion = 2707;

    HUNT_NUMBERED_ENTRIES(QEL_SCRIPT_DECLARE, QEL_SCRIPT_OVERRIDE)
    bool OnLoad(_UNIPARAM* p) override;
    bool OnSave(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool Retour(_UNIPARAM* p) override;
    bool nouveauLieu(_UNIPARAM* p) override;

    void InitialValues();

    // The level's members, in declaration order: AID_... the member behind that attribute.
    QelData AID_4_577, AID_4_557, AID_4_744, AID_4_745, AID_4_746, AID_4_747;
    QelData positionZ, tirageCimetiere, indicePile, joueurLocal, indexJoueur, joueurCimetiere, resultatTest;
    QelData tirageFoudre, volumeTonnerre, tirageEboulement, volumeEboulement, tirageOiseau, volumeOiseau;
    QelData tirageCri, volumeCri, delaiCri, chronoPibuo;
    QelData AID_3_519;
    QelData echelleTirage, tirageRandom, valeurRandom, nbEtoilesVictoire, nbEtoilesVoulues, chronoChute;
    QelData etatPibuoMonte, delaiChuteBonus, delaiChuteBonusPibuo, dureePibuo, dureeInvisibilite, nbFantomesVoulus;
    QelData AID_1_191, AID_CLICK, AID_CLICK_2, AID_1_491, AID_1_198, AID_1_156, AID_1_136, AID_1_98, AID_1_40;
    QelData AID_1_28, AID_1_51, AID_1_36, AID_1_529, AID_1_3, AID_1_203, AID_1_26, AID_1_141, AID_1_494;
    QelData AID_1_192, AID_1_185, AID_4_36, AID_4_51, AID_4_259, AID_4_702, AID_4_618, AID_4_617, AID_4_501;
    QelData AID_4_264, AID_4_474, AID_4_436, AID_4_43, AID_4_613, AID_4_124, AID_4_146, AID_4_123, AID_4_92;
    QelData AID_4_112, AID_4_626, AID_4_556, AID_4_537, AID_4_540, AID_4_596, AID_4_741, AID_4_704, AID_4_690;
    QelData AID_4_404, AID_PLAYER_SLOTS;
    QelData etoileCourante, joueurCourant, cavalierPibuo, positionEtoile, repere, etatRepere, indiceRepere;
    QelData nbReperes, resultatPileReperes, positionCourante, scoreJoueur, compteurEtoiles, indiceRecherche;
    QelData remiseDemandee, animFlotte, animFlotteArret, tirageFlotte, hauteurRepos, nbFantomes;
    QelData resultatPileFantomes, indiceFantomeGestion, indiceFantome, fantomeCourant, fantomeChoisi;
    QelData nbFantomesLances, nbFantomesCible, ecartFantomes, drapeauTest, monturePibuo, etreExamine;
    QelData joueurAttrape, filsPibuo, fantomesRetires;
    QelData AID_1_129;
    QelData borneBoite1, borneBoite2, borneBoite3, borneBoite4, borneBoite5, borneBoite6;
    QelData AID_1_511, AID_1_261, AID_1_258, AID_1_263, AID_1_749, AID_1_362, AID_1_213, AID_4_261, AID_4_258;
    QelData AID_4_263, AID_4_389, AID_4_749, AID_4_477, AID_4_536, AID_4_213;
    QelData nbBonus, nbBonusPibuo, resultatPileBonus, taillePilePosition, indiceBonus, indicePosition;
    QelData particuleTransfoInv1, particuleTransfoInv2, particulePassage, debitParticuleInv1, debitParticuleInv2;
    QelData pibuoScene, tempsPibuo, bonusCourant, positionBonus, positionLiberee, nbReplacements;
    QelData tempsInvisibilite, delaiProchaineChute, tirageChute, animCouleurJoueur, zonePassage, distanceFantome;
    QelData indexJoueurExclu, resultatPileEtres, nbEtres, nbJoueurs, resultatPileJoueurs, nbEtoilesPlacees;
    QelData resultatPilePlacees, nbJoueursAttrapes, resultatPileAttrapes, indexAttrape, indiceJoueurSlot;
    QelData indiceEtre, nbJoueursMontes, nbJoueursSansMonture, resteFantomes, joueurExamine, indiceEtoilePlacee;
    QelData nbEtoilesPresentes, nbEtoilesComptees, nbEtoilesAPlacer;

private:
    // Timers of this level's methods: STARTLOGIC (key, delay, -1, an empty value) and STOPLOGIC.
    void Start(int32_t keyIndex, const QelData& ms);
    void Stop(int32_t keyIndex);
    // SOUNDSTART2 (sound, 50, 50, volume, 0, 0, slot 6, an empty value); the handle is dropped.
    void Sound(int32_t soundIndex, const QelData& volume, double slot6 = 0);
    QelData Get(const QelData& object, int32_t aid) const;
    void Put(const QelData& object, int32_t aid, const QelData& value) const;
    void TellTracker(double event) const;  // the room tracker's AID_GAME_EVENT
    // GETPILESIZE: the second result (argument 1) and the count of entries (argument 2).
    void Count(const QelData& pile, QelData& second, QelData& entries);
    // A pile walk: the index runs from 1 while below the count + 1, each entry is read at the
    // floor of the index into `entry`, and the step returns false to end the walk.
    template <class Step>
    void Walk(const QelData& pile, QelData& index, const QelData& count, QelData& entry, Step step);
    // One colour fade of the local avatar's opacity.
    void Fade(double from, double to, double seconds);
    // A particle system's parameter group 0: the rate in slot 2, then 200, -1, -1.
    void Emit(const QelData& system, const QelData& rate);
    QelData RateOf(const QelData& system);
    // The fall of one kind of bonus, re-armed with its next delay.
    void DropBonus(int32_t ownKey, const QelData& balls, const QelData& count, const QelData& baseDelay,
                   double drawDivisor, bool shortenedByReplacements);
    // A chance sound of the storm: draw, volume 85 + draw / 10, played below the threshold.
    void ChanceSound(QelData& draw, QelData& volume, double threshold, int32_t soundIndex);
    // The lightning's light, ambient and fog flashes and its thunder.
    void Strike(double red, double green, double blue, double ambientSeconds, int32_t thunderIndex);
    void ReadBox(const QelData& element);
};

#undef HUNT_KEY_INDEX_
