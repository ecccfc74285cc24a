// The ring room: its frame, tables and initial values, its set-up, and the shared routines it
// holds with its own members: saving, the exit click and its answer, the ambient noise and the
// zone music.
#include "Tracker_log_situation_200_1_1410.h"

#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1410;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1410_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The keys 3 to 22 are the 20 scripts and LogicActivate follows as 23. These checks stop the build
// when a script is added to the list or moved in it, since the keys after it would otherwise shift
// unnoticed.
static_assert(kScriptCount == 20, "20 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(ClicJeu) == 3 && QEL_SCRIPT_KEY(OnSave) == 22 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kSortir == 5 && C::kfinSursaut == 6 && C::kGestionMaitres == 7 && C::kExplosionAnneaux2 == 8 &&
              C::kStopExplosionAnneaux4 == 13 && C::kActiveLasers == 14 && C::kDesactiveEtoile == 17 &&
              C::kGestionBruit == 19 && C::kGestionMusique == 20 && C::kOnLoad == 21);

// One description of the saved values serves InitialValues, LogicActivate and OnSave, so that
// setting, rebuilding and saving work on the same members.
constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
// The first exit asks; a yes reports its value, a no leaves the player where it is.
using Exit = qs::ZoneSceneExit<C>;

// Five noises over eleven steps, the next 6 to 7 s later.
constexpr auto kNoises = qs::FiveNoiseCycle(C::kNoise1);
// The wait is 6000 ms plus 10 ms per unit drawn, so a draw of 50 gives 6500. It is held in
// scratchNumber, which OnLoad also uses for its player flag, so nothing may rely on that member
// between calls.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchNumber,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 10, .base = 6000}};

inline constexpr int32_t kAwayPlace = 10;
inline constexpr int32_t kFirstTarget = 42, kLastTarget = 47;
inline constexpr double kFirstNoiseMs = 5047, kMusicAgainMs = 251009, kPollMs = 1055;
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1410_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In GetVariable's order. Six of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_NET_EVENT, &C::sharedRing2},
    {AID_3_721, &C::sharedRing3},
    {AID_3_722, &C::sharedRing4},
    {AID_3_723, &C::sharedLasers},
    {AID_1_720, &C::shownRing2},
    {AID_1_721, &C::shownRing3},
    {AID_1_722, &C::shownRing4},
    {AID_1_723, &C::lasersActive},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_507, &C::ringParent},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::attr1_185},
    {AID_4_745, &C::attr4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodePile},
    {AID_4_193, &C::attr4_193},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attr3_743},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickSecond},
    {AID_4_494, &C::attr4_494},
    {AID_3_30, &C::attr3_30},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1410)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1410)
QEL_MODULE(Tracker_log_situation_200_1_1410, CTracker_log_situation_200_1_1410, CHECKPILE, ASKQUESTION, PILEENTRY,
           STARTANIMTRANSLATE2, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP, STOPLOGIC, SETPARENT, SETPOSITION, HIDE, SHOW,
           STARTLOGIC, FXSETPARAM, SOUNDSTOP, GETUSERSID, SETCAMERAPOS, ISPLAYER, SHOW3DLABELS, SETFRICTION,
           SETSHADOWLIGHTS, GETPILESIZE, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// The script numbers and the saved values; every attribute and object stays empty.
void C::InitialValues() {
    clickableIndex = noiseStep = startleBusy = startleHandle = objectIndex = exitCode = scratchNumber = QelData(0.0);
    loopIndex = pileCount = pileCount2 = laserSound = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::ClicJeu(_UNIPARAM*) { return qs::ClicJeu(*this, Exit::click); }
// The parameters go on to the shared routine here, unlike in the other forwards, which ignore
// theirs.
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, Exit::leave); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusique(_UNIPARAM*) { return qs::PlayZoneMusic(*this, kMusic); }

// The player, the camera, the labels for a player, the rings put away, the star, bursts and
// lasers quiet; the exits and the six targets clickable; the music now, then the noise, the
// music's return and the poll.
bool C::OnLoad(_UNIPARAM*) {
    // Without a surface the load stops before its first call, so no member is written and no timer
    // is started.
    if (!surface) return false;
    QelData user, flag;
    lpi(GETUSERSID, qel::InOut(user));
    userId = user;
    lpi(SETCAMERAPOS, savedValue2);
    lpi(ISPLAYER, userId, qel::InOut(flag));
    scratchNumber = flag;
    if (scratchNumber == QelData(1.0)) {
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    // userId has to be set by now. The call stands outside the test above, so it is made whatever
    // ISPLAYER reported.
    lpi(SETFRICTION, userId, -3, 0, 0, 0);
    // Places 2, 3 and 4. loopIndex is a member, not a local, so nothing called in a loop over it
    // may write it, or objects would be skipped or repeated. HIDE relies on MoveOnto leaving the
    // object in currentObject.
    for (loopIndex = QelData(2.0); loopIndex < QelData(5.0); loopIndex = loopIndex + QelData(1.0)) {
        MoveOnto(qel::Floor(loopIndex), kAwayPlace);
        lpi(HIDE, qel::InOut(currentObject));
    }
    DesactiveEtoile(nullptr);
    const auto quiet = [this](int32_t first, int32_t last) {
        // Both ends count: the three calls below cover 15, 3 and 3 objects, 21 in all. Each is
        // hidden and has its first two effect values set to 0, the other three kept.
        for (loopIndex = QelData(first); loopIndex <= QelData(last); loopIndex = loopIndex + QelData(1.0)) {
            objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
            lpi(HIDE, qel::InOut(currentObject));
            lpi(FXSETPARAM, currentObject, 0, 0, qs::kFxUnchanged, qs::kFxUnchanged, qs::kFxUnchanged);
        }
    };
    quiet(18, 32);
    quiet(15, 17);
    quiet(37, 39);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(GETPILESIZE, clickablePile, qel::InOut(pileCount), qel::InOut(pileCount2));
    // Registers whatever is in currentObject, so the entry must be fetched from its pile before
    // each call. The click then reaches the script through the attributes behind clickedObject and
    // clickSecond.
    const auto click = [this](int32_t keyIndex) {
        lpi(CALLBACKONEVENT, currentObject, 0, 1, key(keyIndex), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    };
    // Pile entries count from 1: a count of 3 gives 1, 2 and 3, and an empty pile gives no round
    // at all. Only the first of the two counts sets the limit.
    for (loopIndex = QelData(1.0); loopIndex < pileCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), currentObject);
        click(kClicJeu);
    }
    // These six, 42 to 47, report to ClicObjet and not to ClicJeu, which takes the exits.
    for (loopIndex = QelData(kFirstTarget); loopIndex <= QelData(kLastTarget); loopIndex = loopIndex + QelData(1.0)) {
        objectPile.PileEntry(qel::Floor(loopIndex), currentObject);
        click(kClicObjet);
    }
    // Called directly for music at once; the timer below brings it back after 251009 ms, a little
    // over four minutes. The first noise waits about 5 s and the poll about 1 s.
    GestionMusique(nullptr);
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusique), kMusicAgainMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMaitres), kPollMs, -1, QelData());
    return true;
}
