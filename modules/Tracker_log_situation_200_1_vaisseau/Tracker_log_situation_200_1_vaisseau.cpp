// The spaceship assembly scene's frame: its tables and initial values, and the shared routines
// it holds with its own members: saving, placing the player, leaving, the camera return, the
// ambient noise and music.
#include "Tracker_log_situation_200_1_vaisseau.h"

#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_camera_shots.h"
#include "room_exit.h"
#include "room_placement.h"

using C = CTracker_log_situation_200_1_vaisseau;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// Numbers the scripts from 0 in list order, so kScriptCount ends up as their count. A script's key
// is its place plus 3: Messages has place 0 and key 3, OnSave place 23 and key 26.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_VAISSEAU_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The keys from LogicActivate on are written by hand in the header, while the script keys come
// from the list. An added script would push OnSave onto 27, the key of LogicActivate; these checks
// stop the build instead.
static_assert(kScriptCount == 24, "24 script methods before LogicActivate and ReadyToGo");
static_assert(QEL_SCRIPT_KEY(Messages) == 3 && QEL_SCRIPT_KEY(OnSave) == 26 && C::kOnSave + 1 == C::kLogicActivate);
// Pins the keys one by one, because two scripts swapped in the list would leave the count right
// and still move their keys and slots.
static_assert(C::kArrive == 5 && C::kDetect == 8 && C::kOnEvent == 11 && C::kClicObjet == 13 && C::kSortir == 14 &&
              C::kReposition == 16 && C::kfilmeVaisseauPhase1 == 17 && C::kretourCameraJoueur == 21 &&
              C::kcacheParticules == 22 && C::kGestionBruit == 23 && C::kGestionMusiqueAmbiance == 24);

// One member map for the camera settings, used by InitialValues, LogicActivate and OnSave, so that
// setting, rebuilding and saving work on the same members.
constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();
// The names cross here: the routine's arrivalPoint is the scene's work object, and its destination
// is the scene's arrivalPoint. DrawArrivalPoint fills the latter, which is why OnEvent draws
// before it calls Reposition.
constexpr qs::PlayerPlacement<C> kPlacement{.player = &C::userId,
                                            .arrivalPoints = &C::attr4_193,
                                            .arrivalPoint = &C::handledObject,
                                            .destination = &C::arrivalPoint,
                                            .apparitionKey = -1,
                                            .repositionKey = C::kReposition};
// A yes reports the value of the exit asked about; a no leaves the player where it is.
constexpr qs::LeaveAnswer<C> kLeave{
    .exitIndex = &C::clickableIndex, .destinations = &C::exitCodePile, .destination = &C::scratchEntry};
// Shared by both films and by the camera's return. ClicObjet starts the ship film only while
// filmCount is 0, so the count has to be back at 0 before another can start from there.
constexpr qs::ScriptedShots<C> kFilms{.count = &C::filmCount,
                                      .eye = &C::filmEye,
                                      .target = &C::filmTarget,
                                      .holdTime = &C::filmLength,
                                      .loopIndex = &C::loopIndex,
                                      .returnKey = C::kretourCameraJoueur,
                                      .settings = {1, 0, 1, 3, 0},
                                      .returnSettings = {0.00001, 0, 1, 3, 0}};

// Four noises over eleven steps, the next 4 to 14 s later.
constexpr int32_t N = C::kNoise1;
constexpr qs::RoomSound kA{N, 80, 1000}, kB{N + 1, 80, 1000}, kC{N + 2, 85, 1500}, kD{N + 3, 80, 1000};
// Indexed by noiseStep, 0 to 10. The noises are uneven on purpose of the table: the second comes
// four times, the third three times, the first and the fourth twice each.
constexpr qs::RoomSound kNoises[11] = {kA, kB, kC, kA, kB, kC, kD, kB, kC, kB, kD};
// The wait is the base plus 100 ms for each point of a draw from 0 to 100, so a draw of 50 gives
// 9000 ms. It is worked out in scratchFlag, which other scripts overwrite, so nothing may rely on
// it afterwards.
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchFlag,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 100, .base = 4000}};
// Seven picks over four pieces (the seventh takes the first), the next 50 to 70 s later.
constexpr int32_t M = C::kMusic1;
// The pieces have keys 39 to 42, and repeated rows weight the choice. With the seventh pick
// falling back to the first row, piece 39 has three picks of seven, 41 has two, and 40 and 42 have
// one each.
constexpr qs::RoomSound kPieces[6] = {{M, 80, 1000}, {M + 1, 90, 0}, {M, 80, 1000},
                                      {M + 2, 0, 1000}, {M + 3, 90, 0}, {M + 2, 0, 1000}};
// A draw of 50 waits 50000 + 50 * 200 = 60000 ms. The draw, the pick and the pause sit in scratch
// members, but the channel has a member of its own because it must last from one run to the next.
constexpr qs::MusicPick<C> kMusicPick{.ownKey = C::kGestionMusiqueAmbiance,
                                      .channel = &C::musicHandle,
                                      .draw = &C::scratchState,
                                      .pick = &C::scratchEntry,
                                      .delay = &C::scratchFlag,
                                      .tracks = kPieces,
                                      .next = {.perDraw = 200, .base = 50000},
                                      .otherwise = &kPieces[0],
                                      .picks = 7,
                                      .rounding = qel::shared::PickRounding::FloorIntoEmpty};
}  // namespace

// Entry order decides the key: entry k has key 3 + k. LogicActivate and ReadyToGo therefore have
// to follow the 24 listed scripts, as entries 24 and 25, to get 27 and 28.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_VAISSEAU_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
                                  QEL_ENTRY(C, ReadyToGo, C::kReadyToGo)};
// In GetVariable's order. Three of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_4_188, &C::rosters},
    {AID_3_30, &C::teamSignal},
    {AID_4_30, &C::teamPile},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_185, &C::anchorPile},
    {AID_1_507, &C::attr1_507},
    {AID_CONTROLLER, &C::controller},
    {AID_1_192, &C::mountCount},
    {AID_1_185, &C::attr1_185},
    {AID_3_184, &C::mountedSignal},
    {AID_1_184, &C::lastMounted},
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
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_vaisseau)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_vaisseau)
QEL_MODULE(Tracker_log_situation_200_1_vaisseau, CTracker_log_situation_200_1_vaisseau, STOPLOGIC, PILEENTRY,
           SETPARENT, SETPOSITION, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SHOW, GETTRACKER, NETSETVALUE, STARTLOGIC,
           QELLOGTOASP, CHECKPILE, ASKQUESTION, FLOOR, SOUNDSTART2, STARTANIMTRANSLATE2, ISPLAYER, FXSHOWHIDE,
           SETCAMERA, SOUNDSTOP, GETUSERSID, SETCAMERAPOS, SHOW3DLABELS, SETFRICTION, SETSHADOWLIGHTS, SETPILEINDEX,
           CLEANPILE, ADDPILE, GETPILESIZE, WATCH, CALLBACKONEVENT)

void C::InitialValues() {
    spare1 = QelData(8.0);
    // 0 means no team yet: OnLoad then asks the page for one, and the mount button refuses until
    // OnValueChanged has decoded a number above 0.
    teamNumber = QelData(0.0);
    // Below 0 the mount button answers that there is no piece. 0 means something else, a piece
    // already reported, and MontePiece then returns without mounting.
    pieceNumber = QelData(-1.0);
    spare20 = QelData(-1.0);
    clickableIndex = noiseStep = spare28 = QelData(0.0);
    spare29 = QelData(500.0);
    // Starts at 1 because CachePieces only ever lowers it. From 0, the complete ship's object
    // would be hidden even with all 21 pieces mounted.
    shipComplete = QelData(1.0);
    pressHandle = scratchIndex = scratchState = labelTracker = spare39 = scratchEntry = scratchFlag = QelData(0.0);
    detectDelay = spare43 = spare44 = spare45 = spare46 = rosterPosition = labelPlayer = QelData(0.0);
    labelSeat = label = labelHolder = QelData();
    labelPlaced = QelData(0.0);
    messageNumber = QelData(18.0);
    arrivalPoint = QelData();
    loopIndex = pileCount = pileCount2 = QelData(0.0);
    musicHandle = QelData();
    // Both are tested against 0 by ClicObjet: filmCount to start a film, pieceMountedByClick to
    // allow a single mounting.
    filmCount = spare66 = pieceMountedByClick = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

// In this run of methods only Sortir passes its arguments on, since it needs the answer given; the
// others ignore theirs, so OnEvent can call Reposition with a null pointer.
bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::Reposition(_UNIPARAM*) { return qs::Reposition(*this, kPlacement); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::retourCameraJoueur(_UNIPARAM*) { return qs::ReturnCamera(*this, kFilms); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qs::PlayMusicPick(*this, kMusicPick); }

// One phase of a film: its own pending run cancelled, the camera on the phase's eye and target
// (set by `aim`, which plays the phase's sound first), the next step after the phase's hold.
template <class Aim>
bool C::FilmPhase(int32_t ownKey, int32_t nextKey, double holdMs, Aim aim) {
    // The callback runs the phase's aim and then stores the hold in filmLength, the member kFilms
    // names as the hold time, so each phase sets its own length before the next step is armed.
    return qs::TakeShot(
        *this, kFilms, ownKey, nextKey,
        [&] {
            aim();
            filmLength = QelData(holdMs);
        },
        qs::Offset{0, 200, 0});
}

// The ship film: 4 s from tracker 41 towards the player, 35 s of the ship, then the camera's
// return, 39 s in all. ClicObjet calls this phase directly and the timer brings the later ones.
bool C::filmeVaisseauPhase1(_UNIPARAM*) {
    return FilmPhase(kfilmeVaisseauPhase1, kfilmeVaisseauPhase2, 4000, [this] {
        Tracker(teamBase, QelData(41.0), filmEye);
        filmTarget = userId;
    });
}
bool C::filmeVaisseauPhase2(_UNIPARAM*) {
    return FilmPhase(kfilmeVaisseauPhase2, kretourCameraJoueur, 35000, [this] {
        lpi(SOUNDSTART2, key(kFilmSound2), 40, 50, 100, 0, 0, 0, QelData());
        Tracker(teamBase, QelData(40.0), filmEye);
        Tracker(teamBase, QelData(42.0), filmTarget);
    });
}
// MontePiece calls this after it has stored mountedPiece. The second phase reads that member 4 s
// later, so it must not be used as scratch in between.
bool C::filmePiecePhase1(_UNIPARAM*) {
    return FilmPhase(kfilmePiecePhase1, kfilmePiecePhase2, 4000, [this] {
        lpi(SOUNDSTART2, key(kFilmSound1), 50, 50, 100, 0, 0, 0, QelData());
        Tracker(teamBase, QelData(41.0), filmEye);
        filmTarget = userId;
    });
}
bool C::filmePiecePhase2(_UNIPARAM*) {
    return FilmPhase(kfilmePiecePhase2, kretourCameraJoueur, 35000, [this] {
        lpi(SOUNDSTART2, key(kFilmSound2), 40, 50, 100, 0, 0, 0, QelData());
        Tracker(teamBase, QelData(40.0), filmEye);
        filmTarget = mountedPiece;
    });
}

// Armed by MontePiece for 45 s after a mounting, which is 6 s past the end of the 39 s piece film.
bool C::cacheParticules(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kcacheParticules));
    // Looked up again rather than reused: shipObject is a shared work member, and after the last
    // piece MontePiece leaves the complete ship's object in it, which would be hidden instead of
    // the marker.
    Tracker(teamBase, QelData(30.0), shipObject);
    lpi(HIDE, qel::InOut(shipObject));
    return true;
}
