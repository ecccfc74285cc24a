// The surf race: its frame, the set-up on load, the countdown and chrono, the advice texts, the
// bonus pick-ups and recalls, the result and the storm.
#include "Tracker_log_situation_200_1_81surfgal.h"

#include "course_results.h"
#include "exit_questions.h"
#include "qel/values.h"
#include "race_course.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"

using C = CTracker_log_situation_200_1_81surfgal;
using namespace qel::aid;
using namespace qel::lpi;

// Runs a surf race as scripts started by timers, key presses and watched objects. OnLoad finds the
// user, sets up camera, watches, shadows and storm, and ends by starting the course; ChronoAffich
// then counts from below zero through the start signal to the time limit. OnEvent handles recall
// zones and bonus objects, and either the last bonus or the time limit leads to AffichResult and
// the question about another race. raceState links them: −1 while open, 0 when lost, 1 when won.
// Scripts share work members such as eventObject, pileIndex and work, so values there do not
// outlast a call that reuses them.
#define SURF_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
// Pins the key numbers at both ends of the list and in between, so that an entry added or moved by
// mistake stops the build instead of shifting the keys.
static_assert(C::kInitCourse == 2 && C::kOnSave == 21 && C::kLogicActivate == 22);
static_assert(C::kKind == 23 && C::kLoadSound == 33 && C::kTableShare == 34);
}  // namespace

const qel::Entry C::kEntries[] = {SURF_ENTRIES(SURF_ENTRY_, SURF_ENTRY_)};

// Ties each attribute id to the member it serves. The recall zones, the bonus pile and the shadow
// casters reach the scripts through these members.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::helpRequest},          {AID_4_30, &C::helpPile},
    {AID_1_507, &C::value1_507},          {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value1_494},          {AID_1_185, &C::cameraObject},
    {AID_4_121, &C::recallZones},         {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2}, {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_690, &C::shadowCasters},       {AID_1_635, &C::lightning},
    {AID_3_743, &C::value3_743},          {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile}};
static_assert(std::size(C::kAttributes) == 15);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_81surfgal)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_81surfgal)
QEL_MODULE(Tracker_log_situation_200_1_81surfgal, CTracker_log_situation_200_1_81surfgal, STARTLOGIC, BLOCKUSER,
           PILEENTRY, SHOW, WATCH, SETPILEINDEX, CHECKPILE, SOUNDSTART2, HIDE, DISPLAYLABEL, STOPLOGIC, SOUNDSTOP,
           DISPLAYNUMBER, QELLOGTOASP, SETCAMVIBRPARAMS, ASKQUESTION, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, FXSHOWHIDE, SETCAMERA, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING,
           SETSHADOWLIGHTS, GETPILESIZE, SETSHADOWCASTER, CLEANPILE, ADDPILE)

// The attribute members, localUser, eventObject and the 29th stay empty.
void C::InitialValues() {
    spare13 = QelData(-1.0);
    spare46 = QelData(50.0);
    for (QelData* m : {&adviceIndex, &bonusText, &spare19, &spare20, &spare21, &work, &nextDelay, &countdownCase,
                       &spare25, &spare26, &spare27, &pileIndex, &pileCount2, &pileCount, &soundHandle,
                       &cameraFollowing, &finishTime, &spare50, &bonusCount, &stormState, &pickupBlocked})
        *m = QelData(0.0);
    savedValue = QelData(2.0);
    cameraPosition = cameraApplied = cameraOnFoot = QelData(0.4);
    cameraMounted = QelData(0.8);
    // The clock starts at −10 and is raised before it is looked at, so the first count
    // ChronoAffich works with is −9.
    chronoCounter = counterStart = QelData(-10.0);
    timeLimit = QelData(300.0);
    // −1 means open: no result yet, and bonus objects count.
    raceState = QelData(-1.0);
    labelSize = QelData(40.0);
    // The chrono's place is kept in percent and divided by 100 when shown: 3 and 80 become 0.03
    // and 0.8.
    chronoX = QelData(3.0);
    chronoY = QelData(80.0);
    scoreValue = QelData(30.0);
}

namespace {

constexpr double kLookupLength = 10;
constexpr double kWhite = 255;
constexpr int32_t kRecallZones = 4;
// Also the distance in objectPile from a bonus object to its taken flag, so the pile holds the
// objects first and their flags after them in the same order.
constexpr int32_t kBonusObjects = qel::shared::kCourseObjects;
constexpr double kReplayDelay = 6000;
constexpr double kAdvicePeriod = 8800;
constexpr double kUnblockDelay = 1000;
constexpr int32_t kTimeCode = 40;
constexpr int32_t kTotalCode = 51;
constexpr double kTotalBase = 30000;
constexpr int32_t kExitNo = 8, kExitYes = 81;

// The storm: a draw below kStormStart begins one, below kStormEnd ends it; the next step comes
// 100 to 400 ms later during a storm, 20100 ms later when calm.
constexpr double kStormStart = 50, kStormEnd = 20;
constexpr double kCalmDelay = 20100;
constexpr qel::shared::RandomDelay kStrikeDelay{.perDraw = 3, .base = 100};
// The storm goes on in kHidden too; only the lightning is out of sight between two flashes.
enum StormState : int32_t { kCalm = 0, kShown = 1, kHidden = 2 };

// F2 leaves a fixed view at its own speed; the fixed views hang at this course's places.
constexpr double kF2LeaveSpeed = 10.5;
constexpr qel::shared::HungCamera kSurfF3{qel::shared::PRESET_F3, 0, 140, 25, 100, {0, 0, 2, 0.5, 0}, false, 0};
constexpr qel::shared::HungCamera kSurfF4{qel::shared::PRESET_F4, 0, 80, -200, 300, {0, 0, 2, 0.5, 0}, false, 0,
                                          -200};
constexpr qel::shared::HungCamera kSurfF6{qel::shared::PRESET_F6, 50, 100, 150, -100, {0, 0, 2, 0, 0}, false, 0};
constexpr qel::shared::CameraValues kSurfF2Values{0.8, 0.8};

constexpr auto kCamera = qel::shared::RaceCameraPresets<C>(&C::eventObject);

// Tells the shared course start which members of this level to work on. eventObject and pileIndex
// are lent as its work members, so do not expect either to keep its value across InitCourse.
constexpr qel::shared::CourseStart<C> kStart{.clock = &C::chronoCounter,
                                             .start = &C::counterStart,
                                             .clockKey = C::kChronoAffich,
                                             .user = &C::localUser,
                                             .objects = &C::objectPile,
                                             .work = &C::eventObject,
                                             .index = &C::pileIndex,
                                             .count = &C::bonusCount};
// The recall borrows eventObject as well, which matters in OnEvent, where that member holds the
// reported object.
constexpr qel::shared::RiderRecall<C> kRecall{
    .user = &C::localUser, .work = &C::eventObject, .controller = &C::controller, .sound = C::kRecallSound};

}  // namespace

// Takes a plain number, so a delay held in a QelData, like the storm's drawn one, goes to
// STARTLOGIC directly.
void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

// The first argument picks the label's slot: the countdown uses 7, the result 8, and the advice
// and bonus texts share 9. Places are fractions of the screen, such as 0.5 and 0.9, and the time
// is in milliseconds.
void C::Label(double slot, const QelData& text, const QelData& size, double x, double y, double flag, double ms) {
    lpi(DISPLAYLABEL, slot, qel::NoId(), text, qel::NoId(), -100, size, kWhite, x, y, flag, ms);
}

// Reads the user's mount attribute through the surface, so a caller has to check the surface
// first, as ChronoAffich does.
bool C::Mounted() { return !qel::IsFree(qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT)); }

// ---------------------------------------------------------------- the camera and the save pile

bool C::CameraF2(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kCamera, kSurfF2Values, kF2LeaveSpeed); }
bool C::CameraF3(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCamera, kSurfF3); }
bool C::CameraF4(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCamera, kSurfF4); }
bool C::CameraF5(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kCamera, qel::shared::kCameraF5Values); }
bool C::CameraF6(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kCamera, kSurfF6); }
bool C::TestCamera(_UNIPARAM*) {
    return qel::shared::TestCamera(*this, qel::shared::RoomCameraPosition(*this, kCamera));
}
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, cameraPosition); }
// Rebuilding and saving take the same settings list, which keeps each value at the same place in
// the pile both times.
bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera.settings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera.settings); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- set-up and course

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Matches the calm state that InitialValues gives the storm; a storm shows the lightning
    // again.
    lpi(HIDE, qel::InOut(lightning));
    // The handle is kept in the member that the music takes over at the start signal. From then on
    // a stop through soundHandle concerns the music.
    qel::shared::PlaySound(*this, {kLoadSound, 100, 1000}, &soundHandle);
    localUser = QelData();
    lpi(GETUSERSID, qel::InOut(localUser));
    work = QelData();
    lpi(ISPLAYER, localUser, qel::InOut(work));
    // Only the camera recall, its test timer and the 3D labels depend on the user being a player;
    // the rest of the set-up runs for everyone.
    if (work == QelData(1.0)) {
        RecalCamera(nullptr);
        StartAfter(kTestCamera, 2100);
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    // Comes after RecalCamera, so the race opens in the fixed F4 view for a player too.
    CameraF4(nullptr);
    // Codes 113 to 117 are the keys F2 to F6. Adding k to kCameraF2 needs the five camera entries
    // to stay next to each other and in this order.
    for (int32_t k = 0; k < 5; ++k) lpi(CHANGEKEYBINDING, 113 + k, key(kCameraF2 + k));
    // The loop counter is a member, so the body must not call anything that changes pileIndex. It
    // runs 1 to 4 and is left at 5.
    for (pileIndex = QelData(1.0); pileIndex < QelData(kRecallZones + 1.0); pileIndex = pileIndex + QelData(1.0)) {
        recallZones.PileEntry(qel::Floor(pileIndex), eventObject);
        lpi(WATCH, localUser, eventObject, 0, -1, 1);
    }
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    // The first answer, pileCount, bounds the loop below; with 0 the loop does not run at all.
    lpi(GETPILESIZE, shadowCasters, qel::InOut(pileCount), qel::InOut(pileCount2));
    for (pileIndex = QelData(1.0); pileIndex < pileCount + QelData(1.0); pileIndex = pileIndex + QelData(1.0)) {
        shadowCasters.PileEntry(qel::Floor(pileIndex), eventObject);
        lpi(SETSHADOWCASTER, eventObject, 2);
    }
    qel::SetAttributeOf(surface, localUser, AID_CONTROLLER, qel::ByValue(controller));
    StartAfter(kStorm, 8100);
    // Comes last because the course start works with localUser and the bonus pile, and the user is
    // known only after the query above.
    InitCourse(nullptr);
    return true;
}

bool C::InitCourse(_UNIPARAM*) { return qel::shared::InitCourse(*this, kStart); }
bool C::RecallJoueur(_UNIPARAM*) { return qel::shared::RecallJoueur(*this, kRecall); }

// One second of the chrono: the countdown's texts and blocking, the start signal, the time limit.
bool C::ChronoAffich(_UNIPARAM*) {
    if (!surface) return false;
    chronoCounter = chronoCounter + QelData(1.0);
    // Nothing is shown during the countdown. Each number stays for 4000 ms, longer than the second
    // until the next, so the display has no gaps.
    if (chronoCounter >= QelData(0.0))
        lpi(DISPLAYNUMBER, 6, chronoCounter, 100, kWhite, chronoX / QelData(100.0), chronoY / QelData(100.0), 0,
            4000);
    // Turns the clock round so that the cases read as seconds left: −8 gives case 8, the start is
    // case 0, and the running race gives negative values.
    countdownCase = QelData(0.0) - chronoCounter;
    switch (qel::Case(countdownCase)) {
        case 8:
            // Armed eight seconds before the start with a delay of 8.8 seconds, so the first
            // advice appears about 0.8 seconds into the race.
            StartAfter(kDisplayConsigne, kAdvicePeriod);
            if (Mounted()) lpi(BLOCKUSER, 1);
            break;
        case 6:
            Label(7, 25, 100, 0.5, 0.7, 6, 2500);
            if (Mounted()) lpi(BLOCKUSER, 1);
            break;
        case 3: Label(7, 26, 100, 0.5, 0.7, 6, 2500); break;
        case 0:
            // Released without asking whether the user is mounted, so someone who got off after
            // being blocked is not left unable to move.
            lpi(BLOCKUSER, 0);
            qel::shared::PlaySound(*this, {kStartSound, 100});
            qel::shared::PlaySound(*this, {.sound = kMusic, .volume = 95, .slot6 = 2000, .slot4 = 1}, &soundHandle);
            Label(7, 27, 100, 0.5, 0.7, 6, 2000);
            // Clears a 0 or 1 left by an earlier race, because OnEvent counts a bonus only while
            // this is −1.
            raceState = QelData(-1.0);
            if (!Mounted()) Label(9, 23, labelSize, 0.5, 0.5, 6, 9000);
            break;
        default:
            // Repeated at the counts without a case of their own, so a user who mounts during the
            // countdown is blocked at a later tick. Once the race runs the count is negative and
            // nobody is blocked.
            if (Mounted() && countdownCase > QelData(0.0)) lpi(BLOCKUSER, 1);
            break;
    }
    // The limit itself is still in time: with 300 the race is lost at 301.
    if (chronoCounter > timeLimit) {
        raceState = QelData(0.0);
        AffichResult(nullptr);
    }
    return true;
}

bool C::DisplayConsigne(_UNIPARAM*) {
    if (!surface) return false;
    // Shows texts 28 to 31 in turn: index 3 gives text 31, is raised to 4 and goes back to 0. No
    // timer is armed here; the one set during the countdown brings each call.
    Label(9, QelData(28.0) + adviceIndex, labelSize, 0.5, 0.9, 6, 7000);
    adviceIndex = adviceIndex + QelData(1.0);
    if (adviceIndex > QelData(3.0)) adviceIndex = QelData(0.0);
    return true;
}

bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    // The clock has to stop first. Running on, it would report the loss again every second, and
    // after a win the raised clock below would exceed the limit and turn the win into a loss.
    lpi(STOPLOGIC, key(kChronoAffich));
    StartAfter(kQuestion, kReplayDelay);
    lpi(SOUNDSTOP, qel::InOut(soundHandle));
    switch (qel::Case(raceState)) {
        case 0:
            qel::shared::PlaySound(*this, {kLostSound, 100});
            Label(8, 36, labelSize, 0.5, 0.8, 6, 6000);
            break;
        case 1:
            qel::shared::PlaySound(*this, {kWonSound1, 100});
            qel::shared::PlaySound(*this, {kWonSound2, 100, 1000});
            Label(8, 35, labelSize, 0.05, 0.8, 0, 7000);
            // Uses the time copied by OnEvent and not the clock, which is changed a few lines
            // further down.
            lpi(DISPLAYNUMBER, 6, finishTime, 40, kWhite, 0.8, 0.8, 0, 7000);
            lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, scoreValue);
            lpi(QELLOGTOASP, qel::NoId(), kTimeCode, finishTime);
            // Changes the clock itself: a win at 125 seconds reports 30125 here, while the time
            // report above sends 125.
            chronoCounter = chronoCounter + QelData(kTotalBase);
            lpi(QELLOGTOASP, qel::NoId(), kTotalCode, chronoCounter);
            break;
        default: break;
    }
    return true;
}

bool C::Question(_UNIPARAM*) { return qel::shared::LanceRejouer(*this, kQuestion, kRejouer); }
bool C::Rejouer(_UNIPARAM* p) { return qel::shared::Rejouer(*this, p, kExitNo, kExitYes); }

// ---------------------------------------------------------------- pick-ups and recalls

// A watched object's report: value 1 the object, value 2 the kind (0 reached). A recall zone
// puts the rider back in every phase; a bonus object counts once, while the race is open and
// no recall has just happened.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    eventObject = qel::Arg(p, 1);
    // Set to a value that is no place in the pile, so an index left from an earlier search cannot
    // pass for a hit.
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, recallZones, kLookupLength, eventObject, qel::InOut(pileIndex));
    if (pileIndex > QelData(0.0)) {
        // Set before the rider is put back, so that a bonus object reported within the next second
        // does not count; DeblocBonus lifts it.
        pickupBlocked = QelData(1.0);
        StartAfter(kDeblocBonus, kUnblockDelay);
        RecallJoueur(nullptr);
        // Leaves at once: the recall has used eventObject as its work member, so it can no longer
        // be searched for among the bonus objects.
        return true;
    }
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, eventObject, qel::InOut(pileIndex));
    if (!(pileIndex > QelData(0.0)) || !(raceState == QelData(-1.0)) || !(pickupBlocked == QelData(0.0))) return true;
    // Reads the taken flag: the object at place 3 has its flag at 3 + kBonusObjects. Anything but
    // 0 means it has already been counted.
    objectPile.PileEntry(qel::Floor(pileIndex + QelData(static_cast<double>(kBonusObjects))), work);
    if (!(work == QelData(0.0))) return true;
    qel::shared::PlaySound(*this, {kBonusSound, 100, 15});
    lpi(HIDE, qel::InOut(eventObject));
    // Marks the object as taken, so a second report of it ends at the check above even though it
    // is still watched.
    lpi(SETPILEINDEX, qel::InOut(objectPile), pileIndex + QelData(static_cast<double>(kBonusObjects)), 1);
    bonusCount = bonusCount + QelData(1.0);
    if (bonusCount == QelData(static_cast<double>(kBonusObjects))) {
        raceState = QelData(1.0);
        // Has to be taken before AffichResult, which adds 30000 to the clock.
        finishTime = qel::ByValue(chronoCounter);
        AffichResult(nullptr);
        return true;
    }
    // Exactly two bonuses give text 36 + 2 = 38, any other count text 37. The last bonus never
    // gets here, since the result is shown in its place.
    bonusText = QelData(bonusCount == QelData(2.0) ? 2.0 : 1.0);
    Label(9, QelData(36.0) + bonusText, 80, 0.5, 0.9, 6, 4000);
    return true;
}

bool C::DeblocBonus(_UNIPARAM*) {
    if (!surface) return false;
    // Stops its own timer, so the block is lifted once per recall and a later recall gets its full
    // second.
    lpi(STOPLOGIC, key(kDeblocBonus));
    pickupBlocked = QelData(0.0);
    return true;
}

// ---------------------------------------------------------------- the storm

// The storm's sounds leave their fade and handle slots empty.
void C::Thunder(int32_t soundIndex) { lpi(SOUNDSTART2, key(soundIndex), 50, 50, 90, 0, 0, QelData(), QelData()); }

bool C::Storm(_UNIPARAM*) {
    if (!surface) return false;
    // Each run arms its own successor with a new delay, so the timer that brought it here is ended
    // first.
    lpi(STOPLOGIC, key(kStorm));
    work = QelData(Random100());
    if (qel::Case(stormState) == kCalm) {
        // A draw of 49 starts the storm; 50 or more leaves everything as it was, and the next try
        // follows after the calm delay.
        if (work < QelData(kStormStart)) {
            Thunder(kThunderSound);
            Thunder(kStrikeSound);
            lpi(SHOW, qel::InOut(lightning));
            stormState = QelData(static_cast<double>(kShown));
            lpi(SETCAMVIBRPARAMS, 100, 40, 0);
        }
    } else if (work < QelData(kStormEnd)) {
        // Reached from either storm state, since the draw is tested before the state: 19 ends the
        // storm, 20 carries it on.
        stormState = QelData(static_cast<double>(kCalm));
        lpi(HIDE, qel::InOut(lightning));
        lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    } else if (qel::Case(stormState) == kShown) {
        // From 20 upwards the storm alternates: a shown flash is hidden here, and a hidden one is
        // shown again with thunder in the next branch.
        lpi(HIDE, qel::InOut(lightning));
        stormState = QelData(static_cast<double>(kHidden));
        lpi(SETCAMVIBRPARAMS, 100, 20, 0);
    } else if (qel::Case(stormState) == kHidden) {
        Thunder(kThunderSound);
        lpi(SHOW, qel::InOut(lightning));
        stormState = QelData(static_cast<double>(kShown));
        lpi(SETCAMVIBRPARAMS, 0, 0, 0);
    }
    // Looks at the state after the change, so a storm that has just begun already gets the short
    // delay and one that has just ended the long one.
    if (qel::Case(stormState) == kCalm) {
        nextDelay = QelData(kCalmDelay);
        StartAfter(kStorm, kCalmDelay);
    } else {
        // A fresh draw, separate from the one that chose the state: 40 gives 40 × 3 + 100 = 220
        // ms.
        work = QelData(Random100());
        nextDelay = work * QelData(kStrikeDelay.perDraw) + QelData(kStrikeDelay.base);
        lpi(STARTLOGIC, key(kStorm), nextDelay, -1, QelData());
    }
    return true;
}
