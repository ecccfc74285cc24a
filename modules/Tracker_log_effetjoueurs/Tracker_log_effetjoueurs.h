#pragma once
// The player effect: on action 1 it walks its controller's player pile and, sparing the object
// named by the request, rescales the players (kinds 1 and 2), plays an animation pair on them
// (kind 10) or pulls those within a radius of the named object into the controller (kind 20),
// each affected player with the effect's sound.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_effetjoueurs : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_effetjoueurs, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kClic = 3,  // also the key of action 1
        kOnValueChanged = 4,
        kKind = 5,
        kFirstAnimations = 6,   // entries 6 to 15: the first animation of pairs 1 to 10
        kSecondAnimations = 16, // entries 16 to 25: the second
        kSound = 26,
        kTableShare = 27,
    };
    static constexpr int32_t kAnimationCount = 20;

    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool clic(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);

    void InitialValues();

    QelData controller;       // AID_CONTROLLER: whose player pile is walked; captured players' parent
    QelData effectKind;       // AID_1_793: 1, 2, 10 or 20
    QelData effectParamA;     // AID_1_568: percent added to the x and z scale
    QelData effectParamB;     // AID_1_556: percent added to the y scale; the catch radius
    QelData effectParamC;     // AID_1_573: duration of the scale animation
    QelData effectParamD;     // AID_1_542: scale animation's seventh argument; animation pair number
    QelData value720;         // AID_1_720
    QelData value721;         // AID_1_721
    QelData value722;         // AID_1_722
    QelData value724;         // AID_1_724
    QelData value725;         // AID_1_725
    QelData pilesBuilt;       // AID_1_723: 1 once OnLoad built the piles
    QelData scaleX;
    QelData scaleY;
    QelData scaleZ;
    QelData localUser;
    QelData distance;
    QelData player;
    QelData playerCount;
    QelData playerPileExtra;
    QelData slot;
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
    QelData actionArg2Value;  // the object spared, and the centre of the catch
    QelData actionArg1Value;
    QelData actionMethod;

private:
    void ScaleStep();
    void EffectSound();
    void PlayAnimation();
};
