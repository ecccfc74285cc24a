#pragma once
// The explosion object: other elements write its three one-shot commands to make it glide to
// or jump to one of its spots (or its fallback object beyond the pile) and explode; an explosion
// with the local user near the spot also shows a label and reports a score to the page.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_anno1 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_anno1, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 3,
        kOnValueChanged = 4,
        kExplodeAnno = 5,
        kStopParticle = 6,
        kMajKA = 7,
        kKind = 8,
        kNearSound = 9,
        kBurstSound = 10,
        kTableShare = 11,
    };
    static constexpr double kNoCommand = -1;
    static constexpr double kNearDistance = 500;
    static constexpr double kNoSpotMark = 99;
    static constexpr int32_t kParticlesMs = 1500;
    static constexpr int32_t kLabelMs = 2000;

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool ExplodeAnno(_UNIPARAM* p);
    virtual bool StopParticle(_UNIPARAM* p);
    virtual bool majKA(_UNIPARAM* p);

    void InitialValues();

    QelData value431;        // AID_1_431
    QelData spotPile;        // AID_OBJECT_PILE
    QelData fallbackObject;  // AID_1_507
    QelData glideDuration;   // AID_1_301
    QelData burstEffect;     // AID_1_192
    QelData nearEffect;      // AID_1_185
    QelData glideCommand;    // AID_3_507: a spot number, -1 none
    QelData jumpCommand;     // AID_TRACKER_SIGNAL: a spot number, -1 none
    QelData explodeCommand;  // AID_3_185: -1 none
    QelData lastTarget;      // AID_1_748: 99, or the spot of the last admitted jump
    QelData spotIndex;
    QelData pileBound;
    QelData glideHandle;
    QelData playerNear;
    QelData labelValue;
    QelData spareA;
    QelData spareB;
    QelData posX;            // also the distance to the user and STARTLOGIC's handle
    QelData posY;
    QelData posZ;
    QelData targetObject;
    QelData spareC;
    QelData spareD;
    QelData pileSecond;
    QelData soundHandle;
    QelData localUser;
    QelData pile192;         // AID_4_192
    QelData pile185;         // AID_4_185

private:
    // The spot numbered n when the pile admits it, else the fallback object.
    bool Admitted(const QelData& n) const;
    void ReadTargetPosition();
    void SetEffect(const QelData& effect, double rate);
};
