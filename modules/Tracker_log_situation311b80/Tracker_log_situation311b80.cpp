// The room's frame: its entries, its 53 attributes, its start values, the roles of its members
// in the shared race-room routines, and the script methods those routines are.
#include "Tracker_log_situation311b80.h"

#include "race_room_load.h"
#include "race_room_minimap.h"
#include "race_room_requests.h"
#include "race_room_results.h"
#include "race_room_scripts.h"

using C = CTracker_log_situation311b80;
using namespace qel::aid;

namespace {
// The place macro is applied to the new methods and to the override alike, so LogicActivate takes
// a number like the rest and kEntryCount, standing after the last name, comes out as the length of
// the list.
enum : int32_t { TRACKER_LOG_SITUATION311B80_ENTRIES(QEL_SCRIPT_PLACE, QEL_SCRIPT_PLACE) kEntryCount };
// The list in the header also generates the identifier-table keys: 35 entries starting at 2 end at
// kOnEvent = 36, which puts kKind at 37 and the sounds right behind it. An entry added to the list
// moves the kind and the sound records, so the table the room is created with has to change along
// with this number.
static_assert(kEntryCount == 35);
}  // namespace

// Built from the same list as the keys and the declarations, so entry i has key 2 + i: CheckZone
// is entry 0 with key 2, LogicActivate entry 24 with key 26. Reordering the list moves the keys
// and the virtual slots together.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION311B80_ENTRIES(QEL_SCRIPT_ENTRY, QEL_SCRIPT_ENTRY)};

// In member order, which is GetVariable's; the first nine are of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_283, &C::missileSignal},      {AID_3_264, &C::chronoStartSignal},  {AID_3_184, &C::resultSignal},
    {AID_3_189, &C::playerCountSignal},  {AID_3_190, &C::partialRankSignal},  {AID_3_193, &C::finishSignal},
    {AID_TRACKER_SIGNAL, &C::lapSignal}, {AID_3_185, &C::trapSignal},         {AID_3_709, &C::trapVictim},
    {AID_1_523, &C::missileTarget},      {AID_1_654, &C::lapCount},           {AID_PLAYER_SLOTS, &C::playerSlots},
    {AID_RANKING, &C::ranking},          {AID_4_264, &C::finishTimes},        {AID_4_654, &C::lapsDone},
    {AID_1_567, &C::served567},          {AID_CHRONO, &C::chronoServed},      {AID_4_192, &C::zonePolygon1},
    {AID_4_185, &C::zonePolygon2},       {AID_4_193, &C::zonePolygon3},       {AID_4_188, &C::zonePolygon4},
    {AID_4_189, &C::zonePolygon5},       {AID_4_190, &C::zonePolygon6},       {AID_4_559, &C::zoneObjects1},
    {AID_4_560, &C::zoneObjects2},       {AID_4_561, &C::zoneObjects3},       {AID_4_562, &C::zoneObjects4},
    {AID_4_563, &C::zoneObjects5},       {AID_4_564, &C::zoneObjects6},       {AID_4_591, &C::allZoneObjects},
    {AID_4_51, &C::lodObjects},          {AID_4_40, &C::lodStates},           {AID_1_51, &C::lodDistance},
    {AID_OBJECT_PILE, &C::sceneObjects}, {AID_4_494, &C::shownZoneObjects},   {AID_4_558, &C::zoneObjectsWork},
    {AID_4_467, &C::zoneObjectsNext},    {AID_1_192, &C::currentZone},        {AID_1_507, &C::watchedObject},
    {AID_CONTROLLER, &C::controller},    {AID_1_494, &C::cameraObject},       {AID_SAVE_PILE, &C::savePile},
    {AID_1_449, &C::speechParam1},       {AID_1_450, &C::speechParam2},       {AID_2_305, &C::served305},
    {AID_2_306, &C::served306},          {AID_1_398, &C::served398},          {AID_1_393, &C::served393},
    {AID_1_351, &C::served351},          {AID_1_392, &C::served392},          {AID_1_448, &C::served448},
    {AID_1_52, &C::served52},            {AID_1_731, &C::served731},
};
// GetVariable counts these after the base's four, so missileSignal is at position 5 and served731
// at 57. Members without an attribute, such as chronoSeconds or the work values, do not belong in
// the table.
static_assert(std::size(C::kAttributes) == 53);

// kTableShare is 44 because the last record used, kFinishSound2, has index 43. Init refuses a
// shorter table and leaves the start values unset.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
// The tests compare the names in QEL_MODULE below with a list in the same order, and the binding
// is all or nothing: with one name unavailable none is bound. A new call in a script method
// therefore needs its name here and in that test.
QEL_DEFINE_LEVEL(CTracker_log_situation311b80)
QEL_DEFINE_COPY(CTracker_log_situation311b80)
QEL_MODULE(Tracker_log_situation311b80, CTracker_log_situation311b80, GETPOSITION, STOPLOGIC, STARTLOGIC, TESTPOLYGON,
           GETPILESIZE, PILEENTRY, CHECKPILE, UPDATEPOSITION, HIDE, REMOVEPILEINDEX, SHOW, ABS, SHOWOUTPUTENCENTRY,
           FLOOR, STARTDIRE, SETCAMERA, SETPARENT, SETPOSITION, DISPLAYLABEL, SOUNDSTART2, LISTINIT, FXSETPARAM,
           GETDISTANCE, FXSHOWHIDE, SETPILEINDEX, GETUSERSID, ISPLAYER, SHOW3DLABELS, WATCH, CHANGEKEYBINDING,
           BLOCKUSER, CLEANPILE, ADDPILE, DISPLAYNUMBER, SOUNDSTOP, LISTSETFORMAT, LISTADDENTRY, LISTSHOW,
           SETCAMERAPOS)

const qel::shared::RaceRoomParts<C> C::kRoom{
    .localUser = &C::localUser,
    .localMount = &C::cameraTarget,
    .localRacing = &C::localRacing,
    .playerSlots = &C::playerSlots,
    .ranking = &C::ranking,
    .finishTimes = &C::finishTimes,
    .lapsDone = &C::lapsDone,
    .lapCount = &C::lapCount,
    .missileTarget = &C::missileTarget,
    .controller = &C::controller,
    .watchedZone = &C::watchedObject,
    .savePile = &C::savePile,
    .objectPile = &C::sceneObjects,
    .lapSignal = &C::lapSignal,
    .chronoSignal = &C::chronoStartSignal,
    .resultSignal = &C::resultSignal,
    .partialSignal = &C::partialRankSignal,
    .finishSignal = &C::finishSignal,
    .missileSignal = &C::missileSignal,
    .countSignal = &C::playerCountSignal,
    .trapSignal = &C::trapSignal,
    .trapVictim = &C::trapVictim,
    .chronoSeconds = &C::chronoSeconds,
    .chronoStarted = &C::chronoStarted,
    .playerCount = &C::playerCount,
    .previousPlayerCount = &C::announcedCount,
    .speechText = &C::speechText,
    .speechBusy = &C::speechBusy,
    .speechStep = &C::speechStep,
    .speechParam1 = &C::speechParam1,
    .speechParam2 = &C::speechParam2,
    .ambientSound = &C::musicHandle,
    .trapKind = &C::trapKind,
    .gainLimit = &C::gainThreshold,
    .resultDelay = &C::resultDelay,
    .hudLeft = &C::hudLeft,
    .hudTop = &C::hudTop,
    .hudGap = &C::hudGap,
    .hudOffset = &C::chronoSize,
    .rankLabelSize = &C::rankLineSize,
    .lapLabelSize = &C::lapLineSize,
    .slotIndex = &C::loopIndex,
    .entryIndex = &C::work1,
    .entryValue = &C::work2,
    .rowColour = &C::work3,
    .workObject = &C::work5,
    .displaySlot = &C::minimapLabel,
    .displayPlayer = &C::minimapPlayer,
    .markerColour = &C::labelColour,
    .worldX = &C::work4,
    .worldY = &C::work3,
    .worldZ = &C::work2,
    .mapOriginX = &C::mapOriginB,
    .mapOriginZ = &C::mapOriginA,
    .mapSpanX = &C::mapExtentB,
    .mapSpanZ = &C::mapExtentA,
    .mapScreenX = &C::mapScreenX,
    .mapScreenY = &C::mapScreenY,
    .mapScaleX = &C::mapScreenH,
    .mapScaleZ = &C::mapScreenW,
    .camera = {.player = &C::localUser,
               .cameraObject = &C::cameraObject,
               .holder = &C::work5,
               .settings = {.savePile = &C::savePile,
                            .tag = &C::savedSetting,
                            .distance = &C::cameraWanted,
                            .appliedDistance = &C::cameraCurrent,
                            .footDistance = &C::cameraOnFoot,
                            .mountedDistance = &C::cameraMounted,
                            .presetActive = &C::freeCamera}},
    .rain = {.localUser = &C::localUser,
             .emitter = &C::rainEffect,
             .kind = &C::loopIndex,
             .energy = &C::work2,
             .colours = {&C::work2, &C::work3, &C::work4, &C::rainColourB1, &C::rainColourB2, &C::rainColourB3},
             .stopPluieKey = C::kStopPluie},
    .detail = {.viewer = &C::localUser,
               .objects = &C::lodObjects,
               .states = &C::lodStates,
               .distance = &C::lodDistance,
               .index = &C::work1,
               .state = &C::work2,
               .measured = &C::work3,
               .object = &C::work5,
               .count = &C::pileSize,
               .countAux = &C::pileSizeAux},
    .keys = qel::shared::RaceRoomKeysOf<C>(),
};

// Gives the room's own state its start values. The members that serve attributes are left empty
// for the outside to fill, and localUser, work5 and rainEffect stay empty as well until a routine
// sets them.
void C::InitialValues() {
    // noObject is of object type but refers to nothing, which differs from an empty QelData; the
    // members that get it can be tested as objects from the start.
    const QelData zero(0.0), noObject = qel::NoObject();
    chronoSeconds = chronoStarted = zero;
    // kRoom uses announcedCount as the previous player count, so starting both at 1 means there is
    // no difference between them until a new count comes in.
    playerCount = announcedCount = localRacing = QelData(1.0);
    zoneCount = QelData(kZoneCount);
    polygonHit = nextZone = pileSize = pileSizeAux = zero;
    zoneObject = noObject;
    // The work values are scratch that kRoom lends to several routines under different roles.
    // work3 is the row colour of the results list, the height in the mini-map and the measured
    // value of the detail check, so a routine cannot rely on what it left there once another has
    // run.
    pileIndex = work1 = labelColour = work2 = work3 = work4 = zero;
    // loopIndex has two roles in kRoom, the current slot and the kind of the rain.
    // AffichClassPartiel takes it as its input, so it must hold the local user's slot when that
    // method runs.
    rainColourB1 = rainColourB2 = rainColourB3 = loopIndex = zero;
    // The positions are held in hundredths of the screen: the 3 of hudLeft arrives as 0.03 in the
    // rank line's label.
    hudLeft = QelData(3.0);
    hudTop = QelData(80.0);
    hudGap = QelData(2.0);
    chronoSize = QelData(50.0);
    rankLineSize = lapLineSize = QelData(40.0);
    minimapLabel = zero;
    // The map is turned against the world: z runs along the screen's x and x along its y, both
    // backwards. Screen x is mapScreenX - (z - mapOriginA) / mapExtentA * mapScreenW, and screen y
    // is mapScreenY - (x - mapOriginB) / mapExtentB * mapScreenH. At z = 46500 + 47115 = 93615, x
    // becomes 0.86229508 - 0.10491803 = 0.75737705.
    mapOriginA = QelData(46500.0);
    mapOriginB = QelData(23200.0);
    mapExtentB = QelData(57300.0);
    mapExtentA = QelData(47115.0);
    mapScreenX = QelData(0.86229508);
    mapScreenY = QelData(0.64347826);
    mapScreenH = QelData(0.17);
    mapScreenW = QelData(0.10491803);
    minimapPlayer = noObject;
    speechText = noObject;
    speechBusy = musicHandle = zero;
    // Milliseconds from the results list to FermeFenetre. AffichResult also derives the start of
    // AffichGain from it, one second later at 16000.
    resultDelay = QelData(15000.0);
    cameraTarget = noObject;
    gainThreshold = QelData(35.0);
    speechStep = trapKind = zero;
    savedSetting = QelData(2.0);
    // Wanted and applied distance start equal, both at the value for a user on foot; the mounted
    // distance is twice that.
    cameraWanted = cameraCurrent = cameraOnFoot = QelData(0.4);
    cameraMounted = QelData(0.8);
    freeCamera = zero;
}

// ---------------------------------------------------------------- the shared routines

QEL_RACE_ROOM_CAMERA(CTracker_log_situation311b80)
QEL_RACE_ROOM_TIPS(CTracker_log_situation311b80)
QEL_RACE_ROOM_RIDER(CTracker_log_situation311b80)
QEL_RACE_ROOM_RAIN(CTracker_log_situation311b80)
QEL_RACE_ROOM_DETAIL(CTracker_log_situation311b80)

// A rider's zone check runs every 3 s from the load, and the zones show everything at first;
// every user's controls take mode 4.
bool C::OnLoad(_UNIPARAM*) {
    // The shared load calls these at three fixed points. The lambdas capture nothing and get the
    // room as an argument, so one constant table serves all rooms of this class.
    static constexpr qel::shared::RaceRoomLoad<C> kLoad{
        .afterCameraTimer = [](C& room) {
            room.lpi(qel::lpi::STARTLOGIC, room.key(kCheckZone), 3000, -1, QelData());
        },
        .afterRiderTimers = [](C& room) { room.ActuAllZone(nullptr); },
        .last = [](C& room) { room.lpi(qel::lpi::BLOCKUSER, 4); },
    };
    return qel::shared::LoadRaceRoom(*this, kRoom, kLoad);
}

// At the end of a race every zone object shows again, and the zone check starts over 5 s later.
bool C::OnValueChanged(_UNIPARAM*) {
    // Replaces a single step of the shared request handling, the one before the results; the other
    // hooks stay as the base struct has them.
    struct Hooks : qel::shared::RaceRequestHooks {
        void BeforeResults(C& room) const {
            room.ActuAllZone(nullptr);
            // The timer started in OnLoad is still running under this key, so it is stopped before
            // the same key is started with 5000 in place of 3000.
            room.lpi(qel::lpi::STOPLOGIC, room.key(kCheckZone));
            room.lpi(qel::lpi::STARTLOGIC, room.key(kCheckZone), 5000, -1, QelData());
        }
    };
    // Runs after a write to one of the nine mailboxes, the attributes of kind 3, which post a
    // message when written; the other attributes are stored without one.
    return qel::shared::OnValueChanged(*this, kRoom, Hooks{});
}

// These methods just hand the room and kRoom to a shared routine, which reaches the members
// through their roles there. ChronoAffich gets work2 as an extra argument, and kRoom lends that
// same member as the entry value, so it holds nothing lasting.
bool C::ChronoAffich(_UNIPARAM*) { return qel::shared::ChronoAffich(*this, kRoom, work2); }
// Reached through the timer that AffichResult arms under key 29.
bool C::FermeFenetre(_UNIPARAM*) { return qel::shared::FermeFenetre(*this, kRoom); }
// ranking lists slot numbers by rank while finishTimes is indexed by slot, so each row goes from
// rank to slot and then to that slot's player and time. A time of -1 marks a rider without a
// finish.
bool C::AffichResult(_UNIPARAM*) { return qel::shared::AffichResult(*this, kRoom); }
bool C::AffichClassPartiel(_UNIPARAM*) { return qel::shared::AffichClassPartiel(*this, kRoom); }
bool C::FinDire(_UNIPARAM*) { return qel::shared::FinDire(*this, kRoom); }
// Armed by AffichResult when the local user is ranked first and has a finish time.
bool C::AffichGain(_UNIPARAM*) { return qel::shared::AffichGain(*this, kRoom); }
bool C::DisplayPlayers(_UNIPARAM*) { return qel::shared::DisplayPlayers(*this, kRoom); }
// Takes its input from minimapPlayer and minimapLabel rather than from parameters, so both must be
// set before it runs.
bool C::DisplayJoueur(_UNIPARAM*) { return qel::shared::DisplayJoueur(*this, kRoom); }
// The one forward here that passes its parameters on, since the shared routine decides by the
// values of the event.
bool C::OnEvent(_UNIPARAM* p) { return qel::shared::OnEvent(*this, kRoom, p); }
