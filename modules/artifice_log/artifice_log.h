/*
 * An action number written to the element picks a method key from a pile: 1 runs Go, 2 Marche and
 * 3 Pause. Go schedules StopEffect for the end of the duration and passes the children to
 * AnimChild, which plays a child at once on channel 0 or parks it in channel 1 or 2 until a timer
 * runs that channel's method. StopEffect sends the children to StopChild and finishes once the
 * three pending-video members are free, with StopApresColor checking again meanwhile. The channels
 * share members in which "no object" means free, and other members are working values that the
 * next child overwrites.
 */
#pragma once
// The fireworks element: an effect sequencer that shows its
// object, plays the lights, sounds, videos and object animations its children describe for
// `duration` seconds, can move, turn and slide as a whole meanwhile, and ends itself.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cartifice_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cartifice_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        // The numbers follow the order of the method declarations below, from 0 for LogicActivate
        // to 34 for Marche, so the two lists must change together. A timer set for index 25, for
        // example, runs StopEffect.
        kLogicActivate = 0, kOnLoad, kOnSave, kLogicQuit, kOnValueChanged, kGo, kDeplaceEffect, kRotateGlobal,
        kTranslateGlobal, kAnimChild, kAnimLight, kAnimLight1, kAnimLight2, kAnimSound, kAnimSound1, kAnimSound2,
        kAnimAvi, kCallAnimAvi, kAnimAvi1, kCallAnimAvi1, kAnimAvi2, kCallAnimAvi2, kAnimObject, kAnimObject1,
        kAnimObject2, kStopEffect, kStopApresColor, kStopChild, kCallKillSidEnCours, kCallKillLogAvi1,
        kCallKillLogAvi2, kStopAnimGlobale, kRestorePosition, kPause, kMarche,
        kKind = 35,        // the class's own kind identifier
        kScreenModel = 36  // the identifier the video channels give to CREATE
    };
    // One more than the highest index in use, 36. Init refuses a table of 36 entries.
    static constexpr int32_t kTableSize = 37;
    // Entries are found again by position: launched is entry 1, userId entry 2 and startPosX entry
    // 25, so saving and loading must keep the same order.
    static constexpr int32_t kSavedEntries = 25;

    // Script methods, in the order of the entry table.
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    // Makes no call while the effect is paused or already launched, so a second request cannot
    // schedule a second end.
    virtual bool Go(_UNIPARAM* p);
    // Borrows the target's place: the object is hung under the target, set to 0, 0, 0 there and
    // then given back to the parent it had.
    virtual bool DeplaceEffect(_UNIPARAM* p);
    virtual bool RotateGlobal(_UNIPARAM* p);
    virtual bool TranslateGlobal(_UNIPARAM* p);
    virtual bool AnimChild(_UNIPARAM* p);
    virtual bool AnimLight(_UNIPARAM* p);
    virtual bool AnimLight1(_UNIPARAM* p);
    virtual bool AnimLight2(_UNIPARAM* p);
    virtual bool AnimSound(_UNIPARAM* p);
    virtual bool AnimSound1(_UNIPARAM* p);
    virtual bool AnimSound2(_UNIPARAM* p);
    virtual bool AnimAvi(_UNIPARAM* p);
    virtual bool CallAnimAvi(_UNIPARAM* p);
    virtual bool AnimAvi1(_UNIPARAM* p);
    virtual bool CallAnimAvi1(_UNIPARAM* p);
    virtual bool AnimAvi2(_UNIPARAM* p);
    virtual bool CallAnimAvi2(_UNIPARAM* p);
    virtual bool AnimObject(_UNIPARAM* p);
    virtual bool AnimObject1(_UNIPARAM* p);
    virtual bool AnimObject2(_UNIPARAM* p);
    // Children are stopped first. If a video screen is still fading out, the launched flag and the
    // shown object stay until StopApresColor finds the slots free.
    virtual bool StopEffect(_UNIPARAM* p);
    virtual bool StopApresColor(_UNIPARAM* p);
    virtual bool StopChild(_UNIPARAM* p);
    virtual bool CallKillSidEnCours(_UNIPARAM* p);
    virtual bool CallKillLogAvi1(_UNIPARAM* p);
    virtual bool CallKillLogAvi2(_UNIPARAM* p);
    virtual bool StopAnimGlobale(_UNIPARAM* p);
    virtual bool RestorePosition(_UNIPARAM* p);
    // Clears the enabled switch, which blocks later launches; an effect already running plays on
    // to its end.
    virtual bool Pause(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);

    // Init's initial values.
    void InitialValues();

    // The 83 members, in declaration order: 0 to 25 serve the attributes.
    QelData action;                // 0  AID_ACTION
    QelData actionArg2;            // 1  AID_ACTION_ARG2
    QelData actionArg1;            // 2  AID_ACTION_ARG1
    QelData durationRequest;       // 3  AID_3_301
    QelData attachModeRequest;     // 4  AID_3_626
    QelData attr2_508;             // 5
    QelData attr2_509;             // 6
    QelData attr2_510;             // 7
    QelData pileActionKid;         // 8  AID_PILE_ACTION_KID
    QelData pileActionValue;       // 9  AID_PILE_ACTION_VALUE
    QelData savePile;              // 10 AID_SAVE_PILE
    QelData translatePile;         // 11 AID_4_625
    QelData rotatePile;            // 12 AID_4_624
    QelData posX;                  // 13 AID_POS_X
    QelData posY;                  // 14 AID_POS_Y
    QelData posZ;                  // 15 AID_POS_Z
    QelData parentObject;          // 16 AID_1_358
    QelData attr1_623;             // 17
    QelData enabled;               // 18 AID_1_433
    QelData duration;              // 19 AID_1_301
    QelData attachMode;            // 20 AID_1_626
    QelData rotateMode;            // 21 AID_1_624
    QelData translateMode;         // 22 AID_1_625
    QelData rotateDelayFactor;     // 23 AID_1_628
    QelData translateDelayFactor;  // 24 AID_1_629
    QelData attr1_501;             // 25
    // The action's two arguments are copied here because the attributes themselves are reset to 0
    // once the action is taken. Attach mode 1 uses this one as its target, mode 2 the next.
    QelData lastActionArg2;        // 26
    QelData lastActionArg1;        // 27
    QelData delayMs;               // 28
    QelData childType;             // 29
    QelData childKind;             // 30
    QelData startPosX;             // 31
    QelData startPosY;             // 32
    QelData startPosZ;             // 33
    // The parent read just before an attach, needed to hand the object back afterwards.
    QelData savedParent;           // 34
    QelData lightChild1;           // 35
    QelData lightChild2;           // 36
    QelData soundChild1;           // 37
    QelData soundChild2;           // 38
    QelData objectChild1;          // 39
    QelData objectChild2;          // 40
    QelData videoChild1;           // 41
    // Holds the video child while its screen opens or closes, and no object when the slot is free.
    QelData pendingVideo1;         // 42
    QelData videoChild2;           // 43
    QelData pendingVideo2;         // 44
    // Receives the handle of the latest start, such as a light or colour animation, before it is
    // copied to the child; the next start replaces it.
    QelData logicTimer;            // 45
    QelData rotateHandle;          // 46
    QelData translateHandle;       // 47
    QelData openingHandle;         // 48
    QelData videoScreen0;          // 49
    QelData videoScreen1;          // 50
    QelData videoScreen2;          // 51
    QelData animVectorX;           // 52
    QelData animVectorY;           // 53
    QelData animVectorZ;           // 54
    QelData animDuration;          // 55
    QelData animMode;              // 56
    QelData animRepeat;            // 57
    QelData animAngle;             // 58
    QelData animRotateOption;      // 59
    QelData lightParam1;           // 60
    QelData lightParam2;           // 61
    QelData lightParam3;           // 62
    QelData lightParam4;           // 63
    QelData spareValue;            // 64
    QelData soundSource;           // 65
    QelData soundVolume;           // 66
    QelData soundLoop;             // 67
    QelData textureArg1;           // 68
    QelData textureArg2;           // 69
    QelData textureArg3;           // 70
    QelData textureArg4;           // 71
    QelData textureArg5;           // 72
    QelData textureArg6;           // 73
    QelData textureArg7;           // 74
    QelData textureArg8;           // 75
    QelData colourTarget;          // 76
    QelData launched;              // 77
    QelData actionKey;             // 78
    QelData channel0Child;         // 79
    // Slot of channel 0, the first one a closing fade tries.
    QelData pendingVideo0;         // 80
    QelData attachedToUser;        // 81
    // Asked from the engine again on load, so the saved value in entry 2 is not the one kept.
    QelData userId;                // 82

private:
    // One routine for each shape that several script methods share.
    void ScheduleChannel(const QelData& child, int32_t methodIndex);
    void LightChannel(QelData& member, int32_t ownIndex);
    void SoundChannel(const QelData& child, int32_t ownIndex);
    void CreateScreen(const QelData& child, int32_t flag4, int32_t flag5);
    void VideoChannel(const QelData& child, QelData& pending, QelData& screen, int32_t flag5, int32_t callback,
                      int32_t ownIndex);
    void VideoSecondStep(QelData& pending, QelData& screen);
    void VideoKill(QelData& pending);
    void ObjectChannel(const QelData& child, int32_t ownIndex);
    void TextureMove(const QelData& child, int32_t pileAid, int32_t handleAid);
    void ReadChildPile(const QelData& child, int32_t pileAid, QelData* const* members, int32_t count);
    // True lets a stop finish; a busy slot means a fade still needs its kill callback.
    bool AllVideoSlotsFree() const;
    void FinalWork();
    QelData Own();  // the own object, made afresh
    QelData Child(const QelData& child, int32_t aid);
    void SetChild(const QelData& child, int32_t aid, const QelData& value);
};
