#pragma once
// The ambience trigger: watches how far the local user is and, by its kind, asks its
// controller for a visual or a sound ambience, or plays a sound of its own (the wave).
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT CTrackerAmbiance_log : public CElementLogique {
    QEL_LEVEL(CTrackerAmbiance_log, CElementLogique)
public:
    // Identifier-table records: record k + 1 holds the key of entry k; the kind comes last.
    enum Index : int32_t {
        kOnValueChanged = 1, kADTracker, kActiveTracker, kDesactiveTracker2, kDesactiveTracker,
        kReActiveTracker, kDetection, kDeclenchementVis, kDeclenchementSon, kDeclenchementWave, kBoucleSon,
        kAttente, kOnLoad, kLogicActivate, kLogicQuit, kKind
    };
    static constexpr int32_t kTableSize = kKind + 1;

    // Trigger kinds (AID_1_431).
    static constexpr int32_t kKindVisual = 1;
    static constexpr int32_t kKindSound = 2;
    static constexpr int32_t kKindWave = 3;

    // Measuring periods and the delayed stop of the wave, in ms.
    static constexpr double kWatchPeriod = 10000;
    static constexpr double kTriggerPeriod = 3000;
    static constexpr double kWaveStopDelay = 15000;
    // The triggers fire this much closer than the distance that hands over to them.
    static constexpr double kFireMargin = 1000;

    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool ADTracker(_UNIPARAM* p);
    virtual bool activeTracker(_UNIPARAM* p);
    virtual bool desactiveTracker2(_UNIPARAM* p);
    virtual bool desactiveTracker(_UNIPARAM* p);
    virtual bool reActiveTracker(_UNIPARAM* p);
    virtual bool detection(_UNIPARAM* p);
    virtual bool declenchementVis(_UNIPARAM* p);
    virtual bool declenchementSon(_UNIPARAM* p);
    virtual bool declenchementWave(_UNIPARAM* p);
    virtual bool boucleSon(_UNIPARAM* p);
    virtual bool attente(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);

    // Attributes.
    QelData action;           // AID_ACTION
    QelData served2534;       // AID_2_534
    QelData actionKeys;       // AID_PILE_ACTION_KID: entry n runs action n
    QelData actionValues;     // AID_PILE_ACTION_VALUE
    QelData posX;             // AID_POS_X
    QelData posY;             // AID_POS_Y
    QelData posZ;             // AID_POS_Z
    QelData parent;           // AID_1_358
    QelData triggerDistance;  // AID_1_541
    QelData controller;       // AID_CONTROLLER
    QelData trackerSwitch;    // AID_1_433: 1 on, 0 off
    QelData triggerKind;      // AID_1_431
    QelData waveSound;        // AID_1_41
    QelData waveVolume;       // AID_1_398
    QelData waveLoop;         // AID_1_581
    QelData loopPeriod;       // AID_CHRONO
    QelData served623;        // AID_1_623
    QelData visualValue;      // AID_1_507
    QelData soundValue;       // AID_1_514
    QelData soundValue468;    // AID_1_468
    QelData soundValue480;    // AID_1_480
    // Script variables.
    QelData actionKey;
    QelData triggerLogicVar;
    QelData userObject;
    QelData triggered;
    QelData distance;
    QelData soundHandle;
    QelData attenteLogicVar;
    QelData boucleSonLogicVar;

private:
    void MeasureDistance();
    bool Within(double margin) const;  // distance <= T - margin
    void StopTriggers();
    void RequestVisualStart();
    void RequestVisualEnd();
    void RequestSound();
    void PlayWave();
    void Write(int32_t aid, const QelData& value);
};
