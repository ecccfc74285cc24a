// The surf board: its tables, loading and mounting, the motor and jolt reactions, and the boost
// on the routines the fusion tiles share.
#include "basic_log_surf_pogoloween.h"

#include "board_ride.h"
#include "effect_routines.h"

using C = Cbasic_log_surf_pogoloween;
using namespace qel::aid;
using namespace qel::lpi;
namespace board = qel::shared::board;

// The frame test expects these rows after the base's own keys in the order 10, 11, 12, 13, 14, 4,
// 15, 16, 17, so a row moved or added here has to be matched there. OnValueChanged sits under the
// base's key because it overrides the base's virtual method.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),       QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, MonteSurf, C::kMonteSurf), QEL_ENTRY(C, OnCollidingWith, C::kOnCollidingWith),
    QEL_ENTRY(C, PostLoad, C::kPostLoad),   QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged),
    QEL_ENTRY(C, Boost, C::kBoost),         QEL_ENTRY(C, StopBoost, C::kStopBoost),
    QEL_ENTRY(C, BoostInv, C::kBoostInv),
};
// Row order numbers the variables: the nineteenth row, AID_1_693, is read in the tests as
// firstVariable + 19. That row points at the base's basicMember, so a value written here and one
// read through the base are the same.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_733, &qel::At<&C::served733, 0>}, {AID_1_734, &qel::At<&C::served733, 1>},
    {AID_1_735, &qel::At<&C::served733, 2>}, {AID_1_736, &qel::At<&C::served733, 3>},
    {AID_1_737, &qel::At<&C::served733, 4>}, {AID_1_738, &qel::At<&C::served733, 5>},
    {AID_1_739, &qel::At<&C::served733, 6>}, {AID_1_740, &qel::At<&C::served733, 7>},
    {AID_1_741, &qel::At<&C::served733, 8>}, {AID_1_742, &qel::At<&C::served733, 9>},
    {AID_1_719, &C::value719},               {AID_1_718, &C::value718},
    {AID_1_717, &C::value717},               {AID_1_715, &C::value715},
    {AID_1_716, &C::value716},               {AID_1_494, &C::given494},
    {AID_OBJECT_PILE, &C::pile},             {AID_3_552, &C::driveState},
    {AID_1_693, &qel::At<&C::basicMember, C::aid693Value>},
    {AID_4_542, &C::pile542},                {AID_1_698, &C::value698},
    {AID_1_699, &C::value699},               {AID_1_704, &C::value704},
    {AID_1_121, &C::value121},               {AID_1_119, &C::value119},
    {AID_TRACKER_SIGNAL, &C::strength},      {AID_1_623, &C::value623},
    {AID_CLICK, &C::clicked},                {AID_CLICK_2, &C::clicked2},
};
// kTableShare closes the enum, so its value, 23, covers records 0 to 22. A key inserted before it
// shifts kKind and the sound records after it.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
// The module's list must also name the calls that the shared board routines make, such as
// PILEENTRY and FXSETPARAM, not just those written out in this file.
QEL_DEFINE_LEVEL(Cbasic_log_surf_pogoloween)
QEL_DEFINE_COPY(Cbasic_log_surf_pogoloween)
QEL_MODULE(basic_log_surf_pogoloween, Cbasic_log_surf_pogoloween, GETUSERSID, SETBOUNDINGBOX, GETBOUNDINGBOX,
           SETFRICTION, CHANGEKEYBINDING, STARTLOGIC, GETTRACKER, GETPARENT, SETPILEINDEX, STARTANIMROTATE,
           CALLBACKONEVENT, STOPLOGIC, BLOCKUSER, SOUNDSTART, STARTANIMTRANSLATE2, SOUNDSTOP, PILEENTRY, FXSETPARAM,
           SOUNDSTART2, DTEMPS, CHANGEMOVINGANIMATIONSPEEDS, TIME)

namespace {
// The shared boost routines reach this board's state through these member pointers. The elapsed
// time borrows workValue, so nothing may be kept there across a key press.
constexpr board::Booster<C> kBooster{
    .lastBoostTime = &C::lastBoostTime,
    .elapsed = &C::workValue,
    .effectObject = &C::effectObject,
    .pile = &C::pile,
    .boostSound = C::kBoostSound,
    .stopBoostKey = C::kStopBoost,
    .boostRate = 55000,
    .spinPeriod = &C::spinPeriod,
};
// What OnLoad files in the object pile: the boost effect (tracker 28's parent), the spinning part
// (tracker 13) and the handle (tracker 14's parent).
constexpr int32_t kHandleEntry = 10;
}  // namespace

// The zeros are typed numbers because loaded and motorSound are later compared with 0.0. Members
// not set here, such as driveState, strength and player, start empty.
void C::InitialValues() {
    motorSound = secondSound = lastBoostTime = workValue = QelData(0.0);
    effectObject = foundObject = qel::NoObject();
    // Far above the slowest turn of 6, so the first slow-down lands on the cap: 100 + 3 becomes 6.
    spinPeriod = QelData(100.0);
    randomDraw = loaded = QelData(0.0);
    for (QelData& bound : savedBox) bound = QelData(0.0);
}

// ---------------------------------------------------------------- loading, mounting, saving

bool C::OnLoad(_UNIPARAM*) {
    // Leaving before the flag is set lets a later call still do the loading.
    if (!surface) return false;
    if (!(loaded == QelData(0.0))) return true;
    loaded = QelData(1.0);
    player = qel::shared::LocalUser(*this);
    // Far enough in the past that the first boost passes the cool-down: at time 1 the elapsed time
    // is 1 - (-10000) = 10001, well over 8.
    lastBoostTime = QelData(board::kFirstBoostTime);
    // Must come before the read below, so that the saved second bound is the -150 set here and
    // OnSave gives that back.
    lpi(SETBOUNDINGBOX, qel::OwnObject(*this), QelData(), -150, QelData(), QelData(), QelData(), QelData());
    qel::shared::ReadBoundingBox(*this, qel::OwnObject(*this), savedBox[0], savedBox[1], savedBox[2], savedBox[3],
                                 savedBox[4], savedBox[5]);
    lpi(SETFRICTION, qel::OwnObject(*this), -3, 0, 0, 0);
    board::BindBoostKeys(*this, kBoost, kBoostInv);
    // The repeat count of -1 keeps the timer going until PostLoad stops it by the same key after
    // its first run.
    lpi(STARTLOGIC, key(kPostLoad), board::kPostLoadDelay, -1, QelData());
    // Tracker 28 is just a marker; the effect is its parent, so workValue holds the tracker and
    // foundObject the object to file.
    lpi(GETTRACKER, QelData(), 28, qel::InOut(workValue));
    lpi(GETPARENT, workValue, qel::InOut(foundObject));
    lpi(SETPILEINDEX, qel::InOut(pile), board::kBoostEffect, foundObject);
    // Here the tracked object is itself the spinning part, so no parent is looked up.
    lpi(GETTRACKER, QelData(), 13, qel::InOut(foundObject));
    lpi(SETPILEINDEX, qel::InOut(pile), board::kSpinningPart, foundObject);
    // Turns at the resting period of 6 without touching spinPeriod, which stays 100 until a drive
    // or boost routine changes it.
    lpi(STARTANIMROTATE, foundObject, 0, 1, 0, 360, 1, 6, 1, 0, QelData(), QelData());
    lpi(GETTRACKER, QelData(), 14, qel::InOut(workValue));
    lpi(GETPARENT, workValue, qel::InOut(foundObject));
    lpi(SETPILEINDEX, qel::InOut(pile), kHandleEntry, foundObject);
    lpi(CALLBACKONEVENT, foundObject, 0, 1, key(kMonteSurf), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    return true;
}

bool C::PostLoad(_UNIPARAM*) { return board::PostLoad(*this, kPostLoad); }
bool C::OnSave(_UNIPARAM*) { return board::OnSave(*this, savedBox); }
bool C::OnCollidingWith(_UNIPARAM*) { return surface != nullptr; }

// A click on the handle: the user mounts the board, from foot or from what it rides.
bool C::MonteSurf(_UNIPARAM*) {
    if (!surface) return false;
    // Any mount counts as riding, this board included, so a click while already on it asks for 24.
    const bool onFoot = qel::AttributeOf(surface, player, AID_PLAYER_MOUNT) == qel::NoObject();
    // The user receives the board as target first and the action number second.
    qel::shared::RequestAction(surface, player, onFoot ? kMount : kMountFromRiding, qel::OwnObject(*this));
    qel::SetAttributeOf(surface, qel::ByValue(given494), AID_1_312, QelData(3.0));
    lpi(STOPLOGIC, key(kMonteSurf));
    return true;
}

// ---------------------------------------------------------------- motor and jolt

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& changed = qel::Arg(p, 0);
    // The comparison is strict: 100 is ignored and 101 jolts.
    if (changed == qel::Aid(AID_TRACKER_SIGNAL) && qel::ByValue(strength) > QelData(kJoltThreshold)) {
        // The cap is stored in the member itself, so after 500 is written the attribute reads 300.
        if (qel::ByValue(strength) > QelData(kStrongestJolt)) strength = QelData(kStrongestJolt);
        const QelData s = qel::ByValue(strength);
        lpi(SOUNDSTART, key(kJoltSound), 10, 50, 100, 1, QelData());
        // A tenth of the strength each way: 101 gives 10.1 and -10.1, the capped 300 gives 30 and
        // -30.
        lpi(STARTANIMTRANSLATE2, qel::OwnObject(*this), 0, s / QelData(10.0), -s / QelData(10.0), 0.1, 64, 1, QelData(),
            QelData());
        // The draw runs from 0 to 100 and becomes an angle of draw * 1.8 - 90, so 75 turns the
        // board by 45 degrees. The angle overwrites workValue.
        board::RandomTurn(*this, randomDraw, workValue, 0.2);
    }
    if (changed == qel::Aid(AID_3_552)) {
        const QelData state = qel::ByValue(driveState);
        if (state == QelData(0.0)) {
            // Clears motorSound after stopping it, which is what allows the next start below.
            board::StopDrive(*this, motorSound, secondSound, pile, foundObject);
            // Adds 3 to the period, up to 6: from 1 it goes to 4, from 4 to 6.
            board::SlowSpin(spinPeriod, 3);
            board::Spin(*this, pile, effectObject, spinPeriod);
        } else if (motorSound == QelData(0.0)) {
            // The handle doubles as the running flag. While it is not 0, a change from mode 1 to 2
            // is ignored; the state has to pass through 0 to switch modes.
            lpi(SOUNDSTART2, key(kMotorSound), 15, 50, 90, 1, 1, 0, qel::InOut(motorSound));
            board::StartDriveEffects(*this, state, pile, foundObject);
            spinPeriod = QelData(1.0);
            board::Spin(*this, pile, effectObject, spinPeriod);
        }
    }
    return true;
}

// ---------------------------------------------------------------- boost

bool C::Boost(_UNIPARAM*) { return board::Boost(*this, kBooster); }
bool C::StopBoost(_UNIPARAM*) { return board::StopBoost(*this, kBooster); }
// Has no cool-down and leaves a running boost's timer alone.
bool C::BoostInv(_UNIPARAM*) { return board::BoostInv(*this, kSlowSound); }
