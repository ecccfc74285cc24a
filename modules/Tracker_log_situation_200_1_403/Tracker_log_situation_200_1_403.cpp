// The clock race: its frame, the set-up on load, the countdown and clock, the pick-ups and
// recalls, the result and the replay.
#include "Tracker_log_situation_200_1_403.h"

#include "course_results.h"
#include "exit_questions.h"
#include "pile_walk.h"
#include "qel/values.h"
#include "race_course.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_403;
using namespace qel::aid;
using namespace qel::lpi;

#define CLOCK_RACE_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
static_assert(C::kInitCourse == 2 && C::kOnSave == 18 && C::kLogicActivate == 19);
static_assert(C::kKind == 20 && C::kLoadSound == 28 && C::kTableShare == 29);
}  // namespace

const qel::Entry C::kEntries[] = {CLOCK_RACE_ENTRIES(CLOCK_RACE_ENTRY_, CLOCK_RACE_ENTRY_)};

const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::helpRequest},          {AID_4_30, &C::helpPile},
    {AID_1_507, &C::value1_507},          {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value1_494},          {AID_1_185, &C::cameraObject},
    {AID_4_121, &C::recallZones},         {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2}, {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_690, &C::shadowCasters},       {AID_3_743, &C::value3_743},
    {AID_4_494, &C::pile4_494},           {AID_SAVE_PILE, &C::savePile}};
static_assert(std::size(C::kAttributes) == 14);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_403)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_403)
QEL_MODULE(Tracker_log_situation_200_1_403, CTracker_log_situation_200_1_403, STARTLOGIC, BLOCKUSER, PILEENTRY,
           SHOW, WATCH, SETPILEINDEX, CHECKPILE, SOUNDSTART2, HIDE, STOPLOGIC, SOUNDSTOP, DISPLAYLABEL, QELLOGTOASP,
           ASKQUESTION, DISPLAYNUMBER, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERA,
           SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS, GETPILESIZE,
           SETSHADOWCASTER, CLEANPILE, ADDPILE)

namespace {

constexpr double kLookupLength = 1000;
constexpr double kRed = 255;  // texts and the clock in red
constexpr double kRecallZones = 4;
constexpr double kRaceObjects = qel::shared::kCourseObjects;
constexpr double kReplayDelay = 6000;
constexpr double kRacing = -1, kLost = 0, kWon = 1;
constexpr int32_t kTimeCode = 51;
constexpr double kTimeBase = 10000;
constexpr double kExitNo = 4;

// The countdown texts stand at 0.4 by 0.7 of the screen, the results at 0.15 by 0.9.
constexpr double kCountdownX = 0.4, kCountdownY = 0.7;
constexpr double kResultX = 0.15, kResultY = 0.9;

// F2 brings the camera close for either state of the user; the fixed views are the rooms'.
constexpr qel::shared::CameraValues kRaceF2Values{0.8, 0.8};
constexpr auto kCamera = qel::shared::RaceCameraPresets<C>(&C::eventObject);

constexpr qel::shared::CourseStart<C> kStart{.clock = &C::chronoCounter,
                                             .start = &C::counterStart,
                                             .clockKey = C::kChronoAffich,
                                             .user = &C::localUser,
                                             .objects = &C::objectPile,
                                             .work = &C::eventObject,
                                             .index = &C::pileIndex,
                                             .count = &C::collectedCount};
constexpr qel::shared::RiderRecall<C> kRecall{
    .user = &C::localUser, .work = &C::eventObject, .controller = &C::controller, .sound = C::kRecallSound};

}  // namespace

// The attribute members, localUser, eventObject and the 26th stay empty.
void C::InitialValues() {
    spare11 = QelData(-1.0);
    for (QelData* m : {&spare15, &spare16, &spare17, &spare18, &work, &labelY, &secondsLeft, &spare22, &spare23,
                       &spare24, &pileIndex, &pileCount2, &pileCount, &soundHandle, &collectedCount})
        *m = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCamera.settings, qel::shared::kSceneCameraSettings);
    chronoCounter = counterStart = QelData(-10.0);
    timeLimit = QelData(150.0);
    raceState = QelData(-1.0);
    spare42 = QelData(50.0);
    labelSize = QelData(40.0);
    chronoX = QelData(3.0);
    chronoY = QelData(80.0);
    lostScore = QelData(1.0);
    wonScore = QelData(20.0);
}

void C::Label(double slot, double text, const QelData& size, const QelData& x, const QelData& y, double ms) {
    lpi(DISPLAYLABEL, slot, qel::NoId(), text, qel::NoId(), -100, size, kRed, x, y, 0, ms);
}

bool C::Mounted() { return !qel::shared::OnFoot(*this, localUser); }

// ---------------------------------------------------------------- the camera and the save pile

QEL_ROOM_CAMERA_SCRIPTS_F2(kCamera, kRaceF2Values)
bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera.settings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera.settings); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- set-up and race

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::PlaySound(*this, {kLoadSound, 100, 1000}, &soundHandle);
    if (qel::shared::TakeLocalUser(*this, localUser, work)) qel::shared::StartPlayerCamera(*this, kTestCamera);
    CameraF2(nullptr);
    qel::shared::BindPresetKeys(*this, kCameraF2);
    qel::shared::WalkPile(recallZones, pileIndex, QelData(kRecallZones), eventObject,
                          [this] { lpi(WATCH, localUser, eventObject, 0, -1, 1); });
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    pileCount = QelData();
    pileCount2 = QelData();
    lpi(GETPILESIZE, shadowCasters, qel::InOut(pileCount), qel::InOut(pileCount2));
    qel::shared::WalkPile(shadowCasters, pileIndex, pileCount, eventObject,
                          [this] { lpi(SETSHADOWCASTER, eventObject, 2); });
    qel::shared::HandController(*this, localUser, controller);
    InitCourse(nullptr);
    return true;
}

bool C::InitCourse(_UNIPARAM*) { return qel::shared::InitCourse(*this, kStart); }
bool C::RecallJoueur(_UNIPARAM*) { return qel::shared::RecallJoueur(*this, kRecall); }

// One second of the clock: the countdown's texts and blocking, the start signal, the time limit.
// The elapsed seconds are shown before the limit is tested, so a lost race shows 151 last.
bool C::ChronoAffich(_UNIPARAM*) {
    if (!surface) return false;
    chronoCounter = chronoCounter + QelData(1.0);
    if (chronoCounter >= QelData(0.0))
        lpi(DISPLAYNUMBER, 6, chronoCounter, 100, kRed, chronoX / QelData(100.0), chronoY / QelData(100.0), 0,
            4000);
    secondsLeft = QelData(0.0) - chronoCounter;
    work = QelData(kCountdownX);
    labelY = QelData(kCountdownY);
    switch (qel::Case(secondsLeft)) {
        case 8:
            Label(9, 28, labelSize, 0.02, 0.9, 9000);
            if (Mounted()) lpi(BLOCKUSER, 1);
            break;
        case 6:
            Label(7, 25, 100, 0.3, labelY, 2500);
            if (Mounted()) lpi(BLOCKUSER, 1);
            break;
        case 3: Label(7, 26, 100, work, labelY, 2500); break;
        case 0:
            lpi(BLOCKUSER, 0);
            qel::shared::PlaySound(*this, {kStartSound, 100});
            qel::shared::PlaySound(*this, {.sound = kMusic, .volume = 95, .slot6 = 2000, .slot4 = 1}, &soundHandle);
            Label(7, 27, 100, work, labelY, 2000);
            raceState = QelData(kRacing);
            if (!Mounted()) Label(9, 23, labelSize, 0.3, 0.9, 9000);
            break;
        default:
            if (Mounted() && secondsLeft > QelData(0.0)) lpi(BLOCKUSER, 1);
            break;
    }
    if (chronoCounter > timeLimit) {
        raceState = QelData(kLost);
        AffichResult(nullptr);
    }
    return true;
}

// The end of a race: the clock and the music stopped, the replay question 6 s later, and by the
// state its sounds, label and page reports (a win's time goes out as 10000 plus the seconds).
bool C::AffichResult(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kChronoAffich));
    lpi(STARTLOGIC, key(kQuestion), kReplayDelay, -1, QelData());
    lpi(SOUNDSTOP, qel::InOut(soundHandle));
    work = QelData(kResultX);
    labelY = QelData(kResultY);
    switch (qel::Case(raceState)) {
        case static_cast<int32_t>(kLost):
            qel::shared::PlayOnce(*this, kLostSound);
            Label(8, 30, labelSize, work, labelY, 6000);
            lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, lostScore);
            break;
        case static_cast<int32_t>(kWon):
            qel::shared::PlayOnce(*this, kWonSound1);
            qel::shared::PlayOnce(*this, kWonSound2, 1000);
            Label(8, 29, labelSize, work, labelY, 6000);
            lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_SCORE, wonScore);
            chronoCounter = chronoCounter + QelData(kTimeBase);
            lpi(QELLOGTOASP, qel::NoId(), kTimeCode, chronoCounter);
            break;
        default: break;
    }
    return true;
}

bool C::Question(_UNIPARAM*) { return qel::shared::LanceRejouer(*this, kQuestion, kRejouer); }

// The replay answer: no tells the page the user leaves; yes puts the user back at the start
// before the new countdown. A block without the answer does nothing.
bool C::Rejouer(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;
    switch (qel::shared::AnswerOf(p)) {
        case 0: qel::shared::ReportExit(*this, kExitNo); break;
        case 1:
            RecallJoueur(nullptr);
            InitCourse(nullptr);
            break;
        default: break;
    }
    return true;
}

// ---------------------------------------------------------------- pick-ups and recalls

// A watched object's report: value 1 the object, value 2 the kind (0 reached). A recall zone
// puts the rider back whatever the race's state; a race object counts once, while the race runs.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    eventObject = qel::Arg(p, 1);
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, recallZones, kLookupLength, eventObject, qel::InOut(pileIndex));
    if (pileIndex > QelData(0.0)) {
        RecallJoueur(nullptr);
        return true;
    }
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, eventObject, qel::InOut(pileIndex));
    if (!(pileIndex > QelData(0.0)) || !(raceState == QelData(kRacing))) return true;
    const QelData flagEntry = pileIndex + QelData(kRaceObjects);
    objectPile.PileEntry(qel::Floor(flagEntry), work);
    if (!(work == QelData(0.0))) return true;
    qel::shared::PlaySound(*this, {kPickupSound, 100, 15});
    lpi(HIDE, qel::InOut(eventObject));
    lpi(SETPILEINDEX, qel::InOut(objectPile), flagEntry, 1);
    collectedCount = collectedCount + QelData(1.0);
    if (collectedCount == QelData(kRaceObjects)) {
        raceState = QelData(kWon);
        AffichResult(nullptr);
    }
    return true;
}
