// Scene 10002: its frame and tables, the set-up at load, the exit with its thirteen leaving
// reports, the pile relay, the drawn sound and the recall, on the shared scene routines with its
// own members and constants.
#include "Tracker_log_situation_200_1_10002.h"

#include "exit_questions.h"
#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_update_signal.h"

using C = CTracker_log_situation_200_1_10002;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { SCENE_10002_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 9 && C::kOnSave + 1 == C::kLogicActivate && C::kLogicActivate + 1 == C::kBruit);

inline constexpr int32_t LOGTOASP_LOADED = 20;     // sent right after the progress report at load
inline constexpr int32_t LOGTOASP_LEAVE_ITEM = 32;  // one item of the leaving report
inline constexpr double kLoadReport = 4;            // the value of both reports at load
inline constexpr double kLeaveItems = 13;
inline constexpr double kItemStep = 100;         // item i reports its entry plus 100 × i
inline constexpr double kRecallDistance = 5000;  // further than this is put back
inline constexpr double kRecallPeriodMs = 5567;

constexpr qs::RoomCameraSettings<C> kSaved{.savePile = &C::savePile,
                                           .tag = &C::saveValue1,
                                           .distance = &C::saveValue2,
                                           .appliedDistance = &C::saveValue3,
                                           .footDistance = &C::saveValue4,
                                           .mountedDistance = &C::saveValue5,
                                           .presetActive = &C::saveValue6};
constexpr qs::ExitClick<C> kExit{.exits = &C::clickables,
                                 .clickedHolder = &C::currentObject,
                                 .exitIndex = &C::triggerIndex,
                                 .answerKey = C::kSortir,
                                 .question = qs::kSceneLeaveQuestion,
                                 .shortEvent = qs::ShortEvent::ReadsEmpty};
constexpr qs::ExitStay<C> kStay{.player = &C::localUser,
                                .exitIndex = &C::triggerIndex,
                                .returnPoints = &C::returnPlaces,
                                .returnPoint = &C::currentObject};
constexpr qs::SceneStart<C> kStart{.player = &C::localUser,
                                   .isPlayer = &C::scratch,
                                   .lights1 = &C::shadowLights1,
                                   .lights2 = &C::shadowLights2,
                                   .exits = &C::clickables,
                                   .count = &C::pileCount,
                                   .countAux = &C::pileCount2,
                                   .loopIndex = &C::loopIndex,
                                   .holder = &C::currentObject};
constexpr qs::PileRelay<C> kRelay1{.signal = &C::pileRequest1,
                                   .pile = &C::pile1,
                                   .receiver = &C::target,
                                   .pileAid = AID_4_155,
                                   .signalAid = AID_3_155};
constexpr qs::PileRelay<C> kRelay2{.signal = &C::pileRequest2,
                                   .pile = &C::pile2,
                                   .receiver = &C::target,
                                   .pileAid = AID_4_195,
                                   .signalAid = AID_3_195};

// Picks 1 to 6 play sounds 1 to 6, pick 7 (and any other) the seventh; all alike but the sound.
constexpr int32_t S = C::kSound1;
constexpr qs::RoomSound kSounds[] = {{S, 80}, {S + 1, 80}, {S + 2, 80}, {S + 3, 80}, {S + 4, 80}, {S + 5, 80}};
constexpr qs::RoomSound kLastSound{S + 6, 80};
constexpr qs::SoundPick<C> kPick{
    .draw = &C::randomValue, .pick = &C::soundChoice, .sounds = kSounds, .otherwise = &kLastSound, .picks = 7};
}  // namespace

// Keyed at 3 to 12 in the order of the script methods, LogicActivate between OnSave and Bruit.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnEvent, C::kOnEvent),
    QEL_ENTRY(C, PasSortir, C::kPasSortir),
    QEL_ENTRY(C, QuestionSortir, C::kQuestionSortir),
    QEL_ENTRY(C, Sortir, C::kSortir),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, Bruit, C::kBruit),
    QEL_ENTRY(C, RecallJoueur, C::kRecallJoueur),
};
// In the order GetVariable hands them out. Three of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_155, &C::pileRequest1},
    {AID_4_155, &C::pile1},
    {AID_3_195, &C::pileRequest2},
    {AID_4_195, &C::pile2},
    {AID_1_507, &C::target},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value494},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::clickables},
    {AID_RANKING, &C::ranking},
    {AID_4_193, &C::returnPlaces},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::trigger743},
    {AID_4_494, &C::pile494},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_10002)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_10002)
QEL_MODULE(Tracker_log_situation_200_1_10002, CTracker_log_situation_200_1_10002, CHECKPILE, ASKQUESTION, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, PILEENTRY, SETPARENT, SETPOSITION, FXSHOWHIDE, RPILEENTRY, QELLOGTOASP,
           GETUSERSID, ISPLAYER, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, CALLBACKONEVENT, GETPILESIZE, WATCH,
           STARTLOGIC, SETPILEINDEX, CLEANPILE, ADDPILE, FLOOR, SOUNDSTART2, GETDISTANCE)

void C::InitialValues() {
    spare14 = QelData(0.0);
    spare15 = QelData(-1.0);
    for (QelData* m : {&spare19, &spare20, &spare21, &reportIndex, &randomValue, &soundChoice, &spare27, &reportValue,
                       &scratch, &spare30, &spare31, &spare32, &spare33, &spare34, &spare35, &spare36, &spare37,
                       &loopIndex, &pileCount, &pileCount2, &triggerIndex})
        *m = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved, qs::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::OnEvent(_UNIPARAM* p) { return qs::MeetExit(*this, p, kExit); }
bool C::QuestionSortir(_UNIPARAM*) { return qs::QuestionSortir(*this, qs::kSceneLeaveQuestion, kSortir); }
bool C::PasSortir(_UNIPARAM*) { return qs::PasSortir(*this, kStay); }
bool C::Bruit(_UNIPARAM*) { return qs::PlaySoundPick(*this, kPick); }

// A player's labels; for every user the shadows, the exit made clickable, every object watched,
// the two reports to the page and the recall every 5567 ms from now on.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Both go in as the members stand (scratch holds Init's 0) and come back into them.
    lpi(GETUSERSID, qel::InOut(localUser));
    lpi(ISPLAYER, localUser, qel::InOut(scratch));
    if (scratch == QelData(1.0)) qs::ShowSceneLabels(*this);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    clickables.PileEntry(1, currentObject);
    lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kQuestionSortir), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    lpi(GETPILESIZE, clickables, qel::InOut(pileCount), qel::InOut(pileCount2));
    qs::WatchPileEntries(*this, kStart, clickables, 1, pileCount + QelData(1.0));
    lpi(QELLOGTOASP, qel::NoId(), qs::LOGTOASP_PROGRESS, kLoadReport);
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_LOADED, kLoadReport);
    lpi(STARTLOGIC, key(kRecallJoueur), kRecallPeriodMs, -1, QelData());
    return true;
}

// Yes: items 1 to 13, item i the target's AID_4_772 entry i plus 100 × i, sent under the number
// i; the player is not moved. No (and a block without an answer, which reads 0): the stay.
bool C::Sortir(_UNIPARAM* p) {
    if (!surface) return false;
    switch (qs::AnswerOf(p)) {
        case 0: PasSortir(nullptr); break;
        case 1:
            for (reportIndex = QelData(1.0); reportIndex < QelData(kLeaveItems + 1);
                 reportIndex = reportIndex + QelData(1.0)) {
                lpi(RPILEENTRY, target, qel::Aid(AID_4_772), reportIndex, qel::InOut(reportValue));
                reportValue = reportValue + reportIndex * QelData(kItemStep);
                lpi(QELLOGTOASP, reportIndex, LOGTOASP_LEAVE_ITEM, reportValue);
            }
            break;
        default: break;
    }
    return true;
}

// Every change message tries both relays, the first pair first.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    qs::RelaySignalledPile(*this, kRelay1);
    qs::RelaySignalledPile(*this, kRelay2);
    return true;
}

bool C::RecallJoueur(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETDISTANCE, localUser, qel::OwnObject(*this), qel::InOut(scratch));
    if (scratch > QelData(kRecallDistance)) PasSortir(nullptr);
    return true;
}
