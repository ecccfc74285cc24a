// The course controller: its tables, the course protocol's controller side, a run from the
// start zone to its end, the summary, the restart and leaving.
#include "basic_log_parcours_1.h"

#include "course_obstacle.h"
#include "effect_routines.h"
#include "exit_questions.h"
#include "pile_walk.h"

using C = Cbasic_log_parcours_1;
using namespace qel::aid;
using namespace qel::lpi;
namespace obstacle = qel::shared::obstacle;

// OnValueChanged keeps the base's key; the others have keys of this class, which the timers, the
// exit click and the leave question use to start them.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),     QEL_ENTRY(C, OnValueChanged, Cbasic_log::kOnValueChanged),
    QEL_ENTRY(C, OnEvent, C::kOnEvent),                 QEL_ENTRY(C, InitParcours, C::kInitParcours),
    QEL_ENTRY(C, AffichConsign, C::kAffichConsign),     QEL_ENTRY(C, ChronoParcours, C::kChronoParcours),
    QEL_ENTRY(C, RestaurParcours, C::kRestaurParcours), QEL_ENTRY(C, RecapScore, C::kRecapScore),
    QEL_ENTRY(C, FermeFenetre, C::kFermeFenetre),       QEL_ENTRY(C, ReplaceMonture, C::kReplaceMonture),
    QEL_ENTRY(C, RestoreCam, C::kRestoreCam),           QEL_ENTRY(C, GoSortir, C::kGoSortir),
    QEL_ENTRY(C, Sortir, C::kSortir),
};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_BASIC_SIGNAL, &C::signal},    {AID_PASSED_OBSTACLE, &C::passedObstacle},
    {AID_OBJECT_PILE, &C::obstacles},  {AID_4_207, &C::remaining},
    {AID_1_507, &C::exitObject},       {AID_1_765, &C::startZone},
    {AID_WATCH_ZONE, &C::finishZone},  {AID_PLAYER, &C::player},
    {AID_1_494, &C::mountParent},      {AID_CHRONO, &C::timeLimit},
    {AID_1_121, &C::earlyEndZone},     {AID_PLAYER_MOUNT, &C::courseMount},
    {AID_CLICK, &C::clicked},          {AID_CLICK_2, &C::clicked2},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Cbasic_log_parcours_1)
QEL_DEFINE_COPY(Cbasic_log_parcours_1)
QEL_MODULE(basic_log_parcours_1, Cbasic_log_parcours_1, GETUSERSID, CALLBACKONEVENT, CHECKPILE, SETPILEINDEX,
           DISPLAYLABEL, CHANGEMOVINGANIMATIONSPEEDS, GETTRACKER, SETCAMERA, STARTLOGIC, STOPLOGIC, WATCH, GETPILESIZE,
           PILEENTRY, SOUNDSTART2, DISPLAYNUMBER, QELLOGTOASP, FXSHOWHIDE, SOUNDSTOP, LISTINIT, SETPARENT, SETPOSITION,
           ASKQUESTION)

namespace {
// Full value in each of the three colour bytes, 16777215 in all.
constexpr double kWhite = 255 + 255 * 256 + 255 * 65536;
constexpr double kReportedPositionsLabel = 12;  // the label of the obstacles at positions 3, 4, 11 and 13
constexpr double kOtherPositionsLabel = 23;
constexpr double kObstacleLookup = 100;          // entries of the obstacle pile a report is looked for in
constexpr double kMountSlowdown = 0.2;           // the mount's speed after a report
constexpr double kShotTime = 2000;               // ms an obstacle shot holds
constexpr double kInstructionPeriod = 5000;
constexpr double kChronoStep = 1000;
constexpr double kLateSteps = 140;                // from this step on the chrono shows in another colour
constexpr double kScore = 7;                      // LOGTOASP_SCORE
constexpr double kScoreWithBase = 50;             // the page's second report of a finished run
constexpr double kScoreBase = 20000;
constexpr double kTimeUpScore = 1;

// Positions count from 1 here, since a lookup result of 0 means that the obstacle was not found.
bool ShowsWideLabel(int32_t position) { return position == 3 || position == 4 || position == 11 || position == 13; }
}  // namespace

void C::InitialValues() {
    spare14 = spare17 = QelData(0.0);
    currentMount = currentObstacle = camEye = camTarget = qel::NoObject();
    elapsedSeconds = labelDuration = labelEntry = labelX = obstacleCount = pileSizeExtra = QelData(0.0);
    penaltySum = endReason = instructionIndex = QelData(0.0);
}

// Read afresh from the player on each call instead of being stored, so a change of mount is
// followed. It needs player, which LogicActivate sets.
QelData C::RiddenMount() const { return qel::AttributeOf(surface, player, AID_PLAYER_MOUNT); }

// Refreshes obstacleCount, which the pile walks take as their limit, so it has to run before each
// of them.
void C::CountObstacles() { lpi(GETPILESIZE, obstacles, qel::InOut(pileSizeExtra), qel::InOut(obstacleCount)); }

// Sends one signal value to every obstacle in the pile, passed or not. The walk uses the shared
// pileIndex and currentObstacle, so neither keeps an earlier value across this call.
void C::SignalObstacles(double value) {
    CountObstacles();
    qel::shared::WalkPile(obstacles, pileIndex, obstacleCount, currentObstacle,
                          [&] { qel::SetAttributeOf(surface, currentObstacle, AID_BASIC_SIGNAL, QelData(value)); });
}

// The one way out of a run, whatever the reason. The clock stops first so that no further step can
// end the run again, and the reason is stored before RecapScore, which chooses the summary by it.
void C::EndRun(EndReason reason) {
    lpi(STOPLOGIC, key(kChronoParcours));
    lpi(WATCH, RiddenMount(), finishZone, 0, -1, 0);
    lpi(SOUNDSTART2, key(kEndSound), 50, 50, 95, 0, 0, 50, QelData());
    endReason = QelData(static_cast<double>(reason));
    RecapScore(nullptr);
}

// ---------------------------------------------------------------- an obstacle's report

// The signal names no obstacle itself: the obstacle is the one AID_PASSED_OBSTACLE holds now.
// A report is handled whatever came before it, a second one of the same obstacle included.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // Writes to other attributes are accepted with true but start nothing.
    if (!(qel::Arg(p, 0) == qel::Aid(AID_BASIC_SIGNAL))) return true;
    // Finds the reported obstacle's position within the first 100 entries. An obstacle not found
    // leaves 0, and then only the slowdown and the camera shot below follow.
    lpi(CHECKPILE, obstacles, kObstacleLookup, passedObstacle, qel::InOut(pileIndex));
    if (!(pileIndex == QelData(0.0))) {
        // Crosses the obstacle off by putting 0 at its position in the remaining list. The
        // position found in one pile is valid in the other because remaining began as a copy of
        // obstacles, and RecapScore skips entries that are 0.
        lpi(SETPILEINDEX, qel::InOut(remaining), pileIndex, 0);
        const bool wide = ShowsWideLabel(qel::Case(pileIndex));
        // Position 4 gives label 12 at x 0.1 for 5000 ms; position 5 gives label 23 at x 0.45 for
        // 3000 ms.
        labelEntry = QelData(wide ? kReportedPositionsLabel : kOtherPositionsLabel);
        labelX = QelData(wide ? 0.1 : 0.45);
        labelDuration = QelData(wide ? 5000.0 : 3000.0);
        lpi(DISPLAYLABEL, 9, qel::NoId(), labelEntry, qel::NoId(), -100, 40, kWhite, labelX, 0.6, 0, labelDuration);
        pileIndex = QelData(0.0);
    }
    lpi(CHANGEMOVINGANIMATIONSPEEDS, RiddenMount(), kMountSlowdown);
    currentMount = RiddenMount();
    // Cleared before the lookup, so that an eye found at an earlier report cannot pass the test
    // below if this mount has none.
    camEye = qel::NoObject();
    lpi(GETTRACKER, currentMount, 50, qel::InOut(camEye));
    lpi(GETTRACKER, currentMount, 51, qel::InOut(camTarget));
    if (!qel::IsFree(camEye)) {
        lpi(SETCAMERA, camEye, 0, 0, -200, camTarget, 0, 0, 0, 0.1, 0.1, 1, 0, 0);
        // Started only when a shot was really set, so the camera is not reset for a mount without
        // an eye tracker.
        lpi(STARTLOGIC, key(kRestoreCam), kShotTime, -1, QelData());
    }
    qel::SetAttributeOf(surface, currentMount, AID_TRACKER_SIGNAL, QelData(1.0));
    return true;
}

// Ends the shot begun by a report. It stops its own timer first, since a timer started with -1
// goes on firing until stopped, and then gives SETCAMERA empty objects in place of the eye and
// target.
bool C::RestoreCam(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRestoreCam));
    lpi(SETCAMERA, QelData(), 0, 0, -1000, QelData(), 0, 0, 0, 0.1, 0.1, 2, 0, 0);
    return true;
}

// ---------------------------------------------------------------- waiting and running

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // Comes first because the watches, RiddenMount and the action request below all work on
    // player.
    player = qel::shared::LocalUser(*this);
    qel::shared::RequestAction(surface, player, 23, qel::ByValue(courseMount));
    // Copied while no obstacle is crossed off yet; from here on reports change remaining and leave
    // obstacles whole for the signals.
    remaining = obstacles;
    lpi(CALLBACKONEVENT, exitObject, 0, 1, key(kGoSortir), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    InitParcours(nullptr);
    return true;
}

// Puts the course into its waiting state, at activation and again after each run. Only the start
// zone and, where there is one, the early-end zone are watched; the finish is watched from the
// start of a run.
bool C::InitParcours(_UNIPARAM*) {
    if (!surface) return false;
    AffichConsign(nullptr);
    lpi(WATCH, player, startZone, 0, -1, 1);
    if (!qel::IsFree(earlyEndZone)) lpi(WATCH, player, earlyEndZone, 0, -1, 1);
    return true;
}

// Instruction labels 9, 10 and 11 in turn, a new one every five seconds.
bool C::AffichConsign(_UNIPARAM*) {
    if (!surface) return false;
    // Starts its own timer again on each pass; OnEvent stops it when a run begins. The label stays
    // for 6000 ms against a period of 5000, so the next one arrives before it is gone.
    lpi(STARTLOGIC, key(kAffichConsign), kInstructionPeriod, -1, QelData());
    lpi(DISPLAYLABEL, 8, qel::NoId(), QelData(9.0) + instructionIndex, qel::NoId(), -100, 40, kWhite, 0.05, 0.8, 0, 6000);
    instructionIndex = instructionIndex + QelData(1.0);
    // The index runs 0, 1, 2 and goes back to 0 on reaching 3. It is not reset between runs, so
    // the next wait goes on with the instruction that was due.
    if (instructionIndex > QelData(2.0)) instructionIndex = QelData(0.0);
    return true;
}

// The zone entered (value 1) is tested against the start, the finish and the early-end zone in
// turn; one object serving as two of them runs both.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData zone = qel::Arg(p, 1);
    if (zone == qel::ByValue(startZone)) {
        elapsedSeconds = QelData(0.0);
        endReason = QelData(static_cast<double>(kRunning));
        // Unlike the instruction timer this one is started once and fires every second until
        // EndRun stops it.
        lpi(STARTLOGIC, key(kChronoParcours), kChronoStep, -1, QelData());
        lpi(STOPLOGIC, key(kAffichConsign));
        // The start zone is not watched during a run, so riding through it again cannot set the
        // clock back to 0. FermeFenetre has it watched again by way of InitParcours.
        lpi(WATCH, player, startZone, 0, -1, 0);
        lpi(WATCH, RiddenMount(), finishZone, 0, -1, 1);
        // Obstacles are armed only now, so jumping one while waiting reports nothing.
        SignalObstacles(obstacle::kArm);
        // The sound's handle is kept in runSound, because RecapScore needs it to stop the sound.
        lpi(SOUNDSTART2, key(kRunSound), 50, 50, 95, 1, 0, 1000, qel::InOut(runSound));
    }
    if (zone == qel::ByValue(finishZone)) EndRun(kFinished);
    currentMount = RiddenMount();
    // An early end counts only while the mount's AID_1_379 is 0 and no end reason has been stored.
    // The second test keeps a run that is already over from being summed up again.
    if (zone == qel::ByValue(earlyEndZone) &&
        qel::AttributeOf(surface, currentMount, AID_1_379) == QelData(0.0) && endReason == QelData(0.0))
        EndRun(kEndedEarly);
    return true;
}

// One step per second. The limit is tested before anything is shown: with a limit of 60 the
// display reaches 59, and the sixtieth step ends the run without a tick.
bool C::ChronoParcours(_UNIPARAM*) {
    if (!surface) return false;
    elapsedSeconds = elapsedSeconds + QelData(1.0);
    if (!(elapsedSeconds < qel::ByValue(timeLimit))) {
        EndRun(kTimeUp);
        return true;
    }
    // Step 139 still has the normal colour and volume 90; step 140 changes both.
    const bool late = !(elapsedSeconds < QelData(kLateSteps));
    lpi(SOUNDSTART2, key(kTickSound), 50, 50, late ? 95 : 90, 0, 0, 0, QelData());
    lpi(DISPLAYNUMBER, 6, elapsedSeconds, 70, late ? 255.0 : 255.0 * 65536 + 100 * 256 + 100, 0.5, 0.9, 0, 4000);
    return true;
}

// ---------------------------------------------------------------- the end of a run

bool C::RecapScore(_UNIPARAM*) {
    if (!surface) return false;
    switch (qel::Case(endReason)) {
        case kFinished:
            // The penalty is that of the obstacles still on the remaining list; a passed one's entry is 0.
            penaltySum = QelData(0.0);
            // The count comes from obstacles but the walk goes over remaining, which works because
            // crossing off replaces an entry and never shortens the list.
            CountObstacles();
            qel::shared::WalkPile(remaining, pileIndex, obstacleCount, currentObstacle, [&] {
                if (!(currentObstacle == QelData(0.0)))
                    penaltySum = penaltySum + qel::AttributeOf(surface, currentObstacle, AID_1_455);
            });
            lpi(DISPLAYLABEL, 9, qel::NoId(), 30, qel::NoId(), -100, 40, 255 + 180 * 256 + 180 * 65536, 0.2, 0.9, 0, 6000);
            lpi(DISPLAYNUMBER, 6, penaltySum, 40, kWhite, 0.62, 0.9, 0, 6000);
            lpi(DISPLAYLABEL, 10, qel::NoId(), 13, qel::NoId(), -100, 40, kWhite, 0.7, 0.9, 0, 6000);
            // Two reports are sent from the same sum: penalties of 2 and 3 give 5 under the first
            // code and 20005 under the second. The base is added after the display and the first
            // report, so neither contains it.
            lpi(QELLOGTOASP, qel::NoId(), kScore, penaltySum);
            penaltySum = penaltySum + QelData(kScoreBase);
            lpi(QELLOGTOASP, qel::NoId(), kScoreWithBase, penaltySum);
            break;
        case kTimeUp:
            lpi(DISPLAYLABEL, 9, qel::NoId(), 29, qel::NoId(), -100, 40, kWhite, 0.05, 0.9, 0, 6000);
            lpi(QELLOGTOASP, qel::NoId(), kScore, kTimeUpScore);
            break;
        // An early end shows its label but reports no score.
        case kEndedEarly:
            lpi(DISPLAYLABEL, 9, qel::NoId(), 28, qel::NoId(), -100, 40, kWhite, 0.05, 0.9, 0, 6000);
            break;
        default: break;
    }
    lpi(FXSHOWHIDE, RiddenMount(), 2, 100, 100, 100, 1000, QelData(), QelData());
    // The mount is moved one second later, when its fade of 1000 ms has run, so the jump to its
    // place is not seen. Closing follows at 3000, after the mount is back.
    lpi(STARTLOGIC, key(kReplaceMonture), 1000, -1, QelData());
    lpi(STARTLOGIC, key(kFermeFenetre), 3000, -1, QelData());
    lpi(SOUNDSTOP, qel::InOut(runSound));
    return true;
}

// Stops the mount's movement before moving it, sets the parent before the position, and fades it
// in last, so it shows only once it is in place.
bool C::ReplaceMonture(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kReplaceMonture));
    lpi(CHANGEMOVINGANIMATIONSPEEDS, RiddenMount(), 0);
    lpi(SETPARENT, RiddenMount(), mountParent);
    lpi(SETPOSITION, RiddenMount(), 5, 0, 0, 0);
    lpi(FXSHOWHIDE, RiddenMount(), 3, 100, 100, 100, 1000, QelData(), QelData());
    return true;
}

// Closes the summary and makes the course ready for another run. Obstacles are rebuilt before the
// start zone is watched again, so a new run cannot arm them ahead of their rebuilding.
bool C::FermeFenetre(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kFermeFenetre));
    lpi(LISTINIT, -1, QelData());
    RestaurParcours(nullptr);
    InitParcours(nullptr);
    return true;
}

// Only rebuilds. Arming is left to the start zone, so the obstacles stand visible but unwatched
// during the wait.
bool C::RestaurParcours(_UNIPARAM*) {
    if (!surface) return false;
    SignalObstacles(obstacle::kRebuild);
    return true;
}

// ---------------------------------------------------------------- leaving

bool C::GoSortir(_UNIPARAM*) { return qel::shared::QuestionSortir(*this, kLeaveQuestion, kSortir); }
// Runs under the key GoSortir hands to the question. Unlike the timer scripts it depends on its
// arguments, so p is passed on.
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeaveValue); }
