#pragma once
// The surf board with an owner, on the board base: activated, it offers its owner actions
// through the base's action pile and files the particle systems under its object in its object
// pile; loaded, it takes the local user and starts without weight. Other elements make it run
// QuitProprio (weight off, rating -1) or ChangeProprio (weight on) through the action protocol;
// DetermineVmax works out its maximum speed from its rating. Its drive state, written from
// outside, plays the sounds and sets the effects of states 0 to 8; a collision plays a sound and
// moves the board aside by the side it was hit on.
#include "basic_log.h"

class QEL_EXPORT Cbasic_log_Surf_2001403 : public Cbasic_log {
    QEL_COPYABLE_LEVEL(Cbasic_log_Surf_2001403, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier records past the base's share (OnValueChanged keeps the base's key, 4; the
    // action pile names the base's Prendre and Analyser, 1 and 2).
    enum Index : int32_t {
        kLogicActivate = 10, kOnLoad, kOnSave, kOnCollidedBy, kChangeProprio, kQuitProprio, kDetermineVmax, kKind,
        kRideSound,    // drive states 2 and 4, twice
        kTrickSound,   // drive states 3 and 8
        kGlideSound,   // drive states 6 and 7
        kCollisionSound,
        kTableShare,
    };
    // The board's own actions, numbered by their place in the action pile.
    enum Action : int32_t { kQuitProprioAction = 1, kChangeProprioAction, kAnalyserAction, kPrendreAction };

    bool OnValueChanged(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool OnCollidedBy(_UNIPARAM* p);
    virtual bool ChangeProprio(_UNIPARAM* p);
    virtual bool QuitProprio(_UNIPARAM* p);
    virtual bool DetermineVmax(_UNIPARAM* p);

    void InitialValues();

    // Own attributes, in GetVariable's order (the four the base holds are served from its members).
    QelData driveState;     // AID_3_552: drive states 0 to 8
    QelData value2358;      // AID_2_358: AID_1_358 as OnLoad found it
    QelData value698;       // AID_1_698
    QelData value699;       // AID_1_699
    QelData value704;       // AID_1_704
    QelData value121;       // AID_1_121
    QelData value119;       // AID_1_119
    QelData controller;     // AID_CONTROLLER
    QelData value547;       // AID_1_547
    QelData rating;         // AID_1_455: the speed rating
    QelData value111;       // AID_1_111
    QelData value705;       // AID_1_705
    QelData value628;       // AID_1_628
    QelData value336;       // AID_1_336
    QelData value619;       // AID_1_619
    QelData value654;       // AID_1_654
    QelData value477;       // AID_1_477
    QelData value707;       // AID_1_707
    QelData value751;       // AID_1_751
    QelData served733[10];  // AID_1_733 .. AID_1_742, served only
    QelData value719;       // AID_1_719
    QelData value718;       // AID_1_718
    QelData value717;       // AID_1_717
    QelData maxSpeed;       // AID_1_715: DetermineVmax's result
    QelData value716;       // AID_1_716
    QelData pile542;        // AID_4_542
    QelData effects;        // AID_OBJECT_PILE: the particle systems filed at activation
    QelData particles;      // AID_4_557: the particle systems ENUMERATE found
    QelData playerValue;    // AID_PLAYER
    // Script variables.
    QelData player;
    QelData pileSizeAux;
    QelData particleIndex;
    QelData particleCount;
    QelData effectObject;
    QelData bounceX;
    QelData bounceZ;
    QelData motorSound;
    QelData secondSound;
    QelData speedHigh;
    QelData speedLow;
    QelData value623;       // AID_1_623, the level's last member
};
