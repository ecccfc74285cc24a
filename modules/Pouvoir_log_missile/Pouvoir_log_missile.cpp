// The missile power's frame and its seven scripts.
#include "Pouvoir_log_missile.h"

#include <iterator>

#include "qel/values.h"

using C = CPouvoir_log_missile;
using namespace qel::lpi;
using namespace qel::aid;
using qel::Aid;
using qel::Case;
using qel::InOut;
using qel::NoObject;
using qel::OwnObject;

// Scripts 33 to 39 of the identifier table. The power registers its hooks under keys of its own as
// well, and as the hooks are virtual, either key reaches the override here.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivateKey),
    QEL_ENTRY(C, Activation_missile, C::kActivationMissileKey),
    QEL_ENTRY(C, Desactivation_missile, C::kDesactivationMissileKey),
    QEL_ENTRY(C, Effet_missile, C::kEffetMissileKey),
    QEL_ENTRY(C, StopEffet, C::kStopEffet),
    QEL_ENTRY(C, StopExplose, C::kStopExplose),
    QEL_ENTRY(C, regrandit, C::kRegrandit),
};
// The order sets the attribute numbers, which go on from the power's 27: the trail is number 28,
// the controller 31 and the pile 32.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_192, &C::trailParticles},
    {AID_1_185, &C::explosionParticles},
    {AID_1_184, &C::regrowthParticles},
    {AID_CONTROLLER, &C::controller},  // the power's own member, served again
    {AID_4_557, &C::particlePile},
};
static_assert(std::size(C::kEntries) == 7 && std::size(C::kAttributes) == 5);
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kMissileKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kMissileTableShare}};
QEL_DEFINE_LEVEL(CPouvoir_log_missile)
QEL_DEFINE_COPY(CPouvoir_log_missile)
QEL_MODULE(Pouvoir_log_missile, CPouvoir_log_missile, ENUMERATE, GETPILESIZE, ITERMIN, CHECKPILE, SETPILEINDEX,
           FXSETPARAM, SOUNDSTART2, GETSCALE, STARTANIMSCALE, STARTLOGIC, STOPLOGIC, SETPARENT)

namespace {
constexpr double kTrailRate = 100000, kBurstRate = 10000;
// The first two delays both count from the hit, the third from the start of the regrowth. The
// burst thus ends at 1 s, the target regrows at 10 s and the sparkle ends at 10.5 s.
constexpr int32_t kExplosionMs = 1000, kShrunkMs = 10000, kSparkleMs = 500;
}  // namespace

// Handles and timers start as the number zero because their first use already passes them in as
// well as out. The three pile counters belong to the power and are shared with it.
void C::InitialValues() {
    const QelData zero(0.0);
    scaleHandle = regrowTimer = explosionTimer = spareValue = effectTimer = zero;
    targetScaleX = targetScaleY = targetScaleZ = zero;
    foundParticles = NoObject();
    pileCount = pileSizeExtra = pileIndex = zero;
    foundIndex = zero;
}

// A rate of zero turns a system off but leaves its member set, so a later shot can start it again.
void C::Emit(const QelData& system, double rate) { lpi(FXSETPARAM, system, 0, rate, -999, -999, -999); }

// The factor applies to the scale read at the time of the call, not to a stored original. A target
// at 2, 3, 4 goes to 0.667, 1, 1.333 with a third, and a later factor of 3 brings it back.
void C::ScaleTarget(const QelData& factor) {
    lpi(GETSCALE, shotTarget, InOut(targetScaleX), InOut(targetScaleY), InOut(targetScaleZ));
    lpi(STARTANIMSCALE, shotTarget, factor * targetScaleX, factor * targetScaleY, factor * targetScaleZ, 1, 1, 1,
        InOut(scaleHandle), QelData());
}

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(ENUMERATE, OwnObject(*this), QelData(qel::KID_SYS_PARTICLES, IDT_KID), InOut(particlePile));
    pileSizeExtra = pileCount = QelData();
    lpi(GETPILESIZE, particlePile, InOut(pileSizeExtra), InOut(pileCount));
    const QelData one(1.0);
    // Each pass takes the system with the smallest number left and blanks it out of the pile.
    for (pileIndex = one; pileIndex < pileCount + one; pileIndex = pileIndex + one) {
        // Emptied so that the search does not start from the system of the pass before.
        foundParticles = QelData();
        lpi(ITERMIN, particlePile, Aid(AID_1_293), InOut(foundParticles));
        // A number without a role, such as 7, is skipped here but still blanked below. If two
        // systems share a number, the later one found replaces the earlier.
        switch (Case(qel::AttributeOf(surface, foundParticles, AID_1_293))) {
            case PARTICLES_TRAIL: trailParticles = foundParticles; break;
            case PARTICLES_EXPLOSION: explosionParticles = foundParticles; break;
            case PARTICLES_REGROWTH: regrowthParticles = foundParticles; break;
            default: break;
        }
        lpi(CHECKPILE, particlePile, pileCount, foundParticles, InOut(foundIndex));
        // Blanking keeps the pile's length, so the loop's bound stays right, and the next search
        // finds the next number up. Numbers 3, 1, 7, 2 come out as 1, 2, 3, 7.
        lpi(SETPILEINDEX, InOut(particlePile), foundIndex, NoObject());
    }
    return true;
}

bool C::Activation_missile(_UNIPARAM*) {
    if (!surface) return false;
    Emit(trailParticles, kTrailRate);
    return true;
}

bool C::Desactivation_missile(_UNIPARAM*) {
    if (!surface) return false;
    Emit(trailParticles, 0);
    return true;
}

bool C::Effet_missile(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kEffectSound), 50, 50, 90, 0, 0, 0, InOut(soundHandle));
    Emit(explosionParticles, kBurstRate);
    ScaleTarget(QelData(1.0) / QelData(3.0));
    // The started script stops this timer itself, so the member must keep its value until then.
    lpi(STARTLOGIC, key(kStopExplose), kExplosionMs, -1, InOut(explosionTimer));
    lpi(STARTLOGIC, key(kStopEffet), kShrunkMs, -1, InOut(effectTimer));
    return true;
}

bool C::StopExplose(_UNIPARAM*) {
    if (!surface) return false;
    Emit(explosionParticles, 0);
    lpi(STOPLOGIC, explosionTimer);
    return true;
}

bool C::StopEffet(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, effectTimer);
    Emit(regrowthParticles, kBurstRate);
    lpi(STARTLOGIC, key(kRegrandit), kSparkleMs, -1, InOut(regrowTimer));
    ScaleTarget(QelData(3.0));
    lpi(SOUNDSTART2, key(kRegrowthSound), 50, 50, 90, 0, 0, 0, InOut(soundHandle));
    // Both states go to rest together, so that rest counts as already handled and the power can be
    // taken again.
    handledState = QelData(STATE_REST);
    powerState = QelData(STATE_REST);
    // Since the hit the power has been a child of its target; this takes it off.
    lpi(SETPARENT, OwnObject(*this), returnParent);
    return true;
}

bool C::regrandit(_UNIPARAM*) {
    if (!surface) return false;
    Emit(regrowthParticles, 0);
    lpi(STOPLOGIC, regrowTimer);
    return true;
}
