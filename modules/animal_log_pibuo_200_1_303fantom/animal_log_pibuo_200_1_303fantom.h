#pragma once
// The Pibuo: the creature a player of the star and ghost hunt turns into and rides, on the
// animal base. On the chase tracker's request it strikes the nearest free ghost in reach with
// smoke, particles and sound; a third quick attack sits it down; it reports its falls, is shown
// again at its home and cries at random. Its members keep their places (#0 the first below).
//
// One source, three builds, one for each build of the hunt scene (animal_log_pibuo_200_1_303fantom,
// _21, _74fantom): the build names the class (QEL_MODULE_CLASS, C followed by the module name)
// and with it the load functions; nothing else differs.
#include "animal_log.h"
#include "hunt_creatures.h"
#include "qel/build.h"

class QEL_EXPORT QEL_MODULE_CLASS : public Canimal_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Canimal_log)
public:
    // Identifier-table indexes: the base's part (0 to 432), this level's keys, kind and sounds.
    enum Index : int32_t {
        kBaseSortieAnimTete = Canimal_log::kSortieAnimTete,  // 49: end of the head animation
        kBasediafiniparler = Canimal_log::kdiafiniparler,    // 63: end of the speech
        kBaseOnValueChanged = Canimal_log::kOnValueChanged,  // 138: keys taken over from the base
        kBaseOnLoad = Canimal_log::kOnLoad,                  // 141
        kBaseOnEvent = Canimal_log::kOnEvent,                // 144
        kSitAnimation = 292,
        kWindUpAnimation = 299,
        kFailedAnimation = 304,
        kLogicActivatePerso = 438,
        kOnLoadPerso,
        kInitParticule,
        kAttaquePibuo,
        klancerAttaque,
        kDeclencherFumee,
        kStopParticule,
        kStopParticuleExplosion,
        keffectuerAttaque,
        kNePasEffectuerAttaque,
        kSecouerLaCamera,
        kJouerSonAttaque,
        kdebloqueJoueur,
        kGerervrbl_plusieurs,
        kRAZcoup,
        kMettrePibuoSurLeCul,
        kChutePibuo,
        kMontrePibuo,
        kPasCollisionPibuo,
        kControleRetourPibuo,
        kattitudebase,
        kdialoguemngr,
        kAttitudeTourner,
        kAttitudeForte,
        kEvolutionInterne,
        kattitudeanim,
        kTesterAttaque,
        kCriPibuo,
        kLeveTete,
        kfiniExpression,
        kLogicActivate,
        kOnSave,  // 469
        kKind,    // 470
        kWindUpSound,
        kHitSound,
        kAttackSound1,
        kAttackSound2,
        kAttackSound3,
        kAttackSound4,
        kFallSound,
        kTableShare,  // 478 records: the table the class reads
    };

    // The base's script methods this level replaces: six emptied mind methods, the change, load
    // and event handlers, and activation.
    QEL_HUNT_EMPTIED_MIND(QEL_SCRIPT_OVERRIDE)
    bool OnValueChanged(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    bool OnEvent(_UNIPARAM* p) override;

    // This level's script methods, in slot order after the base's.
    virtual bool LogicActivatePerso(_UNIPARAM* p);
    virtual bool OnLoadPerso(_UNIPARAM* p);
    virtual bool InitParticule(_UNIPARAM* p);
    virtual bool AttaquePibuo(_UNIPARAM* p);
    virtual bool lancerAttaque(_UNIPARAM* p);
    virtual bool DeclencherFumee(_UNIPARAM* p);
    virtual bool StopParticule(_UNIPARAM* p);
    virtual bool StopParticuleExplosion(_UNIPARAM* p);
    virtual bool effectuerAttaque(_UNIPARAM* p);
    virtual bool NePasEffectuerAttaque(_UNIPARAM* p);
    virtual bool SecouerLaCamera(_UNIPARAM* p);
    virtual bool JouerSonAttaque(_UNIPARAM* p);
    virtual bool debloqueJoueur(_UNIPARAM* p);
    virtual bool Gerervrbl_plusieurs(_UNIPARAM* p);
    virtual bool RAZcoup(_UNIPARAM* p);
    virtual bool MettrePibuoSurLeCul(_UNIPARAM* p);
    virtual bool ChutePibuo(_UNIPARAM* p);
    virtual bool MontrePibuo(_UNIPARAM* p);
    virtual bool PasCollisionPibuo(_UNIPARAM* p);
    virtual bool ControleRetourPibuo(_UNIPARAM* p);
    virtual bool TesterAttaque(_UNIPARAM* p);
    virtual bool CriPibuo(_UNIPARAM* p);
    virtual bool LeveTete(_UNIPARAM* p);
    virtual bool finiExpression(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);

    void InitialValues();
    // The cry with the draws it makes: the cry's choice, then the delay of the next one.
    bool Cry(double (*draw)());

private:
    void Stop(int32_t index);
    void Start(int32_t index, double delay);
    // A particle system stops emitting, or emits again as the model gives it.
    void Zero(const QelData& system);
    void Restore(const QelData& system, const QelData (&saved)[4]);
    void StopAnimations();
    void Hit();
    void TellTracker(double event);
    void ReadBox();

public:
    QelData AID_1_474;  // #0
    QelData AID_1_411;
    QelData AID_2_302;
    QelData AID_SAVE_PILE;  // #3 the saved-state pile
    QelData AID_1_698;
    QelData AID_1_699;
    QelData AID_1_733;
    QelData AID_1_734;
    QelData AID_1_735;
    QelData AID_1_736;
    QelData AID_1_737;  // #10
    QelData AID_1_738;
    QelData AID_1_739;
    QelData AID_1_740;
    QelData AID_1_741;
    QelData AID_1_742;
    QelData startObject;  // #16 Init's no-object mark
    QelData AID_1_707;
    QelData storedValue1;
    QelData storedValue2;
    QelData storedValue3;  // #20
    QelData storedValue4;
    QelData storedValue5;
    QelData storedValue6;
    QelData attackAnimHandle;
    QelData extraAnimHandle;
    QelData animHandle;
    QelData AID_PLAYER;  // #27 the rider (written by the situation)
    QelData startValue28;
    QelData idle29;
    QelData idle30;  // #30
    QelData idle31;
    QelData idle32;
    QelData idle33;
    QelData idle34;
    QelData idle35;
    QelData idle36;
    QelData idle37;
    QelData idle38;
    QelData idle39;
    QelData startValue40;  // #40
    QelData startValue41;
    QelData AID_1_704;
    QelData AID_1_719;
    QelData AID_1_718;
    QelData AID_1_717;
    QelData AID_1_715;
    QelData AID_1_716;
    QelData startValue48;
    QelData startValue49;
    QelData AID_TRACKER_SIGNAL;  // #50
    QelData AID_1_306;  // #51 1 while a player rides it
    QelData attackCount;  // #52 successive attacks
    QelData AID_1_26;  // #53 home
    QelData AID_1_556;  // #54 reference object of the fall watch
    QelData gameTracker;  // #55 the game tracker
    QelData AID_1_13;
    QelData AID_1_501;
    QelData AID_1_266;
    QelData AID_1_538;
    QelData AID_1_43;  // #60
    QelData AID_CHRONO;
    QelData AID_1_37;
    QelData AID_1_668;
    QelData AID_1_613;
    QelData narrowLow;
    QelData narrowHigh;
    QelData tracker67;  // #67 the point a Grom's vision tests
    QelData AID_1_321;  // #68 gravity mode
    QelData AID_1_626;
    QelData AID_1_85;  // #70
    QelData attackBusy;  // #71 an attack under way
    QelData AID_4_255;  // #72 objects whose collisions are switched
    QelData AID_4_192;  // #73 fade piles
    QelData AID_4_185;
    QelData AID_4_72;
    QelData AID_4_236;
    QelData AID_4_200;  // #77 enumeration results
    QelData AID_3_200;  // #78 attack request
    QelData AID_3_40;  // #79 cry request
    QelData cryDraw;  // #80
    QelData cryDelay;
    QelData cryChoiceDraw;
    QelData headRaiseBlock;  // #83 never assigned
    QelData idle84;
    QelData fallen;
    QelData gravityEventId;  // #86 never assigned
    QelData skipGravityEvent;  // #87 the next matching event is skipped
    QelData referenceHeight;
    QelData ownHeight;
    QelData boxLow1;  // #90 the bounding box, low and high per axis
    QelData boxHigh1;
    QelData boxLow2;
    QelData boxHigh2;
    QelData boxLow3;
    QelData boxHigh3;
    QelData gravityValue;  // #96 gravity of the gravity step
    QelData pileSizeAux;
    QelData targetCount;
    QelData targetDistance;
    QelData bestCandidate;  // #100
    QelData candidateIndex;
    QelData candidate;
    QelData idle103;
    QelData idle104;
    QelData attackTarget;  // #105 the ghost struck
    QelData tracker65;  // #106 trackers and their first particle systems
    QelData tracker66;
    QelData tracker110;
    QelData tracker111;
    QelData tracker112;  // #110
    QelData idle111;
    QelData particles65;
    QelData particles66;
    QelData particles110;
    QelData particles112;
    QelData particles111;
    // #117 to #136: the group-0 parameters of each system as the model gives them
    QelData saved65[4];  // #117
    QelData saved66[4];  // #121
    QelData saved112[4];  // #125
    QelData saved111[4];  // #129
    QelData saved110[4];  // #133
};
