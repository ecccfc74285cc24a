#pragma once
// The diffuser: a world object that keeps objects hidden under it and, once charged and
// triggered, throws them out one every 300 ms with particle effects, an animation and sounds.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cdiffuseur_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cdiffuseur_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kLogicActivate = 0, kOnLoad, kOnValueChanged, kOnEvent, kAnalyser, kStartDif, kInitPileObjet, kInitCrache,
        kStopFx1, kStopFx2, kSuiteFx, kStartRessource, kOnSave,
        kKind = 13,
        kAnalyserKind = 14,
        kIdleAnim = 15,
        kChargedAnim = 16,
        kSpitAnim = 17,
        kSpitSound = 18,
        kVortexSound = 19,
    };
    static constexpr int32_t kTableSize = 20;

    // Script methods, in the order of the entry table.
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool OnEvent(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool StartDif(_UNIPARAM* p);
    virtual bool InitPileObjet(_UNIPARAM* p);
    virtual bool InitCrache(_UNIPARAM* p);
    virtual bool StopFx1(_UNIPARAM* p);
    virtual bool StopFx2(_UNIPARAM* p);
    virtual bool SuiteFx(_UNIPARAM* p);
    virtual bool StartRessource(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);

    // Init's initial values.
    void InitialValues();

    // The 27 attribute members, in GetVariable's order.
    QelData action;           // AID_ACTION
    QelData actionArg2;       // AID_ACTION_ARG2
    QelData actionArg1;       // AID_ACTION_ARG1
    QelData attr2_293;        // AID_2_293
    QelData attr2_159;        // AID_2_159
    QelData posX;             // AID_POS_X
    QelData posY;             // AID_POS_Y
    QelData posZ;             // AID_POS_Z
    QelData attr1_358;        // AID_1_358
    QelData bonusSelector;    // AID_1_431: 0 to 5
    QelData baseCount;        // AID_1_467
    QelData ownTracker;       // AID_1_494
    QelData emitter1;         // AID_1_192: the charged glow
    QelData emitter2;         // AID_1_185: the spit burst
    QelData emitter3;         // AID_1_184: the vortex, scaled
    QelData emitter4;         // AID_1_188: the vortex the objects follow
    QelData charged;          // AID_1_433
    QelData player;           // AID_PLAYER
    QelData rowObjectKind;    // AID_4_493
    QelData rowPart1;         // AID_4_484
    QelData rowPart2;         // AID_4_485
    QelData rowPart3;         // AID_4_486
    QelData rowAction;        // AID_4_487
    QelData pileActionKid;    // AID_PILE_ACTION_KID
    QelData pileActionValue;  // AID_PILE_ACTION_VALUE
    QelData particles;        // AID_4_557
    QelData objectPile;       // AID_OBJECT_PILE: the objects to spit

    // The 28 script variables.
    QelData actionKey;
    QelData requestArg2;
    QelData requestArg1;
    QelData pileSize;
    QelData pileSizeAux;
    QelData spitCount;
    QelData spitIndex;
    QelData emitter;
    QelData spitObject;
    QelData spitMoveHandle;
    QelData fxTimer;
    QelData spare38;
    QelData animHandle;
    QelData spare40;
    QelData scaleHandle;
    QelData rotateHandle;
    QelData spitTimer;
    QelData stopTimer;
    QelData spitDx;
    QelData spitDy;
    QelData spitDz;
    QelData bonus;
    QelData randomDraw;
    QelData objectType;
    QelData objectType2;
    QelData soundHandle;
    QelData startTimer;
    QelData animSpeed;

private:
    QelData Own();
    void IdlePose();
    QelData Draw(double from, double span);
};
