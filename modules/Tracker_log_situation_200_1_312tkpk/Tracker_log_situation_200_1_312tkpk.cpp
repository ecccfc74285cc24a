// The lasers, sack and balls puzzle: its frame, tables and initial values, the set-up with the
// code drawn, the exit on the shared exit routines, the noise, the effects and the music.
#include "Tracker_log_situation_200_1_312tkpk.h"

#include "puzzle_sounds.h"
#include "room_ambient_sound.h"
#include "room_exit.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_312tkpk;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
static_assert(C::kOnSave == 17 && C::kLogicActivate == 18 && C::kOnEvent == 19 && C::kSortir == 20 &&
              C::kGestionBruit == 22 && C::kGestionMusiqueAmbiance == 25 && C::kKind == 26);

inline constexpr int32_t kCodeLength = 12;
inline constexpr double kCodeOneAbove = 50;  // a draw above this makes a code entry 1
inline constexpr double kCheckBouleMs = 3047, kFirstNoiseMs = 5047, kFirstMusicMs = 20009;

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
                                        .question = qs::kSceneLeaveQuestion,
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

constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratch40,
                                        .sounds = puzzle::kNoises,
                                        .next = {.perDraw = 10, .base = 4000}};
// Seven picks over five tracks: picks 1 to 5 play tracks 1 to 5, pick 6 the first again and pick
// 7 the second, so those two come twice as often.
constexpr qs::RoomSound Track(int32_t k) { return {.sound = C::kTrack1 + k, .volume = 90}; }
constexpr qs::RoomSound kTracks[] = {Track(0), Track(1), Track(2), Track(3), Track(4), Track(0)};
constexpr qs::RoomSound kLastPick = Track(1);
constexpr qs::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance,
                                  .channel = &C::musicHandle,
                                  .draw = &C::scratch37,
                                  .pick = &C::exitCode,
                                  .delay = &C::scratch40,
                                  .tracks = kTracks,
                                  .next = {.perDraw = 100, .base = 25000},
                                  .otherwise = &kLastPick,
                                  .picks = 7,
                                  .rounding = qel::shared::PickRounding::FloorIntoEmpty};

#define TRACKER_LOG_SITUATION_200_1_312TKPK_ENTRY(name) QEL_ENTRY(C, name, C::k##name),
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_A(TRACKER_LOG_SITUATION_200_1_312TKPK_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
                                  TRACKER_LOG_SITUATION_200_1_312TKPK_SCRIPTS_B(TRACKER_LOG_SITUATION_200_1_312TKPK_ENTRY)};
// In member order. None of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_4_517, &C::lasers},
    {AID_4_194, &C::beams},
    {AID_1_194, &C::circle1},
    {AID_1_729, &C::circle2},
    {AID_4_729, &C::laserStates},
    {AID_1_475, &C::sack},
    {AID_1_720, &C::sackParticles},
    {AID_2_720, &C::sackTilt},
    {AID_1_192, &C::riser},
    {AID_1_476, &C::ball},
    {AID_2_721, &C::solvedObject},
    {AID_1_721, &C::ballLift},
    {AID_1_185, &C::sinker},
    {AID_1_466, &C::wall},
    {AID_4_454, &C::kpkStates},
    {AID_4_604, &C::code},
    {AID_4_466, &C::kpks},
    {AID_2_722, &C::wallPart},
    {AID_CONTROLLER, &C::controller},
    {AID_1_187, &C::attr1_187},
    {AID_4_745, &C::attr4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodePile},
    {AID_4_193, &C::arrivalPile},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickSecond},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_312tkpk)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_312tkpk)
QEL_MODULE(Tracker_log_situation_200_1_312tkpk, CTracker_log_situation_200_1_312tkpk, CHECKPILE, SETPILEINDEX,
           PILEENTRY, FXSETPARAM, STARTLOGIC, STOPLOGIC, FXSHOWHIDE, STARTANIMROTATE, STARTANIMTRANSLATE,
           STARTANIMCOLOR, GETUSERSID, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,
           CALLBACKONEVENT, ASKQUESTION, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION,
           SOUNDSTART2, SOUNDSTOP, FLOOR)

// Every number of the scripts starts at 0; the attributes, the avatar and the working objects
// stay empty.
void C::InitialValues() {
    laserPhase = circleLit = sackBusy = ballState = wallOpen = QelData(0.0);
    clickableIndex = noiseStep = soundSelector = scratch36 = scratch37 = spare38 = exitCode = QelData(0.0);
    scratch40 = green = blue = spare43 = spare44 = spare45 = QelData(0.0);
    loopIndex = pileCount = pileCount2 = musicHandle = QelData(0.0);
}

// The scene keeps nothing: its save, its activation and its value changes only need a surface.
bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// The avatar watched against every watched object, the devices made clickable, the code drawn,
// the ball test, the noise and the music started, the controller handed over. The labels are
// switched only when a script left exactly 1 in the working value.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, qel::InOut(user));
    userId = user;
    if (scratch40 == QelData(1.0)) {
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, userId, 4);
    qs::WatchExits(*this, kWatched);
    const auto callback = [this](const QelData& target, int32_t keyIndex) {
        lpi(CALLBACKONEVENT, target, 0, 1, key(keyIndex), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    };
    callback(lasers, kLaserClic);
    callback(sack, kSacClic);
    callback(ball, kBouleClic);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kCodeLength + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        scratch36 = QelData(0.0);
        scratch40 = QelData(Random100());
        if (scratch40 > QelData(kCodeOneAbove)) scratch36 = QelData(1.0);
        lpi(SETPILEINDEX, qel::InOut(code), loopIndex, scratch36);
    }
    callback(wall, kMurClic);
    callback(kpks, kKpkClic);
    lpi(STARTLOGIC, key(kCheckBoule), kCheckBouleMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusiqueAmbiance), kFirstMusicMs, -1, QelData());
    qs::HandController(*this, userId, controller);
    return true;
}

// Meeting the first watched object asks question 37111; a yes reports its exit value, a no puts
// the player back on its spot.
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExit(*this, p, kExitMeeting); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }

bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qs::PlayMusicPick(*this, kMusic); }

// The effect of the selector's row, none outside the table.
bool C::GestionSound(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t row = qel::Case(soundSelector);
    if (row >= 0 && row < static_cast<int32_t>(std::size(puzzle::kEffects)))
        qs::PlaySound(*this, puzzle::kEffects[static_cast<size_t>(row)]);
    return true;
}

void C::Sound(double selector) {
    soundSelector = QelData(selector);
    GestionSound(nullptr);
}

void C::After(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::Translate(const QelData& object, double dy, double duration) {
    lpi(STARTANIMTRANSLATE, object, 0, dy, 0, duration, 2, 1, QelData(), QelData());
}

// The colour held in the three colour members, faded in over 0.5.
void C::Colour(const QelData& object) {
    lpi(STARTANIMCOLOR, object, 19, 0, 0, 2, QelData(), QelData(), QelData(), QelData(), QelData(), scratch40, green,
        blue, 1, 1, 0.5, 1, 1, QelData(), QelData());
}
