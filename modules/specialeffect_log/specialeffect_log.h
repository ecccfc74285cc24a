#pragma once
// The special effect element: when launched it shows itself,
// animates its children for `AID_1_301` seconds, plays a start sound if asked to, and hides
// again; in magic-creation mode each launch also makes the next object of its object pile
// shrink, appear on the element, grow back and fall, and waits until the object is taken.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cspecialeffect_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cspecialeffect_log, CElementLogique)
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kLogicActivate = 0, kOnLoad, kOnSave, kOnValueChanged, kLogicQuit, kGo, kAnimChild, kPause, kMarche,
        kInitialiseAction, kCreationMagique, kCreationMagiqueTranslation, kSynchro1, kRelache, kAttentePrise, kStop,
        kStopAllAnim,
        kKind = 17,        // the class's own kind identifier
        kStartSound = 18,  // SOUNDSTART argument 0 in Go
        kChildKind1 = 19,  // the three object kinds the child animation animates
        kChildKind2 = 20,
        kChildKind3 = 21
    };
    static constexpr int32_t kTableSize = 22;

    // Script methods, in the order of the entry table, slots 31 to 47.
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool Go(_UNIPARAM* p);
    virtual bool AnimChild(_UNIPARAM* p);
    virtual bool Pause(_UNIPARAM* p);
    virtual bool Marche(_UNIPARAM* p);
    virtual bool InitialiseAction(_UNIPARAM* p);
    virtual bool CreationMagique(_UNIPARAM* p);
    virtual bool CreationMagiqueTranslation(_UNIPARAM* p);
    virtual bool Synchro1(_UNIPARAM* p);
    virtual bool Relache(_UNIPARAM* p);
    virtual bool AttentePrise(_UNIPARAM* p);
    virtual bool Stop(_UNIPARAM* p);
    virtual bool StopAllAnim(_UNIPARAM* p);

    // The 44 members, in declaration order: 0 to 15 serve the attributes.
    QelData action;              // 0  AID_ACTION
    QelData pileActionKid;       // 1  AID_PILE_ACTION_KID
    QelData pileActionValue;     // 2  AID_PILE_ACTION_VALUE
    QelData objectPile;          // 3  AID_OBJECT_PILE
    QelData savePile;            // 4  AID_SAVE_PILE
    QelData animObjects;         // 5  AID_4_469
    QelData animHandles;         // 6  AID_4_483
    QelData animKinds;           // 7  AID_4_431
    QelData posX;                // 8  AID_POS_X
    QelData posY;                // 9  AID_POS_Y
    QelData posZ;                // 10 AID_POS_Z
    QelData mode;                // 11 AID_1_557
    QelData startSoundSwitch;    // 12 AID_1_431
    QelData enabled;             // 13 AID_1_433
    QelData duration;            // 14 AID_1_301
    QelData reappearSound;       // 15 AID_1_41
    QelData actionKey;           // 16
    QelData creationIndex;       // 17
    QelData createdObject;       // 18
    QelData scaleAnimHandle;     // 19
    QelData synchroLogicVar;     // 20
    QelData scaleX;              // 21
    QelData scaleY;              // 22
    QelData scaleZ;              // 23
    QelData synchroSoundHandle;  // 24
    QelData soundHandle;         // 25
    QelData effectRunning;       // 26
    QelData attenteLogicVar;     // 27
    QelData stopLogicVar;        // 28
    QelData creationFailed;      // 29
    QelData pileSizeSecond;      // 30
    QelData pileSize;            // 31
    QelData childType;           // 32
    QelData childKind;           // 33
    QelData textureMoveHandle1;  // 34
    QelData textureMoveHandle2;  // 35
    QelData colorAnimHandle;     // 36
    QelData stopIndex;           // 37
    QelData stopObject;          // 38
    QelData stopHandle;          // 39
    QelData stopKind;            // 40
    QelData lightAnimHandle;     // 41
    QelData objectParent;        // 42
    QelData fallAnimHandle;      // 43

private:
    bool ModeOne() const;  // AID_1_557, truncated to an integer, is 1
    QelData Own();         // the own object, made afresh
    // The colour animation that a child's animation step plays, with its first argument.
    void ColourAnimation(const QelData& child, double arg1);
    // The two texture moves of a child of kind entry 19 or 20, recorded in the animation piles.
    void TextureMoves(const QelData& child, double speed1, double speed2);
};
