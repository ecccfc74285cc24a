#pragma once
// The pollution trail: a pollution level that starts after a delay, evolves with the time
// that passes and shows in the object's colour and scale and in its particle system's rate.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cpollutrack_log : public CElementLogique {
    QEL_LEVEL(Cpollutrack_log, CElementLogique)
public:
    // Identifier-table records: record i holds the key of entry i; the kind comes last.
    enum Index : int32_t { kLogicActivate = 0, kOnLoad, kOnValueChanged, kChercheParticle, kPollutrack,
                           kStartPollution, kKind };
    static constexpr int32_t kTableSize = kKind + 1;

    static constexpr double kStartDelay = 60000;  // ms from a clean start to the first level
    static constexpr double kFirstLevel = 0.1;

    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool chercheParticle(_UNIPARAM* p);
    virtual bool pollutrack(_UNIPARAM* p);
    virtual bool startPollution(_UNIPARAM* p);

    // Attributes.
    QelData levelModifier;   // AID_3_460
    QelData evolutionLimit;  // AID_2_460
    QelData evolutionRate;   // AID_2_461
    QelData posX;            // AID_POS_X
    QelData posY;            // AID_POS_Y
    QelData posZ;            // AID_POS_Z
    QelData pollutionLevel;  // AID_1_460, 0 to 100
    QelData startPending;    // AID_1_501: 1 while the start delay runs
    QelData particleObject;  // AID_1_106
    QelData auxValue;        // AID_1_455
    // Script variables.
    QelData elapsedTime;
    QelData lastTime;
    QelData colourFactor;
    QelData colourAnimHandle;
    QelData scaleAnimHandle;
    QelData startTimerValue;
    QelData childType;
    QelData childKind;
    QelData particleRate;

private:
    void ShowLevel();
};
