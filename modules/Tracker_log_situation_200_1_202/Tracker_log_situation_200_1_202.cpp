// The kiosk scenes' frame and flow: tables, initial values, the scene start, the approach and
// click on a kiosk object, the answer to its question and the page it makes the web page show.
#include "Tracker_log_situation_200_1_202.h"

#include "exit_questions.h"
#include "room_ambient_sound.h"
#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"
#include "scene_start.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
enum : int32_t { KIOSK_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 15 && QEL_SCRIPT_KEY(OnSave) + 1 == C::kLogicActivate);
static_assert(QEL_SCRIPT_KEY(Apparition) == C::kApparition && QEL_SCRIPT_KEY(TestCamera) == C::kTestCamera);

inline constexpr int32_t QUESTION_CATALOGUE = 37110;
inline constexpr int32_t QUESTION_FLASH_GAME = 37109;
inline constexpr int32_t LOGTOASP_PAGE = 6;
inline constexpr double kScenePage = 8102;          // the catalogue scene's start report
inline constexpr double kFlashGamePage = 4001;      // also the page marker in loopIndex
inline constexpr double kFlashGameFrom = 3000;      // destinations from here on are the game
inline constexpr double kBackAfterPageMs = 4000;
// Catalogue pages of the stands at positions 2 to 7.
inline constexpr double kCataloguePages[] = {2016, 2014, 2013, 2011, 2012, 2015};
inline constexpr int32_t kFirstStand = 2;

constexpr auto kCameraSettings = qel::shared::NamedCameraSettings<C>();
constexpr auto kPresets = qel::shared::NamedCameraPresets<C>(&C::currentObject);
constexpr qel::shared::PlayerPlacement<C> kPlacement{.player = &C::localUser,
                                                     .arrivalPoints = &C::arrivalPile,
                                                     .arrivalPoint = &C::currentObject,
                                                     .apparitionKey = C::kApparition};
constexpr qel::shared::ExitWatch<C> kKioskWatch{.exits = &C::clickablePile,
                                                .player = &C::localUser,
                                                .count = &C::pileCount,
                                                .loopIndex = &C::loopIndex,
                                                .holder = &C::currentObject,
                                                .clickKey = C::kClick,
                                                .countAux = &C::pileCount2,
                                                .emptySizeSlots = true};
// The scene's ambient sound, started once on its looping slot.
constexpr qel::shared::RoomSound kAmbience{.sound = C::kAmbientSound, .volume = 0, .slot6 = 1000, .slot4 = 1};
}  // namespace

const qel::Entry C::kEntries[] = {KIOSK_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In GetVariable's order; AID_3_30 and AID_3_743 post the change message.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::value3_30},
    {AID_4_30, &C::pile4_30},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::destinationPile},
    {AID_4_193, &C::arrivalPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_3_743, &C::value3_743},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::savePile},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, CHECKPILE, ASKQUESTION, PILEENTRY, QELLOGTOASP, STARTLOGIC, STOPLOGIC,
           HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERA, SETCAMERAPOS, SOUNDSTART2,
           GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

void C::InitialValues() {
    spare11 = QelData(-1.0);
    for (QelData* m : {&foundIndex, &spare18, &spare19, &spare20, &destination, &localUserIsPlayer, &spare23,
                       &spare24, &spare25, &spare26, &spare27, &loopIndex, &pileCount, &pileCount2, &soundHandle})
        *m = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCameraSettings, qel::shared::kSceneCameraSettings);
}

// ---------------------------------------------------------------- shared routines

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }
QEL_ROOM_CAMERA_SCRIPTS(kPresets)
bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- scene start

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::PlaySound(*this, kAmbience, &soundHandle);
    if (qel::shared::TakeLocalUser(*this, localUser, localUserIsPlayer))
        qel::shared::StartPlayerCamera(*this, kTestCamera);
    CameraF2(nullptr);
    qel::shared::BindPresetKeys(*this, kCameraF2);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    qel::shared::WatchExits(*this, kKioskWatch);
    qel::shared::HandController(*this, localUser, controller);
    if (!KIOSK_FLASH_GAME) lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PAGE, kScenePage);
    return true;
}

// ---------------------------------------------------------------- kiosk flow

void C::LookUp() {
    foundIndex = QelData(-1.0);
    lpi(CHECKPILE, clickablePile, qel::shared::kExitLookupLength, currentObject, qel::InOut(foundIndex));
}

void C::Ask(int32_t question) { lpi(ASKQUESTION, question, key(kSortir)); }

void C::AskAtGameKiosk() {
    switch (qel::Case(foundIndex)) {
        case 1: Ask(qel::shared::QUESTION_LEAVE); break;
        case 2:
        case 3: Ask(QUESTION_FLASH_GAME); break;
        default: break;
    }
}

// Only event 0, the user coming to an object, is a kiosk's.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    currentObject = qel::Arg(p, 1);
    LookUp();
    if (KIOSK_FLASH_GAME) {
        AskAtGameKiosk();
    } else if (foundIndex == QelData(1.0)) {
        Ask(qel::shared::QUESTION_LEAVE);
    } else if (foundIndex > QelData(1.0)) {
        Ask(QUESTION_CATALOGUE);
    }
    return true;
}

// A click on the exit asks; a click on a stand shows its page at once; a game kiosk asks.
bool C::KIOSK_CLICK(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = qel::ByValue(click);
    LookUp();
    if (KIOSK_FLASH_GAME) {
        AskAtGameKiosk();
    } else if (foundIndex == QelData(1.0)) {
        Ask(qel::shared::QUESTION_LEAVE);
    } else if (foundIndex > QelData(1.0)) {
        KIOSK_PAGE(nullptr);
    }
    return true;
}

// The answer to the question about the object looked up last: no puts the avatar back at once;
// yes leaves by the exit (catalogue: entry 1's destination; flash game: a destination below
// 3000) or shows the page.
bool C::Sortir(_UNIPARAM* p) {
    if (!surface) return false;
    switch (qel::shared::AnswerOf(p)) {
        case 0: Apparition(nullptr); break;
        case 1:
            if (KIOSK_FLASH_GAME) {
                destinationPile.PileEntry(qel::Floor(foundIndex), destination);
                if (destination < QelData(kFlashGameFrom)) {
                    lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, destination);
                } else {
                    loopIndex = QelData(kFlashGamePage);
                    KIOSK_PAGE(nullptr);
                }
            } else if (foundIndex == QelData(1.0)) {
                destinationPile.PileEntry(qel::Floor(foundIndex), destination);
                lpi(QELLOGTOASP, qel::NoId(), qel::shared::LOGTOASP_EXIT, destination);
            } else {
                KIOSK_PAGE(nullptr);
            }
            break;
        default: break;
    }
    return true;
}

#if KIOSK_FLASH_GAME
// The flash-game page, only when the marker says so; the avatar comes back 4000 ms later.
bool C::VoirJeuFlash(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::Case(loopIndex) == static_cast<int32_t>(kFlashGamePage))
        lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PAGE, kFlashGamePage);
    lpi(STARTLOGIC, key(kApparition), kBackAfterPageMs, -1, QelData());
    return true;
}
#else
// The page of the stand looked up last (positions 2 to 7); the avatar comes back 4000 ms later.
bool C::VoirCata(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t stand = qel::Case(foundIndex) - kFirstStand;
    if (stand >= 0 && stand < static_cast<int32_t>(std::size(kCataloguePages)))
        lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PAGE, kCataloguePages[stand]);
    lpi(STARTLOGIC, key(kApparition), kBackAfterPageMs, -1, QelData());
    return true;
}
#endif
