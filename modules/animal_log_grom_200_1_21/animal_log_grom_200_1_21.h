#pragma once
// The Grom: a creature of the star and ghost hunt, on the animal base. On its controller's start
// signal it walks from star to star, takes the nearest and reports it, falls back on its own
// waypoints, watches a field of vision for stars and ridden Pibuos, raises a networked alarm and
// a distress beacon, can be withdrawn to its fold, knocked out, shown again and shielded, and may
// explode when crowded far from its goal. The hunt's other elements and its scripts name its
// members by their place (#0 the first below): the order of the members is part of its interface.
#include "animal_log.h"
#include "hunt_creatures.h"

class QEL_EXPORT Canimal_log_grom_200_1_21 : public Canimal_log {
    QEL_COPYABLE_LEVEL(Canimal_log_grom_200_1_21, Canimal_log)
public:
    // Identifier-table indexes: the base's part (0 to 432), this level's keys, kind and sounds.
    enum Index : int32_t {
        kBaseOnValueChanged = Canimal_log::kOnValueChanged,  // 138: keys taken over from the base
        kBaseOnLoad = Canimal_log::kOnLoad,                  // 141
        kBaseOnCollidingWith = Canimal_log::kOnCollidingWith,  // 150
        kBaseStopVibrCam = Canimal_log::kStopVibrCam,        // 152: scheduled by Choc
        kExplosionAnimation = 166,
        kAlertAnimation = 169,
        kWalkAnimation = 173,
        kLegEndAnimation = 176,
        kPibuoKind = 421,
        kChocSound = Canimal_log::kShockSound,  // 432
        kLogicActivatePerso = 441,
        kOnLoadPerso,
        kattitudebase,
        kdialoguemngr,
        kAttitudeTourner,
        kAttitudeForte,
        kEvolutionInterne,
        kattitudeanim,
        kInitGrom,
        kDemarrerQueteEtoile,
        kFinQueteEtoile,
        kDeterminerObjectif,
        kControlePresenceCible,
        kRedemarrerGrom,
        kReplacerGrom,
        kCoupRecuGrom,
        kChuteGrom,
        kMontreGrom,
        kReglerChampVue,
        kControlerChampVision,
        kDetectionPibuo,
        kControlerChampVisionPibuo,
        kFinPresencePibuo,
        kAllumerPhareDetresse,
        kRetablirPhare,
        kDeclencherBouclier,
        kDesactiverBouclier,
        kRetirerGrom,
        kRetourBercail,
        kArriverBercail,
        kEmpilePosObjectif,
        kChoc,
        kAjouterPileGromActif,
        kRetirerPileGromActif,
        kInitParticuleExplosion,
        kFaireDisparaitreGrom,
        kOnCollidedBy,
        kFaitDisparaitreGrom,
        kDeclencherParticuleExplosion,
        kEteindreParticuleExplosion,
        kDeclencherVibration,
        kLancerVibration,
        kFinAttaqueGrom,
        kControleRetourGrom,
        kIntelligence,
        kLogicActivate,
        kOnSave,
        kRelanceGrom,
        kRendreFantomeObjet,  // 489
        kKind,                // 490
        kStarSound,
        kBurstSound,
        kExplosionSound,
        kTableShare,  // 494 records: the table the class reads
    };

    // The base's script methods this level replaces: six emptied mind methods, the change and
    // load handlers, activation, the collision handler (emptied) and the shock reaction.
    QEL_HUNT_EMPTIED_MIND(QEL_SCRIPT_OVERRIDE)
    bool OnValueChanged(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    bool OnCollidingWith(_UNIPARAM* p) override;
    bool Choc(_UNIPARAM* p) override;

    // This level's script methods, in slot order after the base's.
    virtual bool LogicActivatePerso(_UNIPARAM* p);
    virtual bool OnLoadPerso(_UNIPARAM* p);
    virtual bool InitGrom(_UNIPARAM* p);
    virtual bool DemarrerQueteEtoile(_UNIPARAM* p);
    virtual bool FinQueteEtoile(_UNIPARAM* p);
    virtual bool DeterminerObjectif(_UNIPARAM* p);
    virtual bool ControlePresenceCible(_UNIPARAM* p);
    virtual bool RedemarrerGrom(_UNIPARAM* p);
    virtual bool ReplacerGrom(_UNIPARAM* p);
    virtual bool CoupRecuGrom(_UNIPARAM* p);
    virtual bool ChuteGrom(_UNIPARAM* p);
    virtual bool MontreGrom(_UNIPARAM* p);
    virtual bool ReglerChampVue(_UNIPARAM* p);
    virtual bool ControlerChampVision(_UNIPARAM* p);
    virtual bool DetectionPibuo(_UNIPARAM* p);
    virtual bool ControlerChampVisionPibuo(_UNIPARAM* p);
    virtual bool FinPresencePibuo(_UNIPARAM* p);
    virtual bool AllumerPhareDetresse(_UNIPARAM* p);
    virtual bool RetablirPhare(_UNIPARAM* p);
    virtual bool DeclencherBouclier(_UNIPARAM* p);
    virtual bool DesactiverBouclier(_UNIPARAM* p);
    virtual bool RetirerGrom(_UNIPARAM* p);
    virtual bool RetourBercail(_UNIPARAM* p);
    virtual bool ArriverBercail(_UNIPARAM* p);
    virtual bool EmpilePosObjectif(_UNIPARAM* p);
    virtual bool AjouterPileGromActif(_UNIPARAM* p);
    virtual bool RetirerPileGromActif(_UNIPARAM* p);
    virtual bool InitParticuleExplosion(_UNIPARAM* p);
    virtual bool FaireDisparaitreGrom(_UNIPARAM* p);
    virtual bool OnCollidedBy(_UNIPARAM* p);
    virtual bool FaitDisparaitreGrom(_UNIPARAM* p);
    virtual bool DeclencherParticuleExplosion(_UNIPARAM* p);
    virtual bool EteindreParticuleExplosion(_UNIPARAM* p);
    virtual bool DeclencherVibration(_UNIPARAM* p);
    virtual bool LancerVibration(_UNIPARAM* p);
    virtual bool FinAttaqueGrom(_UNIPARAM* p);
    virtual bool ControleRetourGrom(_UNIPARAM* p);
    virtual bool Intelligence(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool RelanceGrom(_UNIPARAM* p);
    virtual bool RendreFantomeObjet(_UNIPARAM* p);

    void InitialValues();
    // The intelligence tick with the draw it makes when crowded far from its goal.
    bool Tick(double (*draw)());

private:
    void Stop(int32_t index);
    void Start(int32_t index, double delay);
    void Ghost(double ghost);
    void ShowHide(double mode, double duration, const QelData& a = QelData(), const QelData& b = QelData());
    void Publish(int32_t aid, double value);
    QelData Controller(int32_t aid);
    // Ends a quest movement under way, marking it stopped by the Grom, and clears its slot.
    void CutMovement();
    void StopTimedLogic();
    void StopQuestWatches();
    void PlaceAtFold();
    void MarkActiveSlot(const QelData& value);
    bool ActiveInView(const QelData& pibuo);
    void Beacon(double r1, double g1, double b1, double r2, double g2, double b2);

public:
    QelData AID_1_474;  // #0
    QelData AID_1_795;
    QelData AID_1_794;
    QelData AID_1_411;
    QelData AID_2_302;
    QelData AID_SAVE_PILE;
    QelData AID_1_698;
    QelData AID_1_699;
    QelData AID_1_733;
    QelData AID_1_734;
    QelData AID_1_735;  // #10
    QelData AID_1_736;
    QelData AID_1_737;
    QelData AID_1_738;
    QelData AID_1_739;
    QelData AID_1_740;
    QelData AID_1_741;
    QelData AID_1_742;
    QelData startObject;  // #18 Init's no-object mark
    QelData AID_1_707;
    QelData startValue20;  // #20
    QelData startValue21;
    QelData startValue22;
    QelData startValue23;
    QelData startValue24;
    QelData startValue25;
    QelData idle26;
    QelData idle27;
    QelData idle28;
    QelData AID_PLAYER;  // #29 the local user's avatar
    QelData startValue30;  // #30
    QelData idle31;
    QelData idle32;
    QelData placesCountAux;  // #33 second count of the creature places
    QelData idle34;
    QelData idle35;
    QelData idle36;
    QelData idle37;
    QelData idle38;
    QelData idle39;
    QelData idle40;  // #40
    QelData idle41;
    QelData idle42;
    QelData startValue43;
    QelData startValue44;
    QelData AID_1_704;
    QelData AID_1_719;
    QelData AID_1_718;
    QelData AID_1_717;
    QelData AID_1_715;
    QelData AID_1_716;  // #50
    QelData AID_BASIC_SIGNAL;  // #51 the signal other elements drive the Grom with
    QelData AID_1_28;  // #52 what a taken star's parent reads
    QelData AID_1_705;
    QelData AID_1_628;
    QelData AID_1_336;
    QelData AID_1_501;
    QelData AID_1_455;  // #57 the game tracker
    QelData AID_1_156;
    QelData AID_1_467;  // #59 the fold
    QelData AID_1_556;  // #60 reference object of the fall watch
    QelData AID_1_433;  // #61 1 while in play (networked)
    QelData AID_1_511;
    QelData AID_1_613;  // #63 a Pibuo is in view
    QelData AID_1_583;
    QelData AID_1_532;  // #65 the Pibuo alarm (networked)
    QelData AID_1_85;  // #66 knocked out
    QelData AID_1_43;
    QelData AID_4_146;
    QelData AID_4_40;  // #69 the field of vision
    QelData AID_4_730;  // #70 network information
    QelData AID_4_255;
    QelData AID_4_236;
    QelData AID_PLAYER_SLOTS;  // #73 players to shake
    QelData idle74;
    QelData idle75;
    QelData idle76;
    QelData idle77;
    QelData idle78;
    QelData idle79;
    QelData idle80;  // #80
    QelData explosionDraw;  // #81 the explosion draw
    QelData idle82;
    QelData netInfo;  // #83 first network information entry
    QelData idle84;
    QelData idle85;
    QelData idle86;
    QelData idle87;
    QelData idle88;
    QelData idle89;
    QelData idle90;  // #90
    QelData idle91;
    QelData scanCount;
    QelData scannedPlayer;
    QelData AID_4_36;  // #94 particle systems found
    QelData tracker121;
    QelData beacon1;  // #96 beacon systems
    QelData beacon2;
    QelData tracker120;
    QelData shield;  // #99 shield system
    QelData idle100;  // #100
    QelData moveStopped;  // #101 movement stopped by the Grom itself
    QelData closeGroms;  // #102 active Groms within 500
    QelData moving;  // #103 a quest movement under way
    QelData questMoveHandle;  // #104 its handle
    QelData objectiveKind;  // #105 0 star, 1 waypoint
    QelData spare106;
    QelData tracker42;
    QelData tracker61;
    QelData destination;  // #109 destination of the next movement
    QelData legDestination;  // #110 destination of the leg
    QelData lastStar;
    QelData seenStarDistance;
    QelData targetStarDistance;
    QelData idle114;
    QelData destinationDistance;
    QelData neighbourDistance;
    QelData spare117;
    QelData candidateCount;
    QelData insideResult;
    QelData spare120;  // #120
    QelData objectiveDropped;  // #121 no star to collect at the leg's end
    QelData restartPending;  // #122 the next departure keeps its destination
    QelData alertAnimHandle;
    QelData referenceHeight;
    QelData ownHeight;
    QelData idle126;
    QelData spare127;
    QelData registerEntry;
    QelData pibuoQuery;
    QelData spare130;  // #130
    QelData alarmPibuo;
    QelData otherPibuoInView;
    QelData down;  // #133 down after a fall or signal 5
    QelData nearerStarSeen;
    QelData bestStarDistance;
    QelData bestWaypointDistance;
    QelData starUnderTest;
    QelData waypointUnderTest;
    QelData pibuoUnderTest;
    QelData tracker43;  // #140
    QelData explosionEmission;
    QelData explosionSystem;
    QelData starIndex;
    QelData registerIndex;
    QelData idle145;
    QelData idle146;
    QelData waypointIndex;
    QelData starCount;
    QelData idle149;
    QelData idle150;  // #150
    QelData starCountAux;
    QelData waypointCount;
    QelData waypointCountAux;
    QelData pibuoCount;
    QelData spare155;
    QelData registerSize;  // #156 entries of the Grom register
    QelData registerSizeAux;
    QelData starObjective;
    QelData waypointObjective;
    QelData starTarget;  // #160 star of the leg, skipped by the next choice
    QelData lastWaypoint;  // #161 last waypoint, skipped likewise
    QelData AID_4_456;  // #162 waypoints
    QelData AID_4_192;  // #163 fade piles
    QelData AID_4_185;
};
