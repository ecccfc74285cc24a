// The fusion tile 416bc: its tables, loading and the collision, on the board routines it shares
// with the surf board and the other tile.
#include "basic_log_DalleFusion_416bc.h"

#include "board_ride.h"
#include "effect_routines.h"

using C = Cbasic_log_DalleFusion_416bc;
using namespace qel::aid;
using namespace qel::lpi;
namespace board = qel::shared::board;

// Joins one fusion tile to the board routines, keeping only a little logic of its own. OnLoad
// prepares the box, friction and boost keys, then starts a logic timer under the kPostLoad key, so
// the rest of the setup waits for PostLoad. After that the tile reacts to events: boost keys, a
// changed drive state and collisions. savedBox links loading to saving, and motorSound carries a
// sound handle from one call to the next.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),     QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, OnCollidingWith, C::kOnCollidingWith), QEL_ENTRY(C, PostLoad, C::kPostLoad),
    QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged), QEL_ENTRY(C, Boost, C::kBoost),
    QEL_ENTRY(C, StopBoost, C::kStopBoost), QEL_ENTRY(C, BoostInv, C::kBoostInv),
};
// The ten ids from AID_1_733 to AID_1_742 share one array, served733, at the id's offset from 733:
// AID_1_736 maps to index 3. Keep ids and indices in step when editing.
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
    {AID_1_716, &C::value716},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log_DalleFusion_416bc)
QEL_DEFINE_COPY(Cbasic_log_DalleFusion_416bc)
QEL_MODULE(basic_log_DalleFusion_416bc, Cbasic_log_DalleFusion_416bc, GETBOUNDINGBOX, SETBOUNDINGBOX, SETFRICTION,
           CHANGEKEYBINDING, STARTLOGIC, SOUNDSTART, STARTANIMTRANSLATE2, STARTANIMROTATE, BLOCKUSER, STOPLOGIC,
           SOUNDSTOP, PILEENTRY, FXSETPARAM, GETROTATIONANGLE2, DTEMPS, CHANGEMOVINGANIMATIONSPEEDS, SOUNDSTART2, TIME)

namespace {
// Boost and StopBoost both take this one constant, so a boost is started and ended with the same
// settings.
constexpr board::Booster<C> kBooster = board::TileBooster<C>();
constexpr board::TileDrive<C> kDrive = board::TileDriveOf<C>();
}  // namespace

// The zero in lastBoostTime lasts only until OnLoad gets past its surface check and stores
// kFirstBoostTime.
void C::InitialValues() {
    motorSound = secondSound = lastBoostTime = sinceLastBoost = QelData(0.0);
    effectObject = stateEffect = qel::NoObject();
    turnAngle = randomDraw = QelData(0.0);
    for (QelData& bound : savedBox) bound = QelData(0.0);
}

// Every run of OnLoad does all of it again, on the box as it then stands.
bool C::OnLoad(_UNIPARAM*) {
    // Without a surface nothing below happens: no box is read, no keys are bound and no PostLoad
    // timer starts.
    if (!surface) return false;
    lastBoostTime = QelData(board::kFirstBoostTime);
    board::ReadAndStretchBox(*this, savedBox);
    lpi(SETFRICTION, qel::OwnObject(*this), -3, 0, 0, 0);
    board::BindBoostKeys(*this, kBoost, kBoostInv);
    lpi(STARTLOGIC, key(kPostLoad), board::kPostLoadDelay, -1, QelData());
    return true;
}

// Passes on the same id that OnLoad used as the timer key, so the two must stay the same.
bool C::PostLoad(_UNIPARAM*) { return board::PostLoad(*this, kPostLoad); }
bool C::OnSave(_UNIPARAM*) { return board::OnSave(*this, savedBox); }

// Only the drive state is this tile's business.
bool C::OnValueChanged(_UNIPARAM* p) {
    // The entry is registered under the base class's id. A change to another attribute, say
    // AID_1_698, does nothing here yet still returns true.
    if (!surface) return false;
    if (qel::Arg(p, 0) == qel::Aid(AID_3_552)) board::TileDriveState(*this, kDrive);
    return true;
}

// A collision: its sound in place of whatever motorSound held, a push and a random turn.
bool C::OnCollidingWith(_UNIPARAM*) {
    // The parameter is ignored, so the response is the same whatever was hit.
    if (!surface) return false;
    lpi(SOUNDSTART, key(kCollisionSound), 10, 50, 100, 1, qel::InOut(motorSound));
    lpi(STARTANIMTRANSLATE2, qel::OwnObject(*this), 0, 0, 100, 0.5, 64, 1, QelData(), QelData());
    board::RandomTurn(*this, randomDraw, turnAngle, 1);
    return true;
}

bool C::Boost(_UNIPARAM*) { return board::Boost(*this, kBooster); }
bool C::StopBoost(_UNIPARAM*) { return board::StopBoost(*this, kBooster); }
// Takes just the slow sound, so this call passes on nothing from kBooster.
bool C::BoostInv(_UNIPARAM*) { return board::BoostInv(*this, kSlowSound); }
