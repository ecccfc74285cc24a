// The surf board with an owner: its tables, start-up, the owner actions through the base's
// action pile, the maximum speed, the drive states and collisions.
#include "basic_log_Surf_2001403.h"

#include <initializer_list>

#include "board_ride.h"
#include "effect_routines.h"
#include "pile_walk.h"

using C = Cbasic_log_Surf_2001403;
using namespace qel::aid;
using namespace qel::lpi;

// Runs the surf board from start-up through its owner's actions to its drive states and
// collisions. LogicActivate adds the owner actions to the base's action pile and copies the
// particles found into effects; OnLoad takes the local user. Later requests arrive as attribute
// changes in OnValueChanged, which runs the requested action first and then, for a drive state,
// changes sounds and effects. Drive states and collisions both keep their sound's handle in
// motorSound. The scripts answer false and do nothing while there is no surface.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate), QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),               QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged),
    QEL_ENTRY(C, OnCollidedBy, C::kOnCollidedBy),   QEL_ENTRY(C, ChangeProprio, C::kChangeProprio),
    QEL_ENTRY(C, QuitProprio, C::kQuitProprio),     QEL_ENTRY(C, DetermineVmax, C::kDetermineVmax),
};
// The ids go partly to the base's members, such as the two action piles, and partly to the board's
// own. AID_1_455 is the rating DetermineVmax reads and AID_1_715 the speed it writes, so both its
// input and its result can be reached by id.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_552, &C::driveState},
    {AID_1_358, &qel::At<&C::basicMember, C::aid358Value>},
    {AID_2_358, &C::value2358},
    {AID_1_693, &qel::At<&C::basicMember, C::aid693Value>},
    {AID_1_698, &C::value698},               {AID_1_699, &C::value699},
    {AID_1_704, &C::value704},               {AID_1_121, &C::value121},
    {AID_1_119, &C::value119},               {AID_CONTROLLER, &C::controller},
    {AID_1_547, &C::value547},               {AID_1_455, &C::rating},
    {AID_1_111, &C::value111},               {AID_1_705, &C::value705},
    {AID_1_628, &C::value628},               {AID_1_336, &C::value336},
    {AID_1_619, &C::value619},               {AID_1_654, &C::value654},
    {AID_1_477, &C::value477},               {AID_1_707, &C::value707},
    {AID_1_751, &C::value751},
    {AID_1_733, &qel::At<&C::served733, 0>}, {AID_1_734, &qel::At<&C::served733, 1>},
    {AID_1_735, &qel::At<&C::served733, 2>}, {AID_1_736, &qel::At<&C::served733, 3>},
    {AID_1_737, &qel::At<&C::served733, 4>}, {AID_1_738, &qel::At<&C::served733, 5>},
    {AID_1_739, &qel::At<&C::served733, 6>}, {AID_1_740, &qel::At<&C::served733, 7>},
    {AID_1_741, &qel::At<&C::served733, 8>}, {AID_1_742, &qel::At<&C::served733, 9>},
    {AID_1_719, &C::value719},               {AID_1_718, &C::value718},
    {AID_1_717, &C::value717},               {AID_1_715, &C::maxSpeed},
    {AID_1_716, &C::value716},
    {AID_PILE_ACTION_KID, &qel::At<&C::basicMember, C::actionKeyPile>},
    {AID_PILE_ACTION_VALUE, &qel::At<&C::basicMember, C::actionValuePile>},
    {AID_4_542, &C::pile542},                {AID_OBJECT_PILE, &C::effects},
    {AID_4_557, &C::particles},              {AID_PLAYER, &C::playerValue},
    {AID_1_623, &C::value623},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log_Surf_2001403)
QEL_DEFINE_COPY(Cbasic_log_Surf_2001403)
QEL_MODULE(basic_log_Surf_2001403, Cbasic_log_Surf_2001403, ADDPILE, ENUMERATE, GETPILESIZE, PILEENTRY, SETPILEINDEX,
           BLOCKUSER, GETUSERSID, UPDATEPARENT, SETPESANT, SETCAMVIBRPARAMS, SOUNDSTOP, FXSETPARAM, SOUNDSTART,
           STARTANIMTRANSLATE2)

namespace {
constexpr double kRideRate = 50000;  // effects 1 and 2 in drive states 2 and 4
constexpr double kBounce = 50;       // how far a collision moves the board
}  // namespace

void C::InitialValues() {
    player = effectObject = qel::NoObject();
    pileSizeAux = particleIndex = particleCount = bounceX = bounceZ = motorSound = secondSound = QelData(0.0);
    // With 150 and 50 the span is 100, so a point of rating is worth 10 in DetermineVmax.
    speedHigh = QelData(150.0);
    speedLow = QelData(50.0);
}

// ---------------------------------------------------------------- start-up

// The owner actions go behind whatever the action pile holds, in their order: on an empty pile
// QuitProprio is action 1, ChangeProprio 2, Analyser 3 and Prendre 4.
bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // References, so that the appends below reach the base's own piles and not copies of them.
    QelData& keys = basicMember[actionKeyPile];
    QelData& values = basicMember[actionValuePile];
    // The place in this list decides an action's number. If the pile already held two entries,
    // QuitProprio would be action 3 and not 1, and a second run of this script would add the four
    // once more behind the first.
    for (int32_t index : std::initializer_list<int32_t>{kQuitProprio, kChangeProprio, Cbasic_log::kAnalyser,
                                                         Cbasic_log::kPrendre})
        keys.PileAppend(key(index));
    // One value for each key above, matched by position: 0 for QuitProprio and ChangeProprio, 2000
    // for Analyser, 400 for Prendre. An action added to one list needs its entry in the other, or
    // the pairs behind it shift.
    for (double value : {0.0, 0.0, 2000.0, 400.0}) values.PileAppend(QelData(value));
    lpi(ENUMERATE, qel::OwnObject(*this), QelData(qel::KID_SYS_PARTICLES, IDT_KID), qel::InOut(particles));
    // The count has to follow the enumeration that fills particles and come before the walk, which
    // takes particleCount as its limit.
    qel::shared::CountPile(*this, particles, pileSizeAux, particleCount);
    // Puts each particle into effects at the index it has in particles, with effectObject holding
    // the current one. The drive states later set the rates of entries 1 and 2 of effects.
    qel::shared::WalkPile(particles, particleIndex, particleCount, effectObject,
                          [&] { lpi(SETPILEINDEX, qel::InOut(effects), particleIndex, effectObject); });
    lpi(BLOCKUSER, 2);
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    player = qel::shared::LocalUser(*this);
    playerValue = player;
    lpi(UPDATEPARENT, qel::OwnObject(*this));
    // Takes over what the base holds for AID_1_358 at load; no other script here renews value2358.
    value2358 = qel::ByValue(basicMember[aid358Value]);
    // The user is asked for again after UPDATEPARENT, and this second answer goes to playerValue
    // alone; player keeps the first.
    playerValue = qel::shared::LocalUser(*this);
    lpi(BLOCKUSER, 4);
    lpi(BLOCKUSER, 2);
    // The same setting QuitProprio makes, so a loaded board starts as one without an owner's
    // change, until ChangeProprio sets it to 1.
    lpi(SETPESANT, qel::OwnObject(*this), 0);
    return true;
}

bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- owner actions and speed

bool C::QuitProprio(_UNIPARAM*) {
    if (!surface) return false;
    // -1 lies below the rating of 0 that gives speedLow: DetermineVmax would make 50 - 0.1 * 100 =
    // 40 of it. The speed itself stays as it is until that script runs.
    rating = QelData(-1.0);
    lpi(SETPESANT, qel::OwnObject(*this), 0);
    return true;
}

bool C::ChangeProprio(_UNIPARAM*) {
    if (!surface) return false;
    // The counterpart of QuitProprio for this setting; the rating is left as it stands.
    lpi(SETPESANT, qel::OwnObject(*this), 1);
    return true;
}

// From speedLow at rating 0, by a tenth of the span per point; nothing bounds it.
bool C::DetermineVmax(_UNIPARAM*) {
    if (!surface) return false;
    const QelData span = speedHigh - speedLow;
    const QelData tenth = qel::ByValue(rating) / QelData(10.0);
    // With the initial speeds a rating of 5 gives 50 + 0.5 * 100 = 100, 10 gives 150 and 20 gives
    // 250.
    maxSpeed = speedLow + tenth * span;
    return true;
}

// ---------------------------------------------------------------- requests, drive states, collisions

// An action request runs the board's action of that number (the request's arguments go to the
// base's run members); then, for a drive state, the sounds and effects of the new state.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // Runs before the test for a drive state, so every change reported here passes through it. The
    // number requested is looked up by position in the key pile that LogicActivate filled.
    qel::shared::RunActionRequest(*this, p, basicMember[actionNumber], basicMember[actionKeyPile],
                                  basicMember[runKey], [&] {
                                      // The arguments are copied before their slots are emptied;
                                      // in the other order the action would receive NoObject
                                      // twice.
                                      basicMember[runArg1] = qel::ByValue(basicMember[actionArg1]);
                                      basicMember[runArg2] = qel::ByValue(basicMember[actionArg2]);
                                      basicMember[actionArg1] = qel::NoObject();
                                      basicMember[actionArg2] = qel::NoObject();
                                  });
    if (!(qel::Arg(p, 0) == qel::Aid(AID_3_552))) return true;
    // Comes before the switch, so the shake ends on any change of drive state, even one that has
    // no case below.
    lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    // Stops both sounds but leaves the handles in their members; state 0 clears them itself, and
    // the other states write a new one over motorSound.
    const auto stopSounds = [&] {
        lpi(SOUNDSTOP, qel::InOut(motorSound));
        lpi(SOUNDSTOP, qel::InOut(secondSound));
    };
    const auto rideEffects = [&](double rate) {
        for (int32_t n : {1, 2}) qel::shared::board::SetRate(*this, effects, effectObject, n, rate);
    };
    switch (qel::Case(driveState)) {
        case 0:
            // The sounds are stopped first because the stop needs the handles that the next line
            // sets to 0.
            stopSounds();
            motorSound = secondSound = QelData(0.0);
            rideEffects(0);
            break;
        case 2:
        case 4:
            // The old sounds must stop before the new ones start, since SOUNDSTART writes its
            // handle over the one needed to stop them.
            stopSounds();
            lpi(SOUNDSTART, key(kRideSound), 10, 50, 95, 1, qel::InOut(motorSound));
            lpi(SOUNDSTART, key(kRideSound), 85, 50, 95, 1, qel::InOut(secondSound));
            rideEffects(kRideRate);
            break;
        case 3:
        case 8:
            // States 3 and 8 run one sound and leave the effects alone: entered from state 2, the
            // rates stay at 50000 until state 0 sets them to 0.
            stopSounds();
            lpi(SOUNDSTART, key(kTrickSound), 40, 50, 95, 0, qel::InOut(motorSound));
            break;
        case 6:
        case 7:
            // As with 3 and 8, a single sound replaces the ride's two and the effect rates are not
            // touched.
            stopSounds();
            lpi(SOUNDSTART, key(kGlideSound), 50, 50, 95, 1, qel::InOut(motorSound));
            break;
        default: break;  // 1 keeps everything; 5 and states outside 0 to 8 only stop the shake
    }
    return true;
}

// The collision's side (value 3) picks the bounce: 0 along +x, 1 along -x, 4 along +z; any
// other side repeats the last one.
bool C::OnCollidedBy(_UNIPARAM* p) {
    if (!surface) return false;
    // The handle goes into motorSound, so the next drive state that stops the sounds stops this
    // one too.
    lpi(SOUNDSTART, key(kCollisionSound), 10, 50, 100, 1, qel::InOut(motorSound));
    switch (qel::Case(qel::Arg(p, 3))) {
        // Each known side sets both axes, so nothing is left over from the collision before: side
        // 0 followed by side 4 moves the board by (0, 0, 50) and not by (50, 0, 50).
        case 0: bounceX = QelData(kBounce), bounceZ = QelData(0.0); break;
        case 1: bounceX = QelData(-kBounce), bounceZ = QelData(0.0); break;
        case 4: bounceX = QelData(0.0), bounceZ = QelData(kBounce); break;
        default: break;
    }
    // If the first collision comes from an unlisted side, both bounces are still the 0 of
    // InitialValues and the offsets are all 0.
    lpi(STARTANIMTRANSLATE2, qel::OwnObject(*this), bounceX, 0, bounceZ, 0.5, 64, 1, QelData(), QelData());
    return true;
}
