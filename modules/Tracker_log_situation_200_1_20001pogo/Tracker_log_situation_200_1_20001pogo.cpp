// The pogo scene: its frame and tables, the set-up once per element, the ambient cycle and the
// exit on the shared scene routines with its own members and sounds.
#include "Tracker_log_situation_200_1_20001pogo.h"

#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "room_exit.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_20001pogo;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { POGO_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The list runs on from index 3: OnEvent 3, Sortir 4, PasSortir 5, GestionBruit 6, up to OnSave 9,
// with LogicActivate at 10. Adding or reordering a name in POGO_SCRIPTS moves the keys the
// question and the timer are given, and this stops the build.
static_assert(kScriptCount == 7 && C::kSortir == 4 && C::kGestionBruit == 6 && C::kOnSave + 1 == C::kLogicActivate);

constexpr int32_t S = C::kSound1;
// Eight steps on seven sounds: S + 3 plays at step 3 and again at step 7, so a step number can't
// be turned into a sound by adding it to S.
constexpr qs::RoomSound kSounds[] = {{S, 90},     {S + 1, 90}, {S + 2, 90}, {S + 3, 85},
                                     {S + 4, 90}, {S + 5, 90}, {S + 6, 90}, {S + 3, 85}};
// The delay is drawn anew on every run: the lowest draw gives the base, 4000 ms, the highest 5000.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::soundStep,
                                        .delay = &C::rearmDelay,
                                        .sounds = kSounds,
                                        .next = {.perDraw = 10, .base = 4000}};
// {sound, volume, slot 6, slot 1, slot 4, slot 2}
constexpr qs::RoomSound kLoadSoundRow{C::kLoadSound, 80, 0, 25, 1, 50};
constexpr qs::ExitClick<C> kExit{.exits = &C::triggerPile,
                                 .clickedHolder = &C::currentObject,
                                 .exitIndex = &C::triggerIndex,
                                 .answerKey = C::kSortir,
                                 .question = qs::kSceneLeaveQuestion,
                                 .shortEvent = qs::ShortEvent::ReadsEmpty};
// An answer doesn't say which trigger it belongs to, so the value is picked by the triggerIndex
// the last meeting left: index 2 reports entry 2 of exitValues. An answer block without a value
// counts as a no and goes to PasSortir.
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::triggerIndex,
                                    .destinations = &C::exitValues,
                                    .destination = &C::exitValue,
                                    .stay = &C::PasSortir,
                                    .unanswered = qs::Unanswered::ReadsNo};
// Reads the same triggerIndex, then overwrites currentObject with the return place, so the object
// met is no longer there after a no.
constexpr qs::ExitStay<C> kStay{.player = &C::localUser,
                                .exitIndex = &C::triggerIndex,
                                .returnPoints = &C::returnPlaces,
                                .returnPoint = &C::currentObject};
// rearmDelay holds the player flag only until the first ambient step writes its delay there;
// nothing after that may read it as the flag.
constexpr qs::SceneStart<C> kStart{.player = &C::localUser,
                                   .isPlayer = &C::rearmDelay,
                                   .lights1 = &C::shadowLights1,
                                   .lights2 = &C::shadowLights2,
                                   .exits = &C::triggerPile,
                                   .count = &C::pileCount,
                                   .countAux = &C::pileCount2,
                                   .loopIndex = &C::loopIndex,
                                   .holder = &C::currentObject};
}  // namespace

// LogicActivate overrides a base method and is not in the script list, so it is appended by hand;
// it has to come last to match index 10.
const qel::Entry C::kEntries[] = {POGO_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. None of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::triggerPile},
    {AID_RANKING, &C::exitValues},
    {AID_4_193, &C::returnPlaces},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_723, &C::loaded},
    {AID_SAVE_PILE, &C::savePile},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_20001pogo)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_20001pogo)
QEL_MODULE(Tracker_log_situation_200_1_20001pogo, CTracker_log_situation_200_1_20001pogo, CHECKPILE, ASKQUESTION,
           PILEENTRY, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC,
           SOUNDSTART2, STARTLOGIC, GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE,
           WATCH, SOUNDSETATTENUATION, SOUNDSTART)

// The loaded flag (AID_1_723) is left to the world data: a never-written one reads as 0.
void C::InitialValues() {
    // Zero is stored as a number, since an empty value also compares equal to 0 but has another
    // type. The zero in soundStep makes the cycle begin at its first row.
    triggerIndex = soundStep = spare13 = spare14 = spare15 = exitValue = rearmDelay = QelData(0.0);
    spare18 = spare19 = spare20 = spare21 = spare22 = QelData(0.0);
    loopIndex = pileCount = pileCount2 = loopSound = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
// The exit runs through three scripts: OnEvent stores the trigger and asks, Sortir takes the
// answer, and PasSortir handles a no. They share triggerIndex, which OnEvent sets.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExit(*this, p, kExit); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }
// The block is ignored, which lets OnLoad call this directly with a null one. Each run stops its
// own pending timer before starting the next.
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }

// Once per element (while AID_1_723 reads 0): the first background sound, a player's labels,
// the shadows, every trigger watched, the controller handed over, the looping sound and the
// first ambient step at once.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // An element already set up is not a failure, hence true. If the world writes 0 back to the
    // attribute, the next run does the whole set-up again.
    if (!(loaded == QelData(0.0))) return true;
    qs::PlaySound(*this, kLoadSoundRow);
    // The call also fills localUser, which the shadow caster, the watches and the controller below
    // need, so it has to run for a non-player too; only the labels depend on its result.
    if (qs::TakeSceneUser(*this, kStart)) {
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    QelData size, aux;  // both size slots go out empty
    lpi(GETPILESIZE, triggerPile, qel::InOut(size), qel::InOut(aux));
    pileCount = size;
    pileCount2 = aux;
    // The end is exclusive, hence the + 1: three triggers give 1 to 4, watching 1, 2 and 3 and
    // leaving loopIndex at 4. An empty pile gives 1 to 1 and watches nothing.
    qs::WatchPileEntries(*this, kStart, triggerPile, 1, pileCount + QelData(1.0));
    qs::HandController(*this, localUser, controller);
    qs::StartLoopingSound(*this, kLoopSound, loopSound);
    // Plays row 0 now, moves soundStep to 1 and starts the timer that keeps the cycle going.
    GestionBruit(nullptr);
    loaded = QelData(1.0);
    return true;
}
