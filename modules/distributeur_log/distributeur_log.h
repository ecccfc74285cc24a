#pragma once
// The dispenser: a usable object that sells and buys objects. Its goods lie in a container
// interior of its own, which it opens and closes with a particle effect and a sound; it settles
// the money of each trade with the trading party and closes when the local user walks away.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cdistributeur_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cdistributeur_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid1 = 0, kPrendre, kAnalyser, kInvalidAction, kLogicActivate, kOnLoad, kOnValueChanged,
        kModifieQuantiteStockee, kModifiePrixStocke, kAjouteEntreeDansLeStock, kDonneLaQuantiteEtLePrix,
        kAjouteEltDsDistributeur, kIterFind, kMajContenu, kAddElmt, kDistanceJoueur, kEtreEstTuLa,
        kOuvreFermeInside, kSoundError, kStopFx,
        kKind = 20,
        kAnalyserKind = 21,
        kInteriorKind = 22,  // the kind of interior looked for among the elements under it
        kOpenSound = 23,
        kTexts = 24,
        kErrorSound = 25,
    };
    static constexpr int32_t kTableSize = 26;
    static constexpr double kReach = 400;  // of the distance and the presence checks

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid1(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool ModifieQuantiteStockee(_UNIPARAM* p);
    virtual bool ModifiePrixStocke(_UNIPARAM* p);
    virtual bool AjouteEntreeDansLeStock(_UNIPARAM* p);
    virtual bool DonneLaQuantiteEtLePrix(_UNIPARAM* p);
    virtual bool AjouteEltDsDistributeur(_UNIPARAM* p);
    virtual bool IterFind(_UNIPARAM* p);
    virtual bool MajContenu(_UNIPARAM* p);
    virtual bool AddElmt(_UNIPARAM* p);
    virtual bool DistanceJoueur(_UNIPARAM* p);
    virtual bool EtreEstTuLa(_UNIPARAM* p);
    virtual bool OuvreFermeInside(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool StopFx(_UNIPARAM* p);

    // The 28 attribute members, in GetVariable's order.
    QelData action;           // AID_ACTION
    QelData actionArg1;       // AID_ACTION_ARG1
    QelData actionArg2;       // AID_ACTION_ARG2
    QelData direction;        // AID_3_431: 0 the party buys, 1 it sells, -1 after a trade
    QelData attr2_293;        // AID_2_293
    QelData interior;         // AID_2_451
    QelData attr2_411;        // AID_2_411
    QelData ownerMark1;       // AID_1_426
    QelData ownerMark2;       // AID_1_492
    QelData attr1_358;        // AID_1_358
    QelData tradeResult;      // AID_1_501: 0 none, 1 done, 3 not enough money, 4 no room
    QelData takeFlag;         // AID_1_240
    QelData closed;           // AID_1_91
    QelData attr1_412;        // AID_1_412
    QelData attr1_455;        // AID_1_455
    QelData attr1_696;        // AID_1_696
    QelData cash;             // AID_1_701
    QelData effect;           // AID_1_106: its particle effect
    QelData attr2_159;        // AID_2_159
    QelData attr2_323;        // AID_2_323
    QelData rowObjectKind;    // AID_4_493
    QelData rowPart1;         // AID_4_484
    QelData rowPart2;         // AID_4_485
    QelData rowPart3;         // AID_4_486
    QelData rowAction;        // AID_4_487
    QelData pileActionKid;    // AID_PILE_ACTION_KID
    QelData pileActionValue;  // AID_PILE_ACTION_VALUE
    QelData particles;        // AID_4_557

    // The 14 script variables.
    QelData actionKey;
    QelData partyInterior;
    QelData requestArg1;      // the traded object
    QelData requestArg2;      // the trading party
    QelData spareValue;
    QelData foundElement;
    QelData soughtType;
    QelData scratchObject;
    QelData scratchValue;
    QelData distanceTimer;
    QelData presenceTimer;
    QelData errorSoundHandle;
    QelData openSoundHandle;
    QelData scaleAnimHandle;

private:
    QelData Own();
    QelData Of(const QelData& element, int32_t aid);
    void Set(const QelData& element, int32_t aid, const QelData& value);
    bool HasRoom(const QelData& anInterior);
};
