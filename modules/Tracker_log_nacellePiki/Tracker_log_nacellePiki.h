#pragma once
// The gondola walker: a click of the local user on the ball, while a piki belongs to tracker 9,
// sends the gondola off its home parent along its waypoints and back, with sounds and a
// particle burst at each end; a click while it walks, or with no piki there, does not.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_nacellePiki : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_nacellePiki, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 3,
        kClicBoule = 4,
        kCheckPiki = 5,
        kNextStep = 6,
        kFinMarche = 7,
        kOnValueChanged = 8,
        kDetectParticle = 9,
        kEteintParticle = 10,
        kKind = 11,
        kRefusalSound = 12,
        kStartSound1 = 13,
        kStartSound2 = 14,
        kPikiKind = 15,
        kArrivalSound = 16,
        kTableShare = 17,
    };
    static constexpr int32_t kTrackerNumber = 9;
    static constexpr int32_t kBurstMs = 1000;
    static constexpr double kBurstRate = 200000;
    static constexpr double kGlideSeconds = 6;

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool ClicBoule(_UNIPARAM* p);
    virtual bool CheckPiki(_UNIPARAM* p);
    virtual bool NextStep(_UNIPARAM* p);
    virtual bool FinMarche(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool DetectParticle(_UNIPARAM* p);
    virtual bool EteintParticle(_UNIPARAM* p);

    void InitialValues();

    QelData waypointPile;   // AID_OBJECT_PILE
    QelData pileBound;      // the last waypoint step
    QelData value192;       // AID_1_192
    QelData netEvent;       // AID_NET_EVENT
    QelData loaded;
    QelData pile192;        // AID_4_192
    QelData value628;       // AID_1_628
    QelData value111;       // AID_1_111
    QelData dexTerm;        // AID_1_542: the movement's last term
    QelData stepValue;      // AID_1_705: drawn for each waypoint step
    QelData reference111;   // AID_2_111
    QelData baseStepValue;  // AID_2_705
    QelData waypoint;
    QelData dexHandle;
    QelData endKey;
    QelData step;           // 0 leaving, 1 to pileBound at a waypoint, beyond: the way back
    QelData walking;        // AID_1_433
    QelData homeParent;     // AID_2_358
    QelData piki;
    QelData particle;
    QelData posX;
    QelData posY;
    QelData posZ;
    QelData targetX;        // also GETPILESIZE's second result, the type found and the draw
    QelData targetY;
    QelData targetZ;        // also ISPLAYER's answer
    QelData spareA;
    QelData spareB;
    QelData spareC;
    QelData spareD;
    QelData grandParent;
    QelData spareE;
    QelData localUser;
    QelData ball;
    QelData tracker;

private:
    void Sound(int32_t sound);
    void Burst();
};
