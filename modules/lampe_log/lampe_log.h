#pragma once
// The lamp: a usable object whose light element a player switches on and off. A lamp that
// needs energy lights only while its energiser is on and within range, and charges it every
// 5000 ms for the time it stays lit.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Clampe_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Clampe_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid2 = 0, kPrendre, kAnalyser, kInvalidAction, kLogicActivate, kOnLoad, kOnValueChanged,
        kEnergiseur, kMarche, kSoundError, kGestionEnergie, kActive, kConso, kStop, kRecherche, kConnectEnergiseur,
        kDeconnectEnergiseur, kContact,
        kKind = 18,
        kEnergiserKind = 19,  // kinds of object the interaction table pairs with actions
        kAnalyserKind = 20,
        kErrorSound = 21,
        kTexts = 22,
    };
    static constexpr int32_t kTableSize = 23;
    static constexpr int32_t kTickMs = 5000;

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid2(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Energiseur(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool GestionEnergie(_UNIPARAM* p);
    virtual bool active(_UNIPARAM* p);
    virtual bool Conso(_UNIPARAM* p);
    virtual bool Stop(_UNIPARAM* p);
    virtual bool Recherche(_UNIPARAM* p);
    virtual bool connectEnergiseur(_UNIPARAM* p);
    virtual bool deconnectEnergiseur(_UNIPARAM* p);
    virtual bool Contact(_UNIPARAM* p);

    // The 28 attribute members, in GetVariable's order.
    QelData action;           // AID_ACTION
    QelData actionArg2;       // AID_ACTION_ARG2
    QelData actionArg1;       // AID_ACTION_ARG1
    QelData attr2_293;        // AID_2_293
    QelData attr2_412;        // AID_2_412
    QelData attr2_411;        // AID_2_411
    QelData attr2_240;        // AID_2_240
    QelData attr2_159;        // AID_2_159
    QelData attr2_323;        // AID_2_323
    QelData consumptionRate;  // AID_2_465: 0 needs no energy
    QelData rowPart1;         // AID_4_484
    QelData rowPart2;         // AID_4_485
    QelData rowPart3;         // AID_4_486
    QelData rowAction;        // AID_4_487
    QelData rowObjectKind;    // AID_4_493
    QelData pileActionKid;    // AID_PILE_ACTION_KID
    QelData pileActionValue;  // AID_PILE_ACTION_VALUE
    QelData posX;             // AID_POS_X
    QelData posY;             // AID_POS_Y
    QelData posZ;             // AID_POS_Z
    QelData attr1_412;        // AID_1_412
    QelData parentObject;     // AID_1_358
    QelData ownerMark1;       // AID_1_426
    QelData ownerMark2;       // AID_1_492
    QelData takeFlag;         // AID_1_240
    QelData lit;              // AID_1_433
    QelData energiser;        // AID_1_162: the connected energiser, or no object
    QelData attr1_696;        // AID_1_696

    // Script variables.
    QelData consoTimer;       // the timer STARTLOGIC gave Conso, handed back to STOPLOGIC
    QelData consoStart;
    QelData consoElapsed;
    QelData lampLight;
    QelData energiserDistance;
    QelData actionKey;
    QelData actionArg2Value;
    QelData actionArg1Value;
    QelData objectType;
    QelData objectCode;
    QelData soundHandle;
    QelData localUser;

private:
    void RefusalNotice(double text);
    void LightUp();
};
