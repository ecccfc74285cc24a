// The exit-question scene: its frame, tables and initial values, and its scripts on the shared
// scene routines with the build's tables of cases, thresholds and sounds.
#include "Tracker_log_situation_200_1_5.h"

#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// Counts the scripts at compile time: the list macro gives each script a place from 0, and
// kScriptCount comes after the last. kEntries expands the same list, so a script added to the list
// appears in both.
enum : int32_t { EXIT_SCENE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Seven scripts from key 3 take keys 3 to 9, which leaves 10 for LogicActivate, directly behind
// OnSave. Keys reach the engine as numbers, when a script is armed and as the answer key of a
// question, so a reordered list must fail to compile here.
static_assert(kScriptCount == 7 && QEL_SCRIPT_KEY(OnEvent) == 3 && C::kOnSave + 1 == C::kLogicActivate);
#if SCENE_BUILD == SCENE_2
// Situation 2 lists PasSortir ahead of Sortir, so the two keys are swapped against the other
// scenes. The answer to a question goes to C::kSortir and follows the swap.
static_assert(C::kSortir == 5 && C::kPasSortir == 4 && C::kOnLoad == 8);
#else
static_assert(C::kSortir == 4 && C::kPasSortir == 5 && C::kOnLoad == 8);
#endif

// Marks an exit in kCases whose question is not fixed but comes from the progress checks. Each P
// needs a row in kProgress for its exit number, or one row for kAnyExit as in situation 4.
constexpr int32_t P = qs::kProgressExit;
constexpr double kLabelColour255 = qs::kSecondCheckColour;
// The one description of the saved camera settings. InitialValues, LogicActivate and OnSave take
// it, so they agree on the members and their order.
constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
// The first of consecutive sound keys: S + 3 is the fourth sound, so the sounds must keep their
// order in the class's keys.
constexpr int32_t S = C::kSound1;

#if SCENE_BUILD == SCENE_5 || SCENE_SECOND_LAYOUT
// The second check of situations 5, 7 and 6 and the club.
constexpr qs::PromptCheck kSecond[] = {
    {.exit = 3, .threshold = 3000, .label = 18, .question = 37108, .colour = kLabelColour255},
    {.exit = 4, .threshold = 5000, .label = 19, .question = 37103, .colour = kLabelColour255}};
#endif

#if SCENE_BUILD == SCENE_CLUB
constexpr int32_t kClubQuestion = 37119;
// The club has no progress exit: its progress answers are consumed unread.
constexpr std::span<const qs::PromptCheck> kProgress{};
// The club keeps its fourth and fifth saved values the other way round.
constexpr std::array<double, qs::kSavedCameraSettings> kClubSavedValues{2, 0.4, 0.4, 0.8, 0.4, 0};
#elif SCENE_BUILD == SCENE_5
// Entry n - 1 belongs to exit n: exit 1 asks 37001, exit 3 asks 37108, and exits 2 and 4 to 8 are
// left to kProgress.
constexpr int32_t kCases[] = {37001, P, 37108, P, P, P, P, P};
// One row for each P above, tied to its exit by .exit and not by position: exit 4 is the second
// row.
constexpr qs::PromptCheck kProgress[] = {{.exit = 2, .threshold = 1, .label = 22, .question = 37102},
                                         {.exit = 4, .threshold = 2, .label = 19, .question = 37103},
                                         {.exit = 5, .threshold = 1, .label = 22, .question = 37108},
                                         {.exit = 6, .threshold = 4, .label = 18, .question = 37108},
                                         {.exit = 7, .threshold = 5, .label = 20, .question = 37108},
                                         {.exit = 8, .threshold = 6, .label = 21, .question = 37108}};
// Eight steps with seven sounds: S + 3 comes at steps 4 and 8, quieter than the rest at 85.
constexpr qs::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 85},
                                     {S + 4, 90}, {S + 5, 90}, {S + 6, 90}, {S + 3, 85}};
// The delay is the base plus perDraw times a draw from 0 to 100: 4000 to 5000 here, 4500 for a
// draw of 50.
constexpr qs::RandomDelay kNextNoise{.perDraw = 10, .base = 4000};
#elif SCENE_SECOND_LAYOUT
#if SCENE_BUILD == SCENE_7
constexpr int32_t kCases[] = {37003, 37119, P, P, P, P, P, P, P};
constexpr qs::PromptCheck kProgress[] = {{.exit = 3, .threshold = 5, .label = 19, .question = 37108},
                                         {.exit = 4, .threshold = 6, .label = 20, .question = 37108},
                                         {.exit = 5, .threshold = 6, .label = 20, .question = 37108},
                                         {.exit = 6, .threshold = 4, .label = 18, .question = 37108},
                                         {.exit = 7, .threshold = 4, .label = 18, .question = 37108},
                                         {.exit = 8, .threshold = 4, .label = 18, .question = 37108},
                                         {.exit = 9, .threshold = 1, .label = 22, .question = 37108}};
#else
// Exits 1 and 4 are fixed here, so kProgress has rows for 2, 3, 5 and 6 and none for 4.
constexpr int32_t kCases[] = {37120, P, P, 37108, P, P};
constexpr qs::PromptCheck kProgress[] = {{.exit = 2, .threshold = 6, .label = 20, .question = 37108},
                                         {.exit = 3, .threshold = 4, .label = 18, .question = 37108},
                                         {.exit = 5, .threshold = 5, .label = 19, .question = 37108},
                                         {.exit = 6, .threshold = 6, .label = 20, .question = 37108}};
#endif
constexpr qs::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 85},
                                     {S + 4, 90}, {S + 5, 90}, {S + 6, 90}, {S + 3, 85}};
constexpr qs::RandomDelay kNextNoise{.perDraw = 10, .base = 4000};
#elif SCENE_BUILD == SCENE_2
// Ten exits, the first four fixed. An exit added in the middle shifts the ones behind it, and then
// the .exit numbers in kProgress must move too.
constexpr int32_t kCases[] = {37001, 37101, 37114, 37003, P, P, P, P, P, P};
// The row for exit 5 names no threshold and no label, so both keep the defaults of PromptCheck.
constexpr qs::PromptCheck kProgress[] = {{.exit = 5, .question = 37108},
                                         {.exit = 6, .threshold = 1, .label = 44, .question = 37108},
                                         {.exit = 7, .threshold = 2, .label = 18, .question = 37108},
                                         {.exit = 8, .threshold = 1, .label = 44, .question = 37108},
                                         {.exit = 9, .threshold = 4, .label = 19, .question = 37108},
                                         {.exit = 10, .threshold = 2, .label = 18, .question = 37108}};
constexpr qs::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 80, 2000},
                                     {S + 4, 90}, {S + 5, 90}, {S + 6, 90}, {S + 3, 80, 2000}};
constexpr qs::RandomDelay kNextNoise{.perDraw = 20, .base = 6000};
// The first run comes 6 to 9 s after the load.
constexpr qs::RandomDelay kFirstNoise{.perDraw = 30, .base = 6000};
#elif SCENE_BUILD == SCENE_3 || SCENE_BUILD == SCENE_X30100
#if SCENE_BUILD == SCENE_3
constexpr int32_t kCases[] = {37004, 37104, 37002, P, 37120, P, P, 37108, P, P};
constexpr qs::PromptCheck kProgress[] = {{.exit = 4, .threshold = 4, .label = 19, .question = 37105},
                                         {.exit = 6, .question = 37108},
                                         {.exit = 7, .threshold = 1, .label = 44, .question = 37108},
                                         {.exit = 9, .threshold = 4, .label = 19, .question = 37108},
                                         {.exit = 10, .question = 37108}};
#else
// One exit fewer than situation 3, with the same first nine cases; exit 4 differs in its row, with
// threshold 1 and label 44 instead of 4 and 19.
constexpr int32_t kCases[] = {37004, 37104, 37002, P, 37120, P, P, 37108, P};
constexpr qs::PromptCheck kProgress[] = {{.exit = 4, .threshold = 1, .label = 44, .question = 37105},
                                         {.exit = 6, .question = 37108},
                                         {.exit = 7, .threshold = 1, .label = 44, .question = 37108},
                                         {.exit = 9, .threshold = 4, .label = 19, .question = 37108}};
#endif
// Exit 4 alone has a second check, beside its row in kProgress; both name the same question,
// 37105.
constexpr qs::PromptCheck kSecond[] = {
    {.exit = 4, .threshold = 100, .label = 18, .question = 37105, .colour = kLabelColour255}};
// Seven steps, as S + 3 is not repeated at the end, so the round is one step shorter than in the
// eight-step tables.
constexpr qs::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 85, 1500},
                                     {S + 4, 90}, {S + 5, 90}, {S + 6, 90}};
constexpr qs::RandomDelay kNextNoise{.perDraw = 10, .base = 4000};
#elif SCENE_BUILD == SCENE_4
constexpr int32_t kCases[] = {37001, 37107, 37105, 37003, 37108, P, 37004};
// Exit 6 is the one P above, so a single row for kAnyExit is enough. A second P exit would get the
// same threshold, label and question.
constexpr qs::PromptCheck kProgress[] = {
    {.exit = qs::kAnyExit, .threshold = 4, .label = 18, .question = 37108, .colour = kLabelColour255}};
constexpr qs::PromptCheck kSecond[] = {
    {.exit = 6, .threshold = 4000, .label = 18, .question = 37108, .colour = kLabelColour255}};
constexpr qs::RoomSound kSounds[] = {{S, 70, 1000},     {S + 1, 70, 1000}, {S + 2, 70, 1000},
                                     {S + 3, 70, 1000}, {S + 4, 90},       {S + 5, 90}};
constexpr qs::RandomDelay kNextNoise{.perDraw = 10, .base = 4000};
#elif SCENE_BUILD == SCENE_GALAXIES
constexpr int32_t kGalaxiesQuestion = 37120;
// One sound seven times, its first slot moving between 44 and 50, then a second once.
constexpr qs::RoomSound kSounds[] = {
    {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 50}, {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 45},
    {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 47}, {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 49},
    {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 46}, {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 48},
    {.sound = S, .volume = 90, .slot6 = 500, .slot1 = 44}, {.sound = S + 1, .volume = 85, .slot6 = 0, .slot1 = 47}};
// 20000 to 40000 between runs: a draw of 50 gives 30000.
constexpr qs::RandomDelay kNextNoise{.perDraw = 200, .base = 20000};
#else
#error "unknown SCENE_BUILD"
#endif

#if SCENE_BUILD == SCENE_CLUB
// The club's six decor objects, entries 1 to 6 of its object pile, each set turning endlessly
// about the vertical, a full turn in 3 to 10 (the engine's unit) drawn anew for each. An entry
// the pile lacks turns nothing: the holder would still name the last exit watched.
constexpr int32_t kDecorObjects = 6;
void TurnDecor(C& self) {
    // The loop runs on the member counter through a reference, not on a local, so the element
    // keeps 7 in it afterwards. eventObject and tempValue are overwritten too.
    QelData& k = self.counter;
    for (k = QelData(1.0); k < QelData(kDecorObjects + 1.0); k = k + QelData(1.0)) {
        if (!self.objectPile.PileEntry(qel::Floor(k), self.eventObject)) continue;
        self.tempValue = QelData(C::Random100());
        // The sum 3 + draw * 0.07 gives 3 for a draw of 0, 6.5 for 50 and 10 for 100.
        self.lpi(STARTANIMROTATE, self.eventObject, 0, 1, 0, 360, 1, QelData(3.0) + self.tempValue * QelData(0.07), 1,
                 -1, QelData(), QelData());
    }
}
#elif SCENE_BUILD == SCENE_5
// Situation 5's own sound after every step: its slots drawn, 40 to 60, 0 to 100, volume 70 to 90.
constexpr int32_t kExtraSound = S + 3;
void ExtraSound(C& self) {
    // tempValue also holds the delay in kNoiseCycle, so a delay still needed must have been used
    // before this runs.
    self.tempValue = QelData(C::Random100());
    self.randomValue = QelData(C::Random100());
    // randomValue feeds two slots, which therefore move together: a draw of 25 gives 45 and 25, a
    // draw of 100 gives 60 and 100. The volume has its own draw: 50 gives 80.
    self.lpi(SOUNDSTART2, self.key(kExtraSound), QelData(40.0) + self.randomValue / QelData(5.0), self.randomValue,
             QelData(70.0) + self.tempValue / QelData(5.0), 0, 0, 0, QelData());
}
constexpr void (*kExtra)(C&) = &ExtraSound;
#else
// Null here so that kNoiseCycle can name kExtra in scenes that have no extra sound.
constexpr void (*kExtra)(C&) = nullptr;
#endif

#if SCENE_BUILD != SCENE_CLUB
// GestionBruit runs on this: soundStep remembers between runs which row of kSounds is due,
// tempValue takes the drawn delay, and ownKey is the script's own key, under which the next run is
// armed.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::soundStep,
                                        .delay = &C::tempValue,
                                        .sounds = kSounds,
                                        .next = kNextNoise,
                                        .extra = kExtra};
#endif

#if SCENE_SINGLE_EXIT
// Galaxies and the club: the single-exit dialogue with nothing pending.
constexpr qs::ExitClick<C> kExitMeeting{.exits = &C::clickablePile,
                                        .clickedHolder = &C::eventObject,
                                        .exitIndex = &C::choiceIndex,
                                        .answerKey = C::kSortir,
#if SCENE_BUILD == SCENE_CLUB
                                        .question = kClubQuestion,
#else
                                        .question = kGalaxiesQuestion,
#endif
                                        .shortEvent = qs::ShortEvent::ReadsEmpty};
// These scenes keep no pending question. A null member pointer lets them share kStay and kLeave
// with the scenes that have questionPending.
constexpr QelData C::*kPending = nullptr;
#else
// OnEvent stores the exit met in choiceIndex, and kPrompts, kLeave and kStay name the same member,
// so the later answer applies to that exit. questionPending is shared with kLeave and kStay in the
// same way.
constexpr qs::ExitCases<C> kExitCases{.exits = &C::clickablePile,
                                      .object = &C::eventObject,
                                      .exitIndex = &C::choiceIndex,
                                      .pending = &C::questionPending,
                                      .answerKey = C::kSortir,
                                      .cases = kCases,
                                      .promptStage = &C::promptStage};
constexpr QelData C::*kPending = &C::questionPending;
#endif
#if SCENE_BUILD != SCENE_GALAXIES
#if SCENE_BUILD == SCENE_2
// Situation 2 has no labelTrigger or labelPile among its attributes, so it takes the roles for
// progress alone and names no second table below.
constexpr qs::PromptRoles<C> kPromptRoles = qs::SceneProgressRoles<C>();
#else
constexpr qs::PromptRoles<C> kPromptRoles = qs::SceneRoles<C>();
#endif
// The table behind OnValueChanged. The answer goes to the same Sortir key as that of a question
// asked in OnEvent, so both ways end in one script.
constexpr qs::PromptChecks<C> kPrompts{.roles = kPromptRoles,
                                       .exitIndex = &C::choiceIndex,
                                       .answerKey = C::kSortir,
                                       .progress = kProgress,
#if SCENE_BUILD != SCENE_2
                                       .second = kSecond,
#endif
                                       .stay = &C::PasSortir};
#endif
// returnPoint is eventObject, which also held the exit met, so that object is not to be counted on
// after a stay; choiceIndex picks the entry of returnPointPile.
constexpr qs::ExitStay<C> kStay{.player = &C::player,
                                .exitIndex = &C::choiceIndex,
                                .returnPoints = &C::returnPointPile,
                                .returnPoint = &C::eventObject,
                                .pending = kPending};
#if SCENE_BUILD == SCENE_2
// Situation 2 puts the player back itself on a no.
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::choiceIndex,
                                    .destinations = &C::exitDestinationPile,
                                    .destination = &C::exitDestination,
                                    .stayHere = &kStay,
                                    .pending = kPending,
                                    .unanswered = qs::Unanswered::ReadsNo};
#else
// A no runs the PasSortir script here, where situation 2 hands kStay over directly. A question
// that gets no answer counts as a no in both, so the player stays.
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::choiceIndex,
                                    .destinations = &C::exitDestinationPile,
                                    .destination = &C::exitDestination,
                                    .stay = &C::PasSortir,
                                    .pending = kPending,
                                    .unanswered = qs::Unanswered::ReadsNo};
#endif
#if SCENE_BUILD == SCENE_6
// Situation 6 slows every user, player or not, before asking which it is.
constexpr qs::SceneStart<C> kStart = qs::WithFrictionFirst(qs::SceneStartRoles<C>());
#else
constexpr qs::SceneStart<C> kStart = qs::SceneStartRoles<C>();
#endif
}  // namespace

// LogicActivate is appended behind the listed scripts, in line with the check that its key is one
// above OnSave's.
const qel::Entry C::kEntries[] = {EXIT_SCENE_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Three of kind 3 (two in situation 2).
#if SCENE_BUILD == SCENE_2
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::promptTrigger},
    {AID_4_30, &C::progressPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitDestinationPile},
    {AID_4_193, &C::returnPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_3_743, &C::trigger743},
    {AID_4_494, &C::pile494},
    {AID_SAVE_PILE, &C::savePile},
};
#else
// Seventeen attributes against fourteen in situation 2, which lacks labelTrigger, labelPile and
// value494. Here promptTrigger, labelTrigger and trigger743 are the ones of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::promptTrigger},
    {AID_4_30, &C::progressPile},
    {AID_3_701, &C::labelTrigger},
    {AID_4_701, &C::labelPile},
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
    {AID_3_743, &C::trigger743},
    {AID_4_494, &C::pile494},
    {AID_SAVE_PILE, &C::savePile},
};
#endif

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#if SCENE_BUILD == SCENE_CLUB
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, PILEENTRY, QELLOGTOASP, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, DISPLAYLABEL, GETUSERSID,
           ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH, STARTANIMROTATE,
           SETPILEINDEX, CLEANPILE, ADDPILE)
#elif SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_7
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, QELLOGTOASP, PILEENTRY, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, SOUNDSTART2, STARTLOGIC,
           DISPLAYLABEL, GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,
           SOUNDSETATTENUATION, SOUNDSTART, SETPILEINDEX, CLEANPILE, ADDPILE)
#elif SCENE_BUILD == SCENE_6
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, QELLOGTOASP, PILEENTRY, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, SOUNDSTART2, STARTLOGIC,
           DISPLAYLABEL, GETUSERSID, SETFRICTION, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER,
           GETPILESIZE, WATCH, SOUNDSETATTENUATION, SOUNDSTART, SETPILEINDEX, CLEANPILE, ADDPILE)
#elif SCENE_BUILD == SCENE_2
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS,
           PILEENTRY, SETPARENT, SETPOSITION, FXSHOWHIDE, DISPLAYLABEL, STOPLOGIC, SOUNDSTART2, STARTLOGIC, GETUSERSID,
           ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH, SETPILEINDEX, CLEANPILE,
           ADDPILE)
#elif SCENE_BUILD == SCENE_4
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, QELLOGTOASP, PILEENTRY, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, SOUNDSTART2, STARTLOGIC,
           DISPLAYLABEL, GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,
           SETPILEINDEX, CLEANPILE, ADDPILE)
#elif SCENE_BUILD == SCENE_GALAXIES
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, PILEENTRY, QELLOGTOASP, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, SOUNDSTART2, STARTLOGIC,
           GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,
           SOUNDSETATTENUATION, SOUNDSTART, SETPILEINDEX, CLEANPILE, ADDPILE)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, QELLOGTOASP, PILEENTRY, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, DISPLAYLABEL, STOPLOGIC, SOUNDSTART2,
           STARTLOGIC, GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,
           SETPILEINDEX, CLEANPILE, ADDPILE)
#endif

#if SCENE_BUILD == SCENE_2
void C::InitialValues() {
    spare11 = QelData(-1.0);
    // choiceIndex 0 names no exit, since exits count from 1, and soundStep 0 begins the round of
    // sounds at its start.
    questionPending = choiceIndex = promptStage = soundStep = spare19 = spare20 = spare21 = QelData(0.0);
    exitDestination = tempValue = spare24 = spare25 = spare26 = spare27 = spare28 = QelData(0.0);
    counter = countLimit = entryCount = ambientSoundHandle = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved, qs::kSceneCameraSettings);
}
#else
void C::InitialValues() {
    soundStep = QelData(0.0);
    spare15 = QelData(-1.0);
#if SCENE_BUILD == SCENE_GALAXIES
    choiceIndex = spare20 = QelData(0.0);
#elif SCENE_BUILD == SCENE_CLUB
    choiceIndex = spare21 = QelData(0.0);
#else
    questionPending = choiceIndex = QelData(0.0);
#endif
#if SCENE_SECOND_LAYOUT
    // The second layout sets spare25 and spare32 and has no randomValue here, so a member added to
    // one of the two lists has to be considered for the other as well.
    promptStage = spare22 = spare23 = spare24 = spare25 = exitDestination = tempValue = QelData(0.0);
    spare28 = spare29 = spare30 = spare31 = spare32 = counter = countLimit = entryCount = QelData(0.0);
#else
    promptStage = spare22 = spare23 = spare24 = exitDestination = tempValue = randomValue = QelData(0.0);
    spare28 = spare29 = spare30 = spare31 = counter = countLimit = entryCount = QelData(0.0);
#endif
    ambientSoundHandle = QelData(0.0);
#if SCENE_BUILD == SCENE_CLUB
    qs::InitialCameraSettings(*this, kSaved, kClubSavedValues);
#else
    qs::InitialCameraSettings(*this, kSaved, qs::kSceneCameraSettings);
#endif
}
#endif

// Puts the save pile together from kSaved; OnSave uses the same table, so it writes each setting
// where activation placed it.
bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }

// For a player: labels, shadows, the exits watched, the controller handed over, the looping
// sound where the scene has one (the club's decor set turning instead), the first ambient step
// and the progress start to the page.
bool C::OnLoad(_UNIPARAM*) {
    // Tested first, so without a surface neither the user nor a member is touched.
    if (!surface) return false;
    // A user who is no player ends the load here with true, as this is no failure; the controller,
    // the sounds and the progress report are skipped.
    if (!qs::TakeSceneUser(*this, kStart)) return true;
    qs::StartScenePlayer(*this, kStart);
    qs::HandController(*this, player, controller);
#if SCENE_BUILD == SCENE_2
    // Situation 2 reports first and arms its first ambient run.
    qs::ReportProgressStart(*this);
    // Arms the script by key instead of calling it, with the draw in tempValue: a draw of 50 gives
    // 6000 + 50 * 30 = 7500 until the first run.
    qs::ArmAfterRandomDelay(*this, kGestionBruit, tempValue, kFirstNoise);
#else
#if SCENE_BUILD == SCENE_CLUB
    TurnDecor(*this);
#elif SCENE_BUILD == SCENE_5 || SCENE_BUILD == SCENE_GALAXIES || SCENE_SECOND_LAYOUT
    qs::StartLoopingSound(*this, kLoopingSound, ambientSoundHandle);
#endif
    // A direct call gives the first ambient step at once, and that step arms the next.
    // GestionBruit ignores its argument, so null will do. In the club the call just cancels a
    // pending run.
    GestionBruit(nullptr);
#if SCENE_BUILD != SCENE_GALAXIES
    qs::ReportProgressStart(*this);
#endif
#endif
    return true;
}

#if SCENE_SINGLE_EXIT
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExit(*this, p, kExitMeeting); }
#else
// A fixed case asks its question at once; an exit marked P gets its question later, from
// OnValueChanged.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExitCase(*this, p, kExitCases); }
#endif
#if SCENE_BUILD == SCENE_GALAXIES
// The galaxies scene's answers come only from its questions.
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
#else
// Runs at a change message and works through kPrompts; in the club the progress table is empty, so
// just the second check can lead to a question.
bool C::OnValueChanged(_UNIPARAM*) { return qs::CheckPrompts(*this, kPrompts); }
#endif
// p carries the answer. A yes uses choiceIndex to pick the entry of exitDestinationPile, a no ends
// in the stay of kStay.
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
// Reads no argument, so it can be run by its key as well as from kLeave and kPrompts.
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }
#if SCENE_BUILD == SCENE_CLUB
// The club plays no ambient sound: its run only cancels a pending one.
bool C::GestionBruit(_UNIPARAM*) { return qs::CancelNoiseRun(*this, kGestionBruit); }
#else
// Each run plays one step and arms the next, so one start from OnLoad keeps the sounds going.
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
#endif
