// The trap's frame (tables, starting values) and its scripts.
#include "piege_log.h"

#include <iterator>

#include "qel/values.h"


using C = Cpiege_log;
using namespace qel::lpi;
using namespace qel::aid;
using qel::Aid;
using qel::ByValue;
using qel::Case;
using qel::Floor;
using qel::InOut;
using qel::NoId;
using qel::NoObject;
using qel::OwnObject;

namespace {
// Runs a trap through its states: at rest, held, shot, armed or flying, exploding, acting, and
// back to rest. OnValueChanged starts pick-up, shot or arrival from a numbered request; after
// that, timers and HUNT call the next script by its key. SetState publishes each change, and the
// guards read that published value, so a state is set before later steps depend on it.
// LogicActivate has to fill the four particle groups before OnLoad or ShowGroup can use them.
// RegenerePiege is the common way back from refusals, failures and finished actions.
enum : int32_t { CPIEGE_LOG_SCRIPTS(QEL_SCRIPT_PLACE) };
}  // namespace
// Timers, HUNT and ITER are given these constants as keys, so they must match the places in the
// script list. Inserting a script in the middle without renumbering stops the build here.
// AffichPiege at 29 pins the end of the list.
static_assert(QEL_SCRIPT_KEY(RegenerePiege) == C::kRegenerePiege && QEL_SCRIPT_KEY(Armement) == C::kArmement &&
              QEL_SCRIPT_KEY(FinAction) == C::kFinAction && QEL_SCRIPT_KEY(MiParcours) == C::kMiParcours &&
              QEL_SCRIPT_KEY(ArriveeMissile) == C::kArriveeMissile && QEL_SCRIPT_KEY(FinExplosion) == C::kFinExplosion &&
              QEL_SCRIPT_KEY(TrouverDebitsSP) == C::kTrouverDebitsSP && QEL_SCRIPT_KEY(CheckParent) == C::kCheckParent &&
              QEL_SCRIPT_KEY(DelaiPose) == C::kDelaiPose && QEL_SCRIPT_KEY(AffichPiege) == 29);

const qel::Entry C::kEntries[] = {CPIEGE_LOG_SCRIPTS(QEL_SCRIPT_ENTRY)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_557, &C::actionRequest},     {AID_ACTION_ARG2, &C::actionArgument}, {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},              {AID_POS_Z, &C::posZ},                 {AID_1_431, &C::trapKind},
    {AID_1_358, &C::currentParent},     {AID_1_240, &C::value1_240},           {AID_1_703, &C::publishedState},
    {AID_1_360, &C::returnParent},      {AID_1_707, &C::value1_707},           {AID_1_751, &C::value1_751},
    {AID_1_523, &C::objective},         {AID_CONTROLLER, &C::controller},      {AID_1_301, &C::actionDuration},
    {AID_1_556, &C::elementOffsetY},    {AID_1_569, &C::mountOffsetY},         {AID_1_568, &C::elementOffsetZ},
    {AID_1_570, &C::mountOffsetZ},      {AID_1_573, &C::huntArgument},         {AID_1_455, &C::value1_455},
    {AID_PLAYER_SLOTS, &C::playerSlots}, {AID_4_192, &C::emittersGroup1},      {AID_4_708, &C::ratesGroup1},
    {AID_4_185, &C::emittersGroup2},    {AID_4_709, &C::ratesGroup2},          {AID_RANKING, &C::emittersGroup3},
    {AID_4_710, &C::ratesGroup3},       {AID_4_188, &C::emittersGroup4},       {AID_4_711, &C::ratesGroup4},
    {AID_4_550, &C::soundPile},         {AID_4_634, &C::soundHandlePile},      {AID_4_400, &C::foundEmitters},
    {AID_4_401, &C::foundRates},        {AID_1_494, &C::netRelay},
};
// Entries run from 0 to 29, hence 30. A row added to or dropped from either table must be matched
// here.
static_assert(std::size(C::kEntries) == 30 && std::size(C::kAttributes) == 35);
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cpiege_log)
QEL_DEFINE_COPY(Cpiege_log)
QEL_MODULE(piege_log, Cpiege_log, UPDATEPARENT, ISFANTOME, STOPANIMPROC, HUNT, SETPARENT, SETPOSITION, STARTANIMROTATE,
           SETFANTOME, PILEENTRY, SOUNDSTOP, SOUNDSTART2, SETPILEINDEX, STOPLOGIC, TIME, STARTLOGIC, SETPESANT,
           GETTRACKER, ADDPILE, STARTANIMTRANSLATE2, NETSETVALUE, ISPLAYER, GETPOSITION, RPILEENTRY, RGETPILESIZE,
           RCHECKPILE, SHOW, ITER, CLEANPILE, GETPILESIZE, FXSETPARAM, TYPEOBJET, FXGETPARAM, SETFRICTION, DTEMPS)

namespace {
bool Is(const QelData& v, double n) { return v == QelData(n); }
const QelData kOne(1.0);

// Member pointers rather than data, so one constant table serves every trap through this->*. The
// two piles run in parallel: entry i of rates belongs to entry i of emitters.
struct Group {
    QelData C::*emitters;
    QelData C::*rates;
};
constexpr Group kGroups[4] = {{&C::emittersGroup1, &C::ratesGroup1},
                              {&C::emittersGroup2, &C::ratesGroup2},
                              {&C::emittersGroup3, &C::ratesGroup3},
                              {&C::emittersGroup4, &C::ratesGroup4}};

// The sound each group plays when it is shown: whether it has one, loop, mode, time (ms).
struct GroupSound {
    double wanted, loop, mode, time;
};
// Indexed by group - 1. Group 3 alone both has a sound and loops it, so it is the group whose
// handle is kept and later stopped; group 4 is silent.
constexpr GroupSound kGroupSounds[4] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 1000}, {0, 1, 0, 0}};
constexpr int32_t kPickUpSound = 4;  // entry of soundPile played at a pick-up
}  // namespace

// Resets script variables only; nothing listed in kAttributes is touched, so attribute values
// survive this call.
void C::InitialValues() {
    const QelData zero(0.0);
    currentEmitter = groupTracker = attachParent = target = stateTracker = holder = NoObject();
    currentRate = loopCounter = slotIndex = pileCount = pileSizeExtra = particleGroup = trapState = zero;
    lookupResult = objectiveFixed = soundMode = onMount = deployTime = zero;
    ghostFlag = kOne;
}

// ---------------------------------------------------------------- helpers

void C::SetState(double state) {
    trapState = QelData(state);
    // Publishes the value just stored. Guards elsewhere test publishedState, so trapState should
    // not be changed without this call.
    ChangementEtat(nullptr);
}

// The group travels in particleGroup because the two scripts take no argument; it stays set after
// the call.
void C::ShowGroup(double group, bool show) {
    particleGroup = QelData(group);
    if (show)
        MontrerParticules(nullptr);
    else
        CacherParticules(nullptr);
}

void C::SelectGroup(const QelData& selector, bool withRates) {
    const int32_t g = Case(selector);
    // A selector outside 1 to 4 leaves the found piles as they were.
    if (g < 1 || g > 4) return;
    foundEmitters = this->*kGroups[g - 1].emitters;
    if (withRates) foundRates = this->*kGroups[g - 1].rates;
}

// Calls step once per emitter of foundEmitters, so SelectGroup comes first. The step finds its
// emitter in currentEmitter and its place in loopCounter; it must not change loopCounter, nor may
// a caller use it for an outer loop. A count of 3 gives places 1, 2, 3, and an empty pile gives no
// step.
template <class Step>
void C::WalkGroup(Step step) {
    pileSizeExtra = pileCount = QelData();
    lpi(GETPILESIZE, foundEmitters, InOut(pileSizeExtra), InOut(pileCount));
    for (loopCounter = kOne; loopCounter < pileCount + kOne; loopCounter = loopCounter + kOne) {
        foundEmitters.PileEntry(Floor(loopCounter), currentEmitter);
        step();
    }
}

bool C::RidesMount(const QelData& who) const {
    const QelData mount = qel::AttributeOf(surface, who, AID_PLAYER_MOUNT);
    // Both tests are needed: the attribute may hold something that is not an object, or an object
    // value that stands for none.
    return mount.GetType() == QelData::TYPE_OBJECT && !(mount == NoObject());
}

void C::LetHolderGo() {
    // The holder's own mark is cleared while holder still names it; reversing the two lines would
    // lose the address.
    qel::SetAttributeOf(surface, holder, AID_1_101, NoObject());
    holder = NoObject();
}

// ---------------------------------------------------------------- life cycle, states, requests

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, OwnObject(*this));
    // Remembers where the trap hangs at activation. RegenerePiege returns it there, so
    // currentParent is refreshed first and copied before anything moves the trap.
    returnParent = ByValue(currentParent);
    ChercherLesParticules(nullptr);
    // An objective already present at activation counts as fixed, and GetObjectif then leaves it
    // alone.
    if (!(objective == NoObject())) objectiveFixed = kOne;
    // Five empty places, enough for the sounds of the groups and the pick-up sound at place 4,
    // which are written by index.
    for (loopCounter = QelData(0.0); loopCounter < QelData(5.0); loopCounter = loopCounter + kOne)
        soundHandlePile.PileAppend(QelData());  // behind the handles a former activation left
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // SetState sends the state through this tracker, so it is fetched before RegenerePiege makes
    // the first publication.
    lpi(GETTRACKER, OwnObject(*this), 5, InOut(stateTracker));
    lpi(SETFANTOME, OwnObject(*this), -1, -1, -1, 1);
    FantomiseParticules(nullptr);
    lpi(SETPESANT, OwnObject(*this), 0);
    InitialisePiege(nullptr);
    RegenerePiege(nullptr);
    return true;
}

bool C::InitialisePiege(_UNIPARAM*) {
    if (!surface) return false;
    ShowGroup(4, true);
    return true;
}

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // Arguments are written as separate attributes, so the request number is the one change that
    // starts work; it should be written after its argument.
    if (!(qel::Arg(p, 0) == Aid(AID_3_557))) return true;  // the argument's own change does nothing
    switch (Case(actionRequest)) {
        case 1:
            // A trap that is held, shot or exploding ignores the request, so a second player
            // cannot take it from the first.
            if (Is(publishedState, STATE_REST)) {
                target = ByValue(actionArgument);
                Saisie(nullptr);
            }
            break;
        case 2:
            // Kind 2 needs an objective before the shot. Request 2 takes it from the head of the
            // ranking, request 4 from the place ahead of the player in the argument.
            if (Is(trapKind, 2)) GetObjectif(nullptr);
            TirDePlacement(nullptr);
            break;
        case 3:
            // The arrival comes with its victim in the argument, which replaces the objective held
            // so far. ArriveeMissile still checks the state, so an untimely request does nothing
            // more.
            objective = ByValue(actionArgument);
            ArriveeMissile(nullptr);
            break;
        case 4:
            if (Is(trapKind, 2)) GetObjectif2(nullptr);
            TirDePlacement(nullptr);
            break;
        default: break;
    }
    actionArgument = NoObject();  // a plain store: no change message
    return true;
}

bool C::ChangementEtat(_UNIPARAM*) {
    if (!surface) return false;
    publishedState = trapState;
    // publishedState is the copy this trap's guards read; the same value also goes out through the
    // tracker under AID_3_703.
    lpi(NETSETVALUE, stateTracker, Aid(AID_3_703), trapState, -1);
    return true;
}

bool C::Armement(_UNIPARAM*) {
    if (!surface) return false;
    SetState(STATE_ARMED);
    FinDeploiement(nullptr);
    // The script ends its own timer, which turns a repeating start into a single delay of 1000 ms.
    // FinAction, MiParcours and FinExplosion do likewise.
    lpi(STOPLOGIC, key(kArmement));
    return true;
}

bool C::FinDeploiement(_UNIPARAM*) {
    if (!surface) return false;
    // DelaiPose measures the laid time from this moment, so it is taken before that timer starts.
    lpi(TIME, InOut(deployTime));
    lpi(STARTLOGIC, key(kDelaiPose), 5000, -1, QelData());
    lpi(SETPESANT, OwnObject(*this), 0);
    BroadcastPosition(nullptr);
    return true;
}

bool C::Action(_UNIPARAM*) {
    if (!surface) return false;
    SetState(STATE_ACTING);
    if (Is(trapKind, 1)) ShowGroup(1, false);
    ShowGroup(3, true);
    ActionPerso(nullptr);
    // The hold on the victim lasts for actionDuration, an attribute, and FinAction then releases
    // it.
    lpi(STARTLOGIC, key(kFinAction), actionDuration, -1, QelData());
    return true;
}

// Reached from its own timer after an action, or directly from DelaiPose when a laid trap has
// waited too long. Both ways release the friction, hide group 3 and put the trap back at rest.
bool C::FinAction(_UNIPARAM*) {
    if (!surface) return false;
    FinActionPerso(nullptr);
    ShowGroup(3, false);
    RegenerePiege(nullptr);
    lpi(STOPLOGIC, key(kFinAction));
    return true;
}

// Draws nothing: it reports whether there is a surface. Saisie calls it, and it holds the last
// place in the script list.
bool C::AffichPiege(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- pick-up, rescue, regeneration

bool C::Saisie(_UNIPARAM*) {
    if (!surface) return false;
    // Without a target nothing is marked or moved, and the trap stays at rest, ready for another
    // request.
    if (target == NoObject()) return true;
    // The link is kept on both sides: the target's attribute names the trap and holder names the
    // target. LetHolderGo undoes both.
    qel::SetAttributeOf(surface, target, AID_1_101, OwnObject(*this));
    holder = ByValue(target);
    AffichPiege(nullptr);
    lpi(SETPARENT, OwnObject(*this), qel::AttributeOf(surface, target, AID_2_101));
    lpi(SETPOSITION, OwnObject(*this), 5, 0, 0, 0);
    SetState(STATE_HELD);
    // Emptied first so that a missing entry is seen as empty below and not as the sound of an
    // earlier call.
    soundId = QelData();
    soundPile.PileEntry(kPickUpSound, soundId);
    if (!soundId.IsEmpty()) {
        soundHandlePile.PileEntry(kPickUpSound, soundHandle);
        lpi(SOUNDSTOP, InOut(soundHandle));
        soundMode = soundTime = soundLoop = QelData(0.0);
        lpi(SOUNDSTART2, soundId, 50, 50, 100, 0, soundMode, soundTime, InOut(soundHandle));
        lpi(SETPILEINDEX, InOut(soundHandlePile), kPickUpSound, QelData());  // a one-shot handle is not kept
    }
    return true;
}

// Ends flight and chase, hangs the trap back on returnParent and restores its resting look. It can
// be called from any state and is the last word of many failed paths. It does not touch holder or
// objective, so a caller that must release the holder does that itself.
bool C::RegenerePiege(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPANIMPROC, OwnObject(*this), 9, InOut(translateHandle));
    // Called with no object to chase and no script key, this replaces the chase begun in
    // MiParcours, whose arrival would otherwise still call ArriveeMissile.
    lpi(HUNT, OwnObject(*this), NoObject(), 0, 600, 50, NoId());
    lpi(SETPARENT, OwnObject(*this), returnParent);
    lpi(SETPOSITION, OwnObject(*this), 5, 0, 0, 0);
    SetState(STATE_REST);
    // Groups 1 to 3 belong to shot, explosion and action, and group 4 to rest. Hiding the first
    // three also stops the looping sound of group 3.
    ShowGroup(1, false);
    ShowGroup(2, false);
    ShowGroup(3, false);
    ShowGroup(4, true);
    // The handle is kept because TirDePlacement needs it to stop the turning when the trap is
    // fired or laid.
    lpi(STARTANIMROTATE, OwnObject(*this), 0, 1, 0, 360, 1, 2, 1, -1, InOut(rotateHandle), QelData());
    lpi(SETFANTOME, OwnObject(*this), -1, -1, -1, 1);
    return true;
}

bool C::RescuePiege(_UNIPARAM*) {
    if (!surface) return false;
    lpi(UPDATEPARENT, OwnObject(*this));
    ghostFlag = QelData();
    lpi(ISFANTOME, OwnObject(*this), -1, -1, -1, InOut(ghostFlag));
    // The trap returns to rest when its parent is the object in the holder's AID_2_451, or when
    // ISFANTOME reports 0. Any other case leaves it as it is.
    if (ByValue(currentParent) == qel::AttributeOf(surface, holder, AID_2_451) || Is(ghostFlag, 0))
        RegenerePiege(nullptr);
    return true;
}

// ---------------------------------------------------------------- shot and flight

bool C::PositionnerSurElement(_UNIPARAM*) {
    if (!surface) return false;
    // Uses target and onMount, which the caller sets beforehand. The mount is chosen only if it is
    // wanted and exists; otherwise the trap hangs on tracker 1 of the target, or on the target
    // itself when that tracker is missing, with the element offsets.
    if (RidesMount(target) && Is(onMount, 1)) {
        lpi(SETPARENT, OwnObject(*this), qel::AttributeOf(surface, target, AID_PLAYER_MOUNT));
        lpi(SETPOSITION, OwnObject(*this), 5, 0, mountOffsetY, mountOffsetZ);
    } else {
        lpi(GETTRACKER, target, 1, InOut(attachParent));
        if (attachParent == NoObject()) attachParent = ByValue(target);
        lpi(SETPARENT, OwnObject(*this), attachParent);
        lpi(SETPOSITION, OwnObject(*this), 5, 0, elementOffsetY, elementOffsetZ);
    }
    return true;
}

bool C::TirDePlacement(_UNIPARAM*) {
    if (!surface) return false;
    // Kind 1 can be laid without an objective. Kind 2 needs an objective that is an object and has
    // a mount; if not, the trap goes back to rest and no shot begins.
    const bool allowed = Is(trapKind, 1) || (objective.GetType() == QelData::TYPE_OBJECT && !(objective == NoObject()) &&
                                             !(qel::AttributeOf(surface, objective, AID_PLAYER_MOUNT) == NoObject()));
    if (!allowed) {
        RegenerePiege(nullptr);
        return true;
    }
    SetState(STATE_SHOT);
    // Borrowed for the placing: PositionnerSurElement works on target, and at launch that has to
    // be the holder. The fired case replaces it with the objective.
    target = ByValue(holder);
    onMount = kOne;
    // The launch point: on the holder's mount at (0, 100, 0), whatever the trap's own offsets.
    savedMountOffsetY = ByValue(mountOffsetY);
    // The offsets are attributes read by PositionnerSurElement, so they are swapped for this one
    // call and put back after it, or the later placing on the victim would use the launch height.
    // A holder without a mount gets the element offsets instead.
    mountOffsetY = QelData(100.0);
    savedMountOffsetZ = ByValue(mountOffsetZ);
    mountOffsetZ = QelData(0.0);
    PositionnerSurElement(nullptr);
    mountOffsetY = ByValue(savedMountOffsetY);
    mountOffsetZ = ByValue(savedMountOffsetZ);
    lpi(STOPANIMPROC, OwnObject(*this), 1, InOut(rotateHandle));
    ShowGroup(4, false);
    ShowGroup(1, true);
    ShowGroup(2, false);
    BroadcastPosition(nullptr);
    switch (Case(trapKind)) {
        case 1:  // laid: it stays where it was placed and arms itself a second later
            lpi(SETPARENT, OwnObject(*this), NoObject());
            lpi(STARTLOGIC, key(kArmement), 1000, -1, QelData());
            break;
        case 2: {  // fired: it leaves from above the holder, moves off, then homes on its objective
            target = ByValue(objective);
            lpi(SETPESANT, OwnObject(*this), 0);
            const QelData mount = qel::AttributeOf(surface, holder, AID_PLAYER_MOUNT);
            // The order makes the launch point: hang on the mount or holder, move to 100 above it,
            // then let go of the parent so the flight is free of the holder's movement.
            lpi(SETPARENT, OwnObject(*this), mount == NoObject() ? holder : mount);
            lpi(SETPOSITION, OwnObject(*this), 5, 0, 100, 0);
            lpi(SETPARENT, OwnObject(*this), NoObject());
            translateHandle = QelData();
            lpi(STARTANIMTRANSLATE2, OwnObject(*this), 0, 0, 4000, 0.9, 1, 1, InOut(translateHandle), QelData());
            lpi(STARTLOGIC, key(kMiParcours), 1000, -1, QelData());
            // Objective and holder go out through netRelay here because LetHolderGo clears the
            // holder a few lines later.
            lpi(NETSETVALUE, netRelay, Aid(AID_1_523), target, 1);
            lpi(NETSETVALUE, netRelay, Aid(AID_3_283), holder, 1);
            break;
        }
        default: break;
    }
    LetHolderGo();
    return true;
}

bool C::MiParcours(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMiParcours));
    // The missile has flown freely for 1000 ms; now it homes on the objective, and HUNT is given
    // ArriveeMissile as the script for the arrival.
    lpi(HUNT, OwnObject(*this), objective, huntArgument, 0, 200, key(kArriveeMissile));
    return true;
}

bool C::ArriveeMissile(_UNIPARAM*) {
    if (!surface) return false;
    // An arrival may come from HUNT and from request 3. The first one moves the state to
    // exploding, so a second finds neither state and returns without effect.
    if (!Is(publishedState, STATE_SHOT) && !Is(publishedState, STATE_ARMED)) return true;
    SetState(STATE_EXPLODING);
    lpi(SETPESANT, OwnObject(*this), 0);
    ShowGroup(1, false);
    ShowGroup(2, true);
    lpi(HUNT, OwnObject(*this), NoObject(), 0, 600, 50, NoId());
    lookupResult = QelData();
    lpi(ISPLAYER, objective, InOut(lookupResult));
    // The effect goes on only for an objective with a result of 0 or more from ISPLAYER and a
    // mount of its own. Anything else ends in RegenerePiege after the explosion state was
    // published.
    if (lookupResult >= QelData(0.0) && !(qel::AttributeOf(surface, objective, AID_PLAYER_MOUNT) == NoObject())) {
        target = ByValue(objective);
        onMount = kOne;
        PositionnerSurElement(nullptr);
        // The explosion shows for 1000 ms before FinExplosion hides it and starts the action on
        // the victim.
        lpi(STARTLOGIC, key(kFinExplosion), 1000, -1, QelData());
    } else {
        RegenerePiege(nullptr);
    }
    return true;
}

bool C::FinExplosion(_UNIPARAM*) {
    if (!surface) return false;
    ShowGroup(2, false);
    lpi(STOPLOGIC, key(kFinExplosion));
    Action(nullptr);
    return true;
}

bool C::BroadcastPosition(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPOSITION, OwnObject(*this), 1, InOut(readX), InOut(readY), InOut(readZ));
    // Writes back the position just read, in the same mode 1, so the trap does not move; the call
    // is made for the setting itself.
    lpi(SETPOSITION, OwnObject(*this), 1, readX, readY, readZ);
    return true;
}

// ---------------------------------------------------------------- objectives and parent check

bool C::GetObjectif(_UNIPARAM*) {
    if (!surface) return false;
    if (controller == NoObject() || !Is(objectiveFixed, 0)) return true;
    // Two steps: the ranking gives a slot number, and that slot gives the object. If the first
    // place holds 3, entry 3 of AID_4_702 becomes the objective. A slot of 0 keeps the former one.
    lpi(RPILEENTRY, controller, Aid(AID_RANKING), 1, InOut(slotIndex));
    if (slotIndex > QelData(0.0)) lpi(RPILEENTRY, controller, Aid(AID_4_702), slotIndex, InOut(objective));
    return true;
}

bool C::GetObjectif2(_UNIPARAM*) {
    if (!surface) return false;
    if (controller == NoObject()) return true;
    lpi(RGETPILESIZE, controller, Aid(AID_4_702), InOut(pileSizeExtra), InOut(pileCount));
    // Finds the slot of the player in actionArgument, then the place of that slot in the ranking.
    // OnValueChanged clears the argument only after this has run.
    lpi(RCHECKPILE, controller, Aid(AID_4_702), pileCount, actionArgument, InOut(slotIndex));
    lpi(RCHECKPILE, controller, Aid(AID_RANKING), pileCount, slotIndex, InOut(lookupResult));
    // The place before is wanted: rank 4 reads entry 3. Rank 1, or a smaller result, is raised to
    // 2 so that entry 1 is read and never entry 0.
    if (lookupResult <= kOne) lookupResult = QelData(2.0);
    lpi(RPILEENTRY, controller, Aid(AID_RANKING), lookupResult - kOne, InOut(slotIndex));
    if (slotIndex > QelData(0.0))
        lpi(RPILEENTRY, controller, Aid(AID_4_702), slotIndex, InOut(objective));
    else
        objective = NoObject();
    return true;
}

bool C::CheckParent(_UNIPARAM*) {
    if (!surface) return false;
    const QelData holderClass(KID_HOLDER_CLASS, IDT_KID);
    if (Is(publishedState, STATE_HELD)) {
        lpi(UPDATEPARENT, OwnObject(*this));
        lpi(TYPEOBJET, currentParent, InOut(objectType), InOut(objectSubtype));
        // The parent may itself be a part of the holder, so one level higher is tried.
        // UPDATEPARENT on the parent comes first, since its AID_1_358 is what is read.
        if (!(objectType == holderClass)) {
            lpi(UPDATEPARENT, currentParent);
            lpi(TYPEOBJET, qel::AttributeOf(surface, currentParent, AID_1_358), InOut(objectType),
                InOut(objectSubtype));
        }
        if (!(objectType == holderClass)) RegenerePiege(nullptr);
    }
    // If the check above sent the trap back, its state is now rest and this part is skipped.
    if (!Is(publishedState, STATE_REST) && !(controller == NoId())) {
        // A non-zero AID_1_174 on the controller lets the trap carry on. At 0 the holder is
        // released first, then the trap returns to rest.
        if (!Is(qel::AttributeOf(surface, controller, AID_1_174), 0)) return true;
        if (!(holder == NoObject())) LetHolderGo();
        RegenerePiege(nullptr);
    }
    return true;
}

// ---------------------------------------------------------------- particle groups and sounds

bool C::ChercherLesParticules(_UNIPARAM*) {
    if (!surface) return false;
    for (loopCounter = kOne; loopCounter < QelData(5.0); loopCounter = loopCounter + kOne) {
        lpi(GETTRACKER, OwnObject(*this), loopCounter, InOut(groupTracker));
        lpi(SHOW, InOut(groupTracker));
        // ITER calls TrouverDebitsSP with the objects of this tracker, and that script appends to
        // the two found piles. They are copied to the group and then emptied, or the next group
        // would begin with this one's emitters.
        lpi(ITER, groupTracker, key(kTrouverDebitsSP));
        const int32_t g = Case(loopCounter);
        this->*kGroups[g - 1].emitters = foundEmitters;
        this->*kGroups[g - 1].rates = foundRates;
        lpi(CLEANPILE, InOut(foundEmitters));
        lpi(CLEANPILE, InOut(foundRates));
    }
    return true;
}

bool C::TrouverDebitsSP(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData object = qel::Arg(p, 0);
    lpi(TYPEOBJET, object, InOut(objectType), InOut(objectSubtype));
    // Objects that are not particle systems are skipped before either pile grows, which keeps
    // emitter i and rate i together.
    if (!(objectType == QelData(qel::KID_SYS_PARTICLES, IDT_KID))) return true;
    foundEmitters.PileAppend(object);  // the group keeps the tracker's order
    // Cleared so that a failed reading cannot store the rate of the previous emitter.
    currentRate = readX = readY = readZ = QelData();
    lpi(FXGETPARAM, object, 0, InOut(currentRate), InOut(readX), InOut(readY), InOut(readZ));
    foundRates.PileAppend(currentRate);
    return true;
}

bool C::CacherParticules(_UNIPARAM*) {
    if (!surface) return false;
    SelectGroup(particleGroup, false);
    // Group 3 has the looping sound, which would go on after its particles vanish; its handle is
    // emptied so that it is not stopped twice.
    if (Is(particleGroup, 3)) {
        soundHandlePile.PileEntry(3, soundHandle);
        lpi(SOUNDSTOP, InOut(soundHandle));
        lpi(SETPILEINDEX, InOut(soundHandlePile), particleGroup, QelData());
    }
    // Hiding means a rate of 0. The original rates stay in the group's pile, from which
    // MontrerParticules restores them.
    WalkGroup([this] { lpi(FXSETPARAM, currentEmitter, 0, 0, -200, -1, -1); });
    return true;
}

bool C::MontrerParticules(_UNIPARAM*) {
    if (!surface) return false;
    // Rates are fetched too, because the walk below reads each emitter's rate from foundRates by
    // the same place.
    SelectGroup(particleGroup, true);
    const int32_t g = Case(particleGroup);
    if (g >= 1 && g <= 4) {
        soundWanted = QelData(kGroupSounds[g - 1].wanted);
        soundLoop = QelData(kGroupSounds[g - 1].loop);
        soundTime = QelData(kGroupSounds[g - 1].time);
        soundMode = QelData(kGroupSounds[g - 1].mode);
    }
    if (Is(soundWanted, 1)) {
        soundId = QelData();
        soundPile.PileEntry(Floor(particleGroup), soundId);
        if (!soundId.IsEmpty()) {
            // The sound left by an earlier showing is stopped first, so showing a group twice does
            // not play its loop twice.
            soundHandlePile.PileEntry(Floor(particleGroup), soundHandle);
            lpi(SOUNDSTOP, InOut(soundHandle));
            lpi(SOUNDSTART2, soundId, 50, 50, 100, soundLoop, soundMode, soundTime, InOut(soundHandle));
            // Only a loop needs stopping later. Group 3 stores its handle, while groups 1 and 2
            // store an empty value.
            lpi(SETPILEINDEX, InOut(soundHandlePile), particleGroup, Is(soundLoop, 1) ? soundHandle : QelData());
        }
    }
    WalkGroup([this] {
        foundRates.PileEntry(Floor(loopCounter), currentRate);
        // Kind 1 uses the rate read at activation and other kinds twice that: a stored 50 is set
        // as 50 or as 100. The stored value itself is not changed, so repeated showings do not add
        // up.
        lpi(FXSETPARAM, currentEmitter, 0, Is(trapKind, 1) ? currentRate : QelData(2.0) * currentRate, -200, -1, -1);
    });
    return true;
}

bool C::FantomiseParticules(_UNIPARAM*) {
    if (!surface) return false;
    // Counts with slotIndex because WalkGroup uses loopCounter; sharing it would upset the outer
    // loop.
    for (slotIndex = kOne; slotIndex < QelData(5.0); slotIndex = slotIndex + kOne) {
        SelectGroup(slotIndex, false);
        WalkGroup([this] {
            lpi(SETFANTOME, currentEmitter, -1, -1, -1, 1);
            lpi(SETPESANT, currentEmitter, 0);
        });
    }
    return true;
}

// ---------------------------------------------------------------- hold on the victim, laid-trap delay

bool C::ActionPerso(_UNIPARAM*) {
    if (!surface) return false;
    // Friction is set on what touches the ground: the mount if the victim rides one, else the
    // victim. The last argument is 1 here and 0 in FinActionPerso, which picks its object by the
    // same rule.
    lpi(SETFRICTION, RidesMount(objective) ? qel::AttributeOf(surface, objective, AID_PLAYER_MOUNT) : objective, -1, 0,
        0, 1);
    return true;
}

bool C::FinActionPerso(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETFRICTION, RidesMount(objective) ? qel::AttributeOf(surface, objective, AID_PLAYER_MOUNT) : objective, -1, 0,
        0, 0);
    return true;
}

bool C::DelaiPose(_UNIPARAM*) {
    if (!surface) return false;
    lpi(DTEMPS, 1, deployTime, InOut(elapsedTime));
    // Checked every 5000 ms, so a laid trap ends at the first tick past the limit and not at the
    // limit itself. An elapsed time equal to the limit still waits for the next tick.
    if (elapsedTime > QelData(kLaidTrapLimit)) {
        FinAction(nullptr);
        lpi(STOPLOGIC, key(kDelaiPose));
    }
    return true;
}
