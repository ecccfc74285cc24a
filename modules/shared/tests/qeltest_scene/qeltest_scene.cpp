/*
 * Binds the shared scene routines to one small scene: most methods just hand their own members,
 * keys and constants to a template in qel::shared and return its answer. The entry table ties
 * methods to the indices that also serve as keys, and the attribute table ties engine attributes
 * to members. Routines work on those members directly, so one call leaves its state for the next:
 * a camera preset for the following key, an exit index for the answer to a question. LogicActivate
 * has to set the player before the routines that are given it can rely on it.
 */
#include "qeltest_scene.h"

#include "effect_routines.h"
#include "exit_questions.h"
#include "home_blocks.h"
#include "race_course.h"
#include "room_exit.h"
#include "room_trigger.h"

using namespace qel::lpi;
using C = Cqeltest_scene;
namespace shared = qel::shared;

// Each row pairs a method with its index, and the same index makes the key that questions and
// STOPLOGIC use, so a new method needs both. kSeatSound, kRaceClock and kRaceRecallSound have no
// row because they name sounds and a clock key, not methods of this class.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, QuestionSortir, C::kQuestionSortir),
    QEL_ENTRY(C, Sortir, C::kSortir),
    QEL_ENTRY(C, SortirFixe, C::kSortirFixe),
    QEL_ENTRY(C, LanceRejouer, C::kLanceRejouer),
    QEL_ENTRY(C, Rejouer, C::kRejouer),
    QEL_ENTRY(C, Question, C::kQuestion),
    QEL_ENTRY(C, RejouerRepondu, C::kRejouerRepondu),
    QEL_ENTRY(C, CameraF2, C::kCameraF2),
    QEL_ENTRY(C, CameraF3, C::kCameraF3),
    QEL_ENTRY(C, CameraF4, C::kCameraF4),
    QEL_ENTRY(C, CameraF5, C::kCameraF5),
    QEL_ENTRY(C, CameraF6, C::kCameraF6),
    QEL_ENTRY(C, TestCamera, C::kTestCamera),
    QEL_ENTRY(C, RecalCamera, C::kRecalCamera),
    QEL_ENTRY(C, RepositionneCam, C::kRepositionneCam),
    QEL_ENTRY(C, PrendCamera, C::kPrendCamera),
    QEL_ENTRY(C, RendCamera, C::kRendCamera),
    QEL_ENTRY(C, SortirSalle, C::kSortirSalle),
    QEL_ENTRY(C, SortirSalleSansRetour, C::kSortirSalleSansRetour),
    QEL_ENTRY(C, PasSortir, C::kPasSortir),
    QEL_ENTRY(C, Rencontre, C::kRencontre),
    QEL_ENTRY(C, Declenche, C::kDeclenche),
    QEL_ENTRY(C, QuestionSortirMarquee, C::kQuestionSortirMarquee),
    QEL_ENTRY(C, CalculIndexObjet, C::kCalculIndexObjet),
    QEL_ENTRY(C, FinParticle, C::kFinParticle),
    QEL_ENTRY(C, ReduceBoundingBox, C::kReduceBoundingBox),
    QEL_ENTRY(C, InitCourse, C::kInitCourse),
    QEL_ENTRY(C, RecallJoueur, C::kRecallJoueur),
    QEL_ENTRY(C, SortirSalleVide, C::kSortirSalleVide),
    QEL_ENTRY(C, RencontreVide, C::kRencontreVide),
    QEL_ENTRY(C, RencontreUneFoisVide, C::kRencontreUneFoisVide),
};
// A value written to one of these attributes is read through the member beside it: a pile written
// to AID_RANKING is what Sortir finds in exitCodes. Members without a row are the scene's own
// state.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_RANKING, &C::exitCodes},
    {qel::aid::AID_1_494, &C::cameraObject},
    {qel::aid::AID_4_193, &C::returnPoints},
    {qel::aid::AID_CLICKABLE_PILE, &C::exitObjects},
    {qel::aid::AID_4_773, &C::choiceCounts},
    {qel::aid::AID_4_793, &C::burst},
    {qel::aid::AID_OBJECT_PILE, &C::raceObjects},
    {qel::aid::AID_CONTROLLER, &C::raceController},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_scene)
QEL_MODULE(qeltest_scene, Cqeltest_scene, ASKQUESTION, QELLOGTOASP, STOPLOGIC, GETUSERSID, SETPARENT, SETPOSITION,
           SETCAMERA, SETCAMERAOFFSETS, SETCAMERAPOS, HIDE, CHANGEMOVINGANIMATIONSPEEDS, FXSHOWHIDE, CHECKPILE,
           SOUNDSTART2, FXSETPARAM, SETBOUNDINGBOX, STARTLOGIC, BLOCKUSER, SHOW, WATCH, SETPILEINDEX)

void C::InitialValues() {
    exitValue = QelData(0.0);
    holder = QelData(0.0);
    mode = QelData(0.0);
    preset = QelData(0.0);
    // wanted, applied and onFoot start equal, so the first TestCamera on foot has nothing to send;
    // mounted differs, so the first one on a mount does.
    wanted = QelData(0.4);
    applied = QelData(0.4);
    onFoot = QelData(0.4);
    mounted = QelData(0.8);
    kept = QelData(0.0);
    savedMode = QelData(0.0);
    savedPreset = QelData(0.0);
    exitIndex = QelData(0.0);
    soundHandle = asked = meetingPending = QelData(0.0);
    // None of the race values starts at 0, so a 0 written by a race routine would show as a
    // change.
    raceStart = QelData(-10.0);
    raceClock = QelData(57.0);
    raceCount = QelData(2.0);
}

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    // The camera bundles, the stay, the trigger and both race tables refer to this member. Without
    // a surface it keeps its former value.
    player = shared::LocalUser(*this);
    return true;
}

bool C::QuestionSortir(_UNIPARAM*) { return shared::QuestionSortir(*this, kExitQuestion, kSortir); }
bool C::Sortir(_UNIPARAM* p) {
    // The lambda runs only on a yes, so a no leaves exitValue as it was. Entry 1 is the first of
    // the pile and is stored in exitValue before it is reported.
    return shared::Sortir(*this, p, [this] {
        exitCodes.PileEntry(1, exitValue);
        return exitValue;
    });
}
// Judges the answer as Sortir does, but passes a plain number in place of the lambda, so neither
// exitCodes nor exitValue is touched.
bool C::SortirFixe(_UNIPARAM* p) { return shared::Sortir(*this, p, kFixedExitValue); }
// The first key is its own, for the stop; the second names the method that gets the answer.
bool C::LanceRejouer(_UNIPARAM*) { return shared::LanceRejouer(*this, kLanceRejouer, kRejouer); }
bool C::Rejouer(_UNIPARAM* p) { return shared::Rejouer(*this, p, kReplayNo, kReplayYes); }
bool C::Question(_UNIPARAM*) { return shared::AskReplay(*this, kRejouer); }
// The last argument is the only difference from Rejouer: a block without a value sends nothing
// here, where Rejouer takes it as a no and reports kReplayNo.
bool C::RejouerRepondu(_UNIPARAM* p) {
    return shared::Rejouer(*this, p, kReplayNo, kReplayYes, shared::Unanswered::SendsNothing);
}

// Presets() is built anew for each call but refers to the scene's members, so what one preset
// writes to mode, preset and holder is what the next key finds.
bool C::CameraF2(_UNIPARAM*) { return shared::CameraF2(*this, Presets()); }
bool C::CameraF3(_UNIPARAM*) { return shared::CameraF3(*this, Presets()); }
bool C::CameraF4(_UNIPARAM*) { return shared::CameraF4(*this, Presets()); }
bool C::CameraF5(_UNIPARAM*) { return shared::CameraF5(*this, Presets()); }
bool C::CameraF6(_UNIPARAM*) { return shared::CameraF6(*this, Presets()); }
// Position() shares onFoot and mounted with Presets(), so the distances a preset sets are the ones
// compared here with the applied value.
bool C::TestCamera(_UNIPARAM*) { return shared::TestCamera(*this, Position()); }
bool C::RecalCamera(_UNIPARAM*) { return shared::RecalCamera(*this, wanted); }
bool C::RepositionneCam(_UNIPARAM*) { return shared::RepositionneCam(*this, Presets(), kept); }

bool C::PrendCamera(_UNIPARAM*) {
    if (!surface) return false;
    // A second take must not save again: savedMode would become the scene's own mode, and the
    // give-back could then never return to the preset.
    if (!(mode == QelData(shared::CAMERA_SCENE)))
        shared::TakeCameraFromPresets(*this, Presets(), savedMode, savedPreset);
    return true;
}
bool C::RendCamera(_UNIPARAM*) {
    if (!surface) return false;
    // Gives back only what was taken. Without this check a stray call would put an old savedMode
    // over the current mode.
    if (mode == QelData(shared::CAMERA_SCENE)) shared::GiveCameraToPresets(*this, Presets(), savedMode);
    return true;
}

namespace {
// The meeting, the answer and the stay all name exitIndex, which carries the chosen exit from one
// to the next. Giving one of them another member would break that link.
constexpr shared::LeaveAnswer<C> kLeave{
    .exitIndex = &C::exitIndex, .destinations = &C::exitCodes, .destination = &C::destination, .stay = &C::PasSortir};
// Leaves `stay` at its default, so a no has no stay step to run; otherwise it is the same as
// kLeave.
constexpr shared::LeaveAnswer<C> kLeaveWithoutStay{
    .exitIndex = &C::exitIndex, .destinations = &C::exitCodes, .destination = &C::destination};
// answerKey sends the answer to SortirSalle, so that method must keep using the same exitIndex as
// this table.
constexpr shared::ExitClick<C> kMeeting{.exits = &C::exitObjects,
                                        .clickedHolder = &C::metObject,
                                        .exitIndex = &C::exitIndex,
                                        .answerKey = C::kSortirSalle,
                                        .question = C::kExitQuestion};
constexpr shared::ExitStay<C> kStay{
    .player = &C::player, .exitIndex = &C::exitIndex, .returnPoints = &C::returnPoints, .returnPoint = &C::returnPoint};
// An answer without its value counts as a no here, so it leads to the stay step PasSortir.
constexpr shared::LeaveAnswer<C> kLeaveReadingEmpty{.exitIndex = &C::exitIndex,
                                                    .destinations = &C::exitCodes,
                                                    .destination = &C::destination,
                                                    .stay = &C::PasSortir,
                                                    .unanswered = shared::Unanswered::ReadsNo};
// Differs from kMeeting only in how it takes an event that lacks values. Its answer still goes to
// SortirSalle, not to SortirSalleVide.
constexpr shared::ExitClick<C> kMeetingReadingEmpty{.exits = &C::exitObjects,
                                                    .clickedHolder = &C::metObject,
                                                    .exitIndex = &C::exitIndex,
                                                    .answerKey = C::kSortirSalle,
                                                    .question = C::kExitQuestion,
                                                    .shortEvent = shared::ShortEvent::ReadsEmpty};
// Adds `pending`, the member in which MeetExitOnce marks its question as asked; the other meeting
// tables leave it unset.
constexpr shared::ExitClick<C> kMeetingOnceReadingEmpty{.exits = &C::exitObjects,
                                                        .clickedHolder = &C::metObject,
                                                        .exitIndex = &C::exitIndex,
                                                        .answerKey = C::kSortirSalle,
                                                        .question = C::kExitQuestion,
                                                        .pending = &C::meetingPending,
                                                        .shortEvent = shared::ShortEvent::ReadsEmpty};
}  // namespace

bool C::SortirSalle(_UNIPARAM* p) { return shared::Sortir(*this, p, kLeave); }
bool C::SortirSalleSansRetour(_UNIPARAM* p) { return shared::Sortir(*this, p, kLeaveWithoutStay); }
bool C::PasSortir(_UNIPARAM*) { return shared::PasSortir(*this, kStay); }
bool C::Rencontre(_UNIPARAM* p) { return shared::MeetExit(*this, p, kMeeting); }
bool C::SortirSalleVide(_UNIPARAM* p) { return shared::Sortir(*this, p, kLeaveReadingEmpty); }
bool C::RencontreVide(_UNIPARAM* p) { return shared::MeetExit(*this, p, kMeetingReadingEmpty); }
bool C::RencontreUneFoisVide(_UNIPARAM* p) { return shared::MeetExitOnce(*this, p, kMeetingOnceReadingEmpty); }

namespace {
// Takes over kMeeting as its exit part, so a change there changes Declenche as well as Rencontre.
// The seat sound and its handle serve objects that are not exits.
constexpr shared::Trigger<C> kTrigger{
    .exit = kMeeting, .player = &C::player, .soundHandle = &C::soundHandle, .seatSound = C::kSeatSound};
// block is the input and first the result. loop and count are working members that keep their last
// values after the run.
constexpr shared::CatalogueIndex<C> kCatalogueIndex{.block = &C::wantedBlock,
                                                    .counts = &C::choiceCounts,
                                                    .first = &C::firstChoice,
                                                    .loop = &C::blockLoop,
                                                    .count = &C::countRead};
}  // namespace

bool C::Declenche(_UNIPARAM* p) { return shared::HandleTrigger(*this, p, kTrigger); }
bool C::QuestionSortirMarquee(_UNIPARAM*) {
    // `asked` is handed over to be set to 1 once the surface check has passed. The question is the
    // shared one, not kExitQuestion, and its answer goes to SortirSalle.
    return shared::QuestionSortir(*this, shared::kSceneLeaveQuestion, kSortirSalle, asked);
}
bool C::CalculIndexObjet(_UNIPARAM*) { return shared::CalculIndexObjet(*this, kCatalogueIndex); }
// The key is its own, so that the run can stop itself after it has stopped the effect in burst.
bool C::FinParticle(_UNIPARAM*) { return shared::FinParticle(*this, kFinParticle, burst); }
bool C::ReduceBoundingBox(_UNIPARAM* p) { return shared::ReduceBoundingBox(*this, p); }

// ---------------------------------------------------------------- the race start and the recall

namespace {
// raceObject is the working member here and in kRaceRecall too, so neither routine can count on
// finding there what it left before.
constexpr shared::CourseStart<C> kRaceStart{.clock = &C::raceClock,
                                            .start = &C::raceStart,
                                            .clockKey = C::kRaceClock,
                                            .user = &C::player,
                                            .objects = &C::raceObjects,
                                            .work = &C::raceObject,
                                            .index = &C::raceIndex,
                                            .count = &C::raceCount};
constexpr shared::RiderRecall<C> kRaceRecall{
    .user = &C::player, .work = &C::raceObject, .controller = &C::raceController, .sound = C::kRaceRecallSound};
}  // namespace

bool C::InitCourse(_UNIPARAM*) { return shared::InitCourse(*this, kRaceStart); }
bool C::RecallJoueur(_UNIPARAM*) { return shared::RecallJoueur(*this, kRaceRecall); }
