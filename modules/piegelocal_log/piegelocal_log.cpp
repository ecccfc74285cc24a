// The local trap's frame and scripts.
#include "piegelocal_log.h"

#include <iterator>

#include "qel/values.h"

using C = Cpiegelocal_log;
using namespace qel::lpi;
using namespace qel::aid;
using qel::Aid;
using qel::ByValue;
using qel::Case;
using qel::InOut;
using qel::NoObject;

namespace {
enum : int32_t { CPIEGELOCAL_LOG_SCRIPTS(QEL_SCRIPT_PLACE) };
bool Is(const QelData& v, double n) { return v == QelData(n); }
}  // namespace
// The build stops here if the class constants for these four scripts drift from their keys.
static_assert(QEL_SCRIPT_KEY(OnEvent) == C::kOnEvent && QEL_SCRIPT_KEY(TirDePlacement1) == C::kTirDePlacement1 &&
              QEL_SCRIPT_KEY(TirDePlacement2) == C::kTirDePlacement2 && QEL_SCRIPT_KEY(OnValueChanged) == C::kOnValueChanged);

const qel::Entry C::kEntries[] = {CPIEGELOCAL_LOG_SCRIPTS(QEL_SCRIPT_ENTRY)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_703, &C::trapStateSignal}, {AID_ACTION_ARG2, &C::actionArg2}, {AID_2_51, &C::presenceHalfSize},
    {AID_2_432, &C::actionHalfSize},  {AID_2_556, &C::boxHeight},        {AID_1_358, &C::parentObject},
    {AID_1_703, &C::publishedState},  {AID_1_623, &C::auxValue},
};
static_assert(std::size(C::kEntries) == 9 && std::size(C::kAttributes) == 8);
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cpiegelocal_log)
QEL_DEFINE_COPY(Cpiegelocal_log)
QEL_MODULE(piegelocal_log, Cpiegelocal_log, UPDATEPARENT, GETUSERSID, ISPLAYER, STARTANIMSCALE, SETBOUNDINGBOX, WATCH,
           CHANGEKEYBINDING)

void C::InitialValues() {
    localUser = trapObject = NoObject();
    boxHalfSize = watching = shotArmed = isPlayer = QelData(0.0);
    // Each shot has two key fields that start out equal, so by default both bindings of a shot
    // name the same key.
    keyShot1A = keyShot1B = QelData(17.0);  // Ctrl
    keyShot2A = keyShot2B = QelData(16.0);  // Shift
}

// The argument is written before the request number, so it is already in place when the trap
// reacts to the number. Without withUser, the trap's argument attribute keeps whatever it held
// before.
void C::RequestOnTrap(double request, bool withUser) {
    if (withUser) qel::SetAttributeOf(surface, trapObject, AID_ACTION_ARG2, localUser);
    qel::SetAttributeOf(surface, trapObject, AID_3_557, QelData(request));
}

bool C::HoldsNoTrap() const { return qel::AttributeOf(surface, localUser, AID_1_101) == NoObject(); }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // The parent is refreshed first because the next line copies parentObject into trapObject, the
    // target of every later request, watch and box.
    lpi(UPDATEPARENT, qel::OwnObject(*this));
    trapObject = ByValue(parentObject);
    QelData user;
    lpi(GETUSERSID, InOut(user));
    localUser = user;
    QelData player;
    lpi(ISPLAYER, localUser, InOut(player));
    isPlayer = player;
    return true;
}

// States 0 and 4 each choose their own half size; in any other state the box keeps the last one.
// Does nothing for a user who is not a player.
bool C::DetectionPresence(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(isPlayer, 1)) return true;
    switch (Case(publishedState)) {
        case 0:
            boxHalfSize = ByValue(presenceHalfSize);
            lpi(STARTANIMSCALE, trapObject, 1, 1, 1, 0, 1, 1, QelData(), QelData());  // full size at once
            break;
        case 4: boxHalfSize = ByValue(actionHalfSize); break;
        default: break;
    }
    // The box is symmetric around the trap in x and z: a half size of 50 spans -50 to 50. Only its
    // height comes from boxHeight.
    lpi(SETBOUNDINGBOX, trapObject, -boxHalfSize, QelData(), -boxHalfSize, boxHalfSize, boxHeight, boxHalfSize);
    lpi(WATCH, trapObject, localUser, 0, -1, 1);
    watching = QelData(1.0);
    return true;
}

bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // Only an event whose third argument equals 0 counts, and only while the watch is on.
    if (!(qel::Arg(p, 2) == QelData(0.0)) || !Is(watching, 1)) return true;
    switch (Case(publishedState)) {
        case 0: Saisie(nullptr); break;
        case 4: Action(nullptr); break;
        default: break;
    }
    return true;
}

bool C::Saisie(_UNIPARAM*) {
    if (!surface) return false;
    // A user whose AID_1_101 already names an object sends no request, so nobody picks up a second
    // trap.
    if (HoldsNoTrap()) RequestOnTrap(REQUEST_PICK_UP, true);
    return true;
}

bool C::TirDePlacement1(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(shotArmed, 1)) {
        // Disarming after the request gives one shot per arming: a second key press finds
        // shotArmed at 0 and sends nothing.
        RequestOnTrap(REQUEST_SHOT_LEADER, false);
        shotArmed = QelData(0.0);
    }
    return true;
}

bool C::TirDePlacement2(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(shotArmed, 1)) {
        // Unlike the leader shot, this one passes the local user, since the player ahead can only
        // be found from the shooter's own place.
        RequestOnTrap(REQUEST_SHOT_AHEAD, true);
        shotArmed = QelData(0.0);
    }
    return true;
}

bool C::Action(_UNIPARAM*) {
    if (!surface) return false;
    RequestOnTrap(REQUEST_TOUCH, true);
    return true;
}

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (!Is(isPlayer, 1)) return true;
    if (!(qel::Arg(p, 0) == Aid(AID_3_703))) return true;
    // This must come before the switch: it clears watching and shotArmed, which the cases below
    // may set again. States 2, 3 and 5 therefore end unwatched and disarmed.
    RemoveWatches(nullptr);
    publishedState = ByValue(trapStateSignal);
    switch (Case(publishedState)) {
        case 0:
        case 4: DetectionPresence(nullptr); break;
        case 1:
            // State 1 says only that somebody holds the trap; the keys are armed just for the user
            // whose AID_1_101 names this one.
            if (qel::AttributeOf(surface, localUser, AID_1_101) == trapObject) {
                shotArmed = QelData(1.0);
                lpi(SETBOUNDINGBOX, trapObject, -kArmedHalfSize, QelData(), -kArmedHalfSize, kArmedHalfSize, boxHeight,
                    kArmedHalfSize);
                // No later state change here undoes these bindings; shotArmed is what makes a late
                // key press do nothing.
                lpi(CHANGEKEYBINDING, keyShot1A, key(kTirDePlacement1));
                lpi(CHANGEKEYBINDING, keyShot1B, key(kTirDePlacement1));
                lpi(CHANGEKEYBINDING, keyShot2A, key(kTirDePlacement2));
                lpi(CHANGEKEYBINDING, keyShot2B, key(kTirDePlacement2));
            }
            break;
        default: break;
    }
    return true;
}

bool C::RemoveWatches(_UNIPARAM*) {
    if (!surface) return false;
    // Same call as in DetectionPresence, with a last argument of 0 instead of 1 to end the watch.
    lpi(WATCH, trapObject, localUser, 0, -1, 0);
    watching = shotArmed = QelData(0.0);
    return true;
}
