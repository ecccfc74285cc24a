// The exit-question scene 10002a: tables, initial values, the scene start, the exit question,
// leaving with its ten packed items, staying and the relay, on the shared room routines.
#include "Tracker_log_situation_200_1_10002a.h"

#include "exit_questions.h"
#include "instruction_labels.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_update_signal.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_10002a;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// Expanding the script list here gives each script its position, so kScriptCount ends up as the
// length of the list.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_10002A_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Fifteen scripts keyed from 3 put OnSave at 17, right before LogicActivate at 18. A script added
// to the list without moving the Index numbers stops the build here.
static_assert(kScriptCount == 15 && C::kOnSave + 1 == C::kLogicActivate);
// These keys are handed out as callback and key-binding targets, so a reordered list must not
// compile unnoticed.
static_assert(C::kSortir == 4 && C::kQuestionSortir == 6 && C::kCameraF2 == 9 && C::kTestCamera == 15);

inline constexpr int32_t LOGTOASP_PROGRESS = 10;
inline constexpr int32_t LOGTOASP_EXIT_ITEM = 31;  // one packed item of the leaving report
// A double because the loop in Sortir compares it with a QelData counter. Ten items of three
// entries use entries 1 to 30 of the pile.
inline constexpr double kItems = 10;
inline constexpr double kSceneLook = 500;  // how far ahead the scene and question cameras look
inline constexpr qel::shared::InstructionPlace kInstructions{0.5, 0.95, 6};

constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject, &C::sceneCamera);
// The two ids name the attributes written on the receiver, the same pair this scene receives its
// own pile and signal through.
constexpr qel::shared::PileRelay<C> kRelay{.signal = &C::relaySignal,
                                           .pile = &C::relayPile,
                                           .receiver = &C::linkedElement,
                                           .pileAid = AID_4_573,
                                           .signalAid = AID_3_573};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_10002A_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_573, &C::relaySignal},
    {AID_4_573, &C::relayPile},
    {AID_1_422, &C::linkedElement},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value1_494},
    {AID_1_185, &C::sceneCamera},
    {AID_1_184, &C::questionCamera},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::ranking},
    {AID_4_193, &C::spotPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::value3_743},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_10002a)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_10002a)
QEL_MODULE(Tracker_log_situation_200_1_10002a, CTracker_log_situation_200_1_10002a, RPILEENTRY, QELLOGTOASP, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, PILEENTRY, SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERA, ASKQUESTION,
           DISPLAYLABEL, SETCAMERAPOS, GETUSERSID, ISPLAYER, STARTLOGIC, SHOW3DLABELS, CHANGEKEYBINDING,
           SETSHADOWLIGHTS, SETSHADOWCASTER, CALLBACKONEVENT, GETPILESIZE, SETPILEINDEX, CLEANPILE, ADDPILE)

void C::InitialValues() {
    spare13 = QelData(0.0);
    spare14 = QelData(-1.0);
    // Members not named in this function, such as the attributes, localUser and currentObject,
    // stay empty until the engine or a script fills them.
    for (QelData* m : {&instructionStep, &itemNumber, &itemFirstEntry, &spare21, &packedItem, &localUserIsPlayer,
                       &spare24, &spare25, &itemValue1, &itemValue2, &itemValue3, &spare29, &spare30, &spare31,
                       &spare34, &pileCount, &pileCount2, &spotNumber})
        *m = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCameraSettings, qel::shared::kSceneCameraSettings);
}

// Works through the same kCameraSettings table as OnSave, so a setting added there reaches both.
bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::AffichConsign(_UNIPARAM*) { return qel::shared::AffichConsign(*this, instructionStep, kInstructions); }
bool C::OnEvent(_UNIPARAM*) { return surface != nullptr; }

void C::LookThrough(const QelData& camera, double speed) {
    // The camera object is both eye and target. Only the target is offset, by 500 on its third
    // coordinate, so the view runs along the camera's own axis.
    lpi(SETCAMERA, camera, 0, 0, 0, camera, 0, 0, kSceneLook, speed, 0, 2, 0, 0);
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // Only a local user who is a player gets the camera test started; everything below runs for
    // both. The call also fills localUser, which SETSHADOWCASTER needs.
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera);
    LookThrough(sceneCamera, 0.1);
    // Five keys are bound to consecutive script keys from kCameraF2 on, 9 to 13, so CameraF2 to
    // CameraF6 must stay adjacent and in order in the script list.
    qel::shared::BindPresetKeys(*this, kCameraF2);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    // Puts the exit object into currentObject, which the callback registration on the next line
    // reads.
    clickablePile.PileEntry(1, currentObject);
    // A click on the exit object runs QuestionSortir, whose answer in turn arrives in Sortir.
    lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kQuestionSortir), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    QelData count, count2;
    lpi(GETPILESIZE, clickablePile, qel::InOut(count), qel::InOut(count2));
    pileCount = count;
    pileCount2 = count2;
    lpi(DISPLAYLABEL, 9, qel::NoId(), 44, qel::NoId(), -100, 40, 255, 0.5, 0.9, 6, 20000);
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 3);
    return true;
}

// The question, with the view through the question camera while it is open.
bool C::QuestionSortir(_UNIPARAM*) {
    // The answer comes back through kSortir. spotNumber is set to 1 here, and PasSortir later uses
    // it as the spot's entry number. When the shared routine returns false the view stays as it
    // is.
    if (!qel::shared::QuestionSortir(*this, qel::shared::kSceneLeaveQuestion, kSortir, spotNumber)) return false;
    // The reset goes first; in the other order it would be the last view requested and replace the
    // question camera.
    qel::shared::DefaultCameraView(*this, 0.0001);
    LookThrough(questionCamera, 0.0001);
    return true;
}

// Yes: items 1 to 10, item n packing entries 3n - 2, 3n - 1 and 3n of the linked element's
// pile in base 100 under n × 1000000. No: the stay.
bool C::Sortir(_UNIPARAM* p) {
    if (!surface) return false;
    // The answer counts by its whole part: 0.9 is a no, 1.5 is a yes, while 2 and -1 do nothing.
    switch (qel::shared::AnswerOf(p)) {
        case 0: PasSortir(nullptr); break;
        case 1: {
            const QelData pile = qel::Aid(AID_4_772);
            // The counter is a member, not a local, so it keeps the value 11 after the last item.
            for (itemNumber = QelData(1.0); itemNumber < QelData(kItems + 1); itemNumber = itemNumber + QelData(1.0)) {
                // Item 4 starts at 4 × 3 - 2 = 10 and so reads entries 10, 11 and 12.
                itemFirstEntry = itemNumber * QelData(3.0) - QelData(2.0);
                lpi(RPILEENTRY, linkedElement, pile, itemFirstEntry, qel::InOut(itemValue1));
                lpi(RPILEENTRY, linkedElement, pile, itemFirstEntry + QelData(1.0), qel::InOut(itemValue2));
                lpi(RPILEENTRY, linkedElement, pile, itemFirstEntry + QelData(2.0), qel::InOut(itemValue3));
                // With 4, 5 and 6 in item 1 the sum is 4 + 500 + 60000 + 1000000 = 1060504. Each
                // value has two decimal digits, so it must lie between 0 and 99 to stay out of its
                // neighbour's.
                packedItem = itemValue1 + itemValue2 * QelData(100.0) + itemValue3 * QelData(10000.0) +
                             itemNumber * QelData(1000000.0);
                lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_EXIT_ITEM, packedItem);
            }
            break;
        }
        default: break;
    }
    return true;
}

// The avatar back on the spot of the question, the view back on the scene camera.
bool C::PasSortir(_UNIPARAM*) {
    if (!surface) return false;
    // The lambda supplies the object the avatar is attached to. It returns a reference to the
    // member currentObject, which outlives the call, and thereby replaces the exit object held
    // there since OnLoad.
    qel::shared::PlacePlayer(*this, localUser, [this]() -> const QelData& {
        // spotNumber starts at 0 and becomes 1 with the question, so this entry is meaningful only
        // after QuestionSortir has run.
        spotPile.PileEntry(qel::Floor(spotNumber), currentObject);
        return currentObject;
    });
    qel::shared::DefaultCameraView(*this, 0.00001);
    LookThrough(sceneCamera, 0.0001);
    return true;
}

// A 1 from another element hands relayPile on to the linked element with its own signal; the
// 1 here goes back to -1 without a message.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    // Only a signal of exactly 1 is relayed; 0 or 2 sends nothing and stays in relaySignal.
    qel::shared::RelaySignalledPile(*this, kRelay);
    return true;
}
