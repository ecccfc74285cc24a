// The obstacle class body: its tables, the obstacle routines it shares with the reference
// obstacle, and its course's watch event.
#include "basic_log_obstacle_1_1.h"

#include "course_obstacle.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;
namespace obstacle = qel::shared::obstacle;

// Binds the engine's script keys and attributes to one obstacle class, whose scripts mostly hand
// themselves and a shared descriptor to the common obstacle routines. Control runs from
// activation, which gathers zones and parts, to a signal change, which rebuilds or arms, and then
// to the watch event. In course 2 that event also starts two delayed scripts, one ending the burst
// and one putting the mount back. OnValueChanged is entered under the base's key because it
// overrides the base's script.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),   QEL_ENTRY(C, InitObstacle, C::kInitObstacle),
    QEL_ENTRY(C, InitCollision, C::kInitCollision),   QEL_ENTRY(C, InitRate, C::kInitRate),
    QEL_ENTRY(C, BuildObstacle, C::kBuildObstacle),   QEL_ENTRY(C, InitWatch, C::kInitWatch),
    QEL_ENTRY(C, OnEvent, C::kOnEvent),               QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged),
    QEL_ENTRY(C, StopParticules, C::kStopParticules), QEL_ENTRY(C, ReplaceMonture, C::kReplaceMonture),
};
// The order counts: the frame tests read these rows by position, from 1 for the signal to 12 for
// the penalty, after the base's own attributes.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_BASIC_SIGNAL, &C::signal}, {AID_OBJECT_PILE, &C::passZones}, {AID_4_494, &C::parts},
    {AID_4_542, &C::passEffects},   {AID_4_499, &C::passRates},       {AID_PLAYER, &C::player},
    {AID_1_431, &C::value431},      {AID_WATCH_ZONE, &C::ownZone},    {AID_1_43, &C::passed},
    {AID_1_494, &C::placement},     {AID_1_507, &C::controller},      {AID_1_455, &C::penalty},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#if OBSTACLE_COURSE == 2
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, GETTRACKER, ITER, ADDPILE, GETPILESIZE, PILEENTRY, FXSHOWHIDE,
           WATCH, SOUNDSTART2, STARTLOGIC, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSETPARAM, STOPLOGIC)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, GETTRACKER, ITER, ADDPILE, GETPILESIZE, PILEENTRY, FXSHOWHIDE,
           WATCH, SOUNDSTART2, FXSETPARAM, STARTLOGIC, STOPLOGIC, SETPARENT, SETPOSITION)
#endif

namespace {
constexpr obstacle::Obstacle<C> kObstacle = obstacle::ObstacleOf<C>();
// The burst ends at 610 ms, so the mount returns a full second after the effects have stopped.
constexpr double kReplaceDelay = 1610;  // ms from a course-2 catch to the mount put back
}  // namespace

// Only the script variables get start values. The attributes stay empty here, so an untouched
// obstacle can be told from one holding a written 0.
void C::InitialValues() {
    watchedMount = currentEffect = currentPart = qel::NoObject();
    pileCount = pileExtra = pileIndex = currentRate = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return obstacle::LogicActivate(*this, kObstacle); }
bool C::InitObstacle(_UNIPARAM*) { return obstacle::InitObstacle(*this, kObstacle); }
// Called once for each element found under tracker 12. It appends without clearing, so a second
// activation enters the same zones again.
bool C::InitCollision(_UNIPARAM* p) { return obstacle::AddTrackerElement(*this, p, passZones); }
// Despite its name this fills the visible parts, from tracker 10, and not passRates.
bool C::InitRate(_UNIPARAM* p) { return obstacle::AddTrackerElement(*this, p, parts); }
bool C::BuildObstacle(_UNIPARAM*) { return obstacle::BuildObstacle(*this, kObstacle); }
bool C::InitWatch(_UNIPARAM*) { return obstacle::InitWatch(*this, kObstacle); }
bool C::OnValueChanged(_UNIPARAM* p) { return obstacle::OnValueChanged(*this, p, kObstacle); }
// Its own key goes along so that the routine can stop the timer that started it before it sets the
// effects' rates to zero.
bool C::StopParticules(_UNIPARAM*) { return obstacle::StopParticules(*this, kObstacle, kStopParticules, passEffects); }
bool C::ReplaceMonture(_UNIPARAM*) {
    return obstacle::ReplaceMonture(*this, kObstacle, OBSTACLE_FADES_MOUNT_IN ? obstacle::FadeIn::Yes : obstacle::FadeIn::No);
}

#if OBSTACLE_COURSE != 2
bool C::OnEvent(_UNIPARAM* p) { return obstacle::OnEvent(*this, p, kObstacle); }
#else
// A course-2 passing catches what entered the zone (value 0): it fades out, stops and is marked,
// the pass effects light where the mount is, and the mount is put back a moment later. The
// parts and the watch of the passing zones stay as they are.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // This must come first: it ends the own zone's watch even when a passing zone was entered, and
    // answers true only for the own zone, which plays its own sound and reports nothing.
    if (obstacle::EnteredOwnZone(*this, p, kObstacle)) return true;
    const QelData& entrant = qel::Arg(p, 0);
    lpi(SOUNDSTART2, key(kFirstPassSound), 50, 50, 100, 0, 0, 150, QelData());
    lpi(FXSHOWHIDE, entrant, 2, 100, 100, 100, 1000, QelData(), QelData());
    lpi(STARTLOGIC, key(kReplaceMonture), kReplaceDelay, -1, QelData());
    lpi(CHANGEMOVINGANIMATIONSPEEDS, entrant, 0);
    // The lambda runs for each effect before its rate is set: attaching to the mount and zeroing
    // the position puts the effect there, and detaching leaves it in place when the mount is
    // moved.
    obstacle::Burst(*this, kObstacle, passEffects, passRates, [&] {
        lpi(SETPARENT, currentEffect, obstacle::Mount(*this, kObstacle));
        lpi(SETPOSITION, currentEffect, 5, 0, 0, 0);
        lpi(SETPARENT, currentEffect, qel::NoObject());
    });
    // ReplaceMonture writes this mark back to 0, but on watchedMount, the mount of the last
    // arming, not on the entrant passed here.
    qel::SetAttributeOf(surface, entrant, AID_1_379, QelData(1.0));
    lpi(STARTLOGIC, key(kStopParticules), obstacle::kEffectsTime, -1, QelData());
    obstacle::ReportPassed(*this, kObstacle);
    return true;
}
#endif
