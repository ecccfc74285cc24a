// The reference obstacle: its tables, and the obstacle routines with its members and keys.
#include "basic_log_obstacle_1_9.h"

#include "course_obstacle.h"

using C = Cbasic_log_obstacle_1_9;
using namespace qel::aid;
namespace obstacle = qel::shared::obstacle;

// Binds each script method to the identifier it is started and stopped by. The test pins this
// order, with OnValueChanged under the base's key 4 between OnEvent (14) and StopParticules (15).
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),   QEL_ENTRY(C, InitObstacle, C::kInitObstacle),
    QEL_ENTRY(C, InitCollision, C::kInitCollision),   QEL_ENTRY(C, InitRate, C::kInitRate),
    QEL_ENTRY(C, BuildObstacle, C::kBuildObstacle),   QEL_ENTRY(C, InitWatch, C::kInitWatch),
    QEL_ENTRY(C, OnEvent, C::kOnEvent),               QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged),
    QEL_ENTRY(C, StopParticules, C::kStopParticules), QEL_ENTRY(C, StopParticules2, C::kStopParticules2),
    QEL_ENTRY(C, ReplaceMonture, C::kReplaceMonture),
};
// The order here is the order in which attributes are served, and the test compares it entry by
// entry, so a new attribute inserted in the middle moves those after it.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_BASIC_SIGNAL, &C::signal}, {AID_OBJECT_PILE, &C::passZones}, {AID_4_494, &C::parts},
    {AID_4_542, &C::passEffects},   {AID_4_499, &C::passRates},       {AID_4_206, &C::zoneEffects},
    {AID_4_792, &C::zoneRates},     {AID_PLAYER, &C::player},         {AID_1_431, &C::value431},
    {AID_WATCH_ZONE, &C::ownZone},  {AID_1_43, &C::passed},           {AID_1_494, &C::placement},
    {AID_1_507, &C::controller},    {AID_1_455, &C::penalty},
};
// kKind is record 18 and kTableShare is 22, one past the last sound (21), so a new index has to go
// before kTableShare to be counted in the share.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log_obstacle_1_9)
QEL_DEFINE_COPY(Cbasic_log_obstacle_1_9)
QEL_MODULE(basic_log_obstacle_1_9, Cbasic_log_obstacle_1_9, GETUSERSID, GETTRACKER, ITER, ADDPILE, GETPILESIZE,
           PILEENTRY, FXSHOWHIDE, WATCH, SOUNDSTART2, FXSETPARAM, STARTLOGIC, STOPLOGIC, SETPARENT, SETPOSITION)

namespace {
// Starts from the description common to the obstacles and adds what this one has more: the zone
// effects, their rates, and the key of the timer that ends them. It holds pointers to members and
// a key, no state, so one constant serves every instance.
constexpr obstacle::Obstacle<C> kObstacle = [] {
    obstacle::Obstacle<C> r = obstacle::ObstacleOf<C>();
    r.zoneEffects = &C::zoneEffects;
    r.zoneRates = &C::zoneRates;
    r.stopZoneParticulesKey = C::kStopParticules2;
    return r;
}();
}  // namespace

// Sets script variables only. The attributes stay empty here, which the tests check after Init.
void C::InitialValues() {
    watchedMount = currentEffect = currentPart = qel::NoObject();
    pileCount = pileExtra = pileIndex = currentRate = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return obstacle::LogicActivate(*this, kObstacle); }
bool C::InitObstacle(_UNIPARAM*) { return obstacle::InitObstacle(*this, kObstacle); }
// InitCollision and InitRate differ only in the pile they fill. Elements are appended, so a second
// activation turns zone1, zone2 into zone1, zone2, zone1, zone2.
bool C::InitCollision(_UNIPARAM* p) { return obstacle::AddTrackerElement(*this, p, passZones); }
bool C::InitRate(_UNIPARAM* p) { return obstacle::AddTrackerElement(*this, p, parts); }
bool C::BuildObstacle(_UNIPARAM*) { return obstacle::BuildObstacle(*this, kObstacle); }
bool C::InitWatch(_UNIPARAM*) { return obstacle::InitWatch(*this, kObstacle); }
bool C::OnValueChanged(_UNIPARAM* p) { return obstacle::OnValueChanged(*this, p, kObstacle); }
bool C::OnEvent(_UNIPARAM* p) { return obstacle::OnEvent(*this, p, kObstacle); }
// Each stop script passes its own key with its own pile: it stops that timer and sets those
// effects' rates to 0, leaving the other pair running.
bool C::StopParticules(_UNIPARAM*) { return obstacle::StopParticules(*this, kObstacle, kStopParticules, passEffects); }
bool C::StopParticules2(_UNIPARAM*) { return obstacle::StopParticules(*this, kObstacle, kStopParticules2, zoneEffects); }
bool C::ReplaceMonture(_UNIPARAM*) { return obstacle::ReplaceMonture(*this, kObstacle, obstacle::FadeIn::Yes); }
