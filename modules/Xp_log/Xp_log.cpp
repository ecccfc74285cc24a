// The experience star's frame and scripts.
#include "Xp_log.h"

#include <iterator>

#include "effect_routines.h"
#include "qel/values.h"

using C = CXp_log;
using namespace qel::lpi;
using namespace qel::aid;
using qel::Aid;
using qel::ByValue;
using qel::Case;
using qel::InOut;
using qel::NoId;
using qel::NoObject;
using qel::OwnObject;

namespace {
// The same script list yields these places and, further down, kEntries, so a script's place and
// its entry keep the same order.
enum : int32_t { CXP_LOG_SCRIPTS(QEL_SCRIPT_PLACE) };
bool Is(const QelData& v, double n) { return v == QelData(n); }

// The avatar attribute credited for each reward kind, 1 to 5.
constexpr int32_t kCredited[5] = {AID_1_359, AID_1_399, AID_1_318, AID_1_384, AID_1_319};

// The colours of each kind: the star's own (fractions), its particles' and the contrast (0 to 255).
struct Colours {
    double element[3];
    double particle[3];
    double contrast[3];
};
// Indexed by rewardKind - 1. The element row is the particle row divided by 255, so change both
// together: for purple, 168 / 255 is about 0.66.
constexpr Colours kColours[5] = {
    {{0, 1, 0}, {0, 255, 0}, {255, 0, 0}},             // green
    {{0, 0, 1}, {0, 0, 255}, {255, 128, 0}},           // blue
    {{1, 0, 0}, {255, 0, 0}, {0, 255, 0}},             // red
    {{0.66, 0, 0.58}, {168, 0, 150}, {255, 128, 0}},   // purple
    {{1, 0.51, 0.63}, {255, 130, 160}, {0, 255, 0}},   // pink
};
}  // namespace
// Timers, actions and animation ends start scripts by these keys. If the script list is reordered
// without the class's keys, the build stops here instead of a key reaching another script.
static_assert(QEL_SCRIPT_KEY(OnEvent) == C::kOnEvent && QEL_SCRIPT_KEY(Apparition) == C::kApparition &&
              QEL_SCRIPT_KEY(KillMe) == C::kKillMe && QEL_SCRIPT_KEY(CoupeSys) == C::kCoupeSys &&
              QEL_SCRIPT_KEY(HideEtoile) == C::kHideEtoile);

const qel::Entry C::kEntries[] = {CXP_LOG_SCRIPTS(QEL_SCRIPT_ENTRY)};
// Gives members an attribute id, the way AttributeOf and SetAttributeOf address values on an
// object. Members left out, such as the animation handles, get their start values in
// InitialValues.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_ACTION, &C::action},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_4_484, &C::actionPile484},
    {AID_4_485, &C::actionPile485},
    {AID_4_486, &C::actionPile486},
    {AID_4_487, &C::actionPile487},
    {AID_4_493, &C::actionPile493},
    {AID_PILE_ACTION_KID, &C::actionKeys},
    {AID_PILE_ACTION_VALUE, &C::actionValues},
    {AID_4_557, &C::particlePile},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_358, &C::parentObject},
    {AID_CONTROLLER, &C::controller},
    {AID_1_433, &C::enabled},
    {AID_1_511, &C::appeared},
    {AID_1_479, &C::rewardKind},
    {AID_PLAYER, &C::localUser},
    {AID_1_516, &C::rewardAmount},
    {AID_1_475, &C::particle1},
    {AID_1_476, &C::particle2},
    {AID_1_466, &C::particle3},
    {AID_1_478, &C::particle4},
    {AID_1_106, &C::particle5},
    {AID_1_494, &C::returnParent},
    {AID_1_623, &C::auxValue},
};
static_assert(std::size(C::kEntries) == 9 && std::size(C::kAttributes) == 28);
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CXp_log)
QEL_DEFINE_COPY(CXp_log)
QEL_MODULE(Xp_log, CXp_log, UPDATEPARENT, ADDPILE, ENUMERATE, GETPILESIZE, ITERMIN, CHECKPILE, SETPILEINDEX,
           STARTANIMCOLOR, FXSETPARAM, GETUSERSID, RCHECKPILE, HIDE, STARTANIMROTATE, WATCH, PILEENTRY, ISSHOWN,
           FXSHOWHIDE, STARTANIMSCALE, STOPANIMPROC, GETTRACKER, SETPARENT, SETPOSITION, STARTANIMTRANSLATE,
           SOUNDSTART2, STARTLOGIC, STOPLOGIC)

void C::InitialValues() {
    // None of the members set here has an entry in kAttributes; attribute members such as
    // rewardKind and appeared are left alone.
    const QelData zero(0.0);
    collectedIndex = zero;
    lastActionArg2 = lastActionArg1 = NoObject();
    actionKey = NoId();
    colourHandle = rotateHandle = translateHandle = scaleHandle = soundHandle = zero;
    particleCount = particleIndex = foundIndex = zero;
    workValue = NoObject();
    logicVariable = zero;
    playerTracker = NoObject();
}

// Changes only the rate of a system. KillMe and CoupeSys pass 0 to end the output, while AddXp and
// KillMe pass large rates for a burst.
void C::Particles(const QelData& system, double rate) { lpi(FXSETPARAM, system, 0, rate, -1000, -1000, -1000); }

// There is one rotateHandle for whichever spin is running, so a running spin must be stopped
// before the next call or its handle is overwritten.
void C::Spin(double duration, double mode) {
    lpi(STARTANIMROTATE, OwnObject(*this), 0, 1, 0, 360, 1, duration, mode, -1, InOut(rotateHandle), QelData());
}

// ---------------------------------------------------------------- activation and set-up

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, parentObject);
    // One entry goes onto each of the seven action piles, so that the same index describes one
    // action in all of them. A further action needs an entry in each pile as well.
    actionPile493.AddPile(QelData());
    actionPile484.AddPile(QelData());
    actionPile485.AddPile(QelData());
    actionPile486.AddPile(QelData());
    actionPile487.AddPile(QelData(1.0));
    actionKeys.AddPile(key(kApparition));
    actionValues.AddPile(QelData());
    lpi(ENUMERATE, OwnObject(*this), QelData(qel::KID_SYS_PARTICLES, IDT_KID), InOut(particlePile));
    QelData size1, size2;
    lpi(GETPILESIZE, particlePile, InOut(size1), InOut(size2));
    particleCount = size2;
    QelData* slots[5] = {&particle1, &particle2, &particle3, &particle4, &particle5};
    const QelData one(1.0);
    // Each pass takes the system with the smallest number left and blanks it out of the pile.
    for (particleIndex = one; particleIndex < particleCount + one; particleIndex = particleIndex + one) {
        QelData found;
        lpi(ITERMIN, particlePile, Aid(AID_1_293), InOut(found));
        workValue = found;
        const int32_t n = Case(qel::AttributeOf(surface, workValue, AID_1_293));
        // The slot follows the system's own number, not the pass: systems numbered 2 and 5 fill
        // particle2 and particle5 and leave the others as they were. A number outside 1 to 5 fills
        // no slot but is still blanked below.
        if (n >= 1 && n <= 5) *slots[n - 1] = workValue;
        lpi(CHECKPILE, particlePile, particleCount, workValue, InOut(foundIndex));
        // Without the blank, ITERMIN would find the same system on the next pass. The pile is used
        // up by this loop, so later scripts use particle1 to particle5 instead.
        lpi(SETPILEINDEX, InOut(particlePile), foundIndex, NoObject());
    }
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t k = Case(rewardKind);
    // Another kind keeps the colours as they are, and KillMe then credits nothing, though the star
    // can still be taken.
    if (k >= 1 && k <= 5) {
        const Colours& c = kColours[k - 1];
        lpi(STARTANIMCOLOR, OwnObject(*this), 4, 0, 0, 1, QelData(), QelData(), QelData(), QelData(), QelData(),
            c.element[0], c.element[1], c.element[2], QelData(), QelData(), 0.2, 2, 1, InOut(colourHandle), QelData());
        const double* p = c.particle;
        const double* x = c.contrast;
        lpi(FXSETPARAM, particle1, 2, p[0], p[1], p[2], -1000);
        lpi(FXSETPARAM, particle2, 1, p[0], p[1], p[2], -1000);
        lpi(FXSETPARAM, particle2, 2, p[0], p[1], p[2], -1000);
        // particle3 alone mixes two colours: for kind 2 it gets the contrast 255, 128, 0 in
        // parameter 1 and the blue 0, 0, 255 in parameter 2.
        lpi(FXSETPARAM, particle3, 1, x[0], x[1], x[2], -1000);
        lpi(FXSETPARAM, particle3, 2, p[0], p[1], p[2], -1000);
        lpi(FXSETPARAM, particle4, 2, p[0], p[1], p[2], -1000);
        lpi(FXSETPARAM, particle5, 2, p[0], p[1], p[2], -1000);
    }
    QelData user;
    lpi(GETUSERSID, InOut(user));
    localUser = user;
    // An index of 0 means the star is not in the controller's pile; any other value means it was
    // taken.
    lpi(RCHECKPILE, controller, Aid(AID_4_479), kSearchedTaken, OwnObject(*this), InOut(collectedIndex));
    if (!Is(collectedIndex, 0)) {  // taken before: hidden and disabled for good
        enabled = QelData(0.0);
        lpi(HIDE, OwnObject(*this));
        // Leaving here skips the WATCH below, so a star already taken never starts watching the
        // player.
        return true;
    }
    // A star that has not appeared waits hidden for Apparition, which starts the spin itself. One
    // that already has must spin from here, because Apparition does nothing for it.
    if (Is(ByValue(appeared), 0))
        lpi(HIDE, OwnObject(*this));
    else
        Spin(2, 1);
    // The final 1 sets the watch and the 0 in OnEvent drops it. It is set even while the star is
    // hidden, so OnEvent has to check appeared and ISSHOWN itself.
    lpi(WATCH, localUser, OwnObject(*this), 0, -1, 1);
    return true;
}

// ---------------------------------------------------------------- behaviour

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // Only a non-zero action on an enabled star goes on, so setting action back to 0 starts
    // nothing.
    if (!(qel::Arg(p, 0) == Aid(AID_ACTION)) || Is(ByValue(action), 0) || !Is(enabled, 1)) return true;
    // An action number without a key in the pile runs nothing (the shared action protocol).
    qel::shared::RunActionRequest(*this, p, action, actionKeys, actionKey, [this] {
        // The arguments are copied before they are cleared, so the last request's values stay
        // readable in lastActionArg1 and lastActionArg2.
        lastActionArg2 = ByValue(actionArg2);
        lastActionArg1 = ByValue(actionArg1);
        actionArg2 = NoObject();  // plain stores: no change message
        actionArg1 = NoObject();
    });
    return true;
}

bool C::Apparition(_UNIPARAM*) {
    if (!surface) return false;
    // A repeated request stops here, which keeps a second spin from starting over the first.
    if (!Is(appeared, 0)) return true;
    lpi(FXSHOWHIDE, OwnObject(*this), 1, 50, 10, 110, 1000, QelData(), QelData());
    Spin(2, 1);
    appeared = QelData(1.0);
    return true;
}

bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    lpi(ISSHOWN, OwnObject(*this), InOut(workValue));
    if (!(qel::Arg(p, 0) == ByValue(localUser)) || !Is(enabled, 1) || !Is(appeared, 1) || !Is(workValue, 1))
        return true;
    // The watch goes first because the star stays enabled, appeared and shown while it takes off,
    // so the tests above would let a second report start AddXp again.
    lpi(WATCH, localUser, OwnObject(*this), 0, -1, 0);
    AddXp(nullptr);
    return true;
}

// Plays the take-off only; the reward is not credited until KillMe, which the translation calls at
// its end.
bool C::AddXp(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STARTANIMSCALE, OwnObject(*this), 0.1, 0.1, 0.1, 2, 1, 1, InOut(scaleHandle), QelData());
    // The slow spin has to stop while rotateHandle still refers to it, since the faster Spin below
    // stores its own handle there.
    lpi(STOPANIMPROC, OwnObject(*this), 1, InOut(rotateHandle));
    lpi(GETTRACKER, localUser, 101, InOut(playerTracker));
    // Without a tracker the star is attached to the avatar itself, so it follows the player either
    // way.
    lpi(SETPARENT, OwnObject(*this), playerTracker == NoObject() ? localUser : playerTracker);
    lpi(SETPOSITION, OwnObject(*this), 3, 0, 25, -40);
    Spin(0.5, 2);
    // The last argument is the script to run when the movement ends. Without this key the star
    // would never be credited, reported or hidden.
    lpi(STARTANIMTRANSLATE, OwnObject(*this), 0, 150, 0, 2, 2, 1, InOut(translateHandle), key(kKillMe));
    lpi(SOUNDSTART2, key(kTakeOffSound), 50, 50, 100, 0, 0, 0, InOut(soundHandle));
    Particles(particle3, 75000);
    Particles(particle4, 50000);
    return true;
}

bool C::KillMe(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t k = Case(rewardKind);
    if (k >= 1 && k <= 5) {
        // Adds to the total the avatar already has: kind 3 with an amount of 50 and AID_1_318 at
        // 200 stores 250.
        const QelData credited = qel::AttributeOf(surface, localUser, kCredited[k - 1]) + ByValue(rewardAmount);
        qel::SetAttributeOf(surface, localUser, kCredited[k - 1], credited);
    }
    // Reports this star to the controller, the object whose pile OnLoad searches for stars already
    // taken.
    qel::SetAttributeOf(surface, controller, AID_3_479, OwnObject(*this));
    for (const QelData* system : {&particle1, &particle2, &particle3, &particle4}) Particles(*system, 0);
    Particles(particle5, 20000);
    // Both timers repeat, so CoupeSys and HideEtoile each stop their own. The burst of particle5
    // ends after 1000 ms and the star is hidden at 2000, which leaves the last particles a second
    // to fade.
    lpi(STARTLOGIC, key(kCoupeSys), 1000, -1, InOut(logicVariable));
    lpi(STARTLOGIC, key(kHideEtoile), 2000, -1, InOut(logicVariable));
    lpi(SOUNDSTART2, key(kCreditSound), 50, 50, 100, 0, 0, 0, InOut(soundHandle));
    return true;
}

bool C::CoupeSys(_UNIPARAM*) {
    if (!surface) return false;
    Particles(particle5, 0);
    lpi(STOPLOGIC, key(kCoupeSys));
    return true;
}

bool C::HideEtoile(_UNIPARAM*) {
    if (!surface) return false;
    lpi(HIDE, OwnObject(*this));
    // The star hangs on the player since AddXp, so it is handed back to returnParent, after hiding
    // so that the move is not seen.
    lpi(SETPARENT, OwnObject(*this), returnParent);
    lpi(STOPLOGIC, key(kHideEtoile));
    return true;
}
