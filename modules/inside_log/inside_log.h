#pragma once
// The container interior: the element that holds what is put into a container. Closed it is
// hidden, shrunk and lowered out of sight and its contents are locked; open it stands at full
// scale and they may be taken. It takes elements in at other elements' request, counts them,
// and puts an element into an owner of the sale class as a sale, after a question.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cinside_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cinside_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid1 = 0, kPrendre, kAnalyser, kInvalidAction, kLogicActivate, kOnLoad, kOnSave,
        kOnValueChanged, kOnClick, kOCInside, kCloseInside, kLock, kUnlockInside, kUnlockObjects, kLockObjects,
        kOuvreInside, kFermeInside, kAjouteEltDsInside, kStopFxPrendre, kAjouteEltDsInside2, kAjouteDsDistrib,
        kSoundError, kCounta, kIterCount, kIterFind, kIterfantome,
        kKind = 26,
        kSaleClass = 27,      // owners into which putting an element in is a sale
        kTexts = 28,
        kToldClass1 = 29,     // acting objects told with their action 16
        kToldClass2 = 30,
        kErrorSound = 31,
    };
    static constexpr int32_t kTableSize = 32;
    static constexpr double kOutOfSight = 10000;   // how far a closed interior lies lower
    static constexpr double kLoweredBelow = -5000; // the height that tells lowered from raised
    static constexpr int32_t kSaleQuestion = 20045;

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid1(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool OnClick(_UNIPARAM* p);
    virtual bool OCInside(_UNIPARAM* p);
    virtual bool CloseInside(_UNIPARAM* p);
    virtual bool Lock(_UNIPARAM* p);
    virtual bool UnlockInside(_UNIPARAM* p);
    virtual bool UnlockObjects(_UNIPARAM* p);
    virtual bool LockObjects(_UNIPARAM* p);
    virtual bool OuvreInside(_UNIPARAM* p);
    virtual bool FermeInside(_UNIPARAM* p);
    virtual bool AjouteEltDsInside(_UNIPARAM* p);
    virtual bool StopFxPrendre(_UNIPARAM* p);
    virtual bool AjouteEltDsInside2(_UNIPARAM* p);
    virtual bool AjouteDsDistrib(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool Counta(_UNIPARAM* p);
    virtual bool IterCount(_UNIPARAM* p);
    virtual bool IterFind(_UNIPARAM* p);
    virtual bool Iterfantome(_UNIPARAM* p);

    // Init's initial values.
    void InitialValues();

    // The 32 attribute members, in GetVariable's order.
    QelData action;           // AID_ACTION
    QelData actionArg2;       // AID_ACTION_ARG2
    QelData actionArg1;       // AID_ACTION_ARG1
    QelData fullScaleX;       // AID_2_508
    QelData fullScaleY;       // AID_2_509
    QelData fullScaleZ;       // AID_2_510
    QelData attr2_378;        // AID_2_378
    QelData attr2_293;        // AID_2_293
    QelData capacity;         // AID_2_471
    QelData attr2_159;        // AID_2_159
    QelData attr2_323;        // AID_2_323
    QelData rowObjectKind;    // AID_4_493
    QelData rowPart1;         // AID_4_484
    QelData rowPart2;         // AID_4_485
    QelData rowPart3;         // AID_4_486
    QelData rowAction;        // AID_4_487
    QelData pileActionKid;    // AID_PILE_ACTION_KID
    QelData pileActionValue;  // AID_PILE_ACTION_VALUE
    QelData savePile;         // AID_SAVE_PILE
    QelData posX;             // AID_POS_X
    QelData posY;             // AID_POS_Y
    QelData posZ;             // AID_POS_Z
    QelData owner;            // AID_1_358
    QelData ownerMark1;       // AID_1_426
    QelData ownerMark2;       // AID_1_492
    QelData takeFlag;         // AID_1_240
    QelData contents;         // AID_1_467: the number of contents
    QelData open;             // AID_1_433: 1 open, 0 closed
    QelData player;           // AID_PLAYER
    QelData unlocked;         // AID_1_574: contents unlocked in this opening
    QelData attr1_696;        // AID_1_696
    QelData attr1_431;        // AID_1_431

    // Script variables.
    QelData actionKey;
    QelData requestArg2;      // the acting object of the last request
    QelData requestArg1;      // the element it concerns
    QelData scaleAnimHandle;
    QelData lockTimerHandle;
    QelData objectType;
    QelData objectType2;
    QelData localUser;
    QelData foundElement;
    QelData soughtType;
    QelData addRefused;       // 1 while a sale is refused or pending
    QelData errorSoundHandle;
    QelData openingState;     // -1 unsettled, 0 idle, 1 opening, 2 closing; saved
    QelData saleAllowed;
    QelData addTimerHandle;
    QelData userInterior;     // saved
    QelData addInProgress;    // saved
    QelData closedOnStart;

private:
    QelData Own();
    // Closed at once, without the animation; `lowerOnce` lowers only an interior still raised.
    void CloseAtOnce(bool lowerOnce);
    void OwnerType();
    bool OwnerOfSaleClass() const;
    bool OwnInteriorOfTheLocalUser();
    void Show(double entry);
    void TakeEffect(int32_t aid, double rate);
};
