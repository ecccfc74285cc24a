#pragma once
// The object click effect: a click of the local user on its object grows the user's avatar,
// plays two animations, or lifts it and lets it fall at the next click, with the numbered sound
// and the particle emitters of its own object lit until the effect's duration has passed.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_effetObjet : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_effetObjet, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kClic = 3,
        kParticleLaunchITER = 4,
        kParticleEnd = 5,
        kParticleEndITER = 6,
        kOnValueChanged = 7,
        kBruit = 8,
        kKind = 9,
        kFirstSound = 10,  // 22 sounds, 10 to 31
        kTableShare = 32,
    };

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool clic(_UNIPARAM* p);
    virtual bool ParticleLaunchITER(_UNIPARAM* p);
    virtual bool ParticleEnd(_UNIPARAM* p);
    virtual bool ParticleEndITER(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Bruit(_UNIPARAM* p);

    void InitialValues();

    QelData effectType;       // AID_1_793: 1, 2, 3, 4, 10, 20 or 30
    QelData growH;            // AID_1_568: x and z growth in percent
    QelData growV;            // AID_1_556: y growth in percent; the lift's height (type 30)
    QelData duration;         // AID_1_573: seconds
    QelData param542;         // AID_1_542: the scale animation's seventh argument; first animation (type 10)
    QelData soundNumber;      // AID_1_309
    QelData soundLevel;       // AID_1_301
    QelData state;            // AID_1_720: 0 ready, 1 running (type 30: 0 down, 1 lifted)
    QelData particleRate;     // AID_1_721: in thousands
    QelData value722;         // AID_1_722
    QelData value724;         // AID_1_724
    QelData value725;         // AID_1_725
    QelData netEvent;         // AID_NET_EVENT
    QelData objectPile;       // AID_OBJECT_PILE
    QelData spare15;
    QelData clickSwitch;      // AID_1_723: 0 registers the click
    QelData scaleX;
    QelData scaleY;
    QelData scaleZ;
    QelData localUser;
    QelData spare21[12];      // 21 to 32: kept in the layout, used by no script
    QelData animExtra;        // STARTANIM2's last argument: stays 0
    QelData spare34[6];       // 34 to 39
    QelData clickObject;      // AID_CLICK
    QelData clickObject2;     // AID_CLICK_2
    QelData animation;
    QelData animationPile;    // AID_4_542
    QelData action;           // AID_ACTION
    QelData actionArg2;       // AID_ACTION_ARG2
    QelData actionArg1;       // AID_ACTION_ARG1
    QelData actionPile493;    // AID_4_493
    QelData actionPile484;    // AID_4_484
    QelData actionPile485;    // AID_4_485
    QelData actionPile486;    // AID_4_486
    QelData actionPile487;    // AID_4_487
    QelData actionValuePile;  // AID_PILE_ACTION_VALUE
    QelData actionKeyPile;    // AID_PILE_ACTION_KID
    QelData spare54[3];

private:
    QelData& busy() { return baseValue[BASE_ATTR_623]; }
    // Guard: a running effect refuses the click; an accepted one is running from now on.
    bool Accept();
    void GrowFrom(bool currentScale);
    void ScaleAnimation(const QelData& seconds, double mode, const QelData& extra);
    void Particles(int32_t iterKey);
    void EndTimer();
    void PlayAnimation(const QelData& entry);
};
