// The situation's frame: its logic entries, attribute table, starting values and the small
// routines that several groups of scripts share.
#include "situation_log.h"

#include <cmath>
#include <iterator>

#include "qel/element.h"
#include "situation_values.h"

using C = Csituation_log;

namespace {
// Pairs each script method with its identifier-table index, in the same order as the Index enum.
// Searches reach their callbacks through these indexes: CheckPocheMain2 passes key(kIterFind) to
// ITER, and the row for IterFind ties that key to the method.
constexpr qel::Entry kEntries[] = {
    QEL_ENTRY(C, ModeTracker, C::kModeTracker),
    QEL_ENTRY(C, ModeProgressif, C::kModeProgressif),
    QEL_ENTRY(C, FinAnimation, C::kFinAnimation),
    QEL_ENTRY(C, ModeAmbiance, C::kModeAmbiance),
    QEL_ENTRY(C, ParametresCircadien, C::kParametresCircadien),
    QEL_ENTRY(C, CalculerAmbianceVisuelleFonctionHeure, C::kCalculerAmbianceVisuelleFonctionHeure),
    QEL_ENTRY(C, ExecuterMacrosAmbianceVisuelle, C::kExecuterMacrosAmbianceVisuelle),
    QEL_ENTRY(C, ParametresToutToutNoire, C::kParametresToutToutNoire),
    QEL_ENTRY(C, ParametresMatin, C::kParametresMatin),
    QEL_ENTRY(C, ParametresJourBeauTemps, C::kParametresJourBeauTemps),
    QEL_ENTRY(C, ParametresJourMauvaisTemps, C::kParametresJourMauvaisTemps),
    QEL_ENTRY(C, ParametresSoir, C::kParametresSoir),
    QEL_ENTRY(C, ParametresNuit, C::kParametresNuit),
    QEL_ENTRY(C, ParametresNuitNoire, C::kParametresNuitNoire),
    QEL_ENTRY(C, ParametresAngoisseJour, C::kParametresAngoisseJour),
    QEL_ENTRY(C, ParametresJourAmbianceChaude, C::kParametresJourAmbianceChaude),
    QEL_ENTRY(C, ParametresJourAmbianceFroide, C::kParametresJourAmbianceFroide),
    QEL_ENTRY(C, ParametresAngoisseNuit, C::kParametresAngoisseNuit),
    QEL_ENTRY(C, ParametresAmbianceVoulue1, C::kParametresAmbianceVoulue1),
    QEL_ENTRY(C, ParametresAmbianceVoulue2, C::kParametresAmbianceVoulue2),
    QEL_ENTRY(C, ParametresAmbianceVoulue3, C::kParametresAmbianceVoulue3),
    QEL_ENTRY(C, ParametresAmbianceVoulue4, C::kParametresAmbianceVoulue4),
    QEL_ENTRY(C, ParametresAmbianceVoulue5, C::kParametresAmbianceVoulue5),
    QEL_ENTRY(C, ParametresAmbianceVoulue6, C::kParametresAmbianceVoulue6),
    QEL_ENTRY(C, ParametresAmbianceVoulue7, C::kParametresAmbianceVoulue7),
    QEL_ENTRY(C, ParametresAmbianceVoulue8, C::kParametresAmbianceVoulue8),
    QEL_ENTRY(C, ParametresJourBeauVersSoir, C::kParametresJourBeauVersSoir),
    QEL_ENTRY(C, ParametresJourMauvaisVersSoir, C::kParametresJourMauvaisVersSoir),
    QEL_ENTRY(C, ParametresSoirVersNuit, C::kParametresSoirVersNuit),
    QEL_ENTRY(C, ParametresNuitVersNuitNoire, C::kParametresNuitVersNuitNoire),
    QEL_ENTRY(C, ParametresNuitVersMatin, C::kParametresNuitVersMatin),
    QEL_ENTRY(C, ParametresNuitNoireVersNuit, C::kParametresNuitNoireVersNuit),
    QEL_ENTRY(C, ParametresMatinVersJourBeau, C::kParametresMatinVersJourBeau),
    QEL_ENTRY(C, ParametresMatinVersJourMauvais, C::kParametresMatinVersJourMauvais),
    QEL_ENTRY(C, changeMusic, C::kChangeMusic),
    QEL_ENTRY(C, startMusic, C::kStartMusic),
    QEL_ENTRY(C, stopMusic, C::kStopMusic),
    QEL_ENTRY(C, testCanaux, C::kTestCanaux),
    QEL_ENTRY(C, addPattern, C::kAddPattern),
    QEL_ENTRY(C, checkPattern, C::kCheckPattern),
    QEL_ENTRY(C, InitAmbSon, C::kInitAmbSon),
    QEL_ENTRY(C, MatAide1, C::kMatAide1),
    QEL_ENTRY(C, MatAide2, C::kMatAide2),
    QEL_ENTRY(C, MatAide3, C::kMatAide3),
    QEL_ENTRY(C, MatAide4, C::kMatAide4),
    QEL_ENTRY(C, MatAide5, C::kMatAide5),
    QEL_ENTRY(C, MatAide6, C::kMatAide6),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, circadien, C::kCircadien),
    QEL_ENTRY(C, PasPoss, C::kPasPoss),
    QEL_ENTRY(C, CheckPocheMain2, C::kCheckPocheMain2),
    QEL_ENTRY(C, iterSidEqualsValue, C::kIterSidEqualsValue),
    QEL_ENTRY(C, IterFind, C::kIterFind),
    QEL_ENTRY(C, IterFind2, C::kIterFind2),
    QEL_ENTRY(C, ChercheVoleur, C::kChercheVoleur),
    QEL_ENTRY(C, SoundError, C::kSoundError),
    QEL_ENTRY(C, hideAll, C::kHideAll),
    QEL_ENTRY(C, PileTracker, C::kPileTracker),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, InitVariables, C::kInitVariables),
    QEL_ENTRY(C, MajXp, C::kMajXp),
    QEL_ENTRY(C, InitConstantes, C::kInitConstantes),
    QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, ActuEvFromExt, C::kActuEvFromExt),
    QEL_ENTRY(C, CheckPocheMain, C::kCheckPocheMain),
    QEL_ENTRY(C, AppelALaide, C::kAppelALaide),
    QEL_ENTRY(C, NewLieuMAJ, C::kNewLieuMAJ),
    QEL_ENTRY(C, CleanPdc, C::kCleanPdc),
    QEL_ENTRY(C, ChangementSituation, C::kChangementSituation),
    QEL_ENTRY(C, FinMission, C::kFinMission),
    QEL_ENTRY(C, CloseSituation, C::kCloseSituation),
    QEL_ENTRY(C, nouveauLieu, C::kNouveauLieu),
    QEL_ENTRY(C, Retour, C::kRetour),
    QEL_ENTRY(C, Cinema, C::kCinema),
    QEL_ENTRY(C, QuitCinema, C::kQuitCinema),
};
// Catches a row added or dropped, but not two rows carrying each other's index, so check the
// pairing by hand when editing.
static_assert(std::size(kEntries) == 77);

// Binds attribute identifiers to members through member pointers, so access by attribute and
// access by name reach the same storage. The experience rows follow the member order 1, 2, 5, 4,
// 3. AddPoints picks these members by category number, so an identifier must stay with its
// numbered member and not with its row position.
constexpr qel::Attribute<C> kAttributes[] = {
    {qel::aid::AID_ACTION, &C::action},
    {qel::aid::AID_ACTION_ARG1, &C::actionArg1},
    {qel::aid::AID_ACTION_ARG2, &C::actionArg2},
    {qel::aid::AID_3_431, &C::actionMode},
    {qel::aid::AID_3_540, &C::actionFlag},
    {qel::aid::AID_3_494, &C::actionSender},
    {qel::aid::AID_3_94, &C::helpContextRequest},
    {qel::aid::AID_3_479, &C::experienceGain},
    {qel::aid::AID_BASIC_SIGNAL, &C::basicSignal},
    {qel::aid::AID_3_468, &C::actionPatternValue},
    {qel::aid::AID_3_496, &C::actionPlace},
    {qel::aid::AID_2_264, &C::clockStart},
    {qel::aid::AID_PILE_ACTION_KID, &C::pileActionKid},
    {qel::aid::AID_4_669, &C::morningPreset},
    {qel::aid::AID_4_670, &C::fineDayPreset},
    {qel::aid::AID_4_671, &C::badWeatherDayPreset},
    {qel::aid::AID_4_672, &C::eveningPreset},
    {qel::aid::AID_4_673, &C::nightPreset},
    {qel::aid::AID_4_674, &C::darkNightPreset},
    {qel::aid::AID_4_675, &C::anguishDayPreset},
    {qel::aid::AID_4_676, &C::anguishNightPreset},
    {qel::aid::AID_4_677, &C::warmDayPreset},
    {qel::aid::AID_4_678, &C::coldDayPreset},
    {qel::aid::AID_4_679, &C::customPreset1},
    {qel::aid::AID_4_680, &C::customPreset2},
    {qel::aid::AID_4_681, &C::customPreset3},
    {qel::aid::AID_4_682, &C::customPreset4},
    {qel::aid::AID_4_683, &C::customPreset5},
    {qel::aid::AID_4_684, &C::customPreset6},
    {qel::aid::AID_4_685, &C::customPreset7},
    {qel::aid::AID_4_686, &C::customPreset8},
    {qel::aid::AID_4_496, &C::hiddenObjects},
    {qel::aid::AID_4_494, &C::placeTrackers},
    {qel::aid::AID_4_479, &C::experiencePile},
    {qel::aid::AID_4_559, &C::extraPile1},
    {qel::aid::AID_4_560, &C::extraPile2},
    {qel::aid::AID_4_561, &C::extraPile3},
    {qel::aid::AID_4_562, &C::extraPile4},
    {qel::aid::AID_4_563, &C::extraPile5},
    {qel::aid::AID_4_564, &C::extraPile6},
    {qel::aid::AID_4_565, &C::extraPile7},
    {qel::aid::AID_4_566, &C::extraPile8},
    {qel::aid::AID_4_567, &C::extraPile9},
    {qel::aid::AID_4_580, &C::patternPile},
    {qel::aid::AID_4_582, &C::patternStartPile},
    {qel::aid::AID_4_579, &C::patternChannelPile},
    {qel::aid::AID_4_581, &C::patternRenewPile},
    {qel::aid::AID_SAVE_PILE, &C::savePile},
    {qel::aid::AID_4_192, &C::fadeInArg1},
    {qel::aid::AID_4_185, &C::fadeInArg2},
    {qel::aid::AID_POS_X, &C::posX},
    {qel::aid::AID_POS_Y, &C::posY},
    {qel::aid::AID_POS_Z, &C::posZ},
    {qel::aid::AID_1_265, &C::timeOfDay},
    {qel::aid::AID_CHRONO, &C::chrono},
    {qel::aid::AID_1_496, &C::extraValue1},
    {qel::aid::AID_1_94, &C::helpContext},
    {qel::aid::AID_1_623, &C::extraValue2},
    {qel::aid::AID_1_475, &C::ambienceLight1},
    {qel::aid::AID_1_476, &C::ambienceLight2},
    {qel::aid::AID_1_466, &C::ambienceLight3},
    {qel::aid::AID_1_478, &C::ambienceLight4},
    {qel::aid::AID_1_431, &C::musicState},
    {qel::aid::AID_1_345, &C::extraValue3},
    {qel::aid::AID_1_383, &C::extraValue4},
    {qel::aid::AID_1_375, &C::extraValue5},
    {qel::aid::AID_1_332, &C::extraValue6},
    {qel::aid::AID_1_330, &C::extraValue7},
    {qel::aid::AID_1_381, &C::extraValue8},
    {qel::aid::AID_1_372, &C::extraValue9},
    {qel::aid::AID_1_479, &C::experienceCatalogue},
    {qel::aid::AID_1_195, &C::extraValue10},
    {qel::aid::AID_1_445, &C::extraValue11},
    {qel::aid::AID_1_366, &C::extraValue12},
    {qel::aid::AID_1_354, &C::extraValue13},
    {qel::aid::AID_1_344, &C::transitScenery},
    {qel::aid::AID_1_507, &C::cinemaCamera},
    {qel::aid::AID_2_359, &C::experienceTotal1},
    {qel::aid::AID_2_399, &C::experienceTotal2},
    {qel::aid::AID_2_384, &C::experienceTotal5},
    {qel::aid::AID_2_319, &C::experienceTotal4},
    {qel::aid::AID_2_318, &C::experienceTotal3},
    {qel::aid::AID_1_359, &C::experienceGained1},
    {qel::aid::AID_1_399, &C::experienceGained2},
    {qel::aid::AID_1_384, &C::experienceGained5},
    {qel::aid::AID_1_319, &C::experienceGained4},
    {qel::aid::AID_1_318, &C::experienceGained3},
    {qel::aid::AID_1_701, &C::extraValue14},
};
// Checks the number of rows only; a wrong member beside an identifier still compiles, because the
// members all have the type QelData.
static_assert(std::size(kAttributes) == 88);
}  // namespace

// Gathers both tables with the index of the class's kind, 78, and the table size, 84. The size
// goes beyond the 77 methods because the kind and five further identifiers follow them.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Csituation_log)
QEL_DEFINE_COPY(Csituation_log)
QEL_MODULE(situation_log, Csituation_log, STOPLOGIC, STOPANIMPROC, STARTANIMBACKGROUNDCOLOR, STARTANIMAMBIENTLIGHT,
           STARTANIMFOG, SHOW, LIGHTON, STARTANIMLIGHT, HIDE, LIGHTOFF, STARTLOGIC, SETBACKGROUNDCOLOR, PILEENTRY,
           MUSICSCRIPTSTART, MUSICSCRIPTSTOP, MUSICPATTERNCHECKRUNNING, CHECKPILE, SETPILEINDEX, MUSICPATTERNSTART,
           TIME, MUSICSCRIPTCHECKRUNNING, DTEMPS, MUSICPATTERNSTOP, REMOVEPILEINDEX, ADDPILE, ADDROW, EVALMATRIX,
           SETFANTOME, SETPARENT, SETPOSITION, FXSHOWHIDE, FLOOR, SETVIRTUALCLOCK, UPDATEENERGY, SHOWOUTPUTENCENTRY,
           ITER, TYPEOBJET, SOUNDSTART, GETPILESIZE, LOADEXPERIENCE, GETUSERSID, SOUNDSETATTENUATION, SAVEEXPERIENCE,
           UPDATEPARENT, KNOWLEDGEINITDIALOG, KNOWLEDGESETTITLE, KNOWLEDGESETDATA, KNOWLEDGESHOWDIALOG, KILL,
           ASKQUESTION, CLOSEQEL, SETCAMERA, BLOCKUSER)

void C::InitialValues() {
    // These assignments overwrite the first 13 of the 17 save entries, from previousAmbienceMode
    // to weather. RestoreSavePile therefore has to run after this routine for saved values to
    // last. The other four, currentPlace, targetPlace, extraSaveValue and closeTarget, are left
    // untouched here.
    const QelData zero(0.0);
    const QelData noObject{SITID()};
    pileProbe = zero;
    // -1 equals AMBIENCE_MODE_CIRCADIAN, while ambienceMode starts at 0, so the requested and the
    // current mode differ at the start.
    requestedAmbienceMode = QelData(-1.0);
    ambienceMode = zero;
    weather = QelData(1.0);
    // The six thresholds rise through a day of kDayLength, 7200. Dark night wraps around the end
    // of the day, from 7050 through 0 to 150. Keep them in ascending order when changing one.
    darkNightToNight = QelData(150.0);
    nightToMorning = QelData(450.0);
    morningToDay = QelData(1350.0);
    dayToEvening = QelData(5850.0);
    eveningToNight = QelData(6750.0);
    nightToDarkNight = QelData(7050.0);
    // With 100 on either side, the windows around the thresholds neither overlap nor leave the
    // day: 150 gives 50 to 250, 450 gives 350 to 550, and 7050 gives 6950 to 7150. A half width
    // above 150 would make the first two overlap.
    transitionHalfWidth = QelData(100.0);
    progressiveDuration = QelData(20.0);
    blendTarget = blendSource = blendFactor = zero;
    ambienceUnchanged = previousAmbienceMode = presetPhase = zero;
    // Agrees with a clock at 0, which lies before the first threshold of 150.
    dayPhase = QelData(PHASE_DARK_NIGHT);
    circadianTimerVariable = zero;
    activeLight1 = activeLight2 = activeLight3 = activeLight4 = zero;
    // The loop stays within 1 to kRecordSize, so RecordParameter does not return null and its
    // result can be dereferenced unchecked.
    for (int32_t k = 1; k <= kRecordSize; ++k) *RecordParameter(k) = zero;
    placeAmbienceMode = inTransition = immediateApply = zero;
    backgroundColorAnim = ambientLightAnim = fogAnim = zero;
    light1Anim = light2Anim = light3Anim = light4Anim = zero;
    ambienceRequester = noObject;
    // Starts as an identifier of type IDT_KID holding kNoId, unlike the numeric zeros around it.
    musicScript = QelData(qel::kNoId, IDT_KID);
    channelCount = zero;
    pileElement = noObject;
    // Left as a default-constructed value, not the number 0 given to the other cut-scene members.
    cinemaTimer = QelData();
    cameraMode = cameraSpeed = inCinema = zero;
}

// Maps a 1-based parameter number to the member itself, so writing through the result changes this
// object. Colours, fog and lights share one numbering: 1 is backgroundRed, 10 is fogStart, and the
// lights start at 12, 16, 20 and 24 with four values each. Reordering the table would send preset
// numbers to the wrong parameters.
QelData* C::RecordParameter(int32_t k) {
    // The 27 parameters are consecutive members in record order.
    static constexpr QelData C::*kRecord[kRecordSize] = {
        &C::backgroundRed, &C::backgroundGreen, &C::backgroundBlue, &C::ambientRed,      &C::ambientGreen,
        &C::ambientBlue,   &C::fogRed,          &C::fogGreen,       &C::fogBlue,         &C::fogStart,
        &C::fogEnd,        &C::light1Red,       &C::light1Green,    &C::light1Blue,      &C::light1Intensity,
        &C::light2Red,     &C::light2Green,     &C::light2Blue,     &C::light2Intensity, &C::light3Red,
        &C::light3Green,   &C::light3Blue,      &C::light3Intensity, &C::light4Red,      &C::light4Green,
        &C::light4Blue,    &C::light4Intensity,
    };
    // Numbers outside 1 to 27 give null, so a caller with an unchecked number has to test the
    // result.
    return (k >= 1 && k <= kRecordSize) ? &(this->*kRecord[k - 1]) : nullptr;
}

// Gives the member behind a save pile position, counted from 1. The position is the only link
// between a saved value and its member, so moving a row would load existing saves into the wrong
// members. If kSaveEntries grows without a new row, the last slot becomes a null member pointer,
// which the range check does not catch.
QelData* C::SaveMember(int32_t entry) {
    static constexpr QelData C::*kSave[kSaveEntries] = {
        &C::previousAmbienceMode, &C::darkNightToNight, &C::nightToMorning,      &C::morningToDay,
        &C::dayToEvening,         &C::eveningToNight,   &C::nightToDarkNight,    &C::transitionHalfWidth,
        &C::progressiveDuration,  &C::ambienceMode,     &C::placeAmbienceMode,   &C::ambienceRequester,
        &C::weather,              &C::currentPlace,     &C::targetPlace,         &C::extraSaveValue,
        &C::closeTarget,
    };
    return (entry >= 1 && entry <= kSaveEntries) ? &(this->*kSave[entry - 1]) : nullptr;
}

// Fills the member that CheckPocheMain2 and ChercheVoleur read the hand, pocket and mount from, so
// it has to run before them.
void C::ReadLocalUser() {
    QelData user;  // slot 0 goes in empty
    lpi(qel::lpi::GETUSERSID, qel::InOut(user));
    localUser = user;
}

// Both results go into members, so a second call replaces the sizes of the first.
void C::ReadPileSizes(const QelData& pile) {
    QelData size1, size2;  // slots 1 and 2 go in empty
    lpi(qel::lpi::GETPILESIZE, pile, qel::InOut(size1), qel::InOut(size2));
    pileSizeResult1 = size1;
    pileSizeResult2 = size2;
}

// Visits entries 1 up to and including the chosen size. A bound of 1 selects pileSizeResult1, and
// any other value selects pileSizeResult2. Position and current entry live in pileIndex and
// pileElement, so walks cannot be nested: an inner walk would move the outer one's index and
// replace its size.
void C::WalkPile(QelData& pile, int32_t bound, WalkStep step) {
    using namespace qel::lpi;
    ReadPileSizes(pile);
    pileIndex = QelData(1.0);
    const QelData one(1.0);
    // Adding one makes the last entry count: size 3 visits 1, 2 and 3 and stops at 4, while size 0
    // fails at once because 1 is not below 1. The size is read from the member again on each pass,
    // so a step must not call ReadPileSizes.
    while (pileIndex < (bound == 1 ? pileSizeResult1 : pileSizeResult2) + one) {
        pile.PileEntry(situation::Floor(pileIndex), pileElement);
        switch (step) {
            // Reads the entries without acting on them; after the walk, pileElement still holds
            // the last one read.
            case WalkStep::None: break;
            // Passing false adds to the gained sums and leaves the totals alone.
            case WalkStep::AddGainedPoints: AddPoints(pileElement, false); break;
            // HIDE may write back into pileElement, which does not disturb the walk because the
            // next pass reads a new entry into it.
            case WalkStep::Hide: lpi(HIDE, qel::InOut(pileElement)); break;
        }
        pileIndex = pileIndex + one;
    }
}

// Adds an item's points to one of five sums. AID_1_479 on the item gives the category and
// AID_1_516 the points. With offered set, the experienceTotal members grow; otherwise the
// experienceGained members do. Nothing is reset here, so walking the same pile twice counts its
// points twice.
void C::AddPoints(const QelData& item, bool offered) {
    // Truncation drops any fraction before the range check: 2.9 becomes category 2, while 0.7
    // becomes 0 and is ignored.
    const double category = std::trunc(item.GetValue(surface, situation::Aid(qel::aid::AID_1_479)).GetDoubleValue());
    // Listed in category order, although the members are declared as 1, 2, 5, 4, 3, so that
    // category minus one is the right index.
    QelData* sums[5] = {&experienceGained1, &experienceGained2, &experienceGained3, &experienceGained4,
                        &experienceGained5};
    QelData* totals[5] = {&experienceTotal1, &experienceTotal2, &experienceTotal3, &experienceTotal4,
                          &experienceTotal5};
    // The negated form also turns away a NaN, for which both comparisons are false. It must stay
    // ahead of the cast to int and the array index below.
    if (!(category >= 1 && category <= 5)) return;
    // Taken by reference so that the addition reaches the member: category 3 with offered false
    // selects index 2, experienceGained3.
    QelData& sum = *(offered ? totals : sums)[static_cast<int>(category) - 1];
    sum = sum + item.GetValue(surface, situation::Aid(qel::aid::AID_1_516));
}

// Reads the save pile back into the members, position by position, replacing their present values.
void C::RestoreSavePile() {
    // The range 1 to kSaveEntries is the one SaveMember accepts, so its result is dereferenced
    // without a null test.
    for (int32_t k = 1; k <= kSaveEntries; ++k) savePile.PileEntry(k, *SaveMember(k));
}
