// The laser-quest player's frame: its tables and initial values, and the small call shapes its
// scripts share.
#include "Tracker_log_laserquest_player.h"

#include "laser_quest_exchange.h"
#include "qel/values.h"

using C = CTracker_log_laserquest_player;
using namespace qel::aid;
using namespace qel::lpi;

enum : int32_t { TRACKER_LOG_LASERQUEST_PLAYER_SCRIPTS(QEL_SCRIPT_PLACE) };
static_assert(QEL_SCRIPT_KEY(OnValueChanged) == C::kOnValueChanged && QEL_SCRIPT_KEY(EffaceResult) == C::kEffaceResult);

const qel::Entry C::kEntries[] = {TRACKER_LOG_LASERQUEST_PLAYER_SCRIPTS(QEL_SCRIPT_ENTRY)};
static_assert(std::size(C::kEntries) == 16);

// In GetVariable's order: the thirteen kind-3 attributes are the master's and the other
// players' writes; AID_1_623 is the room base's seventh value member.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_507, &C::value1_507},
    {AID_1_547, &C::value1_547},
    {AID_1_720, &C::masterObject},
    {AID_1_721, &C::passive},
    {AID_1_192, &C::huntSetting1},
    {AID_1_185, &C::pointsPerHit},
    {AID_1_184, &C::pointsLostPerHit},
    {AID_1_188, &C::shotSeconds},
    {AID_1_189, &C::playerLimit},
    {AID_1_190, &C::huntSetting2},
    {AID_1_193, &C::huntSetting3},
    {AID_NET_EVENT, &C::netEvent},
    {AID_3_721, &C::endSignal},
    {AID_3_722, &C::hitSignal},
    {AID_TRACKER_SIGNAL, &C::slot1},
    {AID_3_185, &C::slot2},
    {AID_3_184, &C::slot3},
    {AID_3_188, &C::slot4},
    {AID_3_189, &C::slot5},
    {AID_3_190, &C::slot6},
    {AID_3_193, &C::slot7},
    {AID_REPLAY, &C::slot8},
    {AID_3_186, &C::slot9},
    {AID_3_187, &C::slot10},
    {AID_OBJECT_PILE, &C::players},
    {AID_4_557, &C::scores},
    {AID_4_185, &C::ranks},
    {AID_RANKING, &C::order},
    {AID_CLICK, &C::lastClicked},
    {AID_CLICK_2, &C::lastClicked2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};
static_assert(std::size(C::kAttributes) == 31);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_laserquest_player)
QEL_DEFINE_COPY(CTracker_log_laserquest_player)
QEL_MODULE(Tracker_log_laserquest_player, CTracker_log_laserquest_player, GETUSERSID, GETTRACKER, GETPARENT, FXSETPARAM,
           PILEENTRY, SHOW, SOUNDSTART2, HUNT, STARTLOGIC, STOPLOGIC, NETSETVALUE, SETPARENT, SETPOSITION,
           DISPLAYNUMBER, FLOOR, SETPILEINDEX, CALLBACKONEVENT, DISPLAYLABEL, LISTINIT, LISTSETFORMAT, LISTADDENTRY,
           LISTSHOW)

void C::InitialValues() {
    const QelData zero(0.0);
    score = inGame = secondsLeft = zero;
    playerCount = QelData(1.0);
    target = shotActive = zero;
    workRank = workPosition = QelData(1.0);
    scoresReceived = shotEffect = blastEffect1 = blastEffect2 = zero;
    chronoSize = QelData(80.0);
    numberSize = QelData(-50.0);
    resultsMillis = QelData(15000.0);
    rowPlayer = workNumber = workA = workB = rowRank = entryObject = userElement = ownIndex = zero;
}

// ---------------------------------------------------------------- call shapes

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }
void C::StartOwn(int32_t keyIndex, const QelData& delay) { lpi(STARTLOGIC, key(keyIndex), delay, -1, QelData()); }
void C::Play(int32_t soundIndex, double volume) {
    lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, 0, 0, 0, QelData());
}

// An effect's group 0: its first two values set, the other two left as they are.
void C::SetEffect(const QelData& effect, double first, double second) {
    constexpr double kUnchanged = -9999;
    lpi(FXSETPARAM, effect, 0, first, second, kUnchanged, kUnchanged);
}

// The projectile back on its resting place, at its origin.
void C::HomeProjectile() {
    lpi(SETPARENT, projectile, projectileHome);
    lpi(SETPOSITION, projectile, 5, 0, 0, 0);
}

// The parent of an object's tracker, the tracker found through entryObject.
void C::Find(const QelData& object, int32_t tracker, QelData& parent) {
    lpi(GETTRACKER, object, tracker, qel::InOut(entryObject));
    lpi(GETPARENT, entryObject, qel::InOut(parent));
}
