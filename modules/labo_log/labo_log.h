#pragma once
// The laboratory: a usable workshop machine that players take and analyse, switch on with its
// power switch (drawing energy from an energiser when it needs some), load through its
// ingredient hatch into its container and run with a recipe code; after the fabrication time
// the medicine comes out of its exit hatch and the ingredients are consumed.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Clabo_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Clabo_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid2 = 0, kPrendre, kAnalyser, kInvalidAction, kContact, kSoundError, kTrappeIngredient,
        kMarche, kTrappeSortieMedic, kConso, kStop, kTestCodeIngredient, kTestPierre, kTempoFabrication,
        kErreuringredient, kMedicament, kDestruction, kDecodage, kOnValueChanged, kEnergiseur, kConnectEnergiseur,
        kDeconnectEnergiseur, kCodeIngredient, kAjouteEltDsMalle, kKIDdonneCode, kCodeDonneIngredients,
        kNiemeIngredient, kOnLoad, kLogicActivate, kOnSave,
        kKind = 30,
        kSwitchAnim = 31,            // the power switch
        kTexts = 32,                 // the output window's text table
        kErrorSound = 33,
        kIngredientHatchAnim = 34,
        kIngredientHatchAnim2 = 35,
        kRunAnim = 36,               // the run switch
        kExitHatchAnim = 37,
        kExitHatchAnim2 = 38,
        kWorkAnim1 = 39,             // the working loops of a fabrication
        kWorkAnim2 = 40,
        kConnectSound = 41,
        kDisconnectSound = 42,
        kAnalyserKind = 43,          // kinds of object the interaction table pairs with actions
        kEnergiserKind = 44,
    };
    static constexpr int32_t kTableSize = 45;
    static constexpr int32_t kTickMs = 5000;  // fabrication and consumption ticks

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid2(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool Contact(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool TrappeIngredient(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);
    virtual bool TrappeSortieMedic(_UNIPARAM* p);
    virtual bool Conso(_UNIPARAM* p);
    virtual bool Stop(_UNIPARAM* p);
    virtual bool TestCodeIngredient(_UNIPARAM* p);
    virtual bool TestPierre(_UNIPARAM* p);
    virtual bool TempoFabrication(_UNIPARAM* p);
    virtual bool erreuringredient(_UNIPARAM* p);
    virtual bool medicament(_UNIPARAM* p);
    virtual bool Destruction(_UNIPARAM* p);
    virtual bool Decodage(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Energiseur(_UNIPARAM* p);
    virtual bool connectEnergiseur(_UNIPARAM* p);
    virtual bool deconnectEnergiseur(_UNIPARAM* p);
    virtual bool codeIngredient(_UNIPARAM* p);
    virtual bool ajouteEltDsMalle(_UNIPARAM* p);
    virtual bool KIDdonneCode(_UNIPARAM* p);
    virtual bool CodeDonneIngredients(_UNIPARAM* p);
    virtual bool NiemeIngredient(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);

    // The 58 attribute members, in GetVariable's order.
    QelData action;                 // AID_ACTION
    QelData actionArg2;             // AID_ACTION_ARG2: the requester
    QelData actionArg1;             // AID_ACTION_ARG1: the object used
    QelData attr3_431;              // AID_3_431
    QelData ingredientAsked;        // AID_3_467: a position 1 to 4 (NiemeIngredient)
    QelData enteredCode;            // AID_3_454
    QelData attr2_293;              // AID_2_293
    QelData attr2_412;              // AID_2_412
    QelData attr2_411;              // AID_2_411
    QelData restingTakeFlag;        // AID_2_240
    QelData consumptionRate;        // AID_2_465: 0 needs no energy
    QelData level;                  // AID_2_479
    QelData baseDuration;           // AID_2_301
    QelData container;              // AID_2_451: the ingredient container
    QelData posX;                   // AID_POS_X
    QelData posY;                   // AID_POS_Y
    QelData posZ;                   // AID_POS_Z
    QelData attr1_412;              // AID_1_412
    QelData parentObject;           // AID_1_358
    QelData takeFlag;               // AID_1_240
    QelData ownerMark1;             // AID_1_426
    QelData ownerMark2;             // AID_1_492
    QelData powerSwitch;            // AID_1_475: the switch's position
    QelData ingredientHatch;        // AID_1_476: 1 open
    QelData running;                // AID_1_466: the run switch at its middle
    QelData exitHatch;              // AID_1_478: 1 open
    QelData switchedOn;             // AID_1_433
    QelData fabricating;            // AID_1_436
    QelData productDone;            // AID_1_501: 0 while a fabrication is under way
    QelData lastProduct;            // AID_1_507
    QelData energiser;              // AID_1_162: the connected energiser, or no object
    QelData ingredientQuantity;     // AID_1_467
    QelData handledKind;            // AID_1_468
    QelData currentCode;            // AID_1_454
    QelData attr1_455;              // AID_1_455
    QelData chrono;                 // AID_CHRONO: elapsed time of the fabrication
    QelData fabricationDuration;    // AID_1_301
    QelData stoneFound;             // AID_1_431
    QelData attr1_696;              // AID_1_696
    QelData attr2_159;              // AID_2_159
    QelData attr2_323;              // AID_2_323
    QelData rowPart1;               // AID_4_484: the interaction table
    QelData rowPart2;               // AID_4_485
    QelData rowPart3;               // AID_4_486
    QelData rowAction;              // AID_4_487
    QelData rowObjectKind;          // AID_4_493
    QelData pileActionKid;          // AID_PILE_ACTION_KID
    QelData pileActionValue;        // AID_PILE_ACTION_VALUE
    QelData recipeCodes;            // AID_4_454: the recipe table, one column each
    QelData recipeThresholds;       // AID_4_455
    QelData recipeStones;           // AID_4_129
    QelData recipeIngredients2;     // AID_4_418
    QelData recipeIngredients3;     // AID_4_419
    QelData recipeIngredients4;     // AID_4_420
    QelData recipeProductModels;    // AID_4_95
    QelData recipeProductIds;       // AID_4_352
    QelData quantities;             // AID_4_431
    QelData savePile;               // AID_SAVE_PILE

    // Script variables.
    QelData actionKey;
    QelData actionArg2Value;  // the requester of the last request
    QelData actionArg1Value;  // its object
    QelData localUser;
    QelData soundHandle;
    QelData energiserUser;    // the player charged for the energy; saved
    QelData energyColourAnim;
    QelData energiserDistance;
    QelData consoStart;
    QelData consoElapsed;
    QelData consoTimer;
    QelData requesterLevel;
    QelData elapsedBefore;    // fabrication time spent before a load
    QelData fabricationStart;
    QelData fabricationElapsed;
    QelData fabricationTime;
    QelData tempoTimer;
    QelData stoneValue;
    QelData stoneKind;
    QelData ingredient2;
    QelData ingredient3;
    QelData ingredient4;
    QelData requiredCount;
    QelData ingredientCount;
    QelData recipeMatch;
    QelData recipeIndex;
    QelData recipeEntry;
    QelData pileCount;
    QelData pileCountAux;
    QelData objectType;
    QelData objectCode;
    QelData productIdentifier;
    QelData tracker;
    QelData product;
    QelData productCount;
    QelData ingredientFound;
    QelData switchAnim;
    QelData ingredientHatchAnim;
    QelData ingredientHatchAnim2;
    QelData runAnim;
    QelData exitHatchAnim;
    QelData exitHatchAnim2;
    QelData workAnim1;
    QelData workAnim2;

private:
    bool LocalRequest() const { return localUser == actionArg2Value; }
    void Show(double entry);
    void AskContainer(double actionNumber);
    QelData Own();
    enum class HatchOf { Ingredient, Exit };
    // A hatch's two animations at speed 0.3 with its flag set between them: from 0 to 0.5 it
    // opens (flag 1), from 0.5 to 1 it closes (flag 0); the second may end in a method.
    void MoveHatch(HatchOf which, double from, double to, double fifth, const QelData& endKey = QelData());
};
