// The course's scripts: the set-up on load and the clock with its countdown,
// the signals written from outside, the zone reports and the recall, and the
// end of a run with its result, advice, replay question and exit.
#include <iterator>

#include "Tracker_log_situation_200_1_404.h"
#include "carrier_check.h"
#include "course_results.h"
#include "exit_questions.h"
#include "qel/values.h"
#include "room_exit.h"
#include "trap_message.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

namespace {

// Runs the course from arrival to exit. OnLoad sets up the camera, watched zones and timers; a
// start time seen by OnValueChanged then starts ChronoAffich, which ticks once a second. OnEvent
// turns zone reports into a finish, a recall or a leave question, and AffichResult, Question and
// Rejouer close the run. The scripts pass data through members: objetCourant must hold the recall
// point before a recall, and resultatCourse the outcome before AffichResult. Locks and timers are
// paired, each lock being released by a script that stops its own timer.
constexpr double kNothing = -99;  // a signal that holds nothing
constexpr double kWhite = 16777215;
// Colours carry red in the low byte, so 255 is pure red and 16777215, all three bytes full, is
// white.
constexpr double kRed = 255;
constexpr double kSearchLength = 1000;
// How long OnEvent refuses further zone reports after it accepts one, in the builds that have a
// lock.
constexpr double kLockMs = 1000;
// The zones watched are entries 1 to 6, so their recall points are entries 11 to 16.
constexpr double kRecallOffset = 10;  // first build: zone n's recall point is entry n + 10
// Written over the zone in a report once the first build has dealt with it.
constexpr double kIgnoredZone = -9999;
// The gate's closed position; PutGateBack restores it after the countdown has moved the gate away
// at 0.
constexpr double kGateX = -15960, kGateY = -139, kGateZ = -9367;

// What differs between the builds, as the course's tables give it.
struct Build {
    double loadVolume, loadFlag;  // OnLoad's SOUNDSTART2 [3] and [4]
    // Sent to the page as the last report of OnLoad.
    double arrivalCode, arrivalValue;
    double text34X;       // the first countdown text's x
    double firstAdviceY;  // where advice 1 stands (the first two builds)
    qel::shared::CourseResultTable result;
};
#if COURSE_FIRST
// BLOCKUSER and SOUNDSTOP are not among the calls this build's QEL_MODULE lists, so blockUser and
// stopMusic stay false.
constexpr Build kThisBuild{90,
                           1,
                           91,
                           1,
                           0.5,
                           0.85,
                           {.chronoKey = C::kChronoAffich,
                            .questionKey = C::kQuestion,
                            .adviceKey = C::kAffichConseils,
                            .questionDelay = 7000,
                            .blockUser = false,
                            .stopMusic = false,
                            .stopAdvice = true,
                            .restartAdvice = false,
                            .x = 0.5,
                            .y = 0.9,
                            .labelParam = 6,
                            .failureLabel = 39,
                            .successLabel = 38,
                            .failureSound = C::kFailureSound,
                            .successSound1 = C::kSuccessSound1,
                            .successSound2 = C::kSuccessSound2}};
#elif COURSE_SECOND
// This build lists SOUNDSTOP but not BLOCKUSER, hence stopMusic is true and blockUser false.
constexpr Build kThisBuild{100,
                           0,
                           10,
                           3,
                           0.2,
                           0.9,
                           {.chronoKey = C::kChronoAffich,
                            .questionKey = C::kQuestion,
                            .adviceKey = C::kAffichConseils,
                            .questionDelay = 7000,
                            .blockUser = false,
                            .stopMusic = true,
                            .stopAdvice = true,
                            .restartAdvice = false,
                            .x = 0.15,
                            .y = 0.9,
                            .labelParam = 0,
                            .failureLabel = 39,
                            .successLabel = 38,
                            .failureSound = C::kFailureSound,
                            .successSound1 = C::kSuccessSound1,
                            .successSound2 = C::kSuccessSound2}};
#else
// The race blocks the controls at the result, so the replay answer has to release them; Rejouer
// does that with BLOCKUSER 0.
constexpr Build kThisBuild{100,
                           0,
                           91,
                           1,
                           0.5,
                           0.9,
                           {.chronoKey = C::kChronoAffich,
                            .questionKey = C::kQuestion,
                            .adviceKey = C::kAffichConseils,
                            .questionDelay = 4000,
                            .blockUser = true,
                            .stopMusic = true,
                            .stopAdvice = false,
                            .restartAdvice = true,
                            .x = 0.5,
                            .y = 0.75,
                            .labelParam = 8,
                            .failureLabel = 30,
                            .successLabel = 29,
                            .failureSound = C::kFailureSound,
                            .successSound1 = C::kSuccessSound1,
                            .successSound2 = C::kSuccessSound2}};
#endif

// Holds pointers to members, not values: the point is whatever objetCourant contains when the
// recall runs, so the caller sets it first.
constexpr qel::shared::MountRecall<C> kRecall{.player = &C::idJoueur,
                                              .mount = &C::monture,
                                              .point = &C::objetCourant,
                                              .sound = C::kRecallSound,
                                              .speedsFirst = COURSE_RACE};
// A trap zone's recall hides the mount first in every build.
constexpr qel::shared::MountRecall<C> kZoneRecall{
    .player = &C::idJoueur, .mount = &C::monture, .point = &C::objetCourant, .sound = C::kRecallSound};
// Lends varTemp1, varTemp2 and objetCourant to the shared result routine, so a caller should not
// count on their values after AffichResult.
constexpr qel::shared::CourseResult<C> kResult{.running = &C::chronoEnCours,
                                               .result = &C::resultatCourse,
                                               .x = &C::varTemp1,
                                               .y = &C::varTemp2,
                                               .labelSize = &C::tailleTexte,
                                               .recallPoint = &C::objetCourant,
                                               .music = &C::sonEnCours,
                                               .table = kThisBuild.result};

#if !COURSE_RACE
// The clicked zone goes in through objetCourant, the exit's place is kept in indexPile, and the
// answer comes back to Sortir by its key.
constexpr qel::shared::ExitClick<C> kExitZone{
    .exits = &C::exitZones, .clickedHolder = &C::objetCourant, .exitIndex = &C::indexPile, .answerKey = C::kSortir};
// Finds the destination through the place that the leave question left in indexPile; an answer to
// stay goes to PasSortir.
constexpr qel::shared::LeaveAnswer<C> kLeave{
    .exitIndex = &C::indexPile, .destinations = &C::exitValues, .destination = &C::valeurSortie, .stay = &C::PasSortir};
constexpr qel::shared::ExitStay<C> kStay{.player = &C::idJoueur,
                                         .exitIndex = &C::indexPile,
                                         .returnPoints = &C::returnPoints,
                                         .returnPoint = &C::objetCourant};
#endif

bool Is(const QelData& v, double n) { return v == QelData(n); }

}  // namespace

// ---------------------------------------------------------------- call shapes

void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
// A timer from StartAfter goes on firing at its interval until this is called: ChronoAffich ticks
// every second from a single start, and one-shot scripts must stop themselves.
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// Fixes the arguments that no caller varies. Size and position remain QelData so that members such
// as tailleTexte and varTemp2 can be passed directly.
void C::Label(double slot, const QelData& text, const QelData& size, double colour, const QelData& x, const QelData& y,
              double param, double ms) {
    lpi(DISPLAYLABEL, slot, qel::NoId(), text, qel::NoId(), -100, size, colour, x, y, param, ms);
}

// Needs idJoueur to be set. It overwrites compteur and objetCourant, so a caller must not keep a
// value in either across the call; an empty pile leads to no WATCH unless six is set.
void C::WatchZones(const QelData& pile, bool six) {
    // Cleared first so that a count from an earlier pile cannot be taken for this one.
    nombreZones = nombreZones2 = QelData();
    lpi(GETPILESIZE, pile, qel::InOut(nombreZones), qel::InOut(nombreZones2));
    // Has to follow GETPILESIZE, which writes the same member. The pile also holds recall points
    // from entry 11 on, and the full count would have those watched as zones.
    if (six) nombreZones = QelData(6.0);
    // Pile entries count from 1, and the bound of one more than the count includes the last: a
    // count of 3 visits 1, 2 and 3.
    for (compteur = QelData(1.0); compteur < nombreZones + QelData(1.0); compteur = compteur + QelData(1.0)) {
        pile.PileEntry(qel::Floor(compteur), objetCourant);
        lpi(WATCH, idJoueur, objetCourant, 0, -1, 1);
    }
}

// The controller receives AID_REPLAY = 1; setting up the next run is its
// business.
void C::ReplayRequest() { lpi(SETVALUE, controller, qel::Aid(AID_REPLAY), 1); }

// The race has no gate member, so there the body is empty and callers need no build switch.
void C::PutGateBack() {
#if !COURSE_RACE
    lpi(SETPOSITION, startGate, 1, kGateX, kGateY, kGateZ);
#endif
}

// ---------------------------------------------------------------- set-up and
// the clock

bool C::OnLoad(_UNIPARAM*) {
    // The scripts written out in this file give up with false when there is no surface, before
    // they touch any state.
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kLoadSound), 50, 50, kThisBuild.loadVolume, kThisBuild.loadFlag, 0, 1000,
        qel::InOut(sonEnCours));
    idJoueur = QelData();
    lpi(GETUSERSID, qel::InOut(idJoueur));
    varTemp1 = QelData();
    lpi(ISPLAYER, idJoueur, qel::InOut(varTemp1));
    // The camera recall, the camera test and the finish watch are set up only when ISPLAYER
    // answers 1; the key bindings and mount check below are set up in either case.
    if (Is(varTemp1, 1)) {
        RecalCamera(nullptr);
        StartAfter(kTestCamera, 2100);
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
        // Any startTime other than -99 counts as a start, so it has to be reset before signals are
        // handled.
        for (QelData* m : {&startTime, &signal184, &signal190, &signal193}) *m = QelData(kNothing);
        lpi(WATCH, idJoueur, finishZone, 0, -1, 1);
#if COURSE_RACE
        WatchZones(zones, false);
#endif
    }
    CameraF2(nullptr);
    // Virtual-key codes 113 to 117 are F2 to F6. The loop relies on the five camera keys being
    // consecutive in COURSE_ENTRIES.
    for (int32_t k = 0; k < 5; ++k) lpi(CHANGEKEYBINDING, 113 + k, key(kCameraF2 + k));
    // Comes before the timer below, so that the first check has a carrier to compare with.
    qel::shared::PrimeCarrier(*this, idJoueur, porteurSuivi);
    StartAfter(kCheckMontureJoueur, 2109);
#if !COURSE_RACE
    WatchZones(exitZones, false);
#endif
#if COURSE_FIRST
    // A second walk after the exit zones; it reuses the same counters, so the order of the two
    // matters only for what they leave behind.
    WatchZones(zones, true);
#endif
    lpi(QELLOGTOASP, qel::NoId(), kThisBuild.arrivalCode, kThisBuild.arrivalValue);
#if COURSE_RACE
    // With the counter at 0, the timer's first run one second later shows advice 1.
    numeroConseil = QelData(0.0);
    StartAfter(kAffichConseils, 1000);
#endif
    return true;
}

// One second of the run: the clock shown from 0 on; the countdown's steps at
// -8, -6, -3 and 0.
bool C::ChronoAffich(_UNIPARAM*) {
    if (!surface) return false;
    // The step comes before the display and the switch: a start time of -10 gives -9 on the first
    // tick and reaches the -8 step on the second.
    tempsChrono = tempsChrono + QelData(1.0);
    if (tempsChrono >= QelData(0.0)) lpi(DISPLAYNUMBER, 6, tempsChrono, 100, 255, 0.03, 0.8, 0, 4000);
#if !COURSE_RACE
    // Negated so that the countdown cases are positive: -8 selects case 8, while 5 seconds into
    // the run gives -5 and falls to default.
    varTemp3 = -tempsChrono;
    varTemp1 = QelData(0.5);
    varTemp2 = QelData(0.7);
    switch (qel::Case(varTemp3)) {
        case 8:
            // RecalJoueur reads its point from objetCourant, so the room's own object is put there
            // first to bring the mount to the start.
            objetCourant = qel::OwnObject(*this);
            RecalJoueur(nullptr);
            Label(8, QelData(37.0), tailleTexte, kWhite, QelData(0.5), QelData(0.9), 6, 6000);
            // Restarts the advice cycle: the first text comes six seconds later, at about -2, and
            // the next ones every six seconds.
            numeroConseil = QelData(0.0);
            StartAfter(kAffichConseils, 6000);
            break;
        case 6: Label(7, QelData(34.0), QelData(100.0), kRed, QelData(kThisBuild.text34X), varTemp2, 6, 2500); break;
        case 3: Label(7, QelData(35.0), QelData(100.0), kRed, varTemp1, varTemp2, 6, 2500); break;
        case 0:
            lpi(SOUNDSTART2, key(kStartSignalSound), 50, 50, 100, 0, 0, 0, QelData());
            Label(7, QelData(36.0), QelData(100.0), kRed, varTemp1, varTemp2, 6, 2000);
            // Moves the gate out of its closed position at the start signal; PutGateBack undoes
            // this when the run ends.
            lpi(SETPOSITION, startGate, 1, -1000, -1000, -1000);
            break;
        default: break;
    }
#endif
    return true;
}

#if COURSE_FIRST
// Runs one lock time after a zone report or a recall. Were its timer left running, it would fire
// again each second and could release a later lock before its time.
bool C::AnnulCollision(_UNIPARAM*) {
    if (!surface) return false;
    collisionEnCours = QelData(0.0);
    Stop(kAnnulCollision);
    return true;
}
#endif

#if COURSE_RACE
// The race's counterpart of AnnulCollision: it opens verrouEvenement and ends its own timer.
bool C::LaunchDetected(_UNIPARAM*) {
    if (!surface) return false;
    verrouEvenement = QelData(0.0);
    Stop(kLaunchDetected);
    return true;
}
#endif

// ---------------------------------------------------------------- signals,
// zones and the recall

// Every pending signal is handled in one run, in a fixed order; each is set
// back by a plain store.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
#if COURSE_RACE
    if (Is(signal30,
           1)) {  // not set back: repeated at every later run while it holds 1
        qel::SetAttributeOf(surface, relayTarget175, AID_3_30, QelData(1.0));
        qel::SetAttributeOf(surface, relayTarget175, AID_4_30, pile30);
    }
#endif
#if !COURSE_SECOND
    // Reaching the threshold exactly is enough. The signal is set to -1 whether or not the object
    // was shown, so one signal gives one check.
    if (Is(thresholdSignal, 1)) {
        thresholdPile.PileEntry(1, varTemp1);
        if (varTemp1 >= threshold) lpi(SHOW, qel::InOut(thresholdObject));
        thresholdSignal = QelData(-1.0);
    }
#endif
    // Ends a run still undecided as failed; a run that already has a result is not shown a second
    // time.
    if (Is(replayRequest, 1) && Is(resultatCourse, kNothing)) {
        PutGateBack();
        // Set before the call, because AffichResult reads the outcome through kResult.
        resultatCourse = QelData(qel::shared::kFailedRun);
        AffichResult(nullptr);
        replayRequest = QelData(kNothing);
    }
    // Stops the run without showing a result. chronoEnCours goes back to 0 so that the next start
    // time can start a new timer.
    if (Is(replayRequest, 2)) {
        resultatCourse = QelData(qel::shared::kFailedRun);
        chronoEnCours = QelData(0.0);
        Stop(kChronoAffich);
#if !COURSE_FIRST
        lpi(SOUNDSTOP, qel::InOut(sonEnCours));
#endif
        replayRequest = QelData(kNothing);
    }
    if (!Is(startTime, kNothing)) {
        varTemp1 = QelData();
        // A difference of up to one second keeps the room's own clock: at -9, a written -8 changes
        // nothing, while -5 differs by 4 and replaces it.
        lpi(ABS, tempsChrono - startTime, qel::InOut(varTemp1));
        if (varTemp1 > QelData(1.0)) tempsChrono = qel::ByValue(startTime);
        // A start time written during a run only corrects the clock. A second timer is not started
        // and the result is not reset.
        if (Is(chronoEnCours, 0)) {
#if COURSE_RACE
            // The scene sound is stopped while sonEnCours still refers to it; the next call
            // overwrites that member with the clock's sound.
            lpi(SOUNDSTOP, qel::InOut(sonEnCours));
            lpi(SOUNDSTART2, key(kChronoSound), 50, 50, 92, 1, 0, 1000, qel::InOut(sonEnCours));
#endif
            StartAfter(kChronoAffich, 1000);
            chronoEnCours = QelData(1.0);
            resultatCourse = QelData(kNothing);
        }
        startTime = QelData(kNothing);
    }
#if !COURSE_RACE
    if (!Is(trapNumber, kNothing)) {
        // A trap that caught someone else gives no message here, but its report is cleared all the
        // same.
        if (trapVictim == idJoueur) {
            numeroPiege = qel::ByValue(trapNumber);
            AffichPiege(nullptr);
        }
        trapNumber = QelData(kNothing);
        trapVictim = qel::NoObject();
    }
#endif
#if COURSE_SECOND
    if (Is(relaySignal573, 1)) {
        // The pile goes out before the signal, so an element that reacts to the signal finds the
        // new pile in place.
        qel::SetAttributeOf(surface, relayTarget720, AID_4_573, relayPile573);
        qel::SetAttributeOf(surface, relayTarget720, AID_3_573, QelData(1.0));
        relaySignal573 = QelData(-1.0);
    }
#endif
    return true;
}

// The engine's report of the user against a watched zone: value 1 the zone,
// value 2 the kind (0 acted on). A block of fewer than three values is no zone
// report and changes nothing.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3) return true;
    const QelData zone = qel::Arg(p, 1);
#if COURSE_FIRST
    // A report of another kind, or one that arrives while the lock is held, is dropped and not
    // kept for later.
    const bool accepted = Is(qel::Arg(p, 2), 0) && Is(collisionEnCours, 0);
#elif COURSE_SECOND
    // No lock in this build: each report of kind 0 is acted on, however soon it follows the last.
    const bool accepted = Is(qel::Arg(p, 2), 0);
#else
    const bool accepted = Is(qel::Arg(p, 2), 0) && Is(verrouEvenement, 0);
#endif
    if (accepted) {
#if COURSE_FIRST
        // Taken before the zone is handled, so reports that follow within the second are refused.
        collisionEnCours = QelData(1.0);
        StartAfter(kAnnulCollision, kLockMs);
#elif COURSE_RACE
        verrouEvenement = QelData(1.0);
        StartAfter(kLaunchDetected, kLockMs);
#endif
        if (zone == finishZone) {
            // Tells the controller who finished before the result is shown.
            qel::SetAttributeOf(surface, controller, AID_3_186, idJoueur);
            resultatCourse = QelData(qel::shared::kCompletedRun);
            AffichResult(nullptr);
            PutGateBack();
        } else {
#if COURSE_RACE
            nombreZones = nombreZones2 = QelData();
            lpi(GETPILESIZE, zones, qel::InOut(nombreZones), qel::InOut(nombreZones2));
            // Looks for the reported zone entry by entry, since the recall point is found by
            // position: zone n belongs to entry n of recallPoints.
            for (compteur = QelData(1.0); compteur < nombreZones + QelData(1.0); compteur = compteur + QelData(1.0)) {
                zones.PileEntry(qel::Floor(compteur), objetCourant);
                if (!(objetCourant == zone)) continue;
                // objetCourant changes role here, from the zone just compared to the point the
                // mount is sent to.
                recallPoints.PileEntry(qel::Floor(compteur), objetCourant);
                // Without a mount to read, the sound and the recall are skipped, but the advice
                // below still appears.
                if (qel::shared::ReadMount(*this, kZoneRecall)) {
                    qel::shared::PlayOnce(*this, kRecallSound);
                    qel::shared::RecallMount(*this, kZoneRecall);
                }
                // AffichConseils adds 1 before it looks up its row, so 98 selects row 99, the trap
                // text.
                numeroConseil = QelData(98.0);
                AffichConseils(nullptr);
                // Ends the walk at the first match: with 5 zones the counter becomes 1004, well
                // past the bound of 6.
                compteur = nombreZones + QelData(999.0);
            }
#else
            // Both the exit question and the trap search below read the zone from here.
            objetCourant = zone;
            // Exits are tried first, so a zone that is an exit is not searched for among the
            // traps.
            const bool exitZone = qel::shared::AskAtFirstExit(*this, kExitZone);
#if COURSE_FIRST
            if (!exitZone) {
                // Starts as not found; only a place above 0 is accepted after the search.
                indexPile = QelData(-1.0);
                lpi(CHECKPILE, zones, kSearchLength, objetCourant, qel::InOut(indexPile));
                if (indexPile > QelData(0.0) && qel::shared::ReadMount(*this, kZoneRecall)) {
                    // Zone 3 takes its point from entry 13. This must follow the search, which
                    // still needs the zone in objetCourant, and precede the recall, which needs
                    // the point.
                    zones.PileEntry(qel::Floor(indexPile + QelData(kRecallOffset)), objetCourant);
                    qel::shared::RecallMount(*this, kZoneRecall);
                    qel::shared::PlayOnce(*this, kRecallSound);
                }
            }
#else
            (void)exitZone;
#endif
#endif
        }
    }
#if COURSE_FIRST
    // Done for refused reports as well, so whoever reads this block afterwards finds -9999 instead
    // of a zone.
    if (p->values) p->values[1] = QelData(kIgnoredZone);
#endif
    return true;
}

// The user's mount back at the point the caller left in objetCourant (the first
// build locks the zones for a second first; the race blocks the controls and
// starts its scene sound again after).
bool C::RecalJoueur(_UNIPARAM*) {
    if (!surface) return false;
#if COURSE_FIRST
    // The lock is taken before the mount moves, so zone reports caused by the move itself are
    // refused.
    collisionEnCours = QelData(1.0);
    StartAfter(kAnnulCollision, kLockMs);
#endif
    qel::shared::RecalJoueur(*this, kRecall);
#if COURSE_RACE
    // The controls stay blocked until Rejouer accepts a replay and sends BLOCKUSER 0.
    lpi(BLOCKUSER, 1);
    verrouEvenement = QelData(1.0);
    StartAfter(kLaunchDetected, kLockMs);
    // The old sound must stop before the new start overwrites sonEnCours, or nothing would be left
    // to stop it by.
    lpi(SOUNDSTOP, qel::InOut(sonEnCours));
    lpi(SOUNDSTART2, key(kLoadSound), 50, 50, 100, 0, 0, 1000, qel::InOut(sonEnCours));
#endif
    return true;
}

// ---------------------------------------------------------------- the end of a
// run

bool C::AffichResult(_UNIPARAM*) { return qel::shared::AffichResult(*this, kResult); }

// Each run moves to the next text and the last one sets the counter back to 0, which makes a
// cycle. The race arms its own next run; the other builds rely on the timer that the countdown
// started.
bool C::AffichConseils(_UNIPARAM*) {
    if (!surface) return false;
    numeroConseil = numeroConseil + QelData(1.0);
    const int32_t n = qel::Case(numeroConseil);
#if COURSE_RACE
    struct Row {
        int32_t n;
        double first, second;  // 0: no second label
        double size, firstY, secondY;
        bool restart;  // the counter back to 0 after the row
    };
    // Rows 1 to 4 form the regular cycle, one every six seconds. Row 99 is reached only through
    // the 98 that OnEvent stores, and it too leads back to row 1.
    static constexpr Row kRows[] = {{1, 28, 0, 0, 0.96, 0.9, false},
                                    {2, 33, 37, 0, 0.96, 0.9, false},
                                    {3, 34, 38, 0, 0.96, 0.9, false},
                                    {4, 35, 39, 0, 0.96, 0.9, true},
                                    {99, 35, 39, 50, 0.9, 0.8, true}};
    // n was read before the loop, so resetting the counter in a row cannot make another row match.
    for (const Row& row : kRows) {
        if (row.n != n) continue;
        // A size of 0 in the table stands for the shared text size, 40 at the start.
        const QelData size = row.size ? QelData(row.size) : tailleTexte;
        Label(8, QelData(row.first), size, kWhite, QelData(0.5), QelData(row.firstY), 8, 6000);
        // 8454143 is full red and green with half blue, a light yellow that sets this label off
        // from the white one.
        if (row.second) Label(9, QelData(row.second), size, 8454143, QelData(0.5), QelData(row.secondY), 8, 6000);
        if (row.restart) numeroConseil = QelData(0.0);
    }
    // Stopping first restarts the six-second wait. After a direct call from OnEvent the old timer
    // would otherwise replace the trap text too soon.
    Stop(kAffichConseils);
    StartAfter(kAffichConseils, 6000);
#else
    static constexpr double kAdvice[] = {42, 43, 44, 45, 37};
    // Guards the array index; a counter outside 1 to 5 shows nothing.
    if (n >= 1 && n <= 5) {
        // The reset does not touch n, so text 37 is still shown now and the next run begins again
        // with 42.
        if (n == 5) numeroConseil = QelData(0.0);
        Label(8, QelData(kAdvice[n - 1]), tailleTexte, kWhite, QelData(0.5),
              QelData(n == 1 ? kThisBuild.firstAdviceY : 0.9), 6, 6000);
    }
#endif
    return true;
}

// Reports a completed run to the page, then asks the replay question, which follows a failed run
// too. The answer comes back to Rejouer by its key.
bool C::Question(_UNIPARAM*) {
    if (!surface) return false;
#if !COURSE_SECOND
    if (qel::Case(resultatCourse) == qel::shared::kCompletedRun) {
        lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, scoreCourse);
#if COURSE_FIRST
        lpi(QELLOGTOASP, qel::NoId(), 42, tempsChrono);
        // A time of 75 is reported as 75 under code 42 and as 30075 under code 50. The raised
        // value stays in tempsChrono, but the next start time differs from it by far more than a
        // second and replaces it.
        tempsChrono = tempsChrono + QelData(30000.0);
        lpi(QELLOGTOASP, qel::NoId(), 50, tempsChrono);
#else
        // The race adds 10000 instead, so 75 is reported as 10075.
        tempsChrono = tempsChrono + QelData(10000.0);
        lpi(QELLOGTOASP, qel::NoId(), 50, tempsChrono);
        numeroConseil = QelData(0.0);
        StartAfter(kAffichConseils, 6000);
#endif
    }
#endif
    return qel::shared::LanceRejouer(*this, kQuestion, kRejouer);
}

// The replay answer; a block without a value is no answer.
bool C::Rejouer(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;
    switch (qel::shared::AnswerOf(p)) {
        // Declining the replay reports an exit in the first build and the race; the second build
        // sends nothing here.
        case 0:
#if COURSE_FIRST
            // The first build reports entry 1 of its exit values, where the race sends a fixed 1.
            exitValues.PileEntry(1, valeurSortie);
            lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, valeurSortie);
#elif COURSE_RACE
            lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, 1);
#endif
            break;
        case 1:
#if COURSE_RACE
            // Read afresh, since the mount may have changed since the recall. A replay needs one:
            // without it the race reports exit 101 and the controls stay blocked.
            monture = qel::AttributeOf(surface, idJoueur, AID_PLAYER_MOUNT);
            if (!qel::IsFree(monture)) {
                ReplayRequest();
                lpi(BLOCKUSER, 0);
            } else {
                lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, 101);
            }
#else
            // No mount check here: the request goes straight to the controller, which is to write
            // the next start time.
            ReplayRequest();
#endif
            break;
        default: break;
    }
    return true;
}

#if !COURSE_RACE
bool C::AffichPiege(_UNIPARAM*) { return qel::shared::AffichPiege(*this, numeroPiege, varTemp1); }
// The answer block is passed on as it came; kLeave names PasSortir as the way to stay, so both
// outcomes of the leave question pass through here.
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qel::shared::PasSortir(*this, kStay); }
#endif
