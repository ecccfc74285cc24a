#pragma once
// The tour machine: a usable workshop machine switched on through its energiser; its lever
// checks the code, the recipe's threshold and the ingredients in its container, and after the
// fabrication time the product comes into the container and the ingredients are consumed.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Ctour_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Ctour_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid2 = 0, kPrendre, kAnalyser, kInvalidAction, kContact, kMarche, kSoundError,
        kTempoFabrication, kDestruction, kKillComposant, kConso, kStop, kTest, kDecodage, kOnValueChanged,
        kEnergiseur, kConnectEnergiseur, kDeconnectEnergiseur, kCodeIngredient, kAjouteEltDsMalle, kInsererObjet,
        kKIDdonneCode, kCodeDonneIngredients, kNiemeIngredient, kLogicQuit, kOnLoad, kLogicActivate,
        kKind = 27,
        kSwitchAnim = 28,
        kTexts = 29,
        kLeverAnim = 30,
        kWorkingAnim = 31,
        kErrorSound = 32,
        kIngredientKind = 33,  // the kind of ingredient objects
        kConnectSound = 34,
        kDisconnectSound = 35,
        kIngredient4Id = 36,   // the four ingredients' identifiers, 36 added first
        kIngredient1Id = 39,
        kAnalyserKind = 40,
        kEnergiserKind = 41,
    };
    static constexpr int32_t kTableSize = 42;

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid2(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool Contact(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool TempoFabrication(_UNIPARAM* p);
    virtual bool Destruction(_UNIPARAM* p);
    virtual bool KillComposant(_UNIPARAM* p);
    virtual bool Conso(_UNIPARAM* p);
    virtual bool Stop(_UNIPARAM* p);
    virtual bool Test(_UNIPARAM* p);
    virtual bool Decodage(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Energiseur(_UNIPARAM* p);
    virtual bool connectEnergiseur(_UNIPARAM* p);
    virtual bool deconnectEnergiseur(_UNIPARAM* p);
    virtual bool codeIngredient(_UNIPARAM* p);
    virtual bool ajouteEltDsMalle(_UNIPARAM* p);
    virtual bool InsererObjet(_UNIPARAM* p);
    virtual bool KIDdonneCode(_UNIPARAM* p);
    virtual bool CodeDonneIngredients(_UNIPARAM* p);
    virtual bool NiemeIngredient(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);

    // Attribute members, in GetVariable's order (AID_OBJECT_PILE, the last, below).
    QelData action;               // AID_ACTION
    QelData actionArg2;           // AID_ACTION_ARG2
    QelData actionArg1;           // AID_ACTION_ARG1
    QelData ingredientAsked;      // AID_3_467
    QelData attr3_431;            // AID_3_431
    QelData enteredCode;          // AID_3_454
    QelData attr2_293;            // AID_2_293
    QelData attr2_412;            // AID_2_412
    QelData attr2_411;            // AID_2_411
    QelData restingTakeFlag;      // AID_2_240
    QelData consumptionRate;      // AID_2_465
    QelData baseDuration;         // AID_2_301
    QelData level;                // AID_2_479
    QelData container;            // AID_2_451
    QelData attr2_159;            // AID_2_159
    QelData attr2_323;            // AID_2_323
    QelData rowPart1;             // AID_4_484
    QelData rowPart2;             // AID_4_485
    QelData rowPart3;             // AID_4_486
    QelData rowAction;            // AID_4_487
    QelData rowObjectKind;        // AID_4_493
    QelData pileActionKid;        // AID_PILE_ACTION_KID
    QelData pileActionValue;      // AID_PILE_ACTION_VALUE
    QelData recipeProductIds;     // AID_4_418
    QelData recipeProductModels;  // AID_4_95
    QelData recipeCodes;          // AID_4_454
    QelData recipeThresholds;     // AID_4_455
    QelData quantities;           // AID_4_431
    QelData posX;                 // AID_POS_X
    QelData posY;                 // AID_POS_Y
    QelData posZ;                 // AID_POS_Z
    QelData attr1_412;            // AID_1_412
    QelData parentObject;         // AID_1_358
    QelData takeFlag;             // AID_1_240
    QelData ownerMark1;           // AID_1_426: given to the product
    QelData ownerMark2;           // AID_1_492
    QelData attr1_696;            // AID_1_696
    QelData lastProduct;          // AID_1_507
    QelData productDone;          // AID_1_501
    QelData powered;              // AID_1_433
    QelData switchedOn;           // AID_1_475
    QelData lever;                // AID_1_476: pulled while a fabrication is started
    QelData ingredientQuantity;   // AID_1_467
    QelData currentCode;          // AID_1_454
    QelData handledKind;          // AID_1_468
    QelData energiser;            // AID_1_162
    QelData chrono;               // AID_CHRONO
    QelData fabricationTime;      // AID_1_301: kept for loading, like the five below
    QelData savedRecipe;          // AID_1_547
    QelData savedDigit1;          // AID_1_559
    QelData savedDigit2;          // AID_1_560
    QelData savedDigit3;          // AID_1_561
    QelData savedDigit4;          // AID_1_562
    QelData savedLevel;           // AID_1_479
    QelData attr1_455;            // AID_1_455
    QelData ingredientIds;        // AID_OBJECT_PILE

    // Script variables.
    QelData actionKey;
    QelData actionArg2Value;
    QelData actionArg1Value;
    QelData localUser;
    QelData machineAnim;      // the switch and lever animations
    QelData runningAnim;      // the working animation
    QelData colourAnim;
    QelData soundHandle;
    QelData elapsedBefore;
    QelData fabricationStart;
    QelData fabricationElapsed;
    QelData fabricationDuration;
    QelData fabricating;
    QelData fabricationTimer;
    QelData consoTimer;
    QelData consoStart;
    QelData consoElapsed;
    QelData distance;
    QelData foundIndex;
    QelData recipeIndex;      // KIDdonneCode's row, apart from the fabrication's
    QelData recipeThreshold;
    QelData requesterLevel;
    QelData codeRest;
    QelData codeDigit1;
    QelData codeDigit2;
    QelData codeDigit3;
    QelData codeDigit4;
    QelData digitWork;
    QelData ingredientSum;
    QelData decoded;
    QelData destroyCount;
    QelData insideToggle;
    QelData scratchId;
    QelData productIdentifier;
    QelData tracker;
    QelData product;
    QelData productCount;
    QelData productValue;
    QelData objectType;
    QelData objectCode;
    QelData flagValue;
    QelData pileCount;
    QelData pileCountAux;

private:
    void Show(double entry);
    void AskContainer(double actionNumber);
    QelData Own();
    void ReleaseProduct();
    void Refuse(double text);
    void WorkingAnimationToRest();
};
