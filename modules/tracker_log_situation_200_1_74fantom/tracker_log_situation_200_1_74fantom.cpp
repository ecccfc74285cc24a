// The chase room's frame: its entries, its 27 attributes, its start values and the small call
// shapes its scripts share.
#include "tracker_log_situation_200_1_74fantom.h"

#include "chase_script.h"

namespace {
enum : int32_t { CHASE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
// The 56 scripts take records 3 to 58 of the identifier table. Adding or removing one moves every
// later index, those of LogicActivate, the kinds and the sounds included, so the table handed to
// the module has to change with the list.
static_assert(kScriptCount == 56);
}  // namespace

// LogicActivate follows the scripts on this level's own record 59, apart from the base's entry on
// record 0, so two keys lead to it.
const qel::Entry C::kEntries[] = {CHASE_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};

// In GetVariable's order; three of kind 3. The members bear their attributes' names, which hide
// the identifiers' inside the class.
const qel::Attribute<C> C::kAttributes[] = {
    {aid::AID_3_743, &C::AID_3_743},
    {aid::AID_3_30, &C::AID_3_30},
    {aid::AID_4_30, &C::AID_4_30},
    {aid::AID_1_51, &C::AID_1_51},
    {aid::AID_1_494, &C::AID_1_494},
    {aid::AID_1_192, &C::AID_1_192},
    {aid::AID_1_185, &C::AID_1_185},
    {aid::AID_1_198, &C::AID_1_198},
    {aid::AID_1_203, &C::AID_1_203},
    {aid::AID_CONTROLLER, &C::AID_CONTROLLER},
    {aid::AID_1_556, &C::AID_1_556},
    {aid::AID_1_496, &C::AID_1_496},
    {aid::AID_1_501, &C::AID_1_501},
    {aid::AID_CHRONO, &C::AID_CHRONO},
    {aid::AID_1_735, &C::AID_1_735},
    {aid::AID_4_51, &C::AID_4_51},
    {aid::AID_4_40, &C::AID_4_40},
    {aid::AID_4_203, &C::AID_4_203},
    {aid::AID_4_198, &C::AID_4_198},
    {aid::AID_4_741, &C::AID_4_741},
    {aid::AID_4_496, &C::AID_4_496},
    {aid::AID_4_227, &C::AID_4_227},
    {aid::AID_4_76, &C::AID_4_76},
    {aid::AID_4_138, &C::AID_4_138},
    {aid::AID_4_192, &C::AID_4_192},
    {aid::AID_4_185, &C::AID_4_185},
    {aid::AID_GAME_EVENT, &C::AID_GAME_EVENT},
};
// These are the 26 members from AID_3_743 to AID_4_185 plus AID_GAME_EVENT. The base's four
// attributes are numbered first, so the rows are variables 5 to 31, and a row put in the middle
// renumbers those after it.
static_assert(std::size(C::kAttributes) == 27);

// A share of 66 covers records 0 to 65, the last being kWarningSound; a new record belongs before
// kTableShare in the enum to be counted.
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, TYPEOBJET, GETPILESIZE, PILEENTRY, GETDISTANCE, FXSHOWHIDE, SETPILEINDEX,
           CHANGEKEYBINDING, GETPOSITION, SOUNDSTART2, SHOW, STARTLOGIC, STOPLOGIC, CHANGEMOVINGANIMATIONSPEEDS,
           SETPARENT, SETPOSITION, TESTPOLYGON, SOUNDSTOP, BLOCKUSER, CHECKPILE, ADDPILE, REMOVEPILEINDEX, SETFANTOME,
           HIDE, SETCAMVIBRPARAMS, SETCAMERA, SETCAMERAPOS, SHOWOUTPUTENCENTRY, STARTANIMROTATE, DISPLAYLABEL,
           DISPLAYNUMBER, SHOWOUTPUTTEXT, GETUSERSID, SETLANDSCAPEDUMMIES)

// The near decoration's level of detail: 700 ms fades, each state read from -1.
const qel::shared::DetailParts<C> C::kDetail{.viewer = &C::playerId,
                                             .objects = &C::AID_4_51,
                                             .states = &C::AID_4_40,
                                             .distance = &C::AID_1_51,
                                             .index = &C::loopIndex,
                                             .state = &C::posX,
                                             .measured = &C::distance,
                                             .object = &C::lodObject,
                                             .count = &C::lodCount,
                                             .countAux = &C::pileAux,
                                             .fadeMs = 700,
                                             .statePreset = qel::shared::DetailParts<C>::Preset::MinusOne};

// Not every member gets a value here. The star and passage counts can do without one, because
// SetGhost fills them from GETPILESIZE before its loop reads them.
void C::InitialValues() {
    cameraState = cameraPreset = cameraUnavailable = pibuoCameraOn = kZero;
    shakeAmplitude = QelData(25.0);
    shakeFrequency = QelData(150.0);
    shakeMode = QelData(15.0);
    shakeDuration = QelData(800.0);
    cameraSmoothing = kZero;
    cutSceneState = QelData(-1.0);
    // loopIndex is scratch space shared by the level of detail, through kDetail, and the passage
    // scripts, so no script can count on finding its own value there later.
    forcedCamera = endedPursuitSeen = loopIndex = mountId = posX = distance = posZ = kZero;
    lastStartZoneResult = startZoneResult = kZero;
    chronoSize = QelData(70.0);
    fallCount = pibuoFallCount = hitCount = transformCount = kZero;
    lastInvisibilityChrono = lastChrono = QelData(-1.0);
    // With villageSoundOn at 0, the first AmbianceVillage run inside the zone starts the sound.
    villageSoundOn = lodCount = pileAux = fallInProgress = loadedFlag = pursuerTotal = kZero;
}

// ---------------------------------------------------------------- call shapes

bool C::PlayerOfTheChase() {
    // The kind is fetched anew on each call, so the answer follows playerId as it stands now;
    // playerType holds the last result.
    lpi(TYPEOBJET, playerId, InOut(playerType), InOut(playerTypeAux));
    return playerType == key(kPlayerKind1) || playerType == key(kPlayerKind2);
}

// The count of -1 makes the script repeat every `ms`, as Arm does in the test room. No member
// receives the timer's reference, so Stop has to find it by the same key index.
void C::Start(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

void C::Label(double slot, const QelData& entry, double size, double colour, double x, double y, double mode,
              double ms) {
    lpi(DISPLAYLABEL, slot, NoId(), entry, QelData(), QelData(), size, colour, x, y, mode, ms);
}

// With 5000 the clearing script is started at 5000 ms; with 0 or less no clearing is scheduled
// here.
void C::Hint(double entry, double clearAfterMs) {
    lpi(SHOWOUTPUTENCENTRY, NoId(), entry);
    if (clearAfterMs > 0) Start(kEffaceInfo, clearAfterMs);
}
