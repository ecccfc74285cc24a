// The crypt scene: tables, initial values, the scene start, the stone click and the leaving,
// on the rooms' shared routines.
#include "Tracker_log_situation_200_1_crypte.h"

#include "exit_questions.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_crypte;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// The script list is expanded once more to count its names; kScriptCount comes last and so equals
// their number.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_CRYPTE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The keys run on from 3, so fifteen scripts end with OnSave at 17 and LogicActivate follows at
// 18. Adding a script without moving the Index numbers in the header stops the build here.
static_assert(kScriptCount == 15 && C::kOnSave + 1 == C::kLogicActivate);
// Pins the keys of scripts that are started or called back by number. Reordering the list would
// shift them, and this turns that into a build error.
static_assert(C::kSortir == 4 && C::kGestionBruit == 6 && C::kClicPierre == 7 && C::kCameraF2 == 9 &&
              C::kTestCamera == 15 && C::kOnLoad == 16);

inline constexpr int32_t LOGTOASP_PAGE = 6, LOGTOASP_PROGRESS = 10;
inline constexpr int32_t kReportedStones = 7;
inline constexpr double kStonePageBefore = 7600;  // stone n reports 7600 + n

constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject);
// exitIndex links the three exit tables: the position found when the spot is met is still there
// when the answer arrives, and it selects the entry in the destination or return pile. The answer
// comes back under Sortir's key.
constexpr qel::shared::ExitClick<C> kExitSpot{.exits = &C::clickablePile,
                                              .clickedHolder = &C::currentObject,
                                              .exitIndex = &C::exitIndex,
                                              .answerKey = C::kSortir,
                                              .question = qel::shared::kSceneLeaveQuestion};
// PasSortir is handed over as the method for staying, so a refusal goes through Sortir first and
// is not keyed separately.
constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::exitIndex,
                                             .destinations = &C::destinationPile,
                                             .destination = &C::destination,
                                             .stay = &C::PasSortir};
// The return point is read into currentObject, which the pile loops and the stone click also
// overwrite; nothing may rely on it between scripts.
constexpr qel::shared::ExitStay<C> kStay{.player = &C::localUser,
                                         .exitIndex = &C::exitIndex,
                                         .returnPoints = &C::returnPile,
                                         .returnPoint = &C::currentObject};
// Seven ambient sounds in eight steps, the fourth again last, both softer; 4 to 5 s apart.
constexpr int32_t A = C::kAmbientSound1;
// Sounds 20 to 26 of the table are A to A + 6. The last step names A + 3, sound 23, again, so the
// cycle has eight steps for seven sounds.
constexpr qel::shared::RoomSound kAmbientSounds[] = {{A, 90},     {A + 1, 90}, {A + 2, 90}, {A + 3, 85},
                                                     {A + 4, 90}, {A + 5, 90}, {A + 6, 90}, {A + 3, 85}};
// The delay is kept in localUserIsPlayer. Once the cycle has run, that member no longer tells
// whether the user is a player.
constexpr qel::shared::NoiseCycle<C> kAmbience{.ownKey = C::kGestionBruit,
                                               .step = &C::soundCounter,
                                               .delay = &C::localUserIsPlayer,
                                               .sounds = kAmbientSounds,
                                               .next = {.perDraw = 10, .base = 4000}};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_CRYPTE_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// Binds each attribute to the member that holds it. The last two receive the stone clicks, because
// OnLoad names the same two ids in its callback.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::value3_30},
    {AID_4_30, &C::pile4_30},
    {AID_3_701, &C::value3_701},
    {AID_4_701, &C::pile4_701},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value1_494},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::destinationPile},
    {AID_4_193, &C::returnPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::stonePile},
    {AID_3_743, &C::value3_743},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_crypte)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_crypte)
QEL_MODULE(Tracker_log_situation_200_1_crypte, CTracker_log_situation_200_1_crypte, CHECKPILE, ASKQUESTION, PILEENTRY,
           QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, STOPLOGIC, SOUNDSTART2,
           STARTLOGIC, SETCAMERA, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS,
           SETSHADOWCASTER, GETPILESIZE, WATCH, CALLBACKONEVENT, SOUNDSETATTENUATION, SOUNDSTART, SETPILEINDEX,
           CLEANPILE, ADDPILE)

void C::InitialValues() {
    soundCounter = QelData(0.0);
    spare15 = QelData(-1.0);
    // These start as the number 0. The piles, the objects and spare33 are not in the list and get
    // no value here.
    for (QelData* m : {&exitIndex, &spare20, &spare21, &spare22, &spare23, &spare24, &destination, &localUserIsPlayer,
                       &spare27, &spare28, &spare29, &spare30, &spare31, &loopIndex, &pileCount, &spare36,
                       &loopingSound})
        *m = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCameraSettings, qel::shared::kSceneCameraSettings);
}

// Rebuilding the pile and saving into it use the same settings table, so both follow one order.
// Giving either its own table would put values in the wrong places.
bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::OnEvent(_UNIPARAM* p) { return qel::shared::MeetExit(*this, p, kExitSpot); }
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qel::shared::PasSortir(*this, kStay); }
bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kAmbience); }
// Changes of value are accepted without any reaction; the result just tells whether there is a
// surface.
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

template <class Each>
void C::ForEachEntry(const QelData& pile, Each each) {
    // The size comes back in a local first and is then copied to pileCount, which the loop reads
    // at each turn.
    QelData count;
    lpi(GETPILESIZE, pile, qel::InOut(count), QelData());
    pileCount = count;
    // Entries count from 1 and the bound is pileCount + 1, exclusive: a pile of 2 gives 1 and 2,
    // and an empty pile gives 1 < 1, so nothing runs. Index, count and entry are all members, so
    // `each` must not change them or start another of these loops.
    for (loopIndex = QelData(1.0); loopIndex < pileCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        pile.PileEntry(qel::Floor(loopIndex), currentObject);
        each(currentObject);
    }
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    // This must come first: it fills localUser, which the shadow, watch and controller calls below
    // use. Its result is used at once, since the ambient cycle later overwrites the player flag.
    // Only the player camera depends on it; the rest of the load runs either way.
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera);
    // Called directly, so the F2 preset is applied at the start without waiting for its key.
    CameraF2(nullptr);
    qel::shared::BindPresetKeys(*this, kCameraF2);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    ForEachEntry(clickablePile, [this](const QelData& spot) { lpi(WATCH, localUser, spot, 0, -1, 1); });
    // The callback runs ClicPierre with the clicked stone in AID_CLICK, the attribute behind the
    // member `click` that ClicPierre reads.
    ForEachEntry(stonePile, [this](const QelData& stone) {
        lpi(CALLBACKONEVENT, stone, 0, 1, key(kClicPierre), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    });
    qel::shared::HandController(*this, localUser, controller);
    lpi(SOUNDSETATTENUATION, 150);
    lpi(SOUNDSTART, key(kLoopingSound), 50, 50, 90, 1, qel::InOut(loopingSound));
    // The first ambient sound is played by a direct call, and the cycle then restarts itself under
    // its own key.
    GestionBruit(nullptr);
    // Sent last, so the page hears of the start after the set-up calls above have been made.
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 1);
    return true;
}

// Stones 1 to 7 report their number to the page.
bool C::ClicPierre(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = qel::ByValue(click);
    // Set to -1 before the lookup, so an object whose position is not filled in falls outside the
    // range below and reports nothing.
    loopIndex = QelData(-1.0);
    lpi(CHECKPILE, stonePile, qel::shared::kExitLookupLength, currentObject, qel::InOut(loopIndex));
    const int32_t stone = qel::Case(loopIndex);
    // Position 3 sends 7600 + 3 = 7603. Positions 8 and up are left out, though the load makes
    // every stone in the pile clickable.
    if (stone >= 1 && stone <= kReportedStones) lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PAGE, kStonePageBefore + stone);
    return true;
}
