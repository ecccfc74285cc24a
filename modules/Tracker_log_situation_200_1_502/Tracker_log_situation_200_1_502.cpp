// The room's frame: its entries, its 45 attributes, its start values, the roles of its
// variables in the shared race-room routines, and the script methods those routines are.
#include "Tracker_log_situation_200_1_502.h"

#include "race_room_minimap.h"
#include "race_room_results.h"
#include "race_room_scripts.h"

using C = CTracker_log_situation_200_1_502;

namespace {
// The one list in the header expands here with the same macro for new methods and for the
// override, so LogicActivate takes a place like the others. kEntryCount stands after the last
// place and so holds the number of entries without being counted by hand.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_502_ENTRIES(QEL_SCRIPT_PLACE, QEL_SCRIPT_PLACE) kEntryCount };
// Places run from 0 to 30, so the keys take identifier records 2 to 32 and the kind follows at 33.
// An entry added, dropped or moved in the list shifts the records after it, the sounds included,
// and the identifier table given to the room has to shift with them.
static_assert(kEntryCount == 31);
}  // namespace

// Built from the same list as the enum and the header's key indices, so the entry at place i and
// the key at record 2 + i stay paired. AffichGain, for example, is entry 9 and has key 11.
// Reordering has to be done in the list itself, which also changes the slots of the new virtual
// methods.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_502_ENTRIES(QEL_SCRIPT_ENTRY, QEL_SCRIPT_ENTRY)};

// In GetVariable's order. The variables bear their attributes' names, which hide the
// identifiers' inside the class.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_3_595, &C::AID_3_595},   {qel::aid::AID_4_595, &C::AID_4_595},
    {qel::aid::AID_2_595, &C::AID_2_595},   {qel::aid::AID_1_595, &C::AID_1_595},
    {qel::aid::AID_3_30, &C::AID_3_30},     {qel::aid::AID_4_30, &C::AID_4_30},
    {qel::aid::AID_3_283, &C::AID_3_283},   {qel::aid::AID_3_264, &C::AID_3_264},
    {qel::aid::AID_3_184, &C::AID_3_184},   {qel::aid::AID_3_189, &C::AID_3_189},
    {qel::aid::AID_3_190, &C::AID_3_190},   {qel::aid::AID_3_193, &C::AID_3_193},
    {qel::aid::AID_TRACKER_SIGNAL, &C::AID_TRACKER_SIGNAL}, {qel::aid::AID_3_185, &C::AID_3_185},
    {qel::aid::AID_3_709, &C::AID_3_709},   {qel::aid::AID_1_523, &C::AID_1_523},
    {qel::aid::AID_1_654, &C::AID_1_654},   {qel::aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {qel::aid::AID_RANKING, &C::AID_RANKING}, {qel::aid::AID_4_264, &C::AID_4_264},
    {qel::aid::AID_4_654, &C::AID_4_654},   {qel::aid::AID_1_567, &C::AID_1_567},
    {qel::aid::AID_CHRONO, &C::AID_CHRONO}, {qel::aid::AID_4_494, &C::AID_4_494},
    {qel::aid::AID_4_558, &C::AID_4_558},   {qel::aid::AID_4_467, &C::AID_4_467},
    {qel::aid::AID_1_192, &C::AID_1_192},   {qel::aid::AID_1_507, &C::AID_1_507},
    {qel::aid::AID_CONTROLLER, &C::AID_CONTROLLER}, {qel::aid::AID_1_494, &C::AID_1_494},
    {qel::aid::AID_SAVE_PILE, &C::AID_SAVE_PILE}, {qel::aid::AID_1_449, &C::AID_1_449},
    {qel::aid::AID_1_450, &C::AID_1_450},   {qel::aid::AID_2_306, &C::AID_2_306},
    {qel::aid::AID_1_398, &C::AID_1_398},   {qel::aid::AID_1_393, &C::AID_1_393},
    {qel::aid::AID_1_351, &C::AID_1_351},   {qel::aid::AID_1_392, &C::AID_1_392},
    {qel::aid::AID_1_448, &C::AID_1_448},   {qel::aid::AID_1_52, &C::AID_1_52},
    {qel::aid::AID_1_731, &C::AID_1_731},   {qel::aid::AID_4_720, &C::AID_4_720},
    {qel::aid::AID_4_721, &C::AID_4_721},   {qel::aid::AID_4_722, &C::AID_4_722},
    {qel::aid::AID_4_723, &C::AID_4_723},
};
// The check catches a row lost or doubled by an edit, but not two rows that changed places. Order
// matters because GetVariable finds an attribute by its index: the base's four come first, so
// AID_3_595 answers at 5 and AID_4_723 at 49.
static_assert(std::size(C::kAttributes) == 45);

// Joins the two tables to the identifier records. The kind is given as an index, 33, and not as an
// identifier, so the same code works with whatever identifiers the table holds. tableShare is the
// smallest table the room accepts: the sound indices reach 39, so 40 records are needed and Init
// refuses 39.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
// The names given to QEL_MODULE below are the functions the scripts call, and their order is the
// order of the binding. The binding is all or nothing: a name that the host can't supply fails the
// whole of it, so a script that starts using a new function needs its name in this list.
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_502)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_502)
QEL_MODULE(Tracker_log_situation_200_1_502, CTracker_log_situation_200_1_502, SHOWOUTPUTENCENTRY, STOPLOGIC,
           STARTLOGIC, FLOOR, STARTDIRE, SETCAMERA, SETPARENT, SETPOSITION, DISPLAYLABEL, SOUNDSTART2, LISTINIT,
           FXSETPARAM, GETUSERSID, PILEENTRY, ISPLAYER, SHOW3DLABELS, SETPILEINDEX, WATCH, CHANGEKEYBINDING,
           BLOCKUSER, QELLOGTOASP, CLEANPILE, ADDPILE, DISPLAYNUMBER, SHOW, CHECKPILE, SOUNDSTOP, LISTSETFORMAT,
           LISTADDENTRY, LISTSHOW, SETCAMERAPOS, GETPOSITION)

// The room never fills its rain emitter (rainHandle) and keeps no level of detail.
const qel::shared::RaceRoomParts<C> C::kRoom{
    .localUser = &C::localUser,
    .localMount = &C::localMount,
    .localRacing = &C::localRacing,
    .playerSlots = &C::AID_PLAYER_SLOTS,
    .ranking = &C::AID_RANKING,
    .finishTimes = &C::AID_4_264,
    .lapsDone = &C::AID_4_654,
    .lapCount = &C::AID_1_654,
    .missileTarget = &C::AID_1_523,
    .controller = &C::AID_CONTROLLER,
    .watchedZone = &C::AID_1_507,
    .savePile = &C::AID_SAVE_PILE,
    .objectPile = nullptr,
    .lapSignal = &C::AID_TRACKER_SIGNAL,
    .chronoSignal = &C::AID_3_264,
    .resultSignal = &C::AID_3_184,
    .partialSignal = &C::AID_3_190,
    .finishSignal = &C::AID_3_193,
    .missileSignal = &C::AID_3_283,
    .countSignal = &C::AID_3_189,
    .trapSignal = &C::AID_3_185,
    .trapVictim = &C::AID_3_709,
    .chronoSeconds = &C::chronoSeconds,
    .chronoStarted = &C::chronoStarted,
    .playerCount = &C::playerCount,
    .previousPlayerCount = &C::previousPlayerCount,
    .speechText = &C::speechText,
    .speechBusy = &C::speechBusy,
    .speechStep = &C::speechStep,
    .speechParam1 = &C::AID_1_449,
    .speechParam2 = &C::AID_1_450,
    .ambientSound = &C::ambientSound,
    .trapKind = &C::trapKind,
    .gainLimit = nullptr,
    .resultDelay = &C::resultsDelay,
    .hudLeft = &C::hudLeft,
    .hudTop = &C::hudTop,
    .hudGap = &C::hudGap,
    .hudOffset = &C::hudOffset,
    .rankLabelSize = &C::rankLabelSize,
    .lapLabelSize = &C::lapLabelSize,
    .slotIndex = &C::slotIndex,
    .entryIndex = &C::entryIndex,
    .entryValue = &C::entryValue,
    .rowColour = &C::rowColour,
    .workObject = &C::resultPlayer,
    .displaySlot = &C::displaySlot,
    .displayPlayer = &C::displayPlayer,
    .markerColour = &C::labelColour,
    .worldX = &C::entryValue,
    .worldY = &C::rowColour,
    .worldZ = &C::rewardValue,
    .mapOriginX = &C::mapOriginX,
    .mapOriginZ = &C::mapOriginZ,
    .mapSpanX = &C::mapSpanX,
    .mapSpanZ = &C::mapSpanZ,
    .mapScreenX = &C::mapScreenX,
    .mapScreenY = &C::mapScreenY,
    .mapScaleX = &C::mapScaleX,
    .mapScaleZ = &C::mapScaleZ,
    .camera = {.player = &C::localUser,
               .cameraObject = &C::AID_1_494,
               .holder = &C::resultPlayer,
               .settings = {.savePile = &C::AID_SAVE_PILE,
                            .tag = &C::savedValue1,
                            .distance = &C::savedValue2,
                            .appliedDistance = &C::savedValue3,
                            .footDistance = &C::savedValue4,
                            .mountedDistance = &C::savedValue5,
                            .presetActive = &C::savedValue6}},
    .rain = {.localUser = &C::localUser,
             .emitter = &C::rainHandle,
             .kind = &C::slotIndex,
             .energy = &C::entryValue,
             .colours = {&C::entryValue, &C::rowColour, &C::rewardValue, &C::work4, &C::work5, &C::work6},
             .stopPluieKey = C::kStopPluie},
    .detail = {},
    .keys = qel::shared::RaceRoomKeysOf<C>(),
};

// Sets the script's own variables and leaves the attributes, localUser, resultPlayer and
// rainHandle alone. Delays are in milliseconds. The map values work crosswise: world x moves a
// marker down the screen and world z moves it left. A rider at x 2500 is (72500 - 2500) / 70000 =
// 1 span away, which puts it 0.36 below 0.5, at 0.86. savedValue1 to savedValue6 are the camera
// settings in the order in which the save pile holds them. entryValue, rowColour and rewardValue
// also serve as world coordinates and rain colours in kRoom, so their zeros are no lasting state.
void C::InitialValues() {
    const QelData zero(0.0), noObject = qel::NoObject();
    chronoSeconds = chronoStarted = zero;
    playerCount = previousPlayerCount = localRacing = QelData(1.0);
    spare1 = spare2 = spare3 = spare4 = spare5 = spare6 = spare7 = zero;
    entryIndex = labelColour = entryValue = rowColour = rewardValue = zero;
    work4 = work5 = work6 = work7 = work8 = work9 = work10 = work11 = zero;
    slotIndex = zero;
    scoreValue = QelData(30.0);
    exitValue = QelData(5.0);
    localWinner = zero;
    hudLeft = QelData(3.0);
    hudTop = QelData(80.0);
    hudGap = QelData(2.0);
    hudOffset = QelData(50.0);
    rankLabelSize = lapLabelSize = QelData(40.0);
    displaySlot = zero;
    mapOriginX = QelData(72500.0);
    mapOriginZ = QelData(-27000.0);
    mapSpanX = QelData(70000.0);
    mapSpanZ = QelData(65000.0);
    mapScreenY = QelData(0.5);
    mapScreenX = QelData(0.9);
    mapScaleX = QelData(0.36);
    mapScaleZ = QelData(0.12);
    displayPlayer = speechText = localMount = noObject;
    speechBusy = ambientSound = speechStep = trapKind = zero;
    resultsDelay = QelData(15000.0);
    savedValue1 = QelData(2.0);
    savedValue2 = savedValue3 = savedValue4 = QelData(0.4);
    savedValue5 = QelData(0.8);
    savedValue6 = loadDone = zero;
}

// ---------------------------------------------------------------- the shared routines

QEL_RACE_ROOM_CAMERA(CTracker_log_situation_200_1_502)
QEL_RACE_ROOM_TIPS(CTracker_log_situation_200_1_502)
QEL_RACE_ROOM_RIDER(CTracker_log_situation_200_1_502)
QEL_RACE_ROOM_RAIN(CTracker_log_situation_200_1_502)

bool C::FinDire(_UNIPARAM*) { return qel::shared::FinDire(*this, kRoom); }
// The gain comes only for a local winner (AffichResult arms it only then): no limit is tested.
bool C::AffichGain(_UNIPARAM*) { return qel::shared::AffichGain(*this, kRoom); }
// The rank line lasts 3 s here.
bool C::AffichClassPartiel(_UNIPARAM*) { return qel::shared::AffichClassPartiel(*this, kRoom, 3000); }
// Runs from a timer that a rider's load arms at 2278 ms. The markers DisplayJoueur draws last 2900
// ms, so a new one arrives before the old one goes out. The two routines share displayPlayer and
// displaySlot: DisplayJoueur takes its rider and slot from these members and not from a parameter,
// so they must be set before it runs.
bool C::DisplayPlayers(_UNIPARAM*) { return qel::shared::DisplayPlayers(*this, kRoom); }
// The tournament's map stands 0.03 of the screen further right.
bool C::DisplayJoueur(_UNIPARAM*) { return qel::shared::DisplayJoueur(*this, kRoom, 0.03); }
// Hands its parameters on, unlike the wrappers above, which drop theirs and work from the members
// named in kRoom alone. It is the last entry of the list, so its key index, 32, is the one just
// before the kind.
bool C::OnEvent(_UNIPARAM* p) { return qel::shared::OnEvent(*this, kRoom, p); }
