// The room's frame: its entries, its 38 attributes, its start values, the roles of its
// variables in the shared race-room routines, and the script methods those routines are.
#include "Tracker_log_situation311b_200_1_11.h"

#include "race_room_load.h"
#include "race_room_minimap.h"
#include "race_room_requests.h"
#include "race_room_results.h"
#include "race_room_scripts.h"

using C = CTracker_log_situation311b_200_1_11;
using namespace qel::aid;

namespace {
// The entry list from the header is expanded once more, with the same macro for new methods and
// for the override, so the enumerators take the list's order. kEntryCount comes last and so ends
// as the number of entries.
enum : int32_t { TRACKER_LOG_SITUATION311B_200_1_11_ENTRIES(QEL_SCRIPT_PLACE, QEL_SCRIPT_PLACE) kEntryCount };
// Conseil is entry 0 and Remonte entry 31, which makes 32. An entry put in or taken out shifts the
// place and key of those behind it, as well as kKind and the sound records, so this number and the
// header's assertion must be changed along with it.
static_assert(kEntryCount == 32);
}  // namespace

// Built from the same list as the places above and the header's keys, so the three cannot drift
// apart: LogicActivate is entry 20 here and kLogicActivate is 20 + 2 = 22.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION311B_200_1_11_ENTRIES(QEL_SCRIPT_ENTRY, QEL_SCRIPT_ENTRY)};

// In GetVariable's order; the first nine are the request attributes, of kind 3. The variables
// bear their attributes' names, which hide the identifiers' inside the class.
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_3_283, &C::AID_3_283},           {qel::aid::AID_3_264, &C::AID_3_264},
    {qel::aid::AID_3_184, &C::AID_3_184},           {qel::aid::AID_3_189, &C::AID_3_189},
    {qel::aid::AID_3_190, &C::AID_3_190},           {qel::aid::AID_3_193, &C::AID_3_193},
    {qel::aid::AID_TRACKER_SIGNAL, &C::AID_TRACKER_SIGNAL}, {qel::aid::AID_3_185, &C::AID_3_185},
    {qel::aid::AID_3_709, &C::AID_3_709},           {qel::aid::AID_1_523, &C::AID_1_523},
    {qel::aid::AID_1_654, &C::AID_1_654},           {qel::aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {qel::aid::AID_RANKING, &C::AID_RANKING},       {qel::aid::AID_4_264, &C::AID_4_264},
    {qel::aid::AID_4_654, &C::AID_4_654},           {qel::aid::AID_1_567, &C::AID_1_567},
    {qel::aid::AID_CHRONO, &C::AID_CHRONO},         {qel::aid::AID_4_51, &C::AID_4_51},
    {qel::aid::AID_4_40, &C::AID_4_40},             {qel::aid::AID_1_51, &C::AID_1_51},
    {qel::aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE}, {qel::aid::AID_1_507, &C::AID_1_507},
    {qel::aid::AID_CONTROLLER, &C::AID_CONTROLLER}, {qel::aid::AID_1_494, &C::AID_1_494},
    {qel::aid::AID_SAVE_PILE, &C::AID_SAVE_PILE},   {qel::aid::AID_1_449, &C::AID_1_449},
    {qel::aid::AID_1_450, &C::AID_1_450},           {qel::aid::AID_2_305, &C::AID_2_305},
    {qel::aid::AID_2_306, &C::AID_2_306},           {qel::aid::AID_1_398, &C::AID_1_398},
    {qel::aid::AID_1_393, &C::AID_1_393},           {qel::aid::AID_1_351, &C::AID_1_351},
    {qel::aid::AID_1_392, &C::AID_1_392},           {qel::aid::AID_1_448, &C::AID_1_448},
    {qel::aid::AID_1_52, &C::AID_1_52},             {qel::aid::AID_1_731, &C::AID_1_731},
    {qel::aid::AID_1_557, &C::AID_1_557},           {qel::aid::AID_4_557, &C::AID_4_557},
};
// Nine request attributes and 29 others. The remaining 55 of the 93 script variables have no row
// here and stay private to the room's code.
static_assert(std::size(C::kAttributes) == 38);

// Joins the two tables above with two indices into the identifier table. kKind is 34, right behind
// 2 base records and 32 keys; kTableShare is 42, since the kind and seven sounds take records 34
// to 41.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation311b_200_1_11)
QEL_DEFINE_COPY(CTracker_log_situation311b_200_1_11)
QEL_MODULE(Tracker_log_situation311b_200_1_11, CTracker_log_situation311b_200_1_11, SHOWOUTPUTENCENTRY, STOPLOGIC,
           STARTLOGIC, FLOOR, STARTDIRE, SETCAMERA, SETPARENT, SETPOSITION, DISPLAYLABEL, SOUNDSTART2, LISTINIT,
           FXSETPARAM, GETPILESIZE, PILEENTRY, GETDISTANCE, FXSHOWHIDE, SETPILEINDEX, GETUSERSID, ISPLAYER,
           SHOW3DLABELS, WATCH, CHANGEKEYBINDING, CLEANPILE, ADDPILE, DISPLAYNUMBER, CHECKPILE, SOUNDSTOP,
           LISTSETFORMAT, LISTADDENTRY, LISTSHOW, SETCAMERAPOS, GETPOSITION, CHANGEMOVINGANIMATIONSPEEDS, SHOW)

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
    .objectPile = &C::AID_OBJECT_PILE,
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
    .gainLimit = &C::gainLimit,
    .resultDelay = &C::resultWindowTime,
    .hudLeft = &C::hudLeft,
    .hudTop = &C::hudTop,
    .hudGap = &C::hudGap,
    .hudOffset = &C::hudOffset,
    .rankLabelSize = &C::rankLabelSize,
    .lapLabelSize = &C::lapLabelSize,
    .slotIndex = &C::workIndex,
    .entryIndex = &C::entryIndex,
    .entryValue = &C::entryValue,
    .rowColour = &C::workY,
    .workObject = &C::targetObject,
    .displaySlot = &C::displaySlot,
    .displayPlayer = &C::displayPlayer,
    .markerColour = &C::mapLabelColour,
    .worldX = &C::workZ,
    .worldY = &C::workY,
    .worldZ = &C::entryValue,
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
               .holder = &C::targetObject,
               .settings = {.savePile = &C::AID_SAVE_PILE,
                            .tag = &C::cameraVar1,
                            .distance = &C::cameraVar2,
                            .appliedDistance = &C::cameraVar3,
                            .footDistance = &C::cameraVar4,
                            .mountedDistance = &C::cameraVar5,
                            .presetActive = &C::cameraVar6}},
    .rain = {.localUser = &C::localUser,
             .emitter = &C::firstObject,
             .kind = &C::workIndex,
             .energy = &C::entryValue,
             .colours = {&C::entryValue, &C::workY, &C::workZ, &C::workX2, &C::workY2, &C::workZ2},
             .stopPluieKey = C::kStopPluie},
    .detail = {.viewer = &C::localUser,
               .objects = &C::AID_4_51,
               .states = &C::AID_4_40,
               .distance = &C::AID_1_51,
               .index = &C::entryIndex,
               .state = &C::entryValue,
               .measured = &C::workY,
               .object = &C::targetObject,
               .count = &C::pileSize,
               .countAux = &C::pileSizeExtra},
    .keys = qel::shared::RaceRoomKeysOf<C>(),
};

// Gives 53 of the 55 variables without an attribute their start values. The attributes' own
// variables are left untouched, so this cannot overwrite what the world data puts there. localUser
// and firstObject are not set here either, so code that reads them depends on an earlier step
// having filled them.
void C::InitialValues() {
    const QelData zero(0.0), noObject = qel::NoObject();
    chronoSeconds = chronoStarted = zero;
    // Both counts start at the same value, so they show no difference until one of them is
    // written.
    playerCount = previousPlayerCount = localRacing = QelData(1.0);
    // Apart from entryIndex and mapLabelColour these are scratch values with several roles in
    // kRoom. entryValue is the entry read, the world Z, the rain's energy and first colour, and
    // the detail state; workY is a row colour, the world Y and a measured distance. Do not expect
    // a value to survive from one routine to another. The names mislead too: workZ holds the world
    // X.
    entryIndex = mapLabelColour = entryValue = workY = workZ = workX2 = workY2 = workZ2 = zero;
    // Also shared: kRoom uses it as the general work object, the camera's holder and the object of
    // the detail walk.
    targetObject = noObject;
    // Serves both as the slot index and as the kind of rain.
    workIndex = zero;
    hudLeft = QelData(3.0);
    hudTop = QelData(80.0);
    hudGap = QelData(2.0);
    hudOffset = QelData(50.0);
    rankLabelSize = lapLabelSize = QelData(40.0);
    displaySlot = zero;
    // The origin is set Z first and then X, as the header declares it, while the span, screen and
    // scale pairs go X first. Keep this in mind when copying numbers for another course. Origins
    // and spans are world-sized; the screen and scale values are fractions below 1.
    mapOriginZ = QelData(46500.0);
    mapOriginX = QelData(23200.0);
    mapSpanX = QelData(57300.0);
    mapSpanZ = QelData(47115.0);
    mapScreenX = QelData(0.86229508);
    mapScreenY = QelData(0.64347826);
    mapScaleX = QelData(0.17);
    mapScaleZ = QelData(0.10491803);
    displayPlayer = speechText = noObject;
    speechBusy = ambientSound = zero;
    // The shared routines know this variable as resultDelay.
    resultWindowTime = QelData(15000.0);
    localMount = noObject;
    gainLimit = QelData(6.0);
    speechStep = trapKind = zero;
    // kRoom's camera settings give these numbered names their meaning: tag, distance, applied
    // distance, foot distance, mounted distance and preset flag. The current and applied distances
    // start equal to the foot distance, 0.4; the mounted one is twice that, and no preset is
    // active.
    cameraVar1 = QelData(2.0);
    cameraVar2 = cameraVar3 = cameraVar4 = QelData(0.4);
    cameraVar5 = QelData(0.8);
    cameraVar6 = zero;
    // These three have no role in kRoom. remountObject starts as the number 0 and not as noObject,
    // unlike targetObject and localMount, so a test for an unset value must allow for that.
    remountObject = climbLimitA = climbLimitB = zero;
    // The two sizes are the count variables of the detail walk; the three candidate values have no
    // role in kRoom. candidatePoint, too, starts as a number and not as noObject.
    pileSize = pileSizeExtra = candidatePoint = candidateDistance = bestDistance = zero;
}

// ---------------------------------------------------------------- the shared routines

QEL_RACE_ROOM_CAMERA(CTracker_log_situation311b_200_1_11)
QEL_RACE_ROOM_TIPS(CTracker_log_situation311b_200_1_11)
QEL_RACE_ROOM_RIDER(CTracker_log_situation311b_200_1_11)
QEL_RACE_ROOM_RAIN(CTracker_log_situation311b_200_1_11)
QEL_RACE_ROOM_DETAIL(CTracker_log_situation311b_200_1_11)

// Every user is also watched against the second zone, the climb back's.
bool C::OnLoad(_UNIPARAM*) {
    // The hook captures nothing, because the one static object serves every instance of the class;
    // the room it works on comes in as the argument. localUser must be filled by the time it runs,
    // since InitialValues does not set it.
    static constexpr qel::shared::RaceRoomLoad<C> kLoad{
        .last = [](C& room) { room.lpi(qel::lpi::WATCH, room.localUser, room.AID_1_557, 0, -1, 1); },
    };
    return qel::shared::LoadRaceRoom(*this, kRoom, kLoad);
}

// The message parameter is not handed on, here or in the wrappers below. The shared routine has
// only the room and kRoom to work from, where the signal roles name the request attributes.
bool C::OnValueChanged(_UNIPARAM*) { return qel::shared::OnValueChanged(*this, kRoom); }
// The extra argument is the scratch variable that kRoom also lists as entryValue and worldZ, so
// nothing lasting may be kept in it across a clock update.
bool C::ChronoAffich(_UNIPARAM*) { return qel::shared::ChronoAffich(*this, kRoom, entryValue); }
bool C::FermeFenetre(_UNIPARAM*) { return qel::shared::FermeFenetre(*this, kRoom); }
bool C::AffichResult(_UNIPARAM*) { return qel::shared::AffichResult(*this, kRoom); }
bool C::AffichClassPartiel(_UNIPARAM*) { return qel::shared::AffichClassPartiel(*this, kRoom); }
bool C::AffichGain(_UNIPARAM*) { return qel::shared::AffichGain(*this, kRoom); }
// The end of a hit speech leaves the speech flag to others in this room.
bool C::FinDire(_UNIPARAM*) { return qel::shared::FinDire(*this, kRoom, false); }
// Every entry of the start slots but the local user and the empty object is drawn.
bool C::DisplayPlayers(_UNIPARAM*) { return qel::shared::DisplayPlayers(*this, kRoom, qel::shared::MapEntries::Any); }
// No slot or player is passed, so the routine has to take them from the room, where kRoom names
// displaySlot and displayPlayer. They start as 0 and no object.
bool C::DisplayJoueur(_UNIPARAM*) { return qel::shared::DisplayJoueur(*this, kRoom); }
