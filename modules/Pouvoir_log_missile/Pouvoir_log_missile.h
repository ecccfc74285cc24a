#pragma once
// The missile power: the power's shot 1 becomes a homing missile with a particle trail that
// explodes on its target and shrinks it to a third of its size for ten seconds. It extends the
// power in the same object and overrides its LogicActivate and the three missile hooks.
#include "Pouvoir_log.h"

class QEL_EXPORT CPouvoir_log_missile : public CPouvoir_log {
    QEL_COPYABLE_LEVEL(CPouvoir_log_missile, CPouvoir_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes after the power's 33.
    enum MissileIndex : int32_t {
        kLogicActivateKey = 33,
        kActivationMissileKey,
        kDesactivationMissileKey,
        kEffetMissileKey,
        kStopEffet,
        kStopExplose,
        kRegrandit,
        kMissileKind = 40,
        kRegrowthSound = 41,
        kMissileTableShare = 42,
    };
    // A particle system's number (its AID_1_293) gives its role.
    static constexpr int32_t PARTICLES_TRAIL = 1, PARTICLES_EXPLOSION = 2, PARTICLES_REGROWTH = 3;

    bool LogicActivate(_UNIPARAM* p) override;
    bool Activation_missile(_UNIPARAM* p) override;
    bool Desactivation_missile(_UNIPARAM* p) override;
    bool Effet_missile(_UNIPARAM* p) override;
    virtual bool StopEffet(_UNIPARAM* p);
    virtual bool StopExplose(_UNIPARAM* p);
    virtual bool regrandit(_UNIPARAM* p);
    void InitialValues();

    QelData trailParticles;      // AID_1_192
    QelData explosionParticles;  // AID_1_185
    QelData regrowthParticles;   // AID_1_184
    QelData particlePile;        // AID_4_557
    QelData scaleHandle;
    QelData regrowTimer;
    QelData explosionTimer;
    QelData spareValue;
    QelData effectTimer;
    QelData targetScaleX;
    QelData targetScaleY;
    QelData targetScaleZ;
    QelData foundParticles;
    QelData foundIndex;

private:
    void Emit(const QelData& system, double rate);  // FXSETPARAM of the emission rate
    void ScaleTarget(const QelData& factor);        // the target's scale read now, times factor
};
