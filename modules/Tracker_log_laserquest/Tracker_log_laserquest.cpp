// The laser-quest master's frame: its tables and initial values, and the small call shapes its
// scripts share.
#include "Tracker_log_laserquest.h"

#include "laser_quest_exchange.h"
#include "qel/values.h"

using C = CTracker_log_laserquest;
using namespace qel::aid;
using namespace qel::lpi;

// Binds the level's scripts and attributes to the engine and supplies the calls its scripts share.
// The header's script list generates both the place numbers and the entry table, so its order
// fixes which key each script answers to. CountRoster has to run before ToEveryPlayer, which loops
// up to the shared rosterCount.
enum : int32_t { TRACKER_LOG_LASERQUEST_SCRIPTS(QEL_SCRIPT_PLACE) };
// Two scripts are compared with the header's Index, the last one included, so a script added or
// moved in just one of the two lists stops the build.
static_assert(QEL_SCRIPT_KEY(OnValueChanged) == C::kOnValueChanged && QEL_SCRIPT_KEY(ActuJoueurs) == C::kActuJoueurs);

const qel::Entry C::kEntries[] = {TRACKER_LOG_LASERQUEST_SCRIPTS(QEL_SCRIPT_ENTRY)};
static_assert(std::size(C::kEntries) == 11);

// In GetVariable's order: the ten relay slots are the level's kind-3 attributes; AID_1_623 is
// the room base's seventh value member.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_507, &C::value1_507},
    {AID_1_547, &C::slotsOwner},
    {AID_1_192, &C::timeStep},
    {AID_1_185, &C::maxPlayers},
    {AID_TRACKER_SIGNAL, &C::relay1},
    {AID_3_185, &C::relay2},
    {AID_3_184, &C::relay3},
    {AID_3_188, &C::relay4},
    {AID_3_189, &C::relay5},
    {AID_3_190, &C::relay6},
    {AID_3_193, &C::relay7},
    {AID_REPLAY, &C::relay8},
    {AID_3_186, &C::relay9},
    {AID_3_187, &C::relay10},
    {AID_OBJECT_PILE, &C::roster},
    {AID_4_557, &C::resultPile},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickedObject2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};
static_assert(std::size(C::kAttributes) == 19);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_laserquest)
QEL_DEFINE_COPY(CTracker_log_laserquest)
QEL_MODULE(Tracker_log_laserquest, CTracker_log_laserquest, GETNETINFO, RPILEENTRY, STARTLOGIC, GETTRACKER, GETPARENT,
           SHOW, STOPLOGIC, SETPOSITION, CALLBACKONEVENT, STARTANIMCOLOR, GETPOSITION, FLOOR, SOUNDSTART2,
           STARTANIMTRANSLATE2, CLEANPILE, RGETPILESIZE, ADDPILE, GETPILESIZE, PILEENTRY, NETSETVALUE, SETPILEINDEX)

void C::InitialValues() {
    // The balls, the roster and the attributes that set the time step and player limit are left
    // alone here.
    const QelData zero(0.0);
    gameRunning = loadedOnce = gameTime = rosterEntry = zero;
    // A ball click is refused while this is 1, so -1 does not block one.
    netInfo = QelData(-1.0);
    netInfo2 = zero;
    workX = workY = workZ = levelBaseX = levelBaseY = levelBaseZ = zero;
    workObject = workTracker = innerTracker = zero;
}

// ---------------------------------------------------------------- call shapes

void C::StartOwn(int32_t keyIndex, double delay) { lpi(STARTLOGIC, key(keyIndex), delay, -1, QelData()); }

// rosterCount := the roster's size, at most maxPlayers.
void C::CountRoster() {
    // GETPILESIZE has two outputs, and the count is the second.
    QelData dropped, count;
    lpi(GETPILESIZE, roster, qel::InOut(dropped), qel::InOut(count));
    rosterCount = count;
    if (rosterCount > maxPlayers) rosterCount = maxPlayers;
}

void C::PlayGameSound() { lpi(SOUNDSTART2, key(kGameSound), 50, 50, 100, 0, 0, 0, QelData()); }

// Entries run from 1 to rosterCount: a count of 3 writes to entries 1, 2 and 3, a count of 0 to
// none. loopIndex is a member and ends at rosterCount + 1, so a caller must not be looping on it;
// holder is left on the last element read.
void C::ToEveryPlayer(int32_t aid, const QelData& value, QelData& holder) {
    for (loopIndex = QelData(1.0); loopIndex < rosterCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        roster.PileEntry(qel::Floor(loopIndex), holder);
        lpi(NETSETVALUE, holder, qel::Aid(aid), value, QelData());
    }
}
