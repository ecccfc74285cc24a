// The room's frame: its tables, its initial values, the small call shapes its scripts share,
// and its life: activation, saving, set-up on load and the hand-over signal.
#include "Tracker_log_situation_200_1_1308.h"

#include <initializer_list>

#include "chain_values.h"
#include "room_exit.h"
#include "room_update_signal.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1308;

namespace {
// The list expands to one enumerator for each script, so kScriptCount, placed last, equals the
// length of the list.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1308_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Sixty-one scripts keyed from 3 fill identifiers 3 to 63, and LogicActivate sits at 64. One more
// script would land on LogicActivate's identifier, so a change to the list must also shift the
// records of Index from kLogicActivate on.
static_assert(kScriptCount == 61, "61 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(OnEvent) == 3 && QEL_SCRIPT_KEY(OnSave) == 63 && C::kOnSave == 63);
// The count and the two ends would still agree if two names in the middle of the list changed
// places; these four keys catch some of those moves.
static_assert(C::kGestionBruit == 61 && C::kretourCameraJoueur == 50 && C::kSortir == 51 && C::kApparition == 53);

// The members are named by pointer, so this stays a constant and the helper applies it to the room
// it is given. loopIndex and workObject1 also serve OnLoad's own loop, so the two loops must run
// one after the other, never nested.
constexpr qel::shared::ExitWatch<C> kClickables{.exits = &C::clickablePile,
                                                 .player = &C::userAvatar,
                                                 .count = &C::pileSize,
                                                 .loopIndex = &C::loopIndex,
                                                 .holder = &C::workObject1,
                                                 .clickKey = C::kClicObjet,
                                                 .countAux = &C::pileSizeExtra};
}  // namespace

// LogicActivate is appended after the list and so becomes entry 61, in keeping with its key, 3 +
// 61 = 64.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1308_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Two of kind 3 (AID_3_30, AID_3_743).
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::dataSignal},
    {AID_4_30, &C::dataPile},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_185, &C::servedPile185},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::presetCamera},
    {AID_4_745, &C::servedPile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitValuePile},
    {AID_4_193, &C::arrivalPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::servedSignal},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickedObject2},
    {AID_4_494, &C::servedPile494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1308)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1308)
QEL_MODULE(Tracker_log_situation_200_1_1308, CTracker_log_situation_200_1_1308, CHECKPILE, ASKQUESTION, SOUNDSTART2,
           PILEENTRY, STARTANIMTRANSLATE2, STARTLOGIC, STARTANIMROTATE, ABS, STOPLOGIC, DISPLAYLABEL, SETCAMERA,
           FXSETPARAM, SOUNDSTOP, SETPARENT, SETPOSITION, GETDISTANCE2D, FXSHOWHIDE, CHANGEMOVINGANIMATIONSPEEDS,
           QELLOGTOASP, HIDE, SETCAMERAPOS, GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Members 12, 18-46, 49, 54-65, 72-75 and 77-82; the others stay empty.
void C::InitialValues() {
    reservedMarker = QelData(-1.0);
    for (QelData* m : {&clickableIndex, &platesLeverSide, &liquidState, &ballState, &plateState, &shutterInUse,
                       &balanceTurning, &fuseWheelTurning})
        *m = QelData(0.0);
    // This is the angle at which the balance counts as set right. OnLoad then turns the part away
    // from it.
    balanceAngle = QelData(-45.0);
    // balanceSetRight and fuseAimed start at 0 although both angles start at their right values,
    // because OnLoad moves both parts off before the player can act.
    for (QelData* m : {&fuseWheelAngle, &balanceSetRight, &fuseAimed, &descentShotLowered, &spareFlagB, &headOut,
                       &openingRequested, &ballInPan, &balanceTipped, &tipEnded, &fuseBurning, &ballStruck,
                       &rocketTookOff, &playerInCellar, &objectLowered, &fuseLit, &rocketFlying, &ballMoving,
                       &balanceMoving, &shotCount})
        *m = QelData(0.0);
    noiseStep = QelData(0.0);
    receivedCode = QelData(-99.0);
    for (QelData* m : {&animHandle, &objectIndex, &spareValueA, &spareValueB, &exitCode, &scratchValue, &angleScratch,
                       &spareValueC, &spareValueD, &spareValueE, &spareValueF, &loopIndex, &pileSize, &pileSizeExtra,
                       &effectSound})
        *m = QelData(0.0);
    // LogicActivate and OnSave pass this same settings table, so all three work on the same camera
    // members.
    qel::shared::InitialCameraSettings(*this, kCameraPresets.settings);
}

// ---------------------------------------------------------------- call shapes

void C::Take(QelData& into, int32_t n) const { objectPile.PileEntry(n, into); }

void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

// Timed scripts call this first with their own key. One that was requested from two places then
// runs once, and the request still waiting is dropped.
void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// The offsets are relative: a move is undone by the same call with opposite signs, as
// retourCameraJoueur does. end is the key of the script to run when the move finishes, or an empty
// QelData for none. Moves and turns all share animHandle, so it cannot be relied on to identify an
// earlier one.
void C::Translate(QelData& object, double dx, double dy, double dz, double seconds, double mode, const QelData& end) {
    lpi(STARTANIMTRANSLATE2, object, dx, dy, dz, seconds, mode, 1, qel::InOut(animHandle), end);
}

// The angle, in degrees about the given axis, is added to the part's present pose: the pan tips by
// 35 and returns by -35. A caller that tracks an angle must update its member itself.
void C::Rotate(QelData& object, double ax, double ay, double az, const QelData& angle, double seconds, double mode,
               const QelData& end) {
    lpi(STARTANIMROTATE, object, ax, ay, az, angle, 1, seconds, mode, 1, qel::InOut(animHandle), end);
}

// A particle emitter of the room at a rate, its other values unchanged.
void C::Emit(QelData& holder, int32_t object, double rate) {
    // holder is overwritten with the emitter, so the caller loses what it kept there. chuteBille,
    // for instance, gives workObject1 to the emitter and takes the ball into workObject2.
    Take(holder, object);
    lpi(FXSETPARAM, holder, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
}

// shotEye and shotTarget keep the two objects after the call, and DescenteCave relies on this to
// sink them. targetY shifts the aim point, as when filmeBalance looks 190 above the pan.
void C::Film(int32_t eye, int32_t target, double targetY) {
    shotCount = shotCount + QelData(1.0);
    Take(shotEye, eye);
    Take(shotTarget, target);
    qel::shared::SetCamera(*this, kShots.settings, shotEye, shotTarget, {0, targetY, 0});
}

// ---------------------------------------------------------------- activation, saving, load

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraPresets.settings); }

bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraPresets.settings); }

// The room set up for the player: the machine's parts in their start state (the balance and
// the fuse wheel turned away from their right positions), its objects touchable and clickable,
// the page told, and the noise and the three pollers armed.
bool C::OnLoad(_UNIPARAM*) {
    // Without a surface nothing is posed, watched or armed, so the pollers do not start from here.
    if (!surface) return false;
    scratchValue = QelData(99.0);
    // This must come first among the player's calls: the friction, the watches and the click
    // set-up below all use userAvatar.
    lpi(GETUSERSID, qel::InOut(userAvatar));
    lpi(SETCAMERAPOS, cameraPosition);
    lpi(ISPLAYER, userAvatar, qel::InOut(scratchValue));
    lpi(SETFRICTION, userAvatar, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    // The five emitters start at rate 0 and the chain's steps raise them later; percuteBille, for
    // example, sets the ball's to kEmitting.
    Emit(workObject1, kManimakEmitter, 0);
    Emit(workObject2, kBallEmitter, 0);
    Emit(workObject3, kBalanceEmitter, 0);
    Emit(workObject4, kMissEmitter, 0);
    Emit(workObject5, kFuseSparks, 0);

    Take(workObject3, kManimakHead);
    Rotate(workObject3, 1, 0, 0, QelData(-35.0), 0.1, 1, QelData());
    Take(workObject2, kBalancePart);
    Rotate(workObject2, 0, 0, 1, QelData(-90.0), 0.1, kMove, QelData());
    // The record follows the turn just made: -45 - 90 = -135. Until the balance is back at -45,
    // chuteBille takes its miss branch.
    balanceAngle = balanceAngle - QelData(90.0);
    Take(workObject2, kFuseWheel);
    Rotate(workObject2, 0, 1, 0, QelData(-20.0), 0.1, kMove, QelData());
    // Likewise 0 - 20 = -20, while the fuse counts as aimed at 0.
    fuseWheelAngle = fuseWheelAngle - QelData(20.0);

    // The clickable objects, then objects 1 to 6, are watched and run ClicObjet when clicked.
    qel::shared::WatchExits(*this, kClickables);
    // The bound is exclusive: kFuseWheelControl + 1 = 7, so entries 1 to 6 are visited. This needs
    // the controls to stay numbered without gaps from 1.
    for (loopIndex = QelData(1.0); loopIndex < QelData(kFuseWheelControl + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        objectPile.PileEntry(qel::Floor(loopIndex), workObject1);
        lpi(WATCH, userAvatar, workObject1, 0, -1, 1);
        // One script serves all six controls; the two attributes passed here are those kAttributes
        // ties to clickedObject and clickedObject2.
        lpi(CALLBACKONEVENT, workObject1, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 1);

    StartAfter(kGestionBruit, kFirstNoiseMs);
    // The plates' gap lasts 400 ms. A 103 ms period samples it about three times, whereas the
    // middle poller's 493 ms could step over it.
    StartAfter(kGestionEvenementHiFreq, kFastFirstMs);
    StartAfter(kGestionEvenementMidFreq, kMiddleFirstMs);
    StartAfter(kGestionEvenementLoFreq, kSlowFirstMs);
    return true;
}

// Entry 12 of dataPile goes to receivedCode, which the slow poller compares with 16 to keep the
// player in the cellar. The starting value of -99 matches no such code.
bool C::OnValueChanged(_UNIPARAM*) {
    return qel::shared::TakeSignalledEntry(*this, dataSignal, dataPile, kCodeEntry, receivedCode);
}
