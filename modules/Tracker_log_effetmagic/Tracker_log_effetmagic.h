#pragma once
// The magic effect: a click lights the particles of the objects attached to it and, by its
// effect kind, lifts (101) or spins and lifts (103) the object a world query finds, with a ray
// hunting it, or makes the local user weigh 100 (102) until the particles go out; then it stays
// locked for its lock time, when a click only plays a sound and restarts the lock.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_effetmagic : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_effetmagic, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kClicObjet = 3,
        kParticleLaunchITER = 4,
        kLaunchIterEteintParticules = 5,
        kParticleEteintITER = 6,
        kLevitation = 7,
        kAlignOnParent = 8,
        kDebloque = 9,
        kInitRayon = 10,
        kHideRayon = 11,
        kBruit = 12,
        kKind = 13,
        kFirstSound = 14,  // 23 sounds, 14 to 36
        kTableShare = 37,
    };
    static constexpr double kQueryRange = 2000;
    static constexpr double kStrayThreshold = 10;
    static constexpr double kLiftSound = 20;
    static constexpr double kLockedSound = 51;
    static constexpr int32_t kRayHideMs = 2500;

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool ClicObjet(_UNIPARAM* p);
    virtual bool ParticleLaunchITER(_UNIPARAM* p);
    virtual bool LaunchIterEteintParticules(_UNIPARAM* p);
    virtual bool ParticleEteintITER(_UNIPARAM* p);
    virtual bool Levitation(_UNIPARAM* p);
    virtual bool AlignOnParent(_UNIPARAM* p);
    virtual bool Debloque(_UNIPARAM* p);
    virtual bool InitRayon(_UNIPARAM* p);
    virtual bool HideRayon(_UNIPARAM* p);
    virtual bool Bruit(_UNIPARAM* p);

    void InitialValues();

    QelData effectKind;      // AID_1_491: 101, 102 or 103; also what the query matches AID_1_706 with
    QelData duration;        // AID_1_301: seconds
    QelData lockTime;        // AID_CHRONO: seconds
    QelData particleRate;    // AID_1_542: in thousands
    QelData soundNumber;     // AID_1_309: the sound of effect 102
    QelData soundLevel;      // AID_1_246
    QelData liftHeight;      // AID_1_192: per unit of the target's lift factor
    QelData parent;          // AID_1_185: the target's parent
    QelData value184;        // AID_1_184
    QelData hiddenOnReturn;  // AID_1_188
    QelData savedGravity;    // AID_1_189: the local user's gravity from the load
    QelData ray;             // AID_1_432
    QelData target;
    QelData locked;
    QelData loaded;
    QelData localUser;
    QelData distX;
    QelData distY;
    QelData soundCase;       // also the z distance from the parent
    QelData parentX;         // also the lift factor, between its read and the lift
    QelData parentY;
    QelData parentZ;
    QelData spare23;

private:
    QelData& step() { return baseValue[BASE_ATTR_623]; }
    // The target's and its parent's positions, and whether it strayed more than 10 from it.
    bool TargetStrayed();
    void ReadLiftFactor();
    void LiftWithRay();
    void Lock();
    void SetEmitter(const _UNIPARAM* p, const QelData& rate);
};
