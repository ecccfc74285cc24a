// The magic effect's frame, its click, the return of a lifted target, the ray and the particles.
#include "Tracker_log_effetmagic.h"

#include "effect_routines.h"
#include "effect_values.h"
#include "numbered_sounds.h"
#include "particle_rate.h"

using C = CTracker_log_effetmagic;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;
using qel::shared::Is;

// Scripts started by key, such as Levitation after the lift or Debloque after the lock time, are
// listed here under the index that key() is given.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, ClicObjet, C::kClicObjet),
    QEL_ENTRY(C, ParticleLaunchITER, C::kParticleLaunchITER),
    QEL_ENTRY(C, LaunchIterEteintParticules, C::kLaunchIterEteintParticules),
    QEL_ENTRY(C, ParticleEteintITER, C::kParticleEteintITER),
    QEL_ENTRY(C, Levitation, C::kLevitation),
    QEL_ENTRY(C, AlignOnParent, C::kAlignOnParent),
    QEL_ENTRY(C, Debloque, C::kDebloque),
    QEL_ENTRY(C, InitRayon, C::kInitRayon),
    QEL_ENTRY(C, HideRayon, C::kHideRayon),
    QEL_ENTRY(C, Bruit, C::kBruit),
};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_491, &C::effectKind},  {AID_1_301, &C::duration},        {AID_CHRONO, &C::lockTime},
    {AID_1_542, &C::particleRate}, {AID_1_309, &C::soundNumber},    {AID_1_246, &C::soundLevel},
    {AID_1_192, &C::liftHeight},  {AID_1_185, &C::parent},          {AID_1_184, &C::value184},
    {AID_1_188, &C::hiddenOnReturn}, {AID_1_189, &C::savedGravity}, {AID_1_432, &C::ray},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.changeMessage = qel::ChangeMessage::Never,
                                              .startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_effetmagic)
QEL_DEFINE_COPY(CTracker_log_effetmagic)
QEL_MODULE_WITH(Tracker_log_effetmagic, CTracker_log_effetmagic, qel::BindingPolicy::IgnoreResult, GETUSERSID,
                SETGRAVITY, CALLBACKONEVENT, ITER, STARTLOGIC, REQUET2, GETPARENT, GETPOSITION, ABS,
                STARTANIMTRANSLATE, RPILEENTRY, STARTANIMTRANSLATE2, SHOW, HUNT, SETPARENT, SETPOSITION,
                STARTANIMROTATE, FXSETPARAM, STOPLOGIC, HIDE, SOUNDSTART2)

void C::InitialValues() {
    // A number, not an object: ClicObjet tells a found target from none by its type, and -1 is its
    // mark for none.
    target = QelData(-1.0);
    locked = loaded = QelData(0.0);
    localUser = QelData();
}

// ---------------------------------------------------------------- loading

// Once in the element's life: the local user, its gravity to give back, the click.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // A repeated load stops here. Reading the gravity again while a kind 102 effect is running
    // could save the changed value as the one to give back.
    if (!Is(loaded, 0)) return true;
    loaded = QelData(1.0);
    localUser = qel::shared::LocalUser(*this);
    savedGravity = QelData();
    lpi(SETGRAVITY, localUser, InOut(savedGravity));
    lpi(CALLBACKONEVENT, OwnObject(*this), 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    return true;
}

bool C::Bruit(_UNIPARAM*) {
    // The sound number is taken from soundCase, so each caller sets that member just before
    // calling.
    return qel::shared::Bruit(*this, soundCase, soundLevel, {.firstSound = kFirstSound, .twoExtraSounds = true});
}

// ---------------------------------------------------------------- the click

bool C::TargetStrayed() {
    // Besides its answer, this method leaves the parent and both positions in members. ClicObjet
    // computes the way back from them, and AlignOnParent later re-attaches the target to this
    // parent.
    lpi(GETPARENT, target, InOut(parent));
    lpi(GETPOSITION, target, 1, InOut(baseValue[BASE_POS_X]), InOut(baseValue[BASE_POS_Y]),
        InOut(baseValue[BASE_POS_Z]));
    lpi(GETPOSITION, parent, 1, InOut(parentX), InOut(parentY), InOut(parentZ));
    const auto absolute = [this](const QelData& v) {
        QelData out;
        lpi(ABS, v, InOut(out));
        return out;
    };
    distX = absolute(parentX - baseValue[BASE_POS_X]);
    distY = absolute(parentY - baseValue[BASE_POS_Y]);
    // soundCase only serves as the third distance here and overwrites any sound number, so a sound
    // must be chosen after this call.
    soundCase = absolute(parentZ - baseValue[BASE_POS_Z]);
    // The three axis distances are added, not measured in a straight line: offsets of 3, 4 and 0
    // count as 7, not 5. A sum equal to the threshold has not strayed.
    return distX + distY + soundCase > QelData(kStrayThreshold);
}

void C::ReadLiftFactor() {
    // parentX changes its meaning here, from the parent's x position to the lift factor
    // LiftWithRay multiplies by. Anything needing the position must use it before this call.
    lpi(RPILEENTRY, target, qel::Aid(AID_4_706), 1, InOut(parentX));
    // A zero factor would cancel the lift and a negative one would turn it downwards, so both
    // become 1.
    if (parentX <= QelData(0.0)) parentX = QelData(1.0);
}

// The lift (Levitation brings it back), its sound and the ray sent hunting the target.
void C::LiftWithRay() {
    step() = QelData(0.0);
    // The lift takes half the duration and Levitation uses the other half for the return: a
    // duration of 4 gives 2 each way. With a height of 100 and a factor of 1.5 the target rises by
    // 150.
    lpi(STARTANIMTRANSLATE2, target, 0, liftHeight * parentX, 0, duration / QelData(2.0), 2, 1, QelData(),
        key(kLevitation));
    soundCase = QelData(kLiftSound);
    Bruit(nullptr);
    lpi(SHOW, InOut(ray));
    // InitRayon is the script named for the end of the hunt; it attaches the ray to this object
    // again and schedules its hiding.
    lpi(HUNT, ray, target, 600, 1000, 3, key(kInitRayon));
    step() = QelData(1.0);
}

void C::Lock() {
    locked = QelData(1.0);
    // lockTime is scaled by 1000 for the timer: 2.5 becomes 2500. Debloque then opens the lock.
    lpi(STARTLOGIC, key(kDebloque), lockTime * QelData(1000.0), -1, QelData());
}

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    // A click during the lock plays the locked sound and asks for Debloque again with the full
    // lock time, but starts no effect.
    if (!Is(locked, 0)) {
        soundCase = QelData(kLockedSound);
        Bruit(nullptr);
        lpi(STARTLOGIC, key(kDebloque), lockTime * QelData(1000.0), -1, QelData());
        return true;
    }
    lpi(ITER, OwnObject(*this), key(kParticleLaunchITER));
    lpi(STARTLOGIC, key(kLaunchIterEteintParticules), duration * QelData(1000.0), -1, QelData());
    // The kind is cut to a whole number for the branches below, while the query receives
    // effectKind uncut.
    const int32_t kind = qel::Case(effectKind);
    if (kind == 101 || kind == 103) {
        // Cleared first so that a query finding nothing cannot leave the previous click's target
        // to be lifted again.
        target = QelData(-1.0);
        lpi(REQUET2, -1, kQueryRange, qel::Aid(AID_1_706), 1, effectKind, 0, QelData(), 0, QelData(), 1, QelData(),
            InOut(target));
        if (target.GetType() == QelData::TYPE_OBJECT) {
            // A target away from its parent is only brought back by this click, by animation for
            // 101 and at once for 103. It is lifted by a click that finds it in place.
            if (TargetStrayed()) {
                step() = QelData(0.0);
                if (kind == 101) {
                    lpi(STARTANIMTRANSLATE, target, parentX - baseValue[BASE_POS_X], parentY - baseValue[BASE_POS_Y],
                        parentZ - baseValue[BASE_POS_Z], 1, 1, 1, QelData(), QelData());
                } else {
                    lpi(SETPARENT, target, parent);
                    lpi(SETPOSITION, target, 5, 0, 0, 0);
                }
                step() = QelData(1.0);
            } else {
                ReadLiftFactor();
                if (kind == 103) {
                    // step() stays at 0 after the rotation; LiftWithRay, which always follows,
                    // sets it back to 1.
                    step() = QelData(0.0);
                    lpi(STARTANIMROTATE, target, 0, 1, 0, 360, 1, duration, 2, 1, QelData(), QelData());
                }
                LiftWithRay();
            }
        }
    } else if (kind == 102) {
        step() = QelData(0.0);
        target = qel::shared::LocalUser(*this);
        // The changed gravity lasts for the effect's duration, until LaunchIterEteintParticules
        // hands back the value saved by OnLoad.
        lpi(SETGRAVITY, target, 100);
        soundCase = soundNumber;
        Bruit(nullptr);
        step() = QelData(1.0);
    }
    // Reached even when no target was found or the kind matches no branch, so every accepted click
    // locks the effect.
    Lock();
    return true;
}

bool C::Debloque(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDebloque));
    locked = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- the lifted target's return

bool C::Levitation(_UNIPARAM*) {
    if (!surface) return false;
    // Both positions are read anew: the target has moved since the click, and parentX holds the
    // lift factor by now. The difference is the way back, so a target at 150 over a parent at 0
    // moves by -150.
    lpi(GETPOSITION, target, 1, InOut(baseValue[BASE_POS_X]), InOut(baseValue[BASE_POS_Y]),
        InOut(baseValue[BASE_POS_Z]));
    lpi(GETPOSITION, parent, 1, InOut(parentX), InOut(parentY), InOut(parentZ));
    step() = QelData(0.0);
    lpi(STARTANIMTRANSLATE, target, parentX - baseValue[BASE_POS_X], parentY - baseValue[BASE_POS_Y],
        parentZ - baseValue[BASE_POS_Z], duration / QelData(2.0), 2, 1, QelData(), key(kAlignOnParent));
    step() = QelData(1.0);
    return true;
}

// Compared exactly: a kind of 101.5 lifted (cut to 101) is not re-attached.
bool C::AlignOnParent(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(effectKind, 101) && !Is(effectKind, 103)) return true;
    lpi(SETPARENT, target, parent);
    step() = QelData(0.0);
    lpi(SETPOSITION, target, 5, 0, 0, 0);
    step() = QelData(1.0);
    lpi(SETPARENT, target, parent);
    return true;
}

// ---------------------------------------------------------------- particles and ray

// The ray, attached while it rests, keeps its own particles.
void C::SetEmitter(const _UNIPARAM* p, const QelData& rate) {
    const QelData& emitter = qel::Arg(p, 0);
    if (emitter == qel::ByValue(ray)) return;
    qel::shared::SetParticleRate(*this, emitter, rate);
}

bool C::ParticleLaunchITER(_UNIPARAM* p) {
    if (!surface) return false;
    // The configured rate is multiplied by 1000, so 0.5 is passed on as 500. ParticleEteintITER
    // walks the same emitters with 0.
    SetEmitter(p, particleRate * QelData(1000.0));
    return true;
}

bool C::ParticleEteintITER(_UNIPARAM* p) {
    if (!surface) return false;
    SetEmitter(p, QelData(0.0));
    return true;
}

bool C::LaunchIterEteintParticules(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kLaunchIterEteintParticules));
    // The same walk that started the particles now visits each emitter with the script that sets
    // its rate to 0.
    lpi(ITER, OwnObject(*this), key(kParticleEteintITER));
    if (Is(effectKind, 102)) {
        target = qel::shared::LocalUser(*this);
        lpi(SETGRAVITY, target, InOut(savedGravity));
    }
    return true;
}

bool C::InitRayon(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInitRayon));
    lpi(SETPARENT, ray, OwnObject(*this));
    lpi(SETPOSITION, ray, 3, 0, 0, 0);
    lpi(HIDE, InOut(hiddenOnReturn));
    // The ray is not hidden on arrival but after kRayHideMs, by HideRayon; the next lift shows it
    // again.
    lpi(STARTLOGIC, key(kHideRayon), kRayHideMs, -1, QelData());
    return true;
}

bool C::HideRayon(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kHideRayon));
    lpi(HIDE, InOut(ray));
    return true;
}
