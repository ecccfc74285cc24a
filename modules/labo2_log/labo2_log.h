#pragma once
// The second laboratory: a workshop machine that recognises its recipe from the formula object
// and the three ingredients in its container, works with particles, jolts and a wobble for the
// fabrication time, then opens its hatch and makes the product or shows its failure.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Clabo2_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Clabo2_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid2 = 0, kPrendre, kAnalyser, kInvalidAction, kLogicActivate, kOnLoad, kOnValueChanged,
        kSoundError, kMarche, kChercheObj, kStopFx, kStartFx, kFx, kTestIngredient, kFarfouille, kOpenInside,
        kSortieFabrication, kFermeTrappeReussite, kFermeTrappeEchec, kKillIngredient, kOnSave, kStartFxTrans,
        kStartFxRot,
        kKind = 23,
        kAnalyserKind = 24,
        kWorkingAnim = 25,   // ends in sortieFabrication
        kErrorSound = 26,
        kMachineSound = 27,
        kFormulaKind = 28,
        kHatchAnim = 29,     // its first half opens the hatch, its second half closes it
    };
    static constexpr int32_t kTableSize = 30;

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid2(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);
    virtual bool chercheObj(_UNIPARAM* p);
    virtual bool StopFx(_UNIPARAM* p);
    virtual bool StartFx(_UNIPARAM* p);
    virtual bool Fx(_UNIPARAM* p);
    virtual bool TestIngredient(_UNIPARAM* p);
    virtual bool farfouille(_UNIPARAM* p);
    virtual bool openInside(_UNIPARAM* p);
    virtual bool sortieFabrication(_UNIPARAM* p);
    virtual bool FermeTrappeReussite(_UNIPARAM* p);
    virtual bool FermeTrappeEchec(_UNIPARAM* p);
    virtual bool killIngredient(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool StartFxTrans(_UNIPARAM* p);
    virtual bool StartFxRot(_UNIPARAM* p);

    // The 51 attribute members, in GetVariable's order.
    QelData action;              // AID_ACTION
    QelData actionArg2;          // AID_ACTION_ARG2
    QelData actionArg1;          // AID_ACTION_ARG1
    QelData attr2_293;           // AID_2_293
    QelData attr2_412;           // AID_2_412
    QelData attr2_411;           // AID_2_411
    QelData attr2_240;           // AID_2_240
    QelData container;           // AID_2_451
    QelData fabricationSeconds;  // AID_2_301
    QelData posX;                // AID_POS_X
    QelData posY;                // AID_POS_Y
    QelData posZ;                // AID_POS_Z
    QelData attr1_412;           // AID_1_412
    QelData parentObject;        // AID_1_358
    QelData takeFlag;            // AID_1_240
    QelData ownerMark1;          // AID_1_426
    QelData ownerMark2;          // AID_1_492
    QelData running;             // AID_1_433
    QelData ownTracker;          // AID_1_494
    QelData outcome;             // AID_1_501: 1 no recipe, 2 success, 3 wrong contents
    QelData attr1_455;           // AID_1_455
    QelData formulaValue;        // AID_1_431
    QelData particle1;           // AID_1_97
    QelData particle2;           // AID_1_192
    QelData particle3;           // AID_1_185
    QelData particle4;           // AID_1_184
    QelData particle5;           // AID_1_188
    QelData particle6;           // AID_1_189: success
    QelData particle7;           // AID_1_190: failure
    QelData joltChance;          // AID_1_340
    QelData busy;                // AID_1_557
    QelData attr1_696;           // AID_1_696
    QelData attr2_159;           // AID_2_159
    QelData attr2_323;           // AID_2_323
    QelData rowPart1;            // AID_4_484
    QelData rowPart2;            // AID_4_485
    QelData rowPart3;            // AID_4_486
    QelData rowAction;           // AID_4_487
    QelData rowObjectKind;       // AID_4_493
    QelData pileActionKid;       // AID_PILE_ACTION_KID
    QelData pileActionValue;     // AID_PILE_ACTION_VALUE
    QelData particles;           // AID_4_557
    QelData recipeThresholds;    // AID_4_455
    QelData recipeFormulas;      // AID_4_129
    QelData recipeIngredients1;  // AID_4_418
    QelData recipeIngredients2;  // AID_4_419
    QelData recipeIngredients3;  // AID_4_420
    QelData recipeProductModels; // AID_4_95
    QelData recipeProductIds;    // AID_4_352
    QelData ingredientCodes;     // AID_4_467
    QelData savePile;            // AID_SAVE_PILE

    // The 40 script variables.
    QelData localUser;
    QelData actionKey;
    QelData actionArg2Value;
    QelData actionArg1Value;
    QelData pileCount;
    QelData pileCountAux;
    QelData loopIndex;
    QelData foundIndex;
    QelData recipeIndex;
    QelData ingredientTest;
    QelData delayTimer;
    QelData machineAnim;
    QelData formulaCode;
    QelData recipeEntry;
    QelData matchIndex;
    QelData objectType;
    QelData objectCode;
    QelData product;
    QelData soundHandle;
    QelData fxTimer;
    QelData recipeThreshold;
    QelData requesterLevel;
    QelData translateHandle;
    QelData trackerTranslateHandle;
    QelData trackerRotateHandle;
    QelData tracker;
    QelData rotateHandle;
    QelData foundObject;
    QelData rotationAngle;
    QelData stepTimer;
    QelData hatchAnim;
    QelData vecX;
    QelData vecY;
    QelData vecZ;
    QelData randomDraw;
    QelData fxDuration;
    QelData fxRise;
    QelData fxRepeat;
    QelData hatchTimer;
    QelData particle;

private:
    // Set while the laboratory stops its own working animation: an engine that runs the
    // animation's end method then must not end the run a second time.
    bool stoppingWork_ = false;
    QelData Own();
    bool TrackerHoldsAnElement();
    void StartRun(double outcomeCode);
    void StopWorkingAnimation();
    void WorkEnds(bool burstFirst);
    void AskContainerIf(double open);
};
