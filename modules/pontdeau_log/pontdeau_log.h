#pragma once
// The water bridge: switched on, it rises over an anchor object at nearly its own height or
// joins another water bridge that is up; while up it plays its water effects and keeps nearby
// water raised; it comes down when switched off, when its anchor leaves its reach or when the
// bridge it joined comes down, and tells the bridges nearby.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cpontdeau_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cpontdeau_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kInitPileActionKid2 = 0, kPrendre, kAnalyser, kInvalidAction, kLogicActivate, kOnLoad, kOnValueChanged,
        kChercheParticle, kMarche, kStartFx, kGlouGlou, kPontdeauActif, kTestPontdeau, kReleverNappe, kOffPontdeau,
        kStopFx, kRestart, kSoundError, kLogicQuit, kEnergiseur, kContact, kStartFxTrans, kStartFxRot, kStartFxScale,
        kKind = 24,
        kAnalyserKind = 25,
        kTexts = 26,
        kRefusedType = 27,   // an AID_1_358 object of this type keeps the bridge down
        kAnchorClass = 28,
        kRiseAnim = 29,      // its first half rises, its second half comes down
        kFlowAnim = 30,
        kRiseSound = 31,
        kWaterSound = 32,
        kBridgeClass = 33,
        kWaterClass1 = 34,   // receives the water level divided by 100
        kWaterClass2 = 35,   // receives it as it is, and -1 when the bridge comes down
        kErrorSound = 36,
        kScaleSound = 37,
    };
    static constexpr int32_t kTableSize = 38;
    static constexpr double kAnchorSearchRange = 100000;

    // Script methods, in the order of the entry table.
    virtual bool InitPileActionKid2(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool chercheParticle(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);
    virtual bool StartFx(_UNIPARAM* p);
    virtual bool glouGlou(_UNIPARAM* p);
    virtual bool PontdeauActif(_UNIPARAM* p);
    virtual bool TestPontdeau(_UNIPARAM* p);
    virtual bool ReleverNappe(_UNIPARAM* p);
    virtual bool OffPontdeau(_UNIPARAM* p);
    virtual bool StopFx(_UNIPARAM* p);
    virtual bool Restart(_UNIPARAM* p);
    virtual bool SoundError(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool Energiseur(_UNIPARAM* p);
    virtual bool Contact(_UNIPARAM* p);
    virtual bool StartFxTrans(_UNIPARAM* p);
    virtual bool StartFxRot(_UNIPARAM* p);
    virtual bool StartFxScale(_UNIPARAM* p);

    // The 40 attribute members, in GetVariable's order.
    QelData action;            // AID_ACTION
    QelData actionArg2;        // AID_ACTION_ARG2
    QelData actionArg1;        // AID_ACTION_ARG1
    QelData downNotice;        // AID_3_477: the bridge that came down
    QelData attr2_293;         // AID_2_293
    QelData attr2_412;         // AID_2_412
    QelData attr2_411;         // AID_2_411
    QelData attr2_240;         // AID_2_240
    QelData reach;             // AID_2_432: the join search's and the notices' range
    QelData heightTolerance;   // AID_2_453
    QelData sheetLevel;        // AID_2_413: the water level pushed to water objects
    QelData attr1_455;         // AID_1_455
    QelData posX;              // AID_POS_X
    QelData posY;              // AID_POS_Y
    QelData posZ;              // AID_POS_Z
    QelData attr1_412;         // AID_1_412
    QelData parentObject;      // AID_1_358
    QelData ownerMark1;        // AID_1_426
    QelData ownerMark2;        // AID_1_492
    QelData takeFlag;          // AID_1_240
    QelData up;                // AID_1_433
    QelData attachedTo;        // AID_1_360: itself over an anchor, or the bridge it joined
    QelData particle1;         // AID_1_97: the burst
    QelData particle2;         // AID_1_106
    QelData motionChance;      // AID_1_340
    QelData busy;              // AID_1_557
    QelData particle3;         // AID_1_192
    QelData particle4;         // AID_1_185
    QelData particle5;         // AID_1_184
    QelData attr1_696;         // AID_1_696
    QelData attr2_159;         // AID_2_159
    QelData attr2_323;         // AID_2_323
    QelData rowObjectKind;     // AID_4_493
    QelData rowPart1;          // AID_4_484
    QelData rowPart2;          // AID_4_485
    QelData rowPart3;          // AID_4_486
    QelData rowAction;         // AID_4_487
    QelData pileActionKid;     // AID_PILE_ACTION_KID
    QelData pileActionValue;   // AID_PILE_ACTION_VALUE
    QelData particles;         // AID_4_557

    // The 41 script variables.
    QelData actionKey;
    QelData requestPlayer;     // AID_ACTION_ARG2 of the last request
    QelData requestSender;     // AID_ACTION_ARG1 of the last request
    QelData anchorSearchRange;
    QelData anchor;
    QelData flowAnimHandle;
    QelData joinedBridge;
    QelData bridgeMode;        // 0 down, 1 over the anchor, 2 joined to a bridge
    QelData testTimer;
    QelData fxX;
    QelData fxY;
    QelData fxZ;
    QelData riseAnimHandle;
    QelData heightGap;
    QelData scaledSheetLevel;
    QelData soundHandle;
    QelData scaleSoundHandle;
    QelData errorSoundHandle;
    QelData restartTimer;
    QelData restartCount;
    QelData localUser;
    QelData objectType;
    QelData objectType2;
    QelData fxTimer;
    QelData draw;
    QelData fxRetryTimer;
    QelData bobRepeat;
    QelData fxDuration;
    QelData fxAmount;
    QelData translateHandle;
    QelData rotateHandle;
    QelData scaleHandle;
    QelData restScaleX;
    QelData restScaleY;
    QelData restScaleZ;
    QelData tiltAngle;
    QelData particleCount;
    QelData particlePileInfo;
    QelData particleIndex;
    QelData particle;
    QelData particleLoop;

private:
    QelData Own();
    void Rise();
    void MeasureHeightGap();
    QelData* Slot(int32_t n);
    void Show(double entry);
};
