// The fusion tile 81surf: its tables, loading and mounting, and the jolt, on the board routines it
// shares with the surf board and the other tile.
#include "basic_log_DalleFusion_81surf.h"

#include "board_ride.h"
#include "effect_routines.h"

using C = Cbasic_log_DalleFusion_81surf;
using namespace qel::aid;
using namespace qel::lpi;
namespace board = qel::shared::board;

// Ties the tile's scripts and attributes to their numbers and carries it from loading to saving.
// OnLoad keeps the box in savedBox, stretches it and starts PostLoad and MonteSurf with a delay;
// OnSave puts the kept box back. Attributes written from outside reach OnValueChanged, which jolts
// the tile for a strength and passes a drive state on to the shared board routines, as the boost
// scripts do with their work. The jolt and the motor share motorSound, so a handle left by one
// counts for the other.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),       QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, MonteSurf, C::kMonteSurf), QEL_ENTRY(C, OnCollidingWith, C::kOnCollidingWith),
    QEL_ENTRY(C, PostLoad, C::kPostLoad),   QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged),
    QEL_ENTRY(C, Boost, C::kBoost),         QEL_ENTRY(C, StopBoost, C::kStopBoost),
    QEL_ENTRY(C, BoostInv, C::kBoostInv),
};
// The ids from AID_1_733 to AID_1_742 go to one slot each of served733, and AID_1_693 to a member
// of the base. The frame test lists the ids in this same order.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_552, &C::driveState},
    {AID_1_693, &qel::At<&C::basicMember, C::aid693Value>},
    {AID_4_542, &C::pile542},                {AID_1_698, &C::value698},
    {AID_1_699, &C::value699},               {AID_1_704, &C::value704},
    {AID_1_121, &C::value121},               {AID_1_119, &C::value119},
    {AID_1_494, &C::given494},               {AID_OBJECT_PILE, &C::pile},
    {AID_1_733, &qel::At<&C::served733, 0>}, {AID_1_734, &qel::At<&C::served733, 1>},
    {AID_1_735, &qel::At<&C::served733, 2>}, {AID_1_736, &qel::At<&C::served733, 3>},
    {AID_1_737, &qel::At<&C::served733, 4>}, {AID_1_738, &qel::At<&C::served733, 5>},
    {AID_1_739, &qel::At<&C::served733, 6>}, {AID_1_740, &qel::At<&C::served733, 7>},
    {AID_1_741, &qel::At<&C::served733, 8>}, {AID_1_742, &qel::At<&C::served733, 9>},
    {AID_1_719, &C::value719},               {AID_1_718, &C::value718},
    {AID_1_717, &C::value717},               {AID_1_715, &C::value715},
    {AID_1_716, &C::value716},               {AID_TRACKER_SIGNAL, &C::strength},
};
// kTableShare closes the enum and so equals the number of records, 23; a new record has to go in
// before it.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log_DalleFusion_81surf)
QEL_DEFINE_COPY(Cbasic_log_DalleFusion_81surf)
QEL_MODULE(basic_log_DalleFusion_81surf, Cbasic_log_DalleFusion_81surf, GETUSERSID, GETBOUNDINGBOX, SETBOUNDINGBOX,
           SETFRICTION, SETGRAVITY, CHANGEKEYBINDING, STARTLOGIC, STOPLOGIC, BLOCKUSER, SOUNDSTART, STARTANIMTRANSLATE2,
           STARTANIMROTATE, SOUNDSTOP, PILEENTRY, FXSETPARAM, GETROTATIONANGLE2, DTEMPS, CHANGEMOVINGANIMATIONSPEEDS,
           SOUNDSTART2, TIME)

namespace {
constexpr board::Booster<C> kBooster = board::TileBooster<C>();
constexpr board::TileDrive<C> kDrive = board::TileDriveOf<C>();
}  // namespace

void C::InitialValues() {
    motorSound = secondSound = lastBoostTime = sinceLastBoost = QelData(0.0);
    effectObject = stateEffect = qel::NoObject();
    // 100 lies outside the -90 to 90 degrees of a turn, and the first jolt replaces it. Members
    // not named in this method, such as driveState and strength, stay empty until something writes
    // them.
    turnAngle = QelData(100.0);
    randomDraw = QelData(0.0);
    for (QelData& bound : savedBox) bound = QelData(0.0);
}

// Every run of OnLoad does all of it again, on the box as it then stands.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    player = qel::shared::LocalUser(*this);
    lastBoostTime = QelData(board::kFirstBoostTime);
    // A box of 1, 2, 3, 4, 5, 6 becomes 3.9 in its third side, 150 in its fifth and 7.8 in its
    // sixth. A second load reads 3.9, makes it 5.07 and keeps 3.9 in savedBox.
    board::ReadAndStretchBox(*this, savedBox);
    lpi(SETFRICTION, qel::OwnObject(*this), -3, 0, 0, 0);
    lpi(SETGRAVITY, qel::OwnObject(*this), 2000);
    board::BindBoostKeys(*this, kBoost, kBoostInv);
    // Both scripts have the same delay, and PostLoad, started first, runs first: the controls are
    // released before the mount is requested.
    lpi(STARTLOGIC, key(kPostLoad), board::kPostLoadDelay, -1, QelData());
    lpi(STARTLOGIC, key(kMonteSurf), board::kPostLoadDelay, -1, QelData());
    return true;
}

// A second after loading the user is asked to mount the tile, whatever it rides then.
bool C::MonteSurf(_UNIPARAM*) {
    if (!surface) return false;
    // The tile is written to the user as the argument before the action number 23, so the number
    // finds its argument in place.
    qel::shared::RequestAction(surface, player, kMount, qel::OwnObject(*this));
    // The script stops its own timer, which keeps the request to one per start.
    lpi(STOPLOGIC, key(kMonteSurf));
    return true;
}

bool C::PostLoad(_UNIPARAM*) { return board::PostLoad(*this, kPostLoad); }
// Before a first load savedBox still holds its initial zeros, and those are what a save then
// writes.
bool C::OnSave(_UNIPARAM*) { return board::OnSave(*this, savedBox); }
bool C::OnCollidingWith(_UNIPARAM*) { return surface != nullptr; }

// A strength above 300 jolts the tile (uncapped); the drive state runs the motor.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& changed = qel::Arg(p, 0);
    // The comparison is strict: 300 does nothing and 301 jolts. The new strength is already in its
    // member when this runs.
    if (changed == qel::Aid(AID_TRACKER_SIGNAL) && qel::ByValue(strength) > QelData(kJoltThreshold)) {
        const QelData s = qel::ByValue(strength);
        lpi(SOUNDSTART, key(kJoltSound), 10, 50, 100, 1, qel::InOut(motorSound));
        // A strength of 301 moves the tile by 301 / 35 = 8.6 in the second offset and by -30.1 in
        // the third.
        lpi(STARTANIMTRANSLATE2, qel::OwnObject(*this), 0, s / QelData(35.0), -s / QelData(10.0), 0.1, 64, 1, QelData(),
            QelData());
        board::RandomTurn(*this, randomDraw, turnAngle, 0.2);
    }
    if (changed == qel::Aid(AID_3_552)) board::TileDriveState(*this, kDrive);
    return true;
}

bool C::Boost(_UNIPARAM*) { return board::Boost(*this, kBooster); }
bool C::StopBoost(_UNIPARAM*) { return board::StopBoost(*this, kBooster); }
bool C::BoostInv(_UNIPARAM*) { return board::BoostInv(*this, kSlowSound); }
