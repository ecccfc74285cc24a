// The mission's frame: its entries, attribute table, starting values and the small routines its
// scripts share.
#include "situation_log_2001301.h"

#include <iterator>

#include "mission_values.h"

using C = Csituation_log_2001301;
using namespace mission;

// Pairs a script method with the key index of its place. New methods and overrides go through the
// same macro, so the table follows the order of the list in the header.
#define CSITUATION_2001301_ENTRY_(name) QEL_ENTRY(C, name, C::KeyIndex(C::kScriptPlace_##name)),
const qel::Entry C::kEntries[] = {CSITUATION_2001301_ENTRIES(CSITUATION_2001301_ENTRY_, CSITUATION_2001301_ENTRY_)};
// Each row ties an attribute identifier to the member that holds its value. InitialValues sets
// none of these members, so a member moved into or out of this table needs a matching change
// there.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_4_496, &C::hiddenObjects},
    {AID_4_494, &C::placeTrackers},
    {AID_4_577, &C::placeModePile},
    {AID_4_557, &C::placeModeSavePile},
    {AID_1_479, &C::experienceCatalogue},
    {AID_4_669, &C::morningPreset},
    {AID_4_670, &C::fineDayPreset},
    {AID_4_671, &C::badWeatherDayPreset},
    {AID_4_672, &C::eveningPreset},
    {AID_4_673, &C::nightPreset},
    {AID_4_674, &C::darkNightPreset},
    {AID_4_675, &C::anguishDayPreset},
    {AID_4_676, &C::anguishNightPreset},
    {AID_4_677, &C::warmDayPreset},
    {AID_4_678, &C::coldDayPreset},
    {AID_4_679, &C::customPreset1},
    {AID_4_680, &C::customPreset2},
    {AID_4_681, &C::customPreset3},
    {AID_4_682, &C::customPreset4},
    {AID_4_683, &C::customPreset5},
    {AID_4_684, &C::customPreset6},
    {AID_4_685, &C::customPreset7},
    {AID_4_686, &C::customPreset8},
    {AID_4_559, &C::extraPile1},
    {AID_4_560, &C::extraPile2},
    {AID_4_561, &C::extraPile3},
    {AID_4_562, &C::extraPile4},
    {AID_4_563, &C::extraPile5},
    {AID_4_564, &C::extraPile6},
    {AID_4_565, &C::extraPile7},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_30, &C::montagePile},
    {AID_2_264, &C::clockStart},
    {AID_1_475, &C::ambienceLight1},
    {AID_1_476, &C::ambienceLight2},
    {AID_1_466, &C::ambienceLight3},
    {AID_1_478, &C::ambienceLight4},
    {AID_1_574, &C::cineStep},
    {AID_4_463, &C::servedPile1},
    {AID_1_347, &C::servedValue1},
    {AID_4_192, &C::fadeInArg1},
    {AID_4_185, &C::fadeInArg2},
    {AID_1_184, &C::stage},
    {AID_1_188, &C::stageGoalZone},
    {AID_1_189, &C::servedValue2},
    {AID_1_481, &C::stageReturnPoint},
    {AID_1_573, &C::cibleObject},
    {AID_1_192, &C::servedValue3},
    {AID_1_185, &C::servedCamera},
    {AID_4_51, &C::lodObjectPile},
    {AID_4_40, &C::lodStatePile},
    {AID_1_51, &C::lodDelay},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitCodePile},
    {AID_CLICK, &C::clickValue},
    {AID_CLICK_2, &C::clickValue2},
    {AID_1_494, &C::cameraObject},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
};
// An entry or attribute that is added or removed stops the build here until the counts are brought
// up to date.
static_assert(std::size(C::kEntries) == 109 && C::kEntryCount == 109 && std::size(C::kAttributes) == 59);
// Checks the index rule on both sides of OnLoad, which has place 12 and a key of its own: place 11
// gives 86 + 11 = 97, place 13 gives 85 + 13 = 98, and the last, place 108, gives 193, just below
// kMissionKind.
static_assert(C::KeyIndex(C::kScriptPlace_ResetClicEtoile6) == 97 && C::KeyIndex(C::kScriptPlace_OnLoad) == 60 &&
              C::KeyIndex(C::kScriptPlace_ChercheMask) == 98 && C::KeyIndex(C::kScriptPlace_nouveauLieu) == 193 &&
              C::KeyIndex(C::kScriptPlace_CameraF2) == 182 && C::KeyIndex(C::kScriptPlace_UpdateScene) == 143);
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kMissionKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kMissionTable}};
// The functions the scripts hand to lpi are named in the QEL_MODULE list below, so a newly used
// one belongs there too.
QEL_DEFINE_LEVEL(Csituation_log_2001301)
QEL_DEFINE_COPY(Csituation_log_2001301)
QEL_MODULE(situation_log_2001301, Csituation_log_2001301, PILEENTRY, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, WATCH, SETPILEINDEX, SOUNDSTART2, HIDE, STOPLOGIC, DISPLAYLABEL, CHANGEKEYBINDING, GETSCALE,
           STARTANIMSCALE, STARTLOGIC, ASKQUESTION, QELLOGTOASP, FXSETPARAM, LIGHTOFF, FOGOFF, TIME, BLOCKUSER, ITER,
           CALLBACKONEVENT, TYPEOBJET, KILL, SHOW, SETSHADOWLIGHTS, SETSHADOWCASTER, STARTANIMTRANSLATE2, SETCAMERA,
           SOUNDSTOP, SETCAMVIBRPARAMS, UPDATEPOSITION, STARTANIMTRANSLATE, STARTANIMROTATE, SHOWOUTPUTENCENTRY,
           FXSHOWHIDE, LIGHTON, GETPOSITION, SETFANTOME, SETPESANT, GETDISTANCE2D, STOPANIMPROC, DISPLAYNUMBER, ABS,
           STARTANIMLIGHT, STARTANIMAMBIENTLIGHT, STARTANIMFOG, GETPILESIZE, GETDISTANCE, SETCAMERAOFFSETS,
           SETCAMERAPOS)

void C::InitialValues() {
    // Sets the base members that need another start here, then the level's own. The order matters
    // only for the shared constants, as no member is set twice.
    const QelData zero(0.0), one(1.0);
    // Base members the mission starts otherwise.
    currentPlace = targetPlace = one;
    weather = QelData(2.0);
    closeTarget = key(kSituationId);
    pileProbe = QelData(-10000.0);
    inCinema = zero;
    shootingOver = zero;
    extraSoundHandle = zero;
    // The level's own.
    kideoNotYetRun = spare13 = one;
    // EtapeTime refills the countdown from this value in stage 2; in other stages it uses 200.
    countdownStart = QelData(100.0);
    // The wanted and applied positions begin equal to the one on foot; only the mounted one
    // differs.
    camPosWanted = camPosApplied = camPosOnFoot = QelData(0.4);
    camPosMounted = QelData(0.8);
    // Holders of objects start at NoObject and not at 0, as an empty object is recognised by
    // comparing with NoObject.
    restartObject = hazardZone = spare21 = rainEmitter = foundMask = NoObject();
    maskKind = NoId();
    // Members that start at 0. spare13 and spare21 are absent because they were given other values
    // above. countdown is among them, so it must be set before EtapeTime first runs, or that run
    // would take 0 for time out.
    for (QelData* m : {&scratchHandle, &exitValue, &ambientLoopHandle, &kideoSoundHandle, &kideoLoopHandle, &countdown,
                       &fallPending, &fallSoundHandle, &scratchValue3, &scratchValue4, &scratchValue5, &pointAZ,
                       &pointBX, &pointBY, &pointBZ, &aimLead, &aimX, &aimZ, &jitterOffsetX, &jitterOffsetY,
                       &jitterHandle1, &jitterHandle2, &jitterHandle3, &kideoSoundHandle2, &kideoSoundHandle3,
                       &lodIndex, &scratchObject3, &savedCinemaMode, &camPreset, &savedCamPreset, &montageRuns,
                       &endSoundHandle, &shootingLoopHandle, &voiceOverBusy, &spare1, &spare2, &spare3, &spare4,
                       &spare5, &spare6, &spare7, &spare8, &spare9, &spare10, &spare11, &spare12, &spare14, &spare15,
                       &spare16, &spare17, &spare18, &spare19, &spare20, &spare22, &spare23, &spare24})
        *m = zero;
}

// ---------------------------------------------------------------- shared routines

QelData& C::Fetch(QelData& holder, int32_t entry) {
    // Returns the holder itself, which lets a call stand directly as an lpi argument. Two fetches
    // into one holder within the same call would both refer to the entry read last.
    objectPile.PileEntry(entry, holder);
    return holder;
}

QelData& C::FetchScenery(QelData& holder, int32_t entry) {
    // Works as Fetch does, but on the scenery pile, whose entry numbers are unrelated to those of
    // objectPile.
    hiddenObjects.PileEntry(entry, holder);
    return holder;
}

// No handle is kept, and none is needed to end the entry: Stop finds it by the key of the same
// place.
void C::Start(int32_t place, double ms) { lpi(STARTLOGIC, key(KeyIndex(place)), ms, -1, QelData()); }
// Overwrites scratchHandle, which sound starts use as well, so a handle needed later must be
// copied out first.
void C::StartKeeping(int32_t place, double ms) { lpi(STARTLOGIC, key(KeyIndex(place)), ms, -1, InOut(scratchHandle)); }
void C::Stop(int32_t place) { lpi(STOPLOGIC, key(KeyIndex(place))); }

void C::SendAction(const QelData& object, double action) {
    // An action is sent by writing an attribute of the object, so an argument such as
    // AID_ACTION_ARG1 must be stored before this call.
    qel::SetAttributeOf(surface, object, AID_ACTION, QelData(action));
}

void C::Particles(const QelData& emitter, double rate) { lpi(FXSETPARAM, emitter, 0, rate, 360, -1, -1); }

// Returns before the lightning is drawn; the entry runs later and stops itself.
void C::Flash() { StartKeeping(kScriptPlace_EclairsPuissant2, 100); }

bool C::RidesNothing() const { return qel::AttributeOf(surface, localUser, AID_PLAYER_MOUNT) == NoObject(); }

void C::FallEvent() {
    // The number must be stored first, since ActuEvFromExt is called without an argument.
    // EtapeTime raises the same event when time runs out.
    externalEvent = QelData(4.0);
    ActuEvFromExt(nullptr);
}

void C::TellFar(QelData& subject, const QelData& camera) {
    // Read once into a local, so the test and the result use the same value.
    const QelData named = qel::AttributeOf(surface, camera, AID_1_523);
    subject = named == NoObject() ? ByValue(localUser) : named;
}

// The callers count on a scale of 100: MyRand divides 100 by its bound, and Deplac_aleatoire takes
// 50 as the middle when it picks a sign.
void C::Draw(QelData& into) { into.SetDoubleValue(Random100()); }
