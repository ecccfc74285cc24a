// The object click effect's frame, its click effects and its particles.
#include "Tracker_log_effetObjet.h"

#include "effect_routines.h"
#include "effect_values.h"
#include "numbered_sounds.h"
#include "particle_rate.h"

using C = CTracker_log_effetObjet;
using namespace qel::aid;
using namespace qel::lpi;
using qel::ByValue;
using qel::InOut;
using qel::OwnObject;
using qel::shared::Is;

// Each method is paired here with its number from Index, and key(kClic) or key(kParticleEnd) hand
// the same numbers to the engine. A method without a row can't be reached by a callback, a timer
// or ITER.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, clic, C::kClic),
    QEL_ENTRY(C, ParticleLaunchITER, C::kParticleLaunchITER),
    QEL_ENTRY(C, ParticleEnd, C::kParticleEnd),
    QEL_ENTRY(C, ParticleEndITER, C::kParticleEndITER),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, Bruit, C::kBruit),
};
// AID_1_623 is the one row that serves no member of this class: it reaches into the base's
// baseValue array, the slot that busy() returns. The frame test keeps its own copy of these rows,
// so a row added or removed here has to change there too.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_793, &C::effectType},
    {AID_1_568, &C::growH},
    {AID_1_556, &C::growV},
    {AID_1_573, &C::duration},
    {AID_1_542, &C::param542},
    {AID_1_309, &C::soundNumber},
    {AID_1_301, &C::soundLevel},
    {AID_1_720, &C::state},
    {AID_1_721, &C::particleRate},
    {AID_1_722, &C::value722},
    {AID_1_724, &C::value724},
    {AID_1_725, &C::value725},
    {AID_NET_EVENT, &C::netEvent},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_723, &C::clickSwitch},
    {AID_CLICK, &C::clickObject},
    {AID_CLICK_2, &C::clickObject2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_4_542, &C::animationPile},
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_4_493, &C::actionPile493},
    {AID_4_484, &C::actionPile484},
    {AID_4_485, &C::actionPile485},
    {AID_4_486, &C::actionPile486},
    {AID_4_487, &C::actionPile487},
    {AID_PILE_ACTION_VALUE, &C::actionValuePile},
    {AID_PILE_ACTION_KID, &C::actionKeyPile},
};

// The table share of 32 covers the numbers up to 31: the entries 2 to 8, the kind 9 and the sounds
// 10 to 31. Another sound record would need a larger share.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.startLogic = qel::StartLogicRule::StartIdle,
                                              .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_effetObjet)
QEL_DEFINE_COPY(CTracker_log_effetObjet)
QEL_MODULE_WITH(Tracker_log_effetObjet, CTracker_log_effetObjet, qel::BindingPolicy::IgnoreResult, GETUSERSID,
                CALLBACKONEVENT, GETSCALE, STARTANIMSCALE, STARTLOGIC, ITER, PILEENTRY, STARTANIM2, SETPESANT,
                STARTANIMTRANSLATE2, FXSETPARAM, STOPLOGIC, SOUNDSTART2)

void C::InitialValues() {
    scaleX = scaleY = scaleZ = QelData(1.0);
    localUser = QelData(0.0);
    for (QelData& v : spare21) v = QelData(0.0);
    animExtra = QelData(0.0);
    for (QelData& v : spare34) v = QelData(0.0);
}

// ---------------------------------------------------------------- loading

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    // A load may find the state still at 1 from a running effect. Without this reset Accept would
    // go on refusing clicks until ParticleEnd ran.
    state = QelData(0.0);
    // An empty switch compares equal to 0, so an element whose AID_1_723 was never written
    // registers its click as well. With another value clic still runs when called by its key.
    if (Is(clickSwitch, 0))
        lpi(CALLBACKONEVENT, OwnObject(*this), 0, 1, key(kClic), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    return true;
}

// The change messages of its kind-3 attributes reach it and change nothing.
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// The parameter block is not read, which is why clic can pass nullptr. A number without a record
// plays nothing.
bool C::Bruit(_UNIPARAM*) { return qel::shared::Bruit(*this, soundNumber, soundLevel, {.firstSound = kFirstSound}); }

// ---------------------------------------------------------------- the click

bool C::Accept() {
    // Test and set in one step: a refused click leaves the state alone, and an accepted one blocks
    // those that follow until ParticleEnd or a load writes 0.
    if (!Is(state, 0)) return false;
    state = QelData(1.0);
    return true;
}

// Leaves the target scale in scaleX, scaleY and scaleZ for ScaleAnimation, so it has to run first.
// With growth 50 and 25, a current scale of (2, 4, 6) becomes (3, 5, 9), while a start from 1
// gives (1.5, 1.25, 1.5).
void C::GrowFrom(bool currentScale) {
    if (currentScale)
        lpi(GETSCALE, localUser, InOut(scaleX), InOut(scaleY), InOut(scaleZ));
    else
        scaleX = scaleY = scaleZ = QelData(1.0);
    const QelData one(1.0), hundred(100.0);
    scaleX = scaleX * (one + ByValue(growH) / hundred);
    scaleY = scaleY * (one + ByValue(growV) / hundred);
    scaleZ = scaleZ * (one + ByValue(growH) / hundred);
}

void C::ScaleAnimation(const QelData& seconds, double mode, const QelData& extra) {
    lpi(STARTANIMSCALE, localUser, scaleX, scaleY, scaleZ, seconds, mode, extra, QelData(), QelData());
}

// ITER runs the entry behind iterKey on the emitters of its own object, and each run finds its
// emitter as argument 0.
void C::Particles(int32_t iterKey) { lpi(ITER, OwnObject(*this), key(iterKey)); }

// The duration is in seconds and the timer in milliseconds: 2 becomes 2000. ParticleEnd stops the
// timer by this same key.
void C::EndTimer() { lpi(STARTLOGIC, key(kParticleEnd), duration * QelData(1000.0), -1, QelData()); }

// The entry is rounded down, so 2.7 plays entry 2. When the pile has no such entry, animation
// keeps its former value and that one is played again.
void C::PlayAnimation(const QelData& entry) {
    animationPile.PileEntry(qel::Floor(entry), animation);
    lpi(STARTANIM2, animation, 1, 0, 1, 1, 0, QelData(), QelData(), animExtra);
}

bool C::clic(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0);
    switch (qel::Case(effectType)) {
    case 1:
    case 2:
    case 3:
    case 4: {
        const int32_t type = qel::Case(effectType);
        if (!Accept()) return true;
        GrowFrom(type <= 2);
        busy() = QelData(0.0);
        // Types 1 and 3 scale with mode 2, types 2 and 4 with mode 10 and param542. Type 4 reaches
        // its scale after half the duration, yet EndTimer below still waits for all of it.
        if (type == 1 || type == 3)
            ScaleAnimation(duration, 2, one);
        else
            ScaleAnimation(type == 4 ? duration / QelData(2.0) : duration, 10, param542);
        Bruit(nullptr);
        if (type >= 3) Particles(kParticleLaunchITER);
        busy() = one;
        EndTimer();
        return true;
    }
    // No guard, state, sound or timer here, so each click plays the pair again, even with the
    // state at 1.
    case 10:
        PlayAnimation(param542);
        PlayAnimation(param542 + QelData(10.0));
        return true;
    case 20:
        if (!Accept()) return true;
        busy() = QelData(0.0);
        Bruit(nullptr);
        Particles(kParticleLaunchITER);
        busy() = one;
        EndTimer();
        return true;
    case 30:
        // A toggle: weightless and lifted with particles, then weighted and falling without.
        lpi(SETPESANT, localUser, state);
        busy() = QelData(0.0);
        lpi(SETPESANT, localUser, state);
        // The state still holds its value from before the click: 0 means the user is down and goes
        // up now. It is flipped only at the end, because SETPESANT and this test both need the old
        // value.
        if (Is(state, 0)) {
            lpi(STARTANIMTRANSLATE2, localUser, 0, growV, 0, duration, 3, 1, QelData(), QelData());
            Particles(kParticleLaunchITER);
        } else {
            Particles(kParticleEndITER);
        }
        Bruit(nullptr);
        busy() = one;
        state = one - state;
        return true;
    default:
        return true;
    }
}

// ---------------------------------------------------------------- particles

bool C::ParticleLaunchITER(_UNIPARAM* p) {
    if (!surface) return false;
    // The rate attribute counts in thousands: 2.5 sets 2500.
    qel::shared::SetParticleRate(*this, qel::Arg(p, 0), particleRate * QelData(1000.0));
    return true;
}

bool C::ParticleEndITER(_UNIPARAM* p) {
    if (!surface) return false;
    qel::shared::SetParticleRate(*this, qel::Arg(p, 0), QelData(0.0));
    return true;
}

// Ends types 1 to 4 and 20. Types 1 and 2 lit no emitters, but putting them out again does no harm
// to the sequence. The state goes back to 0 last, and from then on Accept lets a click through.
bool C::ParticleEnd(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kParticleEnd));
    busy() = QelData(0.0);
    Particles(kParticleEndITER);
    busy() = QelData(1.0);
    state = QelData(0.0);
    return true;
}
