// The points game: its frame, tables and initial values, the set-up for a player, the points
// signalled to it, the instruction cycle, the points display, the win and its report, the exit,
// the noise cycle and the save pile.
#include "Tracker_log_situation_200_1_501.h"

#include "exit_questions.h"
#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_501;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_501_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 11, "eleven script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(OnEvent) == 3 && C::kSortir == 4 && C::kGestionBruit == 6 && C::kGagne == 10 &&
              C::kMarqueKa == 11 && C::kOnSave + 1 == C::kLogicActivate);

inline constexpr int32_t kLeaveQuestion = 37005;
inline constexpr double kWinningPoints = 10;
inline constexpr double kSignalLost = 1, kSignalWon = 2, kSignalHandled = -1;
inline constexpr double kInstructionPeriodMs = 7894;
inline constexpr double kPointsPeriodMs = 17894;
inline constexpr double kWinDelayMs = 2500;  // the tenth point to the win, the win to its report
inline constexpr int32_t LOGTOASP_GAME_WON = 52;
inline constexpr double kGameWonReport = 30001;
inline constexpr double kAttenuation = 150;

constexpr double kGreen = 65280, kRed = 255, kWhite = 16777215;

// A label of the engine's text tables in a numbered slot: DISPLAYLABEL(slot, no id, entry, empty,
// empty, size, colour, x, y, 0, ms).
struct Label {
    double slot;
    double entry;
    double size;
    double colour;
    double x;
    double y;
    double ms;
};
constexpr Label kPointsCaption{7, 47, 40, kGreen, 0.05, 0.75, 30000};
constexpr Label kWon{15, 46, 40, kGreen, 0.25, 0.7, 3000};
constexpr Label kPointWon{15, 44, 40, kGreen, 0.25, 0.7, 3000};
constexpr Label kPointLost{15, 45, 40, kRed, 0.25, 0.7, 3000};
// The instructions: entries 39 to 43 in slot 14, at the place held in the label members.
constexpr double kInstructionSlot = 14, kFirstInstruction = 39, kLastInstructionStep = 4;
constexpr double kInstructionSize = 40, kInstructionMs = 7000, kInstructionX = 0.03, kInstructionY = 0.9;
// The points as a number in slot 6.
constexpr double kPointsSlot = 6, kPointsSize = 50, kPointsX = 0.09, kPointsY = 0.7, kPointsMs = 30000;

template <class X, class Y>
void Show(C& self, double slot, double entry, double size, double colour, const X& x, const Y& y, double ms) {
    self.lpi(DISPLAYLABEL, slot, qel::NoId(), entry, QelData(), QelData(), size, colour, x, y, 0, ms);
}
void Show(C& self, const Label& l) { Show(self, l.slot, l.entry, l.size, l.colour, l.x, l.y, l.ms); }

constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
// Every watched object watched against the avatar, none made clickable.
constexpr qs::ExitWatch<C> kWatched{.exits = &C::clickablePile,
                                    .player = &C::userId,
                                    .count = &C::pileCount,
                                    .loopIndex = &C::loopIndex,
                                    .holder = &C::currentObject,
                                    .clickKey = 0,
                                    .countAux = &C::pileCount2,
                                    .clickable = false};
constexpr qs::ExitClick<C> kExitMeeting{.exits = &C::clickablePile,
                                        .clickedHolder = &C::currentObject,
                                        .exitIndex = &C::clickableIndex,
                                        .answerKey = C::kSortir,
                                        .question = kLeaveQuestion,
                                        .shortEvent = qs::ShortEvent::ReadsEmpty};
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::clickableIndex,
                                    .destinations = &C::exitCodePile,
                                    .destination = &C::exitCode,
                                    .stay = &C::PasSortir,
                                    .unanswered = qs::Unanswered::ReadsNo};
constexpr qs::ExitStay<C> kStay{.player = &C::userId,
                                .exitIndex = &C::clickableIndex,
                                .returnPoints = &C::arrivalPile,
                                .returnPoint = &C::currentObject};

// Seven rows over the six noises (the fourth again last), the next 4 to 5 s later.
constexpr qs::RoomSound Noise(int32_t k) { return {.sound = C::kNoise1 + k, .volume = 90}; }
constexpr qs::RoomSound kNoises[] = {Noise(0), Noise(1), Noise(2), Noise(3), Noise(4), Noise(5), Noise(3)};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchValue,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 10, .base = 4000}};
constexpr qs::RoomSound kLost{.sound = C::kLostSound, .volume = 90};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_501_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In member order. Four of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attr3_30},
    {AID_4_30, &C::attr4_30},
    {AID_3_701, &C::attr3_701},
    {AID_4_701, &C::attr4_701},
    {AID_TRACKER_SIGNAL, &C::scoreSignal},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::attr1_494},
    {AID_1_185, &C::attr1_185},
    {AID_4_745, &C::attr4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodePile},
    {AID_4_193, &C::arrivalPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_3_743, &C::attr3_743},
    {AID_4_494, &C::attr4_494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_501)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_501)
QEL_MODULE(Tracker_log_situation_200_1_501, CTracker_log_situation_200_1_501, CHECKPILE, ASKQUESTION, PILEENTRY,
           QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, SOUNDSTART2,
           STARTLOGIC, DISPLAYLABEL, DISPLAYNUMBER, GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS,
           SETSHADOWCASTER, GETPILESIZE, WATCH, SOUNDSETATTENUATION, SOUNDSTART, SETPILEINDEX, CLEANPILE, ADDPILE)

// The script numbers start at 0 (member 17 at -1), the saved values as the kiosk scenes'; the
// attributes, the avatar and the current object stay empty.
void C::InitialValues() {
    noiseStep = instructionStep = QelData(0.0);
    spare17 = QelData(-1.0);
    points = clickableIndex = spare23 = spare24 = spare25 = exitCode = scratchValue = labelY = QelData(0.0);
    spare29 = spare30 = spare31 = spare32 = QelData(0.0);
    loopIndex = pileCount = pileCount2 = ambientHandle = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved, qs::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }

// Meeting the exit (the first watched object) asks question 37005; a yes reports the exit's
// value, a no puts the player back on its spot.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExit(*this, p, kExitMeeting); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }

// For a player only: the labels, the shadows, every watched object watched against the avatar,
// the controller, the looping ambient sound, then the noise, the instructions and the points.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!qs::TakeLocalUser(*this, userId, scratchValue)) return true;
    lpi(SHOW3DLABELS, 1, 1);
    lpi(SHOW3DLABELS, 0, 1);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, userId, 4);
    qs::WatchExits(*this, kWatched);
    qs::HandController(*this, userId, controller);
    lpi(SOUNDSETATTENUATION, kAttenuation);
    lpi(SOUNDSTART, key(kAmbientSound), 50, 50, 90, 1, qel::InOut(ambientHandle));
    GestionBruit(nullptr);
    GestionTxtInitial(nullptr);
    AffichPoints(nullptr);
    return true;
}

// Instructions 39 to 43 in turn, one every 7894 ms, each shown for 7 s.
bool C::GestionTxtInitial(_UNIPARAM*) {
    if (!surface) return false;
    scratchValue = QelData(kInstructionX);
    labelY = QelData(kInstructionY);
    lpi(STOPLOGIC, key(kGestionTxtInitial));
    const int32_t step = qel::Case(instructionStep);
    if (step >= 0 && step <= kLastInstructionStep)
        Show(*this, kInstructionSlot, kFirstInstruction + step, kInstructionSize, kWhite, scratchValue, labelY,
             kInstructionMs);
    instructionStep = instructionStep + QelData(1.0);
    if (instructionStep > QelData(kLastInstructionStep)) instructionStep = QelData(0.0);
    lpi(STARTLOGIC, key(kGestionTxtInitial), kInstructionPeriodMs, -1, QelData());
    return true;
}

// The caption and the points, shown for 30 s and again every 17894 ms, so they stay.
bool C::AffichPoints(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAffichPoints));
    Show(*this, kPointsCaption);
    lpi(DISPLAYNUMBER, kPointsSlot, points, kPointsSize, kGreen, kPointsX, kPointsY, 0, kPointsMs);
    lpi(STARTLOGIC, key(kAffichPoints), kPointsPeriodMs, -1, QelData());
    return true;
}

// A point won or lost (never below 0), its label, the tenth point starting the win; the signal
// is then marked handled on the member itself, so no change follows.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::ByValue(scoreSignal) == QelData(kSignalHandled)) return true;
    switch (qel::Case(scoreSignal)) {
        case static_cast<int32_t>(kSignalLost):
            points = points - QelData(1.0);
            if (points < QelData(0.0)) points = QelData(0.0);
            Show(*this, kPointLost);
            qs::PlaySound(*this, kLost);
            break;
        case static_cast<int32_t>(kSignalWon):
            points = points + QelData(1.0);
            Show(*this, kPointWon);
            if (!(points < QelData(kWinningPoints))) lpi(STARTLOGIC, key(kGagne), kWinDelayMs, -1, QelData());
            break;
        default: break;
    }
    AffichPoints(nullptr);
    scoreSignal = QelData(kSignalHandled);
    return true;
}

// The win: its label, a new count from 0, and the report 2500 ms later.
bool C::Gagne(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kGagne));
    Show(*this, kWon);
    points = QelData(0.0);
    lpi(STARTLOGIC, key(kMarqueKa), kWinDelayMs, -1, QelData());
    return true;
}

bool C::MarqueKa(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMarqueKa));
    lpi(QELLOGTOASP, qel::NoId(), qs::LOGTOASP_SCORE, kWinningPoints);
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_GAME_WON, kGameWonReport);
    return true;
}
