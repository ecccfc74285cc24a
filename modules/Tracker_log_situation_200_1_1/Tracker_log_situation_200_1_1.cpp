// The advice scene: its frame, tables and initial values, the advice texts, the progress passed
// to the player, and the shared scene routines with its own questions and sounds.
#include "Tracker_log_situation_200_1_1.h"

#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_1;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// Numbers the scripts from 0 in the order of the header's list. The same list builds the keys and
// the entry table, so the three stay in step when a script is added.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Keys start at 6 and follow the list, so OnEvent is 6 and OnSave 12, with LogicActivate right
// after at 13. Moving a script in the list changes its key, and this stops the build when that
// happens.
static_assert(kScriptCount == 7 && C::kOnEvent == 6 && C::kSortir == 8 && C::kAffichConseils == 9 &&
              C::kGestionBruit == 10 && C::kOnSave + 1 == C::kLogicActivate);

// Names the members that hold the camera settings. Initial values, activation and saving all go
// through it, so they work on the same members in the same order.
constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
constexpr int32_t S = C::kSound1;
// Ordered by watched object: the entry for object k goes with entry k of the clickable,
// destination and return point piles, and the seventh asks the leave question.
constexpr int32_t kCases[] = {37103, 37002, 37004, 37005, 37107, 37108, qs::QUESTION_LEAVE};
// Eight steps over seven sounds, indices 15 to 21: the sound at S + 3 comes twice, at steps four
// and eight, with 80 where the others have 90.
constexpr qs::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 80},
                                     {S + 4, 90}, {S + 5, 90}, {S + 6, 90}, {S + 3, 80}};
// The step is kept in soundStep between runs, while tempValue is a work member shared with other
// scripts, so its delay must not be relied on after the run.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::soundStep,
                                        .delay = &C::tempValue,
                                        .sounds = kSounds,
                                        .next = {.perDraw = 10, .base = 6000}};
// Stores which object was met and that a question is open. kLeave reads the same two members when
// the answer runs Sortir, so both descriptions have to name the same ones.
constexpr qs::ExitCases<C> kExitCases{.exits = &C::clickablePile,
                                      .object = &C::eventObject,
                                      .exitIndex = &C::choiceIndex,
                                      .pending = &C::questionPending,
                                      .answerKey = C::kSortir,
                                      .cases = kCases};
// The return point is read into eventObject, which held the object met until then; only
// choiceIndex still tells which object it was.
constexpr qs::ExitStay<C> kStay{.player = &C::player,
                                .exitIndex = &C::choiceIndex,
                                .returnPoints = &C::returnPointPile,
                                .returnPoint = &C::eventObject,
                                .pending = &C::questionPending};
// No stay method: a no puts the player back inside the answer.
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::choiceIndex,
                                    .destinations = &C::exitDestinationPile,
                                    .destination = &C::exitDestination,
                                    .stayHere = &kStay,
                                    .pending = &C::questionPending,
                                    .unanswered = qs::Unanswered::ReadsNo};
constexpr qs::SceneStart<C> kStart = qs::WithFrictionFirst(qs::SceneStartRoles<C>());

constexpr int32_t kAdvice[] = {27, 28, 29};
constexpr double kAdviceRunsBeforeCancel = 5;
// The comparison is strict: 5 is not passed on, 5.5 is.
constexpr double kPassedAbove = 5;
// Differs from the 1 that marks a new answer, so a later run of OnValueChanged leaves a handled
// answer alone.
constexpr double kProgressHandled = -99;
}  // namespace

// LogicActivate is not in the script list, so its entry is added by hand, last, to match its key.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Two of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_175, &C::value175},
    {AID_3_30, &C::promptTrigger},
    {AID_4_30, &C::progressPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value494},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitDestinationPile},
    {AID_4_193, &C::returnPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_138, &C::landscapeDummies},
    {AID_3_743, &C::trigger743},
    {AID_4_494, &C::pile494},
    {AID_SAVE_PILE, &C::savePile},
};

// The share of 22 takes in indices up to 21, the last ambient sound; a further sound or script
// would have to raise it.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1)
QEL_MODULE(Tracker_log_situation_200_1_1, CTracker_log_situation_200_1_1, CHECKPILE, ASKQUESTION, PILEENTRY, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, QELLOGTOASP, STOPLOGIC, DISPLAYLABEL,
           SOUNDSTART2, STARTLOGIC, GETUSERSID, SETFRICTION, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER,
           GETPILESIZE, WATCH, SETLANDSCAPEDUMMIES, SETPILEINDEX, CLEANPILE, ADDPILE)

void C::InitialValues() {
    // Has to be set before the load, whose first ambient step already reads it.
    soundStep = QelData(0.0);
    spare15 = QelData(-1.0);
    questionPending = choiceIndex = progressValue = spare22 = spare23 = exitDestination = tempValue = QelData(0.0);
    spare26 = spare27 = spare28 = spare29 = spare30 = counter = countLimit = entryCount = QelData(0.0);
    spare37 = adviceStep = adviceCount = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved, qs::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }

// Every user slowed; for a player: labels, shadows, the objects watched, the landscape dummies,
// the controller handed over, the first ambient step and the progress start to the page.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // False ends the load for a user who gets no scene. That is not a failure, so the result is
    // still true.
    if (!qs::TakeSceneUser(*this, kStart)) return true;
    qs::StartScenePlayer(*this, kStart);
    lpi(SETLANDSCAPEDUMMIES, landscapeDummies, 0.0005, 700, 1000, 0.6, 0.6, 0.3, 150);
    // Needs player to be filled, so it comes after the user has been taken.
    qs::HandController(*this, player, controller);
    // Called directly, so the first sound step does not wait for a timer. The script ignores its
    // parameter, which makes nullptr acceptable.
    GestionBruit(nullptr);
    qs::ReportProgressStart(*this);
    return true;
}

// Opens the exchange that Sortir closes: the question asked here is answered through kSortir, and
// choiceIndex carries the object from one to the other.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExitCase(*this, p, kExitCases); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }

// A progress answer above 5 goes to the player's AID_1_330; the answer is spent either way.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    // A run with any other value, such as the -99 left by the previous answer, ends here without
    // touching the pile.
    if (!(promptTrigger == QelData(1.0))) return true;
    progressPile.PileEntry(2, progressValue);
    if (progressValue > QelData(kPassedAbove)) qel::SetAttributeOf(surface, player, AID_1_330, qel::ByValue(progressValue));
    // Comes last and outside the test above, so a progress of 3 is used up just as one of 8 is.
    promptTrigger = QelData(kProgressHandled);
    return true;
}

// Texts 27, 28 and 29 in turn, each for 6 s; from the sixth run on, a pending run of its own is
// cancelled first.
bool C::AffichConseils(_UNIPARAM*) {
    if (!surface) return false;
    adviceCount = adviceCount + QelData(1.0);
    // Uses the script's own key, so it drops a run still waiting and does not interrupt this one.
    if (adviceCount > QelData(kAdviceRunsBeforeCancel)) lpi(STOPLOGIC, key(kAffichConseils));
    // Raised before use: from 0 the first run gets step 1 and entry 0 of kAdvice. After step 3 it
    // returns to 0, so the fourth run shows the first text again.
    adviceStep = adviceStep + QelData(1.0);
    const int32_t step = qel::Case(adviceStep);
    // Keeps the index into kAdvice between 0 and 2.
    if (step < 1 || step > 3) return true;
    lpi(DISPLAYLABEL, 8, qel::NoId(), kAdvice[step - 1], qel::NoId(), -100, 50, qs::kWhite, 0.1, 0.9, 0, 6000);
    if (step == 3) adviceStep = QelData(0.0);
    return true;
}
