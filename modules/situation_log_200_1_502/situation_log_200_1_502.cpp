// The race's frame: its entries, its attribute table over the base's, its start values, the
// module's binding, the members the shared race routines work on and the small routines its
// scripts share.
#include <iterator>

#include "race_script.h"
#include "situation_attributes.h"

// Turns each listed name into an entry under the constant k plus that name, so a name added to the
// list needs such a constant in the class. The comma is part of the macro.
#define CREATURE_RACE_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),
// The last five are written out because their keys do not follow the macro's pattern: OnLoad and
// OnSave take the base's keys, the other three take kOwn constants.
const qel::Entry C::kEntries[] = {
    CREATURE_RACE_NUMBERED_ENTRIES(CREATURE_RACE_ENTRY_, CREATURE_RACE_ENTRY_)
    QEL_ENTRY(C, OnLoad, Csituation_log::kOnLoad),
    QEL_ENTRY(C, OnSave, Csituation_log::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kOwnLogicActivate),
    QEL_ENTRY(C, Retour, C::kOwnRetour),
    QEL_ENTRY(C, nouveauLieu, C::kOwnNouveauLieu),
};
#undef CREATURE_RACE_ENTRY_

// A base attribute listed again is served from the base's own member.
using B = Csituation_log;
// AID_1_174 serves raceStateOut, not raceState. Gestion copies the one into the other near its
// end, so a reader sees the state a pass has settled on.
const qel::Attribute<C> C::kAttributes[] = {
    QEL_SITUATION_FIRST_ATTRIBUTES(B, C)
    {aid::AID_4_559, &B::extraPile1},
    {aid::AID_4_560, &B::extraPile2},
    {aid::AID_4_561, &B::extraPile3},
    {aid::AID_4_562, &B::extraPile4},
    {aid::AID_4_564, &B::extraPile6},
    {aid::AID_4_566, &B::extraPile8},
    {aid::AID_4_567, &B::extraPile9},
    {aid::AID_4_591, &C::servedList591},
    {aid::AID_OBJECT_PILE, &C::sceneObjects},
    {aid::AID_4_30, &C::servedList30},
    {aid::AID_2_264, &B::clockStart},
    {aid::AID_4_690, &C::mounts},
    {aid::AID_4_188, &C::mountHomes},
    {aid::AID_4_189, &C::trackCurve},
    {aid::AID_4_190, &C::liveScores},
    {aid::AID_1_567, &C::resultValue},
    {aid::AID_1_494, &C::servedValue494},
    {aid::AID_4_192, &B::fadeInArg1},
    {aid::AID_4_185, &B::fadeInArg2},
    {aid::AID_RANKING, &C::ranking},
    {aid::AID_1_528, &C::servedValue528},
    {aid::AID_PLAYER_SLOTS, &C::playerSlots},
    {aid::AID_4_702, &C::racers},
    {aid::AID_4_264, &C::finishTimes},
    {aid::AID_4_265, &C::lastPassTimes},
    {aid::AID_4_193, &C::scores},
    {aid::AID_4_654, &C::passCounts},
    {aid::AID_SHADOW_LIGHTS_2, &C::mountStates},
    {aid::AID_SHADOW_LIGHTS_1, &C::riderStates},
    {aid::AID_SAVE_PILE, &B::savePile},
    {aid::AID_1_192, &C::servedValue192},
    {aid::AID_1_185, &C::servedValue185},
    {aid::AID_1_174, &C::raceStateOut},
};
// Adding or removing a row means changing these counts too; a row lost by accident stops the
// build.
static_assert(std::size(C::kEntries) == 28 && std::size(C::kAttributes) == 60);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kRaceKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kRaceTable}};
QEL_DEFINE_LEVEL(Csituation_log_200_1_502)
QEL_DEFINE_COPY(Csituation_log_200_1_502)
QEL_MODULE(situation_log_200_1_502, Csituation_log_200_1_502, STARTLOGIC, GETPILESIZE, TIME, PILEENTRY, STARTANIMCOLOR,
           STARTANIMSCALE, NETSETDND, GETUSERSID, SOUNDSTOP, STOPLOGIC, DTEMPS, NETSETVALUE, SETPILEINDEX, SHOW,
           GETNETINFO, HIDE, CHECKPILE, FXSHOWHIDE, CHANGEMOVINGANIMATIONSPEEDS, GETDISTANCE2D, SETPARENT, SETPOSITION,
           GETROTATIONANGLE2, STARTANIMROTATE, CURVEDISTANCE, GETDISTANCE, CLEANPILE, ADDPILE)

const qel::shared::RaceParts<C> C::kRace{
    .racers = &C::racers,
    .playerSlots = &C::playerSlots,
    .passCounts = &C::passCounts,
    .lastPassTimes = &C::lastPassTimes,
    .finishTimes = &C::finishTimes,
    .ranking = &C::ranking,
    .liveScores = &C::liveScores,
    .trackCurve = &C::trackCurve,
    .mounts = &C::mounts,
    .mountHomes = &C::mountHomes,
    .mountStates = &C::mountStates,
    .riderStates = &C::riderStates,
    .objectPile = &C::sceneObjects,
    .slotCount = &C::slotPileSize,
    .racerCount = &C::playerCount,
    .raceState = &C::raceState,
    .raceClock = &C::raceClock,
    .raceClockOrigin = &C::raceStart,
    .lapCount = &C::lapsToRun,
    .passMinInterval = &C::minPassInterval,
    .maxRacers = &C::mountCount,
    .eventFromObject = &C::eventPending,
    .racerIndex = &C::loopIndex,
    .playerResult = &C::riderValue,
    .playerInfo1 = &C::otherValue,
    .playerInfo2 = &C::pileItem,
    .playerInfo3 = &C::pileItem,
    .currentObject = &C::handledObject,
    .currentSlot = &C::handledObject2,
    .auxValue = &C::pileItem,
    .netObject = &C::raceHub,
    .soundHandle = &C::raceSound,
    .saved = {&C::raceClock, &C::slotPileSize, &C::lastPlayerCount, &C::playerCount, &C::raceState,
              &C::lastRaceState, &C::gateOpen, &B::currentPlace, &B::targetPlace, &C::lapsToRun, &C::raceStart,
              &C::savedValue29},
    .affichRetourKey = C::kAffichRetourBercail,
    .affichCheckKey = C::kAffichCheckPitukai,
    .stopSoundKey = C::kStopSound,
    .nearDistance = 500,
    .scores = &C::scores,
    .soloCountdown = &C::soloCountdown,
    .groupCountdown = &C::groupCountdown,
    .lapTimeLimit = &C::lapAllowance,
    .groupLapTimeLimit = &C::groupLapAllowance,
    .dndFlag = &C::doNotDisturb,
    .previousRacerCount = &C::lastPlayerCount,
};

// Init's start values; members not named here stay empty.
void C::InitialValues() {
    closeTarget = key(kCloseTarget);
    // With gateOpen, raceState and lastRaceState at zero, Gestion begins in its waiting case and
    // does not take the start for the end of a race, which would rank results.
    for (QelData* m : {&otherValue, &riderValue, &loopIndex, &pileItem, &raceHub, &ambienceTimer, &raceState,
                       &lastRaceState, &gateOpen, &raceSound, &raceStart, &savedValue29, &eventPending, &doNotDisturb})
        *m = kZero;
    pileElement = NoObject();
    // GestionAmbiance reads kCycle at step - 1, so one is the first mood. Zero would spend a pass
    // on restarting the cycle.
    ambienceStep = kOne;
    // Gestion also uses this for reopening: with 20, the clock must be below -30 before
    // do-not-disturb is lifted.
    soloCountdown = QelData(20.0);
    groupCountdown = QelData(70.0);
    // Gestion ends a race once the clock passes lapAllowance times the laps: 250 for one lap, 1000
    // for four. After a finish at 400 over four laps the allowance becomes 400 / 4 + 30 = 130, so
    // the limit is 520.
    soloLapAllowance = groupLapAllowance = lapAllowance = QelData(250.0);
    minPassInterval = QelData(20.0);
    soloLaps = shortLaps = kOne;
    longLaps = QelData(4.0);
    // Serves both as the number of mounts AffichCheckPitukai goes through and, through kRace, as
    // the greatest number of racers, so changing it changes both.
    mountCount = QelData(4.0);
    weather = kOne;
    // Far below zero, so Gestion cannot start a race until the clock has been set to a real
    // count-down.
    raceClock = QelData(-99999.0);
    // lapsToRun must not be zero, because Gestion divides the clock by it. InitCourse sets the
    // real number at each start.
    slotPileSize = playerCount = lastPlayerCount = lapsToRun = kOne;
    currentPlace = targetPlace = kOne;
}

// ---------------------------------------------------------------- shared routines

void C::Start(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
// Gestion calls this with its own key before each Start of itself; AurevoirLooser does so to end
// its own timer.
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// Needs raceHub, which is zero until OnLoadPerso takes it from entry 7 of sceneObjects.
void C::Publish(int32_t attribute, const QelData& value, const QelData& index) {
    lpi(NETSETVALUE, raceHub, qel::Aid(attribute), value, index);
}

// Leaves the gate in handledObject, replacing what was there. AttenteDepart and Gestion rely on
// this when they show handledObject right afterwards.
void C::PlaceGate(double x, double y, double z) {
    sceneObjects.PileEntry(4, handledObject);
    lpi(SETPOSITION, handledObject, 1, x, y, z);
}
