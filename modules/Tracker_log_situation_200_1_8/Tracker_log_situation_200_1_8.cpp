// The shuttle scene: its frame, tables and initial values, the shuttle cycle, the transfers and
// the ambient music, and the shared scene routines with its own exits, thresholds and sounds.
#include "Tracker_log_situation_200_1_8.h"

#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"

using C = CTracker_log_situation_200_1_8;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// The script list is expanded here only to count its names: each takes the next value from 0,
// which leaves kScriptCount at 9.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_8_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The keys follow from the order of the script list, starting at 3, so OnSave, the ninth, is 11
// and LogicActivate and RecalNavette take 12 and 13. A name added, removed or moved in the list
// stops the build here instead of silently shifting the keys.
static_assert(kScriptCount == 9 && C::kOnEvent == 3 && C::kSortir == 4 && C::kReposition == 7 &&
              C::kGestionBruit == 8 && C::kGestionMusiqueAmbiance == 9 && C::kOnSave + 1 == C::kLogicActivate &&
              C::kLogicActivate + 1 == C::kRecalNavette);

// One description of the saved camera values serves the initial values, the rebuilding of the save
// pile and the saving, so the three cannot disagree on their order.
constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();

// The three exits report progress; the answer decides (below).
constexpr int32_t kCases[] = {qs::kProgressExit, qs::kProgressExit, qs::kProgressExit};
// Exits 1 and 2 compare the answer with 3: 2.99 shows label 16 and puts the player back, while 3
// asks question 37108. Exit 3 has no threshold, so even -5 leads to the leave question.
constexpr qs::PromptCheck kProgress[] = {{.exit = 1, .threshold = 3, .label = 16, .question = 37108},
                                         {.exit = 2, .threshold = 3, .label = 16, .question = 37108},
                                         {.exit = 3, .question = qs::QUESTION_LEAVE}};

// Declared ahead because the exit table below holds its address.
void Transfer(C& self);

// The object met is looked up among the exits first, and Transfer runs only when it is not found
// there. While eventBusy is 1 further events are dropped, so choiceIndex keeps the exit whose
// dialogue is open.
constexpr qs::ExitCases<C> kExitCases{.exits = &C::clickablePile,
                                      .object = &C::eventObject,
                                      .exitIndex = &C::choiceIndex,
                                      .pending = &C::eventBusy,
                                      .answerKey = C::kSortir,
                                      .cases = kCases,
                                      .promptStage = &C::promptStage,
                                      .elsewhere = &Transfer};
// An answer below the threshold goes straight to PasSortir; otherwise the question is asked and
// its reply comes back through the Sortir key.
constexpr qs::PromptChecks<C> kPrompts{.roles = qs::SceneProgressRoles<C>(),
                                       .exitIndex = &C::choiceIndex,
                                       .answerKey = C::kSortir,
                                       .progress = kProgress,
                                       .stay = &C::PasSortir};
// A yes reports the entry of exitDestinationPile numbered by choiceIndex, and a no runs PasSortir.
// A reply without a value counts as a no; a value such as 2 does neither and only frees the scene.
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::choiceIndex,
                                    .destinations = &C::exitDestinationPile,
                                    .destination = &C::exitDestination,
                                    .stay = &C::PasSortir,
                                    .pending = &C::eventBusy,
                                    .unanswered = qs::Unanswered::ReadsNo};
// The return point is read into eventObject, so the object met is lost once the player has been
// put back.
constexpr qs::ExitStay<C> kStay{.player = &C::player,
                                .exitIndex = &C::choiceIndex,
                                .returnPoints = &C::returnPointPile,
                                .returnPoint = &C::eventObject,
                                .pending = &C::eventBusy};
// With no arrival points, the player goes wherever destination says, so it must be filled before
// Reposition runs.
constexpr qs::PlayerPlacement<C> kPlacement{.player = &C::player,
                                            .arrivalPoints = nullptr,
                                            .arrivalPoint = nullptr,
                                            .destination = &C::destination,
                                            .apparitionKey = -1,
                                            .repositionKey = C::kReposition};

// The camera position for every user; no shadow caster.
constexpr qs::SceneStart<C> kStart = [] {
    qs::SceneStart<C> r = qs::SceneStartRoles<C>();
    r.shadowCaster = false;
    r.cameraFirst = &C::savedValue2;
    return r;
}();

// Eleven steps over six sounds, each sound at two settings of slots 1 and 2.
constexpr int32_t N = C::kNoise1;
// soundStep walks this table, so the order of the rows is the order of play. Sound N + 2 has one
// row and the other five have two each.
constexpr qs::RoomSound kNoises[] = {
    {.sound = N, .volume = 80, .slot6 = 1000, .slot1 = 50, .slot2 = 55},
    {.sound = N + 1, .volume = 90, .slot6 = 1000, .slot1 = 40, .slot2 = 45},
    {.sound = N + 2, .volume = 100, .slot6 = 0, .slot1 = 8, .slot2 = 50},
    {.sound = N, .volume = 80, .slot6 = 1000, .slot1 = 40, .slot2 = 45},
    {.sound = N + 3, .volume = 80, .slot6 = 1000, .slot1 = 50, .slot2 = 50},
    {.sound = N + 4, .volume = 85, .slot6 = 1500, .slot1 = 50, .slot2 = 45},
    {.sound = N + 5, .volume = 80, .slot6 = 1000, .slot1 = 50, .slot2 = 45},
    {.sound = N + 1, .volume = 90, .slot6 = 1000, .slot1 = 50, .slot2 = 55},
    {.sound = N + 4, .volume = 85, .slot6 = 1500, .slot1 = 40, .slot2 = 55},
    {.sound = N + 3, .volume = 80, .slot6 = 1000, .slot1 = 40, .slot2 = 50},
    {.sound = N + 5, .volume = 80, .slot6 = 1000, .slot1 = 40, .slot2 = 55},
};
// The wait before the next noise is 4000 ms plus 100 for each point of a draw from 0 to 100: a
// draw of 37 gives 7700 ms, and the longest wait is 14 s.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::soundStep,
                                        .delay = &C::tempValue,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 100, .base = 4000}};

// One music: a pick of 1 to 7 is drawn, rounded down here, and kept; the music plays whatever it is.
constexpr qs::RoomSound kMusic{.sound = C::kMusic, .volume = 80, .slot6 = 1000};
// The track list is empty, so each pick falls through to kMusic. A draw of 50 sets the next start
// 50000 + 50 × 800 = 90000 ms away. The draw and the delay share tempValue, while the pick has its
// own member and outlasts them.
constexpr qs::MusicPick<C> kMusicPick{.ownKey = C::kGestionMusiqueAmbiance,
                                      .channel = &C::musicHandle,
                                      .draw = &C::tempValue,
                                      .pick = &C::musicDraw,
                                      .delay = &C::tempValue,
                                      .tracks = {},
                                      .next = {.perDraw = 800, .base = 50000},
                                      .otherwise = &kMusic,
                                      .picks = 7,
                                      .rounding = qel::shared::PickRounding::InModule};
constexpr qs::RoomSound kTransferSound{.sound = C::kTransferSound, .volume = 100, .slot6 = 1000};

// These two delays apply only to the first noise and the first music after loading; later ones
// come from the draws in the two tables above.
constexpr double kSoundCycleStartMs = 5047;
constexpr double kMusicStartMs = 20009;
// transferPile holds both ends of a transfer: entries 2 to 5 are the points where a player is
// picked up, and entries 6 to 11 the places where one is set down.
constexpr double kFirstTransfer = 2, kLastTransfer = 5;
constexpr double kFirstDestination = 6, kDestinations = 6;
constexpr int32_t kShuttles = 4;
constexpr double kShuttleCourseLength = 36;

// A transfer point met: one of the six destinations drawn (6 + floor(r × 6 ÷ 101)) and the player
// carried there, then the transfer sound. Anything else met is no event of the scene's.
void Transfer(C& self) {
    // Starting from -1 makes a search without a match fall below the first transfer point and
    // return.
    self.choiceIndex = QelData(-1.0);
    self.lpi(CHECKPILE, self.transferPile, qs::kExitSearchLength, self.eventObject, qel::InOut(self.choiceIndex));
    // Entries 1 and 6 are in the pile too but are not transfer points, so both bounds are needed.
    // Returning before eventBusy is set leaves the scene open to the next event.
    if (self.choiceIndex < QelData(kFirstTransfer) || self.choiceIndex > QelData(kLastTransfer)) return;
    self.eventBusy = QelData(1.0);  // Reposition clears it
    self.tempValue = QelData(C::Random100());
    // Dividing by 101 keeps the highest draw inside the pile: 100 gives 6 + floor(5.94) = 11,
    // where dividing by 100 would give 12. A draw of 0 gives 6 and one of 50 gives 6 + floor(2.97)
    // = 8.
    self.lpi(FLOOR, self.tempValue * QelData(kDestinations) / QelData(101.0) + QelData(kFirstDestination),
             qel::InOut(self.destinationIndex));
    // The destination has to be in place before the call below, which takes no argument and reads
    // it from the member.
    self.transferPile.PileEntry(qel::Floor(self.destinationIndex), self.destination);
    self.Reposition(nullptr);
    qs::PlaySound(self, kTransferSound, &self.transferSoundHandle);
}
}  // namespace

// The entries stand in key order, the listed scripts first and then the two extra ones, matching
// the order asserted at the top.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_8_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
                                  QEL_ENTRY(C, RecalNavette, C::kRecalNavette)};
// In the order GetVariable hands them out. Two of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::promptTrigger},
    {AID_4_30, &C::progressPile},
    {AID_4_192, &C::transferPile},
    {AID_OBJECT_PILE, &C::shuttlePile},
    {AID_4_185, &C::pile185},
    {AID_1_507, &C::value507},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitDestinationPile},
    {AID_4_193, &C::returnPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::trigger743},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
    {AID_4_494, &C::pile494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_8)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_8)
QEL_MODULE(Tracker_log_situation_200_1_8, CTracker_log_situation_200_1_8, CHECKPILE, QELLOGTOASP, FLOOR, PILEENTRY,
           SOUNDSTART2, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, DISPLAYLABEL, ASKQUESTION,
           STOPLOGIC, STARTLOGIC, SOUNDSTOP, GETUSERSID, SETCAMERAPOS, ISPLAYER, SHOW3DLABELS, SETFRICTION,
           SETSHADOWLIGHTS, GETPILESIZE, WATCH, SETPILEINDEX, CLEANPILE, ADDPILE, STARTANIMTRANSLATE2)

void C::InitialValues() {
    spare14 = QelData(-1.0);
    // eventBusy and promptStage at 0 mean that no dialogue is open and no progress answer is
    // awaited.
    eventBusy = choiceIndex = soundStep = spare23 = promptStage = spare25 = destinationIndex = QelData(0.0);
    musicDraw = spare28 = exitDestination = tempValue = QelData(0.0);
    spare31 = spare32 = spare33 = spare34 = spare35 = QelData(0.0);
    // This one holds an object rather than a number, so it starts empty and not at 0.
    destination = QelData();
    counter = countLimit = entryCount = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }

// The camera position for every user; for a player: labels, friction, the shuttles set going,
// shadows, the exits then the four transfer points watched, and the sound cycle and the music
// armed. No controller, looping sound or page code.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // A user who is not a player stops here with the camera position set, and this still counts as
    // a successful load; nothing below is started for them.
    if (!qs::TakeSceneUser(*this, kStart)) return true;
    qs::ShowSceneLabels(*this);
    lpi(SETFRICTION, player, -3, 0, 0, 0);
    // The first round is started by a direct call; later rounds come from the fourth shuttle's
    // arrival.
    RecalNavette(nullptr);
    qs::ShadeAndWatchExits(*this, kStart);
    // The upper bound is one past the last entry watched: 6 stops the watch after entry 5, before
    // the destinations begin.
    qs::WatchPileEntries(*this, kStart, transferPile, kFirstTransfer, QelData(kLastTransfer + 1.0));
    // Each of the two scripts is armed once here and then arms itself again under its own key.
    lpi(STARTLOGIC, key(kGestionBruit), kSoundCycleStartMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusiqueAmbiance), kMusicStartMs, -1, QelData());
    return true;
}

// An exit met here sends the progress report and sets eventBusy and promptStage to 1. The answer
// arrives in OnValueChanged, which asks the question or puts the player back; the reply to the
// question goes to Sortir, and a no from there to PasSortir.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExitCase(*this, p, kExitCases); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }
// An answer that arrives while promptStage is 0 is consumed without any effect, promptTrigger
// going to -1 all the same.
bool C::OnValueChanged(_UNIPARAM*) { return qs::CheckPrompts(*this, kPrompts); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qs::PlayMusicPick(*this, kMusicPick); }

// The transfer closes here: the scene takes events again.
bool C::Reposition(_UNIPARAM*) {
    if (!surface) return false;
    // Transfer sets this flag just before calling here, so a transfer opens and closes within one
    // event and waits for no answer.
    eventBusy = QelData(0.0);
    return qs::Reposition(*this, kPlacement);
}

// Each shuttle put back at its start and sent along its course; the fourth's arrival runs this again.
bool C::RecalNavette(_UNIPARAM*) {
    if (!surface) return false;
    // Any run still waiting is dropped first, so a direct call cannot leave two rounds going side
    // by side.
    lpi(STOPLOGIC, key(kRecalNavette));
    countLimit = QelData(static_cast<double>(kShuttles));
    // The loop runs on shared members: it leaves counter at 5 and eventObject on the fourth
    // shuttle, and CheckPrompts also writes counter. Neither value should be relied on across a
    // call to this method.
    for (counter = QelData(1.0); counter < countLimit + QelData(1.0); counter = counter + QelData(1.0)) {
        shuttlePile.PileEntry(qel::Floor(counter), eventObject);
        // The shuttle finished its last course away from its start, so it is put back at 0, 0, 0
        // before the next one begins.
        lpi(SETPOSITION, eventObject, qs::kPlacementPositionMode, 0, 0, 0);
        // Only the fourth shuttle carries the key. If all four did, each arrival would restart the
        // whole round and the shuttles would be reset four times instead of once.
        const QelData atEnd = counter == QelData(static_cast<double>(kShuttles)) ? key(kRecalNavette) : QelData();
        // The same handle member receives each of the four courses, so only the last one started
        // can be reached through it afterwards.
        lpi(STARTANIMTRANSLATE2, eventObject, 1, 0, 0, kShuttleCourseLength, 9, 1, qel::InOut(shuttleAnimHandle), atEnd);
    }
    return true;
}
