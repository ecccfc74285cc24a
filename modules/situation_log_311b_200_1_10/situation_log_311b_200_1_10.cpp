// The race's frame: its entries, its attribute table over the base's, its start values, the
// module's binding, the members the shared race routines work on and the small routines its
// scripts share.
#include <iterator>

#include "situation_attributes.h"
#include "race_script.h"

// The method and its key constant share one name, so a new race script needs both a method and a
// constant with k in front.
#define RACE_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),
// OnLoad and OnSave stand under the base's own keys and so take the place of its versions.
// LogicActivate, Retour and nouveauLieu have keys of the race's own.
const qel::Entry C::kEntries[] = {
    RACE_NUMBERED_ENTRIES(RACE_ENTRY_, RACE_ENTRY_)
    QEL_ENTRY(C, OnLoad, Csituation_log::kOnLoad),
    QEL_ENTRY(C, OnSave, Csituation_log::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kOwnLogicActivate),
    QEL_ENTRY(C, Retour, C::kOwnRetour),
    QEL_ENTRY(C, nouveauLieu, C::kOwnNouveauLieu),
};
#undef RACE_ENTRY_

// A base attribute listed again is served from the base's own member.
using B = Csituation_log;
// The members marked B live in the base class and the others here. The second build leaves out the
// four attributes AID_4_744 to AID_4_747.
const qel::Attribute<C> C::kAttributes[] = {
    QEL_SITUATION_FIRST_ATTRIBUTES(B, C)
    {aid::AID_4_559, &B::extraPile1},
    {aid::AID_4_560, &B::extraPile2},
    {aid::AID_4_561, &B::extraPile3},
    {aid::AID_4_562, &B::extraPile4},
    {aid::AID_4_564, &B::extraPile6},
    {aid::AID_4_566, &B::extraPile8},
    {aid::AID_4_567, &B::extraPile9},
    {aid::AID_4_591, &C::AID_4_591},
    {aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE},
    {aid::AID_4_30, &C::AID_4_30},
#if !RACE_SECOND_BUILD
    {aid::AID_4_744, &C::AID_4_744},
    {aid::AID_4_745, &C::AID_4_745},
    {aid::AID_4_746, &C::AID_4_746},
    {aid::AID_4_747, &C::AID_4_747},
#endif
    {aid::AID_2_264, &B::clockStart},
    {aid::AID_4_690, &C::AID_4_690},
    {aid::AID_4_188, &C::AID_4_188},
    {aid::AID_4_189, &C::AID_4_189},
    {aid::AID_4_190, &C::AID_4_190},
    {aid::AID_1_567, &C::AID_1_567},
    {aid::AID_1_494, &C::AID_1_494},
    {aid::AID_4_192, &B::fadeInArg1},
    {aid::AID_4_185, &B::fadeInArg2},
    {aid::AID_RANKING, &C::AID_RANKING},
    {aid::AID_1_528, &C::AID_1_528},
    {aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {aid::AID_4_702, &C::AID_4_702},
    {aid::AID_4_264, &C::AID_4_264},
    {aid::AID_4_265, &C::AID_4_265},
    {aid::AID_4_193, &C::AID_4_193},
    {aid::AID_4_654, &C::AID_4_654},
    {aid::AID_SHADOW_LIGHTS_2, &C::AID_SHADOW_LIGHTS_2},
    {aid::AID_SHADOW_LIGHTS_1, &C::AID_SHADOW_LIGHTS_1},
    {aid::AID_SAVE_PILE, &B::savePile},
    {aid::AID_1_192, &C::AID_1_192},
    {aid::AID_1_185, &C::AID_1_185},
    {aid::AID_1_174, &C::AID_1_174},
    {aid::AID_1_720, &C::AID_1_720},
    {aid::AID_1_721, &C::AID_1_721},
};
// Catches a row added or lost by accident, so the numbers change together with the tables. The 30
// entries are 25 numbered ones and the five written out above; the two attribute counts differ by
// the four that the second build leaves out.
static_assert(std::size(C::kEntries) == 30 && std::size(C::kAttributes) == (C::kSecondBuild ? 62 : 66));

// Ties the two tables to the class as one level over the base, with the race's own kind and table.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kRaceKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kRaceTable}};
// The names that follow the class in QEL_MODULE are the engine functions the scripts call through
// lpi, such as NETKICK in AurevoirLooser.
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STARTLOGIC, GETPILESIZE, TIME, PILEENTRY, STARTANIMCOLOR, STARTANIMSCALE,
           NETSETDND, GETUSERSID, UPDATEPOSITION, HIDE, SHOW, SOUNDSTART2, STARTANIMTRANSLATE, SOUNDSTOP, STOPLOGIC,
           DTEMPS, NETSETVALUE, SETPILEINDEX, GETNETINFO, CHECKPILE, FXSHOWHIDE, CHANGEMOVINGANIMATIONSPEEDS,
           GETDISTANCE2D, SETPARENT, SETPOSITION, GETROTATIONANGLE2, STARTANIMROTATE, CURVEDISTANCE, NETSAVEPLAYERINFO,
           NETSAVEPLAYERRESULTS, NETKICK, GETDISTANCE, GETPOSITION, FXSETPARAM, DISPLAYNUMBER, CLEANPILE, ADDPILE)

const qel::shared::RaceParts<C> C::kRace{
    .racers = &C::AID_4_702,
    .playerSlots = &C::AID_PLAYER_SLOTS,
    .passCounts = &C::AID_4_654,
    .lastPassTimes = &C::AID_4_265,
    .finishTimes = &C::AID_4_264,
    .ranking = &C::AID_RANKING,
    .liveScores = &C::AID_4_190,
    .trackCurve = &C::AID_4_189,
    .mounts = &C::AID_4_690,
    .mountHomes = &C::AID_4_188,
    .mountStates = &C::AID_SHADOW_LIGHTS_2,
    .riderStates = &C::AID_SHADOW_LIGHTS_1,
    .objectPile = &C::AID_OBJECT_PILE,
    .slotCount = &C::slotCount,
    .racerCount = &C::racerCount,
    .raceState = &C::raceState,
    .raceClock = &C::raceClock,
    .raceClockOrigin = &C::raceClockOrigin,
    .lapCount = &C::lapCount,
    .passMinInterval = &C::passMinInterval,
    .maxRacers = &C::maxRacers,
    .eventFromObject = &C::eventFromObject,
    .racerIndex = &C::racerIndex,
    .playerResult = &C::playerResult,
    .playerInfo1 = &C::playerInfo1,
    .playerInfo2 = &C::playerInfo2,
    .playerInfo3 = &C::playerInfo3,
    .currentObject = &C::currentObject,
    .currentSlot = &C::currentSlot,
    .auxValue = &C::auxValue,
    .netObject = &C::netObject,
    .soundHandle = &C::courseSoundHandle,
    .saved = {&C::raceClock, &C::slotCount, &C::previousRacerCount, &C::racerCount, &C::raceState,
              &C::previousRaceState, &C::startLaunched, &B::currentPlace, &B::targetPlace, &C::lapCount,
              &C::raceClockOrigin, &C::spareSaved},
    .affichRetourKey = C::kAffichRetourBercail,
    .affichCheckKey = C::kAffichCheckPitukai,
    .stopSoundKey = C::kStopSound,
    .nearDistance = 300,
    .scores = &C::AID_4_193,
    .soloCountdown = &C::countdownA,
    .groupCountdown = &C::countdownB,
    .lapTimeLimit = &C::lapTimeLimit,
    .groupLapTimeLimit = &C::lapTimeLimitB,
    .previousRacerCount = &C::previousRacerCount,
};

// Init's start values; members not named here stay empty.
void C::InitialValues() {
    closeTarget = key(kCloseTarget);
    pileElement = NoObject();
    weather = kOne;
    targetPlace = kOne;
    currentPlace = kOne;
    // These start as the number 0 and not empty, because scripts compare them with 0. A
    // courseSoundHandle of 0 lets HideCourse start the sound, and with raceState and
    // previousRaceState both 0 the first Gestion does not take the loaded scene for a race that
    // has just ended.
    for (QelData* m : {&playerInfo1, &playerInfo2, &playerInfo3, &playerInfo4, &playerInfo5, &playerResult,
                       &racerIndex, &auxValue, &netObject, &spareValue1, &logicTimerRef, &spareValue2, &raceState,
                       &previousRaceState, &startLaunched, &courseSoundHandle, &spareValue3, &raceClockOrigin,
                       &spareSaved, &firstLoserPlace, &eventFromObject})
        *m = kZero;
    // Phases count from 1, and GestionAmbiance reads step phase - 1 of its table.
    ambiencePhase = kOne;
    // After a race Gestion takes countdownA for a single racer and countdownB for several.
    countdownA = QelData(20.0);
    countdownB = QelData(70.0);
    // The limit is for one lap: Gestion ends a race once the clock passes lapTimeLimit * lapCount,
    // so four laps allow four times kLapTime. All three start equal, and Gestion later chooses
    // between A and B by the number of racers.
    lapTimeLimitA = lapTimeLimitB = lapTimeLimit = QelData(kLapTime);
    passMinInterval = QelData(20.0);
    // InitCourse picks one of these three: one lap for the local player alone, otherwise two or
    // four.
    lapCountDefault = kOne;
    lapCountShort = QelData(2.0);
    lapCountLong = QelData(4.0);
    maxRacers = QelData(4.0);
    // Added to raceClockOrigin by the external events 4 and 5, which makes the clock read 5 or 15
    // less.
    clockShiftA = QelData(5.0);
    clockShiftB = QelData(15.0);
    // ActuBDD adds the step after a win as long as the value is below the cap, so 3.0 becomes 3.1.
    skillStep = QelData(0.1);
    skillCap = QelData(6.0);
    // Far before any start: Gestion launches only from -0.7 up to 10, so nothing can begin until
    // the clock has been set.
    raceClock = QelData(-99999.0);
    // A lapCount of 1 keeps Gestion's time limit at one full lap until InitCourse chooses; with 0
    // the limit would be 0 as well.
    slotCount = racerCount = previousRacerCount = lapCount = kOne;
}

// ---------------------------------------------------------------- shared routines

void C::Start(int32_t keyIndex, const QelData& ms, QelData& variable) {
    // The engine hands the timer back through variable, so the caller's member holds it
    // afterwards.
    lpi(STARTLOGIC, key(keyIndex), ms, -1, InOut(variable));
}
// For callers that keep no timer: an empty value takes its place, and the run can still be ended
// by its key.
void C::Start(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }
// Works by key alone, so it serves both forms of Start.
void C::Stop(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

// Sends through netObject, which OnLoadPerso takes from the object pile; before that it is only
// zero.
void C::Publish(int32_t attribute, const QelData& value, const QelData& index) {
    lpi(NETSETVALUE, netObject, qel::Aid(attribute), value, index);
}

// The height is a signed shift and not a target: Gestion moves the gate by -750 at the start of a
// race and by 750 after it. The call leaves the gate in currentObject and uses auxValue, so a
// caller must fetch its own object afterwards, as Gestion does for the start burst.
void C::MoveGate(double height) {
    AID_OBJECT_PILE.PileEntry(4, currentObject);
    lpi(STARTANIMTRANSLATE, currentObject, 0, height, 0, 0.1, 2, 1, InOut(auxValue), QelData());
}

