// The power's frame and its scripts: the firing sequence, its events and the missile hooks.
#include "Pouvoir_log.h"

#include <iterator>

#include "effect_routines.h"
#include "qel/values.h"

using C = CPouvoir_log;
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
enum : int32_t { CPOUVOIR_LOG_SCRIPTS(QEL_SCRIPT_PLACE) };
bool Is(const QelData& v, double n) { return v == QelData(n); }
}  // namespace
// Keys are indexes into the identifier table: a script's place in the list plus kFirstScript.
// Tir_1 stands at place 2 and so has key 4, Prendre at place 22 has key 24. Moving a script in the
// list without changing the Index enum stops the build here.
static_assert(QEL_SCRIPT_KEY(Tir_1) == C::kTir1 && QEL_SCRIPT_KEY(HuntTouche) == C::kHuntTouche &&
              QEL_SCRIPT_KEY(Rate) == C::kRate && QEL_SCRIPT_KEY(Activation_missile) == C::kActivationMissile &&
              QEL_SCRIPT_KEY(Prendre) == C::kPrendre);

const qel::Entry C::kEntries[] = {CPOUVOIR_LOG_SCRIPTS(QEL_SCRIPT_ENTRY)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_92, &C::value3_92},
    {AID_ACTION, &C::actionNumber},
    {AID_ACTION_ARG2, &C::actionArg2},
    {AID_ACTION_ARG1, &C::actionArg1},
    {AID_1_431, &C::shotNumber},
    {AID_1_748, &C::shotTarget},
    {AID_PLAYER, &C::player},
    {AID_1_358, &C::homeParent},
    {AID_1_750, &C::powerState},
    {AID_1_703, &C::handledState},
    {AID_1_573, &C::huntArgument},
    {AID_POS_X, &C::posX},
    {AID_POS_Y, &C::posY},
    {AID_POS_Z, &C::posZ},
    {AID_1_625, &C::flightDistance},
    {AID_1_301, &C::flightDuration},
    {AID_1_240, &C::takeable},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::returnParent},
    {AID_4_493, &C::actionPile493},
    {AID_4_484, &C::actionPile484},
    {AID_4_485, &C::actionPile485},
    {AID_4_486, &C::actionPile486},
    {AID_4_487, &C::actionPile487},
    {AID_PILE_ACTION_KID, &C::actionKeys},
    {AID_PILE_ACTION_VALUE, &C::actionValues},
    {AID_4_749, &C::shotAllowed},
};
// The 23 entries take keys 2 to 24, which is why kKind is 25. One more script would shift the kind
// and the sounds after it, in derived tables too.
static_assert(std::size(C::kEntries) == 23 && std::size(C::kAttributes) == 27);
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CPouvoir_log)
QEL_DEFINE_COPY(CPouvoir_log)
QEL_MODULE(Pouvoir_log, CPouvoir_log, SOUNDSTART2, CHANGEKEYBINDING, PILEENTRY, RGETPILESIZE, RPILEENTRY, SETPARENT,
           GETNETINFO, SHOWOUTPUTTEXT, HUNT, STARTANIMTRANSLATE2, ADDPILE, UPDATEPARENT, GETUSERSID,
           CHANGEMOVINGANIMATIONSPEEDS)

void C::InitialValues() {
    // Sets the script variables; the attributes keep what they hold.
    const QelData zero(0.0);
    translateHandle = soundHandle = netInfo1 = netInfo2 = zero;
    requester = requestArg1 = NoObject();
    requestedKey = NoId();
    pileEntry = NoObject();
    shotFlying = zero;
    targetShot5 = targetShot6 = spareObject = shot4Parent = NoObject();
    firstId = key(kFirstId);
    secondId = key(kSecondId);
    noTarget = pileSizeExtra = pileCount = pileIndex = zero;
}

// ---------------------------------------------------------------- helpers

void C::PlaySound(int32_t soundIndex, double volume1) {
    // One handle serves all the power's sounds, so each start hands over the handle of the sound
    // before it.
    lpi(SOUNDSTART2, key(soundIndex), volume1, 50, 90, 0, 0, 0, InOut(soundHandle));
}

void C::ReadNetInfo() {
    // Both are cleared first, so an answer from an earlier call cannot be taken for this one's.
    netInfo1 = netInfo2 = QelData();
    lpi(GETNETINFO, InOut(netInfo1), InOut(netInfo2));
}

// The flight is given the key of HuntTouche, the script that carries on from the launch to the
// strike.
void C::Hunt() { lpi(HUNT, OwnObject(*this), shotTarget, huntArgument, 6000, 200, key(kHuntTouche)); }

void C::Shoot(int32_t shot, int32_t soundIndex) {
    // A shot needs a power that is armed and not yet fired. Once Declenchement has set
    // handledState to STATE_CHOSEN, further shot keys do nothing, not even a sound.
    if (!Is(handledState, STATE_TAKEN)) return;
    PlaySound(soundIndex);
    // powerState must move ahead of handledState before the call, because Declenchement returns at
    // once when the two are equal.
    powerState = QelData(STATE_CHOSEN);
    shotNumber = QelData(static_cast<double>(shot));
    Declenchement(nullptr);
}

// ---------------------------------------------------------------- firing sequence

bool C::Armement(_UNIPARAM*) {
    // Without a surface a script does nothing and returns false; the same test opens the others.
    if (!surface) return false;
    // Equal states mean the requested step is already carried out, so a repeated load does not
    // bind the keys or play the sound again.
    if (handledState == powerState) return true;
    handledState = QelData(STATE_TAKEN);
    InitTir(nullptr);
    PlaySound(kArmingSound, 80);
    return true;
}

bool C::InitTir(_UNIPARAM*) {
    if (!surface) return false;
    // Keypad 1 to 6 (97 to 102) and the digits 1 to 6 (49 to 54), shot by shot.
    for (int32_t shot = 0; shot < 6; ++shot) {
        // Relies on the six Tir scripts being consecutive in the list: for shot = 2, keys 99 and
        // 51 both get key 6, which is Tir_3.
        lpi(CHANGEKEYBINDING, 97 + shot, key(kTir1 + shot));
        lpi(CHANGEKEYBINDING, 49 + shot, key(kTir1 + shot));
    }
    return true;
}

// The six key scripts differ only in shot number and sound. They return true even when Shoot
// ignores the key.
bool C::Tir_1(_UNIPARAM*) {
    if (!surface) return false;
    Shoot(1, kShotSound);
    return true;
}
bool C::Tir_2(_UNIPARAM*) {
    if (!surface) return false;
    Shoot(2, kShot2Sound);
    return true;
}
bool C::Tir_3(_UNIPARAM*) {
    if (!surface) return false;
    Shoot(3, kShot3Sound);
    return true;
}
bool C::Tir_4(_UNIPARAM*) {
    if (!surface) return false;
    Shoot(4, kShotSound);
    return true;
}
bool C::Tir_5(_UNIPARAM*) {
    if (!surface) return false;
    Shoot(5, kShotSound);
    return true;
}
bool C::Tir_6(_UNIPARAM*) {
    if (!surface) return false;
    Shoot(6, kShotSound);
    return true;
}

bool C::Declenchement(_UNIPARAM*) {
    if (!surface) return false;
    if (handledState == powerState) return true;
    handledState = QelData(STATE_CHOSEN);
    noTarget = QelData(0.0);
    // Entry n of shotAllowed belongs to shot n; a value other than 1 refuses the shot before a
    // target is looked for.
    shotAllowed.PileEntry(Floor(shotNumber), pileEntry);
    if (!Is(pileEntry, 1)) {
        PasPossible(nullptr);
        return true;
    }
    switch (Case(shotNumber)) {
        case 1: {  // the first player of the controller's list other than the local user
            shotTarget = NoObject();
            lpi(RGETPILESIZE, controller, Aid(AID_PLAYER_SLOTS), InOut(pileSizeExtra), InOut(pileCount));
            const QelData one(1.0);
            // Pile positions start at 1, so the last one is pileCount itself. With the list user,
            // rival, rival2, position 1 is skipped as the local user and position 2 gives the
            // target.
            for (pileIndex = one; pileIndex < pileCount + one; pileIndex = pileIndex + one) {
                lpi(RPILEENTRY, controller, Aid(AID_PLAYER_SLOTS), pileIndex, InOut(pileEntry));
                if (!(pileEntry == player)) {
                    shotTarget = ByValue(pileEntry);
                    break;
                }
            }
            // Reached with no target when the list is empty or names only the local user.
            if (shotTarget == NoObject()) {
                noTarget = one;
                PasPossible(nullptr);
            }
            break;
        }
        case 2: shotTarget = NoObject(); break;
        case 3: shotTarget = ByValue(player); break;
        case 4:
            shotTarget = NoObject();
            lpi(SETPARENT, OwnObject(*this), shot4Parent);
            break;
        case 5: shotTarget = ByValue(targetShot5); break;
        case 6: shotTarget = ByValue(targetShot6); break;
        default: break;
    }
    // Shot 1 found nobody: powerState stays at STATE_CHOSEN and the power keeps its parent.
    if (Is(noTarget, 1)) return true;
    // Requested before OnLoad runs, which picks Activation by this value.
    powerState = QelData(STATE_LAUNCHED);
    ReadNetInfo();
    lpi(SETPARENT, OwnObject(*this), NoObject());
    if (Is(netInfo1, 0)) OnLoad(nullptr);  // otherwise the launch waits for the next load
    return true;
}

bool C::PasPossible(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SHOWOUTPUTTEXT, kRefusedText);
    PlaySound(kRefusedSound);
    return true;
}

bool C::Activation(_UNIPARAM*) {
    if (!surface) return false;
    if (handledState == powerState) return true;
    handledState = QelData(STATE_LAUNCHED);
    switch (Case(shotNumber)) {
        case 1:
            Activation_missile(nullptr);
            Hunt();
            break;
        case 2:
            // Only this shot sets the flag, so OnCollidingWith ignores collisions during the
            // homing flights. The translation gets the key of Rate, which clears it.
            shotFlying = QelData(1.0);
            lpi(STARTANIMTRANSLATE2, OwnObject(*this), 0, 0, flightDistance, flightDuration, 1, 1,
                InOut(translateHandle), key(kRate));
            break;
        case 3: Hunt(); break;
        default: break;  // shots 4 to 6 launch without moving
    }
    PlaySound(kLaunchSound);
    qel::SetAttributeOf(surface, player, AID_ACTION, QelData(static_cast<double>(kPlayerLaunchAction)));
    return true;
}

bool C::HuntTouche(_UNIPARAM*) {
    if (!surface) return false;
    // The hook runs while the power is still in its launched state and not yet under its target.
    Desactivation_missile(nullptr);
    powerState = QelData(STATE_HIT);
    ReadNetInfo();
    lpi(SETPARENT, OwnObject(*this), shotTarget);
    // OnLoad leads to Effet here, since powerState is now STATE_HIT.
    if (Is(netInfo1, 0)) OnLoad(nullptr);
    return true;
}

bool C::Rate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SHOWOUTPUTTEXT, kRefusedText);
    PlaySound(kEffectSound);
    // From here a collision no longer counts as a hit.
    shotFlying = QelData(0.0);
    return true;
}

bool C::Effet(_UNIPARAM*) {
    if (!surface) return false;
    if (handledState == powerState) return true;
    handledState = QelData(STATE_HIT);
    const int32_t shot = Case(shotNumber);
    // handledState is already STATE_HIT here, so an unknown shot number counts as handled, without
    // sound or effect.
    if (shot < 1 || shot > 6) return true;
    PlaySound(kEffectSound);
    if (shot == 1) Effet_missile(nullptr);
    return true;
}

// ---------------------------------------------------------------- missile hooks

bool C::Activation_missile(_UNIPARAM*) { return surface != nullptr; }
bool C::Desactivation_missile(_UNIPARAM*) { return surface != nullptr; }

bool C::Effet_missile(_UNIPARAM*) {
    if (!surface) return false;
    // Both states go back together: left unequal, they would read as a step still to be done.
    handledState = QelData(STATE_REST);
    powerState = QelData(STATE_REST);
    lpi(SETPARENT, OwnObject(*this), returnParent);
    return true;
}

// ---------------------------------------------------------------- events

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Describes action 1 with one entry in each of six piles. A further action needs its entry at
    // the same position in all of them.
    actionKeys.AddPile(key(kPrendre));
    actionPile484.AddPile(QelData());
    actionPile485.AddPile(QelData());
    actionPile486.AddPile(QelData());
    actionPile493.AddPile(NoObject());
    actionPile487.AddPile(QelData(1.0));
    lpi(UPDATEPARENT, OwnObject(*this));
    // The default place to go back to after the effect; a later write to the attribute replaces
    // it.
    returnParent = ByValue(homeParent);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, InOut(user));
    // Refreshed before the dispatch, because Activation sends its action to player and a later
    // shot 1 skips that user.
    player = user;
    // States 0 and 2 have no step to resume: a chosen shot is carried on by Shoot itself.
    switch (Case(powerState)) {
        case 1: Armement(nullptr); break;
        case 3: Activation(nullptr); break;
        case 4: Effet(nullptr); break;
        default: break;
    }
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    const QelData self = OwnObject(*this);
    // Each attribute is given its own present value, but through the surface instead of by a plain
    // store. These four are what the sequence needs to resume: both states, the shot and its
    // target.
    self.SetValue(surface, Aid(AID_1_703), handledState);
    self.SetValue(surface, Aid(AID_1_750), powerState);
    self.SetValue(surface, Aid(AID_1_431), shotNumber);
    self.SetValue(surface, Aid(AID_1_748), shotTarget);
    return true;
}

bool C::OnCollidingWith(_UNIPARAM* p) {
    if (!surface) return false;
    if (!Is(qel::Arg(p, 3), kCollisionHit) || !Is(shotFlying, 1)) return true;
    PlaySound(kEffectSound);
    // Effet is not called from here; it runs when OnLoad next finds this state.
    powerState = QelData(STATE_HIT);
    lpi(CHANGEMOVINGANIMATIONSPEEDS, OwnObject(*this), 0);
    lpi(SETPARENT, OwnObject(*this), qel::Arg(p, 0));
    return true;
}

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // An action number without a key in the pile runs nothing (the shared action protocol).
    qel::shared::RunActionRequest(*this, p, actionNumber, actionKeys, requestedKey, [this] {
        // Copied before the two arguments are cleared, since Prendre reads requester afterwards.
        requester = ByValue(actionArg2);
        requestArg1 = ByValue(actionArg1);
        actionArg2 = NoObject();  // plain stores: no change message
        actionArg1 = NoObject();
    });
    return true;
}

bool C::Prendre(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(takeable, 1)) return true;
    // The argument goes before the action number, as the number is what sets off the request: this
    // power too reads its arguments when its number changes.
    qel::SetAttributeOf(surface, requester, AID_ACTION_ARG1, OwnObject(*this));
    qel::SetAttributeOf(surface, requester, AID_ACTION, QelData(1.0));
    powerState = QelData(STATE_TAKEN);
    ReadNetInfo();
    // With netInfo1 at 0 the power is armed at once through OnLoad and Armement; otherwise it is
    // placed under the requester and arming is left to a later load.
    if (Is(netInfo1, 0))
        OnLoad(nullptr);
    else
        lpi(SETPARENT, OwnObject(*this), requester);
    return true;
}
