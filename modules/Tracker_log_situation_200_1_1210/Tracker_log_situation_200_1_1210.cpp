// The room's frame: its tables, its initial values, the small call shapes its scripts share,
// and its life: activation, saving, set-up on load and the engine's events.
#include "Tracker_log_situation_200_1_1210.h"

#include "room_camera_presets.h"
#include "room_exit.h"
#include "room_update_signal.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1210;

namespace {
// The script list is expanded here into consecutive places and again in kEntries into entries, so
// both follow one order. kScriptCount comes last and so equals the number of scripts.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1210_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// Tells the shared exit code which members to work through. It borrows loopIndex and
// scratchObject1, which OnLoad also uses for its own loops, so their values shouldn't be relied on
// across the call.
constexpr qel::shared::ExitWatch<C> kExitWatch{.exits = &C::exitObjects,
                                                .player = &C::player,
                                                .count = &C::pileCount,
                                                .loopIndex = &C::loopIndex,
                                                .holder = &C::scratchObject1,
                                                .clickKey = C::kClicJeu,
                                                .countAux = &C::pileCountAux};
// Adding or removing a script stops the build here until the count is changed on purpose.
// LogicActivate isn't counted because kEntries appends it by hand.
static_assert(kScriptCount == 102, "102 script methods besides LogicActivate");
// The key worked out from the list must match the constant in the class; a script inserted ahead
// of these two would shift their keys.
static_assert(QEL_SCRIPT_KEY(OnEvent) == C::kOnEvent && QEL_SCRIPT_KEY(OnSave) == 105 && C::kOnSave == 105);
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1210_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Two of kind 3 (AID_3_30, AID_3_743), twelve piles.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::updateSignal},
    {AID_4_30, &C::updatePile},
    {AID_4_192, &C::clickObjects},
    {AID_4_185, &C::pieceStates},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::presetCamera},
    {AID_1_184, &C::gaugeLevel},
    {AID_4_745, &C::sparePile1},
    {AID_CLICKABLE_PILE, &C::exitObjects},
    {AID_RANKING, &C::exitDestinations},
    {AID_4_193, &C::arrivalPoints},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::spareSignal},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickedObject2},
    {AID_4_494, &C::sparePile2},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1210)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1210)
QEL_MODULE(Tracker_log_situation_200_1_1210, CTracker_log_situation_200_1_1210, CHECKPILE, STARTLOGIC, PILEENTRY,
           GETDISTANCE2D, STARTANIMTRANSLATE2, SOUNDSTART2, SETPILEINDEX, HIDE, STARTANIMROTATE, DISPLAYLABEL,
           STOPLOGIC, GETPOSITION, SHOW, FXSETPARAM, FXSHOWHIDE, QELLOGTOASP, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, SETCAMVIBRPARAMS, STARTANIMSCALE, KILL, GETDISTANCE, SETCAMERA, BLOCKUSER, SETCAMERAPOS,
           SOUNDSTOP, FLOOR, LIGHTON, DISPLAYNUMBER, ASKQUESTION, GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS,
           LIGHTOFF, GETPILESIZE, WATCH, CALLBACKONEVENT, CLEANPILE, ADDPILE)

// Members 14, 21-84, 86, 87, 96-114, 116-134, 139-142 and 144-149; the others stay empty.
void C::InitialValues() {
    spare1 = QelData(-1.0);
    preparationDone = exitIndex = eventObjectIndex = clickLock = clickIndex = keyAnimating = QelData(0.0);
    melodyStage1 = melodyStage2 = melodyStage3 = melodyStage4 = QelData(0.0);
    // The notes, like the wagon places and mount positions below, are reached through tables of
    // member pointers, so the length of each table decides how many members are set.
    for (QelData C::*note : kPlayedNotes) this->*note = QelData(0.0);
    pieceCount = QelData(10.0);
    spare3 = gluttonHopBusy = modelHopBusy = catapult1Complete = QelData(0.0);
    catapult1Heading = catapult2Heading = catapult3Heading = turnBusy = QelData(0.0);
    catapult1Cocked = catapult2Cocked = catapult3Cocked = armBusy = QelData(0.0);
    onGondola1 = onGondola2 = onGondola3 = QelData(0.0);
    playerStage = QelData(1.0);
    releasePermit = wagonBusy = QelData(0.0);
    wagonPosition = spare4 = QelData(1.0);
    for (QelData C::*place : kWagonPlaces) this->*place = QelData(0.0);
    // Each mount position starts out holding its own number: the first holds 1, the second 2. The
    // table counts from zero, hence p - 1.
    for (int32_t p = 1; p <= kMountPositions; ++p) this->*kMountPosition[p - 1] = QelData(static_cast<double>(p));
    pieceState = QelData(3.0);
    pieceScale = QelData(1.0);
    shotHoldTime = shotCount = QelData(0.0);
    playerX = playerY = playerZ = noiseStep = QelData(0.0);
    basePitch = QelData(25.0);
    // These pitches stay at zero until OnLoad works them out from basePitch.
    pitch0 = pitchUp2 = pitchUp4 = pitchUp5 = pitchUp7 = QelData(0.0);
    pitchDown1 = pitchDown3 = pitchDown5 = pitchDown7 = spare7 = QelData(0.0);
    noteSound = QelData(id(kNoteSound), IDT_KID);
    tunePlaying = countdownRunning = QelData(0.0);
    countdownStart = QelData(85.0);
    gaugeTarget = QelData(10.0);
    platform2Unlocked = platform3Unlocked = finalBegun = QelData(0.0);
    countdownX = QelData(3.0);
    countdownY = QelData(97.0);
    countdownSize = QelData(50.0);
    animationHandle = lastNote = spare5 = QelData(0.0);
    scratchIndex1 = scratchIndex2 = scratchIndex3 = QelData(0.0);
    scratchValue1 = scratchValue2 = scratchValue3 = QelData(0.0);
    playerDistance = spare6 = countdownDisplay = QelData(0.0);
    loopIndex = pileCount = pileCountAux = soundHandle = QelData(0.0);
    // The same settings table is handed to LogicActivate and OnSave, so the initial values, the
    // rebuilt pile and the saved pile all follow one list. A change to its order affects all
    // three.
    qel::shared::InitialCameraSettings(*this, kCameraPresets.settings);
}

// ---------------------------------------------------------------- call shapes

void C::Take(QelData& into, const QelData& n) const { objectPile.PileEntry(qel::Floor(n), into); }

// The delayed starts in OnLoad and OnEvent go through here. The caller gives the index of a
// script, and key() makes it the key the engine expects.
void C::StartAfter(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// SOUNDSTART2(sound, slot1, 50, volume, 0, 0, 0, handle): with a handle it comes back into the
// member; without one the slot goes out empty.
void C::PlaySound(int32_t soundIndex, double slot1, double volume, QelData* handle) {
    // The two calls differ only in the last argument. InOut needs a member to write back to, so a
    // caller without one must pass an empty value instead.
    if (handle)
        lpi(SOUNDSTART2, key(soundIndex), slot1, 50, volume, 0, 0, 0, qel::InOut(*handle));
    else
        lpi(SOUNDSTART2, key(soundIndex), slot1, 50, volume, 0, 0, 0, QelData());
}

// This and Refusal share soundHandle: each passes on the handle the sound before left there and
// replaces it with its own.
void C::ClickSound() { PlaySound(kClickSound, 50, 100, &soundHandle); }
void C::Refusal() { PlaySound(kRefusalSound, 50, 90, &soundHandle); }

void C::Translate(QelData& object, double dx, double dy, double dz, double seconds, double mode,
                  const QelData& endKey) {
    // Translate and Rotate both keep their handle in animationHandle, so after several moves just
    // the latest one can still be reached through it.
    lpi(STARTANIMTRANSLATE2, object, dx, dy, dz, seconds, mode, 1, qel::InOut(animationHandle), endKey);
}

// Press and Bounce are exact opposites, 10 down and 10 up in 0.1 s, so one after the other brings
// the object back to its height.
void C::Press(QelData& object) { Translate(object, 0, -10, 0, 0.1, kShortMove, QelData()); }
void C::Bounce(QelData& object) { Translate(object, 0, 10, 0, 0.1, kShortMove, QelData()); }

void C::Rotate(QelData& object, double ax, double ay, double az, const QelData& angle, double seconds,
               const QelData& endKey) {
    lpi(STARTANIMROTATE, object, ax, ay, az, angle, 1, seconds, 2, 1, qel::InOut(animationHandle), endKey);
}

// A particle effect of the room at a rate, its other values unchanged.
void C::SetEmission(int32_t object, double rate) {
    // The effect is fetched into scratchObject1, so whatever a caller held there is lost.
    Take(scratchObject1, object);
    lpi(FXSETPARAM, scratchObject1, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
}

// ---------------------------------------------------------------- activation, saving, load

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraPresets.settings); }

bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraPresets.settings); }

bool C::OnLoad(_UNIPARAM*) {
    // Without a surface nothing is set up and no timer is started. OnEvent has the same guard.
    if (!surface) return false;
    // The player has to be fetched first: the friction call and the watches below all take it as
    // an argument.
    lpi(GETUSERSID, qel::InOut(player));
    lpi(SETCAMERAPOS, cameraDistance);
    lpi(SETFRICTION, player, -3, 0, 0, 0);
    Take(scratchObject1, kGaugePanel);
    lpi(HIDE, qel::InOut(scratchObject1));
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    for (int32_t light : {kPlatform2Light, kPlatform3Light}) {
        Take(scratchObject1, light);
        lpi(LIGHTOFF, scratchObject1);
    }
    // A rate of 0 silences these effects at the start, while their other values stay as they are
    // for when SetEmission gives them a rate again.
    for (int32_t effect : kSilencedAtLoad) SetEmission(effect, 0);
    // Called directly as a plain method, so there is no argument record to pass.
    DemonteCatapultePhase1_0(nullptr);

    pitch0 = basePitch;
    // Each pitch is a multiple of the base: with the initial base of 25, a factor of 2 would give
    // 50. Changing basePitch afterwards doesn't move the pitches, since they are stored as
    // results.
    for (const Pitch& p : kPitches) this->*p.member = basePitch * QelData(p.factor);
    StartAfter(kfinPreparation, kPreparationMs);

    // Runs before the loops below because it works with the same loop counter and holder.
    qel::shared::WatchExits(*this, kExitWatch);
    // The counter is a member and piles count from 1. The strict test against kLastClickable + 1
    // includes the last entry and leaves the counter one past it.
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLastClickable + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickObjects.PileEntry(qel::Floor(loopIndex), scratchObject1);
        // The click is reported through AID_CLICK and AID_CLICK_2, which kAttributes ties to
        // clickedObject and clickedObject2; that is where the click script finds its object.
        lpi(CALLBACKONEVENT, scratchObject1, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    // A second range of the same pile, watched for the player's approach instead of registered for
    // clicks.
    for (loopIndex = QelData(kFirstWatched); loopIndex < QelData(kLastWatched + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickObjects.PileEntry(qel::Floor(loopIndex), scratchObject1);
        lpi(WATCH, player, scratchObject1, 0, -1, 1);
    }
    lpi(QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 1);

    // The recurring scripts are started last, when the player, the pitches and the watches are
    // already in place.
    StartAfter(kGestionBruit, kFirstNoiseMs);
    StartAfter(kGestionMusiqueAmbiance, kFirstMusicMs);
    StartAfter(kGestionEvenementHiFreq, kHiFreqFirstMs);
    StartAfter(kGestionEvenementMidFreq, kMidFreqFirstMs);
    StartAfter(kGestionEvenementLoFreq, kLoFreqFirstMs);
    return true;
}

// ---------------------------------------------------------------- engine events

// A watch event on an object: held off while the click lock is held; an accepted one takes the
// lock for half a second and records which exit it concerns (0 for none). A record of fewer than
// three values is no event of the room's.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // The count has to be checked before the third value is read below. A short record still
    // returns true, so it counts as handled.
    if (!p || p->count < 3) return true;
    // An event whose third value isn't 0, or one that comes while the lock is held, is dropped and
    // not kept for later.
    if (!(qel::Arg(p, 2) == QelData(0.0)) || !(clickLock == QelData(0.0))) return true;
    clickLock = QelData(1.0);
    scratchObject1 = qel::Arg(p, 1);
    // Reset before the lookup, so the exit of an earlier event isn't what CHECKPILE receives.
    exitIndex = QelData(-1.0);
    lpi(CHECKPILE, exitObjects, kLookupLength, scratchObject1, qel::InOut(exitIndex));
    // This timer is what ends the lock taken above. If it weren't started, each later event would
    // stop at the lock test.
    StartAfter(kfinCollision, kClickLockMs);
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) {
    // updateSignal and updatePile are attributes that can be written from outside the class. The
    // shared code takes the entry kPermitEntry from the pile and puts it into releasePermit.
    return qel::shared::TakeSignalledEntry(*this, updateSignal, updatePile, kPermitEntry, releasePermit);
}
