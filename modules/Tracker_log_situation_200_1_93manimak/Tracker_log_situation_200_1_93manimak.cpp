// The Manimak room's frame: its tables and initial values, and the shared routines it holds with
// its own members: saving, Reposition, leaving with the question-pending flag, the ambient noise
// and music.
#include "Tracker_log_situation_200_1_93manimak.h"

#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"

using C = CTracker_log_situation_200_1_93manimak;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// Expands the script list into place numbers, so kScriptCount lands one past the last place.
// OnEvent is place 0, OnSave place 19, and the count 20.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_93MANIMAK_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 20, "20 script methods besides LogicActivate");
// A script's key is its place plus 3: OnSave is 19 + 3 = 22, and LogicActivate must follow at 23.
// A script added to the list would take 23 itself, so LogicActivate and the later records in Index
// would all have to move up.
static_assert(QEL_SCRIPT_KEY(OnEvent) == 3 && QEL_SCRIPT_KEY(OnSave) == 22 && C::kOnSave + 1 == C::kLogicActivate);
// Most of these keys are handed to STARTLOGIC, CALLBACKONEVENT or ASKQUESTION, or sit in the
// tables below. A name inserted mid-list shifts the keys after it; the build then stops here
// instead of a timer or click reaching another script.
static_assert(C::kClicObjet == 4 && C::kBouton5b_on == 8 && C::kBouton5b_off == 9 && C::kretourCameraJoueur == 13 &&
              C::kfinal == 14 && C::kSortir == 15 && C::kReposition == 18 && C::kGestionBruit == 19 &&
              C::kGestionMusiqueAmbiance == 20);

// InitialValues, LogicActivate and OnSave all work through this one table, so what is initialised,
// rebuilt and saved are the same members. It holds pointers to members, not values, and therefore
// serves every instance.
constexpr qs::RoomCameraSettings<C> kSaved{.savePile = &C::savePile,
                                           .tag = &C::saveValue1,
                                           .distance = &C::cameraPos,
                                           .appliedDistance = &C::cameraPosApplied,
                                           .footDistance = &C::cameraPosOnFoot,
                                           .mountedDistance = &C::cameraPosMounted,
                                           .presetActive = &C::presetCameraActive};
// Init empties repositionPoint and no script of the room fills it, so the destination has to be
// written after Init and before Reposition runs. The arrival points are the same pile that kStay
// uses for players who stay.
constexpr qs::PlayerPlacement<C> kPlacement{.player = &C::player,
                                            .arrivalPoints = &C::returnPointPile,
                                            .arrivalPoint = &C::workObject,
                                            .destination = &C::repositionPoint,
                                            .apparitionKey = -1,
                                            .repositionKey = C::kReposition};
// OnEvent and ClicObjet set exitIndex before they ask, and the answer relies on it still naming
// that exit. pickedValue is shared with the music's pick, so it is no place to keep the exit's
// value.
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::exitIndex,
                                    .destinations = &C::exitValuePile,
                                    .destination = &C::pickedValue,
                                    .stay = &C::PasSortir,
                                    .pending = &C::questionPending};
// The pending member must be the one in kLeave: OnEvent ignores further meetings as long as it is
// not 0.
constexpr qs::ExitStay<C> kStay{.player = &C::player,
                                .exitIndex = &C::exitIndex,
                                .returnPoints = &C::returnPointPile,
                                .returnPoint = &C::workObject,
                                .pending = &C::questionPending};

// Six noises over eleven steps, each with its own first two slots; the next 4 to 14 s later.
constexpr int32_t N = C::kNoise1;
// The order here is the playing order, and noiseIndex runs from 0 to 10 over it. A sound that
// returns keeps its volume and slot6 and changes its first two slots: N + 4 comes at 50/45 in step
// 5 and at 40/55 in step 8. N + 1 is the one noise heard once per round.
constexpr qs::RoomSound kNoises[11] = {
    {.sound = N, .volume = 80, .slot6 = 1000, .slot1 = 50, .slot2 = 55},
    {.sound = N + 1, .volume = 90, .slot6 = 1000, .slot1 = 40, .slot2 = 45},
    {.sound = N + 2, .volume = 100, .slot6 = 0, .slot1 = 8, .slot2 = 50},
    {.sound = N, .volume = 80, .slot6 = 1000, .slot1 = 40, .slot2 = 45},
    {.sound = N + 3, .volume = 100, .slot6 = 0, .slot1 = 5, .slot2 = 50},
    {.sound = N + 4, .volume = 85, .slot6 = 1500, .slot1 = 50, .slot2 = 45},
    {.sound = N + 5, .volume = 80, .slot6 = 1000, .slot1 = 50, .slot2 = 45},
    {.sound = N + 3, .volume = 100, .slot6 = 0, .slot1 = 10, .slot2 = 50},
    {.sound = N + 4, .volume = 85, .slot6 = 1500, .slot1 = 40, .slot2 = 55},
    {.sound = N + 2, .volume = 100, .slot6 = 0, .slot1 = 15, .slot2 = 50},
    {.sound = N + 5, .volume = 80, .slot6 = 1000, .slot1 = 40, .slot2 = 55},
};
// The delay is the draw times 100 plus 4000 ms, so a draw of 35 gives 7500 ms. scratchValue also
// takes the music's delay and OnLoad's ISPLAYER answer, so its content must not be relied on
// between calls.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseIndex,
                                        .delay = &C::scratchValue,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 100, .base = 4000}};

// Seven tracks, all the one music, the next 50 to 80 s later.
constexpr qs::RoomSound kTrack{C::kMusic, 80, 1000};
// With seven equal entries the draw changes the delay but not what is heard; a different track can
// be put in any place without touching the pick.
constexpr qs::RoomSound kTracks[7] = {kTrack, kTrack, kTrack, kTrack, kTrack, kTrack, kTrack};
// A draw of 50 gives 50 * 300 + 50000 = 65000 ms. longSoundHandle also receives the door sound's
// handle in OuvrePorte, so it stands for whichever of the two started last.
constexpr qs::MusicPick<C> kMusicPick{.ownKey = C::kGestionMusiqueAmbiance,
                                  .channel = &C::longSoundHandle,
                                  .draw = &C::randomValue,
                                  .pick = &C::pickedValue,
                                  .delay = &C::scratchValue,
                                  .tracks = kTracks,
                                  .next = {.perDraw = 300, .base = 50000},
                                  .otherwise = &kTracks[6]};
}  // namespace

// LogicActivate is appended by hand because it overrides a base method and is not in the script
// list, which also declares the room's own scripts.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_93MANIMAK_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Two of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attr3_30},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_192, &C::zonePile},
    {AID_4_185, &C::attr4_185},
    {AID_1_507, &C::attr1_507},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::roomCamera},
    {AID_4_745, &C::attr4_745},
    {AID_CLICKABLE_PILE, &C::exitPile},
    {AID_RANKING, &C::exitValuePile},
    {AID_4_193, &C::returnPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attr3_743},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickedObject2},
    {AID_4_494, &C::attr4_494},
    {AID_SAVE_PILE, &C::savePile},
};

// kKind and kTableShare are positions in the identifier table, not values; both lie behind the
// script keys and move with them.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
// The module's 29 names are bound together or not at all, and frame_test repeats the list, so a
// name added here belongs there too.
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_93manimak)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_93manimak)
QEL_MODULE(Tracker_log_situation_200_1_93manimak, CTracker_log_situation_200_1_93manimak, CHECKPILE, ASKQUESTION,
           SOUNDSTART2, PILEENTRY, STOPLOGIC, STARTANIMTRANSLATE2, SETPARENT, SETPOSITION, FXSHOWHIDE, HIDE, SHOW,
           SETCAMERA, STARTLOGIC, QELLOGTOASP, CHANGEMOVINGANIMATIONSPEEDS, SOUNDSTOP, FLOOR, GETUSERSID,
           SETCAMERAPOS, ISPLAYER, SETFRICTION, SHOW3DLABELS, SETSHADOWLIGHTS, GETPILESIZE, WATCH, CALLBACKONEVENT,
           SETPILEINDEX, CLEANPILE, ADDPILE)

// Member 14, members 19 and 21-36, 53-63 and 65 take numbers, members 40-52 are emptied (even
// when they held objects), the camera values their own; the others keep what they hold.
void C::InitialValues() {
    spare14 = QelData(-1.0);
    // OnEvent compares this with 0 before it accepts a meeting.
    questionPending = QelData(0.0);
    // A noiseIndex of 0 starts the ambient noise at the table's first step; exitIndex is set to -1
    // again before each lookup.
    exitIndex = noiseIndex = spare23 = spare24 = moveHandle = clickedIndex = randomValue = QelData(0.0);
    spare28 = pickedValue = scratchValue = spare31 = spare32 = spare33 = spare34 = spare35 = spare36 = QelData(0.0);
    // Emptying drops object references left from an earlier run; the scripts take their objects
    // from the piles again when they need them.
    for (QelData* m : {&workObject, &pressedButton, &scratchObject1, &scratchObject2, &scratchObject3,
                       &scratchObject4, &scratchObject5, &scratchObject6, &scratchObject7, &scratchObject8,
                       &storageObject, &repositionPoint, &cameraTarget})
        *m = QelData();
    // doorSteps at 0 allows three lowerings, and doorBusy at 0 lets the first one through.
    loopIndex = pileSize1 = pileSize2 = doorSteps = doorBusy = QelData(0.0);
    // No script puts the used flags of buttons 4 to 6 back to 0, so each door button works once
    // per Init.
    button1Down = button2Down = button3Down = button4Used = button5Used = button6Used = pendingFilms = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::Reposition(_UNIPARAM*) { return qs::Reposition(*this, kPlacement); }

// Either answer clears the pending question; a yes reports the value of the exit asked about, a
// no puts the player back at that exit's return point.
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
// Sortir reaches this through kLeave.stay when the answer is no, with exitIndex still naming the
// exit asked about.
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }

// False without a surface, as in the other scripts; otherwise the change counts as handled.
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }  // nothing to do here

// OnLoad starts this once, after 5047 ms and for a player only; from then on each run has to
// schedule the next under its own key, or the noises stop.
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
// Kept going in the same way, from a first start at 20009 ms.
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qs::PlayMusicPick(*this, kMusicPick); }
