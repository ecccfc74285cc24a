// The ghost's frame: its entries, its attributes, its start values and the module's binding,
// under the names its build gives it; and the small calls its scripts share.
#include "ghost_script.h"

#include "qel/dex.h"

// The indexes are generated from the script lists, so adding, removing or moving a name shifts
// those after it. The 19 movement scripts take 9 to 27 and the 18 life scripts 28 to 45, which
// puts kKind at 46. The identifier table must follow the same order.
static_assert(C::kDemarrerErrance == 9 && C::kRetourBercail == 27 && C::kDemarrerFantome == 28 &&
                  C::kDetectionJoueur == 34 && C::kRecupererCrane == 45 && C::kKind == 46 && C::kSkullKind == 53 &&
                  C::kTableShare == 54,
              "the ghost's part of the identifier table");

namespace {
enum : int32_t { GHOST_MOVE_SCRIPTS(QEL_SCRIPT_PLACE) GHOST_LIFE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// 19 movement scripts and 18 life scripts make 37; the entry table below has one more, for
// OnValueChanged.
static_assert(kScriptCount == 37);
}  // namespace

// Entries 1 to 19 the movement scripts, 20 the change handler on the base's key, 21 to 38 the
// life and detection scripts.
const qel::Entry C::kEntries[] = {
    GHOST_MOVE_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, OnValueChanged, C::kBaseOnValueChanged),
    GHOST_LIFE_SCRIPTS(QEL_SCRIPT_ENTRY)};
static_assert(std::size(C::kEntries) == 38);

// In GetVariable order. AID_BASIC_SIGNAL is the level's only kind-3 attribute.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_CONTROLLER, &C::controller},
    {aid::AID_1_455, &C::tracker},
    {aid::AID_1_358, &qel::At<&C::basicMember, C::aid358Value>},
    {aid::AID_1_467, &C::homeParent},
    {aid::AID_1_523, &C::aid1_523},
    {aid::AID_1_111, &C::aid1_111},
    {aid::AID_1_336, &C::aid1_336},
    {aid::AID_1_628, &C::aid1_628},
    {aid::AID_1_705, &C::aid1_705},
    {aid::AID_1_619, &C::aid1_619},
    {aid::AID_1_433, &C::inPlay},
    {aid::AID_1_501, &C::aid1_501},
    {aid::AID_1_538, &C::aid1_538},
    {aid::AID_CHRONO, &C::chrono},
    {aid::AID_1_43, &C::aid1_43},
    {aid::AID_1_404, &C::aid1_404},
    {aid::AID_1_748, &C::publishedPrey},
    {aid::AID_1_474, &C::aid1_474},
    {aid::AID_PLAYER_MOUNT, &C::pibuo},
    {aid::AID_1_282, &C::chasing},
    {aid::AID_BASIC_SIGNAL, &C::signal},
    {aid::AID_4_730, &C::netInfo},
    {aid::AID_4_362, &C::targetPile},
    {aid::AID_4_452, &C::aid4_452},
    {aid::AID_4_40, &C::zonePile},
    {aid::AID_4_391, &C::skullPile},
    {aid::AID_4_667, &C::fxPile},
    {aid::AID_4_192, &C::aid4_192},
    {aid::AID_4_185, &C::aid4_185},
};
// The class's own 28 attribute members and the base's aid358Value, reached through qel::At, make
// 29.
static_assert(std::size(C::kAttributes) == 29);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STOPLOGIC, PILEENTRY, FXSHOWHIDE, STARTDEX, FXSETPARAM, STARTLOGIC,
           GETPILESIZE, CHECKPILE, GETDISTANCE, SOUNDSTART2, NETSETVALUE, TESTPOLYGON, STOPDEX, SOUNDSETATTENUATION,
           STARTANIMTRANSLATE2, STOPANIMPROC, SETPOSITION, STARTANIMROTATE, SETPARENT, HIDE, SOUNDSTOP, GETUSERSID,
           UPDATEPARENT, GETTRACKER, CLEANPILE, ITER, ENUMERATE, FXGETPARAM, TYPEOBJET, ADDPILE, WATCH, NETSETVALUE2,
           TESTROUTE, GETROTATIONANGLE2, GETNETINFO2, SENDMOVEMENT, GETPOSITION)

// Init's start values: script variables only; no attribute gets a value, a minimum or a maximum.
void C::InitialValues() {
    detectedPlayer = NoObject();
    // The countdown starts full but not running, and detection is on from the start, while
    // fleeing, wandering and pursuit are off.
    escapeCount = QelData(kEscapeCount);
    escapeCountRunning = kZero;
    detecting = kOne;
    fleeing = kZero;
    flightArmed = kZero;
    fleeTarget = NoObject();
    wanderRunning = kZero;
    pursuitRunning = kZero;
    floatCount = QelData(10000.0);
}

// ---------------------------------------------------------------- shared calls

QelData C::Self() { return qel::OwnObject(*this); }

QelData C::Get(const QelData& object, int32_t attribute) const { return qel::AttributeOf(surface, object, attribute); }

void C::Put(const QelData& object, int32_t attribute, const QelData& value) const {
    qel::SetAttributeOf(surface, object, attribute, value);
}

// The argument is an index of the identifier table, which key() turns into the identifier. Stop
// with the same index names the same script.
void C::Start(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// The last slot is a temporary value, so no handle is kept from this call. A sound that has to be
// stopped later needs a call that is handed a member.
void C::Sound(int32_t soundIndex, double volume, double slot5) {
    lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, 0, slot5, 0, QelData());
}

// The handle belongs to the caller and is passed InOut, so STARTDEX can update it. endIndex picks
// the script named as the end of the move, while kMoveEnd just closes the description.
void C::MoveTo(const QelData& target, QelData& handle, int32_t endIndex) {
    lpi(STARTDEX, qel::dex::GoTo(target, key(kMoveEnd)), InOut(handle), key(endIndex));
}

void C::Watch(const QelData& watched, bool start) {
    // Stopping passes no zones and a final 0 where starting passes zonePile and 1. Both modes go
    // through the same branch, so the two watches of an object are started and stopped together.
    // zonePile must be filled before a start.
    const QelData zones = start ? zonePile : NoObject();
    lpi(WATCH, watched, zones, 1, -1, start ? 1 : 0);
    lpi(WATCH, watched, zones, 2, -1, start ? 1 : 0);
}

void C::Colour(double r1, double g1, double b1, double r2, double g2, double b2) {
    lpi(FXSETPARAM, modeParticles, 1, r1, g1, b1, 0);
    lpi(FXSETPARAM, modeParticles, 2, r2, g2, b2, 0);
}

// Only the three members change and no engine call is made, so this has to come before the move
// that is meant to use them.
void C::Pace(double a111, double a336, double a628) {
    aid1_111 = QelData(a111);
    aid1_336 = QelData(a336);
    aid1_628 = QelData(a628);
}

// escapeCount and ghostIndex are read at the moment of the call, so both must be up to date: the
// index selects which entry of the tracker's pile receives the count.
void C::PublishCountdown() {
    lpi(NETSETVALUE2, tracker, qel::Aid(aid::AID_4_741), escapeCount, ghostIndex, localPlayer);
}

// Both attributes are read afresh on each call. When the controller's AID_1_511 is not 1, the
// answer is false and the player's mount is not read.
bool C::PlayerFree() {
    return Is(Get(controller, aid::AID_1_511), 1) && Get(localPlayer, aid::AID_PLAYER_MOUNT) == NoObject();
}

// The size is taken first because CHECKPILE needs pileCount. pileInfo and pileCount are shared
// members, so each call overwrites what an earlier lookup left there, and a caller that still
// needs the old size must copy it.
void C::Lookup(int32_t pileAid, const QelData& who, QelData& index) {
    qel::shared::CountPile(*this, Get(controller, pileAid), pileInfo, pileCount);
    lpi(CHECKPILE, Get(controller, pileAid), pileCount, who, InOut(index));
}
