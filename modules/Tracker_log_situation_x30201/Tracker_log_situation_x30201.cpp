// The hurdle race: its frame, the set-up on load, the clock with its countdown
// and advice, the signals written from outside, and the end of a run.
#include "Tracker_log_situation_x30201.h"

#include "carrier_check.h"
#include "course_results.h"
#include "exit_questions.h"
#include "qel/values.h"
#include "room_camera_presets.h"

using C = CTracker_log_situation_x30201;
using namespace qel::aid;
using namespace qel::lpi;

// Takes the class, the method and the enum key from one name, so a script's function and its key
// cannot drift apart.
#define HURDLE_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
// Spot checks on the key list: a name added or moved in HURDLE_ENTRIES shifts every later key, and
// these values are positions in the identifier table. With 19 entries from index 3 the last key is
// 3 + 18 = 21, and the kind follows at 22.
static_assert(C::kCameraF2 == 3 && C::kLogicActivate == 11 && C::kRecalJoueur == 21);
static_assert(C::kKind == 22 && C::kRecallSound == 28 && C::kTableShare == 29);
}  // namespace

// Both arguments are the same macro here, so LogicActivate gets a row as well, although the class
// declares it apart from the other scripts.
const qel::Entry C::kEntries[] = {HURDLE_ENTRIES(HURDLE_ENTRY_, HURDLE_ENTRY_)};

// The row order is the numbering of the attributes and has to match the member order in the
// header. A new attribute therefore changes this table, the header, the count below and the rows
// of the frame test together.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_595, &C::showCheck},      {AID_4_595, &C::showPile},          {AID_2_595, &C::showThreshold},
    {AID_1_595, &C::showObject},     {AID_1_175, &C::helpTarget},        {AID_3_30, &C::helpRequest},
    {AID_4_30, &C::helpPile},        {AID_3_743, &C::spare3_743},        {AID_4_745, &C::spare4_745},
    {AID_4_193, &C::spare4_193},     {AID_3_283, &C::spare3_283},        {AID_3_264, &C::clockInput},
    {AID_3_184, &C::signal184},      {AID_3_189, &C::spare3_189},        {AID_3_190, &C::signal190},
    {AID_3_193, &C::signal193},      {AID_REPLAY, &C::replay},           {AID_TRACKER_SIGNAL, &C::trackerSignal},
    {AID_3_185, &C::spare3_185},     {AID_3_709, &C::spare3_709},        {AID_1_523, &C::spare1_523},
    {AID_1_654, &C::spare1_654},     {AID_PLAYER_SLOTS, &C::playerSlots}, {AID_RANKING, &C::ranking},
    {AID_4_264, &C::spare4_264},     {AID_4_654, &C::spare4_654},        {AID_1_567, &C::spare1_567},
    {AID_CHRONO, &C::chrono},        {AID_4_40, &C::spare4_40},          {AID_1_51, &C::spare1_51},
    {AID_OBJECT_PILE, &C::objectPile}, {AID_4_494, &C::spare4_494},      {AID_4_558, &C::spare4_558},
    {AID_4_467, &C::spare4_467},     {AID_1_192, &C::spare1_192},        {AID_1_507, &C::finishZone},
    {AID_CONTROLLER, &C::controller}, {AID_1_185, &C::cameraObject},     {AID_2_495, &C::spare2_495},
    {AID_SAVE_PILE, &C::savePile},   {AID_1_449, &C::spare1_449},        {AID_1_450, &C::spare1_450},
    {AID_2_306, &C::spare2_306},     {AID_1_398, &C::spare1_398},        {AID_1_393, &C::spare1_393},
    {AID_1_351, &C::spare1_351},     {AID_1_392, &C::spare1_392},        {AID_1_448, &C::spare1_448},
    {AID_1_52, &C::spare1_52},       {AID_1_731, &C::spare1_731}};
static_assert(std::size(C::kAttributes) == 50);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_x30201)
QEL_DEFINE_COPY(CTracker_log_situation_x30201)
QEL_MODULE(Tracker_log_situation_x30201, CTracker_log_situation_x30201, SETCAMERA, SETPARENT, SETPOSITION,
           SOUNDSTART2, GETUSERSID, ISPLAYER, STARTLOGIC, SHOW3DLABELS, WATCH, CHANGEKEYBINDING, QELLOGTOASP,
           SETPILEINDEX, CLEANPILE, ADDPILE, DISPLAYNUMBER, BLOCKUSER, DISPLAYLABEL, PILEENTRY, SHOW, STOPLOGIC,
           SOUNDSTOP, ABS, ASKQUESTION, SETVALUE, SETCAMERAPOS, HIDE, CHANGEMOVINGANIMATIONSPEEDS, FXSHOWHIDE)

// The attribute members, localUser, anchorObject and mountObject stay empty.
void C::InitialValues() {
    // With the counter at -99, a first clock of -9 lies 90 seconds away, well beyond the tolerance
    // of 1 in OnValueChanged, and is taken over as it is.
    chronoCounter = raceState = QelData(-99.0);
    clockRunning = adviceStep = soundHandle = scratchValue = labelY = countdownStep = QelData(0.0);
    followedObject = qel::NoObject();
    labelSize = QelData(40.0);
    // Together with the next three lines these are the start values of the camera settings, which
    // the save pile holds as entries 1 to 6: 2, 0.4, 0.4, 0.4, 0.8, 0.
    savedValue = QelData(2.0);
    cameraPosition = cameraApplied = cameraOnFoot = QelData(0.4);
    cameraMounted = QelData(0.8);
    cameraFollowing = QelData(0.0);
}

namespace {

constexpr double kNothing = -99;  // a clock or request that holds nothing
constexpr double kWhite = 16777215;
// Red sits in the low byte of a colour: 255 is 0x0000FF, while white is 0xFFFFFF.
constexpr double kRed = 255;
constexpr double kArrivalCode = 91;
constexpr double kTimeCode = 199;
constexpr double kPlaceNumber = 30200;  // reported on leaving

constexpr auto kCamera = qel::shared::RaceCameraPresets<C>(&C::anchorObject);

constexpr qel::shared::MountRecall<C> kRecall{
    .player = &C::localUser, .mount = &C::mountObject, .point = &C::anchorObject, .sound = C::kRecallSound};

// The member pointers let the shared result code work on this race's own state. The question comes
// 7000 ms after the result. As blockUser is false, a result neither blocks nor frees the controls,
// so they stay as the countdown left them.
constexpr qel::shared::CourseResult<C> kResult{.running = &C::clockRunning,
                                               .result = &C::raceState,
                                               .x = &C::scratchValue,
                                               .y = &C::labelY,
                                               .labelSize = &C::labelSize,
                                               .recallPoint = &C::anchorObject,
                                               .music = &C::soundHandle,
                                               .table = {.chronoKey = C::kChronoAffich,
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
                                                         .failureLabel = 30,
                                                         .successLabel = 29,
                                                         .failureSound = C::kGiveUpSound,
                                                         .successSound1 = C::kFinishSound1,
                                                         .successSound2 = C::kFinishSound2}};

bool Is(const QelData& v, double n) { return v == QelData(n); }

}  // namespace

// The -1 keeps the entry repeating at this interval until a STOPLOGIC: ChronoAffich is started
// once per run and still ticks each second.
void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

// Slot 7 carries the countdown texts and slot 8 the advice, so the two can stand on screen
// together.
void C::Label(double slot, double text, const QelData& size, double colour, const QelData& x, const QelData& y,
              double param, double ms) {
    lpi(DISPLAYLABEL, slot, qel::NoId(), text, qel::NoId(), -100, size, colour, x, y, param, ms);
}

// ---------------------------------------------------------------- the camera and the save pile

QEL_ROOM_CAMERA_SCRIPTS(kCamera)

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera.settings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera.settings); }
bool C::CheckMontureJoueur(_UNIPARAM*) { return qel::shared::CheckMontureJoueur(*this, localUser, followedObject); }

// ---------------------------------------------------------------- set-up and the clock

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // The handle comes back through soundHandle and has to be kept, since both the result and a
    // reset stop the sound with it.
    lpi(SOUNDSTART2, key(kAmbientSound), 50, 50, 100, 0, 0, 1000, qel::InOut(soundHandle));
    localUser = QelData();
    lpi(GETUSERSID, qel::InOut(localUser));
    // Emptied first, so that the test below cannot see a value left by an earlier script.
    scratchValue = QelData();
    lpi(ISPLAYER, localUser, qel::InOut(scratchValue));
    if (Is(scratchValue, 1)) {
        RecalCamera(nullptr);
        StartAfter(kTestCamera, 2100);
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
        // OnValueChanged takes a clockInput other than -99 for a new clock, so the marker has to
        // be in place before the first change message.
        for (QelData* m : {&clockInput, &signal184, &signal190, &signal193}) *m = QelData(kNothing);
        lpi(WATCH, localUser, finishZone, 0, -1, 1);
    }
    CameraF2(nullptr);
    // 113 to 117 are the key codes of F2 to F6. The loop relies on the five camera scripts having
    // consecutive keys, in that order, from kCameraF2.
    for (int32_t k = 0; k < 5; ++k) lpi(CHANGEKEYBINDING, 113 + k, key(kCameraF2 + k));
    qel::shared::PrimeCarrier(*this, localUser, followedObject);
    StartAfter(kCheckMontureJoueur, 2109);
    lpi(QELLOGTOASP, qel::NoId(), kArrivalCode, 1);
    return true;
}

// One second of the run: the time shown from 0 on; the countdown's steps at -8,
// -6, -3 and 0.
bool C::ChronoAffich(_UNIPARAM*) {
    if (!surface) return false;
    // Counts before it shows or compares: a clock written as -9 reaches step 8 one second later,
    // and one written as 12 first shows 13.
    chronoCounter = chronoCounter + QelData(1.0);
    if (chronoCounter >= QelData(0.0)) lpi(DISPLAYNUMBER, 6, chronoCounter, 100, 255, 0.03, 0.8, 0, 4000);
    // The sign is turned so that the cases read as seconds left: a counter of -8 gives step 8.
    // After the start the step is negative and no case applies.
    countdownStep = -chronoCounter;
    // The scratch member is also written by OnValueChanged, so the label position is set anew at
    // each tick before steps 3 and 0 use it.
    scratchValue = QelData(0.5);
    labelY = QelData(0.7);
    switch (qel::Case(countdownStep)) {
        case 8:
            lpi(BLOCKUSER, 1);
            // Has to come before RecalJoueur, which reads the recall point from anchorObject
            // through kRecall.
            anchorObject = qel::OwnObject(*this);
            RecalJoueur(nullptr);
            Label(8, 28, labelSize, kWhite, QelData(0.5), QelData(0.9), 6, 6000);
            // Restarts the advice cycle. Text 28 is already on screen for 6000 ms, so the first
            // call of AffichConseils brings 33 just as it ends.
            adviceStep = QelData(0.0);
            StartAfter(kAffichConseils, 6000);
            break;
        case 6: Label(7, 25, QelData(100.0), kRed, QelData(0.5), labelY, 6, 2500); break;
        case 3: Label(7, 26, QelData(100.0), kRed, scratchValue, labelY, 6, 2500); break;
        case 0:
            // The one place in this class that frees the controls again; it is reached only if the
            // clock still runs when the countdown ends.
            lpi(BLOCKUSER, 0);
            lpi(SOUNDSTART2, key(kStartSignalSound), 50, 50, 100, 0, 0, 0, QelData());
            Label(7, 27, QelData(100.0), kRed, scratchValue, labelY, 6, 2000);
            break;
        default: break;
    }
    return true;
}

// The advice texts in turn, one every 6000 ms, the cycle 33 to 36 then 28.
bool C::AffichConseils(_UNIPARAM*) {
    if (!surface) return false;
    adviceStep = adviceStep + QelData(1.0);
    static constexpr double kAdvice[] = {33, 34, 35, 36, 28};
    const int32_t n = qel::Case(adviceStep);
    if (n < 1 || n > 5) return true;
    // Back to 0 so that the next call counts to 1 and shows 33 again. The label is still chosen by
    // n, which keeps the value 5 for this call.
    if (n == 5) adviceStep = QelData(0.0);
    Label(8, kAdvice[n - 1], labelSize, kWhite, QelData(0.5), QelData(0.9), 8, 6000);
    return true;
}

// Every pending signal is handled in one run, in a fixed order; each is set back
// by a plain store.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    // The pile goes out with the request. Both are written to the same attributes of the target as
    // the ones they were received in here.
    if (Is(helpRequest, 1)) {  // not set back: relayed at every later change message
        qel::SetAttributeOf(surface, helpTarget, AID_3_30, QelData(1.0));
        qel::SetAttributeOf(surface, helpTarget, AID_4_30, qel::ByValue(helpPile));
    }
    // The check is used up whether or not the threshold was reached, so a pile that grows later
    // needs a new request.
    if (Is(showCheck, 1)) {
        showPile.PileEntry(1, scratchValue);
        if (scratchValue >= showThreshold) lpi(SHOW, qel::InOut(showObject));
        showCheck = QelData(-1.0);
    }
    // Only an undecided run can be given up; a finished result is not overwritten. The state has
    // to be set before AffichResult, which picks its text and sounds by it.
    if (Is(replay, 1) && Is(raceState, kNothing)) {
        raceState = QelData(qel::shared::kFailedRun);
        AffichResult(nullptr);
        replay = QelData(kNothing);
    }
    // A silent reset: no result and no question. Clearing clockRunning lets the next clock start a
    // new run, and as this stands before the clock block, a clock waiting in the same pass does so
    // at once.
    if (Is(replay, 2)) {
        raceState = QelData(qel::shared::kFailedRun);
        clockRunning = QelData(0.0);
        lpi(STOPLOGIC, key(kChronoAffich));
        lpi(SOUNDSTOP, qel::InOut(soundHandle));
        replay = QelData(kNothing);
    }
    if (!Is(clockInput, kNothing)) {
        scratchValue = QelData();
        // Small differences are left to the local count, which avoids jumps in the display: at 15,
        // a written 16 is ignored, while 17 differs by 2 and replaces the counter.
        lpi(ABS, chronoCounter - clockInput, qel::InOut(scratchValue));
        if (scratchValue > QelData(1.0)) chronoCounter = qel::ByValue(clockInput);
        // The entry is started only when none runs, as the clock may be written many times during
        // a run. The first write also reopens the result, so that the new run can be given up.
        if (Is(clockRunning, 0)) {
            StartAfter(kChronoAffich, 1000);
            clockRunning = QelData(1.0);
            raceState = QelData(kNothing);
        }
        clockInput = QelData(kNothing);
    }
    return true;
}

// ---------------------------------------------------------------- the end of a run

// The engine's report of a watched object: value 1 the object, value 2 the kind
// (0 acted on). The finish zone ends the run whatever its state.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // Values 1 and 2 are read below, so at least three are needed; a shorter report is ignored and
    // still answers true.
    if (!p || p->count < 3) return true;
    if (!Is(qel::Arg(p, 2), 0) || !(qel::Arg(p, 1) == qel::ByValue(finishZone))) return true;
    qel::SetAttributeOf(surface, controller, AID_3_186, localUser);
    // Set before AffichResult, which chooses label 29 for a finished run and 30 for a given-up
    // one.
    raceState = QelData(qel::shared::kCompletedRun);
    AffichResult(nullptr);
    return true;
}

bool C::AffichResult(_UNIPARAM*) { return qel::shared::AffichResult(*this, kResult); }
bool C::RecalJoueur(_UNIPARAM*) { return qel::shared::RecalJoueur(*this, kRecall); }

// Started by AffichResult 7000 ms after the result. The clock was stopped there, so the counter
// still holds the final time; a given-up run reports none. The surface is checked here because the
// report goes out before the shared code is called.
bool C::Question(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::Case(raceState) == qel::shared::kCompletedRun) lpi(QELLOGTOASP, qel::NoId(), kTimeCode, chronoCounter);
    return qel::shared::LanceRejouer(*this, kQuestion, kRejouer);
}

// The replay answer: no reports leaving with the race's place number, yes asks
// the controller for a new run.
bool C::Rejouer(_UNIPARAM* p) {
    if (!surface) return false;
    // A missing answer counts as 0, thus as no, and 1.7 counts as 1. Other answers, such as 2, do
    // nothing.
    switch (qel::shared::AnswerOf(p)) {
        case 0: lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, kPlaceNumber); break;
        // Written to the controller's AID_REPLAY and not to this object's own, where a 1 would
        // mean giving up.
        case 1: lpi(SETVALUE, controller, qel::Aid(AID_REPLAY), 1); break;
        default: break;
    }
    return true;
}
